/*
 * Draws a grid of minor and major lines across the rectangle between two corner vertices, with the
 * lines at whole multiples of a spacing. Draw sorts the corners, takes either the stored spacings
 * or automatic ones, and asks Line_Positions where the lines of each family fall. Loading, saving
 * and coordinate conversion handle the spacings on top of what the base rectangle does, while the
 * defaults remember line styles and switches but no spacings.
 */
#include "plot2d/ZbGrid.h"

#include "core/Geometry.h"
#include "core/Vector3.h"
#include "plot2d/Item_Options.h"
#include "plot2d/VNSurface.h"
#include "plot2d/ZbDefaults.h"

#include <algorithm>
#include <cmath>

namespace {

// A spacing far below the range would give lines without end; such a family is left out.
constexpr double Max_Lines = 100000;
// Beyond 2^53 multiples, adding one to the count no longer moves it: the stepping would not end.
constexpr double Max_Multiple = 9007199254740992.0;

}  // namespace

// The zbXMin to zbYMax tags carry line spacings here, not extents. Save writes the same pairs of
// tag and field, so a change to one must be made in the other or stored grids load wrongly.
void TZbGrid::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbXMin: fXMinorSpace = Reader.ReadDouble(); break;
    case zbXMax: fXMajorSpace = Reader.ReadDouble(); break;
    case zbYMin: fYMinorSpace = Reader.ReadDouble(); break;
    case zbYMax: fYMajorSpace = Reader.ReadDouble(); break;
    case zbHorzMinor: fPlotMinorHorz = Reader.ReadBoolean(); break;
    case zbHorzMajor: fPlotMajorHorz = Reader.ReadBoolean(); break;
    case zbVertMinor: fPlotMinorVert = Reader.ReadBoolean(); break;
    case zbVertMajor: fPlotMajorVert = Reader.ReadBoolean(); break;
    // The X tags hold the styles of the horizontal lines, although the X spacings above place the
    // vertical ones.
    case zbXMinor: fMinorHorz = Reader.ReadLType(); break;
    case zbXMajor: fMajorHorz = Reader.ReadLType(); break;
    case zbYMinor: fMinorVert = Reader.ReadLType(); break;
    case zbYMajor: fMajorVert = Reader.ReadLType(); break;
    case zbAuto: fAutoIntervals = Reader.ReadBoolean(); break;
    default: TZbRectBase::LoadProperty(flag, Reader);
    }
}

void TZbGrid::Save(TVNWriter& Writer)
{
    TZbRectBase::Save(Writer);
    Writer.SaveReal(zbXMin, fXMinorSpace);
    Writer.SaveReal(zbXMax, fXMajorSpace);
    Writer.SaveReal(zbYMin, fYMinorSpace);
    Writer.SaveReal(zbYMax, fYMajorSpace);
    Writer.SaveBoolean(zbHorzMinor, fPlotMinorHorz);
    Writer.SaveBoolean(zbHorzMajor, fPlotMajorHorz);
    Writer.SaveBoolean(zbVertMinor, fPlotMinorVert);
    Writer.SaveBoolean(zbVertMajor, fPlotMajorVert);
    Writer.SaveLType(zbXMinor, fMinorHorz);
    Writer.SaveLType(zbXMajor, fMajorHorz);
    Writer.SaveLType(zbYMinor, fMinorVert);
    Writer.SaveLType(zbYMajor, fMajorVert);
    Writer.SaveBoolean(zbAuto, fAutoIntervals);
}

void TZbGrid::SetDefaults(TCustomDefaults& D)
{
    const std::string c = ClassName();
    D.WriteBool(c, "PlotMajorHorz", fPlotMajorHorz);
    D.WriteBool(c, "PlotMinorHorz", fPlotMinorHorz);
    D.WriteBool(c, "PlotMajorVert", fPlotMajorVert);
    D.WriteBool(c, "PlotMinorVert", fPlotMinorVert);
    D.WriteString(c, "MinorHorz", fMinorHorz.AsString());
    D.WriteString(c, "MinorVert", fMinorVert.AsString());
    D.WriteString(c, "MajorHorz", fMajorHorz.AsString());
    D.WriteString(c, "MajorVert", fMajorVert.AsString());
    // True is stored whatever this grid uses, so a grid that reads these defaults starts with
    // automatic spacing.
    D.WriteBool(c, "AutoIntervals", true);
}

void TZbGrid::GetDefaults(TCustomDefaults& D)
{
    const std::string c = ClassName();
    const LType major{psSolid, 2, 0, 0};
    fPlotMajorHorz = D.ReadBool(c, "PlotMajorHorz", true);
    fPlotMinorHorz = D.ReadBool(c, "PlotMinorHorz", true);
    fPlotMajorVert = D.ReadBool(c, "PlotMajorVert", true);
    fPlotMinorVert = D.ReadBool(c, "PlotMinorVert", true);
    // The default's own text is the fallback for a missing key, so stored and built-in styles both
    // pass through SetLine.
    auto line = [&](const char* key, const LType& def) {
        LType l = def;
        l.SetLine(D.ReadString(c, key, def.AsString()));
        return l;
    };
    fMinorHorz = line("MinorHorz", Default_LType);
    fMinorVert = line("MinorVert", Default_LType);
    fMajorHorz = line("MajorHorz", major);
    fMajorVert = line("MajorVert", major);
    fAutoIntervals = D.ReadBool(c, "AutoIntervals", true);
}

// Answers the multiples of s from lo to hi in rising order, counted from zero and not from lo: 3
// to 10 by 2.5 gives 5, 7.5 and 10.
std::vector<double> TZbGrid::Line_Positions(double lo, double hi, double s)
{
    std::vector<double> at;
    // Writing !(s > 0) also turns away NaN, which s <= 0 would let through.
    if (!(s > 0) || !std::isfinite(s) || !std::isfinite(lo) || !std::isfinite(hi) || (hi - lo) / s > Max_Lines ||
        std::fabs(lo / s) >= Max_Multiple || std::fabs(hi / s) >= Max_Multiple)
        return at;
    // The first multiple of s not below lo; the lines are counted from it so that no sum drifts.
    double n = std::trunc(lo / s);
    // Truncation goes toward zero, so a negative lo can start too high. For lo -3 and s 2.5, n
    // starts at -1 (-2.5), steps back to -2 (-5), and the next loop brings it forward to -1.
    while (n * s > lo)
        n -= 1;
    while (n * s < lo)
        n += 1;
    // A multiple equal to hi is included.
    for (double v = n * s; v <= hi; v = ++n * s)
        at.push_back(v);
    return at;
}

void TZbGrid::Draw(TVNSurface& Surface)
{
    if (IsEmpty() || fCount < 2)
        return;
    const double x0 = std::min(fVertices[0].X, fVertices[1].X), x1 = std::max(fVertices[0].X, fVertices[1].X);
    const double y0 = std::min(fVertices[0].Y, fVertices[1].Y), y1 = std::max(fVertices[0].Y, fVertices[1].Y);
    // Copies, so that automatic intervals leave the stored spacings as they were.
    double xminor = fXMinorSpace, xmajor = fXMajorSpace, yminor = fYMinorSpace, ymajor = fYMajorSpace;
    if (fAutoIntervals) {
        Nice_Tick_Intervals(x0, x1, 50, xminor, xmajor);
        Nice_Tick_Intervals(y0, y1, 50, yminor, ymajor);
    }
    auto vertical = [&](double s, const LType& style) {
        for (double v : Line_Positions(x0, x1, s))
            Surface.Plot_Line(fLayerID, 2, TXYArray{{v, y1}, {v, y0}}, style, 0.0);
    };
    auto horizontal = [&](double s, const LType& style) {
        for (double v : Line_Positions(y0, y1, s))
            Surface.Plot_Line(fLayerID, 2, TXYArray{{x0, v}, {x1, v}}, style, 0.0);
    };
    // Minor lines go first, so a major line at the same position is drawn over them. A zero or
    // negative spacing simply yields no lines.
    if (fPlotMinorVert)
        vertical(xminor, fMinorVert);
    if (fPlotMajorVert)
        vertical(xmajor, fMajorVert);
    if (fPlotMinorHorz)
        horizontal(yminor, fMinorHorz);
    if (fPlotMajorHorz)
        horizontal(ymajor, fMajorHorz);
}

void TZbGrid::ConvertCoords(TGConvert& Converter)
{
    // Spacings are lengths, not positions, so they are converted as widths and heights. Draw then
    // counts multiples from the zero of the new coordinates, so lines need not stay over the same
    // places.
    TZbRectBase::ConvertCoords(Converter);
    Converter.ConvertWidth(fXMinorSpace);
    Converter.ConvertWidth(fXMajorSpace);
    Converter.ConvertHeight(fYMinorSpace);
    Converter.ConvertHeight(fYMajorSpace);
}

bool TZbGrid::EditOptions(const std::vector<std::string>& Layers)
{
    if (!Edit_Grid_Options(*this, Layers))
        return false;
    Update(1.0);
    return true;
}

void TZbGrid::Set_Corners(double X_Min, double Y_Min, double X_Max, double Y_Max)
{
    // The corners may come in any order, since Draw sorts them. The count must be set too, because
    // Draw does nothing below 2.
    fVertices = {{X_Min, Y_Min}, {X_Max, Y_Max}};
    fCount = 2;
}
