// The JSON writer's strings: plain text goes out as it is, and everything
// JSON cannot hold as it stands is escaped, wherever it falls in the text.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/JsonWriter.h"

namespace nilara::cli {
namespace {

std::string Written(std::string_view text) {
    std::FILE* file = std::tmpfile();
    EXPECT_NE(file, nullptr);
    {
        JsonWriter j(file);
        j.String(text);
    }
    std::string out(static_cast<size_t>(std::ftell(file)), '\0');
    std::rewind(file);
    out.resize(std::fread(out.data(), 1, out.size(), file));
    std::fclose(file);
    return out;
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

}  // namespace
}  // namespace nilara::cli
