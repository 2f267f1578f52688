// The subsite dialog on a copy of the example project, offscreen: adding, switching (the shown
// dimensions go back to their row first), Cancel, renaming and deleting with "Full Project"
// protected, the playlist item of a subsite (its title with the name's quotes doubled) replayed
// in batch mode through command 933, which also disables or enables boreholes by the subsite,
// and the exported command script. Also the script lines under a decimal-comma locale, and the
// splash window's start steps.

#include "commands/Command_Registry.h"
#include "commands/Launch_Command.h"
#include "commands/Master_Compiler.h"
#include "commands/Playlist_Items.h"
#include "commands/Playlist_Project_Commands.h"
#include "commands/Playlist_Runner.h"
#include "commands/dmCommand.h"
#include "commands/ui/Playlist_Report_Forms.h"
#include "compilers/common/ui/Project_Dimensions_Frame.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "platform/DialogScript.h"
#include "platform/ui/Pack_Controls.h"
#include "settings/ProjectDatabase.h"
#include "shell/Start_Steps.h"
#include "shell/Subsite_Script.h"
#include "shell/ui/Project_Frames.h"
#include "shell/ui/Splash_Screen.h"
#include "shell/ui/Subsite_Dialog.h"
#include "tests/common/When_Shown.h"
#include "tests/shell/Example_Project_Env.h"
#include "tests/common/Program_Declarations.h"

#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

class Subsite_Dialog_Run : public Example_Project_Env {
protected:
    void SetUp() override
    {
        Example_Project_Env::SetUp();
        saved_registry = Set_Command_Registry(TCommand_Registry());
        Playlist_Project_Commands::Register_Commands(Command_Registry());
        Add_Program_Declarations(Command_Registry());
        Open_Example();
        // A user works the dialog; the replay runs as a batch run again.
        dna->Set_Batch_Mode(false);
        Open_Command_Catalogue(nullptr, tmp.dir());
    }
    void TearDown() override
    {
        Launch_Services().Main_Playlist = nullptr;
        Close_Command_Catalogue();
        Set_Command_Registry(std::move(saved_registry));
        Example_Project_Env::TearDown();
    }
    // A subsite row of the project database, read by a connection of the test's own.
    TVariant Row_Value(const std::string& Column, const std::string& Name)
    {
        TFDConnection c;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(folder + "Example_Project.sqlite");
        return c.ExecSQLScalar("SELECT " + Column + " FROM ProjectDesc WHERE ProjName = :n", {TVariant(Name)});
    }
    static std::vector<std::string> Names(const TdlgSubsite& d)
    {
        std::vector<std::string> names;
        for (int i = 0; i < d.edtName->count(); ++i) names.push_back(d.edtName->itemText(i).toStdString());
        return names;
    }
    static void Choose(TdlgSubsite& d, const std::string& Name)
    {
        d.edtName->setCurrentIndex(d.edtName->findText(QString::fromStdString(Name)));
        d.edtNameChange();
    }
    // Adds a subsite with X from Min to Max through the Add button's question.
    static void Add(TdlgSubsite& d, TScriptedDialogs& answers, const std::string& Name, double Min, double Max)
    {
        answers.Expect(TDialogKind::dkInput, "Enter the Subsite's Name", TDialogAnswer{mrOk, false, Name});
        d.btnAddClick();
        d.fDimFrame->X_Min->SetAsFloat(Min);
        d.fDimFrame->X_Max->SetAsFloat(Max);
    }

    TCommand_Registry saved_registry;
};

}  // namespace

// The mended fault: the buffer was written in the user's number format, which a script replayed
// under another locale cannot read. Titles quote the name with its quotes doubled; the script
// file's title has the name as it stands.
TEST_F(Subsite_Dialog_Run, ScriptLinesAreInvariantAndTitlesQuoteTheName)
{
    const TFormatSettings saved = User_Format;
    TFormatSettings german;
    german.DecimalSeparator = ",";
    german.ThousandSeparator = ".";
    Set_User_Format(german);
    Write_Opt_Double(nullptr, "SUBSITE_DIMENSIONS", "DIMENSION_BUFFER", 5.5);
    Write_Opt_Bool(nullptr, "SUBSITE_DIMENSIONS", "DISABLE_BOREHOLES", true);
    const std::vector<std::string> lines = AddSubsiteScriptLines("Pit \"1\"");
    Set_User_Format(saved);
    EXPECT_EQ(lines, (std::vector<std::string>{"SUBSITE_DIMENSIONS NAME Pit \"1\"", "SUBSITE_DIMENSIONS DIMENSION_BUFFER 5.50",
                                               "SUBSITE_DIMENSIONS DISABLE_BOREHOLES 1",
                                               "SUBSITE_DIMENSIONS ENABLE_BOREHOLES 0"}));
    const std::string title = Command_Long_Title_Of(933);
    ASSERT_EQ(title, "Select a Subsite");
    EXPECT_EQ(Subsite_Playlist_Title("Pit \"1\""), title + " to \"Pit \"\"1\"\"\"");
    EXPECT_EQ(BuildSubsiteScript("Pit \"1\""), title + " to Pit \"1\"");
    const std::vector<std::string> script = Subsite_Command_Script("T", "Pit");
    ASSERT_EQ(script.size(), 7u);
    EXPECT_EQ(script.front(), "EXECUTE: 1 SUBSITE_CMD T");
    EXPECT_EQ(script[5], "END: SUBSITE_CMD");
    EXPECT_EQ(script[6], "");
}

TEST_F(Subsite_Dialog_Run, AddSwitchCancelRenameAndDelete)
{
    TScriptedDialogs answers;
    auto d = std::make_unique<TdlgSubsite>();
    d->show();
    QApplication::processEvents();
    EXPECT_EQ(Names(*d), std::vector<std::string>{"Full Project"});
    EXPECT_EQ(d->Current_Name(), "Full Project");
    EXPECT_NE(d->fFullProjectId, 0);
    EXPECT_EQ(d->fProjectsSubsite, d->fFullProjectId);

    // A new subsite starts with the shown dimensions; leaving it stores what it shows.
    const double full_x_max = d->fDimFrame->X_Max->AsFloat();
    Add(*d, answers, "Pit A", 100, 200);
    Choose(*d, "Full Project");
    EXPECT_EQ(Row_Value("XMax", "Pit A").AsFloat(), 200);
    EXPECT_EQ(d->fDimFrame->X_Max->AsFloat(), full_x_max);
    Add(*d, answers, "Pit B", 300, 400);
    EXPECT_EQ(Names(*d), (std::vector<std::string>{"Full Project", "Pit A", "Pit B"}));
    EXPECT_EQ(d->Current_Name(), "Pit B");
    // A name in use, in any case, is refused by the dimension set.
    answers.Expect(TDialogKind::dkInput, "Enter the Subsite's Name", TDialogAnswer{mrOk, false, "pit a"});
    answers.Expect(TDialogKind::dkMessage, "The Subsite \"pit a\" already exists.", mrOk);
    d->btnAddClick();
    EXPECT_EQ(d->edtName->count(), 3);

    // Switching from B to A stores B's shown dimensions before A's are shown.
    Choose(*d, "Pit A");
    EXPECT_EQ(Row_Value("XMax", "Pit B").AsFloat(), 400);
    EXPECT_EQ(d->fDimFrame->X_Max->AsFloat(), 200);
    EXPECT_EQ(d->Dims.SiteName, "Pit A");

    // The image page follows the shown subsite: "Set Image" only away from "Full Project", and
    // the preview names the subsite's image.
    TProject_Image_Frame& image = *d->fImageFrame;
    EXPECT_TRUE(image.Set_Image_Btn->isVisibleTo(&image));
    EXPECT_EQ(image.Preview_Group->title().toStdString(), "Preview (Image Undefined)");
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(folder + "pit_a.png")));
    proj->SetImageFilename("pit_a.png");
    image.Update_Preview();
    EXPECT_EQ(image.Preview_Group->title().toStdString(), "Preview (pit_a.png)");
    EXPECT_TRUE(image.Preview_Image->isVisibleTo(&image));
    EXPECT_FALSE(image.Preview_Image->pixmap().isNull());
    Choose(*d, "Full Project");
    EXPECT_FALSE(image.Set_Image_Btn->isVisibleTo(&image));
    Choose(*d, "Pit A");

    // Renaming to the same name in other letter case does nothing; to another subsite's name
    // is refused; "Full Project" is never renamed nor deleted.
    answers.Expect(TDialogKind::dkInput, "Edit the Subsite's Name", TDialogAnswer{mrOk, false, "PIT A"});
    d->Rename1Click();
    EXPECT_EQ(d->Current_Name(), "Pit A");
    answers.Expect(TDialogKind::dkInput, "Edit the Subsite's Name", TDialogAnswer{mrOk, false, "Pit B"});
    answers.Expect(TDialogKind::dkMessage, "The subsite \"Pit B\" entry already exists.", mrOk);
    d->Rename1Click();
    Project_Database()->WriteString("Dimensions", "Subsite", "pit a");
    answers.Expect(TDialogKind::dkInput, "Edit the Subsite's Name", TDialogAnswer{mrOk, false, "Pit C"});
    d->Rename1Click();
    EXPECT_EQ(Names(*d), (std::vector<std::string>{"Full Project", "Pit C", "Pit B"}));
    EXPECT_EQ(Row_Value("XMax", "Pit C").AsFloat(), 200);
    EXPECT_EQ(Project_Database()->ReadString("Dimensions", "Subsite", ""), "Pit C");
    Choose(*d, "Full Project");
    answers.Expect(TDialogKind::dkMessage, "The Full Project entry cannot be renamed.", mrOk);
    d->Rename1Click();
    answers.Expect(TDialogKind::dkMessage, "The Full Project entry cannot be deleted.", mrOk);
    d->btnDelClick();

    // Deleting asks first; the first row is shown afterwards.
    Choose(*d, "Pit B");
    answers.Expect(TDialogKind::dkMessage, "Delete the subsite\"Pit B\"?", mrOk);
    d->btnDelClick();
    EXPECT_EQ(Names(*d), (std::vector<std::string>{"Full Project", "Pit C"}));
    EXPECT_TRUE(Row_Value("COUNT(*)", "Pit B").AsInteger() == 0);

    // Cancel keeps the edits of the shown subsite and selects nothing for the project.
    Choose(*d, "Pit C");
    d->fDimFrame->X_Max->SetAsFloat(250);
    const std::string site = proj->SiteName;
    d->btnCancelClick();
    EXPECT_EQ(Row_Value("XMax", "Pit C").AsFloat(), 250);
    EXPECT_EQ(proj->SiteName, site);
    EXPECT_EQ(d->result(), QDialog::Rejected);

    // The View menu opens the borehole selection window in the mode asked for.
    answers.Expect(TDialogKind::dkMessage, "Filter Boreholes", mrCancel);
    d->Select_Boreholes(0);
    answers.Expect(TDialogKind::dkMessage, "Select Boreholes", mrCancel);
    d->Select_Boreholes(1);
    answers.Verify();
}

// The dialog's playlist item for 933 holds the four lines; replayed in batch mode, it gives the
// project the subsite's dimensions. OK selects the subsite and records it as the project's.
TEST_F(Subsite_Dialog_Run, PlaylistItemReplaysInBatchModeWithTheSameDimensions)
{
    TPlaylist_Items items;
    Launch_Services().Main_Playlist = [&items] { return &items; };
    TScriptedDialogs answers;
    auto d = std::make_unique<TdlgSubsite>();
    d->show();
    // A quote in the name is doubled in the item's title.
    Add(*d, answers, "Pit \"1\"", 0, 10);
    When_Shown<TIngredient_Title>([](TIngredient_Title* t) { t->accept(); });
    d->Save_to_PlaylistClick();
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(items.Ingredients(0)->Main_Parameter, "Select a Subsite to \"Pit \"\"1\"\"\"");
    items.Delete_Entire_Playlist(false);

    Add(*d, answers, "North Pit", 1000.5, 1800);
    d->fDimFrame->Z_Min->SetAsFloat(-40);
    When_Shown<TIngredient_Title>([](TIngredient_Title* t) { t->accept(); });
    d->Save_to_PlaylistClick();
    ASSERT_EQ(items.Count(), 1);
    const TIngredient& item = *items.Ingredients(0);
    EXPECT_EQ(item.Command, 933u);
    EXPECT_EQ(item.Main_Parameter, "Select a Subsite to \"North Pit\"");
    EXPECT_EQ(items.Entry(0).Caption.find("Select a Subsite to"), 0u);
    ASSERT_EQ(item.Content.size(), 4u);
    EXPECT_EQ(item.Content[0], "SUBSITE_DIMENSIONS NAME North Pit");

    // OK: the subsite's dimensions are stored and the project takes the subsite.
    d->btnOkSet->click();
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(proj->SiteName, "North Pit");
    EXPECT_EQ(Project_Database()->ReadString("Dimensions", "Subsite", ""), "North Pit");
    d.reset();

    // Back to the full project, then the item replays unattended.
    ASSERT_TRUE(proj->SetSubsite(dm->qProjectDesc, Full_Project_Subsite));
    ASSERT_NE(proj->X.Max, 1800);
    dna->Set_Batch_Mode(true);
    TPlaylist_Runner runner(items);
    runner.Alert_Behavior = 0;
    const TPlaylist_Run_Result run = runner.Run_Ingredients(false);
    EXPECT_TRUE(run.Failed_Items.empty()) << (run.First_Errors.empty() ? "" : run.First_Errors[0]);
    EXPECT_EQ(proj->SiteName, "North Pit");
    EXPECT_EQ(proj->X.Min, 1000.5);
    EXPECT_EQ(proj->X.Max, 1800);
    EXPECT_EQ(proj->Z.Min, -40);
    answers.Verify();
}

// With DISABLE_BOREHOLES the item disables the boreholes outside the subsite, and with
// ENABLE_BOREHOLES as well enables those inside it (a batch run asks nothing).
TEST_F(Subsite_Dialog_Run, SubsiteItemDisablesAndEnablesTheBoreholesByItsBox)
{
    dna->Set_Batch_Mode(true);
    TDimSet far_away, everything;
    far_away.X.Min = 0, far_away.X.Max = 1, far_away.Y.Min = 0, far_away.Y.Max = 1;
    ASSERT_TRUE(far_away.AddSubsite(dm->qProjectDesc, "Far"));
    everything.Assign(*proj);
    ASSERT_TRUE(everything.AddSubsite(dm->qProjectDesc, "Everything"));
    const auto enabled = [this] {
        return dm->dmConnection.ExecSQLScalar("SELECT COUNT(*) FROM Location WHERE Enabled <> 0", {}).AsInteger();
    };
    const int all = dm->dmConnection.ExecSQLScalar("SELECT COUNT(*) FROM Location", {}).AsInteger();
    ASSERT_GT(all, 0);
    ASSERT_EQ(enabled(), all);
    const auto run = [](const std::string& Name, bool Enable) {
        Write_Opt_String(nullptr, "SUBSITE_DIMENSIONS", "NAME", Name);
        Write_Opt_Bool(nullptr, "SUBSITE_DIMENSIONS", "DISABLE_BOREHOLES", true);
        Write_Opt_Bool(nullptr, "SUBSITE_DIMENSIONS", "ENABLE_BOREHOLES", Enable);
        Write_Opt_Double(nullptr, "SUBSITE_DIMENSIONS", "DIMENSION_BUFFER", 0);
        TMaster_Compiler compiler;
        compiler.Command = 933;
        return compiler.Process();
    };
    ASSERT_TRUE(run("Far", false));
    EXPECT_EQ(enabled(), 0);
    ASSERT_TRUE(run("Everything", false));
    EXPECT_EQ(enabled(), 0);
    ASSERT_TRUE(run("Everything", true));
    EXPECT_EQ(enabled(), all);
}

// The exported script holds the subsite lines under the edited title; a cancelled title writes
// nothing even though the file was chosen.
TEST_F(Subsite_Dialog_Run, ExportWritesTheScriptUnlessTheTitleIsCancelled)
{
    TScriptedDialogs answers;
    TdlgSubsite d;
    const std::string file = folder + "Subsite.VnCmd";
    answers.Expect(TDialogKind::dkSaveFile, "Save SQL to Command file", TDialogAnswer{mrOk, false, file, {file}});
    When_Shown<TIngredient_Title>([](TIngredient_Title* t) { t->reject(); });
    d.ExportVnCmdClick();
    EXPECT_FALSE(File_Exists(file));
    answers.Expect(TDialogKind::dkSaveFile, "Save SQL to Command file", TDialogAnswer{mrOk, false, file, {file}});
    When_Shown<TIngredient_Title>([](TIngredient_Title* t) {
        t->Ingredient_Name->setText("Pit view");
        t->accept();
    });
    d.ExportVnCmdClick();
    ASSERT_TRUE(File_Exists(file));
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("EXECUTE: 1 SUBSITE_CMD Pit view"), std::string::npos);
    EXPECT_NE(text.str().find("SUBSITE_DIMENSIONS NAME Full Project"), std::string::npos);
    EXPECT_NE(text.str().find("END: SUBSITE_CMD"), std::string::npos);
    answers.Verify();
}

// The splash shows at a start with windows, never in a batch run, and Free_Splash takes it down.
TEST(Splash_Screen, ShownOnlyWithWindowsAndFreed)
{
    TDNA dna;
    DNA = &dna;
    Install_Splash_Screen();
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch);
        dna.Set_Batch_Mode(batch);
        EXPECT_TRUE(Run_Start_Step(Start_Step::Splash_Screen, "The splash screen"));
        if (batch) {
            EXPECT_EQ(Splash_Screen(), nullptr);
        } else {
            ASSERT_NE(Splash_Screen(), nullptr);
            EXPECT_TRUE(Splash_Screen()->isVisible());
            EXPECT_EQ(Splash_Screen()->Foreground_Label->text().toStdString(), "Vantrel");
        }
        EXPECT_TRUE(Run_Start_Step(Start_Step::Free_Splash, "The splash screen"));
        EXPECT_EQ(Splash_Screen(), nullptr);
    }
    dna.Set_Batch_Mode(false);
    Register_Start_Step(Start_Step::Splash_Screen, nullptr);
    Register_Start_Step(Start_Step::Free_Splash, nullptr);
    DNA = nullptr;
}
