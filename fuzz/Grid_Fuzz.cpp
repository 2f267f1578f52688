// Fuzz target of the grid reader: the input as a ".VnGrd" file, loaded and summed up.

#include "fuzz/Fuzz_Support.h"
#include "gridding/VN_Grid.h"
#include "platform/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string file = Fuzz_Input_File("input.VnGrd", data, size);
    TVN_Grid grid;
    try {
        if (grid.Load(file, "", false)) grid.Compute_Stats();
    } catch (const Exception&) {
    }
    return 0;
}
