/*
 * Describes the commands of this family as rows and hands them to the registry. A row holds the
 * command number and, where needed, the outputs, the options section and the loader of its data
 * source. Its Body runs later, when the command is carried out: it builds a compiler, passes it
 * the columns, the grid and the scene or ledger, and returns whether the work succeeded. Commands
 * that write results into rows pass them on through the Context for an external source, and
 * otherwise mark the grid as modified.
 */
#include "compilers/surfaces/Surface_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/dmCommand.h"
#include "commands/Master_Compiler.h"
#include "compilers/surfaces/Bouguer_Points.h"
#include "compilers/surfaces/Drape_Grid.h"
#include "compilers/surfaces/Extract_Values.h"
#include "compilers/surfaces/EZ_Volume.h"
#include "compilers/surfaces/Polyline_3D.h"
#include "compilers/surfaces/PolyPro.h"
#include "compilers/surfaces/TriMap_3D.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "Zembra3D/Zb3D_Object.h"
#include "commands/Family_Registrar.h"

#include <string>
#include <utility>
#include <vector>

namespace Surface_Commands {

namespace {

TCommand_Row EZ_Volume_Row()
{
    TCommand_Row row;
    row.Commands = {216};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Data_Source_Section = "EZ_VOLUME";
    row.Loader = TData_Source_Loader::XYZ;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TEZ_Volume_Compiler volume(Run.Command, Context.Grid);
        // The external columns are taken over only as a full set of three; with any other count
        // the compiler keeps its own column settings.
        if (Context.External_Source && Context.Columns.size() == 3) {
            volume.External_X = Context.Columns[0];
            volume.External_Y = Context.Columns[1];
            volume.External_Z = Context.Columns[2];
        }
        volume.Ledger = Run.Ledger;
        return volume.ProcessMe();
    };
    return row;
}

// The triangulated surface into the scene; a loaded source hands its X, Y, Z and G columns.
TCommand_Row TriMap_3D_Row()
{
    TCommand_Row row;
    row.Commands = {215};
    row.Outputs = {2};
    row.Data_Source_Section = "EZMAP_3D";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        // Without a scene the command fails before any point is read.
        if (!Run.Zb3D) return false;
        TTriMap3D map;
        // The constructor of TTriMap3D has already read the column numbers from the options, so
        // these assignments must follow it to take effect.
        if (Context.External_Source && Context.Columns.size() >= 4) {
            map.x_col = Context.Columns[0];
            map.y_col = Context.Columns[1];
            map.z_col = Context.Columns[2];
            map.g_col = Context.Columns[3];
        }
        map.SuperGrid = Context.Grid;
        // Run keeps ownership of the scene; the map is local to this Body and only borrows the
        // pointer.
        map.Zb3D = Run.Zb3D.get();
        return map.Process();
    };
    return row;
}

TCommand_Row Drape_Grid_Row()
{
    TCommand_Row row;
    row.Commands = {971};
    row.Outputs = {2};
    // The context is left unnamed because this command takes neither a grid nor columns from it.
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        if (!Run.Zb3D) return false;
        TDrape_Grid_Compiler drape;
        drape.Zb3D = Run.Zb3D.get();
        return drape.Process();
    };
    return row;
}

// ---- values sampled from models (section EXTRACT_VALUES)

// Along the boreholes named in a datasheet column, or along GENERAL BOREHOLE_NAME alone.
TCommand_Row Solid_Borehole_Values_Row()
{
    TCommand_Row row;
    row.Commands = {990};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TSolidValueExtractor extractor(Run.Ledger);
        // The list branch is done once LoadFromBHList returns. The single borehole is loaded first
        // and extracted in a second call, which the && skips when loading fails.
        if (!Read_Opt_Bool("EXTRACT_VALUES", "SINGLE_BH", false)) {
            extractor.Supergrid = Context.Grid;
            return extractor.LoadFromBHList(Read_Opt_Int("EXTRACT_VALUES", "BH_COL", 0));
        }
        return extractor.LoadFromBorehole(Read_Opt_String("GENERAL", "BOREHOLE_NAME", "")) &&
               extractor.ExtractValues();
    };
    return row;
}

// The ledger is prepared here, not by the row: a run that wrote into the datasheet has no
// ledger to finish, and the launcher then closes.
template <class TExtractor>
bool Run_Point_Extraction(TMaster_Compiler& Run, TCommand_Context& Context)
{
    // The extractor receives Run.Ledger in its constructor, so the ledger has to be prepared
    // before it is built.
    Run.Prepare_Output(4);
    TExtractor extractor(Run.Ledger);
    // Extraction runs only after a successful load. A failure in either releases the ledger and
    // leaves the closing flag unchanged.
    if (!extractor.LoadFromDataSheet(Context.Grid) || !extractor.ExtractValues()) {
        Run.Release_Ledger();
        return false;
    }
    bool ok = true;
    if (extractor.OutputToSource)
        Run.Release_Ledger();
    else
        ok = Run.Finish_Output(4);
    // dmCommand can be null, hence the test. The flag is set both ways, so a run into the ledger
    // clears what an earlier run into the datasheet had set.
    if (dmCommand) dmCommand->Set_Close_Upon_Completion(Run.Command, extractor.OutputToSource);
    return ok;
}

// Shared by the two point commands, which differ only in number and extractor. Outputs stays unset
// because Run_Point_Extraction prepares and finishes the ledger itself.
TCommand_Row Point_Values_Row(int Command, TCommand_Body Body)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Body = std::move(Body);
    // For the overwrite question: the ledger's files, unless the values go into the datasheet.
    row.Output_Files = [](const TMaster_Compiler& Run) {
        // The options are read when the question is asked, not at registration, so the answer
        // follows the current settings.
        const int kind = Read_Opt_Int("EXTRACT_VALUES", "DATA_SOURCE", 0);
        // OUTPUT counts only when DATA_SOURCE is neither 1 nor 2: with 0 and OUTPUT on there are
        // no files to ask about, while with 1 and OUTPUT on the ledger's files are still returned.
        const bool to_source = kind != 1 && kind != 2 && Read_Opt_Bool("EXTRACT_VALUES", "OUTPUT", false);
        return to_source ? std::vector<std::string>() : Run.Chosen_Output_Files(4);
    };
    return row;
}

// The polyline's segments into the scene; a loaded source hands its X, Y and Z columns.
TCommand_Row Polyline_3D_Row()
{
    TCommand_Row row;
    row.Commands = {535};
    row.Outputs = {2};
    row.Data_Source_Section = "POLYLINE_3D";
    row.Loader = TData_Source_Loader::XYZ;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb3D) return false;
        TPolyline_3D_Compiler line(Run.Command, Context.Grid);
        // If the count is not three, External_X stays 0 and the compiler falls back to its option
        // columns.
        if (Context.External_Source && Context.Columns.size() == 3) {
            line.External_X = Context.Columns[0];
            line.External_Y = Context.Columns[1];
            line.External_Z = Context.Columns[2];
        }
        line.Zb3D = Run.Zb3D.get();
        return line.ProcessMe();
    };
    return row;
}

// Disks and planes into the rows, or back into the loaded source's file.
TCommand_Row PolyPro_Row()
{
    TCommand_Row row;
    row.Commands = {536};
    row.Data_Source_Section = "POLYPRO";
    row.Loader = TData_Source_Loader::Value_Column;
    row.Value_Column_Key = "X_COLUMN";
    row.Results_Written_Back = true;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Context.Grid) return false;
        TPolyPro_Compiler disks(Run.Command, Context.Grid);
        if (Context.External_Source) {
            disks.Use_External_Source = true;
            // No column becomes -1, which TPolyPro_Compiler::Initialize rejects with a warning
            // instead of reading a wrong column.
            disks.External_File_Column = Context.Columns.empty() ? -1 : Context.Columns[0];
        }
        if (!disks.ProcessMe()) return false;
        // The compiler ends with this Body, so its rows, columns and titles are copied into the
        // Context first.
        if (Context.External_Source) {
            Context.Written_Rows = disks.Written_Rows;
            Context.Result_Columns = disks.Output_Columns;
            Context.Result_Titles = disks.Result_Titles();
        } else {
            // Here the values already stand in the user's own sheet, and only the modified flag is
            // left to set.
            Context.Grid->SetModified(true);
        }
        return true;
    };
    return row;
}

// Bouguer values into the rows, or back into the loaded source under "Bouguer Gravity".
TCommand_Row Bouguer_Points_Row()
{
    TCommand_Row row;
    row.Commands = {1055};
    row.Data_Source_Section = "BOUGUER_POINTS";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Results_Written_Back = true;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Context.Grid) return false;
        TBouguer_Points_Compiler bouguer(Run.Command, Context.Grid);
        // The whole column list is handed over as it is, without a check of its length here.
        if (Context.External_Source) bouguer.External_Columns = Context.Columns;
        if (!bouguer.ProcessMe()) return false;
        if (Context.External_Source) {
            Context.Written_Rows = bouguer.Written_Rows;
            // One result column and one title, paired by index as for the disks.
            Context.Result_Columns = {bouguer.B_Column};
            Context.Result_Titles = {"Bouguer Gravity"};
        } else {
            Context.Grid->SetModified(true);
        }
        return true;
    };
    return row;
}

}  // namespace

// Adds the rows and then, through Declare_Commands, the pages, features and columns that belong to
// the same numbers. A new command needs its entry in both places.
void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(TriMap_3D_Row());
    Registry.Register(EZ_Volume_Row());
    Registry.Register(Drape_Grid_Row());
    Registry.Register(Solid_Borehole_Values_Row());
    // Each instantiation binds one extractor type: 993 samples a solid and 992 a grid.
    Registry.Register(Point_Values_Row(993, Run_Point_Extraction<TSolidValueExtractor>));
    Registry.Register(Point_Values_Row(992, Run_Point_Extraction<TGridValueExtractor>));
    Registry.Register(Polyline_3D_Row());
    Registry.Register(PolyPro_Row());
    Registry.Register(Bouguer_Points_Row());
    Declare_Commands(Registry);
}

// Passes on the registry that the registrar carries; pages and columns come along because
// Register_Commands ends with Declare_Commands.
void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
}

}  // namespace Surface_Commands
