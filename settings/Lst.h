#pragma once
// The HTML lines of a report with a plain-text mirror, written by checks and commands that
// have no window of their own; the report viewer (settings/Devavu2.h) shows them.

#include "settings/Text_Lines.h"

#include <string>
#include <vector>

class TLst {
public:
    std::vector<std::string> View;       // the HTML lines
    TLine_Mirror* Lst = nullptr;          // plain-text mirror, not owned
    int Count = 0;

    // st unchanged; the mirror's last line gets a blank and the plain text (it must hold a line).
    void Add(const std::string& st);
    // "<p>st</p>", or "<br>" for empty or blank text; the plain text as a new mirror line.
    void AddLn(const std::string& st);
    // st + "<br>"; the plain text as a new mirror line.
    void AddLnBr(const std::string& st);
    void LstAddLn();
    // Wraps View lines from StartLine on in "<p>" and "</p>" (nothing for a negative start).
    void FixLines(int StartLine);
    // UTF-8 with a byte-order mark; raises EFCreateError when the file cannot be written.
    void SaveToFile(const std::string& Filename) const;
    std::string Text() const;

    // Plain text: CR LF pairs dropped, "&#160;" to a blank, "<p>", "<P>", "<br>" to line breaks,
    // every tag removed (an unclosed "<" drops the rest), trimmed.
    static std::string StripHTMLTags(const std::string& st);
};
