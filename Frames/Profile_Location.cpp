/*
 * Holds one straight profile line, which clicks, settings, a stored table or a datasheet fill in
 * and which drawing and saving read back. The flag new_panel tells which end the next click sets,
 * and drawing uses it to choose between a start marker and the finished band. The project extents
 * have to be loaded before a truncating draw, since clipping, the outside test and the parallel
 * lines all use them. Drawing can change the data: a truncated line replaces the original, so a
 * later save writes the clipped ends. Failed table lookups are thrown as exceptions and turned
 * into one error message by the load and store methods.
 */
#include "Frames/Profile_Location.h"

#include "commands/Command_Features.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "database/VnDmF.h"
#include "datasheet/MiscTables.h"
#include "platform/DataSet.h"
#include "platform/FDConnection.h"
#include "platform/Field.h"
#include "settings/Devavu.h"
#include "settings/ProjectData.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <stdexcept>

namespace {

const char* const kProfile = "PROFILE";
const char* const kLog_Profile = "LOG_PROFILE";

TFDConnection& Connection()
{
    // Throwing here lets the load and store methods report a closed database through the same
    // catch block as a failed query.
    if (!dmf) throw std::runtime_error("No project database is open.");
    return dmf->dmConnection;
}

// The catalogue id of the named profile table; -1 when there is none.
std::int32_t Profile_Table_Id(TFDConnection& c, const std::string& Name)
{
    // The type is matched as well as the name, so a table of another kind that shares the name is
    // not taken for a profile table.
    const TVariant v = c.ExecSQLScalar(
        "SELECT {id ProjectTablesId} FROM {id ProjectTables} WHERE {id TableName} = :n AND {id TableType} = :t",
        {TVariant(Name), TVariant(std::string(MTableTypeNames[mttProfile]))});
    return v.IsNull() ? -1 : v.AsInteger();
}

// Brings an azimuth into one turn by whole turns: 450 becomes 90 and -30 becomes 330.
double Wrap_360(double a)
{
    while (a >= 360) a -= 360;
    while (a < 0) a += 360;
    return a;
}

}  // namespace

std::string Profile_Table_Error(const std::string& Reason, const std::string& Name)
{
    // The reason comes first in both forms, for example: Table not found - Error: Opening the
    // profile swath table "A".
    if (Name.empty()) return Reason + " - Error: No profile swath table specified.";
    return Reason + " - Error: Opening the profile swath table \"" + Name + "\"";
}

void TProfile_Location::Read_Project_Area()
{
    if (!Project) {
        X_Min = X_Max = Y_Min = Y_Max = 0;
        return;
    }
    X_Min = Project->X.Min;
    X_Max = Project->X.Max;
    Y_Min = Project->Y.Min;
    Y_Max = Project->Y.Max;
}

void TProfile_Location::Read_End_Points()
{
    // Only the end points are read; Swath, Truncate and new_panel keep their values, although
    // Save_Data writes the first two beside the end points.
    panel.x1 = Read_Opt_Float(kProfile, "X1", 0.0);
    panel.y1 = Read_Opt_Float(kProfile, "Y1", 0.0);
    panel.x2 = Read_Opt_Float(kProfile, "X2", 0.0);
    panel.y2 = Read_Opt_Float(kProfile, "Y2", 0.0);
}

void TProfile_Location::Add_Vertex(double X, double Y, bool Snap, bool Warn_User, Tdmf* Module,
                                   const std::function<void()>& Plot)
{
    // Snapping comes before the point is stored, so either end of the line can land on a collar.
    if (Snap && Module) Module->ClosestPoint(X, Y, true);
    if (new_panel) {
        panel.x1 = X;
        panel.y1 = Y;
        new_panel = false;
        return;
    }
    panel.x2 = X;
    panel.y2 = Y;
    // The band is drawn as complete; truncation happens while it is drawn.
    new_panel = true;
    // new_panel has to be true by now, because Plot_Items draws only the start marker while it is
    // false.
    if (Plot) Plot();
    if (Warn_User && Outside_Project() && Truncate)
        Devavu_Warning("One or more of your points are outside of the Project Dimensions and your profile has been truncated.", 0);
}

bool TProfile_Location::Outside_Project() const
{
    const auto out = [](double v, double lo, double hi) { return v < lo || v > hi; };
    return out(panel.x1, X_Min, X_Max) || out(panel.x2, X_Min, X_Max) || out(panel.y1, Y_Min, Y_Max) ||
           out(panel.y2, Y_Min, Y_Max);
}

bool TProfile_Location::Truncate_To_Project()
{
    if (!Truncate) return true;
    // The clipped ends go into a copy, so panel is left as it was when no part of the line is
    // visible.
    XY_Line_Type c = panel;
    bool visible = false, clipped = false;
    Clip_Segment_To_Rectangle(panel.x1, panel.y1, panel.x2, panel.y2, X_Min, Y_Min, X_Max, Y_Max, c.x1, c.y1, c.x2, c.y2,
                              visible, clipped);
    if (!visible) return false;
    if (clipped) panel = c;
    return true;
}

void TProfile_Location::Reset()
{
    // Swath, Truncate and Table_Name are not cleared, so the next line picked gets the same band
    // width.
    Use_Table = false;
    panel = {0, 0, 0, 0};
    new_panel = true;
}

std::array<xy_type, 4> TProfile_Location::Band_Corners(const XY_Line_Type& Line, double Swath)
{
    // Swath is laid off on both sides, so the band is twice as wide. A line from (0,0) to (0,100)
    // has azimuth 0; with a swath of 10 the corners are (10,0), (-10,0), (-10,100) and (10,100).
    // This order walks round the band, so the polygon does not cross itself.
    const double a = Azimuth_From_Delta(Line.x2 - Line.x1, Line.y2 - Line.y1);
    const double plus = Wrap_360(a + 90), minus = Wrap_360(a - 90);
    std::array<xy_type, 4> c{};
    Offset_By_Azimuth(Line.x1, Line.y1, plus, Swath, c[0].X, c[0].Y);
    Offset_By_Azimuth(Line.x1, Line.y1, minus, Swath, c[1].X, c[1].Y);
    Offset_By_Azimuth(Line.x2, Line.y2, minus, Swath, c[2].X, c[2].Y);
    Offset_By_Azimuth(Line.x2, Line.y2, plus, Swath, c[3].X, c[3].Y);
    return c;
}

std::vector<XY_Line_Type> TProfile_Location::Parallel_Profiles(double Direction, double Spacing, double Max_Distance) const
{
    std::vector<XY_Line_Type> out;
    const double spacing = std::fabs(Spacing), maximum = std::fabs(Max_Distance);
    // A spacing of 0 would never pass the maximum in the loop below, so it has to be turned away
    // here.
    if (std::fabs(spacing * maximum) < 1e-7) return out;
    // Direction is relative to the line: 90 puts the copies side by side at the full spacing,
    // while 0 slides them along the line itself.
    const double azimuth = Azimuth_From_Delta(panel.x2 - panel.x1, panel.y2 - panel.y1) + Direction;
    for (int k = 1;; ++k) {
        const double d = k * spacing;
        XY_Line_Type l{};
        Offset_By_Azimuth(panel.x1, panel.y1, azimuth, d, l.x1, l.y1);
        Offset_By_Azimuth(panel.x2, panel.y2, azimuth, d, l.x2, l.y2);
        // Starts as true so that lines are kept when no clipping is done.
        bool visible = true;
        if (Truncate) {
            XY_Line_Type c = l;
            bool clipped = false;
            Clip_Segment_To_Rectangle(l.x1, l.y1, l.x2, l.y2, X_Min, Y_Min, X_Max, Y_Max, c.x1, c.y1, c.x2, c.y2, visible,
                                      clipped);
            l = c;
        }
        if (visible) out.push_back(l);
        // The test looks at the next offset, after the current line is stored. With spacing 10 and
        // maximum 35 the offsets are 10, 20 and 30, as 40 is too far; with maximum 5 the line at
        // 10 is still returned.
        if ((k + 1) * spacing > maximum) break;
    }
    return out;
}

void TProfile_Location::Draw_Profile_Band(QImage& Image, const TMap_To_Pixel& Map, const XY_Line_Type& Line,
                                          const QColor& Fill, Qt::BrushStyle Hatch) const
{
    QPainter p(&Image);
    if (Swath > 0) {
        const std::array<xy_type, 4> c = Band_Corners(Line, Swath);
        QPolygonF band;
        for (const xy_type& v : c) band << Map(v.X, v.Y);
        p.setPen(Qt::NoPen);
        p.setBrush(QBrush(Fill, Hatch));
        p.drawPolygon(band);
        // A polyline is not closed by itself, so the first corner is repeated to draw the fourth
        // side.
        band << band.front();
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::blue, 1));
        p.drawPolyline(band);
    }
    // Drawn last so that the line lies on top of the hatching; without a swath it is all that is
    // drawn.
    p.setPen(QPen(QColor(255, 0, 255), 3));
    p.drawLine(Map(Line.x1, Line.y1), Map(Line.x2, Line.y2));
}

void TProfile_Location::Plot_Items(QImage& Image, const TMap_To_Pixel& Map, int Command)
{
    // While the end point is awaited the end is stale: only the start is marked, nothing clipped.
    if (!new_panel) {
        const QPointF at = Map(panel.x1, panel.y1);
        QPainter p(&Image);
        p.setPen(QPen(Qt::red, 1));
        p.drawLine(at + QPointF(-5, -5), at + QPointF(5, 5));
        p.drawLine(at + QPointF(-5, 5), at + QPointF(5, -5));
        return;
    }
    if (Swath <= 0) return;
    // Clipping comes before the parallel lines are made, so they are offset from the clipped ends.
    if (!Truncate_To_Project()) return;
    Draw_Profile_Band(Image, Map, panel, Qt::yellow, Qt::DiagCrossPattern);
    if (!Read_Opt_Bool("EXTRAS", "MULTIPRO", false) || !Command_Allows_Parallel_Profiles(Command)) return;
    const double spacing = Read_Opt_Float("MULTIPRO", "SPACING", 0), maximum = Read_Opt_Float("MULTIPRO", "MAXDIST", 0);
    // The same limit as in Parallel_Profiles, tested here so that the user gets a warning instead
    // of a missing set of lines.
    if (std::fabs(std::fabs(spacing) * std::fabs(maximum)) < 1e-7) {
        Devavu_Warning("The multi-profile spacing and maximum distance must be greater than 0.", 0);
        return;
    }
    bool odd = true;
    for (const XY_Line_Type& l : Parallel_Profiles(Read_Opt_Float("MULTIPRO", "DIRECTION", 0), spacing, maximum)) {
        if (odd)
            Draw_Profile_Band(Image, Map, l, QColor(0, 255, 0), Qt::BDiagPattern);
        else
            Draw_Profile_Band(Image, Map, l, QColor(0, 255, 255), Qt::FDiagPattern);
        // Colours alternate over the lines actually returned, so one dropped by clipping does not
        // use up a colour.
        odd = !odd;
    }
}

bool TProfile_Location::Save_Data(TScript_List* Kvcl)
{
    // With a table in use Kvcl is not written and the settings keep their former values.
    if (Use_Table) return Store_Profile_Table(Table_Name);
    Write_Opt_Double(Kvcl, kProfile, "X1", panel.x1);
    Write_Opt_Double(Kvcl, kProfile, "Y1", panel.y1);
    Write_Opt_Double(Kvcl, kProfile, "X2", panel.x2);
    Write_Opt_Double(Kvcl, kProfile, "Y2", panel.y2);
    Write_Opt_Double(Kvcl, kLog_Profile, "CLIP_DISTANCE", Swath);
    Write_Opt_Bool(Kvcl, kLog_Profile, "TRUNCATE", Truncate);
    return true;
}

bool TProfile_Location::Load_Profile_Table(const std::string& Name)
{
    std::unique_ptr<TDataSet> rows;
    try {
        if (Name.empty()) throw std::runtime_error("No table name");
        TFDConnection& c = Connection();
        const std::int32_t id = Profile_Table_Id(c, Name);
        if (id < 0) throw std::runtime_error("Table not found");
        // The column order is relied on below, where fields are read by position: 0 to 3 are the
        // end points and 4 is the swath. If the table has several rows, the lowest SortOrder wins,
        // then the lowest Id.
        c.ExecSQL("SELECT {id X1}, {id Y1}, {id X2}, {id Y2}, {id Swath} FROM {id tProfile} WHERE {id ProjectTablesId} = :id "
                  "ORDER BY {id SortOrder}, {id Id}",
                  rows, {TVariant(id)});
        rows->First();
        if (rows->Eof()) throw std::runtime_error("The table holds no profile");
    } catch (const std::exception& e) {
        Devavu_Error(Profile_Table_Error(e.what(), Name), 0);
        return false;
    }
    // A null field counts as 0. The members are changed only from here on, after the checks above
    // have passed.
    const auto value = [&](int i) { return rows->Fields()[i].IsNull() ? 0.0 : rows->Fields()[i].AsFloat(); };
    panel = {value(0), value(1), value(2), value(3)};
    Swath = value(4);
    Write_Opt_Double(nullptr, kLog_Profile, "CLIP_DISTANCE", Swath);
    Table_Name = Name;
    return true;
}

bool TProfile_Location::Store_Profile_Table(const std::string& Name)
{
    try {
        if (Name.empty()) throw std::runtime_error("No table name");
        TFDConnection& c = Connection();
        // The table must already be in the catalogue; storing fills it but does not create it.
        std::int32_t id = Profile_Table_Id(c, Name);
        if (id < 0) throw std::runtime_error("Table not found");
        // The old row goes only with the new one in: a failed insert rolls both back.
        TTransaction_Guard tx(c);
        c.ExecSQL("DELETE FROM {id tProfile} WHERE {id ProjectTablesId} = :id", {TVariant(id)});
        c.ExecSQL("INSERT INTO {id tProfile} ({id ProjectTablesId}, {id SortOrder}, {id X1}, {id Y1}, {id X2}, {id Y2}, "
                  "{id Swath}) VALUES (:id, 1, :a, :b, :c, :d, :s)",
                  {TVariant(id), TVariant(panel.x1), TVariant(panel.y1), TVariant(panel.x2), TVariant(panel.y2),
                   TVariant(Swath)});
        tx.Commit();
    } catch (const std::exception& e) {
        Devavu_Error(Profile_Table_Error(e.what(), Name), 0);
        return false;
    }
    return true;
}

std::unique_ptr<TCustomMiscTable> TProfile_Location::Items_To_Table() const
{
    auto t = std::make_unique<TProfile>();
    try {
        t->LoadTableDefinition("Temp Profile", nullptr);
        t->SetSourceTableName("Temp Profile");
        // The field names are the ones Items_From_Table reads, so the five values can go out to a
        // datasheet and come back.
        TDataSet& d = *t->DataSet;
        d.Append();
        d.FieldByName("X1").SetAsFloat(panel.x1);
        d.FieldByName("Y1").SetAsFloat(panel.y1);
        d.FieldByName("X2").SetAsFloat(panel.x2);
        d.FieldByName("Y2").SetAsFloat(panel.y2);
        d.FieldByName("Swath").SetAsFloat(Swath);
        d.Post();
    } catch (const std::exception& e) {
        Devavu_Error(std::string(e.what()) + " - Error: Opening the temporary profile swath table. ", 0);
    }
    return t;
}

void TProfile_Location::Items_From_Table(TCustomMiscTable& Table, TScript_List* Kvcl)
{
    // Cleared first, because Save_Data would otherwise write to the stored table instead of to the
    // settings and Kvcl.
    Use_Table = false;
    TDataSet* d = Table.DataSet.get();
    if (d && !d->Active()) d->Open();
    if (d) d->First();
    if (!d || d->Eof()) {
        // A missing dataset is treated like an empty one. Swath survives the reset, so Save_Data
        // then writes zero end points with the former swath.
        Reset();
    } else {
        panel = {d->FieldByName("X1").AsFloat(), d->FieldByName("Y1").AsFloat(), d->FieldByName("X2").AsFloat(),
                 d->FieldByName("Y2").AsFloat()};
        Swath = d->FieldByName("Swath").AsFloat();
    }
    Save_Data(Kvcl);
}
