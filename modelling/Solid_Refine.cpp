// The refinements of a solid build around its estimator: polyenhancement, the high-fidelity
// filter, the surface cut after a warp, the gradational fade and the fill of undefined voxels.

#include "modelling/Solid_Modeler.h"

#include "core/Conversions.h"
#include "core/TypeDefs.h"
#include "core/VN_MultiThread.h"
#include "gridding/VN_Grid.h"
#include "modelling/GetOps.h"
#include "modelling/Model_Checks.h"
#include "modelling/Model_Math.h"
#include "modelling/Solid_Core.h"
#include "modelling/TrendSolid.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/Standby.h"

#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace {

// NaN and values at or below No_Data_Limit are both rejected, so a null cannot enter a residual or
// be corrected as if it were data.
bool Usable(float v) { return !std::isnan(v) && static_cast<double>(v) > No_Data_Limit; }

}  // namespace

// Fits a polynomial trend to the control points, stores its value per voxel in Trend_Solid and
// leaves only the residuals in the points. The estimator can then work on residuals, and
// Apply_Polyenhancement adds the trend back. A point of 12 where the trend predicts 10 becomes 2;
// a voxel estimated at 1.5 where the trend is 9 ends at 10.5.
bool TModeler::Prepare_Polyenhancement()
{
    TTrend_Modeler trend;
    std::vector<TTrend_Modeler::TXYZG> pts;
    pts.reserve(Control_Points.Population);
    for (int i = 0; i < Control_Points.Population; ++i) {
        const xyzg_type& p = Control_Points.Dat[i];
        pts.push_back({p.X, p.Y, p.Z, p.G});
    }
    trend.Add_Points(pts);
    trend.Normalize_Points();
    trend.Order = ModOps.Polyenhance_Order;
    Trend_Solid.reset();
    // A failed fit still returns true. Trend_Solid is then null and the points keep their values,
    // which Apply_Polyenhancement recognises by the null pointer.
    if (!trend.Calculate_Coefficients()) return true;
    Trend_Solid = std::make_unique<TSolid>();
    Trend_Solid->Copy_Attributes(*Solid);
    Trend_Solid->Initialize(Null_Voxel);
    for (int x = 0; x < Solid->X_Nodes; ++x)
        for (int y = 0; y < Solid->Y_Nodes; ++y)
            for (int z = 0; z < Solid->Z_Nodes; ++z)
                Trend_Solid->Model[x][y][z] =
                    static_cast<float>(trend.G_Predicted(Solid->X_Global(x), Solid->Y_Global(y), Solid->Z_Global(z)));
    // The save has to precede the subtraction below, because Load_Temp_Points later restores the
    // full G values from this file.
    Save_Temp_Points();
    for (int i = 0; i < Control_Points.Population; ++i) {
        xyzg_type& p = Control_Points.Dat[i];
        p.G -= trend.G_Predicted(p.X, p.Y, p.Z);
    }
    return true;
}

// Adds the trend solid to the model of residuals, applies the optional low and high cutoffs, notes
// the order in the metadata and restores the control points saved by Prepare_Polyenhancement.
void TModeler::Apply_Polyenhancement()
{
    // Solid math into the model itself would drop the description written so far.
    const TText_Lines description = Solid->MetaData;
    // A null Trend_Solid short-circuits the expression, so the math is not attempted after a
    // failed fit.
    const bool added = Trend_Solid && Solid_Math(*Trend_Solid, "trend", mmMod_Plus_Mod, 0, Solid, "model", Solid, 0,
                                                 0, 0);
    Solid->MetaData = description;
    if (!added) {
        Current_Logger->Add("Polyenhancement failed.");
        Trend_Solid.reset();
        return;
    }
    for (int x = 0; x < Solid->X_Nodes; ++x)
        for (int y = 0; y < Solid->Y_Nodes; ++y)
            for (int z = 0; z < Solid->Z_Nodes; ++z) {
                float& v = Solid->Model[x][y][z];
                // The cutoffs are tested on the sum of trend and residual, since a polynomial can
                // run far outside the data away from the points. The high test sees what the low
                // test left behind, so a low replacement above the high cutoff is replaced again.
                if (ModOps.Polyenhance_Replace_Lows && v < ModOps.Polyenhance_Low_Cutoff)
                    v = ModOps.Polyenhance_Set_Lows_To_Null ? Null_Voxel
                                                            : static_cast<float>(ModOps.Polyenhance_Low_Replacement);
                if (ModOps.Polyenhance_Replace_Highs && v > ModOps.Polyenhance_High_Cutoff)
                    v = ModOps.Polyenhance_Set_Highs_To_Null ? Null_Voxel
                                                             : static_cast<float>(ModOps.Polyenhance_High_Replacement);
            }
    switch (ModOps.Polyenhance_Order) {
    case 1: Solid->MetaData.push_back("Polyenhanced 1nd Order"); break;
    case 2: Solid->MetaData.push_back("Polyenhanced 2rd Order"); break;
    case 3: Solid->MetaData.push_back("Polyenhanced 3th Order"); break;
    default: break;
    }
    Trend_Solid.reset();
    // Puts the full G values back, so that code reading Control_Points from here on does not meet
    // residuals.
    Load_Temp_Points();
}

void TModeler::Save_Temp_Points()
{
    // The name is made on first use and kept, so that Load_Temp_Points opens the same file.
    if (Temp_Points_File.empty()) Temp_Points_File = Temp_Name("TempPts", ".bin");
    Control_Points.Save_To_Binary_File(Temp_Points_File);
}

// Overwrites the first Population points from the temporary file, in file order. Population must
// not have grown since the save; a missing or short file throws before a point is changed.
void TModeler::Load_Temp_Points()
{
    std::ifstream in(Temp_Points_File, std::ios::binary);
    if (!in) throw EInOutError("Unable to open the temporary point file \"" + Temp_Points_File + "\".");
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::size_t n = static_cast<std::size_t>(Control_Points.Population);
    // A record is four 8-byte doubles (X, Y, Z, G), so 10 points need 320 bytes. Extra bytes at
    // the end are ignored.
    if (bytes.size() < n * 32)
        throw EInOutError("The temporary point file \"" + Temp_Points_File + "\" holds fewer points than expected.");
    for (std::size_t i = 0; i < n; ++i) {
        double v[4];
        for (int k = 0; k < 4; ++k) {
            unsigned char b[8];
            std::memcpy(b, bytes.data() + i * 32 + k * 8, 8);
            std::uint64_t u = 0;
            // Builds the number from its last byte down, which reads the file as little-endian
            // whatever the host's byte order. Six zero bytes followed by F0 3F give
            // 0x3FF0000000000000, which is 1.0.
            for (int j = 7; j >= 0; --j) u = (u << 8) | b[j];
            std::memcpy(&v[k], &u, 8);
        }
        Control_Points.Dat[i] = {v[0], v[1], v[2], v[3]};
    }
}

// Pulls the model towards its control points in three steps: collect the residual at each usable
// point, spread the residuals over the voxels by inverse squared distance, then write the point
// values into their own voxels.
void TModeler::high_fidelity_filter()
{
    Current_Logger->Add("Applying high-fidelity filter ...");
    Current_Logger->Add("Computing residuals ...");
    struct TResidual {
        double X, Y, Z, R;
    };
    std::vector<TResidual> residuals;
    double sum = 0;
    TSolid& s = *Solid;
    const auto voxel_of = [&](const xyzg_type& p, int& x, int& y, int& z) {
        x = s.X_Local(p.X), y = s.Y_Local(p.Y), z = s.Z_Local(p.Z);
        return s.Inside(x, y, z);
    };
    // Without a status array covering the model no residual is collected, the sum stays 0 and the
    // filter returns with the model untouched.
    const bool has_ghost = s.Ghost.X_Count() >= s.X_Nodes && s.Ghost.Y_Count() >= s.Y_Nodes && s.Ghost.Z_Count() >= s.Z_Nodes;
    for (int i = 0; i < Control_Points.Population; ++i) {
        const xyzg_type& p = Control_Points.Dat[i];
        int x, y, z;
        if (!voxel_of(p, x, y, z)) continue;
        if (!has_ghost || s.Ghost[x][y][z] != Defined_Node) continue;
        const float v = s.Model[x][y][z];
        if (!Usable(v)) continue;
        const double r = p.G - v;
        residuals.push_back({p.X, p.Y, p.Z, r});
        // Absolute values keep residuals of +2 and -2 from cancelling to 0 and ending the filter
        // too early.
        sum += std::fabs(r);
    }
    // This return also guarantees at least one residual below, so den cannot be 0 there.
    if (sum < 1e-6) return;
    Current_Logger->Add("Modeling residuals.  Residual Sum = " + Float_To_Text(sum, 6) + " ...");
    const double g_min = Control_Points.G_Min, g_max = Control_Points.G_Max;
    // Work is split by x. A call writes only voxels of its own x and reads the shared residual
    // list, which no longer changes, so no lock is needed. The cost grows with voxels times
    // residuals.
    VN_MultiThread(
        0, s.X_Nodes - 1,
        [&](int x) {
            const double gx = s.X_Global(x);
            for (int y = 0; y < s.Y_Nodes; ++y) {
                const double gy = s.Y_Global(y);
                for (int z = 0; z < s.Z_Nodes; ++z) {
                    float& v = s.Model[x][y][z];
                    if (!Usable(v)) continue;
                    const double gz = s.Z_Global(z);
                    double num = 0, den = 0;
                    for (const TResidual& r : residuals) {
                        const double d2 = (gx - r.X) * (gx - r.X) + (gy - r.Y) * (gy - r.Y) + (gz - r.Z) * (gz - r.Z);
                        // A voxel centre on top of a point takes that residual whole; 1 / d2 would
                        // otherwise blow up.
                        if (d2 <= 1e-7) {
                            num = r.R;
                            den = 1;
                            break;
                        }
                        num += r.R / d2;
                        den += 1 / d2;
                    }
                    // Residuals of 2 at distance 1 and -1 at distance 2 give (2 - 0.25) / (1 +
                    // 0.25) = 1.4, so a voxel of 10 becomes 11.4.
                    double out = v + num / den;
                    // Keeps the corrected value within the range of the control points.
                    if (out < g_min) out = g_min;
                    if (out > g_max) out = g_max;
                    v = static_cast<float>(out);
                }
            }
        },
        "Modeling solid residuals");
    Current_Logger->Add("Replacing node values with control point values ...");
    for (int i = 0; i < Control_Points.Population; ++i) {
        const xyzg_type& p = Control_Points.Dat[i];
        int x, y, z;
        if (!voxel_of(p, x, y, z)) continue;
        // A point does not revive a null voxel. Where several points share a voxel, the last one
        // in the list wins.
        if (TSolid::Is_Null(s.Model[x][y][z])) continue;
        s.Model[x][y][z] = static_cast<float>(p.G);
    }
}

// Overwrites voxels above the superface grid or below the subface grid. The subface cut runs
// second, so its value stands where both apply. A grid that fails to load skips just its own cut.
void TModeler::Apply_Surface_Filters()
{
    const auto cut = [&](const std::string& name, const char* what, bool above, double replacement) {
        TVN_Grid g;
        if (!Load_Grid_Logged(&g, name, what, nullptr, false)) return;
        for (int x = 0; x < Solid->X_Nodes; ++x)
            for (int y = 0; y < Solid->Y_Nodes; ++y) {
                // The grid is read with the solid's own node indices, so its nodes must line up
                // with the solid's columns.
                const double a = g.Node(x, y);
                // A null or NaN elevation leaves the column uncut.
                if (!(a > No_Data_Limit)) continue;
                for (int z = 0; z < Solid->Z_Nodes; ++z) {
                    const double gz = Solid->Z_Global(z);
                    // The test is strict: with a superface at 100, a voxel centred at 100 stays
                    // and one at 110 is replaced, null or not.
                    if (above ? gz > a : gz < a) Solid->Model[x][y][z] = static_cast<float>(replacement);
                }
            }
    };
    if (ModOps.Superface_Filter) cut(Superface_Grid_Name, "superface grid", true, ModOps.Superface_Replacement);
    if (ModOps.Subface_Filter) cut(Subface_Grid_Name, "subface grid", false, ModOps.Subface_Replacement);
}

// Gives voxels without an estimate a value that fades linearly with the horizontal distance to the
// nearest defined voxel of the same layer, reaching zero at R.
void TModeler::Gradational_Filter()
{
    Standby_Show("Performing gradational filtering ...", false);
    // The destructor closes the standby window on the early return and on an exception as well.
    struct TClose {
        ~TClose() { Standby_Close(); }
    } close;
    TSolid& s = *Solid;
    if (s.Ghost.X_Count() < s.X_Nodes || s.Ghost.Y_Count() < s.Y_Nodes || s.Ghost.Z_Count() < s.Z_Nodes) return;
    // The cutoff is a percentage of the X extent, converted to nodes: an extent of 1000, a cutoff
    // of 5 and a spacing of 10 give R = 5.
    const double R = (s.X_Max - s.X_Min) * ModOps.Gradational_Filter_Cutoff_Distance * 0.01 / s.X_Spacing;
    // Defined voxels below the threshold stop being sources and become candidates for the fade
    // themselves.
    if (ModOps.Gradational_Filter_PreFilter)
        for (int x = 0; x < s.X_Nodes; ++x)
            for (int y = 0; y < s.Y_Nodes; ++y)
                for (int z = 0; z < s.Z_Nodes; ++z)
                    if (s.Ghost[x][y][z] == Defined_Node && s.Model[x][y][z] < ModOps.Gradational_Filter_Threshold)
                        s.Ghost[x][y][z] = Undefined_Node;
    struct TFade {
        int x, y, z;
        float v;
    };
    // Results wait here until the scan ends. Written at once and marked defined, they would serve
    // as sources for later voxels and carry the fade beyond R.
    std::vector<TFade> fades;
    for (int x = 0; x < s.X_Nodes; ++x) {
        for (int y = 0; y < s.Y_Nodes; ++y)
            for (int z = 0; z < s.Z_Nodes; ++z) {
                const TNode_Status st = s.Ghost[x][y][z];
                if (st != Clipped_Node && st != Distance_Node && st != Undefined_Node) continue;
                // Starting at R admits only sources strictly nearer than R, so the fade factor
                // stays above zero and an R of 0 never reaches the division.
                double best = R;
                bool found = false;
                float source = 0;
                for (int l = 0; l < s.X_Nodes; ++l)
                    for (int m = 0; m < s.Y_Nodes; ++m) {
                        if (s.Ghost[l][m][z] != Defined_Node) continue;
                        const double D = std::sqrt(double(x - l) * (x - l) + double(y - m) * (y - m));
                        if (D < best) {
                            best = D;
                            found = true;
                            source = s.Model[l][m][z];
                        }
                    }
                // With R = 5, a source of 10 at distance 2 gives (5 - 2) / 5 * 10 = 6.
                if (found) fades.push_back({x, y, z, static_cast<float>((R - best) / R * source)});
            }
        Standby_Progress(x, s.X_Nodes - 1);
    }
    for (const TFade& f : fades) {
        s.Model[f.x][f.y][f.z] = f.v;
        s.Ghost[f.x][f.y][f.z] = Defined_Node;
    }
}

// The negated comparison also catches NaN, so both nulls and NaN receive the fill value.
void TModeler::Fill_Undefined_Nodes()
{
    const float fill = static_cast<float>(ModOps.Undefined_G_Value);
    for (int x = 0; x < Solid->X_Nodes; ++x)
        for (int y = 0; y < Solid->Y_Nodes; ++y)
            for (int z = 0; z < Solid->Z_Nodes; ++z)
                if (!(static_cast<double>(Solid->Model[x][y][z]) > No_Data_Limit)) Solid->Model[x][y][z] = fill;
}
