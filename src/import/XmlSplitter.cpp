#include "import/XmlSplitter.h"

namespace nilara {

namespace {

constexpr size_t npos = std::string::npos;

bool EndsName(char c) {
    return c == ' ' || c == '>' || c == '/' || c == '\t' || c == '\n' || c == '\r';
}

// The offset just past the start tag opened at `lt` ('>' outside quoted
// attribute values), or npos when it is not complete yet.
size_t StartTagEnd(std::string_view text, size_t lt) {
    char quote = 0;
    for (size_t i = lt + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return npos;
}

}  // namespace

std::string_view LocalName(std::string_view name) {
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string FirstElementName(std::string_view text) {
    for (size_t lt = text.find('<'); lt != npos; lt = text.find('<', lt + 1)) {
        if (lt + 1 >= text.size()) return "";
        const char next = text[lt + 1];
        if (next == '?' || next == '!') continue;
        size_t end = lt + 1;
        while (end < text.size() && !EndsName(text[end])) ++end;
        if (end >= text.size()) return "";
        return std::string(text.substr(lt + 1, end - lt - 1));
    }
    return "";
}

void XmlSplitter::Feed(std::string_view chunk) {
    if (stopped_) return;
    buffer_.append(chunk);
    while (!stopped_ && Step()) {
    }
    buffer_.erase(0, pos_);
    pos_ = 0;
}

bool XmlSplitter::Step() {
    const std::string_view text(buffer_);
    const size_t lt = text.find('<', pos_);
    if (lt == npos) {
        pos_ = text.size();
        return false;
    }
    pos_ = lt;  // keep what may be a cut tag
    // Comments, CDATA and processing instructions are passed over whole.
    for (const auto& [open, close] : {std::pair<std::string_view, std::string_view>{"<!--", "-->"},
                                      {"<![CDATA[", "]]>"},
                                      {"<?", "?>"}}) {
        const std::string_view rest = text.substr(lt);
        if (rest.size() < open.size()) {
            if (open.starts_with(rest)) return false;  // may be cut
            continue;
        }
        if (!rest.starts_with(open)) continue;
        const size_t end = text.find(close, lt + open.size());
        if (end == npos) return false;
        pos_ = end + close.size();
        return true;
    }
    size_t nameEnd = lt + 1;
    if (nameEnd < text.size() && text[nameEnd] == '/') ++nameEnd;  // an end tag
    while (nameEnd < text.size() && !EndsName(text[nameEnd])) ++nameEnd;
    if (nameEnd >= text.size()) return false;
    const std::string_view name = text.substr(lt + 1, nameEnd - lt - 1);
    for (size_t w = 0; w < watches_.size(); ++w) {
        if (watches_[w].Name != name) continue;
        const size_t tagEnd = StartTagEnd(text, lt);
        if (tagEnd == npos) return false;
        size_t end = tagEnd;
        if (watches_[w].Whole && text[tagEnd - 2] != '/') {
            const std::string close = "</" + watches_[w].Name + ">";
            const size_t found = text.find(close, tagEnd);
            if (found == npos) return false;
            end = found + close.size();
        }
        pos_ = end;
        if (!found_(w, text.substr(lt, end - lt))) stopped_ = true;
        return true;
    }
    pos_ = lt + 1;
    return true;
}

}  // namespace nilara
