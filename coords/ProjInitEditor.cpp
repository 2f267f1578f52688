/*
 * Holds one init file, or the known ones merged, as a list of entries that the caller searches and
 * changes. Parameter edits turn an entry's Params into lines, change one and write the text back;
 * fOriginal keeps the file as read, so that Save can hand both states to Save_Init_File_Edits.
 * Adding and renaming return a message when refused and an empty text on success. Entries are
 * handed out as plain pointers owned by List, valid until the entry is deleted or another file is
 * opened.
 */
#include "coords/ProjInitEditor.h"

#include "coords/CoordinateTransform.h"
#include "coords/ProjDefinitions.h"
#include "coords/ProjInitEdits.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <algorithm>

namespace {

std::string Upper(const std::string& s)
{
    std::string out = s;
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

bool Ident_Taken(const std::vector<std::unique_ptr<TInitEntry>>& list, const std::string& ident, const TInitEntry* except)
{
    return std::any_of(list.begin(), list.end(),
                       [&](const std::unique_ptr<TInitEntry>& e) { return e.get() != except && Same_Text(e->Ident, ident); });
}

std::string Already_Exists(const std::string& ident) { return "The code \"" + ident + "\" already exists."; }

} // namespace

void TProj_Init_Editor::Open_File(const std::string& Name, bool Allow_Editing)
{
    FFilename = Name;
    List.clear();
    fOriginal.clear();
    // Editing needs both this one name and Allow_Editing. The edit methods below do not look at
    // the flag, so the caller has to.
    Editing = Same_Text(Name, "RIZazizo") && Allow_Editing;
    Modified = false;
    fHeader.clear();
    Metadata.clear();
    fPath = Find_Init_File(Name);
    if (fPath.empty())
        fPath = Proj_Share_Folder + Name;
    Read_Init_File(fPath, fHeader, Metadata, &fOriginal);
    for (const TInitEntry& e : fOriginal)
        List.push_back(std::make_unique<TInitEntry>(e));
}

// Entries are read into a local list first, so an exception from a read leaves the current ones in
// place.
void TProj_Init_Editor::Open_All()
{
    TInitEntryList all;
    for (const TKnown_Init_File& f : Known_Init_Files) {
        const std::string path = Find_Init_File(f.Name);
        if (path.empty())
            continue;
        std::string header, metadata;
        Read_Init_File(path, header, metadata, &all);
    }
    std::stable_sort(all.begin(), all.end(), TInitComparer());
    List.clear();
    for (const TInitEntry& e : all)
        List.push_back(std::make_unique<TInitEntry>(e));
    fOriginal.clear();
    Editing = false;
    Modified = false;
    FFilename.clear();
    // With no path Save returns at once, and the empty FFilename makes Caption speak of all files.
    fPath.clear();
}

std::string TProj_Init_Editor::Caption(const std::string& Desc) const
{
    if (FFilename.empty())
        return "Proj.4 Init File:  All files";
    std::string caption = "Proj.4 Init - File: " + Upper(FFilename);
    std::string collected;
    std::string meta = Metadata;
    // Cut_Token has to shorten meta each time, or the loop would not end. A piece "version=9" adds
    // "Version: 9 ", whose trailing blank is trimmed before the brackets go round it.
    while (!meta.empty()) {
        const std::string piece = Trim(Cut_Token(meta, '+'));
        const std::size_t eq = piece.find('=');
        const std::string after = eq == std::string::npos ? std::string() : piece.substr(eq + 1);
        if (Starts_With_Text(piece, "version"))
            collected += "Version: " + after + " ";
        else if (Starts_With_Text(piece, "last"))
            collected += "Updated: " + after + " ";
    }
    if (!collected.empty())
        caption += " [" + Trim(collected) + "]";
    return caption + " - " + (Desc.empty() ? Init_File_Description(FFilename) : Desc);
}

std::string TProj_Init_Editor::Code_Label(const std::string& Name)
{
    if (Name.empty())
        return "Code:";
    if (Same_Text(Name, "RIZazizo"))
        return "Favorite's Code:";
    if (Same_Text(Name, "VNDatum"))
        return "Vantrel's Code:";
    return Upper(Name) + " Code:";
}

std::vector<TInitEntry*> TProj_Init_Editor::Search(const std::string& Text) const
{
    std::vector<TInitEntry*> out;
    for (const auto& e : List)
        if (Text.empty() || Find_Text(e->InitStr(), Text) != std::string::npos)
            out.push_back(e.get());
    return out;
}

// The rows are for display: no_defs has no row, so a row number is not a parameter index.
// Find_Param makes that step.
std::vector<std::pair<std::string, std::string>> TProj_Init_Editor::Param_Rows(const TInitEntry& Entry)
{
    std::vector<std::string> lines;
    Proj_String_To_List(Entry.Params, lines);
    Label_Proj_List(lines);
    std::vector<std::pair<std::string, std::string>> rows;
    for (const std::string& l : lines) {
        const std::size_t eq = l.find('=');
        rows.emplace_back(l.substr(0, eq), eq == std::string::npos ? std::string() : l.substr(eq + 1));
    }
    return rows;
}

std::string TProj_Init_Editor::Add_Entry(const std::string& Ident, const std::string& Comment, TInitEntry*& Added)
{
    Added = nullptr;
    if (Ident_Taken(List, Ident, nullptr))
        return Already_Exists(Ident);
    auto e = std::make_unique<TInitEntry>(FFilename);
    e->Ident = Ident;
    e->Comment = Comment;
    // Taken before the move, which leaves e null.
    Added = e.get();
    List.push_back(std::move(e));
    Modified = true;
    return {};
}

std::string TProj_Init_Editor::Edit_Entry(TInitEntry& Entry, const std::string& Ident, const std::string& Comment)
{
    // A new comment or a change of letter case skips the check, so such edits work even when the
    // file already holds the code twice.
    if (!Same_Text(Ident, Entry.Ident) && Ident_Taken(List, Ident, &Entry))
        return Already_Exists(Ident);
    Entry.Ident = Ident;
    Entry.Comment = Comment;
    Modified = true;
    return {};
}

void TProj_Init_Editor::Delete_Entry(TInitEntry* Entry)
{
    // Destroys the entry, so Entry and other pointers to it dangle afterwards. Modified is set
    // even when nothing matched.
    List.erase(std::remove_if(List.begin(), List.end(), [Entry](const std::unique_ptr<TInitEntry>& e) { return e.get() == Entry; }),
               List.end());
    Modified = true;
}

// Appends at the end and rejoins the text: south with an empty value turns "+proj=utm +zone=13"
// into "+proj=utm +zone=13 +south". Names are compared without case, so "South" is then refused.
std::string TProj_Init_Editor::Add_Param(TInitEntry& Entry, const std::string& Name, const std::string& Value)
{
    std::vector<std::string> lines;
    Proj_String_To_List(Entry.Params, lines);
    for (const std::string& l : lines)
        if (Same_Text(l.substr(0, l.find('=')), Name))
            return "The Parameter \"" + Name + "\" already exists.";
    lines.push_back(Name + "=" + Value);
    Entry.Params = Proj_List_To_String(lines);
    Modified = true;
    return {};
}

int TProj_Init_Editor::Find_Param(const TInitEntry& Entry, const std::string& Label, std::string& Name, std::string& Value)
{
    std::vector<std::string> raw, labelled;
    Proj_String_To_List(Entry.Params, raw);
    labelled = raw;
    Label_Proj_List(labelled);
    // Labelling drops "no_defs": positions are matched on the lines that remain.
    std::vector<std::size_t> kept;
    for (std::size_t i = 0; i < raw.size(); ++i)
        if (!Same_Text(raw[i].substr(0, raw[i].find('=')), "no_defs"))
            kept.push_back(i);
    // For proj, no_defs, zone the labelled list has two lines and kept is {0, 2}, so a match on
    // the second label returns 2, the position in the full list that Edit_Param and Delete_Param
    // expect. Name and Value stay untouched when -1 is returned.
    for (std::size_t i = 0; i < labelled.size() && i < kept.size(); ++i)
        if (Same_Text(labelled[i].substr(0, labelled[i].find('=')), Label)) {
            const std::string& line = raw[kept[i]];
            const std::size_t eq = line.find('=');
            Name = line.substr(0, eq);
            Value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
            return static_cast<int>(kept[i]);
        }
    return -1;
}

// Index counts no_defs too and belongs to the Params text it was found in; after parameters are
// deleted or replaced it has to be looked up again. An index out of range changes nothing.
void TProj_Init_Editor::Edit_Param(TInitEntry& Entry, int Index, const std::string& Name, const std::string& Value)
{
    std::vector<std::string> lines;
    Proj_String_To_List(Entry.Params, lines);
    if (Index < 0 || Index >= static_cast<int>(lines.size()))
        return;
    lines[static_cast<std::size_t>(Index)] = Name + "=" + Value;
    Entry.Params = Proj_List_To_String(lines);
    Modified = true;
}

void TProj_Init_Editor::Delete_Param(TInitEntry& Entry, int Index)
{
    std::vector<std::string> lines;
    Proj_String_To_List(Entry.Params, lines);
    if (Index < 0 || Index >= static_cast<int>(lines.size()))
        return;
    lines.erase(lines.begin() + Index);
    Entry.Params = Proj_List_To_String(lines);
    Modified = true;
}

std::string TProj_Init_Editor::Delete_Param_Question(const std::string& Name, const std::string& Value,
                                                     const std::string& Label, const std::string& Shown_Value)
{
    return "Delete the parameter entry: +" + Name + (Value.empty() ? std::string() : "=" + Value) + "\r\n" + Label + " " +
           (Shown_Value.empty() ? std::string() : " = " + Shown_Value) + "?\r\n";
}

// Line breaks become blanks, which separate parameters just as well, so a text of several lines
// ends up as one. The content is not checked.
void TProj_Init_Editor::Set_Params(TInitEntry& Entry, const std::string& Params)
{
    std::string p = Params;
    std::replace(p.begin(), p.end(), '\r', ' ');
    std::replace(p.begin(), p.end(), '\n', ' ');
    Entry.Params = Trim(p);
    Modified = true;
}

void TProj_Init_Editor::Save()
{
    if (fPath.empty())
        return;
    std::vector<const TInitEntry*> edited;
    for (const auto& e : List)
        edited.push_back(e.get());
    // Runs before fOriginal is replaced, since it needs the state the edits started from.
    Save_Init_File_Edits(fPath, fHeader, fOriginal, edited);
    // The file as saved is the base of the next save.
    fOriginal.clear();
    std::string header, metadata;
    Read_Init_File(fPath, header, metadata, &fOriginal);
    std::vector<bool> used(fOriginal.size(), false);
    for (const auto& e : List) {
        // Pairs the entry with its place in the file just read, or -1 when its code is not there.
        // The used flags give repeated codes one place each, in order: two entries with code 5 at
        // places 0 and 3 get 0 and then 3.
        e->Position = -1;
        for (std::size_t i = 0; i < fOriginal.size(); ++i)
            if (!used[i] && fOriginal[i].Ident == e->Ident) {
                used[i] = true;
                e->Position = static_cast<int>(i);
                break;
            }
    }
    // Reached only when writing and reading back did not throw; otherwise the edits still count as
    // unsaved.
    Modified = false;
}

// Three passes go from strict to loose, so a matching code late in the list wins over a looser
// match near its start. "EPSG:26913" is compared with the codes both whole and as 26913.
TInitEntry* TProj_Init_Editor::Find_Crs(const std::string& Reference) const
{
    const std::string ref = Trim(Reference);
    const std::size_t colon = ref.find(':');
    const std::string code = colon == std::string::npos ? ref : ref.substr(colon + 1);
    for (const auto& e : List)
        if (Same_Text(e->Ident, ref) || Same_Text(e->Ident, code))
            return e.get();
    for (const auto& e : List) {
        std::string init;
        if (Find_Text(e->Params, ref) != std::string::npos || (Get_Proj_Param(e->Params, "init", init) && Same_Text(init, ref)))
            return e.get();
    }
    for (const auto& e : List)
        if (!Trim(e->Params).empty() && Proj_Definitions_Equivalent(e->Params, ref))
            return e.get();
    return nullptr;
}
