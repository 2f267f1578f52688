#include "core/Private_Temp_Folder.h"

#include "core/VNFiles_OS.h"
#include "platform/Exceptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

std::string Make_Private_Temp_Folder(const std::string& prefix)
{
    std::string base = Temp_Folder();
    if (base.empty() || base.back() != '/') base += '/';
    std::string tmpl = base + prefix + "XXXXXX";
    if (!::mkdtemp(tmpl.data()))
        throw EOSError("Unable to create a temporary folder in " + base + ": " + std::strerror(errno), errno);
    return tmpl + "/";
}

void Remove_Private_Temp_Folder(const std::string& folder)
{
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

std::string Program_Temp_Folder()
{
    static std::mutex lock;
    static std::string folder, base;
    std::lock_guard<std::mutex> guard(lock);
    struct stat st {};
    const bool usable = !folder.empty() && base == Temp_Folder() && ::lstat(folder.c_str(), &st) == 0 &&
                        S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
    if (!usable) {
        base = Temp_Folder();
        folder = Make_Private_Temp_Folder("Vantrel_");
        // An empty folder does not outlive the run; one with files left in it stays for a look.
        static const bool once = [] {
            std::atexit([] { ::rmdir(folder.c_str()); });
            return true;
        }();
        (void)once;
    }
    return folder;
}
