/*
 * Draws a dated scale along the line between the first two vertices: the bar, its ticks, its date
 * labels and a title. Draw_Bar does all the layout and returns the box of line and texts; Draw
 * runs it on the real surface, while Update runs it on one without a device just to measure, so
 * both get their bounds from the same code. Steps are an interval times an increment, in days, and
 * sizes are percentages of the bar's length. DateToString makes the label texts from the user's
 * formats or the item's own mask.
 */
#include "plot2d/ZbDateBar.h"

#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/TextHelpers.h"
#include "platform/DbFormat.h"
#include "plot2d/GPrime.h"
#include "plot2d/Item_Options.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbDefaults.h"
#include "plot2d/ZbText.h"
#include "plot2d/ZbTextMetrics.h"

#include <algorithm>
#include <cmath>

namespace {

// Steps giving more marks than this are refused: a step far below the range would never end.
constexpr double Max_Marks = 100000;

// Azimuths run clockwise from north in degrees, hence sine for X: 0 gives (0, 1) and 90 gives (1,
// 0).
xy_type Unit(double az)
{
    const double a = az * M_PI / 180;
    return {std::sin(a), std::cos(a)};
}

xy_type operator*(const xy_type& a, double k) { return {a.X * k, a.Y * k}; }

double Normalized(double a)
{
    Normalize_Azimuth(a);
    return a;
}

int Whole(double a) { return static_cast<int>(Round_Half_Even(a)); }

Rectangle_Type Point_Rect(const xy_type& a, const xy_type& b)
{
    return New_Rectangle(std::min(a.X, b.X), std::min(a.Y, b.Y), std::max(a.X, b.X), std::max(a.Y, b.Y));
}

// The number of steps over the bar, or -1 when it has none.
int Step_Count(double dx, double dy, double step, double range)
{
    // The longer component is used on both sides of the division, so a vertical or horizontal bar
    // does not divide by its zero side.
    const double d = std::fabs(dx) > std::fabs(dy) ? dx : dy;
    // Equal dates would put the one mark at 0 / 0 along the bar.
    if (range == 0)
        return -1;
    // The length cancels out and |range / step| is left: 100 days in steps of 10 give 10 steps
    // and, as the callers' loops start at k = 0, 11 marks. A zero step or a bar of no length ends
    // as infinite or not a number and is refused, which also keeps the cast to int in range.
    const double n = std::fabs(d / (d * step / range));
    if (!std::isfinite(n) || n > Max_Marks)
        return -1;
    return static_cast<int>(Round_Half_Even(n));
}

TDateInterval Interval_From(std::int32_t v)
{
    return v >= diYear && v <= diMinute ? static_cast<TDateInterval>(v) : diYear;
}

TDateFormats Format_From(std::int32_t v)
{
    // Values past the named formats format with the custom pattern, as dfCustom does.
    return v >= 0 ? static_cast<TDateFormats>(std::min<std::int32_t>(v, dfCustom)) : dfShortDate;
}

// A pattern in Qt's letters (the user's locale patterns) in the mask letters.
std::string Qt_Pattern_To_Mask(const std::string& q)
{
    std::string out;
    for (size_t i = 0; i < q.size();) {
        const char c = q[i];
        // Repeats of a letter are taken as one run because their number is part of the meaning.
        // "dd.MM.yyyy HH:mm" comes out as "dd.mm.yyyy hh:nn": the mask has m for months and n for
        // minutes.
        size_t run = 1;
        while (i + run < q.size() && q[i + run] == c)
            ++run;
        if (c == '\'') {
            // Quoted text keeps its letters and only changes to double quotes. If the closing
            // quote is missing, the rest of the pattern is taken as text and the loop ends.
            const size_t end = q.find('\'', i + 1);
            const size_t stop = end == std::string::npos ? q.size() : end;
            out += '"' + q.substr(i + 1, stop - i - 1) + '"';
            i = stop + 1;
            continue;
        }
        switch (c) {
        case 'M': out.append(run, 'm'); break;
        case 'm': out.append(run, 'n'); break;
        case 'H': out.append(run, 'h'); break;
        case 'A':
        case 'a':
            out += "am/pm";
            if (i + 1 < q.size() && (q[i + 1] == 'P' || q[i + 1] == 'p'))
                ++i;
            run = 1;
            break;
        case 'd':
        case 'y':
        case 'h':
        case 's':
        case 'z': out.append(run, c); break;
        default:
            // Letters without a meaning here are quoted, or the formatter could read them as mask
            // codes. Signs such as / and : stay bare, the form in which Format_Date_Mask
            // recognises them.
            if (std::isalpha(static_cast<unsigned char>(c)))
                out += '"' + std::string(run, c) + '"';
            else
                out.append(run, c);
        }
        i += run;
    }
    return out;
}

}  // namespace

// A year is a flat 365 days, so yearly marks do not follow leap years: from 1 January 2020 one
// step leads to 31 December 2020. The return after the switch serves values outside the enum.
double Date_Interval_Days(TDateInterval Interval)
{
    switch (Interval) {
    case diYear: return 365;
    case diWeek: return 7;
    case diDay: return 1;
    case diHour: return 1.0 / 24;
    case diMinute: return 1.0 / 1440;
    }
    return 365;
}

std::string Date_Interval_Name(TDateInterval Interval)
{
    static const char* const names[] = {"Year", "Week", "Day", "Hour", "Minute"};
    return Interval <= diMinute ? names[Interval] : names[0];
}

std::string Format_Date_Mask(const std::string& Pattern, TDateTime Value)
{
    // The separators go in as quoted text, so that the formatter keeps them as they are.
    auto quoted = [](const std::string& s) { return s.find('"') == std::string::npos ? '"' + s + '"' : s; };
    std::string mask;
    // Holds the character that opened the current literal, so an apostrophe inside double quotes
    // does not close it. Within a literal, / and : are copied as they stand.
    char quote = 0;
    for (size_t i = 0; i < Pattern.size(); ++i) {
        const char c = Pattern[i];
        // Tested before the slash, or "am/pm" would lose its slash to the date separator. The step
        // of 4 plus the loop's own ++i passes all five characters.
        if (!quote && Pattern.size() - i >= 5 && Same_Text(Pattern.substr(i, 5), "am/pm")) {
            mask += Pattern.substr(i, 5);
            i += 4;
        } else if (quote) {
            mask += c;
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
            mask += c;
        } else if (c == '/')
            mask += quoted(User_Format.DateSeparator);
        else if (c == ':')
            mask += quoted(User_Format.TimeSeparator);
        else
            mask += c;
    }
    return FormatDateTimeMask(mask, Value);
}

std::string Date_Format_Pattern(TDateFormats Format)
{
    const TFormatSettings& f = User_Format;
    switch (Format) {
    case dfShortDate: return Qt_Pattern_To_Mask(f.ShortDateFormat);
    case dfShortDateTime: return Qt_Pattern_To_Mask(f.ShortDateFormat) + " " + Qt_Pattern_To_Mask(f.ShortTimeFormat);
    case dfLongDate: return Qt_Pattern_To_Mask(f.LongDateFormat);
    case dfLongDateTime: return Qt_Pattern_To_Mask(f.LongDateFormat) + " " + Qt_Pattern_To_Mask(f.LongTimeFormat);
    case dfShortTime: return Qt_Pattern_To_Mask(f.ShortTimeFormat);
    case dfLongTime: return Qt_Pattern_To_Mask(f.LongTimeFormat);
    default: return "";
    }
}

std::string TZbDatebar::DateToString(TDateFormats Format, TDateTime Date) const
{
    const TFormatSettings& f = User_Format;
    switch (Format) {
    case dfShortDate: return Format_Date_Time(f.ShortDateFormat, Date, f);
    case dfShortDateTime:
        return Format_Date_Time(f.ShortDateFormat, Date, f) + " " + Format_Date_Time(f.ShortTimeFormat, Date, f);
    case dfLongDate: return Format_Date_Time(f.LongDateFormat, Date, f);
    case dfLongDateTime:
        return Format_Date_Time(f.LongDateFormat, Date, f) + " " + Format_Date_Time(f.LongTimeFormat, Date, f);
    case dfShortTime: return Format_Date_Time(f.ShortTimeFormat, Date, f);
    case dfLongTime: return Format_Date_Time(f.LongTimeFormat, Date, f);
    default: return Format_Date_Mask(fCustomFormat, Date);
    }
}

void TZbDatebar::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbLine: fLineType = Reader.ReadLType(); break;
    case zbValue1: fDate1 = Reader.ReadDouble(); break;
    case zbValue2: fDate2 = Reader.ReadDouble(); break;
    case zbDateFormat: fDateFormat = Format_From(Reader.ReadInteger()); break;
    case zbCustomFormat: fCustomFormat = Reader.ReadString(); break;
    case zbLabelFG: fLabelFG = Reader.ReadInteger(); break;
    case zbLabelOpaque: fLabelOpaque = Reader.ReadBoolean(); break;
    case zbLabelBG: fLabelBG = Reader.ReadInteger(); break;
    case zbLabelsRight: fLabelsRight = Reader.ReadBoolean(); break;
    case zbSize: fCharSize = Reader.ReadDouble(); break;
    case zbParallel: fLabelsParallel = Reader.ReadBoolean(); break;
    case zbTickSize: fTickSize = Reader.ReadDouble(); break;
    case zbTickInterval: fTickInterval = Interval_From(Reader.ReadInteger()); break;
    case zbTickInc: fTickInc = Reader.ReadInteger(); break;
    case zbLabelInterval: fLabelInterval = Interval_From(Reader.ReadInteger()); break;
    case zbLabelInc: fLabelInc = Reader.ReadInteger(); break;
    case zbTitleColor: fTitleFG = Reader.ReadInteger(); break;
    case zbOpaque: fTitleOpaque = Reader.ReadBoolean(); break;
    case zbTitleBG: fTitleBG = Reader.ReadInteger(); break;
    case zbTitleSize: fTitleCharSize = Reader.ReadDouble(); break;
    case zbTitle: fTitle = Reader.ReadString(); break;
    case zbTitleParallel: fTitleParallel = Reader.ReadBoolean(); break;
    case zbTickStyle: fTickStyle = Reader.ReadInteger(); break;
    case zbName: fFontName = Reader.ReadString(); break;
    default: TZbLine::LoadProperty(flag, Reader);
    }
}

void TZbDatebar::Save(TVNWriter& Writer)
{
    // A bar without two vertices writes nothing at all, not even its class name, so it is gone
    // after saving and loading.
    if (IsEmpty() || fCount < 2)
        return;
    // The line's part comes first because it starts with the class name from which a reader makes
    // the item. Each tag below must match LoadProperty, and some are easy to mix up: zbSize and
    // zbParallel belong to the labels, zbOpaque to the title, and zbName is the font.
    TZbLine::Save(Writer);
    Writer.SaveLType(zbLine, fLineType);
    Writer.SaveReal(zbValue1, fDate1);
    Writer.SaveReal(zbValue2, fDate2);
    Writer.SaveInteger(zbDateFormat, fDateFormat);
    Writer.SaveString(zbCustomFormat, fCustomFormat);
    Writer.SaveInteger(zbLabelFG, fLabelFG);
    Writer.SaveBoolean(zbLabelOpaque, fLabelOpaque);
    Writer.SaveInteger(zbLabelBG, fLabelBG);
    Writer.SaveBoolean(zbLabelsRight, fLabelsRight);
    Writer.SaveReal(zbSize, fCharSize);
    Writer.SaveBoolean(zbParallel, fLabelsParallel);
    Writer.SaveReal(zbTickSize, fTickSize);
    Writer.SaveInteger(zbTickInterval, fTickInterval);
    Writer.SaveInteger(zbTickInc, fTickInc);
    Writer.SaveInteger(zbLabelInterval, fLabelInterval);
    Writer.SaveInteger(zbLabelInc, fLabelInc);
    Writer.SaveInteger(zbTitleColor, fTitleFG);
    Writer.SaveBoolean(zbOpaque, fTitleOpaque);
    Writer.SaveInteger(zbTitleBG, fTitleBG);
    Writer.SaveReal(zbTitleSize, fTitleCharSize);
    Writer.SaveString(zbTitle, fTitle);
    Writer.SaveBoolean(zbTitleParallel, fTitleParallel);
    Writer.SaveInteger(zbTickStyle, fTickStyle);
    Writer.SaveString(zbName, fFontName);
}

void TZbDatebar::SetDefaults(TCustomDefaults& D)
{
    // ClassName is virtual, so a derived kind keeps its defaults under its own name. GetDefaults
    // must use the same keys, as nothing else ties the two lists together.
    const std::string c = ClassName();
    D.WriteString(c, "LineType", fLineType.AsString());
    D.WriteFloat(c, "Value1", fDate1);
    D.WriteFloat(c, "Value2", fDate2);
    D.WriteInteger(c, "DateFormat", fDateFormat);
    D.WriteString(c, "CustomFormat", fCustomFormat);
    D.WriteInteger(c, "LabelFG", fLabelFG);
    D.WriteBool(c, "LabelOpaque", fLabelOpaque);
    D.WriteInteger(c, "LabelBG", fLabelBG);
    D.WriteBool(c, "LabelsRight", fLabelsRight);
    D.WriteInteger(c, "LabelInc", fLabelInc);
    D.WriteFloat(c, "CharSize", fCharSize);
    D.WriteBool(c, "LabelsParallel", fLabelsParallel);
    D.WriteFloat(c, "TickSize", fTickSize);
    D.WriteInteger(c, "TickInterval", fTickInterval);
    D.WriteInteger(c, "TickInc", fTickInc);
    D.WriteInteger(c, "LabelInterval", fLabelInterval);
    D.WriteInteger(c, "TitleColor", fTitleFG);
    D.WriteBool(c, "Opaque", fTitleOpaque);
    D.WriteInteger(c, "TitleBG", fTitleBG);
    D.WriteBool(c, "TitleParallel", fTitleParallel);
    D.WriteFloat(c, "TitleSize", fTitleCharSize);
    D.WriteString(c, "Title", fTitle);
    D.WriteInteger(c, "TickStyle", fTickStyle);
    D.WriteString(c, "Font", fFontName);
}

void TZbDatebar::GetDefaults(TCustomDefaults& D)
{
    const std::string c = ClassName();
    fLineType = Default_LType;
    fLineType.SetLine(D.ReadString(c, "LineType", Default_LType.AsString()));
    fDate1 = D.ReadFloat(c, "Value1", 0);
    fDate2 = D.ReadFloat(c, "Value2", 0);
    fDateFormat = Format_From(D.ReadInteger(c, "DateFormat", dfShortDate));
    fCustomFormat = D.ReadString(c, "CustomFormat", "");
    fLabelFG = D.ReadInteger(c, "LabelFG", 0);
    fLabelOpaque = D.ReadBool(c, "LabelOpaque", false);
    fLabelBG = D.ReadInteger(c, "LabelBG", 16777215);
    fLabelsRight = D.ReadBool(c, "LabelsRight", true);
    fLabelInc = D.ReadInteger(c, "LabelInc", 10);
    // With the defaults here a bar 200 long gets labels 3 high, ticks of 2 and a title 4 high,
    // before vertical exaggeration is applied to the texts.
    fCharSize = D.ReadFloat(c, "CharSize", 1.5);
    fLabelsParallel = D.ReadBool(c, "LabelsParallel", false);
    fTickSize = D.ReadFloat(c, "TickSize", 1.0);
    fTickInterval = Interval_From(D.ReadInteger(c, "TickInterval", diDay));
    fTickInc = D.ReadInteger(c, "TickInc", 10);
    fLabelInterval = Interval_From(D.ReadInteger(c, "LabelInterval", diYear));
    fTitleFG = D.ReadInteger(c, "TitleColor", 0);
    fTitleOpaque = D.ReadBool(c, "Opaque", false);
    fTitleBG = D.ReadInteger(c, "TitleBG", 16777215);
    fTitleParallel = D.ReadBool(c, "TitleParallel", true);
    fTitleCharSize = D.ReadFloat(c, "TitleSize", 2.0);
    fTitle = D.ReadString(c, "Title", "Title");
    fTickStyle = D.ReadInteger(c, "TickStyle", 1);
    fFontName = D.ReadString(c, "Font", Application_Font_Name());
}

bool TZbDatebar::Hit(double x, double y)
{
    const double t = fParent ? fParent->Hit_Distance : 0;
    // Exaggeration stretches y on the screen, so the same reach is smaller in diagram units: 5 at
    // an exaggeration of 10 is 0.5 in y. A stored 0 counts as 1 to avoid dividing by it.
    const double vexag = fParent && fParent->Header().VExag != 0 ? fParent->Header().VExag : 1.0;
    const double tv = t / vexag;
    // Only a quick refusal. The bounds also cover labels and title, so a point inside them must
    // still pass the test against the line itself.
    if (!fVisible || x < fBounds.X_Min - t || x > fBounds.X_Max + t || y < fBounds.Y_Min - tv ||
        y > fBounds.Y_Max + tv)
        return false;
    const double tol = std::fabs(fBounds.Y_Max - fBounds.Y_Min) <= 1e-7 ? tv : t;
    const xy_type p{x, y};
    for (int i = 1; i < fCount && i < Capacity(); ++i) {
        const xy_type& a = fVertices[static_cast<size_t>(i - 1)];
        const xy_type& b = fVertices[static_cast<size_t>(i)];
        if (Point_Within_Segment_Span(a, b, p) && Point_Near_Line(a, b, p, tol))
            return true;
    }
    return false;
}

Rectangle_Type TZbDatebar::Draw_Bar(TVNSurface& Surface)
{
    const xy_type v0 = fVertices[0], v1 = fVertices[1];
    Rectangle_Type bounds = Point_Rect(v0, v1);
    Surface.Plot_Line(fLayerID, 2, TXYArray{v0, v1}, fLineType, 0.0);

    const double len = XY_Distance(v0, v1);
    const double az = XY_Azimuth(v0, v1);
    const double R = fDate2 - fDate1;
    const xy_type d = v1 - v0;
    const double st = Date_Interval_Days(fTickInterval) * fTickInc;
    const double sl = Date_Interval_Days(fLabelInterval) * fLabelInc;
    const double vexag = Surface.VertExag;

    // td points away from the label side, and labels are placed by subtraction. For a bar going
    // straight up with labels on the right, az is 0, td is 270 and t points left, so q - L lies to
    // the right.
    const double td = Normalized(fLabelsRight ? az - 90 : az + 90);
    const xy_type t = Unit(td) * (len * fTickSize / 100);
    // Styles 2 and 3 draw a tick on the label side, so the text starts two tick lengths out. D is
    // that extra length, zero for the other styles, and widens the gap before the title as well.
    const xy_type L = (fTickStyle == 2 || fTickStyle == 3) ? t * 2 : t;
    const xy_type D = L - t;

    // Ticks.
    const int N = Step_Count(d.X, d.Y, st, R);
    // Step_Count answers -1 when there are to be no marks, and then the loop does not run; an
    // answer of 0 still draws the mark at the start.
    for (int k = 0; k <= N; ++k) {
        const xy_type p = v0 + d * (k * st / R);
        switch (fTickStyle) {
        case 1: Surface.Plot_Line(fLayerID, 2, TXYArray{p, p + t}, fLineType, 0.0); break;
        case 2: Surface.Plot_Line(fLayerID, 2, TXYArray{p, p - t}, fLineType, 0.0); break;
        case 3: Surface.Plot_Line(fLayerID, 2, TXYArray{p - t, p + t}, fLineType, 0.0); break;
        default: break;
        }
    }

    // Labels.
    const double h = fCharSize * vexag * len / 100;
    double angle = fLabelsParallel ? az : (fLabelsRight ? az + 90 : az - 90);
    angle = Normalized(angle);
    // Text past 180 degrees would be upside down, so it is turned round: a parallel label on a bar
    // at 200 reads at 20.
    if (angle > 180)
        angle -= 180;
    int ha, va;
    if (fLabelsRight) {
        if (fLabelsParallel) {
            ha = 1;
            va = az < 180 ? 0 : 2;
        } else {
            ha = az <= 90 ? 0 : 2;
            va = 1;
        }
    } else {
        if (fLabelsParallel) {
            ha = 1;
            va = az < 180 ? 2 : 0;
        } else {
            ha = az < 90 ? 2 : 0;
            va = 1;
        }
    }
    // Greatest reach of the labels away from the bar, their height when parallel and their width
    // otherwise. It stays 0 without labels, and the title is shifted by it.
    double E = 0;
    const int M = Step_Count(d.X, d.Y, sl, R);
    double date = fDate1;
    for (int k = 0; k <= M; ++k) {
        const xy_type q = v0 + d * (k * sl / R);
        const std::string text = DateToString(fDateFormat, date);
        double w = 0, th = 0;
        Text_Width_And_Height(text, fFontName, h, w, th, vexag);
        E = std::max(E, fLabelsParallel ? th : w);
        bounds.Union(Surface.Plot_Text(fLayerID, text, fFontName, 0, q - L, ha, va, fLabelFG, h, Whole(angle),
                                       fLabelOpaque, fLabelBG, false, 0xFFFFFF));
        date += sl;
    }

    // Title.
    const double tsize = fTitleCharSize * len * vexag / 100;
    const double A = Normalized(fTitleParallel ? az : (fLabelsRight ? az + 90 : az - 90));
    const double od = A > 180 ? td - 180 : td;
    const xy_type mid{(v0.X + v1.X) / 2, (v0.Y + v1.Y) / 2};
    // Take a bar from (0, 0) to (0, 200) with labels on the right, a parallel title, style 1,
    // ticks of 2 and a widest label of 15: x is 2 + 15 + 0 = 17 and y is 100. Style 2 gives 4 + 15
    // + 2 = 21 instead.
    const xy_type anchor = mid - L - Unit(od) * E - D;
    int tha, tva;
    if (fLabelsRight) {
        tha = 1;
        if (fTitleParallel)
            tva = az < 180 ? 0 : 2;
        else
            tva = az < 180 ? 2 : 0;
    } else if (fTitleParallel) {
        tha = 1;
        tva = az < 180 ? 2 : 0;
    } else {
        tha = az < 90 ? 2 : 0;
        tva = 1;
    }
    bounds.Union(Surface.Plot_Text(fLayerID, fTitle, fFontName, 0, anchor, tha, tva, fTitleFG, tsize, Whole(A),
                                   fTitleOpaque, fTitleBG, false, 0xFFFFFF));
    return bounds;
}

void TZbDatebar::Draw(TVNSurface& Surface)
{
    // Draw_Bar reads slots 0 and 1, and fCount alone does not prove they exist, since SetCount
    // changes it without touching the storage.
    if (fCount < 2 || Capacity() < 2)
        return;
    fBounds = Draw_Bar(Surface);
}

void TZbDatebar::Update(double Vert_Exag)
{
    TZbLine::Update(Vert_Exag);
    if (fCount < 2 || Capacity() < 2)
        return;
    TVNSurface* own = fParent ? fParent->Drawing_Surface() : nullptr;
    // On a DXF surface no text is measured, and the bounds left by TZbLine::Update stand.
    if (own && own->Is_Dxf_Surface())
        return;
    // Measured on a surface without a device: nothing is painted, the text extents are the same.
    TVNSurface measure(nullptr);
    // Text heights are multiplied by VertExag and text extents depend on the font, so both are set
    // before Draw_Bar runs, or the box would not fit what Draw paints.
    measure.VertExag = Vert_Exag;
    if (own)
        measure.Font = own->Font;
    fBounds = Draw_Bar(measure);
    // The document's bounds must now also take in labels and title, which can reach past the
    // vertices.
    if (fParent)
        fParent->UpdateHeaderXY(fBounds);
}

bool TZbDatebar::EditOptions(const std::vector<std::string>& Layers)
{
    if (!Edit_Datebar_Options(*this, Layers))
        return false;
    // Sizes, formats and the title text all alter the box, so it is measured again after accepted
    // changes; a cancelled window returns above and leaves it alone.
    Update(fParent ? fParent->Header().VExag : 1.0);
    return true;
}
