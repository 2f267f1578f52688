#pragma once
// The solid-over-time rows: the time machine's series of models (913), and the mass (959) and
// class volumes (912) of the solids a datasheet or an external source lists.

class TCommand_Registry;

void Add_Solid_Time_Rows(TCommand_Registry& Registry);
