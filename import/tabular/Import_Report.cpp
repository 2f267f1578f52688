/*
 * Passes import findings on to the error object or the log. Report_Line_Error quotes the line's
 * entries, Report_Import_Error puts that text in front of the message, and Report_Reader_Error
 * delivers it, swallowing whatever the receiver throws so that callers can report from inside a
 * catch block.
 */
#include "import/tabular/Import_Report.h"

#include "core/TextHelpers.h"
#include "settings/Logger.h"

void Report_Reader_Error(TErrorSeverity Severity, const std::string& Caption, const std::string& Text)
{
    try {
        if (Global_Error_Obj) Global_Error_Obj->ReportError(Severity, Caption, Text, 0);
        else if (Current_Logger) Current_Logger->Add(Caption + " " + Text);
    } catch (...) {
    }
}

void Report_Import_Error(const std::string& Caption, const std::string& LineText, bool IsError, const std::string& Message)
{
    const std::string text = LineText.empty() ? Message : "Line contents = " + LineText + "\r\n" + Message;
    Report_Reader_Error(IsError ? esError : esWarning, Caption, text);
}

std::string Line_Error_Text(const std::vector<std::string>& Line)
{
    std::size_t n = Line.size();
    while (n > 0 && Trim(Line[n - 1]).empty()) --n;
    // A line of blanks keeps all its entries: two empty ones give '', '' and the report still
    // shows the line contents.
    if (n == 0) n = Line.size();
    std::string text;
    for (std::size_t i = 0; i < n; ++i) {
        if (i) text += ", ";
        text += "'" + Replace_All(Line[i], "'", "''") + "'";
    }
    return text;
}

void Report_Line_Error(const std::string& Caption, const std::vector<std::string>& Line, const std::string& Message)
{
    Report_Import_Error(Caption, Line_Error_Text(Line), false, Message);
}
