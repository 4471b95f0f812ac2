// The raw answer set: the key and every subject's answers, one character per
// item ("a".."e" in either case, "*" typed blank, "#" empty cell, or the
// empty string for a row without any answer).
#pragma once

#include <string>

#include "core/Data.h"

namespace nilara {

class TJawaban : public TData {
  public:
    std::string Nama;
    std::string Jwb;

    void Reset() override;
};

class TDataMentah : public TData {
  public:
    TDataMentah();

    bool IsNeedRecalc = true;
    std::string Kunci;
    int JumSubyek = 0;
    int JumButir = 0;
    int JumPilihan = 0;

    // Empties the rows and the key and marks the scores out of date; the
    // three counts and the unsaved-changes mark stay.
    void Reset() override;
    std::unique_ptr<TData> NewEmpty() const override;
    void TakeFrom(TData& loaded) override;
    // The unsaved-changes mark: set by any change to the answers (which
    // also puts the scores out of date), cleared once they are safely saved.
    // Data read from a file start without it.
    bool IsModified() const { return modified_; }
    void MarkChanged() {
        modified_ = true;
        IsNeedRecalc = true;
    }
    void Saved() override { modified_ = false; }

    int AddJawaban(std::unique_ptr<TJawaban> row) { return items_.Add(std::move(row)); }
    // The answers as a whole, as an editor or an import hands them over: the
    // key, the number of items and one row per subject. The subject count
    // follows the rows and the scores are out of date; whoever changed the
    // answers has marked them changed already.
    void ReplaceAnswers(std::string key, int items, OwnedList<TJawaban> rows);
    TJawaban& Items(long long index) const { return items_[index]; }
    int Count() const { return items_.Count(); }
    const OwnedList<TJawaban>& List() const { return items_; }

    // The lower-case letter of the last valid option ("a" for 1, "e" for 5).
    char LastOptionLetter() const { return static_cast<char>(96 + JumPilihan); }

  private:
    OwnedList<TJawaban> items_;
    bool modified_ = false;
};

// The answer at 0-based item position `i`, a position beyond the end of a
// short string reading as an empty cell.
inline char AnswerAt(const std::string& answers, size_t i) {
    return i < answers.size() ? answers[i] : '#';
}

// Upper case for "a".."z" only.
inline char UpperAscii(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c;
}
inline char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c;
}

}  // namespace nilara
