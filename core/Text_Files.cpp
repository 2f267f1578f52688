#include "core/Text_Files.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sstream>
#include <unistd.h>

namespace {

std::string system_text(int code, const std::string& fileName) { return System_Error_Message(code) + "\r\n" + fileName; }

// Reads a text file line by line: the encoding comes from a byte-order mark, else UTF-8;
// lines end at CR, LF or CR LF; a last line without a line end still counts.
class LineReader {
public:
    explicit LineReader(const std::string& fileName) : file_(std::fopen(fileName.c_str(), "rb"))
    {
        if (!file_) error_ = errno;
    }
    ~LineReader()
    {
        if (file_) std::fclose(file_);
    }
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // errno of a failed open or read; 0 when none.
    int error() const { return error_; }

    bool next(std::string& line)
    {
        line.clear();
        bool any = false;
        for (;;) {
            if (pos_ >= text_.size() && !fill()) return any;
            if (skipLf_) {
                skipLf_ = false;
                if (text_[pos_] == '\n') {
                    ++pos_;
                    continue;
                }
            }
            const std::size_t end = text_.find_first_of("\r\n", pos_);
            if (end == std::string::npos) {
                line.append(text_, pos_, std::string::npos);
                any = any || pos_ < text_.size();
                pos_ = text_.size();
                continue;
            }
            line.append(text_, pos_, end - pos_);
            skipLf_ = text_[end] == '\r';
            pos_ = end + 1;
            return true;
        }
    }

private:
    // The next block decoded, as UTF-8 (line ends are single bytes there); a high surrogate
    // that ends a block waits for its pair in the next one.
    bool fill()
    {
        if (!file_ || ended_) return false;
        char block[65536];
        const size_t n = std::fread(block, 1, sizeof block, file_);
        QString decoded = held_;
        held_.clear();
        if (n == 0) {
            if (std::ferror(file_)) error_ = errno ? errno : EIO;
            ended_ = true;
            if (decoded.isEmpty()) return false;
        } else {
            if (!decoder_) {
                const auto found = QStringConverter::encodingForData(QByteArrayView(block, static_cast<qsizetype>(n)));
                decoder_.emplace(found ? *found : QStringConverter::Utf8);
            }
            decoded += decoder_->decode(QByteArrayView(block, static_cast<qsizetype>(n)));
            if (!decoded.isEmpty() && decoded.back().isHighSurrogate()) {
                held_ = decoded.back();
                decoded.chop(1);
            }
        }
        text_ = decoded.toStdString();
        pos_ = 0;
        return true;
    }

    std::FILE* file_;
    int error_ = 0;
    bool ended_ = false;
    std::optional<QStringDecoder> decoder_;
    std::string text_;
    std::size_t pos_ = 0;
    QString held_;
    bool skipLf_ = false;
};

// All lines of a file; false with errno in code when it cannot be read.
bool read_lines(const std::string& fileName, TText_Lines& lines, int& code, int maxLines = -1)
{
    lines.clear();
    LineReader in(fileName);
    std::string line;
    while ((maxLines < 0 || static_cast<int>(lines.size()) < maxLines) && in.next(line)) lines.push_back(std::move(line));
    code = in.error();
    return code == 0;
}

TText_Lines split_lines(const std::string& text)
{
    TText_Lines out;
    std::string cur;
    bool pending = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out.push_back(cur);
            cur.clear();
            pending = false;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            cur += c;
            pending = true;
        }
    }
    if (pending) out.push_back(cur);
    return out;
}

std::string join_crlf(const TText_Lines& lines)
{
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

// Replaces the file with the text, encoded (with its byte-order mark) or as UTF-8 without one.
void write_text_atomic(const std::string& fileName, const std::string& text,
                       std::optional<QStringConverter::Encoding> encoding)
{
    TMemoryStream s;
    if (encoding) {
        QStringEncoder enc(*encoding, QStringConverter::Flag::WriteBom);
        const QByteArray bytes = enc.encode(QString::fromStdString(text));
        s.Assign(std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
    } else {
        s.Assign(text);
    }
    Atomic_Write_Stream(fileName, &s, "text file", 1);
}

bool write_all(int fd, const std::string& bytes)
{
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

std::string format_float(const std::string& mask, double value) { return Format_Float_Mask(mask, value, Fixed_Format); }

}  // namespace

// ---- Lenient number parsing

std::string Remove_Group_Separators(const std::string& text, const std::string& group, const std::string& decimal)
{
    if (group.empty() || group == decimal) return text;
    const size_t lastDecimal = decimal.empty() ? std::string::npos : text.rfind(decimal);
    const size_t end = lastDecimal == std::string::npos ? text.size() : lastDecimal;
    std::string out;
    size_t i = 0;
    while (i < end) {
        if (text.compare(i, group.size(), group) == 0 && i + group.size() <= end) {
            i += group.size();
            continue;
        }
        out += text[i++];
    }
    return out + text.substr(end);
}

std::string Remove_Integer_Separators(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != ',' && c != '\'' && c != ' ') out += c;
    return out;
}

namespace {
// The number in the format's decimal separator, with no grouping.
bool strict_float(const std::string& text, double& value, const TFormatSettings& format)
{
    const std::string& dec = format.DecimalSeparator.empty() ? std::string(".") : format.DecimalSeparator;
    if (dec != "." && text.find('.') != std::string::npos) return false;
    return Try_Val_Text_To_Float(dec == "." ? text : Replace_All(text, dec, "."), value);
}
}  // namespace

bool Try_Str_To_Float_Lenient(const std::string& text, double& value, const TFormatSettings& format)
{
    const std::string t = Trim(text);
    if (strict_float(t, value, format)) return true;
    const std::string plain = Remove_Group_Separators(t, format.ThousandSeparator, format.DecimalSeparator);
    return plain != t && strict_float(plain, value, format);
}

bool Try_Str_To_Float_Local(const std::string& text, double& value)
{
    return Try_Str_To_Float_Lenient(text, value, User_Format);
}

bool Try_Str_To_Int_Lenient(const std::string& text, int& value)
{
    const std::string t = Trim(text);
    if (Try_Val_Text_To_Int(t, value)) return true;
    const std::string plain = Remove_Integer_Separators(t);
    return plain != t && Try_Val_Text_To_Int(plain, value);
}

double Str_To_Float_Or_Fmt(const std::string& text, double def, const TFormatSettings& format)
{
    double v = 0;
    return Try_Str_To_Float_Lenient(text, v, format) ? v : def;
}

double Str_To_Float_Or(const std::string& text, double def) { return Str_To_Float_Or_Fmt(text, def, User_Format); }

int Str_To_Int_Or(const std::string& text, int def)
{
    int v = 0;
    return Try_Str_To_Int_Lenient(text, v) ? v : def;
}

// ---- Logged text files

bool Clear_Text_File(const std::string& fileName, TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    if (fileName.empty()) return rep.Error("Output file is blank.");
    if (!Check_Output_File_Logged(fileName, "clear-text output file", result)) return false;
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0 || ::close(fd) != 0) return rep.Error(system_text(errno, fileName));
    return rep.Done("Cleared text file: " + fileName);
}

bool Append_Text_Lines(const std::string& fileName, const std::string& text, bool addBlankLine,
                       TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    if (fileName.empty()) return rep.Error("Output file is blank.");
    const TText_Lines lines = split_lines(text);
    if (lines.empty()) return rep.Done();
    if (!Check_Output_File_Logged(fileName, "append-text output file", result)) return false;
    const int fd = ::open(fileName.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) return rep.Error(system_text(errno, fileName));
    const bool ok = write_all(fd, join_crlf(lines) + (addBlankLine ? "\r\n" : ""));
    const int code = errno;
    if (::close(fd) != 0 || !ok) return rep.Error(system_text(ok ? errno : code, fileName));
    return rep.Done("Appended " + std::to_string(lines.size()) + " text lines to " + fileName + ".");
}

bool Save_Text_List(const std::string& fileName, const TText_Lines* list, TZap_Conversion_Result* result)
{
    return Save_Text_List_Encoded(fileName, list, std::nullopt, result);
}

bool Save_Text_List_Encoded(const std::string& fileName, const TText_Lines* list,
                            std::optional<QStringConverter::Encoding> encoding, TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    if (fileName.empty()) return rep.Error("Output file is blank.");
    if (!list) return rep.Error("Text line list is not assigned.");
    if (!Check_Output_File_Logged(fileName, "text-list output file", result)) return false;
    try {
        write_text_atomic(fileName, join_crlf(*list), encoding);
    } catch (const std::exception& e) {
        return rep.Error(std::string(e.what()) + "\r\n" + fileName);
    }
    return rep.Done("Wrote " + std::to_string(list->size()) + " text lines to " + fileName + ".");
}

bool Save_Text_Array(const std::string& fileName, const std::vector<std::string>& lines,
                     std::optional<QStringConverter::Encoding> encoding, TZap_Conversion_Result* result)
{
    return Save_Text_List_Encoded(fileName, &lines, encoding, result);
}

bool Save_Text_String(const std::string& fileName, const std::string& contents,
                      std::optional<QStringConverter::Encoding> encoding, TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    if (fileName.empty()) return rep.Error("Output file is blank.");
    if (!Check_Output_File_Logged(fileName, "text output file", result)) return false;
    try {
        write_text_atomic(fileName, contents, encoding);
    } catch (const std::exception& e) {
        return rep.Error(std::string(e.what()) + "\r\n" + fileName);
    }
    return rep.Done("Wrote " + std::to_string(QString::fromStdString(contents).size()) + " text characters to " +
                       fileName + ".");
}

bool Load_Text_String(const std::string& fileName, std::string& text, bool keepLineBreaks,
                      TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    text.clear();
    if (fileName.empty()) return rep.Error("Input file is blank.");
    if (!File_Exists(fileName)) return rep.Error("Input file does not exist: " + fileName);
    TText_Lines lines;
    int code = 0;
    if (!read_lines(fileName, lines, code))
        throw EReadError("Cannot read file \"" + fileName + "\". " + System_Error_Message(code));
    for (const std::string& l : lines) text += keepLineBreaks ? l + "\r\n" : l;
    return rep.Done("Loaded " + std::to_string(lines.size()) + " text lines from " + fileName + ".");
}

bool Load_Text_List(const std::string& fileName, TText_Lines* list, TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    if (fileName.empty()) return rep.Error("Input file is blank.");
    if (!list) return rep.Error("Output line list is not assigned.");
    if (!File_Exists(fileName)) return rep.Error("Input file does not exist: " + fileName);
    int code = 0;
    if (!read_lines(fileName, *list, code)) {
        list->clear();
        return rep.Error("Cannot read file \"" + fileName + "\". " + System_Error_Message(code) + "\r\n" + fileName);
    }
    return rep.Done("Loaded " + std::to_string(list->size()) + " text lines from " + fileName + ".");
}

bool Load_Text_Head(const std::string& fileName, TText_Lines* list, int maxLines, TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    if (fileName.empty()) return rep.Error("Input file is blank.");
    if (!list) return rep.Error("Output line list is not assigned.");
    if (maxLines < 1) return rep.Error("Maximum line count must be greater than zero.");
    if (!File_Exists(fileName)) return rep.Error("Input file does not exist: " + fileName);
    int code = 0;
    if (!read_lines(fileName, *list, code, maxLines)) return rep.Error(system_text(code, fileName));
    return rep.Done("Loaded " + std::to_string(list->size()) + " header text lines from " + fileName + ".");
}

bool Read_Text_Lines(const std::string& fileName, const TText_Line_Callback& onLine, TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    if (fileName.empty()) return rep.Error("Input file is blank.");
    if (!onLine) return rep.Error("Text line callback is not assigned.");
    if (!File_Exists(fileName)) return rep.Error("Input file does not exist: " + fileName);
    LineReader in(fileName);
    std::string line;
    int count = 0;
    bool carryOn = true;
    while (carryOn && in.next(line)) {
        ++count;
        onLine(line, count, carryOn);
    }
    if (in.error() != 0) return rep.Error(system_text(in.error(), fileName));
    return rep.Done("Read " + std::to_string(count) + " text lines from " + fileName + ".");
}

bool Write_Text_Scan_Report(const std::string& fileName, TMemoryStream* output, TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    if (!output) return rep.Error("Output stream is nil.");
    if (!File_Exists(fileName)) return rep.Error("Input file does not exist: " + fileName);
    TText_Lines lines;
    int code = 0;
    if (!read_lines(fileName, lines, code)) return rep.Error(system_text(code, fileName));
    TText_Lines report = {"Text File Scan Report", "Input File: " + fileName,
                          "Line Count: " + std::to_string(lines.size()), "", "Tab Characters By Line"};
    int total = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const int tabs = static_cast<int>(std::count(lines[i].begin(), lines[i].end(), '\t'));
        if (tabs > 0) report.push_back("Line " + std::to_string(i + 1) + ": " + std::to_string(tabs));
        total += tabs;
    }
    if (total == 0) report.push_back("None");
    report.push_back("");
    report.push_back("Total Tab Characters: " + std::to_string(total));
    output->Assign(join_crlf(report));
    return rep.Done("Scanned " + std::to_string(lines.size()) + " text lines and found " + std::to_string(total) +
                       " tab characters.");
}

bool Apply_Replacement_Pairs(const std::string& fileName, TMemoryStream* output, const std::vector<std::string>& searches,
                             const std::vector<std::string>& replacements, TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    if (!output) return rep.Error("Output stream is nil.");
    if (!File_Exists(fileName)) return rep.Error("Input file does not exist: " + fileName);
    TText_Lines lines;
    int code = 0;
    if (!read_lines(fileName, lines, code)) return rep.Error(system_text(code, fileName));
    std::vector<QString> text;
    for (const std::string& l : lines) text.push_back(QString::fromStdString(l));
    int applied = 0;
    for (size_t i = 0; i < searches.size(); ++i) {
        const std::string replacement = i < replacements.size() ? replacements[i] : std::string();
        if (searches[i].empty() || replacement.empty()) continue;
        const QString from = QString::fromStdString(searches[i]), to = QString::fromStdString(replacement);
        for (QString& l : text) l.replace(from, to, Qt::CaseInsensitive);
        ++applied;
    }
    TText_Lines out;
    for (const QString& l : text) out.push_back(l.toStdString());
    output->Assign(join_crlf(out));
    return rep.Done("Applied " + std::to_string(applied) + " replacement pairs to " + fileName + ".");
}

// ---- Numeric text files

std::string First_Text_Token(const std::string& text)
{
    const std::string t = Trim(text);
    return t.substr(0, t.find_first_of("\t\n\r "));
}

bool Parse_Leading_Number(const std::string& text, double& value)
{
    const std::string token = First_Text_Token(text);
    if (token.empty()) return false;
    return Try_Str_To_Float_Local(token, value) || Try_Str_To_Float_Lenient(token, value, Fixed_Format);
}

bool Load_Numeric_Text(const std::string& fileName, std::vector<double>& values, int minCount,
                       TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    values.clear();
    TText_Lines lines;
    if (!Load_Text_List(fileName, &lines, result)) return false;
    std::vector<double> read;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (Trim(lines[i]).empty()) continue;
        double v = 0;
        if (!Parse_Leading_Number(lines[i], v))
            return rep.Error("Invalid numeric value on line " + std::to_string(i + 1) + ": " + lines[i]);
        read.push_back(v);
    }
    if (minCount > 0 && static_cast<int>(read.size()) < minCount)
        return rep.Error("Numeric text file must contain at least " + std::to_string(minCount) + " values: " + fileName);
    values = std::move(read);
    return rep.Done("Loaded " + std::to_string(values.size()) + " numeric text values from " + fileName + ".");
}

bool Save_Numeric_Text(const std::string& fileName, const std::vector<double>& values, const std::string& formatMask,
                       TZap_Conversion_Result* result)
{
    TText_Lines lines;
    for (double v : values) lines.push_back(format_float(formatMask, v));
    return Save_Text_List(fileName, &lines, result);
}

bool Save_Labelled_Numeric_Text(const std::string& fileName, const std::vector<double>& values,
                                const std::vector<std::string>& labels, const std::vector<std::string>& formatMasks,
                                TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    if (labels.size() != values.size()) return rep.Error("Numeric labels count does not match value count.");
    if (formatMasks.size() > 1 && formatMasks.size() != values.size())
        return rep.Error("Numeric format count must be zero, one, or match value count.");
    TText_Lines lines;
    for (size_t i = 0; i < values.size(); ++i) {
        const std::string& mask = formatMasks.empty()       ? std::string("0.###############")
                                  : formatMasks.size() == 1 ? formatMasks[0]
                                                            : formatMasks[i];
        std::string line = format_float(mask, values[i]);
        if (!labels[i].empty()) line += " " + labels[i];
        lines.push_back(line);
    }
    return Save_Text_List(fileName, &lines, result);
}

// ---- XML files

bool Load_Xml_Document_Logged(const std::string& fileName, pugi::xml_document* document, TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    if (fileName.empty()) return rep.Error("Input XML file is blank.");
    if (!document) return rep.Error("Output XML document is not assigned.");
    if (!File_Exists(fileName)) return rep.Error("Input XML file does not exist: " + fileName);
    const pugi::xml_parse_result parsed = document->load_file(fileName.c_str());
    if (!parsed) {
        return rep.Error(std::string("XML parse error: ") + parsed.description() + " (at byte offset " +
                         std::to_string(parsed.offset) + ")\r\n" + fileName);
    }
    return rep.Done("Loaded XML file: " + fileName);
}

bool Save_Xml_Document_Logged(const pugi::xml_document* document, const std::string& fileName,
                              TZap_Conversion_Result* result)
{
    const TZap_Report rep{result};
    if (!document) return rep.Error("Input XML document is not assigned.");
    if (fileName.empty()) return rep.Error("Output XML file is blank.");
    if (!Check_Output_File_Logged(fileName, "XML output file", result)) return false;
    try {
        std::ostringstream out;
        document->save(out, "  ", pugi::format_default, pugi::encoding_utf8);
        TMemoryStream s(out.str());
        Atomic_Write_Stream(fileName, &s, "XML file", 1);
    } catch (const std::exception& e) {
        return rep.Error(std::string(e.what()) + "\r\n" + fileName);
    }
    return rep.Done("Saved XML file: " + fileName);
}
