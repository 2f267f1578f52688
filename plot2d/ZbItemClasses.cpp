// The item classes that documents can re-create from the names stored in files. Each unit of
// item classes adds the registration of its classes here, so that a static link keeps them.

#include "plot2d/GPrime.h"
#include "plot2d/ZbBase.h"

void Register_Standard_Item_Classes()
{
    Register_Item_Class("TZbBase", [] { return new TZbBase(); });
}
