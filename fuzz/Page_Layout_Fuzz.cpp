// Fuzz target of the legacy page-layout header reader: the input converted once as a ".vn6" and
// once as a ".vnx" file, each output removed again.

#include "converters/Zap_VN6_To_VnRpt.h"
#include "fuzz/Converter_Fuzz.h"
#include "fuzz/Fuzz_Support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string output = Fuzz_Folder() + "output.VnRpt";
    for (const bool legacy : {false, true}) {
        const std::string extension = legacy ? ".vnx" : ".vn6";
        const std::string input = Fuzz_Input_File("input" + extension, data, size);
        Remove_Outputs({output});
        TZap_Conversion_Result result;
        Convert_Legacy_Report(input, output, extension, legacy, &result);
        Check_No_Internal_Error(result);
        Remove_Outputs({output});
    }
    return 0;
}
