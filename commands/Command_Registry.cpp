#include "commands/Command_Registry.h"

#include "platform/Exceptions.h"
#include "settings/Logger.h"

namespace {

TCommand_Registry& Installed()
{
    static TCommand_Registry registry;
    return registry;
}

}  // namespace

void TCommand_Registry::Register(TCommand_Row Row)
{
    auto row = std::make_shared<const TCommand_Row>(std::move(Row));
    for (int n : row->Commands)
        if (by_number.count(n)) throw EInvalidOperation("Command " + std::to_string(n) + " is registered twice.");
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

TCommand_Registry& Command_Registry() { return Installed(); }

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

std::vector<int> Command_Range(int First, int Last)
{
    std::vector<int> out;
    for (int n = First; n <= Last; ++n) out.push_back(n);
    return out;
}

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
