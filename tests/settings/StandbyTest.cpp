// The standby procedures without their window: gauge arithmetic, the answer after an abort,
// the GDAL callback, and the window's factory left unused in batch mode.

#include "core/Cancellation.h"
#include "platform/Dialogs.h"
#include "settings/Standby.h"

#include <gtest/gtest.h>

namespace {

// A window that only counts what it is told.
struct TFake_Window : IStandby_Window {
    explicit TFake_Window(int& made) { ++made; }
    void Show_Standby(const std::string& Title, bool Show_Abort) override
    {
        title = Title;
        abort = Show_Abort;
        ++shown;
    }
    void Set_Gauge(int Percent) override { gauge = Percent; }
    void Set_Status(const std::string& Text) override { status = Text; }
    void Process_Messages() override { ++processed; }
    std::string title, status;
    bool abort = false;
    int shown = 0, gauge = -1, processed = 0;
};

class Standby : public ::testing::Test {
protected:
    void SetUp() override
    {
        Clear_Global_Abort();
        previous = Set_Standby_Window_Factory([this] { return std::make_unique<TFake_Window>(made); });
    }
    void TearDown() override
    {
        Standby_Close();
        Clear_Global_Abort();
        Set_Dialog_Batch_Mode(false);
        Set_Standby_Window_Factory(previous);
    }
    TFake_Window* Window() { return static_cast<TFake_Window*>(Standby_Window()); }

    int made = 0;
    TStandby_Window_Factory previous;
};

}  // namespace

TEST_F(Standby, ProgressSetsTheGaugeRoundingHalvesToEven)
{
    EXPECT_FALSE(Standby_Progress(1, 2));  // no standby
    EXPECT_FALSE(Standby_Exists());
    Standby_Show("Gridding", true);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->title, "Gridding");
    EXPECT_TRUE(Window()->abort);
    const struct {
        double done, total;
        int gauge;
    } cases[] = {{5, 0, 0}, {1, 3, 33}, {2, 4, 50}, {1, 8, 12}, {3, 8, 38}, {5, 1e-8, 0}, {7, 7, 100}};
    for (const auto& c : cases) {
        EXPECT_TRUE(Standby_Progress(c.done, c.total));
        EXPECT_EQ(Standby_Gauge(), c.gauge) << c.done << "/" << c.total;
        EXPECT_EQ(Window()->gauge, c.gauge);
    }
    // Showing again keeps the window and changes the title and the button only.
    Standby_Show("Contouring", false);
    EXPECT_EQ(made, 1);
    EXPECT_EQ(Window()->shown, 2);
    EXPECT_FALSE(Standby_Abort_Visible());
    EXPECT_EQ(Standby_Gauge(), 100);
}

TEST_F(Standby, AnAbortClosesTheStandbyAndStopsGdal)
{
    Standby_Show("Warping", true);
    EXPECT_EQ(Standby_Gdal_Progress(0.999, "Warping tile 3", nullptr), 1);
    EXPECT_EQ(Standby_Gauge(), 99);
    EXPECT_EQ(Standby_Status(), "Warping tile 3");
    EXPECT_EQ(Window()->status, "Warping tile 3");
    Request_Global_Abort();
    EXPECT_EQ(Standby_Gdal_Progress(1.0, nullptr, nullptr), 0);
    EXPECT_TRUE(Standby_Exists());  // the callback leaves closing to its owner
    EXPECT_FALSE(Standby_Progress(2, 3));
    EXPECT_FALSE(Standby_Exists());
    EXPECT_TRUE(Global_Abort_Requested());  // the flag is not cleared here
}

TEST_F(Standby, BatchModeRunsWithoutAWindow)
{
    Set_Dialog_Batch_Mode(true);
    Standby_Show("Batch", true);
    EXPECT_TRUE(Standby_Exists());
    EXPECT_EQ(Standby_Window(), nullptr);
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(Standby_Progress(1, 4));
    EXPECT_EQ(Standby_Gauge(), 25);
    Standby_Close();
    // Without a factory (console programs) the same.
    Set_Dialog_Batch_Mode(false);
    Set_Standby_Window_Factory(nullptr);
    Standby_Show("Console", false);
    EXPECT_EQ(Standby_Window(), nullptr);
    EXPECT_TRUE(Standby_Progress(1, 1));
}
