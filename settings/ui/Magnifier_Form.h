#pragma once
// The magnifier of the 2D viewer: a small always-on-top child window, movable by a press
// anywhere in it and sizeable at its corner, showing the picture beneath it enlarged 2, 3 or 4
// times (or reduced to half). The area shown is in settings/Wizard_Header_Texts.h.

#include <QWidget>

class QAction;
class QMenu;
class QSizeGrip;

class TMagFrm : public QWidget {
public:
    TMagFrm(QWidget* Parent, QWidget* Source, QWidget* Container);

    void Set_Magnification(double Mag);
    double Magnification() const { return fMag; }
    // The source's area under the window, in the source's coordinates.
    QRect Source_Rect() const;

    QWidget* fContainer = nullptr;
    QWidget* fSource = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QAction* MagHalfMnu = nullptr;
    QAction* Mag2Mnu = nullptr;
    QAction* Mag3Mnu = nullptr;
    QAction* Mag4Mnu = nullptr;

protected:
    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

private:
    double fMag = 2;
    QSizeGrip* fGrip = nullptr;
    bool fMoving = false;
    QPoint fPress;
};

// The magnifier over the source (an image widget) inside the parent; Container is the scroll
// area whose scroll position is added, or null.
TMagFrm* CreateMagFrm(QWidget* Parent, QWidget* Source, QWidget* Container);
