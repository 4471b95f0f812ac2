// The node count of a file read in blocks: rows as the program writes them
// are counted in one step each, and the counts and the rows' places are
// those of the same rows taken tag by tag, in one pass or in pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/NodeBudget.h"

namespace nilara {
namespace {

const std::string kMentahRow = "<Subyek><Nama>A b</Nama><Jwb>ab*</Jwb></Subyek>";
const std::string kSkorRow =
    "<Subyek><Nama>A</Nama><SkorButir>1-</SkorButir><SkorAkhir>1</SkorAkhir>"
    "<SkorDibobot>1</SkorDibobot><UrutanAwal>0</UrutanAwal><JumBetul>1</JumBetul>"
    "<JumSalah>1</JumSalah><JumBlank>0</JumBlank></Subyek>";

std::string Document(const std::string& mentahRow, const std::string& skorRow, int rows) {
    std::string doc =
        "<?xml version=\"1.0\"?><NILARA><Data_Mentah><Kunci>ab</Kunci><Jawaban><JumItem>3"
        "</JumItem>";
    for (int i = 0; i < rows; ++i) doc += mentahRow + "\n";
    doc += "</Jawaban></Data_Mentah><Data_Skor><Skor><JumItem>3</JumItem>";
    for (int i = 0; i < rows; ++i) doc += skorRow;
    return doc + "</Skor></Data_Skor></NILARA>";
}

// Tag by tag: the same rows with a blank in their opening tag.
std::string TagByTag(std::string row) {
    return row.replace(0, 8, "<Subyek >");
}

struct Scanned {
    NodeCounts counts;
    std::vector<NodeScanner::Event> rows;  // the rows' events
};

// Scanned in pieces of `piece` bytes, as the blocks hand them on.
Scanned Scan(const std::string& doc, size_t piece) {
    NodeScanner scanner(true);
    Scanned out;
    size_t from = 0;
    for (size_t end = piece; from < doc.size(); end += piece) {
        const bool atEnd = end >= doc.size();
        from =
            scanner.Scan(std::string_view(doc).substr(0, std::min(end, doc.size())), from, atEnd);
        for (const NodeScanner::Event& event : scanner.Events())
            if (event.kind == NodeKind::MentahRow || event.kind == NodeKind::SkorRow)
                out.rows.push_back(event);
        if (atEnd) break;
    }
    out.counts = scanner.Counts();
    return out;
}

TEST(NodeScanner, RowsAsWrittenCountAsTakenTagByTag) {
    const struct {
        const char* name;
        std::string mentah, skor;
        int rows;
    } cases[] = {
        {"AsWritten", kMentahRow, kSkorRow, 3},
        // Other shapes go tag by tag: nodes in the text, fields out of order.
        {"TextInFields", "<Subyek><Nama>A<!--c-->b</Nama><Jwb/></Subyek>",
         "<Subyek><SkorButir>1</SkorButir><Nama>A</Nama></Subyek>", 2},
        {"RowsPastTheClaim", kMentahRow, kSkorRow, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string doc = Document(c.mentah, c.skor, c.rows);
        const std::string tagByTag = Document(TagByTag(c.mentah), TagByTag(c.skor), c.rows);
        for (size_t piece : {size_t{7}, size_t{64}, doc.size()}) {
            SCOPED_TRACE(piece);
            const Scanned plain = Scan(doc, piece);
            const Scanned reference = Scan(tagByTag, piece);
            EXPECT_EQ(plain.counts.read, reference.counts.read);
            EXPECT_EQ(plain.counts.unread, reference.counts.unread);
            ASSERT_EQ(plain.rows.size(), 4u * c.rows);
            ASSERT_EQ(reference.rows.size(), plain.rows.size());
            for (size_t k = 0; k < plain.rows.size(); ++k) {
                const NodeScanner::Event& event = plain.rows[k];
                EXPECT_EQ(event.type, reference.rows[k].type);
                EXPECT_EQ(event.kind, reference.rows[k].kind);
                EXPECT_EQ(event.list, reference.rows[k].list);
                // Where the row begins, or just past its end.
                if (event.type == NodeScanner::Event::Begin)
                    EXPECT_EQ(doc.compare(event.at, 8, "<Subyek>"), 0) << k;
                else
                    EXPECT_EQ(doc.compare(event.at - 9, 9, "</Subyek>"), 0) << k;
            }
        }
        EXPECT_EQ(CountNodes(doc).read, CountNodes(tagByTag).read);
    }
}

}  // namespace
}  // namespace nilara
