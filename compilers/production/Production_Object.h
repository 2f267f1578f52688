#pragma once
// The object behind the production commands: 545 spindles in a scene (Spindle_Diagram), 546
// production panels for Google Earth (GE_Panel_Diagram), 547 a map with a production graph
// under every well (Graph_Map), 548 the graph of the current borehole
// (Single_Well_Production_Graph) and 549 a proportional-symbol map (Proportional_Symbol_Map).
// Each run creates one with its command and datasheet, hands it its output (Zb2D or Zb3D, not
// owned) and frees it afterwards; it carries the run's production workspace (Production).
//
// PRODUCTION REGIONAL_NORMALIZATION scales every well's graphs to the ranges over all enabled
// wells. Load_Well loads one well for a graph: with normalisation it merges the well into the
// regional statistics only while no scan has filled them, so a scan followed by graphs never
// counts a well twice.
//
// Files: Production_Object.cpp (object, loading, 546), Production_Symbol_Map.cpp (549),
// Production_Spindles.cpp (545); Graph_Well, Graph_Map and Single_Well_Production_Graph live
// with the production graphs.

#include "compilers/production/Production.h"

#include <cstdint>
#include <string>
#include <vector>

class TSuperGrid;
class Zb2D_Object;
class Zb3D_Object;

// A borehole as the production maps place it: its id, name and output position.
struct TProduction_Well {
    int Id = 0;
    std::string Name;
    double X = 0, Y = 0;
};

// The enabled boreholes of the project database in its order (none without a database).
std::vector<TProduction_Well> Enabled_Production_Wells();

class TProduction_Object {
public:
    TProduction_Object(std::uint32_t A_Command, TSuperGrid* A_SuperGrid);

    std::uint32_t Command = 0;
    Zb2D_Object* Zb2D = nullptr;
    Zb3D_Object* Zb3D = nullptr;
    TSuperGrid* SuperGrid = nullptr;
    bool Regional_Normalization = false;
    TProduction Production;

    // The commands.
    bool Spindle_Diagram();
    bool GE_Panel_Diagram();
    bool Graph_Map();
    bool Single_Well_Production_Graph();
    bool Proportional_Symbol_Map();

    // The production graphs of one enabled well into Diagram; false when it has no accepted
    // month.
    bool Graph_Well(const std::string& Well_Name, Zb2D_Object& Diagram, bool Silent);

    // Loads the enabled well by name (see the normalisation note above).
    bool Load_Well(const std::string& Well_Name, bool Silent);
    // The value ranges of the graphs of the well loaded last: the regional statistics with
    // normalisation, else the well's own.
    const TWell_Stats& Graph_Range() const;
};
