#pragma once
// The Borehole Manager's option frames and the launcher's direct actions of the data-column
// lists. Main thread, once at start-up (the program's windows install calls them).

// F_DataMan (TDataMan_Frame).
void Register_Borehole_Manager_Frames();
// 351, 519, 794: the I-Data, P-Data and T-Data lists in the "Data Columns" window.
void Register_Data_Column_Actions();
