/*
 * Writes a grid to binary terrain formats, line-based text formats, point shapefiles and GeoTIFF.
 * Most writers build the complete file in memory and pass it to Atomic_Write_Stream at the end, so
 * a failure while building does not touch an existing file; the Surfer 7 and shapefile writers
 * leave the output to their own classes. A false return comes with a logged warning. Other
 * failures leave as exceptions, except in the GeoTIFF writer, which turns them into warnings. Node
 * order, null handling and number width differ by format, and the sequence of writes is the file
 * layout, so it cannot be rearranged.
 */
#include "gridding/Grid_Export_Writers.h"

#include "coords/ConverterTransforms.h"
#include "coords/ShapeFile.h"
#include "core/Atomic_Output.h"
#include "core/TextHelpers.h"
#include "gridding/GDAL_Binding.h"
#include "gridding/GridSurfer7.h"
#include "gridding/Little_Endian_Writes.h"
#include "gridding/VN_Grid.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"
#include "settings/Logger.h"

#include <cpl_conv.h>
#include <cpl_error.h>
#include <cpl_vsi.h>
#include <gdal.h>
#include <ogr_srs_api.h>

#include <algorithm>
#include <atomic>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace {

// The count must not exceed 8, the size of the zero block; the callers fill gaps of 6 and 4 bytes.
void Put_Zeros(TMemoryStream& out, int count)
{
    const std::uint8_t zeros[8] = {};
    out.WriteBuffer(zeros, count);
}

// Guards the writers that store node counts in 16-bit fields. Without it their casts would
// silently drop the high bits: 70000 columns would be stored as 4464 and the data would no longer
// match the header. The warning is logged here, so callers just return false.
bool Fits_16_Bit_Header(const TVN_Grid& grid, const std::string& format)
{
    if (grid.X_Nodes <= Max_16_Bit_Nodes && grid.Y_Nodes <= Max_16_Bit_Nodes) return true;
    Current_Logger->Add("Warning: The grid of " + std::to_string(grid.X_Nodes) + " x " + std::to_string(grid.Y_Nodes) +
                        " nodes is too large for the " + format + " format (at most " +
                        std::to_string(Max_16_Bit_Nodes) + " nodes a side); nothing was written.");
    return false;
}

// Called only after the file has been written, because the text says so. It tells the user which
// height in the file stands for missing nodes.
void Report_Null_Heights(int nulls, int height)
{
    if (nulls > 0)
        Current_Logger->Add("Warning: " + std::to_string(nulls) + " null node" + (nulls == 1 ? " was" : "s were") +
                            " written as height " + std::to_string(height) + ".");
}

std::int16_t Round_To_Int16(double value)
{
    // The clamp comes before the conversion because a double outside the range of int16_t has no
    // defined result there: 40000 becomes 32767. In the default rounding mode ties go to the even
    // number, so 2.5 gives 2 and 3.5 gives 4.
    const double r = std::nearbyint(std::clamp(value, -32767.0, 32767.0));
    return static_cast<std::int16_t>(r);
}

// The lines with CR LF after each, through the atomic-replace helper.
void Save_Crlf_Lines(const std::string& file, const std::vector<std::string>& lines, const std::string& what)
{
    // Everything is joined first so that the file is written in one call.
    std::string text;
    for (const std::string& l : lines) text += l + "\r\n";
    TMemoryStream out(text);
    Atomic_Write_Stream(file, &out, what);
}

}  // namespace

// Gives every finite value the same width of 23 characters: a sign column, 14 decimals and a
// four-digit exponent. 1.5 becomes " 1.50000000000000E+0000" and -1e27 becomes
// "-1.00000000000000E+0027".
std::string Default_Real_Text(double value)
{
    char buffer[64];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    std::string text(buffer, r.ptr);
    const std::size_t e = text.find('e');
    if (e == std::string::npos) return text;  // nan, inf
    // Steps over the "e" and the sign to leave only the digits, so that "27" can be padded to
    // "0027".
    std::string exponent = text.substr(e + 2);
    while (exponent.size() < 4) exponent = "0" + exponent;
    text = text.substr(0, e) + "E" + text[e + 1] + exponent;
    // signbit covers -0.0, whose text already begins with a minus although it is not below 0.
    return value < 0 || std::signbit(value) ? text : " " + text;
}

// Turns "proj=utm zone=33" into "+proj=utm +zone=33". Text that does not start with "proj=", in
// either case, is only trimmed, so a string already in the plus form stays as it is. Parameters
// must be separated by single blanks, since each blank brings its own plus.
std::string Proj_Params_To_Proj4(const std::string& text)
{
    std::string s = Trim(text);
    if (s.size() < 5 || Lower_Case(s.substr(0, 5)) != "proj=") return s;
    std::string out = "+";
    for (char c : s) out += c == ' ' ? std::string(" +") : std::string(1, c);
    return out;
}

// The header takes 56 bytes: a 4-byte tag, two 16-bit counts and six doubles. One 32-bit float per
// node follows, west to east and then south to north, so heights keep only about 7 significant
// digits.
bool Write_Surfer6_Binary_Grid(const TVN_Grid& grid, const std::string& file)
{
    if (!Fits_16_Bit_Header(grid, "Surfer 6 binary grid")) return false;
    TMemoryStream out;
    out.WriteBuffer("DSBB", 4);
    Put_LE16(out, static_cast<std::uint16_t>(grid.X_Nodes));
    Put_LE16(out, static_cast<std::uint16_t>(grid.Y_Nodes));
    // The maxima are the last node's coordinates, not X_Max and Y_Max, so that each extent spans
    // one spacing fewer than there are nodes.
    for (double v : {grid.X_Min, grid.X_Global(grid.X_Nodes - 1), grid.Y_Min, grid.Y_Global(grid.Y_Nodes - 1),
                     grid.Z_Min, grid.Z_Max})
        Put_LE_Double(out, v);
    for (int y = 0; y < grid.Y_Nodes; ++y) {
        for (int x = 0; x < grid.X_Nodes; ++x) {
            const double z = grid.Node(x, y);
            // A null gets a fixed bit pattern instead of a float conversion, so all nulls look
            // alike in the file whatever value they have in the grid.
            const std::uint32_t bits =
                TVN_Grid::Is_Null(z) ? 0x7EFFFFEEu : std::bit_cast<std::uint32_t>(static_cast<float>(z));
            Put_LE32(out, bits);
        }
        // The lower limit of 1 keeps the total from being 0 for a grid with a single row.
        Current_Logger->Percent(y, std::max(1, grid.Y_Nodes - 1));
    }
    Atomic_Write_Stream(file, &out, "Surfer binary grid");
    return true;
}

// Copies the lattice, the nodes and the Z range into a TSurfer7_grid, which does the encoding and
// blanks the nulls. The counts are 32-bit there, so no size check is needed. The warning relies on
// a false return meaning a grid without columns or rows; file errors pass through as exceptions.
bool Write_Surfer7_Binary_Grid(const TVN_Grid& grid, const std::string& file)
{
    TSurfer7_grid s7;
    s7.X_Min = grid.X_Min;
    s7.Y_Min = grid.Y_Min;
    s7.X_Spacing = grid.X_Spacing;
    s7.Y_Spacing = grid.Y_Spacing;
    s7.X_Nodes = grid.X_Nodes;
    s7.Y_Nodes = grid.Y_Nodes;
    s7.Copy_Array(grid);
    s7.Z_Min = grid.Z_Min;
    s7.Z_Max = grid.Z_Max;
    if (!s7.save_surfer_grid(file)) {
        Current_Logger->Add("Warning: The grid has no nodes to write to the Surfer 7 grid " + file + ".");
        return false;
    }
    return true;
}

bool Write_Kvtm_Grid(const TVN_Grid& grid, const std::string& file)
{
    if (!Fits_16_Bit_Header(grid, "Kvtm terrain model")) return false;
    TMemoryStream out;
    // The fields before the heights come to 64 bytes, and the zero fills put every double at a
    // multiple of 8.
    Put_LE16(out, 1);
    Put_Zeros(out, 6);
    for (double v : {grid.X_Min, grid.Y_Min, grid.X_Spacing, grid.Y_Spacing}) Put_LE_Double(out, v);
    Put_LE16(out, static_cast<std::uint16_t>(grid.X_Nodes));
    Put_LE16(out, static_cast<std::uint16_t>(grid.Y_Nodes));
    Put_Zeros(out, 4);
    Put_LE_Double(out, grid.Z_Min);
    Put_LE_Double(out, grid.Z_Max);
    const double range = std::fabs(grid.Z_Max - grid.Z_Min);
    int nulls = 0;
    // Heights go column by column, each from south to north, unlike the row order of the Surfer 6
    // writer.
    for (int x = 0; x < grid.X_Nodes; ++x) {
        for (int y = 0; y < grid.Y_Nodes; ++y) {
            const double z = grid.Node(x, y);
            // Stays 0 for a flat grid, where the range is 0 and the scaling below would divide by
            // it.
            std::uint16_t h = 0;
            if (TVN_Grid::Is_Null(z)) {
                h = Kvtm_Null_Height;
                ++nulls;
            } else if (range > 0) {
                // Maps Z_Min to Z_Max linearly onto 0 to 60000: between 100 and 300 a node of 150
                // gives 0.25 x 60000 = 15000, and one step is about 0.0033. The clamp keeps a node
                // outside the stored range from wrapping around in 16 bits.
                h = static_cast<std::uint16_t>(std::nearbyint(std::clamp((z - grid.Z_Min) / range * 60000, 0.0, 60000.0)));
            }
            Put_LE16(out, h);
        }
        Current_Logger->Percent(x, std::max(1, grid.X_Nodes - 1));
    }
    Atomic_Write_Stream(file, &out, "KVTM grid");
    Report_Null_Heights(nulls, Kvtm_Null_Height);
    return true;
}

// Writes bare 16-bit heights, row by row from the south, with no header. The file therefore holds
// no counts, origin or spacing, and the receiving side must know them. Heights are rounded to
// whole units, so 12.7 becomes 13.
bool Write_Vistapro_Grid(const TVN_Grid& grid, const std::string& file)
{
    TMemoryStream out;
    int nulls = 0;
    for (int y = 0; y < grid.Y_Nodes; ++y) {
        for (int x = 0; x < grid.X_Nodes; ++x) {
            const double z = grid.Node(x, y);
            // Starts as the null height, so the null branch only has to count.
            std::int16_t h = Vistapro_Null_Height;
            if (TVN_Grid::Is_Null(z))
                ++nulls;
            else
                h = Round_To_Int16(z);
            // The cast keeps the two's-complement bits: -1 is stored as FF FF.
            Put_LE16(out, static_cast<std::uint16_t>(h));
        }
        Current_Logger->Percent(y, std::max(1, grid.Y_Nodes - 1));
    }
    Atomic_Write_Stream(file, &out, "VistaPro grid");
    Report_Null_Heights(nulls, Vistapro_Null_Height);
    return true;
}

// Eight header lines are followed by one line per node, column by column. A reader finds a node by
// position alone: with 10 rows, node (2, 3) is value 2 x 10 + 3 = 23, counted from 0. Nulls are
// written as their number, which keeps those positions intact.
bool Write_Vn7_Grid(const TVN_Grid& grid, const std::string& file)
{
    std::vector<std::string> lines = {"V7",
                                      "0",
                                      Default_Real_Text(grid.X_Min),
                                      Default_Real_Text(grid.Y_Min),
                                      Default_Real_Text(grid.X_Spacing),
                                      Default_Real_Text(grid.Y_Spacing),
                                      std::to_string(grid.X_Nodes),
                                      std::to_string(grid.Y_Nodes)};
    for (int x = 0; x < grid.X_Nodes; ++x) {
        for (int y = 0; y < grid.Y_Nodes; ++y) lines.push_back(Default_Real_Text(grid.Node(x, y)));
        Current_Logger->Percent(x, std::max(1, grid.X_Nodes));
    }
    Save_Crlf_Lines(file, lines, "VN7 grid");
    return true;
}

bool Write_Dxf_Mesh_Grid(const TVN_Grid& grid, const std::string& file, const TDxf_Mesh_Options& options)
{
    std::vector<std::string> lines;
    // DXF is a sequence of line pairs, a group code and its value. Pushing both in one place keeps
    // them in step; a single missing line would shift the meaning of everything after it.
    const auto group = [&lines](int code, const std::string& value) {
        lines.push_back(std::to_string(code));
        lines.push_back(value);
    };
    const auto real = [&group](int code, double value) { group(code, Default_Real_Text(value)); };
    const std::string layer = std::to_string(options.Layer);
    const std::string color = std::to_string(options.Color);
    group(0, "SECTION");
    group(2, "HEADER");
    group(9, "$LIMMIN");
    real(10, grid.X_Min);
    real(20, grid.Y_Min);
    group(9, "$LIMMAX");
    real(10, grid.X_Max);
    real(20, grid.Y_Max);
    group(0, "ENDSEC");
    group(0, "SECTION");
    // The tables come before the entities; the polyline and its vertices refer to this layer by
    // the same name string.
    group(2, "TABLES");
    group(0, "TABLE");
    group(2, "LAYER");
    group(70, "1");
    group(0, "LAYER");
    group(2, layer);
    group(62, color);
    group(6, "CONTINUOUS");
    group(70, "0");
    group(0, "ENDTAB");
    group(0, "TABLE");
    group(2, "STYLE");
    group(70, "1");
    group(0, "STYLE");
    group(2, "TXT");
    group(70, "0");
    group(40, "0.2");
    group(41, "1.0");
    group(50, "0.0");
    group(71, "0");
    group(42, "0.2");
    group(3, "TXT");
    group(4, "");
    group(0, "ENDTAB");
    group(0, "ENDSEC");
    group(0, "SECTION");
    group(2, "BLOCKS");
    group(0, "ENDSEC");
    group(0, "SECTION");
    group(2, "ENTITIES");
    // The flag 16 below makes this polyline a polygon mesh. Its vertices follow as entities of
    // their own, each flagged 64, until SEQEND closes the list.
    group(0, "POLYLINE");
    group(8, layer);
    group(62, color);
    group(66, "1");
    group(10, "0.0");
    group(20, "0.0");
    group(30, "0.0");
    group(70, "16");
    // Groups 71 and 72 must match the vertices written below, rows in the outer loop. A skirt adds
    // one ring, so both grow by 2: a grid of 3 columns and 2 rows gives 5 x 4 = 20 vertices
    // instead of 6.
    group(71, std::to_string(options.Skirt ? grid.Y_Nodes + 2 : grid.Y_Nodes));
    group(72, std::to_string(options.Skirt ? grid.X_Nodes + 2 : grid.X_Nodes));
    const double skirt = options.Auto_Skirt ? grid.Z_Min : options.Skirt_Elevation;
    // Applied to the skirt as well, so it moves with the surface. With Z_Min 100 and a scaler of
    // 2, a node of 150 becomes 100 and an automatic skirt becomes 0.
    const auto height = [&](double z) { return options.Rescale ? (z - grid.Z_Min) * options.Vertical_Scaler : z; };
    // Positions -1 and Y_Nodes, and likewise -1 and X_Nodes, belong to the skirt. Without one they
    // are skipped and just the nodes remain, in the same order.
    for (int i = -1; i <= grid.Y_Nodes; ++i) {
        Current_Logger->Percent(i + 1, std::max(1, grid.Y_Nodes));
        for (int j = -1; j <= grid.X_Nodes; ++j) {
            const bool inside = i >= 0 && i < grid.Y_Nodes && j >= 0 && j < grid.X_Nodes;
            if (!inside && !options.Skirt) continue;
            // A skirt vertex takes the position of the nearest edge node, so the skirt hangs
            // vertically below the edge: with 2 rows, i = 2 uses row 1.
            const double y = grid.Y_Global(std::clamp(i, 0, grid.Y_Nodes - 1));
            const double x = grid.X_Global(std::clamp(j, 0, grid.X_Nodes - 1));
            const double z = inside ? grid.Node(j, i) : skirt;
            group(0, "VERTEX");
            group(8, layer);
            real(10, x);
            real(20, y);
            real(30, height(z));
            group(70, "64");
        }
    }
    group(0, "SEQEND");
    group(0, "ENDSEC");
    group(0, "EOF");
    Save_Crlf_Lines(file, lines, "DXF grid");
    return true;
}

// Writes one point for each node that is not null, with the height as its attribute. With
// elevations set, the height is also the point's Z and the field gets the other name.
bool Write_Shape_Grid(const TVN_Grid& grid, const std::string& file, bool elevations)
{
    // The shape file is given the address of these fields. Being declared first they are destroyed
    // last, so they outlive it.
    TShapeDbfHeader fields;
    fields.AddFieldRecord(true, elevations ? "Elevation" : "Value", 'N', 20, 9);
    TShapeFile shape(file, &fields);
    // The shape type must agree with the write call chosen in the loop; both depend on elevations.
    shape.CreateShapeAndIndexHeader(elevations ? shpPointZ : shpPoint);
    for (int y = 0; y < grid.Y_Nodes; ++y) {
        for (int x = 0; x < grid.X_Nodes; ++x) {
            const double z = grid.Node(x, y);
            // A null leaves no record, so a record number does not give the node's position.
            if (TVN_Grid::Is_Null(z)) continue;
            const TValues values = {TVariant(z)};
            if (elevations)
                shape.WritePointZ(grid.X_Global(x), grid.Y_Global(y), z, 0, values);
            else
                shape.WritePoint(grid.X_Global(x), grid.Y_Global(y), values);
        }
        Current_Logger->Percent(y, std::max(1, grid.Y_Nodes - 1));
    }
    shape.CloseShapeFiles();
    Current_Logger->Hide_Gauges();
    return true;
}

namespace {

// The PROJ text of the grid's coordinate system, empty when it has none.
std::string Grid_Proj_Text(const TVN_Grid& grid)
{
    // A conversion failure does not stop the export. It is logged, and the empty text makes
    // Set_GeoTiff_Crs go on without a CRS and log its own warning too.
    try {
        std::unique_ptr<TTransform> t = TProj4CoordinateConverter::SetUnitz(grid.Unitz);
        return t ? Proj_Params_To_Proj4(t->GetParamStr()) : std::string();
    } catch (const std::exception& e) {
        Current_Logger->Add("Warning: The grid coordinate system could not be converted for GeoTIFF export: " +
                            std::string(e.what()));
        return {};
    }
}

std::string Last_Gdal_Message()
{
    const char* m = CPLGetLastErrorMsg();
    return m ? m : "";
}

// Names under /vsimem/ are shared by the whole process, so each export takes a new number; being
// atomic, the counter gives two simultaneous exports different ones.
std::atomic<int> Vsimem_Counter{0};

// GDAL's own messages stay off the console; the export reports them itself.
struct TGdal_Quiet {
    TGdal_Quiet()
    {
        // The quiet handler only suppresses printing; GDAL still records the last error for
        // Last_Gdal_Message. The reset drops an error left by earlier calls.
        CPLPushErrorHandler(CPLQuietErrorHandler);
        CPLErrorReset();
    }
    ~TGdal_Quiet() { CPLPopErrorHandler(); }
    // A copy would pop the handler twice for one push.
    TGdal_Quiet(const TGdal_Quiet&) = delete;
    TGdal_Quiet& operator=(const TGdal_Quiet&) = delete;
};

// The GDAL objects of one GeoTIFF write, released whatever happens.
struct TGeoTiff_Write {
    GDALDatasetH dataset = nullptr;
    OGRSpatialReferenceH srs = nullptr;
    char* wkt = nullptr;
    std::string mem_name;
    ~TGeoTiff_Write()
    {
        // Members stay null or empty until they are made, so this works from whatever step failed.
        // The dataset must be closed before the memory file beneath it is removed.
        if (wkt) VSIFree(wkt);
        if (srs) OSRDestroySpatialReference(srs);
        if (dataset) GDALClose(dataset);
        if (!mem_name.empty()) VSIUnlink(mem_name.c_str());
    }
};

// A missing or rejected definition costs only a warning, and the GeoTIFF is still written; failing
// to create the reference object throws and ends the export. The objects go straight into w, which
// frees them on every path.
void Set_GeoTiff_Crs(const TVN_Grid& grid, TGeoTiff_Write& w)
{
    const std::string proj = Trim(Grid_Proj_Text(grid));
    if (proj.empty()) {
        Current_Logger->Add(
            "Warning: The input grid has no coordinate-system definition; the GeoTIFF will contain coordinates but "
            "no CRS.");
        return;
    }
    w.srs = OSRNewSpatialReference(nullptr);
    if (!w.srs) throw GDALException("GDAL could not create a spatial reference.");
    // Keeps X as easting or longitude and Y as northing or latitude, as in the geotransform, even
    // for systems that officially put latitude first.
    OSRSetAxisMappingStrategy(w.srs, OAMS_TRADITIONAL_GIS_ORDER);
    // Parsing, export to WKT and attaching build on each other, so the first step that fails logs
    // its warning and ends the chain.
    if (OSRSetFromUserInput(w.srs, proj.c_str()) != OGRERR_NONE) {
        Current_Logger->Add("Warning: The grid coordinate system could not be embedded in the GeoTIFF: " + proj + " (" +
                            Last_Gdal_Message() + ")");
    } else if (OSRExportToWkt(w.srs, &w.wkt) != OGRERR_NONE || !w.wkt) {
        Current_Logger->Add("Warning: The grid coordinate system could not be converted to GeoTIFF WKT.");
    } else if (GDALSetProjection(w.dataset, w.wkt) != CE_None) {
        Current_Logger->Add("Warning: GDAL could not write the grid coordinate system to the GeoTIFF.");
    }
}

}  // namespace

bool Write_GeoTiff_Grid(const TVN_Grid& grid, const std::string& file)
{
    if (Trim(file).empty()) {
        Current_Logger->Add("Warning: GeoTIFF output file name is blank (GRID_2_GEOTIFF/OUTPUT_FILE).");
        return false;
    }
    // The row buffer and the last-node index below rely on at least one node each way.
    if (grid.X_Nodes <= 0 || grid.Y_Nodes <= 0) {
        Current_Logger->Add("Warning: GeoTIFF export requires a non-empty input grid.");
        return false;
    }
    try {
        // Has to precede the other GDAL calls; inside the try, a load failure that throws becomes
        // a warning as well.
        LoadGDAL();
        GDALDriverH driver = GDALGetDriverByName("GTiff");
        if (!driver) throw GDALException("The GDAL GeoTIFF driver is not available.");
        TGeoTiff_Write w;
        TGdal_Quiet quiet;
        // The file is made in memory and reaches the disk through the atomic-replace helper, so
        // the target's name never passes through GDAL and a failure leaves an old file as it was.
        w.mem_name = "/vsimem/vn_grid_export_" + std::to_string(Vsimem_Counter++) + ".tif";
        w.dataset = GDALCreate(driver, w.mem_name.c_str(), grid.X_Nodes, grid.Y_Nodes, 1, GDT_Float64, nullptr);
        if (!w.dataset) throw GDALException("GDAL could not create the GeoTIFF file.");
        // The origin is the outer corner of the north-west pixel, half a spacing beyond its node:
        // X_Min 100 and a last row at 500 with spacing 10 give 95 and 505. The Y step is negative
        // because raster rows run south.
        double transform[6] = {grid.X_Min - grid.X_Spacing / 2, grid.X_Spacing, 0,
                               grid.Y_Global(grid.Y_Nodes - 1) + grid.Y_Spacing / 2, 0, -grid.Y_Spacing};
        if (GDALSetGeoTransform(w.dataset, transform) != CE_None)
            throw GDALException("GDAL could not write the GeoTIFF geotransform.");
        Set_GeoTiff_Crs(grid, w);
        GDALRasterBandH band = GDALGetRasterBand(w.dataset, 1);
        if (!band) throw GDALException("GDAL could not access the GeoTIFF elevation band.");
        if (GDALSetRasterNoDataValue(band, No_Data_Value) != CE_None)
            Current_Logger->Add("Warning: GDAL could not set the GeoTIFF NoData value.");
        std::vector<double> row(static_cast<std::size_t>(grid.X_Nodes));
        for (int r = 0; r < grid.Y_Nodes; ++r) {
            for (int x = 0; x < grid.X_Nodes; ++x) {
                // Raster row 0 is the north edge, so the grid is read from its last row down: with
                // 3 rows, r = 0 takes row 2.
                const double z = grid.Node(x, grid.Y_Nodes - 1 - r);
                row[static_cast<std::size_t>(x)] = TVN_Grid::Is_Null(z) ? No_Data_Value : z;
            }
            if (GDALRasterIO(band, GF_Write, 0, r, grid.X_Nodes, 1, row.data(), grid.X_Nodes, 1, GDT_Float64, 0, 0) !=
                CE_None)
                throw GDALException("GDAL could not write GeoTIFF row " + std::to_string(r + 1) + ": " +
                                    Last_Gdal_Message());
            Current_Logger->Percent(r, std::max(1, grid.Y_Nodes - 1));
        }
        // Closing flushes the remaining data, and its failure is read from the last error. Without
        // the reset, an earlier error that only caused a warning, such as a rejected CRS, would
        // look like a failed close.
        CPLErrorReset();
        GDALClose(w.dataset);
        // Keeps the destructor of w from closing the dataset a second time.
        w.dataset = nullptr;
        if (CPLGetLastErrorType() == CE_Failure) throw GDALException(Last_Gdal_Message());
        vsi_l_offset length = 0;
        // The file is complete only after the close above. FALSE leaves the buffer with the memory
        // file, which w removes on the way out, so the bytes must be written before then.
        GByte* bytes = VSIGetMemFileBuffer(w.mem_name.c_str(), &length, FALSE);
        if (!bytes) throw GDALException("GDAL could not complete the GeoTIFF file.");
        TMemoryStream out(std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(length)));
        Atomic_Write_Stream(file, &out, "GeoTIFF grid");
        return true;
    } catch (const std::exception& e) {
        // Also covers a failed disk write, so callers learn of it through the log and the false
        // return, not through an exception.
        Current_Logger->Add("Warning: GeoTIFF export failed: " + std::string(e.what()));
        return false;
    }
}
