#pragma once
// The estimator registry of the solid build: the build driver names the estimator that an
// algorithm code (and its variation) calls for, and looks it up here. Each family of
// estimators registers its entries through its own Register_... function, called by the
// program's install routine; a name without an entry makes the build fail with
// "<method name> is not built yet.". The colour build is one entry of its own.

#include "core/TypeDefs.h"

#include <functional>
#include <string>

class TSolid;
struct TIntCube;
struct TParticles;
class TSuperGrid;

// What an estimator gets from the driver.
struct TEstimator_Call {
    int Algorithm = 0;
    TSolid_Algorithmic_Flavor Flavor = Generic_Flavor;
    TSolid* Solid = nullptr;
    const TIntCube* IntCube = nullptr;  // the node range (Modeler_Core.h)
    int Former_Z_Nodes = 0;    // lateral blending
    std::string Solid_Name;    // kriging
};
// Runs one estimator over the call's node range: true on success, false on failure or abort;
// exceptions pass to the driver after the estimator is freed.
using TEstimator_Run = std::function<bool(const TEstimator_Call& Call)>;

void Register_Solid_Estimator(const std::string& Name, TEstimator_Run Run);
// Null when none is registered under the name.
const TEstimator_Run* Find_Solid_Estimator(const std::string& Name);
// Removes every entry (tests).
void Clear_Solid_Estimators();

// The colour build of a solid (G a 24-bit colour, modelled channel by channel).
struct TColor_Build_Call {
    int Command = 0;
    TParticles* Particles = nullptr;
    std::string Solid_Name;
    TSuperGrid* SuperGrid = nullptr;
    TSolid** Solid = nullptr;  // the build may replace the solid
    int Algorithm = 0;
};
using TColor_Build = std::function<bool(const TColor_Build_Call& Call)>;
void Register_Color_Build(TColor_Build Build);
const TColor_Build* Find_Color_Build();
