// The grids the surface displays draw: the stratigraphic unit surfaces and block model, the
// isopach pair of units (optionally with the base truncated to the top) and a lithology type's
// upper and lower surfaces taken from a lithology solid.
#include "modelling/Engine2.h"

#include "core/File_Paths.h"
#include "database/VnDmF.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/FDQuery.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

namespace {

bool Flag(const std::string& Section, const std::string& Key) { return Read_Opt_Bool(Section, Key, false); }

// The base of the subface unit lowered to the top of the superface wherever it lies above it;
// nothing to do without a base file.
bool Truncate_Isopach_Base(const std::string& Superface, const std::string& Subface)
{
    const std::string top_file = E2_Object::Top_File(Superface), base_file = E2_Object::Base_File(Subface);
    if (!File_Exists(top_file)) return false;
    TVN_Grid top;
    if (!Load_Grid_Logged(&top, top_file, "strat-isopach superface grid", nullptr, false)) return false;
    if (!File_Exists(base_file)) return true;
    TVN_Grid base;
    if (!Load_Grid_Logged(&base, base_file, "strat-isopach subface grid", nullptr, false)) return false;
    for (int x = 0; x < base.X_Nodes; ++x)
        for (int y = 0; y < base.Y_Nodes; ++y)
            if (top.Node(x, y) < base.Node(x, y)) base.Data[x][y] = top.Node(x, y);
    // The loop above wrote to Data directly, so the range may still hold a maximum that no longer
    // occurs, such as 130. It is set to an empty range, with the minimum above the maximum, and
    // the nodes are stored again through Save_Node to rebuild it.
    base.Z_Min = 1e27, base.Z_Max = -1e27;
    for (int x = 0; x < base.X_Nodes; ++x)
        for (int y = 0; y < base.Y_Nodes; ++y) base.Save_Node(x, y, base.Node(x, y));
    return Save_Grid_Logged(&base, base_file, "strat-isopach truncated base grid", nullptr, false);
}

}  // namespace

// Registers the builders by name. They capture nothing and read their options when they run, so a
// change of settings takes effect at the next build without registering again.
void Register_Surface_Builders()
{
    Register_E2_Builder("Strat_Mod", [](E2_Object& e, TE2_Build& b) {
        const bool surfaces = Flag("STRATMOD", "INTERPOLATE_SURFACES");
        const bool block = b.Command == 757 && Flag("EXTRAS", "CREATE_STRAT_BLOCKMOD");
        // With neither surfaces nor a block model wanted, the build counts as done.
        if (!surfaces && !block) return true;
        return e.Strat_Mod(b.Command, surfaces, block, Read_Opt_Filename("STRAT_SOLID", "OUTPUT_SOLID", ""),
                           Flag("STRATMOD", "ALL_STRATA_TYPES"), false);
    });
    Register_E2_Builder("Isopach_Surfaces", [](E2_Object& e, TE2_Build& b) {
        const std::string superface = Read_Opt_String("ISOPACH", "SUPERFACE", "");
        const std::string subface = Read_Opt_String("ISOPACH", "SUBFACE", "");
        // Create_Strata does not set the grid dimensions itself, so they are settled before it is
        // called.
        if (!e.Set_Dimensions_For_All_Grids()) return false;
        // The final false keeps the baseplate out of isopachs, even when its options are active:
        // no flat base and no truncation at the plate.
        if (!e.Create_Strata(b.Command, superface, Flag("ISOPACH", "SUPERFACE_TOP"), subface,
                             Flag("ISOPACH", "SUBFACE_TOP"), false))
            return false;
        // The truncation runs only when negative thicknesses are to be filtered, and then its
        // result decides the outcome. It works on the files Create_Strata has just saved.
        return !Flag("ISOPACH", "FILTER_NEGATIVE") || Truncate_Isopach_Base(superface, subface);
    });
    // Arguments: TLith_Surface_Request*. An unknown type is skipped with a warning.
    Register_E2_Builder("Extract_Lithology_Surface", [](E2_Object& e, TE2_Build& b) {
        // The pointer form of any_cast gives null for an argument of another type instead of
        // throwing. The pointer held inside can be null as well, hence the two tests.
        TLith_Surface_Request* const* request = std::any_cast<TLith_Surface_Request*>(&b.Arguments);
        if (!request || !*request) return false;
        // The reference leads to the caller's own request, so the name, colour and grids are
        // delivered through it. The name and colour may already be set when a later step fails.
        TLith_Surface_Request& r = **request;
        const char* const section = "LITH_ISOPACH_3D";
        r.Unit = Read_Opt_String(section, "LITH_UNIT", "");
        const std::string input = Read_Opt_Filename(section, "INPUT_SOLID", "");
        const std::string upper = Read_Opt_Filename(section, "UPPER_OUTPUT_GRID", "");
        const std::string lower = Read_Opt_Filename(section, "LOWER_OUTPUT_GRID", "");
        double g = 0;
        bool found = false;
        // Without a database module the type counts as not found and takes the same warning.
        if (dmf) {
            std::unique_ptr<TFDQuery> types = dmf->GetUnits(lttLith, true, "GValue");
            if (types && types->Locate("Name", TVariant(r.Unit), loCaseInsensitive)) {
                found = true;
                g = types->FieldByName("GValue").AsFloat();
                r.Color = static_cast<TColor>(types->FieldByName("Background").AsInteger());
            }
        }
        if (!found) {
            Current_Logger->Add("Warning: The lithology type \"" + r.Unit + "\" is not in the lithology table; it is skipped.");
            return false;
        }
        TSolid solid;
        e.Solid_Name = input;
        if (!Load_Solid_Logged(&solid, input, "lithology solid diagram input solid", nullptr, false)) return false;
        // The same solid and G value serve both calls; the last argument selects the upper or the
        // lower surface. If the lower one fails, the request keeps the upper grid although the
        // build returns false.
        r.Upper = Extract_Lithology_Surface(solid, g, upper, true);
        if (!r.Upper) return false;
        r.Lower = Extract_Lithology_Surface(solid, g, lower, false);
        return r.Lower != nullptr;
    });
}
