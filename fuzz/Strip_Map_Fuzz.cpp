// Fuzz target of the log-information file of the strip map: the input as that file, made into
// a strip with every part switched on and appended to a small host. The file must be gone
// afterwards, however the reading ended.

#include "compilers/sections/Strip_Map_Compiler.h"
#include "fuzz/Fuzz_Support.h"
#include "platform/Exceptions.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"

#include <cstdlib>
#include <filesystem>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Fuzz_Environment();
    for (const char* key : {"INCLUDE_SWATH", "INCLUDE_LOG_IDS", "OMIT_CONTENT", "PLOT_DISTANCE_LABELS",
                            "AUTO_INCREMENTS", "PLOT_STATION_LABELS", "STATION_AUTO_INCREMENTS", "INCLUDE_ARROW"})
        Write_Opt_Bool(nullptr, "STRIPMAP", key, true);
    Write_Opt_Double(nullptr, "STRIPMAP", "SYMBOL_SIZE", 2);
    Write_Opt_Double(nullptr, "STRIPMAP", "ARROW_SIZE", 10);
    Write_Opt_Double(nullptr, "STRIPMAP", "GAP_HEIGHT", 5);
    const std::string file = Fuzz_Input_File("loginfo.txt", data, size);
    try {
        Zb2D_Object host(zbSection);
        TZbObjectFactory::Save_Line(&host, 0, Default_LType, 0, 0, 100, 50, true);
        host.Update_Header();
        TStrip_Map_Compiler strip;
        strip.Process(host, file);
    } catch (const Exception&) {
    }
    if (std::filesystem::exists(file)) std::abort();
    return 0;
}
