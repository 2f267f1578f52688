// Fuzz target of the lookup-table editor's tab file: read as a file into type records, or
// refused by name; each record stands on a line of its own (Lookup_Table_Fuzz.h).

#include "fuzz/Fuzz_Support.h"
#include "fuzz/Lookup_Table_Fuzz.h"
#include "platform/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string file = Fuzz_Input_File("input.tab", data, size);
    try {
        Check_Lookup_Units(Read_Tab_File(file), std::string(reinterpret_cast<const char*>(data), size));
    } catch (const Exception& e) {
        if (std::string(e.what()).find(file) == std::string::npos) std::abort();
    }
    return 0;
}
