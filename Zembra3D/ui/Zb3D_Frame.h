#pragma once
// The 3D viewer frame: the OpenGL panel, the tool bar (tools, zoom box, exaggeration, bearing
// and dip, canned directions, Autodraw and Render), the status line and the two timers around
// the widget-free viewer TZb3D_View. It paints through the view's drawing pass, renders the
// same pass into a framebuffer object for export, and routes the panel's mouse, wheel and keys
// to the navigation. Windows of later units (dock form, digitizer, Preferences) are reached
// through Zb3D_Window_Services; one that nobody registered reports "... is not built yet".

#include "Zembra3D/Zb3D_View.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <string>

class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class TGLPanel;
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
    // The drawing pass into a framebuffer object of the panel's size.
    QImage Render_For_Export();
    QImage Render_For_Export_At_Point(const TVector3& Focal_Point);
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
    // The frame's open dialog of that class; one closed and waiting to be freed does not count.
    template <class T>
    T* Open_Dialog() const
    {
        // The dialogs carry no meta-object of their own: qobject_cast would take any widget.
        for (QObject* o : children())
            if (T* d = dynamic_cast<T*>(o); d && d->isVisible()) return d;
        return nullptr;
    }

    // The item dialogs open for tree nodes: at most one per node, found again by a later Show.
    // Deleting a node closes the dialogs of its subtree, so none outlives its item.
    QWidget* Find_Node_Dialog(const TScene_Tree_Node* node) const;
    void Attach_Node_Dialog(const TScene_Tree_Node* node, QWidget* dialog);

    std::string GL_Caption;
    bool CreatePreview = false;
    double PreviewSz = 0;

    // Controls (public for the tests).
    QToolButton *Spin_Button, *Pan_Button, *Zoom_In_Button, *Zoom_Out_Button, *Color_Pick_Button;
    QToolButton* Help_Button;
    QToolButton *X_Rotation_Button, *Y_Rotation_Button, *Z_Rotation_Button, *Stretch_Button, *Squish_Button;
    QToolButton *Lighting_Button, *Dimensions_Button;
    QLineEdit* VExagEd;
    QComboBox* Zoom_Combo;
    QPushButton* AngleBtn;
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

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    void Build_Controls();
    void Build_Export_Actions(QBoxLayout* bar);
    void Apply_Zoom_Box(bool fromList, int index);
    TGLPanel* Panel;
    int Spin_Axis_Index = -1;
    std::map<const TScene_Tree_Node*, QPointer<QWidget>> Node_Dialogs;
};
