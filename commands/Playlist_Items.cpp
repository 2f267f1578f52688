/*
 * Keeps a playlist as entries that each own one command with its script lines, and turns entries
 * into stream records and back. Items added from parameters or keyword lines end in the
 * Add_Ingredient_To_List overload that takes a vector, which appends the entry; pasted records
 * enter through Insert_From_Stream. Edits set the modified flag and call On_Changed, while
 * emptying the list clears the flag. The free functions supply item content from the open project
 * and adapt older settings lines.
 */
#include "commands/Playlist_Items.h"

#include "commands/Command_Columns.h"
#include "commands/Menu_Settings.h"
#include "commands/dmCommand.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VnUnits.h"
#include "platform/MemoryStream.h"
#include "plot2d/VNReadWrite.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/Text_Lines.h"
#include "settings/VnDNA.h"

#include <QDir>

#include <algorithm>
#include <array>

namespace {

std::string Project_Folder()
{
    return Project ? Include_Trailing_Separator(Project->Folder()) : std::string();
}

}  // namespace

// ---- the item ----

void TIngredient::Set_Command(std::uint32_t Number)
{
    Command = Number;
    Icon = Command_Icon_Of(static_cast<int>(Number));
}

// Load reads the fields in this same order, so the two must change together. The lines travel as
// one string with CR LF after each: A and B become "A\r\nB\r\n". The check state belongs to the
// entry, and Selected_To_Stream writes it right after this record.
void TIngredient::Save(TVNWriter& Writer) const
{
    Writer.WriteInteger(static_cast<std::int32_t>(Command));
    Writer.WriteString(Main_Parameter);
    std::string text;
    for (const std::string& line : Content) text += line + "\r\n";
    Writer.WriteString(text);
}

void TIngredient::Load(TVNReader& Reader)
{
    // The icon is not in the record, so Set_Command has to look it up again.
    Set_Command(static_cast<std::uint32_t>(Reader.ReadInteger()));
    Main_Parameter = Reader.ReadString();
    Content = Split_Text_Lines(Reader.ReadString());
}

// ---- the list ----

TPlaylist_Items::TPlaylist_Items() = default;
TPlaylist_Items::~TPlaylist_Items() = default;

// Current is a public field and may lie outside the list; Ingredients would throw for such an
// index.
TIngredient* TPlaylist_Items::Current_Ingredient() const
{
    return Current >= 0 && Current < Count() ? Ingredients(Current) : nullptr;
}

void TPlaylist_Items::Mark_Modified() { fModified = true; }

void TPlaylist_Items::Changed()
{
    if (On_Changed) On_Changed();
}

bool TPlaylist_Items::Add_Ingredient_To_List(std::uint32_t Command, const std::string& Main_Parameter,
                                             const std::string& Item_Caption, bool Activated, const std::string& Parameter)
{
    std::vector<std::string> lines;
    if (!Parameter.empty()) lines.push_back(Parameter);
    return Add_Ingredient_To_List(Command, Main_Parameter, Item_Caption, Activated, lines);
}

bool TPlaylist_Items::Add_Ingredient_To_List(std::uint32_t Command, const std::string& Main_Parameter,
                                             const std::string& Item_Caption, bool Activated,
                                             const std::vector<std::string>& Parameters)
{
    auto item = std::make_unique<TIngredient>();
    item->Main_Parameter = Main_Parameter.empty() ? Command_Long_Title_Of(static_cast<int>(Command)) : Main_Parameter;
    item->Set_Command(Command);
    item->Content = Parameters;
    TPlaylist_Entry entry;
    entry.Caption = Item_Caption;
    entry.Item = std::move(item);
    entry.Header = Command == Item_Comment;
    entry.Checked = Activated;
    fEntries.push_back(std::move(entry));
    Changed();
    Mark_Modified();
    return true;
}

// Splits St into a state word and an argument: "0 Drill site" gives an unchecked entry with "Drill
// site". The default branch returns true without adding anything, so a caller that must know
// whether an entry appeared compares Count, as Drop_Menu_Command does.
bool TPlaylist_Items::Add_Item_To_List(std::uint32_t Command, const std::string& St)
{
    std::string rest = Trim_Left(St);
    const bool enabled = Next_Word(rest) == "1";
    const std::string& argument = rest;
    switch (Command) {
    case Item_Backup_Database: case Item_Comment: case Item_Pause: case Item_Reset_Settings: case Item_Disable_Rows:
    case Item_Enable_Rows: case Item_Stop: case Item_Select_Subsite: case Item_Terminate: case Item_Enable_From_List:
        return Add_Ingredient_To_List(Command, argument, argument, enabled, std::string());
    case Item_Load_Datasheet: case Item_Save_Datasheet: case Item_Load_Dimensions: {
        const char* prefix = Command == Item_Load_Datasheet ? "Datasheet: " : Command == Item_Save_Datasheet ? "Save Datasheet: " : ": ";
        const std::string title = File_Item_Caption(prefix, argument);
        return Add_Ingredient_To_List(Command, title, title, enabled, Project_Relative_File(argument));
    }
    case Item_Set_Project_Folder: {
        const std::string title = Folder_Item_Caption("Set Project: ", argument);
        return Add_Ingredient_To_List(Command, title, title, enabled, argument);
    }
    // These two ignore the argument and copy the project's values now; later changes to the
    // project do not reach the item.
    case Item_Set_Dimensions: case Item_Project_Units: {
        const std::string title = Command_Long_Title_Of(static_cast<int>(Command));
        return Add_Ingredient_To_List(Command, title, title, enabled,
                                      Command == Item_Set_Dimensions ? Project_Dimension_Lines() : Project_Units_Lines());
    }
    case Item_New_Datasheet: return Add_Ingredient_To_List(Command, "New Datasheet", "New Datasheet", enabled, std::string());
    default: return true;
    }
}

std::unique_ptr<TMemoryStream> TPlaylist_Items::Selected_To_Stream() const
{
    auto stream = std::make_unique<TMemoryStream>();
    {
        // The inner block ends the writer before the stream is rewound and handed to the caller.
        TVNWriter writer(*stream, 4096);
        for (const TPlaylist_Entry& e : fEntries) {
            if (!e.Selected) continue;
            e.Item->Save(writer);
            writer.WriteBoolean(e.Checked);
        }
    }
    stream->SetPosition(0);
    return stream;
}

void TPlaylist_Items::Insert_From_Stream(TStream* Stream, int Position)
{
    if (!Stream) return;
    {
        TVNReader reader(*Stream, 4096);
        while (reader.Position() < Stream->Size()) {
            auto item = std::make_unique<TIngredient>();
            item->Load(reader);
            const bool checked = reader.ReadBoolean();
            // The test sees the list as grown so far, so two records with the same title also end
            // up with different captions.
            item->Main_Parameter = Unique_Item_Caption(item->Main_Parameter, 1);
            TPlaylist_Entry entry;
            entry.Caption = item->Main_Parameter;
            entry.Header = item->Command == Item_Comment;
            entry.Checked = checked;
            entry.Item = std::move(item);
            if (Position < 0 || Position >= Count()) {
                fEntries.push_back(std::move(entry));
            } else {
                fEntries.insert(fEntries.begin() + Position, std::move(entry));
                // Stepping on keeps the order: A, B and C inserted at 2 land at 2, 3 and 4.
                ++Position;
            }
        }
    }
    Mark_Modified();
    Changed();
}

// Among five entries, selecting indexes 2 and 4 gives 2, while selecting index 4 alone gives -1.
int TPlaylist_Items::Paste_Position() const
{
    for (int i = 0; i < Count(); ++i)
        if (fEntries[static_cast<std::size_t>(i)].Selected) return i == Count() - 1 ? -1 : i;
    return -1;
}

// An empty list returns early and keeps its file name. Otherwise the output pages close while the
// entries still exist, and the flag is cleared before Changed so that the listener sees an
// unmodified list.
void TPlaylist_Items::Delete_Entire_Playlist(bool Preserve_Outputs)
{
    if (fEntries.empty() || KeepPlaylist) return;
    if (!Preserve_Outputs && On_Close_Output_Tabs) On_Close_Output_Tabs();
    fEntries.clear();
    Current = -1;
    Playlist_File_Name.clear();
    Write_Opt_String(nullptr, "KVCL", "FILE_NAME", "");
    fModified = false;
    Changed();
}

// Index must be valid, since erase does not check it. Current keeps its number unless that is now
// past the end: 4 in a list of five becomes 3, and deleting the only entry gives -1.
void TPlaylist_Items::Delete_Entry(int Index)
{
    fEntries.erase(fEntries.begin() + Index);
    if (Current >= Count()) Current = Count() - 1;
    Mark_Modified();
    Changed();
}

// To is the place once the entry is taken out: moving 0 to 2 in A B C D gives B C A D. Current
// keeps its number, so a caller that follows the entry sets it, as Drop_Menu_Command does.
void TPlaylist_Items::Move_Entry(int From, int To)
{
    if (From == To) return;
    TPlaylist_Entry e = std::move(fEntries.at(static_cast<std::size_t>(From)));
    fEntries.erase(fEntries.begin() + From);
    fEntries.insert(fEntries.begin() + std::clamp(To, 0, Count()), std::move(e));
    Mark_Modified();
    Changed();
}

// A free caption comes back unchanged. With "Grid" and "Grid (1)" in the list and Start 1, "Grid"
// is tried, then "Grid (1)", and "Grid (2)" is returned.
std::string TPlaylist_Items::Unique_Item_Caption(const std::string& Caption, int Start) const
{
    std::string caption = Caption;
    for (int n = Start;; ++n) {
        const bool taken = std::any_of(fEntries.begin(), fEntries.end(), [&](const TPlaylist_Entry& e) { return e.Caption == caption; });
        if (!taken) return caption;
        // Cutting the old suffix first keeps numbers from piling up. Other bracketed text goes
        // too: a taken "Grid (old)" is tried next as "Grid (1)".
        const std::size_t open = caption.find('('), close = caption.find(')');
        if (open != std::string::npos && (close == std::string::npos || open < close))
            caption.erase(open == 0 ? 0 : open - 1);
        caption += " (" + std::to_string(n) + ")";
    }
}

std::string TPlaylist_Items::File_Item_Caption(const std::string& Prefix, const std::string& File_Name)
{
    return Prefix + Extract_File_Base(Extract_File_Name(File_Name));
}

std::string TPlaylist_Items::Folder_Item_Caption(const std::string& Prefix, const std::string& Folder)
{
    // With the root C:/Data, the folder C:/Data/North is shown as North; a folder beside the root
    // gets a path with ".." in it.
    const std::string root = DNA ? Include_Trailing_Separator(DNA->User_Root_Folder) : std::string();
    if (root.empty()) return Prefix + Exclude_Trailing_Separator(Folder);
    const QString relative = QDir(QString::fromStdString(root)).relativeFilePath(QString::fromStdString(Include_Trailing_Separator(Folder)));
    return Prefix + Exclude_Trailing_Separator(relative.toStdString());
}

// ---- plain functions ----

std::string Next_Word(std::string& Text)
{
    Text = Trim_Left(Text);
    if (Text.empty()) return std::string();
    const std::size_t blank = Text.find(' ');
    if (blank == std::string::npos) {
        std::string word = std::move(Text);
        // A moved-from string has an unspecified value, so Text is emptied explicitly for callers
        // that read on.
        Text.clear();
        return word;
    }
    std::string word = Text.substr(0, blank);
    Text = Trim_Left(std::string_view(Text).substr(blank + 1));
    return word;
}

bool Is_Special_Command(std::uint32_t Command)
{
    // The size is spelled out: removing a number without lowering 25 would leave a 0 in the table
    // and make command 0 special.
    static constexpr std::array<std::uint32_t, 25> special = {88,  931, 932, 12,  917, 989, 933, 811, 740, 488, 659, 456, 635,
                                                              633, 158, 190, 999, 965, 497, 747, 797, 731, 1095, 1094, 533};
    return std::find(special.begin(), special.end(), Command) != special.end();
}

// Gives four lines for each of the three axes, with the axis letter built into the key, or no
// lines without a project.
std::vector<std::string> Project_Dimension_Lines()
{
    std::vector<std::string> lines;
    if (!Project) return lines;
    for (const TDim* d : {&Project->X, &Project->Y, &Project->Z}) {
        const std::string axis(1, d->Direction());
        lines.push_back("PLAYLIST " + axis + "_MIN " + Float_To_Invariant_Text(d->Min));
        lines.push_back("PLAYLIST " + axis + "_MAX " + Float_To_Invariant_Text(d->Max));
        lines.push_back("PLAYLIST " + axis + "_SPACING " + Float_To_Invariant_Text(d->Spacing));
        lines.push_back("PLAYLIST " + axis + "_NODES " + std::to_string(d->Nodes));
    }
    return lines;
}

std::vector<std::string> Project_Units_Lines()
{
    if (!Project) return {};
    return {"PLAYLIST XY_UNITS " + Units_Enum_Name(Project->XYUnits()),
            "PLAYLIST Z_UNITS " + Units_Enum_Name(Project->ZUnits()),
            "PLAYLIST OUT_XY_UNITS " + Units_Enum_Name(Project->OutXYUnits()),
            "PLAYLIST LCS_LAT " + Float_To_Invariant_Text(Project->LCSOrigin().Y),
            "PLAYLIST LCS_LON " + Float_To_Invariant_Text(Project->LCSOrigin().X),
            "PLAYLIST SPC_ZONE " + std::to_string(Project->SPCZone()),
            "PLAYLIST UTM_DATUM " + std::to_string(Project->UTMDatum()),
            "PLAYLIST UTM_ZONE " + std::to_string(Project->UTMZone()),
            "PLAYLIST PJ_PARAMS " + Project->PJParams()};
}

std::string Project_Relative_File(const std::string& File_Name)
{
    const std::string folder = Project_Folder();
    if (!folder.empty() && Same_Text(Include_Trailing_Separator(Extract_File_Path(File_Name)), folder))
        return Extract_File_Name(File_Name);
    return File_Name;
}

void Map_Legacy_Survey_Key(std::uint32_t Command, const std::string& Section, std::string& Key)
{
    static const std::string prefix = "EXCEL_EXTRA_COLUMN_";
    if ((Command != 773 && Command != 774) || !Same_Text(Section, "SURVEY") || Key.size() < prefix.size() ||
        !Same_Text(std::string_view(Key).substr(0, prefix.size()), prefix))
        return;
    int number = -1;
    if (!Try_Settings_Int(Key.substr(prefix.size()), number)) number = -1;
    // The old number plus 4 indexes the column keys: EXCEL_EXTRA_COLUMN_8 gives 12 and becomes
    // "EXCEL_" with Keys[12]. Numbers below 8 or past the table leave Key alone, and so does a
    // suffix that is no number, since -1 gives 3.
    const int n = number + 4;
    const TCommand_Input_Columns columns = Get_Command_Input_Columns(static_cast<int>(Command));
    if (n >= 12 && n < static_cast<int>(columns.Keys.size())) Key = "EXCEL_" + columns.Keys[static_cast<std::size_t>(n)];
}

// A line that already sets OUTPUT_SOLID in the newer section wins wherever it stands, so the write
// waits until all lines are read. Among older lines the last counts, and found tells a blank value
// from no line.
void Carry_Solid_Output_Name(const std::vector<std::string>& Lines)
{
    std::string carried;
    bool found = false;
    for (const std::string& line : Lines) {
        std::string section, key, value;
        Parse_Define_Line(line, section, key, value);
        if (!Same_Text(key, "OUTPUT_SOLID")) continue;
        if (Same_Text(section, "ASCII_XYZG_2_SOLID")) return;
        if (Same_Text(section, "XYZG_2_SOLID")) {
            carried = value;
            found = true;
        }
    }
    if (found) Write_Opt_String(nullptr, "ASCII_XYZG_2_SOLID", "OUTPUT_SOLID", carried);
}
