/*
 * Runs command options windows for tests and turns what they show into plain data. The suite
 * set-up registers the frames and opens a private copy of the command catalogue; each test then
 * gets its own logger and dialog catcher. Open_Command builds a window under a hidden host widget,
 * and Dump copies its tabs, pages, messages and log lines into structures that no longer depend on
 * it. Clean-up closes the window first, while the catchers are still installed.
 */
#include "tests/Frames/ui/Options_Window.h"

#include "Frames/ui/Framework_Frames.h"
#include "commands/dmCommand.h"
#include "settings/Settings.h"

#include <filesystem>

namespace {

// The process id keeps test programs running side by side out of each other's folder. The path is
// worked out once and ends in a slash, because callers append file names directly.
std::string Catalogue_Folder()
{
    static const std::string folder = [] {
        const auto dir = std::filesystem::temp_directory_path() /
                         ("vn_options_window_" + std::to_string(static_cast<long>(::getpid())));
        std::filesystem::create_directories(dir);
        return dir.string() + "/";
    }();
    return folder;
}

}  // namespace

std::string TWindow_Dump::Titles() const
{
    std::string s;
    for (const TPage_Dump& p : Pages) {
        if (!s.empty()) s += "|";
        s += p.Title;
    }
    return s;
}

// Searches the top level only and returns the first match. The pointer leads into this dump and
// must not outlive it.
const TPage_Dump* TWindow_Dump::Page(const std::string& Title) const
{
    for (const TPage_Dump& p : Pages)
        if (p.Title == Title) return &p;
    return nullptr;
}

// Installing a responder returns the one before it, which the destructor puts back.
TMessage_Catcher::TMessage_Catcher() : fPrevious(Set_Dialog_Responder(this)) {}

TMessage_Catcher::~TMessage_Catcher() { Set_Dialog_Responder(fPrevious); }

// Answers every question with OK at once, so no dialog waits for a user, and keeps its text for
// the test.
TDialogAnswer TMessage_Catcher::Answer(const TDialogQuestion& Question)
{
    Messages.push_back(Question.Text);
    TDialogAnswer a;
    a.ModalResult = mrOk;
    return a;
}

// Walks the tabs and calls itself for each built page frame; a frame without a page control ends
// the recursion with an empty list.
std::vector<TPage_Dump> Dump_Pages(TBase_Frame* Frame)
{
    std::vector<TPage_Dump> pages;
    if (!Frame || !Frame->Page_Master || !Frame->Page_Master->Page_Control) return pages;
    TElPageControl* pc = Frame->Page_Master->Page_Control;
    for (int i = 0; i < pc->PageCount(); ++i) {
        TPage_Dump d;
        TElTabSheet* sheet = pc->Page(i);
        d.Title = sheet->Caption();
        d.Image = sheet->ImageIndex();
        d.Tab_Visible = sheet->TabVisible();
        // Tabs and page entries are matched by index. A tab with no entry keeps the defaults, such
        // as Tab_Type 0.
        if (i < static_cast<int>(Frame->Page_Info.size())) {
            const TFrame_Page_Info& e = Frame->Page_Info[static_cast<std::size_t>(i)];
            d.Tab_Type = e.Page_Type;
            d.Section = e.Primary;
            d.Key = e.Secondary;
            d.Frame = e.Is_Manifold ? Manifold_Name(e.Manifold) : Frame_Type_Name(e.Frame_Type);
            d.Parameter = e.Parameter_1;
            if (e.Frame_Obj) {
                d.Built = e.Frame_Obj->objectName().toStdString();
                d.Pages = Dump_Pages(e.Frame_Obj);
            }
        }
        pages.push_back(std::move(d));
    }
    return pages;
}

void Options_Window_Env::SetUpTestSuite()
{
    Register_Framework_Frames();
    std::filesystem::create_directories(Catalogue_Folder());
    Set_Command_Script_Program_Folder(Catalogue_Folder() + "no-program-folder");
    // Overwrites, since an earlier process with the same id may have left its copy behind.
    std::filesystem::copy_file(Shipped_Tables() + "CommandDDL.txt", Catalogue_Folder() + "CommandDDL.txt",
                               std::filesystem::copy_options::overwrite_existing);
    Open_Command_Catalogue(nullptr, Catalogue_Folder());
}

void Options_Window_Env::TearDownTestSuite()
{
    // The catalogue is closed before the folder it was opened on is deleted.
    Close_Command_Catalogue();
    Set_Command_Script_Program_Folder(std::string());
    std::filesystem::remove_all(Catalogue_Folder());
}

void Options_Window_Env::SetUp()
{
    Settings_Env::SetUp();
    dna->Set_Tables_Folder(Shipped_Tables());
    Set_Current_Logger(&log);
    messages = std::make_unique<TMessage_Catcher>();
}

void Options_Window_Env::TearDown()
{
    // The window goes first, so anything it reports while closing still reaches the catcher and
    // the logger.
    Close_Window();
    messages.reset();
    Set_Current_Logger(nullptr);
    Settings_Env::TearDown();
}

// The host owns the returned window; the pointer is valid until the next Open_Command or
// Close_Window.
TMother_Frame* Options_Window_Env::Open_Command(int Command, const std::string& Project_Ini, bool OmitInputFile)
{
    Close_Window();
    Open_Project(Project_Ini);
    host = std::make_unique<QWidget>();
    host->resize(900, 700);
    mother = new TMother_Frame(host.get());
    // Must be set before Initialize for the flag to count when the pages are assembled.
    mother->OmitInputFile = OmitInputFile;
    mother->Initialize(host.get(), F_Mother, Command, nullptr, "", &lines);
    host->show();
    return mother;
}

void Options_Window_Env::Close_Window()
{
    // Deletes the window as a child of the host, so mother is cleared to keep Dump from following
    // a dead pointer.
    host.reset();
    mother = nullptr;
}

TWindow_Dump Options_Window_Env::Dump() const
{
    TWindow_Dump d;
    if (mother) {
        for (int i = 0; i < ms_Count; ++i)
            if (mother->Sheet(i)->TabVisible()) d.Outer_Tabs.push_back(mother->Tab_Label(i));
        d.Pages = Dump_Pages(mother);
        d.Unbuilt = mother->Unbuilt_Frames();
    }
    d.Messages = messages->Messages;
    d.Log = log.Lines;
    return d;
}
