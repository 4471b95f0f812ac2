#include "storage/SaveLoadEngine.h"

#include <algorithm>
#include <cerrno>
#include <memory>
#include <new>

#include "core/DataMentah.h"
#include "core/DataSkor.h"
#include "storage/DataMentahXml.h"
#include "storage/DataSkorXml.h"
#include "storage/ProjectSource.h"
#include "storage/ReplaceFile.h"
#include "storage/XmlValue.h"
#include "storage/XmlWriter.h"

namespace nilara {

namespace {

constexpr const char* kRootName = "NILARA";
constexpr const char* kFileVersion = "4.0.1";

}  // namespace

void TSaveLoadEngine::Register(TDataMentah& raw) {
    Add({&raw, [&raw](XmlWriter& out) { WriteSection(out, raw); },
         [](const pugi::xml_node& root, TData& fresh) {
             ReadSection(root, static_cast<TDataMentah&>(fresh));
         }});
}

void TSaveLoadEngine::Register(TDataSkor& scores) {
    Add({&scores, [&scores](XmlWriter& out) { WriteSection(out, scores); },
         [](const pugi::xml_node& root, TData& fresh) {
             ReadSection(root, static_cast<TDataSkor&>(fresh));
         }});
}

void TSaveLoadEngine::Add(Section section) {
    sections_.push_back(std::move(section));
    std::stable_sort(sections_.begin(), sections_.end(), [](const Section& a, const Section& b) {
        return a.object->OrderNumber < b.object->OrderNumber;
    });
}

void TSaveLoadEngine::Load(const std::string& path) {
    try {
        LoadSections(path);
    } catch (ParseError& e) {
        e.File = path;  // the readers know the line, not the file
        throw;
    }
}

void TSaveLoadEngine::LoadSections(const std::string& path) {
    ParserBuffer text = ReadProjectText(path);
    auto document = std::make_unique<pugi::xml_document>();
    // The document takes over the buffer and frees it.
    const pugi::xml_parse_result result = document->load_buffer_inplace_own(
        text.data.release(), text.size, xml::ParseOptions(), pugi::encoding_utf8);
    // Running out of memory is not a fault of the file.
    if (result.status == pugi::status_out_of_memory) throw std::bad_alloc();
    if (!result) {
        document.reset();  // the line is read again from the file
        ThrowParseFailure(path, result.description(), static_cast<size_t>(result.offset));
    }

    const pugi::xml_node root = document->document_element();
    std::vector<std::pair<TData*, std::unique_ptr<TData>>> loaded;
    for (const Section& section : sections_) {
        auto fresh = section.object->NewEmpty();
        section.read(root, *fresh);
        loaded.emplace_back(section.object, std::move(fresh));
    }
    document.reset();  // free the tree before the old data go
    for (auto& [object, fresh] : loaded) object->TakeFrom(*fresh);
}

void TSaveLoadEngine::Save(const std::string& path) {
    ReplaceFile file(path);
    XmlWriter out(file.File());
    out.Declaration();
    out.Open(kRootName, "file_version", kFileVersion);
    for (const Section& section : sections_) section.write(out);
    out.Close(kRootName);
    file.Commit(out.Flush() ? 0 : (errno ? errno : EIO));
    for (const Section& section : sections_) section.object->Saved();
}

}  // namespace nilara
