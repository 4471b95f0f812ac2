// Fuzzes the delimited-text reader (encodings, delimiter detection, quoting).
#include <cstddef>
#include <cstdint>

#include "ImportFuzzSteps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nilara::fuzz::ReadDelimitedBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
