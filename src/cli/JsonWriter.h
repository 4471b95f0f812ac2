// A small streaming JSON writer for `nilara-cli json`: numbers in shortest
// round-trip form, NaN as null, strings escaped (invalid UTF-8 bytes become
// U+FFFD).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace nilara::cli {

class JsonWriter {
  public:
    explicit JsonWriter(std::FILE* out) : out_(out) {}
    ~JsonWriter() { Flush(); }

    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view key);

    void String(std::string_view text);
    void Number(double value);
    void Integer(long long value);
    void Bool(bool value);
    void Null();

    bool Flush();

  private:
    void BeforeValue();
    void Raw(std::string_view text);
    void WriteString(std::string_view text);

    std::FILE* out_;
    std::string buffer_;
    std::vector<bool> first_;  // per open container: no element written yet
    bool afterKey_ = false;
};

}  // namespace nilara::cli
