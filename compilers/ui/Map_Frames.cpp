#include "compilers/ui/Map_Frames.h"

#include "Frames/Frame_Registry.h"
#include "compilers/ui/Axis_Frames.h"
#include "compilers/ui/Cage_Frame.h"
#include "compilers/ui/Histogram_Frames.h"
#include "compilers/ui/Map_Border_Frames.h"
#include "compilers/ui/Palette_Frame.h"
#include "compilers/ui/Peri2D_Frame.h"
#include "compilers/ui/Slice_Frames.h"

void Register_Map_Frames()
{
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
}
