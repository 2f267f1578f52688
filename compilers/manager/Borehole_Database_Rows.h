#pragma once
// The rows that change the borehole database: interval-data compositing (338), consolidation of
// lithology (439) and stratigraphy intervals (752), the missing hydrostratigraphy (163) and
// stratigraphy (756) filled in, a Location field converted (166), the enabled boreholes listed
// (205) and set from a text file (811), and the database reopened (590).

class TCommand_Registry;

void Add_Borehole_Database_Rows(TCommand_Registry& Registry);
