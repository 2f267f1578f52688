#pragma once
// The solid analysis rows: geobodies (691, with its ledger), resampling onto the project's solid
// dimensions (719 by interpolation, 994 by blocks), void filling (227), smoothing (724),
// merging along a layer grid (708) and the flow-display model check (685, a scene that stays
// empty). Every row but 685 shows its output solid after a success, 691 after its ledger.
// It also adds the model-to-sample checks (Solid_Check_Rows.h) and the iso-shell, slice and
// soundings rows (Solid_Shell_Rows.h).

class TCommand_Registry;

void Add_Solid_Analysis_Rows(TCommand_Registry& Registry);
