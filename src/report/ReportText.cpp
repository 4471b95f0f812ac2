#include "report/ReportText.h"

#include <cstring>

namespace nilara {

void ReportText::Clear() {
    chunks_.clear();
    chunks_.shrink_to_fit();
    starts_.clear();
    starts_.shrink_to_fit();
    lengths_.clear();
    lengths_.shrink_to_fit();
}

void ReportText::Add(std::string_view line) {
    if (chunks_.empty() || chunks_.back().capacity - chunks_.back().size < line.size()) {
        Chunk chunk;
        chunk.capacity = std::max(kChunkSize, line.size());
        chunk.data = std::make_unique<char[]>(chunk.capacity);
        chunks_.push_back(std::move(chunk));
    }
    Chunk& chunk = chunks_.back();
    starts_.push_back((chunks_.size() - 1) * kChunkSize + chunk.size);
    lengths_.push_back(line.size());
    if (!line.empty()) std::memcpy(chunk.data.get() + chunk.size, line.data(), line.size());
    chunk.size += line.size();
}

void ReportText::Add(const ReportText& lines) {
    starts_.reserve(starts_.size() + lines.starts_.size());
    lengths_.reserve(lengths_.size() + lines.lengths_.size());
    for (int i = 0; i < lines.Count(); ++i) Add(lines.Line(i));
}

std::string_view ReportText::Line(int index) const {
    if (index < 0 || index >= Count()) return {};
    const size_t start = starts_[index];
    const Chunk& chunk = chunks_[start / kChunkSize];
    return std::string_view(chunk.data.get() + start % kChunkSize, lengths_[index]);
}

}  // namespace nilara
