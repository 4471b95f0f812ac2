#include "storage/DataSkorXml.h"

#include "core/DataSkor.h"
#include "core/Utf8Text.h"
#include "storage/PlainRows.h"
#include "storage/RowReader.h"
#include "storage/XmlValue.h"
#include "storage/XmlWriter.h"

namespace nilara {

void WriteSection(XmlWriter& out, const TDataSkor& scores) {
    out.Open("Data_Skor");
    out.Decimal("Rata2", scores.Rata2);
    out.Decimal("SD", scores.SD);
    out.Boolean("IsUrutkanBerdSkor", scores.IsUrutkanBerdSkor);
    out.Integer("JumButir", scores.JumButir);
    out.Integer("BobotBetul", scores.BobotBetul);
    out.Integer("BobotSalah", scores.BobotSalah);
    out.Open("Skor");
    out.Integer("JumItem", scores.Count());
    for (long long i = 0; i < scores.Count(); ++i) {
        const SubjectScore row = scores.Items(i);
        out.Open("Subyek");
        out.Text("Nama", row.Nama);
        out.Text("SkorButir", row.SkorButir);
        out.Decimal("SkorAkhir", row.SkorAkhir);
        out.Decimal("SkorDibobot", row.SkorDibobot);
        out.Integer("UrutanAwal", row.UrutanAwal);
        out.Integer("JumBetul", row.JumBetul);
        out.Integer("JumSalah", row.JumSalah);
        out.Integer("JumBlank", row.JumBlank);
        out.Close("Subyek");
    }
    out.Close("Skor");
    out.Close("Data_Skor");
}

namespace {

void ReadRow(const pugi::xml_node& element, ScoreColumns& rows) {
    // In the order they are written, which is not the order they are read.
    static constexpr const char* kFields[] = {"Nama",       "SkorButir", "SkorAkhir", "SkorDibobot",
                                              "UrutanAwal", "JumBetul",  "JumSalah",  "JumBlank"};
    const auto field = xml::Children(element, kFields);
    std::string nameBuffer, markBuffer;
    const std::string_view name = xml::NameView(field[0], nameBuffer);
    const std::string_view marks = xml::TextView(field[1], markBuffer);
    SubjectScore row;
    row.Nama = name;
    row.SkorButir = marks;
    row.SkorDibobot = xml::Double(field[3]);
    row.SkorAkhir = xml::Double(field[2]);
    row.UrutanAwal = xml::Integer(field[4]);
    row.JumBetul = xml::Integer(field[5]);
    row.JumSalah = xml::Integer(field[6]);
    row.JumBlank = xml::Integer(field[7]);
    rows.Add(row);
}

pugi::xml_node RowList(const pugi::xml_node& root) {
    return xml::Child(xml::Child(root, "Data_Skor"), "Skor");
}

}  // namespace

int ReadValues(const pugi::xml_node& root, TDataSkor& scores) {
    const pugi::xml_node section = xml::Child(root, "Data_Skor");
    scores.Rata2 = xml::Decimal(section, "Rata2");
    scores.SD = xml::Decimal(section, "SD");
    scores.IsUrutkanBerdSkor = xml::Boolean(section, "IsUrutkanBerdSkor");
    scores.JumButir = xml::Integer(section, "JumButir");
    scores.BobotBetul = xml::Integer(section, "BobotBetul");
    scores.BobotSalah = xml::Integer(section, "BobotSalah");
    CheckCount("JumButir", scores.JumButir, kMaxJumButir);
    return xml::Integer(RowList(root), "JumItem");
}

void ReadSection(const pugi::xml_node& root, TDataSkor& scores) {
    scores.Reset();
    const int count = ReadValues(root, scores);
    ReadRows(RowList(root), "Data_Skor", count, ReadRow, scores.List());
}

std::unique_ptr<RowBatch> ReadSkorRows(const std::vector<pugi::xml_node>& elements) {
    return ReadRowBatch<TDataSkor>(elements, ReadRow);
}

std::unique_ptr<RowBatch> ReadPlainSkorRows(std::string_view text, size_t rows) {
    auto batch = std::make_unique<ColumnBatch<TDataSkor>>();
    PlainRowText row(text);
    std::string_view name, marks, akhir, dibobot, urutan, betul, salah, blank;
    bool plainName = false, plainMarks = false;
    std::string nameBuffer, markBuffer;
    size_t taken = 0;
    while (!row.AtEnd()) {
        if (!row.Open("Subyek") || !row.Field("Nama", name, &plainName) ||
            !row.Field("SkorButir", marks, &plainMarks) || !row.Field("SkorAkhir", akhir) ||
            !row.Field("SkorDibobot", dibobot) || !row.Field("UrutanAwal", urutan) ||
            !row.Field("JumBetul", betul) || !row.Field("JumSalah", salah) ||
            !row.Field("JumBlank", blank) || !row.Close("Subyek"))
            return nullptr;
        SubjectScore score;
        score.Nama = plainName ? name : CleanNameView(name, nameBuffer);
        score.SkorButir = plainMarks ? marks : XmlCharsOnlyView(marks, markBuffer);
        if (!PlainDouble(akhir, score.SkorAkhir) || !PlainDouble(dibobot, score.SkorDibobot) ||
            !PlainInteger(urutan, score.UrutanAwal) || !PlainInteger(betul, score.JumBetul) ||
            !PlainInteger(salah, score.JumSalah) || !PlainInteger(blank, score.JumBlank))
            return nullptr;
        batch->rows_.Add(score);
        // Room for the whole run like its first row: columns that grew step
        // by step would have the fresh pages of every step cleared.
        if (++taken == 1) batch->rows_.ReserveLike(batch->rows_, rows, text.size());
    }
    if (taken != rows) return nullptr;
    return batch;
}

}  // namespace nilara
