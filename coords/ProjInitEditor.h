#pragma once
// What the PROJ init file editor works on, without its window: one init file (or all nine
// known files at once, for browsing), its entries in file order, the search filter over their
// display texts, the entry and parameter edits of the user's own file RIZazizo with the
// messages that refuse them, and saving. Saving keeps the file as it was apart from the
// entries edited (ProjInitEdits.h). Main thread only.

#include "coords/ProjInitFiles.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class TProj_Init_Editor {
public:
    // Opens the file of that name (share folder first, as Find_Init_File finds it). Editing is
    // on when the name is RIZazizo and Allow_Editing. Raises what Read_Init_File raises.
    void Open_File(const std::string& Name, bool Allow_Editing);
    // Every known file that exists, entries sorted; editing off. A file that cannot be read
    // raises and leaves the entries that were open.
    void Open_All();

    // "Proj.4 Init - File: RIZAZIZO [Version: 1 Updated: 2020] - <description>".
    std::string Caption(const std::string& Desc) const;
    // "Favorite's Code:", "Vantrel's Code:", "NAD83 Code:"; all files: "Code:".
    static std::string Code_Label(const std::string& Name);

    // The entries shown: all of them for an empty text, else those whose display text holds
    // it (without case), in file order.
    std::vector<TInitEntry*> Search(const std::string& Text) const;
    // The rows of the parameter grid: label and value of each parameter.
    static std::vector<std::pair<std::string, std::string>> Param_Rows(const TInitEntry& Entry);

    // Edits: "" when done, else the message that refuses it (nothing changes).
    std::string Add_Entry(const std::string& Ident, const std::string& Comment, TInitEntry*& Added);
    std::string Edit_Entry(TInitEntry& Entry, const std::string& Ident, const std::string& Comment);
    void Delete_Entry(TInitEntry* Entry);
    std::string Add_Param(TInitEntry& Entry, const std::string& Name, const std::string& Value);
    // The raw "name=value" line shown in the grid under that label; -1 when none.
    static int Find_Param(const TInitEntry& Entry, const std::string& Label, std::string& Name, std::string& Value);
    void Edit_Param(TInitEntry& Entry, int Index, const std::string& Name, const std::string& Value);
    void Delete_Param(TInitEntry& Entry, int Index);
    // The question before deleting a parameter.
    static std::string Delete_Param_Question(const std::string& Name, const std::string& Value, const std::string& Label,
                                             const std::string& Shown_Value);
    // The parameters given by the projection dialog (line breaks become blanks).
    void Set_Params(TInitEntry& Entry, const std::string& Params);

    // Writes the open file; Modified becomes false. Raises EReadError or EWriteError.
    void Save();

    // The entry that stands for a system found in PROJ's database ("EPSG:26954"): one whose
    // identifier is the code or the whole reference, one whose parameters refer to it, else
    // the first whose definition PROJ finds equivalent; null when none.
    TInitEntry* Find_Crs(const std::string& Reference) const;

    std::string FFilename;  // empty while all files are open
    std::string fHeader;
    std::string Metadata;
    bool Editing = false;
    bool Modified = false;
    std::vector<std::unique_ptr<TInitEntry>> List;

private:
    std::string fPath;              // the open file
    TInitEntryList fOriginal;       // its entries as read
};
