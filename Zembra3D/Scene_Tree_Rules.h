#pragma once
// What the viewer's scene tree allows, as pure tables over a node's place and kind: which
// entries of the tree menu show, what a double click does, which nodes may be renamed or
// dragged, and which options dialog a kind opens. The widget tree and the tests both ask
// here, so the rules never depend on a window.
//
// Item dialogs are built by later units: each registers its Show procedure by name through
// Register_Item_Dialog (an empty procedure removes it), and Open_Item_Dialog reports as a
// failure until then that the item's window is not available yet, in plain words; the run log
// keeps the dialog's name.

#include "Zembra3D/Zb3DTypes.h"

#include <functional>
#include <string>
#include <vector>

class TZb3D_View;

// Kinds whose items carry X/Y/Z offsets ("Offset Items").
bool Kind_Carries_Offsets(T3DKey key);
// Kinds a cutout may be added to.
bool Kind_Is_Cutout_Capable(T3DKey key);

// A group whose children are all information items or again such groups (at least one).
bool Is_Info_Group(const TScene_Tree_Node* node);

// Where the selected node sits and what it holds, as the menu and the events see it.
struct TTree_Subject {
    int Index = -1;       // absolute index of the selected node
    int Level = 0;
    int Legend_Index = -1;  // IndexOfLegendNode
    int Data_Index = -1;    // IndexOfDataNode
    bool Has_Item = false;
    T3DKey Kind = tdNone;
    bool Info_Group = false;
    bool In_Views = false;  // the Views node or a saved view
    bool Saved_View = false;
    int Selected = 1;       // number of selected nodes
    bool Grid_Or_Model = false;
    bool Iso_Has_Cutout = false;
    bool Clipboard_Item = false;
    bool Clipboard_Cutout = false;
};

// The subject of a node of a viewer's tree (clipboard flags left false).
TTree_Subject Tree_Subject_Of(const TZb3D_View& view, const TScene_Tree_Node* node, int selected);

// Shown (or, where noted, enabled) entries of the tree menu; entries not listed always show.
struct TTree_Menu {
    bool Options = false, Delete = false, Offset_Items = false, Zoom_To_Item = false;
    bool Copy_Enabled = false, Paste_Enabled = false, Check_Children_Enabled = false;
    bool Add_Info = false, Edit_Title = false, Add_Isosurface = false, Animate_IsoLevel = false;
    bool Add_Cutout = false, Paste_Cutout = false, Copy_Cutout = false;
    bool Legend = false, View_Entries = false;
};
TTree_Menu Tree_Menu_For(const TTree_Subject& s);

enum TTree_Double_Click { dcNothing, dcWorld_Grid, dcOptions, dcGoto_View, dcToggle };
TTree_Double_Click Tree_Double_Click_For(const TTree_Subject& s);

// In-place rename: level 1 or deeper at index 18 on, not slices or legend entries; views may.
bool Tree_Can_Rename(const TTree_Subject& s);

enum TNodeType { ntNone, ntView, ntData };
// What a drag started on the node carries (ntNone: nothing is dragged).
TNodeType Tree_Drag_Kind(const TTree_Subject& s);
// Whether a drop of a dragged node of that type is accepted over the target (null target:
// empty space).
bool Tree_Drop_Accepted(TNodeType type, const TTree_Subject& source, const TTree_Subject* target);

// A drop of dragged node D on target T (null: empty space); a group onto a group asks. Moved:
// the tree changed; Modified: the scene is to be marked modified (drops onto the Data node
// or empty space move without marking).
struct TTree_Drop_Result {
    bool Moved = false, Modified = false;
};
TTree_Drop_Result Tree_Drop(TZb3D_View& view, TNodeType type, TScene_Tree_Node* D, TScene_Tree_Node* T);

// The Show procedure that opens a kind's options ("" for kinds that open nothing). Fixed nodes
// without an item: 10 the compass labels, 12-16 the legend table editor.
std::string Option_Dialog_For_Kind(T3DKey key, bool cage_group, bool info_group);
std::string Option_Dialog_For_Fixed_Node(int index);

// The checked items after the Data node, in tree order, whose kind is one of Kinds, with their
// node captions; empty when there is none.
struct T3DModel {
    std::string Name;
    T3DBase* obj = nullptr;
};
std::vector<T3DModel> FindObject(const TZb3D_View& view, const std::vector<T3DKey>& Kinds);

// The dock's registry of item dialogs, filled by the dialog units.
using TItem_Dialog_Show = std::function<void(TZb3D_View& frame, TScene_Tree_Node* node)>;
void Register_Item_Dialog(const std::string& name, TItem_Dialog_Show show);
const TItem_Dialog_Show* Find_Item_Dialog(const std::string& name);
// Opens the node's options dialog (EditItemOptions); false when the node opens nothing.
// Throws Exception(Missing_Item_Dialog_Text(<dialog>)) for a dialog not registered.
bool Open_Item_Dialog(TZb3D_View& frame, TScene_Tree_Node* node);
// "The lithology model options window is not available yet." for "Show_Lith_Model_Options":
// the dialog's words for the user; "<dialog> is not built yet." goes to the run log.
std::string Missing_Item_Dialog_Text(const std::string& Dialog_Name);
