// TFMemoCetak: the report preview. Its lines are what the report builders
// wrote; from here the report is appended to a text file or printed.
#pragma once

#include "report/ReportText.h"

namespace nilara {

class TGlobal;
class UserPrompts;

class TFMemoCetak {
  public:
    explicit TFMemoCetak(const TGlobal& global) : global_(global) {}

    ReportText MCetak;

    // "Cetak ke file": asks for a file (proposing the project's name with
    // ".txt") and appends every line to it; errors propagate to the caller.
    void CetakKeFile(UserPrompts& prompts);

  private:
    const TGlobal& global_;
};

// TdmCetak: hands the preview's lines, one per row, to the printing side.
class TdmCetak {
  public:
    const ReportText* SourceMemo = nullptr;
    int RowIndex = 0;

    void First() { RowIndex = 0; }
    bool Eof() const { return !SourceMemo || RowIndex >= SourceMemo->Count(); }
    // The current line (valid until the next call); moves on to the next.
    std::string_view GetRow() { return SourceMemo->Line(RowIndex++, row_); }

  private:
    std::string row_;
};

}  // namespace nilara
