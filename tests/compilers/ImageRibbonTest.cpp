// Images hung along polylines: the strips of one ribbon (widths by segment length, names, corners,
// transparency, the title group), the refusals, every polyline source of 585 (XY table, datasheet
// file, shapefiles of the three polyline types written by ogr2ogr, DXF written by ezdxf), rows
// whose files are missing, a hostile XY table name, 1014's polyline per built row, and the three
// commands through the executor into scenes that xmllint accepts. Strips decode in Pillow.

#include "compilers/scenecontent/Image_Ribbon.h"
#include "compilers/scenecontent/Scene_Content_Commands.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "datasheet/MiscTables.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/Base64.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Db_Executor_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <QImage>

#include <filesystem>
#include <map>
#include <sstream>

namespace {

// One BITMAP of a scene's XML in comparable form: its size and first column come from the decoded
// PNG, its corners and mask from the XML. A value that can't be read keeps its default, so a PNG
// that fails to decode shows as first_column -1.
struct TStrip {
    std::string group, name;
    int width = 0, height = 0;
    int first_column = -1;  // the source column that the strip's first column shows
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0, base = 0, top = 0;
    bool masked = false;
    int mask_red = 0;
    std::string png;  // the decoded bytes
};

// A missing child reads as 0, since pugixml returns an empty text for it, so a lost coordinate
// shows up only where the expected value is not 0.
double Coord(pugi::xml_node v, const char* c) { return v.child(c).text().as_double(); }

// Shared ground for the ribbon tests. Inputs go in through options in the database and a sheet, a
// command or the ribbon function fills the scene, and the tests compare what Strips reads back
// from the scene's XML.
class Image_Ribbon_Env : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        // Calls DmfFixture's SetUp directly, so nothing that Db_Executor_Env may add in its own
        // SetUp runs. The one test that needs an executor installs it through Open_Executor.
        DmfFixture::SetUp();
        Open_Database();
        Write_Opt_String(nullptr, "RASTER2PLINES", "OUTPUT_3D_GROUP", "Ribbons");
        Write_Opt_String(nullptr, "RASTERRIBBONS1", "OUTPUT_3D_GROUP", "Raster Ribbons");
        // Known starting values, so that a test sets only the options it is about. The elevations
        // 100 and 20 below are what the 585 cases expect when the row's own elevations are not in
        // use.
        for (const char* key : {"TRANSPARENT", "TOLERANCE", "USE_DATASHEET", "DATA_SOURCE"})
            Write_Opt_String(nullptr, "IMAGES_TO_POLYLINES", key, "0");
        Set({{"TOP_ELEV", "100"}, {"BASE_ELEV", "20"}});
    }
    // Writes into the one section that all three commands read here. Values stay until they are
    // overwritten, so a loop over cases must set again each option that an earlier case changed.
    static void Set(const std::map<std::string, std::string>& values)
    {
        for (const auto& [k, v] : values) Write_Opt_String(nullptr, "IMAGES_TO_POLYLINES", k, v);
    }
    // A w x h picture whose column x has red x % 256 and green x / 256.
    std::string Picture(const std::string& name, int w, int h = 3)
    {
        QImage img(w, h, QImage::Format_RGB32);
        // Two channels keep the column number readable past 255: column 251 is red 251, green 0,
        // and column 300 would be red 44, green 1. This needs a lossless format, which the .png
        // suffix selects.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) img.setPixel(x, y, qRgb(x % 256, x / 256, 9));
        const std::string file = tmp.dir() + name;
        EXPECT_TRUE(img.save(QString::fromStdString(file)));
        return file;
    }
    // The Z of each vertex stays 0, because a ribbon's top and base are passed separately and not
    // taken from its points.
    static TParticles Points(const std::vector<xy_type>& xy)
    {
        TParticles p;
        p.Initialize(XYZ_Particles);
        for (const xy_type& v : xy) p.Add_XYZ(0, v.X, v.Y, 0);
        return p;
    }
    // Replaces the scene of the previous run, so that the strips counted afterwards come from one
    // run only. Strips must not be called before this.
    void New_Scene(int command) { scene = std::make_unique<Zb3D_Object>("", true, static_cast<std::uint32_t>(command)); }
    // Every strip of the scene in document order, with the name of its group's path below the top.
    std::vector<TStrip> Strips() const { return Strips_Of(*scene); }
    // Static and given its scene, so that the executor test can also use it on the scene handed to
    // its output callback.
    static std::vector<TStrip> Strips_Of(const Zb3D_Object& s)
    {
        std::vector<TStrip> out;
        for (pugi::xpath_node n : s.Document().select_nodes("//BITMAP")) {
            pugi::xml_node b = n.node();
            TStrip t;
            // Climbs from the bitmap to the outermost GROUP and puts each name in front of those
            // found so far, which gives "Ribbons/Row" for a title group inside the command's
            // group. Groups without a name add nothing.
            for (pugi::xml_node g = b.parent(); g && std::string(g.name()) == "GROUP"; g = g.parent())
                if (*g.attribute("Name").value()) t.group = std::string(g.attribute("Name").value()) + (t.group.empty() ? "" : "/" + t.group);
            t.name = b.child_value("NAME");
            std::vector<std::uint8_t> bytes;
            // The PNG is embedded as Base64 text. The decoded bytes are kept as well, so that
            // Pillow can later judge the same data that Qt decodes here.
            Base64_Decode_Append(b.child_value("PNG"), bytes);
            t.png.assign(bytes.begin(), bytes.end());
            QImage img;
            img.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
            t.width = img.width();
            t.height = img.height();
            // Reverses the coding of Picture: red 44 and green 1 give 44 + 256 = 300. The null
            // check matters because an undecoded image has no pixel to read.
            if (!img.isNull()) t.first_column = qRed(img.pixel(0, 0)) + 256 * qGreen(img.pixel(0, 0));
            std::vector<pugi::xml_node> v;
            for (pugi::xml_node c : b.child("RECTANGLE_3D").children("VERTEX_3D")) v.push_back(c);
            // The south-west corner gives the start and the base, the north-west one the top, and
            // the north-east one the end. With any other number of vertices the coordinates stay
            // 0.
            if (v.size() == 4) {  // north-east, north-west, south-west, south-east
                t.x0 = Coord(v[2], "X");
                t.y0 = Coord(v[2], "Y");
                t.base = Coord(v[2], "Z");
                t.top = Coord(v[1], "Z");
                t.x1 = Coord(v[0], "X");
                t.y1 = Coord(v[0], "Y");
            }
            pugi::xml_node m = b.child("MASK_COLOR");
            t.masked = std::string(m.attribute("Enabled").value()) == "true";
            t.mask_red = m.attribute("Red").as_int();
            out.push_back(t);
        }
        return out;
    }
    // The widths of the strips as Pillow decodes them.
    std::vector<int> Pillow_Widths(const std::vector<TStrip>& strips)
    {
        std::string files;
        for (std::size_t i = 0; i < strips.size(); ++i) {
            const std::string f = tmp.dir() + "strip" + std::to_string(i) + ".png";
            // The stream is a temporary, so it is flushed and closed at the end of this statement,
            // before Python opens the file.
            std::ofstream(f, std::ios::binary) << strips[i].png;
            files += "'" + f + "',";
        }
        std::string out;
        // Image.open reads little more than the header, so the script calls load() to force a full
        // decode, which makes damaged pixel data fail the run. The comma after the last file name
        // is valid in a Python list.
        EXPECT_TRUE(Run_Python(tmp.dir() + "widths.py",
                               "from PIL import Image\nfor f in [" + files +
                                   "]:\n    im = Image.open(f)\n    im.load()\n    print(im.size[0])\n",
                               out))
            << out;
        std::vector<int> widths;
        std::istringstream in(out);
        for (int w; in >> w;) widths.push_back(w);
        return widths;
    }
    // Compares the widths found by two independent decoders, Qt in Strips_Of and Pillow here.
    // Without Pillow it returns before comparing anything, and the test's other checks still
    // stand.
    void Check_Pillow(const std::vector<TStrip>& strips)
    {
        if (!Have_Outside_Python({"PIL"}, "python3-pil")) return;
        std::vector<int> expected;
        for (const TStrip& s : strips) expected.push_back(s.width);
        EXPECT_EQ(Pillow_Widths(strips), expected);
    }
    // A sheet of the 585 columns: 2 top, 3 base, 4 title, 5 image, 6 polyline.
    void Polyline_Sheet(const std::vector<std::vector<std::string>>& rows)
    {
        // Replaces any earlier sheet, so a case starts with no rows left from the one before. The
        // option values set at the end must match the column numbers defined here.
        sheet = std::make_unique<TSuperGrid>();
        sheet->Define_Column(2, "Top", ctZVALUE, Project_Out_Z_Units(), taRightJustify);
        sheet->Define_Column(3, "Base", ctZVALUE, Project_Out_Z_Units(), taRightJustify);
        for (int c = 4; c <= 6; ++c) sheet->Define_Column(c, "C" + std::to_string(c), ctTEXT, Units_Undefined, taLeftJustify);
        Fill(rows);
        Set({{"TOP_ELEV_COL", "2"}, {"BASE_ELEV_COL", "3"}, {"TITLE_COL", "4"}, {"IMAGE_COL", "5"}, {"POLYLINE_COL", "6"}});
    }
    void Fill(const std::vector<std::vector<std::string>>& rows)
    {
        // Makes room for the fixed rows, the data and one more row that stays empty, so the
        // commands also meet a blank row after the last one.
        sheet->SetRowCount(sheet->FixedRows() + static_cast<int>(rows.size()) + 1);
        // The first value of a row lands in column 2, the first data column, so the same helper
        // serves the five-column sheet of 585 and the single image column of 1014.
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet->Add(2 + static_cast<int>(c), sheet->FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    // Runs the compiler class directly, without the executor. The fixture keeps ownership of scene
    // and sheet, so the strips can be examined after the compiler object is gone; Zb3D must be set
    // before ProcessMe.
    bool Run_585()
    {
        New_Scene(585);
        TGU_Polyline_Images p(585, sheet.get());
        p.Zb3D = scene.get();
        return p.ProcessMe();
    }
    bool Run_1014()
    {
        New_Scene(1014);
        TGU_Raster_Ribbons_1 p(1014, sheet.get());
        p.Zb3D = scene.get();
        return p.ProcessMe();
    }
    // Shapefile <stem>.shp from WKT line strings, by ogr2ogr.
    std::string Shapefile(const std::string& stem, const std::vector<std::string>& wkt)
    {
        std::string csv = "id,wkt\n";
        // The WKT holds commas and so must be quoted to stay one CSV field, as in 1,"LINESTRING (0
        // 0,1 0,4 0)". The ids start at 1.
        for (std::size_t i = 0; i < wkt.size(); ++i) csv += std::to_string(i + 1) + ",\"" + wkt[i] + "\"\n";
        Write_Bytes(tmp.dir() + stem + ".csv", csv);
        const std::string shp = tmp.dir() + stem + ".shp";
        // The first open option tells GDAL's CSV reader which column holds the geometry, and the
        // second keeps that text out of the shapefile's attributes. The layer's shape type follows
        // from the WKT.
        const TProgramResult r = RunProgram("ogr2ogr", {"-f", "ESRI Shapefile", shp, tmp.dir() + stem + ".csv", "-oo",
                                                        "GEOM_POSSIBLE_NAMES=wkt", "-oo", "KEEP_GEOM_COLUMNS=NO"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return shp;
    }
    // Registers only the scene content commands and hands over the test's output services, so a
    // finished scene arrives in the test's own callback.
    void Open_Executor(TOutput_Services outputs)
    {
        Swap_Executor(Scene_Content_Commands::Register_Commands, {}, std::move(outputs));
    }
    bool No_Errors() const
    {
        for (const std::string& l : log.Lines)
            if (l.rfind("Error", 0) == 0 || l.rfind("Warning", 0) == 0) return false;
        return true;
    }

    std::unique_ptr<Zb3D_Object> scene;
    std::unique_ptr<TSuperGrid> sheet;

};

// The polyline (0,0) (1,0) (4,0): segments 1 and 3, so a 100-column image splits at 26.
const std::vector<xy_type> Three = {{0, 0}, {1, 0}, {4, 0}};

TEST_F(Image_Ribbon_Env, StripsAreCutInProportionToTheSegments)
{
    struct Case {
        const char* what;
        std::vector<xy_type> vertices;
        int width;
        std::string title;
        // -1 stands for no transparency, and the strips must then have no enabled mask. Any other
        // value is a colour with red in its low byte, so 255 is pure red.
        TColor transparent;
        // The widths add up to the image's width and each first column is the sum of the widths
        // before it, so the strips neither overlap nor leave a gap.
        std::vector<int> widths, first_columns;
        std::string group;
    };
    // With segments 1 and 3, a quarter of 100 columns puts the boundary at column 25, which still
    // belongs to the first strip: columns 0 to 25 make 26, and 74 remain. Likewise lengths 5 and 1
    // put it at 300 * 5 / 6 = 250, giving 251 and 49.
    const std::vector<Case> cases = {
        {"segments 1 and 3", Three, 100, "Face", -1, {26, 74}, {0, 26}, "Face"},
        {"one segment", {{5, 5}, {5, 9}}, 10, "Wall", 255, {10}, {0}, "Wall"},
        // The third boundary would lie past the image: that segment gets no strip.
        {"image narrower than the segments", {{0, 0}, {1, 0}, {2, 0}, {3, 0}}, 2, "", -1, {1, 1}, {0, 1},
         "Undefined Title"},
        {"wide image, uneven segments", {{0, 0}, {3, 4}, {3, 5}}, 300, "Cut", -1, {251, 49}, {0, 251}, "Cut"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string image = Picture("face.png", c.width);
        New_Scene(178);
        TParticles v = Points(c.vertices);
        // The last two arguments are the base and the top, in that order, as the checks on base 20
        // and top 100 below show.
        ASSERT_TRUE(Image_Ribbon_Along_Polyline(*scene, v, image, c.title, nullptr, c.transparent, 3, 20, 100));
        const std::vector<TStrip> strips = Strips();
        // Stops the test on a wrong count, because the loop uses the strip's index on the expected
        // lists and on the vertices.
        ASSERT_EQ(strips.size(), c.widths.size());
        for (std::size_t k = 0; k < strips.size(); ++k) {
            const TStrip& s = strips[k];
            // An empty title still produces a group, named "Undefined Title".
            EXPECT_EQ(s.group, c.group);
            // The name is the image's file name without its extension, then the strip's number
            // counted from 1.
            EXPECT_EQ(s.name, "face - " + std::to_string(k + 1));
            EXPECT_EQ(s.width, c.widths[k]);
            EXPECT_EQ(s.height, 3);
            EXPECT_EQ(s.first_column, c.first_columns[k]);
            // Strip k spans vertex k to vertex k + 1 at full segment length, even when rounding
            // gave it slightly more or fewer columns than its share.
            EXPECT_EQ(s.x0, c.vertices[k].X);
            EXPECT_EQ(s.y0, c.vertices[k].Y);
            EXPECT_EQ(s.x1, c.vertices[k + 1].X);
            EXPECT_EQ(s.y1, c.vertices[k + 1].Y);
            EXPECT_EQ(s.base, 20);
            EXPECT_EQ(s.top, 100);
            EXPECT_EQ(s.masked, c.transparent != -1);
            if (s.masked) EXPECT_EQ(s.mask_red, 255);
        }
        Check_Pillow(strips);
    }
}

// Both refusals must return false and leave the scene without bitmaps, but only the lack of
// vertices is expected to raise a dialog.
TEST_F(Image_Ribbon_Env, NoRibbonWithoutTwoVerticesOrWithoutItsImage)
{
    const std::string image = Picture("face.png", 10);
    New_Scene(178);
    TParticles one = Points({{1, 1}});
    dialogs.Expect(TDialogKind::dkTask, "This program requires at least 2 data points.", mrOk);
    EXPECT_FALSE(Image_Ribbon_Along_Polyline(*scene, one, image, "T", nullptr, -1, 0, 0, 1));
    // Checked before the second call, so it proves that the single vertex itself brought up the
    // expected dialog.
    EXPECT_EQ(dialogs.Pending(), 0u);
    TParticles two = Points(Three);
    // This time there are vertices enough, so the missing file alone causes the refusal.
    EXPECT_FALSE(Image_Ribbon_Along_Polyline(*scene, two, tmp.dir() + "none.png", "T", nullptr, -1, 0, 0, 1));
    EXPECT_TRUE(Strips().empty());
}

TEST_F(Image_Ribbon_Env, EveryPolylineSourceOf585BuildsTheRowsRibbon)
{
    const std::string image = Picture("section.png", 100);
    // Kind 0: the project's XY table.
    {
        TXYCoordinate t;
        t.LoadTableDefinition("Route", &dm->dmConnection);
        t.Open();
        // Counts up before each use, so the rows get SortOrder 1, 2 and 3, the order of the
        // vertices along the line.
        double order = 0;
        for (const xy_type& v : Three) {
            t.DataSet->Append();
            t.DataSet->FieldByName("SortOrder").SetValue(TVariant(++order));
            t.DataSet->FieldByName("X").SetValue(TVariant(v.X));
            t.DataSet->FieldByName("Y").SetValue(TVariant(v.Y));
            t.DataSet->Post();
        }
    }
    // Kind 1: a datasheet file, its first two data columns.
    const std::string vndat = tmp.dir() + "line.vndat";
    {
        TSuperGrid line;
        line.Define_Column(2, "X", ctXY, Project_Out_XY_Units(), taRightJustify);
        line.Define_Column(3, "Y", ctXY, Project_Out_XY_Units(), taRightJustify);
        line.SetRowCount(line.FixedRows() + 3);
        for (int r = 0; r < 3; ++r) {
            line.Add(2, line.FixedRows() + r, Three[static_cast<std::size_t>(r)].X, 3);
            line.Add(3, line.FixedRows() + r, Three[static_cast<std::size_t>(r)].Y, 3);
        }
        ASSERT_TRUE(line.XML_Save(vndat, false));
    }
    struct Case {
        const char* what;
        int kind;
        std::string polyline;  // empty: made below by an outside writer
        const char* outside;   // "ogr2ogr" or "ezdxf"
        std::string wkt;
        // The defaults fit most cases: elevations from the options, and the 26 and 74 columns that
        // the line Three gives on a 100-column image.
        bool elevations_from_rows = false;
        std::vector<int> widths = {26, 74};
    };
    // Each source describes the same line, so the same strips are expected whatever the format. In
    // the two-part file the distances are 0, 1, 1 and 4: the segment of length 0 still gets one
    // column, which leaves 100 - 26 - 1 = 73 for the last.
    const std::vector<Case> cases = {
        {"XY table", 0, "Route", "", ""},
        {"datasheet file", 1, vndat, "", ""},
        {"datasheet file, elevations of the row", 1, vndat, "", "", true},
        {"polyline shapefile (3)", 2, "", "ogr2ogr", "LINESTRING (0 0,1 0,4 0)"},
        {"polyline Z shapefile (13)", 2, "", "ogr2ogr", "LINESTRING Z (0 0 5,1 0 6,4 0 7)"},
        {"polyline M shapefile (23)", 2, "", "ogr2ogr", "LINESTRING M (0 0 5,1 0 6,4 0 7)"},
        // The parts of a file form one ribbon, each vertex kept: the shared one makes a segment of 0.
        {"two-part shapefile", 2, "", "ogr2ogr", "MULTILINESTRING ((0 0,1 0),(1 0,4 0))", false, {26, 1, 73}},
        {"DXF file", 3, "", "ezdxf", ""},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string polyline = c.polyline;
        if (std::string(c.outside) == "ogr2ogr") {
            // Skips only this case when the tool is absent, so the sources that need no outside
            // writer are still tested.
            if (!Have_Outside_Tool("ogr2ogr", "gdal-bin")) continue;
            // A new number for each case keeps its files apart from those of the earlier shapefile
            // cases.
            polyline = Shapefile("line" + std::to_string(++n), {c.wkt});
        } else if (std::string(c.outside) == "ezdxf") {
            if (!Have_Outside_Python({"ezdxf"}, "python3-ezdxf")) continue;
            polyline = tmp.dir() + "line.dxf";
            std::string out;
            // The drawing also holds a plain LINE to (9,9), which must not become part of the
            // ribbon. If it did, the strip count and the end at X 4 would no longer match.
            ASSERT_TRUE(Run_Python(tmp.dir() + "dxf.py",
                                   "import ezdxf\ndoc = ezdxf.new('R2000')\nmsp = doc.modelspace()\n"
                                   "msp.add_line((0, 0), (9, 9))\n"
                                   "msp.add_lwpolyline([(0, 0), (1, 0), (4, 0)])\ndoc.saveas('" +
                                       polyline + "')\n",
                                   out))
                << out;
        }
        // Clears the log so that the progress message found below comes from this case and not
        // from an earlier one.
        log.Lines.clear();
        // The row carries 70 and 30 in every case, so the cases with USE_DATASHEET off also prove
        // that the options' 100 and 20 win over filled cells.
        Polyline_Sheet({{"70", "30", "Row", image, polyline}});
        Set({{"POLYTYPE", std::to_string(c.kind)}, {"USE_DATASHEET", c.elevations_from_rows ? "1" : "0"}});
        ASSERT_TRUE(Run_585()) << Logged();
        EXPECT_TRUE(log.Has("Processing Polyline Image Data..."));
        const std::vector<TStrip> strips = Strips();
        ASSERT_EQ(strips.size(), c.widths.size()) << Logged();
        const double top = c.elevations_from_rows ? 70 : 100, base = c.elevations_from_rows ? 30 : 20;
        for (const TStrip& s : strips) {
            EXPECT_EQ(s.group, "Ribbons/Row");
            EXPECT_EQ(s.top, top);
            EXPECT_EQ(s.base, base);
        }
        for (std::size_t k = 0; k < strips.size(); ++k) {
            EXPECT_EQ(strips[k].name, "section - " + std::to_string(k + 1));
            EXPECT_EQ(strips[k].width, c.widths[k]);
        }
        // Holds for the three-strip case too, because its extra strip has no length and sits at X
        // 1 between the two others.
        EXPECT_EQ(strips.front().x1, 1);
        EXPECT_EQ(strips.back().x1, 4);
        Check_Pillow(strips);
    }
}

TEST_F(Image_Ribbon_Env, RowsOf585WithoutTheirFilesAreSkippedWithAWarning)
{
    const std::string image = Picture("section.png", 100);
    struct Case {
        int kind;
        std::string image, polyline, warning;
    };
    const std::string none = tmp.dir() + "none";
    // In the first case both files are missing and the warning names the image. Every other case
    // has a valid image, so its warning must come from the polyline source.
    const std::vector<Case> cases = {
        {2, none + ".png", none + ".shp", "Warning: Polyline-image raster file does not exist: " + none + ".png"},
        {0, image, "Nowhere", "Warning: Unable to open polyline-image XY table \"Nowhere\": "},
        {0, image, "", "Warning: No polyline-image XY table specified: "},
        {1, image, none + ".vndat", "Warning: Polyline-image Linears input file does not exist: " + none + ".vndat"},
        {2, image, none + ".shp", "Warning: Polyline-image shape file does not exist: " + none + ".shp"},
        {3, image, none + ".dxf", "Warning: Polyline-image DXF input file does not exist: " + none + ".dxf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.warning);
        log.Lines.clear();
        Polyline_Sheet({{"", "", "Row", c.image, c.polyline}});
        Set({{"POLYTYPE", std::to_string(c.kind)}});
        // With the dialogs attended, a row that can't be built costs only its own ribbon, and the
        // command still reports success.
        EXPECT_TRUE(Run_585()) << "a skipped row leaves the command standing";
        EXPECT_TRUE(log.Has(c.warning)) << Logged();
        EXPECT_TRUE(Strips().empty());
    }
    // Unattended, a missing image is an error and fails the command; the other rows still count.
    log.Lines.clear();
    Set_Dialog_Batch_Mode(true);
    Polyline_Sheet({{"", "", "Row", none + ".png", none + ".shp"}});
    Set({{"POLYTYPE", "2"}});
    EXPECT_FALSE(Run_585());
    EXPECT_TRUE(log.Has("Error: Polyline-image raster file does not exist: " + none + ".png")) << Logged();
}

TEST_F(Image_Ribbon_Env, AHostileXYTableNameIsRefusedBeforeAnythingRuns)
{
    const std::string image = Picture("section.png", 100);
    // Taken before the run as the reference for the comparison afterwards. That second query would
    // also fail to match if the catalogue table itself had been dropped.
    const int tables = Count("SELECT COUNT(*) FROM ProjectTables");
    // The double quote would end a quoted SQL identifier, so a name pasted into a statement
    // unchanged would turn the rest into a statement of its own. The name must be treated as text
    // throughout, including in the warning.
    const std::string hostile = "Route\"; DROP TABLE ProjectTables; --";
    Polyline_Sheet({{"", "", "Row", image, hostile}});
    Set({{"POLYTYPE", "0"}});
    EXPECT_TRUE(Run_585());
    EXPECT_TRUE(log.Has("Warning: Unable to open polyline-image XY table \"" + hostile + "\"")) << Logged();
    // Opening the table unasked would have entered the name into the catalogue.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM ProjectTables"), tables);
    EXPECT_TRUE(Strips().empty());
}

TEST_F(Image_Ribbon_Env, Command1014PutsEachBuiltRowOnTheNextPolyline)
{
    REQUIRE_TOOL("ogr2ogr", "gdal-bin");
    // Two polylines for four rows: a.png takes the first, the missing b.png takes none, c.v2.png
    // takes the second, and d.png is left without one.
    const std::string shp = Shapefile("lines", {"LINESTRING (0 0,1 0,4 0)", "LINESTRING (10 0,10 5)"});
    const std::string a = Picture("a.png", 100), c = Picture("c.v2.png", 50), d = Picture("d.png", 20);
    const std::string missing = tmp.dir() + "b.png";
    sheet = std::make_unique<TSuperGrid>();
    sheet->Define_Column(2, "Image", ctTEXT, Units_Undefined, taLeftJustify);
    // The missing second image does not use up a polyline; the fourth row finds none left.
    Fill({{a}, {missing}, {c}, {d}});
    Set({{"IMAGE_COL", "2"}, {"SHAPE_FILE_NAME", shp}});
    ASSERT_TRUE(Run_1014()) << Logged();
    EXPECT_TRUE(log.Has("Warning: Polyline-bitmap raster file does not exist: " + missing)) << Logged();
    const std::vector<TStrip> strips = Strips();
    // Two strips for the first line's two segments and one for the second line's single segment;
    // the fourth row adds none.
    ASSERT_EQ(strips.size(), 3u);
    EXPECT_EQ(strips[0].group, "Raster Ribbons/a");
    EXPECT_EQ(strips[1].group, "Raster Ribbons/a");
    // The group name ends at the first dot of the file name, while the strip's name loses only the
    // last extension: c.v2.png gives the group "c" and the strip "c.v2 - 1".
    EXPECT_EQ(strips[2].group, "Raster Ribbons/c");
    EXPECT_EQ(strips[2].name, "c.v2 - 1");
    EXPECT_EQ(strips[2].width, 50);
    // X 10 and Y 5 belong to the second polyline, which shows that the skipped row did not move
    // c.v2.png past it.
    EXPECT_EQ(strips[2].x0, 10);
    EXPECT_EQ(strips[2].y1, 5);
    Check_Pillow(strips);

    // Unattended, the missing image is an error and the command fails.
    log.Lines.clear();
    Set_Dialog_Batch_Mode(true);
    EXPECT_FALSE(Run_1014());
    EXPECT_TRUE(log.Has("Error: Polyline-bitmap raster file does not exist: " + missing)) << Logged();
}

TEST_F(Image_Ribbon_Env, Command1014WithoutItsShapefileBuildsNothing)
{
    const std::string a = Picture("a.png", 10);
    sheet = std::make_unique<TSuperGrid>();
    sheet->Define_Column(2, "Image", ctTEXT, Units_Undefined, taLeftJustify);
    Fill({{a}});
    const std::string none = tmp.dir() + "none.shp";
    // A file name of a single blank counts as not specified and gets a different message from a
    // name whose file does not exist. Since all rows share this one shapefile, either case fails
    // the whole command.
    for (const auto& [file, error] : std::vector<std::pair<std::string, std::string>>{
             {" ", "Error: No shape file was specified for Image Ribbons."},
             {none, "Error: Image Ribbons shape file does not exist: " + none}}) {
        SCOPED_TRACE(error);
        log.Lines.clear();
        Set({{"IMAGE_COL", "2"}, {"SHAPE_FILE_NAME", file}});
        EXPECT_FALSE(Run_1014());
        EXPECT_TRUE(log.Has(error)) << Logged();
        EXPECT_TRUE(Strips().empty());
    }
}

TEST_F(Image_Ribbon_Env, TheThreeCommandsWriteScenesThroughTheExecutor)
{
    REQUIRE_TOOL("ogr2ogr", "gdal-bin");
    const std::string image = Picture("section.png", 100);
    const std::string shp = Shapefile("lines", {"LINESTRING (0 0,1 0,4 0)"});
    std::map<int, std::string> written;
    TOutput_Services s;
    // Stands in for the step that takes over a finished scene: it saves the scene under the
    // command's number and counts its strips. It captures tmp and written by reference, so it may
    // only run while this test does.
    s.Add_3D_Extras = [&](Zb3D_Object& scene_written, int command, TSuperGrid*, bool) {
        const std::string file = tmp.dir() + "ribbon" + std::to_string(command) + ".Vn3D";
        EXPECT_TRUE(scene_written.Save_To_File(file));
        written[command] = file;
        // All three commands get the line Three and the same image, so each scene must hold two
        // strips.
        EXPECT_EQ(Strips_Of(scene_written).size(), 2u) << command;
        return true;
    };
    Open_Executor(std::move(s));
    // Goes the full way through the master compiler with a command number and a sheet, unlike
    // Run_585 and Run_1014, which call the compiler classes directly.
    auto run = [&](int command, TSuperGrid* grid) {
        TMaster_Compiler m;
        m.Command = command;
        m.SuperGrid = grid;
        return m.Process();
    };

    // 178: the sheet's first two data columns.
    TSuperGrid xy;
    xy.Define_Column(2, "X", ctXY, Project_Out_XY_Units(), taRightJustify);
    xy.Define_Column(3, "Y", ctXY, Project_Out_XY_Units(), taRightJustify);
    xy.SetRowCount(xy.FixedRows() + 3);
    for (int r = 0; r < 3; ++r) {
        xy.Add(2, xy.FixedRows() + r, Three[static_cast<std::size_t>(r)].X, 3);
        xy.Add(3, xy.FixedRows() + r, Three[static_cast<std::size_t>(r)].Y, 3);
    }
    Write_Opt_String(nullptr, "CURVEDVERTIMAGE", "OUTPUT_3D_GROUP", "Curtain");
    Set({{"IMAGE_FILE", image}});
    EXPECT_TRUE(run(178, &xy)) << Logged();

    Polyline_Sheet({{"", "", "Row", image, shp}});
    Set({{"POLYTYPE", "2"}});
    EXPECT_TRUE(run(585, sheet.get())) << Logged();

    sheet = std::make_unique<TSuperGrid>();
    sheet->Define_Column(2, "Image", ctTEXT, Units_Undefined, taLeftJustify);
    Fill({{image}});
    Set({{"IMAGE_COL", "2"}, {"SHAPE_FILE_NAME", shp}});
    EXPECT_TRUE(run(1014, sheet.get())) << Logged();

    // The map is keyed by command number, so three entries mean that each of the three commands
    // reached the output callback.
    ASSERT_EQ(written.size(), 3u);
    if (!Have_Outside_Tool("xmllint")) return;
    for (const auto& [command, file] : written) {
        const TProgramResult r = RunProgram("xmllint", {"--noout", file});
        EXPECT_EQ(r.exitCode, 0) << command << ": " << r.err;
    }

    // An external source that lacks the polyline column stops 585 before any row.
    const std::string ascii = tmp.dir() + "rows.txt";
    // The row has two fields separated by a tab, character code 9, while the polyline is asked for
    // in column 7, which the file does not have.
    Write_Bytes(ascii, "Row\t" + image + "\n");
    Set({{"DATA_SOURCE", "1"}, {"ASCII_FILE", ascii}, {"ASCII_DELIMITER", "9"}, {"ASCII_Z_COLUMN", "1"},
         {"ASCII_G_COLUMN", "2"}, {"ASCII_POLYLINE_COL", "7"}});
    log.Lines.clear();
    // Emptied so that a scene written by the next run would show; none may arrive, since the
    // command has to stop before it builds anything.
    written.clear();
    run(585, nullptr);
    EXPECT_TRUE(log.Has("Warning: Select the required raster ribbon source columns.")) << Logged();
    EXPECT_TRUE(written.empty());
}

}  // namespace
