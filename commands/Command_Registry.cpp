/*
 * Keeps the process-wide table of commands: rows that can be run, and the pages, features and
 * columns declared beside them, each in its own map keyed by number. Registering and declaring
 * check the numbers before touching a map, so a refused call leaves the registry as it was.
 * Lookups answer null or an empty flag set for unknown numbers. There is no locking, so filling
 * and replacing must be over before other threads read.
 */
#include "commands/Command_Registry.h"

#include "platform/Exceptions.h"
#include "settings/Logger.h"

#include <set>

namespace {

// Built on first use, so it is ready even for a caller that runs during static initialisation.
TCommand_Registry& Installed()
{
    static TCommand_Registry registry;
    return registry;
}

// Raises when one of Commands already has the aspect (or appears twice in Commands).
template <typename T>
void Check_Undeclared(const std::map<int, T>& Declared, const std::vector<int>& Commands, const char* Aspect)
{
    std::set<int> seen;
    for (int n : Commands)
        if (Declared.count(n) || !seen.insert(n).second)
            throw EInvalidOperation("Command " + std::to_string(n) + " declares its " + Aspect + " twice.");
}

}  // namespace

void TCommand_Registry::Register(TCommand_Row Row)
{
    auto row = std::make_shared<const TCommand_Row>(std::move(Row));
    for (int n : row->Commands)
        if (by_number.count(n)) throw EInvalidOperation("Command " + std::to_string(n) + " is registered twice.");
    // The numbers of a row share one immutable record; the map takes its copies of the pointer
    // before the last line moves it away.
    for (int n : row->Commands) by_number[n] = row;
    rows.push_back(std::move(row));
}

const TCommand_Row* TCommand_Registry::Find(int Command) const
{
    const auto it = by_number.find(Command);
    return it == by_number.end() ? nullptr : it->second.get();
}

std::vector<int> TCommand_Registry::Commands() const
{
    std::vector<int> out;
    for (const auto& [n, row] : by_number) out.push_back(n);
    return out;
}

void TCommand_Registry::Declare_Pages(std::vector<int> Commands, std::vector<TPage_Entry> Entries)
{
    Check_Undeclared(pages, Commands, "pages");
    auto row = std::make_shared<const TCommand_Pages_Row>(TCommand_Pages_Row{std::move(Commands), std::move(Entries)});
    // Reads the numbers from the row because Commands was moved into it above.
    for (int n : row->Numbers) pages[n] = row;
    page_rows.push_back(std::move(row));
}

void TCommand_Registry::Declare_Features(std::vector<int> Commands, TCommand_Features Features)
{
    Check_Undeclared(features, Commands, "features");
    for (int n : Commands) features[n] = Features;
}

void TCommand_Registry::Declare_Columns(std::vector<int> Commands, TColumn_Declaration Columns)
{
    Check_Undeclared(columns, Commands, "columns");
    auto declared = std::make_shared<const TColumn_Declaration>(std::move(Columns));
    for (int n : Commands) columns[n] = declared;
}

const TCommand_Pages_Row* TCommand_Registry::Pages_Of(int Command) const
{
    const auto it = pages.find(Command);
    return it == pages.end() ? nullptr : it->second.get();
}

std::vector<std::reference_wrapper<const TCommand_Pages_Row>> TCommand_Registry::Page_Rows() const
{
    std::vector<std::reference_wrapper<const TCommand_Pages_Row>> out;
    for (const auto& row : page_rows) out.push_back(std::cref(*row));
    return out;
}

TCommand_Features TCommand_Registry::Features_Of(int Command) const
{
    const auto it = features.find(Command);
    return it == features.end() ? TCommand_Features() : it->second;
}

const TColumn_Declaration* TCommand_Registry::Columns_Of(int Command) const
{
    const auto it = columns.find(Command);
    return it == columns.end() ? nullptr : it->second.get();
}

// The set merges the three aspects, so a number with both pages and features appears once. Numbers
// that only have a row are left out.
std::vector<int> TCommand_Registry::Declared_Commands() const
{
    std::set<int> out;
    for (const auto& [n, row] : pages) out.insert(n);
    for (const auto& [n, flags] : features) out.insert(n);
    for (const auto& [n, declared] : columns) out.insert(n);
    return std::vector<int>(out.begin(), out.end());
}

TCommand_Registry& Command_Registry() { return Installed(); }

// The old contents move out whole, so row pointers obtained earlier stay valid while the caller
// keeps the returned registry. References from Command_Registry now see the new contents.
TCommand_Registry Set_Command_Registry(TCommand_Registry Registry)
{
    TCommand_Registry old = std::move(Installed());
    Installed() = std::move(Registry);
    return old;
}

TCommand_Row No_Op_Row(std::vector<int> Commands)
{
    TCommand_Row row;
    row.Commands = std::move(Commands);
    row.Body = [](TMaster_Compiler&, TCommand_Context&) { return true; };
    return row;
}

// Both ends are included: 3 and 5 give 3, 4, 5. First above Last gives an empty list.
std::vector<int> Command_Range(int First, int Last)
{
    std::vector<int> out;
    for (int n = First; n <= Last; ++n) out.push_back(n);
    return out;
}

// Only exceptions derived from std::exception are turned into a log line and false; others pass
// through to the caller.
bool Run_Guarded_Step(const std::function<void()>& Step)
{
    try {
        Step();
        return true;
    } catch (const std::exception& e) {
        Current_Logger->Add(std::string("Error: ") + e.what());
        return false;
    }
}
