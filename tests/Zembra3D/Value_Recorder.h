/*
 * Colour calls set the current colour and value, and each vertex call copies that pair into States
 * while the base class records the vertex itself. The single-precision and array forms all end in
 * Vertex3d, so a vertex adds one States entry whichever form draws it. States runs on across
 * primitives, so its index matches a primitive's own vertex index only in the first primitive of a
 * fresh recorder.
 */
#pragma once
// The recording back-end with single-precision vertices recorded too, and the colour and data
// value current at every vertex, for items whose colours carry their values.

#include "tests/Zembra3D/Recording_Draw.h"

#include <vector>

class TValue_Recorder : public TRecording_Draw {
public:
    struct Vertex_State {
        T3DColor Color;
        double Value;
    };

    void Color4f(float r, float g, float b, float a, double v) override
    {
        TRecording_Draw::Color4f(r, g, b, a, v);
        color_ = {r, g, b, a}, value_ = v;
    }
    void Color4fv(const float* c, double v) override
    {
        TRecording_Draw::Color4fv(c, v);
        color_ = {c[0], c[1], c[2], c[3]}, value_ = v;
    }
    void Normal3f(float x, float y, float z) override
    {
        const float n[3] = {x, y, z};
        Normal3fv(n);
    }
    void Vertex3d(double x, double y, double z) override
    {
        TRecording_Draw::Vertex3d(x, y, z);
        States.push_back({color_, value_});
    }
    void Vertex3f(float x, float y, float z) override
    {
        // Vertex3d makes the States entry, so pushing one here too would put States out of step
        // with the vertices.
        Vertex3d(x, y, z);
        ++Single_Vertices;
    }
    void Vertex3fv(const float* v) override { Vertex3f(v[0], v[1], v[2]); }
    void Vertex3dv(const double* v) override { Vertex3d(v[0], v[1], v[2]); }
    void PointSize(float s) override { Point_Size = s; }
    void LineWidth(float w) override
    {
        TRecording_Draw::LineWidth(w);
        Line_Width = w;
    }

    // The primitives of one mode, in order.
    std::vector<const Primitive*> Of_Mode(std::uint32_t mode) const
    {
        // The pointers lead into Primitives, so use them before further drawing or clearing
        // changes it.
        std::vector<const Primitive*> out;
        for (const Primitive& p : Primitives)
            if (p.Mode == mode) out.push_back(&p);
        return out;
    }

    std::vector<Vertex_State> States;
    std::size_t Single_Vertices = 0;
    float Point_Size = 0, Line_Width = 0;

private:
    // Vertices drawn before any colour call are recorded as opaque black with value 0.
    T3DColor color_{0, 0, 0, 1};
    double value_ = 0;
};
