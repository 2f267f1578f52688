#pragma once
// The borehole report rows of the statistics family: 1096 lithology thickness and 748
// stratigraphy thickness (ledger output), 125 and 502 stratigraphy and hydrostratigraphy into
// the main datasheet.

class TCommand_Registry;

void Add_Borehole_Report_Rows(TCommand_Registry& Registry);
