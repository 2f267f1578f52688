/*
 * Keeps the writer entries in one map by command number; registering a number again replaces its
 * entry.
 */
#include "commands/KML_Writers.h"

#include <map>

namespace {

std::map<int, TKML_Writer_Entry>& Registry()
{
    static std::map<int, TKML_Writer_Entry> r;
    return r;
}

}  // namespace

void Register_KML_Writer(int Command, TKML_Writer_Entry Entry) { Registry()[Command] = std::move(Entry); }

const TKML_Writer_Entry* Find_KML_Writer(int Command)
{
    const auto it = Registry().find(Command);
    // The pointer outlives registrations of other commands, because map nodes do not move, but not
    // Clear_KML_Writers.
    return it == Registry().end() ? nullptr : &it->second;
}

void Clear_KML_Writers() { Registry().clear(); }

bool Is_Google_Earth_Table_Command(int Command)
{
    // Two numbers inside the range are left out.
    if (Command >= 366 && Command <= 416) return Command != 402 && Command != 408;
    switch (Command) {
    case 144: case 564: case 575: case 577: case 579: case 914: case 915: case 1041: return true;
    default: return false;
    }
}
