/*
 * Takes one grid file through a load and into one format writer, with the loaded grid held in
 * TGrid_Export::grid between the two steps. Run_Grid_Export looks up the command's settings
 * section, opens the input and lets Export_Grid_By_Command read the options and pick the method,
 * once or for each file of the project folder. Open_Input_File has to succeed before an export
 * method is called, except for GXF, which loads its own copy. Text writers hand back messages that
 * Report logs, while the binary, DXF and shapefile writers share Checked_Write. Failures come back
 * as false with a logged line rather than as exceptions.
 */
#include "compilers/common/Grid_Export.h"

#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/Zap_Types.h"
#include "gridding/Grid_Ascii_Writers.h"
#include "gridding/Grid_Export_Writers.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <filesystem>
#include <functional>

namespace {

const std::string Export_Section = "GRID_EXPORT";

// Current_Logger is used without a null check, so a logger has to be in place before an export
// starts.
void Log(const std::string& line) { Current_Logger->Add(line); }

// The messages of a text writer's result: its errors and warnings, so a failed save is seen.
bool Report(bool ok, const TZap_Conversion_Result& result)
{
    // Informational messages are dropped here; errors and warnings are logged with their label.
    for (int i = 0; i < result.Message_Count(); ++i) {
        const TZap_Conversion_Message m = result.Messages(i);
        if (m.Kind != mk_Info) Log(TZap_Conversion_Result::Labelled(m));
    }
    // The writer's own verdict is passed on unchanged, so a warning alone does not turn a
    // successful save into a failed export.
    return ok;
}

// The logged output-file check of the binary and DXF writers; a failure is a warning.
bool Output_Checked(const std::string& file, const std::string& what)
{
    std::string error;
    if (Check_Output_File_Logged(file, what, error)) return true;
    Log("Warning: " + error);
    return false;
}

std::string Start_Line(const std::string& format, const std::string& file, bool closed = true)
{
    return "Converting to " + format + " [" + file + (closed ? "] ..." : " ...");
}

// A writer's own exceptions (a full disk, a folder that went away) fail the export.
bool Guarded(const std::function<bool()>& write)
{
    // The exception text goes to the log and the caller sees an ordinary false, which lets a bulk
    // run carry on with its next file. Exceptions not derived from std::exception still pass
    // through.
    try {
        return write();
    } catch (const std::exception& e) {
        Log("Error: " + std::string(e.what()));
        return false;
    }
}

}  // namespace

// The settings are read once, at construction. In a bulk run one exporter serves all files, so the
// same null replacement applies to each of them.
TGrid_Export::TGrid_Export()
    : TGrid_Export(Read_Opt_Filename(Export_Section, "INPUT_GRID", ""),
                   Read_Opt_Bool(Export_Section, "REPLACE_NULLS", false),
                   Read_Opt_Float(Export_Section, "NULL_REPLACEMENT", 0))
{
}

TGrid_Export::TGrid_Export(const std::string& file_name, bool null_replace, double null_value)
    : input_file_name(file_name), replace_nulls(null_replace), null_replacement(null_value)
{
}

// Defined here, where TVN_Grid is a complete type. The header only forward-declares it, and the
// unique_ptr member could not delete it there.
TGrid_Export::~TGrid_Export() = default;

// Loads into a local grid and moves it into the member as the last step, so grid is either null or
// fully loaded with its nulls already replaced.
bool TGrid_Export::Open_Input_File()
{
    // The previous grid goes first. In bulk mode a failed load can therefore not leave the last
    // file's grid behind to be exported under a new name.
    grid.reset();
    // With an error_code the file test answers false for an unreachable path instead of throwing,
    // so such a path ends in the same warning as a missing file.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(input_file_name, ec)) {
        Log("Warning: Grid export input file does not exist: " + input_file_name);
        return false;
    }
    Log("Loading " + input_file_name + " ...");
    auto loaded = std::make_unique<TVN_Grid>();
    bool ok = false;
    try {
        ok = Load_Grid_Logged(loaded.get(), input_file_name, "grid export input", nullptr, true);
    } catch (const std::exception& e) {
        Log("Error: " + std::string(e.what()));
        ok = false;
    }
    if (!ok) return false;
    // A node counts as null when its value is strictly below No_Data_Limit; a value equal to the
    // limit is kept. This has to happen before the grid is moved to the member, since the writers
    // take the values as they find them.
    if (replace_nulls)
        for (int x = 0; x < loaded->X_Nodes; ++x)
            for (int y = 0; y < loaded->Y_Nodes; ++y)
                if (loaded->Node(x, y) < No_Data_Limit) loaded->Save_Node(x, y, null_replacement);
    grid = std::move(loaded);
    return true;
}

bool TGrid_Export::Export_Grid_To_Ascii_Matrix(const std::string& output_file_name, int z_decimals, int delimiter)
{
    Log(Start_Line("ASCII matrix format", output_file_name));
    // The result is passed to Report by reference, and the writer runs while the arguments are
    // evaluated, so Report sees the finished messages whatever the order of evaluation. The other
    // text exports use the same pattern.
    TZap_Conversion_Result r;
    return Report(Write_Ascii_Matrix_Grid(grid.get(), output_file_name, z_decimals, delimiter, &r), r);
}

bool TGrid_Export::Export_Grid_To_Ascii_Xyz(const std::string& output_file_name, bool export_nulls,
                                            bool ascii_xyz_header, int xy_decimals, int z_decimals, int delimiter)
{
    Log(Start_Line("ASCII XYZ format", output_file_name));
    TZap_Conversion_Result r;
    return Report(Write_Ascii_Xyz_Grid(grid.get(), output_file_name, export_nulls, ascii_xyz_header, xy_decimals,
                                       z_decimals, delimiter, &r),
                  r);
}

bool TGrid_Export::Export_Grid_To_Enz_Format(const std::string& output_file_name)
{
    Log(Start_Line("Ohio Automation ENZ format", output_file_name));
    TZap_Conversion_Result r;
    return Report(Write_Enz_Grid(grid.get(), output_file_name, &r), r);
}

bool TGrid_Export::Export_Grid_To_Esri_Ascii(const std::string& output_file_name, int xy_decimals, int z_decimals)
{
    Log(Start_Line("ESRI ASCIIGRID grid", output_file_name, false));
    // An ESRI ASCII grid is normally described by one cell size, so spacings such as 10 and 10.5
    // are refused before the writer is called. The 1e-8 tolerance lets rounding differences
    // through. With no grid loaded the test is skipped and the writer receives the null pointer.
    if (grid && !Near_Zero(grid->X_Spacing - grid->Y_Spacing, 1e-8)) {
        Log("Warning: ESRI ASCII grid export requires equal X and Y spacing.");
        return false;
    }
    TZap_Conversion_Result r;
    return Report(Write_Esri_Ascii_Grid(grid.get(), output_file_name, xy_decimals, z_decimals, &r), r);
}

bool TGrid_Export::Export_Grid_To_Surfer_Ascii(const std::string& output_file_name)
{
    Log(Start_Line("Surfer grid", output_file_name));
    TZap_Conversion_Result r;
    return Report(Write_Surfer_Ascii_Grid(grid.get(), output_file_name, &r), r);
}

// The parameter hides the member of the same name, so the file loaded here is the one the caller
// names. On success the fresh copy also replaces the grid member, and later exports from the same
// object use it, without null replacement.
bool TGrid_Export::Export_Grid_To_Gxf_Format(const std::string& input_file_name, const std::string& output_file_name)
{
    // The file is read again, so null replacement does not apply to this format.
    Log("Opening " + input_file_name);
    auto reloaded = std::make_unique<TVN_Grid>();
    // Stays false when the load throws, because the assignment is then never reached; both kinds
    // of failure end in the warning below.
    bool ok = false;
    try {
        ok = Load_Grid_Logged(reloaded.get(), input_file_name, "Geosoft GXF grid export input", nullptr, true);
    } catch (const std::exception& e) {
        Log("Error: " + std::string(e.what()));
    }
    if (!ok) {
        Log("Warning: Unable to load grid for Geosoft GXF export: " + input_file_name);
        return false;
    }
    // Reached only after a successful load, so a failed one leaves the grid opened earlier in
    // place.
    grid = std::move(reloaded);
    Log("  Writing grid data...");
    TZap_Conversion_Result r;
    return Report(
        Write_Gxf_Grid(grid.get(), output_file_name, "Vantrel: " + Extract_File_Name(input_file_name), &r), r);
}

bool TGrid_Export::Export_Grid_To_GeoTiff(const std::string& output_file_name)
{
    Log(Start_Line("GeoTIFF grid", output_file_name));
    // Write_GeoTiff_Grid takes a reference, so the null grid has to be turned away before the
    // pointer is dereferenced. This format does not go through Output_Checked.
    if (!grid) {
        Log("Warning: GeoTIFF export requires a non-empty input grid.");
        return false;
    }
    return Guarded([&] { return Write_GeoTiff_Grid(*grid, output_file_name); });
}

namespace {

// The common steps of the binary and DXF writers: the output check, the start line, the writer.
bool Checked_Write(const TVN_Grid* grid, const std::string& file, const std::string& what, const std::string& start,
                   const std::function<bool(const TVN_Grid&)>& write)
{
    // The output check comes first, so a refused file name ends the export with its warning and
    // without a start line in the log.
    if (!Output_Checked(file, what)) return false;
    Log(start);
    if (!grid) {
        Log("Error: Grid is not assigned.");
        return false;
    }
    // The callback runs before this function returns, which is why the callers' lambdas may
    // capture their parameters and local options by reference.
    return Guarded([&] { return write(*grid); });
}

}  // namespace

bool TGrid_Export::Export_Grid_To_Dxf_Matrix(const std::string& output_file_name, int dxf_layer, int dxf_color,
                                             bool dxf_rescale, double dxf_horizontal_scaler,
                                             double dxf_vertical_scaler, bool dxf_plot_skirt, bool dxf_auto_skirt,
                                             double dxf_skirt_elevation)
{
    // The values are matched to the members of TDxf_Mesh_Options by position. Neighbours of the
    // same type, such as the two scalers or the two skirt flags, could be swapped without a
    // compile error, so keep this order in step with the struct.
    const TDxf_Mesh_Options o{dxf_layer,           dxf_color,      dxf_rescale,    dxf_horizontal_scaler,
                              dxf_vertical_scaler, dxf_plot_skirt, dxf_auto_skirt, dxf_skirt_elevation};
    return Checked_Write(grid.get(), output_file_name, "DXF grid export file", Start_Line("DXF mesh", output_file_name),
                         [&](const TVN_Grid& g) { return Write_Dxf_Mesh_Grid(g, output_file_name, o); });
}

bool TGrid_Export::Export_Grid_To_Kvtm_Format(const std::string& output_file_name)
{
    return Checked_Write(grid.get(), output_file_name, "KVTM grid export file",
                         Start_Line("Kelvorn Terrain Model", output_file_name),
                         [&](const TVN_Grid& g) { return Write_Kvtm_Grid(g, output_file_name); });
}

bool TGrid_Export::Export_Grid_To_Vn7_Format(const std::string& output_file_name)
{
    return Checked_Write(grid.get(), output_file_name, "VN7 grid export file",
                         Start_Line("Vantrel/7 grid", output_file_name, false),
                         [&](const TVN_Grid& g) { return Write_Vn7_Grid(g, output_file_name); });
}

bool TGrid_Export::Export_Grid_To_Surfer_Binary(const std::string& output_file_name)
{
    return Checked_Write(grid.get(), output_file_name, "Surfer binary grid export file",
                         Start_Line("Surfer grid", output_file_name, false),
                         [&](const TVN_Grid& g) { return Write_Surfer6_Binary_Grid(g, output_file_name); });
}

bool TGrid_Export::Export_Grid_To_Surfer_7_Binary(const std::string& output_file_name)
{
    return Checked_Write(grid.get(), output_file_name, "Surfer 7 grid export file",
                         Start_Line("Surfer grid", output_file_name, false),
                         [&](const TVN_Grid& g) { return Write_Surfer7_Binary_Grid(g, output_file_name); });
}

bool TGrid_Export::Export_Grid_To_Vistapro(const std::string& output_file_name)
{
    return Checked_Write(grid.get(), output_file_name, "VistaPro grid export file",
                         Start_Line("VistaPro Binary Model", output_file_name),
                         [&](const TVN_Grid& g) { return Write_Vistapro_Grid(g, output_file_name); });
}

bool TGrid_Export::Export_Grid_To_Shape(const std::string& output_file_name, bool elevations)
{
    const bool ok = Checked_Write(grid.get(), output_file_name, "shapefile grid export file",
                                  Start_Line("Shape format", output_file_name),
                                  [&](const TVN_Grid& g) { return Write_Shape_Grid(g, output_file_name, elevations); });
    // The result is held in ok so that the gauges are hidden after a failure as well as after a
    // success.
    Current_Logger->Hide_Gauges();
    return ok;
}

// For an unknown command both output strings keep the values they came in with, so the caller has
// to test the result before using them.
bool Grid_Export_Target(int command, std::string& section, std::string& bulk_extension)
{
    struct TTarget {
        int command;
        const char* section;
        const char* extension;
    };
    // Each command listed here also needs a case in Export_Grid_By_Command; without one it would
    // pass the lookup and then fail in the default branch with no message. Commands 276 and 277
    // share a writer but have separate sections, so each keeps its own OUTPUT_FILE.
    static const TTarget targets[] = {
        {259, "GRID_2_DXF_MATRIX", ".dxf"},      {260, "GRID_2_ENZ", ".enz"},
        {261, "GRID_2_ESRI_ASCII", ".txt"},      {263, "GRID_2_GEOSOFT_GXF", ".gxf"},
        {266, "GRID_2_KVTM", ".kvtm"},           {268, "GRID_2_VN7", ".bin"},
        {269, "GRID_2_SHAPE", ".shp"},           {275, "GRID_2_SURFER_6_BINARY", ".grd"},
        {276, "GRID_2_SURFER_7_BINARY", ".grd"}, {277, "GRID_2_SURFER_8_BINARY", ".grd"},
        {278, "GRID_2_SURFER_ASCII", ".grd"},    {279, "GRID_2_TXT_MATRIX", ".txt"},
        {280, "GRID_2_TXT_XYZ", ".txt"},         {281, "GRID_2_VISTAPRO", ".grd"},
        {1085, "GRID_2_GEOTIFF", ".tif"},
    };
    for (const TTarget& t : targets)
        if (t.command == command) {
            section = t.section;
            bulk_extension = t.extension;
            return true;
        }
    return false;
}

std::vector<std::string> List_Files_With_Extension(const std::string& folder, const std::string& extension)
{
    // Both sides of the comparison are lowered: "VnGrd" and ".VnGrd" each become ".vngrd" and
    // match a file named TOP.VNGRD.
    std::string wanted = Lower_Case(extension);
    if (wanted.empty() || wanted[0] != '.') wanted = "." + wanted;
    std::vector<std::string> files;
    std::error_code ec;
    // A folder that cannot be opened sets ec and gives an empty list instead of an exception. An
    // error while advancing ends the loop with the files found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        // If the type of one entry cannot be read, only that entry is skipped, because the
        // increment sets ec anew before the loop condition tests it.
        if (!it->is_regular_file(ec)) continue;
        if (Lower_Case(it->path().extension().string()) == wanted) files.push_back(it->path().string());
    }
    return files;
}

namespace {

// The output file and the options peculiar to a format come from the command's own section, while
// the text options shared by several formats come from GRID_EXPORT.
bool Export_Grid_By_Command(TGrid_Export& exporter, int command, const std::string& section)
{
    const std::string& g = Export_Section;
    const std::string out = Read_Opt_Filename(section, "OUTPUT_FILE", "");
    const int xy_decimals = Read_Opt_Int(g, "XY_DECIMALS", 0);
    const int z_decimals = Read_Opt_Int(g, "Z_DECIMALS", 0);
    const int delimiter = Read_Opt_Int(g, "DELIMITER", 0);
    switch (command) {
    case 259: {
        const std::string& d = section;
        return exporter.Export_Grid_To_Dxf_Matrix(
            out, Read_Opt_Int(d, "DXF_LAYER", 0), static_cast<int>(Read_Opt_Color(d, "DXF_COLOR", 0)),
            Read_Opt_Bool(d, "DXF_RESCALE", false), Read_Opt_Float(d, "DXF_HSCALE", 0), Read_Opt_Float(d, "DXF_VSCALE", 0),
            Read_Opt_Bool(d, "DXF_SKIRT", false), Read_Opt_Bool(d, "DXF_AUTOSKIRT", false),
            Read_Opt_Float(d, "DXF_SKIRT_ELEVATION", 0));
    }
    case 260: return exporter.Export_Grid_To_Enz_Format(out);
    case 261: return exporter.Export_Grid_To_Esri_Ascii(out, xy_decimals, z_decimals);
    // The exporter's current input name is handed over, so in bulk mode each file is loaded a
    // second time for this format.
    case 263: return exporter.Export_Grid_To_Gxf_Format(exporter.input_file_name, out);
    case 266: return exporter.Export_Grid_To_Kvtm_Format(out);
    case 268: return exporter.Export_Grid_To_Vn7_Format(out);
    case 269: return exporter.Export_Grid_To_Shape(out, Read_Opt_Bool(section, "ELEVATION", false));
    case 275: return exporter.Export_Grid_To_Surfer_Binary(out);
    case 276:
    case 277: return exporter.Export_Grid_To_Surfer_7_Binary(out);
    case 278: return exporter.Export_Grid_To_Surfer_Ascii(out);
    case 279: return exporter.Export_Grid_To_Ascii_Matrix(out, z_decimals, delimiter);
    case 280:
        return exporter.Export_Grid_To_Ascii_Xyz(out, Read_Opt_Bool(g, "EXPORT_NULLS", false),
                                                 Read_Opt_Bool(g, "INCLUDE_HEADER", false), xy_decimals, z_decimals,
                                                 delimiter);
    case 281: return exporter.Export_Grid_To_Vistapro(out);
    case 1085: return exporter.Export_Grid_To_GeoTiff(out);
    // Run_Grid_Export has already turned unknown numbers away, and each command in the target
    // table has a case above.
    default: return false;
    }
}

}  // namespace

bool Run_Grid_Export(int command, const std::string& input_grid)
{
    std::string section, extension;
    if (!Grid_Export_Target(command, section, extension)) {
        Log("Error: Command " + std::to_string(command) + " is no grid export.");
        return false;
    }
    // A grid file passed by the caller wins over the BULK setting, so an automatic export never
    // spreads to the whole project folder.
    const bool bulk = input_grid.empty() && Read_Opt_Bool("GRID_CONVERSION", "BULK", false);
    TGrid_Export exporter;
    if (!bulk) {
        if (!input_grid.empty()) exporter.input_file_name = input_grid;
        // The && keeps the writer from running when the input could not be loaded.
        return exporter.Open_Input_File() && Export_Grid_By_Command(exporter, command, section);
    }
    bool ok = true;
    // The list is complete before the first export, so files created during the run are not picked
    // up. A folder without matching grids leaves ok true.
    for (const std::string& file : List_Files_With_Extension(Read_Opt_String("SYS", "PROJECT_FOLDER", ""), ".VnGrd")) {
        Log("Exporting " + file);
        // Export_Grid_By_Command reads OUTPUT_FILE back from the settings, so it has to be written
        // before the call. For command 259, top.VnGrd gives top.dxf. After the run the setting
        // keeps the name made for the last file.
        Write_Opt_String(nullptr, section, "OUTPUT_FILE", Change_File_Ext(file, extension));
        exporter.input_file_name = file;
        // ok stands last on purpose: placed first, one failure would short-circuit the rest and
        // the remaining files would not be exported. Once false it stays false.
        ok = exporter.Open_Input_File() && Export_Grid_By_Command(exporter, command, section) && ok;
    }
    return ok;
}
