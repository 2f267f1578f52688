#pragma once
// The value filter of downhole measurements as commands read it from their option section
// (keys "G_FILTER", "DISCARD_LOWS", ... "RESAMPLING_BOGUS_VALUE", every default 0 or false),
// and the overlap test of depth intervals that the lithology and stratigraphy filters use.

#include <string>

struct TG_Filter {
    bool filter_g = false;
    bool discard_lows = false;
    double discard_lows_cutoff = 0;
    bool discard_highs = false;
    double discard_highs_cutoff = 0;
    bool replace_lows = false;
    double replace_lows_cutoff = 0;
    double replace_lows_replacement = 0;
    bool replace_highs = false;
    double replace_highs_cutoff = 0;
    double replace_highs_replacement = 0;
    bool resample = false;
    double resample_interval = 0;
    int resample_method = 0;
    bool distance_filter = false;
    double distance_filter_cutoff = 0;
    bool add_bogus_values = false;
    double bogus_value = 0;

    void Disable_Filter();
    void Load_Filter(const std::string& Title);
};

// Ordered first; a second interval shorter than 1e-7 is a point tested against the first
// (ends included); otherwise each must start strictly before the other ends.
bool Intervals_Overlap(double a1, double a2, double b1, double b2);
