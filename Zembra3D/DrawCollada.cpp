#include "Zembra3D/DrawCollada.h"

#include "Zembra3D/Raster32.h"
#include "core/File_Paths.h"
#include "core/VNFiles_OS.h"
#include "settings/Devavu.h"

TDrawCollada::TDrawCollada(TdaeColors* ColorsList, const TFVector3& origin, double az_min, bool isKMZ, double KMZScale)
    : Colors(ColorsList), x_origin(origin.X), y_origin(origin.Y), z_origin(origin.Z), z_min(az_min), Zscale(KMZScale),
      KMZ(isKMZ)
{
}

void TDrawCollada::LineWidth(float Width) { CurrLnWd = Width; }

void TDrawCollada::GBegin(std::uint32_t mode) { glMode = static_cast<std::int32_t>(mode); }

void TDrawCollada::GEnd()
{
    switch (glMode) {
    case Gl_Mode::Triangles: AddTriangles(); break;
    case Gl_Mode::TriangleStrip: AddTriangleStrip(); break;
    case Gl_Mode::TriangleFan: AddTriangleFan(); break;
    case Gl_Mode::Quads: AddQuads(); break;
    case Gl_Mode::Polygon: AddRasterPolygon(); break;
    default: break;  // points and lines have no Collada model
    }
    PointSect.clear();
    glMode = -1;
}

void TDrawCollada::Normal3d(double x, double y, double z)
{
    CurrNormal = {static_cast<float>(-x), static_cast<float>(-y), static_cast<float>(-z)};
}
void TDrawCollada::Normal3f(float x, float y, float z) { Normal3d(x, y, z); }
void TDrawCollada::Normal3fv(const float* v) { Normal3d(v[0], v[1], v[2]); }
void TDrawCollada::Normal3dv(const double* v) { Normal3d(v[0], v[1], v[2]); }

void TDrawCollada::AddColor() { Colors->Add(std::make_unique<TdaeColor>(CurrColor.Red, CurrColor.Green, CurrColor.Blue)); }

void TDrawCollada::Color3f(float red, float green, float blue, double)
{
    CurrColor = {red, green, blue, 1};
    AddColor();
}
void TDrawCollada::Color3fv(const float* v, double) { Color3f(v[0], v[1], v[2], 0); }
void TDrawCollada::Color4f(float red, float green, float blue, float alpha, double)
{
    CurrColor = {red, green, blue, alpha};
    AddColor();
}
void TDrawCollada::Color4fv(const float* v, double) { Color4f(v[0], v[1], v[2], v[3], 0); }

void TDrawCollada::TransformVertex(double x, double y, double z)
{
    double mx, my, mz;
    if (KMZ) {
        mx = x;
        my = z;
        mz = (y - z_min) * Zscale + z_origin;
    } else {
        mx = x - x_origin;
        my = z - y_origin;
        mz = y - z_origin;
    }
    PointSect.emplace_back(static_cast<float>(mx), static_cast<float>(my), static_cast<float>(mz), CurrNormal, CurrColor);
}

void TDrawCollada::Vertex3f(float x, float y, float z) { Vertex3d(x, y, z); }
void TDrawCollada::Vertex3d(double x, double y, double z) { TransformVertex(x, y, z); }
void TDrawCollada::Vertex3fv(const float* v) { TransformVertex(v[0], v[1], v[2]); }
void TDrawCollada::Vertex3dv(const double* v) { TransformVertex(v[0], v[1], v[2]); }

void TDrawCollada::TexImage2D(std::uint32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                              std::uint32_t, std::uint32_t, const void*, const std::string& FileName)
{
    RasterPath = FileName;
    DoRaster = File_Exists(FileName);
    if (!DoRaster) Devavu_Say("Warning: Unable to find the image [" + FileName + "].");
}

void TDrawCollada::TexImage2D(std::uint32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                              std::uint32_t, std::uint32_t, const void*, const TRaster32* BmpData)
{
    if (!BmpData) {
        Devavu_Say("Warning: Unable to find the image.");
        return;
    }
    RasterPath = Unique_Temp_File_Name("ge_temp", ".png");
    try {
        DoRaster = BmpData->SaveToPng(RasterPath);
    } catch (const std::exception&) {
        DoRaster = false;
    }
}

void TDrawCollada::TexCoord2d(double s, double t) { STCoords.push_back({s, 1 - t}); }

void TDrawCollada::Add_Corners(std::initializer_list<std::size_t> corners)
{
    for (std::size_t i : corners) Points.push_back(PointSect[i].Clone());
}

void TDrawCollada::Add_Textured_Corners(std::initializer_list<std::size_t> corners)
{
    for (std::size_t i : corners) {
        const TOPoint& p = PointSect[i];
        STPoints.emplace_back(p.xyz.X, p.xyz.Y, p.xyz.Z, p.Normal, STCoords[i].S, STCoords[i].T);
    }
}

void TDrawCollada::AddTriangles() { Points.insert(Points.end(), PointSect.begin(), PointSect.end()); }

void TDrawCollada::AddTriangleStrip()
{
    const std::size_t n = PointSect.size();
    // A strip textured with fewer coordinates than vertices has no defined result: kept untextured.
    const bool textured = !STCoords.empty() && STCoords.size() >= n;
    for (std::size_t j = 0; j + 2 < n; ++j) {
        const std::size_t a = j % 2 == 0 ? j : j + 1, b = j % 2 == 0 ? j + 1 : j;
        if (textured)
            Add_Textured_Corners({a, b, j + 2});
        else
            Add_Corners({a, b, j + 2});
    }
    if (!STCoords.empty()) STCoords.clear();
}

void TDrawCollada::AddTriangleFan()
{
    for (std::size_t i = 1; i + 1 < PointSect.size(); ++i) Add_Corners({0, i, i + 1});
}

void TDrawCollada::AddQuads()
{
    for (std::size_t i = 0; i + 3 < PointSect.size(); i += 4) Add_Corners({i, i + 1, i + 2, i + 2, i + 3, i});
}

void TDrawCollada::AddRasterPolygon()
{
    const std::size_t n = PointSect.size();
    if (DoRaster && !STCoords.empty() && STCoords.size() == n)
        for (std::size_t i = 0; i + 3 < n; i += 2) Add_Textured_Corners({i, i + 1, i + 2, i + 2, i, i + 3});
    STCoords.clear();
}

std::unique_ptr<TdaeBase> TDrawCollada::SaveTodaeModel(int index, const std::string& name, TdaeColors*)
{
    if (DoRaster) {
        DoRaster = false;
        auto group = std::make_unique<TdaeTriangleRasterGroup>(index, name, false);
        group->RasterPath = RasterPath;
        for (std::size_t i = 0; i + 2 < STPoints.size(); i += 3) {
            const TSTPoint &a = STPoints[i], &b = STPoints[i + 1], &c = STPoints[i + 2];
            group->Items.push_back({a.xyz, b.xyz, c.xyz, a.Normal, a.S, a.T, b.S, b.T, c.S, c.T});
        }
        STPoints.clear();
        if (group->Items.empty()) return nullptr;
        return group;
    }
    auto group = std::make_unique<TdaeTriangleGroup>(index, name, false);
    if (!Points.empty()) group->SetTransparency(Points.front().Color.Alpha);
    for (std::size_t i = 0; i + 2 < Points.size(); i += 3) {
        const TOPoint &a = Points[i], &b = Points[i + 1], &c = Points[i + 2];
        group->Items.push_back({a.xyz, b.xyz, c.xyz, a.Normal, a.Color});
    }
    Points.clear();
    if (group->Items.empty()) return nullptr;
    return group;
}
