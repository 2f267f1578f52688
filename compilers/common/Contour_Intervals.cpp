/*
 * Works out the contour and colour band intervals for a value range and leaves them in the MODPLOT
 * options. Set_Contour_Intervals reads the options, decides what needs confirming, computes one
 * pair of tick intervals for whatever is automatic, and then either asks or stores directly. The
 * question goes to the installed dialog, or to the dialog service when none is installed or the
 * run is unattended. Contour_Range_Locked is shared with the callers and suppresses the question.
 */
#include "compilers/common/Contour_Intervals.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "modelling/ModPlot.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <cmath>

bool Contour_Range_Locked = false;

namespace {

const char* const S = "MODPLOT";

TContour_Interval_Dialog& Installed_Dialog()
{
    static TContour_Interval_Dialog dialog;
    return dialog;
}

bool Unattended() { return (DNA && DNA->Batch_Mode()) || Dialog_Batch_Mode(); }

// The question of the dialog service: OK keeps the intervals shown.
bool Ask_Through_Dialog_Service(const TContour_Interval_Request& r)
{
    TDialogQuestion q;
    q.Kind = TDialogKind::dkMessage;
    q.DlgType = mtConfirmation;
    q.Caption = "Contour Intervals";
    q.Text = "Minimum Z Value = " + Float_To_Text(r.Minimum, 6) + "\nMaximum Z Value = " + Float_To_Text(r.Maximum, 6);
    if (r.Show_Contours)
        q.Text += "\nMinor Contour Interval " + Float_To_Text(r.Minor, 6) + "\nMajor Contour Interval " +
                  Float_To_Text(r.Major, 6);
    if (r.Show_Band) q.Text += "\nColor Band Interval " + Float_To_Text(r.Band, 6);
    q.Buttons = mbOKCancel;
    q.DefaultResult = mrOk;
    q.BatchResult = mrOk;
    return Ask_Dialog(q).ModalResult == mrOk;
}

// The negated comparison makes NaN count as zero too, which a plain "less than" test would let
// through.
bool Interval_Is_Zero(double v) { return !(std::fabs(v) > 1e-7); }

}  // namespace

// Hands back the previous dialog, so a caller can put it back later by passing it in again.
TContour_Interval_Dialog Set_Contour_Interval_Dialog(TContour_Interval_Dialog Dialog)
{
    TContour_Interval_Dialog old = std::move(Installed_Dialog());
    Installed_Dialog() = std::move(Dialog);
    return old;
}

int Contour_Interval_Problem(const TContour_Interval_Request& r, std::string& Message)
{
    Message.clear();
    if (r.Show_Contours && Interval_Is_Zero(r.Minor)) {
        Message = "The Minor Contour Interval must be greater than zero.";
        return 1;
    }
    if (r.Show_Contours && Interval_Is_Zero(r.Major)) {
        Message = "The Major Contour Interval must be greater than zero.";
        return 2;
    }
    if (r.Show_Band && Interval_Is_Zero(r.Band)) {
        Message = "The color band interval must be greater than zero.";
        return 3;
    }
    return 0;
}

bool Set_Contour_Intervals(double Minimum, double Maximum)
{
    Write_Opt_Double(nullptr, S, "V_MIN", Minimum);
    Write_Opt_Double(nullptr, S, "V_MAX", Maximum);

    const bool auto_contours = Read_Opt_Int(S, "CONTOUR_INTERVAL_METHOD", 0) == 0;
    const bool auto_band = Read_Opt_Int(S, "BAND_INTERVAL_METHOD", 0) == 0;
    double minor = Read_Opt_Float(S, "MINOR_INTERVAL", 0.0);
    double major = Read_Opt_Float(S, "MAJOR_INTERVAL", 0.0);
    double band = Read_Opt_Float(S, "BAND_INTERVAL", 0.0);
    const bool include_contours = Read_Opt_Bool(S, "INCLUDE_CONTOURS", false);
    const bool include_bands = Read_Opt_Bool(S, "INCLUDE_BANDS", false);
    bool confirm_contours = include_contours && auto_contours && Read_Opt_Bool(S, "CONFIRM_CONTOUR_INTERVALS", false);
    bool confirm_band = false;
    if (include_bands) {
        const int scheme = Read_Opt_Int(S, "COLOR_SCHEME", 0);
        // Only schemes 0 and 1 can ask about the band; the switch below also drops the contour
        // question for the schemes it lists.
        confirm_band = (scheme == 0 || scheme == 1) && auto_band && Read_Opt_Bool(S, "CONFIRM_BAND_INTERVAL", false);
    }
    const int cycles = Read_Opt_Int(S, "CYCLES", 0);
    switch (Read_Opt_Int(S, "COLOR_SCHEME", 0)) {
    case 2: case 3: case 5: case 6: case 7: case 12: confirm_contours = confirm_band = false; break;
    default: break;
    }
    // V_MIN and V_MAX already hold the range passed in; from here on the grid-map record's range
    // replaces it for the interval calculation only.
    if (Contour_Range_Locked) {
        Minimum = ModPlot.Z_Min;
        Maximum = ModPlot.Z_Max;
        confirm_contours = confirm_band = false;
    }

    // Bands multiply the step count by the cycles, so 3 cycles ask for 60 steps. Automatic
    // contours share that result: minor and band both become the same step.
    const int steps = include_bands ? 20 * cycles : 20;
    double step = 1, nice_major = 1;
    Nice_Tick_Intervals(Minimum, Maximum, steps, step, nice_major);
    if (auto_contours) {
        minor = step;
        major = nice_major;
    }
    if (auto_band) band = step;

    if (confirm_contours || confirm_band) {
        if (Current_Logger) Current_Logger->Hides();
        TContour_Interval_Request r{Minimum, Maximum, confirm_contours, confirm_band, minor, major, band};
        const TContour_Interval_Dialog& dialog = Installed_Dialog();
        const bool ok = (dialog && !Unattended()) ? dialog(r) : Ask_Through_Dialog_Service(r);
        // Cancelling leaves the stored intervals as they were, but V_MIN and V_MAX have already
        // been overwritten.
        if (!ok) return false;
        // Values from the request count only for the groups that were shown. All three intervals
        // are written here, even for a group that is not included in the map, unlike the path
        // without a question below.
        Write_Opt_Double(nullptr, S, "MINOR_INTERVAL", confirm_contours ? r.Minor : minor);
        Write_Opt_Double(nullptr, S, "MAJOR_INTERVAL", confirm_contours ? r.Major : major);
        Write_Opt_Double(nullptr, S, "BAND_INTERVAL", confirm_band ? r.Band : band);
        return true;
    }
    if (include_contours) {
        Write_Opt_Double(nullptr, S, "MINOR_INTERVAL", minor);
        Write_Opt_Double(nullptr, S, "MAJOR_INTERVAL", major);
    }
    if (include_bands) Write_Opt_Double(nullptr, S, "BAND_INTERVAL", band);
    return true;
}
