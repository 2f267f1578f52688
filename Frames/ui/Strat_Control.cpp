/*
 * Builds a pair of radio buttons, binds them to a setting through the menu manager and passes each
 * click on to a list of observers. The adapter class near the end puts this control behind the
 * chooser interface and turns every notification into a call of On_Change. Its Process hands over
 * the manager, binds the buttons and only then notifies, so the page hears of the loaded choice as
 * well as of later clicks.
 */
#include "Frames/ui/Strat_Control.h"

#include "Frames/ui/Menu_Manager.h"
#include "platform/ui/Std_Controls.h"

#include <QGroupBox>
#include <QVBoxLayout>

#include <algorithm>

TStratControl::TStratControl(QWidget* Owner) : QObject(Owner)
{
    StratTable_Group = new QGroupBox(Owner);
    StratTable_Group->setObjectName("StratTable_Group");
    StratTable_Group->setTitle("Stratigraphic Table to be used");
    StratTable_Group->setGeometry(0, 0, 451, 89);
    auto* layout = new QVBoxLayout(StratTable_Group);
    rbStratigraphy = new TRadioButton(StratTable_Group);
    rbStratigraphy->setObjectName("Stratigraphy");
    rbStratigraphy->setText("Stratigraphy Table");
    rbZerezIviriigraphy = new TRadioButton(StratTable_Group);
    rbZerezIviriigraphy->setObjectName("ZerezIviriigraphy");
    rbZerezIviriigraphy->setText("ZerezIviriigraphy Table");
    layout->addWidget(rbStratigraphy);
    layout->addWidget(rbZerezIviriigraphy);
    layout->addStretch(1);
    // Qt emits clicked for a user's action but not for setChecked, so code that loads a value must
    // call Notify itself.
    for (TRadioButton* b : {rbStratigraphy.data(), rbZerezIviriigraphy.data()})
        connect(b, &QRadioButton::clicked, this, [this] { Notify(); });
}

TStratControl::~TStratControl() = default;

void TStratControl::Process()
{
    if (MM) MM->BChoice("STRAT_TYPE", "TABLE", rbStratigraphy, rbZerezIviriigraphy);
}

void TStratControl::Attach(const void* Object, TNotify_Event Event)
{
    if (!fObservers) fObservers = std::make_unique<std::vector<TObserver>>();
    // The first callback given for an object stays; replacing it takes a Detach first.
    for (const TObserver& o : *fObservers)
        if (o.Object == Object) return;
    fObservers->push_back({Object, std::move(Event)});
}

void TStratControl::Detach(const void* Object)
{
    if (!fObservers) return;
    auto& list = *fObservers;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const TObserver& o) { return o.Object == Object; }),
               list.end());
    if (list.empty()) fObservers.reset();
}

void TStratControl::Notify()
{
    if (!fObservers) return;
    // A copy: an observer may detach itself.
    const std::vector<TObserver> observers = *fObservers;
    // An observer that an earlier callback detaches is still called in this round, and one
    // attached meanwhile waits for the next.
    for (const TObserver& o : observers)
        if (o.Event) o.Event(this);
}

namespace {

class TStrat_Control_Chooser : public TStrat_Table_Chooser {
public:
    explicit TStrat_Control_Chooser(QWidget* Owner) : fControl(new TStratControl(Owner))
    {
        fControl->Attach(this, [this](TStratControl*) {
            if (On_Change) On_Change();
        });
    }
    ~TStrat_Control_Chooser() override
    {
        // The control is a child of Owner and may be gone already; the QPointer is null then.
        if (fControl) fControl->Detach(this);
    }
    QWidget* Group() override { return fControl ? fControl->StratTable_Group.data() : nullptr; }
    void Process(TMenu_Manager* MM) override
    {
        if (!fControl) return;
        fControl->MM = MM;
        fControl->Process();
        fControl->Notify();
    }
    bool Stratigraphy_Selected() const override
    {
        return fControl && fControl->rbStratigraphy && fControl->rbStratigraphy->isChecked();
    }

private:
    QPointer<TStratControl> fControl;
};

}  // namespace

std::unique_ptr<TStrat_Table_Chooser> Make_Strat_Control_Chooser(QWidget* Owner)
{
    return std::make_unique<TStrat_Control_Chooser>(Owner);
}
