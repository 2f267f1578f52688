#pragma once
// The solid report rows: solid statistics (726), statistics of the solids a datasheet column
// lists (897), the histogram of a solid's voxels (702) and the lithology-to-conductivity
// conversions (1006 anisotropic, 1032 isotropic), the lithology volumetrics workbook (1072) and
// the metadata report of a solid file (895).

class TCommand_Registry;

void Add_Solid_Report_Rows(TCommand_Registry& Registry);
