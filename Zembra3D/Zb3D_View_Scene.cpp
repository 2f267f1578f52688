// The viewer's reading of a scene document: the sections of the "ZB3D" root (coordinates,
// reference states, tables, legends, saved views, item groups and the vertical exaggeration)
// into the view's state and its scene tree.
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3D_View.h"
#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"

#include <cstdlib>

namespace {

bool Accepted_XY_Units(TVN_Units u)
{
    switch (u) {
    case Units_Undefined: case XY_DD: case XY_LCS_Feet: case XY_LCS_Meters: case XY_SPC_Feet: case XY_SPC_Meters:
    case XY_UTM_Feet: case XY_UTM_Meters: case XY_Custom: return true;
    default: return false;
    }
}

bool Accepted_Z_Units(TVN_Units u)
{
    switch (u) {
    case Linear_Centimeters: case Linear_Degrees: case Linear_Feet: case Linear_Inches: case Linear_Kilometers:
    case Linear_Meters: case Linear_Miles: case Linear_Yards: return true;
    default: return false;
    }
}

std::int32_t Int_Attribute(pugi::xml_node node, const char* name, std::int32_t fallback)
{
    pugi::xml_attribute a = node.attribute(name);
    return a ? static_cast<std::int32_t>(Val_Text_To_Int(a.value())) : fallback;
}

double Float_Attribute(pugi::xml_node node, const char* name)
{
    pugi::xml_attribute a = node.attribute(name);
    return a ? Number_Text_To_Float(a.value()) : 0;
}

} // namespace

bool TZb3D_View::Build_Scene_From_XML(pugi::xml_node root, bool Append)
{
    Init_Scene_Extents(FileWorldDim);
    TWorldDim extents;
    Init_Scene_Extents(extents);
    if (!root.first_child()) {
        Message_Dlg("The data file is empty.", mtWarning, {mbOK});
        return true;
    }
    for (pugi::xml_node c : root.children()) {
        if (c.type() != pugi::node_element) continue;
        switch (Scene_Section_Code(c.name())) {
        case 1: {
            // An appended file's stored extents are not used.
            TWorldDim ignored;
            Init_Scene_Extents(ignored);
            Read_Coordinates_Section(c, Append ? ignored : extents);
            break;
        }
        case 2:
            if (!Append) Read_Reference_Section(c);
            break;
        case 3: Read_Tables_Section(c, Append); break;
        case 4: Read_Legends_Section(c); break;
        case 5: Read_Bookmarks_Section(c, Append); break;
        case 6: Read_Group_Items(c, Data_Node()); break;
        case 7: WorldDim.VertExag = Number_Text_To_Float(c.text().get()); break;
        default:
            // The rest of the document is not read, and nothing is written for it.
            Devavu_Error_Or_Log(std::string("Invalid Vn3D format.\r\nUnknown section <") + c.name() + ">.");
            return false;
        }
    }
    Extents_Make_Valid(extents);
    if (!Append && !Extents_Is_Default(extents)) {
        const double exag = FileWorldDim.VertExag;
        FileWorldDim = extents;
        FileWorldDim.VertExag = exag;
    }
    return true;
}

void TZb3D_View::Read_Coordinates_Section(pugi::xml_node element, TWorldDim& extents)
{
    CoordSystem.SetToDefaults();
    if (!element.first_child()) return;
    const TVN_Units xy = Units_From_Text(element.attribute("XY_Units").value());
    const TVN_Units z = Units_From_Text(element.attribute("Z_Units").value());
    if (!Accepted_XY_Units(xy) || !Accepted_Z_Units(z)) return;
    CoordSystem.XY_Units = xy;
    CoordSystem.Z_Units = z;
    pugi::xml_node system = element.first_child();
    const std::string name = system.name();
    if (name == "UTM") {
        CoordSystem.DatumIdx = Int_Attribute(system, "Datum", Default_UTM_Datum);
        CoordSystem.UTM_Zone = Int_Attribute(system, "Zone", Default_UTM_Zone);
    } else if (name == "STATE_PLANE") {
        CoordSystem.SPC_Zone = Int_Attribute(system, "Zone", 502);
    } else if (name == "LOCAL") {
        CoordSystem.SetLCSOrigin({Float_Attribute(system, "Longitude"), Float_Attribute(system, "Latitude")});
    } else if (name == "CUSTOM") {
        pugi::xml_attribute p = system.attribute("ParamStr");
        CoordSystem.PJ_Params = p ? p.value() : Default_PJ_Params;
    }
    extents.FromXML(element);
}

void TZb3D_View::Read_Reference_Section(pugi::xml_node element)
{
    TScene_Memory_Node* reference = Node_At(Reference_Index);
    for (pugi::xml_attribute a : element.attributes())
        for (TScene_Tree_Node* n = reference->FirstChild(); n; n = n->NextSibling())
            if (Same_Text(n->Text(), a.name())) n->SetChecked(XML_Text_To_Bool(a.value()));
    for (pugi::xml_node c : element.children())
        if (XML_Name_Is(c, "COLOR")) BkColorEdColorChange(XML_Read_Color(c));
}

void TZb3D_View::Read_Tables_Section(pugi::xml_node, bool)
{
    Current_Logger->Add("Warning: The scene's legend tables are not built yet; they are not read.");
}

void TZb3D_View::Read_Legends_Section(pugi::xml_node element)
{
    for (pugi::xml_node c : element.children())
        if (c.type() == pugi::node_element) Read_Legend_Item(c, DataTV, Legends_Node());
}

void TZb3D_View::Read_Bookmarks_Section(pugi::xml_node element, bool Append)
{
    for (pugi::xml_node c : element.children()) {
        if (!XML_Name_Is(c, "BOOKMARK")) continue;
        auto b = std::make_unique<TBookmark>();
        try {
            b->XMLRead(c);
        } catch (const std::exception& e) {
            Current_Logger->Add(std::string("Warning: a saved view was not read: ") + e.what());
            continue;
        }
        if (Append) {
            if (Same_Text(b->Name, "Default View")) continue;
            b->Name = Unique_View_Name(b->Name);
        }
        TScene_Memory_Node* node = DataTV.Add(Views_Node());
        Set_Tree_Item_Checkbox(node, false);
        node->SetText(b->Name);
        Bookmarks[node] = std::move(b);
    }
}

void TZb3D_View::Read_Group_Items(pugi::xml_node element, TScene_Memory_Node* parent)
{
    Read_Scene_Items(element, DataTV, parent, FileWorldDim);
}
