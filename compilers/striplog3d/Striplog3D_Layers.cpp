// The layer columns of a borehole's strip log: lithology, stratigraphy, hydrostratigraphy, well
// construction, rock colours and special patterns, each a stack of cylinders along the path.
#include "compilers/striplog3d/Striplog3DCompiler.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Conversions.h"
#include "database/Sorted_Strata.h"
#include "database/VnDmF.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

double Value(TDataSet& d, const char* Field) { return d.FieldByName(Field).AsFloat(); }

}  // namespace

// Draws one cylinder per logged interval, plus thin contact discs if wanted. An empty query
// returns before the group is made, so such a borehole gets no lithology group or decorations.
void TStriplog_3D_Compiler::Plot_Lithology(TScene_Element* Group)
{
    TFDQuery& q = dmf->qLithValues;
    dmf->RefreshDataset(q, worm->BhId(), false);
    const double s = Depth_Shift("Lithology"), F = z_factor;
    if (q.IsEmpty()) return;
    TScene_Element* group = Zb3D->group(Group, "Lithology");
    Plot_Column_Decorations(group, lith, false, false);
    const int position = lith.center_text ? 1 : 0;
    for (q.First(); !q.Eof(); q.Next()) {
        if (Check_Cancel()) return;
        // Loads the record's type into qLithTypeValues, from which the colour, fill and g value
        // are read below. An interval whose type cannot be loaded is skipped.
        if (!dmf->Load_Lith_Unit(q.FieldByName("LithTypeId").AsInteger())) continue;
        TDataSet& type = dmf->qLithTypeValues;
        std::string caption;
        if (lith_include_keywords) caption = q.FieldByName("Name").AsString();
        const std::string comment = q.FieldByName("Comment").AsString();
        if (lith_include_comments && !comment.empty()) caption += (lith_include_keywords ? ": " : "") + comment;
        bool label = lith.label_intervals;
        // The filter switches off only the label; the cylinder is still drawn. Values equal to
        // either limit keep their label.
        if (lith_label_g_filter) {
            const double g = Value(type, "GValue");
            if (g < lith_label_g_min || g > lith_label_g_max) label = false;
        }
        const double d1 = Value(q, "Depth1"), d2 = Value(q, "Depth2");
        // FillPercent scales the column's radius, so a radius of 2 with 50 percent gives a
        // cylinder of radius 1.
        Plot_Interval(lith, group, d1 * F - s, d2 * F - s,
                      static_cast<TColor>(type.FieldByName("Background").AsInteger()),
                      lith.radius * Value(type, "FillPercent") / 100, false, label, caption, position, true);
        if (!lith.show_contacts) continue;
        // Half the thickness goes to each side of the contact: 0.4 around a depth of 10 covers 9.8
        // to 10.2. The half is added before the scaling by F, so the thickness is in logged depth
        // units.
        const double h = lith.contact_thickness * 0.5;
        if (lith.show_upper_contact)
            Plot_Interval(lith, group, (d1 - h) * F - s, (d1 + h) * F - s, lith.contact_color, lith.contact_radius,
                          false, false, "", 2, true);
        if (lith.show_lower_contact)
            Plot_Interval(lith, group, (d2 - h) * F - s, (d2 + h) * F - s, lith.contact_color, lith.contact_radius,
                          false, false, "", 2, true);
    }
    q.Close();
}

// One routine serves both unit columns; Hydro selects the settings, the list and the type table
// together, and these must stay matched. The shift is handed to Get_Sorted_Strata, so the depths
// it returns are used below without a further shift or scaling.
void TStriplog_3D_Compiler::Plot_Strata(TScene_Element* Group, bool Hydro)
{
    const log_type& column = Hydro ? zereziviri : strat;
    const std::string name = Hydro ? "ZerezIviriigraphy" : "Stratigraphy";
    const double s = Depth_Shift(name);
    const bool inference = Read_Opt_Bool("STRAT_PREF", "INFER_PARTIAL_CONTACTS", false) ||
                           Read_Opt_Bool("STRAT_PREF", "INSERT_MISSING_UNITS", false);
    TSorted_Strata units;
    Get_Sorted_Strata(Hydro ? lttZerezIviri : lttStrat, worm->BhId(), worm->TD(), s, inference, units);
    TScene_Element* group = Zb3D->group(Group, name);
    Plot_Column_Decorations(group, column, false, false);
    const bool eaa = Read_Opt_Bool("LOGS", "EAA_MODE", false);
    const double td = worm->TD();
    for (const TStrata_Unit& u : units) {
        if (Check_Cancel()) return;
        double top = 0, base = 0;
        if (eaa) {
            // In this mode units are kept if they overlap the range from -s to the total depth,
            // and are cut to it. The checks for bogus contacts, thin units and a Formation of -1
            // belong to the other branch only.
            if (u.Pt1.Depth >= td || u.Pt2.Depth <= -s) continue;
            top = std::max(u.Pt1.Depth, -s);
            base = std::min(u.Pt2.Depth, td);
        } else {
            // A unit with a bogus depth at either contact is drawn only when
            // infer_missing_contacts is on.
            if (!(infer_missing_contacts || (!u.Pt1.Depth_Bogus && !u.Pt2.Depth_Bogus))) continue;
            if (std::fabs(u.Thickness) <= 1e-7) continue;
            if (u.Pt1.Depth >= td || u.Formation == -1) continue;
            top = u.Pt1.Depth;
            // Only the base is cut at the total depth: with a depth of 100, a unit from 90 to 120
            // is drawn from 90 to 100.
            base = std::min(u.Pt2.Depth, td);
        }
        const bool loaded = Hydro ? dmf->Load_ZerezIviri_Unit(u.Formation) : dmf->Load_Strat_Unit(u.Formation);
        if (!loaded) continue;
        TDataSet& type = Hydro ? static_cast<TDataSet&>(dmf->qZerezIviriTypeValues) : dmf->qStratTypeValues;
        Plot_Interval(column, group, top, base, static_cast<TColor>(type.FieldByName("Background").AsInteger()),
                      column.radius * Value(type, "FillPercent") * 0.01, false, column.label_intervals,
                      type.FieldByName("Name").AsString(), column.center_text ? 1 : 0, true);
    }
}

// Works in two passes, because each part's radius is relative to the largest diameter in the
// borehole, which must be known before the first part is drawn.
void TStriplog_3D_Compiler::Plot_Well_Construction(TScene_Element* Group)
{
    TFDQuery& q = dmf->qWellConstValues;
    dmf->RefreshDataset(q, worm->BhId(), false);
    const double s = Depth_Shift("WellConstruction"), F = z_factor;
    if (q.IsEmpty()) return;
    TScene_Element* group = Zb3D->group(Group, "Well Construction");
    Plot_Column_Decorations(group, construction, false, false);
    const int position = construction.center_text ? 1 : 0;
    const auto has_depths = [&q] {
        return !q.FieldByName("Depth1").IsNull() && !q.FieldByName("Depth2").IsNull();
    };
    double D = 0;
    // Records lacking either depth are ignored here as in the drawing pass, so a part that is
    // never drawn for that reason cannot shrink the others.
    for (q.First(); !q.Eof(); q.Next())
        if (has_depths()) D = std::max({D, Value(q, "Diameter1"), Value(q, "Diameter2")});
    // Guards the division by D below. If no diameter is positive, the group and its decorations
    // remain but no parts are drawn.
    if (D > 0) {
        dmf->RefreshDataset(q, worm->BhId(), false);
        for (q.First(); !q.Eof(); q.Next()) {
            if (!has_depths()) continue;
            const double top = Value(q, "Depth1") * F - s, base = Value(q, "Depth2") * F - s;
            if (std::fabs(top - base) <= 1e-7) continue;
            if (!dmf->Load_Well_Const_Unit(q.FieldByName("WellConstTypeId").AsInteger())) continue;
            TDataSet& type = dmf->qWellConstTypeValues;
            // The wider of the two diameters stands for the whole part, so a tapered part is drawn
            // as a straight cylinder.
            const double ratio = std::max(Value(q, "Diameter1"), Value(q, "Diameter2")) / D;
            const std::string type_name = type.FieldByName("Name").AsString();
            TScene_Element* sub =
                Zb3D->group(group, type_name + " (" + Float_To_Text(top, 2) + " to " + Float_To_Text(base, 2) + ")");
            // The widest part gets half the column radius. With a radius of 2 and D of 10, a
            // diameter of 10 gives 1 and a diameter of 5 gives 0.5.
            Plot_Interval(construction, sub, top, base, static_cast<TColor>(type.FieldByName("Background").AsInteger()),
                          construction.radius * ratio * 0.5, false, construction.label_intervals, type_name, position,
                          true);
        }
    }
    q.Close();
}

// Unlike the other layer columns, this one jumps to the borehole's first row in a result that may
// hold several boreholes, and reads on until the id changes. It therefore relies on the rows of
// one borehole being adjacent.
void TStriplog_3D_Compiler::Plot_Colors(TScene_Element* Group)
{
    TScene_Element* group = Zb3D->group(Group, "Colors");
    Plot_Column_Decorations(group, colors, false, false);
    const std::unique_ptr<TFDQuery> q = dmf->ColorData(-1);
    const double s = Depth_Shift("RockColor"), F = z_factor;
    const int id = worm->BhId();
    if (!q || !q->Locate("BhId", TVariant(id))) return;
    for (; !q->Eof() && q->FieldByName("BhId").AsInteger() == id; q->Next()) {
        const double top = Value(*q, "Depth1") * F - s, base = Value(*q, "Depth2") * F - s;
        // Intervals of practically no thickness are left out.
        if (std::fabs(top - base) > 1e-7)
            Plot_Interval(colors, group, top, base, static_cast<TColor>(q->FieldByName("Color").AsInteger()),
                          colors.radius, false, false, "", 2, true);
    }
}

void TStriplog_3D_Compiler::Plot_Patterns(TScene_Element* Group)
{
    TScene_Element* group = Zb3D->group(Group, "Special Patterns");
    Plot_Column_Decorations(group, patterns, true, false);
    TFDQuery& q = dmf->qPatternValues;
    dmf->RefreshDataset(q, worm->BhId(), false);
    const double s = Depth_Shift("Pattern"), F = z_factor;
    for (q.First(); !q.Eof(); q.Next()) {
        const double top = Value(q, "Depth1") * F - s, base = Value(q, "Depth2") * F - s;
        // The points serve only to test whether the interval survives clipping. Failing intervals
        // are skipped before a subgroup is made for them, and Plot_Interval then receives the
        // uncut depths.
        TWormRec a = worm->Depth_To_XYZ(base), b = worm->Depth_To_XYZ(top);
        bool clipped = false;
        if (!Clip_Interval(a, b, clipped)) continue;
        const std::string comment = q.FieldByName("Comment").AsString();
        TScene_Element* sub = Zb3D->group(group, comment);
        // An empty comment suppresses the caption even with captions on. Position 1 is the value
        // the lithology column passes for centred text.
        Plot_Interval(patterns, sub, top, base, static_cast<TColor>(q.FieldByName("Background").AsInteger()),
                      patterns.radius, false, plot_pattern_captions && !comment.empty(), comment, 1, true);
    }
    q.Close();
}
