#pragma once
// The parts of a strip log that come from no data table: the depth bar (one scale-bar item on
// a vertical path, else ticks and labels along the path, with optional elevations and a
// total-depth label), the log axis, the borehole title above and below the log, and the
// borehole's map symbol at the collar and at the bottom. Each draws the engine's current
// borehole into its log layer; clipped parts are left out without a message.
//
// Reads the engine's Location row ("Color", "SymbolTypeId"), the project's output Z units
// (18 feet, 22 metres) for the depth bar's unit conversion, and the borehole title through the
// borehole database module.

#include "compilers/common/L2_Vars.h"

class TBorePlot2D;

void Plot_Depthbar(TBorePlot2D& Plot);
// The steps of the depth bar, from start (the depth offset of the log's tables) down.
void Plot_Depth_Scalebar(TBorePlot2D& Plot, double start);
void Plot_Depth_Ticks(TBorePlot2D& Plot, double start);
void Plot_Total_Depth_Label(TBorePlot2D& Plot);

// The axis line; a white line type switches it off.
void Plot_Axis(TBorePlot2D& Plot);

// The title by Title.Position: 1 above the log, 2 below, 3 both (the lower one keeps the upper
// one's angle unless its own orientation sets one).
void Plot_Log_Title(TBorePlot2D& Plot);
void Plot_Upper_Title(TBorePlot2D& Plot, const std::string& Text, std::int32_t& Angle);
void Plot_Lower_Title(TBorePlot2D& Plot, const std::string& Text, std::int32_t& Angle);

// The Location row's symbol at the top (BoreSym.Position 1), the bottom (2) or both (3).
void Plot_Collar_Symbols(TBorePlot2D& Plot);
void Plot_Top_Symbol(TBorePlot2D& Plot, double distance);
void Plot_Bottom_Symbol(TBorePlot2D& Plot, double distance);

// The decimals of the depth labels: with Automatic_Decimals those of the major spacing's text.
std::int32_t Depth_Label_Decimals(const TDepthbar& Depthbar, double major_depth_spacing);
