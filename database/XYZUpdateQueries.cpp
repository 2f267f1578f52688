/*
 * Recomputes stored X, Y, Z values from a borehole's path. UpdateXYZRecs drives the work: it
 * builds the read statement, binds the borehole and type ids, lets the subclass's CollectChanges
 * compare the rows and load the command's array parameters, then executes the command once for the
 * changed rows. The subclasses supply the SELECT, the UPDATE, the sort order and the comparison;
 * fQuery does the reading and fCommand the writing. Filters from AdjustQueryForNulls and
 * SetForTracks must be set before UpdateXYZRecs and stay in force for later runs.
 */
#include "database/XYZUpdateQueries.h"

#include "platform/DbErrors.h"
#include "platform/SQLPreprocessor.h"

#include <cmath>

namespace {

// Tells whether a column already holds what would be written. The comparison is exact, without a
// tolerance, and a stored null never matches a number, so a row lacking a coordinate it should
// have counts as changed.
bool Same(const TVariant& stored, bool isNull, double value)
{
    if (isNull) return stored.IsNull();
    return !stored.IsNull() && stored.AsFloat() == value;
}

}  // namespace

// Rows come in depth order: the path is evaluated once per run of equal depths.
struct TUpdateQueryCustom::TDepth_Cache {
    bool set = false;
    double depth = 0;
    TWormRec p;
    // The returned reference points into the cache and is overwritten at the next new depth, so
    // callers copy it. The worm is not part of the test: a cache reused for another borehole would
    // return the old path's positions.
    const TWormRec& At(const TUpdateQueryCustom& q, const TWorm& worm, double d)
    {
        if (!set || d != depth) {
            p = q.Locate(worm, d);
            depth = d;
            set = true;
        }
        return p;
    }
};

// ---- base ----

TUpdateQueryCustom::TUpdateQueryCustom(const std::string& KeyColumn, const std::string& TableName, TFDConnection* Connection,
                                       bool DepthOffset)
    : fKeyColumn(KeyColumn), fTableName(TableName), fConnection(Connection), fDepthOffset(DepthOffset), fQuery(Connection),
      fCommand(Connection)
{
    Id_Macro(KeyColumn);
    Id_Macro(TableName);
    fQuery.Name = "qXYZ" + TableName;
    fCommand.Name = "cmdXYZ" + TableName;
}

TUpdateQueryCustom::~TUpdateQueryCustom() = default;

std::string TUpdateQueryCustom::OrderBy() const { return " ORDER BY " + DepthOrder(); }

std::string TUpdateQueryCustom::ReadSQL() const
{
    std::string sql = BaseSelect() + " WHERE {id BhId} = :BhId";
    // The parentheses keep the OR tests added by AdjustQueryForNulls from escaping the borehole
    // filter.
    for (const std::string& c : fConditions) sql += " AND (" + c + ")";
    if (!fTypeIds.empty()) {
        const std::string col = Id_Macro(fTableName + "TypeId");
        std::vector<int> ids;
        for (int id : fTypeIds)
            if (id >= 0) ids.push_back(id);
        // The choice goes by the size of fTypeIds, before negative ids are dropped. UpdateXYZRecs
        // makes the same test when binding, so the two must change together. {4, -1, 7} gives "in
        // (:TypeId0, :TypeId1)" bound to 4 and 7; {-1} alone is compared as -1.
        if (fTypeIds.size() == 1) {
            sql += " AND (" + col + "=:TypeId0)";
        } else if (ids.empty()) {
            // Several ids, all negative: the condition matches no row and has no parameter to
            // bind.
            sql += " AND (1 = 0)";
        } else {
            std::string list;
            for (size_t i = 0; i < ids.size(); ++i) list += (i ? ", :TypeId" : ":TypeId") + std::to_string(i);
            sql += " AND (" + col + " in (" + list + "))";
        }
    }
    return sql + OrderBy();
}

void TUpdateQueryCustom::SetForTracks(const std::vector<int>& TypeIds)
{
    // An empty list keeps a filter set earlier; any other list replaces it.
    if (TypeIds.empty()) return;
    fTypeIds = TypeIds;
}

TWormRec TUpdateQueryCustom::Locate(const TWorm& worm, double depth) const
{
    TWormRec r;
    // With the offset on, a depth of 12 and a stick-up of 0.5 are looked up at 11.5.
    worm.Depth_To_XYZ(fDepthOffset ? depth - worm.Stickup() : depth, r);
    return r;
}

void TUpdateQueryCustom::UpdateXYZRecs(int BhId, const TWorm& worm)
{
    // Reset first and set again only after the write has gone through, so the count is 0 after an
    // empty read, no changes or an error.
    fRowsWritten = 0;
    fQuery.Close();
    const std::string sql = ReadSQL();
    // Filters may have been added since the last call, so the text is built anew and assigned only
    // when it differs.
    if (fQuery.SQL() != sql) fQuery.SetSQL(sql);
    fQuery.ParamByName("BhId").SetAsInteger(BhId);
    if (fTypeIds.size() == 1) {
        fQuery.ParamByName("TypeId0").SetAsInteger(fTypeIds.front());
    } else {
        // i advances only for the ids that are kept, which repeats the numbering ReadSQL gave the
        // placeholders.
        int i = 0;
        for (int id : fTypeIds)
            if (id >= 0) fQuery.ParamByName("TypeId" + std::to_string(i++)).SetAsInteger(id);
    }
    fQuery.Open();
    if (fQuery.IsEmpty()) {
        fQuery.Close();
        return;
    }
    // The update text depends on the table and key names alone, so it is set once and reused for
    // later boreholes.
    if (fCommand.CommandText().empty()) fCommand.SetCommandText(UpdateText());
    const int n = CollectChanges(worm);
    // The keys and new positions are now in the command's parameters, so the read can be closed
    // before the write starts.
    fQuery.Close();
    if (n == 0) return;
    // For mkMSAccess no transaction is started here, so there is none to commit or roll back
    // either.
    const bool own = fConnection->RDBMSKind() != mkMSAccess;
    if (own) fConnection->StartTransaction();
    try {
        fCommand.Execute(n);
        if (own) fConnection->Commit();
    } catch (...) {
        if (own) fConnection->Rollback();
        throw;
    }
    fRowsWritten = n;
}

// ---- point tables ----

TUpdateQueryPoint::TUpdateQueryPoint(const std::string& KeyColumn, const std::string& TableName, TFDConnection* Connection,
                                     bool DepthOffset)
    : TUpdateQueryCustom(KeyColumn, TableName, Connection, DepthOffset)
{
}

std::string TUpdateQueryPoint::BaseSelect() const
{
    // CollectChanges reads these columns by position: 0 the key, 1 the depth, 2 to 4 the
    // coordinates.
    return "SELECT " + Id_Macro(fKeyColumn) + ", {id Depth}, {id X}, {id Y}, {id Z}  FROM " + Id_Macro(fTableName);
}

std::string TUpdateQueryPoint::UpdateText() const
{
    return "UPDATE " + Id_Macro(fTableName) + " SET {id X}=:X, {id Y}=:Y, {id Z}=:Z WHERE " + Id_Macro(fKeyColumn) + "=:Id";
}

// Depth needs no test: CollectChanges gives a point without a depth the position of depth 0, so a
// null coordinate is missing either way.
void TUpdateQueryPoint::AdjustQueryForNulls() { AddCondition("{id X} IS NULL OR {id Y} IS NULL OR {id Z} IS NULL"); }

int TUpdateQueryPoint::CollectChanges(const TWorm& worm)
{
    struct Row {
        TVariant id;
        TWormRec p;
    };
    std::vector<Row> rows;
    TDepth_Cache cache;
    for (fQuery.First(); !fQuery.Eof(); fQuery.Next()) {
        // A point without a depth lies at depth 0.
        const TField& depth = fQuery.Fields()[1];
        Row r{fQuery.Fields()[0].Value(), cache.At(*this, worm, depth.IsNull() ? 0 : depth.AsFloat())};
        if (Same(fQuery.Fields()[2].Value(), false, r.p.x) && Same(fQuery.Fields()[3].Value(), false, r.p.y) &&
            Same(fQuery.Fields()[4].Value(), false, r.p.z))
            continue;
        rows.push_back(r);
    }
    if (rows.empty()) return 0;
    TFDParams& p = fCommand.Params();
    // The array is sized before the values are put in by row index; the count returned below is
    // the one passed to Execute.
    p.SetArraySize(static_cast<int>(rows.size()));
    TFDParam &x = p.ParamByName("X"), &y = p.ParamByName("Y"), &z = p.ParamByName("Z"), &id = p.ParamByName("Id");
    x.DataType = y.DataType = z.DataType = ftFloat;
    for (size_t i = 0; i < rows.size(); ++i) {
        const int k = static_cast<int>(i);
        const Row& r = rows[i];
        x.SetValues(k, TVariant(r.p.x));
        y.SetValues(k, TVariant(r.p.y));
        z.SetValues(k, TVariant(r.p.z));
        id.SetValues(k, r.id);
    }
    return static_cast<int>(rows.size());
}

// ---- interval tables ----

TUpdateQueryRange::TUpdateQueryRange(const std::string& KeyColumn, const std::string& TableName, TFDConnection* Connection,
                                     bool DepthOffset)
    : TUpdateQueryCustom(KeyColumn, TableName, Connection, DepthOffset)
{
}

std::string TUpdateQueryRange::BaseSelect() const
{
    return "SELECT " + Id_Macro(fKeyColumn) +
           ", {id Depth1}, {id Depth2}, {id X1}, {id Y1}, {id Z1}, {id X2}, {id Y2}, {id Z2}  FROM " + Id_Macro(fTableName) + " ";
}

std::string TUpdateQueryRange::UpdateText() const
{
    return "UPDATE " + Id_Macro(fTableName) +
           " SET {id X1}=:X1, {id Y1}=:Y1, {id Z1}=:Z1, {id X2}=:X2, {id Y2}=:Y2, {id Z2}=:Z2 WHERE " + Id_Macro(fKeyColumn) + "=:Id";
}

void TUpdateQueryRange::AdjustQueryForNulls()
{
    // Besides missing positions this finds leftovers: a row with a null Depth2 but X2 = 5 is
    // selected, and CollectChanges then writes nulls over X2, Y2 and Z2.
    AddCondition("({id Depth1} IS NOT NULL AND ({id X1} IS NULL OR {id Y1} IS NULL OR {id Z1} IS NULL)) OR "
                 "({id Depth1} IS NULL AND ({id X1} IS NOT NULL OR {id Y1} IS NOT NULL OR {id Z1} IS NOT NULL)) OR "
                 "({id Depth2} IS NOT NULL AND ({id X2} IS NULL OR {id Y2} IS NULL OR {id Z2} IS NULL)) OR "
                 "({id Depth2} IS NULL AND ({id X2} IS NOT NULL OR {id Y2} IS NOT NULL OR {id Z2} IS NOT NULL))");
}

int TUpdateQueryRange::CollectChanges(const TWorm& worm)
{
    struct End {
        bool null;
        TWormRec p;
    };
    struct Row {
        TVariant id;
        End e[2];
    };
    std::vector<Row> rows;
    // One cache per end: with a shared one, the two depths of a row would push each other out.
    TDepth_Cache cache[2];
    for (fQuery.First(); !fQuery.Eof(); fQuery.Next()) {
        Row r{fQuery.Fields()[0].Value(), {}};
        bool same = true;
        for (int e = 0; e < 2; ++e) {
            const TField& depth = fQuery.Fields()[1 + e];
            r.e[e].null = depth.IsNull();
            if (!r.e[e].null) r.e[e].p = cache[e].At(*this, worm, depth.AsFloat());
            // The first end's coordinates are in columns 3 to 5, the second end's in 6 to 8, as
            // BaseSelect lists them.
            const int c = 3 + 3 * e;
            same = same && Same(fQuery.Fields()[c].Value(), r.e[e].null, r.e[e].p.x) &&
                   Same(fQuery.Fields()[c + 1].Value(), r.e[e].null, r.e[e].p.y) &&
                   Same(fQuery.Fields()[c + 2].Value(), r.e[e].null, r.e[e].p.z);
        }
        // One differing value at either end sends the whole row, since the UPDATE sets all six
        // columns.
        if (!same) rows.push_back(r);
    }
    if (rows.empty()) return 0;
    TFDParams& p = fCommand.Params();
    p.SetArraySize(static_cast<int>(rows.size()));
    const char* names[2][3] = {{"X1", "Y1", "Z1"}, {"X2", "Y2", "Z2"}};
    TFDParam& id = p.ParamByName("Id");
    for (int e = 0; e < 2; ++e)
        for (int c = 0; c < 3; ++c) {
            TFDParam& q = p.ParamByName(names[e][c]);
            // The type is stated outright rather than left to the values, which may be null.
            q.DataType = ftFloat;
            for (size_t i = 0; i < rows.size(); ++i) {
                const End& end = rows[i].e[e];
                const double v = c == 0 ? end.p.x : (c == 1 ? end.p.y : end.p.z);
                q.SetValues(static_cast<int>(i), end.null ? TVariant() : TVariant(v));
            }
        }
    for (size_t i = 0; i < rows.size(); ++i) id.SetValues(static_cast<int>(i), rows[i].id);
    return static_cast<int>(rows.size());
}
