// The profile location page offscreen on a small project (0-1000 square, boreholes EX-1 and
// EX-2): its registration and set-up, snapped clicks through the map, the saved keys, a failed
// table save failing the Save, the table read on opening, Clear, and the truncation switch; and
// every command's window that has the page, opening it real.

#include "shell/ui/Compiler_Windows.h"
#include "compilers/sections/ui/Profile_Location_Frame.h"

#include "Frames/Command_Pages.h"
#include "Frames/Frame_Registry.h"
#include "Frames/ui/Mother_Frame.h"
#include "commands/dmCommand.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/Frames/ui/Options_Window.h"
#include "tests/Frames/Small_Map_Project.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Holds one page at a time inside a plain host widget. A test writes its options first, since the
// page reads them while Make sets it up, and then works on the page Make returns; lines collects
// the script lines the page writes.
class Profile_Page : public Small_Map_Project {
protected:
    void SetUp() override
    {
        Small_Map_Project::SetUp();
        Write_Opt_Bool(nullptr, "SECLOC", "INCLUDE_BOREHOLES", true);
        Register_Compiler_Frames();
        host = std::make_unique<QWidget>();
        host->resize(900, 700);
    }
    void TearDown() override
    {
        // The page goes before its host: a Qt parent deletes its children, and the page's own
        // pointer would then delete it a second time.
        frame.reset();
        host.reset();
        Small_Map_Project::TearDown();
    }
    // Any earlier page is destroyed first, then the new one is built through the registry as a
    // command's window would. It is sized, shown and its events processed before Start_Over, so
    // the map already has its real size when clicks are turned into coordinates.
    TProfile_Location_Frame* Make(int Command = 78)
    {
        frame.reset();
        const TFrame_Class* c = Frame_Class_Of(F_Profile_Location);
        EXPECT_NE(c, nullptr);
        frame.reset(c->Make(host.get()));
        frame->Initialize(host.get(), F_Profile_Location, Command, nullptr, "", &lines);
        frame->resize(900, 700);
        host->show();
        frame->show();
        QApplication::processEvents();
        auto* f = dynamic_cast<TProfile_Location_Frame*>(frame.get());
        f->Start_Over();
        return f;
    }
    void Click_Near(TIndexMapFrame* f, double x, double y)
    {
        // Aims 4 pixels right of the point and 3 above it (pixel rows grow downwards). With
        // snapping on, the exact coordinates can then only come from the snap.
        const QPoint at(f->x_local(x) + 4, f->y_local(y) - 3);
        QTest::mouseMove(f->Image, at);
        QTest::mouseClick(f->Image, Qt::LeftButton, {}, at);
    }
    // Row 0 of the grid holds the headings, so the values are in row 1. A cell without an item
    // counts as empty: a cleared row reads "1||||", its number and four empty cells.
    std::string Row(TProfile_Location_Frame* f)
    {
        std::string s;
        for (int c = 0; c < 5; ++c) {
            const QTableWidgetItem* i = f->VertexGrid->item(1, c);
            s += (c ? "|" : "") + (i ? i->text().toStdString() : std::string());
        }
        return s;
    }

    std::unique_ptr<QWidget> host;
    std::unique_ptr<TBase_Frame> frame;
    TScript_List lines;
};

}  // namespace

TEST_F(Profile_Page, RegisteredAndSetUpAsAProfilePage)
{
    const TFrame_Class* c = Frame_Class_Of(F_Profile_Location);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Class_Name, "TProfile_Location_Frame");
    Write_Opt_Double(nullptr, "PROFILE", "X1", 10);
    Write_Opt_Double(nullptr, "PROFILE", "Y1", 20);
    Write_Opt_Double(nullptr, "PROFILE", "X2", 30);
    Write_Opt_Double(nullptr, "PROFILE", "Y2", 40);
    Write_Opt_Double(nullptr, "LOG_PROFILE", "CLIP_DISTANCE", 15);
    auto* f = Make();
    EXPECT_FALSE(f->Swath_Panel->isHidden());
    EXPECT_FALSE(f->Truncate->isHidden());
    EXPECT_TRUE(f->Truncate->isChecked());  // the default
    EXPECT_TRUE(f->FenceBar->isHidden());
    EXPECT_FALSE(f->undo_->isVisible());
    EXPECT_TRUE(f->manual_->isVisible());
    EXPECT_TRUE(f->manual_->isEnabled());
    EXPECT_DOUBLE_EQ(f->Swath->Value(), 15);
    EXPECT_EQ(f->VertexGroup->title().toStdString(), "Swath");
    EXPECT_EQ(f->VertexGrid->item(0, 1)->text().toStdString(), "X1");
    EXPECT_EQ(f->Model.panel.x2, 30);
    EXPECT_NE(Row(f).find("|40"), std::string::npos) << Row(f);
}

TEST_F(Profile_Page, SnappedClicksAreSavedAndTheSnapChoiceKept)
{
    Write_Opt_Bool(nullptr, "PROFILE_LOC", "SNAP", true);
    auto* f = Make();
    ASSERT_TRUE(f->SnapTo());
    Click_Near(f, 100, 200);
    // The first click sets the start and leaves the panel unfinished; the second sets the end and
    // makes the page ready for a new one.
    EXPECT_FALSE(f->Model.new_panel);
    EXPECT_EQ(f->PromptPanel->text().toStdString(), " Click on profile end-point ...");
    EXPECT_EQ(Row(f), "1||||") << "the row is empty while the end point is awaited";
    Click_Near(f, 500, 800);
    EXPECT_TRUE(f->Model.new_panel);
    EXPECT_EQ(f->PromptPanel->text().toStdString(), " Click on point that represents start of profile ...");
    // Exactly 100 and 800 although both clicks were off the mark: they snapped to the boreholes.
    EXPECT_DOUBLE_EQ(f->Model.panel.x1, 100);
    EXPECT_DOUBLE_EQ(f->Model.panel.y2, 800);
    f->Swath->SetValue(40);
    // Emptied so that the line looked for below must come from this Save.
    lines.clear();
    f->Save();
    EXPECT_DOUBLE_EQ(Read_Opt_Float("PROFILE", "X1", 0), 100);
    EXPECT_DOUBLE_EQ(Read_Opt_Float("PROFILE", "Y2", 0), 800);
    EXPECT_DOUBLE_EQ(Read_Opt_Float("LOG_PROFILE", "CLIP_DISTANCE", 0), 40);
    // The default passed is the opposite of the expected value, so a key that was not written
    // fails the check.
    EXPECT_TRUE(Read_Opt_Bool("LOG_PROFILE", "TRUNCATE", false));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "PROFILE X2 500"), lines.end());

    f->Snap->setChecked(false);
    // The snap choice is stored when the page is destroyed, so the page must go before the setting
    // is read.
    frame.reset();
    EXPECT_FALSE(Read_Opt_Bool("PROFILE_LOC", "SNAP", true));
}

TEST_F(Profile_Page, ATableIsReadOnOpeningAndAFailedStoreFailsTheSave)
{
    REQUIRE_TOOL("sqlite3");
    Sql("INSERT INTO ProjectTables (TableName, TableType) VALUES ('Line P', 'Profile')");
    // Taking the id from ProjectTables ties the row to the table just added, whatever number it
    // was given.
    Sql("INSERT INTO tProfile (ProjectTablesId, SortOrder, X1, Y1, X2, Y2, Swath) SELECT ProjectTablesId, 1, 1, 2, 3, 4, 60 "
        "FROM ProjectTables");
    Write_Opt_Bool(nullptr, "PROFILE_LOC", "USE_TABLE", true);
    Write_Opt_String(nullptr, "PROFILE_LOC", "TABLE_NAME", "Line P");
    auto* f = Make();
    ASSERT_TRUE(f->UseTable->isChecked());
    EXPECT_DOUBLE_EQ(f->Model.panel.x2, 3);
    EXPECT_DOUBLE_EQ(f->Swath->Value(), 60);

    Click_Near(f, 200, 200);
    Click_Near(f, 800, 200);
    // The trigger makes the database refuse each insert, so the Save fails while it stores the
    // row.
    Sqlite("CREATE TRIGGER refuse BEFORE INSERT ON tProfile BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    dialogs.Expect(TDialogKind::dkTask, "Opening the profile swath table \"Line P\"", mrOk);
    EXPECT_THROW(f->Save(), Exception);
    // The failed store must leave the old row whole, not deleted with nothing in its place.
    EXPECT_EQ(Sqlite("SELECT X1, Y1, X2, Y2, Swath FROM tProfile;"), "1.0|2.0|3.0|4.0|60.0\n");
    Sqlite("DROP TRIGGER refuse;");
    f->Save();
    // Once the trigger is gone the same Save works and replaces the row, so there is still one. X2
    // is only compared with 700 because the click was a few pixels off 800.
    EXPECT_EQ(Sqlite("SELECT COUNT(*), Swath, X2 > 700 FROM tProfile;"), "1|60.0|1\n");
}

TEST_F(Profile_Page, UseTableWithoutANameLoadsNothingAndClearEmptiesTheRow)
{
    auto* f = Make();
    Click_Near(f, 200, 200);
    Click_Near(f, 800, 200);
    ASSERT_NE(Row(f), "1||||");
    f->UseTable->click();
    EXPECT_TRUE(f->TableName->isEnabled());
    // Without a name there is nothing to read, so the line just clicked must survive the switch.
    EXPECT_GT(f->Model.panel.x2, 700) << "nothing loaded";
    f->clear_->trigger();
    EXPECT_FALSE(f->UseTable->isChecked());
    // Clearing also ends any half-made line: the next click is a start point again.
    EXPECT_TRUE(f->Model.new_panel);
    EXPECT_EQ(Row(f), "1||||");
    EXPECT_EQ(f->Model.panel.x1, 0);
    EXPECT_EQ(f->Model.panel.y2, 0);

    // Truncate is written at once, without a Save.
    lines.clear();
    f->Truncate->click();
    EXPECT_FALSE(Read_Opt_Bool("LOG_PROFILE", "TRUNCATE", true));
    EXPECT_EQ(lines.size(), 1u);
}

// Every command whose window has the "Profile Location" page opens it as the real page.
class Profile_Page_Windows : public Options_Window_Env {
protected:
    void SetUp() override
    {
        Options_Window_Env::SetUp();
        Register_Compiler_Frames();
    }
};

TEST_F(Profile_Page_Windows, EveryCommandWithTheProfilePageOpensItReal)
{
    int opened = 0;
    for (int c = 1; c <= 1100; ++c) {
        bool f[9];
        Command_Frame_Flags(c, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]);
        // Flag 7 marks the profile page. Numbers without pages are passed over, as most values in
        // the range need not be commands with a window.
        if (!f[7] || !Command_Pages_Of(c)) continue;
        SCOPED_TRACE(c);
        TMother_Frame* m = Open_Command(c);
        ASSERT_NE(m, nullptr);
        ASSERT_TRUE(m->Sheet(ms_ProLoc)->TabVisible());
        m->PC->SetActivePage(m->Sheet(ms_ProLoc));
        EXPECT_NE(m->Sheet(ms_ProLoc)->findChild<TProfile_Location_Frame*>(), nullptr);
        const TWindow_Dump d = Dump();
        // Searching from position 0 and comparing with 0 tests for a prefix, so an entry may carry
        // more text after the page's name.
        EXPECT_TRUE(std::none_of(d.Unbuilt.begin(), d.Unbuilt.end(),
                                 [](const std::string& u) { return u.rfind("F_Profile_Location", 0) == 0; }));
        Close_Window();
        ++opened;
    }
    // Guards against a loop that skips each number and so passes without opening a window.
    EXPECT_GT(opened, 0);
}
