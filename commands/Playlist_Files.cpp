/*
 * Turns playlist items into keyword lines of text and back, and wraps both directions in the file
 * handling they need. Saving goes from Write_Playlist_File through Build_Script_Lines to a text
 * file, with the numbered backup taken first. Loading goes through Load_Playlist, which settles
 * whether the list is replaced or appended to before Load_Script_Lines parses the text and adds
 * the items. Writer and reader share one table of one-line keywords, so a keyword added there
 * works in both directions. The windows asked during a load come from a replaceable set of hooks
 * kept for the life of the program.
 */
#include "commands/Playlist_Files.h"

#include "commands/Legacy_Script_Update.h"
#include "commands/Menu_Settings.h"
#include "commands/Playlist_Items.h"
#include "commands/dmCommand.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "core/VNFiles_OS_Shell.h"
#include "platform/Dialogs.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/ProjectIniUpgrade.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"


namespace {

// A function-local static is built on first use, so hooks can be installed from other start-up
// code without depending on the order of static initialisation.
TPlaylist_Load_Hooks& Hooks()
{
    static TPlaylist_Load_Hooks hooks;
    return hooks;
}

struct TOne_Line_Kind {
    std::uint32_t Command;
    const char* Keyword;
};
constexpr TOne_Line_Kind kOne_Line[] = {
    {Item_Comment, "COMMENT:"}, {Item_New_Datasheet, "NEWDATA:"}, {Item_Pause, "PAUSE:"},
    {Item_Stop, "STOP:"},       {Item_Terminate, "TERMINATE:"},
};

// Null is the writer's signal that the item needs an EXECUTE block instead of a single line.
const char* One_Line_Keyword(std::uint32_t command)
{
    for (const TOne_Line_Kind& k : kOne_Line)
        if (k.Command == command) return k.Keyword;
    return nullptr;
}

std::string Block_Name(std::uint32_t command) { return Upper_Case(Command_Name_Of(static_cast<int>(command), false)); }

// A block ends at a line whose keyword is END:, never at a value that merely holds the text.
bool Is_End_Line(const std::string& line)
{
    std::string rest = line;
    return Split_Line_Keyword(rest) == "END:";
}

// Older builder names collapse into one command, so "pdfbuilder_cmd" becomes
// "DOCUMENTBUILDER_CMD". A name without the suffix gains it: "grid" becomes "GRID_CMD".
std::string Command_Name_As_Read(std::string name)
{
    name = Upper_Case(Trim(name));
    if (name == "HTMLBUILDER_CMD" || name == "PDFBUILDER_CMD" || name == "HTML_BUILDER_CMD" || name == "PDF_BUILDER_CMD")
        name = "DOCUMENTBUILDER_CMD";
    if (name.find("_CMD") == std::string::npos) name += "_CMD";
    return name;
}

bool Confirm_Save_Option() { return Read_Opt_Bool("SYS", "PLAYLIST_CONFIRM_SAVE", false); }

}  // namespace

std::vector<std::string> Build_Script_Lines(const TPlaylist_Items& Items, bool Selected_Only)
{
    std::vector<std::string> lines;
    for (int i = 0; i < Items.Count(); ++i) {
        const TPlaylist_Entry& e = Items.Entry(i);
        if (Selected_Only && !e.Selected) continue;
        const TIngredient& item = *e.Item;
        const std::string state = e.Checked ? "1" : "0";
        if (const char* keyword = One_Line_Keyword(item.Command)) {
            // An unchecked comment item with the parameter "Start" becomes "COMMENT: 0 Start". On
            // reading, the state digit is not split off here but passed on with the text to
            // Add_Item_To_List.
            lines.push_back(std::string(keyword) + " " + state + " " + item.Main_Parameter);
        } else {
            const std::string name = Block_Name(item.Command);
            lines.push_back("EXECUTE: " + state + " " + name + " " + item.Main_Parameter);
            lines.insert(lines.end(), item.Content.begin(), item.Content.end());
            lines.push_back("END: " + name);
        }
        lines.emplace_back();
    }
    return lines;
}

// Makes one forward pass in which i stands on a block's opening line and j searches for its END:
// line. Items are added as soon as they are complete, so those before a bad block stay in the
// list. Lines with an unknown keyword outside a block are passed over without being counted as
// skipped.
int Load_Script_Lines(TPlaylist_Items& Items, const std::vector<std::string>& Lines,
                      std::vector<TUnread_Playlist_Item>* Unread)
{
    int skipped = 0;
    // The message window of the reader goes to the run log in batch mode; the history names the
    // block by its line as well.
    const auto skip = [&](std::size_t line, const std::string& title, const std::string& why) {
        ++skipped;
        const std::string where = "Playlist line " + std::to_string(line + 1);
        const std::string error = "Error: " + where + ": " + why;
        if (Current_Logger) Current_Logger->Add(error);
        if (Unread) Unread->push_back({where + " (" + title + ")", error});
    };
    const std::size_t n = Lines.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::string& raw = Lines[i];
        // These markers are ignored only between items; inside a block the same lines are
        // collected as content.
        if (raw.empty() || raw[0] == '=' || raw[0] == ':') continue;
        if (Current_Logger) Current_Logger->Percent(static_cast<double>(i + 1), static_cast<double>(n));
        std::string argument = raw;
        const std::string keyword = Split_Line_Keyword(argument);

        bool one_line = false;
        for (const TOne_Line_Kind& k : kOne_Line)
            if (keyword == k.Keyword) {
                Items.Add_Item_To_List(k.Command, argument);
                one_line = true;
            }
        if (one_line) continue;

        std::uint32_t command = 0;
        bool enabled = true;
        std::string name;
        if (keyword == "EXECUTE:") {
            std::string word = Next_Word(argument);
            // The state digit is optional: "EXECUTE: 0 GRID_CMD Title" is disabled, while
            // "EXECUTE: GRID_CMD Title" is enabled because its first word is already the command.
            // A command name therefore cannot begin with 0 or 1.
            if (!word.empty() && (word[0] == '0' || word[0] == '1')) {
                enabled = word == "1";
                word = Next_Word(argument);
            }
            name = Command_Name_As_Read(word);
            std::string error;
            // Negative answers are raised to 0, the value tested below for an unknown command. The
            // test waits until the block's END: line has been found, so that reading can resume
            // after the block.
            command = static_cast<std::uint32_t>(std::max(0, Command_Number_Of(name, error)));
        } else if (keyword == "DATASHEET:" || keyword == "SAVEDATA:") {
            const std::string word = Next_Word(argument);
            enabled = !((!word.empty() && (word[0] == '0' || word[0] == '1')) && word != "1");
            command = keyword == "DATASHEET:" ? Item_Load_Datasheet : Item_Save_Datasheet;
            name = Block_Name(command);
        } else {
            continue;
        }
        const std::string title = argument;

        std::vector<std::string> content;
        std::size_t j = i + 1;
        // SQL lines keep their leading blanks because they are joined without a separator further
        // down. The name after END: is not compared with the block's own.
        for (; j < n && !Is_End_Line(Lines[j]); ++j)
            content.push_back(command == Item_SQL_Statement ? Lines[j] : Trim_Left(Lines[j]));
        // Without an END: line the rest of the file has been taken as this block's content, so
        // there is no place to resume and the loop ends. This case also switches the autoload
        // option off, which an unknown command does not.
        if (j >= n) {
            std::string bare = name;
            // "GRID_CMD" is shown as "GRID"; the length test keeps a name that is nothing but
            // "_CMD" from becoming empty.
            if (bare.size() > 4 && bare.compare(bare.size() - 4, 4, "_CMD") == 0) bare.erase(bare.size() - 4);
            Show_Error("Error Loading Playlist File", "The " + bare + " command is not terminated by an \"END:\" flag.");
            if (Read_Opt_Bool("SYS", "PLAYLIST_AUTOLOAD", false)) Write_Opt_Bool(nullptr, "SYS", "PLAYLIST_AUTOLOAD", false);
            skip(i, title, "the " + bare + " command of the item \"" + title +
                               "\" is not terminated by an \"END:\" flag; reading stopped there.");
            break;
        }
        if (command == 0) {
            Message_Dlg("Error loading Playlist: \"" + name + "\" is not a recognized command.  This item was skipped.", mtError,
                        {mbOK}, mrOk);
            skip(i, title, "\"" + name + "\" is not a recognized command; the item \"" + title + "\" was skipped.");
            // Moves to the END: line, and the loop's own increment then steps past it: with END:
            // at index 9, reading goes on at 10.
            i = j;
            continue;
        }
        i = j;
        // A statement spread over several lines becomes one content line: "SELECT *" and " FROM
        // wells" give "SELECT * FROM wells", where the blank comes from the second line's indent.
        if (command == Item_SQL_Statement && content.size() >= 2) {
            std::string joined;
            for (const std::string& c : content) joined += c;
            content = {joined};
        }
        Items.Add_Ingredient_To_List(command, title, title, enabled, content);
    }
    return skipped;
}

std::string Playlist_Backup_Name(const std::string& File_Name)
{
    // Without an open project there is no backup folder and the name is empty, which
    // Write_Playlist_File takes as a refusal to save.
    return Project ? Project_Ini_Backup_Name(File_Name, Include_Trailing_Separator(Project->BackupFolder())) : std::string();
}

bool Write_Playlist_File(TPlaylist_Items& Items, bool Make_Backup)
{
    const std::string file = Items.Playlist_File_Name;
    // The backup comes before the write, and a failure here returns with the old file untouched. A
    // first save has no old file and needs no backup.
    if (Make_Backup && File_Exists(file)) {
        const std::string backup = Playlist_Backup_Name(file);
        if (backup.empty()) {
            Message_Dlg("Could not create playlist backup: all 999 backup slots are occupied.", mtError, {mbOK}, mrOk);
            return false;
        }
        if (!Copy_File_Logged(file, backup, "playlist backup file")) {
            Message_Dlg("Could not create playlist backup \"" + backup + "\".", mtError, {mbOK}, mrOk);
            return false;
        }
    }
    TZap_Conversion_Result result;
    if (!Save_Text_Array(file, Build_Script_Lines(Items, false), QStringConverter::Utf8, &result)) {
        // The old file is kept; the list stays marked as unsaved.
        std::string reason;
        for (int m = 0; m < result.Message_Count(); ++m) reason += (reason.empty() ? "" : " ") + result.Messages(m).Text;
        Message_Dlg("Error: The " + Lower_Case(Items.Kind_Word()) + " \"" + file + "\" could not be saved." +
                        (reason.empty() ? std::string() : " " + reason),
                    mtError, {mbOK}, mrOk);
        return false;
    }
    if (Items.On_Changed) Items.On_Changed();
    if (Confirm_Save_Option()) Message_Dlg(file + " saved.", mtInformation, {mbOK}, mrOk);
    Items.Clear_Modified();
    return true;
}

// Returns the previous hooks so that a caller can put them back afterwards. The parameter has an
// underscore because Hooks is the accessor function here.
TPlaylist_Load_Hooks Set_Playlist_Load_Hooks(TPlaylist_Load_Hooks Hooks_)
{
    TPlaylist_Load_Hooks old = std::move(Hooks());
    Hooks() = std::move(Hooks_);
    return old;
}

int Ask_Replace_Or_Append()
{
    if (Hooks().Ask_Replace_Or_Append) return Hooks().Ask_Replace_Or_Append();
    TTaskDialog d;
    d.Caption = "Replace versus Append";
    d.Buttons = {{mrYes, "Replace entire Playlist with contents of new file.", ""},
                 {mrNo, "Append contents of new file to current Playlist.", ""},
                 {mrCancel, "Cancel", ""}};
    d.CommandLinks = true;
    // An unattended run gets Cancel as its answer, and a result other than the two choices also
    // maps to 0, so the list is left alone.
    d.BatchResult = mrCancel;
    d.Execute();
    return d.ModalResult == mrYes ? 1 : d.ModalResult == mrNo ? 2 : 0;
}

bool Load_Playlist(TPlaylist_Items& Items, const std::string& New_FileName, bool Prompt, bool Preserve_Outputs,
                   std::vector<TUnread_Playlist_Item>* Unread)
{
    // Checked before the list is touched, so a wrong name does not cost the user the current
    // items.
    if (!File_Exists(New_FileName)) {
        if (Current_Logger) Current_Logger->Add("Error: Playlist \"" + New_FileName + "\" does not exist.");
        return false;
    }
    Update_Legacy_Script_File(New_FileName);
    bool appended = false;
    // This path replaces the list without asking Close_Query, so unsaved changes are dropped. It
    // also leaves KVCL FILE_NAME alone, so an unattended run does not change which playlist is
    // remembered.
    if ((DNA && DNA->Playlist_Mode) || !Prompt) {
        Items.Delete_Entire_Playlist(Preserve_Outputs);
        Items.Playlist_File_Name = New_FileName;
    } else if (Items.Count() == 0) {
        Items.Playlist_File_Name = New_FileName;
        Write_Opt_String(nullptr, "KVCL", "FILE_NAME", New_FileName);
    } else {
        switch (Ask_Replace_Or_Append()) {
        case 1:
            // A refusal must return before the deletion below, while the current list is still
            // complete.
            if (Hooks().Close_Query && !Hooks().Close_Query(Items)) return false;
            Items.Delete_Entire_Playlist(Preserve_Outputs);
            Items.Playlist_File_Name = New_FileName;
            Write_Opt_String(nullptr, "KVCL", "FILE_NAME", New_FileName);
            break;
        // Appending keeps the list's own file name and the remembered one. The list then differs
        // from its file, which is why it is marked as modified at the end.
        case 2: appended = true; break;
        default: return false;
        }
    }
    if (Current_Logger) Current_Logger->Add("Loading " + Items.Kind_Word() + ": " + New_FileName);
    std::vector<std::string> lines;
    TZap_Conversion_Result result;
    bool whole = true;
    // A read failure does not return early: the list may already have been emptied, so the
    // selection, the change notice and the gauge still have to be brought up to date.
    if (!Load_Text_List(New_FileName, &lines, &result)) {
        if (Current_Logger) Current_Logger->Add("Error: Playlist \"" + New_FileName + "\" could not be read.");
        whole = false;
    }
    if (Load_Script_Lines(Items, lines, Unread) > 0) whole = false;
    if (Items.Count() > 0 && Items.Current < 0) Items.Current = 0;
    if (Items.On_Changed) Items.On_Changed();
    if (appended)
        Items.Mark_Modified();
    else
        Items.Clear_Modified();
    if (Current_Logger) Current_Logger->Hide_Gauges();
    return whole;
}

void Load_Previous_Playlist(TPlaylist_Items& Items)
{
    const std::string file = Read_Opt_Filename("KVCL", "FILE_NAME", "");
    const std::string folder = Project ? Include_Trailing_Separator(Project->Folder()) : std::string();
    // Both folders get a trailing separator so that they compare alike however they were stored. A
    // playlist in a subfolder of the project does not match.
    if (!file.empty() && !folder.empty() && Same_Text(Include_Trailing_Separator(Extract_File_Path(file)), folder) &&
        File_Exists(file)) {
        // Prompt is true, yet an empty list is filled without a question.
        Load_Playlist(Items, file, true, false);
        return;
    }
    Items.Playlist_File_Name = "untitled";
    if (Items.On_Changed) Items.On_Changed();
}
