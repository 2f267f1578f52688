/*
 * Ties each frame identifier of the framework to a class name and a function that makes the frame.
 * Registering builds no frame: each lambda creates one when called, with the given widget as its
 * owner.
 */
#include "Frames/ui/Framework_Frames.h"

#include "Frames/Frame_Registry.h"
#include "Frames/ui/Faulting_Frame.h"
#include "Frames/ui/Manifold_Frame.h"
#include "Frames/ui/Mother_Frame.h"

void Register_Framework_Frames()
{
    Register_Frame_Class(F_Mother, "TMother_Frame", [](QWidget* Owner) -> TBase_Frame* { return new TMother_Frame(Owner); });
    Register_Frame_Class(F_Mother_SubFrame, "TMother_SubFrame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TMother_SubFrame(Owner); });
    Register_Frame_Class(F_Faulting, "TFaulting_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TFaulting_Frame(Owner); });
    Register_Frame_Class(F_Manifold, "TManifold_Frame",
                         [](QWidget* Owner) -> TBase_Frame* { return new TManifold_Frame(Owner); });
}
