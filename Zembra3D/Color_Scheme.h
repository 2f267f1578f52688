#pragma once
// A colour scheme as the settings store holds it (TPalette of symbols/ColorFill.h: scheme code,
// end colours, the min-mid-max and logical colours, cycles, colour table and shaded relief),
// read from and written to one section, and the codes of the colour-scheme option page for the colour
// schemes of scene items (gcMinMax 0 .. gcAquifer 13). The editing window that shows that page
// lives with the windows (Zembra3D/ui/Mini_Form.h).

#include "Zembra3D/Scene_Xml.h"
#include "core/TypeDefs.h"
#include "settings/Settings.h"
#include "symbols/ColorFill.h"
#include "settings/Settings.h"

#include <string>


// The thirteen keys, missing ones created with the record's defaults.
void Read_Color_Scheme_Options(TPalette& Palette, const std::string& Section);
// Each key also recorded in List (may be null) as a script line.
void Write_Color_Scheme_Keys(TScript_List* List, const std::string& Section, const TPalette& Palette);
void Read_Modplot_Color_Scheme(TPalette& Palette);

// The page's code of a scheme kind; -1 for the kinds the page does not show.
int Color_Scheme_Code(TColorType Type);
// The kind of a page code; false (Type unchanged) for codes without one (8, 9, 10, above 13).
bool Color_Scheme_Type(int Code, TColorType& Type);
