/*
 * Turns a legacy KVCL script into a current command script and a conversion report. The input is
 * read whole, then TKvcl_Converter::Convert walks its lines once: settings and comments wait in a
 * pending list until a command takes them, and statements it cannot convert are kept as ':' lines
 * with a warning. Emit_Command_Item writes a command around the waiting lines.
 * Convert_Kvcl_To_VnCmd checks the paths first, completes both files under temporary names and
 * only then places them, the script before the report.
 */
#include "converters/Zap_Kvcl_To_VnCmd.h"

#include "converters/Command_Names.h"
#include "converters/Legacy_Text.h"
#include "converters/Zap_Output.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <cerrno>
#include <unistd.h>

namespace {

// Strips ' ' only and leaves tabs, in step with Split_Word, which also splits at ' ' alone.
std::string Trim_Blanks_Left(const std::string& s)
{
    const std::size_t i = s.find_first_not_of(' ');
    return i == std::string::npos ? std::string() : s.substr(i);
}

// The first word (up to the first blank) and the rest without its leading blanks.
void Split_Word(const std::string& text, std::string& word, std::string& rest)
{
    // The text must not begin with a blank, or word comes out empty, so callers strip it first.
    // "GRID  My map" gives "GRID" and "My map"; a text without a blank is all word. Since word is
    // assigned before text is read again, the two must be different strings.
    const std::size_t blank = text.find(' ');
    word = text.substr(0, blank);
    rest = blank == std::string::npos ? std::string() : Trim_Blanks_Left(text.substr(blank + 1));
}

// What follows the first colon of a statement, without leading blanks.
std::string After_Keyword(const std::string& t) { return Trim_Blanks_Left(t.substr(t.find(':') + 1)); }

std::string Script_Text(const std::vector<std::string>& lines)
{
    // The three bytes are the UTF-8 byte-order mark. Each line, the last one included, ends in CR
    // LF; the script and the report are both built this way.
    std::string text = "\xEF\xBB\xBF";
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

[[noreturn]] void Raise_Not_Placed(const std::string& file, int code)
{
    // Gives the same message as the check made before the conversion, for a name that was taken in
    // the meantime.
    if (code == EEXIST) throw EInOutError("Output file already exists: " + file);
    throw EOSError("Unable to write " + file + ": " + System_Error_Message(code), code);
}

// Carries the state of a single pass. Convert does not reset the output, the report or the counts,
// so each script needs an object of its own. The name list is held by reference and must outlive
// the converter.
class TKvcl_Converter {
public:
    explicit TKvcl_Converter(const TCommand_Name_List& names) : names_(names) {}

    void Convert(const std::vector<std::string>& legacy);

    std::vector<std::string> Output;
    std::vector<std::string> Report;
    int Converted = 0;
    int Warnings = 0;

private:
    void Emit_Command_Item(const std::string& name, const std::string& title, int n);
    void Disable_Statement(const std::string& line, int n);
    void Warn(int n, const std::string& text)
    {
        ++Warnings;
        Report_Line(Report, n, "WARNING", text);
    }
    // Hands the waiting lines over in their order and empties the list, so a line ends up with one
    // command only. With ": " as prefix, settings become disabled lines.
    void Move_Pending(const std::string& prefix)
    {
        for (const std::string& p : pending_) Output.push_back(prefix + p);
        pending_.clear();
    }

    const TCommand_Name_List& names_;
    // Settings, comments and disabled statements seen since the last command, in script order; the
    // next command or datasheet takes them all.
    std::vector<std::string> pending_;
    bool in_sql_ = false;
    // The command named by MENU, empty when there was none or when two names conflicted. It is
    // used only at the end of Convert, with hint_line_ as the line to report.
    std::string hint_;
    int hint_line_ = 0;
};

void TKvcl_Converter::Emit_Command_Item(const std::string& name, const std::string& title, int n)
{
    std::string resolved;
    const std::string trimmed_title = Trim(title);
    if (Resolve_Command_Name(name, names_, resolved)) {
        // A name that merely gained "_CMD" is not reported as renamed: "GRID" resolved to
        // "GRID_CMD" passes silently.
        if (!Same_Text(resolved, name) && !Same_Text(resolved, name + "_CMD"))
            Report_Line(Report, n, "INFO", "Command \"" + name + "\" was renamed to \"" + resolved + "\".");
        Output.push_back("EXECUTE: 1 " + resolved + " " + (trimmed_title.empty() ? name : trimmed_title));
        Move_Pending("");
        Output.push_back("END: " + resolved);
        Output.emplace_back();
        ++Converted;
        return;
    }
    // With no command to belong to, the waiting settings must not stay active, so each one is
    // moved out behind ": ". Converted is not raised, which leaves the MENU fallback at the end of
    // Convert possible.
    Warn(n, "Command \"" + name + "\" has no known current equivalent; it was disabled for review.");
    Output.push_back("COMMENT: 0 Unresolved legacy command: " + name);
    Output.push_back(": EXECUTE: " + name + " " + trimmed_title);
    Move_Pending(": ");
    Output.emplace_back();
}

// The disabled text waits with the settings instead of going straight to Output, so it keeps its
// place among the lines around it.
void TKvcl_Converter::Disable_Statement(const std::string& line, int n)
{
    Warn(n, "Unsupported KVCL statement was disabled: " + line);
    pending_.push_back(": KvclUpgrader disabled line " + std::to_string(n) + ": " + line);
}

void TKvcl_Converter::Convert(const std::vector<std::string>& legacy)
{
    int n = 0;
    for (const std::string& line : legacy) {
        ++n;
        const std::string t = Trim(line);
        // Tested before anything else, so that blank lines, comments and keywords inside an SQL
        // block are not interpreted. The SQL-END: line closes the block but is itself disabled.
        // The lines add no warnings of their own; the SQL: line has already raised one.
        if (in_sql_) {
            if (Starts_With_Text(t, "SQL-END:")) in_sql_ = false;
            pending_.push_back(": KvclUpgrader disabled SQL line " + std::to_string(n) + ": " + t);
            continue;
        }
        if (t.empty()) {
            // Blank lines are kept only between waiting lines; elsewhere they are dropped, as each
            // item written brings its own blank line.
            if (!pending_.empty()) pending_.emplace_back();
            continue;
        }
        // Must come before the search for a keyword: ": text" would give the keyword ":" and be
        // disabled with a warning.
        if (t[0] == ':' || t[0] == '=') {
            pending_.push_back(t);
            continue;
        }
        const std::size_t colon = t.find(':');
        // The colon is part of the keyword, so a line without one gives an empty keyword and falls
        // through to the last branch.
        const std::string keyword = colon == std::string::npos ? std::string() : Upper_Case(t.substr(0, colon + 1));
        std::string word, rest;
        if (keyword == "DEFINE:") {
            std::string setting;
            if (Parse_Setting_Statement(t, setting)) {
                pending_.push_back(setting);
            } else {
                Warn(n, "Malformed DEFINE statement: " + t);
                pending_.push_back(": KvclUpgrader disabled malformed definition: " + t);
            }
        } else if (keyword == "COLOR:") {
            std::string setting;
            // The keyword itself is dropped: "COLOR: plot line red" becomes "PLOT LINE red".
            if (Parse_Setting_Statement(t, setting)) {
                pending_.push_back(setting);
                Report_Line(Report, n, "INFO", "COLOR statement was converted to a normal setting.");
            } else {
                Disable_Statement(t, n);
            }
        } else if (keyword == "EXECUTE:") {
            Split_Word(After_Keyword(t), word, rest);
            if (word.empty()) Disable_Statement(line, n);
            else Emit_Command_Item(word, rest, n);
        } else if (keyword == "DATASHEET:") {
            // Takes the waiting lines as a command does and counts as converted, which rules out
            // the MENU fallback.
            Output.push_back("DATASHEET: 1 " + Trim(t.substr(colon + 1)));
            Move_Pending("");
            Output.push_back("END: DATASHEET");
            Output.emplace_back();
            ++Converted;
        } else if (keyword == "EXIT:") {
            // Neither this branch nor HALT takes the waiting lines; they stay in the list for the
            // next command.
            Output.push_back("STOP: 1 Legacy EXIT");
            Output.emplace_back();
        } else if (keyword == "HALT:") {
            Output.push_back("TERMINATE: 0 Legacy HALT disabled for review");
            Output.emplace_back();
            Warn(n, "HALT was converted to a disabled TERMINATE item.");
        } else if (keyword == "SQL:") {
            in_sql_ = true;
            Disable_Statement(t, n);
        } else if (keyword == "MENU:") {
            Split_Word(After_Keyword(t), word, rest);
            if (word.empty()) {
                Disable_Statement(line, n);
            } else if (!hint_.empty() && !Same_Text(hint_, word)) {
                // Two different names leave open which command the settings belong to, so the hint
                // is dropped instead of choosing one.
                Warn(n, "Multiple MENU commands prevent automatic menu-settings classification.");
                hint_.clear();
            } else {
                hint_ = word;
                hint_line_ = n;
                Report_Line(Report, n, "INFO", "Legacy MENU hint identifies settings for: " + word);
            }
        } else {
            Disable_Statement(t, n);
        }
    }
    // A script that holds settings but no converted item becomes one command under its MENU name.
    // The call empties the list whether or not the name resolves, so the check for trailing lines
    // then finds nothing.
    if (Converted == 0 && !hint_.empty() && !pending_.empty()) Emit_Command_Item(hint_, "Legacy menu settings", hint_line_);
    if (!pending_.empty()) {
        // The count is taken before Move_Pending empties the list, and it includes blank lines
        // kept between the settings.
        Warn(n, std::to_string(pending_.size()) +
                    " trailing setting/comment lines were not associated with an EXECUTE command.");
        Output.push_back("COMMENT: 0 Unassigned legacy KVCL settings; see conversion report");
        Move_Pending(": ");
        Output.emplace_back();
    }
    if (in_sql_) Warn(n, "SQL block was not terminated by SQL-END:.");
}

}  // namespace

void Report_Line(std::vector<std::string>& report, int line_number, const std::string& kind, const std::string& text)
{
    report.push_back(kind + " line " + std::to_string(line_number) + ": " + text);
}

// Drops the keyword and puts only section and key in upper case: "DEFINE: plot title My Map" gives
// "PLOT TITLE My Map". A missing value is accepted, a missing section or key is not, and on false
// setting is left as it was.
bool Parse_Setting_Statement(const std::string& line, std::string& setting)
{
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) return false;
    std::string section, key, rest, value;
    Split_Word(Trim(line.substr(colon + 1)), section, rest);
    Split_Word(rest, key, value);
    if (section.empty() || key.empty()) return false;
    setting = Upper_Case(section) + " " + Upper_Case(key);
    if (!value.empty()) setting += " " + value;
    return true;
}

std::string Kvcl_Report_File(const std::string& output) { return Change_File_Ext(output, ".conversion.txt"); }

bool Convert_Kvcl_To_VnCmd(const std::string& input, const std::string& output, TZap_Conversion_Result* result)
{
    return Run_Conversion(result, [&](const TZap_Report& report) {
        const TCommand_Name_List& names = Current_Command_Names();

        if (!File_Exists(input)) throw EFileNotFoundException("Legacy KVCL source file was not found: " + input);
        if (!Has_Extension(input, ".kvcl")) throw EConvertError("Expected a legacy Vantrel KVCL source file.");
        const std::string report_file = Kvcl_Report_File(output);
        // Names that differ from the input's only in case are taken as the input itself.
        for (const std::string& target : {output, report_file})
            if (Path_Taken(target) || Same_Path_Text(Absolute_Path(target), Absolute_Path(input)))
                throw EInOutError("Output file already exists: " + target);

        std::vector<std::string> legacy;
        {
            TLegacy_Text_Reader reader(input);
            std::string line;
            while (reader.Read_Line(line)) legacy.push_back(line);
        }
        report.Info("Loaded " + std::to_string(legacy.size()) + " text lines from " + input + ".");

        TKvcl_Converter converter(names);
        // Replaces the whole report, so it has to come before Convert, which appends its own lines
        // below this heading.
        converter.Report = {"Vantrel legacy KVCL conversion report", "Input: " + Absolute_Path(input),
                            "Output: " + Absolute_Path(output), ""};
        converter.Convert(legacy);
        // A reference, so the summary lands in the converter's own report. The counts are final
        // only after Convert has returned.
        std::vector<std::string>& lines = converter.Report;
        lines.emplace_back();
        lines.push_back("Converted executable items: " + std::to_string(converter.Converted));
        lines.push_back("Warnings requiring review: " + std::to_string(converter.Warnings));
        lines.push_back("Variable-name migration is applied by Vantrel when the converted file is opened.");

        std::string folder_error;
        if (!Check_Output_File_Logged(output, "text-list output file", folder_error, nullptr))
            throw EDirectoryNotFoundException(folder_error);
        // Both files are written and closed before either is placed, so a failed write leaves
        // neither output name taken.
        TZap_Temp_Output script(Temporary_Output_Name(output));
        script.Write(Script_Text(converter.Output));
        script.Close();
        TZap_Temp_Output review(Temporary_Output_Name(report_file));
        review.Write(Script_Text(lines));
        review.Close();
        // If the report then cannot be placed, the script is taken back, so that no script is left
        // standing without its report.
        if (const int code = script.Place(output); code != 0) Raise_Not_Placed(output, code);
        if (const int code = review.Place(report_file); code != 0) {
            // The script placed a moment ago is this run's own.
            ::unlink(output.c_str());
            Raise_Not_Placed(report_file, code);
        }
        // These totals count lines as written, with the blank separators and the report's heading
        // and summary included.
        report.Info("Wrote " + std::to_string(converter.Output.size()) + " text lines to " + output + ".");
        report.Info("Wrote " + std::to_string(lines.size()) + " text lines to " + report_file + ".");
        report.Info("Converted " + std::to_string(converter.Converted) + " KVCL executable items with " +
                    std::to_string(converter.Warnings) + " warnings.");
        report.Info("Conversion report: " + report_file);
    });
}
