// The "Data Columns" page: every command's layout built offscreen, what Save writes and records,
// the group widths, and the refill after a datasheet change (candidates, and rows that keep
// their column only while its title stays).

#include "Frames/Column_Frame_Layouts.h"
#include "Frames/Frame_Registry.h"
#include "Frames/ui/Column_Frame.h"
#include "commands/Command_Features.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/ui/Std_Controls.h"
#include "settings/Settings.h"
#include "tests/Frames/ui/Options_Window.h"

#include <QGroupBox>
#include <QLabel>

#include <gtest/gtest.h>

// Builds the column-choice page for many commands without showing it, and checks it against the
// layout table, the stored settings and the script lines it saves. The fixture opens a project and
// holds an eight-column grid and a host widget; Make creates a frame on that host and initializes
// it with the grid and the shared list of lines. A test therefore sets titles or settings first,
// makes the frame, clears the lines, calls Save and compares. One number rule runs through it: the
// item at index i stands for datasheet column i + 2.
class ColumnFrame : public Options_Window_Env {
protected:
    void SetUp() override
    {
        Options_Window_Env::SetUp();
        Open_Project("");
        grid = std::make_unique<TSuperGrid>(Generic_Personality);
        grid->SetColCount(8);
        frames_host = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        // The frames hold the raw grid pointer, so the host and the frames on it go before the
        // grid, and both go before the base closes down.
        frames_host.reset();
        grid.reset();
        Options_Window_Env::TearDown();
    }
    void Titles(const std::vector<std::string>& titles)
    {
        // Clearing the title row first keeps a shorter list from leaving titles of an earlier call
        // behind. Title i then goes to column i + 2, the first column the combo boxes offer.
        for (int c = 2; c < grid->ColCount(); ++c) grid->Set_Cell(c, 0, "");
        for (std::size_t i = 0; i < titles.size(); ++i) grid->Set_Cell(static_cast<int>(i) + 2, 0, titles[i]);
    }
    // The host is the frame's owner, so a test may leave the frame to TearDown or delete it
    // sooner.
    TColumn_Frame* Make(int command)
    {
        auto* f = new TColumn_Frame(frames_host.get());
        f->Initialize(frames_host.get(), F_Column, command, grid.get(), "", &lines);
        return f;
    }
    std::unique_ptr<TSuperGrid> grid;
    std::unique_ptr<QWidget> frames_host;
};

TEST_F(ColumnFrame, EveryCommandOfThePageHasItsLayoutAndNoOtherCommandHasOne)
{
    for (int c = 1; c <= 1100; ++c) {
        // 167 is the one command checked apart: it has the page but no layout, which would break
        // the equality below.
        if (c == 167) continue;
        // Comparing two booleans tests both directions, so a layout without a page fails just as a
        // page without a layout does.
        EXPECT_EQ(Column_Layout_Of(c) != nullptr, Command_Has_Column_Page(c)) << c;
    }
    EXPECT_TRUE(Command_Has_Column_Page(167));
    EXPECT_EQ(Column_Layout_Of(167), nullptr);
    // This compares pointers: both commands must answer the very same layout object, not two equal
    // ones.
    EXPECT_EQ(Column_Layout_Of(370), Column_Layout_Of(390)) << "370 and 390 share keys";
    EXPECT_EQ(Column_Layout_Of(312)->Section, Column_Layout_Of(317)->Section);
    EXPECT_EQ(Column_Layout_Of(317)->Inputs.front().Key, "TITLE_COLUMN");
}

TEST_F(ColumnFrame, EveryLayoutBuildsOffscreen)
{
    std::vector<int> commands = Column_Layout_Commands();
    // Command 167 joins the list to cover the null layout: no inputs, no outputs, both groups
    // hidden and a width of 0.
    commands.push_back(167);
    for (int c : commands) {
        SCOPED_TRACE(c);
        TColumn_Frame* f = Make(c);
        const TColumn_Layout* layout = Column_Layout_Of(c);
        const int inputs = layout ? static_cast<int>(layout->Inputs.size()) : 0;
        const int outputs = layout ? static_cast<int>(layout->Outputs.size()) : 0;
        EXPECT_EQ(f->Input_Cols, inputs);
        EXPECT_EQ(f->Output_Cols, outputs);
        // isHidden is used because the host is never shown: isVisible would be false for each
        // group here, while isHidden tells only of a group that was hidden itself.
        EXPECT_EQ(f->Input_Group->isHidden(), inputs == 0);
        EXPECT_EQ(f->Output_Group->isHidden(), outputs == 0);
        for (int i = 0; i < inputs; ++i) {
            const Col_Type& r = f->Input_Col[static_cast<std::size_t>(i)];
            // A fatal check, because the next lines go through the row's Prompt and ComboBox
            // pointers.
            ASSERT_TRUE(r.Defined);
            EXPECT_EQ(r.Secondary, layout->Inputs[static_cast<std::size_t>(i)].Key);
            EXPECT_EQ(r.Prompt->text().toStdString(), layout->Inputs[static_cast<std::size_t>(i)].Prompt + ":");
            // Columns 0 and 1 are not offered, so the eight-column grid gives six items.
            EXPECT_EQ(r.ComboBox->Count(), grid->ColCount() - 2);
        }
        // Each shown group adds its own width plus 6 and a hidden one adds nothing, so a page with
        // one group is as wide as that group plus 6.
        const int expected_width = (inputs ? f->Input_Group->width() + 6 : 0) + (outputs ? f->Output_Group->width() + 6 : 0);
        EXPECT_EQ(f->width(), expected_width);
        delete f;
    }
}

TEST_F(ColumnFrame, MovementHasBothGroupsAndSavesInputsFirst)
{
    TColumn_Frame* f = Make(482);
    ASSERT_EQ(f->Input_Cols, 8);
    ASSERT_EQ(f->Output_Cols, 4);
    lines.clear();
    f->Save();
    ASSERT_EQ(lines.size(), 12u);
    // With no choice the item index is -1, and -1 + 2 gives the saved 1.
    EXPECT_EQ(lines[0], Script_Line_Text("MOVEMENT", "X1_COLUMN", "1")) << "nothing chosen saves 1";
    EXPECT_EQ(lines[7], Script_Line_Text("MOVEMENT", "DATE_2_COLUMN", "1"));
    EXPECT_EQ(lines[8], Script_Line_Text("MOVEMENT", "DIRECTION_COLUMN", "1"));

    TColumn_Frame* cube = Make(527);
    EXPECT_EQ(cube->Input_Cols, 13);
    EXPECT_TRUE(cube->Output_Group->isHidden());
    EXPECT_EQ(cube->width(), cube->Input_Group->width() + 6);

    lines.clear();
    TColumn_Frame* none = Make(167);
    EXPECT_EQ(none->width(), 0);
    none->Save();
    EXPECT_TRUE(lines.empty());
}

TEST_F(ColumnFrame, StoredColumnsShowAndSaveAgain)
{
    Write_Opt_Int(nullptr, "ROW_SORT", "INDEX_COLUMN1", 2);
    Write_Opt_Int(nullptr, "ROW_SORT", "INDEX_COLUMN2", 5);
    // The settings must be stored before Make, since the new frame shows them. Column 2 becomes
    // item 0 and column 5 item 3, but 99 lies beyond column 7, the last one, and leaves the combo
    // box empty.
    Write_Opt_Int(nullptr, "ROW_SORT", "INDEX_COLUMN3", 99);
    TColumn_Frame* f = Make(653);
    EXPECT_EQ(f->Input_Col[0].ComboBox->ItemIndex(), 0);
    EXPECT_EQ(f->Input_Col[1].ComboBox->ItemIndex(), 3);
    EXPECT_EQ(f->Input_Col[2].ComboBox->ItemIndex(), -1) << "beyond the last column";
    EXPECT_EQ(f->Input_Col[0].ComboBox->itemText(5).toStdString(), "Column 7");
    // Item 5 is column 7, so Save must write 7 for this key.
    f->Input_Col[2].ComboBox->SetItemIndex(5);
    lines.clear();
    f->Save();
    EXPECT_EQ(lines, (TScript_List{Script_Line_Text("ROW_SORT", "INDEX_COLUMN1", "2"),
                                   Script_Line_Text("ROW_SORT", "INDEX_COLUMN2", "5"),
                                   Script_Line_Text("ROW_SORT", "INDEX_COLUMN3", "7")}));
    // Save writes the settings as well as the script lines, so the new column is read back here.
    EXPECT_EQ(Read_Opt_Int("ROW_SORT", "INDEX_COLUMN3", 0), 7);
}

TEST_F(ColumnFrame, LabelsShareTheWidestWidthAndGroupsGrowBy218)
{
    TColumn_Frame* f = Make(1093);
    int widest = 0;
    for (int i = 0; i < f->Input_Cols; ++i) {
        QLabel* l = f->Input_Col[static_cast<std::size_t>(i)].Prompt;
        // The width is measured with each label's own font, so the expected value follows whatever
        // font the platform supplies.
        widest = std::max(widest, l->fontMetrics().horizontalAdvance(l->text()));
    }
    for (int i = 0; i < f->Input_Cols; ++i) EXPECT_EQ(f->Input_Col[static_cast<std::size_t>(i)].Prompt->width(), widest);
    // The group is 218 wider than the widest label but at least 220: a widest label of 1 gives 219
    // and so 220, one of 100 gives 318.
    EXPECT_EQ(f->Input_Group->width(), std::max(widest + 218, 220));
    // Makes sure the sum decided the width above and not the lower limit of 220.
    EXPECT_GT(widest + 218, 220) << "the long Z prompt widens the group";
}

TEST_F(ColumnFrame, DatasheetChangesApplyCandidatesAndDropColumnsWhoseTitleChanged)
{
    Titles({"Longitude", "Latitude", "Elev"});
    TColumn_Frame* ge = Make(370);
    // Longitude moves from column 2 to 3 and Latitude from 3 to 4, so the rows must follow their
    // titles to items 1 and 2.
    Titles({"Elev", "Longitude", "Latitude"});
    ge->UpdateDataCols();
    EXPECT_EQ(ge->Input_Col[0].ComboBox->ItemIndex(), 1);
    EXPECT_EQ(ge->Input_Col[1].ComboBox->ItemIndex(), 2);

    // The order of the candidates counts, not the order of the columns: Easting in column 3 wins
    // over X in column 2 and gives item 1.
    Titles({"X", "Easting"});
    TColumn_Frame* dxf = Make(204);
    dxf->UpdateDataCols();
    EXPECT_EQ(dxf->Output_Col[0].ComboBox->ItemIndex(), 1) << "candidates are tried in their order";
    // The title only contains the candidate's word, and in another case, yet column 3 is still
    // found.
    Titles({"Name", "UTM easting (m)"});
    ge->UpdateDataCols();
    EXPECT_EQ(ge->Input_Col[0].ComboBox->ItemIndex(), 1) << "~Easting matches by containment";

    // A row without candidates keeps its column only while the title stays.
    Titles({"A", "B", "C"});
    // Column 3 is titled B and column 4 C, so the first two rows start on items 1 and 2.
    Write_Opt_Int(nullptr, "ROW_SORT", "INDEX_COLUMN1", 3);
    Write_Opt_Int(nullptr, "ROW_SORT", "INDEX_COLUMN2", 4);
    TColumn_Frame* sort = Make(653);
    ASSERT_EQ(sort->Input_Col[0].ComboBox->ItemIndex(), 1);
    // The new column pushes B from column 3 to 4. Without candidates the row does not follow it:
    // it finds another title in column 3 and drops its choice.
    Titles({"A", "Inserted", "B", "C"});
    sort->UpdateDataCols();
    EXPECT_EQ(sort->Input_Col[0].ComboBox->ItemIndex(), -1) << "column 3 now holds another column";
    // Item 2 is column 4, now titled B. The next change touches only column 5, from C to Z, so
    // this choice must stay.
    sort->Input_Col[1].ComboBox->SetItemIndex(2);
    Titles({"A", "Inserted", "B", "Z"});
    sort->UpdateDataCols();
    EXPECT_EQ(sort->Input_Col[1].ComboBox->ItemIndex(), 2) << "an unchanged title keeps its column";
}

TEST_F(ColumnFrame, RegistersAsTheColumnFrameClass)
{
    Register_Column_Frames();
    const TFrame_Class* c = Frame_Class_Of(F_Column);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->Class_Name, "TColumn_Frame");
    EXPECT_EQ(Frame_Class_Name_Of(F_Column), "TColumn_Frame");
    // The registration would outlast the test and reach the others that run in the same process.
    Unregister_Frame_Class(F_Column);
}
