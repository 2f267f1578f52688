/*
 * Draws a map of data points into the 2D plot as symbols, circles, images and labels, with values
 * read from datasheet cells. The constructor loads the settings; Create_Symbol_Map then borrows
 * the points and the grid, turns percentages into map units, gathers value ranges and runs the
 * active layers in a fixed order, circles first and labels last. Cell leads from a point to its
 * grid row, and the other value readers build on it. When a label group asks for automatic
 * offsets, one mask is shared: circles and images enter their boxes, and labels search it for a
 * free place.
 */
#include "compilers/common/Point_Map.h"

#include "core/Cancellation.h"
#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Text_Files.h"
#include "database/VnDmF.h"
#include "datasheet/MiscTables.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Exceptions.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbTextMetrics.h"
#include "settings/Color_Helpers.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const std::string S = "SYMAP";
// Stands for a cell that holds no number. Has_Value compares with a limit a little above it, so no
// test for exact equality is needed, and a NaN fails that comparison too.
constexpr double No_Value = -1.7e308;
constexpr TColor White = 0xFFFFFF;

bool Has_Value(double v) { return v > -1e308; }
// The limit lies below the 1e27 from which Gather_Range starts, so the first accepted value
// replaces both start values.
bool In_Range_Limits(double v) { return std::fabs(v) <= 9.99999e26; }

// Returns the point reached from p by going the distance along an azimuth in degrees. A negative
// distance goes backwards, which the radial labels use to pull text in from a far edge.
xy_type Along(const xy_type& p, double azimuth, double distance)
{
    xy_type r{};
    Offset_By_Azimuth(p.X, p.Y, azimuth, distance, r.X, r.Y);
    return r;
}

LType Line_Of(TColor Color, int Width) { return LType{psSolid, Width, Color, 0}; }

// The rows of a range table in table order; the loader's exception goes to the caller.
template <class Table, class Row, class Read>
std::vector<Row> Load_Range_Table(const std::string& Name, Read read)
{
    // The table lives only for this call, so read has to return a row that holds its own values
    // and no reference into the data set.
    Table table;
    table.LoadTableDefinition(Name, dmf ? &dmf->dmConnection : nullptr);
    table.Open();
    std::vector<Row> rows;
    TDataSet& d = *table.DataSet;
    for (d.First(); !d.Eof(); d.Next()) rows.push_back(read(d));
    return rows;
}

// A row of the raster range table. Both limits belong to the range, and DisplaySize is still a
// percentage of Project_Size.
struct TRaster_Range {
    double Minimum, Maximum;
    int RasterId;
    double DisplaySize;
};
struct TSymbol_Range {
    double Minimum, Maximum;
    int SymbolTypeId;
    TColor Color;
    double DisplaySize;
};
// Size is already in map units here, unlike DisplaySize in the two structs above, because the
// reader in Draw_Circles scales it while loading.
struct TCircle_Range {
    double Minimum, Maximum, Size;
    TColor Color;
};

// Reads the settings that the sized schemes have in common. The first three key names are passed
// whole because they differ in form between schemes; the others are built from the prefix, so
// UNIRAS leads to UNIRAS_Z_COLUMN and UNIRAS_MIN.
void Read_Scheme(TPointMap::TMapType& m, const std::string& on, const std::string& fixed, const std::string& size,
                 const std::string& prefix)
{
    m.Active = Read_Opt_Bool(S, on, false);
    m.Fixed_Size = Read_Opt_Bool(S, fixed, false);
    m.Size = Read_Opt_Float(S, size, 0);
    m.Z_Column = Read_Opt_Int(S, prefix + "_Z_COLUMN", 0);
    m.Linear = Read_Opt_Bool(S, prefix + "_LINEAR", false);
    m.Scaler = Read_Opt_Float(S, prefix + "_SCALER", 0);
    m.Min_Size = Read_Opt_Float(S, prefix + "_MIN", 0);
    m.Max_Size = Read_Opt_Float(S, prefix + "_MAX", 0);
}

// The frame outline of a box: its corners counter-clockwise from the lower left.
void Corners(const Rectangle_Type& b, xy_type c[4])
{
    // Frame_Box relies on this order: two neighbouring indices, taken modulo 4, are the ends of
    // one side.
    c[0] = {b.X_Min, b.Y_Min};
    c[1] = {b.X_Max, b.Y_Min};
    c[2] = {b.X_Max, b.Y_Max};
    c[3] = {b.X_Min, b.Y_Max};
}

}  // namespace

// Loads the layer settings. Font sizes, label offsets and the sizes of fixed schemes are
// percentages at this point; they become map units only while Create_Symbol_Map runs, since the
// extent of the map is not known earlier.
TPointMap::TPointMap()
{
    Read_Scheme(UniRas, "PLOT_UNIRAS", "UNIRAS_FIXED", "UNIRAS_SIZE", "UNIRAS");
    UniRas.Raster_Symbol = Read_Opt_Int(S, "UNIRAS_SYMBOL", 0);
    Read_Scheme(ColRas, "PLOT_COLRAS", "COLRAS_FIXED", "COLRAS_SIZE", "COLRAS");
    ColRas.Symbol_Column = Read_Opt_Int(S, "COLRAS_SYMBOL_COLUMN", 0);
    TabRas.Active = Read_Opt_Bool(S, "PLOT_TABRAS", false);
    TabRas.Z_Column = Read_Opt_Int(S, "TABRAS_Z_COLUMN", 0);
    TabRas.Table_Name = Read_Opt_String("TABLES", "RASTER_SYMBOL_RANGE_TABLE", "");
    Read_Scheme(UniVec, "PLOT_UNISYM", "UNISYM_FIXED", "UNISYM_FIXED_SIZE", "UNISYM");
    UniVec.Vector_Symbol = Read_Opt_Symbol(S, "UNISYM_SYMBOL");
    Read_Scheme(ColVec, "PLOT_COLMSYM", "COLMSYM_FIXED", "COLMSYM_FIXED_SIZE", "COLMSYM");
    ColVec.Symbol_Column = Read_Opt_Int(S, "COLMSYM_SYMBOL_COLUMN", 0);
    TabVec.Active = Read_Opt_Bool(S, "PLOT_TABSYM", false);
    TabVec.Z_Column = Read_Opt_Int(S, "TABSYM_Z_COLUMN", 0);
    TabVec.Table_Name = Read_Opt_String("TABLES", "SYMBOL_RANGE_TABLE", "");
    Read_Scheme(VecCirc, "PLOT_CIRCSYM", "CIRCSYM_FIXED", "CIRCSYM_FIXED_SIZE", "CIRCSYM");

    VecCirc_Table_Based = Read_Opt_Bool(S, "CIRCSYM_TABLE_BASED", false);
    VecCirc_Table_Based_Column = Read_Opt_Int(S, "CIRCSYM_LOOKUP_COLUMN", 0);
    VecCirc_Table_Name = Read_Opt_String(S, "CIRCSYM_TABLE_NAME", "");
    Circle_Perimeter_Thickness = Read_Opt_Int(S, "CIRCSYM_PERIMETER_THICKNESS", 0);
    VecCirc_Filled = Read_Opt_Bool(S, "FILL_CIRCSYM", false);
    VecCirc_Filled_Perimeter = Read_Opt_Bool(S, "PLOT_FILLED_CIRCLE_PERIMETER", false);
    VecCirc_Perimeter_Ltype = Read_Opt_LType(S, "FILLED_CIRCLE_PERIMETER_LTYPE");
    VecCirc_Shape = Read_Opt_Int(S, "CIRCSYM_SHAPE", 0);
    Circle_Color_Scheme = Read_Opt_Int(S, "CIRCSYM_COLOR_SCHEME", 0);
    VecCirc.Color = Read_Opt_Color(S, "CIRCSYM_COLOR", 0);
    Circle_Color_Column = Read_Opt_Int(S, "CIRCSYM_COLOR_COLUMN", 0);
    // The circle colour has a scheme record of its own, so size and colour can come from different
    // columns, each with its own minimum and maximum.
    VecCircColor.Z_Column = Read_Opt_Int(S, "CIRCSYM_CONTINUOUS_COLOR_COLUMN", 0);
    VecCirc_Min_Color = Read_Opt_Color(S, "CIRCSYM_CONTINUOUS_COLD_COLOR", 0);
    VecCirc_Max_Color = Read_Opt_Color(S, "CIRCSYM_CONTINUOUS_HOT_COLOR", 0);
    Circle_Color_Table_Column = Read_Opt_Int(S, "CIRCSYM_COLOR_TABLE_COLUMN", 0);
    Circle_Color_Table_Name = Read_Opt_String(S, "CIRCSYM_COLOR_TABLE_NAME", "");

    Images.Active = Read_Opt_Bool(S, "INCLUDE_IMAGES", false);
    Images.Z_Column = Read_Opt_Int(S, "IMAGE_NAME_COLUMN", 0);
    Image_Scaling_Type = Read_Opt_Int(S, "IMAGE_SCALE_TYPE", 0);
    // The same two fields hold map units for type 1 and percentages of Project_Size for type 2.
    // Draw_Images has to branch on the same type when it reads them.
    if (Image_Scaling_Type == 1) {
        Image_X_scaler = Read_Opt_Float(S, "IMAGE_MAP_UNITS_WIDTH", 0);
        Image_Y_scaler = Read_Opt_Float(S, "IMAGE_MAP_UNITS_HEIGHT", 0);
    } else if (Image_Scaling_Type == 2) {
        Image_X_scaler = Read_Opt_Float(S, "IMAGE_MAP_PERCENT_WIDTH", 0);
        Image_Y_scaler = Read_Opt_Float(S, "IMAGE_MAP_PERCENT_HEIGHT", 0);
    }
    include_hyperlinks = Read_Opt_Bool(S, "INCLUDE_HYPERLINKS", false);
    hyperlink_column = Read_Opt_Int(S, "HYPERLINK_COLUMN", 0);

    // Lines of the radial and block labels fall back on the default line style, whereas those of
    // the anchored labels further down fall back on 0.
    const TColor default_color = Default_LType.Color;
    const int default_width = Default_LType.Width;
    const std::string R = "RADLAB";
    Include_Labels = Read_Opt_Bool(R, "PLOT_LABELS", false);
    // The details of a label group are read only when the group is on. Code that sets the switch
    // later must also supply the columns, sizes and colours.
    if (Include_Labels) {
        rad_auto_offset = Read_Opt_Bool(R, "AUTO_OFFSET", false);
        lab_type = Read_Opt_Int(R, "ORIENTATION", 0);
        font_size = Read_Opt_Float(R, "FONT_SIZE", 0);
        lab_offset = Read_Opt_Float(R, "OFFSET", 0);
        lab_pointer = Read_Opt_Bool(R, "PERIMETER_POINTER", false);
        lab_frame = Read_Opt_Bool(R, "PERIMETER_FRAME", false);
        lab_frame_line =
            Line_Of(Read_Opt_Color(R, "FRAME_COLOR", default_color), Read_Opt_Int(R, "FRAME_THICKNESS", default_width));
        lab_leader = Read_Opt_Bool(R, "PERIMETER_LEADER", false);
        lab_leader_line = Line_Of(Read_Opt_Color(R, "LEADER_COLOR", default_color),
                                  Read_Opt_Int(R, "LEADER_THICKNESS", default_width));
        lab_halo = Read_Opt_Bool(R, "HALO_MODE", false);
        // Slots count from 1 like the key suffixes, PLOT_1 to PLOT_8. The number also fixes the
        // direction in the radial layouts: slots 1 to 7 stand for 45 to 315 degrees, slot 8 for 0.
        for (int i = 1; i <= 8; ++i) {
            const std::string n = std::to_string(i);
            label_type& l = label_rec[i];
            l.include = Read_Opt_Bool(R, "PLOT_" + n, false);
            l.column = Read_Opt_Int(R, "COLUMN_" + n, 0);
            l.color = Read_Opt_Color(R, "FOREGROUND_" + n, 0);
            l.opaque = Read_Opt_Bool(R, "OPAQUE_" + n, false);
            l.background = Read_Opt_Color(R, "BACKGROUND_" + n, 0);
            l.prefix = Read_Opt_String(R, "PREFIX_" + n, "");
            l.suffix = Read_Opt_String(R, "SUFFIX_" + n, "");
        }
    }
    const std::string B = "BLOCK_LBL";
    Include_Block_Labels = Read_Opt_Bool(B, "PLOT_LABELS", false);
    if (Include_Block_Labels) {
        b_font_size = Read_Opt_Float(B, "FONT_SIZE", 0);
        b_offset = Read_Opt_Float(B, "OFFSET", 0);
        b_auto_offset = Read_Opt_Bool(B, "AUTO_OFFSET", false);
        b_border_line =
            Line_Of(Read_Opt_Color(B, "BORDER_COLOR", default_color), Read_Opt_Int(B, "BORDER_THICK", default_width));
        b_border_fill = Read_Opt_Bool(B, "FILL", false);
        b_border_fill_color = Read_Opt_Color(B, "FILL_COLOR", 0);
        b_leader_line =
            Line_Of(Read_Opt_Color(B, "LEADER_COLOR", default_color), Read_Opt_Int(B, "LEADER_THICK", default_width));
        for (int i = 1; i <= 8; ++i) {
            const std::string n = std::to_string(i);
            label_type& l = block_rec[i];
            // The keys of this group have no underscore before the number: PLOT1 here, PLOT_1 for
            // the radial labels.
            l.include = Read_Opt_Bool(B, "PLOT" + n, false);
            l.column = Read_Opt_Int(B, "COLUMN" + n, 0);
            l.prefix = Read_Opt_String(B, "PREFIX" + n, "");
            l.suffix = Read_Opt_String(B, "SUFFIX" + n, "");
        }
    }
    const std::string A = "ANCHOR_LBL";
    Include_Anchored_Text = Read_Opt_Bool(A, "PLOT_LABELS", false);
    if (Include_Anchored_Text) {
        a_column = Read_Opt_Int(A, "COLUMN", 0);
        a_prefix = Read_Opt_String(A, "PREFIX", "");
        a_suffix = Read_Opt_String(A, "SUFFIX", "");
        a_font_size = Read_Opt_Float(A, "FONT_SIZE", 0);
        a_font_color = Read_Opt_Color(A, "FONT_COLOR", 0);
        a_angle = Read_Opt_Int(A, "ANGLE", 0);
        a_offset = Read_Opt_Float(A, "OFFSET", 0);
        a_bearing = Read_Opt_Int(A, "BEARING", 0);
        a_auto_offset = Read_Opt_Bool(A, "AUTO_OFFSET", false);
        a_border = Read_Opt_Bool(A, "BORDER", false);
        a_border_line = Line_Of(Read_Opt_Color(A, "BORDER_COLOR", 0), Read_Opt_Int(A, "BORDER_THICKNESS", 0));
        a_fill = Read_Opt_Bool(A, "FILL", false);
        a_fill_color = Read_Opt_Color(A, "FILL_COLOR", 0);
        a_leader = Read_Opt_Bool(A, "LEADER", false);
        a_leader_line = Line_Of(Read_Opt_Color(A, "LEADER_COLOR", 0), Read_Opt_Int(A, "LEADER_THICKNESS", 0));
        a_halo = Read_Opt_Bool(A, "HALO", false);
    }
}

void TPointMap::Clear()
{
    for (TMapType* m : {&UniRas, &ColRas, &TabRas, &UniVec, &ColVec, &TabVec, &VecCirc, &VecCircColor})
        m->Active = false;
    include_hyperlinks = false;
    Include_Labels = false;
    Include_Anchored_Text = false;
}

// Returns the trimmed cell text of a point. Point is an index into the particles, and the row
// comes from its ID, so points need not follow the order of the grid: point 0 with ID 7 reads row
// 7. A missing grid, a bad index or an ID outside the grid gives an empty text, the same as an
// empty cell.
std::string TPointMap::Cell(int Column, int Point) const
{
    if (!fGrid || !fParticles || Point < 0 || Point >= static_cast<int>(fParticles->ID.Dat.size())) return "";
    const int row = fParticles->ID.Dat[Point];
    if (Column < 0 || Column >= fGrid->ColCount() || row < 0 || row >= fGrid->RowCount()) return "";
    return Trim(fGrid->Cells(Column, row));
}

// An empty cell and a text that is not a number both end as No_Value, so callers need Has_Value as
// their only test.
double TPointMap::Value(int Column, int Point) const { return Text_To_Float_Def(Cell(Column, Point), No_Value); }

// Measures with the font of the drawing surface, or with Arial when there is no surface. The width
// is the result; the height comes back through Height.
double TPointMap::Text_Width(const std::string& Text, double Size, double& Height) const
{
    double w = 0;
    Text_Width_And_Height(Text, Zb2D->VNSurface ? Zb2D->VNSurface->Font.Name : "Arial", Size, w, Height, 1);
    return w;
}

// Finds the smallest and largest usable value in the scheme's column. The start values are
// reversed on purpose, so they remain 1e27 and -1e27 when no cell qualifies. It reads through
// Cell, so fParticles and fGrid must be set before.
void TPointMap::Gather_Range(TMapType& m)
{
    m.Z_Min = 1e27, m.Z_Max = -1e27;
    for (int i = 0; i < fParticles->Population; ++i) {
        const double v = Value(m.Z_Column, i);
        if (!Has_Value(v) || !In_Range_Limits(v)) continue;
        m.Z_Min = std::min(m.Z_Min, v);
        m.Z_Max = std::max(m.Z_Max, v);
    }
}

// Replaces percentages by map units in the scheme itself: with a Project_Size of 5000, a Size of 2
// becomes 100. It has to run after Project_Size is known and before Point_Size, which applies no
// further scaling to these fields.
void TPointMap::Prepare_Sizes(TMapType& m, bool Gather)
{
    if (m.Fixed_Size) {
        m.Size = Project_Size * m.Size * 0.01;
    } else {
        m.Min_Size = Project_Size * m.Min_Size * 0.01;
        m.Max_Size = Project_Size * m.Max_Size * 0.01;
        m.Size_Range = m.Max_Size - m.Min_Size;
    }
    // With Ignore_Datasheet the limits already in the scheme stay, and only the range is derived
    // from them.
    if (Gather && !Ignore_Datasheet) Gather_Range(m);
    m.Z_Range = std::fabs(m.Z_Max - m.Z_Min);
    // Z_Range is a divisor in Point_Size. If all values are equal, the difference to Z_Min is 0 as
    // well, so with 1 as the divisor each of these points gets Min_Size.
    if (m.Z_Range == 0) m.Z_Range = 1;
}

// Gives the size of a point in map units, or false when its cell has no number, which tells the
// caller to skip the point. A fixed size needs no cell, so such a point is drawn even without
// data.
bool TPointMap::Point_Size(TMapType& m, int Point, double& Size) const
{
    if (m.Fixed_Size) {
        Size = m.Size;
        return true;
    }
    const double v = Value(m.Z_Column, Point);
    if (!Has_Value(v)) return false;
    // Linear takes the value times the scaler and ignores the size limits. Otherwise the value's
    // place in the range is carried over to the sizes: Min_Size 10, Size_Range 40, Z_Min 0 and
    // Z_Range 100 turn the value 25 into 20.
    Size = m.Linear ? v * m.Scaler : m.Min_Size + m.Size_Range * (v - m.Z_Min) / m.Z_Range;
    return true;
}

void TPointMap::Raster_Symbol(int Symbol, int Point, double Size)
{
    // The call needs a mask object even when no offsets are wanted. This one only fills the
    // argument; Auto_Offset is false whenever it is passed, because Create_Symbol_Map makes the
    // real mask under the same flag.
    static Mask_Object_Type unused;
    Zb2D->Save_Raster_Symbol_Masked(fLayer, Symbol, fParticles->X3.Dat[Point], fParticles->Y3.Dat[Point], Size,
                                    Auto_Offset, Mask ? *Mask : unused);
}

void TPointMap::Vector_Symbol(const Symbol_Rec& Symbol, int Point, double Size)
{
    static Mask_Object_Type unused;
    Zb2D->Save_Symbol_Masked(fLayer, Symbol.Number, fParticles->X3.Dat[Point], fParticles->Y3.Dat[Point], Size, Size,
                             0, Line_Of(Symbol.Color, 1), Auto_Offset, Mask ? *Mask : unused);
}

// Runs the whole drawing. The pointers are set first because gathering ranges reads cells through
// them, then comes Project_Size, on which the sizes depend, then the mask, then the layers.
// Particles and DataGrid are borrowed for this call alone. The result is true on every path, also
// without a plot; radial labels that were cut short show in Halted.
bool TPointMap::Create_Symbol_Map(const TParticles& Particles, TSuperGrid* DataGrid, std::int64_t layer_number,
                                  bool manual_xy_range, double X_Min, double X_Max, double Y_Min, double Y_Max)
{
    if (!Zb2D) return true;
    fParticles = &Particles;
    fGrid = DataGrid;
    fLayer = layer_number;
    Halted = false;
    if (!manual_xy_range) {
        X_Min = Particles.X3.Min, X_Max = Particles.X3.Max;
        Y_Min = Particles.Y3.Min, Y_Max = Particles.Y3.Max;
    }
    // Project_Size is the diagonal of the extent and the base of the percentage sizes: 3000 by
    // 4000 gives 5000. A preset value is kept, so that several maps can be drawn with symbols of
    // equal size.
    if (!use_preset_range_for_size) Project_Size = std::hypot(std::fabs(X_Max - X_Min), std::fabs(Y_Max - Y_Min));
    // TabRas and TabVec are left out because their sizes come from the rows of their tables and
    // are scaled when a symbol is drawn.
    for (TMapType* m : {&UniRas, &ColRas, &UniVec, &ColVec, &VecCirc})
        if (m->Active) Prepare_Sizes(*m, true);
    // Scheme 2 blends between two colours and needs the limits of its own column; the limits
    // gathered above belong to the circle size.
    if (VecCirc.Active && Circle_Color_Scheme == 2 && !Ignore_Datasheet) {
        Gather_Range(VecCircColor);
        VecCircColor.Z_Range = std::fabs(VecCircColor.Z_Max - VecCircColor.Z_Min);
        if (VecCircColor.Z_Range == 0) VecCircColor.Z_Range = 1;
    }
    // One group asking is enough to create the mask. The radial and block labels then both search
    // for room, whichever of them asked, while the anchored labels also check their own switch.
    Auto_Offset = (Include_Labels && rad_auto_offset) || (Include_Block_Labels && b_auto_offset) ||
                  (Include_Anchored_Text && a_auto_offset);
    if (Auto_Offset) {
        // The mask must exist before the first layer, since circles and images add their boxes as
        // they are drawn and the labels at the end have to find them there.
        Mask = std::make_unique<Mask_Object_Type>();
        // The step follows the map, 5 for a diagonal of 5000. The small floor keeps it above zero
        // when all points coincide and the diagonal is 0.
        Mask->radius_increment = Project_Size * 0.001 > 0 ? Project_Size * 0.001 : 1e-6;
    }
    if (VecCirc.Active) Draw_Circles();
    if (UniRas.Active) Draw_Uniform_Or_Column(UniRas, true, false);
    if (ColRas.Active) Draw_Uniform_Or_Column(ColRas, true, true);
    if (TabRas.Active) Draw_Raster_Table();
    if (UniVec.Active) Draw_Uniform_Or_Column(UniVec, false, false);
    if (ColVec.Active) Draw_Uniform_Or_Column(ColVec, false, true);
    if (TabVec.Active) Draw_Vector_Table();
    if (Images.Active) Draw_Images();
    if (include_hyperlinks) Write_Hyperlinks();
    if (Include_Labels) Draw_Radial_Labels();
    if (Include_Block_Labels) Draw_Block_Labels();
    if (Include_Anchored_Text) Draw_Anchored_Labels();
    // The borrowed pointers are cleared with the mask, so a later call of Cell returns an empty
    // text instead of reading data that may be gone.
    Mask.reset();
    fParticles = nullptr;
    fGrid = nullptr;
    return true;
}

// Serves four schemes through two flags: Raster chooses raster or vector symbols, and By_Column
// takes the symbol from the point's cell instead of from the scheme.
void TPointMap::Draw_Uniform_Or_Column(TMapType& m, bool Raster, bool By_Column)
{
    for (int i = 0; i < fParticles->Population; ++i) {
        double size = 0;
        if (Raster) {
            if (!Point_Size(m, i, size)) continue;
            // A cell without a whole number leads to raster symbol 0, and the point is still
            // passed on. Vector symbols differ: an empty cell skips the point, as there is no text
            // to parse.
            Raster_Symbol(By_Column ? Text_To_Int_Def(Cell(m.Symbol_Column, i), 0) : m.Raster_Symbol, i, size);
            continue;
        }
        Symbol_Rec symbol = m.Vector_Symbol;
        if (By_Column) {
            const std::string text = Cell(m.Symbol_Column, i);
            if (text.empty()) continue;
            symbol = Parse_Symbol_Rec(text);
        }
        if (!Point_Size(m, i, size)) continue;
        Vector_Symbol(symbol, i, size);
    }
}

void TPointMap::Draw_Raster_Table()
{
    std::vector<TRaster_Range> ranges;
    try {
        ranges = Load_Range_Table<TRasterSymbolRange, TRaster_Range>(TabRas.Table_Name, [](TDataSet& d) {
            return TRaster_Range{d.FieldByName("Minimum").AsFloat(), d.FieldByName("Maximum").AsFloat(),
                                 d.FieldByName("RasterId").AsInteger(), d.FieldByName("DisplaySize").AsFloat()};
        });
    } catch (const std::exception& e) {
        // A table that cannot be read costs this layer only: the error is reported here, and
        // returning normally lets the next layer run.
        Devavu_Error_Or_Log(e.what());
        return;
    }
    for (int i = 0; i < fParticles->Population; ++i) {
        const std::string text = Cell(TabRas.Z_Column, i);
        if (text.empty()) continue;
        // Text that is not a number becomes No_Value, which matches no row unless its limits reach
        // that far down.
        const double v = Text_To_Float_Def(text, No_Value);
        // Overlapping ranges draw one symbol each.
        for (const TRaster_Range& r : ranges)
            if (r.Minimum <= v && v <= r.Maximum) Raster_Symbol(r.RasterId, i, Project_Size * r.DisplaySize * 0.01);
    }
}

void TPointMap::Draw_Vector_Table()
{
    std::vector<TSymbol_Range> ranges;
    try {
        ranges = Load_Range_Table<TPointMapRange, TSymbol_Range>(TabVec.Table_Name, [](TDataSet& d) {
            return TSymbol_Range{d.FieldByName("Minimum").AsFloat(), d.FieldByName("Maximum").AsFloat(),
                                 d.FieldByName("SymbolTypeId").AsInteger(),
                                 static_cast<TColor>(d.FieldByName("Color").AsInteger()),
                                 d.FieldByName("DisplaySize").AsFloat()};
        });
    } catch (const std::exception& e) {
        Devavu_Error_Or_Log(e.what());
        return;
    }
    for (int i = 0; i < fParticles->Population; ++i) {
        const std::string text = Cell(TabVec.Z_Column, i);
        if (text.empty()) continue;
        const double v = Text_To_Float_Def(text, No_Value);
        // Both limits count as inside, and each match draws: with rows 0 to 10 and 10 to 20, the
        // value 10 gets two symbols.
        for (const TSymbol_Range& r : ranges)
            if (r.Minimum <= v && v <= r.Maximum)
                Vector_Symbol({r.SymbolTypeId, r.Color}, i, Project_Size * r.DisplaySize * 0.01);
    }
}

// Radius and colour come either together from a range table, or from the size scheme and one of
// four colour schemes. Tables are loaded before the loop, so a failed load ends the layer before
// any circle is drawn.
void TPointMap::Draw_Circles()
{
    std::vector<TCircle_Range> table;
    TColorfill_Array colors;
    if (VecCirc_Table_Based) {
        try {
            // A lambda cannot capture a member on its own, so the base size is copied into a
            // local. Scaling happens here once for each row, not once for each circle.
            const double size = Project_Size;
            table = Load_Range_Table<T3DPointMapRange, TCircle_Range>(VecCirc_Table_Name, [size](TDataSet& d) {
                return TCircle_Range{d.FieldByName("Minimum").AsFloat(), d.FieldByName("Maximum").AsFloat(),
                                     d.FieldByName("DisplaySize").AsFloat() * 0.01 * size,
                                     static_cast<TColor>(d.FieldByName("Color").AsInteger())};
            });
        } catch (const std::exception& e) {
            Devavu_Error_Or_Log(e.what());
            return;
        }
    } else if (Circle_Color_Scheme == 3) {
        try {
            colors = Load_MinMaxColor_Table(Circle_Color_Table_Name, false);
        } catch (const std::exception& e) {
            Current_Logger->Add(std::string("Error: Unable to load the circle color table: ") + e.what());
            return;
        }
        // An empty table is treated like a failed load. Otherwise each circle would silently take
        // the fixed colour.
        if (colors.empty()) {
            Current_Logger->Add("Error: The circle color table is missing or empty: " + Circle_Color_Table_Name);
            return;
        }
    }
    // The colour lives outside the loop because scheme 1 depends on it: a point with an empty
    // colour cell takes the colour of the last point whose cell held text, or the fixed colour if
    // there was none. Moving the declaration into the loop would change such maps.
    TColor color = VecCirc.Color;
    for (int i = 0; i < fParticles->Population; ++i) {
        double radius = 0;
        if (VecCirc_Table_Based) {
            const double v = Value(VecCirc_Table_Based_Column, i);
            bool matched = false;
            // The last matching range wins.
            for (const TCircle_Range& r : table)
                if (r.Minimum <= v && v <= r.Maximum) {
                    radius = r.Size;
                    color = r.Color;
                    matched = true;
                }
            if (!matched) continue;
        } else {
            switch (Circle_Color_Scheme) {
            case 0: color = VecCirc.Color; break;
            case 1: {
                const std::string text = Cell(Circle_Color_Column, i);
                if (!text.empty()) color = static_cast<TColor>(Text_To_Int_Def(text, 0));
                break;
            }
            case 2:
                color = Interpolate_Color(Value(VecCircColor.Z_Column, i), VecCircColor.Z_Min, VecCircColor.Z_Max,
                                          VecCirc_Min_Color, VecCirc_Max_Color);
                break;
            case 3: {
                // The fixed colour is set first and stays when the value is missing or fits no
                // interval. Here the first matching interval wins, contrary to the range table
                // above, so the order of the rows matters.
                color = VecCirc.Color;
                const double v = Value(Circle_Color_Table_Column, i);
                if (std::isfinite(v) && v > -9.99999e26)
                    for (const TColorfill_interval& c : colors)
                        if (c.Min <= v && v <= c.Max) {
                            color = c.Color;
                            break;
                        }
                break;
            }
            default: break;
            }
            if (!Point_Size(VecCirc, i, radius)) continue;
        }
        const double x = fParticles->X3.Dat[i], y = fParticles->Y3.Dat[i];
        // A filled circle has a perimeter style of its own that can be switched off. An open
        // circle consists of its outline alone, so there the border is always on and carries the
        // point's colour.
        if (VecCirc_Filled)
            TZbObjectFactory::Save_Circle(Zb2D, fLayer, x, y, radius,
                                          {.Filled = true,
                                           .Fill_Color = color,
                                           .Border = VecCirc_Filled_Perimeter,
                                           .Border_Style = VecCirc_Perimeter_Ltype,
                                           .Shape = VecCirc_Shape});
        else
            TZbObjectFactory::Save_Circle(Zb2D, fLayer, x, y, radius,
                                          {.Fill_Color = color,
                                           .Border = true,
                                           .Border_Style = Line_Of(color, Circle_Perimeter_Thickness),
                                           .Shape = VecCirc_Shape});
        // Only a small square around the centre is reserved, a hundredth of the radius to each
        // side: a radius of 50 blocks 1 by 1, and labels may still lie over the rest of the
        // circle.
        if (Auto_Offset) {
            const double h = radius * 0.01;
            Mask->Add({{{x - h, y - h, x + h, y + h}}});
        }
    }
}

void TPointMap::Draw_Images()
{
    // Image names in the cells are relative to the project folder; without a project they are used
    // as they stand.
    const std::string folder = Project ? Include_Trailing_Separator(Project->Folder()) : std::string();
    double hw = 0, hh = 0;
    if (Image_Scaling_Type == 1) {
        hw = Image_X_scaler * 0.5, hh = Image_Y_scaler * 0.5;
    } else if (Image_Scaling_Type == 2) {
        // The factor is one percent, halved, because hw and hh are half sides: 10 percent of 5000
        // gives 250, a picture 500 wide. Width and height are both taken from the diagonal.
        hw = Project_Size * Image_X_scaler * 0.005, hh = Project_Size * Image_Y_scaler * 0.005;
    }
    for (int i = 0; i < fParticles->Population; ++i) {
        const std::string name = Cell(Images.Z_Column, i);
        if (name.empty()) continue;
        const std::string file = folder + name;
        // A point whose picture does not exist is passed over without a message and reserves no
        // room in the mask.
        if (!File_Exists(file)) continue;
        const double x = fParticles->X3.Dat[i], y = fParticles->Y3.Dat[i];
        TZbObjectFactory::Save_Raster(Zb2D, 0, file, x - hw, y - hh, x + hw, y + hh);
        if (Auto_Offset) Mask->Add({{{x - hw, y - hh, x + hw, y + hh}}});
    }
}

// Draws nothing, but saves a text list with one line for each point whose link names an existing
// file: X, Y and the full path, separated by tabs. The list is also saved when no point qualifies.
void TPointMap::Write_Hyperlinks()
{
    const std::string list = Read_Opt_Filename("TABLES", "HYPERLINK_TABLE", "");
    const std::string folder = Project ? Include_Trailing_Separator(Project->Folder()) : std::string();
    std::vector<std::string> lines;
    for (int i = 0; i < fParticles->Population; ++i) {
        const std::string link = Cell(hyperlink_column, i);
        if (link.empty()) continue;
        const std::string target = folder + link;
        if (!File_Exists(target)) continue;
        // A number in this format takes at most 22 characters, so two of them with tabs and the
        // terminator need 47. The path has no such bound and is therefore appended as a string.
        char xy[80];
        std::snprintf(xy, sizeof xy, "%.14E\t%.14E\t", fParticles->X3.Dat[i], fParticles->Y3.Dat[i]);
        lines.push_back(xy + target);
    }
    if (!Save_Text_Array(list, lines, std::nullopt))
        Current_Logger->Add("Error: Unable to write the hyperlink list " + list + ".");
}

// Draws the frame around a label box and the leader from P to the middle of the nearest side.
// Outline false leaves out the frame but not the leader. The outline points pass through the
// shared XyList of the plot, so nothing else may be added between filling the list and saving the
// shape.
void TPointMap::Frame_Box(const xy_type& P, const Rectangle_Type& Box, bool Fill, TColor Background,
                          bool As_Polyline, bool Outline)
{
    xy_type c[4];
    Corners(Box, c);
    // Sides counter-clockwise as (start, end): left, bottom, right, top; the nearest midpoint
    // wins, the earlier side on a tie.
    const int starts[4] = {3, 0, 1, 2};
    int side = 0;
    double best = 1e300;
    for (int s = 0; s < 4; ++s) {
        // Side 0 runs from corner 3 to corner 0, upper left to lower left, which makes it the left
        // side.
        const xy_type a = c[starts[s]], b = c[(starts[s] + 1) % 4];
        const double d = std::hypot((a.X + b.X) / 2 - P.X, (a.Y + b.Y) / 2 - P.Y);
        if (d < best) best = d, side = s;
    }
    const int from = starts[side], to = (from + 1) % 4;
    const xy_type a = c[from], b = c[to], mid{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    // The value d is half the width of the pointer's base. Draw_Radial_Labels has already scaled
    // font_size to map units.
    const double len = std::hypot(b.X - a.X, b.Y - a.Y), d = 0.2 * font_size;
    // The unit vector along the side is zero for a side without length, which avoids a division by
    // 0.
    const xy_type u = len > 0 ? xy_type{(b.X - a.X) / len, (b.Y - a.Y) / len} : xy_type{0, 0};
    std::vector<xy_type> outline;
    if (lab_pointer) {
        // The pointer is part of the outline: from P to the far base point, round the four
        // corners, to the near base point and back. Starting at the side's end corner keeps the
        // line from crossing itself; for the bottom side the corners follow as 1, 2, 3, 0.
        outline = {P, {mid.X + d * u.X, mid.Y + d * u.Y}};
        for (int k = 0; k < 4; ++k) outline.push_back(c[(to + k) % 4]);
        outline.push_back({mid.X - d * u.X, mid.Y - d * u.Y});
        outline.push_back(P);
    } else {
        outline = {c[0], c[1], c[2], c[3], c[0]};
    }
    if (Outline) {
        for (const xy_type& p : outline) Zb2D->XyList.Add(p);
        if (As_Polyline)
            TZbObjectFactory::Save_Polyline(Zb2D, fLayer, lab_frame_line);
        else
            TZbObjectFactory::Save_Polyfill(Zb2D, fLayer,
                                            {.Fill = Fill,
                                             .Fill_Color = Background,
                                             .Border = lab_frame,
                                             .Border_Style = lab_frame_line,
                                             .Pattern_Number = 1,
                                             .Pattern_Size = 3});
    }
    if (lab_leader) TZbObjectFactory::Save_Line(Zb2D, fLayer, lab_leader_line, P, mid, true);
}

// Offers three layouts: type 1 sets each label in an upright box around the point, type 2 writes
// it along a ray, and type 3 stacks the lines in one box below the point. Other types draw
// nothing.
void TPointMap::Draw_Radial_Labels()
{
    if (lab_type < 1 || lab_type > 3) return;
    // The scaled size goes back into the member, not just into a local, because Frame_Box reads
    // font_size as well.
    font_size *= Project_Size * 0.01;
    lab_offset *= Project_Size * 0.01;
    const double f = font_size;
    const int n = fParticles->Population;
    for (int i = 0; i < n && !Halted; ++i) {
        Current_Logger->Percent(i, n);
        const xy_type P{fParticles->X3.Dat[i], fParticles->Y3.Dat[i]};
        struct TLine {
            std::string text;
            const label_type* rec;
        };
        std::vector<TLine> stack;
        double stack_width = 0;
        // In the stacked layout the first eight passes only collect lines, and the ninth draws
        // them, once the number of lines and the greatest width are known.
        for (int slot = 1; slot <= 9; ++slot) {
            const label_type& rec = label_rec[slot];
            const double angle = slot <= 7 ? slot * 45.0 : 0.0;
            if (lab_type == 3 && slot == 9) {
                if (stack.empty()) break;
                // The box is one font size high for each line and as wide as the widest, centred
                // below the point: three lines at size 10 make it 30 high.
                const double height = f * static_cast<double>(stack.size());
                const double top = Along(P, 180, lab_offset).Y;
                Rectangle_Type box{{{P.X - stack_width / 2, top - height, P.X + stack_width / 2, top}}};
                // The search may move the box, so what follows is placed from box and no longer
                // from top. If no place is found, the whole label run stops, not just this label.
                if (Auto_Offset && !Mask->Find_Position(P.X, P.Y, box)) {
                    Halted = true;
                    break;
                }
                for (std::size_t k = 0; k < stack.size(); ++k) {
                    const double band_top = box.Y_Max - static_cast<double>(k) * f;
                    if (stack[k].rec->opaque) {
                        for (const xy_type& p : {xy_type{box.X_Min, band_top - f}, xy_type{box.X_Max, band_top - f},
                                                 xy_type{box.X_Max, band_top}, xy_type{box.X_Min, band_top}})
                            Zb2D->XyList.Add(p);
                        TZbObjectFactory::Save_Polyfill(Zb2D, fLayer,
                                                        {.Fill = true,
                                                         .Fill_Color = stack[k].rec->background,
                                                         .Pattern_Number = 1,
                                                         .Pattern_Size = 3});
                    }
                    Rectangle_Type r{};
                    TZbObjectFactory::Save_Text(Zb2D, fLayer, box.X_Min + 0.2 * f, band_top - 0.1 * f, stack[k].text, r,
                                                {.Size = f, .Foreground = stack[k].rec->color, .Halo = lab_halo});
                }
                // The frame comes after the text here, so it is a polyline without fill, which
                // cannot hide the lines already drawn.
                Frame_Box(P, box, false, White, true, lab_frame);
                break;
            }
            if (!rec.include || Ignore_Datasheet) continue;
            const std::string cell = Cell(rec.column, i);
            if (cell.empty()) continue;
            const std::string text = rec.prefix + cell + rec.suffix;
            double h = 0;
            // The extra 0.2 * f leaves a margin, since the layouts start their text a little
            // inside the box.
            const double w = Text_Width(text, f, h) + 0.2 * f;
            if (lab_type == 3) {
                // The stack keeps a pointer into label_rec rather than a copy; the array belongs
                // to the map object and outlives the stack.
                stack.push_back({text, &rec});
                stack_width = std::max(stack_width, w);
                continue;
            }
            if (lab_type == 1) {
                const xy_type A = Along(P, angle, lab_offset);
                // Shares of width and height that shift the lower left corner from the anchor, so
                // that the box lies on the side facing away from the point. Slot 2, at 90 degrees,
                // has 0 and -0.75: the box starts at the anchor and, being 1.5 * h high, is
                // centred on it. Slot 4 has -0.5 and -1.5 and hangs centred below.
                static const double dx[9] = {0, 0, 0, 0, -0.5, -1, -1, -1, -0.5};
                static const double dy[9] = {0, 0, -0.75, -1.5, -1.5, -1.5, -0.75, 0, 0};
                const double x0 = A.X + dx[slot == 9 ? 8 : slot] * w, y0 = A.Y + dy[slot == 9 ? 8 : slot] * h;
                Rectangle_Type box{{{x0, y0, x0 + w, y0 + 1.5 * h}}};
                if (Auto_Offset && !Mask->Find_Position(P.X, P.Y, box)) {
                    // The other slots of this point are still tried; the loop over the points ends
                    // afterwards.
                    Halted = true;
                    continue;
                }
                // The frame is saved before the text because it may be filled. The outline is
                // always requested, as the background needs it; lab_frame then only decides
                // whether its border shows.
                Frame_Box(P, box, rec.opaque, rec.background, false, true);
                Rectangle_Type r{};
                TZbObjectFactory::Save_Text(Zb2D, fLayer, box.X_Min + 0.15 * f, box.Y_Min + 0.25 * h, text, r,
                                            {.Size = f, .Vert_Align = 2, .Foreground = rec.color, .Halo = lab_halo});
                continue;
            }
            // Along the ray: the near edge at the offset, the box w further out.
            const double theta = std::atan2(lab_offset, 0.75 * h) * 180 / M_PI, beta = 90 - theta;
            // The near corners lie at lab_offset from P, turned by beta to either side of the ray.
            // Taller text widens the angle: h 40 and offset 30 give theta 45 and beta 45. With an
            // offset of 0 both corners fall on P, which is why len is tested before the division
            // below.
            const xy_type n1 = Along(P, angle + beta, lab_offset), n2 = Along(P, angle - beta, lab_offset);
            const xy_type f1 = Along(n1, angle, w), f2 = Along(n2, angle, w);
            const xy_type mid{(n1.X + n2.X) / 2, (n1.Y + n2.Y) / 2};
            const double len = std::hypot(n2.X - n1.X, n2.Y - n1.Y), d = 0.2 * f;
            const xy_type u = len > 0 ? xy_type{(n2.X - n1.X) / len, (n2.Y - n1.Y) / len} : xy_type{0, 0};
            std::vector<xy_type> outline;
            // With a pointer the outline starts at P, opens at the middle of the near edge and
            // goes round the box. Both forms repeat their first point to close the shape.
            if (lab_pointer)
                outline = {P, {mid.X - d * u.X, mid.Y - d * u.Y}, n1, f1, f2, n2, {mid.X + d * u.X, mid.Y + d * u.Y}, P};
            else
                outline = {n1, f1, f2, n2, n1};
            for (const xy_type& p : outline) Zb2D->XyList.Add(p);
            TZbObjectFactory::Save_Polyfill(Zb2D, fLayer,
                                            {.Fill = rec.opaque,
                                             .Fill_Color = rec.background,
                                             .Border = lab_frame,
                                             .Border_Style = lab_frame_line,
                                             .Pattern_Number = 1,
                                             .Pattern_Size = 3});
            if (lab_leader) TZbObjectFactory::Save_Line(Zb2D, fLayer, lab_leader_line, P, mid, true);
            Rectangle_Type r{};
            // Beyond 180 degrees text along the ray would stand upside down. It is turned by 180,
            // so 270 becomes 90, and anchored at the far edge with the other alignment. The ray at
            // exactly 180 keeps its direction.
            if (angle >= 181) {
                // The negative distance moves the anchor back towards the point, which keeps the
                // text inside the far edge.
                const xy_type far_mid = Along({(f1.X + f2.X) / 2, (f1.Y + f2.Y) / 2}, angle, -0.1 * f);
                TZbObjectFactory::Save_Text(Zb2D, fLayer, far_mid.X, far_mid.Y, text, r,
                                            {.Direction = angle - 180,
                                             .Size = f,
                                             .Horz_Align = 2,
                                             .Vert_Align = 2,
                                             .Foreground = rec.color,
                                             .Halo = lab_halo});
            } else {
                const xy_type start = Along(mid, angle, 0.1 * f);
                TZbObjectFactory::Save_Text(
                    Zb2D, fLayer, start.X, start.Y, text, r,
                    {.Direction = angle, .Size = f, .Vert_Align = 2, .Foreground = rec.color, .Halo = lab_halo});
            }
        }
        // An abort request is looked at once per point, after its labels are finished, so no point
        // is left half labelled by it.
        if (Global_Abort_Requested()) Halted = true;
    }
}

void TPointMap::Draw_Block_Labels()
{
    b_font_size *= Project_Size * 0.01;
    b_offset *= Project_Size * 0.01;
    // The offset is the same for all points, so it is computed once from the origin and added to
    // each point.
    const xy_type offset = Along({0, 0}, 45, b_offset);
    const int n = fParticles->Population;
    for (int i = 0; i < n; ++i) {
        Current_Logger->Percent(i, n);
        std::vector<std::string> lines;
        // A line with an empty cell stays in, with its prefix and suffix alone. The blocks of all
        // points thus have the same number of lines, and a row keeps its meaning.
        for (int slot = 1; slot <= 9; ++slot)
            if (block_rec[slot].include)
                lines.push_back(block_rec[slot].prefix + Cell(block_rec[slot].column, i) + block_rec[slot].suffix);
        if (lines.empty()) continue;
        const xy_type P{fParticles->X3.Dat[i], fParticles->Y3.Dat[i]};
        const xy_type corner{P.X + offset.X, P.Y + offset.Y};
        // The rectangle starts as a single point, the upper left corner of the block. Without
        // automatic offset it is passed on like this, because only its X_Min and Y_Max serve as
        // the text position.
        Rectangle_Type rect{{{corner.X, corner.Y, corner.X, corner.Y}}};
        if (Auto_Offset) {
            double width = 0;
            // The search needs the real extent: the rectangle grows downwards by the height of
            // each line and takes the width of the widest.
            for (const std::string& l : lines) {
                double h = 0;
                width = std::max(width, Text_Width(l, b_font_size, h));
                rect.Y_Min -= h;
            }
            rect.X_Max = rect.X_Min + width;
            // A halted search ends the block labels.
            if (!Mask->Find_Position(P.X, P.Y, rect)) return;
        }
        TZbObjectFactory::Save_Block_Text(Zb2D, fLayer, P.X, P.Y, rect.X_Min, rect.Y_Max, lines, rect,
                                          {.Size = b_font_size,
                                           .Border = true,
                                           .Border_Style = b_border_line,
                                           .Fill = b_border_fill,
                                           .Fill_Color = b_border_fill_color,
                                           .Plot_Leader = true,
                                           .Leader_Style = b_leader_line});
    }
}

void TPointMap::Draw_Anchored_Labels()
{
    if (Ignore_Datasheet) return;
    // Size and distance are scaled into locals, so the members of this group keep their
    // percentages.
    const double h = a_font_size * Project_Size * 0.01, distance = a_offset * Project_Size * 0.01;
    const int n = fParticles->Population;
    for (int i = 0; i < n; ++i) {
        const std::string cell = Cell(a_column, i);
        if (!cell.empty()) {
            const std::string text = a_prefix + cell + a_suffix;
            const xy_type P{fParticles->X3.Dat[i], fParticles->Y3.Dat[i]};
            xy_type corner = Along(P, a_bearing, distance);
            double th = 0;
            const double tw = Text_Width(text, h, th);
            // The corner is the upper left one, so the box reaches down by the text height and
            // right by its width.
            Rectangle_Type rect{{{corner.X, corner.Y - th, corner.X + tw, corner.Y}}};
            if (a_auto_offset && Mask) {
                if (!Mask->Find_Position(P.X, P.Y, rect)) return;
                // The search moves the rectangle only. The corner must follow it, since both are
                // handed to Save_Anchor_Text and have to describe the same place.
                corner = {rect.X_Min, rect.Y_Max};
            }
            // Text directions are azimuths, in which 90 is level text as on the radial labels. The
            // setting counts from level, so an a_angle of 0 becomes 90.
            TZbObjectFactory::Save_Anchor_Text(Zb2D, fLayer, P.X, P.Y, corner.X, corner.Y, text, rect,
                                               {.Size = h,
                                                .Direction = a_angle + 90,
                                                .Foreground = a_font_color,
                                                .Border = a_border,
                                                .Border_Style = a_border_line,
                                                .Fill = a_fill,
                                                .Fill_Color = a_fill_color,
                                                .Plot_Leader = a_leader,
                                                .Leader_Style = a_leader_line,
                                                .Halo = a_halo});
        }
        if (Global_Abort_Requested()) return;
    }
}
