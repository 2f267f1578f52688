#pragma once
// Commands 367 (GE_BOREMAP) and 368 (GE_BOREMAP_SIMPLE): every enabled borehole of the project
// database that passes the spatial filter as a placemark at its collar; 367 adds an HTML
// description and, for inclined and deviated holes, the path trace and a symbol at its bottom.
// The collar altitude is metres whatever the project's Z units; the description shows them.

#include "compilers/common/KmlWriter.h"

class TGE_BoreMap : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    bool ProcessMe() override;
};
