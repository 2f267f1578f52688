#include "Zembra3D/DrawBase.h"

TDrawBase::TDrawBase() = default;

void TDrawBase::SetOffset(double Xoff, double Yoff, double Zoff) { XYZOffset = {Xoff, Yoff, Zoff}; }
void TDrawBase::PushAttrib(std::uint32_t) {}
void TDrawBase::PopAttrib() {}
void TDrawBase::ShadeModel(std::uint32_t) {}
void TDrawBase::PolygonMode(std::uint32_t, std::uint32_t) {}
void TDrawBase::LineWidth(float) {}
void TDrawBase::PointSize(float) {}
void TDrawBase::SetObjName(const std::string&) {}
void TDrawBase::SetSelectionName(std::uint32_t) {}
void TDrawBase::GBegin(std::uint32_t) {}
void TDrawBase::GEnd() {}
void TDrawBase::CallLists(std::int32_t, std::uint32_t, const void*) {}
double TDrawBase::DrawText(const std::string&, double, double, double, const std::string&, int, const T3DColor&, int)
{
    return 0;
}
void TDrawBase::RasterPos3d(double, double, double) {}
void TDrawBase::ScaleF(float, float, float) {}
void TDrawBase::Normal3d(double, double, double) {}
void TDrawBase::Normal3f(float, float, float) {}
void TDrawBase::Normal3fv(const float*) {}
void TDrawBase::Normal3dv(const double*) {}
void TDrawBase::Color3f(float, float, float, double) {}
void TDrawBase::Color3fv(const float*, double) {}
void TDrawBase::Color4f(float, float, float, float, double) {}
void TDrawBase::Color4fv(const float*, double) {}
void TDrawBase::Vertex3f(float, float, float) {}
void TDrawBase::Vertex3d(double, double, double) {}
void TDrawBase::Vertex3fv(const float*) {}
void TDrawBase::Vertex3dv(const double*) {}
void TDrawBase::TexImage2D(std::uint32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                           std::uint32_t, std::uint32_t, const void*, const std::string&)
{
}
void TDrawBase::TexImage2D(std::uint32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                           std::uint32_t, std::uint32_t, const void*, const TRaster32*)
{
}
void TDrawBase::TexCoord2d(double, double) {}

void TDrawBase::ZeroOffset() { XYZOffset = {0, 0, 0}; }

void TDrawBase::SetVE(double x)
{
    if (x > 0) fVE = x;
}
