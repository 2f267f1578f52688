/*
 * Tests the conversion of legacy grid files by an outside converter program, with a fake one in
 * its place. The fixture lays out a program folder and a data folder, points the temporary folder
 * into its own, and saves a small real grid as the payload that a successful fake conversion
 * delivers. The tests then go through the outcomes of a run, the reuse of an earlier result, the
 * refusals, the search for the program, and last the grid's own Load, which drives the same path
 * through the global DNA.
 */
#include "gridding/Grd_Upgrader.h"

#include "core/File_Paths.h"

#include "Fake_Converter.h"
#include "gridding/VN_Grid.h"
#include "settings/VnDNA.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace {

class Grd_Conversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(tmp.file("bin"));
        std::filesystem::create_directories(tmp.file("data"));
        bin = tmp.file("bin/");
        data = tmp.file("data/");
        source = data + "Surface.grd";
        target = data + "Surface.VnGrd";
        Write_Bytes(source, "legacy grid bytes");
        TVN_Grid g;
        // The payload has 3 x 2 nodes, all 7.5, and the note "converted"; the Load test knows a
        // converted grid by these.
        g.Set_Dimensions_And_Allocate_Grid_Memory(10, 5, 3, 20, 5, 2);
        g.Initialize(7.5);
        g.Notes = "converted";
        ASSERT_TRUE(g.Save(tmp.file("payload.VnGrd"), false));
    }
    std::vector<std::string> Logs_Left() const
    {
        std::vector<std::string> logs;
        for (const std::string& f : Files_In(tmp.file("tmp")))
            if (f.starts_with("Vantrel-GRD-")) logs.push_back(f);
        return logs;
    }

    TRecording_Logger log;
    TempFolder tmp;
    // Declared after tmp because members are built in order of declaration and this one takes its
    // path from tmp.
    TScoped_Tmpdir tmpdir{tmp.file("tmp")};
    std::string bin, data, source, target;
};

}  // namespace

TEST_F(Grd_Conversion, FakeConverterCases)
{
    const struct {
        TFake_Converter kind;
        bool ok;
        std::string message;
    } cases[] = {
        {TFake_Converter::Converts, true, "Info: Converting " + source + "\nInfo: Wrote " + target},
        {TFake_Converter::Fails, false, "Error: The file is not a legacy model.\r\nGRD converter failed (exit code 1)."},
        {TFake_Converter::Hangs, false, "Grid conversion timed out; no grid was loaded."},
        {TFake_Converter::Leaves_Empty_File, false, "GRD converter did not create a valid output file."},
    };
    for (const auto& c : cases) {
        // A target with content would be reused and the converter not run, so each case starts
        // without one.
        std::filesystem::remove(target);
        const std::string converter = Write_Fake_Converter(bin, "GrdUpgrader", c.kind, tmp.file("payload.VnGrd"));
        std::string message;
        EXPECT_EQ(Run_Grd_Upgrader(source, target, converter, message, 1500), c.ok);
        EXPECT_EQ(message, c.message);
        // Only a finished conversion leaves a target; nothing else is left beside it.
        EXPECT_EQ(std::filesystem::exists(target), c.ok);
        // Upper-case letters sort before lower-case ones, so Surface.VnGrd comes first.
        const std::vector<std::string> left = c.ok ? std::vector<std::string>{"Surface.VnGrd", "Surface.grd"}
                                                   : std::vector<std::string>{"Surface.grd"};
        EXPECT_EQ(Files_In(data), left);
        EXPECT_TRUE(Logs_Left().empty());
        // The converter ran in its own folder with the full source path and an output beside the target.
        const std::string call = Read_Bytes(bin + "call.txt");
        // The fake records its folder, the source and the output, separated by bars. The output
        // has a dot name in the data folder, not the target's own name.
        EXPECT_TRUE(call.starts_with(Exclude_Trailing_Separator(bin) + "|" + source + "|" + data + ".Surface.")) << call;
        EXPECT_TRUE(call.ends_with(".VnGrd")) << call;
        const pid_t pid = std::stoi(Read_Bytes(bin + "pid.txt"));
        // Signal 0 sends nothing and just asks whether the process exists. A child that ended but
        // was not waited for would still answer 0, so this also proves that it was reaped.
        EXPECT_NE(::kill(pid, 0), 0) << "the converter still runs";
    }
}

TEST_F(Grd_Conversion, AnExistingConvertedFileIsReusedWithoutTheConverter)
{
    Write_Bytes(target, "converted before");
    std::string message;
    // An empty converter path is refused when there is no target, so success here shows that the
    // existing target is looked at first.
    EXPECT_TRUE(Run_Grd_Upgrader(source, target, "", message, 1000));
    EXPECT_EQ(message, "Using existing converted grid: " + target);

    // An empty file is no finished conversion: it is made again.
    Write_Bytes(target, "");
    const std::string converter = Write_Fake_Converter(bin, "GrdUpgrader", TFake_Converter::Converts,
                                                       tmp.file("payload.VnGrd"));
    EXPECT_TRUE(Run_Grd_Upgrader(source, target, converter, message, 5000));
    EXPECT_EQ(Read_Bytes(target), Read_Bytes(tmp.file("payload.VnGrd")));
}

TEST_F(Grd_Conversion, RefusalsBeforeAnythingRuns)
{
    const std::string text_file = data + "notes.txt";
    Write_Bytes(text_file, "text");
    // The file exists but cannot be run. The first three cases name it and still report their own
    // fault, so source and target are checked before the program.
    Write_Bytes(bin + "GrdUpgrader", "not a program");
    const struct {
        std::string source, target, converter, message;
    } cases[] = {
        {data + "none.grd", target, bin + "GrdUpgrader", "Legacy grid source file was not found: " + data + "none.grd"},
        {text_file, target, bin + "GrdUpgrader", "Expected a Vantrel 15 GRD source file."},
        {source, data + "Surface.grid", bin + "GrdUpgrader", "Expected an VnGrd output file."},
        {source, target, "", "GrdUpgrader was not found beside Vantrel20."},
        {source, target, bin + "missing", "GrdUpgrader was not found beside Vantrel20."},
        {source, target, bin + "GrdUpgrader", "GrdUpgrader is not a valid executable."},
    };
    for (const auto& c : cases) {
        std::string message = "stale";
        EXPECT_FALSE(Run_Grd_Upgrader(c.source, c.target, c.converter, message, 1000));
        EXPECT_EQ(message, c.message);
    }
    EXPECT_TRUE(Logs_Left().empty());
}

TEST_F(Grd_Conversion, TheConverterIsFoundBesideTheProgramOrInItsToolFolder)
{
    EXPECT_EQ(Find_Grd_Upgrader(tmp.dir()), "");
    std::filesystem::create_directories(tmp.file("Converter_Tool/GRDStandalone"));
    Write_Bytes(tmp.file("Converter_Tool/GRDStandalone/GrdUpgrader"), "x");
    EXPECT_EQ(Find_Grd_Upgrader(Exclude_Trailing_Separator(tmp.dir())), tmp.file("Converter_Tool/GRDStandalone/GrdUpgrader"));
    Write_Bytes(tmp.file("GrdUpgrader"), "x");
    // With both in place, the one beside the program wins over the tool folder.
    EXPECT_EQ(Find_Grd_Upgrader(tmp.dir()), tmp.file("GrdUpgrader"));
}

TEST_F(Grd_Conversion, LoadingALegacyGridConvertsItBesideTheSource)
{
    TDNA dna;
    dna.Vantrel_Folder = bin;
    // Load finds the converter through this global. It points at a local object, so it is cleared
    // before the test returns.
    DNA = &dna;
    Write_Fake_Converter(bin, "GrdUpgrader", TFake_Converter::Converts, tmp.file("payload.VnGrd"));
    const std::string upper = data + "Upper.GRD";
    Write_Bytes(upper, "legacy");
    TVN_Grid g;
    EXPECT_TRUE(g.Load(upper, "", false));
    EXPECT_EQ(g.Notes, "converted");
    EXPECT_EQ(g.Node(2, 1), 7.5);
    EXPECT_TRUE(std::filesystem::exists(data + "Upper.VnGrd"));
    EXPECT_TRUE(log.Has("Info: Wrote " + data + "Upper.VnGrd"));

    // A failing converter: its output reaches the progress window and nothing is loaded.
    Write_Fake_Converter(bin, "GrdUpgrader", TFake_Converter::Fails);
    // Surface.VnGrd does not exist in the data folder, so Load has to run the converter and no
    // earlier result can hide the failure.
    TVN_Grid h;
    EXPECT_FALSE(h.Load(source, "", false));
    EXPECT_TRUE(log.Has("Error: The file is not a legacy model."));
    EXPECT_TRUE(log.Has("GRD converter failed (exit code 1)."));
    DNA = nullptr;
}
