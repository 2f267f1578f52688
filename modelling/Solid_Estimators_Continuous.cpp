// The registry entries of the continuous solid estimators: directional weighting (flavour 3),
// table-based, advanced, layered and plain kriging, radial basis functions, highest
// probability, the trend solids, and the colour build.

#include "modelling/Color_Model.h"
#include "modelling/Layer_Stacker.h"
#include "modelling/SolidM_Dweight.h"
#include "modelling/SolidM_IDW.h"
#include "modelling/SolidM_IDWTB.h"
#include "modelling/SolidM_Krig.h"
#include "modelling/SolidM_RBF.h"
#include "modelling/SolidM_Trend.h"
#include "modelling/Solid_Estimator_Families.h"
#include "modelling/Solid_Estimators.h"

#include <memory>

namespace {

// Makes an entry that constructs its own T for a run, hands it the solid and a copy of the node
// range, and returns the result of Process_Model. Multi_Thread is fixed at registration, so a
// caller cannot change it through TEstimator_Call.
template <class T>
TEstimator_Run Estimator(bool Multi_Thread)
{
    return [Multi_Thread](const TEstimator_Call& call) {
        auto m = std::make_unique<T>();
        m->MultiThread = Multi_Thread;
        m->Solid = call.Solid;
        m->IntCube = *call.IntCube;
        // Compiled for TKriging3D alone, so the other estimator types need no Solid_Name member.
        if constexpr (std::is_same_v<T, TKriging3D>) m->Solid_Name = call.Solid_Name;
        return m->Process_Model();
    };
}

}  // namespace

void Register_Continuous_Solid_Estimators()
{
    // The flag passed to Estimator goes straight into the estimator's MultiThread field. The names
    // have to match the driver's spelling exactly, since the registry compares them as plain
    // strings.
    Register_Solid_Estimator("TModeler_Dweight", Estimator<TModeler_Dweight>(true));
    Register_Solid_Estimator("TModeler_IDWTB", Estimator<TModeler_IDWTB>(false));
    Register_Solid_Estimator("TModeler_IDW_Advanced_Fast", Estimator<TModeler_IDW_Advanced_Fast>(true));
    Register_Solid_Estimator("TModeler_IDW_Sector_Based", Estimator<TModeler_IDW_Sector_Based>(false));
    Register_Solid_Estimator("TModeler_IDW_Advanced_Classic", Estimator<TModeler_IDW_Advanced_Classic>(true));
    Register_Solid_Estimator("THighest_Probability", Estimator<THighest_Probability>(true));
    Register_Solid_Estimator("TKriging3D", Estimator<TKriging3D>(true));
    Register_Solid_Estimator("TModeler_Trend_Solid", Estimator<TModeler_Trend_Solid>(false));
    Register_Solid_Estimator("TModeler_Trend_Residuals", Estimator<TModeler_Trend_Residuals>(false));
    Register_Solid_Estimator("TRBF", Estimator<TRBF>(true));
    Register_Color_Build(Build_Color_Solid);
    // The stacker is a function and not a class, so it cannot go through Estimator. ModOps and
    // Control_Points are read when the entry runs, not when it is registered.
    Register_Solid_Estimator("Run_Layer_Stacker", [](const TEstimator_Call& call) {
        return Run_Layer_Stacker(ModOps, Control_Points, *call.IntCube, call.Solid);
    });
}
