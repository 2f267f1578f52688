#pragma once
// Grid operations of the layer-surface displays: the thin-part clip of a layer, the removal of
// isolated top nodes before its walls are built, the interior wall pairs round the holes of
// its top, and its volume.

#include <functional>

class TVN_Grid;

// Both nodes null wherever |top - base| is at most Cutoff, and each null where the other is;
// true when a node changed.
bool Peekaboo_Clip(TVN_Grid& Top, TVN_Grid& Base, double Cutoff);
// At least one node holds both values with the top above the base.
bool Has_Thickness(const TVN_Grid& Top, const TVN_Grid& Base);
// Repeated until a pass changes nothing: every interior node with at most one non-null node
// among its eight neighbours becomes null. Border nodes stay.
void Despeckle_Grid(TVN_Grid& Grid);
// For each null node of Grid, the pairs of live neighbours between which a wall stands, as
// (column, row) pairs handed to Wall.
void For_Each_Interior_Wall(const TVN_Grid& Grid,
                            const std::function<void(int I1, int J1, int I2, int J2)>& Wall);
// Sum of (upper - lower) x cell area over the nodes where both are non-null.
double Layer_Volume(const TVN_Grid& Upper, const TVN_Grid& Lower);
