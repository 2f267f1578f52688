#include "coords/ui/Coords_UI.h"

#include "coords/MapConverters.h"
#include "coords/ui/MissingCoordinatesForm.h"

void Install_Coords_UI() { Set_Missing_Coordinates_Window(Show_Missing_Coordinates_Warning); }
