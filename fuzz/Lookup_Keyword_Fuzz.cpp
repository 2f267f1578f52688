// Fuzz target of the lookup-table editor's keyword file: without its header line it is refused
// by name; otherwise each record stands on a line after the header (Lookup_Table_Fuzz.h), with
// density 1 and an automatic G value.

#include "fuzz/Fuzz_Support.h"
#include "fuzz/Lookup_Table_Fuzz.h"
#include "platform/Exceptions.h"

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
    if (text.find_first_of("\r\n") == std::string::npos) std::abort();   // a header and a record take two lines
    Check_Lookup_Units(units, text);
    for (const TGeoUnit& u : units)
        if (u.Rock_Density != 1.0 || u.GValue != -1.0) std::abort();
    return 0;
}
