/*
 * Reads parts of a ZIP archive through libzip within size limits. The constructor opens the
 * archive and adds up the sizes its directory claims, refusing the whole archive above MaxTotal.
 * Unpack checks a part's claimed size against its limit before opening it, then reads it in 256
 * KiB pieces, refusing any part that yields more than it claimed. Read gathers a part whole under
 * MaxWholePart; Stream forwards the pieces under MaxStreamedPart and reports progress after each
 * piece.
 */
#include "import/ZipArchive.h"

#include <zip.h>

#include <memory>
#include <vector>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "import/ImportMessages.h"

namespace nilara {

namespace {

// Turns a libzip error code from zip_open into text for the message.
std::string ZipErrorText(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

}  // namespace

ZipArchive::ZipArchive(const std::string& path, ZipLimits limits) : path_(path), limits_(limits) {
    int code = 0;
    zip_ = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (!zip_) throw ImportError(FormatMessage(msg::kImportCorruptZip, {path, ZipErrorText(code)}));
    uint64_t total = 0;
    const zip_int64_t entries = zip_get_num_entries(zip_, 0);
    for (zip_int64_t i = 0; i < entries; ++i) {
        zip_stat_t st;
        // An entry whose stat fails is skipped, and one without a known size adds nothing to the
        // total.
        if (zip_stat_index(zip_, static_cast<zip_uint64_t>(i), 0, &st) != 0) continue;
        if (st.valid & ZIP_STAT_SIZE) total += st.size;
        if (total > limits_.MaxTotal) {
            // A constructor that throws gets no destructor call, so the handle is released here.
            zip_discard(zip_);
            throw ImportError(FormatMessage(msg::kImportTotalTooLarge,
                                            {path, FormatInt(static_cast<long long>(total)),
                                             FormatInt(static_cast<long long>(limits_.MaxTotal))}));
        }
    }
}

ZipArchive::~ZipArchive() {
    zip_discard(zip_);
}

bool ZipArchive::Has(const std::string& name) const {
    return zip_name_locate(zip_, name.c_str(), 0) >= 0;
}

void ZipArchive::Unpack(const std::string& name, uint64_t limit,
                        const std::function<void(std::string_view)>& chunk, bool tell) const {
    zip_stat_t st;
    if (zip_stat(zip_, name.c_str(), 0, &st) != 0)
        throw ImportError(FormatMessage(msg::kImportPartMissing, {path_, name}));
    // The directory's word first: nothing is unpacked beyond the limit.
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > limit)
        throw ImportError(FormatMessage(msg::kImportPartTooLarge,
                                        {path_, name, FormatInt(static_cast<long long>(st.size)),
                                         FormatInt(static_cast<long long>(limit))}));
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen(zip_, name.c_str(), 0),
                                                                 zip_fclose);
    if (!file)
        throw ImportError(
            FormatMessage(msg::kImportPartUnreadable, {path_, name, zip_strerror(zip_)}));
    // One buffer is reused for every piece, so a piece's view is valid only during its `chunk`
    // call.
    std::vector<char> buffer(1 << 18);
    uint64_t got = 0;
    for (;;) {
        const zip_int64_t n = zip_fread(file.get(), buffer.data(), buffer.size());
        if (n < 0)
            throw ImportError(FormatMessage(msg::kImportPartUnreadable,
                                            {path_, name, zip_file_strerror(file.get())}));
        if (n == 0) break;
        got += static_cast<uint64_t>(n);
        // The entry's size passed the limit check: more than it claims is damage.
        if (got > st.size)
            throw ImportError(
                FormatMessage(msg::kImportPartLargerThanEntry,
                              {path_, name, FormatInt(static_cast<long long>(st.size))}));
        chunk(std::string_view(buffer.data(), static_cast<size_t>(n)));
        if (tell) {
            // The fraction unpacked, got over the claimed size; an empty part counts as complete.
            progress_->Done(st.size ? static_cast<double>(got) / static_cast<double>(st.size) : 1);
            progress_->CheckCancel();
        }
    }
}

std::string ZipArchive::Read(const std::string& name) const {
    std::string text;
    // The whole part is held in memory, so the smaller whole-part limit applies.
    Unpack(name, limits_.MaxWholePart, [&](std::string_view piece) { text.append(piece); });
    return text;
}

void ZipArchive::Stream(const std::string& name,
                        const std::function<void(std::string_view)>& chunk) const {
    // Streamed parts get the larger limit and report progress, since only a piece is held at a
    // time.
    Unpack(name, limits_.MaxStreamedPart, chunk, true);
}

}  // namespace nilara
