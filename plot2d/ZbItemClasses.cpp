// The item classes that documents can re-create from the names stored in files. Each unit of
// item classes adds the registration of its classes here, so that a static link keeps them.

#include "plot2d/GPrime.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbScalebar.h"
#include "plot2d/ZbText.h"

void Register_Standard_Item_Classes()
{
    Register_Item_Class("TZbBase", [] { return new TZbBase(); });
    Register_Item_Class("TZbLine", [] { return new TZbLine(); });
    Register_Item_Class("TZbArrow", [] { return new TZbArrow(); });
    Register_Item_Class("TZbPolyline", [] { return new TZbPolyline(); });
    Register_Item_Class("TZbPolyfill", [] { return new TZbPolyfill(); });
    Register_Item_Class("TZbText", [] { return new TZbText(); });
    Register_Item_Class("TZbAnchorText", [] { return new TZbAnchorText(); });
    Register_Item_Class("TZbBlockText", [] { return new TZbBlockText(); });
    Register_Item_Class("TZbScalebar", [] { return new TZbScalebar(); });
}
