#pragma once
// Items written, read back by the scene reader and written again: the text must not change, and
// xmllint must accept it as a scene file.

#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/World_Dim.h"
#include "Zembra3D/Zb3DTypes.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The item's element in a GROUP of its own, raw.
inline std::string Write_Item(T3DBase& item)
{
    pugi::xml_document out;
    item.XMLWrite(out.append_child("GROUP"));
    std::ostringstream s;
    out.save(s, "", pugi::format_raw | pugi::format_no_declaration);
    return s.str();
}

// Writes the items, reads the text back, writes it again and expects the same text; saves it as
// a scene file at path for xmllint. The text written.
inline std::string Expect_Items_Round_Trip(const std::vector<T3DBase*>& items, const std::string& path)
{
    std::string once;
    for (T3DBase* item : items) once += Write_Item(*item);
    pugi::xml_document second;
    EXPECT_TRUE(second.load_string(("<ZB3D>" + once + "</ZB3D>").c_str()));
    TScene_Memory_Tree again;
    TWorldDim dim;
    Init_Scene_Extents(dim);
    for (pugi::xml_node g : second.child("ZB3D").children()) EXPECT_TRUE(Read_Scene_Items(g, again, nullptr, dim));
    std::string twice;
    for (const auto& root : again.Roots()) twice += Write_Item(*root->Item());
    EXPECT_EQ(twice, once);
    std::ofstream(path) << "<?xml version=\"1.0\"?>\n<ZB3D>" << once << "</ZB3D>\n";
    if (Have_Outside_Tool("xmllint", "libxml2-utils")) {
        EXPECT_EQ(std::system(("xmllint --noout '" + path + "'").c_str()), 0) << path;
    }
    return once;
}
