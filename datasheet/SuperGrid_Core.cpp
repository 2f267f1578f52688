/*
 * Holds the datasheet's cells, column metadata, cursor and row heights, and tells an attached host
 * window what changes. Cell c of a row sits at index c - 1 of that row's vector, while type, unit,
 * alignment and width are kept in separate arrays indexed by the column number itself, so an
 * operation that moves columns has to shift both. The value-adding calls end in Set_Cell, which
 * trims the row and informs the host. Bulk operations open a reset scope first; while it is open,
 * fResetDepth silences the single notifications and the host hears one begin and one end.
 */
#include "datasheet/SuperGrid_Core.h"

#include "datasheet/SuperGrid_Private.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <utility>

std::string Raster_Symbol_Folder;

namespace {

// Cell reads return references, so a read outside the sheet needs an object that outlives the
// call; these two serve that purpose.
const std::string kEmpty;
const TSuperGrid::TRowCells kEmptyRow;

// Units is the set of units the type accepts, and 0 marks a type without units, which is what
// Column_Type_Has_Units tests.
struct TType_Info {
    const char* Name;
    TVN_Units_Set Units;
    TVN_Units Default_Unit;
};

TVN_Units_Set Linear_Family()
{
    // Every linear unit: a column kept in US survey feet must come back in US survey feet.
    return Units_Range(Linear_Centimeters, Linear_Yards);
}

// Two single units and one range make up this family. Get_ColType for a unit tests the same three
// pieces by hand, so a change here has to be repeated there.
TVN_Units_Set XY_Family()
{
    return Units_Bit(XY_DD) | Units_Range(XY_LCS_Feet, XY_UTM_Meters) | Units_Bit(XY_Custom);
}

const TType_Info& Type_Info(int code)
{
    // The order must follow TColumn_Type exactly, because the code minus 1 is the index: ctDENSITY
    // is 5 and reads entry 4. A type inserted in only one of the two places would shift every
    // later name and unit set.
    static const TType_Info table[] = {
        {"AREA", Units_Range(Area_Acres, Area_Square_Yards), Area_Square_Meters},
        {"BOOLEAN", 0, Units_Undefined},
        {"COLOR", 0, Units_Undefined},
        {"DATE", 0, Units_Undefined},
        {"DENSITY", Units_Bit(Units_Undefined) | Units_Range(Density_Grams_Per_Cubic_Centimeter, Density_Tonnes_Per_Cubic_Meter),
         Density_Grams_Per_Cubic_Centimeter},
        {"FILE", 0, Units_Undefined},
        {"HYPERLINK", 0, Units_Undefined},
        {"IMAGE", 0, Units_Undefined},
        {"LINE", 0, Units_Undefined},
        {"MASS", Units_Range(Mass_Kilograms, Mass_Tonnes), Mass_Kilograms},
        {"MERIDIAN", 0, Units_Undefined},
        {"PATTERN", 0, Units_Undefined},
        {"PICKLIST", 0, Units_Undefined},
        {"RASTERSYM", 0, Units_Undefined},
        {"VNDAT", 0, Units_Undefined},
        {"STATUS", 0, Units_Undefined},
        {"SYMBOL", 0, Units_Undefined},
        {"TEXT", 0, Units_Undefined},
        {"TRANSMISSIVITY", Units_Range(Transmissivity_Gallons_Per_Day_Per_Foot, Transmissivity_Square_Meters_Per_Day),
         Transmissivity_Gallons_Per_Day_Per_Foot},
        {"VOLUME", Units_Range(Volume_Acre_Feet, Volume_Liters), Volume_Cubic_Meters},
        {"XY", XY_Family(), XY_LCS_Meters},
        {"XYZTABLE", 0, Units_Undefined},
        {"ZVALUE", Linear_Family(), Linear_Meters},
    };
    // Normalizing first keeps the index within the table: a code of 0 or 99 becomes ctTEXT (18)
    // and reads entry 17.
    return table[Normal_Column_Type(code) - 1];
}

std::string Unit_Caption_Or_Empty(TVN_Units u) { return u == Units_Undefined ? std::string() : Units_Caption(u); }

}  // namespace

// ---- column types ----

int Normal_Column_Type(int code) { return code >= ctAREA && code <= ctZVALUE ? code : ctTEXT; }

std::string Column_Type_Name(int code) { return Type_Info(code).Name; }

TVN_Units_Set Column_Type_Units(int code) { return Type_Info(code).Units; }

TVN_Units Column_Type_Default_Unit(int code) { return Type_Info(code).Default_Unit; }

bool Column_Type_Has_Units(int code) { return Type_Info(code).Units != 0; }

std::string Datasheet_History_File()
{
    // Without the DNA object there is no configuration folder, and callers get an empty name.
    return DNA ? DNA->Vantrel_Config_Folder + "Datasheet_History.txt" : std::string();
}

// ---- notification scopes ----

TSuperGrid_Reset_Scope::TSuperGrid_Reset_Scope(TSuperGrid& grid, int& depth) : grid_(grid), depth_(depth)
{
    // The depth is raised even without a host, and only the step from 0 to 1 is announced, so
    // nested scopes on one sheet reach the host as a single reset.
    if (depth_++ == 0 && grid_.Host) grid_.Host->Begin_Reset();
}

TSuperGrid_Reset_Scope::~TSuperGrid_Reset_Scope()
{
    // Mirrors the constructor: the host hears the end only when the outermost scope closes, after
    // all the nested work is done.
    if (--depth_ == 0 && grid_.Host) grid_.Host->End_Reset();
}

// ---- construction ----

TSuperGrid::TSuperGrid(TPersonality APersonality) : Personality(APersonality)
{
    SaveOpts = soShowReminders;
    int cols = 100;
    int rows = 100;
    Even_Color = 0x00EAFFEA;  // pale green
    switch (APersonality) {
    case Table_Personality:
        cols = 2;
        rows = 2;
        break;
    // The colour keeps blue in the third byte and red in the lowest, so E0 blue with full green
    // and red gives the yellow.
    case Text_Block_Personality: Even_Color = 0x00E0FFFF; break;  // light yellow
    default: break;
    }
    // These are set before Clear runs below, because Clear starts its data rows at fFixedRows and
    // Define_Column writes unit captions only when Units_Row is above 0.
    if (APersonality == Nested_Personality || APersonality == Datasheet_Personality) {
        fFixedRows = 2;
        Units_Row = 1;
    }
    Add_To_History_List = false;
    Auto_Column_Add = true;
    Auto_Row_Add = true;
    Cell_Margin = Read_Opt_Int("SYS", "DATASHEET_CELL_MARGIN", 0);
    Gradient_Start_Color = 0x00FFFFFF;
    Gradient_End_Color = 0x00D7D7D7;  // 0xF0F0F0 less 25 per channel
    Odd_Color = 0x00FFFFFF;
    fGrid_Mode = rgmSelection;
    NumericFormat = User_Format;
    ColType.fill(ctTEXT);
    ColUnit.fill(Units_Undefined);
    ColAlign.fill(taRightJustify);
    fColCount = 2;
    fColWidths.assign(2, Default_Col_Width);
    // Gives the sheet its fixed rows and one data row, the smallest size SetRowCount accepts, so
    // that Clear can start from a valid layout.
    fRows.resize(static_cast<std::size_t>(fFixedRows + 1));
    Clear(cols, rows);
    // The ledger starts at the first data cell: column 2, just right of the Use column, in the
    // first row below the fixed ones.
    Ledger_X = FixedCols() + 1;
    Ledger_Y = FixedRows();
}

TSuperGrid::~TSuperGrid() = default;

// ---- layout ----

void TSuperGrid::Reset_Column_Defaults(int ACol)
{
    if (ACol < 1 || ACol > Max_Columns) return;
    ColType[static_cast<std::size_t>(ACol)] = ctTEXT;
    ColUnit[static_cast<std::size_t>(ACol)] = Units_Undefined;
    ColAlign[static_cast<std::size_t>(ACol)] = taRightJustify;
}

// Does the column change without telling the host, for callers that announce it themselves or work
// inside a reset scope. Values are clamped to 2..Max_Columns.
void TSuperGrid::Set_Col_Count_Silent(int value)
{
    value = std::clamp(value, 2, Max_Columns);
    const int old = fColCount;
    if (value < old) {
        // A sheet of n columns stores at most n - 1 cells a row, as column 0 is not stored:
        // narrowing to 5 columns cuts longer rows to 4 cells.
        for (TRowCells& row : fRows)
            if (static_cast<int>(row.size()) > value - 1) row.resize(static_cast<std::size_t>(value - 1));
    } else {
        // Narrowing leaves the old type, unit and alignment in the arrays, so columns that come
        // back are reset here instead of inheriting them.
        for (int c = old; c < value; ++c) Reset_Column_Defaults(c);
    }
    fColWidths.resize(static_cast<std::size_t>(value), Default_Col_Width);
    fColCount = value;
    if (fCol >= fColCount) fCol = fColCount - 1;
}

void TSuperGrid::SetColCount(int value)
{
    // Clamped before the comparison so that the range announced to the host is the one really
    // changed: going from 5 to 8 columns announces 5 to 7.
    value = std::clamp(value, 2, Max_Columns);
    const int old = fColCount;
    if (value == old) return;
    const bool notify = Host && fResetDepth == 0;
    if (notify) {
        if (value > old)
            Host->Begin_Insert_Cols(old, value - 1);
        else
            Host->Begin_Remove_Cols(value, old - 1);
    }
    Set_Col_Count_Silent(value);
    if (notify) {
        if (value > old)
            Host->End_Insert_Cols();
        else
            Host->End_Remove_Cols();
    }
}

void TSuperGrid::SetRowCount(int value)
{
    // At least one data row always remains below the fixed rows.
    value = std::max(value, fFixedRows + 1);
    const int old = RowCount();
    if (value == old) return;
    const bool notify = Host && fResetDepth == 0;
    if (value > old) {
        if (notify) Host->Begin_Insert_Rows(old, value - 1);
        fRows.resize(static_cast<std::size_t>(value));
        if (notify) Host->End_Insert_Rows();
    } else {
        if (notify) Host->Begin_Remove_Rows(value, old - 1);
        fRows.resize(static_cast<std::size_t>(value));
        fRows.shrink_to_fit();
        // Custom heights of the removed rows go too; otherwise rows added later at the same
        // indexes would take them over.
        fRowHeights.erase(fRowHeights.lower_bound(value), fRowHeights.end());
        // The cursor is pulled in before the selection is checked, because a selection reaching
        // into the removed rows collapses onto the cursor cell.
        if (fRow >= value) fRow = value - 1;
        if (fSelection.Bottom >= value) fSelection = {fCol, fRow, fCol, fRow};
        if (notify) Host->End_Remove_Rows();
    }
}

void TSuperGrid::Grow_Rows(int blocks)
{
    if (blocks > 0) SetRowCount(RowCount() + blocks * Row_Block);
}

int TSuperGrid::ColWidths(int ACol) const
{
    // Columns outside the sheet report the default width.
    if (ACol < 0 || ACol >= fColCount) return Default_Col_Width;
    return fColWidths[static_cast<std::size_t>(ACol)];
}

void TSuperGrid::Set_Col_Width(int ACol, int width)
{
    if (ACol < 0 || ACol >= fColCount) return;
    fColWidths[static_cast<std::size_t>(ACol)] = width;
    if (Host && fResetDepth == 0) Host->Columns_Changed();
}

void TSuperGrid::Set_Default_Row_Height(int height)
{
    // Setting the default height gives every row that height, as the grid does.
    fDefaultRowHeight = std::max(height, 1);
    fRowHeights.clear();
    if (Host && fResetDepth == 0) Host->Row_Heights_Changed();
}

int TSuperGrid::RowHeights(int ARow) const
{
    const auto it = fRowHeights.find(ARow);
    return it == fRowHeights.end() ? fDefaultRowHeight : it->second;
}

void TSuperGrid::Set_Row_Height(int ARow, int height)
{
    if (ARow < 0 || ARow >= RowCount()) return;
    // Only heights that differ from the default are stored, so setting a row to the default
    // removes its entry.
    if (height == fDefaultRowHeight)
        fRowHeights.erase(ARow);
    else
        fRowHeights[ARow] = height;
    if (Host && fResetDepth == 0) Host->Row_Heights_Changed();
}

// ---- cells ----

const std::string& TSuperGrid::Cells(int ACol, int ARow) const
{
    // Column 0 is not stored, and a row may end before the column asked for, so both read as
    // empty. The reference returned for a stored cell points into the row and must not be kept
    // across a write to that row.
    if (ACol < 1 || ARow < 0 || ARow >= RowCount()) return kEmpty;
    const TRowCells& row = fRows[static_cast<std::size_t>(ARow)];
    const auto i = static_cast<std::size_t>(ACol - 1);
    return i < row.size() ? row[i] : kEmpty;
}

// The text is taken by value, so passing a reference obtained from Cells of the same sheet stays
// valid even when the row is resized below.
void TSuperGrid::Set_Cell(int ACol, int ARow, std::string text)
{
    if (ACol < 1 || ACol >= fColCount || ARow < 0 || ARow >= RowCount()) return;
    TRowCells& row = Row_Storage(ARow);
    const auto i = static_cast<std::size_t>(ACol - 1);
    if (i >= row.size()) {
        // Emptying a cell past the stored end changes nothing, so the row is not lengthened and
        // the host is not told.
        if (text.empty()) return;
        row.resize(i + 1);
    }
    // Clearing can shorten the row by more than one cell: emptying column 3 of "1", "", "x" leaves
    // just "1".
    row[i] = std::move(text);
    // Keep rows no longer than their last non-empty cell.
    while (!row.empty() && row.back().empty()) row.pop_back();
    if (Host && fResetDepth == 0) Host->Cells_Changed(ACol, ARow, ACol, ARow);
}

const TSuperGrid::TRowCells& TSuperGrid::Row_Cells(int ARow) const
{
    if (ARow < 0 || ARow >= RowCount()) return kEmptyRow;
    return fRows[static_cast<std::size_t>(ARow)];
}

// ---- cursor ----

void TSuperGrid::Move_Cursor(int ACol, int ARow)
{
    // Moving to the current cell does nothing, so an existing block selection survives it.
    if (ACol == fCol && ARow == fRow) return;
    // SelectCell has to accept the cell before the cursor changes; after a refusal the cursor,
    // selection and status stay as they were.
    if (!SelectCell(ACol, ARow)) return;
    fCol = ACol;
    fRow = ARow;
    fSelection = {ACol, ARow, ACol, ARow};
    if (Host && fResetDepth == 0) Host->Cursor_Changed();
    Update_Status(true, true, false);
}

// Stored as given: the cursor does not move and the host is not notified.
void TSuperGrid::Set_Selection(const TGridRect& rect) { fSelection = rect; }

// ---- construction and layout ----

void TSuperGrid::Clear(int initial_columns, int initial_rows)
{
    {
        // The scope closes before Renew is called at the end, so the host receives End_Reset first
        // and the repaint and cursor notifications after it; inside the scope they would be
        // suppressed.
        TSuperGrid_Reset_Scope scope(*this, fResetDepth);
        Reset_File_Name();
        // Swapping with an empty vector frees the row's memory, which clear() would not. The fixed
        // rows are skipped here and get their text from Define_Column below.
        for (std::size_t r = static_cast<std::size_t>(fFixedRows); r < fRows.size(); ++r) TRowCells().swap(fRows[r]);
        Notes.clear();
        Unitz.SetToDefaults();
        // The extra column is the row-number column, while initial_rows includes the fixed rows:
        // Clear(100, 100) gives 101 columns and 100 rows in all.
        Set_Col_Count_Silent(std::min(initial_columns + 1, Max_Columns));
        SetRowCount(initial_rows);
        fRowHeights.clear();
        Define_Column(1, "", ctSTATUS, Units_Undefined, 22, taCenter);
        // Writes the storage directly, replacing the whole row with one Use flag; going through
        // Set_Cell is unnecessary because the host is inside a reset.
        for (int r = fFixedRows; r < RowCount(); ++r) Row_Storage(r).assign(1, "1");
        for (int c = 2; c < fColCount; ++c) Define_Column(c, "", ctTEXT, Units_Undefined, 40, taRightJustify);
        NumericFormat.ThousandSeparator = User_Format.ThousandSeparator;
        NumericFormat.DecimalSeparator = User_Format.DecimalSeparator;
        NumericFormat.DateSeparator = User_Format.DateSeparator;
        NumericFormat.ShortDateFormat = User_Format.ShortDateFormat;
        // The project's output coordinate system is not kept by the project object yet: the
        // program's default system stays.
    }
    Renew(true, true, FixedCols(), FixedRows(), false);
    Update_Status(true, true, true);
}

// Replaces the layout, cells and column metadata of Grid and keeps its cursor where it still fits.
// Notes, Unitz, NumericFormat and the file name are not copied, and Grid keeps its own
// personality.
void TSuperGrid::Clone(TSuperGrid& Grid) const
{
    TSuperGrid_Reset_Scope scope(Grid, Grid.fResetDepth);
    Grid.fFixedRows = fFixedRows;
    Grid.Units_Row = fFixedRows > 1 ? 1 : -1;
    Grid.fColCount = fColCount;
    Grid.fRows = fRows;
    Grid.fColWidths = fColWidths;
    Grid.fRowHeights = fRowHeights;
    Grid.ColType = ColType;
    Grid.ColUnit = ColUnit;
    Grid.ColAlign = ColAlign;
    Grid.fCol = std::min(Grid.fCol, fColCount - 1);
    // The limits are those of the source, which Grid has just taken over, so the cursor lands on
    // an existing data row.
    Grid.fRow = std::clamp(Grid.fRow, fFixedRows, RowCount() - 1);
    Grid.fSelection = {Grid.fCol, Grid.fRow, Grid.fCol, Grid.fRow};
}

// Swaps the bulky containers instead of copying them, so loaded is left with this sheet's old rows
// and should not be used as a sheet afterwards. The number of fixed rows and Units_Row are not
// taken over, so both sheets must agree on them or title and units rows would be read as data.
void TSuperGrid::Take_Content(TSuperGrid& loaded)
{
    TSuperGrid_Reset_Scope scope(*this, fResetDepth);
    std::swap(fRows, loaded.fRows);
    std::swap(fColWidths, loaded.fColWidths);
    std::swap(fRowHeights, loaded.fRowHeights);
    fColCount = loaded.fColCount;
    ColType = loaded.ColType;
    ColUnit = loaded.ColUnit;
    ColAlign = loaded.ColAlign;
    Notes = std::move(loaded.Notes);
    Unitz = loaded.Unitz;
    NumericFormat = loaded.NumericFormat;
    fCol = std::min(fCol, fColCount - 1);
    fRow = std::clamp(fRow, fFixedRows, RowCount() - 1);
    fSelection = {fCol, fRow, fCol, fRow};
}

// ---- columns ----

void TSuperGrid::Define_Column(int ACol, const std::string& title, int data_type, TVN_Units unit_type, int width,
                               TAlignment Alignment)
{
    // Column 200 is the last one allowed because it needs a count of 201, which is Max_Columns;
    // beyond that SetColCount could not make room and the width below would be written out of
    // range.
    if (ACol < 1 || ACol > Max_Columns - 1) return;
    // A column defined past the last one makes the sheet wide enough to hold it.
    if (ACol >= fColCount) SetColCount(ACol + 1);
    Set_Cell(ACol, 0, title);
    fColWidths[static_cast<std::size_t>(ACol)] = width;
    ColType[static_cast<std::size_t>(ACol)] = data_type;
    ColUnit[static_cast<std::size_t>(ACol)] = unit_type;
    ColAlign[static_cast<std::size_t>(ACol)] = Alignment;
    // The caption in the units row is a copy of ColUnit made for display; Renew can rebuild it.
    if (Units_Row > 0) Set_Cell(ACol, Units_Row, Unit_Caption_Or_Empty(unit_type));
    if (Host && fResetDepth == 0) Host->Columns_Changed();
}

void TSuperGrid::Define_Column(int ACol, const std::string& title, int data_type, TVN_Units unit_type,
                               TAlignment Alignment)
{
    Define_Column(ACol, title, data_type, unit_type, 60, Alignment);
}

void TSuperGrid::Define_Column(int ACol, const std::string& title, TAlignment Alignment)
{
    Define_Column(ACol, title, ctTEXT, Units_Undefined, 60, Alignment);
}

// Gives each data column its own number as title. Delete_Columns recognizes such titles and
// renumbers them when columns move.
void TSuperGrid::Initialize_Column_Titles()
{
    Define_Column(1, "", ctSTATUS, Units_Undefined, 22, taCenter);
    for (int c = 2; c < fColCount; ++c) Define_Column(c, std::to_string(c), ctTEXT, Units_Undefined, 40, taLeftJustify);
}

void TSuperGrid::Delete_Columns(int Starting_Column, int Ending_Column)
{
    // The row-number and Use columns are not data and stay.
    if (Starting_Column < 2 || Starting_Column >= fColCount || Ending_Column < Starting_Column) return;
    Ending_Column = std::min(Ending_Column, fColCount - 1);
    const int n = Ending_Column - Starting_Column + 1;
    const bool notify = Host && fResetDepth == 0;
    if (notify) Host->Begin_Remove_Cols(Starting_Column, Ending_Column);
    for (TRowCells& row : fRows) {
        const auto first = static_cast<std::size_t>(Starting_Column - 1);
        if (first >= row.size()) continue;
        // Ending_Column serves as the exclusive end index, since column c is at index c - 1:
        // deleting columns 3 to 4 erases indexes 2 and 3. A row that ends earlier is erased only
        // to its end.
        const auto last = std::min(row.size(), static_cast<std::size_t>(Ending_Column));
        row.erase(row.begin() + static_cast<std::ptrdiff_t>(first), row.begin() + static_cast<std::ptrdiff_t>(last));
        while (!row.empty() && row.back().empty()) row.pop_back();
    }
    // The cells, titles included, have already moved left, so the metadata now follows by the same
    // n places. After deleting 3 to 4, column 3 takes the metadata of old column 5, and its title
    // "5" becomes "3".
    for (int c = Starting_Column; c + n < fColCount; ++c) {
        const auto d = static_cast<std::size_t>(c);
        const auto s = static_cast<std::size_t>(c + n);
        ColType[d] = ColType[s];
        ColUnit[d] = ColUnit[s];
        ColAlign[d] = ColAlign[s];
        fColWidths[d] = fColWidths[s];
        // A title that only numbered the column follows it to its new place.
        TRowCells& titles = Row_Storage(0);
        if (d - 1 < titles.size() && titles[d - 1] == std::to_string(c + n)) titles[d - 1] = std::to_string(c);
    }
    // The last n places still hold metadata that has been copied to the left, so they are cleared
    // before the count shrinks.
    for (int c = fColCount - n; c < fColCount; ++c) {
        const auto i = static_cast<std::size_t>(c);
        fColWidths[i] = Default_Col_Width;
        ColType[i] = ctTEXT;
        ColUnit[i] = Units_Undefined;
        ColAlign[i] = taCenter;
    }
    fColCount -= n;
    fColWidths.resize(static_cast<std::size_t>(fColCount));
    if (fCol >= fColCount) fCol = fColCount - 1;
    if (notify) Host->End_Remove_Cols();
}

int TSuperGrid::Get_ColType(TVN_Units u)
{
    if (u >= Area_Acres && u <= Area_Square_Yards) return ctAREA;
    // An undefined unit maps to density because the density family is the one that lists
    // Units_Undefined among its units.
    if (u == Units_Undefined || (u >= Density_Grams_Per_Cubic_Centimeter && u <= Density_Tonnes_Per_Cubic_Meter))
        return ctDENSITY;
    if ((u >= Linear_Centimeters && u <= Linear_Feet) || (u >= Linear_Inches && u <= Linear_Yards)) return ctZVALUE;
    if (u >= Mass_Kilograms && u <= Mass_Tonnes) return ctMASS;
    if (u >= Transmissivity_Gallons_Per_Day_Per_Foot && u <= Transmissivity_Square_Meters_Per_Day)
        return ctTRANSMISSIVITY;
    if (u >= Volume_Acre_Feet && u <= Volume_Liters) return ctVOLUME;
    if (u == XY_DD || (u >= XY_LCS_Feet && u <= XY_UTM_Meters) || u == XY_Custom) return ctXY;
    return ctTEXT;
}

int TSuperGrid::Get_ColType(const std::string& aColType)
{
    for (int code = ctAREA; code <= ctZVALUE; ++code)
        if (Same_Text(aColType, Column_Type_Name(code))) return code;
    // A name that matches no type counts as text, as an unknown code does in Normal_Column_Type.
    return ctTEXT;
}

// Stores the new units and asks the listener to update the column definitions of the existing
// file, not of a new one. Cells and unit captions are not touched here.
void TSuperGrid::UpdateUnits(const TUnitz& NewUnits)
{
    Unitz = NewUnits;
    if (OnUpdateMetaData) OnUpdateMetaData(false, true);
}

void TSuperGrid::Update_MetaData(bool NewFile, bool UpdateColDef)
{
    if (OnUpdateMetaData) OnUpdateMetaData(NewFile, UpdateColDef);
}

// ---- values ----

void TSuperGrid::Add(int ACol, int ARow, const std::string& AString)
{
    // Columns 0 and 1 and those past the last are dropped without setting Modified; only rows can
    // make the sheet grow.
    if (ACol < 2 || ACol > fColCount - 1 || ARow < 0) return;
    if (ARow > RowCount() - 1) {
        const int missing = ARow - (RowCount() - 1);
        // Rounds up to whole blocks: with 100 rows, writing row 250 lacks 151 rows, so 2 blocks
        // are added and the sheet has 300.
        Grow_Rows((missing + Row_Block - 1) / Row_Block);
    }
    Set_Cell(ACol, ARow, AString);
    // Unlike Set_Cell, which leaves the flag alone, adding a value marks the sheet as changed.
    FModified = true;
}

void TSuperGrid::Add(int ACol, int ARow, int AInteger) { Add(ACol, ARow, std::to_string(AInteger)); }

void TSuperGrid::Add(int ACol, int ARow, double AReal, int ADecimals)
{
    Add(ACol, ARow, Float_To_Text_Fmt(AReal, ADecimals, NumericFormat));
}

// Only the ledger position moves; the sheet grows later, when a value is written there.
void TSuperGrid::Add()
{
    Ledger_X = 2;
    ++Ledger_Y;
}

void TSuperGrid::Add(const std::string& St)
{
    Ledger_X = 2;
    Add(2, Ledger_Y, St);
    Ledger_X = 3;
    ++Ledger_Y;
}

// Writes one ledger row from column 2 on. Strings that would fall past the last column are ignored
// by Add, while the ledger still goes on to the next row.
void TSuperGrid::Add(const std::vector<std::string>& StrArr)
{
    Ledger_X = 2;
    for (const std::string& s : StrArr) {
        Add(Ledger_X, Ledger_Y, s);
        ++Ledger_X;
    }
    ++Ledger_Y;
}

// The row is appended at the bottom, but the cursor only moves one row down from where it is.
void TSuperGrid::Add_Row()
{
    SetRowCount(RowCount() + 1);
    Move_Cursor(fCol, fRow + 1);
    Update_Status(false, true, true);
}

void TSuperGrid::Increase_Rows()
{
    Grow_Rows(1);
    FModified = true;
}

void TSuperGrid::Insert_Rows(int Row_Number, int Insertions)
{
    if (Insertions <= 0) return;
    // RowCount itself is allowed as a position and appends the rows; nothing can be inserted among
    // the fixed rows.
    Row_Number = std::clamp(Row_Number, fFixedRows, RowCount());
    const bool notify = Host && fResetDepth == 0;
    if (notify) Host->Begin_Insert_Rows(Row_Number, Row_Number + Insertions - 1);
    fRows.insert(fRows.begin() + Row_Number, static_cast<std::size_t>(Insertions), TRowCells());
    std::map<int, int> heights;
    // Heights are keyed by row index, so those at or below the insertion move along: with 3 rows
    // inserted at 5, the height of row 7 goes to row 10. The new rows have no cells and no custom
    // height.
    for (const auto& [r, h] : fRowHeights) heights[r >= Row_Number ? r + Insertions : r] = h;
    fRowHeights.swap(heights);
    if (notify) Host->End_Insert_Rows();
}

void TSuperGrid::DeleteARow(int ARow)
{
    // Fixed rows cannot be deleted, and neither can the last remaining data row.
    if (ARow < fFixedRows || ARow >= RowCount() || RowCount() <= fFixedRows + 1) return;
    const bool notify = Host && fResetDepth == 0;
    if (notify) Host->Begin_Remove_Rows(ARow, ARow);
    fRows.erase(fRows.begin() + ARow);
    std::map<int, int> heights;
    // The deleted row's height is dropped and the later ones move up by one, so that each height
    // stays with its row.
    for (const auto& [r, h] : fRowHeights)
        if (r != ARow) heights[r > ARow ? r - 1 : r] = h;
    fRowHeights.swap(heights);
    if (fRow >= RowCount()) fRow = RowCount() - 1;
    fSelection = {fCol, fRow, fCol, fRow};
    if (notify) Host->End_Remove_Rows();
}

// ---- rows on and off ----

bool TSuperGrid::RowEnabled(int ARow) const
{
    if (ARow < fFixedRows || ARow >= RowCount()) return false;
    // Only the exact text "0" switches a row off, so a blank Use cell, as in a freshly inserted
    // row, counts as on. Fixed rows are never enabled.
    return Cells(1, ARow) != "0";
}

void TSuperGrid::Set_Row(int ARow, bool Enabled) { Set_Cell(1, ARow, Enabled ? "1" : "0"); }

// Sets the given state and does not flip it; User_Toggle_Row flips. Fixed rows are protected here,
// whereas Set_Row would write into them.
void TSuperGrid::ToggleRowEnabled(int ARow, bool state)
{
    if (ARow < fFixedRows || ARow >= RowCount()) return;
    Set_Row(ARow, state);
}

void TSuperGrid::User_Toggle_Row(int ARow)
{
    if (ARow < fFixedRows || ARow >= RowCount()) return;
    Set_Cell(1, ARow, Cells(1, ARow) == "0" ? "1" : "0");
    FModified = true;
    if (Host && fResetDepth == 0) Host->Repaint();
}

// ---- extents ----

TCellType TSuperGrid::Cell_Type(int ACol, int ARow) const
{
    // When the sheet has no units row, Units_Row is -1 and cannot match a row that passed this
    // check, so row 1 is then classified as data.
    if (ACol < 0 || ARow < 0 || ACol >= fColCount || ARow >= RowCount()) return Not_A_Cell;
    if (ACol == 0) return ARow == 0 ? Row_Title_Cell : ARow == Units_Row ? Dead_Cell_1 : Row_Number_Cell;
    if (ACol == 1) return ARow == 0 ? Status_Title_Cell : ARow == Units_Row ? Dead_Cell_2 : Data_Cell;
    return ARow == 0 ? Title_Cell : ARow == Units_Row ? Units_Cell : Data_Cell;
}

// Returns counts from index 0, fixed rows and row-number column included: a last filled cell in
// column 4 and row 9 gives 5 and 10. The Use column counts as filled, so a cleared sheet reports
// all its rows, and a sheet without any text below the fixed rows gives 1 and 1.
void TSuperGrid::Col_Row_Count(int& used_columns, int& used_rows) const
{
    used_columns = 0;
    used_rows = 0;
    for (int r = fFixedRows; r < RowCount(); ++r) {
        const TRowCells& row = fRows[static_cast<std::size_t>(r)];
        for (int i = static_cast<int>(row.size()) - 1; i >= 0; --i) {
            if (row[static_cast<std::size_t>(i)].empty()) continue;
            used_rows = r;
            used_columns = std::max(used_columns, i + 1);
            break;
        }
    }
    ++used_columns;
    ++used_rows;
}

// Measures the data alone, leaving out the Use flags, and returns data numbers: with two fixed
// rows, a last value in column 4 and row 9 gives 3 and 8. Both are 0 when there are no data.
void TSuperGrid::Get_Used_Cols_Rows(int& ACols, int& ARows) const
{
    ACols = 0;
    ARows = 0;
    for (int r = fFixedRows; r < RowCount(); ++r) {
        const TRowCells& row = fRows[static_cast<std::size_t>(r)];
        // Index i holds column i + 1; data start at column 2 (index 1).
        for (int i = static_cast<int>(row.size()) - 1; i >= 1; --i) {
            if (row[static_cast<std::size_t>(i)].empty()) continue;
            ARows = Row_Number(r);
            ACols = std::max(ACols, i);  // data-column number = column - 1 = i
            break;
        }
    }
}

int TSuperGrid::First_Unused_Data_Column() const
{
    int cols = 0, rows = 0;
    Get_Used_Cols_Rows(cols, rows);
    // Data column n is grid column n + 1, so the next one is n + 2: 3 used data columns give
    // column 5, and an empty sheet gives 2. Titles are not considered, unlike in
    // First_Free_Column.
    return cols + 2;
}

// ---- column pickers ----

void TSuperGrid::Load_Column_Box(std::vector<std::string>& Combo_Box_Items) const
{
    Combo_Box_Items.clear();
    // Item i stands for column i + 2, an offset Get_Column_Box relies on, so columns without a
    // title must still get an entry.
    for (int c = 2; c < fColCount; ++c) {
        const std::string& title = Cells(c, 0);
        Combo_Box_Items.push_back(title.empty() ? "Column " + std::to_string(c) : title);
    }
}

int TSuperGrid::Set_Column_Box(int default_option, int Cnt) const
{
    return default_option < Cnt ? std::max(0, default_option - 2) : Cnt - 1;
}

int TSuperGrid::Get_Column_Box(int ItemIndex) const
{
    // Item 0 is column 2. An index of -1, with nothing chosen, falls through to column 2 as well.
    if (ItemIndex >= 0 && ItemIndex + 2 < fColCount) return ItemIndex + 2;
    return ItemIndex > fColCount - 1 ? fColCount - 1 : 2;
}

// ---- display and state ----

void TSuperGrid::Renew(bool Renew_Units, bool Repaint_All, int Cursor_Col, int Cursor_Row, bool Set_Modified)
{
    // Rebuilds the units row from ColUnit, replacing whatever text stands there.
    if (Renew_Units && Units_Row > 0) {
        for (int c = 1; c < fColCount; ++c)
            Set_Cell(c, Units_Row, Unit_Caption_Or_Empty(ColUnit[static_cast<std::size_t>(c)]));
    }
    if (Repaint_All && Host && fResetDepth == 0) Host->Repaint();
    int row = Cursor_Row;
    if (row > RowCount() - 1) row = RowCount() - 1;
    if (row <= 0) row = fFixedRows;
    Move_Cursor(Cursor_Col, row);
    // Set last, so that the caller's value holds whatever the cursor move did to the sheet.
    FModified = Set_Modified;
}

void TSuperGrid::ShowProperties()
{
    if (OnShowProperties) OnShowProperties(*this);
}

bool TSuperGrid::Can_Continue()
{
    // Batch runs are never asked, and an unchanged sheet has nothing to save.
    if ((DNA && DNA->Batch_Mode()) || !FModified) return true;
    std::string caption = Host ? Host->Page_Caption() : std::string();
    if (caption.empty()) caption = "datasheet";
    switch (Confirm_Save_Changes(File_Name, caption, 0, SaveOpts)) {
    case 2: return false;
    case 6:
        File_Save();
        // File_Save returns no result, so the flag tells whether saving worked: a sheet still
        // marked as changed stops the caller. Answer 2 stops it too, and other answers go on
        // without saving.
        return !FModified;
    default: return true;
    }
}

std::string TSuperGrid::Project_Folder() const { return Project ? Project->Folder() : std::string(); }

// The folder is joined without adding a separator, so it has to end in one; without a project the
// bare file name remains.
std::string TSuperGrid::Untitled_Name() const { return Project_Folder() + "untitled.vnDat"; }

int TSuperGrid::First_Free_Column() const
{
    for (int c = 2; c < ColCount(); ++c) {
        bool empty = true;
        // Starts at row 0, so a title or a unit caption is enough to make the column count as
        // used.
        for (int r = 0; r < RowCount() && empty; ++r) empty = Cells(c, r).empty();
        if (empty) return c;
    }
    // This column does not exist yet: Define_Column called with it widens the sheet, while Add
    // would ignore it, so the column has to be defined first.
    return ColCount();
}
