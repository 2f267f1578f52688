/*
 * Holds the picks of a section as a grid of text cells, fills them from mouse picks, and writes
 * them back to the database. Stratigraphic picks have one row for each borehole and two columns
 * for each unit; lithologic picks have one row for each interval, made from two successive picks.
 * Loading the units or the legend must come before loading the boreholes, and the savers parse the
 * cells again, so hand edits count as much as picks. Saving goes through one transaction for each
 * borehole or interval. The functions at the end edit either grid by copying, pasting, clearing
 * and moving rows.
 */
#include "compilers/sections/Contact_Picks.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "database/VnDmF.h"
#include "database/XYZUpdateQueries.h"
#include "platform/DataSet.h"
#include "platform/FDConnection.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Logger.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Marks a missing depth in the lithology list; FindClosestLith skips values at or below it.
constexpr double Null_Value = -1e27;

std::string Depth_Text(double v, int Decimals) { return Float_To_Fixed_Text(v, Decimals, User_Format); }

TVariant Float_Or_Null(const TField& f) { return f.IsNull() ? TVariant() : TVariant(f.AsFloat()); }

bool Same_Depth(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(a)); }

// The caller owns the returned dataset and reads it from First on.
std::unique_ptr<TDataSet> Query(TFDConnection& c, const std::string& sql, const std::vector<TVariant>& params)
{
    std::unique_ptr<TDataSet> rows;
    c.ExecSQL(sql, rows, params);
    return rows;
}

// Rolls back unless committed.
class TSave_Transaction {
public:
    explicit TSave_Transaction(TFDConnection& c) : c_(c) { c_.StartTransaction(); }
    // Leaving without Commit, by return or exception, undoes the writes. A failing rollback is
    // swallowed, because this may run while another exception is under way.
    ~TSave_Transaction()
    {
        if (open_) {
            try {
                c_.Rollback();
            } catch (...) {
            }
        }
    }
    void Commit()
    {
        // The flag is cleared after the commit, so a commit that throws still leads to a rollback.
        c_.Commit();
        open_ = false;
    }

private:
    TFDConnection& c_;
    bool open_ = true;
};

// Recomputes the coordinates that follow from the depths of one borehole. The savers call it after
// their last depth change and before they commit.
void Update_XYZ(Tdmf& dm, int BhId, const TPick_Table& t)
{
    TUpdateQueryList list;
    list.push_back(std::make_unique<TUpdateQueryRange>(t.Key_Column, t.Table, &dm.dmConnection, dm.UseDepthOffset(t.Table)));
    dm.UpdateXYZValues(BhId, &list);
}

}  // namespace

// Blank, unreadable and infinite or NaN cells give false and leave Depth untouched, so callers
// keep the value they started with.
bool Read_Depth_Cell(const std::string& Cell, double& Depth)
{
    if (Cell.find_first_not_of(" \t") == std::string::npos) return false;
    double v = 0;
    if (!Try_Text_To_Float(Cell, v) || !std::isfinite(v)) return false;
    Depth = v;
    return true;
}

// Any layer type other than the first two, lttUnknown included, gets the last set of names.
TPick_Table Pick_Table_Of(TLayerTrackType Layer)
{
    switch (Layer) {
    case lttLith: return {"Lithology", "LithTypeId", "LithId", "Lithology", "LithType"};
    case lttStrat: return {"Stratigraphy", "StratTypeId", "StratId", "Stratigraphy", "StratType"};
    default: return {"ZerezIviriigraphy", "ZerezIviriTypeId", "ZerezIviriId", "ZerezIviri", "ZerezIviriType"};
    }
}

// ============================================================ stratigraphy

TStrat_Picks::TStrat_Picks(Tdmf& Dm, TLayerTrackType Layer) : Names(Pick_Table_Of(Layer)), LayerType(Layer), dm(Dm) {}

std::string TStrat_Picks::Caption() const { return Names.Caption_Word + " Contact Picker"; }

void TStrat_Picks::Load_Units()
{
    // Starting from an empty list keeps a second load from adding to the first.
    Formations = TFormations();
    Formations.Load(dm, LayerType);
}

// Unit i has its top at entry 2i and its base at 2i + 1. Ticked uses the same index, and the grid
// column is one higher because column 0 holds the borehole name.
std::vector<std::string> TStrat_Picks::Legend() const
{
    std::vector<std::string> items;
    for (const TFormation& f : Formations) {
        items.push_back(f.Name + " Top");
        items.push_back(f.Name + " Base");
    }
    return items;
}

// Rebuilds the grid, the ticks and the snapping list from the database, so cells that were not
// saved are lost.
void TStrat_Picks::Load_Boreholes(const std::vector<TWell>& Section_Wells)
{
    Wells = Section_Wells;
    LithList.clear();
    // Three units make seven columns: the name and three pairs of top and base.
    const std::size_t columns = 2 * static_cast<std::size_t>(Formations.Count()) + 1;
    Grid.assign(1, std::vector<std::string>(columns));
    Grid[0][0] = "Borehole";
    const std::vector<std::string> legend = Legend();
    for (std::size_t k = 0; k < legend.size(); ++k) Grid[0][k + 1] = legend[k];
    Ticked.assign(legend.size(), false);
    // One column is ticked from the start, so the first pick has somewhere to go.
    if (!Ticked.empty()) Ticked[0] = true;
    TFDConnection& c = dm.dmConnection;
    for (const TWell& w : Wells) {
        std::vector<std::string> row(columns);
        row[0] = w.Name;
        // The lithologic contacts are collected for snapping. They are scaled like the grid's
        // depths, so both can be compared with a picked depth.
        auto lith = Query(c, "SELECT {id Depth1}, {id Depth2} FROM {id Lithology} WHERE {id BhId} = :b ORDER BY {id Depth1}",
                          {TVariant(w.BhId)});
        for (lith->First(); !lith->Eof(); lith->Next()) {
            const TField &top = lith->FieldByName("Depth1"), &base = lith->FieldByName("Depth2");
            if (top.IsNull() && base.IsNull()) continue;
            // One missing end does not drop the interval; its other end can still attract a pick.
            LithList.push_back({w, top.IsNull() ? Null_Value : top.AsFloat() * w.zFactor,
                                base.IsNull() ? Null_Value : base.AsFloat() * w.zFactor});
        }
        // The left join keeps rows whose type has no entry in the type table. Depth order matters
        // when a unit occurs more than once in a borehole: a later row overwrites the cells of an
        // earlier one.
        auto units = Query(c,
                           "SELECT s." + Id_Macro(Names.Type_Column) + " AS TypeId, s.{id Depth1}, s.{id Depth2} FROM " +
                               Id_Macro(Names.Table) + " s LEFT JOIN " + Id_Macro(Names.Type_Table) + " t ON t." +
                               Id_Macro(Names.Type_Column) + " = s." + Id_Macro(Names.Type_Column) +
                               " WHERE s.{id BhId} = :b ORDER BY t.{id GValue}, s.{id Depth1}, s." +
                               Id_Macro(Names.Key_Column),
                           {TVariant(w.BhId)});
        for (units->First(); !units->Eof(); units->Next()) {
            const int type = units->FieldByName("TypeId").AsInteger();
            for (int i = 0; i < Formations.Count(); ++i) {
                if (Formations[i].Number != type) continue;
                const TField &top = units->FieldByName("Depth1"), &base = units->FieldByName("Depth2");
                // The unit at index 2 fills columns 5 and 6. A null depth leaves the cell as it
                // is.
                if (!top.IsNull()) row[2 * i + 1] = Depth_Text(top.AsFloat() * w.zFactor, Decimals);
                if (!base.IsNull()) row[2 * i + 2] = Depth_Text(base.AsFloat() * w.zFactor, Decimals);
            }
        }
        Grid.push_back(std::move(row));
    }
}

double TStrat_Picks::FindClosestLith(bool Snap, double X, double Depth) const
{
    if (!Snap) return Depth;
    // If no contact comes closer than this start value, the picked depth is returned unchanged.
    double best = 1e26, result = Depth;
    for (const TLithRec& r : LithList)
        for (double d : {r.Top, r.Base}) {
            if (d <= Null_Value) continue;
            // The distance counts the way across to the well as well as the depth, so a contact of
            // a near well can win over one at a better depth farther off. On a tie the first one
            // found stays.
            const double dist = Distance_2D(X, Depth, r.Well.x, d);
            if (dist < best) {
                best = dist;
                result = d;
            }
        }
    return result;
}

void TStrat_Picks::ProcessPick(int Closest_Point, double Depth)
{
    // Row 0 is the heading, so well 0 belongs to row 1.
    const std::size_t r = static_cast<std::size_t>(Closest_Point) + 1;
    if (Closest_Point < 0 || r >= Grid.size()) return;
    // Each ticked column takes the same depth, so one pick can set the base of a unit and the top
    // of the next one together.
    for (std::size_t k = 0; k < Ticked.size(); ++k)
        if (Ticked[k] && k + 1 < Grid[r].size()) Grid[r][k + 1] = Depth_Text(Depth, Decimals);
}

void TStrat_Picks::AdjustContacts()
{
    for (std::size_t r = 1; r < Grid.size(); ++r) {
        std::vector<std::string>& row = Grid[r];
        // Starts at the second unit, since the first has no unit above to meet.
        for (int i = 1; i < Formations.Count(); ++i) {
            // For unit 1 the columns are 3 for its top, 4 for its base and 2 for the base of unit
            // 0.
            const std::size_t top = 2 * i + 1, base = 2 * i + 2, above = 2 * i;
            if (base >= row.size()) break;
            double t = 0, b = 0, a = 0;
            // The unit's own base does not enter the mean but must be readable too; a unit with
            // just a top is left alone.
            if (!Read_Depth_Cell(row[top], t) || !Read_Depth_Cell(row[base], b) || !Read_Depth_Cell(row[above], a)) continue;
            // A base at 100 above a top at 110 puts both at 105. Both cells get the same text, so
            // the two contacts read back as exactly equal.
            const std::string mean = Depth_Text((a + t) / 2, Decimals);
            row[above] = mean;
            row[top] = mean;
        }
    }
}

void TStrat_Picks::SavePicks(TCloseType Close_Type)
{
    if (Current_Logger) Current_Logger->Add("Writing " + Names.Table + " picks into database ...");
    if (Close_Type == vnctDiscard) return;
    // Adjusting changes the grid itself and must come before the cells are read for saving.
    if (Close_Type == vnctAdjust) AdjustContacts();
    // Well j is stored from row j + 1. Each borehole commits by itself, so a failure leaves the
    // boreholes before it saved.
    for (std::size_t j = 0; j < Wells.size() && j + 1 < Grid.size(); ++j) Save_Borehole(Wells[j], Grid[j + 1]);
}

void TStrat_Picks::Save_Borehole(const TWell& Well, const std::vector<std::string>& Row)
{
    TFDConnection& c = dm.dmConnection;
    const std::string& T = Names.Table;
    // Loading multiplied the depths by this factor, so saving divides by it: a cell of 100 at
    // factor 0.5 is stored as 200. A factor of zero or less counts as 1 to keep the division
    // valid.
    const double z = Well.zFactor > 0 ? Well.zFactor : 1;
    TSave_Transaction transaction(c);
    for (int i = 0; i < Formations.Count(); ++i) {
        double top = 0, base = 0;
        // A row shorter than the heading or an unreadable cell counts as no depth.
        const bool has_top = 2 * i + 1 < static_cast<int>(Row.size()) && Read_Depth_Cell(Row[2 * i + 1], top);
        const bool has_base = 2 * i + 2 < static_cast<int>(Row.size()) && Read_Depth_Cell(Row[2 * i + 2], base);
        top /= z;
        base /= z;
        // The row the grid shows for the unit: the last in depth order.
        auto shown = Query(c,
                           "SELECT " + Id_Macro(Names.Key_Column) + " AS RowId, {id Depth1}, {id Depth2} FROM " + Id_Macro(T) +
                               " WHERE {id BhId} = :b AND " + Id_Macro(Names.Type_Column) +
                               " = :t ORDER BY {id Depth1} DESC, " + Id_Macro(Names.Key_Column) + " DESC",
                           {TVariant(Well.BhId), TVariant(Formations[i].Number)});
        shown->First();
        const bool exists = !shown->Eof();
        // Emptying both cells of a unit removes its row from the table; a unit that had no row
        // needs no action.
        if (!has_top && !has_base) {
            if (exists)
                c.ExecSQL("DELETE FROM " + Id_Macro(T) + " WHERE " + Id_Macro(Names.Key_Column) + " = :id",
                          {TVariant(shown->FieldByName("RowId").AsInteger())});
            continue;
        }
        // One blank cell is stored as null, while the other depth is kept.
        const TVariant d1 = has_top ? TVariant(top) : TVariant(), d2 = has_base ? TVariant(base) : TVariant();
        if (!exists) {
            c.ExecSQL("INSERT INTO " + Id_Macro(T) + " ({id BhId}, {id Depth1}, {id Depth2}, " +
                          Id_Macro(Names.Type_Column) + ") VALUES (:b, :d1, :d2, :t)",
                      {TVariant(Well.BhId), d1, d2, TVariant(Formations[i].Number)});
            continue;
        }
        const int id = shown->FieldByName("RowId").AsInteger();
        const TField &old1 = shown->FieldByName("Depth1"), &old2 = shown->FieldByName("Depth2");
        // A dip belongs to its contact: it stays while the contact's depth does.
        const bool keep1 = has_top && !old1.IsNull() && Same_Depth(old1.AsFloat(), top);
        // The base is judged apart from the top, so moving one contact leaves the dip of the
        // other.
        const bool keep2 = has_base && !old2.IsNull() && Same_Depth(old2.AsFloat(), base);
        std::string sql = "UPDATE " + Id_Macro(T) + " SET {id Depth1} = :d1, {id Depth2} = :d2";
        if (!keep1) sql += ", {id D1DipDirection} = NULL, {id D1DipAngle} = NULL";
        if (!keep2) sql += ", {id D2DipDirection} = NULL, {id D2DipAngle} = NULL";
        c.ExecSQL(sql + " WHERE " + Id_Macro(Names.Key_Column) + " = :id", {d1, d2, TVariant(id)});
    }
    // The coordinates are derived once, from the final depths, and committed with them.
    Update_XYZ(dm, Well.BhId, Names);
    transaction.Commit();
}

// ============================================================ lithology

TLith_Picks::TLith_Picks(Tdmf& Dm) : dm(Dm) {}

void TLith_Picks::Load_Legend()
{
    // Lithotypes and Ticked share one index, in name order. No entry is ticked here;
    // Load_Boreholes ticks the first.
    lithotypes.clear();
    auto rows = Query(dm.dmConnection,
                      "SELECT {id LithTypeId}, {id Name}, {id GValue}, {id Background} FROM {id LithType} ORDER BY {id Name}", {});
    for (rows->First(); !rows->Eof(); rows->Next())
        lithotypes.push_back({rows->FieldByName("Name").AsString(), rows->FieldByName("GValue").AsFloat(),
                              static_cast<TColor>(rows->FieldByName("Background").AsInteger()),
                              rows->FieldByName("LithTypeId").AsInteger()});
    Ticked.assign(lithotypes.size(), false);
}

void TLith_Picks::Load_Boreholes(const std::vector<TWell>& Section_Wells)
{
    if (!Ticked.empty()) {
        std::fill(Ticked.begin(), Ticked.end(), false);
        Ticked[0] = true;
    }
    // The grid starts with one blank row, which the first finished interval fills instead of
    // adding another.
    Grid = {{"Row#", "Borehole ID", "Depth to Top", "Depth to Base", "Lithology"}, {"", "", "", "", ""}};
    Wells = Section_Wells;
    const std::size_t n = Wells.size();
    for (std::size_t j = 0; j < n; ++j) {
        TWell& w = Wells[j];
        // Lithology depths are stored without dividing by a scale, so the factor set by the caller
        // is replaced by 1.
        w.zFactor = 1;
        if (n < 2) {
            // A single well has no neighbour to share the space with, so its zone has no width.
            w.x_left = w.x_right = w.x;
            continue;
        }
        // Each well's zone reaches halfway to its neighbours, and the outer wells repeat their
        // inner half on the outside. Wells at 0, 100 and 300 get the zones -50 to 50, 50 to 200
        // and 200 to 400.
        const double left = j > 0 ? (Wells[j - 1].x + w.x) / 2 : w.x - (Wells[1].x - w.x) / 2;
        const double right = j + 1 < n ? (w.x + Wells[j + 1].x) / 2 : w.x + (w.x - Wells[j - 1].x) / 2;
        w.x_left = left;
        w.x_right = right;
    }
    first_point = true;
    Status = "Select point at top of lithologic interval.";
}

void TLith_Picks::ProcessPick(int Closest_Point, double Depth)
{
    // The first pick stores just its depth; the borehole of the interval is taken from the second
    // pick.
    if (first_point) {
        d1 = Depth;
        first_point = false;
        Status = "Select point at base of lithologic interval.";
        return;
    }
    double d2 = Depth;
    // The two ends may be picked in either order.
    if (d2 < d1) std::swap(d1, d2);
    int ticked = -1;
    // An interval has one lithotype, so with several ticks the last one counts.
    for (std::size_t k = 0; k < Ticked.size(); ++k)
        if (Ticked[k]) ticked = static_cast<int>(k);
    // Without a lithotype or a valid well no row is written, and first_point stays false: the next
    // pick is again taken as the second end.
    if (ticked < 0 || Closest_Point < 0 || Closest_Point >= static_cast<int>(Wells.size())) return;
    // A filled number cell means the last row is in use; the blank row of a fresh grid is taken
    // over.
    if (!Grid.back()[0].empty()) Grid.push_back(std::vector<std::string>(5));
    std::vector<std::string>& row = Grid.back();
    // The number equals the row's index in the grid, since the heading is row 0.
    row[0] = std::to_string(Grid.size() - 1);
    row[1] = Wells[static_cast<std::size_t>(Closest_Point)].Name;
    row[2] = Depth_Text(d1, Decimals);
    row[3] = Depth_Text(d2, Decimals);
    row[4] = lithotypes[static_cast<std::size_t>(ticked)].Name;
    first_point = true;
    Status = "Select point at top of lithologic interval.";
}

void TLith_Picks::SavePicks(TCloseType Close_Type)
{
    (void)Close_Type;
    if (Current_Logger) Current_Logger->Add("Writing lithology picks into database ...");
    // The order matters: an interval further down the grid cuts into those saved before it where
    // they overlap.
    for (std::size_t r = 1; r < Grid.size(); ++r) Save_Row(static_cast<int>(r));
}

void TLith_Picks::Save_Row(int Row)
{
    const std::vector<std::string>& row = Grid[static_cast<std::size_t>(Row)];
    // A row with nothing but its number is skipped without a warning; pasting adds such rows in
    // blocks.
    if (row.size() < 5 || (row[1].empty() && row[2].empty() && row[3].empty() && row[4].empty())) return;
    auto report = [&](const std::string& why) {
        if (Current_Logger) Current_Logger->Add("Warning: Row " + std::to_string(Row) + ": " + why + "; it is not written.");
    };
    double top = 0, base = 0;
    if (!Read_Depth_Cell(row[2], top) || !Read_Depth_Cell(row[3], base)) {
        report("the depths \"" + row[2] + "\" and \"" + row[3] + "\" are not both numbers");
        return;
    }
    // Typed depths may be in reverse order, while the overlap tests below need the top to be the
    // smaller.
    if (base < top) std::swap(top, base);
    const int bh = dm.GetBoreholeByName(row[1]);
    if (bh <= 0) {
        report("the borehole \"" + row[1] + "\" is unknown");
        return;
    }
    // When two lithotypes share a name, the later one in the list is used.
    int type = -1;
    for (const TLithoType& t : lithotypes)
        if (t.Name == row[4]) type = t.id;
    if (type < 0) {
        report("the lithotype \"" + row[4] + "\" is unknown");
        return;
    }
    TFDConnection& c = dm.dmConnection;
    TSave_Transaction transaction(c);
    auto old = Query(c, "SELECT {id LithId}, {id Depth1}, {id Depth2}, {id LithTypeId}, {id Comment} FROM {id Lithology} "
                        "WHERE {id BhId} = :b ORDER BY {id Depth1}, {id LithId}",
                     {TVariant(bh)});
    struct TOld {
        int id, type;
        double f, g;
        TVariant comment;
    };
    // The old rows are copied out before any change, so the updates and inserts below cannot
    // disturb the reading.
    std::vector<TOld> intervals;
    for (old->First(); !old->Eof(); old->Next()) {
        const TField& g = old->FieldByName("Depth2");
        // An interval without a base is treated as having no thickness at its top.
        intervals.push_back({old->FieldByName("LithId").AsInteger(), old->FieldByName("LithTypeId").AsInteger(),
                             old->FieldByName("Depth1").AsFloat(), g.IsNull() ? old->FieldByName("Depth1").AsFloat() : g.AsFloat(),
                             old->FieldByName("Comment").Value()});
    }
    for (const TOld& o : intervals) {
        // Touching is not overlapping: with a new interval from 20 to 30, an old one from 10 to 20
        // is left alone.
        if (top >= o.g || o.f >= base) continue;
        // For a new interval from 20 to 30, an old one from 22 to 28 is deleted, 10 to 25 ends at
        // 20, 25 to 40 starts at 30, and 10 to 40 is split into 10 to 20 and 30 to 40.
        if (o.f >= top && base >= o.g) {
            // Covered by the new interval.
            c.ExecSQL("DELETE FROM {id Lithology} WHERE {id LithId} = :id", {TVariant(o.id)});
        } else if (o.f < top && base >= o.g) {
            c.ExecSQL("UPDATE {id Lithology} SET {id Depth2} = :d WHERE {id LithId} = :id", {TVariant(top), TVariant(o.id)});
        } else if (o.f >= top && base < o.g) {
            c.ExecSQL("UPDATE {id Lithology} SET {id Depth1} = :d WHERE {id LithId} = :id", {TVariant(base), TVariant(o.id)});
        } else {
            // The old interval sticks out on both sides. Its row keeps the upper part, and a new
            // row takes the lower part with the same lithotype and comment.
            c.ExecSQL("UPDATE {id Lithology} SET {id Depth2} = :d WHERE {id LithId} = :id", {TVariant(top), TVariant(o.id)});
            c.ExecSQL("INSERT INTO {id Lithology} ({id BhId}, {id LithTypeId}, {id Comment}, {id Depth1}, {id Depth2}) "
                      "VALUES (:b, :t, :c, :d1, :d2)",
                      {TVariant(bh), TVariant(o.type), o.comment, TVariant(base), TVariant(o.g)});
        }
    }
    // By now the old intervals have made room, so the new one fits in without overlap.
    c.ExecSQL("INSERT INTO {id Lithology} ({id BhId}, {id LithTypeId}, {id Comment}, {id Depth1}, {id Depth2}) "
              "VALUES (:b, :t, '', :d1, :d2)",
              {TVariant(bh), TVariant(type), TVariant(top), TVariant(base)});
    Update_XYZ(dm, bh, Pick_Table_Of(lttLith));
    transaction.Commit();
}

// ============================================================ editing by hand

namespace {

// Copied numbers lose their grouping so that other programs can read them. With a comma as
// separator, "1,234.5" becomes "1234.5", while "Sand, fine" stays whole because the rest is not a
// number.
std::string Without_Thousands(const std::string& Cell)
{
    const std::string& sep = User_Format.ThousandSeparator;
    if (sep.empty() || Cell.find(sep) == std::string::npos) return Cell;
    std::string plain;
    for (std::size_t i = 0; i < Cell.size();) {
        if (Cell.compare(i, sep.size(), sep) == 0) {
            i += sep.size();
            continue;
        }
        plain += Cell[i++];
    }
    double v = 0;
    return Try_Text_To_Float(plain, v) ? plain : Cell;
}

std::string Row_Number(std::size_t n, bool Grouped)
{
    return Grouped ? Int64_To_Grouped_Text(static_cast<std::int64_t>(n)) : std::to_string(n);
}

// Widens a short row with blank cells up to the column. The row itself must exist.
void Set_Cell(TPick_Grid& Grid, std::size_t r, std::size_t c, const std::string& Text)
{
    if (Grid[r].size() <= c) Grid[r].resize(c + 1);
    Grid[r][c] = Text;
}

}  // namespace

std::string Copy_Cells(const TPick_Grid& Grid, const TGrid_Selection& Selection)
{
    std::string text;
    for (int r = Selection.Top; r <= Selection.Bottom && r < static_cast<int>(Grid.size()); ++r) {
        const auto& row = Grid[static_cast<std::size_t>(r)];
        for (int c = Selection.Left; c <= Selection.Right; ++c) {
            if (c > Selection.Left) text += '\t';
            // A cell beyond a short row adds no text but still has its tab, so the columns stay
            // aligned.
            if (c < static_cast<int>(row.size())) text += Without_Thousands(row[static_cast<std::size_t>(c)]);
        }
        text += "\r\n";
    }
    return text;
}

void Clear_Cells(TPick_Grid& Grid, const TGrid_Selection& Selection)
{
    // Starting at 1 in both directions protects the heading row and the first column.
    for (int r = std::max(1, Selection.Top); r <= Selection.Bottom && r < static_cast<int>(Grid.size()); ++r)
        for (int c = std::max(1, Selection.Left); c <= Selection.Right; ++c)
            if (c < static_cast<int>(Grid[static_cast<std::size_t>(r)].size())) Grid[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)].clear();
}

// Overwrites the first cell of each row below the heading with its index.
void Renumber_Rows(TPick_Grid& Grid, bool Grouped)
{
    for (std::size_t r = 1; r < Grid.size(); ++r) Set_Cell(Grid, r, 0, Row_Number(r, Grouped));
}

bool Paste_Text(TPick_Grid& Grid, const TGrid_Selection& Selection, const std::string& Text, std::string& Message)
{
    Message.clear();
    const std::size_t lead = Text.find_first_not_of("\t\r");
    const std::string body = lead == std::string::npos ? std::string() : Text.substr(lead);
    // Leading tabs and returns are ignored for this decision. "12.5" with one line end is a single
    // value; a tab inside the text or more than one return makes it a table.
    const bool table = body.find('\t') != std::string::npos || std::count(body.begin(), body.end(), '\r') > 1;
    if (!table) {
        std::string value;
        for (char ch : Text)
            if (ch != '\t' && ch != '\r' && ch != '\n') value += ch;
        // Spaces around the value are trimmed for a single target cell but kept when a larger
        // selection is filled.
        if (Selection.Left == Selection.Right && Selection.Top == Selection.Bottom) {
            const std::size_t a = value.find_first_not_of(" \t"), b = value.find_last_not_of(" \t");
            value = a == std::string::npos ? std::string() : value.substr(a, b - a + 1);
        }
        // The one value goes into each selected cell; rows past the end of the grid are not added.
        for (int r = Selection.Top; r <= Selection.Bottom && r < static_cast<int>(Grid.size()); ++r)
            for (int c = Selection.Left; c <= Selection.Right; ++c) Set_Cell(Grid, static_cast<std::size_t>(r), static_cast<std::size_t>(c), value);
        return true;
    }
    const std::size_t columns = Grid.empty() ? 0 : Grid[0].size();
    // A table starts at the upper left cell of the selection but never in the heading or the
    // number column. It may run beyond the selection.
    std::size_t r = static_cast<std::size_t>(std::max(1, Selection.Top));
    std::size_t start = 0;
    bool too_wide = false;
    // Reads the original text rather than the shortened copy, so leading tabs still count as blank
    // cells and the columns keep their place.
    while (start < Text.size()) {
        std::size_t end = Text.find('\r', start);
        if (end == std::string::npos) end = Text.size();
        std::string line = Text.substr(start, end - start);
        if (!line.empty() && line[0] == '\n') line.erase(0, 1);
        start = end + 1;
        // A line feed after the return belongs to the same line end and is skipped.
        if (start < Text.size() && Text[start] == '\n') ++start;
        if (line.empty() && start >= Text.size()) break;
        // Rows are added a hundred at a time, numbered at once, when the text runs past the end of
        // the grid.
        while (r >= Grid.size()) {
            const std::size_t first = Grid.size();
            Grid.resize(first + 100, std::vector<std::string>(columns));
            for (std::size_t k = first; k < Grid.size(); ++k) Grid[k][0] = Row_Number(k, true);
        }
        std::size_t c = static_cast<std::size_t>(std::max(1, Selection.Left));
        std::size_t from = 0;
        while (true) {
            const std::size_t tab = line.find('\t', from);
            // The rest of a line that is too wide is dropped, but the cells before it stay and the
            // following lines are still pasted. The message and the false result come at the end.
            if (c >= static_cast<std::size_t>(Max_Paste_Columns)) {
                too_wide = true;
                break;
            }
            Set_Cell(Grid, r, c, line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
            if (tab == std::string::npos) break;
            from = tab + 1;
            ++c;
        }
        ++r;
    }
    if (too_wide) Message = "This program can only read up to " + std::to_string(Max_Paste_Columns) + " data columns.";
    return !too_wide;
}

void Insert_Grid_Rows(TPick_Grid& Grid, int Position, int Count)
{
    if (Count <= 0 || Grid.empty()) return;
    // A position of 0 or less inserts just below the heading, and one past the end appends.
    const std::size_t at = static_cast<std::size_t>(std::clamp(Position, 1, static_cast<int>(Grid.size())));
    Grid.insert(Grid.begin() + static_cast<std::ptrdiff_t>(at), static_cast<std::size_t>(Count), std::vector<std::string>(Grid[0].size()));
    // The new rows have blank number cells and those below have moved, so the whole column is
    // rewritten.
    Renumber_Rows(Grid, false);
}

void Delete_Grid_Rows(TPick_Grid& Grid, int First, int Last)
{
    // The bounds may come in either order and reach outside the grid. In a grid of five rows, 9
    // and 0 become 1 and 4, which removes everything but the heading.
    if (First > Last) std::swap(First, Last);
    First = std::max(1, First);
    Last = std::min(Last, static_cast<int>(Grid.size()) - 1);
    if (First > Last) return;
    // Last is included in the deletion, while erase stops before its end iterator, hence the added
    // 1.
    Grid.erase(Grid.begin() + First, Grid.begin() + Last + 1);
    Renumber_Rows(Grid, false);
}
