// The scene tree's rules as tables; see Scene_Tree_Rules.h.

#include "Zembra3D/Scene_Tree_Rules.h"

#include "Zembra3D/Cage_Edit.h"
#include "Zembra3D/Zb3D_View.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"

#include <algorithm>
#include <cctype>
#include <bitset>
#include <map>

namespace {

bool In(T3DKey key, std::initializer_list<T3DKey> keys)
{
    for (T3DKey k : keys)
        if (k == key) return true;
    return false;
}

std::map<std::string, TItem_Dialog_Show>& Dialogs()
{
    static std::map<std::string, TItem_Dialog_Show> dialogs;
    return dialogs;
}

}  // namespace

// A kind missing from this list answers false, so a new kind gets no Offset Items entry from
// Tree_Menu_For until it is added here.
bool Kind_Carries_Offsets(T3DKey key)
{
    return In(key, {tdGroup, tdBitmap, tdDrapeGrid, tdTranspDrapeGrid, tdElevGrid, tdFlatGrid, tdValueGrid, tdVertGrid,
                    tdLine, tdPolyline, tdTriangle, tdTriangleList, tdHtCube, tdBoring, tdRadiusBoring, td3DModel,
                    tdEnd3DModel, tdSlice, tdIsoSurface, tdEndIsoSurface, tdDisks, tdPolygon, tdText, tdBmpText,
                    tdVTank, tdHTank, tdLines, tdCones, tdSpheres, tdOblates, tdStratUnit, tdMorphModel, tdCutout,
                    tdXIsoSurface, tdBillboard, tdClipBmp, tdArrow, td3DColor, tdVertColorGrid, tdCubes, tdPoints,
                    tdTriangleNet});
}

// This list is not a subset of the offset kinds: tdMorphVoxel and tdLithology take cutouts but are
// absent from Kind_Carries_Offsets, so the two lists have to be kept separately.
bool Kind_Is_Cutout_Capable(T3DKey key)
{
    return In(key, {tdDrapeGrid, tdTranspDrapeGrid, tdElevGrid, tdFlatGrid, tdValueGrid, td3DModel, tdIsoSurface,
                    tdStratUnit, tdMorphModel, tdXIsoSurface, td3DColor, tdMorphVoxel, tdLithology});
}

// Recurses through nested groups. An empty group fails at the first-child test, so one empty
// subgroup, or one child without an item, makes every group above it fail as well.
bool Is_Info_Group(const TScene_Tree_Node* node)
{
    if (!node || !node->Item() || node->Item()->Key != tdGroup) return false;
    const TScene_Tree_Node* child = node->FirstChild();
    if (!child) return false;
    for (; child; child = child->NextSibling()) {
        const T3DBase* item = child->Item();
        if (!item) return false;
        if (item->Key != tdInfo && !Is_Info_Group(child)) return false;
    }
    return true;
}

// For a null node the two section indexes are still filled in while Index stays -1, which the rule
// functions treat as no node. Grid_Or_Model and Iso_Has_Cutout are not set here either; a caller
// has to fill them before Tree_Menu_For can offer Paste_Cutout.
TTree_Subject Tree_Subject_Of(const TZb3D_View& view, const TScene_Tree_Node* node, int selected)
{
    TTree_Subject s;
    s.Selected = selected;
    s.Legend_Index = view.Index_Of(view.Legends_Node());
    s.Data_Index = view.Index_Of(view.Data_Node());
    if (!node) return s;
    s.Index = view.Index_Of(node);
    s.Level = node->Level();
    s.Has_Item = node->Item() != nullptr;
    s.Kind = s.Has_Item ? node->Item()->Key : tdNone;
    s.Info_Group = Is_Info_Group(node);
    // Relies on the Views section lying directly before the Legends node. If the Legends index is
    // -1, no index passes the upper bound and the node counts as outside the views.
    s.In_Views = s.Index >= TZb3D_View::Views_Index && s.Index < s.Legend_Index;
    s.Saved_View = s.In_Views && s.Index > TZb3D_View::Views_Index;
    return s;
}

TTree_Menu Tree_Menu_For(const TTree_Subject& s)
{
    TTree_Menu m;
    const int i = s.Index, L = s.Legend_Index, D = s.Data_Index;
    // Covers everything after the Legends node, data items included, but no node at level 0. A
    // Legends index of -1 switches it off; without that test every index from 0 up would pass.
    const bool below_legends = L >= 0 && i > L && s.Level >= 1;
    const bool in_data = D >= 0 && i >= D;
    // Index 11 is left out on purpose of the rule: only 10 and 12 to 16 have a name in
    // Option_Dialog_For_Fixed_Node, so the numbers here, there and in Tree_Double_Click_For must
    // change together.
    const bool table_node = i == 10 || (i >= 12 && i <= 16);
    m.Options = table_node || (below_legends && s.Kind != tdInfo && s.Kind != tdLegendItem && !s.Info_Group &&
                                s.Selected == 1);
    m.Delete = below_legends && s.Selected > 0;
    m.Offset_Items = s.Has_Item && Kind_Carries_Offsets(s.Kind);
    m.Zoom_To_Item = in_data;
    m.Copy_Enabled = s.Has_Item && in_data;
    m.Paste_Enabled = s.Clipboard_Item && in_data;
    m.Check_Children_Enabled = in_data;
    m.Add_Info = below_legends;
    m.Edit_Title = i >= 18 && s.Level >= 1 && s.Kind != tdLegendItem && s.Selected == 1;
    const bool one = s.Selected == 1;
    m.Add_Isosurface = one && (s.Kind == tdIsoSurface || s.Kind == tdXIsoSurface);
    m.Animate_IsoLevel = one && s.Kind == tdIsoSurface;
    // An iso-surface or one of its tdXIsoSurface levels loses this entry once it has a cutout; the
    // other capable kinds have no such limit.
    m.Add_Cutout = one && Kind_Is_Cutout_Capable(s.Kind) &&
                   !((s.Kind == tdIsoSurface || s.Kind == tdXIsoSurface) && s.Iso_Has_Cutout);
    // Narrower than Add_Cutout: strat units may get a new cutout but not a pasted one.
    m.Paste_Cutout = m.Add_Cutout && s.Grid_Or_Model && s.Kind != tdStratUnit && s.Clipboard_Cutout;
    m.Copy_Cutout = one && s.Kind == tdCutout;
    m.Legend = !s.In_Views;
    m.View_Entries = s.In_Views;
    return m;
}

// The first matching test wins, so the fixed index ranges come before the section tests. An
// information item still gives dcOptions, although Option_Dialog_For_Kind has no dialog name for
// it; an information group falls through to dcToggle.
TTree_Double_Click Tree_Double_Click_For(const TTree_Subject& s)
{
    if (s.Index < 0) return dcNothing;
    if (s.Index >= 4 && s.Index <= 9) return dcWorld_Grid;
    if (s.Index == 10 || (s.Index >= 12 && s.Index <= 16)) return dcOptions;
    if (s.Level >= 1 && s.Legend_Index >= 0 && s.Index > s.Legend_Index && !s.Info_Group) return dcOptions;
    if (s.Saved_View) return dcGoto_View;
    return dcToggle;
}

bool Tree_Can_Rename(const TTree_Subject& s)
{
    if (s.Saved_View) return true;
    return s.Level >= 1 && s.Index >= 18 && s.Has_Item && s.Kind != tdSlice && s.Kind != tdLegendItem;
}

TNodeType Tree_Drag_Kind(const TTree_Subject& s)
{
    // The strict comparison keeps the Data node itself from being dragged, while
    // Tree_Drop_Accepted uses >= so that it can still be a target.
    if (s.Data_Index >= 0 && s.Index > s.Data_Index && s.Has_Item && s.Kind != tdSlice && s.Kind != tdCutout &&
        s.Kind != tdXIsoSurface)
        return ntData;
    if (s.Saved_View) return ntView;
    return ntNone;
}

// The source is checked again through Tree_Drag_Kind, so a type that does not match the dragged
// node is refused. Empty space is a valid target for data but not for a saved view.
bool Tree_Drop_Accepted(TNodeType type, const TTree_Subject& source, const TTree_Subject* target)
{
    switch (type) {
    case ntData:
        return Tree_Drag_Kind(source) == ntData && (!target || (target->Data_Index >= 0 && target->Index >= target->Data_Index));
    case ntView:
        return source.Saved_View && target && target->In_Views;
    case ntNone: break;
    }
    return false;
}

// Both nodes must belong to the view's own memory tree, since they are cast to its node type
// without a check. A null D, or a node dropped on itself, changes nothing.
TTree_Drop_Result Tree_Drop(TZb3D_View& view, TNodeType type, TScene_Tree_Node* D, TScene_Tree_Node* T)
{
    TTree_Drop_Result r;
    auto* d = static_cast<TScene_Memory_Node*>(D);
    auto* t = static_cast<TScene_Memory_Node*>(T);
    TScene_Memory_Tree& tree = view.Tree();
    if (!d || d == t) return r;
    const int data = view.Index_Of(view.Data_Node());
    if (type == ntData) {
        // Empty space appends at the end of the data and the Data node inserts at its front. Both
        // return early, before the line that sets Modified.
        if (!t) {
            r.Moved = tree.Move_Last(d, view.Data_Node());
            return r;
        }
        if (t == view.Data_Node()) {
            r.Moved = tree.Move_First(d, view.Data_Node());
            return r;
        }
        // Indexes up to the Data node belong to the sections before it, and data must not be moved
        // there.
        if (view.Index_Of(t) <= data) return r;
        const bool t_group = t->Item() && t->Item()->Key == tdGroup;
        const bool d_group = d->Item() && d->Item()->Key == tdGroup;
        // A plain item as target gets the dragged node as its next sibling, and a group takes a
        // non-group as its first child. For two groups the user decides: yes nests D inside T, any
        // other answer places it after T.
        if (!t_group)
            r.Moved = tree.Move_After(d, t);
        else if (!d_group)
            r.Moved = tree.Move_First(d, t);
        else if (Message_Dlg("Add Group \"" + d->Text() + "\" as child of the Group \"" + t->Text() + "\"?",
                             mtConfirmation, {mbYes, mbNo}) == mrYes)
            r.Moved = tree.Move_First(d, t);
        else
            r.Moved = tree.Move_After(d, t);
    } else if (type == ntView) {
        if (t == view.Views_Node())
            r.Moved = tree.Move_First(d, view.Views_Node());
        else if (t && t->Parent() == view.Views_Node())
            r.Moved = tree.Move_After(d, t);
    }
    r.Modified = r.Moved;
    return r;
}

// The returned names are the keys Find_Item_Dialog looks up, so they must match the registered
// names exactly. For a group the cage test comes before the information test. A kind without a
// case of its own falls back to the transparency dialog, so a kind that should open nothing needs
// an explicit empty name.
std::string Option_Dialog_For_Kind(T3DKey key, bool cage_group, bool info_group)
{
    switch (key) {
    case tdGroup:
        if (cage_group) return "Show_Cage_Options";
        return info_group ? "" : "Show_Transparency_Options";
    case tdElevGrid: case tdFlatGrid: case tdVertGrid: return "Show_Grid_Options";
    case td3DModel: return "Show_Model_Options";
    case tdSlice: return "Show_Slice_Options";
    case tdIsoSurface: case tdXIsoSurface: return "Show_Iso_Options";
    case tdText: return "Show_Text_Options";
    case tdBmpText: return "Show_Bmp_Text_Options";
    case tdInfo: case tdLegendItem: return "";
    case tdLegend: return "Show_Legend_Options";
    case tdLabel: return "Show_Label_Options";
    case tdLogo: return "Show_Logo_Options";
    case tdCones: return "Show_Cone_Options";
    case tdStratUnit: return "Show_Strat_Unit_Options";
    case tdMorphModel: return "Show_Morph_Model_Options";
    case tdCutout: return "Show_Cutout_Dialog";
    case tdPatLegend: return "Show_Pat_Legend_Options";
    case td3DColor: return "Show_Color_Model_Options";
    case tdVertColorGrid: return "Show_Color_Fence_Options";
    case tdColorSlice: return "Show_Color_Slice_Options";
    case tdPoints: return "Show_Point_Cloud_Options";
    case tdMorphVoxel: return "Show_Voxel_Morph_Options";
    case tdTriangleNet: return "Show_Triangle_Net_Options";
    case tdScalebar: return "Show_Scalebar_Options";
    case tdOrb: return "Show_Orb_Options";
    case tdLithology: return "Show_Lith_Model_Options";
    default: return "Show_Transparency_Options";
    }
}

std::string Option_Dialog_For_Fixed_Node(int index)
{
    if (index == 10) return "Show_Compass_Labels";
    if (index >= 12 && index <= 16) return "Show_Table_Edit_3D";
    return "";
}

// Building the text also writes the log line, if there is a log, so each call leaves an entry.
std::string Missing_Item_Dialog_Text(const std::string& Dialog_Name)
{
    if (Devavu) Devavu->Log_Message(Dialog_Name + " is not built yet.");
    std::string name = Dialog_Name;
    for (const char* prefix : {"Show_", "Ask_"})
        if (name.rfind(prefix, 0) == 0) name.erase(0, std::string(prefix).size());
    static const std::pair<const char*, const char*> words[] = {
        {"Lith", "lithology"}, {"Iso", "iso-surface"}, {"Bmp", "picture"}, {"Pat", "pattern"}, {"Edit", "editor"}};
    std::string text;
    std::size_t start = 0;
    bool window_word = false;
    // Splits the name at underscores. For Show_Table_Edit_3D the prefix goes first, then Table
    // becomes table, Edit becomes editor and 3D keeps its capital, giving "The table editor 3D
    // window is not available yet." After the last word start is one past the size, which ends the
    // loop.
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('_', start), name.size());
        std::string word = name.substr(start, end - start);
        start = end + 1;
        if (word.empty()) continue;
        for (const auto& [short_word, long_word] : words)
            if (word == short_word) word = long_word;
        if (word == "Dialog") continue;
        window_word = window_word || word == "Options";
        if (word != "3D")
            for (char& c : word) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        text += (text.empty() ? "" : " ") + word;
    }
    return "The " + text + " window is not available yet.";
}

void Register_Item_Dialog(const std::string& name, TItem_Dialog_Show show)
{
    if (show)
        Dialogs()[name] = std::move(show);
    else
        Dialogs().erase(name);
}

// The pointer refers to the map's own entry. Registering other names leaves it valid, but removing
// this name makes it dangle, so look it up again rather than keep it.
const TItem_Dialog_Show* Find_Item_Dialog(const std::string& name)
{
    auto it = Dialogs().find(name);
    return it == Dialogs().end() ? nullptr : &it->second;
}

// A node with an item is resolved by kind, one without by its fixed index. An empty name means
// there is nothing to open, which is not an error, whereas a name without a registered procedure
// throws.
bool Open_Item_Dialog(TZb3D_View& frame, TScene_Tree_Node* node)
{
    if (!node) return false;
    const std::string name = node->Item() ? Option_Dialog_For_Kind(node->Item()->Key, Is_Cage_Group(node),
                                                                   Is_Info_Group(node))
                                          : Option_Dialog_For_Fixed_Node(frame.Index_Of(node));
    if (name.empty()) return false;
    const TItem_Dialog_Show* show = Find_Item_Dialog(name);
    if (!show) throw Exception(Missing_Item_Dialog_Text(name));
    (*show)(frame, node);
    return true;
}

// Walks the data depth first with an explicit stack instead of recursion. The check mark filters
// only the node itself: checked children of an unchecked group are still found. The returned
// pointers are borrowed from the tree and must not outlive their items.
std::vector<T3DModel> FindObject(const TZb3D_View& view, const std::vector<T3DKey>& Kinds)
{
    std::bitset<T3DKey_Count> wanted;
    // Kinds outside the range are ignored, because std::bitset::set throws for a position beyond
    // its size; the item test below has the same guard.
    for (T3DKey k : Kinds)
        if (k > tdNone && k < T3DKey_Count) wanted.set(k);
    std::vector<T3DModel> found;
    std::vector<const TScene_Tree_Node*> stack;
    for (const TScene_Tree_Node* c = view.Data_Node()->FirstChild(); c; c = c->NextSibling()) stack.push_back(c);
    // The top of the stack is visited next, so siblings go in reversed. With A (child A1) and B,
    // the stack holds B, A; A is popped, A1 is pushed, and the order is A, A1, B.
    std::reverse(stack.begin(), stack.end());
    while (!stack.empty()) {
        const TScene_Tree_Node* n = stack.back();
        stack.pop_back();
        T3DBase* item = n->Item();
        if (n->Checked() && item && item->Key > tdNone && item->Key < T3DKey_Count && wanted.test(item->Key))
            found.push_back({n->Text(), item});
        std::vector<const TScene_Tree_Node*> children;
        for (const TScene_Tree_Node* c = n->FirstChild(); c; c = c->NextSibling()) children.push_back(c);
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    return found;
}
