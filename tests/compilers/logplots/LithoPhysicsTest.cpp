// The lithophysical model (444) and the lithology prediction (445): depth matching, the model's
// gap filling and ties, the accuracy report, the prediction's intervals, and the rewrite of only
// the predicted boreholes, on a copy of the example project with two synthetic point tracks.

#include "commands/Executor_Services.h"
#include "compilers/downhole/Litho_Physics.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "modelling/Model_Checks.h"
#include "platform/FDQuery.h"
#include "plot2d/ZbLines.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/logplots/Logplots_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace fs = std::filesystem;

TEST(Litho_Physics_Parts, DepthsPairWithinOneHundredthOfAUnit)
{
    // P1 samples outside: one P1 sample pairs with every P2 sample near it.
    const auto m = Litho_Depth_Matches({10.0, 20.0}, {10.005, 10.009, 10.02, 19.995});
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {1, 3}};
    EXPECT_EQ(m, expected);
}

TEST(Litho_Physics_Parts, GapsTakeTheFirstNearestTypedNodeNeverAFilledOne)
{
    // One row of nodes, types given where the value is not -1.
    struct TCase {
        std::vector<double> Row, Filled;
    };
    for (const TCase& k : {// Node 1 lies between 7 and 9: the first in scan order wins.
                           TCase{{7, -1, 9, -1}, {7, 7, 9, 9}},
                           // Node 2 is as near to 4 as to 6; node 3 would be nearer a filled node
                           // than to 6 if filled nodes served.
                           TCase{{4, -1, -1, -1, 6}, {4, 4, 4, 6, 6}},
                           // No typed node at all: every node 0.
                           TCase{{-1, -1, -1}, {0, 0, 0}}}) {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, static_cast<int>(k.Row.size()), 0, 1, 1);
        g.Initialize(-1);
        for (std::size_t i = 0; i < k.Row.size(); ++i) g.Data[static_cast<int>(i)][0] = k.Row[i];
        Fill_Litho_Model_Gaps(g);
        std::vector<double> got;
        for (std::size_t i = 0; i < k.Row.size(); ++i) got.push_back(g.Data[static_cast<int>(i)][0]);
        EXPECT_EQ(got, k.Filled);
    }
    // In two dimensions columns are scanned outside: (1, 1) is as near to (0, 1) as to (1, 0),
    // and (0, 1) comes first.
    TVN_Grid g;
    g.Set_Dimensions_And_Allocate_Grid_Memory(0, 1, 2, 0, 1, 2);
    g.Initialize(-1);
    g.Data[0][1] = 3;
    g.Data[1][0] = 5;
    Fill_Litho_Model_Gaps(g);
    EXPECT_EQ(g.Data[1][1], 3);
}

TEST(Litho_Physics_Parts, SymbolSizes)
{
    struct TCase {
        int Option;
        double Other, Expected;
        bool Known;
    };
    for (const TCase& k : {TCase{0, 0, 0.05, true}, TCase{1, 0, 0.1, true}, TCase{2, 0, 0.2, true},
                           TCase{3, 1.5, 0.15, true}, TCase{4, 1.5, 0, false}, TCase{-1, 0, 0, false}}) {
        bool known = !k.Known;
        EXPECT_NEAR(Litho_Symbol_Size(k.Option, k.Other, 10, known), k.Expected, 1e-12) << k.Option;
        EXPECT_EQ(known, k.Known) << k.Option;
    }
}

TEST(Litho_Physics_Parts, PredictedIntervalsTakeTheFirstRecordInsideThem)
{
    // INTERVAL 5 and total depth 12: 0-5, 5-10 and 10-15 are tried; depth 5 belongs to 0-5.
    const auto rows = Litho_Prediction_Intervals({{5.0, 1}, {5.5, 2}, {7.0, 3}, {11.0, 4}}, 5, 12);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].Type, 1);
    EXPECT_EQ(rows[1].Type, 2);
    EXPECT_EQ(rows[2].Type, 4);
    EXPECT_DOUBLE_EQ(rows[2].Top, 10);
    EXPECT_DOUBLE_EQ(rows[2].Bottom, 15);
    // An interval without a record has no row; the first interval is tried even at depth 0.
    EXPECT_EQ(Litho_Prediction_Intervals({{7.0, 3}}, 5, 12).size(), 1u);
    EXPECT_EQ(Litho_Prediction_Intervals({{0.5, 3}}, 5, 0).size(), 1u);
    EXPECT_TRUE(Litho_Prediction_Intervals({{1.0, 3}}, 0, 12).empty());
}

namespace {

class Litho_Physics : public Logplots_Env {
protected:
    void SetUp() override
    {
        Logplots_Env::SetUp();
        Sql("INSERT INTO PointType (Name, Units) VALUES ('Alpha', 'u')");
        Sql("INSERT INTO PointType (Name, Units) VALUES ('Beta', 'u')");
        grid = folder + "litho.VnGrd";
        Set("LITHOPHYSICS", "P1_TRACK", "Alpha");
        Set("LITHOPHYSICS", "P2_TRACK", "Beta");
        Set("LITHOPHYSICS", "OUTPUT_GRID", grid);
        Set("LITHOPHYSICS", "WIDTH", "60");
        Set("LITHOPHYSICS", "HEIGHT", "80");
        Set("LITHOPHYSICS", "SYMBOL_SIZE", "1");
        Set("LITHOPHYSICS", "SHOW_MODEL", "1");
        Set("LITHOPHYSICS", "SHOW_POINTS", "1");
        Set("LITHOPHYSICS", "INCLUDE_BORDERS", "1");
    }
    // Samples every metre inside the sand and clay intervals of every borehole: sand low in both
    // tracks, clay high; gravel has none.
    void Separated_Samples()
    {
        for (const char* track : {"Alpha", "Beta"})
            Sql(std::string("INSERT INTO Point (BhId, PointTypeId, Depth, Value) "
                            "WITH RECURSIVE d(x) AS (SELECT 0.5 UNION ALL SELECT x + 1 FROM d WHERE x < 130) "
                            "SELECT li.BhId, t.PointTypeId, d.x, "
                            "CASE WHEN lt.Name = 'Sand' THEN 10 ELSE 90 END + (CAST(d.x AS INT) % 5) "
                            "FROM d, Lithology li, LithType lt, PointType t "
                            "WHERE li.LithTypeId = lt.LithTypeId AND lt.Name IN ('Sand', 'Clay') "
                            "AND d.x > li.Depth1 AND d.x < li.Depth2 AND t.Name = '") +
                track + "'");
    }
    void Sample(const char* Borehole, const char* Track, double Depth, double Value)
    {
        dm->dmConnection.ExecSQL("INSERT INTO Point (BhId, PointTypeId, Depth, Value) SELECT l.BhId, t.PointTypeId, "
                                 ":d, :v FROM Location l, PointType t WHERE l.Name = :b AND t.Name = :t",
                                 {TVariant(Depth), TVariant(Value), TVariant(std::string(Borehole)),
                                  TVariant(std::string(Track))});
    }
    int Type_Id(const std::string& Name)
    {
        return dm->dmConnection.ExecSQLScalar("SELECT LithTypeId FROM LithType WHERE Name = :n", {TVariant(Name)})
            .AsInteger();
    }
    // The report's rows by lithotype: %Correct, #Correct, %Incorrect, #Incorrect.
    static std::map<std::string, std::vector<std::string>> Report(const TSuperGrid& L)
    {
        std::map<std::string, std::vector<std::string>> out;
        for (int r = 1; r < L.RowCount(); ++r)
            if (!L.Cells(2, r).empty())
                out[L.Cells(2, r)] = {L.Cells(3, r), L.Cells(4, r), L.Cells(5, r), L.Cells(6, r)};
        return out;
    }
    std::string grid;
};

}  // namespace

TEST_F(Litho_Physics, SeparatedLithologiesAreAllPredictedCorrectly)
{
    Separated_Samples();
    Zb2D_Object chart(zbChart);
    TSuperGrid ledger(Generic_Personality);
    ledger.Ledger_Y = 1;
    TLitho_Physics model;
    model.Zb2D = &chart;
    model.Ledger = &ledger;
    ASSERT_TRUE(model.Process()) << Logged();
    const auto report = Report(ledger);
    EXPECT_EQ(report.at("Sand"), (std::vector<std::string>{"100", report.at("Sand")[1], "0", "0"}));
    EXPECT_EQ(report.at("Clay")[0], "100");
    EXPECT_EQ(report.at("Clay")[3], "0");
    EXPECT_EQ(report.at("Gravel"), (std::vector<std::string>{"n/a", "n/a", "n/a", "n/a"}));
    EXPECT_EQ(report.at("   Total ")[0], "100");
    // 18 + 12 + 25 sand samples and 29 + 43 + 19 clay samples, each pairing with its own depth.
    EXPECT_EQ(report.at("Sand")[1], "55");
    EXPECT_EQ(report.at("Clay")[1], "91");

    // The grid holds only the two types, sand at the low corner and clay at the high one.
    TVN_Grid back;
    ASSERT_TRUE(Load_Grid_Logged(&back, grid, "model", nullptr, false));
    EXPECT_EQ(back.X_Nodes, 100);
    EXPECT_EQ(back.Y_Nodes, 100);
    EXPECT_DOUBLE_EQ(back.X_Min, 10);
    EXPECT_NEAR(back.X_Spacing, (94.0 - 10.0) / 99, 1e-12);
    EXPECT_EQ(back.Data[0][0], Type_Id("Sand"));
    EXPECT_EQ(back.Data[99][99], Type_Id("Clay"));
    // Every model cell, every sample square and a legend box per type are filled shapes; the
    // plot fills WIDTH x HEIGHT from the origin.
    int fills = 0;
    for (int i = 0; i < chart.Count(); ++i) fills += dynamic_cast<TZbPolyfill*>(chart.Items(i)) != nullptr;
    EXPECT_EQ(fills, 100 * 100 + 55 + 91 + 3);
    EXPECT_FALSE(log.Has("Error")) << Logged();
}

TEST_F(Litho_Physics, ATieAtANodeGoesToTheNameThatSortsFirst)
{
    // Depth 18 closes EX-1's sand and opens its clay: its pair counts once for each.
    for (const char* t : {"Alpha", "Beta"}) {
        Sample("EX-1", t, 5, 10);
        Sample("EX-1", t, 18, 50);
        Sample("EX-1", t, 30, 90);
    }
    TLitho_Physics model;
    ASSERT_TRUE(model.Process()) << Logged();
    TVN_Grid back;
    ASSERT_TRUE(Load_Grid_Logged(&back, grid, "model", nullptr, false));
    const int i = back.X_Local(50), j = back.Y_Local(50);
    EXPECT_EQ(back.Data[i][j], Type_Id("Clay"));
    EXPECT_EQ(back.Data[back.X_Local(10)][back.Y_Local(10)], Type_Id("Sand"));
}

TEST_F(Litho_Physics, NoPairFailsWithoutAGrid)
{
    TLitho_Physics model;
    EXPECT_FALSE(model.Process());
    EXPECT_TRUE(log.Has("no lithophysical model was made")) << Logged();
    EXPECT_FALSE(fs::exists(grid));
}

TEST_F(Litho_Physics, TheModelCommandWritesItsChartPictureAndLedger)
{
    Separated_Samples();
    const std::string text = "EXECUTE: 1 LITHOPHYSICS_CMD Lithophysical Model\r\n" +
                             Diagram_Output("LITHOPHYSICS", "litho") +
                             "DEFINE: LEDGER OUTPUT_CSV 1\r\n"
                             "DEFINE: LITHOPHYSICS OUTPUT_CSV_FILE litho.csv\r\n"
                             "END: LITHOPHYSICS_CMD\r\n\r\n";
    ASSERT_EQ(Run("litho", text), 0) << Logged();
    const std::string diagram = folder + "litho.Vn2D", png = folder + "litho.png", csv = folder + "litho.csv";
    ASSERT_TRUE(fs::exists(diagram) && fs::exists(png) && fs::exists(csv) && fs::exists(grid)) << Logged();
    Zb2D_Object back(zbChart, false, diagram);
    EXPECT_GT(back.Count(), 100 * 100);
    const std::string ledger = Read_Bytes(csv);
    EXPECT_NE(ledger.find("Lithophysics Prediction Accuracy Report"), std::string::npos) << ledger;
    EXPECT_NE(ledger.find("\"Sand\""), std::string::npos) << ledger;

    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    const QJsonObject r = Python_Json(Picture_Colours, {png});
    EXPECT_GT(r["colours"].toInt(), 1);
}

namespace {

class Litho_Prediction : public Litho_Physics {
protected:
    void SetUp() override
    {
        Litho_Physics::SetUp();
        Separated_Samples();
        TLitho_Physics model;
        ASSERT_TRUE(model.Process()) << Logged();
        Set("LITHOPREDICT", "P1_TRACK", "Alpha");
        Set("LITHOPREDICT", "P2_TRACK", "Beta");
        Set("LITHOPREDICT", "INPUT_GRID", grid);
        Set("LITHOPREDICT", "INTERVAL", "1");
        // EX-3 has no samples now, so nothing is predicted for it.
        Sql("DELETE FROM Point WHERE BhId = (SELECT BhId FROM Location WHERE Name = 'EX-3')");
        Sql("UPDATE Lithology SET Comment = 'logged'");
    }
    // "type depth1-depth2" rows of a borehole, with whether their positions are stored.
    std::vector<std::string> Rows(const std::string& Borehole)
    {
        TFDQuery q(&dm->dmConnection);
        q.SetSQL("SELECT t.Name, li.Depth1, li.Depth2, li.Z1, li.Comment FROM Lithology li JOIN LithType t ON "
                 "t.LithTypeId = li.LithTypeId JOIN Location l ON l.BhId = li.BhId WHERE l.Name = :n ORDER BY Depth1");
        q.ParamByName("n").SetAsString(Borehole);
        q.Open();
        std::vector<std::string> out;
        for (; !q.Eof(); q.Next())
            out.push_back(q.FieldByName("Name").AsString() + " " + std::to_string(q.FieldByName("Depth1").AsInteger()) +
                          "-" + std::to_string(q.FieldByName("Depth2").AsInteger()) +
                          (q.FieldByName("Z1").IsNull() ? "" : " z") +
                          (q.FieldByName("Comment").IsNull() ? "" : " " + q.FieldByName("Comment").AsString()));
        return out;
    }
    int Id_Of(const std::string& Borehole)
    {
        return dm->dmConnection.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = :n", {TVariant(Borehole)})
            .AsInteger();
    }
    std::vector<double> Z1s()
    {
        TFDQuery q(&dm->dmConnection);
        q.SetSQL("SELECT Z1 FROM Lithology ORDER BY LithId");
        q.Open();
        std::vector<double> out;
        for (; !q.Eof(); q.Next()) out.push_back(q.FieldByName("Z1").IsNull() ? -1e300 : q.FieldByName("Z1").AsFloat());
        return out;
    }
    static std::string Predict_Playlist()
    {
        return "EXECUTE: 1 LITHOPREDICT_CMD Lithology Prediction\r\nEND: LITHOPREDICT_CMD\r\n\r\n";
    }
};

}  // namespace

TEST_F(Litho_Prediction, OnlyThePredictedBoreholesAreRewrittenWithTheirPositions)
{
    const std::vector<std::string> ex3 = Rows("EX-3");
    TExecutor_Services services = Executor_Services();
    int backups = 0;
    services.Backup_Database = [&](bool, const std::string&) {
        ++backups;
        return 1;
    };
    const TExecutor_Services saved = Register_Executor_Services(services);
    const int rc = Run("predict", Predict_Playlist());
    Register_Executor_Services(saved);
    ASSERT_EQ(rc, 0) << Logged();
    EXPECT_EQ(backups, 1);
    // Sand and clay where the samples are, merged; the gravel below the last sample is gone.
    const std::vector<std::string> ex1 = Rows("EX-1"), ex2 = Rows("EX-2");
    EXPECT_EQ(ex1, (std::vector<std::string>{"Sand 0-18 z", "Clay 18-47 z"}));
    EXPECT_EQ(ex2, (std::vector<std::string>{"Sand 0-12 z", "Clay 12-55 z"}));
    EXPECT_EQ(Rows("EX-3"), ex3);
    // The stored positions are the ones the position writers give.
    const std::vector<double> z = Z1s();
    dm->CalcXYZValues("Lithology", {Id_Of("EX-1"), Id_Of("EX-2")});
    EXPECT_EQ(Z1s(), z);
    EXPECT_EQ(ex3.size(), 3u);
    EXPECT_EQ(dm->dmConnection.ExecSQLScalar("PRAGMA integrity_check").AsString(), "ok");
}

TEST_F(Litho_Prediction, WithoutABackupOrWithAZeroIntervalNothingIsRewritten)
{
    const std::vector<std::string> ex1 = Rows("EX-1");
    TExecutor_Services services = Executor_Services();
    services.Backup_Database = nullptr;
    const TExecutor_Services saved = Register_Executor_Services(services);
    EXPECT_NE(Run("predict", Predict_Playlist()), 0);
    Register_Executor_Services(saved);
    EXPECT_TRUE(log.Has("Error: The database backup is not built yet.")) << Logged();
    EXPECT_EQ(Rows("EX-1"), ex1);

    Set("LITHOPREDICT", "INTERVAL", "0");
    EXPECT_FALSE(Run_Lithophysical_Predictor());
    EXPECT_TRUE(log.Has("Error: The lithology prediction interval must be greater than zero.")) << Logged();
    EXPECT_EQ(Rows("EX-1"), ex1);
}
