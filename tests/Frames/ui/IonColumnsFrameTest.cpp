// The hydrochemistry column selector: per command, which panels show and which keys it binds
// (location always on for 746, no sample keys for 361 and 796, nitrate options in the
// command's section), the enabling of twins and of the nitrate options, and the source switch.

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Input_Frames.h"
#include "Frames/ui/Ion_Columns_Frame.h"
#include "commands/Hydrochem_Sections.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/ui/Pack_Controls.h"
#include "tests/Frames/ui/Options_Window.h"

#include <QLabel>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

// Builds the ion column selector for a number of commands and checks its panels, its enabled
// controls and the keys it saves. The fixture keeps a small datasheet with titled columns, which
// Make hands to the frame together with the line list. Tests change checks or the data source,
// then look at the controls or at the lines left by Save. Has_Prefix ignores the value of a line,
// since these tests ask which keys are bound rather than what is in them.
bool Has_Prefix(const TScript_List& lines, const std::string& prefix)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

}  // namespace

class IonColumns : public Options_Window_Env {
protected:
    void SetUp() override
    {
        Options_Window_Env::SetUp();
        Register_Input_Frames();
        grid = std::make_unique<TSuperGrid>(Generic_Personality);
        grid->SetColCount(8);
        const char* titles[] = {"Na", "K", "Ca", "Nitrate-N", "Easting", "Balance"};
        // The titles stand in row 0 from column 2 on: "Na" in column 2 and "Balance" in column 7,
        // the last of the eight.
        for (int i = 0; i < 6; ++i) grid->Set_Cell(i + 2, 0, titles[i]);
        frames_host = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        // The frames were given a plain pointer to the grid, so they have to be gone before the
        // grid is.
        frames_host.reset();
        grid.reset();
        Options_Window_Env::TearDown();
    }
    TIon_Columns_Frame* Make(int command, const std::string& ini = "")
    {
        Open_Project(ini);
        lines.clear();
        auto* f = new TIon_Columns_Frame(frames_host.get());
        f->Initialize(frames_host.get(), F_Ion_Columns, command, grid.get(), "", &lines);
        return f;
    }
    std::unique_ptr<TSuperGrid> grid;
    std::unique_ptr<QWidget> frames_host;
};

TEST_F(IonColumns, PanelsAndKeysPerCommand)
{
    struct Case {
        int command;
        const char* nitrate;  // the nitrate section, empty for none
        std::vector<std::string> bound;
        std::vector<std::string> unbound;
    };
    // The bound keys must appear among the saved lines and the unbound ones must not. For 746
    // INCLUDE_COORDS is absent although X_COLUMN is saved, because the location has no check to
    // store there.
    const Case cases[] = {
        {200, "DUROV", {"HYDROCHEM INCLUDE_COORDS", "DUROV INCLUDE_NITRATE"},
         {"HYDROCHEM IONBAL_COLUMN", "HYDROCHEM LINE_STYLE_COLUMN"}},
        {361, "HYDROCHEM_BALANCE", {"HYDROCHEM IONBAL_COLUMN", "HYDROCHEM CONVERT_MGL_TO_MEQL", "HYDROCHEM_BALANCE INCLUDE_NITRATE"},
         {"HYDROCHEM INCLUDE_ID", "HYDROCHEM X_COLUMN", "HYDROCHEM INCLUDE_COORDS", "HYDROCHEM TDS_COLUMN"}},
        {746, "STIFF", {"HYDROCHEM X_COLUMN", "STIFF NITRATE_AS_NO3"},
         {"HYDROCHEM INCLUDE_COORDS", "DUROV COMBINE_NITRATE"}},
        {796, "HYDROCHEM_TDS", {"HYDROCHEM TDS_COLUMN"}, {"HYDROCHEM DATE_COLUMN", "HYDROCHEM IONBAL_COLUMN"}},
        {921, "HYDROCHEM_REPORT", {"HYDROCHEM INCLUDE_DATE"}, {"HYDROCHEM ID_COLUMN", "HYDROCHEM SYMBOL_COLUMN"}},
        {100, "", {"HYDROCHEM NA_COLUMN", "HYDROCHEM INCLUDE_ANION_D"}, {"INCLUDE_NITRATE", "NITRATE_COLUMN"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        EXPECT_EQ(Hydrochem_Nitrate_Section(c.command), c.nitrate);
        TIon_Columns_Frame* f = Make(c.command);
        // The first character is zero only for an empty text, so the nitrate group must show
        // exactly for the commands that have a nitrate section.
        EXPECT_EQ(!f->Piper_Nitrate_Group->isHidden(), *c.nitrate != 0);
        if (c.command == 746) {
            EXPECT_FALSE(f->Show_Location->isCheckable());
            EXPECT_TRUE(f->X_Column->isEnabled()) << "the location is always used";
        }
        // Disabled selectors are not saved: the checks decide what is written.
        f->Save();
        // The added blank closes the key, so a key that merely begins with the same letters does
        // not count.
        for (const std::string& k : c.bound) EXPECT_TRUE(Has_Prefix(lines, k + " ")) << k;
        // Unbound keys are searched anywhere in a line, because the case of command 100 lists them
        // without a section and so rules them out in every section.
        for (const std::string& k : c.unbound)
            EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(k + " ") != std::string::npos; }))
                << k;
        delete f;
    }
}

TEST_F(IonColumns, EnablingFollowsTheChecksAndReachesTheTwins)
{
    TIon_Columns_Frame* f = Make(1024, "[HYDROCHEM]\nCONVERT_MGL_TO_MEQL=0\n[SCHOELLER]\nINCLUDE_NITRATE=1\n");
    EXPECT_EQ(f->Nitrate_Column_Suffix->text().toStdString(), "Original units");
    EXPECT_EQ(f->Piper_Nitrate_Basis->title().toStdString(), "Reporting Basis (original units)");
    EXPECT_TRUE(f->Piper_Nitrate_Basis->isEnabled()) << "1024 keeps the basis without mg/L input";
    EXPECT_TRUE(f->Extra_Factor[0]->isHidden()) << "factors only with mg/L input";
    // The switch alone has to bring the new suffix and show the factors; nothing is initialized
    // again.
    f->Convert->setChecked(true);
    EXPECT_EQ(f->Nitrate_Column_Suffix->text().toStdString(), "mg/L");
    EXPECT_FALSE(f->Extra_Factor[0]->isHidden());
    // Twins take their selector's state.
    std::vector<std::unique_ptr<TComboBox>> twins;
    // The test plays the pages that own the twin selectors: one combo box per external column at
    // the same index. The null entries keep the second list as long as the first.
    for (std::size_t i = 0; i < f->External_Columns.size(); ++i) {
        twins.push_back(std::make_unique<TComboBox>());
        f->ASCII_Columns.push_back(twins.back().get());
        f->Excel_Columns.push_back(nullptr);
    }
    // Checking first makes the following uncheck a real change whatever the initial state was,
    // since Qt sends toggled only when the state changes.
    f->Extra_Include[4]->setChecked(true);
    f->Extra_Include[4]->setChecked(false);
    EXPECT_FALSE(f->ASCII_Columns[12]->isEnabled()) << "anion A's twin";
    f->Extra_Include[4]->setChecked(true);
    EXPECT_TRUE(f->ASCII_Columns[12]->isEnabled());
    // The combo boxes belong to the test's unique pointers. The frame's lists of plain pointers
    // are emptied before the frame is deleted and the boxes go.
    f->ASCII_Columns.clear();
    f->Excel_Columns.clear();
    delete f;

    // The same stored values as for 1024, in this command's own section, give the opposite result:
    // mEq/L as the suffix and a disabled basis.
    TIon_Columns_Frame* m = Make(532, "[HYDROCHEM]\nCONVERT_MGL_TO_MEQL=0\n[PIPER]\nINCLUDE_NITRATE=1\n");
    EXPECT_EQ(m->Nitrate_Column_Suffix->text().toStdString(), "mEq/L");
    EXPECT_FALSE(m->Piper_Nitrate_Basis->isEnabled());
    EXPECT_EQ(m->Piper_Nitrate_Group->toolTip().toStdString().rfind("Combines nitrate with chloride", 0), 0u);
    delete m;
}

TEST_F(IonColumns, OutputColumnsOnlyForTheDatasheetAndGuessesByTitle)
{
    TIon_Columns_Frame* f = Make(361, "[HYDROCHEM_BALANCE]\nINCLUDE_NITRATE=1\nNITRATE_AS_NO3=0\n");
    // The selectors must find their columns by the titles in row 0, as the ini names no columns.
    f->UpdateDataCols();
    EXPECT_EQ(f->Major[0]->Text(), "Na");
    EXPECT_EQ(f->Piper_Nitrate_Column->Text(), "Nitrate-N");
    EXPECT_EQ(f->IonBal_Column->Text(), "Balance");
    // Results can go into columns of the datasheet only, so another source hides the output panel
    // and its title.
    f->Set_Source(1);
    EXPECT_TRUE(f->IonBal_Panel->isHidden());
    EXPECT_TRUE(f->Output_Title->isHidden());
    f->Set_Source(0);
    EXPECT_FALSE(f->IonBal_Panel->isHidden());
    // Going back to the datasheet must not show panels that the command does not use: 361 has an
    // ion balance column but no TDS column.
    EXPECT_TRUE(f->TDS_Panel->isHidden());
    delete f;
}
