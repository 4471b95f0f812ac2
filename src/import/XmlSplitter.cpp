/*
 * Cuts XML text that arrives in chunks into watched fragments. Feed appends each chunk and calls
 * Step until it needs more text; Step finds the next '<', skips comments, CDATA and processing
 * instructions whole, reads the tag's name and, for a watched name, finds the end of the start tag
 * or of the whole element before handing it to the callback. scanned_, nameEnd_, tagEnd_ and
 * quote_ record how far a construct cut off by the end of a chunk was read, and Done clears them
 * once it is over. The watch list may be chosen once the root element's name is known.
 */
#include "import/XmlSplitter.h"

#include <algorithm>

namespace nilara {

namespace {

constexpr size_t npos = std::string::npos;

// A name ends at whitespace, '>' or the '/' of a tag such as "<br/>".
bool EndsName(char c) {
    return c == ' ' || c == '>' || c == '/' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::string_view LocalName(std::string_view name) {
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::string_view Prefix(std::string_view name) {
    const size_t colon = name.find(':');
    return colon == std::string_view::npos ? std::string_view() : name.substr(0, colon + 1);
}

XmlSplitter::XmlSplitter(std::vector<Watch> watches, Found found) : found_(std::move(found)) {
    SetWatches(std::move(watches));
}

XmlSplitter::XmlSplitter(WatchesFor watches, Found found)
    : watchesFor_(std::move(watches)), found_(std::move(found)) {}

void XmlSplitter::SetWatches(std::vector<Watch> watches) {
    watches_ = std::move(watches);
    closes_.clear();
    for (const Watch& w : watches_) closes_.push_back("</" + w.Name + ">");
}

void XmlSplitter::Feed(std::string_view chunk) {
    if (stopped_) return;
    buffer_.append(chunk);
    while (!stopped_ && Step()) {
    }
    // Everything before pos_ is finished; the offsets kept are relative to pos_, so they stay
    // valid once it moves to 0.
    buffer_.erase(0, pos_);
    pos_ = 0;
}

void XmlSplitter::Done(size_t end) {
    pos_ = end;
    scanned_ = nameEnd_ = tagEnd_ = 0;
    quote_ = 0;
}

bool XmlSplitter::Step() {
    const std::string_view text(buffer_);
    const size_t lt = text.find('<', pos_);
    // Text with no '<' in it is character data and is dropped whole.
    if (lt == npos) {
        pos_ = text.size();
        return false;
    }
    pos_ = lt;  // keep what may be a cut tag
    const std::string_view rest = text.substr(lt);
    // Comments, CDATA and processing instructions are passed over whole.
    for (const auto& [open, close] : {std::pair<std::string_view, std::string_view>{"<!--", "-->"},
                                      {"<![CDATA[", "]]>"},
                                      {"<?", "?>"}}) {
        if (rest.size() < open.size()) {
            // A '<' alone, or "<!" at the end of the buffer, may begin one of these constructs, so
            // nothing is decided until more text arrives.
            if (open.starts_with(rest)) return false;  // may be cut
            continue;
        }
        if (!rest.starts_with(open)) continue;
        const size_t from = std::max(open.size(), scanned_);
        const size_t end = rest.find(close, from);
        if (end == npos) {
            // The close may begin in the last bytes: look at them again.
            scanned_ = std::max(from, rest.size() - (close.size() - 1));
            return false;
        }
        Done(lt + end + close.size());
        return true;
    }
    if (!nameEnd_) {
        size_t i = std::max<size_t>(scanned_, 1);
        // An end tag's name keeps its '/', so "/row" is matched by a watch for that end tag.
        if (i == 1 && i < rest.size() && rest[i] == '/') ++i;  // an end tag
        while (i < rest.size() && !EndsName(rest[i])) ++i;
        scanned_ = i;
        if (i >= rest.size()) return false;
        nameEnd_ = i;
    }
    const std::string_view name = rest.substr(1, nameEnd_ - 1);
    // The root element: the first start tag past the prolog's "<!DOCTYPE".
    if (watchesFor_ && !name.empty() && name[0] != '/' && name[0] != '!') {
        SetWatches(watchesFor_(name));
        watchesFor_ = nullptr;
    }
    for (size_t w = 0; w < watches_.size(); ++w) {
        if (watches_[w].Name != name) continue;
        // The start tag ends at a '>' outside quoted attribute values.
        for (size_t i = scanned_; !tagEnd_ && i < rest.size(); ++i) {
            const char c = rest[i];
            if (quote_) {
                if (c == quote_) quote_ = 0;
            } else if (c == '"' || c == '\'') {
                quote_ = c;
            } else if (c == '>') {
                tagEnd_ = i + 1;
            }
        }
        if (!tagEnd_) {
            scanned_ = rest.size();
            return false;
        }
        size_t end = tagEnd_;
        // A self-closing start tag ("<row/>") has no end tag, so it is the whole element.
        if (watches_[w].Whole && rest[tagEnd_ - 2] != '/') {
            const std::string& close = closes_[w];
            const size_t from = std::max(scanned_, tagEnd_);
            const size_t found = rest.find(close, from);
            if (found == npos) {
                // The min keeps the subtraction from going below zero when fewer bytes are held
                // than the end tag is long.
                scanned_ = std::max(from, rest.size() - std::min(rest.size(), close.size() - 1));
                return false;
            }
            end = found + close.size();
        }
        Done(lt + end);
        // The fragment is a view into buffer_, valid only while the callback runs.
        if (!found_(w, rest.substr(0, end))) stopped_ = true;
        return true;
    }
    // A tag that is not watched is passed over by one byte; the next search for '<' starts after
    // it.
    Done(lt + 1);
    return true;
}

}  // namespace nilara
