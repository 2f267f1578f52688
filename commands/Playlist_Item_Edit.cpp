/*
 * Prepares the INI settings that a playlist item runs with, and merges newly recorded option lines
 * into an item's content. A snapshot holds the global and project settings between Take and
 * Restore. Apply_Item_Pre_Run_Resets has to come before Write_Item_Options, because both write
 * settings and the resets would otherwise wipe out values that the item itself supplies.
 */
#include "commands/Playlist_Item_Edit.h"

#include "commands/Menu_Settings.h"
#include "commands/Playlist_Items.h"
#include "commands/Playlist_Runner.h"
#include "core/TextHelpers.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"

#include <algorithm>
#include <map>

void TPlaylist_INI_Snapshot::Take()
{
    // The flags tell an INI that was absent from one that was empty, so Restore does not overwrite
    // an INI opened since then with an empty list.
    fHave_Global = DNA && DNA->Global_INI;
    fGlobal = fHave_Global ? DNA->Global_INI->GetStrings() : std::vector<std::string>();
    fHave_Project = Project && Project->Ini();
    fProject = fHave_Project ? Project->Ini()->GetStrings() : std::vector<std::string>();
    fTaken = true;
}

void TPlaylist_INI_Snapshot::Restore()
{
    if (!fTaken) return;
    // These three options are read before the old lines return and written again afterwards, so a
    // change made since Take survives. If SHOW_ERRORS was true at Take and is false now, it stays
    // false.
    const bool show_errors = Read_Opt_Bool("SYS", "SHOW_ERRORS", true);
    const bool auto_resample = Read_Opt_Bool("SYS", "AUTO_RESAMPLE", false);
    const bool show_help = Read_Opt_Bool("SYS", "SHOW_HELP", true);
    if (fHave_Global && DNA && DNA->Global_INI) DNA->Global_INI->SetStrings(fGlobal);
    if (fHave_Project && Project && Project->Ini()) Project->Ini()->SetStrings(fProject);
    Write_Opt_Bool(nullptr, "SYS", "SHOW_ERRORS", show_errors);
    Write_Opt_Bool(nullptr, "SYS", "AUTO_RESAMPLE", auto_resample);
    Write_Opt_Bool(nullptr, "SYS", "SHOW_HELP", show_help);
    Forget();
}

void TPlaylist_INI_Snapshot::Forget()
{
    fGlobal.clear();
    fProject.clear();
    fHave_Global = fHave_Project = fTaken = false;
}

void Apply_Item_Pre_Run_Resets(const TIngredient& Item)
{
    const int command = static_cast<int>(Item.Command);
    const bool has_content = !Item.Content.empty();
    Write_Opt_Bool(nullptr, "SETUP_3D", "VE_ANIMATE", false);
    // With content, a missing key means off instead of whatever an earlier run left. An item
    // without content keeps the current setting.
    if (command == 345 && has_content) Write_Opt_Bool(nullptr, "IDATA_RESAMPLE", "LENGTH_WEIGHTED", false);
    if (command == 362 && has_content) Write_Opt_Bool(nullptr, "ISOPACH", "LABEL_THICKNESS", false);
    for (const auto& [section, key] : Source_Reset_Keys(command)) Write_Opt_Int(nullptr, section, key, 0);
    if (command == 1098) {
        Write_Opt_Int(nullptr, "INFRASTRUCTURE_QUICK", "DATA_SOURCE", 0);
        Write_Opt_String(nullptr, "INFRASTRUCTURE_QUICK", "OUTPUT_FILE", "");
        Write_Opt_Bool(nullptr, "INFRASTRUCTURE_QUICK", "OVERWRITE_OUTPUT", false);
        Write_Opt_Int(nullptr, "INFRASTRUCTURE_QUICK", "OBJECT_TYPE", 0);
    }
}

void Write_Item_Options(const TIngredient& Item)
{
    for (const std::string& line : Item.Content) {
        const std::string trimmed = Trim(line);
        if (trimmed.empty() || trimmed[0] == ':') continue;
        std::string section, key, value;
        Parse_Define_Line(line, section, key, value);
        Map_Legacy_Survey_Key(Item.Command, section, key);
        // The section is tested after the legacy mapping, which may change it. When a key occurs
        // twice, the later line wins.
        if (!section.empty()) Write_Opt_String(nullptr, section, key, value);
    }
    if (Item.Command == 814) Carry_Solid_Output_Name(Item.Content);
}

std::string First_Two_Words(const std::string& Line)
{
    // "one two three" gives "one two"; a line with fewer than two blanks is returned whole.
    const std::size_t first = Line.find(' ');
    if (first == std::string::npos) return Line;
    const std::size_t second = Line.find(' ', first + 1);
    return second == std::string::npos ? Line : Line.substr(0, second);
}

// With old lines "A x 1", "B y 2", "A x 3" and recorded lines "A x 9", "C z 4", "D w 5", the
// result is "A x 9", "B y 2", "D w 5", "C z 4". A match takes the first old position, and new
// lines follow at the end in reverse order.
void Merge_Recorded_Lines(std::vector<std::string>& Content, const std::vector<std::string>& Recorded, void (*Step)())
{
    // Old lines by their first two words; slots of removed duplicates are emptied, then dropped.
    std::map<std::string, std::vector<std::size_t>> index;
    for (std::size_t i = 0; i < Content.size(); ++i) index[Upper_Case(First_Two_Words(Content[i]))].push_back(i);
    std::vector<bool> removed(Content.size(), false);
    std::vector<std::string> added;
    for (const std::string& line : Recorded) {
        if (Step) Step();
        if (Trim(line).empty()) continue;
        auto found = index.find(Upper_Case(First_Two_Words(line)));
        if (found == index.end() || found->second.empty()) {
            added.push_back(line);
            continue;
        }
        std::vector<std::size_t>& slots = found->second;
        Content[slots.front()] = line;
        for (std::size_t k = 1; k < slots.size(); ++k) removed[slots[k]] = true;
        // The surviving slot stays indexed, so a later recorded line with the same two words
        // overwrites it again and the last one wins.
        slots.resize(1);
    }
    std::vector<std::string> merged;
    merged.reserve(Content.size() + added.size());
    for (std::size_t i = 0; i < Content.size(); ++i)
        if (!removed[i]) merged.push_back(std::move(Content[i]));
    merged.insert(merged.end(), added.rbegin(), added.rend());
    Content = std::move(merged);
}

bool Update_Frames_Skips(unsigned Command)
{
    static const unsigned skipped[] = {88, 158, 456, 488, 497, 633, 635, 659, 747, 797, 917, 989};
    return std::find(std::begin(skipped), std::end(skipped), Command) != std::end(skipped);
}
