#pragma once
// The cutout editor: the box a cutout removes from its grid, solid model or strat unit, set by
// dragging three handles along the edges of an oblique drawing of the model box (X to the
// right, Z up, Y drawn at 45 degrees up and to the right, shortened by 0.7071) or by typing
// the cut-off node of each axis. Nothing reaches the cutout before Apply, which writes the box,
// recolours a grid, marks the scene modified and redraws it. Every request opens a window of
// its own (several may edit one cutout), owned by the viewer frame and freed when closed.

#include "Zembra3D/Scene_Xml.h"

#include <QColor>
#include <QPoint>
#include <QWidget>

#include <memory>
#include <string>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QSpinBox;
class T3DBase;
class T3DCutout;
class TScene_Tree_Node;
class TZb3D_View;

enum TAxis { aX, aY, aZ };

// One draggable handle of the drawing.
class TCircle {
public:
    TCircle(QPoint AXY, TAxis AAxis);
    void Draw(QPainter& Canvas) const;
    // Within the disc of radius 9 (a squared distance below 82).
    bool PtInside(int X, int Y) const;
    // X moves along its edge, Y along the 45-degree depth edge by the mouse's x, Z up and down;
    // always clamped to the track Min .. Max.
    void Drag(int X, int Y);

    QPoint XY, XYCopy;
    TAxis Axis;
    QPoint Min, Max;
    std::string Title;
    QColor Color;
};

// A rectangle by its edges, width = Right - Left.
struct TEdges {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
};

class TCutoutFrm : public QWidget {
    Q_OBJECT
public:
    enum TModelType { mtGrid, mtSolid };

    TCutoutFrm(QWidget* Owner, TZb3D_View& View, T3DCutout& Cutout, const TScene_Tree_Node* Node);
    ~TCutoutFrm() override;

    // The paint box's handlers (public for the paint box and for scripted use).
    void DisplayPaint(QPainter& Canvas);
    void DisplayMouseDown(int X, int Y);
    void DisplayMouseMove(int X, int Y);
    void DisplayMouseUp(int X, int Y);
    void ApplyBtnClick();

    // The handle point of an axis for the current cut-off positions (node indices).
    QPoint Handle_Point(TAxis Axis) const;
    // The cut corner in the drawing: its x, and the face's bottom for "Lower" else its top.
    QPoint Corner_Point() const;

    QWidget* Display;
    QButtonGroup *QuadRg, *LevelRg;
    QGroupBox *QuadBox, *LevelBox;
    QWidget* Z_Panel;
    QLabel *XMinLbl, *XMaxLbl, *XCutLbl, *YMinLbl, *YMaxLbl, *YCutLbl, *ZMinLbl, *ZMaxLbl, *ZCutLbl;
    QSpinBox *XCutEd, *YCutEd, *ZCutEd;
    QPushButton *ApplyBtn, *CloseBtn, *HelpBtn;

    // Read-only outside: the state of the drawing.
    T3DBase* grid = nullptr;
    T3DCutout* cutout = nullptr;
    const TScene_Tree_Node* Key = nullptr;
    TCutout cut;
    TModelType ModelType = mtGrid;
    int iXmax = 0, iYmax = 0, iZmax = 0;
    double rXmin = 0, rXmax = 0, rYmin = 0, rYmax = 0, rZmin = 0, rZmax = 0;
    double xspacing = 0, yspacing = 0, zspacing = 0, rX2 = 0, rY2 = 0, rZ2 = 0;
    double xrange = 0, yrange = 0, zrange = 0, scale = 1;
    int margin = 0, wd = 0, ht = 0;
    TEdges rFront, rBack;
    int offset = 0;
    std::unique_ptr<TCircle> cX, cY, cZ;
    TCircle* CurrCir = nullptr;
    int pX = 0, pY = 0, pZ = 0;
    bool available = false;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void FormShow();
    void Read_Extents();
    void Layout_Drawing();
    void Set_Handle_Tracks();
    void Update_Cut_Readouts();
    void CutEdChange(TAxis Axis, int Value);
    void RadioClick();
    // The corner's face: the front (south) one for southwest and southeast.
    const TEdges& Face() const;
    // The cutout is still the item of its node in the viewer's tree.
    bool Cutout_Alive() const;

    TZb3D_View& View;
    bool ArrowChange = false;
    bool Updating = false;
};

// A new editor window for the cutout of Node, shown; null (nothing opened) when the node holds
// no cutout of a grid, solid model or strat unit.
TCutoutFrm* Show_Cutout_Dialog(TZb3D_View& View, TScene_Tree_Node* Node);
// The editor as the tree's dialog for cutout nodes.
void Register_Cutout_Dialog();
