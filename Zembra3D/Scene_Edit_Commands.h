#pragma once
// The viewer's editing commands on its widget-free tree: new groups, information items and
// legend-section items, text sizes and position offsets, and copies of items as "ZB3DBASE"
// documents (root "EMPTY") with their paste. The frame supplies the windows (input boxes,
// dialogs, the clipboard). Items, dialogs and additions that later units build are looked up
// here by name; one nobody registered raises "<what> is not built yet" and changes nothing.

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3DTypes.h"

#include <functional>
#include <memory>
#include <string>

class TZb3D_View;

inline constexpr const char* Base_Clipboard_Format = "ZB3DBASE";
// The item clipboard format as a MIME type of the program's own.
inline constexpr const char* Base_Mime_Type = "application/x-ZB3DBASE";

// The node lies at or after the Data node (the data section).
bool In_Data_Section(const TZb3D_View& view, const TScene_Tree_Node* node);

// "NEW GROUP" as the first child of the Data node, checked.
TScene_Memory_Node* Add_New_Group(TZb3D_View& view);
// "INFO", unchecked: a group's first child when S holds a group, else right after S.
TScene_Memory_Node* Add_Info_Item(TZb3D_View& view, TScene_Tree_Node* S);

// Builders of new items whose classes later units supply (scale bars, colour and pattern
// legends), by kind; entry is the menu entry that asked (the legend's kind of table). An empty
// builder removes the registration.
using TNew_Item_Builder = std::function<std::unique_ptr<T3DBase>(TScene_Tree_Node* node, const std::string& entry)>;
void Register_New_Item_Builder(T3DKey key, TNew_Item_Builder builder);

// A label ("New Label"), logo ("New Logo") or scale bar ("New Scalebar") as the last child of
// the Legends node, checked and marked changed.
TScene_Memory_Node* Add_Legend_Section_Item(TZb3D_View& view, T3DKey key);
// A legend from an "Add Legend" entry: "Colors" a colour legend, any other a pattern legend
// (Stratigraphy, Hydro-Stratigraphy, Lithology, Well Construction, else Aquifers), as the last
// child of the Legends node under "New Legend".
TScene_Memory_Node* Add_Legend(TZb3D_View& view, const std::string& entry);
// The pattern legend's type and caption of an entry (anything unknown: the aquifers).
TLegendType Pattern_Legend_Type(const std::string& entry, std::string& caption);

// The first bitmap text's size among S and its descendants (pre-order), else 10.
int Text_Size_Proposal(const TScene_Tree_Node* S);
// Every bitmap text among S and its descendants takes the size; how many did.
int Set_Text_Size(TScene_Tree_Node* S, int size);

struct TItem_Offsets {
    double X = 0, Y = 0, Z = 0;
};
// S's item's offsets when its kind carries them, else zeros.
TItem_Offsets Offset_Proposal(const TScene_Tree_Node* S);
// The offsets on S's item and, with children, on every descendant's item.
void Apply_Offsets(TScene_Tree_Node* S, const TItem_Offsets& offsets, bool children);

// The dialogs the commands ask through; empty until their unit registers them.
struct TScene_Edit_Dialogs {
    // The proposed size in, the chosen one out; true on OK.
    std::function<bool(int& size)> Show_Text_Size;
    std::function<bool(TItem_Offsets& offsets, bool& apply_to_children)> Ask_Item_Offset;
    // A secondary iso-surface under the iso-surface's node; its node, or null when none was added.
    std::function<TScene_Tree_Node*(T3DBase& iso)> Add_X_IsoSurface;
};
TScene_Edit_Dialogs& Scene_Edit_Dialogs();

// S's item (its subtree for a group) as a document whose root "EMPTY" holds the item's element
// as the scene file writes it. Raises for a node without an item.
std::string Item_Document(const TScene_Tree_Node* S);
// Where a paste with S selected lands: S or its first ancestor that has no item or is a group.
TScene_Memory_Node* Paste_Target(TZb3D_View& view, TScene_Tree_Node* S);
// Reads the items of an "EMPTY" document as new last children of S's paste target; how many
// nodes were added (none for bytes that are not such a document).
int Paste_Item_Document(TZb3D_View& view, TScene_Tree_Node* S, const std::string& bytes);
