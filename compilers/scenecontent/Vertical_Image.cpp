/*
 * Hangs one image file upright in a 3D scene. The constructor reads all options into public
 * fields, and Process then checks the scene and the file, works out four corners and adds the
 * bitmap. Zb3D starts out null and must be set between the two, or Process logs an error and
 * returns false.
 */
#include "compilers/scenecontent/Vertical_Image.h"

#include "Zembra3D/Zb3D_Object.h"
#include "coords/Image_Georeference.h"
#include "core/Logged_File_Ops.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

namespace {
const char* const S = "VERTICAL_IMAGE";
}

TVertical_Image_Compiler::TVertical_Image_Compiler()
{
    Image_Name = Read_Opt_Filename(S, "FILE_NAME", "");
    X1 = Read_Opt_Float(S, "X1", 0);
    Y1 = Read_Opt_Float(S, "Y1", 0);
    Z1 = Read_Opt_Float(S, "Z1", 0);
    X2 = Read_Opt_Float(S, "X2", 0);
    Y2 = Read_Opt_Float(S, "Y2", 0);
    Z2 = Read_Opt_Float(S, "Z2", 0);
    Layer_Name = Read_Opt_String(S, "LAYER_NAME", "");
    Transparent = Read_Opt_Bool(S, "TRANSPARENT", false);
    Transparent_Color = Read_Opt_Color(S, "TRANSPARENT_COLOR", 0);
    Tolerance = Read_Opt_Int(S, "TOLERANCE", 0);
    Margins = Read_Opt_Bool(S, "MARGINS", false);
    Left_Margin = Read_Opt_Int(S, "LEFT_MARGIN", 0);
    Right_Margin = Read_Opt_Int(S, "RIGHT_MARGIN", 0);
    Top_Margin = Read_Opt_Int(S, "TOP_MARGIN", 0);
    Base_Margin = Read_Opt_Int(S, "BASE_MARGIN", 0);
}

bool TVertical_Image_Compiler::Process()
{
    if (!Zb3D) {
        Current_Logger->Add("Error: Unable to add vertical image because no 3D diagram is available.");
        return false;
    }
    if (Image_Name.empty() || !Locate_Input_File_Logged(Image_Name, "vertical image file")) return false;
    TScene_Element* group = Zb3D->group(Layer_Name);
    // The corners go up the first map point from Z1 to Z2 and down the second from Z2 to Z1.
    // Apply_Image_Margins gets the whole array before the bitmap call reads it, so the margins
    // must be handled first.
    xyz_type corners[4] = {{X1, Y1, Z1}, {X1, Y1, Z2}, {X2, Y2, Z2}, {X2, Y2, Z1}};
    // The margin check reports its own message.
    if (Margins && !Apply_Image_Margins(Image_Name, corners, Left_Margin, Right_Margin, Top_Margin, Base_Margin))
        return false;
    Zb3D->bitmap(group, Layer_Name, Image_Name, corners[0], corners[1], corners[2], corners[3],
                 {.Transparent = Transparent, .Transparent_Color = Transparent_Color, .Tolerance = Tolerance});
    return true;
}
