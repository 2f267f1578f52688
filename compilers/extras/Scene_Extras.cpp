#include "compilers/extras/Scene_Extras.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Features.h"
#include "commands/Output_Services.h"
#include "compilers/extras/Cage_Compiler.h"
#include "compilers/extras/Faults_3D.h"
#include "compilers/extras/Points_3D.h"
#include "compilers/extras/Scene_Legends.h"
#include "compilers/infrastructure/Infrastructure_Commands.h"
#include "compilers/mapshapes/Map_Images.h"
#include "compilers/mapshapes/Map_Shape_Commands.h"
#include "compilers/striplog3d/Striplog3DCompiler.h"
#include "core/Cancellation.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <string>

namespace {

struct TScene_Extra {
    const char* Key;
    bool (*Allowed)(int Command);
    const char* Name;
    // Null: the extra's compiler is not built yet.
    bool (*Add)(Zb3D_Object& Scene, int Command, TSuperGrid* Grid);
};

bool Logs(Zb3D_Object& Scene, int, TSuperGrid*) { return Add_3D_Striplogs(Scene, true); }
bool Points(Zb3D_Object& Scene, int Command, TSuperGrid* Grid) { return Add_3D_Points(Scene, Command, Grid); }
bool Cage(Zb3D_Object& Scene, int, TSuperGrid*) { return Add_3D_Cage(Scene); }
bool Legends(Zb3D_Object& Scene, int Command, TSuperGrid*) { return Add_3D_Legends(Scene, Command); }
bool Title(Zb3D_Object& Scene, int, TSuperGrid*) { return Add_3D_Title(Scene); }
bool Infrastructure(Zb3D_Object& Scene, int, TSuperGrid*) { return Add_3D_Infrastructure(Scene); }
bool Drape(Zb3D_Object& Scene, int, TSuperGrid*) { return Add_3D_Drape(Scene); }
bool Float_Image(Zb3D_Object& Scene, int, TSuperGrid*) { return Add_3D_Float(Scene); }
bool Files_3D(Zb3D_Object& Scene, int, TSuperGrid*) { return Map_Shape_Commands::Append_3D_Files(Scene); }
bool Faults_In_3D(Zb3D_Object& Scene, int, TSuperGrid*) { return Add_3D_Faults(Scene, 0, 2147483647); }

// The order matters: the strip logs fill the colour legend list that the legends read, and the
// title and appended files come last.
const TScene_Extra Scene_Extras[] = {
    {"3D_LOGS", Command_Allows_3D_Logs, "Adding 3D strip logs", Logs},
    {"3D_POINTS", Command_Allows_3D_Points, "Adding 3D points", Points},
    {"3D_DRAPE", Command_Allows_3D_Drape, "Adding a 3D draped image", Drape},
    {"3D_FAULTS", Is_3D_Extras_Command, "Adding 3D faults", Faults_In_3D},
    {"3D_FLOAT", Command_Allows_3D_Float, "Adding a 3D floating image", Float_Image},
    {"3D_INFRA", Command_Allows_3D_Infra, "Adding 3D infrastructure", Infrastructure},
    {"3D_CAGE", Command_Allows_3D_Cage, "Adding a 3D cage", Cage},
    {"3D_LEGEND", Command_Allows_3D_Legend, "Adding 3D legends", Legends},
    {"3D_TITLE", Command_Allows_3D_Title, "Adding a 3D title", Title},
    {"3D_FILES", Command_Allows_3D_Files, "Appending 3D files", Files_3D},
};

}  // namespace

bool Add_3D_Cage(Zb3D_Object& Scene)
{
    TCage_Compiler cage;
    cage.Zb3D = &Scene;
    if (cage.Process()) return true;
    Devavu_Say("Warning: Unable to add 3D cage.");
    return false;
}

bool Add_3D_Title(Zb3D_Object& Scene)
{
    const char* S = "3D_TITLE";
    const Font3d font = Read_Opt_Font3d(S, "FONT");
    const std::string caption = Read_Opt_String(S, "CAPTION", "");
    const int position = Read_Opt_Int(S, "POSITION", 0);
    const bool auto_color = Read_Opt_Bool(S, "AUTO_COLOR", false);
    const double x = Read_Opt_Float(S, "X_OFFSET", 0), y = Read_Opt_Float(S, "Y_OFFSET", 0);
    Scene.Title(caption, position, auto_color, font, 0, x, y);
    return true;
}

bool Add_3D_Extras(Zb3D_Object& Scene, int Command, TSuperGrid* Grid, bool With_Faults)
{
    if (Global_Abort_Requested()) return false;
    if (!Command_Has_3D_Extras(Command)) return true;
    bool ok = true;
    for (const TScene_Extra& extra : Scene_Extras) {
        const std::string key = extra.Key;
        if (key == "3D_FAULTS" && !With_Faults) continue;
        if (key == "3D_FILES" && Command == 1061) continue;
        if (!extra.Allowed(Command) || !Read_Opt_Bool("EXTRAS", key, false)) continue;
        if (extra.Add)
            extra.Add(Scene, Command, Grid);
        else
            ok = Report_Not_Built(extra.Name) && ok;
    }
    Striplog_Color_Legends().clear();
    return ok && !Global_Abort_Requested();
}

void Install_Scene_Extras(TOutput_Services& Services)
{
    Services.Add_3D_Extras = [](Zb3D_Object& Scene, int Command, TSuperGrid* Grid, bool With_Faults) {
        return Add_3D_Extras(Scene, Command, Grid, With_Faults);
    };
}
