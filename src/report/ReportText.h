// The lines of a report preview, kept in large chunks of text so that a
// report of millions of lines stays compact and never moves what it holds
// as it grows. Long runs of lines (a grid of a million rows) may instead be
// made only when they are read, by a LineSource.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace nilara {

// Lines made when they are read. What they are made from must not change
// while a text holds them (a source that reads a grid keeps its own copy of
// the lines before the grid changes).
class LineSource {
  public:
    virtual ~LineSource() = default;
    virtual int Count() const = 0;
    // Line `index` (0 <= index < Count()): in `buffer`, or in text the
    // source keeps; valid until the next call with the same buffer.
    virtual std::string_view Line(int index, std::string& buffer) const = 0;
    // The characters of the longest line.
    virtual int Widest() const = 0;
};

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
    // Adds the source's lines, made when they are read.
    void Add(std::shared_ptr<const LineSource> lines);
    int Count() const { return count_; }
    // Line `index` (empty outside the text): where it is stored, or made in
    // `buffer`; valid until the text changes or the buffer is used again.
    std::string_view Line(int index, std::string& buffer) const;
    // The same as a string of its own.
    std::string LineText(int index) const;
    // The characters of the longest line.
    int WidestLine() const;

  private:
    // Every 2^kLineBlockBits-th line notes its chunk, so a line's chunk is
    // found among a few.
    static constexpr int kLineBlockBits = 12;

    // A chunk knows its own lines: the number of its first line and where
    // each begins. A line ends where the next one in the chunk begins, or at
    // the chunk's end; a line longer than a chunk gets a chunk of its own,
    // and only the last chunk is ever written to. A chunk with a source
    // stores nothing: its lines are the source's.
    struct Chunk {
        std::unique_ptr<char[]> data;
        size_t size = 0;
        size_t capacity = 0;
        int firstLine = 0;
        std::vector<std::uint32_t> starts;
        std::shared_ptr<const LineSource> source;

        int Lines() const { return source ? source->Count() : static_cast<int>(starts.size()); }
    };

    // Notes the chunk of the lines [from, to) that start a line block.
    void NoteBlocks(int from, int to, int chunk);
    size_t ChunkOf(int index) const;

    std::vector<Chunk> chunks_;
    std::vector<int> blockChunks_;  // the chunk of line k << kLineBlockBits
    int count_ = 0;
};

}  // namespace nilara
