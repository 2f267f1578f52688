// The new-project wizard: its window driven offscreen through its controls, and its unattended
// road (batch mode, scripted answers), against small template projects made by the test.

#include "tests/database/DbTestEnv.h"

#include "core/File_Paths.h"
#include "database/NewProjectWizard.h"
#include "database/ui/NewProjectWizardForm.h"
#include "platform/DbTypes.h"
#include "platform/DialogScript.h"
#include "platform/Dialogs.h"
#include "platform/FDConnection.h"
#include "platform/ODBCEngine.h"
#include "settings/ui/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Project_System_Change.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Gives each test its own folder tree, settings and project, and points the globals DNA and
// Project at objects the fixture owns. Template makes small projects to base a new one on, and
// Logged looks for a message wherever it may have been reported.
class NewProjectWizard : public ::testing::Test {
protected:
    // The order matters: DNA gets its folders first, then becomes the global, and only then are
    // the global settings set up. The dialog sink keeps a pointer to this fixture, so TearDown has
    // to remove it.
    void SetUp() override
    {
        fs::create_directories(tmp.dir() + "data");
        dna = std::make_unique<TDNA>();
        dna->Set_Tables_Folder(Master_Folder());
        dna->Set_Config_Folder(tmp.dir() + "config");
        dna->Set_User_Root_Folder(tmp.dir() + "data");
        DNA = dna.get();
        dna->Set_Global_INI();
        proj = std::make_unique<TProjectData>();
        Project = proj.get();
        Create_Devavu(Master_Folder() + "rock.err", tmp.dir() + "config/Vantrel_Log.txt");
        Set_Dialog_Log_Sink([this](TMsgDlgType, const std::string& line) { dialogLines.push_back(line); });
    }
    // The sink is removed first because it refers to this fixture. Batch mode is switched off
    // while dna still exists, and the globals are cleared before the members they point to are
    // destroyed.
    void TearDown() override
    {
        Set_Dialog_Log_Sink(nullptr);
        dna->Set_Batch_Mode(false);
        Free_Devavu();
        Project = nullptr;
        DNA = nullptr;
    }

    // A project folder whose database holds only the project values: its data version and
    // its units.
    std::string Template(const std::string& name, int version, TVN_Units xy = XY_UTM_Feet, TVN_Units z = Linear_Feet)
    {
        // Folder and database share the name, so "V40" gives data/V40/V40.sqlite.
        const std::string folder = tmp.dir() + "data/" + name + "/";
        fs::create_directories(folder + "System");
        TFDConnection c;
        c.LoginPrompt = false;
        c.Params().SetDriverID("SQLite");
        c.Params().SetDatabase(folder + name + ".sqlite");
        c.Open();
        c.ExecSQL("CREATE TABLE ProjectInfo (ProjectInfoId INTEGER PRIMARY KEY, Category TEXT, Item TEXT, Value TEXT)");
        // Adds one project value as a row of category, item and value, with the texts bound as
        // parameters.
        const auto put = [&](const std::string& cat, const std::string& item, const std::string& value) {
            c.ExecSQL("INSERT INTO ProjectInfo (Category, Item, Value) VALUES (:var01, :var02, :var03)", {cat, item, value});
        };
        put("GENERAL", "Version", std::to_string(version));
        put("DBUnits", "Coordinate Type", Units_Enum_Name(xy));
        put("DBUnits", "Z Units", Units_Enum_Name(z));
        put("DBUnits", "UTM Zone", "17");
        put("Units", "Output Units", Units_Enum_Name(XY_DD));
        // Closed before the folder is handed out, so the wizard does not meet a database still
        // open here.
        c.Close();
        return folder;
    }

    // Searches the dialog lines caught by the sink first and then the whole log file. A log file
    // that cannot be opened reads as empty, so the answer is then false.
    bool Logged(const std::string& part) const
    {
        for (const auto& l : dialogLines)
            if (l.find(part) != std::string::npos) return true;
        std::ifstream in(tmp.dir() + "config/Vantrel_Log.txt");
        const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        return all.find(part) != std::string::npos;
    }

    // Declared first and so destroyed last: the folder outlives the settings and project objects
    // that use it.
    TempFolder tmp;
    std::unique_ptr<TDNA> dna;
    std::unique_ptr<TProjectData> proj;
    std::vector<std::string> dialogLines;
};

TEST_F(NewProjectWizard, TheTemplatesVersionDecidesWhatCanBeTaken)
{
    // One row for each template version, with what the wizard must then offer. For the refused
    // version 4 only the refusal is checked, as the loop goes on before it reaches the other
    // columns.
    struct Case {
        int version;
        bool accepted, coordsEditable, menuVisible, faultsVisible;
        std::uint16_t otherFiles;
    };
    const Case cases[] = {
        {4, false, true, true, true, 0},
        {10, true, true, false, false, 0},
        {20, true, false, true, false, 255},
        {40, true, false, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        TdlgNewDB w;
        w.Set_Based_On(Template("V" + std::to_string(c.version), c.version));
        // Starts as true so that the version check is seen to clear it for version 10.
        w.MenuSettingsVisible = true;
        std::string error;
        EXPECT_EQ(w.TestVersion(error), c.accepted);
        // The version is reported even when the template is refused.
        EXPECT_EQ(w.TemplateVersion(), c.version);
        if (!c.accepted) {
            EXPECT_NE(error.find("must be for a valid Vantrel15, Vantrel16 or Vantrel17 project folder"), std::string::npos);
            EXPECT_FALSE(w.TemplateChoicesEnabled);
            continue;
        }
        EXPECT_EQ(w.CoordinatesEditable, c.coordsEditable);
        EXPECT_EQ(w.MenuSettingsVisible, c.menuVisible);
        EXPECT_EQ(w.FaultsVisible, c.faultsVisible);
        if (!c.faultsVisible) EXPECT_FALSE(w.chkFaults);
        EXPECT_EQ(w.OtherFiles, c.otherFiles);
        // A locked template hands over its own units, as written by Template: UTM feet, zone 17
        // and output in XY_DD. An editable one leaves the wizard's defaults, although the template
        // holds the same units.
        if (!c.coordsEditable) {
            EXPECT_EQ(w.Units().XY_Units, XY_UTM_Feet) << "the template's system is taken";
            EXPECT_EQ(w.Units().Z_Units, Linear_Feet);
            EXPECT_EQ(w.Units().UTM_Zone, 17);
            EXPECT_EQ(w.Out_XY_Units(), XY_DD);
        } else {
            EXPECT_EQ(w.Units().XY_Units, XY_LCS_Meters) << "the defaults stay";
        }
    }

    TdlgNewDB w;
    // This folder was never made, so the message differs from the one for a version that is too
    // old.
    w.Set_Based_On(tmp.dir() + "data/Nowhere/");
    std::string error;
    EXPECT_FALSE(w.TestVersion(error));
    EXPECT_NE(error.find("is not a valid Vantrel project folder"), std::string::npos);

    // The file kinds are preset once per template; the user's later choice is kept.
    TdlgNewDB v;
    v.Set_Based_On(Template("V21", 21));
    ASSERT_TRUE(v.TestVersion(error));
    v.OtherFiles = 3;
    ASSERT_TRUE(v.TestVersion(error));
    EXPECT_EQ(v.OtherFiles, 3);
}

TEST_F(NewProjectWizard, TheStructureChoiceSetsTheCopyBoxesAndTheBoreholeChoice)
{
    TdlgNewDB w;
    w.Set_Based_On(Template("Forty", 40));
    // Set before the form is built, so that the menu settings box takes part like the others.
    w.MenuSettingsVisible = true;
    TNewProjectWizardForm form(w);
    const std::vector<QCheckBox*> boxes = {form.chkLith,   form.chkStrat,     form.chkWellConst,  form.chkInterval,
                                           form.chkPoint,  form.chkTmInterval, form.chkIText,     form.chkPText,
                                           form.chkTText,  form.chkAquifer,   form.chkBitmap,     form.chkZerezIviri,
                                           form.chkMiscTables, form.chkMenuSettings, form.chkFaults};
    EXPECT_TRUE(form.Page_Visible(TNewProjectWizardForm::tsTemplate));
    EXPECT_TRUE(form.rbDBData->isChecked()) << "a project based on another takes its data";
    EXPECT_TRUE(form.rgBoreholeData->isEnabled());

    struct Case {
        QRadioButton* choice;
        bool checked, boreholes;
    };
    // The form opens with rbDBData checked, and a radio button signals only a change. Beginning
    // with another choice and ending with rbDBData makes each step a real change.
    const Case cases[] = {{form.rbDBStructure, false, false}, {form.rbDBStructTypes, true, false}, {form.rbDBData, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.choice->text().toStdString());
        c.choice->setChecked(true);
        for (QCheckBox* b : boxes) EXPECT_EQ(b->isChecked(), c.checked) << b->text().toStdString();
        EXPECT_EQ(form.rgBoreholeData->isEnabled(), c.boreholes);
    }
    // The structure choice sets all the boxes, so the two single boxes must be checked after it.
    form.rbDBStructure->setChecked(true);
    form.chkFaults->setChecked(true);
    form.chkOtherFiles->setChecked(true);
    // Store carries the state of the controls into w, which is why w is read only after it.
    form.Store();
    EXPECT_EQ(w.Structure, TdlgNewDB::rbDBStructure);
    EXPECT_TRUE(w.chkFaults) << "a box the user sets after the choice is kept";
    EXPECT_FALSE(w.chkLith);
    EXPECT_TRUE(w.chkOtherFiles);
}

TEST_F(NewProjectWizard, TheCopyTakesTheChoicesOfTheWindow)
{
    TdlgNewDB w;
    // Without a template there is nothing to copy from, so the new project is an empty one.
    EXPECT_TRUE(w.Copy_Choices().EmptyProject);

    w.Set_Based_On(Template("Forty", 40));
    TProjectCopyChoices c = w.Copy_Choices();
    EXPECT_FALSE(c.EmptyProject);
    EXPECT_TRUE(c.BoreholeData);
    EXPECT_FALSE(c.EnabledOnly);
    EXPECT_EQ(c.ToCopy, Copy_All_Items) << "every data kind of a project based on another";
    EXPECT_TRUE(c.MiscTables);
    EXPECT_FALSE(c.MenuSettings) << "an upgrade keeps the new project's own settings";

    // The structure is set before the single boxes are cleared, the same order as in the window,
    // where the choice resets the boxes.
    w.Set_Structure(TdlgNewDB::rbDBStructTypes);
    w.chkStrat = false;
    w.chkFaults = false;
    // The second borehole choice, index 1, limits the copy to the enabled boreholes.
    w.rgBoreholeData = 1;
    c = w.Copy_Choices();
    EXPECT_FALSE(c.BoreholeData);
    EXPECT_TRUE(c.EnabledOnly);
    EXPECT_FALSE(c.Faults);
    // The mask joins both bits, so a result of 0 proves that neither is set. Clearing strata alone
    // must remove both, while the lithology bit checked next must stay.
    EXPECT_EQ(c.ToCopy & (Copy_Item_Bit(cdiStrat) | Copy_Item_Bit(cdiProd)), 0) << "strata take the production rows";
    EXPECT_NE(c.ToCopy & Copy_Item_Bit(cdiLith), 0);
}

TEST_F(NewProjectWizard, ThePagesFollowTheEngineAndProjectChoices)
{
    // Written before the wizard is made, because the wizard takes its first engine choice from
    // this setting.
    Write_Opt_Bool(nullptr, "SYS", "DISPLAY_DB_SETTINGS", false);
    TdlgNewDB w;
    EXPECT_EQ(w.Folder(), tmp.dir() + "data/New Project/");
    {
        TNewProjectWizardForm form(w);
        EXPECT_EQ(form.windowTitle().toStdString(), "Create New Project Wizard");
        EXPECT_EQ(form.Active_Page(), TNewProjectWizardForm::tsLocation);
        EXPECT_TRUE(form.rbDefaultProject->isChecked());
        EXPECT_TRUE(form.rbDefaultDB->isChecked());
        EXPECT_FALSE(form.btnBack->isEnabled());
        EXPECT_FALSE(form.Page_Visible(TNewProjectWizardForm::tsDatabase));
        EXPECT_FALSE(form.Page_Visible(TNewProjectWizardForm::tsTemplate));
        EXPECT_EQ(form.hdrCaption->text().toStdString(), "Select/Create Project Folder and Choose Defaults");

        form.btnNext->click();
        // With the default engine and an empty project both middle pages are hidden, so one click
        // leads from the first page to the last and the button reads Finish.
        EXPECT_EQ(form.Active_Page(), TNewProjectWizardForm::tsProjectCoords) << "hidden pages are skipped";
        EXPECT_EQ(form.btnNext->text().toStdString(), "Finish");
        EXPECT_EQ(form.hdrCaption->text().toStdString(), "Project Coordinate System and Units");
        form.btnBack->click();
        EXPECT_EQ(form.Active_Page(), TNewProjectWizardForm::tsLocation);

        // Choosing a custom engine brings its page in at once, and it becomes the next stop. More
        // pages follow it, so the button reads Next again.
        form.rbCustomDB->setChecked(true);
        EXPECT_TRUE(form.Page_Visible(TNewProjectWizardForm::tsDatabase));
        form.btnNext->click();
        EXPECT_EQ(form.Active_Page(), TNewProjectWizardForm::tsDatabase);
        EXPECT_EQ(form.btnNext->text().toStdString(), "&Next");
        EXPECT_EQ(form.cbEngine->itemText(0).toStdString(), "SQLite");
        form.Store();
    }
    EXPECT_TRUE(w.rbCustomDB);
    EXPECT_EQ(w.Engine(), "SQLite");
    // The customised engine is remembered for the next wizard.
    { TdlgNewDB gone; gone.rbCustomDB = true; }
    // Made after the wizard in the block above is gone, so its choice can only come from the
    // stored setting.
    TdlgNewDB next;
    EXPECT_TRUE(next.rbCustomDB);
    EXPECT_TRUE(Read_Opt_Bool("SYS", "DISPLAY_DB_SETTINGS", false));
}

TEST_F(NewProjectWizard, TheEnginesOfferedAreThoseWithADriver)
{
    const std::vector<std::string> engines = TdlgNewDB::Available_Engines();
    ASSERT_FALSE(engines.empty());
    EXPECT_EQ(engines[0], "SQLite");
    std::string missing;
    const auto installed = ODBCDriverNames();
    // An empty result means that no fitting driver is installed. The expected count follows from
    // that, so the test holds on machines with and without these drivers, and also shows that no
    // engine is listed twice.
    const bool access = !ChooseODBCDriver(mkMSAccess, "", installed, missing).empty();
    const bool server = !ChooseODBCDriver(mkMSSQL, "", installed, missing).empty();
    EXPECT_EQ(std::count(engines.begin(), engines.end(), "MS Access"), access ? 1 : 0);
    EXPECT_EQ(std::count(engines.begin(), engines.end(), "Microsoft SQL Server"), server ? 1 : 0);

    // A server engine's connection names the server and the folder's database.
    TdlgNewDB w;
    w.rbCustomDB = true;
    w.cbEngine = "Microsoft SQL Server";
    // The blanks around the name must not reach the connection.
    w.edtServer = " SRV01 ";
    w.edtName = tmp.dir() + "data/Field Work/";
    EXPECT_EQ(w.Engine(), "MSSQL");
    EXPECT_EQ(w.Server(), "SRV01");
    // The database is named after the last folder of the path, without the closing slash.
    EXPECT_EQ(w.Server_Database(), "Field Work");
    const auto params = w.Connection_Params();
    EXPECT_NE(std::find(params.begin(), params.end(), "Database=Field Work"), params.end());
    EXPECT_NE(std::find(params.begin(), params.end(), "OSAuthent=Yes"), params.end());
    // The engine box still names SQL Server here; only the switch to the default engine decides.
    w.rbCustomDB = false;
    EXPECT_EQ(w.Engine(), "SQLite") << "the default engine unless customised";
    EXPECT_EQ(w.Connection_Params()[1], "Database=" + tmp.dir() + "data/Field Work/Field Work.sqlite");
}

TEST_F(NewProjectWizard, LeavingTheEnginePageForSQLServerNeedsAServer)
{
    TdlgNewDB w;
    w.rbCustomDB = true;
    TNewProjectWizardForm form(w);
    // Added by hand where no driver is installed, so the page's check can be tested on any
    // machine.
    if (form.cbEngine->findText("Microsoft SQL Server") < 0) form.cbEngine->addItem("Microsoft SQL Server");
    form.cbEngine->setCurrentText("Microsoft SQL Server");
    // This first click only moves from the location page to the engine page. The assert makes sure
    // the next click tests the right page.
    form.btnNext->click();
    ASSERT_EQ(form.Active_Page(), TNewProjectWizardForm::tsDatabase);
    TScriptedDialogs dialogs;
    // The answer must be in place before the click, since the question is asked during it.
    dialogs.Expect(TDialogKind::dkTask, "For SQL Server you must choose a database Server", mrOk);
    // The text "undefined" counts as no server, just like an empty box.
    form.edtServer->setText("undefined");
    form.btnNext->click();
    dialogs.Verify();
    EXPECT_EQ(form.Active_Page(), TNewProjectWizardForm::tsDatabase) << "the engine page stays";
}

TEST_F(NewProjectWizard, FinishTakesTheChoicesAndRefusesAnExistingProject)
{
    TdlgNewDB w;
    {
        TNewProjectWizardForm form(w);
        const std::string taken = tmp.dir() + "data/Taken";
        // The folder alone is not the whole setup: the line after this puts an empty database
        // named after the folder in it, which makes it an existing project.
        fs::create_directories(taken);
        { std::ofstream(taken + "/Taken.sqlite") << ""; }
        form.edtName->setText(QString::fromStdString(taken));
        form.btnNext->click();
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkTask, "Already exists, a new project cannot be created there.", mrOk);
        // The second click is Finish. The refusal brings the user back to the location page, where
        // the folder can be changed.
        form.btnNext->click();
        dialogs.Verify();
        EXPECT_EQ(form.result(), 0) << "still open";
        EXPECT_EQ(form.Active_Page(), TNewProjectWizardForm::tsLocation);

        // The same window is used again, which shows that a refusal does not spoil a later finish.
        form.edtName->setText(QString::fromStdString(tmp.dir() + "data/Fresh"));
        form.btnNext->click();
        // Items are found by their unit value and not by position, so the order of the list does
        // not matter.
        form.cbXYUnits->setCurrentIndex(form.cbXYUnits->findData(int(XY_UTM_Feet)));
        form.cbZUnits->setCurrentIndex(form.cbZUnits->findData(int(Linear_Feet)));
        form.cbOutXYUnits->setCurrentIndex(form.cbOutXYUnits->findData(int(XY_DD)));
        form.btnNext->click();
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    // The folder was typed without a closing slash, and the wizard adds it.
    EXPECT_EQ(w.Folder(), tmp.dir() + "data/Fresh/");
    EXPECT_EQ(w.Units().XY_Units, XY_UTM_Feet);
    EXPECT_EQ(w.Units().Z_Units, Linear_Feet);
    EXPECT_EQ(w.Out_XY_Units(), XY_DD);
    EXPECT_FALSE(w.Based_On_Other_Project());
    EXPECT_TRUE(w.Execute_Scripts());
}

TEST_F(NewProjectWizard, AProjectBasedOnAnotherIsCheckedAtFinishAndTakesItsUnits)
{
    const std::string bad = Template("Ancient", 3);
    TdlgNewDB w;
    TNewProjectWizardForm form(w);
    form.edtTemplate->setText(QString::fromStdString(bad));
    {
        // From the project choice, a refused template falls back to the empty project.
        TScriptedDialogs dialogs;
        // Only a part of the message is given, as its full text is longer.
        dialogs.Expect(TDialogKind::dkTask, "must be for a valid Vantrel15", mrOk);
        // Choosing the other project checks the template at once, before any page is left.
        form.rbOtherProject->setChecked(true);
        dialogs.Verify();
        EXPECT_TRUE(form.rbDefaultProject->isChecked());
        EXPECT_FALSE(form.Page_Visible(TNewProjectWizardForm::tsTemplate));
    }
    // The path must be changed before the choice is made again. The refusal put the choice back to
    // the default project, so checking this button is a change and starts a new check.
    form.edtTemplate->setText(QString::fromStdString(Template("Recent", 45)));
    form.rbOtherProject->setChecked(true);
    EXPECT_TRUE(form.Page_Visible(TNewProjectWizardForm::tsTemplate));
    EXPECT_FALSE(form.tsCoords->isEnabled()) << "the template's system is locked";
    EXPECT_EQ(form.cbXYUnits->currentData().toInt(), int(XY_UTM_Feet));
    form.edtName->setText(QString::fromStdString(tmp.dir() + "data/Copy"));
    // The three clicks in this test go from location to template, from template to coordinates,
    // and then finish. The engine page stays hidden, as the default engine is kept.
    form.btnNext->click();
    EXPECT_EQ(form.Active_Page(), TNewProjectWizardForm::tsTemplate);
    // The second button of the group, index 1, is what must arrive in rgBoreholeData below.
    form.rgBoreholeData->findChildren<QRadioButton*>()[1]->setChecked(true);
    form.btnNext->click();
    EXPECT_EQ(form.hdrComment->text().toStdString(), "Values are set from the VN17 Template project.");
    form.btnNext->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_TRUE(w.Based_On_Other_Project());
    EXPECT_EQ(w.Template_Folder(), tmp.dir() + "data/Recent/");
    EXPECT_EQ(w.rgBoreholeData, 1);
    EXPECT_EQ(w.Units().Z_Units, Linear_Feet);
}

TEST_F(NewProjectWizard, UnitsOnlyShowsTheCoordinatesAloneAndARejectedChoiceCancels)
{
    TdlgNewDB w;
    // Called before the form is built, which shows its pages according to this mode.
    w.SetForUnitsOnly();
    TNewProjectWizardForm form(w);
    EXPECT_EQ(form.Active_Page(), TNewProjectWizardForm::tsProjectCoords);
    for (int p : {0, 1, 2}) EXPECT_FALSE(form.Page_Visible(p));
    EXPECT_TRUE(form.btnBack->isHidden());
    // A custom system needs a PROJ definition, so the box is cleared to make the choice
    // incomplete.
    form.cbXYUnits->setCurrentIndex(form.cbXYUnits->findData(int(XY_Custom)));
    form.edtPJParams->clear();
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkTask, "PROJ definition", mrOk);
    form.btnNext->click();
    dialogs.Verify();
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST_F(NewProjectWizard, UnattendedTheProposedFolderAndThePresetChoicesAreTaken)
{
    // In batch mode Execute must answer from the values already set, without opening a window.
    dna->Set_Batch_Mode(true);
    {
        TdlgNewDB w;
        w.Set_Proposed_Folder(tmp.dir() + "data/Batch/");
        EXPECT_TRUE(w.Execute());
        EXPECT_EQ(w.Folder(), tmp.dir() + "data/Batch/");
        EXPECT_EQ(w.Engine(), "SQLite");
        EXPECT_EQ(w.Units().XY_Units, XY_LCS_Meters);
        EXPECT_EQ(w.Units().Z_Units, Linear_Meters);
    }
    {
        TdlgNewDB w;
        w.Set_Based_On(Template("Source", 40));
        EXPECT_TRUE(w.Execute());
        EXPECT_TRUE(w.Based_On_Other_Project());
        // Nothing was chosen here, so this is the preset for a project based on another: its data
        // is taken too.
        EXPECT_EQ(w.Structure, TdlgNewDB::rbDBData);
        EXPECT_FALSE(w.chkMenuSettings) << "an upgrade takes no menu settings";
        EXPECT_EQ(w.Units().XY_Units, XY_UTM_Feet);
    }
    {
        // A refused template makes Execute fail. Nobody is there to read a message, so the reason
        // has to be found in the log.
        TdlgNewDB w;
        w.Set_Based_On(Template("Old", 2));
        EXPECT_FALSE(w.Execute());
        EXPECT_TRUE(Logged("must be for a valid Vantrel15")) << "the refusal is logged";
    }
    // Switched off before the scripted part, so that the folder question is really asked.
    dna->Set_Batch_Mode(false);

    // With scripted answers the folder chooser is asked and no window opens.
    TScriptedDialogs dialogs;
    TDialogAnswer chosen;
    chosen.ModalResult = mrOk;
    // The answer carries the chosen folder without a closing slash; the wizard's folder must end
    // with one.
    chosen.Value = tmp.dir() + "data/Scripted";
    dialogs.Expect(TDialogKind::dkFolder, "Select Folder for New Project", chosen);
    TdlgNewDB w;
    EXPECT_TRUE(w.Execute());
    dialogs.Verify();
    EXPECT_EQ(dialogs.Asked()[0].Caption, "Browse for Folder");
    EXPECT_EQ(w.Folder(), tmp.dir() + "data/Scripted/");
}

}  // namespace

namespace {

TEST_F(NewProjectWizard, OutsideBatchModeTheWindowIsShownAndItsChoicesAreTaken)
{
    // In batch mode no window would open and the timer below would find nothing to drive.
    ASSERT_FALSE(Dialog_Batch_Mode());
    TdlgNewDB w;
    bool shown = false;
    // Queued before Execute, because Execute returns only when the window has closed. The action
    // runs inside the window's own event loop.
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TNewProjectWizardForm*>(QApplication::activeModalWidget());
        if (!form) {
            // Closes any other modal window, as Execute would otherwise wait for ever. The flag
            // shown then stays false and the test fails instead of hanging.
            if (QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
            return;
        }
        shown = true;
        form->edtName->setText(QString::fromStdString(tmp.dir() + "data/Shown"));
        form->btnNext->click();
        form->cbZUnits->setCurrentIndex(form->cbZUnits->findData(int(Linear_Feet)));
        form->btnNext->click();
    });
    // The window is shown only when no answers are scripted.
    IDialogResponder* scripted = Set_Dialog_Responder(nullptr);
    // The result is kept and checked only after the responder has been put back, so a failed check
    // cannot leave it missing.
    const bool ok = w.Execute();
    Set_Dialog_Responder(scripted);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(shown);
    EXPECT_EQ(w.Folder(), tmp.dir() + "data/Shown/");
    EXPECT_EQ(w.Units().Z_Units, Linear_Feet);
}

}  // namespace

TEST_F(NewProjectWizard, TheProjectUnitsWindowShowsTheOperationsTextsAndAnswersTheChoice)
{
    TdlgNewDB w;
    // The texts are set before the form is built, which reads them for its title, header and
    // warning label.
    w.Window_Caption = "Reproject Coordinate System";
    w.Coords_Header_Prefix = "Reproject ";
    w.Extra_Warning = "This will change the coordinate system or units and convert the data in the database.";
    w.SetForUnitsOnly();
    TNewProjectWizardForm form(w);
    EXPECT_EQ(form.windowTitle().toStdString(), "Reproject Coordinate System");
    EXPECT_EQ(form.hdrCaption->text().toStdString(), "Reproject Project Coordinate System and Units");
    auto* warning = form.findChild<QLabel*>("lblExtraWarning");
    // An assert, because the next line reads through the pointer.
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(warning->text().toStdString(), w.Extra_Warning);

    // Unattended, the request's own system is the answer; an output that agrees follows it.
    dna->Set_Batch_Mode(true);
    TProject_Units_Request r;
    r.Units.XY_Units = XY_UTM_Feet;
    r.Units.Z_Units = Linear_Feet;
    r.Units.UTM_Zone = -13;
    // The output system starts as XY_LCS_Meters, unlike the project's XY_UTM_Feet. With this flag
    // set the answer must replace it by XY_UTM_Feet, while the zone comes back with its sign.
    r.Out_Agree_Horz = true;
    r.Out_XY_Units = XY_LCS_Meters;
    EXPECT_TRUE(Ask_Project_Units(r));
    dna->Set_Batch_Mode(false);
    EXPECT_EQ(r.Units.XY_Units, XY_UTM_Feet);
    EXPECT_EQ(r.Units.UTM_Zone, -13);
    EXPECT_EQ(r.Out_XY_Units, XY_UTM_Feet);
}
