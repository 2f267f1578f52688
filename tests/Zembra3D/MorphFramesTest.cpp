// Morph frames: one node's value frame by frame for step tables, exact ends forward and back
// (three steps included), the ends of the animation, rewinding, and a step model of another size.

#include "Zembra3D/Morph_Frames.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Models of one node (two for the mismatching one), named by their value.
TMorph_Frames Frames(const std::vector<std::pair<double, int>>& steps, std::vector<std::string>* reports = nullptr)
{
    TMorph_Frames f;
    for (const auto& [value, count] : steps) f.Steps.push_back({std::to_string(value), count});
    f.Load = [](const std::string& name, std::vector<double>& values, std::string& message) {
        if (name.rfind("-1", 0) == 0) {
            message = "Load_Model failed";
            return false;
        }
        const double v = std::stod(name);
        values.assign(v == 99 ? 2 : 1, v);
        return true;
    };
    if (reports) f.Report = [reports](const std::string& m) { reports->push_back(m); };
    return f;
}

}  // namespace

TEST(Morph_Frames, Values_Frame_By_Frame)
{
    struct Case {
        std::vector<std::pair<double, int>> steps;
        std::vector<double> frames;
    };
    const Case cases[] = {
        {{{0, 4}, {10, 0}}, {0, 2, 4, 6, 8, 10}},
        {{{0, 0}, {10, 0}}, {0, 10}},
        // Three steps end on the last model.
        {{{0, 2}, {10, 3}, {30, 0}}, {0, 10.0 / 3, 20.0 / 3, 10, 15, 20, 25, 30}},
        // The last step holds its model.
        {{{0, 1}, {10, 2}}, {0, 5, 10, 10, 10}},
    };
    for (const Case& c : cases) {
        TMorph_Frames f = Frames(c.steps);
        std::vector<double> model;
        ASSERT_TRUE(f.Init(model));
        EXPECT_EQ(f.TotalFrames(), static_cast<int>(c.frames.size()));
        std::vector<double> seen{model[0]};
        while (f.Forward(model, false)) seen.push_back(model[0]);
        ASSERT_EQ(seen.size(), c.frames.size());
        for (std::size_t k = 0; k < seen.size(); ++k) EXPECT_NEAR(seen[k], c.frames[k], 1e-12) << k;
        EXPECT_EQ(seen.back(), c.frames.back());
        EXPECT_EQ(f.FrameCounter, f.TotalFrames());
        // Back to the first frame, through the same values.
        for (std::size_t k = seen.size() - 1; k-- > 0;) {
            ASSERT_TRUE(f.Backward(model));
            EXPECT_NEAR(model[0], c.frames[k], 1e-12) << k;
        }
        EXPECT_EQ(model[0], c.frames.front());
        EXPECT_EQ(f.FrameCounter, 1);
        EXPECT_FALSE(f.Backward(model));
    }
}

TEST(Morph_Frames, Ends_And_Rewind)
{
    TMorph_Frames f = Frames({{0, 4}, {10, 0}});
    std::vector<double> model;
    ASSERT_TRUE(f.Init(model));
    EXPECT_FALSE(f.Backward(model));
    EXPECT_FALSE(f.Rewind(model));
    EXPECT_EQ(model[0], 0);
    while (f.Forward(model, false)) {}
    EXPECT_EQ(model[0], 10);
    EXPECT_FALSE(f.Forward(model, false));
    EXPECT_TRUE(f.Forward(model, true));
    EXPECT_EQ(f.FrameCounter, 1);
    EXPECT_EQ(model[0], 0);
    f.Forward(model, false), f.Forward(model, false);
    EXPECT_TRUE(f.Rewind(model));
    EXPECT_EQ(model[0], 0);
    EXPECT_EQ(f.FrameCounter, 1);
    // One step is no animation.
    TMorph_Frames one = Frames({{0, 4}});
    EXPECT_FALSE(one.Init(model));
}

TEST(Morph_Frames, A_Step_Model_That_Does_Not_Fit_Holds_The_Frames)
{
    struct Case {
        double bad;
        std::string message;
    };
    for (const Case& c : {Case{99, "The dimensions of the model [99.000000] doesn't match the initial model size."},
                          Case{-1, "Load_Model failed - Unable to load model -1.000000"}}) {
        std::vector<std::string> reports;
        TMorph_Frames f = Frames({{0, 1}, {10, 1}, {c.bad, 0}}, &reports);
        std::vector<double> model;
        ASSERT_TRUE(f.Init(model));
        std::vector<double> seen{model[0]};
        while (f.Forward(model, false)) seen.push_back(model[0]);
        EXPECT_EQ(seen, (std::vector<double>{0, 5, 10, 10, 10}));
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0], c.message);
    }
}
