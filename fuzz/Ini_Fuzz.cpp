// Fuzz target of the settings file reader: the input as an INI file image, every section and
// key read back as text and number, and the image encoded again.

#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"

#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    try {
        TMemIniFile ini;
        ini.LoadFromBytes(std::string_view(reinterpret_cast<const char*>(data), size));
        for (const std::string& section : ini.ReadSections()) {
            for (const std::string& key : ini.ReadSection(section)) {
                ini.ReadString(section, key, "");
                ini.ReadInteger(section, key, 0);
                ini.ReadBool(section, key, false);
            }
            ini.ReadSectionValues(section);
        }
        ini.GetText();
        ini.ToBytes();
    } catch (const Exception&) {
    }
    return 0;
}
