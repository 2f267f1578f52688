#pragma once
// The single-well drawdown (197, section DRAWDOWN): the Theis drawdown against distance from
// one pumping well tabulated in the ledger (distance and drawdown with 2 decimals, the inputs
// echoed beside them), and the cone of depression drawn as a section mirrored on both sides of
// the well. Evaluated in US units; metric inputs are converted and the drawdown given in
// metres. Distance 0 is taken at the well's diameter; rows inside the well stay out of the cone.

class TSuperGrid;
class Zb2D_Object;

class TSingle_Well_Drawdown_Compiler {
public:
    TSuperGrid* Ledger = nullptr;  // not owned
    Zb2D_Object* Zb2D = nullptr;   // not owned
    // True when the table and the diagram were made; a warning and false otherwise.
    bool Process();
};
