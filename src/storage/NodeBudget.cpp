#include "storage/NodeBudget.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "storage/StorageMessages.h"

namespace nilara {

namespace {

// Comments, processing instructions and the document type take no nodes;
// hand-edited files may carry a few unknown elements or attributes.
constexpr long long kAllowance = 10000;

// What an element is to the loader; the first child of each name counts, as
// in xml::Child, and the rows of a list are every element from the first
// "Subyek" on, as in ReadRows.
enum class Kind {
    Document,
    Root,
    MentahSection,
    SkorSection,
    MentahList,
    SkorList,
    MentahRow,
    SkorRow,
    Value
};

constexpr const char* kMentahNames[] = {"Kunci",      "JumSubyek",    "JumButir",
                                        "JumPilihan", "IsNeedRecalc", "Jawaban"};
constexpr const char* kSkorNames[] = {
    "Rata2", "SD", "IsUrutkanBerdSkor", "JumButir", "BobotBetul", "BobotSalah", "Skor"};
constexpr const char* kMentahRowNames[] = {"Nama", "Jwb"};
constexpr const char* kSkorRowNames[] = {"Nama",       "SkorButir", "SkorAkhir", "SkorDibobot",
                                         "UrutanAwal", "JumBetul",  "JumSalah",  "JumBlank"};

struct Frame {
    Kind kind;
    unsigned seen = 0;  // bit i: a child named after entry i of the kind's table came
    bool hasChild = false;
    bool rowsStarted = false;
};

template <size_t N>
int IndexOf(const char* const (&names)[N], std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

// The kind of a child named `name` of `parent`, or nothing when the loader
// never reads it.
bool ChildKind(Frame& parent, std::string_view name, Kind& kind) {
    auto first = [&](int index) {
        if (index < 0 || (parent.seen >> index) & 1u) return false;
        parent.seen |= 1u << index;
        return true;
    };
    switch (parent.kind) {
        case Kind::Document:
            kind = Kind::Root;
            return first(0);
        case Kind::Root:
            if (name == "Data_Mentah" && first(0)) return kind = Kind::MentahSection, true;
            if (name == "Data_Skor" && first(1)) return kind = Kind::SkorSection, true;
            return false;
        case Kind::MentahSection: {
            const int index = IndexOf(kMentahNames, name);
            if (!first(index)) return false;
            kind = name == "Jawaban" ? Kind::MentahList : Kind::Value;
            return true;
        }
        case Kind::SkorSection: {
            const int index = IndexOf(kSkorNames, name);
            if (!first(index)) return false;
            kind = name == "Skor" ? Kind::SkorList : Kind::Value;
            return true;
        }
        case Kind::MentahList:
        case Kind::SkorList:
            if (!parent.rowsStarted && name == "JumItem" && first(0))
                return kind = Kind::Value, true;
            if (parent.rowsStarted || name == "Subyek") {
                parent.rowsStarted = true;
                kind = parent.kind == Kind::MentahList ? Kind::MentahRow : Kind::SkorRow;
                return true;
            }
            return false;
        case Kind::MentahRow:
            kind = Kind::Value;
            return first(IndexOf(kMentahRowNames, name));
        case Kind::SkorRow:
            kind = Kind::Value;
            return first(IndexOf(kSkorRowNames, name));
        case Kind::Value:
            return false;
    }
    return false;
}

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Position just past `end` searched from `from`, or the end of the text.
size_t After(std::string_view text, size_t from, std::string_view end) {
    const size_t at = text.find(end, from);
    return at == std::string_view::npos ? text.size() : at + end.size();
}

}  // namespace

NodeCounts CountNodes(std::string_view doc) {
    NodeCounts counts;
    // Frames of the elements the loader reads (at most six deep); below an
    // unread element only the depth is kept, so nesting costs no memory.
    std::vector<Frame> stack{Frame{Kind::Document}};
    long long unreadDepth = 0;
    size_t i = 0;
    const size_t n = doc.size();
    while (i < n) {
        if (doc[i] != '<') {
            const size_t end = std::min(doc.find('<', i), n);
            bool blank = true;
            for (size_t k = i; k < end && blank; ++k) blank = IsSpace(doc[k]);
            // Text after a child element takes a node of its own.
            if (!blank && (unreadDepth > 0 || stack.back().hasChild)) ++counts.unread;
            i = end;
            continue;
        }
        // The character after '<' tells the kinds of markup apart, so most
        // tags cost no string comparison.
        const char next = i + 1 < n ? doc[i + 1] : '\0';
        if (next == '!' && doc.compare(i, 4, "<!--") == 0) {
            i = After(doc, i + 4, "-->");
        } else if (next == '!' && doc.compare(i, 9, "<![CDATA[") == 0) {
            ++counts.unread;
            i = After(doc, i + 9, "]]>");
        } else if (next == '?') {
            i = After(doc, i + 2, "?>");
        } else if (next == '!') {
            // A document type, with its internal subset in brackets.
            int depth = 0;
            char quote = 0;
            for (i += 2; i < n; ++i) {
                const char c = doc[i];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '[') {
                    ++depth;
                } else if (c == ']') {
                    --depth;
                } else if (c == '>' && depth <= 0) {
                    break;
                }
            }
            ++i;
        } else if (next == '/') {
            const size_t close = doc.find('>', i + 2);
            i = close == std::string_view::npos ? n : close + 1;
            if (unreadDepth > 0)
                --unreadDepth;
            else if (stack.size() > 1)
                stack.pop_back();
        } else {
            size_t k = i + 1;
            while (k < n && !IsSpace(doc[k]) && doc[k] != '/' && doc[k] != '>') ++k;
            const std::string_view name = doc.substr(i + 1, k - i - 1);
            char quote = 0;
            bool selfClosing = false;
            for (; k < n; ++k) {
                const char c = doc[k];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    ++counts.unread;  // an attribute: the loader reads none
                } else if (c == '>') {
                    selfClosing = doc[k - 1] == '/';
                    break;
                }
            }
            i = k + 1;
            Kind kind = Kind::Value;
            if (unreadDepth == 0) {
                Frame& parent = stack.back();
                parent.hasChild = true;
                if (ChildKind(parent, name, kind)) {
                    ++counts.read;
                    if (!selfClosing) stack.push_back(Frame{kind});
                    continue;
                }
            }
            ++counts.unread;
            if (!selfClosing) ++unreadDepth;
        }
    }
    return counts;
}

void CheckNodeBudget(std::string_view document) {
    const NodeCounts counts = CountNodes(document);
    if (counts.unread > counts.read + kAllowance)
        throw FileFormatError(FormatMessage(msg::kTooManyUnreadNodes,
                                            {FormatInt(counts.unread), FormatInt(counts.read)}));
}

}  // namespace nilara
