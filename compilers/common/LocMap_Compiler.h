#pragma once
// The index map of a profile, section, projected section or fence: a small plan-view diagram
// with the traverse line, an optional swath band around it and optional end labels, drawn into
// a map diagram of the caller's (never owned). Label sizes and offsets are percentages of the
// project's X-Y diagonal. Settings: INDEX_MAP (LTYPE, LABEL_ENDPOINTS, LABEL_SIZE,
// LABEL_AUTO_OFFSET, LABEL_OFFSET, LABEL_X1 ... LABEL_Y2, SHOW_PROFILE_SWATH), LOCMAP (SWATH_*,
// 2D_BACKGROUND, 2D_FILES), LOG_PROFILE (TRUNCATE, CLIP_DISTANCE), PROFILE (X1 ... Y2),
// PROFILE_LOC (USE_TABLE, TABLE_NAME), PROFILE_OPTIONS (LEFT_LABEL, RIGHT_LABEL), EXTRAS
// MULTIPRO and MULTIPRO (DIRECTION, SPACING, MAXDIST, PREFIX, START). A family of parallel
// profiles steps by the magnitude of SPACING up to that of MAXDIST; a spacing or distance of 0
// is refused, as the profile family refuses it.
// Main thread only.

#include "core/TypeDefs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TDataSet;
class TSuperGrid;
class Zb2D_Object;

enum TMapType { mtProfile, mtSection, mtProSect, mtFence };

class TLocMap_Compiler {
public:
    // Reads the settings and the profile's end points; an unreadable or empty profile location
    // table is reported and leaves Can_Process false.
    explicit TLocMap_Compiler(TMapType AMap_Type);
    // False at once without Can_Process (or for a refused parallel spacing); else draws.
    bool Process();

    Zb2D_Object* Zb2D = nullptr;
    TMapType Map_Type;
    LType traverse_ltype{};
    bool label_map_endpoints = false;
    double map_font_size = 0;
    bool Map_Label_Auto_Offset = false;
    double map_label_offset = 0;
    double Map_Label_X1 = 0, Map_Label_Y1 = 0, Map_Label_X2 = 0, Map_Label_Y2 = 0;
    bool truncate = true;
    bool Include_Swath = false;
    double Swath = 0;
    std::int32_t Swath_Fill_Type = 0;
    TColor Swath_Fill_Color = 0;
    Pattern_Rec Swath_Pattern{};
    bool Swath_Opaque = false;
    LType Swath_Perimeter{};
    xy_type p1{}, p2{};
    std::string left_title, right_title;
    bool auto_offset = false;
    double direction = 0, spacing = 0, max_distance = 0;
    std::string prefix;
    std::int32_t start = 0;
    bool Can_Process = true;

private:
    void Draw_Profile();
    void Draw_Traverse(const xy_type& P, const xy_type& Q);
    void Draw_Section_Route();
    void Draw_Fence();
    void Save_Swath(std::int64_t Layer, const std::vector<xy_type>& Polygon);
    void Save_Label(std::int64_t Layer, const xy_type& At, const std::string& Text);
};

// The rows (X1, Y1, X2, Y2, Swath) of the profile location table Name, in their order; raises
// when the database cannot give them.
std::unique_ptr<TDataSet> Profile_Table_Rows(const std::string& Name);

// The separate index map of a profile, section, projected section or fence command: a new map
// diagram when Diagram is empty, the LOCMAP files appended beneath, the traverse drawn and the
// location-map extras added. False when the traverse could not be drawn.
bool Make_Index_Map(std::unique_ptr<Zb2D_Object>& Diagram, TMapType AMap_Type, int Command, TSuperGrid* Datasheet);
