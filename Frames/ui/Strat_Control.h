#pragma once
// The stratigraphy table choice several option pages share: a titled radio pair ("Stratigraphy
// Table" / "ZerezIviriigraphy Table") bound to STRAT_TYPE TABLE (1 = stratigraphy) that tells
// its observers when the user clicks either button. The control itself is never shown: its
// group box is made with the owner page and placed wherever that page wants it. Observers read
// the buttons themselves; the event carries only the control. Main thread only.

#include "Frames/ui/Strat_Table_Chooser.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QGroupBox;
class TMenu_Manager;
class TRadioButton;

class TStratControl : public QObject {
    Q_OBJECT
public:
    using TNotify_Event = std::function<void(TStratControl* Sender)>;

    explicit TStratControl(QWidget* Owner);
    ~TStratControl() override;
    // Binds STRAT_TYPE TABLE to the pair through MM (set by the user before).
    void Process();
    // One entry per observing object: attaching the same object again changes nothing.
    void Attach(const void* Object, TNotify_Event Event);
    // Removes the object's entry; the list is freed when it becomes empty.
    void Detach(const void* Object);
    // Calls every observer in list order; nothing without observers.
    void Notify();
    // Whether an observer list exists (it lives only while someone observes).
    bool Has_Observers() const { return fObservers != nullptr; }

    TMenu_Manager* MM = nullptr;
    QPointer<QGroupBox> StratTable_Group;
    QPointer<TRadioButton> rbStratigraphy;
    QPointer<TRadioButton> rbZerezIviriigraphy;

private:
    struct TObserver {
        const void* Object;
        TNotify_Event Event;
    };
    std::unique_ptr<std::vector<TObserver>> fObservers;
};

// The table chooser pages ask for (Strat_Table_Chooser.h), made of a TStratControl.
std::unique_ptr<TStrat_Table_Chooser> Make_Strat_Control_Chooser(QWidget* Owner);
