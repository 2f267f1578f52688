#include "Zembra3D/DrawGL.h"

#include "Zembra3D/GL_Capabilities.h"

#include <QOpenGLContext>

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

// ---------------------------------------------------------------- capabilities

TGL_Capabilities& GL_Capabilities()
{
    static TGL_Capabilities caps;
    return caps;
}

void Read_GL_Capabilities()
{
    if (!Scene_GL_Current()) return;
    GLfloat lines[2] = {0, 0}, points[2] = {0, 0};
    GLint texture = 0;
    glGetFloatv(GL_LINE_WIDTH_RANGE, lines);
    glGetFloatv(GL_POINT_SIZE_RANGE, points);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &texture);
    TGL_Capabilities& c = GL_Capabilities();
    c.Line_Width_Low = lines[0];
    c.Line_Width_High = lines[1];
    c.Point_Size_Low = static_cast<int>(points[0]);
    c.Point_Size_High = static_cast<int>(points[1]);
    c.Max_Texture_Size = texture;
}

double& Render_Line_Scale()
{
    static double scale = 1.0;
    return scale;
}

float& Render_Line_Width_Adjust()
{
    static float adjust = 0;
    return adjust;
}

float Scaled_Line_Width(float width)
{
    const TGL_Capabilities& c = GL_Capabilities();
    float low = c.Line_Width_Low <= 0 ? 1.0f : c.Line_Width_Low;
    float high = c.Line_Width_High < low ? low : c.Line_Width_High;
    const float w = static_cast<float>(width * Render_Line_Scale()) + Render_Line_Width_Adjust();
    return std::clamp(w, low, high);
}

float Scaled_Point_Size(float size)
{
    const TGL_Capabilities& c = GL_Capabilities();
    const float low = static_cast<float>(std::max(1, c.Point_Size_Low));
    const float high = std::max(low, static_cast<float>(c.Point_Size_High));
    return std::clamp(static_cast<float>(size * Render_Line_Scale()), low, high);
}

float Clamp_To_Line_Width_Range(float width)
{
    const TGL_Capabilities& c = GL_Capabilities();
    if (c.Line_Width_High <= 0) return width;
    return std::clamp(width, c.Line_Width_Low, std::max(c.Line_Width_Low, c.Line_Width_High));
}

int Stipple_Factor()
{
    const long f = std::lround(1.0 * Render_Line_Scale());
    return static_cast<int>(std::clamp(f, 1L, 256L));
}

bool Scene_GL_Current() { return QOpenGLContext::currentContext() != nullptr; }

void Set_Image_Texture_State()
{
    if (!Scene_GL_Current()) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glEnable(GL_TEXTURE_2D);
}

// ---------------------------------------------------------------- TDrawGL

void TDrawGL::PushAttrib(std::uint32_t mask) { glPushAttrib(mask); }
void TDrawGL::PopAttrib() { glPopAttrib(); }
void TDrawGL::ShadeModel(std::uint32_t mode) { glShadeModel(mode); }
void TDrawGL::PolygonMode(std::uint32_t face, std::uint32_t mode) { glPolygonMode(face, mode); }
void TDrawGL::LineWidth(float Width) { glLineWidth(Scaled_Line_Width(Width)); }
void TDrawGL::PointSize(float Size) { glPointSize(Scaled_Point_Size(Size)); }

void TDrawGL::SetSelectionName(std::uint32_t Name)
{
    if (SelectionMode()) glLoadName(Name);
}

void TDrawGL::GBegin(std::uint32_t mode) { glBegin(mode); }
void TDrawGL::GEnd() { glEnd(); }
void TDrawGL::CallLists(std::int32_t n, std::uint32_t cltype, const void* lists) { glCallLists(n, cltype, lists); }

void TDrawGL::RasterPos3d(double x, double y, double z)
{
    glRasterPos3d(x - offset.X, y - offset.Y, z - offset.Z);
}

void TDrawGL::ScaleF(float x, float y, float z) { glScalef(x, y, z); }
void TDrawGL::Normal3d(double x, double y, double z) { glNormal3d(x, y, z); }
void TDrawGL::Normal3f(float x, float y, float z) { glNormal3f(x, y, z); }
void TDrawGL::Normal3fv(const float* v) { glNormal3fv(v); }
void TDrawGL::Normal3dv(const double* v) { glNormal3dv(v); }
void TDrawGL::Color3f(float red, float green, float blue, double) { glColor3f(red, green, blue); }
void TDrawGL::Color3fv(const float* v, double) { glColor3fv(v); }
void TDrawGL::Color4f(float red, float green, float blue, float alpha, double) { glColor4f(red, green, blue, alpha); }
void TDrawGL::Color4fv(const float* v, double) { glColor4fv(v); }

void TDrawGL::Vertex3f(float x, float y, float z)
{
    glVertex3f(static_cast<float>(x - offset.X), static_cast<float>(y - offset.Y), static_cast<float>(z - offset.Z));
}

void TDrawGL::Vertex3d(double x, double y, double z) { glVertex3d(x - offset.X, y - offset.Y, z - offset.Z); }

void TDrawGL::Vertex3fv(const float* v)
{
    const float p[3] = {static_cast<float>(v[0] - offset.X), static_cast<float>(v[1] - offset.Y),
                        static_cast<float>(v[2] - offset.Z)};
    glVertex3fv(p);
}

void TDrawGL::Vertex3dv(const double* v)
{
    const double p[3] = {v[0] - offset.X, v[1] - offset.Y, v[2] - offset.Z};
    glVertex3dv(p);
}

void TDrawGL::TexImage2D(std::uint32_t target, std::int32_t level, std::int32_t components, std::int32_t width,
                         std::int32_t height, std::int32_t border, std::uint32_t format, std::uint32_t _type,
                         const void* pixels, const std::string&)
{
    glTexImage2D(target, level, components, width, height, border, format, _type, pixels);
}

void TDrawGL::TexImage2D(std::uint32_t target, std::int32_t level, std::int32_t components, std::int32_t width,
                         std::int32_t height, std::int32_t border, std::uint32_t format, std::uint32_t _type,
                         const void* pixels, const TRaster32*)
{
    glTexImage2D(target, level, components, width, height, border, format, _type, pixels);
}

void TDrawGL::TexCoord2d(double s, double t) { glTexCoord2d(s, t); }
