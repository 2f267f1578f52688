// The picked boreholes of a section: the WellPick list made from the route, and the picked
// boreholes laid out along a straight line.
#include "modelling/Engine2.h"

#include "database/VnDmF.h"
#include "database/WellPick.h"
#include "platform/Field.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Warnings go to the history, which batch runs also write to stderr.
void Say(const std::string& Text)
{
    // Without a logger the text is dropped.
    if (Current_Logger) Current_Logger->Add(Text);
}

// Keeps the order of first appearance and ignores negative ids: 7, 3, 7, -1 leaves 7, 3.
// Neighbouring route points that resolve to the same borehole therefore give one pick.
void Add_Pick(TWellPick& Picks, int BhId)
{
    if (BhId >= 0 && std::find(Picks.begin(), Picks.end(), BhId) == Picks.end()) Picks.push_back(BhId);
}

// The stored route's rows to boreholes; false when the route table is not used.
bool Route_Table_To_Picks(TWellPick& Picks)
{
    // Each false return sends the caller to the section's own vertices instead.
    if (!Read_Opt_Bool("SECLOC", "USE_TABLE", false)) return false;
    const std::string name = Read_Opt_String("SECLOC", "TABLE_NAME", "");
    if (!dmf->MiscTableExists(name, "SectionRoute")) return false;
    TFDConnection& c = dmf->dmConnection;
    std::unique_ptr<TDataSet> rows;
    c.ExecSQL("SELECT {id BhId}, {id BoreholeID}, {id X}, {id Y} FROM {id tSectionRoute} JOIN {id ProjectTables} ON "
              "{id tSectionRoute}.{id ProjectTablesId} = {id ProjectTables}.{id ProjectTablesId} WHERE "
              "{id ProjectTables}.{id TableName} = :Name AND {id ProjectTables}.{id TableType} = {s SectionRoute} "
              "ORDER BY {id SortOrder}",
              rows, {TVariant(name)});
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const TFields& f = rows->Fields();
        const double x = f[2].AsFloat(), y = f[3].AsFloat();
        // A row without a borehole id is a bare map position, so the borehole closest to it stands
        // in.
        if (f[0].IsNull()) {
            Add_Pick(Picks, dmf->GetClosestPoint(x, y));
            continue;
        }
        const int id = f[0].AsInteger();
        // The id was stored with the route and the borehole may have changed since. A null result
        // covers an id with no Location row.
        const TVariant enabled = c.ExecSQLScalar("SELECT {id Enabled} FROM {id Location} WHERE {id BhId} = :BhId", {TVariant(id)});
        if (enabled.IsNull() || !enabled.AsBoolean()) {
            Say("Warning: Section route borehole \"" + f[1].AsString() +
                       "\" is missing or disabled; the nearest enabled borehole was used.");
            Add_Pick(Picks, dmf->GetClosestPoint(x, y));
        } else {
            Add_Pick(Picks, id);
        }
    }
    // True even if the route had no rows: the picks then stay empty and the section vertices are
    // not consulted.
    return true;
}

}  // namespace

bool E2_Object::Vertices_To_Boreholes()
{
    TWellPick picks;
    // A new TWellPick can already hold picks, as Tweak_Logs relies on when it walks a fresh one,
    // so the old list is emptied before the new route is added.
    picks.clear();
    if (!Route_Table_To_Picks(picks)) {
        TFDQuery& section = dmf->qSection;
        if (!section.Active()) section.Open();
        for (section.First(); !section.Eof(); section.Next())
            Add_Pick(picks, dmf->GetClosestPoint(section.FieldByName("X").AsFloat(), section.FieldByName("Y").AsFloat()));
        section.Close();
    }
    picks.Save();
    return true;
}

bool E2_Object::Tweak_Logs(bool set_collars_to_zero, double& x1, double& y1, double& x2, double& y2,
                           TTweakSpacing SpacingType, double ManualSpacing, TDataSet& Boreholes)
{
    TField* px = Boreholes.FindField("ProjectX");
    TField* py = Boreholes.FindField("ProjectY");
    TField* pz = Boreholes.FindField("ProjectZ");
    TField* pce = Boreholes.FindField("ProjectCE");
    // All four fields are checked before any row is edited, so a failure here leaves the boreholes
    // and the end points untouched.
    if (!px || !py || !pz || !pce) {
        Say("Warning: ProjectX, ProjectY, ProjectZ, or Collar Elevation variables were not assigned.");
        return false;
    }
    double spacing = 0;
    if (SpacingType == tsAutomatic) {
        double deepest = 0;
        TField* td = Boreholes.FindField("ProjectTD");
        for (Boreholes.First(); !Boreholes.Eof(); Boreholes.Next())
            if (td) deepest = std::max(deepest, td->AsFloat());
        const int n = Boreholes.RecordCount();
        // Three times the greatest depth, shared among the gaps between the loaded boreholes: a
        // deepest of 200 over 5 rows gives 600 / 4 = 150. A single row has no gap, and the test
        // avoids dividing by zero.
        spacing = n > 1 ? 3 * deepest / (n - 1) : 3 * deepest;
    }
    TWellPick picks;
    double position = 0, last_x = 0, last_y = 0;
    bool first = true;
    for (const std::int32_t id : picks) {
        // A picked borehole the caller did not load stays out of the line; editing the current
        // row instead would move another borehole.
        if (!Boreholes.Locate("BhId", TVariant(id))) {
            Say("Warning: The picked borehole " + std::to_string(id) +
                       " is not among the boreholes of this section and was left out.");
            continue;
        }
        // Read before the row is overwritten below, because the next distance needs the original
        // map position.
        const double x = px->AsFloat(), y = py->AsFloat();
        if (!first) {
            switch (SpacingType) {
            // Distances add up along the route: boreholes at (0, 0), (300, 400) and (300, 500)
            // land at 0, 500 and 600. After a skipped borehole the distance runs from the last one
            // placed.
            case tsNormal: position += std::hypot(x - last_x, y - last_y); break;
            case tsAutomatic: position += spacing; break;
            case tsManual: position += ManualSpacing; break;
            }
        }
        first = false;
        last_x = x;
        last_y = y;
        Boreholes.Edit();
        px->SetAsFloat(position);
        py->SetAsFloat(0);
        if (set_collars_to_zero) {
            pz->SetAsFloat(0);
            pce->SetAsFloat(0);
        }
        Boreholes.Post();
    }
    // The line starts at the origin and ends at the last borehole placed, so with none or one both
    // ends coincide at zero.
    x1 = y1 = y2 = 0;
    x2 = position;
    return true;
}
