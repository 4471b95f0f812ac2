#include "storage/DataMentahXml.h"

#include "core/DataMentah.h"
#include "core/Utf8Text.h"
#include "storage/PlainRows.h"
#include "storage/RowReader.h"
#include "storage/XmlValue.h"
#include "storage/XmlWriter.h"

namespace nilara {

void WriteSection(XmlWriter& out, const TDataMentah& raw) {
    out.Open("Data_Mentah");
    out.Text("Kunci", raw.Kunci);
    out.Integer("JumSubyek", raw.JumSubyek);
    out.Integer("JumButir", raw.JumButir);
    out.Integer("JumPilihan", raw.JumPilihan);
    out.Boolean("IsNeedRecalc", raw.IsNeedRecalc);
    out.Open("Jawaban");
    out.Integer("JumItem", raw.Count());
    const AnswerColumns& rows = raw.List();
    for (size_t i = 0; i < static_cast<size_t>(rows.Count()); ++i) {
        out.Open("Subyek");
        out.Text("Nama", rows.Names()[i]);
        out.Text("Jwb", rows.Answers()[i]);
        out.Close("Subyek");
    }
    out.Close("Jawaban");
    out.Close("Data_Mentah");
    // The unsaved-changes mark is cleared by Saved(), once the file is safely written.
}

namespace {

void ReadRow(const pugi::xml_node& element, AnswerColumns& rows) {
    static constexpr const char* kFields[] = {"Nama", "Jwb"};
    const auto field = xml::Children(element, kFields);
    std::string nameBuffer, answerBuffer;
    const std::string_view name = xml::NameView(field[0], nameBuffer);
    rows.Add(name, xml::TextView(field[1], answerBuffer));
}

pugi::xml_node RowList(const pugi::xml_node& root) {
    return xml::Child(xml::Child(root, "Data_Mentah"), "Jawaban");
}

}  // namespace

int ReadValues(const pugi::xml_node& root, TDataMentah& raw) {
    const pugi::xml_node section = xml::Child(root, "Data_Mentah");
    raw.Kunci = xml::Text(section, "Kunci");
    raw.JumSubyek = xml::Integer(section, "JumSubyek");
    raw.JumButir = xml::Integer(section, "JumButir");
    raw.JumPilihan = xml::Integer(section, "JumPilihan");
    raw.IsNeedRecalc = xml::Boolean(section, "IsNeedRecalc");
    CheckCount("JumSubyek", raw.JumSubyek, kMaxJumSubyek);
    CheckCount("JumButir", raw.JumButir, kMaxJumButir);
    CheckJumPilihan(raw.JumPilihan);
    return xml::Integer(RowList(root), "JumItem");
}

void ReadSection(const pugi::xml_node& root, TDataMentah& raw) {
    raw.Reset();
    const int count = ReadValues(root, raw);
    ReadRows(RowList(root), "Data_Mentah", count, ReadRow, raw.List());
}

std::unique_ptr<RowBatch> ReadJawabanRows(const std::vector<pugi::xml_node>& elements) {
    return ReadRowBatch<TDataMentah>(elements, ReadRow);
}

std::unique_ptr<RowBatch> ReadPlainJawabanRows(std::string_view text, size_t rows) {
    auto batch = std::make_unique<ColumnBatch<TDataMentah>>();
    PlainRowText row(text);
    std::string_view name, answers;
    bool plainName = false, plainAnswers = false;
    std::string nameBuffer, answerBuffer;
    size_t taken = 0;
    while (!row.AtEnd()) {
        if (!row.Open("Subyek") || !row.Field("Nama", name, &plainName) ||
            !row.Field("Jwb", answers, &plainAnswers) || !row.Close("Subyek"))
            return nullptr;
        batch->rows_.Add(plainName ? name : CleanNameView(name, nameBuffer),
                         plainAnswers ? answers : XmlCharsOnlyView(answers, answerBuffer));
        // Room for the whole run like its first row: columns that grew step
        // by step would have the fresh pages of every step cleared.
        if (++taken == 1) batch->rows_.ReserveLike(batch->rows_, rows, text.size());
    }
    if (taken != rows) return nullptr;
    return batch;
}

}  // namespace nilara
