#include "gridding/Directional_Gridding.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "datasheet/Particle_Core.h"
#include "gridding/IDW_Gridding.h"
#include "gridding/VN_Grid.h"
#include "platform/Dialogs.h"
#include "gridding/Model_Reports.h"
#include "settings/Devavu.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "gridding/Method_Support.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <mutex>

namespace {

std::mutex reader_lock;
TDW_Sector_Table_Reader& Reader()
{
    static TDW_Sector_Table_Reader reader;
    return reader;
}

}  // namespace

TDW_Sector_Table_Reader Set_DW_Sector_Table_Reader(TDW_Sector_Table_Reader reader)
{
    std::lock_guard<std::mutex> lock(reader_lock);
    std::swap(Reader(), reader);
    return reader;
}

void DW_Weighting_Pass(TVN_Grid& grid, const TParticles& P, bool Faulted, double Direction, double Strength,
                       bool Bidirectional)
{
    Current_Logger->Add("Interpolating bi-directionally weighted surface ...");
    double reference = Direction, span = 90;
    if (!Bidirectional) {
        reference = Direction - 180;
        if (reference < 0) reference += 360;
        span = 180;
    }
    Fill_Grid_Nodes(grid, No_Data_Value);
    const int n = XYZ_Point_Count(P);
    for (int x = 0; x < grid.X_Nodes; ++x) {
        const double xn = grid.X_Global(x);
        for (int y = 0; y < grid.Y_Nodes; ++y) {
            const double yn = grid.Y_Global(y);
            double S = 0, W = 0;
            bool hit = false;
            double hit_value = 0;
            for (int i = 0; i < n; ++i) {
                const double px = P.X3.Dat[i], py = P.Y3.Dat[i];
                const double dx = px - xn, dy = py - yn;
                double h = dx * dx + dy * dy;
                if (Faulted && grid.Line_Intersects_Fault(xn, yn, px, py)) h *= grid.Fault_Multiplier;
                if (h == 0) {
                    hit = true;
                    hit_value = P.Z3.Dat[i];
                    break;
                }
                double a = Azimuth_Between(xn, yn, px, py);
                if (Bidirectional && a > 180) a -= 180;
                double m = std::fabs(a - reference);
                if (!Bidirectional && m > 180) m = 360 - m;
                if (Bidirectional && m > 90) m = 180 - m;
                const double w = h * std::exp(4 * Strength * m / span - 2);
                S += P.Z3.Dat[i] / w;
                W += 1 / w;
            }
            grid.Save_Node(x, y, hit ? hit_value : std::fabs(W) <= 1e-12 ? No_Data_Value : S / W);
        }
        Current_Logger->Percent(x, grid.X_Nodes);
    }
}

bool DW_Sector_Table_Pass(TVN_Grid& grid, const TParticles& P, bool Faulted, const std::string& Table_Name,
                          double Default_Exponent)
{
    std::vector<TDW_Sector> rows;
    bool exists = false;
    {
        TDW_Sector_Table_Reader reader;
        {
            std::lock_guard<std::mutex> lock(reader_lock);
            reader = Reader();
        }
        if (reader) {
            Current_Logger->Add("Reading sector data from [" + Table_Name + "] table ...");
            exists = reader(Table_Name, rows);
        }
    }
    if (!exists) {
        Model_Error("The Directional Weighting Sector Table [" + Table_Name + "] does not exist.");
        return false;
    }
    if (rows.size() > 36) rows.resize(36);
    Current_Logger->Add("Interpolating node values ...");
    Fill_Grid_Nodes(grid, No_Data_Value);
    const int n = XYZ_Point_Count(P);
    for (int x = 0; x < grid.X_Nodes; ++x) {
        const double xn = grid.X_Global(x);
        for (int y = 0; y < grid.Y_Nodes; ++y) {
            const double yn = grid.Y_Global(y);
            double S = 0, W = 0;
            bool hit = false;
            double hit_value = 0;
            for (int i = 0; i < n; ++i) {
                const double px = P.X3.Dat[i], py = P.Y3.Dat[i];
                double a = 0, d = 0;
                Azimuth_And_Distance_2D(xn, yn, px, py, a, d);
                if (d <= 1e-7) {
                    hit = true;
                    hit_value = P.Z3.Dat[i];
                    break;
                }
                if (Faulted && grid.Line_Intersects_Fault(xn, yn, px, py)) d *= grid.Fault_Multiplier;
                double e = Default_Exponent;
                for (const TDW_Sector& r : rows)
                    if (r.MinAngle <= a && a < r.MaxAngle) {
                        e = r.Exponent;
                        break;
                    }
                const double w = std::pow(d, e);
                S += P.Z3.Dat[i] / w;
                W += 1 / w;
            }
            grid.Save_Node(x, y, hit ? hit_value : W != 0 ? S / W : S);
        }
        Current_Logger->Percent(x, grid.X_Nodes);
    }
    return true;
}

bool Interpolate_Directional_Weighting(TVN_Grid& grid, const TParticles& P, bool Faulted)
{
    grid.MetaData.push_back("Method: Directional Weighting");
    const int method = Read_Opt_Int("GRIDDING", "DWEIGHT_METHOD", 0);
    if (method == 1) {
        grid.MetaData.push_back("  Bidirectional");
        if (Read_Opt_Bool("GRIDDING", "BIDIRECTIONAL_AUTOMATIC", false)) {
            grid.MetaData.push_back("    Automatic");
            Interpolate_IDW_Dumb(grid, P);
            double direction = 0, r_mag = 0;
            std::vector<TLineation> lineations;
            grid.Fabric_Analysis(false, true, true, 0.001, direction, r_mag, lineations);
            lineations.clear();
            if (Read_Opt_Bool("GRIDDING", "BIDIRECTIONAL_REPORT", false)) {
                Current_Logger->Hides();
                Show_Message("Fabric Direction = " + Float_To_Text(direction, 1) + "\r\r" + "R-Mag = " +
                             Float_To_Text(r_mag, 2) + "\r\r" + "   0 = No Directionality" + "\r" +
                             "   1 = Completely Directional");
            }
            DW_Weighting_Pass(grid, P, Faulted, direction, r_mag, true);
        } else {
            grid.MetaData.push_back("    Manual ");
            const int strength_code = Read_Opt_Int("GRIDDING", "BIDIRECTIONAL_STRENGTH", 0);
            double strength = strength_code == 1   ? 0.2
                              : strength_code == 2 ? 0.4
                              : strength_code == 3 ? 0.8
                                                   : Read_Opt_Float("GRIDDING", "BIDIRECTIONAL_BIAS", 0.0);
            double direction = Read_Opt_Float("GRIDDING", "BIDIRECTIONAL_DIRECTION", 0.0);
            if (direction > 180) direction -= 180;
            grid.MetaData.push_back(Format_Args("      Bias Direction: %f", {direction}));
            grid.MetaData.push_back(Format_Args("      Bias Strength: %f", {strength}));
            DW_Weighting_Pass(grid, P, Faulted, direction, strength, true);
        }
    } else if (method == 2) {
        grid.MetaData.push_back("  Unidirectional");
        const double direction = Read_Opt_Float("GRIDDING", "UNIDIRECTIONAL_DIRECTION", 0.0);
        double bias = Read_Opt_Float("GRIDDING", "UNIDIRECTIONAL_BIAS", 0.0);
        if (bias <= 0) bias = 0.01;
        if (bias > 1) bias = 1;
        double tolerance = 0;
        switch (Read_Opt_Int("GRIDDING", "UNIDIRECTIONAL_STRENGTH", 0)) {
        case 1: bias = 0.2, tolerance = 15; break;
        case 2: bias = 0.4, tolerance = 10; break;
        case 3: bias = 0.8, tolerance = 5; break;
        default: tolerance = Read_Opt_Float("GRIDDING", "UNIDIRECTIONAL_TOLERANCE", 0.0);
        }
        grid.MetaData.push_back(Format_Args("    Bias Direction: %f", {direction}));
        grid.MetaData.push_back(Format_Args("    Bias Strength: %f", {bias}));
        grid.MetaData.push_back(Format_Args("    Bias Tolerance: %f", {tolerance}));
        DW_Weighting_Pass(grid, P, Faulted, direction, bias, false);
    } else if (method == 3) {
        grid.MetaData.push_back("  Custom");
        const std::string table = Read_Opt_String("GRIDDING", "DWEIGHT_TABLE", "");
        const double exponent = Read_Opt_Float("GRIDDING", "DWTB_DEFAULT_EXPONENT", 0.0);
        grid.MetaData.push_back("    Direction/Weight Table " + table);
        grid.MetaData.push_back("    Default Exponent " + Read_Opt_String("GRIDDING", "DWTB_DEFAULT_EXPONENT", "0"));
        DW_Sector_Table_Pass(grid, P, Faulted, table, exponent);
    }
    return true;
}

bool Interpolate_Dip_Direction(TVN_Grid& grid, const TParticles& P, bool Faulted)
{
    const double cutoff = Read_Opt_Float("SD_TO_GRID", "DISTANCE_FILTER_CUTOFF", 0.0);
    const double cutoff2 = Read_Opt_Bool("SD_TO_GRID", "USE_DISTANCE", false) ? cutoff * cutoff
                                                                              : std::numeric_limits<double>::max();
    const int max_points =
        Read_Opt_Bool("SD_TO_GRID", "USE_ALL", false) ? INT_MAX : Read_Opt_Int("SD_TO_GRID", "MAX_POINTS", 0);

    Current_Logger->Add("Generating planes...");
    const int n = XYZ_Point_Count(P);
    std::vector<TStruct> planes;
    struct TPlain {
        double x, y, z;
    };
    std::vector<TPlain> plain;
    for (int i = 0; i < n; ++i) {
        const double azi = i < static_cast<int>(P.Azi1.Dat.size()) ? P.Azi1.Dat[i] : No_Data_Value;
        const double dip = i < static_cast<int>(P.Dip1.Dat.size()) ? P.Dip1.Dat[i] : No_Data_Value;
        const double x = P.X3.Dat[i], y = P.Y3.Dat[i], z = P.Z3.Dat[i];
        if (!Is_Null_Real(azi) && !Is_Null_Real(dip)) {
            TStruct s;
            s.Azimuth = azi;
            s.Dip = dip;
            s.X = x, s.Y = y, s.Z = z;
            Plane_From_Dip(xyz_type{x, y, z}, azi, dip, s.A, s.B, s.C, s.D);
            planes.push_back(s);
        } else if (!Is_Null_Real(z)) {
            plain.push_back({x, y, z});
        }
    }

    Current_Logger->Add("Interpolating node values ...");
    Fill_Grid_Nodes(grid, No_Data_Value);
    std::vector<TDataRec> found;
    double xn = grid.X_Min;
    for (int x = 0; x < grid.X_Nodes; ++x, xn += grid.X_Spacing) {
        double yn = grid.Y_Min;
        for (int y = 0; y < grid.Y_Nodes; ++y, yn += grid.Y_Spacing) {
            // A point at the node itself gives the node its value: its weight would be infinite.
            bool hit = false;
            double hit_value = 0;
            found.clear();
            for (const TStruct& s : planes) {
                const double elev = std::fabs(s.C) <= 1e-7 ? No_Data_Value : (s.D - s.A * xn - s.B * yn) / s.C;
                if (Is_Null_Real(elev)) continue;
                double d2 = (s.X - xn) * (s.X - xn) + (s.Y - yn) * (s.Y - yn);
                if (!(d2 < cutoff2)) continue;
                if (d2 <= 1e-14) {
                    hit = true;
                    hit_value = elev;
                    break;
                }
                if (Faulted && grid.Line_Intersects_Fault(xn, yn, s.X, s.Y)) d2 *= grid.Fault_Multiplier;
                found.push_back(TDataRec{elev, d2});
            }
            if (!hit)
                for (const TPlain& p : plain) {
                    const double d2 = (p.x - xn) * (p.x - xn) + (p.y - yn) * (p.y - yn);
                    if (d2 <= 1e-14) {
                        hit = true;
                        hit_value = p.z;
                        break;
                    }
                }
            if (hit) {
                grid.Save_Node(x, y, hit_value);
                continue;
            }
            std::stable_sort(found.begin(), found.end(), TSortByDistance());
            const std::size_t take = std::min(found.size(), static_cast<std::size_t>(std::max(max_points, 0)));
            double S = 0, W = 0;
            for (std::size_t k = 0; k < take; ++k) {
                S += found[k].elev / found[k].dist;
                W += 1 / found[k].dist;
            }
            for (const TPlain& p : plain) {
                const double d2 = (p.x - xn) * (p.x - xn) + (p.y - yn) * (p.y - yn);
                S += p.z / d2;
                W += 1 / d2;
            }
            if (std::fabs(W) > 1e-7) grid.Save_Node(x, y, S / W);
        }
        Current_Logger->Percent(x, grid.X_Nodes);
    }
    return true;
}
