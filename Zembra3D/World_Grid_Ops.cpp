/*
 * Carries the options of the six wall grids between the viewer frame and the scene file's OGRID
 * elements. Wall items are tied to their records by tree index: the index less First_Wall_Index
 * picks both the position name and the entry of Frame.Walls. Writing goes from the item to its
 * record, while reading goes from the position name to a caption, to the item with that caption,
 * and from there to the record.
 */
#include "Zembra3D/World_Grid_Ops.h"

#include "Zembra3D/Scene_Xml.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "core/Vector3.h"

namespace {

// The order has to match the wall items in the tree and the records in Frame.Walls, since one
// offset indexes them all; item 4 is Up, item 9 South.
const char* const Positions[6] = {"Up", "Down", "West", "North", "East", "South"};

}  // namespace

std::string World_Grid_Position(int Index)
{
    const int k = Index - TZb3D_View::First_Wall_Index;
    return k >= 0 && k < 6 ? Positions[k] : "";
}

TGridOpRec* World_Grid_Record(TZb3D_View& Frame, const TScene_Tree_Node& Item)
{
    const int k = Frame.Index_Of(&Item) - TZb3D_View::First_Wall_Index;
    return k >= 0 && k < 6 ? &Frame.Walls[k] : nullptr;
}

void TGridOpRec::ReadXML(pugi::xml_node PxNode)
{
    for (pugi::xml_node c : PxNode.children()) {
        if (XML_Name_Is(c, "COLOR")) {
            LineColor = XML_Read_3DColor(c);
            // Opacity is held apart, in the record's Alpha, so a colour's own alpha is
            // overwritten.
            LineColor.Alpha = 1;
        } else if (XML_Name_Is(c, "FILL")) {
            Filled = XML_Read_Enabled(c);
            for (pugi::xml_node f : c.children()) {
                if (XML_Name_Is(f, "COLOR")) {
                    FillColor = XML_Read_3DColor(f);
                    FillColor.Alpha = 1;
                } else if (XML_Name_Is(f, "TRANSPARENCY")) {
                    Alpha = XML_Read_Float_Range(f, 0, 1);
                }
            }
        }
    }
}

void XML_Write_World_Grid(pugi::xml_node Outline, TZb3D_View& Frame, const TScene_Tree_Node& Item)
{
    const TGridOpRec* rec = World_Grid_Record(Frame, Item);
    if (!rec) return;
    pugi::xml_node g = Outline.append_child("OGRID");
    g.append_attribute("Enabled") = Bool_To_XML_Text(Item.Checked());
    g.append_attribute("Position") = World_Grid_Position(Frame.Index_Of(&Item)).c_str();
    g.append_attribute("Rows") = rec->Rows;
    g.append_attribute("Columns") = rec->Columns;
    XML_Write_Color(g, T3DColor_To_Int(rec->LineColor));
    pugi::xml_node f = g.append_child("FILL");
    f.append_attribute("Enabled") = Bool_To_XML_Text(rec->Filled);
    XML_Write_Color(f, T3DColor_To_Int(rec->FillColor));
    XML_Write_Float(f, "TRANSPARENCY", rec->Alpha);
}

void Read_World_Grid_XML(TZb3D_View& Frame, pugi::xml_node Outline, TScene_Tree_Node& OutlineItem)
{
    OutlineItem.SetChecked(XML_Read_Enabled(Outline));
    for (pugi::xml_node g : Outline.children())
        if (XML_Name_Is(g, "OGRID")) Read_World_Grid_Item_XML(Frame, g, OutlineItem);
}

void Read_World_Grid_Item_XML(TZb3D_View& Frame, pugi::xml_node Grid, TScene_Tree_Node& OutlineItem)
{
    // An OGRID without these attributes gets 10 rows and 10 columns and is switched on. All are
    // parsed before the wall is touched, so a bad number here leaves it as it was.
    int rows = 10, columns = 10;
    bool enabled = true;
    std::string position;
    for (pugi::xml_attribute a : Grid.attributes()) {
        if (Same_Text(a.name(), "Position")) position = a.value();
        else if (Same_Text(a.name(), "Rows")) rows = Val_Text_To_Int(a.value());
        else if (Same_Text(a.name(), "Columns")) columns = Val_Text_To_Int(a.value());
        else if (Same_Text(a.name(), "Enabled")) enabled = Scene_Text_To_Bool(a.value());
    }
    const std::string caption = Same_Text(position, "Up") ? "Top" : Same_Text(position, "Down") ? "Base" : position;
    for (TScene_Tree_Node* n = OutlineItem.FirstChild(); n; n = n->NextSibling()) {
        if (!Same_Text(n->Text(), caption)) continue;
        TGridOpRec* rec = World_Grid_Record(Frame, *n);
        if (!rec) return;
        n->SetChecked(enabled);
        rec->Columns = columns;
        rec->Rows = rows;
        // Colours, fill and transparency that the element lacks keep the record's present values,
        // unlike rows and columns.
        rec->ReadXML(Grid);
        return;
    }
}
