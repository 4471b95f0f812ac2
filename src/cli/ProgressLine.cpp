#include "cli/ProgressLine.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace nilara::cli {

ProgressLine::ProgressLine(std::FILE* out, bool terminal, std::chrono::duration<double> after)
    : out_(out),
      terminal_(terminal),
      showFrom_(std::chrono::steady_clock::now() +
                std::chrono::duration_cast<std::chrono::steady_clock::duration>(after)) {}

void ProgressLine::Stage(const std::string& text) {
    stage_ = text;
}

void ProgressLine::Done(double fraction) {
    if (!terminal_) return;
    if (fraction >= 1) {
        Clear();
        return;
    }
    if (std::chrono::steady_clock::now() < showFrom_) return;
    const int percent = static_cast<int>(std::floor(std::max(fraction, 0.0) * 100));
    Show(stage_ + " " + std::to_string(percent) + "%");
}

void ProgressLine::Show(const std::string& text) {
    if (text == shown_) return;
    // Spaces over what a longer text left.
    const std::string pad(shown_.size() > text.size() ? shown_.size() - text.size() : 0, ' ');
    std::fprintf(out_, "\r%s%s", text.c_str(), pad.c_str());
    std::fflush(out_);
    shown_ = text;
}

void ProgressLine::Clear() {
    if (shown_.empty()) return;
    std::fprintf(out_, "\r%s\r", std::string(shown_.size(), ' ').c_str());
    std::fflush(out_);
    shown_.clear();
}

ProgressLine& RunProgressLine() {
    static ProgressLine line = [] {
        double seconds = 1;
        if (const char* text = std::getenv("NILARA_PROGRESS_AFTER")) {
            double given = 0;
            const char* end = text + std::strlen(text);
            const auto [ptr, ec] = std::from_chars(text, end, given);
            if (ec == std::errc() && ptr == end && given >= 0) seconds = given;
        }
        return ProgressLine(stderr, isatty(fileno(stderr)) == 1,
                            std::chrono::duration<double>(seconds));
    }();
    return line;
}

}  // namespace nilara::cli
