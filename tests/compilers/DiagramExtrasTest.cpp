// The 2D diagram extras: a recorder installed for every extra shows the dispatchers' order and
// what each adder hands its compiler; switches that are off are created false; a switched-on
// extra without a compiler reports that it is not built yet and fails the dispatcher while
// the others still run; a compiler's failure only warns.

#include "compilers/common/Diagram_Extras.h"

#include "commands/Command_Features.h"
#include "commands/Output_Services.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

namespace {

// Recorders replace the installed compilers of the diagram extras, so the tests can see which
// extras a dispatcher calls, in what order and with what request, without drawing anything. SetUp
// swaps a recorder in for each entry of this list and keeps the old compiler, and TearDown puts
// them back. Each test sets switches in the project settings, calls a dispatcher such as
// Embellish_Map, and reads the recorded calls and the log. The record grows until a test clears
// it, which must happen before the next dispatch is judged.
constexpr TDiagram_Extra All_Extras[] = {
    TDiagram_Extra::Border,        TDiagram_Extra::Borehole_Map,    TDiagram_Extra::Fault_Map,
    TDiagram_Extra::Map_Background, TDiagram_Extra::Infrastructure_Map, TDiagram_Extra::Axis_Labels,
    TDiagram_Extra::Append_2D_Files, TDiagram_Extra::Lineation_Map, TDiagram_Extra::Peripherals,
    TDiagram_Extra::PLSS_Map,      TDiagram_Extra::Polygons,        TDiagram_Extra::Polylines,
    TDiagram_Extra::Point_Symbols, TDiagram_Extra::Slice_Annotation};

class Diagram_Extras : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        // The current logger is kept before it is replaced, so that TearDown can restore it.
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
        // Set_Diagram_Extra hands back the compiler it replaces, which goes into saved. The
        // recorder copies the request, so it can be inspected after the dispatcher has returned,
        // and reports success unless failing names its own extra.
        for (TDiagram_Extra e : All_Extras)
            saved[e] = Set_Diagram_Extra(e, [this, e](const TDiagram_Extra_Request& r) {
                calls.push_back({e, r});
                return !failing || *failing != e;
            });
    }
    // The recorders hold a pointer to this fixture and must be gone before it is destroyed.
    // Restoring from saved also undoes a test that emptied a slot itself.
    void TearDown() override
    {
        for (auto& [e, c] : saved) Set_Diagram_Extra(e, std::move(c));
        Set_Current_Logger(old_logger);
        Settings_Env::TearDown();
    }
    std::vector<TDiagram_Extra> Order() const
    {
        std::vector<TDiagram_Extra> out;
        for (const auto& c : calls) out.push_back(c.first);
        return out;
    }
    std::string Stored(const std::string& s, const std::string& k) const { return Project->Ini()->ReadString(s, k, "<none>"); }

    TLines_Logger log;
    ILogger* old_logger = nullptr;
    std::map<TDiagram_Extra, TDiagram_Extra_Compiler> saved;
    std::vector<std::pair<TDiagram_Extra, TDiagram_Extra_Request>> calls;
    // While this is empty, every recorder reports success.
    std::optional<TDiagram_Extra> failing;
};

TEST_F(Diagram_Extras, EmbellishMapRunsTheSwitchedOnExtrasInItsOrder)
{
    Zb2D_Object map(zbMap);
    TSuperGrid datasheet;
    TSuperGrid* sheet = &datasheet;
    // All off: nothing runs and the switches are created false.
    EXPECT_TRUE(Embellish_Map(map, 842, sheet, 2, 3));
    EXPECT_TRUE(calls.empty());
    for (const char* k : {"FAULT_MAP", "2D_PLS_MAP", "2D_PGONS", "2D_INFRA_MAP", "2D_BOREMAP", "2D_FILES",
                          "2D_AXIS_LABELS", "2D_PERIPHERALS", "2D_BORDER"})
        EXPECT_EQ(Stored("EXTRAS", k), "0") << k;

    // The rows stand in the order in which the dispatcher must call the extras. The last field
    // asks whether a given command permits the extra at all.
    const struct {
        const char* key;
        TDiagram_Extra extra;
        bool (*allowed)(int);
    } order[] = {{"FAULT_MAP", TDiagram_Extra::Fault_Map, Command_Allows_2D_Fault_Map},
                 {"2D_PLS_MAP", TDiagram_Extra::PLSS_Map, Command_Allows_2D_PLS_Map},
                 {"2D_PGONS", TDiagram_Extra::Polygons, Command_Allows_2D_Polygons},
                 {"2D_INFRA_MAP", TDiagram_Extra::Infrastructure_Map, Command_Allows_2D_Infra_Map},
                 {"2D_BOREMAP", TDiagram_Extra::Borehole_Map, Command_Allows_2D_Boremap},
                 {"2D_POINT_MAP", TDiagram_Extra::Point_Symbols, Command_Allows_2D_Point_Map},
                 {"2D_FILES", TDiagram_Extra::Append_2D_Files, Command_Allows_2D_Files},
                 {"2D_AXIS_LABELS", TDiagram_Extra::Axis_Labels, Command_Allows_2D_Axis_Labels},
                 {"2D_PERIPHERALS", TDiagram_Extra::Peripherals, Command_Allows_2D_Peripherals},
                 {"2D_BORDER", TDiagram_Extra::Border, Command_Allows_2D_Border}};
    // With every switch in the table on, only the command decides what runs.
    for (const auto& o : order) Write_Opt_Bool(nullptr, "EXTRAS", o.key, true);
    for (int command : {842, 362, 93}) {
        SCOPED_TRACE(command);
        calls.clear();
        std::vector<TDiagram_Extra> expected;
        // Filtering the table keeps its order, so the comparison below checks the sequence as well
        // as the selection.
        for (const auto& o : order)
            if (o.allowed(command)) expected.push_back(o.extra);
        EXPECT_TRUE(Embellish_Map(map, command, sheet, 2, 3));
        EXPECT_EQ(Order(), expected);
        for (const auto& [e, r] : calls) {
            EXPECT_EQ(r.Diagram, &map);
            // The datasheet and the two column numbers must reach the point symbols exactly as
            // they were passed to the dispatcher.
            if (e == TDiagram_Extra::Point_Symbols) {
                EXPECT_EQ(r.Datasheet, sheet);
                EXPECT_EQ(r.X_Column, 2);
                EXPECT_EQ(r.Y_Column, 3);
            }
            // The flag must be set for command 362 and clear for the other commands in the loop.
            if (e == TDiagram_Extra::Borehole_Map) EXPECT_EQ(r.Flag, command == 362);
            if (e == TDiagram_Extra::Peripherals) EXPECT_EQ(r.Section, "PERI2D");
            if (e == TDiagram_Extra::Border) EXPECT_EQ(r.Section, "BORDER_2D");
            if (e == TDiagram_Extra::Append_2D_Files) EXPECT_TRUE(r.Flag);
        }
    }
    // The fault map comes first in the order, so once the command allows it, the first recorded
    // call below is its own.
    ASSERT_TRUE(Command_Allows_2D_Fault_Map(842));
    // Names an output grid for the gridding section; the fault map request is then expected to
    // carry that name together with clip type 2.
    Write_Opt_String(nullptr, "GRIDMAP", "OUTPUT_GRID", tmp.file("made.VnGrd"));
    calls.clear();
    Embellish_Map(map, 842, sheet, -1, -1);
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front().second.Vertical_Clip_Type, 2);
    EXPECT_EQ(calls.front().second.Grid_Name, tmp.file("made.VnGrd"));
}

TEST_F(Diagram_Extras, AMissingCompilerFailsTheDispatcherAndAFailedOneOnlyWarns)
{
    Zb2D_Object map(zbMap);
    Write_Opt_Bool(nullptr, "EXTRAS", "2D_PERIPHERALS", true);
    Write_Opt_Bool(nullptr, "EXTRAS", "2D_BORDER", true);
    // Both extras must be allowed for 842, otherwise the calls expected below could not occur.
    ASSERT_TRUE(Command_Allows_2D_Peripherals(842) && Command_Allows_2D_Border(842));

    // A compiler that runs and fails costs only a warning: the dispatcher still returns true and
    // goes on to the border.
    failing = TDiagram_Extra::Peripherals;
    EXPECT_TRUE(Embellish_Map(map, 842, nullptr, -1, -1));
    EXPECT_TRUE(log.Has("Warning: Unable to add peripherals."));
    EXPECT_EQ(Order(), (std::vector<TDiagram_Extra>{TDiagram_Extra::Peripherals, TDiagram_Extra::Border}));

    failing.reset();
    calls.clear();
    // An empty function takes the compiler away, the recorder included. That is why only the
    // border shows up in the calls afterwards.
    Set_Diagram_Extra(TDiagram_Extra::Peripherals, {});
    EXPECT_FALSE(Embellish_Map(map, 842, nullptr, -1, -1));
    EXPECT_TRUE(log.Has("Error: Adding peripherals is not built yet."));
    EXPECT_EQ(Order(), std::vector<TDiagram_Extra>{TDiagram_Extra::Border});
    // The next dispatch starts clean.
    Write_Opt_Bool(nullptr, "EXTRAS", "2D_PERIPHERALS", false);
    // With the switch off the missing compiler no longer matters, and the earlier failure must not
    // carry over into this result.
    EXPECT_TRUE(Embellish_Map(map, 842, nullptr, -1, -1));

    // Installed as the output services.
    TOutput_Services s;
    // Only checks that the services have been filled in; none of them is called here.
    Install_Diagram_Extras(s);
    ASSERT_TRUE(s.Embellish_Map && s.Embellish_Chart && s.Embellish_Section && s.Embellish_Border_Only &&
                s.Append_2D_Files && s.Add_Map_Background);
}

TEST_F(Diagram_Extras, SectionsAndLocationMapsTakeTheirOwnSwitches)
{
    Zb2D_Object doc(zbSection);
    for (const char* k : {"2D_SLICE_ANNOTATION", "2D_BORDER", "2D_AXIS_LABELS"})
        Write_Opt_Bool(nullptr, "EXTRAS", k, true);
    // All three switches are on, yet the section takes the slice annotation and leaves out the
    // axis labels.
    EXPECT_TRUE(Embellish_Section(doc, 936));
    const std::vector<TDiagram_Extra> got = Order();
    EXPECT_NE(std::find(got.begin(), got.end(), TDiagram_Extra::Slice_Annotation), got.end());
    EXPECT_EQ(std::find(got.begin(), got.end(), TDiagram_Extra::Axis_Labels), got.end());

    calls.clear();
    Write_Opt_Bool(nullptr, "LOCMAP", "2D_BORDER", true);
    Write_Opt_Bool(nullptr, "LOCMAP", "2D_PERIPHERALS", true);
    // With the border switched off in EXTRAS, a border call can only come from the switch in
    // LOCMAP.
    Write_Opt_Bool(nullptr, "EXTRAS", "2D_BORDER", false);
    EXPECT_TRUE(Embellish_Location_Map(doc, 57, nullptr));
    // The size is asserted before indexing. Exactly two calls also show that the axis labels and
    // slice annotation, still on in EXTRAS, are not picked up; the peripherals come before the
    // border, each with a section name of its own.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].second.Section, "PERI2D_LOCMAP");
    EXPECT_EQ(calls[1].second.Section, "LOCMAP_BORDER");
}

}  // namespace
