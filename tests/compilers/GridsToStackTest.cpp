// Command 316 through the executor: the grids of a datasheet column become flat maps stacked
// from the top elevation down by the spacing. A missing grid keeps its slot empty, a blank cell
// or a file that is no grid takes none, a spacing of 0 draws nothing and leaves the scene
// unfinished. The elevations are read from the flat maps of the finished scene.

#include "compilers/solid/Solid_Commands.h"

#include "Zembra3D/Contours_3D.h"
#include "Zembra3D/Zb3D_Object.h"
#include "compilers/common/Contour_Intervals.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Render_Grid.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs command 316 on datasheets that list small saved grids and checks how high each map lands in
// the 3D scene. SetUp registers the solid commands with its own Add_3D_Extras, which takes the
// place of the step that finishes a scene: it counts the call and collects the FLATGRID elevations
// from the scene's XML. Run_316 turns a list of file names into a sheet and processes it, after
// which the test compares elevations, finished and the warnings in the log. These three add up
// from run to run, so they are cleared before each case.
class Grids_To_Stack : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services s;
        s.Add_3D_Extras = [this](Zb3D_Object& scene, int, TSuperGrid*, bool) {
            ++finished;
            // The predicate returns false even on a match, which keeps find_node walking the whole
            // document; returning true would stop it at the first flat map.
            scene.Document().find_node([this](pugi::xml_node n) {
                if (std::string(n.name()) == "FLATGRID") elevations.push_back(n.child("ELEVATION").text().as_double());
                return false;
            });
            return true;
        };
        Open_Executor(Solid_Commands::Register_Commands, std::move(s));
        saved_dialog = Set_Contour_Interval_Dialog({});
        // The old renderer is taken out before the install on the next line; in the other order
        // TearDown would put back the one installed here.
        old_renderer = Set_Grid_Map_3D_Renderer({});
        Install_Grid_Map_3D_Renderer();
        Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_BANDS", true);
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, 3, 0, 10, 3);
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) g.Save_Node(i, j, i + 2.0 * j);
        for (const char* name : {"a.VnGrd", "b.VnGrd", "c.VnGrd"}) ASSERT_TRUE(g.Save(tmp.file(name), false));
        std::ofstream(tmp.file("junk.VnGrd")) << "not a grid\n";
        Write_Opt_Int(nullptr, "GRIDS_TO_STACK", "GRID_COLUMN", 2);
        Write_Opt_Double(nullptr, "GRIDS_TO_STACK", "TOP_ELEVATION", 100);
    }
    void TearDown() override
    {
        Set_Grid_Map_3D_Renderer(std::move(old_renderer));
        Set_Contour_Interval_Dialog(std::move(saved_dialog));
        ModPlot = TModPlot_Rec();
        Compiler_Test_Env::TearDown();
    }
    bool Run_316(const std::vector<std::string>& Cells)
    {
        TSuperGrid sheet;
        sheet.Clear(3, static_cast<int>(Cells.size()) + 1);
        // A blank cell has to stay blank: tmp.file("") would give a path, and the row would no
        // longer test an empty cell.
        for (std::size_t i = 0; i < Cells.size(); ++i)
            sheet.Set_Cell(2, sheet.FixedRows() + static_cast<int>(i), Cells[i].empty() ? "" : tmp.file(Cells[i]));
        TMaster_Compiler run;
        run.Command = 316;
        run.SuperGrid = &sheet;
        return run.Process();
    }
    int Warnings() const
    {
        int n = 0;
        // rfind with position 0 matches only at the start of the line, and the resulting bool adds
        // 0 or 1.
        for (const std::string& l : log.Lines) n += l.rfind("Warning: Skipping missing grids-to-stack grid: ", 0) == 0;
        return n;
    }

    std::vector<double> elevations;
    int finished = 0;
    TGrid_Map_3D_Renderer old_renderer;
    TContour_Interval_Dialog saved_dialog;
};

TEST_F(Grids_To_Stack, MapsStepDownOneSpacingPerGridFileListed)
{
    // With a missing second grid and spacing 10, a lies at 100, the empty slot uses up 90 and c
    // lies at 80. The junk file uses up nothing, so at spacing 2.5 b follows a directly at 97.5.
    const struct {
        const char* what;
        std::vector<std::string> cells;
        double spacing;
        bool result;
        std::vector<double> elevations;
        int warnings;
    } cases[] = {
        {"three grids", {"a.VnGrd", "b.VnGrd", "c.VnGrd"}, 10, true, {100, 90, 80}, 0},
        {"a missing grid keeps its slot", {"a.VnGrd", "missing.VnGrd", "c.VnGrd"}, 10, true, {100, 80}, 1},
        {"blank cells take no slot", {"a.VnGrd", "", "", "b.VnGrd"}, 10, true, {100, 90}, 0},
        {"a file that is no grid takes no slot", {"a.VnGrd", "junk.VnGrd", "b.VnGrd"}, 2.5, true, {100, 97.5}, 0},
        {"no spacing", {"a.VnGrd", "b.VnGrd"}, 0, false, {}, 0},
        {"a negative spacing", {"a.VnGrd"}, -10, false, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        elevations.clear();
        log.Lines.clear();
        finished = 0;
        Write_Opt_Double(nullptr, "GRIDS_TO_STACK", "SPACING", c.spacing);
        EXPECT_EQ(Run_316(c.cells), c.result);
        EXPECT_EQ(elevations, c.elevations);
        EXPECT_EQ(Warnings(), c.warnings);
        // Only a run that succeeded finishes its scene.
        EXPECT_EQ(finished, c.result ? 1 : 0);
    }
}

}  // namespace
