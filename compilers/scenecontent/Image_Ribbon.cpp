/*
 * Cuts an image into vertical strips and stands them in a 3D scene along a polyline, one strip to
 * a segment, between a base and a top elevation. Three datasheet commands lead to this shared
 * step: one takes the polyline from the datasheet itself, one finds a polyline for each row in a
 * table or file, and one pairs rows with successive shapes of a single shapefile. The row-based
 * commands read their settings and define their columns in Initialize, which must come before the
 * rows. A missing image in a batch run sets a flag that Finalize turns into a failed result.
 */
#include "compilers/scenecontent/Image_Ribbon.h"

#include "Zembra3D/Zb3D_Object.h"
#include "compilers/scenecontent/DXF_Polyline_Reader.h"
#include "coords/ShapeReader.h"
#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "datasheet/Lookup_Table_Readers.h"
#include "datasheet/MiscTables.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/XYZ_Extract.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "datasheet/Project_Frame.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <QImage>

#include <cmath>
#include <memory>

namespace {

const char* const S = "IMAGES_TO_POLYLINES";
// 96 dots per inch.
constexpr int Dots_Per_Meter = 3780;

void Log(const std::string& line) { Current_Logger->Add(line); }

bool Batch_Run() { return (DNA && DNA->Batch_Mode()) || Dialog_Batch_Mode(); }

// The row's image is not there: a warning, or in a batch run an error that fails the command.
void Report_Missing_Image(const std::string& Text, const std::string& File, bool& Error)
{
    if (Batch_Run()) {
        Log("Error: " + Text + File);
        // Nothing in these commands clears the flag again, so one missing image fails a batch
        // command even if later rows succeed.
        Error = true;
    } else {
        Log("Warning: " + Text + File);
    }
}

TColor Read_Transparency(int& Tolerance)
{
    // The value -1 stands for no transparent colour; Image_Ribbon_Along_Polyline tests for it
    // before embedding the strips.
    const TColor c = Read_Opt_Bool(S, "TRANSPARENT", false) ? Read_Opt_Color(S, "TRANSPARENT_COLOR", 0) : -1;
    Tolerance = Read_Opt_Int(S, "TOLERANCE", 0);
    return c;
}

bool Is_Polyline_Type(std::int32_t t) { return t == stPolyLine || t == stPolyLineZ || t == stPolyLineM; }

// The strip boundaries in pixel columns: the first 0, the last the width; an inner one is the
// one before plus its segment's share of the width, cut to an integer, plus 1.
std::vector<long long> Strip_Boundaries(const std::vector<double>& Segment_Lengths, int Width)
{
    double total = 0;
    for (const double l : Segment_Lengths) total += l;
    // Lengths 1, 1 and 2 on a width of 100 give shares of 25 and 25, hence the boundaries 0, 26,
    // 52 and 100.
    std::vector<long long> b(Segment_Lengths.size() + 1, 0);
    for (std::size_t k = 0; k + 1 < Segment_Lengths.size(); ++k) {
        // Once a boundary reaches the width the strips end; the rest only has to stay finite.
        // Vertices too far apart to measure give no share rather than an undefined cut.
        double share = total > 0 && std::isfinite(total) ? std::trunc(Width * Segment_Lengths[k] / total) : 0;
        if (!std::isfinite(share)) share = 0;
        // The added 1 gives even a segment of zero length one column. It also uses up a narrow
        // image early: ten equal segments on 10 columns give 2, 4, 6, 8, 10, and the remaining
        // boundaries stay at 10.
        b[k + 1] = b[k] >= Width ? b[k] : b[k] + static_cast<long long>(share) + 1;
    }
    // The last strip takes whatever the cuts and added columns have left over.
    b.back() = Width;
    return b;
}

}  // namespace

bool Image_Ribbon_Along_Polyline(Zb3D_Object& Zb3D, TParticles& Vertices, const std::string& Image_File_Name,
                                 const std::string& Title, TScene_Element* Title_Group, TColor Transparent_Color,
                                 int Tolerance, double Base_Elevation, double Top_Elevation)
{
    // A vertex set that is refused here ends the call before the scene is touched.
    if (!Vertices.Finalize(2, false, false, "")) return false;
    const std::string title = Title.empty() ? "Undefined Title" : Title;
    TScene_Element* group = Title_Group ? Zb3D.group(Title_Group, title) : Zb3D.group(title);
    const std::unique_ptr<QImage> loaded = Load_Image_File(Image_File_Name);
    if (!loaded) return false;
    // In this format the pixels that copy adds outside the image are transparent; in a format
    // without alpha they would be black.
    const QImage image = loaded->convertToFormat(QImage::Format_ARGB32);
    const int n = Vertices.Population;
    // Lengths are measured in plan, so elevations have no influence on the strip widths; n
    // vertices give n - 1 lengths.
    std::vector<double> lengths;
    for (int k = 0; k + 1 < n; ++k)
        lengths.push_back(Distance_2D(Vertices.X3.Dat[k], Vertices.Y3.Dat[k], Vertices.X3.Dat[k + 1],
                                      Vertices.Y3.Dat[k + 1]));
    const int width = image.width();
    const std::vector<long long> b = Strip_Boundaries(lengths, width);
    const std::string stem = Extract_File_Base(Extract_File_Name(Image_File_Name));
    const bool transparent = Transparent_Color != -1;
    // Stops at the first boundary that reaches the width, so the segments after it get no strip,
    // and a narrow image may cover just the first part of the polyline.
    for (int k = 0; k + 1 < n && b[k] < width; ++k) {
        // Columns past the image (a boundary beyond its width) stay empty.
        QImage strip = image.copy(static_cast<int>(b[k]), 0, static_cast<int>(b[k + 1] - b[k]), image.height());
        // Gives the strips one common resolution, whatever the image file itself states.
        strip.setDotsPerMeterX(Dots_Per_Meter);
        strip.setDotsPerMeterY(Dots_Per_Meter);
        const double x0 = Vertices.X3.Dat[k], y0 = Vertices.Y3.Dat[k];
        const double x1 = Vertices.X3.Dat[k + 1], y1 = Vertices.Y3.Dat[k + 1];
        // The corners run from the start vertex at the base up to the top, across to the end
        // vertex and down again, which makes the strip stand upright over its segment.
        Zb3D.embed_bitmap(group, stem + " - " + std::to_string(k + 1), strip, transparent, Transparent_Color, Tolerance,
                          {x0, y0, Base_Elevation}, {x0, y0, Top_Elevation}, {x1, y1, Top_Elevation},
                          {x1, y1, Base_Elevation});
    }
    return true;
}

// Collects the points of one shape, counted from 1, or with Shape 0 those of the whole file joined
// into one line. A file of another shape type or an index past the last shape leaves Vertices
// empty, so callers must check the population or let the ribbon step refuse it.
void Shapefile_Polyline_Vertices(const std::string& File_Name, int Shape, TParticles& Vertices)
{
    Vertices.Initialize(XYZ_Particles);
    TShapeReader reader(File_Name);
    reader.LoadShapes();
    if (!Is_Polyline_Type(reader.ShapeType)) return;
    std::size_t first = 0, end = reader.ShapeList.size();
    if (Shape > 0) {
        if (static_cast<std::size_t>(Shape) > reader.ShapeIdx.size()) return;
        first = reader.First_Item(Shape);
        end = reader.End_Item(Shape);
    }
    for (std::size_t i = first; i < end; ++i) {
        const TShapeItem& item = reader.ShapeList[i];
        if (!item.IsHeader) Vertices.Add_XYZ(0, item.X, item.Y, 0);
    }
}

// ---- 178

TGU_Image_To_Ribbon::TGU_Image_To_Ribbon(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

// Loads the settings for the case where this command runs by itself; Polyline_From_Datasheet_File
// calls it too and then replaces the values with those of its row.
void TGU_Image_To_Ribbon::Init()
{
    Line_Title = Read_Opt_String("CURVEDVERTIMAGE", "OUTPUT_3D_GROUP", "");
    Image_File_Name = Read_Opt_Filename(S, "IMAGE_FILE", "");
    Transparent_Color = Read_Transparency(Tolerance);
    Top_Elevation = Read_Opt_Float(S, "TOP_ELEV", 0);
    Base_Elevation = Read_Opt_Float(S, "BASE_ELEV", 0);
}

// Treats the whole datasheet as one polyline, with X taken from column 2 and Y from column 3, and
// draws a single ribbon.
bool TGU_Image_To_Ribbon::ProcessMe()
{
    if (!Zb3D) return false;
    TExtract_XYZ extract(op_type, GatorGrid, false);
    extract.X_Column = 2;
    extract.Y_Column = 3;
    if (!extract.ProcessMe()) return false;
    return Image_Ribbon_Along_Polyline(*Zb3D, extract.Particles, Image_File_Name, Line_Title, Title_Group,
                                       Transparent_Color, Tolerance, Base_Elevation, Top_Elevation);
}

// ---- 585

TGU_Polyline_Images::TGU_Polyline_Images(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

void TGU_Polyline_Images::Initialize()
{
    Log("Processing Polyline Image Data...");
    const std::string group_name = Read_Opt_String("RASTER2PLINES", "OUTPUT_3D_GROUP", "");
    // Exactly five external columns replace the column settings, in the order top, base, title,
    // image, polyline; with any other count the settings are used.
    const bool external = External_Columns.size() == 5;
    const int title = external ? External_Columns[2] : Read_Opt_Int(S, "TITLE_COL", 0);
    const int image = external ? External_Columns[3] : Read_Opt_Int(S, "IMAGE_COL", 0);
    const int polyline = external ? External_Columns[4] : Read_Opt_Int(S, "POLYLINE_COL", 0);
    PolyType = Read_Opt_Int(S, "POLYTYPE", 0);
    DefCol(Line_Title, title, false);
    DefCol(Image_File_Name, image, true);
    // Type 0 names a table of the project and the other types name a file, so just one of these
    // two columns is defined; this is why the loop below tests for null.
    if (PolyType == 0) DefCol(XY_Table_Name, polyline, false);
    else DefCol(Polyline_File, polyline, true);
    // Missing files skip their row with this command's own warnings.
    for (TGatorFile* f : {Image_File_Name, Polyline_File})
        if (f) f->Validate_Exists = false;
    Use_Datasheet_Elevations = Read_Opt_Bool(S, "USE_DATASHEET", false);
    // Elevations come either from two columns, read again for each row, or from two constants that
    // hold for all rows.
    if (Use_Datasheet_Elevations) {
        const int top = external ? External_Columns[0] : Read_Opt_Int(S, "TOP_ELEV_COL", 0);
        const int base = external ? External_Columns[1] : Read_Opt_Int(S, "BASE_ELEV_COL", 0);
        DefCol(gTop, top, true, false, Project_Out_Z_Units());
        DefCol(gBase, base, true, false, Project_Out_Z_Units());
    } else {
        Top_Elevation = Read_Opt_Float(S, "TOP_ELEV", 0);
        Base_Elevation = Read_Opt_Float(S, "BASE_ELEV", 0);
    }
    Transparent_Color = Read_Transparency(Tolerance);
    // Ribbon dereferences the scene without a test, so a command without one has to abort here.
    if (Zb3D) Title_Group = Zb3D->group(group_name);
    else Aborting = true;
}

// Draws with the values of the current row. Process_Row has already turned away a missing image
// column, so Image_File_Name is not null here, while the title column may be absent.
bool TGU_Polyline_Images::Ribbon(TParticles& Vertices)
{
    return Image_Ribbon_Along_Polyline(*Zb3D, Vertices, Image_File_Name->Value, Line_Title ? Line_Title->Value : "",
                                       Title_Group, Transparent_Color, Tolerance, Base_Elevation, Top_Elevation);
}

bool TGU_Polyline_Images::Polyline_From_XY_Table(const std::string& Name)
{
    if (Name.empty()) {
        Log("Warning: No polyline-image XY table specified: the row names no table.");
        return false;
    }
    // Opening a table that the catalogue lacks would enter the name into it.
    if (!Lookup_Table_Exists(Name, "XYCoordinate")) {
        Log("Warning: Unable to open polyline-image XY table \"" + Name + "\": the project holds no such XY table.");
        return false;
    }
    TParticles vertices;
    vertices.Initialize(XYZ_Particles);
    // Covers the loading, opening and reading of the table, whose failures cost one row. The
    // ribbon is drawn after the block, so its errors pass on to Process_Row instead.
    try {
        TXYCoordinate table;
        table.LoadTableDefinition(Name, Project_Lookup_Connection());
        table.Open();
        TDataSet& rows = *table.DataSet;
        for (rows.First(); !rows.Eof(); rows.Next())
            vertices.Add_XYZ(0, rows.FieldByName("X").AsFloat(), rows.FieldByName("Y").AsFloat(), 0);
    } catch (const std::exception& e) {
        Log("Warning: Unable to open polyline-image XY table \"" + Name + "\": " + e.what());
        return false;
    }
    return Ribbon(vertices);
}

bool TGU_Polyline_Images::Polyline_From_Datasheet_File(const std::string& File_Name)
{
    if (!File_Exists(File_Name)) {
        Log("Warning: Polyline-image Linears input file does not exist: " + File_Name);
        return false;
    }
    // The ribbon command works on this local sheet, which has to live until ProcessMe returns.
    TSuperGrid sheet;
    if (!sheet.XML_Load(File_Name)) return false;
    TGU_Image_To_Ribbon ribbon(op_type, &sheet);
    // Init must come before the assignments below, because it would otherwise overwrite the values
    // of the row with those of the settings.
    ribbon.Init();
    ribbon.Title_Group = Title_Group;
    ribbon.Image_File_Name = Image_File_Name->Value;
    ribbon.Line_Title = Line_Title ? Line_Title->Value : "";
    ribbon.Transparent_Color = Transparent_Color;
    ribbon.Tolerance = Tolerance;
    ribbon.Top_Elevation = Top_Elevation;
    ribbon.Base_Elevation = Base_Elevation;
    // Without the scene ProcessMe would return false before reading the sheet.
    ribbon.Zb3D = Zb3D;
    return ribbon.ProcessMe();
}

bool TGU_Polyline_Images::Polyline_From_Shape_File(const std::string& File_Name)
{
    if (!File_Exists(File_Name)) {
        Log("Warning: Polyline-image shape file does not exist: " + File_Name);
        return false;
    }
    TParticles vertices;
    // Index 0 joins all shapes of the file into one line, so the image is spread over their
    // combined length, including the gaps between them.
    Shapefile_Polyline_Vertices(File_Name, 0, vertices);
    return vertices.Population >= 2 && Ribbon(vertices);
}

bool TGU_Polyline_Images::Polyline_From_DXF_File(const std::string& File_Name)
{
    if (!File_Exists(File_Name)) {
        Log("Warning: Polyline-image DXF input file does not exist: " + File_Name);
        return false;
    }
    TParticles vertices;
    // The result is not needed here: the reader has logged any failure, and the vertices gathered
    // before it can still carry a ribbon.
    Read_DXF_Polyline_Vertices(File_Name, vertices);
    return Ribbon(vertices);
}

void TGU_Polyline_Images::Process_Row(int GatorRow)
{
    (void)GatorRow;
    if (!Image_File_Name || !File_Exists(Image_File_Name->Value)) {
        Report_Missing_Image("Polyline-image raster file does not exist: ",
                             Image_File_Name ? Image_File_Name->Value : std::string(), Missing_Image_Error);
        return;
    }
    // The fields are overwritten for the row because Ribbon and the nested datasheet command take
    // their elevations from them.
    if (Use_Datasheet_Elevations && gTop && gBase) {
        Top_Elevation = gTop->Value;
        Base_Elevation = gBase->Value;
    }
    try {
        // The answers of the four readers are not used, so a polyline that cannot be drawn does
        // not stop the rows after it.
        switch (PolyType) {
        case 0: Polyline_From_XY_Table(XY_Table_Name ? Trim(XY_Table_Name->Value) : std::string()); break;
        case 1: Polyline_From_Datasheet_File(Polyline_File->Value); break;
        case 2: Polyline_From_Shape_File(Polyline_File->Value); break;
        case 3: Polyline_From_DXF_File(Polyline_File->Value); break;
        default: break;
        }
    } catch (const Exception& e) {
        // A damaged polyline file costs its row only.
        Log(std::string("Warning: ") + e.what());
    }
}

bool TGU_Polyline_Images::Finalize()
{
    // The base class finishes first in either case; the missing image then affects just the
    // answer.
    const bool ok = TDataGator::Finalize();
    return ok && !Missing_Image_Error;
}

// ---- 1014

TGU_Raster_Ribbons_1::TGU_Raster_Ribbons_1(int Command, TSuperGrid* Grid) : TDataGator(Command, Grid, false) {}

void TGU_Raster_Ribbons_1::Initialize()
{
    Log("Processing Polyline Image Data...");
    const std::string group_name = Read_Opt_String("RASTERRIBBONS1", "OUTPUT_3D_GROUP", "");
    // A single external column replaces the image column setting; any other count leaves the
    // setting in force.
    const int image = External_Columns.size() == 1 ? External_Columns[0] : Read_Opt_Int(S, "IMAGE_COL", 0);
    DefCol(Image_File_Name, image, true);
    if (Image_File_Name) Image_File_Name->Validate_Exists = false;
    Top_Elevation = Read_Opt_Float(S, "TOP_ELEV", 0);
    Base_Elevation = Read_Opt_Float(S, "BASE_ELEV", 0);
    Transparent_Color = Read_Transparency(Tolerance);
    if (Zb3D) Title_Group = Zb3D->group(group_name);
    else Aborting = true;
    // The raw setting is tested apart from the file name, so that a blank entry and a file that
    // does not exist get different messages.
    const bool named = !Trim(Read_Opt_String(S, "SHAPE_FILE_NAME", "")).empty();
    Shape_File_Name = Read_Opt_Filename(S, "SHAPE_FILE_NAME", "");
    Shape_File_Valid = false;
    if (!named)
        Log("Error: No shape file was specified for Image Ribbons.");
    else if (!File_Exists(Shape_File_Name))
        Log("Error: Image Ribbons shape file does not exist: " + Shape_File_Name);
    else
        Shape_File_Valid = true;
    // Shapes count from 1; a start at 0 would make the first row take the whole file as one line.
    Polyline_Index = 1;
}

bool TGU_Raster_Ribbons_1::ProcessMe()
{
    Initialize();
    // Initialize has to run first, since it sets both conditions; without a usable shapefile or
    // scene no row is processed.
    if (!Shape_File_Valid || Aborting) return false;
    return DoProcessing() && Finalize();
}

// Loads the shapefile anew for each call and answers false when the shape has fewer than two
// points or does not exist, as happens when there are more rows than shapes.
bool TGU_Raster_Ribbons_1::Polyline_Of_Index(TParticles& Vertices)
{
    Shapefile_Polyline_Vertices(Shape_File_Name, Polyline_Index, Vertices);
    return Vertices.Population > 1;
}

void TGU_Raster_Ribbons_1::Process_Row(int GatorRow)
{
    (void)GatorRow;
    const std::string image = Image_File_Name ? Image_File_Name->Value : std::string();
    if (!File_Exists(image)) {
        Report_Missing_Image("Polyline-bitmap raster file does not exist: ", image, Missing_Image_Error);
        return;
    }
    try {
        TParticles vertices;
        if (Polyline_Of_Index(vertices)) {
            const std::string name = Extract_File_Name(image);
            // Cuts at the first dot, so "map.v2.png" gets the title "map"; a name without a dot is
            // kept whole.
            const std::string title = name.substr(0, name.find('.'));
            Image_Ribbon_Along_Polyline(*Zb3D, vertices, image, title, Title_Group, Transparent_Color, Tolerance,
                                        Base_Elevation, Top_Elevation);
        }
    } catch (const Exception& e) {
        Log(std::string("Warning: ") + e.what());
    }
    // Reached after a drawn ribbon, a polyline too short to draw and a caught error, but not after
    // a missing image. If the second of three rows lacks its image, the first row uses shape 1 and
    // the third uses shape 2.
    ++Polyline_Index;
}

bool TGU_Raster_Ribbons_1::Finalize()
{
    // Runs the base class step before the flag is looked at, so a missing image does not skip it.
    const bool ok = TDataGator::Finalize();
    return ok && !Missing_Image_Error;
}
