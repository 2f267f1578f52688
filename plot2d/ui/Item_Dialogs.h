#pragma once
// The small dialogs that the item option windows open: line style, pattern, vector and
// raster symbol, colour scheme, the project's type pickers, the project output extent, the
// viewer's re-plot and help. Each is a replaceable hook, empty (its button disabled) until
// installed: Install_Plot2d_UI puts the line-style and colour-scheme dialogs of this unit and the
// program's pattern picker, symbol dialog, raster symbol picker and unit picker behind theirs;
// the others wait for the layer that owns them. Tests install answers of their own. Main thread
// only.

#include "core/TypeDefs.h"
#include "symbols/ColorFill.h"

#include <functional>
#include <string>

class QWidget;

// The name a scheme goes by in the windows: "Min/Max", "Min/Mid/Max", "Boolean", "Table", and
// the names of the other schemes of the colour tables.
std::string Color_Scheme_Name(std::int32_t Scheme);

struct TItem_Dialogs {
    // "Select Line Properties ..."; true on OK.
    std::function<bool(LType& Line)> Edit_Line_Type;
    // "Select Pattern"; true on OK.
    std::function<bool(Pattern_Rec& Pattern)> Edit_Pattern;
    // "Select Symbol" on the symbol file; true on OK.
    std::function<bool(const std::string& SymbolFile, std::int32_t& Number, TColor& Color)> Select_Symbol;
    // "Raster Symbols" on the folder of bitmap symbols; true with the index and file chosen.
    std::function<bool(const std::string& Folder, std::int32_t& Index, std::string& FileName)> Choose_Raster_Symbol;
    // The colour-scheme editor; true on OK.
    std::function<bool(TPalette& Palette)> Edit_Color_Scheme;
    // A type of the project's stratigraphy, lithology or aquifer table with its pattern.
    std::function<bool(TLayerTrackType Kind, std::string& Name, Pattern_Rec& Pattern)> Pick_Type;
    // The project's output dimensions: read (false without a project) and store.
    std::function<bool(Rectangle_Type& Extent)> Get_Output_Extent;
    std::function<void(const Rectangle_Type& Extent)> Set_Output_Extent;
    // The 2D viewer of the window's owner draws its document again.
    std::function<void(QWidget* Owner)> Replot_Viewer;
    std::function<void(const std::string& Topic)> Open_Help;
};

// The hooks in use.
TItem_Dialogs& Item_Dialogs();
// Installs the hooks and answers those replaced.
TItem_Dialogs Set_Item_Dialogs(TItem_Dialogs Dialogs);
// The program's dialogs for the hooks that have them (the others empty).
TItem_Dialogs Standard_Item_Dialogs();
// Puts those dialogs behind their hooks; the other hooks keep what they hold.
void Install_Standard_Item_Dialogs();

// The colour-scheme editor on thirteen values; all are written back only on OK.
bool Edit_Color_Scheme_2D(std::int32_t& Scheme, TColor& MinColor, TColor& MaxColor, TColor& mmmMin, TColor& mmmMid,
                          TColor& mmmMax, TColor& TrueColor, TColor& FalseColor, std::int32_t& Cycles,
                          std::string& TableName, bool& ShadedRelief, std::int32_t& ShadedAngle,
                          std::int32_t& ShadedIntensity);
