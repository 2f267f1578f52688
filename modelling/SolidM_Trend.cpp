/*
 * Fits a polynomial trend to the shared Control_Points and fills the solid either from the trend
 * itself or from what the trend leaves over. Both Process_Model versions fit first and return
 * false when there is no fit, then end in TModeler_Core::Process_Model. The trend solid supplies
 * its values through Interpolate_Voxel, while the residual model stores its own in a loop before
 * that call. The residual model also overwrites G in Control_Points, so whatever reads the points
 * afterwards sees residuals.
 */
#include "modelling/SolidM_Trend.h"

#include "modelling/GetOps.h"
#include "modelling/Solid_Core.h"
#include "settings/Logger.h"

#include <cmath>

std::unique_ptr<TTrend_Modeler> Fit_Control_Point_Trend(int Order)
{
    auto t = std::make_unique<TTrend_Modeler>();
    std::vector<TTrend_Modeler::TXYZG> pts;
    pts.reserve(static_cast<std::size_t>(Control_Points.Population));
    for (int i = 0; i < Control_Points.Population; ++i) {
        const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
        pts.push_back({p.X, p.Y, p.Z, p.G});
    }
    t->Add_Points(pts);
    t->Normalize_Points();
    t->Order = Order;
    if (!t->Calculate_Coefficients()) return nullptr;
    return t;
}

bool TModeler_Trend_Solid::Process_Model()
{
    Trendo = Fit_Control_Point_Trend(ModOps.Trend_Solid_Order);
    if (!Trendo) return false;
    MultiThread = false;
    return TModeler_Core::Process_Model();
}

void TModeler_Trend_Solid::Interpolate_Voxel(const xyz_type& N, int X, int Y, int Z)
{
    double x = Trendo->G_Predicted(N.X, N.Y, N.Z);
    const TModOps& o = ModOps;
    if (o.Trend_Solid_Replace_Lows && x < o.Trend_Solid_Low_Cutoff)
        x = o.Trend_Solid_Set_Lows_To_Null ? No_Data_Value : o.Trend_Solid_Low_Replacement;
    // Tests the value the low rule may have changed: with a low replacement of 50 and a high
    // cutoff of 10, a trend below the low cutoff ends as the high replacement.
    if (o.Trend_Solid_Replace_Highs && x > o.Trend_Solid_High_Cutoff)
        x = o.Trend_Solid_Set_Highs_To_Null ? No_Data_Value : o.Trend_Solid_High_Replacement;
    if (std::isfinite(x)) Set_Node(X, Y, Z, static_cast<float>(x));
}

bool TModeler_Trend_Residuals::Process_Model()
{
    Trendo = Fit_Control_Point_Trend(ModOps.Trend_Residuals_Order);
    if (!Trendo) return false;
    for (int i = 0; i < Control_Points.Population; ++i) {
        xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
        // The fit is complete by now, so overwriting G cannot change the trend; every point must
        // be converted before the first voxel is estimated.
        p.G -= Trendo->G_Predicted(p.X, p.Y, p.Z);
    }
    Current_Logger->Add("Interpolating residuals model ...");
    for (int x = 0; x < Solid->X_Nodes; ++x) {
        for (int y = 0; y < Solid->Y_Nodes; ++y)
            for (int z = 0; z < Solid->Z_Nodes; ++z) {
                const xyz_type N{Solid->X_Global(x), Solid->Y_Global(y), Solid->Z_Global(z)};
                double v = 0, w = 0, h = 0;
                bool on = false;
                for (int i = 0; i < Control_Points.Population; ++i) {
                    const xyzg_type& p = Control_Points.Dat[static_cast<std::size_t>(i)];
                    const double dx = p.X - N.X, dy = p.Y - N.Y, dz = p.Z - N.Z;
                    const double s = dx * dx + dy * dy + dz * dz;
                    // A point within 1e-6 of the voxel centre gives its residual directly, which
                    // avoids dividing by almost zero; of several such points the first in the
                    // array counts.
                    if (std::fabs(s) <= 1e-12) {
                        h = p.G;
                        on = true;
                        break;
                    }
                    v += p.G / s;
                    w += 1 / s;
                }
                // Residuals 2 and 6 at distances 1 and 2 give v = 2 + 1.5 and w = 1.25, so 2.8.
                // Without points w stays 0 and the voxel gets the null.
                if (!on) h = std::fabs(w) <= 1e-12 ? No_Data_Value : v / w;
                // The limit test keeps the null out of fabs, which would turn -1e27 into a huge
                // positive value.
                if (ModOps.Trend_Residuals_Absolutes && h > No_Data_Limit) h = std::fabs(h);
                if (std::isfinite(h)) Set_Node(x, y, z, static_cast<float>(h));
            }
        Current_Logger->Percent(x, std::max(1, Solid->X_Nodes - 1));
    }
    MultiThread = false;
    return TModeler_Core::Process_Model();
}
