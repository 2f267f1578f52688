#pragma once
// The statistics table of the structure diagrams (three-point contours, stereonets): the rows
// already in the diagram's TextTableList, placed and styled by the LEGEND_* keys of a section.

#include <cstdint>
#include <string>

class Zb2D_Object;

void Save_Statistics_Table(Zb2D_Object& Diagram, std::int64_t Layer, const std::string& Section);
