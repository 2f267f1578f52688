#pragma once
// PROJ init files: entries "<id> parameters <>" with "#" comments, referred to as
// "+init=file:id". The program's share folder holds the user's files (the favourites file
// RIZazizo); the init files the program ships (VNDatum, the first RIZazizo) come from its
// tables, and the files published with PROJ (nad27, nad83, ITRF2000, ITRF2008, ITRF2014, GL27,
// world) from PROJ's data folders. Find_Init_File searches them in that order; names are
// matched without regard to case.

#include <string>
#include <vector>

// The share folder (with a trailing '/'): the user's init files; also PROJ's first search path.
extern std::string Proj_Share_Folder;
// The init files shipped with the program (tables "share/", with a trailing '/').
extern std::string Proj_Program_Init_Folder;
// PROJ's own data folders as PROJ reported them before the program set its search path
// (proj.db, grids and the published init files live there).
const std::vector<std::string>& Proj_Default_Data_Folders();

// A file name without folder: not empty, no '/', no '\', no "..", no control characters.
// References come from user text and must not reach outside the init folders.
bool Is_Plain_Init_File_Name(const std::string& Name);
// Full path of an init file by name (share folder, program init folder, PROJ's folders); empty
// when there is none or the name is not a plain file name.
std::string Find_Init_File(const std::string& Name);

class TInitEntry {
public:
    // Authority: the file the entry comes from; only its name part is kept.
    explicit TInitEntry(const std::string& aAuthority = "");
    void Init();      // clears identifier, parameters and comment
    void Finalize();  // trims them

    // "<Ident> Comment"; writing such a text sets Ident and Comment (at most 99 characters).
    std::string InitStr() const;
    void SetInitStr(const std::string& text);

    std::string Ident;
    std::string Params;
    std::string Comment;
    std::string Authority;
    // The entry's place among the entries of its file as read (-1: made since); edits of the
    // file name the entries they keep by it (ProjInitEdits.h).
    int Position = -1;
};
using TInitEntryList = std::vector<TInitEntry>;

// Orders by InitStr and then Authority, both lower-cased, by character codes.
struct TInitComparer {
    int Compare(const TInitEntry& a, const TInitEntry& b) const;
    bool operator()(const TInitEntry& a, const TInitEntry& b) const { return Compare(a, b) < 0; }
};

// Appends the file's entries to List (nothing when List is null). A missing file shows
// "The CRS Init file "<name>" does not exist." and adds nothing. Header: the comment lines
// before the first entry but the last, each ended by a line break; Metadata: the parameters of
// the "metadata" entry. Raises EReadError when the file cannot be read.
void Read_Init_File(const std::string& FileName, std::string& Header, std::string& Metadata, TInitEntryList* List);
// Header lines as "# line", then per entry "# comment" (when it has one) and "<id> params <>";
// UTF-8 with a byte-order mark, replaced atomically. Raises EWriteError on failure. The whole
// file is written anew (other comments and the metadata are lost): edits of an existing file go
// through Save_Init_File_Edits (ProjInitEdits.h), which keeps them.
void Write_Init_File(const std::string& FileName, const std::string& Header, const TInitEntryList& List);
// "file:id" (one '+' and blanks around the parts allowed): the entry's parameters. False
// without ':' or without the entry; a missing file or a name that is not a plain file name is
// reported to the user.
bool Lookup_Init_Entry(const std::string& Ref, std::string& Params);
// Appends a copy to the share folder's RIZazizo under a free identifier (FAV, FAV_1, ...),
// the rest of the file kept as it is; nothing when that file does not exist. Failures are
// shown to the user.
void Add_Custom_Init_Entry(const TInitEntry& Entry);

struct TKnown_Init_File {
    const char* Name;
    const char* Description;
};
inline constexpr int Known_Init_File_Count = 9;
extern const TKnown_Init_File Known_Init_Files[Known_Init_File_Count];
// The description of a known file (name without case), or empty.
std::string Init_File_Description(const std::string& Name);
