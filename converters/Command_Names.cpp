#include "converters/Command_Names.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

bool Ends_With_Text(const std::string& s, const std::string& tail)
{
    return s.size() >= tail.size() && Same_Text(std::string_view(s).substr(s.size() - tail.size()), tail);
}

const TCommand_Name_Table& Installed_Table()
{
    static const TCommand_Name_Table table = Read_Command_Name_Table(Command_Names_File());
    return table;
}

}  // namespace

TCommand_Name_Table Read_Command_Name_Table(const std::string& file_name)
{
    std::ifstream in(file_name, std::ios::binary);
    if (!in) throw EFOpenError("The command name table cannot be read: " + file_name);
    TCommand_Name_Table table;
    std::string line, part;
    int number = 0;
    const auto fail = [&](const std::string& why) {
        throw EConvertError(file_name + " line " + std::to_string(number) + ": " + why);
    };
    while (std::getline(in, line)) {
        ++number;
        line = Trim(line);
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            if (line != "[Current]" && line != "[Legacy]") fail("unknown part " + line);
            part = line;
            continue;
        }
        if (part == "[Current]") {
            if (line.find_first_of(" \t") != std::string::npos) fail("a current name is one word: " + line);
            table.Current.push_back(line);
        } else if (part == "[Legacy]") {
            std::istringstream words(line);
            std::string from, to, extra;
            if (!(words >> from >> to) || (words >> extra)) fail("a legacy line is an older and a current name: " + line);
            table.Legacy.emplace_back(from, to);
        } else {
            fail("a name outside [Current] and [Legacy]: " + line);
        }
    }
    if (in.bad()) throw EReadError("The command name table cannot be read: " + file_name);
    return table;
}

std::string Command_Names_File()
{
    const char* tables = std::getenv("VANTREL_TABLES");
    const std::string folder = tables && *tables ? std::string(tables) : Include_Trailing_Separator(Exe_Folder()) + "tables";
    return Include_Trailing_Separator(folder) + "Command_Names.txt";
}

void TCommand_Name_List::Add(const std::string& name)
{
    const std::string upper = Upper_Case(name);
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), upper,
                                     [](const TEntry& e, const std::string& u) { return e.Upper < u; });
    if (at != entries_.end() && at->Upper == upper) return;
    entries_.insert(at, TEntry{name, upper, Command_Name_Key(name)});
}

void TCommand_Name_List::Add_All(const std::vector<std::string>& names)
{
    for (const std::string& name : names) entries_.push_back(TEntry{name, Upper_Case(name), Command_Name_Key(name)});
    // The first of equal names stays, as with one Add after the other.
    std::stable_sort(entries_.begin(), entries_.end(), [](const TEntry& a, const TEntry& b) { return a.Upper < b.Upper; });
    entries_.erase(std::unique(entries_.begin(), entries_.end(), [](const TEntry& a, const TEntry& b) { return a.Upper == b.Upper; }),
                   entries_.end());
}

const std::string* TCommand_Name_List::Find(const std::string& name) const
{
    const std::string upper = Upper_Case(name);
    const auto at = std::lower_bound(entries_.begin(), entries_.end(), upper,
                                     [](const TEntry& e, const std::string& u) { return e.Upper < u; });
    return at != entries_.end() && at->Upper == upper ? &at->Name : nullptr;
}

void Fill_Current_Command_Names(TCommand_Name_List& list) { list.Add_All(Installed_Table().Current); }

const TCommand_Name_List& Current_Command_Names()
{
    static const TCommand_Name_List list = [] {
        TCommand_Name_List l;
        Fill_Current_Command_Names(l);
        return l;
    }();
    return list;
}

std::string Legacy_Command_Rename(const std::string& name)
{
    const std::string key = Upper_Case(Trim(name));
    for (const auto& [from, to] : Installed_Table().Legacy)
        if (Upper_Case(from) == key) return to;
    return std::string();
}

std::string Command_Name_Key(const std::string& name)
{
    std::string s = Upper_Case(Trim(name));
    if (Ends_With_Text(s, "_CMD")) s.resize(s.size() - 4);
    std::string key;
    for (char c : s)
        if (c != '_' && c != '-' && c != ' ') key += c;
    return key;
}

bool Resolve_Command_Name(const std::string& name, const TCommand_Name_List& list, std::string& resolved)
{
    const std::string renamed = Legacy_Command_Rename(name);
    if (!renamed.empty()) {
        resolved = renamed;
        return true;
    }
    const std::string upper = Upper_Case(Trim(name));
    const std::string with_cmd = Ends_With_Text(upper, "_CMD") ? upper : upper + "_CMD";
    if (const std::string* entry = list.Find(with_cmd)) {
        resolved = *entry;
        return true;
    }
    const std::string key = Command_Name_Key(name);
    const std::string* match = nullptr;
    int matches = 0;
    for (int i = 0; i < list.Count(); ++i) {
        if (list.Key(i) != key) continue;
        match = &list.Name(i);
        ++matches;
    }
    if (matches == 1) {
        resolved = *match;
        return true;
    }
    resolved = upper;
    return false;
}
