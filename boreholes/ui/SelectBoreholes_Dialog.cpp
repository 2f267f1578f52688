#include "boreholes/ui/SelectBoreholes_Dialog.h"

#include "boreholes/ui/SelectBoreholes_Map.h"
#include "core/Conversions.h"
#include "core/Geometry_Shapes.h"
#include "datasheet/Lookup_Table_Readers.h"
#include "platform/DataSet.h"
#include "platform/FDConnection.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

// The item data of a name list's first entries.
constexpr int No_Type = -1;
constexpr int Any_Type = -2;

QLabel* Label(const char* Caption, QWidget* Parent) { return new QLabel(Caption, Parent); }

}  // namespace

// ======================================================================== small controls

TSB_Number_Box::TSB_Number_Box(int Decimals, QWidget* Parent) : QLineEdit(Parent), fDecimals(Decimals)
{
    setPlaceholderText("<none>");
}

void TSB_Number_Box::Set_Number(std::optional<double> Value)
{
    setText(Value ? QString::fromStdString(Float_To_Number_Text(*Value, fDecimals, User_Format)) : QString());
}

std::optional<double> TSB_Number_Box::Number() const { return Box_Number(Text(), User_Format); }

void TSB_Number_Box::focusOutEvent(QFocusEvent* Event)
{
    QLineEdit::focusOutEvent(Event);
    if (const std::optional<double> v = Number()) {
        const QString shown = QString::fromStdString(Float_To_Number_Text(*v, fDecimals, User_Format));
        if (shown != text()) setText(shown);
    }
}

TSB_Date_Box::TSB_Date_Box(QWidget* Parent) : QWidget(Parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    Tick = new QCheckBox(this);
    Date = new QDateEdit(QDate::currentDate(), this);
    Date->setCalendarPopup(true);
    row->addWidget(Tick);
    row->addWidget(Date, 1);
    connect(Tick, &QCheckBox::toggled, this, [this] {
        if (OnChange) OnChange();
    });
    connect(Date, &QDateEdit::dateChanged, this, [this] {
        if (OnChange) OnChange();
    });
}

std::optional<QDate> TSB_Date_Box::Value() const
{
    if (!Tick->isChecked()) return std::nullopt;
    return Date->date();
}

void TSB_Date_Box::Set(const QDate& D, bool Ticked)
{
    Date->setDate(D);
    Tick->setChecked(Ticked);
}

// ======================================================================== creation

TdlgSelectBoreholes::TdlgSelectBoreholes(TFDConnection& Conn, QWidget* AOwner) : QDialog(AOwner), fConn(&Conn)
{
    setObjectName("dlgSelectBoreholes");
    setWindowTitle("Filter Boreholes");
    isCreating = true;
    Build_Controls();
    ckbxShowEnabled->setChecked(Read_Opt_Bool("SELECTDLG", "SHOWENABLED", true));
    ckbxShowDisabled->setChecked(Read_Opt_Bool("SELECTDLG", "SHOWDISABLED", true));
    for (int op = sfoEqual; op <= sfoNotNull; ++op) cbxOp->addItem(Operator_Row(TOperator(op)).Caption, op);
    Connect_Handlers();
    Read_Extents();
    ckbxVertical->setChecked(false);
    LoadOptionalFields();
    Fill_Name_List(cbxLNames, "SELECT {id Name}, {id LithTypeId} FROM {id LithType} ORDER BY 1", true);
    Fill_Name_List(cbxSNames, "SELECT {id Name}, {id StratTypeId} FROM {id StratType} ORDER BY {id GValue}", true);
    Fill_Name_List(cbxHSNames, "SELECT {id Name}, {id ZerezIviriTypeId} FROM {id ZerezIviriType} ORDER BY {id GValue}", true);
    Fill_Name_List(cbxBNames, "SELECT {id Name}, {id BitmapTypeId} FROM {id BitmapType} ORDER BY {id GValue}", false);
    Fill_Name_List(cbxTNames, "SELECT {id Name}, {id TmIntervalTypeId} FROM {id TmIntervalType} ORDER BY 1", false);
    Fill_Name_List(cbxINames, "SELECT {id Name}, {id IntervalTypeId} FROM {id IntervalType} ORDER BY 1", false);
    Fill_Name_List(cbxPNames, "SELECT {id Name}, {id PointTypeId} FROM {id PointType} ORDER BY 1", false);
    Fill_Name_List(cbxANames, "SELECT {id Name}, {id AquiferTypeId} FROM {id AquiferType} ORDER BY {id GValue}", false);
    Fill_Name_List(cbxWCNames, "SELECT {id Name}, {id WellConstTypeId} FROM {id WellConstructionType} ORDER BY 1", true);
    Read_Water_Dates();
    fPolygonTable = Read_Opt_String("TABLES", "POLYGON_TABLE", "");
    btnPolyTable->setText(QString::fromStdString(fPolygonTable));
    Activate(tbsRectilinear);
    isCreating = false;
}

TdlgSelectBoreholes::~TdlgSelectBoreholes()
{
    // FormDestroy: the two Show boxes are kept; the conditions go with the vector.
    Write_Opt_Bool(nullptr, "SELECTDLG", "SHOWENABLED", ckbxShowEnabled->isChecked());
    Write_Opt_Bool(nullptr, "SELECTDLG", "SHOWDISABLED", ckbxShowDisabled->isChecked());
}

void TdlgSelectBoreholes::Read_Extents()
{
    std::unique_ptr<TDataSet> rows;
    fConn->ExecSQL("SELECT Max({id Easting}   ) AS MaxEasting   , Min({id Easting}   ) AS MinEasting   , "
                   "  Max({id Northing}  ) AS MaxNorthing  , Min({id Northing}  ) AS MinNorthing  , "
                   "  Max({id Elevation} ) AS MaxElevation , Min({id Elevation} ) AS MinElevation , "
                   "  Max({id TotalDepth}) AS MaxTotalDepth, Min({id TotalDepth}) AS MinTotalDepth  "
                   "  FROM {id Location} ",
                   rows);
    rows->First();
    auto value = [&](const char* Name) -> std::optional<double> {
        const TField& f = rows->FieldByName(Name);
        if (f.IsNull()) return std::nullopt;
        return f.AsFloat();
    };
    const auto x0 = value("MinEasting"), x1 = value("MaxEasting"), y0 = value("MinNorthing"), y1 = value("MaxNorthing");
    fHasExtents = x0 && x1 && y0 && y1;
    if (fHasExtents) {
        Rectangle_Type world{};
        world.X_Min = *x0;
        world.Y_Min = *y0;
        world.X_Max = *x1;
        world.Y_Max = *y1;
        world.NormalizeRect();
        // A single borehole (or a row of them) has zero extent: the map pads it.
        BoreMapImage->Set_Bounds(world);
        RectToEdits(world);
        CircleToEdits(CircleFromRect(BoreMapImage->Editor().Map().Bounds()));
    }
    edtZMin->Set_Number(value("MinElevation"));
    edtZMax->Set_Number(value("MaxElevation"));
    edtTDFrom->Set_Number(value("MinTotalDepth"));
    edtTDTo->Set_Number(value("MaxTotalDepth"));
}

void TdlgSelectBoreholes::Fill_Name_List(QComboBox* List, const std::string& Sql, bool With_Any)
{
    const QSignalBlocker quiet(List);
    List->clear();
    List->addItem("<none>", No_Type);
    if (With_Any) List->addItem("<any>", Any_Type);
    try {
        std::unique_ptr<TDataSet> rows;
        fConn->ExecSQL(Sql, rows);
        for (rows->First(); !rows->Eof(); rows->Next())
            List->addItem(QString::fromStdString(rows->Fields()[0].AsString()), rows->Fields()[1].AsInteger());
    } catch (const std::exception& e) {
        // A project without the type table offers "<none>" only.
        if (Current_Logger) Current_Logger->Add(std::string("Warning: ") + e.what());
    }
    List->setCurrentIndex(0);
}

// ======================================================================== layout

void TdlgSelectBoreholes::Build_Controls()
{
    auto* outer = new QVBoxLayout(this);
    auto* body = new QHBoxLayout;
    outer->addLayout(body, 1);
    body->addWidget(Build_Select_By());
    auto* centre = new QVBoxLayout;
    centre->addWidget(Build_Pages(), 1);
    pnlUpdates = new QWidget(this);
    auto* updates_row = new QHBoxLayout(pnlUpdates);
    updates_row->setContentsMargins(0, 0, 0, 0);
    auto* updates = new QGroupBox("Updates", pnlUpdates);
    auto* ul = new QVBoxLayout(updates);
    rbInside = new QRadioButton("Points inside the Range", updates);
    rbOutside = new QRadioButton("Points outside the Range", updates);
    ul->addWidget(rbInside);
    ul->addWidget(rbOutside);
    rbInside->setChecked(true);
    auto* selection = new QGroupBox("Selection ", pnlUpdates);
    auto* sl = new QVBoxLayout(selection);
    rbEnables = new QRadioButton("Enables Boreholes", selection);
    rbDisables = new QRadioButton("Disables Boreholes", selection);
    sl->addWidget(rbEnables);
    sl->addWidget(rbDisables);
    rbEnables->setChecked(true);
    updates_row->addWidget(updates);
    updates_row->addWidget(selection);
    centre->addWidget(pnlUpdates);
    pnlUpdates->hide();
    body->addLayout(centre, 1);
    body->addWidget(Build_Map(), 1);

    auto* buttons = new QHBoxLayout;
    auto button = [&](const char* Caption, const char* Hint) {
        auto* b = new QPushButton(Caption, this);
        if (Hint) b->setToolTip(Hint);
        buttons->addWidget(b);
        return b;
    };
    btnSubsites = button("Edit Subsites ...", "Open the Edit Subsites Dialog");
    buttons->addStretch(1);
    bbtnOk = button("OK", "Apply the current settings to the boreholes and Exit");
    btnApply = button("&Apply", "Apply the current settings to the boreholes, keep the dialog open");
    bbtnCancel = button("Cancel", "Close the dialog without updating any boreholes");
    bbtnHelp = button("&Help", nullptr);
    outer->addLayout(buttons);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    outer->addWidget(StatusBar1);
}

QWidget* TdlgSelectBoreholes::Build_Select_By()
{
    auto* panel = new QGroupBox("Select By:", this);
    auto* l = new QVBoxLayout(panel);
    auto box = [&](const char* Caption) {
        auto* b = new QCheckBox(Caption, panel);
        l->addWidget(b);
        return b;
    };
    ckbxVertical = box("Vertical Region");
    ckbxIData = box("Interval Data Values");
    ckbxAquifer = box("Water Levels");
    ckbxOptFlds = box("Optional Fields");
    ckbxSurface = box("Surface Region");
    auto* radios = new QWidget(panel);
    auto* rl = new QVBoxLayout(radios);
    rl->setContentsMargins(16, 0, 0, 0);
    rbRectilinear = new QRadioButton("Rectilinear Region", radios);
    rbCircular = new QRadioButton("Circular Region", radios);
    rbPolygon = new QRadioButton("Polygon Region", radios);
    rbRectilinear->setChecked(true);
    for (QRadioButton* r : {rbRectilinear, rbCircular, rbPolygon}) rl->addWidget(r);
    l->addWidget(radios);
    ckbxLitho = box("Lithology Type");
    ckbxStrata = box("Stratigraphy Type");
    ckbxPData = box("Point Data Values");
    ckbxZerezIviria = box("Hydro Stratigraphy");
    ckbxTData = box("Time Data Values");
    ckbxBitmap = box("Bitmap Type");
    ckbxWellConst = box("Well Const. Type");
    l->addStretch(1);
    btnShowSummary = new QPushButton("Show Summary", panel);
    btnShowSummary->setToolTip("Show the summary of the current settings");
    btnShowSQL = new QPushButton("SQL Statement", panel);
    btnShowSQL->setToolTip("Show the SQL statement for the current settings");
    l->addWidget(btnShowSummary);
    l->addWidget(btnShowSQL);
    return panel;
}

QWidget* TdlgSelectBoreholes::Build_Pages()
{
    PageControl1 = new QStackedWidget(this);
    auto page = [&](QWidget*& Page, const char* Name) {
        Page = new QWidget(PageControl1);
        Page->setObjectName(Name);
        PageControl1->addWidget(Page);
        return Page;
    };
    auto grid_in = [](QWidget* Parent, const char* Group) {
        auto* g = new QGroupBox(Group, Parent);
        auto* outer = new QVBoxLayout(Parent);
        outer->addWidget(g);
        outer->addStretch(1);
        return new QGridLayout(g);
    };
    auto number_row = [](QGridLayout* G, int Row, const char* Caption, TSB_Number_Box*& Box, int Decimals, QWidget* Parent) {
        G->addWidget(Label(Caption, Parent), Row, 0);
        Box = new TSB_Number_Box(Decimals, Parent);
        G->addWidget(Box, Row, 1);
    };
    {
        QGridLayout* g = grid_in(page(tbsRectilinear, "Rectilinear"), "Rectilinear Region");
        number_row(g, 0, "X-Min (West):", edtXMin, 2, tbsRectilinear);
        number_row(g, 1, "X-Max (East):", edtXMax, 2, tbsRectilinear);
        number_row(g, 2, "Y-Min (South):", edtYMin, 2, tbsRectilinear);
        number_row(g, 3, "Y-Max (North):", edtYMax, 2, tbsRectilinear);
        btnEditRectangle = new QPushButton("Edit Rectangle", tbsRectilinear);
        btnEditRectangle->setToolTip("Edit the rectilinear region with the mouse.");
        btnDimensions = new QPushButton("Dimensions", tbsRectilinear);
        btnDimensions->setToolTip("Set values to the current Project dimensions");
        g->addWidget(btnEditRectangle, 4, 0);
        g->addWidget(btnDimensions, 4, 1);
    }
    {
        QGridLayout* g = grid_in(page(tbsCircular, "Circular"), "Circular Region");
        number_row(g, 0, "Radius:", edtRadius, 2, tbsCircular);
        number_row(g, 1, "Y-Midpoint:", edtYMid, 2, tbsCircular);
        number_row(g, 2, "X-Midpoint:", edtXMid, 2, tbsCircular);
        btnEditCircle = new QPushButton("Edit Circle", tbsCircular);
        btnEditCircle->setToolTip("Edit the circular region with the mouse.");
        g->addWidget(btnEditCircle, 3, 0);
    }
    {
        QGridLayout* g = grid_in(page(tbsPolygon, "Polygon"), "Polygon Table");
        btnPolyTable = new QPushButton(tbsPolygon);
        g->addWidget(btnPolyTable, 0, 0);
    }
    {
        page(tbsVertical, "Vertical");
        auto* outer = new QVBoxLayout(tbsVertical);
        auto* elevation = new QGroupBox("Elevation", tbsVertical);
        auto* ge = new QGridLayout(elevation);
        number_row(ge, 0, "Z-Min:", edtZMin, 2, elevation);
        number_row(ge, 1, "Z-Max:", edtZMax, 2, elevation);
        auto* depth = new QGroupBox("Total Depth", tbsVertical);
        auto* gd = new QGridLayout(depth);
        number_row(gd, 0, "From: ", edtTDFrom, 2, depth);
        number_row(gd, 1, "To: ", edtTDTo, 2, depth);
        outer->addWidget(elevation);
        outer->addWidget(depth);
        outer->addStretch(1);
    }
    auto name_page = [&](QWidget*& Page, const char* Name, QComboBox*& List) {
        auto* l = new QVBoxLayout(page(Page, Name));
        List = new QComboBox(Page);
        l->addWidget(List);
        l->addStretch(1);
    };
    name_page(tbsLitho, "Litho", cbxLNames);
    name_page(tbsStrata, "Strata", cbxSNames);
    name_page(tbsBitmap, "Bitmap", cbxBNames);
    name_page(tbsZerezIviria, "ZerezIviria", cbxHSNames);
    auto data_page = [&](QWidget*& Page, const char* Name, const char* Caption, QComboBox*& List, TSB_Number_Box*& Min,
                         TSB_Number_Box*& Max) {
        auto* g = new QGridLayout(page(Page, Name));
        g->addWidget(Label(Caption, Page), 0, 0);
        List = new QComboBox(Page);
        g->addWidget(List, 0, 1);
        number_row(g, 1, "Minimum Value:", Min, 8, Page);
        number_row(g, 2, "Maximum Value:", Max, 8, Page);
        g->setRowStretch(5, 1);
        return g;
    };
    data_page(tbsIData, "I-Data", "I-Data Name", cbxINames, edtIMin, edtIMax);
    {
        QGridLayout* g = data_page(tbsTData, "T-Data", "T-Data Name", cbxTNames, edtTMin, edtTMax);
        g->addWidget(Label("Starting Date:", tbsTData), 3, 0);
        dtpTFrom = new TSB_Date_Box(tbsTData);
        g->addWidget(dtpTFrom, 3, 1);
        g->addWidget(Label("Ending Date:", tbsTData), 4, 0);
        dtpTTo = new TSB_Date_Box(tbsTData);
        g->addWidget(dtpTTo, 4, 1);
    }
    data_page(tbsPData, "P-Data", "P-Data Name", cbxPNames, edtPMin, edtPMax);
    {
        auto* g = new QGridLayout(page(tbsWater, "Water"));
        g->addWidget(Label("Aquifer Name", tbsWater), 0, 0);
        cbxANames = new QComboBox(tbsWater);
        g->addWidget(cbxANames, 0, 1);
        g->addWidget(Label("Starting Date:", tbsWater), 1, 0);
        dtpAFrom = new TSB_Date_Box(tbsWater);
        g->addWidget(dtpAFrom, 1, 1);
        g->addWidget(Label("Ending Date:", tbsWater), 2, 0);
        dtpATo = new TSB_Date_Box(tbsWater);
        g->addWidget(dtpATo, 2, 1);
        g->setRowStretch(3, 1);
    }
    name_page(tbsWellConst, "Well Const", cbxWCNames);
    {
        auto* g = new QGridLayout(page(tbsOptional, "Optional"));
        g->addWidget(Label("Field:", tbsOptional), 0, 0);
        cbxOptFields = new QComboBox(tbsOptional);
        g->addWidget(cbxOptFields, 0, 1);
        lblOp = Label("Operator:", tbsOptional);
        g->addWidget(lblOp, 1, 0);
        cbxOp = new QComboBox(tbsOptional);
        g->addWidget(cbxOp, 1, 1);
        pnlOptValue = new QWidget(tbsOptional);
        auto* vl = new QHBoxLayout(pnlOptValue);
        vl->setContentsMargins(0, 0, 0, 0);
        vl->addWidget(Label("Value:", pnlOptValue));
        edtOptValue = new QLineEdit(pnlOptValue);
        rbOptTrue = new QRadioButton("True", pnlOptValue);
        rbOptFalse = new QRadioButton("False", pnlOptValue);
        rbOptTrue->setChecked(true);
        vl->addWidget(edtOptValue, 1);
        vl->addWidget(rbOptTrue);
        vl->addWidget(rbOptFalse);
        g->addWidget(pnlOptValue, 2, 0, 1, 2);
        auto* bl = new QHBoxLayout;
        btnOptAdd = new QPushButton("Add", tbsOptional);
        btnOptClearAll = new QPushButton("Clear All", tbsOptional);
        btnOptRemove = new QPushButton("Remove", tbsOptional);
        bl->addWidget(btnOptAdd);
        bl->addWidget(btnOptClearAll);
        bl->addWidget(btnOptRemove);
        g->addLayout(bl, 3, 0, 1, 2);
        lbxConditions = new QListWidget(tbsOptional);
        g->addWidget(lbxConditions, 4, 0, 1, 2);
    }
    {
        auto* l = new QVBoxLayout(page(tbsSummary, "Summary"));
        tbSummary = new QWidget(tbsSummary);
        auto* tl = new QHBoxLayout(tbSummary);
        tl->setContentsMargins(0, 0, 0, 0);
        btnSaveMenu = new QToolButton(tbSummary);
        btnSaveMenu->setText("Save");
        btnSaveMenu->setPopupMode(QToolButton::InstantPopup);
        auto* menu = new QMenu(btnSaveMenu);
        connect(menu->addAction("Save to Text ..."), &QAction::triggered, this, [this] { Save_To_Text(); });
        connect(menu->addAction("Save to Playlist ..."), &QAction::triggered, this, [this] { Save_To_Playlist(); });
        connect(menu->addAction("Export to a VnCmd file"), &QAction::triggered, this, [this] { Export_To_Command_File(); });
        connect(menu->addAction("Show SQL ..."), &QAction::triggered, this, [this] { Show_SQL_Window(); });
        btnSaveMenu->setMenu(menu);
        tl->addWidget(btnSaveMenu);
        tl->addStretch(1);
        mmoSummary = new QPlainTextEdit(tbsSummary);
        mmoSummary->setReadOnly(true);
        l->addWidget(tbSummary);
        l->addWidget(mmoSummary, 1);
    }
    return PageControl1;
}

QWidget* TdlgSelectBoreholes::Build_Map()
{
    auto* panel = new QWidget(this);
    auto* l = new QVBoxLayout(panel);
    l->setContentsMargins(0, 0, 0, 0);
    BoreMapImage = new TSBMapView(panel);
    BoreMapImage->setMinimumSize(200, 200);
    BoreMapImage->installEventFilter(this);
    l->addWidget(BoreMapImage, 1);
    ckbxShowDisabled = new QCheckBox("Show Disabled Boreholes", panel);
    ckbxShowEnabled = new QCheckBox("Show Enabled Boreholes", panel);
    l->addWidget(ckbxShowDisabled);
    l->addWidget(ckbxShowEnabled);
    pnlEnableAll = new QWidget(panel);
    auto* bl = new QHBoxLayout(pnlEnableAll);
    bl->setContentsMargins(0, 0, 0, 0);
    btnDisableAll = new QPushButton("Disable All", pnlEnableAll);
    btnDisableAll->setToolTip("Disable all boreholes in the project");
    btnEnableAll = new QPushButton("Enable All", pnlEnableAll);
    btnEnableAll->setToolTip("Enable all boreholes in the project");
    bl->addWidget(btnDisableAll);
    bl->addWidget(btnEnableAll);
    l->addWidget(pnlEnableAll);
    pnlEnableAll->hide();
    return panel;
}

// ======================================================================== screen mode

void TdlgSelectBoreholes::SetScreenMode(TVNScreenMode Value)
{
    if (Value == fMode) return;
    fMode = Value;
    if (fMode == vnsmFilter) {
        rbInside->setChecked(true);
        rbEnables->setChecked(true);
        pnlUpdates->hide();
        pnlEnableAll->hide();
        HelpContext = 450;
        setWindowTitle("Filter Boreholes");
    } else {
        pnlUpdates->show();
        pnlEnableAll->show();
        HelpContext = 451;
        setWindowTitle("Select Boreholes");
    }
    update();
}
