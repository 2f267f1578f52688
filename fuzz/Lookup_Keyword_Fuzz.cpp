// Fuzz target of the keyword file of the lookup-table editor: read as a file; without its header
// line it is refused by name, otherwise each record stands on a line after the header, with
// density 1 and an automatic G value.

#include "database/Lookup_Table_Transfer.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string file = Fuzz_Input_File("input.dvkey", data, size);
    std::vector<TGeoUnit> units;
    try {
        units = Read_Keyword_File(file);
    } catch (const Exception& e) {
        if (std::string(e.what()).find(file) == std::string::npos) std::abort();
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                                        std::count(text.begin(), text.end(), '\r'));
    if (breaks == 0 || units.size() > breaks) std::abort();
    for (const TGeoUnit& u : units) {
        if (u.Name.find('\t') != std::string::npos) std::abort();
        if (u.Rock_Density != 1.0 || u.GValue != -1.0) std::abort();
        if (!(u.Pattern.Size >= 0.1 && u.Pattern.Size <= 10.0)) std::abort();
    }
    return 0;
}
