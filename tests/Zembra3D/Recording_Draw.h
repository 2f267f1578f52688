/*
 * Records what drawing code sends to a back-end, so that tests can inspect it without a graphics
 * context. Normals and colours become the current state, and each vertex is stored with the values
 * current at that moment, as in OpenGL's immediate mode. GBegin opens a primitive and vertices go
 * to the newest one, so a vertex before the first GBegin has no place to go.
 */
#pragma once
// The test seam of the drawing interface: a back-end that logs each call and keeps every
// primitive with its mode, vertices and the normals current at each vertex.

#include "Zembra3D/DrawBase.h"
#include "core/Vector3.h"

#include <string>
#include <vector>

class TRecording_Draw : public TDrawBase {
public:
    // The three lists grow together, so one index describes the same vertex in each.
    struct Primitive {
        std::uint32_t Mode;
        std::vector<TVector3> Vertices;
        std::vector<TVector3> Normals;
        // The colour each vertex was sent with.
        std::vector<T3DColor> Colors;
        // Starts as the alpha current at GBegin; a colour sent before GEnd replaces it, so the
        // last one wins.
        float Alpha = 1;
    };

    void SetObjName(const std::string& n) override { Calls.push_back("SetObjName " + n); }
    void SetSelectionName(std::uint32_t n) override { Calls.push_back("SetSelectionName " + std::to_string(n)); }
    void LineWidth(float w) override { Calls.push_back("LineWidth " + std::to_string(w)); }
    void SetOffset(double x, double y, double z) override
    {
        // The base class keeps XYZOffset, which Vertex3d adds to each vertex.
        TDrawBase::SetOffset(x, y, z);
        Calls.push_back("SetOffset");
    }
    void GBegin(std::uint32_t mode) override
    {
        Calls.push_back("GBegin " + std::to_string(mode));
        Primitives.push_back({mode, {}, {}, {}, alpha_});
        inside_ = true;
    }
    void GEnd() override
    {
        Calls.push_back("GEnd");
        inside_ = false;
    }
    void RasterPos3d(double x, double y, double z) override { Raster_Positions.push_back({x, y, z}); }
    void Normal3fv(const float* v) override { normal_ = {v[0], v[1], v[2]}; }
    void Normal3dv(const double* v) override { normal_ = {v[0], v[1], v[2]}; }
    void Color4f(float r, float g, float b, float a, double) override
    {
        colour_ = {r, g, b, a};
        alpha_ = a;
        // Without this guard a colour sent after GEnd would alter a finished primitive, and one
        // sent before the first GBegin would call back() on an empty list.
        if (inside_) Primitives.back().Alpha = a;
    }
    void Color4fv(const float* v, double) override
    {
        colour_ = {v[0], v[1], v[2], v[3]};
        alpha_ = v[3];
        if (inside_) Primitives.back().Alpha = v[3];
    }
    void Vertex3d(double x, double y, double z) override
    {
        Primitives.back().Vertices.push_back({x + XYZOffset.X, y + XYZOffset.Y, z + XYZOffset.Z});
        Primitives.back().Normals.push_back(normal_);
        Primitives.back().Colors.push_back(colour_);
    }

    void Vertex3f(float x, float y, float z) override { Vertex3d(x, y, z); }

    std::size_t Vertex_Count() const
    {
        std::size_t n = 0;
        for (const Primitive& p : Primitives) n += p.Vertices.size();
        return n;
    }

    std::vector<std::string> Calls;
    std::vector<Primitive> Primitives;
    std::vector<TVector3> Raster_Positions;

private:
    TVector3 normal_{0, 0, 0};
    float alpha_ = 1;
    T3DColor colour_{1, 1, 1, 1};
    bool inside_ = false;
};
