// The triangulated map (807) and the fault from XYZ points (849) through the executor on a
// fixture project: the map's layers come in the order bands, network, contours and reload from
// the saved .Vn2D; its triangles and the new fault's triangles are those scipy's Delaunay
// finds (count and plan area), and the new fault is shown in a map; three points, a missing Z
// column and a map with nothing switched on stop with a line that says why, a cancelled
// interval dialog after the value range was written; edge estimates and declustering come
// before the four-point count; smoothing passes stop at 5; text-file points give the triangles
// of the datasheet's.

#include "compilers/grid/Grid_Commands.h"

#include "compilers/common/Contour_Intervals.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/Faults.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbFill.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Executor_Swap.h"
#include "tests/compilers/Layer_Counts.h"
#include "tests/gridding/Faults_Test_Support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

namespace {

struct TPoint3 {
    double x, y, z;
};

// Scattered points of a fixed sequence, z a smooth surface of x and y.
std::vector<TPoint3> Scattered(int n)
{
    std::vector<TPoint3> p;
    std::uint32_t s = 12345;
    const auto next = [&] {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / double(1 << 24);
    };
    for (int i = 0; i < n; ++i) {
        const double x = 1000 * next(), y = 800 * next();
        p.push_back({x, y, 50 + 0.04 * x - 0.03 * y + 10 * std::sin(x / 150)});
    }
    return p;
}

double Area(const xyz_type& a, const xyz_type& b, const xyz_type& c)
{
    return std::fabs((b.X - a.X) * (c.Y - a.Y) - (c.X - a.X) * (b.Y - a.Y)) / 2;
}

class Delaunay_Run : public FaultsDb {
protected:
    void SetUp() override
    {
        FaultsDb::SetUp();
        Write_Opt_Bool(nullptr, "GENERAL", "CREATE_2D", false);
        Write_Opt_Bool(nullptr, "GENERAL", "CREATE_3D", false);
        Write_Opt_Int(nullptr, "MAP", "X_COLUMN", 2);
        Write_Opt_Int(nullptr, "MAP", "Y_COLUMN", 3);
        Write_Opt_Int(nullptr, "MAP", "Z_COLUMN", 4);
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        TExecutor_Services s;
        s.Current_Max_Fault_Id = [this] { return faults->CurrentMaxFaultId(); };
        TOutput_Services o;
        o.Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
        executor.emplace(tmp.dir(), Grid_Commands::Register_Commands, std::move(s), std::move(o));
        Faults = faults.get();
    }
    void TearDown() override
    {
        Faults = nullptr;
        executor.reset();
        FaultsDb::TearDown();
    }
    void Fill(const std::vector<TPoint3>& points)
    {
        sheet = std::make_unique<TSuperGrid>();
        for (std::size_t r = 0; r < points.size(); ++r) {
            const int row = sheet->FixedRows() + int(r);
            sheet->Set_Cell(2, row, Float_Text(points[r].x));
            sheet->Set_Cell(3, row, Float_Text(points[r].y));
            sheet->Set_Cell(4, row, Float_Text(points[r].z));
        }
    }
    static std::string Float_Text(double v)
    {
        std::ostringstream o;
        o.precision(17);
        o << v;
        return o.str();
    }
    bool Run(int command)
    {
        TMaster_Compiler run;
        run.Command = command;
        run.SuperGrid = sheet.get();
        return run.Process();
    }
    // Runs 807 in batch mode saving its map; true when it ran and the saved map reloaded.
    bool Run_Map(Zb2D_Object& back)
    {
        const std::string root = Command_Name_Of(807, true);
        std::filesystem::remove(map_file);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
        Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", map_file);
        dna->Set_Batch_Mode(true);
        const bool ok = Run(807);
        dna->Set_Batch_Mode(false);
        return ok && back.LoadFromFile(map_file);
    }
    bool Logged(const std::string& part) const
    {
        for (const std::string& l : log.lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // scipy's Delaunay triangulation of the points: "count area".
    std::string Scipy_Triangles(const std::vector<TPoint3>& points)
    {
        std::ofstream csv(tmp.file("points.csv"));
        csv.precision(17);
        for (const TPoint3& p : points) csv << p.x << "," << p.y << "\n";
        csv.close();
        std::string out;
        EXPECT_TRUE(Run_Python(tmp.file("tri.py"),
                               "import numpy as np\nfrom scipy.spatial import Delaunay\n"
                               "p = np.loadtxt('" + tmp.file("points.csv") + "', delimiter=',')\n"
                               "t = Delaunay(p).simplices\n"
                               "a, b, c = p[t[:, 0]], p[t[:, 1]], p[t[:, 2]]\n"
                               "area = np.abs((b[:, 0] - a[:, 0]) * (c[:, 1] - a[:, 1]) - "
                               "(c[:, 0] - a[:, 0]) * (b[:, 1] - a[:, 1])).sum() / 2\n"
                               "print(len(t), repr(float(area)))\n",
                               out))
            << out;
        return out;
    }

    std::unique_ptr<TSuperGrid> sheet;
    std::string map_file = tmp.file("tin.Vn2D");
    std::optional<TExecutor_Swap> executor;
};

}  // namespace

TEST_F(Delaunay_Run, MapLayersInOrderWithScipyTriangles)
{
    const std::vector<TPoint3> points = Scattered(60);
    Fill(points);
    Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_BANDS", true);
    Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_CONTOURS", true);
    Write_Opt_Bool(nullptr, "EZMAP", "INCLUDE_NETWORK", true);
    Zb2D_Object back(zbMap);
    ASSERT_TRUE(Run_Map(back)) << log.Joined();

    // Each layer made when first drawn on: bands, network, contours.
    std::vector<std::string> layers;
    for (int i = 0; i < back.Header().LayerCount(); ++i)
        if (back.Header().GetLayerName(i).rfind("Map.", 0) == 0) layers.push_back(back.Header().GetLayerName(i));
    EXPECT_EQ(layers, (std::vector<std::string>{"Map.Color Filled Contours", "Map.Triangle Network", "Map.Contours"}));
    auto items = Items_By_Layer(back);
    EXPECT_EQ(items["Map.Color Filled Contours"], 1);
    EXPECT_GT(items["Map.Contours"], 0);

    double v_min = 1e27, v_max = -1e27;
    for (const TPoint3& p : points) v_min = std::min(v_min, p.z), v_max = std::max(v_max, p.z);
    EXPECT_NEAR(Read_Opt_Float("TRICON", "VMIN", 0), v_min, 1e-9);
    EXPECT_NEAR(Read_Opt_Float("TRICON", "VMAX", 0), v_max, 1e-9);

    // The bands carry the triangles themselves.
    int filled = 0;
    double area = 0;
    for (int i = 0; i < back.Count(); ++i)
        if (auto* f = dynamic_cast<TZbColorFill*>(back.Items(i)))
            f->For_Each_Triangles([&](const triangle_item_type* t, std::size_t n) {
                for (std::size_t k = 0; k < n; ++k, ++filled) area += Area(t[k].P1, t[k].P2, t[k].P3);
                return true;
            });

    REQUIRE_PYTHON_MODULES({"numpy", "scipy"}, "python3-scipy");
    std::istringstream scipy(Scipy_Triangles(points));
    int count = 0;
    double scipy_area = 0;
    ASSERT_TRUE(scipy >> count >> scipy_area);
    EXPECT_EQ(items["Map.Triangle Network"], 3 * count);
    EXPECT_EQ(filled, count);
    EXPECT_NEAR(area, scipy_area, 1e-6 * scipy_area);
}

TEST_F(Delaunay_Run, MapStopsWithItsReason)
{
    struct Case {
        const char* name;
        int points;
        bool network, contours;
        int z_column;
        const char* line;
    };
    const Case cases[] = {
        {"nothing on", 10, false, false, 4,
         "Warning: Nothing was drawn: contour lines, colour bands and the triangle network are all switched off."},
        {"three points", 3, true, true, 4, "Warning: At least four points are required for Delaunay triangulation."},
        {"no Z column", 10, true, false, -1, "Warning: No Z column is mapped for Delaunay triangulation."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(Scattered(c.points));
        Write_Opt_Bool(nullptr, "EZMAP", "INCLUDE_NETWORK", c.network);
        Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_CONTOURS", c.contours);
        Write_Opt_Int(nullptr, "MAP", "Z_COLUMN", c.z_column);
        log.lines.clear();
        Zb2D_Object back(zbMap);
        EXPECT_FALSE(Run_Map(back));
        EXPECT_TRUE(log.Has(c.line)) << log.Joined();
        EXPECT_FALSE(Logged("Map has been created."));
        // No map is finished, so none is saved.
        EXPECT_FALSE(std::filesystem::exists(map_file));
    }

    // A cancelled interval dialog stops the map after the value range was written.
    Fill(Scattered(10));
    Write_Opt_Int(nullptr, "MAP", "Z_COLUMN", 4);
    Write_Opt_Bool(nullptr, "MODPLOT", "INCLUDE_CONTOURS", true);
    Write_Opt_Bool(nullptr, "MODPLOT", "CONFIRM_CONTOUR_INTERVALS", true);
    Write_Opt_Double(nullptr, "TRICON", "VMAX", -1);
    int asked = 0;
    TContour_Interval_Dialog saved = Set_Contour_Interval_Dialog([&](TContour_Interval_Request&) {
        ++asked;
        return false;
    });
    log.lines.clear();
    EXPECT_FALSE(Run(807));
    Set_Contour_Interval_Dialog(std::move(saved));
    EXPECT_EQ(asked, 1);
    EXPECT_GT(Read_Opt_Float("TRICON", "VMAX", -1), 0);
    EXPECT_FALSE(Logged("Map has been created."));
}

TEST_F(Delaunay_Run, EdgePointsBeforeAndDeclusteringBeforeTheCount)
{
    Write_Opt_Bool(nullptr, "EZMAP", "INCLUDE_NETWORK", true);
    // Three points and the edge estimates around them are enough.
    Fill(Scattered(3));
    Write_Opt_Bool(nullptr, "EZMAP", "INTERPOLATE_EDGE_POINTS", true);
    Zb2D_Object widened(zbMap);
    ASSERT_TRUE(Run_Map(widened)) << log.Joined();
    EXPECT_TRUE(log.Has("Interpolating edge points (initial population = 3) ..."));
    EXPECT_GT(Items_By_Layer(widened)["Map.Triangle Network"], 0);

    // Twenty points in one cell of the project lattice decluster to one.
    Write_Opt_Bool(nullptr, "EZMAP", "INTERPOLATE_EDGE_POINTS", false);
    Write_Opt_Bool(nullptr, "DECLUSTER_XYZ", "ACTIVE", true);
    Project->X.Min = Project->Y.Min = 0;
    Project->X.Spacing = Project->Y.Spacing = 1e5;
    Fill(Scattered(20));
    log.lines.clear();
    Zb2D_Object thinned(zbMap);
    EXPECT_FALSE(Run_Map(thinned));
    EXPECT_TRUE(log.Has("Warning: At least four points are required for Delaunay triangulation.")) << log.Joined();
}

TEST_F(Delaunay_Run, SmoothingPassesStopAtFive)
{
    // A square of four points: two triangles, each split into four per pass.
    Fill({{0, 0, 1}, {10, 0, 2}, {10, 10, 3}, {0, 10, 4}});
    Write_Opt_Bool(nullptr, "EZMAP", "INCLUDE_NETWORK", true);
    Write_Opt_Bool(nullptr, "MODPLOT", "SMOOTH", true);
    Write_Opt_Int(nullptr, "MODPLOT", "SMOOTHING_PASSES", 9);
    Zb2D_Object back(zbMap);
    ASSERT_TRUE(Run_Map(back)) << log.Joined();
    EXPECT_EQ(Items_By_Layer(back)["Map.Triangle Network"], 3 * 2 * 1024);
}

TEST_F(Delaunay_Run, FaultOfTheTriangles)
{
    const std::vector<TPoint3> points = Scattered(40);
    Fill(points);
    Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "Tin");
    // The new fault is shown in a map after the run.
    Write_Opt_Bool(nullptr, "GENERAL", "CREATE_2D", true);
    Write_Opt_Bool(nullptr, Command_Name_Of(849, true), "OUTPUT_2D_DISPLAY", false);
    int shown = 0;
    Executor_Services().Add_Fault_Map = [&](Zb2D_Object&, int) { return ++shown, true; };
    const int before = faults->CurrentMaxFaultId();
    ASSERT_TRUE(Run(849)) << log.Joined();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault"), 1);
    EXPECT_GT(faults->CurrentMaxFaultId(), before);
    const int id = faults->CurrentMaxFaultId();
    const int count = Count("SELECT COUNT(*) FROM FaultTriangle WHERE FaultId = " + std::to_string(id));
    const double area = conn.ExecSQLScalar("SELECT SUM(ABS((X2 - X1) * (Y3 - Y1) - (X3 - X1) * (Y2 - Y1)) / 2) "
                                           "FROM FaultTriangle WHERE FaultId = " +
                                           std::to_string(id))
                            .AsFloat();

    // Three points add no fault.
    Fill(Scattered(3));
    Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "Short");
    log.lines.clear();
    Run(849);
    EXPECT_TRUE(log.Has("Warning: At least four points are required to create a fault from XYZ data.")) << log.Joined();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault"), 1);
    // No new fault, no map.
    EXPECT_EQ(shown, 1);

    REQUIRE_PYTHON_MODULES({"numpy", "scipy"}, "python3-scipy");
    std::istringstream scipy(Scipy_Triangles(points));
    int scipy_count = 0;
    double scipy_area = 0;
    ASSERT_TRUE(scipy >> scipy_count >> scipy_area);
    EXPECT_EQ(count, scipy_count);
    EXPECT_NEAR(area, scipy_area, 1e-6 * scipy_area);
}

TEST_F(Delaunay_Run, TextFilePointsGiveTheSameTriangles)
{
    const std::vector<TPoint3> points = Scattered(30);
    Fill(points);
    Write_Opt_Bool(nullptr, "EZMAP", "INCLUDE_NETWORK", true);
    Zb2D_Object from_sheet(zbMap);
    ASSERT_TRUE(Run_Map(from_sheet)) << log.Joined();
    const int lines = Items_By_Layer(from_sheet)["Map.Triangle Network"];
    ASSERT_GT(lines, 0);

    // A title line and comma-separated fields, columns counted from 1.
    std::ofstream csv(tmp.file("points.txt"));
    csv.precision(17);
    csv << "x,y,z\n";
    for (const TPoint3& p : points) csv << p.x << "," << p.y << "," << p.z << "\n";
    csv.close();
    for (const char* s : {"TRICON", "GRIDMAP"}) {
        Write_Opt_String(nullptr, s, "ASCII_FILE", tmp.file("points.txt"));
        Write_Opt_Int(nullptr, s, "ASCII_DELIMITER", ',');
        Write_Opt_Int(nullptr, s, "ASCII_X_COLUMN", 1);
        Write_Opt_Int(nullptr, s, "ASCII_Y_COLUMN", 2);
        Write_Opt_Int(nullptr, s, "ASCII_Z_COLUMN", 3);
        Write_Opt_Int(nullptr, s, "DATA_SOURCE", 1);
    }
    Zb2D_Object from_file(zbMap);
    ASSERT_TRUE(Run_Map(from_file)) << log.Joined();
    EXPECT_EQ(Items_By_Layer(from_file)["Map.Triangle Network"], lines);

    Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "From file");
    ASSERT_TRUE(Run(849)) << log.Joined();
    EXPECT_EQ(3 * Count("SELECT COUNT(*) FROM FaultTriangle"), lines);

    // A text source without its Z column adds no fault.
    Write_Opt_Int(nullptr, "GRIDMAP", "ASCII_Z_COLUMN", -1);
    Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "No Z");
    log.lines.clear();
    Run(849);
    EXPECT_TRUE(log.Has("Warning: No ASCII Z column is mapped for fault creation.")) << log.Joined();
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault"), 1);
}
