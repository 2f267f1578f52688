#pragma once
// "Open Table" (TdlgOpenTable): one of the project's lookup tables chosen by kind and name, or a
// new name of the kind. The caller's table maker lists the kinds and the tables; the caller
// opens or creates the chosen table after OK (Table_Name, Table_Type). Main thread.

#include "datasheet/MiscTables.h"

#include <QDialog>

#include <string>

class QComboBox;
class QListWidget;
class QPushButton;
class TMTableMaker;

class TdlgOpenTable : public QDialog {
public:
    explicit TdlgOpenTable(QWidget* Owner = nullptr);

    // Fills the kind list with the captions of the stored kinds, sorted; not owned.
    void SetTableMaker(TMTableMaker* Maker);
    // Selects the kind's caption in the kind list (none when it is not listed).
    void SetInitialTableType(TMTableType Kind);

    // The tables of the selected kind, the first one selected.
    void Fill_Tables();
    void cmdNewTableClick();
    // OK refuses to close without a selected table.
    void accept() override;

    std::string Table_Name() const;
    TMTableType Table_Type() const;

    QComboBox* cbTableType = nullptr;
    QListWidget* lbTables = nullptr;
    QPushButton* btnNewTable = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void showEvent(QShowEvent* Event) override;

private:
    TMTableMaker* fTableMaker = nullptr;
};
