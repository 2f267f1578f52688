// The table import page and its column map window: the enable rules and what Save writes for
// them, the stored map rewritten without gaps, a command that is no import, and reading a
// file's header rows into the map.

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Import_File_Frame.h"
#include "Frames/ui/Input_Frames.h"
#include "core/VnUnits.h"
#include "platform/ui/Pack_Controls.h"
#include "settings/Settings.h"
#include "settings/ui/File_Edit.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/Frames/ui/Options_Window.h"

#include <QGroupBox>
#include <QTableWidget>

#include <gtest/gtest.h>

namespace {

// Builds import pages and column map windows and checks both what their controls show and what
// they write. The fixture's Make stores an ini text as the project, empties the shared line list
// and initializes a frame on a host widget; after Save the tests search that list for whole
// "SECTION KEY value" lines. Column definitions go from the project's stored section into the
// frame's Column_Map, through the window's grid and back. The last test reads a CSV file from disk
// and holds the result against Python's own csv reader.
bool Has(const TScript_List& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

class ImportFile : public Options_Window_Env {
protected:
    void SetUp() override
    {
        Options_Window_Env::SetUp();
        Register_Input_Frames();
        frames_host = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        // The widgets go before the base fixture is torn down, the reverse of SetUp, so frames
        // still parented here are destroyed while their environment exists.
        frames_host.reset();
        Options_Window_Env::TearDown();
    }
    TImport_File_Frame* Make(int command, const std::string& section, const std::string& ini)
    {
        Open_Project(ini);
        // One test may make several frames. Emptying the list here keeps a line saved by an
        // earlier frame from satisfying a check on a later one.
        lines.clear();
        auto* f = new TImport_File_Frame(frames_host.get());
        // The section is handed over through Primary before Initialize, whose parameter argument
        // stays empty here.
        f->Primary = section;
        f->Initialize(frames_host.get(), F_Import_File, command, nullptr, "", &lines);
        return f;
    }
    std::unique_ptr<QWidget> frames_host;
};

TEST_F(ImportFile, HeaderRulesAndWhatSaveWrites)
{
    struct Case {
        int command;
        const char* ini;
        bool headers_enabled;
        bool units_enabled;
        bool skip_enabled;
        std::vector<std::string> saved;
    };
    // In the first case the stored column definitions rule out header rows, so ONE_ROW=1 and
    // TWO_ROWS=1 are both saved as 0. In the second the header group is enabled, but without a
    // first row the second cannot stand: TWO_ROWS=1 is saved as 0. In the third both rows stay,
    // and DATASHEET 1 is written although the ini has no such key.
    const Case cases[] = {
        {813, "[TXT2ATD]\nUSE_COLUMN_DEFS=1\nONE_ROW=1\nTWO_ROWS=1\n", false, false, true,
         {"TXT2ATD ONE_ROW 0", "TXT2ATD TWO_ROWS 0"}},
        {813, "[TXT2ATD]\nONE_ROW=0\nTWO_ROWS=1\n", true, false, true, {"TXT2ATD ONE_ROW 0", "TXT2ATD TWO_ROWS 0"}},
        {836, "[XLS2DATAGRID]\nONE_ROW=1\nTWO_ROWS=1\n", true, true, false,
         {"XLS2DATAGRID ONE_ROW 1", "XLS2DATAGRID TWO_ROWS 1", "XLS2DATAGRID DATASHEET 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        const std::string section = c.command == 836 ? "XLS2DATAGRID" : "TXT2ATD";
        TImport_File_Frame* f = Make(c.command, section, c.ini);
        EXPECT_EQ(f->Headers_Group->isEnabled(), c.headers_enabled);
        EXPECT_EQ(f->Two_Rows->isEnabled(), c.units_enabled);
        EXPECT_EQ(f->Skip_Spin->isEnabled(), c.skip_enabled);
        // The button for the definitions is the mirror of the header group: one of the two is
        // enabled, not both.
        EXPECT_EQ(f->Edit_Defs->isEnabled(), !c.headers_enabled);
        // The host is not shown, so isVisible would be false for every child. isHidden tells
        // whether the panel itself was hidden.
        EXPECT_EQ(!f->Text_Panel->isHidden(), c.command == 813);
        EXPECT_EQ(!f->Sheet_Panel->isHidden(), c.command == 836);
        EXPECT_EQ(!f->Number_Group->isHidden(), c.command == 813);
        f->Save();
        for (const std::string& l : c.saved) EXPECT_TRUE(Has(lines, l)) << l;
        // Deleting a child widget also takes it off its parent, so frames_host does not delete it
        // a second time in TearDown.
        delete f;
    }
    TImport_File_Frame* csv = Make(175, "XLS2DATAGRID", "");
    EXPECT_EQ(csv->File_Group->title().toStdString(), "CSV Input File");
    // rfind with start position 0 can match only at the beginning, so a result of 0 means the
    // filter list starts with the CSV entry.
    EXPECT_EQ(csv->File_Edit->Filter().rfind("Comma Separated Files (*.csv)|*.csv", 0), 0u);
    EXPECT_FALSE(csv->Decimal_Combo->isEnabled()) << "the separators wait for their check box";
    delete csv;
}

TEST_F(ImportFile, TheStoredMapIsRewrittenWithoutGaps)
{
    // The entries are type, units and name. With the names of B and D blanked, A, C and E have to
    // take the keys Col01, Col02 and Col03, and nothing may remain under Col04 and Col05.
    TImport_File_Frame* f = Make(813, "TXT2ATD",
                                 "[TXT2ATDCols]\nCol01=XY,Feet,A\nCol02=XY,Feet,B\nCol03=TEXT,Undefined,C\n"
                                 "Col04=TEXT,Undefined,D\nCol05=TEXT,Undefined,E\n");
    ASSERT_EQ(f->Column_Map.size(), 5u);
    TfrmMapColumns window;
    window.SetMap(f->Column_Map);
    ASSERT_EQ(window.Data_Rows(), 5);
    // Blank two names: the later definitions move up.
    window.Grid->item(1, TfrmMapColumns::Col_Name)->setText(" ");
    // A name of one blank and an empty name must both count as no name. Grid rows start at 0, so
    // rows 1 and 3 are the second and fourth definitions.
    window.Grid->item(3, TfrmMapColumns::Col_Name)->setText("");
    // GetMap changes just the frame's copy of the map. The project's section is rewritten by the
    // Save below.
    window.GetMap(f->Column_Map);
    ASSERT_EQ(f->Column_Map.size(), 3u);
    f->Save();
    std::vector<std::string> stored;
    // Reads the section back from the project, so leftover keys of the longer old map would show
    // up in the count.
    Read_Opt_Section("TXT2ATDCols", stored);
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].substr(0, 6), "Col01=");
    EXPECT_EQ(stored[2].substr(0, 6), "Col03=");
    // C was the third definition and is now the second; its name closes the entry, which is why
    // the comma is searched with it.
    EXPECT_NE(stored[1].find(",C"), std::string::npos) << stored[1];
    EXPECT_NE(stored[2].find(",E"), std::string::npos) << stored[2];
    // The written lines carry section and key in capitals, while the stored section keeps the
    // spelling Col03. The blank after the key ends it, so a longer key would not match.
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("TXT2ATDCOLS COL03 ", 0) == 0; }));
    delete f;
}

TEST_F(ImportFile, ACommandThatIsNoImportBindsNothing)
{
    TImport_File_Frame* f = Make(842, "TXT2ATD", "");
    ASSERT_EQ(messages->Messages.size(), 1u);
    EXPECT_NE(messages->Messages[0].find("not recognized by F_Import_File"), std::string::npos) << messages->Messages[0];
    // A frame that refused its command has no bindings, so saving it must leave the list as Make
    // emptied it.
    f->Save();
    EXPECT_TRUE(lines.empty());
    delete f;
}

TEST_F(ImportFile, PickListsFollowTheRowType)
{
    TfrmMapColumns window;
    window.SetMap({"TEXT,Undefined,Name"});
    EXPECT_TRUE(window.Pick_List(1, TfrmMapColumns::Col_Units).empty());
    // The grid events count rows from 1, while Row_Units and Grid->item count from 0: row 1 here
    // is Row_Units[0] below.
    window.grdSetEditText(1, TfrmMapColumns::Col_Type, "Linear (Z) Dimension");
    const auto units = window.Pick_List(1, TfrmMapColumns::Col_Units);
    ASSERT_EQ(units.size(), 8u);
    EXPECT_EQ(units.front().first, Units_Caption(Linear_Centimeters));
    // Each pick list entry pairs a caption with its unit value. The US foot must be absent from
    // the eight linear units.
    EXPECT_TRUE(std::none_of(units.begin(), units.end(), [](const auto& u) { return u.second == Linear_US_Feet; }));
    window.grdSetEditText(1, TfrmMapColumns::Col_Units, Units_Caption(Linear_Feet));
    EXPECT_EQ(window.Row_Units[0], Linear_Feet);
    window.grdSetEditText(1, TfrmMapColumns::Col_Units, "Furlongs");
    // A caption that is in no list resets the units to 0 instead of leaving the feet chosen
    // before.
    EXPECT_EQ(window.Row_Units[0], 0);
    // Selecting a cell in the last used row appends an empty one, so the single definition grows
    // to two rows.
    window.grdSelectCell(1, TfrmMapColumns::Col_Name);
    EXPECT_EQ(window.Data_Rows(), 2) << "a free row below the last";
}

TEST_F(ImportFile, ReadFileColumnsTakesTheHeaderRows)
{
    REQUIRE_PYTHON();
    Open_Project("");
    const std::string file = project_folder + "points.csv";
    // The quoted comma makes the first row four fields where a plain split at commas would give
    // five. The second row names a unit for the third column alone, and the third row is data that
    // must not be taken as a header.
    Write_Bytes(file, "Easting,\"Northing, m\",Depth,Label\n,,Feet,\n1,2,3,a\n");
    std::string out;
    // Python prints the fields of the first record joined by bars. The raw string literal keeps
    // backslashes in the path from being read as escapes.
    ASSERT_TRUE(Run_Python(tmp.dir() + "header.py",
                           "import csv\nwith open(r'" + file + "', newline='') as f:\n"
                           "    print('|'.join(next(csv.reader(f))))\n",
                           out))
        << out;
    TfrmMapColumns window;
    window.Primary = "XLS2DATAGRID";
    window.Filename = file;
    window.FileType = 5;
    window.btnReadClick();
    std::string names;
    for (int r = 0; r < window.Data_Rows(); ++r)
        names += (r ? "|" : "") + window.Grid->item(r, TfrmMapColumns::Col_Name)->text().toStdString();
    // The printed text ends with a line break, which is cut off before the comparison.
    EXPECT_EQ(names, out.substr(0, out.find_last_not_of("\r\n") + 1));
    ASSERT_EQ(window.Data_Rows(), 4);
    // "Feet" in the second header row makes Depth a linear column in feet, while the empty unit
    // cells leave the others, such as Easting, as text with undefined units.
    EXPECT_EQ(window.Grid->item(2, TfrmMapColumns::Col_Type)->text().toStdString(), "Linear (Z) Dimension");
    EXPECT_EQ(window.Row_Units[2], Linear_Feet);
    EXPECT_EQ(window.Grid->item(0, TfrmMapColumns::Col_Type)->text().toStdString(), "Text");
    EXPECT_EQ(window.Row_Units[0], Units_Undefined);
    window.btnClearClick();
    EXPECT_TRUE(window.Grid->item(2, TfrmMapColumns::Col_Name)->text().isEmpty());
    EXPECT_EQ(window.Row_Units[2], 0);
    // The frame opens the window only for a file that is there.
    TImport_File_Frame* f = Make(175, "XLS2DATAGRID", "[XLS2DATAGRID]\nUSE_COLUMN_DEFS=1\nINPUT_FILE=missing.csv\n");
    bool opened = false;
    // Replaces the running of the window, so the test learns whether it would have opened. The
    // assignment yields true, which is also the function's answer.
    f->Run_Window = [&](TfrmMapColumns&) { return opened = true; };
    f->Edit_DefsClick();
    EXPECT_FALSE(opened);
    ASSERT_FALSE(messages->Messages.empty());
    EXPECT_NE(messages->Messages.back().find("\" does not exist."), std::string::npos);
    f->File_Edit->SetFilename(file);
    // This time the file exists, and the function acts as a user who presses Read and accepts. The
    // four definitions read in the window must then arrive in the frame's Column_Map.
    f->Run_Window = [&](TfrmMapColumns& w) {
        w.btnReadClick();
        return opened = true;
    };
    f->Edit_DefsClick();
    EXPECT_TRUE(opened);
    EXPECT_EQ(f->Column_Map.size(), 4u);
    delete f;
}
