/*
 * Adjusts the azimuths of a path's survey stations. Filter_Survey_Azimuths reads its options on
 * each call and applies up to two passes to the sender's stations: steep stations take one common
 * azimuth, then azimuths are averaged over a depth window. The order matters, since smoothing
 * works on the adjusted values. Both passes measure a station's angle from vertical with the same
 * cut-off test.
 */
#include "boreholes/WormAziFilter.h"

#include "settings/Settings.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kDegToRad = 0.017453292519943295;

// The angle from vertical above the cut-off; never when the test is off.
bool Outside(bool enabled, double inclination, double cutoff)
{
    // Inclination -80 is 10 degrees off vertical, outside a cut-off of 5; the absolute value
    // treats up and down alike.
    return enabled && 90 - std::fabs(inclination) > cutoff;
}

}  // namespace

bool TWormAziFilter::AdjustVerticalAzimuths(bool Automatic, double Dip_Cutoff, double New_Azimuth)
{
    if (Survey.empty()) return false;
    // The last station's azimuth replaces the argument.
    if (Automatic) New_Azimuth = Survey.back().Azimuth;
    bool changed = false;
    for (TSurveyRec& s : Survey)
        if (!Outside(true, s.Inclination, Dip_Cutoff)) {
            s.Azimuth = New_Azimuth;
            changed = true;
        }
    return changed;
}

bool TWormAziFilter::SmoothAzimuths(bool Use_Dip_Cutoff, double HalfRange, double Dip_Cutoff)
{
    const int n = static_cast<int>(Survey.size());
    // Results wait here so that each mean uses the unsmoothed neighbours.
    std::vector<double> azimuths(static_cast<size_t>(n));
    bool any = false;
    for (int i = 0; i < n; ++i) {
        const TSurveyRec& s = Survey[static_cast<size_t>(i)];
        int lo = i, hi = i;
        // A station outside the cut-off keeps its own azimuth, and such a station also ends its
        // neighbours' windows.
        if (!Outside(Use_Dip_Cutoff, s.Inclination, Dip_Cutoff)) {
            while (lo - 1 >= 0) {
                const TSurveyRec& t = Survey[static_cast<size_t>(lo - 1)];
                if (t.Depth < s.Depth - HalfRange || Outside(Use_Dip_Cutoff, t.Inclination, Dip_Cutoff)) break;
                --lo;
            }
            while (hi + 1 < n) {
                const TSurveyRec& t = Survey[static_cast<size_t>(hi + 1)];
                if (t.Depth > s.Depth + HalfRange || Outside(Use_Dip_Cutoff, t.Inclination, Dip_Cutoff)) break;
                ++hi;
            }
        }
        if (hi - lo + 1 < 2) {
            azimuths[static_cast<size_t>(i)] = s.Azimuth;
            continue;
        }
        any = true;
        double sumSin = 0, sumCos = 0;
        for (int k = lo; k <= hi; ++k) {
            const double a = Survey[static_cast<size_t>(k)].Azimuth * kDegToRad;
            // Summing unit vectors handles north: 350 and 20 average to 5, not 185.
            sumSin += std::sin(a);
            sumCos += std::cos(a);
        }
        const int count = hi - lo + 1;
        // atan2 answers between -180 and 180, so -90 becomes 270 below.
        double mean = std::atan2(sumSin / count, sumCos / count) / kDegToRad;
        while (mean > 360) mean -= 360;
        while (mean < 0) mean += 360;
        azimuths[static_cast<size_t>(i)] = mean;
    }
    if (!any) return false;
    for (int i = 0; i < n; ++i) Survey[static_cast<size_t>(i)].Azimuth = azimuths[static_cast<size_t>(i)];
    return true;
}

void Filter_Survey_Azimuths(TWorm& Sender)
{
    const bool adjust = Read_Opt_Bool("SYS", "ADJUST_VERT_AZIMUTHS", false);
    const bool smooth = Read_Opt_Bool("SYS", "ORIENTATION_SMOOTH_AZIMUTHS", false);
    if (!adjust && !smooth) return;
    TWormAziFilter filter(Sender.Survey);
    if (adjust)
        filter.AdjustVerticalAzimuths(Read_Opt_Bool("SYS", "AUTO_AZI_CALC", true), Read_Opt_Float("SYS", "AZI_MAX_ANGLE", 1),
                                      Read_Opt_Float("SYS", "MANUAL_AZIMUTH", 90));
    // The size covers both sides, so 25 reaches 12.5 above and below a station.
    if (smooth)
        filter.SmoothAzimuths(Read_Opt_Bool("SYS", "USE_AZIMUTH_CUTOFF", false), Read_Opt_Float("SYS", "DEPTH_FILTER_SIZE", 25) / 2,
                              Read_Opt_Float("SYS", "AZIMUTH_CUTOFF", 5));
}
