/*
 * Matches the formation units of two boreholes and appends one panel for each formation that can
 * be correlated, either as distance and elevation on a section or as 3D positions for a fence.
 * Both holes are loaded first, each with its path and its sorted units; the formation list is then
 * walked, and the first unit of each formation in either hole supplies the corners. Panels collect
 * in a local list, so a hole that fails to load leaves the caller's list as it was. Loading moves
 * the current row of the Location dataset, takes paths from the global dmf and reports problems to
 * the current logger, if there is one.
 */
#include "compilers/common/Projected_Strata.h"

#include "boreholes/Worm.h"
#include "database/Formations.h"
#include "database/Sorted_Strata.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/Field.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <memory>
#include <string>

namespace {

void Say(const std::string& Text)
{
    if (Current_Logger) Current_Logger->Add(Text);
}

// One loaded borehole. It owns its path, and Worm is non-null once Load_Hole has returned true;
// the later code dereferences it without a test.
struct THole {
    double Distance = 0;
    double X = 0, Y = 0, Z = 0, CE = 0;
    std::unique_ptr<TWorm> Worm;
    TSorted_Strata Strata;
};

bool Load_Hole(TLayerTrackType Layer_Type, TDataSet& Location, std::int32_t Id, double Distance,
               bool Use_Depth_Offset, bool Infer, bool TVD, THole& Hole)
{
    // A missing id would leave the dataset on the row before and correlate that borehole.
    if (!Location.Locate("BhId", TVariant(Id))) {
        Say("Warning: Borehole " + std::to_string(Id) +
            " is not among the section's boreholes; its correlation panels are skipped.");
        return false;
    }
    Hole.Distance = Distance;
    Hole.X = Location.FieldByName("ProjectX").AsFloat();
    Hole.Y = Location.FieldByName("ProjectY").AsFloat();
    Hole.Z = Location.FieldByName("ProjectZ").AsFloat();
    Hole.CE = Location.FieldByName("ProjectCE").AsFloat();
    const double total_depth = Location.FieldByName("TotalDepth").AsFloat();
    // Starts at 1, which leaves the total depth unscaled unless building the path sets another
    // factor; the path therefore has to be built before the strata are fetched.
    double z_conversion = 1;
    Hole.Worm = dmf ? dmf->GetAnOutputWorm(z_conversion, Id, -1) : nullptr;
    if (!Hole.Worm) {
        Say("Warning: The path of borehole " + std::to_string(Id) + " cannot be built; its correlation panels are skipped.");
        return false;
    }
    // With CE at 105 and Z at 100 the offset is 5; without the option depths are passed on
    // unshifted.
    const double offset = Use_Depth_Offset ? Hole.CE - Hole.Z : 0;
    Get_Sorted_Strata(Layer_Type, Id, total_depth * z_conversion, offset, Infer, Hole.Strata);
    if (TVD) Hole.Worm->Convert_To_TVD();
    // Works on a copy of the origin so that fields other than these four keep their values when it
    // is set back.
    TWormRec origin = Hole.Worm->Origin();
    origin.x = Hole.X;
    origin.y = Hole.Y;
    origin.z = Hole.Z;
    origin.Depth = Hole.CE;
    Hole.Worm->SetOrigin(origin);
    return true;
}

// A formation that occurs more than once in a hole is represented by its first unit alone. The
// pointer refers into Hole.Strata and is valid only while that list is unchanged; null means the
// formation is absent.
const TStrata_Unit* First_Unit(const THole& Hole, std::int32_t Formation)
{
    for (const TStrata_Unit& u : Hole.Strata)
        if (u.Formation == Formation) return &u;
    return nullptr;
}

// Lift raises the elevation only; the depth looked up on the path is not shifted by it.
xyz_type Position(const TWorm& Worm, double Depth, double Lift)
{
    const TWormRec r = Worm.Depth_To_XYZ(Depth);
    return xyz_type{r.x, r.y, r.z + Lift};
}

}  // namespace

// Packs the four contacts into a number: top 1 is 8, base 1 is 4, top 2 is 2, base 2 is 1. Both
// contacts in the first hole and only the top in the second give 8 + 4 + 2 = 14, the NW type. A
// single contact, or a top in one hole with only a base in the other (9 or 6), makes no
// correlation.
TCorrelation_Type Classify_Correlation(bool Top1, bool Base1, bool Top2, bool Base2)
{
    const int key = (Top1 ? 8 : 0) | (Base1 ? 4 : 0) | (Top2 ? 2 : 0) | (Base2 ? 1 : 0);
    switch (key) {
    case 15: return Full_Correlation;
    case 14: return NW_Correlation;
    case 13: return SW_Correlation;
    case 12: return West_Correlation;
    case 11: return NE_Correlation;
    case 10: return Top_Correlation;
    case 7: return SE_Correlation;
    case 5: return Base_Correlation;
    case 3: return East_Correlation;
    default: return No_Correlation;
    }
}

// False means that a borehole could not be loaded; true may still come with no panel added.
bool Get_Projected_Strata(TLayerTrackType Layer_Type, TDataSet& Location, std::int32_t Id1, double Distance1,
                          std::int32_t Id2, double Distance2, bool Use_Depth_Offset, bool Projected,
                          TCorrelated_Panels& Panels)
{
    const bool infer_partial = Read_Opt_Bool("STRAT_PREF", "INFER_PARTIAL_CONTACTS", false);
    const bool infer_missing = Read_Opt_Bool("STRAT_PREF", "INFER_MISSING_CONTACTS", false);
    const bool infer = infer_partial || Read_Opt_Bool("STRAT_PREF", "INSERT_MISSING_UNITS", false);
    const int projection = Read_Opt_Int("LOG2D", "PROJECTION", 0);
    // The projection setting counts only for sections; a fence follows the path as built.
    const bool vertical = Projected && projection == wtVertical;
    const bool tvd = Projected && projection == wtVerticalTVD;

    THole holes[2];
    if (!Load_Hole(Layer_Type, Location, Id1, Distance1, Use_Depth_Offset, infer, tvd, holes[0]) ||
        !Load_Hole(Layer_Type, Location, Id2, Distance2, Use_Depth_Offset, infer, tvd, holes[1]))
        return false;

    TFormations formations;
    formations.Load(Layer_Type);

    // The vertical projection ignores the path and drops straight down from the hole's Z: a depth
    // of 30 under a Z of 100 lies at 70.
    auto elevation = [&](const THole& h, double depth) {
        return vertical ? h.Z - depth : h.Worm->Depth_To_XYZ(depth).z;
    };
    // An uncertain contact needs infer_partial, and a made-up one needs infer_missing as well, so
    // a contact that is both uncertain and made up passes only with both settings on.
    auto accepted = [&](const TStrata_Pnt& p) {
        bool ok = infer_partial || p.Depth_Certain;
        if (!infer_missing && p.Depth_Bogus) ok = false;
        return ok;
    };

    TCorrelated_Panels found;
    for (const TFormation& f : formations) {
        const TStrata_Unit* u1 = First_Unit(holes[0], f.Number);
        const TStrata_Unit* u2 = First_Unit(holes[1], f.Number);
        TCorrelated_Panel p;
        p.Formation = f.Number;
        if (Projected) {
            // Here X is the distance along the section and Y the elevation; the west corners
            // belong to the first hole, the east corners to the second.
            p.NW.X = p.SW.X = Distance1;
            p.NE.X = p.SE.X = Distance2;
            p.Mid.X = (Distance1 + Distance2) / 2;
            if (u1) {
                p.NW.Y = elevation(holes[0], u1->Pt1.Depth);
                p.SW.Y = elevation(holes[0], u1->Pt2.Depth);
            }
            if (u2) {
                p.NE.Y = elevation(holes[1], u2->Pt1.Depth);
                p.SE.Y = elevation(holes[1], u2->Pt2.Depth);
            }
            // Corners are filled from any unit found, accepted or not, so the correlation type
            // decides which of them mean anything.
            p.Correlation_Type = Classify_Correlation(u1 && accepted(u1->Pt1), u1 && accepted(u1->Pt2),
                                                      u2 && accepted(u2->Pt1), u2 && accepted(u2->Pt2));
            // Only a unit present in one hole gets a middle elevation: a top at 80 and a base at
            // 60 give 70. For the other types Mid.Y is left at its default.
            if (p.Correlation_Type == West_Correlation) p.Mid.Y = (p.NW.Y + p.SW.Y) / 2;
            if (p.Correlation_Type == East_Correlation) p.Mid.Y = (p.NE.Y + p.SE.Y) / 2;
        } else {
            // A partial contact (neither recorded nor made up) leaves the unit out of a fence.
            auto present = [](const TStrata_Unit* u) {
                auto partial = [](const TStrata_Pnt& c) { return !c.Depth_Certain && !c.Depth_Bogus; };
                return u && !partial(u->Pt1) && !partial(u->Pt2);
            };
            // These two flags allow only full, west, east or no correlation, so a fence has no
            // panels with a lone top, a lone base or three corners.
            const bool in1 = present(u1), in2 = present(u2);
            if (u1) {
                p.NW = Position(*holes[0].Worm, u1->Pt1.Depth, holes[0].Worm->Stickup());
                p.SW = Position(*holes[0].Worm, u1->Pt2.Depth, holes[0].Worm->Stickup());
            }
            if (u2) {
                p.NE = Position(*holes[1].Worm, u2->Pt1.Depth, holes[1].Worm->Stickup());
                p.SE = Position(*holes[1].Worm, u2->Pt2.Depth, holes[1].Worm->Stickup());
            }
            // Goes to the same depth down both paths and averages the two positions. A unit from
            // 20 to 40 in one hole is thus looked up at depth 30 in both, whatever the elevations
            // there.
            auto mid_at = [&](double depth) {
                const xyz_type a = Position(*holes[0].Worm, depth, 0), b = Position(*holes[1].Worm, depth, 0);
                return xyz_type{(a.X + b.X) / 2, (a.Y + b.Y) / 2, (a.Z + b.Z) / 2};
            };
            if (in1 && in2) {
                p.Correlation_Type = Full_Correlation;
            } else if (in1) {
                p.Correlation_Type = West_Correlation;
                p.Mid = mid_at((u1->Pt1.Depth + u1->Pt2.Depth) / 2);
            } else if (in2) {
                p.Correlation_Type = East_Correlation;
                p.Mid = mid_at((u2->Pt1.Depth + u2->Pt2.Depth) / 2);
            }
        }
        if (p.Correlation_Type != No_Correlation) found.push_back(p);
    }
    // Added behind whatever the caller already holds, so panels of successive borehole pairs can
    // gather in one list.
    Panels.insert(Panels.end(), found.begin(), found.end());
    return true;
}
