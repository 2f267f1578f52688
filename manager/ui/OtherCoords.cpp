/*
 * Moves coordinate values between the entry pages and the current Location row, and starts the
 * conversions to and from the collar. LoadValues and SaveValues work over the same field names,
 * and both return at once while fUpdatingDbData is set. A convert button carries its coordinate
 * system in a property, asks for direction and boreholes, then either converts the current row on
 * its own or, after posting pending edits and taking a backup, hands the larger set to the
 * database functions.
 */
#include "manager/ui/OtherCoords.h"

#include "commands/Executor_Services.h"
#include "commands/Output_Services.h"
#include "coords/ui/PickerButtons.h"
#include "core/CoordServices.h"
#include "database/Other_Coordinates.h"
#include "database/VnDmF.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "settings/Devavu2.h"
#include "settings/ProjectData.h"
#include "settings/ui/App_Windows.h"
#include "settings/ui/Option_Tabs.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <exception>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

TField* Field(TDataSet& d, const char* name) { return d.FindField(name); }
// A missing field and a NULL both give 0.0, so a page can be loaded for a project that lacks the
// column. The caller can't tell either case from a stored zero.
double Float_Of(TDataSet& d, const char* name)
{
    const TField* f = d.FindField(name);
    return f && !f->IsNull() ? f->AsFloat() : 0.0;
}
int Int_Of(TDataSet& d, const char* name)
{
    const TField* f = d.FindField(name);
    return f && !f->IsNull() ? f->AsInteger() : 0;
}
// Fields the project has not added are left alone.
void Put_Float(TDataSet& d, const char* name, double v)
{
    if (TField* f = Field(d, name)) f->SetAsFloat(v);
}
void Put_Int(TDataSet& d, const char* name, int v)
{
    if (TField* f = Field(d, name)) f->SetAsInteger(v);
}

bool Editing(TDataSet& d) { return d.State() == dsEdit || d.State() == dsInsert; }

// Gives the short name used in the conversion dialog, or null outside the six systems, where the
// caller falls back to Coord_System_Title. The array is indexed by the enum's value, so its order
// must follow the enum.
const char* Projection_Name(TVN_Coord_System cs)
{
    static const char* const names[] = {"", "Lon/Lat", "Local", "PLSS", "SPC", "UTM", "Other"};
    return cs >= qcsDD && cs <= qcsPJ4 ? names[cs] : nullptr;
}

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// text is not replaced again. The searched text must not be empty, since that would match at every
// position.
std::string Replace_All(std::string s, const std::string& from, const std::string& to)
{
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) s.replace(at, from.size(), to);
    return s;
}

void Error_Box(const std::string& message) { Message_Dlg(message, mtError, {mbOK}); }

}  // namespace

// ================================================================ TfrmOtherCoordConvert

TfrmOtherCoordConvert::TfrmOtherCoordConvert(QWidget* AOwner) : QDialog(AOwner)
{
    setWindowTitle("Convert Borehole Coordinates");
    gbDirection = new QGroupBox("Type of Conversion");
    rbToCollar = new QRadioButton(QString::fromUtf8("Other Coordinates \u2192 Collar Coordinates"));
    rbToCollar->setChecked(true);
    rbFromCollar = new QRadioButton(QString::fromUtf8("Collar Coordinates \u2192 Other Coordinates"));
    auto* d = new QVBoxLayout(gbDirection);
    d->addWidget(rbToCollar);
    d->addWidget(rbFromCollar);
    lblDefaults = new QLabel("Uses settings defined by Set Coordinate Reference System.");
    lblDefaults->setWordWrap(true);
    gbBoreholes = new QGroupBox("Boreholes to Process");
    rbCurrent = new QRadioButton("Current borehole");
    rbCurrent->setChecked(true);
    rbEnabled = new QRadioButton("All enabled boreholes");
    rbAll = new QRadioButton("All boreholes");
    auto* b = new QVBoxLayout(gbBoreholes);
    b->addWidget(rbCurrent);
    b->addWidget(rbEnabled);
    b->addWidget(rbAll);
    btnConvert = new QPushButton("Convert");
    btnConvert->setDefault(true);
    btnCancel = new QPushButton("Cancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnConvert);
    buttons->addWidget(btnCancel);
    auto* v = new QVBoxLayout(this);
    v->addWidget(gbDirection);
    v->addWidget(lblDefaults);
    v->addWidget(gbBoreholes);
    v->addLayout(buttons);
    connect(btnConvert, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Puts the system's name and the borehole counts into the captions and resets both choices to the
// least far-reaching start: to the collar, current borehole only. With the name UTM and 12 enabled
// boreholes the captions read "UTM → Collar Coordinates" and "All enabled boreholes (12)".
void TfrmOtherCoordConvert::Configure(const std::string& ProjectionName, int EnabledCount, int AllCount)
{
    const QString name = Q(ProjectionName);
    setWindowTitle(QString("Convert Borehole Coordinates (%1)").arg(name));
    rbToCollar->setText(name + QString::fromUtf8(" \u2192 Collar Coordinates"));
    rbToCollar->setChecked(true);
    rbFromCollar->setText(QString::fromUtf8("Collar Coordinates \u2192 ") + name);
    rbCurrent->setText("Current borehole");
    rbCurrent->setChecked(true);
    rbEnabled->setText(QString("All enabled boreholes (%1)").arg(EnabledCount));
    rbAll->setText(QString("All boreholes (%1)").arg(AllCount));
    lblDefaults->setText(QString("Uses the %1 coordinate system settings from the Other Coordinate Projections tab.").arg(name));
}

TOtherCoordDirection TfrmOtherCoordConvert::Direction() const { return rbFromCollar->isChecked() ? ocdFromCollar : ocdToCollar; }

TOtherCoordScope TfrmOtherCoordConvert::Scope() const
{
    // The three buttons share one group box and exclude each other; if neither of the wider scopes
    // is checked, the answer is the current borehole.
    if (rbAll->isChecked()) return ocsAll;
    return rbEnabled->isChecked() ? ocsEnabled : ocsCurrent;
}

// On Cancel the two output arguments keep the values the caller gave them.
bool Ask_Convert_Direction(const std::string& ProjectionName, int EnabledCount, int AllCount, TOtherCoordDirection& Direction,
                           TOtherCoordScope& Scope)
{
    TfrmOtherCoordConvert form(Main_Window());
    form.Configure(ProjectionName, EnabledCount, AllCount);
    if (form.exec() != QDialog::Accepted) return false;
    Direction = form.Direction();
    Scope = form.Scope();
    return true;
}

int Decimals_For_Unit_Flag(int Flag) { return Flag != 0 ? Decimals_Meters : Decimals_Feet; }

// ================================================================ TfrOtherCoords

TfrOtherCoords::TfrOtherCoords(QWidget* AOwner) : TfrProjVal(AOwner)
{
    // Keeps LoadValues and SaveValues inactive while the pages are still being rebuilt; the last
    // line of the constructor releases them.
    fUpdatingDbData = true;
    // The page shown is only looked at here: switching pages changes no value.
    disconnect(pcCoordSystem, &QTabWidget::currentChanged, this, nullptr);
    Style_Page_Control(pcCoordSystem);

    // The project's origin is set through its own dialog, not typed on the page.
    delete frLCSOrigin;
    // The member is cleared because the frame it pointed to has just been deleted.
    frLCSOrigin = nullptr;
    btnLCSOrigin = new QPushButton("Set Local Origin");
    btnLCSOrigin->setToolTip("Set the Origin Long/Lat values for the project");
    btnLCSOrigin->setFixedSize(135, 29);
    if (auto* l = qobject_cast<QVBoxLayout*>(gbLCS->layout())) l->insertWidget(0, btnLCSOrigin, 0, Qt::AlignLeft);
    // The 29 here is the fixed height of the origin button above; the two must change together, or
    // the group box no longer reserves room for the button.
    gbLCS->setMinimumHeight(25 + 29 + LCS_Units_Panel->sizeHint().height() + 12);
    connect(btnLCSOrigin, &QPushButton::clicked, this, [this] {
        if (Edit_Project_LCS_Origin()) Set_Origin_Hint();
    });

    // One handler serves all six entry frames, so Escape acts the same whichever field has the
    // focus.
    const TKey_Press_Event keys = [this](QObject* Sender, QKeyEvent* Event) { return OnKeyPress(Sender, Event); };
    frLonLat->SetKeyPressEvents(keys);
    frLCS->SetKeyPressEvents(keys);
    frPLS->SetKeyPressEvents(keys);
    frSPC->SetKeyPressEvents(keys);
    frUTM->SetKeyPressEvents(keys);
    frPJ4->SetKeyPressEvents(keys);

    const std::pair<TVN_Coord_System, QScrollArea*> pages[] = {{qcsDD, LonLat_Scroll_Box}, {qcsLCS, LCS_Scroll_Box},
                                                               {qcsPLS, PLS_Scroll_Box},   {qcsSPC, SPC_Scroll_Box},
                                                               {qcsUTM, UTM_Scroll_Box},   {qcsPJ4, Custom_Scroll_Box}};
    for (const auto& [cs, box] : pages) {
        auto* panel = new QWidget;
        panel->setFixedHeight(35);
        auto* h = new QHBoxLayout(panel);
        h->setContentsMargins(4, 4, 4, 4);
        auto* button = new QPushButton("Convert Borehole Coordinates ...");
        button->setToolTip("Convert borehole coordinates between Collar Coordinates and the selected coordinate system.");
        button->setFixedWidth(250);
        // Convert_Button_Click reads this property back to learn which system the button belongs
        // to; without it, all six buttons would look alike to the handler.
        button->setProperty("Tag", static_cast<int>(cs));
        h->addWidget(button);
        h->addStretch();
        if (auto* l = qobject_cast<QVBoxLayout*>(box->widget()->layout())) l->addWidget(panel);
        fConvertButtons[cs] = button;
        connect(button, &QPushButton::clicked, this, [this, button] { Convert_Button_Click(button); });
    }
    fUpdatingDbData = false;
}

// The array has qcsPJ4 + 1 slots, hence the bound; a slot for which no button was made gives null.
QPushButton* TfrOtherCoords::Convert_Button(TVN_Coord_System cs) const { return cs <= qcsPJ4 ? fConvertButtons[cs] : nullptr; }

// Shows the project's origin with six decimals in the user's number format. It runs after the
// origin dialog is confirmed, so until then the button keeps the general hint from the
// constructor.
void TfrOtherCoords::Set_Origin_Hint()
{
    if (!Project) return;
    const xy_type o = Project->LCSOrigin();
    const QLocale user;
    btnLCSOrigin->setToolTip(QString("Local Coordinate System Origin (%1, %2)").arg(user.toString(o.X, 'f', 6), user.toString(o.Y, 'f', 6)));
}

bool TfrOtherCoords::OnKeyPress(QObject*, QKeyEvent* Event)
{
    if (!Event || Event->key() != Qt::Key_Escape) return false;
    // The frame gets a copy, so whatever its handling does to the accepted flag stays off the
    // event the entry field is still processing.
    QKeyEvent copy(Event->type(), Event->key(), Event->modifiers(), Event->text());
    QApplication::sendEvent(this, &copy);
    return true;
}

bool TfrOtherCoords::LoadValues()
{
    // No open row is not an error: the pages keep what they show and the result is still true.
    if (fUpdatingDbData || !dmf || !dmf->qLocData.Active()) return true;
    TDataSet& d = dmf->qLocData;
    frLonLat->SetCoord({Float_Of(d, "dd_lon"), Float_Of(d, "dd_lat")});

    // Loads one page that has a unit choice. The flag decides both the radio button and the
    // decimals, so a row with flag 0 gets the feet button and Decimals_Feet, and any other flag
    // gets Decimals_Meters. The decimals are set before the coordinate is put into the fields.
    const auto xy = [&](TVN_Coord_System cs, QWidget* Panel, TfrXYInput* Input, const char* Unit, const char* X, const char* Y) {
        const int flag = Int_Of(d, Unit);
        Set_Units_Radios(PageSettings[cs], Panel, flag == 0);
        const int decimals = Decimals_For_Unit_Flag(flag);
        Input->edtEasting->SetDecimals(decimals);
        Input->edtNorthing->SetDecimals(decimals);
        Input->SetCoord({Float_Of(d, X), Float_Of(d, Y)});
    };
    btnSPCZone->SetZone(Int_Of(d, "spc_zone"));
    xy(qcsSPC, SPC_Units_Panel, frSPC, "spc_unit", "spc_x", "spc_y");
    btnUTMDatum->SetDatum(Int_Of(d, "utm_datum"));
    btnUTMZone->SetZone(Int_Of(d, "utm_zone"));
    xy(qcsUTM, UTM_Units_Panel, frUTM, "utm_unit", "utm_x", "utm_y");
    xy(qcsLCS, LCS_Units_Panel, frLCS, "lcs_unit", "lcs_x", "lcs_y");

    if (const TField* params = d.FindField("pj4_paramstr")) {
        SetPjParams(params->IsNull() ? std::string() : params->AsString());
        const xy_type v{Float_Of(d, "pj4_x"), Float_Of(d, "pj4_y")};
        // The custom page has up to two entry frames, and the value goes to the one in use.
        // isHidden reports a frame hidden on its own account, so the choice also holds while
        // another tab is in front. The parameters are set first, before that state is read.
        if (!frPJ4->isHidden() || !frPJLL) frPJ4->SetCoord(v);
        else frPJLL->SetCoord(v);
    }
    // This one field stands for the whole PLSS set: without it the page is neither loaded here nor
    // written in SaveValues.
    if (d.FindField("pls_meridian")) frPLS->Initialize(Read_PLSS_Fields(d));
    return true;
}

void TfrOtherCoords::SaveValues()
{
    // The guard also covers the row edits made by Convert_Current_From_Collar, during which the
    // old page values must not be written over the row.
    if (fUpdatingDbData || !dmf || !dmf->qLocData.Active()) return;
    TDataSet& d = dmf->qLocData;
    const xy_type ll = frLonLat->GetCoord();
    Put_Float(d, "dd_lon", ll.X);
    Put_Float(d, "dd_lat", ll.Y);
    Put_Int(d, "spc_zone", btnSPCZone->Zone());
    // The unit flag is stored beside the coordinates because LoadValues needs it to choose the
    // unit and the decimals for them.
    Put_Int(d, "spc_unit", Page_Units_Flag(PageSettings[qcsSPC]));
    Put_Float(d, "spc_x", frSPC->GetCoord().X);
    Put_Float(d, "spc_y", frSPC->GetCoord().Y);
    Put_Int(d, "utm_datum", btnUTMDatum->Datum());
    Put_Int(d, "utm_zone", btnUTMZone->Zone());
    Put_Int(d, "utm_unit", Page_Units_Flag(PageSettings[qcsUTM]));
    Put_Float(d, "utm_x", frUTM->GetCoord().X);
    Put_Float(d, "utm_y", frUTM->GetCoord().Y);
    if (d.FindField("pls_meridian")) {
        TPLSS p;
        // Starting from defaults means that any part Update_PLS leaves alone is written as a
        // default, not as an uninitialised value.
        p.SetDefault();
        frPLS->Update_PLS(p);
        Write_PLSS_Fields(d, p);
    }
    Put_Int(d, "lcs_unit", Page_Units_Flag(PageSettings[qcsLCS]));
    Put_Float(d, "lcs_x", frLCS->GetCoord().X);
    Put_Float(d, "lcs_y", frLCS->GetCoord().Y);
    if (TField* params = Field(d, "pj4_paramstr")) params->SetAsString(PjParams());
    // The longitude/latitude frame may not exist, so it is tested for null before it is asked
    // whether it is the one in use.
    const xy_type pj = frPJLL && !frPJLL->isHidden() ? frPJLL->GetCoord() : frPJ4->GetCoord();
    Put_Float(d, "pj4_x", pj.X);
    Put_Float(d, "pj4_y", pj.Y);
}

void TfrOtherCoords::Convert_Button_Click(QObject* Sender)
{
    if (!dmf || !Sender) return;
    const auto cs = static_cast<TVN_Coord_System>(Sender->property("Tag").toInt());
    TFDConnection& c = dmf->dmConnection;
    // The counts serve only the captions of the dialog; the conversion itself selects its
    // boreholes from the scope.
    const int all = c.ExecSQLScalar("SELECT Count(*) FROM {id Location}").AsInteger();
    const int enabled = c.ExecSQLScalar("SELECT Count(*) FROM {id Location} WHERE {id Enabled} = {l True}").AsInteger();
    const char* name = Projection_Name(cs);
    TOtherCoordDirection direction = ocdToCollar;
    TOtherCoordScope scope = ocsCurrent;
    if (!Ask_Convert_Direction(name ? name : Coord_System_Title(cs), enabled, all, direction, scope)) return;
    if (scope == ocsCurrent) {
        if (direction == ocdFromCollar) Convert_Current_From_Collar(cs);
        else Convert_Current_To_Collar(cs);
        return;
    }
    TDataSet& row = dmf->qLocData;
    // Values typed but not yet stored are written and posted first, so that the backup and the
    // computation, which work on the database, include them.
    if (row.Active() && Editing(row)) {
        SaveValues();
        row.Post();
    }
    const TExecutor_Services& s = Executor_Services();
    // Without a backup service the conversion of many boreholes does not start. Storing the main
    // window's state, by contrast, is optional and skipped when no service is set.
    if (!Service_Ready(s.Backup_Database, "The database backup")) return;
    if (s.Store_Main_Window_State) s.Store_Main_Window_State();
    // A result of 2 ends the conversion here, before any borehole has been changed.
    if (s.Backup_Database(true, "") == 2) return;
    TUnitz u;
    u.SetToDefaults();
    // The computation gets the units of the chosen system, and the project's local origin when a
    // project is open; otherwise the origin stays at its default.
    u.XY_Units = GetVN_Units(cs);
    if (Project) u.SetLCSOrigin(Project->LCSOrigin());
    if (direction == ocdFromCollar) Compute_Other_Coordinates(*dmf, u, scope == ocsAll, false);
    else Compute_Collar_Coordinates(*dmf, u, scope == ocsAll, false);
}

// Asks before the values of the chosen system are replaced; false means leave them. A pending edit
// is posted first, whatever the answer will be.
bool TfrOtherCoords::Confirm_Replace_Other(TVN_Coord_System cs, TDataSet& Row)
{
    if (Editing(Row)) Row.Post();
    // Dropping the word leaves a name that fits both places in the message: a title "X
    // Coordinates" gives "these X coordinates" and "current X values".
    const std::string name = Replace_All(Coord_System_Title(cs), " Coordinates", "");
    return Html_Confirm(Replace_All(
        " <p>This will compute collar coordinates from the current Easting and Northing fields and overwrite these %s coordinates.</p> "
        "<p><br> <font color=\"red\">WARNING: This will replace current %s values. This is not undo-able.</p><br></font><hr><br> "
        "<p><font size=\"0\" color=\"blue\"><i>Do you wish to continue?</i></font></p>",
        "%s", name));
}

// Computes the chosen system's values for the current borehole from its collar. The order is post,
// ask, edit, convert and reload; a refusal returns before the row is put in edit.
void TfrOtherCoords::Convert_Current_From_Collar(TVN_Coord_System cs)
{
    if (!dmf) return;
    TDataSet& row = dmf->qLocData;
    if (!row.Active()) return;
    try {
        if (Editing(row)) row.Post();
        // The question is asked only when there are values to lose.
        if (!Other_Fields_Missing(cs, row) && !Confirm_Replace_Other(cs, row)) return;
        // Set before Edit, so that the data events of the edit neither reload the pages nor save
        // their old values over the computed ones.
        fUpdatingDbData = true;
        row.Edit();
        // A conversion that reports failure may leave the row in edit; cancelling drops what was
        // half written.
        if (!Convert_Row_From_Collar(cs, row) && Editing(row)) row.Cancel();
        fUpdatingDbData = false;
        // The flag must be cleared first, or LoadValues would return without showing the new
        // values.
        LoadValues();
    } catch (const std::exception& e) {
        // The flag is cleared on this path too; left set, it would turn off loading and saving for
        // the rest of the frame's life.
        fUpdatingDbData = false;
        if (Editing(row)) row.Cancel();
        Error_Box(e.what());
    }
}

// True means go ahead. The caller has already checked dmf, which is used here without a test.
bool TfrOtherCoords::Confirm_Replace_Collar(TDataSet& Row)
{
    // While the row is in edit, its name is brought back to the one on the current line of the
    // borehole list, so that the two agree before the conversion goes on.
    if (Editing(Row) && dmf->qLocNames.Active() && !dmf->qLocNames.IsEmpty()) {
        const std::string listed = dmf->qLocNames.FieldByName("Name").AsString();
        if (Row.FieldByName("Name").AsString() != listed) Row.FieldByName("Name").SetAsString(listed);
    }
    // A collar with either value at 0 counts as not yet set and is replaced without a question:
    // 500000 and 0 goes straight on, 500000 and 4100000 asks.
    if (Row.FieldByName("Easting").AsFloat() == 0 || Row.FieldByName("Northing").AsFloat() == 0) return true;
    return Html_Confirm(
        " <p>This will compute collar coordinates from these coordinates, overwriting the current Easting and Northing fields.</p> "
        "<p><br> <font color=\"red\">WARNING: This will replace current Easting and Northing values. This is not undo-able.</p><br>"
        "</font><hr><br> <p><font size=\"0\" color=\"blue\"><i>Do you wish to continue?</i></font></p>");
}

void TfrOtherCoords::Convert_Current_To_Collar(TVN_Coord_System cs)
{
    if (!dmf) return;
    TDataSet& row = dmf->qLocData;
    if (!row.Active()) return;
    try {
        // The conversion reads the row, not the pages, so typed values are copied into it first.
        // This is done only in edit state, since fields can't be set otherwise.
        if (Editing(row)) SaveValues();
        // A refusal leaves the row in edit with the page values in it, still to be posted or
        // cancelled.
        if (!Confirm_Replace_Collar(row)) return;
        Convert_Row_To_Collar(cs, row);
    } catch (const std::exception& e) {
        Error_Box(e.what());
    }
}
