/*
 * Gives OpenGL tests a fresh context and render target for each test, and a stub viewer frame for
 * items that need one. SetUp makes the context current before any OpenGL call, attaches colour and
 * depth storage, and leaves a black buffer with known matrices. The test body then draws and may
 * count what it lit, and TearDown releases the objects while the context is still current. The
 * capabilities record is shared by the whole process, so it is filled after the context exists and
 * emptied at the end.
 */
#pragma once
// An OpenGL 2.1 compatibility context on an offscreen surface drawing into a 128 x 128 frame
// buffer object with a depth buffer, an orthographic box of -2..2 (depth -10..10), and the
// count of pixels that are not black, and a viewer frame for items that ask one. Needs a
// display: run under xvfb-run on xcb.

#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/PatternTables.h"
#include "Zembra3D/Zb3DTypes.h"

#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

#include <GL/gl.h>

#include <cstdint>
#include <vector>

// Derived fixtures draw straight away in their test bodies; a test that changes the matrices or
// the clear colour affects just itself, since the next one gets a new context.
class Offscreen_GL : public ::testing::Test {
protected:
    void SetUp() override
    {
        QSurfaceFormat format;
        format.setRenderableType(QSurfaceFormat::OpenGL);
        format.setProfile(QSurfaceFormat::CompatibilityProfile);
        format.setVersion(2, 1);
        surface.setFormat(format);
        surface.create();
        context.setFormat(format);
        // A fatal failure here skips the test body, but GoogleTest still calls TearDown.
        ASSERT_TRUE(context.create()) << "no OpenGL context (run under xvfb-run)";
        ASSERT_TRUE(context.makeCurrent(&surface));
        QOpenGLFunctions* f = context.functions();
        f->glGenFramebuffers(1, &fbo);
        f->glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        f->glGenRenderbuffers(2, buffers);
        f->glBindRenderbuffer(GL_RENDERBUFFER, buffers[0]);
        f->glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, W, H);
        f->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, buffers[0]);
        f->glBindRenderbuffer(GL_RENDERBUFFER, buffers[1]);
        f->glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, W, H);
        f->glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, buffers[1]);
        ASSERT_EQ(f->glCheckFramebufferStatus(GL_FRAMEBUFFER), GLenum(GL_FRAMEBUFFER_COMPLETE));
        glViewport(0, 0, W, H);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-2, 2, -2, 2, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        Read_GL_Capabilities();
        // Starts the test with no pending error, so that one found later comes from the test's own
        // drawing.
        ASSERT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    }

    void TearDown() override
    {
        // Without a created context there are no functions to call and nothing to delete.
        if (!context.isValid()) return;
        QOpenGLFunctions* f = context.functions();
        f->glDeleteRenderbuffers(2, buffers);
        f->glDeleteFramebuffers(1, &fbo);
        context.doneCurrent();
        GL_Capabilities() = {};
    }

    // Relies on a black clear colour: a pixel with any non-zero red, green or blue counts once.
    // After clearing to another colour the background itself would count.
    int Lit_Pixels()
    {
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(W) * H * 4);
        glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        int lit = 0;
        for (std::size_t k = 0; k < rgba.size(); k += 4) lit += rgba[k] + rgba[k + 1] + rgba[k + 2] > 0;
        return lit;
    }

    static constexpr int W = 128, H = 128;
    // Declared before the context, so it is destroyed after it.
    QOffscreenSurface surface;
    QOpenGLContext context;
    // Zero ids are ignored by the delete calls, which covers a SetUp that stopped before
    // generating them.
    GLuint fbo = 0, buffers[2] = {0, 0};
};

// A white frame with extents, a lithology table and the near plane inside the test's
// orthographic range.
class TGL_Test_Frame : public TScene_Frame {
public:
    TColor Background_Color() const override { return 0xFFFFFF; }
    bool Printing() const override { return false; }
    std::string CurrDir() const override { return "/tmp"; }
    float TextScaler() const override { return 1; }
    // Repeats W and H of the fixture above; the sizes have to change together.
    int GL_Width() const override { return 128; }
    int GL_Height() const override { return 128; }
    double GL_Near() const override { return 1; }
    bool EmbedReferencedImages() const override { return false; }
    // True means an error was found. Reading it also clears the flag, so a later glGetError in the
    // test no longer reports it.
    bool OpenGLErrorCheck(const std::string&) override { return glGetError() != GL_NO_ERROR; }
    const TWorldDim* World_Dim() const override { return &dim; }
    // Points into this frame, so the frame must outlive the items that use the table.
    const TPatternTableList* Pattern_Table(int type) const override { return type == ltLithology ? &table : nullptr; }
    TWorldDim dim{20, 0, 1000, 0, 0, 1, 1};
    TPatternTableList table;
};
