#pragma once
// Playlist items: the item (a command with the script lines it runs with, or a special action),
// the ordered list of entries around them, the operations that add, name, copy and insert
// items, and the binary item stream of the clipboard and of drags within the list. The list is
// a plain model: the playlist page shows and edits it, and the batch runner and the tests use
// it without any window. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TMemoryStream;
class TStream;
class TVNReader;
class TVNWriter;

// The clipboard format of the item stream.
inline constexpr const char* Playlist_Item_Clipboard_Format = "CF_PLAY_LIST_ITEM";

// Command numbers of the special items.
enum : std::uint32_t {
    Item_Project_Units = 12, Item_Backup_Database = 88, Item_Comment = 158, Item_Notes = 190, Item_Load_Datasheet = 456,
    Item_New_Datasheet = 488, Item_Pause = 497, Item_Call_Playlist = 533, Item_Disable_Rows = 633, Item_Enable_Rows = 635,
    Item_Save_Datasheet = 659, Item_Sound = 731, Item_SQL_Statement = 740, Item_Stop = 747, Item_Terminate = 797,
    Item_Enable_From_List = 811, Item_Set_Project_Folder = 917, Item_Set_Dimensions = 931, Item_Load_Dimensions = 932,
    Item_Select_Subsite = 933, Item_Launch_Program = 965, Item_Reset_Settings = 989, Item_Copy_File = 999,
    Item_Create_Report = 1094, Item_Add_Report_Text = 1095
};

class TIngredient {
public:
    std::uint32_t Command = 0;
    std::int32_t Icon = -1;         // from the catalogue; never stored
    std::string Main_Parameter;     // the title
    std::vector<std::string> Content;

    // Sets Command and its icon.
    void Set_Command(std::uint32_t Number);
    // One record of the item stream without the check state.
    void Save(TVNWriter& Writer) const;
    // Reads a record's command, title and content (the old content is replaced).
    void Load(TVNReader& Reader);
};

struct TPlaylist_Entry {
    std::string Caption;
    std::unique_ptr<TIngredient> Item;
    bool Checked = false;   // the runner runs checked entries only
    bool Header = false;    // comment items: drawn without a check box
    bool Selected = false;
};

class TPlaylist_Items {
public:
    TPlaylist_Items();
    ~TPlaylist_Items();

    // ---- state ----
    bool CommandMode = false;   // a command script rather than a playlist
    bool KeepPlaylist = false;  // Delete_Entire_Playlist does nothing while set
    std::string Playlist_File_Name;
    int Current = -1;           // the current entry, -1 for none

    // Told after every change of the list (captions, buttons of the page).
    std::function<void()> On_Changed;
    // Closes the output pages before the list is emptied (the page installs it).
    std::function<void()> On_Close_Output_Tabs;

    int Count() const { return static_cast<int>(fEntries.size()); }
    TPlaylist_Entry& Entry(int Index) { return fEntries.at(static_cast<std::size_t>(Index)); }
    const TPlaylist_Entry& Entry(int Index) const { return fEntries.at(static_cast<std::size_t>(Index)); }
    TIngredient* Ingredients(int Index) const { return fEntries.at(static_cast<std::size_t>(Index)).Item.get(); }
    TIngredient* Current_Ingredient() const;
    bool Has_Unsaved_Changes() const { return fModified; }
    void Mark_Modified();
    void Clear_Modified() { fModified = false; }
    // "Playlist" or "Command Scipt" (sic), the word of captions and messages.
    std::string Kind_Word() const { return CommandMode ? "Command Scipt" : "Playlist"; }

    // ---- adding ----
    // An empty title becomes the command's long title (the caption stays as given).
    bool Add_Ingredient_To_List(std::uint32_t Command, const std::string& Main_Parameter, const std::string& Item_Caption,
                                bool Activated, const std::string& Parameter);
    bool Add_Ingredient_To_List(std::uint32_t Command, const std::string& Main_Parameter, const std::string& Item_Caption,
                                bool Activated, const std::vector<std::string>& Parameters);
    // An item from a state word and its argument (the one-line keyword form of the files).
    bool Add_Item_To_List(std::uint32_t Command, const std::string& St);

    // ---- copying ----
    std::unique_ptr<TMemoryStream> Selected_To_Stream() const;
    // Inserts the stream's records at Position (-1 appends), keeping their order.
    void Insert_From_Stream(TStream* Stream, int Position);
    // Where pasted records go: before the first selected entry, or at the end when nothing or
    // only the last entry is selected.
    int Paste_Position() const;

    void Delete_Entire_Playlist(bool Preserve_Outputs);
    void Delete_Entry(int Index);
    void Move_Entry(int From, int To);

    // ---- captions ----
    std::string Unique_Item_Caption(const std::string& Caption, int Start) const;
    static std::string File_Item_Caption(const std::string& Prefix, const std::string& File_Name);
    static std::string Folder_Item_Caption(const std::string& Prefix, const std::string& Folder);

private:
    void Changed();

    std::vector<TPlaylist_Entry> fEntries;
    bool fModified = false;
};

// Takes the first blank-separated word of Text; Text keeps the rest, leading blanks removed.
std::string Next_Word(std::string& Text);
// The 25 items of the page's Add menu.
bool Is_Special_Command(std::uint32_t Command);
// The content lines of the project items, from the open project.
std::vector<std::string> Project_Dimension_Lines();
std::vector<std::string> Project_Units_Lines();
// The file as an item line: a bare name when it lies in the project folder.
std::string Project_Relative_File(const std::string& File_Name);

// Older survey keys of commands 773 and 774 to the column keys of today.
void Map_Legacy_Survey_Key(std::uint32_t Command, const std::string& Section, std::string& Key);
// Command 814: the output solid of the older section carried into ASCII_XYZG_2_SOLID.
void Carry_Solid_Output_Name(const std::vector<std::string>& Lines);
