// The lines of a report preview, kept in large chunks of text so that a
// report of millions of lines stays compact and never moves what it holds
// as it grows.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nilara {

class ReportText {
  public:
    void Clear();
    void Add(std::string_view line);
    // Adds every line of another text.
    void Add(const ReportText& lines);
    // The same, taking over the other text's chunks instead of copying them
    // (a grid's report is written in blocks and then joined); `lines` is
    // left empty.
    void Add(ReportText&& lines);
    int Count() const { return static_cast<int>(starts_.size()); }
    std::string_view Line(int index) const;

  private:
    static constexpr size_t kChunkSize = size_t(1) << 20;

    struct Chunk {
        std::unique_ptr<char[]> data;
        size_t size = 0;
        size_t capacity = 0;
    };

    // Room for `more` further lines, growing the index geometrically.
    void ReserveLines(size_t more);

    // Where each line begins: chunk index and offset, packed as
    // chunk * kChunkSize + offset (a line longer than a chunk gets a chunk
    // of its own, so the offset of a line start always fits). A line ends
    // where the next one starts in the same chunk, or at its chunk's end:
    // only the last chunk is ever written to.
    std::vector<Chunk> chunks_;
    std::vector<size_t> starts_;
};

}  // namespace nilara
