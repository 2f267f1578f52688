#include "compilers/ui/Map_Frames.h"

#include "Frames/Frame_Registry.h"
#include "compilers/ui/Palette_Frame.h"
#include "compilers/ui/Peri2D_Frame.h"

void Register_Map_Frames()
{
    Register_Frame_Class(F_Palette, "TPalette_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TPalette_Frame(Owner); });
    Register_Frame_Class(F_Peri2D, "TPeri2D_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TPeri2D_Frame(Owner); });
}
