#pragma once
// A grid surface drawn into a section or profile diagram as the line where it cuts the
// vertical plane through two map points: the horizontal coordinate is the distance along the
// segment (from x_min_local), the vertical one the grid value. Null samples, and with clip the
// samples above clip_z, break the line into separate polylines on the layer
// "Grid Profile (<file name>)". A grid that is missing, unreadable or missed by the segment is
// reported as a warning and leaves the diagram unchanged. Main thread only.

#include "core/TypeDefs.h"

#include <string>

class Zb2D_Object;

class TSurface_Profile {
public:
    bool Add(Zb2D_Object& Zb2D, const std::string& Grid_Name, const LType& Line_Style, int Smoothing, bool Add_Labels,
             const std::string& Label_Caption, TColor Label_Color, double Label_Size, double Label_Spacing,
             bool Label_Opaque, TColor Label_Background, bool Add_Symbols, int Symbol_Type, const Symbol_Rec& Sym,
             double Symbol_Size, double Symbol_Spacing, double x1, double y1, double x2, double y2, double x_min_local,
             bool clip, double clip_z);
};

// Add with the options of a settings section (SURFACE_PROFILE or SURFACE_PROFILE_2): INPUT_GRID,
// LINE_TYPE, SMOOTHING, PLOT_LABELS, LABEL_CAPTION, LABEL_COLOR, LABEL_SIZE, LABEL_SPACING,
// LABEL_OPAQUE, LABEL_BACKGROUND, PLOT_SYMBOLS, SYMBOL_TYPE, SYMBOL, SYMBOL_SIZE, SYMBOL_SPACING.
bool Add_Surface_Profile(const std::string& Section, Zb2D_Object& Zb2D, double x_min_local, double x1, double y1, double x2,
                         double y2, bool clip, double clip_z);
