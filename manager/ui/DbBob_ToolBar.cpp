// The tool bar of the table pages and the commands behind it.

#include "manager/ui/AbstractDbBob.h"

#include "commands/ui/Help_Menus.h"
#include "database/Survey_Format.h"
#include "database/ui/SurveyFormat_Dialog.h"
#include "manager/ui/EditGrid.h"

#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/DataSetModel.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"

#include <QAction>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QMenu>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

QToolButton* Button(QToolBar* bar, const char* caption, const char* hint)
{
    auto* b = new QToolButton(bar);
    b->setText(caption);
    b->setToolTip(hint);
    bar->addWidget(b);
    return b;
}

}  // namespace

// Needs P.Top_Panel to exist and must run before Build_DbBob_Popup, which puts cmdEditDatasheet
// into its menu. The Types and Tab Manager buttons get no handler here; SetTypesButton and
// SetTabManagerButton supply theirs later.
void Build_DbBob_ToolBar(TAbstractDbBob& P)
{
    auto* layout = new QHBoxLayout(P.Top_Panel);
    layout->setContentsMargins(0, 0, 0, 0);
    P.ToolBar = new QToolBar(P.Top_Panel);
    P.ToolBar->hide();
    layout->addWidget(P.ToolBar, 1);
    P.cmdEditDatasheet = new QAction("Edit Data as Datasheet", &P);
    P.cmdElevation = new QAction("Measured from Elevation", &P);
    P.cmdElevation->setToolTip("Depths measured from Elevation value");
    P.cmdCollar = new QAction("Measured from Collar Elevation", &P);
    P.cmdCollar->setToolTip("Depths measured from Collar Elevation value");
    P.cmdOptimizeCols = new QAction("Optimize Columns", &P);
    P.cmdOptimizeCols->setToolTip("Reset Tab Column widths");
    P.btnTypes = Button(P.ToolBar, "Types", "");
    P.btnTabManager = Button(P.ToolBar, "Tab Manager", "Edit information about the Tab Sheet");
    P.btnDatasheet = Button(P.ToolBar, "Datasheet", "Edit as Datasheet");
    P.btnMeasure = Button(P.ToolBar, "From Elevation", "Depths measured from Elevation value");
    auto* menu = new QMenu(P.btnMeasure);
    menu->addAction(P.cmdElevation);
    menu->addAction(P.cmdCollar);
    P.btnMeasure->setMenu(menu);
    // The button has no click command of its own: a press opens the menu at once, and the two
    // actions in it carry the choice.
    P.btnMeasure->setPopupMode(QToolButton::InstantPopup);
    P.btnOrientation = Button(P.ToolBar, "Orientation Axis", "Axis for Inclination");
    P.btnOrientation->hide();
    P.btnOptimizeCols = new QToolButton(P.ToolBar);
    // The default action gives the button its text and tool tip and is triggered by a click, so
    // only the action is connected below.
    P.btnOptimizeCols->setDefaultAction(P.cmdOptimizeCols);
    P.ToolBar->addWidget(P.btnOptimizeCols);
    // The help button is a child of the panel and not of the tool bar, so it does not vanish with
    // the hidden bar and SetToolBarCaptions does not reach it.
    P.btnHelp = new QToolButton(P.Top_Panel);
    P.btnHelp->setText("Help");
    layout->addWidget(P.btnHelp);
    // The property holds the reference now shown: 0 for elevation, 1 for collar. btnMeasureClick
    // compares against it to ignore a choice that changes nothing.
    P.btnMeasure->setProperty("vn_reference", 0);
    QObject::connect(P.cmdElevation, &QAction::triggered, &P, [&P] { P.btnMeasureClick(P.cmdElevation); });
    QObject::connect(P.cmdCollar, &QAction::triggered, &P, [&P] { P.btnMeasureClick(P.cmdCollar); });
    QObject::connect(P.cmdOptimizeCols, &QAction::triggered, &P, [&P] { P.cmdOptimizeColsExcute(); });
    QObject::connect(P.cmdEditDatasheet, &QAction::triggered, &P, [&P] { P.cmdEditDatasheetExecute(); });
    QObject::connect(P.btnDatasheet, &QToolButton::clicked, &P, [&P] { P.cmdEditDatasheetExecute(); });
    QObject::connect(P.btnOrientation, &QToolButton::clicked, &P, [&P] { P.btnOrientationClick(); });
    QObject::connect(P.btnHelp, &QToolButton::clicked, &P, [&P] { P.Help_Click(P.btnHelp); });
}

// May be called again with other texts. Filling fTypes_Click also tells CleanupToolBar that this
// page has a use for the button.
void TAbstractDbBob::SetTypesButton(const std::string& aCaption, const std::string& aHint)
{
    btnTypes->setText(QString::fromStdString(aCaption));
    btnTypes->setToolTip(QString::fromStdString("Edit " + aHint));
    fTypes_Click = [this] { ShowNameDlg(); };
    // Null receiver and method drop every handler of this signal, so a second call does not make
    // one click open the dialog twice.
    QObject::disconnect(btnTypes, &QToolButton::clicked, nullptr, nullptr);
    QObject::connect(btnTypes, &QToolButton::clicked, this, [this] { fTypes_Click(); });
}

// Replaces the earlier handler instead of adding to it. An empty aProc is accepted and makes the
// click do nothing.
void TAbstractDbBob::SetTabManagerButton(std::function<void()> aProc)
{
    QObject::disconnect(btnTabManager, &QToolButton::clicked, nullptr, nullptr);
    QObject::connect(btnTabManager, &QToolButton::clicked, this, [aProc] {
        if (aProc) aProc();
    });
}

// Has to run after SetTypesButton, since an empty fTypes_Click is what marks a page without a type
// dialog.
void TAbstractDbBob::CleanupToolBar()
{
    if (!fTypes_Click) btnTypes->hide();
}

void TAbstractDbBob::SetToolBarCaptions(bool show_captions)
{
    for (QToolButton* b : ToolBar->findChildren<QToolButton*>())
        b->setToolButtonStyle(show_captions ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
}

// The first table speaks for the whole group, because btnMeasureClick writes the same value for
// each of its tables. DepthTableGroup must deliver at least one name, or front() is undefined.
// Without a database or a stored value the answer is elevation.
bool TAbstractDbBob::DepthsFromElevation() const
{
    std::vector<std::string> group;
    DepthTableGroup(group);
    return !dmf || dmf->ReadInteger("DepthsMeasure", group.front(), 0) == 0;
}

// Changes only what the button shows and its vn_reference property; storing the setting and
// recalculating belong to btnMeasureClick. Action must not be null, and any action other than
// cmdCollar counts as elevation.
void TAbstractDbBob::ShowDepthsMeasure(QAction* Action)
{
    const bool collar = Action == cmdCollar;
    btnMeasure->setText(collar ? "From Collar" : "From Elevation");
    btnMeasure->setToolTip(Action->toolTip());
    btnMeasure->setProperty("vn_reference", collar ? 1 : 0);
}

// Switches the depth reference for the page's whole table group: confirm, store the setting,
// recalculate the coordinates of all boreholes, then update the button. The button changes last,
// so after a refusal or a failed calculation it still shows the old reference.
void TAbstractDbBob::btnMeasureClick(QAction* Action)
{
    const int wanted = Action == cmdCollar ? 1 : 0;
    if (!dmf || btnMeasure->property("vn_reference").toInt() == wanted) return;
    if (Message_Box("Depths Measure Reference Change",
                    "Changing where the depths are measured from will require recalculating all of the " + fTableName +
                        " X, Y, Z values. \r\nWould you like to continue?",
                    mtWarning, {mbYes, mbNo}) != mrYes)
        return;
    std::vector<std::string> group;
    DepthTableGroup(group);
    // The early return above has ruled out wanted being the current reference, so the old one is
    // simply the other value: choosing collar (1) gives old 0.
    const int old = wanted == 1 ? 0 : 1;
    for (const std::string& t : group) dmf->WriteInteger("DepthsMeasure", t, wanted);
    std::vector<int> all;
    {
        // The inner block releases the query before the long recalculation starts; only the
        // collected ids are kept.
        std::unique_ptr<TDataSet> rows;
        dmf->dmConnection.ExecSQL("SELECT {id BhId} FROM {id Location}", rows);
        for (rows->First(); !rows->Eof(); rows->Next()) all.push_back(rows->Fields()[0].AsInteger());
    }
    bool ok = true;
    for (const std::string& t : group) {
        dmf->CalculateXYZValues(t, all, ok);
        // The first table that reports failure ends the run, and the stored settings are then put
        // back below.
        if (!ok) break;
    }
    if (ok) {
        ShowDepthsMeasure(Action);
        return;
    }
    for (const std::string& t : group) dmf->WriteInteger("DepthsMeasure", t, old);
}

// Only records the offset and describes it in the tool tip; nothing is written to the database
// here.
void TAbstractDbBob::SetOrientationOffset(int Offset)
{
    fOrientation_Offset = Offset;
    btnOrientation->setProperty("vn_offset", Offset);
    btnOrientation->setToolTip(QString::fromStdString(GetOrientationDesc(Offset)));
}

void TAbstractDbBob::btnOrientationClick()
{
    TdlgSurveyFormat dlg(this);
    dlg.SetOffset(fOrientation_Offset);
    // The dialog itself brings the database in line with the convention chosen.
    if (dlg.exec() != mrOk) return;
    SetOrientationOffset(dlg.fOffset);
    // The rows on show were read before the dialog changed the database, so they are fetched
    // again.
    if (fDataSet && fDataSet->Active()) fDataSet->Refresh();
}

// Does nothing for another sender, for a page without a help topic, or when no menu comes back.
// The menu opens at the button's lower left corner.
void TAbstractDbBob::Help_Click(QObject* Sender)
{
    if (Sender != btnHelp || Help_Topic.empty()) return;
    if (QMenu* menu = Attach_Data_Type_Help(btnHelp, Help_Topic)) menu->popup(btnHelp->mapToGlobal(QPoint(0, btnHelp->height())));
}

// Fits each visible column to the wider of its title and its cell texts. The dataset is tested
// only after the reload, so the test sees the state the reload leaves behind. Afterwards the
// dataset stands on its first record, whatever was current before.
void TAbstractDbBob::cmdOptimizeColsExcute()
{
    ReloadPageData();
    if (!fDataSet || !fDataSet->Active()) return;
    CreateGridColumns(true);
    QHeaderView* h = Grid->horizontalHeader();
    const QFontMetrics title(h->font()), cells(Grid->font());
    // Widths are gathered per column in pixels, with 6 added to a title and 4 to a cell. A title
    // of 50 starts the column at 56; a cell text of 60 then raises it to 64, while one of 40 gives
    // 44 and changes nothing.
    std::vector<int> widths(static_cast<size_t>(Model->columnCount()), 0);
    for (int c = 0; c < Model->columnCount(); ++c)
        widths[static_cast<size_t>(c)] = title.horizontalAdvance(Model->headerData(c, Qt::Horizontal).toString()) + 6;
    for (int r = std::max(0, fDataSet->RecNo() - 1); r < Model->rowCount(); ++r)
        for (int c = 0; c < Model->columnCount(); ++c)
            widths[static_cast<size_t>(c)] =
                std::max(widths[static_cast<size_t>(c)], cells.horizontalAdvance(Model->data(Model->index(r, c)).toString()) + 4);
    for (int c = 0; c < Model->columnCount(); ++c)
        if (!h->isSectionHidden(c)) {
            h->resizeSection(c, widths[static_cast<size_t>(c)]);
            Widen_To_Header_Text(*h, c);
        }
    fDataSet->First();
}

void TAbstractDbBob::cmdEditDatasheetExecute()
{
    if (!dmf || !fDataSet) return;
    TDataSet& list = dmf->qLocNames;
    // Settles a pending edit of the borehole list first, so the id and name read below come from a
    // settled record.
    list.CheckBrowseMode();
    if (!list.Active() || list.IsEmpty()) {
        Message_Dlg("First enter the Location information.", mtError, {mbOK}, 0);
        return;
    }
    // Kept in a local so that the update and the final GoToBorehole concern the borehole the form
    // was opened for, even if the list moves meanwhile.
    const int bh = list.FieldByName("BhId").AsInteger();
    TfrmEditGrid form(this);
    form.BhId = bh;
    form.Load(*this, fTableName + " for Borehole " + list.FieldByName("Name").AsString());
    // Any result other than mrYes ends here, with no recalculation mark and no reload.
    if (form.exec() != mrYes) return;
    // Orientation data determines the coordinates, so the borehole is marked as needing its XYZ
    // values calculated again.
    if (SameTextNoCase(fTableName, "Orientation"))
        dmf->dmConnection.ExecSQL("UPDATE {id Location} SET {id NeedXYZCalc} = {l True} WHERE {id BhId} = :b", {TVariant(bh)});
    dmf->GoToBorehole(bh);
}
