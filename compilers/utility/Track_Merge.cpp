#include "compilers/utility/Track_Merge.h"

#include "core/Conversions.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Logger.h"

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

int Int_Or_Zero(const std::string& Text)
{
    const std::string t = Trim(Text);
    if (t.empty()) return 0;
    char* end = nullptr;
    const long v = std::strtol(t.c_str(), &end, 10);
    return *end == '\0' ? static_cast<int>(v) : 0;
}

// "hh:mm:ss" cut at the two colons, the seconds ending at a blank.
struct TClock_Parts {
    std::string Hours, Minutes, Seconds;
};

TClock_Parts Cut_Clock(const std::string& Text)
{
    TClock_Parts p;
    const std::size_t a = Text.find(':');
    p.Hours = Text.substr(0, a);
    if (a == std::string::npos) return p;
    const std::size_t b = Text.find(':', a + 1);
    p.Minutes = Text.substr(a + 1, b == std::string::npos ? std::string::npos : b - a - 1);
    if (b == std::string::npos) return p;
    const std::string rest = Text.substr(b + 1);
    p.Seconds = rest.substr(0, rest.find(' '));
    return p;
}

std::vector<std::string> Split_Tabs(const std::string& Line)
{
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (;;) {
        const std::size_t tab = Line.find('\t', from);
        fields.push_back(Line.substr(from, tab == std::string::npos ? std::string::npos : tab - from));
        if (tab == std::string::npos) return fields;
        from = tab + 1;
    }
}

// The row's time in hours, or none when the row is to be skipped.
std::optional<double> Row_Time(const std::string& Cell, bool External, double Offset, int Hour_Offset,
                               int Minute_Offset, double Second_Offset, const TFormatSettings& Format)
{
    const std::string text = Trim(Cell);
    if (!External) {
        const TClock_Parts p = Cut_Clock(text);
        double seconds = 0;
        if (p.Seconds.empty() || !Try_Text_To_Float_Fmt(p.Seconds, seconds, Format)) return std::nullopt;
        const double t = (Int_Or_Zero(p.Hours) + Hour_Offset) + (Int_Or_Zero(p.Minutes) + Minute_Offset) / 60.0 +
                         (seconds + Second_Offset) / 3600.0;
        if (t <= 0) return std::nullopt;
        return t;
    }
    if (text.empty()) return std::nullopt;
    double day = 0;
    TDateTime when = 0;
    if (Try_Text_To_DateTime_Fmt(text, when, Format))
        day = when;
    else if (!Try_Text_To_Float_Fmt(text, day, Format) || day < 0)
        return std::nullopt;
    const double t = 24 * (day - std::floor(day)) + Offset;
    if (t < 0) return std::nullopt;
    return t;
}

}  // namespace

bool Read_Track_Points(const std::string& File, std::vector<TTrack_Point>& Points)
{
    Points.clear();
    Current_Logger->Add("Loading " + File + " file into memory ...");
    TText_Lines lines;
    if (!Load_Text_List(File, &lines)) return false;
    Current_Logger->Add("Parsing " + std::to_string(lines.size()) + " lines of text ...");
    std::size_t first = 0;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i] == "</HEADER>") {
            first = i + 1;
            break;
        }
    for (std::size_t i = first; i < lines.size(); ++i) {
        const std::vector<std::string> f = Split_Tabs(Trim(lines[i]));
        if (f.size() < 3) continue;
        TTrack_Point p;
        if (!Try_Text_To_Float_Fmt(Trim(f[1]), p.X, User_Format) || !Try_Text_To_Float_Fmt(Trim(f[2]), p.Y, User_Format))
            continue;
        const TClock_Parts c = Cut_Clock(Trim(f[0]));
        p.Time = Int_Or_Zero(c.Hours) + Int_Or_Zero(c.Minutes) / 60.0 + Int_Or_Zero(c.Seconds) / 3600.0;
        Points.push_back(p);
    }
    return true;
}

void Merge_Track_Coordinates(const std::string& Track_File, int Time_Column, int X_Column, int Y_Column,
                             int Decimals, int Hour_Offset, int Minute_Offset, double Second_Offset,
                             TSuperGrid& Sheet, std::vector<int>* Written)
{
    std::vector<TTrack_Point> track;
    if (!Read_Track_Points(Track_File, track)) return;
    const bool external = Written != nullptr;
    const double offset = Hour_Offset + Minute_Offset / 60.0 + Second_Offset / 3600.0;
    for (int row = Sheet.FixedRows(); row < Sheet.RowCount(); ++row) {
        const std::optional<double> time = Row_Time(Sheet.Cells(Time_Column, row), external, offset, Hour_Offset,
                                                    Minute_Offset, Second_Offset, Sheet.NumericFormat);
        if (!time) continue;
        const double t = *time;
        const TTrack_Point* before = nullptr;
        const TTrack_Point* after = nullptr;
        const TTrack_Point* exact = nullptr;
        for (const TTrack_Point& p : track) {
            if (external ? std::fabs(p.Time - t) < 1e-9 : p.Time == t) {
                exact = &p;
                break;
            }
            if (p.Time < t && (!before || t - p.Time < t - before->Time)) before = &p;
            if (p.Time > t && (!after || p.Time - t < after->Time - t)) after = &p;
        }
        double x = 0, y = 0;
        if (exact) {
            x = exact->X, y = exact->Y;
        } else {
            if (!before || !after) continue;
            const double f = (t - before->Time) / (after->Time - before->Time);
            x = before->X + f * (after->X - before->X);
            y = before->Y + f * (after->Y - before->Y);
        }
        Sheet.Add(X_Column, row, x, Decimals);
        Sheet.Add(Y_Column, row, y, Decimals);
        if (Written) Written->push_back(row);
    }
}
