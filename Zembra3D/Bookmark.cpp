/*
 * Turns a saved view into a BOOKMARK element and back. XMLWrite appends one new element to the
 * given parent, with the exaggeration, zoom and text scale as attributes and the rest as children;
 * XMLRead takes such an element and overwrites the fields it finds there.
 */
#include "Zembra3D/Bookmark.h"

#include "Zembra3D/Scene_Xml.h"
#include "core/Conversions.h"

TBookmark::TBookmark() { Init_Scene_Extents(Dim); }

TBookmark::TBookmark(const std::string& aName, double aZoom, const TWorldDim& aDim, const TVector3& aLocalTrans,
                     const TMatrix44& aRotation, double aTextScale)
    : Name(aName), Rotation(aRotation), Zoom(aZoom), LocalTrans(aLocalTrans), TextScale(aTextScale), Dim(aDim)
{
}

void TBookmark::XMLWrite(pugi::xml_node parent) const
{
    pugi::xml_node b = parent.append_child("BOOKMARK");
    b.append_attribute("VERTICAL_EXAGGERATION") = XML_Float_Text(Dim.VertExag).c_str();
    b.append_attribute("ZOOM") = XML_Float_Text(Zoom).c_str();
    b.append_attribute("TEXT_SCALE") = XML_Float_Text(TextScale).c_str();
    b.append_child("NAME").text() = Name.c_str();
    Dim.ToXml(b);
    pugi::xml_node t = b.append_child("LOCAL_TRANS");
    XML_Write_Float(t, "X", LocalTrans.X);
    XML_Write_Float(t, "Y", LocalTrans.Y);
    XML_Write_Float(t, "Z", LocalTrans.Z);
    pugi::xml_node r = b.append_child("ROTATION");
    for (const auto& row : Rotation) {
        pugi::xml_node rn = r.append_child("ROW");
        for (double v : row) XML_Write_Float(rn, "COL", v);
    }
}

void TBookmark::XMLRead(pugi::xml_node node)
{
    // The exaggeration is set after FromXML, so the attribute, or 1 without it, has the last word
    // whatever the extents reader leaves in Dim.
    Dim.FromXML(node);
    pugi::xml_attribute ve = node.attribute("VERTICAL_EXAGGERATION");
    Dim.VertExag = ve ? Val_Text_To_Float(ve.value()) : 1.0;
    if (pugi::xml_attribute a = node.attribute("ZOOM")) Zoom = Val_Text_To_Float(a.value());
    if (pugi::xml_attribute a = node.attribute("TEXT_SCALE")) TextScale = Val_Text_To_Float(a.value());
    if (pugi::xml_node n = node.child("NAME")) Name = n.text().get();
    if (pugi::xml_node t = node.child("LOCAL_TRANS")) {
        // An X child shows that the coordinates are named; otherwise the first three children are
        // X, Y and Z in that order, whatever their names.
        if (t.child("X")) {
            if (pugi::xml_node c = t.child("X")) LocalTrans.X = XML_Read_Float(c);
            if (pugi::xml_node c = t.child("Y")) LocalTrans.Y = XML_Read_Float(c);
            if (pugi::xml_node c = t.child("Z")) LocalTrans.Z = XML_Read_Float(c);
        } else {
            double* v[3] = {&LocalTrans.X, &LocalTrans.Y, &LocalTrans.Z};
            int k = 0;
            for (pugi::xml_node c = t.first_child(); c && k < 3; c = c.next_sibling(), ++k) *v[k] = XML_Read_Float(c);
        }
    }
    if (pugi::xml_node r = node.child("ROTATION")) {
        int i = 0;
        // Both loops stop at four, so surplus rows or columns cannot write past the matrix, and a
        // short row leaves its remaining cells unchanged.
        for (pugi::xml_node row = r.first_child(); row && i < 4; row = row.next_sibling(), ++i) {
            int j = 0;
            for (pugi::xml_node col = row.first_child(); col && j < 4; col = col.next_sibling(), ++j)
                Rotation[i][j] = XML_Read_Float(col);
        }
    }
}
