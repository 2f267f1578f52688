/*
 * Carries out actions on a playlist passed in by the caller: writing it out, loading files or
 * edited text into it, adding special or dropped commands, and naming report-text items. The
 * list's own methods do the adding, deleting and moving, while the script reader and writer handle
 * the file format. Those take the list itself, so the functions here save its file name
 * beforehand, or its modified state where needed, and put them back afterwards. The last function
 * asks the user about a report that cannot be replaced.
 */
#include "commands/Playlist_Page_Actions.h"

#include "commands/Master_Outputs.h"
#include "commands/Output_Services.h"
#include "commands/Playlist_Files.h"
#include "commands/Playlist_Items.h"
#include "commands/Playlist_Report_Text.h"
#include "commands/dmCommand.h"
#include "core/Atomic_Output.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Dialogs.h"
#include "platform/MemoryStream.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <QString>

#include <algorithm>

namespace {

std::string Project_Folder()
{
    return Project ? Include_Trailing_Separator(Project->Folder()) : std::string();
}

void Log_Line(const std::string& Line)
{
    if (Current_Logger) Current_Logger->Add(Line);
}

}  // namespace

// ======================================================================== files

std::string Summary_Report_File() { return Project_Folder() + "Untitled.RTF"; }

bool Export_Summary_Report(const TPlaylist_Items& Items, const std::string& File_Name)
{
    // Any answer but Yes leaves the existing file untouched and returns false.
    if (File_Exists(File_Name) &&
        Message_Dlg("The file \"" + File_Name + "\" already exists. Do you want to replace it?", mtConfirmation,
                    mbYesNo, mrNo) != mrYes)
        return false;
    std::vector<std::string> titles;
    for (int i = 0; i < Items.Count(); ++i) {
        const TIngredient* item = Items.Ingredients(i);
        titles.push_back(item ? item->Main_Parameter : Items.Entry(i).Caption);
    }
    try {
        TMemoryStream stream(Rtf_Document(titles));
        Atomic_Write_Stream(File_Name, &stream, "summary report");
    } catch (const std::exception&) {
        Log_Line("Error: Unable to create report (" + File_Name +
                 ").  File may be open within another program (e.g. Microsoft Word).");
        return false;
    }
    // Opening stands outside the try block, so trouble with the viewer is not logged as a failed
    // write.
    Open_Output_File(File_Name);
    return true;
}

// The writer gets no file name of its own, so the list carries File_Name during the call. The
// catch block gives the old name back before rethrowing; otherwise a failed export would leave the
// list tied to the export file.
bool Export_Command_Script(TPlaylist_Items& Items, const std::string& File_Name)
{
    const std::string own_name = Items.Playlist_File_Name;
    const bool modified = Items.Has_Unsaved_Changes();
    Items.Playlist_File_Name = File_Name;
    bool written = false;
    try {
        written = Write_Playlist_File(Items, false);
    } catch (...) {
        Items.Playlist_File_Name = own_name;
        if (modified) Items.Mark_Modified();
        throw;
    }
    // The flag is put back as it was, because writing a copy does not save the list under its own
    // name.
    Items.Playlist_File_Name = own_name;
    if (modified)
        Items.Mark_Modified();
    else
        Items.Clear_Modified();
    return written;
}

void Import_Menu_File(TPlaylist_Items& Items, const std::string& File_Name)
{
    const std::string own_name = Items.Playlist_File_Name;
    // The last-playlist setting must not come to name the imported file either.
    const bool have_settings = DNA && DNA->Global_INI;
    // Read before the load and written back after it. Both steps need the global settings, so
    // without them the setting is neither read nor written.
    const std::string last_playlist = have_settings ? Read_Opt_String("KVCL", "FILE_NAME", "") : std::string();
    Load_Playlist(Items, File_Name, true, false);
    Items.Playlist_File_Name = own_name;
    if (have_settings) Write_Opt_String(nullptr, "KVCL", "FILE_NAME", last_playlist);
    Items.Mark_Modified();
}

// ======================================================================== the list as text

std::string Playlist_List_Name(const TPlaylist_Items& Items)
{
    if (Items.Playlist_File_Name.empty()) return "Unnamed " + Items.Kind_Word();
    return "'" + Change_File_Ext(Extract_File_Name(Items.Playlist_File_Name), "") + "' " + Items.Kind_Word();
}

// Entries go one by one because Delete_Entire_Playlist would also clear the file name and would do
// nothing under KeepPlaylist. Counting down keeps the remaining indexes valid. Lines that yield no
// item leave an empty list with Current at -1.
void Replace_Items_From_Text(TPlaylist_Items& Items, const std::vector<std::string>& Lines)
{
    for (int i = Items.Count() - 1; i >= 0; --i) Items.Delete_Entry(i);
    Load_Script_Lines(Items, Lines);
    Items.Current = Items.Count() > 0 ? 0 : -1;
    Items.Mark_Modified();
}

// Traced with A B C D E and B and D selected: places are 1 and 3, and deleting from the highest
// down leaves A C E. If the lines add P Q R at the end, P moves from 3 to 1 and Q from 4 to 3,
// giving A P C Q E R. P and Q are then selected, P is current, and the surplus R stays last.
void Replace_Selected_From_Text(TPlaylist_Items& Items, const std::vector<std::string>& Lines)
{
    std::vector<int> places;
    for (int i = 0; i < Items.Count(); ++i)
        if (Items.Entry(i).Selected) places.push_back(i);
    for (auto it = places.rbegin(); it != places.rend(); ++it) Items.Delete_Entry(*it);
    const int first_new = Items.Count();
    Load_Script_Lines(Items, Lines);
    const int added = Items.Count() - first_new;
    // Moving new item k from the end block to a lower place leaves the later new items where they were.
    const int moved = std::min(added, static_cast<int>(places.size()));
    for (int k = 0; k < moved; ++k) Items.Move_Entry(first_new + k, places[static_cast<std::size_t>(k)]);
    for (int i = 0; i < Items.Count(); ++i) Items.Entry(i).Selected = false;
    for (int k = 0; k < moved; ++k) Items.Entry(places[static_cast<std::size_t>(k)]).Selected = true;
    Items.Current = moved > 0 ? places.front() : -1;
    Items.Mark_Modified();
}

// ======================================================================== special items

std::vector<std::string> Select_Subsite_Lines()
{
    // The stored flag is rewritten as 1 or 0, and absent settings count as false and 0. Without a
    // project the NAME line carries no name.
    return {"SUBSITE_DIMENSIONS ENABLE_BOREHOLES 1",
            std::string("SUBSITE_DIMENSIONS DISABLE_BOREHOLES ") +
                (Read_Opt_Bool("SUBSITE_DIMENSIONS", "DISABLE_BOREHOLES", false) ? "1" : "0"),
            "SUBSITE_DIMENSIONS DIMENSION_BUFFER " +
                Float_To_Invariant_Text(Read_Opt_Float("SUBSITE_DIMENSIONS", "DIMENSION_BUFFER", 0)),
            "SUBSITE_DIMENSIONS NAME " + (Project ? Project->SiteName : std::string())};
}

bool Add_Direct_Special_Item(TPlaylist_Items& Items, std::uint32_t Command)
{
    const auto add = [&Items, Command](const std::string& Title, const std::vector<std::string>& Lines) {
        return Items.Add_Ingredient_To_List(Command, Title, Title, true, Lines);
    };
    switch (Command) {
    // The "1 " is the state word that makes the entry checked; Add_Item_To_List takes title and
    // content itself.
    case Item_Set_Dimensions: case Item_Project_Units: return Items.Add_Item_To_List(Command, "1 ");
    case Item_Reset_Settings: return add("Reset Project Settings", {});
    case Item_Select_Subsite: return add("Set to Subsite", Select_Subsite_Lines());
    case Item_Enable_From_List: return add("Enable/Disable Boreholes from List", {});
    case Item_New_Datasheet: return add("New Datasheet", {});
    case Item_Enable_Rows: return add("Enable All Datasheet Rows", {});
    case Item_Disable_Rows: return add("Disable All Datasheet Rows", {});
    case Item_Stop: return add("Stop", {});
    case Item_Terminate: return add("Terminate", {});
    default: return false;
    }
}

bool Drop_Menu_Command(TPlaylist_Items& Items, std::uint32_t Command, int Position)
{
    // The title is chosen before the item is added, as the new entry could otherwise count as a
    // holder of its own caption.
    const std::string title = Items.Unique_Item_Caption(Command_Long_Title_Of(static_cast<int>(Command)), 1);
    const int before = Items.Count();
    switch (Command) {
    case Item_Project_Units: case Item_Set_Dimensions: Items.Add_Item_To_List(Command, "1 " + title); break;
    case Item_SQL_Statement:
        Items.Add_Ingredient_To_List(Command, title, title, true, std::string("GENERAL SQL_STMNT  "));
        break;
    case Item_Set_Project_Folder:
        Items.Add_Ingredient_To_List(Command, title, title, true, Project ? Project->Folder() : std::string());
        break;
    case Item_Select_Subsite: Add_Direct_Special_Item(Items, Command); break;
    default: Items.Add_Ingredient_To_List(Command, title, title, true, std::vector<std::string>{}); break;
    }
    // The steps below treat the last entry as the new one, which holds only when exactly one was
    // added.
    if (Items.Count() != before + 1) return Items.Count() > before;
    int at = Items.Count() - 1;
    // Some branches above set a fixed or plain long title, so the unique one is written over
    // caption and title here.
    Items.Entry(at).Caption = title;
    if (TIngredient* item = Items.Ingredients(at)) item->Main_Parameter = title;
    // A negative Position, or one at or past the new entry, leaves it at the end.
    if (Position >= 0 && Position < at) {
        Items.Move_Entry(at, Position);
        at = Position;
    }
    for (int i = 0; i < Items.Count(); ++i) Items.Entry(i).Selected = i == at;
    Items.Current = at;
    Items.Mark_Modified();
    return true;
}

// ======================================================================== report-text items

std::string Report_Text_Caption(const std::vector<std::string>& Lines, bool& Decoded)
{
    Decoded = false;
    std::string text;
    try {
        text = Report_Text_Of(Lines);
    } catch (const std::exception&) {
        return "...";
    }
    Decoded = true;
    // Cutting happens on the QString because 36 bytes of UTF-8 could end inside a character. A
    // text of 40 plain letters becomes 36 and "...", one of exactly 36 stays whole, and a CR LF
    // pair turns into two blanks.
    QString one_line = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    one_line.replace(QChar('\r'), QChar(' ')).replace(QChar('\n'), QChar(' '));
    if (one_line.size() > 36) one_line = one_line.left(36) + "...";
    return one_line.toStdString();
}

// The caption follows the content even when decoding fails, but the title is then kept. The
// listener is told once after the loop, and only if a caption differs. The modified flag is not
// touched, since these names are derived from the content.
void Refresh_Report_Text_Items(TPlaylist_Items& Items)
{
    bool changed = false;
    for (int i = 0; i < Items.Count(); ++i) {
        TIngredient* item = Items.Ingredients(i);
        if (!item || item->Command != Item_Add_Report_Text) continue;
        bool decoded = false;
        const std::string caption = Report_Text_Caption(item->Content, decoded);
        if (decoded) item->Main_Parameter = caption;
        if (Items.Entry(i).Caption != caption) changed = true;
        Items.Entry(i).Caption = caption;
    }
    if (changed && Items.On_Changed) Items.On_Changed();
}

std::string Report_Text_Hint(const std::vector<std::string>& Lines)
{
    try {
        return Report_Text_Of(Lines);
    } catch (const std::exception&) {
        return "Unable to decode report text.";
    }
}

// ======================================================================== the report writer's question

bool Retry_Report_Replace(const std::string& File_Name, int Code)
{
    // Returning before the dialog keeps a command-line run from waiting for an answer.
    if (DNA && DNA->Playlist_Mode) return false;
    // A code not listed gets the general sentence, and its number still appears at the end of the
    // message.
    const char* reason = Code == 5    ? "Access is denied."
                         : Code == 32 ? "The file is in use by another program."
                         : Code == 33 ? "Part of the file is locked by another program."
                                      : "The file could not be replaced.";
    const std::string gap = "\r\n\r\n";
    const std::string text =
        "Cannot replace report \"" + File_Name + "\"." + gap +
        "Close this document in Word, LibreOffice, or another application. If it is not open, check that the file and "
        "folder are writable." + gap +
        "The completed report is ready. Click Retry to save it without rerunning the playlist, or Cancel to skip this "
        "report." + gap + reason + " (error " + std::to_string(Code) + ")";
    return Message_Dlg(text, mtWarning, {mbRetry, mbCancel}, mrCancel) == mrRetry;
}
