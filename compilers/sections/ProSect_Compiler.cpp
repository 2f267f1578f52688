#include "compilers/sections/ProSect_Compiler.h"

#include "commands/Command_Features.h"
#include "compilers/common/Diagram_Extras.h"
#include "compilers/common/Contour_Intervals.h"
#include "compilers/sections/Log_Section.h"
#include "compilers/sections/Slice_Extras.h"
#include "compilers/sections/Track_Correlation.h"
#include "compilers/common/BorePlot2D.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "database/Downhole_Filter.h"
#include "database/VnDmF.h"
#include "database/WellPick.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/Particle_Core.h"
#include "gridding/Faults.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/ClientDataSet.h"
#include "platform/DataSet.h"
#include "platform/FDQuery.h"
#include "platform/Field.h"
#include "plot2d/Diagram.h"
#include "plot2d/Diagram_Annotation.h"
#include "plot2d/ZbObjectFactory.h"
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

bool Opt(const char* Section, const char* Key) { return Read_Opt_Bool(Section, Key, false); }

// The content builder of a model command and its arguments; empty for the log sections.
struct TContent {
    const char* Builder = "";
    std::any Arguments;
};

bool Content_Of(std::uint32_t Command, bool All_Strata_Types, TContent& Content)
{
    switch (Command) {
    case 79: Content.Builder = "Aquifer_Section"; return true;
    case 152: Content.Builder = "Color_Solid_Section"; return true;
    case 235: Content.Builder = "Frac_Solid_Section"; return true;
    case 344: Content = {"Idata_Solid_Section", 5}; return true;
    case 448: Content.Builder = "Lithology_Section"; return true;
    case 511: Content.Builder = "Pdata_Solid_Section"; return true;
    case 716: Content.Builder = "Solid_File_Section"; return true;
    case 760: Content = {"Stratigraphy_Section", All_Strata_Types}; return true;
    case 788: Content = {"Idata_Solid_Section", 12}; return true;
    default: return false;
    }
}

// MODPLOT keys the data panels change, given back however the panels end.
struct TModPlot_Restore {
    TModPlot_Restore()
    {
        if (Interval_Method == 1) Write_Opt_Int(nullptr, "MODPLOT", "CONTOUR_INTERVAL_METHOD", 4);
        if (Colorfill_Method == 0) Write_Opt_Int(nullptr, "MODPLOT", "COLORFILL_METHOD", 1);
    }
    ~TModPlot_Restore()
    {
        Write_Opt_Int(nullptr, "MODPLOT", "CONTOUR_INTERVAL_METHOD", Interval_Method);
        Write_Opt_Int(nullptr, "MODPLOT", "COLORFILL_METHOD", Colorfill_Method);
    }
    TModPlot_Restore(const TModPlot_Restore&) = delete;
    TModPlot_Restore& operator=(const TModPlot_Restore&) = delete;
    const int Interval_Method = Read_Opt_Int("MODPLOT", "CONTOUR_INTERVAL_METHOD", 0);
    const int Colorfill_Method = Read_Opt_Int("MODPLOT", "COLORFILL_METHOD", 0);
};

}  // namespace

TProSect_Compiler::TProSect_Compiler(TLayerTrackType aLayerType) : TSection_Compiler(aLayerType)
{
    infrastructure_before = Opt("SLICE_INFRASTRUCTURE", "BEFORE_LOGS");
}

bool TProSect_Compiler::Process()
{
    const int command = static_cast<int>(Command);
    Include_Index_Map = Opt("EXTRAS", "2D_SLICE_MAP") && Command_Has_Slice_Index_Map(command);
    plot_infrastructure = Opt("EXTRAS", "2D_INFRA_SLICE") && Command_Allows_2D_Infra_Slice(command);
    if (Section_Rows() < 2) {
        Say("Warning: At least 2 points must be selected on Projected Section Location tab.");
        Zb2D = nullptr;
        return false;
    }
    TLog_Section steps(*this);
    // The tick heights and the builders divide by it.
    if (steps.Exaggeration_Refused()) {
        Zb2D = nullptr;
        return false;
    }
    const bool all = Opt("STRATMOD", "ALL_STRATA_TYPES");
    const bool logs = Opt("EXTRAS", "2D_LOGS") && Command_Allows_2D_Logs(command);
    TContent content;
    const bool model = Content_Of(Command, all, content);
    if (!model && Command != 466 && Command != 858 && Command != 861 && Command != 863 && Command != 865) {
        Zb2D = nullptr;
        return false;
    }
    if (model && !E2_Builder_Registered(content.Builder)) {
        Say(std::string("Error: ") + content.Builder + " is not built yet.");
        Zb2D = nullptr;
        return false;
    }
    Say("Creating section ...");
    std::unique_ptr<Zb2D_Object> index_map;
    if (Include_Index_Map && Append_Index_Map) index_map = Appended_Index_Map(mtProSect);
    if (Zb2D) Start_Profile_Or_Section(*Zb2D);
    if (plot_infrastructure && infrastructure_before) steps.Add_Infrastructure();
    bool ok = false;
    if (model) {
        TE2_Build build;
        build.Command = Command;
        build.Arguments = content.Arguments;
        ok = Run_Builder(content.Builder, build);
    } else {
        switch (Command) {
        case 466: ok = Build_Log_Section(true, scNone, false); break;
        case 858: ok = Build_Log_Section(logs, scPData, all); break;
        case 861: ok = Build_Log_Section(logs, scIData, all); break;
        case 863: ok = Build_Log_Section(logs, scTData, all); break;
        default: ok = Build_Log_Section(logs, scStratigraphy, all); break;
        }
    }
    if (plot_infrastructure && !infrastructure_before) steps.Add_Infrastructure();
    if (!ok) {
        Zb2D = nullptr;
        return false;
    }
    return Append_Index_Map_Beside(index_map.get());
}

double TProSect_Compiler::Build_Swath_Picks()
{
    std::vector<xy_type> v;
    TFDQuery& q = dmf->qSection;
    if (!q.Active()) q.Open();
    for (q.First(); !q.Eof(); q.Next()) v.push_back(New_XY(q.FieldByName("X").AsFloat(), q.FieldByName("Y").AsFloat()));
    q.Close();
    if (v.size() < 2) {
        Say("Warning: At least 2 points must be selected on Section Location tab.");
        return -1;
    }
    section_length = 0;
    for (size_t i = 1; i < v.size(); ++i) section_length += XY_Distance(v[i - 1], v[i]);
    Swath = Polyline_Swath_Polygon(v, Read_Opt_Float("LOG_PROFILE", "CLIP_DISTANCE", 0));
    if (Swath.size() < 2 * v.size()) {
        Say("Error: Failed to build the swath polygon.");
        return -1;
    }
    SwathQuads = Build_Swath_Quads(v, Swath);
    BHPicks.clear();
    {
        // ProjectX and ProjectY hold the collars converted to output units, those of the route.
        const std::unique_ptr<TClientDataSet> Location = dmf->BoreholeData(ibhEnabled, "", "");
        for (Location->First(); !Location->Eof(); Location->Next()) {
            const xy_type c = New_XY(Location->FieldByName("ProjectX").AsFloat(), Location->FieldByName("ProjectY").AsFloat());
            double projx = 0, offset = 0;
            if (Pick_In_Swath(v, Swath, SwathQuads, c, projx, offset))
                BHPicks.emplace_back(Location->FieldByName("BhId").AsInteger(), projx, offset);
        }
    }
    if (BHPicks.empty()) {
        Say("Warning: No boreholes were found in profile swath.");
        return -1;
    }
    std::stable_sort(BHPicks.begin(), BHPicks.end(), TComparePicks());
    WellPicks->clear();
    for (const TBHPick& p : BHPicks) WellPicks->push_back(p.bhid);
    return section_length;
}

std::unique_ptr<TClientDataSet> TProSect_Compiler::Section_Picks()
{
    WellPicks->Save();
    std::unique_ptr<TClientDataSet> picks = dmf->BoreHolePicks();
    for (const TBHPick& p : BHPicks) {
        if (!picks->Locate("BhId", TVariant(p.bhid))) continue;
        picks->Edit();
        picks->FieldByName("ProjectX").SetAsFloat(p.projx);
        picks->FieldByName("ProjectY").SetAsFloat(0);
        picks->Post();
    }
    return picks;
}

bool TProSect_Compiler::Plot_Picked_Logs(TClientDataSet& Picks)
{
    TBorePlot2D plot;
    plot.Location = &Picks;
    if (!plot.Initialize(false, static_cast<TWormType>(Read_Opt_Int("LOG2D", "PROJECTION", 0)))) return false;
    plot.Exaggeration = Exaggeration;
    return plot.Plot_Logs(Zb2D, 3, "", 0, 0, section_length, 0, false, "", true);
}

bool TProSect_Compiler::Plot_Section_Logs(TLog_Girth& Girth)
{
    Girth = TLog_Girth{0, 0};
    if (!(Opt("EXTRAS", "2D_LOGS") && Command_Allows_2D_Logs(static_cast<int>(Command)))) return false;
    if (!Zb2D || Build_Swath_Picks() <= 0) return false;
    const std::unique_ptr<TClientDataSet> picks = Section_Picks();
    Plot_Picked_Logs(*picks);
    if (Opt("EXTRAS", "SHOW_COLLARDIST") && Command_Allows_Collar_Distances(static_cast<int>(Command)))
        return Add_Collar_Offsets();
    return true;
}

bool TProSect_Compiler::Add_Collar_Offsets()
{
    Say("Appending colloar offsets...");
    if (!Zb2D) return true;
    const double s = Project ? Project->Size(Size_3D) : 0;
    const double tick = Exaggeration > 0 ? s * Read_Opt_Float("COLLARDIST", "TICK_HEIGHT", 0) * 0.01 / Exaggeration : 0;
    const double height = s * Read_Opt_Float("COLLARDIST", "FONT_SIZE", 0) * 0.01;
    const int decimals = std::clamp(Read_Opt_Int("COLLARDIST", "DECIMALS", 0), 0, 15);
    double y1 = Project ? Project->Z.Max : 0;
    switch (Read_Opt_Int("PROFILE_OPTIONS", "DIMENSION_METHOD", 0)) {
    case 1:
        Zb2D->Update_Header();
        y1 = Zb2D->Header().Y_Max;
        break;
    case 2: y1 = Read_Opt_Float("PROFILE_OPTIONS", "MAXIMUM_ELEVATION", 0); break;
    default: break;
    }
    const double y2 = y1 + tick, label_y = y2 + tick * 0.5;
    double angle = 0;
    int horizontal = 0, vertical = 1;
    switch (Read_Opt_Int("COLLARDIST", "ORIENTATION", 0)) {
    case 1: angle = 45, horizontal = 0, vertical = 2; break;
    case 2: angle = 90, horizontal = 1, vertical = 2; break;
    default: break;
    }
    const std::int64_t layer = Zb2D->Save_Layer("Collar Offsets", true, false, -1);
    TZbObjectFactory::Save_Line(Zb2D, layer, Default_LType, 0, y1, section_length, y1, true);
    for (const TBHPick& p : BHPicks) {
        TZbObjectFactory::Save_Line(Zb2D, layer, Default_LType, p.projx, y1, p.projx, y2, true);
        Rectangle_Type r{};
        TZbObjectFactory::Save_Text(
            Zb2D, layer, p.projx, label_y, Float_To_Fixed_Invariant(p.offset, decimals), r,
            {.Direction = angle, .Size = height, .Horz_Align = horizontal, .Vert_Align = vertical});
    }
    return true;
}

bool TProSect_Compiler::Build_Log_Section(bool Plot_Logs, TSection_Correlation Correlation, bool All_Strata_Types)
{
    if (!Zb2D) return false;
    TLog_Section steps(*this);
    if (steps.Exaggeration_Refused()) return false;
    const double len = Build_Swath_Picks();
    if (len <= 0) return false;
    const int command = static_cast<int>(Command);
    const bool logs = (Opt("EXTRAS", "2D_LOGS") && Command_Allows_2D_Logs(command)) || Plot_Logs;
    const std::unique_ptr<TClientDataSet> picks = Section_Picks();
    // Projected boreholes stand at their own distances: no edge-to-edge fills.
    if (Correlation == scStratigraphy) steps.Correlate_Strata(false, All_Strata_Types, *picks);
    if (Correlation == scIData || Correlation == scPData || Correlation == scTData) Correlate_Data(Correlation);
    if (logs) {
        Plot_Picked_Logs(*picks);
        if (Opt("EXTRAS", "SHOW_COLLARDIST") && Command_Allows_Collar_Distances(command)) Add_Collar_Offsets();
    }
    const int dimension = Read_Opt_Int("PROFILE_OPTIONS", "DIMENSION_METHOD", 0);
    const std::vector<TSection_Panel> panels = TLog_Section::Panels(false, 0);
    if (dimension == 1)
        for (const TSection_Panel& p : panels) Add_Surface_Profiles(Command, *Zb2D, p.X1, p.Start.X, p.Start.Y, p.End.X, p.End.Y);
    const bool annotation = Opt("EXTRAS", "2D_SLICE_ANNOTATION") && Command_Allows_Slice_Annotation(command);
    if (annotation && Plot_Horizontal_Reference_Lines)
        steps.Plot_Horizontal_Reference_Lines(Horizontal_Reference_Lines_Background, Opt("HANG", "ACTIVATED"),
                                              Opt("LOG_SECTION", "FIXED_SPACING"),
                                              Read_Opt_Float("LOG_SECTION", "LOG_SPACING", 0));
    double low = 0, high = 0;
    if (dimension == 0 || dimension == 2) {
        steps.Elevation_Range(false, low, high);
    } else {
        Zb2D->Update_Header();
        low = Zb2D->Header().Y_Min;
        high = Zb2D->Header().Y_Max;
    }
    const std::string left = Read_Opt_String("PROFILE_OPTIONS", "LEFT_LABEL", "");
    const std::string right = Read_Opt_String("PROFILE_OPTIONS", "RIGHT_LABEL", "");
    for (size_t i = 0; i < panels.size(); ++i) {
        const TSection_Panel& p = panels[i];
        Add_Slice_Extras(Command, *Zb2D, p.X1, low, p.X2, high, p.Start.X, p.Start.Y, p.End.X, p.End.Y, Exaggeration, i == 0,
                         i + 1 == panels.size(), left, right, dimension != 1);
    }
    if (annotation) Save_Profile_And_Section_Annotation(*Zb2D, 0, New_Rectangle(0, low, len, high), false, low, high);
    Zb2D->Save_Legends(Exaggeration);
    return true;
}

void TProSect_Compiler::Correlate_Data(TSection_Correlation Correlation)
{
    const TDataTrackType kind = Correlation == scPData ? dttPData : Correlation == scTData ? dttTData : dttIData;
    const char* section = Correlation == scPData ? "PDATA_0" : Correlation == scTData ? "TDATA_0" : "IDATA_0";
    const bool value_filter = Correlation == scTData;
    const std::string track = Read_Opt_String(section, "TRACK", "");
    const int track_id = dmf->GetTrackId(track, kind);

    Say("Scanning all logs to determine " + track + " range ... ");
    TG_Filter filter;
    if (value_filter)
        filter.Load_Filter(section);
    else
        filter.Disable_Filter();
    TParticles all;
    if (!Borehole_TrackData_To_Particles(kind, ibhEnabled, "", track_id, extract_all_g_data, filter, false, nullptr, false,
                                         0, 0, 0, 0, 0, all))
        return;
    g_min = all.G.Min;
    g_max = all.G.Max;
    if (!Set_Contour_Intervals(g_min, g_max)) return;
    const TModPlot_Restore restore;

    std::unique_ptr<TVN_Grid> upper, lower;
    if (Opt("LOG_SECTION", "UPPER_SURFACE_FILTER")) {
        upper = std::make_unique<TVN_Grid>();
        if (!Load_Grid_Logged(upper.get(), Read_Opt_Filename("LOG_SECTION", "INPUT_GRID_A", ""),
                              "projected-section upper truncation grid", nullptr, false))
            return;
    }
    if (Opt("LOG_SECTION", "LOWER_SURFACE_FILTER")) {
        lower = std::make_unique<TVN_Grid>();
        if (!Load_Grid_Logged(lower.get(), Read_Opt_Filename("LOG_SECTION", "INPUT_GRID_B", ""),
                              "projected-section lower truncation grid", nullptr, false))
            return;
    }
    double length = 0;
    Initialize_Section(length);
    // True collar positions, for the truncation grids and the faults.
    const std::unique_ptr<TClientDataSet> collars = dmf->BoreHolePicks();
    const double z_low = Project ? Project->Z.Min : 0, z_high = Project ? Project->Z.Max : 0;
    for (size_t k = 1; k < BHPicks.size(); ++k) {
        const TBHPick& a = BHPicks[k - 1];
        const TBHPick& b = BHPicks[k];
        xy_type ends[2]{};
        for (int e = 0; e < 2; ++e)
            if (collars->Locate("BhId", TVariant(e == 0 ? a.bhid : b.bhid)))
                ends[e] = New_XY(collars->FieldByName("ProjectX").AsFloat(), collars->FieldByName("ProjectY").AsFloat());
        std::unique_ptr<TVN_Grid> panel = New_Panel_Grid(a.projx, b.projx - a.projx, z_low, z_high);
        // Intervals cover the rows between their top and base, points the rows between them.
        for (const TBHPick* h : {&a, &b}) {
            TParticles data;
            if (Track_Data_Of_Borehole(kind, dmf->GetBhName(h->bhid), track_id, value_filter, data))
                Fill_Edge_Column(*panel, h == &a, data, kind == dttPData, 0);
        }
        Interpolate_Panel_Nodes(*panel);
        if (upper) Truncate_Above_Surface(*panel, *upper, ends[0].X, ends[0].Y, ends[1].X, ends[1].Y);
        if (lower) Truncate_Below_Surface(*panel, *lower, ends[0].X, ends[0].Y, ends[1].X, ends[1].Y);
        if (Faults)
            Faults->Faults_To_Panel_Segments(panel->X_Min, z_low, panel->X_Global(panel->X_Nodes - 1), z_high, ends[0].X,
                                             ends[0].Y, ends[1].X, ends[1].Y);
        Render_Track_Panel(*this, *panel, track, "ProSectCompiler:1119");
    }
}
