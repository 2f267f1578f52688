/*
 * Fits several modelling routines to the one call shape that the solid estimator registry stores.
 * Registration files a callable under each name; when run, it builds a fresh estimator, gives it
 * the solid and settings of the call and returns its result. Two of the estimators then pass their
 * points and solid on to a second object that does the work.
 */
#include "modelling/Delegating_Estimators.h"

#include "modelling/ABOS_Solid.h"
#include "modelling/Biased_Path_Modeling.h"
#include "modelling/Lateral_Estimators.h"
#include "modelling/Tetrahedral_Solid.h"
#include "modelling/Litho_Random.h"
#include "modelling/Modeler_Clock.h"
#include "modelling/Solid_Estimator_Families.h"
#include "modelling/Solid_Estimators.h"
#include "modelling/TriLayered_Modeling.h"
#include "settings/Settings.h"

#include <memory>

bool TBiased_Path::Process_Model()
{
    auto m = std::make_unique<TBiased_Path_Modeling>();
    m->Points = Control_Points;
    m->Solid = Solid;
    return m->Process();
}

bool TTriLayering::Process_Model()
{
    auto m = std::make_unique<TTriLayered_Modeling>();
    m->Points = Control_Points;
    m->Solid = Solid;
    m->Min_Extrusion = Read_Opt_Int("TRILAYERING", "MIN_EXTRUSION", 0);
    m->Fill_Voids = Read_Opt_Bool("TRILAYERING", "FILL_VOIDS", false);
    m->Confined = Read_Opt_Bool("TRILAYERING", "CONFINED", false);
    // The distance counts only while EXPAND is on; otherwise 0 is passed, whatever
    // EXPANSION_DISTANCE holds.
    m->Expansion_Distance =
        Read_Opt_Bool("TRILAYERING", "EXPAND", false) ? Read_Opt_Float("TRILAYERING", "EXPANSION_DISTANCE", 0) : 0;
    m->Use_Midpoint = Read_Opt_Bool("TRILAYERING", "USE_MIDPOINT", false);
    m->Apply_G_Filter = false;
    m->G_Filter_Min = Read_Opt_Float("LITHOMOD", "G_INPUT_FILTER_MIN", 0);
    m->G_Filter_Max = Read_Opt_Float("LITHOMOD", "G_INPUT_FILTER_MAX", 0);
    return m->Process();
}

namespace {

// The flag is captured by value, so the returned callable can outlive this call. Each run makes
// its own T, and no member state carries over to the next run.
template <class T>
TEstimator_Run Run_With(bool MultiThread)
{
    return [MultiThread](const TEstimator_Call& call) {
        auto m = std::make_unique<T>();
        m->MultiThread = MultiThread;
        m->Solid = call.Solid;
        // The call must carry an IntCube, as it is dereferenced without a test.
        m->IntCube = *call.IntCube;
        // Dropped at compile time for a T without Former_Z_Nodes, so one template serves both
        // kinds.
        if constexpr (requires { m->Former_Z_Nodes; }) m->Former_Z_Nodes = call.Former_Z_Nodes;
        return m->Process_Model();
    };
}

}  // namespace

void Register_Lithology_Estimators()
{
    Register_Solid_Estimator("TLateral_Blending", Run_With<TLateral_Blending>(true));
    Register_Solid_Estimator("TLateral_Extrusion", Run_With<TLateral_Extrusion>(true));
    Register_Solid_Estimator("TTriLayering", Run_With<TTriLayering>(false));
    Register_Solid_Estimator("TBiased_Path", Run_With<TBiased_Path>(true));
    // This estimator is a free function on a TModeler_Core, so Run_With does not fit and the core
    // is filled by hand.
    Register_Solid_Estimator("Interpolate_ABOS_Solid", [](const TEstimator_Call& call) {
        TModeler_Core core;
        core.Solid = call.Solid;
        core.IntCube = *call.IntCube;
        return Interpolate_ABOS_Solid(core);
    });
    Register_Solid_Estimator("Interpolate_Tetrahedral_Solid", [](const TEstimator_Call& call) {
        TModeler_Core core;
        core.MultiThread = true;
        core.Solid = call.Solid;
        core.IntCube = *call.IntCube;
        return Interpolate_Tetrahedral_Solid(core);
    });
}

void Install_Solid_Modeller_Sources()
{
    Set_Modeler_Tick_Source(Steady_Milliseconds);
    Set_Litho_Random_Source(Engine_Litho_Random);
}
