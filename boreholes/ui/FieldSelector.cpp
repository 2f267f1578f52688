#include "boreholes/ui/FieldSelector.h"

#include "core/TextHelpers.h"
#include "settings/ui/Layout_Helpers.h"

#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

constexpr int kIncludeRole = Qt::UserRole + 1;
const QColor kBanded(0xD9, 0xFF, 0xFF);   // 0xFFFFD9 as the platform writes colours: a light cyan

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Every other data row on the light cyan from the first, the include marks as check boxes.
class TSelector_Delegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        auto* view = qobject_cast<QWidget*>(parent());
        if (index.row() % 2 == 0) {
            p->save();
            p->fillRect(option.rect, kBanded);
            p->setPen(kBanded);
            p->drawRect(option.rect.adjusted(0, 0, -1, -1));
            p->setPen(option.palette.color(QPalette::Text));
            if (index.column() != 0)
                p->drawText(option.rect.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, index.data().toString());
            p->restore();
        } else if (index.column() != 0) {
            QStyledItemDelegate::paint(p, option, index);
        }
        if (index.column() == 0) {
            const int side = std::min(option.rect.height(), 16);
            const QRect box(option.rect.center().x() - side / 2, option.rect.center().y() - side / 2, side, side);
            Draw_Check_Box_Cell(index.data(kIncludeRole).toBool(), view, p, box);
        }
    }
};

}  // namespace

TFieldSelector::TFieldSelector(QWidget* AOwner) : QWidget(AOwner)
{
    setObjectName("FieldSelector");
    Grd = new QTableWidget(AOwner);
    Grd->setObjectName("Grd");
    Grd->setColumnCount(3);
    Grd->setRowCount(1);
    Grd->horizontalHeader()->setDefaultSectionSize(160);
    Grd->setColumnWidth(0, 47);
    Grd->setColumnWidth(1, 138);
    Grd->setColumnWidth(2, 148);
    Grd->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    Grd->verticalHeader()->setDefaultSectionSize(21);
    Grd->verticalHeader()->hide();
    Grd->setShowGrid(true);
    Grd->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Grd->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Grd->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Grd->setSelectionMode(QAbstractItemView::SingleSelection);
    Grd->setGeometry(3, 110, 360, 437);
    Grd->setItemDelegate(new TSelector_Delegate(Grd));
    Cbx = new QComboBox(AOwner);
    Cbx->setObjectName("Cbx");
    Cbx->setEditable(false);
    Cbx->setFrame(false);
    Cbx->setGeometry(109, 359, 134, 29);
    Cbx->hide();

    connect(Grd, &QTableWidget::currentCellChanged, this, [this](int row, int col, int, int) { Select_Target_Cell(row, col); });
    connect(Grd, &QTableWidget::cellClicked, this, [this](int row, int col) { Select_Target_Cell(row, col); });
    connect(Cbx, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) SetRow(Cbx->itemText(index).toStdString(), Grd->currentRow() + 1, true);
    });
    Grd->installEventFilter(this);
    Grd->viewport()->installEventFilter(this);
    Cbx->installEventFilter(this);
}

TFieldSelector::~TFieldSelector() = default;

void TFieldSelector::SetParent(QWidget* Parent)
{
    setParent(Parent);
    Grd->setParent(Parent);
    Cbx->setParent(Parent);
    Grd->show();
}

// ---------------------------------------------------------------- cells

int TFieldSelector::RowCount() const { return Grd->rowCount() + 1; }

void TFieldSelector::SetRowCount(int Count) { Grd->setRowCount(std::max(0, Count - 1)); }

std::string TFieldSelector::Cells(int Col, int Row) const
{
    if (Row == 0) {
        const QTableWidgetItem* h = Grd->horizontalHeaderItem(Col);
        return h ? h->text().toStdString() : std::string();
    }
    const QTableWidgetItem* item = Grd->item(Row - 1, Col);
    return item ? item->text().toStdString() : std::string();
}

void TFieldSelector::SetCells(int Col, int Row, const std::string& Text)
{
    if (Row == 0) {
        Grd->setHorizontalHeaderItem(Col, new QTableWidgetItem(Q(Text)));
        return;
    }
    if (Row - 1 >= Grd->rowCount()) Grd->setRowCount(Row);
    QTableWidgetItem* item = Grd->item(Row - 1, Col);
    if (!item) {
        item = new QTableWidgetItem;
        // Only the target cells can be selected.
        if (Col != 2) item->setFlags(Qt::ItemIsEnabled);
        Grd->setItem(Row - 1, Col, item);
    }
    item->setText(Q(Text));
}

bool TFieldSelector::Included(int Row) const
{
    const QTableWidgetItem* item = Row >= 1 ? Grd->item(Row - 1, 0) : nullptr;
    return item && item->data(kIncludeRole).toBool();
}

void TFieldSelector::SetIncluded(int Row, bool Include)
{
    if (Row < 1) return;
    if (!Grd->item(Row - 1, 0)) SetCells(0, Row, "");
    Grd->item(Row - 1, 0)->setData(kIncludeRole, Include);
}

// ---------------------------------------------------------------- mapping

void TFieldSelector::SetRow(const std::string& Value, int aRow, bool Include)
{
    if (Same_Text(Value, "<none>")) {
        SetCells(2, aRow, "");
        SetIncluded(aRow, false);
        return;
    }
    std::string target = Value;
    if (Same_Text(Value, fAddStr)) {
        std::string name = Cells(1, aRow), description = name;
        if (!fOnAddField || !fOnAddField(this, name, description)) {
            SetCells(2, aRow, "");
            SetIncluded(aRow, false);
            return;
        }
        AddedField = true;
        Cbx->addItem(Q(name));
        Cbx->setCurrentIndex(Cbx->count() - 1);
        target = name;
    } else if (Include) {
        for (int r = 1; r < RowCount(); ++r)
            if (r != aRow && Same_Text(Cells(2, r), Value)) {
                SetCells(2, r, "");
                SetIncluded(r, false);
            }
    } else {
        target.clear();
    }
    SetCells(2, aRow, target);
    SetIncluded(aRow, Include);
}

bool TFieldSelector::CheckIncludeField(const std::string& DvField, std::string& VnField) const
{
    if (Trim(DvField).empty()) return false;
    for (int r = 1; r < RowCount(); ++r)
        if (Same_Text(Cells(1, r), DvField)) {
            const std::string target = Cells(2, r);
            VnField = target.empty() ? DvField : target;
            return Included(r);
        }
    VnField = DvField;
    return true;
}

bool TFieldSelector::CheckIncludeField(const std::string& VnField) const
{
    for (int r = 1; r < RowCount(); ++r)
        if (Same_Text(Cells(2, r), VnField)) return Included(r);
    return true;
}

void TFieldSelector::ClearGrd()
{
    Grd->clearContents();
    SetRowCount(2);
}

void TFieldSelector::Toggle_Row(int Row)
{
    if (Row < 1 || Row >= RowCount()) return;
    if (Included(Row)) {
        SetIncluded(Row, false);
        SetCells(2, Row, "");
    } else {
        SetIncluded(Row, true);
    }
    Grd->viewport()->update();
}

// ---------------------------------------------------------------- interaction

void TFieldSelector::Select_Target_Cell(int Row, int Col)
{
    if (Row < 0 || Col != 2) return;
    Show_List_Over(Row, Col);
}

void TFieldSelector::Show_List_Over(int Row, int Col)
{
    Cbx->setCurrentIndex(Cbx->findText(Q(Cells(Col, Row + 1)), Qt::MatchFixedString));
    Place_Combo_In_Cell(Grd->visualRect(Grd->model()->index(Row, Col)), Grd, Cbx);
    Cbx->raise();
}

bool TFieldSelector::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == Grd->viewport() && Event->type() == QEvent::MouseButtonRelease) {
        const QPoint at = static_cast<QMouseEvent*>(Event)->position().toPoint();
        const int row = Grd->rowAt(at.y()), col = Grd->columnAt(at.x());
        if (col != 2) Cbx->hide();
        if (row >= 0 && col == 0) Toggle_Row(row + 1);
    } else if (Watched == Grd && Event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(Event)->key();
        if (key != Qt::Key_Tab && key != Qt::Key_Backtab && Grd->currentColumn() == 0 && Grd->currentRow() >= 0) {
            Toggle_Row(Grd->currentRow() + 1);
            return true;
        }
    } else if (Watched == Cbx && Event->type() == QEvent::FocusOut) {
        if (!Cbx->view()->isVisible()) Cbx->hide();
    }
    return QWidget::eventFilter(Watched, Event);
}
