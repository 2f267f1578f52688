// AtdUpgrader: legacy datasheets into datasheet files.
#include "converters/Zap_ATD_To_VnDat.h"
#include "converters/Zap_Console.h"

int main(int argc, char** argv)
{
    return Code_Page_Converter_Main(
        Program_Arguments(argc, argv),
        Converter_Usage("Usage: AtdUpgrader input.atd output.VnDat [--codepage N]",
                        "Unicode BOMs are detected; other files use Windows ANSI unless a code page is supplied."),
        [](const std::string& in, const std::string& out, TZap_Conversion_Result& r, int code_page) {
            return Convert_ATD_To_VnDat(in, out, &r, code_page);
        },
        Print_Console_Line);
}
