/*
 * Fills the command registry with the shape and fault commands, tying command numbers to bodies
 * that run later. The small row builders hold what such bodies share: run the work under
 * Run_Guarded_Step, open the faults through With_Faults, and carry the step's own answer out in a
 * captured variable. Import rows also note the highest fault id before the work, so that
 * Show_New_Faults can tell the new faults from the old. Options, grids and ledgers are looked up
 * inside the bodies, so they are read when a command runs and not at registration.
 */
#include "compilers/shapes/Shape_Commands.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "compilers/shapes/Contour_Fault_Surfaces.h"
#include "compilers/shapes/Dips_2_Fault.h"
#include "compilers/shapes/Grid_Fault.h"
#include "compilers/shapes/Line_Faults.h"
#include "compilers/shapes/Triangles_2_Fault.h"
#include "database/VnDmF.h"
#include "gridding/Fault_Exchange.h"
#include "plot2d/Diagram.h"
#include "plot2d/Shape_To_Vnz.h"
#include "plot2d/Zb2D_To_Raster.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"

#include <functional>
#include <memory>

namespace Shape_Commands {
namespace {

using TFault_Step = std::function<bool(TFaults& Faults)>;

TCommand_Row Row(std::vector<int> Commands, TCommand_Body Body)
{
    TCommand_Row row;
    row.Commands = std::move(Commands);
    row.Body = std::move(Body);
    return row;
}

// For work on existing faults or exports, where no new faults need showing. The guard's answer and
// the step's answer are separate: ok keeps the second, and the row succeeds only if both are true.
TCommand_Row Fault_Row(std::vector<int> Commands, TFault_Step Step)
{
    return Row(std::move(Commands), [Step = std::move(Step)](TMaster_Compiler&, TCommand_Context&) {
        bool ok = false;
        if (!Run_Guarded_Step([&] { ok = With_Faults(Step); })) return false;
        return ok;
    });
}

// An import: the largest fault id before it, then the new faults shown.
TCommand_Row Fault_Import_Row(std::vector<int> Commands, TFault_Step Step)
{
    return Row(std::move(Commands), [Step = std::move(Step)](TMaster_Compiler& Run, TCommand_Context&) {
        int before = 0;
        bool ok = false;
        if (!Run_Guarded_Step([&] {
                ok = With_Faults([&](TFaults& f) {
                    // The id must be taken inside With_Faults, where the faults are open, and
                    // before Step, or the new faults would count as old ones.
                    before = f.CurrentMaxFaultId();
                    return Step(f);
                });
            }))
            return false;
        // Show_New_Faults stands first so that it runs even when the step answered false; with ok
        // first, the && would skip it.
        return Run.Show_New_Faults(before) && ok;
    });
}

// An import over the run's datasheet, the new faults shown afterwards.
using TSheet_Fault_Step = std::function<bool(TFaults& Faults, TMaster_Compiler& Run, TCommand_Context& Context)>;
// Differs from Fault_Import_Row in what the step receives: the run and the context are passed on,
// for compilers that need the command number, the datasheet or the source columns.
TCommand_Row Sheet_Fault_Import_Row(std::vector<int> Commands, TSheet_Fault_Step Step)
{
    return Row(std::move(Commands), [Step = std::move(Step)](TMaster_Compiler& Run, TCommand_Context& Context) {
        int before = 0;
        bool ok = false;
        if (!Run_Guarded_Step([&] {
                ok = With_Faults([&](TFaults& f) {
                    before = f.CurrentMaxFaultId();
                    return Step(f, Run, Context);
                });
            }))
            return false;
        return Run.Show_New_Faults(before) && ok;
    });
}

// An unset option gives an empty name, which is passed on as it is.
std::string Option_File(const char* Section, const char* Key) { return Read_Opt_Filename(Section, Key, ""); }

// A ledger row: the ledger takes the project's output units first and is released on failure.
TCommand_Row Ledger_Row(int Command, std::function<bool(TFaults& Faults, TSuperGrid& Ledger)> Step)
{
    TCommand_Row row = Row({Command}, [Step = std::move(Step)](TMaster_Compiler& Run, TCommand_Context&) {
        // The step takes the ledger by reference, so a run without one must stop here.
        if (!Run.Ledger) return false;
        // Set before the step fills the ledger; without an open project the ledger keeps the units
        // it has.
        if (Project) Run.Ledger->Unitz = Project->OutUnitZ();
        bool ok = false;
        if (!Run_Guarded_Step([&] { ok = With_Faults([&](TFaults& f) { return Step(f, *Run.Ledger); }); })) return false;
        return ok;
    });
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(Row({570}, [](TMaster_Compiler&, TCommand_Context&) { return Run_Zb2D_To_Raster(); }));

    TCommand_Row import = Row({675}, [](TMaster_Compiler& Run, TCommand_Context&) {
        // The command draws on an existing 2D object and does not create one.
        if (!Run.Zb2D) return false;
        bool ok = false;
        if (!Run_Guarded_Step([&] {
                TShape_To_Vnz compiler;
                // A borrowed pointer: the run keeps ownership, and the compiler ends with this
                // step.
                compiler.Zb2D = Run.Zb2D.get();
                ok = compiler.Process();
            }))
            return false;
        return ok;
    });
    import.Outputs = {5};
    Registry.Register(std::move(import));

    Registry.Register(Fault_Row({871}, [](TFaults& f) {
        f.Faults_2_Triangle_File(Option_File("FAULTS2TRIANGLES", "OUTPUT_FILE"));
        return true;
    }));
    Registry.Register(Fault_Import_Row(
        {910}, [](TFaults& f) { return Import_Fault_Triangle_File(f, Option_File("FAULTS2TRIANGLES", "INPUT_FILE")); }));
    // Two command numbers share one body, which does not ask which of them was given.
    Registry.Register(Fault_Import_Row({939, 955}, [](TFaults& f) {
        TFault_2_Fault_Compiler c(f);
        return c.Process();
    }));
    // Kept in a variable because its data source fields are filled in below, before the row is
    // moved into the registry.
    TCommand_Row polyline = Row({957}, [](TMaster_Compiler& Run, TCommand_Context& Context) {
        int before = 0;
        bool ok = false;
        if (!Run_Guarded_Step([&] {
                ok = With_Faults([&](TFaults& f) {
                    before = f.CurrentMaxFaultId();
                    TPlin_2_Fault_Compiler c(f, 957, Context.Grid);
                    // The three-column test guards the indices below; otherwise the compiler keeps
                    // the column values it was constructed with.
                    if (Context.External_Source && Context.Columns.size() >= 3) {
                        c.External_X = Context.Columns[0];
                        c.External_Y = Context.Columns[1];
                        c.External_Z = Context.Columns[2];
                    }
                    return c.ProcessMe();
                });
            }))
            return false;
        return Run.Show_New_Faults(before) && ok;
    });
    polyline.Data_Source_Section = "FAULT_POLYLINE";
    polyline.Loader = TData_Source_Loader::XYZ;
    Registry.Register(std::move(polyline));
    Registry.Register(Fault_Import_Row({873, 956}, [](TFaults& f) {
        TLine_2_Fault_Compiler c(f);
        return c.Process();
    }));
    Registry.Register(Fault_Import_Row({868}, [](TFaults& f) {
        TGrid_2_Fault_Compiler c(f);
        return c.Process();
    }));
    // The compiler gets the context's grid and has no external columns to pass on, so this row
    // names no data source section.
    Registry.Register(Row({872}, [](TMaster_Compiler& Run, TCommand_Context& Context) {
        int before = 0;
        bool ok = false;
        if (!Run_Guarded_Step([&] {
                ok = With_Faults([&](TFaults& f) {
                    before = f.CurrentMaxFaultId();
                    TPlin_2_Fault_3D_Compiler c(f, 872, Context.Grid);
                    return c.ProcessMe();
                });
            }))
            return false;
        return Run.Show_New_Faults(before) && ok;
    }));
    // Registered as a plain fault row, so no new faults are shown after the conversion.
    Registry.Register(Fault_Row({963}, [](TFaults& f) {
        TConvert_Fault_Compiler c(f);
        return c.Process();
    }));
    // Title and format are read when the command runs, and the ledger passed in is the run's own,
    // already checked by Ledger_Row.
    Registry.Register(Ledger_Row(890, [](TFaults& f, TSuperGrid& Ledger) {
        return f.Fault_2_Ledger(Read_Opt_String("FAULTS", "TITLE", ""), Read_Opt_Int("FAULTS", "EXPORT_3D_FORMAT", 0),
                                Ledger);
    }));
    Registry.Register(Ledger_Row(958, [](TFaults& f, TSuperGrid& Ledger) {
        return f.Fault_2_Ledger_2D(Read_Opt_String("FAULTS", "TITLE", ""), Ledger);
    }));
    // The four exports below return the exporter's own answer, so a failed write makes the command
    // fail.
    Registry.Register(Fault_Row({1025}, [](TFaults& f) { return f.Fault2D_2_Dxf(Option_File("FAULTS", "DXF_NAME")); }));
    Registry.Register(Fault_Row({1026}, [](TFaults& f) { return f.Fault2D_2_Shp(Option_File("FAULTS", "SHP_NAME")); }));
    Registry.Register(Fault_Row({1029}, [](TFaults& f) { return f.Fault3D_2_Dxf(Option_File("FAULTS", "DXF_NAME")); }));
    Registry.Register(Fault_Row({1030}, [](TFaults& f) { return f.Fault3D_2_Shp(Option_File("FAULTS", "SHP_NAME")); }));
    Registry.Register(Sheet_Fault_Import_Row({164}, [](TFaults& f, TMaster_Compiler&, TCommand_Context& Context) {
        TFault_Contours_To_Fault_Surface c(f, Context.Grid);
        return c.Process();
    }));
    // No data source is declared on this row because the compiler loads its external sheet itself
    // in ProcessMe.
    Registry.Register(Sheet_Fault_Import_Row({189}, [](TFaults& f, TMaster_Compiler& Run, TCommand_Context& Context) {
        TDips_2_Fault_Compiler c(f, Run.Command, Context.Grid);
        return c.ProcessMe();
    }));
    TCommand_Row triangles = Sheet_Fault_Import_Row({869}, [](TFaults& f, TMaster_Compiler& Run, TCommand_Context& Context) {
        TTriangles_2_Fault_Compiler c(f, Run.Command, Context.Grid);
        // Columns are handed over only for an external source; with the datasheet the compiler
        // keeps its own choice.
        if (Context.External_Source) c.External_Columns = Context.Columns;
        return c.ProcessMe();
    });
    triangles.Data_Source_Section = "TRI2FAULT";
    triangles.Loader = TData_Source_Loader::Command_Columns;
    Registry.Register(std::move(triangles));

    // Built by hand because it works on the run's 3D object and touches no faults, so neither
    // With_Faults nor the guard is used.
    TCommand_Row cloud;
    cloud.Commands = {495};
    cloud.Outputs = {2};
    cloud.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        // The surface is added to an existing 3D object, so a run without one fails before the
        // compiler is made.
        if (!Run.Zb3D) return false;
        TPoint_Cloud_To_Surface compiler(Context.Grid);
        compiler.Zb3D = Run.Zb3D.get();
        return compiler.Process();
    };
    Registry.Register(std::move(cloud));
    Declare_Commands(Registry);
}

// Entry point for the family registrar; it passes on the registry that the rows above are added
// to.
void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
}

}  // namespace Shape_Commands
