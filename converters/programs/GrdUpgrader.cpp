// GrdUpgrader: legacy text grids into grid files.
#include "converters/Zap_Console.h"
#include "converters/Zap_GRD_To_VnGrd.h"

int main(int argc, char** argv)
{
    return Message_List_Converter_Main(
        Program_Arguments(argc, argv),
        Converter_Usage("Usage: GrdUpgrader input.grd output.VnGrd",
                        "Missing coordinate metadata uses UTM meters, WGS 84, zone 13 defaults."),
        [](const std::string& in, const std::string& out, TZap_Conversion_Result& r) { return Convert_GRD_To_VnGrd(in, out, &r); },
        Print_Console_Line);
}
