#pragma once
// Names and texts for XML files that we write by hand, line by line: any name becomes a valid
// element name (characters an XML name cannot hold at their place are written as "_xHHHH_",
// the encoding of office exchange files, so the original name can be read back), and any text
// becomes character data or an attribute value that keeps the file well-formed (markup
// characters as entities, a carriage return as a character reference so that parsers do not
// fold it, and characters XML 1.0 forbids, like most control characters or broken UTF-8, as
// U+FFFD). Never raises.

#include <cstddef>
#include <string>
#include <string_view>

// A valid XML name without a colon for any text: "2nd level" -> "_x0032_nd_x0020_level",
// "" -> "_". An underscore that would read as the start of such an escape is escaped itself.
std::string Xml_Name_Of(std::string_view name);

// The text as element content. Replaced, when given, counts the characters written as U+FFFD.
std::string Xml_Char_Data(std::string_view text, std::size_t* Replaced = nullptr);

// The text inside a double-quoted attribute value (the quote and the markup characters as
// entities, line breaks and tabs as character references, forbidden characters as U+FFFD).
std::string Xml_Attribute_Text(std::string_view text);

// Element content of a text people typed (names, labels, links): as Xml_Char_Data, and the
// double quote as an entity, but the control characters XML forbids are left out instead of
// marked; broken UTF-8 still becomes U+FFFD.
std::string Xml_Typed_Text(std::string_view text);

// The inside of a CDATA section (HTML of a description): markup stays as it is, characters are
// cleaned as in Xml_Typed_Text, and a "]]>" is split across two sections.
std::string Xml_CData_Text(std::string_view text);
