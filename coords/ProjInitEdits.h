#pragma once
// Edits of an init file on its own text. An entry that is changed, deleted or added replaces,
// removes or appends only its own lines (its "<id> ... <>" lines and the comment line right
// above them); the header, every other comment, the metadata entry, blank lines and the bytes
// of the entries left alone stay as they were. New lines take the file's line ends and are
// UTF-8. Saving goes through the atomic-replace helper.
//
// Entries are named by their Position: their place among the entries of the file as
// Read_Init_File lists them (the metadata entry is none). When the text cannot be matched with
// that list entry for entry (a file of another shape than the program writes), nothing can be
// kept: Matches_Entries is false and callers write the whole file instead.

#include "coords/ProjInitFiles.h"

#include <cstddef>
#include <string>
#include <vector>

class TInit_File_Text {
public:
    // Raises EReadError when the file cannot be read; a missing file is an empty text.
    void Load(const std::string& FileName);
    void Set_Text(const std::string& Bytes);
    const std::string& Text() const { return fText; }

    // The entries found in the text, in file order.
    std::size_t Entry_Count() const { return fSpans.size(); }
    const std::string& Ident(std::size_t Position) const { return fSpans.at(Position).Ident; }
    // The text's entries are those of List (identifiers in the same order).
    bool Matches_Entries(const TInitEntryList& List) const;

    // Edits by the positions the text was loaded with; every edit is kept until Result.
    void Replace(std::size_t Position, const TInitEntry& Entry);
    void Remove(std::size_t Position);
    void Append(const TInitEntry& Entry);
    // The text with the edits applied.
    std::string Result() const;
    // Writes Result() atomically; raises EWriteError (with the system's reason) on failure.
    void Save(const std::string& FileName) const;

    // The lines of one entry as written: "# comment" (when it has one) and "<id> params <>".
    std::string Entry_Text(const TInitEntry& Entry) const;

private:
    struct TSpan {
        std::size_t Begin = 0;  // the comment line above the entry, else the entry's first line
        std::size_t End = 0;    // after the line that ends the entry
        std::string Ident;
    };
    std::string fText;
    std::string fEol = "\n";
    std::vector<TSpan> fSpans;
    // Per position: empty (unchanged), or the replacement text ("" with fRemoved set).
    std::vector<std::string> fReplacement;
    std::vector<bool> fReplaced;
    std::vector<std::string> fAppended;
};

// Saves an edited entry list over the file it was read from (entries with a Position are the
// file's, the others new): unchanged entries and everything between them kept byte for byte,
// changed ones rewritten in place, missing ones removed, new ones appended in list order.
// Original holds the entries as read. A file whose text does not match Original is written whole
// with Header (Write_Init_File). Raises EReadError or EWriteError.
void Save_Init_File_Edits(const std::string& FileName, const std::string& Header, const TInitEntryList& Original,
                          const std::vector<const TInitEntry*>& Edited);
