/*
 * Implements the plot items that sit on a single point: a circle or simple shape, a vector symbol,
 * a raster symbol, and a container that holds many vector symbols as compact records. The single
 * items keep their anchor in vertex 0 and their size in their own fields, and Update turns both
 * into fBounds and passes these to the parent's header, so it has to follow a change of size or
 * position. A handle drag runs StartHandleDrag, HandleDrag for the moves, then EndHandleDrag; the
 * first two share fStartRect and fMoveRect for the rubber outline, and the last changes the item.
 * The container fills a temporary TZbSymbol from a record whenever it saves, clips, converts or
 * measures, but draws straight from the records.
 */
#include "plot2d/ZbPoints.h"

#include "plot2d/Clip_VNZ.h"
#include "plot2d/GPrime.h"
#include "plot2d/Item_Options.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbDefaults.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace {

// The default line goes in as the fallback text, so a missing key is parsed like a stored one and
// yields Default_LType.
LType Read_Line(TCustomDefaults& d, const std::string& section, const std::string& key)
{
    LType l = Default_LType;
    l.SetLine(d.ReadString(section, key, Default_LType.AsString()));
    return l;
}

// Y_Max becomes the top because pixel rows count downwards while plot coordinates count upwards.
TRect Screen_Bounds(TVNSurface& s, const Rectangle_Type& b)
{
    return {s.x_local(b.X_Min), s.y_local(b.Y_Max), s.x_local(b.X_Max), s.y_local(b.Y_Min)};
}

// Not-xor drawing undoes itself: the same ellipse drawn a second time restores the pixels. Callers
// therefore erase by repeating the call with an unchanged rectangle. The pen mode is put back to
// pmCopy, but pen colour, pen width and brush style stay as set here.
void Rubber_Ellipse(TCanvas& c, const TRect& r)
{
    c.Pen.Color = clNavy;
    c.Pen.Width = 2;
    c.Pen.Mode = pmNotXor;
    c.Brush.Style = bsClear;
    c.Ellipse(r.Left, r.Top, r.Right, r.Bottom);
    c.Pen.Mode = pmCopy;
}

// A rectangle narrower or lower than 4 pixels becomes 4 pixels around its centre.
TRect At_Least_4(TRect r, bool square)
{
    const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
    // In square mode the width alone decides and both directions are replaced: {10, 20, 12, 22}
    // has its centre at 11, 21 and becomes {9, 19, 13, 23}. A rectangle turned inside out has a
    // negative width and is caught by the same test.
    if (square) {
        if (r.Right - r.Left < 4)
            r = {cx - 2, cy - 2, cx + 2, cy + 2};
        return r;
    }
    // Here the directions are treated apart: {100, 50, 90, 80} has width -10 and becomes 93 to 97
    // across, while its height of 30 stays.
    if (r.Right - r.Left < 4) {
        r.Left = cx - 2;
        r.Right = cx + 2;
    }
    if (r.Bottom - r.Top < 4) {
        r.Top = cy - 2;
        r.Bottom = cy + 2;
    }
    return r;
}

// The qualified name forces the base conversion of the vertices. A virtual call would land in the
// override that called this helper and recurse without end.
void Convert_Vertex(TZbBase& item, TGConvert& Converter) { item.TZbBase::ConvertCoords(Converter); }

}  // namespace

// Corners around x, y with r as the half size, y counting upwards. The first corner is not
// repeated at the end, and sCircle or an unknown shape gives an empty list.
TXYArray Shape_Points(TShape Shape, double x, double y, double r)
{
    switch (Shape) {
    case sSquare: return {{x - r, y - r}, {x + r, y - r}, {x + r, y + r}, {x - r, y + r}};
    case sTriangle: return {{x, y + r}, {x - r, y - r}, {x + r, y - r}};
    case sDiamond: return {{x, y + r}, {x + r, y}, {x, y - r}, {x - r, y}};
    case sStar: {
        TXYArray pts;
        for (int i = 0; i < 10; ++i) {
            // Steps of 36 degrees clockwise from straight up, hence sine for x and cosine for y;
            // even points lie at r, odd ones at r / 2. With r = 10 around the origin, point 0 is
            // (0, 10) and point 1 about (2.94, 4.05).
            const double a = i * 2 * M_PI / 10;
            const double d = i % 2 == 0 ? r : r / 2;
            pts.push_back({x + d * std::sin(a), y + d * std::cos(a)});
        }
        return pts;
    }
    default: return {};
    }
}

// Works in pixels with y downwards; the handles run 0 upper left, 1 upper right, 2 lower right, 3
// lower left. The sides all move by the mean of the two distances, so the centre stays. One
// outward component is enough to grow: handle 2 with dx = 6, dy = -2 gives d = 4 and 4 pixels more
// on each side.
TRect Radius_Drag_Rect(const TRect& Start, int dx, int dy, int VtxIndex)
{
    const int d = (std::abs(dx) + std::abs(dy)) / 2;
    bool outward = false;
    switch (VtxIndex) {
    case 0: outward = dx < 0 || dy < 0; break;
    case 1: outward = dx > 0 || dy < 0; break;
    case 2: outward = dx > 0 || dy > 0; break;
    case 3: outward = dx < 0 || dy >= 1; break;
    default: break;
    }
    const int g = outward ? d : -d;
    return At_Least_4({Start.Left - g, Start.Top - g, Start.Right + g, Start.Bottom + g}, true);
}

// The plot-unit counterpart of Radius_Drag_Rect. Its sign tests agree with the pixel version when
// ex and ey are start minus end, so a move to the left is a positive ex and a move up a negative
// ey. Radius 10, handle 2, ex = -4, ey = 2 gives c = 3 and a radius of 13.
double Radius_After_Drag(double Radius, double ex, double ey, int VtxIndex, double BoundsWidth)
{
    const double c = (std::fabs(ex) + std::fabs(ey)) / 2;
    bool grow = false;
    switch (VtxIndex) {
    case 0: grow = ex > 0 || ey < 0; break;
    case 1: grow = ex < 0 || ey < 0; break;
    case 2: grow = ex < 0 || ey > 0; break;
    case 3: grow = ex > 0 || ey > 0; break;
    default: break;
    }
    const double r = grow ? Radius + c : Radius - c;
    // Shrinking past the centre would give a negative radius; a tenth of the old width is used
    // instead, so radius 10 with bounds 20 wide becomes 2.
    return r < 0 ? BoundsWidth / 10 : r;
}

// ================================================================== TZbCircle

void TZbCircle::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbRadius: fRadius = Reader.ReadDouble(); break;
    case zbFill: fFilled = Reader.ReadBoolean(); break;
    case zbBorder: fBorder = Reader.ReadBoolean(); break;
    case zbLine: fBorderStyle = Reader.ReadLType(); break;
    case zbShape: {
        const std::int32_t s = Reader.ReadInteger();
        // The range is checked before the cast, so a stored number outside the known shapes loads
        // as a circle and fShape keeps a valid enumerator.
        fShape = s >= sCircle && s <= sStar ? static_cast<TShape>(s) : sCircle;
        break;
    }
    default: TZbBase::LoadProperty(flag, Reader);
    }
}

void TZbCircle::Init(TGPrime* AParent, std::int64_t ALayerID)
{
    TZbBase::Init(AParent, ALayerID);
    fShape = sCircle;
}

void TZbCircle::Save(TVNWriter& Writer)
{
    // Without an anchor nothing is written, not even the base properties, so no half item reaches
    // the stream.
    if (fCount < 1)
        return;
    TZbBase::Save(Writer);
    Writer.SaveReal(zbRadius, fRadius);
    Writer.SaveBoolean(zbFill, fFilled);
    Writer.SaveBoolean(zbBorder, fBorder);
    Writer.SaveLType(zbLine, fBorderStyle);
    Writer.SaveInteger(zbShape, fShape);
}

// Writes the item's look into Defaults, from where GetDefaults reads it back. Radius and shape are
// not among the stored values.
void TZbCircle::SetDefaults(TCustomDefaults& Defaults)
{
    const std::string s = ClassName();
    Defaults.WriteBool(s, "Filled", fFilled);
    Defaults.WriteInteger(s, "Background", fBackground);
    Defaults.WriteBool(s, "Border", fBorder);
    Defaults.WriteString(s, "BorderStyle", fBorderStyle.AsString());
}

void TZbCircle::GetDefaults(TCustomDefaults& Defaults)
{
    const std::string s = ClassName();
    fFilled = Defaults.ReadBool(s, "Filled", true);
    fBackground = Defaults.ReadInteger(s, "Background", 16711680);
    fBorder = Defaults.ReadBool(s, "Border", true);
    fBorderStyle = Read_Line(Defaults, s, "BorderStyle");
}

void TZbCircle::Draw(TVNSurface& Surface)
{
    if (fCount < 1)
        return;
    const xy_type c = fVertices[0];
    if (fShape == sCircle) {
        Surface.Plot_Circle(fLayerID, c, fRadius, fFilled, fBackground, fBorder, fBorderStyle);
        return;
    }
    // The other shapes go out as polygons, the fill before the border so that the outline is not
    // painted over.
    const TXYArray pts = Shape_Points(fShape, c.X, c.Y, fRadius);
    const auto n = static_cast<std::uint32_t>(pts.size());
    if (fFilled)
        Surface.Plot_Colorfill(fLayerID, n, pts, fBackground, 100);
    if (fBorder)
        Surface.Plot_Polygon(fLayerID, static_cast<std::int32_t>(n), pts, fBorderStyle);
}

// The centre alone decides: a circle that reaches into the region from a centre outside it answers
// false.
bool TZbCircle::Clip(TClipVnz& Clipper) { return fCount >= 1 && Clipper.Inside_Region(fVertices[0]); }

void TZbCircle::ConvertCoords(TGConvert& Converter)
{
    Convert_Vertex(*this, Converter);
    // The radius follows the horizontal scale only, as one number cannot carry two different
    // scales.
    Converter.ConvertWidth(fRadius);
}

void TZbCircle::StartHandleDrag(TVNSurface& Surface)
{
    fStartRect = Screen_Bounds(Surface, fBounds);
    fMoveRect = fStartRect;
    if (Surface.FCanvas)
        Rubber_Ellipse(*Surface.FCanvas, fMoveRect);
}

void TZbCircle::HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex)
{
    // The first call erases the old outline and needs fMoveRect exactly as it was last drawn. The
    // new one is computed from fStartRect, so the increments are totals since the start of the
    // drag, not steps since the last move.
    Rubber_Ellipse(Canvas, fMoveRect);
    fMoveRect = Radius_Drag_Rect(fStartRect, x_incr, y_incr, VtxIndex);
    Rubber_Ellipse(Canvas, fMoveRect);
}

void TZbCircle::EndHandleDrag(double x_incr, double y_incr, int VtxIndex)
{
    // The radius is worked out anew from plot units instead of from the pixel outline, which would
    // bring in rounding. fBounds must still be those from before the drag, so Update comes after.
    fRadius = Radius_After_Drag(fRadius, x_incr, y_incr, VtxIndex, fBounds.X_Max - fBounds.X_Min);
    Update(1.0);
}

bool TZbCircle::EditOptions(const std::vector<std::string>& Layers)
{
    if (!Edit_Circle_Options(*this, Layers))
        return false;
    Update(1.0);
    return true;
}

// The exaggeration is ignored: the bounds reach fRadius from the centre in both directions.
// Without an anchor the bounds are reset and the header is left alone.
void TZbCircle::Update(double)
{
    if (fCount < 1) {
        ResetBounds();
        return;
    }
    const xy_type c = fVertices[0];
    fBounds = {c.X - fRadius, c.Y - fRadius, c.X + fRadius, c.Y + fRadius};
    if (fParent)
        fParent->UpdateHeaderXY(fBounds);
}

// ================================================================== TZbSymbol

void TZbSymbol::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    // The index is kept in 16 bits, so larger numbers wrap: 65537 becomes 1.
    case zbIndex: fIndex = static_cast<std::uint16_t>(Reader.ReadInteger()); break;
    case zbLine: fLine = Reader.ReadLType(); break;
    case zbHeight: fHeight = Reader.ReadDouble(); break;
    case zbWidth: fWidth = Reader.ReadDouble(); break;
    case zbAngle: fAngle = Reader.ReadDouble(); break;
    default: TZbBase::LoadProperty(flag, Reader);
    }
}

void TZbSymbol::Save(TVNWriter& Writer)
{
    if (fCount < 1)
        return;
    TZbBase::Save(Writer);
    Writer.SaveInteger(zbIndex, fIndex);
    Writer.SaveLType(zbLine, fLine);
    Writer.SaveReal(zbHeight, fHeight);
    Writer.SaveReal(zbWidth, fWidth);
    Writer.SaveReal(zbAngle, fAngle);
}

// Line, index and angle are remembered; width and height are not, so GetDefaults leaves them as
// they are.
void TZbSymbol::SetDefaults(TCustomDefaults& Defaults)
{
    const std::string s = ClassName();
    Defaults.WriteString(s, "Line", fLine.AsString());
    Defaults.WriteInteger(s, "Index", fIndex);
    Defaults.WriteFloat(s, "Angle", fAngle);
}

void TZbSymbol::GetDefaults(TCustomDefaults& Defaults)
{
    const std::string s = ClassName();
    fLine = Read_Line(Defaults, s, "Line");
    fIndex = static_cast<std::uint16_t>(Defaults.ReadInteger(s, "Index", 1));
    fAngle = Defaults.ReadFloat(s, "Angle", 0);
}

void TZbSymbol::Draw(TVNSurface& Surface)
{
    if (fCount < 1)
        return;
    Surface.Plot_Symbol(fLayerID, fVertices[0], fLine, fIndex, fWidth, fHeight, fAngle);
}

void TZbSymbol::ConvertCoords(TGConvert& Converter)
{
    Convert_Vertex(*this, Converter);
    // Height and width are converted separately since the two axes may have different scales; the
    // angle is not changed here.
    Converter.ConvertHeight(fHeight);
    Converter.ConvertWidth(fWidth);
}

void TZbSymbol::StartHandleDrag(TVNSurface& Surface)
{
    fStartRect = Screen_Bounds(Surface, fBounds);
    fMoveRect = fStartRect;
    if (Surface.FCanvas)
        DrawRubberRect(*Surface.FCanvas, fMoveRect);
}

void TZbSymbol::HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex)
{
    DrawRubberRect(Canvas, fMoveRect);
    TRect r = fStartRect;
    // The sign makes a pull on any handle act on both opposite sides, so the outline stays centred
    // on the anchor. Handle 0 with x_incr = 5 turns 100 to 140 into 105 to 135.
    const int sx = VtxIndex == 0 || VtxIndex == 3 ? 1 : -1;
    const int sy = VtxIndex == 0 || VtxIndex == 1 ? 1 : -1;
    r.Left += sx * x_incr;
    r.Right -= sx * x_incr;
    r.Top += sy * y_incr;
    r.Bottom -= sy * y_incr;
    fMoveRect = At_Least_4(r, false);
    DrawRubberRect(Canvas, fMoveRect);
}

void TZbSymbol::EndHandleDrag(double x_incr, double y_incr, int VtxIndex)
{
    // The increments carry the signs described at Radius_After_Drag: a positive x_incr widens from
    // the left handles 0 and 3, a negative y_incr heightens from the upper handles 0 and 1.
    fWidth += VtxIndex == 0 || VtxIndex == 3 ? x_incr : -x_incr;
    fHeight += VtxIndex == 0 || VtxIndex == 1 ? -y_incr : y_incr;
    Update(1.0);
}

bool TZbSymbol::EditOptions(const std::vector<std::string>& Layers)
{
    if (!Edit_Symbol_Options(*this, Layers))
        return false;
    Update(1.0);
    return true;
}

void TZbSymbol::Update(double Vert_Exag)
{
    if (fCount < 1) {
        ResetBounds();
        return;
    }
    // An exaggeration of 0 or one that is not finite counts as 1, which keeps the division below
    // from spoiling the bounds.
    const double ve = Vert_Exag == 0 || !std::isfinite(Vert_Exag) ? 1 : Vert_Exag;
    const xy_type c = fVertices[0];
    // The height is divided by the exaggeration: height 10 at 5 reaches only 1 above and below the
    // anchor. The box is that of the unturned symbol; fAngle plays no part.
    fBounds = {c.X - fWidth / 2, c.Y - fHeight / 2 / ve, c.X + fWidth / 2, c.Y + fHeight / 2 / ve};
    if (fParent)
        fParent->UpdateHeaderXY(fBounds);
}

// ================================================================== TZbRasterSymbol

void TZbRasterSymbol::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbIndex: fSymbol = Reader.ReadInteger(); break;
    case zbRadius: SetRadius(Reader.ReadDouble()); break;
    default: TZbBase::LoadProperty(flag, Reader);
    }
}

void TZbRasterSymbol::Save(TVNWriter& Writer)
{
    if (fCount < 1)
        return;
    TZbBase::Save(Writer);
    Writer.SaveInteger(zbIndex, fSymbol);
    Writer.SaveReal(zbRadius, fRadius);
}

void TZbRasterSymbol::SetDefaults(TCustomDefaults& Defaults)
{
    const std::string s = ClassName();
    Defaults.WriteInteger(s, "Symbol", fSymbol);
    Defaults.WriteFloat(s, "Radius", fRadius);
}

void TZbRasterSymbol::GetDefaults(TCustomDefaults& Defaults)
{
    const std::string s = ClassName();
    fSymbol = Defaults.ReadInteger(s, "Symbol", 1);
    // The fallback 0 is refused by SetRadius, so without a stored radius the item keeps the one it
    // has.
    SetRadius(Defaults.ReadFloat(s, "Radius", 0));
}

// Values of 0 or less and NaN fail the comparison and leave the old radius. The bounds are not
// refreshed here; that takes a later Update.
void TZbRasterSymbol::SetRadius(double Value)
{
    if (Value != fRadius && Value > 0)
        fRadius = Value;
}

void TZbRasterSymbol::Draw(TVNSurface& Surface)
{
    if (fCount < 1)
        return;
    const xy_type c = fVertices[0];
    // Lower left and upper right of the same square that Update uses for the bounds.
    const TXYArray corners{{c.X - fRadius, c.Y - fRadius}, {c.X + fRadius, c.Y + fRadius}};
    Surface.Plot_Raster_Symbol(fLayerID, fSymbol, fRadius, corners);
}

void TZbRasterSymbol::ConvertCoords(TGConvert& Converter)
{
    Convert_Vertex(*this, Converter);
    Converter.ConvertWidth(fRadius);
}

void TZbRasterSymbol::StartHandleDrag(TVNSurface& Surface)
{
    fStartRect = Screen_Bounds(Surface, fBounds);
    fMoveRect = fStartRect;
    if (Surface.FCanvas)
        Rubber_Ellipse(*Surface.FCanvas, fMoveRect);
}

void TZbRasterSymbol::HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex)
{
    Rubber_Ellipse(Canvas, fMoveRect);
    fMoveRect = Radius_Drag_Rect(fStartRect, x_incr, y_incr, VtxIndex);
    Rubber_Ellipse(Canvas, fMoveRect);
}

void TZbRasterSymbol::EndHandleDrag(double x_incr, double y_incr, int VtxIndex)
{
    fRadius = Radius_After_Drag(fRadius, x_incr, y_incr, VtxIndex, fBounds.X_Max - fBounds.X_Min);
    Update(1.0);
}

bool TZbRasterSymbol::EditOptions(const std::vector<std::string>& Layers)
{
    if (!Edit_Raster_Symbol_Options(*this, Layers))
        return false;
    Update(1.0);
    return true;
}

void TZbRasterSymbol::Update(double)
{
    if (fCount < 1) {
        ResetBounds();
        return;
    }
    const xy_type c = fVertices[0];
    fBounds = {c.X - fRadius, c.Y - fRadius, c.X + fRadius, c.Y + fRadius};
    if (fParent)
        fParent->UpdateHeaderXY(fBounds);
}

// ================================================================== TZbPosted_Symbols

namespace {

// The amplitude is compared by its bits so that a NaN matches itself. With == such a style would
// never be found again and Post would add another copy for every point.
bool Same_Line(const LType& a, const LType& b)
{
    return a.Style == b.Style && a.Width == b.Width && a.Color == b.Color &&
           std::bit_cast<std::uint64_t>(a.WavAmp) == std::bit_cast<std::uint64_t>(b.WavAmp);
}

}  // namespace

void TZbPosted_Symbols::Post(const xy_type& Origin, const LType& Line, std::uint16_t Index, double Width,
                             double Height, double Angle)
{
    // Points of one run share one or two styles: the last one matches nearly always.
    std::uint32_t line = 0;
    if (fPoints.empty() || !Same_Line(fLines[fPoints.back().Line], Line)) {
        const auto it = std::find_if(fLines.begin(), fLines.end(), [&](const LType& l) { return Same_Line(l, Line); });
        // The position is taken before the style is appended: with two styles stored, a new one is
        // not found, gets index 2 and is then pushed to just that place.
        line = static_cast<std::uint32_t>(it - fLines.begin());
        if (it == fLines.end()) fLines.push_back(Line);
    } else {
        line = fPoints.back().Line;
    }
    fPoints.push_back({Origin.X, Origin.Y, Width, Height, Angle, line, Index});
    TZbSymbol s;
    // The record must already be in fPoints and its style in fLines, because Fill looks the style
    // up by index; Fill also measures the symbol, which gives the bounds read next.
    Fill(s, fPoints.back());
    const Rectangle_Type& b = s.Bounds();
    // The first point replaces the bounds instead of joining them, so whatever fBounds held while
    // the list was empty does not count.
    if (fPoints.size() == 1)
        fBounds = b;
    else
        fBounds.Union(b);
    if (fParent)
        fParent->UpdateHeaderXY(b);
}

// Makes s show one record. Loops reuse a single symbol, so the vertex is added the first time and
// overwritten afterwards, which keeps the count at 1. Layer, visibility and colours come from the
// container, and Update comes last because it needs the anchor and sizes.
void TZbPosted_Symbols::Fill(TZbSymbol& s, const TPosted& p) const
{
    if (s.Count() < 1)
        s.AddVertex({p.X, p.Y});
    else
        s.SetVertex(0, {p.X, p.Y});
    s.SetLayerID(fLayerID);
    s.SetVisible(fVisible);
    s.SetForeground(fForeground);
    s.SetBackground(fBackground);
    s.fLine = fLines[p.Line];
    s.fIndex = p.Index;
    s.fWidth = p.Width;
    s.fHeight = p.Height;
    s.fAngle = p.Angle;
    s.Update(fExaggeration);
}

// Line and Index stay 0 in the answer, so callers must copy single fields back; assigning the
// whole record would lose the point's style and symbol.
TZbPosted_Symbols::TPosted TZbPosted_Symbols::From(const TZbSymbol& s) const
{
    TPosted p{};
    const xy_type c = s.GetVertex(0);
    p.X = c.X;
    p.Y = c.Y;
    p.Width = s.fWidth;
    p.Height = s.fHeight;
    p.Angle = s.fAngle;
    return p;
}

// Gives the caller a separate symbol that it owns; changes to it do not reach the record. It has
// no parent, so Fill's Update leaves the document's header alone. An index past the end throws
// std::out_of_range.
std::unique_ptr<TZbSymbol> TZbPosted_Symbols::Symbol(std::size_t Index) const
{
    auto s = std::make_unique<TZbSymbol>();
    s->Init(nullptr, fLayerID);
    Fill(*s, fPoints.at(Index));
    return s;
}

// Each point is written as a plain TZbSymbol; nothing about the container itself goes into the
// stream.
void TZbPosted_Symbols::Save(TVNWriter& Writer)
{
    TZbSymbol s;
    for (const TPosted& p : fPoints) {
        Fill(s, p);
        s.Save(Writer);
    }
}

void TZbPosted_Symbols::Draw(TVNSurface& Surface)
{
    for (const TPosted& p : fPoints)
        Surface.Plot_Symbol(fLayerID, {p.X, p.Y}, fLines[p.Line], p.Index, p.Width, p.Height, p.Angle);
}

bool TZbPosted_Symbols::Clip(TClipVnz& Clipper)
{
    TZbSymbol s;
    // Only points are removed. fLines keeps styles that are no longer used, since dropping one
    // would shift the indexes held by the remaining points.
    std::erase_if(fPoints, [&](const TPosted& p) {
        Fill(s, p);
        return !s.Clip(Clipper);
    });
    // The bounds shrink with the points; the document's header is the caller's to measure.
    TGPrime* parent = fParent;
    // Update reports to the header through fParent, so the pointer is taken out for that one call
    // and must be put back before returning.
    fParent = nullptr;
    Update(fExaggeration);
    fParent = parent;
    return !fPoints.empty();
}

// Position and size are copied back one by one, so angle, style and index survive. fBounds keeps
// the old coordinates until Update is called.
void TZbPosted_Symbols::ConvertCoords(TGConvert& Converter)
{
    TZbSymbol s;
    for (TPosted& p : fPoints) {
        Fill(s, p);
        s.ConvertCoords(Converter);
        const TPosted q = From(s);
        p.X = q.X;
        p.Y = q.Y;
        p.Width = q.Width;
        p.Height = q.Height;
    }
}

void TZbPosted_Symbols::Update(double Vert_Exag)
{
    // Stored before the loop because Fill measures with it, and kept so that points posted later
    // are measured at the same exaggeration.
    fExaggeration = Vert_Exag;
    ResetBounds();
    TZbSymbol s;
    for (const TPosted& p : fPoints) {
        Fill(s, p);
        fBounds.Union(s.Bounds());
        // Point by point, as each symbol's own item would: the header leaves out null ones.
        if (fParent)
            fParent->UpdateHeaderXY(s.Bounds());
    }
}
