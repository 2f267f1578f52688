// Boreholes by name, id and nearest point, their stick-up, collar and title, and the lists of
// enabled boreholes.

#include "database/VnDmF.h"

#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <filesystem>

// Looks up and edits rows of the Location table along two routes: direct SQL through dmConnection,
// and the shared qLocNames dataset. SQL updates do not pass through that dataset, so it is closed
// and reopened around them. Lookups that return an id give -1 when nothing matches. The
// nearest-point searches first bring the given point into the project's own XY units, then scan
// the rows, and ClosestPoint turns the winner into output coordinates. Import_Enabled combines
// both routes: a bulk switch by SQL, then row edits found by name.
int Tdmf::Enabled_Logs()
{
    return dmConnection.ExecSQLScalar("SELECT Count(*) FROM {id Location} WHERE {id Enabled} = {l True}").AsInteger();
}

void Tdmf::Enable_All(bool IncEnable)
{
    // An edit in progress is posted first, so it is stored before the table-wide update and not
    // left pending on a dataset about to close.
    if (Editing(qLocNames)) qLocNames.Post();
    qLocNames.Close();
    dmConnection.ExecSQL(IncEnable ? "UPDATE {id Location} SET {id Enabled} = {l True}" : "UPDATE {id Location} SET {id Enabled} = {l False}");
    // Reopening makes the new flags visible, and it leaves qLocNames open even if it was closed on
    // entry.
    qLocNames.Open();
}

// The query is prepared once and reused, so it is closed before the parameter changes and again
// after reading. An unknown id gives an empty string.
std::string Tdmf::GetBhName(int BhId)
{
    if (!qGetBhName.Prepared()) qGetBhName.Prepare();
    qGetBhName.Close();
    qGetBhName.ParamByName("BhId").SetAsInteger(BhId);
    qGetBhName.Open();
    const std::string name = qGetBhName.IsEmpty() ? std::string() : qGetBhName.Fields()[0].AsString();
    qGetBhName.Close();
    return name;
}

int Tdmf::GetBoreholeByName(const std::string& BhName)
{
    const TVariant v = dmConnection.ExecSQLScalar("SELECT {id BhId} FROM {id Location} WHERE {id Name} = :BhName", {TVariant(BhName)});
    return v.IsNull() ? -1 : v.AsInteger();
}

int Tdmf::GetBoreholeByNameEnabled(const std::string& BhName)
{
    const TVariant v = dmConnection.ExecSQLScalar(
        "SELECT {id BhId} FROM {id Location} WHERE ({id Name} = :BhName) AND ({id Enabled} = {l True})", {TVariant(BhName)});
    return v.IsNull() ? -1 : v.AsInteger();
}

// X and Y arrive in output units, but Easting and Northing come back exactly as stored, in project
// units. With no row chosen the result is -1, the name is empty and both coordinates are 0.
int Tdmf::GetClosestPoint(double X, double Y, bool IncludeOnlyEnabled, std::string& bhName, double& Easting, double& Northing)
{
    bhName.clear();
    Easting = Northing = 0;
    const TProjectData& p = Proj();
    // Undefined output units count as the project's own units, which makes the conversion below
    // unnecessary.
    const TVN_Units outKind = p.OutXYUnits() == Units_Undefined ? p.XYUnits() : p.OutXYUnits();
    double x = X, y = Y;
    if (outKind != p.XYUnits()) {
        double x2 = X, y2 = Y;
        if (Convert_XY_Kind(X, Y, outKind, p.XYUnits(), x2, y2)) {
            x = x2;
            y = y2;
        }
    }
    std::unique_ptr<TDataSet> rows;
    dmConnection.ExecSQL(std::string("SELECT {id BhId}, {id Name}, {id Easting}, {id Northing} FROM {id Location} ") +
                             (IncludeOnlyEnabled ? " WHERE {id Enabled} = {l True}" : ""),
                         rows);
    double best = 1e27;
    int id = -1;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const double e = rows->Fields()[2].AsFloat(), n = rows->Fields()[3].AsFloat();
        // Squared distance ranks points the same way as distance, so no square root is taken. From
        // (0, 0), a borehole at (3, 4) scores 25 and beats one at (6, 0) with 36.
        const double d = (e - x) * (e - x) + (n - y) * (n - y);
        // The strict comparison keeps the first row read when two boreholes are equally near.
        if (d < best) {
            best = d;
            id = rows->Fields()[0].AsInteger();
            bhName = rows->Fields()[1].AsString();
            Easting = e;
            Northing = n;
        }
    }
    return id;
}

// Does the same search among enabled boreholes only and returns just the id. It compares and
// converts whole unit records, not the XY kind alone.
int Tdmf::GetClosestPoint(double X, double Y)
{
    const TProjectData& p = Proj();
    double x = X, y = Y;
    const TUnitz out = p.OutUnitZ(), in = p.UnitZ();
    if (out.XY_Units != in.XY_Units) {
        double x2 = X, y2 = Y;
        if (Convert_XY_Unitz(X, Y, out, in, x2, y2)) {
            x = x2;
            y = y2;
        }
    }
    std::unique_ptr<TDataSet> rows;
    dmConnection.ExecSQL("SELECT {id BhId}, {id Easting}, {id Northing} FROM {id Location}  WHERE {id Enabled} = {l True}", rows);
    double best = 1e27;
    int id = -1;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const double e = rows->Fields()[1].AsFloat(), n = rows->Fields()[2].AsFloat();
        const double d = (e - x) * (e - x) + (n - y) * (n - y);
        if (d < best) {
            best = d;
            id = rows->Fields()[0].AsInteger();
        }
    }
    return id;
}

// Moves X and Y onto the nearest enabled borehole, in the coordinates Compute_Collar produces.
// Without snap, or in a project without boreholes, they stay as they were.
void Tdmf::ClosestPoint(double& X, double& Y, bool snap)
{
    if (!snap || Total_Logs() == 0) return;
    const int id = GetClosestPoint(X, Y);
    SetLocCollar(id);
    if (!qLocCollar.IsEmpty()) {
        // The results go into locals first, so the caller's point changes only if the collar was
        // found and computed.
        double x = X, y = Y, z = 0, td = 0, ce = 0;
        if (Proj().Compute_Collar(qLocCollar, x, y, z, td, ce)) {
            X = x;
            Y = y;
        }
    }
    qLocCollar.Close();
}

// Stick-up is collar elevation minus ground elevation in stored units: collar 101.5 over ground
// 100 gives 1.5. A null collar is replaced by the ground elevation and so gives 0; an unknown
// borehole or a null elevation also ends as 0.
double Tdmf::GetBhStickup(int BhId)
{
    const std::string sql =
        dmConnection.RDBMSKind() == mkMSAccess
            ? "SELECT (IIF(IsNull({id CollarElevation}),{id Elevation},{id CollarElevation}) - {id Elevation}) as Stickup FROM "
              "{id Location} WHERE {id BhId} = :id"
            : "SELECT (COALESCE({id CollarElevation},{id Elevation}) - {id Elevation}) as Stickup FROM {id Location} WHERE "
              "{id BhId} = :id";
    const TVariant v = dmConnection.ExecSQLScalar(sql, {TVariant(BhId)});
    return v.IsNull() ? 0 : v.AsFloat();
}

void Tdmf::GetXYZValues(int BhId, double& X, double& Y, double& Z, double& TotalDepth, double& CollarElevation)
{
    // Zeroed up front, so an unknown borehole yields zeros and not the caller's old values.
    X = Y = Z = TotalDepth = CollarElevation = 0;
    TFDQuery q(&dmConnection);
    q.SetSQL("SELECT {id Easting}, {id Northing}, {id Elevation}, {id TotalDepth}, {id CollarElevation} \n"
             " FROM {id Location} WHERE {id BhId} = :BhId");
    q.ParamByName("BhId").SetAsInteger(BhId);
    q.Open();
    if (!q.IsEmpty()) Proj().Compute_Collar(q, X, Y, Z, TotalDepth, CollarElevation);
}

// lst is a comma-separated list of Location columns; when empty, the name alone is used. Values
// are joined in list order.
std::string Tdmf::GetBoreholeTitle(int BhId, const std::string& lst, const std::string& Separator)
{
    std::string columns;
    if (lst.empty()) {
        columns = "{id Name}";
    } else {
        size_t start = 0;
        // For "A,B" the first pass takes "A" and moves start to 2; the second finds no comma,
        // takes "B" to the end and stops.
        for (;;) {
            const size_t comma = lst.find(',', start);
            if (!columns.empty()) columns += ",";
            columns += Id_Macro(lst.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (comma == std::string::npos) break;
            start = comma + 1;
        }
    }
    std::unique_ptr<TDataSet> row;
    dmConnection.ExecSQL("SELECT " + columns + " FROM {id Location} WHERE {id BhId}= :BhId", row, {TVariant(BhId)});
    if (row->IsEmpty()) return std::string();
    std::string title;
    for (int i = 0; i < row->FieldCount(); ++i) {
        const std::string t = Trim(row->Fields()[i].AsString());
        // Blank values are skipped together with their separator, so a title never starts with one
        // or doubles it.
        if (t.empty()) continue;
        if (!title.empty()) title += Separator;
        title += t;
    }
    return title;
}

// IncEnable selects which flag value to list: false returns the disabled boreholes, not an
// unfiltered list.
std::vector<std::string> Tdmf::Enabled_Names(bool IncEnable)
{
    std::unique_ptr<TDataSet> rows;
    dmConnection.ExecSQL(IncEnable ? "SELECT {id Name} FROM {id Location} WHERE {id Enabled}={l True} ORDER BY {id Name}"
                                   : "SELECT {id Name} FROM {id Location} WHERE {id Enabled}={l False} ORDER BY {id Name}",
                         rows);
    std::vector<std::string> names;
    for (rows->First(); !rows->Eof(); rows->Next()) names.push_back(rows->Fields()[0].AsString());
    return names;
}

void Tdmf::Import_Enabled(const std::string& filename, bool IncEnable, bool flip, bool UpSym, const Symbol_Rec& Sym)
{
    std::error_code ec;
    if (filename.empty() || !std::filesystem::is_regular_file(filename, ec)) return;
    // Remembers the current borehole so the cursor can return to it; -1 means there is no row to
    // return to.
    const int remembered = qLocNames.Active() && !qLocNames.IsEmpty() ? Current_Log() : -1;
    qLocNames.DisableControls();
    int changed = 0;
    // Runs after success and failure alike. The pending edit is cancelled before the dataset
    // closes, and the cursor can be placed only after it reopens.
    auto restore = [&] {
        qLocNames.EnableControls();
        if (Editing(qLocNames)) qLocNames.Cancel();
        qLocNames.Close();
        qLocNames.Open();
        if (remembered > 0) qLocNames.Locate("BhId", TVariant(remembered));
    };
    try {
        TText_Lines lines;
        if (!Load_Text_List(filename, &lines)) throw Exception("Unable to load enabled-borehole list.\n" + filename);
        // First sets every borehole to the opposite state, so that afterwards only the listed ones
        // have the requested state.
        if (flip) Enable_All(!IncEnable);
        if (!qLocNames.Active()) qLocNames.Open();
        std::vector<int> ids;
        ids.reserve(static_cast<size_t>(qLocNames.RecordCount()));
        const int count = static_cast<int>(lines.size());
        for (int i = 0; i < count; ++i) {
            const std::string& line = lines[static_cast<size_t>(i)];
            std::string name = Trim(line);
            const std::string lower = Lower_Case(line);
            // Skips blank lines, headings that mention "borehole" in any case, and dashed rules.
            if (lower.find("borehole") == std::string::npos && lower.find("--------") == std::string::npos && !name.empty()) {
                const size_t dots = name.find("....");
                // Removes trailing dot leaders: "BH-1......" has its first run at position 4, and
                // erasing from there leaves "BH-1". A line made only of dots is kept as it is.
                if (name.size() >= 4 && name.compare(name.size() - 4, 4, "....") == 0 && dots != 0) name = Trim(name.erase(dots, 99));
                if (qLocNames.Locate("Name", TVariant(name), loCaseInsensitive)) {
                    // Only rows whose flag really changes are posted and counted, so a name listed
                    // twice counts once.
                    if (qLocNames.FieldByName("Enabled").AsBoolean() != IncEnable) {
                        qLocNames.Edit();
                        qLocNames.FieldByName("Enabled").SetAsBoolean(IncEnable);
                        qLocNames.Post();
                        ids.push_back(qLocNames.FieldByName("BhId").AsInteger());
                        ++changed;
                    }
                } else {
                    // An unknown name is logged and the import continues with the next line.
                    Current_Logger->Add("Borehole: \"" + name + "\" was not found.");
                }
            }
            Current_Logger->Percent(i + 1, count);
        }
        // The symbol goes only to boreholes whose flag was changed in the loop, not to each one
        // listed in the file.
        if (UpSym && !ids.empty()) {
            TFDCommand cmd(&dmConnection);
            cmd.SetCommandText("UPDATE {id Location} SET {id SymbolTypeId} = :Sym, {id Color} = :Color WHERE {id BhId} = :id");
            // One array execution updates all collected ids; element k of each of the three
            // parameters belongs to the same borehole.
            cmd.Params().SetArraySize(static_cast<int>(ids.size()));
            for (size_t k = 0; k < ids.size(); ++k) {
                cmd.ParamByName("Sym").SetAsIntegers(static_cast<int>(k), Sym.Number);
                cmd.ParamByName("Color").SetAsIntegers(static_cast<int>(k), static_cast<int>(Sym.Color));
                cmd.ParamByName("id").SetAsIntegers(static_cast<int>(k), ids[k]);
            }
            cmd.Execute(static_cast<int>(ids.size()));
        }
        // After a flip the whole table was rewritten, so the record count is reported instead of
        // the number of changes.
        if (flip) Current_Logger->Add("Info: " + std::to_string(qLocNames.RecordCount()) + " boreholes were updated");
        else if (changed == 0) Current_Logger->Add("Info: No boreholes were updated");
        else Current_Logger->Add("Info: " + std::to_string(changed) + " boreholes were updated");
    } catch (...) {
        restore();
        throw;
    }
    restore();
}

void Tdmf::Import_Enabled()
{
    const std::string s = "TXT_2_ENABLED";
    const bool enable = Read_Opt_Bool(s, "ENABLED_FLAG", true);
    const bool setSymbol = Read_Opt_Bool(s, "SET_SYMBOL", false);
    const Symbol_Rec sym = Read_Opt_Symbol(s, "CUSTOM_SYMBOL");
    // The flip option has a separate key for each direction: FLIP_OFF switches the rest off when
    // enabling, FLIP_ON switches the rest on when disabling.
    if (enable) {
        const bool flip = Read_Opt_Bool(s, "FLIP_OFF", false);
        Import_Enabled(Read_Opt_Filename(s, "FILE_NAME", ""), true, flip, setSymbol, sym);
    } else {
        const bool flip = Read_Opt_Bool(s, "FLIP_ON", false);
        Import_Enabled(Read_Opt_Filename(s, "FILE_NAME", ""), false, flip, setSymbol, sym);
    }
}
