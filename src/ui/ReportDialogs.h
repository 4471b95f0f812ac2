// The dialogs of the reports for a teacher: the summary report's heading
// (TFKopLaporan) and the choice between the whole PDF report or workbook and
// the one without the per-subject lists (TFPilihLaporan). Each is made anew
// for its showing.
#pragma once

class QWidget;

namespace nilara {
class TFKopLaporan;
class TFPilihLaporan;
}  // namespace nilara

namespace nilara::ui {

// True when it ended with OK; the fields are then in `logic`.
bool KopLaporanDialog(TFKopLaporan& logic, QWidget* parent);
// True when it ended with OK; the choice is then in logic.Choice.
bool PilihLaporanDialog(TFPilihLaporan& logic, QWidget* parent);

}  // namespace nilara::ui
