#pragma once
// The two forms a type-table editor shows when types still in use are deleted or combined: the
// caller fills the warning and the replacement list, shows the form and reads the choice. The
// delete form enables its list only while "Change the entries to:" is chosen. Main thread.

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

class TdlgFkDeletes : public QDialog {
public:
    explicit TdlgFkDeletes(QWidget* Parent = nullptr);
    void rbClick();

    QLabel* lblWarning = nullptr;
    QLabel* Label1 = nullptr;
    QRadioButton* rbDelete = nullptr;
    QRadioButton* rbChange = nullptr;
    QComboBox* cbxNewValue = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

class TdlgFkCombine : public QDialog {
public:
    explicit TdlgFkCombine(QWidget* Parent = nullptr);

    QLabel* lblWarning = nullptr;
    QLabel* lblChange = nullptr;
    QLabel* lblBackup = nullptr;
    QComboBox* cbxNewValue = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};
