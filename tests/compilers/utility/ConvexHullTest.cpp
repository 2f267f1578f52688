// The convex hull (885) of datasheet points through the executor: the hull polygon on the saved
// map and its vertices in the CSV ledger, disabled rows left out, the refusals, and the polygon
// table that fails the run before anything is drawn while its writer is missing or refuses; the
// hull of the enabled boreholes' collars.

#include "compilers/utility/Convex_Hull_Compiler.h"
#include "compilers/utility/Utility_Commands.h"

#include "commands/dmCommand.h"
#include "datasheet/SuperGrid_Core.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbBase.h"
#include "settings/Settings.h"
#include "core/Conversions.h"
#include "database/VnDmF.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <tuple>

namespace fs = std::filesystem;

namespace {

class Convex_Hull : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Embellish_Map = [](Zb2D_Object&, int, TSuperGrid*, int, int) { return true; };
        Open_Executor(Utility_Commands::Register_Commands, std::move(outputs));
        Write_Opt_Bool(nullptr, "GENERAL", "CREATE_2D", true);
        const std::string root = Command_Name_Of(885, true);
        map = project_folder + "hull.Vn2D";
        csv = project_folder + "hull.csv";
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_SAVE", true);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_AUTOMATIC", false);
        Write_Opt_String(nullptr, root, "OUTPUT_2D_FILE", map);
        Write_Opt_Bool(nullptr, root, "OUTPUT_2D_DISPLAY", false);
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
        Write_Opt_String(nullptr, root, "OUTPUT_CSV_FILE", csv);
        Write_Opt_Bool(nullptr, "CONVEX_HULL", "USE_DATASHEET", true);
        Write_Opt_Int(nullptr, "CONVEX_HULL", "X_COLUMN", 2);
        Write_Opt_Int(nullptr, "CONVEX_HULL", "Y_COLUMN", 3);
    }
    void TearDown() override
    {
        Set_Save_Polygon_Table(nullptr);
        Compiler_Test_Env::TearDown();
    }
    // Rows of x, y; a third entry "off" disables the row.
    void Fill(const std::vector<std::vector<std::string>>& rows)
    {
        sheet.Clear(4, static_cast<int>(rows.size()) + 2);
        sheet.Define_Column(2, "X", ctTEXT, Units_Undefined, 20, taLeftJustify);
        sheet.Define_Column(3, "Y", ctTEXT, Units_Undefined, 20, taLeftJustify);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const int r = sheet.FixedRows() + static_cast<int>(i);
            sheet.Add(2, r, rows[i][0]);
            sheet.Add(3, r, rows[i][1]);
            if (rows[i].size() > 2) sheet.Set_Row(r, false);
        }
    }
    // The ledger's vertex rows as "x y".
    std::set<std::string> Vertices() const
    {
        std::ifstream in(csv);
        std::string line;
        std::set<std::string> out;
        for (int n = 0; std::getline(in, line); ++n) {
            if (n < 2) continue;  // titles and units
            line.erase(std::remove(line.begin(), line.end(), '"'), line.end());
            line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
            std::replace(line.begin(), line.end(), ',', ' ');
            if (!line.empty() && line != " ") out.insert(line);
        }
        return out;
    }
    TSuperGrid sheet{Generic_Personality};
    std::string map, csv;
};

}  // namespace

TEST_F(Convex_Hull, HullOfTheEnabledRowsOnTheMapAndInTheLedger)
{
    // The interior point and the disabled far one are no vertices.
    Fill({{"0", "0"}, {"10", "0"}, {"10", "10"}, {"0", "10"}, {"5", "5"}, {"100", "100", "off"}});
    ASSERT_TRUE(Run(885, &sheet)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(Vertices(), (std::set<std::string>{"0.0 0.0", "10.0 0.0", "10.0 10.0", "0.0 10.0"}));
    Zb2D_Object saved(zbUnknown, false, map);
    ASSERT_EQ(saved.Count(), 1);
    std::set<std::pair<double, double>> corners;
    for (int v = 0; v < saved.GetItem(0)->Count(); ++v)
        corners.insert({saved.GetItem(0)->GetVertex(v).X, saved.GetItem(0)->GetVertex(v).Y});
    EXPECT_EQ(corners, (std::set<std::pair<double, double>>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
}

TEST_F(Convex_Hull, RefusalsDrawNothing)
{
    struct TCase {
        const char* name;
        std::vector<std::vector<std::string>> rows;
        double inflation;
        int table;  // 0 no table, 1 no writer installed, 2 a writer that refuses
        const char* message;
    } cases[] = {
        {"two points", {{"0", "0"}, {"1", "1"}, {"5", "5", "off"}}, 0, 0,
         "Warning: At least three points are required to create a convex hull; found 2."},
        {"points on a line", {{"0", "0"}, {"1", "1"}, {"2", "2"}}, 2.5, 0,
         "Error: Unable to create convex hull from 3 datasheet points. Inflation distance: 2.5."},
        {"no polygon-table writer", {{"0", "0"}, {"1", "0"}, {"0", "1"}}, 0, 1,
         "Error: Saving polygon tables is not built yet."},
        {"the writer refuses", {{"0", "0"}, {"1", "0"}, {"0", "1"}}, 0, 2, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        log.Lines.clear();
        Fill(c.rows);
        Write_Opt_Double(nullptr, "CONVEX_HULL", "INFLATION_DISTANCE", c.inflation);
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_POLYGON_TABLE", c.table != 0);
        Write_Opt_String(nullptr, "POLYGON_TABLE", "NAME", "Hull");
        std::string asked;
        Set_Save_Polygon_Table(c.table == 2 ? TPolygon_Table_Saver([&](const std::string& n, const TXYArray&) {
            asked = n;
            return false;
        })
                                            : TPolygon_Table_Saver());
        EXPECT_FALSE(Run(885, &sheet));
        if (*c.message) EXPECT_TRUE(log.Has(c.message)) << ::testing::PrintToString(log.Lines);
        if (c.table == 2) EXPECT_EQ(asked, "Hull");
        EXPECT_FALSE(fs::exists(map));
        EXPECT_FALSE(fs::exists(csv));
    }
}

// ---- the hull of the enabled boreholes

namespace {

class Convex_Hull_Boreholes : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        for (const auto& [name, x, y] : std::vector<std::tuple<std::string, double, double>>{
                 {"A", 0, 0}, {"B", 100, 0}, {"C", 100, 100}, {"D", 50, 20}})
            AddBorehole(name, x, y, 10, 20);
        AddBorehole("Off", 500, 500, 10, 20, -1e27, false);
    }
    void TearDown() override
    {
        dmf = saved_dmf;
        DmfFixture::TearDown();
    }
    void Start()
    {
        Open();
        saved_dmf = dmf;
        dmf = dm.get();
    }
    Tdmf* saved_dmf = nullptr;
};

}  // namespace

TEST_F(Convex_Hull_Boreholes, CollarsOfTheEnabledBoreholes)
{
    Start();
    Zb2D_Object doc(zbMap);
    TSuperGrid ledger(Generic_Personality);
    TConvex_Hull_From_Boreholes_Compiler compiler;
    compiler.Zb2D = &doc;
    compiler.Ledger = &ledger;
    ASSERT_TRUE(compiler.Process()) << ::testing::PrintToString(log.Lines);
    std::set<std::string> rows;
    for (int r = 2; r < ledger.RowCount(); ++r)
        if (!ledger.Cells(2, r).empty()) rows.insert(ledger.Cells(2, r) + " " + ledger.Cells(3, r));
    const std::string h = Float_To_Text(100, 2), z = Float_To_Text(0, 2);
    EXPECT_EQ(rows, (std::set<std::string>{z + " " + z, h + " " + z, h + " " + h})) << "D inside, Off disabled";
    EXPECT_EQ(doc.Count(), 1);
}

TEST_F(Convex_Hull_Boreholes, FewerThanThreeEnabledBoreholes)
{
    Sql("UPDATE Location SET Enabled = 0 WHERE Name IN ('C', 'D')");
    Start();
    Zb2D_Object doc(zbMap);
    TSuperGrid ledger(Generic_Personality);
    TConvex_Hull_From_Boreholes_Compiler compiler;
    EXPECT_FALSE(compiler.Process());
    EXPECT_TRUE(log.Has("Error: No 2D diagram is available for the convex hull."));
    compiler.Zb2D = &doc;
    compiler.Ledger = &ledger;
    EXPECT_FALSE(compiler.Process());
    EXPECT_TRUE(log.Has("Error: At least three enabled boreholes are required to create a convex hull; found 2."));
    EXPECT_EQ(doc.Count(), 0);
}
