#pragma once
// The faults pane of the main window: the project's Fault rows in an editable table (names,
// groups, G values, styles; Enabled as a check box, Is2D shown as " 2D" / " 3D"), with a
// speed bar: Display, Import and Export (fault commands), Enable and Disable (all, or by
// group through TfrmFaultGroup), Erase (the disabled faults), Optimize (columns reset) and
// Edit. The column layout is read from the dictionary's tab tables of the Fault table. A null
// G is stored as -1e27; a rename onto an existing name is refused with "The Fault name must be
// unique."; deleting a fault removes its triangles, vertices and row in one transaction.
// Questions go through the dialog service. Main thread only.

#include "platform/DbVariant.h"
#include "shell/FaultsDb.h"

#include <QAbstractTableModel>
#include <QStyledItemDelegate>
#include <QDialog>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QLineEdit;
class QListWidget;
class QPushButton;
class QToolButton;
class QTabWidget;
class QTableView;
class TdmDict;
class TFDConnection;

// The rows of the Fault table as the pane shows them.
class TfrmFaultGroup;

class TFaults_Model : public QAbstractTableModel {
public:
    explicit TFaults_Model(QObject* Parent = nullptr) : QAbstractTableModel(Parent) {}

    // Reads every row again (ordered by FaultId); false when the table cannot be read.
    bool Load(TFDConnection& Connection, const std::vector<TFault_Column>& Columns);
    int rowCount(const QModelIndex& = QModelIndex()) const override { return static_cast<int>(rows_.size()); }
    int columnCount(const QModelIndex& = QModelIndex()) const override { return static_cast<int>(columns_.size()); }
    QVariant data(const QModelIndex& Index, int Role) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;
    bool setData(const QModelIndex& Index, const QVariant& Value, int Role) override;

    const std::vector<TFault_Column>& Columns() const { return columns_; }
    int Column_Of(const std::string& FieldName) const;
    TVariant Value(int Row, const std::string& FieldName) const;
    int Fault_Id(int Row) const { return Value(Row, "FaultId").AsInteger(); }
    bool Has_Field(const std::string& FieldName) const;
    // Stores one value of a row; an error goes to Edit_Error and answers false.
    bool Store(int Row, const std::string& FieldName, const TVariant& Value);
    // Where edit errors go; by default the dialog service's error task dialog.
    std::function<void(const std::string& Text)> Edit_Error;

private:
    TFDConnection* connection_ = nullptr;
    std::vector<std::string> fields_;  // every field of the rows
    std::vector<TFault_Column> columns_;
    std::vector<std::vector<TVariant>> rows_;
};

// Draws the line-style cells as a sample of the row's line.
class TFault_Line_Delegate : public QStyledItemDelegate {
public:
    explicit TFault_Line_Delegate(TFaults_Model* Model, QObject* Parent) : QStyledItemDelegate(Parent), model_(Model) {}
    void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override;

private:
    TFaults_Model* model_;
};

class TFaultsDb_Frame : public QWidget {
public:
    // On the connection and dictionary given, else on the borehole database module's and the
    // program's dictionary.
    explicit TFaultsDb_Frame(QWidget* Parent = nullptr, TFDConnection* Connection = nullptr, TdmDict* Dict = nullptr);
    // Frees the program's faults object when this pane made it.
    ~TFaultsDb_Frame() override;

    void Initialize();
    const std::string& TableName() const { return fTableName; }
    void SetTableName(const std::string& Value);
    void Refresh_List();
    void UpdateOnOpenDatabase();

    void cmdEnableAllExecute() { Set_All(true); }
    void cmdDisableAllExecute() { Set_All(false); }
    void cmdEnableGroupExecute() { Set_Group(true); }
    void cmdDisableGroupExecute() { Set_Group(false); }
    void cmdEraseDisabledExecute();
    void cmdResetTabColumnsExecute();
    // The fault properties dialog on the current row; the list is read again afterwards.
    void cmdEditFaultExecute();
    // Deletes the fault of the current row after asking.
    void Delete_Current_Fault();
    // The double-click of a cell: the colour chooser on a colour field (custom colours of the
    // program), the line-style dialog on the line style (LineStyle, LineWidth, LineColor and
    // LineWavAmp written on OK); other cells open their editor.
    void Edit_Cell(const QModelIndex& Index);

    TFaults_Model* Model() const { return model_; }
    // A project database is connected (before that the pane has nothing to reopen).
    bool Has_Project_Database() const;
    // Runs the group dialog; by default modally. True on OK.
    std::function<bool(TfrmFaultGroup& Dialog)> Run_Group_Dialog;
    QTableView* Grid = nullptr;
    int errorcnt = 0;
    std::vector<QToolButton*> Buttons;

private:
    TFDConnection* Connection() const;
    TdmDict* Dict() const;
    void Build_Columns(bool Reset);
    void Set_All(bool Enabled);
    void Set_Group(bool Enabled);

    TFDConnection* connection_;
    TdmDict* dict_;
    std::string fTableName;
    TFaults_Model* model_ = nullptr;
    std::vector<TFault_Column> columns_;
    TFaults* own_faults_ = nullptr;
};

// "Select Fault Groups": ticked group names, or a LIKE pattern.
class TfrmFaultGroup : public QDialog {
public:
    TfrmFaultGroup(QWidget* Parent, TFDConnection& Connection, const std::string& Caption_Suffix);
    // The distinct groups found; the dialog says "There are no Groups defined." and is
    // cancelled when there are none.
    const std::vector<std::string>& Groups() const { return groups_; }
    int GroupBy = 0;  // 0 the ticked groups, 1 the pattern
    std::vector<std::string> Ticked() const;
    std::string Pattern() const;
    // Runs the dialog; false on Cancel or without groups.
    bool Choose();

    QTabWidget* Pages = nullptr;
    QListWidget* lbGroups = nullptr;
    QLineEdit* edtPattern = nullptr;

private:
    std::vector<std::string> groups_;
};
