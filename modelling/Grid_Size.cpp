/*
 * Chooses the extent, spacing and node counts of a grid from a point set and the saved options,
 * and keeps the result in the shared Grid_Block. The choice runs in a fixed order: extent and
 * spacing by the dimensioning method, maxima moved out to whole spacings, an optional
 * confirmation, and last the node counts, which depend on the steps before. The text helpers turn
 * a block into edit texts and check edited texts before they go back into a block.
 */
#include "modelling/Grid_Size.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Node_Arithmetic.h"
#include "datasheet/Particle_Core.h"
#include "modelling/Grid_Maker.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The mean over all points of each point's distance to the nearest of the points after it
// (the last point adds nothing).
double Average_Minimum_Distance(const TParticles& P)
{
    // Searching just the later points visits each pair once, while the sum is still divided by the
    // full n. For points at 0, 1 and 5 on a line the nearest distances are 1 and 4, so the result
    // is 5 / 3, about 1.67. Fewer than two points give 0, which Determine_Grid_Dimensions then
    // refuses as a spacing that isn't positive.
    Current_Logger->Add("Computing average minimum distance between control points ...");
    const int n = std::min(P.Population, static_cast<int>(std::min(P.X3.Dat.size(), P.Y3.Dat.size())));
    if (n < 2) return 0;
    double sum = 0;
    for (int i = 0; i + 1 < n; ++i) {
        double nearest = 1e27;
        for (int j = i + 1; j < n; ++j)
            nearest = std::min(nearest, Distance_2D(P.X3.Dat[i], P.Y3.Dat[i], P.X3.Dat[j], P.Y3.Dat[j]));
        Current_Logger->Percent(i, n);
        sum += nearest;
    }
    return sum / n;
}

// Steps from min until max is reached or passed: 0 to 10 by 3 gives 12. The spacing must be
// positive, or the loop doesn't end when max lies above min; a max at or below min gives min.
double Snapped_Max(double min, double max, double spacing)
{
    double v = min;
    while (max > v) v += spacing;
    return v;
}

std::string Number(double v) { return Float_To_Number_Text(v, 6, User_Format); }

TGrid_Size_Dialog& Dialog_Slot()
{
    static TGrid_Size_Dialog dialog;
    return dialog;
}

// An edit's number; false for text that is no number (Update_Form's missing value).
bool Edit_Number(const std::string& text, double& v)
{
    return Try_Text_To_Float(Strip_Thousands_Separators(text), v) && std::isfinite(v);
}

// Zeros are cut only after a decimal separator, so 100 keeps its zeros, while 12.500000 becomes
// 12.5 and 7.000000 also loses the bare separator and becomes 7.
std::string Trimmed_Number(double v)
{
    std::string t = Number(v);
    const std::string& sep = User_Format.DecimalSeparator;
    if (t.find(sep) != std::string::npos) {
        while (!t.empty() && t.back() == '0') t.pop_back();
        if (t.size() >= sep.size() && t.compare(t.size() - sep.size(), sep.size(), sep) == 0)
            t.erase(t.size() - sep.size());
    }
    return t;
}

std::int32_t Axis_Count(const std::string& lo, const std::string& hi, const std::string& sp)
{
    double a = 0, b = 0, s = 0;
    if (!Edit_Number(lo, a) || !Edit_Number(hi, b) || !Edit_Number(sp, s) || !(s > 0)) return 0;
    return Grid_Nodes_From_Spacing(a, b, s);
}

// The block shown for confirmation; true on OK, with the edits of the dialog in b.
bool Confirm_Block(blok_type& b)
{
    Current_Logger->Hides();
    const TGrid_Size_Dialog& window = Dialog_Slot();
    // The installed window is shown outside batch mode, with no responder set and with windows
    // available. Every other case falls through to a plain question, which can accept or decline
    // the block but not edit it.
    if (window && !Dialog_Batch_Mode() && !Dialog_Responder() && Dialog_Windows_Available())
        return window(b) == mrOk;
    const std::int32_t nx = Grid_Nodes_From_Spacing(b.X_Min, b.X_Max, b.X_Spacing);
    const std::int32_t ny = Grid_Nodes_From_Spacing(b.Y_Min, b.Y_Max, b.Y_Spacing);
    TDialogQuestion q;
    q.Kind = TDialogKind::dkMessage;
    q.DlgType = mtConfirmation;
    q.Caption = "Grid Dimensions";
    q.Text = "X-Minimum: " + Number(b.X_Min) + "\nX-Maximum: " + Number(b.X_Max) + "\nX-Spacing: " +
             Number(b.X_Spacing) + "\nY-Minimum: " + Number(b.Y_Min) + "\nY-Maximum: " + Number(b.Y_Max) +
             "\nY-Spacing: " + Number(b.Y_Spacing) + "\n\nX-Direction: " + std::to_string(nx) +
             "\nY-Direction: " + std::to_string(ny) + "\nTotal Nodes: " +
             Float_To_Number_Text(static_cast<double>(nx) * ny, 0, User_Format);
    q.Buttons = mbOKCancel;
    q.DefaultResult = mrOk;
    q.BatchResult = mrOk;
    return Ask_Dialog(q).ModalResult == mrOk;
}

}  // namespace

TGrid_Size_Dialog Set_Grid_Size_Dialog(TGrid_Size_Dialog Dialog)
{
    // Hands back the dialog it replaces, so a caller can put it back later.
    return std::exchange(Dialog_Slot(), std::move(Dialog));
}

TGrid_Dimension_Texts Grid_Dimension_Texts(const blok_type& Block)
{
    return {Trimmed_Number(Block.X_Min),     Trimmed_Number(Block.X_Max), Trimmed_Number(Block.X_Spacing),
            Trimmed_Number(Block.Y_Min),     Trimmed_Number(Block.Y_Max), Trimmed_Number(Block.Y_Spacing)};
}

TGrid_Node_Counts Grid_Dimension_Node_Counts(const TGrid_Dimension_Texts& Texts)
{
    TGrid_Node_Counts c;
    c.X = Axis_Count(Texts.X_Min, Texts.X_Max, Texts.X_Spacing);
    c.Y = Axis_Count(Texts.Y_Min, Texts.Y_Max, Texts.Y_Spacing);
    // Multiplied as double because the product can pass the 32-bit range: 100000 by 100000 nodes
    // is 1e10.
    c.Total = static_cast<double>(c.X) * c.Y;
    return c;
}

std::string Read_Grid_Dimension_Texts(const TGrid_Dimension_Texts& Texts, blok_type& Block)
{
    // The order here fixes the indexes below, with 2 and 5 as the spacings. The six numbers are
    // read into v before Block is touched, which is what leaves it unchanged after a refusal.
    const std::pair<const std::string*, const char*> edits[6] = {
        {&Texts.X_Min, "X-Minimum"}, {&Texts.X_Max, "X-Maximum"}, {&Texts.X_Spacing, "X-Spacing"},
        {&Texts.Y_Min, "Y-Minimum"}, {&Texts.Y_Max, "Y-Maximum"}, {&Texts.Y_Spacing, "Y-Spacing"}};
    double v[6];
    for (int i = 0; i < 6; ++i)
        if (!Edit_Number(*edits[i].first, v[i]))
            return "'" + *edits[i].first + "' is not a valid number (" + edits[i].second + ").";
    if (!(v[2] > 0) || !(v[5] > 0)) return "The node spacings must be greater than zero.";
    Block.X_Min = v[0];
    Block.X_Max = v[1];
    Block.X_Spacing = v[2];
    Block.Y_Min = v[3];
    Block.Y_Max = v[4];
    Block.Y_Spacing = v[5];
    return {};
}

std::int32_t Grid_Nodes_From_Spacing(double Min, double Max, double Spacing)
{
    return Nodes_From_Spacing(Min, Max, Spacing);
}

bool Determine_Grid_Dimensions(const TParticles& Points, double& X_Min, double& X_Max, double& Y_Min, double& Y_Max)
{
    const int method = Read_Opt_Int("GRIDSIZE", "DIMENSIONING_METHOD", 0);
    const int x_density = Read_Opt_Int("GRIDSIZE", "NODE_DENSITY", 0);
    const int y_density = Read_Opt_Int("GRIDSIZE", "Y_NODE_DENSITY", 0);
    const double scaler = Read_Opt_Float("GRIDSIZE", "AVE_MIN_DISTANCE_SCALER", 0.0);
    const bool hardwire = Read_Opt_Bool("PROJECT", "HARDWIRE_DIMENSIONS", false);
    const bool confirm = Read_Opt_Bool("PROJECT", "CONFIRM_DIMENSIONS", false);

    blok_type& b = Grid_Block;
    const blok_type before = b;
    // The project's extents and spacings are taken as they are, without snapping; its node counts
    // are replaced by the count at the end.
    if (hardwire && Project) {
        b = {Project->X.Min, Project->X.Max, Project->X.Spacing, Project->X.Nodes,
             Project->Y.Min, Project->Y.Max, Project->Y.Spacing, Project->Y.Nodes};
    } else {
        double sx = 0, sy = 0;
        if (method == 1 || method == 2) {
            // The ranges of the dimensions page; anything else would quietly give a 2-node axis.
            if (x_density < 1 || x_density > 1000) {
                Current_Logger->Add("Error: GRIDSIZE NODE_DENSITY is " + std::to_string(x_density) +
                                    "; the X node density must be 1 to 1000.");
                return false;
            }
            if (y_density < 0 || y_density > 1000) {
                Current_Logger->Add("Error: GRIDSIZE Y_NODE_DENSITY is " + std::to_string(y_density) +
                                    "; the Y node density must be 0 to 1000.");
                return false;
            }
            if (method == 2) {
                X_Min = b.X_Min;
                X_Max = b.X_Max;
                Y_Min = b.Y_Min;
                Y_Max = b.Y_Max;
            }
            // A density counts nodes, so the extent is split into one interval less: 0 to 100 with
            // 5 nodes gives 25. The lower limit of 1 turns densities of 0 and 1 into a single
            // interval instead of a negative or zero divisor.
            sx = (X_Max - X_Min) / std::max(x_density - 1, 1);
            sy = (Y_Max - Y_Min) / std::max(y_density - 1, 1);
        } else {
            sx = sy = Average_Minimum_Distance(Points) * scaler;
        }
        // A spacing that is no positive number would never reach the maximum.
        if (!(sx > 0) || !(sy > 0) || !std::isfinite(sx) || !std::isfinite(sy)) {
            Current_Logger->Add("Error: The grid dimensions give no positive node spacing (X spacing " + Number(sx) +
                                ", Y spacing " + Number(sy) + "); check the grid size options.");
            return false;
        }
        X_Max = Snapped_Max(X_Min, X_Max, sx);
        Y_Max = Snapped_Max(Y_Min, Y_Max, sy);
        b.X_Min = X_Min;
        b.X_Max = X_Max;
        b.X_Spacing = sx;
        b.Y_Min = Y_Min;
        b.Y_Max = Y_Max;
        b.Y_Spacing = sy;
    }
    // Playlists run without questions; batch runs answer (and log) them through the dialog service.
    const bool playlist = DNA && DNA->Playlist_Mode && !Dialog_Batch_Mode();
    if (confirm && !playlist) {
        // Edits go into a copy. A decline has to restore the block saved on entry, because b
        // already holds the new extent by now.
        blok_type edited = b;
        if (!Confirm_Block(edited)) {
            b = before;
            return false;
        }
        b = edited;
    }
    // Counted after the confirmation, since edits there can change extents and spacings.
    b.X_Nodes = Grid_Nodes_From_Spacing(b.X_Min, b.X_Max, b.X_Spacing);
    b.Y_Nodes = Grid_Nodes_From_Spacing(b.Y_Min, b.Y_Max, b.Y_Spacing);
    X_Min = b.X_Min;
    X_Max = b.X_Max;
    Y_Min = b.Y_Min;
    Y_Max = b.Y_Max;
    return true;
}

bool Particles_Grid_Dimensions(const TParticles& Points)
{
    // Local copies take the changed extent, so the range stored with the points stays as it is and
    // the result is found in Grid_Block.
    double x0 = Points.X3.Min, x1 = Points.X3.Max, y0 = Points.Y3.Min, y1 = Points.Y3.Max;
    return Determine_Grid_Dimensions(Points, x0, x1, y0, y1);
}
