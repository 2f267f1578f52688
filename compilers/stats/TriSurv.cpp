/*
 * Locates survey stations by intersecting lines run back from known points. Initialize defines the
 * columns, Process_Row collects points and sightings from the rows, and Finalize computes
 * positions once both lists are complete, because a sighting may refer to a point in a later row.
 * Positions go into the sheet's own X, Y, Z columns or into three separate output columns.
 */
#include "compilers/stats/TriSurv.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"

#include <cmath>
#include <string>

namespace {

const std::string S = "TRISURV";

// A descriptor counts for a row only when it was defined and its cell held a value.
template <class T>
bool Has(const T* d)
{
    return d && d->Found;
}

// A line from a known target towards the station; only its start has an elevation, and the rest
// follows from the inclination.
struct Line_Type {
    double x1 = 0, y1 = 0, z1 = 0;
    double inclination = 0;
    double x2 = 0, y2 = 0;
};

}  // namespace

void TTriSurv_Compiler::Initialize()
{
    CPs.clear();
    Sightings.clear();
    Written_Rows.clear();
    std::vector<int> c(8, -1);
    // External columns count only as a complete set of eight, in the same order as the keys below.
    if (External_Columns.size() == 8) {
        c = External_Columns;
    } else {
        const char* keys[] = {"X_COLUMN",     "Y_COLUMN",    "Z_COLUMN",       "POINT_COLUMN",
                              "START_COLUMN", "STOP_COLUMN", "AZIMUTH_COLUMN", "INCLINATION_COLUMN"};
        for (int i = 0; i < 8; ++i) c[i] = Read_Opt_Int(S, keys[i], 0);
    }
    // Columns 0 and 1 hold the row numbers and Use cells: a column below 2 is not given.
    auto given = [](int column) { return column >= 2; };
    x_column_ = given(c[0]) ? c[0] : -1;
    y_column_ = given(c[1]) ? c[1] : -1;
    z_column_ = given(c[2]) ? c[2] : -1;
    // X and Y form one descriptor, so with either missing no point has coordinates and nothing can
    // be located.
    if (given(c[0]) && given(c[1])) DefCol(XY, c[0], c[1], false, true, Project_Out_XY_Units());
    if (given(c[2])) DefCol(Z, c[2], false, false, Project_Out_Z_Units());
    if (given(c[3])) DefCol(Point, c[3], false);
    if (given(c[4])) DefCol(Start, c[4], false);
    if (given(c[5])) DefCol(Stop, c[5], false);
    if (given(c[6])) DefCol(Azimuth, c[6], false, false, Units_Undefined);
    if (given(c[7])) DefCol(Inclination, c[7], false, false, Units_Undefined);
}

void TTriSurv_Compiler::Process_Row(int GatorRow)
{
    if (Has(Point)) {
        CP_Type p;
        p.Row_Number = GatorRow;
        p.Point_Number = Point->Value;
        // Partial coordinates count as none: a point with X and Y but no Z is treated as a station
        // to be located.
        if (Has(XY) && Has(Z)) {
            p.Defined = true;
            p.X = XY->X;
            p.Y = XY->Y;
            p.Z = Z->Value;
        }
        CPs.push_back(p);
    }
    // One row may give both a point and a sighting; a sighting lacking one of its four values is
    // dropped.
    if (Has(Start) && Has(Stop) && Has(Azimuth) && Has(Inclination))
        Sightings.push_back(Sighting_Type{Start->Value, Stop->Value, Azimuth->Value, Inclination->Value});
}

bool TTriSurv_Compiler::Finalize()
{
    constexpr double Far = 1e10;
    // Stations found here are not marked Defined, so they never serve as targets for others and
    // the result does not depend on their row order.
    for (const CP_Type& station : CPs) {
        if (station.Defined) continue;
        std::vector<Line_Type> lines;
        for (const Sighting_Type& s : Sightings) {
            if (s.Start != station.Point_Number) continue;
            // The reverse direction, kept within 0 to 360: an azimuth of 270 gives 450 and so 90,
            // while -200 gives -20, which the next line lifts to 340.
            double back = std::fmod(s.Azimuth + 180.0, 360.0);
            if (back < 0) back += 360.0;
            for (const CP_Type& target : CPs) {
                // A target without coordinates would run its line from the origin.
                if (target.Point_Number != s.Stop || !target.Defined) continue;
                Line_Type l;
                l.x1 = target.X, l.y1 = target.Y, l.z1 = target.Z;
                // Sighting up at 10 degrees from the station means the line falls at 10 degrees on
                // its way back from the target.
                l.inclination = -s.Inclination;
                // The far end makes the segment act as a ray, so lines cross only on the station's
                // side of their targets.
                Offset_By_Azimuth(l.x1, l.y1, back, Far, l.x2, l.y2);
                lines.push_back(l);
            }
        }
        if (lines.size() < 2) continue;
        double sx = 0, sy = 0, sz = 0;
        int count = 0;
        auto elevation = [](const Line_Type& l, double x, double y) {
            if (l.inclination == 0) return l.z1;
            // The plan distance from the target times the slope: from a target at 100, a line
            // falling 10 degrees over 50 units reaches about 91.18.
            return l.z1 + std::hypot(x - l.x1, y - l.y1) * std::tan(l.inclination * M_PI / 180.0);
        };
        // Each pair is tried once, so three lines give up to three crossings. Pairs that do not
        // meet are left out of both the sums and the count.
        for (std::size_t i = 0; i < lines.size(); ++i)
            for (std::size_t j = i + 1; j < lines.size(); ++j) {
                const Line_Type &a = lines[i], &b = lines[j];
                double ix = 0, iy = 0;
                if (!Segment_Intersection(a.x1, a.y1, a.x2, a.y2, b.x1, b.y1, b.x2, b.y2, ix, iy)) continue;
                sx += ix;
                sy += iy;
                sz += (elevation(a, ix, iy) + elevation(b, ix, iy)) / 2;
                ++count;
            }
        if (count == 0 || !GatorGrid) continue;
        const std::string x = Float_To_Fixed_Text(sx / count, 2, Number_Format()), y = Float_To_Fixed_Text(sy / count, 2, Number_Format()),
                          z = Float_To_Fixed_Text(sz / count, 2, Number_Format());
        const int row = station.Row_Number;
        if (Output_Columns.size() == 3) {
            GatorGrid->Add(Output_Columns[0], row, x);
            GatorGrid->Add(Output_Columns[1], row, y);
            GatorGrid->Add(Output_Columns[2], row, z);
            Written_Rows.push_back(row);
        } else {
            if (x_column_ > 0) GatorGrid->Add(x_column_, row, x);
            if (y_column_ > 0) GatorGrid->Add(y_column_, row, y);
            if (z_column_ > 0) GatorGrid->Add(z_column_, row, z);
        }
    }
    // The sheet is optimised only when results went into its own columns; the true below is
    // returned even if no station could be placed.
    if (Output_Columns.empty() && GatorGrid) GatorGrid->Optimize();
    TDataGator::Finalize();
    return true;
}
