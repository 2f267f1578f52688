#pragma once
// Command 826 (options V_PANELS_TO_XYZG): the pixels of vertical image panels as XYZG points in
// the ledger and, with CREATE_DIAGRAM, as spheres coloured by G in the scene. SPHERE_RADIUS is
// a percentage of the project's 3D diagram size.

class TSuperGrid;
class Zb3D_Object;
struct TParticles;

class TParticles_To_Spheres {
public:
    TParticles_To_Spheres();
    bool Process(const TParticles& Particles, Zb3D_Object& Scene);

    double Sphere_Radius = 0;
};

class TVpanel_Particles_To_SuperGrid_And_Diagram {
public:
    TVpanel_Particles_To_SuperGrid_And_Diagram();
    bool Process(TSuperGrid* Datasheet, TSuperGrid& Ledger);

    bool create_diagram = false;
    double sphere_radius = 0;
    Zb3D_Object* Zb3D = nullptr;
};
