#pragma once
// Strike-and-dip symbols on a 2D map, one per orientation row of the datasheet (command 188, and
// the strike-and-dip pass of the symbol map). The rows come from the dip extractor (section
// "DIPS": columns, direction convention, declination, colour); sizes are percent of the
// project's 2D diagram size ("SD_MAP" "SYMBOL_SIZE", "FONT_SIZE"), the line width is
// "SD_MAP" "LINE_THICKNESS". The strike is the dip direction less 90 degrees.

#include "datasheet/DataGator.h"
#include "datasheet/Particle_Core.h"

#include <cstdint>
#include <memory>
#include <vector>

class Zb2D_Object;

class TStrike_Dip_Map_Compiler : public TDataGator {
public:
    TStrike_Dip_Map_Compiler(int Command, TSuperGrid* SuperGrid);
    ~TStrike_Dip_Map_Compiler() override;
    bool ProcessMe() override;

    // X, Y, direction, dip and colour of an external source; any other length is ignored.
    std::vector<int> External_Columns;
    // Null: the compiler makes a map diagram of its own (Own_Diagram).
    Zb2D_Object* Zb2D = nullptr;
    bool Override_XY = false;
    int X_Column = 0, Y_Column = 0;
    std::int64_t Layer_Number = 0;
    // Only the rows listed in Allowed_Rows are drawn.
    bool Filter_Rows = false;
    TInteger_Particles Allowed_Rows;
    std::unique_ptr<Zb2D_Object> Own_Diagram;
};
