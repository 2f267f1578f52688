/*
 * Report text is converted between paragraphs and the stored content lines. Reading is a small
 * state machine: a text line opens a pending Base64 value, following lines extend it, and the next
 * keyed line or the end of input decodes it. Writing produces the same form, so its result can be
 * read back.
 */
#include "commands/Playlist_Report_Text.h"

#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

namespace {

bool Base64_Only(const std::string& s)
{
    for (unsigned char c : s)
        if (!(std::isalnum(c) || c == '+' || c == '/' || c == '=')) return false;
    return true;
}

bool Starts(const std::string& line, const char* prefix) { return line.rfind(prefix, 0) == 0; }

}  // namespace

std::vector<std::string> Parse_Report_Text(const std::vector<std::string>& Lines)
{
    std::vector<std::string> out;
    std::string pending;
    bool have = false;
    // The flag, not the length of pending, tells whether a paragraph is open, so an empty
    // REPORT_TEXT line still yields an empty paragraph.
    auto end_pending = [&] {
        if (!have) return;
        const QByteArray bytes = QByteArray::fromBase64(QByteArray::fromStdString(pending));
        out.push_back(QString::fromUtf8(bytes).toStdString());
        pending.clear();
        have = false;
    };
    for (const std::string& line : Lines) {
        if (Starts(line, "REPORT_BOLD=") || Starts(line, "REPORT_CENTER=")) {
            end_pending();
        } else if (Starts(line, "REPORT_TEXT=")) {
            end_pending();
            // 12 is the length of "REPORT_TEXT=".
            pending = line.substr(12);
            have = true;
        } else {
            const std::string t = Trim(line);
            if (t.empty()) continue;
            // A continuation needs an open paragraph, so Base64 text before the first REPORT_TEXT
            // line, or straight after a flag line, raises the exception.
            if (!have || !Base64_Only(t)) throw Exception("Invalid report text content.");
            pending += t;
        }
    }
    // The last paragraph has no keyed line after it when the flags come first, so it is closed
    // here.
    end_pending();
    return out;
}

std::string Report_Text_Of(const std::vector<std::string>& Lines)
{
    std::string text;
    bool first = true;
    for (const std::string& p : Parse_Report_Text(Lines)) {
        if (!first) text += "\r\n";
        text += p;
        first = false;
    }
    return text;
}

std::vector<std::string> Report_Text_Lines(const std::vector<std::string>& Paragraphs, bool Bold, bool Centred)
{
    std::vector<std::string> lines;
    for (const std::string& p : Paragraphs)
        lines.push_back("REPORT_TEXT=" + QByteArray::fromStdString(p).toBase64().toStdString());
    lines.push_back(std::string("REPORT_BOLD=") + (Bold ? "1" : "0"));
    lines.push_back(std::string("REPORT_CENTER=") + (Centred ? "1" : "0"));
    return lines;
}

bool Content_Flag_On(const std::vector<std::string>& Lines, const std::string& Key)
{
    return std::any_of(Lines.begin(), Lines.end(), [&](const std::string& l) { return Same_Text(Trim(l), Key + "=1"); });
}
