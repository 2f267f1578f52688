// Fuzz target of the legacy command-script reader: the input as a ".kvcl" file, converted into
// a command script and its review report, both removed again.

#include "converters/Zap_Kvcl_To_VnCmd.h"
#include "fuzz/Converter_Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The command names come from the shipped table.
    ::setenv("VANTREL_TABLES", VN_TABLES_DIR, 1);
    Fuzz_Conversion(data, size, "input.kvcl", "output.VnCmd",
                    [](const std::string& in, const std::string& out, TZap_Conversion_Result& r) {
                        Convert_Kvcl_To_VnCmd(in, out, &r);
                        Remove_Outputs({Kvcl_Report_File(out)});
                    });
    return 0;
}
