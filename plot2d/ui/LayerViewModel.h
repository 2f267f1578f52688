#pragma once
// The layer list of the 2D viewer: a checkable, multi-selection list widget kept in step with the
// layers of the bound document's header. One line per layer (its name, checked while visible,
// the lock image), lines reordered by dragging within the list; a reorder is written into the
// header's layer order, so it is saved with the document. Main thread only.

#include <QObject>

#include <cstdint>
#include <string>
#include <vector>

class QListWidget;
class QListWidgetItem;
class TGPrime;
class TZbLayer;

// The order of Count lines after the selected lines (ascending indices) are dropped on Target
// (-1: outside the list, which moves them to the top). Lines dropped below their block land
// after the target, lines dropped above land before it; a target inside the block changes
// nothing (empty result). Insert_At is where the first moved line ends up.
std::vector<int> Layer_Drop_Order(int Count, const std::vector<int>& Selected, int Target, int& Insert_At);

class TLayerViewModel : public QObject {
public:
    explicit TLayerViewModel(QListWidget* ATree);

    QListWidget* List() const { return FList; }
    void Bind(TGPrime* APrime);
    void Rebuild();
    int Count() const;
    int AddNewLayer(const std::string& aLayerName);
    TZbLayer* CurrLayer() const;
    int CurrItem() const;
    void SetCurrItem(int Value);
    int SelectedCount() const;
    std::vector<std::string> GetLayerList() const;
    int ListItemForLayerID(std::int64_t aLayerID) const;
    void SetListItemForLayerID(std::int64_t aLayerID, const std::string& Text);
    void SetLayerChecked(std::int64_t aLayerID, bool Checked);
    void SetAllLayersChecked(bool Checked);
    void RefreshChecksFromHeader();
    void ApplyChangesToHeader();
    // The drop of the selected lines on line Target; true when the order changed.
    bool Drop_Selected_On(int Target);

    // The delimiter of item texts: a name ends before it.
    char Delimiter = ',';

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    TZbLayer* Layer_Of(const QListWidgetItem* Item) const;
    void Dress(QListWidgetItem* Item, TZbLayer* Layer);
    std::string Name_Of(const std::string& Text) const;

    QListWidget* FList;
    TGPrime* FPrime = nullptr;
};
