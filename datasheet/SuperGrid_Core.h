#pragma once
// The datasheet: a sheet of text cells with a row-number column (0), a Use column (1) whose "0"
// switches a row off, data columns from 2, a title row (0) and, for some personalities, a units
// row (1). Every column from 1 carries a type code, a unit and an alignment.
//
// TSuperGrid is a plain object: commands, row processors and batch runs create it without any
// window and read or fill it. A window (TSuperGrid_View) attaches itself as the Host to show
// and edit it; the sheet then tells the host about every change.
//
// Storage: each row keeps only the cells up to its last non-empty one, so empty rows and the
// empty right part of a sheet cost nothing. The row-number column is not stored: it is drawn
// from the row index and always reads empty.

#include "core/Conversions.h"
#include "core/VnUnits.h"
#include "settings/Save_Changes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class TMemoryStream;
class TStream;
class TXyList;

enum TAlignment : std::uint8_t { taLeftJustify = 0, taRightJustify = 1, taCenter = 2 };

enum TGridMode { rgmSingle, rgmSelection };

enum TCellType {
    Not_A_Cell, Row_Title_Cell, Status_Title_Cell, Title_Cell, Dead_Cell_1, Dead_Cell_2, Units_Cell,
    Row_Number_Cell, Status_Cell, Data_Cell
};

enum TPersonality {
    Generic_Personality, Nested_Personality, Report_Personality, Table_Personality, Text_Block_Personality,
    Datasheet_Personality
};

// Column type codes; the file stores their names.
enum TColumn_Type : std::int32_t {
    ctAREA = 1, ctBOOLEAN, ctCOLOR, ctDATE, ctDENSITY, ctFILE, ctHYPERLINK, ctIMAGE, ctLINE, ctMASS, ctMERIDIAN,
    ctPATTERN, ctPICKLIST, ctRASTERSYM, ctVNDAT, ctSTATUS, ctSYMBOL, ctTEXT, ctTRANSMISSIVITY, ctVOLUME, ctXY,
    ctXYZTABLE, ctZVALUE
};

// "AREA" .. "ZVALUE"; a code outside 1..23 counts as TEXT.
std::string Column_Type_Name(int code);
// 1..23, or TEXT for anything else.
int Normal_Column_Type(int code);
// The units a type accepts (0 for types without units) and its default unit. The ZVALUE
// family holds every linear unit, US survey feet included.
TVN_Units_Set Column_Type_Units(int code);
TVN_Units Column_Type_Default_Unit(int code);
bool Column_Type_Has_Units(int code);

// A filled cell found beside a gap by the data-filling utility.
struct TNeighbor {
    bool Defined = false;
    std::int32_t Column = 0;
    std::string St;
    double Value = 0;
};

// Part of the sheet in grid coordinates (columns and rows inclusive).
struct TGridRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// What a window showing a sheet hears from it. Row and column numbers are those of the sheet.
// Begin_ calls come before the change and End_ calls after it.
class ISuperGrid_Host {
public:
    virtual ~ISuperGrid_Host() = default;
    virtual void Begin_Reset() = 0;
    virtual void End_Reset() = 0;
    virtual void Begin_Insert_Rows(int first, int last) = 0;
    virtual void End_Insert_Rows() = 0;
    virtual void Begin_Remove_Rows(int first, int last) = 0;
    virtual void End_Remove_Rows() = 0;
    virtual void Begin_Insert_Cols(int first, int last) = 0;
    virtual void End_Insert_Cols() = 0;
    virtual void Begin_Remove_Cols(int first, int last) = 0;
    virtual void End_Remove_Cols() = 0;
    virtual void Cells_Changed(int left, int top, int right, int bottom) = 0;
    // Titles, units, widths or column metadata.
    virtual void Columns_Changed() = 0;
    virtual void Row_Heights_Changed() = 0;
    virtual void Repaint() = 0;
    virtual void Cursor_Changed() = 0;
    virtual void Grid_Mode_Changed() = 0;
    virtual void Show_Status(std::optional<int> column, std::optional<int> row, std::optional<int> rows) = 0;
    // caption: "Datasheet (name)   "; file_label: what the status strip shows.
    virtual void Caption_Changed(const std::string& caption, const std::string& file_label) = 0;
    virtual void Set_Grid_Visible(bool visible) = 0;
    // Pixel width of a text in the grid's font.
    virtual int Text_Width(const std::string& text) const = 0;
    // Caption of the enclosing tab page, or empty.
    virtual std::string Page_Caption() const = 0;
    virtual void Take_Focus() = 0;
};

class TSuperGrid {
public:
    static constexpr int Max_Columns = 201;       // indexes 0..200
    static constexpr int Row_Block = 100;         // rows are added in blocks of this many
    static constexpr int Default_Col_Width = 64;  // the grid's own default column width
    static constexpr int Version_Required = 1;    // lowest ".vnDat" version read

    using TRowCells = std::vector<std::string>;   // cells from column 1

    explicit TSuperGrid(TPersonality APersonality = Generic_Personality);
    virtual ~TSuperGrid();
    TSuperGrid(const TSuperGrid&) = delete;
    TSuperGrid& operator=(const TSuperGrid&) = delete;

    // ---- layout ----
    int ColCount() const { return fColCount; }
    int RowCount() const { return static_cast<int>(fRows.size()); }
    int FixedCols() const { return 1; }
    int FixedRows() const { return fFixedRows; }
    // At least 2 and at most Max_Columns columns; at least one data row.
    void SetColCount(int value);
    void SetRowCount(int value);
    // Column widths in pixels (column 0 is the row-number column).
    int ColWidths(int ACol) const;
    void Set_Col_Width(int ACol, int width);
    int DefaultRowHeight() const { return fDefaultRowHeight; }
    void Set_Default_Row_Height(int height);
    int RowHeights(int ARow) const;
    void Set_Row_Height(int ARow, int height);
    // The rows whose height differs from the default.
    const std::map<int, int>& Custom_Row_Heights() const { return fRowHeights; }

    // ---- cells ----
    // Empty text outside the sheet and in column 0.
    const std::string& Cells(int ACol, int ARow) const;
    // Writes a cell as the grid itself does: no growth, Modified untouched; ignored outside
    // the sheet and in column 0.
    void Set_Cell(int ACol, int ARow, std::string text);
    // The stored cells of a row from column 1 (may be shorter than ColCount - 1).
    const TRowCells& Row_Cells(int ARow) const;
    // The first column from 2 on with no heading and no cell text, or ColCount when there is
    // none: where a command appends its results.
    int First_Free_Column() const;
    // Number shown in the row-number column of a data row (row - FixedRows + 1).
    int Row_Number(int ARow) const { return ARow - fFixedRows + 1; }

    // ---- cursor and selection ----
    int Col() const { return fCol; }
    int Row() const { return fRow; }
    // Moves the cursor as the grid does: through SelectCell (which may grow the sheet) when
    // the cell changes; fixed cells are refused.
    void Move_Cursor(int ACol, int ARow);
    const TGridRect& Selection() const { return fSelection; }
    void Set_Selection(const TGridRect& rect);

    // ---- construction and layout ----
    // Empties the sheet: initial_columns + 1 columns (at most 201), initial_rows rows, the
    // default columns, "1" in every Use cell, the locale's number format, untitled.
    void Clear(int initial_columns, int initial_rows);
    // Copies counts, cells, widths and column metadata into Grid.
    void Clone(TSuperGrid& Grid) const;

    // ---- columns ----
    // Ignored outside 1..200; a column past the last one widens the sheet to hold it.
    // Modified untouched.
    void Define_Column(int ACol, const std::string& title, int data_type, TVN_Units unit_type, int width,
                       TAlignment Alignment);
    void Define_Column(int ACol, const std::string& title, int data_type, TVN_Units unit_type, TAlignment Alignment);
    void Define_Column(int ACol, const std::string& title, TAlignment Alignment);
    void Initialize_Column_Titles();
    void Delete_Columns(int Starting_Column, int Ending_Column);
    std::string Column_Name(int ACol) const { return Cells(ACol, 0); }
    int Total_Columns() const { return fColCount - 2; }
    static int Get_ColType(TVN_Units aColUnit);
    static int Get_ColType(const std::string& aColType);
    void UpdateUnits(const TUnitz& NewUnits);
    void Update_MetaData(bool NewFile, bool UpdateColDef);

    // ---- values ----
    // Columns below 2 are not data and are ignored, as are columns beyond the last; a row
    // beyond the last grows the sheet by as many 100-row blocks as it takes.
    void Add(int ACol, int ARow, const std::string& AString);
    void Add(int ACol, int ARow, const char* AString) { Add(ACol, ARow, std::string(AString)); }
    void Add(int ACol, int ARow, int AInteger);
    // With the sheet's NumericFormat: more than 18 decimals gives "%.6e", else grouped fixed
    // point with trailing zeros removed (one kept after the separator).
    void Add(int ACol, int ARow, double AReal, int ADecimals);
    // Ledger: to the start of the next row.
    void Add();
    void Add(const std::string& St);
    void Add(const char* St) { Add(std::string(St)); }
    void Add(const std::vector<std::string>& StrArr);
    void Add(std::initializer_list<std::string> StrArr) { Add(std::vector<std::string>(StrArr)); }
    void Add_Row();
    void Increase_Rows();
    void Insert_Rows(int Row_Number, int Insertions);
    // Every data row emptied; the rows stay.
    void Empty_Data_Rows();
    // A sheet with a units row loses it and keeps only its title row fixed.
    void Drop_Units_Row();
    void DeleteARow(int ARow);

    // ---- rows on and off ----
    bool RowEnabled(int ARow) const;
    void Set_Row(int ARow, bool Enabled);
    void ToggleRowEnabled(int ARow, bool state);
    // The user's toggle: "0" becomes "1", anything else "0".
    void User_Toggle_Row(int ARow);

    // ---- extents ----
    TCellType Cell_Type(int ACol, int ARow) const;
    void Col_Row_Count(int& used_columns, int& used_rows) const;
    void Get_Used_Cols_Rows(int& ACols, int& ARows) const;
    int First_Unused_Data_Column() const;

    // ---- column pickers ----
    void Load_Column_Box(std::vector<std::string>& Combo_Box_Items) const;
    int Set_Column_Box(int default_option, int Cnt) const;
    int Get_Column_Box(int ItemIndex) const;

    // ---- display and state ----
    void Renew(bool Renew_Units, bool Repaint_All, int Cursor_Col, int Cursor_Row, bool Set_Modified);
    void ShowProperties();
    bool Can_Continue();
    bool Modified() const { return FModified; }
    void SetModified(bool value) { FModified = value; }
    TGridMode Grid_Mode() const { return fGrid_Mode; }
    void Set_Grid_Mode(TGridMode Value);
    bool Has_Window() const { return Host != nullptr; }
    // Loads a datasheet file into this sheet and stores each row's X and Y (user's number
    // format) in xyList at the index given by the row's vertex number.
    bool Load_XY_List(TXyList& xyList, const std::string& AFile_Name, int vertex_number_column, int x_column,
                      int y_column);

    // ---- display and navigation ----
    bool SelectCell(int ACol, int ARow);
    void Check_Cols(int ACol);
    void Check_Rows(int ARow);
    void Update_Status(bool Update_Col, bool Update_Row, bool Update_TtlRows);
    void Optimize();
    // Widens (never narrows) every data column to its title, units and values in the shown
    // font, up to 500 pixels; the values of the first rows stand for the rest. Without a host
    // (no font) nothing changes. A loaded sheet is widened so.
    void Widen_Columns_To_Contents();
    void Go_Home();
    void Go_First_Row();
    void Go_Last_Row();

    // ---- editing by the user (SuperGrid_Edit.cpp) ----
    // The selection as clipboard text: cells joined by tabs, rows ended by CR LF; a number
    // written with the user's thousands separators loses them.
    std::string Copy_Block_Text() const;
    // The titles of the selected columns when the selection spans several, else of every
    // data column, tab-joined and ended by CR LF.
    std::string Copy_Titles_Text() const;
    void Copy_Block();
    void Copy_All();
    void Cut_Block();
    void Cut_All();
    void Copy_Titles();
    // The clipboard's text into the selection (nothing without text).
    void Paste();
    void Paste_All();
    void Paste_Titles();
    void Paste_Text(const std::string& text);
    void Paste_Titles_Text(const std::string& text);
    void Delete_Block();
    // Columns 2 to the last and every data row; the Use column stays out.
    void Select_All();
    // The numbers of the selection's enabled rows (thousands separators allowed) into a
    // univariate summary; the block also goes to the clipboard.
    void Block_Stats();
    std::vector<double> Block_Values() const;
    // Asks for the fill options, then fills.
    void Data_Fill();
    // The cells between two filled neighbours get the inverse-distance-squared blend of
    // their numbers. Returns the number of gaps left empty because a neighbour is not a
    // number (those are reported to the user); -1 when refused.
    int Data_Fill(int Leftmost, int Rightmost, int Decimals, bool Fill_Blank_Left, bool Fill_Blank_Right);
    // Each asks through the sheet's dialogs first, then does the work.
    void Delete_Columns();
    void Delete_Rows();
    void Delete_Rows(int First, int Last);
    // Refused (false, nothing moves) left of the Use column, and at 200 columns when the last
    // column holds data, which would otherwise be lost.
    bool Insert_Column(int ACol, bool Silent);
    void Insert_Rows();
    void Go_Row();

    // ---- keys and mouse (SuperGrid_Edit.cpp) ----
    // What the window does after a key or a cell editor: nothing more, or open its in-place
    // editor (holding the typed character when Key is not 0).
    enum TEdit_Action { eaNone, eaOpen_Editor };
    // Key is the typed character (UTF-8, one code point); Editor_Open tells whether the
    // in-place editor is open.
    TEdit_Action Key_Press(const std::string& Key, bool Editor_Open);
    // Shift/no-shift mode switches and F2 (key: 'F' for F2, 'E' for Esc, 0 otherwise).
    // True when the key is consumed (F2 on a symbol block).
    bool Key_Down_Before(char key, bool Shift, bool Ctrl, bool Alt);
    TEdit_Action Key_Down_After(char key, bool Editor_Open);
    TEdit_Action Mouse_Double_Click();
    // A left-button release over a cell: whole column, whole row, or a Use flag click.
    void Mouse_Up(int ACol, int ARow, bool Right_Button);
    // The left button moved over a cell while down.
    void Mouse_Move(int ACol, int ARow, bool Left_Button);
    // The column type's editor for the current cell (a symbol block for symbol columns).
    TEdit_Action Edit_Cell();
    // An ellipsis button (true) or a plain editor for the current column.
    bool Has_Ellipsis() const;
    // A selection of more than one cell holding the cursor in a symbol or raster-symbol column.
    bool Is_Symbol_Block() const;
    std::string Original_Value;

    // ---- sorting ----
    // One key: kind 0 number, 1 text, 2 date and time.
    void Sort_Rows(int sort_column, bool ascending_sort, int numeric_sort);
    // The keys of the project section "ROW_SORT".
    void Sort_Rows();

    // ---- the ".vnDat" file ----
    bool XML_Load(const std::string& XML_File_Name);
    bool XML_Load_From_Stream(TStream& s);
    bool XML_Save(const std::string& XML_File_Name, bool Template_Mode);
    // The file's bytes, or null when nothing could be written.
    std::unique_ptr<TMemoryStream> XML_Save_To_Stream(bool Template_Mode);
    bool File_New();
    bool File_New_From_File();
    bool File_New_From_Template();
    void File_Save();
    void File_Save_As();
    void File_Save_Template();
    void Reset_File_Name();
    void Update_Caption(const std::string& AFilename);
    void Save_FileName(const std::string& AFilename);
    void CheckFile(std::string& AFilename);
    void Get_File(int ACol, int ARow);

    // ---- number format ----
    const std::string& DecimalSeparator() const { return NumericFormat.DecimalSeparator; }
    void SetDecimalSeparator(const std::string& v) { NumericFormat.DecimalSeparator = v; }
    // Empty: none.
    const std::string& ThousandsSeparator() const { return NumericFormat.ThousandSeparator; }
    void SetThousandsSeparator(const std::string& v) { NumericFormat.ThousandSeparator = v; }
    const std::string& DateSeparator() const { return NumericFormat.DateSeparator; }
    void SetDateSeparator(const std::string& v) { NumericFormat.DateSeparator = v; }
    const std::string& DateFormat() const { return NumericFormat.ShortDateFormat; }
    void SetDateFormat(const std::string& v) { NumericFormat.ShortDateFormat = v; }

    // ---- public state ----
    int Cell_Margin = 0;
    bool Add_To_History_List = false;
    std::string File_Name;
    std::string Notes;
    TUnitz Unitz;
    std::array<std::int32_t, Max_Columns + 1> ColType{};  // [1..201]
    std::array<TVN_Units, Max_Columns + 1> ColUnit{};
    std::array<TAlignment, Max_Columns + 1> ColAlign{};
    const TPersonality Personality;
    int Units_Row = -1;
    TColor Even_Color = 0;
    TColor Odd_Color = 0;
    TColor Gradient_Start_Color = 0;
    TColor Gradient_End_Color = 0;
    bool Auto_Column_Add = true;
    bool Auto_Row_Add = true;
    TSaveOpts SaveOpts = soShowReminders;
    TFormatSettings NumericFormat;
    int Ledger_X = 2;
    int Ledger_Y = 1;

    std::function<void(bool NewFile, bool UpdateCoDef)> OnUpdateMetaData;
    std::function<void()> On_Column_Highlight;
    std::function<void(TSuperGrid&)> OnShowProperties;

    // The window showing the sheet, or null.
    ISuperGrid_Host* Host = nullptr;

private:
    friend class TSuperGrid_Reset_Scope;

    TRowCells& Row_Storage(int ARow) { return fRows[static_cast<std::size_t>(ARow)]; }
    void Set_Col_Count_Silent(int value);
    void Grow_Rows(int blocks);
    void Reset_Column_Defaults(int ACol);
    // Takes over the content of a freshly loaded sheet.
    void Take_Content(TSuperGrid& loaded);
    // Parses a whole file into a fresh sheet and takes its content only when that succeeds.
    bool Load_Bytes(std::string& bytes);
    // Fills this (fresh) sheet from the file's bytes, which the parser uses as its buffer;
    // raises on malformed content.
    bool Parse_VnDat(std::string& bytes, bool& repaired);
    void Repair_Older_Format();
    std::string Project_Folder() const;
    std::string Untitled_Name() const;

    int fColCount = 2;
    int fFixedRows = 1;
    std::vector<TRowCells> fRows;
    std::vector<int> fColWidths;
    std::map<int, int> fRowHeights;
    int fDefaultRowHeight = 24;
    int fCol = 1;
    int fRow = 1;
    TGridRect fSelection;
    TGridMode fGrid_Mode = rgmSelection;
    bool FModified = false;
    int fResetDepth = 0;  // inside a reset the host hears only its end
};

// The file of the recently used datasheets (one name a line, newest first, at most 100).
std::string Datasheet_History_File();
// Folder of the raster-symbol bitmaps ("0001.bmp" ...); empty until the symbol library
// registers it at start-up.
extern std::string Raster_Symbol_Folder;
