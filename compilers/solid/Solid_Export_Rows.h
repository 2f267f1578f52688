#pragma once
// The rows of the solid exports: the groundwater matrix 327 and zones 922.

class TCommand_Registry;

void Add_Solid_Export_Rows(TCommand_Registry& Registry);
