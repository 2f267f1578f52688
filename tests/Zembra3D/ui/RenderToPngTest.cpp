// Scenes rendered to PNG in the hidden persistent viewer: a missing scene opens no window, the
// picture has the SETUP_3D background at the corners and the item in the middle (read back
// by Pillow), close-after leaves no window, frames after the first reuse the loaded scene, and
// the executor's entry is installed by the viewer's install routine.

#include "Zembra3D/ui/Render_To_PNG.h"
#include "Zembra3D/Screen_Layout.h"
#include "Zembra3D/ui/Zb3D_Frame.h"
#include "Zembra3D/ui/Zb3D_Main_Form.h"
#include "Zembra3D/ui/Zembra3D_UI.h"
#include "commands/Animation_Frames.h"
#include "commands/Output_Services.h"
#include "tests/Zembra3D/ui/Viewer_Scene_Env.h"
#include "tests/Zembra3D/Solid_Element.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QScreen>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>

namespace {

// Coordinates are written with the six decimals of std::to_string, so 10 becomes "10.000000".
std::string V(double x, double y, double z)
{
    return "<VERTEX_3D><X>" + std::to_string(x) + "</X><Y>" + std::to_string(y) + "</Y><Z>" + std::to_string(z) +
           "</Z></VERTEX_3D>";
}

// The first line a Python script prints about the picture.
std::string First_Output_Line(const std::string& script, const std::string& png)
{
    // The command goes through the shell as plain text, so neither path may contain a space or a
    // character the shell treats specially.
    FILE* pipe = popen(("/usr/bin/python3 " + script + " " + png).c_str(), "r");
    if (!pipe) return "";
    char buffer[512] = {};
    // fgets stops after the first newline or after 511 characters, and the newline stays in the
    // result. A script that prints nothing gives an empty text, which the callers' checks then
    // reject.
    const std::string out = fgets(buffer, sizeof buffer, pipe) ? buffer : "";
    pclose(pipe);
    return out;
}

// The two faces share the diagonal of a 10 by 10 square and have the same magenta, so together
// they fill the square and the middle of the picture falls on colour, not on a gap.
std::string Scene_File(TempFolder& tmp)
{
    const std::string file = tmp.file("scene.Vn3D");
    std::ofstream(file) << "<ZB3D><GROUP><TRIANGLE Enabled=\"true\"><NAME>Face</NAME>"
                           "<COLOR Red=\"255\" Green=\"0\" Blue=\"255\"/>"
                        << V(0, 0, 0) << V(10, 0, 0) << V(0, 10, 0) << V(10, 10, 0) << "</TRIANGLE>"
                        << "<TRIANGLE Enabled=\"true\"><NAME>Face2</NAME><COLOR Red=\"255\" Green=\"0\" Blue=\"255\"/>"
                        << V(10, 0, 0) << V(10, 10, 0) << V(0, 10, 0) << "</TRIANGLE></GROUP></ZB3D>";
    return file;
}

// A lithology scene as the solid-to-scene command writes it: the project's lithology table
// (red, green and blue types) and a 3 x 3 x 3 voxel model whose layers hold the three G values.
std::string Lithology_Scene_File(TempFolder& tmp)
{
    pugi::xml_document d;
    pugi::xml_node root = d.append_child("ZB3D");
    pugi::xml_node table = root.append_child("TABLES").append_child("TABLE");
    table.append_attribute("NAME") = "Lithology";
    table.append_attribute("Type") = "LITHOLOGY";
    // The G value links the three places where a type appears: its legend entry in the table, its
    // LITH line in the model, and the values in the voxels. They have to agree for a voxel to get
    // its type's colour.
    const struct {
        const char* name;
        int g, r, gr, b;
    } types[] = {{"Sand", 1, 255, 0, 0}, {"Clay", 2, 0, 255, 0}, {"Gravel", 3, 0, 0, 255}};
    std::string liths = "<COLOR_SCHEME Scheme=\"gcLithology\"/><LITH_TYPES>";
    for (const auto& t : types) {
        pugi::xml_node e = table.append_child("LEGEND_ENTRY");
        e.append_attribute("Show_In_Legend") = "true";
        e.append_attribute("GValue") = t.g;
        e.append_child("NAME").text() = t.name;
        pugi::xml_node c = e.append_child("BG_COLOR");
        c.append_attribute("Red") = t.r, c.append_attribute("Green") = t.gr, c.append_attribute("Blue") = t.b;
        liths += std::string("<LITH NAME=\"") + t.name + "\" Enabled=\"true\" GValue=\"" + std::to_string(t.g) +
                 "\" Density=\"0\"/>";
    }
    // The value is (x + z) % 3 + 1, so x = 2 and z = 2 give 4 % 3 + 1 = 2, which is clay. Three
    // neighbours along x or z always hold all three types, and y plays no part.
    Append_Solid_Element(root.append_child("GROUP"), "LITH_MODEL", 3, 3, 3, 10,
                         [](int x, int, int z) { return (x + z) % 3 + 1.0; }, liths + "</LITH_TYPES>");
    const std::string file = tmp.file("lith.Vn3D");
    d.save_file(file.c_str());
    return file;
}

// The view options are fixed here, so a picture depends on the scene and not on stored settings.
// Axes, outline, labels and the other extras are switched off, because anything drawn beside the
// scene could cover the corners that are checked for the background.
class RenderToPng : public Viewer_Project_Env {
protected:
    void SetUp() override
    {
        Viewer_Project_Env::SetUp();
        Write_Opt_Int(nullptr, "SETUP_3D", "BACKGROUND", 0xFFFFFF);
        Write_Opt_Double(nullptr, "SETUP_3D", "DIRECTION_INITIAL", 0);
        Write_Opt_Double(nullptr, "SETUP_3D", "INCLINATION_INITIAL", 90);
        Write_Opt_Double(nullptr, "SETUP_3D", "ZOOM_INITIAL", 100);
        for (const char* key : {"ORIENTATION", "AXES", "OUTLINE", "LABELS", "TOP", "BASE", "WEST", "EAST", "NORTH", "SOUTH"})
            Write_Opt_Bool(nullptr, "SETUP_3D", key, false);
    }
    void TearDown() override
    {
        // A viewer kept open by a test would otherwise live on into the next one with its loaded
        // scene. It is released before the base class takes its project down.
        Release_Persistent_Viewer();
        Viewer_Project_Env::TearDown();
    }
};

TEST_F(RenderToPng, A_Missing_Scene_Opens_No_Window)
{
    const std::string png = tmp.file("out.png");
    EXPECT_FALSE(Render_Scene_To_PNG(1092, tmp.file("none.Vn3D"), false, png, true, true, nullptr, nullptr, nullptr));
    EXPECT_TRUE(log.Has("Error: Zembra3D file not found for PNG export: " + tmp.file("none.Vn3D")));
    EXPECT_FALSE(Persistent_Viewer_Exists());
    EXPECT_FALSE(std::ifstream(png).good());
}

TEST_F(RenderToPng, The_Picture_Has_The_Background_At_The_Corners_And_The_Scene_Inside)
{
    const std::string scene = Scene_File(tmp), png = tmp.file("out.png");
    // The fifth argument closes the viewer after the picture, and the sixth asks for the scene to
    // be loaded. The test of repeated frames below passes false for them to keep the window and
    // the scene.
    ASSERT_TRUE(Render_Scene_To_PNG(1092, scene, false, png, true, true, nullptr, nullptr, nullptr))
        << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(Persistent_Viewer_Exists()) << "close-after leaves no window";
    // An outside reader: the size and the corner and centre colours as Pillow decodes them.
    const std::string script = tmp.file("probe.py");
    // The script prints width and height, then the four corner colours and the centre colour as
    // tuples, all on one line, because only the first line is read back.
    std::ofstream(script) << "import sys\nfrom PIL import Image\nim = Image.open(sys.argv[1]).convert('RGB')\n"
                             "w, h = im.size\n"
                             "print(w, h, *[im.getpixel(p) for p in [(0,0),(w-1,0),(0,h-1),(w-1,h-1)]], im.getpixel((w//2,h//2)))\n";
    const std::string out = First_Output_Line(script, png);
    const QImage picture(QString::fromStdString(png));
    ASSERT_FALSE(picture.isNull());
    // rfind with position 0 matches only at the very start, so this is a prefix test: the size
    // Pillow reports must equal the size Qt reads from the same file.
    EXPECT_EQ(out.rfind(std::to_string(picture.width()) + " " + std::to_string(picture.height()) + " ", 0), 0u) << out;
    const std::string white = "(255, 255, 255)";
    std::size_t at = 0;
    int corners = 0;
    while ((at = out.find(white, at)) != std::string::npos) ++corners, at += white.size();
    // The centre colour stands in the same line, so exactly four also rules out a white centre,
    // which would make it five.
    EXPECT_EQ(corners, 4) << out;
    const QColor centre = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    EXPECT_NE(centre, QColor(Qt::white)) << out;
    // Lighting may darken the magenta, so the check asks for red to lead green by more than 60 and
    // not for exact values.
    EXPECT_GT(centre.red(), centre.green() + 60) << "the magenta face: " << out;
}

TEST_F(RenderToPng, A_Lithology_Model_Shows_Each_Type_In_Its_Own_Colour)
{
    const std::string scene = Lithology_Scene_File(tmp), png = tmp.file("lith.png");
    ASSERT_TRUE(Render_Scene_To_PNG(1092, scene, false, png, true, true, nullptr, nullptr, nullptr))
        << ::testing::PrintToString(log.Lines);
    EXPECT_FALSE(log.Has("not built yet")) << ::testing::PrintToString(log.Lines);
    // Pillow sorts the pixels that are not background into hue sextants: the red, green and
    // blue types each cover a good share of the picture.
    const std::string script = tmp.file("hues.py");
    // Adding 0.5 centres each bin on its hue: a slightly bluish red with hue 0.98 gives 5.88 + 0.5
    // = 6.38, cut to 6, and 6 % 6 puts it in bin 0 with the other reds. The white background has
    // no saturation and is left out. The counts are printed in thousandths of the whole picture.
    std::ofstream(script) << "import sys, colorsys\nfrom PIL import Image\n"
                             "im = Image.open(sys.argv[1]).convert('RGB')\n"
                             "bins = [0] * 6\n"
                             "for r, g, b in im.getdata():\n"
                             "    h, s, v = colorsys.rgb_to_hsv(r / 255, g / 255, b / 255)\n"
                             "    if s > 0.5 and v > 0.2: bins[int(h * 6 + 0.5) % 6] += 1\n"
                             "total = im.size[0] * im.size[1]\n"
                             "print(*[int(1000 * n / total) for n in bins])\n";
    const std::string out = First_Output_Line(script, png);
    std::istringstream in(out);
    int per_mille[6] = {};
    // If the script printed nothing, the numbers stay 0 and the checks below fail with the empty
    // output as their message.
    for (int& n : per_mille) in >> n;
    // Sextants 0 red, 2 green, 4 blue.
    EXPECT_GT(per_mille[0], 5) << out;
    // More than 5 thousandths means that over half a percent of all pixels show the type's colour,
    // so a few stray edge pixels are not enough.
    EXPECT_GT(per_mille[2], 5) << out;
    EXPECT_GT(per_mille[4], 5) << out;
}

// Cage labels as the cage command writes them: at one corner four captions on one another, one
// at the far edge that would run out of the picture, one under the colour legend on the right.
std::string Crowded_Labels_Scene_File(TempFolder& tmp)
{
    std::ostringstream s;
    s << "<ZB3D><COORDINATES XY_Units=\"XY_UTM_Meters\" Z_Units=\"Linear_Meters\"><UTM/><MIN_MAX><X Min=\"0\" Max=\"10\"/>"
         "<Y Min=\"0\" Max=\"10\"/><Z Min=\"0\" Max=\"1\"/></MIN_MAX></COORDINATES><GROUP>"
         "<TRIANGLE Enabled=\"true\"><NAME>Face</NAME><COLOR Red=\"255\" Green=\"0\" Blue=\"255\"/>"
      << V(0, 0, 0) << V(10, 0, 0) << V(0, 10, 0) << V(10, 10, 0)
      << "</TRIANGLE><BMPTEXT Enabled=\"true\"><NAME>Labels</NAME><FONT><NAME>Arial</NAME><SIZE>40</SIZE>"
         "<COLOR Red=\"0\" Green=\"0\" Blue=\"0\"/></FONT><TRANSPARENCY>1</TRANSPARENCY><LEADER_LINES Enabled=\"false\"/>"
         "<OFFSET>0</OFFSET><ANGLE>0</ANGLE>";
    const struct {
        const char* caption;
        double x, y;
    } labels[] = {{"4,400,000", 0, 0}, {"500,000", 0, 0}, {"1,550", 0, 0}, {"1,500", 0, 0},
                  {"4,400,500", 10, 10}, {"500,500", 10, 0}, {"1,600", 10, 5}};
    // The same point is written twice for each caption, and leader lines and offset are off, so a
    // caption has no shift of its own and any distance between the four at (0, 0) has to come from
    // the layout.
    for (const auto& l : labels)
        s << "<TEXT_DATA><CAPTION>" << l.caption << "</CAPTION>" << V(l.x, l.y, 0) << V(l.x, l.y, 0) << "</TEXT_DATA>";
    s << "</BMPTEXT></GROUP><LEGENDS><LEGEND Enabled=\"true\"><NAME>Surface</NAME><COLOR_SCHEME Scheme=\"gcMinMidMax\">"
         "<FILENAME/><COLOR Red=\"0\" Green=\"0\" Blue=\"0\"/><COLOR Red=\"0\" Green=\"0\" Blue=\"255\"/>"
         "<COLOR Red=\"255\" Green=\"255\" Blue=\"0\"/><COLOR Red=\"255\" Green=\"0\" Blue=\"0\"/><MIN_MAX_INTERVAL>"
         "<MINIMUM_VALUE>0</MINIMUM_VALUE><MAXIMUM_VALUE>50</MAXIMUM_VALUE><INTERVAL>5</INTERVAL></MIN_MAX_INTERVAL>"
         "<CYCLES>1</CYCLES></COLOR_SCHEME><DECIMALS>0</DECIMALS><FONT><NAME>Arial</NAME><SIZE>14</SIZE>"
         "<COLOR Red=\"0\" Green=\"0\" Blue=\"0\"/></FONT><LOCATION LocType=\"Right\"/><VERTICAL_OFFSET>0</VERTICAL_OFFSET>"
         "<HORIZONTAL_OFFSET>-0.2</HORIZONTAL_OFFSET><SCALER>1.3</SCALER><FRAME>true</FRAME></LEGEND></LEGENDS></ZB3D>";
    const std::string file = tmp.file("labels.Vn3D");
    std::ofstream(file) << s.str();
    return file;
}

TEST_F(RenderToPng, Captions_Keep_Clear_Of_Each_Other_And_Of_The_Legend_Inside_The_Picture)
{
    // This replaces the 100 from SetUp and has to be written before the scene is rendered.
    Write_Opt_Double(nullptr, "SETUP_3D", "ZOOM_INITIAL", 140);
    const std::string png = tmp.file("labels.png");
    // The fifth argument is false here, because the viewer must stay open for its frame and layout
    // to be examined.
    ASSERT_TRUE(Render_Scene_To_PNG(1092, Crowded_Labels_Scene_File(tmp), false, png, false, true, nullptr, nullptr,
                                    nullptr))
        << ::testing::PrintToString(log.Lines);
    TZb3DFrm& f = *Persistent_Viewer()->Frame();
    // The layout of the pass just drawn, at the picture's size.
    const QImage picture = f.Render_For_Export(Scene_Picture_Size);
    ASSERT_EQ(picture.size(), Scene_Picture_Size);
    const TScreen_Layout& layout = f.Layout;
    ASSERT_EQ(QSize(layout.Width(), layout.Height()), Scene_Picture_Size);
    const std::vector<TScreen_Rect>& captions = layout.Captions();
    // One rectangle for each of the seven labels in the scene file, so a caption that was dropped
    // for lack of room fails here.
    EXPECT_EQ(captions.size(), 7u) << "every caption finds a place";
    ASSERT_GT(layout.Taken().size(), captions.size()) << "the legend is laid out too";
    // Taken() holds the captions' rectangles and the legend's, with the legend in front. The size
    // checks make sure that it is a real area, since an empty rectangle would make the overlap
    // checks below pass without meaning.
    const TScreen_Rect legend = layout.Taken().front();
    EXPECT_GT(legend.W, 50);
    EXPECT_GT(legend.H, 100);
    for (std::size_t i = 0; i < captions.size(); ++i) {
        const TScreen_Rect& c = captions[i];
        SCOPED_TRACE(testing::Message() << "caption " << i << " at " << c.X << "," << c.Y << " " << c.W << "x" << c.H);
        EXPECT_TRUE(c.Inside(Scene_Picture_Size.width(), Scene_Picture_Size.height()));
        EXPECT_FALSE(c.Overlaps(legend));
        // Comparing only with earlier captions covers each pair once, 21 pairs for seven captions.
        for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(c.Overlaps(captions[j])) << "caption " << j;
        // Drawn where it was placed: dark ink inside its rectangle (picture rows run top down).
        int ink = 0;
        // The layout counts y from the bottom and the image from the top, so y = 0 is read from
        // the last row. Black text has a grey value near 0, while full magenta gives 255 * 16 / 32
        // = 127 and white 255, so neither counts as ink under the limit of 96.
        for (int y = c.Y; y < c.Y + c.H; ++y)
            for (int x = c.X; x < c.X + c.W; ++x)
                ink += qGray(picture.pixel(x, picture.height() - 1 - y)) < 96;
        EXPECT_GT(ink, 20);
    }
}

TEST_F(RenderToPng, Frames_After_The_First_Reuse_The_Loaded_Scene)
{
    const std::string scene = Scene_File(tmp), png = tmp.file("out.png");
    ASSERT_TRUE(Render_Scene_To_PNG(1092, scene, false, png, false, true, nullptr, nullptr, nullptr));
    ASSERT_TRUE(Persistent_Viewer_Exists());
    // The address is kept only for comparison, to show that the next frame uses the same window.
    TZB3DMainFrm* first = Persistent_Viewer();
    // The picture has its own size, not the screen's (this test's screen is 1280 x 1024).
    EXPECT_EQ(QImage(QString::fromStdString(png)).size(), Scene_Picture_Size);
    EXPECT_NE(QGuiApplication::primaryScreen()->size(), Scene_Picture_Size);
    // A new direction makes the second frame a different view of the same scene. The load count
    // must still be 1 after it, since its sixth argument is false.
    Write_Opt_Double(nullptr, "SETUP_3D", "DIRECTION_INITIAL", 45);
    ASSERT_TRUE(Render_Scene_To_PNG(1092, scene, false, png, false, false, nullptr, nullptr, nullptr));
    EXPECT_EQ(Persistent_Viewer(), first);
    EXPECT_EQ(Persistent_Viewer_Loads(), 1);
    // A frame goes to the shared frame store as the next numbered picture.
    Animation_Frames::Clear_Animation_Frames();
    // With the third argument true, the picture goes to the frame store and no file name is
    // needed. The fifth is true this time, so the viewer is gone afterwards.
    EXPECT_TRUE(Render_Scene_To_PNG(1092, scene, true, "", true, false, nullptr, nullptr, nullptr));
    const QImage frame(QString::fromStdString(Animation_Frames::Animation_Frames_Folder() + "frame00001.png"));
    EXPECT_EQ(frame.size(), QImage(QString::fromStdString(png)).size());
    // The counter holds the number of the next frame: it names the first picture 00001 after the
    // clearing and then moves on to 2.
    EXPECT_EQ(Animation_Frames::Frame_Counter(), 2);
    EXPECT_FALSE(Persistent_Viewer_Exists());
}

TEST_F(RenderToPng, The_Hidden_Viewer_Leaves_The_Stored_Tree_Layout_Alone)
{
    // Both values differ from the defaults given to the reads below, false and 0, so an option
    // that was lost shows up as well as one that was overwritten.
    Write_Opt_Bool(nullptr, "ZB3D", "SCENE_RIGHT", true);
    Write_Opt_Int(nullptr, "ZB3D", "OPENGL_WIDTH", 321);
    ASSERT_TRUE(Render_Scene_To_PNG(1092, Scene_File(tmp), false, tmp.file("out.png"), true, true, nullptr, nullptr,
                                    nullptr));
    // The options are read only after the viewer has gone, so anything it writes while closing is
    // already in them.
    ASSERT_FALSE(Persistent_Viewer_Exists());
    EXPECT_TRUE(Read_Opt_Bool("ZB3D", "SCENE_RIGHT", false));
    EXPECT_EQ(Read_Opt_Int("ZB3D", "OPENGL_WIDTH", 0), 321) << "the tree was hidden, its width is not the user's";
}

TEST_F(RenderToPng, The_Install_Routine_Fills_The_Executor_Entry)
{
    // Emptied first, so that a filled entry afterwards can only come from the install routine.
    Output_Services().Render_Scene_To_PNG = nullptr;
    // The install replaces entries in these shared services, so a copy is kept and put back right
    // after it.
    const TZb3D_Window_Services windows = Zb3D_Window_Services();
    Install_Zembra3D_UI();
    // The install also gives the viewer its colour picker, a modal window for the other tests.
    Zb3D_Window_Services() = windows;
    ASSERT_TRUE(Output_Services().Render_Scene_To_PNG);
    // Calling the entry with a missing scene shows that it leads to the real renderer: it returns
    // false and logs the same error, without opening a window for the test to clean up.
    EXPECT_FALSE(Output_Services().Render_Scene_To_PNG(1092, tmp.file("none.Vn3D"), false, tmp.file("x.png"), nullptr));
    EXPECT_TRUE(log.Has("Error: Zembra3D file not found for PNG export:"));
}

} // namespace
