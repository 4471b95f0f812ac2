#include "report/CetakSG.h"

#include "core/Global.h"
#include "core/TextGrid.h"
#include "report/GridBlocks.h"
#include "report/ReportMessages.h"
#include "report/ReportText.h"
#include "report/TextWidth.h"

namespace nilara {

namespace {

constexpr int kInitialWidth = 10;

void SetEntry(std::vector<int>& widths, int col, int width) {
    if (col >= 0 && col < static_cast<int>(widths.size())) widths[col] = width;
}

}  // namespace

std::string FileNameLine(const TGlobal& global) {
    return msg::kNamaBerkas + UpperAsciiText(global.FileName);
}

void TCetakSG::SetGrid(const TextGrid& grid) {
    grid_ = &grid;
    Widths.assign(grid.ColCount(), kInitialWidth);
}

void TCetakSG::SetAllWidths(int width) {
    Widths.assign(Widths.size(), width);
}

void TCetakSG::SetWidth(int col, int width) {
    SetEntry(Widths, col, width);
}

void TCetakSG::Build(bool clearFirst) {
    if (!Memo) return;
    if (clearFirst) Memo->Clear();
    for (const auto& line : Header) Memo->Add(line);
    Memo->Add(FileNameLine(global_));
    Memo->Add("");
    if (GridLeftOut)
        Memo->Add(msg::kDaftarTidakDicetak);
    else if (grid_)
        WriteGridBlocks(*grid_, Widths, LastRepeatedCol, true, *Memo);
    Memo->Add("");
    for (const auto& line : Footer) Memo->Add(line);
    Header.clear();
    Footer.clear();
}

void TCetakMultiSG::SetGrid(int slot, const TextGrid& grid) {
    if (slot < 1 || slot > 2) return;
    grids_[slot - 1] = &grid;
    Widths.assign(grid.ColCount(), kInitialWidth);
}

void TCetakMultiSG::SetAllWidths(int width) {
    Widths.assign(Widths.size(), width);
}

void TCetakMultiSG::SetWidth(int col, int width) {
    SetEntry(Widths, col, width);
}

void TCetakMultiSG::Build(bool clearFirst) {
    if (!Memo) return;
    if (clearFirst) Memo->Clear();
    for (int slot = 0; slot < 2; ++slot) {
        for (const auto& line : Header[slot]) Memo->Add(line);
        Memo->Add(FileNameLine(global_));
        Memo->Add("");
        // Only the repeated columns are shortened here.
        if (GridLeftOut)
            Memo->Add(msg::kDaftarTidakDicetak);
        else if (grids_[slot])
            WriteGridBlocks(*grids_[slot], Widths, LastRepeatedCol, false, *Memo);
        Memo->Add("");
        for (const auto& line : Footer[slot]) Memo->Add(line);
    }
    for (auto& lines : Header) lines.clear();
    for (auto& lines : Footer) lines.clear();
}

}  // namespace nilara
