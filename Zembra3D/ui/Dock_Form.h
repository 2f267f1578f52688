#pragma once
// The viewer's one tool window for item option dialogs, "Zembra3D Options": each dialog is a
// tab of DockPc, the window is as large as its largest docked dialog (the user may enlarge it,
// not shrink it below that), a dialog floated out of it stays open outside the list and comes
// back with its size of the moment when it is dropped onto it again, and the window hides when
// its last dialog goes. Closing the window closes every docked dialog without applying.
//
// The Show procedures of the item dialogs all follow Show_Options_Dialog: at most one dialog per
// tree node and viewer, found again by a later request, created, filled from the node's item,
// docked and reported as "<message> - Unable to create the options dialog for <node>" when that
// fails. A lithology model dialog names itself "LithOpsFrm": the window is then at least 427
// pixels wide. A dialog lives under its viewer frame, so it goes with the frame at the latest, and
// with its node when the tree deletes it. GUI thread only.

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QPushButton;
class QTabWidget;
class TZb3DFrm;
class TScene_Tree_Node;
class T3DBase;
class TZb3D_View;

struct TDockFormInfo {
    QWidget* Form = nullptr;
    int RequiredWidth = 0, RequiredHeight = 0;
};

class TDockForm : public QWidget {
public:
    // A hidden tool window owned by the frame, placed inside the desktop.
    explicit TDockForm(QWidget* Frame);
    ~TDockForm() override;

    QTabWidget* DockPc;
    std::vector<std::unique_ptr<TDockFormInfo>> DockList;
    QWidget* PendingDockForm = nullptr;
    int PendingClientWidth = 0, PendingClientHeight = 0;

    // Brings an open dialog forward: a floating one itself, a docked one through its tab.
    void ShowTab(QWidget* Dialog);
    // Docks a newly shown dialog as a tab, records the size it needs and shows the window.
    void AddDockForm(QWidget* Dialog);
    // W or H <= 0: an existing entry keeps that size, a new one takes the dialog's outer size.
    void AddToDockList(QWidget* Dialog, int W, int H);
    // Drops the dialog's entry; the window is fitted or hidden once the undocking is over.
    void RemoveFromDockList(QWidget* Dialog);
    TDockFormInfo* FindDockInfo(const QWidget* Dialog) const;
    void FitToDockList();
    void UpdateDockSite();
    // A floating dialog dropped onto the window by the user.
    void DockPcDockDrop(QWidget* Dialog);
    // A docked dialog leaves (dragged out or closing); always allowed.
    void DockPcUnDock(QWidget* Client, bool& Allow);
    // What dragging a tab out does: the dialog becomes a window of its own beside the site.
    void Float_Dialog(QWidget* Dialog);
    bool Is_Docked(const QWidget* Dialog) const;

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void Forget(QObject* Dialog);
    std::vector<QPointer<QWidget>> Floating;
    QPointer<QWidget> Moved_Floating;
};

// The frame's dock form, made on first use.
TDockForm* Dock_Form_Of(TZb3DFrm& Frame);

// The common part of every item option dialog: the item it edits, its tree node, the owner
// frame, and the Apply / Close / Help buttons.
class TItem_Options_Dialog : public QWidget {
public:
    explicit TItem_Options_Dialog(TZb3DFrm& Owner);

    TZb3DFrm& Owner;
    T3DBase* Data = nullptr;
    const TScene_Tree_Node* Node = nullptr;
    std::string Help_Topic;
    // Set while the dialog goes, so change events write nothing more.
    bool Closing = false;

    // Fills the controls from Data.
    virtual void Init() {}
    // Writes the controls into Data and rebuilds what the change needs.
    virtual void Write_Controls() {}

    // "&Apply": write, rebuild, redraw (hourglass meanwhile).
    void Apply_Click();
    // "Close": apply, then close.
    void Close_Click();
    void Help_Click();
    // A row with the three buttons, for the dialog's layout.
    QWidget* Button_Row();
    QPushButton *Apply_Button = nullptr, *Close_Button = nullptr, *Help_Button = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
};

// Find or create the node's dialog (see above). Caption receives the created dialog and the
// node's text; Failure_Middle goes between the error and the node text; Devavu reports through
// Devavu_Error instead of a message box.
struct TShow_Options {
    std::function<TItem_Options_Dialog*(TZb3DFrm&)> Create;
    std::function<std::string(const QWidget& Dialog, const std::string& Node_Text)> Caption;
    std::string Failure_Middle = " - Unable to create the options dialog for ";
    bool Devavu = false;
};
void Show_Options_Dialog(TZb3DFrm& Frame, TScene_Tree_Node* Node, const TShow_Options& How);
// The Show procedure to register for a kind's dialog (Register_Item_Dialog): Show_Options_Dialog
// on the viewer frame of the tree.
std::function<void(TZb3D_View&, TScene_Tree_Node*)> Dock_Show_Procedure(TShow_Options How);

// The caption "<Title> - <node text>".
std::function<std::string(const QWidget&, const std::string&)> Caption_With_Node(const std::string& Title);
// The dialog's design caption + " - " + node text.
std::string Design_Caption_With_Node(const QWidget& Dialog, const std::string& Node_Text);

// The frame's "Zembra3D Options" button: shows the dock form with its dialogs.
void Show_Dock_Form(QWidget* Frame);
// A view dialog of the frame: docked as a new tab, or brought forward when docked or floating.
void Dock_View_Dialog(QWidget* Frame, QWidget* Dialog);
