// 842's "Data Source" and output pages in the options window on the example project, after the
// first playlist ran: set as a user sets them to the playlist's values, they record its lines
// value for value, a playlist made from the window replays them into fresh project settings
// (read back by Python's configparser), and Continue grids the same points into the playlist's
// grid, node for node, from the datasheet, a tab-delimited file and a workbook.

#include "Frames/ui/Mother_Frame.h"
#include "Frames/ui/Output_Frames.h"
#include "Frames/ui/Page_Master.h"
#include "Frames/ui/Universal_Input_Frame.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "commands/Playlist_Command_Line.h"
#include "commands/Playlist_Files.h"
#include "commands/Playlist_Items.h"
#include "commands/ui/Launch_Form.h"
#include "commands/ui/Master_Frame.h"
#include "commands/ui/Playlist_Report_Forms.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Model_Checks.h"
#include "platform/DialogScript.h"
#include "platform/ui/Pack_Controls.h"
#include "platform/ui/Std_Controls.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"
#include "settings/ui/File_Edit.h"
#include "shell/ui/Program_Windows.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/When_Shown.h"
#include "tests/shell/Example_Program_Env.h"
#include "tests/shell/Grid_Window.h"

#include <QApplication>
#include <QLabel>
#include <QStackedWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

// The keys the Data Source and 2D output pages record for the playlist.
bool Source_Or_Output_Key(const TDefine& d)
{
    // For the example's playlist this matches twelve lines: one data source, three columns and
    // eight OUTPUT_2D_ values. The stale table in Store_Settings covers the same number of keys,
    // so a new page key has to be added there and to the expected count too.
    return (d.Section == "GRIDMAP" && d.Key == "DATA_SOURCE") ||
           (d.Section == "MAP" && (d.Key == "X_COLUMN" || d.Key == "Y_COLUMN" || d.Key == "Z_COLUMN")) ||
           (d.Section == "XYZ2GRID" && d.Key.rfind("OUTPUT_2D_", 0) == 0);
}

// Catches OUTPUT_2D_FILE and OUTPUT_2D_PNG_FILE_NAME, whose recorded values may carry the folder
// while the playlist gives a bare name; both are therefore compared by Base_Name.
bool File_Key(const std::string& Key) { return Key.find("FILE") != std::string::npos; }

// Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so a bare "Demo.png" comes
// back whole.
std::string Base_Name(const std::string& Path) { return Path.substr(Path.find_last_of('/') + 1); }

}  // namespace

// Keeps the playlist's own results as the reference and compares the window's runs with them.
// Run_Playlist has to come before any check against made, and Store_Settings before
// Open_Grid_Window, since the pages show the settings found when the window is built.
class Grid_Window_Pages : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"Surface_XYZ.VnDat", "M1-842.VnPlaylist"});
        Install_Program_Windows();
        // The playlist's run and the window get the same sheet, so the window finds the data the
        // playlist loaded. The lambda holds the fixture's address and is valid only as long as the
        // fixture lives.
        Output_Services().Main_Datasheet = [this] { return &sheet; };
        defines = Playlist_Defines(Read_Bytes(folder + "M1-842.VnPlaylist"));
    }
    void TearDown() override
    {
        // Open_Launchers returns its own vector, so deleting windows does not disturb the loop.
        // They go before the base class takes down the program they belong to.
        for (TLaunch_Form* f : Open_Launchers()) delete f;
        Example_Program_Env::TearDown();
    }
    // The playlist's run: the datasheet loaded, its grid, diagram and picture kept aside.
    void Run_Playlist()
    {
        // A failed ASSERT leaves only this helper, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_EQ(Run_Command_Line_Playlist(folder + "M1-842.VnPlaylist"), 0) << Logged();
        made = Read_Bytes(folder + "Demo.VnGrd");
        ASSERT_FALSE(made.empty());
        // Continue writes Demo.png again, so the playlist's picture needs a name of its own to be
        // compared later.
        std::filesystem::copy_file(folder + "Demo.png", folder + "Playlist.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
    // The playlist's values as the project's settings; the page keys get others first.
    void Store_Settings(bool Stale_Pages)
    {
        // The playlist's values go in first and the stale ones over them, so only the page keys
        // differ. A page key that later equals the playlist's value must then have come from the
        // pages or the replay, not from what was already stored.
        for (const TDefine& d : defines) Write_Opt_String(nullptr, d.Section, d.Key, d.Value);
        if (!Stale_Pages) return;
        const std::pair<const char*, const char*> stale[] = {
            {"GRIDMAP DATA_SOURCE", "1"},         {"MAP X_COLUMN", "4"},
            {"MAP Y_COLUMN", "2"},                {"MAP Z_COLUMN", "3"},
            {"XYZ2GRID OUTPUT_2D_SAVE", "0"},     {"XYZ2GRID OUTPUT_2D_AUTOMATIC", "1"},
            {"XYZ2GRID OUTPUT_2D_FILE", "Other.Vn2D"}, {"XYZ2GRID OUTPUT_2D_DISPLAY", "0"},
            {"XYZ2GRID OUTPUT_2D_EXPORT", "0"},   {"XYZ2GRID OUTPUT_2D_EXPORT_PNG", "0"},
            {"XYZ2GRID OUTPUT_2D_PNG_FILE_NAME", "Other.png"}, {"XYZ2GRID OUTPUT_2D_PNG_DISPLAY", "1"},
        };
        for (const auto& [name, value] : stale) {
            // The name is split at its first space: "MAP X_COLUMN" gives section "MAP" and key
            // "X_COLUMN".
            const std::string n = name;
            Write_Opt_String(nullptr, n.substr(0, n.find(' ')), n.substr(n.find(' ') + 1), value);
        }
    }
    // 842's window as in the user's session, with every page built.
    TMother_Frame* Open_Grid_Window()
    {
        // Opening closes any earlier launcher, so a frame pointer taken from a previous window
        // must not be used after this. The result is null when the window does not open, which
        // callers check.
        form = Open_Options_Window(*dna, 842, &sheet);
        return form ? form->Master_Frame->Mother_Frame : nullptr;
    }
    // Continue, with Yes to the question about the existing grid; true when the command ran.
    bool Continue(TMother_Frame* Mother)
    {
        // The old content makes the file exist, so the question is asked, and it is no valid grid,
        // so a later match of the nodes proves that this run wrote them.
        std::ofstream(folder + "Demo.VnGrd", std::ios::binary) << "old";
        TScriptedDialogs dialogs;
        // The answer has to be scripted before the click, because the question comes up while the
        // click is handled.
        dialogs.Expect(TDialogKind::dkTask, "Demo.VnGrd", mrYes);
        Mother->Continue_Button->click();
        QApplication::processEvents();
        dialogs.Verify();
        return form->OK;
    }
    // The datasheet's points, one "x\ty\tz" line each, as the example's datasheet holds them.
    std::vector<std::string> Points() const
    {
        const std::string text = Read_Bytes(folder + "Surface_XYZ.VnDat");
        // 9 is the length of "<ROWDATA>", so a points just past the tag.
        const auto a = text.find("<ROWDATA>") + 9, b = text.find("</ROWDATA>");
        std::vector<std::string> points;
        std::istringstream rows(text.substr(a, b - a));
        for (std::string row; std::getline(rows, row);) {
            std::string line;
            std::istringstream cells(row);
            std::string cell;
            std::getline(cells, cell, '\t');  // the status column
            // Takes the three cells after the status column and drops their quotes: a row of 0,
            // "100", "200", "5" becomes 100, 200, 5 joined by tabs. A blank row leaves line empty
            // and is not added.
            for (int c = 0; c < 3 && std::getline(cells, cell, '\t'); ++c) {
                cell.erase(std::remove(cell.begin(), cell.end(), '"'), cell.end());
                line += (c ? "\t" : "") + cell;
            }
            if (!line.empty()) points.push_back(line);
        }
        return points;
    }

    TSuperGrid sheet;
    // The window opened last. It dangles once that window is deleted, until Open_Grid_Window sets
    // it again.
    TLaunch_Form* form = nullptr;
    std::vector<TDefine> defines;
    // The bytes of the grid the playlist wrote, the reference for each comparison of nodes.
    std::string made;
};

// Needs a process of its own (as CTest runs it): once other option pages have been drawn in the
// same process, the window's picture differs from the playlist's in the title's anti-aliasing.
TEST_F(Grid_Window_Pages, ContinueGridsThePlaylistsPointsFromEverySource)
{
    ASSERT_NO_FATAL_FAILURE(Run_Playlist());
    std::filesystem::copy_file(folder + "Demo.Vn2D", folder + "Playlist.Vn2D");
    const std::vector<std::string> points = Points();
    ASSERT_EQ(points.size(), 300u);
    const std::string text_file = folder + "Points.txt";
    {
        std::ofstream out(text_file, std::ios::binary);
        for (const std::string& p : points) out << p << "\n";
    }
    const std::string book = folder + "Points.xlsx";

    // The values 0, 1 and 2 serve as the combo's item index, the page number and the value
    // expected under DATA_SOURCE, so their order must follow the combo's.
    enum { Sheet, Text, Book };
    for (int source : {Sheet, Text, Book}) {
        SCOPED_TRACE(source);
        // The workbook is built from the text file with numeric cells and a heading row, which is
        // why the headings box is ticked below and the first column reads "A - Easting".
        if (source == Book) {
            REQUIRE_PYTHON_MODULES({"openpyxl"}, "python3-openpyxl");
            const TProgramResult r = RunProgram(
                "/usr/bin/python3",
                {"-c",
                 "import openpyxl,sys\nwb=openpyxl.Workbook(); ws=wb.active\nws.append(['Easting','Northing','Elevation'])\n"
                 "for l in open(sys.argv[1]):\n    ws.append([float(v) for v in l.split('\\t')])\nwb.save(sys.argv[2])\n",
                 text_file, book});
            ASSERT_EQ(r.exitCode, 0) << r.err;
        }
        // Repeated in each round, because Continue stores the page's values and would leave the
        // last round's source in the settings.
        Store_Settings(false);
        // The delimiter is stored as a character code, 9 for a tab, and has to be there before the
        // window opens.
        Write_Opt_Int(nullptr, "GRIDMAP", "ASCII_DELIMITER", '\t');
        TMother_Frame* mother = Open_Grid_Window();
        ASSERT_NE(mother, nullptr);
        auto* f = Find_Frame<TUniversal_Input_Frame>(form);
        ASSERT_NE(f, nullptr);
        f->Source_Combo->SetItemIndex(source);
        // Qt sends activated only for a user's choice, not when the index is set by code, so the
        // test sends it itself to make the frame switch pages.
        emit f->Source_Combo->activated(source);
        ASSERT_EQ(f->Active_Page(), source);
        if (source == Sheet) {
            // The stored columns preselect the datasheet's coordinates.
            const char* columns[] = {"Easting", "Northing", "Elevation"};
            for (int r = 0; r < 3; ++r)
                EXPECT_EQ(static_cast<TComboBox*>(f->Rows[TUniversal_Input_Frame::Datasheet_Page][r].Control)->Text(),
                          columns[r]);
        }
        if (source == Text) {
            f->ASCII_File->SetFilename(text_file);
            // Points dropped the status column, so x, y and z are the file's columns 1, 2 and 3.
            const int tab[] = {1, 2, 3};
            for (int r = 0; r < 3; ++r)
                static_cast<TElSpinEdit*>(f->Rows[TUniversal_Input_Frame::ASCII_Page][r].Control)->SetValue(tab[r]);
        }
        if (source == Book) {
            f->Excel_File->SetFilename(book);
            f->Excel_Headings->setChecked(true);
            // The file and the headings box have to be set before the columns are read, as the
            // click fills the column boxes from them.
            f->Read_Columns_Button->click();
            EXPECT_EQ(f->Excel_Status->text().toStdString(), "3 columns read");
            const std::vector<TComboBox*> boxes = f->Excel_Column_Boxes();
            ASSERT_GE(boxes.size(), 3u);
            EXPECT_EQ(boxes[0]->Items().front(), "A - Easting");
            for (int c = 0; c < 3; ++c) EXPECT_EQ(boxes[c]->ItemIndex(), c);
        }
        ASSERT_TRUE(Continue(mother)) << Logged();
        EXPECT_EQ(Grid_Nodes(Read_Bytes(folder + "Demo.VnGrd")), Grid_Nodes(made)) << "source " << source << Logged();
        EXPECT_EQ(Read_Opt_Int("GRIDMAP", "DATA_SOURCE", -1), source);
        // Deleted before the continue below, so the window is closed after each source, including
        // those that skip the diagram and picture checks.
        delete form;
        if (source != Sheet) continue;
        // The diagram reloads, and the picture is the playlist's, pixel for pixel (Pillow).
        Zb2D_Object diagram(zbMap);
        EXPECT_TRUE(Load_Diagram_Logged(&diagram, folder + "Demo.Vn2D", "diagram", nullptr));
        REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
        // The sizes are compared besides the bytes, since a 2 by 3 and a 3 by 2 picture could hold
        // the same byte string.
        const QJsonObject same = Python_Json(
            "import json,sys\nfrom PIL import Image\na=Image.open(sys.argv[1]).convert('RGBA'); "
            "b=Image.open(sys.argv[2]).convert('RGBA')\nprint(json.dumps({'same': a.size == b.size and a.tobytes() == b.tobytes()}))",
            {folder + "Demo.png", folder + "Playlist.png"});
        EXPECT_TRUE(same["same"].toBool());
    }
}

TEST_F(Grid_Window_Pages, PagesSetToThePlaylistsValuesRecordItsLinesAndReplayThem)
{
    ASSERT_NO_FATAL_FAILURE(Run_Playlist());
    Store_Settings(true);
    TMother_Frame* mother = Open_Grid_Window();
    ASSERT_NE(mother, nullptr);

    // Data Source: the datasheet's coordinate rows, no G row; the user picks the example's columns.
    auto* source = Find_Frame<TUniversal_Input_Frame>(form);
    ASSERT_NE(source, nullptr);
    Bring_Forward(source);
    // The stale DATA_SOURCE of 1 opens the ASCII page, which shows that the stored value is read
    // before the user changes it.
    EXPECT_EQ(source->Page_Caption(source->Active_Page()), "ASCII File");
    source->Source_Combo->SetItemIndex(TUniversal_Input_Frame::Datasheet_Page);
    emit source->Source_Combo->activated(TUniversal_Input_Frame::Datasheet_Page);
    ASSERT_EQ(source->Active_Page(), TUniversal_Input_Frame::Datasheet_Page);
    const auto& rows = source->Rows[TUniversal_Input_Frame::Datasheet_Page];
    const char* captions[] = {"X (Easting)", "Y (Northing)", "Z (Elevation)"};
    const char* columns[] = {"Easting", "Northing", "Elevation"};
    // What the stale columns 4, 2 and 3 select, so each box has to be changed to reach the
    // playlist's column.
    const char* stored[] = {"Elevation", "Easting", "Northing"};
    for (int r = 0; r < 3; ++r) {
        EXPECT_EQ(rows[r].Label->text().toStdString(), captions[r]);
        EXPECT_FALSE(rows[r].Panel->isHidden()) << captions[r];
        auto* box = static_cast<TComboBox*>(rows[r].Control);
        EXPECT_EQ(box->Text(), stored[r]) << captions[r];
        box->SetItemIndex(box->IndexOf(columns[r]));
        emit box->activated(box->ItemIndex());
    }
    EXPECT_TRUE(rows[3].Panel->isHidden()) << "no G row";

    // 2D Grid Map's output page: Automatic greys the file until Manual is chosen.
    auto* out2d = Find_Frame<TOutput_2D_Frame>(form, [](TOutput_2D_Frame* f) { return f->Root == "XYZ2GRID"; });
    ASSERT_NE(out2d, nullptr);
    Bring_Forward(out2d);
    EXPECT_NE(Find_Frame<TOutput_3D_Frame>(form, [](TOutput_3D_Frame* f) { return f->Root == "XYZ2GRID"; }), nullptr)
        << "3D Grid Diagram's output page is real";
    EXPECT_FALSE(out2d->Output_File->isEnabled());
    // The stale values for save, display, export and PNG export are 0, so one press ticks each
    // tab. A press on a tab that was already ticked would not give the 1 wanted here.
    for (TElTabSheet* s : {out2d->Save_Sheet, out2d->Display_Sheet, out2d->Export_Sheet}) Press_Tab_Image(s);
    out2d->PC1->SetActivePage(out2d->Export_Sheet);
    Press_Tab_Image(out2d->PNG_Sheet);
    // Manual comes before the name is typed, as a user could not reach the greyed field.
    out2d->Manual->click();
    EXPECT_TRUE(out2d->Output_File->isEnabled());
    out2d->Output_File->SetFilename(folder + "Demo.Vn2D");
    out2d->PNG_File->SetFilename(folder + "Demo.png");
    out2d->PNG_Display->setChecked(false);

    // The window's Playlist button, after a "reset project settings" item.
    TPlaylist_Items items;
    ASSERT_TRUE(Playlist_Then_Reset(items, folder + "M1-842.VnPlaylist", 842));
    ASSERT_TRUE(Record_Into_Playlist(form, 842, items));
    // The recorded lines belong to items, so they outlive the windows; form must not be used from
    // here on.
    for (TLaunch_Form* f : Open_Launchers()) delete f;
    // A reference, so the lines appended below go into the playlist that is written to disk.
    std::vector<std::string>& content = items.Ingredients(items.Count() - 1)->Content;

    // Value for value.
    const std::map<std::string, std::string> recorded = Recorded_Values(content);
    int compared = 0;
    for (const TDefine& d : defines) {
        if (!Source_Or_Output_Key(d)) continue;
        ++compared;
        const auto at = recorded.find(Upper_Case(d.Section + " " + d.Key));
        ASSERT_NE(at, recorded.end()) << d.Section << " " << d.Key << " is not recorded";
        EXPECT_EQ(File_Key(d.Key) ? Base_Name(at->second) : at->second, d.Value) << d.Section << " " << d.Key;
    }
    // Keeps the loop from passing without comparing anything: 1 source, 3 columns and 8 output
    // values.
    EXPECT_EQ(compared, 12);

    // The playlist's other lines stand in for the pages not under test here.
    for (const TDefine& d : defines)
        if (!recorded.count(Upper_Case(d.Section + " " + d.Key)))
            content.push_back(d.Section + " " + d.Key + " " + d.Value);
    items.Playlist_File_Name = folder + "Replay.VnPlaylist";
    ASSERT_TRUE(Write_Playlist_File(items, false));
    // Stale values again, so the replay itself has to supply the right ones.
    Store_Settings(true);
    ASSERT_EQ(Run_Command_Line_Playlist(items.Playlist_File_Name), 0) << Logged();
    EXPECT_EQ(Grid_Nodes(Read_Bytes(folder + "Demo.VnGrd")), Grid_Nodes(made));

    // The outside reader sees only the file, so the settings in memory must be written to it
    // first.
    Project->UpdateProjectIniFile();
    REQUIRE_PYTHON();
    const QJsonObject ini = Python_Json(Ini_As_Json, {folder + "System/Project.ini"});
    for (const TDefine& d : defines) {
        if (!Source_Or_Output_Key(d)) continue;
        // Ini_As_Json gives its names in upper case, so the lookup needs the same form.
        const QString name = QString::fromStdString(Upper_Case(d.Section + " " + d.Key));
        const std::string got = ini.contains(name) ? ini[name].toString().toStdString() : "<missing>";
        EXPECT_EQ(File_Key(d.Key) ? Base_Name(got) : got, d.Value) << name.toStdString();
    }
}

TEST_F(Grid_Window_Pages, AutomaticNamingGreysTheFileAndKeepsTheStoredName)
{
    Store_Settings(false);
    // Only this value departs from the playlist's, so the stored file name stays Demo.Vn2D.
    Write_Opt_Bool(nullptr, "XYZ2GRID", "OUTPUT_2D_AUTOMATIC", true);
    TMother_Frame* mother = Open_Grid_Window();
    ASSERT_NE(mother, nullptr);
    auto* out2d = Find_Frame<TOutput_2D_Frame>(form, [](TOutput_2D_Frame* f) { return f->Root == "XYZ2GRID"; });
    ASSERT_NE(out2d, nullptr);
    EXPECT_TRUE(out2d->Automatic->isChecked());
    EXPECT_FALSE(out2d->Output_File->isEnabled());
    EXPECT_FALSE(out2d->File_Group->isEnabled());
    // Code can fill the field although it is greyed; the typed name must then reach neither the
    // settings nor the recorded lines.
    out2d->Output_File->SetFilename(folder + "Typed.Vn2D");
    std::vector<std::string> lines;
    ASSERT_TRUE(Record_Window_Lines(form, 842, lines));
    const std::map<std::string, std::string> recorded = Recorded_Values(lines);
    EXPECT_EQ(recorded.at("XYZ2GRID OUTPUT_2D_AUTOMATIC"), "1");
    EXPECT_EQ(Base_Name(Read_Opt_String("XYZ2GRID", "OUTPUT_2D_FILE", "")), "Demo.Vn2D");
    // The window may leave the file line out, which passes; if it records one, it must carry the
    // stored name.
    EXPECT_EQ(recorded.count("XYZ2GRID OUTPUT_2D_FILE") ? Base_Name(recorded.at("XYZ2GRID OUTPUT_2D_FILE")) : "Demo.Vn2D",
              "Demo.Vn2D");
}
