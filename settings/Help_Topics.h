#pragma once
// The web help and the program's own resources. Topics are pages under the help base address
// (setting SYS HELP_BASE_ADDRESS, an HTTPS address ending with '/'), read once per run. The
// resources are files of the installation in the tables folder's "resources/": per name a
// picture (<NAME>.png), an animation (<NAME>.gif) or raw data (<NAME>.txt: lines, indented
// trees, XML, or a rich-text page written as HTML).

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

// Empty until an administrator sets it: no help address is built into the program.
inline constexpr const char* Default_Help_Base_Address = "";

// The help base address of the run (read from the settings on first use).
std::string Help_Base_Address();
// Forgets it (the end of the run, tests).
void Clear_Help_Base_Address();
// Base + Topic, with ".htm" appended unless ".htm" occurs in Topic from its second character on.
std::string Help_Topic_Address(const std::string& Base, const std::string& Topic);
// Opens the topic in the default browser; without a help address says so instead.
void Open_Help_Topic(const std::string& Topic);

// The file of a resource of that kind ("PNG", "GIF" or "RCDATA"), or empty when there is none.
std::string Program_Resource_File(const std::string& Name, const std::string& Kind);
// A raw-data resource as lines; false when there is none.
bool Load_Resource_Lines(const std::string& Name, std::vector<std::string>& Lines);
// A raw-data resource as an XML document (null first); false when there is none.
bool Load_Resource_Xml(const std::string& Name, std::unique_ptr<pugi::xml_document>& Document);
