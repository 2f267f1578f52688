#pragma once
// The single-depth feature tracks of a strip log: fractures (table "Fracture") and vectors
// (table "Vector") as tadpoles, with their azimuth/inclination text tracks, and borehole
// symbols (table "Symbol") with their comment texts and optional leaders from the symbol column.
// Rows come from the borehole database module's queries for the engine's current borehole; a
// stored depth d becomes the log depth Compute_Z(d) minus the table's depth offset. Rows outside
// the snip or profile window are skipped without a message.

#include "compilers/common/L2_Vars.h"

#include <string>

class TBorePlot2D;

// The tadpole tracks: one renderer for the two option records and their tables.
void Plot_Fractures(TBorePlot2D& Plot);
void Plot_Vectors(TBorePlot2D& Plot);
// Their text tracks: "<azimuth prefix><azimuth><separator><inclination prefix><inclination>",
// the numbers as the database formats them, centred on the depth.
void Plot_Fracture_Text(TBorePlot2D& Plot);
void Plot_Vector_Text(TBorePlot2D& Plot);
std::string Directional_Label(const TDirectional_Text& Options, const std::string& Azimuth,
                              const std::string& Inclination);

void Plot_Symbol_Track(TBorePlot2D& Plot);
void Plot_Symbol_Text_Track(TBorePlot2D& Plot);
