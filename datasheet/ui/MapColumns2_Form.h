#pragma once
// "Map Import Columns": which datasheet column feeds each field of an import. One grid row per
// import field ("Import Field", "Datasheet Column"); each row picks "Use" (column 1) or a data
// column by its title, or nothing. A column chosen for one row is cleared from every other row.
// The column map is the caller's: per import field the datasheet column, -1 for none. Main
// thread, modal.

#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QPushButton;
class QTableWidget;
class TSuperGrid;

class TfrmMapColumns2 : public QDialog {
public:
    explicit TfrmMapColumns2(QWidget* Parent = nullptr);

    // Fills the grid: the fields' labels and, per row, the column of ColMap (which must have
    // one entry per label and outlive the form; it follows every choice).
    void Setup(const TSuperGrid& SuperGrid, const std::vector<std::string>& Labels, std::vector<int>& ColMap);
    // The user's choice of Column (-1: none) for a row.
    void Choose(int Row, int Column);

    QTableWidget* Grid = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* CancelBtn = nullptr;

private:
    QComboBox* Picker(int Row) const;
    std::vector<int>* fColMap = nullptr;
    bool fFilling = false;
};
