/*
 * Reads and writes options as text in two INI stores: the SYS section in the program-wide one,
 * other sections in the open project's. Typed readers go through Read_Raw, which fills a missing
 * key from the built-in table, a defaults file or the caller's default, and then convert the text.
 * Typed writers go through Store, which writes, tells the watches and records a script line.
 * Script lines are applied through the same writers. The watch list and the strict-read scopes are
 * static state that these functions share; file-name helpers and the busy cursor complete the set.
 */
#include "settings/Settings.h"

#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "core/VNFiles_OS.h"
#include "platform/Exceptions.h"
#include "platform/ODBCEngine.h"
#include "settings/App_State.h"
#include "settings/Clock.h"
#include "settings/Color_Text.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Text_Lines.h"
#include "settings/VnDNA.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>

namespace {

const std::string SYS = "SYS";

// Null means that the store for this section is not open; each caller has to check for it. SYS is
// compared exactly, case included.
TMemIniFile* Target(const std::string& Section)
{
    if (Section == SYS) return DNA ? DNA->Global_INI.get() : nullptr;
    return Project ? Project->Ini() : nullptr;
}

// Each entry pairs the id given out by Watch_Setting_Writes with its callback, in the order of
// registration.
std::vector<std::pair<int, TSetting_Write_Watch>>& Write_Watches()
{
    static std::vector<std::pair<int, TSetting_Write_Watch>> watches;
    return watches;
}

void Notify_Written(const std::string& Section, const std::string& Key)
{
    if (Write_Watches().empty()) return;
    // A watch may remove itself while it is told.
    const auto watches = Write_Watches();
    // The copy was taken before the round began, so a watch that an earlier one removes is still
    // told this time.
    for (const auto& w : watches) w.second(Section, Key);
}

// NoFile and Created both mean that the text is the caller's own default, so the typed readers
// return that default directly and parse only Present text.
enum class TRaw { NoFile, Created, Present };

// The read algorithm shared by every accessor: the stored text, or defaultText stored for a
// key that nothing else supplies.
TRaw Read_Raw(const std::string& Section, const std::string& Key, const std::string& defaultText, std::string& text)
{
    TMemIniFile* ini = Target(Section);
    if (!ini) {
        text = defaultText;
        return TRaw::NoFile;
    }
    // Taken before the fill-ins below, so that a key they add can be told from one that was
    // already there; the watches hear only of the added one.
    const bool existed = ini->ValueExists(Section, Key);
    // The built-in value goes in first, so it wins over the defaults file and the caller's
    // default, but not over a value already in the project file.
    if (Section != SYS) Apply_Builtin_Default(Section, Key);
    // True means that nothing else supplied the key. The caller's default is then stored, so a
    // later reader finds it present even if it passes a different default.
    if (Seed_Opt_From_Defaults(*ini, Section, Key)) {
        ini->WriteString(Section, Key, defaultText);
        text = defaultText;
        Notify_Written(Section, Key);
        return TRaw::Created;
    }
    if (!existed) Notify_Written(Section, Key);
    text = ini->ReadString(Section, Key, defaultText);
    return TRaw::Present;
}

// Without an open store nothing is saved, yet the script line is still recorded. Recording comes
// last, so a write that throws adds no line to the List.
void Store(TScript_List* List, const std::string& Section, const std::string& Key, const std::string& text)
{
    if (TMemIniFile* ini = Target(Section)) {
        ini->WriteString(Section, Key, text);
        Notify_Written(Section, Key);
    }
    Record_Script_Line(List, Section, Key, text);
}

std::string Project_Folder() { return Project ? Project->Folder() : std::string(); }

// "\"a \"\"b\"\"\"" -> "a \"b\""; text not enclosed in quotes comes back unchanged.
std::string Dequote(const std::string& text)
{
    // The size test keeps a lone quote character from counting as both the opening and the closing
    // one.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return text;
    return Replace_All(std::string_view(text).substr(1, text.size() - 2), "\"\"", "\"");
}

// Parts of a compound value, cut at '/' from the left; a part may be enclosed in double quotes.
class TParts {
public:
    explicit TParts(const std::string& text) : text_(text) {}
    // False when no part is left or the next part is empty.
    bool Next(std::string& part)
    {
        // After the last part pos_ is one past the end of the text, which stops the next call.
        // "A/" has size 2: the first call returns A and leaves pos_ at 2, the second finds an
        // empty part and answers false.
        if (pos_ > text_.size()) return false;
        std::size_t end = text_.find('/', pos_);
        if (end == std::string::npos) end = text_.size();
        part = Trim(std::string_view(text_).substr(pos_, end - pos_));
        pos_ = end + 1;
        part = Dequote(part);
        return !part.empty();
    }

private:
    // Held by reference, so the text must outlive this object. The parsers below pass their own
    // parameter, which does.
    const std::string& text_;
    std::size_t pos_ = 0;
};

int Int_Or(const std::string& text, int def)
{
    int v = 0;
    return Try_Settings_Int(text, v) ? v : def;
}

// The open strict scopes, each with the event-loop level it was opened at: a modal window of
// the command runs a nested loop whose handlers must not raise into the window system.
std::vector<int>& Strict_Levels()
{
    static std::vector<int> levels;
    return levels;
}

int Event_Loop_Level() { return QThread::currentThread()->loopLevel(); }

// Only the innermost scope counts, and only at its own level. With a scope opened at level 1,
// reads at level 1 are strict, while those made by a modal window's handlers at level 2 are
// lenient.
bool Reads_Are_Strict() { return !Strict_Levels().empty() && Strict_Levels().back() == Event_Loop_Level(); }

// An integer, or a float of whole value within 32 bits ("1.0", "3E2").
bool Try_Option_Int(const std::string& text, int& value)
{
    if (Try_Settings_Int(text, value)) return true;
    double v = 0;
    // "3E2" passes as 300, "2.5" fails the whole-value test and "3000000000" the range test. The
    // range has to be checked before the cast, because converting a double that does not fit an
    // int is undefined.
    if (!Try_Val_Text_To_Float(text, v) || v != std::trunc(v) || v < -2147483648.0 || v > 2147483647.0) return false;
    value = static_cast<int>(v);
    return true;
}

// The error of a present value that is not of the reader's type: raised inside a strict scope;
// elsewhere logged once per (section, key, text) and the default is answered.
void Malformed_Value(const std::string& Section, const std::string& Key, const std::string& text, const char* what)
{
    const std::string message = Upper_Case(Section) + " " + Upper_Case(Key) + " is \"" + Trim(text) + "\", which is " +
                                what + ".";
    // Leaves before the set below is touched, so a strict read raises each time, however often the
    // same value was met.
    if (Reads_Are_Strict()) throw EOption_Value_Error(message);
    static std::set<std::string> reported;
    // The set lasts as long as the program, which keeps a value that is read repeatedly from
    // filling the log. A different bad text under the same key is a new message and is reported
    // again.
    if (reported.insert(message).second && Current_Logger)
        Current_Logger->Add("Error: " + message + " The default value is used.");
}

bool Blank(const std::string& text) { return Trim(text).empty(); }

TColor Color_Or_White(const std::string& text)
{
    TColor c = 0;
    Parse_Color_Text(text, c, 16777215);
    return c;
}

bool Has_Folder_Part(const std::string& name) { return name.find('/') != std::string::npos; }

bool Same_Folder(const std::string& a, const std::string& b)
{
    // With no project open the project folder is empty, and then nothing matches. Trailing
    // separators are evened out first, so "P" and "P/" are the same folder.
    return !b.empty() && Same_Text(Include_Trailing_Separator(a), Include_Trailing_Separator(b));
}

std::string Collapse_Blanks(const std::string& text)
{
    std::string r;
    for (char c : text) {
        // Only a space that follows a space is dropped; tabs are kept.
        if (c == ' ' && !r.empty() && r.back() == ' ') continue;
        r += c;
    }
    return r;
}

std::string First_Word(const std::string& line)
{
    const std::size_t blank = line.find(' ');
    return blank == std::string::npos ? line : line.substr(0, blank);
}

struct TBuiltin {
    const char* Key;
    const char* Value;
};

// Values beginning with "_" or "." are appended to the section name; "=" stands for the
// section name itself.
const TBuiltin Infrastructure_Defaults[] = {
    {"OUTPUT_FILE", "Infrastructure.txt"}, {"OBJECT_TYPE", "0"}, {"ENABLED_ROWS_ONLY", "1"},
    {"HEIGHT", "10"}, {"WIDTH", "10"}, {"RADIUS", "1"}, {"ELEVATION", "0"},
    {"OBJECT_COLOR", "16711680"}, {"ROOF_COLOR", "12632256"},
};

// Keys are compared exactly, so entries must be in the same upper case that the readers use.
const TBuiltin Builtin_Defaults[] = {
    {"COLORKEY_TITLE_HEIGHT", "5"},
    {"INPUT_GRID", "_Input_Grid.VnGrd"}, {"INPUT_GRID_A", "_Input_Grid_A.VnGrd"}, {"INPUT_GRID_B", "_Input_Grid_B.VnGrd"},
    {"OUTPUT_GRID", "_Output_Grid.VnGrd"}, {"OUTPUT_GRID_A", "_Output_Grid_A.VnGrd"},
    {"OUTPUT_GRID_B", "_Output_Grid_B.VnGrd"}, {"OUTPUT_GRID_C", "_Output_Grid_C.VnGrd"},
    {"CREATE_NEW_SOLID", "1"},
    {"INPUT_SOLID", "_Input_Solid.VnMod"}, {"INPUT_SOLID_A", "_Input_Solid_A.VnMod"},
    {"INPUT_SOLID_B", "_Input_Solid_B.VnMod"}, {"OUTPUT_SOLID", "_Output_Solid.VnMod"},
    {"OUTPUT_2D_FILE", ".Vn2D"}, {"OUTPUT_2D_DXF_FILE_NAME", ".dxf"}, {"OUTPUT_DXF_FILE", ".dxf"},
    {"OUTPUT_2D_HYPERMAP_HTML_FILE", "_HyperMap.html"}, {"OUTPUT_3D_FILE", ".Vn3D"}, {"OUTPUT_KMZ_FILE", ".kmz"},
    {"OUTPUT_CSV_FILE", ".csv"}, {"OUTPUT_RTF_FILE", ".rtf"}, {"OUTPUT_VNDAT_FILE", ".VnDat"}, {"OUTPUT_TXT_FILE", ".txt"},
    {"GROUP_NAME", "="}, {"OUTPUT_3D_GROUP", "="},
    {"OUTPUT_2D_PDF_FILE_NAME", "Undefined.pdf"}, {"OUTPUT_2D_HYPERMAP_PDF_FILE", "Undefined.pdf"},
    {"OUTPUT_2D_PNG_FILE_NAME", "Undefined.png"}, {"OUTPUT_2D_PDF_WIDTH_PIXELS", "4800"},
    {"OUTPUT_2D_AUTOMATIC", "1"}, {"OUTPUT_2D_DISPLAY", "1"}, {"OUTPUT_2D_PDF_DISPLAY", "1"},
    {"OUTPUT_2D_DXF_DISPLAY", "1"}, {"OUTPUT_2D_PNG_DISPLAY", "1"}, {"OUTPUT_3D_AUTOMATIC", "1"},
    {"OUTPUT_3D_DISPLAY", "1"}, {"OUTPUT_DXF_AUTOMATIC", "1"}, {"OUTPUT_DXF_DISPLAY", "1"},
    {"OUTPUT_KMZ_AUTOMATIC", "1"}, {"OUTPUT_KMZ_DISPLAY", "1"},
    {"OUTPUT_2D_NEW_WINDOW", "0"}, {"OUTPUT_2D_SAVE", "0"}, {"OUTPUT_2D_EXPORT", "0"},
    {"OUTPUT_2D_PDF_CUSTOM_WIDTH", "0"}, {"OUTPUT_2D_EXPORT_PDF", "0"}, {"OUTPUT_2D_EXPORT_DXF", "0"},
    {"OUTPUT_2D_EXPORT_PNG", "0"}, {"OUTPUT_2D_HYPERMAP", "0"}, {"OUTPUT_2D_HYPERMAP_CREATE_ZIP", "0"},
    {"ADJOIN", "0"}, {"OUTPUT_3D_SAVE", "0"}, {"OUTPUT_3D_EXPORT", "0"}, {"PRIMARY_TITLE_COLOR", "0"},
    {"SECONDARY_TITLE_COLOR", "0"},
    {"ADJOIN_FILE", ""}, {"PRIMARY_TITLE", ""}, {"SECONDARY_TITLE", ""},
    {"PRIMARY_TITLE_FONT", "Arial/3.0/Black/90"}, {"SECONDARY_TITLE_FONT", "Arial/2.0/Black/90"},
    {"ALGORITHM", "inverse_octant_solid_modeling"}, {"DWEIGHT_DIRECTION", "45"}, {"DWEIGHT_STRENGTH", "1"},
    {"IDWTB_DISTANCE_MULTIPLIER", "1.0"}, {"IDWTB_MINIMUM_POINTS", "3"}, {"IDWTB_WEIGHTING_EXPONENT", "2.0"},
    {"IDW_SEARCH_METHOD", "0"}, {"IDW_HORIZONTAL_EXPONENT", "2.0"}, {"IDW_VERTICAL_EXPONENT", "2.0"},
    {"IDW_HOR_INCREMENT", "3"}, {"IDW_VERT_INCREMENT", "3"}, {"IDW_MAX_POINTS", "64"},
    {"IDW_MAX_POINTS_BH", "32"}, {"IDW_SEARCH_RADIUS_DISTANCE", "1000"}, {"IDW_SEARCH_RADIUS_MODE", "1"},
    {"IDW_SEARCH_RADIUS_PERCENT", "1"},
};

// The array size is deduced, so both tables share one search and can grow without a count to
// maintain. Null means the key has no entry.
template <std::size_t N>
const TBuiltin* Find_Builtin(const TBuiltin (&table)[N], const std::string& key)
{
    for (const TBuiltin& b : table)
        if (key == b.Key) return &b;
    return nullptr;
}

// The store's own built-in text of the key in this section, when it has one.
bool Builtin_Text(const std::string& section, const std::string& key, std::string& text)
{
    // INFRASTRUCTURE_QUICK_CREATE looks only in its own table. There is no fallback to the general
    // one, so OUTPUT_GRID, for example, has no built-in text in that section.
    const TBuiltin* b = Same_Text(section, "INFRASTRUCTURE_QUICK_CREATE") ? Find_Builtin(Infrastructure_Defaults, key)
                                                                          : Find_Builtin(Builtin_Defaults, key);
    if (!b) return false;
    text = b->Value;
    // For a section named GRID_MATH, GROUP_NAME gives "GRID_MATH", OUTPUT_GRID gives
    // "GRID_MATH_Output_Grid.VnGrd" and OUTPUT_CSV_FILE gives "GRID_MATH.csv". A plain value such
    // as "45" is used unchanged.
    if (text == "=")
        text = section;
    else if (!text.empty() && (text[0] == '_' || text[0] == '.'))
        text = section + text;
    return true;
}

// A present value that is not of the reader's type is an error, unless it is the built-in text
// the store itself filled in (ALGORITHM's method name, which the solid commands read as a
// number under MOD): that reads as the caller's default.
void Not_Of_Type(const std::string& section, const std::string& key, const std::string& text, const char* what)
{
    std::string builtin;
    // The built-in text excuses only itself: any other unreadable text under the same key is still
    // reported.
    if (section != SYS && Builtin_Text(section, key, builtin) && Trim(text) == builtin) return;
    Malformed_Value(section, key, text, what);
}

bool Is_Password_Key(const std::string& section, const std::string& key)
{
    // The word may stand anywhere in the key, so names with something before or after it are
    // covered as well.
    return Same_Text(section, "CONNPARAMS") && Find_Text(key, "PASSWORD") != std::string::npos;
}

} // namespace

// The destructor drops the last entry whatever it is, so scopes must end in the reverse order of
// their opening, as local objects in nested blocks do.
TStrict_Option_Reads::TStrict_Option_Reads() { Strict_Levels().push_back(Event_Loop_Level()); }
TStrict_Option_Reads::~TStrict_Option_Reads() { Strict_Levels().pop_back(); }

// ---- text forms ----

bool Try_Settings_Int(const std::string& Text, int& Value) { return Try_Val_Text_To_Int(Text, Value); }

std::string Settings_Float_Text(double Value) { return Float_To_General_Text(Value, Fixed_Format); }

Font2d Parse_Font2d(const std::string& Text)
{
    // The parse ends at the first missing or empty part and keeps these values from there on. The
    // angle is special: "Arial/3.0" keeps -90, but a text that reaches the colour and has no angle
    // gets 90.
    Font2d f{"Arial", 5.0, 0, -90};
    TParts parts(Text);
    std::string part;
    if (!parts.Next(part)) return f;
    f.name = part;
    if (!parts.Next(part)) return f;
    double size = 0;
    // An unreadable size keeps 5.0 and the parse goes on, whereas an unreadable angle becomes 0.
    if (Try_Val_Text_To_Float(part, size)) f.size = size;
    if (!parts.Next(part)) return f;
    f.color = Color_Or_White(part);
    f.angle = parts.Next(part) ? Int_Or(part, 0) : 90;
    return f;
}

// A fourth part, such as the 90 in "Arial/10/Black/90", is not read. A size that is present but
// does not parse as an integer becomes 0, while a missing one stays 10.
Font3d Parse_Font3d(const std::string& Text)
{
    Font3d f{"Arial", 10, 0};
    TParts parts(Text);
    std::string part;
    if (!parts.Next(part)) return f;
    f.name = part;
    if (!parts.Next(part)) return f;
    f.size = Int_Or(part, 0);
    if (!parts.Next(part)) return f;
    f.color = Color_Or_White(part);
    return f;
}

Pattern_Rec Parse_Pattern_Rec(const std::string& Text)
{
    // Parts can be left off from the right: "5/2" sets Number 5 and Size 2 and keeps the other
    // three values given here. An empty part ends the parse too, so whatever follows it is
    // ignored.
    Pattern_Rec p{0, 3, 16777215, 0, 1};
    TParts parts(Text);
    std::string part;
    if (parts.Next(part)) {
        p.Number = Int_Or(part, 0);
        if (parts.Next(part)) {
            // An unreadable size is marked Invalid_Number, which tells it apart from a missing
            // one, where 3 remains.
            if (!Try_Val_Text_To_Float(part, p.Size)) p.Size = Invalid_Number;
            if (parts.Next(part)) {
                p.Background = Color_Or_White(part);
                if (parts.Next(part)) {
                    p.Foreground = Color_Or_White(part);
                    if (parts.Next(part)) p.Thickness = Int_Or(part, 0);
                }
            }
        }
    }
    if (!Text.empty() && p.Number < 0) p.Number = 0;
    return p;
}

Symbol_Rec Parse_Symbol_Rec(const std::string& Text)
{
    // Empty text gives symbol 14 in colour 0. A number that is unreadable, zero or negative ends
    // as 1, through the last test below.
    Symbol_Rec s{14, 0};
    if (!Text.empty()) {
        // Split by hand and not with TParts, so an empty number does not stop the colour from
        // being read: "/Red" gives symbol 1 with the colour still taken from "Red".
        const std::size_t slash = Text.find('/');
        if (slash != std::string::npos) {
            s.Number = Int_Or(Dequote(Trim(Text.substr(0, slash))), 0);
            s.Color = Color_Or_White(Dequote(Trim(Text.substr(slash + 1))));
        } else {
            s.Number = Int_Or(Dequote(Trim(Text)), 0);
            s.Color = 0;
        }
    }
    if (s.Number <= 0) s.Number = 1;
    return s;
}

// ---- write watches ----

int Watch_Setting_Writes(TSetting_Write_Watch Watch)
{
    // Ids count up from 1 and are not given out again after a removal, so an old id cannot remove
    // a newer watch.
    static int next = 0;
    Write_Watches().emplace_back(++next, std::move(Watch));
    return next;
}

void Unwatch_Setting_Writes(int Id)
{
    auto& w = Write_Watches();
    // An id that is not in the list removes nothing, so unwatching twice does no harm.
    w.erase(std::remove_if(w.begin(), w.end(), [Id](const auto& e) { return e.first == Id; }), w.end());
}

// ---- defaults ----

bool Seed_Opt_From_Defaults(TMemIniFile& Ini, const std::string& Section, const std::string& Key)
{
    // False means that Ini holds a value on return, whether it was there, was copied from the
    // defaults file or is the fixed "1" of SHOW_ERRORS. True means that the key is still missing
    // and the caller has to store its own default.
    if (Ini.ValueExists(Section, Key)) return false;
    std::string file = "ProjectDefaults.ini";
    if (Same_Text(Section, SYS)) {
        if (Key == "SHOW_ERRORS") {
            Ini.WriteString(Section, Key, "1");
            return false;
        }
        file = "SystemDefaults.ini";
    }
    if (!DNA || DNA->Vantrel_Tables_Folder.empty()) return true;
    const std::string path = DNA->Vantrel_Tables_Folder + file;
    if (!File_Exists(path)) return true;
    try {
        // The file is read afresh for each missing key, so an edit to it takes effect for keys
        // that are not stored yet.
        const TMemIniFile defaults(path, TIniEncoding::Ansi);
        if (defaults.ValueExists(Section, Key)) {
            Ini.WriteString(Section, Key, defaults.ReadString(Section, Key, ""));
            return false;
        }
    } catch (const Exception&) {
        // An unreadable defaults file counts as missing.
    }
    return true;
}

// Writes to the project's file whatever the section, so callers must keep SYS out, as Read_Raw
// does. The watches are not told here; Read_Raw does that when it sees that the key was added.
void Apply_Builtin_Default(const std::string& Section, const std::string& Key)
{
    TMemIniFile* ini = Project ? Project->Ini() : nullptr;
    if (!ini) return;
    std::string value;
    if (!Builtin_Text(Section, Key, value) || ini->ValueExists(Section, Key)) return;
    ini->WriteString(Section, Key, value);
}

// ---- readers ----

std::string Read_Opt_String(const std::string& Section, const std::string& Key, const std::string& Default)
{
    std::string text;
    Read_Raw(Section, Key, Default, text);
    return text;
}

bool Read_Opt_Bool(const std::string& Section, const std::string& Key, bool Default)
{
    std::string text;
    // A blank stored value quietly means Default; only text with something in it can be malformed.
    // Any non-zero whole number is true, so "2" and "1.0" read as true.
    if (Read_Raw(Section, Key, Default ? "1" : "0", text) != TRaw::Present || Blank(text)) return Default;
    int v = 0;
    if (Try_Option_Int(text, v)) return v != 0;
    Not_Of_Type(Section, Key, text, "not a switch value (0 or 1)");
    return Default;
}

int Read_Opt_Int(const std::string& Section, const std::string& Key, int Default)
{
    std::string text;
    if (Read_Raw(Section, Key, std::to_string(Default), text) != TRaw::Present || Blank(text)) return Default;
    int v = 0;
    // "12.0" reads as 12. "12.5" goes on to Not_Of_Type, which throws in a strict scope; when it
    // returns instead, the caller gets Default.
    if (Try_Option_Int(text, v)) return v;
    Not_Of_Type(Section, Key, text, "not a whole number");
    return Default;
}

double Read_Opt_Float(const std::string& Section, const std::string& Key, double Default)
{
    std::string text;
    // A missing key returns Default itself and not its stored text read back, so any rounding in
    // that text does not show on this first read.
    if (Read_Raw(Section, Key, Settings_Float_Text(Default), text) != TRaw::Present || Blank(text)) return Default;
    double v = 0;
    if (Try_Val_Text_To_Float(text, v)) return v;
    Not_Of_Type(Section, Key, text, "not a number");
    return Default;
}

TColor Read_Opt_Color(const std::string& Section, const std::string& Key, TColor Default)
{
    std::string text;
    if (Read_Raw(Section, Key, std::to_string(Default), text) != TRaw::Present || Blank(text)) return Default;
    int v = 0;
    if (Try_Settings_Int(text, v)) return v;
    TColor c = 0;
    const std::string name = Trim(text);
    // The stored name has no prefix: "Red" is looked up as "clRed". Numbers were tried first, so a
    // name is looked up only for text that is not an integer.
    if (Identifier_To_Color("cl" + name, c)) return c;
    Not_Of_Type(Section, Key, text, "neither a colour number nor a colour name");
    return Default;
}

TDateTime Read_Opt_Date(const std::string& Section, const std::string& Key, TDateTime Default)
{
    // A Default of 0 stands for today. For a missing key that day is written to the file, so a
    // read on a later day returns the stored day and not the current one.
    if (Default == 0) Default = Today_Date();
    std::string text;
    if (Read_Raw(Section, Key, Settings_Float_Text(Default), text) != TRaw::Present) return Default;
    // Unlike the other typed readers, this one hands Default to the conversion and does not call
    // Not_Of_Type, so a strict scope makes no difference here.
    return Text_To_DateTime_Or_Number(Trim(text), Default);
}

std::string Read_Opt_Filename(const std::string& Section, const std::string& Key, const std::string& Default)
{
    std::string name = Read_Opt_String(Section, Key, Default);
    // A name of blanks names no file; the folder prefix would make it the project folder's.
    if (Blank(name)) name = Default;
    name = Dequote(name);
    // Only a bare name gets the project folder: "a.VnGrd" is prefixed, "maps/a.VnGrd" is not. The
    // quotes must be off by now, or the folder would land in front of the opening quote. No
    // separator is added here, so the folder text has to end in one.
    if (Section != SYS && !name.empty() && !Has_Folder_Part(name)) name = Project_Folder() + name;
    return name;
}

Font2d Read_Opt_Font2d(const std::string& Section, const std::string& Key)
{
    // An absent key gets size 1 and angle 90 from this text. The 5.0 and -90 inside Parse_Font2d
    // apply only to a stored text that is cut short.
    return Parse_Font2d(Read_Opt_String(Section, Key, "Arial/1/Black/90"));
}

Font3d Read_Opt_Font3d(const std::string& Section, const std::string& Key)
{
    return Parse_Font3d(Read_Opt_String(Section, Key, "Arial/10/Black/90"));
}

LType Read_Opt_LType(const std::string& Section, const std::string& Key)
{
    // Begins as a copy of the default line type, so whatever SetLine leaves alone keeps its
    // default.
    LType l = Default_LType;
    l.SetLine(Read_Opt_String(Section, Key, Default_LType.AsString()));
    return l;
}

Pattern_Rec Read_Opt_Pattern(const std::string& Section, const std::string& Key)
{
    // An absent key gets pattern 1, although the parser itself starts from pattern 0.
    return Parse_Pattern_Rec(Read_Opt_String(Section, Key, "1/3/16777215/0/1"));
}

Symbol_Rec Read_Opt_Symbol(const std::string& Section, const std::string& Key)
{
    return Parse_Symbol_Rec(Read_Opt_String(Section, Key, "14/0"));
}

TVN_Units Read_Opt_Units(const std::string& Section, const std::string& Key)
{
    // Some units have an empty caption; an empty setting still means no unit.
    const std::string caption = Trim(Read_Opt_String(Section, Key, ""));
    return caption.empty() ? Units_Undefined : Units_From_Caption(caption);
}

std::string Read_Current_Borehole_Name(const std::string& Default)
{
    return Read_Opt_String("GENERAL", "BOREHOLE_NAME", Default);
}

// ---- writers ----

void Write_Opt_String(TScript_List* List, const std::string& Section, const std::string& Key, const std::string& Value)
{
    Store(List, Section, Key, Value);
}

void Write_Opt_Bool(TScript_List* List, const std::string& Section, const std::string& Key, bool Value)
{
    Write_Opt_Int(List, Section, Key, Value ? 1 : 0);
}

void Write_Opt_Int(TScript_List* List, const std::string& Section, const std::string& Key, int Value)
{
    Store(List, Section, Key, std::to_string(Value));
}

void Write_Opt_Double(TScript_List* List, const std::string& Section, const std::string& Key, double Value)
{
    Store(List, Section, Key, Settings_Float_Text(Value));
}

void Write_Opt_Real(TScript_List* List, const std::string& Section, const std::string& Key, double Value)
{
    Write_Opt_Double(List, Section, Key, Value);
}

void Write_Opt_Single(TScript_List* List, const std::string& Section, const std::string& Key, float Value)
{
    // Widening a float is exact and brings its rounding along: 0.1f is written from about
    // 0.10000000149, not from 0.1.
    Write_Opt_Double(List, Section, Key, static_cast<double>(Value));
}

void Write_Opt_DateTime(TScript_List* List, const std::string& Section, const std::string& Key, TDateTime Value)
{
    // Stored as date text, whereas Read_Opt_Date fills a missing key with a number; its reader
    // takes either form.
    Store(List, Section, Key, DateTime_To_Text(Value, Fixed_Format));
}

void Write_Opt_LType(TScript_List* List, const std::string& Section, const std::string& Key, const LType& Value)
{
    Store(List, Section, Key, Value.AsString());
}

void Write_Opt_Pattern(TScript_List* List, const std::string& Section, const std::string& Key, const Pattern_Rec& Value)
{
    Store(List, Section, Key, Value.AsString());
}

void Write_Opt_Symbol(TScript_List* List, const std::string& Section, const std::string& Key, const Symbol_Rec& Value)
{
    // Number, slash, colour number: the order that Parse_Symbol_Rec splits again.
    Store(List, Section, Key, std::to_string(Value.Number) + "/" + std::to_string(Value.Color));
}

void Write_Opt_Filename(TScript_List* List, const std::string& Section, const std::string& Key, const std::string& Value)
{
    // A file directly in the project folder is stored by name alone, so the setting still holds
    // after the project is moved; Read_Opt_Filename puts the folder back. SYS names do not belong
    // to a project and keep their path.
    Store(List, Section, Key, Section == SYS ? Value : Strip_Project_Folder(Value));
}

void Write_Current_Borehole_Name(TScript_List* List, const std::string& Name)
{
    Write_Opt_String(List, "GENERAL", "BOREHOLE_NAME", Name);
}

void Write_Opt_Variant(TScript_List* List, const std::string& Section, const std::string& Key, const TOpt_Variant& Value)
{
    // At most one branch matches, as get_if gives null for a type that is not held. A date keeps
    // only month, day and two-digit year, so its time of day is lost. A Boolean or empty variant
    // is logged and the key is stored with empty text.
    std::string text;
    if (const auto* i = std::get_if<std::int32_t>(&Value))
        text = std::to_string(*i);
    else if (const auto* l = std::get_if<std::int64_t>(&Value))
        text = std::to_string(*l);
    else if (const auto* d = std::get_if<double>(&Value))
        text = Settings_Float_Text(*d);
    else if (const auto* t = std::get_if<TVariant_Date>(&Value))
        text = Format_Date_Time("MM/dd/yy", t->Value, Fixed_Format);
    else if (const auto* s = std::get_if<std::string>(&Value))
        text = *s;
    else {
        const char* kind = std::holds_alternative<bool>(Value) ? "Boolean" : "Empty";
        Current_Logger->Add(std::string("Error: Unrecognized variant type (") + kind + "): " + Section + " " + Key);
    }
    Store(List, Section, Key, text);
}

// ---- sections ----

void Read_Opt_Section(const std::string& Section, std::vector<std::string>& List)
{
    // Cleared first, so that with no open store the caller gets an empty list and not its old
    // contents. This bypasses Read_Raw: no defaults are filled in, and keys never stored stay
    // absent.
    List.clear();
    if (TMemIniFile* ini = Target(Section)) List = ini->ReadSectionValues(Section);
}

void Erase_Opt_Section(const std::string& Section)
{
    // Erasing tells no watch and records no script line, unlike the writers.
    if (TMemIniFile* ini = Target(Section)) ini->EraseSection(Section);
}

// ---- list readers ----

std::string List_Opt_String(const std::string& Key, const std::vector<std::string>& List, const std::string& Default)
{
    // The first line with the key decides, and a later duplicate is not looked at; if its value is
    // empty, Default is returned. The key is trimmed but the value is not: "Size = 5" gives " 5".
    for (const std::string& line : List) {
        const std::size_t eq = line.find('=');
        if (eq == std::string::npos || !Same_Text(Trim(std::string_view(line).substr(0, eq)), Key)) continue;
        const std::string value = line.substr(eq + 1);
        return value.empty() ? Default : value;
    }
    return Default;
}

namespace {

bool Lenient_Int(const std::string& text, int& v)
{
    // The text is tried as it stands before separators are dropped, so "1,250", "1'250" and "1
    // 250" all read as 1250. The second attempt is made only if something was removed.
    if (Try_Settings_Int(text, v)) return true;
    std::string s;
    for (char c : text)
        if (c != ',' && c != '\'' && c != ' ') s += c;
    return s != text && Try_Settings_Int(s, v);
}

} // namespace

int List_Opt_Int(const std::string& Key, const std::vector<std::string>& List, int Default)
{
    int v = 0;
    // An entry that does not parse gives Default without a message, and strict scopes have no
    // effect on the list readers.
    return Lenient_Int(List_Opt_String(Key, List, ""), v) ? v : Default;
}

bool List_Opt_Bool(const std::string& Key, const std::vector<std::string>& List, bool Default)
{
    int v = 0;
    return Lenient_Int(List_Opt_String(Key, List, ""), v) ? v != 0 : Default;
}

double List_Opt_Float(const std::string& Key, const std::vector<std::string>& List, double Default)
{
    double v = 0;
    return Try_Val_Text_To_Float(List_Opt_String(Key, List, ""), v) ? v : Default;
}

Font3d List_Opt_Font3d(const std::string& Key, const std::vector<std::string>& List)
{
    return Parse_Font3d(List_Opt_String(Key, List, "Arial/10/Black/90"));
}

LType List_Opt_LType(const std::string& Key, const std::vector<std::string>& List)
{
    LType l = Default_LType;
    l.SetLine(List_Opt_String(Key, List, Default_LType.AsString()));
    return l;
}

// ---- script lines ----

std::string Script_Line_Text(const std::string& Section, const std::string& Key, const std::string& Value)
{
    // Record_Script_Line also uses this form to find an earlier line of the same setting, so a
    // change to the layout affects both writing and searching.
    return Upper_Case(Section) + " " + Upper_Case(Key) + " " + Value;
}

void Record_Script_Line(TScript_List* List, const std::string& Section, const std::string& Key, const std::string& Value)
{
    if (!List) return;
    const std::string line = Script_Line_Text(Section, Key, Value);
    // The closing blank ends the key as a whole word: "GRID MAX " is not found in "GRID MAXIMUM
    // 3". Trimming first leaves exactly one blank.
    const std::string search = Trim_Right(Script_Line_Text(Section, Key, "")) + " ";
    for (std::string& entry : *List) {
        // The section must begin a word: "GRID MAX " is not found inside "SUBGRID MAX 3".
        for (std::size_t at = entry.find(search); at != std::string::npos; at = entry.find(search, at + 1))
            if (at == 0 || entry[at - 1] == ' ') {
                // The first matching entry is replaced as a whole and keeps its place, so writing
                // a setting repeatedly leaves one line with the latest value.
                entry = line;
                return;
            }
    }
    List->push_back(line);
}

void Load_Script_Settings(TScript_List* List, const std::string& File_Name, std::string& Command_Name)
{
    // Cleared before the file is looked at, so a missing or unreadable file, or one that names no
    // command, leaves the name empty.
    Command_Name.clear();
    if (!File_Exists(File_Name)) return;
    TText_Lines lines;
    if (!Load_Text_List(File_Name, &lines)) return;
    for (const std::string& raw : lines) {
        const std::string line = Trim(raw);
        // Lines that begin with a colon are passed over. Dropping empty lines here also guarantees
        // a non-empty keyword for the back() call below.
        if (line.empty() || line[0] == ':') continue;
        const std::string keyword = First_Word(Collapse_Blanks(line));
        if (Same_Text(keyword, "EXECUTE:")) {
            // Takes the first blank-separated token that contains "_cmd": "EXECUTE: run grid_cmd
            // x" gives "grid_cmd". Double blanks only produce empty tokens, so the uncollapsed
            // line can be used. A later EXECUTE: line with such a token replaces the name.
            std::size_t from = 0;
            while (from <= line.size()) {
                std::size_t to = line.find(' ', from);
                if (to == std::string::npos) to = line.size();
                const std::string token = line.substr(from, to - from);
                if (Find_Text(token, "_cmd") != std::string::npos) {
                    Command_Name = token;
                    break;
                }
                from = to + 1;
            }
            continue;
        }
        // "END:" and the other keyword lines end in ':'; no section name does.
        if (keyword.back() == ':') continue;
        Apply_Script_Line(List, line);
    }
}

bool Apply_Script_Line(TScript_List* List, const std::string& Line)
{
    // Runs of blanks shrink throughout the line, the value included: "GRID  MAX   a  b" becomes
    // section GRID, key MAX, value "a b".
    const std::string collapsed = Collapse_Blanks(Trim(Line));
    const std::size_t b1 = collapsed.find(' ');
    // A single word is refused, while two words are accepted and set the key to empty text.
    if (b1 == std::string::npos) return false;
    const std::size_t b2 = collapsed.find(' ', b1 + 1);
    const std::string section = collapsed.substr(0, b1);
    const std::string key = collapsed.substr(b1 + 1, b2 == std::string::npos ? std::string::npos : b2 - b1 - 1);
    const std::string value = b2 == std::string::npos ? std::string() : collapsed.substr(b2 + 1);
    if (key.empty()) return false;
    // The password is set only as the stored, sealed one; the refused value is never logged.
    if (Is_Password_Key(section, key)) {
        Current_Logger->Add("Warning: A command script may not change the stored database password (" + section + " " + key +
                            "); the line was skipped.");
        return false;
    }
    // Both password tests come before the write, so a refused line reaches neither the settings
    // nor the List.
    if (Same_Text(section, "CONNPARAMS") && Same_Text(key, "ODBCADVANCED") && ODBCConnectionStringHasPassword(value)) {
        Current_Logger->Add("Warning: A command script may not set a database password in CONNPARAMS ODBCADVANCED; the "
                            "password is set only as the stored database password. The line was skipped.");
        return false;
    }
    // An invalid argument costs only this one line: it is logged with its reason, and
    // Load_Script_Settings goes on with the next.
    try {
        Write_Opt_String(List, section, key, value);
    } catch (const EArgumentException& e) {
        Current_Logger->Add("Warning: Command script line skipped: " + Line + " (" + e.Message() + ")");
        return false;
    }
    return true;
}

// ---- file names ----

std::string Project_Ini_Filename(const std::string& Folder, const std::string& Prefix)
{
    // "_" asks for the prefix of the current user; other text is taken literally, and empty text
    // means no prefix. For folder P, the prefix "ab" gives P/System/ab_Project.ini and an empty
    // one P/System/Project.ini.
    const std::string prefix = Prefix == "_" ? (DNA ? DNA->UserPrefix() : std::string()) : Prefix;
    const std::string folder = Include_Trailing_Separator(Folder);
    return prefix.empty() ? folder + "System/Project.ini" : folder + "System/" + prefix + "_Project.ini";
}

std::string Project_Grid_Filename(const std::string& Name, const std::string& Suffix)
{
    const std::string prefix = DNA ? DNA->UserPrefix() : std::string();
    // With the user prefix "ab", the name "Dem" becomes "ab_Dem", so users with different prefixes
    // get different grid files in one project.
    const std::string stem = prefix.empty() ? Name : prefix + "_" + Name;
    return Build_Safe_File_Name(Project_Folder(), stem, Suffix, "VnGrd");
}

std::string Strip_Project_Folder(const std::string& File_Name)
{
    // The folder must match as a whole. With the project at P/, "P/a.VnGrd" becomes "a.VnGrd", but
    // "P/maps/a.VnGrd" stays, because its bare name would later be looked for in P/ itself.
    if (Has_Folder_Part(File_Name) && Same_Folder(Extract_File_Path(File_Name), Project_Folder()))
        return Extract_File_Name(File_Name);
    return File_Name;
}

std::string Add_Project_Folder(const std::string& File_Name)
{
    // Undoes Strip_Project_Folder; a name that has a folder part is taken to be located already.
    return Has_Folder_Part(File_Name) ? File_Name : Project_Folder() + File_Name;
}

void Switch_User_Prefix()
{
    if (!DNA || !Project) return;
    const std::string prefix = DNA->Global_INI ? Read_Opt_String("SYS", "USER_PREFIX", "") : std::string();
    // The prefix in the system settings is compared with the one in force, ignoring case. When
    // they agree, the open INI file is left alone.
    if (Same_Text(prefix, DNA->UserPrefix())) return;
    // The file name has to be fetched before FreeIni, since the open INI object is the source of
    // it.
    const std::string old_file = Project->Ini() ? Project->Ini()->FileName() : std::string();
    Project->FreeIni();
    const std::string new_file = Project_Ini_Filename(Project->Folder(), prefix);
    // A prefix used for the first time starts with a copy of the settings in use until now. A
    // prefixed file that exists is opened with its own contents and not overwritten.
    if (!File_Exists(new_file) && !old_file.empty() && File_Exists(old_file))
        if (!Copy_File_Logged(old_file, new_file, "prefixed project INI file", false))
            Devavu_Error("Writing: " + new_file, 0);
    Project->Open_Ini(new_file);
    DNA->SetUserPrefix(prefix);
}

// ---- utilities ----

void Begin_Busy()
{
    // The cast gives null without a GUI application object, as in a console run, where there is no
    // cursor to set. Testing for an override cursor first keeps nested calls from stacking
    // several.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) && !QGuiApplication::overrideCursor())
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Busy_Window(true);
}

void End_Busy()
{
    // Restores until no override cursor is left, so a single End_Busy ends any number of
    // Begin_Busy calls and also removes override cursors set elsewhere.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    Busy_Window(false);
}

bool In_Int_Array(int Value, const std::vector<int>& Values)
{
    return std::find(Values.begin(), Values.end(), Value) != Values.end();
}

bool Not_In_Int_Array(int Value, const std::vector<int>& Values) { return !In_Int_Array(Value, Values); }
