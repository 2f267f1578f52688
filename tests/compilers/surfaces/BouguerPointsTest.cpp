// Command 1055: Bouguer values by the latitude and elevation formula and from the nearest valid
// node of an empirical grid, into the datasheet's result column or written back into a
// comma-separated source read by Python's csv; an empirical grid that does not load fails the
// run and writes nothing.

#include "compilers/surfaces/Surface_Commands.h"

#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Db_Executor_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct TStation {
    double X, Y, Z, G;
    bool Enabled = true;
};

class Bouguer_Points_Run : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Open_Executor(Surface_Commands::Register_Commands);
        // Longitude and latitude columns, so the latitude needs no projection.
        Set_Units(Linear_Meters, XY_DD, XY_DD);
        const std::pair<const char*, int> columns[] = {
            {"X_COLUMN", 2}, {"Y_COLUMN", 3}, {"Z_COLUMN", 4}, {"G_COLUMN", 5}, {"B_COLUMN", 6}};
        for (const auto& [key, column] : columns) Write_Opt_Int(nullptr, "BOUGUER_POINTS", key, column);
    }
    void Fill(const std::vector<TStation>& Stations)
    {
        sheet = std::make_unique<TSuperGrid>();
        sheet->Unitz.XY_Units = XY_DD;
        sheet->Define_Column(2, "Lon", ctXY, XY_DD, taRightJustify);
        sheet->Define_Column(3, "Lat", ctXY, XY_DD, taRightJustify);
        sheet->Define_Column(4, "Elevation", ctZVALUE, Linear_Meters, taRightJustify);
        sheet->Define_Column(5, "Gravity", ctTEXT, Units_Undefined, taRightJustify);
        sheet->SetColCount(7);
        sheet->SetRowCount(sheet->FixedRows() + static_cast<int>(Stations.size()));
        for (std::size_t i = 0; i < Stations.size(); ++i) {
            const int r = sheet->FixedRows() + static_cast<int>(i);
            const TStation& s = Stations[i];
            for (const auto& [c, v] : {std::pair{2, s.X}, {3, s.Y}, {4, s.Z}, {5, s.G}}) sheet->Add(c, r, v, 6);
            if (!s.Enabled) sheet->Set_Row(r, false);
        }
    }
    // The result cells as numbers; NaN for an empty cell.
    std::vector<double> Results() const
    {
        std::vector<double> out;
        for (int r = sheet->FixedRows(); r < sheet->RowCount(); ++r) {
            std::string t = sheet->Cells(6, r);
            std::erase(t, ',');
            out.push_back(t.empty() ? std::nan("") : std::stod(t));
        }
        return out;
    }
    // Nodes by column (x outer), spacing 10 from (0, 0).
    std::string Save_Grid(int nx, int ny, const std::vector<double>& nodes)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 10, nx, 0, 10, ny);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) g.Save_Node(i, j, nodes[static_cast<std::size_t>(i * ny + j)]);
        const std::string file = tmp.dir() + "empirical.VnGrd";
        EXPECT_TRUE(g.Save(file, false));
        return file;
    }
    // UTM zone 13 on WGS 84, metres.
    void Use_Utm_Project()
    {
        TProjectUnitFields u = proj->Unit_Fields();
        u.OutXYUnits = u.XYUnits = XY_UTM_Meters;
        u.ZUnits = Linear_Meters;
        u.UTMZone = 13;
        u.UTMDatum = 22;
        proj->Set_Unit_Fields(u);
    }
    std::unique_ptr<TSuperGrid> sheet;
};

void Expect_Values(const std::vector<double>& Got, const std::vector<double>& Want, const std::string& Name)
{
    ASSERT_EQ(Got.size(), Want.size()) << Name;
    for (std::size_t i = 0; i < Got.size(); ++i) {
        if (std::isnan(Want[i]))
            EXPECT_TRUE(std::isnan(Got[i])) << Name << " row " << i << " " << Got[i];
        else
            EXPECT_NEAR(Got[i], Want[i], 1e-8) << Name << " row " << i;
    }
}

}  // namespace

// The formula on the equator (a = 0), at 90 degrees (a = 0.3086) and above sea level, with the
// input and output scalings; a disabled row gets nothing.
TEST_F(Bouguer_Points_Run, FormulaAppliesLatitudeAndElevationTerms)
{
    const double N = std::nan("");
    struct Case {
        const char* Name;
        int Input, Output;
        double G;
        std::vector<double> Want;
    };
    // Rows: equator at sea level, pole at sea level, 30 degrees at 100 m, a disabled row.
    const Case cases[] = {
        {"as observed", 0, 0, 980, {980, 980.3086, 980 + 0.3086 * 0.25 - 4.19 - 11.1873, N}},
        {"input in thousandths", 1, 0, 980000, {980, 980.3086, 980 + 0.3086 * 0.25 - 4.19 - 11.1873, N}},
        {"output in thousandths", 0, 1, 980, {980000, 980308.6, (980 + 0.3086 * 0.25 - 4.19 - 11.1873) * 1000, N}},
    };
    for (const Case& c : cases) {
        Write_Opt_Int(nullptr, "BOUGUER_POINTS", "INPUT", c.Input);
        Write_Opt_Int(nullptr, "BOUGUER_POINTS", "OUTPUT", c.Output);
        Fill({{10, 0, 0, c.G}, {-20, 90, 0, c.G}, {5, 30, 100, c.G}, {5, 30, 100, c.G, false}});
        ASSERT_TRUE(Run(1055, sheet.get())) << c.Name << Logged();
        Expect_Values(Results(), c.Want, c.Name);
    }
}

// Operation 1: the nearest node that is not missing; of equally near nodes the first in the
// scan (column by column) wins.
TEST_F(Bouguer_Points_Run, EmpiricalGridGivesTheNearestValidNode)
{
    const double M = -1e27;
    // Nodes (0,0) 1, (0,10) 2, (10,0) missing, (10,10) 4, (20,0) 5, (20,10) 6.
    Write_Opt_String(nullptr, "BOUGUER_POINTS", "GRID", Save_Grid(3, 2, {1, 2, M, 4, 5, 6}));
    Write_Opt_Int(nullptr, "BOUGUER_POINTS", "OP_TYPE", 1);
    Fill({{1, 1, 0, 980}, {9, 1, 0, 980}, {15, 5, 0, 980}, {19, 9, 50, 980}});
    ASSERT_TRUE(Run(1055, sheet.get())) << Logged();
    Expect_Values(Results(), {1, 1, 4, 6}, "nearest node");
}

// Options that cannot work fail the run with their message and leave the result column empty.
TEST_F(Bouguer_Points_Run, BadOptionsFailAndWriteNothing)
{
    struct Case {
        const char* Name;
        std::vector<std::pair<const char*, std::string>> Options;
        std::string Message;
    };
    const Case cases[] = {
        {"empirical grid missing",
         {{"OP_TYPE", "1"}, {"GRID", tmp.dir() + "absent.VnGrd"}},
         "Error: Unable to load empirical Bouguer grid: input file does not exist (" + tmp.dir() + "absent.VnGrd)."},
        {"empirical grid unreadable",
         {{"OP_TYPE", "1"}, {"GRID", tmp.dir() + "junk.VnGrd"}},
         "Error: Unable to load empirical Bouguer grid from " + tmp.dir() + "junk.VnGrd"},
        {"no result column", {{"OP_TYPE", "0"}, {"B_COLUMN", "0"}}, "Error: Select a valid result column for the Bouguer values."},
        {"required column outside the sheet", {{"B_COLUMN", "6"}, {"G_COLUMN", "30"}}, "required datasheet column is invalid"},
    };
    { std::ofstream(tmp.dir() + "junk.VnGrd") << "not a grid\n"; }
    for (const Case& c : cases) {
        log.Lines.clear();
        for (const auto& [key, value] : c.Options) Write_Opt_String(nullptr, "BOUGUER_POINTS", key, value);
        Fill({{1, 1, 0, 980}, {2, 2, 0, 981}});
        EXPECT_FALSE(Run(1055, sheet.get())) << c.Name;
        EXPECT_NE(Logged().find(c.Message), std::string::npos) << c.Name << "\n" << Logged();
        Expect_Values(Results(), {std::nan(""), std::nan("")}, c.Name);
    }
}

// A comma-separated source of UTM eastings, northings, elevations and gravity: each value lands
// on its own line in a new last column, read back by Python's csv and checked against GDAL's
// latitudes. With an empirical grid that does not load the file stays as it was.
TEST_F(Bouguer_Points_Run, ValuesAreWrittenBackIntoTheTextSource)
{
    REQUIRE_PYTHON_MODULES({"osgeo.osr"}, "python3-gdal");
    Use_Utm_Project();
    const std::string csv = tmp.dir() + "stations.csv";
    const std::string original = "500000,0,0,980\n400000,5500000,0,979.5\n500000,3320000,100,981.25\n";
    { std::ofstream(csv, std::ios::binary) << original; }
    Write_Opt_Int(nullptr, "BOUGUER_POINTS", "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, "BOUGUER_POINTS", "ASCII_FILE", csv);
    Write_Opt_Int(nullptr, "BOUGUER_POINTS", "ASCII_DELIMITER", ',');

    Write_Opt_Int(nullptr, "BOUGUER_POINTS", "OP_TYPE", 1);
    Write_Opt_String(nullptr, "BOUGUER_POINTS", "GRID", tmp.dir() + "absent.VnGrd");
    EXPECT_FALSE(Run(1055));
    std::stringstream kept;
    kept << std::ifstream(csv, std::ios::binary).rdbuf();
    EXPECT_EQ(kept.str(), original);

    Write_Opt_Int(nullptr, "BOUGUER_POINTS", "OP_TYPE", 0);
    ASSERT_TRUE(Run(1055)) << Logged();
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.dir() + "read.py",
                           "import csv, math\n"
                           "from osgeo import osr\n"
                           "utm, geo = osr.SpatialReference(), osr.SpatialReference()\n"
                           "utm.ImportFromEPSG(32613); geo.ImportFromEPSG(4326)\n"
                           "geo.SetAxisMappingStrategy(osr.OAMS_TRADITIONAL_GIS_ORDER)\n"
                           "to_geo = osr.CoordinateTransformation(utm, geo)\n"
                           "rows = list(csv.reader(open(r'''" + csv + "''', encoding='utf-8-sig', newline='')))\n"
                           "assert len(rows) == 3 and all(len(r) == 5 for r in rows), rows\n"
                           "for x, y, z, g, b in rows:\n"
                           "    lat = to_geo.TransformPoint(float(x), float(y))[1]\n"
                           "    z, g = float(z), float(g)\n"
                           "    want = g + 0.3086 * math.sin(math.radians(lat)) ** 2 - 0.0419 * z - 0.111873 * z\n"
                           "    assert abs(float(b) - want) < 1e-7, (b, want)\n"
                           "print(rows[0][4])\n",
                           out))
        << out;
    EXPECT_EQ(out, "980\n");
}

// A workbook source with headings: the values go under "Bouguer Gravity" in the next free
// column, or in the column EXCEL_OUTPUT_0 names; openpyxl reads them back.
TEST_F(Bouguer_Points_Run, WorkbookSourceGetsTheHeadedColumn)
{
    REQUIRE_TOOL("/usr/bin/ogr2ogr", "gdal-bin");
    REQUIRE_PYTHON_MODULES({"openpyxl"}, "python3-openpyxl");
    Use_Utm_Project();
    struct Case {
        int Output_Column;
        const char* Letter;
    };
    for (const Case& c : {Case{0, "E"}, Case{7, "G"}}) {
        const std::string csv = tmp.dir() + "stations.csv", book = tmp.dir() + "stations" + c.Letter + ".xlsx";
        { std::ofstream(csv) << "X,Y,Z,G\n500000,0,0,980\n500000,0,100,981\n"; }
        const TProgramResult made =
            RunProgram("/usr/bin/ogr2ogr", {"-f", "XLSX", book, csv, "-nln", "Stations", "-oo", "AUTODETECT_TYPE=YES"});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        Write_Opt_Int(nullptr, "BOUGUER_POINTS", "DATA_SOURCE", 2);
        Write_Opt_String(nullptr, "BOUGUER_POINTS", "EXCEL_FILE", book);
        Write_Opt_Bool(nullptr, "BOUGUER_POINTS", "EXCEL_HEADINGS", true);
        Write_Opt_Int(nullptr, "BOUGUER_POINTS", "EXCEL_OUTPUT_0", c.Output_Column);
        ASSERT_TRUE(Run(1055)) << c.Letter << Logged();
        std::string out;
        ASSERT_TRUE(Run_Python(tmp.dir() + "book.py",
                               "import openpyxl\n"
                               "ws = openpyxl.load_workbook(r'''" + book + "''').worksheets[0]\n"
                               "col = [ws['" + c.Letter + "%d' % r].value for r in (1, 2, 3)]\n"
                               "print(col[0], [round(float(v), 8) for v in col[1:]])\n",
                               out))
            << out;
        EXPECT_EQ(out, "Bouguer Gravity [980.0, 965.6227]\n") << c.Letter;
    }
}
