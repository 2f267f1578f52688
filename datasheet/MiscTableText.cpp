// The text format of lookup tables (MiscTableLoaders.h): tab files, pasted lines and polyline
// texts read into a table, and a table written as text lines.

#include "datasheet/MiscTableLoaders.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "platform/DbVariant.h"
#include "settings/Devavu.h"
#include "settings/Format_Args.h"
#include "settings/Text_Lines.h"

#include <cmath>
#include <filesystem>

namespace {

bool Is_Float(const TField& f) { return IsFloatType(f.DataType()); }
bool Is_Integer(const TField& f) { return IsIntegerType(f.DataType()); }
bool Is_Memo(const TField& f) { return IsMemoType(f.DataType()); }
bool Is(const TField& f, const char* name) { return Same_Text(f.FieldName(), name); }

// The line's separator: a tab, else a comma, else a blank.
char Separator_Of(const std::string& line)
{
    // The order of the tests matters: a line with a tab may hold commas and blanks inside its
    // tokens, and a line with a comma may hold blanks. "Sand, fine", a tab and "2.65" therefore
    // make two tokens, not three.
    if (line.find('\t') != std::string::npos) return '\t';
    if (line.find(',') != std::string::npos) return ',';
    return ' ';
}

// A memo's lines as blank-separated items, those with blanks or quotes in double quotes.
std::string Delimited_Text(const std::string& memo)
{
    std::string out;
    for (const std::string& line : Split_Text_Lines(memo)) {
        std::string item = line;
        // An empty line is quoted as well, since without the quotes Delimited_Items would find
        // nothing there and the line would be lost. The two lines sandy clay and 5" come out as
        // "sandy clay" "5""".
        if (item.empty() || item.find_first_of(" \"\t") != std::string::npos) {
            std::string quoted = "\"";
            for (char c : item) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
            item = quoted + "\"";
        }
        out += (out.empty() ? "" : " ") + item;
    }
    return out;
}

// Reverses Delimited_Text. An item that starts with a quote runs to its closing quote, any other
// to the next blank, so a quote in the middle of an unquoted item stays part of it. When the
// closing quote is missing, the item runs to the end of the text.
std::vector<std::string> Delimited_Items(const std::string& text)
{
    std::vector<std::string> items;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        // Trailing blanks end the loop here and add no empty item.
        if (i >= text.size()) break;
        std::string item;
        if (text[i] == '"') {
            ++i;
            while (i < text.size()) {
                if (text[i] == '"') {
                    // A doubled quote stands for one quote and does not close the item, so both
                    // characters are used up: "5""" yields 5".
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        item += '"';
                        i += 2;
                        continue;
                    }
                    // The closing quote ends the item even when no blank follows: "a"b gives the
                    // two items a and b.
                    ++i;
                    break;
                }
                item += text[i++];
            }
        } else {
            while (i < text.size() && text[i] != ' ') item += text[i++];
        }
        items.push_back(item);
    }
    return items;
}

// A stored value as the text format writes it: numbers invariant, whatever the user's locale.
std::string Value_Text(const TField& f)
{
    // A null becomes empty text, so the column still takes its place in the line and the later
    // ones do not shift.
    if (f.IsNull()) return std::string();
    if (Is_Float(f)) return FloatToInvariant(f.AsFloat());
    if (Is_Integer(f)) return std::to_string(f.AsLargeInt());
    if (f.DataType() == ftBoolean) return f.AsBoolean() ? "True" : "False";
    if (IsDateTimeType(f.DataType())) return DateTimeToIso(f.AsDateTime());
    return f.AsString();
}

// A number of a text line; the user's form only where the separator cannot be part of it.
bool User_Form_Allowed(char sep)
{
    // On a comma-separated line a number such as 1,5 has already been cut into the tokens 1 and 5,
    // so a user format that uses the comma must not be applied to them.
    return sep != ',' || (User_Format.DecimalSeparator != "," && User_Format.ThousandSeparator != ",");
}

bool Invariant_Number(const std::string& token, double& value) { return TryInvariantToFloat(Trim(token), value); }

bool User_Number(const std::string& token, double& value) { return Try_Str_To_Float_Lenient(Trim(token), value, User_Format); }

// One column of a line and the token it takes.
struct TCell {
    TField* Field;
    std::string Token;
    bool Numbered;  // SortOrder: the running number
};

}  // namespace

// Both failures are raised before LoadFromStringList clears the rows, so a missing or unreadable
// file leaves the table as it was.
void TDataLoader::LoadFromTab(const std::string& FileName, char delimiter)
{
    if (!File_Exists(FileName)) throw EFileNotFoundException("The file does not exist \r\n" + FileName);
    TText_Lines lines;
    if (!Load_Text_List(FileName, &lines)) throw EReadError("Could not read " + FileName);
    LoadFromStringList(lines, delimiter);
}

// Replaces the rows with those read from sList, in one of two forms chosen for the whole text:
// polylines, where a point is joined to the one before it, or one row per line. In the second form
// the separator is worked out line by line, so the delimiter argument plays no part. Unreadable
// numbers are counted, and the user is told once, at the end.
void TDataLoader::LoadFromStringList(const std::vector<std::string>& sList, char)
{
    TDataSet& d = Owner().Rows();
    const TMTableType kind = Owner().TableType();
    const bool pairs = kind == mttXyPair || kind == mttFaults;
    bool polyline = false;
    for (const std::string& line : sList)
        if (Upper_Case(line).find("POLYLINE") != std::string::npos) polyline = true;
    // Raised before ClearRows, so a text of the wrong form costs the table none of its rows.
    if (polyline && !pairs) throw Exception("\"Polyline:\" style files can only be imported into XY Pair Tables.");

    d.ClearRows();
    // The key, and ProjectTablesId where the kind has it, stand in front and take no token from
    // the text.
    const int first = d.FindField("ProjectTablesId") ? 2 : 1;
    int errors = 0, running = 0;
    std::string problems;
    auto report = [&] {
        if (errors > 0) Devavu_Info(problems + "\r\n" + Format_Args("There were %d parsing errors.  ", {errors}), 0);
    };
    try {
        if (polyline) {
            // Points before the first polyline line join up from the origin.
            bool have = true;
            double px = 0, py = 0;
            int order = 0;
            for (const std::string& raw : sList) {
                const std::string line = Upper_Case(Trim(raw));
                if (line.empty() || line.front() == ':') continue;
                if (line.find("POLYLINE") != std::string::npos) {
                    // The next point only starts a line and makes no row. After this, the points
                    // (0,0), (10,0) and (10,5) give two rows: 0,0 to 10,0 and 10,0 to 10,5.
                    have = false;
                    continue;
                }
                int pos = 1;
                auto value = [&](double& v) {
                    std::string t = Trim(Next_Token(line, pos, '\t'));
                    if (t.size() >= 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
                    // Only the tab separates here, so a decimal comma cannot be taken for a
                    // separator and the user's form may be tried without asking User_Form_Allowed.
                    return Invariant_Number(t, v) || User_Number(t, v);
                };
                double x = 0, y = 0;
                if (!value(x) || !value(y)) {
                    // An unreadable line counts once, whichever coordinate failed. The previous
                    // point is kept, so the next readable one is joined to it across the gap.
                    ++errors;
                    continue;
                }
                if (have) {
                    d.Append();
                    // The numbering runs on from one polyline to the next, so the rows keep the
                    // order of the text.
                    d.FieldByName("SortOrder").SetAsFloat(++order);
                    d.FieldByName("X1").SetAsFloat(px);
                    d.FieldByName("Y1").SetAsFloat(py);
                    d.FieldByName("X2").SetAsFloat(x);
                    d.FieldByName("Y2").SetAsFloat(y);
                    d.Post();
                }
                have = true;
                px = x;
                py = y;
            }
        } else {
            for (const std::string& line : sList) {
                if (Trim(line).empty() || Upper_Case(line).find("POLY") != std::string::npos) continue;
                const char sep = Separator_Of(line);
                // Which token each column takes.
                std::vector<TCell> cells;
                int pos = 1;
                for (int i = first; i < d.FieldCount(); ++i) {
                    TField& f = d.Fields()[i];
                    if (Is(f, "SortOrder")) {
                        // SortOrder uses up no token; its value comes from the position of the
                        // line.
                        cells.push_back({&f, std::string(), true});
                        continue;
                    }
                    cells.push_back({&f, Next_Token(line, pos, sep), false});
                    // One token such as 7/255 fills several neighbouring columns, so the columns
                    // it covers are stepped over: one more for a symbol, two for a line, four for
                    // a pattern. With Level, LineStyle, LineWidth, LineColor and Label, where
                    // LineStyle is a TLineField, a line holds three tokens.
                    if (dynamic_cast<TSymbolField*>(&f)) i += 1;
                    else if (dynamic_cast<TLineField*>(&f)) i += 2;
                    else if (dynamic_cast<TPatternField*>(&f)) i += 4;
                }
                // Numbers are invariant; a line that is not may be in the user's form.
                bool user_form = false;
                for (const TCell& c : cells) {
                    double v = 0;
                    // A blank token says nothing about the number form, so it does not start the
                    // second check.
                    if (!c.Numbered && Is_Float(*c.Field) && !Trim(c.Token).empty() && !Invariant_Number(c.Token, v)) user_form = true;
                }
                if (user_form && User_Form_Allowed(sep))
                    for (const TCell& c : cells) {
                        double v = 0;
                        // The user's form holds for the whole line or not at all: one number that
                        // reads in neither form switches it off, and the other tokens that are not
                        // invariant are then reported too.
                        if (!c.Numbered && Is_Float(*c.Field) && !Invariant_Number(c.Token, v) && !User_Number(c.Token, v)) user_form = false;
                    }
                else user_form = false;

                d.Append();
                for (const TCell& c : cells) {
                    TField& f = *c.Field;
                    if (c.Numbered) {
                        f.SetAsFloat(running++);
                    } else if (dynamic_cast<TSymbolField*>(&f)) {
                        TSymbolRec s{};
                        s.SetSymbol(c.Token, '/');
                        f.SetAsInteger(s.Number);
                        // The colour is found by position, right behind the symbol number, so
                        // these two columns must stay neighbours. The parts of lines and patterns
                        // are found by name.
                        d.Fields()[f.Index() + 1].SetAsInteger(static_cast<int>(s.Color));
                    } else if (dynamic_cast<TLineField*>(&f)) {
                        LType l{};
                        l.SetLine(c.Token);
                        d.FieldByName("LineStyle").SetAsInteger(static_cast<int>(l.Style));
                        d.FieldByName("LineWidth").SetAsInteger(l.Width);
                        d.FieldByName("LineColor").SetAsInteger(static_cast<int>(l.Color));
                    } else if (dynamic_cast<TPatternField*>(&f)) {
                        Pattern_Rec p{};
                        p.SetPattern(c.Token);
                        d.FieldByName("PatternTypeId").SetAsInteger(p.Number);
                        d.FieldByName("PatternSize").SetAsFloat(p.Size);
                        d.FieldByName("PatternThick").SetAsInteger(p.Thickness);
                        d.FieldByName("Background").SetAsInteger(static_cast<int>(p.Background));
                        d.FieldByName("Foreground").SetAsInteger(static_cast<int>(p.Foreground));
                    } else if (Is_Float(f)) {
                        double v = 0;
                        // The invariant form goes first even when the user's form is allowed. With
                        // a decimal comma, a tab line holding 2.5 and 1,5 gives 2.5 and 1.5.
                        if (Invariant_Number(c.Token, v) || (user_form && User_Number(c.Token, v))) {
                            f.SetAsFloat(v);
                        } else {
                            problems += Format_Args("Problem parsing \"%s\" into the field %s.", {c.Token, f.FieldName()}) + "\r\n";
                            ++errors;
                            // The row is still posted, with 0 in the place of the unreadable
                            // number.
                            f.SetAsFloat(0);
                        }
                    } else if (Is_Integer(f)) {
                        int v = 0;
                        // An integer that cannot be read becomes 0 without counting as an error,
                        // unlike a float.
                        f.SetAsInteger(Try_Val_Text_To_Int(Trim(c.Token), v) ? v : 0);
                    } else if (Is_Memo(f)) {
                        std::string text;
                        for (const std::string& item : Delimited_Items(c.Token)) text += (text.empty() ? "" : "\r\n") + item;
                        f.SetAsString(text);
                    } else {
                        f.SetAsString(c.Token);
                    }
                }
                d.Post();
            }
        }
    } catch (...) {
        // The errors counted so far are shown before the exception goes on to the caller.
        report();
        throw;
    }
    report();
}

// Writes one line per row in the layout that LoadFromStringList reads, joining the columns of a
// symbol, line or pattern into one token with slashes. It moves the cursor through the rows and
// leaves it on the first. Failures are shown to the user, not raised.
void TDataLoader::SaveAsTab(const std::string& FileName, char delimiter)
{
    if (!Owner().DataSet) return;
    TDataSet& d = *Owner().DataSet;
    const std::string sep(1, delimiter);
    const std::string failed = "Could not save \"" + FileName + "\" as a tab file.";
    d.DisableControls();
    try {
        const int first = d.FindField("ProjectTablesId") ? 2 : 1;
        TText_Lines lines;
        for (d.First(); !d.Eof(); d.Next()) {
            std::string line;
            for (int i = first; i < d.FieldCount(); ++i) {
                const TField& f = d.Fields()[i];
                // Counts from column i, so at(0) is the column that opens the group and at(1) the
                // one behind it.
                auto at = [&](int k) { return Value_Text(d.Fields()[i + k]); };
                if (dynamic_cast<const TSymbolField*>(&f)) {
                    line += sep + at(0) + "/" + at(1);
                    i += 1;
                } else if (dynamic_cast<const TLineField*>(&f)) {
                    line += sep + at(0) + "/" + at(1) + "/" + at(2);
                    i += 2;
                } else if (dynamic_cast<const TPatternField*>(&f)) {
                    // Number, size, background, foreground, then the thickness that is stored second.
                    line += sep + at(0) + "/" + at(1) + "/" + at(3) + "/" + at(4) + "/" + at(2);
                    i += 4;
                } else if (Is_Memo(f)) {
                    line += sep + Delimited_Text(f.AsString());
                } else if (!Is(f, "SortOrder")) {
                    // SortOrder is left out because the order of the lines carries it; loading
                    // numbers the rows afresh.
                    line += sep + Value_Text(f);
                }
            }
            // Each column put the separator in front of its text, so the first character is cut
            // off: a tab, 1, a tab and 2 become 1, a tab and 2.
            lines.push_back(line.empty() ? line : line.substr(1));
        }
        d.First();
        if (!Save_Text_List(FileName, &lines)) Devavu_Error(failed, 0);
    } catch (const std::exception& e) {
        // The error code keeps current_path from throwing while another exception is being
        // handled.
        std::error_code ec;
        Devavu_Error(failed + "\r" + e.what() + "\r" + "Current folder is: " + std::filesystem::current_path(ec).string(), 0);
    }
    // Reached after a caught failure as well, since the handler does not rethrow; without it the
    // controls would stay disabled.
    d.EnableControls();
}
