#include "commands/Delimited_Text_Converter.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"
#include "platform/MemoryStream.h"
#include "settings/Text_Lines.h"

#include <algorithm>

namespace {

bool Is_Blank_Char(char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; }

bool Is_Blank_Line(const std::string& line) { return Trim(line).empty(); }

// Trim, except that a tab is kept at the ends of tab-delimited text: it separates a leading or
// trailing empty field there, and dropping it would shift the row's fields.
std::string Trim_Line(const std::string& line, char delimiter)
{
    if (delimiter != '\t') return Trim(line);
    std::size_t first = 0, last = line.size();
    while (first < last && line[first] != '\t' && Is_Blank_Char(line[first])) ++first;
    while (last > first && line[last - 1] != '\t' && Is_Blank_Char(line[last - 1])) --last;
    return line.substr(first, last - first);
}

std::vector<std::string> Split_Quoted_Line(const std::string& line, char delimiter, bool collapse)
{
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (c == '"') {
            if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                quoted = !quoted;
            }
        } else if (c == delimiter && !quoted) {
            fields.push_back(Trim(field));
            field.clear();
            if (collapse)
                while (i + 1 < line.size() && line[i + 1] == delimiter) ++i;
        } else {
            field += c;
        }
    }
    fields.push_back(Trim(field));
    return fields;
}

std::vector<std::string> Split_Line(const std::string& line, TZap_Text_Delimiter kind, bool collapse)
{
    if (kind == ztdSpace) {
        std::vector<std::string> fields = Split_Delimited_Text(line, ' ');
        for (std::string& f : fields) f = Trim(f);
        return fields;
    }
    return Split_Quoted_Line(line, Zap_Text_Delimiter_Char(kind), collapse);
}

std::string CSV_Line(std::vector<std::string> fields, std::size_t width)
{
    fields.resize(std::max(width, fields.size()));
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += CSV_Quoted_Field(fields[i]);
    }
    return line;
}

}  // namespace

char Zap_Text_Delimiter_Char(TZap_Text_Delimiter kind)
{
    switch (kind) {
    case ztdTab: return '\t';
    case ztdSemicolon: return ';';
    case ztdSpace: return ' ';
    default: return ',';
    }
}

TZap_Text_Delimiter Detect_Line_Delimiter(const std::string& line)
{
    switch (Detect_Delimiter(line)) {
    case '\t': return ztdTab;
    case ',': return ztdComma;
    case ';': return ztdSemicolon;
    default: return ztdSpace;
    }
}

std::vector<std::string> Split_Delimited_Text(const std::string& text, char delimiter)
{
    std::vector<std::string> fields;
    const std::size_t n = text.size();
    std::size_t p = 0;
    auto skip_blanks = [&] {
        while (p < n && Is_Blank_Char(text[p])) ++p;
    };
    skip_blanks();
    while (p < n && text[p] != '\0') {
        std::string field;
        if (text[p] == '"') {
            ++p;
            while (p < n) {
                if (text[p] == '"') {
                    if (p + 1 < n && text[p + 1] == '"') {
                        field += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                field += text[p++];
            }
        } else {
            const std::size_t start = p;
            while (p < n && static_cast<unsigned char>(text[p]) > ' ' && text[p] != delimiter) ++p;
            field = text.substr(start, p - start);
        }
        fields.push_back(std::move(field));
        skip_blanks();
        if (p < n && text[p] == delimiter) {
            if (p + 1 >= n) fields.emplace_back();
            do {
                ++p;
            } while (p < n && Is_Blank_Char(text[p]));
        }
    }
    return fields;
}

std::string Join_Delimited_Text(const std::vector<std::string>& fields, char delimiter)
{
    std::string text;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) text += delimiter;
        const std::string& f = fields[i];
        const bool quote = std::any_of(f.begin(), f.end(), [&](char c) {
            return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == delimiter;
        });
        if (!quote) {
            text += f;
            continue;
        }
        text += '"';
        text += Replace_All(f, "\"", "\"\"");
        text += '"';
    }
    return text;
}

std::string CSV_Quoted_Field(const std::string& field)
{
    const std::string doubled = Replace_All(field, "\"", "\"\"");
    if (field.find_first_of(",\"\n\r") == std::string::npos) return doubled;
    std::string quoted(1, '"');
    quoted += doubled;
    quoted += '"';
    return quoted;
}

bool TDelimited_Text_To_CSV_Converter::Execute(const std::string& Input_File, const std::string& Output_File,
                                               TStream* Output_Stream, bool Write_To_Stream,
                                               TZap_Text_Delimiter Input_Delimiter, int Header_Rows,
                                               bool Include_Header, bool Normalize_All_Rows,
                                               bool Collapse_Delimiters, TZap_Conversion_Result& Result_List)
{
    if (!File_Exists(Input_File)) {
        Result_List.Add_Error("Input file does not exist: " + Input_File);
        return false;
    }
    if (Header_Rows < 0) {
        Result_List.Add_Error("Header row count must be 0 or greater.");
        return false;
    }
    std::vector<std::string> lines;
    if (!Load_Text_Lines(Input_File, lines)) throw EFOpenError("Cannot open file \"" + Input_File + "\".");
    const int line_count = static_cast<int>(lines.size());
    const bool keep_header = !Normalize_All_Rows;

    TZap_Text_Delimiter kind = Input_Delimiter;
    if (kind == ztdAuto) {
        int start = Header_Rows;
        if (keep_header && Header_Rows > 0)
            start = Header_Rows - 1;
        else if (!keep_header)
            start = 0;
        for (int i = std::max(start, 0); i < line_count; ++i) {
            if (Is_Blank_Line(lines[static_cast<std::size_t>(i)])) continue;
            kind = Detect_Line_Delimiter(lines[static_cast<std::size_t>(i)]);
            // Title rows of blank-separated words say nothing about the data's delimiter.
            if (kind == ztdSpace && i < Header_Rows) continue;
            break;
        }
    }
    const char delimiter = Zap_Text_Delimiter_Char(kind);

    std::vector<std::string> titles;
    if (keep_header && Header_Rows > 0 && line_count >= Header_Rows) {
        const std::string title_line = Trim_Line(lines[static_cast<std::size_t>(Header_Rows - 1)], delimiter);
        if (!title_line.empty()) titles = Split_Line(title_line, kind, Collapse_Delimiters);
    }
    if (!keep_header) Header_Rows = 0;

    std::vector<std::vector<std::string>> rows;
    std::size_t width = titles.size();
    for (int i = Header_Rows; i < line_count; ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        if (Is_Blank_Line(line)) continue;
        rows.push_back(Split_Line(Trim_Line(line, delimiter), kind, Collapse_Delimiters));
        width = std::max(width, rows.back().size());
    }
    if (width == 0) {
        Result_List.Add_Error("No delimited text columns were found.");
        return false;
    }

    std::vector<std::string> output;
    if (Include_Header && keep_header) {
        if (titles.empty())
            for (std::size_t c = 1; c <= width; ++c) titles.push_back("Column" + std::to_string(c));
        output.push_back(CSV_Line(titles, width));
    }
    for (const auto& row : rows) output.push_back(CSV_Line(row, width));
    if (rows.empty()) {
        Result_List.Add_Error("No delimited text data rows were found.");
        return false;
    }

    std::string text;
    for (const std::string& line : output) text += line + "\r\n";
    const int data_rows = static_cast<int>(rows.size());

    if (Write_To_Stream) {
        if (!Output_Stream) {
            Result_List.Add_Error("Output stream is nil.");
            return false;
        }
        Output_Stream->SetSize(0);
        Output_Stream->SetPosition(0);
        Output_Stream->WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
        Output_Stream->SetPosition(0);
        Result_List.Add_Info("Wrote " + std::to_string(data_rows) + " delimited text rows to output stream.");
        return true;
    }
    std::string error;
    if (!Check_Output_File_Logged(Output_File, "delimited text CSV output file", error)) {
        Result_List.Add_Error(error);
        return false;
    }
    TMemoryStream bytes(text);
    Atomic_Write_Stream(Output_File, &bytes, "delimited text CSV output file");
    Result_List.Add_Info("Wrote " + std::to_string(data_rows) + " delimited text rows to " + Output_File + ".");
    return true;
}

bool Convert_Delimited_Text_To_Stream(const std::string& Input_File, TStream* Output_Stream,
                                      TZap_Text_Delimiter Input_Delimiter, int Header_Rows, bool Include_Header,
                                      bool Normalize_All_Rows, bool Collapse_Delimiters,
                                      TZap_Conversion_Result* Result_List)
{
    TZap_Conversion_Result own;
    TZap_Conversion_Result& result = Result_List ? *Result_List : own;
    TDelimited_Text_To_CSV_Converter converter;
    const bool ok = converter.Execute(Input_File, "", Output_Stream, true, Input_Delimiter, Header_Rows,
                                      Include_Header, Normalize_All_Rows, Collapse_Delimiters, result);
    result.SetSuccess(ok);
    return ok;
}
