#pragma once
// What the real start-up leaves in every hook: each field of the executor's, the outputs' and
// the launcher's services, and each part of every Set_ hook a library declares, as installed or
// empty; the values behind Set_ functions that are no hooks; and the allow-list of the parts a
// later unit fills. The start-up test compares them with the Set_ declarations of the sources.

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

class TVN;

struct THook_Part {
    std::string Name;  // "Set_Item_Dialogs.Pick_Type", "TOutput_Services.Show_2D_Viewer"
    bool Installed = false;
};

// Every part after Install_Startup_Services and the main window Main.
std::vector<THook_Part> Startup_Hook_Parts(TVN& Main);

// The parts of the hooks of each group of libraries.
void Add_Base_Hook_Parts(std::vector<THook_Part>& Parts, TVN& Main);
void Add_Diagram_Hook_Parts(std::vector<THook_Part>& Parts, TVN& Main);
void Add_Modelling_Hook_Parts(std::vector<THook_Part>& Parts, TVN& Main);
void Add_Scene_Hook_Parts(std::vector<THook_Part>& Parts, TVN& Main);
void Add_Command_Hook_Parts(std::vector<THook_Part>& Parts, TVN& Main);

// Set_ functions that set a value, not a hook, with why.
const std::map<std::string, std::string>& Value_Setters();

// The parts left empty on purpose: each names the later unit that fills it.
const std::map<std::string, std::string>& Later_Unit_Hooks();

// The services structs' field counts from their sizes (every field is a std::function).
std::vector<std::pair<std::string, std::size_t>> Services_Field_Counts();

// Names of the free Set_ functions declared at the start of a line in the headers under Root
// (tests, benchmarks, fuzz targets and build trees left out).
std::set<std::string> Declared_Setters(const std::string& Root);

// Empties a hook that answers the one it replaces, and puts it back: whether one was there.
template <typename H>
bool Swapped_In(H (*Set)(H))
{
    H old = Set(H{});
    const bool on = static_cast<bool>(old);
    Set(std::move(old));
    return on;
}

// Whether an installed hook is the very function a library built (false when either is empty or
// something else, a stand-in, took its place).
template <typename R, typename... A>
bool Same_Function(const std::function<R(A...)>& Installed, const std::function<R(A...)>& Built)
{
    using P = R (*)(A...);
    const P* i = Installed.template target<P>();
    const P* b = Built.template target<P>();
    return i && b && *i == *b;
}

// A hook struct, emptied and put back the same way.
template <typename S, typename A>
S Swapped_Out(S (*Set)(A))
{
    S old = Set(S{});
    Set(old);
    return old;
}

