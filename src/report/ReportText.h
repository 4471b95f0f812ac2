// The lines of a report preview, kept in large chunks of text so that a
// report of millions of lines stays compact and never moves what it holds
// as it grows.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nilara {

class ReportText {
  public:
    // Lines are stored in chunks: the first of this many bytes, each next
    // one twice as large up to kLargestChunk (a line longer than the chunk
    // due gets a chunk of its own), so a small report stays small.
    static constexpr size_t kFirstChunk = size_t(64) << 10;
    static constexpr size_t kLargestChunk = size_t(8) << 20;

    void Clear();
    void Add(std::string_view line);
    // Adds every line of another text.
    void Add(const ReportText& lines);
    // The same, taking over the other text's chunks instead of copying them
    // (a grid's report is written in blocks and then joined); `lines` is
    // left empty.
    void Add(ReportText&& lines);
    int Count() const { return count_; }
    std::string_view Line(int index) const;

  private:
    // Every 2^kLineBlockBits-th line notes its chunk, so a line's chunk is
    // found among a few.
    static constexpr int kLineBlockBits = 12;

    // A chunk knows its own lines: the number of its first line and where
    // each begins. A line ends where the next one in the chunk begins, or at
    // the chunk's end; a line longer than a chunk gets a chunk of its own,
    // and only the last chunk is ever written to.
    struct Chunk {
        std::unique_ptr<char[]> data;
        size_t size = 0;
        size_t capacity = 0;
        int firstLine = 0;
        std::vector<std::uint32_t> starts;
    };

    // Notes the chunk of the lines [from, to) that start a line block.
    void NoteBlocks(int from, int to, int chunk);
    size_t ChunkOf(int index) const;

    std::vector<Chunk> chunks_;
    std::vector<int> blockChunks_;  // the chunk of line k << kLineBlockBits
    int count_ = 0;
};

}  // namespace nilara
