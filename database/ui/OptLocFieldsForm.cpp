/*
 * Shows the rows of a TdlgOptLocFields in a grid and passes the user's actions to it. The dialog
 * object holds the data and the rules; the grid is a copy that Load rebuilds and Store writes
 * back. Actions that can change the data therefore run as Store, dialog call, Load, so the dialog
 * sees the latest cell texts and the grid shows the outcome. Grid rows start at 0, while the
 * dialog counts its fixed rows first, so FixedRows is added on the way in and subtracted on the
 * way out.
 */
#include "database/ui/OptLocFieldsForm.h"

#include "database/OptLocFieldsDlg.h"
#include "settings/ui/Icon_Module.h"
#include "settings/ui/Layout_Helpers.h"
#include "settings/ui/Vn_String_Grid.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QKeyEvent>
#include <QShortcut>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int kVisibleRole = Qt::UserRole;
constexpr int kTemplateIcon = 286;
const QColor kInactiveCaption(191, 205, 219);

// Column 0: the row's Visible as a check box.
class TCheck_Cell_Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Paints the whole cell without calling the base class, so the background that Load gives
    // disabled rows has to be filled here, and no selection highlight is drawn.
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override
    {
        const QVariant background = Index.data(Qt::BackgroundRole);
        if (background.canConvert<QBrush>()) Painter->fillRect(Option.rect, background.value<QBrush>());
        // A 13 by 13 box around the cell's centre: a 40 by 20 cell at the origin has its centre at
        // (19, 9), so the box starts at (13, 3).
        const QRect box(Option.rect.center().x() - 6, Option.rect.center().y() - 6, 13, 13);
        Draw_Check_Box_Cell(Index.data(kVisibleRole).toBool(), qobject_cast<QWidget*>(parent()), Painter, box);
    }
};

}  // namespace

TOptLocFieldsForm::TOptLocFieldsForm(TdlgOptLocFields& Dialog, QWidget* Parent) : QDialog(Parent), fDialog(Dialog)
{
    setWindowTitle(Q(fDialog.Caption));
    grdFields = new TVnStringGrid(this);
    // The view does not take ownership of a delegate, so the grid is made its parent. paint also
    // uses that parent as the widget to draw for.
    grdFields->setItemDelegateForColumn(0, new TCheck_Cell_Delegate(grdFields));
    grdFields->verticalHeader()->hide();
    grdFields->setSelectionMode(QAbstractItemView::SingleSelection);
    grdFields->setContextMenuPolicy(Qt::CustomContextMenu);
    // Two filters are needed: mouse events arrive at the viewport, key presses at the grid itself.
    grdFields->viewport()->installEventFilter(this);
    grdFields->installEventFilter(this);
    Fit_Grid_Row_Height(grdFields, 2);
    lblHint = new QLabel("Check to make the field visible on the main form", this);

    btnEnableAll = new QPushButton("Enable All", this);
    btnDisableAll = new QPushButton("Disable All", this);
    btnNewField = new QPushButton("New Field", this);
    btnEditField = new QPushButton("Edit Field", this);
    btnDeleteField = new QPushButton("Delete Field", this);
    btnRefresh = new QPushButton("Refresh", this);
    btnRefresh->hide();
    auto* side = new QVBoxLayout;
    for (QPushButton* b : {btnEnableAll, btnDisableAll, btnNewField, btnEditField, btnDeleteField, btnRefresh}) side->addWidget(b);
    side->addStretch(1);

    bbtnOk = new QPushButton("OK", this);
    bbtnOk->setDefault(true);
    bbtnCancel = new QPushButton("Cancel", this);
    bbtnHelp = new QPushButton("&Help", this);
    auto* bottom = new QHBoxLayout;
    if (fDialog.TemplateButton) {
        btnTemplate = new QPushButton("Template Add", this);
        btnTemplate->setToolTip("Add Optional fields from a template");
        // IconModule is tested first, so the list is not touched without it. When the picture is
        // missing the button keeps its text alone.
        if (IconModule && IconList().Has(kTemplateIcon)) btnTemplate->setIcon(QIcon(IconList().Bitmap(kTemplateIcon)));
        bottom->addWidget(btnTemplate);
        connect(btnTemplate, &QPushButton::clicked, this, [this] { Run(&TdlgOptLocFields::btnOptFieldTemplateClick); });
    }
    bottom->addStretch(1);
    for (QPushButton* b : {bbtnOk, bbtnCancel, bbtnHelp}) bottom->addWidget(b);

    auto* middle = new QHBoxLayout;
    middle->addWidget(grdFields, 1);
    middle->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblHint);
    layout->addLayout(middle, 1);
    layout->addLayout(bottom);
    // The location layout needs half as much room again.
    resize(fDialog.IsLocTable ? QSize(630, 540) : QSize(420, 360));
    Fit_Form_To_Desktop(this);

    grdFields->SetOnGetEditStyle([this](TVnStringGrid*, int ACol, int ARow, TEditStyle& Style) {
        if (fDialog.Pick_List_Cell(ACol, ARow + TdlgOptLocFields::FixedRows)) Style = esPickList;
    });
    grdFields->SetOnGetPickListItems([this](int ACol, int ARow, QStringList& Items) {
        // The list may depend on texts just typed in other cells, so these are written back before
        // the dialog is asked.
        Store();
        for (const std::string& g : fDialog.GetPickListItems(ACol, ARow + TdlgOptLocFields::FixedRows)) Items << Q(g);
    });
    connect(grdFields, &QTableWidget::currentCellChanged, this, [this](int row, int col, int prevRow, int prevCol) {
        if (fLoading || row < 0) return;
        bool editing = false;
        // When the dialog refuses the new cell, the previous one is made current again. The guard
        // keeps that move from being checked in turn, and with no previous cell there is nothing
        // to return to.
        if (!fDialog.GrdSelectCell(col, row + TdlgOptLocFields::FixedRows, editing) && prevRow >= 0) {
            fLoading = true;
            grdFields->setCurrentCell(prevRow, prevCol);
            fLoading = false;
        }
    });
    connect(grdFields, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
        Store();
        fDialog.EditField(row + TdlgOptLocFields::FixedRows);
        Load();
    });
    connect(grdFields, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        Store();
        const int row = grdFields->rowAt(at.y());
        // A click below the last row gives -1 and is passed on unshifted; adding FixedRows would
        // turn it into the number of a fixed row.
        fDialog.clbFieldsContextPopup(row < 0 ? -1 : row + TdlgOptLocFields::FixedRows);
        Load();
    });
    connect(btnEnableAll, &QPushButton::clicked, this, [this] { Run(&TdlgOptLocFields::btnEnableAllClick); });
    connect(btnDisableAll, &QPushButton::clicked, this, [this] { Run(&TdlgOptLocFields::btnDisableAllClick); });
    connect(btnNewField, &QPushButton::clicked, this, [this] { Run(&TdlgOptLocFields::btnNewFieldClick); });
    connect(btnEditField, &QPushButton::clicked, this, [this] {
        // Does by hand what Run does, because EditField takes a row. Store must come first, as it
        // sets fDialog.Row from the grid's current cell.
        Store();
        fDialog.EditField(fDialog.Row);
        Load();
    });
    connect(btnDeleteField, &QPushButton::clicked, this, [this] { Run(&TdlgOptLocFields::btnDeleteFieldClick); });
    connect(btnRefresh, &QPushButton::clicked, this, [this] { Run(&TdlgOptLocFields::RefreshGrid); });
    connect(bbtnOk, &QPushButton::clicked, this, [this] {
        // The Store inside Run brings the last cell edits into the dialog before bbtnOkClick works
        // on them.
        Run(&TdlgOptLocFields::bbtnOkClick);
        done(mrOk);
    });
    // Leaves without a Store, so texts changed since the last action do not reach the dialog.
    connect(bbtnCancel, &QPushButton::clicked, this, [this] { done(mrCancel); });
    connect(bbtnHelp, &QPushButton::clicked, this, [this] { fDialog.bbtnHelpClick(); });
    new QShortcut(QKeySequence(Qt::Key_F1), this, [this] { fDialog.bbtnHelpClick(); });
    Load();
}

// The common path for commands without arguments. The full reload afterwards allows a command to
// add, remove or change rows freely.
void TOptLocFieldsForm::Run(void (TdlgOptLocFields::*Command)())
{
    Store();
    (fDialog.*Command)();
    Load();
}

void TOptLocFieldsForm::Load()
{
    // Resizing the grid and setting the current cell emit currentCellChanged, which must not reach
    // the dialog's selection rule during a rebuild.
    fLoading = true;
    const int cols = fDialog.ColCount;
    grdFields->setColumnCount(cols);
    QStringList headers;
    // Missing captions become empty headers, and columns without a given width keep the one they
    // have.
    for (int c = 0; c < cols; ++c) headers << Q(c < static_cast<int>(fDialog.Headers.size()) ? fDialog.Headers[static_cast<std::size_t>(c)] : "");
    grdFields->setHorizontalHeaderLabels(headers);
    for (int c = 0; c < cols && c < static_cast<int>(fDialog.ColWidths.size()); ++c)
        grdFields->setColumnWidth(c, fDialog.ColWidths[static_cast<std::size_t>(c)]);
    // Cells sets the number of rows. Opts must have an entry for each of them, and each row of
    // Cells must hold ColCount texts.
    const int rows = static_cast<int>(fDialog.Cells.size());
    grdFields->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        const TOptField& o = *fDialog.Opts[static_cast<std::size_t>(r)];
        for (int c = 0; c < cols; ++c) {
            auto* item = new QTableWidgetItem(c == 0 ? QString() : Q(fDialog.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            // An enabled field can be edited in every column but 0. A disabled one keeps only
            // column 1 selectable and editable; its columns 0, 2 and up can be neither selected
            // nor edited.
            if (c != 0 && (o.Enabled || c == 1)) flags |= Qt::ItemIsEditable;
            if (!o.Enabled && c != 1) flags &= ~Qt::ItemIsSelectable;
            item->setFlags(flags);
            if (c == 0) item->setData(kVisibleRole, o.Visible);
            // The grid takes over each new item and deletes the one it replaces, so the old
            // colours go with it and only disabled rows need one set.
            if (!o.Enabled) item->setBackground(c == 1 ? palette().button() : QBrush(kInactiveCaption));
            grdFields->setItem(r, c, item);
        }
    }
    const int row = fDialog.Row - TdlgOptLocFields::FixedRows;
    // Puts the user back on the same cell after the rebuild. The column is limited to the last
    // one, and a row that no longer exists is ignored.
    if (row >= 0 && row < rows) grdFields->setCurrentCell(row, std::min(fDialog.Col, cols - 1));
    fLoading = false;
}

void TOptLocFieldsForm::Store()
{
    for (int r = 0; r < grdFields->rowCount() && r < static_cast<int>(fDialog.Cells.size()); ++r)
        for (int c = 1; c < grdFields->columnCount(); ++c)
            if (const QTableWidgetItem* item = grdFields->item(r, c))
                fDialog.Cells[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = item->text().toStdString();
    // Without a current cell the dialog keeps its earlier Row and Col.
    if (grdFields->currentRow() >= 0) {
        fDialog.Row = grdFields->currentRow() + TdlgOptLocFields::FixedRows;
        fDialog.Col = grdFields->currentColumn();
    }
}

bool TOptLocFieldsForm::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == grdFields->viewport() && Event->type() == QEvent::MouseButtonRelease) {
        const auto* m = static_cast<QMouseEvent*>(Event);
        // The filter watches the viewport, so the position is already in the coordinates indexAt
        // expects.
        const QModelIndex at = grdFields->indexAt(m->position().toPoint());
        if (m->button() == Qt::LeftButton && at.isValid() && at.column() == 0) {
            Store();
            fDialog.GrdMouseUp(0, at.row() + TdlgOptLocFields::FixedRows);
            Load();
        }
    } else if (Watched == grdFields && Event->type() == QEvent::KeyPress && grdFields->currentColumn() == 0) {
        const auto* k = static_cast<QKeyEvent*>(Event);
        // Keys that produce no text, such as the arrows, go on to the grid and move the cell as
        // usual.
        if (!k->text().isEmpty()) {
            Store();
            // A key the dialog accepts is consumed, so the grid does not handle it again; one it
            // declines goes on to the grid. A character outside Latin-1 arrives as 0.
            if (fDialog.GrdKeyPress(0, grdFields->currentRow() + TdlgOptLocFields::FixedRows, k->text().at(0).toLatin1())) {
                Load();
                return true;
            }
        }
    }
    return QDialog::eventFilter(Watched, Event);
}

TModalResult Show_Opt_Loc_Fields_Window(TdlgOptLocFields& Dialog)
{
    TOptLocFieldsForm form(Dialog, QApplication::activeWindow());
    // Closing with Escape or the title bar counts as mrCancel.
    return form.exec() == mrOk ? mrOk : mrCancel;
}
