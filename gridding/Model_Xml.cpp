/*
 * Reads and writes the text side of model files. For reading, a file is loaded whole, parsed in
 * place and walked recursively, each token going to a callback together with its byte offset. For
 * writing, the text writer appends to a string owned by the caller and tracks only the nesting
 * depth, so calls must come in document order. Number texts are tried in a short form first and
 * lengthened only when that form does not parse back to the same value. The stream class then
 * presents a finished string as read-only bytes.
 */
#include "gridding/Model_Xml.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <fstream>
#include <system_error>

bool TVNToken::IsEmpty()
{
    // The trimmed Value stays in the token for later reads; Name is tested as it is.
    Value = Trim(Value);
    return Name.empty() || Value.empty();
}

int TVNToken::ValueAsInteger() const { return Text_To_Int_Def(Value, 0); }

double TVNToken::ValueAsFloat() const { return Number_Text_To_Float(Value); }

std::int32_t Model_Node_Count(const std::string& text, const std::string& element, const std::string& kind,
                              const std::string& file_name)
{
    // Decimal digits only: the writers write std::to_string, and the user's thousands separator
    // has no place in a file.
    const std::string digits = Trim(text);
    // from_chars skips no blanks and accepts no plus sign. The end-pointer test refuses "12x",
    // where parsing stops at the x, and the error code covers empty text and numbers beyond 32
    // bits.
    std::int32_t value = -1;
    const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (r.ec != std::errc() || r.ptr != digits.data() + digits.size() || value < 0)
        throw EReadError("The " + kind + " " + file_name + " is damaged: its " + element + " \"" + text +
                         "\" is not a node count.");
    return value;
}

bool Block_Holds(std::uint64_t bytes, std::int32_t a, std::int32_t b, std::int32_t c, std::uint64_t value_size)
{
    if (a < 0 || b < 0 || c < 0) return false;
    if (a == 0 || b == 0 || c == 0) return true;
    // Dividing step by step avoids the product a * b * c, which could overflow. With 100 bytes and
    // 8-byte values there are 12 values; a = 3 leaves 4 and b = 2 leaves 2, so c = 2 fits and c =
    // 3 does not. value_size must not be 0.
    std::uint64_t values = bytes / value_size;
    values /= static_cast<std::uint64_t>(a);
    values /= static_cast<std::uint64_t>(b);
    return values >= static_cast<std::uint64_t>(c);
}

void TVNToken::Clear()
{
    Name.clear();
    Value.clear();
}

namespace {

void Walk(const pugi::xml_node& node, const char* base, const TXml_Token_Callback& onToken)
{
    // Attributes come before the children of their element. No token marks the end of an element,
    // and each nesting level costs one recursion. Names point into the parsed buffer, so
    // subtracting base gives the offset.
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        switch (child.type()) {
        case pugi::node_element: {
            onToken(TXml_Token_Kind::Element, child.name(), {}, child.name() - base);
            for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute())
                onToken(TXml_Token_Kind::Attribute, a.name(), a.value(), a.name() - base);
            Walk(child, base, onToken);
            break;
        }
        case pugi::node_pcdata:
        case pugi::node_cdata:
            onToken(TXml_Token_Kind::Text, {}, child.value(), child.value() - base);
            break;
        default:
            break;
        }
    }
}

}  // namespace

void Walk_Xml_Tokens(std::string& document, const TXml_Token_Callback& onToken)
{
    pugi::xml_document doc;
    // In place: the names and texts stay inside the document, so their offsets give progress.
    const pugi::xml_parse_result r = doc.load_buffer_inplace(
        document.data(), document.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!r) throw EReadError(std::string(r.description()) + " at offset " + std::to_string(r.offset));
    const char* base = document.data();
    Walk(doc, base, [&](TXml_Token_Kind kind, std::string_view name, std::string_view value, std::int64_t pos) {
        // pugixml returns a static empty string for a missing name or value, which lies outside
        // the document. An offset out of range is therefore reported as the document's size.
        const std::int64_t size = static_cast<std::int64_t>(document.size());
        onToken(kind, name, value, pos < 0 || pos > size ? size : pos);
    });
}

void Read_Model_File(const std::string& file_name, std::string& text)
{
    std::ifstream in(file_name, std::ios::binary);
    if (!in) throw EFOpenError("Cannot open file \"" + file_name + "\". " + System_Error_Message(errno));
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    // An empty file gives an empty text without a read.
    text.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    if (size > 0 && !in.read(text.data(), size)) throw EReadError("Unable to read \"" + file_name + "\".");
}

void TXml_Text_Writer::Indent() { out_.append(static_cast<std::size_t>(depth_) * 2, ' '); }

void TXml_Text_Writer::Declaration() { out_ += "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"; }

void TXml_Text_Writer::Open(const std::string& name, const std::string& attribute, const std::string& value)
{
    // Indenting comes before the depth grows, and Close lowers the depth before it indents, so
    // both tags line up. Each Close needs an earlier Open, since a negative depth would become a
    // huge blank count.
    Indent();
    out_ += '<' + name;
    if (!attribute.empty()) out_ += ' ' + attribute + "=\"" + XML_Escape(value) + '"';
    out_ += ">\r\n";
    ++depth_;
}

void TXml_Text_Writer::Close(const std::string& name)
{
    --depth_;
    Indent();
    out_ += "</" + name + ">\r\n";
}

void TXml_Text_Writer::Element(const std::string& name, const std::string& text)
{
    Begin_Leaf(name);
    out_ += XML_Escape(text);
    End_Leaf(name);
}

void TXml_Text_Writer::Begin_Leaf(const std::string& name)
{
    Indent();
    out_ += '<' + name + '>';
}

void TXml_Text_Writer::End_Leaf(const std::string& name) { out_ += "</" + name + ">\r\n"; }

void TXml_Text_Writer::Begin_CData(const std::string& name)
{
    Begin_Leaf(name);
    // The text that follows is not escaped and must not contain "]]>", which would end the section
    // early.
    out_ += "<![CDATA[";
}

void TXml_Text_Writer::End_CData(const std::string& name)
{
    out_ += "]]>";
    End_Leaf(name);
}

namespace {

bool Reads_Back(const std::string& text, double value)
{
    // The whole text must be consumed and the value must be equal, so NaN never reads back;
    // callers test for finite values first.
    double back = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), back);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && back == value;
}

}  // namespace

std::string Grid_Fixed_Text(double value)
{
    std::string text = Float_To_Fixed_Invariant(value, 6);
    // For 0.0000001 six decimals leave only zeros, which read back as 0, so the longer form below
    // is used.
    if (!std::isfinite(value) || Reads_Back(text, value)) return text;
    // Room for the longest shortest-form fixed text of a double: tiny values need about 324
    // decimals and the largest about 309 digits.
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    text.assign(buf, r.ptr);
    if (text.find('.') == std::string::npos) text += ".0";
    return text;
}

std::string Model_General_Text(double value)
{
    std::string text = Float_To_General_Text(value, Fixed_Format);
    if (!std::isfinite(value) || Reads_Back(text, value)) return text;
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    text.assign(buf, r.ptr);
    const std::size_t e = text.find('e');
    // to_chars writes a sign and at least two exponent digits; the integer round trip turns "e-07"
    // into "E-7" and "e+20" into "E20".
    if (e != std::string::npos) text = text.substr(0, e) + "E" + std::to_string(std::stoi(text.substr(e + 1)));
    return text;
}

std::int64_t TText_Stream::Read(void* buffer, std::int64_t count)
{
    // Seek may leave the position past the end, where the difference is negative and the outer max
    // makes it 0. With size 10 and position 8, a request for 5 bytes returns 2.
    const std::int64_t n = std::max<std::int64_t>(0, std::min(count, Size() - pos_));
    if (n > 0) std::memcpy(buffer, text_.data() + pos_, static_cast<std::size_t>(n));
    pos_ += n;
    return n;
}

std::int64_t TText_Stream::Write(const void*, std::int64_t) { throw EWriteError("Stream write error"); }

std::int64_t TText_Stream::Seek(std::int64_t offset, TSeekOrigin origin)
{
    const std::int64_t base = origin == TSeekOrigin::soBeginning ? 0 : origin == TSeekOrigin::soCurrent ? pos_ : Size();
    // Only the lower end is clamped; a position past the end is kept and reads nothing.
    pos_ = std::max<std::int64_t>(0, base + offset);
    return pos_;
}

void TText_Stream::SetSize(std::int64_t) { throw EWriteError("Stream write error"); }

void Write_Projection(TXml_Text_Writer& w, const TUnitz& u, std::string (*number)(double))
{
    // The feet and meters variants of a system write the same elements. Only the LCS origin goes
    // through number; zones and datum are integers, and other systems write nothing.
    switch (u.XY_Units) {
    case XY_LCS_Feet:
    case XY_LCS_Meters:
        w.Element("LCS_LON", number(u.LCS_Lon));
        w.Element("LCS_LAT", number(u.LCS_Lat));
        break;
    case XY_SPC_Feet:
    case XY_SPC_Meters:
        w.Element("SPC_ZONE", std::to_string(u.SPC_Zone));
        break;
    case XY_UTM_Feet:
    case XY_UTM_Meters:
        w.Element("UTM_DATUM", std::to_string(u.DatumIdx));
        w.Element("UTM_ZONE", std::to_string(u.UTM_Zone));
        break;
    case XY_Custom:
        w.Element("PJ_PARAMS", u.PJ_Params);
        break;
    default:
        break;
    }
}
