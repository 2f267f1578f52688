/*
 * Chooses the lattice that fixes the cells, hands it with the caller's options to the point set's
 * own Decluster_XYZ, and turns an Exception from that call into a logged message and a false
 * result.
 */
#include "modelling/Decluster_Particles.h"

#include "core/Decluster.h"
#include "datasheet/Particle_Core.h"
#include "modelling/Grid_Maker.h"
#include "platform/Exceptions.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <string>

bool Decluster_Particles(TParticles& Points, int Method, double Resolution, bool Report, TSuperGrid* Sheet)
{
    TDecluster_Grid cells{};
    // Origin and spacing come from one source together, so the lattice stays consistent.
    if (Project)
        cells = {Project->X.Min, Project->X.Spacing, Project->Y.Min, Project->Y.Spacing};
    else
        cells = {Grid_Block.X_Min, Grid_Block.X_Spacing, Grid_Block.Y_Min, Grid_Block.Y_Spacing};
    try {
        return Points.Decluster_XYZ(Method, Resolution, Report, Sheet, false, cells);
    } catch (const Exception& e) {
        Current_Logger->Add("Error: " + std::string(e.what()));
        return false;
    }
}
