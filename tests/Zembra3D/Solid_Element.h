#pragma once
// Voxel model elements for the solid item tests: an embedded MODEL of nx x ny x nz voxels with
// the values of a function (the data written by the item's own writer), and the item that
// reads one, coloured as the scene loader colours it.

#include "Zembra3D/Zb3D_Solid_Model.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>
#include <memory>
#include <sstream>
#include <string>

// Appends <tag Enabled="true"> with NAME "Item", MODEL_TYPE mtVoxels, the embedded MODEL from
// (0, 0, 0) and then the children given as XML text in extra.
inline pugi::xml_node Append_Solid_Element(pugi::xml_node parent, const char* tag, int nx, int ny, int nz,
                                           double spacing, const std::function<double(int, int, int)>& value,
                                           const std::string& extra = "")
{
    T3DSolidModel s(td3DModel, "", nullptr);
    s.XNodes = nx, s.YNodes = ny, s.ZNodes = nz;
    s.Model.resize(static_cast<std::size_t>(nx) * ny * nz);
    for (int x = 0; x < nx; ++x)
        for (int y = 0; y < ny; ++y)
            for (int z = 0; z < nz; ++z) s.Model[s.Index(x, y, z)] = value(x, y, z);
    pugi::xml_node e = parent.append_child(tag);
    e.append_attribute("Enabled") = "true";
    e.append_child("NAME").text() = "Item";
    e.append_child("MODEL_TYPE").append_attribute("Model_Type") = "mtVoxels";
    pugi::xml_node m = e.append_child("MODEL");
    m.append_attribute("Embedded") = "y";
    const char* names[] = {"X", "X_NODES", "X_SPACING", "Y", "Y_NODES", "Y_SPACING", "Z", "Z_NODES", "Z_SPACING"};
    const double values[] = {0, double(nx), spacing, 0, double(ny), spacing, 0, double(nz), spacing};
    for (int k = 0; k < 9; ++k) m.append_child(names[k]).text() = values[k];
    s.WriteModelData(m);
    if (!extra.empty()) {
        pugi::xml_document x;
        x.load_string(extra.c_str());
        for (pugi::xml_node c : x.children()) e.append_copy(c);
    }
    return e;
}

inline std::string Solid_Element_Xml(const char* tag, int nx, int ny, int nz, double spacing,
                                     const std::function<double(int, int, int)>& value, const std::string& extra = "")
{
    pugi::xml_document d;
    Append_Solid_Element(d, tag, nx, ny, nz, spacing, value, extra);
    std::ostringstream o;
    d.save(o, "  ");
    return o.str();
}

// The item of kind key that reads the element, with its colour table loaded and its colours.
template <class T = T3DSolidModel>
std::unique_ptr<T> Read_Solid_Item(const std::string& xml, T3DKey key = td3DModel)
{
    pugi::xml_document d;
    EXPECT_TRUE(d.load_string(xml.c_str()));
    auto s = std::make_unique<T>(key, "", nullptr);
    EXPECT_TRUE(s->XMLRead(d.first_child()));
    s->LoadColorTable(false);
    s->UpdateGridColors();
    return s;
}
