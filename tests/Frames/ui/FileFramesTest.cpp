// The single-file pages: captions, filters and keys from the page's parameter, the check tabs'
// renamed keys, the backup name proposal, the input and output file page per command and its
// grid fault flag choice.

#include "core/File_Kind_Table.h"
#include "Frames/Frame_Registry.h"
#include "Frames/ui/File_Frames.h"
#include "Frames/ui/Input_Frames.h"
#include "commands/Command_Features.h"
#include "core/VNFiles_OS.h"
#include "platform/ui/Pack_Controls.h"
#include "settings/Settings.h"
#include "settings/ui/File_Edit.h"
#include "tests/Frames/ui/Options_Window.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Makes the single-file pages from a frame type, a command and a parameter, then checks their
// captions, filters and the keys they save under. Most tests build one frame with Make, which sets
// its keys and initializes it on a hidden host; the check tab test opens a whole command window
// instead. Saved lines are compared by their beginning, since the value after the key may be a
// path that differs between runs. The frames made in one test share one window object, which
// collects the parts reported as unbuilt.
bool Has_Prefix(const TScript_List& lines, const std::string& prefix)
{
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
}

}  // namespace

class FileFrames : public Options_Window_Env {
protected:
    void SetUp() override
    {
        Options_Window_Env::SetUp();
        Register_Input_Frames();
        Open_Project("");
        frames_host = std::make_unique<QWidget>();
    }
    void TearDown() override
    {
        // Frames left on the host go while the base still has its project open.
        frames_host.reset();
        Options_Window_Env::TearDown();
    }
    // Clears the lines so that a test sees only its own frame's output. Primary, Secondary and
    // Frame_List are set before Initialize, which takes no arguments for them and has to find them
    // on the frame.
    template <class F>
    F* Make(TFrame_Type type, int command, const std::string& primary, const std::string& secondary,
            const std::string& p1)
    {
        lines.clear();
        auto* f = new F(frames_host.get());
        f->Primary = primary;
        f->Secondary = secondary;
        f->Frame_List = &window;
        f->Initialize(frames_host.get(), type, command, nullptr, p1, &lines);
        return f;
    }
    std::unique_ptr<QWidget> frames_host;
    TFrame_Window window;
};

TEST_F(FileFrames, CaptionsFiltersAndKeysFromTheParameter)
{
    struct Case {
        const char* p1;
        const char* caption;
        const char* title;
        const char* filter;
    };
    // The text before the colon is the kind and the text after it the caption: GRID:T-Data Grid
    // gives the group title T-Data Grid Output File. Without a colon the group has no title and
    // the kind words the dialog. XYZ:Points still titles the group, but its dialog keeps the whole
    // parameter and no filter is expected.
    const Case cases[] = {
        {"GRID:T-Data Grid", "T-Data Grid Output File", "T-Data Grid File",
         "Grid Models (*.VnGrd)|*.VnGrd|Vantrel 15 Grid (*.grd)|*.grd"},
        {"VNDAT", "", "VNDAT File", ""},
        {"XYZ:Points", "Points Output File", "XYZ:Points File", ""},
        {"zip:Zip", "Zip Output File", "Zip File", "Zip (*.Zip)|*.Zip"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.p1);
        auto* f = Make<TOutput_File_Frame>(F_Output_File, 1, "TDATA_SURFACE", "OUTPUT_GRID", c.p1);
        EXPECT_EQ(f->Group->title().toStdString(), c.caption);
        // The binder words the title ("Enter ... Name ...") and offers all files after the kind's.
        EXPECT_NE(f->File_Edit->DialogTitle().find(std::string(" ") + c.title + " "), std::string::npos)
            << f->File_Edit->DialogTitle();
        // rfind with position 0 looks only at the start of the text, so the kind's filter must
        // come first; an empty expected filter matches any text.
        EXPECT_EQ(f->File_Edit->Filter().rfind(c.filter, 0), 0u) << f->File_Edit->Filter();
        // Since an empty filter proves nothing above, this makes sure that only the GRID case
        // offers grid models.
        EXPECT_EQ(f->File_Edit->Filter().find("Grid Models") != std::string::npos, c.p1[0] == 'G');
        f->Save();
        EXPECT_TRUE(Has_Prefix(lines, "TDATA_SURFACE OUTPUT_GRID")) << lines.size();
        delete f;
        auto* in = Make<TInput_File_Frame>(F_Input_File, 1, "GRIDEVAL", "INPUT_GRID", c.p1);
        // VNDAT has no caption and must be skipped: find would fail on the empty string, and
        // replace would throw.
        if (*c.caption) {
            std::string caption = c.caption;
            // The six letters of Output give way to Input, so T-Data Grid Output File becomes
            // T-Data Grid Input File.
            EXPECT_EQ(in->Group->title().toStdString(), caption.replace(caption.find("Output"), 6, "Input"));
        }
        EXPECT_EQ(in->File_Edit->Filter().rfind(c.filter, 0), 0u) << in->File_Edit->Filter();
        EXPECT_TRUE(in->Garmin_Note->isHidden());
        delete in;
    }
    auto* garmin = Make<TInput_File_Frame>(F_Input_File, 252, "GPX", "INPUT_FILE", "GPX:GPS");
    EXPECT_FALSE(garmin->Garmin_Note->isHidden());
    delete garmin;
    auto* solid = Make<TInput_File_Frame>(F_Input_File, 450, "SOLID", "CREATE_NEW_SOLID", "MODEL:Solid");
    solid->Save();
    // The page is given the key CREATE_NEW_SOLID, but for command 450 the file is saved under
    // INPUT_SOLID.
    EXPECT_TRUE(Has_Prefix(lines, "SOLID INPUT_SOLID")) << "the Use Existing Model page binds the solid";
    delete solid;
    EXPECT_EQ(File_Kind_Table().size(), 59u);
    // These positions are fixed, so a kind inserted before one of them shows up here.
    EXPECT_STREQ(File_Kind_Table()[5].Key, "CSV");
    EXPECT_STREQ(File_Kind_Table()[49].Key, "TEXT");
    EXPECT_STREQ(File_Kind_Table()[56].Key, "XLS");
}

TEST_F(FileFrames, CheckTabsSaveTheirStateUnderTheKind)
{
    struct Case {
        int command;
        const char* ini;
        std::vector<std::string> lines;
    };
    // Without stored settings the switches save 0; the case with USE_GRID=1 proves that the tab
    // takes its state from the project. Command 1092 also writes its trim setting under another
    // section, ZB3D_PNG.
    const Case cases[] = {
        {362, "", {"ISOPACH SAVE_GRID 0", "ISOPACH OUTPUT_GRID "}},
        {707, "[SOLID_MAX_WASTE_FILTER]\nUSE_GRID=1\n", {"SOLID_MAX_WASTE_FILTER USE_GRID 1",
                                                          "SOLID_MAX_WASTE_FILTER GRID_FILE "}},
        {1092, "", {"ZB3DTOPNG SAVE_PDF 0", "ZB3DTOPNG DISPLAY_PDF ", "ZB3DTOPNG SAVE_PNG 0", "ZB3DTOPNG DISPLAY_PNG ",
                    "ZB3D_PNG TRIM_BACKGROUND "}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        TMother_Frame* m = Open_Command(c.command, c.ini);
        // The expected lines come from several tabs, so all pages are built before Save.
        m->BuildAllPages();
        // Cleared after building, so that only what Save writes is compared.
        lines.clear();
        m->Save();
        for (const std::string& l : c.lines) EXPECT_TRUE(Has_Prefix(lines, l)) << l;
        Close_Window();
    }
}

TEST_F(FileFrames, BackupProposalTakesTheNextFreeName)
{
    const std::string folder = proj->BackupFolder();
    const std::string first = folder + proj->Name() + "_Backup.zip";
    auto* f = Make<TOutput_File_Frame>(F_Output_File, 961, "GENERAL", "ZIP_FILE", "ZIP:Zip");
    // Only the file names are compared, which leaves differences in how the folder is written out
    // of the test.
    EXPECT_EQ(std::filesystem::path(f->File_Edit->Filename()).filename(), std::filesystem::path(first).filename());
    delete f;
    // The first name is now taken, so a newly made frame must move on to _001. The proposal is
    // made while the frame is set up, hence the second frame.
    Write_Bytes(first, "zip");
    auto* g = Make<TOutput_File_Frame>(F_Output_File, 961, "GENERAL", "ZIP_FILE", "ZIP:Zip");
    EXPECT_EQ(std::filesystem::path(g->File_Edit->Filename()).filename().string(),
              proj->Name() + "_Backup_001.zip");
    delete g;
}

TEST_F(FileFrames, GridNameLeavingTheFrameBecomesTheFaultGrid)
{
    struct Case {
        const char* name;
        bool fault_grid;
    };
    // The extension counts whatever its case, so VNGRD is taken as a grid, while a txt file leaves
    // both fault sections untouched.
    for (const Case& c : {Case{"surface.VNGRD", true}, Case{"surface.txt", false}}) {
        auto* f = Make<TOutput_File_Frame>(F_Output_File, 1, "SLOPE_MAP", "OUTPUT_GRID", "GRID:Slope Grid");
        f->File_Edit->SetFilename(c.name);
        lines.clear();
        // Called directly in place of the focus leaving the frame. The lines were cleared after
        // the name was set, so what is found comes from this call.
        f->Output_File_Frame_On_Exit();
        EXPECT_EQ(Has_Prefix(lines, "FAULT_MAP GRID_FILE "), c.fault_grid) << c.name;
        EXPECT_EQ(Has_Prefix(lines, "FAULTS GRID_FILE "), c.fault_grid) << c.name;
        delete f;
    }
}

TEST_F(FileFrames, InputOutputPagePerCommand)
{
    struct Case {
        int command;
        const char* in_caption;
        const char* out_caption;
        bool delimiter;
        std::vector<std::string> lines;
    };
    // The command alone chooses captions and keys here, which is why Make gets empty strings. Only
    // 476 reads text and so shows the delimiter row, which saves 32 when nothing is stored.
    const Case cases[] = {
        {292, "Vantrel Solid Model (VnMod) File", "Vantrel Grid Model (VnGrd) File", false,
         {"EXTRACT_GRID_FROM_SOLID INPUT_SOLID", "EXTRACT_GRID_FROM_SOLID OUTPUT_GRID"}},
        {476, "ASCII (Text) XYZG File", "Vantrel Solid Model (VnMod) File", true,
         {"MICROMODEL_IMPORT ASCII_DELIMITER 32", "MICROMODEL_IMPORT OUTPUT_SOLID"}},
        {567, "Zembra2D (ZB2D) File", "Adobe PDF File", false, {"ZB2D_TO_PDF VN2D_FILENAME", "ZB2D_TO_PDF PDF_FILE_NAME"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        auto* f = Make<TInput_Output_File_Frame>(F_Input_Output_File, c.command, "", "", "");
        EXPECT_EQ(f->Input_Group->title().toStdString(), c.in_caption);
        EXPECT_EQ(f->Output_Group->title().toStdString(), c.out_caption);
        EXPECT_EQ(!f->Delimiter_Row->isHidden(), c.delimiter);
        // The export part must exist exactly for the commands that allow it: 292 has one, 476 and
        // 567 do not.
        EXPECT_EQ(f->Grid_Export_Shell != nullptr, Command_Allows_Grid_Export(c.command));
        f->Save();
        for (const std::string& l : c.lines) EXPECT_TRUE(Has_Prefix(lines, l)) << l;
        delete f;
    }
    // A command outside the table: the command error, nothing bound.
    auto* none = Make<TInput_Output_File_Frame>(F_Input_Output_File, 842, "", "", "");
    none->Save();
    EXPECT_TRUE(lines.empty());
    // Setting up and saving together give one message, so Save on the unbound page adds none.
    ASSERT_EQ(messages->Messages.size(), 1u);
    EXPECT_NE(messages->Messages[0].find("not recognized by F_Input_Output_File"), std::string::npos);
    delete none;
    for (int c : {249, 703, 985, 997, 441, 476, 567, 563}) EXPECT_FALSE(Command_Allows_Grid_Export(c)) << c;
    for (int c : {292, 428, 451, 574, 681, 683, 713, 986, 987}) EXPECT_TRUE(Command_Allows_Grid_Export(c)) << c;
}

TEST_F(FileFrames, GridFaultFlagChoiceThroughItsHook)
{
    // Setting the hook returns the former one, which is kept to be put back at the end.
    TGrid_Fault_Flag_Adder old = Set_Grid_Fault_Flag_Adder(nullptr);
    // Two frames are made on the same window: each must show its own note, yet the window may list
    // the part only once.
    for (int i = 0; i < 2; ++i) {
        auto* f = Make<TInput_Output_File_Frame>(F_Input_Output_File, 249, "", "", "");
        ASSERT_NE(f->Fault_Flag_Unbuilt, nullptr);
        EXPECT_EQ(f->Fault_Flag_Unbuilt->text().toStdString(), "The grid fault flag choice is not built yet.");
        delete f;
    }
    EXPECT_EQ(std::count(window.Unbuilt.begin(), window.Unbuilt.end(), "AddGridFaultFlag"), 1);
    EXPECT_TRUE(log.Lines.empty()) << "the page says it; the history has no error";
    QWidget* panel = nullptr;
    // The hook writes to a local variable of this test, so it must be replaced before the test
    // returns.
    Set_Grid_Fault_Flag_Adder([&](TBase_Frame& Frame, QWidget* Panel) {
        panel = Panel;
        EXPECT_EQ(Frame.Command, 249);
    });
    auto* f = Make<TInput_Output_File_Frame>(F_Input_Output_File, 249, "", "", "");
    EXPECT_EQ(panel, f->Main_Panel);
    // With a hook in place the note is not made, because the hook fills the panel itself.
    EXPECT_EQ(f->Fault_Flag_Unbuilt, nullptr);
    delete f;
    Set_Grid_Fault_Flag_Adder(std::move(old));
}
