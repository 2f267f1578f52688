// The data solids of the diagram engine on the stratigraphy fixture's three boreholes: interval,
// time and point tracks, colour and the registry entries the solid diagrams go through.

#include "modelling/Engine2.h"

#include "core/File_Paths.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Estimator_Families.h"
#include "modelling/Solid_Estimators.h"
#include "tests/modelling/Strat_Env.h"

#include <gtest/gtest.h>

namespace {

// Every hole logs 5 over 0-10 m and 7 over 10-20 m, as interval and time data; point data at 5 m.
class DataSolids : public Strat_Env {
protected:
    void SetUp() override
    {
        Strat_Env::SetUp();
        // The tests pick their tracks by these names, so a TRACK option has to match the Name
        // given here. Cond gets a type row but no values in this set-up.
        Sql("INSERT INTO IntervalType (IntervalTypeId, Name) VALUES (1, 'Moisture');"
            "INSERT INTO TmIntervalType (TmIntervalTypeId, Name) VALUES (1, 'PCB');"
            "INSERT INTO PointType (PointTypeId, Name) VALUES (1, 'Cond')");
        for (int hole : {a, b, c}) {
            const std::string h = std::to_string(hole);
            // The two intervals meet at depth 10 and leave no gap. Depth runs downward from the
            // top of the hole, so in a hole whose top is at elevation 100 the value 5 covers 100
            // to 90 and the value 7 covers 90 to 80.
            Sql("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + h + ", 1, 0, 10, 5), (" + h +
                ", 1, 10, 20, 7)");
            // Same depths and values as the interval rows, under a single sample date, so one set
            // of expected numbers serves both kinds of track.
            Sql("INSERT INTO TmInterval (BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate, Value) VALUES (" + h +
                ", 1, 0, 10, '2020-01-02 00:00:00', 5), (" + h + ", 1, 10, 20, '2020-01-02 00:00:00', 7)");
        }
        Open();
        // Emptied first, so that registration starts from a known state whatever an earlier test
        // left behind.
        Clear_Solid_Estimators();
        Register_Solid_Estimators();
        // Closest point: a voxel at a logged depth of a hole takes the logged value.
        Write_Opt_Int(nullptr, "MOD", "ALGORITHM", 12);
        Write_Opt_Int(nullptr, "SOLID_RESOLUTION", "VERTICAL_DENSITY", 21);
    }
    void TearDown() override
    {
        // The estimator registry outlives the fixture object, so it is emptied here to keep its
        // entries from reaching later tests.
        Clear_Solid_Estimators();
        Strat_Env::TearDown();
    }
    // The voxel nearest (x, y, z).
    static float At(const TSolid& s, double x, double y, double z) { return s.Node(s.X_Loc(x), s.Y_Loc(y), s.Z_Loc(z)); }
};

}  // namespace

// Each case runs twice: first it builds and saves a solid from the track, then a second engine
// object reads that file back.
TEST_F(DataSolids, IntervalAndTimeTracksGiveTheLoggedValuesAtTheLoggedDepths)
{
    const struct {
        TParticle_Type kind;
        const char* section;
        const char* track;
    } cases[] = {{IData_Particles, "IDATA_0", "Moisture"}, {TData_Particles, "TDATA_0", "PCB"}};
    for (const auto& c : cases) {
        // One file per section, so the second case cannot pass by loading the solid of the first.
        const std::string file = folder + c.section + ".VnMod";
        Write_Opt_String(nullptr, c.section, "TRACK", c.track);
        Write_Opt_Bool(nullptr, c.section, "CREATE_NEW_SOLID", true);
        Write_Opt_String(nullptr, c.section, "OUTPUT_SOLID", file);
        E2_Object e(lttStrat);
        std::unique_ptr<TSolid> s = e.Get_Idata_Solid(347, c.kind, nullptr);
        ASSERT_TRUE(s) << c.section << Run_Log();
        EXPECT_EQ(e.Solid_Name, file);
        EXPECT_TRUE(File_Exists(file));
        // Closest point copies logged values without averaging, so the range is exactly 5 to 7 and
        // needs no tolerance.
        EXPECT_EQ(e.g_min, 5) << c.section;
        EXPECT_EQ(e.g_max, 7) << c.section;
        // A at elevation 100, B at 90: the middle of each logged interval.
        EXPECT_EQ(At(*s, 1000, 2000, 95), 5) << c.section;
        EXPECT_EQ(At(*s, 1000, 2000, 85), 7) << c.section;
        // Elevation 85 is depth 15 in A, which gives 7, but depth 5 in B, which gives 5. Depths
        // measured from one common top would fail here.
        EXPECT_EQ(At(*s, 1500, 2000, 85), 5) << c.section;
        EXPECT_EQ(At(*s, 1500, 2000, 75), 7) << c.section;

        // The saved solid loads back when no new one is asked for.
        Write_Opt_Bool(nullptr, c.section, "CREATE_NEW_SOLID", false);
        Write_Opt_String(nullptr, c.section, "INPUT_SOLID", file);
        // A fresh object, so its g_max has to come from the loaded file and cannot be left over
        // from the build.
        E2_Object again(lttStrat);
        std::unique_ptr<TSolid> loaded = again.Get_Idata_Solid(347, c.kind, nullptr);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(again.g_max, 7);
        EXPECT_EQ(loaded->X_Nodes, s->X_Nodes);
    }
    E2_Object e(lttStrat);
    EXPECT_FALSE(e.Get_Idata_Solid(347, PData_Particles, nullptr)) << "only interval and time data";
}

TEST_F(DataSolids, AllValuesFilteredOutWarnsWithoutModelling)
{
    const std::string file = folder + "Filtered.VnMod";
    Write_Opt_String(nullptr, "IDATA_0", "TRACK", "Moisture");
    Write_Opt_Bool(nullptr, "IDATA_0", "CREATE_NEW_SOLID", true);
    Write_Opt_String(nullptr, "IDATA_0", "OUTPUT_SOLID", file);
    Write_Opt_Bool(nullptr, "IDATA_0", "G_FILTER", true);
    Write_Opt_Bool(nullptr, "IDATA_0", "DISCARD_LOWS", true);
    // The cutoff lies above both logged values, 5 and 7, so no point survives the filter.
    Write_Opt_Double(nullptr, "IDATA_0", "DISCARD_LOWS_CUTOFF", 100);
    E2_Object e(lttStrat);
    EXPECT_FALSE(e.Get_Idata_Solid(347, IData_Particles, nullptr));
    EXPECT_NE(All_Logs().find("Warning: Unable to create block model because the selected data track contains no usable "
                             "points."),
              std::string::npos);
    // No output file: the run stopped before a solid was saved.
    EXPECT_FALSE(File_Exists(file));
}

TEST_F(DataSolids, EmptyPointTrackStillReachesTheModeller)
{
    Write_Opt_String(nullptr, "PDATA_0", "TRACK", "Cond");
    Write_Opt_Bool(nullptr, "PDATA_0", "CREATE_NEW_SOLID", true);
    Write_Opt_String(nullptr, "PDATA_0", "OUTPUT_SOLID", folder + "P.VnMod");
    E2_Object e(lttStrat);
    // The modeller's own question about the empty set.
    dialogs.Expect(TDialogKind::dkTask, "Zero points extracted", mrCancel);
    // Cancelling the question ends in a null solid. The expected dialog has to be queued before
    // this call.
    EXPECT_FALSE(e.Get_Pdata_Solid(514, nullptr));
    // Nothing pending means the question really was asked; a null result alone could have come
    // from an earlier exit.
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(All_Logs().find("contains no usable points"), std::string::npos) << "no empty-set warning of its own";
}

TEST_F(DataSolids, SolidFenceColourSolidIsAlwaysLoaded)
{
    const std::string file = folder + "Ramp.VnMod";
    std::unique_ptr<TSolid> ramp = Ramp_Solid();
    ASSERT_TRUE(ramp->Save_Model(file));
    // Asks for a new solid on purpose: the call must still load the file named under SOLID_FENCE.
    Write_Opt_Bool(nullptr, "COLOR_SOLID", "CREATE_NEW_SOLID", true);
    Write_Opt_String(nullptr, "SOLID_FENCE", "INPUT_SOLID", file);
    E2_Object e(lttStrat);
    std::unique_ptr<TSolid> s = e.Get_Color_Solid(698, false, nullptr);
    ASSERT_TRUE(s) << Run_Log();
    EXPECT_EQ(e.Solid_Name, file);
    // The holes log nothing above 7, so this maximum can only come from the saved ramp.
    EXPECT_EQ(e.g_max, 904);
}

TEST_F(DataSolids, SolidDiagramRowsReachTheDataBuilders)
{
    Register_Diagram_Builders();
    // Builders are looked up by their text names, so a renamed or dropped registration shows up
    // here and not at compile time.
    for (const char* name : {"Get_Idata_Solid", "Get_Pdata_Solid", "Get_Generic_Solid", "Get_Color_Solid", "Get_Frac_Solid",
                             "Get_DiscMod_Solid", "Get_Cave_Solid", "Aquifer_Grids"})
        EXPECT_TRUE(E2_Builder_Registered(name)) << name;
    const std::string file = folder + "Time.VnMod";
    Write_Opt_String(nullptr, "TDATA_0", "TRACK", "PCB");
    Write_Opt_Bool(nullptr, "TDATA_0", "CREATE_NEW_SOLID", true);
    Write_Opt_String(nullptr, "TDATA_0", "OUTPUT_SOLID", file);
    E2_Object e(lttStrat);
    // 790 is the time-data row: its table argument picks the time track.
    std::unique_ptr<TSolid> s = e.Solid_For_Command(790);
    ASSERT_TRUE(s) << Run_Log();
    // Only TDATA_0 names this file, so the match shows that the row reached the time section.
    EXPECT_EQ(e.Solid_Name, file);
    EXPECT_EQ(At(*s, 1000, 2000, 95), 5);
}
