/*
 * Holds the parts of a text editor that work without its window: laying out bracketed text,
 * choosing the save filter, asking before closing, writing the lines and handing a message to the
 * mail program. The functions share no state. Failures reach the caller in two ways: saving
 * throws, while mailing returns false with a text.
 */
#include "settings/Text_Editor_Rules.h"

#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "core/VNFiles_OS_Shell.h"
#include "core/Zap_Types.h"
#include "platform/Dialogs.h"
#include "platform/Exceptions.h"

namespace {

bool Is_Letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

// Walks the text once with an indent level: a comma before a letter raises it, "]]" lowers it, and
// "]," breaks the line at the same level. "[[A,B]],C" becomes the three lines "[[A,", "  B]]," and
// "C".
std::string Format_Bracketed_Text(const std::string& T)
{
    std::string out;
    int level = 0;
    const std::size_t n = T.size();
    auto new_line = [&] {
        out += '\n';
        for (int k = 0; k < level; ++k) out += '\t';
    };
    for (std::size_t i = 0; i < n; ++i) {
        const char c = T[i];
        const char next = i + 1 < n ? T[i + 1] : '\0';
        if (c == ',' && Is_Letter(next)) {
            ++level;
            out += ',';
            new_line();
        } else if (c == ']' && next == ']') {
            --level;
            out += "]]";
            ++i;
            // The comma is consumed together with the brackets; left to the next pass, one before
            // a letter would raise the level again.
            if (i + 2 < n && T[i + 1] == ',') {
                out += ',';
                ++i;
            }
            new_line();
        } else if (c == ']' && next == ',') {
            out += "],";
            new_line();
            ++i;
        } else {
            out += c;
        }
    }
    return Replace_All(out, "\t", "  ");
}

TText_Save_Filter Text_Save_Filter(const std::string& File_Name)
{
    const std::string ext = Extract_File_Ext(File_Name);
    if (Find_Text(ext, "txt") != std::string::npos) return {"txt", "Text Files (*.txt)|*.txt|All Files (*.*)|*.*"};
    if (Find_Text(ext, "VnPlaylist") != std::string::npos)
        return {"VnPlaylist",
                "Kelvorn Command Language (*.VnPlaylist)|*.VnPlaylist|Text Files (*.txt)|*.txt|All Files (*.*)|*.*"};
    // The empty case is split off because substr(1) throws on an empty string; ".csv" gives "csv".
    const std::string e = ext.empty() ? std::string() : ext.substr(1, 99);
    return {e, e + "|*" + ext + "|Text Files (*.txt)|*.txt|All Files (*.*)|*.*"};
}

bool Editor_Can_Close(bool Modified, const std::string& Report_Name, const std::string& Descriptor, TSaveOpts& Opts,
                      const std::function<bool()>& Save_Leaves_Modified)
{
    if (!Modified) return true;
    switch (Confirm_Save_Changes(Report_Name.empty() ? "untitled" : Report_Name, Descriptor, 0, Opts)) {
    case mrCancel: return false;
    // Text still modified after the save keeps the editor open, so the changes are not lost.
    case mrYes: return !Save_Leaves_Modified();
    default: return true;
    }
}

void Save_Editor_Lines(const std::string& File_Name, const std::vector<std::string>& Lines)
{
    TZap_Conversion_Result result;
    if (Save_Text_List_Encoded(File_Name, &Lines, QStringConverter::Utf8, &result)) return;
    std::string why;
    // Joins the messages with single blanks into the one text of the exception.
    for (int i = 0; i < result.Message_Count(); ++i) why += (why.empty() ? "" : " ") + result.Messages(i).Text;
    throw EFCreateError("Cannot create file \"" + File_Name + "\". " + why);
}

std::vector<std::string> Mail_Arguments(const std::string& Subject, const std::string& Body)
{
    return {"--utf8", "--subject", Subject, "--body", Body};
}

bool Send_Mail_Message(const std::string& Subject, const std::string& Body, std::string& Error)
{
    TProcess_Options options;
    // Without waiting, a true result means only that xdg-email started, not that a message was
    // sent.
    options.Wait = false;
    const TProcess_Outcome outcome = Run_Process_Args("xdg-email", Mail_Arguments(Subject, Body), options);
    Error = outcome.Started ? std::string() : outcome.Error_Text;
    return outcome.Started;
}
