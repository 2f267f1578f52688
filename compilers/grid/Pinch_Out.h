#pragma once
// Row 30: a layer between a top and a base grid pinched out where it is thin, or inside or
// outside polygons, by moving the two surfaces together at those nodes. The run answers the
// result: unloadable or unequal grids and unreadable polygons fail and write nothing.

#include <string>

class TCommand_Registry;

// The node rule: STYLE 0 the base rises to the top, 1 both meet at their mean, 2 the top drops
// to the base, other styles change nothing. Pairs with a null are left alone.
void Pinch_Node(int Style, double& Top, double& Base);

class TPinchOutCompiler {
public:
    TPinchOutCompiler();
    bool Process();
    std::string TopInFn, BaseInFn, TopOutFn, BaseOutFn;
    int Style = 0, ThickStyle = 0, PolyType = 0;
    bool Interior = false;
    double MinThick = 0;
    std::string PolygonName, Zb2dFn;
};

void Add_Pinch_Out_Rows(TCommand_Registry& Registry);
