// Fuzz target of the contour scratch polylines (16-byte X, Y records): the input as a file,
// read into a point list whose every point is then visited and smoothed.

#include "compilers/shapes/Contour_Fault_Surfaces.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string name = Fuzz_Input_File("input.pline2", data, size);
    try {
        TXyStream points;
        points.Load_From_File(name);
        if (static_cast<std::size_t>(points.Population()) * 16 != size) std::abort();
        for (int i = 0; i < points.Population(); ++i) (void)points.Get(i);
        points.Smooth(2);
    } catch (const Exception&) {
    }
    return 0;
}
