// The item classes that documents can re-create from the names stored in files. Each unit of
// item classes adds the registration of its classes here, so that a static link keeps them.

#include "plot2d/GPrime.h"
#include "plot2d/ZbBase.h"
#include "plot2d/ZbDateBar.h"
#include "plot2d/ZbFill.h"
#include "plot2d/ZbGrid.h"
#include "plot2d/ZbLegends.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbPoints.h"
#include "plot2d/ZbRaster.h"
#include "plot2d/ZbRects.h"
#include "plot2d/ZbScalebar.h"
#include "plot2d/ZbText.h"
#include "plot2d/ZbTextTable.h"

// Ties each stored class name to a function that makes a new, default-constructed item of that
// class. It has to run before a document is loaded that names these classes. The text is what
// files hold, so it must stay as it is even if the C++ class is renamed; a new item class needs a
// line here and its header above.
void Register_Standard_Item_Classes()
{
    // The functions capture nothing, so they depend on no state and can be called repeatedly, with
    // a new object from each call.
    Register_Item_Class("TZbBase", [] { return new TZbBase(); });
    Register_Item_Class("TZbLine", [] { return new TZbLine(); });
    Register_Item_Class("TZbArrow", [] { return new TZbArrow(); });
    Register_Item_Class("TZbPolyline", [] { return new TZbPolyline(); });
    Register_Item_Class("TZbPolyfill", [] { return new TZbPolyfill(); });
    Register_Item_Class("TZbText", [] { return new TZbText(); });
    Register_Item_Class("TZbAnchorText", [] { return new TZbAnchorText(); });
    Register_Item_Class("TZbBlockText", [] { return new TZbBlockText(); });
    Register_Item_Class("TZbScalebar", [] { return new TZbScalebar(); });
    Register_Item_Class("TZbRectangle", [] { return new TZbRectangle(); });
    Register_Item_Class("TZbRaster", [] { return new TZbRaster(); });
    Register_Item_Class("TZbGrid", [] { return new TZbGrid(); });
    // Spelled with a small "b" in "bar", unlike the header's file name; the string follows the
    // class name.
    Register_Item_Class("TZbDatebar", [] { return new TZbDatebar(); });
    // Registered beside the legends built on it, while TZbCustomLegend, the shared base of the
    // index, pattern and color legends, has no entry.
    Register_Item_Class("TZbBaseLegend", [] { return new TZbBaseLegend(); });
    Register_Item_Class("TZbTextTable", [] { return new TZbTextTable(); });
    Register_Item_Class("TZbIndexLegend", [] { return new TZbIndexLegend(); });
    Register_Item_Class("TZbPatternLegend", [] { return new TZbPatternLegend(); });
    Register_Item_Class("TZbColorLegend", [] { return new TZbColorLegend(); });
    Register_Item_Class("TZbCircle", [] { return new TZbCircle(); });
    Register_Item_Class("TZbSymbol", [] { return new TZbSymbol(); });
    Register_Item_Class("TZbRasterSymbol", [] { return new TZbRasterSymbol(); });
    Register_Item_Class("TZbTriangleFill", [] { return new TZbTriangleFill(); });
    Register_Item_Class("TZbQuadFill", [] { return new TZbQuadFill(); });
    Register_Item_Class("TZbColorFill", [] { return new TZbColorFill(); });
}
