// 2D documents in 3D through a recording scene writer: floating at one elevation, draping over
// a grid (exact nodes, the nearest node outside, segment walks, breaks at blanks, level
// contours), convex fill splitting, white triangles, text left out, layer groups from a stored
// document, the raster image's file name kept inside the project folder and raster symbols at
// their anchor's elevation.

#include "compilers/scenecontent/Zb2D_To_Zb3D.h"

#include "Zembra3D/Zb3D_Object.h"
#include "gridding/VN_Grid.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbObjectFactory.h"
#include "settings/Logger.h"
#include "settings/Settings.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <gtest/gtest.h>

#include <QImage>

#include <deque>
#include <filesystem>
#include <map>
#include <sstream>

namespace {

// Records each call as a line: the call, the parent's name and the points.
class TFake_Scene : public TScene_Calls {
public:
    TScene_Element* group(TScene_Element* Parent, const std::string& Name) override
    {
        return Add("group " + Name_Of(Parent) + " " + Name, Name);
    }
    void disk(TScene_Element* Parent, const std::string& Title, bool, const xyz_type& Pt, double, double,
              TColor Color, double Thickness, double Radius) override
    {
        Add("disk " + Name_Of(Parent) + " " + Title + " " + P(Pt) + " c" + std::to_string(Color) + " t" +
                T(Thickness) + " r" + T(Radius),
            Title);
    }
    TScene_Element* polyline(TScene_Element* Parent, const std::string&, const LType&) override
    {
        return Add("polyline " + Name_Of(Parent), "polyline");
    }
    void vertex(TScene_Element* Element, const xyz_type& Pt) override { Lines[Index_Of(Element)] += " " + P(Pt); }
    void line(TScene_Element* Parent, const std::string&, TColor, std::int32_t, TPenStyle, const xyz_type& P1,
              const xyz_type& P2) override
    {
        Add("line " + Name_Of(Parent) + " " + P(P1) + " " + P(P2), "line");
    }
    TScene_Element* polygon(TScene_Element* Parent, const std::string&, TColor Color, double) override
    {
        return Add("polygon " + Name_Of(Parent) + " c" + std::to_string(Color), "polygon");
    }
    void Triangle(TScene_Element* Parent, const std::string&, TColor Color, std::int32_t, double, bool,
                  const xyz_type& P1, const xyz_type& P2, const xyz_type& P3, double) override
    {
        Add("triangle " + Name_Of(Parent) + " c" + std::to_string(Color) + " " + P(P1) + " " + P(P2) + " " + P(P3),
            "triangle");
    }
    void save_rectangle(TScene_Element* Parent, const xyz_type& P1, const xyz_type& P2, const xyz_type& P3,
                        const xyz_type& P4) override
    {
        Add("rectangle " + Name_Of(Parent) + " " + P(P1) + " " + P(P2) + " " + P(P3) + " " + P(P4), "rectangle");
    }
    void save_text(TScene_Element* Parent, const xyz_type& P1, const xyz_type&, const Font3d&, bool, TColor,
                   const std::string& Text) override
    {
        Add("text " + Name_Of(Parent) + " " + Text + " " + P(P1), "text");
    }
    void bitmap(TScene_Element* Parent, const std::string& Name, const std::string& File, const xyz_type& SW,
                const xyz_type& NW, const xyz_type& NE, const xyz_type& SE, const TBitmap_Style& Style) override
    {
        Files.push_back(File);
        Add("bitmap " + Name_Of(Parent) + " " + Name + (Style.Transparent ? " transparent " : " ") + P(SW) + " " +
                P(NW) + " " + P(NE) + " " + P(SE) + " o" + std::to_string(Style.Opacity),
            "bitmap");
    }
    bool drape(TScene_Element* Parent, const std::string& Image, const std::string& Layer, const std::string&,
               double Offset, const TImage_Drape_Style&) override
    {
        Files.push_back(Image);
        Add("drape " + Name_Of(Parent) + " " + Layer + " offset " + T(Offset), "drape");
        return true;
    }

    static std::string T(double v)
    {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    static std::string P(const xyz_type& p) { return "(" + T(p.X) + "," + T(p.Y) + "," + T(p.Z) + ")"; }
    std::string Name_Of(TScene_Element* e) const
    {
        if (!e) return "scene";
        auto it = names.find(e);
        return it == names.end() ? "?" : it->second;
    }
    // The lines that begin with the text.
    std::vector<std::string> Starting(const std::string& start) const
    {
        std::vector<std::string> out;
        for (const std::string& l : Lines)
            if (l.rfind(start, 0) == 0) out.push_back(l);
        return out;
    }

    std::vector<std::string> Lines;
    std::vector<std::string> Files;

private:
    TScene_Element* Add(const std::string& line, const std::string& name)
    {
        Lines.push_back(line);
        elements.push_back({});
        names[&elements.back()] = name;
        index[&elements.back()] = Lines.size() - 1;
        return &elements.back();
    }
    std::size_t Index_Of(TScene_Element* e) const { return index.at(e); }

    std::deque<TScene_Element> elements;
    std::map<TScene_Element*, std::string> names;
    std::map<TScene_Element*, std::size_t> index;
};

class Zb2D_To_3D : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Project("");
        old_logger = Current_Logger;
        Set_Current_Logger(&log);
        surface.Zb3D = &scene;
        surface.xTopGroup = scene.group(nullptr, "Top");
        scene.Lines.clear();
    }
    // A grid over X 0..10, Y 0..10 every 1 with the value 10 x + y; the nodes of x 5 null.
    void Drape_Grid()
    {
        auto g = std::make_unique<TVN_Grid>();
        g->X_Min = 0, g->Y_Min = 0, g->X_Spacing = 1, g->Y_Spacing = 1, g->X_Nodes = 11, g->Y_Nodes = 11;
        g->X_Max = 10, g->Y_Max = 10;
        g->Initialize(0);
        for (int i = 0; i < 11; ++i)
            for (int j = 0; j < 11; ++j) g->Save_Node(i, j, i == 5 ? -1e27 : 10.0 * i + j);
        surface.Grid = std::move(g);
        surface.fixed_elevation = false;
        surface.grid_offset = 0.5;
    }
    void TearDown() override
    {
        Set_Current_Logger(old_logger);
        Compiler_Test_Env::TearDown();
    }
    void Float_At(double z)
    {
        surface.fixed_elevation = true;
        surface.elevation = z;
    }

    ILogger* old_logger = nullptr;
    TFake_Scene scene;
    TZb3DSurface surface;
    LType style{psSolid, 1, 255, 0};
};

TEST_F(Zb2D_To_3D, FloatingPutsEverythingAtTheElevation)
{
    Float_At(100);
    surface.Plot_Line(0, 3, {{0, 0}, {1, 1}, {2, 0}}, style, 7);
    surface.Plot_Line(0, {0, 0}, {3, 3}, style);
    surface.Plot_Triangle(0, {0, 0}, {1, 0}, {0, 1}, 100, 12, 0);
    surface.Plot_Triangle(0, {0, 0}, {1, 0}, {0, 1}, 100, 0xFFFFFF, 0);  // white: never written
    surface.Plot_Circle(0, {4, 4}, 2, true, 33, false, style);
    surface.Plot_Text(0, "Well", "Arial", 0, {5, 5}, 0, 0, 0, 1, 0, false, 0, false, 0);
    surface.omit_text = true;
    surface.Plot_Text(0, "Gone", "Arial", 0, {5, 5}, 0, 0, 0, 1, 0, false, 0, false, 0);
    EXPECT_EQ(scene.Lines, (std::vector<std::string>{
                               "polyline Top (0,0,100) (1,1,100) (2,0,100)",
                               "line Top (0,0,100) (3,3,100)",
                               "triangle Top c12 (0,0,100) (1,0,100) (0,1,100)",
                               "disk Top Circle (4,4,100) c33 t0.1 r2",
                               "text Top Well (5,5,100)",
                           }));
}

TEST_F(Zb2D_To_3D, DrapingFollowsTheGrid)
{
    Drape_Grid();
    struct TCase {
        const char* name;
        xy_type at;
        double z;
    };
    for (const TCase& c : {TCase{"on a node", {2, 3}, 23.5}, TCase{"outside: the nearest node", {20, 4}, 104.5},
                           TCase{"a null node", {5, 5}, -1e27}, TCase{"between nodes", {2.5, 3}, 0}}) {
        SCOPED_TRACE(c.name);
        const double z = surface.Surface_Elevation(c.at.X, c.at.Y);
        if (c.z != 0) EXPECT_DOUBLE_EQ(z, c.z);
        // Between two nodes the inverse-square mean lies between them.
        if (c.z == 0) EXPECT_TRUE(z > 23.5 && z < 33.5) << z;
    }
    // A segment of 2.5 over a spacing of 1: the start, the points at 1 and 2, and the end.
    surface.Plot_Line(0, {0, 0}, {2.5, 0}, style);
    ASSERT_EQ(scene.Lines.size(), 1u);
    EXPECT_EQ(scene.Lines[0].substr(0, 33), "polyline Top (0,0,0.5) (1,0,10.5)");
    EXPECT_NE(scene.Lines[0].find("(2,0,20.5) (2.5,0,"), std::string::npos) << scene.Lines[0];
    // A short one is a line; one with a blank end writes nothing.
    scene.Lines.clear();
    surface.Plot_Line(0, {0, 0}, {1, 0}, style);
    surface.Plot_Line(0, {0, 0}, {5, 0}, style);
    EXPECT_EQ(scene.Lines, (std::vector<std::string>{"line Top (0,0,0.5) (1,0,10.5)"}));

    // A polyline across the blank column x = 5 becomes two.
    scene.Lines.clear();
    surface.Plot_Line(0, 3, {{3, 2}, {4, 2}, {7, 2}}, style, 0);
    ASSERT_EQ(scene.Lines.size(), 2u);
    EXPECT_EQ(scene.Lines[0].rfind("polyline Top (3,2,32.5) (4,2,42.5)", 0), 0u) << scene.Lines[0];
    EXPECT_NE(scene.Lines[1].find("(7,2,72.5)"), std::string::npos) << scene.Lines[1];
    // In contour mode the line keeps the elevation of the vertex that started it.
    scene.Lines.clear();
    surface.contours = true;
    surface.Plot_Line(0, 3, {{1, 1}, {2, 1}, {3, 1}}, style, 0);
    EXPECT_EQ(scene.Lines, (std::vector<std::string>{"polyline Top (1,1,11.5) (2,1,11.5) (3,1,11.5)"}));
}

TEST_F(Zb2D_To_3D, FillsAreSplitIntoConvexPolygons)
{
    Float_At(1);
    // A concave L: two convex polygons in one Fill group, each closed with its first point.
    surface.Plot_Colorfill(0, 6, {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 77, 50);
    const std::vector<std::string> polygons = scene.Starting("polygon");
    ASSERT_EQ(polygons.size(), 2u);
    EXPECT_EQ(scene.Starting("group").size(), 1u);
    for (const std::string& p : polygons) {
        EXPECT_EQ(p.rfind("polygon Fill c77", 0), 0u) << p;
        const std::string first = p.substr(17, p.find(' ', 17) - 17);
        EXPECT_EQ(p.substr(p.size() - first.size()), first) << p;
    }
    // A convex quad is one polygon; a quad of triangles fans from its centre.
    scene.Lines.clear();
    surface.Plot_Colorfill(0, 4, {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 5, 100);
    EXPECT_EQ(scene.Starting("polygon").size(), 1u);
    surface.Plot_Quad(0, {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 100, 9);
    const std::vector<std::string> fan = scene.Starting("triangle");
    ASSERT_EQ(fan.size(), 4u);
    for (const std::string& t : fan) EXPECT_NE(t.find(" (1,1,1) "), std::string::npos) << t;
}

TEST_F(Zb2D_To_3D, RasterImagesStayInTheProjectFolder)
{
    TZbHeader7 header;
    const std::int64_t evil = header.AddLayer(-1, "../../escape/x", true)->ID;
    surface.Layers = &header.Layers;
    Float_At(3);
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::red);
    const std::string cwd = std::filesystem::current_path().string();
    surface.Plot_Raster(evil, {{0, 0}, {2, 1}}, img, true, 80, 0);
    surface.Plot_Raster(evil, {{0, 0}, {2, 1}}, img, true, 80, 0);
    EXPECT_EQ(std::filesystem::current_path().string(), cwd);
    ASSERT_EQ(scene.Files.size(), 2u);
    EXPECT_NE(scene.Files[0], scene.Files[1]);
    for (const std::string& f : scene.Files) {
        const std::filesystem::path p(f);
        EXPECT_EQ(p.parent_path().string() + "/", project_folder) << f;
        EXPECT_TRUE(std::filesystem::exists(p)) << f;
        EXPECT_EQ(p.filename().string().rfind("3D_", 0), 0u) << f;
        EXPECT_EQ(QImage(QString::fromStdString(f)).width(), 4) << f;
    }
    EXPECT_NE(scene.Lines.back().find("(0,0,3) (0,1,3) (2,1,3) (2,0,3) o80"), std::string::npos) << scene.Lines.back();

    // A raster symbol lies at its rectangle centre's elevation; where that has none, nowhere.
    const std::string symbols = tmp.file("symbols") + "/";
    std::filesystem::create_directories(symbols);
    const std::string saved = Raster_Symbols_Folder();
    Set_Raster_Symbols_Folder(symbols);
    QImage sym(2, 2, QImage::Format_RGB32);
    sym.fill(Qt::blue);
    ASSERT_TRUE(sym.save(QString::fromStdString(symbols + "0007.bmp")));
    scene.Lines.clear();
    surface.Plot_Raster_Symbol(evil, 7, 1, {{1, 1}, {3, 2}});
    ASSERT_EQ(scene.Lines.size(), 1u);
    EXPECT_NE(scene.Lines[0].find("transparent (1,1,3) (1,2,3) (3,2,3) (3,1,3) o100"), std::string::npos)
        << scene.Lines[0];
    Drape_Grid();
    scene.Lines.clear();
    surface.Plot_Raster_Symbol(evil, 7, 1, {{4, 4}, {6, 6}});
    EXPECT_TRUE(scene.Lines.empty());
    Set_Raster_Symbols_Folder(saved);
}

TEST_F(Zb2D_To_3D, AStoredDocumentIsWrittenByLayer)
{
    Zb2D_Object doc(zbMap);
    const std::int64_t roads = doc.Save_Layer("Roads", true, false, -1);
    TZbObjectFactory::Save_Line(&doc, roads, style, xy_type{0, 0}, xy_type{4, 4}, true);
    const std::string file = tmp.file("doc.Vn2D");
    ASSERT_TRUE(doc.SaveToFile(file, false));
    TZb2D_To_Zb3D converter;
    converter.Zb3D = &scene;
    ASSERT_TRUE(converter.Float(file, 50, false, Font3d{"Arial", 10, 0}, "From 2D"));
    EXPECT_EQ(scene.Starting("group"),
              (std::vector<std::string>{"group scene From 2D", "group From 2D Roads"}));
    EXPECT_EQ(scene.Lines.back(), "polyline Roads (0,0,50) (4,4,50)");
    // A missing document or drape grid fails.
    EXPECT_FALSE(converter.Float(tmp.file("none.Vn2D"), 50, false, Font3d{"Arial", 10, 0}, "x"));
    EXPECT_FALSE(converter.Drape(file, tmp.file("none.VnGrd"), false, 0, false, Font3d{"Arial", 10, 0}, "x"));

    // The executor's step writes into a real scene, images included.
    TOutput_Services services;
    Install_Diagram_To_3D(services);
    Write_Opt_Double(nullptr, "FLOAT", "ELEVATION", 50);
    Write_Opt_String(nullptr, "FLOAT", "LAYER_NAME", "Floated");
    Zb3D_Object written("", true, 568);
    ASSERT_TRUE(services.Diagram_To_3D(written, file, false));
    pugi::xml_node top = written.DataNode->Node.find_child_by_attribute("GROUP", "Name", "Floated");
    ASSERT_TRUE(top);
    EXPECT_TRUE(top.find_child_by_attribute("GROUP", "Name", "Roads").child("POLYLINE"));
    std::unique_ptr<TScene_Calls> calls = Zb3D_Scene_Calls(written);
    EXPECT_TRUE(calls->Complete());
    const std::string png = tmp.file("x.png");
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(png)));
    calls->bitmap(written.DataNode, "x", png, {0, 0, 50}, {0, 4, 50}, {4, 4, 50}, {4, 0, 50}, {});
    EXPECT_TRUE(calls->Complete());
    EXPECT_TRUE(written.DataNode->Node.child("BITMAP"));
    // A drape over a grid that is not there writes nothing and fails the conversion.
    EXPECT_FALSE(calls->drape(written.DataNode, png, "x", tmp.file("none.VnGrd"), 0,
                              {.Auto_World = true, .Manual_X_Max = 4, .Manual_Y_Max = 4}));
    EXPECT_FALSE(calls->Complete());
}

}  // namespace
