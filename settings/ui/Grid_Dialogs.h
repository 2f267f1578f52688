#pragma once
// The modal dialogs through which a datasheet asks for rows and columns: insert rows, delete
// rows, go to a row, insert a column, delete columns, and the data-filling options. Each is made
// per call, centred on the screen over the active window, with "O&k" and "&Cancel"; what they
// show and how the answers are clamped is in settings/Grid_Dialog_Rules.h.

#include "settings/Grid_Dialog_Rules.h"

#include <QDialog>

#include <string>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The window frame of the six dialogs.
class TGrid_Dialog : public QDialog {
public:
    TGrid_Dialog(const char* Name, const char* Caption, int Help_Context);
    QPushButton* OK_Button = nullptr;
    QPushButton* Cancel_Button = nullptr;
    int Help_Context = 0;

protected:
    void Add_Buttons();
};

class TInsertRowsForm : public TGrid_Dialog {
public:
    TInsertRowsForm();
    QLineEdit* RowNumber = nullptr;
    QLineEdit* Insertions = nullptr;
};

class TGetRowsForm : public TGrid_Dialog {
public:
    TGetRowsForm();
    QLineEdit* StartingRow = nullptr;
    QLineEdit* EndingRow = nullptr;
};

class TGetRowForm : public TGrid_Dialog {
public:
    TGetRowForm();
    QLineEdit* RowNumber = nullptr;
};

class TInsertColumnForm : public TGrid_Dialog {
public:
    TInsertColumnForm();
    QComboBox* Column = nullptr;
};

class TDeleteColumnForm : public TGrid_Dialog {
public:
    TDeleteColumnForm();
    QComboBox* StartingColumn = nullptr;
    QComboBox* EndingColumn = nullptr;
};

class TData_Fill_Form : public TGrid_Dialog {
public:
    TData_Fill_Form();
    QComboBox* Leftmost_Column = nullptr;
    QComboBox* Rightmost_Column = nullptr;
    QSpinBox* Decimals = nullptr;
    QCheckBox* Fill_Blank_Leftmost_Columns = nullptr;
    QCheckBox* Fill_Blank_Rightmost_Columns = nullptr;
};

bool Ask_Rows_To_Insert(const TGrid_Shape& Grid, int& Position, int& Count);
bool Ask_Rows_To_Delete(const TGrid_Shape& Grid, const std::string& Caption, int& First, int& Last);
bool Ask_Row_Number(const TGrid_Shape& Grid, const std::string& Caption, int& Row);
bool Ask_Column_To_Insert(const IColumn_Box_Grid& Grid, int& Column);
bool Ask_Columns_To_Delete(const IColumn_Box_Grid& Grid, int& First, int& Last);
bool Ask_Data_Fill_Options(const IColumn_Box_Grid& Grid, int& Leftmost, int& Rightmost, int& Decimals,
                           bool& Fill_Blank_Left, bool& Fill_Blank_Right);
