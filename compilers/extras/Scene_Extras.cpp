#include "compilers/extras/Scene_Extras.h"

#include "commands/Command_Features.h"
#include "commands/Output_Services.h"
#include "core/Cancellation.h"
#include "settings/Settings.h"

#include <string>

namespace {

struct TScene_Extra {
    const char* Key;
    bool (*Allowed)(int Command);
    const char* Name;
};

// The order matters: the strip logs fill the colour legend list that the legends read, and the
// title and appended files come last.
const TScene_Extra Scene_Extras[] = {
    {"3D_LOGS", Command_Allows_3D_Logs, "Adding 3D strip logs"},
    {"3D_POINTS", Command_Allows_3D_Points, "Adding 3D points"},
    {"3D_DRAPE", Command_Allows_3D_Drape, "Adding a 3D draped image"},
    {"3D_FAULTS", Is_3D_Extras_Command, "Adding 3D faults"},
    {"3D_FLOAT", Command_Allows_3D_Float, "Adding a 3D floating image"},
    {"3D_INFRA", Command_Allows_3D_Infra, "Adding 3D infrastructure"},
    {"3D_CAGE", Command_Allows_3D_Cage, "Adding a 3D cage"},
    {"3D_LEGEND", Command_Allows_3D_Legend, "Adding 3D legends"},
    {"3D_TITLE", Command_Allows_3D_Title, "Adding a 3D title"},
    {"3D_FILES", Command_Allows_3D_Files, "Appending 3D files"},
};

}  // namespace

bool Add_3D_Extras(Zb3D_Object&, int Command, TSuperGrid*, bool With_Faults)
{
    if (Global_Abort_Requested()) return false;
    if (!Command_Has_3D_Extras(Command)) return true;
    bool ok = true;
    for (const TScene_Extra& extra : Scene_Extras) {
        const std::string key = extra.Key;
        if (key == "3D_FAULTS" && !With_Faults) continue;
        if (key == "3D_FILES" && Command == 1061) continue;
        if (!extra.Allowed(Command) || !Read_Opt_Bool("EXTRAS", key, false)) continue;
        ok = Report_Not_Built(extra.Name) && ok;
    }
    return ok && !Global_Abort_Requested();
}

void Install_Scene_Extras(TOutput_Services& Services)
{
    Services.Add_3D_Extras = [](Zb3D_Object& Scene, int Command, TSuperGrid* Grid, bool With_Faults) {
        return Add_3D_Extras(Scene, Command, Grid, With_Faults);
    };
}
