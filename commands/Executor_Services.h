#pragma once
// What the executor asks of the main window, the database module and the compilers of later
// units: the borehole location list it keeps in place around a run, the faults page, the
// database backup, and the compilers behind its nested steps. The program installs the ones
// that exist (Install_Program_Services); tests install stubs. A service left empty is a unit
// not built yet: a run-bracketing service (messages, location list, faults page) is skipped,
// a step that needs a missing compiler writes "Error: <what> is not built yet." and fails.
// Main thread only.

#include <functional>
#include <string>

class TMaster_Compiler;
class Zb2D_Object;
class Zb3D_Object;

struct TExecutor_Services {
    // ---- around every run
    std::function<void()> Process_Messages;
    std::function<void()> Post_Connection;
    // BhId of the location list's current row (-1 without one), its controls on or off, and a
    // move back to a borehole.
    std::function<int()> Current_Borehole_Id;
    std::function<void(bool Enabled)> Borehole_List_Controls;
    std::function<void(int BhId)> Go_To_Borehole;
    // The Borehole Manager's data pages back on their first page (after the rock-colour runs).
    std::function<void()> Show_First_Data_Page;
    std::function<void()> Refresh_Faults_Page;
    // ---- database backup: stores the main window's state, then backs up; 2 when cancelled
    std::function<void()> Store_Main_Window_State;
    std::function<int(bool AskFirst, const std::string& Description)> Backup_Database;
    // ---- compilers of the nested steps; each answers whether its output was built
    std::function<bool(TMaster_Compiler& Run)> Fence_Diagram;
    std::function<bool(TMaster_Compiler& Run)> Plan_Map;
    std::function<bool(TMaster_Compiler& Run)> Profile;
    std::function<bool(TMaster_Compiler& Run)> Profile_Section;
    std::function<bool(TMaster_Compiler& Run)> Section;
    std::function<bool(TMaster_Compiler& Run)> Solid_Diagram;
    // Writes the surface-intercept grid and names it.
    std::function<bool(TMaster_Compiler& Run, std::string& Grid_Name)> Surface_Intercept;
    // Draws a grid file into the map; may rename the file (Grid_File_Name of the compiler).
    std::function<bool(int Command, std::string& Grid_File, Zb2D_Object& Map)> Grid_To_Map;
    std::function<bool(int Command, const std::string& Solid_File, const std::string& Title, Zb3D_Object& Scene)>
        Solid_To_Scene;
    // Stores MODPLOT V_MIN / V_MAX and the intervals for the range; false when the user cancels.
    std::function<bool(double Min, double Max)> Set_Contour_Intervals;
    // Exports a grid file with the export command named by GRID_EXPORT EXPORT_CMD.
    std::function<bool(int Export_Command, const std::string& Grid_File)> Export_Grid;
    // Borehole data of a kind (0-9) into the run's ledger; false when nothing was extracted.
    std::function<bool(TMaster_Compiler& Run, int Kind)> Borehole_Data_To_Ledger;
    std::function<int()> Current_Max_Fault_Id;
    std::function<bool(Zb2D_Object& Map, int Command)> Add_Fault_Map;
    std::function<bool(Zb3D_Object& Scene, int First_Id, int Last_Id)> Add_3D_Faults;
    // Starts the program anew and ends this one (command 475 after a confirmed reset).
    std::function<void()> Restart_Program;
};

// Every service by name, in the order above, for the start-up check that each one is installed
// or named as a later unit's; a field added to the struct and not here fails that check.
template <typename F>
void For_Each_Executor_Service(TExecutor_Services& Services, F&& Visit)
{
    Visit("Process_Messages", Services.Process_Messages);
    Visit("Post_Connection", Services.Post_Connection);
    Visit("Current_Borehole_Id", Services.Current_Borehole_Id);
    Visit("Borehole_List_Controls", Services.Borehole_List_Controls);
    Visit("Go_To_Borehole", Services.Go_To_Borehole);
    Visit("Show_First_Data_Page", Services.Show_First_Data_Page);
    Visit("Refresh_Faults_Page", Services.Refresh_Faults_Page);
    Visit("Store_Main_Window_State", Services.Store_Main_Window_State);
    Visit("Backup_Database", Services.Backup_Database);
    Visit("Fence_Diagram", Services.Fence_Diagram);
    Visit("Plan_Map", Services.Plan_Map);
    Visit("Profile", Services.Profile);
    Visit("Profile_Section", Services.Profile_Section);
    Visit("Section", Services.Section);
    Visit("Solid_Diagram", Services.Solid_Diagram);
    Visit("Surface_Intercept", Services.Surface_Intercept);
    Visit("Grid_To_Map", Services.Grid_To_Map);
    Visit("Solid_To_Scene", Services.Solid_To_Scene);
    Visit("Set_Contour_Intervals", Services.Set_Contour_Intervals);
    Visit("Export_Grid", Services.Export_Grid);
    Visit("Borehole_Data_To_Ledger", Services.Borehole_Data_To_Ledger);
    Visit("Current_Max_Fault_Id", Services.Current_Max_Fault_Id);
    Visit("Add_Fault_Map", Services.Add_Fault_Map);
    Visit("Add_3D_Faults", Services.Add_3D_Faults);
    Visit("Restart_Program", Services.Restart_Program);
}

TExecutor_Services& Executor_Services();
// Replaces them all and returns the old set.
TExecutor_Services Register_Executor_Services(TExecutor_Services Services);
