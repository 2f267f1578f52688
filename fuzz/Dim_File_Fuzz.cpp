// Fuzz target of the dimension file: the input read as a file into a dimension set, checked,
// and, when it reads, written back and read again to the same numbers.

#include "compilers/common/Project_Dimensions.h"
#include "fuzz/Fuzz_Support.h"

#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string file = Fuzz_Input_File("input.vnDim", data, size);
    TDimSet dims;
    std::string error;
    if (!Read_Dimension_File(file, dims, error)) {
        if (error.find(file) == std::string::npos) std::abort();
        return 0;
    }
    (void)Check_Dimensions(dims);
    (void)Solid_Nodes(dims.X.Nodes, dims.Y.Nodes, dims.Z.Nodes);
    const std::string text = Dimension_File_Text(dims);
    double v[9];
    if (!Parse_Dimension_Text(text, v)) std::abort();
    const double expected[9] = {dims.X.Min, dims.X.Max, dims.X.Spacing, dims.Y.Min, dims.Y.Max,
                                dims.Y.Spacing, dims.Z.Min, dims.Z.Max, dims.Z.Spacing};
    if (std::memcmp(v, expected, sizeof v) != 0) std::abort();
    return 0;
}
