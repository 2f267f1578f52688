// Traverse surveys: the reductions as one table of cases (foresight, inclination, backsight,
// the out-of-order chain, declination, conventions 1 and 2, closing leg, missing distance),
// the inclination conventions, the XYZ table with its error rows and cut descriptions, panels
// of three stations, station cells refused before the station list is made, the 2D label
// placement, and the commands through the executor: the ledger read by Python's csv module, the
// scenes checked by xmllint.

#include "compilers/traverse/GU_Survey.h"
#include "compilers/traverse/Traverse_Commands.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Conversions.h"
#include "core/CoordServices.h"
#include "core/Geometry.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Dialogs.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"
#include "settings/ui/Devavu.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Error_Dialog_Env.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <pugixml.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The sheet's columns from 2 on: X, Y, Z, station, description, from, to, bearing, inclination,
// distance, instrument and target heights, the radii and colour (774), a spare column and
// the panel points (773).
using TRows = std::vector<std::vector<std::string>>;

std::vector<std::string> Control(int n, double x, double y, double z, const std::string& description = "")
{
    return {Float_To_Fixed_Invariant(x, 3), Float_To_Fixed_Invariant(y, 3), Float_To_Fixed_Invariant(z, 3),
            std::to_string(n), description};
}

std::vector<std::string> Leg(const std::string& from, const std::string& to, const std::string& bearing,
                             const std::string& inclination, const std::string& distance, const std::string& hi = "",
                             const std::string& ht = "", std::vector<std::string> extra = {})
{
    std::vector<std::string> row = {"", "", "", "", "", from, to, bearing, inclination, distance, hi, ht};
    row.insert(row.end(), extra.begin(), extra.end());
    return row;
}

std::vector<std::string> Panel(const std::string& p1, const std::string& p2, const std::string& p3,
                               const std::string& p4)
{
    std::vector<std::string> row(16);
    row.insert(row.end(), {p1, p2, p3, p4});
    return row;
}

// Keeps the reduction's lists, which Finalize frees.
class Kept_Survey : public TGU_Survey {
public:
    using TGU_Survey::TGU_Survey;
    bool Finalize() override
    {
        points = Points;
        traverses = Traverses;
        panels = Panels;
        return TGU_Survey::Finalize();
    }
    std::vector<Survey_Point_Type> points;
    std::vector<Survey_Traverse_Type> traverses;
    std::vector<Survey_Panel_Type> panels;
};

class Traverse_Survey : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        // The scene as the executor finishes it, written where the test reads it.
        outputs.Add_3D_Extras = [this](Zb3D_Object& scene, int, TSuperGrid*, bool) {
            return scene_file.empty() || scene.Save_To_File(scene_file);
        };
        outputs.Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
        std::string ini = "[SYS]\nUSE_CUSTOM_SIZE=1\nCUSTOM_DIAGRAM_SIZE=100\n[SURVEY]\n";
        const char* keys[] = {"STATION_X_COLUMN", "STATION_Y_COLUMN", "STATION_Z_COLUMN", "STATION_NUMBER_COLUMN",
                              "STATION_DESCRIPTION_COLUMN", "FROM_COLUMN", "TO_COLUMN", "BEARING_COLUMN",
                              "INCLINATION_COLUMN", "DISTANCE_COLUMN", "INSTRUMENT_HEIGHT_COLUMN",
                              "TARGET_HEIGHT_COLUMN"};
        for (int i = 0; i < 12; ++i) ini += std::string(keys[i]) + "=" + std::to_string(i + 2) + "\n";
        ini += "INITIAL_RADIUS_COLUMN=14\nFINAL_RADIUS_COLUMN=15\nCOLOR_COLUMN=16\n";
        for (int i = 1; i <= 4; ++i) ini += "PANEL_POINT_" + std::to_string(i) + "_COLUMN=" + std::to_string(17 + i) + "\n";
        ini += "[SURVEY2MAP]\nOUTPUT_2D_DISPLAY=0\n";
        Open_Executor(Traverse_Commands::Register_Commands, std::move(outputs), ini);
    }
    void Sheet(const TRows& rows)
    {
        sheet = std::make_unique<TSuperGrid>();
        const char* titles[] = {"X", "Y", "Z", "Station", "Description", "From", "To", "Bearing", "Inclination",
                                "Distance", "HI", "HT", "Radius 1", "Radius 2", "Color", "Spare", "P1", "P2", "P3", "P4"};
        for (int c = 0; c < 20; ++c) {
            if (c < 2)
                sheet->Define_Column(2 + c, titles[c], ctXY, Project_Out_XY_Units(), taRightJustify);
            else if (c == 2)
                sheet->Define_Column(2 + c, titles[c], ctZVALUE, Project_Out_Z_Units(), taRightJustify);
            else
                sheet->Define_Column(2 + c, titles[c], ctTEXT, Units_Undefined, taRightJustify);
        }
        sheet->SetRowCount(sheet->FixedRows() + static_cast<int>(rows.size()) + 1);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet->Add(2 + static_cast<int>(c), sheet->FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    // Runs the command straight on the sheet (no outputs but the ledger of 775).
    bool Reduce(int command, const TRows& rows, std::map<std::string, std::string> general = {})
    {
        Write_Opt_String(nullptr, "GENERAL", "DECLINATION", "0");
        Write_Opt_String(nullptr, "GENERAL", "INCLINATION_TYPE", "0");
        for (const auto& [k, v] : general) Write_Opt_String(nullptr, "GENERAL", k, v);
        Sheet(rows);
        ledger = std::make_unique<TSuperGrid>();
        survey = std::make_unique<Kept_Survey>(command, sheet.get());
        if (command == 775) survey->Ledger = ledger.get();
        return survey->ProcessMe();
    }
    // The ledger's cells of one row (columns 2 .. 6).
    std::vector<std::string> Ledger_Row(int row) const
    {
        std::vector<std::string> cells;
        for (int c = 2; c <= 6; ++c) cells.push_back(ledger->Cells(c, row));
        return cells;
    }

    std::string scene_file;
    std::unique_ptr<TSuperGrid> sheet;
    std::unique_ptr<TSuperGrid> ledger;
    std::unique_ptr<Kept_Survey> survey;
};

struct TStation {
    int Number;
    std::optional<xyz_type> At;  // none: left undefined
};

struct TCase {
    const char* Name;
    std::map<std::string, std::string> General;
    TRows Rows;
    std::vector<TStation> Stations;
    std::size_t Traverses;
};

TEST_F(Traverse_Survey, ReductionCases)
{
    const double e30 = 50 * std::cos(30 * Deg_To_Rad), up30 = 50 * std::sin(30 * Deg_To_Rad);
    const std::vector<TCase> cases = {
        {"foresight", {}, {Control(1, 1000, 2000, 100), Leg("1", "2", "90", "0", "50", "1.5", "1.5")},
         {{1, xyz_type{1000, 2000, 100}}, {2, xyz_type{1050, 2000, 100}}}, 1},
        {"inclination 30", {}, {Control(1, 1000, 2000, 100), Leg("1", "2", "90", "30", "50", "1.5", "1.5")},
         {{2, xyz_type{1000 + e30, 2000, 100 + up30}}}, 1},
        {"heights", {}, {Control(1, 1000, 2000, 100), Leg("1", "2", "0", "0", "50", "1.5", "0.5")},
         {{2, xyz_type{1000, 2050, 101}}}, 1},
        {"backsight", {}, {Control(1, 1000, 2000, 100), Leg("2", "1", "90", "0", "50", "1.5", "0.5")},
         {{2, xyz_type{950, 2000, 99}}}, 1},
        {"out-of-order chain",
         {},
         {Control(1, 1000, 2000, 100), Leg("3", "4", "90", "0", "10"), Leg("2", "3", "90", "0", "10"),
          Leg("1", "2", "90", "0", "10")},
         {{2, xyz_type{1010, 2000, 100}}, {3, xyz_type{1020, 2000, 100}}, {4, std::nullopt}},
         2},
        {"declination foresight", {{"DECLINATION", "10"}}, {Control(1, 1000, 2000, 100), Leg("1", "2", "80", "0", "50")},
         {{2, xyz_type{1050, 2000, 100}}}, 1},
        {"declination before the backsight's 180",
         {{"DECLINATION", "10"}},
         {Control(1, 1000, 2000, 100), Leg("2", "1", "80", "0", "50")},
         {{2, xyz_type{950, 2000, 100}}},
         1},
        {"convention 2 points down", {{"INCLINATION_TYPE", "2"}},
         {Control(1, 1000, 2000, 100), Leg("1", "2", "90", "30", "50")}, {{2, xyz_type{1000 + e30, 2000, 100 - up30}}},
         1},
        {"convention 1", {{"INCLINATION_TYPE", "1"}}, {Control(1, 1000, 2000, 100), Leg("1", "2", "90", "60", "50")},
         {{2, xyz_type{1000 + e30, 2000, 100 + up30}}}, 1},
        {"closing leg", {}, {Control(1, 1000, 2000, 100), Control(2, 1100, 2000, 90), Leg("1", "2", "0", "0", "5")},
         {{2, xyz_type{1100, 2000, 90}}}, 0},
        {"observation without a distance", {}, {Control(1, 1000, 2000, 100), Leg("1", "2", "90", "0", "")},
         {{2, std::nullopt}}, 0},
        {"control row without an elevation", {}, {{"1000", "2000", "", "1"}, Leg("1", "2", "90", "0", "50")},
         {{1, std::nullopt}, {2, std::nullopt}}, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ASSERT_TRUE(Reduce(776, c.Rows, c.General)) << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(survey->traverses.size(), c.Traverses);
        for (const TStation& s : c.Stations) {
            SCOPED_TRACE(s.Number);
            ASSERT_LE(s.Number, static_cast<int>(survey->points.size()));
            const Survey_Point_Type& p = survey->points[static_cast<std::size_t>(s.Number - 1)];
            EXPECT_EQ(p.Number, s.Number);
            EXPECT_EQ(p.defined, s.At.has_value());
            const xyz_type at = s.At.value_or(xyz_type{0, 0, 0});
            EXPECT_NEAR(p.X, at.X, 1e-9);
            EXPECT_NEAR(p.Y, at.Y, 1e-9);
            EXPECT_NEAR(p.Z, at.Z, 1e-9);
        }
    }
}

TEST(Traverse_Inclination, ConventionsConvertToNegativeDown)
{
    struct TConversion {
        double Value;
        int From, To;
        double Expected;
    };
    for (const TConversion& c : std::vector<TConversion>{{-30, 0, 0, -30},
                                                        {0, 1, 0, 90},
                                                        {90, 1, 0, 0},
                                                        {120, 1, 0, -30},
                                                        {30, 2, 0, -30},
                                                        {-30, 0, 2, 30},
                                                        {30, 1, 2, 30},
                                                        {30, 2, 1, 30},
                                                        {30, 5, 0, 30}})
        EXPECT_DOUBLE_EQ(Convert_Inclination(c.Value, c.From, c.To), c.Expected)
            << c.Value << " from " << c.From << " to " << c.To;
}

TEST_F(Traverse_Survey, XyzTableListsEveryStationFromTheFirstControl)
{
    const std::string long_text(100, 'd');
    ASSERT_TRUE(Reduce(775, {Control(3, 1000, 2000, 100, long_text), Leg("5", "6", "90", "0", "10"),
                             Leg("4", "5", "90", "0", "10"), Leg("3", "4", "90", "0", "10")}));
    EXPECT_TRUE(log.Has("Allocating memory for 6 points."));
    EXPECT_TRUE(log.Has("Creating xyz table ..."));
    EXPECT_EQ(ledger->Cells(2, 0), "Station");
    EXPECT_EQ(ledger->Cells(6, 0), "Description");
    EXPECT_EQ(ledger->ColWidths(2), 60);
    EXPECT_EQ(ledger->ColWidths(6), 200);
    // Station 3 is the first control: stations 1 and 2 are not listed.
    const std::vector<std::string> first = Ledger_Row(2);
    EXPECT_EQ(first[0], "3");
    EXPECT_EQ(Strip_Thousands_Separators(first[1]).substr(0, 4), "1000");
    EXPECT_EQ(first[4], long_text.substr(0, 80));
    EXPECT_EQ(Ledger_Row(3)[0], "4");
    EXPECT_EQ(std::stod(Strip_Thousands_Separators(Ledger_Row(4)[1])), 1020);
    const std::vector<std::string> last = Ledger_Row(5);
    EXPECT_EQ(last, (std::vector<std::string>{"6", "", "", "", "Error: Unable to compute XYZ for this point."}));
    EXPECT_EQ(Ledger_Row(6)[0], "");

    // Without a control row the table starts at station 1, every station in error.
    ASSERT_TRUE(Reduce(775, {Leg("1", "2", "90", "0", "10")}));
    EXPECT_EQ(Ledger_Row(2)[0], "1");
    EXPECT_EQ(Ledger_Row(3)[4], "Error: Unable to compute XYZ for this point.");
}

TEST_F(Traverse_Survey, PanelsOfThreeStationsRepeatTheThird)
{
    ASSERT_TRUE(Reduce(773, {Control(1, 0, 0, 10), Leg("1", "2", "90", "0", "10"), Leg("2", "3", "0", "0", "10"),
                             {"", "", "", "9"}, Panel("1", "2", "3", ""), Panel("1", "2", "3", "9"),
                             Panel("1", "", "3", "2")}));
    ASSERT_EQ(survey->panels.size(), 2u);
    const Survey_Panel_Type& three = survey->panels[0];
    EXPECT_EQ(three.name, "1/2/3/3");
    EXPECT_EQ(three.p4.Number, 3);
    EXPECT_TRUE(three.p4.defined);
    EXPECT_DOUBLE_EQ(three.p4.Y, 10);
    // An unreached station stays a corner at 0, 0, 0.
    const Survey_Panel_Type& four = survey->panels[1];
    EXPECT_EQ(four.p4.Number, 9);
    EXPECT_FALSE(four.p4.defined);
    EXPECT_EQ(four.p4.X + four.p4.Y + four.p4.Z, 0);
}

TEST_F(Traverse_Survey, StationCellsOutsideTheListAreRefusedBeforeItIsMade)
{
    struct TBad {
        const char* Cell;
        int Column;  // of the row Leg("1", "2", ...): 3 station, 5 from, 6 to, 16 panel point 1
    };
    // The bound itself is a station.
    log.Lines.clear();
    EXPECT_TRUE(Reduce(776, {Control(1, 0, 0, 0), Leg("1", "1000000", "90", "0", "10")}));
    EXPECT_TRUE(log.Has("Allocating memory for 1,000,000 points."));
    EXPECT_TRUE(survey->points.back().defined);

    // The refusals are modal errors of the progress window: the responder keeps their texts.
    TKept_Questions errors;
    IDialogResponder* old = Set_Dialog_Responder(&errors);
    Create_Devavu(tmp.file("none.err"), tmp.file("log.txt"));
    Set_Current_Logger(&log);
    const auto said = [&](const std::string& part) {
        for (const std::string& t : errors.Texts)
            if (t.find(part) != std::string::npos) return true;
        return log.Has(part);
    };
    for (const TBad& b : std::vector<TBad>{{"1000000000", 3}, {"-3", 5}, {"0", 6}, {"2.5", 6}, {"1000001", 5},
                                           {"-1", 16}, {"abc", 3}}) {
        SCOPED_TRACE(b.Cell);
        log.Lines.clear();
        errors.Texts.clear();
        TRows rows = {Control(1, 0, 0, 0), Panel("1", "1", "1", ""), Leg("1", "2", "90", "0", "10")};
        rows[2].resize(20);
        rows[2][static_cast<std::size_t>(b.Column)] = b.Cell;
        EXPECT_FALSE(Reduce(773, rows));
        EXPECT_TRUE(said(std::string("\"") + b.Cell + "\" in row #3 is not a station number (a whole number from 1 to "
                                                 "1,000,000)."))
            << ::testing::PrintToString(errors.Texts);
        EXPECT_FALSE(log.Has("Allocating memory"));
    }
    // No station number at all: message 1053 alone, nothing is computed.
    log.Lines.clear();
    errors.Texts.clear();
    EXPECT_FALSE(Reduce(775, {{"1", "2", "3"}}));
    EXPECT_EQ(errors.Texts.size(), 1u);
    EXPECT_FALSE(log.Has("Allocating memory"));
    Free_Devavu();
    Set_Current_Logger(&log);
    Set_Dialog_Responder(old);
}

// The map's text items: origin, direction, size and text.
struct TText_Item {
    double X, Y, Direction, Size;
    std::string Text;
};

std::vector<TText_Item> Texts(const TRecording_Object_Factory& recorder)
{
    std::vector<TText_Item> out;
    for (const std::string& call : recorder.Calls_Named({"Save_Text"})) {
        const std::vector<std::string> a = TRecording_Object_Factory::Arguments(call);
        std::string text = a.at(10);
        if (text.size() >= 2 && text.front() == '"') text = text.substr(1, text.size() - 2);
        out.push_back({std::stod(a[1]), std::stod(a[2]), std::stod(a[3]), std::stod(a[4]), text});
    }
    return out;
}

TEST_F(Traverse_Survey, MapLabelsReadAlongTheLineNeverUpsideDown)
{
    // (0, 0) to (10, 0) and (10, 0) to (0, 0); a 2D size of 100 keeps the sizes as given.
    // Station 5 is never placed: it draws no symbol and no label.
    const TRows rows = {Control(1, 0, 0, 0), Leg("1", "2", "90", "0", "10"), Control(3, 10, 0, 0),
                        Leg("3", "4", "270", "0", "10"), {"", "", "", "5"}};
    for (const auto& [k, v] : std::map<std::string, std::string>{{"PLOT_TRAVERSE_LINES", "1"},
                                                                 {"PLOT_TRAVERSE_LABELS", "1"},
                                                                 {"TRAVERSE_LABEL_FONT", "Arial/2/Black/90"},
                                                                 {"SYMBOL_SIZE", "1"},
                                                                 {"PLOT_SYMBOLS", "1"},
                                                                 {"CONTROL_SYMBOL", "3/255"},
                                                                 {"STATION_SYMBOL", "5/65280"},
                                                                 {"PLOT_STATION_NUMBERS", "1"},
                                                                 {"STATION_NUMBER_FONT", "Arial/1/Black/270"},
                                                                 {"STATION_NUMBER_OFFSET", "2"}})
        Write_Opt_String(nullptr, "SURVEY_2D", k, v);
    Sheet(rows);
    // Sizes are percentages of the 2D size.
    const double s = Project->Size(Size_2D) / 100;
    {
        TRecording_Object_Factory recorder;
        ASSERT_TRUE(Run(772, sheet.get())) << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(recorder.Calls_Named({"Save_Line"}).size(), 2u);
        // Control stations 1 and 3 take the control symbol, the computed 2 and 4 the other.
        std::vector<std::string> symbols;
        for (const std::string& call : recorder.Calls_Named({"Save_Symbol"})) {
            const std::vector<std::string> a = TRecording_Object_Factory::Arguments(call);
            symbols.push_back(a.at(1) + " " + a.at(4));
        }
        EXPECT_EQ(symbols, (std::vector<std::string>{"SOLID/1/255/0.00 3", "SOLID/1/65280/0.00 5",
                                                     "SOLID/1/255/0.00 3", "SOLID/1/65280/0.00 5"}));
        std::vector<TText_Item> labels, numbers;
        for (const TText_Item& t : Texts(recorder)) (t.Text.rfind("A=", 0) == 0 ? labels : numbers).push_back(t);
        ASSERT_EQ(labels.size(), 2u) << ::testing::PrintToString(recorder.Calls);
        EXPECT_EQ(labels[0].Text, "A=90.0 I=0.0 D=10.0");
        EXPECT_EQ(labels[1].Text, "A=270.0 I=0.0 D=10.0");
        for (const TText_Item& t : labels) {
            SCOPED_TRACE(t.Text);
            EXPECT_NEAR(t.Size, 2 * s, 1e-9);
            const double w = Text_Width(t.Text, "Arial", t.Size);
            EXPECT_DOUBLE_EQ(t.Direction, 90);
            EXPECT_NEAR(t.X, 5 - w / 2, 1e-6);
            EXPECT_NEAR(t.Y, 0, 1e-6);
        }
        // Angle 270: written with direction 90, ending at the offset point (2 symbol sizes) west
        // of the station.
        ASSERT_EQ(numbers.size(), 4u);
        EXPECT_EQ(numbers[0].Text, "1");
        EXPECT_DOUBLE_EQ(numbers[0].Direction, 90);
        EXPECT_NEAR(numbers[0].X + Text_Width("1", "Arial", numbers[0].Size), -2 * s, 1e-6);
    }
    // Without the lines the map has no observation labels.
    Write_Opt_String(nullptr, "SURVEY_2D", "PLOT_TRAVERSE_LINES", "0");
    TRecording_Object_Factory recorder;
    ASSERT_TRUE(Run(772, sheet.get()));
    EXPECT_TRUE(recorder.Calls_Named({"Save_Line"}).empty());
    for (const TText_Item& t : Texts(recorder)) EXPECT_NE(t.Text.rfind("A=", 0), 0u) << t.Text;
}

TEST_F(Traverse_Survey, LedgerThroughTheExecutorReadsWithPythonCsv)
{
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    const std::string csv = project_folder + "stations.csv";
    Write_Opt_String(nullptr, "SURVEY2XYZ", "OUTPUT_CSV_FILE", csv);
    Sheet({Control(1, 1000, 2000, 100, "Base, \"north\" corner"), Leg("3", "4", "90", "0", "10"),
           Leg("2", "3", "90", "0", "10"), Leg("1", "2", "90", "0", "50")});
    ASSERT_TRUE(Run(775, sheet.get())) << ::testing::PrintToString(log.Lines);
    REQUIRE_PYTHON();
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("read.py"),
                           "import csv, json\nprint(json.dumps(list(csv.reader(open('" + csv +
                               "', newline='')))))\n",
                           out))
        << out;
    const QJsonArray rows = QJsonDocument::fromJson(QByteArray::fromStdString(out)).array();
    std::map<std::string, std::vector<std::string>> by_station;
    for (const auto& r : rows) {
        std::vector<std::string> cells;
        for (const auto& c : r.toArray()) cells.push_back(c.toString().toStdString());
        if (cells.size() >= 5) by_station[cells[cells.size() - 5]] = cells;
    }
    ASSERT_TRUE(by_station.count("2")) << out;
    const std::vector<std::string>& two = by_station["2"];
    EXPECT_DOUBLE_EQ(std::stod(Strip_Thousands_Separators(two[two.size() - 4])), 1050);
    EXPECT_DOUBLE_EQ(std::stod(Strip_Thousands_Separators(two[two.size() - 3])), 2000);
    EXPECT_DOUBLE_EQ(std::stod(Strip_Thousands_Separators(two[two.size() - 2])), 100);
    EXPECT_EQ(by_station["1"].back(), "Base, \"north\" corner");
    EXPECT_EQ(by_station["4"].back(), "Error: Unable to compute XYZ for this point.");

    // A refused station number fails the run and writes no ledger.
    fs::remove(csv);
    Sheet({Control(1, 1000, 2000, 100), Leg("1", "-2", "90", "0", "50")});
    EXPECT_FALSE(Run(775, sheet.get()));
    EXPECT_FALSE(fs::exists(csv));
}

// With SURVEY DATA_SOURCE 1 the stations come from a text file whose columns follow the key
// order; the run's own datasheet is not read.
TEST_F(Traverse_Survey, TextFileSourceFeedsTheReduction)
{
    Write_Bytes(tmp.file("survey.csv"), "1000,2000,100,1,Base,,,,,,,\n,,,,,1,2,90,30,50,1.5,1.5\n");
    Write_Opt_Int(nullptr, "SURVEY", "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, "SURVEY", "ASCII_FILE", tmp.file("survey.csv"));
    Write_Opt_Int(nullptr, "SURVEY", "ASCII_DELIMITER", ',');
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    const std::string csv = project_folder + "from-file.csv";
    Write_Opt_String(nullptr, "SURVEY2XYZ", "OUTPUT_CSV_FILE", csv);
    Sheet({Control(7, 0, 0, 0)});
    ASSERT_TRUE(Run(775, sheet.get())) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(log.Has("Allocating memory for 2 points."));
    const std::string text = Read_Bytes(csv);
    EXPECT_NE(text.find("\"Base\""), std::string::npos) << text;
    const std::string east = Float_To_Text(1000 + 50 * std::cos(30 * Deg_To_Rad),
                                           Default_Decimals_For_Units(Project_Out_XY_Units()));
    EXPECT_NE(text.find("\"" + east + "\""), std::string::npos) << east << "\n" << text;
}

// The scene element named so: a group's Name attribute or an item's NAME child.
pugi::xml_node Named(const pugi::xml_document& scene, const std::string& name)
{
    return scene.find_node([&](pugi::xml_node n) {
        return n.attribute("Name").value() == name || (n.child("NAME") && n.child("NAME").text().get() == name);
    });
}

std::vector<std::string> Captions(const pugi::xml_document& scene, const std::string& group)
{
    std::vector<std::string> out;
    for (pugi::xml_node t : Named(scene, group).children("TEXT_DATA")) out.push_back(t.child("CAPTION").text().get());
    return out;
}

TEST_F(Traverse_Survey, ScenesThroughTheExecutorAreWellFormed)
{
    const TRows rows = {Control(1, 0, 0, 10, "Peg <A> & B"),
                        Leg("1", "2", "90", "0", "10", "", "", {"0.5", "1.5", "255"}),
                        Leg("2", "3", "0", "0", "10", "", "", {"2", "3", "65280"}),
                        {"", "", "", "7"},
                        Panel("1", "2", "3", ""),
                        Panel("1", "2", "3", "7")};
    for (const auto& [k, v] : std::map<std::string, std::string>{{"PLOT_SPHERES", "1"},
                                                                 {"SPHERE_RADIUS", "1"},
                                                                 {"PLOT_STATION_LABELS", "1"},
                                                                 {"PLOT_STATION_NUMBERS", "1"},
                                                                 {"PLOT_OBSERVATIONS", "1"},
                                                                 {"PLOT_TRAVERSE_LINES", "1"},
                                                                 {"TRAVERSE_LINE_RADIUS", "2"},
                                                                 {"PLOT_TRAVERSE_LABELS", "1"},
                                                                 {"FILL", "1"}})
        Write_Opt_String(nullptr, "SURVEY_3D", k, v);
    struct TScene {
        int Command;
        const char* Name;
        const char* Group;
    };
    std::map<int, pugi::xml_document> scenes;
    for (const TScene& s : std::vector<TScene>{{773, "SURVEY2PANELS", "Panels"},
                                               {774, "SURVEY2TUBES", "Tubes"},
                                               {776, "SURVEY3D", "Traverse Lines"}}) {
        SCOPED_TRACE(s.Command);
        const std::string file = project_folder + s.Name + ".Vn3D";
        scene_file = file;
        Sheet(rows);
        ASSERT_TRUE(Run(s.Command, sheet.get())) << ::testing::PrintToString(log.Lines);
        ASSERT_TRUE(fs::exists(file)) << ::testing::PrintToString(log.Lines);
        REQUIRE_TOOL("xmllint", "libxml2-utils");
        const std::string lint = "xmllint --noout '" + file + "' 2>&1";
        EXPECT_EQ(std::system(lint.c_str()), 0) << lint;
        ASSERT_TRUE(scenes[s.Command].load_file(file.c_str()));
        EXPECT_TRUE(Named(scenes[s.Command], s.Group)) << s.Group;
    }
    // 774 takes each row's radii; 776 draws the same legs with one radius, in percent of the
    // 3D size.
    std::vector<double> radii;
    scenes[776].find_node([&](pugi::xml_node n) {
        if (std::string(n.name()) == "CYLINDER") radii.push_back(n.child("RADIUS").text().as_double());
        return false;
    });
    const double g = Project->Size(Size_3D) / 100;
    ASSERT_EQ(radii.size(), 2u);
    for (double r : radii) EXPECT_NEAR(r, 2 * g, 1e-4);
    ASSERT_TRUE(Reduce(774, rows));
    ASSERT_EQ(survey->traverses.size(), 2u);
    EXPECT_EQ(survey->traverses[1].radius_1, 2);
    EXPECT_EQ(survey->traverses[1].radius_2, 3);
    EXPECT_EQ(survey->traverses[1].color, 65280u);
    // 776's labels: one per defined station (7 is never reached), texts escaped in the file.
    EXPECT_EQ(Captions(scenes[776], "Station Numbers"), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(Captions(scenes[776], "Observations"), (std::vector<std::string>{"Peg <A> & B", "", ""}));
    EXPECT_EQ(Captions(scenes[776], "Traverse Labels").size(), 2u);
}

}  // namespace
