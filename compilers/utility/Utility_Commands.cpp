#include "compilers/utility/Utility_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "commands/Command_Data_Source.h"
#include "compilers/utility/Convex_Hull_Compiler.h"
#include "compilers/utility/GeoMap.h"
#include "compilers/utility/Moolah.h"
#include "compilers/utility/TemProx.h"
#include "compilers/utility/Track_Merge.h"
#include "compilers/utility/Zb2D_CoordSys.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "commands/Family_Registrar.h"
#include "datasheet/Particle_Core.h"
#include "commands/Output_Services.h"
#include "compilers/utility/HyperMap_Builder.h"
#include "compilers/utility/Zb2D2XYZ.h"

#include <utility>

namespace Utility_Commands {

namespace {

// Row 801: track positions by time into the datasheet's X and Y columns, or written back
// into an external source.
TCommand_Row Track_Merge_Row()
{
    TCommand_Row row;
    row.Commands = {801};
    row.Data_Source_Section = "TIME_MERGE";
    row.Loader = TData_Source_Loader::Value_Column;
    row.Results_Written_Back = true;
    row.Body = [](TMaster_Compiler&, TCommand_Context& Context) {
        const std::string s = "TIME_MERGE";
        if (!Context.Grid) return false;
        TSuperGrid& sheet = *Context.Grid;
        int time = Read_Opt_Int(s, "TIME_COLUMN", 0);
        int x = Read_Opt_Int(s, "X_COLUMN", 0);
        int y = Read_Opt_Int(s, "Y_COLUMN", 0);
        std::vector<int>* written = nullptr;
        if (Context.External_Source) {
            time = Context.Columns.empty() ? -1 : Context.Columns[0];
            x = Read_Opt_Int(s, "DATA_SOURCE", 0) == 2 ? sheet.ColCount() : sheet.First_Free_Column();
            y = x + 1;
            sheet.Define_Column(x, "X (Easting)", taRightJustify);
            sheet.Define_Column(y, "Y (Northing)", taRightJustify);
            Context.Result_Columns = {x, y};
            Context.Result_Titles = {"X (Easting)", "Y (Northing)"};
            written = &Context.Written_Rows;
        }
        Merge_Track_Coordinates(Read_Opt_Filename(s, "TIME_COORD_FILE", ""), time, x, y,
                                Read_Opt_Int(s, "DECIMALS", 0), Read_Opt_Int(s, "HOUR_OFFSET", 0),
                                Read_Opt_Int(s, "MINUTE_OFFSET", 0), Read_Opt_Float(s, "SECOND_OFFSET", 0), sheet,
                                written);
        if (!Context.External_Source) sheet.SetModified(true);
        return true;
    };
    return row;
}

// Row 58: the map file with a new coordinate system becomes the map output.
TCommand_Row CoordSys_Row()
{
    TCommand_Row row;
    row.Commands = {58};
    row.Outputs = {5};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TChange_Zb2D_CoordSys_Compiler compiler(Run.Zb2D);
        return compiler.Process();
    };
    return row;
}

// Row 480: the account ledger.
TCommand_Row Moolah_Row()
{
    TCommand_Row row;
    row.Commands = {480};
    row.Outputs = {4};
    row.Ledger_Released_On_Failure = true;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        TMoolah_Compiler compiler(Context.Grid);
        compiler.Ledger = Run.Ledger;
        return compiler.Process();
    };
    return row;
}

// Row 1023: the temporal proximity report; no output document.
TCommand_Row TemProx_Row()
{
    TCommand_Row row;
    row.Commands = {1023};
    row.Body = [](TMaster_Compiler&, TCommand_Context&) {
        TTdata_TemProx_Compiler compiler;
        return compiler.Process();
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("TDATA_TEMPROX", "OUTPUT_RTF_FILE", "TDATA_TEMPROX.txt")};
    };
    return row;
}

// Row 885: the hull on the map and its vertices in the ledger.
TCommand_Row Convex_Hull_Row()
{
    TCommand_Row row;
    row.Commands = {885};
    row.Outputs = {5, 4};
    row.Ledger_Released_On_Failure = true;
    row.Body = [](TMaster_Compiler& Run, TCommand_Context& Context) {
        if (!Read_Opt_Bool("CONVEX_HULL", "USE_DATASHEET", false)) {
            TConvex_Hull_From_Boreholes_Compiler compiler;
            compiler.Zb2D = Run.Zb2D.get();
            compiler.Ledger = Run.Ledger;
            return compiler.Process();
        }
        std::unique_ptr<TSuperGrid> source;
        int x = 0, y = 0;
        const int kind = Read_Opt_Int("CONVEX_HULL", "DATA_SOURCE", 0);
        if (kind == 1 || kind == 2) {
            int z = -1, g = -1;
            if (!Load_XYZ_Source("CONVEX_HULL", false, source, x, y, z, g, true, "DATA_SOURCE") || !source) return false;
        }
        TConvex_Hull_From_Datasheet_Compiler compiler(Run.Command, source ? source.get() : Context.Grid);
        compiler.External_X = source ? x : 0;
        compiler.External_Y = source ? y : 0;
        compiler.Zb2D = Run.Zb2D.get();
        compiler.Ledger = Run.Ledger;
        return compiler.ProcessMe();
    };
    return row;
}

// Row 875: the workbook's polygons fill a lithology solid, which is then displayed.
TCommand_Row GeoMap_Solid_Row()
{
    TCommand_Row row;
    row.Commands = {875};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        {
            TGeoMap map;
            if (!map.Process(0)) return false;
        }
        return Run.Display_Output_Solid("GEOMAP", "OUTPUT_SOLID");
    };
    row.Output_Files = [](const TMaster_Compiler&) {
        return std::vector<std::string>{Read_Opt_Filename("GEOMAP", "OUTPUT_SOLID", "")};
    };
    return row;
}

// Row 888: the workbook's polygons (and vertices) as a map.
TCommand_Row GeoMap_Map_Row()
{
    TCommand_Row row;
    row.Commands = {888};
    row.Outputs = {5};
    row.Body = [](TMaster_Compiler& Run, TCommand_Context&) {
        TGeoMap map;
        map.Zb2D = Run.Zb2D.get();
        return map.Process(1);
    };
    return row;
}

}  // namespace

void Register_Commands(TCommand_Registry& Registry)
{
    Registry.Register(GeoMap_Solid_Row());
    Registry.Register(GeoMap_Map_Row());
    Registry.Register(Convex_Hull_Row());
    Registry.Register(TemProx_Row());
    Registry.Register(Moolah_Row());
    Registry.Register(CoordSys_Row());
    Registry.Register(Track_Merge_Row());
    Declare_Commands(Registry);
}

void Register_Family(TFamily_Registrar& Family)
{
    Register_Commands(Family.Commands);
    if (!Family.Installing()) return;
    Family.Outputs->Write_HyperMap_HTML = Write_HyperMap_Html;
    // Contour lines of a 2D diagram as points: the external-points option of the gridding
    // input and the contours-to-grid command read them.
    Set_Contours_To_XYZ(Diagram_Line_Points);
}

}  // namespace Utility_Commands
