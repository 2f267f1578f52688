/*
 * Counts the processors open to this process and searches query result tables, while the query
 * call itself reports failure on every use. The table helpers are static and use no object state:
 * ValueOfProp finds its column through IndexOfProp, then reads row 1. Get_Processor_Count wraps
 * the count and turns a standard exception into 1.
 */
#include "core/WMISystem.h"

#include "core/TextHelpers.h"
#include "platform/Dialogs.h"

#include <sched.h>
#include <unistd.h>

TWMISystem::TWMISystem() : NameSpace("root\\CIMV2") {}

int TWMISystem::GetWMI_Values(const std::string&, T2DimStrArray& WmiResults, int& instances, std::string& errinfo)
{
    WmiResults.clear();
    instances = 0;
    errinfo = "WMI is not available on this system.";
    return -1;
}

int TWMISystem::IndexOfProp(const T2DimStrArray& WmiResults, const std::string& Prop)
{
    if (WmiResults.empty()) return 0;
    const std::vector<std::string>& names = WmiResults.front();
    // Column 0 holds "Instance", so the search starts at 1 and leaves 0 free to mean not found.
    for (std::size_t c = 1; c < names.size(); ++c)
        if (Same_Text(names[c], Prop)) return static_cast<int>(c);
    return 0;
}

std::string TWMISystem::ValueOfProp(const T2DimStrArray& WmiResults, const std::string& Prop)
{
    const int c = IndexOfProp(WmiResults, Prop);
    // Covers a table with headers only and a first data row shorter than the header row.
    if (c == 0 || WmiResults.size() < 2 || static_cast<std::size_t>(c) >= WmiResults[1].size()) return std::string();
    return WmiResults[1][static_cast<std::size_t>(c)];
}

int TWMISystem::ProcessorCount()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return n;
    }
    // Reached when the affinity mask cannot be read; this counts online processors regardless of
    // affinity, and an error result of -1 becomes 1.
    const long n = sysconf(_SC_NPROCESSORS_ONLN);
    return n > 0 ? static_cast<int>(n) : 1;
}

int Get_Processor_Count(bool Quiet)
{
    try {
        return TWMISystem().ProcessorCount();
    } catch (const std::exception&) {
        if (!Quiet)
            Message_Box("Failed To Find The Number of Processors (CPU's)",
                        "Some modeling routines are multi-threaded and can benefit from using multiple CPU's.  You can "
                        "override the default setting of 1 CPU from the Tools | Preferences menu.\r\nWARNING: "
                        "Specifying more CPU's than are actually available will slow the processing. ",
                        mtError, {mbOK});
        return 1;
    }
}
