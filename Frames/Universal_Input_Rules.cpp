/*
 * Works out, from a command number and a parameter name, how an input form looks: the captions,
 * setting keys, sections and visibility of four main rows, then the extra rows and the result
 * columns. Constant tables hold the cases that differ by command, and small lookups return the
 * first entry that names the command. Universal_Input_Layout fixes the input kind first, since
 * sections and visibility follow from it, then fills the main rows and lastly the extras. Many
 * steps overwrite what an earlier one set, so the order of the tests is part of the rules. Nothing
 * is kept between calls except the constant tables.
 */
#include "Frames/Universal_Input_Rules.h"

#include "commands/Command_Columns.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Serves the command lists stored in the tables; an empty list matches nothing.
bool In(int Command, const std::vector<int>& List)
{
    return std::find(List.begin(), List.end(), Command) != List.end();
}

// A braced list written in the call selects this overload, so no vector is built for the many
// tests below. Enumerators such as uimXY convert to int and can be tested the same way.
bool In(int Command, std::initializer_list<int> List)
{
    return std::find(List.begin(), List.end(), Command) != List.end();
}

// Text is a std::string, so == compares characters and not pointers.
bool In(const std::string& Text, std::initializer_list<const char*> List)
{
    return std::any_of(List.begin(), List.end(), [&](const char* s) { return Text == s; });
}

// A command for which only the X row is shown; Universal_Input_Layout hides the other three when
// it uses an entry.
struct TOne_Row {
    std::vector<int> Commands;
    const char* Caption;  // null: caption unchanged
    const char* Key;
};

// A null caption keeps what the X row already has. For 801 with the kind uimValue that is "Time",
// set earlier, and the entry changes just the key to TIME_COLUMN.
const TOne_Row One_Rows[] = {
    {{87, 768}, "Strike", "STRIKE_COLUMN"},
    {{301, 988}, "File Name", "INPUT_COLUMN"},
    {{911, 485, 897, 732, 734, 736}, "File Name", "FILE_COLUMN"},
    {{316}, "Grid Files", "GRID_COLUMN"},
    {{576}, "Zembra2D Files", "VN2D_COLUMN"},
    {{86}, "Azimuth", "AZIMUTH_COLUMN"},
    {{559}, "Quadrant", "QUADRANT_COLUMN"},
    {{612}, "Input", "INPUT_COLUMN"},
    {{883, 614}, "Input", "COLUMN_A"},
    {{492}, "Number", "NUMBER_COLUMN"},
    {{623}, "Target", "INPUT_COLUMN"},
    {{617}, "Column", "COLUMN"},
    {{630}, "Decimal Color", "DECIMAL_COLUMN"},
    {{742}, "Date", "INPUT_COLUMN"},
    {{536}, "Polyline File", "FILE_COLUMN"},
    {{619}, nullptr, "COLUMN"},
    {{801}, nullptr, "TIME_COLUMN"},
    {{451}, nullptr, "G_VALUE_COL"},
};

// Keys and titles are paired by index, and indexes 0 to 3 go to the X, Y, Z and G rows in that
// order.
struct TFour {
    const char* Keys[4];
    const char* Titles[4];
};

// The four main rows of an image command that does not use the default set.
struct TImage_Case {
    std::vector<int> Commands;
    TFour Rows;
};

// Shared by an entry of the table below and by the commands whose section is GE_PICS_2, which take
// it without a table search.
const TFour Pics_Centre = {{"X_COLUMN", "Y_COLUMN", "WIDTH_COLUMN", "HEIGHT_COLUMN"},
                           {"X Center", "Y Center", "Width", "Height"}};

// The first entry naming the command is used, so a command repeated further down would have no
// effect. A command not found here falls back to Image_Default.
const TImage_Case Image_Cases[] = {
    {{377}, {{"SW_X_COLUMN", "SW_Y_COLUMN", "NE_X_COLUMN", "NE_Y_COLUMN"}, {"X-SW", "Y-SW", "X-NE", "Y-NE"}}},
    {{366, 415}, Pics_Centre},
    {{819},
     {{"COLOR_COLUMN", "DIRECTION_COLUMN", "INCLINATION_COLUMN", "LENGTH_COLUMN"},
      {"Color", "Direction", "Inclination", "Length"}}},
    {{544},
     {{"COLOR_COLUMN", "MIN_INCLINATION_COLUMN", "MAX_INCLINATION_COLUMN", "MIN_AZIMUTH_COLUMN"},
      {"Color", "Minimum Inclination", "Maximum Inclination", "Minimum Azimuth"}}},
    {{228},
     {{"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "PATH_COLUMN"}, {"X (Easting)", "Y (Northing)", "Z (Elevation)", "Path ID"}}},
    {{527},
     {{"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "WIDTH_COLUMN"}, {"X (Easting)", "Y (Northing)", "Z (Elevation)", "Width"}}},
    {{828},
     {{"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "RADIUS_COLUMN"}, {"X (Easting)", "Y (Northing)", "Z (Elevation)", "Radius"}}},
    {{384}, {{"X_COLUMN", "Y_COLUMN", "ELEVATION_COLUMN", "COMMAND_COLUMN"}, {"X", "Y", "Elevation", "Command"}}},
    {{388}, {{"X_COLUMN", "Y_COLUMN", "ELEVATION_COLUMN", "RADIUS_COLUMN"}, {"X", "Y", "Elevation", "Radius"}}},
    {{413}, {{"X_COLUMN", "Y_COLUMN", "Z_COLUMN", "OFFSET"}, {"X", "Y", "Elevation", "Offset"}}},
    {{409}, {{"X_COLUMN", "Y_COLUMN", "LABEL_COLUMN", "COLOR_COLUMN"}, {"X", "Y", "Label", "Color"}}},
};
// Used for image commands with no entry above. 414 and 416, for instance, have extra rows of their
// own but take these corner columns for the main rows.
const TFour Image_Default = {{"X1_COLUMN", "Y1_COLUMN", "X2_COLUMN", "Y2_COLUMN"}, {"X-SW", "Y-SW", "X-NE", "Y-NE"}};

struct TPairs {
    std::vector<std::string> Keys;
    std::vector<std::string> Titles;
};

// Both lists must have the same length, because the loop that builds the extras indexes Titles
// with the position of the key.
struct TExtra_Case {
    std::vector<int> Commands;
    std::vector<std::string> Keys;
    std::vector<std::string> Titles;
};

const std::vector<TExtra_Case>& Image_Extras()
{
    // Built on the first call and kept for the life of the program, so the pointers Find returns
    // into it stay valid. The empty entry for 819 has a purpose: without it the lookup would fail
    // and the command would get the default file name and name rows.
    static const std::vector<TExtra_Case> t = {
        {{544}, {"MAX_AZIMUTH_COLUMN", "LENGTH_COLUMN"}, {"Maximum Azimuth", "Length"}},
        {{819}, {}, {}},
        {{828},
         {"HEIGHT_COLUMN", "OFFSET_COLUMN", "COLOR_COLUMN", "ID_COLUMN"},
         {"Height", "Label Offset", "Color", "ID"}},
        {{527},
         {"DEPTH_COLUMN", "HEIGHT_COLUMN", "TITLE_COLUMN", "BASE_COLUMN", "TOP_COLUMN", "WEST_COLUMN", "EAST_COLUMN",
          "SOUTH_COLUMN", "NORTH_COLUMN"},
         {"Depth", "Height", "Title", "Base Image", "Top Image", "West Image", "East Image", "South Image",
          "North Image"}},
        {{414},
         {"IMAGE_COLUMN", "NAME_COLUMN", "Z1_COLUMN", "Z2_COLUMN"},
         {"Image File", "Name", "Base Elevation", "Top Elevation"}},
        {{415}, {"IMAGE_COLUMN", "DIRECTION_COLUMN"}, {"Image File", "Direction"}},
        {{416}, {"IMAGE_COLUMN", "HEIGHT_COLUMN"}, {"Image File", "Height"}},
        {{413}, {"NAME_COLUMN", "URL_COLUMN"}, {"Site Name", "Site URL"}},
        {{384}, {"HEADING_COLUMN", "INCLINATION_COLUMN", "FLY_DURATION"}, {"Heading", "Inclination", "Flight Time"}},
        {{388},
         {"TILT_COLUMN", "TRANSITION_COLUMN", "ROTATION_COLUMN"},
         {"Tilt", "Transition Time", "Rotation Time"}},
        {{409}, {"SIZE_COLUMN"}, {"Size"}},
        {{228}, {"COLOR_COLUMN"}, {"Color"}},
        {{366}, {"IMAGE_COLUMN"}, {"Image File"}},
    };
    return t;
}

const std::vector<TExtra_Case>& Fixed_Extras()
{
    // Looked up before Later_Extras, and only for kinds other than image and geometry columns. The
    // position of a key in its list decides its default column and its numbered Excel key, so a
    // key inserted in the middle shifts the rows after it.
    static const std::vector<TExtra_Case> t = {
        {{393},
         {"NAME_COLUMN", "COLOR_COLUMN", "WIDTH_COLUMN", "Z1_COLUMN", "Z2_COLUMN"},
         {"Name", "Color", "Width", "Elevation 1", "Elevation 2"}},
        {{375}, {"RADIUS_COLUMN", "THICKNESS_COLUMN", "COLOR_COLUMN"}, {"Radius", "Thickness", "Color"}},
        {{376}, {"LABEL_COLUMN"}, {"Label"}},
        {{429},
         {"SYMBOL_1_COLUMN", "LABEL_1_COLUMN", "SYMBOL_2_COLUMN", "LABEL_2_COLUMN", "LINESTYLE_COLUMN"},
         {"Start Symbol", "Start Label", "End Symbol", "End Label", "Line Style"}},
    };
    return t;
}

const std::vector<TExtra_Case>& Later_Extras()
{
    // No command here also appears in Fixed_Extras, so the order of the two searches does not
    // change the result at present. If one were added to both, the entry in Fixed_Extras would
    // win.
    static const std::vector<TExtra_Case> t = {
        {{189},
         {"DIRECTION_COLUMN", "DIP_COLUMN", "DOWNSLOPE_COLUMN", "UPSLOPE_COLUMN"},
         {"Direction", "Dip Angle", "Downdip Distance", "Updip Distance"}},
        {{539},
         {"DIRECTION_COLUMN", "INCLINATION_COLUMN", "LENGTH_COLUMN", "ID_COLUMN", "COLOR_COLUMN"},
         {"Direction", "Inclination", "Length", "ID", "Color"}},
        {{432}, {"Z1_COLUMN", "Z2_COLUMN"}, {"Elevation 1", "Elevation 2"}},
        {{412},
         {"Z1_COLUMN", "Z2_COLUMN", "RADIUS_1_COLUMN", "RADIUS_2_COLUMN", "NAME_COLUMN", "COLOR_COLUMN"},
         {"Elevation 1", "Elevation 2", "Radius 1", "Radius 2", "Name", "Color"}},
    };
    return t;
}

// Returns a pointer into Table, so Table has to outlive the result; null means the command has no
// entry, which callers treat as a cue for their defaults.
const TExtra_Case* Find(const std::vector<TExtra_Case>& Table, int Command)
{
    for (const TExtra_Case& c : Table)
        if (In(Command, c.Commands)) return &c;
    return nullptr;
}

// Each row pairs a title with its setting key. The datasheet uses both, while the workbook list
// takes the titles alone.
struct TOutput_Case {
    std::vector<int> Commands;
    std::vector<TInput_Output> Rows;
};

// One result column of the datasheet.
const std::vector<TOutput_Case>& Single_Outputs()
{
    // Each entry holds exactly one row, and Excel_Output_Titles relies on that by reading Rows[0].
    // A match here also changes the column group title to "Input Columns".
    static const std::vector<TOutput_Case> t = {
        {{768}, {{"Dip Direction", "DIP_DIRECTION_COLUMN"}}},
        {{86}, {{"Quadrant", "QUADRANT_COLUMN"}}},
        {{559}, {{"Azimuth", "AZIMUTH_COLUMN"}}},
        {{491}, {{"Normalized Value", "OUTPUT_COLUMN"}}},
        {{741}, {{"Standardized Value", "OUTPUT_COLUMN"}}},
        {{612}, {{"Absolute Value", "OUTPUT_COLUMN"}}},
        {{883, 614}, {{"Output", "COLUMN_B"}}},
        {{613, 620}, {{"Column C", "COLUMN_C"}}},
        {{742}, {{"Stardate", "OUTPUT_COLUMN"}}},
        {{1055}, {{"Bouguer Gravity", "B_COLUMN"}}},
    };
    return t;
}

// Several result columns, also the titles of the workbook outputs.
const std::vector<TOutput_Case>& Multi_Outputs()
{
    // Entries such as 649 or 665 have one row yet belong here, because a match in this table
    // leaves the column group title alone. No command is in both output tables.
    static const std::vector<TOutput_Case> t = {
        {{536},
         {{"Disk X", "X_COLUMN"}, {"Disk Y", "Y_COLUMN"}, {"Disk Z", "Z_COLUMN"}, {"Radius", "RADIUS_COLUMN"},
          {"Direction #1", "DIR1_COLUMN"}, {"Dip #1", "DIP1_COLUMN"}, {"Direction #2", "DIR2_COLUMN"},
          {"Dip #2", "DIP2_COLUMN"}}},
        {{603}, {{"Direction", "OUTPUT_DIRECTION_COLUMN"}, {"Dip", "OUTPUT_DIP_COLUMN"}}},
        {{604, 670, 595}, {{"X (Easting)", "X_OUTPUT"}, {"Y (Northing)", "Y_OUTPUT"}}},
        {{839}, {{"Bearing", "BEARING_COLUMN"}, {"Distance", "DISTANCE_COLUMN"}}},
        {{541}, {{"X (Easting)", "EASTING_COLUMN"}, {"Y (Northing)", "NORTHING_COLUMN"}}},
        {{844}, {{"Distance", "DISTANCE_COLUMN"}, {"Bearing", "BEARING_COLUMN"}, {"Inclination", "INCLINATION_COLUMN"}}},
        {{630}, {{"Red", "RED_COLUMN"}, {"Green", "GREEN_COLUMN"}, {"Blue", "BLUE_COLUMN"}}},
        {{649}, {{"Decimal Color", "DECIMAL_COLUMN"}}},
        {{492}, {{"Color", "COLOR_COLUMN"}}},
        {{623}, {{"Replacement", "OUTPUT_COLUMN"}}},
        {{739},
         {{"Southwest X", "X_SW_COLUMN"}, {"Southwest Y", "Y_SW_COLUMN"}, {"Northwest X", "X_NW_COLUMN"},
          {"Northwest Y", "Y_NW_COLUMN"}, {"Northeast X", "X_NE_COLUMN"}, {"Northeast Y", "Y_NE_COLUMN"},
          {"Southeast X", "X_SE_COLUMN"}, {"Southeast Y", "Y_SE_COLUMN"}}},
        {{665}, {{"Classification", "OUTPUT_COLUMN"}}},
    };
    return t;
}

// The counterpart of Find for result columns, again with null for a command that has none.
const TOutput_Case* Find_Output(const std::vector<TOutput_Case>& Table, int Command)
{
    for (const TOutput_Case& c : Table)
        if (In(Command, c.Commands)) return &c;
    return nullptr;
}

// The results a command writes into the workbook, one output row each.
std::vector<std::string> Excel_Output_Titles(int Command)
{
    // This list is the gate: a command added to an output table gets datasheet columns at once,
    // but workbook titles only when its number is added here too.
    if (!In(Command, {361, 796, 431, 432, 141, 800, 482, 423, 1055, 536, 768, 603, 604, 670, 595, 86, 559, 839, 541,
                      844, 742, 491, 741, 612, 883, 614, 613, 620, 630, 649, 492, 623, 91, 801, 808, 665, 739}))
        return {};
    // The starting set, which 431 keeps because no later test names it. The tests below replace
    // the whole list and do not add to it.
    std::vector<std::string> t = {"Bearing", "Length", "Midpoint X", "Midpoint Y"};
    if (Command == 361) t = {"Ion Balance"};
    if (Command == 796) t = {"Total Dissolved Solids"};
    if (Command == 432)
        t = {"Bearing", "Bidirectional Bearing", "Inclination", "Length", "Horizontal Distance", "Vertical Distance",
             "Midpoint X", "Midpoint Y", "Midpoint Z"};
    if (In(Command, {141, 423})) t = {"Area"};
    if (Command == 800) t = {"Direction", "Dip Angle"};
    if (Command == 808) t = {"X (Easting)", "Y (Northing)", "Z (Elevation)"};
    if (Command == 482) t = {"Direction", "Inclination", "Distance", "Velocity"};
    if (In(Command, {612, 883, 614})) t = {"Output"};
    if (In(Command, {613, 620})) t = {"Column C"};
    // The tables have the last word. 612 is first given "Output" by the test above and then ends
    // with "Absolute Value" from its entry in Single_Outputs.
    if (const TOutput_Case* single = Find_Output(Single_Outputs(), Command)) t = {single->Rows[0].Title};
    if (const TOutput_Case* multi = Find_Output(Multi_Outputs(), Command)) {
        t.clear();
        for (const TInput_Output& o : multi->Rows) t.push_back(o.Title);
    }
    return t;
}

const std::array<const char*, 4> Form_Captions = {"X (Easting)", "Y (Northing)", "Z (Elevation)",
                                                  "G (Dependent Variable)"};
// Differs from Form_Captions only in the fourth caption.
const std::array<const char*, 4> Form_Excel_Captions = {"X (Easting)", "Y (Northing)", "Z (Elevation)", "G (Value)"};

// Image commands that keep the plain sections.
bool Image_Keeps_Sections(int Command)
{
    // These are the commands of Image_Cases except 377 and 415, which are moved to other sections.
    return In(Command, {366, 409, 819, 544, 228, 527, 828, 384, 388, 413});
}

// Starts from the parameter name and lets each later test replace the result. The choice reaches
// beyond the section name: GE_PICS_2 also makes Universal_Input_Layout use the centre, width and
// height columns.
std::string Column_Section(int Command, TUniversal_Input_Mode Kind, bool XYZ_Only, const std::string& P1)
{
    std::string s = P1;
    if (In(Command, {825, 826})) s = "V_PANELS";
    if (In(Command, {429, 1097, 430})) s = "LINES";
    if (In(Command, {189, 192})) s = "DIPS";
    // Image commands are sorted into three sections, while those with plain sections or a
    // parameter beginning with GE_VPICS keep what they have. A shorter parameter just compares
    // unequal, as position 0 is valid even for an empty string. 415 ends in GE_PICS_3.
    if (Kind == uimImageColumns) {
        if (In(Command, {378, 381}))
            s = "GE_PICS_2";
        else if (Command == 377)
            s = "GE_DRAPE_ANIMATION";
        else if (!Image_Keeps_Sections(Command) && P1.compare(0, 8, "GE_VPICS") != 0)
            s = "GE_PICS_3";
    }
    if (Command == 840) s = "ROSE";
    if (In(Command, {540, 693, 164, 495})) s = "XYZG_INPUT";
    // Applies only when the kind has no G column, so 842 keeps its earlier section when a G column
    // is shown.
    if (XYZ_Only && In(Command, {842, 307, 807, 820, 849, 957, 1050})) s = "MAP";
    return s;
}

// Index is the position of the key among the extras, counted from 0. As in Column_Section, a later
// test overrides an earlier one.
std::string Extra_Sheet_Section(int Command, TUniversal_Input_Mode Kind, const std::string& P1, const std::string& Key,
                                int Index)
{
    std::string s = P1;
    if (In(Command, {825, 826})) s = "V_PANELS";
    if (Kind == uimImageColumns && !Image_Keeps_Sections(Command) && P1.compare(0, 8, "GE_VPICS") != 0) {
        s = "GE_PICS_1";
        // The first two extras, file name and name by default, stay in the common section. For 380
        // these are followed by start date, end date and elevation at 2, 3 and 4, which go to
        // GE_FLOAT_ANIMATION. The order in which the extras are added therefore matters.
        if (Index >= 2) {
            if (Command == 377) s = "GE_DRAPE_ANIMATION";
            if (Command == 380) s = "GE_FLOAT_ANIMATION";
            if (Command == 381) s = "GE_FLOAT_CENTERED_IMAGES";
            if (Command == 382) s = "GE_FLOAT_RECT_IMAGES";
        }
    }
    // Only keys that begin with COLUMN_ move; the other extras of these commands keep the section
    // found so far.
    if (In(Command, {1019, 1061}) && Key.compare(0, 7, "COLUMN_") == 0) s = "MULTIVAR";
    if (Command == 693) s = "POINTS_3D";
    if (Command == 737) s = "SPHERE3D";
    if (Command == 798) s = "SYMAP";
    // For 192 the title is kept apart from the rest: TITLE_COLUMN goes to DISC_PLOT and the other
    // keys go to DIPS.
    if (In(Command, {189, 192})) s = (Command == 192 && Key == "TITLE_COLUMN") ? "DISC_PLOT" : "DIPS";
    if (Command == 375) s = "DISKS";
    if (Command == 376) s = "GE";
    return s;
}

// How many extra rows the datasheet page gets (-1: all).
int Sheet_Extra_Limit(int Command)
{
    // A limit cuts the datasheet rows only. With the four extras listed for 189, the first two get
    // a datasheet key and the last two are still built with their file keys.
    if (In(Command, {693, 1048})) return 0;
    if (In(Command, {531, 1018})) return 10;
    if (Command == 827) return 4;
    if (Command == 809) return 3;
    if (Command == 189) return 2;
    return -1;
}

// Writes both captions at once. Where the workbook needs another wording, Excel_Caption has to be
// set after this call, as is done for 404.
void Set_Caption(TInput_Row& Row, const std::string& Caption)
{
    Row.Caption = Caption;
    Row.Excel_Caption = Caption;
}

}  // namespace

TInput_Layout Universal_Input_Layout(int Command, const std::string& Parameter_1)
{
    TInput_Layout L;
    const int kind = Command_Input_Kind(Command);
    // A kind outside 0 to 10 is treated as 0, so the tests below work on a value in that range.
    L.Kind = static_cast<TUniversal_Input_Mode>(kind >= 0 && kind <= 10 ? kind : 0);
    const TUniversal_Input_Mode K = L.Kind;
    L.XY_Only = In(K, {uimXY, uimValue, uimFileAndTitle, uimFileAndAttribute});
    // XY_Only implies XYZ_Only, so a kind without Z loses its G row as well. Column_Section takes
    // this flag, so it has to be set before that call.
    L.XYZ_Only = L.XY_Only || K == uimXYZ;
    L.Hydrochem = Parameter_1 == "HYDROCHEM";
    L.Column_Section = Column_Section(Command, K, L.XYZ_Only, Parameter_1);
    L.Source_Section = Command == 846 ? "XYZG_2_SOLID" : Parameter_1;
    // Gives every row a caption and section to start from; the rules below change only what
    // differs.
    for (int i = 0; i < 4; ++i) {
        TInput_Row& r = L.Rows[static_cast<std::size_t>(i)];
        r.Caption = Form_Captions[static_cast<std::size_t>(i)];
        r.Excel_Caption = Form_Excel_Captions[static_cast<std::size_t>(i)];
        r.Section = L.Column_Section;
    }
    L.Excel_Outputs = Excel_Output_Titles(Command);
    if (const TOutput_Case* o = Find_Output(Single_Outputs(), Command)) {
        L.Sheet_Outputs = o->Rows;
        L.Column_Group_Title = "Input Columns";
    }
    if (const TOutput_Case* o = Find_Output(Multi_Outputs(), Command)) L.Sheet_Outputs = o->Rows;
    // The predicted column follows the observed one: 720 gets G_PREDICTED_COLUMN, 309 gets
    // Z_PREDICTED_COLUMN and 805 has no key.
    if (In(Command, {309, 720, 805})) {
        L.Residuals = true;
        L.Predicted_Key = Command == 805 ? "" : Command == 720 ? "G_PREDICTED_COLUMN" : "Z_PREDICTED_COLUMN";
        L.Column_Group_Title = "Input Columns";
    }

    // References into L, so what is changed through these names is changed in the returned layout.
    TInput_Row& X = L.Rows[0];
    TInput_Row& Y = L.Rows[1];
    TInput_Row& Z = L.Rows[2];
    TInput_Row& G = L.Rows[3];

    // Row shaping.
    if (L.XYZ_Only) G.Visible = false;
    if (L.XY_Only) {
        Z.Visible = false;
        L.Excel_Note = "Excel XY coordinates use project output units.";
    }
    // This kind also counts as XY_Only, so Z and G are already hidden and only X is left. The unit
    // note set just above is hidden again, and must be after it for that reason.
    if (K == uimValue) {
        Y.Visible = false;
        L.Excel_Note_Visible = false;
        Set_Caption(X, Command == 801 ? "Time" : Command == 451 ? "G-Value" : "Value");
    }
    // Leaves with the default captions and sections and all four rows as they stand; no row keys
    // or extra rows are assigned for this kind.
    if (K == uimASCII_XYZG) return L;

    // Row rules: the first matching case.
    std::vector<std::string> extra_keys, extra_titles;
    // The first flag controls the datasheet keys of the extras, the second their ASCII and Excel
    // keys. A row can thus exist for files alone.
    bool sheet_extras = true, file_extras = true;
    // These two kinds set their Z and G keys and their extras inside the branch below, so the
    // later blocks for plain kinds skip them.
    const bool geometry = K == uimImageColumns || K == uimGeometryColumns;
    // Z and G can belong to another section than X and Y, so their section is tracked apart and
    // may be replaced before the rows are filled.
    std::string zg_section = L.Column_Section;
    if (K == uimFileAndAttribute) {
        Set_Caption(X, "Polygon File");
        Set_Caption(Y, "Attribute");
        X.Key = "FILE_COLUMN";
        Y.Key = "ATTRIBUTE_COLUMN";
        L.Excel_Note_Visible = false;
    } else if (In(Command, {375, 376})) {
        // Only the captions of Z and G are set here; their keys follow in the block for the plain
        // kinds. The extras of 375, such as Radius, get file keys but no datasheet column.
        Set_Caption(Z, "Direction");
        Set_Caption(G, "Dip Angle");
        X.Key = "X_COLUMN";
        Y.Key = "Y_COLUMN";
        sheet_extras = false;
        L.Excel_Note = "XY and dimensions use project output units.";
    } else if (geometry) {
        std::vector<std::string> keys, titles;
        if (K == uimImageColumns) {
            TFour four = Image_Default;
            // For 378 the centre goes to GE_PICS_2 while width and height go to GE_PICS_4. This
            // test comes before the table, so a section of GE_PICS_2 outranks an entry for the
            // command.
            if (L.Column_Section == "GE_PICS_2") {
                four = Pics_Centre;
                zg_section = "GE_PICS_4";
            } else {
                for (const TImage_Case& c : Image_Cases)
                    if (In(Command, c.Commands)) {
                        four = c.Rows;
                        break;
                    }
            }
            for (int i = 0; i < 4; ++i) {
                keys.emplace_back(four.Keys[i]);
                titles.emplace_back(four.Titles[i]);
            }
            // A listed command gets exactly its own extras, possibly none. An unlisted one starts
            // with file name and name and may get more: 380 passes both tests below and ends with
            // five, dates before elevation.
            if (const TExtra_Case* e = Find(Image_Extras(), Command)) {
                extra_keys = e->Keys;
                extra_titles = e->Titles;
            } else {
                extra_keys = {"FILE_NAME_COLUMN", "NAME_COLUMN"};
                extra_titles = {"Image File", "Name"};
                if (In(Command, {377, 380})) {
                    extra_keys.insert(extra_keys.end(), {"START_DATE_COLUMN", "END_DATE_COLUMN"});
                    extra_titles.insert(extra_titles.end(), {"Start Date", "End Date"});
                }
                if (In(Command, {380, 381, 382})) {
                    extra_keys.emplace_back("ELEVATION_COLUMN");
                    extra_titles.emplace_back("Elevation");
                }
            }
            L.Excel_Note = "Coordinates and dimensions use project output units.";
        } else {
            TCommand_Input_Columns cols = Get_Command_Input_Columns(Command);
            keys = cols.Keys;
            titles = cols.Titles;
            if (Command == 693) zg_section = "XYZG_INPUT";
            if (Command == 665) zg_section = "SCATCLASS";
            // The first four keys belong to the main rows and the rest become extras, numbered
            // again from 0: a list of six keys gives two extras. A key without a title is shown by
            // its own name.
            for (std::size_t i = 4; i < keys.size(); ++i) {
                extra_keys.push_back(keys[i]);
                extra_titles.push_back(i < titles.size() ? titles[i] : keys[i]);
            }
            L.Excel_Note = Command == 970 ? "Longitude and latitude use decimal degrees."
                                          : "Coordinates and dimensions use project output units.";
            // With neither XY nor Z columns there is nothing the unit note could refer to.
            if (cols.XY_Count == 0 && cols.Z_Count == 0) L.Excel_Note_Visible = false;
        }
        // Pads missing titles with empty text, so that reading titles[i] for each key below stays
        // in range.
        titles.resize(std::max<std::size_t>(titles.size(), keys.size()));
        // Two keys leave X and Y, three also leave Z, and four or more show all the rows.
        if (keys.size() == 2) Z.Visible = false;
        if (keys.size() < 4) G.Visible = false;
        for (std::size_t i = 0; i < 4 && i < keys.size(); ++i) Set_Caption(L.Rows[i], titles[i]);
        // The main rows are taken off the datasheet and the extras dropped, while the captions set
        // above remain for the other sources.
        if (L.Hydrochem) {
            for (TInput_Row& r : L.Rows) r.Sheet_Visible = false;
            extra_keys.clear();
        } else if (In(Parameter_1, {"GE_ICONS", "GE_CIRCLES", "GE_C"})) {
            // The first three rows go to section GE together; only a fourth key uses the separate
            // Z and G section.
            for (std::size_t i = 0; i < 3 && i < keys.size(); ++i) {
                L.Rows[i].Section = "GE";
                L.Rows[i].Key = keys[i];
            }
            if (keys.size() > 3) {
                G.Section = zg_section;
                G.Key = keys[3];
            }
        } else {
            for (std::size_t i = 0; i < 2 && i < keys.size(); ++i) {
                L.Rows[i].Section = In(Command, {324, 325}) ? "MAP" : L.Column_Section;
                L.Rows[i].Key = keys[i];
            }
            // Set after the general choices, so for these commands it replaces the section of Z
            // and G but not that of X and Y.
            if (Command == 737) zg_section = "SPHERE3D";
            if (In(Command, {1019, 1061})) zg_section = "MULTIVAR";
            if (keys.size() > 2) {
                Z.Section = zg_section;
                Z.Key = keys[2];
            }
            if (keys.size() > 3) {
                G.Section = Command == 798 ? "RADLAB" : zg_section;
                G.Key = keys[3];
                // Visible is left alone and only the datasheet row is withdrawn, so G can still be
                // shown for file input.
                if (Command == 693) {
                    G.Key.clear();
                    G.Sheet_Visible = false;
                }
            }
        }
        if (In(Command, {819, 544})) L.Excel_Note_Visible = false;
        // Has to come after the tests that hide the note, since it turns the note on again
        // whatever they decided.
        if (Command == 524) {
            L.Excel_Note = "Elevations use the project output units.";
            L.Excel_Note_Visible = true;
        }
    } else if (K == uimLineEndpoints) {
        const char* caps[4] = {"X1 (Easting)", "Y1 (Northing)", "X2 (Easting)", "Y2 (Northing)"};
        // The four rows hold two points here, so Z and G carry X2 and Y2. Their keys are set later
        // with those of the other plain kinds.
        for (int i = 0; i < 4; ++i) Set_Caption(L.Rows[static_cast<std::size_t>(i)], caps[i]);
        X.Key = "X1_COLUMN";
        Y.Key = "Y1_COLUMN";
        // Most endpoint commands have no extras. 429 is the odd one: its symbols, labels and line
        // style are read from files but not offered on the datasheet.
        sheet_extras = In(Command, {393, 412, 432}) || Parameter_1 == "GE_PARABOLAS";
        file_extras = sheet_extras || Command == 429;
        L.Excel_Note = "Coordinates and elevations use project output units.";
    } else if (In(Command, {404, 401})) {
        Set_Caption(X, "File Name");
        Set_Caption(Y, "Name");
        Set_Caption(Z, "Perimeter Color");
        // Overrides the Excel caption that Set_Caption has just written. For 401 the calls below
        // write both captions again, so they have to come after this line.
        Z.Excel_Caption = "Outline Color";
        Set_Caption(G, "Fill Color");
        if (Command == 401) {
            Set_Caption(Z, "Color");
            Set_Caption(G, "Radius");
        }
        X.Key = Command == 404 ? "FILE_NAME_COLUMN" : "FILE_COLUMN";
        Y.Key = "NAME_COLUMN";
        L.Excel_Note_Visible = false;
    } else if (K == uimFileAndTitle) {
        Set_Caption(X, "File Name");
        Set_Caption(Y, "Title");
        X.Key = "FILE_COLUMN";
        Y.Key = Command == 406 ? "NAME_COLUMN" : "TITLE_COLUMN";
        L.Excel_Note_Visible = false;
    } else {
        // The test of one keeps the first match, although the loop runs to the end of the table.
        const TOne_Row* one = nullptr;
        for (const TOne_Row& r : One_Rows)
            if (!one && In(Command, r.Commands)) one = &r;
        if (one) {
            if (one->Caption) Set_Caption(X, one->Caption);
            X.Key = one->Key;
            Y.Visible = Z.Visible = G.Visible = false;
        } else if (K == uimValue) {
            // The caption is already right, as "Time", "G-Value" or "Value" was chosen when the
            // rows were shaped.
            X.Key = "INPUT_COLUMN";
        } else {
            X.Key = "X_COLUMN";
            Y.Key = "Y_COLUMN";
        }
    }

    // The datasheet Z and G rows of the plain kinds.
    if (!geometry) {
        // The first test that fits decides, so the command tests stand before the general one at
        // the end. Hidden rows can get a key here too. Where Caption is set directly, as for 992,
        // the Excel caption keeps its earlier text.
        if (In(Command, {375, 376})) Z.Key = "DIRECTION_COLUMN";
        else if (K == uimLineEndpoints) Z.Key = "X2_COLUMN";
        else if (Command == 401) Z.Key = "COLOR_COLUMN";
        else if (Command == 404) Z.Key = "PERIMETER_COLOR_COLUMN";
        else if (Command == 992) {
            Z.Sheet_Forced = true;
            Z.Caption = "Output Values";
            Z.Key = "V_COLUMN";
        } else if (Command == 216) {
            Set_Caption(Z, "Thickness");
            Z.Key = "THICKNESS_COLUMN";
        } else if (Command == 521) {
            Z.Caption = "Minimum Elevation";
            Z.Excel_Caption = "Min. Elevation";
            Z.Key = "Z_MIN_COLUMN";
        } else if (!L.XY_Only) Z.Key = "Z_COLUMN";

        // Follows the same pattern for G. 720 gets G_OBSERVED_COLUMN to pair with its predicted
        // column, and G_COLUMN is the last resort for kinds that have a G row.
        if (Command == 993) {
            G.Sheet_Forced = true;
            G.Caption = "Output Values";
            G.Key = "V_COLUMN";
        } else if (Command == 720) G.Key = "G_OBSERVED_COLUMN";
        else if (Command == 521) {
            G.Caption = "Maximum Elevation";
            G.Excel_Caption = "Max. Elevation";
            G.Key = "Z_MAX_COLUMN";
        } else if (In(Command, {375, 376})) G.Key = "DIP_COLUMN";
        else if (K == uimLineEndpoints) G.Key = "Y2_COLUMN";
        else if (Command == 401) G.Key = "RADIUS_COLUMN";
        else if (Command == 404) G.Key = "FILL_COLOR_COLUMN";
        else if (!L.XYZ_Only) G.Key = "G_COLUMN";
    }

    // The extra rows.
    if (!geometry) {
        // The endpoint commands with extras are all in these two tables, so the default set
        // further down is reached only through the parameter GE_PARABOLAS. It has four rows, or
        // three for 395, which has no radius.
        const TExtra_Case* e = Find(Fixed_Extras(), Command);
        if (!e) e = Find(Later_Extras(), Command);
        if (e) {
            extra_keys = e->Keys;
            extra_titles = e->Titles;
        } else if (K == uimLineEndpoints && file_extras) {
            extra_keys = {"NAME_COLUMN", "COLOR_COLUMN", "HEIGHT_COLUMN"};
            extra_titles = {"Name", "Color", "Height"};
            if (Command != 395) {
                extra_keys.emplace_back("RADIUS_COLUMN");
                extra_titles.emplace_back("Radius");
            }
        }
        if (Command == 429) sheet_extras = false;
    }
    // With sheet_extras off the limit is 0 and no extra gets a datasheet key; -1 lets them all
    // through.
    const int limit = sheet_extras ? Sheet_Extra_Limit(Command) : 0;
    // Counts the file columns of the extras from 4 instead of 5: the four extras of 189 default to
    // 4 to 7, and the three of 375 to 5 to 7.
    const bool offset_four = In(Command, {539, 189});
    for (std::size_t i = 0; i < extra_keys.size(); ++i) {
        const int n = static_cast<int>(i);
        TInput_Extra x;
        x.Title = extra_titles[i];
        const std::string& key = extra_keys[i];
        if (limit < 0 || n < limit) {
            x.Sheet_Section = Extra_Sheet_Section(Command, K, Parameter_1, key, n);
            x.Sheet_Key = key;
        }
        if (file_extras) {
            // For plain and image kinds the key gets a prefix, so RADIUS_COLUMN becomes
            // ASCII_RADIUS_COLUMN; for geometry columns Ascii_Column_Key supplies the name.
            x.ASCII_Key = K == uimGeometryColumns ? Ascii_Column_Key(Command, key) : "ASCII_" + key;
            x.ASCII_Default = n + (offset_four ? 4 : 5);
            // Excel keys are numbered by position. For 773 and 774 this ends with
            // EXCEL_EXTRA_COLUMN_7, and from the ninth extra on the key is EXCEL_ followed by the
            // column key.
            x.Excel_Key = (In(Command, {773, 774}) && n >= 8) ? "EXCEL_" + key
                                                               : "EXCEL_EXTRA_COLUMN_" + std::to_string(n);
            x.Excel_Default = n + (offset_four ? 4 : 5);
        }
        L.Extras.push_back(std::move(x));
    }
    // Added after the loop, so neither the datasheet limit nor the flags apply to them. Their
    // Excel keys carry the column name instead of a number, and the default columns are 4 for the
    // direction and 5 for the dip.
    if (Command == 845) {
        for (int i = 0; i < 2; ++i) {
            TInput_Extra x;
            x.Title = i == 0 ? "Direction" : "Dip Angle";
            const std::string key = i == 0 ? "DIRECTION_COLUMN" : "DIP_COLUMN";
            x.Sheet_Section = Parameter_1;
            x.Sheet_Key = key;
            x.ASCII_Key = "ASCII_" + key;
            x.Excel_Key = "EXCEL_" + key;
            x.ASCII_Default = x.Excel_Default = 4 + i;
            x.Excel_Spin = true;
            L.Extras.push_back(std::move(x));
        }
    }
    return L;
}
