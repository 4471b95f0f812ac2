/*
 * Registers each data object as a section, with its writer and its readers, kept in order of the
 * objects' OrderNumber. Saving writes a root element carrying the file version, then each section
 * in that order, through a ReplaceFile that is committed only when every write succeeded. Loading
 * never fills the live objects directly. It reads into fresh empty copies, first in blocks through
 * StreamProject and, when that declines the file, by parsing the whole text with pugixml. Take
 * then hands the fresh copies to the live objects, so a failed read leaves the current data as it
 * was.
 */
#include "storage/SaveLoadEngine.h"

#include <algorithm>
#include <cerrno>
#include <exception>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

#include "core/DataMentah.h"
#include "core/DataSkor.h"
#include "core/ItemRules.h"
#include "core/KopLaporan.h"
#include "core/PaketSoal.h"
#include "core/PetaKd.h"
#include "core/TeksPilihan.h"
#include "storage/AturanButirXml.h"
#include "storage/DataMentahXml.h"
#include "storage/DataSkorXml.h"
#include "storage/KopLaporanXml.h"
#include "storage/PaketSoalXml.h"
#include "storage/PetaKdXml.h"
#include "storage/ProjectSource.h"
#include "storage/ProjectStream.h"
#include "storage/ReplaceFile.h"
#include "storage/RowReader.h"
#include "storage/StorageMessages.h"
#include "storage/TeksPilihanXml.h"
#include "storage/XmlValue.h"
#include "storage/XmlWriter.h"

namespace nilara {

namespace {

constexpr const char* kRootName = "NILARA";
constexpr const char* kFileVersion = "4.0.1";

}  // namespace

void TSaveLoadEngine::Register(TDataMentah& raw) {
    // A section with rows passes its row-list kind, a reader for a run of row elements, a reader
    // for everything else and a plain-text row reader, so StreamProject can read its rows block by
    // block.
    Add({&raw, [&raw](XmlWriter& out) { WriteSection(out, raw); },
         [](const pugi::xml_node& root, TData& fresh) {
             ReadSection(root, static_cast<TDataMentah&>(fresh));
         },
         NodeKind::MentahList, ReadJawabanRows,
         [](const pugi::xml_node& root, TData& fresh) {
             return ReadValues(root, static_cast<TDataMentah&>(fresh));
         },
         ReadPlainJawabanRows});
}

void TSaveLoadEngine::Register(TDataSkor& scores) {
    Add({&scores, [&scores](XmlWriter& out) { WriteSection(out, scores); },
         [](const pugi::xml_node& root, TData& fresh) {
             ReadSection(root, static_cast<TDataSkor&>(fresh));
         },
         NodeKind::SkorList, ReadSkorRows,
         [](const pugi::xml_node& root, TData& fresh) {
             return ReadValues(root, static_cast<TDataSkor&>(fresh));
         },
         ReadPlainSkorRows});
}

void TSaveLoadEngine::Register(TKopLaporan& kop) {
    // The same reader serves the whole reading and the values read at the end of a block reading;
    // with no row reader, the section is read with the rest of the document.
    const auto read = [](const pugi::xml_node& root, TData& fresh) {
        return ReadSection(root, static_cast<TKopLaporan&>(fresh));
    };
    Add({&kop, [&kop](XmlWriter& out) { WriteSection(out, kop); }, read, NodeKind::KopSection,
         nullptr, read});
}

void TSaveLoadEngine::Register(TTeksPilihan& texts) {
    const auto read = [](const pugi::xml_node& root, TData& fresh) {
        return ReadSection(root, static_cast<TTeksPilihan&>(fresh));
    };
    Add({&texts, [&texts](XmlWriter& out) { WriteSection(out, texts); }, read,
         NodeKind::TeksSection, nullptr, read});
}

void TSaveLoadEngine::Register(TPetaKd& map) {
    const auto read = [](const pugi::xml_node& root, TData& fresh) {
        return ReadSection(root, static_cast<TPetaKd&>(fresh));
    };
    Add({&map, [&map](XmlWriter& out) { WriteSection(out, map); }, read, NodeKind::KdSection,
         nullptr, read});
}

void TSaveLoadEngine::Register(TPaketSoal& forms) {
    const auto read = [](const pugi::xml_node& root, TData& fresh) {
        return ReadSection(root, static_cast<TPaketSoal&>(fresh));
    };
    Add({&forms, [&forms](XmlWriter& out) { WriteSection(out, forms); }, read,
         NodeKind::PaketSection, nullptr, read});
}

void TSaveLoadEngine::Register(TAturanButir& rules) {
    const auto read = [](const pugi::xml_node& root, TData& fresh) {
        return ReadSection(root, static_cast<TAturanButir&>(fresh));
    };
    Add({&rules, [&rules](XmlWriter& out) { WriteSection(out, rules); }, read,
         NodeKind::AturanSection, nullptr, read});
}

void TSaveLoadEngine::Add(Section section) {
    sections_.push_back(std::move(section));
    // Sorting after each push keeps the order stable, so sections with equal numbers keep their
    // registration order: numbers 3, 1, 3 become 1, the first 3, then the second 3.
    std::stable_sort(sections_.begin(), sections_.end(), [](const Section& a, const Section& b) {
        return a.object->OrderNumber < b.object->OrderNumber;
    });
}

void TSaveLoadEngine::Load(const std::string& path, Progress& progress) {
    // Read throws before Take runs, so a file that fails to load replaces nothing.
    LoadedProject loaded = Read(path, progress);
    Take(loaded);
}

LoadedProject TSaveLoadEngine::Read(const std::string& path, Progress& progress) const {
    LoadedProject loaded;
    std::vector<std::unique_ptr<TData>>& fresh = loaded.objects_;
    try {
        progress.Stage(msg::kReadingProject);
        progress.Done(0);
        fresh = NewObjects();
        // StreamProject returning false leaves the fresh objects half filled, so they are rebuilt
        // empty before the whole reading starts.
        if (!ReadInBlocks(path, kStreamBlock, fresh, progress)) {
            fresh.clear();  // the half-read rows go before the whole text comes
            fresh = NewObjects();
            progress.Done(0);  // read again from the start
            ReadWhole(path, fresh, progress);
        }
    } catch (ParseError& e) {
        // Either reading path can throw this, and both get the path here.
        e.File = path;  // the readers know the line, not the file
        throw;
    }
    progress.Done(1);
    return loaded;
}

void TSaveLoadEngine::Take(LoadedProject& loaded) {
    Take(loaded.objects_);
    // The holders emptied by Take are dropped, so the LoadedProject keeps no objects afterwards.
    loaded.objects_.clear();
}

bool TSaveLoadEngine::LoadInBlocks(const std::string& path, size_t block) {
    std::vector<std::unique_ptr<TData>> fresh = NewObjects();
    // Returns false, leaving the live objects untouched, when the file has to be read whole; it
    // reports no progress.
    if (!ReadInBlocks(path, block, fresh, NoProgress())) return false;
    Take(fresh);
    return true;
}

void TSaveLoadEngine::LoadWhole(const std::string& path) {
    try {
        std::vector<std::unique_ptr<TData>> fresh = NewObjects();
        ReadWhole(path, fresh, NoProgress());
        Take(fresh);
    } catch (ParseError& e) {
        // Errors from this path get the file's path too, as in Read.
        e.File = path;
        throw;
    }
}

std::vector<std::unique_ptr<TData>> TSaveLoadEngine::NewObjects() const {
    std::vector<std::unique_ptr<TData>> fresh;
    // fresh[i] belongs to sections_[i]; ReadInBlocks and Take both rely on this pairing by index.
    for (const Section& section : sections_) fresh.push_back(section.object->NewEmpty());
    return fresh;
}

bool TSaveLoadEngine::ReadInBlocks(const std::string& path, size_t block,
                                   std::vector<std::unique_ptr<TData>>& fresh,
                                   Progress& progress) const {
    std::vector<StreamedSection> streamed;
    for (size_t i = 0; i < sections_.size(); ++i)
        streamed.push_back({sections_[i].list, fresh[i].get(), sections_[i].readValues,
                            sections_[i].readRows, sections_[i].readPlainRows});
    return StreamProject(path, streamed, block, progress);
}

void TSaveLoadEngine::Take(std::vector<std::unique_ptr<TData>>& fresh) {
    for (size_t i = 0; i < sections_.size(); ++i) sections_[i].object->TakeFrom(*fresh[i]);
}

void TSaveLoadEngine::ReadWhole(const std::string& path, std::vector<std::unique_ptr<TData>>& fresh,
                                Progress& progress) const {
    // The parser reads the text in one go: the reading stops only between
    // its steps.
    progress.CheckCancel();
    ParserBuffer text = ReadProjectText(path);
    progress.CheckCancel();
    auto document = std::make_unique<pugi::xml_document>();
    // The document points into the text, which lives until the document goes.
    const pugi::xml_parse_result result = document->load_buffer_inplace(
        text.data.get(), text.size, xml::ParseOptions(), pugi::encoding_utf8);
    // Running out of memory is not a fault of the file.
    if (result.status == pugi::status_out_of_memory) throw std::bad_alloc();
    if (!result) {
        document.reset();  // the line is read again from the file
        text.data.reset();
        ThrowParseFailure(path, result.description(), static_cast<size_t>(result.offset));
    }
    progress.CheckCancel();

    // Each section fills its own fresh object from the tree, which nobody
    // changes meanwhile, so the sections are read side by side: the answers
    // and the scores of a scored project cost about the same. A failure is
    // reported as a reading in order would: the first section's first.
    const pugi::xml_node root = document->document_element();
    const size_t count = sections_.size();
    std::vector<std::exception_ptr> failures(count);
    auto readSection = [&](size_t i) {
        try {
            sections_[i].read(root, *fresh[i]);
        } catch (...) {
            failures[i] = std::current_exception();
        }
    };
    std::vector<std::thread> helpers;
    try {
        // Sections 1 to count-1 each get a thread, and section 0 is read on this thread. If
        // starting a thread fails, the emplace adds no element, so helpers.size() tells where
        // reading here must resume.
        for (size_t i = 1; i < count; ++i) helpers.emplace_back(readSection, i);
    } catch (const std::system_error&) {
        // No thread to be had: the rest are read here, after the first.
    }
    if (count > 0) readSection(0);
    for (std::thread& helper : helpers) helper.join();
    // Example: with 7 sections, if the third helper cannot start, helpers hold sections 1 and 2.
    // Section 0 is read here, then after the joins sections 3 to 6 are read here in turn.
    for (size_t i = helpers.size() + 1; i < count; ++i) readSection(i);
    // Failures are rethrown by index, not by timing, so the lowest-numbered failing section's
    // error is the one reported.
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
    // The tree and the text are freed before the old data go.
}

void TSaveLoadEngine::Save(const std::string& path) {
    // Constructing the ReplaceFile first refuses a target that cannot be replaced before any text
    // is written.
    ReplaceFile file(path);
    // Commit throws on a nonzero write error, so MarkSaved runs only once the new file is in
    // place.
    file.Commit(Write(file));
    MarkSaved();
}

int TSaveLoadEngine::Write(ReplaceFile& file) {
    XmlWriter out(file.File());
    out.Declaration();
    out.Open(kRootName, "file_version", kFileVersion);
    for (const Section& section : sections_) section.write(out);
    out.Close(kRootName);
    // A failed flush with errno left at 0 is still reported, as EIO, so it never passes for
    // success.
    return out.Flush() ? 0 : (errno ? errno : EIO);
}

void TSaveLoadEngine::MarkSaved() {
    // Each object learns it is saved only after the whole file was committed.
    for (const Section& section : sections_) section.object->Saved();
}

}  // namespace nilara
