#pragma once
// One block of an import source: a table of text cells with optional column titles and units,
// as a reader hands it out (a tagged text block, a worksheet, penetrometer readings). The reader
// reuses one block for every block it reads, so callers copy what they keep before the next
// read. Rows grow by a capacity rule rather than one by one; the width never shrinks.

#include "platform/Exceptions.h"

#include <string>
#include <vector>

// What an import refuses: unknown columns and fields, missing values, bad files.
VN_DECLARE_EXCEPTION(EImportException, Exception)

// One cell of a worksheet's used range: its text, or an error value (#DIV/0!, #REF!).
struct TSheet_Cell {
    std::string Text;
    bool Error = false;
};
using TSheet_Range = std::vector<std::vector<TSheet_Cell>>;

class TInputBlock {
public:
    TInputBlock();
    virtual ~TInputBlock() = default;

    int Capacity() const { return fCapacity; }
    // Keeps the cells that still fit; Lines always has Capacity + 1 rows.
    void SetCapacity(int Value);
    int LineCount() const { return fLineCount; }
    // Grows the capacity first when the rows in use have reached it.
    void SetLineCount(int Value);
    int LineWidth() const { return fLineWidth; }
    // A smaller or equal width changes nothing.
    void SetLineWidth(int Value);

    std::string Title;   // the table the block stands for
    std::string Name;    // the block's name in the source
    std::vector<std::vector<std::string>> Lines;
    int ColCount = 0;
    bool hasColTitles = true;
    bool hasColUnits = false;
    std::vector<std::string> ColTitles;
    std::vector<std::string> ColUnits;

    // Keeps hasColTitles, hasColUnits and LineWidth.
    virtual void Clear();
    // Index of the first title equal to aName (case ignored); raises EImportException
    // "The column '%s' was not found in input block" when none is.
    int ColumnByName(const std::string& aName) const;
    // Dest 0 data, 1 titles, 2 units. A line that is blank after trimming is ignored.
    void AddDelimString(const std::string& st, int Dest, char Delim);
    // A worksheet's used range, rows first; an empty range adds nothing, one cell is one value.
    void AddVarArray(const TSheet_Range& v);

private:
    int fCapacity = 0;
    int fLineCount = 0;
    int fLineWidth = 25;
};

// "Column A" ... "Column Z", "Column AA", "Column AB" ... for the zero-based column position.
std::string Default_Column_Title(int Column);
