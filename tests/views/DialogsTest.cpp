// The checks of the new-data dialog and the answer weight dialog.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "views/FormEditBobot.h"
#include "views/FormInfoJawaban.h"
#include "views/ScriptedPrompts.h"

namespace nilara {
namespace {

using maintest::ScriptedPrompts;
using Texts = std::vector<std::string>;

const std::string kSubyek = "Ada kesalahan untuk Jumlah Subyek";
const std::string kButir = "Ada kesalahan untuk Jumlah Butir";
const std::string kPilihan = "Jumlah pilihan harus antara 1 sampai dengan 5";
const std::string kSubyekRange = "Jumlah subyek harus antara 1 sampai dengan 10000000";
const std::string kButirRange = "Jumlah butir harus antara 1 sampai dengan 1000";

struct InfoCase {
    const char* subjects;
    const char* items;
    const char* options;
    Texts messages;  // in order; none means the dialog closes
};

class DialogInfoJawabanTest : public ::testing::TestWithParam<InfoCase> {};

TEST_P(DialogInfoJawabanTest, ChecksEveryFieldOnOneOk) {
    const InfoCase& c = GetParam();
    ScriptedPrompts prompts;
    TFInfoJawaban dialog;
    dialog.Showing();
    dialog.EJumSubyek = c.subjects;
    dialog.EJumButir = c.items;
    dialog.EJumPilihan = c.options;
    EXPECT_EQ(dialog.CanClose(prompts), c.messages.empty());
    EXPECT_EQ(prompts.messages, c.messages);
    // The texts stay as typed for the user to correct.
    EXPECT_EQ(dialog.EJumSubyek, c.subjects);
}

INSTANTIATE_TEST_SUITE_P(
    DialogInfoJawaban, DialogInfoJawabanTest,
    ::testing::Values(
        InfoCase{"10", "20", "4", {}}, InfoCase{"10000000", "1000", "1", {}},
        InfoCase{"abc", "20", "4", {kSubyek}}, InfoCase{"10", "2.5", "4", {kButir}},
        InfoCase{"10", "20", "6", {kPilihan}}, InfoCase{"10", "20", "0", {kPilihan}},
        InfoCase{"10", "20", "x", {kPilihan}}, InfoCase{"10", "", "9", {kButir, kPilihan}},
        InfoCase{"", "x", "", {kSubyek, kButir, kPilihan}},
        // Counts below 1, and above what the program can hold, are refused.
        InfoCase{"0", "20", "4", {kSubyekRange}}, InfoCase{"-3", "20", "4", {kSubyekRange}},
        InfoCase{"10000001", "20", "4", {kSubyekRange}}, InfoCase{"10", "0", "4", {kButirRange}},
        InfoCase{"10", "1001", "4", {kButirRange}},
        InfoCase{"0", "0", "0", {kSubyekRange, kButirRange, kPilihan}}));

TEST(DialogInfoJawaban, TakesTheValuesOnOkAndKeepsValidOnesWhenAnotherFieldFails) {
    ScriptedPrompts prompts;
    TFInfoJawaban dialog;
    dialog.Showing();
    dialog.EJumSubyek = "10";
    dialog.EJumButir = "20";
    dialog.EJumPilihan = "4";
    ASSERT_TRUE(dialog.CanClose(prompts));
    EXPECT_EQ(dialog.JumSubyek, 10);
    EXPECT_EQ(dialog.JumButir, 20);
    EXPECT_EQ(dialog.JumPilihan, 4);

    dialog.EJumSubyek = "7";
    dialog.EJumButir = "abc";
    dialog.EJumPilihan = "2";
    EXPECT_FALSE(dialog.CanClose(prompts));
    EXPECT_EQ(dialog.JumSubyek, 7);
    EXPECT_EQ(dialog.JumButir, 20);
    EXPECT_EQ(dialog.JumPilihan, 2);

    // Corrected, the next OK closes.
    dialog.EJumButir = "30";
    EXPECT_TRUE(dialog.CanClose(prompts));
    EXPECT_EQ(dialog.JumButir, 30);
    EXPECT_EQ(prompts.messages, Texts{kButir});
}

TEST(DialogInfoJawaban, BatalClosesWithoutChecksUntilTheNextShowing) {
    ScriptedPrompts prompts;
    TFInfoJawaban dialog;
    dialog.Showing();
    dialog.EJumSubyek = "abc";
    dialog.EJumPilihan = "9";
    dialog.Batal();
    EXPECT_TRUE(dialog.CanClose(prompts));
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(dialog.JumSubyek, 1);

    dialog.Showing();
    EXPECT_EQ(dialog.EJumSubyek, "abc");  // the texts of the last use
    EXPECT_FALSE(dialog.CanClose(prompts));
    EXPECT_EQ(prompts.messages, (Texts{kSubyek, kPilihan}));
}

struct BobotCase {
    const char* benar;
    const char* salah;
    Texts messages;
    int betulAfter, salahAfter;  // starting from 1 and 0
};

class DialogEditBobotTest : public ::testing::TestWithParam<BobotCase> {};

TEST_P(DialogEditBobotTest, ChecksBothFields) {
    const BobotCase& c = GetParam();
    ScriptedPrompts prompts;
    TFEditBobot dialog;
    dialog.BobotBetul = 1;
    dialog.BobotSalah = 0;
    dialog.Showing();
    dialog.EBobotJwbBenar = c.benar;
    dialog.EBobotJwbSalah = c.salah;
    EXPECT_EQ(dialog.CanClose(prompts), c.messages.empty());
    EXPECT_EQ(prompts.messages, c.messages);
    EXPECT_EQ(dialog.BobotBetul, c.betulAfter);
    EXPECT_EQ(dialog.BobotSalah, c.salahAfter);
}

const std::string kBenar = "Ada kesalahan di isian Bobot Jawaban Benar";
const std::string kSalah = "Ada kesalahan di Bobot Jawaban Salah";

INSTANTIATE_TEST_SUITE_P(DialogEditBobot, DialogEditBobotTest,
                         ::testing::Values(BobotCase{"2", "-1", {}, 2, -1},
                                           BobotCase{"0", "-5", {}, 0, -5},
                                           BobotCase{"+3", "0", {}, 3, 0},
                                           BobotCase{"1.5", "-1", {kBenar}, 1, -1},
                                           BobotCase{"4", "1.5", {kSalah}, 4, 0},
                                           BobotCase{"", "x", {kBenar, kSalah}, 1, 0}));

TEST(DialogEditBobot, ShowsTheCallersWeightsAndBatalKeepsThem) {
    ScriptedPrompts prompts;
    TFEditBobot dialog;
    dialog.BobotBetul = 3;
    dialog.BobotSalah = -2;
    dialog.Showing();
    EXPECT_EQ(dialog.EBobotJwbBenar, "3");
    EXPECT_EQ(dialog.EBobotJwbSalah, "-2");

    dialog.EBobotJwbBenar = "9";
    dialog.EBobotJwbSalah = "x";
    dialog.Batal();
    EXPECT_TRUE(dialog.CanClose(prompts));
    EXPECT_TRUE(dialog.Cancelled);
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(dialog.BobotBetul, 3);
    EXPECT_EQ(dialog.BobotSalah, -2);

    // The next showing clears the cancel and shows the caller's values, not
    // what was typed last time.
    dialog.BobotBetul = 1;
    dialog.BobotSalah = 0;
    dialog.Showing();
    EXPECT_FALSE(dialog.Cancelled);
    EXPECT_EQ(dialog.EBobotJwbBenar, "1");
    EXPECT_EQ(dialog.EBobotJwbSalah, "0");
}

}  // namespace
}  // namespace nilara
