#pragma once
// The HyperMap page: one self-contained HTML file with the map picture and its hot spots, the
// linked PDF embedded beside it, both as Base64, so the page needs no other file. A hot spot
// opens the PDF at its page inside the page.

#include "commands/Output_Services.h"

#include <string>
#include <vector>

using THyperMapTargets = std::vector<THyperMapTarget>;

// "&", "<", ">" and the double quote escaped.
std::string Html_Encode(const std::string& Text);
// A single-quoted script literal.
std::string Js_String_Literal(const std::string& Text);
// Raises when the file cannot be read.
std::string File_To_Base64(const std::string& File);

// False with Message when an input is missing or the page cannot be written; Message empty on
// success.
bool Write_HyperMap_Html(const std::string& Html_File, const std::string& Png_File, const std::string& Pdf_File,
                         const std::string& Title, const THyperMapTargets& Targets, std::string& Message);
