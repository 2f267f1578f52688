#pragma once
// The Google Earth commands that run: 390, icon placemarks from the datasheet (GE_ICONS, GE,
// GE_HOTLINK). Each is a KML writer that walks its datasheet (the main one, or its section's
// file source) and writes as it goes; the executor packs and shows the KMZ. Register_Commands
// adds the command rows (output kind 3, a body that only succeeds) and the writers to the KML
// writer registry.

#include "compilers/googleearth/KmlWriter.h"

class TCommand_Registry;
class TGatorHotlink;
class TGatorReal;
class TGatorString;
class TGatorXY;

// Command 390: one icon placemark per row.
class TGE_Icons : public TKML_Writer {
public:
    using TKML_Writer::TKML_Writer;
    void Initialize() override;
    void Process_Row(int GatorRow) override;

    TGatorHotlink* Hotlink = nullptr;
    TGatorXY* XY = nullptr;
    bool icon_uniform = true;
    TGatorReal* icon_data = nullptr;
    int icon_number = 1;
    int Size_Scheme = 1;
    TGatorReal* Size = nullptr;
    double Size_Min = 0, Size_Max = 0, Size_Range = 0, Size_Z_Min = 0, Size_Z_Range = 0;
    bool altitude_uniform = true;
    TGatorReal* altitude_data = nullptr;
    double altitude = 0;
    bool label_include = false;
    TGatorString* label_data = nullptr;
    TColor label_color = 0;
    double label_size = 0;
};

namespace Google_Earth_Commands {
void Register_Commands(TCommand_Registry& Registry);
}
