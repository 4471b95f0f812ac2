// A small streaming JSON writer (nilara-cli json, the stats tables): numbers in shortest
// round-trip form, NaN as null, strings escaped (invalid UTF-8 bytes become
// U+FFFD).
#pragma once

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/TextColumn.h"
#include "core/TwoHalves.h"

namespace nilara {

class JsonWriter {
  public:
    explicit JsonWriter(std::FILE* out) : out_(out) {}
    // Without a file the writer keeps its text, a run of array elements, for
    // Elements() of another writer: part of a list written side by side.
    JsonWriter() : out_(nullptr), first_{true} {}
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
    // The elements another writer kept go into the array open here.
    void Elements(const JsonWriter& aside);
    // A writer without a file forgets its text, to keep the next run of
    // elements in the room it has.
    void Restart();

    bool Flush();

  private:
    void BeforeValue();
    void Raw(std::string_view text);
    void Put(char c) {
        *Room(1) = c;
        ++used_;
    }
    // Room for `bytes` more at the end of the text (written, then counted in
    // used_); a writer with a file first hands on what it holds when they
    // would not fit.
    char* Room(size_t bytes) {
        if (buffer_.size() - used_ < bytes) Grow(bytes);
        return buffer_.data() + used_;
    }
    void Grow(size_t bytes);
    void WriteString(std::string_view text);

    std::FILE* out_;
    // The text not yet handed on: the first used_ bytes. Written through
    // pointers, as a million rows of small values cost too much in calls
    // that each check and grow a string.
    ColumnVector<char> buffer_;
    size_t used_ = 0;
    std::vector<bool> first_;  // per open container: no element written yet
    bool afterKey_ = false;
};

// The elements element(writer, i) for i in [0, count) go into the array open
// in `j`. A long list goes in blocks whose second half a helper thread writes
// aside meanwhile: the text is that of a writing in order, and at most half a
// block waits in memory.
template <class Element>
void WriteElementsSideBySide(JsonWriter& j, long long count, Element element) {
    constexpr long long kBlock = 1 << 16;
    JsonWriter aside;
    for (long long start = 0; start < count; start += kBlock) {
        const long long size = std::min(kBlock, count - start);
        aside.Restart();
        RunInTwoHalves(size, [&](long long first, long long end) {
            JsonWriter& out = first == 0 ? j : aside;
            for (long long i = first; i < end; ++i) element(out, start + i);
        });
        j.Elements(aside);
    }
}

}  // namespace nilara
