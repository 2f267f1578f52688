// The 3D branch of a grid map: contours at their elevations in a well-formed scene (checked by
// xmllint where installed), flat contours, a contour without its parent element.

#include "Zembra3D/Contours_3D.h"

#include "core/Cancellation.h"
#include "modelling/Render_Grid.h"
#include "platform/DialogScript.h"
#include "plot2d/ZbObjectFactory.h"
#include "tests/modelling/GridMap_Env.h"
#include "tests/modelling/Recorded_Calls.h"
#include "tests/common/Outside_Tools.h"
#include "Zembra3D/Zb3D_Object.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

namespace {

class Grid_Map_3D : public GridMap_Env {
protected:
    void SetUp() override
    {
        GridMap_Env::SetUp();
        Clear_Global_Abort();
        Install_Grid_Map_3D_Renderer();
        grid = Make_Grid(11, 6, 0, 0, 10, 10, [](double x, double) { return x + 5; });
        grid->Unitz = Project->OutUnitZ();
        ModPlot.Grid = grid.get();
        ModPlot.Z_Min = grid->Z_Min;
        ModPlot.Z_Max = grid->Z_Max;
        ModPlot.Group_Name = "Grid Map";
        ModPlot.Include_Contours = true;
        ModPlot.Minor_Interval = 10;
        ModPlot.Major_Interval = 50;
        ModPlot.Major_Contour_Ltype = {psSolid, 2, 0, 0};
        ModPlot.Minor_Contour_Ltype = {psSolid, 1, 0x808080, 0};
        ModPlot.Color_Scheme = 1;
        scene = std::make_unique<Zb3D_Object>("", true, 300);
        ModPlot.Zb3D = scene.get();
        ModPlot.Create_2D = false;
        ModPlot.Create_3D = true;
        ModPlot.Include_Bands = false;
        ModPlot.Z_Offset = 1000;
    }
    // name -> elevations of the polylines of the "Contours" group.
    std::vector<std::pair<std::string, std::set<double>>> Lines()
    {
        std::vector<std::pair<std::string, std::set<double>>> out;
        pugi::xml_node map = scene->DataNode->Node.find_child_by_attribute("GROUP", "Name", "Grid Map");
        pugi::xml_node g = map.find_child_by_attribute("GROUP", "Name", "Contours");
        for (pugi::xml_node p : g.children("POLYLINE")) {
            std::set<double> z;
            for (pugi::xml_node v : p.children("VERTEX_3D")) z.insert(v.child("Z").text().as_double());
            out.push_back({p.child_value("NAME"), z});
        }
        return out;
    }
    void TearDown() override
    {
        Set_Grid_Map_3D_Renderer({});
        GridMap_Env::TearDown();
    }
    void Fault_At_45()
    {
        grid->Fault_Segments.push_back({3, {45, -5, 0}, {45, 55, 0}});
        ModPlot.Use_Faults = true;
    }
    std::unique_ptr<Zb3D_Object> scene;
    std::unique_ptr<TVN_Grid> grid;
};

TEST_F(Grid_Map_3D, ContoursLieAtTheirElevationsInAWellFormedScene)
{
    for (bool faulted : {false, true}) {
        SCOPED_TRACE(faulted ? "faulted" : "unfaulted");
        scene = std::make_unique<Zb3D_Object>("", true, 300);
        ModPlot.Zb3D = scene.get();
        ModPlot.Parent_Element = nullptr;
        if (faulted) Fault_At_45();
        TRecording_Object_Factory rec;
        ASSERT_TRUE(Render_Grid()) << testing::PrintToString(log.Lines);
        EXPECT_TRUE(rec.Calls.empty()) << "nothing goes to a 2D document";
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), faulted ? 9u : 10u);
        for (const auto& [name, zs] : lines) {
            ASSERT_EQ(zs.size(), 1u);
            EXPECT_EQ(name, Float_To_Text(*zs.begin(), 6)) << "named by its elevation";
        }
        EXPECT_EQ(lines.front().second, (std::set<double>{1010}));
        EXPECT_DOUBLE_EQ(Read_Opt_Float("LEGEND_3D_GENERIC", "G_MAX", 0), 105);
        const std::string file = tmp.dir() + (faulted ? "f.Vn3D" : "u.Vn3D");
        scene->Save_To_File(file);
        EXPECT_DOUBLE_EQ(scene->zb3d_z_min, 1010);
        if (!Have_Outside_Tool("xmllint", "libxml2-utils")) continue;
        EXPECT_EQ(std::system(("xmllint --noout '" + file + "'").c_str()), 0);
    }
}

TEST_F(Grid_Map_3D, FlatContoursShareOneElevationAndNoContoursMakeNoGroup)
{
    ModPlot.Flat = true;
    ModPlot.Flat_Z = 5;
    ASSERT_TRUE(Render_Grid());
    for (const auto& [name, zs] : Lines()) {
        EXPECT_EQ(zs, (std::set<double>{1005}));
        EXPECT_EQ(name, "1,005.0");
    }
    scene = std::make_unique<Zb3D_Object>("", true, 300);
    ModPlot.Zb3D = scene.get();
    ModPlot.Parent_Element = nullptr;
    ModPlot.Include_Contours = false;
    ASSERT_TRUE(Render_Grid());
    pugi::xml_node map = scene->DataNode->Node.find_child_by_attribute("GROUP", "Name", "Grid Map");
    EXPECT_TRUE(map);
    EXPECT_FALSE(map.first_child());

    ModPlot.Create_3D = false;
    EXPECT_FALSE(Render_Grid()) << "neither output asked for";
    ModPlot.Create_3D = true;
    ModPlot.Grid = nullptr;
    EXPECT_FALSE(Render_Grid());
    EXPECT_TRUE(log.Has_Line_Containing("Error: There is no grid to render."));
}

TEST_F(Grid_Map_3D, ColourBandsWriteTheGridSurfaceBesideTheContours)
{
    ModPlot.Include_Bands = true;
    ModPlot.Grid_Name = "Surface.vngrd";
    ASSERT_TRUE(Render_Grid()) << testing::PrintToString(log.Lines);
    pugi::xml_node map = scene->DataNode->Node.find_child_by_attribute("GROUP", "Name", "Grid Map");
    EXPECT_STREQ(map.first_child().name(), "ELEVGRID");
    EXPECT_EQ(map.child("ELEVGRID").child("GRID").child("X_NODES").text().as_int(), 11);
    EXPECT_TRUE(map.find_child_by_attribute("GROUP", "Name", "Contours"));
    EXPECT_FALSE(log.Has_Line_Containing("not built yet"));
    // The skirt and, for the stacked grids, the perimeter are written beside the surface.
    ModPlot.Skirt = true;
    ModPlot.Grid_Perimeter = true;
    ModPlot.Command = 316;
    ModPlot.Parent_Element = nullptr;
    ASSERT_TRUE(Render_Grid());
    EXPECT_FALSE(log.Has_Line_Containing("not built yet"));
    int skirts = 0;
    for (pugi::xml_node g : scene->DataNode->Node.children("GROUP"))
        skirts += bool(g.find_child_by_attribute("GROUP", "Name", "Skirt"));
    EXPECT_EQ(skirts, 1) << "in the map's own group";
    EXPECT_TRUE(scene->DataNode->Node.find_child_by_attribute("CYLINDERS", "Enabled", "true"));
}

TEST_F(Grid_Map_3D, AContourWithoutItsParentElementIsReportedAndNotWritten)
{
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "ERROR: ModPlot.pElem is nil!", mrOk);
    ModPlot.Parent_Element = nullptr;
    TRender_Grid_3D r;
    TContour_Buffer b;
    b.Add({0, 0});
    b.Add({50, 0});
    r.Contour_Buffer = &b;
    r.Save_Polyline(true);
    dialogs.Verify();
    EXPECT_FALSE(r.Group);
    EXPECT_FALSE(scene->DataNode->Node.first_child());
}

}  // namespace
