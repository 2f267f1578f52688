// Volume reports of a 3 x 3 x 3 solid: hand counts and an outside count (Python struct) of the
// model's values, one and several workers, feet projects, undefined densities, the ranges and
// their results file, and a stopped count that writes nothing.

#include "Zembra3D/Solid_Volumetrics.h"

#include "Zembra3D/Zb3D_Object.h"
#include "core/Cancellation.h"
#include "core/VN_MultiThread.h"
#include "coords/CoordSettingsKeys.h"
#include "modelling/Solid_Core.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>

namespace {

class Solid_Volumetrics : public DmfFixture {
protected:
    // The database is opened before dmf is set, because dm.get() gives the object that Open
    // creates. An abort request left by an earlier test would stop every count, so it is cleared
    // as well.
    void SetUp() override
    {
        DmfFixture::SetUp();
        Open();
        dmf = dm.get();
        Clear_Global_Abort();
        // Voxels of 2 x 3 x 4: value (x + y + z) mod 3, nine voxels of each of 0, 1 and 2.
        solid.X_Nodes = solid.Y_Nodes = solid.Z_Nodes = 3;
        // One voxel measures 2 * 3 * 4 = 24, the factor in every expected volume below.
        solid.X_Spacing = 2, solid.Y_Spacing = 3, solid.Z_Spacing = 4;
        solid.X_Max = 4, solid.Y_Max = 6, solid.Z_Max = 8;
        solid.Initialize(0);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                for (int z = 0; z < 3; ++z) solid.Save_Node(x, y, z, static_cast<float>((x + y + z) % 3));
        // Moves one voxel from 0 to almost 1, so there are 8 voxels of 0, 10 within the tolerance
        // of 1, and 9 of 2.
        solid.Save_Node(0, 0, 0, 1.000004f);  // within 1e-5 of 1
        solid.unitz.XY_Units = XY_UTM_Meters;
        Project->SetVolumeUnits(Volume_Cubic_Meters);
        Project->SetMassUnits(Mass_Tonnes);
        // Each row covers one case: Clay has no density, Hidden shares value 2 with Gravel but is
        // not shown, and Coal has a value that no voxel holds.
        Sql("DELETE FROM LithType; "
            "INSERT INTO LithType (Name, GValue, Density, ShowInLegend) VALUES "
            "('Sand', 0, 2, 1), ('Clay', 1, NULL, 1), ('Gravel', 2, 1.5, 1), ('Hidden', 2, 1, 0), "
            "('Coal', 3, 1.2, 1)");
    }
    // The abort flag and the worker count outlast the fixture, so both are reset here. dmf is
    // cleared before the base class takes down the database it points to.
    void TearDown() override
    {
        Clear_Global_Abort();
        Configure_Thread_Pool(0);
        dmf = nullptr;
        DmfFixture::TearDown();
    }
    // Group name -> its INFO lines.
    static std::map<std::string, std::vector<std::string>> Report(pugi::xml_node outer)
    {
        // The map sorts by name, so the order of the groups is lost. A group without INFO lines
        // still gets an empty entry, and groups of the same name share one.
        std::map<std::string, std::vector<std::string>> out;
        for (pugi::xml_node g : outer.children("GROUP")) {
            std::vector<std::string>& lines = out[g.attribute("Name").value()];
            for (pugi::xml_node i : g.children("INFO")) lines.push_back(i.text().get());
        }
        return out;
    }
    TSolid solid;
};

TEST_F(Solid_Volumetrics, CountsMatchHandCountsAndAnOutsideCountWithAnyWorkers)
{
    struct TCount_Case {
        bool exact;
        double lo, hi, volume;
    };
    // With exact set, lo is the value sought and hi plays no part. The tolerance belongs to exact
    // counts: 1 finds 10 voxels, but the range 0 to 1 finds 8 + 9 = 17, since 1.000004 lies above
    // it. Reversed limits, 2 to 0, count nothing.
    const std::vector<TCount_Case> cases = {
        {true, 0, 0, 8 * 24}, {true, 1, 0, 10 * 24}, {true, 2, 0, 9 * 24},  {false, 0, 1, 17 * 24},
        {false, 1.5, 2, 9 * 24}, {false, 2, 0, 0},    {false, -1, 5, 27 * 24}};
    // The same cases run with one and with four workers, so splitting the work must not lose or
    // repeat a voxel.
    for (int workers : {1, 4}) {
        Configure_Thread_Pool(workers);
        for (const TCount_Case& k : cases) {
            TSolid_Volumetrics v(solid);
            v.Exact = k.exact, v.G_Min = k.lo, v.G_Max = k.hi;
            EXPECT_NEAR(v.Volume(), k.volume, 1e-5) << workers << " " << k.lo << " " << k.hi;
            EXPECT_TRUE(v.Complete);
        }
    }
    // Placed after the hand counts, so those run whether or not Python is present.
    REQUIRE_PYTHON();
    const std::string raw = tmp.dir() + "model.f32", out = tmp.dir() + "count.txt";
    {
        // The inner block closes the stream, so all 27 floats are on disk before the script reads
        // them. Their order does not matter for counting.
        std::ofstream f(raw, std::ios::binary);
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                for (int z = 0; z < 3; ++z) {
                    const float g = solid.Node(x, y, z);
                    f.write(reinterpret_cast<const char*>(&g), 4);
                }
    }
    // The script applies the same 1e-5 tolerance and multiplies by 24, giving 192, 240 and 216 for
    // the values 0, 1 and 2. It uses single quotes inside because the shell command wraps it in
    // double quotes.
    const std::string script = "import struct,sys; v=struct.unpack('<27f', open(sys.argv[1],'rb').read()); "
                               "open(sys.argv[2],'w').write(' '.join(str(24*sum(1 for g in v if abs(g-t)<=1e-5)) "
                               "for t in (0,1,2)))";
    ASSERT_EQ(std::system((std::string(VN_PYTHON3) + " -c \"" + script + "\" '" + raw + "' '" + out + "'").c_str()), 0);
    std::ifstream in(out);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "192 240 216");
}

TEST_F(Solid_Volumetrics, LithologyReportsTheShownTypesWithDensityVolumeAndMass)
{
    Zb3D_Object w("", true, 100);
    // Compared with the calls below, the four flags are, in order: include types without volume,
    // then write density, volume and mass.
    ASSERT_TRUE(w.lithology_volumetrics(w.DataNode, &solid, "Lithology Volumetrics", Density_Tonnes_Per_Cubic_Meter,
                                        false, true, true, true));
    pugi::xml_node outer = w.DataNode->Node.child("GROUP");
    EXPECT_STREQ(outer.attribute("Name").value(), "Lithology Volumetrics");
    const auto report = Report(outer);
    std::vector<std::string> names;
    // Names are taken from the XML and not from the report, whose map would sort them and hide a
    // wrong order.
    for (pugi::xml_node g : outer.children("GROUP")) names.push_back(g.attribute("Name").value());
    EXPECT_EQ(names, (std::vector<std::string>{"Clay (G=1.0)", "Gravel (G=2.0)", "Sand (G=0.0)"}))
        << "by name, shown types only, Coal has no voxels";
    // Sand has 8 voxels, 8 * 24 = 192, and its density of 2 gives a mass of 384.
    EXPECT_EQ(report.at("Sand (G=0.0)"),
              (std::vector<std::string>{"Density: " + Float_To_Text(2, Units_Decimals(Density_Tonnes_Per_Cubic_Meter)) + " " +
                                            Units_Caption(Density_Tonnes_Per_Cubic_Meter),
                                        "Volume: " + Float_To_Text(192, Units_Decimals(Volume_Cubic_Meters)) + " " +
                                            Units_Caption(Volume_Cubic_Meters),
                                        "Mass: " + Float_To_Text(384, Units_Decimals(Mass_Tonnes)) + " " +
                                            Units_Caption(Mass_Tonnes)}));
    // A missing density leaves the type in the report: its volume line stays at index 1, and the
    // density and mass lines say that they are undefined.
    EXPECT_EQ(report.at("Clay (G=1.0)")[0], "Density: Density Units Undefined");
    EXPECT_EQ(report.at("Clay (G=1.0)")[2], "Mass: [DENSITY UNDEFINED] Mass_Tonnes");

    // Zero-volume types on request; a feet project counts cubic feet.
    solid.unitz.XY_Units = XY_UTM_Feet;
    // The solid is now in feet and so is the volume unit, so the number remains 192 with no
    // conversion.
    Project->SetVolumeUnits(Volume_Cubic_Feet);
    Zb3D_Object f("", true, 100);
    ASSERT_TRUE(f.lithology_volumetrics(f.DataNode, &solid, "L", Units_Undefined, true, false, true, false));
    const auto feet = Report(f.DataNode->Node.child("GROUP"));
    EXPECT_EQ(feet.at("Sand (G=0.0)"), (std::vector<std::string>{"Volume: " + Float_To_Text(192, Units_Decimals(
                                                                                    Volume_Cubic_Feet)) +
                                                                 " " + Units_Caption(Volume_Cubic_Feet)}));
    // Coal has no voxels and appears because this call asks for types without volume.
    EXPECT_TRUE(feet.count("Coal (G=3.0)"));
    Project->SetVolumeUnits(Volume_Cubic_Meters);
    Zb3D_Object m("", true, 100);
    ASSERT_TRUE(m.lithology_volumetrics(m.DataNode, &solid, "L", Units_Undefined, false, false, true, false));
    // The solid still measures feet while the report is in cubic metres, so the factor 0.3048 is
    // applied three times: 192 becomes about 5.44.
    EXPECT_EQ(Report(m.DataNode->Node.child("GROUP")).at("Sand (G=0.0)")[0],
              "Volume: " + Float_To_Text(192 * 0.3048 * 0.3048 * 0.3048, Units_Decimals(Volume_Cubic_Meters)) + " " +
                  Units_Caption(Volume_Cubic_Meters));
}

TEST_F(Solid_Volumetrics, RangesGoToGroupsAndTheResultsFileAndOnlyATextFileIsOpened)
{
    Write_Opt_Bool(nullptr, "SOLID_VOL", "FILTER_01", true);
    Write_Opt_Real(nullptr, "SOLID_VOL", "FILTER_01_MIN", 0);
    Write_Opt_Real(nullptr, "SOLID_VOL", "FILTER_01_MAX", 1.5);
    // Range 02 is not set, which shows that a gap does not end the search for ranges.
    Write_Opt_Bool(nullptr, "SOLID_VOL", "FILTER_03", true);
    // This range is reversed on purpose. It is still reported, with volume 0.
    Write_Opt_Real(nullptr, "SOLID_VOL", "FILTER_03_MIN", 2);
    Write_Opt_Real(nullptr, "SOLID_VOL", "FILTER_03_MAX", 1);
    Write_Opt_Int(nullptr, "SOLID_VOL", "DECIMALS", 1);
    Write_Opt_Bool(nullptr, "SOLID_VOL", "SAVE_RESULTS", true);
    std::vector<std::string> opened;
    // The opener is replaced so that the test starts no other program and can see what would be
    // opened. The old one is kept to be put back.
    const TResults_Opener old = Set_Volumetrics_Results_Opener([&](const std::string& f) { opened.push_back(f); });
    // Both names must receive the same results; the extension decides only whether the file is
    // opened afterwards.
    for (const std::string& name : {tmp.dir() + "vol.txt", tmp.dir() + "vol.sh"}) {
        Write_Opt_String(nullptr, "SOLID_VOL", "OUTPUT_FILE", name);
        Zb3D_Object w("", true, 100);
        ASSERT_TRUE(w.Generic_Volumetrics(w.DataNode, &solid, "Model"));
        pugi::xml_node outer = w.DataNode->Node.child("GROUP");
        EXPECT_STREQ(outer.attribute("Name").value(), "Volumetrics - Model");
        std::vector<std::string> lines;
        for (pugi::xml_node g : outer.children("GROUP")) lines.push_back(g.attribute("Name").value());
        const std::string units = " Cubic " + Project_XY_Units_Caption();
        // Values 0 and 1 lie within 0 to 1.5: 8 + 10 = 18 voxels, 18 * 24 = 432. DECIMALS formats
        // the limits, while the volume has no decimals here.
        EXPECT_EQ(lines, (std::vector<std::string>{"0.0 to 1.5 = 432" + units, "2.0 to 1.0 = 0" + units}));
        // Read in binary mode so that the carriage returns in the expected text are not translated
        // away.
        std::ifstream in(name, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(text, "Volumetrics - Model\r\n" + lines[0] + "\r\n" + lines[1] + "\r\n");
    }
    EXPECT_EQ(opened, (std::vector<std::string>{tmp.dir() + "vol.txt"}));
    // Must happen before the test ends, because the lambda refers to the local vector opened.
    Set_Volumetrics_Results_Opener(old);
}

TEST_F(Solid_Volumetrics, AStoppedCountIsAFailureAndWritesNothing)
{
    Write_Opt_Bool(nullptr, "SOLID_VOL", "FILTER_01", true);
    Write_Opt_Bool(nullptr, "SOLID_VOL", "SAVE_RESULTS", true);
    Write_Opt_String(nullptr, "SOLID_VOL", "OUTPUT_FILE", tmp.dir() + "stopped.txt");
    // Requested before the counts start, so both reports meet the abort at once and return false.
    Request_Global_Abort();
    Zb3D_Object w("", true, 100);
    EXPECT_FALSE(w.Generic_Volumetrics(w.DataNode, &solid, "Model"));
    EXPECT_FALSE(w.lithology_volumetrics(w.DataNode, &solid, "L", Units_Undefined, true, true, true, true));
    // Neither report may leave an empty or partial group behind, even though both had a node to
    // write to.
    EXPECT_FALSE(w.DataNode->Node.first_child());
    EXPECT_FALSE(std::ifstream(tmp.dir() + "stopped.txt").good());
    // Without this the next call would be stopped as well, and its result would say nothing about
    // a null solid.
    Clear_Global_Abort();
    EXPECT_TRUE(w.Generic_Volumetrics(w.DataNode, nullptr, "Model")) << "no solid writes nothing";
    EXPECT_FALSE(w.DataNode->Node.first_child());
}

}  // namespace
