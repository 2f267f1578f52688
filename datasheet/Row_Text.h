#pragma once
// The rows of a ".vnDat" file: tab-separated lines ending in CR, LF or CR LF; a field that
// starts with a double quote runs to the next lone quote, holding tabs, line breaks and
// doubled quotes. Read in place: unquoted fields are views of the text, only quoted fields
// with doubled quotes are copied. Fields, records and errors are those of the delimited-text
// reader of core set to tabs and a fixed field count, whose messages the errors repeat.

#include <string>
#include <string_view>
#include <vector>

class TRow_Text {
public:
    // text must outlive the reader; field_count is the number of fields a record may hold.
    TRow_Text(std::string_view text, int field_count);

    // The next record into Fields (empty beyond the record's last field); false at the end.
    // Raises Exception on a malformed record.
    bool Next();
    std::string_view Field(int index) const { return fields_[static_cast<std::size_t>(index)]; }
    int Field_Count() const { return static_cast<int>(fields_.size()); }

    // The text as the reader's UTF-16 round trip would give it: invalid UTF-8 sequences become
    // U+FFFD. Returns false (and leaves repaired alone) when the text is valid already.
    static bool Repair_Utf8(std::string_view text, std::string& repaired);

private:
    void End_Field(std::size_t k, std::string_view value);
    void Clear_From(std::size_t k);
    [[noreturn]] void Fail(const std::string& text, std::size_t field) const;
    [[noreturn]] void Fail_Character(unsigned char c, std::size_t field) const;

    std::string_view text_;
    std::size_t pos_ = 0;
    bool after_cr_ = false;
    int records_ = 0;
    std::vector<std::string_view> fields_;
    std::vector<std::string> unquoted_;  // one buffer per field for quotes that were doubled
};
