/*
 * Reads LAS well log files in two stages that share one line cursor, FFileCntr. ParseFile loads
 * the text, files header lines as variables under Sections and merely notes where each data
 * section starts. PrepToExtractData then moves the cursor back to such a section and builds
 * DataLine, one typed item per column, which NextLine refills for each record. The version lines
 * set FVersion, FWrap and FDelimiter, which govern how later lines are split, so they must come
 * first in the text. As cursor and DataLine are shared, only one extraction can run at a time.
 */
#include "import/las/LAS_Reader.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Text_Files.h"
#include "core/TextHelpers.h"
#include "import/tabular/Import_Report.h"
#include "platform/Dialogs.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace {

// File text is read with Fixed_Format, whatever the user's settings are; User_Format serves only
// for text that is shown.
bool Is_Number(const std::string& text, double& v) { return Try_Text_To_Float_Fmt(Trim(text), v, Fixed_Format); }

// The tolerance is absolute, so a value of -999.25001 still counts as the null value -999.25.
bool Near(double a, double b) { return std::fabs(a - b) < 1e-4; }

std::string Shortest(double v)
{
    char buf[64];
    // Without a precision, to_chars gives the shortest text that reads back as the same double, so
    // 0.1 stays "0.1". It writes no terminating zero, hence the length from r.ptr.
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, r.ptr);
}

// "NAME[n]" -> NAME and n (0 when absent or not a number).
void Bracketed(const std::string& text, std::string& name, std::uint32_t& index)
{
    name = Trim(text);
    index = 0;
    const std::size_t open = name.find('[');
    // A name is needed before the bracket, so "[2]" is kept whole as a name, as is text whose
    // bracket is not closed.
    if (name.size() < 3 || open == std::string::npos || open < 1) return;
    const std::size_t close = name.find(']', open);
    if (close == std::string::npos) return;
    int n = 0;
    // "NPHI[3]" gives NPHI and 3. "NPHI[x]" gives NPHI and 0, as the brackets are cut off whether
    // or not they hold a usable number.
    if (Try_Val_Text_To_Int(Trim(name.substr(open + 1, close - open - 1)), n) && n > 0) index = static_cast<std::uint32_t>(n);
    name = Trim(name.substr(0, open));
}

// Split at delim outside double quotes; empty pieces and the quotes kept.
std::vector<std::string> Split_Outside_Quotes(const std::string& text, char delim)
{
    // Starting with one piece means the result is never empty, even for empty text. With a comma,
    // "a,b",c gives the two pieces "a,b" (quotes included) and c.
    std::vector<std::string> pieces(1);
    bool quoted = false;
    for (char c : text) {
        if (c == '"') quoted = !quoted;
        if (c == delim && !quoted) pieces.emplace_back();
        else pieces.back() += c;
    }
    return pieces;
}

// Lower-cases the caller's string in place, then lets the first letter decide: "F10.4" becomes
// "f10.4" and is a float. The pattern tests come only after that, so "dd/mm/yyyy" reaches them and
// is a date by its slash. Empty and unrecognised formats count as float.
TLASFormat Format_Kind(std::string& Format)
{
    Format = Lower_Case(Format);
    if (Format.empty()) return lasFloat;
    switch (Format[0]) {
    case 'e': return lasExpon;
    case 'f': return lasFloat;
    case 'i': return lasInt;
    case 's': return lasString;
    default: break;
    }
    if (Format == "d") return lasDate;
    if (Format.find_first_of("-/") != std::string::npos) return lasDate;
    // The degree sign is looked for both as its UTF-8 pair and as a single Latin-1 byte, since the
    // text may be in either encoding.
    if (Format.find("\xC2\xB0") != std::string::npos || Format.find('\xB0') != std::string::npos) return lasDMS;
    return lasFloat;
}

[[noreturn]] void Parse_Error(const std::string& line) { throw EConvertError("Could not parse line:\r\n  " + line); }

}  // namespace

// ---------------------------------------------------------------- small objects

std::string TLASAssoc::AssocName() const { return Index ? Name + "[" + std::to_string(Index) + "]" : Name; }

// Index 0 stands for no index and prints no brackets, which mirrors how Bracketed reads a name.
std::string TLASVar::VarName() const { return Index ? Name + "[" + std::to_string(Index) + "]" : Name; }

std::string TLASVar::Values(char delim) const
{
    std::string s;
    // The pieces kept their quotes when split, so joining with the same delimiter gives back the
    // value as it stood in the file.
    for (std::size_t i = 0; i < Value.size(); ++i) s += (i ? std::string(1, delim) : std::string()) + Value[i];
    return s;
}

// Name and index must both match, so asking for "NPHI" with 0 does not find NPHI[1]. The first
// match wins, and the pointer stays owned by the section.
bool TLASSection::FindVar(const std::string& LVarName, std::uint32_t indx, TLASVar*& LVar) const
{
    for (const auto& v : Vars)
        if (Same_Text(v->Name, LVarName) && v->Index == indx) {
            LVar = v.get();
            return true;
        }
    LVar = nullptr;
    return false;
}

std::string TLASSection::SectionName() const { return Index ? Title + "[" + std::to_string(Index) + "]" : Title; }

void TLASMinMax::UpdateMinMax(double Value)
{
    // The two tests are independent so that a first value can set both bounds. A NaN fails both
    // comparisons and changes nothing.
    if (Value < Min) Min = Value;
    if (Value > Max) Max = Value;
}

namespace {
// Renders a bound the way its column type is shown: as an integer 2.9 becomes "2", and as an
// exponent 12345.678 becomes "1.235e+04". Numbers are formatted with a point, which is then
// replaced by the user's decimal separator.
std::string Bound_Text(double v, TLASFormat t)
{
    switch (t) {
    case lasUnkn: return {};
    case lasInt: return std::to_string(static_cast<long long>(std::trunc(v)));
    case lasExpon: {
        char buf[64];
        std::snprintf(buf, sizeof buf, "%.3e", v);
        return Replace_All(buf, ".", User_Format.DecimalSeparator);
    }
    case lasDate: return DateTime_To_Text(v, User_Format);
    default: return Replace_All(Shortest(v), ".", User_Format.DecimalSeparator);
    }
}
}  // namespace

std::string TLASMinMax::MinAsString(TLASFormat ItemType) const { return Bound_Text(Min, ItemType); }
std::string TLASMinMax::MaxAsString(TLASFormat ItemType) const { return Bound_Text(Max, ItemType); }

// ---------------------------------------------------------------- items

TVariant TLASDataItem::Value() const { throw EConvertError("Cannot access data item as type Variant"); }

std::string TLASFloatItem::AsString() const { return Shortest(fValue); }

void TLASFloatItem::SetAsString(const std::string& Text)
{
    double v = 0;
    // Text that is not a number becomes the reader's null value and raises nothing, so NullVal
    // must be known before records are read.
    fValue = Is_Number(Text, v) ? v : fReader->NullVal;
}

void TLASFloatItem::SetNull() { fValue = fReader->NullVal; }

// A negative DecimalPlcs stores the value as given. Otherwise it is rounded by printing and
// reading back: with 2 places, 3.14159 becomes "3.14" and then 3.14. SetAsString does not pass
// through here, so values read from text are not rounded.
void TLASFloatItem::SetFloatValue(double v)
{
    if (fReader->DecimalPlcs < 0) {
        fValue = v;
        return;
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*f", static_cast<int>(fReader->DecimalPlcs), v);
    Is_Number(buf, fValue);
}

void TLASDMSItem::SetAsString(const std::string& Text) { fValue = DMS_Text_To_Degrees(Trim(Text), Fixed_Format); }

std::string TLASDateItem::AsString() const { return DateTime_To_Text(fValue, User_Format); }

void TLASDateItem::SetAsString(const std::string& Text)
{
    // The number is tried first and a date overrides it. A plain day number thus stays as it is,
    // and text that is neither ends as the null value.
    TLASFloatItem::SetAsString(Text);
    TDateTime d = 0;
    if (Try_Text_To_DateTime_Fmt(Trim(Text), d, Fixed_Format)) fValue = d;
}

void TLASStringItem::SetAsString(const std::string& Text) { fValue = Trim(Text); }

void TLASIntegerItem::SetAsString(const std::string& Text) { fValue = Val_Text_To_Int(Trim(Text)); }

void TLASIntegerItem::SetNull() { fValue = static_cast<std::int32_t>(fReader->NullVal); }

// The caller owns the item, but the items reach back to AnOwner for settings such as NullVal and
// must not outlive it. A kind without an item class gives nullptr, which Add_Items replaces by a
// float item.
std::unique_ptr<TLASDataItem> New_LAS_Item(TLASFormat Kind, TLASReader* AnOwner)
{
    switch (Kind) {
    case lasFloat: return std::make_unique<TLASFloatItem>(AnOwner);
    case lasInt: return std::make_unique<TLASIntegerItem>(AnOwner);
    case lasExpon: return std::make_unique<TLASExponItem>(AnOwner);
    case lasString: return std::make_unique<TLASStringItem>(AnOwner);
    case lasDate: return std::make_unique<TLASDateItem>(AnOwner);
    case lasDMS: return std::make_unique<TLASDMSItem>(AnOwner);
    default: return nullptr;
    }
}

// ---------------------------------------------------------------- reader

TLASReader::TLASReader() = default;
TLASReader::~TLASReader() = default;

// FFileCntr is the index of the line last read, -1 before the first, so setting it to n makes the
// next call return line n + 1. At the end Line keeps its old text.
bool TLASReader::Read_Line(std::string& Line)
{
    if (FFileCntr + 1 >= static_cast<int>(FFile.size())) return false;
    Line = Trim(FFile[static_cast<std::size_t>(++FFileCntr)]);
    // With a blank as delimiter tabs are turned into blanks, so columns aligned by tabs split too.
    // For other delimiters they must stay, as a tab may be the delimiter itself.
    if (FDelimiter == ' ')
        for (char& c : Line)
            if (c == '\t') c = ' ';
    return true;
}

// The type is part of the key because a definition and its data often share a title: "~Curve" and
// "~Ascii" are both filed as "Log".
bool TLASReader::FindSection(const std::string& SectionName, std::uint32_t indx, TLASSectionType SectType,
                             TLASSection*& Section) const
{
    for (const auto& s : Sections)
        if (Same_Text(s->Title, SectionName) && s->Index == indx && s->SectionType == SectType) {
            Section = s.get();
            return true;
        }
    Section = nullptr;
    return false;
}

// Collects a word up to a blank, underscore, bracket or bar and lets classify judge it. In version
// 3, "~Core_Data[1] | Core_Definition[1]" gives kind lasColumnData, title "Core", Index 1 and an
// Assoc of "Core" with index 1. In earlier versions the first word settles everything, so in "~A
// DEPTH GR" the column names are ignored.
void TLASReader::Parse_Header(const std::string& Line, TLASSectionType& Kind, std::string& Title, std::uint32_t& Index,
                              std::unique_ptr<TLASAssoc>& Assoc) const
{
    const bool v3 = FVersion == lasv30;
    TLASSectionType kind = lasUnknown;
    bool found = false;
    std::string title, word;
    TLASSectionType keptKind = lasUnknown;
    std::string keptTitle;
    Index = 0;
    bool stop = false;
    auto classify = [&] {
        if (word.empty() || found) return;
        const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        // Before version 3 the first letter is enough, so "~C" and "~Curve Information" are the
        // same. Keywords passed with letter 0 need the full word in every version.
        auto is = [&](const char* w, char letter) { return Same_Text(word, w) || (!v3 && letter && first == letter); };
        if (is("Parameter", 'P')) {
            kind = lasParameter;
            if (title.empty()) title = "Log";
        } else if (is("Definition", 0)) kind = lasColumnDef;
        else if (is("Other", 'O')) kind = lasOther;
        else if (is("Curve", 'C')) {
            kind = lasColumnDef;
            // Curve and Ascii both set the title "Log"; that shared title is how PrepToExtractData
            // gets from the data to its column definitions.
            title = "Log";
        } else if (is("Data", 0)) kind = lasColumnData;
        else if (is("Ascii", 'A')) {
            kind = lasColumnData;
            title = "Log";
        } else if (is("Well", 'W')) {
            kind = lasWellInfo;
            title = "Well";
        } else if (is("Version", 'V')) {
            kind = lasVersion;
            title = "Version";
        } else {
            // A word that is no keyword becomes part of the title, and in version 3 the search
            // goes on with the next word.
            title += word;
            word.clear();
            if (!v3) stop = true;
            return;
        }
        found = true;
        word.clear();
        if (!v3) stop = true;
    };
    for (std::size_t i = 1; i < Line.size() && !stop; ++i) {
        const char c = Line[i];
        if (c == ' ' || c == '_') {
            classify();
        } else if (c == '[') {
            classify();
            if (stop) break;
            const std::size_t close = Line.find(']', i + 1);
            int n = 0;
            if (close == std::string::npos || !Try_Val_Text_To_Int(Line.substr(i + 1, close - i - 1), n))
                throw EConvertError("Unterminated index value \r\n" + Line);
            const auto v = static_cast<std::uint32_t>(n);
            if (Assoc) Assoc->Index = v;
            // The two sides of a bar must carry the same index. If the left side has none, the
            // right one is taken for the section: "Core_Data | Core_Definition[2]" gives 2.
            if (Index == 0) Index = v;
            else if (Index != v) throw EConvertError("Data and definition indexes do not agree\r\n" + Line);
            i = close;
        } else if (c == '|') {
            classify();
            if (stop) break;
            // What was read so far describes the data section. It is set aside and the state
            // reset, so the same loop can read the definition named after the bar.
            Assoc = std::make_unique<TLASAssoc>();
            keptKind = kind;
            keptTitle = title;
            kind = lasUnknown;
            title.clear();
            found = false;
        } else {
            word += c;
        }
    }
    if (!stop) classify();
    if (Assoc) {
        Assoc->Name = Same_Text(title, "Curve") ? std::string("Log") : title;
        Kind = keptKind;
        Title = keptTitle;
    } else {
        Kind = kind;
        Title = title;
    }
}

std::unique_ptr<TLASVar> TLASReader::Parse_Var(const std::string& Line, TLASSectionType Kind) const
{
    auto var = std::make_unique<TLASVar>();
    const std::size_t dot = Line.find('.');
    if (dot == std::string::npos) Parse_Error(Line);
    Bracketed(Line.substr(0, dot), var->Name, var->Index);
    std::size_t scan = dot + 1;
    // Units must touch the dot. A blank right after it means there are none, and the value begins
    // there.
    if (scan < Line.size() && Line[scan] != ' ') {
        const std::size_t blank = Line.find(' ', scan);
        if (blank == std::string::npos) Parse_Error(Line);
        var->Units = Trim(Line.substr(scan, blank - scan));
        scan = blank + 1;
    }
    // The last colon ends the value, so a time such as 13:45:00 in it stays whole.
    const std::size_t colon = Line.rfind(':');
    if (colon == std::string::npos || colon < scan) Parse_Error(Line);
    const std::string value = Trim(Line.substr(scan, colon - scan));
    if (Kind == lasParameter) var->Value = Split_Outside_Quotes(value, FDelimiter);
    // Value holds at least one element from here on, possibly an empty string. Version_Line and
    // Read_Well_Section read Value[0] without a test and rely on this.
    if (var->Value.empty() || Kind != lasParameter) var->Value = {value};
    scan = colon + 1;
    const std::size_t brace = Line.find('{', scan);
    if (brace == std::string::npos) {
        double v = 0;
        // Without a format in braces a column counts as float, while any other variable is typed
        // by whether its value reads as a number.
        var->FormatType = Kind == lasColumnDef || Is_Number(var->Value[0], v) ? lasFloat : lasString;
    } else {
        var->Desc = brace > scan ? Trim(Line.substr(scan, brace - 1 - scan)) : std::string();
        const std::size_t close = Line.find('}', brace);
        if (close == std::string::npos) Parse_Error(Line);
        std::string fmt = Trim(Line.substr(brace + 1, close - brace - 1));
        // A leading upper-case A marks an array format with a channel list: "AF13.4;0ms;5ms"
        // leaves the format "F13.4" and the channels 0 ms and 5 ms. The test must precede
        // Format_Kind, which lower-cases the text.
        if (!fmt.empty() && fmt[0] == 'A') {
            fmt.erase(0, 1);
            const std::size_t semi = fmt.find(';');
            std::string channels = semi == std::string::npos ? std::string() : fmt.substr(semi + 1);
            fmt = Trim(fmt.substr(0, semi));
            std::string digits, units;
            auto end_channel = [&] {
                if (digits.empty()) return;
                if (!var->Channel) var->Channel = std::make_unique<std::vector<TLASChannel>>();
                var->Channel->push_back({std::stoi(digits), units});
                digits.clear();
                units.clear();
            };
            for (char c : channels) {
                if (c == ';') end_channel();
                else if (std::isdigit(static_cast<unsigned char>(c)) && units.empty()) digits += c;
                else units += c;
            }
            end_channel();
        }
        var->Format = fmt;
        var->FormatType = Format_Kind(var->Format);
        scan = close + 1;
    }
    const std::size_t bar = Line.find('|', scan);
    if (bar != std::string::npos) {
        if (var->Desc.empty() && bar > scan) var->Desc = Trim(Line.substr(scan, bar - 1 - scan + 1));
        // Associations are split like values, so under a comma "Run[1],Run[2]" gives two entries
        // named Run with the indexes 1 and 2.
        for (const std::string& piece : Split_Outside_Quotes(Trim(Line.substr(bar + 1)), FDelimiter)) {
            if (!var->Assoc) var->Assoc = std::make_unique<std::vector<TLASAssoc>>();
            TLASAssoc a;
            Bracketed(piece, a.Name, a.Index);
            var->Assoc->push_back(a);
        }
    } else if (var->Desc.empty() && scan < Line.size()) {
        var->Desc = Trim(Line.substr(scan));
    }
    return var;
}

void TLASReader::Version_Line(const std::string& Line)
{
    std::unique_ptr<TLASVar> v = Parse_Var(Line, lasParameter);
    // The first dot ends the name, so "VERS.2.0 :" puts 2.0 into the units and "VERS. 2.0 :" puts
    // it into the value. Joining both parts reads either form.
    const std::string text = v->Units + v->Value[0];
    if (Same_Text(v->Name, "VERS")) {
        double n = 0;
        // An unreadable version becomes 0, which matches none of the known ones and so raises the
        // error.
        if (!Is_Number(text, n)) n = 0;
        if (std::fabs(n - 1.2) < 0.001) FVersion = lasv12;
        else if (std::fabs(n - 2.0) < 0.001) FVersion = lasv20;
        else if (std::fabs(n - 2.1) < 0.001) FVersion = lasv21;
        else if (std::fabs(n - 3.0) < 0.001) FVersion = lasv30;
        else throw EConvertError("Unknown LAS file version (" + text + ")");
    } else if (Same_Text(v->Name, "WRAP")) {
        FWrap = Text_To_Bool(text);
    } else if (Same_Text(v->Name, "DLM")) {
        // The new delimiter applies from the next line on. An unknown word leaves the current one
        // in force.
        if (Same_Text(text, "SPACE")) FDelimiter = ' ';
        else if (Same_Text(text, "COMMA")) FDelimiter = ',';
        else if (Same_Text(text, "TAB")) FDelimiter = '\t';
    } else {
        TLASSection* well = nullptr;
        // Other variables in the version section are kept with the well data. The section may have
        // to be created here; a later "~Well" header then finds it and adds to it.
        if (!FindSection("Well", 0, lasWellInfo, well)) {
            Sections.push_back(std::make_unique<TLASSection>());
            well = Sections.back().get();
            well->Title = "Well";
            well->SectionType = lasWellInfo;
        }
        well->Vars.push_back(std::move(v));
    }
}

void TLASReader::Read_Well_Section()
{
    TLASSection* well = nullptr;
    if (!FindSection("Well", 0, lasWellInfo, well)) return;
    // Version 1.2 puts the text after the colon: "WELL. WELL : Alpha 1" parses as value "WELL" and
    // description "Alpha 1", and the swap puts them right. The four numeric entries already have
    // their value in front. This must happen before WellName is taken, and a second pass over the
    // same section would swap them back.
    if (FVersion == lasv12)
        for (auto& v : well->Vars) {
            if (Same_Text(v->Name, "STRT") || Same_Text(v->Name, "STOP") || Same_Text(v->Name, "STEP") ||
                Same_Text(v->Name, "NULL"))
                continue;
            std::swap(v->Desc, v->Value[0]);
        }
    // A missing or unreadable entry leaves the member as it was.
    auto number = [&](const char* name, double& into) {
        TLASVar* v = nullptr;
        double x = 0;
        if (well->FindVar(name, 0, v) && Is_Number(v->Value[0], x)) into = x;
    };
    number("STRT", StartVal);
    number("STOP", StopVal);
    number("STEP", StepVal);
    number("NULL", NullVal);
    TLASVar* v = nullptr;
    if (well->FindVar("WELL", 0, v)) WellName = v->Value[0];
    DepthUnit = tuUnknown;
    // The unit of STRT decides by its first letter, so "F", "ft" and "FEET" all mean feet.
    if (well->FindVar("STRT", 0, v) && !v->Units.empty()) {
        const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(v->Units[0])));
        DepthUnit = c == 'F' ? tuFeet : c == 'M' ? tuMeters : tuUnknown;
    }
}

// Errors raised while parsing end here: they are shown with the line being read and turned into
// false. Sections found before the error remain in the reader.
bool TLASReader::ParseFile(const std::string& AFilename)
{
    Other.reset();
    if (!File_Exists(AFilename)) {
        Show_Message("File not found\r\n  " + AFilename);
        return false;
    }
    FFile.clear();
    Load_Text_List(AFilename, &FFile);
    Filename = AFilename;
    FFileCntr = -1;
    std::string line;
    try {
        TLASSectionType kind = lasUnknown;
        TLASSection* current = nullptr;
        while (Read_Line(line)) {
            if (line.empty() || line[0] == '#') continue;
            if (line[0] == '~') {
                std::string title;
                std::uint32_t index = 0;
                std::unique_ptr<TLASAssoc> assoc;
                Parse_Header(line, kind, title, index, assoc);
                if (kind == lasUnknown || kind == lasVersion || kind == lasOther) continue;
                if (!FindSection(title, index, kind, current)) {
                    auto s = std::make_unique<TLASSection>();
                    s->Title = title;
                    s->Index = index;
                    s->SectionType = kind;
                    // The index of the header line itself is stored, so putting it back into
                    // FFileCntr makes the next read return the line after the header.
                    s->FilePtr = static_cast<std::uint32_t>(FFileCntr);
                    if (kind == lasColumnData) s->Assoc = std::move(assoc);
                    current = s.get();
                    Sections.push_back(std::move(s));
                }
                continue;
            }
            switch (kind) {
            case lasOther:
                if (!Other) Other = std::make_unique<std::vector<std::string>>();
                Other->push_back(line);
                break;
            case lasVersion: Version_Line(line); break;
            // Data lines are passed over at this stage; they are parsed only when the section is
            // extracted.
            case lasColumnData: break;
            default:
                if (!current) break;
                current->Vars.push_back(Parse_Var(line, current->SectionType));
                if (Same_Text(current->Title, "Well")) {
                    TLASVar& v = *current->Vars.back();
                    // Some well entries have a known meaning whatever their text looks like.
                    // Coordinates become degrees, minutes and seconds only if they were not plain
                    // numbers, so decimal degrees stay a float.
                    if (Same_Text(v.Name, "DATE")) v.FormatType = lasDate;
                    else if ((Same_Text(v.Name, "LATI") || Same_Text(v.Name, "LONG")) && v.FormatType == lasString)
                        v.FormatType = lasDMS;
                }
            }
        }
        Read_Well_Section();
        // Version and Other are not kept in Sections, so a usable file needs at least three
        // others, for instance Well, Curve and Ascii.
        return Sections.size() > 2;
    } catch (const std::exception& e) {
        Show_Message("Error Reading File \"" + Extract_File_Name(AFilename) + "\", line no.: " + std::to_string(FFileCntr) +
                     "\r" + line + "\r" + e.what());
        return false;
    }
}

// Computes the expected number of records from the header without counting lines: 1670 to 1660
// with a step of -0.125 gives 80 + 1 = 81. A step of 0, a step pointing away from STOP by more
// than one record or a value that is not finite gives 0, and large results are capped at the int
// range.
int TLASReader::LineCount() const
{
    if (StepVal == 0) return 0;
    const double n = std::trunc((StopVal - StartVal) / StepVal) + 1;
    return n < 0 || !std::isfinite(n) ? 0 : static_cast<int>(std::min(n, 2147483647.0));
}

void TLASReader::Add_Items(const std::vector<TLASVar*>& Vars, const std::vector<const TLasCol*>& Cols, bool IsTrackTable)
{
    DataLine = std::make_unique<std::vector<std::unique_ptr<TLASDataItem>>>();
    for (std::size_t i = 0; i < Vars.size(); ++i) {
        std::unique_ptr<TLASDataItem> item = New_LAS_Item(Vars[i]->FormatType, this);
        if (!item) item = New_LAS_Item(lasFloat, this);
        item->Indx = static_cast<std::int32_t>(i);
        // Every column gets an item, even one that is not included, because Read_Record stores
        // values by position. Only an included column receives a target field name.
        if (IsTrackTable && i < Cols.size() && Cols[i]->Include) item->Column = Cols[i]->FieldName;
        DataLine->push_back(std::move(item));
    }
}

// Cols must list all columns of the section in file order, each with its LVar set, since the items
// are matched to values by position. For a section that holds no data DataLine stays null, and
// NextLine then returns false for an ordinary table.
void TLASReader::PrepToExtractData(const TLASSection& DataSection, const std::vector<TLasCol>& Cols, bool IsTrackTable)
{
    DataLine.reset();
    SectionTitle.clear();
    if (DataSection.SectionType != lasColumnData) return;
    FFileCntr = static_cast<int>(DataSection.FilePtr);
    FLineCntr = 0;
    SectionTitle = DataSection.Title;
    std::vector<TLASVar*> vars;
    std::vector<const TLasCol*> cols;
    for (const TLasCol& c : Cols) {
        vars.push_back(c.LVar);
        cols.push_back(&c);
    }
    Add_Items(vars, cols, IsTrackTable);
}

void TLASReader::PrepToExtractData(const TLASSection& DataSection, const std::string& Title)
{
    DataLine.reset();
    SectionTitle.clear();
    if (DataSection.SectionType != lasColumnData) return;
    FFileCntr = static_cast<int>(DataSection.FilePtr);
    FLineCntr = 0;
    TLASSection* def = nullptr;
    // An association names the column definitions explicitly; otherwise the definition with the
    // same title and index 0 is used. If neither exists DataLine stays null.
    const bool assoc = DataSection.Assoc && !DataSection.Assoc->Name.empty();
    if (!FindSection(assoc ? DataSection.Assoc->Name : DataSection.Title, assoc ? DataSection.Assoc->Index : 0, lasColumnDef,
                     def))
        return;
    SectionTitle = Title.empty() ? def->Title : Title;
    std::vector<TLASVar*> vars;
    for (const auto& v : def->Vars) vars.push_back(v.get());
    Add_Items(vars, {}, false);
}

bool TLASReader::Next_Data_Line(std::string& Line)
{
    while (Read_Line(Line)) {
        // The next section header ends the data. The cursor has moved onto it by then, so callers
        // must stop at the first false; a further call would read on into that section.
        if (!Line.empty() && Line[0] == '~') return false;
        if (Line.size() < 2 || Line[0] == '#') continue;
        return true;
    }
    return false;
}

void TLASReader::Record_Error(const std::string& Message) const
{
    // The cursor counts from 0, and the message from 1. Since this always throws, callers rely on
    // it not returning and need no else branch.
    throw EConvertError("File \"" + Filename + "\", line " + std::to_string(FFileCntr + 1) + ": " + Message);
}

// Fills DataLine from one record, which may span several lines when FWrap is set. DataLine must
// not be null. A false result means the section has ended; malformed input raises an error with
// file and line.
bool TLASReader::Read_Record()
{
    std::string line;
    if (!Next_Data_Line(line)) return false;
    auto& items = *DataLine;
    const std::size_t count = items.size();
    std::size_t col = 0;
    std::string pending;
    enum { between, inValue, inQuotes } state = inValue;
    auto store = [&] {
        // This guards the access to items below when a line has too many values.
        if (col >= count)
            Record_Error("more values than the " + std::to_string(count) + " columns of the section");
        try {
            items[col]->SetAsString(Trim(pending));
        } catch (const EConvertError& e) {
            Record_Error(std::string(e.what()) + " in column " + std::to_string(col + 1));
        }
        ++col;
        pending.clear();
    };
    for (;;) {
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (state == between) {
                // Blanks after a delimiter are skipped, so a run of blanks separates two values
                // just once. With a comma, "1,,3" still gives three values, the middle one empty.
                if (c == ' ') continue;
                state = inValue;
            }
            if (state == inValue) {
                if (c == FDelimiter) {
                    store();
                    state = between;
                } else if (c == '"') state = inQuotes;
                else pending += c;
            } else if (c == '"') {
                // The closing quote ends the value at once, so a delimiter inside quotes is part
                // of the text; the quotes themselves are dropped.
                store();
                state = between;
                ++i;  // the delimiter after the closing quote
            } else {
                pending += c;
            }
        }
        // An open state means the line ended within a value that is not stored yet, as no
        // delimiter followed it.
        const bool open = state != between;
        if (col >= count) {
            if (open && !Trim(pending).empty())
                Record_Error("more values than the " + std::to_string(count) + " columns of the section");
            return true;
        }
        // The end of the line completes the last column, even if its text is empty.
        if (col + 1 == count) {
            store();
            return true;
        }
        if (!FWrap) {
            // A short line: what it gives is kept, the columns it lacks are null.
            if (open && !Trim(pending).empty()) store();
            const std::size_t given = col;
            for (; col < count; ++col) items[col]->SetNull();
            Report_Reader_Error(esWarning, "LAS reader",
                                "File \"" + Filename + "\", line " + std::to_string(FFileCntr + 1) + ": " +
                                    std::to_string(given) + " of " + std::to_string(count) +
                                    " values; the missing columns are null.");
            return true;
        }
        // In a wrapped file the line end also acts as a delimiter. With 5 columns, "1670.0" alone
        // fills the first, and the next line "1 2 3 4" fills the other four.
        if (open) store();
        if (!Next_Data_Line(line)) Record_Error("Unexpected end-of-line");
        state = between;
    }
}

bool TLASReader::NextLine()
{
    if (fIsLocTable) {
        // A location table yields a single record: the first call, with the cursor at -1, succeeds
        // and moves it to 0, and later calls return false.
        if (FFileCntr != -1) return false;
        FFileCntr = 0;
        return true;
    }
    if (!DataLine) return false;
    if (!Read_Record()) return false;
    ++FLineCntr;
    return true;
}

// NextLine has already counted the current record, so the first one is number 1. With an interval
// of 10, records 1, 11 and 21 pass.
bool TLASReader::CheckDecimation() const { return DecimateInterval <= 1 || (FLineCntr - 1) % DecimateInterval == 0; }

bool TLASReader::CheckFilter(double Depth) const
{
    // Both limits are inclusive. Decimation counts all records read and not only those within the
    // limits, so the first record in range may still be left out.
    if (FilterDepths && (Depth < FilterMin || Depth > FilterMax)) return false;
    return CheckDecimation();
}

// True means the value can be used, possibly after replacement; false means it is to be left out.
// With NullVal -999.25 and NullConversion 0, a null comes back as 0 and true. If the replacement
// is itself the null value, the result is false. With ConvertNullVals off, nulls pass unchanged.
bool TLASReader::CheckForNull(double& Value) const
{
    if (!ConvertNullVals || !Near(Value, NullVal)) return true;
    if (Near(NullConversion, NullVal)) return false;
    Value = NullConversion;
    return true;
}

// Reads the whole section with the shared cursor and DataLine, so an extraction under way is lost
// and PrepToExtractData must be called again before NextLine.
void TLASReader::GetMinMaxVals(const TLASSection& Section, bool IgnoreNulls, std::unique_ptr<std::vector<TLASMinMax>>& MinMaxVals)
{
    PrepToExtractData(Section, std::string());
    MinMaxVals = std::make_unique<std::vector<TLASMinMax>>(DataLine ? DataLine->size() : 0);
    if (!DataLine) return;
    // Records are read directly and not through NextLine, so the depth filter and decimation play
    // no part in the bounds.
    while (Read_Record())
        for (std::size_t i = 0; i < DataLine->size(); ++i) {
            const TLASDataItem& item = *(*DataLine)[i];
            double v;
            // Items derived from the float item, such as dates, pass this cast as well. Text
            // columns match neither cast and keep their initial bounds, which leaves the positions
            // in step with the columns.
            if (auto* f = dynamic_cast<const TLASFloatItem*>(&item)) v = f->FloatValue();
            else if (auto* n = dynamic_cast<const TLASIntegerItem*>(&item)) v = n->IntValue();
            else continue;
            if (IgnoreNulls && Near(v, NullVal)) continue;
            (*MinMaxVals)[i].UpdateMinMax(v);
        }
}
