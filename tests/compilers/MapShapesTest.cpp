// Datasheet polygons and polylines, appended diagrams, the border and map images: where each
// item lands in the document's drawing order, the appendage type a polyline gets from its
// symbol settings, caption lines stacked down by 1.05 sizes, the shortfall and unusable-file
// messages, the distance warning for far overlays, a border round the diagram, a background
// image placed by GDAL's world file, and lineations filtered, arrowed and labelled apart, from
// the sheet or from a file.

#include "compilers/mapshapes/Appended_Files.h"
#include "compilers/mapshapes/Datasheet_Shapes.h"
#include "compilers/mapshapes/Lineation_Map.h"
#include "compilers/mapshapes/Map_Images.h"
#include "compilers/mapshapes/Map_Shape_Commands.h"
#include "compilers/common/Diagram_Extras.h"

#include "Zembra3D/Zb3D_Object.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbRects.h"
#include "plot2d/ZbText.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs the map shape compilers against real option storage and in-memory documents, then checks
// three traces of each run: the order of items in the document, the arguments of recorded factory
// calls and the lines sent to the logger. The fixture opens a project and swaps in its own logger;
// a test writes options first, because the compilers read them when they are built or run, then
// fills a sheet, sets Zb2D and calls ProcessMe() or Process(). Fixtures further down extend this
// to lineations and to whole commands run through the executor, whose saved maps are read back.
class Map_Shapes : public Settings_Env {
protected:
    // The base environment and the project come first, since the helpers ask the project for its
    // units. The logger is swapped last, so `log` starts without any messages from opening the
    // project, and the former logger is remembered before it is replaced.
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
    }
    // The old logger goes back before the base class is torn down: `log` is a member of this
    // fixture and dies with it, so a pointer left in Current_Logger would dangle.
    void TearDown() override
    {
        Set_Current_Logger(old_logger);
        Settings_Env::TearDown();
    }
    // X, Y in columns 2 and 3 (the output units), further cells after them.
    static void Sheet(TSuperGrid& g, const std::vector<std::vector<std::string>>& rows)
    {
        // Takes two rows more than there are data rows. The grid and both coordinate columns get
        // the project's output units, the same units the maps are made in, so the numbers in a
        // test can be compared with drawn coordinates directly.
        g.Clear(8, static_cast<int>(rows.size()) + 2);
        g.Unitz.XY_Units = Project_Out_XY_Units();
        g.Define_Column(2, "X", ctXY, Project_Out_XY_Units(), taRightJustify);
        g.Define_Column(3, "Y", ctXY, Project_Out_XY_Units(), taRightJustify);
        // Cell c of a row lands in column 2 + c, and data start at FixedRows(). A row {"", "",
        // "A", "a.vnx"} thus leaves X and Y blank and puts the name in column 4 and the file in
        // column 5, which is what NAME_COLUMN 4 and FILE_COLUMN 5 refer to.
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                if (!rows[r][c].empty())
                    g.Add(2 + static_cast<int>(c), g.FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    // One letter per item from the bottom: P polygon, L polyline, R rectangle, T text (+ text).
    static std::string Order(const TGPrime& doc)
    {
        std::string s;
        // Index 0 is the bottom of the drawing. Each token ends in a blank, so expected strings
        // end in one as well, and an item of another type adds "? " instead of vanishing, which
        // makes an unexpected item fail the comparison.
        for (int i = 0; i < doc.Count(); ++i) {
            TZbBase* item = doc.Items(i);
            if (auto* t = dynamic_cast<TZbText*>(item))
                s += "T" + t->fText + " ";
            else if (dynamic_cast<TZbPolyfill*>(item))
                s += "P ";
            else if (dynamic_cast<TZbPolyline*>(item))
                s += "L ";
            else if (dynamic_cast<TZbRectangle*>(item))
                s += "R ";
            else
                s += "? ";
        }
        return s;
    }
    // Receives what the compilers report during a test. It gathers lines until a test clears it,
    // so a message from an earlier run in the same test can still be found later.
    TLines_Logger log;
    ILogger* old_logger = nullptr;
};

}  // namespace

// Checks the code worked out from four options by Read_Plin_Parameters() alone; no polyline is
// drawn here. The polyline test below meets the same code again as a factory argument.
TEST_F(Map_Shapes, SymbolSettingsGiveThePolylineAppendage)
{
    // Type 0 gives 1 plus the hatchure position, type 1 gives 4 plus the triangle position, and
    // type 2 gives 8 whatever the positions are. Type 1 with triangle 2 is therefore 4 + 2 = 6.
    // Plotting switched off, a position past the last one (hatchure 3, triangle 4) or type 3 gives
    // 0.
    struct TCase {
        bool plot;
        int type, hatchure, triangle;
        int code;
    } cases[] = {
        {false, 0, 0, 0, 0}, {false, 2, 0, 0, 0}, {true, 0, 0, 0, 1}, {true, 0, 1, 0, 2}, {true, 0, 2, 0, 3},
        {true, 0, 3, 0, 0},  {true, 1, 0, 0, 4},  {true, 1, 0, 1, 5}, {true, 1, 0, 2, 6}, {true, 1, 0, 3, 7},
        {true, 1, 0, 4, 0},  {true, 2, 5, 9, 8},  {true, 3, 0, 0, 0},
    };
    for (const TCase& c : cases) {
        // All four options are written in each round, so nothing carries over from the case
        // before.
        Write_Opt_Bool(nullptr, "PLIN", "PLOT_SYMBOLS", c.plot);
        Write_Opt_Int(nullptr, "PLIN", "SYMBOL_TYPE", c.type);
        Write_Opt_Int(nullptr, "PLIN", "HATCHURE_POSITION", c.hatchure);
        Write_Opt_Int(nullptr, "PLIN", "TRIANGLE_POSITION", c.triangle);
        TPlin_Parameters p;
        Read_Plin_Parameters(p);
        EXPECT_EQ(p.Symbol_Code, c.code) << c.plot << " type " << c.type << " hatchure " << c.hatchure
                                         << " triangle " << c.triangle;
    }
}

// The polygon goes to the bottom and its caption lines directly above it unless FRONT; the
// lines stack down from the vertices' mean by 1.05 text sizes.
TEST_F(Map_Shapes, SinglePolygonBeneathTheMapWithItsCaptionAbove)
{
    // These columns match the layout that Sheet() writes; a change there has to be followed here
    // and in the other tests that set X_COLUMN and Y_COLUMN.
    Write_Opt_Int(nullptr, "PGON", "X_COLUMN", 2);
    Write_Opt_Int(nullptr, "PGON", "Y_COLUMN", 3);
    Write_Opt_Bool(nullptr, "PGON", "PLOT_CAPTION", true);
    // The caret separates caption lines, and the leading blanks do not reach the drawing: the
    // items come out as "North" and "Field".
    Write_Opt_String(nullptr, "PGON", "TEXT_CAPTION", "  North^Field");
    Write_Opt_Double(nullptr, "PGON", "TEXT_SIZE", 2);
    // TEXT_SIZE is a percentage of the project's 2D size, so 2 becomes 0.02 times Size2D().
    const double size = 0.02 * Project->Size2D();
    for (bool front : {false, true}) {
        SCOPED_TRACE(front ? "front" : "beneath");
        Write_Opt_Bool(nullptr, "PGON", "FRONT", front);
        Zb2D_Object doc(zbMap);
        // This item plays the map that is already in the document, so the order string shows on
        // which side of it the polygon and its caption land.
        TZbObjectFactory::Save_Txt(&doc, 0, 0, 0, "map",
                                   {.Size = 1, .Horz_Align = 1, .Vert_Align = 1, .Background = 0});
        TSuperGrid g;
        Sheet(g, {{"0", "0"}, {"30", "0"}, {"30", "60"}});
        // Made after the "map" text is stored, so the two Save_Text calls counted below come from
        // the compiler.
        TRecording_Object_Factory rec;
        TDatasheet_2_Polygon_Compiler p(522, &g, false);
        p.Zb2D = &doc;
        ASSERT_TRUE(p.ProcessMe());
        // In front, the items are appended in turn: polygon, first line, second line. Beneath the
        // map, the caption lines appear in reverse, with "Field" under "North", while both still
        // lie above the polygon and below the map.
        EXPECT_EQ(Order(doc), front ? "Tmap P TNorth TField " : "P TField TNorth Tmap ");
        const auto texts = rec.Calls_Named({"Save_Text"});
        ASSERT_EQ(texts.size(), 2u);
        const auto a = TRecording_Object_Factory::Arguments(texts[0]);
        const auto b = TRecording_Object_Factory::Arguments(texts[1]);
        // The first line sits at the mean of the three vertices: x = (0 + 30 + 30) / 3 = 20 and y
        // = (0 + 0 + 60) / 3 = 20. Counting the first vertex again as a closing point would pull
        // both to 15. The second line has the same size step below it, so its y is smaller by 1.05
        // sizes.
        EXPECT_NEAR(std::stod(a[1]), 20, 1e-9);
        EXPECT_NEAR(std::stod(a[2]), 20, 1e-9);
        EXPECT_NEAR(std::stod(a[2]) - std::stod(b[2]), 1.05 * size, 1e-6);
        EXPECT_NEAR(std::stod(a[4]), size, 1e-9);
    }
}

// FILL off stores white; only FILL_TYPE 1 draws a pattern in single-polygon mode (its
// background becoming the fill); two rows are too few.
TEST_F(Map_Shapes, SinglePolygonFillAndShortfall)
{
    Write_Opt_Int(nullptr, "PGON", "X_COLUMN", 2);
    Write_Opt_Int(nullptr, "PGON", "Y_COLUMN", 3);
    // The first field, 7, shows up below as argument 6 and the third, 255, as the fill colour when
    // the pattern is drawn. FILL_COLOR is set to a different number, 123, so the two sources of
    // the fill cannot be confused.
    Write_Opt_String(nullptr, "PGON", "FILL_PATTERN", "7/2.00/255/65280/2");
    Write_Opt_Int(nullptr, "PGON", "FILL_COLOR", 123);
    // The columns hold the two options and then arguments 1, 2 and 5 as the recorder prints them.
    // 16777215 is 0xFFFFFF, stored although FILL_COLOR is 123. Type 2 falls back to the plain
    // colour 123 with no pattern, just as type 0 does.
    struct TCase {
        bool fill;
        int type;
        const char* fill_arg;
        const char* colour;
        const char* pattern;
    } cases[] = {
        {false, 0, "false", "16777215", "false"},
        {true, 0, "true", "123", "false"},
        {true, 1, "true", "255", "true"},
        {true, 2, "true", "123", "false"},
    };
    TSuperGrid g;
    Sheet(g, {{"0", "0"}, {"30", "0"}, {"30", "60"}});
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.fill_arg) + " type " + std::to_string(c.type));
        Write_Opt_Bool(nullptr, "PGON", "FILL", c.fill);
        Write_Opt_Int(nullptr, "PGON", "FILL_TYPE", c.type);
        // A new document and recorder for each case keep the count of one Save_Polyfill call about
        // this case alone.
        Zb2D_Object doc(zbMap);
        TRecording_Object_Factory rec;
        TDatasheet_2_Polygon_Compiler p(522, &g, false);
        p.Zb2D = &doc;
        ASSERT_TRUE(p.ProcessMe());
        const auto calls = rec.Calls_Named({"Save_Polyfill"});
        ASSERT_EQ(calls.size(), 1u);
        const auto a = TRecording_Object_Factory::Arguments(calls[0]);
        EXPECT_EQ(a[1], c.fill_arg);
        EXPECT_EQ(a[2], c.colour);
        EXPECT_EQ(a[5], c.pattern);
        // The pattern number is handed over in all four cases, even where argument 5 says that no
        // pattern is drawn.
        EXPECT_EQ(a[6], "7");
        EXPECT_EQ(a[9], "100");
    }
    // Two vertices enclose no area. The run returns false, reports the shortfall and leaves the
    // document empty, so the count of 0 also shows that no caption or partial shape was stored
    // first.
    TSuperGrid two;
    Sheet(two, {{"0", "0"}, {"30", "0"}});
    Zb2D_Object doc(zbMap);
    TDatasheet_2_Polygon_Compiler p(522, &two, false);
    p.Zb2D = &doc;
    EXPECT_FALSE(p.ProcessMe());
    EXPECT_EQ(doc.Count(), 0);
    EXPECT_TRUE(log.Has("This program requires at least 3 data points."));
}

// Each row names its polygon file: the second polygon lies beneath the first and each caption
// directly above its own polygon; a missing file is reported and skips its row, as does a file
// of two points.
TEST_F(Map_Shapes, PolygonsFromFilesStackBeneathWithTheirCaptions)
{
    // Saves a datasheet with the column layout of Sheet(), so X_COLUMN 2 and Y_COLUMN 3 are right
    // for the files. In the calling sheet those two columns stay blank.
    const auto polygon_file = [&](const std::string& name, const std::vector<std::vector<std::string>>& pts) {
        TSuperGrid f;
        Sheet(f, pts);
        EXPECT_TRUE(f.XML_Save(project_folder + name, false));
    };
    polygon_file("a.vnx", {{"0", "0"}, {"10", "0"}, {"10", "10"}});
    polygon_file("b.vnx", {{"20", "0"}, {"30", "0"}, {"30", "10"}});
    polygon_file("two.vnx", {{"20", "0"}, {"30", "0"}});
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the compiler opens the file.
    std::ofstream(project_folder + "junk.vnx") << "not a datasheet";
    Write_Opt_Int(nullptr, "PGON", "X_COLUMN", 2);
    Write_Opt_Int(nullptr, "PGON", "Y_COLUMN", 3);
    // Name and file columns are looked up in the sheet that lists the polygons, whereas the X and
    // Y columns above are looked up in each polygon's own file.
    Write_Opt_Int(nullptr, "PGON", "NAME_COLUMN", 4);
    Write_Opt_Int(nullptr, "PGON", "FILE_COLUMN", 5);
    Write_Opt_Bool(nullptr, "PGON", "PLOT_CAPTION", true);
    Write_Opt_Double(nullptr, "PGON", "TEXT_SIZE", 2);
    // Five rows, of which the first and last can be drawn. The three bad ones stand between them,
    // so the test also shows that a skipped row does not end the run.
    TSuperGrid g;
    Sheet(g, {{"", "", "A", "a.vnx"}, {"", "", "Gone", "missing.vnx"}, {"", "", "Two", "two.vnx"},
              {"", "", "Junk", "junk.vnx"}, {"", "", "B", "b.vnx"}});
    Zb2D_Object doc(zbMap);
    TRecording_Object_Factory rec;
    TDatasheet_2_Polygons_Compiler p(522, &g, false);
    p.Zb2D = &doc;
    ASSERT_TRUE(p.ProcessMe());
    // Row A is drawn first and B then goes to the very bottom with its caption, which leaves B's
    // pair below A's. The rows that fail leave no item and no stray caption, and the run still
    // counts as a success.
    EXPECT_EQ(Order(doc), "P TB P TA ");
    EXPECT_TRUE(log.Has("File not found \"" + project_folder + "missing.vnx\""));
    EXPECT_TRUE(log.Has("Warning: Unable to read polygon file \"" + project_folder + "junk.vnx\"."));
    const auto texts = rec.Calls_Named({"Save_Text"});
    ASSERT_EQ(texts.size(), 2u);
    // The second text belongs to B, whose vertices have x = 20, 30 and 30; their mean is 80 / 3,
    // about 26.67.
    EXPECT_NEAR(std::stod(TRecording_Object_Factory::Arguments(texts[1])[1]), 80.0 / 3, 1e-6);
}

// Covers both polyline compilers with one set of options: first the sheet is itself the line, then
// its rows name files. The options set at the top remain in force in the second half, where they
// act as fallbacks for blank cells.
TEST_F(Map_Shapes, PolylinesFromTheSheetAndFromFiles)
{
    Write_Opt_Int(nullptr, "PLIN", "X_COLUMN", 2);
    Write_Opt_Int(nullptr, "PLIN", "Y_COLUMN", 3);
    Write_Opt_Bool(nullptr, "PLIN", "PLOT_LABELS", true);
    Write_Opt_String(nullptr, "PLIN", "LABEL_CAPTION", "Road");
    Write_Opt_Bool(nullptr, "PLIN", "PLOT_SYMBOLS", true);
    Write_Opt_Int(nullptr, "PLIN", "SYMBOL_TYPE", 2);
    Write_Opt_String(nullptr, "PLIN", "SYMBOL", "14/0");
    {
        // A single point draws nothing yet still returns true, unlike the polygon compiler, which
        // fails when it has too few points. The document is therefore still empty when the
        // two-point line is added to it.
        TSuperGrid one;
        Sheet(one, {{"0", "0"}});
        Zb2D_Object doc(zbMap);
        TDatasheet_2_Polyline_Compiler p(534, &one, false);
        p.Zb2D = &doc;
        EXPECT_TRUE(p.ProcessMe());
        EXPECT_EQ(doc.Count(), 0);
        TSuperGrid two;
        Sheet(two, {{"0", "0"}, {"5", "5"}});
        TRecording_Object_Factory rec;
        TDatasheet_2_Polyline_Compiler q(534, &two, false);
        q.Zb2D = &doc;
        EXPECT_TRUE(q.ProcessMe());
        const auto calls = rec.Calls_Named({"Save_Polyline"});
        ASSERT_EQ(calls.size(), 1u);
        const auto a = TRecording_Object_Factory::Arguments(calls[0]);
        EXPECT_EQ(a[2], "\"Road\"");
        // 8 is the code that SYMBOL_TYPE 2 yields in the appendage test above, here seen to reach
        // the factory call.
        EXPECT_EQ(a[10], "8");
        EXPECT_EQ(a.back(), "2");
    }
    // Files: the row's title replaces the caption and its symbol text the symbol; a file of
    // one point is skipped.
    const auto line_file = [&](const std::string& name, const std::vector<std::vector<std::string>>& pts) {
        TSuperGrid f;
        Sheet(f, pts);
        EXPECT_TRUE(f.XML_Save(project_folder + name, false));
    };
    line_file("l1.vnx", {{"0", "0"}, {"10", "0"}});
    line_file("dot.vnx", {{"0", "0"}});
    std::ofstream(project_folder + "junk.vnx") << "not a datasheet";
    // Title, file and symbol now come from columns 4, 5 and 6 of the listing sheet, which are the
    // third to fifth cells of each row below.
    Write_Opt_Int(nullptr, "PLIN", "NAME_COLUMN", 4);
    Write_Opt_Int(nullptr, "PLIN", "FILE_COLUMN", 5);
    Write_Opt_Int(nullptr, "PLIN", "SYMBOL_COLUMN", 6);
    TSuperGrid g;
    Sheet(g, {{"", "", "Creek", "l1.vnx", "21/255"}, {"", "", "", "dot.vnx"}, {"", "", "", "junk.vnx"},
              {"", "", "", "l1.vnx"}});
    Zb2D_Object doc(zbMap);
    TRecording_Object_Factory rec;
    TDatasheet_2_Polylines_Compiler p(534, &g, false);
    p.Zb2D = &doc;
    EXPECT_TRUE(p.ProcessMe());
    const auto calls = rec.Calls_Named({"Save_Polyline"});
    // Two of the four rows draw: the one-point file and the unreadable one are passed over without
    // failing the run. The same file may be named by more than one row and is then drawn once for
    // each.
    ASSERT_EQ(calls.size(), 2u);
    const auto a = TRecording_Object_Factory::Arguments(calls[0]);
    const auto b = TRecording_Object_Factory::Arguments(calls[1]);
    // The first row supplies "Creek" and "21/255", which split into arguments 13 and 14. The last
    // row has neither cell, so it falls back to LABEL_CAPTION "Road" and to the 14 of the SYMBOL
    // option.
    EXPECT_EQ(a[2], "\"Creek\"");
    EXPECT_EQ(a[13], "21");
    EXPECT_EQ(a[14], "255");
    EXPECT_EQ(b[2], "\"Road\"");
    EXPECT_EQ(b[13], "14");
    EXPECT_TRUE(log.Has("Warning: Unable to read polyline file \"" + project_folder + "junk.vnx\"."));
}

namespace {

// A saved map of one text item at (x, y).
std::string Map_File(const std::string& path, const std::string& text, double x, double y)
{
    // Returns the path it was given so that a call can stand directly inside the option write. The
    // save is checked with EXPECT because a fatal ASSERT returns void and cannot be used in a
    // function that returns a string.
    Zb2D_Object d(zbMap);
    TZbObjectFactory::Save_Txt(&d, 0, x, y, text, {.Size = 1, .Horz_Align = 1, .Vert_Align = 1, .Background = 0});
    d.Update_Header();
    EXPECT_TRUE(d.SaveToFile(path, false));
    return path;
}

}  // namespace

// Overlays 1-5 above the new content, underlays 6-10 beneath it with 6 at the bottom; a far
// overlay is warned about and merged; a missing file stops the run.
TEST_F(Map_Shapes, AppendedFilesGoAboveAndBeneath)
{
    const char* S = "APPEND_2D";
    // Fills one numbered slot: it creates the file, switches the slot on and stores the path. The
    // text in each file equals its file name, so the order string tells which file an item came
    // from.
    const auto use = [&](int n, const std::string& name, double x) {
        Write_Opt_Bool(nullptr, S, "INCLUDE_FILE_" + std::to_string(n), true);
        Write_Opt_String(nullptr, S, "FILE_" + std::to_string(n) + "_NAME",
                         Map_File(project_folder + name + ".vn2d", name, x, 0));
    };
    // Slots 1 and 2 are overlays, 6 and 8 underlays; the gaps at 3 to 5 and 7 show that unused
    // slots are passed over. "over1" lies 5 units from the new text and "far" a million, which
    // puts them on either side of the distance warning.
    use(1, "over1", 5);
    use(2, "far", 1e6);
    use(6, "under6", 1);
    use(8, "under8", 2);
    Zb2D_Object doc(zbMap);
    TZbObjectFactory::Save_Txt(&doc, 0, 0, 0, "new", {.Size = 1, .Horz_Align = 1, .Vert_Align = 1, .Background = 0});
    doc.Update_Header();
    // One compiler object handles one side only, chosen by Overlay, so two passes over the same
    // document are needed. The underlays go first here.
    for (bool overlay : {false, true}) {
        TAppend_2D_Compiler c(S);
        c.Zb2D = &doc;
        c.Overlay = overlay;
        EXPECT_TRUE(c.Process());
    }
    EXPECT_EQ(Order(doc), "Tunder6 Tunder8 Tnew Tover1 Tfar ");
    EXPECT_TRUE(log.Has("Warning: The coordinates in \"" + project_folder +
                        "far.vn2d\" are substantially different from the diagram being created.  "
                        "Adding this file may produce an unexpectedly large or misplaced diagram.  "
                        "The file will still be added."));
    EXPECT_FALSE(log.Has("over1.vn2d\" are substantially"));

    // Slot 2 is still switched on and its file still exists, but it is not merged either: the
    // count stays where it was once slot 1 has failed.
    Write_Opt_String(nullptr, S, "FILE_1_NAME", project_folder + "none.vn2d");
    TAppend_2D_Compiler c(S);
    c.Zb2D = &doc;
    c.Overlay = true;
    const int before = doc.Count();
    EXPECT_FALSE(c.Process());
    EXPECT_EQ(doc.Count(), before);
    EXPECT_TRUE(log.Has("Warning: Unable to locate 2D overlay file (" + project_folder + "none.vn2d)."));
    // A file that is there but is no diagram fails the same way.
    Write_Opt_String(nullptr, S, "FILE_1_NAME", project_folder + "junk.vn2d");
    {
        std::ofstream(project_folder + "junk.vn2d") << "not a diagram";
        TAppend_2D_Compiler j(S);
        j.Zb2D = &doc;
        j.Overlay = true;
        EXPECT_FALSE(j.Process());
        EXPECT_EQ(doc.Count(), before);
        EXPECT_TRUE(log.Has("Warning: ") && log.Has("junk.vn2d"));
    }

    // Zb2D is left unset on purpose; Process() then reports that there is no diagram and returns
    // false.
    TAppend_2D_Compiler none(S);
    EXPECT_FALSE(none.Process());
    EXPECT_TRUE(log.Has("Unable to append 2D files because no 2D diagram is available."));
}

// Margins are percentages of the diagram's own width and height. On the 100 x 50 diagram, 10 in x
// adds 10 units on each side (-10 to 110), and 20 in y adds 20 % of 50, also 10 units (-10 to 60).
// A negative margin moves the frame inwards: -10 gives 10 to 90.
TEST_F(Map_Shapes, BorderEnclosesTheDiagramByItsMargins)
{
    struct TCase {
        double x_margin, y_margin;
        double x_min, y_min, x_max, y_max;
    } cases[] = {
        {0, 0, 0, 0, 100, 50},
        {10, 20, -10, -10, 110, 60},
        {-10, 0, 10, 0, 90, 50},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.x_margin);
        Write_Opt_Double(nullptr, "BORDER_2D", "X_MARGIN", c.x_margin);
        Write_Opt_Double(nullptr, "BORDER_2D", "Y_MARGIN", c.y_margin);
        Zb2D_Object doc(zbMap);
        // The polyline takes its points from the document's XyList, so they are added before
        // Save_Polyline(). These two corners give the extents that the border is measured from.
        doc.XyList.Add(New_XY(0, 0));
        doc.XyList.Add(New_XY(100, 50));
        TZbObjectFactory::Save_Polyline(&doc, 0, Default_LType, {.Caption_Font_Size = 1, .Caption_Background = 0});
        TRecording_Object_Factory rec;
        TBorder_Compiler b;
        b.Primary = "BORDER_2D";
        b.Zb2D = &doc;
        ASSERT_TRUE(b.Process());
        const auto calls = rec.Calls_Named({"Save_Rectangle"});
        ASSERT_EQ(calls.size(), 1u);
        const auto a = TRecording_Object_Factory::Arguments(calls[0]);
        EXPECT_NEAR(std::stod(a[2]), c.x_min, 1e-9);
        EXPECT_NEAR(std::stod(a[3]), c.y_min, 1e-9);
        EXPECT_NEAR(std::stod(a[4]), c.x_max, 1e-9);
        EXPECT_NEAR(std::stod(a[5]), c.y_max, 1e-9);
        EXPECT_EQ(a[6], "false");
        EXPECT_EQ(a[7], "16777215");
        // The border is added after the content and so lies above it in the drawing order.
        EXPECT_EQ(Order(doc), "L R ");
    }
}

// A PNG georeferenced by GDAL's world file lands at the corners gdalinfo reports.
TEST_F(Map_Shapes, BackgroundImageLandsWhereGdalPlacesIt)
{
    REQUIRE_TOOL("gdal_translate", "gdal-bin");
    REQUIRE_TOOL("gdalinfo", "gdal-bin");
    const std::string plain = project_folder + "plain.png", geo = project_folder + "photo.png";
    // 20 x 10 pixels are spread over 200 x 100 map units, so a pixel is 10 units wide. A world
    // file gives the centre of the first pixel, here (1005, 2095), whereas the corner is (1000,
    // 2100). Forgetting the half pixel would be off by 5 units, far beyond the tolerance below.
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    ASSERT_TRUE(img.save(QString::fromStdString(plain)));
    const TProgramResult made =
        RunProgram("/usr/bin/gdal_translate",
                   {"-q", "-of", "PNG", "-co", "WORLDFILE=YES", "-a_ullr", "1000", "2100", "1200", "2000", plain, geo});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    // The expected corners are read from gdalinfo instead of being typed in, so the compiler is
    // compared with GDAL's own reading of the georeferenced picture.
    const TProgramResult info = RunProgram("/usr/bin/gdalinfo", {"-json", geo});
    ASSERT_EQ(info.exitCode, 0) << info.err;
    const QJsonObject corners =
        QJsonDocument::fromJson(QByteArray::fromStdString(info.out)).object()["cornerCoordinates"].toObject();
    // Upper left holds the smallest x and the largest y, lower right the reverse. That is why y1
    // is compared with the first and y0 with the second further down.
    const QJsonArray ul = corners["upperLeft"].toArray(), lr = corners["lowerRight"].toArray();

    Write_Opt_String(nullptr, "MAP_BACKGROUND", "FILE_NAME", geo);
    Write_Opt_Int(nullptr, "MAP_BACKGROUND", "LOCATION_METHOD", 1);
    // With automatic lookup off, the world file is the one named in the next option, which
    // gdal_translate wrote beside the PNG with the extension .wld.
    Write_Opt_Bool(nullptr, "MAP_BACKGROUND", "AUTO_WORLD", false);
    Write_Opt_String(nullptr, "MAP_BACKGROUND", "WORLD_FILE", project_folder + "photo.wld");
    Zb2D_Object doc(zbMap);
    TRecording_Object_Factory rec;
    TImage_To_Zb2D_Compiler c("MAP_BACKGROUND");
    c.Zb2D = &doc;
    ASSERT_TRUE(c.Process());
    ASSERT_EQ(doc.Count(), 1);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The header is brought up to date before the extents are asked for, since the image was added
    // after the document was created.
    doc.Update_Header();
    doc.GetExtents(x0, y0, x1, y1);
    EXPECT_NEAR(x0, ul[0].toDouble(), 1e-6);
    EXPECT_NEAR(y1, ul[1].toDouble(), 1e-6);
    EXPECT_NEAR(x1, lr[0].toDouble(), 1e-6);
    EXPECT_NEAR(y0, lr[1].toDouble(), 1e-6);
    const TZbLayer* layer = doc.Header().Layers.FindLayer(doc.Items(0)->LayerID());
    ASSERT_TRUE(layer);
    EXPECT_EQ(layer->Name, "Image.Bitmap");
    const auto calls = rec.Calls_Named({"Save_Raster"});
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].find(", true, 100, -1, true)"), std::string::npos) << calls[0];

    // An image that is no picture, and one that is missing, fail with their message.
    std::ofstream(project_folder + "junk.png") << "not a picture";
    for (const char* name : {"junk.png", "gone.png"}) {
        Write_Opt_String(nullptr, "MAP_BACKGROUND", "FILE_NAME", project_folder + name);
        Write_Opt_Int(nullptr, "MAP_BACKGROUND", "LOCATION_METHOD", 2);
        // Each bad file gets its own document, so a count of 0 shows that this very run added
        // nothing before it failed.
        Zb2D_Object empty(zbMap);
        TImage_To_Zb2D_Compiler bad("MAP_BACKGROUND");
        bad.Zb2D = &empty;
        EXPECT_FALSE(bad.Process()) << name;
        EXPECT_EQ(empty.Count(), 0);
        EXPECT_TRUE(log.Has(std::string("Warning: Unable to ")) && log.Has(project_folder + name)) << name;
    }
}

TEST_F(Map_Shapes, ImageSettingsAndDefaults)
{
    // With USE_PROJECT_IMAGE on, the placement comes from the PROJECT_IMAGE section: method 2 and
    // X_MAX 77 win over the 1 written under DRAPE. The tolerance does not follow the switch and is
    // still read from DRAPE, hence the 4.
    Write_Opt_Bool(nullptr, "DRAPE", "USE_PROJECT_IMAGE", true);
    Write_Opt_Int(nullptr, "PROJECT_IMAGE", "LOCATION_METHOD", 2);
    Write_Opt_Double(nullptr, "PROJECT_IMAGE", "X_MAX", 77);
    Write_Opt_Int(nullptr, "DRAPE", "LOCATION_METHOD", 1);
    Write_Opt_Int(nullptr, "DRAPE", "TOLERANCE", 4);
    TDrape_Compiler drape;
    drape.Create();
    EXPECT_EQ(drape.Location_Method, 2);
    EXPECT_EQ(drape.Rectangle.X_Max, 77);
    EXPECT_EQ(drape.Tolerance, 4);
    EXPECT_EQ(drape.Opacity, 0);
    TFloat_Compiler flat;
    flat.Create();
    EXPECT_EQ(flat.Opacity, 0);
    // Create() is not called on this one, so opacity 100 and the layer name "Image" are in place
    // as soon as the object is constructed. The drape and the float, by contrast, show an opacity
    // of 0 after Create().
    TImage_To_Zb2D_Compiler background("MAP_BACKGROUND");
    EXPECT_EQ(background.Opacity, 100);
    EXPECT_EQ(background.Layer_Name, "Image");

    // Without a grid the drape fails with "Error: " interactively and "Warning: " in batch.
    std::ofstream(project_folder + "air.png") << "x";
    // The drape goes back to its own section, so the FILE_NAME written next is the one that
    // counts.
    Write_Opt_Bool(nullptr, "DRAPE", "USE_PROJECT_IMAGE", false);
    Write_Opt_String(nullptr, "DRAPE", "FILE_NAME", project_folder + "air.png");
    Write_Opt_String(nullptr, "DRAPE", "INPUT_GRID", "");
    Zb3D_Object scene("", true, 450);
    for (bool batch : {false, true}) {
        dna->Playlist_Mode = batch;
        // The whole list is compared below, not searched, so it has to be empty before each run;
        // the run must log exactly this one line.
        log.Lines.clear();
        TDrape_Compiler d;
        d.Create();
        d.Zb3D = &scene;
        EXPECT_FALSE(d.Process());
        EXPECT_EQ(log.Lines, std::vector<std::string>{std::string(batch ? "Warning: " : "Error: ") +
                                                      "The grid model over which the image is to be draped has not "
                                                      "been defined."});
    }
    // The loop ends with the mode on, so it is switched off again by hand.
    dna->Playlist_Mode = false;
}

namespace {

// Runs the shapes as numbered commands through the executor, with the extras registered, instead
// of building the compilers directly. Because the extras are held outside the fixture, it has to
// leave that registration clean for whatever test comes next.
class Map_Shape_Run : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        // The order matters: Install_Diagram_Extras() completes `outputs` before it is moved into
        // the executor. Set_Diagram_Extra() hands back the former polygon compiler, which is kept
        // before Install_Extra_Compilers() registers the ones under test.
        TOutput_Services outputs;
        Install_Diagram_Extras(outputs);
        Open_Executor(Map_Shape_Commands::Register_Commands, std::move(outputs));
        saved = Set_Diagram_Extra(TDiagram_Extra::Polygons, {});
        Map_Shape_Commands::Install_Extra_Compilers();
    }
    void TearDown() override
    {
        // Only the polygon slot is given back its earlier compiler; the other four are emptied.
        Set_Diagram_Extra(TDiagram_Extra::Polygons, std::move(saved));
        for (TDiagram_Extra e : {TDiagram_Extra::Polylines, TDiagram_Extra::Append_2D_Files, TDiagram_Extra::Border,
                                 TDiagram_Extra::Map_Background})
            Set_Diagram_Extra(e, {});
        Compiler_Test_Env::TearDown();
    }
    TDiagram_Extra_Compiler saved;
};

}  // namespace

// In batch mode the map of polygon rows is saved; read back, each polygon lies beneath the one
// before it with its caption directly above it.
TEST_F(Map_Shape_Run, PolygonRowsInBatchAreSavedInDrawingOrder)
{
    // Each file holds a right triangle starting at x: for "b.vnx" the vertices are (20, 0), (30,
    // 0) and (30, 10). The three triangles lie side by side without overlapping.
    for (const auto& [name, x] : {std::pair<const char*, int>{"a.vnx", 0}, {"b.vnx", 20}, {"c.vnx", 40}}) {
        TSuperGrid f;
        f.Clear(8, 5);
        f.Unitz.XY_Units = Project_Out_XY_Units();
        f.Define_Column(2, "X", ctXY, Project_Out_XY_Units(), taRightJustify);
        f.Define_Column(3, "Y", ctXY, Project_Out_XY_Units(), taRightJustify);
        const int r = f.FixedRows();
        for (int i = 0; i < 3; ++i) {
            f.Add(2, r + i, std::to_string(x + (i == 0 ? 0 : 10)));
            f.Add(3, r + i, std::to_string(i == 2 ? 10 : 0));
        }
        ASSERT_TRUE(f.XML_Save(project_folder + name, false));
    }
    const char* P = "PGON";
    // With DATA_TYPE 1 the command takes the rows as a list of polygon files. Columns 2 and 3 are
    // then used twice: as X and Y inside each file, and as name and file in the listing sheet.
    Write_Opt_Int(nullptr, P, "DATA_TYPE", 1);
    Write_Opt_Int(nullptr, P, "X_COLUMN", 2);
    Write_Opt_Int(nullptr, P, "Y_COLUMN", 3);
    Write_Opt_Int(nullptr, P, "NAME_COLUMN", 2);
    Write_Opt_Int(nullptr, P, "FILE_COLUMN", 3);
    Write_Opt_Bool(nullptr, P, "PLOT_CAPTION", true);
    Write_Opt_Double(nullptr, P, "TEXT_SIZE", 2);
    TSuperGrid sheet;
    sheet.Clear(5, 5);
    const int r = sheet.FixedRows();
    const char* rows[][2] = {{"A", "a.vnx"}, {"B", "b.vnx"}, {"C", "c.vnx"}};
    for (int i = 0; i < 3; ++i) {
        sheet.Add(2, r + i, rows[i][0]);
        sheet.Add(3, r + i, rows[i][1]);
    }
    // The output options live in the section named after the command, not in PGON. Display and
    // automatic naming are off and saving is on, so the map goes to the given path in the
    // temporary folder.
    const std::string root = Command_Name_Of(522, true), file = tmp.file("polygons.Vn2D");
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", file);
    // Batch mode is switched off before the result is checked, because a failing ASSERT leaves the
    // test at once and would otherwise leave the mode on.
    dna->Set_Batch_Mode(true);
    const bool ok = Run(522, &sheet);
    dna->Set_Batch_Mode(false);
    ASSERT_TRUE(ok) << ::testing::PrintToString(log.Lines);
    Zb2D_Object back(zbMap);
    ASSERT_TRUE(back.LoadFromFile(file));
    std::string order;
    // Only texts and polygons are noted, unlike in Order(), so any other item in the saved map
    // does not disturb the comparison.
    for (int i = 0; i < back.Count(); ++i) {
        if (auto* t = dynamic_cast<TZbText*>(back.Items(i)))
            order += "T" + t->fText + " ";
        else if (dynamic_cast<TZbPolyfill*>(back.Items(i)))
            order += "P ";
    }
    // A is drawn first, B goes beneath it and C beneath both, so the file reads from the bottom as
    // C, B, A.
    EXPECT_EQ(order, "P TC P TB P TA ");
}

namespace {

// Adds a lineation sheet and a document that live as long as the test, plus options that switch on
// symbols and labels at both ends. Tests change single options, then call Lines() and Draw(), and
// may call Draw() again after clearing the document.
class Lineation_Map : public Map_Shapes {
protected:
    void SetUp() override
    {
        Map_Shapes::SetUp();
        const char* S = "LINEMAP";
        Write_Opt_Int(nullptr, "LINES", "X1_COLUMN", 2);
        Write_Opt_Int(nullptr, "LINES", "Y1_COLUMN", 3);
        Write_Opt_Int(nullptr, "LINES", "X2_COLUMN", 4);
        Write_Opt_Int(nullptr, "LINES", "Y2_COLUMN", 5);
        Write_Opt_Bool(nullptr, S, "LINESTYLE_FIXED", true);
        for (const char* k : {"PLOT_SYMBOL_1", "PLOT_SYMBOL_2", "PLOT_LABEL_1", "PLOT_LABEL_2"})
            Write_Opt_Bool(nullptr, S, k, true);
        for (const char* k : {"SYMBOL_2_FIXED", "LABEL_1_FIXED", "LABEL_2_FIXED"}) Write_Opt_Bool(nullptr, S, k, true);
        // Symbol 1 is the one attribute taken from the sheet; line style, symbol 2 and both labels
        // are fixed. Its setting "3/255" still matters, as it supplies the colour for symbols
        // whose number comes from column 6.
        Write_Opt_Int(nullptr, S, "SYMBOL_1_COLUMN", 6);
        Write_Opt_String(nullptr, S, "SYMBOL_1_SYMBOL", "3/255");
        Write_Opt_String(nullptr, S, "LABEL_1_LABEL", "start");
        Write_Opt_String(nullptr, S, "LABEL_2_LABEL", "end");
        for (const char* k : {"SYMBOL_1_SIZE", "SYMBOL_2_SIZE", "LABEL_1_SIZE", "LABEL_2_SIZE"})
            Write_Opt_Double(nullptr, S, k, 1);
    }
    // Lines from (x1, y1) to (x2, y2) with the symbol cell of point 1 in column 6.
    void Lines(const std::vector<std::vector<std::string>>& rows)
    {
        // Rows have five cells: x1, y1, x2, y2 and the symbol. Columns 2 to 5 are defined as
        // coordinates in the project's units, and column 6 is left as plain cells.
        sheet.Clear(8, static_cast<int>(rows.size()) + 2);
        sheet.Unitz.XY_Units = Project_Out_XY_Units();
        for (int c = 2; c <= 5; ++c) sheet.Define_Column(c, "C" + std::to_string(c), ctXY, Project_Out_XY_Units(), taRightJustify);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet.Add(2 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    // "call layer" for every drawing call, in order.
    std::vector<std::string> Draw()
    {
        TRecording_Object_Factory rec;
        TLineation_Map_Compiler c(429, &sheet, false);
        c.Zb2D = &doc;
        EXPECT_TRUE(c.ProcessMe());
        std::vector<std::string> out;
        for (const std::string& call : rec.Calls) {
            const std::string name = call.substr(0, call.find('('));
            // Save_Arrow_Ex calls are left out so that an arrow is counted by its Save_Arrow call
            // only.
            if (name == "Save_Arrow_Ex") continue;
            const auto a = TRecording_Object_Factory::Arguments(call);
            // The first argument of a drawing call is the layer id, which is turned into a name
            // through the document's header. An id the header does not know gives "?", so a wrong
            // layer shows up as a failed count.
            const TZbLayer* layer = doc.Header().Layers.FindLayer(std::stoll(a[0]));
            out.push_back(name + " " + (layer ? layer->Name : "?"));
        }
        // Kept for tests that need the arguments, as the recorder ends with this function. Only
        // the latest Draw() is held.
        calls = rec.Calls;
        return out;
    }
    TSuperGrid sheet;
    Zb2D_Object doc{zbMap};
    std::vector<std::string> calls;
};

}  // namespace

// A line the filters remove keeps its point-1 symbol and label only; each filter counts only
// while its ACTIVATED is on, and a limit equal to the length keeps the line.
TEST_F(Lineation_Map, FiltersRemoveTheLineAndItsSecondEnd)
{
    // Lengths 10 (azimuth 90) and 5 (azimuth 0).
    Lines({{"0", "0", "10", "0", "5/0"}, {"50", "50", "50", "55", "6/0"}});
    // With lengths 10 and 5, a minimum of 6 removes the second line and a maximum of 9 the first.
    // Limits of exactly 5 and 10 remove neither. For azimuths, 90 lies within 80 to 100 and 0
    // outside it, so one line is left.
    struct TCase {
        const char* what;
        const char* section;
        std::vector<std::pair<const char*, std::string>> keys;
        bool activated;
        int retained;
    } cases[] = {
        {"no filter", "LENGTH_FILTER", {}, false, 2},
        {"minimum off", "LENGTH_FILTER", {{"MIN_LENGTH_FILTER", "1"}, {"MIN_LENGTH", "6"}}, false, 2},
        {"minimum", "LENGTH_FILTER", {{"MIN_LENGTH_FILTER", "1"}, {"MIN_LENGTH", "6"}}, true, 1},
        {"minimum equal", "LENGTH_FILTER", {{"MIN_LENGTH_FILTER", "1"}, {"MIN_LENGTH", "5"}}, true, 2},
        {"maximum", "LENGTH_FILTER", {{"MAX_LENGTH_FILTER", "1"}, {"MAX_LENGTH", "9"}}, true, 1},
        {"maximum equal", "LENGTH_FILTER", {{"MAX_LENGTH_FILTER", "1"}, {"MAX_LENGTH", "10"}}, true, 2},
        {"azimuth off", "AZIMUTH_FILTER", {{"FILTER_1", "1"}, {"FILTER_1_MIN", "80"}, {"FILTER_1_MAX", "100"}}, false, 2},
        {"azimuth", "AZIMUTH_FILTER", {{"FILTER_1", "1"}, {"FILTER_1_MIN", "80"}, {"FILTER_1_MAX", "100"}}, true, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The switches of both filters are cleared before the case's own keys are written. Limits
        // from earlier cases stay stored but have no effect while their switch is off. ACTIVATED
        // is written last, so it overrides the reset for the section in question.
        for (const char* k : {"ACTIVATED", "MIN_LENGTH_FILTER", "MAX_LENGTH_FILTER"})
            Write_Opt_Bool(nullptr, "LENGTH_FILTER", k, false);
        for (const char* k : {"ACTIVATED", "FILTER_1", "FILTER_2"}) Write_Opt_Bool(nullptr, "AZIMUTH_FILTER", k, false);
        for (const auto& [k, v] : c.keys) Write_Opt_String(nullptr, c.section, k, v);
        Write_Opt_Bool(nullptr, c.section, "ACTIVATED", c.activated);
        doc.ClearList();
        const auto drawn = Draw();
        const auto count = [&](const std::string& what) { return std::count(drawn.begin(), drawn.end(), what); };
        EXPECT_EQ(count("Save_Line Lines"), c.retained);
        // Point 1 is drawn for both lines in every case, while point 2 follows the number of lines
        // retained.
        EXPECT_EQ(count("Save_Symbol Pt#1 Symbols"), 2);
        EXPECT_EQ(count("Save_Text Pt#1 Labels"), 2);
        EXPECT_EQ(count("Save_Symbol Pt#2 Symbols"), c.retained);
        EXPECT_EQ(count("Save_Text Pt#2 Labels"), c.retained);
    }
}

// A symbol from the column keeps its number and takes the setting's colour; arrows skip a
// line of no length that a plain line still draws.
TEST_F(Lineation_Map, SymbolsFromTheSheetAndArrows)
{
    // The second line starts and ends at (20, 20), so it has no direction for an arrowhead; it
    // accounts for the difference between two plain lines and one arrow.
    Lines({{"0", "0", "10", "0", "5/0"}, {"20", "20", "20", "20", "6/0"}});
    Write_Opt_Bool(nullptr, "LINEMAP", "PLOT_LABEL_1", false);
    Write_Opt_Bool(nullptr, "LINEMAP", "PLOT_LABEL_2", false);
    for (bool arrows : {false, true}) {
        SCOPED_TRACE(arrows ? "arrows" : "lines");
        Write_Opt_Bool(nullptr, "LINEMAP", "PLOT_ARROWHEAD", arrows);
        doc.ClearList();
        const auto drawn = Draw();
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Save_Line Lines"), arrows ? 0 : 2);
        EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "Save_Arrow Lines"), arrows ? 1 : 0);
    }
    // `calls` holds the last pass, the one with arrows. Each entry joins the line type and the
    // symbol number of a Save_Symbol call.
    std::vector<std::string> firsts;
    for (const std::string& c : calls)
        if (c.rfind("Save_Symbol(", 0) == 0) {
            const auto a = TRecording_Object_Factory::Arguments(c);
            firsts.push_back(a[1] + " " + a[4]);
        }
    // Two lines with two ends each give four symbols, so the line without length keeps its symbols
    // although its arrow is skipped. The first two are point 1 of each row: numbers 5 and 6 come
    // from the cells, and colour 255 comes from "3/255", not the cell's 0.
    ASSERT_EQ(firsts.size(), 4u);
    EXPECT_EQ(firsts[0], New_LType(255, 1, psSolid).AsString() + " 5");
    EXPECT_EQ(firsts[1], New_LType(255, 1, psSolid).AsString() + " 6");
}

// With automatic offsets the labels of lines that meet clear each other and the end points.
TEST_F(Lineation_Map, AutomaticOffsetsKeepLabelsApart)
{
    // Three lines start at the same point and a fourth starts 0.1 away and ends where the third
    // does, so labels crowd at both (0, 0) and (10, 10).
    Lines({{"0", "0", "10", "0", "5/0"}, {"0", "0", "0", "10", "5/0"}, {"0", "0", "10", "10", "5/0"},
           {"0.1", "0.1", "10", "10", "5/0"}});
    Write_Opt_Bool(nullptr, "LINEMAP", "AUTO_OFFSET", true);
    Write_Opt_Bool(nullptr, "LINEMAP", "PLOT_SYMBOL_1", false);
    Write_Opt_Bool(nullptr, "LINEMAP", "PLOT_SYMBOL_2", false);
    Draw();
    std::vector<Rectangle_Type> boxes;
    for (int i = 0; i < doc.Count(); ++i)
        if (auto* t = dynamic_cast<TZbText*>(doc.Items(i))) {
            // The item is updated before its bounds are read. The size checks matter because two
            // boxes of no width on the same spot would pass the overlap test as being apart.
            t->Update(1);
            boxes.push_back(t->Bounds());
            EXPECT_GT(boxes.back().X_Max - boxes.back().X_Min, 0);
            EXPECT_GT(boxes.back().Y_Max - boxes.back().Y_Min, 0);
        }
    // Four lines with a label at each end.
    ASSERT_EQ(boxes.size(), 8u);
    // The comparisons are strict, so boxes that merely share an edge are apart: one ending at 5
    // and one beginning at 5 do not overlap.
    const auto overlap = [](const Rectangle_Type& a, const Rectangle_Type& b) {
        return a.X_Min < b.X_Max && b.X_Min < a.X_Max && a.Y_Min < b.Y_Max && b.Y_Min < a.Y_Max;
    };
    // A small tolerance: text boxes touch where the mask's edges meet.
    const double shrink = 1e-6 * Project->Size2D();
    // Each pair is tested once, 8 * 7 / 2 = 28 pairs. Shrinking one box of a pair is enough to
    // forgive rounding at a shared edge.
    for (std::size_t i = 0; i < boxes.size(); ++i)
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            Rectangle_Type a = boxes[i];
            a.X_Min += shrink, a.Y_Min += shrink, a.X_Max -= shrink, a.Y_Max -= shrink;
            EXPECT_FALSE(overlap(a, boxes[j])) << i << " " << j;
        }
}

namespace {

// The lineation map of a tab-delimited file: X1 Y1 X2 Y2, then symbol 1, label 1, symbol 2,
// label 2 and line style in the default file columns 5 to 9.
class Lineation_File_Run : public Map_Shape_Run {
protected:
    void SetUp() override
    {
        Map_Shape_Run::SetUp();
        const char* S = "LINEMAP";
        file = project_folder + "lines.txt";
        // The line style is stored in the file in its text form, the same form the recorder's
        // arguments are compared with above.
        const std::string style = New_LType(255, 1, psSolid).AsString();
        std::ofstream(file) << "0\t0\t1000\t0\t3/0\tA1\t4/0\tA2\t" << style << "\n"
                            << "0\t2000\t1000\t3000\t5/0\tB1\t6/0\tB2\t" << style << "\n";
        Write_Opt_Int(nullptr, S, "DATA_SOURCE", 1);
        Write_Opt_String(nullptr, S, "ASCII_FILE", file);
        // 9 is the character code of the tab that separates the fields written above.
        Write_Opt_Int(nullptr, S, "ASCII_DELIMITER", 9);
        for (const char* k : {"PLOT_SYMBOL_1", "PLOT_SYMBOL_2", "PLOT_LABEL_1", "PLOT_LABEL_2"})
            Write_Opt_Bool(nullptr, S, k, true);
        // With nothing fixed, symbols, labels and line style are all read from the file. Their
        // column numbers are not set here, so the defaults named above apply.
        for (const char* k : {"SYMBOL_1_FIXED", "SYMBOL_2_FIXED", "LABEL_1_FIXED", "LABEL_2_FIXED", "LINESTYLE_FIXED"})
            Write_Opt_Bool(nullptr, S, k, false);
        for (const char* k : {"SYMBOL_1_SIZE", "SYMBOL_2_SIZE", "LABEL_1_SIZE", "LABEL_2_SIZE"})
            Write_Opt_Double(nullptr, S, k, 0.1);
        const std::string root = Command_Name_Of(429, true);
        saved_map = tmp.file("lines.Vn2D");
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
        Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", saved_map);
    }
    bool Run_Batch()
    {
        // The command still needs a sheet, but the lines come from the file, so a blank one will
        // do. The log is cleared first so that it describes this run only, and batch mode is off
        // again before the result is handed back.
        TSuperGrid empty;
        empty.Clear(5, 3);
        log.Lines.clear();
        dna->Set_Batch_Mode(true);
        const bool ok = Run(429, &empty);
        dna->Set_Batch_Mode(false);
        return ok;
    }
    std::string file, saved_map;
};

}  // namespace

// Both lines come from the file, point 2 from the third and fourth columns, and each end's
// label sits at its own end.
TEST_F(Lineation_File_Run, FileLinesAreDrawnWithTheirEndLabels)
{
    ASSERT_TRUE(Run_Batch()) << ::testing::PrintToString(log.Lines);
    Zb2D_Object back(zbMap);
    ASSERT_TRUE(back.LoadFromFile(saved_map));
    // Label text paired with the end it belongs to. The four ends are at least 1000 units apart,
    // so a label swapped between ends is easy to tell.
    const std::vector<std::pair<std::string, xy_type>> ends = {
        {"A1", New_XY(0, 0)}, {"A2", New_XY(1000, 0)}, {"B1", New_XY(0, 2000)}, {"B2", New_XY(1000, 3000)}};
    std::vector<Rectangle_Type> lines;
    std::vector<std::string> labels;
    for (int i = 0; i < back.Count(); ++i) {
        TZbBase* item = back.Items(i);
        item->Update(1);
        const Rectangle_Type b = item->Bounds();
        if (auto* t = dynamic_cast<TZbText*>(item)) {
            labels.push_back(t->fText);
            const double cx = (b.X_Min + b.X_Max) / 2, cy = (b.Y_Min + b.Y_Max) / 2;
            // Finds the end closest to the centre of the label's box. A text centred near (1000,
            // 0) must read "A2"; had the ends been exchanged, the nearest name would be "A2" but
            // the text "A1".
            const auto nearest = std::min_element(ends.begin(), ends.end(), [&](const auto& a, const auto& c) {
                return std::hypot(a.second.X - cx, a.second.Y - cy) < std::hypot(c.second.X - cx, c.second.Y - cy);
            });
            EXPECT_EQ(nearest->first, t->fText);
        } else if (dynamic_cast<TZbLine*>(item) && !dynamic_cast<TZbPolyline*>(item)) {
            lines.push_back(b);
        }
    }
    // Sorted because this check is about which labels exist, not about their drawing order; a
    // missing or doubled label changes the list.
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"A1", "A2", "B1", "B2"}));
    ASSERT_EQ(lines.size(), 2u);
    // The line along y = 0 comes first and the one from y = 2000 second, whatever order they were
    // drawn in.
    std::sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.Y_Min < b.Y_Min; });
    const double e = 1e-6;
    // X_Max 1000 comes from the third file column and the y values 0 and 3000 from the fourth, so
    // a mix-up of the columns for point 2 would show in these bounds.
    EXPECT_NEAR(lines[0].X_Max, 1000, e);
    EXPECT_NEAR(lines[0].Y_Max, 0, e);
    EXPECT_NEAR(lines[1].Y_Min, 2000, e);
    EXPECT_NEAR(lines[1].Y_Max, 3000, e);
}

// A column outside the file stops the run only while its item is drawn from the file; a file
// that cannot be read stops it with a message.
TEST_F(Lineation_File_Run, ColumnsOutsideTheFileAndUnreadableFiles)
{
    // The file has nine columns, so 10 is the first invalid number and 20 and 30 lie well past the
    // end. The same bad label column passes once the label is fixed, and the bad symbol column
    // passes once symbol 1 is not drawn.
    struct TCase {
        const char* what;
        std::vector<std::pair<const char*, std::string>> keys;
        bool ok;
        std::string message;  // the line the log must hold; empty: any
    } cases[] = {
        {"label 2 from the file", {{"ASCII_LABEL_2_COLUMN", "20"}}, false,
         "Warning: Select a valid file column for ASCII_LABEL_2_COLUMN"},
        {"label 2 fixed", {{"ASCII_LABEL_2_COLUMN", "20"}, {"LABEL_2_FIXED", "1"}}, true, ""},
        {"symbol 1 not drawn", {{"ASCII_SYMBOL_1_COLUMN", "30"}, {"PLOT_SYMBOL_1", "0"}}, true, ""},
        {"line style from the file", {{"ASCII_LINESTYLE_COLUMN", "10"}}, false,
         "Warning: Select a valid file column for ASCII_LINESTYLE_COLUMN"},
        {"no file", {{"ASCII_FILE", "missing.txt"}}, false, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts back each option that a case may change, so a bad column from one case does not
        // fail the next. A new case that alters another option needs that option added here.
        const std::pair<const char*, std::string> baseline[] = {
            {"ASCII_FILE", file},           {"ASCII_SYMBOL_1_COLUMN", "5"}, {"ASCII_LABEL_2_COLUMN", "8"},
            {"ASCII_LINESTYLE_COLUMN", "9"}, {"PLOT_SYMBOL_1", "1"},         {"LABEL_2_FIXED", "0"}};
        for (const auto& [k, v] : baseline) Write_Opt_String(nullptr, "LINEMAP", k, v);
        // Written after the baseline so that the case's own values win. The switches are given as
        // the text "1" or "0".
        for (const auto& [k, v] : c.keys) Write_Opt_String(nullptr, "LINEMAP", k, v);
        EXPECT_EQ(Run_Batch(), c.ok) << ::testing::PrintToString(log.Lines);
        if (!c.ok) {
            ASSERT_FALSE(log.Lines.empty());
            // The message must equal a whole log line. The case without a message only asks that
            // something was logged.
            if (!c.message.empty())
                EXPECT_NE(std::find(log.Lines.begin(), log.Lines.end(), c.message), log.Lines.end())
                    << ::testing::PrintToString(log.Lines);
        }
    }
}
