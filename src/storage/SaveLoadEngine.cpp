#include "storage/SaveLoadEngine.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "core/Data.h"
#include "core/NumberText.h"
#include "storage/StorageMessages.h"
#include "storage/XmlValue.h"
#include "storage/XmlWriter.h"

namespace nilara {

namespace {

constexpr const char* kRootName = "NILARA";
constexpr const char* kFileVersion = "4.0.1";
constexpr const char* kLineBreak = "\n";

struct FileCloser {
    void operator()(std::FILE* f) const {
        if (f) std::fclose(f);
    }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// "reason", line break, "Line: n", line break, the first 40 characters of the
// offending line.
[[noreturn]] void ThrowParseError(const std::string& reason, int line, std::string_view source) {
    std::string lineText(source.substr(0, 40));
    throw NilaraError(reason + kLineBreak + msg::kParseErrorLine + ": " + FormatInt(line) +
                      kLineBreak + lineText);
}

// Reads the whole file; the parser works on this buffer in place.
std::unique_ptr<char[], void (*)(void*)> ReadFile(const std::string& path, size_t& size) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) ThrowParseError(std::strerror(errno), 0, {});
    struct stat info {};
    if (fstat(fileno(file.get()), &info) != 0 || !S_ISREG(info.st_mode))
        ThrowParseError(std::strerror(S_ISDIR(info.st_mode) ? EISDIR : errno), 0, {});
    size = static_cast<size_t>(info.st_size);
    std::unique_ptr<char[], void (*)(void*)> buffer(
        static_cast<char*>(pugi::get_memory_allocation_function()(size ? size : 1)),
        pugi::get_memory_deallocation_function());
    if (!buffer) throw std::bad_alloc();
    if (size && std::fread(buffer.get(), 1, size, file.get()) != size)
        ThrowParseError(std::strerror(errno ? errno : EIO), 0, {});
    return buffer;
}

// Line number (1-based) and text of the line holding byte `offset`, read
// again from the file since the parser has rewritten its buffer.
void ReportParseFailure(const std::string& path, const pugi::xml_parse_result& result) {
    int line = 1;
    std::string lineText;
    File file(std::fopen(path.c_str(), "rb"));
    if (file) {
        std::string current;
        long long position = 0;
        int c;
        while ((c = std::fgetc(file.get())) != EOF) {
            if (position == result.offset) break;
            ++position;
            if (c == '\n') {
                ++line;
                current.clear();
            } else {
                current += static_cast<char>(c);
            }
        }
        lineText = current;
        // The rest of the offending line.
        while (c != EOF && c != '\n' && c != '\r' && lineText.size() < 40) {
            lineText += static_cast<char>(c);
            c = std::fgetc(file.get());
        }
        // The line from its start (the part before the offset came first).
    }
    ThrowParseError(result.description(), line, lineText);
}

mode_t NewFileMode(const std::string& path) {
    struct stat info {};
    if (stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

[[noreturn]] void ThrowCreateError(const std::string& path, int error) {
    throw NilaraError(FormatMessage(msg::kCannotCreateFile, {path, std::strerror(error)}));
}

}  // namespace

void TSaveLoadEngine::Register(TData& object) {
    registry_.push_back(&object);
    std::stable_sort(registry_.begin(), registry_.end(),
                     [](const TData* a, const TData* b) { return a->OrderNumber < b->OrderNumber; });
}

void TSaveLoadEngine::Load() {
    size_t size = 0;
    auto buffer = ReadFile(FileName, size);
    pugi::xml_document document;
    // The document takes over the buffer and frees it.
    const pugi::xml_parse_result result =
        document.load_buffer_inplace_own(buffer.release(), size, xml::ParseOptions(), pugi::encoding_utf8);
    if (!result) ReportParseFailure(FileName, result);

    const pugi::xml_node root = document.document_element();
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
    const std::string target = FileName;
    std::string temp = target + ".tmp-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) ThrowCreateError(target, errno);
    File file(fdopen(fd, "wb"));
    if (!file) {
        const int error = errno;
        close(fd);
        unlink(temp.c_str());
        ThrowCreateError(target, error);
    }
    auto fail = [&](int error) {
        file.reset();
        unlink(temp.c_str());
        throw NilaraError(FormatMessage(msg::kCannotWriteFile, {target, std::strerror(error)}));
    };

    XmlWriter out(file.get());
    out.Declaration();
    out.Open(kRootName, "file_version", kFileVersion);
    for (TData* object : registry_) object->SaveToXml(out);
    out.Close(kRootName);
    if (!out.Flush() || std::fflush(file.get()) != 0) fail(errno ? errno : EIO);
    if (fchmod(fileno(file.get()), NewFileMode(target)) != 0) fail(errno);
    if (fsync(fileno(file.get())) != 0) fail(errno);
    if (std::fclose(file.release()) != 0) fail(errno);
    if (std::rename(temp.c_str(), target.c_str()) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        ThrowCreateError(target, error);
    }
    for (TData* object : registry_) object->Saved();
}

}  // namespace nilara
