/*
 * Splits delimited text into rows of cells. DetectDelimiter runs FieldCounts over the first
 * records for each candidate and picks the field count that most records share. DelimitedParser
 * takes text through Feed, which asks Record for one complete record at a time and keeps the
 * unfinished tail in carry_ for the next piece. Finish then parses that tail with `last` set, so a
 * cut record becomes final or an error. Quoted field text is kept in quoted_, so the views in
 * fields_ stay valid until the row is added.
 */
#include "import/DelimitedReader.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "import/ImportMessages.h"

namespace nilara {

namespace {

// Candidates are tried in this order, and a tie on both counts keeps the earlier one.
constexpr char kCandidates[] = {',', ';', '\t', '|'};
constexpr size_t kSampleRecords = 100;
// Sampling stops at 100 records or 1 MiB, whichever comes first.
constexpr size_t kSampleBytes = 1 << 20;

// Fields per record of the first records, quotes respected.
std::vector<size_t> FieldCounts(std::string_view text, char delimiter) {
    std::vector<size_t> counts;
    size_t fields = 1;
    bool quoted = false, any = false;
    const size_t end = std::min(text.size(), kSampleBytes);
    for (size_t i = 0; i < end && counts.size() < kSampleRecords; ++i) {
        const char c = text[i];
        if (c == '"') {
            // A doubled quote inside a quoted field toggles twice, so the state is unchanged.
            quoted = !quoted;
        } else if (quoted) {
            continue;
        } else if (c == delimiter) {
            ++fields;
        } else if (c == '\n' || c == '\r') {
            if (c == '\r' && i + 1 < end && text[i + 1] == '\n') ++i;
            // A line holding nothing (one field, no character) is not counted, so blank lines do
            // not sway the vote.
            if (any || fields > 1) counts.push_back(fields);
            fields = 1;
            any = false;
            continue;
        }
        any = true;
    }
    if (any || fields > 1) counts.push_back(fields);
    return counts;
}

}  // namespace

char DetectDelimiter(std::string_view text) {
    char best = ',';
    size_t bestAgreeing = 0, bestFields = 1;
    for (char candidate : kCandidates) {
        const std::vector<size_t> counts = FieldCounts(text, candidate);
        std::map<size_t, size_t> tally;
        for (size_t n : counts) ++tally[n];
        for (const auto& [fields, agreeing] : tally) {
            if (fields < 2) continue;
            // For the counts 3,3,3,2 with ',' the tally is {2:1, 3:3}, so ',' leads with 3
            // agreeing records at 3 fields. With ';' each record has 1 field and is skipped. A tie
            // on agreeing records goes to the larger field count.
            if (agreeing > bestAgreeing || (agreeing == bestAgreeing && fields > bestFields)) {
                best = candidate;
                bestAgreeing = agreeing;
                bestFields = fields;
            }
        }
    }
    return best;
}

size_t DelimitedParser::Record(std::string_view text, bool last) {
    const size_t n = text.size();
    const char delimiter = delimiter_;
    // The index of the next slot in quoted_ this record may reuse; a deque keeps earlier strings
    // in place when it grows.
    size_t quoted = 0;
    long long lines = 0;
    fields_.clear();
    openQuote_ = 0;
    const auto fieldEnd = [&](size_t from) {
        size_t e = from;
        while (e < n && !fieldEnds_[static_cast<unsigned char>(text[e])]) ++e;
        return e;
    };
    size_t i = 0;
    for (;;) {
        // A quote opens quoting only at the start of a field; elsewhere it is ordinary text.
        if (i < n && text[i] == '"') {
            if (quoted == quoted_.size()) quoted_.emplace_back();
            std::string& f = quoted_[quoted++];
            f.clear();
            const long long opened = line_ + lines;
            ++i;
            for (;;) {
                const size_t quote = text.find('"', i);
                if (quote == std::string_view::npos) {
                    if (!last) {
                        // Kept so that Feed can name the opening line if the carried text later
                        // grows past the limit.
                        openQuote_ = opened;
                        return 0;
                    }
                    throw ImportError(FormatMessage(msg::kImportUnclosedQuote, FormatInt(opened)));
                }
                lines += std::count(text.begin() + i, text.begin() + quote, '\n');
                f.append(text.substr(i, quote - i));
                i = quote + 1;
                // The closing quote may be the first of an escaped "" whose second quote is in the
                // next piece.
                if (i >= n && !last) return 0;  // perhaps the first of ""
                if (i < n && text[i] == '"') {
                    f += '"';
                    ++i;
                    continue;
                }
                break;
            }
            // Text after the closing quote is kept, as spreadsheet programs do.
            const size_t e = fieldEnd(i);
            f.append(text.substr(i, e - i));
            i = e;
            fields_.push_back(f);
        } else {
            const size_t e = fieldEnd(i);
            fields_.push_back(text.substr(i, e - i));
            i = e;
        }
        if (i >= n) {
            // Without `last`, the end of the text may fall inside the record, so it waits for
            // more.
            if (!last) return 0;
            break;
        }
        if (text[i] == delimiter) {
            ++i;
            continue;
        }
        // A record's end: CR LF, LF or CR.
        if (text[i] == '\r') {
            // A CR at the very end may be the first half of a CR LF cut by the piece.
            if (i + 1 >= n && !last) return 0;
            if (i + 1 < n && text[i + 1] == '\n') ++i;
        }
        ++i;
        ++lines;
        break;
    }
    if (nul_) {
        for (std::string_view f : fields_) grid_.AddCell(f);
        grid_.EndRow();
    } else {
        grid_.AddRow(fields_);
    }
    // line_ advances only when a record is accepted, so a record retried after a cut is not
    // counted twice.
    line_ += lines;
    return i;
}

void DelimitedParser::Feed(std::string_view piece) {
    // Once set, nul_ stays set for every later record.
    if (!nul_ && piece.find('\0') != std::string_view::npos) nul_ = true;
    std::string_view text = piece;
    // Without carried text, the piece is parsed in place with no copy.
    if (!carry_.empty()) {
        carry_.append(piece);
        text = carry_;
    }
    size_t used = 0;
    while (used < text.size()) {
        const size_t taken = Record(text.substr(used), false);
        if (taken == 0) break;
        used += taken;
    }
    // When `text` views the caller's piece, its unused tail must be copied before the piece goes
    // away; otherwise the used prefix is dropped from carry_.
    if (carry_.empty())
        carry_.assign(text.substr(used));
    else
        carry_.erase(0, used);
    // No sheet has a record this long: a quote that was never closed, or
    // no line end at all.
    if (carry_.size() > maxRecord_) {
        // openQuote_ comes from the last Record call, which stopped at this carried record.
        if (openQuote_)
            throw ImportError(FormatMessage(msg::kImportUnclosedQuote, FormatInt(openQuote_)));
        throw ImportError(
            FormatMessage(msg::kImportLineTooLong,
                          {FormatInt(line_), FormatInt(static_cast<long long>(maxRecord_))}));
    }
}

CellGrid DelimitedParser::Finish() {
    std::string_view text = carry_;
    while (!text.empty()) text.remove_prefix(Record(text, true));
    return grid_.Finish();
}

CellGrid ReadDelimited(std::string_view text, char delimiter, GridLimits limits) {
    // A delimiter of 0 is detected from the whole text.
    DelimitedParser parser(delimiter ? delimiter : DetectDelimiter(text), limits);
    parser.Feed(text);
    return parser.Finish();
}

}  // namespace nilara
