#include "storage/SaveLoadEngine.h"

#include <algorithm>
#include <cerrno>
#include <memory>

#include "core/Data.h"
#include "storage/ProjectSource.h"
#include "storage/ReplaceFile.h"
#include "storage/XmlValue.h"
#include "storage/XmlWriter.h"

namespace nilara {

namespace {

constexpr const char* kRootName = "NILARA";
constexpr const char* kFileVersion = "4.0.1";

}  // namespace

void TSaveLoadEngine::Register(TData& object) {
    registry_.push_back(&object);
    std::stable_sort(registry_.begin(), registry_.end(),
                     [](const TData* a, const TData* b) { return a->OrderNumber < b->OrderNumber; });
}

void TSaveLoadEngine::Load() {
    ParserBuffer text = ReadProjectText(FileName);
    auto document = std::make_unique<pugi::xml_document>();
    // The document takes over the buffer and frees it.
    const pugi::xml_parse_result result = document->load_buffer_inplace_own(
        text.data.release(), text.size, xml::ParseOptions(), pugi::encoding_utf8);
    if (!result) {
        document.reset();  // the line is read again from the file
        ThrowParseFailure(FileName, result.description(), static_cast<size_t>(result.offset));
    }

    const pugi::xml_node root = document->document_element();
    std::vector<std::pair<TData*, std::unique_ptr<TData>>> loaded;
    for (TData* object : registry_) {
        auto fresh = object->NewEmpty();
        if (!fresh) continue;
        fresh->LoadFromXml(root);
        loaded.emplace_back(object, std::move(fresh));
    }
    document.reset();  // free the tree before the old data go
    for (auto& [object, fresh] : loaded) object->TakeFrom(*fresh);
}

void TSaveLoadEngine::Save() {
    ReplaceFile file(FileName);
    XmlWriter out(file.File());
    out.Declaration();
    out.Open(kRootName, "file_version", kFileVersion);
    for (TData* object : registry_) object->SaveToXml(out);
    out.Close(kRootName);
    file.Commit(out.Flush() ? 0 : (errno ? errno : EIO));
    for (TData* object : registry_) object->Saved();
}

}  // namespace nilara
