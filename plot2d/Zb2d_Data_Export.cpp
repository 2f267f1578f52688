/*
 * Turns the lines of digitised text into typed records, export lines, polyline points and borehole
 * names. Parse_Data_Lines produces the records; Convert_Records_To_Plan then changes them in
 * place, and Export_Text_Lines works on the raw lines instead, both using Section_To_Plan for
 * positions. Polyline_Points prefers parsed vertices and falls back to the raw lines. The
 * functions share no state, so the caller carries the records, the section line and the name
 * counter from one call to the next.
 */
#include "plot2d/Zb2d_Data_Export.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "core/VNFiles_OS.h"

#include <cstdio>
#include <sstream>

namespace {

std::vector<std::string> Parts(const std::string& Text)
{
    std::vector<std::string> out;
    std::istringstream in(Text);
    std::string p;
    while (in >> p) out.push_back(p);
    return out;
}

// A missing part and one that does not parse give the same Invalid_Number, so a short or damaged
// line still yields a record.
double Number(const std::vector<std::string>& parts, std::size_t i)
{
    double v = 0;
    if (i < parts.size() && Try_Text_To_Float(Strip_Thousand_Separators(parts[i]), v)) return v;
    return Invalid_Number;
}

// The numbers after the label of a "Point:" or "Line:" line.
std::vector<std::string> After_Label(const std::string& Text, const std::string& Label)
{
    // The callers have already found Label in Text; without it the position arithmetic would wrap
    // around.
    return Parts(Text.substr(Text.find(Label) + Label.size()));
}

std::string Trim(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

}  // namespace

std::vector<TZb2D_Data_Record> Parse_Data_Lines(const std::vector<std::string>& Lines)
{
    std::vector<TZb2D_Data_Record> out;
    for (std::size_t i = 0; i < Lines.size(); ++i) {
        const std::string& l = Lines[i];
        // The block labels come first: "Polyline:" holds "Line:".
        const bool polyline = l.find("Polyline:") != std::string::npos && l.find("End-Polyline:") == std::string::npos;
        const bool polygon = l.find("Polygon:") != std::string::npos && l.find("End-Polygon:") == std::string::npos;
        if (polyline || polygon) {
            const std::string end = polyline ? "End-Polyline:" : "End-Polygon:";
            // Only Kind is set; the coordinates of start and end records stay 0.
            out.push_back({polyline ? 2 : 5});
            std::size_t j = i + 1;
            // Each line up to the end label becomes a vertex, even a blank one, whose coordinates
            // are then Invalid_Number. The end label must match the whole line exactly. If it is
            // missing, the block takes all remaining lines and gets no end record.
            for (; j < Lines.size() && Lines[j] != end; ++j) {
                const std::vector<std::string> p = Parts(Lines[j]);
                out.push_back({polyline ? 3 : 6, Number(p, 0), Number(p, 1)});
            }
            if (j < Lines.size()) out.push_back({polyline ? 4 : 7});
            // Leaves i on the end label, and the loop's own increment steps past it.
            i = j;
        } else if (l.find("Point:") != std::string::npos) {
            const std::vector<std::string> p = After_Label(l, "Point:");
            out.push_back({0, Number(p, 0), Number(p, 1)});
        } else if (l.find("Line:") != std::string::npos) {
            const std::vector<std::string> p = After_Label(l, "Line:");
            // The literal 0 fills Z1, which lies between Y1 and X2 in the record.
            out.push_back({1, Number(p, 0), Number(p, 1), 0, Number(p, 2), Number(p, 3)});
        }
    }
    return out;
}

// Finds the segment that holds x and interpolates along it. With distances 0, 100, 200 and map
// points (0, 0), (100, 0), (100, 100), x = 150 lies halfway along the second segment and gives
// (100, 50). Beyond the end, x = 250 uses the same segment with t = 1.5 and gives (100, 150).
xy_type Section_To_Plan(const TSection_Line& Line, double x)
{
    const std::size_t n = std::min(Line.GPoints.size(), Line.ScrnX.size());
    if (n < 2) return {x, 0};
    std::size_t i = 0;
    if (x < Line.ScrnX[0]) i = 0;
    else if (x > Line.ScrnX[n - 1]) i = n - 2;
    else
        while (i + 2 < n && !(Line.ScrnX[i] <= x && x <= Line.ScrnX[i + 1])) ++i;
    const double d = Line.ScrnX[i + 1] - Line.ScrnX[i];
    // Two vertices at the same distance would divide by zero; the first of them is used.
    const double t = d != 0 ? (x - Line.ScrnX[i]) / d : 0;
    return {Line.GPoints[i].X + t * (Line.GPoints[i + 1].X - Line.GPoints[i].X),
            Line.GPoints[i].Y + t * (Line.GPoints[i + 1].Y - Line.GPoints[i].Y)};
}

void Convert_Records_To_Plan(std::vector<TZb2D_Data_Record>& Records, const TSection_Line& Line)
{
    auto convert = [&Line](double& x, double& y, double& z) {
        // z must take the old y before the map position overwrites it.
        z = y;
        const xy_type p = Section_To_Plan(Line, x);
        x = p.X;
        y = p.Y;
    };
    for (TZb2D_Data_Record& r : Records) {
        // Kinds 2, 4, 5 and 7 only mark the start or end of a block and have no position to
        // convert.
        if (r.Kind == 0 || r.Kind == 1 || r.Kind == 3 || r.Kind == 6) convert(r.X1, r.Y1, r.Z1);
        if (r.Kind == 1) convert(r.X2, r.Y2, r.Z2);
    }
}

std::vector<std::string> Export_Text_Lines(const std::vector<std::string>& Lines, TZb2D_Data_Export_Type Type,
                                           bool Convert, const TSection_Line& Line, int Point_Decimals)
{
    std::vector<std::string> out;
    for (const std::string& l : Lines) {
        std::vector<std::string> kept;
        for (const std::string& p : Parts(l)) {
            const std::string part = Strip_Thousand_Separators(p);
            // Drops labels, so "Point: 10 20" leaves 10 and 20, and a line holding nothing but a
            // label disappears from the numeric output.
            if (Type == Numeric_Data && part.find(':') != std::string::npos) continue;
            kept.push_back(part);
        }
        if (kept.empty()) continue;
        std::string text;
        if (Type == Numeric_Data && Convert) {
            double x = 0;
            Try_Text_To_Float(kept[0], x);
            const xy_type p = Section_To_Plan(Line, x);
            // The second part is passed on as text without conversion, as the elevation beside the
            // map position; further parts are dropped.
            text = Float_To_Text(p.X, Point_Decimals) + "\t" + Float_To_Text(p.Y, Point_Decimals) + "\t" +
                   (kept.size() > 1 ? kept[1] : std::string());
        } else {
            const char* sep = Type == Numeric_Data ? "\t" : " ";
            for (std::size_t i = 0; i < kept.size(); ++i) text += (i ? sep : "") + kept[i];
        }
        if (!text.empty()) out.push_back(text);
    }
    return out;
}

// Brings tabs and runs of blanks down to one blank, then splits at the first. x may already be set
// when the second number fails, so the outputs count only if the result is true.
bool Parse_XY_Line(const std::string& Text, double& x, double& y)
{
    std::string s;
    for (char c : Text) {
        const char ch = c == '\t' ? ' ' : c;
        if (ch == ' ' && !s.empty() && s.back() == ' ') continue;
        s += ch;
    }
    s = Trim(s);
    if (s.find(':') != std::string::npos) return false;
    const std::size_t blank = s.find(' ');
    if (blank == std::string::npos || blank < 1) return false;
    return Try_Text_To_Float(s.substr(0, blank), x) && Try_Text_To_Float(Trim(s.substr(blank + 1)), y);
}

std::vector<xy_type> Polyline_Points(const std::vector<TZb2D_Data_Record>& Records,
                                     const std::vector<std::string>& Lines)
{
    std::vector<xy_type> pts;
    bool closed = false;
    for (const std::string& l : Lines)
        if (Same_Text(Trim(l), "End-Polyline:")) closed = true;
    // One closed block anywhere in the text is enough to take the vertices of every polyline
    // record. Without one, or if the records hold no vertex, the plain lines are read below.
    if (closed)
        for (const TZb2D_Data_Record& r : Records)
            if (r.Kind == 3) pts.push_back({r.X1, r.Y1});
    if (!pts.empty()) return pts;
    for (const std::string& l : Lines) {
        double x = 0, y = 0;
        if (Parse_XY_Line(l, x, y)) pts.push_back({x, y});
    }
    return pts;
}

std::string Next_Borehole_Name(int& Counter, const std::function<bool(const std::string&)>& Exists)
{
    for (;; ++Counter) {
        char buf[32];
        // The number is padded to three digits but not cut: 7 gives "PG-007" and 1234 gives
        // "PG-1234".
        std::snprintf(buf, sizeof buf, "%s-%.3d", "PG", Counter);
        if (!Exists || !Exists(buf)) {
            // Stepping past the name handed out keeps the next call from offering it again, even
            // if the borehole has not been stored yet. An empty Exists accepts the first name.
            ++Counter;
            return buf;
        }
    }
}
