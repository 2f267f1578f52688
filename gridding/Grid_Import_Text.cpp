#include "gridding/Grid_Import_Text.h"

#include "platform/Exceptions.h"

#include <charconv>
#include <cmath>
#include <fstream>

namespace {

bool Number_Start(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+'; }

}  // namespace

bool Parse_Invariant_Double(std::string_view text, double& value)
{
    if (text.empty() || !Number_Start(text.front())) return false;
    // from_chars takes no leading '+'.
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-' || text.front() == '+') return false;
    }
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && std::isfinite(value);
}

bool Parse_Invariant_Int(std::string_view text, std::int32_t& value)
{
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') return false;
    }
    if (text.empty()) return false;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

double Convert_Invariant_Double(std::string_view text)
{
    double v = 0;
    if (!Parse_Invariant_Double(text, v))
        throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
    return v;
}

std::int32_t Convert_Invariant_Int(std::string_view text)
{
    std::int32_t v = 0;
    if (!Parse_Invariant_Int(text, v)) throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return v;
}

std::string Read_Whole_File(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw EFOpenError("Cannot open file \"" + file + "\".");
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (size < 0) throw EReadError("Cannot read file \"" + file + "\".");
    in.seekg(0);
    std::string text(static_cast<std::size_t>(size), '\0');
    if (size > 0 && !in.read(text.data(), size)) throw EReadError("Cannot read file \"" + file + "\".");
    return text;
}

bool TText_Scanner::At_End()
{
    while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) <= ' ') ++pos_;
    return pos_ >= text_.size();
}

std::string_view TText_Scanner::Token()
{
    if (At_End()) return {};
    const std::size_t start = pos_;
    while (pos_ < text_.size() && static_cast<unsigned char>(text_[pos_]) > ' ') ++pos_;
    return text_.substr(start, pos_ - start);
}

void TText_Scanner::Fail_Number(std::string_view token) const
{
    if (token.empty()) throw EInOutError("Error: Unexpected end of file in " + file_);
    throw EInOutError("Error: Invalid numeric input (" + std::string(token.substr(0, 40)) + ") in " + file_);
}

double TText_Scanner::Number()
{
    const std::string_view t = Token();
    double v = 0;
    if (!Parse_Invariant_Double(t, v)) Fail_Number(t);
    return v;
}

std::int32_t TText_Scanner::Integer()
{
    const std::string_view t = Token();
    std::int32_t v = 0;
    if (!Parse_Invariant_Int(t, v)) Fail_Number(t);
    return v;
}

std::int32_t TText_Scanner::Field_Integer()
{
    std::string_view t = Token();
    for (std::size_t i = 1; i < t.size(); ++i)
        if (t[i] == '-' || t[i] == '+') {
            pos_ -= t.size() - i;
            t = t.substr(0, i);
            break;
        }
    std::int32_t v = 0;
    if (!Parse_Invariant_Int(t, v)) Fail_Number(t);
    return v;
}

std::string_view TText_Scanner::Line()
{
    const std::size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != '\n' && text_[pos_] != '\r') ++pos_;
    const std::string_view line = text_.substr(start, pos_ - start);
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return line;
}

std::string_view TText_Scanner::Take(std::size_t count)
{
    const std::string_view part = text_.substr(pos_, count);
    pos_ += part.size();
    return part;
}

double TText_Scanner::Line_Number()
{
    const double v = Number();
    Line();
    return v;
}
