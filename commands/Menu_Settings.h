#pragma once
// The menu settings as whole files: export of the application and project settings files
// (command 473, section MENU_EXPORT), import and merge of INI files into them (474,
// MENU_IMPORT), reset to the shipped defaults (475, MENU_RESET); the default titles of 3D
// output groups; and the two parsers of command-script lines.
//
// Options: MENU_EXPORT GLOBAL / FILE_NAME, PROJECT / PROJ_FILE_NAME; MENU_IMPORT the same keys;
// MENU_RESET GLOBAL, PROJECT (Booleans default false; file names by the settings store's rule).
//
// An import never changes the stored database connection: the keys of its [CONNPARAMS]
// section are skipped and listed in the report "Menu_Import_Errors.txt" (configuration
// folder). A project reset carries GENERAL EXECUTE_SCRIPTS, SYS SESSIONS, GENERAL
// LOGIN_PROMPT and the live connection's parameters over, the password sealed.
// Main thread only.

#include <string>
#include <vector>

// Command 473: writes the chosen settings files and copies them to the targets.
void Export_Menu_Settings();
// Command 474: merges the chosen files into the settings and reports what changed.
void Import_Menu_Settings();
// Command 475: true when the application settings were reset (the caller then restarts the
// program).
bool Reset_Menu_Settings();

// The counts of a merge into the settings.
struct TMenu_Merge_Counts {
    int Updated = 0;
    int Added = 0;
    std::vector<std::string> Skipped;   // "[section] key" of each value not imported
};
// Merges INI lines into the settings: each key line of a section is written through the
// settings store (section "SYS" to the application settings, every other one to the project
// settings), counted as updated when Target held it, else as added. Key lines before any
// section, lines without "=", and the [CONNPARAMS] section are not imported; the last are
// listed in Skipped.
void Merge_Menu_Settings_Lines(const std::vector<std::string>& Lines, bool Global_Target, TMenu_Merge_Counts& Counts);
// The report lines of an import; empty when nothing was added or skipped.
std::vector<std::string> Menu_Import_Report(const TMenu_Merge_Counts& Counts);

// "Default_Output_Titles.txt" of the tables folder: characters 1-22 a section name (blanks
// removed), the rest the title, written to key OUTPUT_3D_GROUP of that section.
void Apply_Default_Output_Titles();

// Tabs become blanks and the line is trimmed; the text up to and with the first ":" is cut off
// (the rest trimmed) and returned upper-cased; no ":" gives an empty keyword.
std::string Split_Line_Keyword(std::string& Line);
// A "DEFINE: " line's section, key and value: tokens end at blanks outside double quotes, the
// value is the rest with every double quote removed, trimmed. Without "DEFINE: " the line is
// read from its start.
void Parse_Define_Line(const std::string& Line, std::string& Section, std::string& Key, std::string& Value);
