#pragma once
// TAskii, the shared reader of the program's older line-based text formats (land-base and
// legacy dialog files, AGL files, infrastructure drawings, block-model solids, sieve analyses):
// it loads a small text file, or lines already in memory, and hands out the words of the current
// line one at a time as text, upper-cased commands, characters, Y/N flags, integers or numbers.
// Numbers may be plain decimals (the user's format), en-US dates (a serial day number), ISO 8601
// time stamps marked by a leading '*' (UTC), degree-minute-second angles (45°30'0", -45D30M0S),
// quadrant bearings (N45E) or a lone "-" (-1e26).
//
// Splitting: words end at the delimiter (a blank by default: runs of blanks and tabs count as
// one), a double-quoted word runs to its closing quote ("" inside is one quote), a '{' ends the
// useful part of a line while RemoveComments is on, and a line that starts with ':' has no
// words. Control characters other than the delimiter (and the tab, for a blank) are dropped.
// Files are read as UTF-8 unless a byte-order mark says otherwise; bytes that are no UTF-8 are
// taken as Latin-1.
//
// A missing or malformed value is one question through the progress window: the message, the
// field's name, the file, the zero-based line number and the line, then "Do you want to abort?".
// Yes raises EParserError with the reader's own message; No (and batch mode, where the question
// is only logged) goes on with the reader's default (blank, false, 0, 0.0). Main thread only.

#include "platform/Exceptions.h"

#include <cstdint>
#include <string>
#include <vector>

VN_DECLARE_EXCEPTION(EParserError, Exception)

enum TParseMode { pmDelim, pmPosition };

class TAskii {
public:
    TAskii() = default;

    // Delimiter 0 means a blank, and then every tab of every line becomes a blank. An empty
    // file name shows error 1025 and keeps the lines of an earlier load; a file that cannot be
    // read raises EFOpenError.
    void LoadFromFile(const std::string& FileName, char16_t Delimiter = 0);
    void LoadFromStrings(const std::vector<std::string>& Lines, const std::string& FileName, char16_t Delimiter = 0);
    // With TestCDFormat: a text without CR LF is a deck of 80-character cards, one trimmed line
    // each; the delimiter is used as it is (no tab replacement, 0 stays 0).
    void LoadFromFile(const std::string& FileName, bool TestCDFormat, char16_t Delimiter);

    // False on the last line (or without lines); else the next line, split in pmDelim mode.
    bool MoveNext();

    std::string Command();
    std::string S(const std::string& FieldName = std::string());
    std::string S(int start, int stop, const std::string& FieldName = std::string());
    char32_t C(const std::string& FieldName = std::string());
    char32_t C(int start, int stop, const std::string& FieldName = std::string());
    bool B(const std::string& FieldName = std::string());
    bool B(int start, int stop, const std::string& FieldName = std::string());
    std::int32_t I(const std::string& FieldName = std::string());
    std::int32_t I(int start, int stop, const std::string& FieldName = std::string());
    double R(const std::string& FieldName = std::string());
    double R(int start, int stop, const std::string& FieldName = std::string());
    // The words after the last one handed out, joined by the delimiter; nothing is consumed.
    std::string ToEOL() const;

    int LineNo() const { return fIndex; }
    TParseMode Mode() const { return fMode; }
    void SetMode(TParseMode Mode) { fMode = Mode; }
    // The current line as loaded; empty before the first line.
    std::string Current() const;
    std::size_t Count() const { return fList.size(); }

    std::int32_t fIndex = -1;
    std::vector<std::string> fList;
    std::string fFilename;
    TParseMode fMode = pmDelim;
    std::vector<std::string> vals;
    std::int32_t valIndex = -1;
    char16_t Delim = u' ';
    bool RemoveComments = true;

private:
    void Load_Lines(std::vector<std::string> Lines, const std::string& FileName, char16_t Delimiter, bool Replace_Tabs);
    void Split_Line();
    // The next word (start + stop = 0) or the trimmed columns start..stop of the line.
    std::string Take(int start, int stop);
    void Report(const std::string& Message, const std::string& FieldName) const;
    double Number(const std::string& Word) const;
};
