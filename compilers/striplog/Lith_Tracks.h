#pragma once
// The tracks of a strip log that fill depth intervals with a colour and a vector fill pattern,
// and their text tracks: lithology (the type's colours, pattern and fill percentage from the
// lithology type table), lithology text, free patterns (colours and pattern in the row),
// pattern text and rock colours. Rows come from the borehole database module for the engine's
// current borehole; a stored depth d becomes the log depth Compute_Z(d) minus the table's depth
// offset ("Lithology", "Pattern", "RockColor"). Every track ends (or starts, for the text
// tracks) with its column frame, so a borehole without rows still shows the column and title.

#include "compilers/common/L2_Vars.h"

#include <string>

class TBorePlot2D;
class TDataSet;

void Plot_Lithology(TBorePlot2D& Plot);
void Plot_Lithology_Text(TBorePlot2D& Plot);
void Plot_Patterns(TBorePlot2D& Plot);
void Plot_Patterns_Text(TBorePlot2D& Plot);
void Plot_Rock_Colors(TBorePlot2D& Plot);

// The label of a lithology interval: "top-base: ", "thickness: ", the type name and the
// comment (after ": " when the name is shown), each as the text options ask, numbers with 3
// decimals in the user's number format.
std::string Lith_Interval_Label(const TLith_Text& Options, double top, double base, const std::string& Name,
                                const std::string& Comment);

// The fill of the current vertex-list outline: background on, the border, the pattern in a
// solid line of the foreground colour and thickness, opacity 100.
void Save_Pattern_Fill(const TBorePlot2D& Plot, TColor background, const LType& border, std::int32_t pattern,
                       TColor foreground, std::int32_t thickness, double size);
// An interval filled from the column's left edge across FillPercent of its width with the
// colours and pattern of the loaded type record (lithology or stratigraphy types); with
// No_Pattern_Borders the border takes the background colour.
void Plot_Type_Fill(TBorePlot2D& Plot, const TLith& Column, TDataSet& Type, double top, double base);

// The log depth of a stored depth.
double Log_Depth(double stored, double offset);
