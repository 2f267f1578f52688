// The program's services on the bundled example project: its database is built from the
// example's schema and data, the project is opened as the program opens one, and with the
// services installed the map and legend code reads the project's own tables: an index legend
// and a lithology legend, a contour map whose levels come from a contour table, bands coloured
// by a colour-range table, and clips by the site-boundary polygon table.

#include "shell/Program_Services.h"
#include "shell/ui/Program_Windows.h"
#include "Zembra3D/Zb3D_Object.h"

#include "boreholes/Borehole_Questions.h"
#include "commands/App_Bar_Data.h"
#include "commands/Command_Registry.h"
#include "commands/dmCommand.h"
#include "modelling/Litho_Random.h"
#include "modelling/Modeler_Clock.h"
#include "commands/Executor_Services.h"
#include "coords/CoordWindows.h"
#include "compilers/common/Log_Renderers.h"
#include "core/Cancellation.h"
#include "core/File_Paths.h"
#include "database/Grid_Surfaces.h"
#include "database/IniSelectionForm.h"
#include "database/ProjectOpener.h"
#include "database/VnDmF.h"
#include "datasheet/LoadPoly.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SpatialFilter.h"
#include "datasheet/XYZ_Extract.h"
#include "gridding/VN_Grid.h"
#include "modelling/GetOps.h"
#include "modelling/Grid_Methods.h"
#include "modelling/ModPlot.h"
#include "modelling/Render_Grid.h"
#include "modelling/Engine2.h"
#include "modelling/Solid_Estimators.h"
#include "platform/DialogScript.h"
#include "tests/core/TempFolder.h"
#include "platform/Dialogs.h"
#include "platform/FDConnection.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/GPrime.h"
#include "plot2d/ZbFill.h"
#include "plot2d/ZbLegends.h"
#include "plot2d/ZbLines.h"
#include "plot2d/ZbText.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/Zb_Project_Tables.h"
#include "plot2d/Zb2D_To_Raster.h"
#include "platform/DataSet.h"
#include "settings/Color_Text.h"
#include "settings/Program_Close.h"
#include "settings/System_Tables.h"
#include "settings/ui/App_Windows.h"
#include "settings/ui/Icon_Module.h"
#include "settings/ui/Devavu.h"
#include "settings/ProjectData.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "symbols/ColorFill.h"
#include "symbols/Color_Names.h"
#include "tests/database/DbTestEnv.h"
#include "tests/shell/Example_Project_Env.h"

#include "Frames/Frame_Registry.h"
#include "commands/Output_Services.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QToolButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace {

class Program_Services : public Example_Project_Env {
protected:
    // A surface over the example's site rising 30 m to the east and 10 m to the north from
    // 1600 m, in the project's output coordinates.
    std::unique_ptr<TVN_Grid> Surface()
    {
        auto g = std::make_unique<TVN_Grid>();
        g->Set_Dimensions_And_Allocate_Grid_Memory(500000, 25, 21, 4400000, 25, 21);
        for (int i = 0; i < 21; ++i)
            for (int j = 0; j < 21; ++j)
                g->Save_Node(i, j, 1600 + 0.06 * (g->X_Global(i) - 500000) + 0.02 * (g->Y_Global(j) - 4400000));
        g->Unitz = Project->OutUnitZ();
        return g;
    }
    void Map_Of(TVN_Grid& g, TGPrime& doc)
    {
        ModPlot.Grid = &g;
        ModPlot.Z_Min = g.Z_Min;
        ModPlot.Z_Max = g.Z_Max;
        ModPlot.Zb2D = &doc;
        ModPlot.Create_2D = true;
        ModPlot.Layer_Name = "Surface";
        ModPlot.Include_Contours = true;
        ModPlot.Contour_Interval_Method = 3;
        ModPlot.Contour_Table_Name = "Surface Contours";
        ModPlot.Label_Contours = true;
        ModPlot.Font_Size = 2;
        ModPlot.Label_Spacing = 25;
    }
    static std::vector<TZbPolyline*> Contours(TGPrime& doc)
    {
        std::vector<TZbPolyline*> out;
        for (int i = 0; i < doc.Count(); ++i)
            if (auto* p = dynamic_cast<TZbPolyline*>(doc.Items(i)); p && p->ClassName() == "TZbPolyline" && p->Count() > 0)
                out.push_back(p);
        return out;
    }

};

}  // namespace

TEST_F(Program_Services, LegendsReadTheExampleProjectsTables)
{
    Open_Example();
    // Without the services the project's tables are out of the drawing code's reach.
    Set_Zb_Project_Tables({});
    EXPECT_FALSE(Zb_Table_Exists("Well Status", "ColorIndex"));
    Install_Program_Services();

    TGPrime doc;
    auto* index = TZbBase::Create<TZbIndexLegend>(&doc, 0);
    doc.AddItem(index);
    index->fIndexStyle = 0;
    index->SetIndexFileName("well status");  // names are matched without case
    ASSERT_EQ(index->Captions, (std::vector<std::string>{"Dry", "Producing", "Abandoned"}));
    EXPECT_EQ(index->Item(1).Color, 65280);
    index->fIndexStyle = 3;
    index->SetIndexFileName("Surface Contours");  // a table of another kind is no symbol index
    EXPECT_TRUE(index->Captions.empty());

    auto* lith = TZbBase::Create<TZbPatternLegend>(&doc, 0);
    doc.AddItem(lith);
    lith->fTableType = lttLith;
    lith->fSortByGValue = false;
    lith->RebuildData();
    ASSERT_EQ(lith->Items.Count(), 3);
    EXPECT_EQ(lith->Items.Items(0).Caption, "Clay");
    EXPECT_EQ(lith->Items.Items(2).Caption, "Sand");
    EXPECT_EQ(lith->Items.Items(2).Pattern.Number, 5);
    EXPECT_EQ(lith->Items.Items(2).Pattern.Background, 65535);
    lith->fSortByGValue = true;
    lith->RebuildData();
    EXPECT_EQ(lith->Items.Items(0).Caption, "Sand");

    // Colour ranges by table name, and the lithology colours by G value.
    TColorFill fill;
    TColorfill_Array colors;
    fill.Create_Color_Table(3, 1600, 1645, 5, false, 0, false, 0, false, 0, 0, 0, 0, 0, 0, 0, 0, 1, "Elevation Colors",
                            colors);
    EXPECT_EQ(fill.Color(1620), 65280);
    EXPECT_EQ(fill.Color(1640), 255);
    TColorfill_Array none;
    fill.Create_Color_Table(5, 0, 4, 1, false, 0, false, 0, false, 0, 0, 0, 0, 0, 0, 0, 0, 1, "", none);
    EXPECT_EQ(fill.Color(1), 65535);
    EXPECT_EQ(fill.Color(3), 12632256);
}

TEST_F(Program_Services, AContourMapTakesItsLevelsFromAContourTable)
{
    Open_Example();
    Install_Program_Services();
    auto g = Surface();
    TGPrime doc;
    Map_Of(*g, doc);
    ASSERT_TRUE(Render_Grid()) << ::testing::PrintToString(log.Lines);
    const auto lines = Contours(doc);
    std::set<double> levels;
    for (TZbPolyline* p : lines) levels.insert(p->fZ);
    ASSERT_EQ(levels, (std::set<double>{1615, 1620, 1625, 1630}));
    const std::map<double, std::pair<LType, std::string>> table = {
        {1615, {{psSolid, 1, 8421504, 0}, ""}},
        {1620, {{psSolid, 2, 0, 0}, "1620 m"}},
        {1625, {{psDot, 1, 16711680, 0}, ""}},
        {1630, {{psSolid, 2, 0, 0}, "1630 m"}},
    };
    for (TZbPolyline* p : lines) {
        SCOPED_TRACE(p->fZ);
        ASSERT_EQ(table.count(p->fZ), 1u);
        const auto& [line, label] = table.at(p->fZ);
        EXPECT_EQ(p->LineStyle().Style, line.Style);
        EXPECT_EQ(p->LineStyle().Width, line.Width);
        EXPECT_EQ(p->LineStyle().Color, line.Color);
        EXPECT_TRUE(p->fCaption.empty());
        // On its level of the plane; a labelled level is cut where its labels stand.
        for (int k = 0; k < p->Count(); ++k) {
            const xy_type v = p->GetVertex(k);
            EXPECT_NEAR(1600 + 0.06 * (v.X - 500000) + 0.02 * (v.Y - 4400000), p->fZ, 1e-6);
        }
    }
    // The table's labels stand along their levels as text items.
    std::set<std::string> labels;
    for (int i = 0; i < doc.Count(); ++i)
        if (auto* t = dynamic_cast<TZbText*>(doc.Items(i))) labels.insert(t->fText);
    EXPECT_EQ(labels, (std::set<std::string>{"1620 m", "1630 m"}));
    // A table the project lacks: no levels and a failed map.
    TGPrime other;
    Map_Of(*g, other);
    ModPlot.Contour_Table_Name = "No Such Table";
    EXPECT_FALSE(Render_Grid());
    EXPECT_TRUE(Contours(other).empty());
}

TEST_F(Program_Services, TheSiteBoundaryTableClipsMapsGridsAndDiagrams)
{
    Open_Example();
    Install_Program_Services();
    const auto inside = [](const xy_type& p) {
        return p.X >= 500050 - 1e-6 && p.X <= 500450 + 1e-6 && p.Y >= 4400050 - 1e-6 && p.Y <= 4400450 + 1e-6;
    };

    // The contour map clipped to the polygon table.
    auto g = Surface();
    TGPrime doc;
    Map_Of(*g, doc);
    ModPlot.Clip_Map_To_Polygon = true;
    Write_Opt_String(nullptr, "MODPLOT", "MAP_CLIP_POLYGON_SOURCE", "0");
    Write_Opt_String(nullptr, "MODPLOT", "MAP_CLIP_POLYGON_TABLE", "Site Boundary");
    ASSERT_TRUE(Render_Grid()) << ::testing::PrintToString(log.Lines);
    const auto lines = Contours(doc);
    ASSERT_FALSE(lines.empty());
    bool reaches_boundary = false;
    for (TZbPolyline* p : lines)
        for (int k = 0; k < p->Count(); ++k) {
            EXPECT_TRUE(inside(p->GetVertex(k))) << p->GetVertex(k).X << "," << p->GetVertex(k).Y;
            const xy_type v = p->GetVertex(k);
            reaches_boundary = reaches_boundary || std::fabs(v.Y - 4400050) < 1e-6 || std::fabs(v.Y - 4400450) < 1e-6;
        }
    EXPECT_TRUE(reaches_boundary);

    // A grid clipped by the polygon table: nodes outside take the outside value.
    const std::string in = tmp.file("surface.VnGrd"), out = tmp.file("clipped.VnGrd");
    ASSERT_TRUE(g->Save(in, false));
    ASSERT_TRUE(Clip_Grid_By_Polygons(in, out, 0, "Site Boundary", "", 1, 0, -1, "", "", ""));
    TVN_Grid clipped;
    ASSERT_TRUE(clipped.Load(out, "", false));
    EXPECT_EQ(clipped.Node(0, 0), -1);
    EXPECT_NEAR(clipped.Node(10, 10), g->Node(10, 10), 1e-9);

    // A diagram clipped to the polygon table: a line across the site keeps the part inside.
    TGPrime drawing;
    drawing.XyList.Add({499900, 4400200});
    drawing.XyList.Add({500600, 4400200});
    TZbObjectFactory::Save_Polyline(&drawing, 0, LType{psSolid, 1, 0, 0},
                                    {.Caption_Font_Size = 1,
                                     .Caption_Background = 0,
                                     .Caption_Spacing = 10,
                                     .Appendage_Size = 1,
                                     .Appendage_Spacing = 1,
                                     .Symbol_Number = 1});
    TClipVnz clip;
    ASSERT_TRUE(clip.Set_Polygon_Table("Site Boundary"));
    drawing.ClipItems(clip);
    const auto pieces = Contours(drawing);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NEAR(pieces[0]->GetVertex(0).X, 500050, 1e-6);
    EXPECT_NEAR(pieces[0]->GetVertex(1).X, 500450, 1e-6);
}

TEST_F(Program_Services, TheSpatialFilterReadsItsSurfacesAndPolygonAndDiagramsRasterise)
{
    Open_Example();
    Install_Program_Services();

    PolyStream_Object site;
    site.Load_From_DB("Site Boundary");
    ASSERT_EQ(site.Total_Points, 4);
    EXPECT_TRUE(site.Inside(500200, 4400200));
    EXPECT_FALSE(site.Inside(500500, 4400200));

    auto g = Surface();
    ASSERT_TRUE(g->Save(tmp.file("top.VnGrd"), false));
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "UPPER_SURFACE_FILTER", true);
    Write_Opt_String(nullptr, "SPATIAL_FILTER", "UPPER_SURFACE_GRID", tmp.file("top.VnGrd"));
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "POLYGON_FILTER", true);
    Write_Opt_String(nullptr, "SPATIAL_FILTER", "POLYGON_TABLE", "Site Boundary");
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "POLYGON_INSIDE", true);
    TSpatial_Filter f(true);
    ASSERT_TRUE(f.Upper_Filter);
    ASSERT_TRUE(f.Polygon_Filter);
    EXPECT_FALSE(f.Is_Spatially_Filtered(500200, 4400200, 1500, No_Data_Value));
    EXPECT_TRUE(f.Is_Spatially_Filtered(500200, 4400200, 1700, No_Data_Value));  // above the surface
    EXPECT_TRUE(f.Is_Spatially_Filtered(499000, 4400200, 1500, No_Data_Value));  // beyond the grid: null above
    EXPECT_TRUE(f.Is_Spatially_Filtered(500480, 4400200, 1500, No_Data_Value));  // outside the site
    EXPECT_EQ(f.upper_removals(), 2);
    EXPECT_EQ(f.poly_removals(), 1);

    TGPrime doc;
    Map_Of(*g, doc);
    ASSERT_TRUE(Render_Grid());
    ASSERT_TRUE(doc.SaveToFile(tmp.file("map.Vn2D"), false));
    TDiagram_Raster_Options o;
    o.Input_File_Name = tmp.file("map.Vn2D");
    o.Width_In_Pixels = 300;
    o.Vertical_Exaggeration = 1;
    TDiagram_Raster_Result r;
    ASSERT_TRUE(Diagram_To_Dib(o, r));
    EXPECT_EQ(r.Image.width(), 300);
}

TEST(Program_Services_Outputs, WrittenFilesOpenOnTheDesktopAndUnbuiltViewersStayEmpty)
{
    const TOutput_Services before = Register_Output_Services({});
    Install_Program_Services();
    EXPECT_TRUE(static_cast<bool>(Output_Services().Open_Document));
    // Units not built yet stay empty, so their steps report it and fail.
    EXPECT_FALSE(static_cast<bool>(Output_Services().Show_2D_Viewer));
    EXPECT_FALSE(static_cast<bool>(Output_Services().Show_Zb3D_Viewer));
    Register_Output_Services(before);
}

TEST(Program_Services_Commands, TheFamiliesRegisterTheirRowsAtStartUp)
{
    TCommand_Registry before = Set_Command_Registry(TCommand_Registry());
    Install_Program_Services();
    // Installing twice starts from a fresh registry, so no number counts as registered twice.
    Install_Program_Services();
    for (int command : {66, 138, 302, 258, 264, 740, 965, 999, 57, 665, 1065, 1066, 1069, 93, 874, 1044})
        EXPECT_NE(Command_Registry().Find(command), nullptr) << command;
    EXPECT_TRUE(static_cast<bool>(Executor_Services().Restart_Program));
    EXPECT_TRUE(static_cast<bool>(Executor_Services().Backup_Database));
    for (int command : {83, 88, 597, 961}) EXPECT_NE(Command_Registry().Find(command), nullptr) << command;
    for (int command : {1096, 748, 125, 502}) EXPECT_NE(Command_Registry().Find(command), nullptr) << command;
    // The grid-export family: its fifteen numbers and the automatic export after gridding.
    for (int command : {259, 269, 277, 1085}) EXPECT_NE(Command_Registry().Find(command), nullptr) << command;
    EXPECT_TRUE(static_cast<bool>(Executor_Services().Export_Grid));
    // The rose family.
    for (int command : {87, 265, 467, 602, 840}) EXPECT_NE(Command_Registry().Find(command), nullptr) << command;
    // Contours to grid, with the reader of a diagram's lines it and the gridding input use.
    EXPECT_NE(Command_Registry().Find(1079), nullptr);
    EXPECT_TRUE(static_cast<bool>(Contours_To_XYZ()));
    // The 3D glyph family.
    for (int command : {192, 228, 331, 332, 521, 527, 539, 542, 544, 806, 809, 819, 827, 828, 1045, 1054})
        EXPECT_NE(Command_Registry().Find(command), nullptr) << command;
    // The triangulated-surface family.
    for (int command : {215, 216, 971}) EXPECT_NE(Command_Registry().Find(command), nullptr) << command;
    // Values sampled from solids and grids.
    for (int command : {990, 992, 993}) EXPECT_NE(Command_Registry().Find(command), nullptr) << command;
    // The solid export and the grid's netCDF file.
    for (int command : {697, 941}) EXPECT_NE(Command_Registry().Find(command), nullptr) << command;
    // The stacked grid maps, the paper model and the solid sampled into point data, which
    // offers the database backup first.
    for (int command : {316, 984, 1046}) EXPECT_NE(Command_Registry().Find(command), nullptr) << command;
    EXPECT_TRUE(Command_Registry().Find(1046)->Backup_First);
    // The multivariate maps of grids, solids and the lithology model.
    for (int command : {972, 1009, 443}) EXPECT_NE(Command_Registry().Find(command), nullptr) << command;
    // The pay-zone well path of the grid family.
    EXPECT_NE(Command_Registry().Find(498), nullptr);
    // The production family.
    for (int command : {545, 546, 547, 548, 549}) EXPECT_NE(Command_Registry().Find(command), nullptr) << command;
    // Its polyline tubes, polyline disks and Bouguer points.
    for (int command : {535, 536, 1055}) EXPECT_NE(Command_Registry().Find(command), nullptr) << command;
    for (int command : {804, 805, 197, 808}) EXPECT_NE(Command_Registry().Find(command), nullptr) << command;
    // The quick infrastructure file and the fault from triangles.
    for (int command : {1098, 869}) EXPECT_NE(Command_Registry().Find(command), nullptr) << command;
    // The surface-intercept grids and the executor step that builds them.
    for (int command : {157, 238, 350, 452, 518, 764, 793, 1020}) EXPECT_NE(Command_Registry().Find(command), nullptr) << command;
    EXPECT_TRUE(static_cast<bool>(Executor_Services().Surface_Intercept));
    EXPECT_NE(Command_Registry().Find(843), nullptr);  // the smoothed XYZ path of the scene family
    for (int command : {606, 824, 826}) EXPECT_NE(Command_Registry().Find(command), nullptr) << command;
    Set_Command_Registry(std::move(before));
}

TEST(Program_Services_Commands, SolidScenesOfferVolumetricsForTheCatalogueCommands)
{
    Install_Program_Services();
    const TScene_Solid_Volumetrics_Filter installed = Set_Scene_Solid_Volumetrics_Filter({});
    ASSERT_TRUE(static_cast<bool>(installed));
    EXPECT_TRUE(installed(194));
    EXPECT_FALSE(installed(100));
    Set_Scene_Solid_Volumetrics_Filter(installed);
}

TEST(Program_Services_Solids, TheModellersClockAndRandomDrawsAreInstalled)
{
    Install_Program_Services();
    const auto tick = Set_Modeler_Tick_Source({});
    const TLitho_Random draw = Set_Litho_Random_Source({});
    ASSERT_TRUE(static_cast<bool>(tick));
    ASSERT_TRUE(static_cast<bool>(draw));
    const std::uint32_t a = tick();
    EXPECT_LE(a, tick());
    for (int i = 0; i < 50; ++i) {
        const int v = draw(7);
        EXPECT_GE(v, 0);
        EXPECT_LT(v, 7);
    }
    Set_Modeler_Tick_Source(tick);
    Set_Litho_Random_Source(draw);
}

TEST(Program_Services_Commands, SceneOptionsComeFromTheCommandsOwnSection)
{
    TempFolder tmp;
    Set_Command_Script_Program_Folder(VN_TABLES_DIR);
    Open_Command_Catalogue(nullptr, tmp.dir());
    Install_Program_Services();
    const TScene_Command_Keyword installed = Set_Scene_Command_Keyword({});
    ASSERT_TRUE(static_cast<bool>(installed));
    EXPECT_FALSE(installed(842).empty());
    EXPECT_EQ(installed(842), Command_Name_Of(842, true));
    EXPECT_EQ(installed(842).find("_CMD"), std::string::npos);
    Set_Scene_Command_Keyword(installed);
}

TEST(Program_Services_Commands, PicksOfTheApplicationBarEnterThroughLaunchCommand)
{
    TempFolder tmp;
    Set_Command_Script_Program_Folder(VN_TABLES_DIR);
    Open_Command_Catalogue(nullptr, tmp.dir());
    Install_Program_Services();
    // Command 1 has a direct action whose window is not built yet: the launch says so.
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "The program information window is not built yet.", mrOk);
    Launch_Command(1, nullptr);
    dialogs.Verify();
    Close_Command_Catalogue();
    Set_Command_Script_Program_Folder(std::string());
}

TEST(Program_Services_Colours, TheColourWindowsReadTheColourNameTable)
{
    Set_Color_Name_Reader(nullptr);
    Install_Program_Services();
    EXPECT_TRUE(Color_Name_Reader_Installed());
}

TEST(Program_Windows, TheUiLibrariesInstallTheirWindows)
{
    // Without them the dialog service has no window to show; with them, under an application
    // with windows, it has.
    Set_Dialog_Windows({});
    EXPECT_FALSE(Dialog_Windows_Available());
    Set_Program_Close_Hook(nullptr);
    Set_Coord_Windows({});
    Install_Program_Windows();
    EXPECT_TRUE(Dialog_Windows_Available());
    // The coordinate windows that lower code asks for (CRS search, projection dialog, init editor).
    EXPECT_TRUE(static_cast<bool>(Coord_Windows().Search_Projected_Crs));
    EXPECT_TRUE(static_cast<bool>(Coord_Windows().Edit_Projection));
    EXPECT_TRUE(static_cast<bool>(Coord_Windows().Edit_Proj_Init_File));
    // The icon module, the program's normal close, and the text editor behind the lower
    // layers' hook are there too.
    EXPECT_NE(IconModule, nullptr);
    EXPECT_TRUE(Show_Text_File_Editor);
    // The option-frame framework's own frame classes are registered.
    for (TFrame_Type t : {F_Mother, F_Mother_SubFrame, F_Faulting}) EXPECT_NE(Frame_Class_Of(t), nullptr) << Frame_Type_Name(t);
    {
        // A lower window's help button gets the help menu with the fixed items behind its pairs.
        QToolButton help;
        Build_Help_Popup(&help, {{"Multiuser Considerations", "Multiuser_Considerations.mp4"}});
        ASSERT_NE(help.menu(), nullptr);
        EXPECT_EQ(help.menu()->actions().size(), 6);
        EXPECT_EQ(help.menu()->actions().front()->toolTip(), "Multiuser_Considerations.mp4");
    }
    {
        // The borehole question's fallback window describes itself to the scripted answers.
        Set_Use_Task_Dialogs(false);
        TScriptedDialogs script;
        script.Expect(TDialogKind::dkTask, "The Borehole 'B-7' already exists", mrIgnore);
        bool all = true;
        EXPECT_EQ(Ask_Borehole_Overwrite("B-7", all), 3);
        EXPECT_FALSE(all);
        script.Verify();
        Set_Use_Task_Dialogs(true);
    }
    int closes = 0;
    QWidget main;
    struct Counter : QObject {
        int& n;
        explicit Counter(int& c) : n(c) {}
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Close) ++n;
            return false;
        }
    } counter(closes);
    main.installEventFilter(&counter);
    main.show();
    Set_Main_Window(&main);
    EXPECT_TRUE(Request_Program_Close());
    EXPECT_EQ(closes, 1);
    Set_Main_Window(nullptr);
}

TEST_F(Program_Services, CompositingBetweenTwoGridFilesReadsThemThroughTheInstalledLoader)
{
    Open_Example();
    Install_Program_Services();
    ASSERT_TRUE(Grid_Surface_Loader());
    auto flat = [&](double z, const std::string& name) {
        auto g = Surface();
        for (int i = 0; i < g->X_Nodes; ++i)
            for (int j = 0; j < g->Y_Nodes; ++j) g->Save_Node(i, j, z);
        const std::string file = tmp.dir() + name;
        EXPECT_TRUE(g->Save(file, false));
        return file;
    };
    const std::string upper = flat(1610, "upper.VnGrd"), lower = flat(1590, "lower.VnGrd");
    const TGrid_Surface surface = Grid_Surface_Loader()(upper);
    ASSERT_TRUE(surface);
    EXPECT_EQ(surface(500100, 4400100), 1610);
    EXPECT_LT(surface(400000, 4400100), -9.99999e26) << "outside the grid";
    EXPECT_FALSE(Grid_Surface_Loader()(tmp.dir() + "gone.VnGrd"));

    TFDConnection& c = dm->dmConnection;
    c.ExecSQL("INSERT INTO IntervalType (Name) VALUES ('Assay'); INSERT INTO IntervalType (Name) VALUES ('Between')");
    const int in = c.ExecSQLScalar("SELECT IntervalTypeId FROM IntervalType WHERE Name = 'Assay'").AsInteger();
    const int out = c.ExecSQLScalar("SELECT IntervalTypeId FROM IntervalType WHERE Name = 'Between'").AsInteger();
    const int ex1 = c.ExecSQLScalar("SELECT BhId FROM Location WHERE Name = 'EX-1'").AsInteger();
    c.ExecSQL("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (:b, :t, 0, 85, 2)", {TVariant(ex1), TVariant(in)});
    Write_Current_Borehole_Name(nullptr, "EX-1");
    dm->IDataComposite(in, out, 4, "", 0, 0, 0, 0, upper, lower, 0, false, 0);
    std::unique_ptr<TDataSet> rows;
    c.ExecSQL("SELECT Depth1, Depth2, Value FROM Interval WHERE IntervalTypeId = :t", rows, {TVariant(out)});
    ASSERT_EQ(rows->RecordCount(), 1) << ::testing::PrintToString(log.Lines);
    // The collar of EX-1 lies at 1620: the part between 1610 and 1590 is 10 to 30 deep.
    EXPECT_EQ(rows->Fields()[0].AsFloat(), 10);
    EXPECT_EQ(rows->Fields()[1].AsFloat(), 30);
    EXPECT_EQ(rows->Fields()[2].AsFloat(), 2);
    EXPECT_TRUE(log.Has("Warning: Existing \"Between\" track will be overwritten during Playlist processing."));
}

TEST_F(Program_Services, TheColourTextsReadTheShippedSystemTablesThroughTheInstalledOpener)
{
    Set_System_Table_Opener({});
    Free_Color_Names();
    TColor c = 0;
    EXPECT_THROW(Parse_Color_Text("Burnt Sienna", c, 7), Exception) << "without the services there is no colour-name table";
    Install_Program_Services();
    EXPECT_TRUE(Parse_Color_Text("burnt sienna", c, 7));
    EXPECT_EQ(c, 5338345);
    EXPECT_EQ(Color_To_Text(13224393, 2, false), "N 8/ White");
    Symbol_Rec s{1, 1};
    int icon = -1;
    std::string comments;
    EXPECT_TRUE(Lookup_Well_Status_Symbol("OIL", s, icon, comments));
    EXPECT_EQ(s.Number, 34);
    EXPECT_EQ(s.Color, 32768);
    EXPECT_EQ(icon, 1);
    EXPECT_EQ(comments, "Producing oil well");
    LType line{psSolid, 3, 7, 0};
    EXPECT_TRUE(Lookup_DLG_Line_Type(50, 250, line));
    EXPECT_EQ(line.Color, 12611584);
    EXPECT_EQ(line.Style, 1);
    EXPECT_GT(Land_Grid_Table().RecordCount(), 10);
    Free_Color_Names();
    Free_DLG_Attributes();
    Free_Land_Grid_Table();
    Free_Well_Status_Symbols();
}

TEST_F(Program_Services, SolidModelsAreFaultedWhereTheCatalogueAllowsIt)
{
    Open_Example();
    Install_Program_Services();
    Write_Opt_Bool(nullptr, "MOD", "FAULTED", true);
    ModOps.Load(846);
    EXPECT_TRUE(ModOps.Faulted);
    ModOps.Load(154);
    EXPECT_FALSE(ModOps.Faulted);
    ModOps = TModOps{};
}

TEST(Program_Services_Solids, TheBuiltSolidEstimatorsRegisterAtStartUp)
{
    Clear_Solid_Estimators();
    Install_Program_Services();
    for (const char* name : {"TModeler_Distance_To_Point", "TModeler_IDW2", "TModeler_Anisotropic", "TModeler_Closest_Point",
                             "TModeler_Dweight", "TModeler_IDWTB", "TModeler_IDW_Advanced_Fast",
                             "TModeler_IDW_Sector_Based", "TModeler_IDW_Advanced_Classic", "THighest_Probability",
                             "TKriging3D", "TModeler_Trend_Solid", "TModeler_Trend_Residuals", "Run_Layer_Stacker",
                             "TRBF", "TBiased_Path", "TLateral_Extrusion", "TLateral_Blending", "TTriLayering",
                             "Interpolate_ABOS_Solid", "Interpolate_Tetrahedral_Solid"})
        EXPECT_NE(Find_Solid_Estimator(name), nullptr) << name;
}

TEST(Program_Services_Solids, TheDiagramBuildersRegisterAtStartUp)
{
    // Every builder the solid diagrams' table names.
    const char* const names[] = {"Get_Strat_Solid",   "Get_Lithology_Solid", "Get_Project_Manager_Solid",
                                 "Get_GeoMap_Solid",  "Get_Idata_Solid",     "Get_Pdata_Solid",
                                 "Get_Generic_Solid", "Get_Color_Solid",     "Get_Frac_Solid",
                                 "Get_DiscMod_Solid", "Get_Cave_Solid",      "Aquifer_Grids",
                                 "Isopach_Surfaces",  "Extract_Lithology_Surface", "Strat_Mod"};
    for (const char* name : names) Unregister_E2_Builder(name);
    Install_Program_Services();
    for (const char* name : names) EXPECT_TRUE(E2_Builder_Registered(name)) << name;
}

TEST(Program_Services_Strip_Logs, TheTrackRenderersRegisterAtStartUp)
{
    using K = TLog_Column_Kind;
    for (K kind : {K::Depthbar, K::Axis, K::Lith, K::Strat, K::Title}) Register_Log_Renderer(kind, nullptr);
    Install_Program_Services();
    // Every column kind has its renderer.
    for (int k = 0; k <= static_cast<int>(K::BoreSym); ++k)
        EXPECT_NE(Find_Log_Renderer(static_cast<K>(k)), nullptr) << Log_Column_Caption(static_cast<K>(k), 1);
}
