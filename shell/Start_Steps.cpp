/*
 * Keeps two tables of callables, start steps keyed by name and file openers keyed by lower-cased
 * extension, which are filled at run time and searched on each run or open. Registering a key
 * again replaces its entry. A missing entry and one that ran and failed both answer false, so only
 * the logged line tells them apart.
 */
#include "shell/Start_Steps.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"

#include <map>

namespace {

std::map<std::string, TStart_Step>& Steps()
{
    // Created on first use, so a registration made while other static objects are being built
    // finds a ready table.
    static std::map<std::string, TStart_Step> steps;
    return steps;
}

std::map<std::string, TFile_Loader>& Loaders()
{
    static std::map<std::string, TFile_Loader> loaders;
    return loaders;
}

void Not_Built(const std::string& What) { Current_Logger->Add("Error: " + What + " is not built yet."); }

}  // namespace

void Register_Start_Step(const std::string& Name, TStart_Step Step)
{
    if (Step)
        Steps()[Name] = std::move(Step);
    else
        Steps().erase(Name);
}

bool Start_Step_Registered(const std::string& Name) { return Steps().count(Name) != 0; }

bool Run_Start_Step(const std::string& Name, const std::string& What)
{
    const auto it = Steps().find(Name);
    if (it == Steps().end()) {
        Not_Built(What);
        return false;
    }
    return it->second();
}

bool Run_Start_Step_Quietly(const std::string& Name, const std::string& What)
{
    const auto it = Steps().find(Name);
    if (it != Steps().end()) return it->second();
    if (Devavu) Devavu->Log_Message(What + " is not built yet.");
    return false;
}

void Register_File_Loader(const std::string& Extension, TFile_Loader Loader)
{
    // LoadFile lowers its extension in the same way, so ".Vn2D" and ".VN2D" both meet at ".vn2d".
    const std::string key = Lower_Case(Extension);
    if (Loader)
        Loaders()[key] = std::move(Loader);
    else
        Loaders().erase(key);
}

bool LoadFile(const std::string& FileName)
{
    const std::string ext = Extract_File_Ext(FileName);
    const auto it = Loaders().find(Lower_Case(ext));
    if (it == Loaders().end()) {
        // A name without an extension is reported as "Opening such files".
        Not_Built("Opening " + (ext.empty() ? std::string("such") : ext) + " files");
        return false;
    }
    return it->second(FileName);
}
