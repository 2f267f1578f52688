// The slice pick's window offscreen: its list for each orientation (layers from the top down),
// OK refused without a selection, the picked item's slice, and Cancel declining; the window
// as Install_Compilers_UI puts it behind Pick_Slice.

#include "compilers/solid/Pick_Slice.h"
#include "shell/ui/Compiler_Windows.h"
#include "compilers/solid/ui/Pick_Slice_Form.h"

#include "modelling/Solid_Core.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"
#include "settings/ui/Devavu.h"
#include "tests/settings/Settings_Env.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Keeps the text of each question and answers mrOk at once, so a message raised inside the modal
// window can't block the test and its wording can be checked afterwards.
struct TKept : IDialogResponder {
    std::vector<std::string> Texts;
    TDialogAnswer Answer(const TDialogQuestion& q) override
    {
        Texts.push_back(q.Text);
        TDialogAnswer a;
        a.ModalResult = mrOk;
        return a;
    }
};

// Must be called before the window is run: the zero-delay timer fires only when an event loop
// turns, which here is the modal window's own. It fires once, so each run needs its own call.
void When_Shown(std::function<void(TPickSliceForm&)> Act)
{
    QTimer::singleShot(0, [Act] {
        auto* form = qobject_cast<TPickSliceForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        Act(*form);
    });
}

class Pick_Slice_Form : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        Open_Project("");
        // The responder points at a member of this fixture, so the earlier one is kept here and
        // put back in TearDown before the member dies.
        old = Set_Dialog_Responder(&kept);
        Create_Devavu(tmp.file("none.err"), tmp.file("log.txt"));
        // The axes agree with their own spacing: 100 + 3 * 10 = 130, 200 + 2 * 5 = 210 and 0 + 4 *
        // 2 = 8. The node counts 4, 3 and 5 differ, so a list built along the wrong axis has the
        // wrong length.
        s.X_Min = 100, s.X_Spacing = 10, s.X_Nodes = 4, s.X_Max = 130;
        s.Y_Min = 200, s.Y_Spacing = 5, s.Y_Nodes = 3, s.Y_Max = 210;
        s.Z_Min = 0, s.Z_Spacing = 2, s.Z_Nodes = 5, s.Z_Max = 8;
    }
    void TearDown() override
    {
        Free_Devavu();
        Set_Dialog_Responder(old);
        Settings_Env::TearDown();
    }
    std::vector<std::string> Items(TPickSliceForm& f)
    {
        std::vector<std::string> v;
        for (int i = 0; i < f.ListBox->count(); ++i) v.push_back(f.ListBox->item(i)->text().toStdString());
        return v;
    }
    TSolid s;
    TKept kept;
    IDialogResponder* old = nullptr;
};

TEST_F(Pick_Slice_Form, ListsLayersTopDownAndRowsOrColumnsUp)
{
    struct TCase {
        int code;
        std::vector<std::string> want;
    };
    const TCase cases[] = {
        {0, {"Layer #4 (Z=8.0)", "Layer #3 (Z=6.0)", "Layer #2 (Z=4.0)", "Layer #1 (Z=2.0)", "Layer #0 (Z=0.0)"}},
        {2, {"Slice #0 (Y=200.0)", "Slice #1 (Y=205.0)", "Slice #2 (Y=210.0)"}},
        {3, {"Slice #0 (X=100.0)", "Slice #1 (X=110.0)", "Slice #2 (X=120.0)", "Slice #3 (X=130.0)"}},
    };
    for (const TCase& c : cases) {
        TPickSliceForm f(s, c.code, 0);
        EXPECT_EQ(f.windowTitle(), "Select the appropriate \"slice\" ...");
        EXPECT_EQ(f.OkButton->text(), "O&k");
        EXPECT_TRUE(f.OkButton->isDefault());
        // The form is never run modally here, so the handler that fills the list is called by
        // hand.
        f.FormShow();
        EXPECT_EQ(Items(f), c.want) << c.code;
    }
}

TEST_F(Pick_Slice_Form, OkNeedsASelectionAndTheTopItemIsTheTopLayer)
{
    // The first OK has nothing selected: the message, and the window stays; then the top item.
    When_Shown([](TPickSliceForm& f) {
        f.OkButton->click();
        EXPECT_TRUE(f.isVisible());
        f.ListBox->setCurrentRow(0);
        f.OkButton->click();
    });
    // Starts at a value other than the expected 4, so the result must come from the pick: row 0 of
    // five layers listed from the top is 5 - 1 - 0 = 4.
    int slice = 2;
    ASSERT_TRUE(Run_Pick_Slice_Form(s, 0, slice));
    EXPECT_EQ(slice, 4);
    ASSERT_EQ(kept.Texts.size(), 1u);
    EXPECT_NE(kept.Texts[0].find("Layer/Slice not selected."), std::string::npos);

    When_Shown([](TPickSliceForm& f) {
        f.ListBox->setCurrentRow(1);
        f.OkButton->click();
    });
    // Code 4 counts upwards: row 1 gives 1, where the layer list would give 3.
    ASSERT_TRUE(Run_Pick_Slice_Form(s, 4, slice));
    EXPECT_EQ(slice, 1);

    When_Shown([](TPickSliceForm& f) {
        f.ListBox->setCurrentRow(1);
        f.CancelButton->click();
    });
    slice = 3;
    EXPECT_FALSE(Run_Pick_Slice_Form(s, 0, slice));
    EXPECT_EQ(slice, 3);
}

TEST_F(Pick_Slice_Form, InstalledBehindThePickWhenTheDialogIsAsked)
{
    // Has to come before Pick_Slice, which reaches the window through what is installed here.
    Install_Compilers_UI();
    Write_Opt_Bool(nullptr, "MODEL_SLICE", "DISPLAY_DIALOG", true);
    When_Shown([](TPickSliceForm& f) {
        f.ListBox->setCurrentRow(3);
        f.OkButton->click();
    });
    int slice = 0;
    // Row 3 of the five layers is 5 - 1 - 3 = 1.
    ASSERT_TRUE(Pick_Slice(&s, 0, slice));
    EXPECT_EQ(slice, 1);
}

}  // namespace
