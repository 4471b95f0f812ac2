#include "import/TextDecoding.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <memory>

#include "core/Errors.h"
#include "core/NumberText.h"
#include "core/Utf8Text.h"
#include "import/ImportMessages.h"

namespace nilara {

namespace {

bool StartsWith(const std::string& bytes, std::string_view prefix) {
    return bytes.size() >= prefix.size() && bytes.compare(0, prefix.size(), prefix) == 0;
}

std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
    return text;
}

long long LineOf(std::string_view text, size_t offset) {
    return 1 + std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n');
}

// The line of the bad byte at `offset` of the input: counted in the output
// converted so far, which holds every line before it.
[[noreturn]] void ThrowInvalid(const std::string& encoding, const std::string& converted) {
    throw ImportError(FormatMessage(msg::kImportInvalidBytes,
                                    {encoding, FormatInt(LineOf(converted, converted.size()))}));
}

std::string Convert(const std::string& bytes, size_t skip, const std::string& encoding) {
    iconv_t cd = iconv_open("UTF-8", encoding.c_str());
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw ImportError(FormatMessage(msg::kImportUnknownEncoding, encoding));
    const std::unique_ptr<void, int (*)(iconv_t)> closer(cd, iconv_close);
    std::string out;
    out.resize(bytes.size() + bytes.size() / 2 + 16);
    char* in = const_cast<char*>(bytes.data()) + skip;
    size_t inLeft = bytes.size() - skip;
    size_t done = 0;
    while (inLeft > 0) {
        char* outPtr = out.data() + done;
        size_t outLeft = out.size() - done;
        const size_t result = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        done = out.size() - outLeft;
        if (result != static_cast<size_t>(-1)) break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2);
        } else {  // EILSEQ, or EINVAL: a sequence cut off at the end
            out.resize(done);
            ThrowInvalid(encoding, out);
        }
    }
    out.resize(done);
    return out;
}

}  // namespace

std::string DetectEncoding(const std::string& bytes) {
    if (StartsWith(bytes, "\xEF\xBB\xBF")) return "UTF-8";
    if (StartsWith(bytes, "\xFF\xFE")) return "UTF-16LE";
    if (StartsWith(bytes, "\xFE\xFF")) return "UTF-16BE";
    return FindInvalidUtf8(bytes) == std::string::npos ? "UTF-8" : "WINDOWS-1252";
}

std::string DecodeText(std::string bytes, const std::string& encoding) {
    const std::string name = Upper(encoding.empty() ? DetectEncoding(bytes) : encoding);
    if (name == "UTF-8" || name == "UTF8") {
        if (StartsWith(bytes, "\xEF\xBB\xBF")) bytes.erase(0, 3);
        const size_t bad = FindInvalidUtf8(bytes);
        if (bad != std::string::npos)
            throw ImportError(
                FormatMessage(msg::kImportInvalidBytes, {"UTF-8", FormatInt(LineOf(bytes, bad))}));
        return bytes;
    }
    // A byte-order mark matching the named encoding is not text.
    size_t skip = 0;
    if ((name == "UTF-16LE" && StartsWith(bytes, "\xFF\xFE")) ||
        (name == "UTF-16BE" && StartsWith(bytes, "\xFE\xFF")))
        skip = 2;
    std::string text = Convert(bytes, skip, name);
    if (StartsWith(text, "\xEF\xBB\xBF")) text.erase(0, 3);  // "UTF-16" keeps its mark
    return text;
}

}  // namespace nilara
