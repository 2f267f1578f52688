#pragma once
// The rows that check solids against measured points and cut lithology surfaces: the residual
// chart (1082), the K-gram (705), the residual columns (720), the k-means classes (1077) and
// the lithology top (453) and base (438) grids.

class TCommand_Registry;

void Add_Solid_Check_Rows(TCommand_Registry& Registry);
