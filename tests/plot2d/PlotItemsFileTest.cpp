// The raster image, grid and date bar items in the 2D file and the defaults store, and the
// builder calls that make them: records come back byte for byte, an outside reader (Python's
// struct module) finds each record's tags and values, and the builders add what their
// arguments say.

#include "ItemTestSupport.h"
#include "Plot2dDrawSupport.h"
#include "Plot2dTestSupport.h"
#include "core/EnRasterTools.h"
#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "plot2d/ZbDateBar.h"
#include "plot2d/ZbDefaults.h"
#include "plot2d/ZbGrid.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbRaster.h"
#include "plot2d/Clip_VNZ.h"
#include "plot2d/ZbText.h"
#include "tests/common/Outside_Tools.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <filesystem>
#include <fstream>

namespace {

// Style, width and colour differ between the three, so a style stored in the wrong field shows up.
// The file holds only these first three values of a line type, as one byte and two four-byte
// integers.
const LType Dashed{psDash, 2, 255, 0};
const LType Thin{psSolid, 1, 0, 0};
const LType Dotted{psDot, 3, 0x00FF00, 0};

// A small picture whose pixels all differ.
QImage Test_Picture(int w = 4, int h = 3)
{
    QImage img(w, h, QImage::Format_RGB32);
    // qRgb keeps the low eight bits of each part, so column 7 of a nine-wide picture gets red 280
    // - 256 = 24. That still differs from the other columns, so the pixels remain distinct at the
    // sizes used here.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y, qRgb(40 * x, 60 * y, 200));
    return img;
}

std::string Python()
{
    return VN_PYTHON3;
}

// Binary mode keeps the bytes as given, without translating line ends. The stream is a temporary
// that closes at the end of the statement, so the file is complete before a program is started on
// it.
void Write_File(const std::string& name, const std::string& bytes)
{
    std::ofstream(name, std::ios::binary) << bytes;
}

// Builds the bar that several tests share, with dates from 10 to 740.25. Labels_Right,
// Title_Parallel and the label interval are not passed, so they show what the builder uses when an
// argument is left out.
TZbDatebar* Add_Datebar(TGPrime& doc)
{
    TZbDatebar* bar = TZbObjectFactory::Save_Datebar(&doc, 0, 0, 0, 100, 0, 10, 740.25,
                                                     {.Line_Style = Dashed,
                                                      .Label_Foreground = 255,
                                                      .Label_Opaque = true,
                                                      .Label_Background = 0xEEEEEE,
                                                      .Char_Size = 1.5,
                                                      .Labels_Parallel = true,
                                                      .Tick_Size = 2,
                                                      .Tick_Interval = diWeek,
                                                      .Title_Foreground = 0x123456,
                                                      .Title_Opaque = true,
                                                      .Title_Background = 0xABCDEF,
                                                      .Title_Char_Size = 2.5,
                                                      .Title = "Sampling",
                                                      .Tick_Style = 3,
                                                      .Date_Format = dfCustom,
                                                      .Font_Name = "DejaVu Sans",
                                                      .Custom_Format = "yyyy-mm-dd"});
    // The builder sets both increments to 0, so they are given here to have values other than zero
    // in the record.
    bar->fTickInc = 2;
    bar->fLabelInc = 1;
    return bar;
}

// One item of each kind with values away from their defaults.
void Fill_Items(TGPrime& doc, const std::string& picture_file)
{
    // The corners are passed as (1, 2) and (11, 8) and stored as (1, 8) and (11, 2), upper-left
    // first. The raster must stay the first item added: the Python reader starts at its class
    // name, and the tests address the three items by index.
    TZbRaster* r = TZbObjectFactory::Save_Raster(&doc, 0, picture_file, 1, 2, 11, 8,
                                                 {.Clipped = true,
                                                  .Clipping_Rectangle = TRect{1, 0, 3, 2},
                                                  .Border = true,
                                                  .Border_Style = Dashed,
                                                  .Stretch = false,
                                                  .Opacity = 70});
    // In a helper this ASSERT only leaves the helper and the calling test goes on, so the callers
    // check the number of items themselves.
    ASSERT_NE(r, nullptr);
    TZbObjectFactory::Save_Grid(&doc, 0, 0, 95, -5, 40,
                                {.X_Minor_Spacing = 5,
                                 .X_Major_Spacing = 10,
                                 .Y_Minor_Spacing = 2.5,
                                 .Y_Major_Spacing = 12.5,
                                 .Plot_Major_Horizontal = true,
                                 .Plot_Major_Vertical = true,
                                 .Plot_Minor_Vertical = true,
                                 .X_Minor_Style = Thin,
                                 .X_Major_Style = Dashed,
                                 .Y_Minor_Style = Dotted,
                                 .Y_Major_Style = Dashed});
    Add_Datebar(doc);
}

// The tags of one record by name, in the order the record holds them.
std::vector<int> Tags(std::initializer_list<TZbFlag> flags) { return std::vector<int>(flags.begin(), flags.end()); }

// The tags that open the record of each of the three kinds, in file order. The tags of the kind
// itself follow them, so a new tag in the common part has to be entered here and not in the three
// lists below.
const std::vector<int> Base_Tags =
    Tags({zbLayer, zbVisible, zbForeground, zbBackground, zbBoundsLeftBottom, zbBoundsRightTop, zbVertices});

}  // namespace

TEST(PlotItemsFile, EachKindComesBackByteForByte)
{
    TempFolder tmp;
    ASSERT_TRUE(Test_Picture().save(QString::fromStdString(tmp.file("p.png"))));
    TGPrime doc;
    Fill_Items(doc, tmp.file("p.png"));
    ASSERT_EQ(doc.Count(), 3);
    const std::string first = Saved_Bytes(doc);
    TMemoryStream ms(first);
    TGPrime back;
    ASSERT_TRUE(back.LoadFromStream(ms));
    ASSERT_EQ(back.Count(), 3);
    // Hex turns both sides into readable text, so that a failure shows where the bytes part.
    EXPECT_EQ(Hex(Saved_Bytes(back)), Hex(first));

    // Equal bytes show that nothing is lost between loading and saving, but not that a value
    // landed in the right member. The checks from here on read the members directly, choosing
    // values that differ from the defaults.
    auto* r = dynamic_cast<TZbRaster*>(back.Items(0));
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Has_Picture());
    EXPECT_EQ(r->raster->size(), QSize(4, 3));
    EXPECT_EQ(r->raster->pixel(3, 2), Test_Picture().pixel(3, 2));
    EXPECT_EQ(r->fClippingRect, (TRect{1, 0, 3, 2}));
    EXPECT_EQ(r->Opacity(), 70);
    EXPECT_EQ(r->fFilename, tmp.file("p.png"));
    auto* g = dynamic_cast<TZbGrid*>(back.Items(1));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->fYMajorSpace, 12.5);
    EXPECT_EQ(g->fMinorVert.AsString(), Dotted.AsString());
    EXPECT_FALSE(g->fPlotMinorHorz);
    auto* d = dynamic_cast<TZbDatebar*>(back.Items(2));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->fDate2, 740.25);
    EXPECT_EQ(d->fTickInterval, diWeek);
    EXPECT_EQ(d->fDateFormat, dfCustom);
    EXPECT_EQ(d->fCustomFormat, "yyyy-mm-dd");
    EXPECT_EQ(d->fTickInc, 2);
}

TEST(PlotItemsFile, PythonReaderFindsTheTagsAndValues)
{
    TempFolder tmp;
    ASSERT_TRUE(Test_Picture().save(QString::fromStdString(tmp.file("p.png"))));
    TGPrime doc;
    Fill_Items(doc, tmp.file("p.png"));
    ASSERT_TRUE(doc.SaveToFile(tmp.file("items.Vn2D"), false));

    // The payload of each tag these records use; the reader knows nothing else.
    QJsonObject kinds;
    // Files each tag number under the name of its payload form. JSON keys have to be strings, so
    // the number goes in as text and the script turns it back into an integer.
    auto kind = [&](std::initializer_list<TZbFlag> flags, const char* k) {
        for (TZbFlag f : flags)
            kinds[QString::number(f)] = k;
    };
    // Payloads of the "value" form are read by the shared value() function alone. The other forms
    // need the script to know a fixed layout, which is why they are listed apart.
    kind({zbLayer, zbVisible, zbForeground, zbBackground, zbName, zbClip, zbBorder, zbStretch, zbOpaque, zbColor,
          zbXMin, zbXMax, zbYMin, zbYMax, zbHorzMinor, zbHorzMajor, zbVertMinor, zbVertMajor, zbAuto, zbValue1,
          zbValue2, zbDateFormat, zbCustomFormat, zbLabelFG, zbLabelOpaque, zbLabelBG, zbLabelsRight, zbSize,
          zbParallel, zbTickSize, zbTickInterval, zbTickInc, zbLabelInterval, zbLabelInc, zbTitleColor, zbTitleBG,
          zbTitleSize, zbTitle, zbTitleParallel, zbTickStyle},
         "value");
    // Two raw doubles, 16 bytes in all. The vertices further down use the same layout for each
    // point but put a count in front.
    kind({zbBoundsLeftBottom, zbBoundsRightTop}, "xy");
    kind({zbVertices}, "vertices");
    kind({zbLine, zbXMinor, zbXMajor, zbYMinor, zbYMajor}, "ltype");
    kind({zbRectangle}, "rect");
    // A block has its length first and then its bytes; from these the script checks the PNG
    // signature and takes the width and height out of the IHDR chunk.
    kind({zbBitmap}, "png");
    Write_File(tmp.file("kinds.json"), QJsonDocument(kinds).toJson().toStdString());

    // The shared reader comes first in the script and supplies the data, the read position and the
    // functions take and value. The loop then reads one tag at a time: 1 opens a new item, 2 ends
    // the list, and another tag adds its payload to the latest item. A tag missing from kinds
    // raises an error, since its length would be unknown, and the last assert makes sure that no
    // bytes are left over.
    const std::string script = std::string(Stream_Value_Reader_Py) + R"PY(
kinds = {int(k): v for k, v in json.load(open(sys.argv[2])).items()}
def png():
    b = take(value())
    assert b[:8] == b'\x89PNG\r\n\x1a\n', 'not a PNG'
    assert b[12:16] == b'IHDR'
    w, h = struct.unpack('>II', b[16:24])
    assert b[-8:-4] == b'IEND'
    return [w, h]
first = d.index(b'\x01\x06\x09TZbRaster')
p = first
items = []
while True:
    tag = take(1)[0]
    if tag == 2: break
    if tag == 1:
        items.append({'class': value(), 'tags': [], 'v': {}}); continue
    it = items[-1]
    it['tags'].append(tag)
    k = kinds.get(tag)
    if k == 'value': v = value()
    elif k == 'xy': v = list(struct.unpack('<dd', take(16)))
    elif k == 'vertices': v = [list(struct.unpack('<dd', take(16))) for _ in range(value())]
    elif k == 'ltype': v = list(struct.unpack('<Bii', take(9)))
    elif k == 'rect': v = list(struct.unpack('<4i', take(16)))
    elif k == 'png': v = png()
    else: raise Exception('item tag %d in %s' % (tag, it['class']))
    it['v'].setdefault(str(tag), []).append(v)
assert p == len(d), 'trailing bytes'
print(json.dumps(items))
)PY";
    Write_File(tmp.file("read.py"), script);
    // A failed assert or an exception in the script ends Python with an exit code other than 0, so
    // the next check also covers the layout checks made inside the script.
    const Program_Result py = Run_Program(Python(), {tmp.file("read.py"), tmp.file("items.Vn2D"), tmp.file("kinds.json")});
    ASSERT_EQ(py.exitCode, 0) << py.out;
    const QJsonArray items = QJsonDocument::fromJson(QByteArray::fromStdString(py.out)).array();
    ASSERT_EQ(items.size(), 3) << py.out;

    auto join = [](const std::vector<int>& a, const std::vector<int>& b) {
        std::vector<int> all = a;
        all.insert(all.end(), b.begin(), b.end());
        return all;
    };
    // The complete tag lists are compared, order and repeats included. The date bar therefore has
    // zbLine twice in a row, and a tag added to, dropped from or moved within a writer makes this
    // test fail.
    const struct {
        const char* cls;
        std::vector<int> tags;
    } expected[] = {
        {"TZbRaster", join(Base_Tags, Tags({zbName, zbClip, zbRectangle, zbBorder, zbLine, zbStretch, zbBitmap,
                                             zbOpaque, zbColor}))},
        {"TZbGrid", join(Base_Tags, Tags({zbXMin, zbXMax, zbYMin, zbYMax, zbHorzMinor, zbHorzMajor, zbVertMinor,
                                           zbVertMajor, zbXMinor, zbXMajor, zbYMinor, zbYMajor, zbAuto}))},
        {"TZbDatebar",
         join(Base_Tags, Tags({zbLine, zbLine, zbValue1, zbValue2, zbDateFormat, zbCustomFormat, zbLabelFG,
                               zbLabelOpaque, zbLabelBG, zbLabelsRight, zbSize, zbParallel, zbTickSize,
                               zbTickInterval, zbTickInc, zbLabelInterval, zbLabelInc, zbTitleColor, zbOpaque,
                               zbTitleBG, zbTitleSize, zbTitle, zbTitleParallel, zbTickStyle, zbName}))},
    };
    for (int i = 0; i < 3; ++i) {
        const QJsonObject it = items[i].toObject();
        EXPECT_EQ(it["class"].toString().toStdString(), expected[i].cls);
        std::vector<int> tags;
        for (const QJsonValue& t : it["tags"].toArray())
            tags.push_back(t.toInt());
        EXPECT_EQ(tags, expected[i].tags) << expected[i].cls;
    }
    // Returns every value that one item holds under a tag, in file order. The result is an array
    // even for a tag that occurs once, so callers pick [0], or [1] for the second zbLine of the
    // date bar.
    auto v = [&](int item, TZbFlag tag) {
        return items[item].toObject()["v"].toObject()[QString::number(tag)].toArray();
    };
    // The raster: upper-left then lower-right corner, the pixel rectangle, the picture's size.
    EXPECT_EQ(v(0, zbVertices)[0].toArray(), QJsonArray({QJsonArray({1.0, 8.0}), QJsonArray({11.0, 2.0})}));
    EXPECT_EQ(v(0, zbRectangle)[0].toArray(), QJsonArray({1, 0, 3, 2}));
    EXPECT_EQ(v(0, zbBitmap)[0].toArray(), QJsonArray({4, 3}));
    // For a raster this tag holds the opacity in percent, not a yes or no as the name might
    // suggest. The colour under zbColor is the transparent one, and -1 means that there is none.
    EXPECT_EQ(v(0, zbOpaque)[0].toInt(), 70);
    EXPECT_EQ(v(0, zbColor)[0].toInt(), -1);
    // The grid: spacings under the X/Y min/max tags, the minor horizontal style under zbXMinor.
    EXPECT_EQ(v(1, zbXMin)[0].toDouble(), 5.0);
    EXPECT_EQ(v(1, zbXMax)[0].toDouble(), 10.0);
    EXPECT_EQ(v(1, zbYMin)[0].toDouble(), 2.5);
    EXPECT_EQ(v(1, zbYMax)[0].toDouble(), 12.5);
    EXPECT_EQ(v(1, zbXMinor)[0].toArray(), QJsonArray({psSolid, 1, 0}));
    EXPECT_EQ(v(1, zbYMinor)[0].toArray(), QJsonArray({psDot, 3, 0x00FF00}));
    EXPECT_EQ(v(1, zbAuto)[0].toBool(), false);
    // A grid stores its lower-left corner first and its upper-right corner second, whereas the
    // raster above starts with the upper-left one.
    EXPECT_EQ(v(1, zbVertices)[0].toArray(), QJsonArray({QJsonArray({0.0, -5.0}), QJsonArray({95.0, 40.0})}));
    // The date bar: the inherited line style first, the bar's own line type second.
    EXPECT_EQ(v(2, zbLine)[1].toArray(), QJsonArray({psDash, 2, 255}));
    EXPECT_EQ(v(2, zbValue2)[0].toDouble(), 740.25);
    EXPECT_EQ(v(2, zbDateFormat)[0].toInt(), dfCustom);
    EXPECT_EQ(v(2, zbTickInterval)[0].toInt(), diWeek);
    // The helper passes no label interval, so this is the value that the builder falls back on.
    EXPECT_EQ(v(2, zbLabelInterval)[0].toInt(), diYear);
    EXPECT_EQ(v(2, zbTitle)[0].toString().toStdString(), "Sampling");
    EXPECT_EQ(v(2, zbName)[0].toString().toStdString(), "DejaVu Sans");
}

TEST(PlotItemsFile, PolygonClippedRasterKeepsItsMaskInTheFile)
{
    // A red picture with one magenta pixel inside the triangle (0,0)-(10,0)-(0,10): after the
    // clip, pixels outside are magenta and the magenta one inside is (254, 0, 255), in the PNG
    // that the file holds as an outside decoder reads it and as the document reader gives it back.
    TempFolder tmp;
    TGPrime doc;
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(qRgb(255, 0, 0));
    // The centre of pixel (1, 8) is (1.5, 1.5), inside the triangle. It has the mask colour
    // already, so it must come out changed by one step of red to stay distinct from the masked
    // pixels.
    img.setPixel(1, 8, qRgb(255, 0, 255));
    TMemoryStream png(Png_Bytes(img));
    TZbRaster* r = TZbObjectFactory::Save_Raster_B(
        &doc, 0, "a.png", 0, 0, 10, 10, &png,
        {.Clipping_Rectangle = TRect{-1, 0, 100, 100}, .Border = true, .Border_Style = Thin});
    ASSERT_NE(r, nullptr);
    r->Update(1.0);
    TClipVnz clip;
    ASSERT_TRUE(clip.Set_Polygon(TXYArray{{0, 0}, {10, 0}, {0, 10}}));
    clip.ClipRect = New_Rectangle(0, 0, 10, 10);
    ASSERT_TRUE(r->Clip(clip));
    ASSERT_TRUE(doc.SaveToFile(tmp.file("clipped.Vn2D"), false));

    // (pixel, colour): red inside, magenta outside, the moved magenta inside.
    const struct {
        int i, j;
        QRgb colour;
    } pixels[] = {{0, 9, qRgb(255, 0, 0)}, {2, 7, qRgb(255, 0, 0)}, {9, 0, qRgb(255, 0, 255)},
                  {7, 2, qRgb(255, 0, 255)}, {1, 8, qRgb(254, 0, 255)}};

    TGPrime back;
    ASSERT_TRUE(back.LoadFromFile(tmp.file("clipped.Vn2D")));
    auto* b = dynamic_cast<TZbRaster*>(back.Items(0));
    ASSERT_NE(b, nullptr);
    ASSERT_TRUE(b->Has_Picture());
    EXPECT_EQ(b->fTransparentColor, 0xFF00FF);
    EXPECT_FALSE(b->fBorder);
    EXPECT_TRUE(b->fClipped);
    // The mask 0xFFFFFF drops the alpha byte, so only red, green and blue are compared and the
    // pixel format that the loader chose does not matter.
    for (const auto& px : pixels)
        EXPECT_EQ(b->raster->pixel(px.i, px.j) & 0xFFFFFF, px.colour & 0xFFFFFF) << px.i << "," << px.j;

    // The modules are asked for only after the document reader has been checked, so that half of
    // the test does not depend on Pillow.
    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    // The script knows nothing of the document format. It searches for the PNG signature and hands
    // everything from there on to Pillow, which stops at the end of the picture, so the record
    // bytes that follow do no harm.
    const std::string script = R"PY(
import io, json, sys
from PIL import Image
d = open(sys.argv[1], 'rb').read()
start = d.index(b'\x89PNG\r\n\x1a\n')
img = Image.open(io.BytesIO(d[start:]))
img.load()
rgb = img.convert('RGB')
print(json.dumps({'size': list(img.size), 'px': {a: list(rgb.getpixel(tuple(map(int, a.split(','))))) for a in sys.argv[2:]}}))
)PY";
    Write_File(tmp.file("png.py"), script);
    // Each pixel goes to the script as text such as "1,8", and the script uses the same text as
    // the key of its answer. The lookup below has to build the key in exactly this form.
    std::vector<std::string> args{tmp.file("png.py"), tmp.file("clipped.Vn2D")};
    for (const auto& px : pixels)
        args.push_back(std::to_string(px.i) + "," + std::to_string(px.j));
    const Program_Result py = Run_Program(Python(), args);
    ASSERT_EQ(py.exitCode, 0) << py.out;
    const QJsonObject out = QJsonDocument::fromJson(QByteArray::fromStdString(py.out)).object();
    EXPECT_EQ(out["size"].toArray(), QJsonArray({10, 10})) << py.out;
    for (const auto& px : pixels) {
        const QString key = QString("%1,%2").arg(px.i).arg(px.j);
        EXPECT_EQ(out["px"].toObject()[key].toArray(),
                  QJsonArray({qRed(px.colour), qGreen(px.colour), qBlue(px.colour)}))
            << key.toStdString();
    }
}

TEST(PlotItemsFile, RasterCornersAndClipRectangleSettleOnLoading)
{
    const std::string png = Png_Bytes(Test_Picture(6, 5));
    // Corners stored lower-left then upper-right, and a clip rectangle never set.
    const std::string bytes = Written([&](TVNWriter& w) {
        // The record is written tag by tag because the item's own writer would store settled
        // corners. The version and a header with one layer have to come first, and zbEOF closes
        // the list of items.
        w.SaveVersion();
        TZbHeader7 h;
        h.AddLayer(0, "Default", true);
        h.Save(w);
        w.SaveClass("TZbRaster");
        w.SaveInt64(zbLayer, 0);
        w.SaveBoolean(zbVisible, true);
        // Stored as (0, 0) and (10, 5). Loading exchanges the Y values so that the upper-left
        // corner comes first: (0, 5) and (10, 0).
        w.SaveVertices(2, TXYArray{{0, 0}, {10, 5}});
        // A Left of -1 marks the rectangle as not set. Once the picture is there, it is replaced
        // by the picture's full size, 6 by 5 pixels, and not by the 100 by 100 written here.
        w.SaveRectangle(zbRectangle, TRect{-1, 0, 100, 100});
        w.SaveBlock(zbBitmap, png.data(), static_cast<std::int64_t>(png.size()));
        w.SaveFlag(zbEOF);
    });
    TMemoryStream ms(bytes);
    TGPrime doc;
    ASSERT_TRUE(doc.LoadFromStream(ms));
    auto* r = dynamic_cast<TZbRaster*>(doc.Items(0));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Point_Text(r->GetVertex(0)) + Point_Text(r->GetVertex(1)), "(0, 5)(10, 0)");
    EXPECT_EQ(r->fClippingRect, (TRect{0, 0, 6, 5}));
}

TEST(PlotItemsFile, PicturesThatDoNotDecode)
{
    // A known kind that does not decode leaves the raster without a picture; it is not written.
    auto record = [](const std::string& block) {
        // Builds a document with a single raster whose picture block holds the given bytes,
        // whatever they are. The block's length is correct, so the reader can step over it to
        // zbEOF even if its content is no picture.
        return Written([&](TVNWriter& w) {
            w.SaveVersion();
            TZbHeader7 h;
            h.AddLayer(0, "Default", true);
            h.Save(w);
            w.SaveClass("TZbRaster");
            w.SaveVertices(2, TXYArray{{0, 5}, {10, 0}});
            w.SaveBlock(zbBitmap, block.data(), static_cast<std::int64_t>(block.size()));
            w.SaveFlag(zbEOF);
        });
    };
    {
        // The opening bytes look like a PNG, but the rest does not follow the format. The document
        // still loads and keeps the item, only without its picture.
        TMemoryStream ms(record("\x89PNG broken"));
        TGPrime doc;
        ASSERT_TRUE(doc.LoadFromStream(ms));
        auto* r = dynamic_cast<TZbRaster*>(doc.Items(0));
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->Has_Picture());
        EXPECT_EQ(Saved_Bytes(doc).find("TZbRaster"), std::string::npos);
    }
    // A start of no known kind is refused by the decoder.
    TMemoryStream unknown("no picture at all");
    // Called directly, the loader reports this by an exception. Save_Raster_B, given a stream that
    // is no picture, still returns an item, so the exception does not reach its caller.
    EXPECT_THROW(Load_Image_From_Stream(unknown), Exception);
}

TEST(PlotItemsFile, DatebarLineTypeIsTheSecondLineTag)
{
    TGPrime doc;
    TZbDatebar* bar = Add_Datebar(doc);
    // This changes the inherited line style, which is written first, while the bar's own line type
    // stays Dashed. If the reader took the first zbLine for the bar's own type, the check below
    // would find Thin.
    bar->SetLineStyle(Thin);
    TMemoryStream ms(Saved_Bytes(doc));
    TGPrime back;
    ASSERT_TRUE(back.LoadFromStream(ms));
    auto* d = dynamic_cast<TZbDatebar*>(back.Items(0));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->fLineType.AsString(), Dashed.AsString());
}

TEST(PlotItemsFile, EmptyItemsAreNotWritten)
{
    TGPrime doc;
    auto* r = TZbBase::Create<TZbRaster>(&doc, 0);
    r->AddVertex({0, 5});
    r->AddVertex({5, 0});
    // The raster has both of its corners, so the missing picture is the only reason to leave it
    // out of the file.
    doc.Add(r);  // no picture
    auto* d = TZbBase::Create<TZbDatebar>(&doc, 0);
    d->AddVertex({0, 0});
    doc.Add(d);  // one point
    const std::string bytes = Saved_Bytes(doc);
    // The search begins behind the opening bytes of the file, so only a class name further on, as
    // an item record would have, can make it fail.
    EXPECT_EQ(bytes.find("TZb", 20), std::string::npos) << Hex(bytes);
    // A grid is always written.
    auto* g = TZbBase::Create<TZbGrid>(&doc, 0);
    g->Set_Corners(0, 0, 1, 1);
    doc.Add(g);
    EXPECT_NE(Saved_Bytes(doc).find("TZbGrid"), std::string::npos);
}

TEST(PlotItemsFile, RegistryMakesEachKindFromItsName)
{
    for (const char* name : {"TZbRaster", "TZbGrid", "TZbDatebar"}) {
        // The factory returns a plain pointer to a new item that belongs to no document. The
        // unique_ptr takes it over, so it is deleted at the end of each round, also when the
        // ASSERT leaves the test.
        std::unique_ptr<TZbBase> item(Create_Item_By_Class_Name(name));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->ClassName(), name);
    }
    std::unique_ptr<TZbBase> grid(Create_Item_By_Class_Name("TZbGrid"));
    // Ancestors are asked for by name. The grid counts as a rectangle and the date bar as a line,
    // which is where their corner pair and their inherited line style come from.
    EXPECT_TRUE(grid->InheritsFrom("TZbRectBase"));
    std::unique_ptr<TZbBase> bar(Create_Item_By_Class_Name("TZbDatebar"));
    EXPECT_TRUE(bar->InheritsFrom("TZbLine"));
}

// ---------------------------------------------------------------- defaults

TEST(PlotItemsDefaults, KeysAndTheirDefaults)
{
    TempFolder tmp;
    // The folder is new and holds no defaults file yet, so every value read below is the fallback
    // that GetDefaults uses for a missing key.
    TIniDefaults store(tmp.dir());
    TGPrime doc;
    TZbGrid grid;
    grid.GetDefaults(store);
    EXPECT_TRUE(grid.fPlotMajorHorz && grid.fPlotMinorHorz && grid.fPlotMajorVert && grid.fPlotMinorVert);
    EXPECT_EQ(grid.fMajorHorz.AsString(), (LType{psSolid, 2, 0, 0}).AsString());
    EXPECT_EQ(grid.fMinorVert.AsString(), Default_LType.AsString());
    EXPECT_TRUE(grid.fAutoIntervals);

    TZbRaster raster;
    raster.GetDefaults(store);
    EXPECT_FALSE(raster.fClipped);
    EXPECT_EQ(raster.fClippingRect, (TRect{0, 0, 100, 100}));
    EXPECT_TRUE(raster.fBorder);
    EXPECT_TRUE(raster.fStretch);

    TZbDatebar bar;
    bar.GetDefaults(store);
    EXPECT_EQ(bar.fTickInterval, diDay);
    EXPECT_EQ(bar.fLabelInterval, diYear);
    EXPECT_EQ(bar.fTickInc, 10);
    // Read from the defaults, a bar labels every tenth year. A bar made by the builder starts with
    // an increment of 0 instead and has no labels until one is set.
    EXPECT_EQ(bar.fLabelInc, 10);
    EXPECT_EQ(bar.fCharSize, 1.5);
    EXPECT_EQ(bar.fTitleCharSize, 2.0);
    EXPECT_EQ(bar.fTitle, "Title");
    EXPECT_EQ(bar.fTickStyle, 1);
    EXPECT_TRUE(bar.fLabelsRight);
    EXPECT_TRUE(bar.fTitleParallel);
    // 16777215 is 0xFFFFFF, which is white.
    EXPECT_EQ(bar.fLabelBG, 16777215);
    EXPECT_EQ(bar.fFontName, Application_Font_Name());
}

TEST(PlotItemsDefaults, WrittenValuesComeBack)
{
    TempFolder tmp;
    TIniDefaults store(tmp.dir());
    TZbGrid grid;
    grid.fAutoIntervals = false;
    grid.fPlotMinorVert = false;
    grid.fMinorHorz = Dotted;
    grid.SetDefaults(store);
    TZbGrid grid2;
    // Both grids use the same store, so a value that differs from the fallback, such as the
    // switched-off minor verticals, can only have come from what the first grid wrote.
    grid2.GetDefaults(store);
    EXPECT_TRUE(grid2.fAutoIntervals);  // always remembered as automatic
    EXPECT_FALSE(grid2.fPlotMinorVert);
    EXPECT_EQ(grid2.fMinorHorz.AsString(), Dotted.AsString());

    TZbRaster raster;
    raster.fClippingRect = {2, 3, 40, 50};
    raster.fBorder = false;
    raster.fBorderLtype = Dashed;
    raster.SetOpacity(30);
    raster.SetDefaults(store);
    TZbRaster raster2;
    // The first raster had 30 when it was saved. Starting the second at 100 makes the difference
    // visible: a stored opacity would bring it to 30.
    raster2.SetOpacity(100);
    raster2.GetDefaults(store);
    EXPECT_EQ(raster2.fClippingRect, (TRect{2, 3, 40, 50}));
    EXPECT_FALSE(raster2.fBorder);
    EXPECT_EQ(raster2.fBorderLtype.AsString(), Dashed.AsString());
    EXPECT_EQ(raster2.Opacity(), 100);  // not part of the defaults

    TZbDatebar bar;
    // The defaults are loaded first so that SetDefaults, which writes the other fields too, starts
    // from known values and only the three set below differ from them.
    bar.GetDefaults(store);
    bar.fLabelInterval = diWeek;
    bar.fDateFormat = dfLongDate;
    bar.fDate1 = 44000.5;
    bar.SetDefaults(store);
    TZbDatebar bar2;
    bar2.GetDefaults(store);
    EXPECT_EQ(bar2.fLabelInterval, diWeek);
    EXPECT_EQ(bar2.fDateFormat, dfLongDate);
    EXPECT_EQ(bar2.fDate1, 44000.5);
    // The store is still open at this point, so finding the entries shows that SetDefaults has
    // already brought them to disk.
    const std::string text = Read_Bytes(tmp.file("VnzDefaults.ini"));
    EXPECT_NE(text.find("[TZbDatebar]"), std::string::npos);
    // Choices are stored as their number, here 1 for diWeek, so changing the order of that
    // enumeration would change the meaning of files already written. A rectangle is spread over
    // one key for each side.
    EXPECT_NE(text.find("LabelInterval=1"), std::string::npos);
    EXPECT_NE(text.find("ClippingRect.Bottom=50"), std::string::npos);
    EXPECT_NE(text.find("BorderLType="), std::string::npos);
}

// ---------------------------------------------------------------- builder calls

TEST(PlotItemsFactory, RasterFromAFile)
{
    TempFolder tmp;
    TGPrime doc;
    // A missing or empty file adds nothing.
    EXPECT_EQ(TZbObjectFactory::Save_Raster(&doc, 0, tmp.file("none.png"), 0, 0, 10, 10,
                                            {.Clipping_Rectangle = TRect{-1, 0, 100, 100}, .Border_Style = Thin}),
              nullptr);
    // The file exists but has no bytes, so a check for existence alone would not be enough to
    // refuse it.
    Write_File(tmp.file("empty.png"), "");
    EXPECT_EQ(TZbObjectFactory::Save_Raster(&doc, 0, tmp.file("empty.png"), 0, 0, 10, 10,
                                            {.Clipping_Rectangle = TRect{-1, 0, 100, 100}, .Border_Style = Thin}),
              nullptr);
    EXPECT_EQ(doc.Count(), 0);

    ASSERT_TRUE(Test_Picture(7, 5).save(QString::fromStdString(tmp.file("p.png"))));
    // The corners come in as left 2, bottom 3, right 12 and top 9, and are stored as (2, 9) and
    // (12, 3). With Left at -1 the clipping rectangle counts as not set and becomes the picture's
    // size, 7 by 5.
    TZbRaster* r = TZbObjectFactory::Save_Raster(&doc, 0, tmp.file("p.png"), 2, 3, 12, 9,
                                                 {.Clipping_Rectangle = TRect{-1, 0, 100, 100},
                                                  .Border = true,
                                                  .Border_Style = Dashed,
                                                  .Opacity = 55,
                                                  .Transparent_Color = 0xFF00FF,
                                                  .Visible = false});
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(doc.Count(), 1);
    ASSERT_TRUE(r->Has_Picture());
    EXPECT_EQ(r->raster->size(), QSize(7, 5));
    EXPECT_EQ(r->fClippingRect, (TRect{0, 0, 7, 5}));  // the whole picture
    EXPECT_EQ(Point_Text(r->GetVertex(0)) + Point_Text(r->GetVertex(1)), "(2, 9)(12, 3)");
    EXPECT_EQ(r->fFilename, tmp.file("p.png"));
    EXPECT_TRUE(r->fBorder);
    EXPECT_EQ(r->fBorderLtype.AsString(), Dashed.AsString());
    // Stretch is not among the arguments above, so true is what the call uses unless it is told
    // otherwise.
    EXPECT_TRUE(r->fStretch);
    EXPECT_EQ(r->Opacity(), 55);
    EXPECT_EQ(r->fTransparentColor, 0xFF00FF);
    EXPECT_TRUE(r->Visible());  // the file call always adds a visible picture
}

TEST(PlotItemsFactory, RasterFromAStream)
{
    TGPrime doc;
    // An empty stream and a null one are both turned down before an item is made, so the
    // document's count stays at 0.
    TMemoryStream empty;
    EXPECT_EQ(TZbObjectFactory::Save_Raster_B(&doc, 0, "x", 0, 0, 1, 1, &empty,
                                              {.Clipping_Rectangle = TRect{-1, 0, 1, 1}, .Border_Style = Thin}),
              nullptr);
    EXPECT_EQ(TZbObjectFactory::Save_Raster_B(&doc, 0, "x", 0, 0, 1, 1, nullptr,
                                              {.Clipping_Rectangle = TRect{-1, 0, 1, 1}, .Border_Style = Thin}),
              nullptr);
    EXPECT_EQ(doc.Count(), 0);

    // A stream that is no picture still gives an item, without one; a set clip rectangle stays.
    TMemoryStream junk("not an image");
    TZbRaster* r = TZbObjectFactory::Save_Raster_B(
        &doc, 0, "x", 0, 0, 1, 1, &junk,
        {.Clipped = true, .Clipping_Rectangle = TRect{-1, 0, 1, 1}, .Border_Style = Thin});
    ASSERT_NE(r, nullptr);
    EXPECT_FALSE(r->Has_Picture());
    // The rectangle marked as not set is replaced by the size of the picture. Here there is no
    // picture to take a size from, so the -1 remains.
    EXPECT_EQ(r->fClippingRect, (TRect{-1, 0, 1, 1}));

    TMemoryStream png(Png_Bytes(Test_Picture(9, 4)));
    r = TZbObjectFactory::Save_Raster_B(
        &doc, 0, "y", 0, 0, 1, 1, &png,
        {.Clipped = true, .Clipping_Rectangle = TRect{2, 1, 5, 3}, .Border_Style = Thin});
    ASSERT_TRUE(r->Has_Picture());
    // A rectangle with a Left of 0 or more is taken as given, although the picture is 9 by 4
    // pixels.
    EXPECT_EQ(r->fClippingRect, (TRect{2, 1, 5, 3}));
    // The item without a picture counts as well; only the empty and the null stream added nothing.
    EXPECT_EQ(doc.Count(), 2);
}

TEST(PlotItemsFactory, GridAndDatebarTakeTheirArguments)
{
    TGPrime doc;
    // The recorder has to exist before the first builder call, because the calls below are checked
    // in the order in which it noted them.
    TRecording_Object_Factory rec;
    TZbGrid* g = TZbObjectFactory::Save_Grid(&doc, 0, 0, 95, -5, 40,
                                             {.X_Minor_Spacing = 5,
                                              .X_Major_Spacing = 10,
                                              .Y_Minor_Spacing = 2.5,
                                              .Y_Major_Spacing = 12.5,
                                              .Plot_Major_Horizontal = true,
                                              .Plot_Minor_Vertical = true,
                                              .X_Minor_Style = Thin,
                                              .X_Major_Style = Dashed,
                                              .Y_Minor_Style = Dotted,
                                              .Y_Major_Style = Dashed});
    EXPECT_EQ(Point_Text(g->GetVertex(0)) + Point_Text(g->GetVertex(1)), "(0, -5)(95, 40)");
    EXPECT_EQ(g->fXMinorSpace, 5);
    EXPECT_EQ(g->fXMajorSpace, 10);
    EXPECT_EQ(g->fYMinorSpace, 2.5);
    EXPECT_EQ(g->fYMajorSpace, 12.5);
    EXPECT_TRUE(g->fPlotMajorHorz);
    EXPECT_FALSE(g->fPlotMinorHorz);
    EXPECT_FALSE(g->fPlotMajorVert);
    EXPECT_TRUE(g->fPlotMinorVert);
    // The style arguments cross over: the X styles go to the horizontal lines and the Y styles to
    // the vertical ones, although the X spacings are widths, the distances between vertical lines.
    EXPECT_EQ(g->fMinorHorz.AsString(), Thin.AsString());
    EXPECT_EQ(g->fMinorVert.AsString(), Dotted.AsString());
    EXPECT_FALSE(g->fAutoIntervals);

    TZbDatebar* d = Add_Datebar(doc);
    EXPECT_EQ(d->fDate1, 10);
    EXPECT_EQ(d->fLabelFG, 255);
    EXPECT_TRUE(d->fLabelOpaque);
    // Labels_Right was not passed, and neither was Title_Parallel below, so both are false.
    EXPECT_FALSE(d->fLabelsRight);
    EXPECT_EQ(d->fTitleBG, 0xABCDEF);
    EXPECT_FALSE(d->fTitleParallel);
    EXPECT_EQ(d->fTickStyle, 3);
    EXPECT_EQ(d->fFontName, "DejaVu Sans");
    ASSERT_EQ(rec.Calls.size(), 2u);
    // Searching backwards from position 0 finds the text only at the very start, so this compares
    // a prefix. After the layer come the two X values, the two Y values and the four spacings; the
    // four flags are major and minor horizontal, then major and minor vertical.
    EXPECT_EQ(rec.Calls[0].rfind("Save_Grid(0, 0, 95, -5, 40, 5, 10, 2.5, 12.5, true, false, false, true, ", 0), 0u)
        << rec.Calls[0];
    // The numbers after the title are the tick style 3 and the date format, where dfCustom is
    // noted as 6.
    EXPECT_NE(rec.Calls[1].find("\"Sampling\", 3, 6, \"DejaVu Sans\", \"yyyy-mm-dd\", true)"), std::string::npos)
        << rec.Calls[1];

    // The builder leaves the increments at 0: such a bar draws no ticks or labels.
    TZbDatebar* plain = TZbObjectFactory::Save_Datebar(&doc, 0, 0, 0, 100, 0, 0, 730,
                                                       {.Line_Style = Thin,
                                                        .Label_Background = 0,
                                                        .Labels_Right = true,
                                                        .Char_Size = 1.5,
                                                        .Tick_Size = 1,
                                                        .Tick_Interval = diDay,
                                                        .Title_Background = 0,
                                                        .Title_Char_Size = 2,
                                                        .Title_Parallel = true,
                                                        .Title = "T",
                                                        .Tick_Style = 1,
                                                        .Font_Name = "DejaVu Sans"});
    EXPECT_EQ(plain->fTickInc, 0);
    EXPECT_EQ(plain->fLabelInc, 0);
    TRecording_Surface s;
    // The dates span 730 days and the vertices lie apart, so the zero increments alone keep the
    // ticks and labels away.
    plain->Draw(s);
    EXPECT_EQ(s.Named("Plot_Line").size(), 1u);  // the axis
    EXPECT_EQ(s.Named("Plot_Text").size(), 1u);  // the title
}
