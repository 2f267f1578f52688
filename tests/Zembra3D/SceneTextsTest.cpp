// Text and image items: their elements read and written back unchanged (xmllint, and Pillow for
// the embedded PNG), the rejection cases, the legacy text lines, the raster text's bitmap sizes
// and keying, the outline glyphs and their list codes, and the image outline.

#include "Zembra3D/GL_Capabilities.h"
#include "Zembra3D/Scene_Xml.h"
#include "Zembra3D/Zb3D_Bitmaps.h"
#include "Zembra3D/Zb3D_Fonts.h"
#include "Zembra3D/Zb3D_Labels.h"
#include "Zembra3D/Zb3D_Texts.h"
#include "Zembra3D/Zb3DTypes.h"
#include "core/Conversions.h"
#include "tests/Zembra3D/Recording_Draw.h"
#include "tests/Zembra3D/Scene_Fragment.h"
#include "tests/core/TempFolder.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Builds the FONT and FONT_STYLE pair in black without styles. Elements and attributes stand in
// the order in which they are written back, because the round trip compares the text exactly.
std::string Font(const std::string& name, int size)
{
    return "<FONT><NAME>" + name + "</NAME><SIZE>" + std::to_string(size) +
           "</SIZE><COLOR Red=\"0\" Green=\"0\" Blue=\"0\"/></FONT><FONT_STYLE fsBold=\"false\" fsItalic=\"false\" "
           "fsUnderline=\"false\" fsStrikeOut=\"false\"/>";
}

const std::string Color_Text = "<COLOR Red=\"10\" Green=\"20\" Blue=\"30\"/>";
// The corners go round the outline, 10 wide and 5 high, so neighbours in the list share an edge.
const std::string Rectangle = "<RECTANGLE_3D>" + V(0, 0, 0) + V(10, 0, 0) + V(10, 0, 5) + V(0, 0, 5) + "</RECTANGLE_3D>";

std::string System_Python()
{
    return VN_PYTHON3;
}

}  // namespace

TEST(Scene_Texts, ElementsReadAndWriteBackUnchanged)
{
    TempFolder tmp;
    const std::string png = tmp.file("photo.png");
    QImage image(8, 4, QImage::Format_RGB32);
    image.fill(Qt::blue);
    ASSERT_TRUE(image.save(QString::fromStdString(png)));
    // Every optional value is given, so that the written text has nothing to add and can equal
    // what was read.
    const std::string text_item = "<TEXT_ITEM>" + V(1, 2, 3) + "<SCALER>2</SCALER><AZIMUTH>45</AZIMUTH>"
                                  "<PLUNGE>10</PLUNGE>" + Color_Text + "<CAPTION>North well</CAPTION></TEXT_ITEM>";
    // Six elements, in the order used by the index below. The labels with leader lines carry two
    // vertices and two colours for each entry, the plain ones a single vertex and colour. The
    // clipped part, 4 by 2 pixels, lies inside the 8 by 4 picture.
    const std::string elements =
        "<TEXT Enabled=\"true\">" + Common("Titles") + Font("Sans", 0) +
        "<FILL_TYPE Fill_Type=\"ftWire\"><POINT_SIZE>0</POINT_SIZE><LINE_WIDTH>0</LINE_WIDTH></FILL_TYPE>"
        "<THICKNESS>0.2</THICKNESS><TRANSPARENCY>1</TRANSPARENCY>" + text_item + "</TEXT>" +
        "<BMPTEXT Enabled=\"true\">" + Common("Labels") + Font("Sans", 10) +
        "<TRANSPARENCY>1</TRANSPARENCY><LEADER_LINES Enabled=\"true\"/><ANGLE>1</ANGLE><TEXT_DATA>" + V(1, 2, 3) +
        V(1, 2, 0) + Color_Text + Color_Text + "<CAPTION>MW-1</CAPTION></TEXT_DATA></BMPTEXT>" +
        "<BMPTEXT Enabled=\"false\">" + Common("Plain") + Font("Sans", 8) +
        "<TRANSPARENCY>1</TRANSPARENCY><LEADER_LINES Enabled=\"false\"/><ANGLE>0</ANGLE><TEXT_DATA>" + V(4, 5, 6) +
        Color_Text + "<CAPTION>B &amp; C</CAPTION></TEXT_DATA></BMPTEXT>" +
        "<BITMAP Enabled=\"true\">" + Common("Photo") + "<TRANSPARENCY>1</TRANSPARENCY><TOLERANCE>5</TOLERANCE>"
        "<MASK_COLOR Enabled=\"false\" Red=\"255\" Green=\"255\" Blue=\"255\"/><BITMAP_NAME>" + png +
        "</BITMAP_NAME>" + Rectangle + "</BITMAP>" +
        "<CLIP_BITMAP Enabled=\"true\">" + Common("Part") + "<MASK_COLOR Enabled=\"true\" Red=\"1\" Green=\"2\" "
        "Blue=\"3\"/><TOLERANCE>0</TOLERANCE><BITMAP_NAME>" + png + "</BITMAP_NAME>" + Rectangle +
        "<PIXELS LEFT=\"0\" TOP=\"0\" RIGHT=\"4\" BOTTOM=\"2\"/></CLIP_BITMAP>" +
        "<BILLBOARD Enabled=\"true\">" + Common("Site") + "<MASK_COLOR Enabled=\"false\" Red=\"255\" Green=\"255\" "
        "Blue=\"255\"/><BITMAP_NAME>" + png + "</BITMAP_NAME><WIDTH>3</WIDTH>" + V(1, 1, 0) + V(1, 1, 4) +
        "</BILLBOARD>";
    // The test creates no GL context that could report a limit, so the texture size is set by hand
    // before the pictures are read.
    GL_Capabilities().Max_Texture_Size = 1024;
    // This setting is global. It covers both the reading and the writing, and is turned off again
    // before the texts are compared, so a mismatch does not carry it into other tests.
    Set_Keep_Native_Scene_Paths(true);
    const std::string xml = "<ZB3D>" + elements + "</ZB3D>";
    TFragment f(xml);
    ASSERT_EQ(f.tree.Roots().size(), 6u);
    const std::string written = f.Written();
    Set_Keep_Native_Scene_Paths(false);
    EXPECT_EQ(written, Raw(xml));
    Expect_Xmllint_Accepts(written);
    // Index 3 is the BITMAP element, after one TEXT and two BMPTEXT elements. Equal text alone
    // would not show that the picture was loaded, so the raster is checked as well.
    auto* bitmap = dynamic_cast<T3DBitmap*>(f.Item(3));
    ASSERT_TRUE(bitmap);
    EXPECT_FALSE(bitmap->MissingFile);
    EXPECT_FALSE(bitmap->BmpData.Empty());
}

TEST(Scene_Texts, EmbeddedPicturesDecodeInPillow)
{
    // A bitmap named EMBED writes its raster as a Base64 PNG; reading that gives the same element.
    GL_Capabilities().Max_Texture_Size = 1024;
    T3DBitmap b(tdBitmap, "Embedded", nullptr);
    QImage image(4, 2, QImage::Format_RGB32);
    image.fill(QColor(200, 100, 50));
    TempFolder tmp;
    const std::string png = tmp.file("p.png");
    ASSERT_TRUE(image.save(QString::fromStdString(png)));
    ASSERT_TRUE(b.BmpData.LoadFromFile(png, false, 0, 0, true, false, false, {}));
    // The name is changed after loading: the pixels are already in BmpData, and this name makes
    // the writer embed them instead of giving a path.
    b.Filename = "EMBED";
    b.v1 = {1, 0, 0}, b.v2 = {1, 0, 1}, b.v3 = {0, 0, 1};
    pugi::xml_document doc;
    b.XMLWrite(doc.append_child("ZB3D"));
    std::ostringstream first;
    doc.save(first, "", pugi::format_raw);
    TFragment f(first.str());
    ASSERT_EQ(f.tree.Roots().size(), 1u);
    // The picture is encoded, decoded and encoded again, and both texts must be equal, so no pixel
    // may change on the way.
    EXPECT_EQ(f.Written(), first.str());
    auto* read = dynamic_cast<T3DBitmap*>(f.Item(0));
    EXPECT_TRUE(read->EmbeddedImage);
    EXPECT_FALSE(read->MissingFile);

    const std::string text = doc.document_element().child("BITMAP").child("PNG").text().get();
    const std::string b64 = tmp.file("png.b64");
    std::ofstream(b64) << text;
    const std::string script = tmp.file("check.py");
    // An independent decoder checks the PNG, so an error shared by the writer and the reader would
    // still show. decodebytes accepts line breaks within the Base64 text. The three colour values
    // differ from one another, so swapped channels would fail.
    std::ofstream(script) << "import base64, io, sys\nfrom PIL import Image\n"
                             "im = Image.open(io.BytesIO(base64.decodebytes(open(sys.argv[1], 'rb').read())))\n"
                             "im.load()\nassert im.size == (4, 2), im.size\n"
                             "assert im.convert('RGB').getpixel((0, 0)) == (200, 100, 50), im.getpixel((0, 0))\n";
    // A failed assertion or a missing Pillow ends Python with a nonzero status.
    EXPECT_EQ(std::system((System_Python() + " '" + script + "' '" + b64 + "'").c_str()), 0);
}

// A small picture as an embedded PNG text.
std::string Png_Text()
{
    GL_Capabilities().Max_Texture_Size = 1024;
    TempFolder tmp;
    const std::string png = tmp.file("p.png");
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::green);
    image.save(QString::fromStdString(png));
    TRaster32 r;
    r.LoadFromFile(png, false, 0, 0, true, false, false, {});
    // The raster holds the pixels by now, so the text no longer needs the file, which goes with
    // the temporary folder on return.
    return r.SaveToMime64();
}

TEST(Scene_Texts, ReaderRejectsIncompleteElements)
{
    const std::string png = "<PNG Encoded=\"Base64\">" + Png_Text() + "</PNG>";
    // Each entry is short of one thing the reader insists on, or has it in the wrong place. In the
    // third case all parts are there, but the text data comes before the font that it needs.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"text item without plunge", "<TEXT>" + Font("Sans", 0) + "<TEXT_ITEM>" + V(0, 0, 0) +
                                         "<AZIMUTH>0</AZIMUTH><CAPTION>A</CAPTION></TEXT_ITEM></TEXT>"},
        {"text item with empty caption", "<TEXT><TEXT_ITEM>" + V(0, 0, 0) +
                                             "<AZIMUTH>0</AZIMUTH><PLUNGE>0</PLUNGE><CAPTION></CAPTION></TEXT_ITEM></TEXT>"},
        {"bitmap text data before the font", "<BMPTEXT><TEXT_DATA>" + V(0, 0, 0) + "<CAPTION>A</CAPTION></TEXT_DATA>" +
                                                 Font("Sans", 8) + "</BMPTEXT>"},
        {"bitmap without rectangle", "<BITMAP><BITMAP_NAME>EMBED</BITMAP_NAME>" + png + "</BITMAP>"},
        {"bitmap with three corners", "<BITMAP>" + png + "<RECTANGLE_3D>" + V(0, 0, 0) +
                                          V(1, 0, 0) + V(1, 1, 0) + "</RECTANGLE_3D></BITMAP>"},
        {"clipped bitmap without pixels", "<CLIP_BITMAP>" + png + "" + Rectangle + "</CLIP_BITMAP>"},
        {"billboard with one vertex", "<BILLBOARD>" + png + "" + V(0, 0, 0) + "</BILLBOARD>"},
    };
    for (const auto& [what, xml] : cases) {
        TFragment f("<ZB3D>" + xml + "</ZB3D>");
        // A refused element leaves no item behind, not even an empty one.
        EXPECT_TRUE(f.tree.Roots().empty()) << what;
    }
    // "TOLERANCE" 300 keeps its low byte, 44; a disabled mask reads as none.
    TFragment t("<ZB3D><BITMAP><TOLERANCE>300</TOLERANCE><MASK_COLOR Enabled=\"false\" Red=\"1\"/>"
                "<BITMAP_NAME>EMBED</BITMAP_NAME>" + png + "" + Rectangle + "</BITMAP></ZB3D>");
    ASSERT_EQ(t.tree.Roots().size(), 1u);
    auto* b = dynamic_cast<T3DBitmap*>(t.Item(0));
    // 300 - 256 = 44.
    EXPECT_EQ(b->Tolerance, 44);
    // The mask element does give a red value, but Enabled is false, so the colour is -1 and not 1.
    EXPECT_EQ(b->Color, -1);
    EXPECT_FALSE(b->MissingFile);

    // A picture that does not load counts as missing and draws the blue outline of its corners.
    TempFolder tmp;
    const std::string broken = tmp.file("broken.png");
    // The file exists but cannot be decoded, so this covers a failed load and not a path that
    // leads nowhere.
    std::ofstream(broken) << "no picture";
    TFragment m("<ZB3D><BITMAP><BITMAP_NAME>" + broken + "</BITMAP_NAME>" + Rectangle + "</BITMAP></ZB3D>");
    ASSERT_EQ(m.tree.Roots().size(), 1u);
    auto* missing = dynamic_cast<T3DBitmap*>(m.Item(0));
    EXPECT_TRUE(missing->MissingFile);
    TRecording_Draw r;
    missing->Draw(&r, false, dmOpaque);
    ASSERT_EQ(r.Primitives.size(), 1u);
    EXPECT_EQ(r.Primitives[0].Mode, Gl_Mode::LineLoop);
    EXPECT_EQ(r.Primitives[0].Vertices.size(), 4u);
    // So does every picture while the view is dragged.
    TRecording_Draw fast;
    // This picture was loaded without trouble, and the second argument alone, true while dragging,
    // reduces it to the outline.
    b->Draw(&fast, true, dmOpaque);
    ASSERT_EQ(fast.Primitives.size(), 1u);
    EXPECT_EQ(fast.Primitives[0].Mode, Gl_Mode::LineLoop);
}

TEST(Scene_Texts, EntriesLeaderLinesAndLegacyLines)
{
    // The second text item without COLOR repeats the first one's colour.
    TFragment t("<ZB3D><TEXT>" + Font("Sans", 0) + "<TEXT_ITEM>" + V(0, 0, 0) +
                "<AZIMUTH>0</AZIMUTH><PLUNGE>0</PLUNGE>" + Color_Text + "<CAPTION>A</CAPTION></TEXT_ITEM><TEXT_ITEM>" +
                V(1, 0, 0) + "<AZIMUTH>0</AZIMUTH><PLUNGE>0</PLUNGE><CAPTION>B</CAPTION></TEXT_ITEM></TEXT></ZB3D>");
    auto* text = dynamic_cast<T3DText*>(t.Item(0));
    ASSERT_TRUE(text);
    ASSERT_EQ(text->Data.size(), 2u);
    EXPECT_EQ(T3DColor_To_Int(text->Data[1].Color), T3DColor_To_Int(text->Data[0].Color));
    // Dragging hides 3D text.
    TRecording_Draw fast;
    // Same flag as for the pictures, but here nothing at all is drawn, not even an outline.
    text->Draw(&fast, true, dmOpaque);
    EXPECT_TRUE(fast.Calls.empty());

    // Leader lines: two vertices give a caption and an anchor; one vertex an anchor at the caption.
    TFragment b("<ZB3D><BMPTEXT>" + Font("Sans", 8) + "<LEADER_LINES Enabled=\"true\"/><TEXT_DATA>" + V(1, 2, 3) +
                V(1, 2, 0) + "<CAPTION>A</CAPTION></TEXT_DATA><TEXT_DATA>" + V(5, 5, 5) +
                "<CAPTION>B</CAPTION></TEXT_DATA></BMPTEXT></ZB3D>");
    auto* bmp = dynamic_cast<TBmpText*>(b.Item(0));
    ASSERT_TRUE(bmp);
    // Two TEXT_DATA elements make four entries: with leader lines, even indexes hold captions and
    // odd ones their anchors. Strings runs parallel to Data, so an anchor has an empty string.
    ASSERT_EQ(bmp->Data.size(), 4u);
    EXPECT_EQ(bmp->Strings[1], "");
    // Position.Y takes the third number given to V: the anchor V(1, 2, 0) yields 0, where the
    // second number would yield 2.
    EXPECT_EQ(bmp->Data[1].Position.Y, 0);
    // An anchor that falls on its caption keeps the pairs complete even though the element had one
    // vertex.
    EXPECT_EQ(bmp->Data[3].Position.X, bmp->Data[2].Position.X);
    TRecording_Draw lines;
    bmp->Draw(&lines, true, dmOpaque);  // bitmap text stays while dragging
    ASSERT_EQ(lines.Primitives.size(), 1u);
    EXPECT_EQ(lines.Primitives[0].Mode, Gl_Mode::Lines);
    // Two pairs with two ends each give four vertices, in one primitive for all the lines.
    EXPECT_EQ(lines.Primitives[0].Vertices.size(), 4u);

    // An odd entry count with leader lines writes only the complete pairs.
    bmp->Data.push_back({{9, 9, 9}, 0, 0, 0, {0, 0, 0, 1}});
    bmp->Strings.push_back("C");
    pugi::xml_document out;
    bmp->XMLWrite(out.append_child("ZB3D"));
    int data = 0;
    for (pugi::xml_node c : out.document_element().child("BMPTEXT").children("TEXT_DATA")) {
        ++data;
        // Each written element holds the caption's vertex and the anchor's, and the entry without
        // a partner is left out.
        EXPECT_EQ(std::distance(c.children("VERTEX_3D").begin(), c.children("VERTEX_3D").end()), 2);
    }
    EXPECT_EQ(data, 2);

    // Legacy: azimuth 45 stores 315 and writes 405 back.
    T3DText legacy(tdText, "L", nullptr);
    // The fifth number is the azimuth: 360 - 45 = 315 is stored. The 405 written back is 360 + 45,
    // the same direction as the 45 that was read.
    legacy.SetTextRec("1 2 3 4 45 10 255 \"Hello there\"");
    ASSERT_EQ(legacy.Data.size(), 1u);
    EXPECT_FLOAT_EQ(legacy.Data[0].Azimuth, 315);
    EXPECT_EQ(legacy.Strings[0], "Hello there");
    std::ostringstream s;
    legacy.Write(s, 2, true);
    EXPECT_NE(s.str().find("\t" + Float_To_General_Text(405, User_Format) + "\t"), std::string::npos) << s.str();
    legacy.SetTextRec("1 2 3 4 45 10 255 no caption");
    // A line without a quoted caption adds nothing, so the count stays at the one entry read
    // before.
    EXPECT_EQ(legacy.Data.size(), 1u);
    TBmpText raster(tdBmpText, "R", nullptr);
    // Raster text is more lenient: a line that ends after the colour is kept, with an empty
    // caption.
    raster.SetTextRec("1 2 3 255");
    ASSERT_EQ(raster.Strings.size(), 1u);
    EXPECT_EQ(raster.Strings[0], "");
}

TEST(Scene_Texts, RasterTextBitmapsAndKeys)
{
    TGLRasterFont font(nullptr, "Sans", 20);
    EXPECT_EQ(font.Size(), 11);  // Round(20 x 1 x 0.5) + 1
    struct Case {
        T3DColor color;
        TColor key;
        std::uint8_t alpha;
    };
    // White text is keyed on black and the others on white, so the background differs from the
    // text. The alpha is scaled to a byte: 0.5 x 255 = 127.5 rounds to 128, and 1.5 is held at
    // 255.
    for (const Case& c : {Case{{1, 1, 1, 1}, 0, 255}, Case{{1, 0, 0, 0.5f}, 0xFFFFFF, 128},
                          Case{{0, 0, 0, 1.5f}, 0xFFFFFF, 255}}) {
        ASSERT_TRUE(font.Render_GL_Text("Well 12", c.color));
        EXPECT_EQ(font.Key, c.key);
        const int w = font.BMP.width(), h = font.BMP.height();
        // n & (n - 1) is 0 for a power of two: 64 & 63 is 0, while 96 & 95 leaves 64.
        EXPECT_EQ(w & (w - 1), 0);
        EXPECT_EQ(h & (h - 1), 0);
        bool text = false, keyed = false;
        // Pixels has four bytes for each pixel with alpha last, so the walk starts at 3. An alpha
        // of 0 marks the keyed background, and any other value must be the colour's own alpha,
        // with no shades in between.
        for (std::size_t k = 3; k < font.Pixels.size(); k += 4) {
            if (font.Pixels[k] == 0) keyed = true;
            else {
                EXPECT_EQ(font.Pixels[k], c.alpha);
                text = true;
            }
        }
        // Both kinds must occur: without text the bitmap would be blank, and without keyed pixels
        // it would be a solid block.
        EXPECT_TRUE(text && keyed);
    }
    EXPECT_FALSE(font.Render_GL_Text("", {1, 1, 1, 1}));
    // Vertical text swaps the sides.
    font.SetAngle(2);
    ASSERT_TRUE(font.Render_GL_Text("Long caption", {0, 0, 0, 1}));
    // A long caption is wider than it is high when level, so a greater height shows that the sides
    // were swapped.
    EXPECT_GT(font.BMP.height(), font.BMP.width());

    // White scale-bar text keys out black, so it stays visible.
    ASSERT_TRUE(font.Render_Fixed_Text("100 m", 0xFFFFFF));
    bool visible = false;
    for (std::size_t k = 3; k < font.Pixels.size(); k += 4) visible = visible || font.Pixels[k] == 255;
    EXPECT_TRUE(visible);
    EXPECT_EQ(font.Key, 0);

    // Axis labels: powers of two, white kept on black.
    TAxisLabels labels(nullptr, "N", "S", "E", "W", "", "Base");
    EXPECT_FALSE(labels.Render_Label(apTop, 0));
    ASSERT_TRUE(labels.Render_Label(apNorth, 0xFFFFFF));
    EXPECT_EQ(labels.BMP.width() & (labels.BMP.width() - 1), 0);
    // The mask drops the alpha byte; the corner lies outside the letters and shows the black
    // background.
    EXPECT_EQ(labels.BMP.pixel(0, 0) & 0xFFFFFF, 0u);
    int w = 0, h = 0;
    Label_Bitmap_Size(37, 13, w, h);
    // Each side goes up to the next power of two on its own: 37 becomes 64 and 13 becomes 16.
    EXPECT_EQ(w, 64);
    EXPECT_EQ(h, 16);
}

TEST(Scene_Texts, OutlineGlyphsAndListCodes)
{
    const TGlyph_Mesh a = Build_Glyph_Mesh("Sans", u'A', 0.25);
    ASSERT_FALSE(a.Corners.empty());
    // Three corners for each normal: the mesh is a list of separate triangles, with one flat
    // normal apiece.
    EXPECT_EQ(a.Corners.size(), a.Normals.size() * 3);
    EXPECT_GT(a.Advance, 0.2);
    // The starting values lie on the wrong side of the expected results, so the checks pass only
    // if the corners themselves move them.
    double top = -1, depth = 1;
    for (const TVector3& c : a.Corners) top = std::max(top, c.Y), depth = std::min(depth, c.Z);
    EXPECT_GT(top, 0.4);  // Y up, em units
    EXPECT_LT(top, 1.2);
    // The glyph is extruded towards negative Z by the depth passed in, 0.25.
    EXPECT_DOUBLE_EQ(depth, -0.25);
    EXPECT_TRUE(Build_Glyph_Mesh("Sans", u' ', 0.25).Corners.empty());

    // Codes past 255 use the replacement glyph: only 256 lists exist.
    const std::vector<std::uint16_t> codes = Glyph_List_Codes("A\xC3\xA9\xE2\x82\xAC");  // A, e acute, euro
    EXPECT_EQ(codes, (std::vector<std::uint16_t>{'A', 0xE9, '?'}));

    // Without a context the font hands the back-end one list call of those codes.
    class TLists : public TRecording_Draw {
    public:
        // Reads the codes as 16-bit values, as the font passes them, and copies them during the
        // call, because the pointer may not be valid afterwards.
        void CallLists(std::int32_t n, std::uint32_t, const void* lists) override
        {
            const auto* c = static_cast<const std::uint16_t*>(lists);
            Codes.assign(c, c + n);
        }
        std::vector<std::uint16_t> Codes;
    } r;
    TGLFont font(nullptr, "Sans", 0.1f);
    // The literal is split because a hex escape takes as many digits as follow: joined, the 1
    // would become part of the last byte.
    font.DrawGLText(&r, "\xE2\x82\xAC" "1", 0, 0, 0, 1, 0, 0, {1, 1, 1, 1});
    EXPECT_EQ(r.Codes, (std::vector<std::uint16_t>{'?', '1'}));
    // Without a context no glyph lists are built, yet the call above still reaches the back-end.
    EXPECT_EQ(font.Builds(), 0);
}
