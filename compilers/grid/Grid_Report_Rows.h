#pragma once
// The resource report rows of the grid family: grade-thickness volumetrics from thickness
// (324) or top and base elevations (325), and the distance-qualified isopach volume (1091).

class TCommand_Registry;

void Add_Grid_Report_Rows(TCommand_Registry& Registry);
