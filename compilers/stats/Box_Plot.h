#pragma once
// Box-and-whisker diagrams: one box per series, side by side in a chart with a value axis.
// Command 1065 takes up to 12 datasheet columns (MULTIVAR PLOT_nn, COLUMN_nn, COLOR_nn, with the
// header cell as title) through the row processor. Options: section "BOX_PLOT".
//
// The box of n sorted values: the extremes, the median and the quartiles by linear
// interpolation between order statistics (type 7 of Hyndman and Fan, the default of numpy and
// R), whatever n, so that symmetric data give a symmetric box. The whiskers reach the
// extremes; nothing is an outlier. A series without values keeps its place and title, with no
// box. A linear value axis is labelled at every major tick of 25 nice steps; the series names
// stand under the base line, across when the widest fits between two box centres, else reading
// upward.
//
// Commands 1066-1068 box the downhole tracks named (tab-separated) by IDATA_BOXPLOT,
// PDATA_BOXPLOT or TDATA_BOXPLOT TRACKS; 1069-1071 make one box per enabled borehole of the
// track of IDATA_0, PDATA_0 or TDATA_0 TRACK, BH_PER_PAGE boxes on each of their own diagrams.

#include "core/TypeDefs.h"
#include "database/DbDataDefs.h"
#include "datasheet/DataGator.h"

#include <string>
#include <vector>

class TMaster_Compiler;
class TSuperGrid;
class Zb2D_Object;

struct TBox_Component {
    bool Plot = false;
    TGatorReal* col = nullptr;
    TColor Color = 0;
};

struct TOutData {
    std::string Title;
    double min = -1e27, q25 = 0, median = 0, q75 = 0, max = 0;
};

// The five statistics of the values as Compute_Box_Stats sets them (the values are reordered
// in place, the statistics read from their sorted places); a box with min -1e27 for no values.
TOutData Box_Stats_Of(std::vector<double>& Values);

class TBoxPlot_Compiler : public TDataGator {
public:
    TBoxPlot_Compiler(int user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet);

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    // The boxes of the used series, or the "No box-plot data" error and false.
    bool Finalize() override;

    // Commands 1066-1068: the chosen tracks into Zb2D; false when no track is known.
    bool Extract_Data(TDataTrackType Kind);
    // Commands 1069-1071: page diagrams made here, set as the master's Zb2D and finished by it.
    bool Extract_Data_All_BHs(TDataTrackType Kind, TMaster_Compiler& Master);

    void Compute_Box_Stats(int k);
    void Plot_Boxes();

    std::vector<std::string> Titles;
    std::vector<std::vector<double>> Data;
    std::vector<TOutData> OutData;
    double min_y = 1e27, max_y = -1e27;
    double w2h = 0;
    bool plot_labels = false;
    double label_size = 0;
    bool Filter = false;
    double LowCutoff = 0, HighCutoff = 0;
    std::vector<TBox_Component> Components;
    std::vector<TColor> CIndex;
    bool Filled = false;
    TColor UpperFillColor = 0, LowerFillColor = 0;
    bool GradeFromWhite = false, Logarithmic = false;
    Zb2D_Object* Zb2D = nullptr;

private:
    // The used series of 1065, in order: their index in Components.
    std::vector<int> Used;
};

// "_01" .. "_09", "_10" .. "_12".
std::string Box_Plot_Suffix(int i);
