// The scene tree's rules on a viewer's fixed tree: section indices, double clicks on the fixed
// nodes and on groups, the menu entries per kind and selection, renames, drags, and the option
// dispatch through the dock's registry (a missing dialog is a failure, not a silent no-op).

#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/Zb3D_View.h"
#include "platform/DialogScript.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// Shared by the tests in this file and raised by each stub destroyed, including those that go when
// an earlier test's view ends, so a test that reads it must zero it just before the step it
// measures.
int Freed = 0;

// The inherited constructors let a test give an item any key, and the empty Draw lets it stand in
// a tree without a drawing surface. Its destructor is what makes deletions countable.
struct Stub_Item : T3DBase {
    using T3DBase::T3DBase;
    ~Stub_Item() override { ++Freed; }
    void Draw(TDrawBase*, bool, TDrawMode) override {}
};

// Puts the new node after the parent's existing children and returns a plain pointer: the tree
// owns the node, so the pointer is good only while the node stays in a live view.
TScene_Memory_Node* Add(TZb3D_View& v, TScene_Memory_Node* parent, T3DKey key, const std::string& id)
{
    TScene_Memory_Node* n = v.Tree().Add(parent);
    // The item takes its node as a constructor argument, so the node has to exist first; ownership
    // of the item then passes to the node.
    n->SetItem(std::make_unique<Stub_Item>(key, id, n));
    n->SetText(id);
    return n;
}

// Looks the node up by its index at the moment of the call. Indices count down the tree row by
// row, so one taken before a node is added higher up may name another row afterwards.
TTree_Subject Subject(TZb3D_View& v, int index, int selected = 1)
{
    return Tree_Subject_Of(v, v.Node_At(index), selected);
}

}  // namespace

TEST(Scene_Tree_Rules, FixedNodesSectionsAndDoubleClicks)
{
    TZb3D_View v;
    // These two numbers hold for a view with nothing added: a bookmark or a legend entry sits
    // above the Data node and pushes its index up.
    EXPECT_EQ(v.Index_Of(v.Legends_Node()), 18);
    EXPECT_EQ(v.Index_Of(v.Data_Node()), 19);
    // A sample of the fixed rows, not the full list: 1 to 3, 5 to 8 and 13 to 15 are left out here
    // and are covered only by the loop over rename, drag and delete.
    struct { int index; TTree_Double_Click click; } cases[] = {
        {0, dcToggle}, {4, dcWorld_Grid}, {9, dcWorld_Grid}, {10, dcOptions}, {11, dcToggle},
        {12, dcOptions}, {16, dcOptions}, {17, dcToggle}, {18, dcToggle}, {19, dcToggle}};
    for (auto c : cases) EXPECT_EQ(Tree_Double_Click_For(Subject(v, c.index)), c.click) << c.index;
    // An empty name means that the node has no options dialog, which agrees with the table above:
    // 10 and 12 answer dcOptions, while 11 only toggles.
    EXPECT_EQ(Option_Dialog_For_Fixed_Node(10), "Show_Compass_Labels");
    EXPECT_EQ(Option_Dialog_For_Fixed_Node(12), "Show_Table_Edit_3D");
    EXPECT_EQ(Option_Dialog_For_Fixed_Node(11), "");
    // No fixed node may be renamed, dragged or deleted.
    for (int i = 0; i <= 19; ++i) {
        TTree_Subject s = Subject(v, i);
        EXPECT_FALSE(Tree_Can_Rename(s)) << i;
        EXPECT_EQ(Tree_Drag_Kind(s), ntNone) << i;
        EXPECT_FALSE(Tree_Menu_For(s).Delete) << i;
    }
}

TEST(Scene_Tree_Rules, GroupsOfInformationOnlyToggleAndOthersOpenOptions)
{
    TZb3D_View v;
    TScene_Memory_Node* info_group = Add(v, v.Data_Node(), tdGroup, "notes");
    Add(v, info_group, tdInfo, "a");
    // A nested group that itself holds only information must not stop the outer group from
    // counting as an information group.
    TScene_Memory_Node* inner = Add(v, info_group, tdGroup, "inner");
    Add(v, inner, tdInfo, "b");
    TScene_Memory_Node* plain = Add(v, v.Data_Node(), tdGroup, "plain");
    Add(v, plain, tdLine, "line");
    TScene_Memory_Node* empty = Add(v, v.Data_Node(), tdGroup, "empty");

    EXPECT_TRUE(Is_Info_Group(info_group));
    EXPECT_FALSE(Is_Info_Group(plain));
    // A group with no children must answer false. A rule written as "no child is something else"
    // would be true for it and would take its options away.
    EXPECT_FALSE(Is_Info_Group(empty));
    EXPECT_EQ(Tree_Double_Click_For(Tree_Subject_Of(v, info_group, 1)), dcToggle);
    EXPECT_FALSE(Tree_Menu_For(Tree_Subject_Of(v, info_group, 1)).Options);
    EXPECT_EQ(Tree_Double_Click_For(Tree_Subject_Of(v, plain, 1)), dcOptions);
    // The key is the same in these three calls, so the flags decide: with both false a group gets
    // the transparency dialog, the last flag alone leaves it none, and the first flag alone
    // selects the cage dialog.
    EXPECT_EQ(Option_Dialog_For_Kind(tdGroup, false, false), "Show_Transparency_Options");
    EXPECT_EQ(Option_Dialog_For_Kind(tdGroup, false, true), "");
    EXPECT_EQ(Option_Dialog_For_Kind(tdGroup, true, false), "Show_Cage_Options");
}

TEST(Scene_Tree_Rules, DispatchAndMenusByKind)
{
    // Both flags stay false for this table, so the key alone picks the dialog. Several kinds share
    // one dialog, and the empty string marks the kinds without any.
    struct { T3DKey key; const char* dialog; } dispatch[] = {
        {tdSpheres, "Show_Transparency_Options"}, {tdOblates, "Show_Transparency_Options"},
        {tdCones, "Show_Cone_Options"}, {tdElevGrid, "Show_Grid_Options"}, {tdVertGrid, "Show_Grid_Options"},
        {tdXIsoSurface, "Show_Iso_Options"}, {tdCutout, "Show_Cutout_Dialog"}, {tdInfo, ""},
        {tdLegendItem, ""}, {tdLithology, "Show_Lith_Model_Options"}, {tdBitmap, "Show_Transparency_Options"}};
    for (auto d : dispatch) EXPECT_EQ(Option_Dialog_For_Kind(d.key, false, false), d.dialog) << d.key;

    TZb3D_View v;
    TScene_Memory_Node* iso = Add(v, v.Data_Node(), tdIsoSurface, "iso");
    TScene_Memory_Node* info = Add(v, v.Data_Node(), tdInfo, "info");
    TScene_Memory_Node* legend = Add(v, v.Legends_Node(), tdLegendItem, "entry");

    TTree_Menu m = Tree_Menu_For(Tree_Subject_Of(v, iso, 1));
    EXPECT_TRUE(m.Options && m.Delete && m.Offset_Items && m.Add_Isosurface && m.Animate_IsoLevel && m.Add_Cutout);
    EXPECT_TRUE(m.Legend && !m.View_Entries && !m.Copy_Cutout);
    TTree_Subject with_cutout = Tree_Subject_Of(v, iso, 1);
    // The subject is a plain record of what the rules need, so the state "already has a cutout"
    // can be set by hand, with no cutout built under the isosurface.
    with_cutout.Iso_Has_Cutout = true;
    EXPECT_FALSE(Tree_Menu_For(with_cutout).Add_Cutout);
    // Several selected: no Options, no single-item entries, Delete still shows.
    m = Tree_Menu_For(Tree_Subject_Of(v, iso, 3));
    // The count of 3 is simply passed in; no nodes are really selected. It overrides the kind: the
    // same isosurface offered these entries with a count of 1.
    EXPECT_FALSE(m.Options || m.Add_Isosurface || m.Edit_Title || m.Add_Cutout);
    EXPECT_TRUE(m.Delete);
    EXPECT_FALSE(Tree_Menu_For(Tree_Subject_Of(v, info, 1)).Options);
    EXPECT_FALSE(Tree_Menu_For(Tree_Subject_Of(v, info, 1)).Offset_Items);
    m = Tree_Menu_For(Tree_Subject_Of(v, legend, 1));
    EXPECT_FALSE(m.Options || m.Edit_Title || m.Zoom_To_Item || m.Copy_Enabled);
    EXPECT_TRUE(m.Delete);
    // The Views node shows the view entries and hides the legend sub-menu.
    m = Tree_Menu_For(Subject(v, TZb3D_View::Views_Index));
    EXPECT_TRUE(m.View_Entries && !m.Legend && !m.Delete);
}

TEST(Scene_Tree_Rules, RenamesAndDrags)
{
    TZb3D_View v;
    v.AddBookmark(false, "North");
    // The first bookmark is the row right after the Views node. It is checked with ASSERT because
    // the lines below use the pointer.
    TScene_Memory_Node* view = v.Node_At(TZb3D_View::Views_Index + 1);
    ASSERT_NE(view, nullptr);
    TScene_Memory_Node* legend = Add(v, v.Legends_Node(), tdLegend, "colours");
    TScene_Memory_Node* entry = Add(v, v.Legends_Node(), tdLegendItem, "entry");
    TScene_Memory_Node* model = Add(v, v.Data_Node(), td3DModel, "model");
    TScene_Memory_Node* slice = Add(v, model, tdSlice, "slice");
    TScene_Memory_Node* cutout = Add(v, model, tdCutout, "cut");

    EXPECT_TRUE(Tree_Can_Rename(Tree_Subject_Of(v, view, 1)));
    EXPECT_TRUE(Tree_Can_Rename(Tree_Subject_Of(v, legend, 1)));
    EXPECT_FALSE(Tree_Can_Rename(Tree_Subject_Of(v, entry, 1)));
    EXPECT_FALSE(Tree_Can_Rename(Tree_Subject_Of(v, slice, 1)));
    // The cutout and the slice share a parent, so the different answers come from their kinds and
    // not from their place in the tree.
    EXPECT_TRUE(Tree_Can_Rename(Tree_Subject_Of(v, cutout, 1)));

    EXPECT_EQ(Tree_Drag_Kind(Tree_Subject_Of(v, view, 1)), ntView);
    EXPECT_EQ(Tree_Drag_Kind(Tree_Subject_Of(v, model, 1)), ntData);
    EXPECT_EQ(Tree_Drag_Kind(Tree_Subject_Of(v, slice, 1)), ntNone);
    // The right to rename does not bring the right to drag: the cutout and the legend can be
    // renamed, yet neither can be dragged.
    EXPECT_EQ(Tree_Drag_Kind(Tree_Subject_Of(v, cutout, 1)), ntNone);
    EXPECT_EQ(Tree_Drag_Kind(Tree_Subject_Of(v, legend, 1)), ntNone);

    // The drop rule takes the target by pointer because there may be none: null stands for empty
    // space, which accepts a data item but not a view.
    const TTree_Subject views_node = Subject(v, TZb3D_View::Views_Index), data_node = Tree_Subject_Of(v, v.Data_Node(), 1),
                        m = Tree_Subject_Of(v, model, 1), vw = Tree_Subject_Of(v, view, 1),
                        lg = Tree_Subject_Of(v, legend, 1);
    EXPECT_TRUE(Tree_Drop_Accepted(ntData, m, &data_node));
    EXPECT_TRUE(Tree_Drop_Accepted(ntData, m, nullptr));
    EXPECT_FALSE(Tree_Drop_Accepted(ntData, m, &lg));
    EXPECT_TRUE(Tree_Drop_Accepted(ntView, vw, &views_node));
    EXPECT_FALSE(Tree_Drop_Accepted(ntView, vw, &data_node));
    EXPECT_FALSE(Tree_Drop_Accepted(ntView, vw, nullptr));
}

TEST(Scene_Tree_Rules, OptionsOfAnUnbuiltDialogFailAndARegisteredOneOpens)
{
    TZb3D_View v;
    TScene_Memory_Node* tank = Add(v, v.Data_Node(), tdVTank, "tank");
    TScene_Memory_Node* info = Add(v, v.Data_Node(), tdInfo, "info");
    // Caught by hand instead of with EXPECT_THROW, since the wording is part of the rule: the
    // message must name the window that could not be opened.
    try {
        Open_Item_Dialog(v, tank);
        FAIL() << "an unbuilt dialog reported success";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "The transparency options window is not available yet.");
    }
    // False means that the item has no options dialog at all. That differs from the tank above,
    // which has a dialog name with nothing registered under it and therefore throws.
    EXPECT_FALSE(Open_Item_Dialog(v, info));
    EXPECT_FALSE(Open_Item_Dialog(v, v.Node_At(0)));

    TScene_Tree_Node* opened = nullptr;
    // The registry is not tied to this view, and the lambda writes to a local variable by
    // reference, so the entry must not outlive this test.
    Register_Item_Dialog("Show_Transparency_Options", [&](TZb3D_View&, TScene_Tree_Node* n) { opened = n; });
    EXPECT_TRUE(Open_Item_Dialog(v, tank));
    EXPECT_EQ(opened, tank);
    // Replaces the lambda before the variable it refers to goes out of scope. The checks in
    // between are EXPECTs, which do not return early, so this line is reached even when one of
    // them fails.
    Register_Item_Dialog("Show_Transparency_Options", nullptr);
}

TEST(Scene_Tree_Rules, ANestedMultiDeleteFreesEachSubtreeOnce)
{
    TZb3D_View v;
    TScene_Memory_Node* group = Add(v, v.Data_Node(), tdGroup, "group");
    TScene_Memory_Node* inner = Add(v, group, tdLine, "inner");
    Add(v, group, tdLine, "sibling");
    TScene_Memory_Node* other = Add(v, v.Data_Node(), tdLine, "other");
    TScene_Memory_Node* kept = Add(v, v.Data_Node(), tdLine, "kept");
    v.fSaved = true;
    Freed = 0;
    // The child is listed after its parent and the Data node itself is refused.
    EXPECT_EQ(v.Delete_Nodes({group, other, inner, v.Data_Node(), v.Node_At(0)}), 3);
    // The returned 3 counts the accepted entries of the list: group, other and inner. Four items
    // are freed because "sibling" goes with its group without being listed, and inner, listed as
    // well as contained, is freed once only.
    EXPECT_EQ(Freed, 4);
    ASSERT_EQ(v.Data_Node()->Children().size(), 1u);
    EXPECT_EQ(v.Data_Node()->FirstChild(), kept);
    EXPECT_EQ(v.Index_Of(v.Data_Node()), 19);
    EXPECT_FALSE(v.fSaved);
    v.fSaved = true;
    EXPECT_EQ(v.Delete_Nodes({v.Legends_Node(), v.Views_Node()}), 0);
    // With every node in the list refused nothing changed, so the saved mark must survive; the
    // deletion above had to clear it.
    EXPECT_TRUE(v.fSaved);
}

TEST(Scene_Tree_Rules, DropsOfViewsAndOfDataItems)
{
    TZb3D_View v;
    for (const char* name : {"One", "Two", "Three"}) v.AddBookmark(false, name);
    // Reads the live tree at each call, so the result shows the order after the latest drop. Every
    // name is followed by a space, hence the one at the end of the expected strings.
    auto view_names = [&] {
        std::string names;
        for (const auto& c : v.Views_Node()->Children()) names += c->Text() + " ";
        return names;
    };
    ASSERT_EQ(view_names(), "One Two Three ");
    // These pointers are used across several drops, which relies on a drop moving the node itself
    // and not making a new one.
    TScene_Memory_Node* one = v.Views_Node()->Children()[0].get();
    TScene_Memory_Node* three = v.Views_Node()->Children()[2].get();
    v.fSaved = true;
    EXPECT_TRUE(Tree_Drop(v, ntView, one, three).Modified);
    // A view dropped on another lands right after it: One leaves the front and follows Three.
    // Dropped on the Views node, as Three is next, it becomes the first.
    EXPECT_EQ(view_names(), "Two Three One ");
    EXPECT_TRUE(Tree_Drop(v, ntView, three, v.Views_Node()).Moved);
    EXPECT_EQ(view_names(), "Three Two One ");
    EXPECT_FALSE(Tree_Drop(v, ntView, three, v.Data_Node()).Moved);

    TScene_Memory_Node* a = Add(v, v.Data_Node(), tdGroup, "A");
    TScene_Memory_Node* a_child = Add(v, a, tdLine, "a1");
    TScene_Memory_Node* line = Add(v, v.Data_Node(), tdLine, "line");
    TScene_Memory_Node* b = Add(v, v.Data_Node(), tdGroup, "B");
    // Never into its own subtree.
    EXPECT_FALSE(Tree_Drop(v, ntData, a, a_child).Moved);
    EXPECT_FALSE(Tree_Drop(v, ntData, a, a).Moved);
    // A line onto a group becomes its first child; onto a line it goes right after it.
    EXPECT_TRUE(Tree_Drop(v, ntData, line, a).Moved);
    EXPECT_EQ(a->FirstChild(), line);
    EXPECT_TRUE(Tree_Drop(v, ntData, line, a_child).Moved);
    // The group now holds a1 and then line, and the Data node holds A and then B; the group drops
    // below start from this order.
    EXPECT_EQ(a_child->NextSibling(), line);
    {
        TScriptedDialogs dialogs;
        // The answer No refuses the nesting, not the move: the Data node's children go from A, B
        // to B, A, with A placed after the group it was dropped on.
        dialogs.Expect(TDialogKind::dkMessage, "Add Group \"A\" as child of the Group \"B\"?", mrNo);
        EXPECT_TRUE(Tree_Drop(v, ntData, a, b).Modified);
        dialogs.Verify();
    }
    // No on the last child of the Data node leaves the group as its last child.
    EXPECT_EQ(v.Data_Node()->Children().back().get(), a);
    EXPECT_EQ(a->Parent(), v.Data_Node());
    {
        TScriptedDialogs dialogs;
        // Part of the message is enough for a match here; the full wording was given in the script
        // above.
        dialogs.Expect(TDialogKind::dkMessage, "Add Group", mrYes);
        EXPECT_TRUE(Tree_Drop(v, ntData, a, b).Moved);
        dialogs.Verify();
    }
    EXPECT_EQ(b->FirstChild(), a);
    // Onto the Data node: first, unmarked; onto empty space: last, unmarked.
    TTree_Drop_Result r = Tree_Drop(v, ntData, a, v.Data_Node());
    EXPECT_TRUE(r.Moved && !r.Modified);
    EXPECT_EQ(v.Data_Node()->FirstChild(), a);
    r = Tree_Drop(v, ntData, a, nullptr);
    EXPECT_TRUE(r.Moved && !r.Modified);
    EXPECT_EQ(v.Data_Node()->Children().back().get(), a);
    // The group has been moved several times by now and must still carry its own children in their
    // order.
    EXPECT_EQ(a->FirstChild(), a_child);
}

TEST(Scene_Tree_Rules, FindObjectCollectsCheckedItemsOfTheKindsInTreeOrder)
{
    TZb3D_View v;
    TScene_Memory_Node* group = Add(v, v.Data_Node(), tdGroup, "Group");
    // A braced list is evaluated from left to right, so the Add calls build the nodes in the order
    // written: Inner, Line, Outer.
    std::vector<TScene_Memory_Node*> on{group, Add(v, group, tdTriangle, "Inner"),
                                        Add(v, v.Data_Node(), tdLine, "Line"),
                                        Add(v, v.Data_Node(), tdTriangle, "Outer")};
    // Has a wanted kind but stays unchecked, so kind alone is not enough. The group is the
    // opposite case: checked, but of a kind that is not asked for.
    Add(v, group, tdTriangle, "Unchecked");
    for (TScene_Memory_Node* n : on) n->SetChecked(true);
    std::vector<std::string> names;
    for (const T3DModel& m : FindObject(v, {tdTriangle, tdLine})) {
        names.push_back(m.Name);
        EXPECT_NE(m.obj, nullptr);
    }
    // The order follows the tree and not the list of kinds: Line stands between the two triangles
    // although tdLine was asked for last. Inner shows that the search goes down into groups.
    EXPECT_EQ(names, (std::vector<std::string>{"Inner", "Line", "Outer"}));
    EXPECT_TRUE(FindObject(v, {tdCones}).empty());
}
