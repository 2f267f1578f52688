#include "core/File_Paths.h"

#include <cstring>
#include <sys/stat.h>

std::string Extract_File_Path(const std::string& fileName)
{
    const auto slash = fileName.rfind('/');
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

std::string Extract_File_Name(const std::string& fileName)
{
    const auto slash = fileName.rfind('/');
    return slash == std::string::npos ? fileName : fileName.substr(slash + 1);
}

std::string Extract_File_Ext(const std::string& fileName)
{
    const std::string name = Extract_File_Name(fileName);
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

std::string Extract_File_Base(const std::string& fileName)
{
    const std::string name = Extract_File_Name(fileName);
    return name.substr(0, name.size() - Extract_File_Ext(name).size());
}

std::string Change_File_Ext(const std::string& fileName, const std::string& ext)
{
    return fileName.substr(0, fileName.size() - Extract_File_Ext(fileName).size()) + ext;
}

std::string Include_Trailing_Separator(const std::string& folder)
{
    if (folder.empty() || folder.back() == '/') return folder;
    return folder + '/';
}

std::string Exclude_Trailing_Separator(const std::string& folder)
{
    std::string s = folder;
    while (s.size() > 1 && s.back() == '/') s.pop_back();
    return s;
}

bool Is_Rooted_Path(const std::string& fileName) { return !fileName.empty() && fileName[0] == '/'; }

bool File_Exists(const std::string& fileName)
{
    struct stat st {};
    return !fileName.empty() && ::stat(fileName.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool Directory_Exists(const std::string& folder)
{
    struct stat st {};
    return !folder.empty() && ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string System_Error_Message(int code)
{
    char buffer[256];
    return ::strerror_r(code, buffer, sizeof buffer);  // the GNU form returns the text
}
