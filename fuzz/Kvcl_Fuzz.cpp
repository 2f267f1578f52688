// Fuzz target of the legacy command-script reader: the input as a ".kvcl" file, converted into
// a command script and its review report, both removed again.

#include "converters/Zap_Kvcl_To_VnCmd.h"
#include "fuzz/Converter_Fuzz.h"
#include "fuzz/Fuzz_Support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    // The command names come from the shipped table.
    ::setenv("VANTREL_TABLES", VN_TABLES_DIR, 1);
    const std::string input = Fuzz_Input_File("input.kvcl", data, size);
    const std::string output = Fuzz_Folder() + "output.VnCmd";
    const std::string report = Kvcl_Report_File(output);
    Remove_Outputs({output, report});
    TZap_Conversion_Result result;
    Convert_Kvcl_To_VnCmd(input, output, &result);
    Check_No_Internal_Error(result);
    Remove_Outputs({output, report});
    return 0;
}
