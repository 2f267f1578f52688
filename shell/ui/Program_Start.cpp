#include "shell/ui/Program_Start.h"

#include "coords/ConverterTransforms.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/UI_Hooks.h"
#include "database/DictData.h"
#include "commands/ui/Launch_Form.h"
#include "database/NewProjectWizard.h"
#include "database/VnDmF.h"
#include "datasheet/ui/Datasheet_Frame.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/ui/Platform_UI.h"
#include "platform/ui/Ui_Fonts.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/VnDNA.h"
#include "plot2d/ui/Item_Dialogs.h"
#include "settings/ProjectData.h"
#include "settings/Project_Backup.h"
#include "settings/Project_System_Change.h"
#include "settings/ui/App_Windows.h"
#include "settings/ui/Devavu.h"
#include "settings/ui/Icon_Module.h"
#include "shell/Instance_Limiter.h"
#include "shell/Program_Services.h"
#include "shell/Start_Steps.h"
#include "shell/ui/Program_Windows.h"
#include "shell/ui/Splash_Screen.h"
#include "shell/ui/VNmain.h"

#include <QApplication>
#include <QFont>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int g_signal_pipe[2] = {-1, -1};

void On_Signal(int)
{
    const char c = 1;
    [[maybe_unused]] const ssize_t n = ::write(g_signal_pipe[1], &c, 1);
}

// The end of a session closes every window, the main one last, without questions, and ends
// the event loops (a modal window's as well).
void Catch_End_Signals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_signal_pipe) != 0) return;
    struct sigaction sa {};
    sa.sa_handler = On_Signal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

void Watch_End_Signals(QObject* Owner)
{
    if (g_signal_pipe[0] < 0) return;
    auto* notifier = new QSocketNotifier(g_signal_pipe[0], QSocketNotifier::Read, Owner);
    QObject::connect(notifier, &QSocketNotifier::activated, Owner, [] {
        char c = 0;
        [[maybe_unused]] const ssize_t n = ::read(g_signal_pipe[0], &c, 1);
        // Nobody is asked anything any more; open windows (a modal one too) close unsaved.
        Set_Dialog_Batch_Mode(true);
        if (TVN* vn = VN()) vn->Ending_Session = true;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w != VN()) w->close();
        if (TVN* vn = VN()) vn->close();
        QApplication::exit(0);
    });
}

std::string Executable_Path()
{
    std::error_code ec;
    const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : p.string();
}

bool Is_Legacy_Converter(const std::string& Exe)
{
    std::string name = Extract_File_Name(Exe);
    if (const std::size_t dot = name.find('.'); dot != std::string::npos) name.resize(dot);
    return Same_Text(name, "Vz6Upgrader") || Same_Text(name, "Zb3DUpgrader");
}

void Print(const std::string& Text)
{
    std::fputs(Text.c_str(), stdout);
    std::fflush(stdout);
}

}  // namespace

void Install_Startup_Services()
{
    Install_Program_Services();
    Install_Program_Windows();
    // Helpers that step aside for the programs they start minimise the main window.
    TUI_Hooks ui;
    ui.Minimise_Application = [] {
        if (QWidget* w = Main_Window()) w->showMinimized();
    };
    ui.Restore_Application = [] {
        if (QWidget* w = Main_Window()) {
            w->showNormal();
            w->raise();
        }
    };
    Set_UI_Hooks(std::move(ui));
    // The item windows' dialogs as the 2D windows installed them (the project type picker among
    // them), with the project's output extent.
    TItem_Dialogs items = Item_Dialogs();
    items.Get_Output_Extent = [](Rectangle_Type& Extent) {
        if (!Project) return false;
        Extent.X_Min = Project->X.Min;
        Extent.Y_Min = Project->Y.Min;
        Extent.X_Max = Project->X.Max;
        Extent.Y_Max = Project->Y.Max;
        return true;
    };
    items.Set_Output_Extent = [](const Rectangle_Type& Extent) {
        if (!Project) return;
        Project->X.Min = Extent.X_Min;
        Project->Y.Min = Extent.Y_Min;
        Project->X.Max = Extent.X_Max;
        Project->Y.Max = Extent.Y_Max;
        Project->Notify_Dims_Changed();
    };
    Set_Item_Dialogs(std::move(items));
    // The open project's backups: the catalogue's windows are the import windows' (installed
    // above), the main window is ours.
    TProject_Backup_Hooks backups = Project_Backup_Hooks();
    backups.Enable_Main_Window = [](bool Enabled) {
        if (QWidget* w = Main_Window()) w->setEnabled(Enabled);
    };
    Set_Project_Backup_Hooks(std::move(backups));
    // The project's changes of its coordinate system: the wizard's units page, the coordinate
    // subsystem's reprojection, the backup and the main window's summary, beside the rescan the
    // windows installed; the Borehole Manager's refresh is a later unit's.
    TProject_System_Hooks system = Project_System_Hooks();
    system.Units_Window = Ask_Project_Units;
    system.Backup_Database = [] { return Project && BackupDatabase(*Project, true, "") != mrCancel; };
    system.Reproject_XY_Arrays = [](std::vector<double>& X, std::vector<double>& Y, std::string& Message) {
        return Reproject_XY_Arrays(X, Y, Message);
    };
    system.Update_Summary = [] {
        if (TVN* vn = VN()) vn->Update_Summary();
    };
    Set_Project_System_Hooks(std::move(system));
    // A datasheet's new metadata reaches the open launchers' column lists through a later unit;
    // with no launcher open there is nothing to re-read.
    Set_Launch_Forms_Refresher([] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TLaunch_Form*>(w) && w->isVisible()) {
                Current_Logger->Add("Error: Re-reading the launchers' column lists is not built yet.");
                return;
            }
    });
}

TProgram_Modules::TProgram_Modules()
{
    Create_Icon_Module();
    Dmf = std::make_unique<Tdmf>();
    dmf = Dmf.get();
    Dict = std::make_unique<TdmDict>();
    dmDict = Dict.get();
    // The master dictionary ships in the tables folder; a copy in the program-data folder (an
    // administrator's) takes its place.
    const std::string master = File_Exists(DNA->Vantrel_PrgData_Folder + "Key.xml") ? DNA->Vantrel_PrgData_Folder
                                                                                 : DNA->Vantrel_Tables_Folder;
    dmDict->Configure(master, DNA->User_Root_Folder, Borrowed_Logger(Current_Logger));
}

TProgram_Modules::~TProgram_Modules()
{
    if (dmDict == Dict.get()) dmDict = nullptr;
    Dict.reset();
    if (dmf == Dmf.get()) dmf = nullptr;
    Dmf.reset();
}

std::unique_ptr<TVN> Open_Main_Window()
{
    auto window = std::make_unique<TVN>();
    Set_Main_Window(window.get());
    return window;
}

bool Create_Program_Environment(const std::vector<std::string>& Arguments)
{
    DNA = new TDNA(Arguments);
    if (DNA->Registering) return false;
    TZap_Conversion_Result result;
    if (!Force_Folder_Logged(DNA->Vantrel_Config_Folder, "Vantrel config folder", &result)) {
        Message_Box("Unable to execute " + DNA->AppName,
                    "The Vantrel System folder does not exist.\n(" + DNA->Vantrel_Config_Folder + ")", mtError, {mbOK});
        std::exit(1);
    }
    Create_Devavu(DNA->Vantrel_Tables_Folder + "rock.err", DNA->Flight_Recorder_File);
    DNA->Set_Global_INI();
    if (DNA->Diag) {
        Run_Start_Step(Start_Step::System_Report, "The system information report");
        return false;
    }
    DNA->Check_System_Folders();
    DNA->HelpNeedsDownloaded = Start_Step_Registered(Start_Step::Prepare_Help) &&
                               !Run_Start_Step(Start_Step::Prepare_Help, "The help");
    DNA->Check_Folders();
    return true;
}

int Run_Vantrel(int argc, char** argv)
{
    const std::string exe = Executable_Path();
    if (Is_Legacy_Converter(exe.empty() ? std::string(argc > 0 ? argv[0] : "") : exe)) return 0;
    std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    // Help and version need neither a window nor the environment.
    for (const std::string& a : arguments) {
        if (Same_Text(Switch_Name(a), "Help") || a == "/?" || a == "-?") {
            Print(Command_Line_Help("Vantrel20"));
            return 0;
        }
        if (Same_Text(Switch_Name(a), "Version")) {
            TDNA dna;
            Print(dna.VNName() + " " + dna.Vantrel_Exe_Version() + "\n");
            return 0;
        }
    }
    Catch_End_Signals();
    QApplication app(argc, argv);
    app.setApplicationName("Vantrel");
    Desktop_Font();
    Watch_End_Signals(&app);
    // The environment's questions (a missing folder) are real windows.
    Install_Platform_UI();
    Install_Splash_Screen();

    int status = 0;
    std::unique_ptr<TInstance_Limiter> limiter;
    std::unique_ptr<TProgram_Modules> modules;
    std::unique_ptr<TVN> main_window;
    try {
        const bool go_on = Create_Program_Environment(arguments);
        if (!go_on && DNA->Registering)
            Current_Logger->Add("Error: Registering the automation service is not built yet.");
        // A diagnosis run ends once its report is written; without the report it failed.
        if (!go_on && DNA->Diag && !Start_Step_Registered(Start_Step::System_Report)) status = 1;
        if (go_on && !DNA->Registering) Run_Start_Step_Quietly(Start_Step::Splash_Screen, "The splash screen");
        if (go_on && Continue_Startup) {
            limiter = std::make_unique<TInstance_Limiter>(DNA->Vantrel_Config_Folder, exe);
            const bool batch = DNA->Batch_Or_Playlist_Mode() || Has_Param("/Playlist");
            const bool refused = limiter->Instance_Limit_Reached(DNA->MaxInstances,
                                                                 arguments.empty() ? std::string() : arguments[0]);
            switch (Instance_Decision(!refused, batch)) {
            case TInstance_Verdict::End_Ok: status = 0; break;
            case TInstance_Verdict::End_Failed:
                Current_Logger->Add(std::string("Error: ") + Another_Copy_Running_Text);
                std::fprintf(stderr, "%s\n", Another_Copy_Running_Text);
                status = 1;
                break;
            case TInstance_Verdict::Run: {
                Install_Startup_Services();
                app.setApplicationDisplayName("Vantrel");
                app.setFont(Interface_Font("Segoe UI", 12));
                modules = std::make_unique<TProgram_Modules>();
                main_window = Open_Main_Window();
                QPointer<TVN> vn(main_window.get());
                limiter->On_Hand_Over = [vn](int, const std::string&) {
                    // Untagged arguments are not acted on: the running copy only comes forward.
                    if (vn) vn->Bring_To_Front();
                };
                main_window->show();
                status = app.exec();
                if (status == 0) status = main_window->Exit_Code;
                // The dictionary reports through the history panel, which goes with the window.
                dmDict->CloseDictionary();
                dmDict->SetLogger(nullptr);
                Set_Main_Window(nullptr);
                main_window.reset();
                break;
            }
            }
        } else if (!go_on && DNA->Registering) {
            status = 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "Vantrel20: %s\n", e.what());
        if (Devavu) Devavu->Add(std::string("Error: ") + e.what());
        status = 1;
    }
    // A start that never showed the main window still takes its splash down.
    Run_Start_Step_Quietly(Start_Step::Free_Splash, "The splash screen");
    if (limiter) limiter->Release_Instance_Slot();
    limiter.reset();
    main_window.reset();
    Free_Devavu();
    delete DNA;
    DNA = nullptr;
    return status;
}
