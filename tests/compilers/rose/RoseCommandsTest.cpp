// The lineation extractor on a small sheet, and the rose commands through the executor on a
// fixture project with fractures in two enabled boreholes (a third has none, a fourth is
// disabled): 87, 840, 265, 467 and 602 write diagrams that reload; the grid's bearings are its
// dip direction or strike; the map's roses stand on their collars at the map size.

#include "compilers/rose/Lineation_Extractor.h"
#include "compilers/rose/Rose_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "platform/Dialogs.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextTable.h"
#include "settings/Settings.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Column 2.. from the lists; a row whose use text is "0" is disabled.
void Fill(TSuperGrid& sheet, const std::vector<std::vector<std::string>>& columns, const std::vector<std::string>& use = {})
{
    std::size_t rows = 0;
    for (const auto& c : columns) rows = std::max(rows, c.size());
    sheet.Clear(2 + static_cast<int>(columns.size()), static_cast<int>(rows) + 2);
    for (std::size_t c = 0; c < columns.size(); ++c)
        for (std::size_t r = 0; r < columns[c].size(); ++r)
            sheet.Add(2 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), columns[c][r]);
    for (std::size_t r = 0; r < use.size(); ++r) sheet.Set_Cell(1, sheet.FixedRows() + static_cast<int>(r), use[r]);
}

std::string Legend_Value(const Zb2D_Object& doc, const std::string& label)
{
    for (int i = 0; i < doc.Count(); ++i)
        if (const auto* t = dynamic_cast<const TZbTextTable*>(doc.Items(i)))
            for (std::size_t k = 0; k + 1 < t->LeftRightItems.Strings.size(); k += 2)
                if (t->LeftRightItems.Strings[k] == label) return t->LeftRightItems.Strings[k + 1];
    return "(missing)";
}

// The start azimuths of the petals that have a length.
std::vector<double> Petal_Starts(const TRecording_Object_Factory& f)
{
    std::vector<double> out;
    for (const std::string& c : f.Calls_Named({"Save_Wedge"})) {
        const auto v = TRecording_Object_Factory::Arguments(c);
        if (std::stod(v[4]) > std::stod(v[3])) out.push_back(std::stod(v[5]));
    }
    return out;
}

class Rose_Commands_Test : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        a = AddBorehole("A", 1000, 2000, 100, 50);
        b = AddBorehole("B", 3000, 2000, 100, 50);
        AddBorehole("C", 5000, 2000, 100, 50);
        const int d = AddBorehole("D", 7000, 2000, 100, 50, -1e27, false);
        const auto fracture = [&](int bh, double depth, double azimuth) {
            Sql("INSERT INTO Fracture (BhId, Depth, Azimuth, Inclination, Radius, Aperture, Color) VALUES (" +
                std::to_string(bh) + ", " + std::to_string(depth) + ", " + std::to_string(azimuth) + ", 45, 1, 0, 255)");
        };
        fracture(a, 5, 30);
        fracture(a, 10, 35);
        fracture(a, 20, 212);
        fracture(b, 5, 200);
        fracture(d, 5, 100);
        TOutput_Services outputs;
        outputs.Embellish_Chart = [](Zb2D_Object&, int) { return true; };
        outputs.Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
        Open_Executor(Rose_Commands::Register_Commands, std::move(outputs));
        saved_format = User_Format;
        Set_User_Format(Fixed_Format);
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 1000);
        const std::string R = "ROSE";
        Write_Opt_Double(nullptr, R, "CELL_WIDTH", 10);
        Write_Opt_Bool(nullptr, R, "FULL_DIAGRAM", true);
        Write_Opt_Bool(nullptr, R, "PLOT_PETALS", true);
        Write_Opt_Int(nullptr, R, "PETAL_FILL_STYLE", 1);
        Write_Opt_Bool(nullptr, R, "PLOT_CIRCLES", true);
        Write_Opt_Bool(nullptr, R, "PLOT_LEGEND", true);
        Write_Opt_Double(nullptr, R, "LEGEND_WIDTH", 30);
        Write_Opt_Double(nullptr, R, "LEGEND_HEIGHT", 60);
    }
    void TearDown() override
    {
        Set_User_Format(saved_format);
        Db_Executor_Env::TearDown();
    }
    // Runs the command with its diagram saved as Saved; false when the run failed.
    bool Run(int command, const std::string& saved, TSuperGrid* sheet = nullptr)
    {
        const std::string root = Command_Name_Of(command, true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
        Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", saved);
        return Db_Executor_Env::Run(command, sheet);
    }
    // A plane rising to the north (dipping south) as a grid file.
    std::string Plane_Grid()
    {
        TVN_Grid plane;
        plane.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 5, 0, 1, 4);
        for (int x = 0; x < 5; ++x)
            for (int y = 0; y < 4; ++y) plane.Save_Node(x, y, 2.0 * y);
        const std::string file = tmp.file("plane.VnGrd");
        EXPECT_TRUE(plane.Save(file, false));
        return file;
    }
    int a = 0, b = 0;
    TFormatSettings saved_format;
};

}  // namespace

TEST_F(Rose_Commands_Test, ExtractorReadsBearingsAndEndPoints)
{
    Write_Opt_Double(nullptr, "GENERAL", "DECLINATION", 10);
    TSuperGrid sheet;
    Fill(sheet, {{"355", "N30E", "  ", "S30W", "40"}}, {"1", "1", "1", "1", "0"});
    TLineation_Extractor bearings(0, &sheet, false);
    bearings.Bearing_Column = 2;
    ASSERT_TRUE(bearings.ProcessMe());
    std::vector<double> got;
    for (const TLineation& l : bearings.Lineations) {
        got.push_back(l.Bearing);
        EXPECT_EQ(l.Length, 1);
    }
    EXPECT_EQ(got, (std::vector<double>{365, 40, 220})) << "no wrap past 360; blank and disabled rows add nothing";

    Write_Opt_Double(nullptr, "GENERAL", "DECLINATION", 0);
    Fill(sheet, {{"0", "5"}, {"0", "5"}, {"3", "5"}, {"4", "5"}});
    TLineation_Extractor lines(0, &sheet, false);
    lines.Extract_From_Endpoints = true;
    lines.X1_Column = 2;
    lines.Y1_Column = 3;
    lines.X2_Column = 4;
    lines.Y2_Column = 5;
    ASSERT_TRUE(lines.ProcessMe());
    ASSERT_EQ(lines.Lineations.size(), 2u);
    EXPECT_NEAR(lines.Lineations[0].Bearing, std::atan2(3.0, 4.0) * Rad_To_Deg, 1e-9);
    EXPECT_NEAR(lines.Lineations[0].Length, 5, 1e-12);
    EXPECT_EQ(lines.Lineations[1].Length, 0);
    EXPECT_EQ(lines.Lineations[1].Bearing, Azimuth_From_Delta(0, 0));
}

// Every command writes a diagram that reloads, and its legend counts what its source holds.
TEST_F(Rose_Commands_Test, EveryCommandWritesADiagramThatReloads)
{
    TSuperGrid bearings;
    Fill(bearings, {{"10", "N20E", "", "200"}});
    TSuperGrid ends;
    Fill(ends, {{"0", "0"}, {"0", "0"}, {"0", "3"}, {"10", "0"}});
    const std::string file = tmp.file("bearings.txt");
    std::ofstream(file) << "30 a\n45 b\n50 c\n60 d\n";
    const std::string end_file = tmp.file("ends.txt");
    std::ofstream(end_file) << "0 0 0 10\n0 0 5 0\n1 1 2 2\n";
    struct Case {
        const char* name;
        int command;
        TSuperGrid* sheet;
        std::function<void()> set;
        const char* population;
        const char* method;
    } cases[] = {
        {"87 from the datasheet", 87, &bearings, [] { Write_Opt_Int(nullptr, "ROSE", "STRIKE_COLUMN", 2); }, "3",
         "Frequency"},
        {"87 from an ASCII file's first column", 87, &bearings,
         [&] {
             Write_Opt_Int(nullptr, "ROSE", "DATA_SOURCE", 1);
             Write_Opt_String(nullptr, "ROSE", "ASCII_FILE", file);
             Write_Opt_Int(nullptr, "ROSE", "ASCII_X_COLUMN", 1);
         },
         "4", "Frequency"},
        {"840 weighted by length", 840, &ends,
         [] {
             Write_Opt_Int(nullptr, "ROSE", "DATA_SOURCE", 0);
             Write_Opt_Int(nullptr, "ROSE", "X1_COLUMN", 2);
             Write_Opt_Int(nullptr, "ROSE", "Y1_COLUMN", 3);
             Write_Opt_Int(nullptr, "ROSE", "X2_COLUMN", 4);
             Write_Opt_Int(nullptr, "ROSE", "Y2_COLUMN", 5);
             Write_Opt_Int(nullptr, "ROSE", "LENGTH_TYPE", 2);
         },
         "2", "Length"},
        {"840 from a file whose Z and G columns are the second point", 840, &ends,
         [&] {
             Write_Opt_Int(nullptr, "ROSE_ENDPOINTS", "DATA_SOURCE", 1);
             Write_Opt_String(nullptr, "ROSE_ENDPOINTS", "ASCII_FILE", end_file);
             Write_Opt_Bool(nullptr, "ROSE", "FREQUENCY_BASED", true);
         },
         "3", "Frequency"},
        {"265 from a plane grid", 265, nullptr,
         [this] { Write_Opt_String(nullptr, "GRID_2_ROSE", "INPUT_GRID", Plane_Grid()); }, "48", "Frequency"},
        {"467 from the fracture logs", 467, nullptr, [] {}, "4", "Frequency"},
        {"602 a rose per borehole", 602, nullptr,
         [] {
             Write_Opt_Double(nullptr, "ROSE_MAP", "WIDTH", 10);
             Write_Opt_Double(nullptr, "ROSE_MAP", "HEIGHT", 10);
         },
         nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        const std::string saved = tmp.file(std::to_string(c.command) + ".Vn2D");
        std::filesystem::remove(saved);
        ASSERT_TRUE(Run(c.command, saved, c.sheet)) << ::testing::PrintToString(log.Lines);
        Zb2D_Object back(c.command == 602 ? zbMap : zbChart);
        ASSERT_TRUE(back.LoadFromFile(saved)) << ::testing::PrintToString(log.Lines);
        EXPECT_GT(back.Count(), 3);
        if (!c.population) continue;
        EXPECT_EQ(Legend_Value(back, "Population:"), c.population);
        EXPECT_EQ(Legend_Value(back, "Calculation Method:"), c.method);
    }
}

TEST_F(Rose_Commands_Test, GridBearingsAreTheDipDirectionOrTheStrike)
{
    Write_Opt_String(nullptr, "GRID_2_ROSE", "INPUT_GRID", Plane_Grid());
    Write_Opt_Double(nullptr, "GRID_2_ROSE", "MINIMUM_SLOPE", 1);
    const std::pair<bool, double> cases[] = {{true, 180}, {false, 270}};
    for (const auto& [dip_direction, sector] : cases) {
        SCOPED_TRACE(dip_direction);
        Write_Opt_Bool(nullptr, "GENERAL", "DIP_DIRECTION", dip_direction);
        TRecording_Object_Factory f;
        ASSERT_TRUE(Run(265, tmp.file("grid.Vn2D"))) << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(Petal_Starts(f), (std::vector<double>{sector}));
    }
    // Slopes all below the minimum: still a diagram, of nothing.
    Write_Opt_Double(nullptr, "GRID_2_ROSE", "MINIMUM_SLOPE", 80);
    TRecording_Object_Factory f;
    ASSERT_TRUE(Run(265, tmp.file("flat.Vn2D"))) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(Petal_Starts(f).empty());
    Zb2D_Object back(zbChart);
    ASSERT_TRUE(back.LoadFromFile(tmp.file("flat.Vn2D")));
    EXPECT_EQ(Legend_Value(back, "Population:"), "0");
}

// WIDTH and HEIGHT 10 on a 2D size of 1000: each rose (its outer ring) is 100 high and wide,
// centred on its collar; C has no fracture and D is disabled, so neither gets one.
TEST_F(Rose_Commands_Test, MapRosesStandOnTheirCollars)
{
    Write_Opt_Bool(nullptr, "ROSE", "PLOT_LEGEND", false);
    Write_Opt_Double(nullptr, "ROSE_MAP", "WIDTH", 10);
    Write_Opt_Double(nullptr, "ROSE_MAP", "HEIGHT", 10);
    const std::string saved = tmp.file("map.Vn2D");
    ASSERT_TRUE(Run(602, saved)) << ::testing::PrintToString(log.Lines);
    Zb2D_Object map(zbMap);
    ASSERT_TRUE(map.LoadFromFile(saved));
    map.Update_Header();
    const Rectangle_Type r = map.GetBounds();
    EXPECT_NEAR(r.X_Min, 950, 1e-6);
    EXPECT_NEAR(r.X_Max, 3050, 1e-6);
    EXPECT_NEAR(r.Y_Min, 1950, 1e-6);
    EXPECT_NEAR(r.Y_Max, 2050, 1e-6);

    // Without a fracture in an enabled borehole: the map fails and nothing is written; the
    // fracture rose fails silently.
    Sql("DELETE FROM Fracture WHERE BhId IN (" + std::to_string(a) + ", " + std::to_string(b) + ")");
    std::filesystem::remove(saved);
    EXPECT_FALSE(Run(602, saved));
    EXPECT_TRUE(log.Has("Unable to generate at least one rose diagram.")) << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(std::filesystem::exists(saved));
    log.Lines.clear();
    EXPECT_FALSE(Run(467, tmp.file("logs.Vn2D")));
    for (const std::string& l : log.Lines) EXPECT_EQ(l.find("Error"), std::string::npos) << l;
}

TEST_F(Rose_Commands_Test, BearingsWithoutALineationAreInsufficient)
{
    TSuperGrid sheet;
    Fill(sheet, {{"", " "}});
    Write_Opt_Int(nullptr, "ROSE", "STRIKE_COLUMN", 2);
    EXPECT_FALSE(Run(87, tmp.file("none.Vn2D"), &sheet));
    EXPECT_TRUE(log.Has("Unable to create diagram - insufficient data.")) << ::testing::PrintToString(log.Lines);
}
