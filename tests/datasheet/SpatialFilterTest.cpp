// The project's spatial filter: ranges, surfaces, polygon, counters and report blocks.

#include "datasheet/SpatialFilter.h"

#include "tests/datasheet/Gator_Env.h"

#include <gtest/gtest.h>

// Writes filter options into the project's settings, builds a TSpatial_Filter from them and checks
// which points it removes and under which counter. Surfaces and polygons come through two global
// loader hooks. Options and hooks have to be in place before the filter is constructed, since that
// is when they are picked up.
class SpatialFilter : public Gator_Env {
protected:
    void TearDown() override
    {
        // The hooks are global and would outlive the test; SurfacesNeedTheirLoader relies on
        // starting with no surface loader.
        Spatial_Filter_Surface_Loader = nullptr;
        Spatial_Filter_Polygon_Loader = nullptr;
        Gator_Env::TearDown();
    }
};

TEST_F(SpatialFilter, RangesPolygonAndCounters)
{
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "X_FILTER", true);
    Write_Opt_Double(nullptr, "SPATIAL_FILTER", "X_MIN", 0);
    Write_Opt_Double(nullptr, "SPATIAL_FILTER", "X_MAX", 10);
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "D_FILTER", true);
    Write_Opt_Double(nullptr, "SPATIAL_FILTER", "D_MIN", 5);
    Write_Opt_Double(nullptr, "SPATIAL_FILTER", "D_MAX", 6);
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "POLYGON_FILTER", true);
    Write_Opt_String(nullptr, "SPATIAL_FILTER", "POLYGON_TABLE", "Lease");
    Spatial_Filter_Polygon_Loader = [](const std::string& name) -> TPolygon_Test {
        if (name != "Lease") return {};
        return [](double x, double y) { return x >= 0 && x <= 5 && y >= 0 && y <= 5; };
    };
    // ACTIVE is not written in this test, so a filter built from the options alone lets all points
    // through and counts nothing.
    TSpatial_Filter inactive;
    EXPECT_FALSE(inactive.Is_Spatially_Filtered(99, 99, 99, 99));
    EXPECT_EQ(inactive.xyz_removals(), 0);

    // The constructor argument switches the filter on without the ACTIVE option.
    TSpatial_Filter f(true);
    EXPECT_FALSE(f.Is_Spatially_Filtered(10, 1, 0, No_Data_Value)) << "the maximum is inside; no depth passes";
    EXPECT_TRUE(f.Is_Spatially_Filtered(11, 1, 0, No_Data_Value));
    EXPECT_TRUE(f.Is_Spatially_Filtered(1, 1, 0, 7));
    EXPECT_TRUE(f.Is_Spatially_Filtered(20, 20, 0, 5.5)) << "outside X and polygon: counted once";
    // Three points failed a range: X 11 and X 20 exceed 10, and depth 7 exceeds 6. A point that
    // fails a range is not counted for the polygon too.
    EXPECT_EQ(f.xyz_removals(), 3);
    EXPECT_EQ(f.poly_removals(), 0);
    // With the flag false the polygon removes what lies inside it: (1, 1) is in the 0 to 5 square
    // and goes, (8, 8) is outside and stays.
    f.Polygon_Inside = false;
    EXPECT_TRUE(f.Is_Spatially_Filtered(1, 1, 0, 5.5));
    EXPECT_FALSE(f.Is_Spatially_Filtered(8, 8, 0, 5.5));
    EXPECT_EQ(f.poly_removals(), 1);
    const std::string removals = f.ReportRemovals(2);
    EXPECT_EQ(removals, "  Points Removed By Filters:\n\n  "
                        "   XYZ Filters ........ 3\n     Upper-Surface ...... 0\n     Lower-Surface ...... 0\n"
                        "     Polygon ............ 1\n\n");
    const std::string report = f.Report(2);
    // The 45 characters are the whole first line, its line break and the two-space indent of the
    // next line.
    EXPECT_EQ(report.substr(0, 45), "  Spatial (XYZ) Filtering ........... True\n  ");
    EXPECT_EQ(report.substr(report.size() - 2), "\n\n");
}

TEST_F(SpatialFilter, SurfacesNeedTheirLoader)
{
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "ACTIVE", true);
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "UPPER_SURFACE_FILTER", true);
    Write_Opt_String(nullptr, "SPATIAL_FILTER", "UPPER_SURFACE_GRID", "top.VnGrd");
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "LOWER_SURFACE_FILTER", true);
    Write_Opt_String(nullptr, "SPATIAL_FILTER", "LOWER_SURFACE_GRID", "base.VnGrd");
    {
        // No loader is set yet, so both surface filters switch themselves off although the options
        // ask for them, and the log names the grid with the project folder in front.
        TSpatial_Filter f;
        EXPECT_FALSE(f.Upper_Filter);
        EXPECT_FALSE(f.Lower_Filter);
        EXPECT_TRUE(log.Has_Line_Containing("Warning: The upper spatial filter grid \"" + project_folder +
                                            "top.VnGrd\" cannot be loaded"));
    }
    // A surface that does not cover the point gives -1e27: the upper test removes it, the lower keeps it.
    Spatial_Filter_Surface_Loader = [](const std::string& file, const std::string&) -> TSurface_Lookup {
        const bool top = file.find("top") != std::string::npos;
        // Covered points get a top at 50 and a base at 10, so 20 passes, 60 is above the top and 5
        // is below the base.
        return [top](double x, double) { return x > 100 ? No_Data_Value : (top ? 50.0 : 10.0); };
    };
    TSpatial_Filter f;
    EXPECT_FALSE(f.Is_Spatially_Filtered(1, 1, 20, No_Data_Value));
    EXPECT_TRUE(f.Is_Spatially_Filtered(1, 1, 60, No_Data_Value));
    EXPECT_TRUE(f.Is_Spatially_Filtered(1, 1, 5, No_Data_Value));
    EXPECT_TRUE(f.Is_Spatially_Filtered(200, 1, 20, No_Data_Value));
    // The two are the point at 60 and the uncovered one at x 200.
    EXPECT_EQ(f.upper_removals(), 2);
    EXPECT_EQ(f.lower_removals(), 1);
}
