/*
 * Recognises a reference cage in the scene tree and rewrites its lines and labels in place. The
 * box, factors, intervals and decimals stored on the cage's group are the source for both grid and
 * labels, and one function computes the positions, so the two agree. Grid lines are computed in
 * world coordinates and moved into item coordinates by a translation taken from the outline, while
 * labels are shifted from the first existing label of their edge. The style functions walk the
 * same tree without moving any grid line.
 */
#include "Zembra3D/Cage_Edit.h"

#include "Zembra3D/Zb3D_Group.h"
#include "Zembra3D/Zb3D_Lines.h"
#include "Zembra3D/Zb3D_Texts.h"
#include "Zembra3D/Zb3D_View.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool Is_Face_Grid(const std::string& text)
{
    for (const char* face : Cage_Faces)
        if (Same_Text(text, std::string(face) + " Grid")) return true;
    return false;
}

// Depth first: a node is tested before its descendants, and the starting node itself is not
// tested.
TScene_Tree_Node* First_Cage_In(TScene_Tree_Node* node)
{
    for (TScene_Tree_Node* c = node->FirstChild(); c; c = c->NextSibling()) {
        if (Is_Cage_Group(c)) return c;
        if (TScene_Tree_Node* found = First_Cage_In(c)) return found;
    }
    return nullptr;
}

// These are world axes, Z being up; in item coordinates world Y is stored in z and world Z in y.
enum TAxis { axX, axY, axZ };

// One line set of a face: the axis its positions run along and the two ends of a segment.
struct TFace_Lines {
    const char* Face;
    const char* Set;
    TAxis Axis;
    // Which box edge each fixed coordinate takes: 0 the minimum, 1 the maximum, -1 the position.
    int From[3], To[3];
};

// The layout the cage command builds; on the top face the two names are swapped with respect to
// the base, as the command names them.
constexpr TFace_Lines Face_Lines[] = {
    {"North", "Vertical Lines", axX, {-1, 1, 0}, {-1, 1, 1}},
    {"North", "Horizontal Lines", axZ, {0, 1, -1}, {1, 1, -1}},
    {"South", "Vertical Lines", axX, {-1, 0, 0}, {-1, 0, 1}},
    {"South", "Horizontal Lines", axZ, {0, 0, -1}, {1, 0, -1}},
    {"West", "Vertical Lines", axY, {0, -1, 0}, {0, -1, 1}},
    {"West", "Horizontal Lines", axZ, {0, 0, -1}, {0, 1, -1}},
    {"East", "Vertical Lines", axY, {1, -1, 0}, {1, -1, 1}},
    {"East", "Horizontal Lines", axZ, {1, 0, -1}, {1, 1, -1}},
    {"Base", "North/South Lines", axX, {-1, 0, 0}, {-1, 1, 0}},
    {"Base", "East/West Lines", axY, {0, -1, 0}, {1, -1, 0}},
    {"Top", "East/West Lines", axX, {-1, 0, 1}, {-1, 1, 1}},
    {"Top", "North/South Lines", axY, {0, -1, 1}, {1, -1, 1}},
};

struct TAxis_Range {
    double Min, Max, Factor, Interval;
    int Decimals;
};

// X and Y share one label factor and Z has its own, so heights can be labelled in a different unit
// from the plan.
TAxis_Range Range_Of(const T3DGroup& g, TAxis a)
{
    switch (a) {
    case axX: return {g.CageXMin, g.CageXMax, g.CageXYFactor, g.CageXInterval, g.CageXDecimals};
    case axY: return {g.CageYMin, g.CageYMax, g.CageXYFactor, g.CageYInterval, g.CageYDecimals};
    default: return {g.CageZMin, g.CageZMax, g.CageZFactor, g.CageZInterval, g.CageZDecimals};
    }
}

std::vector<double> Positions_Of(const T3DGroup& g, TAxis a)
{
    const TAxis_Range r = Range_Of(g, a);
    return Cage_Grid_Positions(r.Min, r.Max, r.Factor, r.Interval);
}

// The axis a labelled edge's group names; false for other names.
bool Label_Axis(const std::string& name, TAxis& axis)
{
    // An edge named after a side runs along the other horizontal axis: the southern and northern
    // edges carry X labels, the eastern and western ones Y labels. The corner names are the
    // vertical edges, with Z labels.
    static const char* const xs[] = {"Southern Base", "Northern Base", "Southern Top", "Northern Top"};
    static const char* const ys[] = {"Eastern Base", "Western Base", "Eastern Top", "Western Top"};
    static const char* const zs[] = {"Southwest", "Northwest", "Northeast", "Southeast"};
    for (const char* n : xs)
        if (Same_Text(name, n)) return axis = axX, true;
    for (const char* n : ys)
        if (Same_Text(name, n)) return axis = axY, true;
    for (const char* n : zs)
        if (Same_Text(name, n)) return axis = axZ, true;
    return false;
}

TVector3 Plus(const TVector3& a, const TVector3& b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
TVector3 Minus(const TVector3& a, const TVector3& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }

// Recursive. A skipped child takes its whole subtree with it, which keeps label leaders and the
// arrow out of the restyling. The texts are tested on children only, so the node passed in is
// itself styled.
void Line_Style_From(const TScene_Tree_Node* node, const T3DColor& color, float width)
{
    if (auto* p = dynamic_cast<T3DPolyline*>(node->Item())) {
        p->Color = color;
        p->Thickness = width;
    } else if (auto* l = dynamic_cast<T3DLine*>(node->Item())) {
        l->Color = color;
        l->Thickness = width;
    }
    for (const TScene_Tree_Node* c = node->FirstChild(); c; c = c->NextSibling()) {
        const std::string t = c->Text();
        if (Same_Text(t, "Coordinate Annotation") || Same_Text(t, "Distance Annotation") ||
            Same_Text(t, "North Arrow"))
            continue;
        Line_Style_From(c, color, width);
    }
}

void Label_Style_From(const TScene_Tree_Node* node, const T3DColor& color, int size, double factor)
{
    if (auto* t = dynamic_cast<TBmpText*>(node->Item())) {
        t->ResetTextColor(color);
        t->SetSize(size);
        // With leader lines the records come in pairs, label then anchor. Only the label moves:
        // with the anchor at X 10, the label at X 14 and a factor of 1.5, the label goes to 10 + 4
        // x 1.5 = 16. The factor applies to the current distance, so a second call with the same
        // factor multiplies again; 1 leaves the labels in place.
        if (t->LeaderLines)
            for (size_t i = 0; i + 1 < t->Data.size(); i += 2) {
                const TVector3 anchor = t->Data[i + 1].Position, label = t->Data[i].Position;
                const TVector3 d = Minus(label, anchor);
                t->Data[i].Position = {anchor.X + d.X * factor, anchor.Y + d.Y * factor, anchor.Z + d.Z * factor};
            }
    }
    for (const TScene_Tree_Node* c = node->FirstChild(); c; c = c->NextSibling())
        Label_Style_From(c, color, size, factor);
}

}  // namespace

// The structural test catches a cage whose ID is different. Both parts are required, so a group
// with only an outline does not count.
bool Is_Cage_Group(const TScene_Tree_Node* node)
{
    if (!node || !dynamic_cast<const T3DGroup*>(node->Item())) return false;
    if (Same_Text(node->Item()->ID, "Perimeter Cage")) return true;
    bool outline = false, face = false;
    for (const TScene_Tree_Node* c = node->FirstChild(); c; c = c->NextSibling()) {
        const std::string t = c->Text();
        outline = outline || Same_Text(t, "Outline");
        face = face || Is_Face_Grid(t);
    }
    return outline && face;
}

TScene_Tree_Node* Find_Cage_Group(const TZb3D_View& view)
{
    return First_Cage_In(view.Data_Node());
}

TScene_Tree_Node* Cage_Child(const TScene_Tree_Node* node, const std::string& text)
{
    if (!node) return nullptr;
    for (TScene_Tree_Node* c = node->FirstChild(); c; c = c->NextSibling())
        if (Same_Text(c->Text(), text)) return c;
    return nullptr;
}

T3DGroup* Cage_Group_Item(const TScene_Tree_Node* cage)
{
    return cage ? dynamic_cast<T3DGroup*>(cage->Item()) : nullptr;
}

// Works in label units, world times f, so that lines fall on round label values, and divides by f
// at the end. For 10 to 40 with f = 2 and d = 25 the label range is 20 to 80, the labels are 25,
// 50 and 75, and the result is 12.5, 25 and 37.5.
std::vector<double> Cage_Grid_Positions(double min, double max, double f, double d)
{
    std::vector<double> out;
    // Written as negated comparisons so that a NaN interval is rejected too. A zero factor would
    // divide by zero below, and a zero interval would not advance.
    if (!(f != 0) || !(d > 0) || !std::isfinite(min) || !std::isfinite(max)) return out;
    // The small slack here and in the next line keeps a position that lies on the box edge when
    // rounding puts it just outside.
    const double last = max * f + std::fabs(d) * 1e-9;
    const double p0 = std::ceil(min * f / d - 1e-10) * d;
    // Counted steps rather than repeated sums, so long runs do not drift.
    for (long k = 0;; ++k) {
        const double p = p0 + k * d;
        if (p > last) break;
        out.push_back(p / f);
    }
    return out;
}

TCage_Translation Cage_Translation_Of(const TScene_Tree_Node* cage)
{
    TCage_Translation t;
    const T3DGroup* g = Cage_Group_Item(cage);
    if (!g || !g->CageSettingsValid) return t;
    const T3DLines* outline = Find_Item_Of_Class<T3DLines>(Cage_Child(cage, "Outline"));
    if (!outline || outline->Data.empty()) return t;
    double mx = std::numeric_limits<double>::max(), my = mx, mz = mx;
    // The minimum is taken for each axis separately, so the order of the outline's points does not
    // matter.
    for (const TVector3& p : outline->Data) {
        mx = std::min(mx, p.X);
        my = std::min(my, p.Y);
        mz = std::min(mz, p.Z);
    }
    // Item y is up and item z is north, hence mz pairs with the world Y minimum and my with the
    // world Z minimum. An outline corner at (500, 20, 800) with stored minimums of 100, 300 and 20
    // gives X = 400, Y = 500 and Z = 0.
    t.X = mx - g->CageXMin;
    t.Y = mz - g->CageYMin;
    t.Z = my - g->CageZMin;
    return t;
}

void Regenerate_Cage_Grid(const TScene_Tree_Node* cage, const TCage_Translation& T)
{
    const T3DGroup* g = Cage_Group_Item(cage);
    if (!g) return;
    const double lo[3] = {g->CageXMin, g->CageYMin, g->CageZMin}, hi[3] = {g->CageXMax, g->CageYMax, g->CageZMax};
    for (const TFace_Lines& fl : Face_Lines) {
        const TScene_Tree_Node* face = Cage_Child(cage, std::string(fl.Face) + " Grid");
        if (!face) continue;
        for (const TScene_Tree_Node* c = face->FirstChild(); c; c = c->NextSibling()) {
            auto* lines = dynamic_cast<T3DLines*>(c->Item());
            // The set is matched by the item's ID, not by its node text, so changing that ID stops
            // the set from being refilled.
            if (!lines || !Same_Text(lines->ID, fl.Set)) continue;
            lines->Data.clear();
            for (double p : Positions_Of(*g, fl.Axis)) {
                double a[3], b[3];
                for (int k = 0; k < 3; ++k) {
                    // A negative code takes the running position, 1 the box maximum and 0 the
                    // minimum. A vertical line on the north face at p thus runs from (p, YMax,
                    // ZMin) to (p, YMax, ZMax), and each position adds two points, one segment.
                    a[k] = fl.From[k] < 0 ? p : fl.From[k] ? hi[k] : lo[k];
                    b[k] = fl.To[k] < 0 ? p : fl.To[k] ? hi[k] : lo[k];
                }
                lines->Data.push_back(T.Item_Point(a[0], a[1], a[2]));
                lines->Data.push_back(T.Item_Point(b[0], b[1], b[2]));
            }
        }
    }
}

// The first label of an edge serves as the pattern: its text gives the value at its place, and its
// record is copied for the new labels.
void Regenerate_Cage_Labels(const TScene_Tree_Node* cage)
{
    const T3DGroup* g = Cage_Group_Item(cage);
    TScene_Tree_Node* annotation = Cage_Child(cage, "Coordinate Annotation");
    if (!g || !annotation) return;
    for (TScene_Tree_Node* edge = annotation->FirstChild(); edge; edge = edge->NextSibling()) {
        TScene_Tree_Node* set_node = nullptr;
        for (TScene_Tree_Node* c = edge->FirstChild(); c && !set_node; c = c->NextSibling())
            if (dynamic_cast<TBmpText*>(c->Item())) set_node = c;
        if (!set_node) continue;
        auto& set = *static_cast<TBmpText*>(set_node->Item());
        if (set.Data.empty() || set.Strings.empty()) continue;
        const bool leaders = set.LeaderLines && set.Data.size() >= 2;
        // Copies, not references, because Data is cleared before they are used.
        const TTextRec L = set.Data[0], A = leaders ? set.Data[1] : set.Data[0];
        double s = 0;
        // This check and the axis check come before anything is removed, so an edge that fails
        // either keeps all its label sets.
        if (!Try_Text_To_Float(Strip_Thousands_Separators(set.Strings[0]), s)) continue;
        TAxis axis;
        if (!Label_Axis(edge->Text(), axis)) continue;
        const TVector3 offset = leaders ? Minus(L.Position, A.Position) : TVector3{0, 0, 0};
        // Further label sets of the edge go; the one kept carries all the labels.
        for (TScene_Tree_Node* c = set_node->NextSibling(); c;) {
            // The next sibling is fetched first, since c is no longer in the list once it is
            // removed.
            TScene_Tree_Node* next = c->NextSibling();
            if (dynamic_cast<TBmpText*>(c->Item())) c->Remove();
            c = next;
        }
        set.ID = "Labels";
        set_node->SetText("Labels");
        set.Data.clear();
        set.Strings.clear();
        const TAxis_Range r = Range_Of(*g, axis);
        for (double world : Positions_Of(*g, axis)) {
            const double p = world * r.Factor;
            // Label units turned back into world units. If the first label reads 1,000 and the
            // factor is 2, a new label of 1500 sits (1500 - 1000) / 2 = 250 further along the
            // axis.
            const double shift = (p - s) / r.Factor;
            TVector3 P = A.Position;
            (axis == axX ? P.X : axis == axY ? P.Z : P.Y) += shift;
            TTextRec label = L;
            label.Position = Plus(P, offset);
            set.Data.push_back(label);
            set.Strings.push_back(Float_To_Text(p, r.Decimals));
            if (set.LeaderLines) {
                TTextRec anchor = A;
                anchor.Position = P;
                set.Data.push_back(anchor);
                // The anchor gets an empty text so that Data and Strings stay the same length and
                // index i means the same record in both.
                set.Strings.push_back("");
            }
        }
    }
}

void Apply_Cage_Line_Style(const TScene_Tree_Node* cage, const T3DColor& color, float width)
{
    if (cage) Line_Style_From(cage, color, width);
}

void Apply_Cage_Label_Style(const TScene_Tree_Node* cage, const T3DColor& color, int size, double factor)
{
    if (const TScene_Tree_Node* a = Cage_Child(cage, "Coordinate Annotation")) Label_Style_From(a, color, size, factor);
}
