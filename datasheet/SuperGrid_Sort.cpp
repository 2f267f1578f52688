// Ordering the data rows by up to three keys, each compared as a number, as text or as a date.

#include "datasheet/SuperGrid_Core.h"
#include "datasheet/SuperGrid_Private.h"

#include "settings/Logger.h"
#include "settings/Settings.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

namespace {

// One sort key. A kind above 2 is not an error: it ends the key list in Sort_By_Keys.
struct TSortCol {
    std::uint16_t ColIndex = 0;
    bool IsAscending = false;
    std::uint16_t IsNumeric = 0;  // 0 number, 1 text, 2 date and time
};

// One row's value under one key, converted once.
struct TSort_Value {
    double Number = 0;
    std::u16string Text;
};

// Stands in for a cell without a usable number, so blanks come last only among values smaller than
// this in size.
constexpr double Missing_High = 1e27;

TSort_Value Key_Value(const std::string& cell, const TSortCol& key, const TFormatSettings& sheet_format)
{
    TSort_Value v;
    switch (key.IsNumeric) {
    case 0:
    case 2: {
        double d = 0;
        const bool ok = key.IsNumeric == 0 ? Try_Text_To_Float_Fmt(cell, d, User_Format)
                                           : Try_Text_To_DateTime_Fmt(cell, d, sheet_format);
        // Cells without a value go last in both directions.
        if (cell.empty() || !ok || !std::isfinite(d)) d = key.IsAscending ? Missing_High : -Missing_High;
        v.Number = d;
        break;
    }
    case 1:
        if (cell.empty()) {
            // Empty cells go first in both directions.
            if (!key.IsAscending) v.Text = std::u16string(1, u'\uFFFF');
        } else {
            // Upper case makes the order ignore case. Text is then compared by UTF-16 code unit,
            // not by language rules, so "10" comes before "9".
            const QString upper = QString::fromStdString(cell).toUpper();
            v.Text.assign(reinterpret_cast<const char16_t*>(upper.utf16()), static_cast<std::size_t>(upper.size()));
        }
        break;
    default: break;
    }
    return v;
}

// Sorts rows from the first data row to the last non-blank one; blank rows below stay put, while
// blank rows in between take part. The rows argument must be the grid's own storage, because the
// keys are read through grid and the moves are made in rows.
void Sort_By_Keys(TSuperGrid& grid, const std::vector<TSortCol>& keys, std::vector<TSuperGrid::TRowCells>& rows)
{
    ILogger& log = *Current_Logger;
    log.Add("Locating last non-blank row ...");
    int last = 0;
    for (int r = grid.RowCount() - 1; r >= grid.FixedRows(); --r) {
        // Index 0 is the Use column, which does not count.
        const TSuperGrid::TRowCells& cells = grid.Row_Cells(r);
        // The min keeps the start of the search within a row that has no cells at all.
        if (std::any_of(cells.begin() + std::min<std::ptrdiff_t>(1, static_cast<std::ptrdiff_t>(cells.size())),
                        cells.end(), [](const std::string& c) { return !c.empty(); })) {
            last = r;
            break;
        }
    }
    log.Add("Last non-blank row = " + std::to_string(last));
    log.Add("Sorting ...");
    const int first = grid.FixedRows();
    // False for a single data row and, with last still 0, for a sheet without data; neither needs
    // sorting.
    if (last > first) {
        const std::size_t n = static_cast<std::size_t>(last - first + 1);
        // Keys are read once per row; a key of an unknown kind ends the comparison there.
        std::size_t used = 0;
        while (used < keys.size() && keys[used].IsNumeric <= 2) ++used;
        // Holds only the usable keys: with kinds 0, 7 and 1, used is 1 and the third key is
        // ignored too.
        std::vector<std::vector<TSort_Value>> values(n);
        for (std::size_t i = 0; i < n; ++i) {
            values[i].reserve(used);
            for (std::size_t k = 0; k < used; ++k)
                values[i].push_back(Key_Value(grid.Cells(keys[k].ColIndex, first + static_cast<int>(i)), keys[k],
                                              grid.NumericFormat));
        }
        // Maps new position to old offset: order {2, 0, 1} puts the third data row first. Sorting
        // indexes leaves the rows in place until the order is settled.
        std::vector<std::size_t> order(n);
        std::iota(order.begin(), order.end(), std::size_t{0});
        // Stable, so rows equal under all keys keep their present order.
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            for (std::size_t k = 0; k < used; ++k) {
                const TSort_Value& x = values[a][k];
                const TSort_Value& y = values[b][k];
                int c = 0;
                if (keys[k].IsNumeric == 1)
                    c = x.Text < y.Text ? -1 : (y.Text < x.Text ? 1 : 0);
                else
                    c = x.Number < y.Number ? -1 : (y.Number < x.Number ? 1 : 0);
                if (!keys[k].IsAscending) c = -c;
                if (c != 0) return c < 0;
            }
            return false;
        });
        std::vector<TSuperGrid::TRowCells> sorted(n);
        // Rows move whole, Use cell included. They pass through a second vector because moving
        // within rows would overwrite some before they were read.
        for (std::size_t i = 0; i < n; ++i) sorted[i] = std::move(rows[static_cast<std::size_t>(first) + order[i]]);
        for (std::size_t i = 0; i < n; ++i) rows[static_cast<std::size_t>(first) + i] = std::move(sorted[i]);
        if (grid.Host) grid.Host->Cells_Changed(1, first, grid.ColCount() - 1, last);
    }
    log.Hides();
}

// Without stored options a key is column 0, descending, by number. A stored kind of -1 wraps to
// 65535 and so counts as unknown.
TSortCol Read_Key(int n)
{
    const std::string s = std::to_string(n);
    TSortCol key;
    key.ColIndex = static_cast<std::uint16_t>(Read_Opt_Int("ROW_SORT", "INDEX_COLUMN" + s, 0));
    key.IsAscending = Read_Opt_Bool("ROW_SORT", "ASCENDING" + s, false);
    key.IsNumeric = static_cast<std::uint16_t>(Read_Opt_Int("ROW_SORT", "NUMERIC" + s, 0));
    return key;
}

}  // namespace

void TSuperGrid::Sort_Rows(int sort_column, bool ascending_sort, int numeric_sort)
{
    TSortCol key;
    // Clamped before narrowing, so 65536 becomes 65535 instead of wrapping to column 0.
    key.ColIndex = static_cast<std::uint16_t>(std::clamp(sort_column, 0, 0xFFFF));
    key.IsAscending = ascending_sort;
    key.IsNumeric = static_cast<std::uint16_t>(std::clamp(numeric_sort, 0, 0xFFFF));
    Sort_By_Keys(*this, {key}, fRows);
    FModified = true;
    if (Host) Renew(false, false, sort_column, FixedRows(), true);
}

// Takes its keys from the ROW_SORT options. The first is always used; the third does not depend on
// the second, and with only SORT_COLUMN3 on it becomes the first tie-breaker.
void TSuperGrid::Sort_Rows()
{
    std::vector<TSortCol> keys{Read_Key(1)};
    if (Read_Opt_Bool("ROW_SORT", "SORT_COLUMN2", false)) keys.push_back(Read_Key(2));
    if (Read_Opt_Bool("ROW_SORT", "SORT_COLUMN3", false)) keys.push_back(Read_Key(3));
    Sort_By_Keys(*this, keys, fRows);
    FModified = true;
    Renew(false, false, FixedCols() + 1, FixedRows(), true);
}
