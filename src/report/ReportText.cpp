#include "report/ReportText.h"

namespace nilara {

void ReportText::Clear() {
    text_.clear();
    text_.shrink_to_fit();
    starts_.clear();
    starts_.shrink_to_fit();
}

void ReportText::Add(std::string_view line) {
    starts_.push_back(text_.size());
    text_.append(line);
}

void ReportText::Add(const ReportText& lines) {
    const size_t offset = text_.size();
    text_.append(lines.text_);
    starts_.reserve(starts_.size() + lines.starts_.size());
    for (size_t start : lines.starts_) starts_.push_back(start + offset);
}

std::string_view ReportText::Line(int index) const {
    if (index < 0 || index >= Count()) return {};
    const size_t begin = starts_[index];
    const size_t end = index + 1 < Count() ? starts_[index + 1] : text_.size();
    return std::string_view(text_).substr(begin, end - begin);
}

std::string ReportText::Joined(std::string_view lineEnd) const {
    std::string out;
    out.reserve(text_.size() + starts_.size() * lineEnd.size());
    for (int i = 0; i < Count(); ++i) {
        out.append(Line(i));
        out.append(lineEnd);
    }
    return out;
}

}  // namespace nilara
