// The JSON writer's strings: plain text goes out as it is, and everything
// JSON cannot hold as it stands is escaped, wherever it falls in the text.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>

#include "export/JsonWriter.h"

namespace nilara {
namespace {

template <class Write>
std::string WrittenBy(Write write) {
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    {
        JsonWriter j(file);
        write(j);
    }
    std::string out(static_cast<size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    out.resize(std::fread(out.data(), 1, out.size(), file));
    std::fclose(file);
    return out;
}

std::string Written(std::string_view text) {
    return WrittenBy([&](JsonWriter& j) { j.String(text); });
}

TEST(JsonWriter, EscapesWhatJsonCannotHoldAndKeepsTheRest) {
    const struct {
        std::string_view text, json;
    } cases[] = {
        {"", R"j("")j"},
        {"Ani Budi 1234567890 ~!@#$%^&*()", R"j("Ani Budi 1234567890 ~!@#$%^&*()")j"},
        {"say \"hi\"", R"j("say \"hi\"")j"},
        {"a\\b", R"j("a\\b")j"},
        {"line\nnext\r\tend", R"j("line\nnext\r\tend")j"},
        {std::string_view("x\x01y\x1F", 4), R"j("x\u0001y\u001f")j"},
        {"Désirée Ñoño €", "\"Désirée Ñoño €\""},
        {"Jos\xE9!", R"j("Jos\ufffd!")j"},         // a Windows-1252 byte
        {"\xC3", R"j("\ufffd")j"},                 // cut off at the end
        {"ab\"\xE2\x82\xAC\\", R"j("ab\"€\\")j"},  // escapes next to UTF-8
        {"\x7F", "\"\x7F\""},
    };
    for (const auto& c : cases) EXPECT_EQ(Written(c.text), c.json) << c.text;
}

// Long text is checked several bytes at a time: every byte to escape, and
// the plain bytes at the edges of the plain range, at every place of a text
// longer than a few words.
TEST(JsonWriter, EscapesWhereverTheByteFallsInALongText) {
    const struct {
        std::string_view byte, json;
    } cases[] = {
        {"\"", "\\\""},           {"\\", "\\\\"}, {std::string_view("\0", 1), "\\u0000"},
        {"\x1F", "\\u001f"},      {"\n", "\\n"},  {"\xE9", "\\ufffd"},
        {"\xC3\xA9", "\xC3\xA9"}, {" ", " "},     {"~", "~"},
        {"\x7F", "\x7F"},
    };
    for (const auto& c : cases) {
        for (size_t at = 0; at < 24; ++at) {
            const std::string before(at, 'a'), after(24 - at, 'b');
            EXPECT_EQ(Written(before + std::string(c.byte) + after),
                      "\"" + before + std::string(c.json) + after + "\"")
                << c.json << " at " << at;
        }
    }
}

// Numbers in their shortest round-trip form, whole ones too, on both sides
// of the length where the exponent form gets shorter.
TEST(JsonWriter, NumbersInShortestForm) {
    const struct {
        double value;
        const char* json;
    } cases[] = {
        {0, "0"},
        {-0.0, "-0"},
        {7, "7"},
        {-42, "-42"},
        {99999, "99999"},
        {-99999, "-99999"},
        {1e5, "1e+05"},
        {-1e5, "-1e+05"},
        {123456, "123456"},
        {0.5, "0.5"},
        {54.365798, "54.365798"},
        {1.0 / 3, "0.3333333333333333"},
        {1e300, "1e+300"},
        {std::numeric_limits<double>::quiet_NaN(), "null"},
        {std::numeric_limits<double>::infinity(), "null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WrittenBy([&](JsonWriter& j) { j.Number(c.value); }), c.json) << c.json;
    EXPECT_EQ(WrittenBy([](JsonWriter& j) { j.Integer(-9223372036854775807LL - 1); }),
              "-9223372036854775808");
}

// Long lists are written in blocks, half of each by a helper thread; the text
// must be that of a writing in order, at every length around the block and
// thread thresholds.
TEST(JsonWriter, ElementsWrittenSideBySideComeOutInOrder) {
    auto element = [](JsonWriter& out, long long i) {
        out.BeginObject();
        out.Key("i"), out.Integer(i);
        out.Key("s"), out.String(i % 7 == 0 ? "a\"b" : "c");
        out.EndObject();
    };
    for (long long count : {0LL, 1LL, 8191LL, 8192LL, 65536LL, 65537LL, 200001LL}) {
        auto list = [&](bool sideBySide) {
            return WrittenBy([&](JsonWriter& j) {
                j.BeginObject();
                j.Key("before"), j.Integer(1);
                j.Key("rows");
                j.BeginArray();
                if (sideBySide)
                    WriteElementsSideBySide(j, count, element);
                else
                    for (long long i = 0; i < count; ++i) element(j, i);
                j.EndArray();
                j.Key("after"), j.Null();
                j.EndObject();
            });
        };
        const std::string inOrder = list(false);
        EXPECT_EQ(list(true), inOrder) << count;
        if (count == 1) {
            EXPECT_EQ(inOrder, R"j({"before":1,"rows":[{"i":0,"s":"a\"b"}],"after":null})j");
        }
    }
}

}  // namespace
}  // namespace nilara
