// Cutting XML that arrives piece by piece: wherever the pieces end (inside a
// name, a quoted attribute value, a comment, an end tag), the fragments are
// those of the whole text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "import/XmlSplitter.h"

namespace nilara {
namespace {

constexpr const char* kText =
    R"(<?xml version="1.0"?><!-- <x:row>not a row</x:row> --><x:sheet a="1"><x:head/>)"
    R"(<x:row r="1" note="a > b, 'c'"><x:c>1</x:c></x:row><![CDATA[<x:row>]]>)"
    R"(<x:rowing/><x:row r='2'/><?pi <x:row> ?><x:row>two<x:c>3</x:c></x:row></x:sheet>)";

// The fragments as "which:text" lines.
std::string Split(const std::vector<std::string_view>& pieces) {
    std::string out;
    XmlSplitter splitter(
        [](std::string_view root) {
            const std::string prefix(Prefix(root));
            return std::vector<XmlSplitter::Watch>{
                {prefix + "head", false}, {prefix + "row", true}, {"/" + prefix + "sheet", false}};
        },
        [&](size_t which, std::string_view fragment) {
            out += std::to_string(which) + ":" + std::string(fragment) + "\n";
            return true;
        });
    for (std::string_view piece : pieces) splitter.Feed(piece);
    return out;
}

TEST(XmlSplitter, PiecesGiveTheFragmentsOfTheWhole) {
    const std::string_view text = kText;
    const std::string whole = Split({text});
    // Comments, CDATA and processing instructions hide what looks like a row.
    EXPECT_EQ(whole,
              "0:<x:head/>\n"
              R"(1:<x:row r="1" note="a > b, 'c'"><x:c>1</x:c></x:row>)"
              "\n1:<x:row r='2'/>\n"
              "1:<x:row>two<x:c>3</x:c></x:row>\n"
              "2:</x:sheet>\n");
    for (size_t size = 1; size < text.size(); ++size) {
        std::vector<std::string_view> pieces;
        for (size_t at = 0; at < text.size(); at += size) pieces.push_back(text.substr(at, size));
        EXPECT_EQ(Split(pieces), whole) << "pieces of " << size;
    }
}

// A construct not complete yet is all the splitter holds.
TEST(XmlSplitter, HoldsOnlyWhatIsNotComplete) {
    XmlSplitter splitter({{"row", true}}, [](size_t, std::string_view) { return true; });
    splitter.Feed("<sheet><row><c>1</c></row><row><c>");
    EXPECT_EQ(splitter.Pending(), std::string("<row><c>").size());
    splitter.Feed("2</c></row><!-- open");
    EXPECT_EQ(splitter.Pending(), std::string("<!-- open").size());
}

}  // namespace
}  // namespace nilara
