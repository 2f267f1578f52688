// Fuzz target of the cell-model file that the cell map reuses: the input checked record by
// record, and when it is accepted, drawn as the cell map draws it.

#include "compilers/googleearth/GE_CellMap.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string file = Fuzz_Input_File("input.vnCell", data, size);
    std::string why;
    const std::int64_t records = Cell_Model_Records(file, why);
    if (records < 0) {
        if (why.find(file) == std::string::npos) std::abort();
        return 0;
    }
    if (static_cast<std::size_t>(records) * 88 != size) std::abort();
    try {
        TKML_Writer w(0, nullptr, "Cells");
        const int op_type = static_cast<int>(size / 88 % 7);
        w.cellmap(file, op_type, size % 2 == 1, true, 1000, 80, true, size % 3 == 0, 5000, true, "", true, "", 0);
        w.AbortProcessing();
    } catch (const Exception&) {
    }
    return 0;
}
