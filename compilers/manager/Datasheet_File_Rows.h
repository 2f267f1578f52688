#pragma once
// The datasheet file rows: a new datasheet (489), one of the recent datasheets loaded (588), the
// datasheet saved under a new name (661) or as a template (658), and a copy of it written
// through the ledger (608).

class TCommand_Registry;

void Add_Datasheet_File_Rows(TCommand_Registry& Registry);
