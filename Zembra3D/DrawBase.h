#pragma once
// The immediate-mode drawing interface through which every 3D scene item draws itself, in the
// shape of OpenGL 1.x (begin a primitive, normals, colours, texture coordinates and vertices,
// end). One Draw of an item serves the OpenGL view (TDrawGL) and every export back-end. Every
// operation of the base does nothing (SetOffset stores the item offset), so a back-end
// overrides what its output can express and ignores the rest without error.
//
// Coordinates are scene axes: X east, Y up (true elevation, not exaggerated), Z north.
// Colours are 0..1. Value of the colour operations is the data value the colour stands for (0
// for none); only the shapefile back-end keeps it. State calls (normal, colour, texture
// coordinate) hold for every later vertex until set again, across GEnd and GBegin.

#include "core/TypeDefs.h"
#include "core/Vector3.h"

#include <cstdint>
#include <string>

class TRaster32;

class TDrawBase {
public:
    TDrawBase();
    virtual ~TDrawBase() = default;

    // The viewer's own drawing (TDrawGL); an export back-end answers false, and items then
    // draw closed solids (hidden faces included).
    virtual bool Draws_On_Screen() const { return false; }
    // A back-end that traces text into geometry (the OBJ export) answers true; text items then
    // hand their captions to DrawText instead of drawing their own font. DrawText answers the
    // traced text's height (scene axes in, Alignment 0 left, 1 centre, 2 right).
    virtual bool Traces_Text() const { return false; }
    virtual double DrawText(const std::string& text, double x, double y, double z, const std::string& FontName,
                            int size, const T3DColor& Color, int Alignment);

    virtual void SetOffset(double Xoff, double Yoff, double Zoff);
    virtual void PushAttrib(std::uint32_t mask);
    virtual void PopAttrib();
    virtual void ShadeModel(std::uint32_t mode);
    virtual void PolygonMode(std::uint32_t face, std::uint32_t mode);
    virtual void LineWidth(float Width);
    virtual void PointSize(float Size);
    virtual void SetObjName(const std::string& ONm);
    virtual void SetSelectionName(std::uint32_t Name);
    virtual void GBegin(std::uint32_t mode);
    virtual void GEnd();
    virtual void CallLists(std::int32_t n, std::uint32_t cltype, const void* lists);
    virtual void RasterPos3d(double x, double y, double z);
    virtual void ScaleF(float x, float y, float z);
    virtual void Normal3d(double x, double y, double z);
    virtual void Normal3f(float x, float y, float z);
    virtual void Normal3fv(const float* v);
    virtual void Normal3dv(const double* v);
    virtual void Color3f(float red, float green, float blue, double Value);
    virtual void Color3fv(const float* v, double Value);
    virtual void Color4f(float red, float green, float blue, float alpha, double Value);
    virtual void Color4fv(const float* v, double Value);
    virtual void Vertex3f(float x, float y, float z);
    virtual void Vertex3d(double x, double y, double z);
    virtual void Vertex3fv(const float* v);
    virtual void Vertex3dv(const double* v);
    virtual void TexImage2D(std::uint32_t target, std::int32_t level, std::int32_t components, std::int32_t width,
                            std::int32_t height, std::int32_t border, std::uint32_t format, std::uint32_t _type,
                            const void* pixels, const std::string& FileName);
    virtual void TexImage2D(std::uint32_t target, std::int32_t level, std::int32_t components, std::int32_t width,
                            std::int32_t height, std::int32_t border, std::uint32_t format, std::uint32_t _type,
                            const void* pixels, const TRaster32* BmpData);
    virtual void TexCoord2d(double s, double t);

    void ZeroOffset();
    // Ignores 0 and below: the previous value stays.
    void SetVE(double x);
    double VE() const { return fVE; }
    bool SelectionMode() const { return FSelectionMode; }
    void SetSelectionMode(bool on) { FSelectionMode = on; }

    // The current item translation (world order for dmObj, scene order otherwise); export
    // back-ends add it to the coordinates they receive.
    xyz_type XYZOffset{0, 0, 0};
    // Sides of round solids; the viewer and exporters set "SYS" "CYLINDER_SIDES".
    std::int32_t CSides = 12;

private:
    double fVE = 0;
    bool FSelectionMode = false;
};

// OpenGL primitive codes the items pass to GBegin.
namespace Gl_Mode {
inline constexpr std::uint32_t Points = 0, Lines = 1, LineLoop = 2, LineStrip = 3, Triangles = 4,
                               TriangleStrip = 5, TriangleFan = 6, Quads = 7, QuadStrip = 8, Polygon = 9;
}
