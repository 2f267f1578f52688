/*
 * Ties the F_Fence_Location id to a factory that creates the page with the given owner widget.
 */
#include "compilers/fences/ui/Fences_Frames.h"

#include "Frames/Frame_Registry.h"
#include "compilers/fences/ui/Fence_Location_Frame.h"

void Register_Fences_Frames()
{
    Register_Frame_Class(F_Fence_Location, "TFence_Location_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TFence_Location_Frame(Owner); });
}
