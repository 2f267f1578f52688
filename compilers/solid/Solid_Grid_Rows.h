#pragma once
// The solid family's grid rows: the plan maps of models (77, 150, 233, 342, 362, 441, 446, 509,
// 758, 786, 997, through the executor's plan-map step), the slab grids of one solid (682), the
// grids of a datasheet's solids (918), the zone grids between each row's surfaces (687) and the
// fade of a solid below a threshold (1000).

class TCommand_Registry;

void Add_Solid_Grid_Rows(TCommand_Registry& Registry);
