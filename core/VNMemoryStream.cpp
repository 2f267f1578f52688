/*
 * Keeps a program-wide list of the creators of living streams and prints what is left of it to
 * standard error when the program ends. The constructor adds an entry and the destructor takes one
 * out, both under the registry's lock, so streams may come and go on several threads. Once the
 * report has run, the released flag makes both leave the list alone.
 */
#include "core/VNMemoryStream.h"

#include "core/TextHelpers.h"

#include <cstdio>
#include <mutex>

namespace {

struct Registry {
    std::mutex lock;
    std::vector<std::string> entries;
    bool released = false;
};

// Never destroyed: streams of static lifetime may outlive the exit report.
Registry& registry()
{
    static Registry* r = new Registry;
    return *r;
}

struct Exit_Report {
    ~Exit_Report() { Report_Unfreed_Streams(); }
};

// Made by the first stream, so it is destroyed after every stream of static lifetime.
void arm_exit_report() { static Exit_Report report; }

} // namespace

TVNMemoryStream::TVNMemoryStream(const std::string& UnitName, const std::string& MethodName)
    : fUnit_Proc_ID(UnitName + ":" + MethodName)
{
    arm_exit_report();
    Registry& r = registry();
    std::lock_guard<std::mutex> g(r.lock);
    if (!r.released)
        r.entries.push_back(fUnit_Proc_ID);
}

TVNMemoryStream::~TVNMemoryStream()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> g(r.lock);
    if (r.released)
        return;
    // Streams from the same method have equal entries, so the first match will do: with two such
    // entries, the end of either stream leaves one.
    for (auto it = r.entries.begin(); it != r.entries.end(); ++it)
        if (Same_Text(*it, fUnit_Proc_ID)) {
            r.entries.erase(it);
            break;
        }
}

std::vector<std::string> Open_Stream_Registry()
{
    Registry& r = registry();
    std::lock_guard<std::mutex> g(r.lock);
    return r.entries;
}

std::vector<std::string> Unfreed_Stream_Report()
{
    std::vector<std::string> lines = Open_Stream_Registry();
    for (std::string& l : lines)
        l += " ... stream was not freed.";
    return lines;
}

void Report_Unfreed_Streams()
{
    std::vector<std::string> lines;
    Registry& r = registry();
    {
        std::lock_guard<std::mutex> g(r.lock);
        if (r.released)
            return;
        // Set under the lock together with the swap, so a second call, such as the one at program
        // end after an earlier one, prints nothing.
        r.released = true;
        lines.swap(r.entries);
    }
    for (const std::string& l : lines)
        std::fprintf(stderr, "%s ... stream was not freed.\n", l.c_str());
    std::fflush(stderr);
}
