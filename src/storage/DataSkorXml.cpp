// The Data_Skor section of the project file.
#include "core/DataSkor.h"
#include "storage/RowReader.h"
#include "storage/XmlValue.h"
#include "storage/XmlWriter.h"

namespace nilara {

void TItemSkor::SaveToXml(XmlWriter& out) {
    out.Open("Subyek");
    out.Text("Nama", Nama);
    out.Text("SkorButir", SkorButir);
    out.Decimal("SkorAkhir", SkorAkhir);
    out.Decimal("SkorDibobot", SkorDibobot);
    out.Integer("UrutanAwal", UrutanAwal);
    out.Integer("JumBetul", JumBetul);
    out.Integer("JumSalah", JumSalah);
    out.Integer("JumBlank", JumBlank);
    out.Close("Subyek");
}

void TItemSkor::LoadFromXml(const pugi::xml_node& /*root*/) {
    Nama = xml::Name(Node, "Nama");
    SkorButir = xml::Text(Node, "SkorButir");
    SkorDibobot = xml::Double(Node, "SkorDibobot");
    SkorAkhir = xml::Double(Node, "SkorAkhir");
    UrutanAwal = xml::Integer(Node, "UrutanAwal");
    JumBetul = xml::Integer(Node, "JumBetul");
    JumSalah = xml::Integer(Node, "JumSalah");
    JumBlank = xml::Integer(Node, "JumBlank");
}

void TDataSkor::SaveToXml(XmlWriter& out) {
    out.Open("Data_Skor");
    out.Decimal("Rata2", Rata2);
    out.Decimal("SD", SD);
    out.Boolean("IsUrutkanBerdSkor", IsUrutkanBerdSkor);
    out.Integer("JumButir", JumButir);
    out.Integer("BobotBetul", BobotBetul);
    out.Integer("BobotSalah", BobotSalah);
    out.Open("Skor");
    out.Integer("JumItem", Count());
    for (const auto& row : items_.Entries()) row->SaveToXml(out);
    out.Close("Skor");
    out.Close("Data_Skor");
}

void TDataSkor::LoadFromXml(const pugi::xml_node& root) {
    Reset();
    const pugi::xml_node section = xml::Child(root, "Data_Skor");
    Rata2 = xml::Decimal(section, "Rata2");
    SD = xml::Decimal(section, "SD");
    IsUrutkanBerdSkor = xml::Boolean(section, "IsUrutkanBerdSkor");
    JumButir = xml::Integer(section, "JumButir");
    BobotBetul = xml::Integer(section, "BobotBetul");
    BobotSalah = xml::Integer(section, "BobotSalah");
    CheckCount("JumButir", JumButir, kMaxJumButir);

    const pugi::xml_node rows = xml::Child(section, "Skor");
    const int count = xml::Integer(rows, "JumItem");
    ReadRows(rows, "Data_Skor", count, [this](const pugi::xml_node& element) {
        auto row = std::make_unique<TItemSkor>();
        row->Node = element;
        row->LoadFromXml(element);
        row->Node = {};
        AddItem(std::move(row));
    });
}

}  // namespace nilara
