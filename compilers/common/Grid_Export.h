#pragma once
// The grid export: TGrid_Export loads one grid file (GRID_EXPORT INPUT_GRID, nulls replaced by
// NULL_REPLACEMENT when REPLACE_NULLS is on) and writes it to one of fifteen outside formats,
// chosen by command: 259 DXF mesh (GRID_2_DXF_MATRIX), 260 ENZ, 261 ESRI ASCII, 263 Geosoft GXF,
// 266 Kvtm, 268 Vn7, 269 point shapefile, 275 Surfer 6, 276 and 277 Surfer 7 (the same file),
// 278 Surfer ASCII, 279 text matrix, 280 XYZ text, 281 Vistapro, 1085 GeoTIFF; each into its
// section's OUTPUT_FILE. The text options (XY_DECIMALS, Z_DECIMALS, DELIMITER, EXPORT_NULLS,
// INCLUDE_HEADER) are GRID_EXPORT's. With GRID_CONVERSION BULK every ".VnGrd" directly in
// SYS PROJECT_FOLDER is exported in turn, OUTPUT_FILE set to its name with the format's
// extension. Messages and progress go to the current logger.
//
// Every writer's outcome counts: a missing or unreadable input, a failed output check or a
// writer that writes nothing fails the export (in bulk mode the other files still follow), and
// a failed file leaves an old one as it was.

#include <memory>
#include <string>
#include <vector>

class TVN_Grid;

class TGrid_Export {
public:
    // Reads GRID_EXPORT INPUT_GRID, REPLACE_NULLS and NULL_REPLACEMENT.
    TGrid_Export();
    TGrid_Export(const std::string& file_name, bool null_replace, double null_value);
    ~TGrid_Export();

    bool Open_Input_File();

    bool Export_Grid_To_Ascii_Matrix(const std::string& output_file_name, int z_decimals, int delimiter);
    bool Export_Grid_To_Ascii_Xyz(const std::string& output_file_name, bool export_nulls, bool ascii_xyz_header,
                                  int xy_decimals, int z_decimals, int delimiter);
    bool Export_Grid_To_Dxf_Matrix(const std::string& output_file_name, int dxf_layer, int dxf_color,
                                   bool dxf_rescale, double dxf_horizontal_scaler, double dxf_vertical_scaler,
                                   bool dxf_plot_skirt, bool dxf_auto_skirt, double dxf_skirt_elevation);
    bool Export_Grid_To_Enz_Format(const std::string& output_file_name);
    bool Export_Grid_To_Esri_Ascii(const std::string& output_file_name, int xy_decimals, int z_decimals);
    bool Export_Grid_To_GeoTiff(const std::string& output_file_name);
    bool Export_Grid_To_Gxf_Format(const std::string& input_file_name, const std::string& output_file_name);
    bool Export_Grid_To_Kvtm_Format(const std::string& output_file_name);
    bool Export_Grid_To_Vn7_Format(const std::string& output_file_name);
    bool Export_Grid_To_Surfer_Ascii(const std::string& output_file_name);
    bool Export_Grid_To_Surfer_Binary(const std::string& output_file_name);
    bool Export_Grid_To_Surfer_7_Binary(const std::string& output_file_name);
    bool Export_Grid_To_Vistapro(const std::string& output_file_name);
    bool Export_Grid_To_Shape(const std::string& output_file_name, bool elevations);

    std::unique_ptr<TVN_Grid> grid;
    std::string input_file_name;
    bool replace_nulls = false;
    double null_replacement = 0;
};

// The settings section of an export command and the extension it gives in bulk mode; false for
// a number that is no grid export.
bool Grid_Export_Target(int command, std::string& section, std::string& bulk_extension);
// Every file directly in the folder whose extension equals extension, ignoring case (a missing
// leading "." is added), in the folder listing's order.
std::vector<std::string> List_Files_With_Extension(const std::string& folder, const std::string& extension);

// Exports by command; with input_grid the export runs once for that grid file (the automatic
// export after a grid was made), else for GRID_EXPORT INPUT_GRID or, in bulk mode, the project
// folder. True when every export that ran wrote its file.
bool Run_Grid_Export(int command, const std::string& input_grid = std::string());
