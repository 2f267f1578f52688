/*
 * Draws the project's bounding rectangle as KML: fill, grid, ticks, labels and outline, and for
 * one command a second copy raised to a given elevation with legs and elevation marks.
 * TGE_ProjDim::Initialize does the work from the project's extents: it reads the options, refuses
 * those that would loop without end or write too much, derives sizes and intervals, and then calls
 * the pieces of TPerimeter_Writer. The pieces lay out their geometry in project coordinates and
 * convert it to degrees just before writing. They rely on the derived fields, so those must be set
 * first.
 */
#include "compilers/googleearth/GE_ProjDim.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "datasheet/Particle_Core.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

const char* const Perimeter = "GE_PERIMETER";
const char* const Floating = "GE_PERIMETER_FLOAT";
constexpr TColor White = 16777215;
// A line of more points than this gets a coarser spacing; a family of more lines is refused.
constexpr double Max_Line_Points = 2000;
constexpr double Max_Family_Lines = 20000;

// The pieces default to off, so whatever Read_Options leaves unset for a command is simply not
// drawn.
struct TOptions {
    bool Fill = false;
    TColor Fill_Color = 0;
    bool Fill_Buffer = false;
    double EW_Buffer = 0, NS_Buffer = 0;
    bool Perimeter = false;
    TColor Perimeter_Color = 0;
    double Perimeter_Thickness = 0;
    bool Grid = false, Exterior_Ticks = false, Interior_Ticks = false;
    double Major_Interval = 0, Minor_Interval = 0;
    TColor Major_Color = 0, Minor_Color = 0;
    double Major_Thickness = 0, Minor_Thickness = 0;
    bool Labels = false;
    int Decimation = 0;
    bool Automatic_Label_Height = false;
    double Label_Height = 0;
    TColor Label_Color = 0;
    int XY_Decimals = 0;
    bool Automatic_Intervals = false;
    // The floating copy (399).
    bool Float = false;
    double Float_Min = 0, Float_Max = 0;
    bool Legs = false;
    TColor Leg_Color = 0;
    double Leg_Thickness = 0;
    bool Elevations = false;
    double Major_Elevation_Interval = 0, Minor_Elevation_Interval = 0;
};

TOptions Read_Options(int command)
{
    TOptions o;
    o.XY_Decimals = Read_Opt_Int(Perimeter, "XY_DECIMALS", 0);
    // Command 398 has a fixed look and takes only the decimals from the settings. Its intervals
    // and label height can stay 0 because both are marked automatic and are computed later in
    // Initialize.
    if (command == 398) {
        o.Perimeter = true;
        o.Perimeter_Color = White;
        o.Perimeter_Thickness = 1;
        o.Grid = o.Exterior_Ticks = true;
        o.Major_Color = o.Minor_Color = 0;
        o.Major_Thickness = 2;
        o.Minor_Thickness = 1;
        o.Labels = true;
        o.Decimation = 1;
        o.Label_Color = White;
        o.Automatic_Label_Height = o.Automatic_Intervals = true;
        return o;
    }
    o.Fill = Read_Opt_Bool(Perimeter, "FILL", false);
    o.Fill_Color = Read_Opt_Color(Perimeter, "FILL_COLOR", 0);
    o.Fill_Buffer = Read_Opt_Bool(Perimeter, "FILL_BUFFER", false);
    o.EW_Buffer = Read_Opt_Float(Perimeter, "EAST_WEST_BUFFER_SIZE", 0);
    o.NS_Buffer = Read_Opt_Float(Perimeter, "NORTH_SOUTH_BUFFER_SIZE", 0);
    o.Perimeter = Read_Opt_Bool(Perimeter, "PERIMETER", false);
    o.Perimeter_Color = Read_Opt_Color(Perimeter, "PERIMETER_COLOR", 0);
    o.Perimeter_Thickness = Read_Opt_Float(Perimeter, "PERIMETER_THICKNESS", 0);
    o.Grid = Read_Opt_Bool(Perimeter, "GRID", false);
    o.Exterior_Ticks = Read_Opt_Bool(Perimeter, "EXTERIOR_TICKS", false);
    o.Interior_Ticks = Read_Opt_Bool(Perimeter, "INTERIOR_TICKS", false);
    o.Major_Interval = Read_Opt_Float(Perimeter, "MAJOR_INTERVAL", 0);
    o.Major_Color = Read_Opt_Color(Perimeter, "MAJOR_COLOR", 0);
    o.Major_Thickness = Read_Opt_Float(Perimeter, "MAJOR_THICKNESS", 0);
    o.Minor_Interval = Read_Opt_Float(Perimeter, "MINOR_INTERVAL", 0);
    o.Minor_Color = Read_Opt_Color(Perimeter, "MINOR_COLOR", 0);
    o.Minor_Thickness = Read_Opt_Float(Perimeter, "MINOR_THICKNESS", 0);
    o.Labels = Read_Opt_Bool(Perimeter, "PERIMETER_LABELS", false);
    o.Decimation = Read_Opt_Int(Perimeter, "DECIMATION_FACTOR", 0);
    o.Automatic_Label_Height = Read_Opt_Bool(Perimeter, "AUTOMATIC_LABEL_HEIGHT", false);
    o.Label_Height = Read_Opt_Float(Perimeter, "LABEL_HEIGHT", 0);
    o.Label_Color = Read_Opt_Color(Perimeter, "LABEL_COLOR", 0);
    o.Automatic_Intervals = Read_Opt_Bool(Perimeter, "AUTOMATIC_XY_INTERVALS", false);
    // The floating options are read on top of the shared ones, so 399 accepts the whole flat
    // perimeter setup as well.
    if (command == 399) {
        o.Float = true;
        o.Float_Min = Read_Opt_Float(Floating, "FLOAT_MIN_ELEVATION", 0);
        o.Float_Max = Read_Opt_Float(Floating, "FLOAT_MAX_ELEVATION", 0);
        o.Legs = Read_Opt_Bool(Floating, "PLOT_LEGS", false);
        o.Leg_Color = Read_Opt_Color(Floating, "LEG_COLOR", 0);
        o.Leg_Thickness = Read_Opt_Float(Floating, "LEG_THICKNESS", 0);
        o.Elevations = Read_Opt_Bool(Floating, "PLOT_ELEVATIONS", false);
        o.Major_Elevation_Interval = Read_Opt_Float(Floating, "MAJOR_ELEVATION_INTERVAL", 0);
        o.Minor_Elevation_Interval = Read_Opt_Float(Floating, "MINOR_ELEVATION_INTERVAL", 0);
    }
    return o;
}

// The first option a switched-on piece would step by that cannot end its loop; empty when all can.
std::string Unusable_Option(const TOptions& o)
{
    const bool stepped = o.Grid || o.Exterior_Ticks || o.Interior_Ticks || o.Labels;
    // Automatic intervals are not checked here, since the configured values are then ignored.
    if (stepped && !o.Automatic_Intervals) {
        // Written as a negated comparison so that a NaN is refused along with zero and negative
        // values.
        if (!(o.Major_Interval > 0)) return "MAJOR_INTERVAL";
        // Labels step by the major interval alone, so a minor interval of 0 is accepted when they
        // are the only stepped piece.
        if (!(o.Minor_Interval > 0) && (o.Grid || o.Exterior_Ticks || o.Interior_Ticks)) return "MINOR_INTERVAL";
    }
    // Labels multiplies the major interval by this factor; 0 would give a step of 0 and a loop
    // that never ends.
    if (o.Labels && o.Decimation < 1) return "DECIMATION_FACTOR";
    // Elevation marks are drawn only together with the legs, so their intervals matter only when
    // both are on. This condition has to match the nesting at the end of Initialize.
    if (o.Float && o.Legs && o.Elevations) {
        if (!(o.Major_Elevation_Interval > 0)) return "MAJOR_ELEVATION_INTERVAL";
        if (!(o.Minor_Elevation_Interval > 0)) return "MINOR_ELEVATION_INTERVAL";
    }
    return {};
}

std::string No_Decimals(double v) { return Float_To_Text_Fmt(v, 0, User_Format); }

// Keeps references to the writer and the options, so both must outlive it. The numeric fields
// start at 0 and are filled in by Initialize; a piece called earlier would work on an empty
// rectangle.
class TPerimeter_Writer {
public:
    TPerimeter_Writer(TGE_ProjDim& w, const TOptions& o) : W(w), O(o) {}

    TGE_ProjDim& W;
    const TOptions& O;
    double X_Min = 0, X_Max = 0, Y_Min = 0, Y_Max = 0;
    double Size = 0, H = 0, Offset_Basis = 0, Step = 0;
    double Major = 0, Minor = 0, Major_Tick = 0, Minor_Tick = 0;

    // The coordinates come in by value and are converted in place, so the caller's project
    // coordinates stay as they were.
    xy_type DD(double x, double y)
    {
        W.MC.Convert_To_DD(x, y);
        return {x, y};
    }

    void Polyline(const std::string& name, std::vector<xyz_type> pts, TColor c, double w, int mode)
    {
        // The list is a copy, so converting it leaves the caller's points alone. Converting after
        // the stations are laid out lets a line that is straight in the projection follow its
        // true, possibly curved, course in degrees.
        W.MC.Convert_To_DD(pts);
        TParticles p;
        p.Initialize(XYZ_Particles);
        for (const xyz_type& q : pts) p.Add_XYZ(-1, q);
        W.polyline(name, p, true, c, 100, w, false, White, 100, mode, false, true);
    }

    // Points from a to b every Step (coarser on long lines), always both ends.
    std::vector<double> Stations(double a, double b) const
    {
        std::vector<double> s{a};
        const double step = std::max(Step, std::abs(b - a) / Max_Line_Points);
        // The strict comparison keeps b from being added twice when the spacing divides the length
        // evenly. If b lies below a the loop does not run and just the two ends remain.
        if (step > 0)
            for (double v = a + step; v < b; v += step) s.push_back(v);
        s.push_back(b);
        return s;
    }

    void West_East(double x1, double x2, double y, double z, TColor c, double w, int mode)
    {
        std::vector<xyz_type> pts;
        for (const double x : Stations(x1, x2)) pts.push_back({x, y, z});
        Polyline("W/E: Y= " + No_Decimals(y), pts, c, w, mode);
    }

    void South_North(double y1, double y2, double x, double z, TColor c, double w, int mode)
    {
        std::vector<xyz_type> pts;
        for (const double y : Stations(y1, y2)) pts.push_back({x, y, z});
        Polyline("S/N: X= " + No_Decimals(x), pts, c, w, mode);
    }

    void WE_Family(double interval, double x1, double x2, double first, double last, TColor c, double w, double z,
                   int mode)
    {
        // Needs an interval above 0. When no multiple falls inside the extent, first exceeds last
        // and nothing is drawn.
        for (double y = first; y <= last; y += interval) West_East(x1, x2, y, z, c, w, mode);
    }

    void SN_Family(double interval, double y1, double y2, double first, double last, TColor c, double w, double z,
                   int mode)
    {
        for (double x = first; x <= last; x += interval) South_North(y1, y2, x, z, c, w, mode);
    }

    double FX(double a) const { return TGE_ProjDim::First_Multiple(a, X_Min); }
    double LX(double a) const { return TGE_ProjDim::Last_Multiple(a, X_Max); }
    double FY(double a) const { return TGE_ProjDim::First_Multiple(a, Y_Min); }
    double LY(double a) const { return TGE_ProjDim::Last_Multiple(a, Y_Max); }

    void Fill(double z, int mode)
    {
        // The buffer is a percentage of Size shared between two opposite sides: with a Size of
        // 1000 and a buffer of 10, each side moves out by 50, together 100 or 10 %.
        const double bx = O.Fill_Buffer ? Size * O.EW_Buffer * 0.005 : 0;
        const double by = O.Fill_Buffer ? Size * O.NS_Buffer * 0.005 : 0;
        std::vector<xyz_type> pts = {{X_Min - bx, Y_Min - by, z},
                                     {X_Min - bx, Y_Max + by, z},
                                     {X_Max + bx, Y_Max + by, z},
                                     {X_Max + bx, Y_Min - by, z}};
        W.MC.Convert_To_DD(pts);
        TParticles p;
        p.Initialize(XYZ_Particles);
        for (const xyz_type& q : pts) p.Add_XYZ(-1, q);
        W.polygon("Fill", p, false, White, 100, 1, true, O.Fill_Color, 100, mode, false, true, "", 1);
    }

    void Grid(double z, int mode)
    {
        W.Start_Folder("Grid");
        // Minor lines are written before major ones, and a value that is a multiple of both gets
        // both lines: with intervals of 20 and 100, Y = 100 is written twice.
        WE_Family(Minor, X_Min, X_Max, FY(Minor), LY(Minor), O.Minor_Color, O.Minor_Thickness, z, mode);
        WE_Family(Major, X_Min, X_Max, FY(Major), LY(Major), O.Major_Color, O.Major_Thickness, z, mode);
        SN_Family(Minor, Y_Min, Y_Max, FX(Minor), LX(Minor), O.Minor_Color, O.Minor_Thickness, z, mode);
        SN_Family(Major, Y_Min, Y_Max, FX(Major), LX(Major), O.Major_Color, O.Major_Thickness, z, mode);
        W.Close_Folder();
    }

    void Ticks(bool exterior, double z, int mode)
    {
        W.Start_Folder(exterior ? "Exterior Ticks" : "Interior Ticks");
        struct TKind {
            double Interval, Tick;
            TColor Color;
            double Width;
        };
        const TKind kinds[2] = {{Minor, Minor_Tick, O.Minor_Color, O.Minor_Thickness},
                                {Major, Major_Tick, O.Major_Color, O.Major_Thickness}};
        for (const TKind& k : kinds) {
            // With X_Min at 1000 and a tick of 5, an exterior tick spans 995 to 1000 and an
            // interior one 1000 to 1005, so either kind touches the edge.
            const double a = exterior ? X_Min - k.Tick : X_Min, b = exterior ? X_Min : X_Min + k.Tick;
            WE_Family(k.Interval, a, b, FY(k.Interval), LY(k.Interval), k.Color, k.Width, z, mode);
        }
        for (const TKind& k : kinds) {
            const double a = exterior ? X_Max : X_Max - k.Tick, b = exterior ? X_Max + k.Tick : X_Max;
            WE_Family(k.Interval, a, b, FY(k.Interval), LY(k.Interval), k.Color, k.Width, z, mode);
        }
        // Goes by index because the major kind, entry 1, is treated differently on this edge;
        // reordering the kinds array would move the swap to the minor ticks.
        for (std::size_t i = 0; i < 2; ++i) {
            const TKind& k = kinds[i];
            double a = exterior ? Y_Min - k.Tick : Y_Min, b = exterior ? Y_Min : Y_Min + k.Tick;
            // After the swap a lies above b, so Stations returns only the two ends for these
            // ticks.
            if (exterior && i == 1) std::swap(a, b);  // the major outer ticks run outward
            SN_Family(k.Interval, a, b, FX(k.Interval), LX(k.Interval), k.Color, k.Width, z, mode);
        }
        for (const TKind& k : kinds) {
            const double a = exterior ? Y_Max : Y_Max - k.Tick, b = exterior ? Y_Max + k.Tick : Y_Max;
            SN_Family(k.Interval, a, b, FX(k.Interval), LX(k.Interval), k.Color, k.Width, z, mode);
        }
        W.Close_Folder();
    }

    void Label(double x, double y, double value, int position)
    {
        // Only the position is converted; the text shows the value in project units.
        const xy_type p = DD(x, y);
        W.string_to_ground_overlay(p.X, p.Y, Float_To_Text_Fmt(value, O.XY_Decimals, User_Format), position,
                                   O.Label_Color, 100, false, H, 0, 0, 0, true);
    }

    void Labels()
    {
        W.Start_Folder("Perimeter Labels");
        const double o = Offset_Basis / 2;
        // Counting starts at the first major multiple inside the extent: with a major interval of
        // 100, a factor of 2 and a first multiple of 1300, the labels read 1300, 1500, 1700.
        const double by = Major * O.Decimation;
        for (double x = FX(Major); x <= LX(Major); x += by) {
            Label(x, Y_Max + o, x, 4);
            Label(x, Y_Min - o, x, 3);
        }
        for (double y = FY(Major); y <= LY(Major); y += by) {
            Label(X_Max + o, y, y, 1);
            Label(X_Min - o, y, y, 2);
        }
        W.Close_Folder();
    }

    void Outline(double z, int mode)
    {
        W.Start_Folder("Perimeter");
        South_North(Y_Min, Y_Max, X_Min, z, O.Perimeter_Color, O.Perimeter_Thickness, mode);
        South_North(Y_Min, Y_Max, X_Max, z, O.Perimeter_Color, O.Perimeter_Thickness, mode);
        West_East(X_Min, X_Max, Y_Min, z, O.Perimeter_Color, O.Perimeter_Thickness, mode);
        West_East(X_Min, X_Max, Y_Max, z, O.Perimeter_Color, O.Perimeter_Thickness, mode);
        W.Close_Folder();
    }

    // Runs south-west, north-west, north-east, south-east. The sign tables in Elevation_Markers
    // are indexed in the same order, so the two must change together.
    std::vector<xy_type> Corner_List() const { return {{X_Min, Y_Min}, {X_Min, Y_Max}, {X_Max, Y_Max}, {X_Max, Y_Min}}; }

    void Legs()
    {
        W.Start_Folder("Legs");
        for (const xy_type& c : Corner_List()) {
            const xy_type p = DD(c.X, c.Y);
            // Both ends share one position, so the leg is vertical, from elevation 0 up to the
            // floating copy at Float_Max.
            W.line("", p.X, p.Y, 0, p.X, p.Y, O.Float_Max, O.Leg_Color, 100, O.Leg_Thickness, 2, false);
        }
        W.Close_Folder();
    }

    void Dividers(const xy_type& a, const xy_type& b, double e, TColor c, double w)
    {
        const xy_type p = DD(a.X, a.Y), q = DD(b.X, b.Y);
        // Starts at 0 and includes Float_Max only when the step lands on it: a maximum of 250 and
        // a step of 100 give 0, 100 and 200. The step must be above 0, which Unusable_Option has
        // ensured.
        for (double z = 0; z <= O.Float_Max; z += e) W.line(No_Decimals(z), p.X, p.Y, z, q.X, q.Y, z, c, 100, w, 2, false);
    }

    void Elevation_Markers()
    {
        const xy_type sw{X_Min, Y_Min}, se{X_Max, Y_Min}, nw{X_Min, Y_Max}, ne{X_Max, Y_Max};
        const std::pair<xy_type, xy_type> edges[4] = {{sw, se}, {sw, nw}, {nw, ne}, {ne, se}};
        W.Start_Folder("Elevation Dividers");
        for (const auto& [a, b] : edges) {
            Dividers(a, b, O.Major_Elevation_Interval, O.Major_Color, O.Major_Thickness);
            Dividers(a, b, O.Minor_Elevation_Interval, O.Minor_Color, O.Minor_Thickness);
        }
        W.Close_Folder();
        W.Start_Folder("Elevation Ticks");
        const std::vector<xy_type> corners = Corner_List();
        // Signs that point away from the rectangle at each corner, for example -1 and 1 at the
        // north-west one, so ticks and labels lie diagonally outside it.
        const double sx[4] = {-1, -1, 1, 1}, sy[4] = {-1, 1, 1, -1};
        for (std::size_t i = 0; i < 4; ++i) {
            const xy_type& c = corners[i];
            Dividers({c.X + sx[i] * Major_Tick, c.Y + sy[i] * Major_Tick}, c, O.Major_Elevation_Interval, O.Major_Color,
                     O.Major_Thickness);
            Dividers({c.X + sx[i] * Minor_Tick, c.Y + sy[i] * Minor_Tick}, c, O.Minor_Elevation_Interval, O.Minor_Color,
                     O.Minor_Thickness);
        }
        W.Close_Folder();
        W.Start_Folder("Elevation Labels");
        const double d = H / 2;
        // Each height gets four labels, one per corner. From 50 to 250 with an interval of 100
        // they read 50, 150 and 250.
        for (double z = O.Float_Min; z <= O.Float_Max; z += O.Major_Elevation_Interval) {
            for (std::size_t i = 0; i < 4; ++i) {
                const xy_type p = DD(corners[i].X + sx[i] * d, corners[i].Y + sy[i] * d);
                // The placemark is written tag by tag, so the style must be closed before the
                // point is added, and the placemark after it.
                W.Say("<Placemark>");
                W.set_name(No_Decimals(z));
                W.Say("<Style>");
                W.set_label_style(White, 100, 1);
                W.set_icon_style(true, White, 100, 0, 0, 0);
                W.Say("</Style>");
                W.set_point(false, 2, p.X, p.Y, z);
                W.Say("</Placemark>");
            }
        }
        W.Close_Folder();
    }

    void Calibration()
    {
        const double size = Read_Opt_Float("KML_CALIBRATE", "SIZE", 0);
        const TColor color = static_cast<TColor>(Read_Opt_Int("KML_CALIBRATE", "COLOR", 0));
        // Three corners are marked, going clockwise from the north-west; they need only the
        // extents, which is why Initialize can call this before it derives any sizes.
        const std::pair<const char*, xy_type> points[3] = {
            {"Point #1", {X_Min, Y_Max}}, {"Point #2", {X_Max, Y_Max}}, {"Point #3", {X_Max, Y_Min}}};
        for (const auto& [name, xy] : points) {
            const xy_type p = DD(xy.X, xy.Y);
            W.circle(name, p.X, p.Y, 0, size, true, color, false, 255, 0, 0, false, 0, 1);
        }
    }

    // How many lines the families would write, to refuse settings that would never finish.
    double Family_Lines(double interval, double first, double last) const
    {
        // Multiples from 1300 to 1800 at an interval of 100 give 500 / 100 + 1 = 6 lines. If no
        // multiple lies inside the extent, last is one interval below first and the result is 0.
        // The count stays a double, so a tiny interval cannot overflow an integer.
        return interval > 0 ? (last - first) / interval + 1 : 0;
    }
};

}  // namespace

// Smallest multiple of a not below lo: for a = 100, 1230 gives 1300 and -250 gives -200. a must be
// above 0.
double TGE_ProjDim::First_Multiple(double a, double lo) { return std::ceil(lo / a) * a; }

// Largest multiple of a not above hi: for a = 100, 1870 gives 1800.
double TGE_ProjDim::Last_Multiple(double a, double hi) { return std::floor(hi / a) * a; }

void TGE_ProjDim::Initialize()
{
    if (Aborting) return;
    const int command = op_type;
    Current_Logger->Add("Creating KMZ perimeter ...");
    if (!Project) {
        Current_Logger->Add("Error: No project is open.");
        AbortProcessing();
        return;
    }
    // Has to come before the pieces and before the reads of MC.System() below, since both depend
    // on the project's coordinate system.
    MC.Initialize(Project->OutUnitZ());
    const TOptions o = Read_Options(command);
    TPerimeter_Writer p(*this, o);
    p.X_Min = Project->X.Min;
    p.X_Max = Project->X.Max;
    p.Y_Min = Project->Y.Min;
    p.Y_Max = Project->Y.Max;
    // Leaves before the option checks, because the calibration points use no intervals and
    // unusable ones should not stop them.
    if (command == 1041) {
        p.Calibration();
        return;
    }
    // Checked before any piece is drawn, so a refused run leaves no half-written perimeter.
    if (const std::string bad = Unusable_Option(o); !bad.empty()) {
        Current_Logger->Add("Error: " + bad + " must be greater than 0.");
        AbortProcessing();
        return;
    }
    p.Size = Project->Size2D();
    const bool degrees = MC.System().XY_Units == XY_DD;
    // The automatic height is 2.5 % of Size, so 10000 gives 250; in a project measured in degrees
    // that share is converted to metres.
    p.H = o.Automatic_Label_Height
              ? (degrees ? Convert_Units_Value(p.Size * 0.025, Linear_Degrees, Linear_Meters) : p.Size * 0.025)
              : o.Label_Height;
    p.Offset_Basis = Convert_Units_Value(p.H, Linear_Meters, Linear_Degrees);
    const TVN_Units z_units = MC.System().Z_Units;
    if (z_units == Linear_Feet || z_units == Linear_US_Feet) {
        p.Step = 100;
        p.H *= 0.3048;
    } else if (z_units == Linear_Meters) {
        p.Step = 30;
    } else {
        p.Step = p.Size / 50;
    }
    if (o.Automatic_Intervals) {
        Nice_Tick_Intervals(0, p.Size, 25, p.Minor, p.Major);
    } else {
        p.Minor = o.Minor_Interval;
        p.Major = o.Major_Interval;
    }
    // Major ticks are 0.5 % of Size and minor ones half as long: 50 and 25 for a Size of 10000.
    p.Major_Tick = p.Size * 0.005;
    p.Minor_Tick = p.Size * 0.0025;
    for (const double a : {p.Minor, p.Major}) {
        // An interval of 0 can get this far when no piece steps by it, and First_Multiple would
        // divide by it.
        if (!(a > 0)) continue;
        // The limit applies to each direction and each interval separately. Ticks step through the
        // same multiples as the grid, so this bounds them too.
        if (p.Family_Lines(a, p.FX(a), p.LX(a)) > Max_Family_Lines ||
            p.Family_Lines(a, p.FY(a), p.LY(a)) > Max_Family_Lines) {
            Current_Logger->Add("Error: The grid intervals are too small for the project's extent: more than 20000 lines.");
            AbortProcessing();
            return;
        }
    }

    const bool floating = o.Float;
    // Draws a piece at elevation 0 with altitude mode 0 and, for the floating command, once more
    // at Float_Max with altitude mode 2.
    auto both = [&](auto&& piece) {
        piece(0.0, 0);
        if (floating) piece(o.Float_Max, 2);
    };
    if (o.Fill) both([&](double z, int m) { p.Fill(z, m); });
    if (o.Grid) both([&](double z, int m) { p.Grid(z, m); });
    if (o.Exterior_Ticks) both([&](double z, int m) { p.Ticks(true, z, m); });
    if (o.Interior_Ticks) both([&](double z, int m) { p.Ticks(false, z, m); });
    // Labels take no elevation and are written once, so the floating copy has none along its
    // edges.
    if (o.Labels) p.Labels();
    if (o.Perimeter) both([&](double z, int m) { p.Outline(z, m); });
    if (floating && o.Legs) {
        p.Legs();
        // Nested under the legs: switching on elevations alone draws nothing, and Unusable_Option
        // does not check their intervals in that case.
        if (o.Elevations) p.Elevation_Markers();
    }
}
