#include "report/ReportText.h"

#include <algorithm>
#include <cstring>

namespace nilara {

void ReportText::Clear() {
    chunks_.clear();
    chunks_.shrink_to_fit();
    starts_.clear();
    starts_.shrink_to_fit();
}

void ReportText::ReserveLines(size_t more) {
    const size_t needed = starts_.size() + more;
    if (needed > starts_.capacity()) starts_.reserve(std::max(needed, starts_.capacity() * 2));
}

void ReportText::Add(std::string_view line) {
    // A full chunk takes no further line, not even an empty one: its offset
    // would read as the start of the next chunk.
    if (chunks_.empty() || chunks_.back().size == chunks_.back().capacity ||
        chunks_.back().capacity - chunks_.back().size < line.size()) {
        Chunk chunk;
        chunk.capacity = std::max(kChunkSize, line.size());
        // Every byte is written before it is read: no need to clear it.
        chunk.data = std::make_unique_for_overwrite<char[]>(chunk.capacity);
        chunks_.push_back(std::move(chunk));
    }
    Chunk& chunk = chunks_.back();
    starts_.push_back((chunks_.size() - 1) * kChunkSize + chunk.size);
    if (!line.empty()) std::memcpy(chunk.data.get() + chunk.size, line.data(), line.size());
    chunk.size += line.size();
}

void ReportText::Add(const ReportText& lines) {
    ReserveLines(lines.starts_.size());
    for (int i = 0; i < lines.Count(); ++i) Add(lines.Line(i));
}

void ReportText::Add(ReportText&& lines) {
    if (&lines == this) return;
    ReserveLines(lines.starts_.size());
    const size_t shift = chunks_.size() * kChunkSize;
    for (const size_t start : lines.starts_) starts_.push_back(start + shift);
    chunks_.reserve(chunks_.size() + lines.chunks_.size());
    for (Chunk& chunk : lines.chunks_) chunks_.push_back(std::move(chunk));
    lines.Clear();
}

std::string_view ReportText::Line(int index) const {
    if (index < 0 || index >= Count()) return {};
    const size_t start = starts_[index];
    const size_t chunkIndex = start / kChunkSize;
    const Chunk& chunk = chunks_[chunkIndex];
    const size_t offset = start % kChunkSize;
    size_t end = chunk.size;
    if (static_cast<size_t>(index) + 1 < starts_.size()) {
        const size_t next = starts_[index + 1];
        if (next / kChunkSize == chunkIndex) end = next % kChunkSize;
    }
    return std::string_view(chunk.data.get() + offset, end - offset);
}

}  // namespace nilara
