// zb3d-dump: loads a scene file the way the viewer does and prints its coordinate system, its
// file extents and its tree (caption, kind, check state, children by indentation).
//   zb3d-dump scene.Vn3D [--append other.Vn3D] [--write out.Vn3D]
// --write saves the Data node's items under one GROUP section and the legends under LEGENDS, so
// the elements kept unread can be compared with the original.
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Zb3D_View.h"
#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "platform/MemoryStream.h"

#include <pugixml.hpp>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

// Loads one or more scene files into a single view, prints the coordinate system, extents and node
// tree, and can write the items out again as XML. The readers are registered first, then the main
// file and the appended files are loaded in argument order, and the output describes the merged
// view. A failed load does not stop the run: what was loaded is still printed and written, and the
// exit code reports the failure.
std::string Kind_Text(const T3DBase* item)
{
    if (!item) return "-";
    // The name is copied from a table indexed by the item's Key, and trailing blanks are trimmed
    // so the closing brace follows the text directly.
    std::string k = T3DKeyNames[item->Key];
    while (!k.empty() && k.back() == ' ') k.pop_back();
    if (dynamic_cast<const T3DOpaque*>(item)) k += " (unread)";
    return k;
}

// Prints a node before its children and indents two blanks per level, so a grandchild of a root
// starts at column 4.
void Dump(const TScene_Memory_Node& n, int depth)
{
    // A node without a check box gets its own mark, so it is not mistaken for an unchecked one.
    const char* check = n.Has_Check_Box() ? (n.Checked() ? "[x]" : "[ ]") : "[-]";
    std::cout << std::string(2 * depth, ' ') << check << ' ' << n.Text() << " {" << Kind_Text(n.Item()) << "}\n";
    for (const auto& c : n.Children()) Dump(*c, depth + 1);
}

bool Load(TZb3D_View& view, const std::string& file, bool append)
{
    // A main file that can't be opened is reported by name here; an appended file goes straight to
    // LoadXMLFile. The temporary stream is closed again before the load begins.
    if (!append && std::ifstream(file).fail()) {
        std::cerr << file << ": cannot be read\n";
        return false;
    }
    return view.LoadXMLFile(file, append, "", false);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: zb3d-dump scene.Vn3D [--append other.Vn3D] [--write out.Vn3D]\n";
        // Wrong usage gives 2, which keeps it apart from the 1 of a failed load.
        return 2;
    }
    Register_Basic_Scene_Readers();
    Register_Glyph_And_Picture_Scene_Readers();
    Register_Solid_Scene_Readers();
    Register_Iso_Scene_Readers();
    Register_Grid_Scene_Readers();
    Register_Surface_Scene_Readers();
    Register_Image_Scene_Readers();
    Register_Legend_Scene_Readers();
    TZb3D_View view;
    bool ok = Load(view, argv[1], false);
    std::string write_to;
    // Options are read as pairs of flag and value from argument 2 on, so a last flag without a
    // value is passed over.
    for (int k = 2; k + 1 < argc; k += 2) {
        // Load stands before "&& ok" so that a file is appended even after an earlier failure,
        // while the failure stays remembered.
        if (std::strcmp(argv[k], "--append") == 0) ok = Load(view, argv[k + 1], true) && ok;
        else if (std::strcmp(argv[k], "--write") == 0) write_to = argv[k + 1];
    }
    const TUnitz& u = view.CoordSystem;
    std::cout << "XY_Units " << Units_Enum_Name(u.XY_Units) << ", Z_Units " << Units_Enum_Name(u.Z_Units)
              << ", UTM zone " << u.UTM_Zone << ", datum " << u.DatumIdx << ", SPC zone " << u.SPC_Zone << ", origin " << Float_To_Invariant_Text(u.LCS_Lon) << " "
              << Float_To_Invariant_Text(u.LCS_Lat) << "\n";
    const TWorldDim& d = view.WorldDim;
    // West greater than East is an inverted range that no real extent has, so it is printed as
    // none.
    if (d.West > d.East) std::cout << "Extents none, VE " << Float_To_Invariant_Text(view.WorldDim.VertExag) << "\n";
    else std::cout << "Extents X " << Float_To_Invariant_Text(d.West) << " " << Float_To_Invariant_Text(d.East) << ", Y "
              << Float_To_Invariant_Text(d.South) << " " << Float_To_Invariant_Text(d.North) << ", Z "
              << Float_To_Invariant_Text(d.Down) << " " << Float_To_Invariant_Text(d.Up) << ", VE "
              << Float_To_Invariant_Text(view.WorldDim.VertExag) << "\n";
    for (const auto& root : view.Tree().Roots()) Dump(*root, 0);
    if (!write_to.empty()) {
        pugi::xml_document out;
        pugi::xml_node root = out.append_child("ZB3D");
        pugi::xml_node group = root.append_child("GROUP");
        // The loop covers the direct children of the Data node; grouping nodes without an item
        // write nothing.
        for (TScene_Tree_Node* n = view.Data_Node()->FirstChild(); n; n = n->NextSibling())
            if (n->Item()) n->Item()->XMLWrite(group);
        pugi::xml_node legends = root.append_child("LEGENDS");
        for (TScene_Tree_Node* n = view.Legends_Node()->FirstChild(); n; n = n->NextSibling())
            if (n->Item()) n->Item()->XMLWrite(legends);
        std::ostringstream s;
        // Raw format adds no indentation or line breaks, so differences in the text come from the
        // elements themselves.
        out.save(s, "", pugi::format_raw);
        const std::string text = s.str();
        TMemoryStream ms;
        ms.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
        Atomic_Write_Stream(write_to, &ms, "scene file");
    }
    return ok ? 0 : 1;
}
