// Zb3DXmlUpgrader: legacy XML 3D scenes into scene files.
#include "converters/Zap_Console.h"
#include "converters/Zap_Zb3DXml_To_Vn3D.h"

int main(int argc, char** argv)
{
    return Message_List_Converter_Main(
        Program_Arguments(argc, argv),
        Converter_Usage("Usage: Zb3DXmlUpgrader input.zb3dxml output.Vn3D",
                        "Missing coordinate metadata uses UTM meters, WGS 84, zone 13 defaults."),
        [](const std::string& in, const std::string& out, TZap_Conversion_Result& r) {
            return Convert_Zb3DXml_To_Vn3D(in, out, &r);
        },
        Print_Console_Line);
}
