// Ternary diagrams: the density grid's lattice, what the options draw, the shipped templates
// (well-formed, each drawing, the classifications tiling the triangle and naming samples of the
// published fields), the projection of rows (798) and the map of one diagram per site (799)
// with its failing rows and its triangles kept equilateral whatever the box.

#include "compilers/charts/Chart_Commands.h"
#include "compilers/charts/Graph_Template.h"
#include "compilers/charts/Ternary_Compiler.h"
#include "compilers/charts/Ternary_Plot.h"
#include "compilers/common/Contour_Intervals.h"

#include "core/XyList.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

namespace {

std::vector<std::string> Args(const std::string& call) { return TRecording_Object_Factory::Arguments(call); }

class Ternary : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        outputs.Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
        Open_Executor(Chart_Commands::Register_Commands, std::move(outputs),
                      "[TERNARY]\nUPPER_COLUMN=2\nLEFT_COLUMN=3\nRIGHT_COLUMN=4\n"
                      "[TERNARY_MAP]\nX_COLUMN=2\nY_COLUMN=3\nFILE_COLUMN=4\nWIDTH=10\nHEIGHT=10\n");
        saved_tables = DNA->Vantrel_Tables_Folder;
        DNA->Vantrel_Tables_Folder = std::string(VN_TABLES_DIR) + "/";
        // A 2D size of 1000: the map's boxes are 100 x 100.
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 1000);
        dna->Set_Batch_Mode(true);
        Set_Dialog_Batch_Mode(true);
    }
    void TearDown() override
    {
        Set_Dialog_Batch_Mode(false);
        dna->Set_Batch_Mode(false);
        DNA->Vantrel_Tables_Folder = saved_tables;
        Compiler_Test_Env::TearDown();
    }
    // Upper, left, right in columns 2 to 4.
    static void Fill(TSuperGrid& sheet, const std::vector<std::vector<std::string>>& rows)
    {
        sheet.Clear(5, static_cast<int>(rows.size()) + 1);
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t k = 0; k < rows[i].size(); ++k)
                sheet.Add(2 + static_cast<int>(k), sheet.FixedRows() + static_cast<int>(i), rows[i][k]);
    }
    std::string saved_tables;
};

// The items of a drawn document, posted symbols one item a symbol as the file holds them.
std::vector<TZbBase*> Items(Zb2D_Object& d, const std::string& class_name)
{
    d.Split_Posted_Symbols();
    std::vector<TZbBase*> out;
    for (int i = 0; i < d.Count(); ++i)
        if (TZbBase* item = d.Items(i); item && item->ClassName() == class_name) out.push_back(item);
    return out;
}

std::vector<xy_type> Vertices(const TZbBase& item)
{
    std::vector<xy_type> out;
    for (int k = 0; k < item.Count(); ++k) out.push_back(item.GetVertex(k));
    return out;
}

double Area(const std::vector<xy_type>& p)
{
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const xy_type &s = p[i], &e = p[(i + 1) % p.size()];
        a += s.X * e.Y - e.X * s.Y;
    }
    return std::fabs(a) / 2;
}

bool Inside(const std::vector<xy_type>& polygon, const xy_type& p)
{
    TXyList list;
    for (const xy_type& v : polygon) list.Add(v);
    return list.Inside(p) == 1;
}

xy_type Composition(double u, double l, double r)
{
    const double s = u + l + r;
    return {(1 - l / s - u / s / 2) * 1000, 866 * u / s};
}

}  // namespace

TEST(Ternary_Density, LatticeOfTheGrid)
{
    struct Case {
        int density;
        double sx, sy;
        int nx, ny;
    } cases[] = {{0, 1000, 866, 4, 5}, {1, 1000, 866, 4, 5}, {10, 1000.0 / 9, 866.0 / 9, 12, 13},
                 {100, 1000.0 / 99, 866.0 / 99, 102, 103}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.density);
        const blok_type b = Ternary_Density_Block(c.density);
        EXPECT_NEAR(b.X_Spacing, c.sx, 1e-9);
        EXPECT_NEAR(b.Y_Spacing, c.sy, 1e-9);
        EXPECT_NEAR(b.X_Min, -c.sx, 1e-9);
        EXPECT_NEAR(b.Y_Max, 866 + 2 * c.sy, 1e-9);
        EXPECT_EQ(b.X_Nodes, c.nx);
        EXPECT_EQ(b.Y_Nodes, c.ny);
    }
}

// What each option set draws: subdivision lines at their fractions, the title anchors, the
// overlay's polygons and labels only for the four known types, Folk's two label sets.
TEST_F(Ternary, OptionsChooseWhatIsDrawn)
{
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::string>> options;
        std::size_t lines, fills;
        std::vector<std::string> texts;  // present among the texts
    } cases[] = {
        {"20 % majors, 5 % minors",
         {{"PLOT_SUBDIVISIONS", "1"}, {"PLOT_MAJOR_GRID", "1"}, {"PLOT_MINOR_GRID", "1"}}, (19 + 4) * 3, 0, {}},
        {"10 % majors, 2 % minors",
         {{"PLOT_SUBDIVISIONS", "1"}, {"DIVISION_INTERVAL_10_2", "1"}, {"PLOT_MAJOR_GRID", "1"},
          {"PLOT_MINOR_GRID", "1"}},
         (49 + 9) * 3, 0, {}},
        {"overlay type 0", {{"PLOT_CLASSIFICATION_OVERLAY", "1"}, {"CLASSIFICATION_TYPE", "0"}}, 0, 0, {}},
        {"overlay type 5",
         {{"PLOT_CLASSIFICATION_OVERLAY", "1"}, {"CLASSIFICATION_TYPE", "5"}, {"PLOT_USDA_LABELS", "1"}}, 0, 0, {}},
        {"Shepard with labels",
         {{"PLOT_CLASSIFICATION_OVERLAY", "1"}, {"CLASSIFICATION_TYPE", "3"}, {"PLOT_SHEPARD_LABELS", "1"}}, 0, 10,
         {"\"Sand-Silt-Clay\""}},
        {"Folk abbreviated",
         {{"PLOT_CLASSIFICATION_OVERLAY", "1"}, {"CLASSIFICATION_TYPE", "1"}, {"PLOT_FOLK_LABELS", "1"},
          {"PLOT_FOLK_LABELS_1", "1"}},
         0, 10, {"\"zS\""}},
        {"Folk complete",
         {{"PLOT_CLASSIFICATION_OVERLAY", "1"}, {"CLASSIFICATION_TYPE", "1"}, {"PLOT_FOLK_LABELS", "1"}}, 0, 10,
         {"\"Silty Sand\""}},
        {"perimeter twice, 10 % ticks inside",
         {{"PLOT_PERIMETER", "1"}, {"PLOT_TICKS", "1"}, {"PLOT_10_PERCENT_TICKS", "1"}, {"INTERNAL_TICKS", "1"}},
         27, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Erase_Opt_Section("TERNARY");
        for (const auto& [key, value] : c.options) Write_Opt_String(nullptr, "TERNARY", key, value);
        TRecording_Object_Factory f;
        TTernaryPlot plot(798);
        ASSERT_TRUE(plot.Create_Diagram());
        EXPECT_EQ(f.Calls_Named({"Save_Line"}).size(), c.lines);
        EXPECT_EQ(f.Calls_Named({"Save_Polyfill"}).size(), c.fills);
        const std::vector<std::string> texts = f.Calls_Named({"Save_Text"});
        // The primary title and the three vertex labels are always there.
        EXPECT_EQ(texts.size(), 4 + (c.fills == 10 && !c.texts.empty() ? 10u : 0u));
        for (const std::string& t : c.texts) {
            bool found = false;
            for (const std::string& call : texts) found = found || Args(call)[10] == t;
            EXPECT_TRUE(found) << t;
        }
    }
    EXPECT_FALSE(log.Has("Error")) << ::testing::PrintToString(log.Lines);

    // The first 5 % line of each part, and the title anchors with and without a secondary title.
    Erase_Opt_Section("TERNARY");
    Write_Opt_String(nullptr, "TERNARY", "PLOT_SUBDIVISIONS", "1");
    Write_Opt_String(nullptr, "TERNARY", "PLOT_MINOR_GRID", "1");
    Write_Opt_String(nullptr, "TERNARY", "PRIMARY_TITLE_SIZE", "3");
    {
        TRecording_Object_Factory f;
        TTernaryPlot plot(798);
        plot.Create_Diagram();
        const std::vector<std::string> lines = f.Calls_Named({"Save_Line"});
        ASSERT_GE(lines.size(), 3u);
        const std::vector<std::vector<double>> first = {{43.3 / 1.73, 43.3, 1000 - 43.3 / 1.73, 43.3},
                                                        {822.7 / 1.73, 822.7, 950, 0},
                                                        {822.7 / 1.7321 + 50, 822.7, 50, 0}};
        for (std::size_t i = 0; i < 3; ++i)
            for (std::size_t k = 0; k < 4; ++k)
                EXPECT_NEAR(std::stod(Args(lines[i])[2 + k]), first[i][k], 1e-6) << lines[i];
        const std::vector<std::string> primary = Args(f.Calls_Named({"Save_Text"})[0]);
        EXPECT_EQ(primary[1], "500");
        EXPECT_EQ(primary[2], "950");
        EXPECT_EQ(primary[4], "30");
    }
    Write_Opt_String(nullptr, "PERI2D", "SECONDARY_TITLE", "Second");
    Write_Opt_String(nullptr, "TERNARY", "SECONDARY_TITLE_SIZE", "2");
    TRecording_Object_Factory f;
    TTernaryPlot plot(798);
    plot.Create_Diagram();
    const std::vector<std::string> texts = f.Calls_Named({"Save_Text"});
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(Args(texts[0])[10], "\"Second\"");
    EXPECT_EQ(Args(texts[0])[2], "950");
    EXPECT_NEAR(std::stod(Args(texts[1])[2]), 972, 1e-9);
}

// Density contours of the points are drawn, then six white masks hide the grid outside the
// triangle; an interval dialog closed without OK drops contours and masks silently.
TEST_F(Ternary, DensityContoursAreMaskedOutsideTheTriangle)
{
    Write_Opt_Bool(nullptr, "TERNARY", "CONTOURS", true);
    Write_Opt_Int(nullptr, "TERNARY", "GRID_DENSITY", 10);
    Write_Opt_Double(nullptr, "RADIAL_COUNT", "RADIUS", 2);
    Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_BANDS", true);
    Write_Opt_Bool(nullptr, "MODPLOT", "CONFIRM_BAND_INTERVAL", true);
    struct Case {
        bool cancel;
        std::size_t masks;
    } cases[] = {{false, 6}, {true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cancel);
        // Outside batch mode the dialog is asked; it answers OK or Cancel.
        dna->Set_Batch_Mode(false);
        Set_Dialog_Batch_Mode(false);
        const TContour_Interval_Dialog saved =
            Set_Contour_Interval_Dialog([&c](TContour_Interval_Request&) { return !c.cancel; });
        TTernaryPlot plot(798);
        plot.Particles.Initialize(XYZ_Particles);
        for (int i = 0; i < 12; ++i) plot.Particles.Add_XYZ(i + 1, 400 + 10 * (i % 4), 300 + 10 * (i / 4), 1);
        plot.Particles.Add_XYZ(13, 800, 100, 1);
        plot.Particles.Finalize(0, false, true, "");
        TRecording_Object_Factory f;
        log.Lines.clear();
        const bool drawn = plot.Create_Diagram();
        Set_Contour_Interval_Dialog(saved);
        dna->Set_Batch_Mode(true);
        Set_Dialog_Batch_Mode(true);
        ASSERT_TRUE(drawn);
        std::size_t white = 0;
        for (const std::string& call : f.Calls_Named({"Save_Polyfill"})) {
            const std::vector<std::string> a = Args(call);
            white += a[1] == "true" && a[2] == "16777215" && a[3] == "false";
        }
        EXPECT_EQ(white, c.masks);
        EXPECT_EQ(f.Calls_Named({"Save_ColorCon"}).empty(), c.cancel);
        EXPECT_FALSE(log.Has("Contouring failed.")) << ::testing::PrintToString(log.Lines);
    }
}

// Every template the diagram names is in the well-formed file and draws; the four
// classifications tile the triangle, and a sample of each published field is named by the
// label that lies in the polygon holding it.
TEST_F(Ternary, ShippedTemplates)
{
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    const std::string file = std::string(VN_TABLES_DIR) + "/graftypes.xml";
    const TProgramResult r = RunProgram("xmllint", {"--noout", file});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    for (const char* name :
         {"FOLK_POLYGONS_01", "SCHLEE_POLYGONS_01", "SHEPARD_POLYGONS_01", "USDA_POLYGONS_01",
          "TERNARY_10_PERCENT_LABELS_01", "TERNARY_20_PERCENT_LABELS_01", "TERNARY_10_PERCENT_TICKS_01",
          "TERNARY_10_PERCENT_TICKS_01_EXTERNAL", "TERNARY_20_PERCENT_TICKS_01",
          "TERNARY_20_PERCENT_TICKS_01_EXTERNAL", "FOLK_LABELS_01", "FOLK_LABELS_02", "SCHLEE_LABELS_01",
          "SHEPARD_LABELS_01", "USDA_LABELS_01"}) {
        Zb2D_Object d(zbChart);
        EXPECT_TRUE(Plot_Graph_Template(name, d, false)) << name;
        EXPECT_GT(d.Count(), 0) << name;
    }

    struct Sample {
        double u, l, r;
        const char* name;
    };
    struct Case {
        const char *polygons, *labels;
        std::vector<Sample> samples;
    } cases[] = {
        // upper sand, left silt, right clay
        {"SHEPARD_POLYGONS_01", "SHEPARD_LABELS_01",
         {{90, 5, 5, "Sand"}, {60, 30, 10, "Silty Sand"}, {60, 10, 30, "Clayey Sand"}, {33, 33, 34, "Sand-Silt-Clay"},
          {10, 80, 10, "Silt"}, {30, 60, 10, "Sandy Silt"}, {10, 30, 60, "Silty Clay"}, {5, 10, 85, "Clay"}}},
        // upper sand, left clay, right silt; silt:clay 2:1 and 1:2
        {"FOLK_POLYGONS_01", "FOLK_LABELS_02",
         {{95, 2, 3, "Sand"}, {70, 5, 25, "Silty Sand"}, {70, 15, 15, "Muddy Sand"}, {30, 60, 10, "Sandy Clay"},
          {5, 30, 65, "Silt"}, {5, 50, 45, "Mud"}}},
        // upper sand, left silt, right clay
        {"USDA_POLYGONS_01", "USDA_LABELS_01",
         {{40, 40, 20, "Loam"}, {10, 30, 60, "Clay"}, {20, 70, 10, "Silt Loam"}, {5, 90, 5, "Silt"},
          {92, 4, 4, "Sand"}, {65, 10, 25, "Sandy Clay Loam"}, {5, 50, 45, "Silty Clay"}, {82, 12, 6, "Loamy Sand"},
          {30, 35, 35, "Clay Loam"}}},
        // upper sand, left gravel, right silt + clay
        {"SCHLEE_POLYGONS_01", "SCHLEE_LABELS_01",
         {{20, 70, 10, "Gravel"}, {60, 30, 10, "Gravelly Sediment"}, {50, 5, 45, "Sand, Silt, Clay"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.polygons);
        Zb2D_Object polygons(zbChart), labels(zbChart);
        ASSERT_TRUE(Plot_Graph_Template(c.polygons, polygons, false));
        TRecording_Object_Factory f;
        ASSERT_TRUE(Plot_Graph_Template(c.labels, labels, false));
        std::vector<std::vector<xy_type>> fields;
        double area = 0;
        for (const TZbBase* item : Items(polygons, "TZbPolyfill")) {
            fields.push_back(Vertices(*item));
            area += Area(fields.back());
        }
        EXPECT_NEAR(area, 1000 * 866 / 2.0, 1e-3);
        std::vector<std::pair<xy_type, std::string>> texts;
        for (const std::string& call : f.Calls_Named({"Save_Text"})) {
            const std::vector<std::string> a = Args(call);
            // A caption may hold ", ": it runs up to the three arguments after it.
            std::string caption = a[10];
            for (std::size_t k = 11; k + 3 < a.size(); ++k) caption += ", " + a[k];
            texts.push_back({{std::stod(a[1]), std::stod(a[2])}, caption.substr(1, caption.size() - 2)});
        }
        EXPECT_EQ(texts.size(), fields.size());
        // Each label lies in exactly one field, and no two share one.
        std::vector<int> owner(fields.size(), -1);
        for (std::size_t t = 0; t < texts.size(); ++t) {
            int in = 0;
            for (std::size_t k = 0; k < fields.size(); ++k)
                if (Inside(fields[k], texts[t].first)) {
                    ++in;
                    EXPECT_EQ(owner[k], -1) << texts[t].second;
                    owner[k] = static_cast<int>(t);
                }
            EXPECT_EQ(in, 1) << texts[t].second;
        }
        for (const Sample& s : c.samples) {
            std::string named;
            for (std::size_t k = 0; k < fields.size(); ++k)
                if (Inside(fields[k], Composition(s.u, s.l, s.r)) && owner[k] >= 0) named = texts[owner[k]].second;
            EXPECT_EQ(named, s.name) << s.u << " " << s.l << " " << s.r;
        }
    }
}

// Rows in percent or fractions land alike; all-zero rows, rows summing to zero and rows
// without a number add nothing; negative parts are kept.
TEST_F(Ternary, RowsLandOnTheirCompositions)
{
    TSuperGrid sheet;
    Fill(sheet, {{"20", "30", "50"},
                 {"0.2", "0.3", "0.5"},
                 {"0", "0", "0"},
                 {"5", "-5", "0"},
                 {"100", "0", "0"},
                 {"-10", "60", "50"},
                 {"abc", "1", "1"},
                 {"", "1", "1"}});
    TTernary_Compiler c(0, &sheet);
    ASSERT_TRUE(c.ProcessMe()) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(c.Command, 798u);
    const std::vector<std::vector<double>> expected = {{600, 173.2, 1}, {600, 173.2, 2}, {500, 866, 5}, {450, -86.6, 6}};
    ASSERT_EQ(c.Particles.Population, static_cast<int>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(c.Particles.X3.Dat[i], expected[i][0], 1e-9) << i;
        EXPECT_NEAR(c.Particles.Y3.Dat[i], expected[i][1], 1e-9) << i;
        EXPECT_EQ(c.Particles.ID.Dat[i], static_cast<int>(expected[i][2]) + sheet.FixedRows() - 1) << i;
    }
    ASSERT_NE(c.Zb2D, nullptr);
    EXPECT_GT(c.Zb2D->Count(), 0);

    // No usable row: the minimum-point message, with the map's context when given.
    struct Case {
        const char* context;
        const char* message;
    } cases[] = {{"", "This program requires at least 1 data point."},
                 {"Ternary Map", "This program (Ternary Map) requires at least 1 data point."}};
    for (const Case& k : cases) {
        TSuperGrid empty;
        Fill(empty, {{"0", "0", "0"}});
        TTernary_Compiler none(798, &empty);
        none.Minimum_Point_Context = k.context;
        log.Lines.clear();
        EXPECT_FALSE(none.ProcessMe());
        EXPECT_TRUE(log.Has(k.message)) << ::testing::PrintToString(log.Lines);
    }
}

// Command 798 through the executor draws the points where the rows put them, from the
// datasheet or from a CSV source whose column map gives upper, left, right and label.
TEST_F(Ternary, CommandDrawsTheSamples)
{
    Write_Opt_Bool(nullptr, Command_Name_Of(798, true), "OUTPUT_2D_DISPLAY", false);
    Write_Opt_Bool(nullptr, "SYMAP", "PLOT_SYMBOLS", true);
    Write_Opt_Bool(nullptr, "SYMAP", "PLOT_UNISYM", true);
    Write_Opt_Bool(nullptr, "SYMAP", "UNISYM_FIXED", true);
    Write_Opt_Double(nullptr, "SYMAP", "UNISYM_FIXED_SIZE", 2);
    const std::string csv = tmp.file("grains.csv");
    std::ofstream(csv) << "S1,20,30,50\nS2,1,1,1\n";
    for (const bool external : {false, true}) {
        SCOPED_TRACE(external);
        TSuperGrid sheet;
        if (external) {
            Fill(sheet, {{"1", "1", "1"}, {"1", "1", "1"}, {"1", "1", "1"}});
            Write_Opt_Int(nullptr, "TERNARY", "DATA_SOURCE", 1);
            Write_Opt_String(nullptr, "TERNARY", "ASCII_FILE", csv);
            Write_Opt_Int(nullptr, "TERNARY", "ASCII_DELIMITER", ',');
            Write_Opt_Int(nullptr, "TERNARY", "ASCII_X_COLUMN", 2);
            Write_Opt_Int(nullptr, "TERNARY", "ASCII_Y_COLUMN", 3);
            Write_Opt_Int(nullptr, "TERNARY", "ASCII_Z_COLUMN", 4);
            Write_Opt_Int(nullptr, "TERNARY", "ASCII_G_COLUMN", 1);
        } else {
            Fill(sheet, {{"20", "30", "50"}, {"1", "1", "1"}});
        }
        TRecording_Object_Factory f;
        ASSERT_TRUE(Run(798, &sheet)) << ::testing::PrintToString(log.Lines);
        const std::vector<std::string> symbols = f.Calls_Named({"Save_Symbol"});
        ASSERT_EQ(symbols.size(), 2u);
        EXPECT_NEAR(std::stod(Args(symbols[0])[2]), 600, 1e-9);
        EXPECT_NEAR(std::stod(Args(symbols[0])[3]), 173.2, 1e-9);
        EXPECT_NEAR(std::stod(Args(symbols[1])[3]), 866 / 3.0, 1e-6);
        EXPECT_NEAR(std::stod(Args(symbols[0])[5]), 20, 1e-9);  // 2 % of the side
    }
}

namespace {

class Ternary_Map : public Ternary {
protected:
    // A grain-size datasheet of (upper, left, right) rows.
    std::string Datasheet(const std::string& name, const std::vector<std::vector<std::string>>& rows)
    {
        TSuperGrid s;
        Fill(s, rows);
        const std::string path = project_folder + name;
        EXPECT_TRUE(s.XML_Save(path, false));
        return path;
    }
    // Sites: X, Y and the file of each row.
    void Sites(const std::vector<std::vector<std::string>>& rows)
    {
        sites.Clear(5, static_cast<int>(rows.size()) + 1);
        sites.Define_Column(2, "X", ctXY, Project_Out_XY_Units(), taRightJustify);
        sites.Define_Column(3, "Y", ctXY, Project_Out_XY_Units(), taRightJustify);
        sites.Define_Column(4, "File", taLeftJustify);
        for (std::size_t i = 0; i < rows.size(); ++i)
            for (std::size_t k = 0; k < rows[i].size(); ++k)
                sites.Add(2 + static_cast<int>(k), sites.FixedRows() + static_cast<int>(i), rows[i][k]);
    }
    bool Run_Map()
    {
        map.ClearList();
        TTernary_Map_Compiler c(&sites);
        c.Zb2D = &map;
        return c.ProcessMe();
    }
    TSuperGrid sites;
    Zb2D_Object map{zbMap};
};

}  // namespace

// A missing file skips its row with the file error, a file that is no datasheet and one
// without usable rows say so; the map keeps the diagrams of the other sites, each inside its
// box centred on its site.
TEST_F(Ternary_Map, FailingSitesAreSkippedAndTheOthersPlaced)
{
    Write_Opt_Bool(nullptr, "SYMAP", "PLOT_SYMBOLS", true);
    Write_Opt_Bool(nullptr, "SYMAP", "PLOT_UNISYM", true);
    Write_Opt_Bool(nullptr, "SYMAP", "UNISYM_FIXED", true);
    Write_Opt_Double(nullptr, "SYMAP", "UNISYM_FIXED_SIZE", 2);
    Write_Opt_Bool(nullptr, "TERNARY", "PLOT_PERIMETER", true);
    Datasheet("A.VnDat", {{"20", "30", "50"}, {"60", "20", "20"}});
    Datasheet("Empty.VnDat", {{"0", "0", "0"}});
    std::ofstream(project_folder + "Junk.VnDat") << "sand,silt,clay\n20,30,50\n";
    Datasheet("B.VnDat", {{"10", "10", "80"}});
    Sites({{"1000", "2000", "A.VnDat"},
           {"3000", "2000", "Missing.VnDat"},
           {"5000", "2000", "Junk.VnDat"},
           {"7000", "2000", "Empty.VnDat"},
           {"9000", "2000", "B.VnDat"}});
    ASSERT_TRUE(Run_Map()) << ::testing::PrintToString(log.Lines);
    for (const char* line : {"Missing.VnDat", "Error: Unable to load ternary datasheet \"Junk.VnDat\".",
                             "This program (Ternary Map) requires at least 1 data point.",
                             "Error: Empty.VnDat could not generate a diagram to be added to the map."})
        EXPECT_TRUE(log.Has(line)) << line << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(log.Has("A.VnDat")) << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(log.Has("B.VnDat")) << ::testing::PrintToString(log.Lines);

    const std::vector<TZbBase*> symbols = Items(map, "TZbSymbol");
    ASSERT_EQ(symbols.size(), 3u);
    const double boxes[][2] = {{1000, 2000}, {1000, 2000}, {9000, 2000}};
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        const xy_type p = symbols[i]->GetVertex(0);
        EXPECT_LE(std::fabs(p.X - boxes[i][0]), 50 + 1e-6) << i;
        EXPECT_LE(std::fabs(p.Y - boxes[i][1]), 50 + 1e-6) << i;
    }
    // The diagrams fit their boxes (text extents are measured afresh at the new size).
    const Rectangle_Type all = map.GetBounds();
    EXPECT_GE(all.X_Min, 950 - 1);
    EXPECT_LE(all.X_Max, 9050 + 1);
    EXPECT_GE(all.Y_Min, 1950 - 1);
    EXPECT_LE(all.Y_Max, 2050 + 1);
}

// Whatever the shape of the box, a site's diagram keeps the proportions of the single diagram:
// its triangle's height is 0.866 of its side (the diagram's own 866 to 1000), the base level,
// the apex above the base's middle; the diagram fills the box in one direction, stays inside it
// in the other and is centred on the site.
TEST_F(Ternary_Map, TrianglesKeepTheirShapeInBoxesOfAnyShape)
{
    Write_Opt_Bool(nullptr, "TERNARY", "PLOT_PERIMETER", true);
    Write_Opt_String(nullptr, "TERNARY", "UPPER_TITLE", "Sand");
    Write_Opt_String(nullptr, "TERNARY", "LEFT_TITLE", "Silt");
    Write_Opt_String(nullptr, "TERNARY", "RIGHT_TITLE", "Clay");
    Write_Opt_Double(nullptr, "TERNARY", "VERTEX_LABEL_SIZE", 6);
    Datasheet("A.VnDat", {{"20", "30", "50"}});
    Sites({{"1000", "2000", "A.VnDat"}});
    const double shapes[][2] = {{10, 10}, {10, 30}, {30, 10}, {22, 22}};
    for (const auto& shape : shapes) {
        SCOPED_TRACE(::testing::PrintToString(std::vector<double>{shape[0], shape[1]}));
        Write_Opt_Double(nullptr, "TERNARY_MAP", "WIDTH", shape[0]);
        Write_Opt_Double(nullptr, "TERNARY_MAP", "HEIGHT", shape[1]);
        ASSERT_TRUE(Run_Map()) << ::testing::PrintToString(log.Lines);
        std::vector<xy_type> t;
        for (TZbBase* item : Items(map, "TZbPolyfill"))
            if (item->Count() == 3) t = Vertices(*item);
        ASSERT_EQ(t.size(), 3u);
        // (0, 0), (500, 866), (1000, 0) of the single diagram
        const double side = t[2].X - t[0].X;
        ASSERT_GT(side, 0);
        EXPECT_NEAR(t[0].Y, t[2].Y, 1e-9 * side);
        EXPECT_NEAR(t[1].X, (t[0].X + t[2].X) / 2, 1e-9 * side);
        EXPECT_NEAR((t[1].Y - t[0].Y) / side, 0.866, 1e-9);
        // boxes are shape % of the 2D size 1000
        const double w = shape[0] * 10, h = shape[1] * 10;
        const Rectangle_Type b = map.GetBounds();
        EXPECT_LE(b.X_Max - b.X_Min, w + 1);
        EXPECT_LE(b.Y_Max - b.Y_Min, h + 1);
        EXPECT_TRUE(std::fabs(b.X_Max - b.X_Min - w) < 1 || std::fabs(b.Y_Max - b.Y_Min - h) < 1)
            << b.X_Max - b.X_Min << " x " << b.Y_Max - b.Y_Min;
        EXPECT_NEAR((b.X_Min + b.X_Max) / 2, 1000, 1);
        EXPECT_NEAR((b.Y_Min + b.Y_Max) / 2, 2000, 1);
    }
}

// A box of no width or height cannot take a diagram: every row says so and nothing is placed.
TEST_F(Ternary_Map, ZeroSizeRefusesEveryRow)
{
    Datasheet("A.VnDat", {{"20", "30", "50"}});
    Sites({{"1000", "2000", "A.VnDat"}, {"3000", "2000", "A.VnDat"}});
    for (const char* key : {"WIDTH", "HEIGHT"}) {
        SCOPED_TRACE(key);
        Write_Opt_Double(nullptr, "TERNARY_MAP", "WIDTH", 10);
        Write_Opt_Double(nullptr, "TERNARY_MAP", "HEIGHT", 10);
        Write_Opt_Double(nullptr, "TERNARY_MAP", key, 0);
        log.Lines.clear();
        ASSERT_TRUE(Run_Map());
        int refused = 0;
        for (const std::string& l : log.Lines)
            refused += l == "Error: A.VnDat could not be resized for the ternary map.";
        EXPECT_EQ(refused, 2) << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(map.Count(), 0);
    }
}

// Command 799 through the executor writes the map of the placed diagrams.
TEST_F(Ternary_Map, CommandWritesTheMap)
{
    Datasheet("A.VnDat", {{"20", "30", "50"}});
    Sites({{"1000", "2000", "A.VnDat"}, {"3000", "2000", "Missing.VnDat"}});
    const std::string root = Command_Name_Of(799, true), saved = tmp.file("ternmap.Vn2D");
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
    Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", saved);
    Write_Opt_Bool(nullptr, "TERNARY", "PLOT_PERIMETER", true);
    ASSERT_TRUE(Run(799, &sites)) << ::testing::PrintToString(log.Lines);
    Zb2D_Object back(zbMap);
    ASSERT_TRUE(back.LoadFromFile(saved));
    const Rectangle_Type b = back.GetBounds();
    EXPECT_GE(b.X_Min, 950 - 1);
    EXPECT_LE(b.X_Max, 1050 + 1);
    EXPECT_NEAR((b.X_Min + b.X_Max) / 2, 1000, 1);
}
