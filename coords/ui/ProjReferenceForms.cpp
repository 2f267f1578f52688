/*
 * Two modal dialogs fill their lists from the PROJ reference tables, show details of the current
 * row and hand back the chosen name. Each list is sorted, so a row number says nothing about a
 * table position and every lookup goes by the row's text. The two Select functions build a dialog
 * on the stack, preselect the caller's name, run it and write the name back only when it is
 * accepted with a row selected. The datum dialog opens the ellipsoid dialog in view mode to show
 * the details of its own ellipsoid.
 */
#include "coords/ui/ProjReferenceForms.h"

#include "coords/ProjReference.h"
#include "coords/SpatialConsts.h"
#include "settings/ui/HelpBrowser.h"
#include "core/VNFiles_OS_Shell.h"
#include "platform/Dialogs.h"
#include "settings/Help_Topics.h"

#include <QApplication>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const char* const Ellipsoid_Help = "https://proj.org/en/stable/usage/ellipsoids.html";
const char* const Transformation_Help = "https://proj.org/en/stable/usage/transformations.html";

// Works on a copy of the label's font and sets it back, so family and size stay as they were and
// only the slant changes.
void Set_Italic(QLabel* l, bool italic)
{
    QFont f = l->font();
    f.setItalic(italic);
    l->setFont(f);
}

// Read-only rather than disabled, so the text can still be selected and copied.
QLineEdit* Read_Only_Box(QWidget* parent)
{
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    return e;
}

} // namespace

// ------------------------------------------------------------ ellipsoids

TfrmEllipsoidSelector::TfrmEllipsoidSelector(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Select Reference Ellipsoid");
    // File names are appended to this base as they stand, so it has to end with any separator it
    // needs.
    fHelp_File_Path = Help_Base_Address();
    lbEllipsoid = new QListWidget(this);
    for (const TProj_Ellipsoid_Row& e : Proj_Ellipsoids)
        lbEllipsoid->addItem(QString::fromUtf8(e.Name));
    lbEllipsoid->sortItems();
    lblIdent = new QLabel(this);
    lblEquatorialRadius = new QLabel(this);
    lblPolarRadius = new QLabel(this);
    lblInverseFlattening = new QLabel(this);
    // The helper builds the tool bar, browser and actions together; the form only keeps the
    // pointers and places the widgets in its layout.
    const THelp_Browser help = Make_Help_Browser(this);
    QToolBar* tools = help.Tools;
    Browser = help.Browser;
    Back_Action = help.Back;
    Forward_Action = help.Forward;
    btnOk = new QPushButton("OK", this);
    btnCancel = new QPushButton("&Cancel", this);
    btnHelp = new QPushButton("Help", this);
    btnOk->setDefault(true);

    auto* info = new QVBoxLayout;
    for (QLabel* l : {lblIdent, lblEquatorialRadius, lblPolarRadius, lblInverseFlattening})
        info->addWidget(l);
    info->addWidget(tools);
    info->addWidget(Browser, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(lbEllipsoid);
    top->addLayout(info, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnHelp);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top, 1);
    all->addLayout(buttons);
    resize(780, 480);

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, [] { Open_Document(Ellipsoid_Help); });
    connect(lbEllipsoid, &QListWidget::itemClicked, this, &TfrmEllipsoidSelector::ShowEllipsoid);
    // Covers moves by keyboard and by setCurrentRow, which emit no itemClicked.
    connect(lbEllipsoid, &QListWidget::currentRowChanged, this, &TfrmEllipsoidSelector::ShowEllipsoid);
}

void TfrmEllipsoidSelector::Preselect(const std::string& Name)
{
    // Row 0 is the fallback: an empty Name skips the loop, and an unknown one runs through it
    // without a match.
    int row = 0;
    for (int i = 0; !Name.empty() && i < lbEllipsoid->count(); ++i)
        if (lbEllipsoid->item(i)->text().compare(QString::fromStdString(Name), Qt::CaseInsensitive) == 0) {
            row = i;
            break;
        }
    lbEllipsoid->setCurrentRow(row);
    // Called directly as well, because currentRowChanged is not emitted when the row was already
    // current.
    ShowEllipsoid();
}

void TfrmEllipsoidSelector::ShowEllipsoid()
{
    // There is no current item while the list is empty or nothing is selected; the labels then
    // keep their text.
    const QListWidgetItem* item = lbEllipsoid->currentItem();
    if (!item)
        return;
    // The description is fetched in full before the first label changes, so when it throws, the
    // labels still show the previous ellipsoid and the user gets the message.
    try {
        const TEllipsoid_Description d = Describe_Ellipsoid(item->text().toStdString());
        lblIdent->setText(QString::fromStdString(d.Ident));
        lblIdent->setToolTip(lblIdent->text());
        lblEquatorialRadius->setText(QString::fromStdString(d.Equatorial_Radius));
        lblPolarRadius->setText(QString::fromStdString(d.Polar_Radius));
        lblInverseFlattening->setText(QString::fromStdString(d.Inverse_Flattening));
        // Italics mark a figure that was computed, as against one given by the ellipsoid's
        // definition; the flag is set on each call, so the slant is also taken off again for the
        // next row.
        Set_Italic(lblPolarRadius, d.Polar_Computed);
        Set_Italic(lblInverseFlattening, d.Flattening_Computed);
    } catch (const std::exception& e) {
        Message_Dlg(e.what(), mtError, {mbOK});
    }
}

void TfrmEllipsoidSelector::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A window can get several show events, for example when it is restored after being minimized.
    // The start page is loaded on the first one only, so the page the user has browsed to is kept.
    if (fShown)
        return;
    fShown = true;
    Show_Help_Page(Browser, fHelp_File_Path + "ref_vndatum.htm");
}

// Returns true with the list's spelling in Name, or false with Name untouched. ViewOnly changes
// the title and hides Cancel, but OK still writes Name, so a caller that only wants to view should
// pass a copy.
bool Select_Ellipsoid(std::string& Name, bool ViewOnly)
{
    TfrmEllipsoidSelector form(QApplication::activeWindow());
    form.Preselect(Name);
    if (ViewOnly) {
        form.setWindowTitle("View Reference Ellipsoids");
        form.btnCancel->setVisible(false);
    }
    if (form.exec() != QDialog::Accepted || !form.lbEllipsoid->currentItem())
        return false;
    Name = form.lbEllipsoid->currentItem()->text().toStdString();
    return true;
}

// ------------------------------------------------------------ datums

TfrmEditDatum::TfrmEditDatum(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Select a Datum");
    lbDatums = new QListWidget(this);
    for (const TProj_Datum_Row& d : Proj_Datums)
        lbDatums->addItem(QString::fromUtf8(d.Name));
    // Sorting comes before any selection, so item 0, the fallback in showEvent, is the first name
    // in sorted order.
    lbDatums->sortItems();
    edtDatum = Read_Only_Box(this);
    edtDatumId = Read_Only_Box(this);
    cbEllipsoid = new QComboBox(this);
    QStringList names;
    for (const TProj_Ellipsoid_Row& e : Proj_Ellipsoids)
        names << QString::fromUtf8(e.Name);
    names.sort();
    cbEllipsoid->addItems(names);
    // Shows the datum's ellipsoid and is not for choosing one; Select_Datum sets it from code,
    // which works on a disabled box.
    cbEllipsoid->setEnabled(false);
    btnView = new QPushButton("View", this);
    btnView->setToolTip("View Ellipsoid parameters");
    rgMethod = new QGroupBox("Data Transformation Method", this);
    auto* ml = new QVBoxLayout(rgMethod);
    // The order matters: Select_Datum uses the numeric value of the shift's Method as the index
    // into rbMethod, so these captions must follow the order of that enumeration.
    const char* methods[3] = {"3 parameter translation", "7 parameter transformation", "Grid shift files"};
    for (int i = 0; i < 3; ++i) {
        rbMethod[i] = new QRadioButton(methods[i], rgMethod);
        ml->addWidget(rbMethod[i]);
    }
    rgMethod->setEnabled(false);

    pnlTransform = new QWidget(this);
    auto* tl = new QVBoxLayout(pnlTransform);
    // Builds one titled group and stores each new box through the address of its member pointer,
    // so the caller's list ties a caption to a member. All boxes must be created here before
    // Select_Datum runs, since it writes to them without a check.
    const auto group = [&](const char* title, std::initializer_list<std::pair<const char*, QLineEdit**>> boxes) {
        auto* g = new QGroupBox(title, pnlTransform);
        auto* f = new QFormLayout(g);
        for (const auto& [label, box] : boxes) {
            *box = Read_Only_Box(g);
            f->addRow(label, *box);
        }
        tl->addWidget(g);
    };
    group("Translation to WGS84 (meters)", {{"X", &edtDeltaX}, {"Y", &edtDeltaY}, {"Z", &edtDeltaZ}});
    group("Rotation to WGS84 (arc-seconds)", {{"X", &edtRx}, {"Y", &edtRy}, {"Z", &edtRz}});
    group("Scale correction to WGS (parts per million)", {{"", &edtM_BF}});
    pnlGrid = new QWidget(this);
    auto* gl = new QVBoxLayout(pnlGrid);
    lbNadGrids = new QListWidget(pnlGrid);
    lbNadGrids->setEnabled(false);
    gl->addWidget(lbNadGrids);
    btnOk = new QPushButton("OK", this);
    btnCancel = new QPushButton("Cancel", this);
    btnHelp = new QPushButton("Help", this);
    btnOk->setDefault(true);

    auto* form = new QFormLayout;
    form->addRow("Datum:", edtDatum);
    form->addRow("", edtDatumId);
    auto* ell = new QHBoxLayout;
    ell->addWidget(cbEllipsoid, 1);
    ell->addWidget(btnView);
    form->addRow("Ellipsoid:", ell);
    auto* right = new QVBoxLayout;
    right->addLayout(form);
    right->addWidget(rgMethod);
    right->addWidget(pnlTransform);
    right->addWidget(pnlGrid);
    auto* top = new QHBoxLayout;
    top->addWidget(lbDatums);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnHelp);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnOk);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top, 1);
    all->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnHelp, &QPushButton::clicked, this, [] { Open_Document(Transformation_Help); });
    connect(btnView, &QPushButton::clicked, this, [this] {
        // A local copy takes whatever name the viewer writes back, so browsing other ellipsoids
        // there leaves the datum's own ellipsoid unchanged.
        std::string name = cbEllipsoid->currentText().toStdString();
        Select_Ellipsoid(name, true);
    });
    connect(lbDatums, &QListWidget::itemClicked, this, [this](QListWidgetItem* i) { Select_Datum(i->text().toStdString()); });
}

// Fills the whole right side from one datum. The name must be in the list and have a description;
// otherwise the method returns before touching any widget, and the previous selection stays.
void TfrmEditDatum::Select_Datum(const std::string& Name)
{
    // MatchFixedString compares the whole text without regard to case, so a caller's spelling may
    // differ from the list's in case.
    const QList<QListWidgetItem*> found = lbDatums->findItems(QString::fromStdString(Name), Qt::MatchFixedString);
    TDatum_Shift s;
    if (found.isEmpty() || !Describe_Proj_Datum(Name, s))
        return;
    // This does not call the method again, since the list is connected through itemClicked only,
    // which a change from code does not emit.
    lbDatums->setCurrentItem(found.first());
    edtDatumId->setText(QString::fromStdString(s.Id));
    edtDatum->setText(QString::fromStdString(s.Name));
    // The box is not editable, so this can only pick an entry already in its list; the ellipsoid
    // name has to be spelled as in the ellipsoid table.
    cbEllipsoid->setCurrentText(QString::fromStdString(s.Ellipsoid_Name));
    rbMethod[s.Method]->setChecked(true);
    // Exactly one of the two panels shows: grid names for the grid method, numbers for the others.
    pnlTransform->setVisible(s.Method != dmGridFiles);
    pnlGrid->setVisible(s.Method == dmGridFiles);
    lbNadGrids->clear();
    for (const std::string& g : s.Grids)
        lbNadGrids->addItem(QString::fromStdString(g));
    // The order of the boxes is the order of s.Values: three translations, three rotations, then
    // the scale.
    QLineEdit* boxes[7] = {edtDeltaX, edtDeltaY, edtDeltaZ, edtRx, edtRy, edtRz, edtM_BF};
    for (int i = 0; i < 7; ++i) {
        // The translations always count, the other four only with seven parameters. With three
        // parameters, boxes 0 to 2 show their values, while 3 to 6 are disabled and show the text
        // for 0, so no figures from the previously shown datum remain.
        const bool used = i < 3 || s.Method == dmSevenParameters;
        boxes[i]->setEnabled(used);
        boxes[i]->setText(QString::fromStdString(Datum_Shift_Text(used ? s.Values[i] : 0)));
    }
}

void TfrmEditDatum::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Takes the first datum when nothing was preselected, so the boxes are not blank on opening; a
    // datum already chosen is kept on later show events.
    if (!lbDatums->currentItem() && lbDatums->count() > 0)
        Select_Datum(lbDatums->item(0)->text().toStdString());
}

bool Select_Proj_Datum(std::string& Name)
{
    TfrmEditDatum form(QApplication::activeWindow());
    // An empty or unknown Name selects nothing here, and the form's showEvent then falls back to
    // the first datum. Accepting at once would return that one.
    form.Select_Datum(Name);
    if (form.exec() != QDialog::Accepted || !form.lbDatums->currentItem())
        return false;
    Name = form.lbDatums->currentItem()->text().toStdString();
    return true;
}
