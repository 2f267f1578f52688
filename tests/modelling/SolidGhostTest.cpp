// The ghost mask of a 5 x 5 x 4 solid (unit spacing, nodes at 0..4, 0..4, 0..3): each filter
// alone and together, the summary line, the envelope with its depth offset, the values of fault
// nodes and the per-state report.
#include "modelling/Solid_Ghost.h"

#include "datasheet/SuperGrid_Core.h"
#include "platform/DialogScript.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Settings.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Point_Core.h"
#include "tests/gridding/Faults_Test_Support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class SolidGhost : public FaultsDb {
protected:
    void SetUp() override
    {
        FaultsDb::SetUp();
        solid.SetFromProject({0, 1, 5}, {0, 1, 5}, {0, 1, 4});
        solid.Initialize(5);
        saved_faults = Faults;
    }
    void TearDown() override
    {
        Faults = saved_faults;
        FaultsDb::TearDown();
    }
    // A 5 x 5 grid file on the solid's lattice, every node v, with the nulls given.
    std::string Surface(const std::string& name, double v, const std::vector<std::pair<int, int>>& nulls = {})
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 5, 0, 1, 5);
        g.X_Max = g.Y_Max = 4;
        g.Data.Fill(v);
        for (const auto& [x, y] : nulls) g.Data[x][y] = No_Data_Value;
        const std::string file = tmp.dir() + name;
        EXPECT_TRUE(Save_Grid_Logged(&g, file, "", nullptr, false));
        return file;
    }
    static TPoints Points(const std::vector<xyz_type>& xyz)
    {
        TPoints p;
        p.Initialize();
        for (const xyz_type& q : xyz) p.Add({q.X, q.Y, q.Z, 1});
        return p;
    }
    // The states of one column from layer 0 up, as letters: U undefined, P superface, B
    // subface, C clipped, D distance, E defined (envelope).
    std::string Column(int i, int j) const
    {
        std::string s;
        for (int k = 0; k < solid.Z_Nodes; ++k) {
            switch (solid.Ghost[i][j][k]) {
            case Undefined_Node: s += 'U'; break;
            case Superface_Node: s += 'P'; break;
            case Subface_Node: s += 'B'; break;
            case Clipped_Node: s += 'C'; break;
            case Distance_Node: s += 'D'; break;
            case Defined_Node: s += 'E'; break;
            default: s += '?'; break;
            }
        }
        return s;
    }
    TSolid solid;
    TFaults* saved_faults = nullptr;
};

}  // namespace

TEST_F(SolidGhost, WithoutFiltersEveryVoxelIsComputed)
{
    ASSERT_TRUE(Initialize_Ghost(solid));
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) EXPECT_EQ(Column(i, j), "UUUU");
    EXPECT_TRUE(log.Has("Initializing control model ..."));
    EXPECT_TRUE(log.Has("Control model has been initialized.  0 (0.0%) of 100 nodes will be ignored.")) << log.Joined();
}

TEST_F(SolidGhost, SurfacesIncludeTheirOwnElevationAndNullsDiffer)
{
    TGhost_Options o;
    o.Superface_Filter = true;
    o.Superface_name = Surface("top.VnGrd", 2, {{0, 0}});
    o.Subface_Filter = true;
    o.Subface_name = Surface("base.VnGrd", 1, {{4, 4}});
    ASSERT_TRUE(Initialize_Ghost(solid, Points({}), o));
    EXPECT_EQ(Column(2, 2), "BBPP");  // z = 1 at the base and z = 2 at the top are both out
    EXPECT_EQ(Column(0, 0), "PPPP");  // a null superface excludes the whole column
    EXPECT_EQ(Column(4, 4), "UUPP");  // a null subface excludes nothing
    EXPECT_TRUE(log.Has("Control model has been initialized.  98 (98.0%) of 100 nodes will be ignored."))
        << log.Joined();

    o.Superface_buffer_size = 1;  // one layer below the top
    o.Subface_Filter = false;
    ASSERT_TRUE(Initialize_Ghost(solid, Points({}), o));
    EXPECT_EQ(Column(2, 2), "UPPP");

    log.lines.clear();
    o.Superface_name = tmp.dir() + "missing.VnGrd";
    EXPECT_FALSE(Initialize_Ghost(solid, Points({}), o));
    EXPECT_TRUE(log.Has("Error: Unabled to load superface filter (" + tmp.dir() + "missing.VnGrd)")) << log.Joined();
}

TEST_F(SolidGhost, DistanceIsStrict)
{
    TGhost_Options o;
    o.Distance_Filter = true;
    o.distance_cutoff = -1;  // the magnitude counts
    ASSERT_TRUE(Initialize_Ghost(solid, Points({{2, 2, 1}}), o));
    EXPECT_EQ(Column(2, 2), "DUDD");  // exactly r above and below: out
    EXPECT_EQ(Column(3, 2), "DDDD");
    EXPECT_TRUE(log.Has("Initializing maximum-distance filter ..."));
    o.distance_cutoff = 1.5;
    ASSERT_TRUE(Initialize_Ghost(solid, Points({{2, 2, 1}}), o));
    EXPECT_EQ(Column(2, 2), "UUUD");
    EXPECT_EQ(Column(3, 3), "DUDD");
    EXPECT_EQ(Column(4, 2), "DDDD");

    const std::string report = Ghost_Diagnostics_Text(solid);
    EXPECT_EQ(report,
              "Ghost Report:\rAir: 0\rBuffer: 0\rClipped: 0\rConed Buffer: 0\rConed Ore: 0\rDeep: 0\rDefined: 0\r"
              "Distance: 81\rOre: 0\rPerimeter: 0\rRock: 0\rSubface: 0\rSuperface: 0\rUndefined:  19\rWaste: 0");
}

TEST_F(SolidGhost, PolygonsClipTheInsideOrTheOutside)
{
    const TPoints square = Points({{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}});
    TGhost_Options o;
    o.Poly_Filter = true;
    o.Polygon_Type = 0;
    o.poly_ignore_exterior = true;
    ASSERT_TRUE(Initialize_Ghost(solid, square, o));
    EXPECT_EQ(Column(2, 2), "UUUU");
    EXPECT_EQ(Column(0, 0), "CCCC");
    EXPECT_EQ(Column(4, 2), "CCCC");
    o.poly_ignore_exterior = false;
    ASSERT_TRUE(Initialize_Ghost(solid, square, o));
    EXPECT_EQ(Column(2, 2), "CCCC");
    EXPECT_EQ(Column(0, 0), "UUUU");

    // Together with a superface: the surface comes first.
    o.Superface_Filter = true;
    o.Superface_name = Surface("top.VnGrd", 2);
    ASSERT_TRUE(Initialize_Ghost(solid, square, o));
    EXPECT_EQ(Column(2, 2), "CCPP");

    // A datasheet of two points is no polygon: said, and the mask is not clipped.
    TSuperGrid g;
    g.Unitz.XY_Units = XY_LCS_Meters;
    g.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
    g.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
    g.Add(2, g.FixedRows(), "0");
    g.Add(3, g.FixedRows(), "0");
    g.Add(2, g.FixedRows() + 1, "4");
    g.Add(3, g.FixedRows() + 1, "4");
    const std::string file = tmp.dir() + "two.vndat";
    ASSERT_TRUE(g.XML_Save(file, false));
    TGhost_Options two;
    two.Poly_Filter = true;
    two.Polygon_Type = 2;
    two.Polygon_file = file;
    ASSERT_TRUE(Initialize_Ghost(solid, square, two));
    EXPECT_TRUE(log.Has("Error: The clipping polygon file " + file + " contains less than three points."))
        << log.Joined();
    EXPECT_EQ(Column(2, 2), "UUUU");
    EXPECT_EQ(Column(0, 0), "UUUU");
}

TEST_F(SolidGhost, EnvelopeFromLayerZeroWithDepthOffset)
{
    // Points only in layer 0, inside the square 1..3; the hull grows by half a node.
    const TPoints points = Points({{1, 1, 0}, {3, 1, 0}, {3, 3, 0}, {1, 3, 0}, {2, 2, 0.2}});
    TGhost_Options o;
    o.Envelope = true;
    o.Envelope_Expansion = 0.5;
    ASSERT_TRUE(Initialize_Ghost(solid, points, o));
    EXPECT_TRUE(log.Has("Creating interpolation envelope ..."));
    // The summary comes before the envelope, which it does not count.
    EXPECT_TRUE(log.Has("Control model has been initialized.  0 (0.0%) of 100 nodes will be ignored."));
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j) {
            const bool inside = i >= 1 && i <= 3 && j >= 1 && j <= 3;
            EXPECT_EQ(Column(i, j), inside ? "UUUU" : "EEEE") << i << "," << j;
        }
    const TGhost first = solid.Ghost;

    // The depth offset reopens layers below the lowest computed one: 2 layers, and 2.5 rounds to 2.
    o.Subface_Filter = true;
    o.Subface_name = Surface("base.VnGrd", 1.5);
    for (double offset : {2.0, 2.5}) {
        o.Envelope_Depth_Offset = offset;
        ASSERT_TRUE(Initialize_Ghost(solid, points, o));
        EXPECT_EQ(Column(2, 2), "UUUU") << offset;
        EXPECT_EQ(Column(0, 0), "EEEE") << offset;
    }
    o.Envelope_Depth_Offset = 1;
    ASSERT_TRUE(Initialize_Ghost(solid, points, o));
    EXPECT_EQ(Column(2, 2), "BUUU");
    o.Envelope_Depth_Offset = 0;
    ASSERT_TRUE(Initialize_Ghost(solid, points, o));
    EXPECT_EQ(Column(2, 2), "BBUU");

    // The vertex jitter is fixed: the same mask on every run.
    o = TGhost_Options{};
    o.Envelope = true;
    o.Envelope_Expansion = 0.5;
    ASSERT_TRUE(Initialize_Ghost(solid, points, o));
    EXPECT_TRUE(std::equal(first.Values(), first.Values() + first.Count(), solid.Ghost.Values()));
}

TEST_F(SolidGhost, FaultNodes)
{
    Faults = faults.get();
    TFault_Properties f;
    f.SetDefaults3D();
    f.Name = "Wall";
    f.G_Value = 7;
    const int id = faults->Start_New_Fault(f);
    ASSERT_GT(id, 0);
    // A vertical wall at x = 2.3: it cuts the cells of the nodes at x = 2 only.
    faults->Add_Panel(id, {2.3, -1, -1}, {2.3, 5, -1}, {2.3, 5, 4}, {2.3, -1, 4});

    struct TCase {
        bool enabled, no_null_check;
        int type;
        float cut, null_voxel;
    };
    const TCase cases[] = {
        {true, false, 0, 7, Null_Voxel},     // GValue; null voxels stay null
        {true, true, 2, 9, 9},               // Other_Value, nulls too
        {true, true, 1, Null_Voxel, Null_Voxel},
        {true, false, 5, 5, Null_Voxel},     // an unknown type writes nothing
        {false, true, 2, 5, Null_Voxel},     // a disabled fault writes nothing
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + (c.enabled ? "" : " disabled"));
        faults->UpdateAll(c.enabled);
        solid.Initialize(5);
        solid.Save_Node(2, 0, 0, Null_Voxel);
        ASSERT_TRUE(Assign_G_Values_To_Fault_Nodes(solid, c.no_null_check, c.type, 9));
        EXPECT_EQ(solid.Node(2, 3, 2), c.cut);
        EXPECT_EQ(solid.Node(2, 4, 3), c.cut);
        EXPECT_EQ(solid.Node(2, 0, 0), c.null_voxel);
        EXPECT_EQ(solid.Node(1, 3, 2), 5);
        EXPECT_EQ(solid.Node(3, 3, 2), 5);
    }
}

TEST_F(SolidGhost, CapAndConstrainingSolid)
{
    // Corner points at 1.5 belong to layers 1 and 2; layer 0 has no hull, so it is outside.
    const TPoints corners = Points({{0, 0, 1.5}, {4, 0, 1.5}, {4, 4, 1.5}, {0, 4, 1.5}});
    TGhost_Options o;
    o.Envelope = true;
    o.Envelope_Expansion = 0.5;
    ASSERT_TRUE(Initialize_Ghost(solid, corners, o));
    EXPECT_EQ(Column(2, 2), "EUUU");
    o.Envelope_Capped = true;  // the cap at 1.5: layers 2 and 3 lie above it
    ASSERT_TRUE(Initialize_Ghost(solid, corners, o));
    EXPECT_EQ(Column(2, 2), "EUEE");
    EXPECT_EQ(Column(4, 0), "EUEE");

    TSolid constrainer;
    constrainer.SetFromProject({0, 1, 5}, {0, 1, 5}, {0, 1, 4});
    constrainer.Initialize(1);
    for (int k = 0; k < 4; ++k) constrainer.Save_Node(0, 0, k, 0.25f);
    const std::string file = tmp.dir() + "limit.VnMod";
    ASSERT_TRUE(Save_Solid_Logged(&constrainer, file, "", nullptr));
    TGhost_Options c;
    c.Constrained = true;
    c.Constrainer_Solid = file;
    ASSERT_TRUE(Initialize_Ghost(solid, corners, c));
    EXPECT_EQ(Column(0, 0), "CCCC");
    EXPECT_EQ(Column(1, 0), "UUUU");
    c.Constrainer_Solid = tmp.dir() + "none.VnMod";
    EXPECT_FALSE(Initialize_Ghost(solid, corners, c));
}

TEST_F(SolidGhost, DiagramPolygonsAndADeclinedSurface)
{
    const std::string file = tmp.dir() + "lake.Vn2D";
    {
        TGPrime doc;
        const std::int64_t layer = doc.LayerNumber("Lake");
        for (const auto& q : {xy_type{1.5, 1.5}, xy_type{2.5, 1.5}, xy_type{2.5, 2.5}, xy_type{1.5, 2.5}}) doc.XyList.Add(q);
        LType line{};
        ASSERT_NE(TZbObjectFactory::Save_Polyfill(&doc, layer,
                                                  {.Fill = true,
                                                   .Fill_Color = 0,
                                                   .Border = true,
                                                   .Border_Style = line,
                                                   .Pattern_Style = line,
                                                   .Pattern_Size = 1}),
                  nullptr);
        ASSERT_TRUE(doc.SaveToFile(file, false));
    }
    TGhost_Options o;
    o.Poly_Filter = true;
    o.Polygon_Type = 3;
    o.Polygon_zb2d = file;
    ASSERT_TRUE(Initialize_Ghost(solid, Points({}), o));
    EXPECT_EQ(Column(2, 2), "CCCC");
    EXPECT_EQ(Column(1, 1), "UUUU");
    o.Polygon_zb2d = tmp.dir() + "none.Vn2D";
    ASSERT_TRUE(Initialize_Ghost(solid, Points({}), o));
    EXPECT_TRUE(log.Has("Error: The clipping polygon Vn2D file " + o.Polygon_zb2d + " contains no polygons."));
    EXPECT_EQ(Column(2, 2), "UUUU");

    // A superface of another lattice whose resampling the user declines.
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 2, 3, 0, 2, 3);
    g.Data.Fill(2);
    ASSERT_TRUE(Save_Grid_Logged(&g, tmp.dir() + "coarse.VnGrd", "", nullptr, false));
    Write_Opt_Bool(nullptr, "SYS", "AUTO_RESAMPLE", false);
    TGhost_Options s;
    s.Superface_Filter = true;
    s.Superface_name = tmp.dir() + "coarse.VnGrd";
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkTask, "The Superface Grid dimensions are not the same as the Solid Model dimensions.",
                   mrAbort);
    EXPECT_FALSE(Initialize_Ghost(solid, Points({}), s));
    dialogs.Verify();
}
