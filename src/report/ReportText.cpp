#include "report/ReportText.h"

#include <algorithm>
#include <cstring>

#include "report/TextWidth.h"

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
    // A source's chunk (which has no room) takes none either.
    if (chunks_.empty() || chunks_.back().size == chunks_.back().capacity ||
        chunks_.back().capacity - chunks_.back().size < line.size()) {
        Chunk chunk;
        const bool afterStored = !chunks_.empty() && !chunks_.back().source;
        const size_t due =
            afterStored ? std::min(chunks_.back().capacity * 2, kLargestChunk) : kFirstChunk;
        chunk.capacity = std::max(due, line.size());
        // Every byte is written before it is read: no need to clear it. (Huge
        // pages were tried: fresh 2 MiB pages cost more to clear than the
        // small pages the system has at hand.)
        chunk.data = std::make_unique_for_overwrite<char[]>(chunk.capacity);
        chunk.firstLine = count_;
        // Lines are alike in length: the last chunk's count, for the size of
        // this one, is a fair guess.
        if (afterStored)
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
    std::string buffer;
    for (int i = 0; i < lines.Count(); ++i) Add(lines.Line(i, buffer));
}

void ReportText::Add(ReportText&& lines) {
    if (&lines == this) return;
    chunks_.reserve(chunks_.size() + lines.chunks_.size());
    const int shift = count_;
    for (Chunk& chunk : lines.chunks_) {
        chunk.firstLine += shift;
        const int lineCount = chunk.Lines();
        NoteBlocks(chunk.firstLine, chunk.firstLine + lineCount, static_cast<int>(chunks_.size()));
        chunks_.push_back(std::move(chunk));
    }
    count_ += lines.count_;
    lines.Clear();
}

void ReportText::Add(std::shared_ptr<const LineSource> lines) {
    if (!lines || lines->Count() == 0) return;
    Chunk chunk;
    chunk.firstLine = count_;
    const int lineCount = lines->Count();
    chunk.source = std::move(lines);
    NoteBlocks(count_, count_ + lineCount, static_cast<int>(chunks_.size()));
    chunks_.push_back(std::move(chunk));
    count_ += lineCount;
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

std::string_view ReportText::Line(int index, std::string& buffer) const {
    if (index < 0 || index >= Count()) return {};
    const Chunk& chunk = chunks_[ChunkOf(index)];
    if (chunk.source) return chunk.source->Line(index - chunk.firstLine, buffer);
    const size_t local = static_cast<size_t>(index - chunk.firstLine);
    const size_t begin = chunk.starts[local];
    const size_t end = local + 1 < chunk.starts.size() ? chunk.starts[local + 1] : chunk.size;
    return std::string_view(chunk.data.get() + begin, end - begin);
}

std::string ReportText::LineText(int index) const {
    std::string buffer;
    return std::string(Line(index, buffer));
}

int ReportText::WidestLine() const {
    int widest = 0;
    for (const Chunk& chunk : chunks_) {
        if (chunk.source) {
            widest = std::max(widest, chunk.source->Widest());
            continue;
        }
        for (size_t i = 0; i < chunk.starts.size(); ++i) {
            const size_t end = i + 1 < chunk.starts.size() ? chunk.starts[i + 1] : chunk.size;
            const std::string_view line(chunk.data.get() + chunk.starts[i], end - chunk.starts[i]);
            // A line has no more characters than bytes: only a line longer in
            // bytes than the widest so far is counted.
            if (line.size() > static_cast<size_t>(widest))
                widest = std::max<int>(widest, static_cast<int>(CharCount(line)));
        }
    }
    return widest;
}

}  // namespace nilara
