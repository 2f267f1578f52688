#pragma once
// Histograms of value lists. THistogram filters the values, computes their statistics, chooses
// the bin width (section HISTOGRAM; the value filters of section UNIVARIATE), lets the user
// confirm the range when CONFIRM_RANGE is set, and draws through Plot_Linear_Histogram into a
// chart document, on layer 0 through the object factory. Command 328 (TDataGrid_To_Histogram)
// draws one datasheet column; the grid histogram (command 294) draws the node values, slopes,
// aspects or strikes of a grid.
//
// Plot_Linear_Histogram builds bins aligned to the width (or up to ten given bins, BIN01 ..
// BIN10), counts each value in its bin with From <= v < To (a given bin in every one that holds
// it), scales the tallest column to half the value range, and annotates the axes; Plot_Log_Histogram does the same over whole decades
// (X_SCALE_TYPE 1; an axis of one power of ten still spans a decade). A manual Y scale (AUTO_Y_SCALE off) that is not
// positive falls back to the automatic one; with nothing counted the scale is that of one.
//
// Bin edges are the multiples of the width, and a value within a few ulps of an edge belongs to
// the bin that starts there, so values on the width's own decimal grid (assays at 0.1, width 0.1)
// count where they are written. A width that would make more than Histogram_Max_Bins bins is
// refused with an error naming the width and the range, before anything is drawn.
//
// The range dialog is a hook the windows install; in batch runs, tests and without a window the
// question goes to the dialog service, and an unattended answer keeps the range as computed.

#include "core/TypeDefs.h"
#include "datasheet/Extract_Column.h"

#include <functional>
#include <string>
#include <vector>

class Zb2D_Object;
class TSuperGrid;
class TVN_Grid;


class THistogram {
public:
    // Reads the options.
    THistogram();

    const TValue_List* DataList = nullptr;
    Zb2D_Object* plt = nullptr;

    bool min_filter = false;
    double min_cutoff = 0;
    bool max_filter = false;
    double max_cutoff = 0;
    int X_Scale_Type = 0;
    bool Linear_Automatic = false;
    int Linear_Divisor = 0;
    double Linear_Manual_Width = 0;
    bool Logarithmic_Automatic = false;
    int Logarithmic_Divisor = 0;
    double Logarithmic_Manual_Width = 0;
    bool Logarithmic_SciNot = false;
    std::string primary_title;
    Font2d primary_title_font{};
    std::string secondary_title;
    Font2d secondary_title_font{};
    bool plot_statistics = false;
    Font2d statistics_font{};
    bool plot_x_axis_labels = false;
    Font2d x_axis_font{};
    bool plot_y_axis_labels = false;
    Font2d y_axis_font{};
    bool percent = false;
    int color_scheme = 0;
    TColor monochromatic_color = 0, background_color = 0, slight_color = 0, moderate_color = 0, strong_color = 0;
    bool verbose_statistics = false;
    bool confirm_range = false;
    bool fixed_size_ratio = false;
    double width_height_ratio = 0;
    std::string Color_Table_Name;
    bool Statistical_Legend = false;
    struct TThreshold {
        bool Plot = false;
        double Value = 0;
        Font2d Font{};
        LType Ltype{};
        std::string Caption;
        bool Opaque = false;
    } Threshold[2];

    // True when the histogram was drawn; every failure says why, except a declined range.
    bool Process();
};

constexpr int Histogram_Max_Bins = 100000;

struct THistogram_Bin {
    double From, To;
    int Count;
};
// The bins of the linear axis with their counts; lo and hi come in as the value range and go
// out as the axis ends (snapped to the width, or the extent of the given bins for type 2).
std::vector<THistogram_Bin> Linear_Histogram_Bins(const TValue_List& Values, double& lo, double& hi, double width,
                                                  int X_Scale_Type);

bool Plot_Linear_Histogram(const TValue_List& Values, Zb2D_Object& plt, double lo, double hi, double mean, double sd,
                           double width, const THistogram& H);

// The logarithmic axis: lo and hi are log10 of the smallest and largest value, the width is in
// decades; L0 and L1 bound the axis in whole decades, at least one apart.
void Log_Axis_Ends(double lo, double hi, int& L0, int& L1);
// "1E+003" with SciNot, else the value with as many decimals as the decade is below 1.
std::string Decade_Label(int k, bool sci_not);
std::vector<THistogram_Bin> Log_Histogram_Bins(const TValue_List& Values, int L0, int L1, double width);
bool Plot_Log_Histogram(const TValue_List& Values, Zb2D_Object& plt, double lo, double hi, double mean, double sd,
                        double width, const THistogram& H);

// The range dialog: true on OK with the three values changed; false leaves them.
using THistogram_Range_Dialog = std::function<bool(double& lo, double& hi, double& width)>;
THistogram_Range_Dialog Set_Histogram_Range_Dialog(THistogram_Range_Dialog Dialog);
bool Confirm_Histogram_Range(double& lo, double& hi, double& width);

// Command 328: one column of the datasheet into the document.
bool DataGrid_To_Histogram(TSuperGrid& DataGrid, int Column, Zb2D_Object& Document);
// Command 294: GRID_HISTOGRAM INPUT_GRID and DATA_TYPE.
bool Grid_Histogram(Zb2D_Object& Document);

// Command 486: the pane rectangles, left to right and top to bottom from top 0, Per_Row to a
// row; and one histogram per column of the range, each rescaled into its framed pane (section
// MULTIHIST: DIAGRAMS_PER_ROW, WIDTH_HEIGHT_RATIO, X_SPACING and Y_SPACING in percent of a
// pane). A column without values leaves its frame empty; the command still succeeds.
std::vector<Rectangle_Type> Multi_Hist_Panes(int Count, int Per_Row, double Width, double Height, double X_Spacing,
                                             double Y_Spacing);
bool Multi_Histogram(TSuperGrid& DataGrid, int Starting_Column, int Ending_Column, Zb2D_Object* Document);
