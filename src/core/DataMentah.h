// The raw answer set: the key and every subject's answers, one character per
// item ("a".."e" in either case, "*" typed blank, "#" empty cell, or the
// empty string for a row without any answer).
#pragma once

#include <string>
#include <string_view>

#include "core/Data.h"
#include "core/ItemRules.h"
#include "core/TextColumn.h"

namespace nilara {

// One subject's row, as read from the columns.
struct SubjectAnswers {
    std::string_view Nama;
    std::string_view Jwb;
};

// Every subject's name and answers, in two columns: the answers one block of
// subjects x items characters, the names one block of text. Both may be
// shared with readers (the editor's grid); a change goes to a copy then.
class AnswerColumns {
  public:
    // `items`: the answers' usual length (one character per item).
    explicit AnswerColumns(size_t items = 0) : answers_(TextColumn::Fixed(items)) {}

    int Count() const { return static_cast<int>(answers_->Count()); }
    SubjectAnswers operator[](long long index) const {
        if (index < 0 || index >= Count()) throw ListIndexError(index);
        return {(*names_)[static_cast<size_t>(index)], (*answers_)[static_cast<size_t>(index)]};
    }
    void Add(std::string_view nama, std::string_view jwb) {
        names_.Edit().Append(nama);
        answers_.Edit().Append(jwb);
    }
    void Set(long long index, std::string_view nama, std::string_view jwb) {
        (void)(*this)[index];
        names_.Edit().Replace(static_cast<size_t>(index), nama);
        answers_.Edit().Replace(static_cast<size_t>(index), jwb);
    }
    void Append(const AnswerColumns& rows) {
        names_.Edit().Append(*rows.names_);
        answers_.Edit().Append(*rows.answers_);
    }
    void ReserveLike(const AnswerColumns& sample, size_t rows, size_t bytes) {
        names_.Edit().ReserveLike(*sample.names_, rows, bytes);
        answers_.Edit().ReserveLike(*sample.answers_, rows, bytes);
    }
    void Clear() {
        names_.Reset();
        answers_.Clear();
    }
    const TextColumn& Names() const { return *names_; }
    const SharedColumn& SharedNames() const { return names_; }
    const TextColumn& Answers() const { return *answers_; }
    const SharedColumn& SharedAnswers() const { return answers_; }

  private:
    SharedColumn names_;
    SharedColumn answers_;
};

class TDataMentah : public TData {
  public:
    TDataMentah();

    bool IsNeedRecalc = true;
    std::string Kunci;
    int JumSubyek = 0;
    int JumButir = 0;
    int JumPilihan = 0;
    // Several keys and voided items, with their log; kept when the answers
    // are replaced (an edit of the answers keeps the voided items).
    ItemRules Rules;

    // Empties the rows, the key and its rules and marks the scores out of date; the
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

    int AddJawaban(std::string_view nama, std::string_view jwb) {
        items_.Add(nama, jwb);
        return items_.Count() - 1;
    }
    // The answers as a whole, as an editor or an import hands them over: the
    // key, the number of items and one row per subject. The subject count
    // follows the rows and the scores are out of date; whoever changed the
    // answers has marked them changed already.
    void ReplaceAnswers(std::string key, int items, AnswerColumns rows);
    SubjectAnswers Items(long long index) const { return items_[index]; }
    int Count() const { return items_.Count(); }
    const AnswerColumns& List() const { return items_; }
    AnswerColumns& List() { return items_; }

    // The lower-case letter of the last valid option ("a" for 1, "e" for 5).
    char LastOptionLetter() const { return static_cast<char>(96 + JumPilihan); }

  private:
    AnswerColumns items_;
    bool modified_ = false;
};

// The answer at 0-based item position `i`, a position beyond the end of a
// short string reading as an empty cell.
inline char AnswerAt(std::string_view answers, size_t i) {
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
