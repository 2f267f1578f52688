// The grid's pop-up menu: the edit actions of the cell editor, the row actions on the page's
// dataset and the datasheet command of the tool bar.

#include "manager/ui/AbstractDbBob.h"

#include "platform/DataSet.h"
#include "platform/DataSetModel.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

#include <algorithm>
#include <functional>

namespace {

// Only an action with a shortcut is also added to the page itself, because Qt listens for a
// shortcut only on widgets the action belongs to. The context WidgetWithChildrenShortcut lets it
// fire while the focus is on the page or in one of its children, so the same keys keep their
// meaning elsewhere in the window.
QAction* Make_Action(TAbstractDbBob& P, const char* Caption, const QKeySequence& Keys = QKeySequence())
{
    auto* a = new QAction(QString::fromUtf8(Caption), &P);
    if (!Keys.isEmpty()) {
        a->setShortcut(Keys);
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        P.addAction(a);
    }
    return a;
}

// Row actions: refused dataset operations reach the user as an error message.
void Run_Row_Action(const std::function<void()>& Action)
{
    try {
        // When a dataset call in the action throws, the rest of the action is skipped, so the grid
        // selection is not moved after a refused operation.
        Action();
    } catch (const Exception& e) {
        Message_Dlg(e.what(), mtError, TMsgDlgButtons{mbOK});
    }
}

// Brings the grid's current cell in line with the dataset after a row action. The row being edited
// wins over the record number, which counts from 1: RecNo 3 selects row 2, and RecNo 0 gives -1
// and selects nothing. The column stays as it was, or becomes 0 when the grid had no current cell.
void Select_Current_Row(TAbstractDbBob& P)
{
    TDataSet* d = P.DataSet();
    if (!d || !d->Active()) return;
    const int row = d->EditingRow() >= 0 ? d->EditingRow() : d->RecNo() - 1;
    const int column = std::max(0, P.Grid->currentIndex().column());
    if (row >= 0 && row < P.Model->rowCount()) P.Grid->setCurrentIndex(P.Model->index(row, column));
}

}  // namespace

// Creates the actions first, then connects them, then arranges them in the menu. The grid, its
// model and cmdEditDatasheet must exist by now; the last is created by Build_DbBob_ToolBar, so the
// tool bar has to be built before the pop-up.
void Build_DbBob_Popup(TAbstractDbBob& P)
{
    P.cmdEditCut = Make_Action(P, "Cu&t", QKeySequence::Cut);
    P.cmdEditCopy = Make_Action(P, "&Copy", QKeySequence::Copy);
    P.cmdEditPaste = Make_Action(P, "&Paste", QKeySequence::Paste);
    P.cmdEditUndo = Make_Action(P, "&Undo", QKeySequence::Undo);
    P.cmdEditDelete = Make_Action(P, "Delete", QKeySequence(Qt::Key_Delete));
    P.cmdDataSetFirst = Make_Action(P, "&First");
    P.cmdDataSetLast = Make_Action(P, "&Last");
    P.cmdDataSetInsert = Make_Action(P, "&Insert");
    P.cmdDataSetDelete = Make_Action(P, "&Delete");
    P.cmdSort = Make_Action(P, "Sort ...");
    P.cmdSort->setVisible(false);

    QObject::connect(P.cmdEditCut, &QAction::triggered, &P, [&P] {
        // The editor is looked up at the moment of the click, since editors come and go with each
        // edited cell and a kept pointer would dangle.
        if (QLineEdit* e = P.Cell_Editor()) e->cut();
    });
    QObject::connect(P.cmdEditCopy, &QAction::triggered, &P, [&P] {
        if (QLineEdit* e = P.Cell_Editor()) e->copy();
    });
    QObject::connect(P.cmdEditPaste, &QAction::triggered, &P, [&P] {
        if (QLineEdit* e = P.Cell_Editor()) e->paste();
    });
    QObject::connect(P.cmdEditUndo, &QAction::triggered, &P, [&P] {
        if (QLineEdit* e = P.Cell_Editor()) e->undo();
    });
    QObject::connect(P.cmdEditDelete, &QAction::triggered, &P, [&P] { P.cmdDeleteExecute(); });
    QObject::connect(P.cmdDataSetFirst, &QAction::triggered, &P, [&P] {
        // The dataset is fetched on each trigger rather than captured, so the action follows
        // whatever dataset the page holds at that time.
        if (TDataSet* d = P.DataSet(); d && d->Active()) Run_Row_Action([&] {
                d->First();
                Select_Current_Row(P);
            });
    });
    QObject::connect(P.cmdDataSetLast, &QAction::triggered, &P, [&P] {
        if (TDataSet* d = P.DataSet(); d && d->Active()) Run_Row_Action([&] {
                d->Last();
                Select_Current_Row(P);
            });
    });
    QObject::connect(P.cmdDataSetInsert, &QAction::triggered, &P, [&P] {
        if (TDataSet* d = P.DataSet(); d && d->Active()) Run_Row_Action([&] {
                d->Insert();
                Select_Current_Row(P);
            });
    });
    QObject::connect(P.cmdDataSetDelete, &QAction::triggered, &P, [&P] { P.cmdDataSetDeleteExecute(); });

    P.Popup = new QMenu(&P);
    P.Popup->setObjectName("Popup");
    P.Popup->addAction(P.cmdEditCut);
    P.Popup->addAction(P.cmdEditCopy);
    P.Popup->addAction(P.cmdEditPaste);
    P.Popup->addAction(P.cmdEditDelete);
    P.Popup->addAction(P.cmdEditUndo);
    P.Popup->addSeparator()->setVisible(false);
    QMenu* rows = P.Popup->addMenu("Rows");
    rows->addAction(P.cmdDataSetInsert);
    rows->addAction(P.cmdDataSetDelete);
    rows->addSeparator();
    QMenu* go_to = rows->addMenu("Go-to");
    go_to->addAction(P.cmdDataSetFirst);
    go_to->addAction(P.cmdDataSetLast);
    rows->addAction(P.cmdSort);
    P.Popup->addSeparator()->setVisible(false);
    P.Popup->addAction(P.cmdEditDatasheet);
    P.Popup->addSeparator();
    // Selecting text or filling the clipboard sends no signal to this page, so the enabled states
    // are worked out again just before the menu appears.
    QObject::connect(P.Popup, &QMenu::aboutToShow, &P, [&P] { P.cmdDeleteUpdate(); });

    P.Grid->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as the table view the requested position is in viewport coordinates,
    // so it is mapped through the viewport; mapping through the grid would shift the menu by the
    // headers.
    QObject::connect(P.Grid, &QWidget::customContextMenuRequested, &P,
                     [&P](const QPoint& At) { P.Popup->popup(P.Grid->viewport()->mapToGlobal(At)); });
    // The cell editor opens and closes with the focus moving in and out of it.
    QObject::connect(qApp, &QApplication::focusChanged, &P, [&P] { P.cmdDeleteUpdate(); });
    // Sets the starting state, as no focus change may have come yet.
    P.cmdDeleteUpdate();
}

QLineEdit* TAbstractDbBob::Cell_Editor() const
{
    // A closed editor is hidden before it goes.
    for (QLineEdit* e : Grid->viewport()->findChildren<QLineEdit*>())
        if (!e->isHidden()) return e;
    return nullptr;
}

// Deletes the selection or the next character in the open editor. Without one it opens the current
// cell with all its text selected, so the same del() empties the whole cell. A cell that opens no
// line edit is left alone.
void TAbstractDbBob::cmdDeleteExecute()
{
    QLineEdit* e = Cell_Editor();
    if (!e) {
        const QModelIndex i = Grid->currentIndex();
        if (!i.isValid()) return;
        Grid->edit(i);
        e = Cell_Editor();
        if (!e) return;
        e->selectAll();
    }
    e->del();
}

// Copy needs only a selection, while cut and paste also need an editor that can be written to.
// With no open editor all five edit actions are off.
void TAbstractDbBob::cmdDeleteUpdate()
{
    const QLineEdit* e = Cell_Editor();
    cmdEditDelete->setEnabled(e != nullptr);
    cmdEditCut->setEnabled(e && e->hasSelectedText() && !e->isReadOnly());
    cmdEditCopy->setEnabled(e && e->hasSelectedText());
    cmdEditPaste->setEnabled(e && !e->isReadOnly() && !QApplication::clipboard()->text().isEmpty());
    cmdEditUndo->setEnabled(e && e->isUndoAvailable());
}

// Asks before deleting, and returns before the question when there is no record to delete.
void TAbstractDbBob::cmdDataSetDeleteExecute()
{
    if (!fDataSet || !fDataSet->Active() || fDataSet->IsEmpty()) return;
    Run_Row_Action([this] {
        // The row the user sees as current is the one asked about.
        const int row = Grid->currentIndex().row();
        // The dataset's record can differ from the grid's current row, so the dataset is moved
        // there first; otherwise Delete could hit another record than the one highlighted.
        if (row >= 0 && row < fDataSet->ViewRowCount()) fDataSet->GotoViewRow(row);
        if (Message_Dlg("Delete record?", mtConfirmation, mbOKCancel) != mrOk) return;
        // A before-delete hook, such as TdbFkBob::Before_Delete, may still abort here by throwing;
        // the selection below is then not touched.
        fDataSet->Delete();
        Select_Current_Row(*this);
    });
}
