#pragma once
// The solid report rows: solid statistics (726), statistics of the solids a datasheet column
// lists (897) and the histogram of a solid's voxels (702).

class TCommand_Registry;

void Add_Solid_Report_Rows(TCommand_Registry& Registry);
