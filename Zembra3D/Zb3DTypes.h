#pragma once
// The base of every 3D scene item: its kind (T3DKey, with the element tag that selects it),
// name and selection number, its node in the viewer's scene tree, offsets (world order: east,
// north, up) and transparency (an opacity, 0 invisible .. 1 opaque), and the virtual
// operations through which the viewer draws, loads, saves, converts and measures items. Items
// hold points in GL axes (X east, Y up, Z north) and draw geometry only through TDrawBase;
// only screen-only state (matrix, stipple, raster labels) calls OpenGL, and only while a
// context is current.
//
// The scene tree is reached through TScene_Tree_Node (check box, caption, images, item, walk
// over parent, first child and next sibling); TScene_Memory_Tree is the tree without widgets
// that batch code and tests hold. The viewer that owns a tree answers TScene_Frame.
//
// Every item element carries the attribute "Enabled" (the node's check box) and the children
// "NAME", "X_OFFSET", "Y_OFFSET", "OFFSET"; an element an item cannot read completely makes
// XMLRead false and the reader drops it. Bad numbers raise EConvertError out of XMLRead. GUI
// thread only: the GLID counter and the ignore-missing-files flag are process-wide.

#include "Zembra3D/DrawBase.h"
#include "Zembra3D/World_Dim.h"
#include "core/Vector3.h"

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

enum T3DKey {
    tdNone, tdGroup, tdEndGroup, tdBitmap, tdDrapeGrid, tdTranspDrapeGrid, tdElevGrid, tdFlatGrid, tdValueGrid,
    tdVertGrid, tdLine, tdPolyline, tdTriangle, tdTriangleList, tdHtCube, tdBoring, tdRadiusBoring, td3DModel,
    tdEnd3DModel, tdSlice, tdIsoSurface, tdEndIsoSurface, tdDisks, tdPolygon, tdText, tdBmpText, tdVTank, tdHTank,
    tdLines, tdInfo, tdLegendItem, tdLegend, tdLabel, tdLogo, tdCones, tdSpheres, tdOblates, tdStratUnit,
    tdMorphModel, tdCutout, tdXIsoSurface, tdBillboard, tdClipBmp, tdArrow, tdPatLegend, td3DColor,
    tdVertColorGrid, tdColorSlice, tdCubes, tdPoints, tdMorphVoxel, tdTriangleNet, tdScalebar, tdOrb, tdLithology
};
inline constexpr int T3DKey_Count = 55;

// The display name of a kind ("Group", "PatLegend " with its trailing blank ...).
extern const char* const T3DKeyNames[T3DKey_Count];
// The scene-tree image of a kind; -1 none.
int T3DKey_Image(T3DKey key);
// The element tag table; exact and case-sensitive, any other tag tdNone.
T3DKey Scene_Tag_To_Kind(const std::string& Tag);
// The tag an item of the kind writes ("" for kinds no element selects).
std::string Scene_Kind_Tag(T3DKey key);
// Where a scene file holds an element of the kind: inside groups, in "LEGENDS", or nowhere
// (legacy markers, model children and legend pieces known to the tag table only).
enum TScene_Place { spNowhere, spGroups, spLegends };
TScene_Place Scene_Kind_Place(T3DKey key);

enum TDrawMode { dmOpaque, dmTransparent, dmObj };

class T3DBase;
class TPatternTableList;
class TScreen_Layout;

// What the scene items use of the viewer frame that owns their tree.
class TScene_Frame {
public:
    virtual ~TScene_Frame() = default;
    virtual TColor Background_Color() const = 0;
    virtual bool Printing() const = 0;
    // The folder of the open scene file.
    virtual std::string CurrDir() const = 0;
    virtual float TextScaler() const = 0;
    // The OpenGL panel: size in pixels and near-plane value.
    virtual int GL_Width() const = 0;
    virtual int GL_Height() const = 0;
    virtual double GL_Near() const = 0;
    virtual bool EmbedReferencedImages() const = 0;
    // Reads the OpenGL error state and reports an error with the operation's label; true when
    // there was one.
    virtual bool OpenGLErrorCheck(const std::string& Operation) = 0;
    // The viewer's extents with its vertical exaggeration; null for a frame without them
    // (the glyphs then draw unexaggerated).
    virtual const TWorldDim* World_Dim() const { return nullptr; }
    // The camera zoom and the height of the scene in scene units, for raster text.
    virtual double Zoom() const { return 1; }
    virtual double SceneHeight() const { return 0; }
    // The scene's XY units are decimal degrees (grids then raise their triangle cut-off).
    virtual bool XY_Decimal_Degrees() const { return false; }
    // The viewer's pattern table of a legend type (a TLegendType); null when it has none.
    virtual const TPatternTableList* Pattern_Table(int /*legend_type*/) const { return nullptr; }
    // Where the legends and raster captions of the pass being drawn sit; null for a frame that
    // lays none out.
    virtual TScreen_Layout* Screen_Layout() { return nullptr; }
};

// One node of a scene tree. It carries (and a memory tree owns) one item.
class TScene_Tree_Node {
public:
    virtual ~TScene_Tree_Node() = default;
    virtual bool Checked() const = 0;
    virtual void SetChecked(bool on) = 0;
    // Shows (or hides) an enabled plain check box; the caption becomes editable.
    virtual void Show_Check_Box(bool shown) = 0;
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;
    virtual void SetImages(int image, int second_image) = 0;
    virtual T3DBase* Item() const = 0;
    virtual TScene_Tree_Node* Parent() const = 0;
    virtual TScene_Tree_Node* FirstChild() const = 0;
    virtual TScene_Tree_Node* NextSibling() const = 0;
    // 0 for a top-level node.
    virtual int Level() const = 0;
    // The viewer frame that owns the tree; null for a tree without one.
    virtual TScene_Frame* Frame() const = 0;
    // A new last child node (null when the tree cannot grow), and the item it holds: the tree
    // owns both. Remove frees the node with its item and subtree.
    virtual TScene_Tree_Node* Add_Child();
    virtual void Put_Item(std::unique_ptr<T3DBase> item);
    virtual void Remove();
};

class TScene_Memory_Tree;

class TScene_Memory_Node : public TScene_Tree_Node {
public:
    bool Checked() const override { return checked_; }
    void SetChecked(bool on) override { checked_ = on; }
    void Show_Check_Box(bool shown) override { check_box_ = shown, editable_ = true; }
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }
    void SetImages(int image, int second_image) override { image_ = image, second_image_ = second_image; }
    T3DBase* Item() const override { return item_.get(); }
    TScene_Tree_Node* Parent() const override { return parent_; }
    TScene_Tree_Node* FirstChild() const override;
    TScene_Tree_Node* NextSibling() const override;
    int Level() const override;
    TScene_Frame* Frame() const override;
    TScene_Tree_Node* Add_Child() override;
    void Put_Item(std::unique_ptr<T3DBase> item) override;
    void Remove() override;

    void SetItem(std::unique_ptr<T3DBase> item);
    bool Has_Check_Box() const { return check_box_; }
    int Image() const { return image_; }
    const std::vector<std::unique_ptr<TScene_Memory_Node>>& Children() const { return children_; }

private:
    friend class TScene_Memory_Tree;
    TScene_Memory_Tree* tree_ = nullptr;
    TScene_Memory_Node* parent_ = nullptr;
    std::vector<std::unique_ptr<TScene_Memory_Node>> children_;
    std::unique_ptr<T3DBase> item_;
    std::string text_;
    bool checked_ = false, check_box_ = false, editable_ = false;
    int image_ = -1, second_image_ = -1;
};

// A scene tree without widgets; it frees its items with their nodes.
class TScene_Memory_Tree {
public:
    explicit TScene_Memory_Tree(TScene_Frame* frame = nullptr) : frame_(frame) {}
    // A new last child of parent (null: a new top-level node).
    TScene_Memory_Node* Add(TScene_Memory_Node* parent);
    // Frees the node, its item and its subtree.
    void Delete(TScene_Memory_Node* node);
    // Moves a node with its subtree: first or last child of parent (null: top level), or right
    // after a sibling. A move into the node's own subtree does nothing and answers false.
    bool Move_First(TScene_Memory_Node* node, TScene_Memory_Node* parent);
    bool Move_Last(TScene_Memory_Node* node, TScene_Memory_Node* parent);
    bool Move_After(TScene_Memory_Node* node, TScene_Memory_Node* sibling);
    const std::vector<std::unique_ptr<TScene_Memory_Node>>& Roots() const { return roots_; }
    TScene_Frame* Frame() const { return frame_; }

private:
    friend class TScene_Memory_Node;
    std::vector<std::unique_ptr<TScene_Memory_Node>>& Siblings_Of(TScene_Memory_Node* node);
    std::unique_ptr<TScene_Memory_Node> Take(TScene_Memory_Node* node);
    bool Movable(const TScene_Memory_Node* node, const TScene_Memory_Node* place) const;
    TScene_Frame* frame_;
    std::vector<std::unique_ptr<TScene_Memory_Node>> roots_;
};

class T3DBase {
public:
    T3DBase(T3DKey AKey, const std::string& AnID, TScene_Tree_Node* AParent);
    virtual ~T3DBase() = default;
    T3DBase(const T3DBase&) = delete;
    T3DBase& operator=(const T3DBase&) = delete;

    virtual bool SkipInPass(TDrawMode DrawMode) const;
    virtual void SetTransparency(double Value);
    virtual void Draw(TDrawBase* dObj, bool Fast, TDrawMode DrawMode) = 0;
    // The legacy line-based text form; nothing in the base.
    virtual void Write(std::ostream& F, int Level, bool Enabled);
    // The base reads the enabled state and answers false.
    virtual bool XMLRead(pugi::xml_node PXNode);
    // Adds the item's element under PXNode; nothing in the base.
    virtual void XMLWrite(pugi::xml_node PXNode);
    virtual void AdjustCoordinates(TGConvert& Converter);
    virtual void UpdateDim(TWorldDim& Dim);
    // An item that only keeps its element to write it back (its kind, or part of it, is not
    // built yet): a scene holding one did not load completely.
    virtual bool Kept_Unread() const { return false; }

    void Show() { FVisible = true; }
    void Hide() { FVisible = false; }
    bool Visible() const { return FVisible; }
    // Every node from the item's own up to (not including) the top level is ticked.
    bool Enabled() const;

    double Transparency() const { return FTransparency; }
    double XOffset() const { return FXOffset; }
    double YOffset() const { return FYOffset; }
    double ZOffset() const { return FZOffset; }
    void SetXOffset(double v);
    void SetYOffset(double v);
    void SetZOffset(double v);
    TScene_Tree_Node* ParentNode() const { return FParent; }
    TScene_Frame* AnR3D() const { return ParentFrame; }

    // File references: "EMBED" (any case) stays; any other name is made a full path (with a
    // viewer frame the current directory first becomes the project folder).
    std::string ExpandFileRef(const std::string& Name) const;
    // Finds a referenced file that has moved; may ask through the dialog service.
    bool LocateMissingFile(std::string& FileName, const std::string& Mask) const;
    static std::string File_Filter(const std::string& Mask);
    static std::string File_Mask(const std::string& FileName);
    static std::string Tabs(int Level);
    static std::string On_Off_Text(bool Flag);
    static TVector3 CopyVector(const TVector3& V) { return V; }
    static TFVector3 CopyColor(const TFVector3& V) { return V; }

    bool MissingFile = false;
    bool OffsetZero = true;
    TScene_Frame* ParentFrame = nullptr;
    T3DKey Key;
    bool Changed = false;
    std::string ID;
    std::uint32_t GLID;

protected:
    // The common children of item elements: NAME (also the caption), X_OFFSET, Y_OFFSET,
    // OFFSET; true when the child was one of them.
    bool Read_Common_Child(pugi::xml_node c);
    // The element with "Enabled" and the common children, in the writers' order.
    pugi::xml_node Write_Common_Element(pugi::xml_node parent, const char* tag) const;
    // The opening and closing steps of every Draw: offsets, the object name, then afterwards
    // the offsets undone and the OpenGL error check with the item's label (true when it found an
    // error).
    void Begin_Draw(TDrawBase* dObj, TDrawMode DrawMode);
    bool End_Draw(TDrawBase* dObj, TDrawMode DrawMode, const std::string& label);
    std::string Caption() const { return FParent ? FParent->Text() : ID; }
    // A locale number, and a GL point as X, Z, Y with tabs, for the legacy text form.
    static std::string Legacy_Float(double v);
    static std::string Legacy_Point(const TVector3& v);
    void Write_Open_Line(std::ostream& F, int Level, bool Enabled, const char* tag) const;
    static void Write_Close_Line(std::ostream& F, int Level, const char* tag);

private:
    double FTransparency = 1;
    double FXOffset = 0, FYOffset = 0, FZOffset = 0;
    bool FVisible = true;
    TScene_Tree_Node* FParent;
    void Update_Offset_Zero();
};

void Draw_Scene_Tree_Item(TScene_Tree_Node* Node, TDrawBase* dObj, bool Fast, TDrawMode DrawMode);
void Set_Tree_Item_Checkbox(TScene_Tree_Node* Node, bool Value);
// The open project's folder with a frame, else the current directory; ends with '/'.
std::string Scene_Base_Folder(const TScene_Frame* Frame);
// The colour: white in place of black on a black background of the OpenGL view.
T3DColor Screen_Color(const TDrawBase* dObj, const TScene_Frame* Frame, const T3DColor& Color);
// Once the user ticks "Ignore missing files" the searches stay silent for the process.
bool& Ignore_Missing_Files();

// The item of a kind, created into node with an empty name through the reader registry
// (Scene_Readers.h); null for kinds whose family has not registered.
std::unique_ptr<T3DBase> Create_Scene_Item(T3DKey Key, TScene_Tree_Node* Node);
// Reads the item elements under element into new nodes under parent (null: top level),
// widening Dim: tags that are no group item kind (legend kinds included) are reported and
// skipped, unreadable items dropped, groups read their nested elements into their own node.
// False when an element of a kind not built yet was met: it is kept as an opaque item and
// reported as a warning line.
bool Read_Scene_Items(pugi::xml_node element, TScene_Memory_Tree& Tree, TScene_Memory_Node* Parent, TWorldDim& Dim);
