/*
 * Reads the polyline file named in each datasheet row and writes eight results into that same row.
 * Initialize must run first: it settles the column numbers, the direction convention and the
 * decimals that Process_Row then uses. Process_Row writes the centre, the radius and the first
 * plane before it fits the trend surface, so a row whose fit fails keeps those cells and gets no
 * second plane. With an external source, Written_Rows collects the rows that reached the end,
 * while Output_Columns and Result_Titles describe the eight results in one common order.
 */
#include "compilers/surfaces/PolyPro.h"

#include "core/CoordServices.h"
#include "core/Geometry.h"
#include "core/Geometry_Shapes.h"
#include "core/TypeDefs.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/SuperGrid_Loaders.h"
#include "gridding/Trend_Surface.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

const char* const Section = "POLYPRO";

// An orientation the three-point routines could not give (collinear points) leaves the cells
// empty rather than writing the no-data number.
void Put_Orientation(TSuperGrid& Sheet, int Dir_Column, int Dip_Column, int Row, double Direction, double Dip)
{
    // Both values are tested before the first write, so one call never writes a direction without
    // its dip.
    if (!Is_Valid_Value(Direction) || !Is_Valid_Value(Dip)) return;
    Sheet.Add(Dir_Column, Row, Direction, 1);
    Sheet.Add(Dip_Column, Row, Dip, 1);
}

}  // namespace

TPolyPro_Compiler::TPolyPro_Compiler(int user_op_type, TSuperGrid* user_datagrid)
    : TDataGator(user_op_type, user_datagrid, false)
{
}

void TPolyPro_Compiler::Initialize()
{
    File_Column = Read_Opt_Int(Section, "FILE_COLUMN", 0);
    X_Column = Read_Opt_Int(Section, "X_COLUMN", 0);
    Y_Column = Read_Opt_Int(Section, "Y_COLUMN", 0);
    Z_Column = Read_Opt_Int(Section, "Z_COLUMN", 0);
    Radius_Column = Read_Opt_Int(Section, "RADIUS_COLUMN", 0);
    Dir1_Column = Read_Opt_Int(Section, "DIR1_COLUMN", 0);
    Dip1_Column = Read_Opt_Int(Section, "DIP1_COLUMN", 0);
    Dir2_Column = Read_Opt_Int(Section, "DIR2_COLUMN", 0);
    Dip2_Column = Read_Opt_Int(Section, "DIP2_COLUMN", 0);
    // With an external source the result columns from the options are overridden by eight
    // consecutive ones after the data. If the first unused column is 5, the results take columns 5
    // to 12.
    if (Use_External_Source && GatorGrid) {
        File_Column = External_File_Column;
        const int b = GatorGrid->First_Unused_Data_Column();
        // The sheet is widened only when it is too narrow: for b = 5 the last result column is 12,
        // so at least 13 columns are needed.
        if (GatorGrid->ColCount() < b + 8) GatorGrid->SetColCount(b + 8);
        X_Column = b;
        Y_Column = b + 1;
        Z_Column = b + 2;
        Radius_Column = b + 3;
        Dir1_Column = b + 4;
        Dip1_Column = b + 5;
        Dir2_Column = b + 6;
        Dip2_Column = b + 7;
        // Same order as Result_Titles, so that a column and its heading share one index.
        Output_Columns = {X_Column,    Y_Column,    Z_Column,    Radius_Column,
                          Dir1_Column, Dip1_Column, Dir2_Column, Dip2_Column};
        Written_Rows.clear();
    }
    // This one option decides both which three-point routine runs and which word stands in the
    // headings, so the two cannot disagree.
    const bool strike = Read_Opt_Bool("GENERAL", "DIRECTION_IS_STRIKE", false);
    Dip_Dir = !strike;
    direction_word_ = strike ? "Strike" : "Dip Direction";
    // The file descriptor takes any column; one outside the sheet would skip every row quietly.
    if (!GatorGrid || File_Column < GatorGrid->FixedCols() || File_Column >= GatorGrid->ColCount()) {
        // The -1 that PolyPro_Row passes for a source without columns fails the lower bound and
        // ends here as well.
        Current_Logger->Add("Warning: A required datasheet column is invalid or undefined (column " +
                            std::to_string(File_Column) + "); processing was skipped.");
        AbortProcessing();
        return;
    }
    DefCol(File_Name, File_Column, true);
    // The disk columns are given the project's output units, the same ones Process_Row passes to
    // the loader with the polyline.
    if (GatorGrid) {
        TSuperGrid& sheet = *GatorGrid;
        sheet.Define_Column(X_Column, "X-Disk", ctXY, Project_Out_XY_Units(), 60, taRightJustify);
        sheet.Define_Column(Y_Column, "Y-Disk", ctXY, Project_Out_XY_Units(), 60, taRightJustify);
        sheet.Define_Column(Z_Column, "Z-Disk", ctZVALUE, Project_Out_Z_Units(), 60, taRightJustify);
        sheet.Define_Column(Radius_Column, "Radius", ctZVALUE, Project_Out_Z_Units(), 60, taRightJustify);
        sheet.Define_Column(Dir1_Column, direction_word_ + " #1", ctTEXT, Units_Undefined, 60, taLeftJustify);
        sheet.Define_Column(Dip1_Column, "Dip #1", ctTEXT, Units_Undefined, 60, taRightJustify);
        sheet.Define_Column(Dir2_Column, direction_word_ + " #2", ctTEXT, Units_Undefined, 60, taLeftJustify);
        sheet.Define_Column(Dip2_Column, "Dip #2", ctTEXT, Units_Undefined, 60, taRightJustify);
    }
    xy_decimals = Default_Decimals_For_Units(Project_Out_XY_Units());
    z_decimals = Default_Decimals_For_Units(Project_Out_Z_Units());
}

// Call it only after Initialize, which sets direction_word_; before that the direction headings
// would be just " #1" and " #2".
std::vector<std::string> TPolyPro_Compiler::Result_Titles() const
{
    return {"Disk X", "Disk Y", "Disk Z", "Radius", direction_word_ + " #1", "Dip #1", direction_word_ + " #2",
            "Dip #2"};
}

void TPolyPro_Compiler::Process_Row(int GatorRow)
{
    // File_Name stays null when Initialize stopped before DefCol.
    if (!File_Name || !GatorGrid) return;
    TSuperGrid& sheet = *GatorGrid;
    TParticles line;
    // A polyline that does not load leaves the row's cells as they were, and the row is not listed
    // in Written_Rows.
    if (!Load_Particles_From_Datasheet(File_Name->Value, line, false, 0, 2, false, false, 0, Project_Out_XY_Units(),
                                       Project_Out_Z_Units(), 2, 3, 4))
        return;
    const int n = line.Population;
    // A plane needs three points, so a shorter polyline gets no results at all, not even a centre.
    if (n <= 2) return;
    const auto vertex = [&](int i) {
        const auto k = static_cast<std::size_t>(i);
        return xyz_type{line.X3.Dat[k], line.Y3.Dat[k], line.Z3.Dat[k]};
    };
    const int last = n - 1;
    // For n = 3 this is index 1 and for n = 4 index 2; with three or more vertices it never falls
    // on the first or the last one.
    const int mid = n / 2;
    const xyz_type p0 = vertex(0), pl = vertex(last), pm = vertex(mid);

    // The centre is the plain mean of the vertices, not weighted by segment length, so closely
    // spaced vertices pull it towards them.
    double sx = 0, sy = 0, sz = 0;
    for (int i = 0; i < n; ++i) {
        const xyz_type p = vertex(i);
        sx += p.X, sy += p.Y, sz += p.Z;
    }
    sheet.Add(X_Column, GatorRow, sx / n, xy_decimals);
    sheet.Add(Y_Column, GatorRow, sy / n, xy_decimals);
    sheet.Add(Z_Column, GatorRow, sz / n, xy_decimals);
    // Half the straight distance between the ends, not half the path: ends at (0,0,0) and (6,8,0)
    // give 5, and a closed polyline gives 0.
    const double radius = XYZ_Distance(p0, pl) / 2.0;
    sheet.Add(Radius_Column, GatorRow, radius, z_decimals);

    // The routines return the dip before the direction; this wrapper turns the order round for its
    // callers.
    const auto three_point = [this](const xyz_type& A, const xyz_type& B, const xyz_type& C, double& direction,
                                    double& dip) {
        if (Dip_Dir)
            Three_Point_Dip_Direction(A, B, C, dip, direction);
        else
            Three_Point_Strike(A, B, C, dip, direction);
    };
    double direction = 0, dip = 0;
    three_point(p0, pl, pm, direction, dip);
    Put_Orientation(sheet, Dir1_Column, Dip1_Column, GatorRow, direction, dip);

    // Only the first-order surface is used, so only it is fitted: the higher orders of a full
    // trend fit have more terms than a short polyline has vertices and fail on a zero pivot.
    // The fit maps each channel onto 0..1 by its range: a flat polyline is its own level plane,
    // while one standing in a single X or Y gives no surface z = f(x, y).
    TPlane_Fit trend;
    trend.Particles.Initialize(XYZ_Particles);
    for (int i = 0; i < n; ++i) trend.Particles.Add_XYZ(i, vertex(i));
    // The ranges must be computed after the last vertex is added, because the tests below read Min
    // and Max.
    TParticles::RecalcRealStats(trend.Particles.X3);
    TParticles::RecalcRealStats(trend.Particles.Y3);
    TParticles::RecalcRealStats(trend.Particles.Z3);
    const bool flat = trend.Particles.Z3.Max - trend.Particles.Z3.Min == 0;
    const bool plan_range = trend.Particles.X3.Max > trend.Particles.X3.Min &&
                            trend.Particles.Y3.Max > trend.Particles.Y3.Min;
    // The fit itself runs inside this condition. A flat polyline skips it, and surface_z then
    // returns the common Z without asking the trend.
    if (!Check_Minimum_Points(trend.Particles, 3) || (!flat && (!plan_range || !trend.generate_polynomials()))) {
        Current_Logger->Add("Error: Unable to compute polynomial ...");
        return;
    }
    const auto surface_z = [&](double x, double y) { return flat ? p0.Z : trend.predict_z(x, y); };
    const double az = Azimuth_Between(p0.X, p0.Y, pl.X, pl.Y);
    // Steps sideways from an end vertex by the radius and takes Z from the surface. For level ends
    // at (0,0) and (0,10) the radius is 5, and the four corners lie at X -5 and 5, Y 0 and 10.
    const auto corner = [&](const xyz_type& P, double azimuth) {
        xyz_type q{0, 0, 0};
        Offset_By_Azimuth(P.X, P.Y, azimuth, radius, q.X, q.Y);
        q.Z = surface_z(q.X, q.Y);
        return q;
    };
    const xyz_type a = corner(p0, az - 90), b = corner(p0, az + 90);
    const xyz_type c = corner(pl, az - 90), d = corner(pl, az + 90);
    // The corners lie on a first-order surface, so their mean lies on it too and can serve as the
    // third point of the plane.
    const xyz_type m{(a.X + b.X + c.X + d.X) / 4, (a.Y + b.Y + c.Y + d.Y) / 4, (a.Z + b.Z + c.Z + d.Z) / 4};
    // With radius 0 the four corners coincide and give no plane; the cells stay empty.
    if (radius > 0) {
        three_point(a, c, m, direction, dip);
        Put_Orientation(sheet, Dir2_Column, Dip2_Column, GatorRow, direction, dip);
    }
    // Reached only when the surface was available, so rows that returned earlier are not written
    // back; a row with radius 0 is still listed.
    if (Use_External_Source) Written_Rows.push_back(GatorRow);
}

// Reports success even if single rows were skipped.
bool TPolyPro_Compiler::Finalize()
{
    TDataGator::Finalize();
    return true;
}
