/*
 * Builds the list of units for one borehole in two stages. The database stage opens the dataset of
 * the layer type and copies its records into plain rows, with depths already converted. The second
 * stage is plain computation on those rows: it either copies them one to one or infers the units
 * from all contacts together. Both results go into a vector that the caller owns and that is
 * cleared first, so every early return leaves it empty. Inference depends on row order, because
 * the first row to claim an interval takes it whole and a later claimant has to share.
 */
#include "database/Sorted_Strata.h"

#include "database/DbDataDefs.h"
#include "database/Formations.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double No_Data = -1e27;
// Absolute tolerance in output depth units. Contacts at 10 and 10.00000005 cut a row recorded as
// 10 to 20 into a sliver and the interval 10.00000005 to 20; the row still finds the latter
// because its top is only 5e-8 off.
constexpr double Match_Tolerance = 1e-7;

bool Near(double a, double b) { return std::fabs(a - b) <= Match_Tolerance; }

// Has to follow every change of either depth, since the code that splits an interval computes the
// midpoint from Thickness.
void Set_Thickness(TStrata_Unit& u) { u.Thickness = u.Pt2.Depth - u.Pt1.Depth; }

TStrata_Pnt Point(double depth, double dipdir, double dip, bool certain, bool bogus)
{
    return TStrata_Pnt{depth, dipdir, dip, certain, bogus};
}

// Re-opens the module's dataset of the layer type on the borehole; false for other layer
// types, a failed open or no rows.
TDataSet* Open_Strata_Dataset(Tdmf& dm, TLayerTrackType Layer_Type, std::int32_t BhId, const char*& Type_Column)
{
    TDataSet* ds = nullptr;
    if (Layer_Type == lttStrat) ds = &dm.qStratValues;
    else if (Layer_Type == lttZerezIviri) ds = &dm.qZerezIviriValues;
    else return nullptr;
    Type_Column = LayerTrackTypeIdField[Layer_Type];
    dm.RefreshDataset(*ds, BhId, true);
    // A failed open and a borehole without rows look the same to the caller, which returns an
    // empty result for both.
    if (!ds->Active() || ds->IsEmpty()) return nullptr;
    return ds;
}

// Both columns of the pair, or no dip at all.
void Read_Contact_Dip(const TDataSet& ds, const char* dir_column, const char* dip_column, double& dipdir, double& dip)
{
    const TField& a = ds.FieldByName(dir_column);
    const TField& b = ds.FieldByName(dip_column);
    // A direction without an angle, or the reverse, describes no plane, so a half-filled pair is
    // dropped as a whole.
    if (a.IsNull() || b.IsNull()) {
        dipdir = No_Data;
        dip = No_Data;
    } else {
        dipdir = a.AsFloat();
        dip = b.AsFloat();
    }
}

std::vector<TStrata_Row> Read_Rows(TDataSet& ds, const char* type_column, double Depth_Offset)
{
    // The offset is subtracted after the conversion, so it must be in output units: a converted
    // depth of 350 with an offset of 100 gives 250. Without a project the stored value is used
    // unconverted.
    auto depth = [&](const TField& f) { return (Project ? Project->Compute_Z(f.AsFloat()) : f.AsFloat()) - Depth_Offset; };
    std::vector<TStrata_Row> rows;
    for (ds.First(); !ds.Eof(); ds.Next()) {
        TStrata_Row r;
        r.Formation = ds.FieldByName(type_column).AsInteger();
        const TField& d1 = ds.FieldByName("Depth1");
        const TField& d2 = ds.FieldByName("Depth2");
        // Presence is kept in its own flag because 0 is a valid depth and could not mark a missing
        // contact.
        r.Has_Top = !d1.IsNull();
        r.Has_Base = !d2.IsNull();
        if (r.Has_Top) r.Top = depth(d1);
        if (r.Has_Base) r.Base = depth(d2);
        Read_Contact_Dip(ds, "D1DipDirection", "D1DipAngle", r.Top_DipDir, r.Top_Dip);
        Read_Contact_Dip(ds, "D2DipDirection", "D2DipAngle", r.Base_DipDir, r.Base_Dip);
        rows.push_back(r);
    }
    return rows;
}

// Appends a contact and lowers the shallowest depth seen.
void Add_Contact_Point(std::vector<TStratDat>& points, double depth, double dipdir, double dip, double& shallowest)
{
    points.push_back({depth, dipdir, dip});
    shallowest = std::min(shallowest, depth);
}

// With no other row to borrow a contact from, a missing base falls back to the total depth of the
// hole. A top at 30 in a hole of 120 gives a unit from 30 to 120, 90 thick. Dips of the row are
// not carried over.
void Infer_Lone_Row(const TStrata_Row& r, double Total_Depth, TSorted_Strata& Strata)
{
    TStrata_Unit u;
    u.Formation = r.Formation;
    u.Pt1 = Point(r.Has_Top ? r.Top : No_Data, No_Data, No_Data, r.Has_Top, !r.Has_Top);
    u.Pt2 = Point(r.Has_Base ? r.Base : Total_Depth, No_Data, No_Data, r.Has_Base, !r.Has_Base);
    Set_Thickness(u);
    Strata.push_back(u);
}

// The formations the order says are missing between neighbouring units, each pair scanned
// again from the top after an insertion.
void Insert_Missing_Units(const TFormations& Table, TSorted_Strata& Strata)
{
    // With an order of 1, 2, 3, 4 and units 1 (base 40) and 4 (top 55), the first pass inserts 2
    // from 40 to 55. The next finds 2 above 4 and inserts 3 from 55 to 55. The first inserted unit
    // thus takes the whole gap and later ones have no thickness.
    std::size_t pair = 0;
    while (pair + 1 < Strata.size()) {
        const TStrata_Unit& upper = Strata[pair];
        const TStrata_Unit& lower = Strata[pair + 1];
        const int k = Table.FindIndexByNumber(upper.Formation);
        // A type missing from the table cannot be placed in the order: the pair is left as it is.
        if (k < 0) {
            ++pair;
            continue;
        }
        // The last formation of the table has no successor to insert. This ends the whole scan,
        // not just the current pair.
        if (k >= Table.Count() - 1) return;
        const TFormation next = Table.Next(k);
        // The next formation must have a strictly greater G; equal values give no order to infer a
        // missing unit from, and the scan ends.
        if (!(Table[k].G < next.G)) return;
        if (lower.Formation > 0 && lower.Formation != next.Number) {
            TStrata_Unit u;
            u.Formation = next.Number;
            u.Pt1 = Point(upper.Pt2.Depth, No_Data, No_Data, false, true);
            u.Pt2 = Point(lower.Pt1.Depth, No_Data, No_Data, false, true);
            Set_Thickness(u);
            // The insertion invalidates the references upper and lower, so the new unit must be
            // filled completely before this line and neither may be used after it.
            Strata.insert(Strata.begin() + static_cast<std::ptrdiff_t>(pair + 1), u);
            pair = 0;
        } else {
            ++pair;
        }
    }
}

}  // namespace

int TSortByDepth::Compare(const TStratDat& Left, const TStratDat& Right) const
{
    const double a = Left.Depth, b = Right.Depth;
    // At depths near 5000 the tolerance is 5e-9, while near 0 the fixed 1e-12 applies. Equality of
    // this kind is not transitive, so the result cannot serve as the ordering of std::sort.
    const double tolerance = std::max(1e-12, 1e-12 * std::min(std::fabs(a), std::fabs(b)));
    if (std::fabs(a - b) <= tolerance) return 0;
    return a < b ? -1 : 1;
}

void Read_Strata(const std::vector<TStrata_Row>& Rows, TSorted_Strata& Strata)
{
    Strata.clear();
    for (const TStrata_Row& r : Rows) {
        TStrata_Unit u;
        u.Formation = r.Formation;
        // A missing contact is stored as depth 0 with Depth_Certain false, so that flag must be
        // checked before the depth is used.
        u.Pt1 = r.Has_Top ? Point(r.Top, r.Top_DipDir, r.Top_Dip, true, false) : Point(0, No_Data, No_Data, false, false);
        u.Pt2 = r.Has_Base ? Point(r.Base, r.Base_DipDir, r.Base_Dip, true, false) : Point(0, No_Data, No_Data, false, false);
        // With one end missing, its placeholder 0 would give a false thickness, such as -35 for a
        // row with only a top at 35.
        u.Thickness = r.Has_Top && r.Has_Base ? u.Pt2.Depth - u.Pt1.Depth : 0;
        Strata.push_back(u);
    }
}

void Infer_Strata(const std::vector<TStrata_Row>& Rows, double Total_Depth, double Depth_Offset,
                  const TFormations* Missing_Units, TSorted_Strata& Strata)
{
    Strata.clear();
    if (Rows.empty()) return;
    if (Rows.size() == 1) {
        Infer_Lone_Row(Rows.front(), Total_Depth, Strata);
        return;
    }

    // Every contact of the borehole below a surface point that lies at or above them all.
    std::vector<TStratDat> points{{0 - Depth_Offset, No_Data, No_Data}};
    double shallowest = points.front().Depth;
    for (const TStrata_Row& r : Rows) {
        if (r.Has_Top) Add_Contact_Point(points, r.Top, r.Top_DipDir, r.Top_Dip, shallowest);
        if (r.Has_Base) Add_Contact_Point(points, r.Base, r.Base_DipDir, r.Base_Dip, shallowest);
    }
    // If a contact lies above the surface, the first point moves up to it. With an offset of 10
    // and a contact at -15, the point goes from -10 to -15.
    points.front().Depth = shallowest;
    // A plain order keeps the sort well defined; points within the comparer's tolerance end
    // up next to each other all the same and bound units of no thickness.
    std::sort(points.begin(), points.end(), [](const TStratDat& a, const TStratDat& b) { return a.Depth < b.Depth; });

    // Rows 0 to 20 and 20 to 50 give the points 0, 0, 20, 20, 50 and so the intervals 0-0, 0-20,
    // 20-20 and 20-50. The empty ones stay unclaimed here and are dropped at the end.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        TStrata_Unit u;
        u.Pt1 = Point(points[i].Depth, points[i].DipDir, points[i].Dip, false, false);
        u.Pt2 = Point(points[i + 1].Depth, points[i + 1].DipDir, points[i + 1].Dip, false, false);
        Set_Thickness(u);
        Strata.push_back(u);
    }
    // Closes the hole below the deepest contact, so that a lowest row without a base has an
    // interval to claim. With no contacts at all there is no interval to extend.
    if (!Strata.empty() && Strata.back().Pt2.Depth < Total_Depth) {
        TStrata_Unit u;
        u.Pt1 = Point(Strata.back().Pt2.Depth, No_Data, No_Data, false, false);
        u.Pt2 = Point(Total_Depth, No_Data, No_Data, false, false);
        Set_Thickness(u);
        Strata.push_back(u);
        // The search for an inferred base below runs over points, so the new bottom must be there
        // too. It is deeper than all the others, which keeps the order ascending.
        points.push_back({Total_Depth, No_Data, No_Data});
    }

    for (const TStrata_Row& r : Rows) {
        double top = 0, top_dir = No_Data, top_dip = No_Data, base = 0, base_dir = No_Data, base_dip = No_Data;
        if (r.Has_Top) {
            top = r.Top;
            top_dir = r.Top_DipDir;
            top_dip = r.Top_Dip;
        }
        if (r.Has_Base) {
            base = r.Base;
            base_dir = r.Base_DipDir;
            base_dip = r.Base_Dip;
        }
        if (r.Has_Top && !r.Has_Base) {
            // The points are sorted, so the first one strictly deeper is the nearest contact
            // below. Duplicates of the row's own top are passed over: a top at 20 among 20, 20, 50
            // gets the base 50.
            auto p = std::find_if(points.begin(), points.end(), [&](const TStratDat& s) { return s.Depth > top; });
            if (p == points.end()) continue;
            base = p->Depth;
            base_dir = p->DipDir;
            base_dip = p->Dip;
        } else if (!r.Has_Top && r.Has_Base) {
            // Searching backwards finds the nearest shallower contact, which may be the surface
            // point.
            auto p = std::find_if(points.rbegin(), points.rend(), [&](const TStratDat& s) { return s.Depth < base; });
            if (p == points.rend()) continue;
            top = p->Depth;
            top_dir = p->DipDir;
            top_dip = p->Dip;
        } else if (!r.Has_Top && !r.Has_Base) {
            continue;
        }

        auto hit = std::find_if(Strata.begin(), Strata.end(),
                                [&](const TStrata_Unit& u) { return Near(u.Pt1.Depth, top) && Near(u.Pt2.Depth, base); });
        // Halves no longer match the full interval. Once 10 to 30 is split at 20, a third row
        // claiming 10 to 30 finds nothing and gets no unit.
        if (hit == Strata.end()) continue;
        TStrata_Unit& u = *hit;
        // Formation -1 marks an interval that no row has claimed yet.
        if (u.Formation == -1) {
            u.Formation = r.Formation;
            u.Pt1 = Point(u.Pt1.Depth, top_dir, top_dip, r.Has_Top, false);
            u.Pt2 = Point(u.Pt2.Depth, base_dir, base_dip, r.Has_Base, false);
            Set_Thickness(u);
        } else if (!u.Pt1.Depth_Certain) {
            // The earlier row came in through an inferred top: it keeps the lower half.
            const double m = u.Pt2.Depth - u.Thickness / 2;
            // For an interval 40 to 60 whose first claimant had only the base 60, that row now
            // keeps 50 to 60 and the new one gets 40 to 50.
            u.Pt1 = Point(m, No_Data, No_Data, false, true);
            Set_Thickness(u);
            TStrata_Unit n;
            n.Formation = r.Formation;
            n.Pt1 = Point(top, top_dir, top_dip, true, false);
            n.Pt2 = Point(m, No_Data, No_Data, false, true);
            Set_Thickness(n);
            // Inserting before hit keeps depth order. It also invalidates u, so u had to be
            // finished first.
            Strata.insert(hit, n);
        } else {
            const double m = u.Pt1.Depth + u.Thickness / 2;
            // The earlier row recorded its top and keeps the upper half: 40 to 60 becomes 40 to
            // 50, and the new row gets 50 to 60.
            u.Pt2.Depth = m;
            u.Pt2.Depth_Bogus = true;
            // The made-up midpoint contact takes the dip of the unit's top, as if the two were
            // parallel.
            u.Pt2.DipDir = u.Pt1.DipDir;
            u.Pt2.DipAngle = u.Pt1.DipAngle;
            Set_Thickness(u);
            TStrata_Unit n;
            n.Formation = r.Formation;
            n.Pt1 = Point(m, No_Data, No_Data, false, true);
            n.Pt2 = Point(base, No_Data, No_Data, true, false);
            Set_Thickness(n);
            Strata.insert(hit + 1, n);
        }
    }

    // Must wait until every row has had its chance to claim, and must come before the insertion of
    // missing units, which compares direct neighbours.
    Strata.erase(std::remove_if(Strata.begin(), Strata.end(), [](const TStrata_Unit& u) { return u.Formation == -1; }),
                 Strata.end());
    if (Missing_Units) Insert_Missing_Units(*Missing_Units, Strata);
}

void Get_Sorted_Strata(TLayerTrackType Layer_Type, std::int32_t BhId, double Total_Depth, double Depth_Offset, bool Infer,
                       TSorted_Strata& Strata)
{
    if (!dmf) throw EInvalidOperation("The borehole database module is not open.");
    Get_Sorted_Strata(*dmf, Layer_Type, BhId, Total_Depth, Depth_Offset, Infer, Strata);
}

void Get_Sorted_Strata(Tdmf& dm, TLayerTrackType Layer_Type, std::int32_t BhId, double Total_Depth, double Depth_Offset,
                       bool Infer, TSorted_Strata& Strata)
{
    Strata.clear();
    const char* type_column = nullptr;
    TDataSet* ds = Open_Strata_Dataset(dm, Layer_Type, BhId, type_column);
    if (!ds) return;
    const std::vector<TStrata_Row> rows = Read_Rows(*ds, type_column, Depth_Offset);
    if (!Infer) {
        Read_Strata(rows, Strata);
        return;
    }
    TFormations table;
    // The setting is looked up only for two or more rows, since a lone unit has no neighbour to
    // compare with.
    const bool insert = rows.size() > 1 && Read_Opt_Bool("STRAT_PREF", "INSERT_MISSING_UNITS", false);
    if (insert) table.Load(dm, Layer_Type);
    Infer_Strata(rows, Total_Depth, Depth_Offset, insert ? &table : nullptr, Strata);
}
