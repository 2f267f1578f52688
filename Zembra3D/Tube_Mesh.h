#pragma once
// The solids of revolution of the scene items, emitted as TDrawBase primitives so that one call
// serves the OpenGL view and every export: tubes between two points (plain, capped or wrapped
// with an image), cones, flat and thick disks, the value fins of boring segments, and spheres
// or spheroids tessellated from an octahedron. Points are scene axes (X east, Y up, Z north);
// every colour call passes the colour's 24-bit number as its data value.
//
// One shared state (tube radius, fin flags and colours, the ring of sines and cosines and the
// axis frame of the last tube) is set by Set_Tube_Globals and the tube calls and read by the
// calls after them: a tube and the fins that follow it belong together. GUI thread only.

#include "Zembra3D/DrawBase.h"
#include "core/Vector3.h"

#include <string>
#include <utility>
#include <vector>

struct TTube_State {
    double TubeRadius = 0;
    bool PlotFin1 = false, PlotFin2 = false;
    T3DColor FinColor1{0, 0, 0, 1}, FinColor2{0, 0, 0, 1};
    double AngleStep = 1.5707963267948966;
    // n + 1 pairs (sin, cos); the last closes the ring.
    std::vector<std::pair<double, double>> Ring;
    std::pair<double, double> Quarter[4] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    TVector3 AxisU{}, AxisV{}, AxisUR{}, AxisVR{};
};

TTube_State& Tube_State();

// Sides below 3 count as 3.
void Set_Tube_Globals(double Radius, int Sides, bool Plot1, bool Plot2, const T3DColor& Color1,
                      const T3DColor& Color2);
void Set_Cylinder_Globals(TDrawBase* dObj, const T3DColor& Color, const TVector3& P1, const TVector3& P2,
                          double Radius, bool Capped);
// Nothing for a zero axis (within 1e-7 per component).
void Draw_Tube(TDrawBase* dObj, const T3DColor& Color, const TVector3& P1, const TVector3& P2, bool Capped);
// The image of FileName wrapped once around the tube, stretched from P1 to P2. A missing file
// or one that does not load gives the plain grey tube; the texture state is restored after.
void Draw_Radius_Boring_Segment(TDrawBase* dObj, const std::string& FileName, const TVector3& P1,
                                const TVector3& P2, double Radius, bool Capped, double Opacity);
void Draw_Cone_Tube(TDrawBase* dObj, const T3DColor& Color, const TVector3& Apex, const TVector3& Base,
                    double Radius);
// Azimuth and tilt in radians: the up vector tilted by Tilt toward Azimuth is the disk's axis.
void Draw_Flat_Disk(TDrawBase* dObj, double Radius, const TVector3& Centre, double Azimuth, double Tilt,
                    const T3DColor& Color, double LineWidth);
void Draw_Disk_Mesh(TDrawBase* dObj, double Radius, const TVector3& Centre, double Azimuth, double Tilt,
                    const T3DColor& Color, double Thickness);
// The fins of the segment P1-P2 drawn just before by Draw_Tube.
void Draw_Boring_Tube(TDrawBase* dObj, const TVector3& P1, const TVector3& P2, double Value1, double Value2);
void Draw_Geodesic_Sphere(TDrawBase* dObj, const T3DColor& Color, const TVector3& Centre, double Radius, int Level);
void Draw_Sphere_Mesh(TDrawBase* dObj, const T3DColor& Color, const TVector3& Centre, double HRadius,
                      double VRadius, int Level);

// The unit frame perpendicular to Axis (u = A x ref, v = A x u), as the tubes build it.
void Tube_Axis_Frame(const TVector3& Axis, TVector3& U, TVector3& V);
// The triangles of the unit sphere after Level subdivisions of the octahedron: 8 * 4^Level.
std::vector<TVector3> Sphere_Mesh_Corners(int Level);
