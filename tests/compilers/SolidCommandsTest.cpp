// The solid displays: a solid file or model put into a scene by the colour scheme and the
// block-diagram options, the solid diagrams' model phase by command (builders not registered
// fail as not available), their lithology filters, the stratigraphic
// volumetrics of single-precision voxels, and the animation frame of command 903.

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "compilers/solid/Solid_Commands.h"
#include "core/File_Paths.h"
#include "modelling/Solid_Core.h"
#include "platform/Dialogs.h"
#include "settings/Devavu.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

// A 3 x 2 x 4 model of the given values, cycled over the voxels.
void Fill(TSolid& s, const std::vector<float>& values)
{
    s.X_Min = 100, s.Y_Min = 200, s.Z_Min = 300;
    s.X_Spacing = 1, s.Y_Spacing = 2, s.Z_Spacing = 3;
    s.X_Nodes = 3, s.Y_Nodes = 2, s.Z_Nodes = 4;
    s.X_Max = 102, s.Y_Max = 202, s.Z_Max = 309;
    s.Initialize(0);
    int k = 0;
    for (int x = 0; x < 3; ++x)
        for (int y = 0; y < 2; ++y)
            for (int z = 0; z < 4; ++z) s.Save_Node(x, y, z, values[static_cast<std::size_t>(k++) % values.size()]);
    s.Get_G_Range(s.g_min, s.g_max);
}

class Solid_Commands_Env : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Open_Database();
        Sql("DELETE FROM LithType; INSERT INTO LithType (Name, GValue, Density, ShowInLegend) VALUES "
            "('Sand', 1, 1.8, 1), ('Silt', 2, 2.0, 1), ('Clay', 3, 2.2, 1)");
        Write_Opt_Double(nullptr, "LEGEND_3D_GENERIC", "G_MIN", -5);
        Write_Opt_Double(nullptr, "LEGEND_3D_GENERIC", "G_MAX", -4);
    }
    static void Set(const char* section, const char* key, const std::string& value)
    {
        Write_Opt_String(nullptr, section, key, value);
    }
    bool Said(const std::string& part) const
    {
        return log.Has(part) || (Devavu && Devavu->Memo_Text().find(part) != std::string::npos);
    }
    std::string Save(const std::vector<float>& values, const std::string& name)
    {
        TSolid s;
        Fill(s, values);
        const std::string file = folder + name;
        EXPECT_TRUE(s.Save_Model(file));
        return file;
    }
    std::pair<double, double> Legend_Range() const
    {
        return {Read_Opt_Float("LEGEND_3D_GENERIC", "G_MIN", 0), Read_Opt_Float("LEGEND_3D_GENERIC", "G_MAX", 0)};
    }
    // The first element under the scene's data group, after a display of the file.
    pugi::xml_node Display(const std::string& file, bool expect = true)
    {
        scene = std::make_unique<Zb3D_Object>("", true, 194);
        TSolid_To_Zb3D_Compiler c;
        c.Command = 194;
        c.Solid_Name = file;
        c.Zb3D = scene.get();
        EXPECT_EQ(c.Process(), expect);
        return scene->DataNode->Node.first_child();
    }
    void Open_Executor(TOutput_Services outputs)
    {
        TExecutor_Services s;
        Solid_Commands::Install_Executor_Services(s);
        Swap_Executor(Solid_Commands::Register_Commands, std::move(s), std::move(outputs));
    }
    std::unique_ptr<Zb3D_Object> scene;

};

using Solid_Display = Solid_Commands_Env;
using Solid_Diagram = Solid_Commands_Env;

TEST_F(Solid_Display, AnAllNullSolidIsRefusedAndTheLegendKeepsItsRange)
{
    TSolid s;
    Fill(s, {Null_Voxel});
    scene = std::make_unique<Zb3D_Object>("", true, 194);
    TSolid_To_Zb3D_Compiler c;
    c.Load_Solid = false;
    c.Free_Solid = false;
    c.Solid = &s;
    c.Solid_Name = "/d/empty.VnMod";
    c.Zb3D = scene.get();
    EXPECT_FALSE(c.Process());
    EXPECT_TRUE(log.Has("Warning: Unable to display solid model: \"/d/empty.VnMod\".  All nodes are null."));
    EXPECT_FALSE(scene->DataNode->Node.first_child());
    EXPECT_EQ(Legend_Range(), std::make_pair(-5.0, -4.0));
    // Kept by the caller, the solid is still there.
    EXPECT_EQ(s.X_Nodes, 3);
    // Read back from its file, an all-null solid has no range at all; it is refused the same.
    log.Lines.clear();
    const std::string file = Save({Null_Voxel}, "nulls.VnMod");
    EXPECT_FALSE(Display(file, false));
    EXPECT_TRUE(log.Has("All nodes are null.")) << file;
    EXPECT_EQ(Legend_Range(), std::make_pair(-5.0, -4.0));
}

TEST_F(Solid_Display, InBatchModeTheAnimationRangeHoldsWhenItIsARange)
{
    struct TCase {
        bool batch;
        const char *lo, *hi;
        std::pair<double, double> range;
    };
    const std::string file = Save({10, 20, 30}, "graded.VnMod");
    const TCase cases[] = {
        {true, "0", "100", {0, 100}},
        {true, "-1", "-1", {10, 30}},
        {false, "0", "100", {10, 30}},
    };
    for (const TCase& c : cases) {
        Set_Dialog_Batch_Mode(c.batch);
        Set("ANIMATE_3D", "G_MIN", c.lo);
        Set("ANIMATE_3D", "G_MAX", c.hi);
        Display(file);
        EXPECT_EQ(Legend_Range(), c.range) << c.batch << " " << c.lo;
    }
}

TEST_F(Solid_Display, TheSchemeAndTheBlockDiagramOptionsChooseTheItem)
{
    struct TCase {
        int scheme;
        const char* voxel_style;
        const char* isosurface;
        const char* tag;
        TModelType model;
    };
    const std::string file = Save({1, 2, 3}, "types.VnMod");
    const TCase cases[] = {
        {0, "1", "0", "MODEL3D", mtVoxels},
        {0, "2", "0", "MODEL3D", mtPoints},
        {0, "0", "0", "MODEL3D", mtNone},
        {0, "7", "0", "MODEL3D", mtNone},
        {0, "1", "1", "ISOSURFACE", mtNone},
        {5, "1", "0", "LITH_MODEL", mtVoxels},
        // The colour model ignores the iso-surface and is named by the file alone.
        {12, "1", "1", "COLOR3D", mtVoxels},
    };
    for (const TCase& c : cases) {
        Write_Opt_Int(nullptr, "MODPLOT", "COLOR_SCHEME", c.scheme);
        Set("BLOCK_DIAGRAM", "VOXEL_STYLE", c.voxel_style);
        Set("BLOCK_DIAGRAM", "ISOSURFACE", c.isosurface);
        const pugi::xml_node item = Display(file);
        EXPECT_STREQ(item.name(), c.tag) << c.scheme << " " << c.voxel_style;
        if (c.scheme == 12) EXPECT_STREQ(item.child_value("NAME"), "types.VnMod");
        if (std::string(c.tag) == "ISOSURFACE") continue;
        double size = 0, width = 0;
        EXPECT_EQ(XML_Read_Model_Type(item.child("MODEL_TYPE"), size, width), c.model) << c.scheme << c.voxel_style;
    }
}

TEST_F(Solid_Display, AnIsoMeshFamilyWithASpacingBelowOneIsRefusedAndTheOthersDrawn)
{
    const std::string file = Save({0, 10, 20, 30}, "mesh.VnMod");
    Set("BLOCK_DIAGRAM", "ISOMESH", "1");
    Set("BLOCK_DIAGRAM", "ISOMESH_CUTOFF_LEVEL", "15");
    Set("BLOCK_DIAGRAM", "ISOMESH_PLOT_HORIZONTALS", "1");
    Set("BLOCK_DIAGRAM", "ISOMESH_HORIZONTAL_SPACING", "0");
    Set("BLOCK_DIAGRAM", "ISOMESH_EAST_WEST", "1");
    Set("BLOCK_DIAGRAM", "ISOMESH_EAST_WEST_SPACING", "1");
    const pugi::xml_node item = Display(file);
    EXPECT_STREQ(item.name(), "MODEL3D");
    EXPECT_TRUE(log.Has("Warning: The iso-mesh horizontal spacing is below 1; those isolines are not drawn."));
    const pugi::xml_node mesh = scene->DataNode->Node.find_child_by_attribute("GROUP", "Name", "Iso-Mesh");
    ASSERT_TRUE(mesh);
    EXPECT_FALSE(mesh.find_child_by_attribute("GROUP", "Name", "Horizontal Isolines").first_child());
    EXPECT_TRUE(mesh.find_child_by_attribute("GROUP", "Name", "East/West Isolines"));
}

TEST_F(Solid_Diagram, TheLithologyFiltersFollowTheCommand)
{
    struct TCase {
        std::uint32_t command;
        bool block_filter;
        std::map<std::string, std::string> enabled;
    };
    Set("LITHOMOD", "G_FILTER", "1");
    Set("LITHOMOD", "G_FILTER_MIN", "1.5");
    Set("LITHOMOD", "G_FILTER_MAX", "3");
    Set("BLOCK_DIAGRAM", "FILTER_MIN", "0");
    Set("BLOCK_DIAGRAM", "FILTER_MAX", "1");
    const TCase cases[] = {
        {450, false, {{"Sand", "false"}, {"Silt", "true"}, {"Clay", "true"}}},
        // 450 with the block filter on: its bounds are the ones in force.
        {450, true, {{"Sand", "true"}, {"Silt", "false"}, {"Clay", "false"}}},
        // 875 takes the full range of the project's types whatever LITHOMOD says.
        {875, false, {{"Sand", "true"}, {"Silt", "true"}, {"Clay", "true"}}},
        // Other commands keep the LITHOMOD bounds with the block filter on.
        {693, true, {{"Sand", "false"}, {"Silt", "true"}, {"Clay", "true"}}},
    };
    for (const TCase& c : cases) {
        Set("BLOCK_DIAGRAM", "FILTER", c.block_filter ? "1" : "0");
        scene = std::make_unique<Zb3D_Object>("", true, c.command);
        TSolid_Diagram_Compiler d(lttStrat, scene.get(), nullptr, true);
        d.Command = c.command;
        d.aSolid = std::make_unique<TSolid>();
        Fill(*d.aSolid, {1, 2, 3});
        d.g_min = 1, d.g_max = 3;
        ASSERT_TRUE(d.Show_Lithology_Solid("Lith"));
        std::map<std::string, std::string> enabled;
        for (pugi::xml_node l : scene->DataNode->Node.child("LITH_MODEL").child("LITH_TYPES").children("LITH"))
            enabled[l.attribute("NAME").value()] = l.attribute("Enabled").value();
        EXPECT_EQ(enabled, c.enabled) << c.command << " " << c.block_filter;
    }
}

TEST_F(Solid_Diagram, TheModelPhaseByCommandAndItsFailures)
{
    const std::string file = Save({1, 2, 3}, "pm.VnMod");
    Set("SYS", "PROJECT_MANAGER_SOLID", file);
    Set("SOLIDDISPLAY", "OUTPUT_3D_GROUP", "Shown");
    // The rows of builders that are not registered.
    Unregister_E2_Builder("Get_Cave_Solid");
    Unregister_E2_Builder("Get_Idata_Solid");
    struct TCase {
        std::uint32_t command;
        int scheme;
        bool ok;
        const char* item;
        std::vector<std::string> said;
    };
    const TCase cases[] = {
        {693, 5, true, "LITH_MODEL", {}},
        {693, 12, true, "COLOR3D", {}},
        {693, 0, true, "MODEL3D", {}},
        {136, 0, false, nullptr, {"Error: The model builder of this command is not available yet.", "Error: Solid model was not created."}},
        {347, 0, false, nullptr, {"Error: The model builder of this command is not available yet.", "Error: Solid model was not created."}},
    };
    for (const TCase& c : cases) {
        Write_Opt_Int(nullptr, "MODPLOT", "COLOR_SCHEME", c.scheme);
        scene = std::make_unique<Zb3D_Object>("", true, c.command);
        TSolid_Diagram_Compiler d(lttStrat, scene.get(), nullptr, true);
        EXPECT_EQ(d.Process(c.command), c.ok) << c.command;
        EXPECT_FALSE(d.aSolid) << "the model is freed";
        const pugi::xml_node item = scene->DataNode->Node.first_child();
        if (c.item) {
            EXPECT_STREQ(item.name(), c.item) << c.command << " " << c.scheme;
            const std::string name = *item.child_value("NAME") ? item.child_value("NAME") : item.attribute("Name").value();
            EXPECT_EQ(name, "Shown");
        } else {
            EXPECT_FALSE(item) << c.command;
        }
        for (const std::string& s : c.said) EXPECT_TRUE(Said(s)) << s;
    }
    // Without the 3D flag the model is still made and its range written; the scene is untouched.
    Write_Opt_Double(nullptr, "LEGEND_3D_GENERIC", "G_MIN", -5);
    TSolid_Diagram_Compiler d(lttStrat, nullptr, nullptr, false);
    EXPECT_TRUE(d.Process(693));
    EXPECT_EQ(Legend_Range(), std::make_pair(1.0, 3.0));
}

TEST_F(Solid_Diagram, StratVolumetricsCountSingleVoxelsOfNonIntegerGValues)
{
    Sql("DELETE FROM StratType; INSERT INTO StratType (Name, GValue, Density, ShowInLegend) VALUES "
        "('Sand', 2.7, 1.8, 1), ('Clay', 5.3, NULL, 1), ('Hidden', 7.1, 2, 0)");
    Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
    TProjectUnitFields u = proj->Unit_Fields();
    u.Volume = Volume_Cubic_Meters;
    u.Mass = Mass_Kilograms;
    proj->Set_Unit_Fields(u);
    Set("STRAT_TABLE", "DENSITY_UNITS", Units_Caption(Density_Grams_Per_Cubic_Centimeter));
    struct TCase {
        bool all;
        std::vector<std::string> groups;
    };
    for (const TCase& c : {TCase{false, {"Sand", "Clay"}}, TCase{true, {"Sand", "Clay", "Hidden"}}}) {
        Set("STRATMOD", "ALL_STRATA_TYPES", c.all ? "1" : "0");
        scene = std::make_unique<Zb3D_Object>("", true, 1022);
        TSolid_Diagram_Compiler d(lttStrat, scene.get(), nullptr, true);
        d.aSolid = std::make_unique<TSolid>();
        // 24 voxels of 6 cubic metres: 2.7 and 5.3 ten times each, 7.1 four times.
        Fill(*d.aSolid, {2.7f, 5.3f, 2.7f, 5.3f, 7.1f, 2.7f, 5.3f, 2.7f, 5.3f, 7.1f, 2.7f, 5.3f});
        d.Add_Strat_Solid_Volumetrics();
        const pugi::xml_node v = scene->DataNode->Node.find_child_by_attribute("GROUP", "Name", "Volumetrics");
        ASSERT_TRUE(v);
        std::vector<std::string> names;
        std::map<std::string, std::vector<std::string>> lines;
        for (pugi::xml_node g : v.children("GROUP")) {
            names.push_back(g.attribute("Name").value());
            for (pugi::xml_node i : g.children("INFO")) lines[names.back()].push_back(i.text().as_string());
        }
        EXPECT_EQ(names, c.groups);
        const auto number = [](const std::string& line, const char* head) {
            EXPECT_EQ(line.rfind(head, 0), 0u) << line;
            std::string n = line.substr(std::string(head).size());
            n.erase(std::remove(n.begin(), n.end(), ','), n.end());
            return std::stod(n);
        };
        EXPECT_DOUBLE_EQ(number(lines["Sand"].at(0), "Volume = "), 60);
        // 60 m3 at 1.8 g/cc.
        EXPECT_DOUBLE_EQ(number(lines["Sand"].at(1), "Mass = "), 108000) << lines["Sand"].at(1);
        EXPECT_DOUBLE_EQ(number(lines["Clay"].at(0), "Volume = "), 60);
        EXPECT_EQ(lines["Clay"].at(1), "Mass = [DENSITY UNDEFINED] Mass_Kilograms");
        if (c.all) EXPECT_DOUBLE_EQ(number(lines["Hidden"].at(0), "Volume = "), 24);
    }
}

TEST_F(Solid_Diagram, WithoutThe3DFlagTheLithologyModelIsLoadedAndNoSceneIsMade)
{
    const std::string file = Save({1, 2, 3}, "lith.VnMod");
    Set("LITHOMOD", "CREATE_NEW_SOLID", "0");
    Set("LITHOMOD", "INPUT_SOLID", file);
    Open_Executor({});
    Set("GENERAL", "CREATE_3D", "0");
    EXPECT_TRUE(Run(450)) << Devavu->Memo_Text();
    EXPECT_EQ(Legend_Range(), std::make_pair(1.0, 3.0));
    EXPECT_FALSE(Said("not built yet"));
}

// The lithology model a new run of 450 would write is the file its overwrite question names;
// an existing model that is only read, and the other diagrams, name none.
TEST_F(Solid_Diagram, TheLithologyModelToBeMadeIsTheRowsOwnOutputFile)
{
    Open_Executor({});
    const TCommand_Row* row = Command_Registry().Find(450);
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(row->Output_Files);
    Set("LITHOMOD", "OUTPUT_SOLID", tmp.file("Demo-Lith.VnMod"));
    const struct {
        int command;
        const char* create_new;
        std::vector<std::string> files;
    } cases[] = {{450, "1", {tmp.file("Demo-Lith.VnMod")}}, {450, "0", {}}, {136, "1", {}}};
    for (const auto& c : cases) {
        Set("LITHOMOD", "CREATE_NEW_SOLID", c.create_new);
        TMaster_Compiler run;
        run.Command = c.command;
        EXPECT_EQ(row->Output_Files(run), c.files) << c.command << " " << c.create_new;
    }
}

TEST_F(Solid_Diagram, AnAnimationFrameIsTheSolidsSceneWithItsExtrasRenderedFromTheTemporaryFile)
{
    struct TCall {
        std::string scene;
        bool as_frame = false;
        bool file_there = false;
    };
    std::vector<TCall> renders;
    int extras = 0;
    bool extras_ok = true;
    TOutput_Services s;
    s.Add_3D_Extras = [&](Zb3D_Object& scene, int command, TSuperGrid*, bool) {
        ++extras;
        EXPECT_EQ(command, 903);
        EXPECT_TRUE(scene.DataNode->Node.child("MODEL3D") || scene.DataNode->Node.child("ISOSURFACE"));
        return extras_ok;
    };
    s.Render_Scene_To_PNG = [&](int, const std::string& file, bool as_frame, const std::string&, Zb3D_Object*) {
        renders.push_back({file, as_frame, std::filesystem::exists(file)});
        return true;
    };
    Open_Executor(std::move(s));
    Set("ANIMATOR", "SOLID_NAME", Save({1, 2, 3}, "frame.VnMod"));
    EXPECT_TRUE(Run(903)) << Devavu->Memo_Text();
    ASSERT_EQ(renders.size(), 1u);
    EXPECT_TRUE(renders[0].as_frame);
    EXPECT_TRUE(renders[0].file_there);
    EXPECT_EQ(Extract_File_Name(renders[0].scene), "Temp.Vn3D");
    EXPECT_TRUE(Said("Rendering " + folder + "frame.VnMod"));
    // Failing extras leave no frame; a missing solid runs neither.
    extras_ok = false;
    EXPECT_FALSE(Run(903));
    EXPECT_EQ(renders.size(), 1u);
    EXPECT_EQ(extras, 2);
    Set("ANIMATOR", "SOLID_NAME", folder + "none.VnMod");
    EXPECT_FALSE(Run(903));
    EXPECT_EQ(extras, 2);
}

}  // namespace
