#pragma once
// The 3D viewer frame: the OpenGL panel, the tool bar (files, menus, tools, exaggeration, zoom
// box, bearing and dip, canned directions, help and exports), the status line (with Autodraw
// and Render) and the two timers around the widget-free viewer TZb3D_View. It paints through
// the view's drawing pass, renders the same pass into a framebuffer object for export, and
// routes the panel's mouse, wheel and keys to the navigation. Windows of later units (dock
// form, digitizer, Preferences) are reached through Zb3D_Window_Services; one that nobody
// registered reports "... is not built yet".

#include "Zembra3D/Zb3D_View.h"
#include "settings/HistoryList.h"
#include "settings/Save_Changes.h"
#include "platform/Dialogs.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QTimer;
class QToolBar;
class QToolButton;
class TGLPanel;
class Zb3D_Object;
class TScene_Tree_Widget;
class QSplitter;

// The windows the frame opens that later units supply.
struct TZb3D_Window_Services {
    // Preferences: preview on/off and size in percent, in and out; true on OK.
    std::function<bool(bool& preview, int& percent)> Show_Preferences;
    std::function<void(QWidget* frame)> Show_Dock_Form;
    std::function<void(QWidget* frame)> Show_Digitizer;
    // Docks a viewer dialog (custom view, lighting, dimensions) into the frame's dock form, or
    // brings it forward there; without one the dialog floats beside the frame.
    std::function<void(QWidget* frame, QWidget* dialog)> Dock_Dialog;
    // The colour picker offered a colour from the scene.
    std::function<void(const QColor& colour)> Pick_Color;
    // The command-side builders of generated content: strip logs, drape and cage; each fills the
    // scene writer it is given and answers whether it did.
    std::function<bool(Zb3D_Object& Scene)> Add_3D_Striplogs, Add_3D_Drape, Add_3D_Cage;
};
TZb3D_Window_Services& Zb3D_Window_Services();

class TZb3DFrm : public QWidget, public TZb3D_View {
public:
    explicit TZb3DFrm(QWidget* parent = nullptr);
    ~TZb3DFrm() override;

    TGLPanel* OpenGL() const { return Panel; }
    bool CanInitializeOpenGL() const;
    // The context and GL state (on the panel's first show) and, with ResetDim, the empty scene.
    void InitZembra3D(bool ResetDim);
    // The drawing pass into a framebuffer object of the panel's size, or of Size pixels with
    // the view laid out for that size (the panel keeps its own).
    QImage Render_For_Export(QSize Size = {});
    QImage Render_For_Export_At_Point(const TVector3& Focal_Point, QSize Size = {});
    void UpdateCaption();

    // ---- picture exports, printing and image copy (Zb3D_Frame_Exports.cpp)
    QAction *File_Export_BMP_Action_ = nullptr, *File_Export_JPEG_Action_ = nullptr,
            *File_Export_PNG_Action_ = nullptr, *File_Export_TIFF_Action_ = nullptr,
            *File_Export_PDF_Action_ = nullptr, *Print_Action_ = nullptr, *Copy_Image_Action_ = nullptr;
    void File_Export_BMP_Action_Execute();
    void File_Export_JPEG_Action_Execute();
    void File_Export_PNG_Action_Execute();
    void File_Export_TIFF_Execute();
    void File_Export_PDF_Action_Execute();
    // The geometry exports: OBJ through command 969's option pages (OBJ_EXPORT), one item as
    // Collada, the whole scene as 3D DXF (VN3D_DXF AUTO_OPEN).
    QAction *Export_Obj_Action_ = nullptr, *File_Export_Collada_Action_ = nullptr, *File_Export_DXF_Action_ = nullptr;
    void Export_Obj_Action_Execute();
    void File_Export_Collada_Action_Execute();
    void File_Export_DXF_Action_Execute();
    void Print();
    // The scene at the panel's size, at 96 dpi; null on failure.
    QImage GetCurrentScreen();
    // The same without progress lines, at the screen's resolution.
    QImage Capture_Screen_Image();
    bool Capture_Screen_To_Bitmap(QImage& Bitmap);
    // The view without the orientation indicator, cropped, trimmed and framed as section ZB
    // says, to the clipboard.
    void Copy_Image();

    void Show_Loading_Overlay(const std::string& FileName);
    void Hide_Loading_Overlay();
    void FrmClose();
    // The tree to the right of the panel (">>") or to its left ("<<").
    void Left_Align_ButtonClick(bool Tree_Right);
    bool Tree_Right() const;
    // ZB3D SCENE_RIGHT, OPENGL_WIDTH and REFERENCE applied to the splitter and the tree, and
    // written back with the label captions and the preview keys when the frame closes.
    void Load_Layout_Settings();
    void Save_Layout_Settings();

    // Small commands.
    void Edit_Preferences_Action_Execute();
    void Edit_Reset_Defaults_Action_Execute();
    void Digitize_Click();
    void Dock_Form_Click();
    void Identify_Object_Menu_Click();
    // The view dialogs: custom bearing and dip, spin options, compass labels, lighting and the
    // scene dimensions (with Coordinate_System the coordinate projection instead).
    void View_Custom_Action_Execute();
    void View_Spin_Options_Action_Execute();
    void View_Compass_Labels_Action_Execute();
    void View_Lighting_Action_Execute();
    void View_Dimensions_Action_Execute(bool Coordinate_System = false);
    // The scene is marked modified and the caption follows.
    void FileModified() override;
    // Shows a view dialog docked (or floating) and in front.
    void Dock_Dialog(QWidget* dialog);
    // The frame's open dialog of that class, floating or docked in the dock form (where a tab
    // behind another is not visible); one closed and waiting to be freed does not count.
    template <class T>
    T* Open_Dialog() const
    {
        // The dialogs carry no meta-object of their own: qobject_cast would take any widget.
        for (QWidget* w : findChildren<QWidget*>())
            if (T* d = dynamic_cast<T*>(w); d && (d->isVisible() || Is_Docked_Dialog(d))) return d;
        return nullptr;
    }
    bool Is_Docked_Dialog(const QWidget* dialog) const;

    // The item dialogs open for tree nodes: at most one per node, found again by a later Show.
    // Deleting a node closes the dialogs of its subtree, so none outlives its item.
    QWidget* Find_Node_Dialog(const TScene_Tree_Node* node) const;
    void Attach_Node_Dialog(const TScene_Tree_Node* node, QWidget* dialog);

    // ---- files (Zb3D_Frame_Files.cpp): opening, appending, drops, saving and recent files
    // The open dialog ("Open Vn3D File", or "Append Vn3D File"), then the native or the typed open.
    void File_Open(bool Append);
    // By type (TypeHint 1: taken as native, only its first line tested; else by extension);
    // legacy scenes go through their upgrader first.
    bool Open_Scene_By_Type(const std::string& FileName, int TypeHint, bool Append);
    // LoadNativeFiles for one file; with ProtectWork an unsaved scene is offered for saving first.
    bool LoadNativeFile(const std::string& FileName, bool Append, bool ProtectWork, bool ImportedDocument);
    // Appends what a scene writer holds through a private temporary file, deleted in every case.
    bool Append_Generated_Scene(Zb3D_Object& Scene);
    bool Append_3D_Striplogs();
    bool Append_3D_Drape();
    bool Append_3D_Cage();
    // A scene a command wrote. It is deleted afterwards only when it is one of the program's own
    // temporary files (then the scene shows unsaved); any other file goes to the recent files.
    void Open_File(const std::string& fn);
    void Display_Graphic(const std::string& fn, bool WaitForUnlock);
    // Dropped files: opened here, appended, or each in a window of its own.
    void HandleNativeDrop(const std::vector<std::string>& Files);
    // False while files load; else the save-changes prompt decides.
    bool FormCloseQuery();
    bool Check_Save_Reminder();
    bool Save();
    bool Save_As();
    // The scene through the tree writer, replacing the file atomically.
    bool Save_Scene_File(const std::string& FileName);
    void Set_Saved(bool Saved);
    THistoryList& History_List();
    // The recent file of that index, opened or appended; a vanished file is skipped.
    void Open_Recent_File(int Index, bool Append);
    TSaveOpts SaveOpts = 0;
    QToolButton *New_Button = nullptr, *Open_Button = nullptr, *Append_Button = nullptr, *Recent_Button = nullptr, *Save_Button = nullptr,
                *Save_As_Button = nullptr;
    // "Convert Coordinates ...": the converted copy opens in a window of its own; this scene
    // stays as it was, its modified state included. Its files are private temporary ones.
    void Utilities_Convert_Action_Execute();
    // The output system's chooser; true with the choice in Unitz.
    std::function<bool(TUnitz& Unitz)> Pick_Output_Coordinates;
    // Adds the file buttons to the tool bar.
    void Build_File_Controls();
    // ---- portable copies, previews and linked files (Zb3D_Frame_Save.cpp)
    // An empty "untitled" scene; an unsaved one is offered for saving first. The coordinate
    // system, extents, tables and reference settings stay.
    void File_New();
    // The save dialog until a name not beginning with "untitled" is chosen; false on cancel.
    bool Execute_Save_Dialog(TSaveDialog& dlg);
    // Beside a project's files only; a refused size or a failed write is a warning.
    void Save_Scene_Preview(const std::string& FileName);
    // Save As marked portable; a cancelled or failed save leaves the flags as they were.
    bool File_Save_Portable_Action_Execute();
    std::vector<std::string> BuildFileList();
    // The right panel's list of the files the legends and data items refer to (bare names).
    QListWidget* File_List = nullptr;
    // Refills File_List; after every load, clear and delete, and by item dialogs after a file
    // changed.
    void RebuildFileList();
    void Add_File_List_Entry(const std::string& FileName);
    void File_Display_List_Action_Execute();
    // The scene (through a private temporary copy) and every linked file that exists into a
    // chosen zip; each missing file is reported.
    bool File_Zip_Action_Execute();

    // ---- editing (Zb3D_Frame_Edit.cpp): the Edit menu and the tree menu's commands
    QMenu* Edit_Menu = nullptr;
    void Build_Edit_Commands();
    // The tree menu's entries run the same commands.
    void Wire_Tree_Edit_Commands();
    void Edit_Add_New_Group_Action_Execute();
    void AddInfoClick();
    // The input box on the selected node's caption; false when cancelled or nothing changed.
    bool EditTitle1Click();
    void Edit_Add_Label_Execute();
    void Edit_Add_Logo_Execute();
    void Pop_Add_Scalebar_ActionExecute();
    // Entry: the "Add Legend" entry's caption ("Colors", "Stratigraphy" ...).
    void ELegendClick(const std::string& Entry);
    void pop_Edit_Text_Size_Action_Execute();
    void VerticalOffset1Click();
    void Edit_Add_Cutout_Action_Execute();
    void Edit_Copy_Cutout_Action_Execute();
    void Edit_Paste_Cutout_Action_Execute();
    bool Edit_Copy_Action_Update() const;
    void Edit_Copy_Action_Execute();
    bool Edit_Paste_Action_Update() const;
    void Edit_Paste_Action_Execute();
    void Edit_Add_X_IsoSurface_Action_Execute();
    // Content from a command: the launcher runs it, its completion appends what it built.
    bool Add_3D_Striplogs();
    bool Add_Aerial_Photo();
    bool Add_Perimeter_Cage();

    // ---- animations (Zb3D_Frame_Animations.cpp): the Animations pull-down and its runs
    QMenu* Animations_Pulldown = nullptr;
    void Build_Animation_Commands();
    // Rebuilt each time it opens: Isolevels, Morph, Reveal (one entry per model, the entry's
    // tag its index in the model list) and "Rotate ...".
    void Animations_Pulldown_OnPopup();
    void Animation_Isolevels(int Tag);
    void Animation_Morph(int Tag);
    void Animation_Reveal(int Tag);
    void Animation_Rotate();
    // The rotation axis shown (scaled so that its largest part is 0.7) or hidden.
    void PreviewAnimationAxis(const TVector3& Axis, bool Show);
    // The checked items from the data node on with their captions: 0 iso-surfaces, 1 morph
    // models, 2 solid models that are not morph models.
    struct TAnimation_Model {
        std::string Caption;
        T3DBase* Item = nullptr;
        TScene_Tree_Node* Node = nullptr;
    };
    std::vector<TAnimation_Model> List_Animation_Models(int Kind) const;

    std::string GL_Caption;
    bool CreatePreview = false;
    double PreviewSz = 0;

    // The tool bar. Entries that do not fit are listed in its extension menu, so every entry
    // is an action; the buttons below are the bar's buttons for them.
    QToolBar* Tool_Bar = nullptr;
    // A new entry at the bar's end; with Menu it opens that menu at once.
    QToolButton* Add_Tool(const QString& Caption, const QString& Hint, QMenu* Menu = nullptr);
    static void Set_Tool_Menu(QToolButton* Button, QMenu* Menu);

    // Controls (public for the tests).
    QToolButton *Spin_Button, *Pan_Button, *Zoom_In_Button, *Zoom_Out_Button, *Color_Pick_Button;
    QToolButton* Help_Button;
    QToolButton *X_Rotation_Button, *Y_Rotation_Button, *Z_Rotation_Button, *Stretch_Button, *Squish_Button;
    QToolButton *Lighting_Button, *Dimensions_Button;
    QLineEdit* VExagEd;
    QComboBox* Zoom_Combo;
    QToolButton* AngleBtn;
    QCheckBox* AutoDraw_Check;
    QPushButton* Render_Button;
    QLabel *Status_Text, *Modified_Panel;
    QWidget* LoadingOverlay;
    QLabel *LoadingTitleLabel, *LoadingFileLabel;
    QTimer *SpinTimer, *Timer;
    QMenu* ScenePopup;
    // The scene tree to the right of the panel.
    TScene_Tree_Widget* Scene_Tree = nullptr;
    QSplitter* Split = nullptr;
    // The tree's panel (with the file list) and the status line's row.
    QWidget *Right_Panel = nullptr, *Status_Bar = nullptr;
    QToolButton *Left_Align_Button = nullptr, *Right_Align_Button = nullptr;

protected:
    bool Make_Current() override;
    void Invalidate() override;
    void Show_Angle_Caption(const std::string& text) override;
    void Show_Zoom_Text(const std::string& text) override;
    bool Zoom_Box_Focused() const override;
    void Show_VertExag(double ve) override;
    void Show_Status(const std::string& text) override;
    void Show_Scene_Popup(int X, int Y) override;
    void Show_Tool(TViewTool tool) override;
    void Start_Spin_Timer(int ms) override;
    void Stop_Spin_Timer() override;
    void Start_Flash_Timer() override;
    void Stop_Flash_Timer() override;
    void Show_Flash_State(TScene_Tree_Node* node, bool selected) override;
    int Screen_Dpi() const override;
    void Offer_Picked_Color(int X, int Y) override;
    void Tree_Changed() override;
    void Node_Deleting(TScene_Tree_Node* node) override;
    void Loading_Started(const std::string& FileName) override { Show_Loading_Overlay(FileName); }
    void Loading_Finished() override { Hide_Loading_Overlay(); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Build_Controls();
    void Build_Export_Actions();
    void Apply_Zoom_Box(bool fromList, int index);
    TGLPanel* Panel;
    int Spin_Axis_Index = -1;
    std::map<const TScene_Tree_Node*, QPointer<QWidget>> Node_Dialogs;
    std::unique_ptr<THistoryList> FHistory_List;
};
