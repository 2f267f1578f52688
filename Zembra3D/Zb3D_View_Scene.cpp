// The viewer's reading of a scene document: the sections of the "ZB3D" root (coordinates,
// reference states, tables, legends, saved views, item groups and the vertical exaggeration)
// into the view's state and its scene tree.
#include "Zembra3D/Scene_Readers.h"
#include "Zembra3D/Scene_Tree_Writer.h"
#include "Zembra3D/Zb3D_File.h"
#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3D_View.h"

#include "Zembra3D/World_Grid_Ops.h"
#include "core/Atomic_Output.h"
#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/VN_MultiThread.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "platform/MemoryStream.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <future>
#include <sstream>

namespace {

// Undefined units pass for XY but not for Z. With a unit outside these lists,
// Read_Coordinates_Section keeps the default system.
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

// The fallback is for a missing attribute. One that is present goes through the text conversion,
// whatever it holds.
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
    // Starts afresh for each file, so that after reading it covers this file alone; LoadXMLFile
    // then merges it with the open scene when appending.
    Init_Scene_Extents(FileWorldDim);
    TWorldDim extents;
    Init_Scene_Extents(extents);
    // A root without children gives a warning but counts as read, so the load goes on with an
    // empty scene.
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
        // Goes into WorldDim, from where LoadXMLFile copies it to FileWorldDim once the sections
        // are read.
        case 7: WorldDim.VertExag = Number_Text_To_Float(c.text().get()); break;
        default:
            // The rest of the document is not read, and nothing is written for it.
            Devavu_Error_Or_Log(std::string("Invalid Vn3D format.\r\nUnknown section <") + c.name() + ">.");
            return false;
        }
    }
    Extents_Make_Valid(extents);
    if (!Append && !Extents_Is_Default(extents)) {
        // Stored extents take the place of those gathered from the items, but the exaggeration
        // already in FileWorldDim is carried over.
        const double exag = FileWorldDim.VertExag;
        FileWorldDim = extents;
        FileWorldDim.VertExag = exag;
    }
    return true;
}

void TZb3D_View::Read_Coordinates_Section(pugi::xml_node element, TWorldDim& extents)
{
    // Defaults come first, so an empty section or units that are not accepted leave a complete
    // system behind. In those cases the caller's extents stay as they were, because they are read
    // at the very end.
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
    // Attribute names are matched against the texts of the reference nodes, so renaming such a
    // node breaks the link to stored files. An attribute without a matching node has no effect.
    for (pugi::xml_attribute a : element.attributes())
        for (TScene_Tree_Node* n = reference->FirstChild(); n; n = n->NextSibling())
            if (Same_Text(n->Text(), a.name())) n->SetChecked(XML_Text_To_Bool(a.value()));
    for (pugi::xml_node c : element.children())
        if (XML_Name_Is(c, "COLOR")) BkColorEdColorChange(XML_Read_Color(c));
        else if (XML_Name_Is(c, "OUTLINE")) Read_World_Grid_XML(*this, c, *Node_At(World_Outline_Index));
}

const TPatternTableList* TZb3D_View::Pattern_Table(int legend_type) const
{
    // Casting const away lets both overloads share one switch; the result is const again, so the
    // caller cannot change the table through it.
    return const_cast<TZb3D_View*>(this)->Pattern_Table(static_cast<TLegendType>(legend_type));
}

TPatternTableList* TZb3D_View::Pattern_Table(TLegendType type)
{
    switch (type) {
    case ltLithology: return &LithologyTable;
    case ltStratigraphy: return &StratigraphyTable;
    case ltZerezIviriigraphy: return &ZerezIviriTable;
    case ltWellConstruction: return &WellConstTable;
    case ltAquifer: return &AquiferTable;
    default: return nullptr;
    }
}

void TZb3D_View::Read_Tables_Section(pugi::xml_node element, bool Append)
{
    if (Append) {
        // Appending keeps the current tables unless the user agrees to replace them. In batch
        // mode, or once the question has been switched off, they are kept without asking.
        if (Read_Opt_Bool("SYS", "3D_HIDE_TABLE_OVERWRITE", false) || (DNA && DNA->Batch_Mode())) return;
        TTaskDialog dlg;
        dlg.Caption = "Overwrite Tables?";
        dlg.Title = "Overwrite Tables?";
        dlg.Text = "Do you want to overwrite the current Stratigraphy, Lithology and Well Construction tables?";
        dlg.VerificationText = "Don't Show This Dialog Again";
        dlg.CommonButtons = {mbYes, mbNo};
        dlg.BatchResult = mrNo;
        dlg.Execute();
        // Stored whatever the answer was: after a Yes with the box ticked, later appends keep the
        // current tables without asking.
        if (dlg.VerificationChecked) Write_Opt_Bool(nullptr, "SYS", "3D_HIDE_TABLE_OVERWRITE", true);
        if (dlg.ModalResult != mrYes) return;
    }
    // All five tables are emptied first, so one that the file does not contain ends up empty
    // rather than keeping its old entries.
    for (TLegendType t : {ltZerezIviriigraphy, ltLithology, ltStratigraphy, ltWellConstruction, ltAquifer})
        Pattern_Table(t)->Clear();
    for (pugi::xml_node c : element.children())
        if (XML_Name_Is(c, "TABLE")) Read_Legend_Table(c);
}

void TZb3D_View::Read_Legend_Table(pugi::xml_node table)
{
    const std::string type_name = table.attribute("Type").value();
    const TLegendType type = Legend_Type_From_Name(type_name);
    // Entries of a table of no known type are dropped.
    TPatternTableList* list = Same_Text(Legend_Type_Name(type), type_name) ? Pattern_Table(type) : nullptr;
    if (list) list->Caption = table.attribute("NAME").value();
    for (pugi::xml_node e : table.children()) {
        if (!XML_Name_Is(e, "LEGEND_ENTRY")) continue;
        std::string name;
        bool shown = false;
        TColor color = 0;
        double value = 0;
        if (XML_Read_Legend_Entry(e, name, shown, color, value) && list) list->AddPattern(name, color, shown, value);
    }
}

void TZb3D_View::Read_Legends_Section(pugi::xml_node element)
{
    // The parser keeps comments, so nodes that are not elements have to be skipped here.
    for (pugi::xml_node c : element.children())
        if (c.type() == pugi::node_element) Read_Legend_Item(c, DataTV, Legends_Node());
}

void TZb3D_View::Read_Bookmarks_Section(pugi::xml_node element, bool Append)
{
    for (pugi::xml_node c : element.children()) {
        if (!XML_Name_Is(c, "BOOKMARK")) continue;
        auto b = std::make_unique<TBookmark>();
        // One unreadable view is logged and skipped while the others are still read. Its tree node
        // is made after the read, so a failure leaves no empty node behind.
        try {
            b->XMLRead(c);
        } catch (const std::exception& e) {
            Current_Logger->Add(std::string("Warning: a saved view was not read: ") + e.what());
            continue;
        }
        // The open scene keeps its own default view, and other appended names are made unique: a
        // second "North" becomes "North (1)".
        if (Append) {
            if (Same_Text(b->Name, "Default View")) continue;
            b->Name = Unique_View_Name(b->Name);
        }
        TScene_Memory_Node* node = DataTV.Add(Views_Node());
        Set_Tree_Item_Checkbox(node, false);
        // The name must be taken before b is moved into the map, which owns the view from then on.
        node->SetText(b->Name);
        Bookmarks[node] = std::move(b);
    }
}

void TZb3D_View::Read_Group_Items(pugi::xml_node element, TScene_Memory_Node* parent)
{
    Read_Scene_Items(element, DataTV, parent, FileWorldDim);
}

void TZb3D_View::Convert_Scene_Coordinates(TGConvert& Converter, const TUnitz& Target)
{
    Convert_Extents(WorldDim, Converter);
    // Goes through the top level of the data branch; items further down are not called from here.
    for (TScene_Tree_Node* n = Data_Node()->FirstChild(); n; n = n->NextSibling())
        if (T3DBase* item = n->Item()) item->AdjustCoordinates(Converter);
    // Saved views hold extents of their own. Left unconverted, they would bring back the old
    // coordinates the next time Restore_View copies them into WorldDim.
    for (auto& [node, bookmark] : Bookmarks) Convert_Extents(bookmark->Dim, Converter);
    CoordSystem = Target;
}

// ---------------------------------------------------------------- files

TScene_File_Type Scene_File_Type(const std::string& FileName, bool TakeAsNative)
{
    const std::string ext = Lower_Case(Extract_File_Ext(FileName));
    TScene_File_Type t = sfOther;
    if (TakeAsNative || ext == ".vn3d") t = sfNative;
    else if (ext == ".zb3dxml" || ext == ".xml") t = sfLegacyXml;
    else if (ext == ".zb3d") t = sfLegacyLines;
    // The extension alone does not settle it: a file taken as native whose first line is
    // "<REFERENCE>" is in the older line format. A file that cannot be opened stays native.
    if (t == sfNative) {
        std::ifstream f(FileName);
        std::string line;
        if (f && std::getline(f, line) && Same_Text(Trim(line), "<REFERENCE>")) t = sfLegacyLines;
    }
    return t;
}

// Returns normally for an acceptable file and throws otherwise, without touching the view. It is
// stricter than Build_Scene_From_XML, which lets an empty root pass with a warning.
void Validate_Native_Scene_File(const std::string& FileName)
{
    if (!Same_Text(Extract_File_Ext(FileName), ".Vn3D")) throw Exception("Not a current Zembra3D file: " + FileName);
    pugi::xml_document doc;
    if (!doc.load_file(FileName.c_str())) throw Exception("Unable to read Zembra3D file: " + FileName);
    pugi::xml_node root = doc.document_element();
    if (!Same_Text(root.name(), "ZB3D") || !root.first_child())
        throw Exception("Not a current Zembra3D file: " + FileName);
    for (pugi::xml_node c : root.children())
        if (c.type() == pugi::node_element && Scene_Section_Code(c.name()) == 0)
            throw Exception("Invalid Zembra3D section in " + FileName + ": " + c.name());
}

void TZb3D_View::ClearTree()
{
    for (TScene_Memory_Node* n : {Views_Node(), Legends_Node(), Data_Node()}) {
        // The folders themselves stay and are emptied from the back. Node_Deleting runs while the
        // node still exists, and the saved view goes before its key does.
        while (!n->Children().empty()) {
            TScene_Memory_Node* c = n->Children().back().get();
            if (FlashNode == c) FlashNode = nullptr;
            Node_Deleting(c);
            Bookmarks.erase(c);
            DataTV.Delete(c);
        }
    }
    Tree_Changed();
}

int TZb3D_View::Delete_Nodes(const std::vector<TScene_Tree_Node*>& nodes)
{
    const int legends = Index_Of(Legends_Node());
    std::vector<std::pair<int, TScene_Memory_Node*>> doomed;
    for (TScene_Tree_Node* n : nodes) {
        const int i = n ? Index_Of(n) : -1;
        // Skips nulls, nodes up to and including the legends folder, and top-level nodes, so the
        // fixed folders cannot be deleted this way.
        if (legends >= 0 && i > legends && n->Level() >= 1)
            doomed.emplace_back(i, static_cast<TScene_Memory_Node*>(n));
    }
    // Highest index first deletes children before their parents. With a parent at 10 and its child
    // at 12, starting at 10 would free the child and leave a dead pointer in the list. Sorting
    // also brings duplicates together for the next step.
    std::sort(doomed.begin(), doomed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    doomed.erase(std::unique(doomed.begin(), doomed.end()), doomed.end());
    for (auto& [index, node] : doomed) {
        // Climbs from the flashing node to its ancestors, since deleting one of those takes the
        // flashing node with it.
        for (const TScene_Tree_Node* f = FlashNode; f; f = f->Parent())
            if (f == node) FlashNode = nullptr;
        Node_Deleting(node);
        DataTV.Delete(node);
    }
    if (!doomed.empty()) {
        FileModified();
        Tree_Changed();
        Invalidate();
    }
    return static_cast<int>(doomed.size());
}

bool TZb3D_View::LoadXMLFile(const std::string& FileName, bool Append, const std::string& BaseFolder,
                             bool NativeResourcePaths)
{
    bool result = false;
    if (!Append) Loading_Started(FileName);
    ReportNextFilePaint = false;
    Current_Logger->Add("Zembra3D reading file: " + FileName + " ...");
    Lock();
    LoadingDisplayGraphic = true;
    try {
        if (!Append) ClearTree();
        FCurrDir = BaseFolder.empty() ? Extract_File_Path(FileName) : Include_Trailing_Separator(BaseFolder);
        // Taken after the clearing and before new items arrive; it decides below whether the old
        // extents still count.
        const bool was_empty = Scene_Is_Empty();
        // The document is parsed on the worker pool while this thread keeps the window alive; the
        // parse itself is never interrupted.
        auto doc = std::make_shared<pugi::xml_document>();
        // The task shares ownership of doc, so the document lives as long as either side needs it.
        std::shared_future<bool> task =
            Start_Future_Task([doc, FileName] {
                // Comments are kept: elements without a reader are written back as they came.
                const pugi::xml_parse_result r =
                    doc->load_file(FileName.c_str(), pugi::parse_default | pugi::parse_comments);
                if (!r) Current_Logger->Add("Error: " + FileName + ": " + r.description() + " at offset " +
                                            std::to_string(r.offset));
                return bool(r);
            });
        bool aborted = false;
        // The poll comes first in the expression, so it keeps running after an abort has been
        // seen; the other way round, the window would stop responding until the parse ends.
        while (task.wait_for(std::chrono::milliseconds(1)) != std::future_status::ready)
            aborted = Poll_Global_Abort() || aborted;
        // A cancelled load returns false without a message. Unless appending, the tree is already
        // empty by now; LoadNativeFiles is what brings the old scene back.
        if (aborted || Global_Abort_Requested()) {
            Current_Logger->Add("Zembra3D file loading cancelled by user after completing the active XML read.");
        } else {
            if (!task.get()) throw Exception("Unable to load Zembra3D XML file: " + FileName);
            pugi::xml_node root = doc->document_element();
            if (!Append) {
                const std::string portable = root.attribute("PortableImages").value();
                EmbedImages = Same_Text(portable, "y") || Same_Text(portable, "true");
            }
            Current_Logger->Add("Zembra3D file read. Building diagram scene ...");
            // A document without an exaggeration section thus gets 1 rather than the value of the
            // scene before.
            WorldDim.VertExag = 1;
            // Done before building, so the readers meet file names already resolved against
            // FCurrDir.
            if (NativeResourcePaths) Resolve_Scene_File_Names(root, FCurrDir);
            if (!Build_Scene_From_XML(root, Append)) throw Exception("Invalid Vn3D format.");
            FileWorldDim.VertExag = WorldDim.VertExag;
            if (!Append || was_empty) {
                WorldDim = FileWorldDim;
            } else {
                // The union is about the bounds; the exaggeration just read is put back after it.
                const double exag = WorldDim.VertExag;
                WorldDim = Extents_Union(WorldDim, FileWorldDim);
                WorldDim.VertExag = exag;
            }
            if (Append) FileModified();
            else fFileName = FileName;
            Extents_Make_Valid(WorldDim);
            CalculateWorldScaleAndTranslation(false);
            bool view_applied = false;
            TScene_Tree_Node* first = Views_Node()->FirstChild();
            if (TBookmark* b = first ? Bookmark_Of(first) : nullptr; b && Same_Text(b->Name, "Default View")) {
                // The default view supplies direction, pan, zoom, text scale and exaggeration, but
                // its extents are dropped in favour of those just computed, which cover the loaded
                // items. The scale is then worked out again for them.
                const TWorldDim kept = WorldDim;
                Restore_View(*b);
                const double exag = WorldDim.VertExag;
                WorldDim = kept;
                WorldDim.VertExag = exag;
                CalculateWorldScaleAndTranslation(false);
                view_applied = true;
            } else if (!first) {
                AddBookmark(false, "Default View");
            }
            if (!Append) {
                NativePaths = NativeResourcePaths;
                // Has to come after the default view is added, because AddBookmark calls
                // FileModified.
                fSaved = true;
                if (!view_applied) Zoom_To_Fit();
                ReportNextFilePaint = true;
            } else if (NativeResourcePaths) {
                NativePaths = true;
            }
            result = true;
        }
    } catch (const std::exception& e) {
        Message_Dlg("Error reading \"" + FileName + "\" - " + e.what(), mtError, {mbOK});
        result = false;
    }
    // Reached after success, cancellation and reported errors alike, so Lock and UnLock stay
    // paired.
    LoadingDisplayGraphic = false;
    Tree_Changed();
    UnLock();
    if (!Append) Loading_Finished();
    return result;
}

void TZb3D_View::Write_Scene_File(const std::string& FileName)
{
    // Stores the current direction, zoom and pan in the default view first, so the file opens
    // again as the scene looks now.
    Update_Default_View();
    TZb3DFile f;
    // Errors are not shown by the writer; they come back in FLastError and leave here as an
    // exception.
    f.FInteractiveErrors = false;
    f.FBackgroundColor = Background;
    f.FEmbedReferencedImages = EmbedImages;
    f.FKeepPaths = NativePaths;
    f.x_min = WorldDim.West, f.x_max = WorldDim.East;
    f.y_min = WorldDim.South, f.y_max = WorldDim.North;
    f.z_min = WorldDim.Down, f.z_max = WorldDim.Up;
    if (!f.SaveTreeToFile(FileName, *this, Index_Of(Legends_Node()), Index_Of(Data_Node()), CoordSystem,
                          WorldDim.VertExag))
        throw Exception(f.FLastError);
}

bool TZb3D_View::LoadNativeFiles(const std::vector<std::string>& Files, bool Append, bool ImportedDocument)
{
    // LoadXMLFile keeps the window alive while it waits, so a second request can arrive during a
    // load; it is refused. The small guard object clears the flag on every way out, exceptions
    // included.
    if (Files.empty() || NativeLoading) return false;
    NativeLoading = true;
    struct TDone {
        bool& flag;
        ~TDone() { flag = false; }
    } done{NativeLoading};
    // All the files are checked before the first is loaded, so a bad one in the list is found
    // while the open scene is still intact.
    for (const std::string& f : Files) Validate_Native_Scene_File(f);
    // The open scene as it stands, edits included, in a private temporary file.
    const std::string old_name = fFileName, old_dir = FCurrDir;
    const bool old_saved = fSaved, old_paths = NativePaths;
    std::string snapshot;
    if (!Scene_Is_Empty()) {
        try {
            snapshot = Unique_Temp_File_Name("", ".Vn3D");
            Write_Scene_File(snapshot);
        } catch (const std::exception&) {
            // Without a snapshot there is no way back, so the load stops here with the scene still
            // open and the partial file is removed.
            if (!snapshot.empty()) std::remove(snapshot.c_str());
            throw Exception("Unable to preserve the current Zembra3D scene.");
        }
        // Writing the snapshot can add a default view and so mark the scene as modified, though
        // nothing was changed by the user.
        fSaved = old_saved;
        NativePaths = old_paths;
    }
    try {
        // The first file replaces the scene unless Append is set, and the later ones join it:
        // three files with Append false load as false, true, true.
        for (std::size_t k = 0; k < Files.size(); ++k)
            if (!LoadXMLFile(Files[k], Append || k > 0, "", true))
                throw Exception("Unable to load Zembra3D file: " + Files[k]);
    } catch (...) {
        // A pending abort would cancel the loading of the snapshot as well, so it is cleared
        // first.
        Clear_Global_Abort();
        bool restored = true;
        if (snapshot.empty()) {
            ClearTree();
            Reset_View();
        } else {
            // Passing old_dir makes relative file names resolve against the scene's own folder
            // instead of the temporary one.
            restored = LoadXMLFile(snapshot, false, old_dir, true);
        }
        // Loading the snapshot set the file name to the temporary file and marked the scene as
        // saved; the values from before the attempt go back.
        fFileName = old_name;
        FCurrDir = old_dir;
        fSaved = old_saved;
        NativePaths = old_paths;
        // A snapshot that did not load back stays on disk: it is the only copy of the scene.
        if (!restored) throw Exception("Unable to restore Zembra3D snapshot: " + snapshot);
        if (!snapshot.empty()) std::remove(snapshot.c_str());
        throw;
    }
    if (!snapshot.empty()) std::remove(snapshot.c_str());
    // LoadXMLFile has changed FCurrDir even when appending, so the old name and folder are put
    // back. An imported document becomes "untitled" and modified, so its source is not taken as
    // the file to save to; otherwise the first file gives name and folder.
    if (Append) {
        fFileName = old_name;
        FCurrDir = old_dir;
        FileModified();
    } else if (ImportedDocument) {
        fFileName = "untitled";
        FileModified();
    } else {
        fFileName = Files.front();
        FCurrDir = Extract_File_Path(Files.front());
        fSaved = true;
    }
    return true;
}
