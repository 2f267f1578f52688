// Fuzz target of the legacy XML scene reader: the input as a ".zb3dxml" file, converted into a
// scene file that is removed again.

#include "converters/Zap_Zb3DXml_To_Vn3D.h"
#include "fuzz/Converter_Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Conversion(data, size, "input.zb3dxml", "output.Vn3D",
                    [](const std::string& in, const std::string& out, TZap_Conversion_Result& r) {
                        Convert_Zb3DXml_To_Vn3D(in, out, &r);
                    });
    return 0;
}
