#pragma once
// The coordinate-system chooser, embedded in option pages, the units frame, the value frames
// and dialogs: one page per TVN_Coord_System (Undefined, Lon/Lat, Local, PLSS, SPC, UTM, Other;
// page index = ordinal = the page's Tag), each with what its kind needs, and three ways of
// choosing: plain tabs (the page shown is the choice), radio tabs (a tab marked chosen whatever
// page is shown) and check tabs (any number ticked, for producing several systems at once).
// Hosts show a TUnitz with SetProjSystem and read it back with GetProjSystem (or
// GetCheckedPages and UpdateProjSystems in check mode), and validate with CheckInputs.
//
// The rules without a window (page masks, codes, captions, tab height) are
// coords/ProjSysRules.h. The "Other" page's search and projection dialog go through
// coords/CoordWindows.h. An invalid PROJ definition never raises from the frame: its label
// reads "Is INVALID " and a message box shows PROJ's message. Main thread only.

#include "coords/ProjSysRules.h"
#include "coords/ui/CoordEntryFrames.h"
#include "settings/ui/Option_Tabs.h"

#include <QFrame>

#include <string>
#include <vector>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QRadioButton;
class QScrollArea;
class QToolButton;
class TVnDatumBtn;
class TVnSPCZoneBtn;
class TVnUTMZoneBtn;

class TfrProjSys : public QFrame {
    Q_OBJECT
public:
    explicit TfrProjSys(QWidget* AOwner = nullptr);

    // Mode and look: RadioBtns 0 plain tabs, 1 radio tabs, 2 check tabs; HideUnits hides the
    // four units panels. The tab height follows the frame's height and the visible tabs.
    void SetSideTabs(TTab_Style Style, bool HideUnits, int RadioBtns);
    void SetVisiblePages(TVN_Coord_System_Set Pgs);
    void SetCheckedPages(TVN_Coord_System_Set Pgs);
    // The pages both offered and ticked.
    void GetCheckedPages(TVN_Coord_System_Set& Pgs) const;
    // The degree formats offered (empty: decimal degrees only, the list hidden) and how their
    // captions read (Adjust_DD_Format_Caption).
    void SetDDFormats(const std::vector<TVN_Units>& fmts, const std::string& Notes);
    // Shows a degree format without a change event.
    void SetDDFormat(TVN_Units XY_Units);

    void SetProjSystem(const TUnitz& CRS);
    void SetProjSystem(TVN_Units XY_Coords);
    void SetProjSystem(TVN_Coord_System cs, std::uint8_t Attribute);
    // Every field filled whatever page is chosen; zones and datum out of range give the defaults.
    TUnitz GetProjSystem() const;
    TVN_Units GetVN_Units(TVN_Coord_System cs) const;
    TVN_Units GetProjVN_Units() const;
    TVN_Units GetProjSelectedVN_Units() const;
    TVN_Coord_System GetProjCoordSys() const;
    // The page of a kind (null when absent).
    QWidget* GetPage(TVN_Coord_System cs) const;
    // The ticked and offered pages' own values into Unitz (origin, zones, datum, PROJ text).
    void UpdateProjSystems(TUnitz& Unitz) const;
    // The chosen tab's (SelTab) or shown page's inputs are complete; msg always set.
    bool CheckInputs(std::string& msg, bool SelTab) const;

    const std::string& PjParams() const { return fPjParams; }
    void SetPjParams(const std::string& Value);
    TNotify_Event OnCoordChange() const { return fCoordChange; }
    void SetCoordChange(TNotify_Event Value) { fCoordChange = std::move(Value); }

    // Refreshes the "Other" page from the PROJ parameters.
    virtual void UpdateParamsDisplay();
    virtual void DoCoordChange();

    // Handlers.
    void pcCoordSystemChange();
    // A press at Pos (tab bar coordinates): radio mode chooses the tab whose image it hits,
    // check mode toggles its tick; then a change event.
    void pcCoordSystemMouseDown(const QPoint& Pos);
    void cbDDFormatChange();
    void rgUnitsChange(QRadioButton* Sender);
    void InternalCoordChange();
    void btnProjectionClick();
    void SearchForCode();
    void miBuildClick();
    void miDisplayClick();
    void miDisplayFullClick();
    void miDisplayParamStrClick();
    void miImportClick();

    // Small operations of the derived frames.
    void Set_Units_Radios(TPage_Setting& Setting, QWidget* Panel, bool Feet);
    static int Page_Units_Flag(const TPage_Setting& Setting) { return ::Page_Units_Flag(Setting); }
    static bool Page_Is_Feet(const TPage_Setting& Setting) { return ::Page_Is_Feet(Setting); }
    static bool Page_Is_Meters(const TPage_Setting& Setting) { return ::Page_Is_Meters(Setting); }

    // The lines miDisplayClick (Full: miDisplayFullClick) shows for the current parameters.
    std::vector<std::string> Display_Lines(bool Full) const;

    int UseRadioBtns = 0;
    int fSelectedTab = 0;
    std::vector<TVN_Units> XY_DD_Map;
    bool ExcludePJ4 = false;
    TPage_Settings PageSettings;
    bool AutoSize = true;
    bool IsLatLon = false;

    TSide_Page_Control* pcCoordSystem = nullptr;
    QWidget* tsNone = nullptr;
    QWidget* tsLonLat = nullptr;
    QWidget* tsLCS = nullptr;
    QWidget* tsPLSS = nullptr;
    QWidget* tsSPC = nullptr;
    QWidget* tsUTM = nullptr;
    QWidget* tsCustom = nullptr;
    QScrollArea* LonLat_Scroll_Box = nullptr;
    QScrollArea* LCS_Scroll_Box = nullptr;
    QScrollArea* PLS_Scroll_Box = nullptr;
    QScrollArea* SPC_Scroll_Box = nullptr;
    QScrollArea* UTM_Scroll_Box = nullptr;
    QScrollArea* Custom_Scroll_Box = nullptr;
    QGroupBox* gbUnknownCoord = nullptr;
    QGroupBox* gbLonLat = nullptr;
    QComboBox* cbDDFormat = nullptr;
    QGroupBox* gbLCS = nullptr;
    TfrLonLatInput* frLCSOrigin = nullptr;
    QWidget* LCS_Units_Panel = nullptr;
    QRadioButton* LCS_Feet = nullptr;
    QRadioButton* LCS_Meters = nullptr;
    QLabel* PLSS_Label = nullptr;
    QGroupBox* gbSPC = nullptr;
    TVnSPCZoneBtn* btnSPCZone = nullptr;
    QWidget* SPC_Units_Panel = nullptr;
    QRadioButton* SPC_Feet = nullptr;
    QRadioButton* SPC_Meters = nullptr;
    QGroupBox* gbUTM = nullptr;
    QWidget* UTM_Units_Panel = nullptr;
    QRadioButton* UTM_Feet = nullptr;
    QRadioButton* UTM_Meters = nullptr;
    TVnDatumBtn* btnUTMDatum = nullptr;
    TVnUTMZoneBtn* btnUTMZone = nullptr;
    QGroupBox* gbParams = nullptr;
    QLabel* lblParams = nullptr;
    QWidget* Custom_Units_Panel = nullptr;
    QLabel* lblUnits = nullptr;
    QToolButton* btnProjection = nullptr;
    QMenu* pmProjection = nullptr;
    QAction* miSearch = nullptr;
    QAction* miBuild = nullptr;
    QAction* miDisplay = nullptr;
    QAction* miDisplayFull = nullptr;
    QAction* miDisplayParamStr = nullptr;
    QAction* miImport = nullptr;

protected:
    // The page whose Tag (ordinal) a widget lies in, or -1.
    int Page_Of(QWidget* w) const;
    void Refresh_Tab_Images();
    void Fit_Parent_Height();
    void Clear_Custom_Page();
    void Repair_Selection();

private:
    std::string fPjParams;
    TNotify_Event fCoordChange;
};
