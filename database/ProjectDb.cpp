/*
 * Keeps a project's units, borehole selection and extents in step with its database. LoadUnits
 * turns the stored text values into the project's unit fields, and the other two functions rely on
 * those fields to convert between stored and output coordinates. SetSubsiteBoreholes changes the
 * Enabled flags that GetProjLimits can later filter on. The small helpers at the top parse stored
 * text and decide how strictly a bad value is treated.
 */
#include "database/ProjectDb.h"

#include "core/CoordServices.h"
#include "core/Geometry.h"
#include "core/TextHelpers.h"
#include "core/VnUnits.h"
#include "database/DictData.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/DbVariant.h"
#include "platform/Dialogs.h"
#include "platform/FDQuery.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <array>
#include <map>

namespace {

constexpr const char* kNoSubsiteImages =
    "Error: The ability for subsites to have their own image has been disabled. You need to update your projects data "
    "version and restart Vantrel.";

using TItemMap = std::map<std::string, std::string, TNoCaseLess>;

// Item=Value lines of a category as a map by item name.
TItemMap Section_Map(Tdmf& dm, const std::string& section, bool& empty)
{
    // The empty flag reflects the lines read, not the map: a category holding only lines without
    // '=' yields an empty map but is not reported as empty, so its defaults are not written.
    std::vector<std::string> lines;
    dm.ReadSection(section, lines);
    empty = lines.empty();
    TItemMap m;
    for (const std::string& l : lines) {
        // Splitting at the first '=' keeps later ones in the value: "PJ Params=+proj=utm" gives
        // the item "PJ Params" with the value "+proj=utm". Since emplace does not overwrite, the
        // first of two lines with the same name wins.
        const size_t eq = l.find('=');
        if (eq == std::string::npos) continue;
        m.emplace(l.substr(0, eq), l.substr(eq + 1));
    }
    return m;
}

std::string Value_Or(const TItemMap& m, const std::string& key, const std::string& def)
{
    const auto it = m.find(key);
    return it == m.end() ? def : it->second;
}

// Integer text of the project values; any other text raises the conversion error.
int Stored_Int(const std::string& text)
{
    const std::string t = Trim(text);
    std::int64_t v = 0;
    // The value is parsed as 64 bits and then range-checked, so 3000000000 raises the conversion
    // error instead of wrapping around.
    if (!TryTextToInt64(t, v) || v < INT32_MIN || v > INT32_MAX) throw EConvertError("'" + t + "' is not a valid integer value");
    return static_cast<int>(v);
}

double Stored_Float(const std::string& text)
{
    // Unlike Stored_Int, unreadable text counts as 0 here and does not stop the load.
    double v = 0;
    return TryInvariantToFloat(Trim(text), v) ? v : 0;
}

// Either source can declare an unattended run. DNA may be null, in which case only the dialog
// setting counts.
bool Batch_Run() { return Dialog_Batch_Mode() || (DNA && DNA->Batch_Mode()); }

// Joins at most limit names and counts the rest: 23 names with a limit of 20 give twenty names
// followed by " and 3 more".
std::string Name_List(const std::vector<std::string>& names, std::size_t limit)
{
    std::string text;
    for (std::size_t i = 0; i < names.size() && i < limit; ++i) text += (i ? ", " : "") + names[i];
    if (names.size() > limit) text += Format_Args(" and %d more", {static_cast<int>(names.size() - limit)});
    return text;
}

}  // namespace

// ============================================================ units

void LoadUnits(Tdmf& dm, TProjectData& Proj)
{
    if (!dm.dmConnection.Connected()) return;
    // A working copy of the fields; changes reach the project only through Set_Unit_Fields.
    TProjectUnitFields u = Proj.Unit_Fields();

    bool empty = false;
    const TItemMap units = Section_Map(dm, "Units", empty);
    // Defaults go to the project and to the database alike, so the next load finds a filled
    // category and takes the other branch.
    if (empty) {
        u.OutXYUnits = Units_Undefined;
        u.Area = Area_Square_Meters;
        u.Volume = Volume_Cubic_Meters;
        u.Mass = Mass_Kilograms;
        dm.WriteString("Units", "Output Units", "Units_Undefined");
        dm.WriteString("Units", "Area_Units", "Area_Square_Meters");
        dm.WriteString("Units", "Mass_Units", "Mass_Kilograms");
        dm.WriteString("Units", "Volume_Units", "Volume_Cubic_Meters");
    } else {
        u.Area = Units_From_Text(Value_Or(units, "Area_Units", "Area_Square_Meters"));
        u.Mass = Units_From_Text(Value_Or(units, "Mass_Units", "Mass_Kilograms"));
        u.Volume = Units_From_Text(Value_Or(units, "Volume_Units", "Volume_Cubic_Meters"));
        u.OutXYUnits = Units_From_Text(Value_Or(units, "Output Units", "Units_Undefined"));
        // A stored output kind that is not a projected one is dropped to undefined, which lets the
        // fallback further down replace it with the input system.
        if (!TProjectData::Is_Projected_Kind(u.OutXYUnits)) u.OutXYUnits = Units_Undefined;
    }
    // The output units are stored before the second category is read, because a malformed zone or
    // datum there raises and leaves this function.
    Proj.Set_Unit_Fields(u);

    const TItemMap db = Section_Map(dm, "DBUnits", empty);
    if (empty) {
        u.LCSOrigin = {0, 0};
        u.XYUnits = Units_Undefined;
        u.ZUnits = Units_Undefined;
        u.SPCZone = Default_SPC_Zone;
        u.UTMDatum = Default_UTM_Datum;
        u.UTMZone = Default_UTM_Zone;
        u.PJParams = Default_PJ_Params;
        dm.WriteString("DBUnits", "Coordinate Type", "Units_Undefined");
        dm.WriteString("DBUnits", "Z Units", "Units_Undefined");
        dm.WriteFloat("DBUnits", "LCS Lat", 0);
        dm.WriteFloat("DBUnits", "LCS Lon", 0);
        dm.WriteInteger("DBUnits", "UTM Datum", u.UTMDatum);
        dm.WriteInteger("DBUnits", "UTM Zone", u.UTMZone);
        dm.WriteInteger("DBUnits", "SPC Zone", u.SPCZone);
        dm.WriteString("DBUnits", "PJ Params", u.PJParams);
    } else {
        u.ZUnits = Units_From_Text(Value_Or(db, "Z Units", "Units_Undefined"));
        // Only feet and meters are accepted for Z. Anything else becomes undefined, and the
        // fallback below then derives Z from the linear units of the horizontal system.
        if (u.ZUnits != Linear_Feet && u.ZUnits != Linear_Meters) u.ZUnits = Units_Undefined;
        u.XYUnits = Units_From_Text(Value_Or(db, "Coordinate Type", "Units_Undefined"));
        if (!TProjectData::Is_Projected_Kind(u.XYUnits)) u.XYUnits = Units_Undefined;
        // The PROJ text is read before the Z fallback needs it for a custom system.
        u.PJParams = Resolve_Proj_Init(Value_Or(db, "PJ Params", Default_PJ_Params));
        if (u.ZUnits == Units_Undefined) u.ZUnits = XY_Linear_Units(u.XYUnits, u.PJParams);
        // The origin is held as X, Y, so longitude comes first although the items are usually
        // named latitude first.
        u.LCSOrigin = {Stored_Float(Value_Or(db, "LCS Lon", "0")), Stored_Float(Value_Or(db, "LCS Lat", "0"))};
        u.SPCZone = Stored_Int(Value_Or(db, "SPC Zone", std::to_string(Default_SPC_Zone)));
        u.UTMDatum = Stored_Int(Value_Or(db, "UTM Datum", std::to_string(Default_UTM_Datum)));
        u.UTMZone = Stored_Int(Value_Or(db, "UTM Zone", std::to_string(Default_UTM_Zone)));
    }
    Proj.Set_Unit_Fields(u);
    // Without a chosen output the output follows the input.
    if (u.OutXYUnits == Units_Undefined && u.XYUnits != Units_Undefined) {
        u.OutXYUnits = u.XYUnits;
        Proj.Set_Unit_Fields(u);
        // The adopted output is written back as its enum name, the form that Units_From_Text reads
        // on the next load.
        dm.WriteString("Units", "Output Units", Units_Enum_Name(u.OutXYUnits));
    }

    TFDQuery& q = dm.qProjectDesc;
    // Bound controls stay detached while the query is closed and reopened. Both the normal end and
    // the catch-all below must enable them again.
    q.DisableControls();
    try {
        if (q.Active()) q.Close();
        try {
            q.Open();
        } catch (const Exception&) {
            // Older databases have no image column for their subsites.
            std::string sql = q.SQL();
            const std::size_t pos = sql.find("ProjImageName");
            // Only a query that names the image column is retried. For any other one the original
            // open error goes on to the caller.
            if (pos == std::string::npos || pos == 0) throw;
            // The column name has 13 characters; erasing 15 also removes the two that follow it,
            // so the column must be followed by a two-character separator in the SQL text. The
            // shortened text stays in the query for later openings.
            q.SetSQL(sql.erase(pos, 15));
            q.Open();
            Current_Logger->Add(kNoSubsiteImages);
        }
    } catch (...) {
        q.EnableControls();
        throw;
    }
    q.EnableControls();
}

// ============================================================ subsite boreholes

void SetSubsiteBoreholes(Tdmf& dm, TProjectData& Proj, double BufferVal, bool EnableBoreholes)
{
    try {
        // The box is held in output units; the locations are stored in the input units.
        const double f = Convert_Units_Value(1, Proj.OutZUnits(), XY_Linear_Units(Proj.XYUnits(), Proj.PJParams()));
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Proj.CalcBufferedDim(f, BufferVal, x1, y1, x2, y2);
        // The values follow the order in which the names occur in the condition: X1, X2, Y1, Y2.
        // The same vector serves all three statements, so the condition and this order must change
        // together.
        const std::vector<TVariant> box{TVariant(x1), TVariant(x2), TVariant(y1), TVariant(y2)};
        const std::string inside = "(({id Easting} BETWEEN :X1 AND :X2) AND ({id Northing} BETWEEN :Y1 AND :Y2))";
        TFDConnection& c = dm.dmConnection;

        std::unique_ptr<TDataSet> rows;
        // Lists only boreholes that are enabled now, since these are the ones the user would lose.
        // BETWEEN includes its bounds, so a borehole exactly on the edge counts as inside.
        c.ExecSQL("SELECT {id Name} FROM {id Location} WHERE {id Enabled} = {l True} AND NOT " + inside + " ORDER BY {id Name}",
                  rows, box);
        std::vector<std::string> outside;
        for (rows->First(); !rows->Eof(); rows->Next()) outside.push_back(rows->Fields()[0].AsString());

        // Stays true without a question in batch mode or when no enabled borehole lies outside.
        bool disable = true;
        const bool batch = Batch_Run();
        if (!outside.empty() && !batch) {
            const std::string question = Format_Args(
                "%d enabled boreholes lie outside the subsite \"%s\" (buffer %s%%):\r\n%s\r\n\r\nDisable them?",
                {static_cast<int>(outside.size()), Proj.SiteName, Float_To_General_Text(BufferVal, Fixed_Format),
                 Name_List(outside, 20)});
            disable = Message_Dlg(question, mtConfirmation, mbYesNo) == mrYes;
        }
        // Answering No skips only this statement; the enabling of inside boreholes still follows
        // if it was requested. By SQL null logic, a borehole whose two coordinates are both null
        // matches neither statement.
        if (disable) c.ExecSQL("UPDATE {id Location} SET {id Enabled} = {l False} WHERE NOT " + inside, box);
        if (EnableBoreholes) c.ExecSQL("UPDATE {id Location} SET {id Enabled} = {l True} WHERE " + inside, box);
        if (disable && batch && !outside.empty())
            Current_Logger->Add(Format_Args("Info: %d boreholes outside the subsite \"%s\" were disabled: %s",
                                            {static_cast<int>(outside.size()), Proj.SiteName, Name_List(outside, outside.size())}));
        // The open borehole list was read before the updates and must be refreshed to show the new
        // flags.
        if (dm.qLocNames.Active()) dm.qLocNames.Refresh();
    } catch (const Exception& e) {
        Show_Message(e.Message());
    }
}

// ============================================================ limits

bool GetProjLimits(Tdmf& dm, const TProjectData& Proj, xyz_type& aMax, xyz_type& aMin, TIncludeBoreholes AllHoles)
{
    // A pending edit in the borehole list is posted first, because the queries below read the
    // database and would not see it.
    if (dm.qLocNames.State() == dsEdit || dm.qLocNames.State() == dsInsert) dm.qLocNames.Post();
    if (!dm.CheckXYZValues(true)) return false;
    // The inverted start values make the first widen call set both corners. They also serve as the
    // test for "nothing contributed" at the end, where lo.X is still greater than hi.X.
    xyz_type lo{1e27, 1e27, 1e27}, hi{-1e27, -1e27, -1e27};
    auto widen = [&](double x, double y, double z) {
        lo = {std::min(lo.X, x), std::min(lo.Y, y), std::min(lo.Z, z)};
        hi = {std::max(hi.X, x), std::max(hi.Y, y), std::max(hi.Z, z)};
    };
    const bool enabledOnly = AllHoles == ibhEnabled;
    TFDConnection& c = dm.dmConnection;
    // The parameter list must match the SQL: the :On placeholder is present only when just enabled
    // boreholes are wanted, and otherwise the list is empty.
    const std::vector<TVariant> on = enabledOnly ? std::vector<TVariant>{TVariant(true)} : std::vector<TVariant>{};

    std::unique_ptr<TDataSet> holes, paths, inclined;
    c.ExecSQL("SELECT {id BhId}, {id Easting}, {id Northing}, {id Elevation}, {id CollarElevation}, {id TotalDepth}, "
              "{id Orientation} FROM {id Location}" +
                  std::string(enabledOnly ? " WHERE {id Enabled} = :On" : "") + " ORDER BY {id BhId}",
              holes, on);
    // One row per borehole with the extremes of its path points. The column order, minimum then
    // maximum for X, Y and Z, is relied on by index below.
    c.ExecSQL("SELECT {id Ouroboros}.{id BhId}, Min({id X}) AS MinX, Max({id X}) AS MaxX, Min({id Y}) AS MinY, "
              "Max({id Y}) AS MaxY, Min({id Z}) AS MinZ, Max({id Z}) AS MaxZ FROM {id Ouroboros}" +
                  std::string(enabledOnly ? " INNER JOIN {id Location} ON {id Ouroboros}.{id BhId} = {id Location}.{id BhId}"
                                            " WHERE {id Location}.{id Enabled} = :On"
                                          : "") +
                  " GROUP BY {id Ouroboros}.{id BhId} ORDER BY {id Ouroboros}.{id BhId}",
              paths, on);
    // Restricted to boreholes of kind 2 and sorted by depth within each borehole, which decides
    // the row that is kept below.
    c.ExecSQL("SELECT {id Orientation}.{id BhId}, {id Orientation}.{id Depth}, {id Orientation}.{id Azimuth}, " +
                  dm.GetOrientationQryString(std::string("{id Orientation}.")) +
                  " FROM {id Orientation} INNER JOIN {id Location} ON {id Orientation}.{id BhId} = {id Location}.{id BhId}"
                  " WHERE {id Location}.{id Orientation} = 2" +
                  std::string(enabledOnly ? " AND {id Location}.{id Enabled} = :On" : "") +
                  " ORDER BY {id Orientation}.{id BhId}, {id Orientation}.{id Depth}",
              inclined, on);

    std::map<int, std::array<double, 6>> pathBox;
    for (paths->First(); !paths->Eof(); paths->Next())
        pathBox[paths->Fields()[0].AsInteger()] = {paths->Fields()[1].AsFloat(), paths->Fields()[2].AsFloat(), paths->Fields()[3].AsFloat(),
                                                   paths->Fields()[4].AsFloat(), paths->Fields()[5].AsFloat(), paths->Fields()[6].AsFloat()};
    std::map<int, std::array<double, 2>> direction;
    // Since emplace ignores later rows of the same key, each inclined borehole keeps the direction
    // of its shallowest record.
    for (inclined->First(); !inclined->Eof(); inclined->Next())
        direction.emplace(inclined->Fields()[0].AsInteger(),
                          std::array<double, 2>{inclined->Fields()[2].AsFloat(), inclined->Fields()[3].AsFloat()});

    for (holes->First(); !holes->Eof(); holes->Next()) {
        double x = 0, y = 0, z = 0, td = 0, ce = 0;
        Proj.Compute_Collar(*holes, x, y, z, td, ce);
        const int id = holes->FieldByName("BhId").AsInteger();
        const int kind = holes->FieldByName("Orientation").AsInteger();
        // Kinds -2 to 1 are treated as vertical, with both ends at the collar's X and Y. With z
        // 100 and td 30 the box takes in 70 and 100; using min and max keeps this right for a
        // negative depth too.
        if (kind <= 1 && kind >= -2) {
            widen(x, y, std::min(z, z - td));
            lo.Z = std::min(lo.Z, std::max(z, z - td));
            hi.Z = std::max(hi.Z, std::max(z, z - td));
        } else if (kind == 2) {
            // An inclined borehole without a direction record contributes nothing, not even its
            // collar. Otherwise it is one straight line of length td from the collar.
            const auto it = direction.find(id);
            if (it == direction.end()) continue;
            widen(x, y, z);
            xyz_type end{};
            Offset_XYZ_By_Azimuth_Inclination({x, y, z}, it->second[0], it->second[1], td, end);
            widen(end.X, end.Y, end.Z);
        } else if (kind == 3) {
            const auto it = pathBox.find(id);
            if (it == pathBox.end()) continue;
            const auto& b = it->second;
            // The stored path extremes are offsets from the collar, so they pass through Compute_Z
            // and are then added to it. Indexes 0, 2 and 4 are the minima and 1, 3 and 5 the
            // maxima. A borehole without path rows is left out.
            widen(x + Proj.Compute_Z(b[0]), y + Proj.Compute_Z(b[2]), z + Proj.Compute_Z(b[4]));
            widen(x + Proj.Compute_Z(b[1]), y + Proj.Compute_Z(b[3]), z + Proj.Compute_Z(b[5]));
        }
    }
    if (lo.X > hi.X) {
        aMin = {0, 0, 0};
        aMax = {100, 100, 100};
    } else {
        aMin = lo;
        aMax = hi;
    }
    return true;
}
