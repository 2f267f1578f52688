#pragma once
// The rows of the iso-shells of a solid (906) and of one iso-shell animation frame (908), the
// vertical slice of a solid into a grid (1004) and the boolean solid of soundings (1060).

class TCommand_Registry;

void Add_Solid_Shell_Rows(TCommand_Registry& Registry);
