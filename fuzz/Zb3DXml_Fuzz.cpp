// Fuzz target of the legacy XML scene reader: the input as a ".zb3dxml" file, converted into a
// scene file that is removed again.

#include "converters/Zap_Zb3DXml_To_Vn3D.h"
#include "fuzz/Converter_Fuzz.h"
#include "fuzz/Fuzz_Support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    const std::string input = Fuzz_Input_File("input.zb3dxml", data, size);
    const std::string output = Fuzz_Folder() + "output.Vn3D";
    Remove_Outputs({output});
    TZap_Conversion_Result result;
    Convert_Zb3DXml_To_Vn3D(input, output, &result);
    Check_No_Internal_Error(result);
    Remove_Outputs({output});
    return 0;
}
