#include "database/MiscTableDefs.h"

#include "platform/DbVariant.h"

const char* const MiscTableTypeNames[kMiscTableTypeCount] = {
    "tMinMaxColor",      "tContour",     "tPointMapRange", "t3DPointMapRange",     "tRasterSymbolRange", "tXYCoordinate",
    "tXYPair",           "tXYZ",         "tFaults",        "tProfile",             "tPolygon",           "tPolygons",
    "tBargraphScale",    "tIDWSolidModelingSec", "tDWGriddingSector", "tSynonym",  "tColorIndex",        "tLineStyleIndex",
    "tPatternIndex",     "tSymbolIndex", "tSectionRoute"};

bool IsMiscTableType(const std::string& Name)
{
    for (const char* n : MiscTableTypeNames)
        if (SameTextNoCase(n, Name)) return true;
    return false;
}
