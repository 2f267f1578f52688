#pragma once
// The drop targets of the viewers: TNativeDropFrame (a frame) and TNativeDropForm (a window)
// take files dragged from the desktop (text/uri-list), hand them to their HandleNativeDrop
// unless a drop is already being handled or a document of their own loading, and report
// failures (settings/Native_Drop.h). A drop on a window goes to the drop frame or window under
// the pointer (Route_Native_Drop, also used by the main window and the launcher). A drop window
// refuses to close while it or a drop frame inside it is busy.

#include "settings/Native_Drop.h"

#include <QFrame>
#include <QWidget>

#include <string>
#include <vector>

class QDropEvent;
class QMimeData;

// What both kinds of drop targets share.
class INative_Drop_Target {
public:
    virtual ~INative_Drop_Target() = default;
    bool NativeDropBusy() const { return FState.NativeDropBusy(); }
    // The drop unless busy, disabled, behind a modal dialog or going away.
    void ReceiveNativeDrop(const std::vector<std::string>& Files);
    virtual void HandleNativeDrop(const std::vector<std::string>& Files) = 0;

protected:
    virtual QWidget* Drop_Widget() = 0;
    // Set by the descendant while it loads a document of its own.
    void Set_Native_Loading(bool Loading) { FState.Set_Native_Loading(Loading); }

private:
    TNative_Drop_State FState;
};

class TNativeDropFrame : public QFrame, public INative_Drop_Target {
public:
    explicit TNativeDropFrame(QWidget* Parent = nullptr);

protected:
    QWidget* Drop_Widget() override { return this; }
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

class TNativeDropForm : public QWidget, public INative_Drop_Target {
public:
    explicit TNativeDropForm(QWidget* Parent = nullptr);
    // By default the hint "Drop files onto a Zembra2D, Zembra3D, or Folivan viewer.".
    void HandleNativeDrop(const std::vector<std::string>& Files) override;

protected:
    QWidget* Drop_Widget() override { return this; }
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
};

// The local files of a drop, in order.
std::vector<std::string> Get_Dropped_Files(const QMimeData* Data);
// Delivers the drop at Pos (Window's coordinates) to the drop frame or window under it; false
// (the drop left to the caller) outside the window, over another window, or with no drop target
// on the way up from the control under the point.
bool Route_Native_Drop(QWidget* Window, const QPoint& Pos, const QMimeData* Data);
// The control, or a control inside it, is a drop target handling a drop or loading.
bool Native_Drop_Busy_In(QWidget* Control);
