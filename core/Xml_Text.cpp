/*
 * Turns UTF-8 text into forms that XML accepts: names, character data, attribute values, typed
 * text and CDATA content. Xml_Name_Of and Xml_Text both walk their input through Next_Code_Point,
 * which also tells them how far to advance. Names keep unsuitable characters as _xHHHH_ codes,
 * while the text forms substitute U+FFFD or, in some contexts, drop control characters. The public
 * text functions only choose a context, and no state is kept between calls.
 */
#include "core/Xml_Text.h"

#include <cstdint>
#include <cstdio>

namespace {

// Lies above 0x10FFFF, so it cannot collide with a decoded code point.
constexpr char32_t kInvalid = 0xFFFFFFFF;
constexpr const char* kReplacement = "\xEF\xBF\xBD";

// The code point that starts at text[i] and the bytes it takes; kInvalid (one byte) for a
// sequence that is not well-formed UTF-8 (overlong forms and surrogates included).
char32_t Next_Code_Point(std::string_view text, std::size_t i, std::size_t& length)
{
    const auto b0 = static_cast<unsigned char>(text[i]);
    length = 1;
    if (b0 < 0x80) return b0;
    int extra = 0;
    char32_t cp = 0;
    // The smallest code point that needs this many bytes. C0 80 decodes to 0, which is below 0x80,
    // and is rejected as overlong.
    char32_t lowest = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
        lowest = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2;
        cp = b0 & 0x0F;
        lowest = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3;
        cp = b0 & 0x07;
        lowest = 0x10000;
    } else {
        return kInvalid;
    }
    // The last byte of the sequence would sit at i + extra. The length is still 1 here, so a
    // cut-off E2 82 at the end of the text is reported as two invalid bytes.
    if (i + extra >= text.size()) return kInvalid;
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if ((b & 0xC0) != 0x80) return kInvalid;
        // Each continuation byte adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return kInvalid;
    length = static_cast<std::size_t>(extra) + 1;
    return cp;
}

bool Xml_Char(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// The colon is not accepted, so Xml_Name_Of writes "a:b" as "a_x003A_b".
bool Name_Start_Char(char32_t c)
{
    return (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z') || (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) ||
           (c >= 0xF8 && c <= 0x2FF) || (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) ||
           (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool Name_Char(char32_t c)
{
    return Name_Start_Char(c) || c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 || (c >= 0x300 && c <= 0x36F) ||
           (c >= 0x203F && c <= 0x2040);
}

bool Hex_Digit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

// "_x" followed by four or eight hex digits and "_" starts at text[i].
bool Looks_Like_Escape(std::string_view text, std::size_t i)
{
    if (i + 1 >= text.size() || text[i] != '_' || text[i + 1] != 'x') return false;
    for (std::size_t digits : {std::size_t{4}, std::size_t{8}}) {
        // The closing underscore must also lie within the text, so the shorter form needs seven
        // characters from i.
        if (i + 2 + digits >= text.size()) continue;
        bool hex = true;
        for (std::size_t k = 0; k < digits && hex; ++k) hex = Hex_Digit(text[i + 2 + k]);
        if (hex && text[i + 2 + digits] == '_') return true;
    }
    return false;
}

std::string Escape_Code(char32_t c)
{
    char buf[16];
    if (c > 0xFFFF) std::snprintf(buf, sizeof buf, "_x%08X_", static_cast<unsigned>(c));
    else std::snprintf(buf, sizeof buf, "_x%04X_", static_cast<unsigned>(c));
    return buf;
}

enum class TXml_Context { Char_Data, Attribute, Typed, CData };

// Character data, attribute text, typed text or the inside of a CDATA section. Attribute also
// escapes the quote, tab and line feed; typed text escapes the quote and leaves out the
// control characters XML forbids; a CDATA section keeps markup and splits at "]]>".
std::string Xml_Text(std::string_view text, TXml_Context Context, std::size_t* Replaced)
{
    const bool attribute = Context == TXml_Context::Attribute;
    const bool cdata = Context == TXml_Context::CData;
    const bool drop_controls = Context == TXml_Context::Typed || cdata;
    std::string out;
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        std::size_t n = 1;
        const char32_t c = Next_Code_Point(text, i, n);
        // Must come before the next branch, which would turn these controls into U+FFFD. Tab, line
        // feed and carriage return pass Xml_Char and stay; malformed bytes give kInvalid, which is
        // not below 0x20, and are still replaced.
        if (drop_controls && c < 0x20 && !Xml_Char(c)) {
            // a stray key press or a pasted control code, nothing anyone meant to show
        } else if (c == kInvalid || !Xml_Char(c)) {
            out += kReplacement;
            // Adds to the caller's count without resetting it, so one counter can total several
            // calls.
            if (Replaced) ++*Replaced;
        } else if (cdata) {
            // The first two brackets end one section and the ">" opens the next, so the terminator
            // never appears whole as content: "a]]>b" becomes "a]]]]><![CDATA[>b".
            if (text.substr(i, 3) == "]]>") {
                out += "]]]]><![CDATA[>";
                n = 3;
            } else {
                out.append(text.substr(i, n));
            }
        } else if (c == '&') {
            out += "&amp;";
        } else if (c == '<') {
            out += "&lt;";
        } else if (c == '>') {
            out += "&gt;";
        } else if (c == '\r') {
            // An XML parser turns a literal carriage return into a line feed; the character
            // reference survives.
            out += "&#13;";
        } else if ((attribute || Context == TXml_Context::Typed) && c == '"') {
            out += "&quot;";
        } else if (attribute && c == '\n') {
            // A parser normalizes literal line feeds and tabs in attribute values to spaces, so
            // both are written as references.
            out += "&#10;";
        } else if (attribute && c == '\t') {
            out += "&#9;";
        } else {
            out.append(text.substr(i, n));
        }
        i += n;
    }
    return out;
}

}  // namespace

std::string Xml_Name_Of(std::string_view name)
{
    // An XML name needs at least one character.
    if (name.empty()) return "_";
    std::string out;
    bool first = true;
    for (std::size_t i = 0; i < name.size();) {
        std::size_t n = 1;
        const char32_t c = Next_Code_Point(name, i, n);
        if (c == kInvalid) {
            out += Escape_Code(0xFFFD);
        } else if (c == '_' && Looks_Like_Escape(name, i)) {
            // Tested before the name check, which would accept the underscore as it is. Text that
            // already looks like a code stays distinguishable: "_x0041_" becomes "_x005F_x0041_".
            out += Escape_Code('_');
        } else if (first ? Name_Start_Char(c) : Name_Char(c)) {
            // Digits, "-" and "." are valid only after the first position: "2 b" becomes
            // "_x0032__x0020_b".
            out.append(name.substr(i, n));
        } else {
            out += Escape_Code(c);
        }
        first = false;
        i += n;
    }
    return out;
}

std::string Xml_Char_Data(std::string_view text, std::size_t* Replaced)
{
    return Xml_Text(text, TXml_Context::Char_Data, Replaced);
}

std::string Xml_Attribute_Text(std::string_view text) { return Xml_Text(text, TXml_Context::Attribute, nullptr); }

std::string Xml_Typed_Text(std::string_view text) { return Xml_Text(text, TXml_Context::Typed, nullptr); }

std::string Xml_CData_Text(std::string_view text) { return Xml_Text(text, TXml_Context::CData, nullptr); }
