#pragma once
// The location map (command 1013): the plan traces of named section lines, profile lines and
// fences on a map diagram of the caller's (never owned), each with an optional caption along
// it, and for sections and profiles a name at the start and prefix + name + suffix (by default
// an apostrophe) at the end. Settings: LOCATION_MAP (SECTIONS, SECT_LTYPE, SECT_LABEL_ENDPOINTS,
// SECT_LABEL_SIZE, SECT_LABEL_OFFSET, PROFILES, PROFILE_LTYPE, PROFILE_LABEL_ENDPOINTS,
// PROFILE_LABEL_SIZE, PROFILE_LABEL_OFFSET, FENCES, FENCE_LTYPE, SHOW_CAPTIONS, RANDOM_COLORS,
// ENDPOINT_PREFIX, ENDPOINT_SUFFIX); the lists are names joined by "/". Sizes and offsets are
// percent of the project's X-Y diagonal. Sections come from Section Route tables (else XY
// Coordinate tables), profiles from the first row of profile tables, fences from XY Pair
// tables, one layer "Fence: <name>" each. A table that cannot be opened raises.

#include "core/TypeDefs.h"

#include <random>
#include <string>
#include <vector>

class Zb2D_Object;

// Pieces of Text cut at "/", trimmed, the empty ones dropped.
void Split_Name_List(const std::string& Text, std::vector<std::string>& List);

class TLocationMap_Compiler {
public:
    explicit TLocationMap_Compiler(Zb2D_Object* AnZb2D);
    // True when any list names a table; false without a diagram or names.
    bool Process();

    std::vector<std::string> sect_list;
    LType section_line{};
    bool label_section_endpoints = false;
    double section_font_size = 0;
    double section_label_offset = 0;
    std::vector<std::string> profile_list;
    LType profile_line{};
    bool label_profile_endpoints = false;
    double profile_font_size = 0;
    double profile_label_offset = 0;
    bool show_captions = true;
    bool random_colors = false;
    std::string endpoint_prefix;
    std::string endpoint_suffix = "'";
    std::vector<std::string> fence_list;
    LType fence_line{};
    Zb2D_Object* Zb2D;

private:
    void Set_Line_Style(const LType& Style);
    void Label_End_Points(std::int64_t Layer, const xy_type& Start, const xy_type& End, double Offset, double Size);
    void Line(std::int64_t Layer, const std::vector<xy_type>& Points, double Caption_Size, double Spacing);

    LType fStyle{};
    std::string fCaption, fName;
    std::mt19937 fRandom{std::random_device{}()};
};
