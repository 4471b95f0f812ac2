#include "storage/DataSkorXml.h"

#include "core/DataSkor.h"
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

}  // namespace nilara
