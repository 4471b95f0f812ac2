// Every text of the import module, in one place. "%s" and "%d" mark where
// FormatMessage puts its arguments.
#pragma once

namespace nilara::msg {

// The stages of an import, as the progress line and dialog tell them.
inline constexpr const char* kMembacaBerkas = "Membaca berkas...";
// A stage name shown to the user while answers are being coded.
inline constexpr const char* kMengodeJawaban = "Mengode jawaban...";

// Reading the file.
inline constexpr const char* kImportCannotOpen = "Berkas \"%s\" tidak dapat dibuka: %s";
// Used by ReadCells when not a single byte could be read; the argument is the path.
inline constexpr const char* kImportEmptyFile = "Berkas \"%s\" kosong";
// Used by ReadCells for a file whose first bytes match the signature it checks before the
// extension test. The message tells the user to save the file again as .xlsx without a password,
// or as CSV.
inline constexpr const char* kImportEncrypted =
    "Berkas \"%s\" dilindungi kata sandi atau berformat Excel 97-2003 (.xls). Simpan ulang "
    "sebagai .xlsx tanpa kata sandi, atau sebagai CSV";
// Arguments: the file, then the reason the ZIP archive could not be read.
inline constexpr const char* kImportCorruptZip =
    "Berkas \"%s\" rusak: arsip ZIP di dalamnya tidak dapat dibaca (%s).";
// Used by ReadWorkbook when a ZIP archive has neither the ODS parts nor the XLSX parts it looks
// for.
inline constexpr const char* kImportZipNotWorkbook =
    "Berkas \"%s\" adalah arsip ZIP, tetapi bukan buku kerja XLSX atau ODS";
// The second argument is the matched extension, with its dot, exactly as listed in ReadCells.
inline constexpr const char* kImportNameSaysSpreadsheet =
    "Berkas \"%s\" bernama %s, tetapi isinya bukan buku kerja (XLSX atau ODS)";
// Used by ReadCells when the bytes hold a NUL and the encoding is not a UTF-16 one.
inline constexpr const char* kImportBinaryText =
    "Berkas \"%s\" bukan berkas teks, CSV, XLSX atau ODS";
// Arguments: the file, the part, its unpacked size and the limit.
inline constexpr const char* kImportPartTooLarge =
    "Berkas \"%s\" ditolak: bagian %s berukuran %s byte jika dibuka, melebihi batas %s byte";
// Arguments: the file, the part, and the size recorded in the archive.
inline constexpr const char* kImportPartLargerThanEntry =
    "Berkas \"%s\" rusak: bagian %s lebih besar daripada ukuran yang tercatat "
    "di arsipnya (%s byte).";
// Arguments: the file, the archive's total unpacked size, and the limit.
inline constexpr const char* kImportTotalTooLarge =
    "Berkas \"%s\" ditolak: isi arsipnya %s byte jika dibuka, melebihi batas %s byte";
// Arguments: the file, then the missing part.
inline constexpr const char* kImportPartMissing = "Berkas \"%s\" rusak: bagian %s tidak ada";
// Arguments: the file, the part, and the reason.
inline constexpr const char* kImportPartUnreadable =
    "Berkas \"%s\" rusak: bagian %s tidak dapat dibaca (%s).";
// Arguments: the file, the part, and the XML error.
inline constexpr const char* kImportXmlBroken =
    "Berkas \"%s\" rusak: bagian %s bukan XML yang sah (%s).";
// Arguments: the file, the part, and the byte limit on one line or element.
inline constexpr const char* kImportXmlElementTooLong =
    "Berkas \"%s\" ditolak: bagian %s memuat satu baris atau unsur XML yang lebih panjang "
    "dari %s byte";
// Arguments: the file, the part, and the nesting limit for cell text.
inline constexpr const char* kImportTextTooDeep =
    "Berkas \"%s\" ditolak: teks sel di bagian %s bersarang lebih dari %s tingkat";
// Arguments: the file, the part, and the byte limit on cell text produced by repetition.
inline constexpr const char* kImportCellTextTooLarge =
    "Berkas \"%s\" ditolak: pengulangan di bagian %s menjadi lebih dari %s byte teks sel";
// Arguments: the requested sheet, then the list of sheets that exist.
inline constexpr const char* kImportNoSheet = "Lembar \"%s\" tidak ada. Lembar yang ada: %s";
// The argument is the workbook's file.
inline constexpr const char* kImportNoSheets = "Buku kerja \"%s\" tidak memuat lembar";
// Arguments: the file, the part, and the limit on the number of shared strings.
inline constexpr const char* kImportTooManySharedStrings =
    "Berkas \"%s\" ditolak: bagian %s memuat lebih dari %s teks bersama";
// Arguments: the file, the part, and the byte limit on shared text.
inline constexpr const char* kImportSharedTextTooLarge =
    "Berkas \"%s\" ditolak: teks bersama di bagian %s lebih dari %s byte";
// Arguments: the file, the cell, and the shared string index that does not exist.
inline constexpr const char* kImportBadSharedString =
    "Berkas \"%s\" rusak: sel %s merujuk teks bersama nomor %s yang tidak ada";
// The argument is the encoding name as given.
inline constexpr const char* kImportUnknownEncoding = "Pengodean \"%s\" tidak dikenal";
// Arguments: the encoding name, then the line that ReadUtf8Delimited computes with LineAt.
inline constexpr const char* kImportInvalidBytes =
    "Berkas tidak dapat dibaca dengan pengodean %s: byte tidak sah di baris %d";
// The line is the one on which the quote opened, from Record or from Feed's openQuote_.
inline constexpr const char* kImportUnclosedQuote =
    "Berkas tidak dapat dibaca sebagai CSV: tanda kutip tidak ditutup (baris %d).";
// Arguments: DelimitedParser's line_ and maxRecord_.
inline constexpr const char* kImportLineTooLong =
    "Berkas tidak dapat dibaca sebagai CSV: baris %d lebih panjang dari %s byte.";
// Arguments, in order: the column, the row, and the column limit.
inline constexpr const char* kImportTooManyColumns =
    "Lembar terlalu lebar: ada isi di kolom ke-%d (baris %d), melebihi batas %d kolom";
// The argument is the row limit.
inline constexpr const char* kImportTooManyRows = "Lembar terlalu panjang: lebih dari %d baris";

// A map of several forms (paket).
inline constexpr const char* kImportFormMapColumn =
    "Peta paket \"%s\": kolom \"%s\" tidak ada di baris judul (paket,nomor,induk,opsi)";

// Names the column titles that are searched for.
inline constexpr const char* kImportNoFormColumn =
    "Kolom paket tidak ditemukan: tidak ada kolom berjudul Paket, Kode Paket, Form atau Versi";
// The argument is the form column as the user gave it.
inline constexpr const char* kImportFormColumnNotFound = "Kolom paket \"%s\" tidak ditemukan";
// Forms can only be used with the ordinary sheet layout (--preset auto).
inline constexpr const char* kImportFormsNeedSheet =
    "Peta paket hanya dapat dipakai dengan tata letak lembar biasa (--preset auto)";
// The map's item count comes first, then the data's.
inline constexpr const char* kImportFormMapItems =
    "Peta paket memuat %d butir induk, tetapi data memuat %d butir";
// Arguments: the paket code, the row, and the column name.
inline constexpr const char* kImportUnknownPaket =
    "Paket \"%s\" di baris %d (kolom %s) tidak ada di peta paket";
// A key row without a paket code, in kImportFormKeysDisagree.
inline constexpr const char* kImportMasterKeyName = "induk";
// Arguments: two paket names (kImportMasterKeyName for a key without a code), the item, then the
// two answers.
inline constexpr const char* kImportFormKeysDisagree =
    "Kunci paket %s dan paket %s berbeda pada butir induk %d (%s dan %s)";

// Finding the layout.
inline constexpr const char* kImportNoAnswerColumns =
    "Tidak ditemukan kolom jawaban (kolom berisi huruf pilihan seperti A, B, C atau angka 1-9). "
    "Tentukan kolomnya dengan --items";
// Lists the three options that supply a key.
inline constexpr const char* kImportNoKey =
    "Kunci jawaban tidak ditemukan. Beri kunci dengan --key, --key-row atau --key-file";
// Reported when no row holds a subject's answers.
inline constexpr const char* kImportNoSubjects = "Tidak ada baris jawaban siswa";
// Arguments: the requested key row, then the sheet's row count.
inline constexpr const char* kImportKeyRowOutside =
    "Baris kunci %d tidak ada (lembar memuat %d baris).";
// The key's answer count comes first, then the item count.
inline constexpr const char* kImportKeyLength =
    "Kunci jawaban memuat %d jawaban, padahal ada %d butir soal";
// The argument is the key file.
inline constexpr const char* kImportKeyFileNoKey = "Berkas kunci \"%s\" tidak memuat baris jawaban";
// Arguments: the item, then the cell's text.
inline constexpr const char* kImportKeyCell = "Kunci jawaban butir %d tidak sah: \"%s\"";
// Arguments: the column title, then the preset.
inline constexpr const char* kImportMissingColumn =
    "Kolom \"%s\" tidak ditemukan di baris judul (prasetel %s)";
// The argument lists the key versions found.
inline constexpr const char* kImportKeyVersions =
    "Ada lebih dari satu versi kunci (%s); impor satu versi saja";
// Arguments: the two rows whose keys differ.
inline constexpr const char* kImportKeyRowsDisagree =
    "Kunci jawaban berbeda di baris %d dan baris %d; impor satu versi kunci saja";
// The argument is the column text that was not recognised.
inline constexpr const char* kImportBadColumn = "Kolom \"%s\" tidak dikenal";
// Arguments: the column name, then the sheet's column count.
inline constexpr const char* kImportColumnOutside =
    "Kolom %s berada di luar lembar (lembar memuat %d kolom)";
// Arguments: the range's first and last positions.
inline constexpr const char* kImportFixedOutside =
    "Rentang posisi %d-%d tidak sah untuk berkas lebar tetap";
// Shows the expected --fixed syntax.
inline constexpr const char* kImportFixedNeedsRanges =
    "Prasetel fixed memerlukan rentang nama dan jawaban (--fixed name=S-E,answers=S-E)";
// Arguments: the range's start and end, its item count, and the limit.
inline constexpr const char* kImportFixedTooManyAnswers =
    "Rentang jawaban %d-%d memuat %d butir soal, batasnya %d";
// Arguments: the name range, then the answer range.
inline constexpr const char* kImportFixedOverlap =
    "Rentang nama %d-%d dan rentang jawaban %d-%d bertumpang tindih";

// Coding the answers.
inline constexpr const char* kImportInvalidCell =
    "Jawaban tidak sah \"%s\" di baris %d, kolom %s. Perbaiki selnya, atau anggap sel yang tidak "
    "sah sebagai kosong (--invalid blank)";
// Arguments: the answer, row, column, and the option number it stands for; the limit of 5 is part
// of the text.
inline constexpr const char* kImportTooManyOptions =
    "Jawaban \"%s\" di baris %d, kolom %s berarti pilihan ke-%d; program hanya mendukung 5 "
    "pilihan (A-E atau 1-5).";
// Arguments: the answer, row, column, and the number of options.
inline constexpr const char* kImportBeyondOptions =
    "Jawaban \"%s\" di baris %d, kolom %s melebihi %d pilihan";
// The argument is the option count that was rejected.
inline constexpr const char* kImportOptionsRange = "Jumlah pilihan harus antara 1 dan 5 (%d).";
// Arguments: the item, the number of different answers, and the list of them.
inline constexpr const char* kImportTooManyTexts =
    "Butir %d memuat %d jawaban berbeda, lebih dari 5 pilihan: %s";
// Arguments: the count, then the limit.
inline constexpr const char* kImportTooManyItems = "Terlalu banyak butir soal: %d, batasnya %d";
// Arguments: the count, then the limit.
inline constexpr const char* kImportTooManySubjects = "Terlalu banyak subyek: %d, batasnya %d";

// What happened to a problem cell, in the report.
inline constexpr const char* kImportCellMultiple = "jawaban ganda, dianggap kosong";
// The outcome reported for an invalid cell that was counted as blank.
inline constexpr const char* kImportCellInvalidBlank = "tidak sah, dianggap kosong";

// Where the key came from, in the report.
inline constexpr const char* kImportKeyFromRow = "baris %d lembar";
// Used when the key was given as text.
inline constexpr const char* kImportKeyFromText = "teks yang diberikan";
// The argument is the key file.
inline constexpr const char* kImportKeyFromFile = "berkas %s";
// The argument lists the key columns.
inline constexpr const char* kImportKeyFromColumns = "kolom kunci %s";

// The summary.
inline constexpr const char* kImportSummary =
    "Impor selesai: %d subyek, %d butir, %d pilihan.\n"
    "Kunci jawaban: %s.\n"
    "Jawaban kosong: %d; jawaban ganda (dianggap kosong): %d; sel tidak sah: %d; baris kosong "
    "dilewati: %d.\n";
// Arguments: the header row, the name columns, and the item columns.
inline constexpr const char* kImportSummaryLayout = "Baris judul: %s; kolom nama: %s; butir: %s.\n";
// The argument is the export that was recognised.
inline constexpr const char* kImportSummaryRecognised =
    "Dikenali sebagai ekspor %s dari judul kolomnya.\n";
// Used in place of a value that is absent.
inline constexpr const char* kImportSummaryNone = "tidak ada";
// Arguments: the row, the column, the cell text, and what happened to the cell.
inline constexpr const char* kImportSummaryCell = "  baris %d, kolom %s: \"%s\" (%s)\n";
// The argument is the number of cells not listed.
inline constexpr const char* kImportSummaryMoreCells = "  ... dan %d sel lainnya\n";
// Arguments: the item, then its mapping.
inline constexpr const char* kImportSummaryMapping = "Butir %d: %s\n";

}  // namespace nilara::msg
