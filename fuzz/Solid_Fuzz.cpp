// Fuzz target of the solid reader: the input as a ".VnMod" file, loaded and scanned.

#include "fuzz/Fuzz_Support.h"
#include "modelling/Solid_Core.h"
#include "platform/Exceptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    std::string file = Fuzz_Input_File("input.VnMod", data, size);
    TSolid solid;
    try {
        if (solid.Load_Model(file, true)) {
            double lo = 0, hi = 0, x = 0, y = 0, z = 0;
            solid.Get_G_Range(lo, hi);
            solid.Center_Of_Mass(x, y, z);
        }
    } catch (const Exception&) {
    }
    return 0;
}
