// The reader registry of scene item elements, the opaque item, and the reading of a GROUP's
// item elements and of legend elements into a scene tree.
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3D_Bitmaps.h"
#include "Zembra3D/Zb3D_Borings.h"
#include "Zembra3D/Zb3D_Glyphs.h"
#include "Zembra3D/Zb3D_Group.h"
#include "Zembra3D/Zb3D_Labels.h"
#include "Zembra3D/Zb3D_Lines.h"
#include "Zembra3D/Zb3D_Points.h"
#include "Zembra3D/Zb3D_Texts.h"
#include "Zembra3D/Zb3D_Triangles.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"

#include <iterator>
#include <array>
#include <cstring>
#include <strings.h>

namespace {

// One slot per kind, indexed by the key. A slot whose Create is empty counts as unregistered.
std::array<TScene_Item_Reader, T3DKey_Count>& Readers()
{
    static std::array<TScene_Item_Reader, T3DKey_Count> readers;
    return readers;
}

// The kinds Read_Scene_Items accepts. A kind listed here without a reader is kept as an opaque
// item; an element whose kind is not listed is reported and skipped. The legend kinds below are
// absent, so a legend element inside a group is refused.
constexpr T3DKey Group_Kinds[] = {
    tdGroup, tdBitmap, tdDrapeGrid, tdElevGrid, tdFlatGrid, tdVertGrid, tdLine, tdPolyline, tdTriangle,
    tdTriangleList, tdHtCube, tdRadiusBoring, td3DModel, tdIsoSurface, tdDisks, tdPolygon, tdText, tdBmpText,
    tdVTank, tdHTank, tdLines, tdInfo, tdCones, tdSpheres, tdOblates, tdStratUnit, tdMorphModel, tdBillboard,
    tdClipBmp, tdArrow, td3DColor, tdVertColorGrid, tdCubes, tdPoints, tdMorphVoxel, tdTriangleNet, tdOrb,
    tdLithology};
constexpr T3DKey Legend_Kinds[] = {tdLegend, tdLabel, tdLogo, tdPatLegend, tdScalebar};

template <std::size_t N>
bool In(const T3DKey (&set)[N], T3DKey key)
{
    for (T3DKey k : set)
        if (k == key) return true;
    return false;
}

// The step for readers that have no After of their own. It returns true so that an After function
// can end with it and keep its node.
bool Widen(T3DBase& item, TWorldDim& dim)
{
    item.UpdateDim(dim);
    return true;
}

// A new node of the kind under parent holding the registered item, or an opaque one; the item
// has read its element and its steps have run. Null when the node was dropped.
TScene_Memory_Node* Read_Item_Node(pugi::xml_node c, T3DKey key, TScene_Memory_Tree& Tree,
                                   TScene_Memory_Node* Parent, TWorldDim* Dim)
{
    TScene_Memory_Node* node = Tree.Add(Parent);
    // Checked by default before the element is read, so that reading can still change it:
    // T3DOpaque::XMLRead sets the state the element gives.
    if (key != tdInfo) Set_Tree_Item_Checkbox(node, true);
    const TScene_Item_Reader* reader = Find_Scene_Reader(key);
    std::unique_ptr<T3DBase> made = reader ? reader->Create(key, node) : std::make_unique<T3DOpaque>(key, "", node);
    // Taken before the move, since made is null afterwards. It must not be used once the node has
    // been deleted.
    T3DBase* item = made.get();
    node->SetItem(std::move(made));
    if (!item->XMLRead(c)) {
        Tree.Delete(node);
        return nullptr;
    }
    // An After function replaces the widening, so it has to call Widen itself if the item counts
    // towards the extents. Returning false drops the node. Opaque items have no reader, so they
    // run no step and leave the extents alone.
    if (reader && Dim && !(reader->After ? reader->After(*item, *Dim) : Widen(*item, *Dim))) {
        Tree.Delete(node);
        return nullptr;
    }
    return node;
}

} // namespace

// A later registration for the same kind replaces the earlier one, and at() throws for a key
// outside the array.
void Register_Scene_Reader(T3DKey key, TScene_Item_Reader reader) { Readers().at(key) = std::move(reader); }

const TScene_Item_Reader* Find_Scene_Reader(T3DKey key)
{
    // Has to come before the subscript, which is unchecked. The pointer returned below leads into
    // the static array, so it stays valid, but registering the kind again changes what it points
    // to.
    if (key <= tdNone || key >= T3DKey_Count) return nullptr;
    const TScene_Item_Reader& r = Readers()[key];
    return r.Create ? &r : nullptr;
}

bool Is_Group_Item_Kind(T3DKey key) { return In(Group_Kinds, key); }
bool Is_Legend_Kind(T3DKey key) { return In(Legend_Kinds, key); }

void Register_Basic_Scene_Readers()
{
    // The second member is After; nullptr means the extents are widened and nothing else is done.
    Register_Scene_Reader(tdGroup, {Make_Scene_Item<T3DGroup>, nullptr});
    Register_Scene_Reader(tdLine, {Make_Scene_Item<T3DLine>, nullptr});
    Register_Scene_Reader(tdPolyline, {Make_Scene_Item<T3DPolyline>, nullptr});
    Register_Scene_Reader(tdLines, {Make_Scene_Item<T3DLines>, nullptr});
    // After runs once XMLRead has succeeded, so the normals are computed on an item that has been
    // read. The triangle and the triangle list below follow the same pattern.
    Register_Scene_Reader(tdPolygon, {Make_Scene_Item<T3DPolygon>, [](T3DBase& item, TWorldDim& dim) {
                                          static_cast<T3DPolygon&>(item).CalculateNormals();
                                          return Widen(item, dim);
                                      }});
    Register_Scene_Reader(tdTriangle, {Make_Scene_Item<T3DTriangle>, [](T3DBase& item, TWorldDim& dim) {
                                           static_cast<T3DTriangle&>(item).CreateNormal();
                                           return Widen(item, dim);
                                       }});
    Register_Scene_Reader(tdTriangleList, {Make_Scene_Item<T3DTriangleList>, [](T3DBase& item, TWorldDim& dim) {
                                               static_cast<T3DTriangleList&>(item).CreateNormals();
                                               return Widen(item, dim);
                                           }});
    // Returns true without calling Widen: an information item is kept but does not enlarge the
    // scene.
    Register_Scene_Reader(tdInfo, {Make_Scene_Item<T3DInfo>, [](T3DBase&, TWorldDim&) { return true; }});
    Register_Scene_Reader(tdLabel, {Make_Scene_Item<T3DLabel>, nullptr});
}

void Register_Glyph_And_Picture_Scene_Readers()
{
    Register_Scene_Reader(tdHtCube, {Make_Scene_Item<T3DHeightCube>, nullptr});
    Register_Scene_Reader(tdCubes, {Make_Scene_Item<T3DCubes>, nullptr});
    Register_Scene_Reader(tdVTank, {Make_Scene_Item<T3DVTank>, nullptr});
    Register_Scene_Reader(tdHTank, {Make_Scene_Item<T3DHTank>, nullptr});
    Register_Scene_Reader(tdArrow, {Make_Scene_Item<T3DArrow>, nullptr});
    Register_Scene_Reader(tdCones, {Make_Scene_Item<T3DCones>, nullptr});
    Register_Scene_Reader(tdSpheres, {Make_Scene_Item<T3DSpheres>, nullptr});
    Register_Scene_Reader(tdOblates, {Make_Scene_Item<T3DOblates>, nullptr});
    Register_Scene_Reader(tdDisks, {Make_Scene_Item<T3DDisks>, nullptr});
    Register_Scene_Reader(tdRadiusBoring, {Make_Scene_Item<T3DRadiusBoring>, nullptr});
    // Shared by three kinds, which works only while T3DBitmapClipped and T3DBillboard derive from
    // T3DBitmap, as the static_cast assumes. It returns true whatever the picture load reports, so
    // the item stays in the tree.
    const auto load_bitmap = [](T3DBase& item, TWorldDim& dim) {
        Widen(item, dim);
        static_cast<T3DBitmap&>(item).LoadBitmapData();
        return true;
    };
    Register_Scene_Reader(tdBitmap, {Make_Scene_Item<T3DBitmap>, load_bitmap});
    Register_Scene_Reader(tdClipBmp, {Make_Scene_Item<T3DBitmapClipped>, load_bitmap});
    Register_Scene_Reader(tdBillboard, {Make_Scene_Item<T3DBillboard>, load_bitmap});
    Register_Scene_Reader(tdText, {Make_Scene_Item<T3DText>, nullptr});
    Register_Scene_Reader(tdBmpText, {Make_Scene_Item<TBmpText>, nullptr});
    Register_Scene_Reader(tdPoints, {Make_Scene_Item<T3DPoints>, nullptr});
    // Fetches the picture but leaves the extents alone, unlike the bitmap kinds above.
    Register_Scene_Reader(tdLogo, {Make_Scene_Item<T3DLogo>, [](T3DBase& item, TWorldDim&) {
                                       static_cast<T3DLogo&>(item).LoadBitmapData();
                                       return true;
                                   }});
}

bool T3DOpaque::XMLRead(pugi::xml_node PXNode)
{
    // Emptied first so that the document holds one element, the one XMLWrite fetches with
    // first_child.
    Element.reset();
    Element.append_copy(PXNode);
    // The title comes from the first of these that is not empty: the NAME child, the Name
    // attribute, the NAME attribute, the kind's own name. Attribute names are case-sensitive in
    // XML, hence the two lookups.
    std::string name = PXNode.child_value("NAME");
    if (name.empty()) name = PXNode.attribute("Name").value();
    if (name.empty()) name = PXNode.attribute("NAME").value();
    if (name.empty()) name = T3DKeyNames[Key];
    ID = name;
    if (ParentNode()) {
        ParentNode()->SetText(name);
        // An information item keeps the state it has, matching the exception in Read_Item_Node.
        if (Key != tdInfo) ParentNode()->SetChecked(XML_Read_Enabled(PXNode));
    }
    return true;
}

// Writes back the copy made on reading, so later changes to the ID or the node text do not reach
// the file.
void T3DOpaque::XMLWrite(pugi::xml_node PXNode) { PXNode.append_copy(Element.first_child()); }

std::unique_ptr<T3DBase> Create_Scene_Item(T3DKey Key, TScene_Tree_Node* Node)
{
    const TScene_Item_Reader* reader = Find_Scene_Reader(Key);
    return reader ? reader->Create(Key, Node) : nullptr;
}

bool Read_Scene_Items(pugi::xml_node element, TScene_Memory_Tree& Tree, TScene_Memory_Node* Parent, TWorldDim& Dim)
{
    // Child elements that belong to the group itself and are not items. They are skipped in any
    // letter case before the tag check below sees them.
    static const char* const group_own[] = {"TRANSPARENCY", "OFFSET", "X_OFFSET", "Y_OFFSET", "CAGE_SETTINGS"};
    bool complete = true;
    for (pugi::xml_node c : element.children()) {
        if (c.type() != pugi::node_element) continue;
        bool own = false;
        for (const char* n : group_own) own = own || strcasecmp(c.name(), n) == 0;
        if (own) continue;
        const T3DKey key = Scene_Tag_To_Kind(c.name());
        // The user is told about the tag, but the result stays as it was: it turns false only for
        // elements kept unread.
        if (!Is_Group_Item_Kind(key)) {
            Message_Dlg(std::string("<") + c.name() + "> is not a valid Zembra3D XML tag.", mtWarning, {mbOK});
            continue;
        }
        // A morph needs at least two models to morph between; the voxel morph keeps a single one.
        if (key == tdMorphModel) {
            const auto steps = c.children("MODEL_STEP");
            if (std::distance(steps.begin(), steps.end()) < 2) continue;
        }
        // Logged without a dialog, since nothing is lost: Read_Item_Node makes an opaque item that
        // keeps the element.
        if (!Find_Scene_Reader(key)) {
            Current_Logger->Add(std::string("Warning: ") + T3DKeyNames[key] +
                                " scene items are not built yet; the element is kept unchanged.");
            complete = false;
        }
        TScene_Memory_Node* node = Read_Item_Node(c, key, Tree, Parent, &Dim);
        // A registered item can also report that it kept its element unread. The node is tested
        // first because it is null when the item was dropped.
        if (node && Find_Scene_Reader(key) && node->Item()->Kept_Unread()) complete = false;
        // The recursive call stands left of && so that a nested group is read even when complete
        // is already false. A group without a reader is left out because its opaque copy already
        // contains the children.
        if (node && key == tdGroup && Find_Scene_Reader(key))
            complete = Read_Scene_Items(c, Tree, node, Dim) && complete;
    }
    return complete;
}

bool Read_Legend_Item(pugi::xml_node element, TScene_Memory_Tree& Tree, TScene_Memory_Node* Parent)
{
    const T3DKey key = Scene_Tag_To_Kind(element.name());
    // False stands both for an element of another kind and for a legend whose node was dropped.
    if (!Is_Legend_Kind(key)) return false;
    // Legends sit on the screen: their steps run, but they do not widen the scene.
    TWorldDim scratch;
    // Passing null instead would make Read_Item_Node skip the After step, and a logo would then
    // never load its picture.
    Init_Scene_Extents(scratch);
    TScene_Memory_Node* node = Read_Item_Node(element, key, Tree, Parent, &scratch);
    if (!node) return false;
    // A label's caption is its title, which it writes back: the kind's caption only fills a blank.
    if (node->Text().empty()) {
        // Has an entry for each of Legend_Kinds; a kind added there needs one here too, or its
        // untitled node stays blank.
        static const std::pair<T3DKey, const char*> captions[] = {
            {tdLegend, "Legend"}, {tdLabel, "Label"}, {tdLogo, "Logo"}, {tdPatLegend, "Legend"},
            {tdScalebar, "Scalebar"}};
        for (const auto& [k, text] : captions)
            if (k == key) node->SetText(text);
    }
    return true;
}
