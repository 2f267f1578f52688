#pragma once
// Stiff diagrams: one polygon per water sample around a vertical zero line, cations to the
// left and anions to the right, one ion pair per row (Na+K / Cl, Ca / HCO3+CO3, Mg / SO4, the
// enabled additional ions A-D in rows 3-6 by letter, nitrate in the row after the last enabled
// additional anion). The horizontal axis always spans 6 diagram units; rows are POINT_SPACING
// apart and texts, symbols and the axis band scale with SCALER. Options: section "STIFF".
//
// TStiff_Compiler draws a run of samples of the ion builder's list into a new chart document:
// stacked on a page for command 745 (Draw_Stiff_Pages, one document per POLYGONS_PER_PAGE
// samples, each finished by the executor under "STIFF"), or one sample on one layer for the
// Stiff map (map mode).

#include "compilers/hydrochem/Ion_Builder.h"
#include "core/TypeDefs.h"

#include <memory>
#include <string>
#include <vector>

class TMaster_Compiler;
class TSuperGrid;
class Zb2D_Object;

// The axis range of step 4: the largest multiple of Increment below 0 and not above Min, the
// smallest above 0 and not below Max.
void Stiff_Axis_Range(double Increment, double& Min, double& Max);
// Pages for Samples diagrams at Per_Page a page (Per_Page below 1 counts as 1).
int Stiff_Page_Count(int Samples, int Per_Page);

class TStiff_Compiler {
public:
    // Reads the options; the builder must outlive the compiler.
    explicit TStiff_Compiler(const TIon_Builder& Ions);
    ~TStiff_Compiler();

    // Draws List positions First_Rec..Last_Rec into a new document held in Zb2D; in map mode
    // everything goes on one layer named Diagram_Name.
    bool Process(bool map_mode, const std::string& diagram_name, int First_Rec, int Last_Rec);

    bool stiff_plot_header_text = false;
    TColor stiff_header_text_color = 0;
    std::string stiff_left_header, stiff_center_header, stiff_right_header;
    bool stiff_plot_horizontal_axis = false;
    TColor stiff_horizontal_axis_color = 0;
    bool stiff_plot_vertical_axis = false;
    TColor stiff_vertical_axis_color = 0;
    bool stiff_plot_points = false;
    TColor stiff_point_color = 0;
    bool stiff_plot_point_labels = false;
    TColor stiff_label_color = 0;
    bool stiff_plot_ids = false;
    TColor stiff_id_color = 0;
    bool stiff_fill_polygons = false;
    double stiff_labeling_increments = 0;
    bool stiff_autoscale = false;
    bool stiff_autoscale_all = false;
    bool stiff_equiscale = false;
    double stiff_default_cation_maximum = 0;
    double stiff_default_anion_maximum = 0;
    double stiff_scaler = 0;
    double stiff_vps = 0;
    bool stiff_centered_names = false;
    bool stiff_monochrome_polygons = false;
    TColor stiff_polygon_color = 0;
    bool stiff_include_border = false;
    double full_x_min = 0, full_x_max = 0;
    std::unique_ptr<Zb2D_Object> Zb2D;

    // The samples drawn; the builder's list unless set (the Stiff map's key has its own).
    const std::vector<TIon>* List = nullptr;
    // The horizontal factor of the last run (6 / axis extent).
    double Factor = 1;

private:
    struct TVertex {
        double Value;
        int Row;
        std::string Label;
        bool Anion;
    };
    std::vector<TVertex> Vertices(const TIon& Ion) const;
    void Axis_Range(double& Min, double& Max) const;

    const TIon_Builder& Ions;
};

// Command 745: the ion builder's samples in pages of POLYGONS_PER_PAGE, each page a chart
// finished by the executor under "STIFF". False when the ion builder failed or a page could not
// be finished; a cancelled multi-page question ends it with no pages and true.
bool Draw_Stiff_Pages(TSuperGrid* Grid, TMaster_Compiler& Run);
