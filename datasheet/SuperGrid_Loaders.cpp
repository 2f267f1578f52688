/*
 * Turns the rows of a datasheet file into a point set for the caller. A loading function reads the
 * file into a local sheet, sets the options of a loader bound to that sheet, runs it and copies
 * its points out. The loader binds its columns first, since the row step dereferences the pointers
 * this sets, then adds one point per row and at the end checks that at least one arrived. For X, Y
 * and Z data that last step also resamples and smooths.
 */
#include "datasheet/SuperGrid_Loaders.h"

#include "core/Geometry.h"
#include "datasheet/SuperGrid_Core.h"

namespace {

constexpr double Resample_Spacing = 0.4;

// Minimum 1, the shortfall reported by the point set.
bool At_Least_One(TParticles& p) { return p.Finalize(1, false, false, ""); }

}  // namespace

// ============================================================ TXYZ_Loader

void TXYZ_Loader::Initialize()
{
    DefCol(xy, x_col, y_col, true, true, XY_Output_Units);
    if (override_elevations)
        DefVar(z, elevation);
    else
        DefCol(z, z_col, false, false, Z_Output_Units);
    Particles.Initialize(XYZ_Particles);
}

void TXYZ_Loader::Process_Row(int GatorRow)
{
    // The constant wins over the column: with override_elevations on and elevation 120, each point
    // gets Z 120. The Z column is optional, so z may be null and the point then carries
    // No_Data_Value; xy is required and used without a test.
    const double zv = override_elevations ? elevation : z ? z->Value : No_Data_Value;
    Particles.Add_XYZ(GatorRow, xy->X, xy->Y, zv);
}

bool TXYZ_Loader::Finalize()
{
    bool ok = At_Least_One(Particles);
    if (ok) {
        // Resampling precedes smoothing, so the smoothing passes work on the denser path.
        if (resample) Resample_Points();
        if (smoothing > 0) Particles.XY_Smooth(smoothing, true);
    }
    // Called before the results are combined, because ok && TDataGator::Finalize() would skip the
    // base step when no point was read.
    const bool base = TDataGator::Finalize();
    return ok && base;
}

void TXYZ_Loader::Resample_Points()
{
    if (Particles.Population < 2) return;
    TParticles out;
    out.Initialize(XYZ_Particles);
    const auto at = [&](int i) {
        const auto k = static_cast<std::size_t>(i);
        return xyz_type{Particles.X3.Dat[k], Particles.Y3.Dat[k], Particles.Z3.Dat[k]};
    };
    xyz_type current = at(0);
    // The anchor is only put in front; current stays at the first real point, so no points are
    // filled in between the two.
    if (Resample_Anchored) out.Add_XYZ(-1, current.X, current.Y, 0);
    out.Add_XYZ(-1, current);
    for (int i = 1; i < Particles.Population; ++i) {
        const xyz_type p = at(i);
        const double length = XYZ_Distance(current, p);
        // Steps are counted afresh from the start of each leg and the leg's end is added below, so
        // the original points survive. A leg of 1.0 gets points at 0.4 and 0.8, then its end; a
        // leg of 0.4 or less gets only its end.
        if (length > Resample_Spacing) {
            double azimuth = 0, plunge = 0, l = 0;
            XYZ_Azimuth_Plunge(current, p, azimuth, plunge, l);
            // Counted steps, so that rounding never adds a point on top of P.
            for (int step = 1; step * Resample_Spacing < length - 1e-9; ++step) {
                xyz_type q{};
                Offset_XYZ_By_Azimuth_Inclination(current, azimuth, plunge, step * Resample_Spacing, q);
                out.Add_XYZ(-1, q);
            }
        }
        out.Add_XYZ(-1, p);
        current = p;
    }
    // Minimum 0 cannot fall short, as at least two points were added. Particles is replaced only
    // now because the loop reads from it.
    out.Finalize(0, false, true, "");
    Particles = std::move(out);
}

// ============================================================ TResistivity_Loader, TPolygon_Loader

void TPolygon_Loader::Initialize()
{
    DefCol(Distance, 2, true, true, Distance_Output_Units);
    DefCol(Elevation, 3, true, true, Elevation_Output_Units);
    Particles.Initialize(XYZ_Particles);
}

void TPolygon_Loader::Process_Row(int GatorRow) { Particles.Add_XYZ(GatorRow, Distance->Value, Elevation->Value, 0); }

bool TPolygon_Loader::Finalize()
{
    const bool ok = At_Least_One(Particles);
    const bool base = TDataGator::Finalize();
    return ok && base;
}

void TResistivity_Loader::Initialize()
{
    // The base call binds Distance and Elevation and prepares Particles, all of which Process_Row
    // here relies on.
    TPolygon_Loader::Initialize();
    DefCol(Resistivity, 4, true, false, Units_Undefined);
}

void TResistivity_Loader::Process_Row(int GatorRow)
{
    Particles.Add_XYZ(GatorRow, Distance->Value, Elevation->Value, Resistivity->Value);
}

// ============================================================ the loading functions

bool Load_Particles_From_Datasheet(const std::string& XML_File_Name, TParticles& particles, bool Override_Elevations,
                                   double Elevation, int Minimum_Count, bool Resample, bool Anchored, int Smoothing,
                                   TVN_Units XY_Units, TVN_Units Z_Units, int X_Column, int Y_Column, int Z_Column)
{
    TSuperGrid sheet(Generic_Personality);
    particles.Initialize(XYZ_Particles);
    if (!sheet.XML_Load(XML_File_Name)) return false;
    TXYZ_Loader loader(0, &sheet, false);
    // Initialize reads the columns and units, so they must be set before ProcessMe.
    loader.x_col = X_Column;
    loader.y_col = Y_Column;
    loader.z_col = Z_Column;
    loader.override_elevations = Override_Elevations;
    loader.elevation = Elevation;
    loader.resample = Resample;
    loader.Resample_Anchored = Anchored;
    loader.smoothing = Smoothing;
    loader.XY_Output_Units = XY_Units;
    loader.Z_Output_Units = Z_Units;
    loader.ProcessMe();
    particles = loader.Particles;
    // Counted after resampling: two rows 1.0 apart give four points when Resample is on.
    return particles.Population >= Minimum_Count;
}

namespace {

template <class TLoader>
bool Load_Distance_Elevation(const std::string& XML_File_Name, TParticles& particles, TVN_Units Distance_Units,
                             TVN_Units Elevation_Units)
{
    TSuperGrid sheet(Generic_Personality);
    particles.Initialize(XYZ_Particles);
    if (!sheet.XML_Load(XML_File_Name)) return false;
    // TLoader must be TPolygon_Loader or derive from it; its own Process_Row decides what goes
    // into Z3.
    TLoader loader(1048, &sheet, false);
    loader.Distance_Output_Units = Distance_Units;
    loader.Elevation_Output_Units = Elevation_Units;
    loader.ProcessMe();
    particles = loader.Particles;
    return particles.Population >= 1;
}

}  // namespace

bool Load_Resistivity_From_Datasheet(const std::string& XML_File_Name, TParticles& particles,
                                     TVN_Units Distance_Units, TVN_Units Elevation_Units)
{
    return Load_Distance_Elevation<TResistivity_Loader>(XML_File_Name, particles, Distance_Units, Elevation_Units);
}

bool Load_Profile_Polygon_From_Datasheet(const std::string& XML_File_Name, TParticles& particles,
                                         TVN_Units Distance_Units, TVN_Units Elevation_Units)
{
    return Load_Distance_Elevation<TPolygon_Loader>(XML_File_Name, particles, Distance_Units, Elevation_Units);
}
