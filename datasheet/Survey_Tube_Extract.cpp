/*
 * Turns datasheet rows into particles for downhole survey stations and for straight tubes. Each
 * entry point at the end passes its column numbers through a setup lambda to one shared template,
 * which creates the row processor, runs it and copies its particles to the caller. The column
 * numbers have to be set before the run, because Initialize binds the columns from them and
 * Process_Row then reads the bound values.
 */
#include "datasheet/Survey_Tube_Extract.h"

#include "datasheet/Project_Frame.h"
#include "settings/Settings.h"

double Inclination_From_Convention(double Value, int Convention)
{
    switch (Convention) {
    // A hole straight down reads 0 from the vertical and becomes -90; a horizontal one reads 90
    // and becomes 0.
    case 1: return Value - 90;
    // Down is +90 here and -90 in ours: the sign flips (90 -> -90, 0 stays horizontal).
    case 2: return -Value;
    default: return Value;
    }
}

void TExtract_DSurvey::Initialize()
{
    DefCol(Depth, Depth_Column, true, true, Project_Out_Z_Units());
    DefCol(Azimuth, Azimuth_Column, true, false, Units_Undefined);
    DefCol(Inclination, Inclination_Column, true, false, Units_Undefined);
    // Read once per run, so all stations of a sheet are converted by the same convention.
    Dip_Convention = Read_Opt_Int("BH_INCLINATION", "CONVENTION", 0);
    Particles.Initialize(DSurvey_Particles);
}

void TExtract_DSurvey::Process_Row(int GatorRow)
{
    // A row adds no station unless all three columns are bound.
    if (!Depth || !Azimuth || !Inclination) return;
    TParticle p{};
    p.ID = GatorRow;
    p.D1 = Depth->Value;
    p.Azi1 = Azimuth->Value;
    p.Dip1 = Inclination_From_Convention(Inclination->Value, Dip_Convention);
    Particles.Add(p);
}

void TExtract_Tubes::Initialize()
{
    // X and Y are bound together as one point, while each Z has its own column.
    DefCol(P1, X1_Column, Y1_Column, true, true, Project_Out_XY_Units());
    DefCol(P2, X2_Column, Y2_Column, true, true, Project_Out_XY_Units());
    DefCol(Z1, Z1_Column, true, true, Project_Out_Z_Units());
    DefCol(Z2, Z2_Column, true, true, Project_Out_Z_Units());
    DefCol(Radius, Radius_Column, true, true, Project_Out_Z_Units());
    Particles.Initialize(Tube_Particles);
}

void TExtract_Tubes::Process_Row(int GatorRow)
{
    if (!P1 || !P2 || !Z1 || !Z2 || !Radius) return;
    TParticle p{};
    p.ID = GatorRow;
    p.X1 = P1->X, p.Y1 = P1->Y, p.Z1 = Z1->Value;
    p.X2 = P2->X, p.Y2 = P2->Y, p.Z2 = Z2->Value;
    p.Radius = Radius->Value;
    Particles.Add(p);
}

namespace {

// Runs the processor over the sheet and hands its points over; at least one point is needed.
template <class TExtractor, class TSetup>
bool Extract_To_Particles(TSuperGrid* Grid, const TSetup& Setup, TParticles& Particles)
{
    {
        // The inner block destroys the processor before the check, so its particles must be copied
        // out first.
        TExtractor x(0, Grid, false);
        Setup(x);
        x.ProcessMe();
        Particles.Copy_Particles(x.Particles);
    }
    return Check_Minimum_Points(Particles, 1);
}

}  // namespace

bool DSurvey_To_Particles(TSuperGrid* Grid, int Depth_Column, int Azimuth_Column, int Inclination_Column, TParticles& Particles)
{
    return Extract_To_Particles<TExtract_DSurvey>(Grid, [&](TExtract_DSurvey& x) {
        x.Depth_Column = Depth_Column;
        x.Azimuth_Column = Azimuth_Column;
        x.Inclination_Column = Inclination_Column;
    }, Particles);
}

bool Datasheet_Tubes_To_Particles(TSuperGrid* Grid, int X1_Column, int Y1_Column, int Z1_Column, int X2_Column, int Y2_Column, int Z2_Column,
                        int Radius_Column, TParticles& Particles)
{
    return Extract_To_Particles<TExtract_Tubes>(Grid, [&](TExtract_Tubes& x) {
        x.X1_Column = X1_Column;
        x.Y1_Column = Y1_Column;
        x.Z1_Column = Z1_Column;
        x.X2_Column = X2_Column;
        x.Y2_Column = Y2_Column;
        x.Z2_Column = Z2_Column;
        x.Radius_Column = Radius_Column;
    }, Particles);
}
