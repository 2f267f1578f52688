#include "plot2d/ZbTextTable.h"

#include "plot2d/Clip_VNZ.h"
#include "plot2d/GPrime.h"
#include "plot2d/Item_Options.h"
#include "plot2d/ZbDefaults.h"
#include "plot2d/ZbRects.h"
#include "plot2d/ZbText.h"
#include "plot2d/ZbTextMetrics.h"

#include <algorithm>
#include <cmath>

namespace {

LType Read_Line(TCustomDefaults& d, const std::string& section, const std::string& key)
{
    LType l = Default_LType;
    l.SetLine(d.ReadString(section, key, Default_LType.AsString()));
    return l;
}

double Width_At(const std::string& text, const std::string& font, double size)
{
    double w = 0, h = 0;
    Text_Width_And_Height(text, font, size, w, h, 1.0);
    return w;
}

}  // namespace

double Shrink_While(double size, const std::function<bool(double)>& keep_shrinking)
{
    for (int step = 0; step < 2000 && keep_shrinking(size); ++step)
        size *= 0.95;
    return size;
}

// ================================================================== TZbBaseLegend

void TZbBaseLegend::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbBorder: fPlotBorder = Reader.ReadBoolean(); break;
    case zbBorderLine: fBorderLtype = Reader.ReadLType(); break;
    case zbPlotTitle: fPlotTitle = Reader.ReadBoolean(); break;
    case zbTitle: fTitle = Reader.ReadString(); break;
    case zbTitleColor: fTitleColor = Reader.ReadInteger(); break;
    case zbFontName: FFontName = Reader.ReadString(); break;
    case zbFill: fFill = Reader.ReadBoolean(); break;
    case zbColor: fFillColor = Reader.ReadInteger(); break;
    default: TZbBase::LoadProperty(flag, Reader);
    }
}

void TZbBaseLegend::Init(TGPrime* AParent, std::int64_t ALayerID)
{
    TZbBase::Init(AParent, ALayerID);
    fFill = true;
    fFillColor = 0xFFFFFF;
}

void TZbBaseLegend::Save(TVNWriter& Writer)
{
    TZbBase::Save(Writer);
    Writer.SaveBoolean(zbBorder, fPlotBorder);
    Writer.SaveLType(zbBorderLine, fBorderLtype);
    Writer.SaveBoolean(zbPlotTitle, fPlotTitle);
    Writer.SaveString(zbTitle, fTitle);
    Writer.SaveInteger(zbTitleColor, fTitleColor);
    Writer.SaveString(zbFontName, FFontName);
    Writer.SaveBoolean(zbFill, fFill);
    Writer.SaveInteger(zbColor, fFillColor);
}

bool TZbBaseLegend::Clip(TClipVnz& Clipper)
{
    if (!TZbBase::Clip(Clipper))
        return false;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    if (!Clipper.UnionClipRect(fBounds.X_Min, fBounds.Y_Min, fBounds.X_Max, fBounds.Y_Max, x0, y0, x1, y1))
        return false;
    fVertices.resize(std::max<size_t>(fVertices.size(), 2));
    fVertices[0] = {x0, y1};
    fVertices[1] = {x1, y0};
    fCount = std::max(fCount, 2);
    fBounds = New_Rectangle(x0, y0, x1, y1);
    return true;
}

void TZbBaseLegend::Draw(TVNSurface&) {}

void TZbBaseLegend::StartHandleDrag(TVNSurface& Surface)
{
    fStartRect = {Surface.x_local(fBounds.X_Min), Surface.y_local(fBounds.Y_Max), Surface.x_local(fBounds.X_Max),
                  Surface.y_local(fBounds.Y_Min)};
    fMoveRect = fStartRect;
    if (Surface.FCanvas)
        DrawRubberRect(*Surface.FCanvas, fMoveRect);
}

void TZbBaseLegend::HandleDrag(TCanvas& Canvas, int x_incr, int y_incr, int VtxIndex)
{
    DrawRubberRect(Canvas, fMoveRect);
    fMoveRect = Resized_Screen_Rect(fStartRect, x_incr, y_incr, VtxIndex);
    DrawRubberRect(Canvas, fMoveRect);
}

void TZbBaseLegend::EndHandleDrag(double x_incr, double y_incr, int VtxIndex)
{
    if (fCount < 2)
        return;
    if (VtxIndex == 0 || VtxIndex == 3)
        fVertices[0].X -= x_incr;
    else if (VtxIndex == 1 || VtxIndex == 2)
        fVertices[1].X -= x_incr;
    if (VtxIndex == 0 || VtxIndex == 1)
        fVertices[0].Y -= y_incr;
    else if (VtxIndex == 2 || VtxIndex == 3)
        fVertices[1].Y -= y_incr;
    Update(1.0);
}

void TZbBaseLegend::Update(double Vert_Exag)
{
    TZbBase::Update(Vert_Exag);
    if (fCount < 2)
        return;
    if (fVertices[0].X > fVertices[1].X)
        std::swap(fVertices[0].X, fVertices[1].X);
    if (fVertices[1].Y > fVertices[0].Y)
        std::swap(fVertices[0].Y, fVertices[1].Y);
}

void TZbBaseLegend::Set_Corners(double x1, double y1, double x2, double y2)
{
    fVertices = {{x1, y1}, {x2, y2}};
    fCount = 2;
}

// ================================================================== TZbTextTable

void TZbTextTable::LoadProperty(TZbFlag flag, TVNReader& Reader)
{
    switch (flag) {
    case zbStringlist: Reader.ReadStringlist(LeftRightItems.Strings); break;
    case zbPlotHorzDividers: fPlotHorzDividers = Reader.ReadBoolean(); break;
    case zbHorzLtype: fHorzDividerLtype = Reader.ReadLType(); break;
    case zbPlotVertDividers: fPlotVertDividers = Reader.ReadBoolean(); break;
    case zbVertLtype: fVertDividerLtype = Reader.ReadLType(); break;
    case zbLeftJustify: fLeftJustify = Reader.ReadInteger(); break;
    case zbLeftColor: fLeftColor = Reader.ReadInteger(); break;
    case zbRightJustify: fRightJustify = Reader.ReadInteger(); break;
    case zbRightColor: fRightColor = Reader.ReadInteger(); break;
    default: TZbBaseLegend::LoadProperty(flag, Reader);
    }
}

void TZbTextTable::Init(TGPrime* AParent, std::int64_t ALayerID)
{
    TZbBaseLegend::Init(AParent, ALayerID);
    fVertices.reserve(2);
    LeftRightItems.Clear();
    // A table made by a command is drawn in the document's font, as its text items are: without a
    // family the font engine falls back to whatever face it finds first.
    const TVNSurface* s = AParent ? AParent->Drawing_Surface() : nullptr;
    FFontName = s ? s->Font.Name : Application_Font_Name();
}

void TZbTextTable::Save(TVNWriter& Writer)
{
    if (LeftRightItems.Count() < 1)
        return;
    TZbBaseLegend::Save(Writer);
    Writer.SaveStringlist(LeftRightItems.Strings);
    Writer.SaveBoolean(zbPlotHorzDividers, fPlotHorzDividers);
    Writer.SaveLType(zbHorzLtype, fHorzDividerLtype);
    Writer.SaveBoolean(zbPlotVertDividers, fPlotVertDividers);
    Writer.SaveLType(zbVertLtype, fVertDividerLtype);
    Writer.SaveInteger(zbLeftJustify, fLeftJustify);
    Writer.SaveInteger(zbLeftColor, fLeftColor);
    Writer.SaveInteger(zbRightJustify, fRightJustify);
    Writer.SaveInteger(zbRightColor, fRightColor);
}

void TZbTextTable::SetDefaults(TCustomDefaults& Defaults)
{
    const std::string s = ClassName();
    Defaults.WriteBool(s, "PlotBorder", fPlotBorder);
    Defaults.WriteString(s, "BorderLtype", fBorderLtype.AsString());
    Defaults.WriteBool(s, "PlotTitle", fPlotTitle);
    Defaults.WriteString(s, "Title", fTitle);
    Defaults.WriteInteger(s, "TitleColor", fTitleColor);
    Defaults.WriteBool(s, "PlotHorzDividers", fPlotHorzDividers);
    Defaults.WriteString(s, "HorzDividerLtype", fHorzDividerLtype.AsString());
    Defaults.WriteBool(s, "PlotVertDividers", fPlotVertDividers);
    Defaults.WriteString(s, "VertDividerLtype", fVertDividerLtype.AsString());
    Defaults.WriteInteger(s, "LeftJustify", fLeftJustify);
    Defaults.WriteInteger(s, "LeftColor", fLeftColor);
    Defaults.WriteInteger(s, "RightJustify", fRightJustify);
    Defaults.WriteInteger(s, "RightColor", fRightColor);
    Defaults.WriteString(s, "Font", FFontName);
}

void TZbTextTable::GetDefaults(TCustomDefaults& Defaults)
{
    const std::string s = ClassName();
    fPlotBorder = Defaults.ReadBool(s, "PlotBorder", true);
    fBorderLtype = Read_Line(Defaults, s, "BorderLtype");
    fPlotTitle = Defaults.ReadBool(s, "PlotTitle", true);
    fTitle = Defaults.ReadString(s, "Title", "Title");
    fTitleColor = Defaults.ReadInteger(s, "TitleColor", 0);
    fPlotHorzDividers = Defaults.ReadBool(s, "PlotHorzDividers", true);
    fHorzDividerLtype = Read_Line(Defaults, s, "HorzDividerLtype");
    fPlotVertDividers = Defaults.ReadBool(s, "PlotVertDividers", true);
    fVertDividerLtype = Read_Line(Defaults, s, "VertDividerLtype");
    fLeftJustify = Defaults.ReadInteger(s, "LeftJustify", 0);
    fLeftColor = Defaults.ReadInteger(s, "LeftColor", 0);
    fRightJustify = Defaults.ReadInteger(s, "RightJustify", 2);
    fRightColor = Defaults.ReadInteger(s, "RightColor", 0);
    FFontName = Defaults.ReadString(s, "Font", Application_Font_Name());
}

void TZbTextTable::Draw(TVNSurface& Surface)
{
    const int entries = LeftRightItems.Population();
    if (IsEmpty() || Surface.GISPlot || entries < 1 || fCount < 2)
        return;
    const double VE = Surface.VertExag == 0 ? 1 : Surface.VertExag;
    if (fPlotBorder) {
        if (fFill)
            Surface.Plot_Rectangle(fLayerID, fVertices[0], fVertices[1], fBorderLtype, fFillColor);
        else
            Surface.Plot_Rectangle(fLayerID, fVertices[0], fVertices[1], fBorderLtype);
    }
    const double x0 = std::min(fVertices[0].X, fVertices[1].X), x1 = std::max(fVertices[0].X, fVertices[1].X);
    const double y0 = std::min(fVertices[0].Y, fVertices[1].Y);
    double y1 = std::max(fVertices[0].Y, fVertices[1].Y);
    const double W = x1 - x0;
    const int n = fPlotTitle ? entries + 1 : entries;
    const double g = (y1 - y0) / n;
    // A box without width or height has no room for any text.
    if (!(W > 0) || !(g > 0))
        return;
    double h = g * VE;

    if (fPlotTitle) {
        h = Shrink_While(h, [&](double size) {
            const double w = Width_At(fTitle, FFontName, size);
            return w >= W && w > 0;
        });
        Surface.Plot_Text(fLayerID, fTitle, FFontName, fsBold, {(x0 + x1) / 2, y1 - g / 2}, 1, 1, fTitleColor, h, 90,
                          false, 0xFFFFFF, false, 0xFFFFFF);
        y1 -= g;
        if (fPlotBorder)
            Surface.Plot_Line(fLayerID, xy_type{x0, y1}, xy_type{x1, y1}, fBorderLtype);
    }

    std::vector<std::string> lefts, rights;
    double m = 0, o = 0;
    int wl = 0, wr = 0;
    for (int i = 0; i < entries; ++i) {
        const UNI_Text_Table_Item_Type e = LeftRightItems.Load(i);
        lefts.push_back(" " + e.Left_Text + " ");
        rights.push_back(" " + e.Right_Text + " ");
        const double lw = Width_At(lefts.back(), FFontName, h), rw = Width_At(rights.back(), FFontName, h);
        if (lw > m) {
            m = lw;
            wl = i;
        }
        if (rw > o) {
            o = rw;
            wr = i;
        }
    }
    const std::string widest_left = " " + lefts[static_cast<size_t>(wl)] + " ";
    const std::string widest_right = " " + rights[static_cast<size_t>(wr)] + " ";
    const double tl = m + o > 0 ? W * m / (m + o) : W / 2;
    const double tr = W - tl;
    h = Shrink_While(h, [&](double size) {
        return Width_At(widest_left, FFontName, size) >= tl || Width_At(widest_right, FFontName, size) >= tr;
    });

    const double xd = x0 + tl;
    for (int i = 0; i < entries; ++i) {
        const double y = y1 - g * i - g / 2;
        const double xl = fLeftJustify == 0 ? x0 : fLeftJustify == 1 ? (x0 + xd) / 2 : xd;
        const double xr = fRightJustify == 0 ? xd : fRightJustify == 1 ? (xd + x1) / 2 : x1;
        Surface.Plot_Text(fLayerID, lefts[static_cast<size_t>(i)], FFontName, 0, {xl, y}, fLeftJustify, 1, fLeftColor,
                          h, 90, false, 0xFFFFFF, false, 0xFFFFFF);
        Surface.Plot_Text(fLayerID, rights[static_cast<size_t>(i)], FFontName, 0, {xr, y}, fRightJustify, 1,
                          fRightColor, h, 90, false, 0xFFFFFF, false, 0xFFFFFF);
    }
    if (fPlotHorzDividers)
        for (int k = 1; k < entries; ++k)
            Surface.Plot_Line(fLayerID, xy_type{x0, y1 - k * g}, xy_type{x1, y1 - k * g}, fHorzDividerLtype);
    if (fPlotVertDividers)
        Surface.Plot_Line(fLayerID, xy_type{xd, y0}, xy_type{xd, y1}, fVertDividerLtype);
}

bool TZbTextTable::EditOptions(const std::vector<std::string>& Layers)
{
    if (!Edit_Text_Table_Options(*this, Layers))
        return false;
    Update(1.0);
    return true;
}
