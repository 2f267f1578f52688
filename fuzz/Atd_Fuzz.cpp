// Fuzz target of the legacy datasheet reader: the input as an ".atd" file in the Windows ANSI
// code page (a byte-order mark chooses UTF-8 or UTF-16), converted into a datasheet file that is
// removed again.

#include "converters/Zap_ATD_To_VnDat.h"
#include "fuzz/Converter_Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Conversion(data, size, "input.atd", "output.VnDat",
                    [](const std::string& in, const std::string& out, TZap_Conversion_Result& r) {
                        Convert_ATD_To_VnDat(in, out, &r, 0);
                    });
    return 0;
}
