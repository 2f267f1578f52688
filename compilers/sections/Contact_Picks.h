#pragma once
// The picks of the contact picker, free of windows: the grid of a stratigraphic kind (one row
// per borehole of the section, a top and a base column per unit of the type table) or of the
// lithologic kind (one row per picked interval: row number, borehole, top, base, lithotype),
// filled from the borehole database, changed by clicks and by Adjust Contacts, and written back.
//
// Grid depths are stored depths times the borehole's depth factor, written with Decimals in the
// user's locale; an empty or unreadable depth cell is no depth and is never written or averaged.
//
// Saving: each borehole (stratigraphy) or each grid row (lithology) is written in one
// transaction, so that a failure leaves that borehole's rows as they were (the error is raised
// after the rollback; boreholes saved before stay saved). The stratigraphic save changes only
// the row of each unit that the grid shows (the last in depth order): its depths are updated in
// place, so its comment stays, and a dip stays when the depth of its contact is unchanged; other
// rows of the unit (repeats) and rows of types outside the table are kept; a unit whose two cells
// are emptied loses its shown row; a unit new to the borehole gets a row. The lithologic save
// overlays the new interval: rows it covers are deleted, rows it cuts are shortened or split
// (the split copy keeps type and comment). A row whose borehole or lithotype is unknown, or
// whose depths are no numbers, is reported to the logger and not written. Main thread only.

#include "core/TypeDefs.h"
#include "database/Formations.h"

#include <string>
#include <vector>

class Tdmf;

enum TCloseType { vnctDiscard, vnctSave, vnctAdjust, vnctCancel };

// A borehole column of the section.
struct TWell {
    std::string Name;
    int BhId = 0;
    double x = 0, kb = 0, td = 0, x_left = 0, x_right = 0;
    // Grid depth over stored depth (ProjectTD / TotalDepth; 1 when TotalDepth is 0).
    double zFactor = 1;
};

struct TLithRec {
    TWell Well;
    double Top = -1e27, Base = -1e27;
};

struct TLithoType {
    std::string Name;
    double g = 0;
    TColor Color = 0;
    int id = 0;
};

using TPick_Grid = std::vector<std::vector<std::string>>;

// The depth of a cell read in the user's locale; false when it is empty or no number.
bool Read_Depth_Cell(const std::string& Cell, double& Depth);

// The table of a layer type: "Lithology", "Stratigraphy" or "ZerezIviriigraphy", its type-id and
// key columns, the caption word ("Lithology", "Stratigraphy", "ZerezIviri") and the type table.
struct TPick_Table {
    std::string Table, Type_Column, Key_Column, Caption_Word, Type_Table;
};
TPick_Table Pick_Table_Of(TLayerTrackType Layer);

class TStrat_Picks {
public:
    TStrat_Picks(Tdmf& Dm, TLayerTrackType Layer);

    std::string Caption() const;
    // The units of the type table in G-value order (Initialize).
    void Load_Units();
    // "<unit> Top", "<unit> Base" per unit; item k belongs to grid column k + 1.
    std::vector<std::string> Legend() const;
    // The grid and the lithology of the section's boreholes, in section order.
    void Load_Boreholes(const std::vector<TWell>& Section_Wells);
    // With Snap, the top or base of the nearest lithology interval; else Depth.
    double FindClosestLith(bool Snap, double X, double Depth) const;
    // Depth into every ticked column of the borehole's row.
    void ProcessPick(int Closest_Point, double Depth);
    // Joins each unit's top to the base above it at their mean.
    void AdjustContacts();
    // Nothing for vnctDiscard; vnctAdjust adjusts first.
    void SavePicks(TCloseType Close_Type);

    TPick_Table Names;
    TLayerTrackType LayerType;
    TFormations Formations;
    std::vector<TWell> Wells;
    std::vector<TLithRec> LithList;
    TPick_Grid Grid;
    std::vector<bool> Ticked;
    int Decimals = 2;

private:
    void Save_Borehole(const TWell& Well, const std::vector<std::string>& Row);
    Tdmf& dm;
};

class TLith_Picks {
public:
    explicit TLith_Picks(Tdmf& Dm);

    std::string Caption() const { return "Lithologic Interval Picker"; }
    // The lithology types by name.
    void Load_Legend();
    // An empty interval grid and the borehole columns' bounds.
    void Load_Boreholes(const std::vector<TWell>& Section_Wells);
    // Two clicks make one interval of the ticked lithotype in the borehole's column.
    void ProcessPick(int Closest_Point, double Depth);
    // Every data row overlaid on its borehole's intervals; the close type is not looked at.
    void SavePicks(TCloseType Close_Type);

    std::vector<TLithoType> lithotypes;
    std::vector<TWell> Wells;
    TPick_Grid Grid;
    std::vector<bool> Ticked;
    bool first_point = true;
    double d1 = 0;
    int Decimals = 2;
    std::string Status;

private:
    void Save_Row(int Row);
    Tdmf& dm;
};

// ---- editing the grid by hand: a selection of data cells, both corners included, in grid
// coordinates (row 0 and column 0 are the headers). Row numbers in column 0 are written plain
// by inserts and deletes, with the locale's thousands separator by cuts and table pastes.
struct TGrid_Selection {
    int Left = 1, Top = 1, Right = 1, Bottom = 1;
};
// A table paste keeps columns below this.
inline constexpr int Max_Paste_Columns = 200;
// The cells row by row, tab between cells, CR LF after each row; a number loses its thousands
// separators.
std::string Copy_Cells(const TPick_Grid& Grid, const TGrid_Selection& Selection);
void Clear_Cells(TPick_Grid& Grid, const TGrid_Selection& Selection);
// Column 0 of every data row becomes 1, 2, ...
void Renumber_Rows(TPick_Grid& Grid, bool Grouped);
// Clipboard text into the grid: a table (tabs, or more than one line) from the selection's
// top-left cell, lines by CR (an LF after it skipped), 100 numbered rows added whenever it runs
// past the last row; fields from column Max_Paste_Columns on are dropped with the rest of their
// line, and Message becomes "This program can only read up to 200 data columns." (false then).
// Other text, without tabs and line ends, fills every selected cell.
bool Paste_Text(TPick_Grid& Grid, const TGrid_Selection& Selection, const std::string& Text, std::string& Message);
// Count empty rows before data row Position; the data rows after it move down.
void Insert_Grid_Rows(TPick_Grid& Grid, int Position, int Count);
// Data rows First..Last removed; the rest move up.
void Delete_Grid_Rows(TPick_Grid& Grid, int First, int Last);
