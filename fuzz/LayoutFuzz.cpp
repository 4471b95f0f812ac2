// Fuzzes finding a sheet's layout and coding its answers.
#include <cstddef>
#include <cstdint>

#include "ImportFuzzSteps.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nilara::fuzz::FindLayoutOfBytes(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
