/*
 * Exports a loaded solid or grid through the netCDF C library. Each export reads its null options
 * into members, loads the model, opens a temporary file, hands over to a writer and ends in
 * Finish, which closes, copies and removes that file. Both writers follow the order the classic
 * format demands: dimensions, then variables and attributes, then the end of define mode, then the
 * data. The open handle and the temporary name are shared by these steps, so one object handles
 * one export at a time. Library results pass through Check_netCdf_Status, which logs the failing
 * step and answers with a bool.
 */
#include "compilers/solid/Net_Cdf.h"

#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/Private_Temp_Folder.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <netcdf.h>

#include <cerrno>
#include <cstdio>
#include <exception>
#include <vector>

// The unit word and the system attribute are chosen by separate switches, so a system may match in
// one and fall to the default in the other. XY_PLS and XY_Custom get "unknown" units but a name of
// their own; XY_DDM_String gets "Degrees" and then the default pair.
TNet_Cdf_System Net_Cdf_System(const TUnitz& Unitz)
{
    TNet_Cdf_System s;
    switch (Unitz.XY_Units) {
    case XY_DD:
    case XY_DDM:
    case XY_DDM_String:
    case XY_DMS:
        s.Units = "Degrees";
        break;
    case XY_LCS_Feet:
    case XY_SPC_Feet:
    case XY_UTM_Feet:
        s.Units = "Feet";
        break;
    case XY_LCS_Meters:
    case XY_SPC_Meters:
    case XY_UTM_Meters:
        s.Units = "Meters";
        break;
    default:
        s.Units = "unknown";
        break;
    }
    switch (Unitz.XY_Units) {
    case XY_DD:
        s.Name = "Decimal Degrees", s.Value = "nodata";
        break;
    case XY_DDM:
        s.Name = "Degrees", s.Value = "Minutes";
        break;
    case XY_DMS:
        s.Name = "Degrees", s.Value = "Minutes/Seconds";
        break;
    case XY_LCS_Feet:
    case XY_LCS_Meters:
        s.Name = "Local", s.Value = Float_To_Text(Unitz.LCS_Lat, 6) + "\\" + Float_To_Text(Unitz.LCS_Lon, 6);
        break;
    case XY_SPC_Feet:
    case XY_SPC_Meters:
        s.Name = "State Plain", s.Value = std::to_string(Unitz.SPC_Zone);
        break;
    case XY_UTM_Feet:
    case XY_UTM_Meters:
        s.Name = "UTM_Zone", s.Value = std::to_string(Unitz.UTM_Zone);
        break;
    case XY_PLS:
        // With Times at 2, Put_System puts the same name and value twice. The second put replaces
        // the first, so each variable still ends up with one such attribute.
        s.Name = "Public Land Survey", s.Value = "nodata", s.Times = 2;
        break;
    case XY_Custom:
        s.Name = "Custom Parameters", s.Value = Unitz.PJ_Params;
        break;
    // The fallback name "units" is the attribute Put_System has already written with the same
    // text, so it is merely rewritten.
    default:
        s.Name = "units", s.Value = s.Units;
        break;
    }
    return s;
}

// Besides its own negative codes, nc_strerror explains positive system error numbers, which is why
// Create_netCdf_File can pass ENOENT here.
bool TnetCdf::Check_netCdf_Status(int status, const std::string& step)
{
    if (status == NC_NOERR) return true;
    Current_Logger->Add("ERROR: netCdf " + std::string(nc_strerror(status)) + " - " + step);
    return false;
}

// On success the file is open in define mode with id and temp_name set. On failure id is -1 and
// temp_name is empty, so the caller returns without calling Finish.
bool TnetCdf::Create_netCdf_File(const std::string& output_name)
{
    id = -1;
    temp_name.clear();
    // A missing folder is told as the library would tell it, before anything is made.
    std::string error;
    if (!Check_Output_File_Logged(output_name, "netCDF output file", error))
        return Check_netCdf_Status(ENOENT, "File Create");
    try {
        temp_name = Atomic_Temp_Name(Program_Temp_Folder() + Extract_File_Name(output_name));
    } catch (const std::exception& e) {
        Current_Logger->Add("ERROR: netCdf " + std::string(e.what()) + " - File Create");
        return false;
    }
    // NC_SHARE alone: the classic format.
    if (!Check_netCdf_Status(nc_create(temp_name.c_str(), NC_SHARE, &id), "File Create")) {
        id = -1;
        // The library may fail after the file has appeared on disk, so it is removed before its
        // name is forgotten.
        std::remove(temp_name.c_str());
        temp_name.clear();
        return false;
    }
    return true;
}

// The handle is forgotten before the status is judged, so even a failed close is not tried twice.
// Without an open file the answer is false and nothing is logged.
bool TnetCdf::Close_netCdf_File()
{
    if (id < 0) return false;
    const int status = nc_close(id);
    id = -1;
    return Check_netCdf_Status(status, "File Close");
}

bool TnetCdf::Finish(bool written, const std::string& output_name)
{
    // The close stands first in the && so that it runs even when `written` is false. Buffered data
    // may reach the disk only in nc_close, so the copy has to wait for it and is skipped if it
    // fails.
    bool ok = Close_netCdf_File() && written;
    if (ok) {
        try {
            Copy_File_Atomic(temp_name, output_name, true);
        } catch (const std::exception& e) {
            Current_Logger->Add("ERROR: netCdf " + std::string(e.what()) + " - File Create");
            ok = false;
        }
    }
    // The target received a copy, so the temporary file is still there after success as well as
    // after failure.
    std::remove(temp_name.c_str());
    temp_name.clear();
    return ok;
}

// A node at or below No_Data_Limit counts as null. It becomes null_value only when replacement is
// on; otherwise the stored number goes out unchanged.
double TnetCdf::Value_Of(double v) const { return replace_nulls && v <= No_Data_Limit ? null_value : v; }

// Coordinates are a running sum from the first node: min 100, spacing 10 and 3 nodes give 100,
// 110, 120. The file must have left define mode before this is called.
bool TnetCdf::Put_Axis(int var, double min, double spacing, int nodes, const char* step)
{
    std::vector<double> v(static_cast<std::size_t>(nodes));
    double at = min;
    for (double& d : v) {
        d = at;
        at += spacing;
    }
    return Check_netCdf_Status(nc_put_var_double(id, var, v.data()), step);
}

// Must run in define mode, because it adds new attributes. The lengths passed are those of the
// strings, without a terminating zero.
bool TnetCdf::Put_System(int x_var, int y_var, const TUnitz& unitz)
{
    const TNet_Cdf_System s = Net_Cdf_System(unitz);
    auto put = [&](int var, const std::string& name, const std::string& value, const char* step) {
        return Check_netCdf_Status(nc_put_att_text(id, var, name.c_str(), value.size(), value.data()), step);
    };
    bool ok = put(x_var, "units", s.Units, "Setting Easting Units");
    // The call stands to the left of `&& ok` so that it still runs after an earlier failure;
    // swapping the two would skip it.
    ok = put(y_var, "units", s.Units, "Setting Northing Units") && ok;
    for (int i = 0; i < s.Times; ++i) {
        ok = put(x_var, s.Name, s.Value, "Setting Easting UTM Zone") && ok;
        ok = put(y_var, s.Name, s.Value, "Setting Northing UTM Zone") && ok;
    }
    return ok;
}

// A zero length would make the dimension unlimited; an empty model has nothing to write.
bool TnetCdf::Define_Dimension(const char* name, int nodes, int& dim, const char* step)
{
    if (nodes < 1) {
        Current_Logger->Add(std::string("ERROR: netCdf the model has no nodes along ") + name + " - " + step);
        return false;
    }
    return Check_netCdf_Status(nc_def_dim(id, name, static_cast<std::size_t>(nodes), &dim), step);
}

// Later steps go on after a failure so that every failing step is told; the answer is false then.
bool TnetCdf::Write_Solid_Variables(const TSolid& solid)
{
    int dims[3];
    // A failure here ends the writing at once, since the variables below cannot be defined without
    // valid dimension ids.
    if (!Define_Dimension("x", solid.X_Nodes, dims[0], "X Coordinates") ||
        !Define_Dimension("y", solid.Y_Nodes, dims[1], "Y Coordinates") ||
        !Define_Dimension("z", solid.Z_Nodes, dims[2], "Z Coordinates"))
        return false;
    int east = -1, north = -1, elev = -1, data = -1;
    bool ok = Check_netCdf_Status(nc_def_var(id, "eastings", NC_DOUBLE, 1, &dims[0], &east),
                                  "Define Easting Coordinates");
    ok = Check_netCdf_Status(nc_def_var(id, "northings", NC_DOUBLE, 1, &dims[1], &north),
                             "Define Northing Coordinates") && ok;
    ok = Check_netCdf_Status(nc_def_var(id, "elevations", NC_DOUBLE, 1, &dims[2], &elev), "Define Elevations") && ok;
    ok = Put_System(east, north, solid.unitz) && ok;
    const std::string z_units = solid.unitz.Z_Units == Linear_Meters ? "meters" : "feet";
    ok = Check_netCdf_Status(nc_put_att_text(id, elev, "Elevation Units", z_units.size(), z_units.data()),
                             "Setting Elevation Units") && ok;
    ok = Check_netCdf_Status(nc_def_var(id, "solid_data", NC_DOUBLE, 3, dims, &data), "Define Variable") && ok;
    // The classic format accepts variable data only after define mode has ended, so new
    // definitions belong above this line.
    ok = Check_netCdf_Status(nc_enddef(id), "End Define") && ok;
    ok = Put_Axis(east, solid.X_Min, solid.X_Spacing, solid.X_Nodes, "Write X Coordinates") && ok;
    ok = Put_Axis(north, solid.Y_Min, solid.Y_Spacing, solid.Y_Nodes, "Write Y Coordinates") && ok;
    ok = Put_Axis(elev, solid.Z_Min, solid.Z_Spacing, solid.Z_Nodes, "Write Elevations") && ok;
    std::vector<double> v;
    // The cast on the first factor makes the whole product a size_t, so large models do not
    // overflow int.
    v.reserve(static_cast<std::size_t>(solid.X_Nodes) * solid.Y_Nodes * solid.Z_Nodes);
    // netCDF stores the last dimension fastest, so z must be the innermost loop to match dims. In
    // a model of 2 by 3 by 4 nodes, node (1, 2, 3) lands at 1*12 + 2*4 + 3 = 23, the last place.
    for (int x = 0; x < solid.X_Nodes; ++x)
        for (int y = 0; y < solid.Y_Nodes; ++y)
            for (int z = 0; z < solid.Z_Nodes; ++z) v.push_back(Value_Of(solid.Node(x, y, z)));
    return Check_netCdf_Status(nc_put_var_double(id, data, v.data()), "Write Data") && ok;
}

// Same sequence as the solid writer with two dimensions. The values run with y fastest: in a grid
// of 3 by 2 nodes, node (2, 1) lands at 2*2 + 1 = 5.
bool TnetCdf::Write_Grid_Variables(const TVN_Grid& grid)
{
    int dims[2];
    if (!Define_Dimension("x", grid.X_Nodes, dims[0], "X Coordinates") ||
        !Define_Dimension("y", grid.Y_Nodes, dims[1], "Y Coordinates"))
        return false;
    int xv = -1, yv = -1, data = -1;
    bool ok = Check_netCdf_Status(nc_def_var(id, "x", NC_DOUBLE, 1, &dims[0], &xv), "Define Easting Coordinates");
    ok = Check_netCdf_Status(nc_def_var(id, "y", NC_DOUBLE, 1, &dims[1], &yv), "Define Northing Coordinates") && ok;
    ok = Put_System(xv, yv, grid.Unitz) && ok;
    ok = Check_netCdf_Status(nc_def_var(id, "values", NC_DOUBLE, 2, dims, &data), "Define Variable") && ok;
    ok = Check_netCdf_Status(nc_enddef(id), "End Define") && ok;
    ok = Put_Axis(xv, grid.X_Min, grid.X_Spacing, grid.X_Nodes, "Write X Coordinates") && ok;
    ok = Put_Axis(yv, grid.Y_Min, grid.Y_Spacing, grid.Y_Nodes, "Write Y Coordinates") && ok;
    std::vector<double> v;
    v.reserve(static_cast<std::size_t>(grid.X_Nodes) * grid.Y_Nodes);
    for (int x = 0; x < grid.X_Nodes; ++x)
        for (int y = 0; y < grid.Y_Nodes; ++y) v.push_back(Value_Of(grid.Node(x, y)));
    return Check_netCdf_Status(nc_put_var_double(id, data, v.data()), "Write Data") && ok;
}

bool TnetCdf::Solid_to_netCdf(const std::string& solid_name, const std::string& output_name)
{
    // Value_Of reads these two members during the writing, so they are set anew for each export.
    replace_nulls = Read_Opt_Bool("SOLID_EXPORT", "NET_CDF_REPLACE_NULLS", false);
    null_value = Read_Opt_Float("SOLID_EXPORT", "NETCDF_NULL_REPLACEMENT", 0);
    TSolid solid;
    if (!Load_Solid_Logged(&solid, solid_name, "netCDF solid export input", nullptr, false)) return false;
    if (!Create_netCdf_File(output_name)) return false;
    bool written = false;
    // An exception while writing, such as running out of memory for the value array, must still
    // close the handle and remove the temporary file before it travels on.
    try {
        written = Write_Solid_Variables(solid);
    } catch (...) {
        Finish(false, output_name);
        throw;
    }
    return Finish(written, output_name);
}

bool TnetCdf::Grid_to_netCdf(const std::string& grid_name, const std::string& output_name)
{
    replace_nulls = Read_Opt_Bool("GRID_EXPORT", "REPLACE_NULLS", false);
    null_value = Read_Opt_Float("GRID_EXPORT", "NULL_REPLACEMENT", 0);
    TVN_Grid grid;
    if (!Load_Grid_Logged(&grid, grid_name, "netCDF grid export input", nullptr, false)) return false;
    if (!Create_netCdf_File(output_name)) return false;
    bool written = false;
    try {
        written = Write_Grid_Variables(grid);
    } catch (...) {
        Finish(false, output_name);
        throw;
    }
    return Finish(written, output_name);
}

bool Run_Grid_To_NetCdf()
{
    TnetCdf nc;
    return nc.Grid_to_netCdf(Read_Opt_Filename("GRID_EXPORT", "INPUT_GRID", ""),
                             Read_Opt_Filename("GRID_2_NETCDF", "OUTPUT_FILE", ""));
}
