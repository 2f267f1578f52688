// The legends on real OpenGL: the picture is drawn flat at its side of the view (the left or
// the right half), nothing is drawn in fast mode, and a new background colour repaints it.
// Runs under xvfb-run on the xcb platform.

#include "Zembra3D/Zb3D_Legends.h"
#include "tests/Zembra3D/gl/Offscreen_GL.h"

#include <gtest/gtest.h>

#include <GL/gl.h>

namespace {

class Legends_GL : public Offscreen_GL {
protected:
    // Pixels of the entry's pure red in the left and the right half.
    std::pair<int, int> Red_Pixels()
    {
        glFinish();
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(W) * H * 4);
        glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        int left = 0, right = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * W + x) * 4];
                if (p[0] > 200 && p[1] < 50 && p[2] < 50) ++(x < W / 2 ? left : right);
            }
        return {left, right};
    }
};

}  // namespace

TEST_F(Legends_GL, APatternLegendStandsAtItsSideOfTheView)
{
    TGL_Test_Frame frame;
    frame.table.AddPattern("Red", 0x0000FF, true, 1);
    TScene_Memory_Tree tree(&frame);
    TScene_Memory_Node* n = tree.Add(nullptr);
    n->SetItem(std::make_unique<T3DPatLegend>(tdPatLegend, "A", n));
    n->SetChecked(true);
    auto* legend = static_cast<T3DPatLegend*>(n->Item());
    legend->SetLegendType(ltLithology);

    legend->Draw(nullptr, true, dmOpaque);
    EXPECT_EQ(Red_Pixels(), std::make_pair(0, 0)) << "fast drawing leaves legends out";
    EXPECT_TRUE(legend->Changed) << "and does not repaint them";

    struct Case {
        TLocation location;
        bool on_left;
    };
    for (const Case& k : {Case{loLeft, true}, Case{loRight, false}}) {
        SCOPED_TRACE(k.location);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        legend->SetLocation(k.location);
        legend->Draw(nullptr, false, dmOpaque);
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        EXPECT_FALSE(legend->Changed);
        const auto [left, right] = Red_Pixels();
        EXPECT_GT(k.on_left ? left : right, 20);
        EXPECT_EQ(k.on_left ? right : left, 0);
        EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
    }

    // A new background colour repaints the picture with it keyed out.
    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    legend->Draw(nullptr, false, dmOpaque);
    EXPECT_EQ(legend->BKColor, 0xFF0000);
    EXPECT_EQ(QColor(legend->Image().pixel(500, 500)), QColor(0, 0, 255));
    EXPECT_GT(Red_Pixels().second, 20);
}
