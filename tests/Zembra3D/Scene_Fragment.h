#pragma once
// Scene fragments for the item tests: an XML text read into a memory tree by the scene reader
// and written back, the raw form of a text to compare with, and the recurring element texts.

#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/World_Dim.h"
#include "Zembra3D/Zb3DTypes.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

// Reads the item elements of a fragment into a tree: the node list of the top level. A
// "LEGENDS" root reads its children as the viewer's legends section does.
struct TFragment {
    explicit TFragment(const std::string& xml)
    {
        EXPECT_TRUE(doc.load_string(xml.c_str())) << xml;
        Init_Scene_Extents(dim);
        if (std::string(doc.document_element().name()) == "LEGENDS") {
            complete = true;
            for (pugi::xml_node c : doc.document_element().children()) Read_Legend_Item(c, tree, nullptr);
        } else {
            complete = Read_Scene_Items(doc.document_element(), tree, nullptr, dim);
        }
    }
    T3DBase* Item(std::size_t k) const { return tree.Roots().at(k)->Item(); }
    std::string Written() const
    {
        pugi::xml_document out;
        pugi::xml_node root = out.append_child(doc.document_element().name());
        for (const auto& n : tree.Roots()) n->Item()->XMLWrite(root);
        std::ostringstream s;
        out.save(s, "", pugi::format_raw);
        return s.str();
    }
    pugi::xml_document doc;
    TScene_Memory_Tree tree;
    TWorldDim dim;
    bool complete = false;
};

inline std::string Raw(const std::string& xml)
{
    pugi::xml_document d;
    d.load_string(xml.c_str());
    std::ostringstream s;
    d.save(s, "", pugi::format_raw);
    return s.str();
}

// A world point.
inline std::string V(double x, double y, double z)
{
    return "<VERTEX_3D><X>" + XML_Float_Text(x) + "</X><Y>" + XML_Float_Text(y) + "</Y><Z>" + XML_Float_Text(z) +
           "</Z></VERTEX_3D>";
}

// NAME and the three offsets, all 0.
inline std::string Common(const std::string& name)
{
    return "<NAME>" + name + "</NAME><X_OFFSET>0</X_OFFSET><Y_OFFSET>0</Y_OFFSET><OFFSET>0</OFFSET>";
}

inline void Expect_Xmllint_Accepts(const std::string& text)
{
    TempFolder tmp;
    const std::string file = tmp.file("fragment.xml");
    std::ofstream(file) << text;
    EXPECT_EQ(std::system(("xmllint --noout '" + file + "'").c_str()), 0);
}
