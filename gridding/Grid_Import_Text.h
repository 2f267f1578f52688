#pragma once
// The number reading that the grid import readers share: invariant numbers by std::from_chars,
// a whole file read into memory with its size checked, and a cursor that reads numbers as the
// old text-file reader did (blanks and line ends before a number skipped, the number running to
// the next character at or below the blank).

#include <cstdint>
#include <string>
#include <string_view>

// '.' decimals, an optional sign and exponent, the whole text used; no "inf" or "nan".
bool Parse_Invariant_Double(std::string_view text, double& value);
bool Parse_Invariant_Int(std::string_view text, std::int32_t& value);
// As above, or EConvertError "'<text>' is not a valid floating point value" / "... integer value".
double Convert_Invariant_Double(std::string_view text);
std::int32_t Convert_Invariant_Int(std::string_view text);

// A file mapped read-only for one reading: large grids are read in place, without a copy.
// EFOpenError naming the file when it cannot be opened or mapped.
class TMapped_File {
public:
    explicit TMapped_File(const std::string& file);
    ~TMapped_File();
    TMapped_File(const TMapped_File&) = delete;
    TMapped_File& operator=(const TMapped_File&) = delete;
    std::string_view Text() const { return {static_cast<const char*>(data_), size_}; }

private:
    void* data_ = nullptr;
    std::size_t size_ = 0;
};

class TText_Scanner {
public:
    TText_Scanner(std::string_view text, std::string file) : text_(text), file_(std::move(file)) {}

    // True once only blanks and line ends are left.
    bool At_End();
    // The next run of characters above the blank; empty at the end.
    std::string_view Token();
    // The next token as a number; EInOutError "Invalid numeric input" naming the file for text
    // that is not one, "Unexpected end of file" at the end.
    double Number();
    std::int32_t Integer();
    // An integer of a fixed-width field: a sign inside the token starts the next number, as a
    // six-character -32767 that follows a value without a blank.
    std::int32_t Field_Integer();
    // The rest of the current line (without its line end); the cursor moves to the next line.
    std::string_view Line();
    // Exactly count characters (fewer at the end of the text).
    std::string_view Take(std::size_t count);
    // A number at the start of the current line, the rest of the line ignored.
    double Line_Number();
    std::size_t Remaining() const { return text_.size() - pos_; }
    std::size_t Position() const { return pos_; }
    void Seek(std::size_t pos) { pos_ = pos < text_.size() ? pos : text_.size(); }
    [[noreturn]] void Fail_Number(std::string_view token) const;

private:
    std::string_view text_;
    std::string file_;
    std::size_t pos_ = 0;
};
