// Fuzz target of the legacy datasheet reader: the input as an ".atd" file in the Windows ANSI
// code page (a byte-order mark chooses UTF-8 or UTF-16), converted into a datasheet file that is
// removed again.

#include "converters/Zap_ATD_To_VnDat.h"
#include "fuzz/Converter_Fuzz.h"
#include "fuzz/Fuzz_Support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string input = Fuzz_Input_File("input.atd", data, size);
    const std::string output = Fuzz_Folder() + "output.VnDat";
    Remove_Outputs({output});
    TZap_Conversion_Result result;
    Convert_ATD_To_VnDat(input, output, &result, 0);
    Check_No_Internal_Error(result);
    Remove_Outputs({output});
    return 0;
}
