// The lattice rule of new solids and the question that lets the user review it.

#include "modelling/Solid_Dimensions.h"

#include "core/Conversions.h"
#include "core/TypeDefs.h"
#include "modelling/Grid_Maker.h"
#include "modelling/Grid_Size.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// One slot shared by the installer and the question. As a local static it is built on first use,
// so a form can be installed at any point of program start.
TSolid_Dimensions_Window& Window_Slot()
{
    static TSolid_Dimensions_Window w;
    return w;
}

// Lies below No_Data_Limit and below zero, so Axis_Valid rejects it as an extent and as a spacing
// alike; a failed parse needs no flag of its own.
constexpr double Unparsable = -1.7e308;

double Edit_Value(const std::string& text)
{
    double v = 0;
    return Try_Text_To_Float_Fmt(text, v, User_Format) ? v : Unparsable;
}

bool Axis_Valid(double mn, double mx, double sp)
{
    return mn > No_Data_Limit && mx > No_Data_Limit && sp > 0 && std::isfinite(mn) && std::isfinite(mx) &&
           std::isfinite(sp);
}

// Must run again after a change to the extents or the spacing, since Nodes is derived from all
// three.
void Finish_Axis(TSolid_Axis& a) { a.Nodes = Grid_Nodes_From_Spacing(a.Min, a.Max, a.Spacing); }

std::string Join_Edits(const TSolid_Dimension_Edits& e)
{
    std::string s;
    for (std::size_t i = 0; i < e.size(); ++i) s += (i ? "\t" : "") + e[i];
    return s;
}

// Accepts exactly nine fields, that is eight tabs; empty fields count. A tenth field is refused
// before it is written, and too few are refused after the loop. The result is built in a local
// copy, so e stays unchanged on failure.
bool Split_Edits(const std::string& text, TSolid_Dimension_Edits& e)
{
    TSolid_Dimension_Edits out;
    std::size_t i = 0, start = 0;
    for (;;) {
        const std::size_t tab = text.find('\t', start);
        if (i >= out.size()) return false;
        out[i++] = text.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
        if (tab == std::string::npos) break;
        start = tab + 1;
    }
    if (i != out.size()) return false;
    e = out;
    return true;
}

// The question: the window when one can be shown, else the dialog service (scripted answers
// may give new edits, tab-separated, in Value).
bool Confirm_Edits(TSolid_Dimension_Edits& edits)
{
    if (Current_Logger) Current_Logger->Hides();
    const TSolid_Dimensions_Window& window = Window_Slot();
    // The form is used only when one is installed, windows are available, and neither batch mode
    // nor a scripted responder is active; otherwise the same edits go out as a text question.
    if (window && !Dialog_Batch_Mode() && !Dialog_Responder() && Dialog_Windows_Available()) return window(edits);
    const TSolid_Dimension_Check c = Check_Solid_Dimension_Edits(edits);
    static const char* const rows[3] = {"X (Easting):", "Y(Northing):", "Z(Elevation):"};
    TDialogQuestion q;
    q.Kind = TDialogKind::dkInput;
    q.Caption = "Solid Model Dimensions";
    for (int a = 0; a < 3; ++a)
        q.Text += std::string(rows[a]) + " " + edits[3 * a] + " | " + edits[3 * a + 1] + " | " + edits[3 * a + 2] +
                  " | " + c.Nodes[a] + "\n";
    q.Text += "Total Nodes: " + c.Total;
    q.Value = Join_Edits(edits);
    // In batch mode the answer is OK, which accepts the proposed lattice.
    q.BatchResult = mrOk;
    const TDialogAnswer a = Ask_Dialog(q);
    if (a.ModalResult != mrOk) return false;
    // An empty or unchanged answer keeps the edits as they are. A changed one must split into nine
    // fields, or the whole question counts as cancelled.
    if (!a.Value.empty() && a.Value != q.Value && !Split_Edits(a.Value, edits)) return false;
    return true;
}

}  // namespace

// Hands back the form installed before, so a caller can put it back later; an empty function
// removes the form.
TSolid_Dimensions_Window Set_Solid_Dimensions_Window(TSolid_Dimensions_Window Window)
{
    return std::exchange(Window_Slot(), std::move(Window));
}

TSolid_Dimension_Check Check_Solid_Dimension_Edits(const TSolid_Dimension_Edits& Edits)
{
    TSolid_Dimension_Check c;
    c.Valid = true;
    // Kept as a double because the product can exceed 32 bits: 2000 nodes on each axis make
    // 8,000,000,000.
    double total = 1;
    for (int a = 0; a < 3; ++a) {
        const double mn = Edit_Value(Edits[3 * a]), mx = Edit_Value(Edits[3 * a + 1]), sp = Edit_Value(Edits[3 * a + 2]);
        if (!Axis_Valid(mn, mx, sp)) {
            c.Nodes[a] = "Error";
            c.Valid = false;
            // The remaining axes are still checked, so each one shows its own count or error.
            continue;
        }
        const std::int32_t n = Grid_Nodes_From_Spacing(mn, mx, sp);
        c.Nodes[a] = Float_To_Number_Text(n, 0, User_Format);
        total *= n;
    }
    c.Total = c.Valid ? Float_To_Number_Text(total, 0, User_Format) : "Error";
    return c;
}

TSolid_Dimension_Edits Solid_Dimension_Edits(const TSolid_Lattice& L)
{
    TSolid_Dimension_Edits e;
    const TSolid_Axis* axes[3] = {&L.X, &L.Y, &L.Z};
    for (int a = 0; a < 3; ++a) {
        e[3 * a] = Float_To_Fixed_Text(axes[a]->Min, 6, User_Format);
        e[3 * a + 1] = Float_To_Fixed_Text(axes[a]->Max, 6, User_Format);
        e[3 * a + 2] = Float_To_Fixed_Text(axes[a]->Spacing, 6, User_Format);
    }
    return e;
}

bool Read_Solid_Dimension_Edits(const TSolid_Dimension_Edits& Edits, TSolid_Lattice& Lattice)
{
    // All three axes are checked before the first is written, which keeps Lattice untouched on
    // failure and means no Unparsable value can reach it.
    if (!Check_Solid_Dimension_Edits(Edits).Valid) return false;
    TSolid_Axis* axes[3] = {&Lattice.X, &Lattice.Y, &Lattice.Z};
    for (int a = 0; a < 3; ++a) {
        axes[a]->Min = Edit_Value(Edits[3 * a]);
        axes[a]->Max = Edit_Value(Edits[3 * a + 1]);
        axes[a]->Spacing = Edit_Value(Edits[3 * a + 2]);
        Finish_Axis(*axes[a]);
    }
    return true;
}

TSolid_Lattice Proposed_Solid_Lattice(double X_Min, double X_Max, double Y_Min, double Y_Max, double Z_Min,
                                      double Z_Max)
{
    TSolid_Lattice L;
    // The fixed dimensions need a loaded Project; without one the data extents are used even when
    // the option is on. With them, the extents passed in are ignored.
    if (Read_Opt_Bool("PROJECT", "HARDWIRE_DIMENSIONS", false) && Project) {
        const TDim* dims[3] = {&Project->X, &Project->Y, &Project->Z};
        TSolid_Axis* axes[3] = {&L.X, &L.Y, &L.Z};
        for (int a = 0; a < 3; ++a) {
            axes[a]->Min = dims[a]->Min;
            axes[a]->Spacing = dims[a]->Spacing;
            axes[a]->Nodes = dims[a]->Nodes;
            axes[a]->Max = dims[a]->Min + (dims[a]->Nodes - 1) * dims[a]->Spacing;
        }
        return L;
    }
    const int h = Read_Opt_Int("SOLID_RESOLUTION", "HORIZONTAL_DENSITY", 0);
    const int v = Read_Opt_Int("SOLID_RESOLUTION", "VERTICAL_DENSITY", 0);
    // Nodes holds the requested density only for now: the spacing is worked out from it, then
    // Finish_Axis replaces it with the final count.
    L.X = {X_Min, X_Max, 0, h};
    L.Y = {Y_Min, Y_Max, 0, h};
    L.Z = {Z_Min, Z_Max, 0, v};
    // An extent of 0 to 100 at density 51 gives spacing 2. A density of 0 or 1 divides by 1, so
    // the spacing becomes the whole extent.
    for (TSolid_Axis* a : {&L.X, &L.Y, &L.Z}) a->Spacing = (a->Max - a->Min) / std::max(a->Nodes - 1, 1);
    // The coarser horizontal spacing wins: X 0 to 100 and Y 0 to 50 at density 51 give 2 and 1, so
    // both become 2. The node counts must therefore be derived after this line; the vertical
    // spacing is left alone.
    L.X.Spacing = L.Y.Spacing = std::max(L.X.Spacing, L.Y.Spacing);
    for (TSolid_Axis* a : {&L.X, &L.Y, &L.Z}) Finish_Axis(*a);
    return L;
}

std::unique_ptr<TSolid> Create_Solid_With_Dimensions(double X_Min, double X_Max, double Y_Min, double Y_Max,
                                                     double Z_Min, double Z_Max, double Initial_Value)
{
    TSolid_Lattice L = Proposed_Solid_Lattice(X_Min, X_Max, Y_Min, Y_Max, Z_Min, Z_Max);
    if (Read_Opt_Bool("PROJECT", "CONFIRM_DIMENSIONS", false)) {
        TSolid_Dimension_Edits edits = Solid_Dimension_Edits(L);
        // Cancelling returns no solid without logging anything, unlike invalid edits, which write
        // an error line.
        if (!Confirm_Edits(edits)) return nullptr;
        // Confirmed values have passed through text even if the user changed nothing, so a spacing
        // of 1/3 comes back as 0.333333 and the node counts are derived from that.
        if (!Read_Solid_Dimension_Edits(edits, L)) {
            if (Current_Logger) Current_Logger->Add("Error: The solid model dimensions are not valid.");
            return nullptr;
        }
    }
    // Set only once the lattice is final, so a cancelled or invalid dialog leaves the previous
    // grid block in place.
    Grid_Block = {L.X.Min, L.X.Max, L.X.Spacing, L.X.Nodes, L.Y.Min, L.Y.Max, L.Y.Spacing, L.Y.Nodes};
    auto s = std::make_unique<TSolid>();
    s->X_Min = L.X.Min, s->X_Max = L.X.Max, s->X_Spacing = L.X.Spacing, s->X_Nodes = L.X.Nodes;
    s->Y_Min = L.Y.Min, s->Y_Max = L.Y.Max, s->Y_Spacing = L.Y.Spacing, s->Y_Nodes = L.Y.Nodes;
    s->Z_Min = L.Z.Min, s->Z_Max = L.Z.Max, s->Z_Spacing = L.Z.Spacing, s->Z_Nodes = L.Z.Nodes;
    // The node counts must be set by now, because Initialize sizes the array from them.
    s->Initialize(static_cast<float>(Initial_Value));
    return s;
}

bool Create_And_Save_Solid(double X_Min, double X_Max, double Y_Min, double Y_Max, double Z_Min, double Z_Max,
                           double Initial_Value, const std::string& Name)
{
    std::unique_ptr<TSolid> s = Create_Solid_With_Dimensions(X_Min, X_Max, Y_Min, Y_Max, Z_Min, Z_Max, Initial_Value);
    if (!s) return false;
    // The solid is discarded here, but creating it has already set Grid_Block, and that remains.
    if (Name == Do_Not_Save_Marker) return true;
    return Save_Solid_Logged(s.get(), Name, "initialized solid", nullptr);
}
