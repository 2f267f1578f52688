#include "compilers/sections/Section_Commands.h"

#include "commands/Command_Data_Source.h"
#include "commands/Command_Features.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "compilers/sections/Contact_Picker.h"
#include "compilers/common/Dimension_Scanner.h"
#include "compilers/sections/Local_Origin.h"
#include "compilers/common/LocMap_Compiler.h"
#include "compilers/sections/Location_Map_Compiler.h"
#include "compilers/sections/Log_Section.h"
#include "compilers/sections/Model_Sections.h"
#include "compilers/sections/Profile_Compiler.h"
#include "compilers/sections/ProSect_Compiler.h"
#include "compilers/sections/SeisMap.h"
#include "compilers/sections/Section_Compiler.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Solid_Core.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"

#include <utility>

namespace {

// The section output, then the index map as a diagram of its own ("_LOCMAP") when it is wanted
// and not appended.
bool Finish_Section_Output(TMaster_Compiler& Run, TMapType Map_Type)
{
    bool finished = Run.Finish_Output(6);
    if (Read_Opt_Bool("EXTRAS", "2D_SLICE_MAP", false) && Command_Has_Slice_Index_Map(Run.Command) &&
        !Read_Opt_Bool("INDEX_MAP", "APPEND", false)) {
        Run.Zb2D.reset();
        finished = Make_Index_Map(Run.Zb2D, Map_Type, Run.Command, Run.SuperGrid) &&
                   Run.Finalize_2D_Diagram(Run.Root_Name() + "_LOCMAP") && finished;
    }
    return finished;
}

}  // namespace

namespace Section_Commands {

namespace {

// The profile step: one profile, a composite family or separate members, then the separate
// index map.
bool Run_Profile(TMaster_Compiler& Run)
{
    const TLayerTrackType layers = Read_Opt_Bool("STRAT_TYPE", "TABLE", false) ? lttStrat : lttZerezIviri;
    std::unique_ptr<TSuperGrid> grid_list;
    std::vector<int> columns;
    const int source = Read_Opt_Int("GRID_SLICE", "DATA_SOURCE", 0);
    if (Run.Command == 305 && (source == 1 || source == 2) &&
        !Load_Command_Data_Source(Run.Command, "GRID_SLICE", grid_list, columns))
        return false;
    Run.Prepare_Output(6);
    TProfile_Compiler compiler(layers);
    compiler.External_Grid_List = grid_list.get();
    compiler.External_Columns = columns;
    compiler.Zb2D = Run.Zb2D.get();
    compiler.Command = static_cast<std::uint32_t>(Run.Command);
    compiler.SuperGrid = Run.SuperGrid;
    compiler.Finish_Profile = [&Run](std::unique_ptr<Zb2D_Object> Member) { return Run.Finish_Profile(std::move(Member)); };
    if (!compiler.Process()) {
        if (Current_Logger) Current_Logger->Add("Error: Unable to create profile.");
        Run.Zb2D.reset();
        return false;
    }
    bool finished = true;
    if (compiler.Zb2D)
        finished = Run.Finish_Output(6);
    else
        Run.Zb2D.reset();
    if (Read_Opt_Bool("EXTRAS", "2D_SLICE_MAP", false) && Command_Has_Slice_Index_Map(Run.Command) &&
        !Read_Opt_Bool("INDEX_MAP", "APPEND", false)) {
        Run.Zb2D.reset();
        const bool mapped = Make_Index_Map(Run.Zb2D, mtProfile, Run.Command, Run.SuperGrid);
        // An index map that was not drawn is not left to the closing steps.
        if (!mapped) Run.Zb2D.reset();
        finished = mapped && Run.Finalize_2D_Diagram(Run.Root_Name() + "_LOCMAP") && finished;
    }
    return finished;
}

}  // namespace

void Install_Executor_Services(TExecutor_Services& Services)
{
    Services.Profile = Run_Profile;
    Services.Section = [](TMaster_Compiler& Run) {
        const TLayerTrackType layers = Read_Opt_Bool("STRAT_TYPE", "TABLE", false) ? lttStrat : lttZerezIviri;
        std::unique_ptr<TSuperGrid> grid_list;
        std::vector<int> columns;
        const int source = Read_Opt_Int("GRID_SLICE", "DATA_SOURCE", 0);
        if (Run.Command == 314 && (source == 1 || source == 2) &&
            !Load_Command_Data_Source(Run.Command, "GRID_SLICE", grid_list, columns))
            return false;
        Run.Prepare_Output(6);
        TSection_Compiler compiler(layers);
        compiler.External_Grid_List = grid_list.get();
        compiler.External_Columns = columns;
        compiler.Zb2D = Run.Zb2D.get();
        compiler.Command = static_cast<std::uint32_t>(Run.Command);
        compiler.SuperGrid = Run.SuperGrid;
        const bool ok = compiler.Process();
        // A failed run discards the diagram.
        if (!compiler.Zb2D) Run.Zb2D.reset();
        if (!ok) return false;
        return Finish_Section_Output(Run, mtSection);
    };
    Services.Profile_Section = [](TMaster_Compiler& Run) {
        const TLayerTrackType layers = Read_Opt_Bool("STRAT_TYPE", "TABLE", false) ? lttStrat : lttZerezIviri;
        Run.Prepare_Output(6);
        TProSect_Compiler compiler(layers);
        compiler.Zb2D = Run.Zb2D.get();
        compiler.Command = static_cast<std::uint32_t>(Run.Command);
        compiler.SuperGrid = Run.SuperGrid;
        const bool ok = compiler.Process();
        if (!compiler.Zb2D) Run.Zb2D.reset();
        if (!ok || !Run.Zb2D) return false;
        return Finish_Section_Output(Run, mtProSect);
    };
}

void Register_Commands(TCommand_Registry& Registry)
{
    TCommand_Row row;
    row.Commands = {80, 155, 236, 314, 346, 449, 470, 513, 722, 761, 789, 851, 853, 855, 857};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Run.Run_Section(); };
    Registry.Register(std::move(row));
    TCommand_Row profile;
    profile.Commands = {78, 151, 191, 234, 304, 305, 343, 447, 465, 510, 715, 759, 787};
    profile.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Run.Run_Profile(); };
    Registry.Register(std::move(profile));
    Register_Log_Section_Builders();
    TCommand_Row projected;
    projected.Commands = {79, 152, 235, 344, 448, 466, 511, 716, 760, 788, 858, 861, 863, 865};
    projected.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Run.Run_Profile_Section(); };
    Registry.Register(std::move(projected));
    // The model sections: 80, 155, 236, 314, 346, 449, 513, 722, 761 and 789.
    Register_Model_Section_Builders();
    TCommand_Row seismic_map;
    seismic_map.Commands = {671};
    seismic_map.Outputs = {5};
    seismic_map.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        return Run_Seismic_Line_Map(static_cast<std::uint32_t>(Run.Command), Run.SuperGrid, Run.Zb2D.get());
    };
    Registry.Register(std::move(seismic_map));

    TCommand_Row location_map;
    location_map.Commands = {1013};
    location_map.Outputs = {5};
    location_map.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TLocationMap_Compiler compiler(Run.Zb2D.get());
        return compiler.Process();
    };
    Registry.Register(std::move(location_map));

    TCommand_Row origin;
    origin.Commands = {457};
    origin.Body = [](TMaster_Compiler& Run, TCommand_Context&) { return Show_Local_Origin_Dialog(Run.SuperGrid); };
    Registry.Register(std::move(origin));

    TCommand_Row scan_boreholes;
    scan_boreholes.Commands = {663};
    scan_boreholes.Body = [](TMaster_Compiler&, TCommand_Context&) { Scan_Borehole_Dimensions(); return true; };
    Registry.Register(std::move(scan_boreholes));

    TCommand_Row scan_datasheet;
    scan_datasheet.Commands = {664};
    scan_datasheet.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        const int source = Read_Opt_Int("SCAN_DATASHEET", "DATA_SOURCE", 0);
        if (source == 1 || source == 2) {
            std::unique_ptr<TSuperGrid> grid;
            std::vector<int> columns;
            if (!Load_Command_Data_Source(Run.Command, "SCAN_DATASHEET", grid, columns)) return false;
            Scan_Datasheet_Dimensions(grid.get(), columns);
        } else {
            Scan_Datasheet_Dimensions(Run.SuperGrid, {});
        }
        return true;
    };
    Registry.Register(std::move(scan_datasheet));

    // 528, 529, 781: the contact picker.
    Register_Picker_Commands(Registry);
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
    if (!Family.Installing()) return;
    Install_Executor_Services(*Family.Executor);
}

}  // namespace Section_Commands
