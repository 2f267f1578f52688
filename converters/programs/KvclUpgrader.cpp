// KvclUpgrader: legacy command scripts into command scripts with a review report.
#include "converters/Zap_Console.h"
#include "converters/Zap_Kvcl_To_VnCmd.h"

int main(int argc, char** argv)
{
    return Message_List_Converter_Main(
        Program_Arguments(argc, argv),
        Converter_Usage("Usage: KvclUpgrader input.kvcl output.VnCmd",
                        "Creates a .conversion.txt review report beside the output file."),
        [](const std::string& in, const std::string& out, TZap_Conversion_Result& r) { return Convert_Kvcl_To_VnCmd(in, out, &r); },
        Print_Console_Line);
}
