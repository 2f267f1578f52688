/*
 * Decides whether a borehole belongs on the map: IncludesBorehole finds the collar through the
 * shared database module, tests it with IncludesXY against the extent copied at construction, and
 * remembers the answer by id.
 */
#include "compilers/boremap/Borehole_Map_Display.h"

#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <exception>

TBoreholeMapDisplayFilter::TBoreholeMapDisplayFilter()
{
    FEnabled = Read_Opt_Bool("BOREHOLE_MAP", "OMIT_OUTSIDE_PROJECT", false);
    if (Project) {
        FXMin = Project->X.Min, FXMax = Project->X.Max;
        FYMin = Project->Y.Min, FYMax = Project->Y.Max;
    }
}

bool TBoreholeMapDisplayFilter::IncludesXY(double X, double Y) const
{
    if (!FEnabled) return true;
    if (!std::isfinite(X) || !std::isfinite(Y)) return false;
    return FXMin <= X && X <= FXMax && FYMin <= Y && Y <= FYMax;
}

bool TBoreholeMapDisplayFilter::IncludesBorehole(int BhID)
{
    if (!FEnabled) return true;
    if (auto found = FCollars.find(BhID); found != FCollars.end()) return found->second;
    bool answer = false;
    if (dmf && Project) {
        try {
            // SetLocCollar selects the borehole in the shared qLocCollar query, so it must run
            // before that query is read.
            dmf->SetLocCollar(BhID);
            double x = 0, y = 0, z = 0, td = 0, ce = 0;
            if (!dmf->qLocCollar.IsEmpty() && Project->Compute_Collar(dmf->qLocCollar, x, y, z, td, ce))
                answer = IncludesXY(x, y);
        } catch (const std::exception&) {
            // An output system without X and Y: no collar, so not on the map.
            answer = false;
        }
    }
    // The answer is also stored when the database or project is absent, so it stays false for this
    // object's lifetime.
    FCollars[BhID] = answer;
    return answer;
}
