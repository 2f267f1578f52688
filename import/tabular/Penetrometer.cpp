/*
 * Turns instrument records into Location rows and batches of Point rows. Both targets look the
 * borehole name up first, let the duplicate question decide between inserting, replacing and
 * updating, then collect readings with Add_Point into one array command. The penetrometer handles
 * a whole borehole per row and runs its batch inside AddRow. The GeoProbe target needs the order
 * SetBorehole, SetColumns, SaveBlock, since SaveBlock relies on the borehole id and the
 * column-to-type ids that the first two leave behind.
 */
#include "import/tabular/Penetrometer.h"

#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "database/Borehole_Records.h"
#include "import/tabular/Import_Location.h"
#include "import/tabular/Import_Readers.h"
#include "platform/DbErrors.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Devavu.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>

namespace {

// Marks a cell without a usable number. It is handed to the text conversion as the default and
// tested with == before any arithmetic touches it, so the exact comparison holds; scaling it first
// would break that test.
constexpr double No_Value = -1.7e308;

std::unique_ptr<TFDCommand> New_Command(TFDConnection& Connection, const std::string& Sql,
                                        std::initializer_list<std::pair<const char*, TFieldType>> Params)
{
    auto cmd = std::make_unique<TFDCommand>(&Connection);
    cmd->SetCommandText(Sql);
    for (const auto& [name, type] : Params) {
        TFDParam& p = cmd->ParamByName(name);
        p.DataType = type;
        p.ParamType = ptInput;
    }
    cmd->Prepare();
    return cmd;
}

// A coordinate of exactly 0 counts as not given and is stored as NULL.
TVariant Float_Or_Null(double Value) { return Value == 0 || Value == No_Value ? TVariant() : TVariant(Value); }

// A rate of penetration's units as an index of the conversion table.
int Rop_Units_Index(const std::string& Units)
{
    static const char* const units[] = {"ft/min", "m/min", "mm/sec"};
    for (int i = 0; i < 3; ++i)
        if (Same_Text(Units, units[i])) return i;
    throw EImportException("Unknown units " + Units);
}

// Multiplies a rate in the column's units into the type's units.
double Rop_Factor(const std::string& From, const std::string& To)
{
    // Rows are the units converted from, columns the units converted to, both in the order of
    // Rop_Units_Index. From ft/min to mm/sec is row 0, column 2: 10 ft/min becomes 50.8 mm/sec. A
    // new unit needs an entry in the units list and a row and column here.
    static const double factor[3][3] = {
        {1, 0.3048, 5.08},
        {1 / 0.3048, 1, 16.66667},
        {1 / 5.08, 1 / 16.66667, 1},
    };
    return factor[Rop_Units_Index(From)][Rop_Units_Index(To)];
}

}  // namespace

// ---------------------------------------------------------------- TvnPointTarget

void TvnPointTarget::ClearTable(int BhId, int TrackId)
{
    if (BhId <= 0 || TrackId <= 0) DatabaseError("Borehole or Track ID was not set for " + TableName);
    fTableList->Connection().ExecSQL("DELETE FROM {id Point} WHERE {id BhId} = " + std::to_string(BhId) +
                                     " and {id PointTypeId} = " + std::to_string(TrackId));
}

double TvnPointTarget::Scaled_Depth(double Value) const
{
    // With a multiplier of 1 and DecPlcs of -2 the position is -3, so 12.3456 is stored as 12.346.
    return Round_Dec_Plcs(Value * fTableList->DepthMultiplier, fTableList->DecPlcs - 1);
}

TOverWriteOption TvnPointTarget::Ask_Duplicate(std::string& BhName, int BhId)
{
    TOverwrite_Options& dlg = fTableList->DupDlg();
    const TOverWriteOption option = dlg.ShowDupDlg(BhName);
    // The name is passed by reference, so the caller inserts under the new name without a further
    // step. Replace removes the old records here, which is why callers can treat Create New and
    // Replace alike and simply insert.
    if (option == owoCreateNew) BhName = dlg.BhName;
    if (option == owoReplace)
        Delete_Borehole_Records(BhId, Borehole_Tab_Sheet_Tables(fTableList->Dict()), fTableList->Connection());
    return option;
}

void TvnPointTarget::Prepare_Points()
{
    qry = New_Command(fTableList->Connection(),
                      "INSERT INTO {id Point} ({id BhId}, {id PointTypeId}, {id Depth}, {id Value}) "
                      "VALUES (:BhId, :TypeId, :Depth, :Value)",
                      {{"BhId", TFieldType::ftInteger},
                       {"TypeId", TFieldType::ftInteger},
                       {"Depth", TFieldType::ftFloat},
                       {"Value", TFieldType::ftFloat}});
    // qry keeps ownership; fCmd is a plain pointer and goes stale if qry is replaced without
    // running this again.
    fCmd = qry.get();
}

void TvnPointTarget::Add_Point(int BhId, int TypeId, double Depth, double Value, int Capacity)
{
    TFDParams& params = qry->Params();
    // fInsCnt is the next free index. If the arrays hold 5 entries from an earlier batch and
    // Capacity is 18, the sixth point enlarges them to 18 in one step. A Capacity that is too
    // small still works, but then grows the arrays by one per point. Entries already written have
    // to survive the resize.
    if (fInsCnt >= params.ArraySize()) params.SetArraySize(std::max(Capacity, fInsCnt + 1));
    qry->ParamByName("BhId").SetValues(fInsCnt, TVariant(BhId));
    qry->ParamByName("TypeId").SetValues(fInsCnt, TVariant(TypeId));
    qry->ParamByName("Depth").SetValues(fInsCnt, TVariant(Depth));
    qry->ParamByName("Value").SetValues(fInsCnt, TVariant(Value));
    ++fInsCnt;
}

// ---------------------------------------------------------------- TvnPenetrometer

TvnPenetrometer::TvnPenetrometer(const std::string& aTableName, TTableList* aTableList)
    : TvnPointTarget(aTableName, aTableList)
{
    // The columns have fixed meanings here, so the mapping frame offers no new field for this
    // target.
    CanAddFields = false;
}

void TvnPenetrometer::PrepareQuery(const TInputBlock&)
{
    TFDConnection& c = fTableList->Connection();
    qryBh = New_Command(c,
                        "INSERT INTO {id Location} ({id Name}, {id Easting}, {id Northing}, {id Elevation}, {id TotalDepth}, "
                        "{id dd_lon}, {id dd_lat}) VALUES (:BhName, 0,0,0, :TotalDepth, :Longitude, :Latitude)",
                        {{"BhName", TFieldType::ftWideString},
                         {"TotalDepth", TFieldType::ftFloat},
                         {"Longitude", TFieldType::ftFloat},
                         {"Latitude", TFieldType::ftFloat}});
    Prepare_Points();
    const std::string select = "SELECT {id PointTypeId} FROM {id PointType} WHERE {id Name} = :Name";
    // The type is looked up, created if absent, and looked up again to get the id the database
    // gave it. Metric only matters when the type is created, so it has to be set before the first
    // record triggers this preparation.
    TVariant id = c.ExecSQLScalar(select, {TVariant("Cone Index")});
    if (id.IsNull()) {
        c.ExecSQL("INSERT INTO {id PointType} ({id Name}, {id Units}) VALUES (:Name, :unit)",
                  {TVariant("Cone Index"), TVariant(Metric ? "kPa" : "PSI")});
        id = c.ExecSQLScalar(select, {TVariant("Cone Index")});
    }
    TypeNameId = id.IsNull() ? -1 : id.AsInteger();
}

bool TvnPenetrometer::ParseString(const std::vector<std::string>& st)
{
    auto cell = [&](std::size_t i) { return i < st.size() ? st[i] : std::string(); };
    TotalDepth = Longitude = Latitude = 0;
    std::string id = cell(3);
    const std::size_t at = id.find("N=");
    // Keeps what follows "N=". With run "3" and "N=12" the id is "12", padded to three characters,
    // and the name becomes "N3_ 12"; run "0" leaves the run out and gives "N 12".
    if (at != std::string::npos) id.erase(0, at + 2);
    id = Trim(id);
    char name[256];
    const std::string run = Trim(cell(0));
    if (run != "0") std::snprintf(name, sizeof name, "N%s_%3s", run.c_str(), id.c_str());
    else std::snprintf(name, sizeof name, "N%3s", id.c_str());
    BhName = name;
    auto number = [](const std::string& text) {
        const double v = Text_To_Float_Def(Trim(text), No_Value);
        return v == No_Value ? 0.0 : v;
    };
    Longitude = number(cell(1));
    Latitude = number(cell(2));
    Points.clear();
    for (std::size_t i = 4; i < st.size(); ++i) Points.push_back(Text_To_Float_Def(Trim(st[i]), No_Value));
    // Searches from the end for the last positive reading. Readings 0, 50, 80, 0 with a step of
    // 2.5 stop at index 2 and give a total depth of 5. With no positive reading the depth stays 0
    // and the borehole gets no points.
    for (std::size_t i = Points.size(); i-- > 0;)
        if (Points[i] > 0) {
            TotalDepth = depth_increment * static_cast<double>(i);
            break;
        }
    return true;
}

void TvnPenetrometer::Insert_Borehole()
{
    qryBh->Params().SetArraySize(1);
    // Cut to the same 80 characters that AddRow uses to look the new row up again; the two limits
    // must stay equal.
    qryBh->ParamByName("BhName").SetValues(0, TVariant(BhName.substr(0, 80)));
    qryBh->ParamByName("TotalDepth").SetValues(0, TVariant(Scaled_Depth(TotalDepth)));
    qryBh->ParamByName("Longitude").SetValues(0, Float_Or_Null(Longitude));
    qryBh->ParamByName("Latitude").SetValues(0, Float_Or_Null(Latitude));
    qryBh->Execute(1);
}

void TvnPenetrometer::AddRow()
{
    if (!qry || !qry->Prepared()) PrepareQuery(TInputBlock());
    TFDConnection& c = fTableList->Connection();
    int id = Borehole_Id_Of_Name(c, BhName);
    if (id < 0) {
        Insert_Borehole();
    } else {
        // Skip drops the readings and leaves the database alone. Update keeps the Location row and
        // removes its old cone points, so they are not doubled. The default branch serves Create
        // New, where BhName now holds the new name, and Replace, where the old records are already
        // gone.
        switch (Ask_Duplicate(BhName, id)) {
        case owoSkip: Points.clear(); return;
        case owoUpdate: ClearTable(id, TypeNameId); break;
        default: Insert_Borehole(); break;
        }
    }
    // Read back by name because the insert does not return an id; for Update this finds the same
    // borehole again.
    id = Borehole_Id_Of_Name(c, BhName.substr(0, 80));
    if (id < 0) DatabaseError("Error saving '" + BhName + "'.");
    fInsCnt = 0;
    double depth = 0;
    for (std::size_t i = 0; i < Points.size(); ++i) {
        // The depth advances for a skipped reading too, so the points keep their true positions:
        // 0, 50, 80 with a step of 2.5 gives points at 2.5 and 5 only, before scaling.
        if (i > 0) depth += depth_increment;
        if (Points[i] > 0) Add_Point(id, TypeNameId, Scaled_Depth(depth), Points[i], static_cast<int>(Points.size()));
    }
    if (fInsCnt > 0) {
        // Readings of 0 or less leave the arrays longer than the batch, so they are cut to the
        // points really added. The count is reset before Execute, so an exception there does not
        // leave old entries counted.
        qry->Params().SetArraySize(fInsCnt);
        const int n = fInsCnt;
        fInsCnt = 0;
        qry->Execute(n);
    }
    Points.clear();
}

bool Save_Penetrometer_Block(TvnPenetrometer& Target, TPenReader& Reader, TVN_Units DepthUnits)
{
    Reader.Ensure_Open();
    TTableList& list = *Target.TableList();
    Target.depth_increment = Reader.depth_increment;
    Target.Metric = Reader.Metric;
    const double multiplier = list.DepthMultiplier;
    // AddRow scales through the list's multiplier, so the conversion is put there for the walk.
    // For a metric file and depths in metres it is 0.01, and a step of 2.5 cm becomes 0.025. The
    // local Restore object puts the old value back on the early return and on an exception as
    // well.
    list.DepthMultiplier = Convert_Units_Value(1.0, Reader.Metric ? Linear_Centimeters : Linear_Inches, DepthUnits);
    struct Restore {
        TTableList& list;
        double value;
        ~Restore() { list.DepthMultiplier = value; }
    } restore{list, multiplier};
    Reader.FirstBlock();
    if (!Reader.MoveNext()) return false;
    Target.SaveBlock(Reader.Current());
    return true;
}

// ---------------------------------------------------------------- TvnGeoProbe

TvnGeoProbe::TvnGeoProbe(const std::string& aTableName, TTableList* aTableList) : TvnPointTarget(aTableName, aTableList)
{
    CanAddFields = false;
}

void TvnGeoProbe::PrepareQuery(const TInputBlock&)
{
    qryBh = New_Command(fTableList->Connection(),
                        "INSERT INTO {id Location} ({id Name}, {id Easting}, {id Northing}, {id Elevation}, "
                        "{id CollarElevation}, {id TotalDepth}, {id dd_lon}, {id dd_lat}, {id Comments}) "
                        "VALUES (:BhName, 0,0, :Elev, :Collar, :TotalDepth, :Longitude, :Latitude, :Comments)",
                        {{"BhName", TFieldType::ftWideString},
                         {"Elev", TFieldType::ftFloat},
                         {"Collar", TFieldType::ftFloat},
                         {"TotalDepth", TFieldType::ftFloat},
                         {"Longitude", TFieldType::ftFloat},
                         {"Latitude", TFieldType::ftFloat},
                         {"Comments", TFieldType::ftWideMemo}});
    Prepare_Points();
}

TVariant TvnGeoProbe::GetUnits(std::string& aName) const
{
    const std::size_t at = aName.find('(');
    if (at == std::string::npos || at == 0) return TVariant();
    // "EC (mS/m)" gives the units "mS/m" and leaves "EC" in aName. A title without a bracket, or
    // with the bracket as its first character, stays as it is and yields NULL.
    std::string units = Trim(aName.substr(at + 1, 99));
    const std::size_t close = units.find(')');
    if (close != std::string::npos) units.erase(close, 1);
    aName = Trim(aName.substr(0, at));
    return TVariant(units);
}

void TvnGeoProbe::Load_Keys()
{
    MaxOrder = 0;
    std::unique_ptr<TDataSet> rows;
    fTableList->Connection().ExecSQL(
        "SELECT {id Name},{id PointTypeId},{id Units},{id SortOrder} FROM {id PointType} ORDER BY {id Name}", rows);
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // Keys is only appended to, and SetColumns loads it just when it is empty, so later logs
        // reuse the list including types made meanwhile.
        Keys.push_back({rows->Fields()[1].AsInteger(), rows->Fields()[0].AsString(), rows->Fields()[2].AsString()});
        MaxOrder = std::max(MaxOrder, rows->Fields()[3].AsFloat());
    }
}

int TvnGeoProbe::Type_Id_Of_Column(const std::string& Title)
{
    std::string name = Title;
    const TVariant unitsValue = GetUnits(name);
    const std::string units = unitsValue.IsNull() ? std::string() : unitsValue.AsString();
    const bool rop = Same_Text(name, "ROP");
    for (const TIdTrackType& k : Keys) {
        if (!Same_Text(k.Name, name) || !Same_Text(k.Units, units)) continue;
        // A rate column in the type's own units is the one taken: a later one in other units
        // must not set a factor for it.
        if (rop && ConvertedCol == -1) ConvertedCol = k.Id;
        return k.Id;
    }
    // No type has both this name and these units. The first ROP column is converted into the units
    // of the type found; another column whose name exists with different units gets -1, and AddRow
    // leaves its values out.
    for (const TIdTrackType& k : Keys) {
        if (!Same_Text(k.Name, name)) continue;
        if (rop && ConvertedCol == -1) {
            Factor = Rop_Factor(units, k.Units);
            ConvertedCol = k.Id;
            return k.Id;
        }
        return -1;
    }
    TFDConnection& c = fTableList->Connection();
    MaxOrder += 1;
    try {
        c.ExecSQL("INSERT INTO {id PointType} ({id Name}, {id Units}, {id SortOrder}) VALUES (:Name, :unit, :order)",
                  {TVariant(name), unitsValue, TVariant(MaxOrder)});
        // IS also matches when the units are NULL, where = would never be true.
        const TVariant id = c.ExecSQLScalar(
            "SELECT {id PointTypeId} FROM {id PointType} WHERE {id Name} = :Name AND {id Units} IS :units",
            {TVariant(name), unitsValue});
        if (id.IsNull()) throw EImportException("the new point type was not found");
        Keys.push_back({id.AsInteger(), name, units});
        return id.AsInteger();
    } catch (const std::exception& e) {
        Devavu_Error("Could not insert Name: " + name + "\n" + e.what(), 0);
        return -1;
    }
}

void TvnGeoProbe::SetColumns(const std::vector<std::string>& cols)
{
    ColumnIds.assign(cols.size(), -1);
    Points.assign(cols.size(), No_Value);
    ConvertedCol = -1;
    Factor = 1.0;
    if (Keys.empty()) Load_Keys();
    for (std::size_t i = 1; i < cols.size(); ++i) {
        std::string name = cols[i];
        // A further depth column is stored as an ordinary type under its own name: "Depth (ft)"
        // becomes "alt_Depth" with the units "ft".
        if (Starts_With_Text(name, "Depth")) name = "alt_" + name;
        ColumnIds[i] = Type_Id_Of_Column(name);
    }
}

bool TvnGeoProbe::Header_Value(const std::string& Line, double& Value) const
{
    const std::size_t colon = Line.find(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string text;
    // Starts two places after the colon, past the blank, and ends at the next blank: "LOG END
    // DEPTH: 45.30 ft" yields "45.30".
    for (std::size_t i = colon + 2; i < Line.size() && Line[i] != ' '; ++i)
        if (std::isdigit(static_cast<unsigned char>(Line[i])) || Line[i] == ',' || Line[i] == '-' || Line[i] == '.')
            text += Line[i];
    return !text.empty() && Try_Str_To_Float_Lenient(text, Value, fFormat) && Value != 0;
}

void TvnGeoProbe::Insert_Borehole(const std::string& aBhName, const std::vector<std::string>& Comments)
{
    std::string comments;
    for (const std::string& line : Comments) comments += line + "\r\n";
    TVariant elev(0.0), collar, total(0.0), lat, lon;
    for (const std::string& line : Comments) {
        double v = 0;
        // Parsed with fFormat as it stands at this line, so the decimal comma set by a metric
        // UNITS line holds for the lines below it.
        const bool has = Header_Value(line, v);
        if (Starts_With_Text(line, "UNITS:")) {
            if (Find_Text(line, "METRIC") != std::string::npos) fFormat.DecimalSeparator.assign(1, ',');
        } else if (Starts_With_Text(line, "LOG END DEPTH:")) {
            total = TVariant(has ? Scaled_Depth(v) : 0.0);
        } else if (Starts_With_Text(line, "LATITUDE:")) {
            lat = has ? TVariant(v) : TVariant();
        } else if (Starts_With_Text(line, "LONGITUDE:")) {
            lon = has ? TVariant(v) : TVariant();
        } else if (Starts_With_Text(line, "ELEVATION:")) {
            elev = collar = TVariant(has ? Scaled_Depth(v) : 0.0);
        }
    }
    qryBh->Params().SetArraySize(1);
    qryBh->ParamByName("BhName").SetValues(0, TVariant(aBhName));
    qryBh->ParamByName("Elev").SetValues(0, elev);
    qryBh->ParamByName("Collar").SetValues(0, collar);
    qryBh->ParamByName("TotalDepth").SetValues(0, total);
    qryBh->ParamByName("Longitude").SetValues(0, lon);
    qryBh->ParamByName("Latitude").SetValues(0, lat);
    qryBh->ParamByName("Comments").SetValues(0, TVariant(comments));
    qryBh->Execute(1);
    BhId = Borehole_Id_Of_Name(fTableList->Connection(), aBhName);
}

void TvnGeoProbe::SetBorehole(const std::string& aBhName, const std::vector<std::string>& Comments)
{
    fFormat = User_Format;
    if (!qry || !qry->Prepared()) PrepareQuery(TInputBlock());
    NeedToClear = false;
    fSkipped = false;
    std::string name = aBhName;
    BhId = Borehole_Id_Of_Name(fTableList->Connection(), name);
    if (BhId < 0) {
        Insert_Borehole(name, Comments);
    } else {
        switch (Ask_Duplicate(name, BhId)) {
        case owoSkip: fSkipped = true; return;
        // Clearing has to wait for SaveBlock, because the types to clear are known only after
        // SetColumns.
        case owoUpdate: NeedToClear = true; break;
        default: Insert_Borehole(name, Comments); break;
        }
    }
    if (BhId < 0) DatabaseError("Error saving '" + name + "'.");
}

void TvnGeoProbe::SaveBlock(const TInputBlock& Block)
{
    if (!qry || !qry->Prepared()) PrepareQuery(Block);
    if (fSkipped) return;
    if (NeedToClear) {
        // Update replaces the borehole's points of the log's types, so a repeated log does not
        // double them; its other types stay.
        std::set<int> cleared;
        for (std::size_t i = 1; i < ColumnIds.size(); ++i)
            if (ColumnIds[i] > 0 && cleared.insert(ColumnIds[i]).second) ClearTable(BhId, ColumnIds[i]);
        NeedToClear = false;
    }
    // An upper bound for the points of the log, set before the rows arrive so that Add_Point sizes
    // its arrays once: 5 columns and 1000 lines give 5000.
    fBatchSize = std::max(Block.ColCount, static_cast<int>(ColumnIds.size())) * Block.LineCount();
    TvnTableCustom::SaveBlock(Block);
}

bool TvnGeoProbe::ParseString(const std::vector<std::string>& st)
{
    for (std::size_t i = 0; i < Points.size(); ++i)
        Points[i] = i < st.size() ? Text_To_Float_Def(Trim(st[i]), No_Value) : No_Value;
    return true;
}

void TvnGeoProbe::AddRow()
{
    if (fSkipped || Points.empty()) return;
    const double depth = Scaled_Depth(Points[0]);
    for (std::size_t i = 1; i < Points.size(); ++i) {
        // Empty cells and columns without a type make no point, so a row may add fewer points than
        // it has columns.
        if (Points[i] == No_Value || ColumnIds[i] < 0) continue;
        const double value = ColumnIds[i] == ConvertedCol ? Points[i] * Factor : Points[i];
        Add_Point(BhId, ColumnIds[i], depth, value, fBatchSize);
    }
}

void Save_GeoProbe_Log(TvnGeoProbe& Target, const std::string& BhName, const std::vector<std::string>& Comments,
                       const TInputBlock& Block)
{
    Target.SetBorehole(BhName, Comments);
    // Leaving before SetColumns keeps a skipped log from creating point types.
    if (Target.Skipped()) return;
    Target.SetColumns(Block.ColTitles);
    Target.SaveBlock(Block);
}
