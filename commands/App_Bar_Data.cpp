/*
 * Holds the application bar's fixed table of groups, panels and buttons, looks up what is shown
 * for a single command, and starts commands. The table is plain constant data. A lookup turns a
 * script name into a command number first and then takes the other catalogue values by that
 * number. Starting goes through one replaceable function object kept in a local static, so this
 * code needs no link to the code that executes commands.
 */
#include "commands/App_Bar_Data.h"

#include "commands/dmCommand.h"
#include "platform/Dialogs.h"

#include <utility>

const std::vector<TApp_Bar_Group>& App_Bar_Groups()
{
    // Built once, on the first call, and handed out by reference, so references into it stay valid
    // while the program runs. Entries stand in display order, which is not the order of the panel
    // names: Panel_3A comes before Panel_2A. The image numbers run from 1 to 32 in that same order
    // without a gap.
    static const std::vector<TApp_Bar_Group> groups = {
        {"BoreOps_Group", "Borehole Operations",
         {{"Panel_1A",
           {{"Boremaps_Button", "Maps", "Create maps based on borehole collar locations.", 1},
            {"Striplogs_Button", "Striplogs", "Create 2D and 3D striplogs based on information within Borehole Database.", 2},
            {"Lithology_Button", "Lithology", "Model, analyze, and display lithology data.", 3}}},
          {"Panel_1B",
           {{"Stratigraphy_Button", "Stratigraphy", "Model, analyze, and display stratigraphy data.", 4},
            {"Idata_Button", "I-Data", "Model, analyze, and display quantitative interval-based data (e.g. geochemistry).", 5},
            {"Pdata_Button", "P-Data", "Model, analyze, and display quantitative point-based data (e.g. geophysics).", 6}}},
          {"Panel_1C",
           {{"Tdata_Button", "T-Data",
             "Model, analyze, and display quantitative interval-based time-stamped data (e.g. hydrochemistry).", 7},
            {"Fractures_Button", "Fractures", "Model, analyze, and display fracture data.", 8},
            {"Aquifers_Button", "Aquifers", "Model, analyze, and display aquifer-level data.", 9}}},
          {"Panel_1D",
           {{"Colors_Button", "Colors", "Model, analyze, and display color data.", 10},
            {"Vectors_Button", "Vectors", "Model, analyze, and display vector data.", 11},
            {"Production_Button", "Production", "Display production data.", 12}}}}},
        {"ModOps_Group", "ModOps",
         {{"Panel_3A",
           {{"Grid_Button", "Grid", "Create grids and perform mathematical operations and filtering.", 13},
            {"Solid_Button", "Solid", "Interpolate and manipulate solid (block) models.", 14},
            {"Volumetrics_Button", "Volume", "Compute volumetrics for grids, solids, and triangulation networks.", 15}}}}},
        {"Utilities_Group", "Utilities",
         {{"Panel_2A",
           {{"Map_Button", "Maps", "Create maps based on datasheet.", 16},
            {"Three_D_Button", "3-D", "Create miscellaneous three-dimensional diagrams based on Datasheet information.", 17},
            {"Earth_Button", "Earth", "Miscellaneous Google Earth applications.", 18}}},
          {"Panel_2B",
           {{"Hydro_Button", "Hydrology", "Hydrological applications.", 19},
            {"HydroChem_Button", "Hydrochem", "Hydrochemical applications.", 20},
            {"Linears_Button", "Linears", "Lineation diagrams and statistical analyses.", 21}}},
          {"Panel_2C",
           {{"Planes_Button", "Planes", "Planar feature diagrams and analyses.", 22},
            {"Stats_Button", "Stats", "Statistical operations (e.g. histograms, univariate reports, etc.)", 23},
            {"Survey_Button", "Survey", "Survey-related applications.", 24}}},
          {"Panel_2D",
           {{"Coords_Button", "Coords", "Convert coordinates within data sets and diagrams.", 25},
            {"Widgets_Button", "Widgets", "Miscellaneous conversions, computations, reference tables, etc.", 26},
            {"Misc_Button", "Misc.", "Miscellaneous utilities.", 27}}}}},
        {"Graphics_Group", "Graphics",
         {{"Panel_5A",
           {{"Tools_2D_Button", "2D Tools", "Miscellaneous 2D diagram-related operations.", 28},
            {"Embellish_Button", "Embellish", "Add content to existing maps, charts, profiles, and sections.", 29},
            {"Tools_3D_Button", "3D Tools", "Miscellaneous 3D diagram-related operations.", 30}}},
          {"Panel_5B",
           {{"Animate_Button", "Animate", "Create animations of morphing contours, block models, flyovers, etc.", 31},
            {"Images_Button", "Images", "Image-related map operations.", 32}}}}},
    };
    return groups;
}

TApp_Info App_Info_Of(const std::string& Search_String)
{
    TApp_Info info;
    std::string error;
    // The text in error is dropped: an unknown name is not reported here but carries on with the
    // number the lookup returns. The number must be known before the calls below, which all take
    // it.
    info.Command = Command_Number_Of(Search_String, error);
    info.Kvcl = "[" + Search_String + "]";
    info.Description = Command_Description_Of(info.Command);
    info.Image = Command_Image_Of(info.Command);
    info.Title = Command_Long_Title_Of(info.Command);
    return info;
}

namespace {

// Local to the function so that the object is constructed at first use. A launcher can then be
// installed during start-up without depending on the order in which source files initialise their
// globals.
TLaunch_Command& Launcher()
{
    static TLaunch_Command launcher;
    return launcher;
}

}  // namespace

// Returns the launcher that was set before, empty the first time, so a caller can put it back
// later. Passing an empty Value uninstalls the current one.
TLaunch_Command Set_Launch_Command(TLaunch_Command Value) { return std::exchange(Launcher(), std::move(Value)); }

void Launch_Command(int Command, TSuperGrid* Grid)
{
    // Calling an empty std::function throws std::bad_function_call, so this test turns that case
    // into a message. The command is dropped, not kept for later.
    if (!Launcher()) {
        Message_Dlg("The command launcher is not built yet.", mtError, {mbOK});
        return;
    }
    Launcher()(Command, Grid);
}
