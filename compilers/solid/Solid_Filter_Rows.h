#pragma once
// The rows of the solid filters cut by surfaces and places: the grid filter (896), the distance
// (694) and borehole-distance (688) filters, the polygon filter (714, the diagram polygon filter
// when SOLID_POLYGON_FILTER POLYGON_SOURCE is 2) and the tube filter (730, on its external source
// when TUBE_FILTER DATA_SOURCE is 1 or 2). Each shows its output solid after a success. It also
// adds the fill and layer-grid rows (Solid_Fill_Rows.h).

class TCommand_Registry;

void Add_Solid_Filter_Rows(TCommand_Registry& Registry);
