#pragma once
// The text tracks of a strip log's data: I-data and T-data text (the values, depths,
// thicknesses and, for T-data, dates of the sampled intervals, from the data handler with the
// bar track's type and value filter), the free interval texts I-text and T-text (tables
// "IText" and "TText"; T-text rows pass the time filter) and the point texts (table "PText").
// Each writes its column frame first, so a borehole without rows still shows the title; rows
// with an empty text are skipped silently.
//
// Zero-thickness samples: the I-data and T-data texts centre them on their depth with the
// replacement thickness, the free interval texts hang them below it; with Omit_Zeds they are
// skipped. T-data samples on the same top depth are written one below the other, only the
// first with the interval border.

#include "compilers/common/L2_Vars.h"

#include <string>

class TBorePlot2D;

void Plot_Idata_Text(TBorePlot2D& Plot, int Track);
void Plot_Tdata_Text(TBorePlot2D& Plot, int Track);
// I-text (Time_Text false) or T-text track n.
void Plot_Interval_Text_Track(TBorePlot2D& Plot, int Track, bool Time_Text);
void Plot_Point_Text_Track(TBorePlot2D& Plot, int Track);

// The labels, numbers with the record's decimals: "top-base: ", "thickness: ", (T-data) the
// date and ": ", then the value or text.
std::string Idata_Text_Label(const TIdata_Text& Options, double top, double base, double value);
std::string Tdata_Text_Label(const TTdata_Text& Options, double top, double base, double date, double value);
std::string Itext_Label(const TItext& Options, double top, double base, const std::string& text);
std::string Ptext_Label(const TPtext& Options, double depth, const std::string& text);
// The interval a free interval text is written over: a zero-thickness row hangs below its
// depth with the replacement thickness, or is skipped (false) when zeds are omitted.
bool Hanging_Zed_Interval(const TMisc& Misc, double top, double& base);
