#pragma once
// The contour and colour-band intervals of a value range, set once before any contour level is
// built: MODPLOT V_MIN / V_MAX take the range as given, automatic intervals (CONTOUR_INTERVAL_
// METHOD, BAND_INTERVAL_METHOD 0) are worked out from it, the "Contour Intervals" dialog lets
// the user confirm them where CONFIRM_CONTOUR_INTERVALS / CONFIRM_BAND_INTERVAL ask for it, and
// the intervals go back into MODPLOT. Commands that contour a series against common intervals
// set Contour_Range_Locked after confirming once; the locked range is then the grid-map
// record's Z range and nothing is asked. Main thread only.

#include <functional>
#include <string>

// What the dialog shows and what it answers on OK.
struct TContour_Interval_Request {
    double Minimum = 0, Maximum = 0;
    bool Show_Contours = false;  // the minor and major edits
    bool Show_Band = false;      // the band edit
    double Minor = 0, Major = 0, Band = 0;
};

// The dialog window: true when closed with OK, the edits then in the request. The windows
// library installs it; without it (and always in batch mode) the question goes through the
// dialog service, whose OK keeps the worked-out intervals.
using TContour_Interval_Dialog = std::function<bool(TContour_Interval_Request& Request)>;
TContour_Interval_Dialog Set_Contour_Interval_Dialog(TContour_Interval_Dialog Dialog);

extern bool Contour_Range_Locked;

// False only when the dialog was shown and not closed with OK.
bool Set_Contour_Intervals(double Minimum, double Maximum);

// Which visible edit of the request may not close the dialog (0 none, 1 minor, 2 major,
// 3 band; in that order) and its message.
int Contour_Interval_Problem(const TContour_Interval_Request& Request, std::string& Message);
