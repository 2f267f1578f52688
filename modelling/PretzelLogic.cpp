/*
 * Maps a command number and an algorithm code to the algorithms and option groups that apply.
 * Solid_App_Type looks the command up in fixed lists, and both Available functions switch on the
 * kind it returns. They start from a record that is all true and clear the entries that do not
 * apply, so an entry no case mentions stays available.
 */
#include "modelling/PretzelLogic.h"

#include <algorithm>
#include <initializer_list>

namespace {

bool In(int value, std::initializer_list<int> list) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

TSolid_AppType Solid_App_Type(int Command)
{
    // The lists share no number, so the order of the tests does not matter. 825 gives
    // Color_Modeling and 913 gives IPT_Modeling, while 345 is in no list and falls through to
    // Generic_Modeling.
    if (In(Command, {149, 150, 151, 152, 155, 156, 157, 825})) return Color_Modeling;
    if (In(Command, {339, 342, 343, 344, 346, 347, 350, 505, 509, 510, 511, 513, 514, 518, 784, 786, 787, 788, 789,
                     790, 793, 913}))
        return IPT_Modeling;
    if (In(Command, {438, 440, 443, 446, 447, 448, 449, 450, 452, 453})) return Lithology_Modeling;
    return Generic_Modeling;
}

TAlgorithm_Applicability Available_Algorithms(int Command)
{
    using enum TAlgorithm_Index;
    TAlgorithm_Applicability a;
    a.Items.fill(true);
    switch (Solid_App_Type(Command)) {
    case Color_Modeling:
        for (TAlgorithm_Index i : {ai_Distance_To_Point, ai_Highest_Probability, ai_Lateral_Blending, ai_Trend_Polynomial,
                      ai_Trend_Residuals})
            a[i] = false;
        break;
    case Lithology_Modeling:
        for (TAlgorithm_Index i : {ai_Directional_Weighting, ai_Distance_To_Point, ai_IDW_Advanced, ai_IDW_Anisotropic,
                      ai_IDW_Isotropic, ai_IDW_Layered, ai_IDW_Table_Based, ai_Kriging, ai_Radial_Basis,
                      ai_Trend_Polynomial, ai_Trend_Residuals})
            a[i] = false;
        break;
    case Generic_Modeling:
    case IPT_Modeling:
        break;
    }
    return a;
}

TOption_Applicability Available_Options(int Command, int A)
{
    using enum TOption_Index;
    TOption_Applicability o;
    o.Items.fill(true);
    // Tested before the command is looked at. Groups outside this list, such as Cutoff_H and
    // Smoothing, stay true.
    if (A == 20) {
        // Tri-layering brings its own fixed set, whatever the command.
        for (TOption_Index i : {Constrain, Decluster, Envelope, Gradational, HiFi, Logarithmic, PolyEnhance})
            o[i] = false;
        return o;
    }
    auto set = [&o](TOption_Index i, bool v) { o[i] = v; };
    switch (Solid_App_Type(Command)) {
    case Color_Modeling:
        set(Add_Points, false);
        set(G_Is_Color, false);
        set(Gradational, false);
        set(HiFi, false);
        set(Logarithmic, false);
        set(PolyEnhance, false);
        break;
    case Generic_Modeling:
    case IPT_Modeling: {
        // The two kinds share one case as they differ in little: with A = 19, HiFi is off for
        // generic and on for IPT, while Smoothing is off for both.
        const bool generic = Solid_App_Type(Command) == Generic_Modeling;
        set(Add_Points, !generic);
        const bool cutoffs = !In(A, {4, 13, 15, 17, 18});
        set(Cutoff_H, cutoffs);
        set(Cutoff_V, cutoffs);
        set(G_Is_Color, generic);
        set(HiFi, generic ? !In(A, {4, 13, 14, 15, 19}) : !In(A, {4, 13, 14, 15}));
        set(Logarithmic, !In(A, {4, 12, 13, 15}));
        set(PolyEnhance, !In(A, {4, 13, 14, 15, 17, 18}));
        set(Smoothing, A != 19);
        break;
    }
    case Lithology_Modeling: {
        // A shorter list than the one above: algorithms 4, 17 and 18 keep their cutoffs here.
        const bool cutoffs = !In(A, {13, 15});
        set(Cutoff_H, cutoffs);
        set(Cutoff_V, cutoffs);
        set(G_Is_Color, false);
        set(Gradational, false);
        set(HiFi, false);
        set(Logarithmic, false);
        set(PolyEnhance, false);
        break;
    }
    }
    return o;
}
