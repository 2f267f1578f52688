#pragma once
// Reports longer than a line or two: TLst builds simple HTML lines with a plain-text mirror,
// the results viewer (TDevavu2, settings/ui/Devavu2.h, installed by Install_Settings_UI) shows
// the HTML modally with buttons by message kind and a menu to copy or save the content
// (Show_Html_Message and its siblings). Main thread only.

#include "platform/Dialogs.h"
#include "settings/Text_Lines.h"

#include <functional>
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
    // UTF-8 with a byte-order mark, the file replaced whole; raises EFCreateError (with the reason)
// when it cannot be written, the old file then kept.
    void SaveToFile(const std::string& Filename) const;
    std::string Text() const;

    // Plain text: CR LF pairs dropped, "&#160;" to a blank, "<p>", "<P>", "<br>" to line breaks,
    // every tag removed (an unclosed "<" drops the rest), trimmed.
    static std::string StripHTMLTags(const std::string& st);
};

// Shows the prepared HTML modally in the results viewer and returns the modal result, or -1
// when no window can be shown.
using THtml_Message_Window = std::function<TModalResult(const std::string& html, TMsgDlgType kind)>;
THtml_Message_Window Set_Html_Message_Window(THtml_Message_Window window);

// The modal result, or -1 when the viewer could not be prepared or shown. Reports above 15000
// characters show their first 15000 under a "Partial list..." heading.
TModalResult Show_Html_Message(const std::string& html, TMsgDlgType kind);
bool Html_Confirm(const std::string& html);
TModalResult Html_Results(const std::string& html);
TModalResult Html_Warning(const std::string& html);
// Shows the error and writes its plain text to the run log without a prefix.
void Html_Message_And_Log(const std::string& html);
// The clipboard "HTML Format" text: the header with the fragment's start (81) and the byte
// length of the whole UTF-8 text, then the fragment and CR LF.
std::string Cf_Html_Text(const std::string& fragment);
// Puts the HTML and the plain text on the clipboard (HTML as "text/html").
void Copy_Html_To_Clipboard(const std::string& plain, const std::string& html);
// UTF-8 with a byte-order mark, the file replaced whole; raises EFCreateError (with the reason)
// when it cannot be written, the old file then kept.
void Write_Utf8_With_Bom(const std::string& file, const std::string& text);
// The lines, each ended by CR LF.
std::string Join_Lines(const std::vector<std::string>& lines);
