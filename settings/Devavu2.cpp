/*
 * Builds HTML reports line by line and delivers them to a modal window, the run log, a file or the
 * clipboard. TLst collects the HTML in View and, when a mirror is attached, the tag-free text
 * beside it. The confirm, result and warning calls all go through Show_Html_Message, which hands
 * the HTML to a window function kept in one static slot. Set_Html_Message_Window must fill that
 * slot before anything can be shown. In batch mode the text goes to the run log instead.
 */
#include "settings/Devavu2.h"

#include "core/Atomic_Output.h"
#include "core/Cancellation.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <cstdio>
#include <utility>

namespace {

THtml_Message_Window& Html_Window()
{
    static THtml_Message_Window window;
    return window;
}

} // namespace

void Write_Utf8_With_Bom(const std::string& file, const std::string& text)
{
    TMemoryStream bytes("\xEF\xBB\xBF" + text);
    try {
        Atomic_Write_Stream(file, &bytes, "results file");
    } catch (const Exception& e) {
        throw EFCreateError("Cannot write file \"" + file + "\": " + e.Message());
    }
}

std::string Join_Lines(const std::vector<std::string>& lines)
{
    std::string r;
    for (const std::string& l : lines) r += l + "\r\n";
    return r;
}

// ---- TLst ----

void TLst::Add(const std::string& st)
{
    View.push_back(st);
    // Add extends the mirror's last line but makes a new View entry, so line numbers in View and
    // in the mirror can drift apart.
    if (Lst) Lst->Set_Last(Lst->Last() + " " + StripHTMLTags(st));
    ++Count;
}

void TLst::AddLn(const std::string& st)
{
    View.push_back(Trim(st).empty() ? "<br>" : "<p>" + st + "</p>");
    if (Lst) Lst->Add(StripHTMLTags(st));
    ++Count;
}

void TLst::AddLnBr(const std::string& st)
{
    View.push_back(st + "<br>");
    if (Lst) Lst->Add(StripHTMLTags(st));
    ++Count;
}

void TLst::LstAddLn()
{
    if (Lst) Lst->Add("");
}

void TLst::FixLines(int StartLine)
{
    if (StartLine < 0) return;
    for (std::size_t i = static_cast<std::size_t>(StartLine); i < View.size(); ++i) View[i] = "<p>" + View[i] + "</p>";
}

std::string TLst::Text() const { return Join_Lines(View); }

void TLst::SaveToFile(const std::string& Filename) const { Write_Utf8_With_Bom(Filename, Text()); }

std::string TLst::StripHTMLTags(const std::string& st)
{
    // CR LF pairs of the source go first, since the replacements below add pairs of their own that
    // must stay. Those replacements in turn must come before the loop, which removes the remaining
    // tags without leaving a break.
    std::string s = Replace_All(st, "\r\n", "");
    s = Replace_All(s, "&#160;", " ");
    s = Replace_All(s, "<p>", "\r\n");
    s = Replace_All(s, "<P>", "\r\n");
    s = Replace_All(s, "<br>", "\r\n");
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '<') {
            r += s[i];
            continue;
        }
        const std::size_t close = s.find('>', i);
        if (close == std::string::npos) break;
        i = close;
    }
    return Trim(r);
}

// ---- free functions ----

THtml_Message_Window Set_Html_Message_Window(THtml_Message_Window window)
{
    // The previous window is returned, so a caller can put it back later.
    return std::exchange(Html_Window(), std::move(window));
}

TModalResult Show_Html_Message(const std::string& html, TMsgDlgType kind)
{
    if (Dialog_Batch_Mode()) {
        // Nobody answers in batch mode: the report goes to the run log.
        if (Devavu) Devavu->Log_Message(kind, "Batch mode, no dialog shown: " + TLst::StripHTMLTags(html), 0);
        return mrNone;
    }
    try {
        if (!Html_Window()) return -1;
        if (Utf8_Length(html) <= 15000) return Html_Window()("<font size=\"+1\">" + html + "</font>", kind);
        return Html_Window()("<strong>Partial list... (see \"CheckDataIntegrityResults.txt\" file)</strong><br><hr>"
                             "<font size=\"+1\">" +
                                 Utf8_Head(html, 15000) + "</font>",
                             kind);
    } catch (const Exception&) {
        return -1;
    }
}

// Batch mode (mrNone) and a missing window (-1) both count as a no.
bool Html_Confirm(const std::string& html) { return Show_Html_Message(html, mtConfirmation) == mrYes; }

TModalResult Html_Results(const std::string& html) { return Show_Html_Message(html, mtInformation); }

TModalResult Html_Warning(const std::string& html) { return Show_Html_Message(html, mtWarning); }

// Show_Html_Message would log the text itself in batch mode, so it is skipped there to keep the
// message from being logged twice.
void Html_Message_And_Log(const std::string& html)
{
    // In batch mode nobody answers: the text goes to the run log only.
    if (!Dialog_Batch_Mode()) Show_Html_Message(html, mtError);
    if (Devavu) Devavu->Log_Message(TLst::StripHTMLTags(html));
}

std::string Cf_Html_Text(const std::string& fragment)
{
    // 81 is the header's byte length: 61 up to the EndFragment line and 20 for that line with its
    // six digits, which holds for totals up to 999999. A fragment of 10 bytes gives 81 + 10 + 2 =
    // 93, written as 000093.
    const std::size_t total = 81 + fragment.size() + 2;
    char end[32];
    std::snprintf(end, sizeof end, "EndFragment:%06zu\r\n", total);
    return std::string("Version:0.9\r\nStartHTML:-1\r\nEndHTML:-1\r\nStartFragment:000081\r\n") + end + fragment + "\r\n";
}

void Copy_Html_To_Clipboard(const std::string& plain, const std::string& html)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) throw EOSError("The clipboard is not available", 0);
    auto* data = new QMimeData;
    if (!html.empty()) data->setHtml(QString::fromStdString(html));
    if (!plain.empty()) data->setText(QString::fromStdString(plain));
    // The clipboard takes ownership of data, so it is not deleted here.
    clipboard->setMimeData(data);
}
