// Fuzz target of the Surfer 7 grid reader: the input as a ".grd" file, loaded and its blanks
// replaced.

#include "fuzz/Fuzz_Support.h"
#include "gridding/GridSurfer7.h"
#include "platform/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string file = Fuzz_Input_File("input.grd", data, size);
    TSurfer7_grid grid;
    try {
        if (grid.load_surfer_grid(file)) grid.ReplaceBlankValues(No_Data_Value);
    } catch (const Exception&) {
    }
    return 0;
}
