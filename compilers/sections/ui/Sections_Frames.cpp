/*
 * Registration stores a factory lambda under each frame number and class name, so no page is built
 * until its lambda is called with an owner widget. Installing the dialog and picker is a separate
 * call.
 */
#include "compilers/sections/ui/Sections_Frames.h"

#include "Frames/Frame_Registry.h"
#include "compilers/sections/ui/Local_Origin_Dialog.h"
#include "compilers/sections/ui/Picker_Form.h"
#include "compilers/sections/ui/Profile_Location_Frame.h"
#include "compilers/sections/ui/Section_Location_Frame.h"

void Register_Sections_Frames()
{
    // Projected keeps its default of false here, so this page snaps under SECLOC.
    Register_Frame_Class(F_Section_Location, "TSection_Location_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TSection_Location_Frame(Owner); });
    Register_Frame_Class(F_ProSect_Location, "TProSect_Location_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TProSect_Location_Frame(Owner); });
    Register_Frame_Class(F_Profile_Location, "TProfile_Location_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TProfile_Location_Frame(Owner); });
}

void Install_Sections_UI()
{
    Install_Local_Origin_Dialog();
    Install_Picker_Window();
}
