#include "compilers/landsurvey/Land_Import.h"

#include "boreholes/Borehole_Questions.h"
#include "coords/ConverterTransforms.h"
#include "coords/DatumInfo.h"
#include "coords/QuillGrid.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/DataSet.h"
#include "platform/Dialogs.h"
#include "platform/Field.h"
#include "settings/Color_Text.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cfenv>
#include <cmath>
#include <fstream>
#include <utility>

namespace {

constexpr double Acres_Per_Square_Metre = 0.000247;

// Half to even, as the rounding mode of the run-time gives it.
double Round_Even(double v) { return std::nearbyint(v); }

void Log(const std::string& line)
{
    if (Current_Logger) Current_Logger->Add(line);
}

bool Read_Lines(const std::string& File, std::vector<std::string>& Lines, std::string& Error)
{
    std::ifstream in(File, std::ios::binary);
    if (!in) {
        Error = "the file cannot be opened";
        return false;
    }
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        Lines.push_back(std::move(line));
    }
    if (in.bad()) {
        Error = "the file cannot be read";
        return false;
    }
    return true;
}

// Columns first..last (1-based) of a line; short lines give what they have.
std::string Columns(const std::string& Line, std::size_t First, std::size_t Last)
{
    if (Line.size() < First) return {};
    return Line.substr(First - 1, Last - First + 1);
}

double Column_Float(const std::string& Line, std::size_t First, std::size_t Last)
{
    double v = 0;
    return Try_Val_Text_To_Float(Trim(Columns(Line, First, Last)), v) ? v : 0;
}

double Land_Column(const std::string& Line, std::size_t First, std::size_t Last)
{
    double v = 0;
    int code = 0;
    Parse_Float_Code(Trim(Columns(Line, First, Last)), v, code);
    return code == 0 ? v : 0;
}

std::vector<std::string> Split_Commas(const std::string& Line)
{
    std::vector<std::string> out;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = Line.find(',', start);
        out.push_back(Trim(Line.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

class TDuvaDidiMinMaxVisitor : public TQuillMinMaxVisitor {
public:
    TLandImport* LandImport = nullptr;
    bool CorrectMeridian(TQuillObj& Quill) override
    {
        if (!TQuillMinMaxVisitor::CorrectMeridian(Quill)) return false;
        Log("Meridian = " + std::to_string(Quill.meridian_rec.meridian));
        return true;
    }
    bool CorrectTownship(TQuillObj& Quill) override
    {
        if (!TQuillMinMaxVisitor::CorrectTownship(Quill)) return false;
        Log("Township = " + Quill.TownshipStr(0, true));
        return true;
    }
    bool CorrectSection(TQuillObj& Quill) override { return Quill.section_rec.section != 0; }
    bool ProcessSection(TQuillObj& Quill) override
    {
        Quill.Load_Section_Stream();
        LandImport->meridian = Quill.meridian_rec.meridian;
        LandImport->township = Quill.township_rec.township / 10.0;
        LandImport->range = Quill.range_rec.range / 10.0;
        LandImport->section = Quill.section_rec.section;
        std::vector<xy_type> points;
        for (std::int32_t i = 0; i < Quill.SectionStream.Population(); ++i) points.push_back(Quill.SectionStream.Load(i));
        LandImport->Finish_Section(points);
        return false;
    }
    std::string ClassName() const override { return "TDuvaDidiMinMaxVisitor"; }
};

std::int16_t Window_Code(double v)
{
    return static_cast<std::int16_t>(std::clamp(Round_Even(v * 10), -32768.0, 32767.0));
}

}  // namespace

double Quartered_Value(double Value)
{
    const double r = Round_Even(Value);
    const double k = Round_Even((Value - r) * 10);
    if (k == 1) return r + 0.25;
    if (k == 2) return r + 0.5;
    if (k == 3) return r + 0.75;
    return r;
}

double Corner_Acreage(const xy_type Corners[4], int UTM_Datum)
{
    xy_type m[4];
    for (int i = 0; i < 4; ++i)
        DD_To_UTM(UTM_Datum, UTM_Zone_From_LonLat(Corners[i].X, Corners[i].Y), Corners[i].X, Corners[i].Y, m[i].X,
                  m[i].Y);
    double s = 0;
    for (int i = 0; i < 4; ++i) s += (m[i].X + m[(i + 1) % 4].X) * (m[i].Y - m[(i + 1) % 4].Y);
    return Round_Even(std::fabs(s) / 2 * Acres_Per_Square_Metre * 100) / 100;
}

TLandImport::TLandImport() : TLandImport(Land_Grid_Table()) {}

TLandImport::TLandImport(TDataSet& Table) : table(Table)
{
    const int datum = Datum_Name_To_Index("WGS-84 1984 (NAD-83)");
    if (datum >= 0) UTM_datum = datum;
}

bool TLandImport::Within_Window() const
{
    return !filter ||
           (min_range <= range && range <= max_range && min_township <= township && township <= max_township);
}

void TLandImport::Finish_Section(std::vector<xy_type>& Points)
{
    if (Points.empty()) return;
    double x0 = Points[0].X, x1 = x0, y0 = Points[0].Y, y1 = y0;
    for (const xy_type& p : Points) x0 = std::min(x0, p.X), x1 = std::max(x1, p.X), y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
    const xy_type targets[4] = {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}};
    xy_type corners[4];
    for (int c = 0; c < 4; ++c) {
        double best = -1;
        for (const xy_type& p : Points) {
            const double d = (p.X - targets[c].X) * (p.X - targets[c].X) + (p.Y - targets[c].Y) * (p.Y - targets[c].Y);
            if (best < 0 || d < best) best = d, corners[c] = p;
        }
    }
    std::string stream;
    for (const xy_type& p : Points)
        stream += Float_To_Fixed_Invariant(p.X, 7) + "\r\n" + Float_To_Fixed_Invariant(p.Y, 7) + "\r\n";
    static const char* const names[4][2] = {{"SWLongitude", "SWLatitude"},
                                            {"NWLongitude", "NWLatitude"},
                                            {"NELongitude", "NELatitude"},
                                            {"SELongitude", "SELatitude"}};
    table.Append();
    auto set = [&](const char* name, const TVariant& v) {
        if (TField* f = table.FindField(name)) f->SetAsVariant(v);
    };
    set("Meridian", TVariant(meridian));
    set("Range", TVariant(TQuillObj::RangeString(Quartered_Value(range), true)));
    set("Township", TVariant(TQuillObj::TownshipString(Quartered_Value(township), true)));
    set("Section", TVariant(section));
    for (int c = 0; c < 4; ++c) {
        set(names[c][0], TVariant(corners[c].X));
        set(names[c][1], TVariant(corners[c].Y));
    }
    set("Acreage", TVariant(Corner_Acreage(corners, UTM_datum)));
    set("Points", TVariant(static_cast<int>(Points.size())));
    set("PointStream", TVariant(stream));
    table.Post();
    ++Rows_Added;
    Points.clear();
}

void TLandImport::import_section_data(bool newfile)
{
    if (newfile) {
        table.First();
        while (!table.IsEmpty()) table.Delete();
    }
    switch (input_format) {
    case litIHS:
    case litWhiteStar: Read_IDSL(true); break;
    case litTMC: Read_IDSL(false); break;
    case litTobin_GII: Read_GII(); break;
    case litTobin_TDRBM: Read_TDRBM(); break;
    case litKelvorn: Read_Land_Base(); break;
    }
}

void TLandImport::Read_IDSL(bool Negate_Longitudes)
{
    std::vector<std::string> lines;
    std::string error;
    if (!Read_Lines(input_file_name, lines, error)) {
        Log("Error: Unable to read IDSL/PI land-grid input file [" + input_file_name + "]: " + error);
        return;
    }
    try {
        std::vector<xy_type> points;
        bool header_seen = false;
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::string line = Trim(lines[n]);
            if (line.empty()) continue;
            if (line[0] == '*' || line[0] == '>') {
                if (header_seen && points.size() > 3 && Within_Window()) Finish_Section(points);
                points.clear();
                header_seen = true;
                const std::vector<std::string> t = Split_Commas(line);
                auto field = [&](std::size_t i) { return i < t.size() && !t[i].empty() ? t[i].substr(1) : std::string(); };
                auto bad = [&](const char* what) {
                    const std::string msg = Format_Args("Bad %s field.", {what}) + "\r\n" +
                                            Format_Args(" Line Number = %d", {static_cast<int>(n + 1)}) + "\r\n" +
                                            Format_Args(" Line Contents = -->%s<--", {line}) + "\r\n\r\nDo you want to abort?";
                    return Message_Dlg(msg, mtError, mbYesNo) == mrYes;
                };
                double v = 0;
                int code = 0;
                Parse_Float_Code(field(1), v, code);
                if (code != 0 || field(1).empty()) {
                    if (bad("Township")) return;
                    continue;
                }
                township = v;
                Parse_Float_Code(field(2), v, code);
                if (code != 0 || field(2).empty()) {
                    if (bad("Range")) return;
                    continue;
                }
                range = v;
                std::string s = field(3);
                if (!s.empty() && (s.back() == 'P' || s.back() == 'p')) s.pop_back();
                int sec = 0;
                Parse_Int_Code(s, sec, code);
                if (code != 0 || s.empty()) {
                    if (bad("Section")) return;
                    continue;
                }
                section = sec;
                continue;
            }
            const std::vector<std::string> t = Split_Commas(line);
            double x = 0, y = 0;
            if (t.size() < 2 || !Try_Val_Text_To_Float(t[0], x) || !Try_Val_Text_To_Float(t[1], y)) continue;
            if (Negate_Longitudes) x = -x;
            if (x == 0 || y == 0) continue;
            points.push_back({x, y});
        }
        if (header_seen && points.size() > 3 && Within_Window()) Finish_Section(points);
    } catch (const std::exception& e) {
        Message_Dlg(std::string(e.what()) + " [" + input_file_name + "]", mtError, {mbOK});
    }
}

void TLandImport::Read_GII()
{
    std::vector<std::string> lines;
    std::string error;
    if (!Read_Lines(input_file_name, lines, error)) {
        Log("Error: Unable to read Tobin GII land-grid input file [" + input_file_name + "]: " + error);
        return;
    }
    auto read_points = [](const std::string& line, std::vector<xy_type>& points) {
        static const std::size_t cols[4][4] = {{35, 46, 47, 58}, {59, 70, 71, 82}, {83, 94, 95, 106}, {107, 118, 119, 130}};
        for (const auto& c : cols) points.push_back({Column_Float(line, c[0], c[1]), Column_Float(line, c[2], c[3])});
    };
    try {
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const std::string& line = lines[n];
            if (Trim(line).empty()) continue;
            const std::string type = Columns(line, 3, 3);
            if (type != "3" && type != "4") continue;
            township = Land_Column(line, 9, 14);
            range = Land_Column(line, 15, 20);
            section = static_cast<std::int32_t>(Column_Float(line, 21, 22));
            if (!Within_Window()) continue;
            std::vector<xy_type> points;
            read_points(line, points);
            int number = static_cast<int>(Column_Float(line, 23, 24));
            const int count = static_cast<int>(Column_Float(line, 25, 26));
            if (type == "4" && number != count) {
                while (number < count && n + 1 < lines.size()) {
                    const std::string& more = lines[++n];
                    read_points(more, points);
                    number = static_cast<int>(Column_Float(more, 23, 24));
                }
            }
            Finish_Section(points);
        }
    } catch (const std::exception& e) {
        Message_Dlg(std::string(e.what()) + " [" + input_file_name + "]", mtError, {mbOK});
    }
}

void TLandImport::Read_TDRBM()
{
    std::vector<std::string> lines;
    std::string error;
    if (!Read_Lines(input_file_name, lines, error)) {
        Log("Error: Unable to read Tobin land-grid input file [" + input_file_name + "]: " + error);
        return;
    }
    auto half = [](double v) { return v > 200 ? v - 200 + 0.5 : v; };
    std::vector<xy_type> points;
    bool in_section = false;
    for (const std::string& line : lines) {
        if (line.empty()) continue;
        if (line[0] == '0' && Columns(line, 2, 3) == "02") {
            township = half(Column_Float(line, 11, 14));
            range = half(Column_Float(line, 15, 18));
            std::string s = Columns(line, 19, 22);
            s.erase(std::remove(s.begin(), s.end(), ' '), s.end());
            int sec = 0;
            section = Try_Val_Text_To_Int(s, sec) ? sec : 0;
            points.clear();
            in_section = true;
        } else if (line[0] == '3' && in_section) {
            points.push_back({-Column_Float(line, 9, 16) / 100000, Column_Float(line, 2, 8) / 100000});
            points.push_back({-Column_Float(line, 44, 53) / 100000, Column_Float(line, 37, 43) / 100000});
            if (Columns(line, 80, 80) == "9") {
                Finish_Section(points);
                in_section = false;
            }
        }
    }
}

void TLandImport::Read_Land_Base()
{
    std::string folder = Landgrid_Folder();
    const std::string shipped = VnLandgrid_Folder();
    if (!Same_Text(Include_Trailing_Separator(folder), shipped)) {
        bool ask_again = false;
        const TModalResult answer = Ask_Yes_No_Remember(
            "Land Grid Files to Scan", "Select where to get your data",
            "You are currently using your custom Land Grid files. Please confirm which files to scan for your import.",
            "Kelvorn DuvaDidi", "Import from Kelvorn's DuvaDidi files", "Custom Land Grid",
            "Import from your custom Land Grid files", "", ask_again, false);
        if (answer == mrYes) folder = shipped;
        else if (answer != mrNo) return;
    }
    TQuillObj quill;
    if (!quill.Init(folder)) return;
    if (Current_Logger) Current_Logger->Hide_Gauges();
    TDuvaDidiMinMaxVisitor visitor;
    visitor.LandImport = this;
    visitor.min_meridian = visitor.max_meridian = static_cast<std::uint8_t>(std::clamp(meridian, 0, 255));
    visitor.min_township = Window_Code(min_township);
    visitor.max_township = Window_Code(max_township);
    visitor.min_range = Window_Code(min_range);
    visitor.max_range = Window_Code(max_range);
    try {
        quill.Visit_Sections(visitor);
    } catch (const std::exception& e) {
        Log(e.what());
    }
    if (Current_Logger) Current_Logger->Hides();
}

void Import_Land_Grid(TLandImportType Format, const std::string& FileName, bool Filter, std::int32_t Meridian,
                      double MinRange, double MaxRange, double MinTownship, double MaxTownship, bool NewFile)
{
    TLandImport import;
    import.input_format = Format;
    import.input_file_name = FileName;
    import.filter = Filter;
    import.meridian = Meridian;
    import.min_range = std::min(MinRange, MaxRange);
    import.max_range = std::max(MinRange, MaxRange);
    import.min_township = std::min(MinTownship, MaxTownship);
    import.max_township = std::max(MinTownship, MaxTownship);
    import.import_section_data(NewFile);
    try {
        Save_Land_Grid_Table();
    } catch (const std::exception& e) {
        Log(std::string("Error: ") + e.what());
    }
}

bool Run_Land_Import(std::int32_t)
{
    const int format = Read_Opt_Int("LAND_IMPORT", "INPUT_FORMAT", 0);
    if (format < litIHS || format > litKelvorn) {
        Log("Error: Unknown land-grid input format " + std::to_string(format) + ".");
        return false;
    }
    Import_Land_Grid(static_cast<TLandImportType>(format), Read_Opt_Filename("LAND_IMPORT", "SOURCE_FILE", ""),
                     Read_Opt_Bool("LAND_IMPORT", "FILTER", false), Read_Opt_Int("SPOT", "MERIDIAN", 0),
                     Range_Text_To_Number(Read_Opt_String("SPOT", "MIN_RANGE", "")),
                     Range_Text_To_Number(Read_Opt_String("SPOT", "MAX_RANGE", "")),
                     Township_Text_To_Number(Read_Opt_String("SPOT", "MIN_TOWNSHIP", "")),
                     Township_Text_To_Number(Read_Opt_String("SPOT", "MAX_TOWNSHIP", "")),
                     Read_Opt_Bool("LAND_IMPORT", "NEWFILE", false));
    return !(Current_Logger && Current_Logger->Aborted());
}
