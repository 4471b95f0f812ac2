// The map's table lists every item in order, the plotted ones and those the
// map cannot place among them (real data leave all or none unplotted, so
// only a hand-made map shows the order).
#include <gtest/gtest.h>

#include <variant>

#include "core/ChartTables.h"

namespace nilara {
namespace {

TEST(ChartTablesTest, MapTableHoldsEveryItemInOrder) {
    DDMapData map;
    StatFlagSet lowD;
    lowD.Add(StatFlag::LowD);
    map.Points = {{1, 0.5, 0.4, {}}, {3, 0.7, 0.1, lowD}};
    map.Unplotted = {2, 4};
    const ResultTable table = DDMapTables(map).front();
    ASSERT_EQ(table.Rows.size(), 4u);
    for (size_t r = 0; r < 4; ++r) {
        const std::vector<CellValue>& row = table.Rows[r];
        EXPECT_EQ(std::get<long long>(row[0]), static_cast<long long>(r + 1));
        const bool plotted = r == 0 || r == 2;
        for (size_t c = 1; c < row.size(); ++c)
            EXPECT_EQ(std::holds_alternative<std::monostate>(row[c]), !plotted) << r << ' ' << c;
    }
    EXPECT_DOUBLE_EQ(std::get<double>(table.Rows[2][1]), 0.7);
    const FlagList& flags = std::get<FlagList>(table.Rows[2][3]);
    ASSERT_EQ(flags.size(), 1u);
    EXPECT_EQ(flags[0].code, "low_d");
}

}  // namespace
}  // namespace nilara
