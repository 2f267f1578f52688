#pragma once
// The shared value records of the program: points, boxes, rectangles, triangles, grid blocks
// and drawing styles, the no-data and failure constants, the default styles and the number
// display masks. Records are plain values; their operations are members.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Colours are 0x00BBGGRR: red in the low byte.
using TColor = std::int32_t;

// A value is present only when it is a finite number above No_Data_Limit.
inline constexpr double No_Data_Value = -1e27;
inline constexpr double No_Data_Limit = -9.99999e26;
// What the number parsers return for text that does not parse.
inline constexpr double Invalid_Number = -1.7e308;
// Coordinates and amplitudes within this distance count as equal (inclusive).
inline constexpr double Zero_Tolerance = 1e-7;

bool Is_Valid_Value(double value);

enum TPenStyle : std::uint8_t {
    psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame, psUserStyle, psAlternate
};
// "SOLID", "DASH", ... as the line text form writes them.
std::string Pen_Style_Name(TPenStyle style);

struct xy_type {
    double X;
    double Y;

    void Create(double x, double y) { X = x; Y = y; }
    void SetLocation(double x, double y) { X = x; Y = y; }
    void SetLocation(const xy_type& p) { X = p.X; Y = p.Y; }
    void Offset(double dx, double dy) { X += dx; Y += dy; }
    void Offset(const xy_type& DXY) { X += DXY.X; Y += DXY.Y; }
    xy_type Add(const xy_type& p) const { return {X + p.X, Y + p.Y}; }
    xy_type Subtract(const xy_type& p) const { return {X - p.X, Y - p.Y}; }
    double Distance(const xy_type& p) const;
    bool IsZero() const;
};

// Equality within 1e-7 per coordinate; ordering is exact (by X, then Y).
bool operator==(const xy_type& a, const xy_type& b);
inline bool operator!=(const xy_type& a, const xy_type& b) { return !(a == b); }
bool operator<(const xy_type& a, const xy_type& b);
// True when neither a < b nor a = b.
bool operator>(const xy_type& a, const xy_type& b);
inline xy_type operator+(const xy_type& a, const xy_type& b) { return a.Add(b); }
inline xy_type operator-(const xy_type& a, const xy_type& b) { return a.Subtract(b); }

using TXYArray = std::vector<xy_type>;
using Txy_array = std::array<xy_type, 2>;

struct XY_Line_Type {
    double x1, y1, x2, y2;
};

struct XY_Panel_Type {
    double x1, y1, x2, y2, x3, y3, x4, y4;
};

struct xyz_type {
    double X, Y, Z;
    // X, Y or Z for 0, 1, 2; raises EArgumentOutOfRangeException otherwise.
    double Dimen(int i) const;
};

struct TXYZ_Type {
    double X, Y, Z;
};

struct xyzg_type {
    double X, Y, Z, G;
    double Dimen(int i) const;
};

struct box_type {
    xyz_type BoxMin;
    xyz_type BoxMax;
    // No reordering: the caller gives the minimum corner first.
    void SetBox(double x1, double y1, double z1, double x2, double y2, double z2);
    bool PointInBox(const xyz_type& pt) const;
};

struct blok_type {
    double X_Min, X_Max, X_Spacing;
    std::int32_t X_Nodes;
    double Y_Min, Y_Max, Y_Spacing;
    std::int32_t Y_Nodes;
};

// A 2D rectangle with Y growing upwards. The corner and edge names share the same storage.
struct Rectangle_Type {
    union {
        struct { double X_Min, Y_Min, X_Max, Y_Max; };
        struct { double Left, Bottom, Right, Top; };
        struct { xy_type min_xy, max_xy; };
        struct { xy_type LeftBottom, RightTop; };
        Txy_array Points;
    };

    // Left, Top, Right, Bottom as given: no reordering.
    void Create(double left, double top, double right, double bottom);
    void Create(const xy_type& Pll, const xy_type& Pur, bool Normalize);
    void Create(const Rectangle_Type& r, bool Normalize);
    void NormalizeRect();
    double Get_Width() const { return X_Max - X_Min; }
    double Get_Height() const { return Y_Max - Y_Min; }
    void Set_Width(double w) { X_Max = X_Min + w; }
    void Set_Height(double h) { Y_Max = Y_Min + h; }
    xy_type CenterPoint() const { return {(X_Min + X_Max) / 2, (Y_Min + Y_Max) / 2}; }
    bool Contains(const xy_type& pt) const { return Contains(pt.X, pt.Y); }
    bool Contains(double x, double y) const;
    bool Contains(const Rectangle_Type& r) const;
    bool IsEmpty() const;
    // Overlapping or touching rectangles.
    bool IntersectsWith(const Rectangle_Type& r) const;
    // The box spanning both; this is how extents are accumulated, starting from Empty_Bounds().
    static Rectangle_Type Union(const Rectangle_Type& r1, const Rectangle_Type& r2);
    void Union(const Rectangle_Type& r);
    // The common part of both rectangles (an edge or a corner when they only touch);
    // (0, 0, 0, 0) when they do not meet.
    static Rectangle_Type Intersect(const Rectangle_Type& r1, const Rectangle_Type& r2);
    void Intersect(const Rectangle_Type& r);
    void Offset(double dx, double dy);
    void Offset(const xy_type& p) { Offset(p.X, p.Y); }
    // Moves (X_Min, Y_Min) to the point, keeping width and height.
    void SetLocation(double x, double y);
    void SetLocation(const xy_type& p) { SetLocation(p.X, p.Y); }
    void Inflate(double dx, double dy);
};

bool operator==(const Rectangle_Type& a, const Rectangle_Type& b);
inline bool operator!=(const Rectangle_Type& a, const Rectangle_Type& b) { return !(a == b); }
inline Rectangle_Type operator+(const Rectangle_Type& a, const Rectangle_Type& b)
{
    return Rectangle_Type::Union(a, b);
}

// X_Min = Y_Min = +1e27, X_Max = Y_Max = -1e27: the start of an accumulated extent.
Rectangle_Type Empty_Bounds();

struct triangle_type {
    double x1, y1, z1, g1, x2, y2, z2, g2, x3, y3, z3, g3;
};

struct triangle_item_type {
    xyz_type P1, P2, P3;
};
using TTriangleArray = std::vector<triangle_item_type>;

struct TLog_Girth {
    double X_Min, X_Max;
};

struct TColorfill_interval {
    double Min, Max;
    TColor Color;
    bool ShowLabel;
};
using TColorfill_Array = std::vector<TColorfill_interval>;

// The point a 3D animation turns around; Z is elevation.
struct TZb3D_Focal_Point {
    double X, Y, Z;
    // Raises EConvertError unless X, Y and Z are all valid values.
    void Check_Valid() const;
    // Viewer translation that puts the focal point at the scene centre (elevation goes to the
    // viewer's second axis, map Y to its third).
    xyz_type View_Translation(double cx, double c_elev, double cy, double sx, double sy, double sz,
                              double vert_exag) const;
};

struct matrix3_type { double m[9]; };
struct matrix4_type { double m[16]; };
struct matrix5_type { double m[25]; };

struct LType {
    TPenStyle Style;
    std::int32_t Width;
    TColor Color;
    double WavAmp;  // > 0 draws the line wavy with that amplitude

    void SetLine(TColor aColor, std::int32_t aWidth, TPenStyle aStyle, double aWavAmp);
    // Reads the "style/width/colour/amplitude" text form; see the .cpp for the lenient rules.
    void SetLine(const std::string& LineStr);
    void SetToDefault();
    bool IsDefault() const;
    bool IsWavy() const { return WavAmp > 0; }
    // "SOLID/1/0/0.00"
    std::string AsString() const;
};

struct Pattern_Rec {
    std::int32_t Number;
    double Size;
    TColor Background;
    TColor Foreground;
    std::int32_t Thickness;

    void SetToDefault();
    // "1/3.00/16777215/0/1"
    std::string AsString() const;
    void SetPattern(const std::string& PtrnStr);
    // indx is a 1-based character position; it is left behind the last part read.
    void SetPattern(const std::string& PtrnStr, int& indx);
};
// Exact comparison of all five fields.
bool operator==(const Pattern_Rec& a, const Pattern_Rec& b);
inline bool operator!=(const Pattern_Rec& a, const Pattern_Rec& b) { return !(a == b); }

struct Symbol_Rec {
    std::int32_t Number;
    TColor Color;
};

// A vector symbol (Number/Color) or a bitmapped one (Index, Foreground, Background, Border).
struct TSymbolRec {
    std::int32_t Dummy;
    bool Bitmapped;
    union { std::int32_t Index; std::int32_t Number; };
    union { TColor Foreground; TColor Color; };
    TColor Background;
    bool Border;

    void SetToDefault();
    // Vector "14,255"; bitmapped "B,3,0,16777215,N" (d = the delimiter).
    std::string AsString(char delimiter = ',') const;
    void SetSymbol(const std::string& SymbStr, char delimiter = ',');
};

struct Font2d {
    std::string name;
    double size;
    TColor color;
    std::int32_t angle;
};

struct Font3d {
    std::string name;
    std::int32_t size;
    TColor color;
};

// The 32-byte record an index legend keeps per entry (little-endian, with padding).
#pragma pack(push, 1)
struct Index_Legend_Item {
    std::int32_t Pattern_Number;
    TPenStyle Style;
    std::uint8_t Pad1[3];
    std::int32_t Width;
    std::uint8_t Pad2[4];
    double Pattern_Size;
    TColor Color;
    TColor Background;

    TColor Get_Color() const { return Color; }
    LType To_LType() const;
    Pattern_Rec To_Pattern() const;
};
#pragma pack(pop)
static_assert(sizeof(Index_Legend_Item) == 32, "index legend items are stored as 32 bytes");

enum TSolid_Algorithmic_Flavor { Color_Flavor, Generic_Flavor, Lithologic_Flavor };
enum TPLAppendage {
    plNone, plHatchLeft, plHatchRight, plHatchCenter, plTriLeft, plTriRight, plTriForward, plTriBackward, plSymbol
};
enum T_GValue_Extraction_Type {
    extract_all_g_data, extract_low_g_data, extract_high_g_data, extract_sum_g_data, extract_average_g_data
};
enum TIncludeBoreholes { ibhCurrent, ibhEnabled, ibhAll };
// The interval tables of the borehole database whose rows carry a type (lithology, strata ...).
enum TLayerTrackType : std::uint8_t {
    lttUnknown, lttAquifer, lttBitmap, lttLith, lttStrat, lttZerezIviri, lttWellConst
};
enum TOverWriteOption { owoSkip, owoCreateNew, owoReplace, owoUpdate };
enum TZbDiagram { zbUnknown, zbMap, zbSection, zbChart };
enum TDateInterval { diYear, diWeek, diDay, diHour, diMinute };
enum TDateFormats { dfShortDate, dfShortDateTime, dfLongDate, dfLongDateTime, dfShortTime, dfLongTime, dfCustom };

extern const LType Default_LType;
extern const Pattern_Rec Default_Pattern;
extern const TSymbolRec Default_Symbol;

// Display masks of numeric table columns.
extern std::string Float_Display_Format;       // "#,##0.0######" until set
extern const std::string Float_Edit_Format;    // "##0.0########"
extern const std::string Interval_Edit_Format; // "##0.00#########"
// "#,##0.0" followed by max(n, 1) - 1 '#'.
void Set_Float_Display_Decimals(int n);

xy_type New_XY(double x, double y);
xyz_type New_XYZ(double x, double y, double z);
xyzg_type New_XYZG(double x, double y, double z, double g);
XY_Line_Type New_XY_Line(double x1, double y1, double x2, double y2);
LType New_LType(TColor color, std::int32_t width, TPenStyle style);
// Normal: each pair is swapped when reversed.
Rectangle_Type New_Rectangle(double x_min, double y_min, double x_max, double y_max);
Pattern_Rec New_Pattern_Rec(std::int32_t number, double size, TColor background, TColor foreground,
                            std::int32_t thickness);
matrix3_type New_Matrix3(double a11, double a12, double a13, double a21, double a22, double a23,
                         double a31, double a32, double a33);
matrix4_type New_Matrix4(const std::array<double, 16>& rowOrder);
matrix5_type New_Matrix5(const std::array<double, 25>& rowOrder);

// The part of text from the 1-based position pos up to the next separator; pos moves behind
// it. Without a further separator: the rest (at most 99 characters) and pos moves past the end.
std::string Next_Part(const std::string& text, int& pos, char separator);
