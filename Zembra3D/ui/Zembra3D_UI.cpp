#include "Zembra3D/ui/Zembra3D_UI.h"

#include "Frames/Frame_Registry.h"
#include "Zembra3D/ui/Mini_Form.h"
#include "plot2d/ui/Item_Dialogs.h"

void Install_Zembra3D_UI()
{
    if (Frame_Class_Of(F_Palette)) Item_Dialogs().Edit_Color_Scheme = Show_Color_Scheme_Form;
}
