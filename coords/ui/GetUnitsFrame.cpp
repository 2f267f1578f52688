/*
 * Combines a coordinate-system chooser, feet or meters radios for Z and an output list into one
 * choice of units. Changes of the chooser and the radios meet in CoordChange, which asks
 * Units_Output_Summary what the pair allows and rebuilds the list, where item 0 means horizontal
 * units and item 1 vertical. CoordChanging is the shared lock: while it is true both handlers
 * return at once, so code can set the controls without starting a new round. It starts true, and
 * Initialize must run to release it.
 */
#include "coords/ui/GetUnitsFrame.h"

#include "coords/UnitsChoice.h"
#include "platform/Dialogs.h"
#include "settings/Devavu2.h"
#include "settings/ProjectData.h"
#include "settings/ui/Help_Panels.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <exception>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Sets a flag for the lifetime of the guard and puts its old value back.
class TFlag_Guard {
public:
    // fOld copies the flag before the body overwrites it, so nested guards unwind in order and a
    // flag that was already true stays true.
    TFlag_Guard(bool& Flag, bool Value) : fFlag(Flag), fOld(Flag) { Flag = Value; }
    ~TFlag_Guard() { fFlag = fOld; }
    TFlag_Guard(const TFlag_Guard&) = delete;
    TFlag_Guard& operator=(const TFlag_Guard&) = delete;

private:
    bool& fFlag;
    bool fOld;
};

} // namespace

TFGetUnitsFrame::TFGetUnitsFrame(QWidget* AOwner) : QFrame(AOwner)
{
    gbData = new QGroupBox("Input");
    gbVertical = new QGroupBox("Vertical (Z) Units");
    lblVertUnits = new QLabel("Units representing All Elevations (e.g. Collars), & Depths:");
    lblVertical = new QLabel;
    lblVertical->hide();
    pnlNorthSouth = new QWidget;
    rbVFeet = new QRadioButton("Feet");
    rbVMeters = new QRadioButton("Meters");
    rbVMeters->setChecked(true);
    auto* ns = new QHBoxLayout(pnlNorthSouth);
    ns->setContentsMargins(0, 0, 0, 0);
    ns->addWidget(rbVFeet);
    ns->addWidget(rbVMeters);
    ns->addStretch();
    auto* vert = new QVBoxLayout(gbVertical);
    vert->addWidget(lblVertUnits);
    vert->addWidget(lblVertical);
    vert->addWidget(pnlNorthSouth);

    gbHorizontal = new QGroupBox("Horizontal (XY) Coordinates and Units");
    frInputProjUnits = new TfrProjSys(gbHorizontal);
    frInputProjUnits->setObjectName("HorizontalProjectionUnits");
    (new QVBoxLayout(gbHorizontal))->addWidget(frInputProjUnits);
    frInputProjUnits->SetSideTabs(etsTabs, false, 1);
    frInputProjUnits->SetVisiblePages(Pages_Projected);
    frInputProjUnits->SetCoordChange([this](QObject*) { CoordChange(); });

    auto* data = new QVBoxLayout(gbData);
    data->addWidget(gbVertical);
    data->addWidget(gbHorizontal, 1);

    gbOutput = new QGroupBox("Output");
    cbOuputUnits = new QComboBox;
    (new QVBoxLayout(gbOutput))->addWidget(cbOuputUnits);

    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(gbData, 1);
    v->addWidget(gbOutput);

    pnlNorthSouth->installEventFilter(this);
}

bool TFGetUnitsFrame::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == pnlNorthSouth && Event->type() == QEvent::MouseButtonRelease) CoordChange();
    return QFrame::eventFilter(Watched, Event);
}

void TFGetUnitsFrame::Initialize()
{
    const std::pair<TVN_Coord_System, const char*> pictures[] = {
        {qcsDD, "XY_DD_01"}, {qcsLCS, "LOCAL_01"}, {qcsSPC, "STATE_PLANE_01"}, {qcsUTM, "UTM_01"}, {qcsPJ4, "PROJ4_01"}};
    for (const auto& [cs, name] : pictures) {
        // A page not offered at this moment gets no picture.
        if (!frInputProjUnits->PageSettings[cs].Visible) continue;
        if (auto* page = frInputProjUnits->GetPage(cs))
            if (auto* box = page->findChild<QScrollArea*>()) Add_Help_Image_Panel(name, box->widget(), true);
    }
    if (Project) {
        frInputProjUnits->SetProjSystem(Project->UnitZ());
        // A project Z unit other than feet or meters leaves the radios as they were.
        if (Project->ZUnits() == Linear_Feet) rbVFeet->setChecked(true);
        else if (Project->ZUnits() == Linear_Meters) rbVMeters->setChecked(true);
    }
    for (QRadioButton* r : {rbVFeet, rbVMeters})
        connect(r, &QRadioButton::toggled, this, [this](bool on) {
            // Switching radios toggles two buttons, one off and one on; acting on the one turned
            // on gives a single ZCoordChange.
            if (on) ZCoordChange();
        });
    CoordChanging = false;
    // The list follows the system shown, which arrived while changes were ignored.
    CoordChange();
}

void TFGetUnitsFrame::Allow_DecimalDegrees()
{
    Allow_DecDeg = true;
    frInputProjUnits->SetVisiblePages(Pages_Projected_And_DD);
}

TVN_Units TFGetUnitsFrame::XYUnits() const { return frInputProjUnits->GetProjSelectedVN_Units(); }

void TFGetUnitsFrame::SetXYUnits(TVN_Units Value) { frInputProjUnits->SetProjSystem(Value); }

TVN_Units TFGetUnitsFrame::ZUnits() const { return rbVFeet->isChecked() ? Linear_Feet : Linear_Meters; }

void TFGetUnitsFrame::SetZUnits(TVN_Units Value) { (Value == Linear_Feet ? rbVFeet : rbVMeters)->setChecked(true); }

TUnitz TFGetUnitsFrame::GetProjSystem() const
{
    TUnitz u = frInputProjUnits->GetProjSystem();
    u.Z_Units = ZUnits();
    return u;
}

void TFGetUnitsFrame::SetProjSystem(const TUnitz& System, bool AgreeHorz)
{
    {
        // Both controls are set before one CoordChange, so no half-updated pair is examined.
        // Before Initialize the guard restores true and that call does nothing.
        const TFlag_Guard quiet(CoordChanging, true);
        frInputProjUnits->SetProjSystem(System);
        SetZUnits(System.Z_Units);
    }
    CoordChange();
    // Chosen after CoordChange, which refills the list and would restore the earlier index. When
    // the list has a single item, a request for item 1 is dropped.
    const int item = AgreeHorz ? 0 : 1;
    if (item < cbOuputUnits->count()) cbOuputUnits->setCurrentIndex(item);
}

void TFGetUnitsFrame::GetOutXYUnits(TVN_Units& Value, bool& AgreeHorz) const
{
    Value = frInputProjUnits->GetProjSelectedVN_Units();
    // An empty list has index -1 and counts as horizontal.
    AgreeHorz = cbOuputUnits->currentIndex() <= 0;
    if (!AgreeHorz) Value = Output_XY_Units_In_Z(Value, ZUnits());
}

void TFGetUnitsFrame::ZCoordChange()
{
    if (CoordChanging) return;
    if (fZCoordChange) fZCoordChange(this);
    CoordChange();
}

void TFGetUnitsFrame::CoordChange()
{
    if (CoordChanging) return;
    // Read before clear, which loses the index. If 1 was chosen and the new list has two items, 1
    // is restored below; with one item, 0 stays.
    const int remembered = cbOuputUnits->currentIndex();
    const TUnitz u = frInputProjUnits->GetProjSystem();
    pnlNorthSouth->show();
    lblVertical->hide();
    const TUnits_Output_Summary s = Units_Output_Summary(u, ZUnits());
    if (!s.Valid) {
        Message_Dlg(s.Message, mtError, {mbOK});
        return;
    }
    // The summary can force another Z unit. Under the guard the radio change neither calls
    // fZCoordChange nor enters this method again.
    if (s.Z_Units != ZUnits()) {
        const TFlag_Guard quiet(CoordChanging, true);
        SetZUnits(s.Z_Units);
    }
    cbOuputUnits->clear();
    for (const std::string& item : s.Items) cbOuputUnits->addItem(Q(item));
    // Item 0 stays the choice when Z is hidden or the list is disabled, as both cases return
    // before the remembered index is used.
    cbOuputUnits->setCurrentIndex(0);
    if (s.Hide_Z) {
        pnlNorthSouth->hide();
        lblVertical->setText(Q(s.Vertical_Label));
        lblVertical->show();
        return;
    }
    if (!s.Enabled) {
        cbOuputUnits->setEnabled(false);
        return;
    }
    if (remembered >= 0 && remembered < cbOuputUnits->count()) cbOuputUnits->setCurrentIndex(remembered);
    // A widget stays disabled while a parent is disabled, so each one from the list up to this
    // frame, itself excluded, is enabled.
    for (QWidget* w = cbOuputUnits; w && w != this; w = w->parentWidget()) w->setEnabled(true);
}

bool TFGetUnitsFrame::VerifyUnitsChoice()
{
    TUnits_Choice choice;
    std::string html;
    // Reading the system is inside the try as well; the question is asked only after the text was
    // composed.
    try {
        choice.Unitz = GetProjSystem();
        choice.Allow_DecDeg = Allow_DecDeg;
        choice.Output_Vertical = cbOuputUnits->currentIndex() == 1;
        choice.ExtraWarning = ExtraWarning;
        html = Units_Choice_Html(choice);
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
        return false;
    }
    return Html_Confirm(html);
}
