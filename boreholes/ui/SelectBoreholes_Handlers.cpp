// The handlers of TdlgSelectBoreholes: switching criteria on from their inputs, the free
// conditions, the summary and SQL page with its save menu, the map, and the buttons.

#include "boreholes/ui/SelectBoreholes_Dialog.h"

#include "boreholes/ui/Responder_Answers.h"
#include "boreholes/ui/SelectBoreholes_Map.h"
#include "commands/Launch_Command.h"
#include "commands/Output_Services.h"
#include "commands/Playlist_Items.h"
#include "commands/dmCommand.h"
#include "commands/ui/Playlist_Report_Forms.h"
#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/Geometry_Shapes.h"
#include "core/VnUnits.h"
#include "database/DictData.h"
#include "database/VnDmF.h"
#include "datasheet/Lookup_Table_Readers.h"
#include "Frames/Menu_Dialogs.h"
#include "platform/DataSet.h"
#include "platform/Exceptions.h"
#include "platform/FDConnection.h"
#include "settings/Help_Topics.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/ui/Edit_Text_Dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QIntValidator>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStatusBar>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

TTypeChoice Choice_Of(const QComboBox* List)
{
    const int i = List->currentIndex();
    if (i <= 0) return {};
    const int id = List->itemData(i).toInt();
    if (id < 0) return {TTypeChoice::Any, 0, {}};
    return TTypeChoice::Of(id, List->itemText(i).toStdString());
}

// Gives an invalid QDate for NULL, so callers test isValid before using the result. Other
// databases hand over a day number; SQLite hands over text, of which the first ten characters are
// read, so "2001-03-04 10:30:00" becomes 2001-03-04. On SQLite an earlier date is raised to
// 1900-01-01, while unreadable text stays invalid.
QDate Sql_Date(const TVariant& V, bool SQLite)
{
    if (V.IsNull()) return {};
    if (!SQLite) {
        int y = 0, m = 0, d = 0;
        Decode_Date(V.AsFloat(), y, m, d);
        return QDate(y, m, d);
    }
    // SQLite keeps dates as "YYYY-MM-DD" text; the date scale starts on 1900-01-01.
    const QDate d = QDate::fromString(QString::fromStdString(V.AsString()).left(10), "yyyy-MM-dd");
    return d.isValid() && d < QDate(1900, 1, 1) ? QDate(1900, 1, 1) : d;
}

// Wait cursor for the life of a scope. Qt keeps override cursors on a stack, so each set needs its
// own restore; the destructor gives it on early returns and exceptions as well.
struct TBusy {
    TBusy() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TBusy() { QApplication::restoreOverrideCursor(); }
};

// The playlist item title dialog; under scripted answers and in batch mode the dialog service's
// input box, so that nothing waits.
bool Ask_Title(std::string& Title, QWidget* Owner)
{
    if (Dialog_Batch_Mode() || Dialog_Responder()) return Input_Query("Playlist Item Title", "Title", Title);
    return Edit_Playlist_Item_Title(Title, Owner);
}

// The pieces between separators; carriage returns are dropped.
std::vector<std::string> Split_At(const std::string& Text, char Separator)
{
    // The result holds at least one piece, because the last one is added after the loop even when
    // empty: "" gives one empty line and "a\n" gives "a" and "". Memo_Holds_SQL relies on this
    // when it takes front().
    std::vector<std::string> lines;
    std::string line;
    for (char c : Text) {
        if (c == '\r') continue;
        if (c == Separator) {
            lines.push_back(line);
            line.clear();
        } else {
            line += c;
        }
    }
    lines.push_back(line);
    return lines;
}

}  // namespace

// ======================================================================== showing

TModalResult TdlgSelectBoreholes::Show_Modal()
{
    // Runs before any answer is looked for, so a scripted OK works on the same prepared controls
    // as a window on screen.
    FormShow();
    std::optional<TModalResult> answer = Responder_OK_Cancel(windowTitle().toStdString());
    // Batch mode counts only when no responder has answered. The question then goes through the
    // dialog service with Cancel as its batch result, so no criterion is applied.
    if (!answer && Dialog_Batch_Mode()) {
        TDialogQuestion q;
        q.Caption = windowTitle().toStdString();
        q.Text = "The borehole selection window is not shown in batch mode.";
        q.Buttons = {mbOK, mbCancel};
        q.BatchResult = mrCancel;
        answer = Ask_Dialog(q).ModalResult;
    }
    if (answer) {
        if (*answer != mrOk) return mrCancel;
        bbtnOkClick();
        return mrOk;
    }
    return exec() == QDialog::Accepted ? mrOk : mrCancel;
}

void TdlgSelectBoreholes::FormShow()
{
    // The operator list and the value editor depend on the field chosen, so they are brought into
    // line before the window is used.
    cbxOptFieldsCloseUp();
    PlotPoints();
}

// ======================================================================== criteria

void TdlgSelectBoreholes::Connect_Handlers()
{
    struct TCriterion {
        QCheckBox* Box;
        QWidget* Page;
    };
    // ckbxSurface is not in this table because it has three pages; its own handler below picks one
    // through the radio buttons.
    const TCriterion criteria[] = {
        {ckbxVertical, tbsVertical}, {ckbxIData, tbsIData},   {ckbxAquifer, tbsWater},   {ckbxOptFlds, tbsOptional},
        {ckbxLitho, tbsLitho},       {ckbxStrata, tbsStrata}, {ckbxPData, tbsPData},     {ckbxZerezIviria, tbsZerezIviria},
        {ckbxTData, tbsTData},       {ckbxBitmap, tbsBitmap}, {ckbxWellConst, tbsWellConst},
    };
    for (const TCriterion& c : criteria) {
        // toggled also runs when code changes the box, so an input that switches its criterion on
        // brings up the page too, and switching off does the same. The lambda copies c because the
        // loop's reference ends before the first click.
        connect(c.Box, &QCheckBox::toggled, this, [this, c] {
            Activate(c.Page);
            MarkCriterion(c.Box);
        });
    }
    // ckbxSurfaceClick
    connect(ckbxSurface, &QCheckBox::toggled, this, [this] {
        // PlotPoints is called here as well because Activate does nothing when the page is already
        // current, and the map's region must still appear or vanish with the tick.
        MarkCriterion(ckbxSurface);
        SurfaceRBClick();
        PlotPoints();
    });
    for (QRadioButton* r : {rbRectilinear, rbCircular, rbPolygon})
        connect(r, &QRadioButton::toggled, this, [this](bool On) {
            // Changing the choice toggles two buttons, one off and one on. Acting on the one that
            // goes on runs the page change once.
            if (On) SurfaceRBClick();
        });

    // These lists have no value boxes to fill, so a change only switches the criterion. The three
    // lists with ranges are connected separately below.
    const std::pair<QComboBox*, QCheckBox*> lists[] = {
        {cbxLNames, ckbxLitho}, {cbxSNames, ckbxStrata}, {cbxHSNames, ckbxZerezIviria}, {cbxBNames, ckbxBitmap},
        {cbxWCNames, ckbxWellConst}, {cbxANames, ckbxAquifer},
    };
    for (const auto& [list, box] : lists)
        connect(list, &QComboBox::currentIndexChanged, this, [this, list, box] { Name_List_Change(list, box); });
    // The range is filled first: filling a box would switch the criterion back on after "<none>".
    connect(cbxINames, &QComboBox::currentIndexChanged, this, [this] {
        Fill_Value_Range(cbxINames, "Interval", "IntervalTypeId", edtIMin, edtIMax);
        Name_List_Change(cbxINames, ckbxIData);
    });
    connect(cbxPNames, &QComboBox::currentIndexChanged, this, [this] {
        Fill_Value_Range(cbxPNames, "Point", "PointTypeId", edtPMin, edtPMax);
        Name_List_Change(cbxPNames, ckbxPData);
    });
    connect(cbxTNames, &QComboBox::currentIndexChanged, this, [this] {
        Fill_Value_Range(cbxTNames, "TmInterval", "TmIntervalTypeId", edtTMin, edtTMax);
        // The date boxes can switch ckbxTData on through OnChange, so they too are filled before
        // the list has the last word.
        Fill_Time_Dates();
        Name_List_Change(cbxTNames, ckbxTData);
    });

    for (TSB_Number_Box* b : {edtXMin, edtXMax, edtYMin, edtYMax})
        connect(b, &QLineEdit::textChanged, this, [this] { edtSurfaceChange(tbsRectilinear); });
    for (TSB_Number_Box* b : {edtRadius, edtXMid, edtYMid})
        connect(b, &QLineEdit::textChanged, this, [this] { edtSurfaceChange(tbsCircular); });
    // textChanged reports text set by code and emptied boxes as well as typing, so each of these
    // switches the criterion on.
    for (TSB_Number_Box* b : {edtZMin, edtZMax, edtTDFrom, edtTDTo})
        connect(b, &QLineEdit::textChanged, this, [this] { Switch_On(ckbxVertical, true); });
    for (TSB_Number_Box* b : {edtIMin, edtIMax})
        connect(b, &QLineEdit::textChanged, this, [this] { Switch_On(ckbxIData, true); });
    for (TSB_Number_Box* b : {edtPMin, edtPMax})
        connect(b, &QLineEdit::textChanged, this, [this] { Switch_On(ckbxPData, true); });
    for (TSB_Number_Box* b : {edtTMin, edtTMax})
        connect(b, &QLineEdit::textChanged, this, [this] { Switch_On(ckbxTData, true); });
    for (TSB_Date_Box* d : {dtpTFrom, dtpTTo}) d->OnChange = [this] { Switch_On(ckbxTData, true); };
    for (TSB_Date_Box* d : {dtpAFrom, dtpATo}) d->OnChange = [this] { Switch_On(ckbxAquifer, true); };
    // Inside or outside and enable or disable are part of the statement but have no page of their
    // own, so a summary on screen has to be rebuilt when they change.
    for (QRadioButton* r : {rbInside, rbOutside, rbEnables, rbDisables})
        connect(r, &QRadioButton::toggled, this, [this] { Refresh_Summary_If_Shown(); });

    connect(cbxOptFields, &QComboBox::currentIndexChanged, this, [this] { cbxOptFieldsCloseUp(); });
    connect(cbxOp, &QComboBox::currentIndexChanged, this, [this] { cbxOpChange(); });
    connect(btnOptAdd, &QPushButton::clicked, this, [this] { btnOptAddClick(); });
    connect(btnOptRemove, &QPushButton::clicked, this, [this] { btnOptRemoveClick(); });
    connect(btnOptClearAll, &QPushButton::clicked, this, [this] { btnOptClearAllClick(); });

    connect(btnShowSummary, &QPushButton::clicked, this, [this] { btnShowSummaryClick(); });
    connect(btnShowSQL, &QPushButton::clicked, this, [this] { btnShowSQLClick(); });
    connect(btnEditRectangle, &QPushButton::clicked, this, [this] { EditRectangle(); });
    connect(btnEditCircle, &QPushButton::clicked, this, [this] { EditCircle(); });
    connect(btnDimensions, &QPushButton::clicked, this, [this] { btnDimensionsClick(); });
    connect(btnPolyTable, &QPushButton::clicked, this, [this] { btnPolyTableClick(); });
    connect(ckbxShowEnabled, &QCheckBox::toggled, this, [this] { PlotPoints(); });
    connect(ckbxShowDisabled, &QCheckBox::toggled, this, [this] { PlotPoints(); });
    connect(btnEnableAll, &QPushButton::clicked, this, [this] { btnEnableAllClick(); });
    connect(btnDisableAll, &QPushButton::clicked, this, [this] { btnDisableAllClick(); });
    // Closing is kept out of bbtnOkClick because btnApplyClick and the scripted path of Show_Modal
    // run the same statement without accepting the dialog.
    connect(bbtnOk, &QPushButton::clicked, this, [this] {
        bbtnOkClick();
        accept();
    });
    connect(btnApply, &QPushButton::clicked, this, [this] { btnApplyClick(); });
    connect(bbtnCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(bbtnHelp, &QPushButton::clicked, this, [this] { bbtnHelpClick(); });
    connect(btnSubsites, &QPushButton::clicked, this, [this] { btnSubsitesClick(); });
    // Signals come only on a real change of page, so tbsShow is not run again for the page already
    // on top.
    connect(PageControl1, &QStackedWidget::currentChanged, this, [this](int) { tbsShow(PageControl1->currentWidget()); });
    // The edit boxes hold the shape that counts: Criteria and PlotPoints read them, and PlotPoints
    // sends their values back to the editor. A shape drawn on the map must therefore go through
    // the boxes or the next redraw would undo it.
    BoreMapImage->On_Shape_Changed = [this](const TSBShapeResult& R) {
        if (R.Kind == TSBShapeKind::Circle) CircleToEdits(R.Circle);
        else RectToEdits(R.Rectangle);
        PlotPoints();
    };
}

void TdlgSelectBoreholes::Switch_On(QCheckBox* Box, bool On)
{
    // A box already in the wanted state is left alone. Further typing in an input therefore does
    // not run the criterion's toggled handler again.
    if (Box->isChecked() != On) Box->setChecked(On);
}

void TdlgSelectBoreholes::Name_List_Change(QComboBox* List, QCheckBox* Box) { Switch_On(Box, List->currentIndex() > 0); }

// Common answer to a change in the rectangle or circle boxes. The radio button follows only when
// the changed box belongs to the current page, so values set by code for another page do not
// change the kind of surface.
void TdlgSelectBoreholes::edtSurfaceChange(QWidget* Page)
{
    Switch_On(ckbxSurface, true);
    // Read after Switch_On, because ticking ckbxSurface can itself change the page.
    QWidget* active = PageControl1->currentWidget();
    if (active == tbsRectilinear && Page == tbsRectilinear) rbRectilinear->setChecked(true);
    else if (active == tbsCircular && Page == tbsCircular) rbCircular->setChecked(true);
    if (!isCreating) PlotPoints();
}

void TdlgSelectBoreholes::SurfaceRBClick()
{
    // The rectangle page is the fallback when neither of the other two buttons is checked. The
    // page is shown even if ckbxSurface is off.
    Activate(rbCircular->isChecked() ? tbsCircular : rbPolygon->isChecked() ? tbsPolygon : tbsRectilinear);
    MarkSurfaceRadio();
}

void TdlgSelectBoreholes::MarkCriterion(QCheckBox* Box)
{
    QFont f = Box->font();
    f.setUnderline(Box->isChecked());
    Box->setFont(f);
}

void TdlgSelectBoreholes::MarkSurfaceRadio()
{
    for (QRadioButton* r : {rbRectilinear, rbCircular, rbPolygon}) {
        QFont f = r->font();
        // The underline needs both the criterion and the choice, so this runs after a change of
        // either one.
        f.setUnderline(ckbxSurface->isChecked() && r->isChecked());
        r->setFont(f);
    }
}

// A real change makes the stack emit currentChanged, which runs tbsShow before setCurrentWidget
// returns. Callers therefore go on with map editing already ended.
void TdlgSelectBoreholes::Activate(QWidget* Page)
{
    if (PageControl1->currentWidget() == Page) return;
    PageControl1->setCurrentWidget(Page);
}

void TdlgSelectBoreholes::tbsShow(QWidget* Page)
{
    // A page change ends map editing.
    TSBMapEditor& editor = BoreMapImage->Editor();
    // Toggle_Edit starts an edit as well as ending one, so it is called only while one is running;
    // without the test a plain page change would start an edit.
    if (editor.EditMode() != TEditMode::emNone) editor.Toggle_Edit(editor.Active());
    if (!isCreating) {
        // The next widget in the focus chain may belong to another page, so it gets the focus only
        // when it lies inside this one. While the window is being built the focus is not moved.
        if (QWidget* first = Page->nextInFocusChain(); first && Page->isAncestorOf(first)) first->setFocus();
    }
    if (Page == tbsRectilinear || Page == tbsCircular || Page == tbsPolygon) PlotPoints();
}

// Replaces whatever the memo holds, including an edited SQL statement, with a fresh summary and
// hides the save menu's bar.
void TdlgSelectBoreholes::Refresh_Summary_If_Shown()
{
    if (PageControl1->currentWidget() == tbsSummary) btnShowSummaryClick();
}

void TdlgSelectBoreholes::Fill_Value_Range(QComboBox* List, const char* Table, const char* Type_Column, TSB_Number_Box* Min,
                                           TSB_Number_Box* Max)
{
    const TTypeChoice t = Choice_Of(List);
    if (t.Kind != TTypeChoice::Type) {
        Min->Set_Number(0.0);
        Max->Set_Number(0.0);
        return;
    }
    std::unique_ptr<TDataSet> rows;
    fConn->ExecSQL("SELECT Min({id Value}) AS MinVal, Max({id Value}) AS MaxVal FROM " + Id_Macro(Table) + " WHERE " +
                       Id_Macro(Type_Column) + " = :Id",
                   rows, {TVariant(t.Id)});
    // Min and Max without GROUP BY give exactly one row, even when nothing matches, so no Eof test
    // is needed.
    rows->First();
    Min->Set_Number(rows->FieldByName("MinVal").AsFloat());
    Max->Set_Number(rows->FieldByName("MaxVal").AsFloat());
}

// Same idea as Fill_Value_Range for the sample dates. Without a single type both pickers show
// today unticked, which sets no date limit.
void TdlgSelectBoreholes::Fill_Time_Dates()
{
    const TTypeChoice t = Choice_Of(cbxTNames);
    if (t.Kind != TTypeChoice::Type) {
        dtpTFrom->Set(QDate::currentDate(), false);
        dtpTTo->Set(QDate::currentDate(), false);
        return;
    }
    std::unique_ptr<TDataSet> rows;
    fConn->ExecSQL("SELECT Min({id SampleDate}) AS MinVal, Max({id SampleDate}) AS MaxVal FROM {id TmInterval} WHERE "
                   "{id TmIntervalTypeId} = :Id",
                   rows, {TVariant(t.Id)});
    rows->First();
    const bool sqlite = fConn->RDBMSKind() == mkSQLite;
    const QDate from = Sql_Date(rows->FieldByName("MinVal").AsVariant(), sqlite);
    const QDate to = Sql_Date(rows->FieldByName("MaxVal").AsVariant(), sqlite);
    // Day 0 of the date scale is 1899-12-30.
    const QDate day0(1899, 12, 30);
    // A NULL bound shows today, unticked, so it does not limit the search. Where dates come as day
    // numbers, a stored 0 gives 1899-12-30, which is not later than day0 and stays unticked too;
    // 2001-03-04 is shown ticked.
    dtpTFrom->Set(from.isValid() ? from : QDate::currentDate(), from.isValid() && from > day0);
    dtpTTo->Set(to.isValid() ? to : QDate::currentDate(), to.isValid() && to > day0);
}

// Copies the controls without judging them: number boxes go over as typed text, and the inputs of
// a criterion that is off are copied along with its cleared flag. With a polygon in use it also
// queries the database and can throw, so the summary, SQL and OK handlers call it inside a try
// block.
TBoreholeSelectionCriteria TdlgSelectBoreholes::Criteria() const
{
    TBoreholeSelectionCriteria c;
    c.Outside = rbOutside->isChecked();
    c.Enables = rbEnables->isChecked();
    c.Surface = ckbxSurface->isChecked();
    c.SurfaceKind = rbCircular->isChecked()  ? TSurfaceKind::Circular
                    : rbPolygon->isChecked() ? TSurfaceKind::Polygon
                                             : TSurfaceKind::Rectilinear;
    c.X = {edtXMin->Text(), edtXMax->Text()};
    c.Y = {edtYMin->Text(), edtYMax->Text()};
    c.CenterX = edtXMid->Text();
    c.CenterY = edtYMid->Text();
    c.Radius = edtRadius->Text();
    c.PolygonName = fPolygonTable;
    // Worked out only when the polygon is really in use, since it reads the polygon table and
    // every borehole. If the table cannot be read, PolygonBhIds stays as constructed.
    if (c.Surface && c.SurfaceKind == TSurfaceKind::Polygon && !fPolygonTable.empty()) {
        std::vector<TLookup_XY_Row> rows;
        if (Read_Polygon_Table(fPolygonTable, rows, fConn)) {
            TXYArray polygon;
            // A vertex lacking X or Y is dropped, and its neighbours become joined directly.
            for (const TLookup_XY_Row& r : rows)
                if (r.X && r.Y) polygon.push_back({*r.X, *r.Y});
            std::vector<int> ids;
            std::unique_ptr<TDataSet> bh;
            fConn->ExecSQL("SELECT {id BhId}, {id Easting}, {id Northing} FROM {id Location} ORDER BY {id BhId}", bh);
            for (bh->First(); !bh->Eof(); bh->Next()) {
                // Fewer than three vertices enclose no area, so two points give an empty list.
                // Boreholes without coordinates are not counted as inside. The list holds the
                // boreholes inside the polygon whatever c.Outside says.
                if (bh->Fields()[1].IsNull() || bh->Fields()[2].IsNull() || polygon.size() < 3) continue;
                if (Point_In_Polygon({bh->Fields()[1].AsFloat(), bh->Fields()[2].AsFloat()}, polygon, int(polygon.size())))
                    ids.push_back(bh->Fields()[0].AsInteger());
            }
            c.PolygonBhIds = std::move(ids);
        }
    }
    c.Vertical = ckbxVertical->isChecked();
    c.Elevation = {edtZMin->Text(), edtZMax->Text()};
    c.TotalDepth = {edtTDFrom->Text(), edtTDTo->Text()};
    c.OptionalFields = ckbxOptFlds->isChecked();
    c.Conditions = fConditions;
    c.Lithology = ckbxLitho->isChecked();
    c.LithType = Choice_Of(cbxLNames);
    c.Stratigraphy = ckbxStrata->isChecked();
    c.StratType = Choice_Of(cbxSNames);
    c.Hydro = ckbxZerezIviria->isChecked();
    c.HydroType = Choice_Of(cbxHSNames);
    c.Bitmap = ckbxBitmap->isChecked();
    c.BitmapType = Choice_Of(cbxBNames);
    c.WellConst = ckbxWellConst->isChecked();
    c.WellConstType = Choice_Of(cbxWCNames);
    c.TimeData = ckbxTData->isChecked();
    c.TimeType = Choice_Of(cbxTNames);
    c.TimeValues = {edtTMin->Text(), edtTMax->Text()};
    // An unticked picker yields no value, so each end of the range can be left open on its own.
    c.TimeDates = {dtpTFrom->Value(), dtpTTo->Value()};
    c.IntervalData = ckbxIData->isChecked();
    c.IntervalType = Choice_Of(cbxINames);
    c.IntervalValues = {edtIMin->Text(), edtIMax->Text()};
    c.PointData = ckbxPData->isChecked();
    c.PointType = Choice_Of(cbxPNames);
    c.PointValues = {edtPMin->Text(), edtPMax->Text()};
    c.WaterLevels = ckbxAquifer->isChecked();
    c.Aquifer = Choice_Of(cbxANames);
    c.WaterDates = {dtpAFrom->Value(), dtpATo->Value()};
    return c;
}

// Sets the two water level pickers to the span of dates in the project. It writes to the inner
// date editors instead of calling Set, so the ticks stay as they are.
void TdlgSelectBoreholes::Read_Water_Dates()
{
    std::unique_ptr<TDataSet> rows;
    try {
        fConn->ExecSQL("SELECT Min({id SampleDate}) AS MinDate, Max({id SampleDate}) AS MaxDate FROM {id Aquifer}", rows);
    } catch (const std::exception&) {
        return;   // no water levels in this project
    }
    rows->First();
    const bool sqlite = fConn->RDBMSKind() == mkSQLite;
    const QDate from = Sql_Date(rows->FieldByName("MinDate").AsVariant(), sqlite);
    const QDate to = Sql_Date(rows->FieldByName("MaxDate").AsVariant(), sqlite);
    // Blocked signals keep this filling from being taken for an entry by the user, which would
    // switch ckbxAquifer on.
    const QSignalBlocker a(dtpAFrom->Date), b(dtpATo->Date);
    // An empty table gives NULL for both ends; the pickers then keep the dates they had.
    if (from.isValid()) dtpAFrom->Date->setDate(from);
    if (to.isValid()) dtpATo->Date->setDate(to);
}

// ======================================================================== free conditions

void TdlgSelectBoreholes::LoadOptionalFields()
{
    // Clearing and refilling would otherwise run cbxOptFieldsCloseUp on a half-filled list. The
    // price is that the caller must run it afterwards, as btnApplyClick does.
    const QSignalBlocker quiet(cbxOptFields);
    cbxOptFields->clear();
    // Each row carries the field's name as data and its description as text. The empty name here
    // makes Field_Kind report the field as not found.
    cbxOptFields->addItem("<none>", QString());
    cbxOptFields->setCurrentIndex(0);
    if (dmf && dmf->Connected()) {
        try {
            // Field_Kind takes the field types from dmf's location data, so it is opened again
            // before the list is offered. A failure is passed over and the list is still built
            // from the dictionary.
            dmf->SetLocData(dmf->Current_Log());
        } catch (const std::exception&) {
        }
    }
    if (!dmDict) return;
    try {
        dmDict->PositionTable("Location");
    } catch (const std::exception&) {
        return;
    }
    // Name is put first by hand, which is why the loop passes it over; it is offered whatever its
    // dictionary flags say.
    cbxOptFields->addItem("Name", QString("Name"));
    TDataSet& f = dmDict->cdField;
    for (f.First(); !f.Eof(); f.Next()) {
        const std::string name = f.FieldByName("FieldName").AsString();
        if (SameTextNoCase(name, "Name") || !f.FieldByName("IsEditable").AsBoolean()) continue;
        // Only the two flags together leave a field out; an editable field that is just required,
        // or just IsVN, is listed.
        if (f.FieldByName("IsRequired").AsBoolean() && f.FieldByName("IsVN").AsBoolean()) continue;
        cbxOptFields->addItem(QString::fromStdString(f.FieldByName("ShortDesc").AsString()), QString::fromStdString(name));
    }
}

// Takes the type from the open location data, not from the dictionary. The kind alone does not
// tell everything: integers come back as Other with Integer set, and a missing field comes back as
// Other with Found false, so callers must look at the flags too.
TOptFieldKind TdlgSelectBoreholes::Field_Kind(const std::string& Field, bool& Found, bool& Integer, bool& Boolean) const
{
    Found = Integer = Boolean = false;
    const TField* f = dmf && !Field.empty() ? dmf->qLocData.FindField(Field) : nullptr;
    if (!f) return TOptFieldKind::Other;
    Found = true;
    switch (f->DataType()) {
    case ftString:
    case ftFixedChar:
    case ftWideString:
    case ftFixedWideChar:
    case ftMemo:
    case ftFmtMemo:
    case ftWideMemo: return TOptFieldKind::Text;
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftAutoInc:
    case ftLargeint:
    case ftShortint:
    case ftByte:
    case ftLongWord: Integer = true; return TOptFieldKind::Other;
    case ftBoolean: Boolean = true; return TOptFieldKind::Boolean;
    case ftFloat:
    case ftSingle:
    case ftExtended: return TOptFieldKind::Float;
    // Currency stays without the Integer flag, so its editor gets no whole-number validator.
    case ftCurrency: return TOptFieldKind::Other;
    case ftDate:
    case ftTime:
    case ftDateTime:
    case ftTimeStamp: return TOptFieldKind::Date;
    default: return TOptFieldKind::Other;
    }
}

// Brings the operator list and value editor into one of three states: no usable field (operators
// disabled, no editor), a Boolean field (True and False buttons, operator hidden), or a typed
// value with a validator or mask to suit. It works from the current row alone, so it may be run
// repeatedly.
void TdlgSelectBoreholes::cbxOptFieldsCloseUp()
{
    const std::string field = cbxOptFields->currentData().toString().toStdString();
    bool found = false, integer = false, boolean = false;
    const TOptFieldKind kind = Field_Kind(field, found, integer, boolean);
    // While this blocks the signals, cbxOpChange does not run for the index changes below, so the
    // value panel has to be shown here by hand.
    const QSignalBlocker quiet(cbxOp);
    auto has_like = [&] { return cbxOp->findData(int(sfoLike)) >= 0; };
    auto remove_like = [&] {
        for (TOperator op : {sfoNotLike, sfoLike})
            if (const int i = cbxOp->findData(int(op)); i >= 0) cbxOp->removeItem(i);
    };
    // The previous field's validator and mask go first; a date mask left in place would spoil the
    // entry of a number or text.
    edtOptValue->setValidator(nullptr);
    edtOptValue->setInputMask(QString());
    const bool none = cbxOptFields->currentIndex() <= 0 || !found;
    if (none) {
        remove_like();
        cbxOp->setCurrentIndex(0);
        cbxOp->setEnabled(false);
        edtOptValue->hide();
        rbOptTrue->hide();
        rbOptFalse->hide();
        return;
    }
    if (boolean) {
        cbxOp->hide();
        lblOp->hide();
        // The hidden operator list still supplies the operator when the condition is added, so it
        // is put on row 0 and not left on the last field's choice.
        cbxOp->setCurrentIndex(0);
        edtOptValue->hide();
        rbOptTrue->show();
        rbOptFalse->show();
        rbOptTrue->setChecked(true);
        return;
    }
    if (kind == TOptFieldKind::Text) {
        // Going from one text field to another finds the two rows already there; without this test
        // they would be added twice. They come and go together, so looking for sfoLike is enough.
        if (!has_like()) {
            cbxOp->insertItem(6, Operator_Row(sfoLike).Caption, int(sfoLike));
            cbxOp->insertItem(7, Operator_Row(sfoNotLike).Caption, int(sfoNotLike));
        }
    } else {
        remove_like();
    }
    if (integer) edtOptValue->setValidator(new QIntValidator(edtOptValue));
    if (kind == TOptFieldKind::Date) edtOptValue->setInputMask("9999-99-99");
    edtOptValue->clear();
    edtOptValue->show();
    rbOptTrue->hide();
    rbOptFalse->hide();
    cbxOp->setEnabled(true);
    cbxOp->show();
    lblOp->show();
    cbxOp->setCurrentIndex(0);
    pnlOptValue->show();
}

// Operators that take no value hide the whole panel, and btnOptAddClick reads that state to decide
// whether a value is needed.
void TdlgSelectBoreholes::cbxOpChange()
{
    const int op = cbxOp->currentData().toInt();
    pnlOptValue->setHidden(!Operator_Takes_Value(TOperator(op)));
}

// Turns the entry row into one condition: checks the field, takes the text, lets
// Make_Opt_Field_Condition build it, then clears the row for the next one. Each refusal returns
// before fConditions is touched and leaves the entry in place for correction.
void TdlgSelectBoreholes::btnOptAddClick()
{
    const std::string field = cbxOptFields->currentData().toString().toStdString();
    bool found = false, integer = false, boolean = false;
    const TOptFieldKind kind = Field_Kind(field, found, integer, boolean);
    if (cbxOptFields->currentIndex() <= 0 || !found) {
        Message_Dlg("Pick a field.", mtInformation, {mbOK});
        cbxOptFields->setFocus();
        return;
    }
    const TOperator op = TOperator(cbxOp->currentData().toInt());
    // isHidden tells whether the widget itself was hidden, also when the dialog is not on screen.
    // isVisible would be false then, and a scripted run would lose its value.
    const bool value_shown = !pnlOptValue->isHidden() && Operator_Takes_Value(op);
    const bool edit_shown = value_shown && !edtOptValue->isHidden();
    std::string typed = boolean ? (rbOptTrue->isChecked() ? "True" : "False") : edtOptValue->text().toStdString();
    // With the mask 9999-99-99 an untouched editor returns just its separators, "--", which has to
    // count as empty.
    if (kind == TOptFieldKind::Date && edtOptValue->text() == "--") typed.clear();
    if (edit_shown && typed.empty()) {
        Message_Dlg("Enter a value", mtInformation, {mbOK});
        edtOptValue->setFocus();
        return;
    }
    const std::string caption = cbxOptFields->currentText().toStdString();
    TOptFieldCondition condition;
    try {
        // For an operator without a value an empty string goes in, so text left over in the hidden
        // editor does not reach the condition.
        condition = Make_Opt_Field_Condition(field, caption, kind, op, value_shown ? typed : std::string(), User_Format);
    } catch (const EConvertError& e) {
        // Other includes the integer fields, so it shares the wording for numbers; for the
        // remaining kinds the converter's own message is shown.
        Message_Dlg(kind == TOptFieldKind::Float || kind == TOptFieldKind::Other
                        ? "The value for '" + caption + "' should be a number."
                        : std::string(e.what()),
                    mtWarning, {mbOK});
        edtOptValue->setFocus();
        return;
    }
    // The condition and its list line are added together at the end, so row n of lbxConditions
    // always describes fConditions[n]. btnOptRemoveClick depends on this when it erases by row.
    fConditions.push_back(condition);
    lbxConditions->addItem(QString::fromStdString(condition.Display));
    // The last operator may have hidden the panel, so it is shown again before the entry row is
    // reset.
    pnlOptValue->show();
    cbxOp->setCurrentIndex(0);
    cbxOptFields->setCurrentIndex(0);
    cbxOptFieldsCloseUp();
    edtOptValue->clear();
    Switch_On(ckbxOptFlds, true);
}

void TdlgSelectBoreholes::btnOptRemoveClick()
{
    const int row = lbxConditions->currentRow();
    if (row < 0 || row >= int(fConditions.size())) return;
    // takeItem hands the item over to the caller, so it has to be deleted here.
    delete lbxConditions->takeItem(row);
    fConditions.erase(fConditions.begin() + row);
    // With its last condition gone the criterion has nothing to test and is switched off, the
    // counterpart of btnOptAddClick switching it on.
    if (fConditions.empty()) Switch_On(ckbxOptFlds, false);
}

void TdlgSelectBoreholes::btnOptClearAllClick()
{
    lbxConditions->clear();
    fConditions.clear();
    Switch_On(ckbxOptFlds, false);
}

// ======================================================================== summary and SQL

void TdlgSelectBoreholes::btnShowSummaryClick()
{
    Activate(tbsSummary);
    // A summary is not a statement, so the bar with the save menu is hidden along with it.
    tbSummary->hide();
    std::vector<std::string> lines;
    try {
        lines = BuildSummary(Criteria());
    } catch (const std::exception& e) {
        // Trouble in reading the controls or the database appears in the memo in place of the
        // summary, without a message box.
        lines = {e.what()};
    }
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i) text += (i ? "\n" : "") + lines[i];
    mmoSummary->setPlainText(QString::fromStdString(text));
    mmoSummary->setReadOnly(true);
}

// Shows the statement as the connection would see it, with the {id ...} macros expanded for its
// database. The memo becomes editable, and while this page stays on top bbtnOkClick runs the text
// in it, edits included, in place of building a new one.
void TdlgSelectBoreholes::btnShowSQLClick()
{
    Activate(tbsSummary);
    tbSummary->show();
    mmoSummary->clear();
    std::string text;
    try {
        text = fConn->ExpandMacros(Selection_SQL_Text(BuildSelectionSQL(Criteria(), fConn->DriverName())));
    } catch (const std::exception& e) {
        text = e.what();
    }
    std::string shown;
    for (char c : text)
        if (c != '\r') shown += c;
    mmoSummary->setPlainText(QString::fromStdString(shown));
    mmoSummary->setReadOnly(false);
}

std::vector<std::string> TdlgSelectBoreholes::Memo_Lines() const { return Split_At(mmoSummary->toPlainText().toStdString(), '\n'); }

// Tells a statement from a summary by the page and the opening of the first line: "Bore..." and
// "No Crit..." count as summary, while "UPDATE ..." counts as SQL. The check is tied to the
// wording of the summary, so a change to its first line has to be matched here. On another page
// the memo's text is ignored and the criteria are used.
bool TdlgSelectBoreholes::Memo_Holds_SQL() const
{
    if (PageControl1->currentWidget() != tbsSummary) return false;
    const std::string first = Memo_Lines().front();
    return first.rfind("Bore", 0) != 0 && first.rfind("No Crit", 0) != 0;
}

bool TdlgSelectBoreholes::Script_Lines(std::vector<std::string>& Lines)
{
    // The same command number supplies the title and the item in Save_To_Playlist; the two must
    // stay equal for both outputs to describe one command.
    std::string title = Command_Long_Title_Of(740);
    if (!Ask_Title(title, this)) return false;
    CommandScriptLines(title, JoinedMemoText(Memo_Lines()), Lines);
    return true;
}

bool TdlgSelectBoreholes::Ask_File(const std::string& Title, const std::string& Ext, const std::string& Filter,
                                   std::string& File)
{
    TSaveDialog d;
    d.Title = Title;
    d.DefaultExt = Ext;
    d.Filter = Filter;
    // Without a project the folder is left empty. File is set only after a confirmed choice, so a
    // cancel leaves the caller's string alone.
    d.InitialDir = Project ? Project->Folder() : std::string();
    d.Options = ofOverwritePrompt | ofPathMustExist;
    if (!d.Execute()) return false;
    File = d.FileName;
    return true;
}

void TdlgSelectBoreholes::Write_Lines(const std::string& File, const std::vector<std::string>& Lines)
{
    // The three bytes are the UTF-8 byte order mark. Every line, the last one too, ends in CR LF,
    // so the lines "a" and "b" make 3 + 3 + 3 = 9 bytes.
    std::string bytes = "\xEF\xBB\xBF";
    for (const std::string& l : Lines) bytes += l + "\r\n";
    TMemoryStream stream(bytes);
    try {
        Atomic_Write_Stream(File, &stream);
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
}

void TdlgSelectBoreholes::Save_To_Text()
{
    std::string file;
    if (Ask_File("Save SQL Statement to Text", "txt", "Text Files (*.txt)|*.txt|All Files (*.*)|*.*", file))
        Write_Lines(file, Memo_Lines());
}

void TdlgSelectBoreholes::Export_To_Command_File()
{
    std::string file;
    // The file is chosen before the title is asked for, and nothing is written until both are
    // confirmed, so a cancel at either point leaves the disk as it was.
    if (!Ask_File("Save SQL to Command file", "VnCmd", "Command Script (*.VnCmd)|*.VnCmd|All Files (*.*)|*.*", file)) return;
    std::vector<std::string> lines;
    if (Script_Lines(lines)) Write_Lines(file, lines);
}

void TdlgSelectBoreholes::Save_To_Playlist()
{
    std::string title = Command_Long_Title_Of(740);
    if (!Ask_Title(title, this)) return;
    // The playlist comes from an installed service, which may be missing or may return null; both
    // end in the same report.
    TPlaylist_Items* items = Launch_Services().Main_Playlist ? Launch_Services().Main_Playlist() : nullptr;
    if (!items) {
        Report_Not_Built("The main window's Playlist page");
        return;
    }
    // A playlist command is a single text, so the memo's lines are joined before they follow the
    // command words.
    items->Add_Ingredient_To_List(740, title, title, true, "GENERAL SQL_STMNT " + JoinedMemoText(Memo_Lines()));
}

void TdlgSelectBoreholes::Show_SQL_Window()
{
    // Joining and then splitting at "|" shows the statement divided as its joined form is, not by
    // the memo's own line breaks.
    std::vector<std::string> lines = Split_At(JoinedMemoText(Memo_Lines()), '|');
    Show_Text_Lines_Modal(lines, "SQL Statement", "SQLStatement.sql");
}

// ======================================================================== buttons

void TdlgSelectBoreholes::bbtnOkClick()
{
    TBusy busy;
    // Clears the count of an earlier run, so a failure does not leave it standing as if it were
    // the new result.
    StatusBar1->clearMessage();
    try {
        TSelectionStatement s;
        // A statement on screen wins over the controls, and just its SQL text is set; the rest of
        // s keeps its defaults.
        if (Memo_Holds_SQL()) s.SQL = mmoSummary->toPlainText().toStdString();
        else s = BuildSelectionSQL(Criteria(), fConn->DriverName());
        const int rows = Apply_Selection(s, fMode, *fConn);
        StatusBar1->showMessage(QString::fromStdString(Records_Updated_Text(rows)));
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
}

void TdlgSelectBoreholes::btnApplyClick()
{
    bbtnOkClick();
    PlotPoints();
    LoadOptionalFields();
    cbxOptFieldsCloseUp();
}

void TdlgSelectBoreholes::btnEnableAllClick()
{
    if (dmf) dmf->Enable_All(true);
    PlotPoints();
}

void TdlgSelectBoreholes::btnDisableAllClick()
{
    if (dmf) dmf->Enable_All(false);
    PlotPoints();
}

void TdlgSelectBoreholes::bbtnHelpClick() { Open_Help_Topic("data_bh_database_select.htm"); }

void TdlgSelectBoreholes::btnSubsitesClick()
{
    if (!Select_Boreholes_Subsite_Editor()) {
        Report_Not_Built("The subsite editor");
        return;
    }
    // The first pair of parentheses fetches the installed editor, the second runs it.
    Select_Boreholes_Subsite_Editor()();
}

// Fills the rectangle with the project's extents. They are held in the output units while the
// boxes are in the project's own, so both corners are converted when the XY units differ. Filling
// the boxes also switches the surface criterion on through their change handlers.
void TdlgSelectBoreholes::btnDimensionsClick()
{
    if (!Project) return;
    const TUnitz out = Project->OutUnitZ(), in = Project->UnitZ();
    double x0 = Project->X.Min, y0 = Project->Y.Min, x1 = Project->X.Max, y1 = Project->Y.Max;
    if (out.XY_Units != in.XY_Units) {
        double a = 0, b = 0, c = 0, d = 0;
        std::string error;
        const std::function<void(const std::string&)> saved = Show_Units_Error;
        // The unit errors are collected in a string for the length of the two conversions, so that
        // a failure gives one message below. The former handler is put back before that message is
        // shown.
        Show_Units_Error = [&error](const std::string& m) { error = m; };
        const bool ok = Convert_XY_Unitz(x0, y0, out, in, a, b) && Convert_XY_Unitz(x1, y1, out, in, c, d);
        Show_Units_Error = saved;
        if (!ok) {
            // The boxes keep their values.
            Message_Dlg("Could not convert the Project extents. " + Units_Caption(out.XY_Units) + " to " +
                            Units_Caption(in.XY_Units) + error,
                        mtWarning, {mbOK});
            return;
        }
        // Assigned only after both corners succeeded, so the rectangle is never made of two
        // different units.
        x0 = a, y0 = b, x1 = c, y1 = d;
    }
    Rectangle_Type r{};
    r.X_Min = x0;
    r.Y_Min = y0;
    r.X_Max = x1;
    r.Y_Max = y1;
    RectToEdits(r);
    PlotPoints();
}

void TdlgSelectBoreholes::btnPolyTableClick()
{
    // The picker works on a copy, so a cancel leaves the name that Criteria and PlotPoints read
    // unchanged.
    std::string name = fPolygonTable;
    if (Run_Pick_Table_From_List("Polygon Table", name, mttPolygon)) {
        fPolygonTable = name;
        btnPolyTable->setText(QString::fromStdString(name));
    }
    PlotPoints();
}

// ======================================================================== the map

void TdlgSelectBoreholes::RectToEdits(const Rectangle_Type& R)
{
    // Each box redraws the map as it is filled, which sends a partly new rectangle to the editor:
    // new X_Min, old X_Max. R must therefore not refer to storage that Set_Shapes overwrites.
    edtXMin->Set_Number(R.X_Min);
    edtXMax->Set_Number(R.X_Max);
    edtYMin->Set_Number(R.Y_Min);
    edtYMax->Set_Number(R.Y_Max);
}

void TdlgSelectBoreholes::CircleToEdits(const TMapCircle& C)
{
    edtXMid->Set_Number(C.X_Midpoint);
    edtYMid->Set_Number(C.Y_Midpoint);
    edtRadius->Set_Number(C.Radius);
}

void TdlgSelectBoreholes::EditRectangle()
{
    // The hint tells of an earlier click and would mislead during an edit. A second press of the
    // same button ends the edit, since the call below toggles.
    Map_Hint.clear();
    BoreMapImage->setToolTip(QString());
    BoreMapImage->Editor().Toggle_Edit(TSBShapeKind::Rectangle);
    PlotPoints();
}

void TdlgSelectBoreholes::EditCircle()
{
    Map_Hint.clear();
    BoreMapImage->setToolTip(QString());
    BoreMapImage->Editor().Toggle_Edit(TSBShapeKind::Circle);
    PlotPoints();
}

// Brings the whole map up to date from its sources: boreholes from the database, the rectangle and
// circle from the edit boxes, the polygon from its table. Nothing is kept between calls, so any
// handler that changes one of these just calls it again.
void TdlgSelectBoreholes::PlotPoints()
{
    // Handlers can already fire while the controls are being filled, before all parts of the map
    // are ready.
    if (isCreating) return;
    TBusy busy;
    std::vector<TSBMapBorehole> boreholes;
    const bool enabled = ckbxShowEnabled->isChecked(), disabled = ckbxShowDisabled->isChecked();
    // With both display boxes off, or no extents, the query is skipped and the empty list clears
    // the points drawn before.
    if (fHasExtents && (enabled || disabled)) {
        std::unique_ptr<TDataSet> rows;
        fConn->ExecSQL("SELECT {id BhId}, {id Enabled}, {id Easting}, {id Northing} FROM {id Location} ORDER BY {id Name}", rows);
        for (rows->First(); !rows->Eof(); rows->Next()) {
            if (rows->Fields()[2].IsNull() || rows->Fields()[3].IsNull()) continue;
            boreholes.push_back({rows->Fields()[0].AsInteger(), rows->Fields()[1].AsBoolean(), rows->Fields()[2].AsFloat(),
                                 rows->Fields()[3].AsFloat()});
        }
    }
    BoreMapImage->Set_Boreholes(std::move(boreholes), enabled, disabled);
    const bool surface = ckbxSurface->isChecked() && fHasExtents;
    Rectangle_Type r{};
    // An empty box leaves that side open, so the map's own bound stands in: with just an X minimum
    // of 500 the region runs from 500 to the right edge and over the full height.
    r.X_Min = edtXMin->Number().value_or(BoreMapImage->Editor().Map().Bounds().X_Min);
    r.X_Max = edtXMax->Number().value_or(BoreMapImage->Editor().Map().Bounds().X_Max);
    r.Y_Min = edtYMin->Number().value_or(BoreMapImage->Editor().Map().Bounds().Y_Min);
    r.Y_Max = edtYMax->Number().value_or(BoreMapImage->Editor().Map().Bounds().Y_Max);
    BoreMapImage->Editor().Set_Shapes(r, edtXMid->Number().value_or(0), edtYMid->Number().value_or(0),
                                      edtRadius->Number().value_or(0));
    std::vector<QPointF> polygon;
    // When the polygon is not in use the list stays empty, and passing it on removes one drawn
    // earlier.
    if (surface && rbPolygon->isChecked() && !fPolygonTable.empty()) {
        std::vector<TLookup_XY_Row> rows;
        if (Read_Polygon_Table(fPolygonTable, rows, fConn))
            for (const TLookup_XY_Row& p : rows)
                if (p.X && p.Y) polygon.emplace_back(*p.X, *p.Y);
    }
    BoreMapImage->Set_Polygon(std::move(polygon));
    // The region is for the rectangle and circle; a polygon is handed over by Set_Polygon alone,
    // so the region is switched off for it.
    BoreMapImage->Set_Region(surface && !rbPolygon->isChecked(),
                             rbCircular->isChecked() ? TSBShapeKind::Circle : TSBShapeKind::Rectangle);
}

// Turns mouse events on the map into clicks. A press drops the old hint; a release counts as a
// click only outside edit mode, where the mouse is not busy with a shape. Events are passed on to
// QDialog in each case, so the map still gets them.
bool TdlgSelectBoreholes::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == BoreMapImage) {
        if (Event->type() == QEvent::MouseButtonPress) {
            Map_Hint.clear();
            BoreMapImage->setToolTip(QString());
        } else if (Event->type() == QEvent::MouseButtonRelease && BoreMapImage->Editor().EditMode() == TEditMode::emNone) {
            auto* m = static_cast<QMouseEvent*>(Event);
            const QRect d = BoreMapImage->Picture_Rect();
            bool inside = false;
            const QPoint p = m->position().toPoint();
            // The right and bottom edges are worked out by hand because QRect::right() is one less
            // than left plus width: for left 10 and width 100 it gives 109, while 110 is passed
            // here.
            const TPoint pt = BoreMapImage->Editor().Map().xy_picture(
                p.x(), p.y(), {d.left(), d.top(), d.left() + d.width(), d.top() + d.height()}, inside);
            if (inside) Map_Click(pt.X, pt.Y, m->button() == Qt::RightButton);
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

// A right click reports the position under the pointer; any other button looks for the nearest
// borehole, shows its coordinates and name, and moves the pointer onto it. Every borehole with
// coordinates takes part, including those the display boxes keep off the map.
void TdlgSelectBoreholes::Map_Click(int Column, int Row, bool Right_Button)
{
    Map_Hint.clear();
    if (!fHasExtents) return;   // no boreholes: no position to report
    const TSBMap& map = BoreMapImage->Editor().Map();
    const double x = map.X_Global(Column), y = map.Y_Global(Row);
    if (Right_Button) {
        Map_Hint = "X=" + Float_To_Fixed_Text(x, 2, User_Format) + " Y=" + Float_To_Fixed_Text(y, 2, User_Format);
        QToolTip::showText(BoreMapImage->mapToGlobal(QPoint(0, 0)), QString::fromStdString(Map_Hint), BoreMapImage);
        PlotPoints();
        return;
    }
    std::unique_ptr<TDataSet> rows;
    fConn->ExecSQL("SELECT {id Name}, {id Easting}, {id Northing} FROM {id Location}", rows);
    double best = 0;
    bool any = false;
    std::string name;
    double e = 0, n = 0;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        if (rows->Fields()[1].IsNull() || rows->Fields()[2].IsNull()) continue;
        const double be = rows->Fields()[1].AsFloat(), bn = rows->Fields()[2].AsFloat();
        // The squared distance is enough for comparing and saves the root: from a click at (0, 0)
        // a borehole at (3, 4) gives 25 and beats one at (6, 0) with 36.
        const double d = (be - x) * (be - x) + (bn - y) * (bn - y);
        // The any flag lets the first borehole in without a starting limit for best. At equal
        // distance the one read first stays.
        if (!any || d < best) {
            any = true;
            best = d;
            name = rows->Fields()[0].AsString();
            e = be;
            n = bn;
        }
    }
    if (any) {
        Map_Hint = "X=" + Float_To_Fixed_Text(e, 6, User_Format) + " Y=" + Float_To_Fixed_Text(n, 6, User_Format) + "\n" + name;
        BoreMapImage->setToolTip(QString::fromStdString(Map_Hint));
        // The way back from coordinates to the screen: project position to picture pixel, then to
        // a pixel of the widget at its present size, and last to the desktop for the pointer.
        const TPoint c = map.xy_control(map.X_Local(e), map.Y_Local(n), BoreMapImage->width(), BoreMapImage->height());
        QCursor::setPos(BoreMapImage->mapToGlobal(QPoint(c.X, c.Y)));
    }
    PlotPoints();
}

// ======================================================================== the subsite editor

namespace {
// The static inside the function is built on first use, so an editor can be installed at any point
// of start-up without depending on the order of global objects.
std::function<void()>& Subsite_Editor()
{
    static std::function<void()> editor;
    return editor;
}
}  // namespace

// Hands back the editor installed before, so a caller can put in its own for a while and restore
// the old one afterwards. An empty function removes the editor.
std::function<void()> Set_Select_Boreholes_Subsite_Editor(std::function<void()> Editor)
{
    std::function<void()> old = std::move(Subsite_Editor());
    Subsite_Editor() = std::move(Editor);
    return old;
}

const std::function<void()>& Select_Boreholes_Subsite_Editor() { return Subsite_Editor(); }
