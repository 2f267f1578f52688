// Fracture-disk solids, the cave solid of borehole vectors and the aquifer grids.

#include "modelling/Engine2.h"
#include "modelling/FracMan.h"

#include "core/File_Paths.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/modelling/Node_Grid.h"
#include "tests/modelling/Strat_Env.h"

#include <gtest/gtest.h>

#include <cmath>


// Each row gives a point, the disk's azimuth, dip and radius, and the expected distance to a disk
// centred on the origin. With dip 0 the disk is horizontal; with dip 90 its normal is horizontal
// and points along the azimuth, 0 being +Y and 90 being +X. Over the face the distance is the
// perpendicular one: (3, -4, -2) is 5 from the axis, inside radius 10, so the result is 2. In the
// plane beyond the rim it is the distance to the rim, 20 - 10 = 10.
TEST(Fracture_Disk, DistanceToADisk)
{
    const struct {
        xyz_type p;
        double azimuth, dip, radius, want;
    } cases[] = {
        {{0, 0, 5}, 0, 0, 10, 5},                  // above the face
        {{3, -4, -2}, 30, 0, 10, 2},               // below it, any azimuth
        {{20, 0, 0}, 0, 0, 10, 10},                // beside the rim in its plane
        {{10, 0, 0}, 0, 0, 10, 0},                 // on the rim
        {{0, 5, 0}, 0, 90, 10, 5},                 // a vertical disk facing north
        {{7, 2, 1}, 90, 90, 10, 7},                // a vertical disk facing east
    };
    // The tolerance absorbs the rounding of the sines and cosines, which do not give exact zeros
    // at 90 degrees.
    for (const auto& c : cases)
        EXPECT_NEAR(Distance_To_Disk(c.p, {0, 0, 0}, c.azimuth, c.dip, c.radius), c.want, 1e-9)
            << c.p.X << " " << c.p.Y << " " << c.p.Z << " dip " << c.dip;
}

namespace {

// The project lattice 11 x 11 x 11 at spacing 1 from the origin, used for every new solid.
class Disks : public Strat_Env {
protected:
    void SetUp() override
    {
        Strat_Env::SetUp();
        for (TDim* d : {&Project->X, &Project->Y, &Project->Z}) {
            // The four fields have to agree: 0 to 10 at spacing 1 is 11 nodes, which makes a node
            // index equal to its coordinate in the checks below.
            d->Min = 0, d->Max = 10, d->Spacing = 1, d->Nodes = 11;
        }
        // Fixed dimensions keep this lattice whatever the extent of the fractures. The borehole
        // tests switch this off again.
        Write_Opt_Bool(nullptr, "PROJECT", "HARDWIRE_DIMENSIONS", true);
        // The fracture value and the background differ, so a single node shows which of the two
        // was written.
        Write_Opt_Double(nullptr, "FRAC_SOLID", "FRACTURE_VALUE", 9);
        Write_Opt_Double(nullptr, "FRAC_SOLID", "DEFAULT_VALUE", 1);
        // The corners of the lattice are less than 9 from its centre, so a disk of radius 100
        // around the centre cuts the whole block and its rim has no influence on the values.
        Write_Opt_Double(nullptr, "FRAC_SOLID", "FIXED_RADII", 100);
    }
    // A horizontal disk at z 5 and, with Both, a vertical one on x 5.
    static TParticles Fractures(bool Both)
    {
        TParticles p;
        p.Initialize(Frac_Particles);
        // Value initialisation leaves azimuth and dip at 0, which is the horizontal disk.
        TParticle f{};
        f.X3 = f.Y3 = f.Z3 = 5;
        p.Add(f);
        if (Both) {
            // The same centre is reused; dip 90 towards azimuth 90 turns the disk into the plane x
            // = 5.
            f.Azi1 = 90, f.Dip1 = 90;
            p.Add(f);
        }
        // Finalize closes the list after the last Add and before it is handed to a solid builder.
        p.Finalize(0, false, true, "");
        return p;
    }
    std::unique_ptr<TSolid> Run(int Type, const TParticles& p)
    {
        // The output type reaches Process through the settings, not as an argument. Options
        // written earlier in a test stay in force for later runs.
        Write_Opt_Int(nullptr, "FRAC_SOLID", "OUTPUT_TYPE", Type);
        TFracs_To_Block maker;
        return maker.Process(237, p);
    }
};

}  // namespace

TEST_F(Disks, OutputTypes)
{
    const TParticles one = Fractures(false), two = Fractures(true), none = Fractures(false);
    std::unique_ptr<TSolid> s = Run(0, one);
    ASSERT_TRUE(s) << Run_Log();
    EXPECT_EQ(s->X_Nodes, 11);
    EXPECT_EQ(s->Node(0, 0, 5), 9) << "on the disk";
    // Half the diagonal of a unit voxel is sqrt(3) / 2, about 0.87. Layer 4 is 1 away from the
    // disk at z 5 and so keeps the background.
    EXPECT_EQ(s->Node(3, 7, 4), 1) << "a layer away is more than half a voxel diagonal";

    s = Run(2, one);
    EXPECT_EQ(s->Node(0, 0, 5), 1) << "one disk is no intersection";
    // Type 2 marks the nodes where disks meet. Node (5, 3, 5) lies on both planes, while (0, 3, 5)
    // lies on the horizontal disk but 5 away from the vertical one.
    s = Run(2, two);
    EXPECT_EQ(s->Node(5, 3, 5), 9);
    EXPECT_EQ(s->Node(0, 3, 5), 1);

    // Type 4 stores the distance to the disk, here the height difference from z 5: 5 for layer 0
    // and 2 for layer 7.
    s = Run(4, one);
    EXPECT_EQ(s->Node(0, 0, 0), 5);
    EXPECT_EQ(s->Node(2, 9, 7), 2);

    // The two disks meet along the line x = 5, z = 5. From the origin that is sqrt(25 + 25), and y
    // plays no part because the line runs through the whole lattice. The tolerance allows for
    // nodes stored as float.
    s = Run(5, two);
    EXPECT_NEAR(s->Node(0, 0, 0), std::sqrt(50.0), 1e-5) << "to the nearest voxel where the disks meet";
    EXPECT_EQ(s->Node(5, 8, 5), 0);

    // Without fractures: the background, or 1e27 for the distance types.
    Fractures(false);
    TParticles empty;
    // The list is initialised but gets no particles, so the run has to fill the solid without any
    // disk.
    empty.Initialize(Frac_Particles);
    for (int type : {0, 2}) EXPECT_EQ(Run(type, empty)->Node(4, 4, 4), 1) << type;
    for (int type : {4, 5}) EXPECT_EQ(Run(type, empty)->Node(4, 4, 4), 1e27f) << type;
    (void)none;

    Write_Opt_Bool(nullptr, "FRAC_SOLID", "NULL_DEFAULT", true);
    s = Run(0, one);
    EXPECT_TRUE(TSolid::Is_Null(s->Node(0, 0, 0))) << "a null background whatever DEFAULT_VALUE holds";
    EXPECT_EQ(s->Node(0, 0, 5), 9);
}

TEST_F(Disks, OverprintKeepsNullsAndTheUpperGridProtectsWhatLiesAbove)
{
    std::unique_ptr<TSolid> src = Run(0, Fractures(false));
    // The run above supplies a solid with the right lattice; its values are replaced by 3, which
    // is neither the fracture value nor the background.
    src->Initialize(3);
    // The null is placed on the disk's own layer, where an overprint would otherwise write 9.
    src->Save_Node(2, 2, 5, Null_Voxel);
    const std::string source = folder + "Source.VnMod";
    ASSERT_TRUE(src->Save_Model(source));
    Write_Opt_String(nullptr, "FRAC_SOLID", "SOURCE_SOLID", source);
    // Type 1 starts from the saved source model, so a node off the disk keeps 3 instead of taking
    // DEFAULT_VALUE.
    std::unique_ptr<TSolid> s = Run(1, Fractures(false));
    ASSERT_TRUE(s) << Run_Log();
    EXPECT_TRUE(TSolid::Is_Null(s->Node(2, 2, 5))) << "a null voxel is not overprinted";
    EXPECT_EQ(s->Node(3, 3, 5), 9);
    EXPECT_EQ(s->Node(3, 3, 0), 3) << "the source model's value";
    Write_Opt_String(nullptr, "FRAC_SOLID", "SOURCE_SOLID", folder + "Missing.VnMod");
    // A source model that cannot be loaded yields no solid at all.
    EXPECT_FALSE(Run(1, Fractures(false)));

    // The surface at 7.5 runs between layers 7 and 8. Layer 7 lies below it and keeps its distance
    // 7 - 5 = 2; layer 9 would have distance 4 but gets the background 1.
    TVN_Grid upper = Node_Grid([](int, int) { return 7.5; });
    const std::string grid = folder + "Upper.VnGrd";
    ASSERT_TRUE(Save_Grid_Logged(&upper, grid, "", nullptr, false));
    Write_Opt_Bool(nullptr, "FRAC_SOLID", "UPPER_GRID_FILTER", true);
    Write_Opt_String(nullptr, "FRAC_SOLID", "UPPER_GRID_FILE_NAME", grid);
    s = Run(4, Fractures(false));
    ASSERT_TRUE(s) << Run_Log();
    EXPECT_EQ(s->Node(1, 1, 7), 2);
    EXPECT_EQ(s->Node(1, 1, 9), 1) << "above the upper grid: the background, even for distances";
}

TEST_F(Disks, FractureSolidOfTheBoreholesSavedUnderItsDefaultName)
{
    Sql("INSERT INTO Fracture (BhId, Depth, Azimuth, Inclination, Radius) VALUES (" + std::to_string(a) +
        ", 20, 0, 0, 5), (" + std::to_string(b) + ", 30, 0, 0, 5)");
    Open();
    Write_Opt_Bool(nullptr, "FRAC_SOLID", "CREATE_NEW_SOLID", true);
    Write_Opt_String(nullptr, "FRAC_SOLID", "OUTPUT_SOLID", "");
    // The holes lie around x 1000, far from the lattice of 0 to 10, so the fixed dimensions cannot
    // be used here.
    Write_Opt_Bool(nullptr, "PROJECT", "HARDWIRE_DIMENSIONS", false);
    E2_Object e(lttStrat);
    std::unique_ptr<TSolid> s = e.Get_Frac_Solid(237);
    ASSERT_TRUE(s) << All_Logs();
    // Besides returning the solid, the call leaves the path it chose in Solid_Name and the value
    // range in g_min and g_max.
    EXPECT_EQ(e.Solid_Name, folder + "Frac_Solid.VnMod");
    EXPECT_TRUE(File_Exists(folder + "Frac_Solid.VnMod"));
    // The range 1 to 9 shows that the solid holds both background and fracture nodes.
    EXPECT_EQ(e.g_max, 9);
    EXPECT_EQ(e.g_min, 1);
}

// ---- caves

namespace {

// 11 x 11 x 11 nulls at spacing 1 from the origin.
std::unique_ptr<TSolid> Null_Cube()
{
    auto s = std::make_unique<TSolid>();
    // Spacing, counts and maxima go in before Initialize, which is passed just the fill value and
    // so has to take the size from these fields. They must agree: 10 / 1 + 1 = 11.
    s->X_Spacing = s->Y_Spacing = s->Z_Spacing = 1;
    s->X_Nodes = s->Y_Nodes = s->Z_Nodes = 11;
    s->X_Max = s->Y_Max = s->Z_Max = 10;
    s->Initialize(Null_Voxel);
    return s;
}

// A vector from (x1, 5, 5) east to (x2, 5, 5).
void Add_Vector(TParticles& p, double x1, double x2)
{
    TParticle v{};
    // The third point is the midpoint of the vector.
    v.X1 = x1, v.X2 = x2, v.X3 = (x1 + x2) / 2;
    v.Y1 = v.Y2 = v.Y3 = v.Z1 = v.Z2 = v.Z3 = 5;
    // The value is the vector's length. The difference in x is enough because y and z are
    // constant; x2 must not be less than x1.
    v.G = x2 - x1;
    p.Add(v);
}

}  // namespace

TEST(Cave_Distances, PerpendicularDistanceWithinTheSegmentsOnly)
{
    TParticles p;
    p.Initialize(Vector_Particles);
    // This vector has its midpoint at x 5 and length 4.
    Add_Vector(p, 3, 7);
    p.Finalize(0, false, true, "");
    std::unique_ptr<TSolid> s = Null_Cube();
    Fill_Cave_Distances(*s, p);
    EXPECT_EQ(s->Node(5, 5, 5), 0) << "on the segment";
    // The foot of the perpendicular is (4, 5, 5), which lies within the segment, so the distance
    // is 7 - 5 = 2.
    EXPECT_EQ(s->Node(4, 7, 5), 2);
    EXPECT_EQ(s->Node(3, 5, 8), 3) << "the foot on the segment's start counts";
    // This node is 4 from the midpoint, but its foot at x 1 lies before the start at x 3. The next
    // node is 5 from the midpoint, more than the vector's length, and stays null although its foot
    // is on the segment.
    EXPECT_TRUE(TSolid::Is_Null(s->Node(1, 5, 5))) << "inside the sphere, beside the end only";
    EXPECT_TRUE(TSolid::Is_Null(s->Node(5, 5, 0))) << "outside every sphere";
}

namespace {

// The caves share the disks' environment; the separate name groups their tests.
class Caves : public Disks {};

}  // namespace

TEST_F(Caves, CaveSolidOfTheBoreholeVectorsNegated)
{
    // A east 20 from depth 10 and B east 20 from depth 10; a vector of length 0 takes no part.
    Sql("INSERT INTO Vector (BhId, Depth, Azimuth, Inclination, Value) VALUES (" + std::to_string(a) + ", 10, 90, 0, 20), (" +
        std::to_string(b) + ", 10, 90, 0, 20), (" + std::to_string(c) + ", 5, 0, 0, 0)");
    Open();
    Write_Opt_Bool(nullptr, "PROJECT", "HARDWIRE_DIMENSIONS", false);
    const std::string file = folder + "Cave.VnMod";
    Write_Opt_Bool(nullptr, "CAVE_SOLID", "CREATE_NEW_SOLID", true);
    Write_Opt_String(nullptr, "CAVE_SOLID", "OUTPUT_SOLID_NAME", file);
    Write_Opt_Bool(nullptr, "CAVE_SOLID", "NEGATE_NODES", true);
    E2_Object e(lttStrat);
    std::unique_ptr<TSolid> s = e.Get_Cave_Solid(136);
    ASSERT_TRUE(s) << Run_Log();
    EXPECT_TRUE(File_Exists(file));
    // The extent is that of the midpoints: (1010, 2000, 90) and (1510, 2000, 80).
    EXPECT_EQ(s->X_Min, 1010);
    EXPECT_EQ(s->Z_Max, 90);
    // The first column at the top layer is the midpoint of A's vector, where the distance is 0.
    const float start = s->Node(0, 0, s->Z_Nodes - 1);
    EXPECT_EQ(start, 0);
    // The comparison with 0 also holds for -0, so the sign bit has to be tested separately.
    EXPECT_TRUE(std::signbit(start)) << "-0 when negated";
    int nulls = 0, negative = 0;
    for (int x = 0; x < s->X_Nodes; ++x)
        for (int y = 0; y < s->Y_Nodes; ++y)
            for (int z = 0; z < s->Z_Nodes; ++z) {
                const float v = s->Node(x, y, z);
                nulls += TSolid::Is_Null(v);
                // Nulls are excluded first, so that the null marker is not counted as a negative
                // distance whatever its sign.
                negative += !TSolid::Is_Null(v) && v < 0;
            }
    EXPECT_GT(nulls, 0) << "nulls stay null";
    EXPECT_GT(negative, 0);
    // The reported range has to describe the negated values: the largest distance is then at most
    // 0.
    EXPECT_LE(e.g_max, 0);
}

// ---- aquifer grids

namespace {

class Aquifers : public Strat_Env {
protected:
    void SetUp() override
    {
        Strat_Env::SetUp();
        // The slash in the first name is deliberate: it cannot stand in a file name, and the test
        // below expects an underscore in its place.
        Sql("INSERT INTO AquiferType (AquiferTypeId, Name) VALUES (1, 'Perched/A'), (2, 'Thin')");
        // Perched/A from 5 to 15 m in A and B, 5 to 25 m in C; Thin in two holes only.
        Sql("INSERT INTO Aquifer (BhId, AquiferTypeId, Depth1, Depth2) VALUES (" + std::to_string(a) + ", 1, 5, 15), (" +
            std::to_string(b) + ", 1, 5, 15), (" + std::to_string(c) + ", 1, 5, 25), (" + std::to_string(a) +
            ", 2, 1, 2), (" + std::to_string(b) + ", 2, 1, 2)");
        // The rows are in the database before the project is opened.
        Open();
        // 6 x 6 nodes at 100 over the holes.
        Write_Opt_Int(nullptr, "GRIDSIZE", "DIMENSIONING_METHOD", 1);
        // Six nodes span the 500 units between the holes in five steps of 100.
        Write_Opt_Int(nullptr, "GRIDSIZE", "NODE_DENSITY", 6);
        Write_Opt_Int(nullptr, "GRIDSIZE", "Y_NODE_DENSITY", 6);
    }
};

}  // namespace

TEST_F(Aquifers, TopBaseAndIsopachUnderTheAquiferAndTimeFilterName)
{
    E2_Object e(lttStrat);
    std::string top, base, isopach;
    ASSERT_TRUE(e.Aquifer_Grids(81, "Perched/A", top, base, isopach, false, 0)) << All_Logs();
    // The file names join the aquifer's name, with the slash replaced, and the name of the time
    // filter.
    EXPECT_EQ(top, Project_Grid_Filename("Perched_A_All Dates", "top"));
    EXPECT_EQ(base, Project_Grid_Filename("Perched_A_All Dates", "base"));
    EXPECT_EQ(isopach, Project_Grid_Filename("Perched_A_All Dates", "isopach"));
    TVN_Grid t, b, i;
    ASSERT_TRUE(Load_Grid_Logged(&t, top, "", nullptr, false));
    ASSERT_TRUE(Load_Grid_Logged(&b, base, "", nullptr, false));
    ASSERT_TRUE(Load_Grid_Logged(&i, isopach, "", nullptr, false));
    // The grid's corner nodes lie on A (1000, 2000) and C (1000, 2500).
    EXPECT_NEAR(t.Node(0, 0), 95, 1e-6);
    // A's collar is at 100, so depths 5 and 15 give a top of 95, a base of 85 and a thickness of
    // 10. In C the interval from 5 to 25 gives 20.
    EXPECT_NEAR(b.Node(0, 0), 85, 1e-6);
    EXPECT_NEAR(i.Node(0, 0), 10, 1e-6);
    EXPECT_NEAR(i.Node(0, i.Y_Nodes - 1), 20, 1e-6);

    // Two contacts are too few: the names are still handed back, nothing is written.
    dialogs.Expect(TDialogKind::dkTask, "at least 3 data points", mrCancel);
    // The three strings still hold the names of the first call, so finding the new name in top
    // shows that they are replaced even when the call fails.
    EXPECT_FALSE(e.Aquifer_Grids(81, "Thin", top, base, isopach, false, 0));
    EXPECT_EQ(top, Project_Grid_Filename("Thin_All Dates", "top"));
    EXPECT_FALSE(File_Exists(top));
    EXPECT_FALSE(File_Exists(isopach));
}
