/*
 * Collects one input block as text: column titles, units and rows of cells. Text lines arrive
 * through AddDelimString, whose Dest picks titles (1), units (2) or data; worksheet ranges arrive
 * through AddVarArray, which sorts its rows itself. Storage grows through SetLineCount and
 * SetLineWidth, which keep the rows equally wide so that cells can be written by index. Lines
 * holds spare rows; fLineCount tells how many are filled.
 */
#include "import/tabular/Input_Block.h"

#include "core/TextHelpers.h"

#include <algorithm>
#include <string_view>

namespace {

bool Is_Blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// One pair of surrounding double quotes removed, "" inside becoming ".
std::string Dequote(const std::string& s)
{
    if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return Replace_All(s.substr(1, s.size() - 2), "\"\"", "\"");
    return s;
}

// Title and unit items: split at Delim outside quotes, line breaks at an item's start skipped,
// empty items dropped.
std::vector<std::string> Split_Heading(const std::string& st, char Delim)
{
    std::vector<std::string> items;
    std::string item;
    char quote = 0;
    auto flush = [&] {
        std::size_t b = item.find_first_not_of("\r\n");
        std::string t = b == std::string::npos ? std::string() : item.substr(b);
        if (!t.empty()) items.push_back(t);
        item.clear();
    };
    for (char ch : st) {
        // Quotes stay in the item for Dequote to remove later. A doubled quote closes and reopens
        // the quoted part, so a delimiter after it stays protected.
        if (quote) {
            if (ch == quote) quote = 0;
            item += ch;
        } else if (ch == Delim) {
            flush();
        } else {
            if (ch == '"' || ch == '\'') quote = ch;
            item += ch;
        }
    }
    flush();
    return items;
}

}  // namespace

std::string Default_Column_Title(int Column)
{
    std::string letters;
    // The letters have no zero digit, hence n - 1: column 25 gives Z, while column 26 starts at n
    // = 27, yields A, then A again from n = 1: AA.
    for (int n = Column + 1; n > 0; n = (n - 1) / 26) letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return "Column " + letters;
}

TInputBlock::TInputBlock() { SetCapacity(8); }

void TInputBlock::SetCapacity(int Value)
{
    fCapacity = std::max(Value, 0);
    // Rows kept already have the width (SetLineWidth widens every row); only new ones need it.
    const std::size_t kept = std::min(Lines.size(), static_cast<std::size_t>(fCapacity) + 1);
    Lines.resize(static_cast<std::size_t>(fCapacity) + 1);
    for (std::size_t r = kept; r < Lines.size(); ++r) Lines[r].resize(static_cast<std::size_t>(fLineWidth));
}

void TInputBlock::SetLineWidth(int Value)
{
    if (Value <= fLineWidth) return;
    fLineWidth = Value;
    for (auto& row : Lines) row.resize(static_cast<std::size_t>(fLineWidth));
}

void TInputBlock::SetLineCount(int Value)
{
    if (Value == fLineCount) return;
    if (fLineCount >= fCapacity || Value > fCapacity) {
        // Steps are 4 up to 8 rows, 16 up to 64, then a quarter: a full block of 8 grows to 12,
        // then 28, 44, 60, 76 and 95.
        int grown = fCapacity;
        while (grown < Value || grown <= fLineCount) grown += grown > 64 ? grown / 4 : grown > 8 ? 16 : 4;
        SetCapacity(grown);
    }
    fLineCount = Value;
}

void TInputBlock::Clear()
{
    ColTitles.clear();
    ColUnits.clear();
    // Dropping the rows, not just the count, keeps old text out of later lines, since
    // AddDelimString writes only the cells a line has. The line width survives, so new rows start
    // that wide.
    Lines.clear();
    Title.clear();
    Name.clear();
    ColCount = 0;
    fLineCount = 0;
    SetCapacity(8);
}

int TInputBlock::ColumnByName(const std::string& aName) const
{
    for (std::size_t i = 0; i < ColTitles.size(); ++i)
        if (Same_Text(ColTitles[i], aName)) return static_cast<int>(i);
    throw EImportException("The column '" + aName + "' was not found in input block");
}

void TInputBlock::AddDelimString(const std::string& st, int Dest, char Delim)
{
    // A line of delimiters alone is dropped too when the delimiter is a tab or space, as both
    // count as blank.
    if (std::all_of(st.begin(), st.end(), Is_Blank)) return;
    if (Dest == 1 || Dest == 2) {
        std::vector<std::string>& list = Dest == 1 ? ColTitles : ColUnits;
        for (const std::string& item : Split_Heading(st, Delim)) list.push_back(Trim(Dequote(item)));
        for (std::string& entry : list) entry = Trim(Dequote(entry));
        if (Dest == 1) {
            ColCount = static_cast<int>(ColTitles.size());
            SetLineWidth(ColCount);
        }
        return;
    }
    SetLineCount(fLineCount + 1);
    // Taken after SetLineCount, which may move the rows. SetLineWidth below resizes only the cells
    // within rows, so this reference stays valid, but cell must be taken after it.
    std::vector<std::string>& row = Lines[static_cast<std::size_t>(fLineCount - 1)];
    // Cells cut in place: each is copied once, into its row.
    const std::size_t len = st.size();
    std::size_t pos = 0;
    int n = 0;
    // With a comma, an empty field between two delimiters takes a cell, so a,,b fills three; a
    // delimiter ending the line adds none, so a,b, fills two.
    while (pos < len) {
        std::string_view token;
        if (Delim == ' ')
            while (pos < len && Is_Blank(st[pos])) ++pos;
        if (pos < len) {
            const std::size_t p = st.find(Delim, pos);
            const std::size_t end = p == std::string::npos ? len : p;
            token = std::string_view(st).substr(pos, end - pos);
            pos = p == std::string::npos ? len : p + 1;
        }
        if (n >= fLineWidth) SetLineWidth(n + 1);
        std::string& cell = row[static_cast<std::size_t>(n)];
        if (token.size() > 1 && token.front() == '"' && token.back() == '"')
            cell = Dequote(Replace_All(std::string(token.substr(1, token.size() - 2)), "\"\"", "\""));
        else
            cell.assign(token);
        ++n;
    }
    // Without titles the widest line so far sets the column count; with them it stays at the
    // number of titles, even when a line has more cells.
    if (!hasColTitles) ColCount = std::max(ColCount, n);
}

void TInputBlock::AddVarArray(const TSheet_Range& v)
{
    if (v.empty()) return;
    std::size_t width = 0;
    for (const auto& r : v) width = std::max(width, r.size());
    if (v.size() == 1 && width == 1) {
        const std::string text = v[0][0].Error ? std::string() : Trim(v[0][0].Text);
        if (!ColTitles.empty() || !hasColTitles) {
            SetLineCount(fLineCount + 1);
            Lines[static_cast<std::size_t>(fLineCount - 1)][0] = text;
        } else {
            ColTitles.push_back(text.empty() ? Default_Column_Title(0) : text);
        }
        ColCount = 1;
        return;
    }
    SetLineWidth(static_cast<int>(width));
    bool unitsDue = false;
    for (const auto& r : v) {
        auto cell = [&](std::size_t c) {
            return c < r.size() && !r[c].Error ? Trim(r[c].Text) : std::string();
        };
        // The first row gives the titles when none exist yet, an empty second one becoming Column
        // B. unitsDue is local, so units come only from the row after it in the same call.
        if (ColTitles.empty() && hasColTitles) {
            for (std::size_t c = 0; c < width; ++c) {
                const std::string t = cell(c);
                ColTitles.push_back(t.empty() ? Default_Column_Title(static_cast<int>(c)) : t);
            }
            ColCount = static_cast<int>(ColTitles.size());
            unitsDue = hasColUnits;
            continue;
        }
        if (unitsDue) {
            for (std::size_t c = 0; c < width; ++c) ColUnits.push_back(cell(c));
            unitsDue = false;
            continue;
        }
        SetLineCount(fLineCount + 1);
        auto& row = Lines[static_cast<std::size_t>(fLineCount - 1)];
        for (std::size_t c = 0; c < width; ++c) row[c] = cell(c);
        ColCount = static_cast<int>(width);
    }
}
