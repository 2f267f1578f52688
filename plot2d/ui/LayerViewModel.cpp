/*
 * Shows a document's layers as lines of a list widget and carries changes both ways. Each line
 * stores its layer's id and finds its layer by it, whatever row it stands on. Rebuild and
 * RefreshChecksFromHeader copy from the header to the list; ApplyChangesToHeader copies checks and
 * names back, which is how a box ticked by the user reaches the header. A drop is caught by the
 * event filter, turned into a new order by Layer_Drop_Order, applied to the widget and then to the
 * header. Bind comes first, as lookups yield nothing without a document.
 */
#include "plot2d/ui/LayerViewModel.h"

#include "core/TextHelpers.h"
#include "plot2d/GPrime.h"

#include <QDropEvent>
#include <QIcon>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// Item data role of the layer's id.
constexpr int Layer_Id_Role = Qt::UserRole + 1;

QIcon Lock_Icon(bool Locked)
{
    QPixmap p(12, 12);
    p.fill(Locked ? QColor(160, 0, 0) : QColor(0, 140, 0));
    return QIcon(p);
}

}  // namespace

// Splits the lines into the moved ones and the rest, then puts the moved block into the rest at
// one position, so a scattered selection ends up contiguous. With 5 lines, 1 and 2 selected and
// target 3, the rest is 0, 3, 4 and the position is 3 - 2 + 1 = 2, giving 0, 3, 1, 2, 4. Selected
// has to be ascending because its front and back are taken as the block's limits.
std::vector<int> Layer_Drop_Order(int Count, const std::vector<int>& Selected, int Target, int& Insert_At)
{
    Insert_At = -1;
    if (Selected.empty() || Count <= 0) return {};
    // A target between the first and last selected line counts as inside the block even if that
    // line itself is not selected.
    if (Target >= Selected.front() && Target <= Selected.back()) return {};
    std::vector<int> rest;
    int k = 0;
    for (int i = 0; i < Count; ++i) {
        if (std::find(Selected.begin(), Selected.end(), i) != Selected.end()) {
            // k counts the selected lines above the target, which turns the target's row in the
            // full list into its row in rest.
            if (Target >= 0 && i < Target) ++k;
            continue;
        }
        rest.push_back(i);
    }
    // Below the block the lines land after the target, above it before.
    int at = Target < 0 ? 0 : Target - k + (Target > Selected.back() ? 1 : 0);
    // A target past the last line would give a position beyond the end of rest, which the
    // iterators below must not reach.
    at = std::clamp(at, 0, static_cast<int>(rest.size()));
    std::vector<int> order(rest.begin(), rest.begin() + at);
    order.insert(order.end(), Selected.begin(), Selected.end());
    order.insert(order.end(), rest.begin() + at, rest.end());
    Insert_At = at;
    return order;
}

TLayerViewModel::TLayerViewModel(QListWidget* ATree) : FList(ATree)
{
    FList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    FList->setDragDropMode(QAbstractItemView::InternalMove);
    // Qt delivers an item view's drops to its viewport, so a filter on the list itself would not
    // see them.
    FList->viewport()->installEventFilter(this);
}

void TLayerViewModel::Bind(TGPrime* APrime)
{
    FPrime = APrime;
    Rebuild();
}

std::string TLayerViewModel::Name_Of(const std::string& Text) const
{
    const std::size_t p = Text.find(Delimiter);
    return p == std::string::npos ? Text : Text.substr(0, p);
}

// Yields nullptr for a null item, an unbound model or an id the header does not hold, so callers
// test the result.
TZbLayer* TLayerViewModel::Layer_Of(const QListWidgetItem* Item) const
{
    if (!Item || !FPrime) return nullptr;
    TLayers& layers = FPrime->Header().Layers;
    const int i = layers.IndexOfID(Item->data(Layer_Id_Role).toLongLong());
    return i >= 0 ? layers[i] : nullptr;
}

void TLayerViewModel::Dress(QListWidgetItem* Item, TZbLayer* Layer)
{
    Item->setFlags(Item->flags() | Qt::ItemIsUserCheckable);
    Item->setData(Layer_Id_Role, static_cast<qlonglong>(Layer->ID));
    Item->setCheckState(Layer->Visible ? Qt::Checked : Qt::Unchecked);
    Item->setIcon(Lock_Icon(Layer->Locked));
}

void TLayerViewModel::Rebuild()
{
    if (!FPrime) return;
    FList->setUpdatesEnabled(false);
    FList->clear();
    TLayers& layers = FPrime->Header().Layers;
    for (int i = 0; i < layers.Count(); ++i) {
        auto* item = new QListWidgetItem(QString::fromStdString(layers[i]->Name), FList);
        Dress(item, layers[i]);
    }
    FList->setUpdatesEnabled(true);
    FList->update();
}

int TLayerViewModel::Count() const { return FPrime ? FPrime->Header().Layers.Count() : 0; }

int TLayerViewModel::AddNewLayer(const std::string& aLayerName)
{
    if (!FPrime) return -1;
    const std::int64_t id = FPrime->Save_Layer(aLayerName, true, false, -1);
    TLayers& layers = FPrime->Header().Layers;
    TZbLayer* layer = layers[layers.IndexOfID(id)];
    auto* item = new QListWidgetItem(QString::fromStdString(aLayerName), FList);
    Dress(item, layer);
    item->setSelected(true);
    return FList->row(item);
}

TZbLayer* TLayerViewModel::CurrLayer() const { return Layer_Of(FList->currentItem()); }

int TLayerViewModel::CurrItem() const { return FList->currentRow(); }

void TLayerViewModel::SetCurrItem(int Value)
{
    if (Value >= FList->count() || Value < 0) return;
    FList->clearSelection();
    FList->setCurrentRow(Value);
    FList->item(Value)->setSelected(true);
}

int TLayerViewModel::SelectedCount() const { return static_cast<int>(FList->selectedItems().size()); }

std::vector<std::string> TLayerViewModel::GetLayerList() const
{
    std::vector<std::string> names;
    for (int i = 0; i < FList->count(); ++i) names.push_back(Name_Of(FList->item(i)->text().toStdString()));
    return names;
}

int TLayerViewModel::ListItemForLayerID(std::int64_t aLayerID) const
{
    for (int i = 0; i < FList->count(); ++i)
        if (FList->item(i)->data(Layer_Id_Role).toLongLong() == aLayerID) return i;
    return -1;
}

// The line shows the whole text, while the layer is named by the part before the delimiter:
// "Roads, 3" names it "Roads".
void TLayerViewModel::SetListItemForLayerID(std::int64_t aLayerID, const std::string& Text)
{
    const int i = ListItemForLayerID(aLayerID);
    if (i < 0) return;
    FList->item(i)->setText(QString::fromStdString(Text));
    if (TZbLayer* layer = Layer_Of(FList->item(i))) layer->Name = Name_Of(Text);
}

void TLayerViewModel::SetLayerChecked(std::int64_t aLayerID, bool Checked)
{
    const int i = ListItemForLayerID(aLayerID);
    if (i < 0) return;
    FList->item(i)->setCheckState(Checked ? Qt::Checked : Qt::Unchecked);
    if (TZbLayer* layer = Layer_Of(FList->item(i))) layer->Visible = Checked;
}

// The header is set first because the list's checks are then read back from it.
void TLayerViewModel::SetAllLayersChecked(bool Checked)
{
    if (!FPrime) return;
    TLayers& layers = FPrime->Header().Layers;
    for (int i = 0; i < layers.Count(); ++i) layers[i]->Visible = Checked;
    RefreshChecksFromHeader();
}

void TLayerViewModel::RefreshChecksFromHeader()
{
    if (!FPrime) return;
    for (int i = 0; i < FList->count(); ++i)
        if (TZbLayer* layer = Layer_Of(FList->item(i)))
            FList->item(i)->setCheckState(layer->Visible ? Qt::Checked : Qt::Unchecked);
}

void TLayerViewModel::ApplyChangesToHeader()
{
    if (!FPrime) return;
    for (int i = 0; i < FList->count(); ++i) {
        QListWidgetItem* item = FList->item(i);
        TZbLayer* layer = Layer_Of(item);
        if (!layer) continue;
        layer->Visible = item->checkState() == Qt::Checked;
        const std::string name = Name_Of(item->text().toStdString());
        if (!Same_Text(name, layer->Name)) layer->Name = name;
    }
}

bool TLayerViewModel::Drop_Selected_On(int Target)
{
    if (!FPrime) return false;
    std::vector<int> selected;
    for (int i = 0; i < FList->count(); ++i)
        if (FList->item(i)->isSelected()) selected.push_back(i);
    int at = -1;
    const std::vector<int> order = Layer_Drop_Order(FList->count(), selected, Target, at);
    if (order.empty()) return false;
    std::vector<QListWidgetItem*> items;
    // Taking from the end keeps the remaining rows valid, and inserting at the front makes
    // items[i] the old line i. takeItem hands over ownership; each index occurs once in order, so
    // addItem gives every item back to the list.
    for (int i = FList->count() - 1; i >= 0; --i) items.insert(items.begin(), FList->takeItem(i));
    std::vector<TZbLayer*> layers;
    for (int i : order) {
        FList->addItem(items[static_cast<size_t>(i)]);
        if (TZbLayer* layer = Layer_Of(items[static_cast<size_t>(i)])) layers.push_back(layer);
    }
    FList->clearSelection();
    for (std::size_t j = 0; j < selected.size(); ++j) {
        QListWidgetItem* item = FList->item(at + static_cast<int>(j));
        item->setSelected(true);
        if (TZbLayer* layer = Layer_Of(item)) Dress(item, layer);
    }
    // NoUpdate moves the current row without replacing the selection just made.
    FList->setCurrentRow(at, QItemSelectionModel::NoUpdate);
    // The header keeps the list's order, so a save keeps the reorder.
    FPrime->Header().Layers.Set_Order(layers);
    return true;
}

bool TLayerViewModel::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == FList->viewport() && Event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(Event);
        if (drop->source() != FList) return false;
        const QPoint pos = drop->position().toPoint();
        int target = -1;
        // Empty space below the lines counts as the last line; a point outside the viewport leaves
        // -1.
        if (FList->viewport()->rect().contains(pos)) {
            QListWidgetItem* item = FList->itemAt(pos);
            target = item ? FList->row(item) : FList->count() - 1;
        }
        Drop_Selected_On(target);
        // An item view removes its selected rows after a drag that ended as a move. The lines have
        // already been moved here, so IgnoreAction is reported to keep them, and returning true
        // stops the list's own drop handling.
        drop->setDropAction(Qt::IgnoreAction);
        drop->accept();
        return true;
    }
    return QObject::eventFilter(Watched, Event);
}
