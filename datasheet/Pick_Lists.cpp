/*
 * Turns a pick list's name into a file path, lists and deletes such files, and lets a replaceable
 * chooser pick a value from one. The user's path is built in one place, which answers an empty
 * path for a name that fails the check, and lookup and deletion both start from it. Both folders
 * hang on DNA, so while that is null there is no list to find. A chooser has to be installed
 * before an item can be picked.
 */
#include "datasheet/Pick_Lists.h"

#include "datasheet/SuperGrid_Private.h"

#include "core/TextHelpers.h"
#include "settings/VnDNA.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <utility>

namespace {

const char* const kPrefix = "Pik_";
const char* const kExtension = ".txt";

TPick_List_Chooser& Chooser()
{
    // Built at first use, so a chooser can be installed even while other static objects are being
    // set up. It is empty until then.
    static TPick_List_Chooser chooser;
    return chooser;
}

bool Exists(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isFile(); }

// The list names of one folder, in the file system's order.
std::vector<std::string> Names_In(const std::string& folder)
{
    std::vector<std::string> names;
    // QDir takes an empty path as the current directory, which would list unrelated files.
    if (folder.empty()) return names;
    const QDir dir(QString::fromStdString(folder));
    const QStringList files = dir.entryList({QString(kPrefix) + "*" + kExtension},
                                            QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString& f : files) {
        const std::string name = f.toStdString();
        // Prefix and extension are four characters each: "Pik_Rock.txt" has 12, so 4 are kept from
        // position 4, giving "Rock". The file pattern ensures at least eight, so the length cannot
        // wrap below zero.
        names.push_back(name.substr(4, name.size() - 4 - 4));
    }
    return names;
}

}  // namespace

std::string User_Pick_List_Folder() { return DNA ? DNA->Vantrel_PrgData_Folder + "PicLists/" : std::string(); }

std::string Shipped_Pick_List_Folder() { return DNA ? DNA->Vantrel_Tables_Folder + "PicLists/" : std::string(); }

bool Valid_Pick_List_Name(const std::string& Name)
{
    return !Trim(Name).empty() && Name.find_first_of("/\\") == std::string::npos && Name.find("..") == std::string::npos;
}

std::string Pick_List_Write_File(const std::string& Name)
{
    if (!Valid_Pick_List_Name(Name) || User_Pick_List_Folder().empty()) return {};
    return User_Pick_List_Folder() + kPrefix + Name + kExtension;
}

std::string Pick_List_File(const std::string& Name)
{
    const std::string user = Pick_List_Write_File(Name);
    if (user.empty() || Exists(user)) return user;
    const std::string shipped = Shipped_Pick_List_Folder() + kPrefix + Name + kExtension;
    return Exists(shipped) ? shipped : user;
}

std::string Pick_List_Value(const std::string& Line)
{
    const std::size_t colon = Line.find(':');
    return colon == std::string::npos ? Line : Line.substr(0, colon);
}

int Pick_List_Selection(const std::vector<std::string>& Lines, const std::string& Value)
{
    // No early exit, so a later duplicate wins: "A:x", "B", "A:y" searched for "A" gives 2.
    int found = -1;
    for (std::size_t i = 0; i < Lines.size(); ++i)
        if (Pick_List_Value(Lines[i]) == Value) found = static_cast<int>(i);
    return found;
}

void List_Pick_Lists(std::vector<std::string>* Strings)
{
    if (!Strings) return;
    Strings->clear();
    for (const std::string& n : Names_In(User_Pick_List_Folder())) Strings->push_back(n);
    for (const std::string& n : Names_In(Shipped_Pick_List_Folder())) {
        const bool known =
            std::any_of(Strings->begin(), Strings->end(), [&](const std::string& s) { return Same_Text(s, n); });
        if (!known) Strings->push_back(n);
    }
}

bool Delete_Pick_List(const std::string& Name)
{
    // Only the user's path is tried, so after a deletion a shipped list of the same name comes
    // back into use.
    const std::string file = Pick_List_Write_File(Name);
    return !file.empty() && Exists(file) && QFile::remove(QString::fromStdString(file));
}

TPick_List_Chooser Set_Pick_List_Chooser(TPick_List_Chooser chooser)
{
    // Hands back the previous chooser, so a caller can put it back later.
    return std::exchange(Chooser(), std::move(chooser));
}

bool Choose_Pick_List_Item(const std::string& Name, std::string& Value)
{
    if (!Valid_Pick_List_Name(Name)) {
        Sheet_Error("Invalid pick list name: " + Name);
        return false;
    }
    const std::string path = Pick_List_File(Name);
    if (!Exists(path)) {
        Sheet_Error("Unable to locate Pick-List file: " + path);
        return false;
    }
    if (!Chooser()) {
        Sheet_Error("The pick-list window is not built yet.");
        return false;
    }
    // The chooser works on a copy, so a cancelled choice cannot alter Value.
    std::string picked = Value;
    if (!Chooser()(path, picked)) return false;
    Value = picked;
    return true;
}
