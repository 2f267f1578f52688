// Fuzz target of the legacy grid reader: the input as a ".grd" file, converted into a grid file
// that is removed again.

#include "converters/Zap_GRD_To_VnGrd.h"
#include "fuzz/Converter_Fuzz.h"
#include "fuzz/Fuzz_Support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string input = Fuzz_Input_File("input.grd", data, size);
    const std::string output = Fuzz_Folder() + "output.VnGrd";
    Remove_Outputs({output});
    TZap_Conversion_Result result;
    Convert_GRD_To_VnGrd(input, output, &result);
    Check_No_Internal_Error(result);
    Remove_Outputs({output});
    return 0;
}
