// Commands whose services the program already had, run through the executor on a working copy
// of the example project as playlists run them: the grid tools (sinks filled, rounding, slope,
// aspect and second-derivative grids, the grid metadata, the grid drawn as a map) end in GeoTIFFs
// that gdalinfo and numpy read; the slope and aspect of a plane match gdaldem's. The scene
// extras and adornment hosts write scenes and diagrams that xmllint and the diagram reader
// accept; the borehole database rows change what sqlite3 reads back (the ones that back up
// first fail while no backup is there); the datasheet, dimension and time-data rows write files
// that the datasheet reader and Python's csv read.

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/Playlist_Command_Line.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Grid_Methods.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/DialogScript.h"
#include "plot2d/Diagram.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <QImage>
#include <QJsonArray>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// One playlist item: "SECTION KEY value" per define.
std::string Item(const std::string& Command, std::initializer_list<std::string> Defines)
{
    // The command's name also serves as the item's title. Item("CAGE_CMD", {"GENERAL CREATE_3D
    // 1"}) gives the lines "EXECUTE: 1 CAGE_CMD CAGE_CMD", "DEFINE: GENERAL CREATE_3D 1" and "END:
    // CAGE_CMD", then an empty line, so that items can simply be strung together.
    std::string text = "EXECUTE: 1 " + Command + " " + Command + "\r\n";
    for (const std::string& d : Defines) text += "DEFINE: " + d + "\r\n";
    return text + "END: " + Command + "\r\n\r\n";
}

std::string Export(const std::string& Grid, const std::string& Tif)
{
    // Both names are relative. The grid has to exist when the item runs, so exports belong after
    // the items that make their grids.
    return Item("GRID2GEOTIFF_CMD", {"GRID_EXPORT INPUT_GRID " + Grid, "GRID_2_GEOTIFF OUTPUT_FILE " + Tif});
}

// The output settings that save a command's scene (3D) or diagram (2D) without showing it.
std::string Saved(const std::string& Root, bool Scene, const std::string& File)
{
    // With the root "CAGE" and a scene the prefix is "CAGE OUTPUT_3D_", which gives "DEFINE: CAGE
    // OUTPUT_3D_SAVE 1" and so on. The result is made of finished DEFINE lines, so it goes into an
    // item through With and not through the define list of Item, which would put a second "DEFINE:
    // " in front.
    const std::string k = Root + (Scene ? " OUTPUT_3D_" : " OUTPUT_2D_");
    return "DEFINE: " + k + "SAVE 1\r\nDEFINE: " + k + "AUTOMATIC 0\r\nDEFINE: " + k + "FILE " + File + "\r\nDEFINE: " +
           k + "DISPLAY 0\r\nDEFINE: " + k + "EXPORT 0\r\n";
}

// Contour lines every 2 units, so that a drawn grid map holds items.
const char* Contours = "DEFINE: MODPLOT INCLUDE_CONTOURS 1\r\nDEFINE: MODPLOT INCLUDE_BANDS 0\r\n"
                       "DEFINE: MODPLOT CONTOUR_INTERVAL_METHOD 1\r\nDEFINE: MODPLOT MINOR_INTERVAL 2\r\n"
                       "DEFINE: MODPLOT MAJOR_INTERVAL 10\r\nDEFINE: MODPLOT CONFIRM_CONTOUR_INTERVALS 0\r\n"
                       "DEFINE: MODPLOT LABEL_CONTOURS 0\r\nDEFINE: MODPLOT MINOR_CONTOUR_LTYPE SOLID/2/0/0.00\r\n"
                       "DEFINE: MODPLOT MAJOR_CONTOUR_LTYPE SOLID/3/0/0.00\r\n";

std::string With(std::string Item_Text, const std::string& More)
{
    // The first END line counts, so the text should hold a single item. Text without one makes
    // insert throw std::out_of_range, because find then returns npos.
    const std::size_t at = Item_Text.find("END: ");
    return Item_Text.insert(at, More);
}

// argv: Demo, filled, rounded, slope, aspect, derivative, percent slope, plane, plane slope,
// plane aspect GeoTIFFs, gdaldem's slope and aspect of the plane, the rounding interval. Grids
// are indexed [column, row] with rows from south to north.
const char* Grid_Check = R"(
import json, sys
import numpy as np
from osgeo import gdal
NULL = -9.99999e26
def grid(name):
    ds = gdal.Open(name)
    return ds.ReadAsArray().astype(np.float64)[::-1, :].T.copy(), ds.GetGeoTransform()
A, gt = grid(sys.argv[1])
dx, dy = gt[1], -gt[5]
out = {'nodes': int(A.size)}
def diff(got, want):
    gnull, wnull = got <= NULL, np.isnan(want)
    if got.shape != want.shape or not np.array_equal(gnull, wnull):
        return {'same_nulls': False, 'max': 1e300, 'values': 0}
    v = ~wnull
    return {'same_nulls': True, 'max': float(np.max(np.abs(got[v] - want[v]))) if v.any() else 0.0,
            'values': int(v.sum())}
valid = A > NULL

# The plane through a node, its next column and its next row (the previous ones at the last).
def three_point(Z):
    nx, ny = Z.shape
    s = np.full(Z.shape, np.nan); a = np.full(Z.shape, np.nan)
    for i in range(nx):
        for j in range(ny):
            i1 = i - 1 if i == nx - 1 else i + 1
            j2 = j - 1 if j == ny - 1 else j + 1
            z0, z1, z2 = Z[i, j], Z[i1, j], Z[i, j2]
            if min(z0, z1, z2) <= NULL:
                continue
            if abs(z0 - z1) <= 1e-7 and abs(z1 - z2) <= 1e-7:
                s[i, j], a[i, j] = 0.0, 180.0
                continue
            gx, gy = (z1 - z0) / ((i1 - i) * dx), (z2 - z0) / ((j2 - j) * dy)
            s[i, j] = np.degrees(np.arctan(np.hypot(gx, gy)))
            a[i, j] = np.degrees(np.arctan2(-gx, -gy)) % 360
    return s, a

S, Asp = three_point(A)
out['slope'] = diff(grid(sys.argv[4])[0], S)
got_aspect = grid(sys.argv[5])[0]
d = np.abs(got_aspect - Asp)
d = np.where(np.isnan(Asp), 0, np.minimum(d, 360 - d))
out['aspect'] = {'same_nulls': bool(np.array_equal(got_aspect <= NULL, np.isnan(Asp))), 'max': float(d.max()),
                 'values': int((~np.isnan(Asp)).sum())}
S2, _ = three_point(np.where(np.isnan(S), NULL * 10, S))
out['deriv'] = diff(grid(sys.argv[6])[0], S2 / 90)
out['percent'] = diff(grid(sys.argv[7])[0], np.tan(np.radians(S)) * 100)

F = grid(sys.argv[2])[0]
out['filled_not_lower'] = bool((F[valid] >= A[valid] - 1e-9).all())
pits = 0
for i in range(1, A.shape[0] - 1):
    for j in range(1, A.shape[1] - 1):
        w = F[i - 1:i + 2, j - 1:j + 2].copy()
        c = w[1, 1]
        w[1, 1] = np.inf
        pits += int(c > NULL and c < w.min())
out['pits_left'] = pits
out['raised'] = int((F[valid] > A[valid] + 1e-9).sum())
q = float(sys.argv[13])
R = np.where(valid, q * np.round(A / q), np.nan)
out['rounded'] = diff(grid(sys.argv[3])[0], R)

# The plane: both methods agree at interior nodes.
P, pgt = grid(sys.argv[8])
ps, pa = grid(sys.argv[9])[0], grid(sys.argv[10])[0]
hs, ha = grid(sys.argv[11])[0], grid(sys.argv[12])[0]
inner = (slice(1, -1), slice(1, -1))
out['plane_slope'] = float(np.max(np.abs(ps[inner] - hs[inner])))
da = np.abs(pa[inner] - ha[inner])
out['plane_aspect'] = float(np.max(np.minimum(da, 360 - da)))
out['plane_dip'] = float(np.median(ps[inner]))
out['plane_direction'] = float(np.median(pa[inner]))
print(json.dumps(out))
)";

// Commands are run in two ways here. Run_Playlist writes a playlist file and sends it through the
// command-line path, while Define and Run set stored options and start one command by number in
// this process. Either way messages are read with Logged, and results are checked in the working
// folder or in the database, mostly by outside programs.
class Example_Wired_Commands : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"Surface_XYZ.VnDat", "M1-842.VnPlaylist", "Sand_Unit_Grids.VnDat", "Sand_Unit_Top.VnGrd"});
        // The hook keeps the names of finished documents and shows nothing, so a test can ask
        // later whether a report was opened and no viewer starts.
        Output_Services().Open_Document = [this](const std::string& File) { opened.push_back(File); };
    }
    int Run_Playlist(const std::string& Name, const std::string& Text)
    {
        // Unlike the command's number in Run, Name is a file name here and carries its extension.
        const std::string file = folder + Name;
        std::ofstream(file, std::ios::binary) << Text;
        return Run_Command_Line_Playlist(file);
    }
    // The example's surface grid, made by its first playlist.
    void Make_Demo_Grid() { ASSERT_EQ(Run_Command_Line_Playlist(folder + "M1-842.VnPlaylist"), 0) << Logged(); }
    std::string Sqlite3(const std::string& Sql) const
    {
        // The sqlite3 shell reads the database file itself, so it confirms what has reached the
        // disk and not what the program's connection believes. It separates columns with "|" and
        // ends each row with a newline, hence expected texts such as "4\n". The check is an EXPECT
        // because a fatal assertion cannot be used in a function that returns a value.
        const TProgramResult r = RunProgram("sqlite3", {folder + "Example_Project.sqlite", Sql});
        EXPECT_EQ(r.exitCode, 0) << Sql << "\n" << r.err;
        return r.out;
    }
    void Sql(const std::string& Statement) { dm->dmConnection.ExecSQL(Statement); }
    // The command run at once on the datasheet, as a menu runs it.
    bool Run(int Command, TSuperGrid* Sheet = nullptr)
    {
        // The settings do not travel as arguments: the command finds them among the options that
        // Define stored before. Sheet may stay null for commands that work on the database or on
        // files.
        TMaster_Compiler run;
        run.Command = Command;
        run.SuperGrid = Sheet;
        return run.Process();
    }
    static void Define(const std::string& Section, const std::string& Key, const std::string& Value)
    {
        // This is the counterpart of a playlist's DEFINE line: Define("LEDGER", "OUTPUT_CSV", "1")
        // stands for "DEFINE: LEDGER OUTPUT_CSV 1".
        Write_Opt_String(nullptr, Section, Key, Value);
    }
    std::unique_ptr<Zb2D_Object> Diagram(const std::string& File)
    {
        auto d = std::make_unique<Zb2D_Object>(zbUnknown);
        // A failed load is recorded as a test failure, but the object is returned all the same, so
        // callers can ask for its Count without a null check.
        EXPECT_TRUE(Load_Diagram_Logged(d.get(), folder + File, "checked diagram", nullptr)) << File << "\n" << Logged();
        return d;
    }
    std::string Xpath(const std::string& File, const std::string& Path)
    {
        // xmllint prints the value of a count followed by a newline, which is why the callers
        // compare with "1\n" and "0\n".
        return RunProgram("xmllint", {"--xpath", Path, folder + File}).out;
    }
    // Holds full paths in the order of opening, so tests search it for the folder plus the file
    // name.
    std::vector<std::string> opened;
};

// One playlist makes the grids and exports each as a GeoTIFF. Grid_Check then works out the
// expected values from the exported Demo grid by itself and reports the largest differences, so
// the tools are measured against a separate calculation and not against stored results.
TEST_F(Example_Wired_Commands, GridToolsWriteGridsThatOutsideReadersCheck)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    REQUIRE_PYTHON_MODULES({"osgeo.gdal"}, "python3-gdal");
    REQUIRE_TOOL("gdalinfo", "gdal-bin");
    REQUIRE_TOOL("gdaldem", "gdal-bin");
    Make_Demo_Grid();
    // These switch off maps, scenes and the tools' own exports, so the tools leave just their
    // grids and the GeoTIFFs come from the export items alone.
    const std::string off = "GENERAL CREATE_2D 0", off3 = "GENERAL CREATE_3D 0", no_export = "GRID_EXPORT EXPORT 0";
    const std::string slope = "SLOPE_ASPECT INPUT_GRID Demo.VnGrd";
    std::string text;
    text += Item("FILLSINKS_CMD", {"FILL_SINKS INPUT_GRID Demo.VnGrd", "FILL_SINKS OUTPUT_GRID Demo-Filled.VnGrd", off,
                                   off3, no_export});
    // The interval has to equal the last argument given to Grid_Check below. As an example, 13.2 /
    // 2.5 is 5.28, which rounds to 5 and gives 12.5.
    text += Item("GRIDROUNDING_CMD", {"GRID_ROUNDING INPUT_GRID Demo.VnGrd", "GRID_ROUNDING OUTPUT_GRID Demo-Round.VnGrd",
                                      "GRID_ROUNDING INTERVAL 2.5", off, off3, no_export});
    // The three commands share their input settings and differ in the section that holds the
    // output name. The section is wrapped in std::string because two plain character pointers
    // cannot be joined with a plus sign.
    for (const auto& [command, section, file] :
         {std::tuple{"GRID2SLOPEGRID_CMD", "SLOPE_MAP", "Demo-Slope.VnGrd"},
          std::tuple{"GRID2ASPECT_CMD", "ASPECT_MAP", "Demo-Aspect.VnGrd"},
          std::tuple{"GRID2DERIV_CMD", "SECOND_DERIVATIVE_MAP", "Demo-Deriv.VnGrd"}})
        text += Item(command, {slope, "SLOPE_ASPECT NORMALIZE 0", "SLOPE_ASPECT UNITS 0",
                               std::string(section) + " OUTPUT_GRID " + file, off, off3});
    // Here the slope is wanted in percent, which Grid_Check computes as 100 times the tangent of
    // the angle: 45 degrees gives 100 and 20 degrees about 36.4. Aspect and derivative are off, so
    // OUTPUT_GRID_A is the one output to name.
    text += Item("SLOPEASPECT_CMD", {slope, "SLOPE_ASPECT NORMALIZE 0", "SLOPE_ASPECT UNITS 1",
                                     "SLOPE_ASPECT CALC_SLOPE 1", "SLOPE_ASPECT OUTPUT_GRID_A Demo-Percent.VnGrd",
                                     "SLOPE_ASPECT CALC_ASPECT 0", "SLOPE_ASPECT CALC_DERIV 0"});
    text += Item("GRIDMETADATA_CMD", {"GRID_METADATA INPUT_FILE Demo.VnGrd", "GRID_METADATA OUTPUT_FILE Demo-Meta.txt"});
    // The map is drawn from the rounded grid, so this item must follow the rounding item above.
    text += With(Item("GRIDDISPLAY_CMD", {"GRIDMAP INPUT_GRID Demo-Round.VnGrd", "GENERAL CREATE_2D 1", off3,
                                          "GENERAL DISPLAY_2D 0"}),
                 Saved("GRIDDISPLAY", false, "Demo-Round.Vn2D") + Contours);
    // A plane dipping 20 degrees towards 120 on a lattice of its own.
    text += Item("SETDIMENSIONS_CMD", {"PLAYLIST X_MIN 0", "PLAYLIST X_MAX 1000", "PLAYLIST X_SPACING 50",
                                       "PLAYLIST X_NODES 21", "PLAYLIST Y_MIN 0", "PLAYLIST Y_MAX 800",
                                       "PLAYLIST Y_SPACING 40", "PLAYLIST Y_NODES 21", "PLAYLIST Z_MIN 0",
                                       "PLAYLIST Z_MAX 100", "PLAYLIST Z_SPACING 10", "PLAYLIST Z_NODES 11"});
    // The reference point is the middle of the lattice. From there the surface falls by tan 20,
    // about 0.364, per unit towards 120 degrees. At the corner (1000, 0) the distance down dip is
    // 500 x 0.866 + 400 x 0.5 = 633, so the elevation there is about 300 - 230.4 = 69.6. The
    // unequal spacings of 50 and 40 would bring a mix-up of columns and rows to light.
    text += Item("GRIDINIT_CMD", {"GRID_INIT OUTPUT_GRID Plane.VnGrd", "GRID_INIT HORIZONTAL 0",
                                  "GRID_INIT DIP_DIRECTION 120", "GRID_INIT DIP_AMOUNT 20", "GRID_INIT REFERENCE_X 500",
                                  "GRID_INIT REFERENCE_Y 400", "GRID_INIT REFERENCE_Z 300", off, off3, no_export});
    for (const auto& [command, section, file] : {std::tuple{"GRID2SLOPEGRID_CMD", "SLOPE_MAP", "Plane-Slope.VnGrd"},
                                                 std::tuple{"GRID2ASPECT_CMD", "ASPECT_MAP", "Plane-Aspect.VnGrd"}})
        text += Item(command, {"SLOPE_ASPECT INPUT_GRID Plane.VnGrd", "SLOPE_ASPECT NORMALIZE 0",
                               "SLOPE_ASPECT UNITS 0", std::string(section) + " OUTPUT_GRID " + file, off, off3});
    // The order is fixed by Grid_Check, which reads its arguments by position: Demo is argument 1
    // and Plane-Aspect argument 10. gdaldem's two grids and the rounding interval follow as 11 to
    // 13. A grid added in the middle would shift those behind it.
    const std::vector<std::string> grids = {"Demo",         "Demo-Filled", "Demo-Round", "Demo-Slope",
                                            "Demo-Aspect",  "Demo-Deriv",  "Demo-Percent", "Plane",
                                            "Plane-Slope", "Plane-Aspect"};
    for (const std::string& g : grids) text += Export(g + ".VnGrd", g + ".tif");
    ASSERT_EQ(Run_Playlist("Wired-Grids.VnPlaylist", text), 0) << Logged();
    // The status alone is not enough here: the log is searched as well, so that a command which
    // merely reports that it is not built yet is caught.
    EXPECT_EQ(Logged().find("not built yet"), std::string::npos) << Logged();

    for (const std::string& g : grids) {
        // With -stats gdalinfo has to read the pixels to work out their statistics, so the data is
        // tested as well as the header.
        const TProgramResult info = RunProgram("gdalinfo", {"-stats", folder + g + ".tif"});
        EXPECT_EQ(info.exitCode, 0) << g << "\n" << info.err;
        EXPECT_NE(info.out.find("Driver: GTiff"), std::string::npos) << g;
    }
    for (const char* what : {"slope", "aspect"}) {
        // gdaldem uses Horn's method and degrees unless told otherwise. The output names built
        // here, Horn-slope.tif and Horn-aspect.tif, are passed on to Grid_Check below.
        const TProgramResult r = RunProgram("gdaldem", {what, folder + "Plane.tif", folder + "Horn-" + what + ".tif"});
        ASSERT_EQ(r.exitCode, 0) << r.err;
    }
    std::vector<std::string> args;
    for (const std::string& g : grids) args.push_back(folder + g + ".tif");
    args.push_back(folder + "Horn-slope.tif");
    args.push_back(folder + "Horn-aspect.tif");
    args.push_back("2.5");
    const QJsonObject r = Python_Json(Grid_Check, args);
    ASSERT_FALSE(r.isEmpty());
    for (const char* key : {"slope", "aspect", "deriv", "percent", "rounded"}) {
        // The nulls must lie at the same nodes before values are compared. For the grids that go
        // through diff, a mismatch reports a maximum of 1e300, so the second check fails too. The
        // count guards against a grid of nulls, whose largest difference would be 0. Aspects are
        // compared around the circle: 359.5 and 0.5 are 1 degree apart, not 359.
        const QJsonObject o = r[key].toObject();
        EXPECT_TRUE(o["same_nulls"].toBool()) << key;
        EXPECT_LT(o["max"].toDouble(), 1e-6) << key;
        EXPECT_GT(o["values"].toInt(), 0) << key;
    }
    // The slope and aspect of a node come from the plane through it and its next column and row,
    // not from Horn's 3 x 3 window that gdaldem uses; on a plane both give the plane's dip and
    // dip direction. gdaldem works in single precision, so the two agree to its rounding.
    EXPECT_LT(r["plane_slope"].toDouble(), 1e-4);
    EXPECT_LT(r["plane_aspect"].toDouble(), 1e-4);
    // The medians over the interior nodes are set against the dip and direction given to
    // GRIDINIT_CMD, so this also catches an error that the program and gdaldem might share because
    // the plane itself is wrong.
    EXPECT_NEAR(r["plane_dip"].toDouble(), 20, 1e-6);
    EXPECT_NEAR(r["plane_direction"].toDouble(), 120, 1e-6);
    // Filling may raise a node but not lower it, with 1e-9 allowed for rounding. Afterwards no
    // interior node may lie below all eight of its neighbours. Nodes on the edge are not counted
    // as pits, since their surroundings are incomplete.
    EXPECT_TRUE(r["filled_not_lower"].toBool());
    EXPECT_EQ(r["pits_left"].toInt(), 0);

    // The metadata report holds the grid's own lines and is opened.
    std::unique_ptr<TVN_Grid> demo;
    // The expected lines come from the grid file itself, so the test holds whatever history the
    // grid has gathered. They must not be empty, or an empty report would pass.
    ASSERT_TRUE(Load_Grid_File(folder + "Demo.VnGrd", demo));
    ASSERT_FALSE(demo->MetaData.empty());
    std::ifstream meta(folder + "Demo-Meta.txt");
    std::vector<std::string> lines;
    for (std::string l; std::getline(meta, l);) {
        // getline removes the line feed but leaves a carriage return, which would spoil the
        // comparison.
        if (!l.empty() && l.back() == '\r') l.pop_back();
        // A UTF-8 byte order mark can stand only at the very start of the file, so it is looked
        // for while no line has been stored yet.
        if (lines.empty() && l.starts_with("\xEF\xBB\xBF")) l.erase(0, 3);
        lines.push_back(l);
    }
    EXPECT_EQ(lines, std::vector<std::string>(demo->MetaData.begin(), demo->MetaData.end()));
    EXPECT_NE(std::find(opened.begin(), opened.end(), folder + "Demo-Meta.txt"), opened.end());
    // The rounded grid drawn as a map.
    EXPECT_GT(Diagram("Demo-Round.Vn2D")->Count(), 0);
}

TEST_F(Example_Wired_Commands, SceneContentAndAdornmentHostsWriteTheirFiles)
{
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Make_Demo_Grid();
    // The picture is made on the spot, in one colour, because the scenes are checked for its file
    // name and not for its pixels.
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(40, 160, 90));
    ASSERT_TRUE(image.save(QString::fromStdString(folder + "Photo.png")));
    Sql("INSERT INTO Fault (Name, Enabled, Is2D) VALUES ('Deep Fault', 1, 0)");
    // The triangle takes its FaultId from the row just inserted, found by name, so the test does
    // not depend on how keys are numbered.
    Sql("INSERT INTO FaultTriangle (FaultId, X1, Y1, Z1, X2, Y2, Z2, X3, Y3, Z3) SELECT FaultId, 500100, 4400100, 200, "
        "500400, 4400150, 150, 500250, 4400400, 100 FROM Fault WHERE Name = 'Deep Fault'");
    const std::string scene = "GENERAL CREATE_3D 1", no_show = "GENERAL DISPLAY_3D 0";
    const std::string image_options = "LOCATION_METHOD 0";
    std::string text;
    // The order of the items matters. Cage.Vn3D must be written before ADORN3D_CMD takes it as
    // host, and Demo-Map.Vn2D before it is turned into a scene and before the three adornment
    // commands load it.
    text += With(Item("CAGE_CMD", {scene, no_show}), Saved("CAGE", true, "Cage.Vn3D"));
    text += With(Item("DRAPE_CMD", {scene, no_show, "DRAPE FILE_NAME Photo.png", "DRAPE " + image_options,
                                    "DRAPE INPUT_GRID Demo.VnGrd", "DRAPE LAYER_NAME Draped"}),
                 Saved("DRAPE", true, "Drape.Vn3D"));
    text += With(Item("HPANEL_CMD", {scene, no_show, "FLOAT FILE_NAME Photo.png", "FLOAT " + image_options,
                                     "FLOAT ELEVATION_TYPE 2", "FLOAT ELEVATION 250", "FLOAT LAYER_NAME Floating"}),
                 Saved("HPANEL", true, "Float.Vn3D"));
    text += With(Item("FAULTS3D_CMD", {scene, no_show, "FAULTS MESH 1", "FAULTS FILL 1", "FAULTS PLOT_LINES 1"}),
                 Saved("FAULTS3D", true, "Faults.Vn3D"));
    text += With(Item("GRIDDISPLAY_CMD", {"GRIDMAP INPUT_GRID Demo.VnGrd", "GENERAL CREATE_2D 1",
                                          "GENERAL CREATE_3D 0", "GENERAL DISPLAY_2D 0"}),
                 Saved("GRIDDISPLAY", false, "Demo-Map.Vn2D") + Contours);
    // The map is floated and not draped, so this item names the diagram as its input but no grid.
    text += With(Item("ZB2D2ZB3D1_CMD", {scene, no_show, "ZB2D_2_ZB3D INPUT_FILE Demo-Map.Vn2D",
                                         "ZB2D_2_ZB3D DRAPE 0", "ZB2D_2_ZB3D FLOAT 1"}),
                 Saved("ZB2D2ZB3D1", true, "Map-3D.Vn3D"));
    text += With(Item("ADORN3D_CMD", {scene, no_show, "EMBELLISH_3D HOST_NAME Cage.Vn3D"}),
                 Saved("ADORN3D", true, "Adorned.Vn3D"));
    for (const auto& [command, section, file] : {std::tuple{"ADORNCHART_CMD", "EMBELLISH_CHART", "Chart-Host.Vn2D"},
                                                 std::tuple{"ADORNMAP_CMD", "EMBELLISH_MAP", "Map-Host.Vn2D"},
                                                 std::tuple{"ADORNSLICE_CMD", "EMBELLISH_SLICE", "Slice-Host.Vn2D"}}) {
        // The output settings are stored under the command's name without its last four
        // characters, "_CMD": ADORNCHART_CMD becomes ADORNCHART. The host's name lives in a
        // different section, which is why the tuple carries both.
        const std::string root = std::string(command).substr(0, std::string(command).size() - 4);
        text += With(Item(command, {std::string(section) + " HOST_NAME Demo-Map.Vn2D", "GENERAL CREATE_2D 1",
                                    "GENERAL CREATE_3D 0", "GENERAL DISPLAY_2D 0"}),
                     Saved(root, false, file));
    }
    ASSERT_EQ(Run_Playlist("Wired-Scenes.VnPlaylist", text), 0) << Logged();
    EXPECT_EQ(Logged().find("not built yet"), std::string::npos) << Logged();

    for (const char* f : {"Cage.Vn3D", "Drape.Vn3D", "Float.Vn3D", "Faults.Vn3D", "Map-3D.Vn3D", "Adorned.Vn3D"}) {
        ASSERT_TRUE(fs::exists(folder + f)) << f << "\n" << Logged();
        // With --noout xmllint only parses the file and prints nothing, so a status of 0 means
        // that the scene is well-formed XML. What the scene holds is asked separately below.
        const TProgramResult r = RunProgram("xmllint", {"--noout", folder + f});
        EXPECT_EQ(r.exitCode, 0) << f << "\n" << r.err;
    }
    // Exactly one group is expected, under either of the two names.
    EXPECT_EQ(Xpath("Cage.Vn3D", "count(//GROUP[@Name='Perimeter Cage' or @Name='Base Plane'])"), "1\n");
    // The picture's name may be held as element text or as an attribute, so the query counts both
    // kinds of node.
    EXPECT_NE(Xpath("Drape.Vn3D", "count(//text()[contains(., 'Photo.png')] | //@*[contains(., 'Photo.png')])"), "0\n");
    EXPECT_NE(Xpath("Float.Vn3D", "count(//text()[contains(., 'Photo.png')] | //@*[contains(., 'Photo.png')])"), "0\n");
    EXPECT_NE(Xpath("Faults.Vn3D", "count(//*[@*[contains(., 'Deep Fault')]])"), "0\n");
    // The host scene came in with its cage.
    EXPECT_EQ(Xpath("Adorned.Vn3D", "count(//GROUP[@Name='Perimeter Cage' or @Name='Base Plane'])"), "1\n");
    // An adorned diagram must hold at least as many items as its host, or part of the host was
    // lost. The count has to be above 0 first, because any diagram would satisfy a limit of 0.
    const int host_items = Diagram("Demo-Map.Vn2D")->Count();
    ASSERT_GT(host_items, 0);
    for (const char* f : {"Chart-Host.Vn2D", "Map-Host.Vn2D", "Slice-Host.Vn2D"})
        EXPECT_GE(Diagram(f)->Count(), host_items) << f;

    // A missing host is a warning, and the command fails without an output.
    ASSERT_NE(Run_Playlist("Missing-Host.VnPlaylist",
                           Item("ADORNCHART_CMD", {"EMBELLISH_CHART HOST_NAME Nowhere.Vn2D", "GENERAL CREATE_2D 1"})),
              0);
    // The playlist gives a bare file name, while the warning shows it with the working folder in
    // front. That pins down where relative host names are looked up.
    EXPECT_NE(Logged().find("Warning: Unable to locate chart adornment host diagram \"" + folder + "Nowhere.Vn2D\"."),
              std::string::npos)
        << Logged();
}

TEST_F(Example_Wired_Commands, BoreholeDatabaseRowsChangeTheDatabase)
{
    REQUIRE_TOOL("sqlite3");
    // Two touching sand intervals of EX-1 for the consolidation, a second grade type for the
    // composite, and a list of boreholes to disable.
    Sql("INSERT INTO IntervalType (Name, Units) VALUES ('Grade Composite', '%')");
    // The topmost interval of EX-1 is cut off at 9 and a second sand interval from 9 to 18 is
    // added below it, which takes the borehole from three intervals to four. Consolidation should
    // later bring back three, with one from 0 to 18.
    Sql("UPDATE Lithology SET Depth2 = 9 WHERE Depth1 = 0 AND BhId = (SELECT BhId FROM Location WHERE Name = 'EX-1')");
    Sql("INSERT INTO Lithology (BhId, Depth1, Depth2, LithTypeId) SELECT l.BhId, 9, 18, t.LithTypeId FROM Location l, "
        "LithType t WHERE l.Name = 'EX-1' AND t.Name = 'Sand'");
    const std::string lith_count = "SELECT COUNT(*) FROM Lithology l JOIN Location b ON b.BhId = l.BhId WHERE b.Name = 'EX-1';";
    ASSERT_EQ(Sqlite3(lith_count), "4\n");
    const std::string elevations = "SELECT Name, Elevation FROM Location ORDER BY Name;";
    // The text is kept for two uses: to show that the failing commands leave the elevations alone,
    // and as the starting values for the conversion check.
    const std::string elevations_before = Sqlite3(elevations);
    Define("GENERAL", "BOREHOLES_TO_INCLUDE", "2");
    Define("CONV_LOC_FIELD", "CONV_OPTION", "1");
    Define("CONV_LOC_FIELD", "CONV_FACTOR", "0");
    Define("CONV_LOC_FIELD", "CONV_DECIMALS", "4");

    // Without a database backup, the rows that back up first fail and change nothing.
    Executor_Services().Backup_Database = nullptr;
    for (int command : {439, 752, 163, 756, 166}) {
        // The log is emptied for each command, so a message found afterwards belongs to that
        // command and not to the one before it.
        log.Lines.clear();
        EXPECT_FALSE(Run(command)) << command;
        EXPECT_NE(Logged().find("The database backup is not built yet."), std::string::npos) << command << Logged();
    }
    EXPECT_EQ(Sqlite3(elevations), elevations_before);

    int backups = 0;
    Executor_Services().Backup_Database = [&](bool, const std::string&) {
        ++backups;
        return 0;
    };
    log.Lines.clear();
    EXPECT_TRUE(Run(166)) << Logged();
    EXPECT_TRUE(Run(439)) << Logged();
    Define("STRAT_TYPE", "TABLE", "1");
    EXPECT_TRUE(Run(752)) << Logged();
    // Three commands have run since the counter was set to 0, so each is expected to back up once
    // and not once per table or borehole.
    EXPECT_EQ(backups, 3);
    // Feet to metres, four decimals.
    std::istringstream was(elevations_before), now(Sqlite3(elevations));
    int rows = 0;
    for (std::string a, b; std::getline(was, a) && std::getline(now, b); ++rows) {
        // A row reads like "EX-1|1000.0", so the number starts one place after the bar. The names
        // come along in the same order in both texts because the query sorts by name, which keeps
        // old and new elevations paired.
        const double e0 = std::stod(a.substr(a.find('|') + 1)), e1 = std::stod(b.substr(b.find('|') + 1));
        // Rounding to four decimals moves a value by up to 0.00005, so 0.00015 leaves room for
        // that and still notices a wrong third decimal.
        EXPECT_NEAR(e1, e0 * 0.3048, 1.5e-4) << a << " / " << b;
    }
    // The loop ends with the shorter text, so without this count an empty answer would pass with
    // nothing compared.
    EXPECT_EQ(rows, 3);
    // The two sand intervals of EX-1 are one again.
    EXPECT_EQ(Sqlite3(lith_count), "3\n");
    EXPECT_EQ(Sqlite3("SELECT Depth1, Depth2 FROM Lithology l JOIN Location b ON b.BhId = l.BhId WHERE b.Name = 'EX-1' "
                      "ORDER BY Depth1 LIMIT 1;"),
              "0.0|18.0\n");

    // The fill asks its question; in a batch run nobody answers and nothing changes.
    Set_Dialog_Batch_Mode(true);
    log.Lines.clear();
    // In batch mode a question without an answer makes the command fail and leaves a message in
    // the log, so an unattended playlist does not hang.
    EXPECT_FALSE(Run(756));
    EXPECT_NE(Logged().find("needs an answer"), std::string::npos) << Logged();
    // Batch mode must be off again before the answers are scripted, because the next run is meant
    // to ask its questions.
    Set_Dialog_Batch_Mode(false);
    TScriptedDialogs dialogs;
    // The command is expected to ask twice, once for each kind of unit. The answers differ, so the
    // test goes through both the yes and the no path.
    dialogs.Expect(TDialogKind::dkTask, "Missing Stratigraphy Option", mrYes);
    dialogs.Expect(TDialogKind::dkTask, "Missing Hydro-Stratigraphy Option", mrNo);
    EXPECT_TRUE(Run(756)) << Logged();
    EXPECT_TRUE(Run(163)) << Logged();
    // Nothing pending means that both questions were really asked. Command 163 has no answer
    // prepared, as it is expected to run without asking.
    EXPECT_EQ(dialogs.Pending(), 0u);

    // The composite into the second grade track, by depth increments of 10.
    Define("IDATA_COMPOSITE", "INPUT_TRACK", "Grade");
    Define("IDATA_COMPOSITE", "OUTPUT_TRACK", "Grade Composite");
    Define("IDATA_COMPOSITE", "COMPOSITE_BY", "2");
    Define("IDATA_COMPOSITE", "D_INCREMENT", "10");
    Define("IDATA_COMPOSITE", "GAP_GRADE", "0");
    EXPECT_TRUE(Run(338)) << Logged();
    // The type "Grade Composite" was created at the start of this test and had no intervals, so
    // whatever is counted here was written by the composite.
    EXPECT_NE(Sqlite3("SELECT COUNT(*) FROM Interval i JOIN IntervalType t ON t.IntervalTypeId = i.IntervalTypeId "
                      "WHERE t.Name = 'Grade Composite';"),
              "0\n")
        << Logged();

    // The enabled boreholes listed, one disabled from a text file, the database reopened.
    std::ofstream(folder + "Disable.txt") << "EX-2\n";
    // The file lists one borehole per line, and the flag is the value to give them. With 0 the
    // command disables EX-2, which the query below confirms.
    Define("TXT_2_ENABLED", "FILE_NAME", folder + "Disable.txt");
    Define("TXT_2_ENABLED", "ENABLED_FLAG", "0");
    EXPECT_TRUE(Run(811)) << Logged();
    EXPECT_EQ(Sqlite3("SELECT Enabled FROM Location WHERE Name = 'EX-2';"), "0\n") << Logged();
    EXPECT_TRUE(Run(590)) << Logged();
    // The settings for the list are spread over three sections: which boreholes to list is under
    // ENABLED_2_TXT, the general CSV switches are under LEDGER, and the file name is under
    // ENABLED2TXT.
    Define("ENABLED_2_TXT", "ENABLED_FLAG", "1");
    Define("LEDGER", "OUTPUT_CSV", "1");
    Define("LEDGER", "OUTPUT_CSV_AUTOMATIC", "0");
    Define("LEDGER", "OUTPUT_CSV_DISPLAY", "0");
    Define("ENABLED2TXT", "OUTPUT_CSV_FILE", folder + "Enabled.csv");
    EXPECT_TRUE(Run(205)) << Logged();
    const QJsonObject csv = Python_Json("import csv, json, sys\nrows = list(csv.reader(open(sys.argv[1], newline='')))\n"
                                        "c = rows[0].index('Borehole')\n"
                                        "print(json.dumps({'names': [r[c] for r in rows[1:] if len(r) > c and r[c]]}))",
                                        {folder + "Enabled.csv"});
    // The script finds the column by its heading and skips short or blank rows, so the layout
    // around the names may change. EX-2 is absent because it was disabled above, which ties the
    // two commands together.
    EXPECT_EQ(csv["names"].toArray(), QJsonArray({"EX-1", "EX-3"}));
    EXPECT_EQ(Logged().find("not built yet"), std::string::npos) << Logged();
    dialogs.Verify();
}

TEST_F(Example_Wired_Commands, DatasheetRowsWriteWhatTheDatasheetReaderLoads)
{
    // Every question is expected: an unexpected one fails instead of waiting for an answer.
    Set_Dialog_Batch_Mode(false);
    // The script object has to exist before the first command that asks something. Answers are
    // queued ahead of each run, and Verify at the end checks the script as a whole.
    TScriptedDialogs dialogs;
    TSuperGrid sheet(Datasheet_Personality);
    ASSERT_TRUE(sheet.XML_Load(folder + "Surface_XYZ.VnDat"));
    // The column count is kept now because the commands below replace the sheet's contents, and a
    // later check compares against the original.
    const int columns = sheet.ColCount();
    int used_cols = 0, used_rows = 0;
    sheet.Get_Used_Cols_Rows(used_cols, used_rows);
    ASSERT_GT(used_rows, 2);
    // Commands that ask the program for its main datasheet get this local one, the same sheet that
    // is handed to Run.
    Output_Services().Main_Datasheet = [&] { return &sheet; };

    // The copy through the ledger, written as a datasheet.
    Define("LEDGER", "OUTPUT_VNDAT", "1");
    Define("LEDGER", "OUTPUT_VNDAT_SAVE", "1");
    Define("LEDGER", "OUTPUT_VNDAT_AUTOMATIC", "0");
    Define("LEDGER", "OUTPUT_VNDAT_DISPLAY", "0");
    Define("TY2TXT", "OUTPUT_VNDAT_FILE", folder + "Copy.VnDat");
    EXPECT_TRUE(Run(608, &sheet)) << Logged();
    TSuperGrid copy(Generic_Personality);
    ASSERT_TRUE(copy.XML_Load(folder + "Copy.VnDat")) << Logged();
    EXPECT_EQ(copy.FixedRows(), 1);
    EXPECT_EQ(copy.Cells(2, 0), sheet.Cells(2, 0));
    // Cells takes the column first, then the row. The copy has a single heading row, so its first
    // data row is row 1, while the first data row of the source is row 2.
    EXPECT_EQ(copy.Cells(2, 1), sheet.Cells(2, 2));

    // Saved under a new name and as a template, through the save dialogs.
    sheet.SetModified(true);
    {
        TDialogAnswer as;
        as.ModalResult = mrOk;
        as.Value = folder + "Saved.VnDat";
        // The answers are used in the order in which they are queued: a save that goes through, a
        // save that is cancelled, and the template. The three runs below follow the same order.
        dialogs.Expect(TDialogKind::dkSaveFile, "Save DataSheet As", as);
        TDialogAnswer cancelled;
        cancelled.ModalResult = mrCancel;
        dialogs.Expect(TDialogKind::dkSaveFile, "Save DataSheet As", cancelled);
        TDialogAnswer tpl;
        tpl.ModalResult = mrOk;
        tpl.Value = folder + "Layout";
        dialogs.Expect(TDialogKind::dkSaveFile, "Save Template As", tpl);
        EXPECT_TRUE(Run(661, &sheet)) << Logged();
        EXPECT_FALSE(sheet.Modified());
        // A cancelled save leaves the changes marked.
        sheet.SetModified(true);
        // Cancelling is not a failure, so the command still returns true. The Modified flag is
        // what tells a cancelled save from a finished one.
        EXPECT_TRUE(Run(661, &sheet)) << Logged();
        EXPECT_TRUE(sheet.Modified());
        EXPECT_TRUE(Run(658, &sheet)) << Logged();
    }
    sheet.SetModified(false);
    // The saved file is loaded into a sheet of its own. It serves as the reference from here on,
    // since the commands below overwrite the sheet under test.
    TSuperGrid saved(Datasheet_Personality);
    ASSERT_TRUE(saved.XML_Load(folder + "Saved.VnDat"));
    EXPECT_EQ(saved.Cells(2, 5), sheet.Cells(2, 5));
    // The dialog's answer was "Layout" without an extension, so this also checks that the
    // template's extension is added.
    const std::string layout = folder + "Layout.vnDatTemplate";
    ASSERT_TRUE(fs::exists(layout)) << Logged();

    // A new datasheet from the template: its columns, no rows, still untitled.
    Define("NEW_DATASHEET", "SCHEME", "1");
    Define("NEW_DATASHEET", "TEMPLATE_FILE", layout);
    EXPECT_TRUE(Run(489, &sheet)) << Logged();
    // Row 0 holds the column headings, which must survive, while row 2 is the first data row and
    // must be blank.
    EXPECT_EQ(sheet.Cells(2, 0), saved.Cells(2, 0));
    EXPECT_EQ(sheet.Cells(2, 2), "");
    // The sheet must not take over the name of its source, or a later plain save would be aimed at
    // the template.
    EXPECT_EQ(sheet.File_Name.find("Layout"), std::string::npos);
    // From another datasheet: its columns without its rows.
    Define("NEW_DATASHEET", "SCHEME", "2");
    Define("NEW_DATASHEET", "DATASHEET_FILE", folder + "Saved.VnDat");
    EXPECT_TRUE(Run(489, &sheet)) << Logged();
    EXPECT_EQ(sheet.ColCount(), columns);
    EXPECT_EQ(sheet.Cells(2, 0), saved.Cells(2, 0));
    EXPECT_EQ(sheet.Cells(2, 2), "");
    EXPECT_EQ(sheet.File_Name.find("Saved"), std::string::npos);
    // An empty one with fresh notes.
    sheet.Notes = "old notes";
    Define("NEW_DATASHEET", "SCHEME", "0");
    EXPECT_TRUE(Run(489, &sheet)) << Logged();
    EXPECT_EQ(sheet.Notes, "");
    EXPECT_EQ(sheet.Cells(2, 2), "");

    // A recent datasheet into the main datasheet.
    Define("GENERAL", "ATD_FILE_NAME", folder + "Saved.VnDat");
    EXPECT_TRUE(Run(588, &sheet)) << Logged();
    // The sheet was emptied just before, so its cells have to come from the recent file.
    EXPECT_EQ(sheet.Cells(2, 5), saved.Cells(2, 5));
    EXPECT_EQ(Logged().find("not built yet"), std::string::npos) << Logged();
    dialogs.Verify();
}

TEST_F(Example_Wired_Commands, DimensionsGoToAFileAndComeBack)
{
    const std::string file = folder + "Site.VnDim";
    ASSERT_EQ(Run_Playlist("Dims.VnPlaylist", Item("SETDIMENSIONS_CMD", {"PLAYLIST X_MIN 100", "PLAYLIST X_MAX 900",
                                                                          "PLAYLIST X_SPACING 20", "PLAYLIST X_NODES 41",
                                                                          "PLAYLIST Y_MIN 50", "PLAYLIST Y_MAX 650",
                                                                          "PLAYLIST Y_SPACING 30", "PLAYLIST Y_NODES 21",
                                                                          "PLAYLIST Z_MIN -10", "PLAYLIST Z_MAX 90",
                                                                          "PLAYLIST Z_SPACING 5", "PLAYLIST Z_NODES 21"}) +
                                                    Item("SAVEDIMENSIONS_CMD", {"PROJECT DIM_FILE " + file})),
              0)
        << Logged();
    const QJsonObject numbers = Python_Json(
        "import json, sys\nprint(json.dumps({'v': [float(l) for l in open(sys.argv[1]) if l.strip()]}))", {file});
    // The file holds nine numbers, the minimum, maximum and spacing of X, Y and Z in turn. The
    // node counts 41, 21 and 21 are not among them.
    EXPECT_EQ(numbers["v"].toArray(), QJsonArray({100, 900, 20, 50, 650, 30, -10, 90, 5}));
    // One value is spoiled on each axis, and each time a different kind, so that the expectations
    // below cannot be met by what the first playlist left behind.
    Project->X.Min = 0, Project->Y.Max = 1, Project->Z.Spacing = 1;
    Define("Project", "DIM_FILE", file);
    EXPECT_TRUE(Run(932)) << Logged();
    EXPECT_EQ(Project->X.Min, 100);
    EXPECT_EQ(Project->Y.Max, 650);
    EXPECT_EQ(Project->Z.Spacing, 5);
    // The count agrees with the other three values: (900 - 100) / 20 + 1 = 41.
    EXPECT_EQ(Project->X.Nodes, 41);
}

TEST_F(Example_Wired_Commands, TimeDataHistogramAndReport)
{
    Sql("INSERT INTO TmIntervalType (Name, Units) VALUES ('Temperature', 'C')");
    const double values[] = {11.5, 12.0, 14.25, 9.0};
    int at = 0;
    // The loops walk through the values in order: EX-1 gets 11.5 for 0 to 10 and 12.0 for 10 to
    // 20, then EX-2 gets 14.25 and 9.0. The array must hold as many values as there are pairs of
    // borehole and depth.
    for (const char* bh : {"EX-1", "EX-2"})
        for (const int depth : {0, 10}) {
            Sql("INSERT INTO TmInterval (BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate, Value) SELECT l.BhId, "
                "t.TmIntervalTypeId, " + std::to_string(depth) + ", " + std::to_string(depth + 10) +
                ", '2024-05-01 00:00:00', " + std::to_string(values[at++]) +
                " FROM Location l, TmIntervalType t WHERE l.Name = '" + bh + "' AND t.Name = 'Temperature'");
        }
    // The new type and its samples went in by plain SQL, so the database is opened again before
    // the playlist uses the track.
    dm->OpenDataBase();
    const std::string track = "TDATA_0 TRACK Temperature", all = "GENERAL BOREHOLES_TO_INCLUDE 2";
    std::string text = With(Item("TDATAHISTOGRAM_CMD", {track, all, "GENERAL CREATE_2D 1", "GENERAL DISPLAY_2D 0",
                                                        "HISTOGRAM X_SCALE_TYPE 0", "HISTOGRAM LINEAR_AUTOMATIC 0",
                                                        "HISTOGRAM LINEAR_MANUAL_WIDTH 1"}),
                            Saved("TDATAHISTOGRAM", false, "Temperature.Vn2D"));
    text += Item("TDATASTATS_CMD", {track, all, "LEDGER OUTPUT_CSV 1", "LEDGER OUTPUT_CSV_AUTOMATIC 0",
                                    "LEDGER OUTPUT_CSV_DISPLAY 0", "TDATASTATS OUTPUT_CSV_FILE Temperature.csv"});
    // The two items share the track and the borehole choice, so the histogram and the report are
    // drawn from the same four samples.
    ASSERT_EQ(Run_Playlist("Time.VnPlaylist", text), 0) << Logged();
    EXPECT_GT(Diagram("Temperature.Vn2D")->Count(), 0);
    // The report's last block holds the statistics of the values (numbers with group separators).
    const QJsonObject report = Python_Json(
        "import csv, json, sys\nrows = list(csv.reader(open(sys.argv[1], newline='', encoding='utf-8-sig')))\n"
        "v = {r[0].strip(): r[1].strip().replace(',', '') for r in rows if len(r) > 1}\n"
        "print(json.dumps({k: float(v[k]) for k in ('Population', 'Mean', 'Minimum Value', 'Maximum Value') if k in v}))",
        {folder + "Temperature.csv"});
    // When a label occurs in several rows the last one wins, which is how the script gets the
    // closing block. Group separators are removed first, so "1,234.5" reads as 1234.5. A label
    // that is missing is left out and comes back as 0, which fails this check.
    EXPECT_EQ(report["Population"].toDouble(), 4) << Read_Bytes(folder + "Temperature.csv");
    // The sum is 46.75, so the mean is 11.6875. The tolerance lets the report round to three
    // decimals: 11.688 is off by 0.0005.
    EXPECT_NEAR(report["Mean"].toDouble(), (11.5 + 12.0 + 14.25 + 9.0) / 4, 1e-3);
    EXPECT_NEAR(report["Minimum Value"].toDouble(), 9.0, 1e-9);
    EXPECT_NEAR(report["Maximum Value"].toDouble(), 14.25, 1e-9);
}

// Every command wired here has its row: a run never answers that it is not built yet, the
// rows of backup-first commands included (in batch mode the backup asks nothing and is skipped).
TEST_F(Example_Wired_Commands, EveryWiredNumberHasARow)
{
    // The list is kept by hand, so a newly wired command is covered only after its number is added
    // here.
    const std::vector<int> numbers = {489, 588, 661, 658, 608, 226, 286, 310, 895, 255, 257, 270, 679, 894, 338, 439, 752, 163,
                                      756, 166, 205, 811, 590, 135, 196, 217, 330, 568, 60,  61,  62,  63,  662, 932, 785, 792};
    // Many of these commands would ask something. In batch mode they do not wait for an answer, so
    // the loop can run to its end.
    Set_Dialog_Batch_Mode(true);
    TSuperGrid sheet(Datasheet_Personality);
    Output_Services().Main_Datasheet = [&] { return &sheet; };
    for (int n : numbers) {
        EXPECT_NE(Command_Registry().Find(n), nullptr) << n;
        log.Lines.clear();
        try {
            // The result is ignored on purpose: with no input prepared a command may well fail.
            // What counts is that its row exists and that the log does not say it is not built
            // yet.
            Run(n, &sheet);
        } catch (const std::exception& e) {
            // An exception is recorded with the command's number and the loop goes on, so one bad
            // command does not hide the others.
            ADD_FAILURE() << n << ": " << e.what();
        }
        const std::string text = Logged();
        EXPECT_EQ(text.find("not built yet"), std::string::npos) << n << "\n" << text;
    }
}

TEST_F(Example_Wired_Commands, SolidMetadataReport)
{
    // Two nodes on each axis, 10 apart, make a model of eight nodes, which is enough because the
    // report is about the metadata and not the values.
    TSolid solid;
    solid.X_Nodes = solid.Y_Nodes = solid.Z_Nodes = 2;
    solid.X_Spacing = solid.Y_Spacing = solid.Z_Spacing = 10;
    solid.X_Max = solid.Y_Max = solid.Z_Max = 10;
    solid.Initialize(1.0f);
    // The second line starts with blanks to show that the report keeps the indentation.
    solid.MetaData = {"Method: test", "  Radius = 10"};
    ASSERT_TRUE(solid.Save_Model(folder + "Meta.VnMod"));
    ASSERT_EQ(Run_Playlist("Solid-Meta.VnPlaylist",
                           Item("SOLIDMETADATA_CMD", {"SOLID_METADATA INPUT_FILE Meta.VnMod",
                                                      "SOLID_METADATA OUTPUT_FILE Meta.txt"})),
              0)
        << Logged();
    std::ifstream in(folder + "Meta.txt");
    std::string a, b;
    std::getline(in, a);
    std::getline(in, b);
    // The carriage return is removed where there is one, so the check accepts either kind of line
    // end.
    if (!a.empty() && a.back() == '\r') a.pop_back();
    if (!b.empty() && b.back() == '\r') b.pop_back();
    EXPECT_EQ(a, "Method: test");
    EXPECT_EQ(b, "  Radius = 10");
    // The report must also have been passed on for opening, under its full path, as the grid's
    // report is.
    EXPECT_NE(std::find(opened.begin(), opened.end(), folder + "Meta.txt"), opened.end());
}

}  // namespace
