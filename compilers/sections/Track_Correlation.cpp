#include "compilers/sections/Track_Correlation.h"

#include "compilers/common/Contour_Intervals.h"
#include "core/Geometry.h"
#include "core/Node_Arithmetic.h"
#include "database/Downhole_Filter.h"
#include "database/VnDmF.h"
#include "database/WellPick.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/Particle_Core.h"
#include "gridding/Faults.h"
#include "gridding/VN_Grid.h"
#include "modelling/ModPlot.h"
#include "modelling/Model_Checks.h"
#include "modelling/Render_Grid.h"
#include "platform/ClientDataSet.h"
#include "platform/DataSet.h"
#include "platform/Field.h"
#include "plot2d/Diagram.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

void Say(const std::string& Text)
{
    if (Current_Logger) Current_Logger->Add(Text);
}

bool Is_No_Data(double v) { return v < -9.99999e26; }

// The grid-map renderer's common value range, on for the lifetime of the guard.
struct TCommon_Range {
    TCommon_Range() { Fixed_Z_Range = true; }
    ~TCommon_Range() { Fixed_Z_Range = false; }
    TCommon_Range(const TCommon_Range&) = delete;
    TCommon_Range& operator=(const TCommon_Range&) = delete;
};

double Field_Or(TDataSet& d, const char* Name, double Fallback)
{
    TField* f = d.FindField(Name);
    return f && !f->IsNull() ? f->AsFloat() : Fallback;
}

void Truncate(TVN_Grid& Panel, const TVN_Grid& Surface, double West_X, double West_Y, double East_X, double East_Y,
              bool Above)
{
    // The panel's X is a distance along the route, which need not be the collars' distance on
    // the map: the columns split the collar-to-collar line into equal steps.
    const int n = Panel.X_Nodes;
    for (int i = 0; i < n; ++i) {
        const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0;
        const double x = West_X + t * (East_X - West_X), y = West_Y + t * (East_Y - West_Y);
        // A column beyond the surface, or over its null, is left as it is.
        const double hx = Surface.X_Spacing / 2, hy = Surface.Y_Spacing / 2;
        if (!(x >= Surface.X_Min - hx && x <= Surface.X_Global(Surface.X_Nodes - 1) + hx && y >= Surface.Y_Min - hy &&
              y <= Surface.Y_Global(Surface.Y_Nodes - 1) + hy))
            continue;
        const double z = Surface.Node(Surface.X_Local(x), Surface.Y_Local(y));
        if (TVN_Grid::Is_Null(z)) continue;
        for (int j = 0; j < Panel.Y_Nodes; ++j) {
            const double e = Panel.Y_Global(j);
            if (Above ? e > z : e < z) Panel.Save_Node(i, j, No_Data_Value);
        }
    }
}

struct TTrack_Kind {
    TDataTrackType Kind;
    const char* Section;
    bool Value_Filter;
};

TTrack_Kind Kind_Of(TSection_Correlation Correlation)
{
    switch (Correlation) {
    case scPData: return {dttPData, "PDATA_0", false};
    case scTData: return {dttTData, "TDATA_0", true};
    default: return {dttIData, "IDATA_0", false};
    }
}

}  // namespace

std::unique_ptr<TVN_Grid> New_Panel_Grid(double X0, double Width, double Z_Low, double Z_High)
{
    const double height = Z_High - Z_Low;
    const double dx = Width * 0.01, dy = height * 0.01;
    const std::int32_t nx = Nodes_From_Spacing(X0, X0 + Width, dx), ny = Nodes_From_Spacing(Z_Low, Z_High, dy);
    auto grid = std::make_unique<TVN_Grid>();
    grid->Set_Dimensions_And_Allocate_Grid_Memory(X0, dx, nx, Z_Low, dy, ny);
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) grid->Save_Node(i, j, No_Data_Value);
    return grid;
}

void Fill_Edge_Column(TVN_Grid& Panel, bool West, const TParticles& Data, bool Points, double Offset)
{
    if (Panel.X_Nodes < 1) return;
    const int column = West ? 0 : Panel.X_Nodes - 1;
    const int n = Data.Population;
    if (!Points) {
        const double h = Panel.Y_Spacing / 2;
        for (int j = Panel.Y_Nodes - 1; j >= 0; --j) {
            const double y = Panel.Y_Global(j);
            for (int k = 0; k < n; ++k) {
                const double g = Data.G.Dat[k];
                if (Is_No_Data(g)) continue;
                const double top = Data.Z1.Dat[k] + Offset, base = Data.Z2.Dat[k] + Offset;
                const double lo = std::min(top, base), hi = std::max(top, base);
                if (lo <= y + h && y - h <= hi) Panel.Save_Node(column, j, g);
            }
        }
        return;
    }
    double lowest = 1e300, highest = -1e300;
    for (int k = 0; k < n; ++k) {
        if (Is_No_Data(Data.G.Dat[k])) continue;
        lowest = std::min(lowest, Data.Z3.Dat[k] + Offset);
        highest = std::max(highest, Data.Z3.Dat[k] + Offset);
    }
    for (int j = Panel.Y_Nodes - 1; j >= 0; --j) {
        const double y = Panel.Y_Global(j);
        if (y < lowest || y > highest) continue;
        double best = 1e300, value = No_Data_Value;
        for (int k = 0; k < n; ++k) {
            if (Is_No_Data(Data.G.Dat[k])) continue;
            const double d = std::fabs(Data.Z3.Dat[k] + Offset - y);
            if (d < best) {
                best = d;
                value = Data.G.Dat[k];
            }
        }
        Panel.Save_Node(column, j, value);
    }
}

void Interpolate_Panel_Nodes(TVN_Grid& Panel)
{
    Say("Interpolating nodes ...");
    const int n = Panel.X_Nodes;
    if (n < 3) return;
    for (int j = 0; j < Panel.Y_Nodes; ++j) {
        const double L = Panel.Node(0, j), R = Panel.Node(n - 1, j);
        const bool left = !Is_No_Data(L), right = !Is_No_Data(R);
        for (int i = 1; i <= n - 2; ++i) {
            double v = No_Data_Value;
            if (left && right) {
                const double wl = 1.0 / (static_cast<double>(i) * i);
                const double wr = 1.0 / (static_cast<double>(n - 1 - i) * (n - 1 - i));
                v = (L * wl + R * wr) / (wl + wr);
            } else if (left && i < n / 2) {
                v = L;
            } else if (right && i > n / 2) {
                v = R;
            }
            Panel.Save_Node(i, j, v);
        }
    }
}

void Snip_Panel_Grid(TVN_Grid& Panel, double Top, double Base)
{
    for (int j = 0; j < Panel.Y_Nodes; ++j) {
        const double y = Panel.Y_Global(j);
        if (y <= Top && y >= Base) continue;
        for (int i = 0; i < Panel.X_Nodes; ++i) Panel.Save_Node(i, j, No_Data_Value);
    }
}

void Truncate_Above_Surface(TVN_Grid& Panel, const TVN_Grid& Surface, double West_X, double West_Y, double East_X,
                            double East_Y)
{
    Truncate(Panel, Surface, West_X, West_Y, East_X, East_Y, true);
}

void Truncate_Below_Surface(TVN_Grid& Panel, const TVN_Grid& Surface, double West_X, double West_Y, double East_X,
                            double East_Y)
{
    Truncate(Panel, Surface, West_X, West_Y, East_X, East_Y, false);
}

bool Track_Data_Of_Borehole(TDataTrackType Kind, const std::string& Borehole, int Track, bool Value_Filter,
                            TParticles& Data)
{
    TG_Filter filter;
    if (Value_Filter)
        filter.Load_Filter("TDATA_0");
    else
        filter.Disable_Filter();
    return Borehole_TrackData_To_Particles(Kind, ibhCurrent, Borehole, Track, extract_all_g_data, filter, false, nullptr,
                                           false, 0, 0, 0, 0, 0, Data);
}

void Render_Track_Panel(TSection_Compiler& C, TVN_Grid& Panel, const std::string& Track, const char* Caller)
{
    TModPlot_Targets targets(C.Zb2D, nullptr);
    if (!ModPlot.Load(C.Command, &Panel, "", Caller)) return;
    ModPlot.Layer_Name = Track + ".Contours";
    ModPlot.Create_2D = true;
    ModPlot.Create_3D = false;
    ModPlot.Zb2D = C.Zb2D;
    ModPlot.X_Offset = 0;
    ModPlot.Z_Min = C.g_min;
    ModPlot.Z_Max = C.g_max;
    Render_Grid();
}

bool Correlate_Track_Data(TSection_Compiler& C, TSection_Correlation Correlation, bool Hung,
                          const std::map<std::int32_t, double>& Offsets, TDataSet& Boreholes, bool Snip, double Snip_Top,
                          double Snip_Base)
{
    if (!C.Zb2D || !dmf) return false;
    const TTrack_Kind kind = Kind_Of(Correlation);
    TG_Filter filter;
    if (kind.Value_Filter)
        filter.Load_Filter(kind.Section);
    else
        filter.Disable_Filter();
    const std::string track = Read_Opt_String(kind.Section, "TRACK", "");
    const int track_id = dmf->GetTrackId(track, kind.Kind);

    bool upper_on = Read_Opt_Bool("LOG_SECTION", "UPPER_SURFACE_FILTER", false);
    bool lower_on = Read_Opt_Bool("LOG_SECTION", "LOWER_SURFACE_FILTER", false);
    if (Hung && (upper_on || lower_on)) {
        Say("Warning: Surface truncation was skipped for the hanging section.");
        upper_on = lower_on = false;
    }

    Say("Scanning all logs to determine " + track + " range ... ");
    TParticles all;
    if (!Borehole_TrackData_To_Particles(kind.Kind, ibhEnabled, "", track_id, extract_all_g_data, filter, false, nullptr,
                                         false, 0, 0, 0, 0, 0, all))
        return false;
    C.g_min = all.G.Min;
    C.g_max = all.G.Max;
    Write_Opt_Double(nullptr, "LEGEND", "VMIN", C.g_min);
    Write_Opt_Double(nullptr, "LEGEND", "VMAX", C.g_max);
    if (!C.Vertices_To_Boreholes() || !Set_Contour_Intervals(C.g_min, C.g_max)) return false;

    const TCommon_Range common_range;
    TVN_Grid upper, lower;
    if (upper_on && !Load_Grid_Logged(&upper, Read_Opt_Filename("LOG_SECTION", "INPUT_GRID_A", ""),
                                      "section upper truncation grid", nullptr, false))
        return false;
    if (lower_on && !Load_Grid_Logged(&lower, Read_Opt_Filename("LOG_SECTION", "INPUT_GRID_B", ""),
                                      "section lower truncation grid", nullptr, false))
        return false;
    double length = 0;
    C.Initialize_Section(length);

    std::unique_ptr<TClientDataSet> fresh;
    TDataSet* holes = &Boreholes;
    if (!Hung) {
        fresh = dmf->BoreHolePicks();
        holes = fresh.get();
    }
    double z_low = Project ? Project->Z.Min : 0, z_high = Project ? Project->Z.Max : 0;
    if (Hung) {
        double lo = 1e300, hi = -1e300;
        for (holes->First(); !holes->Eof(); holes->Next()) {
            if (!holes->FieldByName("Enabled").AsBoolean()) continue;
            lo = std::min(lo, Field_Or(*holes, "ProjectZ", 0) - Field_Or(*holes, "ProjectTD", 0));
            hi = std::max(hi, Field_Or(*holes, "ProjectCE", 0));
        }
        if (lo < hi) {
            z_low = lo;
            z_high = hi;
        }
    }

    struct THole {
        std::int32_t Id;
        std::string Name;
        double X, Y;
    };
    std::vector<THole> picked;
    const TWellPick picks(dmf->dmConnection);
    for (const std::int32_t id : picks) {
        if (!holes->Locate("BhId", TVariant(id))) continue;
        if (Hung && !holes->FieldByName("Enabled").AsBoolean()) continue;
        picked.push_back({id, dmf->GetBhName(id), holes->FieldByName("ProjectX").AsFloat(),
                          holes->FieldByName("ProjectY").AsFloat()});
    }
    const auto offset_of = [&](std::int32_t id) {
        const auto it = Offsets.find(id);
        return Hung && it != Offsets.end() ? it->second : 0.0;
    };
    const bool points = kind.Kind == dttPData;
    double x0 = 0;
    for (size_t k = 1; k < picked.size(); ++k) {
        const THole& west = picked[k - 1];
        const THole& east = picked[k];
        const double width = Distance_2D(west.X, west.Y, east.X, east.Y);
        std::unique_ptr<TVN_Grid> panel = New_Panel_Grid(x0, width, z_low, z_high);
        for (const THole* h : {&west, &east}) {
            TParticles data;
            if (Track_Data_Of_Borehole(kind.Kind, h->Name, track_id, kind.Value_Filter, data))
                Fill_Edge_Column(*panel, h == &west, data, points, offset_of(h->Id));
        }
        Interpolate_Panel_Nodes(*panel);
        if (Snip && !Hung) Snip_Panel_Grid(*panel, Snip_Top, Snip_Base);
        if (!Hung) {
            if (upper_on) Truncate_Above_Surface(*panel, upper, west.X, west.Y, east.X, east.Y);
            if (lower_on) Truncate_Below_Surface(*panel, lower, west.X, west.Y, east.X, east.Y);
            if (Faults) Faults->Faults_To_Panel_Segments(x0, z_low, x0 + width, z_high, west.X, west.Y, east.X, east.Y);
        }
        Render_Track_Panel(C, *panel, track, "SectionCompiler:2040");
        x0 += width;
    }
    return true;
}
