// TData: the base of every data object and row record, and the owned row
// list that each data object keeps its rows in.
#pragma once

#include <memory>
#include <vector>

#include "core/Errors.h"

namespace nilara {

class TData {
  public:
    virtual ~TData() = default;

    // Place in the save/load order; sections are written and read ascending.
    int OrderNumber = 0;

    virtual void Reset() = 0;

    // Loading is all-or-nothing: the project file's reader fills a fresh
    // object made by NewEmpty and, once every section has loaded, moves it
    // into the live one with TakeFrom. Objects that store nothing return no
    // fresh object.
    virtual std::unique_ptr<TData> NewEmpty() const { return nullptr; }
    virtual void TakeFrom(TData& /*loaded*/) {}
    // Called once the file is safely on disk (never after a failed save).
    virtual void Saved() {}
};

// An owning list of row records with bounds-checked access.
template <class T>
class OwnedList {
  public:
    int Count() const { return static_cast<int>(items_.size()); }

    T& operator[](long long index) const {
        if (index < 0 || index >= Count()) throw ListIndexError(index);
        return *items_[index];
    }

    int Add(std::unique_ptr<T> item) {
        items_.push_back(std::move(item));
        return Count() - 1;
    }
    void Clear() { items_.clear(); }
    void Reserve(size_t n) { items_.reserve(n); }

    // For reordering and fast loops (every entry is non-null).
    std::vector<std::unique_ptr<T>>& Entries() { return items_; }
    const std::vector<std::unique_ptr<T>>& Entries() const { return items_; }

  private:
    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace nilara
