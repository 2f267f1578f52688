#include "compilers/symbolmaps/Radial_Diagram_Maps.h"

#include "compilers/common/Peri2D_Compiler.h"
#include "compilers/common/Auto_Offsetter.h"
#include "core/Geometry.h"
#include "datasheet/DataGator.h"
#include "datasheet/Lookup_Table_Readers.h"
#include "datasheet/MiscTables.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/UniStats.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Devavu.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr TColor White = 16777215;

// The sample location from the external map's first two entries or MULTIVAR's X and Y columns.
void Define_Location(TGU_Radial_Map& Map, TGatorXY*& XY)
{
    if (Map.External_Columns.size() >= 2)
        Map.DefCol(XY, Map.External_Columns[0], Map.External_Columns[1], true, true, Project_Out_XY_Units());
    else
        Map.DefCol(XY, "MULTIVAR", "X_COLUMN", "Y_COLUMN", true, true, Project_Out_XY_Units());
}

double Value_Or_Zero(const TGU_Radial_Map& Map, int i)
{
    const double v = Map.Ray_Row_Value(i, 0);
    return v <= -1e26 ? 0 : v;
}

}  // namespace

// ---- pie

TPie_Map_Compiler::TPie_Map_Compiler(std::uint32_t user_op_type, TSuperGrid* user_datagrid,
                                     bool user_start_new_datasheet)
    : TGU_Radial_Map(user_op_type, user_datagrid, user_start_new_datasheet)
{
}

TPie_Map_Compiler::~TPie_Map_Compiler() = default;

void TPie_Map_Compiler::Initialize()
{
    Define_Location(*this, XY);
    if (!XY) {
        Aborting = true;
        return;
    }
    for (int i = 1; i <= 12; ++i) Define_Ray(i);
    const std::string P = "PIEMAP", S = "OBJECT_SIZE";
    const bool external = !External_Columns.empty();
    Separate_Layers = Read_Opt_Bool(P, "SEPARATE_LAYERS", false);
    if (Separate_Layers) {
        if (external && External_Columns.size() > 14) {
            if (External_Columns[14] >= 0) DefCol(Location_Column, External_Columns[14], false);
        } else {
            DefCol(Location_Column, P, "LOCATION_COLUMN", false);
        }
    }
    Scaling_Method = Read_Opt_Int(S, "METHOD", 0);
    Fixed_Size = Read_Opt_Float(S, "SIZE", 0) * Project_Size / 100;
    Logarithmic = Read_Opt_Bool(S, "LOGARITHMIC", false);
    Scale_Factor = Read_Opt_Float(S, "SCALE", 0);
    Min_Size = Read_Opt_Float(S, "MIN", 0) * Project_Size / 100;
    Max_Size = Read_Opt_Float(S, "MAX", 0) * Project_Size / 100;
    Table_Name = Read_Opt_String(S, "TABLE", "");
    Inner_Radius = Read_Opt_Float(S, "INNER_RADIUS", 0) * Project_Size / 100;
    if (Scaling_Method > 0) {
        if (external && External_Columns.size() > 15)
            DefCol(Sizer_Column, External_Columns[15], true, false, Units_Undefined);
        else
            DefCol(Sizer_Column, S, "COLUMN", true, false, Units_Undefined);
        if (!Sizer_Column) {
            Aborting = true;
            return;
        }
    }
    if (Scaling_Method == 2) {
        Compute_Column_Stats(Sizer_Column->column, false, 0, false, 0, nullptr);
        Sizer_Min = Column_Stats->Min;
        Sizer_Range = Column_Stats->Range;
    } else if (Scaling_Method == 3) {
        Devavu_Say("Loading Lookup Table from " + Table_Name + " ...");
        Scale_Table = std::make_unique<TBargraphScale>();
        Scale_Table->LoadTableDefinition(Table_Name, Project_Lookup_Connection());
    }
    Auto_Offsetter = std::make_unique<TAuto_Offsetter>(Read_Opt_Bool("AUTO_OFFSET", "ACTIVE", false));
    Devavu_Say("Creating pie-chart diagrams ...");
}

double TPie_Map_Compiler::Pie_Radius() const
{
    const double v = Sizer_Column ? Sizer_Column->Value : 0;
    switch (Scaling_Method) {
    case 0: return Fixed_Size;
    case 1:
        if (!Logarithmic) return v * Scale_Factor;
        return v > 0 ? std::log(v) * Scale_Factor : 0;
    case 2:
        if (Sizer_Range == 0) return Min_Size;
        return Min_Size + (v - Sizer_Min) / Sizer_Range * (Max_Size - Min_Size);
    case 3: return Scale_Table ? Project_Size * Scale_Table->Size(v) / 100 : 0;
    default: return 0;
    }
}

void TPie_Map_Compiler::Process_Row(int GatorRow)
{
    double sum = 0;
    for (int i = 1; i <= 12; ++i)
        if (Ray[static_cast<std::size_t>(i)].Plot) sum += Value_Or_Zero(*this, i);
    if (Sectors < 1 || sum == 0) return;
    const double r = Pie_Radius();
    if (r <= 0) return;

    auto pie = std::make_unique<Zb2D_Object>(zbChart);
    pie->SetFileName("TEMP");
    std::int64_t layer = 0;
    if (Separate_Layers) {
        std::string name = Location_Column && Location_Column->Found ? Location_Column->Value : std::string();
        name.erase(0, name.find_first_not_of(" \t"));
        name.erase(name.find_last_not_of(" \t") + 1);
        if (name.empty())
            name = "Pie Chart - Row " + std::to_string(GatorRow - (GatorGrid ? GatorGrid->FixedRows() : 0) + 1);
        layer = pie->LayerNumber(name);
    }
    const double X = XY->X, Y = XY->Y;
    double running = 0;
    for (int i = 1; i <= 12; ++i) {
        const TRayType& ray = Ray[static_cast<std::size_t>(i)];
        if (!ray.Plot) continue;
        const double c = Value_Or_Zero(*this, i) / sum * 360;
        const double middle = running + c / 2;
        double cx = X, cy = Y;
        if (ray.Explode) Offset_By_Azimuth(X, Y, middle, r / 2, cx, cy);
        TZbObjectFactory::Save_Wedge(
            pie.get(), layer, cx, cy, Inner_Radius, r, running, running + c,
            {.Fill = true, .Fill_Color = ray.Color, .Border = true, .Pattern_Number = 1, .Pattern_Size = 3.0});
        if (Plot_Labels && std::fabs(c) > 0.001) {
            double lx = 0, ly = 0;
            Offset_By_Azimuth(cx, cy, middle, r, lx, ly);
            TZbObjectFactory::Save_Callout(pie.get(), layer, lx, ly, middle, Label_Offset, ray.Caption,
                                           {.Font = Font, .Radial = Radial_Labels});
        }
        running += c;
    }
    if (Zb2D) Auto_Offsetter->Plot(pie, *Zb2D, X, Y);
}

bool TPie_Map_Compiler::Finalize()
{
    Scale_Table.reset();
    Auto_Offsetter.reset();
    if (Plot_Key) Plot_Symbol_Key();
    TGU_Radial_Map::Finalize();
    return true;
}

// ---- burst

void TBurst_Map_Compiler::Initialize()
{
    Define_Location(*this, XY);
    if (!XY) {
        Aborting = true;
        return;
    }
    for (int i = 1; i <= 12; ++i) Define_Ray(i);
    AutoScale = Read_Opt_Bool("BURST_MAP", "AUTOSCALE", false);
    Max_Radius = Read_Opt_Float("BURST_MAP", "MAX_RADIUS", 0) * Project_Size / 100;
    Inner_Radius = Read_Opt_Float("BURST_MAP", "INNER_RADIUS", 0) * Project_Size / 100;
    Sector_Width = 360.0 / std::max(Sectors, 1);
}

void TBurst_Map_Compiler::Process_Row(int)
{
    if (!Zb2D) return;
    if (!AutoScale) {
        double largest = 0;
        for (int i = 1; i <= 12; ++i) {
            const TRayType& ray = Ray[static_cast<std::size_t>(i)];
            if (!ray.Plot) continue;
            largest = std::max(largest,
                               Inner_Radius + std::fabs(std::max(Value_Or_Zero(*this, i), ray.Min)) * ray.Scaler);
        }
        Max_Radius = largest;
    }
    if (Max_Radius <= 0 && Inner_Radius <= 0) return;
    const double X = XY->X, Y = XY->Y;
    double a0 = 0;
    for (int i = 1; i <= 12; ++i) {
        const TRayType& ray = Ray[static_cast<std::size_t>(i)];
        if (!ray.Plot) continue;
        const double v = Value_Or_Zero(*this, i);
        double L = 0;
        if (AutoScale)
            L = ray.Range != 0 && v >= ray.Min ? (v - ray.Min) / ray.Range * Max_Radius : 0;
        else
            L = std::max(v, ray.Min) * ray.Scaler;
        TZbObjectFactory::Save_Wedge(
            Zb2D, 0, X, Y, Inner_Radius, Inner_Radius + L, a0, a0 + Sector_Width,
            {.Fill = true, .Fill_Color = ray.Color, .Border = true, .Pattern_Number = 1, .Pattern_Size = 3.0});
        if (Plot_Labels && L != 0) {
            const double middle = a0 + Sector_Width / 2;
            double lx = 0, ly = 0;
            Offset_By_Azimuth(X, Y, middle, Inner_Radius + L, lx, ly);
            TZbObjectFactory::Save_Callout(Zb2D, 0, lx, ly, middle, Max_Radius - L + Label_Offset, ray.Caption,
                                           {.Font = Font, .Radial = Radial_Labels});
        }
        a0 += Sector_Width;
    }
}

bool TBurst_Map_Compiler::Finalize()
{
    if (Plot_Key) Plot_Symbol_Key();
    return TGU_Radial_Map::Finalize();
}

// ---- spider

TSpider_Map_Compiler::TSpider_Map_Compiler(std::uint32_t user_op_type, TSuperGrid* user_datagrid,
                                           bool user_start_new_datasheet)
    : TGU_Radial_Map(user_op_type, user_datagrid, user_start_new_datasheet)
{
}

TSpider_Map_Compiler::~TSpider_Map_Compiler() = default;

void TSpider_Map_Compiler::Initialize()
{
    Define_Location(*this, XY);
    if (!XY) {
        Aborting = true;
        return;
    }
    for (int i = 1; i <= 12; ++i) Define_Ray(i);
    const std::string S = "SPIDER_MAP";
    AutoScale = Read_Opt_Bool(S, "AUTOSCALE", false);
    Max_Radius = Read_Opt_Float(S, "MAX_RADIUS", 0) * Project_Size / 100;
    fill_polygons = Read_Opt_Bool(S, "FILL_POLYGONS", false);
    polyfill_color = Read_Opt_Color(S, "POLYFILL_COLOR", 0);
    plot_borders = Read_Opt_Bool(S, "PLOT_PERIMETER", false);
    border_ltype = Read_Opt_LType(S, "PERIMETER_LTYPE");
    plot_circle = Read_Opt_Bool(S, "PERIMETER_CIRCLE", false);
    circle_ltype = Read_Opt_LType(S, "CIRCLE_LTYPE");
    fill_circle = Read_Opt_Bool(S, "FILL_CIRCLE", false);
    circle_fill_color = Read_Opt_Color(S, "CIRCLE_FILL_COLOR", 0);
    plot_axes = Read_Opt_Bool(S, "PLOT_AXES", false);
    axis_ltype = Read_Opt_LType(S, "AXIS_LTYPE");
    Sector_Width = 360.0 / std::max(Sectors, 1);
    Auto_Offsetter = std::make_unique<TAuto_Offsetter>(Read_Opt_Bool("AUTO_OFFSET", "ACTIVE", false));
}

void TSpider_Map_Compiler::Process_Row(int)
{
    auto doc = std::make_unique<Zb2D_Object>(zbChart);
    doc->SetFileName("TEMP");
    const double X = XY->X, Y = XY->Y;
    if (plot_circle)
        TZbObjectFactory::Save_Circle(
            doc.get(), 0, X, Y, Max_Radius,
            {.Filled = fill_circle, .Fill_Color = circle_fill_color, .Border = true, .Border_Style = circle_ltype});
    int vertices = 0;
    double azimuth = 0;
    for (int i = 1; i <= 12; ++i) {
        const TRayType& ray = Ray[static_cast<std::size_t>(i)];
        if (!ray.Plot) continue;
        const double v = std::max(Value_Or_Zero(*this, i), ray.Min);
        double d = 0;
        if (AutoScale)
            d = ray.Range != 0 ? (v - ray.Min) / ray.Range * Max_Radius : 0;
        else
            d = std::fabs(ray.Scaler) <= 1e-7 ? 0 : v / ray.Scaler * Max_Radius;
        double x = 0, y = 0;
        Offset_By_Azimuth(X, Y, azimuth, d, x, y);
        doc->XyList.Add({x, y});
        ++vertices;
        azimuth += Sector_Width;
    }
    if (vertices >= 3)
        TZbObjectFactory::Save_Polyfill(doc.get(), 0,
                                        {.Fill = fill_polygons,
                                         .Fill_Color = polyfill_color,
                                         .Border = plot_borders,
                                         .Border_Style = border_ltype,
                                         .Pattern_Number = 1,
                                         .Pattern_Size = 1.0});
    else
        doc->XyList.Clear();
    azimuth = 0;
    for (int i = 1; i <= 12; ++i) {
        const TRayType& ray = Ray[static_cast<std::size_t>(i)];
        if (!ray.Plot) continue;
        double x = 0, y = 0;
        Offset_By_Azimuth(X, Y, azimuth, Max_Radius, x, y);
        if (plot_axes) TZbObjectFactory::Save_Line(doc.get(), 0, axis_ltype, X, Y, x, y, true);
        if (Plot_Labels)
            TZbObjectFactory::Save_Callout(doc.get(), 0, x, y, azimuth, Label_Offset, ray.Caption,
                                           {.Font = Font, .Radial = Radial_Labels});
        azimuth += Sector_Width;
    }
    if (Zb2D) Auto_Offsetter->Plot(doc, *Zb2D, X, Y);
}

std::unique_ptr<Zb2D_Object> TSpider_Map_Compiler::Symbol_Key() const
{
    if (Sectors < 1) return nullptr;
    auto key = std::make_unique<Zb2D_Object>(zbChart);
    key->SetFileName("TEMP_SYMBOL_KEY");
    double bearing = 0;
    for (int i = 1; i <= 12; ++i) {
        const TRayType& ray = Ray[static_cast<std::size_t>(i)];
        if (!ray.Plot) continue;
        TZbObjectFactory::Save_Callout(key.get(), 0, 0, 0, bearing, Max_Radius + Label_Offset, ray.Caption,
                                       {.Font = Font, .Radial = Radial_Labels});
        bearing += Sector_Width;
    }
    return key;
}

bool TSpider_Map_Compiler::Finalize()
{
    if (Plot_Key)
        if (std::unique_ptr<Zb2D_Object> key = Symbol_Key()) Snapshot_Diagram(key.get());
    Auto_Offsetter.reset();
    TGU_Radial_Map::Finalize();
    return true;
}
