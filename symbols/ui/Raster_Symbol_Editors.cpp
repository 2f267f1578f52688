/*
 * Keeps one program-wide set of editor callbacks and swaps it whole, handing the old set back.
 */
#include "symbols/ui/Raster_Symbol_Editors.h"

namespace {

TRaster_Symbol_Editors& Current()
{
    static TRaster_Symbol_Editors editors;
    return editors;
}

}  // namespace

TRaster_Symbol_Editors Register_Raster_Symbol_Editors(TRaster_Symbol_Editors Editors)
{
    TRaster_Symbol_Editors old = std::move(Current());
    Current() = std::move(Editors);
    return old;
}

const TRaster_Symbol_Editors& Raster_Symbol_Editors() { return Current(); }

// Half a set, such as Edit alone, counts as not registered.
bool Raster_Symbol_Editors_Registered() { return Current().Edit && Current().Ask_Copy_Source; }
