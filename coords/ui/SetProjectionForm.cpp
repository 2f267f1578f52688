/*
 * Builds the coordinate reference system dialog around two holders of one definition: the text in
 * memProj and the state in Model. A pick in a list or on a zone button changes Model, and
 * Show_Model then writes the whole of Model back into the controls. Typing goes the other way,
 * from textChanged into Model.Memo. fUpdating and the parked OnChange handlers stop Show_Model's
 * own writes from coming back as user edits, and methods that work on the text copy the memo into
 * Model first.
 */
#include "coords/ui/SetProjectionForm.h"

#include "coords/CoordinateTransform.h"
#include "coords/ui/CrsSearchForm.h"
#include "coords/ui/PickerButtons.h"
#include "coords/ui/ProjInitForm.h"
#include "coords/ui/ProjReferenceForms.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS_Shell.h"
#include "platform/Dialogs.h"
#include "settings/Devavu2.h"
#include "settings/ui/Edit_Text_Dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const Projections_Help = "https://proj.org/en/stable/operations/projections/index.html";

QComboBox* Pick_List(const std::vector<std::string>& items, QWidget* parent)
{
    auto* c = new QComboBox(parent);
    for (const std::string& s : items)
        c->addItem(QString::fromStdString(s));
    // QComboBox selects the first item added to an empty list; undoing that keeps the dialog from
    // showing a choice the definition does not contain.
    c->setCurrentIndex(-1);
    return c;
}

// The content takes the spare width and extra, when given, sits to its right. Adding a widget to
// the layout makes the group box its parent, whatever parent it was created with.
QGroupBox* Group(const char* title, QWidget* content, QWidget* parent, QWidget* extra = nullptr)
{
    auto* g = new QGroupBox(title, parent);
    auto* l = new QHBoxLayout(g);
    l->addWidget(content, 1);
    if (extra)
        l->addWidget(extra);
    return g;
}

} // namespace

TfrmSetProjection::TfrmSetProjection(QWidget* parent) : QDialog(parent)
{
    Init_Proj_Search_Path();
    std::string paths;
    setWindowTitle(QString::fromStdString("Coordinate Reference System - PROJ Library: " + Proj_Version_Info(paths)));
    cbProjection = Pick_List(TProjection_Definition::Projection_Descriptions(), this);
    cbEllipsoid = Pick_List(TProjection_Definition::Ellipsoid_Names(), this);
    cbDatum = Pick_List(TProjection_Definition::Datum_Names(), this);
    auto* selectEllipsoid = new QPushButton("Select", this);
    selectEllipsoid->setToolTip("Set Ellipsoid");
    auto* selectDatum = new QPushButton("Select", this);
    selectDatum->setToolTip("Set Datum");
    btnSPCZone = new TVnSPCZoneBtn(this);
    btnSPCZone->VerboseCaption = true;
    // Set before OnChange is assigned further down, so this starting zone does not reach Model.
    btnSPCZone->SetZone(-1);
    btnUTMZone = new TVnUTMZoneBtn(this);
    btnUTMZone->VerboseCaption = true;
    gbSPCZone = Group("State Plane Zone", btnSPCZone, this);
    gbUTMZone = Group("UTM Zone", btnUTMZone, this);
    // Both zone groups stay hidden until Show_Model finds SPC_Visible or UTM_Visible set in Model.
    gbSPCZone->setVisible(false);
    gbUTMZone->setVisible(false);
    auto* verify = new QPushButton("Verify", this);
    verify->setToolTip("Verify the parameter string is valid");
    auto* clear = new QPushButton("Clear", this);
    clear->setToolTip("Clear the Projection Parameters");
    lblUnits = new QLabel(this);
    memProj = new QPlainTextEdit(this);
    auto* helpParams = new QPushButton("&Help with Parameters", this);
    auto* add = new QPushButton("Add", this);
    add->setToolTip("Add a parameter via a dialog...");
    btnOk = new QPushButton("OK", this);
    btnCancel = new QPushButton("Cancel", this);

    auto* strip = new QHBoxLayout;
    strip->addWidget(Group("Projection", cbProjection, this));
    strip->addWidget(Group("Ellipsoid", cbEllipsoid, this, selectEllipsoid));
    strip->addWidget(Group("Datum", cbDatum, this, selectDatum));
    strip->addWidget(gbSPCZone);
    strip->addWidget(gbUTMZone);
    strip->addStretch(1);
    strip->addWidget(verify);
    strip->addWidget(clear);
    strip->addWidget(Group("Units", lblUnits, this));
    auto* params = new QGroupBox("CRS Parameters", this);
    auto* pl = new QVBoxLayout(params);
    pl->addWidget(memProj, 1);
    auto* pb = new QHBoxLayout;
    pb->addWidget(helpParams);
    pb->addStretch(1);
    pb->addWidget(add);
    pl->addLayout(pb);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(btnOk);
    bottom->addWidget(btnCancel);

    auto* menu = new QMenuBar(this);
    QMenu* file = menu->addMenu("File");
    QMenu* edit = menu->addMenu("Edit");
    QMenu* view = menu->addMenu("View");
    connect(file->addAction("Import a Projection"), &QAction::triggered, this, &TfrmSetProjection::Import);
    connect(file->addAction("Export a Projection"), &QAction::triggered, this, [this] { Export_Projection(Projection()); });
    connect(edit->addAction("Clear Parameters"), &QAction::triggered, memProj, &QPlainTextEdit::clear);
    // The expanded text goes through SetProjection rather than straight into the memo, so that it
    // is parsed and the lists and zone buttons follow it.
    connect(edit->addAction("Expand"), &QAction::triggered, this, [this] { SetProjection(Resolve_Proj_Init(Projection())); });
    connect(edit->addAction("Verify"), &QAction::triggered, this, &TfrmSetProjection::Verify);
    connect(view->addAction("Display"), &QAction::triggered, this, &TfrmSetProjection::Display);
    connect(view->addAction("Show"), &QAction::triggered, this, &TfrmSetProjection::Show_Description);
    view->addSeparator();
    connect(view->addAction("Search for a Projected CRS"), &QAction::triggered, this, &TfrmSetProjection::Search);
    connect(view->addAction("Select from 'Init' file"), &QAction::triggered, this, &TfrmSetProjection::Select_From_Init);

    auto* all = new QVBoxLayout(this);
    all->setMenuBar(menu);
    all->addLayout(strip);
    all->addWidget(params, 1);
    all->addLayout(bottom);
    resize(1100, 420);

    // activated fires for a choice by the user and not for setCurrentIndex, so Show_Model can set
    // the three lists without starting another round of changes.
    connect(cbProjection, qOverload<int>(&QComboBox::activated), this,
            [this] { Model.Choose_Projection(cbProjection->currentText().toStdString()); Show_Model(); });
    connect(cbEllipsoid, qOverload<int>(&QComboBox::activated), this,
            [this] { Model.Choose_Ellipsoid(cbEllipsoid->currentText().toStdString()); Show_Model(); });
    connect(cbDatum, qOverload<int>(&QComboBox::activated), this, [this] {
        // Without a current item the text would be empty, and Model is not asked to choose a
        // nameless datum.
        if (cbDatum->currentIndex() < 0)
            return;
        Model.Choose_Datum(cbDatum->currentText().toStdString());
        Show_Model();
    });
    connect(selectEllipsoid, &QPushButton::clicked, this, [this] {
        std::string name = cbEllipsoid->currentText().toStdString();
        // The name goes in as the current choice and comes back as the picked one. It is taken
        // only if the list holds it too, because Show_Model selects by text and would leave the
        // list blank for an unknown name.
        if (Select_Ellipsoid(name, false) && cbEllipsoid->findText(QString::fromStdString(name)) >= 0) {
            Model.Choose_Ellipsoid(name);
            Show_Model();
        }
    });
    connect(selectDatum, &QPushButton::clicked, this, [this] {
        std::string name = cbDatum->currentText().toStdString();
        if (Select_Proj_Datum(name) && cbDatum->findText(QString::fromStdString(name)) >= 0) {
            Model.Choose_Datum(name);
            Show_Model();
        }
    });
    // Both zone handlers change Model first and redraw afterwards; Show_Model takes them off while
    // it sets the zones, so its own SetZone calls do not land here again.
    btnSPCZone->OnChange = [this](QObject*) {
        Model.SPC_Zone_Changed(btnSPCZone->Zone());
        Show_Model();
    };
    btnUTMZone->OnChange = [this](QObject*) {
        Model.UTM_Zone_Changed(btnUTMZone->Zone());
        Show_Model();
    };
    // While Show_Model fills the memo, Model is the source and must not be overwritten from the
    // widget; at other times the new text is copied into Model.Memo.
    connect(memProj, &QPlainTextEdit::textChanged, this, [this] {
        if (!fUpdating)
            Model.Memo = memProj->toPlainText().toStdString();
    });
    connect(verify, &QPushButton::clicked, this, &TfrmSetProjection::Verify);
    connect(clear, &QPushButton::clicked, memProj, &QPlainTextEdit::clear);
    connect(helpParams, &QPushButton::clicked, this, [] { Open_Document(Projections_Help); });
    connect(add, &QPushButton::clicked, this, [this] {
        std::string name, value;
        if (Edit_Proj_Param(this, false, true, "Add a New Parameter", name, value))
            Set_Param_And_Show(name, value);
    });
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Works on a throwaway definition holding the memo's current text, which keeps the method const
// and leaves Model and the controls as they are.
std::string TfrmSetProjection::Projection() const
{
    TProjection_Definition copy;
    copy.Memo = memProj->toPlainText().toStdString();
    return copy.Projection();
}

void TfrmSetProjection::SetProjection(const std::string& Value)
{
    Model.Set_Projection(Value);
    Show_Model();
}

void TfrmSetProjection::Set_Param_And_Show(const std::string& Key, const std::string& Value)
{
    // The parameter is set in Model.Memo, so the text the user sees has to be there first;
    // Show_Model then writes the result back over the memo.
    Model.Memo = memProj->toPlainText().toStdString();
    Model.Set_Param_And_Show(Key, Value);
    Show_Model();
}

// Redraws the controls from Model. A choice that is not in its list makes findText return -1,
// which leaves that list with nothing selected.
void TfrmSetProjection::Show_Model()
{
    // setPlainText emits textChanged before it returns, so the flag has to be up before the memo
    // is touched.
    fUpdating = true;
    memProj->setPlainText(QString::fromStdString(Model.Memo));
    cbProjection->setCurrentIndex(cbProjection->findText(QString::fromStdString(Model.Projection_Choice)));
    cbEllipsoid->setCurrentIndex(cbEllipsoid->findText(QString::fromStdString(Model.Ellipsoid_Choice)));
    cbDatum->setCurrentIndex(cbDatum->findText(QString::fromStdString(Model.Datum_Choice)));
    gbUTMZone->setVisible(Model.UTM_Visible);
    gbSPCZone->setVisible(Model.SPC_Visible);
    // The buttons take their zones without telling anyone.
    const auto utm = std::move(btnUTMZone->OnChange);
    const auto spc = std::move(btnSPCZone->OnChange);
    // A move alone does not promise an empty handler, so both are cleared before SetZone can call
    // them.
    btnUTMZone->OnChange = nullptr;
    btnSPCZone->OnChange = nullptr;
    if (Model.UTM_Visible)
        btnUTMZone->SetZone(Model.UTM_Zone);
    if (Model.SPC_Visible)
        btnSPCZone->SetZone(Model.SPC_Zone);
    // Put back whether or not a zone was set; otherwise the buttons would stop reaching Model
    // after the first redraw.
    btnUTMZone->OnChange = utm;
    btnSPCZone->OnChange = spc;
    lblUnits->setText(QString::fromStdString(Model.Units_Text));
    fUpdating = false;
}

// The text from Verify_Message is shown as information, whatever the outcome it reports.
void TfrmSetProjection::Verify()
{
    Model.Memo = memProj->toPlainText().toStdString();
    Message_Dlg(Model.Verify_Message(), mtInformation, {mbOK});
}

void TfrmSetProjection::Show_Description()
{
    Model.Memo = memProj->toPlainText().toStdString();
    std::string html, message;
    // There are three outcomes: a description to show, an error text, or neither, in which case
    // nothing appears.
    if (Model.Show_Html(html, message))
        Show_Html_Message(html, mtInformation);
    else if (!message.empty())
        Message_Dlg(message, mtError, {mbOK});
}

void TfrmSetProjection::Display()
{
    Model.Memo = memProj->toPlainText().toStdString();
    const std::vector<std::string> lines = Model.Display_Lines();
    // With no lines to list, the viewer is not opened at all.
    if (!lines.empty())
        Show_Text_List_Editor(lines, "Custom Projection Parameters");
}

void TfrmSetProjection::Search()
{
    const std::string found = Search_Projected_Crs(this);
    // An empty result leaves the memo alone. A found definition replaces all of its text, and
    // textChanged carries that into Model.Memo.
    if (!found.empty())
        memProj->setPlainText(QString::fromStdString(found));
}

void TfrmSetProjection::Select_From_Init()
{
    std::string file, code;
    // Leaving here on a cancelled dialog, before the memo is cleared, keeps the current
    // definition.
    if (!Edit_Proj_Init_File(this, file, code, 1))
        return;
    // The old text goes first because Set_Param_And_Show adds to what the memo holds. With file
    // "epsg" and code "2227" the parameter init gets the value "epsg:2227".
    memProj->clear();
    Set_Param_And_Show("init", file + ":" + code);
}

void TfrmSetProjection::Import()
{
    std::string text;
    // The memo changes only when ImportProjection reports success, so a cancelled or failed import
    // keeps the text.
    if (ImportProjection(text))
        memProj->setPlainText(QString::fromStdString(text));
}
