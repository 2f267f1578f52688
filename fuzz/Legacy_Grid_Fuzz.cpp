// Fuzz target of the legacy grid reader: the input as a ".grd" file, converted into a grid file
// that is removed again.

#include "converters/Zap_GRD_To_VnGrd.h"
#include "fuzz/Converter_Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Conversion(data, size, "input.grd", "output.VnGrd",
                    [](const std::string& in, const std::string& out, TZap_Conversion_Result& r) {
                        Convert_GRD_To_VnGrd(in, out, &r);
                    });
    return 0;
}
