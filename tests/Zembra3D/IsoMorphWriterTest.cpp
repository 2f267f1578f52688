// The scene writer's iso-shells and morph animations: the shells that are on, their ranges for
// constant models, one-digit opacities, the morph elements' children in order, the steps and
// the common geometry, all accepted by xmllint.

#include "Zembra3D/Zb3D_Object.h"

#include "modelling/Solid_Core.h"
#include "settings/Settings.h"
#include "tests/Zembra3D/Scene_Writer_Env.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

namespace {

// Checks the XML that the scene writer builds for iso-shells and for morph animations. The fixture
// supplies six numbered shells and a reader for colour ranges. Each test builds elements, inspects
// their nodes in memory, then saves the scene and runs xmllint on the file. The external tool is
// asked for only after the in-memory checks, so those run whether or not it is installed.
class Iso_Morph_Writer : public Scene_Writer_Env {
protected:
    // Takes shell numbers from 1 to 6, which the indexing below does not check. Shell n gets level
    // 10 * n, so shell 4 sits at 40, and only shell 2 has the flag that shows up as a wire frame.
    static std::vector<TIso_Shell> Shells(std::initializer_list<int> on)
    {
        std::vector<TIso_Shell> s(6);
        for (int n = 0; n < 6; ++n) {
            s[static_cast<std::size_t>(n)] = {false, "Shell " + std::to_string(n + 1), n == 1, 0x0000FF,
                                              0.72, 10.0 * (n + 1)};
        }
        for (int n : on) s[static_cast<std::size_t>(n - 1)].On = true;
        return s;
    }
    // pugixml reads a missing element as 0, and none of the expected bounds is 0, so an absent
    // range fails the comparison instead of passing by chance.
    static double Range_End(pugi::xml_node e, const char* which)
    {
        return e.child("COLOR_SCHEME").child("MIN_MAX_INTERVAL").child(which).text().as_double();
    }
    // Left without data: the value range is passed to IsoShells separately.
    TSolid model;
};

TEST_F(Iso_Morph_Writer, IsoShellsWriteTheShellsThatAreOn)
{
    Zb3D_Object w("", true, 100);
    TScene_Element* group = w.group(w.DataNode, "IsoShells");
    // Shell 1 is not in the list, yet it forms the element itself; the listed shells hang below it
    // as XISOSURFACE children.
    TScene_Element* first = w.IsoShells(group, "/data/m.VnMod", model, 0, 100, Shells({2, 4}), -1e27);
    pugi::xml_node e = first->Node;
    EXPECT_EQ(Children(e), (std::vector<std::string>{"NAME", "MODEL_NAME", "DRAW_TYPE", "COLOR_SCHEME", "SMOOTH_FILL",
                                                     "ISOLEVEL", "NULL_VALUE", "CAP_SCHEME", "TRANSPARENCY",
                                                     "XISOSURFACE", "XISOSURFACE"}));
    EXPECT_STREQ(e.child_value("NAME"), "Shell 1");
    // The folder is stripped from the model's path here, whereas the morph steps below keep the
    // full path.
    EXPECT_STREQ(e.child_value("MODEL_NAME"), "m.VnMod");
    EXPECT_STREQ(e.child("DRAW_TYPE").attribute("Draw_Type").value(), "dsSolid");
    EXPECT_STREQ(e.child("COLOR_SCHEME").attribute("Scheme").value(), "gcSolid");
    EXPECT_STREQ(e.child("CAP_SCHEME").attribute("Style").value(), "csContoured");
    EXPECT_DOUBLE_EQ(e.child("ISOLEVEL").text().as_double(), 10);
    EXPECT_STREQ(e.child_value("TRANSPARENCY"), "0.7");
    EXPECT_FALSE(e.child("ISOSTYLE"));
    std::vector<std::string> names;
    for (pugi::xml_node x : e.children("XISOSURFACE")) {
        names.push_back(x.child_value("NAME"));
        // The extra surfaces carry no MODEL_NAME or NULL_VALUE; those stand once, in the parent
        // element.
        EXPECT_EQ(Children(x), (std::vector<std::string>{"NAME", "DRAW_TYPE", "COLOR_SCHEME", "SMOOTH_FILL", "ISOLEVEL",
                                                         "CAP_SCHEME", "TRANSPARENCY"}));
        EXPECT_STREQ(x.attribute("Enabled").value(), "true");
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Shell 2", "Shell 4"}));
    // The first extra surface is shell 2, the one with the wire-frame flag, and the next is shell
    // 4 with level 10 * 4 = 40.
    EXPECT_STREQ(e.child("XISOSURFACE").child("DRAW_TYPE").attribute("Draw_Type").value(), "dsWireFrame");
    EXPECT_DOUBLE_EQ(e.child("XISOSURFACE").next_sibling("XISOSURFACE").child("ISOLEVEL").text().as_double(), 40);

    // Only the first shell on: no X iso-surfaces.
    Zb3D_Object one("", true, 100);
    EXPECT_FALSE(one.IsoShells(one.DataNode, "m.VnMod", model, 0, 100, Shells({}), -1e27)->Node.child("XISOSURFACE"));

    // Constant models: the widened ranges.
    struct TRange_Case {
        double g, lo, hi;
    };
    // The margin is a millionth of the value: 5 * 1e-6 = 0.000005 on either side. At 0 that would
    // vanish, so 1e-6 itself is used. At -5 the margin has to stay positive, or minimum and
    // maximum would change places.
    for (const TRange_Case& c : {TRange_Case{5, 4.999995, 5.000005}, TRange_Case{0, -1e-6, 1e-6},
                                 TRange_Case{-5, -5.000005, -4.999995}}) {
        Zb3D_Object k("", true, 100);
        pugi::xml_node s = k.IsoShells(k.DataNode, "m.VnMod", model, c.g, c.g, Shells({}), -1e27)->Node;
        EXPECT_NEAR(Range_End(s, "MINIMUM_VALUE"), c.lo, 1e-12) << c.g;
        EXPECT_NEAR(Range_End(s, "MAXIMUM_VALUE"), c.hi, 1e-12) << c.g;
    }
    // Opacities keep one significant digit.
    for (const auto& [opacity, text] : std::vector<std::pair<double, std::string>>{{0.72, "0.7"}, {0.05, "0.05"}, {1, "1"}}) {
        std::vector<TIso_Shell> s = Shells({});
        // Shell 1 supplies the element's own TRANSPARENCY, so changing its opacity is enough.
        s[0].Opacity = opacity;
        Zb3D_Object k("", true, 100);
        EXPECT_EQ(k.IsoShells(k.DataNode, "m.VnMod", model, 0, 1, s, -1e27)->Node.child_value("TRANSPARENCY"), text);
    }
    // The writer widens no extent.
    EXPECT_EQ(Min_Max(w, "X"), Min_Max(one, "X"));
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    const std::string file = tmp.dir() + "shells.Vn3D";
    ASSERT_TRUE(w.Save_To_File(file));
    EXPECT_TRUE(Xmllint_Ok(file));
}

TEST_F(Iso_Morph_Writer, MorphElementsHoldTheirChildrenStepsAndGeometry)
{
    // Set before the writer is made; the outline checks on the voxel elements further down depend
    // on it.
    Write_Opt_Bool(nullptr, "BLOCK_DIAGRAM", "VOXEL_BORDERS", true);
    Zb3D_Object w("", true, 100);
    // Designated initializers must follow the order in which the members are declared; members
    // left out take their defaults.
    TScene_Element* m = w.save_morph_model(w.DataNode, "Morph",
                                           {.Skin_Color = 0x00FF00,
                                            .G_Min = 1,
                                            .G_Max = 9,
                                            .C_Min = 0x112233,
                                            .C_Max = 0x445566,
                                            .Contour_Interval = 0.5,
                                            .Iso_Level = 3});
    // Steps are added between creating the element and finishing it, because children are appended
    // in call order and MODEL has to come after the last MODEL_STEP.
    w.add_morph_model_step(m, "/data/a.VnMod", 5);
    // A count of 0 is still written as a step of its own, with STEPS "0".
    w.add_morph_model_step(m, "/data/b.VnMod", 0);
    // The arguments come in triples, one value per axis, while the MODEL element groups its
    // children by axis. The ninth argument, 2.5, therefore ends up in Z_SPACING.
    w.morph_model_finish(m, 1, 2, 3, 4, 5, 6, 0.5, 1.5, 2.5);
    pugi::xml_node e = m->Node;
    EXPECT_EQ(Children(e), (std::vector<std::string>{"NAME", "DRAW_TYPE", "COLOR_SCHEME", "SMOOTH_FILL", "CAP_SCHEME",
                                                     "TRANSPARENCY", "MODEL_STEP", "MODEL_STEP", "MODEL"}));
    EXPECT_STREQ(e.child("DRAW_TYPE").attribute("Draw_Type").value(), "dsSolid");
    // Iso_Level was given as 3 above, but the morph element has no ISOLEVEL child.
    EXPECT_FALSE(e.child("ISOLEVEL"));
    EXPECT_STREQ(e.child("MODEL_STEP").attribute("MNAME").value(), "/data/a.VnMod");
    EXPECT_STREQ(e.child("MODEL_STEP").next_sibling().attribute("STEPS").value(), "0");
    pugi::xml_node model_element = e.child("MODEL");
    EXPECT_STREQ(model_element.attribute("Embedded").value(), "false");
    EXPECT_EQ(Children(model_element), (std::vector<std::string>{"X", "X_NODES", "X_SPACING", "Y", "Y_NODES",
                                                                 "Y_SPACING", "Z", "Z_NODES", "Z_SPACING"}));
    EXPECT_DOUBLE_EQ(model_element.child("Z_SPACING").text().as_double(), 2.5);

    // The borders setting is on for all three styles, yet only mtVoxels gets an enabled outline.
    for (const auto& [style, type, outline] : std::vector<std::tuple<int, std::string, std::string>>{
             {1, "mtVoxels", "true"}, {2, "mtPoints", "false"}, {0, "mtNone", "false"}}) {
        TScene_Element* v = w.save_morph_voxel_model(w.DataNode, "Voxels",
                                                     {.Draw_Type = dsHidden,
                                                      .G_Min = 1,
                                                      .G_Max = 9,
                                                      .C_Max = 255,
                                                      .Voxel_Style = style,
                                                      .Filter = true,
                                                      .Low_Filter = 2,
                                                      .High_Filter = 8});
        w.add_morph_model_step(v, "a.VnMod", 1);
        w.add_morph_model_step(v, "b.VnMod", 1);
        w.morph_model_finish(v, 0, 0, 0, 2, 2, 2, 1, 1, 1);
        // Unlike the surface morph, a voxel morph has no CAP_SCHEME. Its type, outline and filter
        // come before the first step, so they must be written when the element is created.
        EXPECT_EQ(Children(v->Node),
                  (std::vector<std::string>{"NAME", "DRAW_TYPE", "COLOR_SCHEME", "SMOOTH_FILL", "TRANSPARENCY",
                                            "MODEL_TYPE", "MODEL_OUTLINE_VOXEL", "FILTER", "MODEL_STEP", "MODEL_STEP",
                                            "MODEL"}));
        EXPECT_EQ(v->Node.child("MODEL_TYPE").attribute("Model_Type").value(), type);
        EXPECT_EQ(v->Node.child("MODEL_OUTLINE_VOXEL").attribute("Enabled").value(), outline);
    }
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    const std::string file = tmp.dir() + "morph.Vn3D";
    // The voxel elements were added to the same scene as the surface morph, so one file puts all
    // four before xmllint.
    ASSERT_TRUE(w.Save_To_File(file));
    EXPECT_TRUE(Xmllint_Ok(file));
}

}  // namespace
