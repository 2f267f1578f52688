#pragma once
// Cleaning the azimuths of a path's survey stations before its nodes are built: nearly
// vertical stations get one chosen azimuth, and every azimuth can be replaced by the circular
// mean of its neighbours within a depth window. Works on the path's own station list;
// depths and inclinations are never changed.

#include "boreholes/Worm.h"

class TWormAziFilter {
public:
    // Shares the list; SurveyCount is its length now.
    explicit TWormAziFilter(TSurvey& ASurvey) : Survey(ASurvey), SurveyCount(static_cast<int>(ASurvey.size())) {}

    // Stations at most Dip_Cutoff degrees from vertical take New_Azimuth (in automatic mode
    // the azimuth of the deepest station). True when a station was given it.
    bool AdjustVerticalAzimuths(bool Automatic, double Dip_Cutoff, double New_Azimuth);
    // Each azimuth becomes the circular mean of the stations within HalfRange of its depth,
    // the window ending at the first station outside the cut-off (when Use_Dip_Cutoff). True
    // when a window held two or more stations (all azimuths are then rewritten).
    bool SmoothAzimuths(bool Use_Dip_Cutoff, double HalfRange, double Dip_Cutoff);

    TSurvey& Survey;
    int SurveyCount;
};

// The handler that owners set as a path's OnAdjustAzimuths: runs the filter as the application
// settings (section "SYS") ask: ADJUST_VERT_AZIMUTHS with AZI_MAX_ANGLE, AUTO_AZI_CALC and
// MANUAL_AZIMUTH; ORIENTATION_SMOOTH_AZIMUTHS with DEPTH_FILTER_SIZE (the full window),
// USE_AZIMUTH_CUTOFF and AZIMUTH_CUTOFF. Nothing happens when both switches are off.
void Filter_Survey_Azimuths(TWorm& Sender);
