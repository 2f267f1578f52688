// The shapefile import into a 2D map document.

#include "plot2d/Shape_To_Vnz.h"

#include "coords/CoordWindows.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <cmath>

namespace {

const char* const Section = "SHAPE2VNZ";

bool Is_Code(std::int32_t t, std::initializer_list<std::int32_t> codes)
{
    for (std::int32_t c : codes)
        if (t == c) return true;
    return false;
}

}  // namespace

// The options come first because the file name among them is what the reader on the last line
// opens. The target document is not set here; Zb2D stays null until the caller assigns it.
TShape_To_Vnz::TShape_To_Vnz()
{
    AShapeFile = Read_Opt_Filename(Section, "SHP_NAME", "");
    Point = Read_Opt_Symbol(Section, "SYMBOL");
    PointSize = Read_Opt_Float(Section, "SYMBOL_SIZE", 0);
    LineStyle = Read_Opt_LType(Section, "LINE_STYLE");
    IncludeZ = Read_Opt_Bool(Section, "INCLUDE_Z", false);
    ShpZ = Read_Opt_Bool(Section, "USE_SHP_Z", false);
    AutoLabel = Read_Opt_Bool(Section, "AUTOMATIC", false);
    LabelSize = Read_Opt_Float(Section, "LABEL_SIZE", 0);
    LabelSpacing = Read_Opt_Float(Section, "LABEL_SPACING", 0);
    Decimals = Read_Opt_Int(Section, "DECIMALS", 0);
    DbfField = Read_Opt_String(Section, "FIELD_Z", "");
    PolyFillColor = Read_Opt_Color(Section, "POLY_COLOR", 0);
    const int fill = Read_Opt_Int(Section, "FILL_TYPE", 0);
    PolyType = fill == 1 ? ptSolid : fill == 2 ? ptPattern : ptClear;
    PolyPattern = Read_Opt_Pattern(Section, "PATTERN");
    Plot_Border = Read_Opt_Bool(Section, "PLOT_BORDER", false);
    Border_LType = Read_Opt_LType(Section, "BORDER_STYLE");
    Clip = Read_Opt_Bool(Section, "CLIP", false);
    shp = std::make_unique<TShapeReader>(AShapeFile);
}

// Sets the coordinate system, loads the shapes, draws them by type, clips, and last asks for a
// missing projection. The caller must set Zb2D beforehand, or the answer is false. The projection
// from the .prj is stored before loading, so it stays in the document even when no shape is found.
bool TShape_To_Vnz::Process()
{
    if (!Zb2D) return false;
    if (shp->PrjExists) {
        Zb2D->Header().CoordinateSystem.PJ_Params = shp->PJ_Params;
        Zb2D->Header().CoordinateSystem.XY_Units = XY_Custom;
    }
    if (shp->LoadShapes() <= 0) return false;
    const std::int32_t t = shp->ShapeType;
    // These are the shapefile format's type codes: 1, 3 and 5 are plain points, polylines and
    // polygons, the 10s add Z and the 20s add measures. A type in none of the lists draws nothing,
    // yet the import still answers true.
    if (Is_Code(t, {1, 8, 11, 18, 21})) Draw_Points();
    else if (Is_Code(t, {3, 13, 23})) Draw_Polylines();
    else if (Is_Code(t, {5, 15, 25})) Draw_Polygons();
    // Must follow the drawing, because it cuts the items already in the document. Without a loaded
    // project there is no range to clip to and the step is skipped.
    if (Clip && Project) Zb2D->Rectangular_Clip(Project->X.Min, Project->Y.Min, Project->X.Max, Project->Y.Max);
    if (!(DNA && DNA->Batch_Mode()) && !shp->PrjExists) {
        Current_Logger->Add("Please set the coordinate reference system used by the Shape (ESRI ArcView) file. ");
        TUnitz& system = Zb2D->Header().CoordinateSystem;
        // The dialog works on a copy, so declining leaves the document's definition and units
        // untouched. Process answers true either way; CoordinatesAccepted tells the caller which
        // it was.
        std::string definition = system.PJ_Params;
        CoordinatesAccepted = Ask_Projection_Definition(definition);
        if (CoordinatesAccepted) {
            system.PJ_Params = definition;
            system.XY_Units = XY_Custom;
        }
    }
    return true;
}

// ShapeList is flat: a header item followed by its points. A header at 0 with PointCount 4 gives
// first = 1 and end = 5. The end is capped at the list's size in case the count promises more than
// was read. The document's point list is refilled for each part, so the item must be saved before
// the next call.
std::size_t TShape_To_Vnz::Load_Part(std::size_t Header)
{
    const auto& list = shp->ShapeList;
    const std::size_t first = Header + 1;
    const std::size_t end = std::min(list.size(), first + static_cast<std::size_t>(list[Header].PointCount));
    Zb2D->XyList.Clear();
    for (std::size_t k = first; k < end; ++k) Zb2D->XyList.Add({list[k].X, list[k].Y});
    return end;
}

void TShape_To_Vnz::Draw_Points()
{
    const double dx = shp->Bounds_X_Max - shp->Bounds_X_Min, dy = shp->Bounds_Y_Max - shp->Bounds_Y_Min;
    // PointSize is a fraction of the diagonal: an extent of 300 by 400 has diagonal 500, so 0.02
    // gives symbols of size 10.
    const double size = std::sqrt(dx * dx + dy * dy) * PointSize;
    const LType style{psSolid, 1, Point.Color, 0};
    for (const TShapeItem& i : shp->ShapeList) {
        if (i.IsHeader || !TShapeReader::IsANumber(i.X, i.Y)) continue;
        TZbObjectFactory::Save_Symbol(Zb2D, 0, style, i.X, i.Y, Point.Number, size, size, 90, true);
    }
}

void TShape_To_Vnz::Draw_Polylines()
{
    // Automatic labels follow the extent's height: 750 units give a text height of 10 and a
    // caption every 150.
    const double height = AutoLabel ? (shp->Bounds_Y_Max - shp->Bounds_Y_Min) / 75 : LabelSize;
    const double spacing = AutoLabel ? 15 * height : LabelSpacing;
    double value = 0;
    const auto& list = shp->ShapeList;
    for (std::size_t h = 0; h < list.size(); ++h) {
        if (!list[h].IsHeader) continue;
        const std::size_t first = h + 1;
        const std::size_t end = Load_Part(h);
        // One Z stands for the whole polyline, taken from its last point. The end > first test
        // keeps an empty part from reading its own header as a point. The value is saved with the
        // polyline even when no caption is wanted.
        if (shp->ShapeType == 13 && end > first) value = list[end - 1].Z;
        std::string caption;
        if (IncludeZ) {
            if (ShpZ) {
                caption = Float_To_Text(value, Decimals);
            } else if (shp->AttribTable) {
                // The attribute row is chosen by shape, not by part, so the parts of one shape get
                // the same caption.
                shp->AttribTable->Go(static_cast<std::uint32_t>(list[h].ShapeNumber));
                std::string text;
                if (shp->AttribTable->GetField(DbfField, text)) {
                    value = Text_To_Float_Def_Fmt(Trim(text), Fixed_Format, -1.7e308);
                    caption = Float_To_Text(value, Decimals);
                }
            }
        }
        TZbObjectFactory::Save_Polyline(Zb2D, 0, LineStyle,
                                        {.Caption = caption,
                                         .Caption_Font_Size = height,
                                         .Caption_Spacing = spacing,
                                         .Z = value,
                                         .Appendage_Size = 1.0,
                                         .Appendage_Spacing = 1000.0,
                                         .Symbol_Number = 1});
        // Jumps to the part's last point, and the loop's increment then lands on the next header.
        h = end - 1;
    }
}

void TShape_To_Vnz::Draw_Polygons()
{
    bool border = Plot_Border;
    bool fill = false;
    TColor fill_color = PolyFillColor;
    bool pattern = false;
    switch (PolyType) {
    // With no fill the outline is all there is to see, so it is drawn even when the border option
    // is off.
    case ptClear: border = true; break;
    case ptSolid: fill = true; break;
    case ptPattern:
        fill_color = PolyPattern.Background;
        // A white background counts as no background: only the pattern is drawn and what lies
        // below shows through. The mask ignores the bits above the 24 colour bits.
        fill = (fill_color & 0xFFFFFF) != 0xFFFFFF;
        pattern = true;
        break;
    }
    const LType pattern_style{psSolid, PolyPattern.Thickness, PolyPattern.Foreground, 0};
    const auto& list = shp->ShapeList;
    for (std::size_t h = 0; h < list.size(); ++h) {
        if (!list[h].IsHeader) continue;
        const std::size_t end = Load_Part(h);
        TZbObjectFactory::Save_Polyfill(Zb2D, 0,
                                        {.Fill = fill,
                                         .Fill_Color = fill_color,
                                         .Border = border,
                                         .Border_Style = Border_LType,
                                         .Pattern = pattern,
                                         .Pattern_Number = static_cast<std::int16_t>(PolyPattern.Number),
                                         .Pattern_Style = pattern_style,
                                         .Pattern_Size = PolyPattern.Size});
        h = end - 1;
    }
}
