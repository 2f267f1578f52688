/*
 * Keeps recently used paths in memory and in a text file. Reading replaces the entries by the
 * file's lines, and pruning then drops those that fail an existence check; adding puts a path on
 * top and writes the file back. Menu captions reload first, so their numbers match the entry
 * positions.
 */
#include "settings/HistoryList.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <QString>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace {

bool Is_File(const std::string& name) { return File_Exists(name); }
bool Is_Folder(const std::string& name) { return Directory_Exists(name); }

// Strips trailing slashes first, so that a folder entry such as "/data/proj/" still has a last
// part to show; a lone "/" is kept.
std::string Bare_Name(std::string entry)
{
    while (entry.size() > 1 && entry.back() == '/') entry.pop_back();
    return Extract_File_Name(entry);
}

}  // namespace

THistoryList::THistoryList(int MaxCount, TClickEvent OnClick, const std::string& AHistFile)
    : THistoryList(MaxCount, std::move(OnClick), AHistFile, false)
{
}

THistoryList::THistoryList(int MaxCount, TClickEvent OnClick, const std::string& AHistFile, bool Folders)
    : fMaxCount(MaxCount), fOnClick(std::move(OnClick)), fHistFile(AHistFile)
{
    // A derived Load is not reachable from the constructor: the check is chosen here.
    if (Read_File()) Prune(Folders ? &Is_Folder : &Is_File);
}

THistoryList::THistoryList(const std::string& AHistFile) : THistoryList(16, nullptr, AHistFile) {}

void THistoryList::AddFile(const std::string& AFilename)
{
    for (auto it = fItems.begin(); it != fItems.end(); ++it)
        if (Same_Text(*it, AFilename)) {
            // The erase invalidates the iterator, so the loop must end here. Adding B to a, b, c
            // gives B, a, c.
            fItems.erase(it);
            break;
        }
    fItems.insert(fItems.begin(), AFilename);
    while (static_cast<int>(fItems.size()) > fMaxCount && !fItems.empty()) fItems.pop_back();
    Save();
}

void THistoryList::Prune(bool (*Exists)(const std::string&))
{
    // Runs from the end so that an erase leaves the indexes still to visit unchanged. Each entry
    // is compared with those above it: of X, y, x the last one goes.
    for (int i = static_cast<int>(fItems.size()) - 1; i >= 0; --i) {
        bool drop = !Exists(fItems[i]);
        for (int j = 0; j < i && !drop; ++j) drop = Same_Text(fItems[j], fItems[i]);
        if (drop) fItems.erase(fItems.begin() + i);
    }
}

void THistoryList::Load(bool TestFileExists)
{
    if (Read_File() && TestFileExists) Prune(&Is_File);
}

bool THistoryList::Read_File()
{
    if (!File_Exists(fHistFile)) return false;
    std::ifstream in(fHistFile, std::ios::binary);
    if (!in) throw EOSError("Cannot open " + fHistFile, errno);
    std::stringstream text;
    text << in.rdbuf();
    std::string all = text.str();
    // The mark would otherwise become part of the first path.
    if (all.rfind("\xEF\xBB\xBF", 0) == 0) all.erase(0, 3);
    fItems.clear();
    std::istringstream lines(all);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) fItems.push_back(line);
    }
    return true;
}

void THistoryList::Save() const
{
    if (fItems.empty()) return;
    std::string text = "\xEF\xBB\xBF";
    for (const std::string& item : fItems) text += item + "\r\n";
    TMemoryStream bytes(text);
    Atomic_Write_Stream(fHistFile, &bytes, "history file");
}

std::vector<std::string> THistoryList::Menu_Captions()
{
    // Load is virtual: a path list tests for folders here, a file list for files.
    Load(true);
    std::vector<std::string> captions;
    for (int i = 0; i < static_cast<int>(fItems.size()); ++i)
        captions.push_back("&" + std::to_string(i + 1) + ". " + Bare_Name(fItems[i]));
    return captions;
}

void THistoryPathList::Load(bool)
{
    if (Read_File()) Prune(&Is_Folder);
}
