// Interval compositing on a fixture project of three boreholes: one table of cases per method
// (depth and elevation steps, the whole borehole, stratigraphic units, the part between two
// grid surfaces, density weighting), the boreholes whose output is replaced, the overwrite
// question and its playlist warning, and failures that leave the database byte for byte as it
// was.

#include "tests/database/DownholeTestEnv.h"

#include "database/Composite_Levels.h"
#include "database/Grid_Surfaces.h"

#include <cmath>
#include <limits>

namespace {

// Drives IDataComposite with one set of arguments per run and compares the rows it writes, the
// questions it asks and the state of the whole database. The argument defaults describe a
// whole-borehole run from interval type 1 into type 2, so a test changes just the fields it is
// about. Input rows go in through Values, the run is started directly or with its overwrite
// question already answered, and the result is read back as text. Dialog answers must be queued
// before the run that asks for them.
struct TArgs {
    int Method = 3;
    double Elevation = 0, ElevIncr = 10, DepthIncr = 3, Gap = 0;
    int BoreOpts = 0;
    bool Density = false;
    int In = 1, Out = 2, DensityTrack = 3;
    std::string Unit, Upper = "upper.vngrd", Lower = "lower.vngrd";
};

// The three boreholes differ in what selects them: B-1 is the current one, B-2 is enabled but not
// current, and B-3 is disabled.
class DmfComposite : public DownholeFixture {
protected:
    void SetUp() override
    {
        DownholeFixture::SetUp();
        // A collar at 25 turns the grid elevations 22 and 18 into depths 3 and 7, and the total
        // depth of 10 puts the bottom at elevation 15.
        Sql("UPDATE Location SET Elevation = 25, TotalDepth = 10 WHERE BhId = " + std::to_string(bh));
        bh2 = AddBorehole("B-2", 50, 50, 20, 10);
        bh3 = AddBorehole("B-3", 90, 90, 100, 10, -1e27, false);
        Sql("INSERT INTO IntervalType (IntervalTypeId, Name) VALUES (1, 'Grade'), (2, 'Composite'), (3, 'Density');"
            "INSERT INTO StratType (StratTypeId, Name) VALUES (1, 'Sand')");
        Write_Current_Borehole_Name(nullptr, "B-1");
        previous = Set_Grid_Surface_Loader([this](const std::string& file) -> TGrid_Surface {
            if (file == "upper.vngrd") return [this](double, double) { return upper; };
            if (file == "lower.vngrd") return [this](double, double) { return lower; };
            Devavu_Error("Could not load the grid " + file, 0);
            return {};
        });
        Open();
    }
    void TearDown() override
    {
        Set_Grid_Surface_Loader(previous);
        DownholeFixture::TearDown();
    }
    // Rows "(Depth1, Depth2, Value), ..." of a type in a borehole.
    void Values(int bhId, int type, const std::string& rows)
    {
        std::string sql;
        std::string rest = rows;
        // Takes the text between the next pair of parentheses as it stands for the last three
        // columns. "(2, 4, 10), (6, 8, 20)" becomes two INSERT statements, and text without a
        // parenthesis adds nothing. An opening parenthesis needs its closing one, because the
        // search goes on after it.
        while (!rest.empty()) {
            const size_t open = rest.find('('), close = rest.find(')');
            if (open == std::string::npos) break;
            sql += "INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + std::to_string(bhId) + ", " +
                   std::to_string(type) + ", " + rest.substr(open + 1, close - open - 1) + ");";
            rest = rest.substr(close + 1);
        }
        if (!sql.empty()) Sql(sql);
    }
    void Run(const TArgs& a)
    {
        dm->IDataComposite(a.In, a.Out, a.Method, a.Unit, a.Elevation, a.ElevIncr, a.DepthIncr, a.Gap, a.Upper, a.Lower, a.BoreOpts,
                           a.Density, a.DensityTrack);
    }
    // Queues the Yes before starting the run. The full text of the question is expected here,
    // including the name of output type 2.
    void Confirmed(const TArgs& a)
    {
        dialogs.Expect(TDialogKind::dkMessage, "All of the data for \"Composite\" track will be deleted. Do you wish to continue?", mrYes);
        Run(a);
    }
    // Sorting by Depth1 makes the text independent of the order in which the rows were written.
    std::string Output(int bhId) { return Rows("SELECT Depth1, Depth2, Value FROM Interval WHERE IntervalTypeId = 2 AND BhId = " + std::to_string(bhId) + " ORDER BY Depth1;"); }
    // The dump holds the schema and the rows of all tables as SQL, so comparing two dumps also
    // reveals changes outside Interval.
    std::string Dump() { return Sqlite3(db, ".dump").out; }

    int bh2 = 0, bh3 = 0;
    double upper = 22, lower = 18;
    TGrid_Surface_Loader previous;
};

}  // namespace

TEST(CompositeLevels, TheRunStartsAboveTheCollarAndEndsAtOrBelowTheBottom)
{
    // Levels lie at origin plus whole steps. An elevation exactly on a level is settled by its
    // side of the origin: 20 above origin 0 gives 30 and 20, 20 below origin 100 gives 20 and 10,
    // and an elevation at the origin gives the origin twice. The row with origin 1e9 is about two
    // billion steps away and must still hit 3.5 and 3.0 exactly.
    struct Case {
        double origin, step, elevation, top, bottom;
    } cases[] = {
        {0, 10, 25, 30, 20},  {0, 10, 20, 30, 20},   {100, 10, 20, 20, 10}, {0, 10, -5, 0, -10},
        {0, 10, 0, 0, 0},   {0, 10, -20, -20, -30}, {1e9, 0.5, 3.2, 3.5, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.elevation);
        EXPECT_EQ(Composite_Top_Level(c.origin, c.step, c.elevation), c.top);
        EXPECT_EQ(Composite_Bottom_Level(c.origin, c.step, c.elevation), c.bottom);
    }
}

TEST_F(DmfComposite, EachMethodGivesItsCompositeIntervalsAndValues)
{
    // The method numbers used below are 0 for a stratigraphic unit, 1 for elevation steps, 2 for
    // depth steps, 3 (the default) for the whole borehole and 4 for the part between two grids.
    TArgs steps;
    steps.Method = 2;
    TArgs whole;
    TArgs gap;
    gap.Gap = 1;
    TArgs elevation;
    elevation.Method = 1;
    TArgs unit;
    unit.Method = 0;
    unit.Unit = "Sand";
    TArgs density;
    density.Density = true;
    TArgs grids;
    grids.Method = 4;
    // Worked values: (2*10 + 2*20) / 10 = 6, and with a background of 1 over the 6 uncovered units
    // (20 + 40 + 6) / 10 = 6.6. The constant density of 2.5 cancels out, leaving 4*4 / 10 = 1.6.
    // Elevation steps use the levels 30, 20 and 10, which from a collar at 25 give depths 0, 5 and
    // 15. Step composites are not cut at the total depth of 10, hence the ends at 12 and 15.
    struct Case {
        const char* what;
        TArgs args;
        const char* input;
        const char* expected;
    } cases[] = {
        {"depth steps of 3 over a TD of 10", steps, "(0, 12, 1)", "0.0|3.0|1.0\n3.0|6.0|1.0\n6.0|9.0|1.0\n9.0|12.0|1.0\n"},
        {"the whole borehole, length-weighted", whole, "(2, 4, 10), (6, 8, 20)", "0.0|10.0|6.0\n"},
        {"the background fills the uncovered length", gap, "(2, 4, 10), (6, 8, 20)", "0.0|10.0|6.6\n"},
        {"no composite without input; touching a composite's top adds nothing", steps, "(0, 3, 5)", "0.0|3.0|5.0\n"},
        {"elevation steps from the first level above a collar at 25", elevation, "(0, 15, 2)", "0.0|5.0|2.0\n5.0|15.0|2.0\n"},
        {"the intervals of a stratigraphic unit, an open base ending at TD", unit, "(0, 8, 4), (8, 10, 6)", "2.0|6.0|4.0\n8.0|10.0|6.0\n"},
        {"density-weighted", density, "(2, 6, 4)", "0.0|10.0|1.6\n"},
        {"between two grid surfaces", grids, "(0, 10, 2)", "3.0|7.0|2.0\n"},
    };
    Write_Opt_Bool(nullptr, "STRAT_TYPE", "TABLE", true);
    // Two separate layers of one unit give two composites. The NULL base of the second is taken as
    // the total depth, 10.
    Sql("INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES (" + std::to_string(bh) + ", 2, 6, 1), (" + std::to_string(bh) +
        ", 8, NULL, 1)");
    Values(bh, 3, "(0, 10, 2.5)");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears input and output between cases but leaves the density rows of type 3, which are
        // shared by the whole table.
        Sql("DELETE FROM Interval WHERE IntervalTypeId IN (1, 2)");
        Values(bh, 1, c.input);
        Confirmed(c.args);
        EXPECT_EQ(Output(bh), c.expected);
        // Composites are written without coordinates; the borehole is marked through NeedXYZCalc
        // instead.
        EXPECT_EQ(Rows("SELECT count(*) FROM Interval WHERE IntervalTypeId = 2 AND X1 IS NOT NULL;"), "0\n");
    }
    EXPECT_EQ(Sqlite3(db, "PRAGMA integrity_check;").out, "ok\n");
    dialogs.Verify();
}

TEST_F(DmfComposite, OnlyTheBoreholesOfTheRunLoseTheirOldOutputAndTheyAreMarkedForPositions)
{
    for (int b : {bh, bh2, bh3}) {
        Values(b, 1, "(0, 10, 3)");
        Values(b, 2, "(0, 1, 99)");
    }
    // Clears the marks so that a 1 found later must come from a run.
    Sql("UPDATE Location SET NeedXYZCalc = 0");
    TArgs current;
    Confirmed(current);
    EXPECT_EQ(Output(bh), "0.0|10.0|3.0\n");
    EXPECT_EQ(Output(bh2), "0.0|1.0|99.0\n") << "a borehole outside the run keeps its rows";
    EXPECT_EQ(Output(bh3), "0.0|1.0|99.0\n");
    EXPECT_EQ(Rows("SELECT Name, NeedXYZCalc FROM Location ORDER BY Name;"), "B-1|1\nB-2|0\nB-3|0\n");

    // B-2 lost its input: its old composite goes with the enabled boreholes' run all the same.
    Sql("DELETE FROM Interval WHERE IntervalTypeId = 1 AND BhId = " + std::to_string(bh2));
    TArgs enabled;
    // 0 stands for the current borehole, 1 for the enabled ones and 2 for all, disabled ones
    // included.
    enabled.BoreOpts = 1;
    Confirmed(enabled);
    EXPECT_EQ(Output(bh2), "");
    EXPECT_EQ(Output(bh3), "0.0|1.0|99.0\n") << "disabled";
    TArgs all;
    all.BoreOpts = 2;
    Confirmed(all);
    EXPECT_EQ(Output(bh3), "0.0|10.0|3.0\n");
    // B-2 stays at 0 because it lost its old rows without getting new ones.
    EXPECT_EQ(Rows("SELECT Name, NeedXYZCalc FROM Location ORDER BY Name;"), "B-1|1\nB-2|0\nB-3|1\n");
    dialogs.Verify();
}

TEST_F(DmfComposite, APlaylistOrBatchRunLogsTheWarningInsteadOfAsking)
{
    Values(bh, 1, "(0, 10, 3)");
    DNA->Playlist_Mode = true;
    Run(TArgs());
    // The mode must be switched off again, or the next run would log instead of asking.
    DNA->Playlist_Mode = false;
    EXPECT_TRUE(log.Has("Warning: Existing \"Composite\" track will be overwritten during Playlist processing."));
    EXPECT_EQ(Output(bh), "0.0|10.0|3.0\n");
    EXPECT_TRUE(dialogs.Asked().empty());

    // No keeps everything as it was, without a message.
    dialogs.Expect(TDialogKind::dkMessage, "Overwrite?", mrNo);
    Values(bh, 1, "(0, 10, 5)");
    // Taken after the new input is in place, so that any difference comes from the run itself.
    const std::string with_input = Dump();
    Run(TArgs());
    EXPECT_EQ(Dump(), with_input);
    EXPECT_EQ(dialogs.Asked().back().DlgType, mtWarning);
    dialogs.Verify();
}

TEST_F(DmfComposite, AFailedRunLeavesTheDatabaseAsItWas)
{
    Values(bh, 1, "(0, 10, 1)");
    // An old output row is needed here: a run that cleared the output before failing would lose
    // the 42 and show in the dump.
    Values(bh, 2, "(0, 5, 42)");
    // Density stops at 8 while the borehole goes to 10, which produces the gap from 8 to 10 in the
    // density case.
    Values(bh, 3, "(0, 8, 2.5)");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    auto with = [](auto change) {
        TArgs a;
        change(a);
        return a;
    };
    struct Case {
        const char* what;
        TArgs args;
        // Whether the overwrite question comes before the failure. Track, background and increment
        // errors are found before it; an unknown method, borehole choice or unit, a grid and the
        // data themselves are found after it.
        bool asks;
        std::string message;
    } cases[] = {
        {"no input track", with([](TArgs& a) { a.In = 0; }), false, "Choose valid input and output I-Data tracks."},
        {"the same tracks", with([](TArgs& a) { a.Out = 1; }), false,
         "Input and Output tracks are the same.  You must choose or create a separate track for the output."},
        {"no background", with([&](TArgs& a) { a.Gap = nan; }), false, "Choose a valid background grade."},
        {"density into the output", with([](TArgs& a) { a.Density = true; a.DensityTrack = 2; }), false,
         "Choose a density I-Data track different from the output track."},
        {"no increment", with([](TArgs& a) { a.Method = 2; a.DepthIncr = 0; }), false,
         "Compositing increments must be positive finite numbers."},
        {"no such method", with([](TArgs& a) { a.Method = 7; }), true, "Unknown Composition method requested (7)."},
        {"no such borehole choice", with([](TArgs& a) { a.BoreOpts = 5; }), true, "Unknown Borehole option given (5)."},
        {"no such unit", with([](TArgs& a) { a.Method = 0; a.Unit = "Clay"; }), true, "The stratigraphic unit \"Clay\" was not found.\""},
        {"a grid that does not load", with([](TArgs& a) { a.Method = 4; a.Lower = "gone.vngrd"; }), true, "Could not load the grid gone.vngrd"},
        {"a density gap", with([](TArgs& a) { a.Density = true; }), true,
         "Density weighting: borehole ID " + std::to_string(bh) +
             ", composite 0 to 10: Missing density coverage from depth 8 to 10. Output data were not changed."},
        {"a composite that overflows", with([](TArgs& a) { a.BoreOpts = 1; }), true, ""},
    };
    // B-1 composites well; B-2's value overflows its composite.
    Values(bh2, 1, "(0, 10, 1e308)");
    // Fills in the text of the last row, so the overflow case has to stay last. A value of 1e308
    // over 10 units of depth sums to 1e309, beyond the largest double of about 1.8e308. That case
    // runs over the enabled boreholes, so B-1's good composite must be dropped along with it.
    cases[std::size(cases) - 1].message = "LCW: invalid composite for borehole ID " + std::to_string(bh2) + ". Output data were not changed.";
    // One dump serves all cases, so a change left behind by one of them makes the following ones
    // fail too.
    const std::string before = Dump();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.asks) dialogs.Expect(TDialogKind::dkMessage, "Overwrite?", mrYes);
        dialogs.Expect(TDialogKind::dkTask, c.message, mrOk);
        Run(c.args);
        EXPECT_EQ(dialogs.Pending(), 0u);
        EXPECT_EQ(Dump(), before);
    }
    Sql("DELETE FROM Interval WHERE IntervalTypeId = 1");
    const std::string empty = Dump();
    dialogs.Expect(TDialogKind::dkMessage, "Overwrite?", mrYes);
    dialogs.Expect(TDialogKind::dkTask, "No LCW composites were produced. Output data were not changed.", mrOk);
    Run(TArgs());
    EXPECT_EQ(Dump(), empty);

    // The path errors of the grid method are raised after the clean-up.
    Values(bh, 1, "(0, 10, 1)");
    Sql("UPDATE Location SET TotalDepth = 0 WHERE BhId = " + std::to_string(bh));
    const std::string no_depth = Dump();
    dialogs.Expect(TDialogKind::dkMessage, "Overwrite?", mrYes);
    // This error reaches the caller as an exception, so no task dialog is queued. ADD_FAILURE
    // catches a run that returns normally.
    try {
        Run(with([](TArgs& a) { a.Method = 4; }));
        ADD_FAILURE() << "an invalid total depth was accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "LCW: invalid total depth for borehole ID " + std::to_string(bh) + ". Output data were not changed.");
    }
    EXPECT_EQ(Dump(), no_depth);
    dialogs.Verify();
}
