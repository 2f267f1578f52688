/*
 * Brings a single-band elevation raster, read through GDAL, onto the project's grid. Read_Grid
 * checks the dataset, settles the coordinate systems and Z factor, gives each node the valid cell
 * nearest to it, fills small gaps and may rescale the result, which Process1 then saves. Upright
 * rasters in the project's own system go through the TAligned structures on several threads; the
 * rest are placed cell by cell on the calling thread. Failures travel as ERaster_Import to the end
 * of Read_Grid, while worker threads leave their text in their run for the caller to raise. The
 * rows at the end tie this import and two related ones to their command numbers.
 */
#include "compilers/grid/Raster_Import.h"

#include "compilers/grid/GDAL_Tools.h"
#include "compilers/grid/GeoTiff_Import.h"
#include "compilers/grid/Grid_Combine.h"
#include "compilers/grid/Raster_2_Grid.h"
#include "core/TypeDefs.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "coords/ConverterTransforms.h"
#include "coords/CoordinateTransform.h"
#include "core/CoordinateConverter.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/Node_Arithmetic.h"
#include "core/TextHelpers.h"
#include "core/VN_MultiThread.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/Standby.h"

#include <gdal.h>

#include <algorithm>
#include <atomic>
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
// Nodes hold this until a cell reaches them. It must stay below No_Data_Limit, because the later
// tests compare with that limit and not with this value.
constexpr double Null_Value = -1e27;

// A failure of the import: its line goes to the logger and the command gives false.
class ERaster_Import : public Exception {
public:
    using Exception::Exception;
};

// Being noreturn, it lets the checks in Read_Grid go on without an else branch. Pool workers do
// not call it; they store a text in TAligned_Run::Error instead.
[[noreturn]] void Fail(const std::string& Line) { throw ERaster_Import(Line); }

// The message of a located-file check that failed, as an error line.
bool Locate_Logged(const std::string& File, const std::string& What)
{
    TZap_Conversion_Result result;
    if (Locate_Input_File_Logged(File, What, &result)) return true;
    // The check has failed, so warnings are logged as errors too; only plain information is
    // dropped.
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
    // Types without a name here, such as GDT_CInt16, get the general sentence below.
    default: break;
    }
    if (!name) return "Error: This program cannot determine how the z-values are stored. ";
    return std::string("Error: This program does not support ") + name +
           " z-values. Please send your raster file to Kelvorn and we will add the necessary driver.";
}

// Cell Index of a block buffer of the band's type, as a double.
double Cell_Value(const std::vector<std::uint8_t>& Buffer, GDALDataType Type, std::size_t Index)
{
    // Index counts cells, not bytes. The cases must cover the types that Read_Grid lets through.
    switch (Type) {
    case GDT_Byte: return Buffer[Index];
    case GDT_Int16: {
        // The buffer holds plain bytes, so the value is copied out; reading it through a cast
        // pointer would break the aliasing rules.
        std::int16_t v;
        std::memcpy(&v, Buffer.data() + Index * sizeof v, sizeof v);
        return v;
    }
    case GDT_Float32: {
        float v;
        std::memcpy(&v, Buffer.data() + Index * sizeof v, sizeof v);
        return v;
    }
    // Means GDT_Float64, the one accepted type left. A newly accepted type without its own case
    // would be read as double here, possibly past the end of the buffer.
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
    // Set only once the standby window has been shown, so a failure before that does not close one
    // that this run never opened.
    bool Standby = false;
    ~TRun_Resources()
    {
        // The destructor's body runs before the members are destroyed, so Tools is still there to
        // close the dataset.
        Tools.CloseDataset(Dataset);
        if (Standby) Standby_Close();
    }
};

// The cells of a north-up raster in the project's own coordinates: a cell's X depends on its
// column alone and its Y on its row alone, so the node, the node's distance and the project-box
// test are worked out once per column and once per row. Raster rows go to workers in runs that
// never split a node row, so every node sees its cells in the order one reader would have read
// them and the grid does not depend on the worker count.
struct TAligned_Axes {
    // Kept apart from the node index because a cell in the box counts as valid data even if it
    // rounds to no node.
    std::vector<std::uint8_t> Col_In, Row_In;  // inside the project box
    std::vector<int> Col_Node, Row_Node;       // the node index, -1 outside the grid
    // Column and row parts simply add up: offsets of 0.3 and 0.4 spacings give 0.09 + 0.16 = 0.25.
    std::vector<double> Col_D2, Row_D2;        // the squared offset from that node, in spacings
};

// Each worker writes to its own run alone, and Read_Grid merges the runs once the pool is done.
// The Z limits start reversed, so merging a run that placed nothing changes nothing.
struct TAligned_Run {
    int First_Row = 0, End_Row = 0;  // raster rows of this worker
    std::string Error;               // its first failure
    std::int64_t Valid = 0;
    double Z_Min = std::numeric_limits<double>::max(), Z_Max = -std::numeric_limits<double>::max();
};

// What all workers share. The pointers are borrowed from Read_Grid, which waits for the pool
// before they go. Distance is null when no node can receive two cells. Grid and Distance are
// written without a lock because no two workers have a node row in common.
struct TAligned_Job {
    GDALDataType Type;
    int W, H, BW, BH, Across;
    bool Has_No_Data;
    double No_Data, Z_Factor;
    int NX;
    const TAligned_Axes* Axes;
    double* Distance;
    TVN_Grid* Grid;
    std::atomic<int>* Rows_Done;
};

// Node rows Lo .. Lo + Rows - 1 of the grid, column by column, while a worker places cells on
// them: the grid keeps a column's rows side by side, so placing a raster row straight into it
// would touch one memory page per cell.
struct TNode_Band {
    // Node (x, y) lies at x * Rows + y - Lo. With Lo 10 and Rows 4, node (3, 12) is element 14.
    int Lo = 0, Rows = 0;
    std::vector<double> Values;
    // The present values have to be loaded, because Store writes the whole band back and a node
    // row can begin in one band of a worker and end in its next.
    void Load(const TVN_Grid& Grid, int First, int Last)
    {
        Lo = First, Rows = Last - First + 1;
        Values.resize(static_cast<std::size_t>(Grid.X_Nodes) * Rows);
        for (int x = 0; x < Grid.X_Nodes; ++x)
            std::copy_n(Grid.Data[x] + Lo, Rows, Values.data() + static_cast<std::size_t>(x) * Rows);
    }
    // Overwrites every node of the band's rows, changed or not, which is correct only while no
    // other worker writes to these rows.
    void Store(TVN_Grid& Grid) const
    {
        for (int x = 0; x < Grid.X_Nodes; ++x)
            std::copy_n(Values.data() + static_cast<std::size_t>(x) * Rows, Rows, Grid.Data[x] + Lo);
    }
};

// Places the cells of block column k and block row j. T must be the band's own type, since the
// cells are read directly from the block buffer. Needs the band loaded with every node row that
// the block can reach.
template <typename T>
void Place_Aligned_Block(const TAligned_Job& J, TAligned_Run& Run, TNode_Band& Band, const T* cells, int j, int k,
                         int vw, int vh)
{
    const TAligned_Axes& a = *J.Axes;
    for (int l = 0; l < vh; ++l) {
        const int r = j * J.BH + l;
        // A block across the border of two runs is read by both workers, and each takes only its
        // own rows from it.
        if (r < Run.First_Row || r >= Run.End_Row || !a.Row_In[r]) continue;
        const int iy = a.Row_Node[r];
        const double dy2 = a.Row_D2[r];
        // Distances lie row by row over the whole grid, but the band lies column by column, hence
        // the two different steps when indexing below.
        double* distance_row = iy >= 0 && J.Distance ? J.Distance + static_cast<std::size_t>(iy) * J.NX : nullptr;
        double* values = iy >= 0 ? Band.Values.data() + (iy - Band.Lo) : nullptr;
        // The step is the full block width even at the raster's edge. With 1000 columns in blocks
        // of 256, the last block has 232 valid cells per row but rows still 256 apart.
        const T* row = cells + static_cast<std::size_t>(l) * J.BW;
        for (int m = 0; m < vw; ++m) {
            double z = static_cast<double>(row[m]);
            // Compared before the Z factor is applied, as the no-data value is given in the
            // raster's stored units.
            if (J.Has_No_Data && z == J.No_Data) continue;
            const int c = k * J.BW + m;
            if (!a.Col_In[c]) continue;
            if (!(z > No_Data_Limit) || !std::isfinite(z)) continue;
            // Counted before the node is looked at: the count answers whether the raster has data
            // in the project box, not how many nodes were set.
            ++Run.Valid;
            z *= J.Z_Factor;
            const int ix = a.Col_Node[c];
            if (ix < 0 || !values) continue;
            if (!distance_row) {
                // The only cell of its node.
                values[static_cast<std::size_t>(ix) * Band.Rows] = z;
                Run.Z_Min = std::min(Run.Z_Min, z), Run.Z_Max = std::max(Run.Z_Max, z);
                continue;
            }
            const double d2 = a.Col_D2[c] + dy2;
            double& best = distance_row[ix];
            // Strictly nearer, so of two cells at equal distance the first one read stays.
            // Together with the fixed reading order this makes the result the same for any number
            // of workers.
            if (d2 < best) {
                best = d2;
                values[static_cast<std::size_t>(ix) * Band.Rows] = z;
                Run.Z_Min = std::min(Run.Z_Min, z), Run.Z_Max = std::max(Run.Z_Max, z);
            }
        }
    }
}

// One worker's raster rows, read through a dataset handle of its own (GDAL handles are not
// shared between threads), a few dozen raster rows at a time.
template <typename T>
void Run_Aligned(const TAligned_Job& J, TAligned_Run& Run, GDALDatasetH Dataset)
{
    const TAligned_Axes& a = *J.Axes;
    // Gives the lowest and highest node row that raster rows r0 to r1 - 1 fall on. If there is
    // none, hi stays at -1 and the answer is false.
    const auto node_rows = [&](int r0, int r1, int& lo, int& hi) {
        lo = std::numeric_limits<int>::max(), hi = -1;
        for (int r = r0; r < r1; ++r)
            if (a.Row_In[r] && a.Row_Node[r] >= 0) lo = std::min(lo, a.Row_Node[r]), hi = std::max(hi, a.Row_Node[r]);
        return hi >= lo;
    };
    // The distances of the node rows this worker alone writes.
    int lo = 0, hi = 0;
    // The array was allocated without values, so these rows must be filled before the first
    // comparison. Rows that no cell falls on stay unset and are never read.
    if (J.Distance && node_rows(Run.First_Row, Run.End_Row, lo, hi))
        std::fill(J.Distance + static_cast<std::size_t>(lo) * J.NX, J.Distance + static_cast<std::size_t>(hi + 1) * J.NX,
                  std::numeric_limits<double>::max());
    GDALRasterBandH band = GDALGetRasterBand(Dataset, 1);
    if (!band) {
        Run.Error = "Error: Unable to extract raster band.";
        return;
    }
    std::vector<T> buffer(static_cast<std::size_t>(J.BW) * J.BH);
    TNode_Band nodes;
    // End_Row is exclusive. Rows 100 to 299 in blocks of 128 rows need block rows 0 to 2.
    const int j0 = Run.First_Row / J.BH, j1 = (Run.End_Row - 1) / J.BH;
    for (int g0 = j0; g0 <= j1;) {
        // Gathers block rows until they span at least 64 raster rows: 64 blocks of one row, 4
        // blocks of 16 rows, or a single block of 256. This spares a load and store of the band
        // for every thin strip.
        int g1 = g0;
        while (g1 < j1 && std::int64_t(g1 - g0 + 1) * J.BH < 64) ++g1;
        const int r0 = std::max(Run.First_Row, g0 * J.BH);
        // In 64 bits, because the end of the last block can lie well beyond the raster's height.
        const int r1 = static_cast<int>(std::min<std::int64_t>(Run.End_Row, std::int64_t(g1 + 1) * J.BH));
        const bool any = node_rows(r0, r1, lo, hi);
        // If no node row is touched nothing is loaded, and Place_Aligned_Block then has no values
        // to write to. The blocks are read all the same, since cells in the box still count as
        // valid.
        if (any) nodes.Load(*J.Grid, lo, hi);
        for (int j = g0; j <= g1; ++j) {
            for (int k = 0; k < J.Across; ++k) {
                if (GDALReadBlock(band, k, j, buffer.data()) != CE_None) {
                    // The band is not stored on this way out; Read_Grid raises the error and the
                    // grid is not saved.
                    Run.Error = "Error: Unable to read raster block " + std::to_string(k) + ", " + std::to_string(j) + ".";
                    return;
                }
                int vw = 0, vh = 0;
                if (GDALGetActualBlockSize(band, k, j, &vw, &vh) != CE_None) {
                    Run.Error = "Error: Unable to determine the valid size for raster block " + std::to_string(k) +
                                ", " + std::to_string(j) + ".";
                    return;
                }
                Place_Aligned_Block<T>(J, Run, nodes, buffer.data(), j, k, vw, vh);
            }
            // Serves only the progress display, so no ordering between threads is needed.
            J.Rows_Done->fetch_add(1, std::memory_order_relaxed);
        }
        // Must come before the next group is loaded, which may start on the same node row.
        if (any) nodes.Store(*J.Grid);
        g0 = g1 + 1;
    }
}

}  // namespace

// ------------------------------------------------------------ units and holes

TVN_Units Raster_Z_Units(const std::string& Band_Unit_Type, const std::string& Proj_Text)
{
    // The band's own unit decides first, then the "+units=" of the projection, then metres. Case
    // and outer blanks do not matter, so " Metre " is taken as metres whatever Proj_Text says; a
    // name not in the list falls through to the projection.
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
    // The first "+units=" settles it, as both ways through the body return. In "+proj=utm +zone=10
    // +units=us-ft +no_defs" the text up to the blank is "us-ft", giving US feet.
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
    // Reached when neither source names a unit, as with a projection in degrees that has no
    // "+units=".
    return Linear_Meters;
}

// Gives each empty node the mean of the data in the smallest square window around it that holds
// any, weighted by one over the squared distance. Nodes with no data within Max_Half_Width stay
// null.
void Fill_Raster_Holes(TVN_Grid& Grid, int Max_Half_Width)
{
    struct TFill {
        int X, Y;
        double Z;
    };
    const int nx = Grid.X_Nodes, ny = Grid.Y_Nodes;
    if (nx < 1 || ny < 1) return;
    // The smallest window holding data is the Chebyshev distance to the nearest data node:
    // first each column's distance along Y (capped), then the least over the nearby columns. A
    // node farther than Max_Half_Width costs no window scan.
    const std::shared_ptr<TThread_Pool> pool = Get_Thread_Pool();
    // The cap stands for "too far": with a half width of 5 every distance of 6 or more is kept as
    // 6 and fails the test below. It must not exceed 255, as the distances are stored in bytes.
    const int cap = std::min(Max_Half_Width + 1, 255);
    TColumn_Array<std::uint8_t> along_y;
    along_y.Resize_For_Overwrite(nx, ny);
    pool->For(0, nx - 1, [&](int i) {
        std::uint8_t* d = along_y[i];
        // As if there were data cap rows before the column, so rows ahead of the first data node
        // come out at the cap.
        int last = -cap;
        for (int j = 0; j < ny; ++j) {
            if (Grid.Data[i][j] >= No_Data_Limit) last = j;
            d[j] = static_cast<std::uint8_t>(std::min(cap, j - last));
        }
        // The same from the other end, and the smaller distance wins. With data in rows 2 and 9
        // and a cap of 6, row 7 gets 5 upwards and 2 downwards, so 2 stays.
        last = ny - 1 + cap;
        for (int j = ny - 1; j >= 0; --j) {
            if (Grid.Data[i][j] >= No_Data_Limit) last = j;
            d[j] = static_cast<std::uint8_t>(std::min<int>(d[j], std::min(cap, last - j)));
        }
    });
    // Columns in slices over the pool; the grid is only read until every slice is done.
    const int slices = std::min(nx, pool->Workers() * 4);
    std::vector<std::vector<TFill>> fills(static_cast<std::size_t>(slices));
    pool->For(0, slices - 1, [&](int t) {
        std::vector<TFill>& found = fills[static_cast<std::size_t>(t)];
        // The end of one slice is the start of the next. Ten columns in 4 slices break at 0, 2, 5,
        // 7 and 10.
        const int first = static_cast<int>(std::int64_t(nx) * t / slices);
        const int end = static_cast<int>(std::int64_t(nx) * (t + 1) / slices);
        for (int i = first; i < end; ++i)
            for (int j = 0; j < ny; ++j) {
                if (Grid.Data[i][j] >= No_Data_Limit) continue;
                int w = cap;
                // Columns cap or more away cannot bring w below the cap, so they are left out.
                // Data 2 columns and 3 rows away gives max(2, 3) = 3.
                for (int x = std::max(0, i - cap + 1), x1 = std::min(nx - 1, i + cap - 1); x <= x1; ++x)
                    w = std::min(w, std::max(std::abs(x - i), int(along_y[x][j])));
                if (w > Max_Half_Width) continue;
                double sum = 0, weights = 0;
                const int x0 = std::max(0, i - w), x1 = std::min(nx - 1, i + w);
                const int y0 = std::max(0, j - w), y1 = std::min(ny - 1, j + w);
                for (int x = x0; x <= x1; ++x)
                    for (int y = y0; y <= y1; ++y) {
                        const double z = Grid.Data[x][y];
                        if (!(z >= No_Data_Limit)) continue;
                        // Cannot be zero: the node itself is empty and was passed over by the test
                        // above.
                        const double d2 = double(x - i) * (x - i) + double(y - j) * (y - j);
                        sum += z / d2;
                        // For example, data of 10 beside the node and 16 on its diagonal give (10
                        // / 1 + 16 / 2) / (1 + 1 / 2) = 12.
                        weights += 1 / d2;
                    }
                // With a Max_Half_Width of 255 or more the cap no longer means "too far", so the
                // window may hold no data; the node then stays null instead of dividing by zero.
                if (weights > 0) found.push_back({i, j, sum / weights});
            }
    });
    // Written only after every slice is finished, so no filled node feeds another and the result
    // does not depend on the slices.
    for (const std::vector<TFill>& found : fills)
        for (const TFill& f : found) Grid.Save_Node(f.X, f.Y, f.Z);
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
    std::unique_ptr<TVN_Grid> grid;
    return Read_Grid(grid) && Save_Grid_Logged(grid.get(), Output_File_Name, "GDAL raster-import grid", nullptr, true);
}

// Fills grid and answers whether it may be used. After a false answer grid may be empty or only
// partly filled, so callers must look at the answer first, as Process1 does.
bool TRaster_Import_Compiler::Read_Grid(std::unique_ptr<TVN_Grid>& grid)
{
    if (!Locate_Logged(Input_File_Name, "GDAL raster import file")) return false;
    try {
        // Declared inside the try, so the dataset and the standby window are closed before the
        // handler below logs the failure.
        TRun_Resources run;
        // to_project takes cells to the project's system. to_raster goes the other way and is
        // needed only for the corners of the project area.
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
        // In GDAL's convention G[0] and G[3] are the outer corner of the top left cell, which is
        // why 0.5 is added to columns and rows below to get cell centres.
        double G[6];
        if (GDALGetGeoTransform(ds, G) != CE_None) Fail("Error: This is a non-georeferenced image.");
        int BW = 0, BH = 0;
        GDALGetBlockSize(band, &BW, &BH);
        if (BW < 1 || BH < 1)
            Fail("Error: GDAL reported an invalid raster block size: " + std::to_string(BW) + " x " + std::to_string(BH) +
                 ".");
        const GDALDataType type = GDALGetRasterDataType(band);
        // The same four types are handled by Cell_Value and by the switch that picks Run_Aligned.
        // Accepting another one means extending all three places.
        if (type != GDT_Byte && type != GDT_Int16 && type != GDT_Float32 && type != GDT_Float64)
            Fail(Unsupported_Type_Message(type));

        // ---- the project's grid
        if (!Project) Fail("Error: No project is open.");
        const TDim& px = Project->X;
        const TDim& py = Project->Y;
        // Written as a negation so that NaN is refused too; every node index below divides by the
        // spacing.
        if (!(px.Spacing > 0) || !(py.Spacing > 0))
            Fail("Error: Project grid spacing must be greater than zero before importing a raster.");
        grid = std::make_unique<TVN_Grid>();
        grid->Set_Dimensions_And_Allocate_Grid_Memory(px.Min, px.Spacing, Nodes_From_Spacing(px.Min, px.Max, px.Spacing),
                                                      py.Min, py.Spacing, Nodes_From_Spacing(py.Min, py.Max, py.Spacing));
        // Nodes that no cell reaches keep this null, and Fill_Raster_Holes finds them by it.
        grid->Initialize(Null_Value);
        const int nx = grid->X_Nodes, ny = grid->Y_Nodes;
        // Row-major squared distances of the cells that set the nodes; filled where first needed.
        std::unique_ptr<double[]> distance;
        // A plain new leaves the numbers unset. The aligned branch lets each worker fill its own
        // rows, and the other branch fills the whole array.
        const auto allocate_distances = [&] { distance.reset(new double[static_cast<std::size_t>(nx) * ny]); };
        double z_min = std::numeric_limits<double>::max(), z_max = -std::numeric_limits<double>::max();
        std::int64_t valid_cells = 0;

        // ---- coordinate systems
        TCoordinateConverter& cc = *Global_Coordinate_Converter;
        // Must precede the switch below, which compares with OutDat and, for scheme 1, copies it.
        Project->SetUnitZFromProjectOut(cc.OutDat);
        // Starts as a copy of the converter's input side. Schemes 2 to 5 replace only the fields
        // they set, so their Z units are those already held there.
        TUnitz in = cc.InDat;
        bool conversion = false;
        switch (Input_Scheme) {
        case 0: {
            std::string proj, message;
            // Without a projection in the dataset, a .prj file of the same name is tried. The
            // tool's message is reported only if that gives nothing either.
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
            // Equal definitions leave conversion false, which saves reprojecting every cell and
            // opens the way to the aligned branch.
            conversion = !Same_Proj_Definitions(in, cc.OutDat);
            break;
        }
        // The raster is taken to be in the project's system, Z units included, so there is neither
        // a reprojection nor an automatic Z factor.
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
        // Has to be written back before the converters are set up, since they take their systems
        // from the shared converter.
        cc.InDat = in;
        int z_conversion = Z_Conversion;
        // Option 0 picks the factor from the units: metres to feet becomes 2, feet to metres
        // becomes 1, and other pairs leave the values alone. With 2, a height of 100 becomes
        // 328.08399. Option 3 keeps the factor at 1 and rescales at the end.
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
        // Builds the box around the four project corners in raster coordinates, so that cells
        // outside it can be dropped without reprojecting them.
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
                    // Going on without a corner would make the box too small and silently lose
                    // cells.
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
        const double x_spacing = grid->X_Spacing, y_spacing = grid->Y_Spacing;
        const double x_min = grid->X_Min, y_min = grid->Y_Min;
        // The nearest node, halves to the even one (as TVN_Grid::X_Local); -1 outside the grid.
        const auto node_of = [](double V, double Min, double Spacing, int Count) {
            // The range is tested on the double, because casting a value that does not fit an int
            // is undefined; NaN fails the test and gives -1. With a minimum of 100 and a spacing
            // of 10, 125 goes to node 2 and 135 to node 4.
            const double f = std::nearbyint((V - Min) / Spacing);
            return f >= 0 && f < Count ? static_cast<int>(f) : -1;
        };

        // Only without reprojection and without the rotation terms does X depend on the column
        // alone and Y on the row alone, which TAligned_Axes needs.
        if (!conversion && G[2] == 0 && G[4] == 0) {
            TAligned_Axes axes;
            axes.Col_In.resize(W), axes.Col_Node.resize(W), axes.Col_D2.resize(W);
            for (int c = 0; c < W; ++c) {
                const double X = G[0] + (c + 0.5) * G[1];
                axes.Col_In[c] = X >= bx0 && X <= bx1;
                const int ix = node_of(X, x_min, x_spacing, nx);
                // Measured in spacings, so X and Y weigh the same where their spacings differ. The
                // 0 for a column without a node is never used.
                const double dx = ix >= 0 ? (X - grid->X_Global(ix)) / x_spacing : 0;
                axes.Col_Node[c] = ix, axes.Col_D2[c] = dx * dx;
            }
            axes.Row_In.resize(H), axes.Row_Node.resize(H), axes.Row_D2.resize(H);
            for (int r = 0; r < H; ++r) {
                const double Y = G[3] + (r + 0.5) * G[5];
                axes.Row_In[r] = Y >= by0 && Y <= by1;
                const int iy = node_of(Y, y_min, y_spacing, ny);
                const double dy = iy >= 0 ? (Y - grid->Y_Global(iy)) / y_spacing : 0;
                axes.Row_Node[r] = iy, axes.Row_D2[r] = dy * dy;
            }
            // Equal runs of raster rows, moved forward so that no node row is cut (the node of
            // a row never goes back, the rows of one node row lie side by side).
            const std::shared_ptr<TThread_Pool> pool = Get_Thread_Pool();
            const int workers = std::clamp(pool->Workers(), 1, H);
            // True if raster row r continues the node row of the row before it. Needs r of at
            // least 1.
            const auto same_node_row = [&](int r) {
                return axes.Row_In[r] && axes.Row_In[r - 1] && axes.Row_Node[r] >= 0 &&
                       axes.Row_Node[r] == axes.Row_Node[r - 1];
            };
            // Where no two cells share a node, a node's only cell is its nearest: no distances kept.
            bool shared = false;
            // Comparing neighbours is enough, because node indices run in one direction along the
            // columns and equal ones lie side by side. Cells much finer than the node spacing
            // share nodes; cells wider than it do not.
            for (int c = 1; c < W && !shared; ++c)
                shared = axes.Col_In[c] && axes.Col_In[c - 1] && axes.Col_Node[c] >= 0 &&
                         axes.Col_Node[c] == axes.Col_Node[c - 1];
            for (int r = 1; r < H && !shared; ++r) shared = same_node_row(r);
            if (shared) allocate_distances();
            std::vector<TAligned_Run> runs;
            for (int t = 0, first = 0; t < workers && first < H; ++t) {
                // At least one row past first, as an earlier run may have been stretched beyond
                // this share. With 1000 rows, 4 workers and blocks of 128, the shares 250, 500 and
                // 750 move to 256, 512 and 768, and the last run takes the rest.
                int end = t + 1 == workers ? H : std::max(first + 1, static_cast<int>(std::int64_t(H) * (t + 1) / workers));
                // Prefer a block boundary, so that fewer blocks are read twice.
                if (end < H && BH > 1)
                    end = std::max(first + 1, static_cast<int>(std::min<std::int64_t>(H, (std::int64_t(end) + BH / 2) / BH * BH)));
                while (end < H && same_node_row(end)) ++end;
                TAligned_Run run_t;
                run_t.First_Row = first, run_t.End_Row = end;
                runs.push_back(run_t);
                first = end;
            }
            std::atomic<int> rows_done{0};
            // Filled by position, so the values must keep the order of the members in
            // TAligned_Job.
            const TAligned_Job job{type,     W,          H,           BW,           BH,   across, has_no_data != 0,
                                   no_data,  z_factor,   nx,          &axes,        distance.get(), grid.get(),
                                   &rows_done};
            const auto body = [&](int t) {
                TAligned_Run& run_t = runs[static_cast<std::size_t>(t)];
                // Closes a worker's own handle on every return. Task 0 opens none and uses the
                // run's dataset, which TRun_Resources closes.
                const std::unique_ptr<void, void (*)(void*)> opened(
                    t == 0 ? nullptr : GDALOpen(Input_File_Name.c_str(), GA_ReadOnly), [](void* d) {
                        if (d) GDALClose(static_cast<GDALDatasetH>(d));
                    });
                const GDALDatasetH own = t == 0 ? ds : static_cast<GDALDatasetH>(opened.get());
                if (!own) {
                    run_t.Error = "Error: Could not open dataset:  " + Input_File_Name;
                    return;
                }
                // The type is settled once per worker, so the inner loop reads typed cells without
                // a switch for each one.
                switch (type) {
                case GDT_Byte: Run_Aligned<std::uint8_t>(job, run_t, own); break;
                case GDT_Int16: Run_Aligned<std::int16_t>(job, run_t, own); break;
                case GDT_Float32: Run_Aligned<float>(job, run_t, own); break;
                default: Run_Aligned<double>(job, run_t, own); break;
                }
            };
            // The first worker reuses the open handle; the calling thread leaves it alone meanwhile.
            pool->For(0, static_cast<int>(runs.size()) - 1, body, {}, [&](int) {
                // A block row shared by two runs is counted by both, so the count can pass the
                // total and is held down to it.
                Standby_Progress(std::min(rows_done.load(std::memory_order_relaxed), down), down);
            }, 50);
            Standby_Progress(down, down);
            // The first failure in reading order: runs are in raster order and each stops at its first.
            for (const TAligned_Run& r : runs)
                if (!r.Error.empty()) Fail(r.Error);
            // Reached only if no run has failed, so the totals cover the whole raster.
            for (const TAligned_Run& r : runs) {
                valid_cells += r.Valid;
                z_min = std::min(z_min, r.Z_Min), z_max = std::max(z_max, r.Z_Max);
            }
        } else {
        // For reprojected or rotated rasters, where X and Y each depend on both column and row.
        // All distances start at the largest value, so the first cell to reach a node sets it.
        allocate_distances();
        std::fill(distance.get(), distance.get() + static_cast<std::size_t>(nx) * ny, std::numeric_limits<double>::max());
        std::vector<std::uint8_t> buffer(static_cast<std::size_t>(block_cells) * GDALGetDataTypeSizeBytes(type));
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
                        // With G of 500000, 10, 0, 4200000, 0, -10, the third cell of the top row
                        // has c 2.5 and r 0.5 and so lies at X 500025, Y 4199995.
                        double X = G[0] + c * G[1] + r * G[2];
                        double Y = G[3] + c * G[4] + r * G[5];
                        // X and Y are still raster coordinates here, the same as the box; the test
                        // has to come before the conversion replaces them.
                        if (X < bx0 || X > bx1 || Y < by0 || Y > by1) continue;
                        if (conversion) {
                            to_project.XYValue = {X, Y};
                            bool ok = false;
                            try {
                                ok = to_project.ProcessLite(1);
                            } catch (const std::exception& e) {
                                // An exception ends the whole import, while a plain false from the
                                // converter skips just this cell.
                                Fail(std::string("Error: Coordinate conversion failed while importing raster: ") +
                                     e.what());
                            }
                            if (!ok) continue;
                            X = to_project.XYValue.X;
                            Y = to_project.XYValue.Y;
                        }
                        // NaN cells, infinities and values at or below the null limit are no data.
                        if (!(z > No_Data_Limit) || !std::isfinite(z)) continue;
                        ++valid_cells;
                        z *= z_factor;
                        // The nearest node, halves to the even one (as TVN_Grid::X_Local).
                        const double fx = std::nearbyint((X - x_min) / x_spacing);
                        const double fy = std::nearbyint((Y - y_min) / y_spacing);
                        if (!(fx >= 0 && fy >= 0 && fx < nx && fy < ny)) continue;
                        const int ix = static_cast<int>(fx), iy = static_cast<int>(fy);
                        const double dx = (X - grid->X_Global(ix)) / x_spacing, dy = (Y - grid->Y_Global(iy)) / y_spacing;
                        const double d2 = dx * dx + dy * dy;
                        double& best = distance.get()[static_cast<std::size_t>(iy) * nx + ix];
                        // The same rule as in Place_Aligned_Block: on equal distance the cell read
                        // first stays.
                        if (d2 < best) {
                            best = d2;
                            grid->Data[ix][iy] = z;
                            z_min = std::min(z_min, z), z_max = std::max(z_max, z);
                        }
                    }
            }
            Standby_Progress(j + 1, down);
        }
        }
        // Without a valid cell z_min and z_max would still hold their starting extremes, and there
        // would be nothing to fill from.
        if (valid_cells == 0)
            Fail("Error: No raster data was found within the project area.  The raster file and project area do not "
                 "overlap, or all values were flagged as NoData.  Please verify that your project extents and your "
                 "raster file cover the same geographic area.");

        grid->Z_Min = z_min, grid->Z_Max = z_max;
        // Filled nodes are weighted means of existing ones, so the Z range set above still
        // encloses them.
        Fill_Raster_Holes(*grid);
        // Comes after the filling so that filled nodes are rescaled with the rest.
        if (z_conversion == 3) {
            const double range = z_max - z_min;
            if (std::fabs(range) <= 1e-7)
                Fail("Error: Cannot normalize raster elevations because all valid raster values are the same.");
            Get_Thread_Pool()->For(0, nx - 1, [&](int i) {
                for (int j2 = 0; j2 < ny; ++j2) {
                    const double z = grid->Data[i][j2];
                    // Nodes still null are left as they are. With heights from 100 to 300 and a
                    // target from 0 to 1, 150 becomes 50 / 200 = 0.25.
                    if (z > No_Data_Limit)
                        grid->Data[i][j2] =
                            Normalized_Z_Min + (z - z_min) / range * (Normalized_Z_Max - Normalized_Z_Min);
                }
            });
            // Z_MIN may be larger than Z_MAX, which turns the relief upside down; the grid's
            // limits must be in order all the same.
            grid->Z_Min = std::min(Normalized_Z_Min, Normalized_Z_Max);
            grid->Z_Max = std::max(Normalized_Z_Min, Normalized_Z_Max);
        }
        return true;
    } catch (const ERaster_Import& e) {
        // Only the import's own failures end here; other exceptions pass on to the caller.
        Current_Logger->Add(e.what());
        return false;
    }
}

// ------------------------------------------------------------ rows

namespace {

// Builds a command that runs Import, displays the grid and, if Exported is set, offers it for
// export. Output_Key must name the option from which the import takes its output file, as it is
// read again here.
TCommand_Row Import_Row(int Command, std::string Section_Name, std::string Output_Key, bool Exported,
                        std::function<bool()> Import)
{
    TCommand_Row row;
    row.Commands = {Command};
    // The names and the import are moved into the body, which is called long after this function
    // has returned.
    row.Body = [Section_Name = std::move(Section_Name), Output_Key = std::move(Output_Key), Exported,
                Import = std::move(Import)](TMaster_Compiler& Run, TCommand_Context&) {
        bool done = false;
        // done carries the import's own answer out of the guarded step; both it and the step must
        // succeed before anything is displayed.
        if (!Run_Guarded_Step([&] { done = Import(); }) || !done) return false;
        bool ok = Run.Display_Output_Grid(Section_Name, Output_Key);
        // The export stands before ok, so it is tried even if the display failed, and either
        // failure makes the command fail.
        if (Exported) ok = Export_If_Asked(Read_Opt_Filename(Section_Name, Output_Key, "")) && ok;
        return ok;
    };
    return row;
}

}  // namespace

// The compilers are built inside the lambdas. TRaster_2_Grid_Compiler and TRaster_Import_Compiler
// read their options in the constructor, so they see the settings at the time of the command, not
// of registration.
void Add_Raster_Import_Rows(TCommand_Registry& Registry)
{
    Registry.Register(Import_Row(1039, "GEOTIFF_IMPORT", "OUTPUT_GRID", false, [] { return TGeoTiff_Importer().Process(); }));
    Registry.Register(Import_Row(1058, "GRID_IMPORT", "OUTPUT_GRID", false, [] { return TRaster_2_Grid_Compiler().Process(); }));
    // Section and key must match those that TRaster_Import_Compiler reads. This is the only one of
    // the three rows that goes on to the export.
    Registry.Register(Import_Row(1074, "GDAL", "OUTPUT_FILE_NAME", true, [] { return TRaster_Import_Compiler().Process(); }));
}
