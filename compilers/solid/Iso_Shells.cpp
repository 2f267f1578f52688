/*
 * Reads the settings of six shells and hands them, together with a solid loaded for the purpose,
 * to the 3D scene. Process needs the scene pointer and the solid's name set beforehand, and it
 * checks the model before it adds a group to the scene.
 */
#include "compilers/solid/Iso_Shells.h"

#include "Zembra3D/Zb3D_Object.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>

std::vector<TIso_Shell> Read_Iso_Shells()
{
    const std::string s = "THRESHOLDS";
    std::vector<TIso_Shell> shells(6);
    for (int n = 1; n <= 6; ++n) {
        const std::string k = std::to_string(n);
        // Keys count from 1 and the list from 0, so SHOW_3 fills entry 2. Shells that are off keep
        // their place in the list.
        TIso_Shell& shell = shells[static_cast<std::size_t>(n - 1)];
        // For shell 1 the test stops early and its SHOW key is not read.
        shell.On = n == 1 || Read_Opt_Bool(s, "SHOW_" + k, false);
        shell.Title = Read_Opt_String(s, "TITLE_" + k, "");
        shell.Wireframe = Read_Opt_Bool(s, "WIREFRAME_" + k, false);
        shell.Color = static_cast<TColor>(Read_Opt_Int(s, "COLOR_" + k, 0));
        // Dividing by 100.0 keeps the fraction: 35 becomes 0.35.
        shell.Opacity = Read_Opt_Int(s, "OPACITY_" + k, 0) / 100.0;
        shell.Threshold = Read_Opt_Float(s, "CUTOFF_" + k, 0.0);
    }
    return shells;
}

// Defined here because destroying the unique_ptr needs the complete TSolid, which the header only
// declares.
TSolid_To_IsoShells_Compiler::TSolid_To_IsoShells_Compiler() = default;
TSolid_To_IsoShells_Compiler::~TSolid_To_IsoShells_Compiler() = default;

bool TSolid_To_IsoShells_Compiler::Process()
{
    if (!Zb3D) {
        Current_Logger->Add("Error: No 3D diagram is available for isoshell rendering.");
        return false;
    }
    Solid = std::make_unique<TSolid>();
    // The model lives only for this run, whichever way it ends.
    struct TFree {
        // A reference to the member, so the reset empties the member itself on each return and on
        // an exception.
        std::unique_ptr<TSolid>& s;
        ~TFree() { s.reset(); }
    } free_solid{Solid};
    if (!Load_Solid_Logged(Solid.get(), Solid_Name, "isoshell input solid", nullptr, false)) return false;
    std::string message;
    if (!Check_Solid_Min_Nodes(Solid.get(), "Isoshell input solid", 1, 1, 1, message)) {
        Current_Logger->Add(message);
        return false;
    }
    const double g_min = Solid->g_min, g_max = Solid->g_max;
    if (std::fabs(g_max - g_min) <= 1e-7)
        Current_Logger->Add("Warning: Unable to display solid model: \"" + Solid_Name + "\".  Gmin = Gmax.");
    Current_Logger->Add("Creating isoshells ...");
    TScene_Element* group = Zb3D->group(Zb3D->DataNode, "IsoShells");
    Zb3D->IsoShells(group, Solid_Name, *Solid, g_min, g_max, Read_Iso_Shells(), -1e27);
    return true;
}
