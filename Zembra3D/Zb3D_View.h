#pragma once
// The 3D viewer without its widgets: the view state (rotation, pan, zoom, world scale and
// extents), the fixed scene tree, the render cycle and its guards (Printing, Locked, Drawing),
// the drawing pass (reference decorations, then the scene objects opaque first and translucent
// second, then the translucent walls), lights and reference settings, the navigation
// arithmetic, picking and the saved views. The frame in Zembra3D/ui gives it an OpenGL panel
// and controls through the virtual Show_/Panel_ hooks; tests drive it with a recording drawer.
//
// Settings: program keys ZB3D BACKGROUND, ANIMATOR FPS and DEGREES_PER_FRAME; the viewer's own
// store (Zb3D_Settings_Store.h) sections REFERENCE (checked items and the six walls) and
// LIGHTS. Log lines go to Current_Logger. OpenGL is called only while a context is current.
// GUI thread only.

#include "Zembra3D/Bookmark.h"
#include "Zembra3D/Digitizer.h"
#include "Zembra3D/DrawGL.h"
#include "Zembra3D/PatternTables.h"
#include "Zembra3D/Screen_Layout.h"
#include "Zembra3D/View_Geometry.h"
#include "Zembra3D/Zb3DTypes.h"
#include "core/VnUnits.h"

#include <pugixml.hpp>

#include <map>
#include <memory>
#include <string>
#include <vector>

class TAxisLabels;
class TMemIniFile;

enum TViewTool { vtNone, vtEyedrop, vtPan, vtSpin, vtZoom };

// One wall of the scene box.
struct TGridOpRec {
    T3DColor LineColor{0, 0, 1, 1};
    bool Filled = false;
    T3DColor FillColor{1, 1, 0, 1};
    double Alpha = 1;
    int Columns = 10, Rows = 10;
    // The colours and fill of an OGRID element (World_Grid_Ops.cpp).
    void ReadXML(pugi::xml_node PxNode);
};

struct TLightRec {
    bool enabled = true;
    float Position[4] = {0, 0, 0, 0};
    float ambient[4] = {0.1f, 0.1f, 0.1f, 1}, diffuse[4] = {0.9f, 0.9f, 0.9f, 1}, specular[4] = {1, 1, 1, 1};
};

struct TNewLights {
    bool Ambient = false;
    TLightRec LightAbove, LightBelow;
    float SurfaceSpecular = 0, SurfaceShininess = 8;
};

// Section LIGHTS of the store (null: the defaults).
void Load_Light_Settings(const TMemIniFile* ini, TNewLights& lights);
void Save_Light_Settings(TMemIniFile* ini, const TNewLights& lights);

// Scene file types: by extension, or native when so taken; a native file whose first line is
// "<REFERENCE>" is the line-based legacy form.
enum TScene_File_Type { sfNative, sfLegacyXml, sfLegacyLines, sfOther };
TScene_File_Type Scene_File_Type(const std::string& FileName, bool TakeAsNative);
// Raises with the first reason a file is not a current native scene.
void Validate_Native_Scene_File(const std::string& FileName);

enum TMouse_Button { mbLeft, mbRight, mbMiddle };
enum TArrow_Key { akLeft, akRight, akUp, akDown };

class TZb3D_View : public TScene_Frame {
public:
    // Absolute indices of the fixed tree items.
    static constexpr int Reference_Index = 0, Orientation_Index = 1, Axes_Index = 2, World_Outline_Index = 3,
                         First_Wall_Index = 4, Labels_Index = 10, Tables_Index = 11, Views_Index = 17;
    // The walls in tree order (items 4 to 9).
    enum TWall { wTop, wBase, wWest, wNorth, wEast, wSouth };

    TZb3D_View();
    ~TZb3D_View() override;

    // ---- TScene_Frame
    TColor Background_Color() const override { return Background; }
    bool Printing() const override { return FPrinting; }
    std::string CurrDir() const override { return FCurrDir; }
    float TextScaler() const override { return FTextScaler; }
    int GL_Width() const override { return Panel_W; }
    int GL_Height() const override { return Panel_H; }
    double GL_Near() const override { return FNear; }
    bool EmbedReferencedImages() const override { return EmbedImages; }
    bool XY_Decimal_Degrees() const override { return CoordSystem.XY_Units == XY_DD; }
    const TPatternTableList* Pattern_Table(int legend_type) const override;
    TScreen_Layout* Screen_Layout() override { return &Layout; }
    // The legends and captions of the last pass drawn.
    TScreen_Layout Layout;
    // The pending OpenGL error, reported through Report_GL_Error; false without one.
    bool OpenGLErrorCheck(const std::string& Operation) override;
    // Logs and shows an error code (a stack underflow outside printing only once, silently).
    bool Report_GL_Error(const std::string& Operation, unsigned code);

    // ---- tree
    TScene_Memory_Tree& Tree() { return DataTV; }
    // The node at an absolute (pre-order) index, or null.
    TScene_Memory_Node* Node_At(int index) const;
    // The last two top-level nodes: they follow the saved views.
    TScene_Memory_Node* Legends_Node() const { return DataTV.Roots()[3].get(); }
    TScene_Memory_Node* Data_Node() const { return DataTV.Roots()[4].get(); }
    int Index_Of(const TScene_Tree_Node* node) const;
    TScene_Memory_Node* Views_Node() const { return Node_At(Views_Index); }
    int Tree_Count() const;
    bool Scene_Is_Empty() const { return Tree_Count() == EmptyCount; }

    // ---- render cycle
    // The empty scene: unit box, default view, walls and reference items from the store.
    void Reset_View();
    // The OpenGL state of a fresh context: switches, lights, the one orthographic projection
    // (stored for picking and off-screen tiles). Call with the context current.
    void Init_GL_State();
    void Render();
    // The paint handler: clears while not Ready, draws otherwise.
    void FormPaint();
    bool Draw();
    void Lock() { Locked = true; }
    void UnLock();
    void Render_ButtonClick();
    void AutoDrawClick(bool checked);
    bool AutoDraw() const { return FAutoDraw; }
    void SetPrinting(bool on) { FPrinting = on; }
    bool RenderingCancellationRequested();
    void Restore_Projection_Matrix();
    // The background colour button changed: the clear colour follows.
    void BkColorEdColorChange(TColor colour);
    // Checks or unchecks the children of a node at or after the Data node (all levels when
    // recursive) and repaints.
    void Check_Children(TScene_Tree_Node* node, bool checked, bool recursive);
    void OpenGLResize(int W, int H);

    // ---- drawing pass parts
    void Draw_Legends(TDrawBase* Drawer);
    void Draw_Scene_Objects();
    void Draw_World_Outline(bool OpaquePass);
    // The digitized points as red spheres and the pairs' segments as red lines, while the
    // digitizer is visible with entries (never in selection mode).
    void Draw_Digitizer_Markers();
    void CalculateWorldScaleAndTranslation(bool SetVertExag);
    void Zoom_To_Fit();
    double SceneHeight() const { return WorldDim.Up - WorldDim.Down; }
    void SetLighting();
    void SetLightPositions();
    void ApplySurfaceLuster();
    void Load_Reference_Settings();
    void Save_Reference_Settings();
    // The six axis-label captions from ZB3D REFERENCE_<side>_LABEL: a stored key replaces the
    // caption (also with an empty text, which hides that label), a missing one keeps it.
    void Load_Axis_Label_Captions();
    void Save_Axis_Label_Captions();

    // ---- scene reading (Zb3D_View_Scene.cpp)
    // The sections of a "ZB3D" root, opened or appended. False when an unknown section stopped
    // the reading (reported; what came before it stays).
    bool Build_Scene_From_XML(pugi::xml_node root, bool Append);
    void Read_Coordinates_Section(pugi::xml_node element, TWorldDim& extents);
    void Read_Reference_Section(pugi::xml_node element);
    // Appending asks before replacing the tables ("Overwrite Tables?", silenced for good by its
    // check box: SYS 3D_HIDE_TABLE_OVERWRITE); batch runs keep them without asking.
    void Read_Tables_Section(pugi::xml_node element, bool Append);
    void Read_Legend_Table(pugi::xml_node table);
    // The five legend tables; ltLithology .. ltAquifer, else null.
    TPatternTableList* Pattern_Table(TLegendType type);
    TPatternTableList LithologyTable{true, "Lithology"}, StratigraphyTable{true, "Stratigraphy"},
        ZerezIviriTable{true, "Hydro-Stratigraphy"}, WellConstTable{true, "Well Construction"},
        AquiferTable{true, "Aquifers"};
    void Read_Legends_Section(pugi::xml_node element);
    void Read_Bookmarks_Section(pugi::xml_node element, bool Append);
    void Read_Group_Items(pugi::xml_node element, TScene_Memory_Node* parent);
    TUnitz CoordSystem;
    // The scene in another system: its extents, the Data node's items and the saved views'
    // extents; CoordSystem becomes Target.
    void Convert_Scene_Coordinates(TGConvert& Converter, const TUnitz& Target);
    // The Views, Legends and Data nodes lose their children.
    void ClearTree();
    // The tree's Delete: of the nodes given, those after the Legends node at level 1 or deeper,
    // from the last to the first (a selected child goes before its selected parent, so no subtree
    // is freed twice); marks the scene modified when any was deleted. Returns how many.
    int Delete_Nodes(const std::vector<TScene_Tree_Node*>& nodes);
    // Reads one scene file (parsed on the worker pool while the abort flag is polled), opened or
    // appended; errors are shown and answer false.
    bool LoadXMLFile(const std::string& FileName, bool Append, const std::string& BaseFolder,
                     bool NativeResourcePaths);
    // Checks every file first (raising on the first bad one), reads them (later ones appended);
    // a failure brings back the scene as it was and raises again.
    bool LoadNativeFiles(const std::vector<std::string>& Files, bool Append, bool ImportedDocument);
    // The scene through the tree writer ("Default View" refreshed first), replacing the file
    // atomically; raises on failure.
    void Write_Scene_File(const std::string& FileName);
    std::string fFileName = "untitled";
    bool LoadingDisplayGraphic = false, NativeLoading = false, NativePaths = false, EmbedImages = false;

    // ---- navigation
    void Change_Tool(TViewTool tool);
    void SetZoom(double z);
    void Zoom_By_Factor(double factor);
    // fromList with an index 0..5, else the typed text; locale separators are the caller's.
    void Apply_Zoom_Combo(bool fromList, int index, const std::string& text, char32_t thousands, char32_t decimal);
    void View_Zoom_Out();
    // Canned directions by tag (0..11): Select_View resets the zoom, QuickBtnClick keeps it.
    void Select_View(int tag);
    void QuickBtnClick(int tag);
    void View_Plan_Above();
    void View_Plan_Below();
    void OpenGLMouseDown(TMouse_Button button, bool shift, int X, int Y);
    void OpenGLMouseMove(bool held, int X, int Y);
    void OpenGLMouseUp(TMouse_Button button, int X, int Y);
    // Handled for an arrow key.
    bool FormKeyDown(TArrow_Key key, bool shift, bool ctrl);
    bool FormKeyPress(char c);
    bool FrameMouseWheel(int delta, bool over_panel);
    // axis 0 east-west, 1 north-south, 2 vertical.
    void Rotate_About_Axis(int axis);
    void SpinTimerTimer();
    void Stop_Rotation();
    bool Spinning() const { return FSpinning; }
    void VExagEdChange(double value);
    void Stretch_ButtonClick();
    void Squish_ButtonClick();
    void Zoom_Visible();
    void Pop_Zoom_View(TScene_Tree_Node* node);
    // World easting, northing, elevation under a panel pixel (Z -1e27 over the background).
    TVector3 GetCoordinates(int X, int Y);
    std::string Coordinate_Readout_Text(int X, int Y);
    // A click while the digitizer is enabled, at a world point (easting, northing, elevation;
    // an elevation of -1e27 is the background and gives nothing): an entry and its line in
    // point mode, or the first or second point of a pair. True when an entry was added.
    bool Digitize_Point(const TVector3& p);
    bool Pick_Object(int X, int Y);
    bool Select_Object_By_Name(std::uint32_t name);
    void TimerTimer();

    // ---- saved views
    void AddBookmark(bool Prompt, const std::string& Name);
    std::string PromptViewName(const std::string& proposal);
    bool View_Name_Exists(const std::string& name) const;
    std::string Unique_View_Name(const std::string& name) const;
    void Update_View(TScene_Tree_Node* node);
    void Restore_View(const TBookmark& B);
    void GotoView(TScene_Tree_Node* node);
    void DeleteView(TScene_Tree_Node* node);
    void Fill_Bookmark_Extents(TBookmark& B) const;
    void Fill_All_Bookmark_Extents();
    bool InViewNode(const TScene_Tree_Node* node) const;
    TBookmark* Bookmark_Of(const TScene_Tree_Node* node) const;
    // Before a save: creates or refreshes "Default View".
    void Update_Default_View();

    // ---- view state
    TMatrix44 Angle = Identity_Matrix44();
    TVector3 Trans{0, 0, 0}, wScale{1, 1, 1}, wTrans{0, 0, 0};
    double fZoom = 1;
    double AspectArray[2] = {1, 1};
    TWorldDim WorldDim{}, FileWorldDim{};
    float FTextScaler = 1;
    TViewTool ViewTool = vtSpin, OldViewTool = vtSpin;
    bool Locked = false, Drawing = false, MouseDown = false, MouseDragged = false, Ready = false;
    bool FRestoringView = false, StackUnderflowReported = false, CloseInProgress = false;
    bool fSaved = true;
    // The next paint is the first of a freshly loaded file: it is reported in the log.
    bool ReportNextFilePaint = false;
    bool AniAxisPreview = false;
    TVector3 AniAxis{0, 0, 0};
    int xOrg = 0, yOrg = 0, MouseStartX = 0, MouseStartY = 0;
    TZoom_Rect zr{0, 0, 0, 0};
    int ScenePopupX = 0, ScenePopupY = 0;
    TGridOpRec Walls[6];
    TNewLights NewLights;
    TColor Background = 0;
    int Panel_W = 0, Panel_H = 0;
    double FLeft = -1, FRight = 1, FBottom = -1, FTop = 1, FNear = -5, FFar = 5;
    double OrthographicProjectionMatrix[16] = {};
    std::string FCurrDir;
    TScene_Tree_Node* FlashNode = nullptr;
    int FlashCount = 0;
    std::uint32_t Last_Pick_Name = 0;
    TVector3 Spin_Axis{0, 1, 0};
    double Spin_Step = 0;
    // The back-end of the screen, and the one the pass draws through (tests record).
    TDrawGL dGLObj;
    TDrawBase* Drawer = &dGLObj;
    // The compass and top/base captions, drawn with the reference labels.
    std::unique_ptr<TAxisLabels> AxisLabels;
    int EmptyCount = 0;
    // The digitizer window's state, when one is shown for this viewer (not owned): its marker
    // changes repaint the panel. Null detaches it.
    void Attach_Digitizer(TDigitizer_State* state);
    TDigitizer_State* Digitizer = nullptr;
    int DigIndex = 1;
    TVector3 Pts[2]{};

protected:
    // Hooks of the frame; the defaults do nothing (no widgets).
    virtual bool Make_Current() { return Scene_GL_Current(); }
    virtual void Invalidate() {}
    virtual void Show_Angle_Caption(const std::string&) {}
    virtual void Show_Zoom_Text(const std::string&) {}
    virtual bool Zoom_Box_Focused() const { return false; }
    virtual void Show_VertExag(double) {}
    virtual void Show_Status(const std::string&) {}
    virtual void Show_Scene_Popup(int, int) {}
    virtual void Show_Tool(TViewTool) {}
    virtual void Start_Spin_Timer(int) {}
    virtual void Stop_Spin_Timer() {}
    virtual void Start_Flash_Timer() {}
    virtual void Stop_Flash_Timer() {}
    virtual void Show_Flash_State(TScene_Tree_Node*, bool) {}
    virtual int Screen_Dpi() const { return 96; }
    // The colour of the panel pixel under the eyedropper goes to the colour picker.
    virtual void Offer_Picked_Color(int, int) {}
    // A wall of the box; by default the OpenGL patch.
    virtual void Draw_Wall(TWall wall, const TVector3 corners[4], const TGridOpRec& rec);
    virtual void FileModified() { fSaved = false; }
    // A node and its subtree are about to be freed (their item dialogs close).
    virtual void Node_Deleting(TScene_Tree_Node*) {}
    // The sections were refilled or cleared (a load, ClearTree): a widget tree shows them anew.
    virtual void Tree_Changed() {}
    // A file is being read (opened, not appended): the frame shows its loading overlay.
    virtual void Loading_Started(const std::string&) {}
    virtual void Loading_Finished() {}

private:
    void Build_Fixed_Tree();
    void Build_Model_View();
    void Apply_Light(const TLightRec& rec, int light);
    void Apply_Direction(double bearing, double dip);
    void Turn_Eye(const TVector3& axis, double degrees);

    TScene_Memory_Tree DataTV{this};
    std::map<const TScene_Tree_Node*, std::unique_ptr<TBookmark>> Bookmarks;
    bool FPrinting = false, FAutoDraw = true, FSpinning = false, FFast = false;
    bool Holds_Settings_Store = false;
};
