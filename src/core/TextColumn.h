// One text per row for many rows (names, answers, item scores) in one block
// of memory, so that a million rows are a few allocations instead of a
// million, and a loop over them reads memory in order.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace nilara {

// An allocator whose new elements are left uninitialised instead of zeroed:
// a block about to be written whole (a million rows of item scores) is not
// written twice, and its pages are first touched by whoever fills them.
template <class T>
struct UninitialisedAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = UninitialisedAllocator<U>;
    };
    UninitialisedAllocator() = default;
    template <class U>
    UninitialisedAllocator(const UninitialisedAllocator<U>&) {}
    template <class U>
    void construct(U* p) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
};

// A vector of plain values for columns of a million rows.
template <class T>
using ColumnVector = std::vector<T, UninitialisedAllocator<T>>;

class TextColumn {
  public:
    // Rows of any length, each with its end offset.
    TextColumn() = default;
    // Rows of about one length (one character per item: `width`, or the
    // first row's): row i lies at i * width. While every row has that
    // length nothing else is kept; shorter rows (an empty row of answers)
    // add a length per row; a longer one, when the block cannot simply be
    // widened, turns the column into one of rows of any length.
    static TextColumn Fixed(size_t width);

    size_t Count() const { return count_; }
    bool Empty() const { return count_ == 0; }
    std::string_view operator[](size_t i) const {
        switch (mode_) {
            case Mode::Fixed:
                return {text_.data() + i * width_, width_};
            case Mode::Short:
                return {text_.data() + i * width_, lengths_[i]};
            case Mode::Ragged:
                break;
        }
        const uint64_t start = i == 0 ? 0 : ends_[i - 1];
        return {text_.data() + start, static_cast<size_t>(ends_[i] - start)};
    }
    // Every row `Width()` long, one after another in Block().
    bool IsFixed() const { return mode_ == Mode::Fixed; }
    size_t Width() const { return width_; }
    const char* Block() const { return text_.data(); }
    size_t Bytes() const { return text_.size(); }

    void Append(std::string_view text);
    // Every row of `other` after the last one.
    void Append(const TextColumn& other);
    // `rows` new rows of the fixed width, to be written through the pointer
    // returned (only while IsFixed).
    char* AppendFixed(size_t rows);
    // Row i replaced by `text`.
    void Replace(size_t i, std::string_view text);
    void Reserve(size_t rows, size_t bytes);
    // Room for `rows` rows like those of `sample` (its width, or its mean
    // length and a quarter more), in at most `bytes`.
    void ReserveLike(const TextColumn& sample, size_t rows, size_t bytes);
    void Clear();
    // An empty column of the same kind, as Clear leaves one.
    TextColumn EmptyLike() const;
    // A new column whose row p is row order[p] of this one.
    TextColumn Gathered(const std::vector<uint32_t>& order) const;
    // The same in place: a block of one width is permuted without a second
    // block (a million rows of item scores need not be held twice).
    void Reorder(const std::vector<uint32_t>& order);
    // The first `rows` rows only.
    void Truncate(size_t rows);

  private:
    enum class Mode { Fixed, Short, Ragged };
    bool Widen(size_t width);
    void MakeShort();
    void MakeRagged();

    ColumnVector<char> text_;
    ColumnVector<uint16_t> lengths_;  // Short only
    ColumnVector<uint64_t> ends_;     // Ragged only
    size_t count_ = 0;
    size_t width_ = 0;
    Mode mode_ = Mode::Ragged;
};

// A column that several owners may read (the subjects' names: the answers,
// the scores made from them and the split halves list the same names): a
// change goes to an owner's own copy when another still reads it.
class SharedColumn {
  public:
    SharedColumn() : column_(std::make_shared<TextColumn>()) {}
    explicit SharedColumn(TextColumn column)
        : column_(std::make_shared<TextColumn>(std::move(column))) {}
    const TextColumn& operator*() const { return *column_; }
    const TextColumn* operator->() const { return column_.get(); }
    std::shared_ptr<const TextColumn> Share() const { return column_; }
    void ShareFrom(const SharedColumn& other) { column_ = other.column_; }
    TextColumn& Edit() {
        if (column_.use_count() > 1) column_ = std::make_shared<TextColumn>(*column_);
        return *column_;
    }
    void Reset() { column_ = std::make_shared<TextColumn>(); }
    // TextColumn::Clear, leaving the rows to another owner that reads them.
    void Clear() {
        if (column_.use_count() > 1)
            column_ = std::make_shared<TextColumn>(column_->EmptyLike());
        else
            column_->Clear();
    }

  private:
    std::shared_ptr<TextColumn> column_;
};

}  // namespace nilara
