/*
 * Registers the four dialog runners with the modelling layer, which can then open each window
 * through its hook without naming a dialog class.
 */
#include "modelling/ui/Modelling_UI.h"

#include "modelling/Grid_Size.h"
#include "modelling/Harmonize.h"
#include "modelling/Solid_Dimensions.h"
#include "modelling/Vario_Edit.h"
#include "modelling/ui/GridDimFrame.h"
#include "modelling/ui/HarmonizeForm.h"
#include "modelling/ui/SolidModelDimensionsForm.h"
#include "modelling/ui/VarioEdit.h"

void Install_Modelling_UI()
{
    Set_Grid_Size_Dialog(Run_Grid_Size_Dialog);
    Set_Harmonize_Window(Run_Harmonize_Form);
    Set_Solid_Dimensions_Window(Run_Solid_Dimensions_Form);
    Set_Variogram_Editor(Run_Variogram_Editor);
}
