// The XY and XYZ coordinate pages: pasting a pair, the column guesses from titles, which rows
// the XY(Z) columns page shows per overlay kind, and the point order of the XY grid setup.

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Input_Frames.h"
#include "Frames/ui/XY_Frames.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/ui/Pack_Controls.h"
#include "settings/Settings.h"
#include "tests/Frames/ui/Options_Window.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QRadioButton>

#include <gtest/gtest.h>

class XYFrames : public Options_Window_Env {
protected:
    void SetUp() override
    {
        Options_Window_Env::SetUp();
        Register_Input_Frames();
        // Starts from an empty project, so the saved columns come from defaults and title guesses
        // and not from another test's settings.
        Open_Project("");
        grid = std::make_unique<TSuperGrid>(Generic_Personality);
        grid->SetColCount(6);
        host = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        // Frames under the host were given a pointer to the grid, so the host is destroyed first.
        host.reset();
        grid.reset();
        Options_Window_Env::TearDown();
    }
    // Builds any of the coordinate frames and clears the recorded lines. It opens no project, so a
    // test that needs stored settings must open one before calling it. The caller deletes the
    // frame.
    template <class F>
    F* Make(TFrame_Type type, int command, const std::string& p1)
    {
        lines.clear();
        auto* f = new F(host.get());
        f->Initialize(host.get(), type, command, grid.get(), p1, &lines);
        return f;
    }
    bool Has_Line(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    std::unique_ptr<TSuperGrid> grid;
};

TEST_F(XYFrames, PastedPairFillsTheEdits)
{
    struct Case {
        const char* clip;
        const char* x;
        const char* y;
    };
    const Case cases[] = {
        {"1234.5\t6789.25\n", "1234.5", "6789.25"},
        {"1234.5 6789.25 ", "1234.5", "6789.25"},
        {"1 2\t3", "1 2", "3"},  // a tab wins over an earlier blank
        {"42\n", "42", "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        TXY_Frame* f = Make<TXY_Frame>(F_XY, 0, "LOCATE_POINT");
        // A marker value: a clipboard holding a single number, such as "42", must fill X and leave
        // this text in Y.
        f->Y_Edit->setText("old");
        QGuiApplication::clipboard()->setText(c.clip);
        f->btnXYPasteClick();
        EXPECT_EQ(f->X_Edit->text().toStdString(), c.x);
        EXPECT_EQ(f->Y_Edit->text().toStdString(), c.y);
        delete f;
    }
}

TEST_F(XYFrames, ColumnPageRowsAndGuesses)
{
    // "Site" takes column 2, which moves Easting to 3, Northing to 4 and Elevation to 5. A guess
    // made by position would therefore save the wrong columns, and the unit in brackets must not
    // prevent a match.
    const char* titles[] = {"Site", "Easting (m)", "Northing (m)", "Elevation"};
    for (int i = 0; i < 4; ++i) grid->Set_Cell(i + 2, 0, titles[i]);
    struct Case {
        int command;
        const char* p1;
        bool xy;
        bool z;
    };
    const Case cases[] = {
        {0, "SHOTPOINTS", true, false},
        {845, "SYMAP", false, true},  // a dips overlay keeps its own XY columns
        {777, "SYMAP", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        auto* f = Make<TXY_Columns_Frame>(F_XY_Columns, c.command, c.p1);
        EXPECT_EQ(!f->XY_Rows->isHidden(), c.xy);
        EXPECT_EQ(!f->Z_Group->isHidden(), c.z);
        // Runs before Save so that the guesses from the titles are in place; the expected 3, 4 and
        // 5 come from them.
        f->UpdateDataCols();
        // The Z column is saved only while its group is checked.
        f->Z_Group->setChecked(true);
        f->Save();
        EXPECT_EQ(Has_Line(std::string(c.p1) + " X_COLUMN 3"), c.xy);
        EXPECT_EQ(Has_Line(std::string(c.p1) + " Y_COLUMN 4"), c.xy);
        EXPECT_EQ(Has_Line("SYMAP Z_COLUMN 5"), c.z);
        delete f;
    }
    // Gives "Point X1", "Point Y1", "Point X2" and "Point Y2" in columns 2 to 5: i % 2 picks the
    // letter and i / 2 + 1 the point number. The guess has to use both, as each letter appears
    // twice.
    for (int i = 0; i < 4; ++i) grid->Set_Cell(i + 2, 0, std::string("Point ") + "XY"[i % 2] + std::to_string(i / 2 + 1));
    auto* two = Make<TX1Y1X2Y2_Columns_Frame>(F_X1Y1X2Y2_Columns, 0, "");
    two->UpdateDataCols();
    two->Save();
    EXPECT_TRUE(Has_Line("LINES X1_COLUMN 2"));
    EXPECT_TRUE(Has_Line("LINES Y2_COLUMN 5"));
    delete two;
}

TEST_F(XYFrames, GridSetupOrder)
{
    struct Case {
        const char* ini;
        int ticked;  // 0: none
        int pick;    // 0: leave
        const char* saved;
    };
    // An order of 17 matches no button, so none is ticked, and picking the third one then saves 3.
    // With nothing stored and nothing picked, 0 is saved.
    const Case cases[] = {
        {"", 0, 0, "XY_SETUP ORDER 0"},
        {"[XY_SETUP]\nORDER=12\n", 12, 0, "XY_SETUP ORDER 12"},
        {"[XY_SETUP]\nORDER=17\n", 0, 3, "XY_SETUP ORDER 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        Open_Project(c.ini);
        auto* f = Make<TXY_Setup_Frame>(F_XY_Setup, 0, "");
        EXPECT_EQ(f->Order(), c.ticked);
        // Orders count from 1 and the buttons from 0, hence the step down by one.
        if (c.pick) f->Order_Buttons[static_cast<std::size_t>(c.pick - 1)]->setChecked(true);
        f->Save();
        EXPECT_EQ(lines.back(), c.saved);
        delete f;
    }
}

TEST_F(XYFrames, EveryClassIsRegisteredAndBinds)
{
    // F_XYZ_Clipping has to stay last: the recorded lines are cleared for each type, so the check
    // after the loop sees only what the final frame saved.
    const TFrame_Type types[] = {F_XY, F_XY_Columns, F_X1Y1X2Y2_Columns, F_XY_Setup,
                                 F_XYZ_2_Path, F_XYZ_2_Path_3, F_XYZ_Clipping};
    for (TFrame_Type t : types) {
        SCOPED_TRACE(Frame_Type_Name(t));
        const TFrame_Class* c = Frame_Class_Of(t);
        ASSERT_NE(c, nullptr);
        lines.clear();
        // Built through the registry's own factory and not by class name, so a type registered
        // with the wrong class or not at all is noticed here.
        TBase_Frame* f = c->Make(host.get());
        f->Initialize(host.get(), t, 0, grid.get(), "LOCATE_POINT", &lines);
        f->Save();
        EXPECT_FALSE(lines.empty());
        delete f;
    }
    EXPECT_TRUE(Has_Line("XYZ_CLIP Z_CLIPPING 0"));
}
