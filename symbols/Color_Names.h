#pragma once
// The named colours of the colour windows: the project's colour-name lookup table (rows
// "Caption", "Color", "ColorSystem") lives in a layer above this one, which registers its
// reader here at start-up; the colour systems (sets of named colours) with their display names
// in the application settings, section "COLORSYSTEM" (one key per system id); the choice of
// the systems that take part (the filter), and the named colour nearest to a colour.
// Main thread only.

#include "core/TypeDefs.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct TColor_Name_Entry {
    std::string Caption;
    TColor Color = 0;
    std::int32_t ColorSystem = 0;
};

// The table's rows in table order; with Filtered only those its colour-system filter passes.
using TColor_Name_Reader = std::function<std::vector<TColor_Name_Entry>(bool Filtered)>;
TColor_Name_Reader Set_Color_Name_Reader(TColor_Name_Reader Reader);
bool Color_Name_Reader_Installed();
inline constexpr const char* Color_Names_Not_Built = "the colour-name table is not built yet";
// Raises Exception Color_Names_Not_Built without a reader.
std::vector<TColor_Name_Entry> Read_Color_Names(bool Filtered);

// The line nearest to Color: the smallest sum of squared differences of red, green and blue, the
// earlier line on equal distance; -1 without lines.
int Nearest_Named_Color(const std::vector<TColor_Name_Entry>& Names, TColor Color);

// A list of colour-system ids; empty means no filtering.
using TFilterList = std::vector<std::int32_t>;

inline constexpr const char* Color_System_Section = "COLORSYSTEM";
inline constexpr const char* Default_Color_System_Name = "Kelvorn Default Colors";
inline constexpr const char* Munsell_Color_System_Name = "Munsell Colors";
inline constexpr const char* No_Color_System_Checked = "No Color System checked, no filtering will be done.";

struct TColor_System {
    std::string Id;
    std::string Name;
    int Count = 0;
    bool Checked = true;
};

// The colour systems that the filter window lists.
class TColor_System_List {
public:
    // From the "id=name" lines of the settings section and the table's rows: ids 1 and 2 are
    // added when missing (an empty name of theirs becomes the default one), a system of the table
    // missing in the lines is added under its id, each gets its count of named colours, systems
    // without named colours are dropped, an empty name becomes the id; all checked.
    void Build(const std::vector<std::string>& Section_Lines, const std::vector<TColor_Name_Entry>& Names);

    std::vector<TColor_System> Items;

    // "%s (System %s=%d values)": name, id, count.
    std::string Line_Text(int Index) const;
    // The text before " (" of a line.
    static std::string Name_Of_Line(const std::string& Line);

    // Empty when there is no system or every system is checked; else the ids of the checked ones.
    // None checked gives the empty list with None_Checked set (the window then says so).
    TFilterList Filter(bool* None_Checked = nullptr) const;
    // An empty list changes nothing; otherwise exactly the systems of the list are checked.
    void Set_Filter(const TFilterList& Filter);

    // "id=name" per system, for the settings section.
    std::vector<std::string> Section_Lines() const;
};
