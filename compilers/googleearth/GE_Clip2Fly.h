#pragma once
// Fly-over tours from a placemark copied to the clipboard (typically out of Google Earth):
// 144 circles a copied point, 372 flies along a copied path. The datasheet plays no part; the
// whole output is one gx:Tour. Copied text without the point or path fails the command and
// packs nothing.

#include "compilers/common/KmlWriter.h"

class TGE_Clip2Circ : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    bool ProcessMe() override;
    bool Finalize() override;
};

class TGE_Clip2Fly : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    bool ProcessMe() override;
    bool Finalize() override;
};
