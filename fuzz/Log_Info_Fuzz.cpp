// Fuzz target of the strip-log engine's log-information text that the profile's collar
// distances and the strip map read: parsed, and each record read stands on lines the input really has.

#include "compilers/sections/Log_Info.h"
#include "fuzz/Fuzz_Support.h"

#include <algorithm>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string text(reinterpret_cast<const char*>(data), size);
    TLog_Info info;
    if (!Parse_Log_Info(text, info)) {
        if (!info.Boreholes.empty()) std::abort();
        return 0;
    }
    // A record takes at least name, X, Y, symbol, colour, marker and "4" after the header.
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (5 + 3 * info.Boreholes.size() > lines + 3) std::abort();
    return 0;
}
