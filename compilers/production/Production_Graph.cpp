/*
 * Turns the monthly records of the loaded well into a stack of time graphs. Process takes the
 * layers from Production_Graph_Layers; for each series name Draw_Series looks up the options,
 * collects the dated values and hands them to a TGraphDat_Plot. The height reached so far, read
 * back from the diagram's header, becomes the origin of the next layer. A well must be loaded, and
 * Zb2D and Master_Title set, before Process runs. Paste_Diagram_Into_Map works apart from this: it
 * fits a finished diagram into a box on another one.
 */
#include "compilers/production/Production_Graph.h"

#include "compilers/production/GraphDat_Plot.h"
#include "compilers/production/Production.h"
#include "compilers/production/Production_GraphDat.h"

#include "core/Geometry.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const Section = "PRODUCTION";

// The limit lies just above Production_No_Data (-1e27), so the test does not hang on exact
// equality.
bool Is_No_Data(double v) { return v < -9.99999e26; }

// The record's value of a series, by its code.
double Series_Value(const TMonthly_Record& r, int code)
{
    // The codes are those of Production_Series and must stay in step with Series_Statistic below.
    // An unknown code gives no data, which Draw_Series leaves out.
    switch (code) {
    case 1: return r.Oil_Per_Day;
    case 2: return r.Cum_Oil;
    case 3: return r.Month_Gravity;
    case 4: return r.Gas_Per_Day;
    case 5: return r.Cum_Gas;
    case 6: return r.Month_BTU;
    case 7: return r.BOE_Per_Day;
    case 8: return r.Cum_BOE;
    case 9: return r.Water_Per_Day;
    case 10: return r.Cum_Water;
    default: return Production_No_Data;
    }
}

// The statistic giving a series' value range, by its code.
const TWell_Stats_Type& Series_Statistic(const TWell_Stats& s, int code)
{
    // The answer is a reference into s, so there is no "nothing" to return: the default serves
    // code 10 and would also catch an unknown code.
    switch (code) {
    case 1: return s.Oil;
    case 2: return s.COil;
    case 3: return s.Grav;
    case 4: return s.Gas;
    case 5: return s.CGas;
    case 6: return s.BTU;
    case 7: return s.BOE;
    case 8: return s.CBOE;
    case 9: return s.H2O;
    default: return s.CH2O;
    }
}

}  // namespace

std::vector<std::pair<std::string, std::string>> Production_Graph_Layers(int Graph_Type)
{
    const std::string none = No_Production_Series;
    // The index counts from 0 and is one less than the series code: single(1) is Cumulative Oil,
    // code 2.
    auto single = [&](int index) { return std::pair<std::string, std::string>{Production_Series[index].Name, none}; };
    switch (Graph_Type) {
    case 10:
    case 11:
    case 17: {
        std::vector<std::pair<std::string, std::string>> layers;
        // Counts down because the list runs from the bottom up and LAYER9 is the lowest frame.
        for (int n = 9; n >= 0; --n) {
            const std::string key = "LAYER" + std::to_string(n);
            layers.emplace_back(Read_Opt_String(Section, key + "A", ""), Read_Opt_String(Section, key + "B", ""));
        }
        return layers;
    }
    case 12: return {single(1), single(0)};
    case 13: return {single(4), single(3)};
    case 14: return {single(7), single(6)};
    case 15: return {single(9), single(8)};
    case 16: return {single(0), single(3)};
    default:
        // Types 0 to 9 are used directly as table indexes; any other type gives an empty list, so
        // Process draws no series.
        if (Graph_Type >= 0 && Graph_Type <= 9) return {single(Graph_Type)};
        return {};
    }
}

void TProduction_Graph::Draw_Series(const std::string& Series_Name, double Origin, const TWell_Stats& Range)
{
    const TProduction_Series* series = Find_Production_Series(Series_Name);
    if (!series) return;
    TGraphDat g = Read_GraphDat(series->Suffix);
    // Replaces the stored origin, since the place in the stack is known only while drawing.
    g.Y_Origin = Origin;
    // Every layer gets the same time axis: the filter's dates when it is on, even if the well
    // produced for only part of that span, otherwise the well's own first and last month.
    if (Production.Date_Filter) {
        g.X_Min_Value = Production.Min_Date;
        g.X_Max_Value = Production.Max_Date;
    } else {
        g.X_Min_Value = well_first;
        g.X_Max_Value = well_last;
    }
    std::vector<TDate_Value> stream;
    for (const TMonthly_Record& r : Production.Well_Data) {
        const double v = Series_Value(r, series->Code);
        // A month without a value is left out rather than plotted as zero.
        if (!Is_No_Data(v)) stream.push_back({r.Month_Date, v});
    }
    // Leaving before the plot means no empty frame is drawn for this series.
    if (stream.empty()) return;
    const TWell_Stats_Type& range = Series_Statistic(Range, series->Code);
    if (range.Min < -9.99999e26) return;
    g.Y_Min_Value = range.Min;
    g.Y_Max_Value = range.Max;
    TGraphDat_Plot plot;
    plot.Process(stream, g, *Zb2D, Master_Title);
}

bool TProduction_Graph::Process(const TWell_Stats& Range)
{
    if (!Zb2D) return false;
    Update_Layer_Presets();
    // Reversed start values let the first record replace both. Without records they stay reversed,
    // but then every stream is empty and they are never plotted.
    well_first = 1e27, well_last = -1e27;
    for (const TMonthly_Record& r : Production.Well_Data) {
        well_first = std::min(well_first, r.Month_Date);
        well_last = std::max(well_last, r.Month_Date);
    }
    const int graph_type = Read_Opt_Int(Section, "GRAPH_TYPE", 0);
    const bool use_file_name = Read_Opt_Bool(Section, "USE_FILE_NAME", false);
    const std::string master_title = Read_Opt_String(Section, "MASTER_TITLE", "");
    const double master_title_size = Read_Opt_Float(Section, "MASTER_TITLE_SIZE", 0);

    double origin = 0;
    for (const auto& [a, b] : Production_Graph_Layers(graph_type)) {
        double top = -1e27;
        for (const std::string& name : {a, b}) {
            if (name == No_Production_Series) continue;
            Draw_Series(name, origin, Range);
            Zb2D->Update_Header();
            // The bounds cover the whole diagram, so the taller of the two series decides. If the
            // header reports a Y_Max of 120 after layer one, layer two starts at 120.
            top = std::max(top, Zb2D->Header().GetBounds().Y_Max);
        }
        // Both series of a layer share its frame; the next layer starts on top of everything.
        if (top > -1e27) origin = top;
    }

    Zb2D->Update_Header();
    const Rectangle_Type bounds = Zb2D->Header().GetBounds();
    const bool drawn = bounds.X_Min <= 1e26 && bounds.Y_Min <= 1e26 && bounds.X_Max >= -1e26 && bounds.Y_Max >= -1e26;
    if (!drawn) return false;
    // This must wait until the series are drawn, because they use Master_Title as their layer
    // name. It also overwrites the well's name, so set Master_Title again before another Process
    // call.
    if (!use_file_name) Master_Title = master_title;
    if (Master_Title.empty()) return true;
    // With bounds 300 wide and 400 high the diagonal is 500; a MASTER_TITLE_SIZE of 4 gives a size
    // of 20, and the text is anchored 10 above the top.
    const double size = std::hypot(bounds.X_Max - bounds.X_Min, bounds.Y_Max - bounds.Y_Min) * master_title_size * 0.01;
    TZbObjectFactory::Save_Txt(Zb2D, Zb2D->LayerNumber(Master_Title), 500, bounds.Y_Max + size / 2, Master_Title,
                               {.Size = size, .Horz_Align = 1, .Vert_Align = 2});
    return true;
}

bool Paste_Diagram_Into_Map(Zb2D_Object& Source, Zb2D_Object& Target, const Rectangle_Type& Box,
                            const std::string& Layer_Name, int Opacity, TColor Background_Color)
{
    const double dx = 0.01 * (Box.X_Max - Box.X_Min), dy = 0.01 * (Box.Y_Max - Box.Y_Min);
    const Rectangle_Type inner = New_Rectangle(Box.X_Min + dx, Box.Y_Min + dy, Box.X_Max - dx, Box.Y_Max - dy);
    Source.Update_Header();
    Source.Rescale(inner);
    Source.Update_Header();
    // The backdrop goes into Target before Source is appended, and it fills the whole Box, so the
    // 1 % margin shows around the graph.
    if (Opacity > 0) {
        Target.XyList.Clear();
        Target.XyList.Add(xy_type{Box.X_Min, Box.Y_Min});
        Target.XyList.Add(xy_type{Box.X_Min, Box.Y_Max});
        Target.XyList.Add(xy_type{Box.X_Max, Box.Y_Max});
        Target.XyList.Add(xy_type{Box.X_Max, Box.Y_Min});
        TZbObjectFactory::Save_Polyfill(&Target, Target.LayerNumber(Layer_Name),
                                        {.Fill = true,
                                         .Fill_Color = Background_Color,
                                         .Border = true,
                                         .Pattern_Number = 1,
                                         .Pattern_Size = 1.0,
                                         .Opacity = Opacity});
    }
    return Move_Diagram_Into(Target, Source);
}
