/*
 * Holds the code behind the downhole value filter, which is filled from one option section or
 * reset to its defaults, and a separate overlap test for depth intervals that accepts either end
 * first.
 */
#include "database/Downhole_Filter.h"

#include "core/Geometry.h"
#include "settings/Settings.h"

#include <utility>

// Assigning a fresh object brings back every member initializer, so cutoffs and replacement values
// are cleared along with the switches.
void TG_Filter::Disable_Filter() { *this = TG_Filter(); }

void TG_Filter::Load_Filter(const std::string& Title)
{
    filter_g = Read_Opt_Bool(Title, "G_FILTER", false);
    discard_lows = Read_Opt_Bool(Title, "DISCARD_LOWS", false);
    discard_lows_cutoff = Read_Opt_Float(Title, "DISCARD_LOWS_CUTOFF", 0);
    discard_highs = Read_Opt_Bool(Title, "DISCARD_HIGHS", false);
    discard_highs_cutoff = Read_Opt_Float(Title, "DISCARD_HIGHS_CUTOFF", 0);
    replace_lows = Read_Opt_Bool(Title, "REPLACE_LOWS", false);
    replace_lows_cutoff = Read_Opt_Float(Title, "REPLACE_LOWS_CUTOFF", 0);
    replace_lows_replacement = Read_Opt_Float(Title, "REPLACE_LOWS_REPLACEMENT", 0);
    replace_highs = Read_Opt_Bool(Title, "REPLACE_HIGHS", false);
    replace_highs_cutoff = Read_Opt_Float(Title, "REPLACE_HIGHS_CUTOFF", 0);
    replace_highs_replacement = Read_Opt_Float(Title, "REPLACE_HIGHS_REPLACEMENT", 0);
    resample = Read_Opt_Bool(Title, "RESAMPLE", false);
    resample_interval = Read_Opt_Float(Title, "RESAMPLING_INTERVAL", 0);
    resample_method = Read_Opt_Int(Title, "RESAMPLING_METHOD", 0);
    distance_filter = Read_Opt_Bool(Title, "RESAMPLING_VERTICAL_FILTER", false);
    distance_filter_cutoff = Read_Opt_Float(Title, "RESAMPLING_VERTICAL_CUTOFF", 0);
    add_bogus_values = Read_Opt_Bool(Title, "RESAMPLING_ADD_BOGUS_POINTS", false);
    bogus_value = Read_Opt_Float(Title, "RESAMPLING_BOGUS_VALUE", 0);
}

bool Intervals_Overlap(double a1, double a2, double b1, double b2)
{
    if (a1 > a2) std::swap(a1, a2);
    if (b1 > b2) std::swap(b1, b2);
    // Only the second interval gets this point test, so the argument order matters: 10..10 as the
    // second interval touches 5..10, while 10..10 as the first does not touch 10..20.
    if (Near_Zero(b2 - b1, Zero_Tolerance)) return b1 >= a1 && b1 <= a2;
    // Strict comparisons keep neighbours apart: 0..10 and 10..20 share only a depth and do not
    // overlap.
    return a1 < b2 && b1 < a2;
}
