/*
 * Learns which lithology type goes with which pair of values from two point tracks, and uses that
 * to predict lithology. TLitho_Physics::Process pairs samples of both tracks at matching depths,
 * writes them with their logged type to a scratch file, and votes them into a 100 by 100 grid
 * whose nodes hold type ids. It fills the empty nodes, saves the grid, then draws the diagram and
 * reports how well the grid reproduces its samples. lithophysical_predictor::Predict loads such a
 * grid, looks up each sample pair and replaces the lithology rows of the boreholes that gain a
 * prediction.
 */
#include "compilers/downhole/Litho_Physics.h"

#include "core/Atomic_Output.h"
#include "core/Geometry.h"
#include "core/VNFiles_OS.h"
#include "database/Downhole_Filter.h"
#include "database/VnDmF.h"
#include "datasheet/Borehole_Particles.h"
#include "datasheet/Ledger_Report.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "platform/ClientDataSet.h"
#include "platform/FDQuery.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>
#include <memory>

namespace {

constexpr TColor Black = 0, White = 0xFFFFFF;
constexpr int Model_Nodes = 100;

void Say(const std::string& Line)
{
    if (Current_Logger) Current_Logger->Add(Line);
}
void Gauge(double N, double Total)
{
    if (Current_Logger) Current_Logger->Percent(N, Total);
}

// The two vectors run in parallel: Value[i] was sampled at Depth[i].
struct TSamples {
    std::vector<double> Depth, Value;
};

bool Read_Samples(const std::string& Borehole, int Track, TSamples& Out)
{
    return Read_PData_Samples(Borehole, Track, Out.Depth, Out.Value);
}

// Written as a negated test so that a NaN is turned away along with the no-data values; neither
// may stretch the axis ranges of the model.
void Widen(double v, double& lo, double& hi)
{
    if (!(v > No_Data_Limit)) return;
    lo = std::min(lo, v);
    hi = std::max(hi, v);
}

// The scratch file's pairs of one type, read back from the start.
template <class F>
void For_Pairs_Of(TStream& Scratch, int Type, F&& Each)
{
    // The file is a plain run of TLitho_Pair records, so its size gives their number. Every call
    // rewinds and reads the whole file, which keeps the samples out of memory at the price of one
    // full pass per type. Each must not move the stream itself.
    const std::int64_t n = Scratch.Size() / static_cast<std::int64_t>(sizeof(TLitho_Pair));
    Scratch.SetPosition(0);
    TLitho_Pair p;
    for (std::int64_t i = 0; i < n; ++i) {
        Scratch.ReadBuffer(&p, sizeof p);
        if (p.Type == Type) Each(p);
    }
}

// The node of a pair, or false when it lies outside the grid.
bool Node_Of(const TVN_Grid& g, double P1, double P2, int& i, int& j)
{
    // No-data values are turned away before the conversion to node indexes. i and j are set but
    // not usable when the grid test fails.
    if (!(P1 > No_Data_Limit) || !(P2 > No_Data_Limit)) return false;
    i = g.X_Local(P1);
    j = g.Y_Local(P2);
    return g.Inside(i, j);
}

// The total must not be zero; callers test for that first. Halves round to the even number, so 1
// of 8 (12.5) gives 12 and 7 of 8 (87.5) gives 88, and the two still add up to 100.
std::string Percent_Text(int part, int total)
{
    return std::to_string(static_cast<long long>(Round_Half_Even(static_cast<double>(part) / total * 100)));
}

}  // namespace

// The order of the result matters to Process: it settles ties between types at a node and sets the
// order of the report rows and the legend. The global dmf must be open.
std::vector<TLith_Type> Legend_Lithology_Types()
{
    std::vector<TLith_Type> out;
    std::unique_ptr<TFDQuery> q = dmf->GetUnits(lttLith, false, "Name");
    for (q->First(); !q->Eof(); q->Next()) {
        TLith_Type t;
        t.Id = q->FieldByName("LithTypeId").AsInteger();
        t.Name = q->FieldByName("Name").AsString();
        t.Background = static_cast<TColor>(q->FieldByName("Background").AsInteger());
        t.Foreground = static_cast<TColor>(q->FieldByName("Foreground").AsInteger());
        t.Pattern = q->FieldByName("PatternTypeId").AsInteger();
        t.Pattern_Thick = q->FieldByName("PatternThick").AsInteger();
        t.Pattern_Size = q->FieldByName("PatternSize").AsFloat();
        out.push_back(t);
    }
    return out;
}

// Loads one borehole's track as particles and copies depths and values into parallel vectors. On
// failure both outputs keep what they held before.
bool Read_PData_Samples(const std::string& Borehole, int Track, std::vector<double>& Depths,
                        std::vector<double>& Values)
{
    TParticles p;
    const TG_Filter none;
    if (!Borehole_PData_To_Particles(ibhCurrent, Borehole, Track, extract_all_g_data, none, false, nullptr, false, 0, 0,
                                     0, 0, 0, p))
        return false;
    // Only the first Population entries are copied, since that count, not the array length, says
    // how many are filled.
    Depths.assign(p.D3.Dat.begin(), p.D3.Dat.begin() + p.Population);
    Values.assign(p.G.Dat.begin(), p.G.Dat.begin() + p.Population);
    return true;
}

// Compares every depth of one track with every depth of the other, so neither list has to be
// sorted. One sample can match several: a P1 depth of 10.000 pairs with P2 depths of 9.995 and
// 10.005. The pairs come out in P1 order, which later decides which sample of an interval is used.
std::vector<std::pair<int, int>> Litho_Depth_Matches(const std::vector<double>& P1_Depths,
                                                     const std::vector<double>& P2_Depths)
{
    std::vector<std::pair<int, int>> out;
    for (std::size_t i = 0; i < P1_Depths.size(); ++i)
        for (std::size_t j = 0; j < P2_Depths.size(); ++j)
            if (std::fabs(P1_Depths[i] - P2_Depths[j]) < 0.01)
                out.emplace_back(static_cast<int>(i), static_cast<int>(j));
    return out;
}

// Gives each empty (negative) node the type of its nearest typed node. Distance is measured in
// node indexes, so both axes weigh the same whatever the units of the tracks. If no node has a
// type, every node becomes 0.
void Fill_Litho_Model_Gaps(TVN_Grid& Model)
{
    struct TTyped {
        int k, l;
        double v;
    };
    // The sources are listed before anything is filled, so a filled node never passes its type on
    // to another.
    std::vector<TTyped> typed;
    for (int k = 0; k < Model.X_Nodes; ++k)
        for (int l = 0; l < Model.Y_Nodes; ++l)
            if (Model.Data[k][l] >= 0) typed.push_back({k, l, Model.Data[k][l]});
    std::vector<std::pair<std::pair<int, int>, double>> filled;
    for (int i = 0; i < Model.X_Nodes; ++i) {
        for (int j = 0; j < Model.Y_Nodes; ++j) {
            if (Model.Data[i][j] >= 0) continue;
            double best = 1e27, value = 0;
            // Each empty node is tested against every typed one. On a 100 by 100 grid with half
            // the nodes typed that is 5,000 times 5,000, or 25 million distances.
            for (const TTyped& t : typed) {
                const double d = Distance_2D(i, j, t.k, t.l);
                // The strict test keeps the first of several equally near nodes, which is the one
                // with the lowest k, then the lowest l.
                if (d < best) {
                    best = d;
                    value = t.v;
                }
            }
            filled.push_back({{i, j}, value});
        }
        Gauge(i + 1, Model.X_Nodes);
    }
    for (const auto& [at, v] : filled) Model.Data[at.first][at.second] = v;
}

// Codes 0 to 2 give 0.5, 1 and 2 percent of the diagonal, and code 3 takes Other_Size as the
// percentage. A diagram of 30 by 40 has a diagonal of 50, so code 1 gives 0.5. Another code clears
// Known and gives 0.
double Litho_Symbol_Size(int Symbol_Size, double Other_Size, double Diagonal, bool& Known)
{
    Known = true;
    switch (Symbol_Size) {
    case 0: return 0.005 * Diagonal;
    case 1: return 0.01 * Diagonal;
    case 2: return 0.02 * Diagonal;
    case 3: return Other_Size * 0.01 * Diagonal;
    default: Known = false; return 0;
    }
}

// Cuts the borehole into equal intervals from depth 0 and gives each the type of the first record,
// in list order, that falls inside it. Intervals without a record are left out, so the result can
// have gaps. With Interval 5 and Total_Depth 12 the intervals tried are 0-5, 5-10 and 10-15; the
// last one may reach below the total depth.
std::vector<TLitho_Interval> Litho_Prediction_Intervals(const std::vector<std::pair<double, int>>& Records,
                                                        double Interval, double Total_Depth)
{
    std::vector<TLitho_Interval> out;
    if (!(Interval > 0)) return out;
    // The first interval is always tried.
    for (long long n = 0;; ++n) {
        // Multiplying by n, rather than adding Interval each time, keeps rounding errors from
        // building up with depth.
        const double top = static_cast<double>(n) * Interval;
        if (n > 0 && !(Total_Depth > top)) break;
        const double bottom = top + Interval;
        // The top is excluded and the bottom included, so a record at 5 belongs to 0-5 and not to
        // 5-10.
        for (const auto& [depth, type] : Records)
            if (top < depth && depth <= bottom) {
                out.push_back({top, bottom, type});
                break;
            }
    }
    return out;
}

// Process works from the values taken here and does not read the settings again, so they must be
// in place before the object is made.
TLitho_Physics::TLitho_Physics()
{
    const std::string S = "LITHOPHYSICS";
    P1_Track = Read_Opt_String(S, "P1_TRACK", "");
    P2_Track = Read_Opt_String(S, "P2_TRACK", "");
    Symbol_Size = Read_Opt_Int(S, "SYMBOL_SIZE", 0);
    Other_Size = Read_Opt_Float(S, "OTHER_SIZE", 0.0);
    Pattern_Density = Read_Opt_Float(S, "PATTERN_DENSITY", 0.0);
    Width = Read_Opt_Float(S, "WIDTH", 0.0);
    Height = Read_Opt_Float(S, "HEIGHT", 0.0);
    Output_Grid = Read_Opt_Filename(S, "OUTPUT_GRID", "");
    Show_Points = Read_Opt_Bool(S, "SHOW_POINTS", false);
    Show_Model = Read_Opt_Bool(S, "SHOW_MODEL", false);
    Include_Patterns = Read_Opt_Bool(S, "INCLUDE_PATTERNS", false);
    Include_Borders = Read_Opt_Bool(S, "INCLUDE_BORDERS", false);
}

// Runs scan, vote, gap filling, save and drawing in that order; each stage needs the one before.
// Returns false if no model could be made or saved. The diagram and the report are optional and
// are skipped when Zb2D or Ledger is null.
bool TLitho_Physics::Process()
{
    if (!dmf || !dmf->Connected()) {
        Say("Error: Unable to create the lithophysical model because no borehole database is open.");
        return false;
    }
    const int track1 = dmf->GetTrackId(P1_Track, dttPData), track2 = dmf->GetTrackId(P2_Track, dttPData);
    // The ranges start inverted, so the first usable value replaces both ends, and a track without
    // any is recognised later because its maximum stays below its minimum.
    double p1_min = 1e27, p1_max = -1e27, p2_min = 1e27, p2_max = -1e27;
    const std::vector<TLith_Type> types = Legend_Lithology_Types();
    const int type_count = static_cast<int>(types.size());

    // ---- scan: the pairs of every type on disk
    TAtomic_File_Stream scratch(Unique_Temp_File_Name("Lithophysics", ".tmp"), "lithophysics scratch file");
    struct TBorehole {
        int Id;
        std::string Name;
        bool Enabled;
    };
    // The list is read completely and the query closed before the scan starts, because the scan
    // goes through it once for every type.
    std::vector<TBorehole> boreholes;
    {
        TFDQuery q(&dmf->dmConnection);
        q.SetSQL("SELECT {id BhId}, {id Name}, {id Enabled} FROM {id Location} ORDER BY {id Name}");
        q.Open();
        for (; !q.Eof(); q.Next())
            boreholes.push_back({q.FieldByName("BhId").AsInteger(), q.FieldByName("Name").AsString(),
                                 q.FieldByName("Enabled").AsBoolean()});
    }
    std::int64_t pairs = 0;
    bool scan_ended = false;
    for (int k = 0; k < type_count && !scan_ended; ++k) {
        const TLith_Type& type = types[static_cast<std::size_t>(k)];
        Say("Scanning for \"" + type.Name + "\" ...");
        for (const TBorehole& bh : boreholes) {
            if (!bh.Enabled) continue;
            TSamples s1, s2;
            // The break leaves only the borehole loop; scan_ended also stops the loop over types.
            // Pairs written up to then remain in the scratch file and are still used.
            if (!Read_Samples(bh.Name, track1, s1) || !Read_Samples(bh.Name, track2, s2)) {
                scan_ended = true;
                break;
            }
            const std::vector<std::pair<int, int>> matches = Litho_Depth_Matches(s1.Depth, s2.Depth);
            std::unique_ptr<TClientDataSet> lith = dmf->LithData(bh.Id);
            for (lith->First(); !lith->Eof(); lith->Next()) {
                if (lith->FieldByName("LithTypeId").AsInteger() != type.Id) continue;
                const double d1 = lith->FieldByName("Depth1").AsFloat(), d2 = lith->FieldByName("Depth2").AsFloat();
                for (const auto& [i, j] : matches) {
                    const double depth = s1.Depth[static_cast<std::size_t>(i)];
                    // Both ends of the interval count. With sand at 0-10 and clay at 10-20, a
                    // sample at 10 gives one pair for each type. The depth tested is that of the
                    // P1 sample.
                    if (depth < d1 || depth > d2) continue;
                    TLitho_Pair p;
                    p.P1 = s1.Value[static_cast<std::size_t>(i)];
                    p.P2 = s2.Value[static_cast<std::size_t>(j)];
                    p.Type = type.Id;
                    // No-data values are written too; Widen leaves them out of the ranges and
                    // Node_Of leaves them out of the counts.
                    scratch.WriteBuffer(&p, sizeof p);
                    ++pairs;
                    Widen(p.P1, p1_min, p1_max);
                    Widen(p.P2, p2_min, p2_max);
                }
            }
        }
        Gauge(k + 1, type_count);
    }
    if (pairs == 0) {
        Say("Error: No samples of \"" + P1_Track + "\" and \"" + P2_Track +
            "\" lie in logged lithology intervals; no lithophysical model was made.");
        return false;
    }
    // The ranges become divisors for the node lookup and the diagram scale, so a single repeated
    // value cannot be used. This also catches a track whose paired values were all no-data.
    if (!(p1_max > p1_min) || !(p2_max > p2_min)) {
        Say("Error: The samples of \"" + P1_Track + "\" and \"" + P2_Track +
            "\" span no range of values; no lithophysical model was made.");
        return false;
    }

    // ---- the model: per node the type seen most often
    Say("Creating predictive Model ...");
    TVN_Grid model;
    // The first and last nodes sit on the smallest and largest value, so 100 nodes have 99 spaces
    // between them: a range of 0 to 198 gives a spacing of 2.
    model.Set_Dimensions_And_Allocate_Grid_Memory(p1_min, (p1_max - p1_min) / (Model_Nodes - 1), Model_Nodes, p2_min,
                                                  (p2_max - p2_min) / (Model_Nodes - 1), Model_Nodes);
    // -1 marks a node without a type, which is what Fill_Litho_Model_Gaps looks for.
    model.Initialize(-1);
    // best keeps the highest count any type has reached at a node so far, while count is cleared
    // and reused for each type. Both are flat, with node (i, j) at i * Model_Nodes + j.
    std::vector<int> best(Model_Nodes * Model_Nodes, 0), count(Model_Nodes * Model_Nodes, 0);
    for (int k = 0; k < type_count; ++k) {
        const TLith_Type& type = types[static_cast<std::size_t>(k)];
        std::fill(count.begin(), count.end(), 0);
        For_Pairs_Of(scratch, type.Id, [&](const TLitho_Pair& p) {
            int i = 0, j = 0;
            if (Node_Of(model, p.P1, p.P2, i, j)) ++count[static_cast<std::size_t>(i * Model_Nodes + j)];
        });
        for (int i = 0; i < Model_Nodes; ++i)
            for (int j = 0; j < Model_Nodes; ++j) {
                const std::size_t n = static_cast<std::size_t>(i * Model_Nodes + j);
                // A tie stays with the earlier type: if sand comes first with 3 samples, clay
                // needs 4 to take the node. A count of 0 never wins, so unvisited nodes keep -1.
                if (count[n] > best[n]) {
                    best[n] = count[n];
                    model.Data[i][j] = type.Id;
                }
            }
        Gauge(k + 1, type_count);
    }
    Say("Interpolating missing values within predictive model ...");
    Fill_Litho_Model_Gaps(model);
    // The gap filling wrote to Data directly, so the range is reset to inverted extremes and every
    // node is stored once more through Save_Node before the grid is saved.
    model.Z_Min = 1e27;
    model.Z_Max = -1e27;
    for (int i = 0; i < Model_Nodes; ++i)
        for (int j = 0; j < Model_Nodes; ++j) model.Save_Node(i, j, model.Data[i][j]);
    // The grid is saved ahead of any drawing, so a failed save ends the run with no diagram and no
    // report.
    if (!Save_Grid_Logged(&model, Output_Grid, "lithophysics predictive grid", nullptr, false)) return false;

    // ---- the diagram
    auto px = [&](double x) { return (x - p1_min) / (p1_max - p1_min) * Width; };
    // px and py scale the track ranges to 0..Width and 0..Height. With a P2 range of 50 to 150 and
    // a Height of 20, a value of 100 lands at 10.
    auto py = [&](double y) { return (y - p2_min) / (p2_max - p2_min) * Height; };
    const double diagonal = Distance_2D(px(p1_min), py(p2_min), px(p1_max), py(p2_max));
    bool known = true;
    const double s = Litho_Symbol_Size(Symbol_Size, Other_Size, diagonal, known);
    if (!known) Say("Error: Symbol Size Undefined.");
    auto pattern_style = [](const TLith_Type& t) { return New_LType(t.Foreground, t.Pattern_Thick, psSolid); };
    // Adds the four corners to the shared XyList of Zb2D. Save_Polyfill is passed no points
    // itself, so each call here has to be followed directly by one, and Zb2D must not be null.
    auto square = [&](double x0, double y0, double x1, double y1) {
        Zb2D->XyList.Add({x0, y0});
        Zb2D->XyList.Add({x0, y1});
        Zb2D->XyList.Add({x1, y1});
        Zb2D->XyList.Add({x1, y0});
    };
    using F = TZbObjectFactory;

    if (Zb2D && Show_Model) {
        Say("Creating predictive model diagram ...");
        // Cells are centred on their nodes, so the outer ones reach half a cell past the axes.
        // With a Width of 198 a cell is 2 wide and the first runs from -1 to 1.
        const double hx = model.X_Spacing / 2, hy = model.Y_Spacing / 2;
        for (int k = 0; k < type_count; ++k) {
            const TLith_Type& t = types[static_cast<std::size_t>(k)];
            for (int i = 0; i < Model_Nodes; ++i)
                for (int j = 0; j < Model_Nodes; ++j) {
                    // Nodes store the type id as a floating-point number, hence the rounding
                    // before the comparison.
                    if (std::lround(model.Data[i][j]) != t.Id) continue;
                    const double x = model.X_Global(i), y = model.Y_Global(j);
                    square(px(x - hx), py(y - hy), px(x + hx), py(y + hy));
                    F::Save_Polyfill(Zb2D, 0,
                                     {.Fill = true,
                                      .Fill_Color = t.Background,
                                      .Border = Include_Borders,
                                      .Pattern = Include_Patterns,
                                      .Pattern_Number = static_cast<std::int16_t>(t.Pattern),
                                      .Pattern_Style = pattern_style(t),
                                      .Pattern_Size = t.Pattern_Size * Pattern_Density});
                }
            Gauge(k + 1, type_count);
        }
    }

    if (Ledger) {
        TSuperGrid& L = *Ledger;
        // The report uses columns 2 to 6, so the sheet needs at least seven; a wider sheet keeps
        // its size.
        if (L.ColCount() < 7) L.SetColCount(7);
        L.Define_Column(2, "Lithotype", ctTEXT, Units_Undefined, 40, taLeftJustify);
        L.Define_Column(3, "%Correct", ctTEXT, Units_Undefined, 40, taRightJustify);
        L.Define_Column(4, "#Correct", ctTEXT, Units_Undefined, 40, taRightJustify);
        L.Define_Column(5, "%Incorrect", ctTEXT, Units_Undefined, 40, taRightJustify);
        L.Define_Column(6, "#Incorrect", ctTEXT, Units_Undefined, 40, taRightJustify);
        Ledger_Add_Lines(L, {"Lithophysics Prediction Accuracy Report"});
        // Writes the cells from column 2 onward on the current ledger line, then moves Ledger_Y
        // down so that the next row follows.
        auto row = [&](const std::vector<std::string>& cells) {
            for (std::size_t c = 0; c < cells.size(); ++c) L.Add(static_cast<int>(c) + 2, L.Ledger_Y, cells[c]);
            ++L.Ledger_Y;
        };
        int all_right = 0, all_wrong = 0;
        for (const TLith_Type& t : types) {
            int right = 0, wrong = 0;
            // Replays the same pairs that voted for the model, so the figures show how well it
            // fits its own samples, not how it does on new ones. A node with 3 sand and 1 clay
            // samples counts 3 correct for sand and 1 incorrect for clay.
            For_Pairs_Of(scratch, t.Id, [&](const TLitho_Pair& p) {
                int i = 0, j = 0;
                if (!Node_Of(model, p.P1, p.P2, i, j)) return;
                if (std::lround(model.Data[i][j]) == t.Id)
                    ++right;
                else
                    ++wrong;
            });
            all_right += right;
            all_wrong += wrong;
            // A type without a usable sample gets "n/a", as its percentages would divide by zero.
            if (right + wrong == 0)
                row({t.Name, "n/a", "n/a", "n/a", "n/a"});
            else
                row({t.Name, Percent_Text(right, right + wrong), std::to_string(right),
                     Percent_Text(wrong, right + wrong), std::to_string(wrong)});
        }
        // The total is taken over all samples, not as the mean of the type percentages, so common
        // types weigh more.
        if (all_right + all_wrong == 0)
            row({"Error: No Data."});
        else
            row({"   Total ", Percent_Text(all_right, all_right + all_wrong), std::to_string(all_right),
                 Percent_Text(all_wrong, all_right + all_wrong), std::to_string(all_wrong)});
    }

    if (Zb2D && Show_Points)
        for (const TLith_Type& t : types)
            For_Pairs_Of(scratch, t.Id, [&](const TLitho_Pair& p) {
                const double x = px(p.P1), y = py(p.P2);
                // Samples are drawn after the model cells, as squares of side s centred on the
                // point.
                square(x - s / 2, y - s / 2, x + s / 2, y + s / 2);
                F::Save_Polyfill(Zb2D, 0,
                                 {.Fill = true,
                                  .Fill_Color = t.Background,
                                  .Border = true,
                                  .Pattern = true,
                                  .Pattern_Number = static_cast<std::int16_t>(t.Pattern),
                                  .Pattern_Style = pattern_style(t),
                                  .Pattern_Size = t.Pattern_Size * Pattern_Density});
            });

    if (Zb2D) {
        // The legend stands right of the diagram and runs down from its top edge. With Width 30
        // and s 0.5 the boxes start at x 32, the names at 33, and the rows are 1 apart. It is
        // drawn even if both the model and the points are switched off.
        const double start = px(p1_max) + 4 * s;
        double y = py(p2_max);
        for (const TLith_Type& t : types) {
            square(start, y - s / 2, start + s, y + s / 2);
            F::Save_Polyfill(Zb2D, 0,
                             {.Fill = true,
                              .Fill_Color = t.Background,
                              .Border = true,
                              .Pattern = true,
                              .Pattern_Number = static_cast<std::int16_t>(t.Pattern),
                              .Pattern_Style = pattern_style(t),
                              .Pattern_Size = t.Pattern_Size * Pattern_Density});
            F::Save_Txt(Zb2D, 0, start + 2 * s, y, t.Name, {.Size = s, .Vert_Align = 1});
            y -= 2 * s;
        }
        const double x0 = px(p1_min), y0 = py(p2_min);
        // P1 is labelled along the bottom edge and P2, in the next call, up the left edge; both
        // start from the lower left corner.
        F::Save_Scalebar(Zb2D, 0, x0, y0, px(p1_max), y0, p1_min, p1_max,
                         {.Host_Diagonal = diagonal,
                          .Labels_Right = true,
                          .Char_Size = s,
                          .Labels_Parallel = true,
                          .Tick_Size = 0.2 * s,
                          .Tick_Interval = 1.0,
                          .Label_Interval = 1.0,
                          .Title_Char_Size = s,
                          .Title_Parallel = true,
                          .Title = P1_Track,
                          .Decimals = 1,
                          .Tick_Style = 2,
                          .Font_Name = "Arial"});
        F::Save_Scalebar(Zb2D, 0, x0, y0, x0, py(p2_max), p2_min, p2_max,
                         {.Host_Diagonal = diagonal,
                          .Char_Size = s,
                          .Labels_Parallel = true,
                          .Tick_Size = 0.2 * s,
                          .Tick_Interval = 1.0,
                          .Label_Interval = 1.0,
                          .Title_Char_Size = s,
                          .Title_Parallel = true,
                          .Title = P2_Track,
                          .Decimals = 1,
                          .Tick_Style = 2,
                          .Font_Name = "Arial"});
    }
    return true;
}

// Reads and predicts all enabled boreholes first, then writes them together. The two tracks must
// be given in the order used to build the grid, because P1 picks the node along X and P2 along Y.
bool lithophysical_predictor::Predict()
{
    const std::string S = "LITHOPREDICT";
    const std::string p1 = Read_Opt_String(S, "P1_TRACK", ""), p2 = Read_Opt_String(S, "P2_TRACK", "");
    const std::string grid_name = Read_Opt_Filename(S, "INPUT_GRID", "");
    const double interval = Read_Opt_Float(S, "INTERVAL", 0.0);
    // Litho_Prediction_Intervals would return nothing for such an interval; stopping here gives
    // the user a reason instead.
    if (!(interval > 0)) {
        Say("Error: The lithology prediction interval must be greater than zero.");
        return false;
    }
    if (!dmf || !dmf->Connected()) {
        Say("Error: Unable to predict lithology because no borehole database is open.");
        return false;
    }
    const int track1 = dmf->GetTrackId(p1, dttPData), track2 = dmf->GetTrackId(p2, dttPData);
    struct TBorehole {
        int Id;
        std::string Name;
        double Total_Depth;
        std::vector<TLitho_Interval> Rows;
    };
    std::vector<TBorehole> boreholes;
    {
        TFDQuery q(&dmf->dmConnection);
        q.SetSQL("SELECT {id BhId}, {id Name}, {id TotalDepth} FROM {id Location} WHERE {id Enabled}={l True} ORDER BY "
                 "{id Name}");
        q.Open();
        for (; !q.Eof(); q.Next())
            boreholes.push_back({q.FieldByName("BhId").AsInteger(), q.FieldByName("Name").AsString(),
                                 q.FieldByName("TotalDepth").AsFloat(), {}});
    }
    TVN_Grid grid;
    if (!Load_Grid_Logged(&grid, grid_name, "lithophysics predictive grid", nullptr, false)) return false;

    // Every borehole is read before anything is written, so a failed read changes nothing.
    std::vector<int> predicted;
    for (std::size_t b = 0; b < boreholes.size(); ++b) {
        TBorehole& bh = boreholes[b];
        Say("Processing " + bh.Name + " ...");
        TSamples s1, s2;
        if (!Read_Samples(bh.Name, track1, s1) || !Read_Samples(bh.Name, track2, s2)) return false;
        std::vector<std::pair<double, int>> records;
        for (const auto& [i, j] : Litho_Depth_Matches(s1.Depth, s2.Depth)) {
            int x = 0, y = 0;
            // Pairs with a no-data value or outside the value ranges of the grid predict nothing;
            // they are not moved to the nearest edge.
            if (!Node_Of(grid, s1.Value[static_cast<std::size_t>(i)], s2.Value[static_cast<std::size_t>(j)], x, y))
                continue;
            const double v = grid.Data[x][y];
            // A null node names no type.
            if (TVN_Grid::Is_Null(v)) continue;
            records.emplace_back(s1.Depth[static_cast<std::size_t>(i)], static_cast<int>(std::lround(v)));
        }
        bh.Rows = Litho_Prediction_Intervals(records, interval, bh.Total_Depth);
        // Only boreholes with at least one predicted interval are listed. The others keep the
        // lithology they have.
        if (!bh.Rows.empty()) predicted.push_back(bh.Id);
        Gauge(static_cast<double>(b + 1), static_cast<double>(boreholes.size()));
    }
    // Finding nothing to predict counts as success, and the database is not touched.
    if (predicted.empty()) return true;

    TFDConnection& c = dmf->dmConnection;
    // One transaction spans all the boreholes, because old rows are deleted before new ones go in;
    // the changes only stand once Commit is reached.
    TTransaction_Guard transaction(c);
    for (const TBorehole& bh : boreholes) {
        if (bh.Rows.empty()) continue;
        // All lithology of the borehole goes, including rows at depths for which no new interval
        // was predicted.
        c.ExecSQL("DELETE FROM {id Lithology} WHERE {id BhId} = :BhId", {TVariant(bh.Id)});
        for (const TLitho_Interval& r : bh.Rows)
            c.ExecSQL("INSERT INTO {id Lithology}( {id LithTypeId}, {id BhId}, {id Depth1}, {id Depth2} ) VALUES( "
                      ":LithTypeId, :BhId, :Depth1, :Depth2 ) ",
                      {TVariant(r.Type), TVariant(bh.Id), TVariant(r.Top), TVariant(r.Bottom)});
        dmf->Consolidate(lttLith, ibhCurrent, bh.Id, false);
    }
    transaction.Commit();
    // Positions are recalculated after the commit, and only for the boreholes whose rows were
    // replaced.
    dmf->CalcXYZValues("Lithology", predicted);
    return true;
}

bool Run_Lithophysical_Predictor()
{
    lithophysical_predictor predictor;
    return predictor.Predict();
}
