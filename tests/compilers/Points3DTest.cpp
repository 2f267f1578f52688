// The 3D points of a datasheet: the size and colour methods as one table (fixed, column,
// variable, range table, colour table), cubes and spheres with the vertical scaler, labels,
// the simple settings, connectors to a fixed elevation or to a grid (none when the grid does
// not load), the points extra and row 540 through the executor.

#include "compilers/scenecontent/Points_3D.h"
#include "compilers/scenecontent/Scene_Content_Commands.h"
#include "compilers/common/Scene_Extras.h"

#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3D_Object.h"
#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "datasheet/MiscTables.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/VN_Grid.h"
#include "settings/Color_Helpers.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

namespace {

struct TShown {
    double x, h, v;
    TColor c;
    bool operator==(const TShown&) const = default;
};

std::ostream& operator<<(std::ostream& o, const TShown& s)
{
    return o << "(" << s.x << " r" << s.h << "/" << s.v << " c" << s.c << ")";
}

double Child_Float(pugi::xml_node n, const char* name) { return n.child(name).text().as_double(); }

class Points_3D_Env : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Open_Database();
        // A 2D size of 100: percentages are model units.
        Write_Opt_Bool(nullptr, "SYS", "USE_CUSTOM_SIZE", true);
        Write_Opt_Double(nullptr, "SYS", "CUSTOM_DIAGRAM_SIZE", 100);
        Set("XYZG_INPUT", {{"X_COLUMN", "2"}, {"Y_COLUMN", "3"}, {"Z_COLUMN", "4"}});
        sheet.Define_Column(2, "X", ctXY, Project_Out_XY_Units(), taRightJustify);
        sheet.Define_Column(3, "Y", ctXY, Project_Out_XY_Units(), taRightJustify);
        sheet.Define_Column(4, "Z", ctZVALUE, Project_Out_Z_Units(), taRightJustify);
        sheet.Define_Column(5, "G", ctTEXT, Units_Undefined, taRightJustify);
        sheet.Define_Column(6, "Color", ctTEXT, Units_Undefined, taRightJustify);
        sheet.Define_Column(7, "Label", ctTEXT, Units_Undefined, taLeftJustify);
        sheet.Define_Column(8, "Same", ctTEXT, Units_Undefined, taRightJustify);
        const std::vector<std::vector<std::string>> rows = {
            {"0", "0", "10", "1", "255", "a", "4"}, {"10", "0", "20", "3", "65280", " ", "4"},
            {"20", "0", "30", "5", "", "c", "4"}};
        sheet.SetRowCount(sheet.FixedRows() + 4);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                sheet.Add(2 + static_cast<int>(c), sheet.FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    bool Said(const std::string& part) const
    {
        return log.Has(part) || (Devavu && Devavu->Memo_Text().find(part) != std::string::npos);
    }
    static void Set(const char* section, const std::map<std::string, std::string>& values)
    {
        for (const auto& [k, v] : values) Write_Opt_String(nullptr, section, k, v);
    }
    // A fresh POINTS_3D section with the values, run over the sheet into a new scene.
    bool Draw(const std::map<std::string, std::string>& values)
    {
        for (const char* key : {"SIMPLE", "SYMBOL_TYPE", "TABLE_BASED", "LOOKUP_COLUMN", "TABLE_NAME", "SIZING_METHOD",
                                "FIXED_SIZE", "SIZE_COLUMN", "SIZE_G_COLUMN", "MIN_SIZE", "MAX_SIZE", "COLOR_METHOD",
                                "FIXED_COLOR", "COLOR_COLUMN", "COLOR_G_COLUMN", "MIN_COLOR", "MAX_COLOR",
                                "COLOR_TABLE_COLUMN", "COLOR_TABLE_NAME", "INCLUDE_LABELS", "LABEL_COLUMN",
                                "INCLUDE_CONNECTORS", "CONNECTOR_TYPE", "FIXED_CONNECTOR_ELEVATION",
                                "CONNECTOR_ELEVATION", "INPUT_GRID", "CONNECTOR_RADIUS", "CONE_RADIUS"})
            Write_Opt_String(nullptr, "POINTS_3D", key, "0");
        Write_Opt_String(nullptr, "POINTS_3D", "VERTICAL_SCALER", "1");
        Set("POINTS_3D", values);
        scene = std::make_unique<Zb3D_Object>("", true, 540);
        TGU_Points3D p(&sheet);
        p.Zb3D = scene.get();
        return p.ProcessMe();
    }
    pugi::xml_node Top() const { return scene->DataNode->Node.parent().find_child_by_attribute("GROUP", "", ""); }
    // The element of the tag anywhere in the scene.
    pugi::xml_node Find(const char* tag) const
    {
        return scene->Document().find_node([&](pugi::xml_node n) { return std::string(n.name()) == tag; });
    }
    std::vector<TShown> Spheres() const
    {
        std::vector<TShown> out;
        for (pugi::xml_node s : Find("OBLATES").children("SPHERE")) {
            pugi::xml_node r = s.child("RADIUS");
            out.push_back({Child_Float(s.child("VERTEX_3D"), "X"), r.text().as_double(),
                           r.next_sibling("RADIUS").text().as_double(), XML_Read_Color(s.child("COLOR"))});
        }
        return out;
    }
    template <class T>
    std::unique_ptr<T> Table(const std::string& name, const std::vector<std::map<std::string, double>>& rows)
    {
        auto t = std::make_unique<T>();
        t->LoadTableDefinition(name, &dm->dmConnection);
        t->Open();
        double order = 0;
        for (const auto& row : rows) {
            t->DataSet->Append();
            t->DataSet->FieldByName("SortOrder").SetValue(TVariant(++order));
            for (const auto& [k, v] : row) t->DataSet->FieldByName(k).SetValue(TVariant(v));
            t->DataSet->Post();
        }
        return t;
    }
    void Open_Executor(TOutput_Services outputs)
    {
        Swap_Executor(Scene_Content_Commands::Register_Commands, {}, std::move(outputs));
    }

    TSuperGrid sheet;
    std::unique_ptr<Zb3D_Object> scene;

};

TEST_F(Points_3D_Env, SizeAndColourMethods)
{
    Table<T3DPointMapRange>("Dots", {{{"Minimum", 0}, {"Maximum", 4}, {"DisplaySize", 1}, {"Color", 10}},
                                     {{"Minimum", 2}, {"Maximum", 4.5}, {"DisplaySize", 2}, {"Color", 20}}});
    Table<TMinMaxColor>("Bands", {{{"MinValue", 0}, {"MaxValue", 2}, {"Color", 1}},
                                  {{"MinValue", 2}, {"MaxValue", 6}, {"Color", 2}},
                                  {{"MinValue", 1}, {"MaxValue", 10}, {"Color", 3}}});
    const TColor mid = Interpolate_Color(3, 1, 5, 0, 255);
    struct TCase {
        const char* name;
        std::map<std::string, std::string> options;
        std::vector<TShown> shown;
    };
    const std::vector<TCase> cases = {
        {"fixed", {{"FIXED_SIZE", "2"}, {"FIXED_COLOR", "123"}, {"VERTICAL_SCALER", "3"}},
         {{0, 2, 6, 123}, {10, 2, 6, 123}, {20, 2, 6, 123}}},
        {"columns: a missing colour is 0",
         {{"SIZING_METHOD", "1"}, {"SIZE_COLUMN", "5"}, {"COLOR_METHOD", "1"}, {"COLOR_COLUMN", "6"}},
         {{0, 1, 1, 255}, {10, 3, 3, 65280}, {20, 5, 5, 0}}},
        {"columns: a row without its size is skipped", {{"SIZING_METHOD", "1"}, {"SIZE_COLUMN", "6"}},
         {{0, 255, 255, 0}, {10, 65280, 65280, 0}}},
        {"variable",
         {{"SIZING_METHOD", "2"}, {"SIZE_G_COLUMN", "5"}, {"MIN_SIZE", "1"}, {"MAX_SIZE", "3"}, {"COLOR_METHOD", "2"},
          {"COLOR_G_COLUMN", "5"}, {"MIN_COLOR", "0"}, {"MAX_COLOR", "255"}},
         {{0, 1, 1, 0}, {10, 2, 2, mid}, {20, 3, 3, 255}}},
        {"variable over one value",
         {{"SIZING_METHOD", "2"}, {"SIZE_G_COLUMN", "8"}, {"MIN_SIZE", "1"}, {"MAX_SIZE", "3"}, {"COLOR_METHOD", "2"},
          {"COLOR_G_COLUMN", "8"}, {"MIN_COLOR", "77"}, {"MAX_COLOR", "255"}},
         {{0, 1, 1, 77}, {10, 1, 1, 77}, {20, 1, 1, 77}}},
        {"range table: the later range wins, outside all is skipped",
         {{"TABLE_BASED", "1"}, {"LOOKUP_COLUMN", "5"}, {"TABLE_NAME", "Dots"}, {"SIZING_METHOD", "0"}},
         {{0, 1, 1, 10}, {10, 2, 2, 20}}},
        {"colour table: the first entry wins",
         {{"FIXED_SIZE", "1"}, {"COLOR_METHOD", "3"}, {"COLOR_TABLE_COLUMN", "5"}, {"COLOR_TABLE_NAME", "Bands"}},
         {{0, 1, 1, 1}, {10, 1, 1, 2}, {20, 1, 1, 2}}},
        {"simple", {{"SIMPLE", "1"}, {"FIXED_SIZE", "9"}}, {{0, 0.25, 0.25, 255}, {10, 0.25, 0.25, 255}, {20, 0.25, 0.25, 255}}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Draw(c.options));
        EXPECT_EQ(Spheres(), c.shown);
    }
    // Table problems fail with their messages.
    EXPECT_FALSE(Draw({{"COLOR_METHOD", "3"}, {"COLOR_TABLE_COLUMN", "5"}, {"COLOR_TABLE_NAME", "None"}}));
    EXPECT_TRUE(Said("Error: The 3D-point color table is missing or empty: None"));
}

TEST_F(Points_3D_Env, GroupsCubesLabelsAndConnectors)
{
    // Group names: the option, or "Control Points" with SIMPLE whatever the option holds.
    Write_Opt_String(nullptr, "POINTS3D", "OUTPUT_3D_GROUP", "Wells");
    ASSERT_TRUE(Draw({{"FIXED_SIZE", "1"}}));
    EXPECT_TRUE(scene->Document().find_node([](pugi::xml_node n) {
        return std::string(n.name()) == "GROUP" && std::string(n.attribute("Name").value()) == "Wells";
    }));
    ASSERT_TRUE(Draw({{"SIMPLE", "1"}}));
    EXPECT_TRUE(scene->Document().find_node([](pugi::xml_node n) {
        return std::string(n.name()) == "GROUP" && std::string(n.attribute("Name").value()) == "Control Points";
    }));

    // Cubes are s wide and s times the scaler tall, centred on the point.
    ASSERT_TRUE(Draw({{"SYMBOL_TYPE", "1"}, {"FIXED_SIZE", "2"}, {"VERTICAL_SCALER", "3"}, {"FIXED_COLOR", "9"}}));
    int cubes = 0;
    for (pugi::xml_node n = Find("HT_CUBE"); n; n = n.parent().next_sibling().child("HT_CUBE")) {
        EXPECT_DOUBLE_EQ(Child_Float(n, "HEIGHT"), 6);
        EXPECT_EQ(XML_Read_Color(n.child("COLOR")), 9u);
        ++cubes;
    }
    EXPECT_EQ(cubes, 3);
    EXPECT_FALSE(Find("OBLATES"));

    // Labels: one blank draws none.
    ASSERT_TRUE(Draw({{"FIXED_SIZE", "1"}, {"INCLUDE_LABELS", "1"}, {"LABEL_COLUMN", "7"}, {"LABEL_OFFSET", "10"}}));
    std::vector<std::string> labels;
    scene->Document().find_node([&](pugi::xml_node n) {
        if (std::string(n.name()) != "TEXT_DATA") return false;
        labels.push_back(n.child_value("CAPTION"));
        // The caption's place first, then the point: the offset of azimuth 45 and inclination 45.
        pugi::xml_node place = n.child("VERTEX_3D"), point = place.next_sibling("VERTEX_3D");
        EXPECT_NEAR(Child_Float(place, "X") - Child_Float(point, "X"), 5, 1e-9);
        EXPECT_NEAR(Child_Float(place, "Y") - Child_Float(point, "Y"), 5, 1e-9);
        return false;
    });
    EXPECT_EQ(labels, (std::vector<std::string>{"a", "c"}));

    // Line connectors to a fixed elevation: one segment per point.
    ASSERT_TRUE(Draw({{"FIXED_SIZE", "1"}, {"INCLUDE_CONNECTORS", "1"}, {"FIXED_CONNECTOR_ELEVATION", "1"},
                      {"CONNECTOR_ELEVATION", "-5"}}));
    pugi::xml_node lines = Find("LINES");
    ASSERT_TRUE(lines);
    std::vector<double> zs;
    for (pugi::xml_node v : lines.children("VERTEX_3D")) zs.push_back(Child_Float(v, "Z"));
    EXPECT_EQ(zs, (std::vector<double>{10, -5, 20, -5, 30, -5}));

    // Cones to a grid: base on the grid's node, tip at the point.
    TVN_Grid g;
    g.X_Min = 0, g.Y_Min = -10, g.X_Spacing = 10, g.Y_Spacing = 10, g.X_Nodes = 3, g.Y_Nodes = 3;
    g.X_Max = 20, g.Y_Max = 10;
    g.Initialize(0);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) g.Save_Node(i, j, 100 + i);
    const std::string grid_file = folder + "ends.VnGrd";
    ASSERT_TRUE(g.Save(grid_file, false));
    ASSERT_TRUE(Draw({{"FIXED_SIZE", "1"}, {"INCLUDE_CONNECTORS", "1"}, {"CONNECTOR_TYPE", "2"}, {"CONE_RADIUS", "2"},
                      {"INPUT_GRID", grid_file}}));
    std::vector<double> bases;
    scene->Document().find_node([&](pugi::xml_node n) {
        if (std::string(n.name()) == "CONE") {
            bases.push_back(Child_Float(n.child("BASE").child("VERTEX_3D"), "Z"));
            EXPECT_DOUBLE_EQ(Child_Float(n.child("TOP").child("VERTEX_3D"), "Z"), 10 + 10 * (bases.size() - 1.0));
        }
        return false;
    });
    EXPECT_EQ(bases, (std::vector<double>{100, 101, 102}));

    // A connector grid that does not load: the failure is reported, the points stand and no
    // connector is written.
    ASSERT_TRUE(Draw({{"FIXED_SIZE", "1"}, {"INCLUDE_CONNECTORS", "1"}, {"INPUT_GRID", folder + "missing.VnGrd"}}));
    EXPECT_EQ(Spheres().size(), 3u);
    EXPECT_FALSE(Find("LINES"));
    EXPECT_FALSE(scene->Document().find_node(
        [](pugi::xml_node n) { return std::string(n.child_value("NAME")) == "Connectors"; }));
    EXPECT_TRUE(Said("connector grid did not load")) << Devavu->Memo_Text();
}

TEST_F(Points_3D_Env, TheExtraAndRow540WriteThePointsIntoTheScene)
{
    Draw({{"FIXED_SIZE", "1"}});
    // The extra with the command's sheet; without a sheet it fails with its warning.
    scene = std::make_unique<Zb3D_Object>("", true, 540);
    EXPECT_TRUE(Add_3D_Points(*scene, 540, &sheet));
    EXPECT_EQ(Spheres().size(), 3u);
    scene = std::make_unique<Zb3D_Object>("", true, 540);
    EXPECT_FALSE(Add_3D_Points(*scene, 540, nullptr));
    EXPECT_TRUE(Said("Warning: Unable to add 3D points."));

    int spheres = 0;
    TOutput_Services s;
    s.Add_3D_Extras = [&](Zb3D_Object& written, int command, TSuperGrid*, bool) {
        EXPECT_EQ(command, 540);
        spheres = static_cast<int>(
            std::distance(written.Document().find_node([](pugi::xml_node n) { return std::string(n.name()) == "OBLATES"; })
                              .children("SPHERE")
                              .begin(),
                          written.Document()
                              .find_node([](pugi::xml_node n) { return std::string(n.name()) == "OBLATES"; })
                              .children("SPHERE")
                              .end()));
        return true;
    };
    Open_Executor(std::move(s));
    TMaster_Compiler run;
    run.Command = 540;
    run.SuperGrid = &sheet;
    EXPECT_TRUE(run.Process()) << Devavu->Memo_Text();
    EXPECT_EQ(spheres, 3);
}

}  // namespace
