/*
 * Samples up to four GeoTIFF elevation files at the nodes of the project grid and saves one merged
 * grid. Process allocates fGrid, passes the files through it in order, optionally fills the gaps,
 * and saves only if some node holds a value. For each file, Set_Converter points the global
 * coordinate converter from project to raster coordinates before Read_GeoTiff_Into_Grid looks up
 * nodes. Failures are shown where they occur, so callers just pass false upwards, and one failed
 * file abandons the whole import.
 */
#include "compilers/grid/GeoTiff_Import.h"

#include "coords/ConverterTransforms.h"
#include "coords/GeoTiff.h"
#include "core/CoordinateConverter.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/TypeDefs.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <regex>

namespace {

const std::string Section = "GEOTIFF_IMPORT";

void Error(const std::string& Text) { Devavu_Error(Text, 0); }

std::string Quoted(const std::string& Text) { return "\"" + Text + "\""; }

// An exception's message without its "Error:" prefixes, whatever their case.
std::string Without_Error_Words(const std::string& Text)
{
    static const std::regex error_word("error:", std::regex::icase);
    return std::regex_replace(Text, error_word, "");
}

// The raster properties of a file, with the two metadata errors.
bool Read_Properties(const std::string& File_Name, TRaster_Properties& Props)
{
    // Whether the read returns false or throws, the user has been told by the time this returns
    // false, so callers add no message.
    try {
        if (Read_GeoTiff_Dimensions(File_Name, Props)) return true;
        Error("Unable to read GeoTIFF metadata from " + Quoted(File_Name) + ".");
    } catch (const std::exception& e) {
        Error("Unable to read GeoTIFF metadata from " + Quoted(File_Name) + ": " + Without_Error_Words(e.what()));
    }
    return false;
}

}  // namespace

// Fills null nodes with the mean of their valid neighbours, up to eight, and repeats until none
// are left. Returns the number of the last pass; Stalled reports that a pass could fill nothing.
int Fill_Null_Nodes_By_Passes(TVN_Grid& Grid, bool& Stalled, const std::function<void(int Pass)>& Next_Pass)
{
    Stalled = false;
    const int nx = Grid.X_Nodes, ny = Grid.Y_Nodes;
    for (int pass = 1;; ++pass) {
        bool left = false, filled = false;
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) {
                // Written so that a NaN is not skipped and gets filled like a null; the negated
                // test on the neighbours keeps NaN out of the sum.
                if (Grid.Data[i][j] >= No_Data_Limit) continue;
                double sum = 0;
                int count = 0;
                for (int x = std::max(0, i - 1); x <= std::min(nx - 1, i + 1); ++x)
                    for (int y = std::max(0, j - 1); y <= std::min(ny - 1, j + 1); ++y) {
                        if ((x == i && y == j) || !(Grid.Data[x][y] >= No_Data_Limit)) continue;
                        sum += Grid.Data[x][y];
                        ++count;
                    }
                if (count > 0) {
                    // Values are stored in place, so nodes visited later in the same pass already
                    // use them. A single line of 10, null, null, 30 becomes 10, 10, 20, 30 in one
                    // pass, whereas null, null, 10 needs two because the first node is visited too
                    // early.
                    Grid.Save_Node(i, j, sum / count);
                    filled = true;
                } else {
                    left = true;
                }
            }
        if (!left) return pass;
        // Since values spread to all adjacent nodes, this happens only when the grid has no valid
        // node at all. Without the check the loop would never end.
        if (!filled) {
            Stalled = true;
            return pass;
        }
        // Called before the second and later passes, not before the first.
        if (Next_Pass) Next_Pass(pass + 1);
    }
}

TGeoTiff_Importer::TGeoTiff_Importer()
{
    for (int n = 1; n <= 4; ++n) {
        const std::string key = "FILE_" + std::to_string(n);
        // The first file is always taken, even if its name is blank; the others need their
        // INCLUDE_ option. Files and fKeys grow together, so the same index gives a file and the
        // settings key named in its error message.
        if (n > 1 && !Read_Opt_Bool(Section, "INCLUDE_" + key, false)) continue;
        Files.push_back(Read_Opt_Filename(Section, key, ""));
        fKeys.push_back(key);
    }
    Output_File = Read_Opt_Filename(Section, "OUTPUT_GRID", "");
    Interpolate = Read_Opt_Bool(Section, "INTERPOLATE", false);
}

// Defined here, where TVN_Grid is a complete type, so that fGrid can be deleted.
TGeoTiff_Importer::~TGeoTiff_Importer() = default;

bool TGeoTiff_Importer::Process()
{
    if (Output_File.empty()) {
        Error("No output grid file specified.");
        return false;
    }
    if (!Project) {
        Error("No project is open.");
        return false;
    }
    fGrid = std::make_unique<TVN_Grid>();
    const TModel_Axis x{Project->X.Min, Project->X.Spacing, Project->X.Nodes};
    const TModel_Axis y{Project->Y.Min, Project->Y.Spacing, Project->Y.Nodes};
    fGrid->Set_Dimensions_And_Allocate_Grid_Memory(x, y);
    // Nodes that no file covers keep this value, which marks them for filling or leaves them null
    // in the saved grid.
    fGrid->Initialize(Default_Z);
    // All files write into the same grid, so where two overlap the later one wins at nodes where
    // it has data.
    for (std::size_t f = 0; f < Files.size(); ++f)
        if (!Import_GeoTiff_File(Files[f], fKeys[f])) {
            fGrid.reset();
            return false;
        }
    // Filling comes before the check for data. On a grid without values it merely stalls with a
    // warning, and the check then reports the missing overlap.
    if (Interpolate) Fill_Null_Nodes();
    bool any = false;
    for (int i = 0; i < fGrid->X_Nodes && !any; ++i)
        for (int j = 0; j < fGrid->Y_Nodes && !any; ++j) any = fGrid->Data[i][j] >= No_Data_Limit;
    bool saved = false;
    if (!any) {
        Error("No GeoTIFF data was found within the project area.  The GeoTIFF file and project area do not overlap, "
              "or all values were flagged as NoData.");
    } else {
        saved = Save_Grid_Logged(fGrid.get(), Output_File, "GeoTIFF import grid", nullptr, true);
        if (!saved) Error("Unable to save GeoTIFF import grid: " + Quoted(Output_File) + ".");
    }
    fGrid.reset();
    return saved;
}

// The conversion runs from project to raster, because the reader walks the project nodes and looks
// each one up in the file. The converter is global, so this must be repeated for each file.
void TGeoTiff_Importer::Set_Converter(const TRaster_Properties& Props)
{
    Project->SetCCInDatFromProject();
    Global_Coordinate_Converter->OutDat = Props.Unitz;
    Conversion_Required = !Same_Proj_Definitions(Global_Coordinate_Converter->InDat, Props.Unitz);
}

bool TGeoTiff_Importer::Import_GeoTiff_File(const std::string& File_Name, const std::string& Key)
{
    if (!Locate_Input_File_Logged(File_Name, "GeoTIFF input file")) {
        if (Trim(File_Name).empty())
            Error("GeoTIFF input file name is blank (" + Section + "/" + Key + ").");
        else
            Error("GeoTIFF input file does not exist: " + File_Name);
        return false;
    }
    Current_Logger->Add("Processing " + Quoted(File_Name) + " ...");
    const std::string ext = Lower_Case(std::filesystem::path(File_Name).extension().string());
    if (ext != ".tif" && ext != ".tiff") {
        Error("GeoTIFF input file is not a TIFF/GeoTIFF file: " + Quoted(File_Name) + ".");
        return false;
    }
    TRaster_Properties props;
    if (!Read_Properties(File_Name, props)) return false;
    const TVN_Units out_z = Project->OutZUnits();
    // Only elevations are scaled by this; X and Y go through the converter. A height of 100 m
    // becomes 328.08399 in a project in feet, and other unit pairs keep a factor of 1.
    double factor = 1;
    if (props.Unitz.Z_Units == Linear_Feet && out_z == Linear_Meters) factor = 0.3048;
    else if (props.Unitz.Z_Units == Linear_Meters && out_z == Linear_Feet) factor = 3.2808399;
    try {
        Set_Converter(props);
    } catch (const std::exception& e) {
        Error("Unable to read GeoTIFF file " + Quoted(File_Name) + ": " + e.what());
        return false;
    }
    // Two rows also keep the progress total of ny - 1 above zero.
    if (fGrid->X_Nodes < 2 || fGrid->Y_Nodes < 2) {
        Error("GeoTIFF import requires at least two project grid nodes in both X and Y directions.");
        return false;
    }
    return Read_GeoTiff_Into_Grid(File_Name, factor);
}

bool TGeoTiff_Importer::Read_GeoTiff_Into_Grid(const std::string& File_Name, double Factor)
{
    try {
        auto tiff = std::make_unique<TGeoTIFF>();
        tiff->Open(File_Name, true);
        if (tiff->RastersCount() == 0) {
            Error("File " + Quoted(File_Name) +
                  " does not appear to be a valid GeoTIFF file; Model Space parameters are missing.");
            return false;
        }
        Current_Logger->Add("Reading the GeoTIFF elevations from " + Quoted(Extract_File_Name(File_Name)) + " ...");
        if (!tiff->ReadElevations(0)) {
            Error("Could not read the elevations from the GeoTIFF file.");
            return false;
        }
        TRaster_Properties props;
        if (!Read_Properties(File_Name, props)) return false;
        Set_Converter(props);
        Current_Logger->Add("Saving the GeoTIFF elevations to the grid ...");
        const int nx = fGrid->X_Nodes, ny = fGrid->Y_Nodes;
        // Holds one grid row as paired X and Y points, so both arrays have nx entries. They are
        // refilled for each row because reprojection replaces their contents with raster
        // coordinates.
        std::vector<double> xs(static_cast<std::size_t>(nx)), ys(static_cast<std::size_t>(nx));
        for (int r = ny - 1; r >= 0; --r) {
            for (int i = 0; i < nx; ++i) {
                xs[i] = fGrid->X_Min + i * fGrid->X_Spacing;
                ys[i] = fGrid->Y_Min + r * fGrid->Y_Spacing;
            }
            if (Conversion_Required) {
                std::string message;
                if (!Reproject_XY_Arrays(xs, ys, message)) {
                    Error("Could not reproject a project grid row into the GeoTIFF coordinate system: " +
                          (message.empty() ? std::string("The coordinate conversion did not return an error message.")
                                           : message));
                    return false;
                }
            }
            for (int i = 0; i < nx; ++i) {
                // By now the point is in the raster's coordinates and can be compared with its
                // extent. Nodes outside are skipped, which preserves values from earlier files.
                if (xs[i] < props.X_Min || xs[i] > props.X_Max || ys[i] < props.Y_Min || ys[i] > props.Y_Max) continue;
                const double z = tiff->GetElevation(0, xs[i], ys[i], Default_Z, InterpolateElev);
                // Default_Z is passed in as the marker for a missing elevation, so it is tested
                // before scaling; multiplied by the factor, it would no longer be recognised.
                if (z != Default_Z) fGrid->Save_Node(i, r, z * Factor);
            }
            // Rows run from the top down, so progress goes from 0 at r = ny - 1 to ny - 1 at r =
            // 0.
            Current_Logger->Percent(ny - r - 1, ny - 1);
        }
        return true;
    } catch (const std::exception& e) {
        Error("Unable to read GeoTIFF file " + Quoted(File_Name) + ": " + e.what());
        return false;
    }
}

void TGeoTiff_Importer::Fill_Null_Nodes()
{
    Current_Logger->Add("Interpolating unassigned nodes ...");
    bool stalled = false;
    // The log lists passes from #2 on, as the callback is not made for the first.
    Fill_Null_Nodes_By_Passes(*fGrid, stalled, [](int Pass) { Current_Logger->Add("Pass #" + std::to_string(Pass)); });
    if (stalled)
        Current_Logger->Add(
            "Warning: GeoTIFF interpolation stopped because the remaining null nodes have no valid neighboring values.");
}
