/*
 * Lays out fence panels as line segments over a rectangle and keeps them in a list that can be
 * filled from a layout, text, a dataset or the project database. Fence_Layout_Panels computes a
 * pattern without touching the list; Add_Panels feeds the result to Add_Panel, which snaps the
 * ends and drops panels without length. Text and dataset loading go through Add_Panel as well,
 * while Assign copies its items unchanged. In the database, panels live either in a named XYPair
 * table, found by its id in ProjectTables, or in the single Fence table.
 */
#include "compilers/common/Fence_Panels.h"

#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "database/SectionRoute.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/Field.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <stdexcept>

namespace {

// A quote inside the name is doubled, so a"b is shown as "a""b".
std::string Quoted(const std::string& name)
{
    std::string q = "\"";
    for (char c : name) {
        if (c == '"') q += '"';
        q += c;
    }
    return q + "\"";
}

// Answers -1 when there is no such entry. The type is part of the search, so a table of another
// type with the same name is not taken.
std::int32_t XYPair_Id(TFDConnection& c, const std::string& Name)
{
    const TVariant v = c.ExecSQLScalar(
        "SELECT {id ProjectTablesId} FROM {id ProjectTables} WHERE {id TableName} = :n AND {id TableType} = :t",
        {TVariant(Name), TVariant(std::string("XYPair"))});
    return v.IsNull() ? -1 : v.AsInteger();
}

// For these layouts a fixed count divides the area by Counter - 1, which is why they need at least
// 2.
bool Straight_Layout(TFencePanel Layout) { return Layout == fpNS || Layout == fpEW || Layout == fpConcentric; }

}  // namespace

// On refusal it answers false with the reason in Error and leaves Panels empty, so no partial
// layout gets out. The border, cross and diagonal layouts do not look at Spacing.
bool Fence_Layout_Panels(TFencePanel Layout, const TMap_Rect& Area, const TPanel_Spacing& Spacing,
                         std::vector<XY_Line_Type>& Panels, std::string& Error)
{
    Panels.clear();
    Error.clear();
    const double x0 = Area.X_Min, x1 = Area.X_Max, y0 = Area.Y_Min, y1 = Area.Y_Max;
    const double xm = (x0 + x1) / 2, ym = (y0 + y1) / 2;
    const double dx = std::fabs(x1 - x0), dy = std::fabs(y1 - y0);
    const double H = std::hypot(dx, dy);
    const auto add = [&](double a, double b, double c, double d) { Panels.push_back(XY_Line_Type{a, b, c, d}); };
    const auto refuse = [&](const std::string& why) {
        Panels.clear();
        Error = why;
        return false;
    };
    // Relies on the order of the enumeration: the layouts that use a spacing are fpNS and those
    // after it. A new layout has to be placed accordingly.
    if (Layout >= fpNS) {
        if (Spacing.Fixed && Straight_Layout(Layout) && Spacing.Counter < 2)
            return refuse("The number of fence panels must be at least 2.");
        // The slanted layouts divide by Counter + 1, so one panel is enough.
        if (Spacing.Fixed && !Straight_Layout(Layout) && Spacing.Counter < 1)
            return refuse("The number of fence panels must be at least 1.");
        if (!Spacing.Fixed && !(Spacing.Distance > 0)) return refuse("The fence panel spacing must be greater than 0.");
    }
    switch (Layout) {
    case fpNSBorders:
        add(x0, y1, x1, y1);
        add(x0, y0, x1, y0);
        break;
    case fpEWBorders:
        add(x0, y0, x0, y1);
        add(x1, y0, x1, y1);
        break;
    case fpCross:
        add(x0, ym, x1, ym);
        add(xm, y0, xm, y1);
        break;
    case fpDiagonal:
        add(x0, y0, x1, y1);
        add(x0, y1, x1, y0);
        break;
    case fpNS: {
        // Five panels over 0 to 100 give a step of 25 and panels at 0, 25, 50, 75 and 100.
        const double e = Spacing.Fixed ? (x1 - x0) / (Spacing.Counter - 1) : Spacing.Distance;
        // A step that is not above 0 would keep the loop from ending. The negated test also
        // refuses a value that is not a number.
        if (!(e > 0)) return refuse("The project area has no width for the fence panels.");
        double x = x0;
        do {
            add(x, y0, x, y1);
            // The sum of steps can land slightly past x1 through rounding; the half step allowed
            // in the loop test keeps the last panel. With a spacing by distance, a panel may also
            // lie up to half a step beyond x1.
            x += e;
        } while (!(x > x1 + e / 2));
        break;
    }
    case fpEW: {
        const double e = Spacing.Fixed ? (y1 - y0) / (Spacing.Counter - 1) : Spacing.Distance;
        if (!(e > 0)) return refuse("The project area has no height for the fence panels.");
        double y = y0;
        do {
            add(x0, y, x1, y);
            y += e;
        } while (!(y > y1));
        break;
    }
    case fpNE_SW:
    case fpNW_SE: {
        // Both layouts walk along a diagonal and set panels at right angles to it. fpNE_SW starts
        // at the corner x0, y1 and heads for x1, y0; fpNW_SE starts at x0, y0 and heads for x1,
        // y1.
        const bool ne = Layout == fpNE_SW;
        const double a = ne ? Azimuth_From_Delta(x1 - x0, y0 - y1) : Azimuth_From_Delta(x1 - x0, y1 - y0);
        const double bx = x0, by = ne ? y1 : y0;
        // Dividing by Counter + 1 keeps panels off the two corners, where they would have no
        // length: a diagonal of 500 with 4 panels puts them at 100, 200, 300 and 400.
        const double e = Spacing.Fixed ? H / (Spacing.Counter + 1) : Spacing.Distance;
        if (!(e > 0)) return refuse("The project area has no size for the fence panels.");
        for (double t = e; t < H; t += e) {
            double px = 0, py = 0, ax = 0, ay = 0, cx = 0, cy = 0;
            Offset_By_Azimuth(bx, by, a, t, px, py);
            // Each half is twice the diagonal long, so the line crosses the whole area from any
            // point of the walk; the clipping then cuts it to size.
            Offset_By_Azimuth(px, py, a - 90, 2 * H, ax, ay);
            Offset_By_Azimuth(px, py, a + 90, 2 * H, cx, cy);
            double k1 = ax, l1 = ay, k2 = cx, l2 = cy;
            bool visible = false, clipped = false;
            // The clipping rectangle is larger by a thousandth of each side, so an end may lie
            // that little outside: 0.1 for a width of 100.
            Clip_Segment_To_Rectangle(ax, ay, cx, cy, x0 - 0.001 * dx, y0 - 0.001 * dy, x1 + 0.001 * dx,
                                      y1 + 0.001 * dy, k1, l1, k2, l2, visible, clipped);
            if (visible) add(k1, l1, k2, l2);
        }
        break;
    }
    case fpConcentric: {
        const double ex = Spacing.Fixed ? (x1 - x0) / (Spacing.Counter - 1) : Spacing.Distance;
        const double ey = Spacing.Fixed ? (y1 - y0) / (Spacing.Counter - 1) : Spacing.Distance;
        if (!(ex > 0) || !(ey > 0)) return refuse("The project area has no size for the fence panels.");
        // The first rectangle is one step wide, and each further one grows by a step on every
        // side. With a count of 5 on a 100 by 100 area the step is 25, giving 37.5 to 62.5 and
        // 12.5 to 87.5, so two rings and not five.
        double a = xm - ex / 2, b = xm + ex / 2, c = ym - ey / 2, d = ym + ey / 2;
        do {
            add(a, c, a, d);
            add(a, d, b, d);
            add(b, d, b, c);
            add(b, c, a, c);
            a -= ex;
            b += ex;
            c -= ey;
            d += ey;
        } while (!(x0 > a && b > x1 && y0 > c && d > y1));
        break;
    }
    }
    return true;
}

// Cut counts panels that were shortened but kept, Removed those with no part in the area. The
// order of the remaining panels is unchanged.
std::vector<XY_Line_Type> Clip_Panels(const std::vector<XY_Line_Type>& Panels, const TMap_Rect& Area, int& Cut,
                                      int& Removed)
{
    Cut = Removed = 0;
    std::vector<XY_Line_Type> out;
    for (const XY_Line_Type& p : Panels) {
        XY_Line_Type q = p;
        bool visible = false, clipped = false;
        Clip_Segment_To_Rectangle(p.x1, p.y1, p.x2, p.y2, Area.X_Min, Area.Y_Min, Area.X_Max, Area.Y_Max, q.x1, q.y1,
                                  q.x2, q.y2, visible, clipped);
        if (!visible) {
            ++Removed;
            continue;
        }
        if (clipped) ++Cut;
        out.push_back(q);
    }
    return out;
}

std::string Fence_Table_Error(const std::string& Message, const std::string& Name)
{
    return Message + (Name.empty() ? " - Error: No fence verticies table specified."
                                   : " - Error: Opening the fence verticies table " + Quoted(Name));
}

bool Fence_Table_Exists(Tdmf& Module, const std::string& Name)
{
    return !Name.empty() && XYPair_Id(Module.dmConnection, Name) >= 0;
}

TVN_Panels::TVN_Panels(Tdmf* Module) : fModule(Module) {}

Tdmf& TVN_Panels::Module() const
{
    // The fallback is looked up at each call, so a list built without a module uses whichever
    // project module is current at that moment.
    Tdmf* m = fModule ? fModule : dmf;
    if (!m) throw std::logic_error("Assertion failure");
    return *m;
}

// The ends are parameters by value, so snapping does not change the caller's coordinates. False
// means the panel was dropped, which the callers here do not treat as an error.
bool TVN_Panels::Add_Panel(double X1, double Y1, double X2, double Y2, bool Snap)
{
    if (Snap) {
        Module().ClosestPoint(X1, Y1, true);
        Module().ClosestPoint(X2, Y2, true);
    }
    // Tested after snapping, because both ends can snap to the same point.
    if (!(std::hypot(X2 - X1, Y2 - Y1) > 0)) return false;
    Add(X1, Y1, X2, Y2);
    return true;
}

bool TVN_Panels::Add_Panels(TFencePanel Layout, const TMap_Rect& Area, const TPanel_Spacing& Spacing, bool Snap,
                            std::string& Error)
{
    std::vector<XY_Line_Type> panels;
    // The layout is complete before the first panel is added, so a refusal leaves the list as it
    // was. Accepted panels join those already held; nothing is cleared.
    if (!Fence_Layout_Panels(Layout, Area, Spacing, panels, Error)) return false;
    for (const XY_Line_Type& p : panels) Add_Panel(p.x1, p.y1, p.x2, p.y2, Snap);
    return true;
}

// With no spacing options stored, the distance is 0: layouts that need a spacing are refused with
// a message, while borders, cross and diagonal still work.
bool TVN_Panels::Add_Panels(TFencePanel Layout, bool Snap)
{
    TPanel_Spacing s;
    s.Fixed = Read_Opt_Bool("PANEL_SPACING", "FIXED", false);
    s.Counter = Read_Opt_Int("PANEL_SPACING", "COUNTER", 0);
    s.Distance = Read_Opt_Float("PANEL_SPACING", "DISTANCE", 0);
    TMap_Rect area;
    if (Project) area = {Project->X.Min, Project->Y.Min, Project->X.Max, Project->Y.Max};
    std::string error;
    if (Add_Panels(Layout, area, s, Snap, error)) return true;
    Devavu_Error(error, 0);
    return false;
}

// Writes two points per panel, start and then end, matching the four numbers per panel that
// LinesFromString takes.
std::string TVN_Panels::LinesAsString() const
{
    std::vector<xy_type> ends;
    for (const XY_Line_Type& p : *this) {
        ends.push_back(xy_type{p.x1, p.y1});
        ends.push_back(xy_type{p.x2, p.y2});
    }
    return Format_XY_List(ends);
}

void TVN_Panels::LinesFromString(const std::string& Value, bool Snap)
{
    static const TFormatSettings invariant;
    Clear();
    std::string text = Value;
    while (!Trim(text).empty()) {
        double v[4];
        for (double& x : v) {
            // Reading stops at the first missing or unreadable number and keeps the panels before
            // it: "0 0 10 0 5 5" gives one panel, and the incomplete rest is dropped.
            const std::string token = Pop_Token(text, ' ');
            if (token.empty() || !Try_Str_To_Float_Lenient(token, x, invariant)) return;
        }
        Add_Panel(v[0], v[1], v[2], v[3], Snap);
    }
}

// Adds to the present list, so a caller that wants a replacement clears first. The dataset is left
// closed, even if it came in open.
void TVN_Panels::Load_From_Dataset(TDataSet& DataSet, bool Snap)
{
    if (!DataSet.Active()) DataSet.Open();
    for (DataSet.First(); !DataSet.Eof(); DataSet.Next())
        Add_Panel(DataSet.FieldByName("X1").AsFloat(), DataSet.FieldByName("Y1").AsFloat(),
                  DataSet.FieldByName("X2").AsFloat(), DataSet.FieldByName("Y2").AsFloat(), Snap);
    DataSet.Close();
}

// Rows are appended after those the dataset already has.
void TVN_Panels::Save_To_Dataset(TDataSet& DataSet) const
{
    for (const XY_Line_Type& p : *this) {
        DataSet.Append();
        DataSet.FieldByName("X1").SetAsFloat(p.x1);
        DataSet.FieldByName("Y1").SetAsFloat(p.y1);
        DataSet.FieldByName("X2").SetAsFloat(p.x2);
        DataSet.FieldByName("Y2").SetAsFloat(p.y2);
        DataSet.Post();
    }
}

bool TVN_Panels::Load_Table(const std::string& Name, bool Snap)
{
    TFDConnection& c = Module().dmConnection;
    std::unique_ptr<TDataSet> rows;
    try {
        const std::int32_t id = Name.empty() ? -1 : XYPair_Id(c, Name);
        // Thrown to share the handler below, so a missing table and a failed query give the same
        // kind of message.
        if (id < 0) throw std::runtime_error("Table not found");
        c.ExecSQL("SELECT {id X1}, {id Y1}, {id X2}, {id Y2} FROM {id tXYPair} WHERE {id ProjectTablesId} = :id "
                  "ORDER BY {id SortOrder}, {id Id}",
                  rows, {TVariant(id)});
    } catch (const std::exception& e) {
        Devavu_Error(Fence_Table_Error(e.what(), Name), 0);
        return false;
    }
    // Cleared only once the query has succeeded; after a failure the list still holds its former
    // panels.
    Clear();
    Load_From_Dataset(*rows, Snap);
    return true;
}

bool TVN_Panels::Save_Table(const std::string& Name)
{
    TFDConnection& c = Module().dmConnection;
    std::int32_t id = -1;
    try {
        if (Name.empty()) throw std::runtime_error("No table name");
        id = XYPair_Id(c, Name);
        if (id < 0) {
            c.ExecSQL("INSERT INTO {id ProjectTables} ({id TableName}, {id TableType}) VALUES (:n, :t)",
                      {TVariant(Name), TVariant(std::string("XYPair"))});
            // The new key must be fetched right after the insert, before another insert replaces
            // it.
            id = static_cast<std::int32_t>(c.GetLastAutoGenValue());
        }
    } catch (const std::exception& e) {
        Devavu_Error(Fence_Table_Error(e.what(), Name), 0);
        return false;
    }
    // Old rows and new ones in one transaction: a failed insert keeps what was stored.
    TTransaction_Guard tx(c);
    c.ExecSQL("DELETE FROM {id tXYPair} WHERE {id ProjectTablesId} = :id", {TVariant(id)});
    // Numbers run from 1 in list order; Load_Table sorts by them to restore that order.
    std::int32_t order = 0;
    for (const XY_Line_Type& p : *this)
        c.ExecSQL("INSERT INTO {id tXYPair} ({id ProjectTablesId}, {id SortOrder}, {id X1}, {id Y1}, {id X2}, {id Y2}) "
                  "VALUES (:id, :s, :a, :b, :c, :d)",
                  {TVariant(id), TVariant(static_cast<double>(++order)), TVariant(p.x1), TVariant(p.y1),
                   TVariant(p.x2), TVariant(p.y2)});
    tx.Commit();
    return true;
}

// Adds the rows to the present list without clearing it. The table has no sort column here, so
// FenceId gives the order.
void TVN_Panels::Load_Fence_Table(bool Snap)
{
    std::unique_ptr<TDataSet> rows;
    Module().dmConnection.ExecSQL("SELECT {id X1}, {id Y1}, {id X2}, {id Y2} FROM {id Fence} ORDER BY {id FenceId}", rows);
    Load_From_Dataset(*rows, Snap);
}

// Replaces the whole Fence table. Delete and inserts share one transaction, so the old rows are
// gone only once all the new ones are in.
void TVN_Panels::Save_Fence_Table() const
{
    TFDConnection& c = Module().dmConnection;
    TTransaction_Guard tx(c);
    c.ExecSQL("DELETE FROM {id Fence}");
    for (const XY_Line_Type& p : *this)
        c.ExecSQL("INSERT INTO {id Fence} ({id X1}, {id Y1}, {id X2}, {id Y2}) VALUES (:a, :b, :c, :d)",
                  {TVariant(p.x1), TVariant(p.y1), TVariant(p.x2), TVariant(p.y2)});
    tx.Commit();
}

// Copies without snapping or a length test, so panels that Add_Panel would drop are kept here.
void TVN_Panels::Assign(const std::vector<XY_Line_Type>& Items)
{
    Clear();
    for (const XY_Line_Type& p : Items) Add(p);
}
