// The scene file front end: saving through the tree writer, the referenced-file lists and the
// project preview.

#include "Zembra3D/Zb3D_File.h"

#include "Zembra3D/PatternTables.h"
#include "Zembra3D/Scene_Tree_Writer.h"
#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/XBitmap_Image.h"
#include "Zembra3D/Zb3D_Base_Grid.h"
#include "Zembra3D/Zb3D_Bitmaps.h"
#include "Zembra3D/Zb3D_Drape_Grid.h"
#include "Zembra3D/Zb3D_Morph_Model.h"
#include "Zembra3D/Zb3D_Points.h"
#include "Zembra3D/Zb3D_Strat_Unit.h"
#include "core/Atomic_Output.h"
#include "core/EnRasterTools.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"

#include <cmath>
#include <set>
#include <sstream>

namespace {

// The grid and solid kinds with their line captions.
const char* Grid_Caption(T3DKey key)
{
    switch (key) {
    case tdDrapeGrid: return "Drape Grid: ";
    case tdElevGrid: return "Elevation Grid: ";
    case tdFlatGrid: return "Flat Grid: ";
    case tdValueGrid: return "Value Grid: ";
    case tdVertGrid: return "Fence Grid: ";
    case td3DModel:
    case tdIsoSurface:
    case td3DColor: return "Solid: ";
    // Null doubles as the answer that a key is no grid or solid, which Item_Files and
    // Build_Grid_List both test.
    default: return nullptr;
    }
}

// Visits every node after the one at index First that carries an item.
template <class F>
void For_Items_After(TZb3D_View& Tree, int First, F f)
{
    // The node count is taken once, so f must not add or remove nodes. The node at First itself is
    // passed over, as are nodes of level 0.
    const int n = Tree.Tree_Count();
    for (int i = First + 1; i < n; ++i)
        if (TScene_Memory_Node* node = Tree.Node_At(i); node && node->Item() && node->Level() > 0) f(*node->Item());
}

// Full names the file list shows (all) or the zip takes (Zip).
void Item_Files(const T3DBase& item, bool Zip, std::vector<std::string>& out)
{
    // The key picks the branch and the cast confirms the type. Names go out unfiltered, empty ones
    // included, and the callers drop those they cannot use.
    if (item.Key == tdBitmap) {
        if (auto* b = dynamic_cast<const T3DBitmap*>(&item)) out.push_back(b->Filename);
    } else if (item.Key == tdLogo) {
        // A logo is listed but does not go into the zip.
        if (auto* l = dynamic_cast<const T3DLogo*>(&item); l && !Zip) out.push_back(l->Filename);
    } else if (item.Key == tdDrapeGrid) {
        auto* d = dynamic_cast<const T3DDrapeGrid*>(&item);
        if (!d) return;
        // The file list names the grid whether or not it was loaded; the zip takes it only with
        // ModelLoaded set. The image name goes to both.
        if (!d->Embedded && (!Zip || d->ModelLoaded)) out.push_back(d->ModelName);
        out.push_back(d->BitmapName);
    } else if (item.Key == tdStratUnit) {
        auto* u = dynamic_cast<const T3DStratUnit*>(&item);
        if (!u || u->Embedded) return;
        out.push_back(u->TopName);
        out.push_back(u->BaseName);
    } else if (item.Key == tdMorphModel) {
        auto* m = dynamic_cast<const T3DMorphModel*>(&item);
        if (!m) return;
        for (const TMorph_Step& step : m->Frames.Steps) out.push_back(step.MName);
        if (!Zip || m->TableLoaded) out.push_back(m->ColorTabName);
    } else if (Grid_Caption(item.Key)) {
        auto* g = dynamic_cast<const T3DBaseGrid*>(&item);
        if (!g) return;
        // The list takes the colour table even for an embedded grid. For the zip the table depends
        // on the model: it goes in only beside a loaded grid that is not embedded, and only when
        // loaded itself.
        if (!Zip) {
            if (!g->Embedded) out.push_back(g->ModelName);
            out.push_back(g->ColorTabName);
        } else if (g->ModelLoaded && !g->Embedded) {
            out.push_back(g->ModelName);
            if (g->TableLoaded) out.push_back(g->ColorTabName);
        }
    }
}

// Besides empty names this turns away two words that can stand in a name field without naming a
// file.
bool Listable(const std::string& name) { return !name.empty() && !Same_Text(name, "Undefined") && !Same_Text(name, "EMBED"); }

}  // namespace

bool TZb3DFile::SaveTreeToFile(const std::string& fn, TZb3D_View& Tree, int LIndx, int DIndx, const TUnitz& Coords,
                               double VE)
{
    // The path setting is shared beyond this object, so the old value is kept here and put back
    // both on success and in the handler.
    const bool old_keep = Keep_Native_Scene_Paths();
    try {
        Set_Keep_Native_Scene_Paths(FKeepPaths);
        TXMLWrite w(VE);
        w.x_min = x_min, w.x_max = x_max, w.y_min = y_min, w.y_max = y_max, w.z_min = z_min, w.z_max = z_max;
        w.Standalone = FStandalone;
        w.BackgroundColor = FBackgroundColor;
        for (TLegendType t : {ltLithology, ltStratigraphy, ltZerezIviriigraphy, ltWellConstruction, ltAquifer})
            w.Pattern_Tables[static_cast<std::size_t>(t)] = Tree.Pattern_Table(t);
        // The tree must be processed before the document is fetched, since the root attribute and
        // the saved text below are taken from the result.
        w.ProcessTree(&Tree, LIndx, DIndx, Coords);
        pugi::xml_document& doc = Scene_Tree_Document();
        if (FEmbedReferencedImages) {
            pugi::xml_node root = doc.document_element();
            // In pugixml append_attribute adds a second attribute of the same name if one exists,
            // so it is called only when none is there.
            if (!root.attribute("PortableImages")) root.append_attribute("PortableImages");
            root.attribute("PortableImages") = "y";
        }
        // The whole text stands in memory before fn is touched, so a failure while building it
        // leaves an existing file as it was.
        const std::string bytes = Scene_Document_Text(doc, "  ", pugi::format_default);
        TMemoryStream stream;
        stream.Write(bytes.data(), static_cast<std::int64_t>(bytes.size()));
        try {
            Atomic_Write_Stream(fn, &stream, "Zembra3D file");
        } catch (const std::exception& e) {
            throw Exception("Unable to save Zembra3D XML file: " + fn + " (" + e.what() + ")");
        }
        Set_Keep_Native_Scene_Paths(old_keep);
        return true;
    } catch (const std::exception& e) {
        // Put back before the message box, so the changed setting does not last while the user
        // reads it.
        Set_Keep_Native_Scene_Paths(old_keep);
        FLastError = std::string(e.what()) + " - Unable to save " + fn;
        if (FInteractiveErrors) Message_Dlg(FLastError, mtError, {mbOK});
        return false;
    }
}

std::vector<std::string> TZb3DFile::CreateZipList(const std::string& fn, TZb3D_View& Tree, int Lindx, int)
{
    // The scene file comes first and is also entered in seen, so an item that refers to it does
    // not list it twice.
    std::vector<std::string> list{fn};
    std::set<std::string> seen{fn};
    // Bare names lie beside the scene the items were read from.
    const std::string folder = Tree.CurrDir().empty() ? Extract_File_Path(fn) : Tree.CurrDir();
    For_Items_After(Tree, Lindx, [&](const T3DBase& item) {
        std::vector<std::string> files;
        Item_Files(item, true, files);
        for (const std::string& f : files) {
            if (!Listable(f)) continue;
            // A bare topo.grd with the folder C:/Jobs becomes C:/Jobs/topo.grd; a rooted name is
            // kept as it is.
            const std::string full = Is_Rooted_Path(f) ? f : Include_Trailing_Separator(folder) + f;
            // The set catches repeats while the list keeps the order in which files were found.
            // The comparison is by exact text, so two spellings of one path count as two files.
            if (seen.insert(full).second) list.push_back(full);
        }
    });
    return list;
}

void Add_File_List_Entry(std::vector<std::string>& List, const std::string& FileName)
{
    // The folder is dropped before comparing, so a/top.grd and b/top.grd share the single entry
    // top.grd.
    const std::string bare = Extract_File_Name(FileName);
    if (!Listable(bare)) return;
    for (const std::string& s : List)
        if (s == bare) return;
    List.push_back(bare);
}

std::vector<std::string> Scene_File_List(TZb3D_View& Tree)
{
    std::vector<std::string> list;
    // The walk begins after the legends node, so files of items that stand before it are not
    // listed.
    For_Items_After(Tree, Tree.Index_Of(Tree.Legends_Node()), [&](const T3DBase& item) {
        std::vector<std::string> files;
        Item_Files(item, false, files);
        for (const std::string& f : files) Add_File_List_Entry(list, f);
    });
    return list;
}

std::vector<std::string> Build_Grid_List(TZb3D_View& Tree)
{
    std::vector<std::string> list;
    // An item without a file name (an embedded model) refers to no file.
    const auto add = [&list](const std::string& caption, const std::string& name) {
        if (!name.empty()) list.push_back(caption + name);
    };
    // Unlike Scene_File_List this keeps names as stored, folder included, and keeps repeats. A
    // drape grid gives its grid name here but not its image.
    For_Items_After(Tree, Tree.Index_Of(Tree.Data_Node()), [&](const T3DBase& item) {
        if (auto* u = item.Key == tdStratUnit ? dynamic_cast<const T3DStratUnit*>(&item) : nullptr) {
            add("Strat Top: ", u->TopName);
            add("Strat Base: ", u->BaseName);
        } else if (auto* m = item.Key == tdMorphModel ? dynamic_cast<const T3DMorphModel*>(&item) : nullptr) {
            // Steps are numbered from 0, and a step without a name is left out without shifting
            // the numbers of the others.
            for (std::size_t k = 0; k < m->Frames.Steps.size(); ++k)
                add("Morph Solid " + std::to_string(k) + ": ", m->Frames.Steps[k].MName);
        } else if (const char* caption = Grid_Caption(item.Key)) {
            if (auto* g = dynamic_cast<const T3DBaseGrid*>(&item)) add(caption, g->ModelName);
        }
    });
    return list;
}

QSize Preview_Size(int Width, int Height, double PreviewSz)
{
    // PreviewSz is a factor, and halves round away from zero: 1366 by 768 at 0.25 gives 341.5 and
    // 192, so the preview is 342 by 192.
    return {static_cast<int>(std::lround(Width * PreviewSz)), static_cast<int>(std::lround(Height * PreviewSz))};
}

bool Save_Scene_Preview_Image(const std::string& SceneFile, const QImage& Shown, double PreviewSz,
                              std::string& Warning)
{
    Warning.clear();
    const std::string folder = Include_Trailing_Separator(Extract_File_Path(SceneFile));
    // A scene whose folder has no System folder gets no preview. This returns false with Warning
    // empty, as does a preview folder that cannot be made; an unsuitable size is what fills
    // Warning.
    if (!Directory_Exists(folder + "System")) return false;
    const std::string previews = folder + "System/Previews/";
    if (!Directory_Exists(previews) && !Force_Folder_Logged(previews, "Zembra3D preview folder")) return false;
    const QSize size = Preview_Size(Shown.width(), Shown.height(), PreviewSz);
    std::string reason;
    // Tested before scaling, which would already have to allocate the preview.
    if (!Check_Image_Size(size.width(), size.height(), 4, "Zembra3D preview image", reason)) {
        Warning = "Warning: " + reason;
        return false;
    }
    // Both sides come from one factor, so ignoring the aspect ratio distorts by no more than the
    // rounding and gives exactly the size that was checked. RGB888 drops the alpha channel and
    // matches the 24-bit format asked for in the save.
    QImage preview = Shown.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
    // 96 dots per inch.
    preview.setDotsPerMeterX(3780);
    preview.setDotsPerMeterY(3780);
    // The scene's own extension stays in the name: site.xml gives site.xml.jpg.
    Save_Dib_To_File(previews + Extract_File_Name(SceneFile) + ".jpg", preview, 80, ifTrueColor, tcNone, ifTrueColor,
                     pf24bit);
    return true;
}
