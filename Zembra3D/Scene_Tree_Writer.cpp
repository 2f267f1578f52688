/*
 * Turns the viewer's scene tree into a ZB3D XML document held in memory. The constructor clears
 * the one shared document and lays out its empty sections; ProcessTree then fills them from the
 * tree, leaving the items, bookmarks and tables to write their own elements. Because the document
 * is shared, constructing another writer invalidates the nodes held by an earlier one. Saving the
 * document is left to the caller.
 */
#include "Zembra3D/Scene_Tree_Writer.h"

#include "Zembra3D/Bookmark.h"
#include "Zembra3D/PatternTables.h"
#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/World_Grid_Ops.h"
#include "platform/Exceptions.h"

pugi::xml_document& Scene_Tree_Document()
{
    static pugi::xml_document doc;
    return doc;
}

// The order of the append calls is the order of the sections in the document. The node handles
// kept here are the places ProcessTree writes to.
TXMLWrite::TXMLWrite(double Vert_Exag)
{
    pugi::xml_document& doc = Scene_Tree_Document();
    doc.reset();
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = doc.append_child("ZB3D");
    root.append_child("VERT_EXAG").text() = XML_Float_Text(Vert_Exag).c_str();
    CoordNode = root.append_child("COORDINATES");
    RefNode = root.append_child("REFERENCE");
    TableNode = root.append_child("TABLES");
    BmNode = root.append_child("BOOKMARKS");
    LgndNode = root.append_child("LEGENDS");
    DataNode = root.append_child("GROUP");
}

// Run it once per writer: a second run would append the same attributes and children again. The
// section checks come before any writing, so a failure leaves no half-filled sections. In
// standalone mode TABLES and BOOKMARKS stay as empty elements.
void TXMLWrite::ProcessTree(TZb3D_View* ATree, int LIndx, int DIndx, const TUnitz& Coords)
{
    DataTV = ATree;
    if (!DataTV) throw Exception("Error - No data tree passed to XMLWriter");
    const auto present = [](pugi::xml_node n) { return n && n.parent(); };
    if (!present(RefNode)) throw Exception("Error - The XML tag <REFERENCE> is missing ");
    if (!present(TableNode)) throw Exception("Error - The XML tag <TABLES> is missing ");
    if (!present(LgndNode)) throw Exception("Error - The XML tag <LEGENDS> is missing ");
    // The data section's element is GROUP; the message names it.
    if (!present(DataNode)) throw Exception("Error - The XML tag <GROUP> is missing ");
    WriteCoordinates(Coords);
    WriteReference();
    if (!Standalone) {
        WriteTables();
        WriteBookmarks();
    }
    WriteLegends(DataTV->Node_At(LIndx));
    WriteChildren(DataTV->Node_At(DIndx), DataNode);
}

void TXMLWrite::WriteCoordinates(const TUnitz& Coords)
{
    switch (Coords.XY_Units) {
    case Units_Undefined:
    case XY_DDM:
    case XY_DMS:
    case XY_PLS:
        // For these units the whole element is dropped, not left empty. Clearing the handle
        // afterwards keeps it from referring to a removed node.
        CoordNode.parent().remove_child(CoordNode);
        CoordNode = pugi::xml_node();
        return;
    default:
        break;
    }
    CoordNode.append_attribute("XY_Units") = Units_Enum_Name(Coords.XY_Units).c_str();
    CoordNode.append_attribute("Z_Units") = Units_Enum_Name(Coords.Z_Units).c_str();
    XML_Write_Coordinate_System(CoordNode, Coords);
    // The values are given by position, with the maximum first for y and x but the minimum first
    // for z, so check TWorldDim before reordering them.
    TWorldDim d{y_max, y_min, x_max, x_min, z_min, z_max, 1};
    d.ToXml(CoordNode);
}

void TXMLWrite::WriteReference()
{
    if (SaveOnlyData) return;
    // A node missing from the tree is written as unchecked.
    const auto checked = [&](int index) {
        TScene_Tree_Node* n = DataTV->Node_At(index);
        return Bool_To_XML_Text(n && n->Checked());
    };
    RefNode.append_attribute("Orientation") = checked(TZb3D_View::Orientation_Index);
    RefNode.append_attribute("Axes") = checked(TZb3D_View::Axes_Index);
    RefNode.append_attribute("Labels") = checked(TZb3D_View::Labels_Index);
    const TColor background = Standalone ? BackgroundColor : DataTV->Background_Color();
    // The mask keeps the low 24 bits and drops any higher ones: 0x01123456 is written as 0x123456.
    XML_Write_Color(RefNode, background & 0xFFFFFF);
    TScene_Tree_Node* outline = DataTV->Node_At(TZb3D_View::World_Outline_Index);
    pugi::xml_node o = RefNode.append_child("OUTLINE");
    o.append_attribute("Enabled") = Bool_To_XML_Text(outline && outline->Checked());
    if (!outline) return;
    for (TScene_Tree_Node* g = outline->FirstChild(); g; g = g->NextSibling()) XML_Write_World_Grid(o, *DataTV, *g);
}

void TXMLWrite::WriteTables()
{
    // The list fixes the order of the tables in the file, and a type whose table is null is left
    // out.
    for (TLegendType t : {ltZerezIviriigraphy, ltLithology, ltStratigraphy, ltWellConstruction, ltAquifer})
        if (const TPatternTableList* table = Pattern_Tables[static_cast<std::size_t>(t)]) table->XMLWrite(TableNode, t);
}

void TXMLWrite::WriteBookmarks()
{
    TScene_Tree_Node* views = DataTV->Node_At(TZb3D_View::Views_Index);
    if (!views) return;
    for (TScene_Tree_Node* v = views->FirstChild(); v; v = v->NextSibling())
        if (const TBookmark* b = DataTV->Bookmark_Of(v)) b->XMLWrite(BmNode);
}

// Only direct children are visited, so whatever lies deeper has to be written by the item's own
// XMLWrite.
void TXMLWrite::WriteLegends(TScene_Tree_Node* Item)
{
    if (!Item) return;
    for (TScene_Tree_Node* c = Item->FirstChild(); c; c = c->NextSibling())
        if (T3DBase* legend = c->Item()) legend->XMLWrite(LgndNode);
}

// Takes the target element as a parameter, so it can fill any parent; ProcessTree passes the top
// GROUP. A null Item, as from an index with no node, leaves that element empty.
void TXMLWrite::WriteChildren(TScene_Tree_Node* Item, pugi::xml_node Element)
{
    if (!Item) return;
    // Every data child should carry an item; one that does not is skipped like a bare legend.
    for (TScene_Tree_Node* c = Item->FirstChild(); c; c = c->NextSibling())
        if (T3DBase* item = c->Item()) item->XMLWrite(Element);
}
