// The standby window offscreen: its face, the gauge the procedures set, and its Abort button,
// which asks first and then makes the GDAL callback stop a real GDAL copy.

#include "core/Cancellation.h"
#include "platform/DialogScript.h"
#include "settings/Standby.h"
#include "settings/ui/Standby_Form.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <gdal.h>
#include <gdal_utils.h>

#include <gtest/gtest.h>

#include <type_traits>

static_assert(std::is_same_v<decltype(&Standby_Gdal_Progress), GDALProgressFunc>,
              "the standby's callback is a GDAL progress function");

namespace {

// Copies a small raster in memory with the standby's callback; true when the copy finished.
bool Gdal_Copy_Runs()
{
    GDALAllRegister();
    GDALDatasetH source = GDALCreate(GDALGetDriverByName("MEM"), "", 64, 64, 1, GDT_Byte, nullptr);
    const char* args[] = {"-of", "MEM", nullptr};
    GDALTranslateOptions* options = GDALTranslateOptionsNew(const_cast<char**>(args), nullptr);
    GDALTranslateOptionsSetProgress(options, Standby_Gdal_Progress, nullptr);
    int usage_error = 0;
    GDALDatasetH copy = GDALTranslate("", source, options, &usage_error);
    GDALTranslateOptionsFree(options);
    const bool finished = copy != nullptr;
    if (copy) GDALClose(copy);
    GDALClose(source);
    return finished;
}

}  // namespace

TEST(StandbyForm, ShowsStepsAndStopsGdalAfterTheUserConfirmsTheAbort)
{
    // The test main ran Install_Settings_UI, as the program's start-up does.
    Clear_Global_Abort();
    Standby_Show("Warping the grid", true);
    auto* form = dynamic_cast<TStandby_Form*>(Standby_Window());
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->size(), QSize(651, 89));
    EXPECT_TRUE(form->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form->Title->text(), "Warping the grid");
    EXPECT_EQ(form->Standby_Label->text(), "Please stand-by ...");
    EXPECT_TRUE(form->Abort_Button->isVisible());
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);

    EXPECT_TRUE(Standby_Progress(1, 3));
    EXPECT_EQ(form->Gauge->value(), 33);
    EXPECT_TRUE(Gdal_Copy_Runs());
    EXPECT_EQ(form->Gauge->value(), 100);

    TScriptedDialogs script;
    script.Expect(TDialogKind::dkMessage, "Do you want to cancel this process?", mrNo);
    script.Expect(TDialogKind::dkMessage, "Do you want to cancel this process?", mrYes);
    form->Abort_Button->click();
    EXPECT_FALSE(Global_Abort_Requested());
    EXPECT_TRUE(Gdal_Copy_Runs());
    form->Abort_Button->click();
    script.Verify();
    EXPECT_TRUE(Global_Abort_Requested());
    EXPECT_EQ(Standby_Gdal_Progress(0.5, "Copying", nullptr), 0);
    EXPECT_EQ(form->Standby_Label->text(), "Copying");  // the status line shows GDAL's message
    EXPECT_EQ(form->Gauge->value(), 50);
    EXPECT_FALSE(Gdal_Copy_Runs());

    // The next step closes the window; the cursor is the default one again.
    EXPECT_FALSE(Standby_Progress(2, 3));
    EXPECT_FALSE(Standby_Exists());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    Clear_Global_Abort();

    Standby_Show("Without abort", false);
    form = dynamic_cast<TStandby_Form*>(Standby_Window());
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(form->Abort_Button->isVisible());
    Standby_Close();
}
