#include "database/DbTempFolder.h"

#include "core/VNFiles_OS.h"
#include "platform/Exceptions.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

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
