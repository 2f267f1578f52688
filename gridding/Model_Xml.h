#pragma once
// What the grid and solid files share: the reader token, a token walk over an XML document in
// document order (as a pull reader delivers it), a small indented writer, the number texts of
// the two files and a byte stream over a text, through which a finished document goes to the
// atomic writer without another copy.

#include "core/VnUnits.h"
#include "platform/MemoryStream.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// One reader token.
struct TVNToken {
    std::string Name;
    std::string Value;

    // Trims Value in place; true when Name or Value is empty.
    bool IsEmpty();
    // 0 when Value is not a decimal integer.
    int ValueAsInteger() const;
    // '.' as separator, exponent allowed; raises EConvertError "<Value> is not a valid number".
    double ValueAsFloat() const;
    void Clear();
};

// A node count of a model file ("grid file", "solid file" as kind): raises EReadError naming the
// file and the element when the text is no 32-bit decimal integer or is negative, so a damaged
// count is refused instead of read as 0.
std::int32_t Model_Node_Count(const std::string& text, const std::string& element, const std::string& kind,
                              const std::string& file_name);

// Whether a node block of `bytes` bytes holds a x b x c values of `value_size` bytes each
// (counts not negative); computed without overflow for any 32-bit counts.
bool Block_Holds(std::uint64_t bytes, std::int32_t a, std::int32_t b, std::int32_t c, std::uint64_t value_size);

enum class TXml_Token_Kind { Element, Attribute, Text };

// Called for every token: an element as it opens (name), each of its attributes (name, value),
// and each text or CDATA section (value; name empty). Position is the token's byte offset in
// the document, for progress.
using TXml_Token_Callback =
    std::function<void(TXml_Token_Kind kind, std::string_view name, std::string_view value, std::int64_t position)>;

// Parses the document (parsed in place: the buffer is changed) and walks its tokens in document
// order. White-space-only texts are delivered too. Comments, processing instructions and the
// declaration are not tokens. Raises EReadError with the parser's message and offset for
// malformed XML.
void Walk_Xml_Tokens(std::string& document, const TXml_Token_Callback& onToken);

// The whole file into text; raises EFOpenError or EReadError.
void Read_Model_File(const std::string& file_name, std::string& text);

// An indented document built in a text: one element per line, two blanks per level, CR LF line
// ends, text escaped as character data.
class TXml_Text_Writer {
public:
    explicit TXml_Text_Writer(std::string& out) : out_(out) {}
    // UTF-8 byte-order mark and <?xml version="1.0" encoding="utf-8"?>.
    void Declaration();
    // <name attr="value">, left open.
    void Open(const std::string& name, const std::string& attribute = "", const std::string& value = "");
    void Close(const std::string& name);
    // <name>text</name> on one line.
    void Element(const std::string& name, const std::string& text);
    // <name><![CDATA[ ... with the text left to the caller, then End_Leaf closes it.
    void Begin_CData(const std::string& name);
    void End_CData(const std::string& name);
    // <name> for text that the caller appends itself (already safe as character data).
    void Begin_Leaf(const std::string& name);
    void End_Leaf(const std::string& name);
    std::string& Text() { return out_; }

private:
    void Indent();
    std::string& out_;
    int depth_ = 0;
};

// The grid file's fixed-point text: 6 decimals with '.', trailing zeros removed but one decimal
// kept; a value that 6 decimals would change is written with as many decimals as it takes to
// read back exactly.
std::string Grid_Fixed_Text(double value);
// The solid file's general number text: up to 15 significant digits with '.' and an "E"
// exponent where the general form needs one; more digits only when 15 would not read back
// exactly.
std::string Model_General_Text(double value);

// The coordinate-system elements of a model file that the kind of XY system needs, numbers
// in the text form the file uses.
void Write_Projection(TXml_Text_Writer& w, const TUnitz& u, std::string (*number)(double));

// A read-only view of a text as a stream (writes raise EWriteError).
class TText_Stream : public TStream {
public:
    explicit TText_Stream(const std::string& text) : text_(text) {}
    std::int64_t Read(void* buffer, std::int64_t count) override;
    std::int64_t Write(const void* buffer, std::int64_t count) override;
    std::int64_t Seek(std::int64_t offset, TSeekOrigin origin) override;
    std::int64_t Size() const override { return static_cast<std::int64_t>(text_.size()); }
    void SetSize(std::int64_t newSize) override;

private:
    const std::string& text_;
    std::int64_t pos_ = 0;
};
