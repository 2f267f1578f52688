// Vn6Upgrader, and built with VN_LEGACY_VNX VnxUpgrader: legacy page layouts into page-layout
// files.
#include "converters/Zap_Console.h"
#include "converters/Zap_VN6_To_VnRpt.h"

#ifndef VN_LEGACY_VNX
#define VN_LEGACY_VNX 0
#endif

int main(int argc, char** argv)
{
    const bool legacy = VN_LEGACY_VNX;
    const std::vector<std::string> usage =
        legacy ? Converter_Usage("Usage: VnxUpgrader input.vnx output.VnRpt",
                                 "Pre-Vantrel 2006 Zembra graphics are preserved but may be incomplete.")
               : Converter_Usage("Usage: Vn6Upgrader input.vn6 output.VnRpt", "");
    return Message_List_Converter_Main(
        Program_Arguments(argc, argv), usage,
        [legacy](const std::string& in, const std::string& out, TZap_Conversion_Result& r) {
            return Convert_Legacy_Report(in, out, legacy ? ".vnx" : ".vn6", legacy, &r);
        },
        Print_Console_Line);
}
