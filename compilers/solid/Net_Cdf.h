#pragma once
// One solid model or one grid as a netCDF classic file: the node coordinates along each axis
// with the coordinate system as attributes, and the values as one array of doubles.
//
// The model is loaded before anything is created, the file is written in the private temporary
// folder and then copied over the target through a temporary file beside it, so a failed load
// or write leaves an existing file as it was. Messages go to the progress window. Main thread.

#include "core/VnUnits.h"

#include <string>

class TSolid;
class TVN_Grid;

// The attributes that name a model's horizontal system on its coordinate variables.
struct TNet_Cdf_System {
    std::string Units;  // the value of "units"
    std::string Name;   // the system attribute's name ("UTM_Zone", "Local" ...)
    std::string Value;
    int Times = 1;      // how often the system attribute is put
};
TNet_Cdf_System Net_Cdf_System(const TUnitz& Unitz);

class TnetCdf {
public:
    // Options of SOLID_EXPORT (NET_CDF_REPLACE_NULLS, NETCDF_NULL_REPLACEMENT).
    bool Solid_to_netCdf(const std::string& solid_name, const std::string& output_name);
    // Options of GRID_EXPORT (REPLACE_NULLS, NULL_REPLACEMENT).
    bool Grid_to_netCdf(const std::string& grid_name, const std::string& output_name);

    bool replace_nulls = false;
    double null_value = 0;
    int id = -1;

private:
    bool Create_netCdf_File(const std::string& output_name);
    bool Close_netCdf_File();
    bool Check_netCdf_Status(int status, const std::string& step);
    bool Write_Solid_Variables(const TSolid& solid);
    bool Write_Grid_Variables(const TVN_Grid& grid);
    bool Define_Dimension(const char* name, int nodes, int& dim, const char* step);
    bool Put_System(int x_var, int y_var, const TUnitz& unitz);
    bool Put_Axis(int var, double min, double spacing, int nodes, const char* step);
    double Value_Of(double v) const;
    // Closes the file and, when everything went well, puts it in place of the target.
    bool Finish(bool written, const std::string& output_name);

    std::string temp_name;
};

// Command 941: the grid of GRID_EXPORT INPUT_GRID into GRID_2_NETCDF OUTPUT_FILE.
bool Run_Grid_To_NetCdf();
