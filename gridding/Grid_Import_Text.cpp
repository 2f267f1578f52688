/*
 * Turns the text of a file into numbers in one fixed notation, whatever the locale. TMapped_File
 * maps the whole file and hands out a view of it; TText_Scanner holds such a view and a single
 * cursor, pos_, which its reading calls share. Tokens and lines are views into the same memory, so
 * the mapping must outlive the scanner and the pieces taken from it. The scanner's number calls
 * cut a token, give it to the Parse functions and raise through Fail_Number; the Convert functions
 * do the same for text that is already cut out.
 */
#include "gridding/Grid_Import_Text.h"

#include "platform/Exceptions.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Letters are missing on purpose: "inf" and "nan" stop here, while "-inf" gets through and is
// refused by the isfinite test.
bool Number_Start(char c) { return (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+'; }

}  // namespace

bool Parse_Invariant_Double(std::string_view text, double& value)
{
    if (text.empty() || !Number_Start(text.front())) return false;
    // from_chars takes no leading '+'.
    if (text.front() == '+') {
        // A second sign has to be refused here, because from_chars would read the "-5" left of
        // "+-5".
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-' || text.front() == '+') return false;
    }
    const auto r = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    // "12abc" fails because the reading ends before the text does, yet value may already hold 12;
    // use it only after true.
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
    // "12.5" stops at the point and 2147483648 is out of range; both give false.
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

TMapped_File::TMapped_File(const std::string& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw EFOpenError("Cannot open file \"" + file + "\".");
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        throw EFOpenError("Cannot open file \"" + file + "\".");
    }
    size_ = static_cast<std::size_t>(st.st_size);
    // mmap refuses a length of zero, so an empty file keeps a null pointer and gives an empty
    // text.
    if (size_ > 0) {
        // The mapping outlives the descriptor, which is therefore closed at once. A throwing
        // constructor runs no destructor, so the failure branches close it themselves.
        data_ = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE | MAP_POPULATE, fd, 0);
        if (data_ == MAP_FAILED) {
            data_ = nullptr;
            size_ = 0;
            ::close(fd);
            throw EFOpenError("Cannot read file \"" + file + "\".");
        }
    }
    ::close(fd);
}

TMapped_File::~TMapped_File()
{
    if (data_) ::munmap(data_, size_);
}

// The unsigned cast keeps bytes above 127 from turning negative and passing for blanks.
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
    // Token returns an empty view only at the end of the text, so empty means end of file here.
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
            // For "120-32767" the sign is at i = 3 of 9 characters: the cursor goes back 6, this
            // call returns 120 and the next one reads -32767. The search starts at 1 so that a
            // leading sign stays with its number.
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
    if (pos_ >= text_.size()) return {};
    const std::size_t start = pos_;
    const void* lf = std::memchr(text_.data() + pos_, '\n', text_.size() - pos_);
    const std::size_t end = lf ? std::size_t(static_cast<const char*>(lf) - text_.data()) : text_.size();
    // A lone CR ends a line too.
    const void* cr = std::memchr(text_.data() + pos_, '\r', end - pos_);
    pos_ = cr ? std::size_t(static_cast<const char*>(cr) - text_.data()) : end;
    const std::string_view line = text_.substr(start, pos_ - start);
    // CR and then LF are stepped over, so a CRLF pair ends one line, not two.
    if (pos_ < text_.size() && text_[pos_] == '\r') ++pos_;
    if (pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return line;
}

std::string_view TText_Scanner::Take(std::size_t count)
{
    // substr throws for a start beyond the end; pos_ never gets there, as Seek limits it too.
    const std::string_view part = text_.substr(pos_, count);
    pos_ += part.size();
    return part;
}

double TText_Scanner::Line_Number()
{
    // Number also skips line ends, so blank lines before the number are passed over.
    const double v = Number();
    Line();
    return v;
}
