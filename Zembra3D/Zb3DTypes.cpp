/*
 * Holds the lookup tables for scene item kinds, a widget-free scene tree, and the state and steps
 * that items share. A kind's enum value indexes its tag, image and display name, so reading an
 * element and writing it back go through the same rows. In the memory tree each node sits in its
 * parent's child list, or in the root list, as a unique_ptr; moving a node means taking that
 * pointer out and inserting it elsewhere. An item keeps its node and the node's frame from
 * construction on, and takes its tick and caption from the node. Begin_Draw and End_Draw bracket
 * an item's drawing and must be called as a pair. The search for missing files tries known folders
 * first and asks the user last, unless a process-wide flag silences it.
 */
#include "Zembra3D/Zb3DTypes.h"

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/Scene_Xml.h"
#include "core/Conversions.h"
#include "platform/Dialogs.h"
#include "settings/ProjectData.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <strings.h>
#include <unistd.h>

#include <GL/gl.h>

namespace fs = std::filesystem;

namespace {

// A row's position is the kind's enum value, so a kind inserted into T3DKey needs its row at the
// same place here and in T3DKeyNames, with T3DKey_Count raised. A row left out at the end would be
// zero-filled, giving a null Tag that the string comparisons cannot take.
struct TKind_Row {
    const char* Tag;
    int Image;
};

// Tag and tree image per kind, in T3DKey order.
const TKind_Row Kind_Rows[T3DKey_Count] = {
    {"", -1},          {"GROUP", 7},        {"/GROUP", -1},       {"BITMAP", 8},       {"IMAGE_DRAPE", 18},
    {"TRANSP_IMAGE_DRAPE", 18}, {"ELEVGRID", 6}, {"FLATGRID", 5}, {"DRAPED_VALUE_GRID", -1}, {"VERTGRID", 26},
    {"LINE", 11},      {"POLYLINE", 12},    {"TRIANGLE", 13},     {"TRI_LIST", 14},    {"HT_CUBE", 15},
    {"BORING", 9},     {"RBORING", 10},     {"MODEL3D", 16},      {"/MODEL3D", -1},    {"SLICE", -1},
    {"ISOSURFACE", 24}, {"/ISOSURFACE", -1}, {"DISKS", 25},       {"POLYGON", 17},     {"TEXT", 19},
    {"BMPTEXT", 28},   {"VTANK", 20},       {"HTANK", 20},        {"LINES", 11},       {"INFO", 27},
    {"LEGENDITEM", -2}, {"LEGEND", 29},     {"LABEL", 42},        {"LOGO", 43},        {"CONES", 30},
    {"SPHERES", 31},   {"OBLATES", 32},     {"STRATUNIT", 33},    {"MORPH_MODEL", 34}, {"", 37},
    {"", 38},          {"BILLBOARD", -1},   {"CLIP_BITMAP", 8},   {"ARROW", 35},       {"PATLEGEND", 29},
    {"COLOR3D", 39},   {"COLORFENCE", 40},  {"", -1},             {"CUBES", -1},       {"POINTS", 44},
    {"VOXEL_MORPH", 45}, {"TRI_NET", -1},   {"SCALEBAR", -1},     {"ORB", -1},         {"LITH_MODEL", -1}};

std::uint32_t Next_GLID()
{
    static std::uint32_t counter = 0;
    // Unsigned overflow wraps 4294967295 to 0, and the second increment turns that into 1, so no
    // item gets the number 0.
    if (++counter == 0) ++counter;
    return counter;
}

// An offset of 5e-8 counts as zero: it is kept and written to the file but does not shift the
// drawing.
bool Near_Zero(double v) { return std::fabs(v) <= 1e-7; }

// A folder counts as existing too. fs::exists throws when the state of the path cannot be
// determined.
bool Exists(const std::string& name) { return !name.empty() && fs::exists(fs::path(name)); }

// An empty folder stays empty, so joining it with "a.bmp" gives the relative "a.bmp" and not
// "/a.bmp" in the root.
std::string With_Slash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// Only '/' separates folders here: "maps/a.bmp" gives "a.bmp", and a name ending in '/' gives an
// empty string.
std::string Bare_Name(const std::string& name)
{
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

bool Ends_With_No_Case(const std::string& s, const std::string& end)
{
    // The length test must come first, because the pointer would otherwise start before the
    // string. An empty end matches every string.
    return s.size() >= end.size() && strcasecmp(s.c_str() + s.size() - end.size(), end.c_str()) == 0;
}

std::string Current_Folder() { return With_Slash(fs::current_path().generic_string()); }

std::string Project_Folder() { return Project ? With_Slash(Project->Folder()) : std::string(); }

}  // namespace

const char* const T3DKeyNames[T3DKey_Count] = {
    "None",        "Group",         "End Group",         "Bitmap",       "Drape Grid",   "Transparent Drape Grid",
    "Elevation Grid", "Flat Grid",  "Value Grid",        "Fence Grid",   "Line",         "Polyline",
    "Triangle",    "Triangle List", "HtCube",            "Boring",       "Radius Boring", "3DModel",
    "End3DModel",  "Slice",         "Iso-Surface",       "EndIsoSurface", "Disks",       "Polygon",
    "Text",        "Bmp Text",      "Vert Tank",         "Horz Tank",    "Lines",        "Info",
    "LegendItem",  "Legend",        "Label",             "Logo",         "Cones",        "Spheres",
    "Oblates",     "Strat Unit",    "Morph Model",       "Cutout",       "X IsoSurface", "Billboard",
    "ClipBmp",     "Arrow",         "PatLegend ",        "3DColorModel", "Color Fence",  "Color Slice",
    "Cubes",       "Points",        "Morph Voxel Model", "Triangle Network", "Scalebar", "Orb",
    "Lithology"};

// The range test also covers values cast from outside the enum. tdLegendItem gives -2, so a test
// for "no image" must not compare with -1 alone.
int T3DKey_Image(T3DKey key) { return key >= 0 && key < T3DKey_Count ? Kind_Rows[key].Image : -1; }

T3DKey Scene_Tag_To_Kind(const std::string& Tag)
{
    // Some kinds have an empty tag in the table; without this test an empty tag would match the
    // first of them after row 0, tdCutout.
    if (Tag.empty()) return tdNone;
    // A second spelling for this kind: Scene_Kind_Tag gives "RBORING" for it, so this tag is read
    // but does not come back from the table.
    if (Tag == "CYLINDERS") return tdRadiusBoring;
    for (int k = 1; k < T3DKey_Count; ++k)
        if (Tag == Kind_Rows[k].Tag) return static_cast<T3DKey>(k);
    return tdNone;
}

std::string Scene_Kind_Tag(T3DKey key) { return key >= 0 && key < T3DKey_Count ? Kind_Rows[key].Tag : ""; }

TScene_Place Scene_Kind_Place(T3DKey key)
{
    switch (key) {
    case tdLabel:
    case tdLegend:
    case tdPatLegend:
    case tdLogo:
    case tdScalebar:
        return spLegends;
    case tdNone:
    case tdEndGroup:
    case tdEnd3DModel:
    case tdEndIsoSurface:
    case tdBoring:
    case tdTranspDrapeGrid:
    case tdValueGrid:
    case tdSlice:
    case tdLegendItem:
    case tdCutout:
    case tdXIsoSurface:
    case tdColorSlice:
        return spNowhere;
    // A kind added to the enum and not listed above falls into spGroups, so legend kinds and mere
    // markers must be named explicitly. The comparison turns away numbers outside the enum.
    default:
        return key > tdNone && key < T3DKey_Count ? spGroups : spNowhere;
    }
}

// ---------------------------------------------------------------- memory tree

TScene_Tree_Node* TScene_Memory_Node::FirstChild() const
{
    return children_.empty() ? nullptr : children_.front().get();
}

TScene_Tree_Node* TScene_Memory_Node::NextSibling() const
{
    // The const_cast only serves the signature of Siblings_Of; nothing is changed. The position is
    // searched anew at each call, so walking a long child list this way takes quadratic time.
    const auto& siblings = tree_->Siblings_Of(const_cast<TScene_Memory_Node*>(this));
    // Comparing k + 1 with the size avoids the underflow of size() - 1 on an empty list and leaves
    // the last node to the null answer.
    for (std::size_t k = 0; k + 1 < siblings.size(); ++k)
        if (siblings[k].get() == this) return siblings[k + 1].get();
    return nullptr;
}

int TScene_Memory_Node::Level() const
{
    int level = 0;
    for (const TScene_Memory_Node* p = parent_; p; p = p->parent_) ++level;
    return level;
}

// Relies on tree_, which TScene_Memory_Tree::Add sets; a node built on its own has none and must
// not be asked.
TScene_Frame* TScene_Memory_Node::Frame() const { return tree_->Frame(); }

TScene_Tree_Node* TScene_Tree_Node::Add_Child() { return nullptr; }
// The unnamed parameter still takes ownership, so an item given to a tree that does not override
// this is destroyed by the call.
void TScene_Tree_Node::Put_Item(std::unique_ptr<T3DBase>) {}
void TScene_Tree_Node::Remove() {}

TScene_Tree_Node* TScene_Memory_Node::Add_Child() { return tree_->Add(this); }
void TScene_Memory_Node::Put_Item(std::unique_ptr<T3DBase> item) { SetItem(std::move(item)); }
// Destroys the node it is called on, so the caller must not touch the node, its item or its
// children afterwards.
void TScene_Memory_Node::Remove() { tree_->Delete(this); }

// An item already held is destroyed, and pointers obtained earlier from Item() then dangle.
void TScene_Memory_Node::SetItem(std::unique_ptr<T3DBase> item) { item_ = std::move(item); }

// The list is found through the node's current parent_, so this must be called before parent_ is
// changed.
std::vector<std::unique_ptr<TScene_Memory_Node>>& TScene_Memory_Tree::Siblings_Of(TScene_Memory_Node* node)
{
    return node->parent_ ? node->parent_->children_ : roots_;
}

TScene_Memory_Node* TScene_Memory_Tree::Add(TScene_Memory_Node* parent)
{
    auto node = std::make_unique<TScene_Memory_Node>();
    node->tree_ = this;
    node->parent_ = parent;
    auto& list = parent ? parent->children_ : roots_;
    list.push_back(std::move(node));
    // The node lives on the heap and the vector holds only its pointer, so the returned address
    // stays valid while the list grows or the node is moved.
    return list.back().get();
}

// The node must not be null, since Siblings_Of reads its parent. It may already be destroyed
// inside remove_if, when the next pointer is moved over it; the predicate compares addresses only
// and does not read the node.
void TScene_Memory_Tree::Delete(TScene_Memory_Node* node)
{
    auto& list = Siblings_Of(node);
    list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == node; }), list.end());
}

// The node must be in the list of its parent, as Add and the moves leave it, because the search
// result is used without a test for end. The taken node still has its old parent_, which the
// caller must set before inserting it.
std::unique_ptr<TScene_Memory_Node> TScene_Memory_Tree::Take(TScene_Memory_Node* node)
{
    auto& list = Siblings_Of(node);
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == node; });
    std::unique_ptr<TScene_Memory_Node> taken = std::move(*it);
    list.erase(it);
    return taken;
}

bool TScene_Memory_Tree::Movable(const TScene_Memory_Node* node, const TScene_Memory_Node* place) const
{
    // Walks from the target up to the top level. Meeting the node there means it would end up
    // owning itself, cut off from the roots; place itself counts, so a node cannot become its own
    // child. A null place is the top level and accepts any node.
    for (const TScene_Memory_Node* p = place; p; p = p->parent_)
        if (p == node) return false;
    return node != nullptr;
}

bool TScene_Memory_Tree::Move_First(TScene_Memory_Node* node, TScene_Memory_Node* parent)
{
    if (!Movable(node, parent)) return false;
    auto taken = Take(node);
    taken->parent_ = parent;
    // The target can be the very list the node was taken from, so the insert position is asked for
    // only after the removal.
    auto& list = parent ? parent->children_ : roots_;
    list.insert(list.begin(), std::move(taken));
    return true;
}

bool TScene_Memory_Tree::Move_Last(TScene_Memory_Node* node, TScene_Memory_Node* parent)
{
    if (!Movable(node, parent)) return false;
    auto taken = Take(node);
    taken->parent_ = parent;
    (parent ? parent->children_ : roots_).push_back(std::move(taken));
    return true;
}

bool TScene_Memory_Tree::Move_After(TScene_Memory_Node* node, TScene_Memory_Node* sibling)
{
    // A null sibling has to be refused here, as Movable would read it as the top level.
    if (!sibling || sibling == node || !Movable(node, sibling)) return false;
    auto taken = Take(node);
    taken->parent_ = sibling->parent_;
    auto& list = Siblings_Of(sibling);
    // The sibling is looked up after Take, because the removal may have shifted it. With A, B, C
    // and A moved after C, the list is first B, C; C is then at index 1 and A goes in at index 2,
    // giving B, C, A.
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == sibling; });
    list.insert(it + 1, std::move(taken));
    return true;
}

// ---------------------------------------------------------------- T3DBase

T3DBase::T3DBase(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent)
    : Key(AKey), ID(AnID), GLID(Next_GLID()), FParent(AParent)
{
    // The frame is read once, here. An item built without a node has no frame, so its file search
    // asks no questions and End_Draw makes no OpenGL error check.
    ParentFrame = AParent ? AParent->Frame() : nullptr;
    if (AParent) AParent->SetImages(T3DKey_Image(AKey), T3DKey_Image(AKey));
}

bool T3DBase::SkipInPass(TDrawMode DrawMode) const
{
    // True means leave the item out. With opacity 0.4 the opaque pass skips it and the transparent
    // pass draws it; with 1 it is the other way round, so an item shows in one of the two passes.
    // dmObj skips nothing.
    switch (DrawMode) {
    case dmOpaque: return FTransparency < 1;
    case dmTransparent: return FTransparency >= 1;
    default: return false;
    }
}

void T3DBase::SetTransparency(double Value)
{
    const double v = std::clamp(Value, 0.0, 1.0);
    if (v != FTransparency) FTransparency = v;
}

void T3DBase::Write(std::ostream&, int, bool) {}

bool T3DBase::XMLRead(pugi::xml_node PXNode)
{
    if (FParent) FParent->SetChecked(XML_Read_Enabled(PXNode));
    return false;
}

void T3DBase::XMLWrite(pugi::xml_node) {}

void T3DBase::AdjustCoordinates(TGConvert& Converter)
{
    // The converter works on local copies and the results go back through the setters, so that
    // OffsetZero is worked out again.
    double x = FXOffset, y = FYOffset, z = FZOffset;
    Converter.ConvertWidth(x);
    Converter.ConvertHeight(y);
    Converter.ConvertZ(z);
    SetXOffset(x);
    SetYOffset(y);
    SetZOffset(z);
}

void T3DBase::UpdateDim(TWorldDim&) {}

bool T3DBase::Enabled() const
{
    // The walk stops at level 0, so the tick of a top-level node has no effect, and an item
    // without a node counts as enabled.
    for (const TScene_Tree_Node* n = FParent; n && n->Level() > 0; n = n->Parent())
        if (!n->Checked()) return false;
    return true;
}

// Begin_Draw and End_Draw both branch on this flag, so offsets must not change between the two
// calls. All three setters refresh it.
void T3DBase::Update_Offset_Zero() { OffsetZero = Near_Zero(FXOffset) && Near_Zero(FYOffset) && Near_Zero(FZOffset); }

void T3DBase::SetXOffset(double v)
{
    if (v == FXOffset) return;
    FXOffset = v;
    Update_Offset_Zero();
}

void T3DBase::SetYOffset(double v)
{
    if (v == FYOffset) return;
    FYOffset = v;
    Update_Offset_Zero();
}

void T3DBase::SetZOffset(double v)
{
    if (v == FZOffset) return;
    FZOffset = v;
    Update_Offset_Zero();
}

// False leaves the child to the calling reader, which can then try its own element names. A name
// goes to the node as well as to ID, because Caption prefers the node's text while
// Write_Common_Element writes ID.
bool T3DBase::Read_Common_Child(pugi::xml_node c)
{
    if (XML_Name_Is(c, "NAME")) {
        ID = c.text().get();
        if (FParent) FParent->SetText(ID);
    } else if (XML_Name_Is(c, "X_OFFSET")) SetXOffset(XML_Read_Float(c));
    else if (XML_Name_Is(c, "Y_OFFSET")) SetYOffset(XML_Read_Float(c));
    else if (XML_Name_Is(c, "OFFSET")) SetZOffset(XML_Read_Float(c));
    else return false;
    return true;
}

pugi::xml_node T3DBase::Write_Common_Element(pugi::xml_node parent, const char* tag) const
{
    pugi::xml_node e = parent.append_child(tag);
    // An item without a node has no tick and is written as enabled.
    e.append_attribute("Enabled") = Bool_To_XML_Text(FParent ? FParent->Checked() : true);
    e.append_child("NAME").text() = ID.c_str();
    XML_Write_Float(e, "X_OFFSET", FXOffset);
    XML_Write_Float(e, "Y_OFFSET", FYOffset);
    XML_Write_Float(e, "OFFSET", FZOffset);
    return e;
}

void T3DBase::Begin_Draw(TDrawBase* dObj, TDrawMode DrawMode)
{
    // For dmObj the offsets are added in world order, so those of enclosing items accumulate.
    // Otherwise they are swapped into GL axes: 10 east, 20 north and 5 up become a translation by
    // (10, 5, 20). The matrix is touched only with a current context, but dObj receives the offset
    // in either case.
    if (!OffsetZero) {
        if (DrawMode == dmObj) {
            dObj->XYZOffset.X += FXOffset;
            dObj->XYZOffset.Y += FYOffset;
            dObj->XYZOffset.Z += FZOffset;
        } else {
            if (Scene_GL_Current()) {
                glPushMatrix();
                glTranslated(FXOffset, FZOffset, FYOffset);
            }
            dObj->SetOffset(FXOffset, FZOffset, FYOffset);
        }
    }
    dObj->SetObjName(Caption());
}

bool T3DBase::End_Draw(TDrawBase* dObj, TDrawMode DrawMode, const std::string& label)
{
    // Repeats the tests of Begin_Draw, so it needs the same DrawMode, offsets and context state.
    // Returning from a Draw without coming here would leave a matrix pushed, or the export offset
    // shifted for the items that follow.
    if (!OffsetZero) {
        if (DrawMode == dmObj) {
            dObj->XYZOffset.X -= FXOffset;
            dObj->XYZOffset.Y -= FYOffset;
            dObj->XYZOffset.Z -= FZOffset;
        } else {
            if (Scene_GL_Current()) glPopMatrix();
            dObj->ZeroOffset();
        }
    }
    return ParentFrame && Scene_GL_Current() && ParentFrame->OpenGLErrorCheck(label);
}

std::string T3DBase::Legacy_Float(double v) { return Float_To_General_Text(v, User_Format); }

std::string T3DBase::Legacy_Point(const TVector3& v)
{
    return Legacy_Float(v.X) + "\t" + Legacy_Float(v.Z) + "\t" + Legacy_Float(v.Y);
}

void T3DBase::Write_Open_Line(std::ostream& F, int Level, bool Enabled, const char* tag) const
{
    F << Tabs(Level) << "<" << tag << ">" << On_Off_Text(Enabled) << ID << "\n";
}

void T3DBase::Write_Close_Line(std::ostream& F, int Level, const char* tag)
{
    F << Tabs(Level) << "</" << tag << ">\n";
}

// Levels up to 2 get no indent and level 4 gets two tabs. The test also keeps a small or negative
// level from turning into a huge unsigned length.
std::string T3DBase::Tabs(int Level) { return Level > 2 ? std::string(static_cast<std::size_t>(Level - 2), '\t') : ""; }

std::string T3DBase::On_Off_Text(bool Flag) { return Flag ? " <ON> " : " <OFF> "; }

// ---------------------------------------------------------------- file references

std::string T3DBase::ExpandFileRef(const std::string& Name) const
{
    // This changes the current directory of the whole process and does not restore it. It happens
    // before the test for "EMBED", so even an embedded reference has this effect.
    if (ParentFrame && Project && !Project->Folder().empty() && fs::is_directory(Project->Folder()))
        fs::current_path(Project->Folder());
    if (strcasecmp(Name.c_str(), "EMBED") == 0) return Name;
    // A relative name is resolved against the directory just set, and dots are folded by text
    // alone: with /jobs/p1 current, "maps/../a.bmp" gives "/jobs/p1/a.bmp". The file need not
    // exist.
    return fs::absolute(fs::path(Name)).lexically_normal().generic_string();
}

std::string T3DBase::File_Mask(const std::string& FileName)
{
    // The folder part is cut off first, so that a dot in a folder name is not taken for an
    // extension. "site.v2.grd" gives "*.grd".
    const std::string bare = Bare_Name(FileName);
    const std::size_t dot = bare.find_last_of('.');
    return dot == std::string::npos ? "*.*" : "*" + bare.substr(dot);
}

std::string T3DBase::File_Filter(const std::string& Mask)
{
    // The upper-case copy serves the search only; a mask that is not recognised is returned in its
    // own spelling, as both label and pattern.
    std::string upper = Mask;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (upper.find("VNMOD") != std::string::npos) return "Block Models (*.VnMod)|*.VnMod|Vantrel 15 (*.mod)|*.mod";
    if (upper.find("VNGRD") != std::string::npos)
        return "Grid Models (*.VnGrd)|*.VnGrd|Vantrel 15 Grid (*.grd)|*.grd";
    return Mask + "|" + Mask;
}

bool T3DBase::LocateMissingFile(std::string& FileName, const std::string& Mask) const
{
    if (FileName.empty()) return false;
    // Drops the asterisk, so that "*.bmp" leaves ".bmp" to append to names that lack it.
    const std::string ext = Mask.size() > 1 ? Mask.substr(1) : std::string();
    // Without a frame only the name as given or the current folder is tried, and no dialog
    // appears. FileName may come back with a folder or extension added even when the answer is
    // false.
    if (!ParentFrame) {
        if (FileName.find('/') == std::string::npos) FileName = Current_Folder() + FileName;
        if (Exists(FileName)) return true;
        if (!Ends_With_No_Case(FileName, ext)) FileName += ext;
        return Exists(FileName);
    }
    const std::string curr = With_Slash(ParentFrame->CurrDir());
    const std::string project = Project_Folder();
    if (FileName.find('/') == std::string::npos) {
        std::string name = FileName;
        if (!Ends_With_No_Case(name, ext)) name += ext;
        const std::string candidates[] = {curr + name, project + name,
                                          DNA ? With_Slash(DNA->Raster_Symbols_Folder) + name : name};
        // The last candidate is the default, so a name found nowhere still leaves this block
        // changed. The first existing candidate wins: scene folder, then project folder, then
        // symbol folder.
        FileName = candidates[2];
        for (const std::string& c : candidates)
            if (Exists(c)) {
                FileName = c;
                break;
            }
    }
    if (Exists(FileName)) return true;
    const bool folders_differ = strcasecmp(project.c_str(), curr.c_str()) != 0;
    // Finds a file that has moved along with its scene: "/old/maps/a.bmp" is looked for as "a.bmp"
    // in the folder of the scene file.
    if (folders_differ && Exists(curr + Bare_Name(FileName))) {
        FileName = curr + Bare_Name(FileName);
        return true;
    }
    if (Ignore_Missing_Files()) return false;
    // From here on FileName is the bare name, and it stays so for the caller if the user cancels.
    FileName = Bare_Name(FileName);
    TTaskDialog dialog;
    dialog.MainIcon = mtWarning;
    dialog.Title = FileName + " not found";
    dialog.Text = "\"" + FileName + "\" has been moved.\nUnable to locate in \"" + project + "\"" +
                  (folders_differ ? " or " + curr : std::string()) + " folder.\nDo you want to browse for this file?";
    dialog.CommonButtons = {mbCancel};
    const TModalResult browse = mrYes;
    dialog.Buttons.push_back({browse, "Browse...", ""});
    dialog.VerificationText = "Ignore missing files";
    dialog.BatchResult = mrCancel;
    dialog.Execute();
    // Stored before the button is looked at, so the tick counts even when the user cancels.
    Ignore_Missing_Files() = dialog.VerificationChecked;
    if (dialog.ModalResult != browse) return false;
    TOpenDialog open;
    open.Filter = File_Filter(Mask);
    open.FileName = FileName;
    open.Options = ofFileMustExist;
    if (!open.Execute() || open.FileName.empty()) return false;
    FileName = open.FileName;
    return true;
}

// ---------------------------------------------------------------- routines

void Draw_Scene_Tree_Item(TScene_Tree_Node* Node, TDrawBase* dObj, bool Fast, TDrawMode DrawMode)
{
    if (!Node || !Node->Item()) return;
    // The selection name must be set before drawing, so that what is drawn carries this item's
    // GLID. Only this node is drawn, not its children, and neither the ticks nor SkipInPass are
    // consulted here.
    if (dObj->SelectionMode()) dObj->SetSelectionName(Node->Item()->GLID);
    Node->Item()->Draw(dObj, Fast, DrawMode);
}

void Set_Tree_Item_Checkbox(TScene_Tree_Node* Node, bool Value)
{
    Node->Show_Check_Box(Value);
    Node->SetChecked(Value);
}

std::string Scene_Base_Folder(const TScene_Frame* Frame)
{
    // A frame without an open project also falls back to the current directory.
    return Frame && Project ? Project_Folder() : Current_Folder();
}

T3DColor Screen_Color(const TDrawBase* dObj, const TScene_Frame* Frame, const T3DColor& Color)
{
    // Only exact black is replaced; a red of 0.01 stays as it is. Color's fourth component is not
    // tested, and the white returned has 1 there whatever Color held. Drawing targets other than
    // TDrawGL keep black.
    if (dynamic_cast<const TDrawGL*>(dObj) && Frame && Color_Rgb_Part(Frame->Background_Color()) == 0 &&
        Color.Red == 0 && Color.Green == 0 && Color.Blue == 0)
        return T3DColor{1, 1, 1, 1};
    return Color;
}

// Returns a reference to the one flag, so callers set it by assigning to the call, as
// LocateMissingFile does.
bool& Ignore_Missing_Files()
{
    static bool ignore = false;
    return ignore;
}
