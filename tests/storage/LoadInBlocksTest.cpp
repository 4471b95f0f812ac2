// A project read in blocks holds what the whole reading holds, wherever the
// blocks cut the file; what the blocks leave aside (an error above all) is
// read whole, with the whole reading's outcome.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/Errors.h"
#include "storage/StorageTestSupport.h"
#include "workflow/AppObjects.h"

namespace nilara {
namespace {

using testing_support::Describe;
using testing_support::kFooter;
using testing_support::kHeader;
using testing_support::Replace;
using testing_support::ScratchDir;
using testing_support::ValidProject;
using testing_support::WriteFile;

// What the whole reading gives: the objects, or the error's message.
std::string ReadWhole(const std::string& path) {
    AppObjects app;
    try {
        app.Engine.LoadWhole(path);
    } catch (const NilaraError& e) {
        return std::string("error: ") + e.what();
    }
    return Describe(app);
}

// A project of `rows` subjects in both sections, `between` after each row.
std::string Project(int rows, const std::string& between, const std::string& name = "Peserta ") {
    std::string answers, scores;
    for (int i = 0; i < rows; ++i) {
        // Rows of several lengths, so that the blocks cut them everywhere.
        std::string n = name + std::to_string(i);
        for (int k = 0; k < i % 3; ++k) n += name;
        answers += "<Subyek><Nama>" + n + "</Nama><Jwb>ab</Jwb></Subyek>" + between;
        scores += "<Subyek><Nama>" + n +
                  "</Nama><SkorButir>1-</SkorButir><SkorAkhir>1</SkorAkhir>"
                  "<SkorDibobot>1.5</SkorDibobot><UrutanAwal>" +
                  std::to_string(i) +
                  "</UrutanAwal><JumBetul>1</JumBetul><JumSalah>1</JumSalah>"
                  "<JumBlank>0</JumBlank></Subyek>" +
                  between;
    }
    const std::string count = "<JumItem>" + std::to_string(rows) + "</JumItem>";
    return std::string(kHeader) + "<Data_Mentah><Kunci>ab</Kunci><JumSubyek>" +
           std::to_string(rows) +
           "</JumSubyek><JumButir>2</JumButir><JumPilihan>3</JumPilihan>"
           "<IsNeedRecalc>0</IsNeedRecalc><Jawaban>" +
           count + answers +
           "</Jawaban></Data_Mentah><Data_Skor><Rata2>1</Rata2><SD>0</SD>"
           "<IsUrutkanBerdSkor>0</IsUrutkanBerdSkor><JumButir>2</JumButir>"
           "<BobotBetul>1</BobotBetul><BobotSalah>0</BobotSalah><Skor>" +
           count + scores + "</Skor></Data_Skor>" + std::string(kFooter);
}

struct BlockCase {
    const char* name;
    std::string (*make)();
};

void PrintTo(const BlockCase& c, std::ostream* os) {
    *os << c.name;
}

class LoadInBlocks : public ::testing::TestWithParam<BlockCase> {};

// Blocks far smaller than the rows, so that every kind of piece (a tag, a
// name, a character of several bytes, a run of rows) is cut somewhere.
TEST_P(LoadInBlocks, HoldsWhatTheWholeReadingHolds) {
    ScratchDir dir;
    const std::string path = dir.File("p.nlr");
    WriteFile(path, GetParam().make());
    const std::string whole = ReadWhole(path);
    ASSERT_EQ(whole.rfind("error", 0), std::string::npos) << whole;
    for (size_t block : {64, 100, 333, 4096}) {
        SCOPED_TRACE(block);
        AppObjects app;
        ASSERT_TRUE(app.Engine.LoadInBlocks(path, block));
        EXPECT_EQ(Describe(app), whole);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Storage, LoadInBlocks,
    ::testing::Values(
        BlockCase{"AsWritten", [] { return Project(60, ""); }},
        BlockCase{"LinesBetweenRows", [] { return Project(40, "\r\n  "); }},
        // Anything but blanks between rows is read with the rest.
        BlockCase{"MarkupBetweenRows",
                  [] { return Project(30, "<!-- c --><?pi x?><![CDATA[ ]]>text"); }},
        BlockCase{"NamesOfSeveralBytes", [] { return Project(30, "", "N\u00e9\u4e2d\U0001F600"); }},
        BlockCase{
            "TextInPieces",
            [] { return Project(20, "", "A&amp;&#x42;<![CDATA[ <c> ]]><!--x--> &#32;\r\nB "); }},
        // Rows past JumItem are never read, whatever they hold.
        BlockCase{"RowsPastTheClaim",
                  [] {
                      std::string doc = Project(30, "");
                      const std::string claim = "<JumItem>30</JumItem>";
                      for (size_t at; (at = doc.find(claim)) != std::string::npos;)
                          doc.replace(at, claim.size(), "<JumItem>25</JumItem>");
                      return Replace(doc, "<UrutanAwal>28<", "<UrutanAwal>x<");
                  }},
        // The first child of each name counts, wherever it stands.
        BlockCase{"ValuesAfterTheRows",
                  [] {
                      return Replace(Replace(Project(20, ""), "<Kunci>ab</Kunci>", ""),
                                     "</Jawaban>", "</Jawaban><Kunci>ba</Kunci><Kunci>x</Kunci>");
                  }},
        BlockCase{
            "DeclaredUtf8WithMark",
            [] { return "\xEF\xBB\xBF" + Replace(Project(20, ""), "?>", " encoding='UTF-8'?>"); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Every project under tests/data and examples: in blocks, the same objects;
// where the whole reading fails, the blocks leave the file to it.
TEST(LoadInBlocksData, EveryFileAsTheWholeReadingHasIt) {
    int files = 0;
    for (const char* root : {NILARA_TEST_DATA, NILARA_TEST_DATA "/../../examples"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            if (entry.path().extension() != ".nlr") continue;
            const std::string path = entry.path().string();
            SCOPED_TRACE(path);
            ++files;
            const std::string whole = ReadWhole(path);
            AppObjects app;
            const bool read = app.Engine.LoadInBlocks(path, 128);
            EXPECT_EQ(read, whole.rfind("error", 0) == std::string::npos) << whole;
            if (read) {
                EXPECT_EQ(Describe(app), whole);
            }
        }
    }
    EXPECT_GE(files, 10);
}

// Files the blocks leave to the whole reading, which loads some of them:
// the blocks change no object, and Load gives the whole reading's outcome.
TEST(LoadInBlocksData, WhatTheBlocksLeaveAsideIsReadWhole) {
    const std::string cases[] = {
        // An error in a row read many blocks after the first rows.
        Replace(Project(200, ""), "<UrutanAwal>190<", "<UrutanAwal>x<"),
        Replace(Project(50, ""), "<?xml version=\"1.0\"?>",
                "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>"),
        Replace(Project(50, ""), "<NILARA", "<!DOCTYPE NILARA><NILARA"),
        Replace(ValidProject(), "<Jawaban><JumItem>2</JumItem>",
                "<Jawaban><Subyek><Nama>C</Nama></Subyek><JumItem>3</JumItem>"),
        Project(50, "") + std::string(1, '\0'),
        // Within the node budget as a whole, far beyond it in the first
        // blocks: the blocks would parse the unread nodes before the data.
        [] {
            std::string unread;
            for (int i = 0; i < 20000; ++i) unread += "<u/>";
            return Replace(Project(4000, ""), "<Data_Mentah>", "<Data_Mentah>" + unread);
        }()};
    for (const std::string& doc : cases) {
        SCOPED_TRACE(doc.substr(0, 80));
        ScratchDir dir;
        const std::string path = dir.File("p.nlr");
        WriteFile(path, doc);
        AppObjects app;
        app.Mentah.Kunci = "old";
        EXPECT_FALSE(app.Engine.LoadInBlocks(path, 256));
        EXPECT_EQ(app.Mentah.Kunci, "old");
        EXPECT_EQ(app.Mentah.Count(), 0);
        std::string loaded;
        try {
            app.Engine.Load(path);
            loaded = Describe(app);
        } catch (const NilaraError& e) {
            loaded = std::string("error: ") + e.what();
        }
        EXPECT_EQ(loaded, ReadWhole(path));
    }
}

}  // namespace
}  // namespace nilara
