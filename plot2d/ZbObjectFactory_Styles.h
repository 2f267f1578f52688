#pragma once
// The style records of the 2D object factory: what an item looks like, apart from where it
// is. A call sets only the fields that differ, by name:
//
//     TZbObjectFactory::Save_Polyline(Zb2D, 0, connection, {.Caption_Opaque = true});
//
// The defaults are those of a new item (off, zero, empty, black), except where the natural
// setting is another: items are visible, opacities full (100), line styles Default_LType,
// fills, backgrounds and halos white, texts read left to right (direction 90), pictures
// stretch and have no transparent colour (-1), and a scale bar labels its ticks without scaling
// elevations (scaler 1).

#include "core/Int_Rect.h"
#include "core/TypeDefs.h"
#include "symbols/Palette.h"

#include <cstdint>
#include <string>

// Save_Polyline. The caption is written along the line every Caption_Spacing; the appendage
// (ticks, triangles or symbol Symbol_Number) every Appendage_Spacing.
struct TPolyline_Style {
    std::string Caption = "";
    TColor Caption_Font_Color = 0;
    double Caption_Font_Size = 0;
    bool Caption_Opaque = false;
    TColor Caption_Background = 0xFFFFFF;
    double Caption_Spacing = 0;
    double Z = 0;
    std::int32_t Smoothing_Factor = 0;
    TPLAppendage Appendage_Type = plNone;
    double Appendage_Size = 0;
    double Appendage_Spacing = 0;
    std::int32_t Symbol_Number = 0;
    TColor Symbol_Color = 0;
    bool Visible = true;
};

// Save_Arrow_Ex: the head (both ends with Bi_Head) is Head_Length long, Head_Angle degrees
// wide, filled with Fill_Color when closed.
struct TArrow_Style {
    bool Closed_Head = false;
    std::int32_t Head_Angle = 0;
    double Head_Length = 0;
    bool Bi_Head = false;
    TColor Fill_Color = 0;
    bool Visible = true;
};

// Save_Polyfill and Save_Wedge. The pattern's background is Fill_Color, its foreground and
// thickness the colour and width of Pattern_Style.
struct TPolyfill_Style {
    bool Fill = false;
    TColor Fill_Color = 0xFFFFFF;
    bool Border = false;
    LType Border_Style = Default_LType;
    bool Pattern = false;
    std::int16_t Pattern_Number = 0;
    LType Pattern_Style = Default_LType;
    double Pattern_Size = 0;
    std::int32_t Opacity = 100;
    bool Visible = true;
};

// Save_Rectangle (the outline is always drawn, in the call's line style).
struct TRectangle_Style {
    bool Fill = false;
    TColor Fill_Color = 0xFFFFFF;
    bool Pattern = false;
    std::int32_t Pattern_Number = 0;
    LType Pattern_Style = Default_LType;
    double Pattern_Size = 0;
    std::int32_t Opacity = 100;
    bool Visible = true;
};

// Save_Raster and Save_Raster_B. Transparent_Color -1 is none.
struct TRaster_Style {
    bool Clipped = false;
    TRect Clipping_Rectangle{};
    bool Border = false;
    LType Border_Style = Default_LType;
    bool Stretch = true;
    std::int32_t Opacity = 100;
    std::int32_t Transparent_Color = -1;
    bool Visible = true;
};

// Save_Grid: the "X" styles are those of the horizontal lines, the "Y" styles those of the
// vertical lines.
struct TGrid_Lines_Style {
    double X_Minor_Spacing = 0;
    double X_Major_Spacing = 0;
    double Y_Minor_Spacing = 0;
    double Y_Major_Spacing = 0;
    bool Plot_Major_Horizontal = false;
    bool Plot_Minor_Horizontal = false;
    bool Plot_Major_Vertical = false;
    bool Plot_Minor_Vertical = false;
    LType X_Minor_Style = Default_LType;
    LType X_Major_Style = Default_LType;
    LType Y_Minor_Style = Default_LType;
    LType Y_Major_Style = Default_LType;
    bool Automatic_Intervals = false;
    bool Visible = true;
};

// Save_Datebar.
struct TDatebar_Style {
    LType Line_Style = Default_LType;
    TColor Label_Foreground = 0;
    bool Label_Opaque = false;
    TColor Label_Background = 0xFFFFFF;
    bool Labels_Right = false;
    double Char_Size = 0;
    bool Labels_Parallel = false;
    double Tick_Size = 0;
    TDateInterval Tick_Interval = diYear;
    TDateInterval Label_Interval = diYear;
    TColor Title_Foreground = 0;
    bool Title_Opaque = false;
    TColor Title_Background = 0xFFFFFF;
    double Title_Char_Size = 0;
    bool Title_Parallel = false;
    std::string Title = "";
    std::int32_t Tick_Style = 0;
    TDateFormats Date_Format = dfShortDate;
    std::string Font_Name = "";
    std::string Custom_Format = "";
    bool Visible = true;
};

// Save_Circle. Shape 0 circle, 1 square, 2 triangle, 3 diamond, 4 star.
struct TCircle_Style {
    bool Filled = false;
    TColor Fill_Color = 0xFFFFFF;
    bool Border = false;
    LType Border_Style = Default_LType;
    std::int32_t Shape = 0;
    bool Visible = true;
};

// Save_ColorCon: the bands of Palette every Contour_Interval, without the bands below or above
// the cut-offs when filtered. An opacity of 0 or less is 100.
struct TColorCon_Style {
    TPalette Palette{};
    double Contour_Interval = 0;
    bool Filter_Low_Values = false;
    double Low_Value_Cutoff = 0;
    bool Filter_High_Values = false;
    double High_Value_Cutoff = 0;
    std::int32_t Opacity = 100;
    bool Visible = true;
    bool Logarithmic_Table = false;
};

// The frame of a legend: its border, the title band and the cells. The sizes are percentages
// of the legend's box, widths of its width and heights of its height.
struct TLegend_Layout {
    bool Plot_Border = false;
    LType Border_Style = Default_LType;
    bool Plot_Title = false;
    std::string Title = "";
    double Title_Width = 0;
    double Title_Height = 0;
    double Cell_Width = 0;
    double Cell_Spacing = 0;
    double Left_Margin = 0;
    double Center_Margin = 0;
    double Right_Margin = 0;
};

// Save_Color_Legend. Palette's shaded-relief fields are not read. The labels are in exponent
// notation unless Float_Format.
struct TColor_Legend_Style {
    double Contour_Interval = 0;
    bool Plot_Rectangles = false;
    LType Rectangle_Style = Default_LType;
    bool Plot_Ticks = false;
    LType Tick_Style = Default_LType;
    bool Manual_Decimals = false;
    bool Float_Format = false;
    std::int32_t Decimals = 0;
    std::string Prefix = "";
    std::string Suffix = "";
    bool Manual_Labels = false;
    double Manual_Labels_Min = 0;
    double Manual_Labels_Max = 0;
    double Manual_Labels_Interval = 0;
    bool Title_Bold = false;
    bool Title_Underlined = false;
    bool Fill_Background = false;
    TColor Background_Fill_Color = 0xFFFFFF;
    bool Descending = false;
    std::string Font_Name = "";
    bool Visible = true;
    TLegend_Layout Layout{};
    TPalette Palette{};
};

// Save_Index_Legend.
struct TIndex_Legend_Style {
    std::int32_t Index_Scheme = 0;
    std::string Table_Name = "";
    bool Plot_Rectangles = false;
    LType Rectangle_Style = Default_LType;
    bool Visible = true;
    TLegend_Layout Layout{};
};

// Save_Pattern_Legend. Table_Type is not stored.
struct TPattern_Legend_Style {
    bool Fill_Background = false;
    bool Plot_Patterns = false;
    bool Plot_Dividers = false;
    TLayerTrackType Table_Type = lttUnknown;
    bool Visible = true;
    TLegend_Layout Layout{};
};

// Save_Text_Table.
struct TText_Table_Style {
    bool Plot_Border = false;
    LType Border_Style = Default_LType;
    bool Plot_Title = false;
    std::string Title = "";
    TColor Title_Color = 0;
    bool Plot_Horizontal_Dividers = false;
    LType Horizontal_Divider_Style = Default_LType;
    bool Plot_Vertical_Dividers = false;
    LType Vertical_Divider_Style = Default_LType;
    std::int32_t Left_Justification = 0;
    TColor Left_Color = 0;
    std::int32_t Right_Justification = 0;
    TColor Right_Color = 0;
    bool Visible = true;
};

// Save_Text and Save_Txt. Direction is the azimuth of the reading direction.
struct TText_Style {
    double Direction = 90;
    double Size = 0;
    std::int32_t Horz_Align = 0;
    std::int32_t Vert_Align = 0;
    TColor Foreground = 0;
    bool Opaque = false;
    TColor Background = 0xFFFFFF;
    bool Halo = false;
    TColor Halo_Color = 0xFFFFFF;
    bool Visible = true;
};

// Save_Anchor_Text: a framed text with an optional leader to its anchor.
struct TAnchor_Text_Style {
    double Size = 0;
    std::int32_t Direction = 90;
    TColor Foreground = 0;
    bool Border = false;
    LType Border_Style = Default_LType;
    bool Fill = false;
    TColor Fill_Color = 0xFFFFFF;
    bool Plot_Leader = false;
    LType Leader_Style = Default_LType;
    bool Halo = false;
    TColor Halo_Color = 0xFFFFFF;
    bool Visible = true;
    std::int32_t Horz_Align = 0;
    std::int32_t Vert_Align = 0;
};

// Save_Block_Text: lines of text in a frame with an optional leader to its anchor.
struct TBlock_Text_Style {
    double Size = 0;
    TColor Foreground = 0;
    bool Border = false;
    LType Border_Style = Default_LType;
    bool Fill = false;
    TColor Fill_Color = 0xFFFFFF;
    bool Plot_Leader = false;
    LType Leader_Style = Default_LType;
    bool Halo = false;
    TColor Halo_Color = 0xFFFFFF;
    bool Visible = true;
};

// Save_Scalebar. End_Style 0 labels both ends, 1 the left, 2 the right, 3 none. The font of
// the document's surface wins over Font_Name.
struct TScalebar_Style {
    bool Include_Elevations = false;
    double Elevation_Scaler = 1;
    double Host_Diagonal = 0;
    LType Line_Style = Default_LType;
    TColor Label_Foreground = 0;
    bool Label_Opaque = false;
    TColor Label_Background = 0xFFFFFF;
    bool Labels_Right = false;
    std::string Endpoint_Caption = "";
    double Char_Size = 0;
    bool Labels_Parallel = false;
    double Tick_Size = 0;
    bool Manual_Intervals = false;
    double Tick_Interval = 0;
    double Label_Interval = 0;
    TColor Title_Foreground = 0;
    bool Title_Opaque = false;
    TColor Title_Background = 0xFFFFFF;
    double Title_Char_Size = 0;
    bool Title_Parallel = false;
    std::string Title = "";
    bool Plot_Labels = true;
    bool Manual_Decimals = false;
    std::int32_t Decimals = 0;
    bool Clip = false;
    std::int32_t Tick_Style = 0;
    bool Opaque_Background = false;
    bool Visible = true;
    std::int32_t End_Style = 0;
    std::string Font_Name = "";
};

// Save_Logarithmic_Scalebar.
struct TLog_Scalebar_Style {
    LType Line_Style = Default_LType;
    TColor Label_Foreground = 0;
    bool Label_Opaque = false;
    TColor Label_Background = 0xFFFFFF;
    bool Labels_Right = false;
    double Char_Size = 0;
    bool Labels_Parallel = false;
    bool Plot_Minor_Labels = false;
    std::int32_t Tick_Style = 0;
};

// Save_Callout: a caption Offset beyond the point along Bearing, turned along the bearing when
// Radial.
struct TCallout_Label_Style {
    Font2d Font{};
    bool Opaque = false;
    TColor Background = 0xFFFFFF;
    bool Radial = false;
};
