// An iso-surface with an X level drawn on real OpenGL: no OpenGL error and pixels lit; the morph
// frame caption's bitmap, its place in the view, and its drawing. Runs under xvfb-run on the xcb
// platform.

#include "Zembra3D/DrawGL.h"
#include "Zembra3D/Morph_Caption.h"
#include "Zembra3D/Zb3D_Morph_Model.h"

#include <gtest/gtest.h>

#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

#include <GL/gl.h>

#include <cmath>

// Builds a small scalar field in memory, draws it through the scene tree into a framebuffer object
// and reads the pixels back. The level, the field and the colours are set on the item before the
// tree draws its node, first opaque and then transparent, with the error state read after each
// pass. The same context then draws a morph model's caption. The second test needs no context: it
// examines the caption's RGBA bytes and the coordinates worked out for it.
TEST(Iso_Surface_GL, SurfaceAndXLevelDrawWithoutAnOpenGLError)
{
    // The matrix calls below, such as glMatrixMode and glOrtho, belong to the fixed-function
    // pipeline, which a core profile does not offer.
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
    // Drawing goes to a renderbuffer of known size, so the read-back does not depend on the
    // offscreen surface's own buffer.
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
    // The grid spans 0 to 8 on each axis, so this box leaves a margin of 1 around it in x and y.
    glOrtho(-1, 9, -1, 9, -20, 20);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();

    TScene_Memory_Tree tree;
    TScene_Memory_Node* n = tree.Add(nullptr);
    n->SetChecked(true);
    // The node owns the item; the raw pointer s below is valid while the tree lives.
    n->SetItem(std::make_unique<T3DIsoSurface>(tdIsoSurface, "Ball", n));
    auto* s = static_cast<T3DIsoSurface*>(n->Item());
    s->XNodes = s->YNodes = s->ZNodes = 9;
    s->XMin = s->YMin = s->ZMin = 0;
    s->XSpacing = s->YSpacing = s->ZSpacing = 1;
    // 9 x 9 x 9 nodes make 729 values, which the loops below fill through Index.
    s->Model.resize(729);
    for (int x = 0; x < 9; ++x)
        for (int y = 0; y < 9; ++y)
            for (int z = 0; z < 9; ++z) s->Model[s->Index(x, y, z)] = std::hypot(x - 4.1, y - 3.9, z - 4.2);
    // Node values are distances from (4.1, 3.9, 4.2), from about 0.24 near the centre to about
    // 7.16 at the farthest corner. Level 3 therefore gives a closed ball, x from 1.1 to 7.1,
    // inside the grid.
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
    // The sum is compared before it is added, so a pixel counts once however bright it is. Alpha
    // is left out because the clear colour already sets it to 1.
    for (std::size_t k = 0; k < rgba.size(); k += 4) lit += rgba[k] + rgba[k + 1] + rgba[k + 2] > 0;
    EXPECT_GT(lit, 0);

    // A morph animation's caption goes straight to OpenGL.
    T3DMorphModel morph(tdMorphModel, "Morph", nullptr);
    morph.LabelAttr.Captions = {" First frame "};
    morph.LabelAttr.FontColor = 0xFFFFFF;
    glClear(GL_COLOR_BUFFER_BIT);
    morph.DrawFrameLabel(nullptr);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    f->glDeleteRenderbuffers(1, &colour);
    f->glDeleteFramebuffers(1, &fbo);
    context.doneCurrent();
}

TEST(Iso_Surface_GL, TheFrameCaptionIsABitmapOfPowersOfTwoWithAClearBackground)
{
    TMorph_Labels l;
    l.FontColor = 0xFFFFFF;
    const TCaption_Bitmap b = Render_Frame_Caption("Frame 12", l, 0x000000);
    ASSERT_GT(b.W, 0);
    // A power of two shares no bit with its predecessor: 64 & 63 is 0, while 96 & 95 is 64. Zero
    // would pass too, hence the check on W above.
    EXPECT_EQ(b.W & (b.W - 1), 0);
    EXPECT_EQ(b.H & (b.H - 1), 0);
    ASSERT_EQ(b.RGBA.size(), static_cast<std::size_t>(b.W) * b.H * 4);
    int clear = 0, ink = 0;
    // Starting at 3 in steps of 4 visits the alpha bytes; the conditional picks which counter to
    // raise.
    for (std::size_t k = 3; k < b.RGBA.size(); k += 4) (b.RGBA[k] == 0 ? clear : ink) += 1;
    EXPECT_GT(clear, 0);
    EXPECT_GT(ink, 0);
    EXPECT_TRUE(Render_Frame_Caption("", l, 0).RGBA.empty());

    struct Case {
        TlPosition p;
        double x, y;
    };
    // A 64 x 16 caption in a 400 x 200 view, in coordinates of -1 to 1 with a margin of 0.05. At
    // the upper left y is 0.95 - 0.16 = 0.79, at the lower right x is 0.95 - 0.32 = 0.63: the
    // caption's size is taken off at the top and right.
    for (const Case c : {Case{lpUpLeft, -0.95, 0.95 - 2.0 * 16 / 200}, Case{lpMidCenter, 0, 0},
                         Case{lpLowRight, 0.95 - 2.0 * 64 / 400, -0.95}}) {
        // 9 lies outside the view's range, so a coordinate left unset would show.
        double x = 9, y = 9;
        Caption_Position(c.p, 64, 16, 400, 200, x, y);
        EXPECT_DOUBLE_EQ(x, c.x) << c.p;
        EXPECT_DOUBLE_EQ(y, c.y) << c.p;
    }
}
