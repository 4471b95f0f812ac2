#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextColumn.h"

namespace nilara {
namespace {

std::vector<std::string> Rows(const TextColumn& column) {
    std::vector<std::string> rows;
    for (size_t i = 0; i < column.Count(); ++i) rows.emplace_back(column[i]);
    return rows;
}

struct ColumnCase {
    const char* name;
    std::vector<std::string> rows;
    bool fixed;  // one block of one width at the end
};

// Every row reads back as appended, whatever mix of lengths the rows have:
// one length, a short (empty) row, a first row shorter than the rest, a row
// longer than the rest, names of any length.
class TextColumnRows : public testing::TestWithParam<ColumnCase> {};

TEST_P(TextColumnRows, ReadBackAsAppendedOneByOneOrInBatches) {
    const ColumnCase& c = GetParam();
    TextColumn one = TextColumn::Fixed(0);
    for (const std::string& row : c.rows) one.Append(row);
    EXPECT_EQ(Rows(one), c.rows);
    EXPECT_EQ(one.IsFixed(), c.fixed);

    // The same rows in batches of two, as a reader appends them.
    TextColumn batched = TextColumn::Fixed(0);
    for (size_t i = 0; i < c.rows.size(); i += 2) {
        TextColumn batch = TextColumn::Fixed(0);
        for (size_t j = i; j < std::min(i + 2, c.rows.size()); ++j) batch.Append(c.rows[j]);
        batched.Append(batch);
    }
    EXPECT_EQ(Rows(batched), c.rows);

    // Reordered, then cut.
    std::vector<uint32_t> reversed;
    for (size_t i = c.rows.size(); i-- > 0;) reversed.push_back(static_cast<uint32_t>(i));
    TextColumn back = one.Gathered(reversed);
    std::vector<std::string> expected(c.rows.rbegin(), c.rows.rend());
    EXPECT_EQ(Rows(back), expected);
    // In place, along cycles of two (reversed) and one long cycle (rotated).
    TextColumn inPlace = one;
    inPlace.Reorder(reversed);
    EXPECT_EQ(Rows(inPlace), expected);
    std::vector<uint32_t> rotated;
    for (size_t i = 0; i < c.rows.size(); ++i)
        rotated.push_back(static_cast<uint32_t>((i + 1) % c.rows.size()));
    inPlace = one;
    inPlace.Reorder(rotated);
    std::vector<std::string> rotatedRows(c.rows.begin() + 1, c.rows.end());
    rotatedRows.push_back(c.rows.front());
    EXPECT_EQ(Rows(inPlace), rotatedRows);
    back.Truncate(1);
    EXPECT_EQ(Rows(back), std::vector<std::string>(expected.begin(), expected.begin() + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextColumnRows,
    testing::Values(ColumnCase{"one_length", {"abcd", "ABCD", "*#ab"}, true},
                    ColumnCase{"an_empty_row", {"abcd", "", "dcba", "ab"}, false},
                    ColumnCase{"first_row_empty", {"", "abcd", "abcd"}, false},
                    ColumnCase{"a_longer_row", {"ab", "ab", "abcdefgh", "a"}, false},
                    ColumnCase{"names", {"Ani", "Budi Santoso", "", "Citra"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextColumnTest, ReplacingARowKeepsTheOthers) {
    const std::vector<std::string> rows = {"abcd", "bcde", "cdef"};
    for (const std::string& with :
         {std::string("xyzw"), std::string("x"), std::string("vwxyz12"), std::string()}) {
        TextColumn column = TextColumn::Fixed(0);
        for (const std::string& row : rows) column.Append(row);
        column.Replace(1, with);
        EXPECT_EQ(Rows(column), (std::vector<std::string>{"abcd", with, "cdef"})) << with;
        // A row replaced by part of itself (a view into the column).
        column.Replace(2, column[2].substr(1));
        EXPECT_EQ(column[2], "def") << with;
        EXPECT_EQ(column[0], "abcd") << with;
    }
}

TEST(TextColumnTest, AFixedBlockIsWrittenInPlace) {
    TextColumn column = TextColumn::Fixed(3);
    char* block = column.AppendFixed(2);
    std::string("1-*-11").copy(block, 6);
    EXPECT_EQ(Rows(column), (std::vector<std::string>{"1-*", "-11"}));
    EXPECT_TRUE(column.IsFixed());
    EXPECT_EQ(std::string(column.Block(), column.Bytes()), "1-*-11");
}

}  // namespace
}  // namespace nilara
