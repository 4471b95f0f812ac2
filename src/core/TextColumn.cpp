#include "core/TextColumn.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>

namespace nilara {

namespace {

// memmove for any byte count: an empty row may have no storage at all
// (a null pointer, which memmove must not be given).
void CopyBytes(char* to, const char* from, size_t count) {
    if (count > 0) std::memmove(to, from, count);
}

// The longest row a block of one width keeps with a length per row.
constexpr size_t kMaxShortWidth = std::numeric_limits<uint16_t>::max();

}  // namespace

TextColumn TextColumn::Fixed(size_t width) {
    TextColumn column;
    column.width_ = width;
    column.mode_ = Mode::Fixed;
    return column;
}

void TextColumn::MakeShort() {
    lengths_.assign(count_, static_cast<uint16_t>(width_));
    mode_ = Mode::Short;
}

void TextColumn::MakeRagged() {
    ColumnVector<char> text;
    ends_.resize(count_);
    if (mode_ == Mode::Short) {
        // Without the padding of the short rows.
        for (size_t i = 0; i < count_; ++i) {
            const std::string_view row = (*this)[i];
            text.insert(text.end(), row.begin(), row.end());
            ends_[i] = text.size();
        }
        text_.swap(text);
    } else {
        for (size_t i = 0; i < count_; ++i) ends_[i] = (i + 1) * width_;
    }
    decltype(lengths_)().swap(lengths_);
    mode_ = Mode::Ragged;
}

// The rows so far restrided to `width`, when that costs little more than
// the text itself (a first row shorter than the rest); false otherwise.
bool TextColumn::Widen(size_t width) {
    if (width > kMaxShortWidth || count_ * width > 4 * text_.size() + (size_t{64} << 10))
        return false;
    if (mode_ == Mode::Fixed) MakeShort();
    ColumnVector<char> text(count_ * width);
    // The padding of short rows reads as zero bytes.
    std::fill(text.begin(), text.end(), 0);
    for (size_t i = 0; i < count_; ++i) {
        const std::string_view row = (*this)[i];
        CopyBytes(text.data() + i * width, row.data(), row.size());
    }
    text_.swap(text);
    width_ = width;
    return true;
}

void TextColumn::Append(std::string_view text) {
    if (mode_ != Mode::Ragged) {
        if (count_ == 0 && text_.empty()) width_ = text.size();
        if (text.size() > width_ && !Widen(text.size())) MakeRagged();
    }
    if (mode_ != Mode::Ragged && text.size() < width_) {
        if (mode_ == Mode::Fixed) MakeShort();
        text_.insert(text_.end(), text.begin(), text.end());
        text_.insert(text_.end(), width_ - text.size(), '\0');
    } else {
        text_.insert(text_.end(), text.begin(), text.end());
    }
    if (mode_ == Mode::Short) lengths_.push_back(static_cast<uint16_t>(text.size()));
    if (mode_ == Mode::Ragged) ends_.push_back(text_.size());
    ++count_;
}

void TextColumn::Append(const TextColumn& other) {
    if (other.count_ == 0) return;
    if (mode_ != Mode::Ragged && count_ == 0 && text_.empty()) width_ = other.width_;
    if (mode_ != Mode::Ragged && other.mode_ != Mode::Ragged && other.width_ == width_) {
        if (other.mode_ == Mode::Short && mode_ == Mode::Fixed) MakeShort();
        text_.insert(text_.end(), other.text_.begin(), other.text_.end());
        if (mode_ == Mode::Short) {
            if (other.mode_ == Mode::Short)
                lengths_.insert(lengths_.end(), other.lengths_.begin(), other.lengths_.end());
            else
                lengths_.resize(lengths_.size() + other.count_, static_cast<uint16_t>(width_));
        }
        count_ += other.count_;
        return;
    }
    for (size_t i = 0; i < other.count_; ++i) Append(other[i]);
}

char* TextColumn::AppendFixed(size_t rows) {
    const size_t before = text_.size();
    text_.resize(before + rows * width_);
    if (mode_ == Mode::Short)
        lengths_.resize(lengths_.size() + rows, static_cast<uint16_t>(width_));
    count_ += rows;
    return text_.data() + before;
}

void TextColumn::Replace(size_t i, std::string_view text) {
    if (mode_ != Mode::Ragged && text.size() <= width_) {
        if (text.size() < width_ && mode_ == Mode::Fixed) MakeShort();
        char* row = text_.data() + i * width_;
        CopyBytes(row, text.data(), text.size());
        if (width_ > text.size()) std::memset(row + text.size(), 0, width_ - text.size());
        if (mode_ == Mode::Short) lengths_[i] = static_cast<uint16_t>(text.size());
        return;
    }
    const std::string copy(text);  // `text` may lie in this column
    text = copy;
    if (mode_ != Mode::Ragged) MakeRagged();
    const std::string_view old = (*this)[i];
    const auto start = static_cast<std::ptrdiff_t>(old.data() - text_.data());
    text_.erase(text_.begin() + start,
                text_.begin() + start + static_cast<std::ptrdiff_t>(old.size()));
    text_.insert(text_.begin() + start, text.begin(), text.end());
    const int64_t change = static_cast<int64_t>(text.size()) - static_cast<int64_t>(old.size());
    for (size_t r = i; r < count_; ++r)
        ends_[r] = static_cast<uint64_t>(static_cast<int64_t>(ends_[r]) + change);
}

void TextColumn::Reserve(size_t rows, size_t bytes) {
    text_.reserve(bytes);
    if (mode_ == Mode::Ragged) ends_.reserve(rows);
}

void TextColumn::ReserveLike(const TextColumn& sample, size_t rows, size_t bytes) {
    if (sample.count_ == 0) return;
    const size_t perRow = sample.mode_ == Mode::Ragged
                              ? sample.text_.size() * 5 / 4 / sample.count_ + 1
                              : sample.width_;
    if (sample.mode_ == Mode::Ragged) ends_.reserve(rows);
    if (sample.mode_ == Mode::Short) lengths_.reserve(rows);
    text_.reserve(std::min(bytes, rows * perRow));
}

void TextColumn::Clear() {
    decltype(text_)().swap(text_);
    decltype(lengths_)().swap(lengths_);
    decltype(ends_)().swap(ends_);
    count_ = 0;
    if (mode_ == Mode::Short) mode_ = Mode::Fixed;
}

TextColumn TextColumn::EmptyLike() const {
    TextColumn out;
    out.width_ = width_;
    out.mode_ = mode_ == Mode::Short ? Mode::Fixed : mode_;
    return out;
}

TextColumn TextColumn::Gathered(const std::vector<uint32_t>& order) const {
    TextColumn out;
    out.width_ = width_;
    out.mode_ = mode_;
    if (mode_ == Mode::Ragged) {
        out.Reserve(order.size(), text_.size());
        for (uint32_t i : order) out.Append((*this)[i]);
        return out;
    }
    char* to = out.AppendFixed(order.size());
    for (size_t p = 0; p < order.size(); ++p, to += width_)
        CopyBytes(to, text_.data() + order[p] * width_, width_);
    if (mode_ == Mode::Short) {
        out.lengths_.resize(order.size());
        for (size_t p = 0; p < order.size(); ++p) out.lengths_[p] = lengths_[order[p]];
    }
    return out;
}

void TextColumn::Reorder(const std::vector<uint32_t>& order) {
    if (mode_ == Mode::Ragged) {
        *this = Gathered(order);
        return;
    }
    // Along each cycle of the permutation: the first row aside, each place
    // takes the row it is to hold, the last place the row set aside.
    std::vector<bool> done(order.size(), false);
    std::vector<char> aside(width_);
    for (size_t start = 0; start < order.size(); ++start) {
        if (done[start] || order[start] == start) continue;
        CopyBytes(aside.data(), text_.data() + start * width_, width_);
        const uint16_t asideLength = mode_ == Mode::Short ? lengths_[start] : 0;
        size_t at = start;
        for (;;) {
            done[at] = true;
            const size_t from = order[at];
            if (from == start) break;
            CopyBytes(text_.data() + at * width_, text_.data() + from * width_, width_);
            if (mode_ == Mode::Short) lengths_[at] = lengths_[from];
            at = from;
        }
        CopyBytes(text_.data() + at * width_, aside.data(), width_);
        if (mode_ == Mode::Short) lengths_[at] = asideLength;
    }
}

void TextColumn::Truncate(size_t rows) {
    if (rows >= count_) return;
    if (mode_ == Mode::Ragged) {
        text_.resize(rows == 0 ? 0 : ends_[rows - 1]);
        ends_.resize(rows);
    } else {
        text_.resize(rows * width_);
        if (mode_ == Mode::Short) lengths_.resize(rows);
    }
    count_ = rows;
}

}  // namespace nilara
