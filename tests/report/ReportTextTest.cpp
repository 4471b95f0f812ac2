// The report text: lines read back exactly as written, across chunk
// boundaries and when blocks written apart are joined.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "report/ReportText.h"
#include "report/TextWidth.h"

namespace nilara {
namespace {

void ExpectLines(const ReportText& text, const std::vector<std::string>& expected) {
    ASSERT_EQ(text.Count(), static_cast<int>(expected.size()));
    for (int i = 0; i < text.Count(); ++i) ASSERT_EQ(text.LineText(i), expected[i]) << "line " << i;
}

// Adds a line to the text and to the expected lines.
void Both(ReportText& text, std::vector<std::string>& expected, std::string line) {
    text.Add(line);
    expected.push_back(std::move(line));
}

TEST(ReportText, LinesAroundChunkBoundariesReadBackWhole) {
    const size_t chunk = ReportText::kFirstChunk;
    struct Case {
        const char* name;
        std::vector<std::string> lines;
    };
    std::vector<Case> cases;
    // One chunk filled to its last byte and an empty line as the last line,
    // or followed by a short one.
    Case full{"full chunk", std::vector<std::string>(chunk / 1024, std::string(1024, 'x'))};
    full.lines.push_back("");
    cases.push_back(full);
    full.name = "full chunk, more lines";
    full.lines.insert(full.lines.end(), {"y", ""});
    cases.push_back(full);
    // A line longer than a chunk between short ones, and an empty line after it.
    cases.push_back({"long line", {"a", std::string(chunk + 5, 'L'), "", "b"}});
    cases.push_back(
        {"longest line", {"a", std::string(ReportText::kLargestChunk + 1, 'L'), "", "b"}});
    // A line that just does not fit the rest of a chunk.
    cases.push_back({"spill", {std::string(chunk - 3, 'p'), "q", "rstu", "", "v"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportText text;
        for (const std::string& line : c.lines) text.Add(line);
        ExpectLines(text, c.lines);
        EXPECT_EQ(text.LineText(-1), "");
        EXPECT_EQ(text.LineText(text.Count()), "");
    }
}

TEST(ReportText, BlocksTakenOverKeepEveryLineInOrder) {
    ReportText text;
    std::vector<std::string> expected;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3000 + round; ++i)
            Both(text, expected, std::string(i % 97, static_cast<char>('a' + round)));
        // A block of several chunks, as a wide grid's report writes it.
        ReportText block;
        std::vector<std::string> blockLines;
        for (int i = 0; i < 40000; ++i)
            Both(block, blockLines, std::string(i % 83, static_cast<char>('A' + round)));
        text.Add(std::move(block));
        expected.insert(expected.end(), blockLines.begin(), blockLines.end());
        EXPECT_EQ(block.Count(), 0);
        Both(text, expected, "");
    }
    // Taking over an empty text changes nothing; a copy keeps its source.
    text.Add(ReportText());
    ExpectLines(text, expected);
    ReportText copy;
    copy.Add(text);
    ExpectLines(copy, expected);
    ExpectLines(text, expected);
}

// Lines kept in a list, handed out as a source of lines made when read.
class ListedLines : public LineSource {
  public:
    explicit ListedLines(std::vector<std::string> lines) : lines_(std::move(lines)) {}
    int Count() const override { return static_cast<int>(lines_.size()); }
    std::string_view Line(int index, std::string& buffer) const override {
        buffer = lines_.at(index);
        return buffer;
    }
    int Widest() const override {
        int widest = 0;
        for (const std::string& line : lines_)
            widest = std::max(widest, static_cast<int>(CharCount(line)));
        return widest;
    }

  private:
    std::vector<std::string> lines_;
};

TEST(ReportText, SourcesReadInTheirPlaceAmongStoredLines) {
    ReportText text;
    std::vector<std::string> expected;
    // Sources of several line blocks, of one line, and back to back; stored
    // lines before, between and after them, one long enough for a chunk of
    // its own.
    for (const int lines : {9000, 1, 4096, 5000}) {
        Both(text, expected, "judul " + std::to_string(lines));
        std::vector<std::string> made;
        for (int i = 0; i < lines; ++i) made.push_back(std::to_string(i * 7 % 1000));
        text.Add(std::make_shared<ListedLines>(made));
        expected.insert(expected.end(), made.begin(), made.end());
        if (lines == 1) continue;  // the next source follows at once
        Both(text, expected, lines == 4096 ? std::string(ReportText::kFirstChunk + 3, 'L') : "");
    }
    text.Add(std::make_shared<ListedLines>(std::vector<std::string>{}));
    ExpectLines(text, expected);
    std::string buffer;
    EXPECT_EQ(text.Line(text.Count(), buffer), "");

    // The widest line, wherever it is: the long stored one, then a source's.
    EXPECT_EQ(text.WidestLine(), static_cast<int>(ReportText::kFirstChunk + 3));
    text.Add(std::make_shared<ListedLines>(
        std::vector<std::string>{std::string(ReportText::kFirstChunk + 4, 'e')}));
    EXPECT_EQ(text.WidestLine(), static_cast<int>(ReportText::kFirstChunk + 4));
    expected.push_back(std::string(ReportText::kFirstChunk + 4, 'e'));

    // Copied and taken over, the source's lines stay in their place.
    ReportText copy;
    copy.Add(text);
    ExpectLines(copy, expected);
    ReportText joined;
    joined.Add("erste");
    joined.Add(std::move(text));
    expected.insert(expected.begin(), "erste");
    ExpectLines(joined, expected);
}

}  // namespace
}  // namespace nilara
