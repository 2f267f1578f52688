#pragma once
// One solid model written for another program (command 697): an ASCII XYZG listing, a NOeSYS
// value file with its import template, a Slicer Dicer float file with its metadata file, a
// PointZ shapefile, or a netCDF file. The NOeSYS and Slicer Dicer files can be opened in their
// program at once. Numbers in the text files always use '.', whatever the user's locale.
// Messages go to the progress window; files are replaced atomically. Main thread only.

#include <string>

class TSolid;

class TModelExport {
public:
    // Reads the options of SOLID_EXPORT.
    TModelExport();

    // Each loads the input solid and writes its format; false when nothing (or not all) was
    // written or the outside program could not be started.
    bool solid_to_ascii_xyzg();
    bool solid_to_noesys();
    bool solid_to_slicer();
    bool solid_to_shape_point();

    std::string input_file, output_file;
    int export_format = 0;
    int delimiter = 0;
    bool export_nulls = false, replace_nulls = false;
    double null_value = 0;
    int xyz_decimals = 0, g_decimals = 0;
    bool include_header = false;
    bool noesys_filter = false;
    double noesys_lower_threshold = 0, noesys_lower_replacement = 0;
    double noesys_upper_threshold = 0, noesys_upper_replacement = 0;
    bool execute_noesys = false;
    std::string noesys_path;
    bool slicer_filter = false;
    double slicer_lower_threshold = 0, slicer_lower_replacement = 0;
    double slicer_upper_threshold = 0, slicer_upper_replacement = 0;
    std::string slicer_variable_name;
    bool execute_slicer = false;
    std::string slicer_path;

private:
    bool Load_Input(TSolid& solid, const char* what);
    bool Check_Output(const char* what);
};

// The NOeSYS value form: a blank or '-', one digit, '.', 14 digits, 'E', the exponent's sign
// and four digits (1.25 gives " 1.25000000000000E+0000").
std::string Noesys_Number(double v);

// Command 697: the writer OUTPUT_FORMAT chooses.
bool Run_Solid_Export();
