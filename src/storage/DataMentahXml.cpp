// The Data_Mentah section of the project file.
#include "core/DataMentah.h"
#include "storage/RowReader.h"
#include "storage/XmlValue.h"
#include "storage/XmlWriter.h"

namespace nilara {

void TJawaban::SaveToXml(XmlWriter& out) {
    out.Open("Subyek");
    out.Text("Nama", Nama);
    out.Text("Jwb", Jwb);
    out.Close("Subyek");
}

void TJawaban::LoadFromXml(const pugi::xml_node& /*root*/) {
    Nama = xml::Name(Node, "Nama");
    Jwb = xml::Text(Node, "Jwb");
}

void TDataMentah::SaveToXml(XmlWriter& out) {
    out.Open("Data_Mentah");
    out.Text("Kunci", Kunci);
    out.Integer("JumSubyek", JumSubyek);
    out.Integer("JumButir", JumButir);
    out.Integer("JumPilihan", JumPilihan);
    out.Boolean("IsNeedRecalc", IsNeedRecalc);
    out.Open("Jawaban");
    out.Integer("JumItem", Count());
    for (const auto& row : items_.Entries()) row->SaveToXml(out);
    out.Close("Jawaban");
    out.Close("Data_Mentah");
    // IsModified is cleared by Saved(), once the file is safely written.
}

void TDataMentah::LoadFromXml(const pugi::xml_node& root) {
    Reset();
    const pugi::xml_node section = xml::Child(root, "Data_Mentah");
    Kunci = xml::Text(section, "Kunci");
    JumSubyek = xml::Integer(section, "JumSubyek");
    JumButir = xml::Integer(section, "JumButir");
    JumPilihan = xml::Integer(section, "JumPilihan");
    IsNeedRecalc = xml::Boolean(section, "IsNeedRecalc");
    CheckCount("JumSubyek", JumSubyek, kMaxJumSubyek);
    CheckCount("JumButir", JumButir, kMaxJumButir);
    CheckJumPilihan(JumPilihan);

    const pugi::xml_node rows = xml::Child(section, "Jawaban");
    const int count = xml::Integer(rows, "JumItem");
    ReadRows(rows, "Data_Mentah", count, [this](const pugi::xml_node& element) {
        auto row = std::make_unique<TJawaban>();
        row->Node = element;
        row->LoadFromXml(element);
        row->Node = {};
        AddJawaban(std::move(row));
    });
    IsModified = false;
}

}  // namespace nilara
