// The set-up routines on a real file-name edit, offscreen, in a project folder.

#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "settings/ui/File_Edit.h"
#include "settings/ui/File_Edit_Setup.h"
#include "tests/settings/Settings_Env.h"

#include <QPalette>

namespace {

class File_Edit_Setup : public Settings_Env {
protected:
    void SetUp() override
    {
        Settings_Env::SetUp();
        // The setting names a file in the project folder; the input test reads its file name from
        // this key.
        Open_Project("[RESULTS]\nOUTPUT_FILE=" + project_folder + "old.txt\n");
    }
    static bool Warned(const TVNFileEdit& e)
    {
        const QPalette p = e.Edit->palette();
        // Both colours have to match, yellow ground and red text; one alone does not count as
        // marked.
        return p.color(QPalette::Base) == QColor(Qt::yellow) && p.color(QPalette::Text) == QColor(Qt::red);
    }
    // Emits the signal that Qt sends when the user leaves the edit, so the connected handlers run
    // without focus or key events.
    static void Leave(TVNFileEdit& e) { emit e.Edit->editingFinished(); }
};

}  // namespace

TEST_F(File_Edit_Setup, AnOutputEditKeepsItsExtensionAndMarksFilesOutsideTheProject)
{
    TVNFileEdit e;
    Setup_Output_File_Edit("Report", &e, "report.txt", "Comma Separated Files (*.csv)|*.csv");
    EXPECT_EQ(e.DlgStyle(), dsSave);
    EXPECT_EQ(e.DialogTitle(), "Enter Report File Name ...");
    // The default extension comes from the filter's pattern, and the filter itself gains an "All
    // Files" entry.
    EXPECT_EQ(e.DefaultExt(), ".csv");
    EXPECT_EQ(e.Filter(), "Comma Separated Files (*.csv)|*.csv|All Files (*.*)|*.*");
    EXPECT_EQ(e.InitialDir(), project_folder);
    EXPECT_EQ(e.Dlg().Options, static_cast<unsigned>(ofOverwritePrompt | ofPathMustExist));
    Leave(e);
    // The filter's extension is appended, not exchanged: "report.txt" becomes "report.txt.csv".
    // The bare name is also placed in the project folder.
    EXPECT_EQ(e.Filename(), project_folder + "report.txt.csv");
    EXPECT_EQ(e.toolTip().toStdString(), project_folder + "report.txt.csv");
    EXPECT_FALSE(Warned(e));

    e.SetFilename(project_folder + "sub/x.csv");
    EXPECT_EQ(e.toolTip().toStdString(), project_folder + "sub/x.csv") << "the hint follows the name";
    Leave(e);
    EXPECT_TRUE(Warned(e)) << "a subfolder of the project folder is outside it";
    // The mark is worked out afresh on each leave, so a name directly in the project folder
    // removes it.
    e.SetFilename(project_folder + "y.csv");
    Leave(e);
    EXPECT_FALSE(Warned(e));

    TVNFileEdit outside;
    Setup_Output_File_Edit("Report", &outside, "/elsewhere/r.csv", "Comma Separated Files (*.csv)|*.csv");
    EXPECT_FALSE(Warned(outside)) << "marked before its name was set";
    EXPECT_EQ(outside.toolTip(), "/elsewhere/r.csv") << "the hint follows the name";
    Leave(outside);
    EXPECT_TRUE(Warned(outside)) << "coloured when the user first leaves it";

    TVNFileEdit only_ext;
    // A name that is only an extension gets "untitled" in front. A label already ending in "File"
    // does not get the word twice in the title.
    Setup_Output_File_Edit("Results File", &only_ext, ".dat", "Data (*.dat)|*.dat");
    EXPECT_EQ(only_ext.DialogTitle(), "Enter Results File Name ...");
    EXPECT_EQ(only_ext.Filename(), project_folder + "untitled.dat");
}

TEST_F(File_Edit_Setup, AnInputEditFromItsSettingAndInBatchMode)
{
    TVNFileEdit e;
    // The label, the filter and the name play the same parts as above, but the name is read from
    // the project's setting.
    Setup_File_Edit_From_Key("Results", &e, "RESULTS", "OUTPUT_FILE", "Text Files (*.txt)|*.txt");
    EXPECT_EQ(e.DlgStyle(), dsOpen);
    EXPECT_EQ(e.DialogTitle(), "Select Existing Results ...");
    EXPECT_EQ(e.Filename(), project_folder + "old.txt");
    EXPECT_EQ(e.DefaultExt(), ".txt");
    EXPECT_EQ(e.Dlg().Options, static_cast<unsigned>(ofFileMustExist));
    EXPECT_FALSE(Warned(e));
    EXPECT_EQ(e.toolTip().toStdString(), project_folder + "old.txt");

    TVNFileEdit other;
    Setup_File_Edit("Grid", &other, "/elsewhere/g.VnGrd", "Data (*.dat)|*.dat");
    EXPECT_EQ(other.DefaultExt(), "") << "a filter of no file kind";
    EXPECT_TRUE(Warned(other)) << "an input edit is marked at once";
    other.SetFilename("/elsewhere/g.VnGrd2");
    Leave(other);
    EXPECT_EQ(other.Filename(), "/elsewhere/g.VnGrd2") << "input names keep their extension";

    dna->Set_Batch_Mode(true);
    TVNFileEdit batch;
    Setup_File_Edit("Grid", &batch, "", "All Files (*.*)|*.*");
    EXPECT_EQ(batch.Dlg().Options, 0u) << "in batch mode the file need not exist";
    // A filter that already is the "All Files" entry does not get a second one.
    EXPECT_EQ(batch.Filter(), "All Files (*.*)|*.*");
    // This fixture has no TearDown of its own, so the mode is switched back here. The checks above
    // are EXPECTs, which do not leave the test early.
    dna->Set_Batch_Mode(false);
}
