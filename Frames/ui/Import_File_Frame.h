#pragma once
// The "Import Options" page of the table import commands (175 and 145 CSV, 813 delimited text,
// 836 Excel worksheet): the file, how its first rows are read, the text settings, and a stored
// list of column definitions that replaces the file's own header (section P + "Cols", keys
// Col01, Col02 ...). The definitions are edited in "Map Import Columns", which can propose them
// from the file's first two rows.

#include "Frames/ui/Base_Frame.h"

#include <QDialog>

#include <string>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QTableWidget;
class TButton;
class TCheckBox;
class TElGroupBox;
class TElSpinEdit;
class TPanel;
class TVNFileEdit;

class TfrmMapColumns : public QDialog {
    Q_OBJECT
public:
    enum { Col_Number, Col_Name, Col_Type, Col_Units };
    explicit TfrmMapColumns(QWidget* Parent = nullptr);

    // One grid row per line; an empty list leaves the grid as it is.
    void SetMap(const std::vector<std::string>& Map);
    // The definitions of the rows with a name, in row order (no gaps).
    void GetMap(std::vector<std::string>& Map) const;
    // The file's first row as names, its second as units (and types); "Unknown File Type."
    // for a file type other than 5, 49 and 56.
    void btnReadClick();
    void btnClearClick();
    // The pick list of a cell, with each item's code; empty for plain cells.
    std::vector<std::pair<std::string, int>> Pick_List(int Row, int Column) const;
    // A typed or picked text: a type or units cell sets its row's code (0 when none matches).
    void grdSetEditText(int Row, int Column, const std::string& Text);
    // A cell of the last row: one empty row is added below it.
    void grdSelectCell(int Row, int Column);
    int Data_Rows() const;

    std::string Primary;
    std::string Filename;
    int FileType = 0;
    int Sheet_Num = 1;
    int Delimiter = 44;
    bool Collapse_Delimiters = false;
    // Per data row (row - 1): the type and unit codes.
    std::vector<int> Row_Types;
    std::vector<int> Row_Units;
    QTableWidget* Grid = nullptr;

private:
    void Set_Data_Rows(int Count);
    void Number_Rows();
    void Show_Row(int Row, const std::string& Name, int Type, int Unit);
};

class TImport_File_Frame : public TBase_Frame {
    Q_OBJECT
public:
    explicit TImport_File_Frame(QWidget* AOwner);
    ~TImport_File_Frame() override;
    void Process() override;
    void Save() override;
    void Edit_DefsClick();
    void Use_Column_DefsClick();
    void One_RowClick();
    void Number_Format_Click();

    int File_Type = 0;
    std::vector<std::string> Column_Map;
    TElGroupBox* File_Group = nullptr;
    TVNFileEdit* File_Edit = nullptr;
    TCheckBox* Use_Column_Defs = nullptr;
    TButton* Edit_Defs = nullptr;
    TElGroupBox* Headers_Group = nullptr;
    TCheckBox* One_Row = nullptr;
    TCheckBox* Two_Rows = nullptr;
    QWidget* Skip_Panel = nullptr;
    QLabel* Skip_Prompt = nullptr;
    TElSpinEdit* Skip_Spin = nullptr;
    QWidget* Text_Panel = nullptr;
    TPanel* Delimiter_Panel = nullptr;
    TCheckBox* Collapse = nullptr;
    TElSpinEdit* Decimation = nullptr;
    QWidget* Sheet_Panel = nullptr;
    TElSpinEdit* Sheet_Spin = nullptr;
    TElGroupBox* Number_Group = nullptr;
    TCheckBox* Number_Format = nullptr;
    QLabel* Decimal_Prompt = nullptr;
    QLabel* Thousands_Prompt = nullptr;
    TComboBox* Decimal_Combo = nullptr;
    TComboBox* Thousands_Combo = nullptr;
    // Test seam: runs the window modally; true on OK.
    std::function<bool(TfrmMapColumns&)> Run_Window;

private:
    bool fBound = false;
};

void Register_Import_File_Frames();
