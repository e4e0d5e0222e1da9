// libFuzzer target: the scheme-file reader must accept or refuse any bytes
// without crashing, and whatever it accepts must write back to the same
// 55 records.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "optics/bench/model/scheme_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace soravel::optics;
    const SchemeReading r = readScheme(std::span<const std::uint8_t>(data, size));
    if (r.scheme) {
        const std::vector<std::uint8_t> again = writeScheme(*r.scheme);
        const SchemeReading back = readScheme(again);
        if (!back.scheme || back.scheme->boxes != r.scheme->boxes || back.scheme->etape != r.scheme->etape)
            std::abort();
        for (std::size_t i = 0; i < r.scheme->singles.size(); ++i)
            if (back.scheme->singles[i] != r.scheme->singles[i])
                std::abort();
    }
    return 0;
}
