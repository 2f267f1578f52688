/*
 * Turns the strip-log option sections into a filled TL2_Vars and works out where each active
 * column sits beside the borehole axis. Load runs the chain: it may first copy a layout file into
 * the settings, then fixes the scale, reads each section through the shared readers, and ends by
 * calling Determine_Column_Positions. Scaler and Total_Cols are shared state that the readers use,
 * so both must be set before the first column is read. Girth and Depth_Offset only query the
 * result, so they are meaningful after Load. The two order lists give those methods one uniform
 * view of columns that live in differently typed records.
 */
#include "compilers/common/L2_Vars.h"

#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <filesystem>

// Starts null. Load and the layout methods work on their own object and never touch this pointer,
// so constructing or loading an option set does not publish it.
TL2_Vars* L2_Vars = nullptr;

namespace {

// These tables are zero-based while the tracks are numbered from 1, so users index them with n -
// 1: Idata[1] goes with kIdata[0]. The same strings name the section in Load and in the column
// references, and each _TEXT table must stay in step with its data table.
const char* const kIdata[] = {"L2_IDATA_1", "L2_IDATA_2", "L2_IDATA_3", "L2_IDATA_4"};
const char* const kIdata_Text[] = {"L2_IDATA_1_TEXT", "L2_IDATA_2_TEXT", "L2_IDATA_3_TEXT", "L2_IDATA_4_TEXT"};
const char* const kItext[] = {"L2_ITEXT_1", "L2_ITEXT_2", "L2_ITEXT_3", "L2_ITEXT_4"};
const char* const kTtext[] = {"L2_TTEXT_1", "L2_TTEXT_2", "L2_TTEXT_3", "L2_TTEXT_4"};
const char* const kTdata[] = {"L2_TDATA_1", "L2_TDATA_2", "L2_TDATA_3", "L2_TDATA_4"};
const char* const kTdata_Text[] = {"L2_TDATA_1_TEXT", "L2_TDATA_2_TEXT", "L2_TDATA_3_TEXT", "L2_TDATA_4_TEXT"};
const char* const kPdata[] = {"L2_PDATA_1", "L2_PDATA_2", "L2_PDATA_3", "L2_PDATA_4"};
const char* const kPtext[] = {"L2_PTEXT_1", "L2_PTEXT_2", "L2_PTEXT_3", "L2_PTEXT_4"};

// Resolves the type name stored under TRACK to a database id, looked up within the given track
// kind. Without a connected database the answer is -1, the same value a fresh track record holds.
int Track_Id(const std::string& Section, TDataTrackType Kind)
{
    // Read ahead of the connection test, so the option is consulted in every case, even when no
    // lookup can follow.
    const std::string name = Read_Opt_String(Section, "TRACK", "");
    if (!dmf || !dmf->Connected()) return -1;
    return dmf->GetTrackId(name, Kind);
}

// Top of the interval when the option is set, centred otherwise.
std::int32_t Text_Position(const std::string& Section) { return Read_Opt_Bool(Section, "TEXT_POSITION", false) ? 0 : 1; }

}  // namespace

// ---- layout file ----

int Apply_Log_Layout_File(const std::string& File_Name)
{
    // The error_code overload keeps a file system failure from throwing; a failed test counts as
    // no file. An empty name, a missing path and a directory all end here with 0 written.
    std::error_code ec;
    if (File_Name.empty() || !std::filesystem::is_regular_file(File_Name, ec)) return 0;
    TMemIniFile layout(File_Name);
    int written = 0;
    // Values go into the project settings one at a time. Keys the layout file does not mention are
    // not written, so they keep the project's value.
    for (const std::string& section : layout.ReadSections()) {
        // Only strip-log sections: a layout file must not reach the project's other options.
        if (!Starts_With_Text(section, "L2_") && !Same_Text(section, "LOGS")) continue;
        for (const std::string& line : layout.ReadSectionValues(section)) {
            // Splits at the first equals sign only, so a value may contain more of them:
            // "TITLE=A=B" writes "A=B" under TITLE. A line with no equals sign is passed over and
            // not counted.
            const size_t eq = line.find('=');
            if (eq == std::string::npos) continue;
            Write_Opt_String(nullptr, section, line.substr(0, eq), line.substr(eq + 1));
            ++written;
        }
    }
    return written;
}

// ---- reading ----

void TL2_Vars::Read_Column(TColumn& Col, const std::string& Section, bool Is_Axis, bool Reads_Auto_Title,
                           bool Reads_Perimeter)
{
    // Starting from a default column means that whatever the flags leave unread has a known value:
    // the axis ends up with an empty title and no perimeter, and a reload keeps nothing from the
    // previous one.
    Col = TColumn();
    // The axis cannot be switched off, because the other columns are measured from its midpoint
    // and Girth relies on it being present.
    Col.Active = Is_Axis ? true : Read_Opt_Bool(Section, "ACTIVE", false);
    Col.Auto_Title = Reads_Auto_Title ? Read_Opt_Bool(Section, "AUTO_TITLE", false) : false;
    // The depth bar passes Reads_Perimeter as false, so its perimeter stays off whatever its
    // section holds.
    if (Reads_Perimeter && !Is_Axis) {
        Col.Perimeter = Read_Opt_Bool(Section, "PERIMETER", false);
        Col.Perimeter_Ltype = Read_Opt_LType(Section, "PERIMETER_LTYPE");
    }
    if (!Is_Axis) {
        Col.Title = Read_Opt_String(Section, "TITLE", "");
        Col.Title_Font = Read_Opt_Font2d(Section, "TITLE_FONT");
        // Lengths are stored relative to the project size and become diagram units here. The
        // font's other attributes are left as read.
        Col.Title_Font.size *= Scaler;
        Col.Title_Offset = Read_Opt_Float(Section, "TITLE_OFFSET", 0) * Scaler;
    }
    // Margin, position and width are read for the axis too, so it takes a slot in the row like any
    // other column and can stand between tracks.
    Col.Margin = Read_Opt_Float(Section, "MARGIN", 0) * Scaler;
    Col.Position = Read_Opt_Int(Section, "POSITION", 0);
    Col.Width = Read_Opt_Float(Section, "WIDTH", 0) * Scaler;
    // Placeholders until Determine_Column_Positions runs; it needs the complete set of columns
    // before it can give any of them a place.
    Col.Left = Col.Midpoint = Col.Right = 0;
    // IDs count from 0 in reading order, active or not: L2_AQUIFERS gets 0, L2_AQUIFERS_TEXT 1,
    // L2_AXIS 2. Adding or moving a read inside Load therefore renumbers the columns that follow
    // it.
    Col.ID = Total_Cols;
    ++Total_Cols;
}

namespace {

// A text font: horizontal, size scaled.
Font2d Text_Font(const std::string& Section, double Scaler, bool Horizontal)
{
    // With Horizontal set, the angle stored in the option is replaced by 90; otherwise the user's
    // angle stands. Scaler is passed in because this is a free function, so the caller must
    // already have computed it.
    Font2d f = Read_Opt_Font2d(Section, "FONT");
    f.size *= Scaler;
    if (Horizontal) f.angle = 90;
    return f;
}

// The details are read even when the grid is off, so Active has to be tested before the other
// fields are used. Nothing here is a scaled length.
TGrid Read_Grid(const std::string& Section)
{
    TGrid g;
    g.Active = Read_Opt_Bool(Section, "GRID", false);
    g.Plot_Last = Read_Opt_Bool(Section, "GRID_FOREGROUND", false);
    g.Intervals = Read_Opt_Int(Section, "GRID_INTERVALS", 0);
    g.Line_Ltype = Read_Opt_LType(Section, "GRID_LTYPE");
    return g;
}

// Reads_Table is false for the point tracks, which leaves Scale_Table empty for them; interval and
// time-interval tracks read it.
TScaling Read_Scaling(const std::string& Section, bool Reads_Table)
{
    TScaling s;
    // The stored integer is the enumerator's value, so renumbering TScale_Style would change the
    // meaning of saved projects. The Fill_Style casts in Load depend on TFill_Style in the same
    // way.
    s.Scale_Type = static_cast<TScale_Style>(Read_Opt_Int(Section, "SCALE_TYPE", 0));
    s.Autoscale_All = Read_Opt_Bool(Section, "AUTOSCALE_ALL", false);
    s.Manual_Scale_Max = Read_Opt_Float(Section, "MANUAL_SCALE_MAX", 0);
    s.Manual_Scale_Min = Read_Opt_Float(Section, "MANUAL_SCALE_MIN", 0);
    s.Manual_Scale_Clip = Read_Opt_Bool(Section, "MANUAL_SCALE_CLIP", false);
    s.Logarithmic = Read_Opt_Bool(Section, "LOGARITHMIC", false);
    if (Reads_Table) s.Scale_Table = Read_Opt_String(Section, "SCALE_TABLE", "");
    return s;
}

}  // namespace

// The order of steps matters: layout file, then Scaler and the column counter, then the sections,
// then placement. Each step uses what the one before it left behind.
void TL2_Vars::Load()
{
    // Runs before any L2_ section is read, so the values copied from the file are the ones picked
    // up below. LOG_LAYOUT_2D itself passes neither section test in Apply_Log_Layout_File, so a
    // layout file cannot switch itself on or point to another file.
    if (Read_Opt_Bool("LOG_LAYOUT_2D", "USE_LAYOUT_FILE", false))
        Apply_Log_Layout_File(Read_Opt_Filename("LOG_LAYOUT_2D", "LAYOUT_FILE", ""));

    // Sizes are percentages of the project's 3D size. With a size of 5000 the factor is 50, so a
    // WIDTH of 2 becomes 100 units. With no project open the factor is 0 and every scaled length
    // collapses to 0.
    Scaler = Project ? 0.01 * Project->Size(Size_3D) : 0.0;
    // Reset so that IDs begin at 0 again; after the reads below it holds the number of columns,
    // inactive ones included.
    Total_Cols = 0;

    // The usual column: can be switched off, has a perimeter, and has no automatic title. Tracks
    // that differ call Read_Column directly.
    auto column = [this](TColumn& c, const std::string& s) { Read_Column(c, s, false, false, true); };

    {
        const std::string s = "L2_AQUIFERS";
        column(Aquifers.Col, s);
        Aquifers.Clip = Read_Opt_Bool(s, "CLIP", false);
        Aquifers.Fill_Interval = Read_Opt_Bool(s, "FILL_INTERVAL", false);
        Aquifers.Plot_Symbols = Read_Opt_Bool(s, "PLOT_SYMBOLS", false);
        Aquifers.Set_Sym_Color = Read_Opt_Bool(s, "SET_SYMBOL_COLORS", false);
        Aquifers.Sym_Border_Color = Read_Opt_Color(s, "SYM_BORDER_COLOR", 0);
        Aquifers.Sym_Border_Width = Read_Opt_Int(s, "SYM_BORDER_WIDTH", 0);
        // Kept in option units: unlike the bore symbol's SIZE, this height is not multiplied by
        // Scaler here.
        Aquifers.Sym_Height = Read_Opt_Float(s, "SYM_HEIGHT", 0);
        Aquifers.Sym_Interior_Color = Read_Opt_Color(s, "SYM_INTERIOR_COLOR", 0);
    }
    {
        const std::string s = "L2_AQUIFERS_TEXT";
        column(Aquifers_Text.Col, s);
        Aquifers_Text.Center_Text = Read_Opt_Bool(s, "CENTER_TEXT", false);
        Aquifers_Text.Font = Text_Font(s, Scaler, true);
        Aquifers_Text.Include_Date = Read_Opt_Bool(s, "INCLUDE_DATE", false);
        Aquifers_Text.Include_Names = Read_Opt_Bool(s, "INCLUDE_NAMES", false);
        Aquifers_Text.Plot_Leaders = Read_Opt_Bool(s, "PLOT_LEADERS", false);
        Aquifers_Text.Plot_Text_Border = Read_Opt_Bool(s, "PLOT_TEXT_BORDER", false);
    }
    // Is_Axis forces the column active and skips title and perimeter, so only its margin, position
    // and width come from the section.
    Read_Column(Axis.Col, "L2_AXIS", true, false, false);
    Axis.Line_Ltype = Read_Opt_LType("L2_AXIS", "LINE_LTYPE");
    {
        const std::string s = "L2_BITMAPS";
        column(Bitmaps.Col, s);
        Bitmaps.Bitmap_Type = Read_Opt_String(s, "BITMAP_TYPE", "");
        Bitmaps.Honor_Column_Width = Read_Opt_Bool(s, "HONOR_COLUMN_WIDTH", false);
        Bitmaps.Opacity = Read_Opt_Int(s, "OPACITY", 0);
        Bitmaps.Preserve_Aspect = Read_Opt_Bool(s, "PRESERVE_ASPECT", false);
        Bitmaps.Show_All = Read_Opt_Bool(s, "SHOW_ALL", false);
        Bitmaps.TransColor = Read_Opt_Int(s, "TRANSCOLOR", 0);
        Bitmaps.Transparent = Read_Opt_Bool(s, "TRANSPARENT", false);
        // Transparent colour and partial opacity exclude each other. With TRANSPARENT on, an
        // OPACITY of 40 is overridden by 100; with it off, the 40 stands and TransColor becomes
        // -1, whatever TRANSCOLOR held.
        if (Bitmaps.Transparent)
            Bitmaps.Opacity = 100;
        else
            Bitmaps.TransColor = -1;
    }
    {
        const std::string s = "L2_BORESYM";
        BoreSym.Active = Read_Opt_Bool(s, "ACTIVE", false);
        BoreSym.Offset = Read_Opt_Float(s, "OFFSET", 0) * Scaler;
        BoreSym.Plot_At_Base = Read_Opt_Bool(s, "PLOT_AT_BASE", false);
        BoreSym.Plot_At_Top = Read_Opt_Bool(s, "PLOT_AT_TOP", false);
        BoreSym.Size = Read_Opt_Float(s, "SIZE", 0) * Scaler;
        // Packs the two flags into one number: top only gives 1, base only 2, both 3, neither 0.
        // It is derived once here, so changing a flag later does not update it.
        BoreSym.Position = (BoreSym.Plot_At_Top ? 1 : 0) | (BoreSym.Plot_At_Base ? 2 : 0);
    }
    column(Colors.Col, "L2_COLORS");
    {
        const std::string s = "L2_DEPTHBAR";
        // No perimeter options for the depth bar. Its font below also keeps the angle the user
        // chose, as Horizontal is false.
        Read_Column(Depthbar.Col, s, false, false, false);
        Depthbar.Show_Total_Depth = Read_Opt_Bool(s, "SHOW_TOTAL_DEPTH", false);
        Depthbar.Total_Depth_Prefix = Read_Opt_String(s, "TOTAL_DEPTH_PREFIX", "TD =");
        Depthbar.Use_TVD = Read_Opt_Bool(s, "USE_TVD", false);
        Depthbar.Automatic_Decimals = Read_Opt_Bool(s, "AUTOMATIC_DECIMALS", false);
        Depthbar.Automatic_Intervals = Read_Opt_Bool(s, "AUTOMATIC_INTERVALS", false);
        Depthbar.Convert_Units = Read_Opt_Bool(s, "CONVERT_DEPTH_UNITS", false);
        Depthbar.Decimals = Read_Opt_Int(s, "DECIMALS", 0);
        Depthbar.Font = Text_Font(s, Scaler, false);
        Depthbar.Include_Elevations = Read_Opt_Bool(s, "INCLUDE_ELEVATIONS", false);
        Depthbar.Interval = Read_Opt_Float(s, "INTERVAL", 0);
        Depthbar.Meters = Read_Opt_Bool(s, "METERS", false);
        Depthbar.Tick_Width = Read_Opt_Float(s, "TICK_WIDTH", 0) * Scaler;
        Depthbar.Ticks_Per_Interval = Read_Opt_Int(s, "TICKS_PER_INTERVAL", 0);
    }
    // Shared by the fracture and vector tracks, whose sections use the same keys. Of the tadpole
    // settings only the radius is a length, so it alone is scaled.
    auto directional = [&](TDirectional& d, const std::string& s) {
        column(d.Col, s);
        d.Grid = Read_Grid(s);
        d.Tadpole.Border_Ltype = Read_Opt_LType(s, "TADPOLE_BORDER_LTYPE");
        d.Tadpole.Fill_Color = Read_Opt_Color(s, "TADPOLE_FILL_COLOR", 0);
        d.Tadpole.MultiColor = Read_Opt_Bool(s, "TADPOLE_MULTICOLOR", false);
        d.Tadpole.Radius = Read_Opt_Float(s, "TADPOLE_RADIUS", 0) * Scaler;
        d.Tadpole.Tail_Ltype = Read_Opt_LType(s, "TADPOLE_TAIL_LTYPE");
    };
    // Text partner of the reader above, again for both fractures and vectors. The prefixes and the
    // separator default to empty strings, and the font keeps its own angle.
    auto directional_text = [&](TDirectional_Text& d, const std::string& s) {
        column(d.Col, s);
        d.Azimuth_Prefix = Read_Opt_String(s, "AZIMUTH_PREFIX", "");
        d.Fill_Interval = Read_Opt_Bool(s, "FILL_INTERVAL", false);
        d.Font = Text_Font(s, Scaler, false);
        d.Inclination_Prefix = Read_Opt_String(s, "INCLINATION_PREFIX", "");
        d.Text_Fill_Color = Read_Opt_Color(s, "TEXT_FILL_COLOR", 0);
        d.Text_Separator = Read_Opt_String(s, "TEXT_SEPARATOR", "");
    };
    directional(Frac, "L2_FRAC");
    directional_text(Frac_Text, "L2_FRAC_TEXT");

    // Serves both Idata and Tdata; the kind argument decides which group of data types the TRACK
    // name is looked up in. A key added here is therefore read for all eight tracks.
    auto idata = [&](TIdata_Rec& r, const std::string& s, TDataTrackType kind) {
        Read_Column(r.Col, s, false, true, true);
        r.Track = Track_Id(s, kind);
        // The filter gets the track's own section name, so each track filters independently of the
        // others.
        r.G_Filter.Load_Filter(s);
        r.Scale = Read_Scaling(s, true);
        r.Border = Read_Opt_Bool(s, "BORDER", false);
        r.Border_Ltype = Read_Opt_LType(s, "BORDER_LTYPE");
        // Clip and Stats are working values that plotting fills in, not options; resetting them
        // here keeps one load from inheriting them from an earlier plot.
        r.Clip = false;
        r.Color_Table = Read_Opt_String(s, "COLOR_TABLE", "");
        r.Fill_Color = Read_Opt_Color(s, "FILL_COLOR", 0);
        r.Fill_Style = static_cast<TFill_Style>(Read_Opt_Int(s, "FILL_STYLE", 0));
        r.Low_Color = Read_Opt_Color(s, "LOW_COLOR", 0);
        r.High_Color = Read_Opt_Color(s, "HIGH_COLOR", 0);
        r.Grid = Read_Grid(s);
        r.Include_Range = Read_Opt_Bool(s, "INCLUDE_RANGE", false);
        r.Left_To_Right = Read_Opt_Bool(s, "LEFT_TO_RIGHT", false);
        r.Pattern = Read_Opt_Pattern(s, "PATTERN");
        r.Title_Decimals = Read_Opt_Int(s, "TITLE_DECIMALS", 0);
        r.White_Background = Read_Opt_Bool(s, "WHITE_BACKGROUND", false);
        r.Stats = TStats();
    };
    // The four data columns are read before their four text columns, so their IDs run 8 to 11 and
    // 12 to 15. Placement_Order pairs them up instead.
    for (int n = 1; n <= 4; ++n) idata(Idata[n], kIdata[n - 1], dttIData);
    for (int n = 1; n <= 4; ++n) {
        const std::string s = kIdata_Text[n - 1];
        TIdata_Text& t = Idata_Text[n];
        column(t.Col, s);
        t.Decimals = Read_Opt_Int(s, "DECIMALS", 0);
        t.Fill_Color = Read_Opt_Color(s, "FILL_COLOR", 0);
        t.Fill_Interval = Read_Opt_Bool(s, "FILL_INTERVAL", false);
        t.Font = Text_Font(s, Scaler, true);
        t.Low_Cutoff = Read_Opt_Float(s, "LOW_CUTOFF", 0);
        t.Omit_Lows = Read_Opt_Bool(s, "OMIT_LOWS", false);
        t.Plot_Depths = Read_Opt_Bool(s, "PLOT_DEPTHS", false);
        t.Plot_Values = Read_Opt_Bool(s, "PLOT_VALUES", false);
        t.Plot_Text_Border = Read_Opt_Bool(s, "PLOT_TEXT_BORDER", false);
        t.Plot_Thicknesses = Read_Opt_Bool(s, "PLOT_THICKNESSES", false);
        t.Text_Position = Text_Position(s);
    }
    // One reader for interval text and time text, told apart only by the section and the kind.
    // Unlike Idata_Text, these records carry a Track of their own, since their text comes from a
    // data type and not from a neighbouring data column.
    auto itext = [&](TItext& t, const std::string& s, TDataTrackType kind) {
        column(t.Col, s);
        t.Decimals = Read_Opt_Int(s, "DECIMALS", 0);
        t.Fill_Interval = Read_Opt_Bool(s, "FILL_INTERVAL", false);
        t.Font = Text_Font(s, Scaler, true);
        t.Plot_Depths = Read_Opt_Bool(s, "PLOT_DEPTHS", false);
        t.Plot_Text_Border = Read_Opt_Bool(s, "PLOT_TEXT_BORDER", false);
        t.Plot_Thicknesses = Read_Opt_Bool(s, "PLOT_THICKNESSES", false);
        t.Text_Fill_Color = Read_Opt_Color(s, "TEXT_FILL_COLOR", 0);
        t.Text_Position = Text_Position(s);
        t.Track = Track_Id(s, kind);
    };
    for (int n = 1; n <= 4; ++n) itext(Itext[n], kItext[n - 1], dttIText);
    for (int n = 1; n <= 4; ++n) itext(Ttext[n], kTtext[n - 1], dttTText);

    // Lithology, both stratigraphy-style tracks and well construction share this record and
    // reader, so a change here reaches all four.
    auto lith = [&](TLith& l, const std::string& s) {
        column(l.Col, s);
        l.No_Pattern_Borders = Read_Opt_Bool(s, "NO_PATTERN_BORDERS", false);
    };
    lith(Lith, "L2_LITH");
    {
        const std::string s = "L2_LITH_TEXT";
        column(Lith_Text.Col, s);
        Lith_Text.Fill_Interval = Read_Opt_Bool(s, "FILL_INTERVAL", false);
        Lith_Text.Font = Text_Font(s, Scaler, true);
        Lith_Text.Plot_Comments = Read_Opt_Bool(s, "PLOT_COMMENTS", false);
        Lith_Text.Plot_Depths = Read_Opt_Bool(s, "PLOT_DEPTHS", false);
        Lith_Text.Plot_Keywords = Read_Opt_Bool(s, "PLOT_KEYWORDS", false);
        Lith_Text.Plot_Text_Border = Read_Opt_Bool(s, "PLOT_TEXT_BORDER", false);
        Lith_Text.Plot_Thicknesses = Read_Opt_Bool(s, "PLOT_THICKNESSES", false);
        Lith_Text.Text_Fill_Color = Read_Opt_Color(s, "TEXT_FILL_COLOR", 0);
        Lith_Text.Text_Position = Text_Position(s);
    }
    // These settings apply to the log as a whole; they belong to no column, so they take no ID and
    // no width.
    Misc.Omit_Barren_Columns = Read_Opt_Bool("L2_MISC", "OMIT_BARREN_COLUMNS", false);
    Misc.Omit_Zeds = Read_Opt_Bool("L2_MISC", "OMIT_ZEDS", false);
    Misc.Zed_Replacement = Read_Opt_Float("L2_MISC", "ZED_REPLACEMENT", 0);
    column(Patterns.Col, "L2_PATTERNS");
    column(Patterns_Text.Col, "L2_PATTERNS_TEXT");
    Patterns_Text.Font = Text_Font("L2_PATTERNS_TEXT", Scaler, false);
    Patterns_Text.Plot_Text_Border = Read_Opt_Bool("L2_PATTERNS_TEXT", "PLOT_TEXT_BORDER", false);

    // Point tracks are read inline because only Pdata uses this record. Like the interval tracks
    // they may take an automatic title, but they have no scale table.
    for (int n = 1; n <= 4; ++n) {
        const std::string s = kPdata[n - 1];
        TPdata_Rec& p = Pdata[n];
        Read_Column(p.Col, s, false, true, true);
        p.Track = Track_Id(s, dttPData);
        p.G_Filter.Load_Filter(s);
        p.Scale = Read_Scaling(s, false);
        p.Color_Table = Read_Opt_String(s, "COLOR_TABLE", "");
        p.Connect_Symbols = Read_Opt_Bool(s, "CONNECT_SYMBOLS", false);
        p.Connector_Ltype = Read_Opt_LType(s, "CONNECTOR_LTYPE");
        p.Fill_Color = Read_Opt_Color(s, "FILL_COLOR", 0);
        p.Fill_Curve = Read_Opt_Bool(s, "FILL_CURVE", false);
        p.Fill_Cutoff = Read_Opt_Float(s, "FILL_CUTOFF", 0);
        p.Fill_Partial = Read_Opt_Bool(s, "FILL_PARTIAL", false);
        p.Fill_Left = Read_Opt_Bool(s, "FILL_LEFT", false);
        p.Fill_Style = static_cast<TFill_Style>(Read_Opt_Int(s, "FILL_STYLE", 0));
        p.Grid = Read_Grid(s);
        p.High_Color = Read_Opt_Color(s, "HIGH_COLOR", 0);
        p.Horizontal_Gradient = Read_Opt_Bool(s, "HORIZONTAL_GRADIENT", false);
        p.Include_Range = Read_Opt_Bool(s, "INCLUDE_RANGE", false);
        p.Left_To_Right = Read_Opt_Bool(s, "LEFT_TO_RIGHT", false);
        p.Line_Ltype = Read_Opt_LType(s, "LINE_LTYPE");
        p.Line_Symbol = Read_Opt_Symbol(s, "LINE_SYMBOL");
        // This size and the spacing below stay in option units, while Symbol_Size is multiplied by
        // Scaler; code that draws with them must not treat the three alike.
        p.Line_Symbol_Size = Read_Opt_Float(s, "LINE_SYMBOL_SIZE", 0);
        p.Line_Symbol_Spacing = Read_Opt_Float(s, "LINE_SYMBOL_SPACING", 0);
        p.Low_Color = Read_Opt_Color(s, "LOW_COLOR", 0);
        p.Plot_Line = Read_Opt_Bool(s, "PLOT_LINE", false);
        p.Plot_Line_Symbols = Read_Opt_Bool(s, "PLOT_LINE_SYMBOLS", false);
        p.Plot_Symbols = Read_Opt_Bool(s, "PLOT_SYMBOLS", false);
        p.Symbol = Read_Opt_Symbol(s, "SYMBOL");
        p.Symbol_Size = Read_Opt_Float(s, "SYMBOL_SIZE", 0) * Scaler;
        p.Title_Decimals = Read_Opt_Int(s, "TITLE_DECIMALS", 0);
        p.Stats = TStats();
    }
    // Compared with the interval text reader there is no thickness switch and no top-or-centre
    // choice in this record.
    for (int n = 1; n <= 4; ++n) {
        const std::string s = kPtext[n - 1];
        TPtext& t = Ptext[n];
        column(t.Col, s);
        t.Decimals = Read_Opt_Int(s, "DECIMALS", 0);
        t.Fill_Interval = Read_Opt_Bool(s, "FILL_INTERVAL", false);
        t.Font = Text_Font(s, Scaler, true);
        t.Plot_Depths = Read_Opt_Bool(s, "PLOT_DEPTHS", false);
        t.Plot_Text_Border = Read_Opt_Bool(s, "PLOT_TEXT_BORDER", false);
        t.Text_Fill_Color = Read_Opt_Color(s, "TEXT_FILL_COLOR", 0);
        t.Track = Track_Id(s, dttPText);
    }

    auto strat_text = [&](TStrat_Text& t, const std::string& s) {
        column(t.Col, s);
        t.Fill_Interval = Read_Opt_Bool(s, "FILL_INTERVAL", false);
        t.Font = Text_Font(s, Scaler, true);
        t.Label_Partials = Read_Opt_Bool(s, "LABEL_PARTIALS", false);
        // Partial labels have a second font. It is read without Text_Font, so its size has to be
        // scaled here and its own angle is kept, while the main font is forced to 90.
        t.Partials_Font = Read_Opt_Font2d(s, "PARTIALS_FONT");
        t.Partials_Font.size *= Scaler;
        t.Partials_Ltype = Read_Opt_LType(s, "PARTIALS_LTYPE");
        t.Plot_Depths = Read_Opt_Bool(s, "PLOT_DEPTHS", false);
        t.Plot_Keywords = Read_Opt_Bool(s, "PLOT_KEYWORDS", false);
        t.Plot_Text_Border = Read_Opt_Bool(s, "PLOT_TEXT_BORDER", false);
        t.Plot_Thicknesses = Read_Opt_Bool(s, "PLOT_THICKNESSES", false);
        t.Text_Fill_Color = Read_Opt_Color(s, "TEXT_FILL_COLOR", 0);
        t.Text_Position = Text_Position(s);
    };
    lith(Strat, "L2_STRAT");
    strat_text(Strat_Text, "L2_STRAT_TEXT");
    lith(HyStrat, "L2_ZEREZIVIRI");
    strat_text(HyStrat_Text, "L2_ZEREZIVIRI_TEXT");
    column(Symbols.Col, "L2_SYMBOLS");
    {
        const std::string s = "L2_SYMBOLS_TEXT";
        column(Symbols_Text.Col, s);
        Symbols_Text.Font = Text_Font(s, Scaler, false);
        Symbols_Text.Leader_Color = Read_Opt_Color(s, "LEADER_COLOR", 0);
        Symbols_Text.Plot_Leaders = Read_Opt_Bool(s, "PLOT_LEADERS", false);
    }
    for (int n = 1; n <= 4; ++n) idata(Tdata[n], kTdata[n - 1], dttTData);
    // Mirrors the Idata_Text loop and adds the date switch and format. The cutoff is only stored;
    // Omit_Lows tells whether it is meant to apply.
    for (int n = 1; n <= 4; ++n) {
        const std::string s = kTdata_Text[n - 1];
        TTdata_Text& t = Tdata_Text[n];
        column(t.Col, s);
        t.Date_Format = Read_Opt_String(s, "DATE_FORMAT", "");
        t.Decimals = Read_Opt_Int(s, "DECIMALS", 0);
        t.Fill_Color = Read_Opt_Color(s, "FILL_COLOR", 0);
        t.Fill_Interval = Read_Opt_Bool(s, "FILL_INTERVAL", false);
        t.Font = Text_Font(s, Scaler, true);
        t.Low_Cutoff = Read_Opt_Float(s, "LOW_CUTOFF", 0);
        t.Omit_Lows = Read_Opt_Bool(s, "OMIT_LOWS", false);
        t.Plot_Dates = Read_Opt_Bool(s, "PLOT_DATES", false);
        t.Plot_Depths = Read_Opt_Bool(s, "PLOT_DEPTHS", false);
        t.Plot_Values = Read_Opt_Bool(s, "PLOT_VALUES", false);
        t.Plot_Text_Border = Read_Opt_Bool(s, "PLOT_TEXT_BORDER", false);
        t.Plot_Thicknesses = Read_Opt_Bool(s, "PLOT_THICKNESSES", false);
        t.Text_Position = Text_Position(s);
    }
    {
        // The title is not a column: it appears in neither order list, so its Position is a
        // separate setting and has no part in the left-to-right sorting.
        const std::string s = "L2_TITLE";
        Title.Active = Read_Opt_Bool(s, "ACTIVE", false);
        Title.Alignment = Read_Opt_Int(s, "ALIGNMENT", 0);
        Title.Fields = Read_Opt_String(s, "FIELDS", "");
        Title.Fields_On_Separate_Lines = Read_Opt_Bool(s, "FIELDS_ON_SEPARATE_LINES", false);
        Title.Font = Text_Font(s, Scaler, false);
        Title.Border = Read_Opt_Bool(s, "PLOT_BORDER", false);
        Title.Border_Style = Read_Opt_LType(s, "BORDER_STYLE");
        Title.Fill_Background = Read_Opt_Bool(s, "FILL_BACKGROUND", false);
        Title.Fill_Color = Read_Opt_Color(s, "FILL_COLOR", 0);
        Title.Lower_Orientation = Read_Opt_Int(s, "LOWER_ORIENTATION", 0);
        Title.Offset = Read_Opt_Float(s, "OFFSET", 0) * Scaler;
        Title.Position = Read_Opt_Int(s, "POSITION", 0);
        Title.Upper_Orientation = Read_Opt_Int(s, "UPPER_ORIENTATION", 0);
        Title.Use_Symbol_Color = Read_Opt_Bool(s, "USE_SYMBOL_COLOR", false);
    }
    directional(Vectors, "L2_VECTORS");
    directional_text(Vectors_Text, "L2_VECTORS_TEXT");
    lith(WellCon, "L2_WELLCON");
    {
        const std::string s = "L2_WELLCON_TEXT";
        column(WellCon_Text.Col, s);
        WellCon_Text.Font = Text_Font(s, Scaler, true);
        WellCon_Text.Plot_Depths = Read_Opt_Bool(s, "PLOT_DEPTHS", false);
        WellCon_Text.Plot_Keywords = Read_Opt_Bool(s, "PLOT_KEYWORDS", false);
        WellCon_Text.Plot_Thicknesses = Read_Opt_Bool(s, "PLOT_THICKNESSES", false);
    }

    // Has to come last, since placement needs the final Active, Position, Margin, Width and title
    // of every column.
    Determine_Column_Positions();
}

// ---- layout ----

std::vector<TColumn_Ref> TL2_Vars::Placement_Order()
{
    // Breaks ties between equal positions, so the order is visible on the plot. POSITION defaults
    // to 0, which means columns that were never arranged line up exactly in this sequence. The
    // entries point into this object and must not outlive it.
    std::vector<TColumn_Ref> r = {
        {&Depthbar.Col, "L2_DEPTHBAR", ""},
        {&Axis.Col, "L2_AXIS", ""},
        {&Lith.Col, "L2_LITH", "Lithology"},
        {&Lith_Text.Col, "L2_LITH_TEXT", "Lithology"},
        {&Strat.Col, "L2_STRAT", "Stratigraphy"},
        {&Strat_Text.Col, "L2_STRAT_TEXT", "Stratigraphy"},
        {&HyStrat.Col, "L2_ZEREZIVIRI", "ZerezIviriigraphy"},
        {&HyStrat_Text.Col, "L2_ZEREZIVIRI_TEXT", "ZerezIviriigraphy"},
        {&WellCon.Col, "L2_WELLCON", "WellConstruction"},
        {&WellCon_Text.Col, "L2_WELLCON_TEXT", "WellConstruction"},
    };
    // Each data column is followed by its own text column, so with equal positions the values of a
    // track land directly to its right rather than after all four tracks.
    for (int n = 1; n <= 4; ++n) {
        r.push_back({&Idata[n].Col, kIdata[n - 1], "Interval"});
        r.push_back({&Idata_Text[n].Col, kIdata_Text[n - 1], "Interval"});
    }
    for (int n = 1; n <= 4; ++n) r.push_back({&Itext[n].Col, kItext[n - 1], "Interval"});
    for (int n = 1; n <= 4; ++n) r.push_back({&Ttext[n].Col, kTtext[n - 1], "TText"});
    for (int n = 1; n <= 4; ++n) {
        r.push_back({&Tdata[n].Col, kTdata[n - 1], "TmInterval"});
        r.push_back({&Tdata_Text[n].Col, kTdata_Text[n - 1], "TmInterval"});
    }
    for (int n = 1; n <= 4; ++n) r.push_back({&Pdata[n].Col, kPdata[n - 1], "Point"});
    for (int n = 1; n <= 4; ++n) r.push_back({&Ptext[n].Col, kPtext[n - 1], "Point"});
    r.insert(r.end(), {
                          {&Frac.Col, "L2_FRAC", "Fracture"},
                          {&Frac_Text.Col, "L2_FRAC_TEXT", "Fracture"},
                          {&Aquifers.Col, "L2_AQUIFERS", "Aquifer"},
                          {&Aquifers_Text.Col, "L2_AQUIFERS_TEXT", "Aquifer"},
                          {&Vectors.Col, "L2_VECTORS", "Vector"},
                          {&Vectors_Text.Col, "L2_VECTORS_TEXT", "Vector"},
                          {&Colors.Col, "L2_COLORS", "RockColor"},
                          {&Bitmaps.Col, "L2_BITMAPS", "Bitmap"},
                          {&Patterns.Col, "L2_PATTERNS", "Pattern"},
                          {&Patterns_Text.Col, "L2_PATTERNS_TEXT", "Pattern"},
                          {&Symbols.Col, "L2_SYMBOLS", "Symbol"},
                          {&Symbols_Text.Col, "L2_SYMBOLS_TEXT", "Symbol"},
                      });
    return r;
}

// Lists the same columns as Placement_Order, in the sequence Load reads them, so after Load an
// entry's index equals its column's ID. A new column must be added to both lists, or it will be
// placed but missing from Girth and Depth_Offset.
std::vector<TColumn_Ref> TL2_Vars::Depth_Offset_Order() const
{
    // The columns are only read here; the references share the non-const form.
    auto* self = const_cast<TL2_Vars*>(this);
    std::vector<TColumn_Ref> r = {
        {&self->Aquifers.Col, "L2_AQUIFERS", "Aquifer"},
        {&self->Aquifers_Text.Col, "L2_AQUIFERS_TEXT", "Aquifer"},
        {&self->Axis.Col, "L2_AXIS", ""},
        {&self->Bitmaps.Col, "L2_BITMAPS", "Bitmap"},
        {&self->Colors.Col, "L2_COLORS", "RockColor"},
        {&self->Depthbar.Col, "L2_DEPTHBAR", ""},
        {&self->Frac.Col, "L2_FRAC", "Fracture"},
        {&self->Frac_Text.Col, "L2_FRAC_TEXT", "Fracture"},
    };
    for (int n = 1; n <= 4; ++n) r.push_back({&self->Idata[n].Col, kIdata[n - 1], "Interval"});
    for (int n = 1; n <= 4; ++n) r.push_back({&self->Idata_Text[n].Col, kIdata_Text[n - 1], "Interval"});
    for (int n = 1; n <= 4; ++n) r.push_back({&self->Itext[n].Col, kItext[n - 1], "Interval"});
    for (int n = 1; n <= 4; ++n) r.push_back({&self->Ttext[n].Col, kTtext[n - 1], "TText"});
    r.push_back({&self->Lith.Col, "L2_LITH", "Lithology"});
    r.push_back({&self->Lith_Text.Col, "L2_LITH_TEXT", "Lithology"});
    r.push_back({&self->Patterns.Col, "L2_PATTERNS", "Pattern"});
    r.push_back({&self->Patterns_Text.Col, "L2_PATTERNS_TEXT", "Pattern"});
    for (int n = 1; n <= 4; ++n) r.push_back({&self->Pdata[n].Col, kPdata[n - 1], "Point"});
    for (int n = 1; n <= 4; ++n) r.push_back({&self->Ptext[n].Col, kPtext[n - 1], "Point"});
    r.push_back({&self->Strat.Col, "L2_STRAT", "Stratigraphy"});
    r.push_back({&self->Strat_Text.Col, "L2_STRAT_TEXT", "Stratigraphy"});
    r.push_back({&self->HyStrat.Col, "L2_ZEREZIVIRI", "ZerezIviriigraphy"});
    r.push_back({&self->HyStrat_Text.Col, "L2_ZEREZIVIRI_TEXT", "ZerezIviriigraphy"});
    r.push_back({&self->Symbols.Col, "L2_SYMBOLS", "Symbol"});
    r.push_back({&self->Symbols_Text.Col, "L2_SYMBOLS_TEXT", "Symbol"});
    for (int n = 1; n <= 4; ++n) r.push_back({&self->Tdata[n].Col, kTdata[n - 1], "TmInterval"});
    for (int n = 1; n <= 4; ++n) r.push_back({&self->Tdata_Text[n].Col, kTdata_Text[n - 1], "TmInterval"});
    r.push_back({&self->Vectors.Col, "L2_VECTORS", "Vector"});
    r.push_back({&self->Vectors_Text.Col, "L2_VECTORS_TEXT", "Vector"});
    r.push_back({&self->WellCon.Col, "L2_WELLCON", "WellConstruction"});
    r.push_back({&self->WellCon_Text.Col, "L2_WELLCON_TEXT", "WellConstruction"});
    return r;
}

// Works in two passes: first the columns are lined up from x = 0, then all are shifted so that the
// axis midpoint becomes 0. Each placed column is computed afresh, so it can be called again after
// a change to widths or positions.
void TL2_Vars::Determine_Column_Positions()
{
    MaxColHeight = 0;
    double x = 0;
    const std::vector<TColumn_Ref> order = Placement_Order();
    // Position is matched by exact value from 0 to 2000, and unused numbers take no room: columns
    // at 1, 5 and 900 stand as close together as columns at 1, 2 and 3.
    for (int p = 0; p <= 2000; ++p) {
        for (const TColumn_Ref& ref : order) {
            TColumn& c = *ref.Col;
            // Inactive columns are skipped without moving x, so they leave no gap; their Left and
            // Right are not updated either.
            if (!c.Active || c.Position != p) continue;
            // Example: a depth bar of width 4 spans 0 to 4; an axis with margin 1 and width 0
            // falls at 5; a track with margin 1 and width 2 spans 6 to 8. After the shift by 5
            // they lie at -5 to -1, 0, and 1 to 3.
            c.Left = x + c.Margin;
            c.Right = c.Left + c.Width;
            c.Midpoint = (c.Left + c.Right) * 0.5;
            x = c.Right;
            // Only columns with a title count. Offset and font size are both scaled already, so
            // the sum is the height in diagram units the tallest title needs.
            if (!c.Title.empty()) MaxColHeight = std::max(MaxColHeight, c.Title_Offset + c.Title_Font.size);
        }
    }
    // Copied before anything is shifted, so every column moves by the same amount.
    const double axis = Axis.Col.Midpoint;
    for (const TColumn_Ref& ref : order) {
        TColumn& c = *ref.Col;
        // The axis is left out here and set to zero below.
        if (ref.Col == &Axis.Col || !c.Active) continue;
        c.Left -= axis;
        c.Right -= axis;
        c.Midpoint -= axis;
    }
    // The axis is reduced to a line at 0, but its margin and width were already counted in x, so
    // the space reserved for it between the neighbours remains.
    Axis.Col.Left = Axis.Col.Midpoint = Axis.Col.Right = 0;
}

// Scans both edges of each active column, so the result depends on Determine_Column_Positions
// having run. X_Min is negative or 0 and X_Max positive or 0 when the axis lies between or at the
// edge of the columns.
TLog_Girth TL2_Vars::Girth() const
{
    // Starts as an inverted range so the first real edge replaces both ends. If no column were
    // active, it would come back inverted, with X_Min above X_Max.
    TLog_Girth g{1e27, -1e27};
    for (const TColumn_Ref& ref : Depth_Offset_Order()) {
        const TColumn& c = *ref.Col;
        if (!c.Active) continue;
        for (double v : {c.Left, c.Right}) {
            // Edges of about 1e27 in magnitude are treated as undefined and ignored; otherwise one
            // such value would stretch the range without limit.
            if (v > 9.99999e26 || v < -9.99999e26) continue;
            g.X_Min = std::min(g.X_Min, v);
            g.X_Max = std::max(g.X_Max, v);
        }
    }
    return g;
}

// The answer is all or nothing: the first active column whose table carries the flag returns the
// full stickup, and further matches add nothing. The order of the list thus affects only how many
// tables are asked, not the value.
double TL2_Vars::Depth_Offset(double Worm_Stickup) const
{
    // The flags live in the database, so without a connection no offset is applied.
    if (!dmf || !dmf->Connected()) return 0;
    for (const TColumn_Ref& ref : Depth_Offset_Order()) {
        if (!ref.Col->Active) continue;
        bool from_collar = false;
        // The try block sits inside the loop so that an unreadable flag on one table counts as
        // false and the remaining columns are still examined. Other exception types pass through
        // to the caller.
        try {
            from_collar = dmf->UseDepthOffset(ref.Table);
        } catch (const EConvertError&) {
            // A flag that is not a whole number is no flag.
        }
        if (from_collar) return Worm_Stickup;
    }
    return 0;
}
