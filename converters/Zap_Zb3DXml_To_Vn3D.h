#pragma once
// Zb3DXmlUpgrader: a 3D scene in the XML form of earlier versions (".zb3dxml", root "ZB3D" in
// any letter case) into the scene file (".Vn3D"). The two share their element vocabulary: the
// legacy root's attributes and everything under it are copied, deeply and in order, under a new
// root "ZB3D", and a default coordinate block (UTM meters, WGS 84, zone 13) is added when the
// root has no "COORDINATES" child.
//
// A document type or entity declaration is refused, and entities other than the predefined and
// numeric ones are never expanded: the text "&name;" stays as it is written.

#include "core/Zap_Types.h"

#include <pugixml.hpp>
#include <string>

// True when the file is in place; every failure is one error message of the result (which may
// be absent), and the output is then not created.
bool Convert_Zb3DXml_To_Vn3D(const std::string& input, const std::string& output, TZap_Conversion_Result* result);

// Appends COORDINATES (XY_Units "XY_UTM_Meters", Z_Units "Linear_Meters") with its UTM child
// (Datum "22", Zone "13") and the warning about it, unless the root has a COORDINATES child.
void Add_Default_Coordinates(pugi::xml_node root, TZap_Conversion_Result* result);
