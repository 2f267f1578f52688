/*
 * Runs one numbered command from start to end and offers the steps that row bodies call on the
 * way. Process finds the row, asks about files that would be replaced and hands over to Run_Row,
 * which picks the grid, prepares the outputs, calls the body and finishes the outputs. The display
 * helpers share the Zb2D, Zb3D and Ledger members with it, so a Prepare_Output has to come before
 * the drawing and the Finish_Output of the same kind after it. The user interface is reached
 * through one table of callbacks that may be empty, and a scope guard in Process restores the
 * shared state however the run ends.
 */
#include "commands/Master_Compiler.h"

#include "commands/Command_Data_Source.h"
#include "commands/Command_Features.h"
#include "commands/Executor_Services.h"
#include "commands/dmCommand.h"
#include "core/File_Paths.h"
#include "core/Zap_Types.h"
#include "platform/Dialogs.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/Faults.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Model_Checks.h"
#include "modelling/Render_Grid.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "Zembra3D/Zb3D_Object.h"

#include <QFileInfo>

#include <algorithm>
#include <cctype>


namespace {

// The one number for which Process neither returns to the remembered borehole nor switches the
// borehole list controls on again.
constexpr int Menu_Reset_Command = 475;

// Runs the closing steps when the run leaves Process, however it leaves.
template <typename F>
class TScope_Exit {
public:
    explicit TScope_Exit(F f) : fn(std::move(f)) {}
    // An exception that leaves a destructor ends the program, so the callable has to catch its
    // own; Process wraps its steps in Closing_Step for that reason.
    ~TScope_Exit() { fn(); }
    // A copy would run the closing work a second time.
    TScope_Exit(const TScope_Exit&) = delete;
    TScope_Exit& operator=(const TScope_Exit&) = delete;

private:
    F fn;
};

std::string Upper(std::string s)
{
    // std::toupper is defined only for values of an unsigned char (and EOF), so the parameter type
    // keeps bytes above 127 from arriving as negative numbers.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// A closing step that raises must not stop the others, nor replace the body's exception.
void Closing_Step(const std::function<void()>& Step)
{
    // The text of a std::exception goes to the log; anything else that is thrown is dropped
    // without a line.
    try {
        Step();
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what());
    } catch (...) {
    }
}

}  // namespace

TExecutor_Services& Executor_Services()
{
    // Built on the first call, so code that registers services during static initialisation
    // already finds the table.
    static TExecutor_Services services;
    return services;
}

TExecutor_Services Register_Executor_Services(TExecutor_Services Services)
{
    // The table is replaced as a whole: a callback left empty in Services counts as not installed
    // even if the old table had it. The old table is handed back, so a caller can install it again
    // later.
    TExecutor_Services old = std::move(Executor_Services());
    Executor_Services() = std::move(Services);
    return old;
}

TMaster_Compiler::TMaster_Compiler() = default;
// The writer is freed here, before the base class destructor releases the ledger.
TMaster_Compiler::~TMaster_Compiler() { KML.reset(); }

bool TMaster_Compiler::Process()
{
    Result = true;
    Force_Stay_Open = false;
    Force_Close_On_Finish = false;
    // A true left by an earlier run would become Force_Close_On_Finish in the closing steps of
    // this one.
    Variogram_Cancelled = false;
    KML.reset();
    Zb2D.reset();
    Zb3D.reset();
    Release_Ledger();

    const TExecutor_Services& s = Executor_Services();
    if (s.Process_Messages) s.Process_Messages();
    if (s.Post_Connection) s.Post_Connection();

    const bool keep_borehole = Command_Disable_Boreholes(Command);
    // Stays -1 when no Current_Borehole_Id is installed, and Go_To_Borehole then receives -1.
    int saved_borehole = -1;
    if (keep_borehole) {
        if (s.Current_Borehole_Id) saved_borehole = s.Current_Borehole_Id();
        if (s.Borehole_List_Controls) s.Borehole_List_Controls(false);
    }
    // Read before the body can change them, so that a view set during the run lasts only for that
    // run. An option that was not set is written back as 0.
    const double direction = Read_Opt_Float("SETUP_3D", "DIRECTION_INITIAL", 0.0);
    const double inclination = Read_Opt_Float("SETUP_3D", "INCLINATION_INITIAL", 0.0);
    const double zoom = Read_Opt_Float("SETUP_3D", "ZOOM_INITIAL", 0.0);

    // Declared after the values it captures by reference and before the registry lookup. It
    // therefore runs for an unknown number, a normal end and an exception on its way out, and
    // always while those values still exist.
    const TScope_Exit closing([&] {
        const TExecutor_Services& c = Executor_Services();
        if (Variogram_Cancelled) Force_Close_On_Finish = true;
        Closing_Step([&] {
            if (c.Process_Messages) c.Process_Messages();
        });
        if (Command != Menu_Reset_Command && keep_borehole)
            Closing_Step([&] {
                if (c.Go_To_Borehole) c.Go_To_Borehole(saved_borehole);
                if (c.Borehole_List_Controls) c.Borehole_List_Controls(true);
            });
        Closing_Step([&] {
            Zb2D.reset();
            Zb3D.reset();
            Release_Ledger();
        });
        // The three writes share one step, so a failure in the first also skips the other two, but
        // not the steps that follow.
        Closing_Step([&] {
            Write_Opt_Double(nullptr, "SETUP_3D", "DIRECTION_INITIAL", direction);
            Write_Opt_Double(nullptr, "SETUP_3D", "INCLINATION_INITIAL", inclination);
            Write_Opt_Double(nullptr, "SETUP_3D", "ZOOM_INITIAL", zoom);
        });
        Closing_Step([] { Current_Logger->Hides(); });
        Closing_Step([&] {
            if (c.Refresh_Faults_Page) c.Refresh_Faults_Page();
        });
        Closing_Step([] { Current_Logger->Hide_Gauges(); });
    });

    const TCommand_Row* row = Command_Registry().Find(Command);
    if (!row) {
        // With an empty name the brackets are left out and the line reads "Error: Command N is not
        // built yet."
        const std::string name = Upper(Command_Name_Of(static_cast<int>(Command), false));
        Current_Logger->Add("Error: Command " + std::to_string(Command) + (name.empty() ? "" : " (" + name + ")") +
                            " is not built yet.");
        Result = false;
    } else {
        // A malformed option stops the command before it works with a default in its place.
        try {
            // The strict scope covers the overwrite question and the whole row, body included. It
            // has ended before the closing steps run.
            const TStrict_Option_Reads strict;
            if (!Confirm_Overwrites(*row)) {
                Force_Stay_Open = true;
                Result = false;
            } else if (!Run_Row(*row)) {
                Result = false;
            }
        } catch (const EOption_Value_Error& e) {
            Current_Logger->Add(std::string("Error: ") + e.what());
            Result = false;
        }
    }
    return Result;
}

bool TMaster_Compiler::Confirm_Overwrites(const TCommand_Row& Row)
{
    // The question is passed over when nobody is there to answer it; true means go on.
    if (!From_Options_Window || Dialog_Batch_Mode() || (DNA && DNA->Batch_Or_Playlist_Mode())) return true;
    if (!Read_Opt_Bool("SYS", "FILE_OVERWRITE_WARNING", true)) return true;
    std::vector<std::string> planned;
    if (Row.Output_Files) planned = Row.Output_Files(*this);
    auto add = [&](const std::vector<std::string>& Files) { planned.insert(planned.end(), Files.begin(), Files.end()); };
    // Suffixes runs parallel to Outputs but may be shorter. Outputs 5 and 2 with the single suffix
    // "_A" give "_A" to kind 5 and no suffix to kind 2.
    for (std::size_t i = 0; i < Row.Outputs.size(); ++i)
        add(Chosen_Output_Files(Row.Outputs[i], i < Row.Suffixes.size() ? Row.Suffixes[i] : std::string()));
    // A row that prepares kind 5 without a suffix and also has CREATE_2D on yields the same names
    // twice; the search below keeps one of each.
    if (Read_Opt_Bool("GENERAL", "CREATE_2D", false)) add(Chosen_Output_Files(5));
    if (Read_Opt_Bool("GENERAL", "CREATE_3D", false)) add(Chosen_Output_Files(2));
    std::vector<std::string> existing;
    for (const std::string& f : planned)
        if (!f.empty() && File_Exists(f) && std::find(existing.begin(), existing.end(), f) == existing.end())
            existing.push_back(f);
    if (existing.empty()) return true;
    std::string text;
    if (existing.size() == 1) {
        text = "The file \"" + Extract_File_Name(existing[0]) + "\" already exists.\n\nOverwrite it?";
    } else {
        text = "These files already exist:\n";
        for (const std::string& f : existing) text += "\n    " + Extract_File_Name(f);
        text += "\n\nOverwrite them?";
    }
    bool hide = false;
    const TModalResult answer =
        Message_Dlg_Hideable(existing.size() == 1 ? "The Output File Exists" : "The Output Files Exist", text, mtWarning,
                             mbYesNo, 0, -1, -1, "", true, hide);
    // Stored before the answer is looked at, so the box counts with No as well as with Yes. Later
    // runs then leave at the option check above.
    Write_Opt_Bool(nullptr, "SYS", "FILE_OVERWRITE_WARNING", !hide);
    if (answer == mrYes) return true;
    Current_Logger->Add(Command_Long_Title_Of(static_cast<int>(Command)) +
                        " did not run: the existing files were kept.");
    return false;
}

bool TMaster_Compiler::Run_Row(const TCommand_Row& Row)
{
    TCommand_Context context;
    // The body works on SuperGrid unless a file source takes its place below.
    context.Grid = SuperGrid;
    if (Row.Backup_First) {
        const int answer = BackupDatabase(true, "");
        // Both exits come before anything is prepared, so they leave no output behind. Any answer
        // other than 2 that is not negative goes on with the run.
        if (answer == 2) return true;
        if (answer < 0) return false;
    }
    // Owns the loaded grid until this method returns. context.Grid only borrows it, so a body must
    // not keep that pointer.
    std::unique_ptr<TSuperGrid> source;
    const std::string& section = Row.Data_Source_Section;
    if (Row.Loader != TData_Source_Loader::None) {
        const int kind = Read_Opt_Int(section, "DATA_SOURCE", 0);
        // Values other than 1 and 2 keep the worksheet, even for a row that has a loader.
        if (kind == 1 || kind == 2) {
            bool loaded = false;
            switch (Row.Loader) {
            case TData_Source_Loader::Command_Columns:
                loaded = Load_Command_Data_Source(Command, section, source, context.Columns);
                break;
            case TData_Source_Loader::Value_Column: {
                int column = -1;
                loaded = Load_Value_Column_Source(section, source, column, Row.Value_Column_Key, 1);
                context.Columns = {column};
                break;
            }
            case TData_Source_Loader::XYZ: {
                int x = -1, y = -1, z = -1, g = -1;
                loaded = Load_XYZ_Source(section, false, source, x, y, z, g, false, "DATA_SOURCE");
                // The body gets three columns in the order X, Y, Z; g is needed for the call but
                // is not passed on.
                context.Columns = {x, y, z};
                break;
            }
            case TData_Source_Loader::None:
                break;
            }
            // A loader that answers true without a grid counts as failed too, as the body would
            // otherwise receive a null grid.
            if (!loaded || !source) return false;
            context.Grid = source.get();
            context.External_Source = true;
        }
    }
    // Comes after the source is loaded, so a failed load ends the run before any diagram, scene or
    // ledger is made.
    for (int kind : Row.Outputs) Prepare_Output(kind);
    if (!Row.Body(*this, context)) {
        // A row without this flag keeps its ledger until the closing steps of Process release it.
        if (Row.Ledger_Released_On_Failure) Release_Ledger();
        return false;
    }
    if (Row.Results_Written_Back && context.External_Source && !context.Written_Rows.empty()) {
        std::vector<int> worksheet_columns;
        // One target per result column, in the same order: two results read EXCEL_OUTPUT_0 and
        // EXCEL_OUTPUT_1, with 0 where the option is not set.
        for (std::size_t i = 0; i < context.Result_Columns.size(); ++i)
            worksheet_columns.push_back(Read_Opt_Int(section, "EXCEL_OUTPUT_" + std::to_string(i), 0));
        // A failed write back leaves before the loop below, so the outputs are not finished.
        if (!Write_Results_To_Source(section, *source, *source, context.Written_Rows, context.Result_Columns,
                                     worksheet_columns, context.Result_Titles, false))
            return false;
    }
    bool finished = true;
    for (std::size_t i = 0; i < Row.Outputs.size(); ++i) {
        const std::string suffix = i < Row.Suffixes.size() ? Row.Suffixes[i] : std::string();
        // The call stands left of && so that later outputs are still finished after one has
        // failed.
        finished = Finish_Output(Row.Outputs[i], suffix) && finished;
    }
    return finished;
}

int TMaster_Compiler::BackupDatabase(bool AskFirst, const std::string& aDesc)
{
    const TExecutor_Services& s = Executor_Services();
    if (!s.Backup_Database) {
        Report_Not_Built("The database backup");
        return -1;
    }
    if (s.Store_Main_Window_State) s.Store_Main_Window_State();
    return s.Backup_Database(AskFirst, aDesc);
}

void TMaster_Compiler::Show_Conversion_Messages(const TZap_Conversion_Result& Result)
{
    for (int i = 0; i < Result.Message_Count(); ++i) Current_Logger->Add(Result.Messages(i).Text);
}

bool TMaster_Compiler::Nested_Step(const std::function<bool(TMaster_Compiler&)>& Step, const std::string& What)
{
    // Checked first because calling an empty std::function throws. The step then runs on this same
    // executor and so works with its outputs and options.
    if (!Service_Ready(Step, What)) return false;
    return Step(*this);
}

bool TMaster_Compiler::Run_Fence_Diagram()
{
    return Nested_Step(Executor_Services().Fence_Diagram, "The fence diagram");
}
bool TMaster_Compiler::Run_Plan_Map() { return Nested_Step(Executor_Services().Plan_Map, "The plan map"); }
bool TMaster_Compiler::Run_Profile() { return Nested_Step(Executor_Services().Profile, "The profile"); }
bool TMaster_Compiler::Run_Profile_Section()
{
    return Nested_Step(Executor_Services().Profile_Section, "The profile section");
}
bool TMaster_Compiler::Run_Section() { return Nested_Step(Executor_Services().Section, "The section"); }
bool TMaster_Compiler::Run_Solid_Diagram()
{
    return Nested_Step(Executor_Services().Solid_Diagram, "The solid diagram");
}

// A fault is new when its id is above Max_Fault_Id_Before, so the caller must take that number
// before it adds any.
bool TMaster_Compiler::Show_New_Faults(int Max_Fault_Id_Before)
{
    const TExecutor_Services& s = Executor_Services();
    if (s.Refresh_Faults_Page) s.Refresh_Faults_Page();
    if (!Service_Ready(s.Current_Max_Fault_Id, "The fault list")) return false;
    // With 12 before and 12 now nothing was added, and the answer is true without a display.
    if (s.Current_Max_Fault_Id() <= Max_Fault_Id_Before) return true;
    bool ok = true;
    if (Read_Opt_Bool("GENERAL", "CREATE_2D", false)) {
        Prepare_Output(5);
        if (!Service_Ready(s.Add_Fault_Map, "The fault map") || !Zb2D)
            ok = false;
        else if (s.Add_Fault_Map(*Zb2D, static_cast<int>(Command)))
            ok = Finish_Output(5) && ok;
    }
    if (Read_Opt_Bool("GENERAL", "CREATE_3D", false)) {
        Prepare_Output(2);
        // With 3D_FAULTS on the scene takes faults from id 0; otherwise 12 before gives 13 as the
        // first id. The upper bound is the largest 32-bit integer, so it excludes no id.
        const int first = Read_Opt_Bool("EXTRAS", "3D_FAULTS", false) ? 0 : Max_Fault_Id_Before + 1;
        if (!Service_Ready(s.Add_3D_Faults, "The 3D fault display") || !Zb3D)
            ok = false;
        else if (s.Add_3D_Faults(*Zb3D, first, 2147483647)) {
            // Finish_Output passes the inverse of this flag to Add_3D_Extras, so it must be set
            // before the finish. The guard clears it even when the finish throws; left on, it
            // would also hold for later scenes of this executor.
            Suppress_3D_Fault_Embellishment = true;
            const TScope_Exit clear([this] { Suppress_3D_Fault_Embellishment = false; });
            ok = Finish_Output(2) && ok;
        }
    }
    return ok;
}

bool TMaster_Compiler::Map_Grid_File(std::string& Grid_File)
{
    const TExecutor_Services& s = Executor_Services();
    Prepare_Output(5);
    {
        // Loaded only to prove that the file can be read. The block frees the grid again before
        // Grid_To_Map works from the file name.
        TVN_Grid check;
        if (!Load_Grid_Logged(&check, Grid_File, "displayed map grid", nullptr, false)) return false;
    }
    if (!Service_Ready(s.Grid_To_Map, "The grid map") || !Zb2D) return false;
    if (!s.Grid_To_Map(static_cast<int>(Command), Grid_File, *Zb2D)) return false;
    return Finish_Output(5);
}

bool TMaster_Compiler::Run_Surface_Intercept()
{
    const TExecutor_Services& s = Executor_Services();
    if (!Service_Ready(s.Surface_Intercept, "The surface intercept")) return false;
    std::string grid;
    // The service answers with the name of the grid file in its second argument, and that file is
    // then mapped.
    if (!s.Surface_Intercept(*this, grid)) return false;
    return Map_Grid_File(grid);
}

bool TMaster_Compiler::Show_Grid_In_3D(const std::string& Grid_File)
{
    Prepare_Output(2);
    if (!Zb3D) return false;
    const TModPlot_Targets targets(nullptr, Zb3D.get());
    if (!ModPlot.Load(Command, nullptr, Grid_File, "MasterCompiler:1649")) return false;
    // Set after the load and before the rendering, so Render_Grid sees the ANIMATOR range.
    if (Read_Opt_Bool("ANIMATOR", "MORPH_MODE", false)) {
        ModPlot.Z_Min = Read_Opt_Float("ANIMATOR", "Z_MIN", 0.0);
        ModPlot.Z_Max = Read_Opt_Float("ANIMATOR", "Z_MAX", 0.0);
    }
    // This step draws a scene and no map, whatever GENERAL CREATE_2D says.
    ModPlot.Create_2D = false;
    ModPlot.Create_3D = true;
    ModPlot.Zb2D = nullptr;
    ModPlot.Zb3D = Zb3D.get();
    if (!Render_Grid()) return false;
    return Finish_Output(2);
}

bool TMaster_Compiler::Display_Output_Grid(const std::string& Section, const std::string& Key)
{
    const std::string file = Read_Opt_Filename(Section, Key, "");
    // Stands before the early return, so the segments are filled even when neither a map nor a
    // scene is wanted, but only while the list is still empty.
    if (Read_Opt_Bool("GRIDDING", "FAULTED", false) && Faults && Faults->Segments.empty())
        Faults->Faults_To_Segments(2, 0, file);
    if (!Read_Opt_Bool("GENERAL", "CREATE_2D", false) && !Read_Opt_Bool("GENERAL", "CREATE_3D", false)) return true;
    // ModPlot.Load gets a raw pointer, so the grid stays owned here until the rendering is over.
    auto grid = std::make_unique<TVN_Grid>();
    if (!Load_Grid_Logged(grid.get(), file, "displayed grid", nullptr, false)) return false;
    const TExecutor_Services& s = Executor_Services();
    if (!Service_Ready(s.Set_Contour_Intervals, "The contour interval setting")) return false;
    if (!s.Set_Contour_Intervals(grid->Z_Min, grid->Z_Max)) return false;
    // The option itself is switched off before the load; from there on ModPlot.Create_2D and
    // Create_3D decide what is drawn.
    if (!Command_Allows_3D_Output(static_cast<int>(Command))) Write_Opt_Bool(nullptr, "GENERAL", "CREATE_3D", false);
    const TModPlot_Targets targets(nullptr, nullptr);
    if (!ModPlot.Load(Command, grid.get(), file, "MasterCompiler:1686")) return false;
    // Only the last extension is cut off: "top.v2.grd" gives the group name "top.v2".
    ModPlot.Group_Name = QFileInfo(QString::fromStdString(file)).completeBaseName().toStdString();
    // One Render_Grid call serves both targets, so both are prepared before it and finished after
    // it.
    const bool map = ModPlot.Create_2D, scene = ModPlot.Create_3D;
    if (map) {
        Prepare_Output(5);
        ModPlot.Zb2D = Zb2D.get();
    }
    if (scene) {
        Prepare_Output(2);
        ModPlot.Zb3D = Zb3D.get();
    }
    if (!Render_Grid()) return false;
    bool ok = true;
    if (map) ok = Finish_Output(5) && ok;
    if (scene) ok = Finish_Output(2) && ok;
    return ok;
}

bool TMaster_Compiler::Display_Output_Solid(const std::string& Section, const std::string& Key)
{
    // A command that forces its solid scene goes on even with CREATE_3D off.
    if (!Read_Opt_Bool("GENERAL", "CREATE_3D", false) && !Command_Forces_3D_Solid_Scene(Command)) return true;
    const TExecutor_Services& s = Executor_Services();
    Prepare_Output(2);
    if (!Service_Ready(s.Solid_To_Scene, "The solid display") || !Zb3D) return false;
    const std::string solid = Read_Opt_Filename(Section, Key, "");
    const std::string title = Read_Opt_String(Root_Name(), "OUTPUT_3D_GROUP", "");
    Current_Logger->Add("Rendering " + solid + " ...");
    if (!s.Solid_To_Scene(static_cast<int>(Command), solid, title, *Zb3D)) return false;
    return Finish_Output(2);
}

bool TMaster_Compiler::Export_Borehole_Data_To_Ledger(int Kind)
{
    bool any = false;
    // The read stands left of || so that all four options are read even after one is found on.
    for (const char* key : {"OUTPUT_VNDAT", "OUTPUT_CSV", "OUTPUT_TXT", "OUTPUT_RTF"})
        any = Read_Opt_Bool("LEDGER", key, false) || any;
    if (!any) return false;
    const TExecutor_Services& s = Executor_Services();
    if (!Service_Ready(s.Borehole_Data_To_Ledger, "The borehole data export")) return false;
    Prepare_Output(4);
    if (!s.Borehole_Data_To_Ledger(*this, Kind)) return false;
    Finish_Output(4);
    return true;
}
