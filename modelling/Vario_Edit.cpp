/*
 * Lets the user confirm or change a variogram model, and supplies the calculations and file
 * handling around that step. Editing goes to an installed window or, failing that, to a plain
 * confirmation, and a refusal sets a shared flag that makes later calls return at once. Settings
 * travel through a text file in two stages: loading only parses six numbers, and applying them
 * checks the type and writes to the object. The slider and ellipse functions are pure arithmetic,
 * and the remaining routines fill the object's search options and unpack its lag stream.
 */
#include "modelling/Vario_Edit.h"

#include "core/Conversions.h"
#include "core/Text_Files.h"
#include "modelling/GeoStat_Core.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"

#include <cmath>
#include <algorithm>
#include <cstring>

bool Variogram_Cancelled = false;

namespace {

TVariogram_Editor& Editor_Hook()
{
    static TVariogram_Editor hook;
    return hook;
}

// Writes in the fixed format, not the user's, so a settings file does not depend on the user's
// number format.
std::string Masked(const char* mask, double v) { return Format_Float_Mask(mask, v, Fixed_Format); }

}  // namespace

TVariogram_Editor Set_Variogram_Editor(TVariogram_Editor editor)
{
    TVariogram_Editor old = std::move(Editor_Hook());
    Editor_Hook() = std::move(editor);
    return old;
}

// Works on a copy of the type, clamped to 0..7 so that it can index Variograms; 9 becomes 7. The
// caller's VarioType changes only on OK.
bool Edit_Variogram(TGeoStat& Geostats, int& VarioType)
{
    if (Variogram_Cancelled) return false;
    int type = std::clamp(VarioType, 0, 7);
    bool ok = false;
    const TVariogram_Editor& window = Editor_Hook();
    // Scripted answers and batch runs bypass the window even when one is installed, since nobody
    // would be there to close it.
    if (window && !Dialog_Batch_Mode() && !Dialog_Responder() && Dialog_Windows_Available()) {
        ok = window(Geostats, type);
    } else {
        // Without a window (batch runs, scripted answers) the fitted model is confirmed.
        TDialogQuestion q;
        q.Kind = TDialogKind::dkMessage;
        q.DlgType = mtConfirmation;
        q.Caption = "Variogram Editor";
        q.Text = "Variogram Type: " + Geostats.Variograms[static_cast<std::size_t>(type)].name;
        q.Buttons = mbOKCancel;
        q.DefaultResult = mrOk;
        q.BatchResult = mrOk;
        ok = Ask_Dialog(q).ModalResult == mrOk;
    }
    if (!ok) {
        // Any result other than OK counts as a cancel, whether from the window or from the dialog.
        Variogram_Cancelled = true;
        return false;
    }
    VarioType = type;
    return true;
}

double Vario_Slider_Value(int Position, int Maximum, double Full_Scale)
{
    if (Maximum <= 0) return Full_Scale;
    // Position 25 of 100 at full scale 200 gives 150. Multiplying by the double first avoids an
    // integer division.
    return Full_Scale * (Maximum - Position) / Maximum;
}

int Vario_Slider_Position(double Value, int Maximum, double Full_Scale)
{
    // A zero or NaN scale and an overflowing quotient are caught here, because std::lround has no
    // defined result for them.
    if (!(Full_Scale != 0) || !std::isfinite(Value / Full_Scale)) return 0;
    const long p = std::lround(Maximum - Maximum * Value / Full_Scale);
    // A value of 150 on a scale of 200 gives position 25 of 100; 500 would give -150 and is held
    // at 0. Maximum must not be negative.
    return static_cast<int>(std::clamp<long>(p, 0, Maximum));
}

// Measures the angle from the minor axis. With a = 200 and b = 100, an angle of 0 gives 20000 /
// 200 = 100, the minor range, and 90 degrees gives 20000 / 100 = 200, the major range.
double Vario_Ellipse_Radius(double a, double b, double Minor_Direction, double Theta)
{
    double phi = Theta - Minor_Direction;
    while (phi < 0) phi += 360;
    const double r = phi * M_PI / 180;
    const double s = std::sin(r), c = std::cos(r);
    const double arg = b * b * s * s + a * a * c * c;
    if (!(arg > 0)) return a;
    return a * b / std::sqrt(arg);
}

// The number leads each line because Load_Variogram_Settings reads only the first word, and the
// line order must match TVariogram_Settings. Decimals beyond the mask are lost.
void Save_Variogram_Settings(const std::string& File_Name, int VarioType, const TVariogram_Rec& V)
{
    TText_Lines lines{Masked("0", VarioType) + " <--- Type of variogram.",
                      Masked("0.0", V.major_direction) + " <--- Major Axis Direction.",
                      Masked("0.00", V.major_range) + " <--- Major Axis Range.",
                      Masked("0.00", V.minor_range) + " <--- Minor Axis Range.",
                      Masked("0.00", V.nugget) + " <--- Nugget.",
                      Masked("0.00", V.relative_sill) + " <--- Sill."};
    bool saved = false;
    try {
        saved = Save_Text_List(File_Name, &lines);
    } catch (const std::exception&) {
        saved = false;
    }
    // A false result and an exception from the writer both end here, so callers see one kind of
    // failure.
    if (!saved) throw Exception("Unable to save variogram settings: " + File_Name);
}

bool Load_Variogram_Settings(const std::string& File_Name, TVariogram_Settings& Values)
{
    TText_Lines lines;
    try {
        if (!Load_Text_List(File_Name, &lines)) return false;
    } catch (const std::exception&) {
        return false;
    }
    TVariogram_Settings read{};
    std::size_t n = 0;
    for (const std::string& raw : lines) {
        // Stops before a seventh number could be written past the array; further lines are
        // ignored.
        if (n == read.size()) break;
        const std::size_t first = raw.find_first_not_of(" \t\r\n");
        if (first == std::string::npos) continue;
        const std::size_t end = raw.find_first_of(" \t\r\n", first);
        const std::string word = raw.substr(first, end == std::string::npos ? std::string::npos : end - first);
        double v = 0;
        if (!Try_Text_To_Float_Fmt(word, v, User_Format) && !Try_Text_To_Float_Fmt(word, v, Fixed_Format))
            return false;
        read[n++] = v;
    }
    if (n < read.size()) return false;
    // Values is assigned only once all six numbers have been read, so a failed load leaves it
    // untouched.
    Values = read;
    return true;
}

bool Apply_Variogram_Settings(TGeoStat& Geostats, const TVariogram_Settings& Values, int& VarioType)
{
    // Checked before rounding, since std::lround gives no usable result for NaN or infinity.
    if (!std::isfinite(Values[0])) return false;
    const long type = std::lround(Values[0]);
    if (type < 0 || type > 7) return false;
    TVariogram_Rec& v = Geostats.Variograms[static_cast<std::size_t>(type)];
    v.major_direction = Values[1];
    v.major_range = Values[2];
    v.minor_range = Values[3];
    v.nugget = Values[4];
    v.relative_sill = Values[5];
    VarioType = static_cast<int>(type);
    return true;
}

void Load_Variography_Options(TGeoStat& gs)
{
    gs.Spoke_Type = Read_Opt_Int("VARIO", "AUTOMATIC_SAMPLING", 0);
    gs.Spoke_Spacing = Read_Opt_Float("VARIO", "SPOKE_SPACING", 0);
    gs.Spoke_Tolerance = Read_Opt_Float("VARIO", "SPOKE_TOLERANCE", 0);
    gs.Distance_Increment = Read_Opt_Float("VARIO", "DISTANCE_INCREMENT", 0);
    gs.Distance_Tolerance = Read_Opt_Float("VARIO", "DISTANCE_TOLERANCE", 0);
    gs.Cutoff_Distance = Read_Opt_Float("VARIO", "DISTANCE_FILTER_CUTOFF", 0);
    gs.Pre_Grid = Read_Opt_Bool("VARIO", "PRE_GRIDDED", false);
}

// Counts whole records only: 100 bytes at a lag_size of 48 give 2 lags, even if total_lags is 5.
// The lower bound of 1 on the record size prevents a division by zero.
std::vector<Lag_Type> Experimental_Lags(const TGeoStat& gs)
{
    const std::size_t size = static_cast<std::size_t>(std::max(gs.lag_size, 1));
    const std::size_t n = std::min(static_cast<std::size_t>(gs.Lag_Stream.Size()) / size,
                                   static_cast<std::size_t>(std::max(gs.total_lags, 0)));
    std::vector<Lag_Type> lags(n);
    // Steps by lag_size but copies sizeof(Lag_Type), so a record must be at least that long.
    // Copying bytes also avoids reading a record at an unaligned address.
    for (std::size_t k = 0; k < n; ++k) std::memcpy(&lags[k], gs.Lag_Stream.Memory() + k * size, sizeof(Lag_Type));
    return lags;
}
