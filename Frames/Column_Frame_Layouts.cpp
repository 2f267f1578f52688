/*
 * Answers which datasheet columns a command asks for, from one hand-written table. The table is a
 * list of entries, each tying one or more command numbers to a layout, and a map built from it
 * once gives direct lookup by number. The lookup hands out pointers into the table, so the table
 * must stay in place and unchanged for the life of the program; both the table and the map are
 * function-local statics built on first use, the map pulling in the table. The list of commands is
 * read from the same map, so it can't disagree with the lookup.
 */
#include "Frames/Column_Frame_Layouts.h"

#include <algorithm>
#include <map>

namespace {

// One line of the table before it is indexed. It exists so that commands with the same columns can
// share one layout instead of repeating it; the number is not stored in the layout itself, so a
// caller holding a layout can't tell from it which command it came from.
struct TLayout_Entry {
    // The numbers that share the layout. Most entries name one, but 370, 373, 374 and 390 all use
    // the "GE" columns, and 732, 734 and 736 all ask for one file name column. A change to a
    // shared entry reaches all its commands; to change one alone, take its number out and give it
    // an entry of its own.
    std::vector<int> Commands;
    // Held by value inside the entry. The lookup returns the address of this member, so the entry
    // must not be moved or copied away once the index has been built.
    TColumn_Layout Layout;
};

// Keeps the table inside a function, so that it is built when first asked for and not at some
// uncertain point of the program's start. It returns a const reference to the one table: the same
// objects at the same addresses on each call, which the pointers in the index depend on.
const std::vector<TLayout_Entry>& Entries()
{
    // Reads from the outside in: the command numbers, then the layout as section, input rows and
    // output rows, and in each row the key, the prompt and the candidate titles. The two groups
    // are told apart by position only, so a command that just writes columns needs the empty
    // braces first: 141 has no inputs and one output, "Area". Command 423 fills both groups. A
    // section may appear in several entries: 312 and 317 both use "GRIDS_TO_STRAT", but 317 also
    // asks for a title column. Entries needn't be in numeric order.
    static const std::vector<TLayout_Entry> entries = {
        {{141}, {"CLAIM_AREA", {}, {
             {"OUTPUT_COLUMN", "Area", {"Area"}}}}},
        {{142}, {"CLAIM_MAP", {
             {"TITLE_COLUMN", "Title", {"Title", "Label"}},
             {"PATTERN_COLUMN", "Pattern", {"Pattern"}},
             {"X1_COLUMN", "X1", {"X1"}},
             {"Y1_COLUMN", "Y1", {"Y1"}},
             {"X2_COLUMN", "X2", {"X2"}},
             {"Y2_COLUMN", "Y2", {"Y2"}},
             {"X3_COLUMN", "X3", {"X3"}},
             {"Y3_COLUMN", "Y3", {"Y3"}},
             {"X4_COLUMN", "X4", {"X4"}},
             {"Y4_COLUMN", "Y4", {"Y4"}}}, {}}},
        {{180}, {"TY_TIME_FILTER", {
             {"DATE_COLUMN", "Date / Time", {"~Date", "~Date/Time", "~Time"}}}, {}}},
        {{186}, {"DIGITIZE", {}, {
             {"X_COLUMN", "Point X", {}},
             {"Y_COLUMN", "Point Y", {}},
             {"X1_COLUMN", "Line X1", {}},
             {"Y1_COLUMN", "Line Y1", {}},
             {"X2_COLUMN", "Line X2", {}},
             {"Y2_COLUMN", "Line Y2", {}}}}},
        {{201}, {"DXF2LINES", {}, {
             {"X1_COLUMN", "X1", {}},
             {"Y1_COLUMN", "Y1", {}},
             {"X2_COLUMN", "X2", {}},
             {"Y2_COLUMN", "Y2", {}}}}},
        {{204}, {"DXF2XYZ", {}, {
             {"X_COLUMN", "X (Easting)", {"Easting", "X"}},
             {"Y_COLUMN", "Y (Northing)", {"Northing", "Y"}},
             {"Z_COLUMN", "Z (Elevation)", {"Elevation", "Z"}}}}},
        {{288}, {"MAP", {
             {"X_COLUMN", "X (Easting)", {"Easting", "X"}},
             {"Y_COLUMN", "Y (Northing)", {"Northing", "Y"}},
             {"Z_COLUMN", "Z (Elevation)", {"Elevation", "Z"}}}, {}}},
        {{312}, {"GRIDS_TO_STRAT", {
             {"SUPERFACE_COLUMN", "Superface", {}},
             {"SUBFACE_COLUMN", "Subface", {}},
             {"COLOR_COLUMN", "Color", {}}}, {}}},
        {{317}, {"GRIDS_TO_STRAT", {
             {"TITLE_COLUMN", "Title", {}},
             {"SUPERFACE_COLUMN", "Superface", {}},
             {"SUBFACE_COLUMN", "Subface", {}},
             {"COLOR_COLUMN", "Color", {}}}, {}}},
        {{315}, {"GRIDS_TO_SOLID", {
             {"SUPERFACE_COLUMN", "Superface", {}},
             {"SUBFACE_COLUMN", "Subface", {}},
             {"G_COLUMN", "G-Value", {}}}, {}}},
        {{1051}, {"GRIDS_2_BLOCK", {
             {"SUPERFACE_COLUMN", "Superface", {}},
             {"G_COLUMN", "G-Value", {}}}, {}}},
        {{316}, {"GRIDS_TO_STACK", {
             {"GRID_COLUMN", "Grid Names", {"Grid Models", "Grid File"}}}, {}}},
        {{1005}, {"GRIDS_TO_STRAT2", {
             {"CAPTION_COLUMN", "Caption", {"Caption"}},
             {"GRID_COLUMN", "Grid Names", {"Surface", "Grid File"}},
             {"COLOR_COLUMN", "Colors", {"Color"}}}, {}}},
        {{320}, {"GRID_AND_BLOCK_STATS", {
             {"FILE_COLUMN", "File Name", {}}}, {}}},
        {{323}, {"GSM_IMPORT", {}, {
             {"ID_COLUMN", "Sample ID", {}},
             {"TIME_COLUMN", "Time", {}},
             {"MAG1_COLUMN", "Mag1", {}},
             {"MAG2_COLUMN", "Mag2", {}}}}},
        {{370, 373, 374, 390}, {"GE", {
             {"X_COLUMN", "X (Easting)", {"X", "~Easting", "Longitude", "~Lon"}},
             {"Y_COLUMN", "Y (Northing)", {"Y", "~Northing", "Latitude", "~Lat"}}}, {}}},
        {{371}, {"GE_CLAIMMAP", {
             {"TITLE_COLUMN", "Title", {"Title", "~Label"}},
             {"COLOR_COLUMN", "Color", {"Color"}},
             {"DATE_COLUMN", "Date", {"~Date"}},
             {"X1_COLUMN", "X1", {"X1"}},
             {"Y1_COLUMN", "Y1", {"Y1"}},
             {"X2_COLUMN", "X2", {"X2"}},
             {"Y2_COLUMN", "Y2", {"Y2"}},
             {"X3_COLUMN", "X3", {"X3"}},
             {"Y3_COLUMN", "Y3", {"Y3"}},
             {"X4_COLUMN", "X4", {"X4"}},
             {"Y4_COLUMN", "Y4", {"Y4"}}}, {}}},
        {{391}, {"GE_LEASE_MAP_ADVANCED", {
             {"TITLE_COLUMN", "Title", {"Title", "~Label", "~Caption"}},
             {"COLOR_COLUMN", "Color", {"Color"}},
             {"MERIDIAN_COLUMN", "Meridian", {"Meridian"}},
             {"RANGE_COLUMN", "Range", {"Range"}},
             {"TOWNSHIP_COLUMN", "Township", {"Township"}},
             {"SECTION_COLUMN", "Section", {"Section"}},
             {"LEGAL_COLUMN", "Legal", {"~Legal", "~Description"}},
             {"DATE_COLUMN", "Date", {"~Date"}}}, {}}},
        {{423}, {"LEASE_AREA", {
             {"MERIDIAN_COLUMN", "Meridian", {"Meridian"}},
             {"RANGE_COLUMN", "Range", {"Range"}},
             {"TOWNSHIP_COLUMN", "Township", {"Township"}},
             {"SECTION_COLUMN", "Section", {"Section"}},
             {"LEGAL_COLUMN", "Legal", {"Legal", "Location"}}}, {
             {"OUTPUT_COLUMN", "Acreage", {"Acreage"}}}}},
        {{424}, {"LEASE_MAP", {
             {"TITLE_COLUMN", "Title", {"Title", "~Caption"}},
             {"PATTERN_COLUMN", "Pattern", {"Pattern"}},
             {"MERIDIAN_COLUMN", "Meridian", {"Meridian"}},
             {"RANGE_COLUMN", "Range", {"Range"}},
             {"TOWNSHIP_COLUMN", "Township", {"Township"}},
             {"SECTION_COLUMN", "Section", {"Section"}},
             {"LEGAL_COLUMN", "Legal", {"Legal", "Location"}}}, {}}},
        {{421}, {"LA_IMPORT", {}, {
             {"ID_COLUMN", "Point ID", {}},
             {"SYMBOL_COLUMN", "Symbols", {}},
             {"X_COLUMN", "X (Easting)", {"X", "~Easting", "Longitude"}},
             {"Y_COLUMN", "Y (Northing)", {"Y", "~Northing", "Latitude"}},
             {"Z_COLUMN", "Z (Elevation)", {}}}}},
        {{431}, {"LINESTAT", {}, {
             {"BEARING_COLUMN", "Bearings", {}},
             {"LENGTH_COLUMN", "Lengths", {}},
             {"MIDPOINT_X_COLUMN", "Midpoint X", {}},
             {"MIDPOINT_Y_COLUMN", "Midpoint Y", {}}}}},
        {{432}, {"LINESTAT3D", {}, {
             {"BEARING_COLUMN", "Bearing", {}},
             {"BIDIRECTIONAL_COLUMN", "0-180 Bearing", {}},
             {"INCLINATION_COLUMN", "Inclination", {}},
             {"LENGTH_COLUMN", "Length", {}},
             {"HLENGTH_COLUMN", "Hor.Distance", {}},
             {"VLENGTH_COLUMN", "Vert.Distance", {}},
             {"MIDPOINT_X_COLUMN", "Midpoint X", {}},
             {"MIDPOINT_Y_COLUMN", "Midpoint Y", {}},
             {"MIDPOINT_Z_COLUMN", "Midpoint Z", {}}}}},
        {{459}, {"LOCATE_POINT", {
             {"X_COLUMN", "Easting (X)", {}},
             {"Y_COLUMN", "Northing (Y)", {}}}, {}}},
        {{482}, {"MOVEMENT", {
             {"X1_COLUMN", "X1", {"~X1"}},
             {"Y1_COLUMN", "Y1", {"~Y1"}},
             {"Z1_COLUMN", "Z1", {"~Z1"}},
             {"DATE_1_COLUMN", "Date-1", {"Date1"}},
             {"X2_COLUMN", "X2", {"~X2"}},
             {"Y2_COLUMN", "Y2", {"~Y2"}},
             {"Z2_COLUMN", "Z2", {"~Z2"}},
             {"DATE_2_COLUMN", "Date-2", {"Date2"}}}, {
             {"DIRECTION_COLUMN", "Direction", {"Direction"}},
             {"INCLINATION_COLUMN", "Inclination", {"Inclination"}},
             {"DISTANCE_COLUMN", "Distance", {"Distance"}},
             {"VELOCITY_COLUMN", "Velocity", {"Velocity"}}}}},
        {{486}, {"MULTIHIST", {
             {"STARTING_COLUMN", "Start", {}},
             {"ENDING_COLUMN", "End", {}}}, {}}},
        {{527}, {"PICCUBE", {
             {"TITLE_COLUMN", "Title", {"Title"}},
             {"X_COLUMN", "X Center", {"~X"}},
             {"Y_COLUMN", "Y Center", {"~Y"}},
             {"Z_COLUMN", "Z Center", {"~Z"}},
             {"WIDTH_COLUMN", "Width", {"Width"}},
             {"DEPTH_COLUMN", "Depth", {"Depth"}},
             {"HEIGHT_COLUMN", "Height", {"Height"}},
             {"BASE_COLUMN", "Base Pic", {"~Base"}},
             {"TOP_COLUMN", "Top Pic", {"~Top"}},
             {"WEST_COLUMN", "West Pic", {"~West"}},
             {"EAST_COLUMN", "East Pic", {"~East"}},
             {"SOUTH_COLUMN", "South Pic", {"~South"}},
             {"NORTH_COLUMN", "North Pic", {"~North"}}}, {}}},
        {{576}, {"ZB2D_TO_PDF", {
             {"VN2D_COLUMN", "Zembra2D Files", {"~File"}}}, {}}},
        {{581}, {"RANDOM_COLUMN", {}, {
             {"OUTPUT_COLUMN", "Random Data", {}}}}},
        {{973}, {"RANDOM_COLUMNS", {}, {
             {"COLUMN_1", "Column #1", {}},
             {"COLUMN_2", "Column #2", {}},
             {"COLUMN_3", "Column #3", {}},
             {"COLUMN_4", "Column #4", {}},
             {"COLUMN_5", "Column #5", {}}}}},
        {{611}, {"TY_BOREDIST_FILTER", {
             {"X_COLUMN", "X-Column", {"~X", "~Easting"}},
             {"Y_COLUMN", "Y-Column", {"~Y", "~Northing"}}}, {}}},
        {{646}, {"TY_POLYFILTER", {
             {"X_COLUMN", "X-Column", {}},
             {"Y_COLUMN", "Y-Column", {}}}, {}}},
        {{648}, {"TY_PROJECT_FILTER", {
             {"X_COLUMN", "X (Easting)", {"~X", "~Easting"}},
             {"Y_COLUMN", "Y (Northing)", {"~Y", "~Northing"}},
             {"Z_COLUMN", "Z (Elevation)", {"~Z", "~Elevation"}}}, {}}},
        {{1093}, {"TY_SPATIAL_FILTER", {
             {"X_COLUMN", "X (Easting)", {"~X", "~Easting"}},
             {"Y_COLUMN", "Y (Northing)", {"~Y", "~Northing"}},
             {"Z_COLUMN", "Z (only for elevation or surface filters)", {"~Z", "~Elevation"}}}, {}}},
        {{653}, {"ROW_SORT", {
             {"INDEX_COLUMN1", "Sort Column 1", {}},
             {"INDEX_COLUMN2", "Sort Column 2", {}},
             {"INDEX_COLUMN3", "Sort Column 3", {}}}, {}}},
        {{678}, {"SIEVE", {
             {"SAMPLE_ID_COLUMN", "Sample ID", {}},
             {"SYMBOL_COLUMN", "Symbol", {}},
             {"LINE_STYLE_COLUMN", "Line Style", {}},
             {"TOTAL_MASS_COLUMN", "Total Weight", {}},
             {"FIRST_SIEVE_COLUMN", "First Sieve", {}},
             {"LAST_SIEVE_COLUMN", "Last Sieve", {}},
             {"REMAINDER_COLUMN", "Remainder", {}}}, {}}},
        {{730}, {"TUBE_FILTER", {
             {"X1_COLUMN", "X1", {"~X1"}},
             {"Y1_COLUMN", "Y1", {"~Y1"}},
             {"Z1_COLUMN", "Z1", {"~Z1"}},
             {"X2_COLUMN", "X2", {"~X2"}},
             {"Y2_COLUMN", "Y2", {"~Y2"}},
             {"Z2_COLUMN", "Z2", {"~Z2"}},
             {"RADIUS_COLUMN", "Radius", {"Radius"}}}, {}}},
        {{732, 734, 736}, {"SPHEREPLOT", {
             {"FILE_COLUMN", "File Name", {"~File"}}}, {}}},
        {{737}, {"SPHEREPLOT", {
             {"X_COLUMN", "X (Longitude)", {"X", "~Easting", "Longitude"}},
             {"Y_COLUMN", "Y (Latitude)", {"Y", "~Northing", "Latitude"}}}, {}}},
        {{798}, {"TERNARY", {
             {"UPPER_COLUMN", "Upper Vertex", {}},
             {"LEFT_COLUMN", "Left Vertex", {}},
             {"RIGHT_COLUMN", "Right Vertex", {}}}, {}}},
        {{800}, {"3POINT", {}, {
             {"STRIKE_COLUMN", "Direction", {"Direction"}},
             {"DIP_COLUMN", "Dip", {"Dip"}}}}},
        {{841}, {"XY_SETUP", {}, {
             {"X_COLUMN", "X", {}},
             {"Y_COLUMN", "Y", {}},
             {"ID_COLUMN", "IDs", {}}}}},
        {{1053}, {"CIRCLEGRAM", {
             {"CAPTION", "Caption", {}},
             {"RADIUS_1", "Min.Radius", {}},
             {"RADIUS_2", "Max.Radius", {}},
             {"FILL_COLOR", "Fill Color", {}},
             {"AZI_1", "Min.Azimuth", {}},
             {"AZI_2", "Max.Azimuth", {}},
             {"AZIMUTH_OFFSET", "Azimuth Offset", {}},
             {"RADIUS_OFFSET", "Radius Offset", {}}}, {}}},
    };
    // No copy is made. Returning the vector by value would give each caller its own layouts, and
    // pointers taken into them would die with the copy.
    return entries;
}

// The index over the table, from command number to layout. It stores addresses rather than copies,
// so a shared layout exists once: the map values for 370 and 373 are the same pointer. A map,
// rather than a hash table, is what gives the command list its ascending order.
const std::map<int, const TColumn_Layout*>& By_Command()
{
    // The lambda is called on the spot and its result initialises the static, so the loops run
    // once, on the first call, and later calls only read. C++ guarantees that threads arriving
    // together wait for that one initialisation.
    static const std::map<int, const TColumn_Layout*> map = [] {
        // A local map is filled first, because the static itself is const and can't be added to
        // afterwards.
        std::map<int, const TColumn_Layout*> m;
        // The entry is taken by reference on purpose: the address stored must be that of the
        // layout in the static table. With a copy as the loop variable each pointer would dangle
        // after its turn. The inner loop writes one key per number, so the entry for 732, 734 and
        // 736 yields three keys with one address. If a number stood in two entries, the assignment
        // would silently let the later one win, so a number must appear once in the table.
        for (const TLayout_Entry& e : Entries())
            for (int c : e.Commands) m[c] = &e.Layout;
        // Moving the map out of the lambda doesn't disturb the pointers, since they lead into the
        // table and not into the map.
        return m;
    }();
    // Each call returns this same map, so iterators from separate calls can be compared with one
    // another.
    return map;
}

}  // namespace

// The pointer belongs to the table: the caller must not delete it, may keep it until the program
// ends, and should test it for null first. Command 167, for example, gives null. The layout is
// const, so a caller that wants to alter rows has to copy it.
const TColumn_Layout* Column_Layout_Of(int Command)
{
    // Uses find and not the index operator, which would insert an empty entry for an unknown
    // number and can't be used on a const map anyway.
    const auto it = By_Command().find(Command);
    // The end test calls the function a second time. That is valid because both calls refer to the
    // same static map; with a map returned by value the comparison would be meaningless.
    return it == By_Command().end() ? nullptr : it->second;
}

// Builds a new list on each call, so the caller may sort or change it freely. Commands sharing a
// layout are listed one by one.
std::vector<int> Column_Layout_Commands()
{
    // Starts empty and grows as the map is walked.
    std::vector<int> out;
    // The order comes from the map's sorted keys, not from the table: 1051 is written between 315
    // and 316 there, yet comes out near the end here. The first number is 141 and the last 1093.
    // The layout half of the pair is not needed for this list.
    for (const auto& [c, layout] : By_Command()) out.push_back(c);
    // Handed over by value, so it doesn't change if the caller keeps it.
    return out;
}
