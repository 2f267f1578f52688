/*
 * Loads, saves, draws, hit-tests and edits three text items that build on each other: plain text,
 * boxed text with an anchor, and a block of horizontal lines. Vertices, size, angle and alignment
 * are stored; the bounds and the box polygon Poly are derived from them by Update, which is
 * virtual, so shared code reaches the override of the actual item. A resize runs StartHandleDrag,
 * HandleDrag and EndHandleDrag in that order: the first two work in pixels on localRect and
 * moveRect, the last changes size and vertices in diagram units.
 */
#include "plot2d/ZbText.h"

#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbDefaults.h"
#include "plot2d/ZbTextMetrics.h"

#include <QGuiApplication>
#include <QFont>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace {

bool Equal_Within(double a, double b) { return std::fabs(a - b) <= 1e-7; }

xy_type Along(const xy_type& p, double az, double d)
{
    xy_type r{};
    Offset_XY_By_Azimuth(p, az, d, r);
    return r;
}

// Breaks at CR, LF or a CR LF pair, which counts once. The result has at least one entry: an empty
// text gives one empty line, and a closing break leaves an extra empty entry at the end.
std::vector<std::string> Split_Lines(const std::string& text)
{
    std::vector<std::string> out;
    std::string cur;
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            out.push_back(cur);
            cur.clear();
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else
            cur += ch;
    }
    out.push_back(cur);
    return out;
}

}  // namespace

std::string Application_Font_Name()
{
    // The cast gives null both without an application object and with a plain QCoreApplication,
    // which has no GUI font to ask for.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::font().family().toStdString();
    return "Arial";
}

// ================================================================== TZbText

void TZbText::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbAngle: fAngle = Reader.ReadInteger(); break;
    case zbSize: fSize = Reader.ReadDouble(); break;
    case zbHAlign: fHAlign = Reader.ReadInteger(); break;
    case zbVAlign: fVAlign = Reader.ReadInteger(); break;
    case zbOpaque: fOpaque = Reader.ReadBoolean(); break;
    case zbTitle: fText = Reader.ReadString(); break;
    case zbFontName: fFont_Name = Reader.ReadString(); break;
    case zbHalo: fHaloMode = Reader.ReadBoolean(); break;
    case zbFontStyle: fFont_Style = static_cast<TFontStyles>(Reader.ReadInteger() & 0x0F); break;
    case zbColor: fHaloColor = Reader.ReadInteger(); break;
    default: TZbBase::LoadProperty(flag, Reader);
    }
}

void TZbText::Init(TGPrime* AParent, std::int64_t ALayerID)
{
    TZbBase::Init(AParent, ALayerID);
    const TVNSurface* s = AParent ? AParent->Drawing_Surface() : nullptr;
    fFont_Name = s ? s->Font.Name : Application_Font_Name();
    fVertExag = 1.0;
    fHaloMode = false;
    fHaloColor = 0xFFFFFF;
}

void TZbText::Save(TVNWriter& Writer)
{
    if (IsEmpty())
        return;
    TZbBase::Save(Writer);
    Writer.SaveInteger(zbAngle, fAngle);
    Writer.SaveReal(zbSize, fSize);
    Writer.SaveInteger(zbHAlign, fHAlign);
    Writer.SaveInteger(zbVAlign, fVAlign);
    Writer.SaveBoolean(zbOpaque, fOpaque);
    Writer.SaveString(zbTitle, fText);
    Writer.SaveString(zbFontName, fFont_Name);
    Writer.SaveBoolean(zbHalo, fHaloMode);
    Writer.SaveInteger(zbFontStyle, fFont_Style);
    Writer.SaveInteger(zbColor, fHaloColor);
}

void TZbText::SetDefaults(TCustomDefaults& Defaults)
{
    const std::string c = ClassName();
    Defaults.WriteInteger(c, "Angle", fAngle);
    Defaults.WriteInteger(c, "HAlign", fHAlign);
    Defaults.WriteInteger(c, "VAlign", fVAlign);
    Defaults.WriteInteger(c, "Foreground", fForeground);
    Defaults.WriteBool(c, "Opaque", fOpaque);
    Defaults.WriteInteger(c, "Background", fBackground);
    Defaults.WriteString(c, "Font", fFont_Name);
}

void TZbText::GetDefaults(TCustomDefaults& Defaults)
{
    const std::string c = ClassName();
    // The fallback of 90 is an azimuth, so new text reads to the right: its direction (sin 90, cos
    // 90) is (1, 0).
    fAngle = Defaults.ReadInteger(c, "Angle", 90);
    fHAlign = Defaults.ReadInteger(c, "HAlign", 0);
    fVAlign = Defaults.ReadInteger(c, "VAlign", 0);
    fForeground = Defaults.ReadInteger(c, "Foreground", 0);
    fOpaque = Defaults.ReadBool(c, "Opaque", false);
    fBackground = Defaults.ReadInteger(c, "Background", 0xFFFFFF);
    fFont_Name = Defaults.ReadString(c, "Font", Application_Font_Name());
}

void TZbText::Draw_Line_Of_Text(TVNSurface& Surface, const std::string& line, const xy_type& at)
{
    Surface.Plot_Text(fLayerID, line, fFont_Name, fFont_Style, at, fHAlign, fVAlign, fForeground, fSize, fAngle,
                      fOpaque, fBackground, fHaloMode, fHaloColor);
}

void TZbText::Draw(TVNSurface& Surface)
{
    if (IsEmpty())
        return;
    Draw_Line_Of_Text(Surface, fText, fVertices[0]);
    Update(Surface.Vert_Exag());
}

void TZbText::DrawSelect(TVNSurface& Surface, bool VtxMode)
{
    if (std::fabs(Surface.Vert_Exag() - fVertExag) > 1e-7) {
        fVertExag = Surface.Vert_Exag();
        Update(fVertExag);
    }
    TZbBase::DrawSelect(Surface, VtxMode);
}

bool TZbText::Clip(TClipVnz& Clipper) { return fCount > 0 && Clipper.Inside_Region(fVertices[0]); }

void TZbText::ConvertCoords(TGConvert& Converter)
{
    Converter.ConvertHeight(fSize);
    for (int i = 0; i < fCount; ++i)
        Converter.ConvertXY(fVertices[static_cast<size_t>(i)]);
    Converter.ConvertZ(fVertExag);
    if (fCount > 0)
        fBounds = {{{fVertices[0].X, fVertices[0].Y, fVertices[0].X, fVertices[0].Y}}};
    if (fText.empty())
        fText = " ";
    Update(fVertExag);
}

void TZbText::StartHandleDrag(TVNSurface& Surface)
{
    // Y_Max goes to the top side because pixel y grows downwards. localRect keeps the rectangle
    // from the start of the drag, while moveRect follows the mouse.
    localRect = {Surface.x_local(fBounds.X_Min), Surface.y_local(fBounds.Y_Max), Surface.x_local(fBounds.X_Max),
                 Surface.y_local(fBounds.Y_Min)};
    moveRect = localRect;
    if (Surface.FCanvas)
        DrawRubberRect(*Surface.FCanvas, moveRect);
}

// Corners are numbered 0 top left, 1 top right, 2 bottom right, 3 bottom left. Each call starts
// again from localRect, so the increments are the whole way since the drag began, not the last
// step. Where text is centred the opposite side moves the other way, which keeps the middle in
// place: sides 100 and 200 with corner 1 pulled right by 10 become 90 and 210.
void TZbText::Resize_Rect(int x_incr, int y_incr, int VtxIndex)
{
    moveRect = localRect;
    TRect& r = moveRect;
    const bool hc = fHAlign == 1, vc = fVAlign == 1;
    switch (VtxIndex) {
    case 0:
        r.Left += x_incr;
        r.Top += y_incr;
        if (hc) r.Right -= x_incr;
        if (vc) r.Bottom -= y_incr;
        break;
    case 1:
        r.Right += x_incr;
        r.Top += y_incr;
        if (hc) r.Left -= x_incr;
        if (vc) r.Bottom -= y_incr;
        break;
    case 2:
        r.Right += x_incr;
        r.Bottom += y_incr;
        if (hc) r.Left -= x_incr;
        if (vc) r.Top -= y_incr;
        break;
    case 3:
        r.Left += x_incr;
        r.Bottom += y_incr;
        if (hc) r.Right -= x_incr;
        if (vc) r.Top -= y_incr;
        break;
    default: break;
    }
    const bool leftSide = VtxIndex == 0 || VtxIndex == 3;
    const bool topSide = VtxIndex == 0 || VtxIndex == 1;
    // For text that is not centred, the dragged side is put 8 pixels from the fixed one, even if
    // it was pulled past it: Left 197 and Right 200 with corner 0 give Left 192.
    if (r.Right - r.Left < 8) {
        if (hc) {
            r.Left -= 4;
            r.Right += 4;
        } else if (leftSide)
            r.Left = r.Right - 8;
        else
            r.Right = r.Left + 8;
    }
    if (r.Bottom - r.Top < 8) {
        if (vc) {
            r.Top -= 4;
            r.Bottom += 4;
        } else if (topSide)
            r.Top = r.Bottom - 8;
        else
            r.Bottom = r.Top + 8;
    }
}

void TZbText::HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex)
{
    // moveRect still holds the outline drawn last, so this call has to come before Resize_Rect
    // replaces it.
    DrawRubberRect(Canvas, moveRect);
    Resize_Rect(x_incr, y_incr, VtxIndex);
    DrawRubberRect(Canvas, moveRect);
}

// Scales the size by the mean of the width and height ratios. The increments are start minus end:
// with bounds 100 by 20, corner 1 dragged 10 right and 2 up gives x_incr -10 and y_incr -2, both
// ratios are 1.1, and the size grows by a tenth. Bounds without area change nothing, as they
// cannot be divided by.
void TZbText::Resize_By(double x_incr, double y_incr, int VtxIndex)
{
    const double W = fBounds.X_Max - fBounds.X_Min, H = fBounds.Y_Max - fBounds.Y_Min;
    if (W <= 0 || H <= 0)
        return;
    const double wr = (VtxIndex == 0 || VtxIndex == 3) ? (W + x_incr) / W : (W - x_incr) / W;
    const double hr = (VtxIndex == 0 || VtxIndex == 1) ? (H - y_incr) / H : (H + y_incr) / H;
    const double s = fSize * (wr + hr) / 2;
    // A corner dragged far past the opposite side can make the mean ratio zero or negative; a
    // positive size stays positive this way.
    fSize = s > 0 ? s : 0.05 * fSize;
}

void TZbText::EndHandleDrag(double x_incr, double y_incr, int VtxIndex)
{
    Resize_By(x_incr, y_incr, VtxIndex);
    if (fCount > 0) {
        // The origin follows a dragged side only where the text is aligned to that side.
        // Subtracting start minus end moves it along: a left side dragged from 50 to 40 gives
        // x_incr 10, and an origin at 50 goes to 40.
        if ((fHAlign == 0 && (VtxIndex == 0 || VtxIndex == 3)) || (fHAlign == 2 && (VtxIndex == 1 || VtxIndex == 2)))
            fVertices[0].X -= x_incr;
        if (fVAlign == 2 && (VtxIndex == 2 || VtxIndex == 3))
            fVertices[0].Y -= y_incr;
    }
    Update(1.0);
}

// The text dialogs belong to the viewer; without them nothing is edited.
bool TZbText::EditOptions(const std::vector<std::string>&) { return false; }

void TZbText::Update(double Vert_Exag)
{
    if (fCount <= 0) {
        ResetBounds();
        return;
    }
    fBounds = Text_Bounding_Rectangle(fSize, fFont_Name, fAngle, fHAlign, fVAlign, fText, fVertices[0], Vert_Exag);
}

// ================================================================== TZbAnchorText

void TZbAnchorText::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbBorder: fBorder = Reader.ReadBoolean(); break;
    case zbBorderLine: fBorderLine = Reader.ReadLType(); break;
    case zbFill: fFill = Reader.ReadBoolean(); break;
    case zbPlotLeader: fPlotLeader = Reader.ReadBoolean(); break;
    case zbLeaderLine: fLeaderLine = Reader.ReadLType(); break;
    default: TZbText::LoadProperty(flag, Reader);
    }
}

void TZbAnchorText::Save(TVNWriter& Writer)
{
    if (IsEmpty())
        return;
    TZbText::Save(Writer);
    Writer.SaveBoolean(zbBorder, fBorder);
    Writer.SaveLType(zbBorderLine, fBorderLine);
    Writer.SaveBoolean(zbFill, fFill);
    Writer.SaveBoolean(zbPlotLeader, fPlotLeader);
    Writer.SaveLType(zbLeaderLine, fLeaderLine);
    Writer.SaveInteger(zbAngle, fAngle);
}

void TZbAnchorText::SetDefaults(TCustomDefaults& Defaults)
{
    TZbText::SetDefaults(Defaults);
    const std::string c = ClassName();
    Defaults.WriteBool(c, "Border", fBorder);
    Defaults.WriteInteger(c, "BorderStyle", fBorderLine.Style);
    Defaults.WriteInteger(c, "BorderWidth", fBorderLine.Width);
    Defaults.WriteInteger(c, "BorderColor", fBorderLine.Color);
    Defaults.WriteBool(c, "BorderFill", fFill);
    Defaults.WriteInteger(c, "FillColor", fBackground);
    Defaults.WriteInteger(c, "LeaderStyle", fLeaderLine.Style);
    Defaults.WriteInteger(c, "LeaderWidth", fLeaderLine.Width);
    Defaults.WriteInteger(c, "LeaderColor", fLeaderLine.Color);
}

void TZbAnchorText::GetDefaults(TCustomDefaults& Defaults)
{
    // This call has to come first: it sets fBackground from the Background key, and the FillColor
    // key read below then replaces that value.
    TZbText::GetDefaults(Defaults);
    const std::string c = ClassName();
    auto style = [](int s) { return static_cast<TPenStyle>(s >= psSolid && s <= psAlternate ? s : psSolid); };
    fBorder = Defaults.ReadBool(c, "Border", true);
    fBorderLine.Style = style(Defaults.ReadInteger(c, "BorderStyle", 0));
    fBorderLine.Width = Defaults.ReadInteger(c, "BorderWidth", 1);
    fBorderLine.Color = Defaults.ReadInteger(c, "BorderColor", 0);
    fFill = Defaults.ReadBool(c, "BorderFill", false);
    fBackground = Defaults.ReadInteger(c, "FillColor", 0x00FFFF);
    fLeaderLine.Style = style(Defaults.ReadInteger(c, "LeaderStyle", 0));
    fLeaderLine.Width = Defaults.ReadInteger(c, "LeaderWidth", 1);
    fLeaderLine.Color = Defaults.ReadInteger(c, "LeaderColor", 0);
}

// Stretches the sine part by aVE and takes the angle again. atan only covers -90 to 90, so the
// signs of sine and cosine choose the quadrant. With aVE 2, 45 gives 63.4, 135 gives -63.4 + 180 =
// 116.6 and 315 gives -63.4 + 360 = 296.6.
double TZbAnchorText::Exaggerated_Azimuth(double a, double aVE)
{
    if (std::fabs(aVE - 1) <= 1e-7)
        return a;
    const double s = std::sin(a * Deg_To_Rad), c = std::cos(a * Deg_To_Rad);
    if (s == 0)
        return 0;
    if (c == 0)
        return 90;
    const double t = std::atan(aVE * s / c) * Rad_To_Deg;
    if (s > 0 && c > 0)
        return t;
    if (c < 0)
        return t + 180;
    return t + 360;
}

// s is the absolute sine of an already exaggerated azimuth, so 0 means straight up or down. With d
// 10 and aVE 2, a horizontal direction (s 1) gives 10 and a vertical one 1.05 * 10 / 2 = 5.25;
// with aVE 1 every direction gives 10.5.
double TZbAnchorText::Exaggerated_Distance(double s, double aVE, double d)
{
    if (std::fabs(aVE - 1) <= 1e-7)
        return 1.05 * d;
    if (std::fabs(s) <= 1e-7)
        return 1.05 * d / aVE;
    return d * s;
}

TZbAnchorText::TLines_Measure TZbAnchorText::Measure_Lines(double aVE) const
{
    TLines_Measure m;
    m.lines = Split_Lines(fText);
    for (const std::string& line : m.lines) {
        double w = 0, h = 0;
        Text_Width_And_Height(line.empty() ? std::string(" ") : line, fFont_Name, fSize, w, h, aVE);
        m.maxW = std::max(m.maxW, w);
        m.lineH = std::max(m.lineH, h);
    }
    if (m.lineH == 0)
        m.lineH = fSize;
    m.spacing = 1.2 * m.lineH;
    // The first line adds its height and each further one a full step: three lines of height 10
    // take 10 + 2 * 12 = 34.
    m.total = m.lineH + (static_cast<double>(m.lines.size()) - 1) * m.spacing;
    return m;
}

// Walks the box from its first corner along the reading direction, then 90 degrees clockwise, then
// back, and gives one place for each entry of m.lines in the same order. For size 10, maxW 48,
// total 10, azimuth 90, left alignment and aVE 1, W is 50 and H is 12; the 1.05 factor makes the
// corners (0, 0), (52.5, 0), (52.5, -12.6) and (0, -12.6) from an origin at (0, 0).
void TZbAnchorText::Build_Box(double aVE, const TLines_Measure& m, std::vector<xy_type>& places)
{
    const double W = m.maxW + 0.2 * fSize, H = 1.2 * m.total;
    Poly.assign(4, fCount > 0 ? fVertices[0] : xy_type{0, 0});
    const double aw = Exaggerated_Azimuth(fAngle, aVE);
    const double s = std::fabs(std::sin(aw * Deg_To_Rad));
    const double back = Exaggerated_Azimuth(fAngle + 180, aVE);
    // Vertex 0 is the middle of the first side for centred text and its end for right-aligned
    // text, so the first corner is set back. Opposite directions share the absolute sine s.
    if (fHAlign == 1)
        Poly[0] = Along(Poly[0], back, Exaggerated_Distance(s, aVE, W / 2));
    else if (fHAlign == 2)
        Poly[0] = Along(Poly[0], back, Exaggerated_Distance(s, aVE, W));
    Poly[1] = Along(Poly[0], aw, Exaggerated_Distance(s, aVE, W));
    const double a2 = Exaggerated_Azimuth(fAngle + 90, aVE);
    Poly[2] = Along(Poly[1], a2, Exaggerated_Distance(std::fabs(std::sin(a2 * Deg_To_Rad)), aVE, H));
    const double a3 = Exaggerated_Azimuth(fAngle + 180, aVE);
    Poly[3] = Along(Poly[2], a3, Exaggerated_Distance(std::fabs(std::sin(a3 * Deg_To_Rad)), aVE, W));
    // Left-aligned text starts a little inside the box, 45 degrees clockwise from the reading
    // direction, that is onwards and down. Other alignments start from vertex 0 itself.
    xy_type S = fCount > 0 ? fVertices[0] : xy_type{0, 0};
    if (fHAlign == 0) {
        const double a4 = Exaggerated_Azimuth(fAngle + 45, aVE);
        S = Along(Poly[0], a4, Exaggerated_Distance(std::fabs(std::sin(a4 * Deg_To_Rad)), aVE, 0.3 * m.lineH / aVE));
    }
    places.clear();
    const double down = Exaggerated_Azimuth(fAngle + 90, aVE);
    const double sd = std::fabs(std::sin(down * Deg_To_Rad));
    for (size_t i = 0; i < m.lines.size(); ++i)
        places.push_back(i == 0 ? S : Along(S, down, Exaggerated_Distance(sd, aVE, m.spacing * static_cast<double>(i))));
}

// Compares the middles of the four sides and keeps the earlier one on a tie. For a box from (0, 0)
// to (100, 20) and P at (130, 10) the answer is (100, 10). With fewer than four corners it returns
// a zeroed point.
xy_type TZbAnchorText::Nearest_Side_Midpoint(const xy_type& P) const
{
    xy_type best{};
    double bd = -1;
    for (size_t k = 0; k < 4 && Poly.size() >= 4; ++k) {
        const xy_type& a = Poly[k];
        const xy_type& b = Poly[(k + 1) % 4];
        const xy_type mid{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
        const double d = std::hypot(mid.X - P.X, mid.Y - P.Y);
        if (bd < 0 || d < bd) {
            bd = d;
            best = mid;
        }
    }
    return best;
}

// Build_Box is needed here for the line places only. The box it leaves in Poly, which slants with
// the text, is replaced by the upright rectangle around all lines, whose corners follow the handle
// numbers 0 to 3.
void TZbAnchorText::Update(double Vert_Exag)
{
    if (fCount <= 0) {
        ResetBounds();
        return;
    }
    const TLines_Measure m = Measure_Lines(Vert_Exag);
    std::vector<xy_type> places;
    Build_Box(Vert_Exag, m, places);
    Rectangle_Type r = Empty_Bounds();
    for (size_t i = 0; i < m.lines.size(); ++i)
        r.Union(Text_Bounding_Rectangle(fSize, fFont_Name, fAngle, fHAlign, fVAlign, m.lines[i], places[i], Vert_Exag));
    // Poly is set before the anchor widens r, so it encloses the text alone while fBounds also
    // takes in the anchor's X.
    Poly = {{r.X_Min, r.Y_Max}, {r.X_Max, r.Y_Max}, {r.X_Max, r.Y_Min}, {r.X_Min, r.Y_Min}};
    if (fCount > 1) {
        r.X_Min = std::min(r.X_Min, fVertices[1].X);
        r.X_Max = std::max(r.X_Max, fVertices[1].X);
    }
    fBounds = r;
}

// Needs a current Poly to find the nearest side, so the Draw methods call it last. An anchor lying
// on the origin gets no line.
void TZbAnchorText::Draw_Leader(TVNSurface& Surface)
{
    if (!fPlotLeader || fCount < 2)
        return;
    const xy_type& t = fVertices[0];
    const xy_type& a = fVertices[1];
    if (std::fabs(t.X - a.X) > 1e-7 || std::fabs(t.Y - a.Y) > 1e-7)
        Surface.Plot_Line(fLayerID, a, Nearest_Side_Midpoint(a), fLeaderLine);
}

void TZbAnchorText::Draw(TVNSurface& Surface)
{
    if (IsEmpty())
        return;
    VE = Surface.Vert_Exag();
    const TLines_Measure m = Measure_Lines(VE);
    std::vector<xy_type> places;
    Build_Box(VE, m, places);
    // Poly has to be plotted before Update below replaces the slanted box with the upright one.
    // The fill goes first so that it does not cover the border and the text.
    if (fFill)
        Surface.Plot_Colorfill(fLayerID, 4, Poly, fBackground, 100);
    if (fBorder)
        Surface.Plot_Polygon(fLayerID, 4, Poly, fBorderLine);
    for (size_t i = 0; i < m.lines.size(); ++i)
        Draw_Line_Of_Text(Surface, m.lines[i], places[i]);
    Update(VE);
    Draw_Leader(Surface);
}

// A point counts inside Poly or close to the straight line from vertex 0 to the anchor. That line
// is tried only if the leader is plotted and its ends differ.
bool TZbAnchorText::Hit(double x, double y)
{
    if (!fVisible)
        return false;
    const xy_type p{x, y};
    if (Poly.size() >= 4 && Point_In_Polygon(p, Poly, 4))
        return true;
    if (fPlotLeader && fCount >= 2 && Point_Within_Segment_Span(fVertices[0], fVertices[1], p) &&
        fVertices[0] != fVertices[1])
        return Point_Near_Line(fVertices[0], fVertices[1], p, fParent ? fParent->Hit_Distance : 0);
    return false;
}

// Returns the index the drag methods take: 0 to 3 for a corner, 4 for the anchor, -1 for none. The
// anchor is tried first and so wins over a corner under it.
int TZbAnchorText::SizeHit(double x, double y, const xy_type& HandleSz)
{
    if (!fVisible)
        return -1;
    auto near = [&](double px, double py) { return std::fabs(px - x) <= HandleSz.X && std::fabs(py - y) <= HandleSz.Y; };
    if (fCount > 1 && near(fVertices[1].X, fVertices[1].Y))
        return 4;
    if (Poly.size() >= 4) {
        if (near(Poly[0].X, Poly[0].Y))
            return 0;
        if (near(Poly[0].X, Poly[3].Y))
            return 3;
    }
    if (near(fBounds.X_Max, fBounds.Y_Max))
        return 1;
    if (near(fBounds.X_Max, fBounds.Y_Min))
        return 2;
    return -1;
}

void TZbAnchorText::DrawSelect(TVNSurface& Surface, bool VtxMode)
{
    if (IsEmpty() || !fVisible)
        return;
    for (size_t k = 0; k < Poly.size() && k < 4; ++k)
        DrawHandle(Surface, Poly[k], VtxMode, false);
    if (fCount > 1)
        DrawHandle(Surface, fVertices[1], VtxMode, true);
}

// fCount, not the size of fVertices, is the number of vertices in use; room is added 64 slots at a
// time. The result is the new vertex's index.
int TZbAnchorText::AddVertex(const xy_type& xy)
{
    if (fCount >= Capacity())
        fVertices.resize(static_cast<size_t>(fCount) + 64, xy_type{0, 0});
    fVertices[static_cast<size_t>(fCount)] = xy;
    return fCount++;
}

bool TZbAnchorText::Clip(TClipVnz& Clipper)
{
    const int anchor = fCount > 1 ? 1 : 0;
    return fCount > 0 && Clipper.Inside_Region(fVertices[static_cast<size_t>(anchor)]);
}

void TZbAnchorText::ConvertCoords(TGConvert& Converter)
{
    TZbText::ConvertCoords(Converter);
    for (xy_type& p : Poly)
        Converter.ConvertXY(p);
}

// Gives the middle of the side facing A in pixels, with left and right tried before top and
// bottom. For a rectangle from (100, 50) to (200, 70), A at (250, 10) gives (200, 60) and A at
// (150, 10) gives (150, 50). A point inside gets the bottom side.
TPoint TZbAnchorText::Attach_Point(const TRect& R, const TPoint& A)
{
    const int cx = (R.Left + R.Right) / 2, cy = (R.Top + R.Bottom) / 2;
    if (A.X < R.Left)
        return {R.Left, cy};
    if (A.X > R.Right)
        return {R.Right, cy};
    return A.Y < R.Top ? TPoint{cx, R.Top} : TPoint{cx, R.Bottom};
}

void TZbAnchorText::StartHandleDrag(TVNSurface& Surface)
{
    if (Poly.size() < 4 || fCount < 2)
        return;
    localRect = {Surface.x_local(Poly[0].X), Surface.y_local(Poly[0].Y), Surface.x_local(Poly[2].X),
                 Surface.y_local(Poly[2].Y)};
    moveRect = localRect;
    AnchorXY = {Surface.x_local(fVertices[1].X), Surface.y_local(fVertices[1].Y)};
    MAnchorXY = AnchorXY;
    if (Surface.FCanvas) {
        DrawRubberRect(*Surface.FCanvas, moveRect);
        const TPoint p = Attach_Point(moveRect, MAnchorXY);
        DrawRubberLine(*Surface.FCanvas, p.X, p.Y, MAnchorXY.X, MAnchorXY.Y);
    }
}

void TZbAnchorText::HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex)
{
    if (VtxIndex == 4) {
        // The old leader is drawn again while MAnchorXY still holds its end. The attach point is
        // then looked up anew, as the anchor may now face another side.
        TPoint p = Attach_Point(moveRect, MAnchorXY);
        DrawRubberLine(Canvas, p.X, p.Y, MAnchorXY.X, MAnchorXY.Y);
        MAnchorXY = {AnchorXY.X + x_incr, AnchorXY.Y + y_incr};
        p = Attach_Point(moveRect, MAnchorXY);
        DrawRubberLine(Canvas, p.X, p.Y, MAnchorXY.X, MAnchorXY.Y);
        return;
    }
    TZbText::HandleDrag(Canvas, x_incr, y_incr, VtxIndex);
}

void TZbAnchorText::EndHandleDrag(double x_incr, double y_incr, int VtxIndex)
{
    if (VtxIndex == 4) {
        if (fCount > 1) {
            fVertices[1].X -= x_incr;
            fVertices[1].Y -= y_incr;
        }
        return;
    }
    Resize_By(x_incr, y_incr, VtxIndex);
    if (fCount > 0 && (VtxIndex == 0 || VtxIndex == 1)) {
        fVertices[0].Y -= y_incr * VE / 2;
        if (VtxIndex == 0)
            fVertices[0].X -= x_incr;
    }
    Update(1.0);
}

void TZbAnchorText::StartMove(TVNSurface& Surface)
{
    if (Poly.size() < 4 || fCount < 2)
        return;
    localRect = {Surface.x_local(Poly[0].X), Surface.y_local(Poly[0].Y), Surface.x_local(Poly[2].X),
                 Surface.y_local(Poly[2].Y)};
    moveRect = localRect;
    AnchorXY = {Surface.x_local(fVertices[1].X), Surface.y_local(fVertices[1].Y)};
    XY = Attach_Point(moveRect, AnchorXY);
    if (Surface.FCanvas) {
        DrawRubberRect(*Surface.FCanvas, moveRect);
        DrawRubberLine(*Surface.FCanvas, XY.X, XY.Y, AnchorXY.X, AnchorXY.Y);
    }
}

void TZbAnchorText::Move(TCanvas& Canvas, int x_offset, int y_offset)
{
    DrawRubberLine(Canvas, XY.X, XY.Y, AnchorXY.X, AnchorXY.Y);
    TZbBase::Move(Canvas, x_offset, y_offset);
    XY = Attach_Point(moveRect, AnchorXY);
    DrawRubberLine(Canvas, XY.X, XY.Y, AnchorXY.X, AnchorXY.Y);
}

void TZbAnchorText::EndMove(double x_offset, double y_offset)
{
    // The anchor, vertex 1, stays where it is when the text is moved. The offsets are start minus
    // end, hence the minus signs.
    if (fCount > 0) {
        fVertices[0].X -= x_offset;
        fVertices[0].Y -= y_offset;
    }
    fBounds.Offset(-x_offset, -y_offset);
    for (xy_type& p : Poly)
        p.Offset(-x_offset, -y_offset);
    if (fParent)
        fParent->UpdateHeaderXY(fBounds);
}

bool TZbAnchorText::EditOptions(const std::vector<std::string>&) { return false; }

// ================================================================== TZbBlockText

void TZbBlockText::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    if (flag == zbTable)
        fLines = Split_Lines(Reader.ReadString());
    else
        TZbAnchorText::LoadProperty(flag, Reader);
    // A text's final line break leaves an empty last entry, which is no line of its own.
    if (flag == zbTable && !fLines.empty() && fLines.back().empty())
        fLines.pop_back();
}

void TZbBlockText::Init(TGPrime* AParent, std::int64_t ALayerID)
{
    TZbAnchorText::Init(AParent, ALayerID);
    fLines.clear();
    fHaloMode = false;
    fHaloColor = 0xFFFFFF;
}

void TZbBlockText::Save(TVNWriter& Writer)
{
    if (IsEmpty())
        return;
    TZbAnchorText::Save(Writer);
    std::string text;
    // Every line ends in CR LF, the last one too. LoadProperty drops just one empty entry at the
    // end, so blank closing lines survive: "A" and "" are read as "A", "", "" and cut back to two.
    for (const std::string& l : fLines)
        text += l + "\r\n";
    Writer.SaveString(zbTable, text);
}

// Sets Poly, MaxTxt (the widest line) and three distances: b is the step between lines, m the
// margin, c an extra drop above the first line. With maxH 10 and aVE 1, c is |11 - 10| = 1, b is
// 11 and m is 1.1.
bool TZbBlockText::Block_Box(double aVE, bool zero_height_is_size, double& b, double& m, double& c)
{
    if (fCount < 2 || fLines.empty())
        return false;
    double maxW = 0, maxH = 0;
    int last = -1;
    MaxTxt.clear();
    for (size_t i = 0; i < fLines.size(); ++i) {
        if (fLines[i].empty())
            continue;
        double w = 0, h = 0;
        Text_Width_And_Height(fLines[i], fFont_Name, fSize, w, h, aVE);
        if (w > maxW) {
            maxW = w;
            MaxTxt = fLines[i];
        }
        maxH = std::max(maxH, h);
        last = static_cast<int>(i);
    }
    // Empty lines after the last filled one are not counted, those in between are: "a", "", "b",
    // "" makes three rows. If all are empty, all count.
    const int rows = last >= 0 ? last + 1 : static_cast<int>(fLines.size());
    if (maxH == 0 && zero_height_is_size)
        maxH = fSize;
    const double ve = aVE == 0 ? 1 : aVE;
    c = std::fabs(1.1 * maxH / ve - maxH);
    b = maxH + c;
    m = 0.1 * b;
    Poly.assign(4, fVertices[0]);
    Poly[1] = {Poly[0].X + maxW + 2 * m, Poly[0].Y};
    Poly[2] = {Poly[1].X, Poly[0].Y - 2 * m - (rows - 1) * b + c + 0.15 * b};
    Poly[3] = {Poly[0].X, Poly[2].Y};
    return true;
}

void TZbBlockText::Update(double Vert_Exag)
{
    double b = 0, m = 0, c = 0;
    if (!Block_Box(Vert_Exag, true, b, m, c)) {
        ResetBounds();
        return;
    }
    Rectangle_Type r = Empty_Bounds();
    for (const xy_type& p : Poly)
        r.Union(Rectangle_Type{{{p.X, p.Y, p.X, p.Y}}});
    const xy_type& a = fVertices[1];
    r.Union(Rectangle_Type{{{a.X, a.Y, a.X, a.Y}}});
    fBounds = r;
}

void TZbBlockText::Draw(TVNSurface& Surface)
{
    VE = Surface.Vert_Exag();
    Update(VE);
    if (IsEmpty())
        return;
    double b = 0, m = 0, c = 0;
    if (!Block_Box(VE, false, b, m, c))
        return;
    if (fFill)
        Surface.Plot_Colorfill(fLayerID, 4, Poly, fBackground, 100);
    if (fBorder)
        Surface.Plot_Polygon(fLayerID, 4, Poly, fBorderLine);
    // Lines run to the right whatever fAngle and fHAlign say. With m 1.1, c 1 and b 11, an origin
    // at (0, 0) puts the first line at (1.1, -2.1) and the second at (1.1, -13.1); an empty line
    // takes a step too.
    xy_type P{fVertices[0].X + m, fVertices[0].Y - m - c};
    for (const std::string& line : fLines) {
        Surface.Plot_Text(fLayerID, line, fFont_Name, fFont_Style, P, 0, 0, fForeground, fSize, 90, false, fBackground,
                          fHaloMode, fHaloColor);
        P.Y -= b;
    }
    Draw_Leader(Surface);
}

bool TZbBlockText::EditOptions(const std::vector<std::string>&) { return false; }
