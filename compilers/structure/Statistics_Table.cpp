#include "compilers/structure/Statistics_Table.h"

#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"

void Save_Statistics_Table(Zb2D_Object& Diagram, std::int64_t Layer, const std::string& Section)
{
    const std::string& S = Section;
    const Rectangle_Type r = Diagram.Legend_Position(Read_Opt_Float(S, "LEGEND_WIDTH", 0.0),
                                                     Read_Opt_Float(S, "LEGEND_HEIGHT", 0.0),
                                                     Read_Opt_Float(S, "LEGEND_X_OFFSET", 0.0),
                                                     Read_Opt_Float(S, "LEGEND_Y_OFFSET", 0.0), false);
    TZbObjectFactory::Save_Text_Table(&Diagram, Layer, r.X_Min, r.Y_Min, r.X_Max, r.Y_Max,
                                      {.Plot_Border = Read_Opt_Bool(S, "LEGEND_PLOT_BORDER", false),
                                       .Border_Style = Read_Opt_LType(S, "LEGEND_BORDER_LTYPE"),
                                       .Plot_Title = Read_Opt_Bool(S, "LEGEND_PLOT_TITLE", false),
                                       .Title = Read_Opt_String(S, "LEGEND_TITLE", ""),
                                       .Title_Color = Read_Opt_Color(S, "LEGEND_TITLE_COLOR", 0),
                                       .Plot_Horizontal_Dividers = Read_Opt_Bool(S, "LEGEND_PLOT_HOR_DIVIDERS", false),
                                       .Horizontal_Divider_Style = Read_Opt_LType(S, "LEGEND_HOR_DIVIDER_LTYPE"),
                                       .Plot_Vertical_Dividers = Read_Opt_Bool(S, "LEGEND_PLOT_VERT_DIVIDER", false),
                                       .Vertical_Divider_Style = Read_Opt_LType(S, "LEGEND_VERT_DIVIDER_LTYPE"),
                                       .Left_Justification = Read_Opt_Int(S, "LEFT_JUSTIFICATION", 0),
                                       .Left_Color = Read_Opt_Color(S, "LEFT_COLOR", 0),
                                       .Right_Justification = Read_Opt_Int(S, "RIGHT_JUSTIFICATION", 0),
                                       .Right_Color = Read_Opt_Color(S, "RIGHT_COLOR", 0)});
}
