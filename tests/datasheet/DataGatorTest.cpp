// The row processor: which rows reach Process_Row, the typed descriptors and their unit
// checks and conversions, XY conversion between systems, the hot-link HTML and its files, and
// column statistics.

#include "datasheet/DataGator.h"

#include "core/CoordinateConverter.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/UniStats.h"
#include "platform/DialogScript.h"
#include "tests/datasheet/Gator_Env.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>

namespace {

// Runs the row processor over small in-memory grids through a probe whose behaviour each test
// supplies as callbacks. ProcessMe leads to Initialize, where the define callback creates the
// column descriptors; a refused definition makes ProcessMe return false and no row arrives. Each
// accepted row then reaches Process_Row, which records its number and calls on_row. Descriptors
// are shared by all rows of a walk, so tests copy their values inside on_row. The log and the
// option store carry over within a test, so steps that reuse them clear or rewrite them first.
class TProbe : public TDataGator {
public:
    TProbe(TSuperGrid* g, std::function<void(TProbe&)> def) : TDataGator(0, g, false), define(std::move(def)) {}
    void Initialize() override
    {
        // A null callback defines no columns, which leaves only the Use cell and the presence of
        // data to decide which rows arrive.
        if (define) define(*this);
    }
    void Process_Row(int r) override
    {
        // The number is stored before on_row runs, so inside the callback the current row is
        // already the last entry of rows.
        rows.push_back(r);
        if (on_row) on_row(r);
    }
    std::function<void(TProbe&)> define;
    // Assigned after construction, which lets the callback capture the probe itself, as the
    // hot-link tests do.
    std::function<void(int)> on_row;
    std::vector<int> rows;
};

}  // namespace

class DataGator : public Gator_Env {};

TEST_F(DataGator, RowsReachProcessRowWhenEnabledAndHoldingData)
{
    TSuperGrid g;
    // The first text of each list lands in column 2, because column 1 is the Use cell. Column
    // numbers in these tests are therefore one higher than the position in the list.
    Fill(g, {{"a"}, {"b"}, {"c"}, {"", "", ""}, {"  "}, {"e"}});
    const int first = g.FixedRows();
    g.Set_Cell(1, first + 0, "");    // blank Use: enabled
    g.Set_Cell(1, first + 1, "0");   // off
    g.Set_Cell(1, first + 2, " 0");  // not exactly "0": enabled
    TProbe p(&g, nullptr);
    EXPECT_TRUE(p.ProcessMe());
    // Row 4 has no data; row 5 holds blanks, which count as data.
    EXPECT_EQ(p.rows, (std::vector<int>{first, first + 2, first + 4, first + 5}));
}

TEST_F(DataGator, FirstRefusingDescriptorSkipsTheRow)
{
    TSuperGrid g;
    Fill(g, {{"1", "x"}, {"", "y"}, {"3", ""}});
    TGatorInteger* n = nullptr;
    TGatorString* s = nullptr;
    std::vector<std::pair<int, std::string>> seen;
    // Both columns are required. Row 2 fails on its blank integer and row 3 on its blank string,
    // so one empty required cell is enough to drop a row whatever the other cells hold.
    TProbe p(&g, [&](TProbe& q) {
        q.DefCol(n, 2, true);
        q.DefCol(s, 3, true);
    });
    p.on_row = [&](int) { seen.emplace_back(n->Value, s->Value); };
    ASSERT_TRUE(p.ProcessMe());
    EXPECT_EQ(seen, (std::vector<std::pair<int, std::string>>{{1, "x"}}));
}

// One attempt to define a real column. The accepted flag stands for three results at once:
// ProcessMe succeeds, the descriptor exists and the row arrives.
struct RealDefinitionCase {
    TVN_Units column_units;
    TVN_Units output_units;
    bool units_required;
    bool accepted;
    const char* message;  // part of the logged line, or ""
};

TEST_F(DataGator, RealColumnDefinitionChecksUnitFamilies)
{
    // A linear output accepts a column of another family, as with acres to meters, while the other
    // outputs want their own. Undefined passes for density because it is itself a density unit,
    // but is refused for area, mass, volume and transmissivity. With units required, an undefined
    // column is refused even when no output unit is asked for.
    const RealDefinitionCase cases[] = {
        {Linear_Feet, Area_Acres, false, false, "Warning: Column 2 was rejected because its Feet units cannot be "
                                                "converted to Acres."},
        {Area_Acres, Linear_Meters, false, true, ""},
        {Units_Undefined, Density_Kilograms_Per_Cubic_Meter, false, true, ""},
        {Units_Undefined, Area_Hectares, false, false, "was rejected because its Undefined units"},
        {Units_Undefined, Mass_Tonnes, false, false, "cannot be converted to Tonnes"},
        {Units_Undefined, Volume_Liters, false, false, "was rejected"},
        {Units_Undefined, Transmissivity_Square_Meters_Per_Day, false, false, "was rejected"},
        {Mass_Kilograms, Mass_Tonnes, false, true, ""},
        {Units_Undefined, Units_Undefined, true, false, "Error: Units must be specified for column: Value (2)"},
        {Linear_Feet, Linear_Meters, true, true, ""},
    };
    for (const RealDefinitionCase& c : cases) {
        SCOPED_TRACE(Units_Enum_Name(c.column_units) + " -> " + Units_Enum_Name(c.output_units));
        // The log outlives each pass of the loop, so without this a line from an earlier case
        // could satisfy a later one.
        log.Lines.clear();
        TSuperGrid g;
        g.Define_Column(2, "Value", ctTEXT, c.column_units, taRightJustify);
        Fill(g, {{"4"}});
        TGatorReal* r = nullptr;
        TProbe p(&g, [&](TProbe& q) { q.DefCol(r, 2, true, c.units_required, c.output_units); });
        EXPECT_EQ(p.ProcessMe(), c.accepted);
        // A refused definition leaves the pointer null, so a descriptor may be used only after
        // ProcessMe has succeeded.
        EXPECT_EQ(r != nullptr, c.accepted);
        EXPECT_EQ(p.rows.empty(), !c.accepted);
        if (*c.message) {
            EXPECT_TRUE(log.Has_Line_Containing(c.message)) << (log.Lines.empty() ? "" : log.Lines[0]);
        }
    }
}

struct ConversionCase {
    TVN_Units from, to;
    const char* cell;
    double expected;
};

TEST_F(DataGator, RealValuesAreConvertedWithinTheirFamily)
{
    // The expected values follow from the unit sizes: 10 ft times 0.3048 is 3.048 m, and 25000
    // square meters is 2.5 hectares. 3937 US survey feet make exactly 1200 m, where ordinary feet
    // would give 1199.9976, a gap well outside the tolerance. The comma in 1,250.5 only groups
    // thousands, and N30W is 360 - 30 = 330.
    const ConversionCase cases[] = {
        {Linear_Feet, Linear_Meters, "10", 3.048},
        {Linear_Meters, Linear_Feet, "3.048", 10.0},
        {Linear_Kilometers, Linear_Meters, "1.5", 1500.0},
        {Linear_US_Feet, Linear_Meters, "3937", 1200.0},
        {Area_Square_Meters, Area_Hectares, "25000", 2.5},
        {Area_Acres, Linear_Meters, "7", 7.0},  // a linear output takes other families unconverted
        {Mass_Kilograms, Mass_Tonnes, "1,250.5", 1.2505},
        {Volume_Cubic_Meters, Volume_Liters, "0.25", 250.0},
        {Linear_Feet, Units_Undefined, "12.5", 12.5},
        {Units_Undefined, Linear_Feet, "N30W", 330.0},  // a quadrant bearing
        {Linear_Meters, Linear_Meters, "5 1/2", 5.5},
    };
    for (const ConversionCase& c : cases) {
        SCOPED_TRACE(std::string(c.cell) + " " + Units_Enum_Name(c.from) + " -> " + Units_Enum_Name(c.to));
        TSuperGrid g;
        g.Define_Column(2, "V", ctTEXT, c.from, taRightJustify);
        Fill(g, {{c.cell}});
        TGatorReal* r = nullptr;
        double got = 0;
        TProbe p(&g, [&](TProbe& q) { q.DefCol(r, 2, true, false, c.to); });
        p.on_row = [&](int) { got = r->Value; };
        ASSERT_TRUE(p.ProcessMe());
        ASSERT_EQ(p.rows.size(), 1u);
        // The tolerance is relative for expected values above 1 and a fixed 1e-7 below that, so
        // large and small results are held to a similar precision.
        EXPECT_NEAR(got, c.expected, 1e-7 * std::max(1.0, std::fabs(c.expected)));
    }
}

TEST_F(DataGator, UnconvertibleRowIsSkippedWithAWarning)
{
    TSuperGrid g;
    g.Define_Column(2, "V", ctTEXT, Linear_Feet, taRightJustify);
    Fill(g, {{"1"}, {"2"}});
    TGatorReal* r = nullptr;
    // Feet to decimal degrees is not refused at definition, unlike feet to acres. ProcessMe still
    // returns true, and the failure shows up row by row, so an empty result does not imply a false
    // return.
    TProbe p(&g, [&](TProbe& q) { q.DefCol(r, 2, true, false, XY_DD); });
    EXPECT_TRUE(p.ProcessMe());
    EXPECT_TRUE(p.rows.empty());
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Row 1, column 2 was skipped because Unable to convert Feet to"));
}

// Text in required number cells still skips its row, and the walk names how many rows went,
// where, and the first such cell's text and column; blanks, no-data numbers and optional columns are no text rows.
TEST_F(DataGator, TextInRequiredNumberCellsIsCountedInOneWarning)
{
    TSuperGrid g;
    g.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
    g.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
    g.Define_Column(4, "Z", ctTEXT, Linear_Meters, taRightJustify);
    g.Define_Column(5, "Note", ctTEXT, Units_Undefined, taRightJustify);
    Fill(g, {{"1", "1", "1", "x"},
             {"abc", "2", "2", "x"},       // data row 2: text in X
             {"3", "3", "n/a", "x"},       // 3: text in Z
             {"4", "", "4", "x"},          // blank Y: skipped, not text
             {"5", "5", "-1e27", "x"},     // no-data Z: skipped, not text
             {"~6", "6", "6", "x"},        // 6
             {"7", "7", "7", "?"},         // optional column: accepted
             {"8", "?", "8", "x"},         // 8
             {"9", "9", "1.2.3", "x"},     // 9
             {"10", "10", "ten", "x"}});   // 10
    TGatorXY* xy = nullptr;
    TGatorReal* z = nullptr;
    TGatorReal* note = nullptr;
    TProbe p(&g, [&](TProbe& q) {
        // The coordinate pair is one descriptor over two columns, so text in either X or Y counts
        // against the row once.
        q.DefCol(xy, 2, 3, true, false, XY_LCS_Meters);
        q.DefCol(z, 4, true, false, Linear_Meters);
        q.DefCol(note, 5, false, false, Units_Undefined);
    });
    ASSERT_TRUE(p.ProcessMe());
    const int first = g.FixedRows();
    // Data rows 1 and 7 survive. Row 7 has text too, but in the optional Note column, which cannot
    // refuse a row.
    EXPECT_EQ(p.rows, (std::vector<int>{first, first + 6}));
    // Eight rows are dropped but six are counted: 2, 3, 6, 8, 9 and 10. Rows 4 and 5 go for a
    // blank and a no-data number, which are not text. The message names at most five rows before
    // the dots, and quotes only the first offending cell.
    EXPECT_TRUE(log.Has_Line_Containing("Warning: 6 rows were left out because a number column holds text that is "
                                        "not a number (rows 2, 3, 6, 8, 9, ...; the first is \"abc\" in column 2 \"X\")."))
        << ::testing::PrintToString(log.Lines);

    // One row reads in the singular.
    log.Lines.clear();
    TSuperGrid h;
    h.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
    h.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
    h.Define_Column(4, "Z", ctTEXT, Linear_Meters, taRightJustify);
    Fill(h, {{"1", "1", "1"}, {"2", "2", "two"}});
    TProbe q(&h, [&](TProbe& r) {
        r.DefCol(xy, 2, 3, true, false, XY_LCS_Meters);
        r.DefCol(z, 4, true, false, Linear_Meters);
    });
    ASSERT_TRUE(q.ProcessMe());
    EXPECT_TRUE(log.Has_Line_Containing("Warning: 1 row was left out because a number column holds text that is not a "
                                        "number (row 2; the first is \"two\" in column 4 \"Z\")."))
        << ::testing::PrintToString(log.Lines);
}

TEST_F(DataGator, OptionalRealsAndDatesThatAreMissingDoNotPassAsValues)
{
    TSuperGrid g;
    // Row 1 has a blank real and a good date, row 2 has text in both, and row 3 has a good real
    // and a blank date.
    Fill(g, {{"", "3/14/2021", "x"}, {"abc", "not a date", "y"}, {"2.5", "", "z"}});
    TGatorReal* r = nullptr;
    TGatorDate* d = nullptr;
    std::vector<std::tuple<double, bool, bool, double>> seen;
    TProbe p(&g, [&](TProbe& q) {
        q.DefCol(r, 2, false, false, Units_Undefined);
        q.DefCol(d, 3, false);
    });
    // Since neither column is required, all three rows arrive and Found is what tells a real value
    // from a fallback. The fallback is No_Data_Value for a real and 0 for a date.
    p.on_row = [&](int) { seen.emplace_back(r->Value, r->Found, d->Found, d->Value); };
    ASSERT_TRUE(p.ProcessMe());
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(std::get<0>(seen[0]), No_Data_Value) << "a blank optional real is no-data, not 0";
    EXPECT_FALSE(std::get<1>(seen[0]));
    EXPECT_TRUE(std::get<2>(seen[0]));
    EXPECT_EQ(std::get<3>(seen[0]), Encode_Date(2021, 3, 14));
    EXPECT_EQ(std::get<0>(seen[1]), No_Data_Value);
    EXPECT_FALSE(std::get<2>(seen[1])) << "an unreadable date is not found";
    EXPECT_EQ(std::get<3>(seen[1]), 0);
    EXPECT_EQ(std::get<0>(seen[2]), 2.5);
    EXPECT_FALSE(std::get<2>(seen[2]));

    // A required date refuses the unreadable one, and Get_Date names it.
    TProbe q(&g, [&](TProbe& s) { s.DefCol(d, 3, true); });
    ASSERT_TRUE(q.ProcessMe());
    // Row 2 is refused for its unreadable date and row 3 for its blank one.
    EXPECT_EQ(q.rows, (std::vector<int>{1}));
    TDateTime when = 0;
    // Cleared by hand so that the call takes its failure path whatever the walk left behind. The
    // message quotes the cell of row 2, the row passed in, although the walk went on to row 3.
    d->Found = false;
    EXPECT_FALSE(q.Get_Date(d, 2, "Sample Date", when));
    EXPECT_TRUE(log.Has_Line_Containing("Error: Bad Sample Date (\"not a date\") within row #2."));
}

TEST_F(DataGator, MissingOptionKeyMeansColumnZero)
{
    TSuperGrid g;
    Fill(g, {{"7"}});
    TGatorReal* r = nullptr;
    // This form of DefCol takes an option section and key in place of a column number. The key was
    // never written, so the column comes out as 0, which a required real cannot use.
    TProbe p(&g, [&](TProbe& q) { q.DefCol(r, "MY_CMD", "VALUE_COLUMN", true, false, Units_Undefined); });
    EXPECT_FALSE(p.ProcessMe());
    EXPECT_TRUE(p.rows.empty());
    EXPECT_TRUE(log.Has_Line_Containing(
        "Warning: A required datasheet column is invalid or undefined (column 0); processing was skipped."));

    // A string by a missing key reads the row-number column, which is empty.
    TGatorString* s = nullptr;
    TProbe q(&g, [&](TProbe& t) { t.DefCol(s, "MY_CMD", "NAME_COLUMN", false); });
    EXPECT_TRUE(q.ProcessMe());
    EXPECT_EQ(q.rows.size(), 1u);
    EXPECT_EQ(s->column, 0);
    EXPECT_FALSE(s->Found);
}

TEST_F(DataGator, FileLeaseAndBooleanCells)
{
    Write_File(project_folder + "photo.png", "png");
    TSuperGrid g;
    Fill(g, {{"photo.png", "6", "R12W", "T3S", "14", "ne quarter", "yes"},
             {"", "6", "R1E", "T2N", "1", "", "0"},
             {"missing.png", "", "", "", "", "", "T"},
             {"photo.png", "", "", "", "", "", ""}});
    TGatorFile* f = nullptr;
    TGatorLease* l = nullptr;
    TGatorBoolean* b = nullptr;
    // The option holds the number of the column to read: 8 is the seventh text of each list, where
    // the yes, 0 and T cells are.
    Write_Opt_Int(nullptr, "TEST", "FLAG", 8);
    std::vector<TGator_PLSS> lands;
    std::vector<bool> flags;
    TProbe p(&g, [&](TProbe& q) {
        q.DefCol(f, 2, false);
        // The five columns are meridian, range, township, section and legal text, in that order.
        // The file and the lease are both passed as not required, yet an empty or missing file, or
        // land cells that are all empty, still refuses the row.
        q.DefCol(l, 3, 4, 5, 6, 7, false);
        q.DefCol(b, "TEST", "FLAG", false);
    });
    p.on_row = [&](int) {
        lands.push_back(l->PLS_Def);
        flags.push_back(b->Value);
    };
    ASSERT_TRUE(p.ProcessMe());
    // Row 2: empty file cell; row 3: file missing; row 4: all land cells empty.
    ASSERT_EQ(p.rows, (std::vector<int>{1}));
    // The cell holds a bare name and the descriptor holds the full path in the project folder. Row
    // 4 names the same file, so reading Value after the walk does not depend on which row was read
    // last.
    EXPECT_EQ(f->Value, project_folder + "photo.png");
    EXPECT_EQ(lands[0].Meridian, 6);
    // West and south are negative: R12W gives -12 and T3S gives -3.
    EXPECT_EQ(lands[0].Range, -12);
    EXPECT_EQ(lands[0].Township, -3);
    EXPECT_EQ(lands[0].Section, 14);
    // The legal text is put in capitals and loses its blanks, so "ne quarter" becomes NEQUARTER.
    EXPECT_EQ(lands[0].Legal, "NEQUARTER");
    EXPECT_TRUE(flags[0]);
    EXPECT_TRUE(log.Has_Line_Containing("Error: File not found \"" + project_folder + "missing.png\" "));
}

TEST_F(DataGator, DecimalDegreeColumnsAcceptDegreesMinutesSeconds)
{
    Set_Output_Kind(XY_DD);
    TSuperGrid g;
    g.Unitz.XY_Units = XY_DD;
    g.Define_Column(2, "Lon", ctXY, XY_DD, taRightJustify);
    g.Define_Column(3, "Lat", ctXY, XY_DD, taRightJustify);
    // Row 1 works out as 105 + 30/60 = 105.5, negative for W, and 40 + 15/60 + 36/3600 = 40.26.
    // Row 2 shows that plain signed degrees are still read from the same columns.
    Fill(g, {{"105d30m0W", "40°15'36\""}, {"-104.25", "39.5"}});
    TGatorXY* xy = nullptr;
    std::vector<xy_type> pts;
    TProbe p(&g, [&](TProbe& q) { q.DefCol(xy, 2, 3, true, true, XY_DD); });
    p.on_row = [&](int) { pts.push_back({xy->X, xy->Y}); };
    ASSERT_TRUE(p.ProcessMe());
    ASSERT_EQ(pts.size(), 2u);
    EXPECT_NEAR(pts[0].X, -105.5, 1e-12);
    EXPECT_NEAR(pts[0].Y, 40.26, 1e-12);
    EXPECT_EQ(pts[1].X, -104.25);
    // Sheet and project both use decimal degrees, so reading the minutes and seconds is part of
    // parsing the cell and not a coordinate conversion.
    EXPECT_FALSE(xy->fConvertVals);
}

TEST_F(DataGator, XYPairsAreConvertedIntoTheProjectOutputSystem)
{
    Set_Output_Kind(XY_DD);
    TSuperGrid g;
    // The grid's own settings describe the source system; the target is the project output set
    // above. Both are needed before the columns are defined.
    g.Unitz.XY_Units = XY_UTM_Meters;
    g.Unitz.UTM_Zone = 13;
    g.Unitz.DatumIdx = 22;
    g.Define_Column(2, "E", ctXY, XY_UTM_Meters, taRightJustify);
    g.Define_Column(3, "N", ctXY, XY_UTM_Meters, taRightJustify);
    Fill(g, {{"500000", "4500000"}, {"", "4500000"}});
    TGatorXY* xy = nullptr;
    std::vector<xy_type> pts;
    TProbe p(&g, [&](TProbe& q) { q.DefCol(xy, 2, 3, true, true, XY_DD); });
    p.on_row = [&](int) { pts.push_back({xy->X, xy->Y}); };
    ASSERT_TRUE(p.ProcessMe());
    ASSERT_TRUE(xy->fConvertVals);
    ASSERT_EQ(pts.size(), 1u) << "a pair with an empty cell is refused when required";
    // An easting of 500000 lies on the central meridian of a UTM zone, and for zone 13 that is 13
    // * 6 - 183 = -105 degrees.
    EXPECT_NEAR(pts[0].X, -105.0, 1e-9) << "the zone's central meridian";
    EXPECT_NEAR(pts[0].Y, 40.65, 0.01);
}

TEST_F(DataGator, OptionalXYPairWithUnreadableCellsLetsTheRowThrough)
{
    TSuperGrid g;
    g.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
    g.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
    Fill(g, {{"abc", "5", "k"}});
    TGatorXY* xy = nullptr;
    TProbe p(&g, [&](TProbe& q) { q.DefCol(xy, 2, 3, false, false, XY_LCS_Meters); });
    ASSERT_TRUE(p.ProcessMe());
    EXPECT_EQ(p.rows.size(), 1u);
    // The row arrives although X could not be read, so Process_Row has to test Found before it
    // uses the coordinates of an optional pair.
    EXPECT_FALSE(xy->Found);
}

TEST_F(DataGator, XYColumnChecksAtDefinition)
{
    TSuperGrid g;
    g.Define_Column(2, "X", ctZVALUE, Linear_Feet, taRightJustify);
    Fill(g, {{"1", "2"}});
    TGatorXY* xy = nullptr;
    // Units are not marked as required here, but a column that carries feet is still refused:
    // known units of the wrong kind fail at definition, before any row is read.
    TProbe p(&g, [&](TProbe& q) { q.DefCol(xy, 2, 3, true, false, XY_LCS_Meters); });
    EXPECT_FALSE(p.ProcessMe());
    EXPECT_TRUE(log.Has_Line_Containing("Warning: Coordinate conversion was skipped because the selected XY column "
                                        "units are not coordinate units (Feet to Local Meters)."));
    log.Lines.clear();
    // Column 120 lies beyond the grid's 100 columns. The whole pair is refused even though column
    // 2 exists, and the pointer stays null.
    TProbe q(&g, [&](TProbe& s) { s.DefCol(xy, 2, 120, true, true, XY_LCS_Meters); });
    EXPECT_FALSE(q.ProcessMe());
    EXPECT_EQ(xy, nullptr);
    EXPECT_TRUE(log.Has_Line_Containing("(X column 2, Y column 120, available columns 1..100); processing was skipped."));
    log.Lines.clear();
    // With no grid at all the definition is refused and logged in the same way, so a probe may be
    // built on a null grid.
    TProbe r(nullptr, [&](TProbe& s) { s.DefCol(xy, 2, 3, true, true, XY_LCS_Meters); });
    EXPECT_FALSE(r.ProcessMe());
    EXPECT_TRUE(log.Has_Line_Containing("because no datasheet is available; processing was skipped."));
}

TEST_F(DataGator, MissingCoordinateUnitsAreFixedOrTheRunIsAbandoned)
{
    {
        TSuperGrid g;
        Fill(g, {{"10", "20"}});
        TScriptedDialogs script;
        // Both columns lack units while units are required, which brings up the question. Abort
        // ends the run and leaves the sheet as it was, with column 2 still undefined.
        script.Expect(TDialogKind::dkTask, "Coordinate types and units are not defined", mrAbort);
        TGatorXY* xy = nullptr;
        TProbe p(&g, [&](TProbe& q) { q.DefCol(xy, 2, 3, true, true, XY_LCS_Meters); });
        EXPECT_FALSE(p.ProcessMe());
        EXPECT_EQ(xy, nullptr);
        EXPECT_EQ(g.ColUnit[2], Units_Undefined);
        script.Verify();
    }
    {
        TSuperGrid g;
        Fill(g, {{"10", "20"}});
        TScriptedDialogs script;
        script.Expect(TDialogKind::dkTask, "not defined for the designated X and Y columns", mrYes);
        TGatorXY* xy = nullptr;
        TProbe p(&g, [&](TProbe& q) { q.DefCol(xy, 2, 3, true, true, XY_LCS_Meters); });
        EXPECT_TRUE(p.ProcessMe());
        EXPECT_EQ(p.rows.size(), 1u);
        // Answering yes changes the sheet itself and not just this run: both columns become
        // coordinate columns in the requested units, and the grid's own coordinate units follow.
        EXPECT_EQ(g.ColType[2], ctXY);
        EXPECT_EQ(g.ColType[3], ctXY);
        EXPECT_EQ(g.ColUnit[3], XY_LCS_Meters);
        EXPECT_EQ(g.Unitz.XY_Units, XY_LCS_Meters);
        EXPECT_EQ(xy->X, 10);
        script.Verify();
    }
}

TEST_F(DataGator, CellParserMatchesTheFullParserOnEveryForm)
{
    TFormatSettings german = Fixed_Format;
    // Swapping the two separators makes 1,234.5 and 1.234,5 trade places, so each grouping form is
    // tried both as the natural and as the foreign one.
    german.DecimalSeparator = ",";
    german.ThousandSeparator = ".";
    const char* texts[] = {"12",    "-3.5",  "+4",     " 7.25 ", "1e5",     "2.5E-3", "12E",   "12W",
                           "N45E",  "S10W",  "5 1/2",  "-5 1/2", "1,234.5", "1.234,5", "abc",  "",
                           "  ",    "-1e27", "-2e27",  "1e999",  ".5",      "5.",     "1.2.3", "--1",
                           "0x10",  "3,5",   "1.5e+2", "e5",     "120w",    "4 W"};
    for (const TFormatSettings* f : std::vector<const TFormatSettings*>{&Fixed_Format, &german}) {
        for (const char* t : texts) {
            SCOPED_TRACE(std::string("\"") + t + "\" decimal " + f->DecimalSeparator);
            double fast = 0, full = 0;
            const bool a = Gator_Parse_Number(t, fast, *f);
            // The full parser is the reference, so no expected values are listed. Any change to
            // one parser has to be matched in the other.
            const bool b = Parse_Number_Cell_Fmt(t, full, *f);
            EXPECT_EQ(a, b);
            if (a && b) {
                // Compared exactly and only where both accept: the short route must give the very
                // same double, and what a refused text leaves in the output does not matter.
                EXPECT_EQ(fast, full);
            }
        }
    }
}

TEST_F(DataGator, HotlinkEscapesTextsAndPacksOnlyTheSheetsImages)
{
    namespace fs = std::filesystem;
    Write_File(project_folder + "core.jpg", "jpg");
    fs::create_directories(project_folder + "pics");
    Write_File(project_folder + "pics/box.jpg", "jpg");
    Write_File(tmp.dir() + "secret.key", "key");
    const std::string outside = tmp.dir() + "secret.key";
    // Apart from the INCLUDE switches, each value is a column number of the sheet defined below,
    // so the two have to be changed together.
    for (const auto& [key, value] : std::vector<std::pair<std::string, int>>{{"INCLUDE", 1},
                                                                               {"INCLUDE_DESCRIPTIONS", 1},
                                                                               {"DESCRIPTION_START_COLUMN", 2},
                                                                               {"DESCRIPTION_END_COLUMN", 3},
                                                                               {"INCLUDE_COLUMN_TITLES", 1},
                                                                               {"INCLUDE_IMAGES", 1},
                                                                               {"IMAGE_COLUMN", 4},
                                                                               {"INCLUDE_LINKS", 1},
                                                                               {"LINK_COLUMN", 5},
                                                                               {"LINK_CAPTION_COLUMN", 6}})
        Write_Opt_Int(nullptr, "GE_HOTLINK", key, value);
    TSuperGrid g(Datasheet_Personality);
    g.Define_Column(2, "Name <b>", ctTEXT, Units_Undefined, taLeftJustify);
    g.Define_Column(3, "Depth", ctZVALUE, Linear_Feet, taRightJustify);
    const int r0 = g.FixedRows();
    g.Add(2, r0, "MW-1 & \"deep\"");
    g.Add(3, r0, "<script>x</script>");
    g.Add(4, r0, "core.jpg");
    g.Add(5, r0, "http://example.com/?a=1&b=\"2\"");
    g.Add(6, r0, "Log <1>");
    g.Add(2, r0 + 1, "MW-2");
    g.Add(4, r0 + 1, "../secret.key");
    g.Add(2, r0 + 2, "MW-3");
    g.Add(4, r0 + 2, "pics/box.jpg");
    g.Add(2, r0 + 3, "MW-4");
    g.Add(4, r0 + 3, outside);
    g.Add(5, r0 + 3, "notes.html");
    g.Add(2, r0 + 4, "MW-5");
    g.Add(4, r0 + 4, "pics\\box.jpg");
    TGatorHotlink* h = nullptr;
    std::vector<std::string> html;
    TProbe p(&g, [&](TProbe& q) { q.Define(h); });
    // The finished text sits in the probe and not in the descriptor, and it belongs to the current
    // row, so it is copied here.
    p.on_row = [&](int) { html.push_back(p.GatorHotlink); };
    ASSERT_TRUE(p.ProcessMe());
    ASSERT_EQ(html.size(), 5u);
    // The parts come in a fixed order: descriptions, image, link. A title takes its column's unit,
    // as in Depth (Feet), and titles, cell texts, the link address and its caption are all
    // escaped.
    EXPECT_EQ(html[0], "Name &lt;b&gt;: MW-1 &amp; &quot;deep&quot;<br/>Depth (Feet): &lt;script&gt;x&lt;/script&gt;<br/>"
                       "<img src=\"core.jpg\"/><br/>"
                       "<a href=\"http://example.com/?a=1&amp;b=&quot;2&quot;\">Log &lt;1&gt;</a>");
    EXPECT_EQ(html[1].find("<img"), std::string::npos) << "a name leading out of the project folder is refused";
    EXPECT_NE(html[2].find("<img src=\"pics/box.jpg\"/>"), std::string::npos);
    EXPECT_NE(html[3].find("<img src=\"" + outside + "\"/>"), std::string::npos) << "an absolute name as written";
    // This row has no caption cell, so the link's address doubles as its visible text.
    EXPECT_NE(html[3].find("<a href=\"notes.html\">notes.html</a>"), std::string::npos);
    EXPECT_NE(html[4].find("<img src=\"pics\\box.jpg\"/>"), std::string::npos) << "a Windows folder separator";
    // The file list gathers over the whole walk. Two rows name box.jpg, one with each kind of
    // slash, yet it is listed once, with a forward slash, while the page text keeps the backslash
    // as typed.
    EXPECT_EQ(p.GatorFileList, (std::vector<std::string>{project_folder + "core.jpg", project_folder + "pics/box.jpg",
                                                         outside}));
}

TEST_F(DataGator, HotlinkWithoutDescriptionRangeOrImageColumn)
{
    Write_Opt_Int(nullptr, "GE_HOTLINK", "INCLUDE", 1);
    Write_Opt_Int(nullptr, "GE_HOTLINK", "INCLUDE_DESCRIPTIONS", 1);
    // The range runs from 3 back to 2, so it covers no columns and yields no description.
    Write_Opt_Int(nullptr, "GE_HOTLINK", "DESCRIPTION_START_COLUMN", 3);
    Write_Opt_Int(nullptr, "GE_HOTLINK", "DESCRIPTION_END_COLUMN", 2);
    Write_Opt_Int(nullptr, "GE_HOTLINK", "INCLUDE_IMAGES", 1);
    Write_Opt_Int(nullptr, "GE_HOTLINK", "IMAGE_COLUMN", 1);  // the Use column names no file
    // A file with this name exists so that a Use cell of 1, if it were taken for an image name,
    // would be found and would show up in the result.
    Write_File(project_folder + "1", "not an image");
    TSuperGrid g;
    Fill(g, {{"a", "b"}});
    TGatorHotlink* h = nullptr;
    TProbe p(&g, [&](TProbe& q) { q.Define(h); });
    // The starting text tells an empty hot-link apart from a callback that never ran.
    std::string html = "unset";
    p.on_row = [&](int) { html = p.GatorHotlink; };
    ASSERT_TRUE(p.ProcessMe());
    EXPECT_EQ(html, "");
    EXPECT_TRUE(p.GatorFileList.empty());

    Write_Opt_Int(nullptr, "GE_HOTLINK", "INCLUDE", 0);
    TProbe q(&g, [&](TProbe& s) { s.Define(h); });
    ASSERT_TRUE(q.ProcessMe());
    // The pointer still held the first probe's descriptor, so Define sets it to null when
    // hot-links are switched off.
    EXPECT_EQ(h, nullptr);
}

TEST_F(DataGator, AddFileKeepsEachFileOnceAndReportsMissingOnes)
{
    Write_File(project_folder + "a.png", "x");
    // Adding files needs no grid, so none is given.
    TDataGator p(0, nullptr, false);
    p.Add_File(project_folder + "a.png");
    // This name differs from the first only in case, and the list stays at one entry.
    p.Add_File(project_folder + "A.PNG");
    EXPECT_EQ(p.GatorFileList.size(), 1u);
    p.Add_File(project_folder + "gone\".png");
    EXPECT_EQ(p.GatorFileList.size(), 1u);
    // The quote inside the file name is doubled in the logged line, which keeps the quoted name
    // readable as one piece.
    EXPECT_TRUE(log.Has_Line_Containing("Error: File not found \"" + project_folder + "gone\"\".png\""));
}

TEST_F(DataGator, ColumnStatisticsWithAReport)
{
    TSuperGrid g;
    Fill(g, {{"1"}, {"2"}, {"x"}, {"3"}, {"4"}, {"100"}});
    g.Set_Cell(1, g.FixedRows() + 5, "0");
    Write_Opt_String(nullptr, "UNIVARIATE", "PRIMARY_TITLE", "Depth statistics");
    TSuperGrid ledger;
    TDataGator p(0, &g, false);
    // The lower limit of 2 is on and the upper one is off. Of 1, 2, x, 3, 4 and 100, the 1 falls
    // to the limit, x is no number and the 100 is in a row switched off above. That leaves 2, 3
    // and 4, so the population and the mean are both 3, and a value equal to the limit is kept.
    p.Compute_Column_Stats(2, true, 2, false, 0, &ledger);
    ASSERT_TRUE(p.Column_Stats);
    EXPECT_EQ(p.Column_Stats->Population, 3);
    EXPECT_EQ(p.Column_Stats->Min_Filter_Population, 1);
    EXPECT_EQ(p.Column_Stats->Mean, 3);
    // Cells takes the column first and then the row. Descriptions go in column 2 and results in
    // column 3, with the headings in row 0, the marked title in row 1 and a blank row before the
    // figures.
    EXPECT_EQ(ledger.Cells(2, 1), "Depth statistics" + Ledger_Title_Mark);
    EXPECT_EQ(ledger.Cells(2, 2), "");
    EXPECT_EQ(ledger.Cells(2, 3), "Population");
    EXPECT_EQ(ledger.Cells(3, 3), "3");
    EXPECT_EQ(ledger.Cells(2, 8), "Mean");
    EXPECT_EQ(ledger.Cells(3, 8), "3.0");
    EXPECT_EQ(ledger.Cells(3, 0), "Results");
    EXPECT_EQ(ledger.Cells(2, 0), "Description");
}
