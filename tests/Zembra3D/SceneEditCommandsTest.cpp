// The viewer's editing commands on the widget-free tree: where new groups and information
// items land, the legend-section items and the builders later units register, text sizes and
// offsets over a subtree, and item copies as "EMPTY" documents pasted into the right group.

#include "Zembra3D/Scene_Edit_Commands.h"
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Zb3D_Group.h"
#include "Zembra3D/Zb3D_Labels.h"
#include "Zembra3D/Zb3D_Scalebar.h"
#include "Zembra3D/Zb3D_Texts.h"
#include "Zembra3D/Zb3D_View.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

namespace {

// Builds one vertex element. std::to_string writes six decimals, so 10 becomes 10.000000.
std::string V(double x, double y, double z)
{
    return "<VERTEX_3D><X>" + std::to_string(x) + "</X><Y>" + std::to_string(y) + "</Y><Z>" + std::to_string(z) +
           "</Z></VERTEX_3D>";
}

// Builds an enabled red triangle, the smallest item these tests need. The name goes in unescaped,
// so it must not contain XML special characters; it becomes the caption by which the tests find
// the node.
std::string Triangle(const std::string& name)
{
    return "<TRIANGLE Enabled=\"true\"><NAME>" + name + "</NAME><COLOR Red=\"255\" Green=\"0\" Blue=\"0\"/>" +
           V(0, 0, 0) + V(10, 0, 0) + V(0, 10, 0) + "</TRIANGLE>";
}

// Data: group "G" (A, B), empty group "E", item "T".
struct TScene {
    // Parses the text and builds the tree from it. The checks are EXPECT because ASSERT returns
    // from the function, which a constructor does not allow; a failed build is therefore reported,
    // but the test goes on.
    TScene()
    {
        const std::string xml = "<ZB3D><GROUP><GROUP Name=\"G\" Enabled=\"true\">" + Triangle("A") + Triangle("B") +
                                "</GROUP><GROUP Name=\"E\" Enabled=\"true\"></GROUP>" + Triangle("T") +
                                "</GROUP></ZB3D>";
        EXPECT_TRUE(doc.load_string(xml.c_str()));
        EXPECT_TRUE(view.Build_Scene_From_XML(doc.document_element(), false));
    }
    // Searches the direct children only, for an exact caption, and returns null if there is none.
    // A null parent means the Data node, so passing on the result of a failed search would
    // silently start again at the top.
    TScene_Tree_Node* Child(const std::string& text, TScene_Tree_Node* parent = nullptr)
    {
        for (TScene_Tree_Node* n = (parent ? parent : view.Data_Node())->FirstChild(); n; n = n->NextSibling())
            if (n->Text() == text) return n;
        return nullptr;
    }
    pugi::xml_document doc;
    TZb3D_View view;
};

// Lists the captions of the direct children in sibling order, so that one comparison checks both
// content and position.
std::vector<std::string> Captions(const TScene_Tree_Node* parent)
{
    std::vector<std::string> out;
    for (TScene_Tree_Node* n = parent->FirstChild(); n; n = n->NextSibling()) out.push_back(n->Text());
    return out;
}

}  // namespace

TEST(Scene_Edit_Commands, New_Groups_Come_First_Newest_First)
{
    TScene s;
    TScene_Memory_Node* first = Add_New_Group(s.view);
    // Both groups start with the same caption; renaming the older one makes the order visible.
    first->SetText("Older");
    TScene_Memory_Node* second = Add_New_Group(s.view);
    EXPECT_EQ(Captions(s.view.Data_Node()), (std::vector<std::string>{"NEW GROUP", "Older", "G", "E", "T"}));
    ASSERT_NE(second->Item(), nullptr);
    EXPECT_EQ(second->Item()->Key, tdGroup);
    EXPECT_EQ(second->Item()->ID, "NEW GROUP");
    EXPECT_TRUE(second->Has_Check_Box());
    EXPECT_TRUE(second->Checked());
}

// A selected group takes the new item as its first child. For any other selection in the table the
// item becomes the next sibling, which at the end of a group or section means appending.
TEST(Scene_Edit_Commands, Info_Goes_After_The_Selection_Or_First_Into_A_Group)
{
    struct TCase {
        const char* what;
        std::vector<std::string> path;  // the selected node from the Data node
        // Leads to the node whose children are compared; empty means the Data node itself.
        std::vector<std::string> parent_path;
        std::vector<std::string> expected;
    };
    const std::vector<TCase> cases = {
        {"last child of a group: appended to the group", {"G", "B"}, {"G"}, {"A", "B", "INFO"}},
        {"first child of a group: right after it", {"G", "A"}, {"G"}, {"A", "INFO", "B"}},
        {"a group: its first child", {"G"}, {"G"}, {"INFO", "A", "B"}},
        {"an empty group: its only child", {"E"}, {"E"}, {"INFO"}},
        {"the last item of the data section", {"T"}, {}, {"G", "E", "T", "INFO"}},
    };
    for (const TCase& c : cases) {
        // Each case needs a fresh scene, because the insertion changes the captions that the next
        // case would compare.
        TScene s;
        TScene_Tree_Node* sel = nullptr;
        // Walks down one caption at a time. The null start makes the first step search the Data
        // node.
        for (const std::string& p : c.path) sel = s.Child(p, sel);
        ASSERT_NE(sel, nullptr) << c.what;
        TScene_Tree_Node* parent = s.view.Data_Node();
        for (const std::string& p : c.parent_path) parent = s.Child(p, parent == s.view.Data_Node() ? nullptr : parent);
        TScene_Memory_Node* info = Add_Info_Item(s.view, sel);
        ASSERT_NE(info, nullptr) << c.what;
        EXPECT_EQ(Captions(parent), c.expected) << c.what;
        EXPECT_EQ(info->Item()->Key, tdInfo) << c.what;
        // Information items start unchecked, whereas new groups and the legend-section items below
        // start checked.
        EXPECT_FALSE(info->Checked()) << c.what;
    }
}

// The registered builders outlive a single view, so this test removes them, tries one of its own
// and finally restores the program's set for the tests that follow.
TEST(Scene_Edit_Commands, Legend_Section_Items_And_Unbuilt_Builders)
{
    TScene s;
    TScene_Memory_Node* label = Add_Legend_Section_Item(s.view, tdLabel);
    ASSERT_EQ(s.view.Legends_Node()->Children().back().get(), label);
    auto* l = dynamic_cast<T3DLabel*>(label->Item());
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(label->Text(), "New Label");
    EXPECT_EQ(l->Caption, "New Label");
    EXPECT_TRUE(l->Changed);
    EXPECT_TRUE(label->Checked());
    EXPECT_EQ(Add_Legend_Section_Item(s.view, tdLogo)->Text(), "New Logo");

    // The scale bar family builds new bars at the top.
    TScene_Memory_Node* bar = Add_Legend_Section_Item(s.view, tdScalebar);
    ASSERT_EQ(s.view.Legends_Node()->Children().back().get(), bar);
    auto* b = dynamic_cast<T3DScalebar*>(bar->Item());
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(bar->Text(), "New Scalebar");
    EXPECT_EQ(b->ID, "New Scalebar");
    EXPECT_EQ(b->Location(), loTop);
    EXPECT_TRUE(b->Changed);
    EXPECT_TRUE(bar->Checked());

    // Builders nobody registered fail and leave the tree as it was.
    Register_New_Item_Builder(tdLegend, nullptr);
    Register_New_Item_Builder(tdPatLegend, nullptr);
    // Taken before the failing calls, to prove that no half-made node stays in the tree when a
    // builder is lacking.
    const int count = s.view.Tree_Count();
    const std::vector<std::pair<std::string, std::string>> unbuilt = {
        {"Colors", "The colour legend builder is not built yet"},
        {"Lithology", "The pattern legend builder is not built yet"},
    };
    for (const auto& [what, message] : unbuilt) {
        // Both the exception and its exact text are required: "Colors" must ask for the colour
        // legend builder and "Lithology" for the pattern one.
        try {
            Add_Legend(s.view, what);
            ADD_FAILURE() << what << " was added";
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
        EXPECT_EQ(s.view.Tree_Count(), count) << what;
    }

    // A registered builder is asked with the entry; the legend takes the entry's caption.
    std::string asked;
    // A plain information item under the pattern legend's key is enough here, since just the
    // routing and the captions are checked. The lambda refers to the local variable asked, so it
    // must not stay registered after this test; the program's builders replace it below.
    Register_New_Item_Builder(tdPatLegend, [&](TScene_Tree_Node* node, const std::string& entry) {
        asked = entry;
        return std::make_unique<T3DInfo>(tdPatLegend, "", node);
    });
    TScene_Memory_Node* legend = Add_Legend(s.view, "Hydro-Stratigraphy");
    // The program's own builders again.
    Register_Legend_Scene_Readers();
    EXPECT_EQ(asked, "Hydro-Stratigraphy");
    EXPECT_EQ(legend->Text(), "Hydro-Stratigraphy");
    EXPECT_EQ(legend->Item()->ID, "Hydro-Stratigraphy");
    EXPECT_EQ(legend->Parent(), s.view.Legends_Node());

    // An entry that is not known falls back to the aquifer type, and its caption is then
    // "Aquifers" and not the text passed in.
    const std::vector<std::pair<std::string, TLegendType>> types = {
        {"Stratigraphy", ltStratigraphy},          {"Hydro-Stratigraphy", ltZerezIviriigraphy},
        {"Lithology", ltLithology},                {"Well Construction", ltWellConstruction},
        {"Aquifers", ltAquifer},                   {"anything", ltAquifer}};
    for (const auto& [entry, type] : types) {
        std::string caption;
        EXPECT_EQ(Pattern_Legend_Type(entry, caption), type) << entry;
        EXPECT_EQ(caption, entry == "anything" ? "Aquifers" : entry);
    }
}

// Covers the two commands that walk a subtree. One text hangs directly under G and another under
// its child A, so a walk that stopped at direct children would miss the deeper one.
TEST(Scene_Edit_Commands, Text_Sizes_And_Offsets_Reach_The_Whole_Subtree)
{
    TScene s;
    TScene_Tree_Node* g = s.Child("G");
    // Bitmap texts inside the group, one a level deeper.
    auto add_text = [&](TScene_Tree_Node* parent, int size) {
        // The node comes first because the item is constructed with it. Put_Item then takes over
        // ownership, and the raw pointer kept here is valid as long as the node keeps its item.
        TScene_Tree_Node* n = parent->Add_Child();
        auto t = std::make_unique<TBmpText>(tdBmpText, "text", n);
        t->SetSize(size);
        TBmpText* raw = t.get();
        n->Put_Item(std::move(t));
        return raw;
    };
    TScene_Tree_Node* inner = s.Child("A", g);
    TBmpText* deep = add_text(inner, 14);
    TBmpText* flat = add_text(g, 8);
    EXPECT_EQ(Text_Size_Proposal(s.Child("T")), 10) << "no text: the default";
    EXPECT_EQ(Text_Size_Proposal(g), 14) << "pre-order: the deeper text under A comes first";
    // The result is the number of texts changed, not of nodes visited: G's subtree also holds
    // triangles, which do not count.
    EXPECT_EQ(Set_Text_Size(g, 20), 2);
    EXPECT_EQ(deep->Size(), 20);
    EXPECT_EQ(flat->Size(), 20);

    // A group carries offsets; a label proposes zeros.
    TScene_Memory_Node* label = Add_Legend_Section_Item(s.view, tdLabel);
    // The label is given a real offset of 5, so the zero below shows that the proposal for a label
    // ignores what the item holds.
    label->Item()->SetXOffset(5);
    const TItem_Offsets none = Offset_Proposal(label);
    EXPECT_EQ(none.X, 0);
    // The last argument decides about the children. With false just G changes, and A still has a Z
    // offset of 0.
    Apply_Offsets(g, {1, 2, 3}, false);
    EXPECT_EQ(Offset_Proposal(g).Y, 2);
    EXPECT_EQ(s.Child("A", g)->Item()->ZOffset(), 0) << "children untouched without the box";
    Apply_Offsets(g, {4, 5, 6}, true);
    for (TScene_Tree_Node* n : {s.Child("A", g), s.Child("B", g), static_cast<TScene_Tree_Node*>(deep->ParentNode())}) {
        EXPECT_EQ(n->Item()->XOffset(), 4) << n->Text();
        EXPECT_EQ(n->Item()->ZOffset(), 6) << n->Text();
    }
    // T lies beside G and not under it, so it must keep its zero offset.
    EXPECT_EQ(s.Child("T")->Item()->XOffset(), 0);
}

TEST(Scene_Edit_Commands, Copies_Round_Trip_And_Paste_At_The_End_Of_The_Group)
{
    TScene s;
    // A copy is text: the item's own element inside an EMPTY root. That root tells a copied item
    // from a whole scene when the text is pasted.
    const std::string doc = Item_Document(s.Child("T"));
    pugi::xml_document parsed;
    ASSERT_TRUE(parsed.load_string(doc.c_str()));
    EXPECT_STREQ(parsed.document_element().name(), "EMPTY");
    EXPECT_STREQ(parsed.document_element().first_child().name(), "TRIANGLE");

    // With a node inside a group selected, the copy lands at the end of that group.
    TScene_Tree_Node* g = s.Child("G");
    EXPECT_EQ(Paste_Target(s.view, s.Child("A", g)), g);
    EXPECT_EQ(Paste_Target(s.view, s.Child("T")), s.view.Data_Node());
    // The result counts the items added. A is selected, but the copy joins A's group at the end
    // and is not placed right after A.
    EXPECT_EQ(Paste_Item_Document(s.view, s.Child("A", g), doc), 1);
    EXPECT_EQ(Captions(g), (std::vector<std::string>{"A", "B", "T"}));
    // The pasted copy writes the same document again.
    EXPECT_EQ(Item_Document(g->FirstChild()->NextSibling()->NextSibling()), doc);

    // A group is copied with its items.
    const std::string group = Item_Document(g);
    // Four items: the group itself and its members A, B and the T pasted above. T is selected in
    // the data section, so the copy is appended there, and a second group with the caption "G" is
    // accepted.
    EXPECT_EQ(Paste_Item_Document(s.view, s.Child("T"), group), 4);
    EXPECT_EQ(Captions(s.view.Data_Node()).back(), "G");

    // Bytes that are not such a document add nothing.
    const int count = s.view.Tree_Count();
    // The cases are text that is no XML, a sound triangle under the wrong root, a root that is
    // never closed and an empty string. Each must return 0 and leave the node count alone.
    for (const std::string& bad : {std::string("not xml"), std::string("<ZB3D>") + Triangle("X") + "</ZB3D>",
                                   std::string("<EMPTY>"), std::string()}) {
        EXPECT_EQ(Paste_Item_Document(s.view, s.Child("T"), bad), 0) << bad;
        EXPECT_EQ(s.view.Tree_Count(), count) << bad;
    }
    // A section node cannot be copied as an item; the call throws and does not return an empty
    // document.
    EXPECT_THROW(Item_Document(s.view.Data_Node()), Exception);
}
