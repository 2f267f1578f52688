/*
 * Exports, imports and resets the global and project settings files, and splits script lines into
 * their fields. An export writes the settings in memory to their file before copying it. An import
 * loads each chosen file, merges its lines through the settings store, writes the target and then
 * reports the counts gathered over both files. A reset asks first and handles the global settings
 * before those of the project. The helpers reach both targets through DNA and Project and test
 * these for null.
 */
#include "commands/Menu_Settings.h"

#include "commands/Playlist_Project_Commands.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "core/VNFiles_OS.h"
#include "database/VnDmF.h"
#include "datasheet/XYZ_Extract.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <QString>

namespace {

void Log(const std::string& text)
{
    if (Current_Logger) Current_Logger->Add(text);
}

// The pointer is borrowed from its owner. It is null when there is no settings object or project,
// so callers test it.
TMemIniFile* Target_Ini(bool Global)
{
    if (Global) return DNA ? DNA->Global_INI.get() : nullptr;
    return Project ? Project->Ini() : nullptr;
}

void Write_Target(bool Global)
{
    if (Global) {
        if (DNA) DNA->Write_Global_INI();
    } else if (Project) {
        Project->UpdateProjectIniFile();
    }
}

// A name that is no ".ini" file is imported only when the user does not say No.
bool Confirm_Ini_Extension(const std::string& FileName)
{
    if (Same_Text(Extract_File_Ext(FileName), ".ini")) return true;
    return Message_Dlg("The file is not an ini file.  Do you wish to try to import anyway?", mtWarning, mbYesNo) != mrNo;
}

void Import_One(bool Global, const char* File_Key, TMenu_Merge_Counts& Counts)
{
    const std::string file = Read_Opt_Filename("MENU_IMPORT", File_Key, "");
    if (!Confirm_Ini_Extension(file)) return;
    TText_Lines lines;
    // A file that cannot be loaded ends this target's import before anything is counted or
    // written.
    if (!Load_Text_List(file, &lines)) return;
    Merge_Menu_Settings_Lines(lines, Global, Counts);
    Write_Target(Global);
}

void Export_One(bool Global, const char* File_Key)
{
    // Written first so that the copy holds the settings as they are in memory now.
    Write_Target(Global);
    TMemIniFile* ini = Target_Ini(Global);
    if (!ini) return;
    Copy_File_Reporting(ini->FileName(), Read_Opt_Filename("MENU_EXPORT", File_Key, ""));
}

}  // namespace

// ======================================================================== export and import

void Export_Menu_Settings()
{
    if (Read_Opt_Bool("MENU_EXPORT", "GLOBAL", false)) Export_One(true, "FILE_NAME");
    if (Read_Opt_Bool("MENU_EXPORT", "PROJECT", false)) Export_One(false, "PROJ_FILE_NAME");
}

void Merge_Menu_Settings_Lines(const std::vector<std::string>& Lines, bool Global_Target, TMenu_Merge_Counts& Counts)
{
    // The target serves the count alone: it tells whether a key existed. The write below names no
    // target and leaves the choice to the settings store. With a null target the keys count as
    // added.
    TMemIniFile* target = Target_Ini(Global_Target);
    std::string section;
    bool in_section = false;
    for (const std::string& line : Lines) {
        if (line.empty()) continue;
        if (line[0] == '[') {
            // The first and last characters are dropped: "[GENERAL]" has 9, and the 7 from
            // position 1 give "GENERAL". A lone "[" gives an empty section name.
            section = line.size() >= 2 ? line.substr(1, line.size() - 2) : std::string();
            in_section = true;
            continue;
        }
        // The first "=" splits the line, so a value may contain more of them: "A=b=c" gives key
        // "A" and value "b=c".
        const std::size_t eq = line.find('=');
        if (!in_section || eq == std::string::npos) continue;
        const std::string key = line.substr(0, eq);
        const std::string value = line.substr(eq + 1);
        // The stored connection, its password above all, is never taken from an imported file.
        if (Same_Text(section, "CONNPARAMS")) {
            Counts.Skipped.push_back("[" + section + "] " + key);
            continue;
        }
        // This must be asked before the write, after which a new key could already be found and
        // count as updated.
        if (target && target->ValueExists(section, key))
            ++Counts.Updated;
        else
            ++Counts.Added;
        try {
            // The exception is caught for each key, so one value that cannot be written does not
            // stop the rest of the file.
            Write_Opt_String(nullptr, section, key, value);
        } catch (const std::exception& e) {
            Counts.Skipped.push_back("[" + section + "] " + key + " (" + e.what() + ")");
        }
    }
}

std::vector<std::string> Menu_Import_Report(const TMenu_Merge_Counts& Counts)
{
    std::vector<std::string> lines;
    // Updates alone give no report: 12 updated keys with none added or skipped return an empty
    // list, and the caller then writes no file. With one key added as well, both counts are
    // listed.
    if (Counts.Added <= 0 && Counts.Skipped.empty()) return lines;
    if (Counts.Updated > 0) lines.push_back(std::to_string(Counts.Updated) + " existing variables updated");
    if (Counts.Added > 0) lines.push_back(std::to_string(Counts.Added) + " variables were not found but were added.");
    if (!Counts.Skipped.empty()) {
        lines.push_back(std::to_string(Counts.Skipped.size()) +
                        " database connection values were not imported (the connection is set up in the project):");
        for (const std::string& s : Counts.Skipped) lines.push_back("   " + s);
    }
    lines.push_back("");
    return lines;
}

void Import_Menu_Settings()
{
    // The report's folder comes from DNA, so nothing is imported without it.
    if (!DNA) return;
    const std::string report = DNA->Vantrel_Config_Folder + "Menu_Import_Errors.txt";
    TMenu_Merge_Counts counts;
    if (Read_Opt_Bool("MENU_IMPORT", "GLOBAL", false)) Import_One(true, "FILE_NAME", counts);
    if (Read_Opt_Bool("MENU_IMPORT", "PROJECT", false)) Import_One(false, "PROJ_FILE_NAME", counts);
    const std::vector<std::string> lines = Menu_Import_Report(counts);
    if (lines.empty()) return;
    if (!Save_Text_List(report, &lines)) return;
    // The editor hook may be unset; the log then tells where the report is.
    if (Show_Text_File_Editor)
        Show_Text_File_Editor(report);
    else
        Log("Info: The import report is in " + report + ".");
}

// ======================================================================== reset

bool Reset_Menu_Settings()
{
    const bool G = Read_Opt_Bool("MENU_RESET", "GLOBAL", false);
    const bool P = Read_Opt_Bool("MENU_RESET", "PROJECT", false);
    // Both values are read before anything is reset, because the global reset runs first and the
    // project restore below is given them.
    const bool execute_scripts = Read_Opt_Bool("GENERAL", "EXECUTE_SCRIPTS", true);
    const int sessions = Read_Opt_Int("SYS", "SESSIONS", 1);
    if (!G && !P) return false;

    std::string msg = "Are you sure that you want to reset all of the ";
    if (G && !P) msg += "Global ";
    if (P && !G) msg += "Project ";
    msg += " program settings to their original default values?\nNote:\n"
           "   - All data that has not been stored will be lost.\n";
    if (G) msg += "   - The program will terminate and restart itself after restoring the default values.\n";
    const std::string title = G && P ? "Settings Restoration Confirmation"
                              : G    ? "Global Restoration Confirmation"
                                     : "Project Restoration Confirmation";
    // An answer other than Yes leaves the settings untouched.
    if (Message_Box(title, msg, mtError, mbYesNo) != mrYes) return false;

    // Becomes true for a global reset alone, so a reset of just the project returns false although
    // it was carried out.
    bool result = false;
    if (G && DNA) {
        Log("Restoring Global default settings ...");
        DNA->Reset_Global_INI();
        result = true;
    }
    if (P && Project) {
        Restore_Project_Defaults(execute_scripts, sessions);
        if (DNA) DNA->Write_Global_INI();
        // The order matters: the titles come after the restore, which could otherwise overwrite
        // them, and before the project file is written, so that they are saved with it.
        Apply_Default_Output_Titles();
        Project->UpdateProjectIniFile();
    }
    return result;
}

void Apply_Default_Output_Titles()
{
    if (!DNA) return;
    TText_Lines lines;
    if (!Load_Text_List(DNA->Vantrel_Tables_Folder + "Default_Output_Titles.txt", &lines)) return;
    for (const std::string& line : lines) {
        std::string section;
        // Blanks are dropped inside the name too, not just the padding: "MAP 3D" padded to 22
        // characters gives "MAP3D".
        for (char c : line.substr(0, 22))
            if (c != ' ') section += c;
        // A line of 22 characters or fewer has no title. The test also keeps substr(22) from
        // throwing on a shorter line.
        if (section.empty() || line.size() <= 22) continue;
        Write_Opt_String(nullptr, section, "OUTPUT_3D_GROUP", line.substr(22));
    }
}

// ======================================================================== script lines

std::string Split_Line_Keyword(std::string& Line)
{
    // For " run:<tab>a.txt" the tab becomes a blank, the keyword returned is "RUN:" and Line is
    // left as "a.txt". Without a colon Line still keeps the blanks for tabs and the trimming.
    for (char& c : Line)
        if (c == '\t') c = ' ';
    Line = Trim(Line);
    const std::size_t colon = Line.find(':');
    if (colon == std::string::npos) return std::string();
    const std::string keyword = Line.substr(0, colon + 1);
    Line = Trim(Line.substr(colon + 1));
    // Upper-cased through QString so that letters outside ASCII are converted as well.
    return QString::fromStdString(keyword).toUpper().toStdString();
}

void Parse_Define_Line(const std::string& Line, std::string& Section, std::string& Key, std::string& Value)
{
    Section.clear();
    Key.clear();
    Value.clear();
    if (Line.empty()) return;
    const std::size_t define = Line.find("DEFINE: ");
    // 8 is the length of "DEFINE: ", so reading starts right behind it.
    std::size_t i = define == std::string::npos ? 0 : define + 8;
    const std::size_t n = Line.size();
    // The position i is shared by reference, so each call goes on where the last one stopped. An
    // opening quote is left out of the token and lets it contain blanks: "My Section" in quotes
    // gives those 10 characters.
    auto token = [&]() -> std::string {
        while (i < n && Line[i] == ' ') ++i;
        std::size_t start = i;
        bool quoted = false;
        if (i < n && Line[i] == '"') {
            quoted = true;
            start = ++i;
        }
        std::size_t count = 0;
        while (i < n) {
            if (Line[i] == '"') {
                quoted = !quoted;
                ++i;
                continue;
            }
            if (Line[i] == ' ' && !quoted) break;
            ++count;
            ++i;
        }
        return Line.substr(start, count);
    };
    Section = token();
    // A line with nothing behind its section leaves Key and Value empty.
    if (i >= n) return;
    Key = token();
    while (i < n && Line[i] == ' ') ++i;
    // The value is not split at blanks, so it needs no quotes to keep them: GENERAL TITLE My Map
    // gives the value "My Map", with or without quotes around it.
    std::string rest = i < n ? Line.substr(i) : std::string();
    std::erase(rest, '"');
    Value = Trim(rest);
}
