// Fuzz target of the lookup-table editor's tab file: read as a file into type records; each
// record stands on a line of its own, its name is trimmed and holds no TAB, its pattern size
// lies in the clamped range.

#include "database/Lookup_Table_Transfer.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string file = Fuzz_Input_File("input.tab", data, size);
    std::vector<TGeoUnit> units;
    try {
        units = Read_Tab_File(file);
    } catch (const Exception& e) {
        if (std::string(e.what()).find(file) == std::string::npos) std::abort();
        return 0;
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::size_t breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                                        std::count(text.begin(), text.end(), '\r'));
    if (units.size() > breaks + 1) std::abort();
    for (const TGeoUnit& u : units) {
        if (u.Name.find('\t') != std::string::npos) std::abort();
        if (!u.Name.empty() && (static_cast<unsigned char>(u.Name.front()) <= ' ' || static_cast<unsigned char>(u.Name.back()) <= ' '))
            std::abort();
        if (!(u.Pattern.Size >= 0.1 && u.Pattern.Size <= 10.0)) std::abort();
        if (!u.Show) std::abort();
    }
    return 0;
}
