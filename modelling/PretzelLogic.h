#pragma once
// Which interpolation algorithms a solid modelling command offers and which option groups of
// the solid model apply to it for the algorithm chosen. The option records skip the keys of
// the groups that do not apply, and the option pages show or hide the same groups, so pages
// and engine agree. Pure functions over fixed tables, callable from any thread.

#include <array>
#include <cstddef>

enum TSolid_AppType { Color_Modeling, Generic_Modeling, IPT_Modeling, Lithology_Modeling };

// Index 0 is always true and means nothing; then one element per algorithm family.
enum class TAlgorithm_Index {
    ai_None, ai_Closest_Point, ai_Directional_Weighting, ai_Distance_To_Point, ai_Highest_Probability,
    ai_IDW_Advanced, ai_IDW_Anisotropic, ai_IDW_Isotropic, ai_IDW_Layered, ai_IDW_Table_Based, ai_Kriging,
    ai_Lateral_Blending, ai_Lateral_Extrusion, ai_Radial_Basis, ai_Trend_Polynomial, ai_Trend_Residuals,
    ai_Tri_Layering
};
struct TAlgorithm_Applicability {
    std::array<bool, 17> Items{};
    bool operator[](TAlgorithm_Index i) const { return Items[static_cast<std::size_t>(i)]; }
    bool& operator[](TAlgorithm_Index i) { return Items[static_cast<std::size_t>(i)]; }
};

// One element per option group of the solid model.
enum class TOption_Index {
    Add_Points, Constrain, Cutoff_H, Cutoff_V, Decluster, Distance, Envelope, G_Is_Color, Gradational, HiFi,
    Logarithmic, PolyClip, PolyEnhance, Smoothing, Superface, Subface, Tilt, Warp
};
struct TOption_Applicability {
    std::array<bool, 18> Items{};
    bool operator[](TOption_Index i) const { return Items[static_cast<std::size_t>(i)]; }
    bool& operator[](TOption_Index i) { return Items[static_cast<std::size_t>(i)]; }
};

// Every command not named in the tables is Generic_Modeling.
TSolid_AppType Solid_App_Type(int Command);
TAlgorithm_Applicability Available_Algorithms(int Command);
// Algorithm: the code of MOD ALGORITHM (LITHOMOD LITH_ALGORITHM for lithology commands).
TOption_Applicability Available_Options(int Command, int Algorithm);
