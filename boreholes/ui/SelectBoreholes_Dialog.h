#pragma once
// TdlgSelectBoreholes, the "Filter Boreholes" / "Select Boreholes" window: criterion check boxes
// on the left, one page of inputs per criterion in the centre, the borehole map with its
// rectangle and circle editors on the right. The criteria become one TBoreholeSelectionCriteria
// (database/Borehole_Selection_SQL.h), whose statement OK and Apply run on the connection given,
// in one transaction. Filling an input switches its criterion on; choosing "<none>" switches a
// name list's criterion off.
// Settings: SELECTDLG SHOWENABLED / SHOWDISABLED (read at creation, written when the window
// goes), TABLES POLYGON_TABLE (the polygon table's name, read at creation).
// A project without boreholes has no extents: the boxes stay empty, the map draws nothing and
// clicks on it report no position. Main thread only.

#include "boreholes/Borehole_Map_Space.h"
#include "database/Borehole_Selection_SQL.h"
#include "platform/Dialogs.h"

#include <QDialog>
#include <QLineEdit>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QStatusBar;
class QToolButton;
class QWidget;
class TFDConnection;
class TSBMapView;

// A number box: empty shows "<none>"; once left, a number shows with thousands separators.
class TSB_Number_Box : public QLineEdit {
public:
    explicit TSB_Number_Box(int Decimals, QWidget* Parent = nullptr);
    std::string Text() const { return text().toStdString(); }
    // No value empties the box; either way the change handlers run.
    void Set_Number(std::optional<double> Value);
    std::optional<double> Number() const;

protected:
    void focusOutEvent(QFocusEvent* Event) override;

private:
    int fDecimals;
};

// A date picker with its own tick; the date counts only while ticked.
class TSB_Date_Box : public QWidget {
public:
    explicit TSB_Date_Box(QWidget* Parent = nullptr);
    std::optional<QDate> Value() const;
    void Set(const QDate& Date, bool Ticked);
    QCheckBox* Tick = nullptr;
    QDateEdit* Date = nullptr;
    std::function<void()> OnChange;
};

class TdlgSelectBoreholes : public QDialog {
public:
    // Create: the window on Conn (the borehole database module's connection).
    explicit TdlgSelectBoreholes(TFDConnection& Conn, QWidget* AOwner = nullptr);
    ~TdlgSelectBoreholes() override;

    TVNScreenMode ScreenMode() const { return fMode; }
    void SetScreenMode(TVNScreenMode Value);
    int HelpContext = 450;

    // Shows the window modally; with a dialog responder installed (tests) OK or Cancel as it
    // answers the caption, OK running Apply first; in batch mode Cancel, nothing waits.
    TModalResult Show_Modal();

    // The criteria as the controls state them.
    TBoreholeSelectionCriteria Criteria() const;

    // ---- handlers
    void FormShow();
    void bbtnOkClick();
    void btnApplyClick();
    void bbtnHelpClick();
    void btnSubsitesClick();
    void btnEnableAllClick();
    void btnDisableAllClick();
    void btnShowSummaryClick();
    void btnShowSQLClick();
    void btnDimensionsClick();
    void btnPolyTableClick();
    void EditRectangle();
    void EditCircle();
    void PlotPoints();
    void SurfaceRBClick();
    void LoadOptionalFields();
    void cbxOptFieldsCloseUp();
    void cbxOpChange();
    void btnOptAddClick();
    void btnOptRemoveClick();
    void btnOptClearAllClick();
    // The right-click and left-click answers of the map outside edit mode, at a picture pixel.
    void Map_Click(int Column, int Row, bool Right_Button);
    // The save menu of the Summary page.
    void Save_To_Text();
    void Save_To_Playlist();
    void Export_To_Command_File();
    void Show_SQL_Window();
    // The lines of the command-script item of the memo's statement; false when the title is
    // cancelled.
    bool Script_Lines(std::vector<std::string>& Lines);

    // ---- controls
    // Left: "Select By:"
    QCheckBox *ckbxVertical = nullptr, *ckbxIData = nullptr, *ckbxAquifer = nullptr, *ckbxOptFlds = nullptr,
              *ckbxSurface = nullptr, *ckbxLitho = nullptr, *ckbxStrata = nullptr, *ckbxPData = nullptr,
              *ckbxZerezIviria = nullptr, *ckbxTData = nullptr, *ckbxBitmap = nullptr, *ckbxWellConst = nullptr;
    QRadioButton *rbRectilinear = nullptr, *rbCircular = nullptr, *rbPolygon = nullptr;
    QPushButton *btnShowSummary = nullptr, *btnShowSQL = nullptr;
    // Centre
    QStackedWidget* PageControl1 = nullptr;
    QWidget *tbsRectilinear = nullptr, *tbsCircular = nullptr, *tbsPolygon = nullptr, *tbsVertical = nullptr,
            *tbsLitho = nullptr, *tbsStrata = nullptr, *tbsBitmap = nullptr, *tbsZerezIviria = nullptr, *tbsIData = nullptr,
            *tbsTData = nullptr, *tbsPData = nullptr, *tbsWater = nullptr, *tbsWellConst = nullptr, *tbsOptional = nullptr,
            *tbsSummary = nullptr;
    QWidget* pnlUpdates = nullptr;
    QRadioButton *rbInside = nullptr, *rbOutside = nullptr, *rbEnables = nullptr, *rbDisables = nullptr;
    TSB_Number_Box *edtXMin = nullptr, *edtXMax = nullptr, *edtYMin = nullptr, *edtYMax = nullptr;
    QPushButton *btnEditRectangle = nullptr, *btnDimensions = nullptr;
    TSB_Number_Box *edtRadius = nullptr, *edtYMid = nullptr, *edtXMid = nullptr;
    QPushButton* btnEditCircle = nullptr;
    QPushButton* btnPolyTable = nullptr;
    TSB_Number_Box *edtZMin = nullptr, *edtZMax = nullptr, *edtTDFrom = nullptr, *edtTDTo = nullptr;
    QComboBox *cbxLNames = nullptr, *cbxSNames = nullptr, *cbxHSNames = nullptr, *cbxBNames = nullptr, *cbxWCNames = nullptr;
    QComboBox *cbxINames = nullptr, *cbxPNames = nullptr, *cbxTNames = nullptr, *cbxANames = nullptr;
    TSB_Number_Box *edtIMin = nullptr, *edtIMax = nullptr, *edtPMin = nullptr, *edtPMax = nullptr, *edtTMin = nullptr,
                   *edtTMax = nullptr;
    TSB_Date_Box *dtpTFrom = nullptr, *dtpTTo = nullptr, *dtpAFrom = nullptr, *dtpATo = nullptr;
    QComboBox *cbxOptFields = nullptr, *cbxOp = nullptr;
    QLabel* lblOp = nullptr;
    QWidget* pnlOptValue = nullptr;
    QLineEdit* edtOptValue = nullptr;
    QRadioButton *rbOptTrue = nullptr, *rbOptFalse = nullptr;
    QPushButton *btnOptAdd = nullptr, *btnOptClearAll = nullptr, *btnOptRemove = nullptr;
    QListWidget* lbxConditions = nullptr;
    QPlainTextEdit* mmoSummary = nullptr;
    QWidget* tbSummary = nullptr;
    QToolButton* btnSaveMenu = nullptr;
    // Right
    TSBMapView* BoreMapImage = nullptr;
    QCheckBox *ckbxShowDisabled = nullptr, *ckbxShowEnabled = nullptr;
    QWidget* pnlEnableAll = nullptr;
    QPushButton *btnDisableAll = nullptr, *btnEnableAll = nullptr;
    // Bottom
    QPushButton *bbtnOk = nullptr, *btnApply = nullptr, *bbtnCancel = nullptr, *bbtnHelp = nullptr, *btnSubsites = nullptr;
    QStatusBar* StatusBar1 = nullptr;

    // The map's hint ("X=... Y=..." or the nearest borehole), empty when none.
    std::string Map_Hint;

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void Build_Controls();
    QWidget* Build_Select_By();
    QWidget* Build_Pages();
    QWidget* Build_Map();
    void Connect_Handlers();
    void Read_Extents();
    void Fill_Name_List(QComboBox* List, const std::string& Sql, bool With_Any);
    void Read_Water_Dates();
    void Fill_Value_Range(QComboBox* List, const char* Table, const char* Type_Column, TSB_Number_Box* Min,
                          TSB_Number_Box* Max);
    void Fill_Time_Dates();
    void Activate(QWidget* Page);
    void tbsShow(QWidget* Page);
    void MarkCriterion(QCheckBox* Box);
    void MarkSurfaceRadio();
    void Switch_On(QCheckBox* Box, bool On);
    void Name_List_Change(QComboBox* List, QCheckBox* Box);
    void edtSurfaceChange(QWidget* Page);
    void Refresh_Summary_If_Shown();
    void Set_Value_Editor(TOptFieldKind Kind, bool None, bool Boolean);
    TOptFieldKind Field_Kind(const std::string& Field, bool& Found, bool& Integer, bool& Boolean) const;
    void RectToEdits(const Rectangle_Type& R);
    void CircleToEdits(const TMapCircle& C);
    bool Memo_Holds_SQL() const;
    std::vector<std::string> Memo_Lines() const;
    // The save chooser in the project folder; false when cancelled.
    bool Ask_File(const std::string& Title, const std::string& Ext, const std::string& Filter, std::string& File);
    // UTF-8 lines through the atomic writer; a failure is shown.
    void Write_Lines(const std::string& File, const std::vector<std::string>& Lines);

    TFDConnection* fConn;
    bool isCreating = true;
    TVNScreenMode fMode = vnsmFilter;
    bool fHasExtents = false;
    std::string fPolygonTable;
    std::vector<TOptFieldCondition> fConditions;   // one per line of lbxConditions
};

// "Edit Subsites ..." opens the main window's subsite editor, which the program's start-up
// installs; without it the button reports "The subsite editor is not built yet.".
std::function<void()> Set_Select_Boreholes_Subsite_Editor(std::function<void()> Editor);
const std::function<void()>& Select_Boreholes_Subsite_Editor();
