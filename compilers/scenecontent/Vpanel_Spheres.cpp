/*
 * Converts the pixels of vertical image panels into points, writes them to the ledger and, on
 * request, draws them as coloured spheres. The particle set is filled once and feeds both outputs;
 * if the extraction fails, neither is made. A missing scene skips the spheres without failing the
 * run.
 */
#include "compilers/scenecontent/Vpanel_Spheres.h"

#include "Zembra3D/Zb3D_Object.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/Particles_To_Datasheet.h"
#include "modelling/Vpics2Particles.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"

#include <cmath>

namespace {
const char* const S = "V_PANELS_TO_XYZG";
}

TParticles_To_Spheres::TParticles_To_Spheres() { Sphere_Radius = Read_Opt_Float(S, "SPHERE_RADIUS", 0); }

bool TParticles_To_Spheres::Process(const TParticles& Particles, Zb3D_Object& Scene)
{
    // Turns the percentage into scene units in place: 2 with a diagram size of 500 becomes 10. The
    // field is overwritten, so each object serves one call. Without a project the radius is 0.
    Sphere_Radius = Sphere_Radius * 0.01 * (Project ? Project->Size(Size_3D) : 0);
    TScene_Element* group = Scene.group("Image Points");
    TScene_Element* spheres = Scene.Spheres_Start(group, "Color Spheres");
    for (int i = 0; i < Particles.Population; ++i) {
        const auto k = static_cast<std::size_t>(i);
        Scene.Spheres_Add(spheres, {Particles.X3.Dat[k], Particles.Y3.Dat[k], Particles.Z3.Dat[k]},
                          static_cast<TColor>(std::lround(Particles.G.Dat[k])), Sphere_Radius, Sphere_Radius);
    }
    return true;
}

TVpanel_Particles_To_SuperGrid_And_Diagram::TVpanel_Particles_To_SuperGrid_And_Diagram()
{
    create_diagram = Read_Opt_Bool(S, "CREATE_DIAGRAM", false);
    sphere_radius = Read_Opt_Float(S, "SPHERE_RADIUS", 0);
}

bool TVpanel_Particles_To_SuperGrid_And_Diagram::Process(TSuperGrid* Datasheet, TSuperGrid& Ledger)
{
    TParticles points;
    if (!Vpics_To_Particles(826, Datasheet, points)) return false;
    Particles_To_Datasheet(points, Ledger, 3);
    if (create_diagram && Zb3D) {
        TParticles_To_Spheres spheres;
        spheres.Process(points, *Zb3D);
    }
    return true;
}
