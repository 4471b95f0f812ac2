// The heading of the teacher's summary report (Laporan Ringkas): the school,
// the subject, the class, the date of the test and the teacher, asked once
// and kept in the project. A project without them is saved as before.
#pragma once

#include <string>

#include "core/Data.h"

namespace nilara {

class TKopLaporan : public TData {
  public:
    TKopLaporan();

    std::string Sekolah;
    std::string MataPelajaran;
    std::string Kelas;
    std::string TanggalUjian;
    std::string Guru;

    // Every field empty: the project has no heading (and its file no section).
    bool Empty() const;
    // The unsaved-changes mark: set when the user changed the heading,
    // cleared once it is safely saved. A heading read from a file starts
    // without it.
    bool IsModified() const { return modified_; }
    void MarkChanged() { modified_ = true; }
    void Saved() override { modified_ = false; }

    // Empties the fields; the unsaved-changes mark stays.
    void Reset() override;
    std::unique_ptr<TData> NewEmpty() const override;
    void TakeFrom(TData& loaded) override;

  private:
    bool modified_ = false;
};

}  // namespace nilara
