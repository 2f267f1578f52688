#include "boreholes/ui/Boreholes_UI.h"

#include "boreholes/Borehole_Questions.h"
#include "boreholes/ui/BoreholeSelect_Dialog.h"

void Install_Boreholes_UI() { Set_Borehole_Select_Window(Show_Borehole_Select_Window); }
