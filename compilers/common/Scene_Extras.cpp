/*
 * Adds the switched-on extras to a finished 3D scene by walking a fixed table of rows. A row
 * carries either a function of its own, for the legends and the title, or a key into a registry of
 * compilers installed through Set_Scene_Extra. Add_3D_Extras filters the rows by command and
 * settings, runs what is left and collects failures in one flag. Callers can also reach it through
 * the output services that Install_Scene_Extras fills in.
 */
#include "compilers/common/Scene_Extras.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Features.h"
#include "commands/Output_Services.h"
#include "compilers/common/Scene_Legends.h"
#include "core/Cancellation.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace {

std::map<TScene_Extra, TScene_Extra_Compiler>& Compilers()
{
    // Built on the first call, so Set_Scene_Extra works even from the initializer of a static
    // object in another source file.
    static std::map<TScene_Extra, TScene_Extra_Compiler> compilers;
    return compilers;
}

bool Legends(Zb3D_Object& Scene, int Command, TSuperGrid*) { return Add_3D_Legends(Scene, Command); }
bool Title(Zb3D_Object& Scene, int, TSuperGrid*) { return Add_3D_Title(Scene); }

struct TScene_Extra_Row {
    const char* Key;
    bool (*Allowed)(int Command);
    const char* Name;
    // The family's compiler, or (none) the one drawn here.
    std::optional<TScene_Extra> Extra;
    // Takes precedence over Extra when set. A row needs one of the two, because Add_3D_Extras
    // dereferences Extra once Own is null.
    bool (*Own)(Zb3D_Object& Scene, int Command, TSuperGrid* Grid) = nullptr;
};

// The order matters: the strip logs fill the colour legend list that the legends read, and the
// title and appended files come last.
const TScene_Extra_Row Scene_Extras[] = {
    {"3D_LOGS", Command_Allows_3D_Logs, "Adding 3D strip logs", TScene_Extra::Strip_Logs},
    {"3D_POINTS", Command_Allows_3D_Points, "Adding 3D points", TScene_Extra::Points},
    {"3D_DRAPE", Command_Allows_3D_Drape, "Adding a 3D draped image", TScene_Extra::Drape},
    {"3D_FAULTS", Is_3D_Extras_Command, "Adding 3D faults", TScene_Extra::Faults},
    {"3D_FLOAT", Command_Allows_3D_Float, "Adding a 3D floating image", TScene_Extra::Float_Image},
    {"3D_INFRA", Command_Allows_3D_Infra, "Adding 3D infrastructure", TScene_Extra::Infrastructure},
    {"3D_CAGE", Command_Allows_3D_Cage, "Adding a 3D cage", TScene_Extra::Cage},
    {"3D_LEGEND", Command_Allows_3D_Legend, "Adding 3D legends", {}, Legends},
    {"3D_TITLE", Command_Allows_3D_Title, "Adding a 3D title", {}, Title},
    {"3D_FILES", Command_Allows_3D_Files, "Appending 3D files", TScene_Extra::Files},
};

}  // namespace

TScene_Extra_Compiler Set_Scene_Extra(TScene_Extra Extra, TScene_Extra_Compiler Compiler)
{
    // Indexing creates an empty entry for a key not seen before, so a first install returns an
    // empty function.
    return std::exchange(Compilers()[Extra], std::move(Compiler));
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
    for (const TScene_Extra_Row& extra : Scene_Extras) {
        const std::string key = extra.Key;
        if (key == "3D_FAULTS" && !With_Faults) continue;
        if (key == "3D_FILES" && Command == 1061) continue;
        if (!extra.Allowed(Command) || !Read_Opt_Bool("EXTRAS", key, false)) continue;
        if (extra.Own) {
            extra.Own(Scene, Command, Grid);
            continue;
        }
        // An entry holding an empty function counts as not built, like a missing one. The result
        // of a compiler that does run is dropped, so it cannot turn ok false.
        const auto it = Compilers().find(*extra.Extra);
        if (it != Compilers().end() && it->second)
            it->second(Scene, Command, Grid);
        else
            ok = Report_Not_Built(extra.Name) && ok;
    }
    // The legends row has read the records by now; any left here would show up again in the next
    // scene's legends.
    Striplog_Color_Legends().clear();
    return ok && !Global_Abort_Requested();
}

void Install_Scene_Extras(TOutput_Services& Services)
{
    Services.Add_3D_Extras = [](Zb3D_Object& Scene, int Command, TSuperGrid* Grid, bool With_Faults) {
        return Add_3D_Extras(Scene, Command, Grid, With_Faults);
    };
}
