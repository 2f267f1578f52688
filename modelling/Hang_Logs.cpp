/*
 * Moves each borehole record to a new pair of elevations taken from the picked top of one unit, in
 * a single pass over the borehole dataset. The first function only reads the settings and passes
 * them on; the second scans the picks again from the start for each borehole, then edits and posts
 * its record.
 */
#include "modelling/Hang_Logs.h"

#include <cctype>
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

namespace {

double Output_Z(double v) { return Project ? Project->Compute_Z(v) : v; }

// Ignores letter case; the cast to unsigned char keeps tolower defined for characters above 127.
bool Same_Name(const std::string& a, const std::string& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

}  // namespace

bool Hang_Boreholes(TDataSet* Picks, TDataSet& Boreholes)
{
    return Hang_Boreholes_On_Unit(Picks, Boreholes, Read_Opt_Bool("HANG", "ACTIVATED", false),
                                  Read_Opt_String("HANG", "HANG_INDEX", ""));
}

bool Hang_Boreholes_On_Unit(TDataSet* Picks, TDataSet& Boreholes, bool Activated, const std::string& Hang_Unit)
{
    if (!Activated || !Picks || Hang_Unit.empty()) return false;
    const bool offset = dmf && dmf->UseDepthOffset("Stratigraphy");
    for (Boreholes.First(); !Boreholes.Eof(); Boreholes.Next()) {
        Boreholes.Edit();
        const int id = Boreholes.FieldByName("BhId").AsInteger();
        bool found = false;
        double d = 0;
        for (Picks->First(); !Picks->Eof(); Picks->Next()) {
            if (Picks->FieldByName("BhId").AsInteger() != id || !Same_Name(Picks->FieldByName("Name").AsString(), Hang_Unit))
                continue;
            // The first pick with this id and name decides: if its top is null the search still
            // stops, and the borehole is disabled.
            const TField& top = Picks->FieldByName("Depth1");
            found = !top.IsNull();
            if (found) d = top.AsFloat();
            break;
        }
        if (found) {
            // Read before either field is overwritten. With ProjectCE 500, ProjectZ 100 and d 120,
            // s is 400: the pair becomes -280 and 120 with the depth offset, 120 and 520 without,
            // before Output_Z.
            const double s = Boreholes.FieldByName("ProjectCE").AsFloat() - Boreholes.FieldByName("ProjectZ").AsFloat();
            Boreholes.FieldByName("ProjectZ").SetAsFloat(Output_Z(offset ? d - s : d));
            Boreholes.FieldByName("ProjectCE").SetAsFloat(Output_Z(offset ? d : d + s));
        } else {
            Boreholes.FieldByName("Enabled").SetAsBoolean(false);
        }
        Boreholes.Post();
    }
    return true;
}
