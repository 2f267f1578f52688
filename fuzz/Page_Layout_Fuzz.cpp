// Fuzz target of the legacy page-layout header reader: the input converted once as a ".vn6" and
// once as a ".vnx" file, each output removed again.

#include "converters/Zap_VN6_To_VnRpt.h"
#include "fuzz/Converter_Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    for (const bool legacy : {false, true}) {
        const std::string extension = legacy ? ".vnx" : ".vn6";
        Fuzz_Conversion(data, size, "input" + extension, "output.VnRpt",
                        [&](const std::string& in, const std::string& out, TZap_Conversion_Result& r) {
                            Convert_Legacy_Report(in, out, extension, legacy, &r);
                        });
    }
    return 0;
}
