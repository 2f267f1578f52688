/*
 * Builds a fault surface from dip measurements in stages: the measurements are read from a sheet
 * into a plain list, the list becomes three parallel lines of points, and neighbouring points on
 * those lines are joined into triangles. ProcessMe drives the stages and hands the list to
 * Make_Dip_Ribbon, which brings it to at least three entries before Fill_Dip_Ribbon does the
 * geometry. Point i of each line belongs to the same measurement, which is what lets the triangle
 * loop mix the lines by index. Save_New_Fault is called last, once the whole triangle list exists.
 */
#include "compilers/shapes/Dips_2_Fault.h"

#include "commands/Command_Data_Source.h"
#include "core/Geometry.h"
#include "datasheet/Orientation_Extract.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/Fault_Exchange.h"
#include "gridding/Faults.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const char* const Section = "DIPS_FAULT_SOURCE";

void Say(const std::string& Line) { Current_Logger->Add(Line); }

}  // namespace

// Adds the two directions as unit vectors and takes the angle of the sum, because a plain average
// fails across north: 350 and 20 would average to 185, while the vectors give 5.
double Circular_Mean_Azimuth(double A, double B)
{
    const double a = A * Deg_To_Rad, b = B * Deg_To_Rad;
    const double s = std::sin(a) + std::sin(b), c = std::cos(a) + std::cos(b);
    // Opposite directions cancel to a vector of almost no length, whose angle would be rounding
    // noise.
    if (std::hypot(s, c) <= 1e-9) return A;
    double mean = std::atan2(s, c) / Deg_To_Rad;
    // atan2 answers between -180 and 180; for 200 and 300 it gives -110, which becomes 250.
    if (mean < 0) mean += 360;
    // A mean of north can come out as a tiny negative number, which the line above turns into
    // almost 360; both ends are snapped to exactly 0.
    if (Near_Zero(mean, 1e-9) || Near_Zero(mean - 360, 1e-9)) mean = 0;
    return mean;
}

// Ribbon is replaced only after the point checks pass, so a false answer leaves the caller's
// ribbon as it was.
bool Fill_Dip_Ribbon(const std::vector<TDip_Measurement>& Dips, TDip_Ribbon& Ribbon)
{
    TParticles centre, downdip, updip;
    for (TParticles* p : {&centre, &downdip, &updip}) p->Initialize(XYZ_Particles);
    for (std::size_t i = 0; i < Dips.size(); ++i) {
        const TDip_Measurement& m = Dips[i];
        xyz_type down{}, up{};
        // The half turn added below for the updip point flips the sign of both sine and cosine, so
        // an inclination of -30 becomes 150 and the point moves back horizontally and upwards.
        Offset_XYZ_By_Azimuth_Inclination(m.Location, m.Azimuth, m.Inclination, m.Downdip, down);
        // The opposite way along the same line.
        Offset_XYZ_By_Azimuth_Inclination(m.Location, m.Azimuth, m.Inclination + 180, m.Updip, up);
        const auto id = static_cast<std::int32_t>(i);
        centre.Add_XYZ(id, m.Location);
        downdip.Add_XYZ(id, down);
        updip.Add_XYZ(id, up);
    }
    for (TParticles* p : {&centre, &downdip, &updip})
        if (!Check_Minimum_Points(*p, 3)) return false;
    // The smallest population bounds the copy, so the shared index stays inside all three sets.
    const int n = std::min({centre.Population, downdip.Population, updip.Population});
    Ribbon = {};
    for (int i = 0; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        Ribbon.Centre.push_back({centre.X3.Dat[k], centre.Y3.Dat[k], centre.Z3.Dat[k]});
        Ribbon.Downdip.push_back({downdip.X3.Dat[k], downdip.Y3.Dat[k], downdip.Z3.Dat[k]});
        Ribbon.Updip.push_back({updip.X3.Dat[k], updip.Y3.Dat[k], updip.Z3.Dat[k]});
    }
    return true;
}

// Dips is taken by value because the two-point case inserts an entry, which the caller's list must
// not see.
bool Make_Dip_Ribbon(std::vector<TDip_Measurement> Dips, TDip_Ribbon& Ribbon)
{
    if (Dips.size() < 2) {
        Devavu_Error_Or_Log("This program requires at least two points.");
        return false;
    }
    if (Dips.size() == 2) {
        // A midpoint between the two, with the distances of the second.
        Dips.push_back(Dips[1]);
        // These references are taken after the push_back, which may move the vector's storage.
        // Entry 1 still holds the second measurement here and is turned into the midpoint in
        // place.
        const TDip_Measurement& first = Dips[0];
        const TDip_Measurement& last = Dips[2];
        TDip_Measurement& middle = Dips[1];
        middle.Location = {(first.Location.X + last.Location.X) / 2, (first.Location.Y + last.Location.Y) / 2,
                           (first.Location.Z + last.Location.Z) / 2};
        middle.Azimuth = Circular_Mean_Azimuth(first.Azimuth, last.Azimuth);
        // Inclinations do not wrap round like azimuths, so a plain average is enough: -40 and -60
        // give -50.
        middle.Inclination = (first.Inclination + last.Inclination) / 2;
    }
    return Fill_Dip_Ribbon(Dips, Ribbon);
}

TDips_2_Fault_Compiler::TDips_2_Fault_Compiler(TFaults& Owner, int Command, TSuperGrid* Datasheet)
    : TDataGator(Command, Datasheet, false), fFaults(Owner)
{
}

// The option counts columns from 0 and the sheet has one more in front, hence the + 1: with Index
// 0 and no option set, value is 4 and the answer is column 5.
int TDips_2_Fault_Compiler::Source_Column(TSuperGrid& Source, const std::string& Key, int Index, bool Warn,
                                          bool Set_Units) const
{
    const bool workbook = Read_Opt_Int(Section, "DATA_SOURCE", 0) == 2;
    const int value = workbook ? Read_Opt_Int(Section, "EXCEL_EXTRA_COLUMN_" + std::to_string(Index), Index + 4)
                               : Read_Opt_Int(Section, "ASCII_" + Key, Index + 4);
    const int column = value + 1;
    if (column < Source.FixedCols() || column >= Source.ColCount()) {
        if (Warn) Say("Warning: Select a valid source column for " + Key);
        return -1;
    }
    // Reached only for a valid column, so the unit is never written outside the sheet's column
    // range.
    if (Set_Units) Source.ColUnit[static_cast<std::size_t>(column)] = Project_Out_Z_Units();
    return column;
}

bool TDips_2_Fault_Compiler::ProcessMe()
{
    const int source = Read_Opt_Int(Section, "DATA_SOURCE", 0);
    std::unique_ptr<TSuperGrid> external;
    int x = -1, y = -1, z = -1, g = -1;
    // Any other DATA_SOURCE leaves external empty, and the reader then works on GatorGrid.
    if (source == 1 || source == 2) {
        if (!Load_XYZ_Source(Section, false, external, x, y, z, g, false, "DATA_SOURCE") || !external) return false;
    }

    std::vector<TDip_Measurement> dips;
    {
        TExtract_Dips_From_DataSheet_To_Particles reader(op_type, external ? external.get() : GatorGrid);
        reader.Include_Z = true;
        reader.Fixed_Color = true;
        reader.Include_Downdip_Distance = true;
        reader.Include_Updip_Distance = true;
        if (external) {
            reader.X_Column = x;
            reader.Y_Column = y;
            reader.Z_Column = z;
            TSuperGrid& sheet = *external;
            reader.Direction_Column = Source_Column(sheet, "DIRECTION_COLUMN", 0, true, false);
            reader.Dip_Column = Source_Column(sheet, "DIP_COLUMN", 1, true, false);
            // A uniform distance needs no column, so for it a missing column gives neither a
            // warning nor a failure.
            const bool down_uniform = reader.Fixed_Downdip_Distance, up_uniform = reader.Fixed_Updip_Distance;
            const int down = Source_Column(sheet, "DOWNSLOPE_COLUMN", 2, !down_uniform, true);
            const int up = Source_Column(sheet, "UPSLOPE_COLUMN", 3, !up_uniform, true);
            // Tested after all four lookups, so one run warns about each missing column instead of
            // stopping at the first.
            if (reader.Direction_Column < 0 || reader.Dip_Column < 0 || (!down_uniform && down < 0) ||
                (!up_uniform && up < 0))
                return false;
            reader.Downdip_Distance_Column = down;
            reader.Updip_Distance_Column = up;
        } else {
            reader.Include_Radii = true;
            reader.Include_Apertures = true;
        }
        if (!reader.ProcessMe()) return false;
        TParticles& p = reader.Particles;
        if (!Check_Minimum_Points(p, 2)) return false;
        for (int i = 0; i < p.Population; ++i) {
            const std::size_t k = static_cast<std::size_t>(i);
            dips.push_back({{p.X3.Dat[k], p.Y3.Dat[k], p.Z3.Dat[k]}, p.Azi1.Dat[k], p.Dip1.Dat[k], p.D1.Dat[k],
                            p.D2.Dat[k]});
        }
    }
    // The reader held a plain pointer to this sheet; its block has ended and the values are copied
    // into dips, so the sheet can go.
    external.reset();

    TDip_Ribbon ribbon;
    if (!Make_Dip_Ribbon(dips, ribbon)) return false;
    const std::size_t n = ribbon.Centre.size();
    // A panel needs two neighbouring points, and the loop below indexes all three lines up to n -
    // 1.
    if (n < 2 || ribbon.Downdip.size() < n || ribbon.Updip.size() < n) {
        Say("Error: Unable to create fault panels because the generated dip ribbon is incomplete.");
        return false;
    }
    // The row walk can only be stopped here; once it is through the fault goes in whole.
    if (!DoProcessing() || !Finalize()) return false;

    // Each panel (V1, V2, V3, V4) as (V1, V2, V3) and (V1, V3, V4): centre to downdip, then
    // centre to updip.
    TFault_Triangle_List triangles;
    // Each side gives n - 1 panels of two triangles. Two measurements become three points, so two
    // panels a side and 8 triangles in all.
    for (const std::vector<xyz_type>* edge : {&ribbon.Downdip, &ribbon.Updip})
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const xyz_type& v1 = (*edge)[i];
            const xyz_type& v2 = ribbon.Centre[i];
            const xyz_type& v3 = ribbon.Centre[i + 1];
            const xyz_type& v4 = (*edge)[i + 1];
            triangles.push_back({v1, v2, v3});
            triangles.push_back({v1, v3, v4});
        }
    TFault_Properties fault;
    fault.SetDefaults3D();
    fault.LoadFromIni("SCRATCH");
    return Save_New_Fault(fFaults, fault, triangles);
}
