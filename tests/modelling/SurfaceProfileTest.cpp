// Surface profiles in a section diagram: a grid with a hole and a peak clipped away each break
// the line into separate polylines on the grid's layer; a missing grid, or one the segment
// misses, leaves the diagram alone with a warning.

#include "modelling/Surface_Profile.h"

#include "gridding/VN_Grid.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbHeader7.h"
#include "plot2d/ZbLines.h"
#include "settings/Settings.h"
#include "tests/database/DmfTestEnv.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Builds small grids on disk, draws them as profiles in a section diagram and inspects the
// polylines and log lines that result. Write_Grid saves a grid in the fixture's folder and returns
// its path, which a test hands over through the settings or directly to TSurface_Profile::Add.
// Lines then pulls the polylines out of the diagram, and Logged joins the captured log for message
// checks. The log belongs to the fixture, so messages from successive calls in one test add up.
class Surface_Profile_Env : public DmfFixture {
protected:
    // 11 x 11 nodes at 1 from the origin; a peak of 10 at x = 5 falling by 2 a node; with Hole
    // the node (5, 5) is null.
    std::string Write_Grid(const std::string& name, bool Hole)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 11, 0, 1, 11);
        for (int x = 0; x < 11; ++x)
            for (int y = 0; y < 11; ++y) g.Save_Node(x, y, 10 - 2.0 * std::abs(x - 5));
        // Must follow the loop, which would otherwise overwrite the null with the peak value 10.
        if (Hole) g.Save_Node(5, 5, -1e27);
        const std::string file = folder + name;
        // EXPECT rather than ASSERT, because a fatal assertion can't be used in a function that
        // returns a value; after a failed save the path is still returned.
        EXPECT_TRUE(g.Save(file, false));
        return file;
    }
    std::string Logged() const
    {
        std::string all;
        for (const std::string& l : log.Lines) all += l + "\n";
        return all;
    }
    static std::vector<const TZbPolyline*> Lines(const Zb2D_Object& d)
    {
        std::vector<const TZbPolyline*> out;
        // Items of other types fail the cast and are skipped. The pointers refer to the diagram's
        // items, so use them only while it exists.
        for (int i = 0; i < d.Count(); ++i)
            if (const auto* l = dynamic_cast<const TZbPolyline*>(d.GetItem(i))) out.push_back(l);
        return out;
    }
};

}  // namespace

TEST_F(Surface_Profile_Env, HolesAndClippedPeaksBreakTheLine)
{
    struct Case {
        const char* what;
        bool hole, clip;
        double clip_z;
        // Expected polyline count. With the clip at 8, the surface is higher only between x = 4
        // and x = 6, leaving one line on each side; a clip at 20 cuts nothing.
        size_t lines;
    } cases[] = {
        {"whole", false, false, 0, 1},
        {"hole", true, false, 0, 2},
        {"peak above the clip", false, true, 8, 2},
        {"clip above the peak", false, true, 20, 1},
    };
    for (const Case& k : cases) {
        // Each case rewrites the grid under the same name, so the expected layer name stays the
        // same.
        Write_Opt_String(nullptr, "SURFACE_PROFILE", "INPUT_GRID", Write_Grid("Top.VnGrd", k.hole));
        Write_Opt_Bool(nullptr, "SURFACE_PROFILE", "PLOT_LABELS", true);
        Write_Opt_String(nullptr, "SURFACE_PROFILE", "LABEL_CAPTION", "Top");
        Write_Opt_Bool(nullptr, "SURFACE_PROFILE", "PLOT_SYMBOLS", true);
        Write_Opt_Int(nullptr, "SURFACE_PROFILE", "SYMBOL_TYPE", 5);
        // A new diagram for each case keeps earlier polylines out of the count.
        Zb2D_Object d(zbSection);
        ASSERT_TRUE(Add_Surface_Profile("SURFACE_PROFILE", d, 100, 0, 5, 10, 5, k.clip, k.clip_z)) << k.what << Logged();
        const std::vector<const TZbPolyline*> lines = Lines(d);
        // Fatal, since front() and back() below need at least one line.
        ASSERT_EQ(lines.size(), k.lines) << k.what;
        for (const TZbPolyline* l : lines) {
            EXPECT_EQ(d.Header().GetLayerName(d.Header().Layers.IndexOfID(l->LayerID())), "Grid Profile (Top.VnGrd)") << k.what;
            EXPECT_EQ(l->fCaption, "Top");
            EXPECT_EQ(l->fAppendage_Type, plTriRight);
            for (int i = 0; i < l->Count(); ++i) {
                // Horizontal: 100 plus the distance from (0, 5); vertical: the surface.
                const xy_type p = l->GetVertex(i);
                EXPECT_GE(p.X, 100) << k.what;
                EXPECT_LE(p.X, 110) << k.what;
                if (k.clip) EXPECT_LE(p.Y, k.clip_z) << k.what;
            }
        }
        // The surface is 10 - 2 * 5 = 0 at both ends, below either clip, so the full length from
        // 100 to 110 must survive.
        EXPECT_NEAR(lines.front()->GetVertex(0).X, 100, 1e-9) << k.what;
        EXPECT_NEAR(lines.front()->GetVertex(0).Y, 0, 1e-9) << k.what;
        EXPECT_NEAR(lines.back()->GetVertex(lines.back()->Count() - 1).X, 110, 1e-9) << k.what;
    }
}

TEST_F(Surface_Profile_Env, MissingOrMissedGridsLeaveTheDiagramAlone)
{
    const std::string grid = Write_Grid("Top.VnGrd", false);
    Zb2D_Object d(zbSection);
    TSurface_Profile p;
    EXPECT_FALSE(p.Add(d, folder + "None.VnGrd", Default_LType, 0, false, "", 0, 0, 0, false, 0, false, 0, Symbol_Rec{14, 0}, 0,
                       0, 0, 5, 10, 5, 0, false, 0));
    // This grid exists, but the segment from (50, 50) to (60, 60) lies wholly outside its 0 to 10
    // extent.
    EXPECT_FALSE(p.Add(d, grid, Default_LType, 0, false, "", 0, 0, 0, false, 0, false, 0, Symbol_Rec{14, 0}, 0, 0, 50, 50,
                       60, 60, 0, false, 0));
    EXPECT_EQ(d.Count(), 0);
    const std::string run = Logged();
    EXPECT_NE(run.find("Warning: Surface profile grid model (" + folder + "None.VnGrd) does not exist. Skipping surface profile."),
              std::string::npos)
        << run;
    EXPECT_NE(run.find("Warning: Unable to create surface profile from grid model (" + grid + "). Skipping surface profile."),
              std::string::npos)
        << run;
}
