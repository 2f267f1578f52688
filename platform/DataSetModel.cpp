/*
 * Connects a TDataSet to Qt's item views. SetDataSet registers the model as an observer and caches
 * the visible fields in columns_; views then read through data(), while setData() and removeRows()
 * change the dataset inside Run(). These two methods announce no change to the views themselves:
 * notifications return through DataSetEvent, which turns them into resets, dataChanged or
 * currentRowChanged. The dataset and field pointers are non-owning, so columns_ has to be rebuilt
 * or emptied before stale fields can be read.
 */
#include "platform/DataSetModel.h"

#include <QDateTime>

namespace {

QVariant ToQVariant(const TVariant& v)
{
    switch (v.Kind()) {
    case vkNull: return QVariant();
    case vkBoolean: return QVariant(v.RawBool());
    case vkInteger: return QVariant(static_cast<qlonglong>(v.RawInt()));
    case vkFloat: return QVariant(v.RawFloat());
    // A date is held in the same floating-point slot as vkFloat, so only the kind tells them
    // apart; it is split into parts to build the QDateTime.
    case vkDateTime: {
        int y, m, d, h, n, s, ms;
        DecodeDateTime(v.RawFloat(), y, m, d, h, n, s, ms);
        return QVariant(QDateTime(QDate(y, m, d), QTime(h, n, s, ms)));
    }
    case vkString: return QVariant(QString::fromStdString(std::string(v.RawText())));
    // The explicit length keeps zero bytes inside the data.
    case vkBytes: return QVariant(QByteArray(v.RawText().data(), static_cast<qsizetype>(v.RawText().size())));
    }
    return QVariant();
}

}  // namespace

TDataSetModel::TDataSetModel(QObject* parent) : QAbstractTableModel(parent) {}

// Unregisters so that the dataset does not notify a destroyed model; after deDestroying the
// pointer is already null and nothing is called.
TDataSetModel::~TDataSetModel()
{
    if (dataSet_) dataSet_->RemoveObserver(this);
}

// Passing null detaches the model and leaves it empty. The old dataset is unregistered before its
// pointer is overwritten, and the columns change inside the reset so views drop their old indexes.
void TDataSetModel::SetDataSet(TDataSet* dataSet)
{
    beginResetModel();
    if (dataSet_) dataSet_->RemoveObserver(this);
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->AddObserver(this);
    RebuildColumns();
    endResetModel();
}

// Runs inside a model reset in both callers, because it can change the column count.
void TDataSetModel::RebuildColumns()
{
    columns_.clear();
    if (!dataSet_) return;
    for (const auto& f : dataSet_->Fields())
        if (f->Visible()) columns_.push_back(f.get());
}

// Returns null for any column out of range, including the -1 of an invalid index, so callers test
// the result instead of the index.
TField* TDataSetModel::FieldOfColumn(int column) const
{
    return column >= 0 && column < static_cast<int>(columns_.size()) ? columns_[static_cast<size_t>(column)] : nullptr;
}

int TDataSetModel::ColumnOfField(const TField* field) const
{
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i] == field) return static_cast<int>(i);
    return -1;
}

int TDataSetModel::rowCount(const QModelIndex& parent) const
{
    // The table is flat: a valid parent is a cell, and cells have no children.
    if (parent.isValid() || !dataSet_) return 0;
    return dataSet_->ViewRowCount();
}

int TDataSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TDataSetModel::data(const QModelIndex& index, int role) const
{
    TField* f = FieldOfColumn(index.column());
    if (!f || !dataSet_ || !dataSet_->Active()) return QVariant();
    try {
        switch (role) {
        case Qt::DisplayRole:
            // A Boolean without an OnGetText handler appears only as a check box; with a handler
            // it appears as text and CheckStateRole returns nothing.
            if (f->DataType() == ftBoolean && !f->OnGetText) return QVariant();
            return QString::fromStdString(dataSet_->ViewText(index.row(), *f, true));
        case Qt::EditRole:
            return QString::fromStdString(dataSet_->ViewText(index.row(), *f, false));
        case Qt::CheckStateRole:
            if (f->DataType() != ftBoolean || f->OnGetText) return QVariant();
            return dataSet_->ViewValue(index.row(), *f).AsBoolean() ? Qt::Checked : Qt::Unchecked;
        case Qt::TextAlignmentRole:
            if (IsIntegerType(f->DataType()) || IsFloatType(f->DataType()))
                return QVariant(static_cast<int>(Qt::AlignRight | Qt::AlignVCenter));
            return QVariant(static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter));
        case Qt::UserRole:
            return ToQVariant(dataSet_->ViewValue(index.row(), *f));
        default: return QVariant();
        }
    } catch (const Exception& e) {
        // Keeps a failing field from throwing into the view: the cell shows '#' and the message,
        // other roles stay empty.
        return role == Qt::DisplayRole ? QVariant(QString::fromStdString("#" + e.Message())) : QVariant();
    }
}

QVariant TDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
    if (orientation == Qt::Horizontal) {
        TField* f = FieldOfColumn(section);
        return f ? QVariant(QString::fromStdString(f->DisplayLabel())) : QVariant();
    }
    return QVariant(section + 1);
}

Qt::ItemFlags TDataSetModel::flags(const QModelIndex& index) const
{
    TField* f = FieldOfColumn(index.column());
    if (!f) return Qt::NoItemFlags;
    Qt::ItemFlags fl = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (f->CanModify()) {
        fl |= Qt::ItemIsEditable;
        // Uses the same condition as the check box in data(), so only cells that show a box can be
        // toggled.
        if (f->DataType() == ftBoolean && !f->OnGetText) fl |= Qt::ItemIsUserCheckable;
    }
    return fl;
}

// Turns exceptions into a false result. An EAbort ends quietly, while another Exception also emits
// errorOccurred; its handler comes second so that it cannot report an abort.
bool TDataSetModel::Run(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const EAbort&) {
        return false;
    } catch (const Exception& e) {
        emit errorOccurred(QString::fromStdString(e.Message()));
        return false;
    }
}

bool TDataSetModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    TField* f = FieldOfColumn(index.column());
    if (!f || !dataSet_ || !dataSet_->Active()) return false;
    if (role != Qt::EditRole && role != Qt::CheckStateRole) return false;
    return Run([&] {
        dataSet_->GotoViewRow(index.row());
        // A row already being edited or inserted keeps its pending changes; Edit() is called only
        // from other states. Without AutoPost the row is left unposted.
        if (dataSet_->State() != dsEdit && dataSet_->State() != dsInsert) dataSet_->Edit();
        if (role == Qt::CheckStateRole) f->SetAsBoolean(value.toInt() == Qt::Checked);
        else f->SetText(value.toString().toStdString());
        if (AutoPost) dataSet_->Post();
    });
}

bool TDataSetModel::removeRows(int row, int count, const QModelIndex& parent)
{
    if (parent.isValid() || !dataSet_ || count <= 0) return false;
    return Run([&] {
        dataSet_->DisableControls();
        try {
            for (int i = 0; i < count; ++i) {
                // The same row number is used on each pass because the following rows move up: row
                // 3 with count 2 removes the original rows 3 and 4.
                dataSet_->GotoViewRow(row);
                dataSet_->Delete();
            }
        } catch (...) {
            // Controls are enabled again before the exception goes on to Run(), keeping the
            // disable and enable calls paired.
            dataSet_->EnableControls();
            throw;
        }
        dataSet_->EnableControls();
    });
}

void TDataSetModel::DataSetEvent(TDataSet& dataSet, TDataEvent event, const TField* field)
{
    switch (event) {
    case deDestroying:
        // The pointer and columns are dropped without RemoveObserver, since the dataset is already
        // going away.
        beginResetModel();
        dataSet_ = nullptr;
        columns_.clear();
        endResetModel();
        return;
    case deActiveChange: case deLayoutChange: case deDataSetChange: case deUpdateState:
        beginResetModel();
        RebuildColumns();
        endResetModel();
        return;
    case deFieldChange: case deRecordChange: {
        // The row being edited takes precedence; otherwise the one-based RecNo is made zero-based,
        // so RecNo 0 gives -1 and no signal.
        const int row = dataSet.EditingRow() >= 0 ? dataSet.EditingRow() : dataSet.RecNo() - 1;
        if (row < 0) return;
        // No field, or a field without a column, gives -1, and the whole row is then refreshed.
        const int col = field ? ColumnOfField(field) : -1;
        if (col >= 0) emit dataChanged(index(row, col), index(row, col));
        else if (!columns_.empty()) emit dataChanged(index(row, 0), index(row, static_cast<int>(columns_.size()) - 1));
        return;
    }
    case deDataSetScroll:
        emit currentRowChanged(dataSet.RecNo() - 1);
        return;
    case deCheckBrowseMode:
        return;
    }
}
