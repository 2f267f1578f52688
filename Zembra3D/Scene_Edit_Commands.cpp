// The viewer's editing commands on its widget-free tree (see the header).

#include "Zembra3D/Scene_Edit_Commands.h"

#include "Zembra3D/Scene_Tree_Rules.h"
#include "Zembra3D/Zb3D_Group.h"
#include "Zembra3D/Zb3D_Labels.h"
#include "Zembra3D/Zb3D_Points.h"
#include "Zembra3D/Zb3D_Texts.h"
#include "Zembra3D/Zb3D_View.h"
#include "platform/Exceptions.h"

#include <pugixml.hpp>

#include <map>
#include <sstream>

namespace {

// Null for a null node as well as for one of another class, so callers can pass a parent that may
// not exist.
TScene_Memory_Node* Memory_Node(TScene_Tree_Node* node) { return dynamic_cast<TScene_Memory_Node*>(node); }

std::map<T3DKey, TNew_Item_Builder>& Builders()
{
    // Built on first use, so a registration made during another unit's static initialisation finds
    // the map ready.
    static std::map<T3DKey, TNew_Item_Builder> builders;
    return builders;
}

const char* Builder_Name(T3DKey key)
{
    switch (key) {
    case tdScalebar: return "The scale bar builder";
    case tdLegend: return "The colour legend builder";
    case tdPatLegend: return "The pattern legend builder";
    default: return "The item builder";
    }
}

// A new node of the kind's builder as the last child of parent; the tree is unchanged when
// the builder is missing or fails.
TScene_Memory_Node* Add_Built_Item(TZb3D_View& view, TScene_Memory_Node* parent, T3DKey key,
                                   const std::string& caption, const std::string& entry)
{
    auto it = Builders().find(key);
    if (it == Builders().end()) throw Exception(std::string(Builder_Name(key)) + " is not built yet");
    // The builder takes the node as an argument, so the node has to exist before its item does.
    TScene_Memory_Node* node = view.Tree().Add(parent);
    try {
        std::unique_ptr<T3DBase> item = it->second(node, entry);
        // Thrown inside the try block so that a null item takes the same way out as a failing
        // builder, and the node is removed.
        if (!item) throw Exception(std::string(Builder_Name(key)) + " made no item");
        node->SetItem(std::move(item));
    } catch (...) {
        view.Tree().Delete(node);
        throw;
    }
    // Set after the builder has run, so the caption replaces any text the builder gave the node.
    node->SetText(caption);
    return node;
}

// Visits a node before its children. The next sibling is read only after a child's subtree is
// done, so f must not delete or move the nodes it is given.
void For_Subtree(TScene_Tree_Node* node, const std::function<void(TScene_Tree_Node*)>& f)
{
    f(node);
    for (TScene_Tree_Node* c = node->FirstChild(); c; c = c->NextSibling()) For_Subtree(c, f);
}

TBmpText* First_Bmp_Text(const TScene_Tree_Node* node)
{
    // The cast gives null for a node without an item, which ends the test before Key is read. The
    // key is tested too, so an item of a class derived from TBmpText but of another kind is passed
    // over.
    if (auto* t = dynamic_cast<TBmpText*>(node->Item()); t && node->Item()->Key == tdBmpText) return t;
    for (TScene_Tree_Node* c = node->FirstChild(); c; c = c->NextSibling())
        if (TBmpText* t = First_Bmp_Text(c)) return t;
    return nullptr;
}

}  // namespace

bool In_Data_Section(const TZb3D_View& view, const TScene_Tree_Node* node)
{
    // Position in the tree decides, not ancestry: nodes that follow the Data node's subtree count
    // as well. A null node gives false.
    return node && view.Index_Of(node) >= view.Index_Of(view.Data_Node());
}

TScene_Memory_Node* Add_New_Group(TZb3D_View& view)
{
    TScene_Memory_Node* data = view.Data_Node();
    TScene_Memory_Node* node = view.Tree().Add(data);
    node->SetItem(std::make_unique<T3DGroup>(tdGroup, "NEW GROUP", node));
    node->SetText("NEW GROUP");
    Set_Tree_Item_Checkbox(node, true);
    // Add appends the node, so it still has to be moved to the front.
    view.Tree().Move_First(node, data);
    return node;
}

// Returns null and leaves the tree alone when S is null or no memory node, or when S is not a
// group and has no memory node as its parent.
TScene_Memory_Node* Add_Info_Item(TZb3D_View& view, TScene_Tree_Node* S)
{
    TScene_Memory_Node* s = Memory_Node(S);
    if (!s) return nullptr;
    const bool into_group = s->Item() && s->Item()->Key == tdGroup;
    auto* parent = into_group ? s : Memory_Node(s->Parent());
    if (!parent) return nullptr;
    TScene_Memory_Node* node = view.Tree().Add(parent);
    node->SetItem(std::make_unique<T3DInfo>(tdInfo, "INFO", node));
    node->SetText("INFO");
    node->SetChecked(false);
    if (into_group) view.Tree().Move_First(node, s);
    else view.Tree().Move_After(node, s);
    return node;
}

void Register_New_Item_Builder(T3DKey key, TNew_Item_Builder builder)
{
    // A stored empty function would be found by Add_Built_Item and throw std::bad_function_call
    // when called, in place of the "not built yet" message.
    if (builder) Builders()[key] = std::move(builder);
    else Builders().erase(key);
}

TScene_Memory_Node* Add_Legend_Section_Item(TZb3D_View& view, T3DKey key)
{
    TScene_Memory_Node* legends = view.Legends_Node();
    TScene_Memory_Node* node = nullptr;
    switch (key) {
    case tdLabel: {
        node = view.Tree().Add(legends);
        auto label = std::make_unique<T3DLabel>(tdLabel, "New Label", node);
        label->Caption = label->ID;
        label->Position = static_cast<TlPosition>(0);
        // The label is filled in before this move, because the local pointer is null afterwards.
        node->SetItem(std::move(label));
        node->SetText("New Label");
        break;
    }
    case tdLogo: {
        node = view.Tree().Add(legends);
        auto logo = std::make_unique<T3DLogo>(tdLogo, "New Logo", node);
        logo->Position = static_cast<TlPosition>(0);
        // The default picture; a missing one leaves the logo blank until the user picks a file.
        logo->LoadBitmapData();
        node->SetItem(std::move(logo));
        node->SetText("New Logo");
        break;
    }
    case tdScalebar: node = Add_Built_Item(view, legends, tdScalebar, "New Scalebar", ""); break;
    default: throw Exception(std::string("Not a legend-section kind: ") + T3DKeyNames[key]);
    }
    // The node text becomes the ID for all three kinds. A scale bar's builder may have chosen an
    // ID of its own; it ends up as "New Scalebar" here.
    node->Item()->ID = node->Text();
    node->Item()->Changed = true;
    Set_Tree_Item_Checkbox(node, true);
    return node;
}

TLegendType Pattern_Legend_Type(const std::string& entry, std::string& caption)
{
    static const std::pair<const char*, TLegendType> types[] = {{"Stratigraphy", ltStratigraphy},
                                                                {"Hydro-Stratigraphy", ltZerezIviriigraphy},
                                                                {"Lithology", ltLithology},
                                                                {"Well Construction", ltWellConstruction}};
    // The comparison is exact: "Lithology" gives ltLithology, while "lithology" falls through to
    // the aquifers.
    for (const auto& [name, type] : types)
        if (entry == name) {
            caption = name;
            return type;
        }
    caption = "Aquifers";
    return ltAquifer;
}

TScene_Memory_Node* Add_Legend(TZb3D_View& view, const std::string& entry)
{
    const bool colours = entry == "Colors";
    TScene_Memory_Node* node =
        Add_Built_Item(view, view.Legends_Node(), colours ? tdLegend : tdPatLegend, "New Legend", entry);
    if (colours) {
        node->Item()->ID = "New LEGEND";
    } else {
        std::string caption;
        // Only the caption is wanted here, as the builder has already received the entry itself.
        // An entry "Lithology" gives that word as both ID and node text; a colour legend keeps the
        // text "New Legend" beside its own ID.
        Pattern_Legend_Type(entry, caption);
        node->Item()->ID = caption;
        node->SetText(caption);
    }
    node->Item()->Changed = true;
    Set_Tree_Item_Checkbox(node, true);
    return node;
}

int Text_Size_Proposal(const TScene_Tree_Node* S)
{
    const TBmpText* t = S ? First_Bmp_Text(S) : nullptr;
    return t ? t->Size() : 10;
}

int Set_Text_Size(TScene_Tree_Node* S, int size)
{
    int n = 0;
    if (!S) return n;
    For_Subtree(S, [&](TScene_Tree_Node* node) {
        // The same test as in First_Bmp_Text, so the size proposed for S comes from a text that
        // this call would change.
        if (auto* t = dynamic_cast<TBmpText*>(node->Item()); t && t->Key == tdBmpText) {
            t->SetSize(size);
            ++n;
        }
    });
    return n;
}

TItem_Offsets Offset_Proposal(const TScene_Tree_Node* S)
{
    const T3DBase* item = S ? S->Item() : nullptr;
    // The defaulted struct holds zeros, which also serve a null S and a node without an item.
    if (!item || !Kind_Carries_Offsets(item->Key)) return {};
    return {item->XOffset(), item->YOffset(), item->ZOffset()};
}

void Apply_Offsets(TScene_Tree_Node* S, const TItem_Offsets& offsets, bool children)
{
    if (!S) return;
    // Unlike Offset_Proposal this does not ask whether the kind carries offsets. The values are
    // handed over as they are, not added to present ones, and nodes without an item are skipped.
    auto set = [&](TScene_Tree_Node* node) {
        if (T3DBase* item = node->Item()) {
            item->SetXOffset(offsets.X);
            item->SetYOffset(offsets.Y);
            item->SetZOffset(offsets.Z);
        }
    };
    if (children) For_Subtree(S, set);
    else set(S);
}

TScene_Edit_Dialogs& Scene_Edit_Dialogs()
{
    // One shared instance, returned by reference so that a unit can fill in its function in place.
    // Callers need to test a member before calling it, because an empty std::function throws.
    static TScene_Edit_Dialogs dialogs;
    return dialogs;
}

std::string Item_Document(const TScene_Tree_Node* S)
{
    T3DBase* item = S ? S->Item() : nullptr;
    if (!item) throw Exception("The selected node holds no item to copy");
    pugi::xml_document doc;
    // Paste_Item_Document accepts no other root name, so the two have to change together.
    pugi::xml_node root = doc.append_child("EMPTY");
    item->XMLWrite(root);
    std::ostringstream out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

TScene_Memory_Node* Paste_Target(TZb3D_View& view, TScene_Tree_Node* S)
{
    // An item that is not a group cannot take children, so the search climbs: for a line inside a
    // group it stops at the group. A null S skips the loop and gives the Data node.
    for (TScene_Tree_Node* n = S; n; n = n->Parent())
        if (!n->Item() || n->Item()->Key == tdGroup) return Memory_Node(n);
    return view.Data_Node();
}

int Paste_Item_Document(TZb3D_View& view, TScene_Tree_Node* S, const std::string& bytes)
{
    pugi::xml_document doc;
    if (!doc.load_buffer(bytes.data(), bytes.size())) return 0;
    pugi::xml_node root = doc.document_element();
    if (std::string(root.name()) != "EMPTY") return 0;
    TScene_Memory_Node* target = Paste_Target(view, S);
    // A selection before the Data node can lead to a target outside the data section; nothing is
    // pasted there.
    if (!target || !In_Data_Section(view, target)) return 0;
    // The result is the growth of the tree, so elements the reader drops are not counted.
    const int before = view.Tree_Count();
    view.Read_Group_Items(root, target);
    return view.Tree_Count() - before;
}
