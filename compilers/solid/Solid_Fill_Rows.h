#pragma once
// The rows of the solid fill, reclassification and solid-to-grid commands: 524, 704, 712, 729,
// 964, 977, 1047, 1051, 1062 and the stratigraphic model 317.

class TCommand_Registry;

void Add_Solid_Fill_Rows(TCommand_Registry& Registry);
