#pragma once
// The page control that receives a command's outputs (the launcher's pages after "Options"):
// the executor and the viewers see it only as the opaque dock site TOutput_Page_Control of
// commands/Output_Services.h, and reach it through Dock_Output_Form. Flat tabs on top, a close
// button on every tab.
//
// Each docked form fills a page of its own, which takes the form's window title as caption, its
// "Tag" property as picture and a visible, enabled close button, and becomes active. A page's
// tab pulled off the tab row starts a drag of its form: dropped on another output page control
// the form docks there; dropped on this one nothing changes; dropped anywhere else the form
// floats as a window of its own where the pointer is. A form that leaves its page by any road
// takes the page with it. Drags of forms are the only ones the control accepts. Main thread
// only.

#include "Frames/ui/Page_Master.h"

#include <QPointer>

#include <functional>
#include <vector>

class QMimeData;

class TOutput_Page_Control : public TElPageControl {
    Q_OBJECT
public:
    explicit TOutput_Page_Control(QWidget* Parent);

    // The new page; null for no form or one already docked here.
    TElTabSheet* Dock_Form(QWidget* Form);
    // The form docked on a page; null for none.
    QWidget* Form_On_Page(int Index) const;
    // The page's form as a window of its own at Global_Pos, its page gone. New_Target is where it
    // was dropped (null for nowhere); onto this control itself it is refused.
    bool Undock_Page(int Index, QWidget* New_Target, const QPoint& Global_Pos);
    // Drags the page's form (the platform's drag loop), then docks, keeps or floats it.
    void Drag_Page(int Index);
    // The live form a drag carries; null for none.
    static QWidget* Dragged_Form(const QMimeData* Data);
    // A drag that carries Form.
    static QMimeData* Form_Drag_Data(QWidget* Form);

    // After a page came or went.
    std::function<void()> On_Pages_Changed;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;
    void dragMoveEvent(QDragMoveEvent* Event) override;
    void dropEvent(QDropEvent* Event) override;
    void tabInserted(int Index) override;
    void tabRemoved(int Index) override;

private:
    void Page_Lost_Form(QWidget* Form);
    struct TDocked {
        QPointer<QWidget> Form, Page;
    };
    // The docked forms and their pages; entries of forms gone are skipped.
    std::vector<TDocked> fDocked;
    TDocked* Docked(QWidget* Form);
    int fPressed_Tab = -1;
    QPoint fPress_Pos;
};
