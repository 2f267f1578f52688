#pragma once
// A table model over a dataset for data-aware grids: one column per visible field (headed by its
// display label), one row per row of the dataset in its current order (with the row being
// inserted), display and edit texts through the fields, Boolean fields as check boxes. Editing a
// cell moves the dataset to that row, edits the field and, with AutoPost, posts the row; a
// refused edit (a silent abort) leaves the cell as it was, other errors are signalled.

#include "platform/DataSet.h"

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <vector>

class TDataSetModel : public QAbstractTableModel, public TDataSetObserver {
    Q_OBJECT

public:
    explicit TDataSetModel(QObject* parent = nullptr);
    ~TDataSetModel() override;

    void SetDataSet(TDataSet* dataSet);
    TDataSet* DataSet() const { return dataSet_; }
    TField* FieldOfColumn(int column) const;
    int ColumnOfField(const TField* field) const;
    bool AutoPost = true;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;

    void DataSetEvent(TDataSet& dataSet, TDataEvent event, const TField* field) override;

signals:
    void errorOccurred(const QString& message);
    void currentRowChanged(int row);

private:
    void RebuildColumns();
    bool Run(const std::function<void()>& action);

    TDataSet* dataSet_ = nullptr;
    std::vector<TField*> columns_;
};
