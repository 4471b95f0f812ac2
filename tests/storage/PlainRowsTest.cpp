// Rows read from their text without the parser: the rows as this program
// writes them are taken, and whatever is taken is what the parser's reading
// of the same elements gives; any other shape is declined.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "core/DataMentah.h"
#include "core/DataSkor.h"
#include "storage/DataMentahXml.h"
#include "storage/DataSkorXml.h"
#include "storage/RowReader.h"
#include "storage/XmlValue.h"

namespace nilara {
namespace {

// The rows of `text` as the reading in blocks gives them to the parser:
// none when the parser or the row reading fails.
template <class Object, class ReadRows>
std::unique_ptr<Object> ParsedRows(const std::string& text, ReadRows readRows) {
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), xml::ParseOptions() | pugi::parse_fragment,
                              pugi::encoding_utf8))
        return nullptr;
    std::vector<pugi::xml_node> elements;
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling())
        elements.push_back(node);
    auto object = std::make_unique<Object>();
    try {
        readRows(elements)->AppendTo(*object, elements.size(), text.size());
    } catch (const NilaraError&) {
        return nullptr;
    }
    return object;
}

template <class Object, class ReadPlain>
std::unique_ptr<Object> PlainRows(const std::string& text, size_t rows, ReadPlain readPlain) {
    std::unique_ptr<RowBatch> batch = readPlain(text, rows);
    if (!batch) return nullptr;
    auto object = std::make_unique<Object>();
    batch->AppendTo(*object, rows, text.size());
    return object;
}

// Doubles by their bits, so that -0 and 0 differ.
std::string Bits(double value) {
    unsigned long long bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return std::to_string(bits);
}

std::string Describe(const TDataMentah& raw) {
    std::string out;
    for (int i = 0; i < raw.Count(); ++i)
        out += "[" + std::string(raw.Items(i).Nama) + "|" + std::string(raw.Items(i).Jwb) + "]";
    return out;
}

std::string Describe(const TDataSkor& scores) {
    std::string out;
    for (int i = 0; i < scores.Count(); ++i) {
        const SubjectScore row = scores.Items(i);
        out += "[" + std::string(row.Nama) + "|" + std::string(row.SkorButir) + "|" +
               Bits(row.SkorAkhir) + "|" + Bits(row.SkorDibobot) + "|" +
               std::to_string(row.UrutanAwal) + "|" + std::to_string(row.JumBetul) + "|" +
               std::to_string(row.JumSalah) + "|" + std::to_string(row.JumBlank) + "]";
    }
    return out;
}

struct RowCase {
    const char* name;
    std::string text;
    size_t rows;
    bool taken;  // read without the parser
};

void PrintTo(const RowCase& c, std::ostream* os) {
    *os << c.name;
}

std::string Answers(const std::string& name, const std::string& answers) {
    return "<Subyek><Nama>" + name + "</Nama><Jwb>" + answers + "</Jwb></Subyek>";
}

class PlainAnswerRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(PlainAnswerRows, TakenAsTheParserReadsThem) {
    const RowCase& c = GetParam();
    const auto plain = PlainRows<TDataMentah>(c.text, c.rows, ReadPlainJawabanRows);
    ASSERT_EQ(plain != nullptr, c.taken);
    if (!plain) return;
    const auto parsed = ParsedRows<TDataMentah>(c.text, ReadJawabanRows);
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(plain->Count(), static_cast<int>(c.rows));
    EXPECT_EQ(Describe(*plain), Describe(*parsed));
}

INSTANTIATE_TEST_SUITE_P(
    Storage, PlainAnswerRows,
    ::testing::Values(
        RowCase{"AsWritten", Answers("Budi Santoso", "abc*#") + Answers("Sri", "ABCDE"), 2, true},
        RowCase{"BlanksBetweenRows", Answers("A", "ab") + "\r\n\t " + Answers("B", "ba") + "\n", 2,
                true},
        RowCase{"EmptyValues", Answers("", ""), 1, true},
        RowCase{"BlankName", Answers("   ", "ab"), 1, true},
        RowCase{"TabAndLineInName", Answers("A\tB\nC", "a b"), 1, true},
        RowCase{"SeveralBytes", Answers("N\u00e9 \u4e2d\U0001F600", "ab"), 1, true},
        RowCase{"Entity", Answers("A&amp;B", "ab"), 1, false},
        RowCase{"CarriageReturn", Answers("A\r\nB", "ab"), 1, false},
        RowCase{"GreaterThan", Answers("A>B", "ab"), 1, false},
        RowCase{"Comment", Answers("A<!--x-->B", "ab"), 1, false},
        RowCase{"Cdata", Answers("<![CDATA[A]]>", "ab"), 1, false},
        RowCase{"EmptyElement", "<Subyek><Nama/><Jwb>ab</Jwb></Subyek>", 1, false},
        RowCase{"Attribute", "<Subyek id=\"1\"><Nama>A</Nama><Jwb>ab</Jwb></Subyek>", 1, false},
        RowCase{"SpaceInTag", "<Subyek><Nama >A</Nama><Jwb>ab</Jwb></Subyek>", 1, false},
        RowCase{"OtherOrder", "<Subyek><Jwb>ab</Jwb><Nama>A</Nama></Subyek>", 1, false},
        RowCase{"MissingField", "<Subyek><Nama>A</Nama></Subyek>", 1, false},
        RowCase{"ExtraField", "<Subyek><Nama>A</Nama><Jwb>ab</Jwb><X/></Subyek>", 1, false},
        RowCase{"OtherRowName", "<Row><Nama>A</Nama><Jwb>ab</Jwb></Row>", 1, false},
        RowCase{"LongerTagName", "<Subyek><NamaX>A</NamaX><Jwb>ab</Jwb></Subyek>", 1, false},
        RowCase{"TextBetweenRows", Answers("A", "ab") + "x" + Answers("B", "ab"), 2, false},
        RowCase{"FewerRowsThanTheRun", Answers("A", "ab"), 2, false},
        RowCase{"CutShort", "<Subyek><Nama>A</Nama><Jwb>ab", 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

std::string Scores(const std::string& name, const std::string& marks, const std::string& akhir,
                   const std::string& dibobot, const std::string& urutan,
                   const std::string& betul = "1") {
    return "<Subyek><Nama>" + name + "</Nama><SkorButir>" + marks + "</SkorButir><SkorAkhir>" +
           akhir + "</SkorAkhir><SkorDibobot>" + dibobot + "</SkorDibobot><UrutanAwal>" + urutan +
           "</UrutanAwal><JumBetul>" + betul + "</JumBetul><JumSalah>2</JumSalah><JumBlank>0" +
           "</JumBlank></Subyek>";
}

class PlainScoreRows : public ::testing::TestWithParam<RowCase> {};

TEST_P(PlainScoreRows, TakenAsTheParserReadsThem) {
    const RowCase& c = GetParam();
    const auto plain = PlainRows<TDataSkor>(c.text, c.rows, ReadPlainSkorRows);
    ASSERT_EQ(plain != nullptr, c.taken);
    const auto parsed = ParsedRows<TDataSkor>(c.text, ReadSkorRows);
    if (!plain) return;
    ASSERT_NE(parsed, nullptr);
    EXPECT_EQ(plain->Count(), static_cast<int>(c.rows));
    EXPECT_EQ(Describe(*plain), Describe(*parsed));
}

INSTANTIATE_TEST_SUITE_P(
    Storage, PlainScoreRows,
    ::testing::Values(
        RowCase{"AsWritten",
                Scores("Budi", "1-*x", "23", "1.5", "0") + Scores("Sri", "11", "0", "-2", "1"), 2,
                true},
        RowCase{"Numbers",
                Scores("A", "1", "007", "1e3", "+5", "+2") + Scores("B", "1", "-0", ".5", "-1") +
                    Scores("C", "1", "123456789012345", "1234567890123456789", "2147483647") +
                    Scores("D", "1", "0.1", "2.675", "3"),
                4, true},
        RowCase{"BlankName", Scores(" \t", "1", "1", "1", "0"), 1, true},
        // Values the reading refuses go to the parser, whose reading fails.
        RowCase{"NotANumber", Scores("A", "1", "1", "1", "x"), 1, false},
        RowCase{"OutOfRange", Scores("A", "1", "1", "1", "2147483648"), 1, false},
        RowCase{"NotFinite", Scores("A", "1", "1e999", "1", "0"), 1, false},
        RowCase{"BlankNumber", Scores("A", "1", " ", "1", "0"), 1, false},
        RowCase{"Infinity", Scores("A", "1", "inf", "1", "0"), 1, false},
        RowCase{"SpaceInNumber", Scores("A", "1", "1", "1", " 0"), 1, false},
        RowCase{"Entity", Scores("A", "1&#45;", "1", "1", "0"), 1, false},
        RowCase{"OtherOrder",
                "<Subyek><Nama>A</Nama><SkorButir>1</SkorButir><SkorDibobot>1</SkorDibobot>"
                "<SkorAkhir>1</SkorAkhir><UrutanAwal>0</UrutanAwal><JumBetul>1</JumBetul>"
                "<JumSalah>0</JumSalah><JumBlank>0</JumBlank></Subyek>",
                1, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nilara
