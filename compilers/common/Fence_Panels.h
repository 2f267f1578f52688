#pragma once
// The panels of a fence diagram: independent straight segments on the map (output units),
// their stored forms (FENCE_LOC XY_LIST " X1 Y1 X2 Y2 ...", an XY Pair project table, the
// Fence scratch table) and the prewired layouts (borders, cross, diagonals, parallel lines,
// concentric rectangles) read from PANEL_SPACING (FIXED, COUNTER, DISTANCE). A layout whose
// spacing would never end (a distance of 0 or less, fewer than two lines, a flat project) is
// refused with a message and adds nothing. Saving a table replaces its rows in one transaction,
// so a failed insert keeps the panels stored before. Main thread only.

#include "core/XYPointList.h"

#include <string>
#include <vector>

class Tdmf;
class TDataSet;

enum TFencePanel { fpNSBorders, fpEWBorders, fpCross, fpDiagonal, fpNS, fpEW, fpNE_SW, fpNW_SE, fpConcentric };

struct TPanel_Spacing {
    bool Fixed = false;
    int Counter = 0;
    double Distance = 0;
};

// Map extent: X and Y minimum and maximum.
struct TMap_Rect {
    double X_Min = 0, Y_Min = 0, X_Max = 0, Y_Max = 0;
};

// The panels of one layout over the area, in drawing order. False, with the reason in Error
// and no panels, for a spacing that would never end.
bool Fence_Layout_Panels(TFencePanel Layout, const TMap_Rect& Area, const TPanel_Spacing& Spacing,
                         std::vector<XY_Line_Type>& Panels, std::string& Error);

// Clips every panel to the area: a panel wholly outside goes, one crossing the edge keeps its
// inside part. Cut counts the panels shortened, Removed those dropped.
std::vector<XY_Line_Type> Clip_Panels(const std::vector<XY_Line_Type>& Panels, const TMap_Rect& Area, int& Cut,
                                      int& Removed);

class TVN_Panels : public TXYLineList {
public:
    // Database work goes through the module (the program's one when none is given).
    explicit TVN_Panels(Tdmf* Module = nullptr);

    // Ends snapped to the nearest enabled collar when Snap; false (nothing added) for a panel
    // of no length.
    bool Add_Panel(double X1, double Y1, double X2, double Y2, bool Snap);
    // The layout over the project dimensions with the stored PANEL_SPACING; false after the
    // message when the spacing is refused.
    bool Add_Panels(TFencePanel Layout, bool Snap);
    // Adds the layout's panels over Area.
    bool Add_Panels(TFencePanel Layout, const TMap_Rect& Area, const TPanel_Spacing& Spacing, bool Snap,
                    std::string& Error);

    std::string LinesAsString() const;
    // Clears, then reads four numbers at a time until the text ends or a token is no number.
    void LinesFromString(const std::string& Value, bool Snap);

    // Appends one panel per row (X1, Y1, X2, Y2); not cleared first.
    void Load_From_Dataset(TDataSet& DataSet, bool Snap);
    void Save_To_Dataset(TDataSet& DataSet) const;
    // The XY Pair table of that name; false after the error message when it cannot be opened.
    bool Load_Table(const std::string& Name, bool Snap);
    // Registers the table when missing; an empty list deletes the stored rows.
    bool Save_Table(const std::string& Name);
    // The project's Fence scratch table.
    void Load_Fence_Table(bool Snap);
    void Save_Fence_Table() const;

    std::vector<XY_Line_Type> Items() const { return {begin(), end()}; }
    void Assign(const std::vector<XY_Line_Type>& Items);

private:
    Tdmf& Module() const;
    Tdmf* fModule;
};

// " - Error: Opening the fence verticies table \"name\"" (or the no-name text) after the message.
std::string Fence_Table_Error(const std::string& Message, const std::string& Name);
bool Fence_Table_Exists(Tdmf& Module, const std::string& Name);
