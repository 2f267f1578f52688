/*
 * Turns the stored settings into a legend on a diagram: one function collects the style, the other
 * works out the rectangle and hands both to the object factory. The settings are read afresh on
 * each call and nothing is kept between calls, so a changed setting shows in the next legend
 * drawn.
 */
#include "compilers/common/Band_Color_Legend.h"

#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"

#include <string>

TColor_Legend_Style Band_Color_Legend_Style()
{
    const std::string L = "2D_COLOR_LEGEND", M = "MODPLOT";
    // The legend steps by a multiple of the fill's own band interval, so its cells stay in line
    // with the bands: BAND_INTERVAL 5 with DECIMATION 2 gives 10. If either setting is absent the
    // product is 0. SCI_NOT is stored inverted, as Float_Format.
    return {.Contour_Interval = Read_Opt_Float(M, "BAND_INTERVAL", 0.0) * Read_Opt_Int(L, "DECIMATION", 0),
            .Plot_Rectangles = Read_Opt_Bool(L, "PLOT_OUTLINES", false),
            .Rectangle_Style = Read_Opt_LType(L, "OUTLINE_LTYPE"),
            .Plot_Ticks = Read_Opt_Bool(L, "PLOT_TICKS", false),
            .Tick_Style = Read_Opt_LType(L, "TICK_LTYPE"),
            .Manual_Decimals = Read_Opt_Bool(L, "MANUAL_DECIMALS", false),
            .Float_Format = !Read_Opt_Bool(L, "SCI_NOT", false),
            .Decimals = Read_Opt_Int(L, "DECIMALS", 0),
            .Font_Name = "Arial",
            .Layout = {.Plot_Border = Read_Opt_Bool(L, "PLOT_BORDER", false),
                       .Border_Style = Read_Opt_LType(L, "BORDER_LTYPE"),
                       .Plot_Title = Read_Opt_Bool(L, "PLOT_TITLE", false),
                       .Title = Read_Opt_String(L, "TITLE", ""),
                       .Title_Width = Read_Opt_Float(L, "TITLE_WIDTH", 0.0),
                       .Title_Height = Read_Opt_Float(L, "TITLE_HEIGHT", 0.0),
                       .Cell_Width = Read_Opt_Float(L, "CELL_WIDTH", 0.0),
                       .Cell_Spacing = Read_Opt_Float(L, "CELL_SPACING", 0.0),
                       .Left_Margin = Read_Opt_Float(L, "LEFT_MARGIN", 0.0),
                       .Center_Margin = Read_Opt_Float(L, "CENTER_MARGIN", 0.0),
                       .Right_Margin = Read_Opt_Float(L, "RIGHT_MARGIN", 0.0)},
            .Palette = {.Color_Scheme = Read_Opt_Int(M, "COLOR_SCHEME", 0),
                        .Min_Color = Read_Opt_Color(M, "MIN_COLOR", 0),
                        .Max_Color = Read_Opt_Color(M, "MAX_COLOR", 0),
                        .MMM_Min_Color = Read_Opt_Color(M, "MMM_MIN_COLOR", 0),
                        .MMM_Mid_Color = Read_Opt_Color(M, "MMM_MID_COLOR", 0),
                        .MMM_Max_Color = Read_Opt_Color(M, "MMM_MAX_COLOR", 0),
                        .True_Color = Read_Opt_Color(M, "TRUE_COLOR", 0),
                        .False_Color = Read_Opt_Color(M, "FALSE_COLOR", 0),
                        .Cycles = Read_Opt_Int(M, "CYCLES", 0),
                        .Table_Name = Read_Opt_String(M, "COLOR_TABLE", "")}};
}

void Save_Band_Color_Legend(Zb2D_Object& Diagram, std::int64_t Layer, bool Use_Project_Size, double Z_Min,
                            double Z_Max)
{
    const std::string L = "2D_COLOR_LEGEND";
    // The diagram turns size and offsets into a rectangle; Use_Project_Size is passed on and
    // decides which dimensions it measures against.
    const Rectangle_Type r = Diagram.Legend_Position(Read_Opt_Float(L, "WIDTH", 0.0), Read_Opt_Float(L, "HEIGHT", 0.0),
                                                     Read_Opt_Float(L, "X_OFFSET", 0.0),
                                                     Read_Opt_Float(L, "Y_OFFSET", 0.0), Use_Project_Size);
    // The rectangle goes in as its left top and then its right bottom corner, which is why Y_Max
    // stands before Y_Min here.
    TZbObjectFactory::Save_Color_Legend(&Diagram, Layer, r.X_Min, r.Y_Max, r.X_Max, r.Y_Min, Z_Min, Z_Max,
                                        Band_Color_Legend_Style());
}
