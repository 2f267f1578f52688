#pragma once
// The drawing back-end of the Collada and KMZ exports: records what a scene item draws and turns
// every primitive into triangles (strips, fans, quads; textured strips and polygons with their
// texture coordinates), then hands them over as one Collada model. Lines, points, attribute
// stacks, display lists, raster positions and selection names are ignored, and so is the item
// offset (XYZOffset).
//
// Vertices arrive in scene axes (Y up) and are stored Z up: outside KMZ mode relative to the
// origin; in KMZ mode X and the north coordinate as given and the elevation as
// (y - z_min) x Zscale + origin Z. Every colour set enters the shared colour list at once.
// Normals are stored negated. Texture coordinates are stored with t flipped.

#include "Zembra3D/Collada_Model.h"
#include "Zembra3D/DrawBase.h"

#include <memory>
#include <string>

class TDrawCollada : public TDrawBase {
public:
    TDrawCollada(TdaeColors* ColorsList, const TFVector3& origin, double az_min, bool isKMZ, double KMZScale);

    void LineWidth(float Width) override;
    void GBegin(std::uint32_t mode) override;
    void GEnd() override;
    void Normal3d(double x, double y, double z) override;
    void Normal3f(float x, float y, float z) override;
    void Normal3fv(const float* v) override;
    void Normal3dv(const double* v) override;
    void Color3f(float red, float green, float blue, double Value) override;
    void Color3fv(const float* v, double Value) override;
    void Color4f(float red, float green, float blue, float alpha, double Value) override;
    void Color4fv(const float* v, double Value) override;
    void Vertex3f(float x, float y, float z) override;
    void Vertex3d(double x, double y, double z) override;
    void Vertex3fv(const float* v) override;
    void Vertex3dv(const double* v) override;
    using TDrawBase::TexImage2D;
    void TexImage2D(std::uint32_t target, std::int32_t level, std::int32_t components, std::int32_t width,
                    std::int32_t height, std::int32_t border, std::uint32_t format, std::uint32_t _type,
                    const void* pixels, const std::string& FileName) override;
    // The raster is written as a temporary "ge_temp" PNG that the caller copies and deletes.
    void TexImage2D(std::uint32_t target, std::int32_t level, std::int32_t components, std::int32_t width,
                    std::int32_t height, std::int32_t border, std::uint32_t format, std::uint32_t _type,
                    const void* pixels, const TRaster32* BmpData) override;
    void TexCoord2d(double s, double t) override;

    std::string GetRasterPath() const { return RasterPath; }
    // The collected triangles as a new model (raster when a texture is in force, else colour),
    // or null when there are none. Texture is not used.
    std::unique_ptr<TdaeBase> SaveTodaeModel(int index, const std::string& name, TdaeColors* Texture);

    // What has been collected, for the callers' checks.
    const TOPointList& Collected_Points() const { return Points; }
    const TSTPoints& Collected_STPoints() const { return STPoints; }
    const TSTCoordList& Pending_STCoords() const { return STCoords; }
    const TFVector3& Current_Normal() const { return CurrNormal; }

private:
    void AddColor();
    void TransformVertex(double x, double y, double z);
    void AddTriangles();
    void AddTriangleStrip();
    void AddTriangleFan();
    void AddQuads();
    void AddRasterPolygon();
    void Add_Corners(std::initializer_list<std::size_t> corners);
    void Add_Textured_Corners(std::initializer_list<std::size_t> corners);

    TOPointList Points;
    TOPointList PointSect;
    TSTCoordList STCoords;
    TSTPoints STPoints;
    T3DColor CurrColor{0, 0, 0, 1};
    TFVector3 CurrNormal{0, 0, 0};
    double CurrLnWd = 0;
    std::int32_t glMode = -1;
    TdaeColors* Colors;
    std::string RasterPath;
    bool DoRaster = false;
    double x_origin, y_origin, z_origin;
    double z_min;
    double Zscale;
    bool KMZ;
};
