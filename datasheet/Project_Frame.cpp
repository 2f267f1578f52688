#include "datasheet/Project_Frame.h"

#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>

TProject_Frame::TProject_Frame()
{
    Unitz.XY_Units = XY_LCS_Meters;
    Unitz.Z_Units = Linear_Meters;
    Out_Unitz = Unitz;
}

TProject_Frame& Project_Frame()
{
    static TProject_Frame frame;
    return frame;
}

void Reset_Project_Frame() { Project_Frame() = TProject_Frame(); }

TVN_Units Project_Out_XY_Units() { return Project_Frame().Out_Unitz.XY_Units; }

TVN_Units Project_Out_Z_Units()
{
    const TUnitz& out = Project_Frame().Out_Unitz;
    switch (out.XY_Units) {
    case XY_LCS_Feet:
    case XY_SPC_Feet:
    case XY_UTM_Feet: return Linear_Feet;
    case XY_LCS_Meters:
    case XY_SPC_Meters:
    case XY_UTM_Meters: return Linear_Meters;
    case XY_Custom: return XY_Linear_Units(out.XY_Units, out.PJ_Params);
    default: return Units_Undefined;
    }
}

double Project_Size_2D()
{
    if (Read_Opt_Bool("SYS", "USE_CUSTOM_SIZE", false)) return Read_Opt_Float("SYS", "CUSTOM_DIAGRAM_SIZE", 0);
    const TProject_Frame& f = Project_Frame();
    if (!f.Has_Extent) return 0;
    return std::hypot(f.X_Max - f.X_Min, f.Y_Max - f.Y_Min);
}

std::string Project_Untitled_Txt() { return (Project ? Project->Folder() : std::string()) + "untitled.txt"; }
