#include "commands/Command_Columns.h"

#include <algorithm>
#include <cstdio>

namespace {

struct TColumn_Row {
    std::vector<int> Commands;
    const char* Section;
    int XY, Z, Required;
    std::vector<std::string> Keys;
    std::vector<std::string> Titles;
};

const std::vector<TColumn_Row>& Column_Rows()
{
    static const std::vector<TColumn_Row> rows = {
    {{90}, "BETA_INTERSECTIONS", 0, 0, 2,
     {"DIR_COLUMN", "DIP_COLUMN"},
     {"Direction", "Dip"}},
    {{91}, "BETA_PAIRS", 0, 0, 4,
     {"DIR_1_COLUMN", "DIP_1_COLUMN", "DIR_2_COLUMN", "DIP_2_COLUMN"},
     {"Direction 1", "Dip 1", "Direction 2", "Dip 2"}},
    {{117, 118, 119}, "HYDROGRAPH", 0, 0, 2,
     {"DATE_COLUMN", "D1_COLUMN"},
     {"Date", "Precipitation"}},
    {{133}, "BOREHOLE_SURVEY", 0, 1, 3,
     {"DEPTH_COLUMN", "BEARING_COLUMN", "INCLINATION_COLUMN"},
     {"Depth", "Bearing", "Inclination"}},
    {{141}, "CLAIM_AREA", 8, 0, 8,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "X3_COLUMN", "Y3_COLUMN", "X4_COLUMN", "Y4_COLUMN"},
     {"X1", "Y1", "X2", "Y2", "X3", "Y3", "X4", "Y4"}},
    {{142}, "CLAIM_MAP", 8, 0, 8,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "X3_COLUMN", "Y3_COLUMN", "X4_COLUMN", "Y4_COLUMN", "TITLE_COLUMN", "PATTERN_COLUMN"},
     {"X1", "Y1", "X2", "Y2", "X3", "Y3", "X4", "Y4", "Title", "Pattern"}},
    {{162, 902}, "CONTOUR_ANIMATION", 2, 0, 4,
     {"X_COLUMN", "Y_COLUMN", "T_COLUMN", "Z_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Date and Time", "Value"}},
    {{188}, "DIPS", 2, 0, 4,
     {"X_COLUMN", "Y_COLUMN", "DIRECTION_COLUMN", "DIP_COLUMN", "COLOR_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Direction", "Dip", "Color"}},
    {{191}, "DIPS", 2, 1, 5,
     {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "DIRECTION_COLUMN", "DIP_COLUMN", "COLOR_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Z (Elevation)", "Direction", "Dip Angle", "Color"}},
    {{192}, "DISC_PLOT", 2, 1, 5,
     {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "DIRECTION_COLUMN", "DIP_COLUMN", "TITLE_COLUMN", "COLOR_COLUMN", "RADIUS_COLUMN", "APERTURE_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Z (Elevation)", "Direction", "Dip Angle", "Title", "Color", "Radius", "Aperture"}},
    {{193}, "DIPS", 2, 1, 5,
     {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "DIRECTION_COLUMN", "DIP_COLUMN", "COLOR_COLUMN", "RADIUS_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Z (Elevation)", "Direction", "Dip Angle", "Color", "Radius"}},
    {{200, 361, 532, 745, 746, 796, 921, 1024}, "HYDROCHEM", 0, 0, 8,
     {"NA_COLUMN", "K_COLUMN", "CA_COLUMN", "MG_COLUMN", "CL_COLUMN", "HCO3_COLUMN", "CO3_COLUMN", "SO4_COLUMN", "CATION_A_COLUMN", "CATION_B_COLUMN", "CATION_C_COLUMN", "CATION_D_COLUMN", "ANION_A_COLUMN", "ANION_B_COLUMN", "ANION_C_COLUMN", "ANION_D_COLUMN", "NITRATE_COLUMN", "ID_COLUMN", "SYMBOL_COLUMN", "LINE_STYLE_COLUMN", "DATE_COLUMN", "SAMPLE_X_COLUMN", "SAMPLE_Y_COLUMN", "SAMPLE_Z_COLUMN"},
     {"Na", "K", "Ca", "Mg", "Cl", "HCO3", "CO3", "SO4", "Cation A", "Cation B", "Cation C", "Cation D", "Anion A", "Anion B", "Anion C", "Anion D", "Nitrate", "Sample ID", "Symbol", "Line Style", "Date", "X (Easting)", "Y (Northing)", "Z (Elevation)"}},
    {{274}, "GRIDS_2_LOGS", 0, 0, 3,
     {"UNIT_NAME_COLUMN", "SUPERFACE_COLUMN", "SUBFACE_COLUMN"},
     {"Title", "Superface", "Subface"}},
    {{282}, "ANOMALY_MAP", 0, 0, 2,
     {"GRID_COLUMN", "WEIGHT_COLUMN"},
     {"Grid Name", "Weight"}},
    {{305, 314}, "GRID_SLICE", 0, 0, 1,
     {"GRID_COLUMN", "CAPTION_COLUMN", "STYLE_COLUMN", "SYMBOL_COLUMN"},
     {"Grid File", "Caption", "Line Style", "Symbol"}},
    {{312, 317}, "GRIDS_TO_STRAT", 0, 0, 4,
     {"TITLE_COLUMN", "SUPERFACE_COLUMN", "SUBFACE_COLUMN", "COLOR_COLUMN"},
     {"Title", "Superface", "Subface", "Color"}},
    {{315}, "GRIDS_TO_SOLID", 0, 0, 3,
     {"SUPERFACE_COLUMN", "SUBFACE_COLUMN", "G_COLUMN"},
     {"Superface", "Subface", "G Value"}},
    {{324}, "GT_VOLUMETRICS", 2, 1, 4,
     {"X_COLUMN", "Y_COLUMN", "THICKNESS_COLUMN", "GRADE_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Thickness", "Grade (%)"}},
    {{325}, "GT_VOLUMETRICS", 2, 2, 5,
     {"X_COLUMN", "Y_COLUMN", "Z_MIN_COLUMN", "Z_MAX_COLUMN", "GRADE_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Base Elevation", "Top Elevation", "Grade"}},
    {{331}, "H_PANELS", 8, 1, 10,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "X3_COLUMN", "Y3_COLUMN", "X4_COLUMN", "Y4_COLUMN", "Z_COLUMN", "FILE_COLUMN", "NAME_COLUMN"},
     {"Easting 1", "Northing 1", "Easting 2", "Northing 2", "Easting 3", "Northing 3", "Easting 4", "Northing 4", "Elevation", "Image File", "Layer Name"}},
    {{332}, "H_TANKS", 4, 3, 8,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z_COLUMN", "RADIUS_COLUMN", "OFFSET_COLUMN", "COLOR_COLUMN", "ID_COLUMN"},
     {"Easting 1", "Northing 1", "Easting 2", "Northing 2", "Elevation", "Radius", "Label Offset", "Color", "ID"}},
    {{333}, "HYDROGRAPH", 0, 0, 3,
     {"DATE_COLUMN", "D1_COLUMN", "D2_COLUMN"},
     {"Date", "Precipitation", "Water Level"}},
    {{356}, "RASTER2VNZ", 4, 0, 5,
     {"MIN_X_COLUMN", "MIN_Y_COLUMN", "MAX_X_COLUMN", "MAX_Y_COLUMN", "INPUT_COLUMN"},
     {"Min X", "Min Y", "Max X", "Max Y", "Image File"}},
    {{370}, "GE_CIRCLES", 2, 0, 2,
     {"X_COLUMN", "Y_COLUMN", "LABEL_COLUMN", "RADIUS_COLUMN", "RADIUS_Z_COLUMN", "PERIMETER_COLOR_COLUMN", "PERIMETER_Z_COLUMN", "FILL_COLOR_COLUMN", "FILL_Z_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Label", "Radius", "Radius Value", "Perimeter Color", "Perimeter Color Value", "Fill Color", "Fill Color Value"}},
    {{371}, "GE_CLAIMMAP", 8, 0, 8,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "X3_COLUMN", "Y3_COLUMN", "X4_COLUMN", "Y4_COLUMN", "TITLE_COLUMN", "COLOR_COLUMN", "DATE_COLUMN"},
     {"Easting 1", "Northing 1", "Easting 2", "Northing 2", "Easting 3", "Northing 3", "Easting 4", "Northing 4", "Title", "Color", "Date"}},
    {{373, 374}, "GE_C", 2, 0, 2,
     {"X_COLUMN", "Y_COLUMN", "LABEL_COLUMN", "RADIUS_COLUMN", "RADIUS_Z_COLUMN", "HEIGHT_COLUMN", "HEIGHT_Z_COLUMN", "FILL_COLOR_COLUMN", "FILL_Z_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Label", "Radius", "Radius Value", "Height", "Height Value", "Fill Color", "Fill Color Value"}},
    {{389}, "GE_GOLFSIM01", 4, 2, 7,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "ID_COLUMN"},
     {"Tee X", "Tee Y", "Pin X", "Pin Y", "Tee Elevation", "Pin Elevation", "Hole ID"}},
    {{390}, "GE_ICONS", 2, 0, 2,
     {"X_COLUMN", "Y_COLUMN", "LABEL_COLUMN", "ICON_COLUMN", "SIZE_COLUMN", "SIZE_Z_COLUMN", "ALTITUDE_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Label", "Icon", "Size", "Size Value", "Altitude"}},
    {{391}, "GE_LEASE_MAP_ADVANCED", 0, 0, 5,
     {"MERIDIAN_COLUMN", "RANGE_COLUMN", "TOWNSHIP_COLUMN", "SECTION_COLUMN", "LEGAL_COLUMN", "TITLE_COLUMN", "COLOR_COLUMN", "DATE_COLUMN"},
     {"Meridian", "Range", "Township", "Section", "Legal Description", "Title", "Color", "Date"}},
    {{407}, "PREDEF_POLY", 0, 0, 1,
     {"NAME_COLUMN", "COLOR_COLUMN", "COLOR_Z_COLUMN", "ELEVATION_COLUMN", "Z_COLUMN"},
     {"Polygon Name", "Color", "Color Value", "Elevation", "Elevation Value"}},
    {{423}, "LEASE_AREA", 0, 0, 5,
     {"MERIDIAN_COLUMN", "RANGE_COLUMN", "TOWNSHIP_COLUMN", "SECTION_COLUMN", "LEGAL_COLUMN"},
     {"Meridian", "Range", "Township", "Section", "Legal Description"}},
    {{424}, "LEASE_MAP", 0, 0, 5,
     {"MERIDIAN_COLUMN", "RANGE_COLUMN", "TOWNSHIP_COLUMN", "SECTION_COLUMN", "LEGAL_COLUMN", "TITLE_COLUMN", "PATTERN_COLUMN"},
     {"Meridian", "Range", "Township", "Section", "Legal Description", "Title", "Pattern"}},
    {{430}, "LINGRID", 4, 0, 4,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN"},
     {"X1 (Easting)", "Y1 (Northing)", "X2 (Easting)", "Y2 (Northing)"}},
    {{451}, "LITH_MODEL_XY", 0, 0, 1,
     {"G_VALUE_COL"},
     {"G-Value"}},
    {{479}, "MONTAGE_2D", 0, 0, 1,
     {"FILE_COLUMN", "X_MIN_COLUMN", "Y_MIN_COLUMN", "X_MAX_COLUMN", "Y_MAX_COLUMN"},
     {"Zembra2D File", "Minimum X", "Minimum Y", "Maximum X", "Maximum Y"}},
    {{482}, "MOVEMENT", 4, 2, 8,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "DATE_1_COLUMN", "DATE_2_COLUMN"},
     {"X1", "Y1", "X2", "Y2", "Z1", "Z2", "Date 1", "Date 2"}},
    {{486}, "MULTIHIST", 0, 0, 2,
     {"STARTING_COLUMN", "ENDING_COLUMN"},
     {"First Column", "Last Column"}},
    {{524}, "POLYBLOCK", 0, 0, 4,
     {"FILE_COLUMN", "LOWER_ELEVATION_COLUMN", "UPPER_ELEVATION_COLUMN", "G_COLUMN"},
     {"Polygon File", "Lower Elevation", "Upper Elevation", "G Value"}},
    {{541}, "POLAR_TO_XY", 0, 0, 2,
     {"BEARING_COLUMN", "DISTANCE_COLUMN", "ORIGIN_X_COLUMN", "ORIGIN_Y_COLUMN"},
     {"Bearing", "Distance", "Origin X", "Origin Y"}},
    {{542}, "GU_POLYCONNECTOR", 0, 0, 3,
     {"FILE_A_COLUMN", "FILE_B_COLUMN", "COLOR_COLUMN", "NAME_COLUMN"},
     {"File A", "File B", "Color", "Name"}},
    {{585}, "IMAGES_TO_POLYLINES", 0, 2, 0,
     {"TOP_ELEV_COL", "BASE_ELEV_COL", "TITLE_COL", "IMAGE_COL", "POLYLINE_COL"},
     {"Top Elevation", "Base Elevation", "Line Title", "Image File", "Polyline"}},
    {{595}, "RESCALE_XY", 2, 0, 2,
     {"X_INPUT", "Y_INPUT"},
     {"X (Easting)", "Y (Northing)"}},
    {{596}, "RES2D", 2, 2, 3,
     {"X_COLUMN", "Y_COLUMN", "THICKNESS_COLUMN", "OVERBURDEN_COLUMN", "A_COLUMN", "B_COLUMN", "C_COLUMN", "D_COLUMN", "E_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Ore Thickness", "Overburden Thickness", "Filter A", "Filter B", "Filter C", "Filter D", "Filter E"}},
    {{603}, "ROTATE_PLANES", 0, 0, 2,
     {"INPUT_DIRECTION_COLUMN", "INPUT_DIP_COLUMN"},
     {"Direction", "Dip"}},
    {{604}, "ROTATE_XY", 2, 0, 2,
     {"X_INPUT", "Y_INPUT"},
     {"X (Easting)", "Y (Northing)"}},
    {{613}, "COLUMN_MATH", 0, 0, 2,
     {"COLUMN_A", "COLUMN_B"},
     {"Column A", "Column B"}},
    {{616}, "COLUMN_FIX", 0, 0, 2,
     {"STARTING_COLUMN", "ENDING_COLUMN"},
     {"First Column", "Last Column"}},
    {{620}, "COLUMN_MERGE", 0, 0, 2,
     {"COLUMN_A", "COLUMN_B"},
     {"Column A", "Column B"}},
    {{649}, "RGB_TO_DECIMAL", 0, 0, 3,
     {"RED_COLUMN", "GREEN_COLUMN", "BLUE_COLUMN"},
     {"Red", "Green", "Blue"}},
    {{664}, "SCAN_DATASHEET", 2, 1, 2,
     {"X_COLUMN", "Y_COLUMN", "Z_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Z (Elevation)"}},
    {{665}, "SCATCLASS_1", 0, 0, 2,
     {"X_COLUMN", "Y_COLUMN", "SYMBOL_COLUMN"},
     {"Nb/Y", "Zr/TiO2", "Symbol"}},
    {{670}, "SHIFT_XY", 2, 0, 2,
     {"X_INPUT", "Y_INPUT"},
     {"X (Easting)", "Y (Northing)"}},
    {{678}, "SIEVE", 0, 0, 7,
     {"SAMPLE_ID_COLUMN", "SYMBOL_COLUMN", "LINE_STYLE_COLUMN", "TOTAL_MASS_COLUMN", "FIRST_SIEVE_COLUMN", "LAST_SIEVE_COLUMN", "REMAINDER_COLUMN"},
     {"Sample ID", "Symbol", "Line Style", "Total Weight", "First Sieve", "Last Sieve", "Remainder"}},
    {{687}, "SOLID2ZONES", 0, 0, 3,
     {"INPUT_GRID_A", "INPUT_GRID_B", "OUTPUT_GRID"},
     {"Upper Grid", "Lower Grid", "Output Grid"}},
    {{693}, "SOLID_DISPLAY_POINTS", 2, 1, 3,
     {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "LOOKUP_COLUMN", "SIZE_COLUMN", "SIZE_G_COLUMN", "COLOR_COLUMN", "COLOR_G_COLUMN", "LABEL_COLUMN", "COLOR_TABLE_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Z (Elevation)", "Table Lookup", "Size", "Size Value", "Color", "Color Value", "Label", "Color Table Value"}},
    {{729}, "SOLID_TABLE_FILTER", 0, 0, 3,
     {"MIN_COLUMN", "MAX_COLUMN", "REPLACEMENT_COLUMN"},
     {"Minimum", "Maximum", "Replacement"}},
    {{730}, "TUBE_FILTER", 4, 3, 7,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "RADIUS_COLUMN"},
     {"X1", "Y1", "X2", "Y2", "Z1", "Z2", "Radius"}},
    {{733, 735}, "SPHEREPLOT", 2, 0, 2,
     {"X_COLUMN", "Y_COLUMN"},
     {"Longitude", "Latitude"}},
    {{737}, "SPHEREPLOT", 2, 0, 2,
     {"X_COLUMN", "Y_COLUMN", "POINT_COLOR_COLUMN", "POINT_SIZE_COLUMN", "POINT_RADIUS_COLUMN", "LABEL_COLUMN"},
     {"Longitude", "Latitude", "Point Color", "Point Size", "Point Radius", "Label"}},
    {{739}, "SPOT_LEASE", 0, 0, 5,
     {"MERIDIAN_COLUMN", "RANGE_COLUMN", "TOWNSHIP_COLUMN", "SECTION_COLUMN", "LEGAL_COLUMN"},
     {"Meridian", "Range", "Township", "Section", "Legal Description"}},
    {{743}, "STEREO", 0, 0, 2,
     {"STRIKE_COLUMN", "DIP_COLUMN", "RAKE_COLUMN"},
     {"Direction", "Dip", "Rake Angle"}},
    {{798}, "TERNARY", 0, 0, 3,
     {"UPPER_COLUMN", "LEFT_COLUMN", "RIGHT_COLUMN", "COLUMN_1", "COLMSYM_SYMBOL_COLUMN"},
     {"Upper Vertex", "Left Vertex", "Right Vertex", "Label", "Symbol"}},
    {{799}, "TERNARY_MAP", 2, 0, 3,
     {"X_COLUMN", "Y_COLUMN", "FILE_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Diagram File"}},
    {{800}, "3POINT", 6, 3, 9,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "X3_COLUMN", "Y3_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "Z3_COLUMN"},
     {"X1", "Y1", "X2", "Y2", "X3", "Y3", "Z1", "Z2", "Z3"}},
    {{806}, "TRIANGLES_3D", 6, 3, 10,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "X3_COLUMN", "Y3_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "Z3_COLUMN", "COLOR_COLUMN"},
     {"Easting 1", "Northing 1", "Easting 2", "Northing 2", "Easting 3", "Northing 3", "Elevation 1", "Elevation 2", "Elevation 3", "Color"}},
    {{808}, "TRISURV", 2, 1, 8,
     {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "POINT_COLUMN", "START_COLUMN", "STOP_COLUMN", "AZIMUTH_COLUMN", "INCLINATION_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Z (Elevation)", "Station Number", "From", "To", "Azimuth", "Inclination"}},
    {{809}, "TUBES", 4, 2, 6,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "ID_COLUMN", "VARICOLOR_COLUMN", "VARIMAGE_COLUMN", "RADIUS_COLUMN"},
     {"Easting 1", "Northing 1", "Easting 2", "Northing 2", "Elevation 1", "Elevation 2", "Name", "Color", "Image", "Radius"}},
    {{825}, "V_PANELS_SOLID_INPUT", 4, 2, 7,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "FILE_COLUMN"},
     {"Lower-left Easting", "Lower-left Northing", "Upper-right Easting", "Upper-right Northing", "Base Elevation", "Top Elevation", "Image File"}},
    {{826}, "V_PANELS_TO_XYZG", 4, 2, 7,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "FILE_COLUMN"},
     {"Lower-left Easting", "Lower-left Northing", "Upper-right Easting", "Upper-right Northing", "Base Elevation", "Top Elevation", "Image File"}},
    {{827}, "V_PANELS", 4, 2, 7,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "FILE_COLUMN", "NAME_COLUMN", "LEFT_MARGIN_COLUMN", "RIGHT_MARGIN_COLUMN", "TOP_MARGIN_COLUMN", "BASE_MARGIN_COLUMN"},
     {"Lower-left Easting", "Lower-left Northing", "Upper-right Easting", "Upper-right Northing", "Base Elevation", "Top Elevation", "Image File", "Layer Name", "Left Margin", "Right Margin", "Top Margin", "Base Margin"}},
    {{839}, "XY_2_POLAR", 2, 0, 2,
     {"X_COLUMN", "Y_COLUMN"},
     {"X (Easting)", "Y (Northing)"}},
    {{844}, "XYZ_TO_POLAR", 2, 1, 3,
     {"X_COLUMN", "Y_COLUMN", "Z_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Z (Elevation)"}},
    {{869}, "TRI2FAULT", 6, 3, 9,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "X3_COLUMN", "Y3_COLUMN", "Z1_COLUMN", "Z2_COLUMN", "Z3_COLUMN"},
     {"Easting 1", "Northing 1", "Easting 2", "Northing 2", "Easting 3", "Northing 3", "Elevation 1", "Elevation 2", "Elevation 3"}},
    {{914}, "GE_SURVEY_TO_POINTS", 2, 1, 5,
     {"X_COLUMN", "Y_COLUMN", "SURVEY_DISTANCE_COLUMN", "POINT_NUMBER_COLUMN", "DESCRIPTION_COLUMN", "SURVEY_FROM_COLUMN", "SURVEY_TO_COLUMN", "SURVEY_BEARING_COLUMN"},
     {"Station X", "Station Y", "Distance", "Station Number", "Description", "From Station", "To Station", "Bearing"}},
    {{915}, "GE_SURVEY_TO_POLYGONS", 2, 1, 14,
     {"X_COLUMN", "Y_COLUMN", "SURVEY_DISTANCE_COLUMN", "POINT_NUMBER_COLUMN", "DESCRIPTION_COLUMN", "SURVEY_FROM_COLUMN", "SURVEY_TO_COLUMN", "SURVEY_BEARING_COLUMN", "POLYGON_NAME_COLUMN", "POLYGON_COLOR_COLUMN", "POLYGON_VERTEX_1_COLUMN", "POLYGON_VERTEX_2_COLUMN", "POLYGON_VERTEX_3_COLUMN", "POLYGON_VERTEX_4_COLUMN"},
     {"Station X", "Station Y", "Distance", "Station Number", "Description", "From Station", "To Station", "Bearing", "Polygon Name", "Polygon Color", "Vertex 1", "Vertex 2", "Vertex 3", "Vertex 4"}},
    {{968}, "DOCUMENT_BUILDER", 0, 0, 0,
     {"FILE_COLUMN", "CAPTION_COLUMN"},
     {"File Name", "Caption"}},
    {{970}, "AML_IMPORT", 2, 1, 12,
     {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "ID_COLUMN", "ROCK_COLUMN", "RUBBLE_COLUMN", "GROUT_COLUMN", "SAND_COLUMN", "VOID_COLUMN", "COAL_COLUMN", "FLOOR_COLUMN", "TD_COLUMN"},
     {"Longitude", "Latitude", "Collar Elevation", "Borehole ID", "Depth to Top of Rock", "Depth to Top of Rubble", "Depth to Top of Grout", "Depth to Sand Slurry", "Depth to Top of Void", "Depth to Top of Coal", "Depth to Floor", "Total Drilled Depth"}},
    {{1005}, "GRIDS_TO_STRAT2", 0, 0, 3,
     {"CAPTION_COLUMN", "GRID_COLUMN", "COLOR_COLUMN"},
     {"Caption", "Grid File", "Color"}},
    {{1014}, "IMAGES_TO_POLYLINES", 0, 0, 1,
     {"IMAGE_COL"},
     {"Image File"}},
    {{1017}, "STEREO_3D", 0, 0, 2,
     {"DIRECTION_COLUMN", "DIP_COLUMN"},
     {"Dip Direction", "Dip Angle"}},
    {{1045}, "TAG3D", 2, 2, 4,
     {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "Z_LABEL_COLUMN", "LABEL_COLUMN"},
     {"Easting", "Northing", "Elevation", "Label Elevation", "Label"}},
    {{1048}, "LINESURVEY2XYZ", 4, 0, 6,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN", "LINE_ID_COLUMN", "RESISTIVITY_COLUMN", "POLYGON_COLUMN"},
     {"Start Easting", "Start Northing", "End Easting", "End Northing", "Line ID", "Resistivity Datasheet", "Clipping Polygon Datasheet"}},
    {{1051}, "GRIDS_2_BLOCK", 0, 0, 2,
     {"SUPERFACE_COLUMN", "G_COLUMN"},
     {"Superface", "G Value"}},
    {{1053}, "CIRCLEGRAM", 0, 0, 8,
     {"CAPTION", "RADIUS_1", "RADIUS_2", "FILL_COLOR", "AZI_1", "AZI_2", "AZIMUTH_OFFSET", "RADIUS_OFFSET"},
     {"Caption", "Minimum Radius", "Maximum Radius", "Fill Color", "Minimum Azimuth", "Maximum Azimuth", "Azimuth Offset", "Radius Offset"}},
    {{1055}, "BOUGUER_POINTS", 2, 1, 4,
     {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "G_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Z (Elevation)", "Observed Gravity"}},
    {{1083}, "WINDROSE", 0, 0, 3,
     {"ID_COLUMN", "DIRECTION_COLUMN", "SPEED_COLUMN", "X_COLUMN", "Y_COLUMN"},
     {"Station ID", "Direction", "Speed", "X (optional)", "Y (optional)"}},
    {{1097}, "TRENCH_REPORT", 4, 0, 4,
     {"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN"},
     {"X1 (Easting)", "Y1 (Northing)", "X2 (Easting)", "Y2 (Northing)"}},
    {{1098}, "INFRASTRUCTURE_QUICK", 2, 1, 2,
     {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "GROUP_COLUMN", "NAME_COLUMN"},
     {"X (Easting)", "Y (Northing)", "Z (Elevation)", "Group", "Name"}},
    };
    return rows;
}

struct TKind_Row {
    int Code;
    std::vector<int> Commands;
};

const std::vector<TKind_Row>& Kind_Rows()
{
    static const std::vector<TKind_Row> rows = {
    {1, {385, 386, 400, 403, 885, 957, 987, 992, 1012, 1091}},
    {2, {164, 189, 216, 297, 307, 309, 369, 405, 495, 535, 539, 540, 694, 804, 805, 807, 820, 842, 843, 845, 847, 849, 993, 1050, 1060, 1081}},
    {3, {215, 401, 404, 521, 705, 720, 846, 1082}},
    {4, {814}},
    {5, {86, 87, 301, 316, 328, 451, 485, 491, 492, 536, 559, 576, 612, 614, 617, 619, 623, 630, 732, 734, 736, 741, 742, 768, 801, 815, 883, 897, 911, 988}},
    {6, {406, 671, 912, 959}},
    {7, {523}},
    {8, {375, 376, 393, 394, 395, 396, 412, 429, 431, 432, 840}},
    {9, {228, 366, 377, 378, 379, 380, 381, 382, 384, 388, 409, 413, 414, 415, 416, 527, 544, 819, 828}},
    };
    return rows;
}

bool Contains(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }

const std::vector<int> kMultivar = {89, 134, 531, 738, 1018, 1019, 1061};

void Multivariate_Row(int Command, TCommand_Input_Columns& r)
{
    r.Section = "MULTIVAR";
    r.Keys = {"X_COLUMN", "Y_COLUMN"};
    r.Titles = {"X (Easting)", "Y (Northing)"};
    for (int i = 1; i <= 12; ++i) {
        char key[16], title[24];
        std::snprintf(key, sizeof key, "COLUMN_%.2d", i);
        std::snprintf(title, sizeof title, "Component %d", i);
        r.Keys.push_back(key);
        r.Titles.push_back(title);
    }
    if (Command == 531) {
        r.Keys.insert(r.Keys.end(), {"LOCATION_COLUMN", "SIZE_COLUMN"});
        r.Titles.insert(r.Titles.end(), {"Layer Name", "Size"});
    } else if (Command == 1018) {
        r.Keys.push_back("LAYER_NAME_COLUMN");
        r.Titles.push_back("Layer Name");
    } else if (Command == 1019) {
        r.Section = "SPINDLEGRAM";
        r.Keys.push_back("SAMPLE_ID_COLUMN");
        r.Titles.push_back("Sample ID");
    } else if (Command == 1061) {
        r.Section = "DENDROGRAM";
        r.Keys.push_back("TITLE_COLUMN");
        r.Titles.push_back("Title");
    }
    r.XY_Count = 2;
    r.Z_Count = 0;
    r.Required_Count = 2;
}

void Survey_Row(int Command, TCommand_Input_Columns& r)
{
    r.Section = "SURVEY";
    r.Keys = {"STATION_X_COLUMN", "STATION_Y_COLUMN", "STATION_Z_COLUMN", "STATION_NUMBER_COLUMN",
              "STATION_DESCRIPTION_COLUMN", "FROM_COLUMN", "TO_COLUMN", "BEARING_COLUMN",
              "INCLINATION_COLUMN", "DISTANCE_COLUMN", "INSTRUMENT_HEIGHT_COLUMN", "TARGET_HEIGHT_COLUMN"};
    r.Titles = {"Station Easting", "Station Northing", "Station Elevation", "Station Number",
                "Station Description", "From", "To", "Bearing", "Inclination", "Distance",
                "Instrument Height", "Target Height"};
    if (Command == 774) {
        r.Keys.insert(r.Keys.end(), {"INITIAL_RADIUS_COLUMN", "FINAL_RADIUS_COLUMN", "COLOR_COLUMN"});
        r.Titles.insert(r.Titles.end(), {"Initial Radius", "Final Radius", "Color"});
    } else if (Command == 773) {
        for (int i = 1; i <= 4; ++i) {
            r.Keys.push_back("PANEL_POINT_" + std::to_string(i) + "_COLUMN");
            r.Titles.push_back("Panel Point " + std::to_string(i));
        }
    }
    r.XY_Count = 2;
    r.Z_Count = 1;
    r.Required_Count = 0;
}

}  // namespace

TCommand_Input_Columns Get_Command_Input_Columns(int Command)
{
    TCommand_Input_Columns r;
    if (Contains(kMultivar, Command)) {
        Multivariate_Row(Command, r);
    } else if (Command >= 772 && Command <= 776) {
        Survey_Row(Command, r);
    } else {
        for (const TColumn_Row& row : Column_Rows()) {
            if (!Contains(row.Commands, Command)) continue;
            r.Section = row.Section;
            r.Keys = row.Keys;
            r.Titles = row.Titles;
            r.XY_Count = row.XY;
            r.Z_Count = row.Z;
            r.Required_Count = row.Required;
            break;
        }
    }
    return r;
}

void Get_Command_Input_Columns(int Command, std::string& Section, std::vector<std::string>& Keys,
                               std::vector<std::string>& Titles, int& XY_Count, int& Z_Count,
                               int& Required_Count)
{
    TCommand_Input_Columns r = Get_Command_Input_Columns(Command);
    Section = std::move(r.Section);
    Keys = std::move(r.Keys);
    Titles = std::move(r.Titles);
    XY_Count = r.XY_Count;
    Z_Count = r.Z_Count;
    Required_Count = r.Required_Count;
}

int Command_Input_Kind(int Command)
{
    for (const TKind_Row& row : Kind_Rows())
        if (Contains(row.Commands, Command)) return row.Code;
    if (Contains(kMultivar, Command) || (Command >= 772 && Command <= 776)) return 10;
    for (const TColumn_Row& row : Column_Rows())
        if (Contains(row.Commands, Command)) return 10;
    return 0;
}

std::string Ascii_Column_Key(int Command, const std::string& Key)
{
    if (Key == "Z_COLUMN") return "ASCII_EXTRA_Z_COLUMN";
    if (Command == 1083 && Key == "Y_COLUMN") return "ASCII_STATION_Y_COLUMN";
    return "ASCII_" + Key;
}

std::string External_Text_Column_Key(int Command, int Position)
{
    static const char* const first[] = {"ASCII_X_COLUMN", "ASCII_Y_COLUMN", "ASCII_Z_COLUMN", "ASCII_G_COLUMN"};
    if (Position >= 0 && Position < 4) return first[Position];
    TCommand_Input_Columns r = Get_Command_Input_Columns(Command);
    if (Position < 0 || Position >= static_cast<int>(r.Keys.size())) return std::string();
    return Ascii_Column_Key(Command, r.Keys[static_cast<size_t>(Position)]);
}

std::string External_Workbook_Column_Key(int Command, int Position)
{
    static const char* const first[] = {"EXCEL_X_COLUMN", "EXCEL_Y_COLUMN", "EXCEL_Z_COLUMN", "EXCEL_G_COLUMN"};
    if (Position >= 0 && Position < 4) return first[Position];
    if (Position < 0) return std::string();
    if ((Command == 773 || Command == 774) && Position >= 12) {
        TCommand_Input_Columns r = Get_Command_Input_Columns(Command);
        if (Position < static_cast<int>(r.Keys.size())) return "EXCEL_" + r.Keys[static_cast<size_t>(Position)];
    }
    return "EXCEL_EXTRA_COLUMN_" + std::to_string(Position - 4);
}
