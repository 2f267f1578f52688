#include "compilers/rose/Rose_Master_Object.h"

#include "commands/Command_Data_Source.h"
#include "compilers/rose/Lineation_Extractor.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <functional>
#include <memory>

namespace {

int Frequency_Diagram_Type() { return Read_Opt_Int("ROSE", "FREQ_TYPE", 0) == 1 ? 1 : 2; }

// Runs the extractor over the sheet; the list is empty when it failed.
std::vector<TLineation> Extract(TSuperGrid* Sheet, const std::function<void(TLineation_Extractor&)>& Set)
{
    TLineation_Extractor x(0, Sheet, false);
    Set(x);
    if (!x.ProcessMe()) return {};
    return std::move(x.Lineations);
}

}  // namespace

bool Rose_Master_Object::Draw_Extracted(const std::vector<TLineation>& lineations)
{
    if (lineations.empty()) {
        Devavu_Error("Unable to create diagram - insufficient data.", 0);
        return false;
    }
    return Create_Rosegram(lineations) != 0;
}

Rose_Master_Object::Rose_Master_Object()
{
    const std::string R = "ROSE", A = "AZIMUTH_FILTER", L = "LENGTH_FILTER";
    full_diagram = Read_Opt_Bool(R, "FULL_DIAGRAM", false);
    Azimuth_Filter_1 = Read_Opt_Bool(A, "FILTER_1", false);
    Azimuth_Filter_min_1 = Read_Opt_Float(A, "FILTER_1_MIN", 0.0);
    Azimuth_Filter_max_1 = Read_Opt_Float(A, "FILTER_1_MAX", 0.0);
    Azimuth_Filter_2 = Read_Opt_Bool(A, "FILTER_2", false);
    Azimuth_Filter_min_2 = Read_Opt_Float(A, "FILTER_2_MIN", 0.0);
    Azimuth_Filter_max_2 = Read_Opt_Float(A, "FILTER_2_MAX", 0.0);
    min_length_filter = Read_Opt_Bool(L, "MIN_LENGTH_FILTER", false);
    length_filter_min = Read_Opt_Float(L, "MIN_LENGTH", 0.0);
    max_length_filter = Read_Opt_Bool(L, "MAX_LENGTH_FILTER", false);
    length_filter_max = Read_Opt_Float(L, "MAX_LENGTH", 0.0);
    declination = Read_Opt_Float("GENERAL", "DECLINATION", 0.0);
    rotate_data = Read_Opt_Bool(R, "ROTATE_DATA", false);
    rotation_amount = Read_Opt_Float(R, "ROTATION_AMOUNT", 0.0);
    bidirectional = Read_Opt_Bool(R, "BIDIRECTIONAL", false);
    plot_circles = Read_Opt_Bool(R, "PLOT_CIRCLES", false);
    circle_color = Read_Opt_Color(R, "CIRCLE_COLOR", 0);
    manual_circle_spacing = Read_Opt_Bool(R, "MANUAL_CIRCLE_SPACING", false);
    circle_spacing = Read_Opt_Float(R, "CIRCLE_SPACING", 0.0);
    circle_max_manual = Read_Opt_Bool(R, "CIRCLE_MAX_MANUAL", false);
    circle_max_size = Read_Opt_Float(R, "CIRCLE_MAX_SIZE", 0.0);
    plot_axis_labels = Read_Opt_Bool(R, "PLOT_AXIS_LABELS", false);
    axis_label_color = Read_Opt_Color(R, "AXIS_LABEL_COLOR", 0);
    axis_label_size = Read_Opt_Float(R, "AXIS_LABEL_SIZE", 0.0);
    plot_rays = Read_Opt_Bool(R, "PLOT_RAYS", false);
    ray_color = Read_Opt_Color(R, "RAY_COLOR", 0);
    ray_spacing = Read_Opt_Float(R, "RAY_SPACING", 0.0);
    plot_ray_labels = Read_Opt_Bool(R, "PLOT_RAY_LABELS", false);
    radial_ray_labels = Read_Opt_Bool(R, "RADIAL_RAY_LABELS", false);
    ray_label_color = Read_Opt_Color(R, "RAY_LABEL_COLOR", 0);
    ray_label_size = Read_Opt_Float(R, "RAY_LABEL_SIZE", 0.0);
    ray_label_spacing = Read_Opt_Float(R, "RAY_LABEL_SPACING", 0.0);
    plot_petals = Read_Opt_Bool(R, "PLOT_PETALS", false);
    petal_outline_color = Read_Opt_Color(R, "PETAL_OUTLINE_COLOR", 0);
    petal_outline_thickness = Read_Opt_Int(R, "PETAL_OUTLINE_THICKNESS", 0);
    transparent_petals = Read_Opt_Bool(R, "TRANSPARENT_PETALS", false);
    petal_fill_style = Read_Opt_Int(R, "PETAL_FILL_STYLE", 0);
    petal_fill_color = Read_Opt_Color(R, "FILL_COLOR", 0);
    petal_fill_banded = Read_Opt_Bool(R, "PETAL_FILL_BANDED", false);
    petal_fill_intervals = Read_Opt_Int(R, "PETAL_FILL_INTERVALS", 0);
    background_color = Read_Opt_Color(R, "BACKGROUND_COLOR", 0);
    slightly_anomalous_color = Read_Opt_Color(R, "SLIGHTLY_ANOMALOUS_COLOR", 0);
    moderately_anomalous_color = Read_Opt_Color(R, "MODERATELY_ANOMALOUS_COLOR", 0);
    extremely_anomalous_color = Read_Opt_Color(R, "EXTREMELY_ANOMALOUS_COLOR", 0);
    bin_width = Read_Opt_Float(R, "CELL_WIDTH", 0.0);
    plot_mean_ray = Read_Opt_Bool(R, "PLOT_MEAN_RAY", false);
    mean_ray_color = Read_Opt_Color(R, "MEAN_RAY_COLOR", 0);
    mean_ray_thickness = Read_Opt_Int(R, "MEAN_RAY_THICKNESS", 0);
    mean_ray_arrowhead = Read_Opt_Bool(R, "MEAN_RAY_ARROWHEAD", false);
    mean_ray_arrowhead_size = Read_Opt_Float(R, "MEAN_RAY_ARROWHEAD_SIZE", 0.0);
    plot_mean_arc = Read_Opt_Bool(R, "PLOT_MEAN_ARC", false);
    mean_arc_color = Read_Opt_Color(R, "MEAN_ARC_COLOR", 0);
    mean_arc_thickness = Read_Opt_Int(R, "MEAN_ARC_THICKNESS", 0);
    expected_confidence = Read_Opt_Int(R, "CONFIDENCE_INTERVAL", 95);
    plot_title = Read_Opt_Bool(R, "PLOT_TITLE", false);
    diagram_title = Read_Opt_String(R, "TITLE", "");
    title_color = Read_Opt_Color(R, "TITLE_COLOR", 0);
    title_size = Read_Opt_Float(R, "TITLE_SIZE", 0.0);
    minimum_radius = Read_Opt_Float(R, "MINIMUM_RADIUS", 0.0);
    plot_legend = Read_Opt_Bool(R, "PLOT_LEGEND", false);
    legend_width = Read_Opt_Float(R, "LEGEND_WIDTH", 0.0);
    legend_height = Read_Opt_Float(R, "LEGEND_HEIGHT", 0.0);
    legend_x_offset = Read_Opt_Float(R, "LEGEND_X_OFFSET", 0.0);
    legend_y_offset = Read_Opt_Float(R, "LEGEND_Y_OFFSET", 0.0);
    legend_plot_border = Read_Opt_Bool(R, "LEGEND_PLOT_BORDER", false);
    legend_border_ltype = Read_Opt_LType(R, "LEGEND_BORDER_LTYPE");
    legend_plot_title = Read_Opt_Bool(R, "LEGEND_PLOT_TITLE", false);
    legend_title = Read_Opt_String(R, "LEGEND_TITLE", "");
    legend_title_color = Read_Opt_Color(R, "LEGEND_TITLE_COLOR", 0);
    legend_plot_hor_dividers = Read_Opt_Bool(R, "LEGEND_PLOT_HOR_DIVIDERS", false);
    legend_hor_divider_ltype = Read_Opt_LType(R, "LEGEND_HOR_DIVIDER_LTYPE");
    legend_plot_vert_divider = Read_Opt_Bool(R, "LEGEND_PLOT_VERT_DIVIDER", false);
    legend_vert_divider_ltype = Read_Opt_LType(R, "LEGEND_VERT_DIVIDER_LTYPE");
    legend_left_justification = Read_Opt_Int(R, "LEFT_JUSTIFICATION", 0);
    legend_left_color = Read_Opt_Color(R, "LEFT_COLOR", 0);
    legend_right_justification = Read_Opt_Int(R, "RIGHT_JUSTIFICATION", 0);
    legend_right_color = Read_Opt_Color(R, "RIGHT_COLOR", 0);
    radius_equals_max_value = Read_Opt_Bool(R, "RADIUS_EQUALS_MAX_VALUE", false);
    omit_outermost_label = Read_Opt_Bool(R, "OMIT_OUTERMOST_LABEL", false);
}

bool Rose_Master_Object::Draw_Frequency_Rose(const std::vector<TLineation>& lineations)
{
    rose_type = 1;
    diagram_type = Frequency_Diagram_Type();
    return Create_Rosegram(lineations) != 0;
}

bool Rose_Master_Object::Rose_Diagram_From_Bearings()
{
    Current_Logger->Add("Creating rose diagram from bearings ...");
    rose_type = 1;
    diagram_type = Frequency_Diagram_Type();
    TSuperGrid* sheet = SuperGrid;
    int column = Read_Opt_Int("ROSE", "STRIKE_COLUMN", 0);
    std::unique_ptr<TSuperGrid> loaded;
    const int source = Read_Opt_Int("ROSE", "DATA_SOURCE", 0);
    if (source == 1 || source == 2) {
        if (!Load_Value_Column_Source("ROSE", loaded, column, "X_COLUMN", 1)) return false;
        sheet = loaded.get();
    }
    const std::vector<TLineation> lineations = Extract(sheet, [column](TLineation_Extractor& x) {
        x.Extract_From_Endpoints = false;
        x.Bearing_Column = column;
    });
    return Draw_Extracted(lineations);
}

bool Rose_Master_Object::Rose_Diagram_From_Endpoints()
{
    Current_Logger->Add("Creating rose diagram from endpoints ...");
    rose_type = 2;
    if (Read_Opt_Bool("ROSE", "FREQUENCY_BASED", false))
        diagram_type = Frequency_Diagram_Type();
    else
        diagram_type = Read_Opt_Int("ROSE", "LENGTH_TYPE", 0) == 1 ? 3 : 4;
    TSuperGrid* sheet = SuperGrid;
    int x1 = Read_Opt_Int("ROSE", "X1_COLUMN", 0), y1 = Read_Opt_Int("ROSE", "Y1_COLUMN", 0),
        x2 = Read_Opt_Int("ROSE", "X2_COLUMN", 0), y2 = Read_Opt_Int("ROSE", "Y2_COLUMN", 0);
    std::unique_ptr<TSuperGrid> loaded;
    const int source = Read_Opt_Int("ROSE_ENDPOINTS", "DATA_SOURCE", 0);
    if (source == 1 || source == 2) {
        if (!Load_XYZ_Source("ROSE_ENDPOINTS", true, loaded, x1, y1, x2, y2, false, "DATA_SOURCE")) return false;
        // The Z and G columns hold the second point: map coordinates like the first.
        loaded->ColType[static_cast<std::size_t>(x2)] = loaded->ColType[static_cast<std::size_t>(x1)];
        loaded->ColUnit[static_cast<std::size_t>(x2)] = loaded->ColUnit[static_cast<std::size_t>(x1)];
        loaded->ColType[static_cast<std::size_t>(y2)] = loaded->ColType[static_cast<std::size_t>(y1)];
        loaded->ColUnit[static_cast<std::size_t>(y2)] = loaded->ColUnit[static_cast<std::size_t>(y1)];
        sheet = loaded.get();
    }
    const std::vector<TLineation> lineations = Extract(sheet, [&](TLineation_Extractor& x) {
        x.Extract_From_Endpoints = true;
        x.X1_Column = x1;
        x.Y1_Column = y1;
        x.X2_Column = x2;
        x.Y2_Column = y2;
    });
    return Draw_Extracted(lineations);
}

bool Rose_Master_Object::Grid_Fabric_Lineations(const std::string& grid_file_name, bool dip_direction,
                                                bool bidirectional_data, bool normalise, double minimum_slope,
                                                double& vector_mean, double& r_mag,
                                                std::vector<TLineation>& lineations)
{
    TVN_Grid grid;
    if (!Load_Grid_Logged(&grid, grid_file_name, "rose grid fabric analysis input", nullptr, false)) return false;
    return grid.Fabric_Analysis(dip_direction, bidirectional_data, normalise, minimum_slope, vector_mean, r_mag,
                                lineations);
}

bool Rose_Master_Object::Rose_Diagram_From_Grid(const std::string& grid_file_name, bool dip_direction,
                                                double minimum_slope)
{
    Current_Logger->Add("Creating rose diagram from grid ...");
    double mean = 0, r_mag = 0;
    std::vector<TLineation> lineations;
    if (!Grid_Fabric_Lineations(grid_file_name, dip_direction, true, false, minimum_slope, mean, r_mag, lineations))
        return false;
    // A grid without a steep enough facet still gets its (empty) diagram.
    return Draw_Frequency_Rose(lineations);
}

void Borehole_Fracture_Lineations(int BhId, std::vector<TLineation>& Lineations)
{
    if (!dmf) return;
    TFDQuery& q = dmf->qFractureValues;
    dmf->RefreshDataset(q, BhId, false);
    for (q.First(); !q.Eof(); q.Next()) Lineations.push_back({0, q.FieldByName("Azimuth").AsFloat(), 1.0});
}

bool Rose_Master_Object::Rose_Diagram_From_Logs()
{
    Current_Logger->Add("Creating rose diagram from logs ...");
    if (!dmf) return false;
    std::vector<TLineation> lineations;
    std::unique_ptr<TClientDataSet> boreholes = dmf->BoreholeData(ibhAll, "", "");
    for (boreholes->First(); !boreholes->Eof(); boreholes->Next())
        if (boreholes->FieldByName("Enabled").AsBoolean())
            Borehole_Fracture_Lineations(boreholes->FieldByName("BhId").AsInteger(), lineations);
    if (lineations.empty()) return false;
    return Draw_Frequency_Rose(lineations);
}

bool Rose_Master_Object::Rose_Map()
{
    Current_Logger->Add("Creating rose map from logs ...");
    if (!dmf || !Zb2D_Map) return false;
    std::unique_ptr<TClientDataSet> boreholes = dmf->BoreholeData(ibhEnabled, "", "");
    const double s = Project ? Project->Size(Size_2D) : 0;
    const double w = s * Read_Opt_Float("ROSE_MAP", "WIDTH", 0.0) * 0.005;
    const double h = s * Read_Opt_Float("ROSE_MAP", "HEIGHT", 0.0) * 0.005;
    int placed = 0;
    for (boreholes->First(); !boreholes->Eof(); boreholes->Next()) {
        if (!boreholes->FieldByName("Enabled").AsBoolean()) continue;
        std::vector<TLineation> lineations;
        Borehole_Fracture_Lineations(boreholes->FieldByName("BhId").AsInteger(), lineations);
        if (lineations.empty()) continue;
        diagram_title = boreholes->FieldByName("Name").AsString();
        Zb2D_Object rose(zbChart);
        Zb2D = &rose;
        const bool drawn = Draw_Frequency_Rose(lineations);
        Zb2D = nullptr;
        if (!drawn) break;
        rose.Update_Header();
        const Rectangle_Type b = rose.GetBounds();
        const double m = b.Y_Max > b.Y_Min ? w * (b.X_Max - b.X_Min) / (b.Y_Max - b.Y_Min) : w;
        const double x = boreholes->FieldByName("ProjectX").AsFloat(), y = boreholes->FieldByName("ProjectY").AsFloat();
        Rectangle_Type r{};
        r.X_Min = x - m;
        r.X_Max = x + m;
        r.Y_Min = y - h;
        r.Y_Max = y + h;
        rose.Rescale(r);
        Zb2D_Map->Append(rose);
        ++placed;
    }
    if (placed == 0) {
        Devavu_Error("Unable to generate at least one rose diagram.", 0);
        return false;
    }
    return true;
}
