#include "modelling/Solid_Core.h"

#include "core/Atomic_Output.h"
#include "gridding/Base64.h"
#include "modelling/Model_Checks.h"
#include "modelling/Mod_Upgrader.h"
#include "platform/Exceptions.h"
#include "settings/VnDNA.h"
#include "tests/gridding/Fake_Converter.h"

#include "tests/common/Allocation_Watch.h"

#include <gtest/gtest.h>

#include <chrono>

#include <bit>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <random>

namespace {

class Solid_File : public ::testing::Test {
protected:
    TRecording_Logger log;
    TempFolder tmp;

    static std::string Doc(const std::string& body, const std::string& root_open = "<VNMOD VERSION=\"16.0\">\r\n")
    {
        return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n" + root_open + body + "</VNMOD>\r\n";
    }
    // A 2 x 1 x 1 model with the extra elements and the voxel bytes given.
    static std::string Small_Doc(const std::string& extra, const std::vector<float>& voxels = {1.5f, 2.5f},
                                 int counter = 1)
    {
        return Doc("  <DIMENSIONS>\r\n    <X_NODES>2</X_NODES>\r\n    <Y_NODES>1</Y_NODES>\r\n    <Z_NODES>1</Z_NODES>\r\n"
                   "    <X_SPACING>1</X_SPACING>\r\n  </DIMENSIONS>\r\n" +
                   extra + "  <MODEL Block_Counter=\"" + std::to_string(counter) + "\">\r\n    <BLOCK1>" +
                   Base64_Encode_Lines(voxels.data(), voxels.size() * 4) + "</BLOCK1>\r\n  </MODEL>\r\n");
    }
    bool Load_Text(TSolid& s, const std::string& text, bool silent = false)
    {
        std::string name = tmp.file("t.VnMod");
        Write_Bytes(name, text);
        return s.Load_Model(name, silent);
    }
};

std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }

}  // namespace

TEST_F(Solid_File, RoundTripKeepsEveryVoxelBitForBitAndTheDescription)
{
    TSolid s;
    s.SetFromProject({0.1 + 0.2, 1.0 / 3, 5}, {-7.25, 2.5, 4}, {1e-9, 1e20, 3});
    s.Initialize(0);
    std::mt19937 random(14);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 4; ++y)
            for (int z = 0; z < 3; ++z) {
                float v = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
                if (std::isnan(v)) v = -0.0f;
                s.Save_Node(x, y, z, v);
            }
    s.Save_Node(0, 0, 0, Null_Voxel);
    s.Save_Node(1, 0, 0, std::numeric_limits<float>::denorm_min());
    s.unitz.XY_Units = XY_Custom;
    s.unitz.PJ_Params = "+proj=tmerc +lat_0=0 +lon_0=9 +k=0.9996 +x_0=500000 +y_0=0 +ellps=GRS80 +units=m";
    s.unitz.Z_Units = Linear_US_Feet;
    s.MetaData = {"Method: Kriging", "", "Passes: 2"};
    s.Notes = "a < b & c";
    ASSERT_TRUE(s.Save_Model(tmp.file("m.VnMod")));

    TSolid back;
    std::string name = tmp.file("m.VnMod");
    ASSERT_TRUE(back.Load_Model(name, false));
    EXPECT_EQ(back.X_Min, 0.1 + 0.2);
    EXPECT_EQ(back.X_Spacing, 1.0 / 3);
    EXPECT_EQ(back.Z_Min, 1e-9);
    EXPECT_EQ(back.Z_Spacing, 1e20);
    EXPECT_EQ(back.X_Max, back.X_Min + 4 * back.X_Spacing);
    EXPECT_EQ(back.Y_Max, -7.25 + 3 * 2.5);
    ASSERT_EQ(back.Model.Count(), 60u);
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 4; ++y)
            for (int z = 0; z < 3; ++z) EXPECT_EQ(Bits(back.Node(x, y, z)), Bits(s.Node(x, y, z))) << x << y << z;
    EXPECT_EQ(back.unitz.XY_Units, XY_Custom);
    EXPECT_EQ(back.unitz.PJ_Params, s.unitz.PJ_Params);
    EXPECT_EQ(back.unitz.Z_Units, Linear_US_Feet);
    EXPECT_EQ(back.MetaData, s.MetaData);
    EXPECT_EQ(back.Notes, s.Notes);
    EXPECT_EQ(back.g_min, s.g_min);
    EXPECT_EQ(back.g_max, s.g_max);
    EXPECT_TRUE(log.Has("Loading solid model from " + name + " file ..."));
}

TEST_F(Solid_File, NaNVoxelsAreSavedAndKeptAsNull)
{
    TSolid s;
    s.SetFromProject({0, 1, 2}, {0, 1, 1}, {0, 1, 1});
    s.Initialize(4);
    s.Save_Node(1, 0, 0, std::nanf(""));
    ASSERT_TRUE(s.Save_Model(tmp.file("n.VnMod")));
    EXPECT_EQ(s.Node(1, 0, 0), Null_Voxel);
    EXPECT_EQ(s.g_min, 4);
    EXPECT_EQ(s.g_max, 4);
    TSolid back;
    std::string name = tmp.file("n.VnMod");
    ASSERT_TRUE(back.Load_Model(name, true));
    EXPECT_EQ(back.Node(1, 0, 0), Null_Voxel);
}

TEST_F(Solid_File, OutsideReadersDecodeTheLayerBlocks)
{
    TSolid s;
    s.SetFromProject({10, 1, 3}, {20, 1, 2}, {30, 1, 2});
    s.Initialize(0);
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            for (int z = 0; z < 2; ++z) s.Save_Node(x, y, z, 100 * x + 10 * y + z);
    s.unitz.XY_Units = XY_UTM_Meters;
    const std::string file = tmp.file("golden.VnMod");
    ASSERT_TRUE(s.Save_Model(file));

    std::string out;
    EXPECT_EQ(Xmllint(file, out, tmp.file("xmllint.log")), 0) << out;
    const std::string program = R"(
import base64, struct, sys, xml.etree.ElementTree as ET
raw = open(sys.argv[1], 'rb').read()
assert raw.startswith(b'\xef\xbb\xbf')
root = ET.fromstring(raw)
assert root.tag == 'VNMOD' and root.get('VERSION') == '16.0'
model = root.find('MODEL')
assert model.get('Block_Counter') == '2'
assert root.find('PROJECTIONS/UNITS/XY_UNITS').text == 'UTM Meters'
assert root.find('Units').text == 'XY_UTM_Meters'
assert [b.tag for b in model] == ['BLOCK1', 'BLOCK2']
for z, block in enumerate(model):
    assert len(block.text) == 32, len(block.text)
    values = struct.unpack('<6f', base64.b64decode(block.text))
    for y in range(2):
        for x in range(3):
            assert values[y * 3 + x] == 100 * x + 10 * y + z, (x, y, z, values)
print('ok')
)";
    EXPECT_EQ(Run_Python(program, {file}, out, tmp.file("python.log")), 0) << out;
    EXPECT_NE(out.find("ok"), std::string::npos) << out;
}

TEST_F(Solid_File, VersionSniffing)
{
    Write_Bytes(tmp.file("head.dat"), "<?xml version=\"1.0\"?>\r\n<!-- model -->\r\n<VNMOD VERSION=\"16.1\">\r\n");
    Write_Bytes(tmp.file("plain.dat"), "one\ntwo\n");
    std::string eleven;
    for (int i = 0; i < 10; ++i) eleven += "line\n";
    Write_Bytes(tmp.file("late.dat"), eleven + "<VNMOD VERSION=\"16.0\">\n");
    const struct {
        std::string name, version;
    } cases[] = {
        {tmp.file("none.VNMOD"), "16.0"},  {tmp.file("none.vnmod"), "16.0"}, {tmp.file("none.MOD"), "15.0"},
        {tmp.file("head.dat"), "16.1"},    {tmp.file("plain.dat"), "UNKNOWN"}, {tmp.file("late.dat"), "UNKNOWN"},
        {tmp.file("missing.dat"), "UNKNOWN"},
    };
    for (const auto& c : cases) EXPECT_EQ(TSolid::GetVersion(c.name), c.version) << c.name;
}

TEST_F(Solid_File, RejectedDocuments)
{
    const struct {
        std::string text, error;
    } cases[] = {
        {"\xEF\xBB\xBF<?xml version=\"1.0\"?><VNMOD VERSION=\"16.0\"><DIMENSIONS><X_NODES>1</X_NODES></DIMENSIONS>"
         "<MODEL Block_Counter=\"1\"><BLOCK1>AACAPw==</BLOCK1></MODEL></VNMOD>",
         "Error: The root \"VNMOD\" was not found, invalid VnMod file."},
        {Small_Doc("", {1.5f, 2.5f}, 0), "Error: No data was found, invalid VnMod file."},
        {Doc("  <MODEL Block_Counter=\"1\">\r\n  </MODEL>\r\n"), "Error: No data was found, invalid VnMod file."},
    };
    for (const auto& c : cases) {
        TSolid s;
        log.lines.clear();
        EXPECT_FALSE(Load_Text(s, c.text));
        EXPECT_TRUE(log.Has(c.error)) << log.Joined();
    }
}

TEST_F(Solid_File, AShortVoxelBlockIsADamagedFile)
{
    TSolid s;
    EXPECT_FALSE(Load_Text(s, Small_Doc("", {1.5f})));
    EXPECT_TRUE(s.Model.Empty());
    EXPECT_TRUE(log.Has("Error: The solid file t.VnMod is damaged: its voxel data holds 4 bytes, fewer than the 2 x 1 x 1 voxels of the model."))
        << log.Joined();
}

// Counts from a damaged header are refused, false with the message or the program's read error
// naming the file, at once and without allocating more than the file could hold.
TEST_F(Solid_File, DamagedNodeCountsAreRefusedBeforeAllocating)
{
    const struct {
        const char* x;
        const char* y;
        const char* z;
        bool raises;
    } cases[] = {
        {"1000", "1000", "1000", false},              // 4 GB from a file of a few hundred bytes
        {"2147483647", "2147483647", "4", false},     // the byte count overflows 64 bits
        {"-1", "1", "1", true},
        {"-2147483648", "1", "1", true},              // once a signed overflow in X_Max
        {"99999999999", "1", "1", true},              // once read as 0
    };
    const std::vector<float> voxels{1, 2, 3, 4};
    for (const auto& c : cases) {
        std::string name = tmp.file("damaged.VnMod");
        Write_Bytes(name, Doc(std::string("  <DIMENSIONS>\r\n    <X_NODES>") + c.x + "</X_NODES>\r\n    <Y_NODES>" + c.y +
                              "</Y_NODES>\r\n    <Z_NODES>" + c.z +
                              "</Z_NODES>\r\n  </DIMENSIONS>\r\n  <MODEL Block_Counter=\"1\">\r\n    <BLOCK1>" +
                              Base64_Encode_Lines(voxels.data(), voxels.size() * 4) + "</BLOCK1>\r\n  </MODEL>\r\n"));
        TSolid s;
        log.lines.clear();
        const auto start = std::chrono::steady_clock::now();
        TAllocation_Watch watch;
        if (c.raises) {
            try {
                s.Load_Model(name, true);
                ADD_FAILURE() << c.x << " loaded";
            } catch (const EReadError& e) {
                EXPECT_NE(std::string(e.what()).find(name), std::string::npos) << e.what();
            }
        } else {
            EXPECT_FALSE(s.Load_Model(name, true));
            EXPECT_NE(log.Joined().find("Error: The solid file damaged.VnMod is damaged"), std::string::npos) << log.Joined();
        }
        EXPECT_LT(watch.Largest(), 64u * 1024) << c.x;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << c.x;
        EXPECT_TRUE(s.Model.Empty());
    }
}

TEST_F(Solid_File, UnitsByCaptionOrNameAndTheTrailingUnitsIgnored)
{
    for (const std::string& text : {"UTM Meters", "XY_UTM_Meters", "  utm meters "}) {
        TSolid s;
        ASSERT_TRUE(Load_Text(s, Small_Doc("  <PROJECTIONS>\r\n    <UNITS>\r\n      <XY_UNITS>" + text +
                                           "</XY_UNITS>\r\n    </UNITS>\r\n  </PROJECTIONS>\r\n") +
                                     "<!-- after the root -->"));
        EXPECT_EQ(s.unitz.XY_Units, XY_UTM_Meters) << text;
    }
    TSolid s;
    std::string doc = Small_Doc("  <PROJECTIONS>\r\n    <UNITS>\r\n      <XY_UNITS>UTM Meters</XY_UNITS>\r\n"
                                "    </UNITS>\r\n  </PROJECTIONS>\r\n");
    doc.insert(doc.rfind("</VNMOD>"), "  <Units>XY_DD</Units>\r\n");
    ASSERT_TRUE(Load_Text(s, doc));
    EXPECT_EQ(s.unitz.XY_Units, XY_UTM_Meters);
}

TEST_F(Solid_File, ElementTextIsTrimmedAndEmptyMetadataKeepsTheLines)
{
    TSolid s;
    s.MetaData = {"kept"};
    std::string doc = Small_Doc("  <METADATA></METADATA>\r\n");
    doc.replace(doc.find("<X_SPACING>1</X_SPACING>"), 24, "<X_SPACING>  12.5 </X_SPACING>");
    ASSERT_TRUE(Load_Text(s, doc));
    EXPECT_EQ(s.X_Spacing, 12.5);
    EXPECT_EQ(s.MetaData, std::vector<std::string>{"kept"});
    EXPECT_EQ(s.Node(1, 0, 0), 2.5f);
    EXPECT_EQ(s.g_min, 1.5);
    EXPECT_EQ(s.g_max, 2.5);
    EXPECT_THROW(Load_Text(s, Small_Doc("  <DIMENSIONS><Z_MIN>1,5</Z_MIN></DIMENSIONS>\r\n")), EConvertError);
}

TEST_F(Solid_File, SilentLoadingReportsOnlyTheAttributes)
{
    TSolid s;
    ASSERT_TRUE(Load_Text(s, Small_Doc(""), true));
    EXPECT_EQ(log.lines, (std::vector<std::string>{"   Reading Attribute \"VERSION\" ...",
                                                   "   Reading Attribute \"Block_Counter\" ..."}));
}

TEST_F(Solid_File, MissingAndUnknownFiles)
{
    TSolid s;
    std::string name = tmp.file("none.VnMod");
    EXPECT_FALSE(s.Load_Model(name, false));
    EXPECT_TRUE(log.Has("Error: Unable to locate solid file (" + name + ")."));
    name = tmp.file("plain.txt");
    Write_Bytes(name, "no version here\n");
    EXPECT_FALSE(s.Load_Model(name, false));
    EXPECT_TRUE(log.Has("Error: Unknown solid model file type (" + name + ")."));
    std::string missing = tmp.file("none.VnMod");
    EXPECT_THROW(TSolid::Create_And_Load(missing), Exception);
}

TEST_F(Solid_File, AFailedSaveKeepsTheOldFile)
{
    TSolid s;
    s.SetFromProject({0, 1, 2}, {0, 1, 2}, {0, 1, 2});
    s.Initialize(1);
    const std::string file = tmp.file("keep.VnMod");
    ASSERT_TRUE(s.Save_Model(file));
    const std::string before = Read_Bytes(file);
    s.Initialize(2);
    TAtomic_Write_Hooks hooks;
    hooks.Rename = [](const std::string&, const std::string&) { return EIO; };
    const TAtomic_Write_Hooks old = Set_Atomic_Write_Hooks(hooks);
    EXPECT_THROW(s.Save_Model(file), EOSError);
    Set_Atomic_Write_Hooks(old);
    EXPECT_EQ(Read_Bytes(file), before);
    EXPECT_EQ(Files_In(tmp.dir()), std::vector<std::string>{"keep.VnMod"});
}

TEST_F(Solid_File, LargeModelsStreamThroughTheWriterUnchanged)
{
    // More layers than one batch, and layers not a multiple of the Base64 group size.
    TSolid s;
    s.SetFromProject({0, 1, 7}, {0, 1, 5}, {0, 1, 37});
    s.Initialize(0);
    for (int x = 0; x < 7; ++x)
        for (int y = 0; y < 5; ++y)
            for (int z = 0; z < 37; ++z) s.Save_Node(x, y, z, x * 10000.0f + y * 100.0f + z);
    ASSERT_TRUE(s.Save_Model(tmp.file("big.VnMod")));
    TSolid back;
    std::string name = tmp.file("big.VnMod");
    ASSERT_TRUE(back.Load_Model(name, true));
    EXPECT_EQ(std::memcmp(back.Model.Values(), s.Model.Values(), s.Model.Count() * 4), 0);
    // Saving the same model again leaves the file as it is.
    const auto stamp = std::filesystem::last_write_time(tmp.file("big.VnMod"));
    ASSERT_TRUE(s.Save_Model(tmp.file("big.VnMod")));
    EXPECT_EQ(std::filesystem::last_write_time(tmp.file("big.VnMod")), stamp);
}

namespace {

class Mod_Conversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(tmp.file("bin"));
        std::filesystem::create_directories(tmp.file("data"));
        bin = tmp.file("bin/");
        data = tmp.file("data/");
        source = data + "Block.mod";
        target = data + "Block.VnMod";
        Write_Bytes(source, "legacy model");
        TSolid s;
        s.SetFromProject({0, 1, 2}, {0, 1, 2}, {0, 1, 2});
        s.Initialize(3.5f);
        s.Notes = "converted";
        ASSERT_TRUE(s.Save_Model(tmp.file("payload.VnMod")));
    }
    std::vector<std::string> Logs_Left() const
    {
        std::vector<std::string> logs;
        for (const std::string& f : Files_In(tmp.file("tmp")))
            if (f.starts_with("Vantrel-MOD-")) logs.push_back(f);
        return logs;
    }

    TRecording_Logger log;
    TempFolder tmp;
    TScoped_Tmpdir tmpdir{tmp.file("tmp")};
    std::string bin, data, source, target;
};

}  // namespace

TEST_F(Mod_Conversion, FakeConverterCases)
{
    const struct {
        TFake_Converter kind;
        bool ok;
        std::string message;
    } cases[] = {
        {TFake_Converter::Converts, true, "Info: Converting " + source + "\nInfo: Wrote " + target},
        {TFake_Converter::Fails, false, "Error: The file is not a legacy model.\r\nMOD converter failed (exit code 1)."},
        {TFake_Converter::Hangs, false, "Solid-model conversion timed out; no model was loaded."},
        {TFake_Converter::Leaves_Empty_File, false, "MOD converter did not create a valid output file."},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(target);
        const std::string converter = Write_Fake_Converter(bin, "ModUpgrader", c.kind, tmp.file("payload.VnMod"));
        std::string converted = "stale", message;
        EXPECT_EQ(Convert_Legacy_Solid(source, converter, converted, message, 1500), c.ok);
        EXPECT_EQ(message, c.message);
        EXPECT_EQ(converted, c.ok ? target : "");
        EXPECT_EQ(std::filesystem::exists(target), c.ok);
        const std::vector<std::string> left = c.ok ? std::vector<std::string>{"Block.VnMod", "Block.mod"}
                                                   : std::vector<std::string>{"Block.mod"};
        EXPECT_EQ(Files_In(data), left);
        EXPECT_TRUE(Logs_Left().empty());
        EXPECT_NE(::kill(std::stoi(Read_Bytes(bin + "pid.txt")), 0), 0) << "the converter still runs";
    }
}

TEST_F(Mod_Conversion, RefusalsAndReuse)
{
    std::string message;
    EXPECT_FALSE(Run_Mod_Upgrader(data + "x.mod", target, "", message, 1000));
    EXPECT_EQ(message, "Legacy solid-model source file was not found: " + data + "x.mod");
    Write_Bytes(data + "Block.txt", "x");
    EXPECT_FALSE(Run_Mod_Upgrader(data + "Block.txt", target, "", message, 1000));
    EXPECT_EQ(message, "Expected a Vantrel 15 MOD source file.");
    EXPECT_FALSE(Run_Mod_Upgrader(source, target, bin + "ModUpgrader", message, 1000));
    EXPECT_EQ(message, "ModUpgrader was not found beside Vantrel20.");
    Write_Bytes(bin + "ModUpgrader", "text in the converter's place");
    EXPECT_FALSE(Run_Mod_Upgrader(source, target, bin + "ModUpgrader", message, 1000));
    EXPECT_EQ(message, "ModUpgrader is not a valid executable.");

    Write_Bytes(target, "converted before");
    EXPECT_TRUE(Run_Mod_Upgrader(source, target, "", message, 1000));
    EXPECT_EQ(message, "Using existing converted solid model: " + target);
    EXPECT_TRUE(Logs_Left().empty());

    EXPECT_EQ(Find_Mod_Upgrader(bin), bin + "ModUpgrader");
    std::filesystem::create_directories(tmp.file("Converter_Tool/MODStandalone"));
    Write_Bytes(tmp.file("Converter_Tool/MODStandalone/ModUpgrader"), "x");
    EXPECT_EQ(Find_Mod_Upgrader(tmp.dir()), tmp.file("Converter_Tool/MODStandalone/ModUpgrader"));
}

TEST_F(Mod_Conversion, LoadingALegacyModelThroughItsConvertedFile)
{
    TDNA dna;
    dna.Vantrel_Folder = bin;
    DNA = &dna;
    Write_Fake_Converter(bin, "ModUpgrader", TFake_Converter::Converts, tmp.file("payload.VnMod"));
    const std::string upper = data + "Upper.MOD";
    Write_Bytes(upper, "legacy");
    TSolid s;
    TZap_Conversion_Result result;
    EXPECT_TRUE(Load_Solid_Logged(&s, upper, "legacy solid", &result, false));
    EXPECT_EQ(s.Notes, "converted");
    EXPECT_EQ(s.Node(1, 1, 1), 3.5f);
    EXPECT_EQ(result.Messages(0).Text, "Loaded legacy solid from " + upper + ".");

    std::string name = upper;
    auto again = TSolid::Create_And_Load(name);
    EXPECT_EQ(name, data + "Upper.VnMod");
    EXPECT_TRUE(log.Has("Using existing converted solid model: " + data + "Upper.VnMod"));

    // A file of another name whose head says version 15.0 is taken for a legacy model.
    Write_Bytes(data + "Old.dat", "<VNMOD VERSION=\"15.0\">\n");
    std::string other = data + "Old.dat";
    EXPECT_FALSE(s.Load_Model(other, false));
    EXPECT_TRUE(log.Has("Error: Expected a Vantrel 15 MOD source file.")) << log.Joined();

    Write_Fake_Converter(bin, "ModUpgrader", TFake_Converter::Fails);
    std::string failing = source;
    EXPECT_FALSE(s.Load_Model(failing, false));
    EXPECT_TRUE(log.Has("Error: Error: The file is not a legacy model.\r\nMOD converter failed (exit code 1)."))
        << log.Joined();
    DNA = nullptr;
}
