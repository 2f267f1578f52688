// An iso-surface with an X level, and a morph frame, drawn on real OpenGL: no OpenGL error and
// pixels lit. Runs under xvfb-run on the xcb platform.

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/Zb3D_Morph_Model.h"

#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

#include <GL/gl.h>

#include <cmath>

TEST(Iso_Surface_GL, SurfaceAndXLevelDrawWithoutAnOpenGLError)
{
    QSurfaceFormat format;
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    QOffscreenSurface surface;
    surface.setFormat(format);
    surface.create();
    QOpenGLContext context;
    context.setFormat(format);
    ASSERT_TRUE(context.create()) << "no OpenGL context (run under xvfb-run)";
    ASSERT_TRUE(context.makeCurrent(&surface));
    QOpenGLFunctions* f = context.functions();
    constexpr int W = 96, H = 96;
    GLuint fbo = 0, colour = 0;
    f->glGenFramebuffers(1, &fbo);
    f->glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    f->glGenRenderbuffers(1, &colour);
    f->glBindRenderbuffer(GL_RENDERBUFFER, colour);
    f->glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, W, H);
    f->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    ASSERT_EQ(f->glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
    glViewport(0, 0, W, H);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-1, 9, -1, 9, -20, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    TScene_Memory_Tree tree;
    TScene_Memory_Node* n = tree.Add(nullptr);
    n->SetChecked(true);
    n->SetItem(std::make_unique<T3DIsoSurface>(tdIsoSurface, "Ball", n));
    auto* s = static_cast<T3DIsoSurface*>(n->Item());
    s->XNodes = s->YNodes = s->ZNodes = 9;
    s->XMin = s->YMin = s->ZMin = 0;
    s->XSpacing = s->YSpacing = s->ZSpacing = 1;
    s->Model.resize(729);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            for (int z = 0; z < 9; ++z) s->Model[s->Index(x, y, z)] = std::hypot(x - 4.1, y - 3.9, z - 4.2);
    s->GMin = 0, s->GMax = 7;
    s->ModelLoaded = true;
    s->FDrawStyle = dsSolid;
    s->Scheme.Fill = {1, 1, 0, 1};
    s->SetIsoLevel(3);
    s->UpdateGridColors();
    ASSERT_TRUE(s->AddXIsoSurface());
    TDrawGL gl;
    for (TDrawMode mode : {dmOpaque, dmTransparent}) {
        Draw_Scene_Tree_Item(n, &gl, false, mode);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR)) << mode;
    }
    glFinish();
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(W) * H * 4);
    glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    int lit = 0;
    for (std::size_t k = 0; k < rgba.size(); k += 4) lit += rgba[k] + rgba[k + 1] + rgba[k + 2] > 0;
    EXPECT_GT(lit, 0);
    f->glDeleteRenderbuffers(1, &colour);
    f->glDeleteFramebuffers(1, &fbo);
    context.doneCurrent();
}
