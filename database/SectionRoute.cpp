/*
 * Keeps a section's vertices together with the boreholes they stand for, and moves them between
 * memory, text and the project database. The points live in the base list and the references in a
 * parallel vector, where entry i belongs to vertex i; the methods here that add or remove vertices
 * change both. Loading goes through Add_Point, which may snap and drops repeats, or
 * Add_Referenced_Point, which takes a stored reference as it is. Both table saves share
 * Save_Table, and a loaded route table is checked against the current boreholes before the load
 * returns.
 */
#include "database/SectionRoute.h"

#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "core/VnUnits.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/Field.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace {

// Used as an upper limit, not for equality: any coordinate at or below it ends a list.
constexpr double kNoData = -9.99999e26;
// Compared for X and Y separately, not as a distance.
constexpr double kRepeat = 1e-7;

bool Parse_Number(const std::string& token, double& value)
{
    // Keeps the stored text independent of the user's decimal separator, matching what G18 writes.
    static const TFormatSettings invariant;  // '.' and ','
    return !token.empty() && Try_Str_To_Float_Lenient(token, value, invariant);
}

// 17 significant digits already identify a double, so 18 bring back the same value on reading.
// Trailing zeros are left out: 10 gives "10", while 0.1 gives "0.100000000000000006". The longest
// result is far below 64 characters, so the error code is not tested.
std::string G18(double v)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 18);
    return std::string(buf, r.ptr);
}

std::string Quoted(const std::string& name)
{
    std::string q = "\"";
    for (char c : name) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

// These texts are stored in the TableType column and searched for by Table_Id; changing one would
// make the tables already registered under it unfindable. One name can be registered once for each
// kind.
const char* Kind_Name(bool Route) { return Route ? "SectionRoute" : "XYCoordinate"; }

// The catalogue identifier of the table, -1 when it is not registered.
std::int32_t Table_Id(TFDConnection& c, const std::string& Name, bool Route)
{
    const TVariant v = c.ExecSQLScalar(
        "SELECT {id ProjectTablesId} FROM {id ProjectTables} WHERE {id TableName} = :n AND {id TableType} = :t",
        {TVariant(Name), TVariant(std::string(Kind_Name(Route)))});
    return v.IsNull() ? -1 : v.AsInteger();
}

}  // namespace

std::vector<xy_type> Parse_XY_List(const std::string& Value)
{
    std::vector<xy_type> points;
    std::string text = Value;
    while (!Trim(text).empty()) {
        double x = 0, y = 0;
        // Both tokens are taken before either is judged, which keeps the pairs aligned: "1 2 a 4 5
        // 6" gives (1, 2) and (5, 6).
        const bool good_x = Parse_Number(Pop_Token(text, ' '), x);
        const bool good_y = Parse_Number(Pop_Token(text, ' '), y);
        if (!good_x || !good_y) continue;
        if (x <= kNoData || y <= kNoData) break;
        points.push_back(xy_type{x, y});
    }
    return points;
}

std::string Format_XY_List(const std::vector<xy_type>& Points)
{
    std::string s;
    for (const xy_type& p : Points) s += " " + G18(p.X) + " " + G18(p.Y);
    return s;
}

TVN_Points::TVN_Points(Tdmf* Module) : fModule(Module) {}

Tdmf& TVN_Points::Module() const
{
    // The global module is looked up at each call, so a list built before that module exists can
    // still use it later.
    Tdmf* m = fModule ? fModule : dmf;
    if (!m) throw std::logic_error("Assertion failure");
    return *m;
}

void TVN_Points::Clear()
{
    TXYPointList::Clear();
    fReferences.clear();
}

void TVN_Points::DeleteLast()
{
    if (Count() == 0) return;
    TXYPointList::DeleteLast();
    if (!fReferences.empty()) fReferences.pop_back();
}

bool TVN_Points::Add_Point(double X, double Y, bool Snap)
{
    TSectionPointReference ref;
    // Without a database there is no borehole to snap to: the vertex stays where it is.
    if (Snap && (fModule || dmf)) {
        Tdmf& m = Module();
        m.ClosestPoint(X, Y, true);
        std::string name;
        double e = 0, n = 0;
        const int id = m.GetClosestPoint(X, Y, true, name, e, n);
        // A negative identifier means no borehole was found, and the vertex keeps an empty
        // reference.
        if (id >= 0) {
            ref.BhId = id;
            ref.BoreholeID = name;
        }
    }
    // Runs after snapping, so two picks that end on the same coordinates leave one vertex, with
    // the reference it already had. Only the last vertex is compared; a route may come back to an
    // earlier one.
    if (Count() > 0) {
        const xy_type last = GetItem(Count() - 1);
        if (std::fabs(last.X - X) <= kRepeat && std::fabs(last.Y - Y) <= kRepeat) return false;
    }
    TXYPointList::Add(X, Y);
    fReferences.push_back(ref);
    return true;
}

// Has no repeat test and no snapping, so stored vertices come back one for one. The status stays
// empty until the reference is validated.
bool TVN_Points::Add_Referenced_Point(double X, double Y, std::int32_t BhId, const std::string& BoreholeID)
{
    TXYPointList::Add(X, Y);
    fReferences.push_back(TSectionPointReference{BhId, BoreholeID, {}});
    return true;
}

// Only the link to the borehole goes; the vertex keeps its coordinates. An index out of range is
// ignored.
void TVN_Points::Clear_Reference(std::int32_t Index)
{
    if (Index < 0 || Index >= Reference_Count()) return;
    fReferences[static_cast<size_t>(Index)] = TSectionPointReference{};
}

// Gives "MW-1" for a reference without a status and "MW-1 (moved)" for one with a status; empty
// for an index out of range.
std::string TVN_Points::Reference_Label(std::int32_t Index) const
{
    if (Index < 0 || Index >= Reference_Count()) return {};
    const TSectionPointReference& r = fReferences[static_cast<size_t>(Index)];
    return r.Status.empty() ? r.BoreholeID : r.BoreholeID + " (" + r.Status + ")";
}

void TVN_Points::Validate_Reference(std::int32_t Index, std::vector<std::string>& Warnings)
{
    if (Index < 0 || Index >= Reference_Count()) return;
    // Works on a copy that is stored at the end, so a database error on the way leaves the
    // reference as it was.
    TSectionPointReference r = fReferences[static_cast<size_t>(Index)];
    r.Status.clear();
    const std::string vertex = std::to_string(Index + 1);
    if (r.BhId >= 0) {
        TFDConnection& c = Module().dmConnection;
        // The name is tried before the stored identifier. With 7 and "MW-1" stored, a database
        // where MW-1 is now 12 gives 12. If no borehole has that name, 7 is kept, and the row
        // found by it supplies the current name below.
        if (!r.BoreholeID.empty()) {
            const TVariant v =
                c.ExecSQLScalar("SELECT {id BhId} FROM {id Location} WHERE {id Name} = :BoreholeID", {TVariant(r.BoreholeID)});
            if (!v.IsNull()) r.BhId = v.AsInteger();
        }
        std::unique_ptr<TDataSet> row;
        c.ExecSQL("SELECT {id Name}, {id Enabled}, {id Easting}, {id Northing} FROM {id Location} WHERE {id BhId} = :BhId", row,
                  {TVariant(r.BhId)});
        row->First();
        if (row->Eof()) {
            r.Status = "missing";
            Warnings.push_back("Vertex " + vertex + " references missing borehole \"" + r.BoreholeID + "\".");
        } else {
            r.BoreholeID = row->Fields()[0].AsString();
            if (!row->Fields()[1].AsBoolean()) {
                r.Status = "disabled";
                Warnings.push_back("Vertex " + vertex + " references disabled borehole \"" + r.BoreholeID + "\".");
            }
            double x = row->Fields()[2].AsFloat(), y = row->Fields()[3].AsFloat();
            double size = 0;
            if (Project) {
                // Vertices are in output units but the Location table is in project units, so the
                // borehole is converted before comparing. An undefined output unit means the
                // project's own, and a failed conversion leaves the coordinates unconverted.
                const TVN_Units out = Project->OutXYUnits() == Units_Undefined ? Project->XYUnits() : Project->OutXYUnits();
                double x2 = x, y2 = y;
                if (out != Project->XYUnits() && Convert_XY_Kind(x, y, Project->XYUnits(), out, x2, y2)) {
                    x = x2;
                    y = y2;
                }
                size = Project->Size(Size_2D);
            }
            // Grows with the project size but never falls below 1e-6: a size of 5000 allows 0.005,
            // while without a project the size is 0 and the minimum applies.
            const double tolerance = std::max(1e-6, 1e-6 * size);
            const xy_type p = GetItem(Index);
            if (std::hypot(x - p.X, y - p.Y) > tolerance) {
                // "disabled" takes precedence over "moved" in the status, though both warnings are
                // added. The vertex itself is not shifted to the borehole.
                if (r.Status.empty()) r.Status = "moved";
                Warnings.push_back("Vertex " + vertex + " coordinates no longer match borehole \"" + r.BoreholeID + "\".");
            }
        }
    }
    fReferences[static_cast<size_t>(Index)] = r;
}

void TVN_Points::Validate_References(std::vector<std::string>& Warnings)
{
    Warnings.clear();
    for (std::int32_t i = 0; i < Count(); ++i) Validate_Reference(i, Warnings);
}

// Carries coordinates only; references do not survive the text form unless PointsFromString snaps
// the points again.
std::string TVN_Points::PointsAsString() const { return Format_XY_List(std::vector<xy_type>(begin(), end())); }

void TVN_Points::PointsFromString(const std::string& Value, bool Snap)
{
    Clear();
    for (const xy_type& p : Parse_XY_List(Value)) Add_Point(p.X, p.Y, Snap);
}

void TVN_Points::Load_From_Dataset(TDataSet& DataSet, bool Snap)
{
    if (!DataSet.Active()) DataSet.Open();
    TField* bh = DataSet.FindField("BhId");
    TField* name = DataSet.FindField("BoreholeID");
    TField* fx = DataSet.FindField("X");
    TField* fy = DataSet.FindField("Y");
    if (!fx || !fy) throw std::logic_error("Assertion failure");
    for (DataSet.First(); !DataSet.Eof(); DataSet.Next()) {
        // Only a row with a BhId keeps its reference; a BoreholeID alone is not taken over. Rows
        // without one pass through Add_Point and can be dropped as repeats.
        if (bh && !bh->IsNull())
            Add_Referenced_Point(fx->AsFloat(), fy->AsFloat(), bh->AsInteger(), name && !name->IsNull() ? name->AsString() : "");
        else
            Add_Point(fx->AsFloat(), fy->AsFloat(), Snap);
    }
    DataSet.Close();
}

// The dataset must already be open, as Append needs an active one. BhId and BoreholeID may be
// absent, but X and Y are fetched by FieldByName, which raises an error for a missing column.
void TVN_Points::Save_To_Dataset(TDataSet& DataSet) const
{
    TField* bh = DataSet.FindField("BhId");
    TField* name = DataSet.FindField("BoreholeID");
    for (std::int32_t i = 0; i < Count(); ++i) {
        const xy_type p = GetItem(i);
        DataSet.Append();
        if (i < Reference_Count()) {
            const TSectionPointReference& r = fReferences[static_cast<size_t>(i)];
            if (bh && r.BhId >= 0) bh->SetAsInteger(r.BhId);
            if (name && !r.BoreholeID.empty()) name->SetAsString(r.BoreholeID);
        }
        DataSet.FieldByName("X").SetAsFloat(p.X);
        DataSet.FieldByName("Y").SetAsFloat(p.Y);
        DataSet.Post();
    }
}

bool TVN_Points::Load_XYTable(const std::string& Name, bool Snap)
{
    TFDConnection& c = Module().dmConnection;
    const std::int32_t id = Name.empty() ? -1 : Table_Id(c, Name, false);
    if (id < 0) {
        Devavu_Error(Name.empty() ? " - Error: No section verticies table specified."
                                  : " - Error: Opening the section verticies table " + Quoted(Name),
                     0);
        return false;
    }
    std::unique_ptr<TDataSet> rows;
    c.ExecSQL("SELECT {id X}, {id Y} FROM {id tXYCoordinate} WHERE {id ProjectTablesId} = :id ORDER BY {id SortOrder}, {id Id}",
              rows, {TVariant(id)});
    // The old points go only after the table was found and its query has run, so a failure up to
    // here keeps the current route. TableName likewise changes only at the end.
    Clear();
    for (rows->First(); !rows->Eof(); rows->Next()) Add_Point(rows->Fields()[0].AsFloat(), rows->Fields()[1].AsFloat(), Snap);
    TableName = Name;
    return true;
}

bool TVN_Points::Load_SectionRouteTable(const std::string& Name)
{
    TFDConnection& c = Module().dmConnection;
    const std::int32_t id = Name.empty() ? -1 : Table_Id(c, Name, true);
    if (id < 0) {
        Devavu_Error(Name.empty() ? " - Error: No section line specified." : " - Error opening section line table " + Quoted(Name), 0);
        return false;
    }
    std::unique_ptr<TDataSet> rows;
    c.ExecSQL("SELECT {id BhId}, {id BoreholeID}, {id X}, {id Y} FROM {id tSectionRoute} WHERE {id ProjectTablesId} = :id "
              "ORDER BY {id SortOrder}, {id Id}",
              rows, {TVariant(id)});
    Clear();
    // Snapping is off so that vertices stay at their saved places; otherwise moved boreholes would
    // not show up in the check below.
    Load_From_Dataset(*rows, false);
    std::vector<std::string> warnings;
    // Validation may correct identifiers and names in memory; the table keeps the old ones until
    // the route is saved. Warnings are shown but do not make the load fail.
    Validate_References(warnings);
    if (!warnings.empty()) {
        std::string text = "The saved section line needs attention:\r\n\r\n";
        for (size_t i = 0; i < warnings.size(); ++i) text += (i ? "\r\n" : "") + warnings[i];
        Devavu_Warning(text, 0);
    }
    TableName = Name;
    return true;
}

// This form has no borehole columns, so references are kept only by the section route table.
bool TVN_Points::Save_XYTable(const std::string& Name) { return Save_Table(Name, false); }
bool TVN_Points::Save_SectionRouteTable(const std::string& Name) { return Save_Table(Name, true); }

// The old rows go and the new ones come in one transaction, so a failed insert keeps the
// route that was there.
bool TVN_Points::Save_Table(const std::string& Name, bool Route)
{
    TFDConnection& c = Module().dmConnection;
    if (Name.empty()) {
        Devavu_Error(Route ? " - Error: No section line table specified." : " - Error: No section verticies table specified.", 0);
        return false;
    }
    std::int32_t id = -1;
    try {
        id = Table_Id(c, Name, Route);
        // An unregistered name is added to the catalogue first, because each row needs its
        // identifier. The generated value must be read directly after this insert, on the same
        // connection. Errors in this block are reported and give false; errors from the row
        // statements further down reach the caller.
        if (id < 0) {
            c.ExecSQL("INSERT INTO {id ProjectTables} ({id TableName}, {id TableType}) VALUES (:n, :t)",
                      {TVariant(Name), TVariant(std::string(Kind_Name(Route)))});
            id = static_cast<std::int32_t>(c.GetLastAutoGenValue());
        }
    } catch (const std::exception& e) {
        Devavu_Error(std::string(e.what()) + (Route ? " - Error opening section line table " : " - Error: Opening the section verticies table ") +
                         Quoted(Name),
                     0);
        return false;
    }
    TTransaction_Guard tx(c);
    c.ExecSQL(Route ? "DELETE FROM {id tSectionRoute} WHERE {id ProjectTablesId} = :id"
                    : "DELETE FROM {id tXYCoordinate} WHERE {id ProjectTablesId} = :id",
              {TVariant(id)});
    for (std::int32_t i = 0; i < Count(); ++i) {
        const xy_type p = GetItem(i);
        if (Route) {
            const TSectionPointReference r = i < Reference_Count() ? fReferences[static_cast<size_t>(i)] : TSectionPointReference{};
            // SortOrder counts from 1 in vertex order, which the loading queries sort by. A
            // missing reference is written as null rather than -1, so Load_From_Dataset reads the
            // row back as a free vertex.
            c.ExecSQL("INSERT INTO {id tSectionRoute} ({id ProjectTablesId}, {id SortOrder}, {id BhId}, {id BoreholeID}, {id X}, {id Y}) "
                      "VALUES (:id, :s, :b, :n, :x, :y)",
                      {TVariant(id), TVariant(static_cast<double>(i + 1)), r.BhId >= 0 ? TVariant(r.BhId) : TVariant(),
                       r.BoreholeID.empty() ? TVariant() : TVariant(r.BoreholeID), TVariant(p.X), TVariant(p.Y)});
        } else {
            c.ExecSQL("INSERT INTO {id tXYCoordinate} ({id ProjectTablesId}, {id SortOrder}, {id X}, {id Y}) VALUES (:id, :s, :x, :y)",
                      {TVariant(id), TVariant(static_cast<double>(i + 1)), TVariant(p.X), TVariant(p.Y)});
        }
    }
    tx.Commit();
    return true;
}
