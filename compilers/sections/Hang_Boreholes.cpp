/*
 * Moves each borehole to a datum taken from its pick of one named unit, and disables a borehole
 * that yields no such depth. The picks are scanned from the start for every borehole, so the
 * cursors of both datasets move and the work grows with boreholes times picks.
 */
#include "compilers/sections/Hang_Boreholes.h"

#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/Field.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <optional>

namespace {

// The top depth of the unit in the borehole's first matching pick; none without one.
std::optional<double> Unit_Top(TDataSet& Picks, int BhId, const std::string& Unit)
{
    for (Picks.First(); !Picks.Eof(); Picks.Next()) {
        if (Picks.FieldByName("BhId").AsInteger() != BhId) continue;
        if (!Same_Text(Picks.FieldByName("Name").AsString(), Unit)) continue;
        const TField& top = Picks.FieldByName("Depth1");
        // A null depth in the first match ends the search; a later pick of the same unit is not
        // tried.
        if (top.IsNull()) return std::nullopt;
        return top.AsFloat();
    }
    return std::nullopt;
}

double To_Output_Z(double Z) { return Project ? Project->Compute_Z(Z) : Z; }

}  // namespace

bool Hang_Boreholes_On_Unit(TDataSet& Picks, TDataSet& Boreholes, bool Activated, const std::string& Hang_Unit)
{
    if (!Activated || Trim(Hang_Unit).empty()) return false;
    const bool offset = dmf && dmf->UseDepthOffset("Stratigraphy");
    for (Boreholes.First(); !Boreholes.Eof(); Boreholes.Next()) {
        Boreholes.Edit();
        const std::optional<double> d = Unit_Top(Picks, Boreholes.FieldByName("BhId").AsInteger(), Hang_Unit);
        if (d) {
            TField& z = Boreholes.FieldByName("ProjectZ");
            TField& ce = Boreholes.FieldByName("ProjectCE");
            // Must be taken before either field is overwritten. With z 100, ce 103 and d 40, s is
            // 3: the values converted are 40 and 43, or 37 and 40 with the depth offset.
            const double s = ce.AsFloat() - z.AsFloat();
            z.SetAsFloat(To_Output_Z(offset ? *d - s : *d));
            ce.SetAsFloat(To_Output_Z(offset ? *d : *d + s));
        } else {
            Boreholes.FieldByName("Enabled").SetAsBoolean(false);
        }
        Boreholes.Post();
    }
    return true;
}

bool Hang_Boreholes(TDataSet& Picks, TDataSet& Boreholes)
{
    return Hang_Boreholes_On_Unit(Picks, Boreholes, Read_Opt_Bool("HANG", "ACTIVATED", false),
                                  Read_Opt_String("HANG", "HANG_INDEX", ""));
}
