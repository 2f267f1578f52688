#include "compilers/grid/Raster_Import.h"

#include "compilers/grid/GDAL_Tools.h"
#include "compilers/grid/GeoTiff_Import.h"
#include "compilers/grid/Grid_Combine.h"
#include "compilers/grid/Raster_2_Grid.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "coords/ConverterTransforms.h"
#include "coords/CoordinateTransform.h"
#include "core/CoordinateConverter.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/Node_Arithmetic.h"
#include "core/TextHelpers.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/Standby.h"

#include <gdal.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <vector>

namespace {

const std::string Section = "GDAL";
constexpr double Null_Value = -1e27;
constexpr double Null_Limit = -9.99999e26;

// A failure of the import: its line goes to the logger and the command gives false.
class ERaster_Import : public Exception {
public:
    using Exception::Exception;
};

[[noreturn]] void Fail(const std::string& Line) { throw ERaster_Import(Line); }

// The message of a located-file check that failed, as an error line.
bool Locate_Logged(const std::string& File, const std::string& What)
{
    TZap_Conversion_Result result;
    if (Locate_Input_File_Logged(File, What, &result)) return true;
    for (int i = 0; i < result.Message_Count(); ++i) {
        const TZap_Conversion_Message m = result.Get_Message(i);
        if (m.Kind != mk_Info) Current_Logger->Add("Error: " + m.Text);
    }
    return false;
}

std::string Unsupported_Type_Message(GDALDataType Type)
{
    const char* name = nullptr;
    switch (Type) {
    case GDT_UInt16: name = "unsigned 16-bit integer"; break;
    case GDT_UInt32: name = "unsigned 32-bit integer"; break;
    case GDT_Int32: name = "signed 32-bit integer"; break;
    case GDT_CInt32: name = "complex 32-bit integer"; break;
    case GDT_CFloat32: name = "complex 32-bit floating-point"; break;
    case GDT_CFloat64: name = "complex 64-bit floating-point"; break;
    default: break;
    }
    if (!name) return "Error: This program cannot determine how the z-values are stored. ";
    return std::string("Error: This program does not support ") + name +
           " z-values. Please send your raster file to Kelvorn and we will add the necessary driver.";
}

// Cell Index of a block buffer of the band's type, as a double.
double Cell_Value(const std::vector<std::uint8_t>& Buffer, GDALDataType Type, std::size_t Index)
{
    switch (Type) {
    case GDT_Byte: return Buffer[Index];
    case GDT_Int16: {
        std::int16_t v;
        std::memcpy(&v, Buffer.data() + Index * sizeof v, sizeof v);
        return v;
    }
    case GDT_Float32: {
        float v;
        std::memcpy(&v, Buffer.data() + Index * sizeof v, sizeof v);
        return v;
    }
    default: {
        double v;
        std::memcpy(&v, Buffer.data() + Index * sizeof v, sizeof v);
        return v;
    }
    }
}

// The dataset, converters and standby of one run, released on every way out.
struct TRun_Resources {
    TGDAL_Tools Tools;
    TGDAL_Dataset Dataset = nullptr;
    bool Standby = false;
    ~TRun_Resources()
    {
        Tools.CloseDataset(Dataset);
        if (Standby) Standby_Close();
    }
};

}  // namespace

// ------------------------------------------------------------ units and holes

TVN_Units Raster_Z_Units(const std::string& Band_Unit_Type, const std::string& Proj_Text)
{
    const std::string unit = Lower_Case(Trim(Band_Unit_Type));
    static const struct {
        const char* Name;
        TVN_Units Units;
    } names[] = {
        {"m", Linear_Meters},        {"metre", Linear_Meters},      {"meter", Linear_Meters},
        {"metres", Linear_Meters},   {"meters", Linear_Meters},     {"ft", Linear_Feet},
        {"foot", Linear_Feet},       {"feet", Linear_Feet},         {"international foot", Linear_Feet},
        {"us-ft", Linear_US_Feet},   {"ftus", Linear_US_Feet},      {"us survey foot", Linear_US_Feet},
        {"us survey feet", Linear_US_Feet},
    };
    for (const auto& n : names)
        if (unit == n.Name) return n.Units;
    // A whole "+units=" parameter: "+units=mm" or "+units=mi" are no metres.
    static const struct {
        const char* Id;
        TVN_Units Units;
    } ids[] = {{"m", Linear_Meters},      {"ft", Linear_Feet},        {"us-ft", Linear_US_Feet},
               {"km", Linear_Kilometers}, {"cm", Linear_Centimeters}, {"mi", Linear_Miles},
               {"yd", Linear_Yards},      {"in", Linear_Inches}};
    std::size_t at = 0;
    while ((at = Proj_Text.find("+units=", at)) != std::string::npos) {
        at += 7;
        std::size_t end = at;
        while (end < Proj_Text.size() && !std::isspace(static_cast<unsigned char>(Proj_Text[end]))) ++end;
        const std::string id = Lower_Case(Proj_Text.substr(at, end - at));
        for (const auto& i : ids)
            if (id == i.Id) return i.Units;
        // Another length unit: no feet or metres to convert between.
        return Units_Undefined;
    }
    return Linear_Meters;
}

void Fill_Raster_Holes(TVN_Grid& Grid, int Max_Half_Width)
{
    struct TFill {
        int X, Y;
        double Z;
    };
    std::vector<TFill> fills;
    const int nx = Grid.X_Nodes, ny = Grid.Y_Nodes;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            if (Grid.Data[i][j] >= Null_Limit) continue;
            for (int w = 1; w <= Max_Half_Width; ++w) {
                double sum = 0, weights = 0;
                const int x0 = std::max(0, i - w), x1 = std::min(nx - 1, i + w);
                const int y0 = std::max(0, j - w), y1 = std::min(ny - 1, j + w);
                for (int x = x0; x <= x1; ++x)
                    for (int y = y0; y <= y1; ++y) {
                        const double z = Grid.Data[x][y];
                        if (!(z >= Null_Limit)) continue;
                        const double d2 = double(x - i) * (x - i) + double(y - j) * (y - j);
                        sum += z / d2;
                        weights += 1 / d2;
                    }
                if (weights > 0) {
                    fills.push_back({i, j, sum / weights});
                    break;
                }
            }
        }
    for (const TFill& f : fills) Grid.Save_Node(f.X, f.Y, f.Z);
}

// ------------------------------------------------------------ the command

TRaster_Import_Compiler::TRaster_Import_Compiler()
    : Input_File_Name(Read_Opt_Filename(Section, "INPUT_FILE_NAME", "")),
      Output_File_Name(Read_Opt_Filename(Section, "OUTPUT_FILE_NAME", "")),
      Input_Scheme(Read_Opt_Int(Section, "INPUT_SCHEME", 0)),
      Input_SPC_Zone(Read_Opt_Int(Section, "INPUT_SPC_ZONE", 0)),
      Input_UTM_Datum(Read_Opt_Int(Section, "INPUT_UTM_DATUM", 0)),
      Input_UTM_Zone(Read_Opt_Int(Section, "INPUT_UTM_ZONE", 0)),
      Input_PJ_Params(Read_Opt_String(Section, "INPUT_PJ_PARAMS", "")),
      Z_Conversion(Read_Opt_Int(Section, "Z_CONVERSION", 0)),
      Normalized_Z_Min(Read_Opt_Float(Section, "Z_MIN", 0)),
      Normalized_Z_Max(Read_Opt_Float(Section, "Z_MAX", 0))
{
}

bool TRaster_Import_Compiler::Process() { return Process1(); }

bool TRaster_Import_Compiler::Process1()
{
    if (!Locate_Logged(Input_File_Name, "GDAL raster import file")) return false;
    try {
        TRun_Resources run;
        TProj4CoordinateConverter to_project, to_raster;
        run.Dataset = GDALOpen(Input_File_Name.c_str(), GA_ReadOnly);
        if (!run.Dataset) Fail("Error: Could not open dataset:  " + Input_File_Name);
        const auto ds = static_cast<GDALDatasetH>(run.Dataset);

        GDALRasterBandH band = GDALGetRasterCount(ds) > 0 ? GDALGetRasterBand(ds, 1) : nullptr;
        if (!band) Fail("Error: Unable to extract raster band.");
        const int W = GDALGetRasterBandXSize(band), H = GDALGetRasterBandYSize(band);
        if (W < 1 || H < 1)
            Fail("Error: GDAL reported invalid raster dimensions: " + std::to_string(W) + " x " + std::to_string(H) + ".");
        int has_no_data = 0;
        const double no_data = GDALGetRasterNoDataValue(band, &has_no_data);
        const int bands = GDALGetRasterCount(ds);
        if (bands > 1)
            Fail("Error: This file has " + std::to_string(bands) +
                 " bands.  A DEM should have exactly 1 band. This file appears to be an image (aerial photo or "
                 "hillshade), not an elevation model.  If you are using DroneDeploy, be sure to select the Export "
                 "\u2192 Elevation \u2192 DSM (or DTM) \u2192 GeoTIFF format.  Do NOT export the Orthomosaic.");
        double G[6];
        if (GDALGetGeoTransform(ds, G) != CE_None) Fail("Error: This is a non-georeferenced image.");
        int BW = 0, BH = 0;
        GDALGetBlockSize(band, &BW, &BH);
        if (BW < 1 || BH < 1)
            Fail("Error: GDAL reported an invalid raster block size: " + std::to_string(BW) + " x " + std::to_string(BH) +
                 ".");
        const GDALDataType type = GDALGetRasterDataType(band);
        if (type != GDT_Byte && type != GDT_Int16 && type != GDT_Float32 && type != GDT_Float64)
            Fail(Unsupported_Type_Message(type));

        // ---- the project's grid
        if (!Project) Fail("Error: No project is open.");
        const TDim& px = Project->X;
        const TDim& py = Project->Y;
        if (!(px.Spacing > 0) || !(py.Spacing > 0))
            Fail("Error: Project grid spacing must be greater than zero before importing a raster.");
        auto grid = std::make_unique<TVN_Grid>();
        grid->Set_Dimensions_And_Allocate_Grid_Memory(px.Min, px.Spacing, Nodes_From_Spacing(px.Min, px.Max, px.Spacing),
                                                      py.Min, py.Spacing, Nodes_From_Spacing(py.Min, py.Max, py.Spacing));
        grid->Initialize(Null_Value);
        const int nx = grid->X_Nodes, ny = grid->Y_Nodes;
        std::vector<double> distance(static_cast<std::size_t>(nx) * ny, std::numeric_limits<double>::max());
        double z_min = std::numeric_limits<double>::max(), z_max = -std::numeric_limits<double>::max();
        std::int64_t valid_cells = 0;

        // ---- coordinate systems
        TCoordinateConverter& cc = *Global_Coordinate_Converter;
        Project->SetUnitZFromProjectOut(cc.OutDat);
        TUnitz in = cc.InDat;
        bool conversion = false;
        switch (Input_Scheme) {
        case 0: {
            std::string proj, message;
            if (!run.Tools.Get_Projection(run.Dataset, proj, message)) {
                const std::string prj = Change_File_Ext(Input_File_Name, ".prj");
                if (std::filesystem::is_regular_file(prj)) proj = Prj_File_To_Proj_String(prj);
            }
            if (Trim(proj).empty())
                Fail(message.empty() ? "Error: Automatic CRS detection did not find a projection string."
                                     : "Error: " + message);
            in.XY_Units = XY_Custom;
            in.PJ_Params = proj;
            const char* unit_type = GDALGetRasterUnitType(band);
            in.Z_Units = Raster_Z_Units(unit_type ? unit_type : "", proj);
            conversion = !Same_Proj_Definitions(in, cc.OutDat);
            break;
        }
        case 1: in = cc.OutDat; break;
        case 2:
            in.XY_Units = XY_DD;
            conversion = !Same_Proj_Definitions(in, cc.OutDat);
            break;
        case 3:
            in.XY_Units = XY_SPC_Feet;
            in.SPC_Zone = Input_SPC_Zone;
            conversion = in.XY_Units != cc.OutDat.XY_Units || in.SPC_Zone != cc.OutDat.SPC_Zone;
            break;
        case 4:
            in.XY_Units = XY_UTM_Meters;
            in.DatumIdx = Input_UTM_Datum;
            in.UTM_Zone = Input_UTM_Zone;
            conversion = in.XY_Units != cc.OutDat.XY_Units || in.DatumIdx != cc.OutDat.DatumIdx ||
                         in.UTM_Zone != cc.OutDat.UTM_Zone;
            break;
        case 5:
            in.XY_Units = XY_Custom;
            in.PJ_Params = Input_PJ_Params;
            conversion = !Same_Proj_Definitions(in, cc.OutDat);
            break;
        default: Fail("Error: Unknown raster coordinate scheme " + std::to_string(Input_Scheme) + ".");
        }
        cc.InDat = in;
        int z_conversion = Z_Conversion;
        if (z_conversion == 0) {
            if (in.Z_Units == Linear_Meters && cc.OutDat.Z_Units == Linear_Feet) z_conversion = 2;
            else if (in.Z_Units == Linear_Feet && cc.OutDat.Z_Units == Linear_Meters) z_conversion = 1;
        }
        const double z_factor = z_conversion == 1 ? 0.3048 : z_conversion == 2 ? 3.2808399 : 1.0;
        to_project.SetUpFromCC();
        if (conversion) {
            to_raster.InTrans = TProj4CoordinateConverter::SetUnitz(cc.OutDat);
            to_raster.OutTrans = TProj4CoordinateConverter::SetUnitz(cc.InDat);
            to_raster.Initialize();
        }

        // ---- the project area in raster coordinates
        double bx0 = std::numeric_limits<double>::max(), by0 = bx0, bx1 = -bx0, by1 = -bx0;
        for (const double cx : {px.Min, px.Max})
            for (const double cy : {py.Min, py.Max}) {
                double x = cx, y = cy;
                if (conversion) {
                    to_raster.XYValue = {cx, cy};
                    bool ok = false;
                    try {
                        ok = to_raster.ProcessLite(1);
                    } catch (const std::exception&) {
                        ok = false;
                    }
                    if (!ok) Fail("Error: Could not convert project bounds into raster coordinates.");
                    x = to_raster.XYValue.X;
                    y = to_raster.XYValue.Y;
                }
                bx0 = std::min(bx0, x), bx1 = std::max(bx1, x);
                by0 = std::min(by0, y), by1 = std::max(by1, y);
            }

        // ---- the blocks
        const int across = (W + BW - 1) / BW, down = (H + BH - 1) / BH;
        Current_Logger->Add("Raster Blocks = " + std::to_string(across) + " x " + std::to_string(down));
        Standby_Show("Converting raster to Vantrel grid ...", false);
        run.Standby = true;
        const std::int64_t block_cells = std::int64_t(BW) * BH;
        if (block_cells < 1 || block_cells > 2147483647)
            Fail("Error: GDAL reported an invalid raster block cell count: " + std::to_string(block_cells) + ".");
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(block_cells) * GDALGetDataTypeSizeBytes(type));
        const double x_spacing = grid->X_Spacing, y_spacing = grid->Y_Spacing;
        const double x_min = grid->X_Min, y_min = grid->Y_Min;

        for (int j = 0; j < down; ++j) {
            for (int k = 0; k < across; ++k) {
                if (GDALReadBlock(band, k, j, buffer.data()) != CE_None)
                    Fail("Error: Unable to read raster block " + std::to_string(k) + ", " + std::to_string(j) + ".");
                int vw = 0, vh = 0;
                if (GDALGetActualBlockSize(band, k, j, &vw, &vh) != CE_None)
                    Fail("Error: Unable to determine the valid size for raster block " + std::to_string(k) + ", " +
                         std::to_string(j) + ".");
                for (int l = 0; l < vh; ++l)
                    for (int m = 0; m < vw; ++m) {
                        double z = Cell_Value(buffer, type, static_cast<std::size_t>(l) * BW + m);
                        if (has_no_data && z == no_data) continue;
                        const double c = double(k) * BW + m + 0.5, r = double(j) * BH + l + 0.5;
                        double X = G[0] + c * G[1] + r * G[2];
                        double Y = G[3] + c * G[4] + r * G[5];
                        if (X < bx0 || X > bx1 || Y < by0 || Y > by1) continue;
                        if (conversion) {
                            to_project.XYValue = {X, Y};
                            bool ok = false;
                            try {
                                ok = to_project.ProcessLite(1);
                            } catch (const std::exception& e) {
                                Fail(std::string("Error: Coordinate conversion failed while importing raster: ") +
                                     e.what());
                            }
                            if (!ok) continue;
                            X = to_project.XYValue.X;
                            Y = to_project.XYValue.Y;
                        }
                        // NaN cells, infinities and values at or below the null limit are no data.
                        if (!(z > Null_Limit) || !std::isfinite(z)) continue;
                        ++valid_cells;
                        z *= z_factor;
                        // The nearest node, halves to the even one (as TVN_Grid::X_Local).
                        const double fx = std::nearbyint((X - x_min) / x_spacing);
                        const double fy = std::nearbyint((Y - y_min) / y_spacing);
                        if (!(fx >= 0 && fy >= 0 && fx < nx && fy < ny)) continue;
                        const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
                        const double dx = (X - grid->X_Global(ix)) / x_spacing, dy = (Y - grid->Y_Global(iy)) / y_spacing;
                        const double d2 = dx * dx + dy * dy;
                        double& best = distance[static_cast<std::size_t>(iy) * nx + ix];
                        if (d2 < best) {
                            best = d2;
                            grid->Data[ix][iy] = z;
                            z_min = std::min(z_min, z), z_max = std::max(z_max, z);
                        }
                    }
            }
            Standby_Progress(j + 1, down);
        }
        if (valid_cells == 0)
            Fail("Error: No raster data was found within the project area.  The raster file and project area do not "
                 "overlap, or all values were flagged as NoData.  Please verify that your project extents and your "
                 "raster file cover the same geographic area.");

        grid->Z_Min = z_min, grid->Z_Max = z_max;
        Fill_Raster_Holes(*grid);
        if (z_conversion == 3) {
            const double range = z_max - z_min;
            if (std::fabs(range) <= 1e-7)
                Fail("Error: Cannot normalize raster elevations because all valid raster values are the same.");
            for (int i = 0; i < nx; ++i)
                for (int j2 = 0; j2 < ny; ++j2) {
                    const double z = grid->Data[i][j2];
                    if (z > Null_Limit)
                        grid->Data[i][j2] =
                            Normalized_Z_Min + (z - z_min) / range * (Normalized_Z_Max - Normalized_Z_Min);
                }
            grid->Z_Min = std::min(Normalized_Z_Min, Normalized_Z_Max);
            grid->Z_Max = std::max(Normalized_Z_Min, Normalized_Z_Max);
        }
        return Save_Grid_Logged(grid.get(), Output_File_Name, "GDAL raster-import grid", nullptr, true);
    } catch (const ERaster_Import& e) {
        Current_Logger->Add(e.what());
        return false;
    }
}

// ------------------------------------------------------------ rows

namespace {

TCommand_Row Import_Row(int Command, std::string Section_Name, std::string Output_Key, bool Exported,
                        std::function<bool()> Import)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = [Section_Name = std::move(Section_Name), Output_Key = std::move(Output_Key), Exported,
                Import = std::move(Import)](TMaster_Compiler& Run, TCommand_Context&) {
        bool done = false;
        if (!Run_Guarded_Step([&] { done = Import(); }) || !done) return false;
        bool ok = Run.Display_Output_Grid(Section_Name, Output_Key);
        if (Exported) ok = Export_If_Asked(Read_Opt_Filename(Section_Name, Output_Key, "")) && ok;
        return ok;
    };
    return row;
}

}  // namespace

void Add_Raster_Import_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Import_Row(1039, "GEOTIFF_IMPORT", "OUTPUT_GRID", false, [] { return TGeoTiff_Importer().Process(); }));
    Registry.Register(Import_Row(1058, "GRID_IMPORT", "OUTPUT_GRID", false, [] { return TRaster_2_Grid_Compiler().Process(); }));
    Registry.Register(Import_Row(1074, "GDAL", "OUTPUT_FILE_NAME", true, [] { return TRaster_Import_Compiler().Process(); }));
}
