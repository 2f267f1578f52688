/*
 * Works out captions, tab positions and button settings for the data pages from plain arguments
 * and constant tables; no state is kept between calls. Composite_Target_Positions picks the tab
 * positions, and Composite_Move_Order sorts built sheets by the text keys of Composite_Page_Key to
 * say which one moves first. Jiffy_Dress looks a table name up in two row tables, then handles a
 * few names on their own. Table names and page captions are compared without regard to case.
 */
#include "manager/Data_Page_Rules.h"

#include "platform/DbVariant.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <numeric>

std::string KindCaption(TBoreholeManagerPageKind Kind)
{
    switch (Kind) {
    case bmpkInterval: return "Interval";
    case bmpkPoint: return "Point";
    case bmpkTime: return "Time";
    default: return "Unknown";
    }
}

// The plain caption counts as number one, so numbering starts at 2 and the lowest free number
// wins. With "interval data" and "Interval Data 2" taken, an interval page gets "Interval Data 3".
std::string UniquePageCaption(TBoreholeManagerPageKind Kind, const std::vector<std::string>& Taken)
{
    const std::string base = KindCaption(Kind) + " Data";
    const auto taken = [&](const std::string& c) {
        return std::any_of(Taken.begin(), Taken.end(), [&](const std::string& t) { return SameTextNoCase(t, c); });
    };
    std::string caption = base;
    for (int n = 2; taken(caption); ++n) caption = base + " " + std::to_string(n);
    return caption;
}

std::string PageItemText(const TBoreholeManagerPage& Page)
{
    return Page.Caption() + "  [" + KindCaption(Page.Kind()) + "]";
}

std::string ColumnSourceLabel(TBoreholeManagerColumnSource Source)
{
    // Indexed by the ordinal of the source, so the order here must follow the enumeration; an
    // ordinal outside 0..5 gives an empty label.
    static const char* const labels[] = {"IData", "IText", "PData", "PText", "TData", "TText"};
    const int i = static_cast<int>(Source);
    return i >= 0 && i < 6 ? labels[i] : "";
}

std::string ColumnItemText(const TBoreholeManagerColumn& Column, const std::string& OtherPage)
{
    std::string text = ColumnSourceLabel(Column.Source()) + ": " + Column.Caption();
    if (!Column.Units().empty()) text += " (" + Column.Units() + ")";
    if (!OtherPage.empty()) text += "  [on " + OtherPage + "]";
    return text;
}

std::string ColumnKey(const TBoreholeManagerColumn& Column)
{
    return std::to_string(static_cast<int>(Column.Source())) + ":" + std::to_string(Column.TypeId());
}

// Stored {5, -1, 5} with Start 3 and PageCount 3 keeps one 5, then fills up with 3 and 4, giving
// {3, 4, 5}. The result is sorted, so its entries do not line up with those of Stored.
std::vector<int> Composite_Target_Positions(const std::vector<int>& Stored, int Start, int PageCount)
{
    std::vector<int> positions;
    const auto has = [&](int p) { return std::find(positions.begin(), positions.end(), p) != positions.end(); };
    for (int p : Stored)
        if (p >= 0 && !has(p) && static_cast<int>(positions.size()) < PageCount) positions.push_back(p);
    for (int p = Start; static_cast<int>(positions.size()) < PageCount; ++p)
        if (!has(p)) positions.push_back(p);
    std::sort(positions.begin(), positions.end());
    return positions;
}

// Zero padding makes text order agree with number order for non-negative values of up to eight
// digits. Count - Index falls as Index rises, so of two sheets with the same position the later
// one sorts first.
std::string Composite_Page_Key(int Position, int Count, int Index)
{
    char key[32];
    std::snprintf(key, sizeof key, "%.8d:%.8d", Position, Count - Index);
    return key;
}

// Positions {4, 4, 2} give the order {2, 1, 0}: sheet 2 has the lowest position, and sheet 1 goes
// to 4 before sheet 0, which is placed there last and so ends up in front of it.
std::vector<int> Composite_Move_Order(const std::vector<int>& Positions)
{
    const int n = static_cast<int>(Positions.size());
    std::vector<std::pair<std::string, int>> keyed;
    for (int i = 0; i < n; ++i) keyed.emplace_back(Composite_Page_Key(Positions[i], n, i), i);
    std::sort(keyed.begin(), keyed.end());
    std::vector<int> order;
    for (const auto& k : keyed) order.push_back(k.second);
    return order;
}

bool Is_Typed_Table(const std::string& TableName)
{
    for (const char* t : {"Interval", "IText", "Point", "PText", "TmInterval", "TText"})
        if (SameTextNoCase(TableName, t)) return true;
    return false;
}

namespace {

struct TJiffyRow {
    const char* table;
    const char* caption;
    const char* hint;
    int image;
};

// Tables with their own type tables: caption is the type label + "s".
const TJiffyRow Fk_Rows[] = {
    {"Aquifer", "Aquifer Names", "Water Levels Types", 243},
    {"Bitmap", "Bitmap Types", "Bitmap Types", 389},
    {"Lithology", "Litho Types", "Lithology Types", 226},
    {"Stratigraphy", "Strat Types", "Stratigraphy Types", 237},
    {"ZerezIviriigraphy", "Hydro-Strat Types", "ZerezIviri Types", 237},
    {"WellConstruction", "Const Types", "Construction Types", 203},
};

const TJiffyRow Track_Rows[] = {
    {"Interval", "I-Data Types", "Interval Data Types", 248},
    {"IText", "I-Text Types", "Interval Text Types", 547},
    {"Point", "P-Data Types", "Point Data Types", 255},
    {"PText", "P-Text Types", "Point Text Types", 548},
    {"TmInterval", "T-Data Types", "Time Interval Data Types", 545},
    {"TText", "T-Text Types", "Time Text Data Types", 547},
};

// The rows hold the hint without its leading "Edit ", which is added here. Command stays 0, so the
// button keeps the frame's own type list.
TJiffyDress Dress(const TJiffyRow& r)
{
    TJiffyDress d;
    d.TypesButton = true;
    d.Caption = r.caption;
    d.Hint = std::string("Edit ") + r.hint;
    d.Image = r.image;
    return d;
}

}  // namespace

TJiffyDress Jiffy_Dress(const std::string& TableName)
{
    for (const auto& r : Fk_Rows)
        if (SameTextNoCase(TableName, r.table)) return Dress(r);
    for (const auto& r : Track_Rows)
        if (SameTextNoCase(TableName, r.table)) return Dress(r);
    if (SameTextNoCase(TableName, "Production")) {
        // Production borrows the Stratigraphy row by its index, so reordering Fk_Rows would change
        // what this button shows.
        TJiffyDress d = Dress(Fk_Rows[3]);
        d.HideMeasure = true;
        return d;
    }
    if (SameTextNoCase(TableName, "Orientation")) {
        // TypesButton stays false here, so the Types button itself is not changed.
        TJiffyDress d;
        d.HideMeasure = true;
        d.ShowOrientation = true;
        return d;
    }
    if (SameTextNoCase(TableName, "Pattern")) return TJiffyDress{true, "Pattern Types", "Edit Pattern Types", 472, 496};
    if (SameTextNoCase(TableName, "Symbol")) return TJiffyDress{true, "Symbol Types", "Edit Symbol Types", 209, 778};
    return {};
}

bool Is_XYZ_Field_Name(const std::string& FieldName)
{
    if (FieldName.empty()) throw Exception("Column Name is blank");
    // The cast to unsigned char is needed because toupper is undefined for negative values other
    // than EOF. "x1" passes, while "X3" and "XY" do not.
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(FieldName[0])));
    if (c != 'X' && c != 'Y' && c != 'Z') return false;
    return FieldName.size() == 1 || (FieldName.size() == 2 && (FieldName[1] == '1' || FieldName[1] == '2'));
}
