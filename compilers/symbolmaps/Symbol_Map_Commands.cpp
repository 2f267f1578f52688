#include "compilers/symbolmaps/Symbol_Map_Commands.h"

#include "commands/Command_Features.h"
#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "compilers/common/Diagram_Extras.h"
#include "compilers/symbolmaps/BarChart_Map.h"
#include "compilers/symbolmaps/CircleGram.h"
#include "compilers/symbolmaps/Polygon_Tables.h"
#include "compilers/symbolmaps/Radial_Diagram_Maps.h"
#include "compilers/symbolmaps/RadialGram_Map.h"
#include "compilers/symbolmaps/SpindleGram.h"
#include "compilers/symbolmaps/Strike_Dip_Map.h"
#include "compilers/symbolmaps/Symbol_Map.h"
#include "compilers/symbolmaps/Wind_Rose.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"

#include <cstdint>

namespace Symbol_Map_Commands {
namespace {

TCommand_Row Symbol_Map_Row()
{
    TCommand_Row row;
    row.Commands = {777};
    row.Outputs = {5};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TSymbol_Map_Compiler map(Run.Command, Context.Grid, -1, -1);
        map.Zb2D = Run.Zb2D.get();
        return map.Process();
    };
    return row;
}

// A loaded source finishes the map with its own sheet and first two listed columns.
TCommand_Row Strike_Dip_Map_Row()
{
    TCommand_Row row;
    row.Commands = {188};
    row.Outputs = {5};
    row.Data_Source_Section = "DIPS";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TStrike_Dip_Map_Compiler map(Run.Command, Context.Grid);
        if (Context.External_Source) map.External_Columns = Context.Columns;
        map.Zb2D = Run.Zb2D.get();
        return map.ProcessMe();
    };
    return row;
}

TCommand_Row Table_To_Polygon_Row()
{
    TCommand_Row row;
    row.Commands = {1012};
    row.Body = [](TMaster_Compiler&, TCommand_Context& Context) {
        Table_To_Polygon_Table(Context.Grid);
        return true;
    };
    return row;
}

// A radial map: the loaded source's column map goes to the compiler, the map is its Zb2D.
template <class TCompiler>
TCommand_Row Radial_Map_Row(int Command, const char* Section)
{
    TCommand_Row row;
    row.Commands = {Command};
    row.Outputs = {5};
    row.Data_Source_Section = Section;
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        TCompiler map(static_cast<std::uint32_t>(Run.Command), Context.Grid, false);
        if (Context.External_Source) map.External_Columns = Context.Columns;
        map.Zb2D = Run.Zb2D.get();
        return map.ProcessMe();
    };
    return row;
}

TCommand_Row CircleGram_Row()
{
    TCommand_Row row;
    row.Commands = {1053};
    row.Outputs = {0};
    row.Data_Source_Section = "CIRCLEGRAM";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb2D) return false;
        TCircleGram_Compiler chart(Run.Command, Context.Grid, false);
        if (Context.External_Source) chart.External_Columns = Context.Columns;
        chart.Zb2D = Run.Zb2D.get();
        return chart.ProcessMe();
    };
    return row;
}

// The spindles go into the run's scene.
TCommand_Row SpindleGram_Row()
{
    TCommand_Row row;
    row.Commands = {1019};
    row.Outputs = {2};
    row.Data_Source_Section = "SPINDLEGRAM";
    row.Loader = TData_Source_Loader::Command_Columns;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Run.Zb3D) return false;
        TSpindleGram_Compiler spindles(static_cast<std::uint32_t>(Run.Command), Context.Grid, false);
        if (Context.External_Source) spindles.External_Columns = Context.Columns;
        spindles.Zb3D = Run.Zb3D.get();
        return spindles.ProcessMe();
    };
    return row;
}

// The point-symbol overlay: the columns of the command's point section unless the caller gives them.
bool Point_Symbols_Extra(const TDiagram_Extra_Request& r)
{
    const std::string section = Point_Map_Column_Kind(r.Command);
    if (section.empty()) {
        Current_Logger->Add("Warning: Point symbols were skipped because this program has no defined XY column source.");
        return false;
    }
    const int x = r.X_Column < 0 ? Read_Opt_Int(section, "X_COLUMN", 0) : r.X_Column;
    const int y = r.Y_Column < 0 ? Read_Opt_Int(section, "Y_COLUMN", 0) : r.Y_Column;
    TSymbol_Map_Compiler compiler(r.Command, r.Datasheet, x, y);
    compiler.Zb2D = r.Diagram;
    return compiler.Process();
}

}  // namespace

void Install_Extra_Compilers() { Set_Diagram_Extra(TDiagram_Extra::Point_Symbols, Point_Symbols_Extra); }

void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(Symbol_Map_Row());
    Registry.Register(Strike_Dip_Map_Row());
    Registry.Register(Table_To_Polygon_Row());
    Registry.Register(Radial_Map_Row<TBarChart_Map_Compiler>(89, "MULTIVAR"));
    Registry.Register(Radial_Map_Row<TPie_Map_Compiler>(531, "MULTIVAR"));
    Registry.Register(Radial_Map_Row<TBurst_Map_Compiler>(134, "MULTIVAR"));
    Registry.Register(Radial_Map_Row<TSpider_Map_Compiler>(738, "MULTIVAR"));
    Registry.Register(Radial_Map_Row<TWind_Rose_Compiler>(1083, "WINDROSE"));
    Registry.Register(Radial_Map_Row<TRadialGram_Map_Compiler>(1018, "MULTIVAR"));
    Registry.Register(CircleGram_Row());
    Registry.Register(SpindleGram_Row());
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
    if (!Family.Installing()) return;
    Install_Extra_Compilers();
}

}  // namespace Symbol_Map_Commands
