/*
 * Lets the user build a list of search terms and pick one projected system from the matches in a
 * PROJ database. Each term is held twice, as text in lbxSearch and inside Search, with the row
 * number as the only link, so both must change together and in the same order. Adding, editing or
 * deleting a term, or clicking And or Or, ends in DoSearch, which refills lbxList.
 * Search_Projected_Crs checks the database, runs the dialog modally and turns the selected line
 * into a code.
 */
#include "coords/ui/CrsSearchForm.h"

#include "coords/CoordinateTransform.h"
#include "platform/Dialogs.h"
#include "settings/Help_Topics.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <filesystem>

TfrmListSearch2::TfrmListSearch2(const std::string& Database, QWidget* parent) : QDialog(parent)
{
    setWindowTitle("List Search");
    lbxList = new QListWidget(this);
    // Matches appear in text order whatever order Search.Run returns them in; lbxSearch must stay
    // unsorted, since its rows index the terms in Search.
    lbxList->setSortingEnabled(true);
    lbxSearch = new QListWidget(this);
    // The built-in drag is off because eventFilter starts its own, and drops must be accepted for
    // a term to come back. Mouse and drop events of an item view arrive at its viewport, hence the
    // filter there.
    lbxSearch->setDragEnabled(false);
    lbxSearch->setAcceptDrops(true);
    lbxSearch->viewport()->installEventFilter(this);
    auto* group = new QGroupBox("Combine search terms", this);
    rbAnd = new QRadioButton("And", group);
    rbOr = new QRadioButton("Or", group);
    rbAnd->setChecked(true);
    auto* gl = new QHBoxLayout(group);
    gl->addWidget(rbAnd);
    gl->addWidget(rbOr);
    edtSearchTerm = new QLineEdit(this);
    btnAdd = new QPushButton("Add", this);
    btnAdd->setDefault(true);
    btnDelete = new QPushButton("Delete a Search Term", this);
    btnEdit = new QPushButton("Edit a Search Term", this);
    btnOk = new QPushButton("OK", this);
    btnHelp = new QPushButton("Help", this);

    auto* panel = new QVBoxLayout;
    panel->addWidget(new QLabel("Search in List", this));
    panel->addWidget(new QLabel("Search Terms:", this));
    panel->addWidget(lbxSearch, 1);
    panel->addWidget(group);
    panel->addWidget(new QLabel("Add/Edit a Search Term", this));
    panel->addWidget(edtSearchTerm);
    panel->addWidget(btnAdd);
    panel->addWidget(btnDelete);
    panel->addWidget(btnEdit);
    auto* top = new QHBoxLayout;
    top->addWidget(lbxList, 2);
    top->addLayout(panel, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(btnOk);
    bottom->addWidget(btnHelp);
    auto* all = new QVBoxLayout(this);
    all->addLayout(top, 1);
    all->addLayout(bottom);
    resize(760, 460);

    auto* menu = new QMenu(this);
    connect(menu->addAction("Add a Search Term"), &QAction::triggered, this, &TfrmListSearch2::Add_Term);
    connect(menu->addAction("Edit a Search Term"), &QAction::triggered, this, &TfrmListSearch2::Edit_Term);
    connect(menu->addAction("Delete a Search Term"), &QAction::triggered, this, &TfrmListSearch2::Delete_Term);
    connect(menu->addAction("Clear all Search Terms"), &QAction::triggered, this, &TfrmListSearch2::Clear_Terms);
    for (QWidget* w : {static_cast<QWidget*>(lbxSearch), static_cast<QWidget*>(lbxList)}) {
        w->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(w, &QWidget::customContextMenuRequested, this, [menu, w](const QPoint& p) { menu->popup(w->mapToGlobal(p)); });
    }
    connect(btnAdd, &QPushButton::clicked, this, &TfrmListSearch2::Add_Term);
    connect(edtSearchTerm, &QLineEdit::returnPressed, this, &TfrmListSearch2::Add_Term);
    connect(btnEdit, &QPushButton::clicked, this, &TfrmListSearch2::Edit_Term);
    connect(btnDelete, &QPushButton::clicked, this, &TfrmListSearch2::Delete_Term);
    // clicked comes once, from the user's own click; toggled would fire for both buttons of the
    // pair and search twice.
    connect(rbAnd, &QRadioButton::clicked, this, &TfrmListSearch2::DoSearch);
    connect(rbOr, &QRadioButton::clicked, this, &TfrmListSearch2::DoSearch);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(lbxList, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(btnHelp, &QPushButton::clicked, this, [] { Open_Help_Topic("ref_rizazizo"); });
    // No search is run here, so the list of matches is empty when the window opens.
    Open_Proj_Database(conSearchProj, Database);
}

void TfrmListSearch2::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    edtSearchTerm->setFocus();
}

void TfrmListSearch2::DoSearch()
{
    lbxList->setUpdatesEnabled(false);
    lbxList->clear();
    // Turns repainting back on when the function is left, also by an exception from Search.Run;
    // otherwise the list would stay frozen.
    struct Resume {
        QListWidget* l;
        ~Resume() { l->setUpdatesEnabled(true); }
    } resume{lbxList};
    Search.Use_Or = rbOr->isChecked();
    for (const std::string& line : Search.Run(conSearchProj))
        lbxList->addItem(QString::fromStdString(line));
}

void TfrmListSearch2::Add_Term()
{
    // A term that Search refuses must not reach lbxSearch, or later rows would point at the wrong
    // term. The refused text stays in the edit box.
    if (!Search.Add(edtSearchTerm->text().toStdString()))
        return;
    lbxSearch->addItem(edtSearchTerm->text());
    edtSearchTerm->clear();
    DoSearch();
}

void TfrmListSearch2::Edit_Term()
{
    const int row = lbxSearch->currentRow();
    // A list can have a current row that is not selected, so both are checked.
    if (row < 0 || !lbxSearch->currentItem()->isSelected()) {
        Message_Dlg("Please select a term to edit", mtInformation, {mbOK});
        return;
    }
    // Editing takes the term out and puts its text in the box; Add_Term then appends it at the
    // end. With terms A, B and C, editing A leaves B, C, and adding it again gives B, C, A. Until
    // then the search runs without it.
    edtSearchTerm->setText(lbxSearch->item(row)->text());
    Search.Remove(static_cast<std::size_t>(row));
    delete lbxSearch->takeItem(row);
    edtSearchTerm->setFocus();
    DoSearch();
}

void TfrmListSearch2::Delete_Term()
{
    const int row = lbxSearch->currentRow();
    if (row < 0 || !lbxSearch->currentItem()->isSelected()) {
        Message_Dlg("Please select a term to delete", mtInformation, {mbOK});
        return;
    }
    Search.Remove(static_cast<std::size_t>(row));
    delete lbxSearch->takeItem(row);
    DoSearch();
}

void TfrmListSearch2::Clear_Terms()
{
    Search.Clear();
    lbxSearch->clear();
    lbxList->clear();
}

// A term dragged off its list and dropped back onto it is deleted.
bool TfrmListSearch2::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != lbxSearch->viewport())
        return QDialog::eventFilter(watched, event);
    // The press is only noted and passed on, so the list still selects the item under the mouse;
    // Delete_Term needs that selection when the drop comes.
    if (event->type() == QEvent::MouseButtonPress) {
        auto* m = static_cast<QMouseEvent*>(event);
        if (m->button() == Qt::LeftButton)
            DragStartPoint = m->globalPosition().toPoint();
    } else if (event->type() == QEvent::MouseMove) {
        auto* m = static_cast<QMouseEvent*>(event);
        const QPoint d = m->globalPosition().toPoint() - DragStartPoint;
        // A move of up to 5 pixels on either axis is still a click; 6 on one axis with the left
        // button down starts the drag.
        if ((m->buttons() & Qt::LeftButton) && lbxSearch->currentItem() && (std::abs(d.x()) > 5 || std::abs(d.y()) > 5)) {
            auto* drag = new QDrag(lbxSearch);
            auto* mime = new QMimeData;
            mime->setData("application/x-vantrel-search-term", QByteArray());
            drag->setMimeData(mime);
            drag->exec(Qt::MoveAction);
            return true;
        }
    } else if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
        auto* e = static_cast<QDropEvent*>(event);
        // Only a drag started by lbxSearch counts; anything dragged in from elsewhere is refused.
        if (e->source() == lbxSearch) {
            e->acceptProposedAction();
            return true;
        }
        e->ignore();
        return true;
    } else if (event->type() == QEvent::Drop) {
        auto* e = static_cast<QDropEvent*>(event);
        if (e->source() == lbxSearch) {
            e->acceptProposedAction();
            Delete_Term();
        }
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

std::string Search_Projected_Crs(QWidget* Owner)
{
    Init_Proj_Search_Path();
    const std::string db = Proj_Database_Path();
    std::error_code ec;
    if (!std::filesystem::is_regular_file(db, ec)) {
        Message_Dlg("Could not find the proj database: " + db, mtError, {mbOK});
        return {};
    }
    TfrmListSearch2 form(db, Owner ? Owner : QApplication::activeWindow());
    if (form.exec() != QDialog::Accepted)
        return {};
    const QListWidgetItem* item = form.lbxList->currentItem();
    // OK with nothing selected gives the same empty result as Cancel. The item belongs to the
    // form's list, so its text is read while form still exists.
    if (!item || !item->isSelected())
        return {};
    return Crs_Result_Code(item->text().toStdString());
}
