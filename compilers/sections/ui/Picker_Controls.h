#pragma once
// Two small pieces of the contact picker's window: the legend check list that can act as a
// radio group (one ticked item), and the builder of its pull-down and popup menus from actions
// and indented captions (one leading blank per level; a "-" caption is a separator). Main thread.

#include <QListWidget>

#include <string>

class QAction;
class QMenu;
class QToolButton;

class TPickerCheckListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TPickerCheckListBox(QWidget* Parent = nullptr);
    bool RadioMode() const { return FRadioMode; }
    // Switched on, only the current item stays ticked.
    void SetRadioMode(bool Value);
    // In radio mode, for an enabled item in range: it alone is ticked.
    void SelectRadioItem(int Index);
    void Add_Item(const std::string& Caption, bool Ticked);

private:
    bool FRadioMode = false;
    bool fSelecting = false;
};

class TMenuMakerObject {
public:
    explicit TMenuMakerObject(QWidget* A_Owner) : Owner(A_Owner) {}

    // A pop-up menu owned by Owner, made the button's pull-down.
    QMenu* Create_Pulldown(QToolButton* Button);
    // The caption's leading blanks give its level (none: the top of the menu; one: under the
    // last top item; ...); an action is bound when given.
    QAction* Add_To_Pulldown(QMenu* Menu, const std::string& Caption, QAction* AnAction = nullptr);
    // The action at a level (0 the top of the menu).
    QAction* Add_To_Pulldown(QMenu* Menu, int Level, QAction* AnAction);

    QWidget* Owner;

private:
    QAction* Place(QMenu* Menu, QMenu* Parent, bool Top, QAction* Item, const std::string& Caption);
    QMenu* Parent_Menu(int Level);
    QAction* previous[6] = {};
};

// Names the items of every menu maker ("c0", "c1", ...).
int Menu_Maker_Counter();
