/*
 * Builds the list of levels a contour map draws, each with its line, major flag and label.
 * Create_Contour_Lookup_Table is the way in: it settles the decimals, empties the list and picks
 * the regular, logarithmic or table builder by method number. A builder appends levels in place
 * and returns false when it gives up; the list is then emptied again, so a caller gets a finished
 * list or an empty one. Table rows come through a reader that has to be installed beforehand.
 */
#include "modelling/Contour_Levels.h"

#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/VnDNA.h"

#include <cmath>

namespace {

// Empty until a reader is installed. The reference lets Set_Contour_Table_Reader replace the one
// instance that Table_Levels calls.
TContour_Table_Reader& Reader()
{
    static TContour_Table_Reader r;
    return r;
}

// Without a DNA object the run counts as interactive, so Regular_Levels may open its question box.
bool Batch() { return DNA && DNA->Batch_Mode(); }

std::string Number_Text(double z, int decimals) { return Float_To_Number_Text(z, decimals, User_Format); }

bool Regular_Levels(double Z_Min, double Z_Max, double Interval, double Major_Interval, bool Label_Contours,
                    const LType& Major_LType, const LType& Minor_LType, bool Auto_Decimals, int Decimals,
                    TContour_Lookup_List& List)
{
    auto fail = [](const std::string& reason) {
        Current_Logger->Add((Batch() ? "Warning: Unable to create contour lookup table: "
                                     : "ERROR: Unable to create contour lookup table: ") +
                            reason);
        return false;
    };
    if (Z_Min < -9.99999e26 || Z_Max < -9.99999e26) return fail("Range is null.");
    if (std::fabs(Z_Max - Z_Min) <= 1e-7) return fail("Range Equals Zero.");
    if (std::fabs(Interval) <= 1e-7) return fail("Contour Interval Equals Zero.");
    const double n = (Z_Max - Z_Min) / Interval;
    // A range of 0 to 1000 at interval 1 gives n = 1000 and comes here. A batch run logs the count
    // and goes on; otherwise the user decides, and Cancel ends the build.
    if (n > 500) {
        if (Batch()) {
            Current_Logger->Add("Warning: The contour settings will generate approximately " + Float_To_Text(n, 0) +
                                " contour levels.");
        } else {
            const std::string crlf = "\r\n";
            const std::string msg = "These settings will generate approximately " + Float_To_Text(n, 0) +
                                    " contour levels." + crlf + crlf + "Z minimum: " + Float_To_Text(Z_Min, 6) +
                                    crlf + "Z maximum: " + Float_To_Text(Z_Max, 6) + crlf +
                                    "Contour interval: " + Float_To_Text(Interval, 6) + crlf + crlf +
                                    "This may take a very long time or make Vantrel unresponsive. " +
                                    "Check the contour interval, null value, and data range before continuing." +
                                    crlf + crlf + "Select OK to continue or Cancel to stop.";
            if (Message_Box("Warning", msg, mtWarning, mbOKCancel) != mrOk) return false;
        }
    }
    if (Global_Abort_Requested()) return false;
    Current_Logger->Add("Generating regularly-spaced contour lookup table. Min = " + Float_To_Text(Z_Min, 6) +
                        " Max = " + Float_To_Text(Z_Max, 6) + " Interval = " + Float_To_Text(Interval, 6) +
                        " Intervals = " + Float_To_Text(n, 0) + " ...");
    // The smallest multiple of the interval that is not below Z_Min.
    double z = Interval;
    // For Z_Min 12 and interval 5, z climbs 5, 10, 15, steps back to 10, and the test after the
    // loops lifts it to 15. For Z_Min -12 it falls to -15 and is lifted to -10.
    if (z > Z_Min) {
        while (z > Z_Min) z -= Interval;
    } else {
        while (z < Z_Min) z += Interval;
        z -= Interval;
    }
    if (z < Z_Min) z += Interval;
    const bool has_major = std::fabs(Major_Interval) > 1e-7;
    double m = 0;
    if (has_major) {
        // The first major level not below Z_Min: with Z_Min 12, z = 15 and a major interval of 25,
        // m starts at 0 and is raised to 25.
        m = std::trunc(z / Major_Interval) * Major_Interval;
        while (m > Z_Min) m -= Major_Interval;
        while (m < Z_Min) m += Major_Interval;
    }
    contour_description_type d;
    bool first = true;
    // The first level goes in even when it lies above Z_Max, so the list is not left empty: a
    // range of 12 to 13 at interval 5 gives the single level 15.
    while (first || z <= Z_Max) {
        first = false;
        d.z = z;
        d.major = false;
        // z and mk are both running sums and pick up different rounding, so they are matched
        // within 1e-6 and not for equality.
        if (has_major)
            for (double mk = m; mk <= Z_Max; mk += Major_Interval)
                if (std::fabs(mk - z) <= 1e-6) {
                    d.major = true;
                    break;
                }
        d.line = d.major ? Major_LType : Minor_LType;
        d.label_it = d.major && Label_Contours;
        // d is reused from level to level, so an unlabelled level still carries the text of the
        // last labelled one; lab counts only where label_it is set.
        if (d.label_it) d.lab = Auto_Decimals ? Float_To_Text(z, Decimals) : Number_Text(z, Decimals);
        List.push_back(d);
        z += Interval;
    }
    return true;
}

bool Log_Levels(double Z_Max, double Z_Min, bool Label_Contours, const LType& Major_LType, const LType& Minor_LType,
                bool Log_Subdivisions, TContour_Lookup_List& List)
{
    Current_Logger->Add("Generating logarithmically-spaced contour lookup table...");
    // The first decade not below Z_Min: 5 gives c = 1, a start at 10. A Z_Min of zero or less
    // leaves c at -10.
    int c = -10;
    while (std::pow(10.0, c) < Z_Min) ++c;
    contour_description_type d;
    if (Log_Subdivisions) {
        d.line = Minor_LType;
        d.major = false;
        d.label_it = false;
        // The minor levels are listed ahead of the major ones, so this list is not in rising order
        // of z.
        for (double dd = std::pow(10.0, c);; dd *= 10) {
            for (double z = 2 * dd; z <= 10 * dd; z += dd) {
                d.z = z;
                List.push_back(d);
            }
            if (10 * dd > Z_Max) break;
        }
    }
    d.major = true;
    d.label_it = Label_Contours;
    d.line = Major_LType;
    const double thresholds[] = {1, 0.1, 0.01, 0.001, 1e-4, 1e-5, 1e-6, 1e-7, 1e-8};
    // k0 only marks the first pass, which lists one decade even if it is above Z_Max.
    for (double dd = std::pow(10.0, c), k0 = 0; k0 == 0 || dd <= Z_Max; dd *= 10, k0 = 1) {
        d.z = dd;
        int k = 0;
        // One decimal for each threshold above dd: 0.01 has 1 and 0.1 above it and gets two, while
        // 10 gets none.
        for (double t : thresholds)
            if (t > dd) ++k;
        d.lab = Number_Text(dd, k);
        if (k > 0) d.lab = Trim(d.lab);
        List.push_back(d);
    }
    return true;
}

bool Table_Levels(const std::string& Table_Name, bool Label_Contours, TContour_Lookup_List& List)
{
    Current_Logger->Add("Loading contour table from " + Table_Name + " ...");
    std::vector<TContour_Table_Row> rows;
    try {
        if (!Reader()) throw Exception("No contour tables are available.");
        rows = Reader()(Table_Name);
    } catch (const std::exception& e) {
        Devavu_Error(e.what(), 0);
        return false;
    }
    contour_description_type d;
    for (const TContour_Table_Row& r : rows) {
        d.z = r.Level;
        d.line.Color = r.LineColor;
        d.line.Width = r.LineWidth;
        d.line.Style = static_cast<TPenStyle>(r.LineStyle);
        d.line.WavAmp = 0;
        d.lab = r.Label;
        // A row's label decides whether it is major, even with labels switched off, when label_it
        // alone goes false.
        d.major = !r.Label.empty();
        d.label_it = Label_Contours && d.major;
        List.push_back(d);
    }
    return true;
}

}  // namespace

// Hands back the reader that was in place, so a caller can restore it later.
TContour_Table_Reader Set_Contour_Table_Reader(TContour_Table_Reader R)
{
    TContour_Table_Reader old = std::move(Reader());
    Reader() = std::move(R);
    return old;
}

bool Create_Contour_Lookup_Table(int Method, const std::string& Table_Name, double Z_Min, double Z_Max,
                                 double Interval, double Major_Interval, bool Label_Contours, const LType& Major_LType,
                                 const LType& Minor_LType, bool Auto_Decimals, int Decimals, bool Log_Subdivisions,
                                 TContour_Lookup_List& List)
{
    if (Auto_Decimals) Decimals = Decimals_For_Range(Z_Min, Z_Max);
    List.clear();
    bool ok = false;
    try {
        switch (Method) {
        case 0:
        case 1:
            ok = Regular_Levels(Z_Min, Z_Max, Interval, Major_Interval, Label_Contours, Major_LType, Minor_LType,
                                Auto_Decimals, Decimals, List);
            break;
        case 2:
            ok = Log_Levels(Z_Max, Z_Min, Label_Contours, Major_LType, Minor_LType, Log_Subdivisions, List);
            break;
        case 3:
            ok = Table_Levels(Table_Name, Label_Contours, List);
            break;
        default:
            ok = false;
        }
    } catch (...) {
        // An exception from a builder ends as a plain false, and the levels it had already added
        // are dropped below.
        ok = false;
    }
    if (!ok) List.clear();
    return ok;
}
