// The "Data Source" page: per command and stored source, the page it opens on, the sources it
// offers, the rows and captions it shows and the keys its save writes and records; the
// workbook page's column lists before and after reading a sheet.

#include "Frames/Command_Pages.h"
#include "Frames/Frame_Registry.h"
#include "Frames/Universal_Input_Rules.h"
#include "Frames/ui/Input_Frames.h"
#include "Frames/ui/Ion_Columns_Frame.h"
#include "Frames/ui/Universal_Input_Frame.h"
#include "commands/Command_Data_Source.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/ui/Pack_Controls.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/Frames/ui/Options_Window.h"

#include <QGroupBox>
#include <QLabel>
#include <QStackedWidget>

#include <gtest/gtest.h>


namespace {

// The bar goes in only once s holds text, so empty entries at the front leave no trace while later
// ones do: {"", "a"} gives "a", but {"a", "", "b"} gives "a||b". An empty vector gives an empty
// string.
std::string Join(const std::vector<std::string>& v)
{
    std::string s;
    for (const std::string& t : v) s += (s.empty() ? "" : "|") + t;
    return s;
}

}  // namespace

// Gives each test a datasheet with four titled columns and a host widget that is never shown.
// Frames are built through Make and deleted by the test that asked for them.
class UniversalInput : public Options_Window_Env {
protected:
    void SetUp() override
    {
        Options_Window_Env::SetUp();
        Register_Input_Frames();
        grid = std::make_unique<TSuperGrid>(Generic_Personality);
        grid->SetColCount(6);
        const char* titles[] = {"Easting", "Northing", "Elevation", "Value"};
        // Titles sit in row 0 from column 2 on, so Easting to Value are columns 2 to 5. The saved
        // datasheet columns expected below, such as MAP X_COLUMN 2, depend on this offset.
        for (int i = 0; i < 4; ++i) grid->Set_Cell(i + 2, 0, titles[i]);
        frames_host = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        // The host goes before the grid, because a frame still parented to it was handed a raw
        // pointer to that grid.
        frames_host.reset();
        grid.reset();
        Options_Window_Env::TearDown();
    }
    // Opens the project before building the frame, so that Initialize finds the stored settings in
    // place. The recorded lines are cleared too, which means Has_Line sees just what this frame
    // has written. The caller owns the returned frame.
    TUniversal_Input_Frame* Make(int command, const std::string& p1, const std::string& ini = "")
    {
        Open_Project(ini);
        lines.clear();
        auto* f = new TUniversal_Input_Frame(frames_host.get());
        f->Initialize(frames_host.get(), F_Universal_Input, command, grid.get(), p1, &lines);
        return f;
    }
    // The captions of the rows shown on a page.
    static std::string Shown_Rows(TUniversal_Input_Frame* f, int page)
    {
        std::vector<std::string> c;
        // Asks isHidden rather than isVisible: the host is never shown, so isVisible would be
        // false for every row, while isHidden tells whether the row itself was hidden.
        for (const auto& r : f->Rows[static_cast<std::size_t>(page)])
            if (!r.Panel->isHidden()) c.push_back(r.Label->text().toStdString());
        return Join(c);
    }
    // Matches a whole recorded line, so section, key and value must all agree; a prefix does not
    // count.
    bool Has_Line(const std::string& line) const
    {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::unique_ptr<TSuperGrid> grid;
    std::unique_ptr<QWidget> frames_host;
};

TEST_F(UniversalInput, PerCommandPageCaptionsAndSavedKeys)
{
    struct Case {
        int command;
        const char* p1;
        const char* ini;
        const char* page;       // the source shown
        const char* sources;    // the source list
        const char* rows;       // the rows the shown page holds
        // A subset: the save may record more lines than these without failing the case.
        std::vector<std::string> saved;  // script lines the save records
    };
    // The source is stored in different ways. For 842 a DATA_SOURCE of 7 is out of range and falls
    // back to 0. 846 keeps its source under XYZG_2_SOLID but its columns under XYZG_INPUT. 885
    // needs USE_DATASHEET to tell the boreholes from the datasheet, as DATA_SOURCE is 0 for the
    // boreholes. 1081 and 1082 use DATA_SOURCE for the borehole table while FILE_SOURCE is 0, so
    // FILE_SOURCE=2 opens the workbook page and DATA_SOURCE is saved back as 0.
    const Case cases[] = {
        {842, "GRIDMAP", "", "Vantrel Datasheet", "Vantrel Datasheet|ASCII File|Excel File",
         "X (Easting)|Y (Northing)|Z (Elevation)",
         {"GRIDMAP DATA_SOURCE 0", "MAP X_COLUMN 2", "MAP Y_COLUMN 3", "MAP Z_COLUMN 4", "GRIDMAP EXCEL_Z_COLUMN 3"}},
        {842, "GRIDMAP", "[GRIDMAP]\nDATA_SOURCE=1\nASCII_Z_COLUMN=7\n", "ASCII File",
         "Vantrel Datasheet|ASCII File|Excel File", "X (Easting)|Y (Northing)|Z (Elevation)",
         {"GRIDMAP DATA_SOURCE 1", "GRIDMAP ASCII_Z_COLUMN 7"}},
        {842, "GRIDMAP", "[GRIDMAP]\nDATA_SOURCE=7\n", "Vantrel Datasheet", "Vantrel Datasheet|ASCII File|Excel File",
         "X (Easting)|Y (Northing)|Z (Elevation)", {"GRIDMAP DATA_SOURCE 0"}},
        {846, "XYZG_INPUT", "[XYZG_2_SOLID]\nDATA_SOURCE=2\n", "Excel File", "Vantrel Datasheet|ASCII File|Excel File",
         "X (Easting)|Y (Northing)|Z (Elevation)|G (Value)",
         {"XYZG_2_SOLID DATA_SOURCE 2", "XYZG_INPUT EXCEL_G_COLUMN 4", "XYZG_INPUT TYPE_OF_INPUT 0",
          "XYZG_INPUT DECIMATION_INTERVAL 1"}},
        {885, "CONVEX_HULL", "", "Enabled Boreholes", "Vantrel Datasheet|ASCII File|Excel File|Enabled Boreholes", "",
         {"CONVEX_HULL DATA_SOURCE 0", "CONVEX_HULL USE_DATASHEET 0"}},
        {885, "CONVEX_HULL", "[CONVEX_HULL]\nUSE_DATASHEET=1\n", "Vantrel Datasheet",
         "Vantrel Datasheet|ASCII File|Excel File|Enabled Boreholes", "X (Easting)|Y (Northing)",
         {"CONVEX_HULL USE_DATASHEET 1"}},
        {1081, "GRIDEVAL", "[GRIDEVAL]\nFILE_SOURCE=0\nDATA_SOURCE=2\n", "Borehole Stratigraphy",
         "Vantrel Datasheet|ASCII File|Excel File|Borehole Collars|Borehole Stratigraphy|Borehole Aquifers", "",
         {"GRIDEVAL FILE_SOURCE 0", "GRIDEVAL DATA_SOURCE 2"}},
        {1081, "GRIDEVAL", "[GRIDEVAL]\nFILE_SOURCE=2\nDATA_SOURCE=2\n", "Excel File",
         "Vantrel Datasheet|ASCII File|Excel File|Borehole Collars|Borehole Stratigraphy|Borehole Aquifers",
         "X (Easting)|Y (Northing)|Z (Elevation)", {"GRIDEVAL FILE_SOURCE 2", "GRIDEVAL DATA_SOURCE 0"}},
        {1082, "SOLIDEVAL", "[SOLIDEVAL]\nFILE_SOURCE=0\nDATA_SOURCE=3\n", "Borehole T-Data",
         "Vantrel Datasheet|ASCII File|Excel File|Borehole I-Data|Borehole P-Data|Borehole T-Data", "",
         {"SOLIDEVAL FILE_SOURCE 0", "SOLIDEVAL DATA_SOURCE 3"}},
        {814, "XYZG_INPUT", "", "ASCII File", "ASCII File", "X (Easting)|Y (Northing)|Z (Elevation)|G (Dependent Variable)",
         {"XYZG_INPUT ASCII_G_COLUMN 1", "XYZG_INPUT TYPE_OF_INPUT 1"}},
        {393, "GE_LINES", "", "Vantrel Datasheet", "Vantrel Datasheet|ASCII File|Excel File",
         "X1 (Easting)|Y1 (Northing)|X2 (Easting)|Y2 (Northing)|Name|Color|Width|Elevation 1|Elevation 2",
         {"GE_LINES EXCEL_EXTRA_COLUMN_0 5", "GE_LINES EXCEL_EXTRA_COLUMN_4 9", "GE_LINES ASCII_Z2_COLUMN 9"}},
        {845, "DIPS", "[DIPS]\nDATA_SOURCE=2\n", "Excel File", "Vantrel Datasheet|ASCII File|Excel File",
         "X (Easting)|Y (Northing)|Z (Elevation)|Direction|Dip Angle",
         {"DIPS EXCEL_DIRECTION_COLUMN 4", "DIPS EXCEL_DIP_COLUMN 5", "DIPS ASCII_DIP_COLUMN 5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.command) + " " + c.ini);
        TUniversal_Input_Frame* f = Make(c.command, c.p1, c.ini);
        EXPECT_EQ(f->Page_Caption(f->Active_Page()), c.page);
        EXPECT_EQ(Join(f->Source_Combo->Items()), c.sources);
        // Only pages numbered up to Excel_Page have their rows compared; a source beyond it skips
        // this check, whatever the case's rows field says.
        if (f->Active_Page() <= TUniversal_Input_Frame::Excel_Page)
            EXPECT_EQ(Shown_Rows(f, f->Active_Page()), c.rows);
        // The datasheet rows pick their columns by title once the datasheet is known.
        f->UpdateDataCols();
        // Has to follow the column update, or the titles would not yet have chosen the datasheet
        // columns that the expected lines name.
        f->Save();
        for (const std::string& line : c.saved) EXPECT_TRUE(Has_Line(line)) << line << "\n" << Join(lines);
        // In this mode the input type has to be the last line recorded, after all the column keys,
        // so its position is checked as well as its presence.
        if (f->Input_Mode == uimASCII_XYZG) EXPECT_EQ(lines.back(), "XYZG_INPUT TYPE_OF_INPUT 1");
        delete f;
    }
}

TEST_F(UniversalInput, RowRulesPerCommand)
{
    struct Case {
        int command;
        const char* p1;
        // A null here or in extras means the list is not compared; an empty string means it must
        // be empty.
        const char* keys;   // datasheet keys of the shown rows (section.key)
        const char* extras; // text-file and workbook keys of the extra rows
    };
    const Case cases[] = {
        {842, "GRIDMAP", "MAP.X_COLUMN|MAP.Y_COLUMN|MAP.Z_COLUMN", ""},
        {846, "XYZG_INPUT", "XYZG_INPUT.X_COLUMN|XYZG_INPUT.Y_COLUMN|XYZG_INPUT.Z_COLUMN|XYZG_INPUT.G_COLUMN", ""},
        {393, "GE_LINES", "GE_LINES.X1_COLUMN|GE_LINES.Y1_COLUMN|GE_LINES.X2_COLUMN|GE_LINES.Y2_COLUMN",
         "ASCII_NAME_COLUMN/EXCEL_EXTRA_COLUMN_0|ASCII_COLOR_COLUMN/EXCEL_EXTRA_COLUMN_1|ASCII_WIDTH_COLUMN/"
         "EXCEL_EXTRA_COLUMN_2|ASCII_Z1_COLUMN/EXCEL_EXTRA_COLUMN_3|ASCII_Z2_COLUMN/EXCEL_EXTRA_COLUMN_4"},
        // 693 hides its datasheet G row and leaves it unbound.
        {693, "SOLID_DISPLAY_POINTS", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Works on the layout rules alone, with no frame or widget, so a failure here points to
        // the table and not to the page built from it.
        const TInput_Layout L = Universal_Input_Layout(c.command, c.p1);
        std::vector<std::string> keys, extras;
        for (const TInput_Row& r : L.Rows)
            if (r.Shown_On_Sheet() && !r.Key.empty()) keys.push_back(r.Section + "." + r.Key);
        for (const TInput_Extra& x : L.Extras) extras.push_back(x.ASCII_Key + "/" + x.Excel_Key);
        if (c.keys) EXPECT_EQ(Join(keys), c.keys);
        if (c.extras) EXPECT_EQ(Join(extras), c.extras);
    }
    const TInput_Layout solid = Universal_Input_Layout(693, "SOLID_DISPLAY_POINTS");
    // Index 3 is the G row, after X, Y and Z. It remains in the layout although it is hidden, so
    // the row indexes stay the same across commands.
    EXPECT_FALSE(solid.Rows[3].Shown_On_Sheet());
    EXPECT_TRUE(solid.Rows[3].Key.empty());
    for (const TInput_Extra& x : solid.Extras) {
        EXPECT_TRUE(x.Sheet_Key.empty()) << "693 has no datasheet extra rows";
        EXPECT_FALSE(x.ASCII_Key.empty());
    }
    // 773: the ninth workbook extra row is keyed by its own key.
    const TInput_Layout survey = Universal_Input_Layout(773, "SURVEY");
    // The two checks below read indexes 7 and 8, so at least nine extras are needed.
    if (survey.Extras.size() > 8) {
        EXPECT_EQ(survey.Extras[7].Excel_Key, "EXCEL_EXTRA_COLUMN_7");
        // A find of "EXCEL_" from position 0 backwards can succeed only at the very start, which
        // makes this a prefix test. Index 7 still has the numbered EXTRA form, while index 8 keeps
        // the prefix and drops EXTRA.
        EXPECT_EQ(survey.Extras[8].Excel_Key.rfind("EXCEL_", 0), 0u);
        EXPECT_EQ(survey.Extras[8].Excel_Key.find("EXTRA"), std::string::npos);
    }
}

TEST_F(UniversalInput, BoreholeKindSavesItsBindingsAndPageWithScriptLines)
{
    // No catalogue command uses this kind; one outside the table gets it.
    TUniversal_Input_Frame* f = Make(9999, "BH_TEST");
    ASSERT_EQ(f->Input_Mode, uimBoreholeAndXYZG);
    // "Vantrel Datasheet" is 17 characters long, so this compares just the first source; the next
    // check covers how many there are.
    EXPECT_EQ(Join(f->Source_Combo->Items()).substr(0, 17), "Vantrel Datasheet");
    EXPECT_EQ(f->Source_Combo->Count(), 8);
    // Toggling does not write the page; choosing a source does, without a line.
    f->Source_Toggle_Click();
    f->Source_Toggle_Click();
    EXPECT_EQ(Read_Opt_String("BH_TEST", "SOURCE_PAGE", "none"), "");
    f->Source_Combo->SetItemIndex(1);
    // The handler is called directly after the index is set, in place of a user's choice. It
    // stores the page's name, not its index, and at once, without waiting for Save.
    f->Source_Changed(f->Source_Combo);
    EXPECT_EQ(Read_Opt_String("BH_TEST", "SOURCE_PAGE", ""), "ASCII_Page");
    // Choosing a source changes the settings only. The script line appears at Save, so changing
    // the source several times does not fill the script with steps the user left behind.
    EXPECT_TRUE(lines.empty());
    f->Save();
    EXPECT_TRUE(Has_Line("BH_TEST SOURCE_PAGE ASCII_Page")) << Join(lines);
    EXPECT_TRUE(Has_Line("BH_TEST ASCII_X_COLUMN 1")) << Join(lines);
    delete f;
    // Reopened, it shows the stored page.
    TUniversal_Input_Frame* g = Make(9999, "BH_TEST", "[BH_TEST]\nSOURCE_PAGE=Excel_Page\n");
    EXPECT_EQ(g->Page_Caption(g->Active_Page()), "Excel File");
    delete g;
}

TEST_F(UniversalInput, RowLabelsLoseTheirColonAndShareOneWidth)
{
    TUniversal_Input_Frame* f = Make(846, "XYZG_INPUT", "[XYZG_2_SOLID]\nDATA_SOURCE=1\n");
    const auto& rows = f->Rows[TUniversal_Input_Frame::ASCII_Page];
    EXPECT_EQ(rows[0].Label->text().toStdString(), "X (Easting)");
    // Row 3, the G row, is shown for 846 and serves as the reference. Hidden rows are left out, as
    // their width need not match.
    for (const auto& r : rows)
        if (!r.Panel->isHidden()) EXPECT_EQ(r.Label->width(), rows[3].Label->width());
    delete f;
}

// The letter list ends at 199, so a stored 250 has no entry to select. The page must show no
// choice yet still save 250, and must write 0 only once the user has really cleared the box.
TEST_F(UniversalInput, WorkbookColumnsBeyondTheLettersKeepTheirStoredValue)
{
    struct Case {
        const char* ini;
        bool touch_x;       // the user clears the X choice
        const char* x_line;
        const char* z_line;
    };
    const Case cases[] = {
        {"[GRIDMAP]\nEXCEL_X_COLUMN=250\nEXCEL_Z_COLUMN=199\n", false, "GRIDMAP EXCEL_X_COLUMN 250",
         "GRIDMAP EXCEL_Z_COLUMN 199"},
        {"[GRIDMAP]\nEXCEL_X_COLUMN=250\n", true, "GRIDMAP EXCEL_X_COLUMN 0", "GRIDMAP EXCEL_Z_COLUMN 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        TUniversal_Input_Frame* f = Make(842, "GRIDMAP", c.ini);
        std::vector<TComboBox*> boxes = f->Excel_Column_Boxes();
        ASSERT_EQ(boxes.size(), 3u);
        EXPECT_EQ(boxes[0]->Count(), 199);
        EXPECT_EQ(boxes[0]->ItemIndex(), -1);
        // Column 199 is GQ, since 7 * 26 + 17 = 199, and is the last entry of the list. The second
        // case stores no Z column, so the default of 3 shows as C.
        EXPECT_EQ(boxes[2]->Text(), Read_Opt_Int("GRIDMAP", "EXCEL_Z_COLUMN", 3) == 199 ? "GQ" : "C");
        if (c.touch_x) {
            boxes[0]->SetItemIndex(5);
            // SetItemIndex stands for a change made by the program, so the signal is emitted by
            // hand to mark the box as touched by the user. The index then returns to -1, the same
            // as on opening, but the save now records 0 and not 250.
            emit boxes[0]->activated(5);
            boxes[0]->SetItemIndex(-1);
        }
        f->Save();
        EXPECT_TRUE(Has_Line(c.x_line)) << Join(lines);
        EXPECT_TRUE(Has_Line(c.z_line)) << Join(lines);
        delete f;
    }
}

TEST_F(UniversalInput, ColumnLettersMatchOpenpyxl)
{
    REQUIRE_PYTHON_MODULES({"openpyxl"}, "python3-openpyxl");
    // Covers both ends of the one-letter names (A and Z), the first two-letter name (AA), the end
    // of the page's own list (GQ) and the last column of a worksheet (XFD). The Python program
    // below repeats these numbers, so both lists have to change together.
    const int columns[] = {1, 26, 27, 199, 16384};
    const std::string script = tmp.dir() + "letters.py";
    const std::string program = "from openpyxl.utils import get_column_letter\n"
                                "print(' '.join(get_column_letter(n) for n in (1, 26, 27, 199, 16384)))\n";
    std::string out;
    ASSERT_TRUE(Run_Python(script, program, out)) << out;
    std::string ours;
    for (int n : columns) ours += (ours.empty() ? "" : " ") + Excel_Column_Letters(n);
    // Cuts the line ending that print adds, whether it is a line feed alone or a carriage return
    // and line feed, before comparing.
    EXPECT_EQ(out.substr(0, out.find_last_not_of("\r\n") + 1), ours);
}

TEST_F(UniversalInput, ReadColumnsListsTheSheetAndGuessesCoordinates)
{
    REQUIRE_PYTHON_MODULES({"openpyxl"}, "python3-openpyxl");
    const std::string book = project_folder + "points.xlsx";
    const std::string script = tmp.dir() + "book.py";
    // Builds a sheet of three titled columns with two rows of numbers. Three is enough for the X,
    // Y and Z of 842 but one short for 846, which also needs G; the later part of the test relies
    // on that.
    const std::string program = "import openpyxl\nwb = openpyxl.Workbook()\nws = wb.active\n"
                                "ws.append(['Easting', 'Northing', 'Elevation'])\n"
                                "ws.append([1.0, 2.0, 3.0])\nws.append([4.0, 5.0, 6.0])\n"
                                "wb.save(r'" + book + "')\n";
    std::string out;
    ASSERT_TRUE(Run_Python(script, program, out)) << out;
    // Every stored column points past the sheet's three, so only the titles can choose.
    TUniversal_Input_Frame* f =
        Make(842, "GRIDMAP", "[GRIDMAP]\nDATA_SOURCE=2\nEXCEL_HEADINGS=1\nEXCEL_X_COLUMN=9\nEXCEL_Y_COLUMN=8\n"
                             "EXCEL_Z_COLUMN=7\nEXCEL_FILE=" + book + "\n");
    f->Read_Excel_Columns();
    EXPECT_EQ(f->Excel_Status->text().toStdString(), "3 columns read");
    std::vector<TComboBox*> boxes = f->Excel_Column_Boxes();
    EXPECT_EQ(Join(boxes[0]->Items()), "A - Easting|B - Northing|C - Elevation");
    // The titles replace the stored 9, 8 and 7 with the first three entries. List indexes start at
    // 0 and saved columns at 1, so index 0 is recorded as EXCEL_X_COLUMN 1.
    EXPECT_EQ(boxes[0]->ItemIndex(), 0);
    EXPECT_EQ(boxes[1]->ItemIndex(), 1);
    EXPECT_EQ(boxes[2]->ItemIndex(), 2);
    f->Save();
    EXPECT_TRUE(Has_Line("GRIDMAP EXCEL_X_COLUMN 1")) << Join(lines);
    EXPECT_TRUE(Has_Line("GRIDMAP EXCEL_Z_COLUMN 3")) << Join(lines);
    // Another sheet drops the titles until the next read.
    f->Excel_Worksheet->SetValue(2);
    EXPECT_TRUE(f->Excel_Status->text().isEmpty());
    EXPECT_EQ(boxes[0]->Count(), 199);
    EXPECT_EQ(boxes[0]->ItemIndex(), 0);
    // A sheet with fewer columns than rows, and a missing file.
    delete f;
    TUniversal_Input_Frame* g = Make(846, "XYZG_INPUT", "[XYZG_INPUT]\nEXCEL_FILE=" + book + "\n");
    g->Read_Excel_Columns();
    EXPECT_EQ(g->Excel_Status->text().toStdString(),
              "Worksheet 1 has fewer than 4 columns. Check the worksheet number.");
    // A failed read leaves the plain letter list in place, so a column can still be chosen by
    // hand.
    EXPECT_EQ(g->Excel_Column_Boxes()[0]->Count(), 199);
    delete g;
    // A file that cannot be opened gives its own message, different from the one for a sheet with
    // too few columns.
    TUniversal_Input_Frame* h = Make(842, "GRIDMAP", "[GRIDMAP]\nEXCEL_FILE=" + project_folder + "none.xlsx\n");
    h->Read_Excel_Columns();
    EXPECT_EQ(h->Excel_Status->text().toStdString(), "Could not read worksheet. See Execution History.");
    delete h;
}

TEST_F(UniversalInput, RegisteredForItsFrameType)
{
    const TFrame_Class* c = Frame_Class_Of(F_Universal_Input);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Class_Name, "TUniversal_Input_Frame");
}

// Builds and saves the page for each command in the table that uses it, with that entry's own
// parameter and no stored settings, so a command added to the table is covered without a change
// here.
TEST_F(UniversalInput, EveryCommandWithTheSourcePageBuildsIt)
{
    int built = 0;
    for (const TCommand_Pages_Row& row : Command_Pages_Table())
        for (const TPage_Entry& e : row.Entries) {
            // The table also holds entries that are not pages and pages of other frame types; both
            // are passed over.
            if (e.Kind != TPage_Entry_Kind::Page || e.Frame != F_Universal_Input) continue;
            for (int command : row.Numbers) {
                SCOPED_TRACE(command);
                TUniversal_Input_Frame* f = Make(command, e.Parameter);
                EXPECT_LT(f->Active_Page(), TUniversal_Input_Frame::Page_Count);
                EXPECT_GT(f->Source_Combo->Count(), 0);
                // Finding this label would mean that part of the page was left as a placeholder.
                EXPECT_EQ(f->findChild<QLabel*>("Unbuilt_Frame_Label"), nullptr);
                ++built;
                f->Save();
                delete f;
            }
        }
    // Without this the test would pass when no entry matched and nothing had been built.
    EXPECT_GT(built, 0);
}

TEST_F(UniversalInput, HydrochemistryPageKeepsUnseenTwinsAndOffersWorkbookOutputs)
{
    struct Case {
        const char* ini;
        // An output column of 20000 lies past the last worksheet column, 16384, and is shown as
        // XFD; a negative one is shown as Append.
        const char* output;  // the workbook output choice shown
    };
    const Case cases[] = {
        {"[HYDROCHEM]\nEXCEL_OUTPUT_0=20000\nEXCEL_EXTRA_COLUMN_3=12\nASCII_NA_COLUMN=9\n", "XFD"},
        {"[HYDROCHEM]\nEXCEL_OUTPUT_0=-3\n", "Append"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ini);
        TUniversal_Input_Frame* f = Make(361, "HYDROCHEM", c.ini);
        ASSERT_NE(f->Hydrochem_Columns, nullptr);
        // Four location columns come first and twenty extras after them, so EXCEL_EXTRA_COLUMN_0
        // is at index 4 and EXCEL_EXTRA_COLUMN_19 at index 23.
        EXPECT_EQ(f->Line_Excel_Columns.size(), 24u);
        EXPECT_EQ(f->Hydrochem_ASCII_Keys[0], "ASCII_X_COLUMN");
        EXPECT_EQ(f->Hydrochem_ASCII_Keys[4], "ASCII_CL_COLUMN");
        EXPECT_EQ(f->Line_Excel_Keys[4], "EXCEL_EXTRA_COLUMN_0");
        ASSERT_EQ(f->Line_Output_Columns.size(), 1u);
        EXPECT_EQ(f->Line_Output_Columns[0]->Text(), c.output);
        // Never shown, the workbook and text-file twins write back what they read.
        f->Save();
        // The first case stores 12 for this key. The second stores nothing and gets the default,
        // which is the position in the list: index 4 + 3 = 7, hence column 8. By the same rule
        // EXTRA_COLUMN_19 defaults to 24.
        EXPECT_TRUE(Has_Line("HYDROCHEM EXCEL_EXTRA_COLUMN_3 " +
                             std::string(Read_Opt_Int("HYDROCHEM", "EXCEL_EXTRA_COLUMN_3", 8) == 12 ? "12" : "8")))
            << Join(lines);
        EXPECT_TRUE(Has_Line("HYDROCHEM EXCEL_EXTRA_COLUMN_19 24")) << Join(lines);
        EXPECT_FALSE(Has_Line("HYDROCHEM EXCEL_Z_COLUMN 0"));
        // The text-file page fills its twins and shows them in place of the datasheet selectors.
        f->Source_Combo->SetItemIndex(1);
        f->Source_Changed(f->Source_Combo);
        // The text-file selectors offer 999 column numbers, not the letters used for a workbook.
        // They are filled on the switch to this page, which is why the handler has to run before
        // they are read.
        EXPECT_EQ(f->Hydrochem_Columns->ASCII_Columns[0]->Count(), 999);
        EXPECT_FALSE(f->Hydrochem_Columns->ASCII_Columns[0]->isHidden());
        EXPECT_TRUE(f->Hydrochem_Columns->External_Columns[0]->isHidden());
        EXPECT_TRUE(f->Hydrochem_Columns->IonBal_Panel->isHidden()) << "outputs only for the datasheet";
        f->Save();
        EXPECT_TRUE(Has_Line("HYDROCHEM ASCII_X_COLUMN 1")) << Join(lines);
        delete f;
    }
}

TEST_F(UniversalInput, OutputColumnsPerCommand)
{
    struct Case {
        int command;
        const char* p1;
        std::vector<std::string> saved;
        std::vector<std::string> absent;
    };
    // Each command keeps its own key names and its own number of outputs: 805 has a residual but
    // no predicted column, 768 has a single output and so no EXCEL_OUTPUT_1, and 630 has three,
    // numbered 0 to 2.
    const Case cases[] = {
        {805, "TREND_RESIDUALS", {"TREND_RESIDUALS EXCEL_RESIDUAL_COLUMN 0", "TREND_RESIDUALS RESIDUALS_COLUMN 1"},
         {"TREND_RESIDUALS EXCEL_PREDICTED_COLUMN 0"}},
        {309, "GRID_RESIDUALS", {"GRID_RESIDUALS EXCEL_PREDICTED_COLUMN 0", "GRID_RESIDUALS Z_PREDICTED_COLUMN 1"}, {}},
        {768, "STRIKE_TO_DIPDIR", {"STRIKE_TO_DIPDIR DIP_DIRECTION_COLUMN 1", "STRIKE_TO_DIPDIR EXCEL_OUTPUT_0 0"},
         {"STRIKE_TO_DIPDIR EXCEL_OUTPUT_1 0"}},
        {630, "DECIMAL_TO_RGB", {"DECIMAL_TO_RGB BLUE_COLUMN 1", "DECIMAL_TO_RGB EXCEL_OUTPUT_2 0"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        TUniversal_Input_Frame* f = Make(c.command, c.p1);
        f->Save();
        for (const std::string& l : c.saved) EXPECT_TRUE(Has_Line(l)) << l << "\n" << Join(lines);
        for (const std::string& l : c.absent) EXPECT_FALSE(Has_Line(l)) << l;
        delete f;
    }
    TUniversal_Input_Frame* f = Make(805, "TREND_RESIDUALS", "[TREND_RESIDUALS]\nEXCEL_RESIDUAL_COLUMN=20000\n");
    EXPECT_EQ(f->Excel_Residual_Output->Text(), "XFD");
    // An output that a command does not offer has no widget at all, so the pointer is null and has
    // to be tested before use.
    EXPECT_EQ(f->Excel_Predicted_Output, nullptr);
    EXPECT_EQ(f->Column_Group[0]->title().toStdString(), "Input Columns");
    delete f;
}

TEST_F(UniversalInput, ColumnListsSayHowToGetColumnsUntilADatasheetHasThem)
{
    const struct {
        int Command;
        const char* Parameter;
    } cases[] = {{842, "GRIDMAP"}, {532, "HYDROCHEM"}, {743, "STEREO"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Command);
        // Data columns start at 2, so a grid of two columns has none to offer. This also undoes
        // the six columns set by the previous turn of the loop.
        grid->SetColCount(2);
        TUniversal_Input_Frame* f = Make(c.Command, c.Parameter);
        // Finds the boxes by the hint they show now, not by name, so the same search gives the
        // empty lists before the update and should give nothing after it.
        const auto hinted = [&] {
            std::vector<TComboBox*> boxes;
            for (TComboBox* b : f->Page[TUniversal_Input_Frame::Datasheet_Page]->findChildren<TComboBox*>())
                if (b->placeholderText() == No_Columns_Hint) boxes.push_back(b);
            return boxes;
        };
        // Kept from before the update, because these boxes can no longer be found by their hint
        // once they have been filled.
        const std::vector<TComboBox*> empty = hinted();
        // Guards the loops over the empty lists, which would check nothing if the hint were
        // missing.
        EXPECT_GE(empty.size(), 2u) << "the coordinate or ion lists";
        for (TComboBox* b : empty) EXPECT_EQ(b->Count(), 0) << b->objectName().toStdString();

        // A datasheet arrives: the lists fill and the hint is gone.
        grid->SetColCount(6);
        const char* titles[] = {"Easting", "Northing", "Elevation", "Value"};
        for (int i = 0; i < 4; ++i) grid->Set_Cell(i + 2, 0, titles[i]);
        // The frame does not follow the grid by itself in this test; the lists are filled by this
        // call, made after the titles are set. Six columns less the first two leave four entries.
        f->UpdateDataCols();
        EXPECT_TRUE(hinted().empty());
        for (TComboBox* b : empty) EXPECT_EQ(b->Count(), 4) << b->objectName().toStdString();
        delete f;
    }
}
