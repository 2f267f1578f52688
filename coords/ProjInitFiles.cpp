/*
 * Finds, reads and writes PROJ init files, and looks up or adds single definitions in them. A name
 * is checked, searched for in the share folder, the program's folder and PROJ's own folders, and
 * the path found goes to Read_Init_File, a character-by-character state machine that fills the
 * entry list. Lookup_Init_Entry and Add_Custom_Init_Entry build on these steps and report failures
 * in a message box instead of raising. The two folder variables are shared state and need to be
 * set before a search can use them. The Position given to entries while reading is what later lets
 * an edit find its place in the file.
 */
#include "coords/ProjInitFiles.h"

#include "coords/ProjInitEdits.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

#include <proj.h>

#include <algorithm>
#include <filesystem>

// Searched first, and the only folder where Add_Custom_Init_Entry changes a file. While empty it
// is skipped.
std::string Proj_Share_Folder;
std::string Proj_Program_Init_Folder;

const TKnown_Init_File Known_Init_Files[Known_Init_File_Count] = {
    {"nad27", "State plane coordinate systems (SPCC), North American Datum 1927."},
    {"nad83", "State plane coordinate systems (SPCC), North American Datum 1983."},
    {"ITRF2000", "Full set of transformation parameters between ITRF2000 and other ITRF's."},
    {"ITRF2008", "Full set of transformation parameters between ITRF2008 and other ITRF's."},
    {"ITRF2014", "Full set of transformation parameters between ITRF2014 and other ITRF's."},
    {"GL27", "Great Lakes Survey grids, NAD27"},
    {"world", "Proj.4 specifications for several international grid systems."},
    {"VNDatum", "Transformation of Vantrel \"Datums\" used for UTM coordinates"},
    {"RIZazizo", "Favorites: Frequently used and User-defined definitions"},
};

namespace {

namespace fs = std::filesystem;

// An empty folder stays empty; a slash added to it would turn it into the root folder.
std::string With_Slash(const std::string& folder)
{
    return folder.empty() || folder.back() == '/' ? folder : folder + "/";
}

bool Is_File(const std::string& path)
{
    // With the error code a path that cannot be examined counts as no file, and nothing is thrown.
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

// The file in folder whose name equals Name, exactly or else without regard to case.
std::string File_In_Folder(const std::string& folder, const std::string& Name)
{
    // An empty folder would make the name relative to the current working folder.
    if (folder.empty())
        return {};
    const std::string dir = With_Slash(folder);
    if (Is_File(dir + Name))
        return dir + Name;
    std::error_code ec;
    // Reached only without an exact match. If several names differ just in case, the first one the
    // system lists wins; a folder that cannot be read ends the loop and gives no result.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (Same_Text(it->path().filename().string(), Name) && Is_File(it->path().string()))
            return it->path().string();
    return {};
}

std::string Missing_File_Message(const std::string& FileName)
{
    return "The CRS Init file \"" + FileName + "\" does not exist.";
}

void Show_Error(const std::string& message) { Message_Dlg(message, mtError, {mbOK}); }

} // namespace

const std::vector<std::string>& Proj_Default_Data_Folders()
{
    // Worked out at the first call and kept, so a search path changed in PROJ afterwards is not
    // noticed.
    static const std::vector<std::string> folders = [] {
        std::vector<std::string> out;
        const PJ_INFO info = proj_info();
        std::string paths = info.searchpath ? info.searchpath : "";
        while (!paths.empty()) {
            const std::string p = Trim(Cut_Token(paths, ':'));
            // Comparing with the slash added makes "/a" and "/a/" one folder. The order of PROJ's
            // search path is kept.
            if (!p.empty() && std::find(out.begin(), out.end(), With_Slash(p)) == out.end())
                out.push_back(With_Slash(p));
        }
        return out;
    }();
    return folders;
}

bool Is_Plain_Init_File_Name(const std::string& Name)
{
    // Names may come from a reference typed as text, so nothing that could lead out of the folder
    // passes; a name such as "a..b" is refused as well.
    if (Name.empty() || Name.find("..") != std::string::npos)
        return false;
    return std::none_of(Name.begin(), Name.end(),
                        [](char c) { return c == '/' || c == '\\' || static_cast<unsigned char>(c) < ' '; });
}

std::string Find_Init_File(const std::string& Name)
{
    if (!Is_Plain_Init_File_Name(Name))
        return {};
    // The order matters: a file in the share folder hides one of the same name in the later
    // folders.
    std::vector<std::string> folders = {Proj_Share_Folder, Proj_Program_Init_Folder};
    for (const std::string& f : Proj_Default_Data_Folders())
        folders.push_back(f);
    for (const std::string& f : folders)
        if (std::string path = File_In_Folder(f, Name); !path.empty())
            return path;
    return {};
}

// ------------------------------------------------------------ entries

TInitEntry::TInitEntry(const std::string& aAuthority) : Authority(Extract_File_Name(aAuthority)) {}

// Clears the texts only; Authority and Position stay.
void TInitEntry::Init()
{
    Ident.clear();
    Params.clear();
    Comment.clear();
}

void TInitEntry::Finalize()
{
    Ident = Trim(Ident);
    Params = Trim(Params);
    Comment = Trim(Comment);
}

std::string TInitEntry::InitStr() const { return "<" + Ident + "> " + Comment; }

// Takes apart what InitStr builds. For "<12> abc" the ">" is at 3, so Ident is "12" and Comment
// starts at 5 with "abc". The first character is dropped without being looked at, and without a
// ">" all the rest is the identifier.
void TInitEntry::SetInitStr(const std::string& text)
{
    const std::size_t close = text.find('>');
    if (close == std::string::npos) {
        Ident = text.size() > 1 ? text.substr(1) : std::string();
        Comment.clear();
        return;
    }
    Ident = close > 0 ? text.substr(1, close - 1) : std::string();
    Comment = close + 2 < text.size() ? text.substr(close + 2, 99) : std::string();
}

// Orders by identifier, then comment, then file name, without case. The keys are compared as text,
// so "<10>" comes before "<9>".
int TInitComparer::Compare(const TInitEntry& a, const TInitEntry& b) const
{
    const std::string ka = Lower_Case(a.InitStr() + a.Authority);
    const std::string kb = Lower_Case(b.InitStr() + b.Authority);
    return ka.compare(kb) < 0 ? -1 : ka == kb ? 0 : 1;
}

// ------------------------------------------------------------ reading and writing

void Read_Init_File(const std::string& FileName, std::string& Header, std::string& Metadata, TInitEntryList* List)
{
    Header.clear();
    Metadata.clear();
    // Without a list nothing is read, and the header and metadata come back empty.
    if (!List)
        return;
    // A missing file is reported to the user and not raised: the caller gets its list back
    // unchanged. A file that exists but cannot be loaded raises.
    if (!Is_File(FileName)) {
        Show_Error(Missing_File_Message(FileName));
        return;
    }
    TText_Lines lines;
    TZap_Conversion_Result result;
    if (!Load_Text_List(FileName, &lines, &result))
        throw EReadError(result.Message_Count() > 0 ? result.Get_Message(result.Message_Count() - 1).Text
                                                    : "Cannot read file \"" + FileName + "\".");

    // Set_Text in ProjInitEdits.cpp walks through the same states. A change to the rules here has
    // to be made there too, or positions no longer point at the right lines.
    enum { stIdent = 0, stParams = 1, stMetadata = 2, stAfterEntry = 3 };
    TInitEntry cur(FileName);
    // Counts from 0 at each call, while entries are added behind those List already holds.
    // Metadata takes no number.
    int position = 0;
    int state = stIdent;
    bool before_first = true;
    const auto finish_metadata = [&] {
        cur.Finalize();
        Metadata = cur.Params;
        cur.Init();
        state = stIdent;
    };
    const auto finish_entry = [&] {
        cur.Finalize();
        if (const std::size_t t = Find_Text(cur.Params, "+title"); t != std::string::npos) {
            // "+title=" has 7 characters, so "+title=My Zone +proj=utm" gives the comment "My
            // Zone", from 7 up to the " +" at 14. The title replaces a comment taken from a "#"
            // line and stays in Params as well; the limit covers a "+title" at the very end.
            const std::size_t start = std::min(t + 7, cur.Params.size());
            const std::size_t end = cur.Params.find(" +", start);
            cur.Comment = Trim(cur.Params.substr(start, end == std::string::npos ? std::string::npos : end - start));
        }
        cur.Position = position++;
        List->push_back(cur);
        // A fresh entry keeps this one's comment from passing to the next.
        cur = TInitEntry(FileName);
    };

    for (const std::string& line : lines) {
        std::size_t i = 0;
        if (state == stParams) {
            // A line end counts as one blank.
            cur.Params = Trim(cur.Params) + " ";
            while (i < line.size() && (line[i] == ' ' || line[i] == '\t'))
                ++i;
        } else if (state == stMetadata)
            finish_metadata();
        else
            state = stIdent;

        for (; i < line.size(); ++i) {
            char c = line[i];
            if (c == '<') {
                if (before_first) {
                    before_first = false;
                    // The last comment before the first entry is that entry's, not the header's.
                    if (Header.size() > cur.Comment.size()) {
                        // With the comments "Aa" and "Bb" the header is "Aa\nBb\n", 6 characters;
                        // 6 less 2 is 4, less one for the line end is 3, which leaves "Aa\n".
                        std::size_t cut = Header.size() - cur.Comment.size();
                        if (!Header.empty() && Header.back() == '\n' && cut > 0)
                            --cut;
                        Header.erase(cut);
                    }
                }
                // This uses up the "<" of a closing "<>". Its ">" then starts parameters without
                // an identifier, which the tests for an empty identifier keep out of the list.
                if (state == stMetadata) {
                    finish_metadata();
                    continue;
                }
                if (i + 1 < line.size() && line[i + 1] == '>') {
                    finish_entry();
                    state = stAfterEntry;
                    break;
                }
                // PROJ ends a definition at the next "<" as well: the ITRF files published
                // with it have no "<>" at all.
                if (state == stParams && !Trim(cur.Ident).empty())
                    finish_entry();
                state = stIdent;
                continue;
            }
            if (c == '>') {
                state = Same_Text(Trim(cur.Ident), "metadata") ? stMetadata : stParams;
                continue;
            }
            if (c == '#') {
                // Each comment replaces the one before, so the nearest one above an entry counts.
                // It is cut to 99 bytes, and a "#" after parameters ends the line too.
                cur.Comment = Trim(line.substr(i + 1, 99));
                if (before_first) {
                    Header += cur.Comment;
                    if (Header.size() > 1)
                        Header += "\n";
                }
                break;
            }
            if (c == '\t')
                c = ' ';
            if (state == stIdent)
                cur.Ident += c;
            else if (state == stParams || state == stMetadata)
                cur.Params += c;
        }
    }
    // The last definition may run to the end of the file, as PROJ reads it; a started entry
    // without parameters is dropped.
    if (state == stParams && !Trim(cur.Ident).empty() && !Trim(cur.Params).empty())
        finish_entry();
}

// Writes the header, then the entries with their comments. Metadata and blank lines are not among
// the arguments and so do not reach the file.
void Write_Init_File(const std::string& FileName, const std::string& Header, const TInitEntryList& List)
{
    TText_Lines lines;
    std::string header = Header;
    while (!header.empty()) {
        std::string line = Cut_Token(header, '\n');
        // A header with Windows line ends leaves a carriage return behind after the cut at "\n".
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back("# " + Trim(line));
    }
    for (const TInitEntry& e : List) {
        if (!Trim(e.Comment).empty())
            lines.push_back("# " + Trim(e.Comment));
        std::string line = "<";
        line.append(Trim(e.Ident)).append("> ").append(Trim(e.Params)).append(" <>");
        lines.push_back(line);
    }
    TZap_Conversion_Result result;
    if (!Save_Text_List_Encoded(FileName, &lines, QStringConverter::Utf8, &result))
        throw EWriteError(result.Message_Count() > 0 ? result.Get_Message(result.Message_Count() - 1).Text
                                                     : "Cannot write file \"" + FileName + "\".");
}

// Takes a reference of the form file:identifier, as in "nad83:1401", with or without a plus sign.
// Params is empty whenever the result is false. A reference without a colon and an unknown
// identifier give false silently; the other failures show a message first.
bool Lookup_Init_Entry(const std::string& Ref, std::string& Params)
{
    Params.clear();
    std::string ref = Ref;
    if (const std::size_t plus = ref.find('+'); plus != std::string::npos)
        ref.erase(plus, 1);
    const std::size_t colon = ref.find(':');
    if (colon == std::string::npos)
        return false;
    const std::string file = Trim(ref.substr(0, colon));
    const std::string id = Trim(ref.substr(colon + 1)).substr(0, 99);
    // Find_Init_File would refuse such a name as well, but then the user would be told that the
    // file does not exist.
    if (!Is_Plain_Init_File_Name(file)) {
        Show_Error("The CRS Init file name \"" + file + "\" is not valid: it must be a file name without a folder.");
        return false;
    }
    const std::string path = Find_Init_File(file);
    if (path.empty()) {
        Show_Error(Missing_File_Message(With_Slash(Proj_Share_Folder) + file));
        return false;
    }
    try {
        TInitEntryList list;
        std::string header, metadata;
        Read_Init_File(path, header, metadata, &list);
        // The first match in file order wins when an identifier occurs twice.
        for (const TInitEntry& e : list)
            if (Same_Text(e.Ident, id)) {
                Params = e.Params;
                return true;
            }
    } catch (const Exception& e) {
        Show_Error(e.what());
    }
    return false;
}

// Appends the entry to the user's favorites file; without that file in the share folder nothing
// happens.
void Add_Custom_Init_Entry(const TInitEntry& Entry)
{
    const std::string path = File_In_Folder(Proj_Share_Folder, "RIZazizo");
    if (path.empty())
        return;
    try {
        TInitEntryList list;
        std::string header, metadata;
        Read_Init_File(path, header, metadata, &list);
        std::string ident = Entry.Ident;
        int counter = 0;
        const auto taken = [&list](const std::string& id) {
            return std::any_of(list.begin(), list.end(), [&id](const TInitEntry& e) { return Same_Text(e.Ident, id); });
        };
        // Identifiers are unique without regard to case: if "utm" and "UTM_1" exist, a new "utm"
        // becomes "utm_2".
        while (taken(ident))
            ident = Entry.Ident + "_" + std::to_string(++counter);
        // Only the three texts are copied. The Position that Entry has in its own file would
        // otherwise mark an entry of this one as changed.
        TInitEntry added("RIZazizo");
        added.Ident = ident;
        added.Params = Entry.Params;
        added.Comment = Entry.Comment;
        std::vector<const TInitEntry*> edited;
        // The pointers refer into list, which must not grow or shrink until the save is done. As
        // the same list is passed as the original, its entries all count as unchanged.
        for (const TInitEntry& e : list)
            edited.push_back(&e);
        edited.push_back(&added);
        Save_Init_File_Edits(path, header, list, edited);
    } catch (const Exception& e) {
        Show_Error(e.what());
    }
}

// Ignores case, and gives an empty text for a file that is not in the table.
std::string Init_File_Description(const std::string& Name)
{
    for (const TKnown_Init_File& f : Known_Init_Files)
        if (Same_Text(f.Name, Name))
            return f.Description;
    return {};
}
