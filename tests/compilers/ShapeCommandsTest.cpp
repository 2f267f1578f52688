// The shapefile, raster and fault rows run through the executor on a fixture project: a fault
// triangle file written by 871, read back by 910 and written again is byte-identical; a 73-byte
// file is refused; 1026 and 1030 write the fault shapefiles; 1025 and 1029 fail with the
// not-built line; 939 gives base, base01, base02; 675 loads a shapefile set into the map; 570
// fails while the diagram rasteriser is not built.

#include "compilers/shapes/Shape_Commands.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "coords/ShapeFile.h"
#include "coords/ShapeReader.h"
#include "datasheet/MiscTables.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/Fault_Exchange.h"
#include "plot2d/Diagram.h"
#include "settings/Settings.h"
#include "tests/compilers/Executor_Swap.h"
#include "tests/gridding/Faults_Test_Support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

class Shape_Commands_Run : public FaultsDb {
protected:
    void SetUp() override
    {
        FaultsDb::SetUp();
        Write_Opt_Bool(nullptr, "GENERAL", "CREATE_2D", false);
        Write_Opt_Bool(nullptr, "GENERAL", "CREATE_3D", false);
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        TExecutor_Services s;
        s.Current_Max_Fault_Id = [this] { return faults->CurrentMaxFaultId(); };
        TOutput_Services o;
        o.Embellish_Map = [this](Zb2D_Object& Map, int, TSuperGrid*, int, int) {
            map_items = Map.Count();
            return true;
        };
        executor.emplace(tmp.dir(), Shape_Commands::Register_Commands, std::move(s), std::move(o));
        Faults = faults.get();
    }
    void TearDown() override
    {
        Faults = nullptr;
        executor.reset();
        FaultsDb::TearDown();
    }
    bool Run(int command)
    {
        TMaster_Compiler run;
        run.Command = command;
        return run.Process();
    }
    void Scratch(const std::string& name)
    {
        Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", name);
        Write_Opt_Bool(nullptr, "SCRATCH", "TWO_DIMENSIONAL", false);
    }
    bool Logged(const std::string& part) const
    {
        for (const std::string& l : log.lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::optional<TExecutor_Swap> executor;
    int map_items = -1;
};

}  // namespace

TEST_F(Shape_Commands_Run, TriangleFileWrittenReadAndWrittenAgain)
{
    const int a = New_Fault("Main", false);
    faults->Add_Triangle(a, {0, 0, 1}, {10, 0, 2}, {0, 10, 3});
    faults->Add_Triangle(a, {10, 0, 2}, {10, 10, 4}, {0, 10, 3});
    Write_Opt_String(nullptr, "FAULTS2TRIANGLES", "OUTPUT_FILE", tmp.file("one.tri"));
    ASSERT_TRUE(Run(871));
    Write_Opt_String(nullptr, "FAULTS2TRIANGLES", "INPUT_FILE", tmp.file("one.tri"));
    Scratch("Copy");
    ASSERT_TRUE(Run(910));
    conn.ExecSQL("UPDATE Fault SET Enabled = :e WHERE Name = 'Main'", {TVariant(false)});
    Write_Opt_String(nullptr, "FAULTS2TRIANGLES", "OUTPUT_FILE", tmp.file("two.tri"));
    ASSERT_TRUE(Run(871));
    EXPECT_EQ(Read_Bytes(tmp.file("two.tri")), Read_Bytes(tmp.file("one.tri")));
    EXPECT_EQ(Read_Bytes(tmp.file("one.tri")).size(), 144u);

    Write_Bytes(tmp.file("bad.tri"), std::string(73, 'x'));
    Write_Opt_String(nullptr, "FAULTS2TRIANGLES", "INPUT_FILE", tmp.file("bad.tri"));
    Scratch("Bad");
    EXPECT_FALSE(Run(910));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Name = 'Bad'"), 0);
}

TEST_F(Shape_Commands_Run, FaultShapefilesAndDxfForms)
{
    const int a = New_Fault("Main", false);
    faults->Add_Triangle(a, {0, 0, 1}, {10, 0, 2}, {0, 10, 3});
    const int t = New_Fault("Trace", true);
    faults->Add_Point(t, 1, 0, 0);
    faults->Add_Point(t, 2, 5, 5);
    Write_Opt_String(nullptr, "FAULTS", "SHP_NAME", tmp.file("traces.shp"));
    ASSERT_TRUE(Run(1026));
    Write_Opt_String(nullptr, "FAULTS", "SHP_NAME", tmp.file("panels.shp"));
    ASSERT_TRUE(Run(1030));
    TShapeReader lines(tmp.file("traces.shp"));
    EXPECT_EQ(lines.ShapeType, 3);
    EXPECT_EQ(lines.LoadShapes(), 1);
    TShapeReader panels(tmp.file("panels.shp"));
    EXPECT_EQ(panels.ShapeType, 15);
    EXPECT_EQ(panels.LoadShapes(), 1);
    EXPECT_EQ(panels.ShapeList.size(), 5u);   // a closed ring of four points
    for (int command : {1025, 1029}) {
        log.lines.clear();
        EXPECT_FALSE(Run(command)) << command;
        EXPECT_TRUE(Logged("DXF export is not built yet")) << command;
    }
}

TEST_F(Shape_Commands_Run, LookupTableImportNamesItsFaults)
{
    TFaultsTable table;
    table.LoadTableDefinition("Segs", &conn);
    ASSERT_TRUE(table.DataSet);
    table.Open();
    const double rows[][4] = {{0, 0, 1, 0}, {1, 0, 2, 0}, {5, 5, 6, 6}, {9, 9, 8, 8}};
    for (const auto& r : rows) {
        table.DataSet->Append();
        for (int k = 0; k < 4; ++k) table.DataSet->FieldByName(std::string(k % 2 ? "Y" : "X") + (k < 2 ? "1" : "2")).SetAsFloat(r[k]);
        table.DataSet->Post();
    }
    Write_Opt_String(nullptr, "TABLES", "FAULT_TABLE", "Segs");
    Scratch("base");
    ASSERT_TRUE(Run(939));
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault WHERE Name IN ('base', 'base01', 'base02')"), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM Fault"), 3);
}

TEST_F(Shape_Commands_Run, ShapefileIntoTheMapAndRasterNotBuilt)
{
    TShapeDbfHeader fields;
    fields.AddFieldRecord(true, "NAME", 'C', 10, 0);
    {
        TShapeFile f(tmp.file("wells"), &fields);
        f.CreateShapeAndIndexHeader(shpPoint);
        f.WritePoint(1, 2, {"a"});
        f.WritePoint(3, 4, {"b"});
        f.PJ_Params.clear();
        f.CloseShapeFiles();
    }
    Write_Opt_String(nullptr, "SHAPE2VNZ", "SHP_NAME", tmp.file("wells.shp"));
    Run(675);
    EXPECT_EQ(map_items, 2);

    EXPECT_FALSE(Run(570));
    EXPECT_TRUE(Logged("the diagram rasteriser is not built yet"));
}

TEST_F(Shape_Commands_Run, PolylineRowsBecomeOneFault)
{
    TProjectUnitFields u = proj->Unit_Fields();
    u.OutXYUnits = XY_DD;
    proj->Set_Unit_Fields(u);
    TSuperGrid g;
    g.Unitz.XY_Units = XY_DD;
    g.Define_Column(2, "X", ctXY, XY_DD, taRightJustify);
    g.Define_Column(3, "Y", ctXY, XY_DD, taRightJustify);
    for (int r = 0; r < 3; ++r) {
        g.Add(2, g.FixedRows() + r, -105.0 + r, 1);
        g.Add(3, g.FixedRows() + r, 40.0, 1);
    }
    Write_Opt_Int(nullptr, "MAP", "X_COLUMN", 2);
    Write_Opt_Int(nullptr, "MAP", "Y_COLUMN", 3);
    Write_Opt_String(nullptr, "SCRATCH", "FAULT_NAME", "Drawn");
    TMaster_Compiler run;
    run.Command = 957;
    run.SuperGrid = &g;
    ASSERT_TRUE(run.Process());
    EXPECT_EQ(Count("SELECT COUNT(*) FROM FaultPolyline p JOIN Fault f ON f.FaultId = p.FaultId WHERE f.Name = 'Drawn'"),
              3);
}

TEST_F(Shape_Commands_Run, LedgerRowsFailForAnUnknownFault)
{
    const int t = New_Fault("Trace", true);
    faults->Add_Point(t, 1, 0, 0);
    faults->Add_Point(t, 2, 5, 5);
    for (int command : {890, 958}) {
        Write_Opt_String(nullptr, "FAULTS", "TITLE", "Nowhere");
        EXPECT_FALSE(Run(command)) << command;
    }
    // A 2D fault is no 3D fault for 890.
    Write_Opt_String(nullptr, "FAULTS", "TITLE", "trace");
    EXPECT_FALSE(Run(890));
}
