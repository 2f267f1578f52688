#include "compilers/grid/Drainage.h"

#include "commands/Command_Registry.h"
#include "commands/Master_Compiler.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "database/Formations.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Color_Helpers.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "Zembra3D/Zb3D_Object.h"

#include <cmath>
#include <cstdint>
#include <unordered_set>
#include <utility>

namespace {

constexpr const char* Section = "FLOW";
constexpr double Missing = -1e27;
constexpr int Max_Trace_Steps = 10000;

bool Present(double z) { return z >= No_Data_Limit; }

std::int64_t Node_Id(int c, int r) { return (static_cast<std::int64_t>(c) << 32) | static_cast<std::uint32_t>(r); }

void Say(const std::string& Line) { Current_Logger->Add(Line); }

}  // namespace

TStream_Key TStream_Key::Create(int StartX, int StartY, int EndX, int EndY)
{
    if (StartX < EndX || (StartX == EndX && EndY >= StartY)) return {StartX, StartY, EndX, EndY};
    return {EndX, EndY, StartX, StartY};
}

std::int32_t TStream_Key::Get_Hash_Code() const
{
    // Wrapping 32-bit arithmetic, done unsigned so that overflow is defined.
    const std::uint32_t h = static_cast<std::uint32_t>(X1) * 31u + static_cast<std::uint32_t>(Y1) * 37u +
                            static_cast<std::uint32_t>(X2) * 41u + static_cast<std::uint32_t>(Y2) * 43u;
    return static_cast<std::int32_t>(h);
}

bool TStream_Key::Equals(const TStream_Key& Other) const
{
    return X1 == Other.X1 && Y1 == Other.Y1 && X2 == Other.X2 && Y2 == Other.Y2;
}

TDrainage::TDrainage()
{
    Surface_Grid_Name = Read_Opt_Filename(Section, "INPUT_GRID", "");
    Discharge_Grid_Name = Read_Opt_Filename(Section, "OUTPUT_GRID", "");
    Strat_Filter = Read_Opt_Bool(Section, "STRAT_FILTER", false);
    Strat_Grid_Name = Read_Opt_Filename(Section, "STRAT_FILTER_GRID", "");
    Strat_Unit = Read_Opt_String(Section, "STRAT_FILTER_UNIT", "");
    LayerType = Read_Opt_Bool("STRAT_TYPE", "TABLE", false);
    Interval = Read_Opt_Int(Section, "INTERVAL", 0);
    Discharge_Filter = Read_Opt_Bool(Section, "MIN_DISCHARGE_FILTER", false);
    Discharge_Cutoff = Read_Opt_Float(Section, "MIN_DISCHARGE", 0);
    Isolate_Watershed = Read_Opt_Bool(Section, "ISOLATE_WATERSHED", false);
    Autoshed = Read_Opt_Bool(Section, "AUTOSHED", false);
    Watershed_X_Double = Read_Opt_Float(Section, "WATERSHED_X", 0);
    Watershed_Y_Double = Read_Opt_Float(Section, "WATERSHED_Y", 0);
    Gradient_Filter = Read_Opt_Bool(Section, "GRADIENT_FILTER", false);
    Min_Gradient = Read_Opt_Float(Section, "MIN_GRADIENT", 0);
    Max_Gradient = Read_Opt_Float(Section, "MAX_GRADIENT", 0);
    Negative_Gradients = Read_Opt_Bool(Section, "NEGATIVE_GRADIENTS", false);
    Cold_To_Hot = Read_Opt_Bool(Section, "CONTINUOUS_COLOR", false);
    Line_Color = Read_Opt_Color(Section, "LINE_COLOR", 0);
    Line_Type = Read_Opt_Int(Section, "THICKNESS_TYPE", 0);
    Line_Min_Width = Read_Opt_Int(Section, "MIN_THICKNESS", 0);
    Line_Max_Width = Read_Opt_Int(Section, "MAX_THICKNESS", 0);
    Line_Width = Read_Opt_Int(Section, "LINE_THICKNESS", 0);
    Tube_Continuous = Read_Opt_Bool(Section, "TUBE_CONTINUOUS", false);
    Tube_Color = static_cast<TColor>(Read_Opt_Int(Section, "TUBE_COLOR", 0));
    Tube_Radius_Type = Read_Opt_Int(Section, "TUBE_RADIUS_TYPE", 0);
    Tube_Min_Radius = Read_Opt_Float(Section, "TUBE_MIN_RADIUS", 0);
    Tube_Max_Radius = Read_Opt_Float(Section, "TUBE_MAX_RADIUS", 0);
    Tube_Radius = Read_Opt_Float(Section, "TUBE_RADIUS", 0);
}

bool TDrainage::Process(int Op_Type)
{
    if (!Load_Surface_Grid()) return false;
    Calculate_Flow_Directions();
    Calculate_Flow_Accumulation();
    switch (Op_Type) {
    case 0: return Make_Map();
    case 1: return Make_3D();
    case 2: return Make_Table();
    case 3: return Save_Discharge_Grid();
    default: return true;
    }
}

bool TDrainage::Load_Surface_Grid()
{
    TVN_Grid surface;
    if (!Load_Grid_Logged(&surface, Surface_Grid_Name, "drainage surface grid", nullptr, false)) return false;
    X_Nodes = surface.X_Nodes;
    Y_Nodes = surface.Y_Nodes;
    Grid_X_Min = surface.X_Min;
    Grid_Y_Min = surface.Y_Min;
    Grid_X_Spacing = surface.X_Spacing;
    Grid_Y_Spacing = surface.Y_Spacing;
    Grid.assign(static_cast<std::size_t>(std::max(X_Nodes, 0)),
                std::vector<TMulti>(static_cast<std::size_t>(std::max(Y_Nodes, 0))));
    for (int c = 0; c < X_Nodes; ++c)
        for (int r = 0; r < Y_Nodes; ++r) Grid[c][r].Elevation = surface.Node(c, r);
    Watershed_X = surface.X_Local(Watershed_X_Double);
    Watershed_Y = surface.Y_Local(Watershed_Y_Double);
    Cell_Area = Grid_X_Spacing * Grid_Y_Spacing;
    return !Strat_Filter || Load_Strat_Filter();
}

bool TDrainage::Load_Strat_Filter()
{
    TVN_Grid strat;
    if (!Load_Grid_Logged(&strat, Strat_Grid_Name, "drainage stratigraphy grid", nullptr, false)) return false;
    TFormations formations;
    formations.Load(LayerType ? lttStrat : lttAquifer);
    const int index = formations.FindIndexByName(Strat_Unit);
    if (index < 0) return false;
    const double g = formations[index].G;
    // Matched by column and row: outside the stratigraphy grid's extent the value is missing.
    for (int c = 0; c < X_Nodes; ++c)
        for (int r = 0; r < Y_Nodes; ++r) Grid[c][r].Strat_OK = std::fabs(strat.Node(c, r) - g) <= 1e-7;
    return true;
}

void TDrainage::Calculate_Flow_Directions()
{
    struct TWeightedNode {
        std::pair<int, int> Point;
        double Weight;
    };
    Say("Calculating flow directions...");
    std::vector<TWeightedNode> candidates;
    for (int c = 0; c < X_Nodes; ++c) {
        for (int r = 0; r < Y_Nodes; ++r) {
            TMulti& node = Grid[c][r];
            if (!Present(node.Elevation)) continue;
            double lowest = node.Elevation;
            candidates.clear();
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr) {
                    if (dc == 0 && dr == 0) continue;
                    const int nc = c + dc, nr = r + dr;
                    if (nc < 0 || nr < 0 || nc >= X_Nodes || nr >= Y_Nodes) continue;
                    const double e = Grid[nc][nr].Elevation;
                    if (!Present(e)) continue;
                    const double weight = 1.0 / std::sqrt(double(dc * dc + dr * dr));
                    if (e < lowest) {
                        lowest = e;
                        candidates.clear();
                        candidates.push_back({{nc, nr}, weight});
                    } else if (e == lowest) {
                        candidates.push_back({{nc, nr}, weight});
                    }
                }
            if (candidates.empty()) continue;
            double total = 0;
            for (const TWeightedNode& n : candidates) total += n.Weight;
            const double t = Random_Fraction() * total;
            double running = 0;
            const TWeightedNode* chosen = &candidates.back();
            for (const TWeightedNode& n : candidates) {
                running += n.Weight;
                if (running >= t) {
                    chosen = &n;
                    break;
                }
            }
            node.Next_X = chosen->Point.first;
            node.Next_Y = chosen->Point.second;
        }
        Current_Logger->Percent(c, X_Nodes);
    }
}

void TDrainage::Calculate_Flow_Accumulation()
{
    Say("Computing flow accumulation...");
    for (std::vector<TMulti>& column : Grid)
        for (TMulti& node : column) node.Discharge = 1;
    std::unordered_set<std::int64_t> visited;
    for (int c = 1; c <= X_Nodes - 2; ++c) {
        for (int r = 1; r <= Y_Nodes - 2; ++r) {
            visited.clear();
            visited.insert(Node_Id(c, r));
            int x = c, y = r;
            for (;;) {
                const int nx = Grid[x][y].Next_X, ny = Grid[x][y].Next_Y;
                if (nx < 0 || ny < 0 || nx >= X_Nodes || ny >= Y_Nodes) break;
                if (!visited.insert(Node_Id(nx, ny)).second) break;
                ++Grid[nx][ny].Discharge;
                x = nx;
                y = ny;
            }
        }
        Current_Logger->Percent(c, X_Nodes);
    }
    Min_Discharge = 2147483647;
    Max_Discharge = -2147483647;
    for (const std::vector<TMulti>& column : Grid)
        for (const TMulti& node : column) {
            Min_Discharge = std::min(Min_Discharge, node.Discharge);
            Max_Discharge = std::max(Max_Discharge, node.Discharge);
        }
    Discharge_Range = Max_Discharge - Min_Discharge;
    Say("Maximum discharge = " + Float_To_General_Text(double(Max_Discharge) * Cell_Area, User_Format));
}

void TDrainage::Create_Net()
{
    Say("Creating net ...");
    Current_Logger->Percent(0, 100);
    int count = 0;
    if (Interval < 1) Interval = 1;
    if (Isolate_Watershed) {
        if (Autoshed) {
            double lowest = 0;
            bool found = false;
            for (int c = 1; c <= X_Nodes - 2; ++c)
                for (int r = 1; r <= Y_Nodes - 2; ++r) {
                    const double e = Grid[c][r].Elevation;
                    if (Present(e) && (!found || e < lowest)) {
                        lowest = e;
                        found = true;
                        Watershed_X = c;
                        Watershed_Y = r;
                    }
                }
        }
        Trace_Stream(Watershed_X, Watershed_Y, count);
    } else {
        for (int c = 1; c <= X_Nodes - 2; c += Interval) {
            for (int r = 1; r <= Y_Nodes - 2; r += Interval) Trace_Stream(c, r, count);
            Current_Logger->Percent(c, X_Nodes);
        }
    }
    Say("   Total Segments = " + std::to_string(count));
}

void TDrainage::Trace_Stream(int c, int r, int& Count)
{
    std::vector<std::pair<int, int>> path;
    // A watershed point off the grid has no flow path.
    for (int step = 0; step < Max_Trace_Steps; ++step) {
        if (c < 0 || r < 0 || c >= X_Nodes || r >= Y_Nodes) break;
        const TMulti& node = Grid[c][r];
        if (node.Next_X == -1) break;
        path.emplace_back(c, r);
        c = node.Next_X;
        r = node.Next_Y;
    }
    for (std::size_t k = 0; k + 1 < path.size(); ++k) {
        const auto [pc, pr] = path[k];
        const auto [qc, qr] = path[k + 1];
        if (!Interior(pc, pr) || !Interior(qc, qr)) continue;
        const TMulti& p = Grid[pc][pr];
        const TMulti& q = Grid[qc][qr];
        if (Gradient_Filter) {
            double azimuth = 0, plunge = 0, length = 0;
            Azimuth_Plunge_3D(Node_X(pc), Node_Y(pr), p.Elevation, Node_X(qc), Node_Y(qr), q.Elevation, azimuth,
                              plunge, length);
            plunge = std::fabs(plunge);
            if (plunge < Min_Gradient || plunge > Max_Gradient) continue;
        }
        if (Strat_Filter && !(p.Strat_OK && q.Strat_OK)) continue;
        const int d = (p.Discharge + q.Discharge) / 2;
        if (Discharge_Filter && Discharge_Cutoff > d * Cell_Area) continue;
        const TStream_Key key = TStream_Key::Create(pc, pr, qc, qr);
        if (Stream_Segments.count(key)) continue;
        Stream_Segments.emplace(key, Segment_List.size());
        Segment_List.push_back({pc, pr, p.Elevation, qc, qr, q.Elevation, d});
        ++Count;
    }
}

bool TDrainage::Make_Map()
{
    if (!Zb2D) return false;
    Create_Net();
    if (Discharge_Range < 1) Discharge_Range = 1;
    for (const TSegment& s : Segment_List) {
        int width = Line_Width;
        if (Line_Type == 0)
            width = static_cast<int>(std::lround(
                Line_Min_Width +
                static_cast<double>((s.Discharge - Min_Discharge) * (Line_Max_Width - Line_Min_Width)) /
                    Discharge_Range));
        const TColor color = Cold_To_Hot ? Spectrum_Color(s.Discharge, Min_Discharge, Discharge_Range, true) : Line_Color;
        LType style{};
        style.SetLine(color, width, psSolid, 0);
        TZbObjectFactory::Save_Line(Zb2D, 0, style, Node_X(s.X1), Node_Y(s.Y1), Node_X(s.X2), Node_Y(s.Y2), true);
    }
    return true;
}

bool TDrainage::Make_3D()
{
    if (!Zb3D) return false;
    Create_Net();
    if (Discharge_Range < 1) Discharge_Range = 1;
    TScene_Element* group = Zb3D->group("Drainage");
    for (const TSegment& s : Segment_List) {
        const double radius = Tube_Radius_Type == 0 ? Tube_Min_Radius + (s.Discharge - Min_Discharge) *
                                                                            (Tube_Max_Radius - Tube_Min_Radius) /
                                                                            Discharge_Range
                                                    : Tube_Radius;
        const TColor color =
            Tube_Continuous ? Spectrum_Color(s.Discharge, Min_Discharge, Discharge_Range, true) : Tube_Color;
        Zb3D->cylinder(group, "", true, color, {Node_X(s.X1), Node_Y(s.Y1), s.Z1}, {Node_X(s.X2), Node_Y(s.Y2), s.Z2},
                       radius, 1.0);
    }
    return true;
}

bool TDrainage::Make_Table()
{
    if (!Ledger) return false;
    Create_Net();
    Say("Creating flow vector table ...");
    TSuperGrid& sheet = *Ledger;
    const char* titles[] = {"X1", "Y1", "Z1", "X2", "Y2", "Z2", "Azimuth", "Gradient", "Area"};
    for (int i = 0; i < 9; ++i) sheet.Define_Column(2 + i, titles[i], 18, Units_Undefined, 40, taRightJustify);
    sheet.SetRowCount(static_cast<int>(Segment_List.size()) + 100);
    int row = sheet.FixedRows();
    for (const TSegment& s : Segment_List) {
        if (row >= sheet.RowCount()) sheet.Increase_Rows();
        const double x1 = Node_X(s.X1), y1 = Node_Y(s.Y1), x2 = Node_X(s.X2), y2 = Node_Y(s.Y2);
        double azimuth = 0, plunge = 0, length = 0;
        Azimuth_Plunge_3D(x1, y1, s.Z1, x2, y2, s.Z2, azimuth, plunge, length);
        if (!Negative_Gradients) plunge = std::fabs(plunge);
        sheet.Add(2, row, x1, 2);
        sheet.Add(3, row, y1, 2);
        sheet.Add(4, row, s.Z1, 2);
        sheet.Add(5, row, x2, 2);
        sheet.Add(6, row, y2, 2);
        sheet.Add(7, row, s.Z2, 2);
        sheet.Add(8, row, azimuth, 1);
        sheet.Add(9, row, plunge, 1);
        sheet.Add(10, row, double(s.Discharge), 1);
        ++row;
    }
    sheet.SetModified(true);
    return true;
}

bool TDrainage::Save_Discharge_Grid()
{
    TVN_Grid out;
    out.Set_Dimensions_And_Allocate_Grid_Memory(Grid_X_Min, Grid_X_Spacing, X_Nodes, Grid_Y_Min, Grid_Y_Spacing,
                                                Y_Nodes);
    out.Initialize(Missing);
    for (int c = 1; c <= X_Nodes - 2; ++c)
        for (int r = 1; r <= Y_Nodes - 2; ++r) out.Save_Node(c, r, Grid[c][r].Discharge * Cell_Area);
    return Save_Grid_Logged(&out, Discharge_Grid_Name, "drainage discharge grid", nullptr, false);
}

bool Drainage_Grid_Tool()
{
    bool ok = false;
    if (!Run_Guarded_Step([&] { ok = TDrainage().Process(3); })) return false;
    return ok;
}

void Add_Drainage_Rows(TCommand_Registry& Registry)
{
    struct TKind {
        int Command, Output, Op_Type;
    };
    for (const TKind k : {TKind{290, 5, 0}, TKind{291, 2, 1}, TKind{262, 4, 2}}) {
        TCommand_Row row;
        row.Commands = {k.Command};
        row.Outputs = {k.Output};
        row.Body = [Op_Type = k.Op_Type](TMaster_Compiler& Run, TCommand_Context&) {
            bool ok = false;
            if (!Run_Guarded_Step([&] {
                    TDrainage drainage;
                    drainage.Zb2D = Run.Zb2D.get();
                    drainage.Zb3D = Run.Zb3D.get();
                    drainage.Ledger = Run.Ledger;
                    ok = drainage.Process(Op_Type);
                }))
                return false;
            return ok;
        };
        Registry.Register(std::move(row));
    }
}
