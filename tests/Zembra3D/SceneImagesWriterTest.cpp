// The scene writer's images: the child order and masks of BITMAP, CLIP_BITMAP and BILLBOARD,
// the embedded PNGs as an outside reader (Python struct + zlib, gdalinfo) sees them, the image
// check's refusals, the drape's rectangle and grid, the floating image's corners and the
// facets of an image wrapped round a cylinder.

#include "Zembra3D/Zb3D_Object.h"

#include "core/File_Paths.h"
#include "gridding/Base64.h"
#include "gridding/VN_Grid.h"
#include "tests/Zembra3D/Scene_Writer_Env.h"
#include "tests/common/Python_Check.h"
#include "tests/coords/Tiff_Test_Support.h"
#include "tests/common/Outside_Tools.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>

namespace {

// Gives each test a new, empty scene in the temporary folder and the helpers to make input
// pictures and grids and to take embedded PNGs out again. The helpers report trouble with EXPECT
// and carry on, so one broken input can cause several failures; read the first one.
class Scene_Images : public Scene_Writer_Env {
protected:
    void SetUp() override
    {
        // The base part is set up before the scene is created in its folder. File names are joined
        // to tmp.dir() directly, so that path has to end with a separator.
        Scene_Writer_Env::SetUp();
        scene = std::make_unique<Zb3D_Object>(tmp.dir() + "scene.Vn3D", true, 0);
    }
    // A w x h picture: red left half, blue right half, one green column at x = 0.
    std::string Picture(const std::string& name, int w, int h)
    {
        QImage img(w, h, QImage::Format_RGB32);
        // The order of the conditions matters: column 0 is green although it also lies in the left
        // half. A picture 6 wide has column 0 green, 1 and 2 red, 3 to 5 blue, so a colour tells
        // which columns a cut-out came from.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) img.setPixel(x, y, x == 0 ? 0xFF00FF00 : x < w / 2 ? 0xFFFF0000 : 0xFF0000FF);
        const std::string file = tmp.dir() + name;
        EXPECT_TRUE(img.save(QString::fromStdString(file)));
        return file;
    }
    // The PNG of an element decoded to a file.
    std::string Png_File(pugi::xml_node e, const std::string& name)
    {
        // Has to start empty, because the decoder appends to it. An element without a PNG child
        // gives an empty file, which Png_Header then refuses at the signature.
        std::vector<std::uint8_t> bytes;
        Base64_Decode_Append(e.child_value("PNG"), bytes);
        const std::string file = tmp.dir() + name;
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    // "width height bit_depth colour_type dpm_x dpm_y" from the PNG's IHDR and pHYs chunks, read
    // by Python's struct and zlib (every chunk's CRC checked).
    std::string Png_Header(const std::string& file)
    {
        // The script walks the chunks: 4 bytes of length, 4 of type, the body and 4 of CRC, hence
        // the step of 12 + n. The first 10 bytes of IHDR hold width, height, bit depth and colour
        // type. Without a pHYs chunk the last two numbers stay 0.
        std::string out;
        EXPECT_TRUE(Run_Python(tmp.dir() + "png_header.py", "path = '" + file + "'\n" + R"PY(
import struct, zlib
d = open(path, 'rb').read()
assert d[:8] == b'\x89PNG\r\n\x1a\n'
pos, out, phys = 8, None, (0, 0)
while pos < len(d):
    n, t = struct.unpack('>I4s', d[pos:pos + 8])
    body = d[pos + 8:pos + 8 + n]
    crc, = struct.unpack('>I', d[pos + 8 + n:pos + 12 + n])
    assert zlib.crc32(t + body) & 0xffffffff == crc
    if t == b'IHDR': out = struct.unpack('>IIBB', body[:10])
    if t == b'pHYs': phys = struct.unpack('>II', body[:8])
    pos += 12 + n
print(*out, *phys)
)PY",
                               out))
            << out;
        while (!out.empty() && out.back() == '\n') out.pop_back();
        // Trimmed of the newline that print adds, so callers can compare it with a plain string.
        return out;
    }
    // Writes a grid whose node values rise by 1 per column and 0.5 per row from 100, so its ranges
    // are easy to work out. X starts at 1000 in steps of 10, Y at 2000 in steps of 20.
    std::string Grid_File(const std::string& name, int nx, int ny)
    {
        TVN_Grid g;
        g.Set_Dimensions_And_Allocate_Grid_Memory(1000, 10, nx, 2000, 20, ny);
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j) g.Save_Node(i, j, 100 + i + 0.5 * j);
        // The value range is set by hand and must match the formula above. For 4 x 3 nodes the top
        // is 100 + 3 + 0.5 * 2 = 104.
        g.Z_Min = 100, g.Z_Max = 100 + (nx - 1) + 0.5 * (ny - 1);
        const std::string file = tmp.dir() + name;
        EXPECT_TRUE(g.Save(file, false));
        return file;
    }

    std::unique_ptr<Zb3D_Object> scene;
    // Corners of a level rectangle, 10 wide and 20 high at elevation 5, in the order the scene's
    // methods take them. The file holds them in another order, starting at the north-east.
    const xyz_type sw{0, 0, 5}, nw{0, 20, 5}, ne{10, 20, 5}, se{10, 0, 5};
};

// Runs the three image commands with and without embedding and compares child names, mask, name
// and picture. Readers may depend on the child order, so a change in a writer has to be made here
// knowingly.
TEST_F(Scene_Images, ElementsKeepTheirChildOrderMasksAndEmbeddedPng)
{
    // Lies beside the scene file, so the bare name passed to the commands below can be found.
    const std::string pic = Picture("pic.png", 6, 4);
    struct Case {
        const char* tag;
        bool transparent;
        std::vector<std::string> children;
        std::string mask;  // Enabled R G B
    };
    // The mask differs by command when transparency is off: BITMAP and BILLBOARD write white,
    // while CLIP_BITMAP keeps the colour it was given and only sets Enabled to false. CLIP_BITMAP
    // also has no TRANSPARENCY, and BILLBOARD has no TOLERANCE.
    const std::vector<Case> cases = {
        {"BITMAP", false, {"NAME", "MASK_COLOR", "TOLERANCE", "TRANSPARENCY", "BITMAP_NAME", "PNG", "RECTANGLE_3D"},
         "false 255 255 255"},
        {"BITMAP", true, {"NAME", "MASK_COLOR", "TOLERANCE", "TRANSPARENCY", "BITMAP_NAME", "PNG", "RECTANGLE_3D"},
         "true 1 2 3"},
        {"CLIP_BITMAP", false,
         {"NAME", "MASK_COLOR", "TOLERANCE", "BITMAP_NAME", "PNG", "RECTANGLE_3D", "PIXELS"}, "false 1 2 3"},
        {"BILLBOARD", false,
         {"NAME", "MASK_COLOR", "TRANSPARENCY", "BITMAP_NAME", "PNG", "WIDTH", "VERTEX_3D", "VERTEX_3D"},
         "false 255 255 255"},
    };
    // Red is the lowest byte of a TColor, so this is red 1, green 2, blue 3. Three different
    // values expose swapped channels.
    const TColor c = 0x030201;
    for (bool embed : {true, false}) {
        scene->Embed_Images = embed;
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(k.tag) + (k.transparent ? " transparent" : "") + (embed ? " embedded" : ""));
            const std::string tag = k.tag;
            if (tag == "BITMAP")
                scene->bitmap(scene->DataNode, "B", "pic.png", sw, nw, ne, se,
                              {.Transparent = k.transparent, .Transparent_Color = c, .Tolerance = 7, .Opacity = 50});
            else if (tag == "CLIP_BITMAP")
                scene->clip_bitmap(scene->DataNode, "C", "pic.png", sw, nw, ne, se, {1, 0, 5, 3},
                                   {.Transparent = k.transparent, .Transparent_Color = c, .Tolerance = 7});
            else scene->Billboard(scene->DataNode, "D", "pic.png", k.transparent, c, 2.5, {1, 2, 9}, {1, 2, 3}, 50);
            // Each command appends its element, so the newest one is the last child; earlier cases
            // stay in the same scene.
            pugi::xml_node e = scene->DataNode->Node.last_child();
            EXPECT_STREQ(e.name(), k.tag);
            EXPECT_STREQ(e.attribute("Enabled").value(), "true");
            std::vector<std::string> want = k.children;
            // The lists describe the embedded form; without embedding the element is the same
            // except for the absent PNG.
            if (!embed) std::erase(want, "PNG");
            EXPECT_EQ(Children(e), want);
            pugi::xml_node m = e.child("MASK_COLOR");
            EXPECT_EQ(std::string(m.attribute("Enabled").value()) + " " + m.attribute("Red").value() + " " +
                          m.attribute("Green").value() + " " + m.attribute("Blue").value(),
                      k.mask);
            EXPECT_EQ(e.child_value("BITMAP_NAME"), std::string("pic.png")) << "the name as passed";
            // The opacity of 50 is given in percent and written as a fraction.
            if (tag != "CLIP_BITMAP") EXPECT_EQ(e.child_value("TRANSPARENCY"), std::string("0.5"));
            // Colour type 2 is RGB without alpha at 8 bits per channel, and 3780 dots per metre is
            // about 96 per inch. CLIP_BITMAP embeds all 6 x 4 pixels as well: its rectangle goes
            // into PIXELS and does not crop the picture.
            if (embed) EXPECT_EQ(Png_Header(Png_File(e, "out.png")), "6 4 8 2 3780 3780") << "the whole image, RGB";
        }
    }
    pugi::xml_node clip = scene->DataNode->Node.find_child_by_attribute("CLIP_BITMAP", "Enabled", "true");
    EXPECT_EQ(clip.child("PIXELS").attribute("RIGHT").as_int(), 5);
    // The commands got sw, nw, ne, se, but the element holds ne, nw, sw, se. One coordinate per
    // corner is enough to tell the order here.
    const auto r = Vertices(scene->DataNode->Node.child("BITMAP").child("RECTANGLE_3D"));
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].X, 10) << "north-east first";
    EXPECT_EQ(r[1].Y, 20);
    EXPECT_EQ(r[2].X, 0);
    EXPECT_EQ(r[3].Y, 0);
    pugi::xml_node bb = scene->DataNode->Node.child("BILLBOARD");
    EXPECT_EQ(Vertices(bb)[0].Z, 9) << "top point first";
    // The billboard reaches 9, yet the maximum stays at the 5 of the rectangles.
    EXPECT_EQ(scene->zb3d_z_max, 5) << "a billboard does not widen the extents";
}

// A relative image name is looked up beside the scene file. The lookup must not depend on the
// process's current folder, which can be anything when a scene is written.
TEST_F(Scene_Images, APngIsEmbeddedFromTheScenesFolderNotTheCurrentOne)
{
    Picture("here.png", 4, 4);
    // The current folder belongs to the whole process, so it is put back right after the one call
    // that needs it changed.
    const std::filesystem::path cwd = std::filesystem::current_path();
    std::filesystem::create_directories(tmp.dir() + "elsewhere");
    // This folder holds no here.png, so a lookup relative to the current folder would find
    // nothing.
    std::filesystem::current_path(tmp.dir() + "elsewhere");
    scene->bitmap(scene->DataNode, "B", "here.png", sw, nw, ne, se);
    std::filesystem::current_path(cwd);
    EXPECT_TRUE(scene->DataNode->Node.child("BITMAP").child("PNG")) << "here.png lies beside the scene";
    scene->bitmap(scene->DataNode, "B", "missing.png", sw, nw, ne, se);
    // The element itself is still written, with its name but without a PNG child.
    EXPECT_FALSE(scene->DataNode->Node.last_child().child("PNG")) << "a missing image only loses its copy";
}

// An image handed over in memory has no file to refer to, so its PNG is written even though
// Embed_Images is off.
TEST_F(Scene_Images, EmbeddedBitmapAlwaysHoldsItsPngAndNoTransparency)
{
    scene->Embed_Images = false;
    QImage img(3, 2, QImage::Format_ARGB32);
    // Red at about half opacity, so there is an alpha channel to lose.
    img.fill(0x80FF0000);
    scene->embed_bitmap(scene->DataNode, "E", img, false, 0x123456, 0, sw, nw, ne, se);
    pugi::xml_node e = scene->DataNode->Node.child("BITMAP");
    EXPECT_EQ(Children(e), (std::vector<std::string>{"NAME", "MASK_COLOR", "TOLERANCE", "BITMAP_NAME", "PNG",
                                                    "RECTANGLE_3D"}));
    // A fixed word takes the place of a file name.
    EXPECT_EQ(e.child_value("BITMAP_NAME"), std::string("EMBED"));
    EXPECT_STREQ(e.child("PNG").attribute("Encoded").value(), "Base64");
    EXPECT_EQ(Png_Header(Png_File(e, "e.png")), "3 2 8 2 3780 3780") << "alpha dropped, 24-bit RGB";
    const std::string png = e.child_value("PNG");
    const std::size_t first = png.find("\r\n");
    // The first break comes at position 76, so the first line holds 76 characters. A shorter PNG
    // text has no full line to check, hence the condition.
    if (png.size() > 76) EXPECT_EQ(first, 76u) << "CR LF after every 76 characters";
}

// check_image must tell a file that is absent from one that is there but cannot be read, log
// exactly one line for it, and keep the commands that rely on it from writing anything.
TEST_F(Scene_Images, TheImageCheckRefusesMissingFilesAndKindsWithoutAReader)
{
    Picture("ok.png", 2, 2);
    // These files really exist, so their refusal cannot be the message about a file not found.
    for (const char* ext : {"pcx", "emf", "wmf", "xyz"}) std::ofstream(tmp.dir() + "bad." + ext) << "x";
    struct Case {
        std::string file;
        std::string message;  // empty: accepted
    };
    const std::vector<Case> cases = {
        {tmp.dir() + "ok.png", ""},
        {tmp.dir() + "none.png", tmp.dir() + "none.png can not be found."},
        {tmp.dir() + "bad.pcx", tmp.dir() + "bad.pcx is not in a format that Vantrel can read."},
        {tmp.dir() + "bad.emf", tmp.dir() + "bad.emf is not in a format that Vantrel can read."},
        {tmp.dir() + "bad.wmf", tmp.dir() + "bad.wmf is not in a format that Vantrel can read."},
        {tmp.dir() + "bad.xyz", tmp.dir() + "bad.xyz is not in a format that Vantrel can read."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.file);
        // The log gathers lines over the whole test, so it is emptied before each case to compare
        // just one call.
        log.Lines.clear();
        EXPECT_EQ(scene->check_image(k.file), k.message.empty());
        // An accepted file logs nothing at all; a refused one gives a single line with the prefix
        // "Error: ".
        EXPECT_EQ(log.Lines, k.message.empty() ? std::vector<std::string>{}
                                               : std::vector<std::string>{"Error: " + k.message});
        // The commands that check first write nothing after a refusal.
        if (k.message.empty()) continue;
        EXPECT_FALSE(scene->Float(scene->DataNode, k.file, "F", 0,
                                  {.Dimensioning_Method = 2, .Manual_X_Max = 1, .Manual_Y_Max = 1}));
        // Holds over all cases, because the scene is shared: a single element written after an
        // earlier refusal would show up here as well.
        EXPECT_FALSE(scene->DataNode->Node.first_child());
    }
}

// A floating image is written as an ordinary BITMAP whose four corners share one elevation.
TEST_F(Scene_Images, AFloatingImageLiesAtItsElevationOverItsExtent)
{
    const std::string pic = Picture("float.png", 4, 4);
    // The extent is given by hand: the maxima are set, and the minima left out come out as 0.
    ASSERT_TRUE(scene->Float(scene->DataNode, pic, "Layer", 250,
                             {.Dimensioning_Method = 2, .Manual_X_Max = 10, .Manual_Y_Max = 20}));
    pugi::xml_node e = scene->DataNode->Node.child("BITMAP");
    EXPECT_EQ(e.child_value("NAME"), std::string("Layer"));
    EXPECT_EQ(e.child_value("BITMAP_NAME"), std::string("float.png")) << "without its folder";
    const auto r = Vertices(e.child("RECTANGLE_3D"));
    // The corner order is ne, nw, sw, se, the same as for a bitmap placed by its corners.
    const std::vector<std::array<double, 3>> want = {{10, 20, 250}, {0, 20, 250}, {0, 0, 250}, {10, 0, 250}};
    ASSERT_EQ(r.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k)
        EXPECT_EQ((std::array<double, 3>{r[k].X, r[k].Y, r[k].Z}), want[k]) << k;
}

// Checks the drape element in both embedding modes, then how the image name is written inside and
// outside the project folder, and last that a failed drape leaves the scene untouched.
TEST_F(Scene_Images, ADrapeWritesItsRectangleGridAndExtents)
{
    const std::string pic = Picture("drape.png", 8, 8);
    // Four by three nodes: X from 1000 to 1030, Y from 2000 to 2040, values from 100 to 104.
    const std::string grid = Grid_File("Surface.VnGrd", 4, 3);
    for (bool embed : {true, false}) {
        SCOPED_TRACE(embed ? "embedded" : "referenced");
        // A new scene for each mode, so the element is the only one and the extents start afresh.
        scene = std::make_unique<Zb3D_Object>(tmp.dir() + "scene.Vn3D", true, 0);
        scene->Embed_Images = embed;
        // The image reaches to 1030.25 while the grid ends at 1030. The small difference is what
        // lets the extent check below tell one from the other.
        ASSERT_TRUE(scene->drape(scene->DataNode, pic, "Photo", grid, 2.5,
                                 {.Dimensioning_Method = 2,
                                  .Manual_X_Min = 1000,
                                  .Manual_Y_Min = 2000,
                                  .Manual_X_Max = 1030.25,
                                  .Manual_Y_Max = 2040,
                                  .Transparent = true,
                                  .Transparent_Color = 0xFF,
                                  .Tolerance = 3,
                                  .Opacity = 80}));
        pugi::xml_node e = scene->DataNode->Node.child("IMAGE_DRAPE");
        std::vector<std::string> want = {"NAME", "BITMAP_NAME", "PNG", "GRID_NAME", "GRID", "TRANSPARENCY",
                                         "MASK_COLOR", "TOLERANCE", "OFFSET", "DRAPE2RECT", "DRAPE_RECT"};
        if (!embed) std::erase(want, "PNG");
        EXPECT_EQ(Children(e), want);
        // The grid's name is written without folder and extension.
        EXPECT_EQ(e.child_value("GRID_NAME"), std::string("Surface"));
        EXPECT_EQ(e.child("GRID").child("X_NODES").text().as_int(), 4);
        EXPECT_EQ(e.child_value("OFFSET"), std::string("2.5"));
        EXPECT_EQ(e.child_value("DRAPE2RECT"), std::string("true"));
        pugi::xml_node r = e.child("DRAPE_RECT");
        std::string attrs;
        for (pugi::xml_attribute a : r.attributes()) attrs += std::string(a.name()) + "=" + a.value() + " ";
        // Always nine decimals, with both X limits before the Y limits. The 1030.25 of the image
        // is kept here in full.
        EXPECT_EQ(attrs, "x_min=1000.000000000 x_max=1030.250000000 y_min=2000.000000000 y_max=2040.000000000 ");
        EXPECT_EQ(e.child("MASK_COLOR").attribute("Red").as_int(), 255);
        EXPECT_EQ(scene->zb3d_x_max, 1030) << "the grid's range, not the image's";
        // With the offset of 2.5 counted in, the maximum would be 106.5.
        EXPECT_EQ(scene->zb3d_z_max, 104) << "the value range without the offset";
    }
    // The scene left over from the loop is the referenced one, so this name is all a reader has to
    // find the picture by.
    EXPECT_EQ(scene->DataNode->Node.child("IMAGE_DRAPE").child_value("BITMAP_NAME"), pic)
        << "outside the project folder the full path";
    // The same picture copied into the project folder is written by its bare name, so the project
    // can be moved with its images.
    const std::string in_project = Project->Folder() + "inside.png";
    std::filesystem::copy_file(pic, in_project);
    ASSERT_TRUE(
        scene->drape(scene->DataNode, in_project, "P", grid, 0,
                     {.Dimensioning_Method = 2, .Manual_X_Max = 1, .Manual_Y_Max = 1, .Transparent_Color = -1}));
    pugi::xml_node e = scene->DataNode->Node.last_child();
    EXPECT_EQ(e.child_value("BITMAP_NAME"), std::string("inside.png"));
    EXPECT_EQ(e.child_value("OFFSET"), std::string("0.0"));
    // A colour of -1 has no channels to split, so the mask falls back to white.
    EXPECT_EQ(e.child("MASK_COLOR").attribute("Blue").as_int(), 255) << "no colour reads as white";

    // Counts the elements before the two failing calls, so any leftover from them is noticed, even
    // an empty one.
    const std::size_t before = std::distance(scene->DataNode->Node.begin(), scene->DataNode->Node.end());
    EXPECT_FALSE(scene->drape(scene->DataNode, pic, "P", tmp.dir() + "none.VnGrd", 0,
                              {.Dimensioning_Method = 2, .Manual_X_Max = 1, .Manual_Y_Max = 1}));
    // Method 1 takes the extent from the world file, so the manual maxima given here cannot rescue
    // the call when that file is absent.
    EXPECT_FALSE(scene->drape(
        scene->DataNode, pic, "P", grid, 0,
        {.World_Name = tmp.dir() + "none.pgw", .Dimensioning_Method = 1, .Manual_X_Max = 1, .Manual_Y_Max = 1}))
        << "no world file";
    EXPECT_EQ(std::distance(scene->DataNode->Node.begin(), scene->DataNode->Node.end()), before) << "nothing written";
}

// The picture is cut into vertical strips, one per facet, taken from its right edge towards the
// left. Each strip becomes a BITMAP in a group that also holds the two caps as polygons.
TEST_F(Scene_Images, AWrappedCylinderShowsItsStripsFromTheRightEdge)
{
    // Holds the picture's width, the facet type, the number of bitmaps expected and the width of
    // one strip in pixels.
    struct Case {
        int width, facet_type;
        std::size_t facets;
        int strip;
    };
    // The strip is the width divided by the ring points, rounded down: 100 / 8 = 12, 128 / 32 = 4,
    // 20 / 4 = 5. At 40 / 16 = 2 no bitmaps are written at all, while strips of 4 still are. Type
    // -1 behaves like type 3.
    const std::vector<Case> cases = {{100, 1, 8, 12}, {40, 2, 0, 2}, {128, 3, 32, 4}, {128, -1, 32, 4},
                                     {20, 0, 4, 5}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.width) + " px, type " + std::to_string(k.facet_type));
        const std::string pic = Picture("wrap" + std::to_string(k.width) + ".png", k.width, 6);
        // A new scene per case, because the group is looked up as the first one in the data node.
        scene = std::make_unique<Zb3D_Object>(tmp.dir() + "scene.Vn3D", true, 0);
        scene->Wrap_Bitmap_Around_Cylinder(scene->DataNode, "Tube", pic, {0, 0, 100}, {0, 0, 0}, 2, k.facet_type);
        pugi::xml_node g = scene->DataNode->Node.child("GROUP");
        EXPECT_STREQ(g.attribute("Name").value(), "Tube");
        const std::size_t bitmaps = std::distance(g.children("BITMAP").begin(), g.children("BITMAP").end());
        EXPECT_EQ(bitmaps, k.facets);
        std::vector<std::string> polygons;
        for (pugi::xml_node p : g.children("POLYGON")) polygons.push_back(p.child_value("NAME"));
        // The caps are written even when the strips are left out.
        EXPECT_EQ(polygons, (std::vector<std::string>{"Top Cap", "Base Cap"}));
        // The first polygon is the top cap, which the elevation of 100 below confirms.
        const auto top = Vertices(g.find_child_by_attribute("POLYGON", "Enabled", "true"));
        // Types 0, 1 and 2 give 4, 8 and 16 ring points, any other value 32.
        const std::size_t n = k.facet_type == 0 ? 4 : k.facet_type == 1 ? 8 : k.facet_type == 2 ? 16 : 32;
        ASSERT_EQ(top.size(), n) << "ring points, the first not repeated";
        for (const xyz_type& p : top) {
            EXPECT_NEAR(std::hypot(p.X, p.Y), 2, 1e-9) << "on the radius of a vertical axis";
            EXPECT_NEAR(p.Z, 100, 1e-9);
        }
        // Without strips there is no bitmap to look into, so the strip width of that case goes
        // unchecked.
        if (!bitmaps) continue;
        pugi::xml_node first = g.child("BITMAP");
        // A facet is named after the picture's file without extension, plus its number counted
        // from 1.
        EXPECT_EQ(first.child_value("NAME"), "wrap" + std::to_string(k.width) + " - 1");
        const std::string header = Png_Header(Png_File(first, "strip.png"));
        EXPECT_EQ(header.substr(0, header.find(' ')), std::to_string(k.strip));
        // The facet's ne corner is ring point 0 on the top ring, its sw ring point 1 on the base.
        const auto r = Vertices(first.child("RECTANGLE_3D"));
        // Ring point 0 is the facet's right edge and ring point 1 its left. On a vertical axis the
        // top and base rings share X and Y, so the base corner can be compared with a point of the
        // top ring.
        EXPECT_NEAR(r[0].X, top[0].X, 1e-9);
        EXPECT_NEAR(r[0].Z, 100, 1e-9);
        EXPECT_NEAR(r[2].X, top[1].X, 1e-9);
        EXPECT_NEAR(r[2].Z, 0, 1e-9);
    }
    // Facet 1 of the 100-px image holds columns 88-99, all of the blue half; the last the green column's side.
    scene = std::make_unique<Zb3D_Object>(tmp.dir() + "scene.Vn3D", true, 0);
    // Eight strips of 12 columns use 96 of the 100, and the remainder is lost at the left edge.
    // The axis is slanted here, which must not affect the cutting.
    scene->Wrap_Bitmap_Around_Cylinder(scene->DataNode, "T", Picture("w.png", 100, 6), {0, 0, 10}, {5, 5, 0}, 1, 1);
    pugi::xml_node g = scene->DataNode->Node.child("GROUP");
    QImage first, last;
    for (pugi::xml_node b : g.children("BITMAP")) {
        std::vector<std::uint8_t> bytes;
        Base64_Decode_Append(b.child_value("PNG"), bytes);
        QImage img;
        img.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
        // Keeps the first strip and, in the next line, overwrites last each time, so the loop ends
        // with both ends of the series.
        if (first.isNull()) first = img;
        last = img;
    }
    // The mask removes the alpha byte, leaving red, green and blue.
    EXPECT_EQ(first.pixel(0, 0) & 0xFFFFFF, 0x0000FFu);
    EXPECT_EQ(last.pixel(0, 0) & 0xFFFFFF, 0xFF0000u) << "columns 4-15: the green column 0 is never shown";
    scene = std::make_unique<Zb3D_Object>(tmp.dir() + "scene.Vn3D", true, 0);
    scene->Wrap_Bitmap_Around_Cylinder(scene->DataNode, "T", tmp.dir() + "none.png", {0, 0, 10}, {0, 0, 0}, 1, 1);
    // The group is made before the image is read. Neither strips nor caps follow when reading
    // fails.
    EXPECT_FALSE(scene->DataNode->Node.child("GROUP").first_child()) << "an unreadable image leaves an empty group";
}

// Puts every image command into one saved scene and hands the file to xmllint, then one of its
// PNGs to gdalinfo, so neither check leans on the program's own readers.
TEST_F(Scene_Images, AScenesImagesPassAnOutsideXmlReader)
{
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    const std::string pic = Picture("x.png", 8, 8);
    // Transparency is on for this one, and its PNG is the one examined below: the mask is carried
    // by MASK_COLOR and not by an alpha channel in the picture.
    scene->bitmap(scene->DataNode, "B", pic, sw, nw, ne, se, {.Transparent = true, .Transparent_Color = 0xFFFFFF});
    scene->clip_bitmap(scene->DataNode, "C", pic, sw, nw, ne, se, {0, 0, 4, 4});
    scene->Billboard(scene->DataNode, "D", pic, false, 0, 1, {0, 0, 2}, {0, 0, 1}, 100);
    ASSERT_TRUE(scene->drape(scene->DataNode, pic, "P", Grid_File("g.VnGrd", 3, 3), 0,
                             {.Dimensioning_Method = 2, .Manual_X_Max = 1, .Manual_Y_Max = 1}));
    scene->Wrap_Bitmap_Around_Cylinder(scene->DataNode, "W", pic, {0, 0, 1}, {0, 0, 0}, 1, 0);
    const std::string file = tmp.dir() + "images.Vn3D";
    ASSERT_TRUE(scene->Save_To_File(file));
    EXPECT_TRUE(Xmllint_Ok(file));
    REQUIRE_TOOL("gdalinfo", "gdal-bin");
    // The first BITMAP directly under the data node is the one from the bitmap call; the
    // cylinder's facets would be inside their group.
    const std::string png = Png_File(scene->DataNode->Node.child("BITMAP"), "g.png");
    const std::string info = Run_Program("gdalinfo '" + png + "'");
    // A third band and no fourth means plain RGB. The search text includes the word after the
    // number, so it matches the band's heading line.
    EXPECT_NE(info.find("Band 3 Block"), std::string::npos) << info;
    EXPECT_EQ(info.find("Band 4"), std::string::npos) << "no alpha band";
}

}  // namespace
