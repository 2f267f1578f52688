/*
 * Builds the shared column layouts, answers which input columns a command declares, and makes the
 * option keys for columns of external files. A layout is a pair of parallel lists, keys and
 * titles, with counts that give meaning to the leading positions. The position in the key list
 * therefore identifies a column throughout, and the external key functions translate that
 * position. Declarations come from the command registry, which must be installed before a query.
 */
#include "commands/Command_Columns.h"

#include "commands/Command_Registry.h"

#include <cstdio>

TCommand_Input_Columns Multivariate_Columns(std::string Section, std::vector<std::string> Extra_Keys,
                                            std::vector<std::string> Extra_Titles)
{
    TCommand_Input_Columns r;
    r.Section = std::move(Section);
    r.Keys = {"X_COLUMN", "Y_COLUMN"};
    r.Titles = {"X (Easting)", "Y (Northing)"};
    for (int i = 1; i <= 12; ++i) {
        char key[16], title[24];
        // The precision pads to two digits, so the keys run from COLUMN_01 to COLUMN_12 while the
        // titles stay unpadded. X and Y hold positions 0 and 1, the components 2 to 13, and extra
        // columns start at 14.
        std::snprintf(key, sizeof key, "COLUMN_%.2d", i);
        std::snprintf(title, sizeof title, "Component %d", i);
        r.Keys.push_back(key);
        r.Titles.push_back(title);
    }
    r.Keys.insert(r.Keys.end(), Extra_Keys.begin(), Extra_Keys.end());
    r.Titles.insert(r.Titles.end(), Extra_Titles.begin(), Extra_Titles.end());
    r.XY_Count = 2;
    r.Z_Count = 0;
    // Just X and Y must be chosen; a component may stay unselected.
    r.Required_Count = 2;
    return r;
}

TCommand_Input_Columns Survey_Columns(std::vector<std::string> Extra_Keys, std::vector<std::string> Extra_Titles)
{
    TCommand_Input_Columns r;
    r.Section = "SURVEY";
    // The order is relied on elsewhere: the unit marking of external sources finds distance and
    // the two heights by positions 9, 10 and 11. New columns belong in the extras, which start at
    // position 12.
    r.Keys = {"STATION_X_COLUMN", "STATION_Y_COLUMN", "STATION_Z_COLUMN", "STATION_NUMBER_COLUMN",
              "STATION_DESCRIPTION_COLUMN", "FROM_COLUMN", "TO_COLUMN", "BEARING_COLUMN",
              "INCLINATION_COLUMN", "DISTANCE_COLUMN", "INSTRUMENT_HEIGHT_COLUMN", "TARGET_HEIGHT_COLUMN"};
    r.Titles = {"Station Easting", "Station Northing", "Station Elevation", "Station Number",
                "Station Description", "From", "To", "Bearing", "Inclination", "Distance",
                "Instrument Height", "Target Height"};
    r.Keys.insert(r.Keys.end(), Extra_Keys.begin(), Extra_Keys.end());
    r.Titles.insert(r.Titles.end(), Extra_Titles.begin(), Extra_Titles.end());
    r.XY_Count = 2;
    r.Z_Count = 1;
    r.Required_Count = 0;
    return r;
}

TCommand_Input_Columns Get_Command_Input_Columns(int Command)
{
    const TColumn_Declaration* declared = Command_Registry().Columns_Of(Command);
    return declared ? declared->Columns : TCommand_Input_Columns();
}

void Get_Command_Input_Columns(int Command, std::string& Section, std::vector<std::string>& Keys,
                               std::vector<std::string>& Titles, int& XY_Count, int& Z_Count,
                               int& Required_Count)
{
    // The answer is complete in a local before the outputs are assigned, so nothing from an
    // earlier call survives in them.
    TCommand_Input_Columns r = Get_Command_Input_Columns(Command);
    Section = std::move(r.Section);
    Keys = std::move(r.Keys);
    Titles = std::move(r.Titles);
    XY_Count = r.XY_Count;
    Z_Count = r.Z_Count;
    Required_Count = r.Required_Count;
}

int Command_Input_Kind(int Command)
{
    const TColumn_Declaration* declared = Command_Registry().Columns_Of(Command);
    return declared ? declared->Kind : uimBoreholeAndXYZG;
}

std::string Ascii_Column_Key(int Command, const std::string& Key)
{
    // ASCII_Z_COLUMN is already the fixed key of position 2, so a Z_COLUMN further down the list
    // needs a key of its own. The next line does the same for Y_COLUMN of command 1083.
    if (Key == "Z_COLUMN") return "ASCII_EXTRA_Z_COLUMN";
    if (Command == 1083 && Key == "Y_COLUMN") return "ASCII_STATION_Y_COLUMN";
    return "ASCII_" + Key;
}

std::string External_Text_Column_Key(int Command, int Position)
{
    static const char* const first[] = {"ASCII_X_COLUMN", "ASCII_Y_COLUMN", "ASCII_Z_COLUMN", "ASCII_G_COLUMN"};
    // The first four positions use fixed keys whatever the command declares there. In the
    // multivariate layout position 2 is COLUMN_01 but is stored as ASCII_Z_COLUMN, while position
    // 4, COLUMN_03, becomes ASCII_COLUMN_03.
    if (Position >= 0 && Position < 4) return first[Position];
    TCommand_Input_Columns r = Get_Command_Input_Columns(Command);
    if (Position < 0 || Position >= static_cast<int>(r.Keys.size())) return std::string();
    return Ascii_Column_Key(Command, r.Keys[static_cast<size_t>(Position)]);
}

std::string External_Workbook_Column_Key(int Command, int Position)
{
    static const char* const first[] = {"EXCEL_X_COLUMN", "EXCEL_Y_COLUMN", "EXCEL_Z_COLUMN", "EXCEL_G_COLUMN"};
    if (Position >= 0 && Position < 4) return first[Position];
    if (Position < 0) return std::string();
    // These two commands store their columns from position 12 on by name; the others use the
    // numbered form below, where position 4 gives EXCEL_EXTRA_COLUMN_0. A position past the key
    // list also falls through to a number, whereas the text variant returns an empty key.
    if ((Command == 773 || Command == 774) && Position >= 12) {
        TCommand_Input_Columns r = Get_Command_Input_Columns(Command);
        if (Position < static_cast<int>(r.Keys.size())) return "EXCEL_" + r.Keys[static_cast<size_t>(Position)];
    }
    return "EXCEL_EXTRA_COLUMN_" + std::to_string(Position - 4);
}
