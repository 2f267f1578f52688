/*
 * Supplies the factories for the shared pages. Five frame classes are registered here directly,
 * each as an id, a class name and a lambda that makes a new frame under the owner it is given; the
 * other groups are added by their own Register functions.
 */
#include "compilers/common/ui/Common_Frames.h"

#include "Frames/Frame_Registry.h"
#include "compilers/common/ui/Axis_Frames.h"
#include "compilers/common/ui/Cage_Frame.h"
#include "compilers/common/ui/Histogram_Frames.h"
#include "compilers/common/ui/Map_Border_Frames.h"
#include "compilers/common/ui/Palette_Frame.h"
#include "compilers/common/ui/Peri2D_Frame.h"
#include "compilers/common/ui/Project_Dimensions_Frame.h"
#include "compilers/common/ui/Slice_Frames.h"
#include "compilers/common/ui/Strat_Frames.h"
#include "compilers/common/ui/VN_Error_Message_Form.h"

void Register_Common_Frames()
{
    // The return type is spelled out so that the lambda yields a TBase_Frame pointer rather than
    // one to its own class, which gives all five the same signature.
    Register_Frame_Class(F_Palette, "TPalette_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TPalette_Frame(Owner); });
    Register_Frame_Class(F_Peri2D, "TPeri2D_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TPeri2D_Frame(Owner); });
    Register_Frame_Class(F_Map_Border_Cartoon, "TMap_Border_Cartoon_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TMap_Border_Cartoon_Frame(Owner); });
    Register_Frame_Class(F_Margins, "TMargins_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TMargins_Frame(Owner); });
    Register_Frame_Class(F_Cage, "TCage_Frame", [](QWidget* Owner) -> TBase_Frame* { return new TCage_Frame(Owner); });
    Register_Histogram_Frames();
    Register_Axis_Frames();
    Register_Slice_Frames();
    Register_Project_Dimensions_Frame();
    Register_Strat_Frames();
}

// The function is handed over uncalled.
void Install_Common_UI() { Set_Warning_Message_Form(Run_Warning_Message_Form); }
