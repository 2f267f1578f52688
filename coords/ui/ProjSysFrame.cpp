/*
 * Builds a tabbed chooser with one page per coordinate system and turns what the user picks there
 * into unit codes, zones, a datum and PROJ text. A host pushes a system in through the
 * SetProjSystem overloads, which fill the inputs and then pick a page. User actions go the other
 * way: each handler records its value and ends in DoCoordChange, which notifies the host, and the
 * host reads the result back. PageSettings, XY_DD_Map, fSelectedTab and fPjParams hold the state,
 * so the getters work mostly from these rather than from the widgets. Page indexes double as
 * TVN_Coord_System values throughout.
 */
#include "coords/ui/ProjSysFrame.h"

#include "coords/CoordinateTransform.h"
#include "coords/CoordWindows.h"
#include "coords/ProjDefinitions.h"
#include "coords/ProjectionDefinition.h"
#include "coords/ui/PickerButtons.h"
#include "core/CoordServices.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"
#include "settings/ProjectData.h"
#include "settings/ui/Edit_Text_Dialog.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A page: a borderless scroll box whose content stacks the page's controls from the top.
QWidget* Make_Page(QScrollArea*& Scroll_Box, QVBoxLayout*& Content)
{
    // The page has no parent yet; adding it to the tab control hands over ownership. Scroll_Box
    // and Content come back through the reference arguments so the caller can add controls now and
    // derived frames can add more later.
    auto* page = new QWidget;
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    Scroll_Box = new QScrollArea;
    Scroll_Box->setFrameShape(QFrame::NoFrame);
    Scroll_Box->setWidgetResizable(true);
    auto* inner = new QWidget;
    Content = new QVBoxLayout(inner);
    Content->setAlignment(Qt::AlignTop);
    // The layout is already on the content widget at this point, as QScrollArea requires: a layout
    // added after setWidget would leave the content unsized and invisible.
    Scroll_Box->setWidget(inner);
    outer->addWidget(Scroll_Box);
    return page;
}

// Qt makes radio buttons exclusive among siblings, so giving each pair its own panel keeps the
// local, SPC and UTM units independent of each other.
QWidget* Units_Panel(QRadioButton*& Feet, QRadioButton*& Meters, bool Feet_Checked)
{
    auto* panel = new QWidget;
    auto* h = new QHBoxLayout(panel);
    h->setContentsMargins(0, 0, 0, 0);
    Feet = new QRadioButton("Feet");
    Meters = new QRadioButton("Meters");
    (Feet_Checked ? Feet : Meters)->setChecked(true);
    h->addWidget(new QLabel("Units:"));
    h->addWidget(Feet);
    h->addWidget(Meters);
    h->addStretch();
    return panel;
}

} // namespace

TfrProjSys::TfrProjSys(QWidget* AOwner) : QFrame(AOwner)
{
    PageSettings = Default_Page_Settings();
    pcCoordSystem = new TSide_Page_Control;
    QVBoxLayout* c = nullptr;
    // The Undefined page keeps no scroll box member because nothing is placed on it later.
    QScrollArea* none_scroll = nullptr;

    tsNone = Make_Page(none_scroll, c);
    gbUnknownCoord = new QGroupBox("Unknown Coordinate Projection");
    c->addWidget(gbUnknownCoord);

    tsLonLat = Make_Page(LonLat_Scroll_Box, c);
    gbLonLat = new QGroupBox("Longitude / Latitude  (WGS-84)");
    cbDDFormat = new QComboBox;
    cbDDFormat->setToolTip("Change the Long/Lat format");
    (new QVBoxLayout(gbLonLat))->addWidget(cbDDFormat);
    c->addWidget(gbLonLat);

    tsLCS = Make_Page(LCS_Scroll_Box, c);
    gbLCS = new QGroupBox("Local Coordinates - System Origin");
    frLCSOrigin = new TfrLonLatInput;
    frLCSOrigin->setObjectName("LCSOrigin");
    LCS_Units_Panel = Units_Panel(LCS_Feet, LCS_Meters, false);
    auto* lcs = new QVBoxLayout(gbLCS);
    lcs->addWidget(frLCSOrigin);
    lcs->addWidget(LCS_Units_Panel);
    c->addWidget(gbLCS);

    tsPLSS = Make_Page(PLS_Scroll_Box, c);
    PLSS_Label = new QLabel("Public Land Survey System");
    c->addWidget(PLSS_Label);

    tsSPC = Make_Page(SPC_Scroll_Box, c);
    gbSPC = new QGroupBox("State Plane Coordinates (NAD83)");
    btnSPCZone = new TVnSPCZoneBtn;
    btnSPCZone->setToolTip("Select SPC Zone");
    SPC_Units_Panel = Units_Panel(SPC_Feet, SPC_Meters, true);
    auto* spc = new QVBoxLayout(gbSPC);
    spc->addWidget(btnSPCZone);
    spc->addWidget(SPC_Units_Panel);
    c->addWidget(gbSPC);

    tsUTM = Make_Page(UTM_Scroll_Box, c);
    gbUTM = new QGroupBox("Universal Transverse Mercator Projection");
    UTM_Units_Panel = Units_Panel(UTM_Feet, UTM_Meters, false);
    btnUTMDatum = new TVnDatumBtn;
    btnUTMDatum->setToolTip("Select UTM Datum/ellipsoid");
    // The qualified call runs QPushButton's own setText, whatever TVnDatumBtn may declare under
    // that name.
    btnUTMDatum->QPushButton::setText("not set");
    btnUTMZone = new TVnUTMZoneBtn;
    btnUTMZone->setToolTip("Select UTM Zone");
    auto* utm = new QVBoxLayout(gbUTM);
    utm->addWidget(btnUTMDatum);
    utm->addWidget(btnUTMZone);
    utm->addWidget(UTM_Units_Panel);
    c->addWidget(gbUTM);

    tsCustom = Make_Page(Custom_Scroll_Box, c);
    gbParams = new QGroupBox("Projection");
    lblParams = new QLabel;
    lblParams->setWordWrap(true);
    Custom_Units_Panel = new QWidget;
    lblUnits = new QLabel;
    auto* cu = new QHBoxLayout(Custom_Units_Panel);
    cu->setContentsMargins(0, 0, 0, 0);
    cu->addWidget(new QLabel("Units:"));
    cu->addWidget(lblUnits, 1);
    btnProjection = new QToolButton;
    btnProjection->setText("Set Projection");
    btnProjection->setToolTip("Set coordinate projection parameters");
    pmProjection = new QMenu(this);
    miSearch = pmProjection->addAction("Search for a projection");
    miBuild = pmProjection->addAction("Build/Edit a projection");
    miDisplay = pmProjection->addAction("Display projection parameters");
    miDisplayFull = pmProjection->addAction("Display expanded parameters");
    miDisplayParamStr = pmProjection->addAction("Display Parameter string");
    // The entry stays out of the menu, but its handler is still used: both display commands fall
    // back on it when no parameters are set.
    miDisplayParamStr->setVisible(false);
    miImport = pmProjection->addAction("Import from a file");
    auto* params = new QVBoxLayout(gbParams);
    params->addWidget(lblParams);
    params->addWidget(Custom_Units_Panel);
    params->addWidget(btnProjection, 0, Qt::AlignLeft);
    c->addWidget(gbParams);

    // The order must match the ordinals of TVN_Coord_System, because tab indexes are cast to that
    // type and also index PageSettings. Moving an entry would make one page read and write another
    // page's settings.
    const std::pair<QWidget*, const char*> pages[] = {{tsNone, "Undefined"}, {tsLonLat, "Lon/Lat"}, {tsLCS, "Local"},
                                                      {tsPLSS, "PLSS"},      {tsSPC, "SPC"},          {tsUTM, "UTM"},
                                                      {tsCustom, "Other"}};
    for (const auto& [page, caption] : pages) pcCoordSystem->addTab(page, caption);
    // Hiding the tab instead of leaving it out keeps its index occupied, so the pages after it
    // stay at their ordinals.
    pcCoordSystem->setTabVisible(qcsNone, false);
    pcCoordSystem->setCurrentIndex(qcsUTM);
    // Set by hand because currentChanged is not connected yet, so pcCoordSystemChange does not run
    // for the line above.
    fSelectedTab = qcsUTM;
    auto* v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->addWidget(pcCoordSystem);

    fPjParams = Default_PJ_Params;
    btnSPCZone->SetZone(Default_SPC_Zone);
    btnUTMDatum->SetDatum(Default_UTM_Datum);
    btnUTMZone->SetZone(Default_UTM_Zone);
    for (TVN_Units f : All_DD_Formats()) cbDDFormat->addItem(Q(DD_Format_Caption(f)));
    // List item i and XY_DD_Map[i] must describe the same format; DD_Index is a position in both.
    // Code that refills one has to refill the other.
    XY_DD_Map = All_DD_Formats();
    cbDDFormat->setCurrentIndex(0);
    Clear_Custom_Page();

    // Handlers are attached after the defaults are in place, so setting those defaults does not
    // run them on a half-built frame.
    frLCSOrigin->SetCoordChange([this](QObject*) { InternalCoordChange(); });
    btnSPCZone->OnChange = [this](QObject*) { InternalCoordChange(); };
    btnUTMDatum->OnChange = [this](QObject*) { InternalCoordChange(); };
    btnUTMZone->OnChange = [this](QObject*) { InternalCoordChange(); };
    // Switching a pair toggles both buttons, one off and one on. Reacting to the one turned on
    // gives a single units change per choice.
    for (QRadioButton* r : {LCS_Feet, LCS_Meters, SPC_Feet, SPC_Meters, UTM_Feet, UTM_Meters})
        connect(r, &QRadioButton::toggled, this, [this, r](bool on) {
            if (on) rgUnitsChange(r);
        });
    connect(cbDDFormat, &QComboBox::currentIndexChanged, this, [this] { cbDDFormatChange(); });
    connect(pcCoordSystem, &QTabWidget::currentChanged, this, [this] { pcCoordSystemChange(); });
    // A press on the tab already shown emits no currentChanged, yet it can choose the tab or flip
    // its tick, so presses are handled separately from page changes.
    pcCoordSystem->Side_Bar()->OnMouseDown = [this](const QPoint& Pos) { pcCoordSystemMouseDown(Pos); };
    connect(btnProjection, &QToolButton::clicked, this, [this] { btnProjectionClick(); });
    connect(miSearch, &QAction::triggered, this, [this] { SearchForCode(); });
    connect(miBuild, &QAction::triggered, this, [this] { miBuildClick(); });
    connect(miDisplay, &QAction::triggered, this, [this] { miDisplayClick(); });
    connect(miDisplayFull, &QAction::triggered, this, [this] { miDisplayFullClick(); });
    connect(miDisplayParamStr, &QAction::triggered, this, [this] { miDisplayParamStrClick(); });
    connect(miImport, &QAction::triggered, this, [this] { miImportClick(); });
}

// ---------------------------------------------------------------- look and pages

void TfrProjSys::Refresh_Tab_Images()
{
    // Draws marks from fSelectedTab in radio mode and from Checked in check mode. In plain mode
    // the icon is cleared, which removes marks left by an earlier mode.
    for (int i = 0; i < pcCoordSystem->count(); ++i) {
        if (!pcCoordSystem->isTabVisible(i)) continue;
        if (UseRadioBtns == 1) Set_Tab_Radio(pcCoordSystem, i, i == fSelectedTab);
        else if (UseRadioBtns == 2) Set_Tab_Check(pcCoordSystem, i, PageSettings[i].Checked);
        else pcCoordSystem->setTabIcon(i, QIcon());
    }
}

void TfrProjSys::SetSideTabs(TTab_Style Style, bool HideUnits, int RadioBtns)
{
    UseRadioBtns = RadioBtns;
    // From here on Fit_Parent_Height does nothing: the host's size rules, and the tabs are fitted
    // to the frame instead of the parent to the page.
    AutoSize = false;
    pcCoordSystem->Set_Style(Style);
    if (HideUnits)
        for (QWidget* p : {LCS_Units_Panel, SPC_Units_Panel, UTM_Units_Panel, Custom_Units_Panel}) p->hide();
    Refresh_Tab_Images();
    // The height is worked out once, from the tabs visible at this moment. SetVisiblePages does
    // not recompute it, so restrict the pages before calling this.
    int visible = 0;
    for (int i = 0; i < pcCoordSystem->count(); ++i)
        if (pcCoordSystem->isTabVisible(i)) ++visible;
    pcCoordSystem->Side_Bar()->Set_Tab_Height(Side_Tab_Height(height(), visible));
}

void TfrProjSys::SetVisiblePages(TVN_Coord_System_Set Pgs)
{
    // The mask goes into PageSettings first and the tabs are then set from it, which keeps Visible
    // and the tab bar in agreement. In radio mode fSelectedTab may still name a tab hidden here
    // until SetProjSystem with a unit code runs Repair_Selection.
    Apply_Visible_Pages(PageSettings, Pgs, ExcludePJ4);
    for (int i = 0; i < Coord_Page_Count; ++i) pcCoordSystem->setTabVisible(i, PageSettings[i].Visible);
}

void TfrProjSys::SetCheckedPages(TVN_Coord_System_Set Pgs)
{
    Apply_Checked_Pages(PageSettings, Pgs);
    // In the other modes the ticks are stored without being drawn; a later SetSideTabs with mode 2
    // shows them.
    if (UseRadioBtns == 2)
        for (int i = 0; i < Coord_Page_Count; ++i) Set_Tab_Check(pcCoordSystem, i, PageSettings[i].Checked);
}

void TfrProjSys::GetCheckedPages(TVN_Coord_System_Set& Pgs) const { Pgs = Checked_Pages(PageSettings); }

void TfrProjSys::SetDDFormats(const std::vector<TVN_Units>& fmts, const std::string& Notes)
{
    // Clearing and refilling a combo box moves its current index. Without the blocker each move
    // would reach cbDDFormatChange and send change events while the map and the list disagree.
    const QSignalBlocker block(cbDDFormat);
    cbDDFormat->clear();
    if (fmts.empty()) {
        // The map keeps one entry even with the list hidden, so index 0 still resolves to a unit
        // code and CheckInputs still accepts the page.
        XY_DD_Map = {XY_DD};
        PageSettings[qcsDD].DD_Index = 0;
        cbDDFormat->hide();
        gbLonLat->setFixedHeight(23);
        return;
    }
    // Undoes the fixed height left by an earlier call with no formats, since setFixedHeight pins
    // both the minimum and the maximum.
    gbLonLat->setMinimumHeight(0);
    gbLonLat->setMaximumHeight(QWIDGETSIZE_MAX);
    cbDDFormat->show();
    XY_DD_Map = fmts;
    for (TVN_Units f : fmts) cbDDFormat->addItem(Q(Adjust_DD_Format_Caption(DD_Format_Caption(f), Notes)));
    cbDDFormat->setCurrentIndex(0);
    PageSettings[qcsDD].DD_Index = 0;
    // A single format stays readable in the list but cannot be opened.
    cbDDFormat->setEnabled(cbDDFormat->count() > 1);
}

void TfrProjSys::SetDDFormat(TVN_Units XY_Units)
{
    // A format that is not offered falls back to position 0, and if one is listed twice the last
    // match wins. With a map of three formats whose third is XY_Units, pos becomes 2.
    int pos = 0;
    for (std::size_t i = 0; i < XY_DD_Map.size(); ++i)
        if (XY_DD_Map[i] == XY_Units) pos = static_cast<int>(i);
    const QSignalBlocker block(cbDDFormat);
    cbDDFormat->setCurrentIndex(pos);
    PageSettings[qcsDD].DD_Index = static_cast<std::int16_t>(pos);
}

QWidget* TfrProjSys::GetPage(TVN_Coord_System cs) const
{
    return cs < pcCoordSystem->count() ? pcCoordSystem->widget(cs) : nullptr;
}

int TfrProjSys::Page_Of(QWidget* w) const
{
    // Walks up from the widget until an ancestor is one of the tab pages. A units radio button
    // passes through its panel, group box and scroll box before the page itself gives an index; a
    // widget outside the pages ends at -1.
    for (; w; w = w->parentWidget()) {
        const int i = pcCoordSystem->indexOf(w);
        if (i >= 0) return i;
    }
    return -1;
}

// ---------------------------------------------------------------- showing a system

void TfrProjSys::SetProjSystem(const TUnitz& CRS)
{
    // The inputs are filled first and the page is picked last. Non-empty PROJ text sends a change
    // event from SetPjParams, so a host reading the frame in that event sees the new zones and
    // datum with the page chosen before.
    if (frLCSOrigin) frLCSOrigin->Initialize(CRS.GetLCSOrigin(), XY_DD);
    btnUTMDatum->SetDatum(CRS.DatumIdx);
    btnSPCZone->SetZone(CRS.SPC_Zone);
    btnUTMZone->SetZone(CRS.UTM_Zone);
    SetPjParams(CRS.PJ_Params);
    SetProjSystem(CRS.XY_Units);
}

void TfrProjSys::SetProjSystem(TVN_Units XY_Coords)
{
    TVN_Coord_System cs = qcsUTM;
    std::uint8_t attribute = 0;
    // XY_Code_Page splits the unit code into a page and an attribute byte. It needs XY_DD_Map
    // because for degree formats the attribute is a position in that map, so SetDDFormats has to
    // run before this.
    XY_Code_Page(XY_Coords, XY_DD_Map, cs, attribute);
    SetProjSystem(cs, attribute);
    Repair_Selection();
}

void TfrProjSys::Repair_Selection()
{
    // If the chosen tab is hidden, the first visible one takes its place; with no visible tab the
    // selection stays as it is.
    if (!pcCoordSystem->isTabVisible(fSelectedTab))
        for (int i = 0; i < pcCoordSystem->count(); ++i)
            if (pcCoordSystem->isTabVisible(i)) {
                // Assigned before the page is switched, because the switch can send a change event
                // whose handler reads fSelectedTab, and in radio mode pcCoordSystemChange leaves
                // it alone.
                fSelectedTab = i;
                pcCoordSystem->setCurrentIndex(i);
                break;
            }
    if (UseRadioBtns == 1) Refresh_Tab_Images();
}

void TfrProjSys::SetProjSystem(TVN_Coord_System cs, std::uint8_t Attribute)
{
    // A page that is not offered is not brought up, yet the steps below still store its units or
    // degree format.
    if (PageSettings[cs].Visible) {
        pcCoordSystem->setCurrentWidget(GetPage(cs));
        fSelectedTab = cs;
        if (UseRadioBtns == 1) Refresh_Tab_Images();
    }
    // This value asks for the page alone and leaves its units and format as they were.
    if (Attribute == Attribute_Select_Only) return;
    if (cs == qcsDD) {
        // The low four bits carry the format's position, so at most 16 formats can be addressed
        // this way.
        PageSettings[qcsDD].DD_Index = static_cast<std::int16_t>(Attribute & 15);
        const QSignalBlocker block(cbDDFormat);
        cbDDFormat->setCurrentIndex(Attribute & 15);
        return;
    }
    const bool metres = Attribute & Attribute_Metres;
    // Pages without a units panel, such as Other, store the unit in PageSettings with no radio
    // buttons to update.
    QWidget* panel = cs == qcsLCS ? LCS_Units_Panel : cs == qcsSPC ? SPC_Units_Panel : cs == qcsUTM ? UTM_Units_Panel : nullptr;
    if (panel) Set_Units_Radios(PageSettings[cs], panel, !metres);
    else PageSettings[cs].Units = metres ? Linear_Meters : Linear_Feet;
}

void TfrProjSys::Set_Units_Radios(TPage_Setting& Setting, QWidget* Panel, bool Feet)
{
    // Stored directly because a button already in the wanted state emits no signal. When the state
    // does change, the toggled handler runs rgUnitsChange, so this call can send a change event.
    Setting.Units = Feet ? Linear_Feet : Linear_Meters;
    // Buttons are recognised by caption, so a caption with neither word would be left untouched.
    // Qt refuses to uncheck the checked button of an exclusive pair; the switch happens when the
    // other one is checked.
    for (QRadioButton* r : Panel->findChildren<QRadioButton*>()) {
        const std::string caption = r->text().toStdString();
        if (Find_Text(caption, "meters") != std::string::npos) r->setChecked(!Feet);
        else if (Find_Text(caption, "feet") != std::string::npos) r->setChecked(Feet);
    }
}

// ---------------------------------------------------------------- reading the choice

TVN_Units TfrProjSys::GetVN_Units(TVN_Coord_System cs) const { return Page_VN_Units(cs, PageSettings, XY_DD_Map); }

// Reads the page on screen, while GetProjSelectedVN_Units reads the chosen tab. The two can differ
// in radio mode, where a page can be viewed without being chosen.
TVN_Units TfrProjSys::GetProjVN_Units() const
{
    return GetVN_Units(static_cast<TVN_Coord_System>(pcCoordSystem->currentIndex()));
}

TVN_Units TfrProjSys::GetProjSelectedVN_Units() const { return GetVN_Units(static_cast<TVN_Coord_System>(fSelectedTab)); }

TVN_Coord_System TfrProjSys::GetProjCoordSys() const
{
    return static_cast<TVN_Coord_System>(UseRadioBtns == 1 ? fSelectedTab : pcCoordSystem->currentIndex());
}

TUnitz TfrProjSys::GetProjSystem() const
{
    TUnitz u;
    u.XY_Units = UseRadioBtns == 1 ? GetProjSelectedVN_Units() : GetProjVN_Units();
    // A host without the origin input uses the project's origin.
    u.SetLCSOrigin(frLCSOrigin ? frLCSOrigin->GetCoord() : Project ? Project->LCSOrigin() : xy_type{0, 0});
    // The zones and the datum pass through the Chooser functions, so a button with nothing valid
    // set still yields a usable index.
    u.DatumIdx = Chooser_Datum(btnUTMDatum->Datum());
    u.SPC_Zone = Chooser_SPC_Zone(btnSPCZone->Zone());
    u.UTM_Zone = Chooser_UTM_Zone(btnUTMZone->Zone());
    u.PJ_Params = fPjParams;
    // Comes last because the height unit is derived from the unit code and the PROJ text set
    // above.
    u.Z_Units = XY_Linear_Units(u.XY_Units, u.PJ_Params);
    return u;
}

void TfrProjSys::UpdateProjSystems(TUnitz& Unitz) const
{
    // Fields of pages that are hidden or not ticked keep the caller's values, so Unitz should hold
    // a full system beforehand. XY_Units and Z_Units are not touched.
    const auto ticked = [this](TVN_Coord_System cs) { return PageSettings[cs].Visible && PageSettings[cs].Checked; };
    if (ticked(qcsLCS) && frLCSOrigin) Unitz.SetLCSOrigin(frLCSOrigin->GetCoord());
    if (ticked(qcsSPC)) Unitz.SPC_Zone = btnSPCZone->Zone();
    if (ticked(qcsUTM)) {
        Unitz.UTM_Zone = btnUTMZone->Zone();
        Unitz.DatumIdx = btnUTMDatum->Datum();
    }
    if (ticked(qcsPJ4)) Unitz.PJ_Params = fPjParams;
}

bool TfrProjSys::CheckInputs(std::string& msg, bool SelTab) const
{
    const int page = SelTab ? fSelectedTab : pcCoordSystem->currentIndex();
    // Each checked page sets its prompt before testing, so msg may be filled even when the result
    // is true; test the result, not msg. Pages without a check return true with msg empty.
    msg.clear();
    switch (page) {
    case qcsDD: {
        msg = "Choose a degree format";
        // DD_Index can be -1 when the list has no current item. With three formats in the map, 0
        // to 2 pass.
        const int i = PageSettings[qcsDD].DD_Index;
        return i >= 0 && i < static_cast<int>(XY_DD_Map.size());
    }
    case qcsSPC: msg = "Choose a SPC Zone"; return btnSPCZone->Zone() > 0;
    case qcsUTM: msg = "Choose both a UTM Datum and Zone"; return btnUTMDatum->Datum() > 0;
    case qcsPJ4: {
        msg = "Choose your projection parameters";
        if (Trim(fPjParams).empty()) return false;
        std::string check;
        // A local flag takes the Long/Lat answer, so checking leaves IsLatLon as the display last
        // set it.
        bool lat_long = false;
        if (Check_Proj_Definition(fPjParams, check, lat_long)) return true;
        // PROJ's own message replaces the general prompt when text is present but not accepted.
        msg = check;
        return false;
    }
    default: return true;
    }
}

// ---------------------------------------------------------------- the "Other" page

void TfrProjSys::Clear_Custom_Page()
{
    gbParams->setTitle("Projection: ");
    lblParams->setText("No coordinate projection has been set.");
    lblUnits->setText("Meter");
    Custom_Units_Panel->setVisible(true);
    IsLatLon = false;
}

void TfrProjSys::SetPjParams(const std::string& Value)
{
    // Blank text resets the page and returns without a change event. Other text is kept even if
    // PROJ rejects it, so PjParams can hold an invalid definition and CheckInputs is what tells.
    fPjParams = Trim(Value);
    if (fPjParams.empty()) {
        Clear_Custom_Page();
        return;
    }
    // A virtual call: the value frame extends it to swap its coordinate input to match the
    // definition.
    UpdateParamsDisplay();
    DoCoordChange();
}

void TfrProjSys::UpdateParamsDisplay()
{
    std::string msg;
    // Besides validating, this fills IsLatLon, which the units label below and the overriding
    // method depend on.
    const bool valid = Check_Proj_Definition(fPjParams, msg, IsLatLon);
    if (!valid) {
        lblParams->setText("Is INVALID ");
        Message_Dlg(msg, mtError, {mbOK});
        return;
    }
    if (IsLatLon) {
        lblUnits->setText("Decimal degrees");
        // The warning is for hosts that do not offer the Lon/Lat page; the definition is kept
        // regardless.
        if (!PageSettings[qcsDD].Visible)
            Message_Dlg("This is a Long/Lat system, the current usage requires Easting/Northing values. ", mtWarning,
                        {mbOK});
    } else {
        // Cleared first, so units that cannot be determined leave the label blank instead of
        // showing those of the previous definition.
        lblUnits->clear();
        std::string units_msg, units;
        TPlainUnits pu = puNull;
        if (TCoordinateTransform::GetUnits(fPjParams, units_msg, units, pu) && pu != puNull)
            lblUnits->setText(Q(Proj_Units_Table[pu].Name));
    }
    std::string vmsg, resolved, description, proj_string;
    // The resolved text is preferred when it adds something, that is, when it differs from the
    // PROJ string apart from outer blanks. Otherwise, or when validation fails, the projection's
    // name is shown.
    if (Validate_Proj_Definition(fPjParams, vmsg, resolved, description, proj_string) &&
        Trim(resolved) != Trim(proj_string))
        lblParams->setText(Q(resolved));
    else
        lblParams->setText(Q(Proj_Projection_Name(fPjParams)));
}

std::vector<std::string> TfrProjSys::Display_Lines(bool Full) const
{
    std::vector<std::string> lines;
    // A scratch copy goes to Expand_Authority_Code, so the description below is still made from
    // the parameters as entered.
    std::string def = fPjParams;
    if (!Full && Expand_Authority_Code(def, false)) {
        Describe_Proj_String(fPjParams, lines, true);
        return lines;
    }
    std::vector<std::string> list;
    Proj_String_To_List(Full ? Resolve_Proj_Init(fPjParams) : fPjParams, list);
    Label_Proj_List(list);
    for (const std::string& l : list) {
        // Splits at the first '='. An entry lat_0=45 gives the name lat_0 and the value 45;
        // without '=' the substr takes the whole entry as the name and the value is empty.
        const std::size_t eq = l.find('=');
        const std::string name = l.substr(0, eq);
        const std::string value = eq == std::string::npos ? std::string() : l.substr(eq + 1);
        // The expanded view lists an entry without a value bare, while the plain view still pads
        // it and adds the colon.
        if (Full && value.empty()) {
            lines.push_back(name);
            continue;
        }
        // Names up to 40 characters are padded so that the values line up; a name of 41 is kept
        // whole and pushes its value to the right.
        lines.push_back((Utf8_Length(name) <= 40 ? Pad_With_Dots(name, 40) : name) + ": " + value);
    }
    return lines;
}

void TfrProjSys::btnProjectionClick()
{
    // The menu opens under the button's lower left corner. popup returns at once, and the choice
    // arrives later through the actions' triggered signals.
    pmProjection->popup(btnProjection->mapToGlobal(QPoint(0, btnProjection->height())));
}

void TfrProjSys::SearchForCode()
{
    const std::string code = Ask_Projected_Crs();
    // An empty code means nothing was picked, and the current projection stays.
    if (code.empty()) return;
    fPjParams = code;
    // The code stands in the label while UpdateParamsDisplay works and may show a message; that
    // call then replaces it.
    lblParams->setText(Q(code));
    UpdateParamsDisplay();
    DoCoordChange();
}

void TfrProjSys::miBuildClick()
{
    // The dialog edits a copy, so declining it leaves the current parameters intact.
    std::string projection = fPjParams;
    if (Ask_Projection_Definition(projection)) SetPjParams(projection);
}

void TfrProjSys::miImportClick()
{
    std::string projection;
    if (ImportProjection(projection)) SetPjParams(projection);
}

void TfrProjSys::miDisplayClick()
{
    if (Trim(fPjParams).empty()) {
        miDisplayParamStrClick();
        return;
    }
    Show_Text_List_Editor(Display_Lines(false), "Projection Parameters");
}

void TfrProjSys::miDisplayFullClick()
{
    if (Trim(fPjParams).empty()) {
        miDisplayParamStrClick();
        return;
    }
    Show_Text_List_Editor(Display_Lines(true), "Projection Parameters");
}

void TfrProjSys::miDisplayParamStrClick()
{
    const std::string p = Trim(fPjParams);
    Message_Box("Projection Parameters:", p.empty() ? "No coordinate projection has been set." : p, mtInformation,
                {mbOK});
}

// ---------------------------------------------------------------- events

void TfrProjSys::Fit_Parent_Height()
{
    QWidget* parent = parentWidget();
    QWidget* page = pcCoordSystem->currentWidget();
    // Resizing the parent applies until SetSideTabs turns AutoSize off, and it needs both a parent
    // and a current page.
    if (!AutoSize || !parent || !page) return;
    for (QWidget* child : page->findChildren<QWidget*>()) {
        if (child == PLSS_Label) {
            parent->resize(parent->width(), 56);
            return;
        }
        if (auto* box = qobject_cast<QGroupBox*>(child)) {
            // The bottom edge of the first group box, in the parent's coordinates, sets the
            // height. A box starting at y 10 with height 90 ends at 100 and gives a parent height
            // of 103.
            parent->resize(parent->width(), box->mapTo(parent, QPoint(0, box->height())).y() + 3);
            return;
        }
    }
}

void TfrProjSys::pcCoordSystemChange()
{
    // In radio mode viewing a page does not choose it; in the other modes the page shown is the
    // choice.
    if (UseRadioBtns != 1) fSelectedTab = pcCoordSystem->currentIndex();
    Fit_Parent_Height();
    DoCoordChange();
}

void TfrProjSys::pcCoordSystemMouseDown(const QPoint& Pos)
{
    for (int i = 0; i < pcCoordSystem->count(); ++i) {
        if (!pcCoordSystem->isTabVisible(i)) continue;
        if (UseRadioBtns == 1) Select_Radio_Tab_At(pcCoordSystem, Pos, fSelectedTab, i);
        else if (UseRadioBtns == 2) Toggle_Tab_Check_At(pcCoordSystem, Pos, PageSettings[i].Checked, i);
    }
    // Sent once per press whether or not a mark was hit, so a host must cope with events that
    // bring no change.
    DoCoordChange();
}

void TfrProjSys::cbDDFormatChange()
{
    PageSettings[qcsDD].DD_Index = static_cast<std::int16_t>(cbDDFormat->currentIndex());
    DoCoordChange();
}

void TfrProjSys::rgUnitsChange(QRadioButton* Sender)
{
    const int page = Page_Of(Sender);
    // A negative page would index outside PageSettings below, so a button that lies on no page is
    // treated as an error.
    if (page < 0) throw Exception("Could not determine the coordinate system.");
    PageSettings[page].Units = Units_From_Radio(Sender->text().toStdString(), Sender->isChecked());
    DoCoordChange();
}

void TfrProjSys::InternalCoordChange() { DoCoordChange(); }

void TfrProjSys::DoCoordChange()
{
    // Every change handler ends here, which lets a derived frame override this one method to act
    // before the host is told.
    if (fCoordChange) fCoordChange(this);
}
