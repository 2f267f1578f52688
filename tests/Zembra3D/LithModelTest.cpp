// The lithology model (type matching within 1e-6, hidden types, volume and mass in the
// project's units, LITH_TYPES read and written), the colour model (packed colours, the colour
// filter, the visible volume, COLOR_FILTER) and the volume, density and mass texts.

#include "Zembra3D/Zb3D_Lith_Model.h"

#include "Zembra3D/PatternTables.h"
#include "Zembra3D/Scene_Readers.h"
#include "settings/Settings.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/Zembra3D/Solid_Element.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// A solid element of tag with one row of voxels of the given spacing and values, and extra
// children after MODEL.
std::string Element(const char* tag, const std::vector<double>& values, const std::string& extra, double spacing = 10)
{
    // Lays the values along x with one cell in y and z, so voxel (k, 0, 0) holds values[k]. At the
    // default spacing of 10 a voxel is 10 x 10 x 10, which is where the 1000 per voxel in the
    // volume checks comes from.
    return Solid_Element_Xml(tag, static_cast<int>(values.size()), 1, 1, spacing,
                             [&](int x, int, int) { return values[x]; }, extra);
}

std::string Types(const std::vector<TLith>& liths)
{
    pugi::xml_document d;
    XML_Write_Lith(d.append_child("LITH_TYPES"), liths);
    std::ostringstream o;
    d.save(o, "");
    // pugixml's save puts an XML declaration first by default. Cutting at the element's own tag
    // leaves a fragment that can be nested inside a model element.
    return o.str().substr(o.str().find("<LITH_TYPES"));
}

template <class T>
std::unique_ptr<T> Read(const std::string& xml, T3DKey key)
{
    return Read_Solid_Item<T>(xml, key);
}

// A voxel counts as shown when its alpha is above zero. The flags follow the order of
// Colors.Alpha, which for these one-row models is compared with the values by x.
std::vector<bool> Shown(const T3DSolidModel& s)
{
    std::vector<bool> v;
    for (std::uint16_t a : s.Colors.Alpha) v.push_back(a > 0);
    return v;
}

// Sets up the project in metres, cubic metres and kilograms, so a test that wants other units has
// to set them before it reads a model. The base SetUp runs first because the lines after it use
// Project. The density unit is reset here since one test stores its own.
class Lith_Model : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Project->SetOutXYUnits(XY_UTM_Meters);
        Project->SetVolumeUnits(Volume_Cubic_Meters);
        Project->SetMassUnits(Mass_Kilograms);
        Write_Opt_String(nullptr, "LITH_TABLE", "DENSITY_UNITS", "");
    }
};

} // namespace

TEST_F(Lith_Model, Types_Are_Matched_Within_A_Millionth_And_Hidden_When_Off)
{
    // With type 2 on, 2.0000005 is 5e-7 away and matches, while 2.00001 is 1e-5 away and stays
    // hidden like a value with no type. The null value -1e27 is hidden as well.
    struct Case {
        const char* what;
        std::vector<double> values;
        std::vector<TLith> liths;
        std::vector<bool> shown;
    } cases[] = {
        {"type 2 off, 3 unlisted", {1, 2, 3, 1}, {{"A", 1, 0, true}, {"B", 2, 0, false}}, {true, false, false, true}},
        {"within 1e-6", {2.0000005, 2.00001, -1e27}, {{"B", 2, 0, true}}, {true, false, false}},
        {"the first of equal G values decides", {5}, {{"Off", 5, 0, false}, {"On", 5, 0, true}}, {false}},
    };
    for (const Case& c : cases) {
        auto s = Read<T3DLithModel>(Element("LITH_MODEL", c.values, Types(c.liths)), tdLithology);
        EXPECT_EQ(Shown(*s), c.shown) << c.what;
        const double shown = static_cast<double>(std::count(c.shown.begin(), c.shown.end(), true));
        // Hidden voxels add nothing: the first case shows two of four voxels and gives 2000, the
        // last shows none and gives 0.
        EXPECT_DOUBLE_EQ(s->Volume, shown * 1000) << c.what;
        EXPECT_EQ(s->Mass, 0) << "no density unit: " << c.what;
        for (std::size_t k = 0; k < c.values.size(); ++k)
            EXPECT_EQ(s->IsFilteredOut(static_cast<int>(k), 0, 0), !c.shown[k]) << c.what;
    }
}

TEST_F(Lith_Model, Volume_And_Mass_In_The_Project_Units)
{
    // One voxel of 3 x 3 x 3 feet is one cubic yard.
    Project->SetOutXYUnits(XY_UTM_Feet);
    Project->SetVolumeUnits(Volume_Cubic_Yards);
    auto feet = Read<T3DLithModel>(Element("LITH_MODEL", {1}, Types({{"A", 1, 2, true}}), 3), tdLithology);
    EXPECT_NEAR(feet->Volume, 1, 1e-9);
    // The type has density 2, yet the mass stays 0 because no density unit is set.
    EXPECT_EQ(feet->Mass, 0);

    // 2 t/m3 over two voxels of 1000 m3.
    Project->SetOutXYUnits(XY_UTM_Meters);
    Project->SetVolumeUnits(Volume_Cubic_Meters);
    Project->SetMassUnits(Mass_Tonnes);
    // The units go in before the read, because volume and mass are checked straight after it with
    // no recalculation in between.
    Write_Opt_String(nullptr, "LITH_TABLE", "DENSITY_UNITS", Units_Caption(Density_Tonnes_Per_Cubic_Meter));
    auto metres = Read<T3DLithModel>(
        Element("LITH_MODEL", {1, 1, 2}, Types({{"A", 1, 2, true}, {"B", 2, 3, false}})), tdLithology);
    // The voxel of the switched-off type B is left out of both sums. If it counted, they would be
    // 3000 and 7000.
    EXPECT_DOUBLE_EQ(metres->Volume, 2000);
    EXPECT_NEAR(metres->Mass, 4000, 1e-6);
}

TEST_F(Lith_Model, Density_Units_Caption_Texts)
{
    Project->SetMassUnits(Mass_Tonnes);
    // The mass starts at -1 so that the 0 expected below proves the call wrote it.
    double volume = 1000, mass = -1;
    std::string density, volume_text, mass_text;
    Density_Units_Caption(Units_Undefined, -1e27, Density_Tonnes_Per_Cubic_Meter, volume, mass, density, volume_text,
                          mass_text);
    EXPECT_EQ(density, "Density Units Undefined");
    EXPECT_EQ(mass_text, "[DENSITY UNDEFINED] Mass_Tonnes");
    EXPECT_EQ(mass, 0);
    EXPECT_EQ(volume_text, Format_With_Units(1000, Volume_Cubic_Meters));

    // The volume is passed in and converted in place: 27 cubic feet go in and 1 cubic yard comes
    // out.
    volume = 27;
    Project->SetVolumeUnits(Volume_Cubic_Yards);
    Project->SetMassUnits(Mass_Kilograms);
    Density_Units_Caption(XY_LCS_Feet, 1, Density_Kilograms_Per_Cubic_Meter, volume, mass, density, volume_text,
                          mass_text);
    EXPECT_NEAR(volume, 1, 1e-9);
    // One cubic yard is 0.764554857984 cubic metres, so at 1 kg per cubic metre the mass has the
    // same figure.
    EXPECT_NEAR(mass, 0.764554857984, 1e-9);
    EXPECT_EQ(density, Format_With_Units(1, Density_Kilograms_Per_Cubic_Meter));
    EXPECT_EQ(mass_text, Format_With_Units(mass, Mass_Kilograms));
    // Here the density itself is valid and just its unit is undefined, which is enough for the
    // undefined text.
    Density_Units_Caption(XY_LCS_Feet, 1, Units_Undefined, volume, mass, density, volume_text, mass_text);
    EXPECT_EQ(density, "Density Units Undefined");
}

TEST_F(Lith_Model, Lith_Types_Read_And_Written)
{
    const std::string xml = Element("LITH_MODEL", {1, 2}, Types({{"Sand", 1, 2.5, true}, {"Clay", 2, 0, true}}));
    auto s = Read<T3DLithModel>(xml, tdLithology);
    ASSERT_EQ(s->Lith.size(), 2u);
    EXPECT_EQ(s->Lith[0].Name, "Sand");
    EXPECT_EQ(s->Lith[0].Density, 2.5);
    // A type switched off is written so, after the model's children.
    s->Lith[1].Enabled = false;
    pugi::xml_document off;
    s->XMLWrite(off);
    pugi::xml_node l = off.first_child().child("LITH_TYPES").last_child();
    EXPECT_STREQ(l.attribute("Enabled").value(), "false");
    EXPECT_STREQ(off.first_child().child("LITH_TYPES").previous_sibling().name(), "MODEL_OUTLINE_VOXEL");

    // Without types the reader refuses the element; a G value that is not a number raises.
    pugi::xml_document bare;
    // An empty LITH_TYPES makes XMLRead return false, whereas the malformed GValue below ends in
    // an exception.
    ASSERT_TRUE(bare.load_string(Element("LITH_MODEL", {1}, "<LITH_TYPES/>").c_str()));
    T3DLithModel none(tdLithology, "", nullptr);
    EXPECT_FALSE(none.XMLRead(bare.first_child()));
    pugi::xml_document bad;
    ASSERT_TRUE(bad.load_string(
        Element("LITH_MODEL", {1}, "<LITH_TYPES><LITH NAME=\"X\" GValue=\"x\"/></LITH_TYPES>").c_str()));
    T3DLithModel raising(tdLithology, "", nullptr);
    EXPECT_ANY_THROW(raising.XMLRead(bad.first_child()));
}

TEST_F(Lith_Model, The_Loader_Makes_The_Items_By_Kind)
{
    pugi::xml_document d;
    // Three elements go in: a lithology model with a type, a colour model, and a lithology model
    // without types. Reading still returns true when the last one is refused, and the roots keep
    // the document's order.
    ASSERT_TRUE(d.load_string(("<GROUP>" + Element("LITH_MODEL", {1}, Types({{"A", 1, 0, true}})) +
                               Element("COLOR3D", {255}, "") + Element("LITH_MODEL", {1}, "") + "</GROUP>")
                                  .c_str()));
    TScene_Memory_Tree tree;
    TWorldDim dim;
    Init_Scene_Extents(dim);
    EXPECT_TRUE(Read_Scene_Items(d.first_child(), tree, nullptr, dim));
    // The lithology model without types is dropped.
    ASSERT_EQ(tree.Roots().size(), 2u);
    EXPECT_TRUE(dynamic_cast<T3DLithModel*>(tree.Roots()[0]->Item()));
    auto* colours = dynamic_cast<T3DColorModel*>(tree.Roots()[1]->Item());
    ASSERT_TRUE(colours);
    EXPECT_EQ(colours->Color(0, 0, 0).Red, 1);
    EXPECT_DOUBLE_EQ(colours->Volume(), 1000);
}

TEST_F(Lith_Model, Colour_Model_Colours_And_Filter)
{
    // Red is the low byte, green is multiplied by 256 and blue by 65536, so 16711680 = 255 * 65536
    // is pure blue. The row holds red, blue, black, grey 128, a red one step darker and a null.
    const std::vector<double> values = {255, 16711680, 0, 128 + 256 * 128 + 65536 * 128, 254, -1e27};
    auto s = Read<T3DColorModel>(Element("COLOR3D", values, ""), td3DColor);
    EXPECT_EQ(s->FToleranceRange, 10);
    EXPECT_FALSE(s->FColorFilter);
    const T3DColor red = s->Color(0, 0, 0), blue = s->Color(1, 0, 0);
    EXPECT_EQ((std::vector<float>{red.Red, red.Green, red.Blue}), (std::vector<float>{1, 0, 0}));
    EXPECT_EQ((std::vector<float>{blue.Red, blue.Green, blue.Blue}), (std::vector<float>{0, 0, 1}));
    // With the filter off, black (0) is shown like any other colour and just the null is hidden.
    EXPECT_EQ(Shown(*s), (std::vector<bool>{true, true, true, true, true, false}));
    // 63 has all six low bits set, so the face towards the visible blue neighbour at x = 1 counts
    // as exposed too.
    EXPECT_EQ(s->ExposedFaces(0, 0, 0), 63);

    struct Case {
        TColor colour;
        int tolerance;
        bool include;
        std::vector<bool> shown;
    } cases[] = {
        // Threshold 422: black is about 441.7 away from white, grey 128 about 220.
        {0xFFFFFF, 100, true, {true, true, false, true, true, false}},
        {0x0000FF, 0, true, {true, false, false, false, false, false}},
        {0x0000FF, 1, false, {false, true, true, true, false, false}},
    };
    // Against white, red and blue are about 360.6 away and pass the 422 threshold. Tolerance 0
    // keeps the exact colour, so 254 drops out. With FInclude false and tolerance 1 the match is
    // turned round: 255 and 254 are hidden, the others shown, and the null stays hidden.
    for (const Case& c : cases) {
        s->SetSelectColor(c.colour);
        s->FToleranceRange = c.tolerance;
        s->FInclude = c.include;
        s->FColorFilter = true;
        // Applies the fields set above to the alphas, so it has to come after them and before
        // Shown and Volume are read.
        s->UpdateGridColors();
        EXPECT_EQ(Shown(*s), c.shown) << c.colour << " " << c.tolerance;
        const double shown = static_cast<double>(std::count(c.shown.begin(), c.shown.end(), true));
        EXPECT_DOUBLE_EQ(s->Volume(), shown * 1000);
    }

    // The filter is written back and read again.
    pugi::xml_document out;
    // The model still carries the filter of the last case (red, tolerance 1, excluding), and the
    // checks below rely on that. Reordering the cases changes what is expected here.
    s->XMLWrite(out);
    pugi::xml_node f = out.first_child().child("COLOR_FILTER");
    EXPECT_STREQ(f.attribute("Enabled").value(), "true");
    EXPECT_STREQ(f.attribute("Range").value(), "1");
    auto again = Read<T3DColorModel>([&] {
        std::ostringstream o;
        out.save(o, "");
        return o.str();
    }(), td3DColor);
    EXPECT_TRUE(again->FColorFilter);
    EXPECT_FALSE(again->FInclude);
    EXPECT_EQ(again->FToleranceRange, 1);
    EXPECT_EQ(again->SelectColor(), 0x0000FFu);
    // The float form of the selected colour is restored on reading too, with the red byte 255
    // giving 1.
    EXPECT_EQ(again->FColor3D.Red, 1);
}
