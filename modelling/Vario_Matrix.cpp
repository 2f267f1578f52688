/*
 * Builds the chart from left to right and downward with a running cell corner (X, Y). Map, rose
 * and range drawings go into scratch charts in their own units, which Place scales into a cell,
 * while text, crosses and curves are written straight into the document in cell units. The largest
 * lag distance D and variance V are found first, because the scatter and each semivariogram divide
 * by them and so share one scale. Showing the matrix means building it, saving it to a temporary
 * file and passing the file's name to the viewer hook.
 */
#include "modelling/Vario_Matrix.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/VNFiles_OS.h"
#include "modelling/GeoStat_Core.h"
#include "modelling/Model_Checks.h"
#include "modelling/Vario_Edit.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Color_Helpers.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace {

using F = TZbObjectFactory;

constexpr TColor Black = 0x000000, White = 0xFFFFFF;
// 0x00BBGGRR
const LType Range_Marker{psDot, 1, 0x808000, 0};
const LType Model_Curve{psSolid, 1, 0xFF00FF, 0};
const LType Experimental{psDash, 1, 0x00FFFF, 0};
const LType Minor_Axis{psDot, 1, 0x008000, 0};
// The low byte is red, so 0x0000FF is pure red here, while 0xFF0000 in Blue_Line is pure blue.
const LType Major_Axis{psSolid, 1, 0x0000FF, 0};
const LType Rose_Ticks{psSolid, 1, 0xC0C0C0, 0};
const LType Best_Frame{psSolid, 1, 0x000080, 0};
const LType Lag_Cross{psSolid, 1, 0x800000, 0};
const LType Axes{psSolid, 1, 0xC0C0C0, 0};
const LType Spokes{psSolid, 1, 0xC0C0C0, 0};
const LType White_Line{psSolid, 1, White, 0};
const LType Blue_Line{psSolid, 1, 0xFF0000, 0};

// The position in this list is also the index into gs.Variograms and the model type passed to the
// range and variance equations. Reordering it would let a switch turn on another model's row.
const char* const Include_Keys[8] = {
    "INCLUDE_EXPONENTIAL_WITH_NUGGET", "INCLUDE_EXPONENTIAL_WITHOUT_NUGGET", "INCLUDE_GAUSSIAN_WITH_NUGGET",
    "INCLUDE_GAUSSIAN_WITHOUT_NUGGET", "INCLUDE_LINEAR_WITH_NUGGET",        "INCLUDE_LINEAR_WITHOUT_NUGGET",
    "INCLUDE_SPHERICAL_WITH_NUGGET",   "INCLUDE_SPHERICAL_WITHOUT_NUGGET"};


std::string Fixed(double v, int decimals) { return Float_To_Fixed_Text(v, decimals, User_Format); }

void Text(Zb2D_Object& d, double x, double y, double size, int ha, int va, const std::string& s)
{
    F::Save_Txt(&d, 0, x, y, s, {.Size = size, .Horz_Align = ha, .Vert_Align = va});
}

// The arms reach 0.01 cell units to each side, so a cross at X 2 runs from 1.99 to 2.01. It
// belongs in the document itself; in a scratch chart its size would change with the scaling.
void Cross(Zb2D_Object& d, double x, double y)
{
    F::Save_Line(&d, 0, Lag_Cross, x - 0.01, y - 0.01, x + 0.01, y + 0.01, true);
    F::Save_Line(&d, 0, Lag_Cross, x - 0.01, y + 0.01, x + 0.01, y - 0.01, true);
}

void Cell_Axes(Zb2D_Object& d, double X, double Y, double D, double V)
{
    // Each bar starts at the cell's lower left corner with value 0 and ends one unit away with
    // value v2, so the labels show real distances and variances although the cell is only 1 by 1.
    const auto bar = [&](double x2, double y2, double v2, bool right, const std::string& title) {
        F::Save_Scalebar(&d, 0, X, Y, x2, y2, 0, v2,
                         {.Elevation_Scaler = 0,
                          .Host_Diagonal = 1.0,
                          .Line_Style = Axes,
                          .Labels_Right = right,
                          .Char_Size = 0.03,
                          .Labels_Parallel = true,
                          .Tick_Size = 0.03,
                          .Tick_Interval = 1.0,
                          .Label_Interval = 1.0,
                          .Title_Char_Size = 0.05,
                          .Title_Parallel = true,
                          .Title = title,
                          .Decimals = 1,
                          .Tick_Style = 2,
                          .Font_Name = "Arial"});
    };
    bar(X, Y + 1, V, false, "Semi-Variance");
    bar(X + 1, Y, D, true, "Distance");
}

void Spokes_And_Circles(Zb2D_Object& d, double cx, double cy, const TGeoStat& gs, const LType& style)
{
    // A spacing of 0 would never advance the azimuth, hence the test. A spacing of 45 gives eight
    // spokes, at 0 to 315.
    if (gs.Spoke_Spacing > 0)
        for (double az = 0; az < 360; az += gs.Spoke_Spacing) F::Save_Bolt(&d, 0, style, cx, cy, az, 0, gs.Cutoff_Distance);
    if (gs.Distance_Increment > 0) {
        double r = gs.Distance_Increment;
        // The first circle is drawn before the cutoff is tested, so there is one even when the
        // increment exceeds the cutoff. With increment 100 and cutoff 250 the radii are 100 and
        // 200.
        do {
            F::Save_Circle(&d, 0, cx, cy, r, {.Border = true, .Border_Style = style});
            r += gs.Distance_Increment;
        } while (r <= gs.Cutoff_Distance);
    }
}

// A scratch chart scaled into the unit cell at (X, Y) and moved into the document.
void Place(Zb2D_Object& into, Zb2D_Object& scratch, double X, double Y)
{
    scratch.Update_Header();
    // The scratch is appended only when the scaling succeeds; otherwise its cell stays blank and
    // the rest of the matrix is still drawn.
    if (scratch.Rescale(New_Rectangle(X, Y, X + 1, Y + 1))) into.Append(scratch);
}

double Model(const TGeoStat& gs, int type, double dir, double h) { return gs.Variance_From_Equation(type, dir, h); }

}  // namespace

TVarioMatrix::TVarioMatrix() = default;
TVarioMatrix::~TVarioMatrix() = default;

bool TVarioMatrix::Create_Matrix_Diagram(const Rectangle_Type& Map_Rect, const TGeoStat& gs)
{
    Current_Logger->Add("Creating diagram ...");
    const std::vector<Lag_Type> lags = Experimental_Lags(gs);
    // Both maxima start far below real values so that the first lag replaces them.
    double D = -1e27, V = -1e27;
    for (const Lag_Type& l : lags) {
        D = std::max(D, l.Distance);
        V = std::max(V, l.Variance);
    }
    // These turn data units into fractions of a cell: with D = 200, a lag at distance 50 lands at
    // 0.25. The caller adds the cell corner.
    const auto px = [&](double dist) { return dist / D; };
    const auto py = [&](double var) { return var / V; };

    // A second call replaces the document of the first, so a caller that wants to keep it must
    // move it out before.
    Zb2D = std::make_unique<Zb2D_Object>(zbChart);
    Zb2D_Object& d = *Zb2D;
    double X = 0, Y = 0;

    const std::pair<const char*, double> settings[5] = {{"Spoke Spacing", gs.Spoke_Spacing},
                                                        {"Spoke Tolerance", gs.Spoke_Tolerance},
                                                        {"Distance Increment", gs.Distance_Increment},
                                                        {"Distance Tolerance", gs.Distance_Tolerance},
                                                        {"Maximum Distance", gs.Cutoff_Distance}};
    for (int i = 0; i < 5; ++i) {
        const double top = Y + 0.9 - 0.2 * i;
        Text(d, 0.05, top, 0.12, 0, 0, std::string(settings[i].first) + " ");
        Text(d, 1.17, top, 0.12, 0, 0, Fixed(settings[i].second, 1));
    }
    X = 1.6;

    {
        Zb2D_Object s(zbChart);
        const double cx = (Map_Rect.X_Min + Map_Rect.X_Max) / 2, cy = (Map_Rect.Y_Min + Map_Rect.Y_Max) / 2;
        // Half the longer side. The two white lines through the centre then have equal length in X
        // and Y, which gives the scratch square extents and keeps the area's proportions in the
        // square cell: for 400 by 200 both lines are 400 long.
        const double h = std::max(Map_Rect.X_Max - Map_Rect.X_Min, Map_Rect.Y_Max - Map_Rect.Y_Min) / 2;
        F::Save_Line(&s, 0, White_Line, cx - h, cy, cx + h, cy, true);
        F::Save_Line(&s, 0, White_Line, cx, cy - h, cx, cy + h, true);
        F::Save_Rectangle(&s, 0, Blue_Line, Map_Rect, {.Pattern_Number = 1, .Pattern_Size = 3.0});
        Spokes_And_Circles(s, cx, cy, gs, Spokes);
        Place(d, s, X, Y);
    }
    X += 1.2;

    {
        Zb2D_Object s(zbChart);
        const double range = gs.max_lag_variance - gs.min_lag_variance;
        for (const Lag_Type& l : lags) {
            const TColor c = Spectrum_Color(l.Variance, gs.min_lag_variance, range, true);
            const LType border{psSolid, 1, c, 0};
            // A lag is painted as the whole bin it stands for, its distance and azimuth plus and
            // minus the tolerances. At distance 100 and azimuth 90, with tolerances 50 and 15, the
            // wedge spans radii 50 to 150 and azimuths 75 to 105.
            const double r1 = l.Distance - gs.Distance_Tolerance, r2 = l.Distance + gs.Distance_Tolerance;
            F::Save_Wedge(&s, 0, 0, 0, r1, r2, std::max(0.0, l.Azimuth - gs.Spoke_Tolerance),
                          std::min(180.0, l.Azimuth + gs.Spoke_Tolerance),
                          {.Fill = true,
                           .Fill_Color = c,
                           .Border = true,
                           .Border_Style = border,
                           .Pattern_Number = 1,
                           .Pattern_Style = border,
                           .Pattern_Size = 3.0});
            // A pair of points has no sense of direction, so the same bin is repeated half a turn
            // away, here 255 to 285. Clamping keeps each copy in its own half: azimuth 0 with
            // tolerance 15 gives 0 to 15 and 180 to 195.
            F::Save_Wedge(&s, 0, 0, 0, r1, r2, std::max(180.0, l.Azimuth + 180 - gs.Spoke_Tolerance),
                          std::min(360.0, l.Azimuth + 180 + gs.Spoke_Tolerance),
                          {.Fill = true,
                           .Fill_Color = c,
                           .Border = true,
                           .Border_Style = border,
                           .Pattern_Number = 1,
                           .Pattern_Style = border,
                           .Pattern_Size = 3.0});
        }
        Spokes_And_Circles(s, 0, 0, gs, Default_LType);
        Place(d, s, X, Y);
    }
    X += 1.2;

    Cell_Axes(d, X, Y, D, V);
    // Lags of all directions share this one plot; the cells further down separate them by azimuth.
    for (const Lag_Type& l : lags) Cross(d, X + px(l.Distance), Y + py(l.Variance));
    X += 1.2;
    Y -= 1.2;

    const int per_row = Read_Opt_Int("VARIO", "VARIOGRAMS_PER_ROW", 0);
    for (int i = 0; i < 8; ++i) {
        // A model that is switched off takes no space, because Y moves down only at the end of a
        // drawn row.
        if (!Read_Opt_Bool("VARIO", Include_Keys[i], false)) continue;
        const TVariogram_Rec& v = gs.Variograms[static_cast<std::size_t>(i)];
        X = 0;
        F::Save_Txt(&d, 0, X + 0.05, Y + 1, v.name, {.Size = 0.12, .Vert_Align = 2});
        const std::pair<const char*, std::string> rows[8] = {
            {"Correlation", Fixed(v.correlation, 2)},
            {"Anisotropy Ratio", Fixed(v.minor_range / v.major_range, 2)},
            {"Nugget", Fixed(v.nugget, 3)},
            {"Sill", Fixed(v.relative_sill, 3)},
            {"Major Axis Direction", Fixed(v.major_direction, 1)},
            {"Minor Axis Direction", Fixed(v.minor_direction, 1)},
            {"Major Axis Range", Fixed(v.major_range, 3)},
            {"Minor Axis Range", Fixed(v.minor_range, 3)}};
        for (int k = 0; k < 8; ++k) {
            const double top = Y + 0.8 - 0.1 * k;
            Text(d, 0.05, top, 0.1, 0, 0, std::string(rows[k].first) + " ");
            Text(d, 0.95, top, 0.1, 0, 0, rows[k].second);
        }
        // The frame ends at 1.55, short of the rose at 1.6, and its height of 1.1 takes in the
        // name written at Y + 1.
        if (i == gs.best_variogram)
            F::Save_Rectangle(&d, 0, Best_Frame, New_Rectangle(0, Y, 1.55, Y + 1.1),
                              {.Pattern_Number = 1, .Pattern_Size = 3.0});
        X = 1.6;

        {
            Zb2D_Object s(zbChart);
            // The range along the major axis sets the tick ring: ticks every 30 degrees run from r
            // to 1.1 r, outside the curve wherever the range does not exceed r.
            const double r = gs.Range_From_Equation(i, v.major_direction);
            for (int az = 0; az <= 360; az += 30) F::Save_Bolt(&s, 0, Rose_Ticks, 0, 0, az, r, 1.1 * r);
            // Both 0 and 360 are included, so the 361 points close the curve.
            for (int t = 0; t <= 360; ++t) {
                double x = 0, y = 0;
                Offset_By_Azimuth(0, 0, t, gs.Range_From_Equation(i, t), x, y);
                s.XyList.Add(xy_type{x, y});
            }
            // Save_Polyline draws the points gathered in XyList. The scratch list needs no
            // clearing as no other polyline follows, but the document's list is cleared after each
            // curve below, or the next one would begin with old points.
            F::Save_Polyline(&s, 0, Major_Axis);
            // Draws a full diameter through the origin, using the range at dir for both halves.
            const auto axis = [&](double dir, const LType& style) {
                const double rr = gs.Range_From_Equation(i, dir);
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                Offset_By_Azimuth(0, 0, dir + 180, rr, x1, y1);
                Offset_By_Azimuth(0, 0, dir, rr, x2, y2);
                F::Save_Line(&s, 0, style, x1, y1, x2, y2, true);
            };
            axis(v.major_direction, Major_Axis);
            axis(v.minor_direction, Minor_Axis);
            Place(d, s, X, Y);
        }
        X = 2.8;

        int k = 1;
        // Directions stop short of 180, where they would repeat. The rounding test catches a theta
        // that summed up to slightly less than 180, and the spacing test prevents an endless loop.
        // A spacing of 22.5 gives eight cells, 0 to 157.5.
        for (double theta = 0; gs.Spoke_Spacing > 0 && theta < 180 && std::lround(theta) != 180;
             theta += gs.Spoke_Spacing) {
            F::Save_Txt(&d, 0, X + 1, Y + 1, Fixed(theta, 1), {.Size = 0.12, .Horz_Align = 2, .Vert_Align = 2});
            Cell_Axes(d, X, Y, D, V);
            std::vector<const Lag_Type*> chosen;
            // The difference is rounded to whole degrees before the strict comparison: with
            // tolerance 15, a difference of 14.4 is taken and 14.6 is not.
            for (const Lag_Type& l : lags)
                if (std::lround(std::fabs(theta - l.Azimuth)) < gs.Spoke_Tolerance) chosen.push_back(&l);
            for (const Lag_Type* l : chosen) d.XyList.Add(xy_type{X + px(l->Distance), Y + py(l->Variance)});
            F::Save_Polyline(&d, 0, Experimental,
                             {.Appendage_Type = plSymbol, .Appendage_Size = 0.035, .Symbol_Number = 14});
            d.XyList.Clear();
            // Samples the model every hundredth of D, beginning at the first step rather than at
            // 0, and adds a point before testing for the end. With D = 200 the distances are 2, 4
            // and so on until one passes 200. The step limit ends the loop if h never passes D, as
            // when D is 0.
            for (int step = 1;; ++step) {
                const double h = D * step / 100;
                d.XyList.Add(xy_type{X + px(h), Y + py(Model(gs, i, theta, h))});
                if (h > D || step > 1000) break;
            }
            F::Save_Polyline(&d, 0, Model_Curve);
            d.XyList.Clear();
            const double rho = gs.Range_From_Equation(i, theta);
            // A range at or beyond D would put the marker on or past the cell's right edge, so it
            // is left out. Otherwise the marker rises from the axis to the model curve.
            if (rho < D)
                F::Save_Line(&d, 0, Range_Marker, X + px(rho), Y, X + px(rho), Y + py(Model(gs, i, theta, rho)), true);
            for (const Lag_Type* l : chosen) Cross(d, X + px(l->Distance), Y + py(l->Variance));
            ++k;
            // Here k already counts the next cell. With 3 per row it wraps after the third cell;
            // 0, the default, and 1 both give one cell per row.
            if (k <= per_row) {
                X += 1.2;
            } else {
                // Wrapped cells start again under the first semivariogram, leaving the parameter
                // and rose columns free.
                X = 2.8;
                Y -= 1.2;
                k = 1;
            }
        }
        Y -= 1.2;
    }

    d.Update_Header();
    // The bounds are read before the outer frame is added, so the 0.1 margin is measured from the
    // content alone.
    const Rectangle_Type b = d.GetBounds();
    F::Save_Rectangle(&d, 0, Default_LType, New_Rectangle(b.X_Min - 0.1, b.Y_Min - 0.1, b.X_Max + 0.1, b.Y_Max + 0.1),
                      {.Pattern_Number = 1, .Pattern_Size = 3.0});
    return true;
}

// The local matrix owns the document and frees it on return; the viewer gets only the file name,
// so the file must be saved first.
bool Show_Variogram_Matrix(const Rectangle_Type& Map_Rect, const TGeoStat& Geostats)
{
    TVarioMatrix matrix;
    matrix.Create_Matrix_Diagram(Map_Rect, Geostats);
    const std::string file = Unique_Temp_File_Name("Variograms", ".Vn2D");
    if (!Save_Diagram_Logged(matrix.Zb2D.get(), file, "variogram-matrix 2D diagram", nullptr)) return false;
    // The viewer hook is read by swapping it out and back: Close would save the file again.
    TShow_2D_Viewer viewer = Set_Show_2D_Viewer(nullptr);
    // The hook has to go back at once, before anything else looks for a viewer and finds none.
    Set_Show_2D_Viewer(viewer);
    // The diagram is already on disk at this point, so a missing viewer is a warning and still
    // counts as success.
    if (!viewer) {
        Current_Logger->Add("Warning: No 2D viewer is available to show the variogram matrix.");
        return true;
    }
    viewer(file, 1.0);
    return true;
}
