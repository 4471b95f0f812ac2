#include "storage/NodeBudget.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "storage/StorageMessages.h"

namespace nilara {

namespace {

// Comments, processing instructions and the document type take no nodes;
// hand-edited files may carry a few unknown elements or attributes.
constexpr long long kAllowance = 10000;

using Kind = NodeKind;

constexpr const char* kMentahNames[] = {"Kunci",      "JumSubyek",    "JumButir",
                                        "JumPilihan", "IsNeedRecalc", "Jawaban"};
constexpr const char* kSkorNames[] = {
    "Rata2", "SD", "IsUrutkanBerdSkor", "JumButir", "BobotBetul", "BobotSalah", "Skor"};
constexpr const char* kKopNames[] = {"Sekolah", "MataPelajaran", "Kelas", "TanggalUjian", "Guru"};
constexpr const char* kTeksRowNames[] = {"Butir", "Huruf", "Teks"};
constexpr const char* kKdRowNames[] = {"Butir", "KD", "Nama"};
constexpr const char* kPaketRowNames[] = {"Paket", "Nomor", "Induk", "Opsi"};
constexpr const char* kAturanRowNames[] = {"No", "Aturan", "Sebelum", "Sesudah"};
constexpr const char* kMentahRowNames[] = {"Nama", "Jwb"};
constexpr const char* kSkorRowNames[] = {"Nama",       "SkorButir", "SkorAkhir", "SkorDibobot",
                                         "UrutanAwal", "JumBetul",  "JumSalah",  "JumBlank"};

template <size_t N>
int IndexOf(const char* const (&names)[N], std::string_view name) {
    for (size_t i = 0; i < N; ++i)
        if (name == names[i]) return static_cast<int>(i);
    return -1;
}

// The kind of a child named `name` of `parent`, or nothing when the loader
// never reads it.
template <class Frame>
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
            if (name == "Kop_Laporan" && first(2)) return kind = Kind::KopSection, true;
            if (name == "Teks_Pilihan" && first(3)) return kind = Kind::TeksSection, true;
            if (name == "Peta_KD" && first(4)) return kind = Kind::KdSection, true;
            if (name == "Paket_Soal" && first(5)) return kind = Kind::PaketSection, true;
            if (name == "Aturan_Butir" && first(6)) return kind = Kind::AturanSection, true;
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
        case Kind::KopSection:
            kind = Kind::Value;
            return first(IndexOf(kKopNames, name));
        case Kind::TeksSection:
            // Every option text is read, as every row of a list is.
            if (name != "Pilihan") return false;
            kind = Kind::TeksRow;
            return true;
        case Kind::TeksRow:
            kind = Kind::Value;
            return first(IndexOf(kTeksRowNames, name));
        case Kind::KdSection:
            // The KKM once; every item's row, as every row of a list is.
            if (name == "KKM") return kind = Kind::Value, first(0);
            if (name != "ButirKD") return false;
            kind = Kind::KdRow;
            return true;
        case Kind::KdRow:
            kind = Kind::Value;
            return first(IndexOf(kKdRowNames, name));
        case Kind::PaketSection:
            // Every position of the map is read; the subjects' pakets are one value.
            if (name == "Peta") return kind = Kind::PaketRow, true;
            kind = Kind::Value;
            return name == "PaketSubyek" && first(0);
        case Kind::PaketRow:
            kind = Kind::Value;
            return first(IndexOf(kPaketRowNames, name));
        case Kind::AturanSection:
            // Every rule and every logged change is read.
            if (name != "Butir" && name != "Perubahan") return false;
            kind = Kind::AturanRow;
            return true;
        case Kind::AturanRow:
            kind = Kind::Value;
            return first(IndexOf(kAturanRowNames, name));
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

// "<name>" (or "</name>") at `at`, which then moves past it.
bool TakeTag(std::string_view doc, size_t& at, std::string_view name, bool closing) {
    const size_t length = name.size() + (closing ? 3 : 2);
    if (doc.size() - at < length || doc[at] != '<' || (closing && doc[at + 1] != '/')) return false;
    if (doc.compare(at + (closing ? 2 : 1), name.size(), name) != 0 || doc[at + length - 1] != '>')
        return false;
    at += length;
    return true;
}

// Where a row that begins at `at` ends (just past its '>') when it is whole
// in `doc` and written as the program writes it: "<Subyek>", then each of
// `fields` in that order as "<field>text</field>", then "</Subyek>". npos
// for anything else.
template <size_t N>
size_t PlainRowEnd(std::string_view doc, size_t at, const char* const (&fields)[N]) {
    if (!TakeTag(doc, at, "Subyek", false)) return std::string_view::npos;
    for (const char* field : fields) {
        if (!TakeTag(doc, at, field, false)) return std::string_view::npos;
        at = doc.find('<', at);
        if (at == std::string_view::npos || !TakeTag(doc, at, field, true))
            return std::string_view::npos;
    }
    return TakeTag(doc, at, "Subyek", true) ? at : std::string_view::npos;
}

}  // namespace

void NodeScanner::Note(Event::Type type, NodeKind kind, size_t at) {
    const NodeKind parent = stack_.back().kind;
    if (withEvents_ && (type == Event::DocumentType || parent == NodeKind::MentahList ||
                        parent == NodeKind::SkorList))
        events_.push_back(Event{type, kind, parent, at});
}

size_t NodeScanner::Scan(std::string_view doc, size_t from, bool atEnd) {
    events_.clear();
    const size_t n = doc.size();
    size_t i = from;
    // Every piece is counted only once it is whole: a piece cut by the end
    // of the text is scanned again, whole, by the next call.
    const auto whole = [&](size_t end) { return end != std::string_view::npos || atEnd; };
    while (i < n) {
        if (doc[i] != '<') {
            const size_t next = doc.find('<', i);
            if (!whole(next)) return i;
            const size_t end = std::min(next, n);
            bool blank = true;
            for (size_t k = i; k < end && blank; ++k) blank = IsSpace(doc[k]);
            // Text after a child element takes a node of its own.
            if (!blank && (unreadDepth_ > 0 || stack_.back().hasChild)) ++counts_.unread;
            i = end;
            continue;
        }
        // A row of a list as the program writes it, in one step: its tags
        // one by one would count the row and each of its fields as read,
        // with text only inside the fields, and note its beginning and end.
        if (unreadDepth_ == 0 &&
            (stack_.back().kind == Kind::MentahList || stack_.back().kind == Kind::SkorList)) {
            Frame& list = stack_.back();
            const bool mentah = list.kind == Kind::MentahList;
            const size_t end =
                mentah ? PlainRowEnd(doc, i, kMentahRowNames) : PlainRowEnd(doc, i, kSkorRowNames);
            if (end != std::string_view::npos) {
                list.hasChild = true;
                list.rowsStarted = true;
                const size_t fields =
                    mentah ? std::size(kMentahRowNames) : std::size(kSkorRowNames);
                counts_.read += 1 + static_cast<long long>(fields);
                const Kind row = mentah ? Kind::MentahRow : Kind::SkorRow;
                Note(Event::Begin, row, i);
                Note(Event::End, row, end);
                i = end;
                continue;
            }
        }
        // The character after '<' tells the kinds of markup apart, so most
        // tags cost no string comparison.
        if (i + 1 >= n && !atEnd) return i;
        const char next = i + 1 < n ? doc[i + 1] : '\0';
        if (next == '!' && n - i < 9 && !atEnd) return i;  // not yet told apart
        if (next == '!' && doc.compare(i, 4, "<!--") == 0) {
            const size_t end = doc.find("-->", i + 4);
            if (!whole(end)) return i;
            i = After(doc, i + 4, "-->");
        } else if (next == '!' && doc.compare(i, 9, "<![CDATA[") == 0) {
            if (!whole(doc.find("]]>", i + 9))) return i;
            ++counts_.unread;
            i = After(doc, i + 9, "]]>");
        } else if (next == '?') {
            if (!whole(doc.find("?>", i + 2))) return i;
            i = After(doc, i + 2, "?>");
        } else if (next == '!') {
            // A document type, with its internal subset in brackets.
            int depth = 0;
            char quote = 0;
            size_t k = i + 2;
            for (; k < n; ++k) {
                const char c = doc[k];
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
            if (k >= n && !atEnd) return i;
            Note(Event::DocumentType, NodeKind::Document, i);
            i = k + 1;
        } else if (next == '/') {
            const size_t close = doc.find('>', i + 2);
            if (!whole(close)) return i;
            i = close == std::string_view::npos ? n : close + 1;
            if (unreadDepth_ > 0) {
                --unreadDepth_;
            } else if (stack_.size() > 1) {
                const NodeKind kind = stack_.back().kind;
                stack_.pop_back();
                Note(Event::End, kind, i);
            }
        } else {
            size_t k = i + 1;
            while (k < n && !IsSpace(doc[k]) && doc[k] != '/' && doc[k] != '>') ++k;
            const std::string_view name = doc.substr(i + 1, k - i - 1);
            char quote = 0;
            bool selfClosing = false;
            long long attributes = 0;  // the loader reads none
            for (; k < n; ++k) {
                const char c = doc[k];
                if (quote) {
                    if (c == quote) quote = 0;
                } else if (c == '"' || c == '\'') {
                    quote = c;
                } else if (c == '=') {
                    ++attributes;
                } else if (c == '>') {
                    selfClosing = doc[k - 1] == '/';
                    break;
                }
            }
            if (k >= n && !atEnd) return i;
            counts_.unread += attributes;
            const size_t begin = i;
            i = k + 1;
            Kind kind = Kind::Value;
            if (unreadDepth_ == 0) {
                Frame& parent = stack_.back();
                parent.hasChild = true;
                if (ChildKind(parent, name, kind)) {
                    ++counts_.read;
                    Note(Event::Begin, kind, begin);
                    if (selfClosing)
                        Note(Event::End, kind, std::min(i, n));
                    else
                        stack_.push_back(Frame{kind});
                    continue;
                }
            }
            ++counts_.unread;
            if (!selfClosing) ++unreadDepth_;
        }
    }
    return std::min(i, n);
}

NodeCounts CountNodes(std::string_view document) {
    NodeScanner scanner(false);
    scanner.Scan(document, 0, true);
    return scanner.Counts();
}

bool OverBudget(const NodeCounts& counts) {
    return counts.unread > counts.read + kAllowance;
}

void CheckNodeBudget(std::string_view document) {
    const NodeCounts counts = CountNodes(document);
    if (OverBudget(counts))
        throw FileFormatError(FormatMessage(msg::kTooManyUnreadNodes,
                                            {FormatInt(counts.unread), FormatInt(counts.read)}));
}

}  // namespace nilara
