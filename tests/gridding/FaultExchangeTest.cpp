// Fault exports and imports on a fixture project database: the triangle file written, read
// back and written again byte for byte; empty, short and missing files (a rejected file leaves
// no fault row); the shapefiles as ogrinfo and dbfread read them, PolygonZ rings closed and
// clockwise; the DXF forms not built; the lookup-table import's chained and split runs; the
// 2D-to-3D conversion.

#include "gridding/Fault_Exchange.h"

#include "Faults_Test_Support.h"
#include "coords/ShapeReader.h"
#include "datasheet/MiscTables.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/FDQuery.h"
#include "settings/Settings.h"
#include "tests/core/Image_Test_Support.h"
#include "tests/common/Outside_Tools.h"

#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

bool Have(const char* name) { return Have_Outside_Tool(name); }

// Adds fault-building helpers to FaultsDb, whose database connection, fault store, log and
// temporary folder the tests share.
struct FaultExchange : FaultsDb {
    void Triangles(int id, const std::vector<TFault_Triangle>& t)
    {
        for (const TFault_Triangle& x : t) faults->Add_Triangle(id, x.V1, x.V2, x.V3);
    }
    // Vertices are numbered from 1 in list order, so three points get 1, 2, 3. Tests below check
    // that numbering through MAX or SUM of SortOrder.
    void Points(int id, const std::vector<xy_type>& v)
    {
        for (std::size_t i = 0; i < v.size(); ++i) faults->Add_Point(id, static_cast<double>(i + 1), v[i]);
    }
    // Two 3D faults (one disabled) and a 2D fault.
    void Fixture()
    {
        // Main's two triangles together cover a 10 by 10 square, with a different Z at each corner
        // so that swapped vertices show up in the exports.
        const int a = New_Fault("Main", false);
        Triangles(a, {{{0, 0, 1}, {10, 0, 2}, {0, 10, 3}}, {{10, 0, 2}, {10, 10, 4}, {0, 10, 3}}});
        const int off = New_Fault("Off", false);
        Triangles(off, {{{5, 5, 5}, {6, 5, 5}, {5, 6, 5}}});
        // Disabled directly in the table once its triangle exists, so an export that leaves it out
        // does so because of the flag and not for want of geometry.
        conn.ExecSQL("UPDATE Fault SET Enabled = :e WHERE FaultId = :i", {TVariant(false), TVariant(off)});
        const int trace = New_Fault("Trace", true);
        Points(trace, {{0, 0}, {50, 10}, {100, 0}});
    }
    // Leaves the name and the 3D choice where the importers pick them up, so it has to be called
    // before the import it is meant for. The values stay in force until they are written again.
    void Scratch(const std::string& name)
    {
        Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", name);
        Write_Opt_Bool(nullptr, "SCRATCH", "TWO_DIMENSIONAL", false);
    }
};

}  // namespace

TEST_F(FaultExchange, TriangleFileRoundTripIsByteIdentical)
{
    Fixture();
    const std::string first = tmp.file("faults.tri");
    faults->Faults_2_Triangle_File(first);
    const std::string bytes = Read_Bytes(first);
    // Two triangles of nine doubles: 2 * 9 * 8 = 144 bytes, with no header. Off would add 72 more.
    ASSERT_EQ(bytes.size(), 144u);
    double v;
    // Skips eight doubles to reach the ninth, at byte 64. memcpy reads it without relying on the
    // buffer's alignment.
    std::memcpy(&v, bytes.data() + 8 * 8, 8);
    EXPECT_EQ(v, 3.0);   // V3.Z of the first triangle
    EXPECT_TRUE(log.Has("Adding Fault: Main ..."));
    EXPECT_FALSE(log.Has("Adding Fault: Off ..."));

    Scratch("Back");
    const int before = faults->CurrentMaxFaultId();
    ASSERT_TRUE(Import_Fault_Triangle_File(*faults, first));
    const int back = faults->CurrentMaxFaultId();
    EXPECT_GT(back, before);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultTriangle WHERE FaultId = " + std::to_string(back)), 2);
    EXPECT_EQ(Count("SELECT Is2D FROM Fault WHERE FaultId = " + std::to_string(back)), 0);
    // With Main still enabled the second export would hold both the original and the imported
    // copy, 288 bytes, and could not equal the first.
    conn.ExecSQL("UPDATE Fault SET Enabled = :e WHERE Name = 'Main'", {TVariant(false)});
    faults->Faults_2_Triangle_File(tmp.file("again.tri"));
    EXPECT_EQ(Read_Bytes(tmp.file("again.tri")), bytes);
}

TEST_F(FaultExchange, EmptyShortAndMissingTriangleFiles)
{
    // The database has no faults yet, so the export still writes a file, but one of length 0.
    faults->Faults_2_Triangle_File(tmp.file("none.tri"));
    EXPECT_EQ(std::filesystem::file_size(tmp.file("none.tri")), 0u);
    Scratch("Empty");
    // An empty file counts as a valid size, zero triangles, so the import succeeds and keeps a
    // fault row without geometry.
    EXPECT_TRUE(Import_Fault_Triangle_File(*faults, tmp.file("none.tri")));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Name = 'Empty'"), 1);

    // One byte more than a single 72-byte triangle, so the size is not a whole number of records.
    Write_Bytes(tmp.file("bad.tri"), std::string(73, '\0'));
    Scratch("Bad");
    EXPECT_FALSE(Import_Fault_Triangle_File(*faults, tmp.file("bad.tri")));
    EXPECT_TRUE(log.Has("Warning: Invalid fault triangle file size for " + tmp.file("bad.tri") + "."));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Name = 'Bad'"), 0) << "the rejected import leaves no row";

    EXPECT_FALSE(Import_Fault_Triangle_File(*faults, tmp.file("missing.tri")));
    EXPECT_TRUE(log.Has("Warning: Fault file (" + tmp.file("missing.tri") + ") does not exist."));
}

TEST_F(FaultExchange, ShapefileExports)
{
    Fixture();
    ASSERT_TRUE(faults->Fault3D_2_Shp(tmp.file("Faults3D.shp")));
    ASSERT_TRUE(faults->Fault2D_2_Shp(tmp.file("traces.shp")));
    {
        // The export was given Faults3D.shp, yet this read and ogrinfo below ask for faults3d.shp,
        // so where file names are case sensitive the written name has to be in lower case.
        TShapeReader r(tmp.file("faults3d.shp"));
        // Two shapes, one for each triangle of Main; the disabled fault adds none.
        ASSERT_EQ(r.LoadShapes(), 2);
        for (int n = 1; n <= 2; ++n) {
            const std::size_t f = r.First_Item(n);
            // The item range is half open: a header entry, three corners and the first corner
            // again to close the ring.
            ASSERT_EQ(r.End_Item(n) - f, 5u);   // header and four points
            const TShapeItem& p0 = r.ShapeList[f + 1];
            const TShapeItem& p3 = r.ShapeList[f + 4];
            EXPECT_EQ(p0.X, p3.X);
            EXPECT_EQ(p0.Y, p3.Y);
            EXPECT_EQ(p0.Z, p3.Z);
            // Twice the signed area by the shoelace formula, negative for a clockwise ring. The
            // first triangle was stored counterclockwise as (0,0), (10,0), (0,10); written as
            // (0,0), (0,10), (10,0) it sums to -100.
            double area2 = 0;
            for (std::size_t i = f + 1; i < f + 4; ++i)
                area2 += r.ShapeList[i].X * r.ShapeList[i + 1].Y - r.ShapeList[i + 1].X * r.ShapeList[i].Y;
            EXPECT_LT(area2, 0) << "clockwise outer ring, shape " << n;
        }
    }
    if (Have_Outside_Python({"dbfread"}, "python3-dbfread")) {
        const TTool_Run rows = Run_Tool(
            VN_PYTHON3, {"-c", "import sys, dbfread\nfor r in dbfread.DBF(sys.argv[1]): print(list(r.values()))\n",
                        tmp.file("traces.dbf")});
        // A single row, since Trace is the one 2D fault in the fixture.
        EXPECT_EQ(rows.Output, "['Trace', 'Fault', 0.0]\n");
    }
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    const TTool_Run z = Run_Tool("ogrinfo", {"-al", tmp.file("faults3d.shp")});
    EXPECT_EQ(z.Exit, 0) << z.Output;
    // Each vertex reads x y z m. The second and third corners are swapped against the stored
    // triangle to turn the ring clockwise, and each Z has moved along with its corner.
    EXPECT_NE(z.Output.find("POLYGON ZM ((0 0 1 0,0 10 3 0,10 0 2 0,0 0 1 0))"), std::string::npos) << z.Output;
    EXPECT_NE(z.Output.find("LAYER (String) = Main"), std::string::npos);
    const TTool_Run l = Run_Tool("ogrinfo", {"-al", tmp.file("traces.shp")});
    EXPECT_NE(l.Output.find("LINESTRING (0 0,50 10,100 0)"), std::string::npos) << l.Output;
    EXPECT_NE(l.Output.find("Feature Count: 1"), std::string::npos) << l.Output;
}

TEST_F(FaultExchange, DxfFormsAreNotBuilt)
{
    EXPECT_FALSE(faults->Fault2D_2_Dxf(tmp.file("a.dxf")));
    EXPECT_FALSE(faults->Fault3D_2_Dxf(tmp.file("b.dxf")));
    EXPECT_TRUE(log.Has("Error: DXF export is not built yet"));
    // The refused export must not leave an empty file that could pass for a result.
    EXPECT_FALSE(std::filesystem::exists(tmp.file("a.dxf")));
}

TEST_F(FaultExchange, LookupTableRunsBecomeNamedFaults)
{
    TFaultsTable table;
    table.LoadTableDefinition("Segments", &conn);
    ASSERT_TRUE(table.DataSet);
    table.Open();
    // Two chained segments from (0, 0), then two separate ones.
    const double rows[][4] = {{0, 0, 10, 0}, {10, 0, 20, 5}, {100, 100, 110, 100}, {200, 0, 210, 0}};
    for (const auto& r : rows) {
        table.DataSet->Append();
        table.DataSet->FieldByName("X1").SetAsFloat(r[0]);
        table.DataSet->FieldByName("Y1").SetAsFloat(r[1]);
        table.DataSet->FieldByName("X2").SetAsFloat(r[2]);
        table.DataSet->FieldByName("Y2").SetAsFloat(r[3]);
        table.DataSet->Post();
    }
    Write_Opt_String(nullptr, "TABLES", "FAULT_TABLE", "Segments");
    // MIN and MAX give the bottom and top of the vertical panels that 3D import raises over each
    // segment, here from -10 to 5.
    Write_Opt_Real(nullptr, "FAULTS", "MIN", -10.0);
    Write_Opt_Real(nullptr, "FAULTS", "MAX", 5.0);
    Scratch("Base");
    TFault_2_Fault_Compiler c(*faults);
    ASSERT_TRUE(c.Process());
    std::unique_ptr<TDataSet> names;
    conn.ExecSQL("SELECT Name FROM Fault ORDER BY FaultId", names);
    std::vector<std::string> got;
    for (names->First(); !names->Eof(); names->Next()) got.push_back(names->Fields()[0].AsString());
    // A segment joins the current run when it starts where the last one ended. (10, 0) continues
    // the first segment, while (100, 100) and (200, 0) each open a new run, which takes the base
    // name with a two-digit number.
    EXPECT_EQ(got, (std::vector<std::string>{"Base", "Base01", "Base02"}));
    // Two chained segments, each a four-sided panel cut into two triangles.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultTriangle t JOIN Fault f ON f.FaultId = t.FaultId WHERE f.Name = 'Base'"),
              4);
    // Counted over the whole table: one triangle with these two heights for each of the four
    // segments.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultTriangle WHERE Z2 = 5 AND Z1 = -10"), 4);

    // 2D: the chained run is one polyline of three vertices.
    Write_Opt_Bool(nullptr, "SCRATCH", "TWO_DIMENSIONAL", true);
    Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "Flat");
    TFault_2_Fault_Compiler flat(*faults);
    ASSERT_TRUE(flat.Process());
    // The shared vertex (10, 0) is stored once, so two segments give three rows and not four.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultPolyline p JOIN Fault f ON f.FaultId = p.FaultId WHERE f.Name = 'Flat'"),
              3);
    // Flat02 is the third run, a lone segment with two vertices.
    EXPECT_EQ(Count("SELECT MAX(SortOrder) FROM FaultPolyline p JOIN Fault f ON f.FaultId = p.FaultId "
                    "WHERE f.Name = 'Flat02'"),
              2);

    // A table name that was not created makes Process report failure.
    Write_Opt_String(nullptr, "TABLES", "FAULT_TABLE", "Nothing");
    TFault_2_Fault_Compiler none(*faults);
    EXPECT_FALSE(none.Process());
}

TEST_F(FaultExchange, ConvertTwoDimensionalFault)
{
    Fixture();
    // A trace with one vertex has no segment to raise a panel on, which sets up the case of a
    // conversion that succeeds with no triangles.
    const int single = New_Fault("Dot", true);
    Points(single, {{1, 1}});
    Write_Opt_Real(nullptr, "FAULTS", "MIN", -100.0);
    Write_Opt_Real(nullptr, "FAULTS", "MAX", 50.0);
    const struct {
        const char* source;
        const char* target;
        bool ok;
        int triangles;
    } cases[] = {{"trace", "Panels", true, 4}, {"Dot", "DotPanels", true, 0}, {"Nowhere", "Never", false, 0}};
    // The name "trace" finds the fault stored as "Trace", so the lookup ignores case. Its three
    // vertices make two segments and so four triangles.
    for (const auto& c : cases) {
        Write_Opt_String(nullptr, "FAULTS", "TITLE", c.source);
        Scratch(c.target);
        TConvert_Fault_Compiler convert(*faults);
        EXPECT_EQ(convert.Process(), c.ok) << c.source;
        EXPECT_EQ(Count(std::string("SELECT COUNT(*) FROM FaultTriangle t JOIN Fault f ON f.FaultId = t.FaultId "
                                    "WHERE f.Name = '") + c.target + "'"),
                  c.triangles)
            << c.source;
    }
    EXPECT_TRUE(log.Has("Warning: Fault \"Nowhere\" Not found."));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Name = 'Never'"), 0);
    // The conversion creates a new fault and leaves the source polyline with its three vertices.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultPolyline p JOIN Fault f ON f.FaultId = p.FaultId WHERE f.Name = 'Trace'"),
              3);
    // The first panel: ((A, Zmin), (A, Zmax), (B, Zmax)).
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultTriangle WHERE X1 = 0 AND Z1 = -100 AND X2 = 0 AND Z2 = 50 "
                    "AND X3 = 50 AND Z3 = 50"),
              1);
}

TEST_F(FaultExchange, BulkImporterChecksItsArrays)
{
    TArray_2_Fault_Compiler importer(*faults);
    importer.Fault.SetDefaults2D();
    importer.Fault.Name = "Bulk";
    // The fault row has to exist before points are inserted, since they belong to it; SetQuery
    // then follows, ahead of the first insert.
    ASSERT_GT(faults->Start_New_Fault(importer.Fault), 0);
    importer.SetQuery();
    // Two ways to be refused: arrays of different lengths, then matching arrays with fewer than
    // two points. Neither may write a row, which the count of 0 below confirms.
    EXPECT_FALSE(importer.Insert2DFault({1, 2}, {1}));
    EXPECT_FALSE(importer.Insert2DFault({1}, {1}));
    EXPECT_TRUE(log.Has("Error: At least two matching X/Y points are required to create a 2D fault."));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultPolyline"), 0);
    ASSERT_TRUE(importer.Insert2DFault({1, 2, 3}, {4, 5, 6}));
    // 1 + 2 + 3 = 6, so the vertices are numbered from 1; numbering from 0 would give 3.
    EXPECT_EQ(Count("SELECT SUM(SortOrder) FROM FaultPolyline"), 6);
    EXPECT_TRUE(log.Has("Fault import completed."));
}

// A fault saved in one piece: its triangles or its trace all stay, or, on any failure, neither the
// row nor a triangle does.
TEST_F(FaultExchange, NewFaultIsSavedWholeOrNotAtAll)
{
    TFault_Properties panel;
    panel.SetDefaults3D();
    panel.Name = "Panel";
    ASSERT_TRUE(Save_New_Fault(*faults, panel, {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}));
    // The save writes the new row's id back into the properties, and the queries below use it to
    // find the geometry.
    EXPECT_GT(panel.fId, 0u);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultTriangle WHERE FaultId = " + std::to_string(panel.fId)), 2);
    TFault_Properties trace;
    trace.SetDefaults2D();
    trace.Name = "Trace";
    ASSERT_TRUE(Save_New_Fault(*faults, trace, std::vector<xy_type>{{0, 0}, {5, 5}, {9, 1}}));
    EXPECT_EQ(Count("SELECT SUM(SortOrder) FROM FaultPolyline WHERE FaultId = " + std::to_string(trace.fId)), 6);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault"), 2);

    TFault_Properties empty;
    empty.SetDefaults3D();
    empty.Name = "Empty";
    // The list type is spelled out to choose the triangle form of the call, as there is also one
    // taking xy_type points.
    EXPECT_FALSE(Save_New_Fault(*faults, empty, TFault_Triangle_List{}));
    EXPECT_TRUE(log.Has("Fault table import failed.  The fault has no triangles."));

    // The second triangle's insert fails inside the database.
    conn.ExecSQL("CREATE TRIGGER refuse BEFORE INSERT ON FaultTriangle WHEN NEW.X1 = 7 "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    TFault_Properties broken;
    broken.SetDefaults3D();
    broken.Name = "Broken";
    // The first triangle has X1 = 0 and passes the trigger; the second has 7 and aborts. So there
    // is already a fault row and a triangle to undo when the failure comes.
    EXPECT_FALSE(Save_New_Fault(*faults, broken, {{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{7, 0, 0}, {1, 1, 0}, {0, 1, 0}}}));
    // Still just Panel and Trace, and below it the two triangles of Panel: the failed save changed
    // neither table.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultTriangle"), 2);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Name = 'Broken'"), 0);
}

TEST_F(FaultExchange, LedgerExports)
{
    Fixture();
    // A third triangle repeats a vertex of the first but for a difference beyond the decimals.
    const int main_id = conn.ExecSQLScalar("SELECT FaultId FROM Fault WHERE Name = 'Main'").AsInteger();
    faults->Add_Triangle(main_id, {0.0000001, 0, 1}, {20, 0, 0}, {20, 20, 0});
    TSuperGrid ledger(Generic_Personality);
    ledger.Unitz.XY_Units = XY_UTM_Meters;
    ledger.Unitz.Z_Units = Linear_Meters;
    const int first = ledger.FixedCols() + 1, row = ledger.FixedRows();
    // Mode 0 lists distinct vertices, one to a row under X, Y and Z. "MAIN" finds the fault stored
    // as "Main", so case is ignored here too.
    ASSERT_TRUE(faults->Fault_2_Ledger("MAIN", 0, ledger));
    EXPECT_EQ(ledger.Column_Name(first), "X");
    EXPECT_EQ(ledger.Column_Name(first + 2), "Z");
    std::vector<std::string> xs;
    // Reads down to the first empty cell, which marks the end of the written rows.
    for (int r = row; !ledger.Cells(first, r).empty(); ++r) xs.push_back(ledger.Cells(first, r) + "," + ledger.Cells(first + 2, r));
    EXPECT_EQ(xs.size(), 6u) << ::testing::PrintToString(xs);   // 3 + 1 new of the second + 2 new of the third

    TSuperGrid nine(Generic_Personality);
    // Mode 1 writes one triangle to a row in nine columns, X1 to Z3, with no merging of shared
    // vertices: Main's three triangles fill three rows and the fourth stays empty.
    ASSERT_TRUE(faults->Fault_2_Ledger("main", 1, nine));
    EXPECT_EQ(nine.Column_Name(first + 8), "Z3");
    EXPECT_FALSE(nine.Cells(first + 8, row + 2).empty());
    EXPECT_TRUE(nine.Cells(first, row + 3).empty());

    TSuperGrid none(Generic_Personality);
    EXPECT_FALSE(faults->Fault_2_Ledger("Trace", 0, none));   // a 2D fault
    EXPECT_FALSE(faults->Fault_2_Ledger("Off", 0, none));     // disabled
    EXPECT_FALSE(faults->Fault_2_Ledger("", 0, none));
    TSuperGrid flat(Generic_Personality);
    // The 2D form writes one trace vertex to a row, so the second row holds x = 50 and the fourth
    // is empty. It turns down a 3D fault, just as the other form turns down a 2D one.
    ASSERT_TRUE(faults->Fault_2_Ledger_2D("trace", flat));
    EXPECT_EQ(flat.Cells(first, row + 1), "50") << flat.Cells(first, row + 1);
    EXPECT_TRUE(flat.Cells(first, row + 3).empty());
    EXPECT_FALSE(faults->Fault_2_Ledger_2D("Main", flat));
}

TEST_F(FaultExchange, PolylineImportMakesOneFaultOrNone)
{
    {
        // The project is given the same XY unit as the sheets below. The fields are read, changed
        // and set back so that the other units keep their values.
        TProjectUnitFields u = proj->Unit_Fields();
        u.OutXYUnits = XY_DD;
        proj->Set_Unit_Fields(u);
    }
    // Returns a sheet with X in column 2 and Y in column 3, filled from the first row below the
    // fixed ones. The caller owns it and must keep it alive while a compiler works on it, since
    // that gets just the raw pointer.
    auto sheet = [](const std::vector<xy_type>& points) {
        auto g = std::make_unique<TSuperGrid>();
        g->Unitz.XY_Units = XY_DD;
        g->Define_Column(2, "X", ctXY, XY_DD, taRightJustify);
        g->Define_Column(3, "Y", ctXY, XY_DD, taRightJustify);
        for (std::size_t r = 0; r < points.size(); ++r) {
            g->Add(2, g->FixedRows() + static_cast<int>(r), points[r].X, 3);
            g->Add(3, g->FixedRows() + static_cast<int>(r), points[r].Y, 3);
        }
        return g;
    };
    // These column numbers must match the ones the sheet helper defines.
    Write_Opt_Int(nullptr, "MAP", "X_COLUMN", 2);
    Write_Opt_Int(nullptr, "MAP", "Y_COLUMN", 3);
    Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "Line");
    auto three = sheet({{-105, 40}, {-104.5, 40.25}, {-104, 40}});
    TPlin_2_Fault_Compiler c(*faults, 957, three.get());
    ASSERT_TRUE(c.ProcessMe());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultPolyline p JOIN Fault f ON f.FaultId = p.FaultId WHERE f.Name = 'Line' "
                    "AND f.Is2D = 1"),
              3);
    EXPECT_EQ(Count("SELECT MAX(SortOrder) FROM FaultPolyline"), 3);

    Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "Lone");
    auto one = sheet({{-105, 40}});
    TPlin_2_Fault_Compiler single(*faults, 957, one.get());
    // One point makes no line, so the import fails and no fault row may remain.
    EXPECT_FALSE(single.ProcessMe());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Name = 'Lone'"), 0);

    // A failed bulk insert reports false and leaves no fault row behind.
    Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "Broken");
    // Refuses every polyline row from here on. The next sheet has two valid points, so its failure
    // comes from the database and not from the point count.
    conn.ExecSQL("CREATE TRIGGER refuse BEFORE INSERT ON FaultPolyline BEGIN SELECT RAISE(ABORT, 'refused'); END");
    auto two = sheet({{-105, 40}, {-104, 41}});
    TPlin_2_Fault_Compiler broken(*faults, 957, two.get());
    EXPECT_FALSE(broken.ProcessMe());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Name = 'Broken'"), 0);
    bool reported = false;
    // Matches the start of the line, as the reason that follows it comes from the database. rfind
    // with position 0 can find the text at the very beginning and nowhere else.
    for (const std::string& l : log.lines)
        if (l.rfind("Fault table import failed.  ", 0) == 0) reported = true;
    EXPECT_TRUE(reported);
}
