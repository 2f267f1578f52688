/*
 * Applies each operation on a group to the items below it in the scene tree. The group keeps no
 * list of its own: the children are found through its tree node, so a group without a node acts on
 * none. Nested groups are reached because each group handles its direct children and passes the
 * call on. Reading and writing XML also carries the group's offsets, transparency and cage
 * settings, and the cage counts only when it is complete.
 */
#include "Zembra3D/Zb3D_Group.h"

#include "Zembra3D/Scene_Xml.h"

namespace {

template <typename F>
void For_Each_Child(const TScene_Tree_Node* node, F f)
{
    if (!node) return;
    // The next sibling is read after f returns, so f must not remove the node it is given.
    for (TScene_Tree_Node* c = node->FirstChild(); c; c = c->NextSibling()) f(c);
}

pugi::xml_node First_Child(pugi::xml_node e, const char* name)
{
    // Text and comment nodes are passed over. The empty handle returned when nothing matches tests
    // as false.
    for (pugi::xml_node c : e.children())
        if (c.type() == pugi::node_element && XML_Name_Is(c, name)) return c;
    return {};
}

}  // namespace

void T3DGroup::Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode)
{
    For_Each_Child(ParentNode(), [&](TScene_Tree_Node* c) {
        // An unchecked child is not handed on, so nothing below it is drawn from here.
        if (c->Checked()) Draw_Scene_Tree_Item(c, dObj, Fast, DrawMode);
    });
}

void T3DGroup::Write(std::ostream& F, int Level, bool Enabled)
{
    Write_Open_Line(F, Level, Enabled, "GROUP");
    For_Each_Child(ParentNode(), [&](TScene_Tree_Node* c) {
        // Unchecked children are written too, with their state as a flag, so hiding an item does
        // not lose it.
        if (c->Item()) c->Item()->Write(F, c->Level(), c->Checked());
    });
    Write_Close_Line(F, Level + 1, "GROUP");
}

void T3DGroup::UpdateChildTransparency()
{
    For_Each_Child(ParentNode(), [&](TScene_Tree_Node* c) {
        T3DBase* item = c->Item();
        if (!item) return;
        // Replaces the child's own transparency. It is set before the recursion, because a nested
        // group passes on its own value and must have the new one by then.
        item->SetTransparency(Transparency());
        if (auto* g = dynamic_cast<T3DGroup*>(item)) g->UpdateChildTransparency();
    });
}

void T3DGroup::AdjustCoordinates(TGConvert& Converter)
{
    T3DBase::AdjustCoordinates(Converter);
    For_Each_Child(ParentNode(), [&](TScene_Tree_Node* c) {
        if (c->Item()) c->Item()->AdjustCoordinates(Converter);
    });
}

bool T3DGroup::XMLRead(pugi::xml_node PXNode)
{
    // Needs at least two attributes, one of them the name. A false result does not stop the
    // reading: the remaining settings are still taken over.
    bool result = std::distance(PXNode.attributes().begin(), PXNode.attributes().end()) > 1;
    pugi::xml_attribute name = PXNode.attribute("Name");
    if (!name) name = PXNode.attribute("NAME");
    ID = name ? name.value() : "";
    if (!name) result = false;
    if (ParentNode()) {
        ParentNode()->SetText(ID);
        ParentNode()->SetChecked(XML_Read_Enabled(PXNode));
    }
    pugi::xml_node t = First_Child(PXNode, "TRANSPARENCY");
    // A missing element means 1, whereas a missing offset leaves the present one as it is.
    SetTransparency(t ? XML_Read_Float_Range(t, 0, 1) : 1);
    if (pugi::xml_node o = First_Child(PXNode, "OFFSET")) SetZOffset(XML_Read_Float(o));
    if (pugi::xml_node o = First_Child(PXNode, "X_OFFSET")) SetXOffset(XML_Read_Float(o));
    if (pugi::xml_node o = First_Child(PXNode, "Y_OFFSET")) SetYOffset(XML_Read_Float(o));
    CageSettingsValid = false;
    if (pugi::xml_node cage = First_Child(PXNode, "CAGE_SETTINGS")) {
        // Pointers and element names are paired by position, so both arrays and the loop count
        // must change together.
        double* reals[] = {&CageXMin,     &CageXMax,    &CageYMin,      &CageYMax,      &CageZMin,      &CageZMax,
                           &CageXYFactor, &CageZFactor, &CageXInterval, &CageYInterval, &CageZInterval};
        const char* real_names[] = {"X_MIN",     "X_MAX",    "Y_MIN",      "Y_MAX",      "Z_MIN",     "Z_MAX",
                                    "XY_FACTOR", "Z_FACTOR", "X_INTERVAL", "Y_INTERVAL", "Z_INTERVAL"};
        std::int32_t* ints[] = {&CageXDecimals, &CageYDecimals, &CageZDecimals};
        const char* int_names[] = {"X_DECIMALS", "Y_DECIMALS", "Z_DECIMALS"};
        bool complete = true;
        for (int k = 0; k < 11 && complete; ++k) {
            pugi::xml_node v = First_Child(cage, real_names[k]);
            if (v) *reals[k] = XML_Read_Float(v);
            // Reading stops at the first missing element. Values read before it stay in the
            // fields, but the cage is then not valid and XMLWrite leaves it out.
            complete = static_cast<bool>(v);
        }
        for (int k = 0; k < 3 && complete; ++k) {
            pugi::xml_node v = First_Child(cage, int_names[k]);
            if (v) *ints[k] = XML_Read_Integer(v);
            complete = static_cast<bool>(v);
        }
        // Factors and intervals must be above zero: an X_INTERVAL of 0 makes the whole cage
        // invalid even when every element is there.
        CageSettingsValid = complete && CageXYFactor > 0 && CageZFactor > 0 && CageXInterval > 0 &&
                            CageYInterval > 0 && CageZInterval > 0;
    }
    return result;
}

void T3DGroup::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node g = PXNode.append_child("GROUP");
    g.append_attribute("Name") = ID.c_str();
    // A group without a tree node is written as enabled.
    g.append_attribute("Enabled") = Bool_To_XML_Text(ParentNode() ? ParentNode()->Checked() : true);
    XML_Write_Float(g, "TRANSPARENCY", Transparency());
    XML_Write_Float(g, "X_OFFSET", XOffset());
    XML_Write_Float(g, "Y_OFFSET", YOffset());
    XML_Write_Float(g, "OFFSET", ZOffset());
    if (CageSettingsValid) {
        pugi::xml_node c = g.append_child("CAGE_SETTINGS");
        XML_Write_Float(c, "X_MIN", CageXMin);
        XML_Write_Float(c, "X_MAX", CageXMax);
        XML_Write_Float(c, "Y_MIN", CageYMin);
        XML_Write_Float(c, "Y_MAX", CageYMax);
        XML_Write_Float(c, "Z_MIN", CageZMin);
        XML_Write_Float(c, "Z_MAX", CageZMax);
        XML_Write_Float(c, "XY_FACTOR", CageXYFactor);
        XML_Write_Float(c, "Z_FACTOR", CageZFactor);
        XML_Write_Float(c, "X_INTERVAL", CageXInterval);
        XML_Write_Float(c, "Y_INTERVAL", CageYInterval);
        XML_Write_Float(c, "Z_INTERVAL", CageZInterval);
        XML_Write_Integer(c, "X_DECIMALS", CageXDecimals);
        XML_Write_Integer(c, "Y_DECIMALS", CageYDecimals);
        XML_Write_Integer(c, "Z_DECIMALS", CageZDecimals);
    }
    For_Each_Child(ParentNode(), [&](TScene_Tree_Node* c) {
        // Children are appended inside this group's element, so the nesting of the XML follows the
        // tree.
        if (c->Item()) c->Item()->XMLWrite(g);
    });
}
