#include "core/Folder_Copy.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"

#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

bool Matches_Wildcard(const std::string& Name, const std::string& Mask)
{
    if (Mask == "*.*" || Mask == "*") return true;
    // Iterative matching with one back-tracking point for the last '*'.
    std::size_t n = 0, m = 0, star = std::string::npos, mark = 0;
    while (n < Name.size()) {
        if (m < Mask.size() &&
            (Mask[m] == '?' || std::tolower(static_cast<unsigned char>(Mask[m])) ==
                                   std::tolower(static_cast<unsigned char>(Name[n])))) {
            ++n;
            ++m;
        } else if (m < Mask.size() && Mask[m] == '*') {
            star = m++;
            mark = n;
        } else if (star != std::string::npos) {
            m = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (m < Mask.size() && Mask[m] == '*') ++m;
    return m == Mask.size();
}

bool Copy_Folder_Files(const std::string& Source, const std::string& Target, const std::string& Mask,
                       bool Subfolders, TFolder_Copy_Mode Mode, TZap_Conversion_Result* Result)
{
    const TZap_Report rep{Result};
    std::error_code ec;
    if (!fs::is_directory(Source, ec)) return rep.Done();
    bool ok = true;
    fs::create_directories(Target, ec);
    if (ec) return rep.Error("Unable to create folder " + Target + ": " + ec.message());
    for (const fs::directory_entry& e : fs::directory_iterator(Source, ec)) {
        const std::string name = e.path().filename().string();
        const std::string to = Include_Trailing_Separator(Target) + name;
        if (e.is_directory(ec)) {
            if (Subfolders && !Copy_Folder_Files(e.path().string(), to, Mask, true, Mode, Result)) ok = false;
            continue;
        }
        if (!e.is_regular_file(ec) || !Matches_Wildcard(name, Mask)) continue;
        if (Mode == fcNewer_Only && fs::exists(to, ec)) {
            const auto target_time = fs::last_write_time(to, ec);
            if (!ec && target_time >= e.last_write_time(ec)) continue;
        }
        try {
            Copy_File_Atomic(e.path().string(), to, true);
        } catch (const std::exception& x) {
            rep.Error(x.what());
            ok = false;
        }
    }
    return ok ? rep.Done() : false;
}
