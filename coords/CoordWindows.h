#pragma once
// The coordinate windows as code without windows reaches them (the grid import, commands and
// the frames of other folders): the projected-CRS search, the projection dialog on a
// definition and the init file editor. Install_Coords_UI sets them at start-up; before that,
// and in console programs, each reports "... is not built yet" to the logger and gives nothing.

#include <functional>
#include <string>

struct TCoord_Windows {
    // The authority and code picked ("EPSG:32613"), "" when none.
    std::function<std::string()> Search_Projected_Crs;
    // The dialog on Definition; true with the confirmed text.
    std::function<bool(std::string& Definition)> Edit_Projection;
    // The editor on init file Index (0 to 8, else all files); true with the chosen file and code.
    std::function<bool(std::string& FileName, std::string& Code, int Index)> Edit_Proj_Init_File;
};

TCoord_Windows Set_Coord_Windows(TCoord_Windows Windows);
const TCoord_Windows& Coord_Windows();

std::string Ask_Projected_Crs();
bool Ask_Projection_Definition(std::string& Definition);
bool Ask_Proj_Init_Entry(std::string& FileName, std::string& Code, int Index);
