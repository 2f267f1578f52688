// The per-borehole run shared by the downhole computations: which boreholes it visits, the
// track checks, the depth units of written rows, the replace of each borehole as one savepoint
// (an error rolls that borehole back, keeps the earlier ones and still recalculates their
// positions), the abort between boreholes, and the command rows as they are registered.

#include "commands/Command_Registry.h"
#include "compilers/downhole/Resamplers.h"
#include "core/Cancellation.h"
#include "tests/compilers/downhole/Downhole_Test_Env.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>

namespace {

// A member that writes one point per borehole at a fixed computing depth, and can act on the
// borehole it visits.
class TTest_Writer : public TPdata_Log {
public:
    using TPdata_Log::TPdata_Log;
    // Called after the new row is inserted, so an exception thrown from here leaves a cleared
    // track and a new row for the run to undo. An empty function is skipped.
    std::function<void(std::int32_t)> On_Borehole;
    // In the computing unit; 3.048 m is exactly 10 ft, which makes the unit conversion easy to
    // check.
    double Depth = 3.048;
    std::vector<std::int32_t> Visited;
    // Follows the sequence of a real computation: prepare the insert, clear the borehole's old
    // rows, add the new one, then mark the borehole for position recalculation. If the hook
    // throws, the marking is not reached.
    void Process_Log(std::int32_t BhId) override
    {
        // Recorded before any database work, so a borehole that fails later still counts as
        // visited.
        Visited.push_back(BhId);
        Prepare_PData_Insert(output_track, BhId);
        clear_pdata_track(output_track);
        add_pdata_record(Depth, 1);
        if (On_Borehole) On_Borehole(BhId);
        // Called twice on purpose: the tests then check that BhIds still holds the borehole once.
        reset_xyz_recalc_flag();
        reset_xyz_recalc_flag();
        qInsertPData.reset();
    }
};

// Supplies an existing point track as input and a new, empty one as output. TTest_Writer never
// reads the input values, but the run checks both tracks before it starts.
class Log_Analyses : public Downhole_Env {
protected:
    void SetUp() override
    {
        Downhole_Env::SetUp();
        gamma = dm->GetTrackId("Gamma", dttPData);
        out = New_Track("Point", "Out");
    }
    int gamma = -1, out = -1;
};

TEST_F(Log_Analyses, TrackChecksRefuseTheRunBeforeAnyBorehole)
{
    const int iin = New_Track("Interval", "In"), iout = New_Track("Interval", "Out");
    struct Case {
        bool interval;
        int in, out;
        const char* message;
    };
    // An id of -1 stands for a track that was not found, and 999 for an id without a track. The
    // same three refusals are checked for point and for interval tracks, whose messages differ.
    const std::vector<Case> cases = {
        {false, gamma, gamma, "Input and output tracks cannot be the same."},
        {false, -1, out, "Input P-Data track does not exist."},
        {false, gamma, -1, "Output P-Data track has not been defined."},
        {true, iin, iin, "Input and output tracks cannot be the same."},
        {true, -1, iout, "Input I-Data track does not exist."},
        {true, iin, 999, "Output I-Data track has not been defined."},
    };
    for (const Case& c : cases) {
        log.Lines.clear();
        // The two resamplers have their own option members, so each is set up through its concrete
        // type and then handed to the base pointer for the common checks.
        std::unique_ptr<TLog_Analyses> run;
        if (c.interval) {
            auto r = std::make_unique<TIdata_Resampler>(*dm);
            r->input_track = c.in;
            r->output_track = c.out;
            r->Sample_Interval = 1;
            run = std::move(r);
        } else {
            auto r = std::make_unique<TPdata_Resampler>(*dm);
            r->input_track = c.in;
            r->output_track = c.out;
            r->sample_interval = 1;
            run = std::move(r);
        }
        // With all boreholes chosen, an empty BhIds cannot come from a selection that matched
        // nothing.
        run->All_Boreholes = ibhAll;
        EXPECT_FALSE(run->Process()) << c.message;
        EXPECT_TRUE(log.Has(std::string("Warning: ") + c.message)) << Logged();
        // This line is logged when the borehole loop begins, so its absence shows that the refusal
        // came earlier.
        EXPECT_FALSE(log.Has("Processing boreholes ...")) << c.message;
        EXPECT_TRUE(run->BhIds.empty());
    }
}

TEST_F(Log_Analyses, TheBoreholesOptionChoosesWhichBoreholesAreVisited)
{
    struct Case {
        TIncludeBoreholes include;
        std::string current;
        std::string disable;  // a WHERE of the boreholes to disable
        std::set<std::string> visited;
    };
    // An empty or unknown current name, or no enabled borehole, visits nothing and is still a
    // successful run. The last case disables every borehole, and the option for all of them
    // ignores that.
    const std::vector<Case> cases = {
        {ibhCurrent, "", "", {}},
        {ibhCurrent, "EX-9", "", {}},
        {ibhCurrent, "EX-2", "", {"EX-2"}},
        {ibhEnabled, "", "Name = 'EX-1'", {"EX-2", "EX-3"}},
        {ibhEnabled, "", "1 = 1", {}},
        {ibhAll, "", "1 = 1", {"EX-1", "EX-2", "EX-3"}},
    };
    for (const Case& c : cases) {
        // The cases share one database, so each first undoes the disabling done by the one before.
        Db().ExecSQL("UPDATE Location SET Enabled = 1");
        if (!c.disable.empty()) Db().ExecSQL("UPDATE Location SET Enabled = 0 WHERE " + c.disable);
        Write_Opt_String(nullptr, "GENERAL", "BOREHOLE_NAME", c.current);
        Db().ExecSQL("DELETE FROM Point WHERE PointTypeId = :T", {TVariant(out)});
        log.Lines.clear();
        TTest_Writer w(*dm);
        w.input_track = gamma;
        w.output_track = out;
        w.All_Boreholes = c.include;
        EXPECT_TRUE(w.Process());
        EXPECT_TRUE(log.Has("Processing boreholes ..."));
        // A set, because the order of visits is not under test; a name that came twice would not
        // show here.
        std::set<std::string> visited;
        for (int id : w.Visited) visited.insert(dm->GetBhName(id));
        EXPECT_EQ(visited, c.visited) << c.current;
        EXPECT_EQ(w.BhIds.size(), c.visited.size()) << "each borehole written is listed once";
        const int rows = Db().ExecSQLScalar("SELECT COUNT(*) FROM Point WHERE PointTypeId = :T", {TVariant(out)}).AsInteger();
        EXPECT_EQ(rows, static_cast<int>(c.visited.size()));
    }
}

TEST_F(Log_Analyses, DepthsAreStoredInTheProjectsZUnitsAndARerunReplaces)
{
    TTest_Writer w(*dm);
    w.input_track = gamma;
    w.output_track = out;
    w.All_Boreholes = ibhAll;
    // The computing depth is in zout and the stored depth in zin, so 3.048 m becomes 3.048 /
    // 0.3048 = 10 ft.
    w.zin = Linear_Feet;
    w.zout = Linear_Meters;
    ASSERT_TRUE(w.Process());
    // The second run uses the same object and must replace its first result, not add to it.
    ASSERT_TRUE(w.Process());
    const auto rows = Points(Bh("EX-1"), out);
    ASSERT_EQ(rows.size(), 1u) << "a rerun replaces the borehole's rows";
    EXPECT_NEAR(rows[0][0], 10, 1e-6) << "3.048 m is stored as 10 ft";
    // Finish placed the written rows on their paths.
    EXPECT_EQ(Db().ExecSQLScalar("SELECT COUNT(*) FROM Point WHERE PointTypeId = :T AND X IS NULL", {TVariant(out)}).AsInteger(), 0);
}

TEST_F(Log_Analyses, AFailingBoreholeIsRolledBackAndTheEarlierOnesKeepTheirRowsAndPositions)
{
    const int first = Bh("EX-1"), second = Bh("EX-2"), third = Bh("EX-3");
    // The value 70 cannot be mistaken for the 1 that the writer inserts, so it identifies the old
    // row after the rollback.
    Add_Point(second, out, 7, TVariant(70.0));
    TTest_Writer w(*dm);
    w.input_track = gamma;
    w.output_track = out;
    w.All_Boreholes = ibhAll;
    // By the time this throws, the old row is already deleted and the new one inserted, so only a
    // rollback can bring back the 70.
    w.On_Borehole = [&](std::int32_t id) {
        if (id == second) throw EDatabaseError("disk full");
    };
    EXPECT_FALSE(w.Process());
    EXPECT_TRUE(log.Has("Error: Borehole EX-2 was left as it was: disk full")) << Logged();
    EXPECT_EQ(Points(first, out).size(), 1u);
    const auto old = Points(second, out);
    ASSERT_EQ(old.size(), 1u);
    EXPECT_EQ(old[0][1], 70) << "the second borehole keeps its old row";
    EXPECT_TRUE(Points(third, out).empty()) << "the run stops at the error";
    // The failed borehole must not be listed, since its rows are the old ones and have not
    // changed.
    EXPECT_EQ(w.BhIds, std::vector<std::int32_t>{first});
    // Position recalculation has to run even though Process returns false, or the rows kept for
    // the first borehole would have no coordinates.
    EXPECT_EQ(Db().ExecSQLScalar("SELECT COUNT(*) FROM Point WHERE BhId = :B AND PointTypeId = :T AND X IS NULL",
                                 {TVariant(first), TVariant(out)})
                  .AsInteger(),
              0)
        << "the first borehole's rows were placed on its path";
    // A transaction left open by the error path would swallow whatever the program writes next.
    EXPECT_FALSE(Db().InTransaction());
    EXPECT_EQ(Db().ExecSQLScalar("PRAGMA integrity_check").AsString(), "ok");
}

TEST_F(Log_Analyses, AnAbortStopsBetweenBoreholes)
{
    TTest_Writer w(*dm);
    w.input_track = gamma;
    w.output_track = out;
    w.All_Boreholes = ibhAll;
    // The request comes in the middle of the first borehole, which is still completed; the run
    // stops before the next.
    w.On_Borehole = [](std::int32_t) { Request_Global_Abort(); };
    EXPECT_FALSE(w.Process());
    // The flag is global and would abort runs in later tests. It is cleared before the remaining
    // checks, and the check above is not fatal, so this line is reached even when that check
    // fails.
    Clear_Global_Abort();
    EXPECT_EQ(w.Visited.size(), 1u);
    EXPECT_EQ(Points(w.Visited[0], out).size(), 1u) << "the borehole done before the abort keeps its rows";
    EXPECT_EQ(Db().ExecSQLScalar("SELECT COUNT(*) FROM Point WHERE PointTypeId = :T", {TVariant(out)}).AsInteger(), 1);
}

TEST_F(Log_Analyses, TheRowsAreRegisteredWithTheirBackupAndLedger)
{
    struct Case {
        int command;
        bool backup;
        bool ledger;
    };
    // Each entry gives the command number, whether a backup comes first, and whether it fills the
    // ledger. Only 340 and 500 do, and 500 is the one that has both.
    const std::vector<Case> cases = {{159, false, false}, {241, true, false}, {274, false, false}, {340, false, true},
                                     {345, false, false}, {433, true, false}, {434, true, false}, {500, true, true},
                                     {504, true, false},  {508, true, false}, {512, true, false}, {584, false, false},
                                     {1016, true, false}, {1073, true, false}};
    for (const Case& c : cases) {
        const TCommand_Row* row = Command_Registry().Find(c.command);
        ASSERT_NE(row, nullptr) << c.command;
        EXPECT_EQ(row->Backup_First, c.backup) << c.command;
        // A ledger command declares output 4 and nothing else; the others declare no output at
        // all.
        EXPECT_EQ(row->Outputs, c.ledger ? std::vector<int>{4} : std::vector<int>{}) << c.command;
        EXPECT_EQ(row->Ledger_Released_On_Failure, c.ledger) << c.command;
    }
    // Needs no null check: the loop has already found 274, and its assertion would have ended the
    // test otherwise.
    const TCommand_Row* grids = Command_Registry().Find(274);
    EXPECT_EQ(grids->Data_Source_Section, "GRIDS_2_LOGS");
}

}  // namespace
