// Trend residuals and report, the single-well drawdown and survey stations from sightings, run
// through the executor's rows:
//  - points on a plane give residuals 0 (written residuals and the report read with Python's
//    csv); ORDER 0 takes the order the fit rates best (a cubic in x whose quadratic term adds
//    nothing); rows without Z keep their cell; too few points and a bad residuals column fail;
//  - the drawdown table equals a Python evaluation with scipy's exp1 in both unit systems;
//    distance 0 is taken at the well's diameter; rows inside the well stay out of the cone; the
//    border dimensioning is held off while the section is finished;
//  - two sightings meet at the crossing, three give the mean of the crossings, a downward
//    sighting puts the station above its target, a target without coordinates takes no part.

#include "compilers/stats/Single_Well_Drawdown.h"
#include "compilers/stats/Trend_Survey_Commands.h"

#include "commands/dmCommand.h"
#include "core/Conversions.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A cell that does not parse as a fixed-format number fails the test without stopping it, because
// EXPECT_TRUE is not fatal. The message names the column and row, so a bad cell inside a loop can
// be found.
double Cell_Value(const TSuperGrid& g, int c, int r)
{
    double v = 0;
    EXPECT_TRUE(Try_Text_To_Float_Fmt(g.Cells(c, r), v, Fixed_Format)) << "cell " << c << ", " << r << ": '"
                                                                        << g.Cells(c, r) << "'";
    return v;
}

}  // namespace

// Runs the executor over the rows of Add_Trend_Drawdown_Survey_Rows with output services that
// record what they see instead of finishing or showing a drawing. The tests write settings, call
// Run with a row number and then read back the sheet, the log and the two recorded fields.
class Trend_Drawdown_Sightings : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        // The services capture this fixture by pointer, so they must not be called after it is
        // gone.
        Open_Executor(Add_Trend_Drawdown_Survey_Rows, Outputs());
        Set_User_Format(Fixed_Format);
        // The value 2 differs from both the 0 expected while a section is finished and the -1 used
        // as the missing default, so the three states can be told apart.
        Write_Opt_Int(nullptr, "PERI2D", "BORDER_DIMENSIONING", 2);
    }
    TOutput_Services Outputs()
    {
        TOutput_Services s;
        // The setting is read at the moment the section is finished, since the value is put back
        // afterwards and a later read would not show the change.
        s.Embellish_Section = [this](Zb2D_Object&, int) {
            dimensioning_while_finished = Read_Opt_Int("PERI2D", "BORDER_DIMENSIONING", -1);
            return true;
        };
        s.Show_2D_Viewer = [this](T2D_View_Request&) {
            ++diagrams_shown;
            return true;
        };
        return s;
    }
    // X, Y, Z in columns 2-4 on a 10 m lattice 0..60, Z from the function; column 5 is free.
    void Lattice(TSuperGrid& g, const std::function<double(double, double)>& z)
    {
        g.Define_Column(2, "X", ctXY, Project_Out_XY_Units(), taRightJustify);
        g.Define_Column(3, "Y", ctXY, Project_Out_XY_Units(), taRightJustify);
        g.Define_Column(4, "Z", ctZVALUE, Project_Out_Z_Units(), taRightJustify);
        // Rows are filled with Y running fastest, so the node (i, j) lands in row FixedRows() + 7
        // * i + j, and the 49 nodes take 49 consecutive rows.
        int r = g.FixedRows();
        for (int i = 0; i <= 6; ++i)
            for (int j = 0; j <= 6; ++j, ++r) {
                g.Add(2, r, Float_To_Fixed_Text(i * 10.0, 1, Fixed_Format));
                g.Add(3, r, Float_To_Fixed_Text(j * 10.0, 1, Fixed_Format));
                // Six decimals hold the Z values of these tests exactly, for example 270 at x = 60
                // in the cubic. Rounding of the input therefore adds nothing to the residuals
                // compared with 1e-6.
                g.Add(4, r, Float_To_Fixed_Text(z(i * 10.0, j * 10.0), 6, Fixed_Format));
            }
        // The project's extent is set to match the lattice: 60 / 10 + 1 = 7 nodes along each axis.
        for (TDim* d : {&Project->X, &Project->Y}) d->Min = 0, d->Max = 60, d->Spacing = 10, d->Nodes = 7;
        // The residuals and the report read their columns from separate settings sections, so both
        // are filled here and a test can run either one on the same sheet.
        for (const char* s : {"TREND_RESIDUALS", "TRENDREP"}) {
            Write_Opt_Int(nullptr, s, "X_COLUMN", 2);
            Write_Opt_Int(nullptr, s, "Y_COLUMN", 3);
            Write_Opt_Int(nullptr, s, "Z_COLUMN", 4);
        }
    }
    // Order and target column go through the settings, which is where the row reads them. Results
    // of several orders can stand side by side in one sheet when each call names another column.
    bool Residuals(TSuperGrid& g, int Order, int Column)
    {
        Write_Opt_Int(nullptr, "TREND_RESIDUALS", "ORDER", Order);
        Write_Opt_Int(nullptr, "TREND_RESIDUALS", "RESIDUALS_COLUMN", Column);
        return Run(805, &g);
    }
    // The default of 49 rows covers exactly the lattice. Rows added after it are not parsed, which
    // matters when such a row holds text in the residuals column.
    double Largest_Residual(const TSuperGrid& g, int Column, int Rows = 49)
    {
        double m = 0;
        for (int r = g.FixedRows(); r < g.FixedRows() + Rows; ++r) m = std::max(m, std::fabs(Cell_Value(g, Column, r)));
        return m;
    }
    int dimensioning_while_finished = -1;
    int diagrams_shown = 0;
};

TEST_F(Trend_Drawdown_Sightings, PlanePointsGiveResidualsZero)
{
    TSuperGrid g(Datasheet_Personality);
    // A plane is contained in a polynomial of order 1 and of every higher order, so orders 1, 3
    // and 6 must all reproduce it and leave residuals of zero.
    Lattice(g, [](double x, double y) { return 100 + 2 * x - 0.5 * y; });
    // A row without Z takes no part and keeps its residual cell.
    const int extra = g.FixedRows() + 49;
    g.Add(2, extra, "5");
    g.Add(3, extra, "5");
    // Text that is no number shows any write to this cell, even one of 0.
    g.Add(5, extra, "kept");
    for (int order : {1, 3, 6}) {
        // Each order overwrites column 5. The run is asserted because after a failure the cells
        // would still hold the residuals of the order before.
        ASSERT_TRUE(Residuals(g, order, 5)) << order << ::testing::PrintToString(log.Lines);
        EXPECT_LT(Largest_Residual(g, 5), 1e-6) << order;
        // Eight decimals.
        EXPECT_EQ(g.Cells(5, g.FixedRows()).size() - g.Cells(5, g.FixedRows()).find('.') - 1, 8u);
    }
    EXPECT_EQ(g.Cells(5, extra), "kept");
}

// With t = (x - 30) / 10 the cubic part is 10 * t^3 for t = -3..3. Its least-squares line has
// slope 10 * 196 / 28 = 70, which leaves 270 - 210 = 60 at t = 3. By symmetry a quadratic term
// cannot lower that, so a search that stopped when order 2 brought no gain would miss order 3.
TEST_F(Trend_Drawdown_Sightings, OrderZeroTakesTheBestOrder)
{
    TSuperGrid g(Datasheet_Personality);
    // Odd about the lattice's middle: the quadratic adds nothing, the cubic fits exactly.
    Lattice(g, [](double x, double y) { return std::pow(x - 30, 3) / 100 + y; });
    ASSERT_TRUE(Residuals(g, 0, 5)) << ::testing::PrintToString(log.Lines);
    // Orders 1 and 2 go to columns of their own, so the automatic result in column 5 stays
    // available for the comparison.
    ASSERT_TRUE(Residuals(g, 1, 6));
    ASSERT_TRUE(Residuals(g, 2, 7));
    // A residual near zero is possible only if the chosen order is at least 3. The two checks
    // below prove that orders 1 and 2 really fail on this data, so the choice had something to
    // decide.
    EXPECT_LT(Largest_Residual(g, 5), 1e-6);
    EXPECT_GT(Largest_Residual(g, 6), 1);
    EXPECT_GT(Largest_Residual(g, 7), 1);
}

TEST_F(Trend_Drawdown_Sightings, ResidualsRefuseTooFewPointsAndABadColumn)
{
    TSuperGrid g(Datasheet_Personality);
    Lattice(g, [](double x, double y) { return x + y; });
    // Column 1 lies before the data columns, which start at 2 in this sheet, and is refused as a
    // target for residuals.
    EXPECT_FALSE(Residuals(g, 1, 1));
    EXPECT_TRUE(log.Has("residuals column"));
    TSuperGrid two(Datasheet_Personality);
    Lattice(two, [](double x, double y) { return x + y; });
    // Clearing Z from the third data row to the end leaves two usable points, while an order 1
    // surface has three coefficients. X and Y stay filled, so it is the missing Z that takes the
    // rows out.
    for (int r = two.FixedRows() + 2; r < two.RowCount(); ++r) two.Set_Cell(4, r, "");
    // Without this the lines of the first refusal would still be in the log when the second one is
    // checked.
    log.Lines.clear();
    EXPECT_FALSE(Residuals(two, 1, 5));
    EXPECT_TRUE(log.Has("requires at least 3 data points")) << ::testing::PrintToString(log.Lines);
    // The refused run must also leave the residuals column untouched.
    EXPECT_EQ(two.Cells(5, two.FixedRows()), "");
}

TEST_F(Trend_Drawdown_Sightings, ReportOfPlanePointsHasResidualsZero)
{
    TSuperGrid g(Datasheet_Personality);
    Lattice(g, [](double x, double y) { return 100 + 2 * x - 0.5 * y; });
    // The name of command 804 serves as the settings section that holds the CSV path, whereas the
    // switch that turns CSV output on is read from the LEDGER section.
    const std::string root = Command_Name_Of(804, true), csv = tmp.file("trend.csv");
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    Write_Opt_String(nullptr, root, "OUTPUT_CSV_FILE", csv);
    ASSERT_TRUE(Run(804, &g)) << ::testing::PrintToString(log.Lines);
    REQUIRE_PYTHON();
    std::string out;
    // The script strips the cells, keeps the rows whose first cell ends in "Residual" or starts
    // with "Sum of", and prints the name and the next six cells joined by bars. Testing c first
    // keeps an empty CSV row from raising an index error.
    ASSERT_TRUE(Run_Python(tmp.file("trend.py"),
                           "import csv\nfor r in csv.reader(open('" + csv +
                               "', newline='', encoding='utf-8')):\n"
                               "    c = [x.strip() for x in r]\n"
                               "    if c and c[0].endswith('Residual') or c and c[0].startswith('Sum of'):\n"
                               "        print(c[0] + '|' + '|'.join(c[1:7]))\n",
                           out))
        << out;
    std::istringstream in(out);
    int rows = 0;
    for (std::string line; std::getline(in, line); ++rows) {
        std::istringstream cells(line);
        std::string name, v;
        std::getline(cells, name, '|');
        // The position after the name is the trend order, 1 to 6. An empty cell in between makes
        // stod throw, which fails the test rather than passing as zero.
        for (int order = 1; std::getline(cells, v, '|'); ++order)
            EXPECT_NEAR(std::stod(v), 0.0, 1e-6) << name << ", order " << order << ": " << out;
    }
    // The loop above would pass on empty output, so the count makes sure that the three expected
    // rows were found.
    EXPECT_EQ(rows, 3) << out;
}

// ---- single-well drawdown

namespace {

// The tests fill this by position, so the order of the fields is part of every well listed below.
// In the first table well, 0.15 is the radius, 30 the thickness, 0.3 the distance increment and 40
// the row count.
struct TWell {
    bool Imperial;
    double Rate, Radius, Trans, Storativity, Thickness, Duration, Increment;
    int Rows;
};

// Writes every input of the drawdown, so nothing from a well set earlier remains in the settings.
void Set_Well(const TWell& w)
{
    const std::string s = "DRAWDOWN";
    Write_Opt_Bool(nullptr, s, "IMPERIAL_UNITS", w.Imperial);
    Write_Opt_Double(nullptr, s, "PUMPING_RATE", w.Rate);
    Write_Opt_Double(nullptr, s, "WELL_RADIUS", w.Radius);
    Write_Opt_Double(nullptr, s, "TRANSMISIVITY", w.Trans);
    Write_Opt_Double(nullptr, s, "STORATIVITY", w.Storativity);
    Write_Opt_Double(nullptr, s, "THICKNESS", w.Thickness);
    Write_Opt_Double(nullptr, s, "DURATION", w.Duration);
    Write_Opt_Double(nullptr, s, "DISTANCE_INCREMENTS", w.Increment);
    Write_Opt_Int(nullptr, s, "ROW_COUNT", w.Rows);
}

}  // namespace

TEST_F(Trend_Drawdown_Sightings, DrawdownTableEqualsPythonEvaluation)
{
    REQUIRE_PYTHON_MODULES({"scipy"}, "python3-scipy");
    // Metric and imperial; the increment is the well's diameter, so rows 1 and 2 share r.
    const std::vector<TWell> wells = {
        {false, 400, 0.15, 100, 1e-4, 30, 1, 0.3, 40},
        {true, 100, 0.5, 10000, 2e-4, 80, 2, 1.0, 60},
    };
    for (const TWell& w : wells) {
        Set_Well(w);
        TSuperGrid ledger(Generic_Personality);
        Zb2D_Object diagram(zbSection);
        // The compiler is driven directly here, without the executor. It is handed pointers to the
        // ledger and the diagram, both declared before it and so destroyed after it.
        TSingle_Well_Drawdown_Compiler c;
        c.Ledger = &ledger;
        c.Zb2D = &diagram;
        ASSERT_TRUE(c.Process()) << ::testing::PrintToString(log.Lines);
        std::ostringstream py;
        // Seventeen significant digits let Python read back exactly the doubles that the settings
        // received.
        py.precision(17);
        // The script works in feet and turns metric drawdowns back into metres. For the metric
        // well's first row, r = 0.3 * 3.2808399 = 0.984, u is about 2.25e-8 and exp1(u) about
        // 17.03, so s = -1.504 * 17.03 = -25.62 ft, or -7.81 m. Drawdown is negative, and max(s,
        // -b) stops it at the aquifer's thickness.
        py << "from scipy.special import exp1\nimperial = " << (w.Imperial ? "True" : "False") << "\n"
           << "q, rw, T, S, b, t, dr, n = " << w.Rate << ", " << w.Radius << ", " << w.Trans << ", " << w.Storativity
           << ", " << w.Thickness << ", " << w.Duration << ", " << w.Increment << ", " << w.Rows << "\n"
           << "f = 1.0 if imperial else 3.2808399\n"
              "Q = q if imperial else q * 0.264172\n"
              "Tu = T if imperial else T * 80.49556\n"
              "for i in range(n):\n"
              "    d = i * dr\n"
              "    r = (d if d > 0 else 2 * rw) * f\n"
              "    u = 1.8701 * r * r * S / (Tu * t)\n"
              "    s = -(114.6 * Q / Tu) * float(exp1(u)) if u <= 11356 else 0.0\n"
              "    if not imperial: s *= 0.3048\n"
              "    print(repr(d), repr(max(s, -b)))\n";
        std::string out;
        ASSERT_TRUE(Run_Python(tmp.file("drawdown.py"), py.str(), out)) << out;
        std::istringstream in(out);
        // Ledger rows count from 1 and the script's loop from 0, so row i holds the distance (i -
        // 1) * Increment.
        for (int i = 1; i <= w.Rows; ++i) {
            double d = 0, s = 0;
            ASSERT_TRUE(in >> d >> s) << out;
            // Half of the last written decimal is the largest rounding error of a two-decimal
            // cell; the 1e-9 covers the subtraction.
            EXPECT_NEAR(Cell_Value(ledger, 2, i), d, 0.005 + 1e-9) << i;
            // Two decimals, plus the well function's approximation error.
            EXPECT_NEAR(Cell_Value(ledger, 3, i), s, 0.005 + 1e-4 * std::fabs(s)) << "row " << i;
        }
        EXPECT_EQ(ledger.Cells(3, 1), ledger.Cells(3, 2)) << "distance 0 is taken at the diameter";
        // Two zeros or blanks would also be equal, so the shared value has to be a real drawdown.
        EXPECT_LT(Cell_Value(ledger, 3, 1), -0.1);
        // The inputs are echoed beside the table, with the label in column 4, the value in column
        // 5 and the unit in column 6.
        EXPECT_EQ(ledger.Cells(4, 2), "Well Radius:");
        EXPECT_EQ(ledger.Cells(6, 4), w.Imperial ? "Gallons/Day/Foot" : "Square Meters Per Day");
        EXPECT_EQ(ledger.Cells(5, 1), Float_To_Fixed_Text(w.Rate, 6, Fixed_Format));
    }
}

// At the well's wall the formula gives about 64 m of drawdown against a thickness of 3 m, so the
// limit is certain to apply. The distance 1.0 equals the radius and counts as outside, which
// leaves rows 3 to 10 for the cone.
TEST_F(Trend_Drawdown_Sightings, ConeSkipsRowsInsideTheWellAndEndsAtTheThickness)
{
    // Distances 0, 0.5, ... 4.5 m around a 1 m well: rows 1 and 2 lie inside it.
    Set_Well({false, 2000, 1.0, 50, 1e-4, 3, 1, 0.5, 10});
    TSuperGrid ledger(Generic_Personality);
    Zb2D_Object diagram(zbSection);
    TSingle_Well_Drawdown_Compiler c;
    c.Ledger = &ledger;
    c.Zb2D = &diagram;
    // The recorder has to exist before Process runs in order to catch the drawing calls.
    TRecording_Object_Factory rec;
    ASSERT_TRUE(c.Process()) << ::testing::PrintToString(log.Lines);
    const std::vector<std::string> fills = rec.Calls_Named({"Save_Polyfill"});
    ASSERT_EQ(fills.size(), 2u);
    // Two corners and the eight rows outside the well.
    for (const std::string& f : fills) EXPECT_EQ(TRecording_Object_Factory::Arguments(f).back(), "10") << f;
    EXPECT_EQ(rec.Calls_Named({"Save_Line"}).size(), 1u);
    EXPECT_EQ(rec.Calls_Named({"Save_Rectangle"}).size(), 1u);
    // The cone is limited to the aquifer's thickness.
    EXPECT_EQ(ledger.Cells(3, 3), "-3.00");
    // One heading row plus the ten rows asked for.
    EXPECT_EQ(ledger.RowCount(), 11);
}

TEST_F(Trend_Drawdown_Sightings, DrawdownRefusesBadInputsAndRunsThroughTheExecutor)
{
    struct TCase {
        const char* Name;
        TWell Well;
        const char* Warning;
    };
    const TCase cases[] = {
        {"radius 0", {true, 100, 0, 10000, 2e-4, 80, 2, 1, 5}, "well radius must be greater than zero"},
        {"thickness 0", {true, 100, 0.5, 10000, 2e-4, 0, 2, 1, 5}, "aquifer thickness must be greater than zero"},
    };
    // Each well has one bad input and is otherwise usable, so the warning found must come from
    // that input. The log is cleared per case for the same reason.
    for (const TCase& k : cases) {
        Set_Well(k.Well);
        log.Lines.clear();
        EXPECT_FALSE(Run(197)) << k.Name;
        EXPECT_TRUE(log.Has(k.Warning)) << k.Name << ::testing::PrintToString(log.Lines);
    }
    // Neither Ledger nor Zb2D is set; the missing ledger is what gets reported.
    TSingle_Well_Drawdown_Compiler none;
    log.Lines.clear();
    EXPECT_FALSE(none.Process());
    EXPECT_TRUE(log.Has("no datasheet is available"));

    Set_Well({true, 100, 0.5, 10000, 2e-4, 80, 2, 1, 5});
    log.Lines.clear();
    ASSERT_TRUE(Run(197)) << ::testing::PrintToString(log.Lines);
    // The finishing hook saw 0, and the check after the next one finds the user's 2 again, so the
    // setting is changed only for the duration of the finishing.
    EXPECT_EQ(dimensioning_while_finished, 0);
    // The counter is not reset after the refused runs, so 1 also proves that none of them showed a
    // diagram.
    EXPECT_EQ(diagrams_shown, 1);
    EXPECT_EQ(Read_Opt_Int("PERI2D", "BORDER_DIMENSIONING", -1), 2);
}

// ---- survey stations from sightings

namespace {

// One row can hold a point, a sighting or both. An empty string leaves its cell unwritten, which
// is how a point without coordinates is expressed.
struct TSurvey_Row {
    std::string Point, X, Y, Z, Start, Stop, Azimuth, Inclination;
};

void Survey_Sheet(TSuperGrid& g, const std::vector<TSurvey_Row>& rows)
{
    g.Define_Column(2, "Point", ctTEXT, Units_Undefined, taRightJustify);
    g.Define_Column(3, "X", ctXY, Project_Out_XY_Units(), taRightJustify);
    g.Define_Column(4, "Y", ctXY, Project_Out_XY_Units(), taRightJustify);
    g.Define_Column(5, "Z", ctZVALUE, Project_Out_Z_Units(), taRightJustify);
    for (int c = 6; c <= 9; ++c) g.Define_Column(c, "S" + std::to_string(c), ctTEXT, Units_Undefined, taRightJustify);
    int r = g.FixedRows();
    for (const TSurvey_Row& row : rows) {
        // This order, the column definitions and the keys below have to agree, because entry c
        // goes to column 2 + c in all three.
        const std::string* cells[] = {&row.Point, &row.X,    &row.Y,       &row.Z,
                                      &row.Start, &row.Stop, &row.Azimuth, &row.Inclination};
        for (int c = 0; c < 8; ++c)
            if (!cells[c]->empty()) g.Add(2 + c, r, *cells[c]);
        ++r;
    }
    const char* keys[] = {"POINT_COLUMN", "X_COLUMN",    "Y_COLUMN",       "Z_COLUMN",
                          "START_COLUMN", "STOP_COLUMN", "AZIMUTH_COLUMN", "INCLINATION_COLUMN"};
    for (int c = 0; c < 8; ++c) Write_Opt_Int(nullptr, "TRISURV", keys[c], 2 + c);
}

}  // namespace

TEST_F(Trend_Drawdown_Sightings, TwoSightingsMeetAtTheCrossing)
{
    // Station 5 stands at (50, 50); known points 1 (0, 0) and 2 (100, 0) at 100 m. It sights
    // both 10 degrees down, and point 3, which has no coordinates, due west.
    const double up = 100 + std::hypot(50, 50) * std::tan(10 * M_PI / 180);
    // From (50, 50) the azimuth 225 points to (0, 0) and 135 to (100, 0). Both targets are 70.71 m
    // away in plan, so 10 degrees down puts the station 70.71 * 0.1763 = 12.47 m above them, at
    // 112.47.
    TSuperGrid g(Datasheet_Personality);
    Survey_Sheet(g, {{"1", "0", "0", "100", "", "", "", ""},
                     {"2", "100", "0", "100", "", "", "", ""},
                     {"3", "", "", "", "", "", "", ""},
                     {"5", "", "", "", "5", "1", "225", "-10"},
                     {"", "", "", "", "5", "2", "135", "-10"},
                     {"", "", "", "", "5", "3", "270", "0"},
                     // Station 6 has one line only and stays unsolved.
                     {"6", "", "", "", "6", "1", "90", "0"}});
    ASSERT_TRUE(Run(808, &g)) << ::testing::PrintToString(log.Lines);
    // Station 5 has three sighting rows, and its solution belongs in the first one, which carries
    // the point name.
    const int r5 = g.FixedRows() + 3;
    EXPECT_NEAR(Cell_Value(g, 3, r5), 50, 0.005);
    EXPECT_NEAR(Cell_Value(g, 4, r5), 50, 0.005);
    EXPECT_NEAR(Cell_Value(g, 5, r5), up, 0.005);
    EXPECT_EQ(g.Cells(3, r5).substr(g.Cells(3, r5).find('.')), ".00");
    for (int c = 3; c <= 5; ++c) {
        EXPECT_EQ(g.Cells(c, g.FixedRows() + 2), "") << "point 3 has no sighting of its own";
        EXPECT_EQ(g.Cells(c, g.FixedRows() + 6), "") << "station 6 has one line";
    }
    // A known point keeps its text as entered; a rewritten cell would read "0.00".
    EXPECT_EQ(g.Cells(3, g.FixedRows()), "0");
}

TEST_F(Trend_Drawdown_Sightings, ThreeSightingsGiveTheMeanOfTheCrossings)
{
    // Targets at (0, 0), (100, 0) and (0, 100) seen from (40, 40) level; the third back line
    // is turned a little so the three crossings differ.
    TSuperGrid g(Datasheet_Personality);
    // Mathematical angles from the station to the first two targets, whose offsets are (-40, -40)
    // and (60, -40).
    const double a1 = std::atan2(-40.0, -40.0), a2 = std::atan2(-40.0, 60.0);
    // Turns a counterclockwise angle from east into a clockwise azimuth from north. For the first
    // target, 450 - (-135) = 585, which fmod brings to 225.
    auto azimuth = [](double math) { return std::fmod(450 - math * 180 / M_PI, 360.0); };
    Survey_Sheet(g, {{"1", "0", "0", "10", "", "", "", ""},
                     {"2", "100", "0", "10", "", "", "", ""},
                     {"4", "0", "100", "10", "", "", "", ""},
                     {"7", "", "", "", "7", "1", Float_To_Fixed_Text(azimuth(a1), 10, Fixed_Format), "0"},
                     {"", "", "", "", "7", "2", Float_To_Fixed_Text(azimuth(a2), 10, Fixed_Format), "0"},
                     {"", "", "", "", "7", "4", "330", "0"}});
    ASSERT_TRUE(Run(808, &g)) << ::testing::PrintToString(log.Lines);
    // Independent crossings of the three back lines in plan.
    struct TL {
        double x, y, az;
    };
    // A sighting runs from station to target, so the line back to the station starts at the target
    // with the azimuth turned by 180 degrees: 225 becomes 45.
    auto back = [&](double x, double y, double az) { return TL{x, y, std::fmod(az + 180, 360.0)}; };
    const TL l[] = {back(0, 0, azimuth(a1)), back(100, 0, azimuth(a2)), back(0, 100, 330)};
    double sx = 0, sy = 0;
    int n = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = i + 1; j < 3; ++j) {
            // Azimuths count from north, so sine gives the east part and cosine the north part.
            // The next lines solve Pi + t * u = Pj + s * v by Cramer's rule.
            const double ux = std::sin(l[i].az * M_PI / 180), uy = std::cos(l[i].az * M_PI / 180);
            const double vx = std::sin(l[j].az * M_PI / 180), vy = std::cos(l[j].az * M_PI / 180);
            const double det = ux * -vy - uy * -vx;
            const double t = ((l[j].x - l[i].x) * -vy - (l[j].y - l[i].y) * -vx) / det;
            const double s = (ux * (l[j].y - l[i].y) - uy * (l[j].x - l[i].x)) / det;
            // A negative parameter puts the crossing behind a target, away from where the station
            // can stand.
            if (t < 0 || s < 0) continue;
            sx += l[i].x + t * ux;
            sy += l[i].y + t * uy;
            ++n;
        }
    // The exact third azimuth would be 326.31, and 330 moves its line so that the crossings are
    // (40, 40), (36.60, 36.60) and (31.29, 45.81). Their mean is about (35.96, 40.80). The
    // assertion also protects the divisions by n.
    ASSERT_EQ(n, 3);
    const int r7 = g.FixedRows() + 3;
    EXPECT_NEAR(Cell_Value(g, 3, r7), sx / n, 0.006);
    EXPECT_NEAR(Cell_Value(g, 4, r7), sy / n, 0.006);
    // The targets share elevation 10 and the sightings are level, so the differing plan distances
    // cannot alter Z.
    EXPECT_NEAR(Cell_Value(g, 5, r7), 10, 1e-9);
}
