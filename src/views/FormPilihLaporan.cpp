#include "views/FormPilihLaporan.h"

#include "core/NumberText.h"

namespace nilara {

void TFPilihLaporan::ForPdf(long long subjects, int fullPages, int shortPages,
                            char decimalSeparator) {
    kind_ = Kind::Pdf;
    subjects_ = subjects;
    fullPages_ = fullPages;
    shortPages_ = shortPages;
    separator_ = decimalSeparator;
    Choice = fullPages > kManyPages ? ReportScope::WithoutSubjectLists : ReportScope::Full;
}

void TFPilihLaporan::ForWorkbook(long long subjects, char decimalSeparator) {
    kind_ = Kind::Workbook;
    subjects_ = subjects;
    fullPages_ = shortPages_ = 0;
    separator_ = decimalSeparator;
    Choice = ReportScope::Full;
}

std::string TFPilihLaporan::Caption() const {
    return kind_ == Kind::Pdf ? "Laporan PDF" : "Ekspor Buku Kerja";
}

std::string TFPilihLaporan::Question() const {
    return FormatMessage(kind_ == Kind::Pdf ? "Data memuat %s subyek. Isi laporan PDF:"
                                            : "Data memuat %s subyek. Isi buku kerja:",
                         FormatCount(subjects_, separator_));
}

std::string TFPilihLaporan::FullText() const {
    if (kind_ == Kind::Workbook) return "Lengkap, dengan daftar per subyek dan jawabannya";
    return FormatMessage("Lengkap, dengan daftar per subyek: %s halaman",
                         FormatCount(fullPages_, separator_));
}

std::string TFPilihLaporan::ShortText() const {
    if (kind_ == Kind::Workbook) return "Tanpa daftar per subyek";
    return FormatMessage("Tanpa daftar per subyek: %s halaman",
                         FormatCount(shortPages_, separator_));
}

}  // namespace nilara
