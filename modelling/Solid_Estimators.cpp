// The registry of solid estimators and the entries of the plainest four.

#include "modelling/Solid_Estimators.h"

#include "modelling/SolidM.h"
#include "modelling/Solid_Estimator_Families.h"

#include <map>
#include <memory>

namespace {

// Built on the first call, so a registration that runs during static initialisation still finds a
// constructed map.
std::map<std::string, TEstimator_Run>& Registry()
{
    static std::map<std::string, TEstimator_Run> r;
    return r;
}

TColor_Build& Color_Slot()
{
    static TColor_Build b;
    return b;
}

// Makes an entry that builds a fresh T for a run and frees it on return or exception, so no state
// passes from one run to the next. IntCube is dereferenced unchecked and has to be non-null.
template <class T>
TEstimator_Run Core_Estimator()
{
    return [](const TEstimator_Call& call) {
        auto m = std::make_unique<T>();
        m->MultiThread = true;
        m->Solid = call.Solid;
        m->IntCube = *call.IntCube;
        return m->Process_Model();
    };
}

}  // namespace

// A second registration under the same name replaces the first.
void Register_Solid_Estimator(const std::string& Name, TEstimator_Run Run) { Registry()[Name] = std::move(Run); }

// An entry holding an empty function counts as absent. The pointer leads into the map and dangles
// after Clear_Solid_Estimators.
const TEstimator_Run* Find_Solid_Estimator(const std::string& Name)
{
    auto it = Registry().find(Name);
    return it == Registry().end() || !it->second ? nullptr : &it->second;
}

void Clear_Solid_Estimators()
{
    Registry().clear();
    Color_Slot() = nullptr;
}

void Register_Color_Build(TColor_Build Build) { Color_Slot() = std::move(Build); }

const TColor_Build* Find_Color_Build() { return Color_Slot() ? &Color_Slot() : nullptr; }

void Register_Solid_Estimators()
{
    Register_Solid_Estimator("TModeler_Distance_To_Point", Core_Estimator<TModeler_Distance_To_Point>());
    Register_Solid_Estimator("TModeler_IDW2", Core_Estimator<TModeler_IDW2>());
    Register_Solid_Estimator("TModeler_Anisotropic", Core_Estimator<TModeler_Anisotropic>());
    Register_Solid_Estimator("TModeler_Closest_Point", Core_Estimator<TModeler_Closest_Point>());
}
