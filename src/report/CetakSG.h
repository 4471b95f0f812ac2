// The report builders: TCetakSG prints one grid, TCetakMultiSG two grids one
// after the other, each framed by the caller's header and footer lines and
// the "Nama berkas: " line.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace nilara {

class TGlobal;
class TextGrid;
class ReportText;

class TCetakSG {
  public:
    explicit TCetakSG(const TGlobal& global) : global_(global) {}

    std::vector<int> Widths;
    std::vector<std::string> Header;
    std::vector<std::string> Footer;
    int LastRepeatedCol = 1;
    ReportText* Memo = nullptr;
    // The report without its grid, a line saying so in its place (the
    // report without the per-subject lists).
    bool GridLeftOut = false;

    // Makes `grid` the grid to print; every width becomes 10.
    void SetGrid(const TextGrid& grid);
    void SetAllWidths(int width);
    void SetWidth(int col, int width);
    // Writes the report into Memo (emptied first when asked), then empties
    // Header and Footer.
    void Build(bool clearFirst);

  private:
    const TGlobal& global_;
    const TextGrid* grid_ = nullptr;
};

class TCetakMultiSG {
  public:
    explicit TCetakMultiSG(const TGlobal& global) : global_(global) {}

    std::vector<int> Widths;                         // shared by both slots
    std::array<std::vector<std::string>, 2> Header;  // slot 1 at index 0
    std::array<std::vector<std::string>, 2> Footer;
    static constexpr int LastRepeatedCol = 1;
    ReportText* Memo = nullptr;
    bool GridLeftOut = false;  // as TCetakSG's

    // Slot 1 or 2; the shared widths take this grid's column count, all 10.
    void SetGrid(int slot, const TextGrid& grid);
    void SetAllWidths(int width);
    void SetWidth(int col, int width);
    void Build(bool clearFirst);

  private:
    const TGlobal& global_;
    std::array<const TextGrid*, 2> grids_{};
};

// "Nama berkas: " and the file name in upper case.
std::string FileNameLine(const TGlobal& global);

}  // namespace nilara
