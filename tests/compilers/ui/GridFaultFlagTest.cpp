// The fault-flag choice of the grid fault flag command on its input and output file page: the
// panel and its two buttons, the stored flag shown, and the other button saved.

#include "compilers/grid/ui/Grid_Fault_Flag.h"

#include "Frames/ui/File_Frames.h"
#include "Frames/ui/Frame_Controls.h"
#include "tests/Frames/ui/Options_Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

// Opens the input and output file page with the fault-flag panel plugged in through the page's
// adder hook, then clicks the button that is not set and looks for the changed flag among the
// saved script lines. The hook is shared state: SetUp keeps the adder it replaces and TearDown
// puts it back. Both cases use one host.
class Grid_Fault_Flag_Page : public Options_Window_Env {
protected:
    void SetUp() override
    {
        Options_Window_Env::SetUp();
        // The hook passes the frame first and the panel second, while AddGridFaultFlag takes them
        // the other way round.
        old = Set_Grid_Fault_Flag_Adder([](TBase_Frame& Frame, QWidget* Panel) { AddGridFaultFlag(Panel, Frame); });
        page_host = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        // A failed assertion leaves the test before its frame is deleted; dropping the host first
        // removes such a frame while the project is still open.
        page_host.reset();
        Set_Grid_Fault_Flag_Adder(std::move(old));
        Options_Window_Env::TearDown();
    }
    TGrid_Fault_Flag_Adder old;
    std::unique_ptr<QWidget> page_host;
};

TEST_F(Grid_Fault_Flag_Page, ShowsAndSavesTheStoredFlag)
{
    // Each case clicks the button opposite to the stored flag, so stored 1 must save 0 and stored
    // 0 must save 1; a page that merely wrote back what it read would fail.
    struct Case {
        const char* stored;
        bool enabled_checked;
        const char* click;
        const char* saved;
    };
    const Case cases[] = {
        {"1", true, "Disabled_Faults", "GRID_FAULT_FLAG FAULT_FLAG 0"},
        {"0", false, "Enabled_Faults", "GRID_FAULT_FLAG FAULT_FLAG 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Open_Project(std::string("[GRID_FAULT_FLAG]\nFAULT_FLAG=") + c.stored + "\n");
        // Lines of the previous case must not satisfy the search below.
        lines.clear();
        auto* f = new TInput_Output_File_Frame(page_host.get());
        f->Initialize(page_host.get(), F_Input_Output_File, 249, nullptr, "", &lines);
        auto* panel = f->findChild<TElGroupBox*>("Flag_Panel");
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->title().toStdString(), "Set Grid Faults FLag");
        EXPECT_EQ(panel->parentWidget(), f->Main_Panel);
        auto* enabled = panel->findChild<TRadioButton*>("Enabled_Faults");
        auto* disabled = panel->findChild<TRadioButton*>("Disabled_Faults");
        ASSERT_TRUE(enabled && disabled);
        EXPECT_EQ(enabled->text().toStdString(), "Enable Faults in Grid");
        EXPECT_EQ(disabled->text().toStdString(), "Disable Faults in Grid");
        EXPECT_EQ(enabled->isChecked(), c.enabled_checked);
        EXPECT_EQ(disabled->isChecked(), !c.enabled_checked);
        EXPECT_EQ(f->Fault_Flag_Unbuilt, nullptr);
        panel->findChild<TRadioButton*>(c.click)->click();
        f->Save();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.saved), lines.end());
        // The host outlives the loop, so the frame is deleted here to keep the first case's panel
        // out of the second.
        delete f;
    }
}

}  // namespace
