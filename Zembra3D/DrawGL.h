#pragma once
// The OpenGL back-end of the scene items: each operation is the one OpenGL 1.x call of the
// same name on the current context (compatibility profile), with `offset` subtracted from
// every vertex and raster position; line widths and point sizes go through the render scale
// and the driver's ranges (GL_Capabilities.h). It never reads XYZOffset (the OpenGL matrix
// moves the item) nor the OpenGL error state (the items and the viewer do). The viewer keeps
// one for its lifetime and sets `offset` before every frame. Main thread, inside a context.

#include "Zembra3D/DrawBase.h"

class TDrawGL : public TDrawBase {
public:
    bool Draws_On_Screen() const override { return true; }
    void PushAttrib(std::uint32_t mask) override;
    void PopAttrib() override;
    void ShadeModel(std::uint32_t mode) override;
    void PolygonMode(std::uint32_t face, std::uint32_t mode) override;
    void LineWidth(float Width) override;
    void PointSize(float Size) override;
    // Only while SelectionMode is on.
    void SetSelectionName(std::uint32_t Name) override;
    void GBegin(std::uint32_t mode) override;
    void GEnd() override;
    void CallLists(std::int32_t n, std::uint32_t cltype, const void* lists) override;
    void RasterPos3d(double x, double y, double z) override;
    void ScaleF(float x, float y, float z) override;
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
    void TexImage2D(std::uint32_t target, std::int32_t level, std::int32_t components, std::int32_t width,
                    std::int32_t height, std::int32_t border, std::uint32_t format, std::uint32_t _type,
                    const void* pixels, const std::string& FileName) override;
    void TexImage2D(std::uint32_t target, std::int32_t level, std::int32_t components, std::int32_t width,
                    std::int32_t height, std::int32_t border, std::uint32_t format, std::uint32_t _type,
                    const void* pixels, const TRaster32* BmpData) override;
    void TexCoord2d(double s, double t) override;

    // The origin the viewer renders around, subtracted from every vertex.
    xyz_type offset{0, 0, 0};
};

// Whether an OpenGL context is current on this thread: the screen-only parts of the items
// (matrix, stipple, raster labels) call OpenGL only then.
bool Scene_GL_Current();
// The texture state of image items: clamped, nearest filtering, modulated, 2D texturing on.
// Nothing without a current context.
void Set_Image_Texture_State();
