/*
 * Rewrites legacy command scripts and playlists, whose lines read section, key, value, so that
 * they use the current section and key names. An updater edits one shared list of lines in a fixed
 * series of passes: the first ones convert commands, values and whole blocks while the old names
 * are still there to be found, and the last one renames or drops single lines by table. The edits
 * stay in memory until the file function saves them, and a backup of the file is made before that
 * save. If a backup cannot be made, the run ends as refused and the file is not rewritten.
 */
#include "commands/Legacy_Script_Update.h"

#include "commands/Playlist_Files.h"
#include "core/File_Paths.h"
#include "core/Logged_File_Ops.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "platform/Exceptions.h"
#include "settings/ProjectIniUpgrade.h"
#include "settings/Logger.h"

#include <array>
#include <charconv>

namespace {

using TLines = std::vector<std::string>;

// One rename rule. The old names must be written in upper case, because Table_Step upper-cases the
// script's words and then compares them with ==. No new name in the table is also an old name
// there, so lines that have been renamed are not matched again on a later run.
struct TRename_Entry {
    const char* Old_Group;
    const char* Old_Item;
    const char* New_Group;  // empty: the line is dropped
    const char* New_Item;
};

// Renames go to MODPLOT unless the entry names another section.
constexpr TRename_Entry kRenames[] = {
    {"DENDROGRAM", "TITLE", "DENDROGRAM", "TITLE_COLUMN"},
    {"MODPLOT", "CONTOUR_INTERVAL", "MODPLOT", "MINOR_INTERVAL"},
    {"MODPLOT", "COLOR_HIGH", "", ""}, {"MODPLOT", "COLOR_LOW", "", ""}, {"MODPLOT", "INTERVAL", "", ""},
    {"MODPLOT", "LEGEND", "", ""}, {"MODPLOT", "LINE_STYLE", "", ""}, {"MODPLOT", "LOG_SCALE", "", ""},
    {"MODPLOT", "MAX_Z", "", ""}, {"MODPLOT", "MIN_Z", "", ""}, {"MODPLOT", "PALETTE", "", ""},
    {"MODPLOT", "PLOT_BORDER", "", ""}, {"MODPLOT", "PLOT_FAULTS", "", ""}, {"MODPLOT", "PLOT_LABELS", "", ""},
    {"MODPLOT", "PLOT_SYMBOLS", "", ""}, {"MODPLOT", "TABLE_NAME", "", ""},
    {"COLORFILL_2D", "COLORFILL_CONTOUR_INTERVAL", "MODPLOT", "BAND_INTERVAL"},
    {"COLORFILL_2D", "COLORFILL_OPACITY", "MODPLOT", "BAND_OPACITY"},
    {"COLORFILL_2D", "COLORFILL_CONFIRM_INTERVAL", "MODPLOT", "CONFIRM_BAND_INTERVAL"},
    {"COLORFILL_2D", "COLORFILL_CLASS_BASED_BOUNDARY_LTYPE", "MODPLOT", "DISCRETE_BORDER_STYLE"},
    {"COLORFILL_2D", "COLORFILL_CLASS_BASED_BOUNDARIES", "MODPLOT", "DISCRETE_BORDERS"},
    {"COLORFILL_2D", "COLORFILL_ILLUMINATION_ANGLE", "MODPLOT", "ILLUMINATION_ANGLE"},
    {"COLORFILL_2D", "COLORFILL_ILLUMINATION_INTENSITY", "MODPLOT", "ILLUMINATION_INTENSITY"},
    {"COLORFILL_2D", "COLORFILL_INCLUDE", "MODPLOT", "INCLUDE_BANDS"},
    {"CONTOURS", "CONFIRM", "MODPLOT", "CONFIRM_CONTOUR_INTERVALS"},
    {"CONTOURS", "CONTOURING_STYLE", "MODPLOT", "CONTOUR_INTERVAL_METHOD"},
    {"CONTOURS", "LABEL_DECIMALS", "MODPLOT", "CONTOUR_LABEL_DECIMALS"},
    {"CONTOURS", "FAULT_OMISSION_DISTANCE", "MODPLOT", "FAULT_GAP"},
    {"CONTOURS", "FONT_COLOR", "MODPLOT", "FONT_COLOR"},
    {"CONTOURS", "FONT_SIZE", "MODPLOT", "FONT_SIZE"},
    {"CONTOURS", "HIGH_CUTOFF", "MODPLOT", "HIGH_CONTOUR_CUTOFF"},
    {"CONTOURS", "INCLUDE_CONTOURS", "MODPLOT", "INCLUDE_CONTOURS"},
    {"CONTOURS", "INCLUDE_LABELS", "MODPLOT", "LABEL_CONTOURS"},
    {"CONTOURS", "LABEL_SPACING", "MODPLOT", "LABEL_SPACING"},
    {"CONTOURS", "LOGARITHMIC_SUBDIVISIONS", "MODPLOT", "LOGARITHMIC_SUBDIVISIONS"},
    {"CONTOURS", "LOW_CUTOFF", "MODPLOT", "LOW_CONTOUR_CUTOFF"},
    {"CONTOURS", "LABELED_LTYPE", "MODPLOT", "MAJOR_CONTOUR_LTYPE"},
    {"CONTOURS", "LABELING_INTERVAL", "MODPLOT", "MAJOR_INTERVAL"},
    {"CONTOURS", "MANUAL_DECIMALS", "MODPLOT", "MANUAL_DECIMALS"},
    {"CONTOURS", "UNLABELED_LTYPE", "MODPLOT", "MINOR_CONTOUR_LTYPE"},
    {"CONTOURS", "CONTOUR_INTERVAL", "MODPLOT", "MINOR_INTERVAL"},
    {"CONTOURS", "OMIT_HIGHS", "MODPLOT", "OMIT_HIGH_CONTOURS"},
    {"CONTOURS", "OMIT_LOWS", "MODPLOT", "OMIT_LOW_CONTOURS"},
    {"CONTOURS", "OPAQUE", "MODPLOT", "OPAQUE"},
    {"CONTOURS", "SKIP_ZERO_LEVEL", "MODPLOT", "SKIP_ZERO_CONTOUR"},
    {"CONTOURS", "SMOOTHING_FACTOR", "MODPLOT", "SMOOTHING_PASSES"},
    {"CONTOURS", "USE_FAULTS", "MODPLOT", "USE_FAULTS"},
    {"CONTOURS", "OMIT_FAULTED_SEGMENTS", "", ""},
    {"DISCRETE_MAP", "BEVEL_EDGES", "MODPLOT", "DISCRETE_BEVEL"},
    {"DISCRETE_MAP", "BORDER_STYLE", "MODPLOT", "DISCRETE_BORDER_STYLE"},
    {"DISCRETE_MAP", "PLOT_BORDERS", "MODPLOT", "DISCRETE_BORDERS"},
    {"DISCRETE_MAP", "PLOT_PATTERNS", "MODPLOT", "PLOT_PATTERNS"},
    {"GRIDMAP", "FLAT_SURFACE", "MODPLOT", "FLAT"},
    {"GRIDMAP", "FLAT_SURFACE_ELEVATION", "MODPLOT", "FLAT_Z"},
    {"GRIDMAP", "SKIRT", "MODPLOT", "SKIRT"},
    {"GRIDMAP", "SKIRT_AUTOBASE", "MODPLOT", "SKIRT_AUTOBASE"},
    {"GRIDMAP", "SKIRT_BACKGROUND_COLOR", "MODPLOT", "SKIRT_BACKGROUND_COLOR"},
    {"GRIDMAP", "SKIRT_BASE_COLOR", "MODPLOT", "SKIRT_BASE_COLOR"},
    {"GRIDMAP", "SKIRT_BASE_ELEVATION", "MODPLOT", "SKIRT_BASE_ELEVATION"},
    {"GRIDMAP", "SKIRT_BEVEL", "MODPLOT", "SKIRT_BEVEL"},
    {"GRIDMAP", "SKIRT_BEVEL_OFFSET", "MODPLOT", "SKIRT_BEVEL_OFFSET"},
    {"GRIDMAP", "SKIRT_DIVIDER_COLOR", "MODPLOT", "SKIRT_DIVIDER_COLOR"},
    {"GRIDMAP", "SKIRT_DIVIDER_RADIUS", "MODPLOT", "SKIRT_DIVIDER_RADIUS"},
    {"GRIDMAP", "SKIRT_DIVIDERS", "MODPLOT", "SKIRT_DIVIDERS"},
    {"GRIDMAP", "SKIRT_FILL_BACKGROUND", "MODPLOT", "SKIRT_FILL_BACKGROUND"},
    {"GRIDMAP", "SKIRT_FILL_BASE", "MODPLOT", "SKIRT_FILL_BASE"},
    {"GRIDMAP", "SKIRT_FRAME_BASE", "MODPLOT", "SKIRT_FRAME_BASE"},
    {"GRIDMAP", "SKIRT_FRAME_COLOR", "MODPLOT", "SKIRT_FRAME_COLOR"},
    {"GRIDMAP", "SKIRT_FRAME_CORNERS", "MODPLOT", "SKIRT_FRAME_CORNERS"},
    {"GRIDMAP", "SKIRT_FRAME_RADIUS", "MODPLOT", "SKIRT_FRAME_RADIUS"},
    {"GRIDMAP", "SKIRT_FRAME_TOP", "MODPLOT", "SKIRT_FRAME_TOP"},
    {"GRIDMAP", "PLOT_3D_CONTOURS", "", ""}, {"GRIDMAP", "PLOT_3D_DRAPE", "", ""}, {"GRIDMAP", "PLOT_3D_FLOAT", "", ""},
    {"GRIDMAP", "PLOT_3D_MESH", "", ""}, {"GRIDMAP", "PLOT_3D_SURFACE", "", ""},
    {"GRIDS_TO_STACK", "INCLUDE_PERIMETER", "MODPLOT", "GRID_PERIMETER"},
    {"GRID_PERIMETER", "COLOR", "MODPLOT", "GRID_PERIMETER_COLOR"},
    {"GRID_PERIMETER", "RADIUS", "MODPLOT", "GRID_PERIMETER_RADIUS"},
    {"CELLMAP", "INCLUDE", "MODPLOT", "INCLUDE_CELLS"},
    {"GRADIENT_VECTOR_MAP", "ACTIVE", "MODPLOT", "INCLUDE_VECTORS"},
    {"CONTOURS3D", "CONFIRM", "", ""}, {"CONTOURS3D", "CONTOUR_INTERVAL", "", ""},
    {"CONTOURS3D", "CONTOUR_LINE_TABLE", "", ""}, {"CONTOURS3D", "CONTOURING_STYLE", "", ""},
    {"CONTOURS3D", "FAULT_OMISSION_DISTANCE", "", ""}, {"CONTOURS3D", "INCLUDE_CONTOURS", "", ""},
    {"CONTOURS3D", "LINE_COLOR", "", ""}, {"CONTOURS3D", "LINE_WIDTH", "", ""},
    {"CONTOURS3D", "LOGARITHMIC_SUBDIVISIONS", "", ""}, {"CONTOURS3D", "OMIT_FAULTED_SEGMENTS", "", ""},
    {"CONTOURS3D", "SMOOTHING_FACTOR", "", ""},
    {"EXTRAS", "2D_MAP_OVERLAYS", "", ""},
    {"VN2D_PROJ", "COORDINATE_SYSTEM", "", ""},
};

// The length test comes first, so a text shorter than the prefix fails instead of being compared
// in part. Leading blanks are not skipped here; callers trim first.
bool Starts_With_Ci(const std::string& text, const char* prefix)
{
    const std::size_t n = std::char_traits<char>::length(prefix);
    return text.size() >= n && Same_Text(std::string_view(text).substr(0, n), prefix);
}

bool Is_Block_Start(const std::string& line)
{
    const std::string t = Trim(line);
    return Starts_With_Ci(t, "EXECUTE:") || Starts_With_Ci(t, "DATASHEET:") || Starts_With_Ci(t, "SAVEDATA:");
}

bool Is_Block_End(const std::string& line) { return Starts_With_Ci(Trim(line), "END:"); }

// The command word after the prefix: the first word, or the second when the first is a flag.
std::string Script_Command_Of(const std::string& line, const char* prefix)
{
    // "EXECUTE: 1 FOO_CMD" gives "FOO_CMD", and so does "EXECUTE: FOO_CMD". A line without the
    // prefix gives an empty string, which matches no command name.
    std::string rest = Trim(line);
    if (!Starts_With_Ci(rest, prefix)) return std::string();
    rest = Trim(std::string_view(rest).substr(std::char_traits<char>::length(prefix)));
    // Takes the next word off the front of rest. Trimming what remains lets several blanks stand
    // between two words.
    auto next = [&rest] {
        const std::size_t blank = rest.find(' ');
        std::string word = rest.substr(0, blank);
        rest = blank == std::string::npos ? std::string() : Trim(std::string_view(rest).substr(blank + 1));
        return word;
    };
    std::string word = next();
    if (word == "0" || word == "1") word = next();
    return word;
}

// Replaces every occurrence of the word, in any case.
int Replace_Ci(std::string& line, const std::string& from, const std::string& to)
{
    int n = 0;
    const std::string upper_from = Upper_Case(from);
    // The search runs on an upper-case copy that is rebuilt after each replacement, since the line
    // may have changed length. It resumes behind the inserted text, so a new word that contains
    // the old one is not replaced again.
    for (std::size_t p = Upper_Case(line).find(upper_from); p != std::string::npos;
         p = Upper_Case(line).find(upper_from, p + to.size())) {
        line.replace(p, from.size(), to);
        ++n;
    }
    return n;
}

// A null key accepts any key of the section. The value is written only on a match, so a caller
// that loops over lines keeps the last value found. Without trimmed, an indented line does not
// match, because Split_Script_Line rejects a leading blank.
bool Split_Is(const std::string& line, const char* section, const char* key, std::string* value = nullptr, bool trimmed = false)
{
    std::string s, k, v;
    if (!Split_Script_Line(trimmed ? Trim(line) : line, s, k, v)) return false;
    if (!Same_Text(s, section) || (key && !Same_Text(k, key))) return false;
    if (value) *value = v;
    return true;
}

// Maps the old style numbers to the new ones: 0 and 1 become 0, 4 becomes 1, and other integers
// keep their value. The mapping must be applied once only, as a second round would turn 4 into 1
// and then into 0.
std::string Map_Contouring_Style(const std::string& value, bool& is_integer)
{
    const std::string t = Trim(value);
    int n = 0;
    const auto r = std::from_chars(t.data(), t.data() + t.size(), n);
    // The whole trimmed text has to be an integer that fits an int. Text such as "2.5" or a number
    // out of range is handed back unchanged.
    is_integer = r.ec == std::errc() && r.ptr == t.data() + t.size() && !t.empty();
    if (!is_integer) return value;
    switch (n) {
    case 0: case 1: return "0";
    case 4: return "1";
    default: return std::to_string(n);
    }
}

struct TBlock {
    std::size_t Start;  // the block's start line
    std::size_t End;    // its END: line, or the line count when it has none
};

// Blocks do not nest: once one is open, only an END: line closes it, and a start line met before
// that counts as body. The result is a snapshot of indices, which go stale as soon as a line is
// inserted.
std::vector<TBlock> Blocks_Of(const TLines& lines)
{
    std::vector<TBlock> blocks;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!Is_Block_Start(lines[i])) continue;
        std::size_t j = i + 1;
        while (j < lines.size() && !Is_Block_End(lines[j])) ++j;
        blocks.push_back({i, j});
        i = j;
    }
    return blocks;
}

// Looks at the lines from "from" up to but not including "to". CREATE and DISPLAY lines feed the
// same variable, so the last of either kind decides: CREATE_3D 1 followed by DISPLAY_3D 0 leaves
// "0" as the 3D text.
bool Block_Is_3D_Only(const TLines& lines, std::size_t from, std::size_t to)
{
    std::string last_3d, last_2d;
    for (std::size_t i = from; i < to; ++i) {
        std::string s, k, v;
        if (!Split_Script_Line(lines[i], s, k, v) || !Same_Text(s, "GENERAL")) continue;
        if (Same_Text(k, "CREATE_3D") || Same_Text(k, "DISPLAY_3D")) last_3d = v;
        if (Same_Text(k, "CREATE_2D") || Same_Text(k, "DISPLAY_2D")) last_2d = v;
    }
    return Script_Text_Is_True(last_3d) && !Script_Text_Is_True(last_2d);
}

// The first body line of the section and key, or npos.
std::size_t Find_In_Block(const TLines& lines, const TBlock& b, const char* section, const char* key, std::string* value = nullptr)
{
    for (std::size_t i = b.Start + 1; i < b.End; ++i)
        if (Split_Is(lines[i], section, key, value)) return i;
    return std::string::npos;
}

// Works directly on the caller's list, which must outlive the updater. The passes share Count, the
// tally of edits, and fShift, which corrects block positions within a pass.
class TUpdater {
public:
    TUpdater(TLines& lines, std::function<bool()> backup) : L(lines), Backup(std::move(backup)) {}

    // The order matters. Contouring_Styles precedes Contours_3D, which maps the values it copies
    // itself; the other way round they would be mapped twice. Table_Step comes last because it
    // removes or renames lines the earlier passes search for, such as EXTRAS 2D_MAP_OVERLAYS and
    // the CONTOURS3D group, and because it moves the CONTOURS lines written by Contours_3D to
    // MODPLOT.
    int Run(bool& refused)
    {
        Solid_Polygon_Clip();
        Utility_Polygon_Filter();
        Contouring_Styles();
        Map_Overlays();
        Display_Flags();
        Contours_3D();
        if (!Table_Step()) {
            refused = true;
            return Count;
        }
        return Count;
    }

    // Set when Table_Step has obtained its backup. It stays false if only the earlier passes
    // changed something, so the caller has to check it before saving.
    bool Backed_Up = false;

private:
    // Counts the line but leaves fShift alone. A pass that works from a Blocks_Of snapshot must
    // itself advance both its block's End and fShift after each insertion.
    void Insert(std::size_t at, const std::string& line)
    {
        L.insert(L.begin() + static_cast<std::ptrdiff_t>(at), line);
        ++Count;
    }

    // Renames the command on the EXECUTE: line and on the END: line, and adds a POLYGON_SOURCE of
    // 2 where the block has none. If no END: line follows, just the EXECUTE: line is changed.
    void Solid_Polygon_Clip()
    {
        for (std::size_t i = 0; i < L.size(); ++i) {
            if (!Starts_With_Ci(Trim_Left(L[i]), "EXECUTE:") || Upper_Case(L[i]).find("SOLIDZB2DPOLYGONFILTER_CMD") == std::string::npos)
                continue;
            Replace_Ci(L[i], "SOLIDZB2DPOLYGONFILTER_CMD", "SOLIDPOLYCLIP_CMD");
            ++Count;
            bool has_source = false;
            std::size_t j = i + 1;
            for (; j < L.size() && !Starts_With_Ci(Trim_Left(L[j]), "END:"); ++j)
                if (Split_Is(L[j], "SOLID_POLYGON_FILTER", "POLYGON_SOURCE")) has_source = true;
            if (j >= L.size()) continue;
            // The END: line is rewritten before the insertion below, which pushes it from j to j +
            // 1.
            if (Replace_Ci(L[j], "SOLIDZB2DPOLYGONFILTER_CMD", "SOLIDPOLYCLIP_CMD") > 0) ++Count;
            if (!has_source) Insert(j, "SOLID_POLYGON_FILTER POLYGON_SOURCE 2");
        }
    }

    // Turns a polygon filter block into a spatial filter block. This happens only if the END: line
    // names the same command and the X column, Y column, keep flag and polygon table were all
    // found; otherwise the block is left as it is.
    void Utility_Polygon_Filter()
    {
        for (std::size_t i = 0; i < L.size(); ++i) {
            if (!Same_Text(Script_Command_Of(L[i], "EXECUTE:"), "TYPOLYFILTER_CMD")) continue;
            std::string x, y, keep, table;
            bool has_x = false, has_y = false, has_keep = false, has_table = false;
            std::size_t j = i + 1;
            for (; j < L.size(); ++j) {
                const std::string t = Trim(L[j]);
                // A new EXECUTE: line also stops the scan, so that values from the following block
                // are not collected for this one.
                if (Starts_With_Ci(t, "END:") || Starts_With_Ci(t, "EXECUTE:")) break;
                // The |= operator evaluates its right side even when the flag is already set, so a
                // repeated key still updates the value and the last one wins.
                has_x |= Split_Is(L[j], "TY_POLYFILTER", "X_COLUMN", &x, true);
                has_y |= Split_Is(L[j], "TY_POLYFILTER", "Y_COLUMN", &y, true);
                has_keep |= Split_Is(L[j], "TY_POLYFILTER", "KEEP_INTERIOR_POINTS", &keep, true);
                has_table |= Split_Is(L[j], "TABLES", "POLYGON_TABLE", &table, true);
            }
            if (j < L.size() && Same_Text(Script_Command_Of(L[j], "END:"), "TYPOLYFILTER_CMD") && has_x && has_y && has_keep &&
                has_table) {
                Replace_Ci(L[i], "TYPOLYFILTER_CMD", "TYSPATIALFILTER_CMD");
                Replace_Ci(L[j], "TYPOLYFILTER_CMD", "TYSPATIALFILTER_CMD");
                // Goes from the bottom up so that an erased line does not move those still to be
                // checked, and lowers j each time to keep it on the END: line. Existing spatial
                // filter lines go too, as they would compete with the set added below.
                for (std::size_t k = j; k-- > i + 1;) {
                    const bool drop = Split_Is(L[k], "SPATIAL_FILTER", nullptr, nullptr, true) ||
                                      Split_Is(L[k], "TY_SPATIAL_FILTER", nullptr, nullptr, true) ||
                                      Split_Is(L[k], "TY_POLYFILTER", nullptr, nullptr, true) ||
                                      Split_Is(L[k], "TABLES", "POLYGON_TABLE", nullptr, true);
                    if (drop) {
                        L.erase(L.begin() + static_cast<std::ptrdiff_t>(k));
                        --j;
                    }
                }
                const TLines added = {"TY_SPATIAL_FILTER X_COLUMN " + x,
                                      "TY_SPATIAL_FILTER Y_COLUMN " + y,
                                      "TY_SPATIAL_FILTER PRESERVE_EXISTING_ROWS True",
                                      "SPATIAL_FILTER X_FILTER False",
                                      "SPATIAL_FILTER Y_FILTER False",
                                      "SPATIAL_FILTER Z_FILTER False",
                                      "SPATIAL_FILTER D_FILTER False",
                                      "SPATIAL_FILTER UPPER_SURFACE_FILTER False",
                                      "SPATIAL_FILTER LOWER_SURFACE_FILTER False",
                                      "SPATIAL_FILTER POLYGON_FILTER True",
                                      "SPATIAL_FILTER POLYGON_TABLE " + table,
                                      "SPATIAL_FILTER POLYGON_INSIDE " + keep};
                // Inserts before the END: line and moves j along with it. With END: at 16 and four
                // lines dropped, j is 12, and the twelve added lines bring it to 24.
                L.insert(L.begin() + static_cast<std::ptrdiff_t>(j), added.begin(), added.end());
                j += added.size();
                // The whole conversion counts as one change, however many lines it touched.
                ++Count;
            }
            i = j;
        }
    }

    void Contouring_Styles()
    {
        for (std::string& line : L) {
            std::string s, k, v;
            if (!Split_Script_Line(line, s, k, v) || !Same_Text(s, "CONTOURS") || !Same_Text(k, "CONTOURING_STYLE")) continue;
            bool is_integer = false;
            const std::string mapped = Map_Contouring_Style(v, is_integer);
            // A line whose number stays the same is neither rewritten nor counted.
            if (is_integer && mapped != Trim(v)) {
                line = s + " " + k + " " + mapped;
                ++Count;
            }
        }
    }

    // Where 2D_MAP_OVERLAYS is present but not true, the single overlay keys are all set to 0,
    // which carries the setting over before Table_Step drops the old switch. Blocks without that
    // line, or with a true value, are skipped.
    void Map_Overlays()
    {
        static constexpr std::array<const char*, 6> keys = {"2D_POINT_MAP", "FAULT_MAP", "2D_BOREMAP",
                                                            "2D_INFRA_MAP", "2D_PLS_MAP", "2D_PGONS"};
        for (const TBlock& block : Blocks_Of(L)) {
            TBlock b = Current_Block(block);
            std::string overlays;
            if (Find_In_Block(L, b, "EXTRAS", "2D_MAP_OVERLAYS", &overlays) == std::string::npos || Script_Text_Is_True(overlays)) continue;
            for (const char* key : keys) {
                std::string value;
                const std::size_t at = Find_In_Block(L, b, "EXTRAS", key, &value);
                if (at == std::string::npos) {
                    // The new line goes in front of END:, so this block's end and all later blocks
                    // move down by one. If two lines are added to a first block, a second one
                    // recorded at 7 to 12 is then found at 9 to 14.
                    Insert(b.End, std::string("EXTRAS ") + key + " 0");
                    ++b.End;
                    ++fShift;
                } else if (Trim(value) != "0") {
                    L[at] = std::string("EXTRAS ") + key + " 0";
                    ++Count;
                }
            }
        }
        // The next pass takes a fresh snapshot of the blocks, so a shift carried over would point
        // it at the wrong lines.
        fShift = 0;
    }

    // Adds a DISPLAY flag of 1 next to a true CREATE flag. An existing DISPLAY line is respected
    // whatever its value.
    void Display_Flags()
    {
        static constexpr std::array<std::array<const char*, 2>, 2> pairs = {{{"CREATE_2D", "DISPLAY_2D"}, {"CREATE_3D", "DISPLAY_3D"}}};
        for (const TBlock& block : Blocks_Of(L)) {
            TBlock b = Current_Block(block);
            for (const auto& pair : pairs) {
                std::string create;
                if (Find_In_Block(L, b, "GENERAL", pair[0], &create) == std::string::npos || !Script_Text_Is_True(create)) continue;
                if (Find_In_Block(L, b, "GENERAL", pair[1]) != std::string::npos) continue;
                Insert(b.End, std::string("GENERAL ") + pair[1] + " 1");
                ++b.End;
                ++fShift;
            }
        }
        fShift = 0;
    }

    // In blocks that show only 3D, copies the CONTOURS3D settings over those of CONTOURS, since
    // Table_Step deletes the former and renames the latter. CONTOURS3D CONTOURING_STYLE 4 becomes
    // CONTOURS CONTOURING_STYLE 1 here and ends as MODPLOT CONTOUR_INTERVAL_METHOD 1.
    void Contours_3D()
    {
        static constexpr std::array<const char*, 5> keys = {"CONTOURING_STYLE", "CONTOUR_INTERVAL", "CONFIRM", "INCLUDE_CONTOURS",
                                                            "LOGARITHMIC_SUBDIVISIONS"};
        for (const TBlock& block : Blocks_Of(L)) {
            TBlock b = Current_Block(block);
            if (!Block_Is_3D_Only(L, b.Start + 1, b.End)) continue;
            for (const char* key : keys) {
                std::string value;
                if (Find_In_Block(L, b, "CONTOURS3D", key, &value) == std::string::npos) continue;
                if (std::string(key) == "CONTOURING_STYLE") {
                    bool is_integer = false;
                    value = Map_Contouring_Style(value, is_integer);
                }
                Set_Block_Line(b, "CONTOURS", key, value);
            }
            std::string table;
            // An empty table name is not copied, so it cannot overwrite a name already given under
            // TABLES.
            if (Find_In_Block(L, b, "CONTOURS3D", "CONTOUR_LINE_TABLE", &table) != std::string::npos && !Trim(table).empty())
                Set_Block_Line(b, "TABLES", "CONTOUR_LINE_TABLE", table);
        }
        fShift = 0;
    }

    // Overwrites the first matching line, or inserts one before END: if there is none. The block
    // is passed by reference so that its End stays right for the caller's next key. A line that
    // already has the wanted text is not counted.
    void Set_Block_Line(TBlock& b, const char* section, const char* key, const std::string& value)
    {
        const std::string line = std::string(section) + " " + key + (value.empty() ? std::string() : " " + value);
        const std::size_t at = Find_In_Block(L, b, section, key);
        if (at == std::string::npos) {
            Insert(b.End, line);
            ++b.End;
            ++fShift;
        } else if (L[at] != line) {
            L[at] = line;
            ++Count;
        }
    }

    // Blocks were found before earlier blocks grew; later ones move by the lines inserted.
    TBlock Current_Block(const TBlock& b) const { return {b.Start + fShift, b.End + fShift}; }

    // Applies the renames and removals line by line, from the last to the first, so that erasing
    // line i leaves the indices still to come intact. Returns false only when the backup is
    // refused, and then no table change has been made, although the edits of the earlier passes
    // remain in the list.
    bool Table_Step()
    {
        for (std::size_t i = L.size(); i-- > 0;) {
            std::string s, k, v;
            if (!Split_Script_Line(L[i], s, k, v)) continue;
            const std::string S = Upper_Case(s), K = Upper_Case(k);
            std::string new_section, new_key;
            bool change = false;
            const std::string colorfill_key = Colorfill_Rename(K);
            // These keys are settled before the table is consulted, because the outcome depends on
            // the block and not just on the names. The table's COLORFILL_2D entries therefore
            // apply only to keys for which Colorfill_Rename returns nothing.
            if ((S == "COLORFILL_2D" || S == "COLORFILL_3D") && !colorfill_key.empty()) {
                // Widens from line i to the enclosing block. The lines below i have already been
                // processed, but the table has no GENERAL entries, so the 2D and 3D flags can
                // still be read.
                std::size_t from = i, to = i;
                while (from > 0 && !Is_Block_Start(L[from])) --from;
                while (to < L.size() && !Is_Block_End(L[to])) ++to;
                const bool only_3d = Block_Is_3D_Only(L, Is_Block_Start(L[from]) ? from + 1 : from, to);
                change = true;
                // Both old sections lead to the same MODPLOT key, so one must give way: a 3D-only
                // block keeps its COLORFILL_3D line, any other block its COLORFILL_2D line. For
                // the loser new_section stays empty, and the line is erased below.
                if ((S == "COLORFILL_2D") != only_3d) {
                    new_section = "MODPLOT";
                    new_key = colorfill_key;
                }
            }
            if (!change) {
                for (const TRename_Entry& r : kRenames)
                    if (S == r.Old_Group && K == r.Old_Item) {
                        change = true;
                        new_section = r.New_Group;
                        new_key = r.New_Item;
                        break;
                    }
            }
            if (!change) continue;
            // The backup is requested once, just before the first table change, so a script with
            // no old names does not cause one here.
            if (!Backed_Up) {
                if (!Backup()) return false;
                Backed_Up = true;
            }
            if (new_section.empty())
                L.erase(L.begin() + static_cast<std::ptrdiff_t>(i));
            else
                L[i] = new_section + " " + new_key + (v.empty() ? std::string() : " " + v);
            ++Count;
        }
        return true;
    }

public:
    // Counts edits rather than distinct lines. CONTOURS CONTOURING_STYLE 4 adds one when its value
    // is mapped and another when it is renamed.
    int Count = 0;

private:
    TLines& L;
    std::function<bool()> Backup;
    // Lines inserted so far in the current pass; it must be zero whenever a pass starts.
    std::size_t fShift = 0;
};

std::string Kind_Name(const std::string& file)
{
    return Same_Text(Extract_File_Ext(file), ".VnCmd") ? "Command Script" : "Playlist";
}

// Without a current logger the message is dropped.
void Log(const std::string& line)
{
    if (Current_Logger) Current_Logger->Add(line);
}

}  // namespace

// Splits at the first two blanks only, so the value may contain blanks itself: "CONTOURS
// FONT_COLOR 10 20 30" gives the value "10 20 30". A line with no blank, a leading blank or two
// blanks after the section is rejected; in the last case the outputs have already been
// overwritten, so use them only after a true result.
bool Split_Script_Line(const std::string& Line, std::string& Section, std::string& Key, std::string& Value)
{
    const std::size_t first = Line.find(' ');
    if (first == std::string::npos || first == 0) return false;
    const std::size_t second = Line.find(' ', first + 1);
    Section = Line.substr(0, first);
    Key = Line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    Value = second == std::string::npos ? std::string() : Line.substr(second + 1);
    return !Key.empty();
}

// Edits the list in place and returns the number of changes. Make_Backup is called only ahead of a
// table change, so a positive count does not prove that it ran. When Refused comes back true, the
// list may already hold edits from the earlier passes.
int Update_Legacy_Script_Lines(std::vector<std::string>& Lines, const std::function<bool()>& Make_Backup, bool& Refused)
{
    Refused = false;
    TUpdater updater(Lines, Make_Backup);
    return updater.Run(Refused);
}

// Returns true if the file was updated or needed no change, and false if reading, backing up or
// saving failed. The edits are made on a copy in memory, so a read or backup failure leaves the
// file as it was.
bool Update_Legacy_Script_File(const std::string& FileName)
{
    const std::string kind = Kind_Name(FileName);
    const std::string kind_lower = Lower_Case(kind);
    TLines lines;
    try {
        // A false result is turned into an exception so that it shares one error path with a load
        // that throws.
        if (!Load_Text_List(FileName, &lines)) throw Exception("unreadable");
    } catch (const std::exception&) {
        Log("Error: Could not read " + kind_lower + " file.");
        return false;
    }
    const TLines original = lines;
    std::string backup;
    // Copies the file as it stands on disk, which is still the old content because saving comes
    // last. The chosen name is kept outside the lambda for the closing log message.
    auto make_backup = [&]() {
        backup = Playlist_Backup_Name(FileName);
        if (backup.empty()) {
            Log("Error: Could not create backup: all 999 backup slots are occupied.");
            return false;
        }
        // A failed copy, whether reported by false or by an exception, is logged and returned as
        // false, which the updater treats as a refusal.
        try {
            if (!Copy_File_Logged(FileName, backup, kind_lower + " backup file")) {
                Log("Error: Could not create backup file.");
                return false;
            }
        } catch (const std::exception& e) {
            Log(std::string("Error: Could not create backup file: ") + e.what());
            return false;
        }
        return true;
    };
    bool refused = false;
    TUpdater updater(lines, make_backup);
    const int count = updater.Run(refused);
    if (refused) return false;
    // Nothing changed, so the file is not rewritten and no backup slot is used up.
    if (count == 0) return true;
    // Covers runs in which only the passes before Table_Step made changes. The Backed_Up test
    // keeps a second backup from being made when Table_Step already has one.
    if (!updater.Backed_Up && !make_backup()) return false;
    if (!Save_Text_Array(FileName, lines, QStringConverter::Utf8)) {
        Log("Error: Could not save updated " + kind_lower + " file.");
        return false;
    }
    Log(kind + " modified: " + std::to_string(count) + " variable names were updated. Backup of the original " + kind_lower +
        ": " + backup);
    return true;
}
