#pragma once
// The world reference grids in a scene file: one "OGRID" per wall of the scene box (items 4 to
// 9 of the viewer's tree) inside REFERENCE/OUTLINE, with its rows, columns, line colour and
// fill. The options dialog lives with the windows (Zembra3D/ui/World_Grid_Ops_Form.h).

#include "Zembra3D/Zb3D_View.h"

#include <pugixml.hpp>

#include <string>

// "Up", "Down", "West", "North", "East", "South" for the tree indexes 4 to 9; else empty.
std::string World_Grid_Position(int Index);
// The options of a wall item, or null for any other item.
TGridOpRec* World_Grid_Record(TZb3D_View& Frame, const TScene_Tree_Node& Item);

// One OGRID under the OUTLINE element for the wall item.
void XML_Write_World_Grid(pugi::xml_node Outline, TZb3D_View& Frame, const TScene_Tree_Node& Item);
// The outline's checked state (off without Enabled) and every OGRID child.
void Read_World_Grid_XML(TZb3D_View& Frame, pugi::xml_node Outline, TScene_Tree_Node& OutlineItem);
// One OGRID: the wall found by its position among the outline's children ("Up" is "Top",
// "Down" "Base", any case); one that names no wall is ignored. Bad numbers raise.
void Read_World_Grid_Item_XML(TZb3D_View& Frame, pugi::xml_node Grid, TScene_Tree_Node& OutlineItem);
