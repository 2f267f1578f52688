/*
 * Finds the sheet column behind each input of a glyph command and offers small helpers for names,
 * groups and colors. For an external file, Inline_Column_Map or Coordinate_Column_Map turns the
 * section's options into a list of sheet columns and marks units on the grid; Column_Of then looks
 * inputs up in that list by position. With an empty list, Column_Of reads the option itself. The
 * order of names in the tables is therefore a contract with the code that asks for a position.
 */
#include "compilers/glyphs/Glyph_Rows.h"

#include "Zembra3D/Zb3D_Object.h"
#include "datasheet/DataGator.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Color_Helpers.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cstddef>

namespace Glyph_Rows {

namespace {

// Required counts from the front of Names, so required inputs must come first. With 7 for command
// 527, TITLE_COLUMN is the last required name and BASE_COLUMN the first optional one.
struct TInline_Map {
    int Command;
    std::vector<const char*> Names;
    std::size_t Required;
    std::size_t First_Z, Last_Z;  // elevation-like positions; First_Z > Last_Z for none
    const char* Message;
};

const char* const All_Required = "Warning: Choose all required columns within the source file.";
const char* const All_Directional = "Warning: Choose all required directional data columns within the source file.";

const std::vector<TInline_Map>& Inline_Maps()
{
    // Built once, on the first call, and constant afterwards, so the pointers that Find_Map
    // returns into it stay valid.
    static const std::vector<TInline_Map> maps = {
        {228, {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "G_COLUMN", "COLOR_COLUMN"}, 4, 2, 2, All_Required},
        {527,
         {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "G_COLUMN", "DEPTH_COLUMN", "HEIGHT_COLUMN", "TITLE_COLUMN",
          "BASE_COLUMN", "TOP_COLUMN", "WEST_COLUMN", "EAST_COLUMN", "SOUTH_COLUMN", "NORTH_COLUMN"},
         7, 2, 5, All_Required},
        {828,
         {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "G_COLUMN", "HEIGHT_COLUMN", "OFFSET_COLUMN", "COLOR_COLUMN",
          "ID_COLUMN"},
         7, 2, 5, All_Required},
        {544, {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "G_COLUMN", "MAX_AZIMUTH_COLUMN", "LENGTH_COLUMN"}, 6, 1, 0,
         All_Directional},
        {819, {"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "G_COLUMN"}, 4, 1, 0, All_Directional},
    };
    return maps;
}

const TInline_Map* Find_Map(int Command)
{
    for (const TInline_Map& m : Inline_Maps())
        if (m.Command == Command) return &m;
    return nullptr;
}

}  // namespace

int Column_Of(const std::vector<int>& External_Columns, std::size_t Position, const std::string& Section,
              const std::string& Key)
{
    // An empty map means that no external file is in use. A map of 3 entries asked for position 3
    // gives -1 and does not fall back to the option.
    if (External_Columns.empty()) return Read_Opt_Int(Section, Key, 0);
    return Position < External_Columns.size() ? External_Columns[Position] : -1;
}

std::string Row_Name(int Row, const TGatorString* Name)
{
    if (Name && Name->Found) return Name->Value;
    return "Row " + std::to_string(Row);
}

TScene_Element* Output_Group(Zb3D_Object& Scene, const std::string& Group_Section)
{
    return Scene.group(Read_Opt_String(Group_Section, "OUTPUT_3D_GROUP", ""));
}

bool Check_Required(TDataGator& Gator, int Column)
{
    // Once the processor is aborting, further bad columns fail silently, so only the first one is
    // logged.
    if (Gator.Aborting) return false;
    const TSuperGrid* g = Gator.GatorGrid;
    if (g && Column >= g->FixedCols() && Column < g->ColCount()) return true;
    Current_Logger->Add("Warning: A required datasheet column is invalid or undefined (column " +
                        std::to_string(Column) + "); processing was skipped.");
    Gator.AbortProcessing();
    return false;
}

int Optional_Column(const TDataGator& Gator, int Column)
{
    const TSuperGrid* g = Gator.GatorGrid;
    return g && Column >= g->FixedCols() && Column < g->ColCount() ? Column : -1;
}

TColor Length_Color(double Length, double Minimum, double Range)
{
    // Passes the minimum as the value and 1 as the range, so Spectrum_Color is not given a zero
    // range here.
    if (Range == 0) return Spectrum_Color(Minimum, Minimum, 1, true);
    return Spectrum_Color(Length, Minimum, Range, true);
}

bool Has_Inline_Map(int Command) { return Find_Map(Command) != nullptr; }

bool Inline_Column_Map(int Command, const std::string& Section, TSuperGrid& Grid, std::vector<int>& Map)
{
    Map.clear();
    const TInline_Map* m = Find_Map(Command);
    if (!m) return false;
    if (Project) Project->SetUnitZFromProjectOut(Grid.Unitz);
    const bool excel = Read_Opt_Int(Section, "DATA_SOURCE", 0) == 2;
    for (std::size_t p = 0; p < m->Names.size(); ++p) {
        const std::string name = m->Names[p];
        // Excel has named keys for the first four inputs only; later ones are numbered from 0. For
        // 527, TITLE_COLUMN at position 6 is read from EXCEL_EXTRA_COLUMN_2, but from
        // ASCII_TITLE_COLUMN for a text file.
        const std::string key = !excel ? "ASCII_" + name
                                : p < 4 ? "EXCEL_" + name
                                        : "EXCEL_EXTRA_COLUMN_" + std::to_string(p - 4);
        const int v = Read_Opt_Int(Section, key, static_cast<int>(p) + 1);
        // The sheet column is one more than the file column. Position 0 defaults to file column 1,
        // sheet column 2; in a sheet of 6 columns, file column 4 is the last accepted.
        const int c = v + 1;
        if (v < 1 || c >= Grid.ColCount()) {
            if (p < m->Required) {
                Current_Logger->Add(m->Message);
                Map.clear();
                return false;
            }
            // The placeholder keeps later inputs at their own positions.
            Map.push_back(-1);
            continue;
        }
        Map.push_back(c);
        // A table entry with First_Z 1 and Last_Z 0 can't match the second test, so 544 and 819
        // get map units only.
        if (p < 2)
            Grid.ColUnit[static_cast<std::size_t>(c)] = Project_Out_XY_Units();
        else if (p >= m->First_Z && p <= m->Last_Z)
            Grid.ColUnit[static_cast<std::size_t>(c)] = Project_Out_Z_Units();
    }
    return true;
}

bool Has_Coordinate_Map(int Command) { return Command == 521 || Command == 539; }

bool Coordinate_Column_Map(int Command, const std::string& Section, TSuperGrid& Grid, std::vector<int>& Map)
{
    // The new columns are appended behind X, Y and Z, so any other length on entry would shift
    // their positions.
    if (!Has_Coordinate_Map(Command) || Map.size() != 3) return false;
    const bool excel = Read_Opt_Int(Section, "DATA_SOURCE", 0) == 2;
    const auto in_file = [&](int c) { return c >= Grid.FixedCols() && c < Grid.ColCount(); };
    if (Command == 521) {
        const int g = Read_Opt_Int(Section, excel ? "EXCEL_G_COLUMN" : "ASCII_G_COLUMN", 4) + 1;
        if (!in_file(g)) {
            Current_Logger->Add(excel ? "Warning: Choose a separate G column within the Excel worksheet."
                                      : "Warning: Coordinate columns are outside the ASCII file.");
            return false;
        }
        Map.push_back(g);
        Grid.ColUnit[static_cast<std::size_t>(g)] = Project_Out_Z_Units();
        return true;
    }
    static const char* const names[] = {"DIRECTION_COLUMN", "INCLINATION_COLUMN", "LENGTH_COLUMN", "ID_COLUMN",
                                        "COLOR_COLUMN"};
    for (int p = 0; p < 5; ++p) {
        const std::string key = excel ? "EXCEL_EXTRA_COLUMN_" + std::to_string(p) : std::string("ASCII_") + names[p];
        // Defaults are file columns 4 to 8, sheet columns 5 to 9. A value below 1 counts as not
        // chosen.
        const int v = Read_Opt_Int(Section, key, p + 4);
        const int c = v + 1;
        if (v < 1 || !in_file(c)) {
            if (p < 3) {
                Current_Logger->Add("Warning: Choose direction, inclination and length columns within the source file.");
                return false;
            }
            Map.push_back(-1);
            continue;
        }
        Map.push_back(c);
        if (p == 2) Grid.ColUnit[static_cast<std::size_t>(c)] = Project_Out_Z_Units();
    }
    return true;
}

}  // namespace Glyph_Rows
