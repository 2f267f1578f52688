// The 3D dendrogram, command 1061: the distance matrix against scipy's pdist, the merge order
// (first members, ties to the earlier pair), the report rows and elevations, and a scene that
// xmllint accepts.

#include "compilers/charts/Chart_Commands.h"
#include "compilers/charts/Dendrogram_3D.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/dmCommand.h"
#include "platform/Dialogs.h"
#include "settings/VnDNA.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace {

struct TSample {
    double X, Y;
    std::string Title;
    std::vector<double> Values;
};

class Dendrogram : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        TOutput_Services outputs;
        outputs.Add_3D_Extras = [](Zb3D_Object&, int, TSuperGrid*, bool) { return true; };
        Open_Executor(Chart_Commands::Register_Commands, std::move(outputs),
                      "[DENDROGRAM]\nX_COLUMN=2\nY_COLUMN=3\nTITLE_COLUMN=4\n");
        TProjectUnitFields u = proj->Unit_Fields();
        u.OutXYUnits = XY_LCS_Meters;
        proj->Set_Unit_Fields(u);
    }
    void Fill(const std::vector<TSample>& Samples)
    {
        const int components = Samples.empty() ? 0 : static_cast<int>(Samples[0].Values.size());
        sheet.Clear(5 + components, static_cast<int>(Samples.size()) + 1);
        sheet.Unitz.XY_Units = XY_LCS_Meters;
        sheet.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
        sheet.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
        for (int c = 0; c < components; ++c) {
            sheet.Define_Column(5 + c, "C" + std::to_string(c + 1), ctZVALUE, Units_Undefined, taRightJustify);
            const std::string suffix = (c + 1 < 10 ? "_0" : "_") + std::to_string(c + 1);
            Write_Opt_Bool(nullptr, "MULTIVAR", "PLOT" + suffix, true);
            Write_Opt_Int(nullptr, "MULTIVAR", "COLUMN" + suffix, 5 + c);
        }
        for (std::size_t i = 0; i < Samples.size(); ++i) {
            const int r = sheet.FixedRows() + static_cast<int>(i);
            sheet.Set_Row(r, true);
            sheet.Add(2, r, Samples[i].X, 6);
            sheet.Add(3, r, Samples[i].Y, 6);
            sheet.Add(4, r, Samples[i].Title);
            for (int c = 0; c < components; ++c) sheet.Add(5 + c, r, Samples[i].Values[c], 9);
        }
    }
    std::unique_ptr<TDendrogram_Compiler> Compile(const std::vector<TSample>& Samples, bool With_Scene = true)
    {
        Fill(Samples);
        scene = std::make_unique<Zb3D_Object>(tmp.file("d.Vn3D"), false, 1061);
        ledger = std::make_unique<TSuperGrid>(Generic_Personality);
        ledger->Ledger_Y = 1;
        auto d = std::make_unique<TDendrogram_Compiler>(1061, &sheet, false);
        d->Zb3D = With_Scene ? scene.get() : nullptr;
        d->Ledger = ledger.get();
        ok = d->ProcessMe();
        return d;
    }
    // The ledger rows of the merges: step, left, right, distance, elevation, result.
    std::vector<std::vector<std::string>> Merge_Rows() const
    {
        std::vector<std::vector<std::string>> rows;
        for (int r = 0; r < ledger->RowCount(); ++r) {
            const std::string step = ledger->Cells(2, r);
            if (step.empty() || step.find_first_not_of("0123456789") != std::string::npos) continue;
            std::vector<std::string> row;
            for (int c = 2; c <= 7; ++c) row.push_back(ledger->Cells(c, r));
            rows.push_back(row);
        }
        return rows;
    }
    TSuperGrid sheet;
    std::unique_ptr<Zb3D_Object> scene;
    std::unique_ptr<TSuperGrid> ledger;
    bool ok = false;
};

}  // namespace

TEST_F(Dendrogram, DistanceMatrixMatchesPdist)
{
    REQUIRE_PYTHON_MODULES({"scipy.spatial"}, "python3-scipy");
    std::mt19937 gen(113);
    std::uniform_real_distribution<double> u(-50, 50);
    std::vector<TSample> samples;
    std::ostringstream data;
    data.precision(17);
    for (int i = 0; i < 9; ++i) {
        TSample s{u(gen), u(gen), "S" + std::to_string(i), {u(gen), u(gen), u(gen)}};
        for (double& v : s.Values) v = std::round(v * 1e6) / 1e6;
        data << "[" << s.Values[0] << "," << s.Values[1] << "," << s.Values[2] << "],";
        samples.push_back(s);
    }
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("pd.py"),
                           "import numpy as np\nfrom scipy.spatial.distance import pdist, squareform\n"
                           "m = squareform(pdist(np.array([" + data.str() + "])))\n"
                           "print(' '.join('%.17g' % v for v in m.flatten()))\n",
                           out))
        << out;
    const auto d = Compile(samples);
    ASSERT_TRUE(ok) << ::testing::PrintToString(log.Lines);
    std::istringstream values(out);
    double largest = 0;
    for (std::size_t i = 0; i < samples.size(); ++i)
        for (std::size_t j = 0; j < samples.size(); ++j) {
            double v = 0;
            values >> v;
            EXPECT_NEAR(d->DistMatrix[i][j], v, 1e-9) << i << "," << j;
            largest = std::max(largest, v);
        }
    EXPECT_NEAR(d->Max_Height, largest, 1e-9);
    EXPECT_EQ(d->MergeHistory.size(), samples.size() - 1);
}

TEST_F(Dendrogram, MergeOrderAndReport)
{
    // A, B, C on a line: AB 1, BC 2, AC 3. {A, B} keeps A, so C joins at 3, not 2.
    auto d = Compile({{0, 0, "A", {0}}, {10, 0, "B", {1}}, {20, 0, "C", {3}}});
    ASSERT_TRUE(ok) << ::testing::PrintToString(log.Lines);
    ASSERT_EQ(d->MergeHistory.size(), 2u);
    EXPECT_EQ(d->MergeHistory[0].LeftMembers, "A");
    EXPECT_EQ(d->MergeHistory[0].RightMembers, "B");
    EXPECT_DOUBLE_EQ(d->MergeHistory[0].Distance, 1);
    EXPECT_EQ(d->MergeHistory[1].LeftMembers, "A, B");
    EXPECT_EQ(d->MergeHistory[1].RightMembers, "C");
    EXPECT_EQ(d->MergeHistory[1].ResultMembers, "A, B, C");
    EXPECT_DOUBLE_EQ(d->MergeHistory[1].Distance, 3);

    // Two pairs at the same distance: the earlier pair first; an untitled sample is "Row n".
    d = Compile({{0, 0, "", {0}}, {1, 0, "", {10}}, {2, 0, "", {11}}, {3, 0, "", {1}}});
    ASSERT_TRUE(ok);
    ASSERT_EQ(d->MergeHistory.size(), 3u);
    EXPECT_EQ(d->MergeHistory[0].LeftMembers, "Row 1");
    EXPECT_EQ(d->MergeHistory[0].RightMembers, "Row 4");
    EXPECT_EQ(d->MergeHistory[1].LeftMembers, "Row 2");
    EXPECT_EQ(d->MergeHistory[1].RightMembers, "Row 3");

    // HEIGHT 100 over a diagonal of 1000 puts the largest distance at BASE + 500.
    Write_Opt_Double(nullptr, "DENDROGRAM", "HEIGHT", 100);
    Write_Opt_Double(nullptr, "DENDROGRAM", "BASE", 10);
    d = Compile({{0, 0, "P", {0}}, {600, 800, "Q", {4}}});
    ASSERT_TRUE(ok);
    const auto rows = Merge_Rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "1");
    EXPECT_EQ(rows[0][1], "P");
    EXPECT_EQ(rows[0][2], "Q");
    EXPECT_EQ(rows[0][3], "4.0");
    EXPECT_EQ(rows[0][4], "510.0");
    EXPECT_EQ(rows[0][5], "P, Q");
    EXPECT_DOUBLE_EQ(scene->zb3d_z_max, 510);

    // One sample: no merge, success.
    d = Compile({{5, 5, "Only", {2}}});
    EXPECT_TRUE(ok);
    EXPECT_TRUE(d->MergeHistory.empty());
    EXPECT_TRUE(Merge_Rows().empty());
}

TEST_F(Dendrogram, FailuresWarn)
{
    Compile({});
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Has("Warning: Dendrogram requires at least one selected data component."));
    Compile({{0, 0, "A", {0}}, {1, 1, "B", {1}}}, false);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(log.Has("Warning: Unable to create dendrogram because no 3D diagram is available."));
    sheet.Set_Row(sheet.FixedRows(), false);
    sheet.Set_Row(sheet.FixedRows() + 1, false);
    TDendrogram_Compiler none(1061, &sheet, false);
    none.Zb3D = scene.get();
    EXPECT_FALSE(none.ProcessMe());
    EXPECT_TRUE(log.Has("Warning: No dendrogram data was found. Selected components: 1."));
}

TEST_F(Dendrogram, SceneIsWellFormed)
{
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Write_Opt_Bool(nullptr, "DENDROGRAM", "PLOT_LABELS", true);
    Write_Opt_Double(nullptr, "DENDROGRAM", "HEIGHT", 50);
    Compile({{0, 0, "A & B", {0, 1}}, {10, 0, "<C>", {1, 1}}, {20, 5, "D", {5, 2}}});
    ASSERT_TRUE(ok) << ::testing::PrintToString(log.Lines);
    const std::string file = tmp.file("d.Vn3D");
    ASSERT_TRUE(scene->Save_To_File(file));
    EXPECT_EQ(std::system(("xmllint --noout '" + file + "'").c_str()), 0);
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    for (const char* name : {"Dendrogram", "Leaf Labels", "Cluster 1", "Cluster 2"})
        EXPECT_NE(text.str().find(name), std::string::npos) << name;
}

// Through the executor: the scene saved under its automatic name passes xmllint, and with REPORT
// the ledger goes out as CSV.
TEST_F(Dendrogram, ExecutorWritesSceneAndLedger)
{
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    Set_Dialog_Batch_Mode(true);
    dna->Set_Batch_Mode(true);
    const std::string root = Command_Name_Of(1061, true), csv = tmp.file("merges.csv");
    Write_Opt_Bool(nullptr, root, "OUTPUT_3D_SAVE", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_3D_AUTOMATIC", true);
    Write_Opt_Bool(nullptr, root, "OUTPUT_3D_DISPLAY", false);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
    Write_Opt_String(nullptr, root, "OUTPUT_CSV_FILE", csv);
    Fill({{0, 0, "A", {0}}, {10, 0, "B", {1}}, {20, 0, "C", {3}}});
    const bool ran = Run(1061, &sheet);
    dna->Set_Batch_Mode(false);
    Set_Dialog_Batch_Mode(false);
    ASSERT_TRUE(ran) << ::testing::PrintToString(log.Lines);
    const std::string scene_file = project_folder + root + "_1.Vn3D";
    ASSERT_TRUE(std::filesystem::exists(scene_file)) << ::testing::PrintToString(log.Lines);
    EXPECT_EQ(std::system(("xmllint --noout '" + scene_file + "'").c_str()), 0);
    REQUIRE_PYTHON();
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("read_ledger.py"),
                           "import csv\nfor r in csv.reader(open('" + csv + "', newline='', encoding='utf-8')):\n"
                           "    if len(r) > 5 and r[0].strip() in ('1', '2'):\n        print('|'.join(c.strip() for c in r[0:4]))\n",
                           out))
        << out;
    EXPECT_EQ(out, "1|A|B|1.0\n2|A, B|C|3.0\n");
}
