/*
 * Merges files into an existing diagram or scene and draws a border round a diagram. The two
 * append compilers read their options when constructed, so the caller sets the target pointer, and
 * Overlay for 2D, before calling Process. In 2D each enabled file passes through Merge, which
 * locates it, loads it into a diagram of its own and joins that to the target; the 3D loop hands
 * the file name straight to the scene. Problems go to the log, and the return value tells the
 * caller how the run ended.
 */
#include "compilers/mapshapes/Appended_Files.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Logged_File_Ops.h"
#include "modelling/Model_Checks.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <memory>

namespace {

// The gap between the rectangles along one axis (0 when they overlap).
double Gap(double A_Min, double A_Max, double R_Min, double R_Max)
{
    // With A from 10 to 20 and R from 0 to 4 the gap is 6. Ranges that just touch give 0.
    if (A_Min > R_Max) return A_Min - R_Max;
    if (A_Max < R_Min) return R_Min - A_Max;
    return 0;
}

double Diagonal_Squared(const Rectangle_Type& r)
{
    const double w = r.X_Max - r.X_Min, h = r.Y_Max - r.Y_Min;
    return w * w + h * h;
}

void Check_Distance(const Zb2D_Object& Diagram, const Zb2D_Object& Loaded, const std::string& File)
{
    // An empty diagram has no extent to compare with, so no warning is given.
    if (Diagram.Count() == 0 || Loaded.Count() == 0) return;
    const Rectangle_Type r = Diagram.Header().GetBounds();
    const Rectangle_Type a = Loaded.Header().GetBounds();
    const double gx = Gap(a.X_Min, a.X_Max, r.X_Min, r.X_Max);
    const double gy = Gap(a.Y_Min, a.Y_Max, r.Y_Min, r.Y_Max);
    const double d2 = std::max(Diagonal_Squared(r), Diagonal_Squared(a));
    // Both sides are squared, so the factor 100 stands for ten diagonals and no root is needed.
    // With a larger diagonal of 50, d2 is 2500 and the limit 250000: a gap of 600 along one axis
    // (360000) warns, one of 500 does not. When both extents are single points d2 is 0 and the
    // test is skipped.
    if (d2 > 0 && gx * gx + gy * gy > 100 * d2)
        Current_Logger->Add("Warning: The coordinates in \"" + File +
                            "\" are substantially different from the diagram being created.  "
                            "Adding this file may produce an unexpectedly large or misplaced diagram.  "
                            "The file will still be added.");
}

// A named file that cannot be used: a warning, an error in batch and playlist runs.
void Report_Unusable(const TZap_Conversion_Result& Result)
{
    const bool batch = DNA && DNA->Batch_Or_Playlist_Mode();
    for (int i = 0; i < Result.Message_Count(); ++i) {
        const TZap_Conversion_Message m = Result.Get_Message(i);
        // Informational messages are dropped; the others differ between run modes only in their
        // prefix.
        if (m.Kind != mk_Info) Current_Logger->Add((batch ? "Error: " : "Warning: ") + m.Text);
    }
}

}  // namespace

TAppend_2D_Compiler::TAppend_2D_Compiler(const std::string& Primary)
{
    for (int i = 0; i < 10; ++i) {
        const std::string n = std::to_string(i + 1);
        const bool on = Read_Opt_Bool(Primary, "INCLUDE_FILE_" + n, false);
        // Keys count from 1 and the arrays from 0: INCLUDE_FILE_6 (i = 5) goes to
        // Preclude_File[0], while its name stays in File_Name[5].
        if (i < 5)
            Include_File[static_cast<std::size_t>(i)] = on;
        else
            Preclude_File[static_cast<std::size_t>(i - 5)] = on;
    }
    for (int i = 0; i < 10; ++i)
        File_Name[static_cast<std::size_t>(i)] = Read_Opt_Filename(Primary, "FILE_" + std::to_string(i + 1) + "_NAME", "");
}

bool TAppend_2D_Compiler::Process()
{
    if (!Zb2D) {
        Current_Logger->Add("Unable to append 2D files because no 2D diagram is available.");
        return false;
    }
    if (Overlay) {
        for (std::size_t i = 0; i < 5; ++i)
            if (Include_File[i] && !Merge(File_Name[i], true)) return false;
    } else {
        // The decrement inside the test lets the unsigned index run from 4 to 0 without wrapping.
        // Preclude_File[4] belongs to File_Name[9], so file 10 goes in first and file 6 last,
        // which puts file 6 lowest.
        for (std::size_t i = 5; i-- > 0;)
            if (Preclude_File[i] && !Merge(File_Name[i + 5], false)) return false;
    }
    // Also reached when no file is enabled, so having nothing to merge counts as success.
    return true;
}

bool TAppend_2D_Compiler::Merge(const std::string& File, bool As_Overlay)
{
    const std::string mode = As_Overlay ? "overlay" : "underlay";
    const std::string what = "2D " + mode + " file";
    TZap_Conversion_Result result;
    if (!Locate_Input_File_Logged(File, what, &result)) {
        Report_Unusable(result);
        return false;
    }
    Current_Logger->Add(mode + "ing " + File + " ...");
    // Loading into a separate diagram keeps Zb2D untouched when the load fails.
    auto loaded = std::make_unique<Zb2D_Object>(zbMap);
    if (!Load_Diagram_Logged(loaded.get(), File, what, &result)) {
        Report_Unusable(result);
        return false;
    }
    // Must come before the append, after which the bounds of Zb2D would take in the new file as
    // well. Underlays are not checked.
    if (As_Overlay) Check_Distance(*Zb2D, *loaded, File);
    const bool merged = As_Overlay ? Zb2D->Append(*loaded) : Zb2D->InsertAtHead(*loaded);
    if (!merged) {
        Current_Logger->Add("Warning: Unable to " + mode + " 2D appendage \"" + File + "\".");
        return false;
    }
    return true;
}

TAppend_3D_Compiler::TAppend_3D_Compiler()
{
    for (std::size_t i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        Include_File[i] = Read_Opt_Bool("APPEND_3D", "INCLUDE_FILE_" + n, false);
        File_Name[i] = Read_Opt_Filename("APPEND_3D", "FILE_" + n + "_NAME", "");
    }
}

bool TAppend_3D_Compiler::Process()
{
    if (!Zb3D) {
        Current_Logger->Add("Warning: Unable to append 3D files because no 3D diagram is available.");
        return false;
    }
    int appended = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        if (!Include_File[i]) continue;
        const std::string& f = File_Name[i];
        // A fresh result for each file keeps one file's messages from being reported again with
        // the next.
        TZap_Conversion_Result result;
        if (!Locate_Input_File_Logged(f, "3D appendage file", &result)) {
            Report_Unusable(result);
            continue;
        }
        Current_Logger->Add("Adding " + f + " ...");
        if (Zb3D->Append(f, true))
            ++appended;
        else
            Current_Logger->Add("Warning: Unable to add " + f + " to 3D diagram.");
    }
    // False as well when no file is enabled, unlike the 2D run.
    return appended > 0;
}

bool TBorder_Compiler::Process()
{
    if (!Zb2D) return false;
    const LType line = Read_Opt_LType(Primary, "LTYPE");
    const double mx = Read_Opt_Float(Primary, "X_MARGIN", 0);
    const double my = Read_Opt_Float(Primary, "Y_MARGIN", 0);
    const std::int64_t layer = Zb2D->LayerNumber("Border");
    // The bounds are taken before the rectangle is added. A second run would measure the first
    // border too and draw its own round that.
    const Rectangle_Type b = Zb2D->Header().GetBounds();
    const double w = b.X_Max - b.X_Min, h = b.Y_Max - b.Y_Min;
    // Each side moves out by the full percentage: a diagram 200 wide with an X_MARGIN of 5 gains
    // 10 on the left and 10 on the right, 220 in all.
    const Rectangle_Type r = New_Rectangle(b.X_Min - w * mx / 100, b.Y_Min - h * my / 100, b.X_Max + w * mx / 100,
                                           b.Y_Max + h * my / 100);
    TZbObjectFactory::Save_Rectangle(Zb2D, layer, line, r, {.Pattern_Number = 1, .Pattern_Size = 3.0});
    return true;
}
