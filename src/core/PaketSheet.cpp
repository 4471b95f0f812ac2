#include "core/PaketSheet.h"

#include <algorithm>

#include "core/DataMentah.h"
#include "core/DataSkor.h"
#include "core/Errors.h"
#include "core/Messages.h"
#include "core/PaketSoal.h"

namespace nilara {

namespace {

using K = ColumnKind;

void CheckFits(const TPaketSoal& forms, const TDataMentah& raw) {
    if (forms.Subyek.size() != static_cast<size_t>(raw.Count()) ||
        forms.Peta.Items() != raw.JumButir)
        throw CalculationError(msg::kPaketTidakCocok);
}

std::string Letters(std::string_view answers) {
    std::string text(answers.size(), '-');
    std::ranges::transform(answers, text.begin(), SheetLetter);
    return text;
}

// Several right letters as the reports write them: "A/C".
std::string KeysText(const std::string& keys) {
    std::string text;
    for (const char key : keys) {
        if (!text.empty()) text += '/';
        text += key;
    }
    return text;
}

// Short enough for the printed sheet to stay one block of columns.
std::string ResultText(const PaketSheetLine& line) {
    if (line.Status == ItemStatus::Credit || line.Status == ItemStatus::Drop) return "Dianulir";
    switch (line.Score) {
        case '1':
            return "Benar";
        case '-':
            return "Salah";
        case '*':
            return "Kosong";
        default:
            return {};
    }
}

}  // namespace

char SheetLetter(char answer) {
    const char letter = UpperAscii(answer);
    return letter >= 'A' && letter <= 'Z' ? letter : '-';
}

std::vector<int> ScoreRowsOf(const TDataSkor& scores, const TDataMentah& raw) {
    if (scores.Count() != raw.Count()) return {};
    std::vector<int> rows(static_cast<size_t>(raw.Count()), -1);
    const ColumnVector<int>& order = scores.List().UrutanAwal();
    for (int r = 0; r < scores.Count(); ++r) {
        const int subject = order[static_cast<size_t>(r)];
        if (subject < 0 || subject >= raw.Count()) return {};
        rows[static_cast<size_t>(subject)] = r;
    }
    if (std::ranges::count(rows, -1) > 0) return {};
    return rows;
}

std::vector<PaketSheetLine> PaketSheet(const TPaketSoal& forms, const TDataMentah& raw, int subject,
                                       std::string_view itemScores) {
    CheckFits(forms, raw);
    const int form = forms.Subyek.at(static_cast<size_t>(subject));
    const std::vector<FormSlot>& slots = forms.Peta.Forms().at(static_cast<size_t>(form)).Slots;
    const std::string answers = forms.Peta.ToPaket(form, raw.Items(subject).Jwb);
    const ItemCounting counting = raw.Rules.Counting(raw.JumButir);
    std::vector<PaketSheetLine> sheet;
    sheet.reserve(slots.size());
    for (size_t p = 0; p < slots.size(); ++p) {
        PaketSheetLine& line = sheet.emplace_back();
        line.Position = static_cast<int>(p + 1);
        line.Item = slots[p].Item;
        const size_t k = static_cast<size_t>(line.Item - 1);
        line.Answer = AnswerAt(answers, p);
        const std::string& keys = raw.Rules.Of(line.Item).Keys;
        for (const char key : keys.empty() ? std::string(1, AnswerAt(raw.Kunci, k)) : keys) {
            const char letter = UpperAscii(forms.Peta.PaketLetter(form, p, LowerAscii(key)));
            if (letter >= 'A' && letter <= 'Z') line.Keys += letter;
        }
        std::ranges::sort(line.Keys);
        line.Score = k < itemScores.size() ? itemScores[k] : 0;
        line.Status = counting.Of(k);
    }
    return sheet;
}

ResultTable PaketSubjectsTable(const TPaketSoal& forms, const TDataMentah& raw,
                               const TDataSkor& scores) {
    ResultTable table = TitledTable("lembar_siswa", "SISWA DAN PAKETNYA");
    table.Columns = {
        SizedColumn("no", K::Integer, "No", 0, 50, 6, "No", 6),
        SizedColumn("name", K::Text, "Nama", 0, 180, 25, "Nama", 25),
        SizedColumn("paket", K::Text, "Paket", 0, 60, 8, "Paket", 8),
        SizedColumn("answers", K::Text, "Jawaban (nomor paket)", 0, 320, 40, "Jawaban", 40),
        SizedColumn("right", K::Integer, "Benar", 0, 60, 7, "Benar", 7)};
    if (forms.Empty()) return table;
    CheckFits(forms, raw);
    const std::vector<int> scoreRows = ScoreRowsOf(scores, raw);
    table.Rows.reserve(static_cast<size_t>(raw.Count()));
    for (int s = 0; s < raw.Count(); ++s) {
        const int form = forms.Subyek[static_cast<size_t>(s)];
        const SubjectAnswers row = raw.Items(s);
        table.Rows.push_back(
            {IntCell(s + 1), CellValue(std::string(row.Nama)),
             CellValue(forms.Peta.Forms()[static_cast<size_t>(form)].Paket),
             CellValue(Letters(forms.Peta.ToPaket(form, row.Jwb))),
             scoreRows.empty()
                 ? CellValue()
                 : IntCell(scores.Items(scoreRows[static_cast<size_t>(s)]).JumBetul)});
    }
    return table;
}

ResultTable PaketSheetTable(const std::vector<PaketSheetLine>& sheet) {
    using L = PaketSheetLine;
    const std::vector<ColumnSpec<L>> columns = {
        {SizedColumn("position", K::Integer, "Nomor", 0, 60, 7, "Nomor", 7),
         [](const L& l) { return IntCell(l.Position); }},
        {SizedColumn("answer", K::Text, "Jawaban", 0, 70, 9, "Jawaban", 9),
         [](const L& l) { return CellValue(std::string(1, SheetLetter(l.Answer))); }},
        {SizedColumn("item", K::Integer, "Butir Induk", 0, 80, 13, "Induk", 8),
         [](const L& l) { return IntCell(l.Item); }},
        {SizedColumn("keys", K::Text, "Kunci", 0, 60, 7, "Kunci", 7),
         [](const L& l) { return CellValue(KeysText(l.Keys)); }},
        {SizedColumn("result", K::Text, "Hasil", 0, 90, 9, "Hasil", 9),
         [](const L& l) { return CellValue(ResultText(l)); }},
    };
    ResultTable table =
        MakeTable<L>(TitledTable("lembar_jawaban", "LEMBAR JAWABAN"), columns, sheet);
    table.Notes = {
        "Nomor, jawaban dan kunci menurut paket siswa; butir induk: nomor butir pada urutan induk",
        "Dianulir: butir yang dianulir (dianggap benar untuk semua peserta, atau tidak dihitung)"};
    return table;
}

}  // namespace nilara
