/*
 * Changes an init file by splicing its bytes, not by writing it anew. Set_Text scans the text once
 * and records a span of bytes for each entry; Replace, Remove and Append only note new text, and
 * Result copies the file while swapping in what was noted. Save_Init_File_Edits drives this: it
 * loads the file again, checks that its entries still match those read earlier, turns the
 * differences between the two lists into edits, and saves. Loading has to come before editing,
 * since it drops edits noted earlier.
 */
#include "coords/ProjInitEdits.h"

#include "core/Atomic_Output.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

void TInit_File_Text::Load(const std::string& FileName)
{
    std::error_code ec;
    if (!std::filesystem::exists(FileName, ec)) {
        Set_Text({});
        return;
    }
    // Binary mode leaves carriage returns in place, so span offsets count the bytes as they stand
    // on disk.
    std::ifstream in(FileName, std::ios::binary);
    std::ostringstream s;
    if (!in || !(s << in.rdbuf()))
        throw EReadError("Cannot read file \"" + FileName + "\".");
    Set_Text(s.str());
}

// The spans follow the reading rules of Read_Init_File character for character, so that the
// n-th span is the n-th entry it lists.
void TInit_File_Text::Set_Text(const std::string& Bytes)
{
    fText = Bytes;
    fSpans.clear();
    fAppended.clear();
    const std::size_t first_eol = fText.find('\n');
    // The first line end decides for all new lines; a text without one, or starting with one, gets
    // "\n".
    fEol = first_eol != std::string::npos && first_eol > 0 && fText[first_eol - 1] == '\r' ? "\r\n" : "\n";

    enum { stIdent, stParams, stMetadata, stAfterEntry };
    int state = stIdent;
    std::string ident, params;
    std::size_t begin = std::string::npos;
    std::size_t prev_comment_line = std::string::npos;  // start of the line before, when a comment line
    // Closes the entry gathered so far. If no start was noted the span is empty, which still keeps
    // the count in step with the reader's list.
    const auto push = [&](std::size_t end) {
        fSpans.push_back({begin == std::string::npos ? end : begin, end, Trim(ident)});
        ident.clear();
        params.clear();
        begin = std::string::npos;
    };
    // The scan starts behind a UTF-8 byte order mark, so replacing or removing the first entry
    // leaves the mark in the file.
    std::size_t ls = fText.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    while (ls < fText.size()) {
        std::size_t le = fText.find('\n', ls);
        le = le == std::string::npos ? fText.size() : le + 1;
        std::size_t content_end = le;
        while (content_end > ls && (fText[content_end - 1] == '\n' || fText[content_end - 1] == '\r'))
            --content_end;
        if (state == stParams)
            params = Trim(params) + " ";
        else if (state == stMetadata) {
            ident.clear();
            params.clear();
            state = stIdent;
        } else
            state = stIdent;
        std::size_t first = ls;
        while (first < content_end && (fText[first] == ' ' || fText[first] == '\t'))
            ++first;
        const bool comment_line = first < content_end && fText[first] == '#';
        for (std::size_t i = ls; i < content_end; ++i) {
            const char c = fText[i];
            if (c == '<') {
                if (state == stMetadata) {
                    ident.clear();
                    params.clear();
                    state = stIdent;
                    continue;
                }
                if (i + 1 < content_end && fText[i + 1] == '>') {
                    // The span runs to the end of the line, because anything after "<>" is ignored
                    // when reading too.
                    push(le);
                    state = stAfterEntry;
                    break;
                }
                // With "# c\n<1> +proj=x <>\n" the "<" is first on its line and the comment line
                // starts at 0, so the span is 0 to 19. A "<" in mid-line starts its span right
                // there, leaving the text before it to the previous entry.
                const std::size_t here = i == first && prev_comment_line != std::string::npos ? prev_comment_line
                                         : i == first                                         ? ls
                                                                                              : i;
                // An entry without "<>" ends where the next one starts.
                if (state == stParams && !Trim(ident).empty())
                    push(here);
                if (begin == std::string::npos)
                    begin = here;
                state = stIdent;
                continue;
            }
            if (c == '>') {
                state = Same_Text(Trim(ident), "metadata") ? stMetadata : stParams;
                // Without a start and without a push, the metadata lines fall between spans and
                // are copied unchanged.
                if (state == stMetadata)
                    begin = std::string::npos;
                continue;
            }
            if (c == '#')
                break;
            if (state == stIdent) {
                if (begin == std::string::npos)
                    begin = i == first && prev_comment_line != std::string::npos ? prev_comment_line : ls;
                ident += c;
            } else if (state == stParams || state == stMetadata)
                params += c;
        }
        // Only a comment directly above belongs to an entry; a blank line between them leaves the
        // comment outside the span.
        prev_comment_line = comment_line ? ls : std::string::npos;
        ls = le;
    }
    if (state == stParams && !Trim(ident).empty() && !Trim(params).empty())
        push(fText.size());
    // Both lists run parallel to fSpans and start without edits.
    fReplacement.assign(fSpans.size(), std::string());
    fReplaced.assign(fSpans.size(), false);
}

bool TInit_File_Text::Matches_Entries(const TInitEntryList& List) const
{
    // Identifiers are compared exactly and by place, so duplicates in a file do no harm as long as
    // their order is the same.
    if (List.size() != fSpans.size())
        return false;
    for (std::size_t i = 0; i < List.size(); ++i)
        if (List[i].Ident != fSpans[i].Ident)
            return false;
    return true;
}

// Ident "12", Params "+proj=utm" and Comment "Zone" give "# Zone" and "<12> +proj=utm <>", each
// with the file's line end.
std::string TInit_File_Text::Entry_Text(const TInitEntry& Entry) const
{
    std::string out;
    if (!Trim(Entry.Comment).empty())
        out += "# " + Trim(Entry.Comment) + fEol;
    // Line ends inside the parameters count as blanks: the entry stays one line.
    std::string params = Entry.Params;
    std::replace(params.begin(), params.end(), '\r', ' ');
    std::replace(params.begin(), params.end(), '\n', ' ');
    return out + "<" + Trim(Entry.Ident) + "> " + Trim(params) + " <>" + fEol;
}

void TInit_File_Text::Replace(std::size_t Position, const TInitEntry& Entry)
{
    fReplacement.at(Position) = Entry_Text(Entry);
    fReplaced.at(Position) = true;
}

void TInit_File_Text::Remove(std::size_t Position)
{
    // An empty replacement with the flag set means removal; the flag is what tells it from an
    // untouched entry.
    fReplacement.at(Position).clear();
    fReplaced.at(Position) = true;
}

void TInit_File_Text::Append(const TInitEntry& Entry) { fAppended.push_back(Entry_Text(Entry)); }

std::string TInit_File_Text::Result() const
{
    std::string out;
    // Everything before this offset has been dealt with. Text between two spans is copied first,
    // then the entry or its replacement.
    std::size_t at = 0;
    for (std::size_t i = 0; i < fSpans.size(); ++i) {
        const std::size_t b = std::max(fSpans[i].Begin, at);
        out.append(fText, at, b - at);
        if (fReplaced[i])
            out += fReplacement[i];
        else
            out.append(fText, b, fSpans[i].End - b);
        at = std::max(at, fSpans[i].End);
    }
    out.append(fText, at, std::string::npos);
    if (!fAppended.empty()) {
        // A new file begins with a byte order mark; otherwise an unfinished last line is ended
        // first, or the new entry would run on from it.
        if (out.empty())
            out = "\xEF\xBB\xBF";
        else if (out.back() != '\n')
            out += fEol;
        for (const std::string& a : fAppended)
            out += a;
    }
    return out;
}

void TInit_File_Text::Save(const std::string& FileName) const
{
    TMemoryStream stream(Result());
    try {
        Atomic_Write_Stream(FileName, &stream, "init file");
    } catch (const Exception& e) {
        // Callers have to handle one exception type only, with the reason kept.
        throw EWriteError(e.what());
    }
}

void Save_Init_File_Edits(const std::string& FileName, const std::string& Header, const TInitEntryList& Original,
                          const std::vector<const TInitEntry*>& Edited)
{
    TInit_File_Text text;
    text.Load(FileName);
    // Positions are meaningful only while the file holds the entries that were read. If it has
    // changed since, the whole list is written over it.
    if (!text.Matches_Entries(Original)) {
        TInitEntryList all;
        for (const TInitEntry* e : Edited)
            all.push_back(*e);
        Write_Init_File(FileName, Header, all);
        return;
    }
    std::vector<bool> kept(Original.size(), false);
    for (const TInitEntry* e : Edited) {
        // A Position outside the original list marks a new entry.
        if (e->Position < 0 || static_cast<std::size_t>(e->Position) >= Original.size()) {
            text.Append(*e);
            continue;
        }
        const TInitEntry& was = Original[static_cast<std::size_t>(e->Position)];
        kept[static_cast<std::size_t>(e->Position)] = true;
        // An entry with equal fields gets no edit, so its own layout, such as parameters spread
        // over several lines, survives.
        if (e->Ident != was.Ident || e->Params != was.Params || e->Comment != was.Comment)
            text.Replace(static_cast<std::size_t>(e->Position), *e);
    }
    // Original entries that no edited entry pointed to were deleted by the user.
    for (std::size_t i = 0; i < kept.size(); ++i)
        if (!kept[i])
            text.Remove(i);
    text.Save(FileName);
}
