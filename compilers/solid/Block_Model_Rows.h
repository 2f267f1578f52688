#pragma once
// The block-model rows: the ASCII solid import (703), the MicroMODEL import (476), a grid
// inserted into a solid as one slice (272), one slice extracted as a grid (292) or as the plan
// grid (713), and the rounding filter (721).

class TCommand_Registry;

void Add_Block_Model_Rows(TCommand_Registry& Registry);
