/*
 * Keeps one program-wide grid loader, empty until one is installed, and lets callers swap or read
 * it.
 */
#include "database/Grid_Surfaces.h"

#include <utility>

namespace {

// The static is built on first call, so it exists however early a loader is installed.
TGrid_Surface_Loader& Loader()
{
    static TGrid_Surface_Loader l;
    return l;
}

}  // namespace

TGrid_Surface_Loader Set_Grid_Surface_Loader(TGrid_Surface_Loader Loader_)
{
    return std::exchange(Loader(), std::move(Loader_));
}

const TGrid_Surface_Loader& Grid_Surface_Loader() { return Loader(); }
