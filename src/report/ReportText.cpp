#include "report/ReportText.h"

#include <algorithm>
#include <cstring>

namespace nilara {

void ReportText::Clear() {
    chunks_.clear();
    chunks_.shrink_to_fit();
    blockChunks_.clear();
    blockChunks_.shrink_to_fit();
    count_ = 0;
}

void ReportText::NoteBlocks(int from, int to, int chunk) {
    const int step = 1 << kLineBlockBits;
    for (int line = (from + step - 1) / step * step; line < to; line += step)
        blockChunks_.push_back(chunk);
}

void ReportText::Add(std::string_view line) {
    // A full chunk takes no further line, not even an empty one, so a long
    // line's chunk holds that line alone.
    if (chunks_.empty() || chunks_.back().size == chunks_.back().capacity ||
        chunks_.back().capacity - chunks_.back().size < line.size()) {
        Chunk chunk;
        const size_t due =
            chunks_.empty() ? kFirstChunk : std::min(chunks_.back().capacity * 2, kLargestChunk);
        chunk.capacity = std::max(due, line.size());
        // Every byte is written before it is read: no need to clear it. (Huge
        // pages were tried: fresh 2 MiB pages cost more to clear than the
        // small pages the system has at hand.)
        chunk.data = std::make_unique_for_overwrite<char[]>(chunk.capacity);
        chunk.firstLine = count_;
        // Lines are alike in length: the last chunk's count, for the size of
        // this one, is a fair guess.
        if (!chunks_.empty())
            chunk.starts.reserve(chunks_.back().starts.size() *
                                 (chunk.capacity / chunks_.back().capacity));
        chunks_.push_back(std::move(chunk));
    }
    Chunk& chunk = chunks_.back();
    NoteBlocks(count_, count_ + 1, static_cast<int>(chunks_.size()) - 1);
    chunk.starts.push_back(static_cast<std::uint32_t>(chunk.size));
    if (!line.empty()) std::memcpy(chunk.data.get() + chunk.size, line.data(), line.size());
    chunk.size += line.size();
    ++count_;
}

void ReportText::Add(const ReportText& lines) {
    for (int i = 0; i < lines.Count(); ++i) Add(lines.Line(i));
}

void ReportText::Add(ReportText&& lines) {
    if (&lines == this) return;
    chunks_.reserve(chunks_.size() + lines.chunks_.size());
    const int shift = count_;
    for (Chunk& chunk : lines.chunks_) {
        chunk.firstLine += shift;
        const int lineCount = static_cast<int>(chunk.starts.size());
        NoteBlocks(chunk.firstLine, chunk.firstLine + lineCount, static_cast<int>(chunks_.size()));
        chunks_.push_back(std::move(chunk));
    }
    count_ += lines.count_;
    lines.Clear();
}

size_t ReportText::ChunkOf(int index) const {
    const size_t block = static_cast<size_t>(index) >> kLineBlockBits;
    const auto first = chunks_.begin() + blockChunks_[block];
    const auto last = block + 1 < blockChunks_.size()
                          ? chunks_.begin() + blockChunks_[block + 1] + 1
                          : chunks_.end();
    const auto after = std::upper_bound(
        first, last, index, [](int line, const Chunk& chunk) { return line < chunk.firstLine; });
    return static_cast<size_t>(after - chunks_.begin()) - 1;
}

std::string_view ReportText::Line(int index) const {
    if (index < 0 || index >= Count()) return {};
    const Chunk& chunk = chunks_[ChunkOf(index)];
    const size_t local = static_cast<size_t>(index - chunk.firstLine);
    const size_t begin = chunk.starts[local];
    const size_t end = local + 1 < chunk.starts.size() ? chunk.starts[local + 1] : chunk.size;
    return std::string_view(chunk.data.get() + begin, end - begin);
}

}  // namespace nilara
