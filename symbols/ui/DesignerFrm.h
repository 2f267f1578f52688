#pragma once
// The pattern designer: the window in which the user draws one fill pattern with the mouse on
// the 1500 by 1500 design frame (circles, rectangles, lines and polygons, open or filled), with
// the 100-unit snap, selection, moving and resizing, z-order, cut, copy and paste, per-element
// options, a tiled preview, a background image to trace and the import of another pattern of
// the library. The picker opens it modally on a copy of the pattern and takes the copy back
// after OK. The geometry is in symbols/Pattern_Designer_Geometry.h; the design area is drawn
// into an image that the paint box shows, with the rubber band of a drag painted over it.
// Main thread only.

#include "symbols/PatternList.h"
#include "symbols/PatternLst.h"

#include <QDialog>
#include <QImage>
#include <QWidget>

#include <memory>

class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;
class QSpinBox;
class QToolButton;
class TDesignerFrm;
class TVNFileEdit;

enum TDrawMode { dmSelect, dmCircle, dmFillCircle, dmLine, dmRect, dmFillRect, dmPoly, dmFillPoly };
enum TEditMode { emNone, emMove, emSize };

bool Is_Filled_Mode(TDrawMode Mode);

// The design area: shows the designer's picture and the rubber band, and hands the mouse on.
class TDesign_Paint_Box : public QWidget {
public:
    TDesign_Paint_Box(TDesignerFrm* Designer, QWidget* Parent);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    TDesignerFrm* fDesigner;
};

class TDesignerFrm : public QDialog {
public:
    explicit TDesignerFrm(QWidget* Parent = nullptr);
    ~TDesignerFrm() override;

    // The pattern being edited (owns its elements) and the selection (does not).
    TPatternLst Pat;
    TPatternLst Select{nullptr, false};
    // Set by the caller.
    TPatternList* patterns = nullptr;
    int patindex = 0;

    TDrawMode DrawMode = dmSelect;
    TEditMode EditMode = emNone;
    bool MouseDown = false;
    bool Snap = false;
    // Left/Top: the design point where the drag started (and the last move step ended);
    // Right/Bottom: the release point.
    TDesign_Rect mrect;
    // The drag's press pixel and current pixel.
    QPoint xrect_Start, xrect_End;
    int XOffset = 100;
    int YOffset = 100;
    std::unique_ptr<QImage> Image;

    // The element being drawn; null when none.
    TBaseGraphic* Drawing() const { return fDrawing; }

    // ---- controls ----
    QButtonGroup* Tools = nullptr;
    QToolButton* SelectBtn = nullptr;
    QToolButton* Tool_Buttons[8] = {};
    QToolButton* CutBtn = nullptr;
    QToolButton* CopyBtn = nullptr;
    QToolButton* PasteBtn = nullptr;
    QToolButton* ClearAllBtn = nullptr;
    QSpinBox* LineWdEd = nullptr;
    QWidget* DesignPnl = nullptr;
    TDesign_Paint_Box* DesignPB = nullptr;
    QLabel* PreviewImg = nullptr;
    QDoubleSpinBox* DensityEd = nullptr;
    QCheckBox* BackgroundCb = nullptr;
    QWidget* BackgroundPnl = nullptr;
    QCheckBox* DisplayCb = nullptr;
    TVNFileEdit* ImageEd = nullptr;
    QSpinBox* HorzOffEd = nullptr;
    QSpinBox* VertOffEd = nullptr;
    QSpinBox* HorzSizeEd = nullptr;
    QSpinBox* VertSizeEd = nullptr;
    QSlider* BrightnessTb = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* ImportBtn = nullptr;
    QLabel* CoordPnl = nullptr;
    QCheckBox* SnapCb = nullptr;
    QMenu* ElementMenu = nullptr;
    QAction* DeleteAct = nullptr;
    QAction* SendToBackAct = nullptr;
    QAction* OptionsAct = nullptr;

    // The design area as last painted (without the rubber band) and the preview picture.
    QImage DesignImage;
    QImage Preview;

    // ---- operations (the controls call these; tests may too) ----
    void Tool_Click(TDrawMode Mode);
    void Finish_Figure();
    void Mouse_Press(const QPoint& Pixel, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers);
    void Mouse_Move(const QPoint& Pixel, Qt::MouseButtons Buttons);
    void Mouse_Release(const QPoint& Pixel, Qt::KeyboardModifiers Modifiers);
    void Paint_Design();
    void Draw_Preview();
    void Cut();
    void Copy();
    void Paste();
    void Clear_All();
    void Delete_Selection();
    void Send_To_Back();
    void Element_Options();
    void Import();
    // Copy, Cut and Paste enabled by the selection and the clipboard.
    void Update_Actions();
    // Loads the file of ImageEd (none when it does not load) and repaints.
    void Image_Changed();
    // Shows or collapses the background image panel.
    void Background_Changed();
    // The rubber band of the current drag (none when no drag shows one), painted over the picture.
    void Paint_Rubber_Band(QPainter& p) const;

protected:
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void reject() override;
    void accept() override;

private:
    QPoint Design_Of(const QPoint& Pixel, bool Snapped, QPoint* Shown = nullptr) const;
    void Show_Coordinates(const QPoint& Design);
    void Set_Element_Style();
    void Place_Paint_Box();
    void Popup_Element_Menu(const QPoint& Global);
    void Menu_About_To_Show();
    void Move_Selection(int dx, int dy);
    void Pattern_Changed();

    TBaseGraphic* fDrawing = nullptr;
    // A circle or rectangle being dragged, not yet in the pattern.
    std::unique_ptr<TBaseGraphic> fPending;
};
