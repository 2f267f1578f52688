/*
 * Reduces solids to grids in three ways: horizontal slabs of one solid, whole solids listed in a
 * datasheet column, and the part of a solid between two grids named on each row. The slab path
 * saves a flat grid above and below each centre, hands both to Solid_To_Grid as constraints and,
 * if asked, maps the result. The other two paths read rows as TDataGator classes: columns and
 * options are bound in Initialize before rows arrive. One only queues files per row and converts
 * them in Finalize; the other converts at once and keeps a failure flag that Finalize reports.
 */
#include "compilers/solid/Solid_To_Grids.h"

#include "commands/Command_Features.h"
#include "commands/Command_Registry.h"
#include "commands/Output_Services.h"
#include "compilers/common/Grid_Export.h"
#include "compilers/common/Grid_To_Map.h"
#include "compilers/solid/Solid_To_Grid.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/Private_Temp_Folder.h"
#include "core/VNFiles_OS.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>

namespace {

constexpr int Slab_Command = 682;

// Empty without an open project, in which case Path_Inside_Folder refuses the zone outputs.
std::string Folder_Of_Project() { return Project ? Project->Folder() : std::string(); }

// A horizontal plane at Z on the solid's own columns, so the conversion reads it node for node.
bool Save_Plane(const TSolid& Solid, double Z, const std::string& File)
{
    TVN_Grid plane;
    Copy_Solid_XY_To_Grid(Solid, plane);
    // The nodes all hold the same elevation, so the range is a single value and can be set before
    // they are filled.
    plane.Z_Min = plane.Z_Max = Z;
    for (int i = 0; i < plane.X_Nodes; ++i)
        for (int j = 0; j < plane.Y_Nodes; ++j) plane.Save_Node(i, j, Z);
    return Save_Grid_Logged(&plane, File, "solid-to-grids constraint grid", nullptr, false);
}

// SPATIAL_FILTER Z_MIN / Z_MAX as they were at the start, put back on every way out.
struct TSpatial_Filter_Kept {
    // Must be constructed before the first slab changes the filter, or the slab's own window would
    // be taken for the user's. A key that is absent is read as 0 and so is written back as 0.
    TSpatial_Filter_Kept()
        : z_min(Read_Opt_Float("SPATIAL_FILTER", "Z_MIN", 0.0)), z_max(Read_Opt_Float("SPATIAL_FILTER", "Z_MAX", 0.0))
    {
    }
    ~TSpatial_Filter_Kept()
    {
        Write_Opt_Double(nullptr, "SPATIAL_FILTER", "Z_MIN", z_min);
        Write_Opt_Double(nullptr, "SPATIAL_FILTER", "Z_MAX", z_max);
    }
    double z_min, z_max;
};

// The slab's map: a new map document with the background and appended files the command
// allows, the grid, the extras, saved beside the grid; the saved name, or empty.
std::string Slab_Map(const std::string& Grid_File, const std::string& Map_File, TSuperGrid* Datasheet)
{
    TOutput_Services& s = Output_Services();
    auto map = std::make_unique<Zb2D_Object>(zbMap);
    // The user's option, the command's permission and an available service must all hold. The
    // service is asked for last, so it is not looked up for a background nobody wanted.
    if (Read_Opt_Bool("EXTRAS", "2D_BACKGROUND", false) && Command_Allows_2D_Background(Slab_Command) &&
        Service_Ready(s.Add_Map_Background, "The map background"))
        s.Add_Map_Background(*map);
    if (Read_Opt_Bool("EXTRAS", "2D_FILES", false) && Command_Allows_Map_2D_Files(Slab_Command) &&
        Service_Ready(s.Append_2D_Files, "Appending 2D files"))
        s.Append_2D_Files(*map, false, "APPEND_2D");
    TGrid_To_Map_Compiler compiler(Slab_Command);
    // The compiler draws into a borrowed document; the unique_ptr stays the owner and releases it
    // on the early returns too.
    compiler.Zb2D = map.get();
    compiler.Load_Grid_From_File = true;
    compiler.Grid_File_Name = Grid_File;
    compiler.Free_Grid_When_Finished = true;
    if (!compiler.Process()) return std::string();
    // Extras go on after the grid layer is drawn and before the save, so that the saved file
    // contains them.
    if (Service_Ready(s.Embellish_Map, "Adding the map extras")) s.Embellish_Map(*map, Slab_Command, Datasheet, -1, -1);
    if (!Save_Diagram_Logged(map.get(), Map_File, "solid-to-grids map file", nullptr)) {
        Current_Logger->Add("Error: Unable to save map file " + Map_File + ".");
        return std::string();
    }
    return Map_File;
}

// A viewer that is absent or fails costs only the display: the map is already on disk and the
// command's result is untouched.
void Show_Slab_Map(const std::string& Map_File, const std::string& Title, TOutput_Page_Control* Pages)
{
    TOutput_Services& s = Output_Services();
    if (!Service_Ready(s.Show_2D_Viewer, "The 2D viewer")) return;
    T2D_View_Request q;
    q.File_Name = Map_File;
    q.Width_Fraction = q.Height_Fraction = 0.8;
    q.Title = Title;
    q.Dock_Site = Pages;
    if (!s.Show_2D_Viewer(q))
        Current_Logger->Add("Warning: Unable to display Zembra2D diagram: " + Title + " (" + Map_File + ")");
}

}  // namespace

std::string Slab_Elevation_Text(double Z)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6f", Z);
    std::string t = text;
    const std::size_t dot = t.find('.');
    // Stripping is limited to text with a decimal point, and the point itself stops it, so the
    // zeros of a whole number survive: 100.000000 becomes "100." and then "100", and 12.500000
    // becomes "12.5". A tiny negative such as -0.0000001 prints as -0.000000, shrinks to "-0" and
    // is returned as "0".
    if (dot != std::string::npos) {
        while (!t.empty() && t.back() == '0') t.pop_back();
        if (!t.empty() && t.back() == '.') t.pop_back();
    }
    return t == "-0" ? "0" : t;
}

bool TSolid_To_Grids_Compiler::Process(TSuperGrid* Datasheet, TOutput_Page_Control* Pages)
{
    const char* s = "SOLID2GRIDS";
    // Declared ahead of the other work so that its destructor restores the filter on each return
    // below, the abort inside the loop included.
    const TSpatial_Filter_Kept kept;
    const std::string input = Read_Opt_Filename(s, "INPUT_SOLID", "");
    const std::string root = Read_Opt_String(s, "ROOT_NAME", "");
    const double z_initial = Read_Opt_Float(s, "Z_INITIAL", 0.0), z_final = Read_Opt_Float(s, "Z_FINAL", 0.0);
    // The sign of the increment is dropped because the loop below always runs downwards from the
    // higher elevation.
    const double increment = std::fabs(Read_Opt_Float(s, "Z_INCREMENT", 0.0));
    const double thickness = Read_Opt_Float(s, "THICKNESS", 0.0);
    const bool display = Read_Opt_Bool(s, "DISPLAY_MAPS", false);
    const bool use_spatial = Read_Opt_Bool(s, "USE_SPATIAL_THICKNESS", false);
    const double spatial = Read_Opt_Float(s, "SPATIAL_THICKNESS", 0.0);
    const int type = Read_Opt_Int("SOLID2GRID", "CONVERSION_TYPE", 0);
    Current_Logger->Add("Converting solid to grids ...");
    TSolid solid;
    if (!Load_Solid_Logged(&solid, input, "solid-to-grids input solid", nullptr, false)) return false;
    // Written as a negated comparison so that NaN is refused along with zero and negatives. A zero
    // increment would keep z at the top and the loop would never end.
    if (!(increment > 0) || !(thickness > 0)) {
        Current_Logger->Add("Error: Solid-to-grids increment and thickness must be greater than zero.");
        return false;
    }
    if (use_spatial && !(spatial > 0)) {
        Current_Logger->Add("Error: Solid-to-grids spatial thickness must be greater than zero.");
        return false;
    }
    const double top = std::max(z_initial, z_final), bottom = std::min(z_initial, z_final);
    // Each slab overwrites the same two temporary planes, so a conversion has to finish before the
    // next slab starts.
    const std::string top_file = Program_Temp_Folder() + "Top.VnGrd";
    const std::string base_file = Program_Temp_Folder() + "Base.VnGrd";
    const std::string folder = Folder_Of_Project();
    // The map window may be thicker or thinner than the converted slab: with THICKNESS 2 and a
    // spatial thickness of 10, the grid at 50 covers 49 to 51 while its map is filtered to 45 to
    // 55.
    const double map_half = (use_spatial ? spatial : thickness) / 2;
    // Centres from the slab count, so that rounding never drops the last one.
    const double slack = increment * 1e-9;
    bool all_converted = true;
    for (long n = 0;; ++n) {
        // From 0.3 down to 0 by 0.1, the fourth centre comes out near -5.6e-17 instead of 0; the
        // slack of 1e-10 still accepts it, and its name reads "0". From 100 to 95 by 2 the centres
        // are 100, 98 and 96, since 94 lies below the limit.
        const double z = top - static_cast<double>(n) * increment;
        if (z < bottom - slack) break;
        const std::string elevation = Slab_Elevation_Text(z);
        const std::string grid_file = Build_Safe_File_Name(folder, root, elevation, "VnGrd");
        // A slab that cannot be written (its reason raised or reported) leaves the others to go on.
        bool converted = false;
        // The && chain converts only when both planes were saved, so a plane left over from the
        // previous slab is not used by mistake. The flag lives outside the lambda because the
        // guarded step reports only whether it ran through.
        const bool ran = Run_Guarded_Step([&] {
            converted = Save_Plane(solid, z + thickness / 2, top_file) && Save_Plane(solid, z - thickness / 2, base_file) &&
                        Solid_To_Grid(solid, grid_file, true, top_file, true, base_file, type);
        });
        if (!ran || !converted) {
            Current_Logger->Add("Error: Unable to convert the solid slab at " + elevation + " to " + grid_file + ".");
            all_converted = false;
            // A user abort ends the whole command, whereas an ordinary failure moves on to the
            // next slab.
            if (Current_Logger->GetAborted()) return false;
            continue;
        }
        if (!Read_Opt_Bool("GENERAL", "CREATE_2D", false)) continue;
        // The filter has to be set before Slab_Map runs, because it reaches the map through the
        // settings and not as an argument.
        Write_Opt_Double(nullptr, "SPATIAL_FILTER", "Z_MIN", z - map_half);
        Write_Opt_Double(nullptr, "SPATIAL_FILTER", "Z_MAX", z + map_half);
        const std::string map_file =
            Slab_Map(grid_file, Build_Safe_File_Name(folder, root, elevation, "Vn2D"), Datasheet);
        // A map that could not be made is skipped here and leaves all_converted alone: the result
        // speaks for the grids only.
        if (display && !map_file.empty()) Show_Slab_Map(map_file, root, Pages);
    }
    return all_converted;
}

bool Run_Solid_To_Grids(TSuperGrid* Datasheet, TOutput_Page_Control* Pages)
{
    TSolid_To_Grids_Compiler compiler;
    return compiler.Process(Datasheet, Pages);
}

// ---- solids to grids

std::string Solids_2_Grids_Name(const std::string& Solid_File, const std::string& Suffix)
{
    std::string grid = Change_File_Ext(Solid_File, Suffix + ".VnGrd");
    // Only the first comma goes: "a,b,c.VnMod" with an empty suffix gives "ab,c.VnGrd".
    const std::size_t comma = grid.find(',');
    if (comma != std::string::npos) grid.erase(comma, 1);
    return grid;
}

void TSolids_2_Grids_Compiler::Initialize()
{
    Current_Logger->Overall_Percent("Converting Solids to Grids:", 0, 0);
    Current_Logger->Add("Counting files ...");
    DefCol(Solid_File, "SOLIDS2GRIDS", "SOLID_COLUMN", true);
    Grid_Column = Read_Opt_Int("SOLIDS2GRIDS", "GRID_COLUMN", 0);
    Conversion_Type = Read_Opt_Int("SOLID2GRID", "CONVERSION_TYPE", 0);
    Grid_Suffix = Read_Opt_String("TIME_MACHINE", "GRID_SUFFIX", "");
}

// Conversion waits for Finalize, where the number of files is known and progress can be scaled to
// it. A missing solid is warned about and left out, which fails the command only if no file
// remains.
void TSolids_2_Grids_Compiler::Process_Row(int GatorRow)
{
    const std::string solid = Solid_File->Value;
    if (Locate_Input_File_Logged(solid, "solids-to-grids input solid"))
        List.push_back({GatorRow, solid, Solids_2_Grids_Name(solid, Grid_Suffix)});
    else
        Current_Logger->Add("Warning: Solids-to-grids input solid does not exist: " + solid);
}

bool TSolids_2_Grids_Compiler::Finalize()
{
    if (List.empty()) {
        const int rows = GatorGrid ? GatorGrid->RowCount() - 2 : 0;
        Current_Logger->Add("Error: No valid solid files were found for grid conversion. Rows scanned: " +
                            std::to_string(rows) + ".");
        return false;
    }
    const std::size_t n = List.size();
    for (std::size_t i = 0; i < n; ++i) {
        const TRec& r = List[i];
        // Multiplying before dividing keeps the integer steps: four files start at 0, 24, 49 and
        // 74. The scale ends at 99, so 100 appears only after the last grid is done.
        Current_Logger->SetProgress(static_cast<int>(i * 99 / n));
        Current_Logger->Add("Converting " + Extract_File_Name(r.Solid_File) + " to " + Extract_File_Name(r.Grid_File) +
                            " ...");
        if (!Solid_File_To_Grid_Unconstrained(r.Solid_File, r.Grid_File, Conversion_Type)) return false;
        if (GatorGrid) {
            // The cell is filled only after its conversion succeeded, and receives the bare file
            // name without its folder.
            GatorGrid->Set_Cell(Grid_Column, r.Row, Extract_File_Name(r.Grid_File));
            GatorGrid->SetModified(true);
        }
        Current_Logger->SetProgress(static_cast<int>((i + 1) * 99 / n));
    }
    Current_Logger->SetProgress(100);
    return true;
}

// ---- solid to zone grids

std::string Path_Inside_Folder(const std::string& Folder, const std::string& Name)
{
    namespace fs = std::filesystem;
    if (Folder.empty() || Name.empty()) return std::string();
    const fs::path name(Name);
    // Joining a path that has its own root could replace the base folder, so such names are
    // refused before the join. The root name test also catches drive-relative Windows names like
    // "C:x".
    if (name.is_absolute() || name.has_root_name()) return std::string();
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::path(Folder), ec);
    if (ec) return std::string();
    // The weak form accepts a path whose last parts do not exist yet, as is usual for an output,
    // while still resolving links in the part that does.
    const fs::path full = fs::weakly_canonical(base / name, ec);
    if (ec) return std::string();
    const fs::path rel = full.lexically_relative(base);
    // With the folder as base, "a/../b.VnGrd" resolves to "b.VnGrd" and passes, "../b.VnGrd"
    // starts with ".." and is refused, and "." is the folder itself, not a file.
    if (rel.empty() || *rel.begin() == ".." || rel == ".") return std::string();
    return Include_Trailing_Separator(Folder) + Name;
}

void TSolid_To_Zones::Initialize()
{
    const char* s = "SOLID2ZONES";
    // Exactly three external columns replace the configured ones, so they must be set before
    // Initialize; any other count falls back to the settings.
    if (External_Columns.size() == 3) {
        DefCol(Superface, External_Columns[0], true);
        DefCol(Subface, External_Columns[1], true);
        DefCol(Grid_Output, External_Columns[2], true);
    } else {
        DefCol(Superface, s, "INPUT_GRID_A", true);
        DefCol(Subface, s, "INPUT_GRID_B", true);
        DefCol(Grid_Output, s, "OUTPUT_GRID", true);
    }
    Input_Model = Read_Opt_Filename(s, "INPUT_SOLID", "");
    Conversion_Type = Read_Opt_Int("SOLID2GRID", "CONVERSION_TYPE", 0);
    Create_Shape_Files = Read_Opt_Bool(s, "CREATE_SHAPE_FILES", false);
    Null_Replace = Read_Opt_Bool(s, "NULL_REPLACE", false);
    Null_Value = Read_Opt_Float(s, "NULL_VALUE", 0.0);
    Elevation = Read_Opt_Bool(s, "ELEVATION", false);
}

void TSolid_To_Zones::Process_Row(int GatorRow)
{
    if (!Superface || !Subface || !Grid_Output) return;
    const std::string folder = Folder_Of_Project();
    const std::string output = Path_Inside_Folder(folder, Grid_Output->Value);
    if (output.empty()) {
        Current_Logger->Add("Error: The solid-to-zones output grid \"" + Grid_Output->Value + "\" of row " +
                            std::to_string(GatorRow) + " is not inside the project folder.");
        // The flag lets the remaining rows run while Finalize still reports the failure.
        Failed = true;
        return;
    }
    bool converted = false;
    const bool ran = Run_Guarded_Step([&] {
        converted = Solid_File_To_Grid(Input_Model, output, true, Superface->Value, true, Subface->Value, Conversion_Type);
    });
    if (!ran || !converted) {
        Current_Logger->Add("Error: Unable to convert the solid between the grids of row " + std::to_string(GatorRow) +
                            " to " + output + ".");
        Failed = true;
        return;
    }
    if (!Create_Shape_Files) return;
    // Only the file name is kept, so the shapefile lands directly in the project folder: output
    // "zones/a.VnGrd" gives "a.shp" there.
    const std::string shape = Include_Trailing_Separator(folder) + Change_File_Ext(Extract_File_Name(output), ".shp");
    TGrid_Export exporter(output, Null_Replace, Null_Value);
    // The exporter reads the grid back from the file just written. Failing to open it is only a
    // warning, as the row's grid already exists.
    if (exporter.Open_Input_File())
        exporter.Export_Grid_To_Shape(shape, Elevation);
    else
        Current_Logger->Add("Warning: Unable to open solid-to-zones output grid for shape export: " + output);
}

// The base class finishes first whatever the rows did; the flag can only turn its success into
// failure.
bool TSolid_To_Zones::Finalize() { return TDataGator::Finalize() && !Failed; }
