/*
 * Hides blocks of grid nodes from a model, tests nodes against them and carries them through scene
 * XML and the clipboard. New_Model_Cutout ties a cutout to its model through ModelParent and lists
 * it, while ownership goes to a tree node or to the vector own. The list holds bare pointers, so
 * the destructor takes the cutout out through ModelParent, which must be null or point to a live
 * model by then. The byte functions are a matched pair that the clipboard functions wrap.
 */
#include "Zembra3D/Zb3D_Cutout.h"

#include "Zembra3D/Zb3D_Base_Grid.h"
#include "Zembra3D/Zb3D_Strat_Unit.h"

#include <QByteArray>
#include <QMimeData>

#include <algorithm>

T3DCutout::T3DCutout(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent) : T3DBase(AKey, AnID, AParent)
{
    fCutout.Quadrant = 0;
    fCutout.Level = 1;
    // Minimum above maximum makes a block that holds no node: a Z of 5 already fails because it is
    // below 999999.
    fCutout.xmin = fCutout.ymin = fCutout.zmin = 999999;
    fCutout.xmax = fCutout.ymax = fCutout.zmax = -999999;
}

T3DCutout::~T3DCutout()
{
    // A null ModelParent fails both casts, so a cutout without a model leaves no list.
    if (auto* grid = dynamic_cast<T3DBaseGrid*>(ModelParent)) grid->DeleteCutout(this);
    else if (auto* unit = dynamic_cast<T3DStratUnit*>(ModelParent)) unit->Cutouts.Remove(this);
}

bool T3DCutout::Switched_On() const { return ParentNode() ? ParentNode()->Checked() : Visible(); }

bool T3DCutout::InCutout(int X, int Y, int Z, bool) const
{
    const TCutout& c = fCutout;
    if (!Switched_On() || c.xmin == c.xmax || c.ymin == c.ymax || c.zmin == c.zmax) return false;
    if (Z < c.zmin || Z > c.zmax) return false;
    // One end of a range can stay visible. With X and Y both from 2 to 5, quadrant 0 cuts nodes 2
    // to 4 on each axis; quadrant 1 cuts X 3 to 5 instead, and quadrant 3 cuts Y 3 to 5. Z counts
    // both ends, and a quadrant above 3 cuts nothing.
    switch (c.Quadrant) {
    case 0: return c.xmin <= X && X < c.xmax && c.ymin <= Y && Y < c.ymax;
    case 1: return c.xmin < X && X <= c.xmax && c.ymin <= Y && Y < c.ymax;
    case 2: return c.xmin <= X && X <= c.xmax && c.ymin <= Y && Y <= c.ymax;
    case 3: return c.xmin <= X && X < c.xmax && c.ymin < Y && Y <= c.ymax;
    default: return false;
    }
}

bool T3DCutout::XMLRead(pugi::xml_node PXNode)
{
    T3DBase::XMLRead(PXNode);
    for (pugi::xml_node c : PXNode.children()) Read_Common_Child(c);
    if (XML_Read_Enabled(PXNode)) Show();
    else Hide();
    // This can throw on bad bounds; the shown state has already been changed by then.
    XML_Read_Cutout(PXNode, fCutout);
    return true;
}

void T3DCutout::XMLWrite(pugi::xml_node PXNode)
{
    pugi::xml_node e = PXNode.append_child("CUTOUT");
    e.append_attribute("Enabled") = Bool_To_XML_Text(Switched_On());
    XML_Write_Cutout(e, fCutout);
    XML_Write_Float(e, "X_OFFSET", XOffset());
    XML_Write_Float(e, "Y_OFFSET", YOffset());
    XML_Write_Float(e, "OFFSET", ZOffset());
    e.append_child("NAME").text() = ID.c_str();
}

bool T3DCutoutList::InCutouts(int X, int Y, int Z, bool Grid) const
{
    for (const T3DCutout* c : Items)
        if (c->InCutout(X, Y, Z, Grid)) return true;
    return false;
}

bool T3DCutoutList::Remove(T3DCutout* c)
{
    const auto it = std::find(Items.begin(), Items.end(), c);
    if (it == Items.end()) return false;
    Items.erase(it);
    return true;
}

bool T3DCutoutList::Contains(const T3DCutout* c) const
{
    return std::find(Items.begin(), Items.end(), c) != Items.end();
}

namespace {

void Put_Int32(std::uint8_t* p, std::int32_t v)
{
    // Going through unsigned gives negative numbers a fixed byte pattern: -2 becomes FE FF FF FF,
    // lowest byte first, whatever the host's own order.
    const auto u = static_cast<std::uint32_t>(v);
    for (int k = 0; k < 4; ++k) p[k] = static_cast<std::uint8_t>(u >> (8 * k));
}

std::int32_t Get_Int32(const std::uint8_t* p)
{
    std::uint32_t u = 0;
    // Widened before the shift, since a byte of 128 or more moved up 24 places would run into the
    // sign bit of an int.
    for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(p[k]) << (8 * k);
    return static_cast<std::int32_t>(u);
}

} // namespace

std::array<std::uint8_t, 28> Cutout_To_Bytes(const TCutout& c)
{
    std::array<std::uint8_t, 28> b{};
    b[0] = c.Quadrant;
    b[1] = c.Level;
    const std::int32_t bounds[6] = {c.xmin, c.xmax, c.ymin, c.ymax, c.zmin, c.zmax};
    // Bounds start at byte 4, four bytes each, so k = 3 puts ymax at byte 16. Bytes 2 and 3 stay
    // zero.
    for (int k = 0; k < 6; ++k) Put_Int32(b.data() + 4 + 4 * k, bounds[k]);
    return b;
}

std::optional<TCutout> Cutout_From_Bytes(const void* bytes, std::size_t count)
{
    if (!bytes || count != 28) return std::nullopt;
    const auto* b = static_cast<const std::uint8_t*>(bytes);
    TCutout c;
    c.Quadrant = b[0];
    c.Level = b[1];
    // Must keep the order used in Cutout_To_Bytes.
    std::int32_t* bounds[6] = {&c.xmin, &c.xmax, &c.ymin, &c.ymax, &c.zmin, &c.zmax};
    for (int k = 0; k < 6; ++k) *bounds[k] = Get_Int32(b + 4 + 4 * k);
    return c;
}

QMimeData* Cutout_Mime_Data(const TCutout& c)
{
    const auto bytes = Cutout_To_Bytes(c);
    auto* data = new QMimeData;
    // This QByteArray constructor copies, so the local array may end with the function.
    data->setData(Cutout_Mime_Type, QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    return data;
}

std::optional<TCutout> Cutout_From_Mime_Data(const QMimeData* data)
{
    if (!data || !data->hasFormat(Cutout_Mime_Type)) return std::nullopt;
    const QByteArray bytes = data->data(Cutout_Mime_Type);
    return Cutout_From_Bytes(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

T3DCutout* New_Model_Cutout(T3DBase& model, T3DCutoutList& list, std::vector<std::unique_ptr<T3DCutout>>& own)
{
    TScene_Tree_Node* node = model.ParentNode() ? model.ParentNode()->Add_Child() : nullptr;
    auto made = std::make_unique<T3DCutout>(tdCutout, "", node);
    // Taken before the move empties made, because the list and the caller still need the cutout.
    T3DCutout* cut = made.get();
    cut->ModelParent = &model;
    if (node) {
        node->Show_Check_Box(true);
        // Switched on at once, yet it cuts nothing until SetCutout replaces the empty bounds.
        node->SetChecked(true);
        node->Put_Item(std::move(made));
    } else {
        own.push_back(std::move(made));
    }
    list.Add(cut);
    return cut;
}

void XML_Write_Model_Cutouts(pugi::xml_node e, const T3DBase& model,
                             const std::vector<std::unique_ptr<T3DCutout>>& own)
{
    if (TScene_Tree_Node* node = model.ParentNode()) {
        // Looks at direct children only; a child without an item or with another kind of item is
        // passed over.
        for (TScene_Tree_Node* c = node->FirstChild(); c; c = c->NextSibling())
            if (T3DBase* item = c->Item(); item && item->Key == tdCutout) item->XMLWrite(e);
    } else {
        for (const auto& c : own) c->XMLWrite(e);
    }
}
