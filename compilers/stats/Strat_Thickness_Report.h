#pragma once
// The stratigraphy thickness report (command 748, section STRAT_TYPE, TABLE true for
// stratigraphy, false for hydrostratigraphy): per enabled borehole its name, plan position and
// the vertical thickness of each unit shown in legends, measured between the unit's top and base
// points on the borehole's path. A unit logged more than once in a hole adds up all its
// intervals.

class TSuperGrid;

bool Strat_Thickness_Report_Compiler(TSuperGrid& Ledger);
