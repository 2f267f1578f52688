// The map items in the .Vn2D file: every kind comes back byte for byte, and an outside reader
// (Python's struct module, written from the record layouts) finds each kind's tags in order.

#include "ItemTestSupport.h"
#include "core/Lattice_Mesh.h"
#include "Plot2dDrawSupport.h"
#include "Plot2dTestSupport.h"
#include "plot2d/VNReadWrite.h"
#include "plot2d/ZbFill.h"
#include "plot2d/ZbLegends.h"
#include "plot2d/ZbObjectFactory.h"
#include "plot2d/ZbPoints.h"
#include "plot2d/ZbRects.h"
#include "plot2d/ZbTextTable.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <cstring>
#include <fstream>

namespace {

// Two line styles that differ in each field but the last, so a border, divider or tick style mixed
// up on the way to the file changes the bytes. Thin also serves as the rectangle's pattern line,
// whose thickness 1 and colour 0 the reader test looks for in the pattern record.
const LType Dashed{psDash, 2, 255, 0};
const LType Thin{psSolid, 1, 0, 0};

// The unnamed stream is flushed and closed at the end of the statement, so the script is complete
// on disk before an outside program is started on it. Binary mode keeps the line ends as they
// stand in the string.
void Write_File(const std::string& name, const std::string& bytes)
{
    std::ofstream(name, std::ios::binary) << bytes;
}

// One item of every kind this unit adds, with values away from their defaults.
void Fill_Map(TGPrime& doc)
{
    // The rectangle goes on this extra layer and the other items on layer 0, so the layer number
    // in the base record is not the same for all of them.
    const std::int64_t wells = doc.Save_Layer("Wells", true, false, -1);
    // The order of the calls from here on fixes the item numbers that the tests use: rectangle 0,
    // circle 1, symbol 2, raster symbol 3, triangle 4, quad 5, colour fill 6, text table 7,
    // pattern legend 8, index legend 9, colour legend 10. A new kind put in the middle shifts the
    // ones after it in Items(n), in the expected tag table and in the calls of v. The rectangle
    // must also stay first, because the Python reader finds the start of the items by its class
    // name.
    TZbObjectFactory::Save_Rectangle(&doc, wells, Dashed, New_Rectangle(0, 0, 10, 5),
                                     {.Fill = true,
                                      .Fill_Color = 65535,
                                      .Pattern = true,
                                      .Pattern_Number = 7,
                                      .Pattern_Style = Thin,
                                      .Pattern_Size = 2.5,
                                      .Opacity = 60});
    TZbObjectFactory::Save_Circle(
        &doc, 0, 3, 4, 2, {.Filled = true, .Fill_Color = 255, .Border = true, .Border_Style = Dashed, .Shape = 4});
    TZbObjectFactory::Save_Symbol(&doc, 0, Dashed, 1, 2, 14, 3, 4, 30, true);
    TZbObjectFactory::Save_Raster_Symbol(&doc, 0, 12, 1.5, 5, 6, true);
    TZbObjectFactory::Save_Triangle_Fill(&doc, 0, 0, 0, 1, 0, 0, 1, 0x123456);
    TZbObjectFactory::Save_Quad_Fill(&doc, 0, 0, 0, 1, 0, 1, 1, 0, 1, 0x654321);
    // Save_ColorCon takes no triangles as an argument; they come from the document's list, so the
    // list is filled first. The two triangles share the edge from (10, 0) to (0, 10), with the
    // same value at each shared corner, and their values 5 to 25 lie inside the band range 0 to 30
    // given below.
    doc.TriangleList.Add({0, 0, 5}, {10, 0, 15}, {0, 10, 25});
    doc.TriangleList.Add({10, 0, 15}, {10, 10, 20}, {0, 10, 25});
    // Two classes that meet at 10 and differ in colour and in the label flag. The second has its
    // label off, so the flag can be checked after loading against a value other than true. The
    // same classes are given to the colour fill and to the colour legend.
    TColorfill_Array classes{{0, 10, 255, true}, {10, 20, 65280, false}};
    TZbColorFill* fill = TZbObjectFactory::Save_ColorCon(&doc, 0, 0, 30,
                                                         {.Palette = {.Color_Scheme = 3,
                                                                      .Min_Color = 3,
                                                                      .Max_Color = 4,
                                                                      .MMM_Min_Color = 5,
                                                                      .MMM_Mid_Color = 6,
                                                                      .MMM_Max_Color = 7,
                                                                      .True_Color = 2,
                                                                      .False_Color = 1,
                                                                      .Cycles = 2,
                                                                      .Table_Name = "Ranges",
                                                                      .Shaded_Relief = true,
                                                                      .Shaded_Angle = 315,
                                                                      .Shaded_Intensity = 40},
                                                          .Contour_Interval = 10,
                                                          .Filter_Low_Values = true,
                                                          .Low_Value_Cutoff = 1,
                                                          .Filter_High_Values = true,
                                                          .High_Value_Cutoff = 29,
                                                          .Opacity = 80,
                                                          .Logarithmic_Table = true});
    // The table classes are not part of the style passed to Save_ColorCon, so they are set on the
    // returned item, before anything is saved.
    fill->CustomColors = classes;
    doc.TextTableList.Add("Depth", "12 m");
    // The empty right text must keep its place in the file. Left and right texts are stored in
    // turn as lines, so dropping an empty one would move the texts after it to the other column.
    doc.TextTableList.Add("Zone", "");
    TZbObjectFactory::Save_Text_Table(&doc, 0, 0, 0, 20, 10,
                                      {.Plot_Border = true,
                                       .Border_Style = Thin,
                                       .Plot_Title = true,
                                       .Title = "Summary",
                                       .Title_Color = 255,
                                       .Plot_Horizontal_Dividers = true,
                                       .Horizontal_Divider_Style = Dashed,
                                       .Vertical_Divider_Style = Thin,
                                       .Left_Justification = 1,
                                       .Left_Color = 2,
                                       .Right_Justification = 2,
                                       .Right_Color = 3});
    // The two entries differ in every argument, so neither a repeated entry nor a swapped pair
    // would go unnoticed. The names are stored apart from the pattern records: the reader finds
    // them as lines under tag 96 and the patterns under tag 99.
    doc.PatLegendList.AddItem(0xFFFFFF, 0, 3, 2.5, 1, "Sand");
    doc.PatLegendList.AddItem(0xC0C0C0, 255, 9, 4, 2, "Clay");
    TZbObjectFactory::Save_Pattern_Legend(&doc, 0, 30, 0, 50, 20,
                                          {.Fill_Background = true,
                                           .Plot_Patterns = true,
                                           .Plot_Dividers = true,
                                           .Table_Type = lttLith,
                                           .Layout = {.Plot_Border = true,
                                                      .Border_Style = Thin,
                                                      .Plot_Title = true,
                                                      .Title = "Lithology",
                                                      .Title_Width = 60,
                                                      .Title_Height = 20,
                                                      .Cell_Width = 5,
                                                      .Cell_Spacing = 2,
                                                      .Left_Margin = 2,
                                                      .Center_Margin = 2,
                                                      .Right_Margin = 2}});
    // The index legend takes its entries as raw records in a stream and their captions as a
    // separate list in the same order, so there must be two of both. r starts zeroed and the
    // second record differs in colour alone: 255 goes with "Red" and 65280 with "Green".
    TMemoryStream records;
    Index_Legend_Item r{};
    r.Color = 255;
    records.Write(&r, sizeof r);
    r.Color = 65280;
    records.Write(&r, sizeof r);
    TZbObjectFactory::Save_Index_Legend(&doc, 0, 60, 0, 80, 20, &records, {"Red", "Green"},
                                        {.Table_Name = "Colours",
                                         .Plot_Rectangles = true,
                                         .Rectangle_Style = Dashed,
                                         .Layout = {.Plot_Border = true,
                                                    .Border_Style = Thin,
                                                    .Plot_Title = true,
                                                    .Title = "Index",
                                                    .Title_Width = 60,
                                                    .Title_Height = 20,
                                                    .Cell_Width = 5,
                                                    .Cell_Spacing = 2,
                                                    .Left_Margin = 2,
                                                    .Center_Margin = 2,
                                                    .Right_Margin = 2}});
    TZbObjectFactory::Save_Color_Legend(&doc, 0, 90, 0, 110, 40, 0, 100,
                                        {.Contour_Interval = 10,
                                         .Plot_Rectangles = true,
                                         .Rectangle_Style = Dashed,
                                         .Plot_Ticks = true,
                                         .Tick_Style = Thin,
                                         .Manual_Decimals = true,
                                         .Decimals = 2,
                                         .Prefix = "~",
                                         .Suffix = " ppm",
                                         .Manual_Labels = true,
                                         .Manual_Labels_Max = 100,
                                         .Manual_Labels_Interval = 25,
                                         .Title_Bold = true,
                                         .Title_Underlined = true,
                                         .Fill_Background = true,
                                         .Background_Fill_Color = 0xEEEEEE,
                                         .Font_Name = Test_Font(),
                                         .Layout = {.Plot_Border = true,
                                                    .Border_Style = Thin,
                                                    .Plot_Title = true,
                                                    .Title = "Grades",
                                                    .Title_Width = 60,
                                                    .Title_Height = 20,
                                                    .Cell_Width = 5,
                                                    .Cell_Spacing = 2,
                                                    .Left_Margin = 2,
                                                    .Center_Margin = 2,
                                                    .Right_Margin = 2},
                                         .Palette = {.Color_Scheme = 3,
                                                     .Min_Color = 3,
                                                     .Max_Color = 4,
                                                     .MMM_Min_Color = 5,
                                                     .MMM_Mid_Color = 6,
                                                     .MMM_Max_Color = 7,
                                                     .True_Color = 2,
                                                     .False_Color = 1,
                                                     .Cycles = 1}});
    // The legend is fetched as the last item of the document in order to set its classes, so
    // nothing may be added between Save_Color_Legend and this line. With another kind in last
    // place the cast would give null.
    auto* legend = dynamic_cast<TZbColorLegend*>(doc.Last());
    legend->CustomColors = classes;
}

}  // namespace

// Saves, loads into a fresh document and saves again; the two byte strings must agree. That shows
// lost or altered data, but not a field that is read into the wrong member and written back from
// the same one, so some members are also checked by value.
TEST(MapItemsFile, EveryKindComesBackByteForByte)
{
    TGPrime doc;
    Fill_Map(doc);
    // The checks below reach items by fixed numbers up to 10, so the count has to be right before
    // any of them is used.
    ASSERT_EQ(doc.Count(), 11);
    const std::string first = Saved_Bytes(doc);
    TMemoryStream ms(first);
    TGPrime back;
    ASSERT_TRUE(back.LoadFromStream(ms));
    ASSERT_EQ(back.Count(), doc.Count());
    for (int i = 0; i < doc.Count(); ++i)
        EXPECT_EQ(back.Items(i)->ClassName(), doc.Items(i)->ClassName());
    // Compared as hex text so that a failure prints readable bytes instead of raw control
    // characters.
    EXPECT_EQ(Hex(Saved_Bytes(back)), Hex(first));

    // What the records carry beyond the bytes: the table classes, the entries and the captions.
    auto* fill = dynamic_cast<TZbColorFill*>(back.Items(6));
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->tricnt, 2);
    EXPECT_EQ(fill->CustomColors.size(), 2u);
    EXPECT_FALSE(fill->CustomColors[1].ShowLabel);
    auto* index = dynamic_cast<TZbIndexLegend*>(back.Items(9));
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(index->Captions, (std::vector<std::string>{"Red", "Green"}));
    // Item 1 is the second record. Its colour 65280 differs from the first record's 255, so
    // reading the first one twice would fail here.
    EXPECT_EQ(index->Item(1).Color, 65280);
    auto* table = dynamic_cast<TZbTextTable*>(back.Items(7));
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->LeftRightItems.Load(1).Left_Text, "Zone");
    EXPECT_EQ(table->LeftRightItems.Load(1).Right_Text, "");
    EXPECT_EQ(table->fLeftJustify, 1);
    EXPECT_EQ(table->fRightJustify, 2);
    auto* color = dynamic_cast<TZbColorLegend*>(back.Items(10));
    ASSERT_NE(color, nullptr);
    // The style was given as two separate flags, Title_Bold and Title_Underlined, and the item
    // holds them combined in one set of bits.
    EXPECT_EQ(color->fTitleStyle, fsBold | fsUnderline);
}

// Fill_Map gives each band field a value of its own: a palette or style field crossed on the
// way to the item shows here.
TEST(MapItemsFile, ColourBandStyleFieldsComeBackFromTheFile)
{
    // The values are checked on the loaded item and not on the one in doc, so each has passed
    // through both the writer and the reader. The expected numbers repeat those given to
    // Save_ColorCon in Fill_Map and must change with them.
    TGPrime doc;
    Fill_Map(doc);
    TMemoryStream ms(Saved_Bytes(doc));
    TGPrime back;
    ASSERT_TRUE(back.LoadFromStream(ms));
    auto* fill = dynamic_cast<TZbColorFill*>(back.Items(6));
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->ColorScheme(), 3);
    EXPECT_EQ(fill->fMinColor, 3);
    EXPECT_EQ(fill->fMaxColor, 4);
    EXPECT_EQ(fill->fmmmMinColor, 5);
    EXPECT_EQ(fill->fmmmMidColor, 6);
    EXPECT_EQ(fill->fmmmMaxColor, 7);
    EXPECT_EQ(fill->fTrueColor, 2);
    EXPECT_EQ(fill->fFalseColor, 1);
    EXPECT_EQ(fill->fCycles, 2);
    EXPECT_EQ(fill->TableName(), "Ranges");
    EXPECT_TRUE(fill->fShadedRelief);
    EXPECT_EQ(fill->fIlluminationAngle, 315);
    EXPECT_EQ(fill->fIllumination, 40);
    EXPECT_EQ(fill->fContourInterval, 10);
    EXPECT_TRUE(fill->fLoFilter);
    EXPECT_EQ(fill->fLoCutOff, 1);
    EXPECT_TRUE(fill->fHiFilter);
    EXPECT_EQ(fill->fHiCutOff, 29);
    EXPECT_EQ(fill->Opacity(), 80);
    EXPECT_TRUE(fill->fLogarithmicTable);
}

// The items are made with Create and added directly, not through the factory, so that they can
// stay without the content they need. They are in the document all the same, and it is the saving
// that must leave them out.
TEST(MapItemsFile, EmptyItemsLeaveNoTrace)
{
    TGPrime doc;
    doc.Add(TZbBase::Create<TZbCircle>(&doc, 0));
    doc.Add(TZbBase::Create<TZbSymbol>(&doc, 0));
    doc.Add(TZbBase::Create<TZbRasterSymbol>(&doc, 0));
    doc.Add(TZbBase::Create<TZbColorLegend>(&doc, 0));
    doc.Add(TZbBase::Create<TZbPatternLegend>(&doc, 0));
    doc.Add(TZbBase::Create<TZbIndexLegend>(&doc, 0));
    doc.Add(TZbBase::Create<TZbColorFill>(&doc, 0));
    auto* tt = TZbBase::Create<TZbTextTable>(&doc, 0);
    tt->Set_Corners(0, 10, 10, 0);
    doc.Add(tt);  // corners but no text
    auto* rect = TZbBase::Create<TZbRectangle>(&doc, 0);
    rect->AddVertex({1, 1});
    doc.Add(rect);  // one corner
    // Two corners of the three that a triangle needs.
    auto* tri = TZbBase::Create<TZbTriangleFill>(&doc, 0);
    tri->AddVertex({0, 0});
    tri->AddVertex({1, 0});
    doc.Add(tri);
    // The search for a class name starts at byte 20, so a name in the opening bytes of the stream
    // does not count as an item. The last byte must be the end mark, which also closes a stream
    // that has no items.
    const std::string bytes = Saved_Bytes(doc);
    // After the header the stream ends at once.
    EXPECT_EQ(bytes.find("TZb", 20), std::string::npos) << Hex(bytes);
    EXPECT_EQ(bytes.back(), zbEOF);
}

// The stream is written by hand, since saving a rectangle from a document would not give this
// short record. The order matters: version, header, class name, the properties of that class, and
// then the end mark.
TEST(MapItemsFile, TwoCornerRectangleLoadsWithFour)
{
    // The record of an older writer: the base properties with two opposite corners.
    const std::string bytes = Written([](TVNWriter& w) {
        w.SaveVersion();
        TZbHeader7 h;
        // The item below names layer 0, so the header has to bring a layer with that number.
        h.AddLayer(0, "Default", true);
        h.Save(w);
        w.SaveClass("TZbRectangle");
        w.SaveInt64(zbLayer, 0);
        w.SaveBoolean(zbVisible, true);
        // The loader has to work out the two missing corners. From (0, 0) and (10, 5) it makes
        // (10, 0), with the x of the second and the y of the first, and (0, 5), with the x of the
        // first and the y of the second, and puts them in order around the rectangle.
        w.SaveVertices(2, TXYArray{{0, 0}, {10, 5}});
        // This is the one fill property in the record, and it must arrive as fFillBG. No border
        // property is written, so fBorder shows the value the item had before its record was read.
        w.SaveBoolean(zbOpaque, true);
        w.SaveFlag(zbEOF);
    });
    TMemoryStream ms(bytes);
    TGPrime doc;
    ASSERT_TRUE(doc.LoadFromStream(ms));
    auto* r = dynamic_cast<TZbRectangle*>(doc.Items(0));
    ASSERT_NE(r, nullptr);
    // The count is asserted before the corners are fetched by number. Their texts are then joined
    // into one string, so that a wrong order fails as well as a wrong position.
    ASSERT_EQ(r->Count(), 4);
    EXPECT_EQ(Point_Text(r->GetVertex(0)) + Point_Text(r->GetVertex(1)) + Point_Text(r->GetVertex(2)) +
                  Point_Text(r->GetVertex(3)),
              "(0, 0)(10, 0)(10, 5)(0, 5)");
    EXPECT_TRUE(r->fFillBG);
    EXPECT_TRUE(r->fBorder);  // as a new rectangle
}

// Tag numbers are the positions in the tag list; the reader knows each tag's payload.
TEST(MapItemsFile, PythonReaderFindsEachKindsTagsInOrder)
{
    TempFolder tmp;
    TGPrime doc;
    Fill_Map(doc);
    ASSERT_TRUE(doc.SaveToFile(tmp.file("map.Vn2D"), false));
    // The first part of the script defines d, p, take and value; this part walks the items. The
    // header is skipped by searching for the bytes 01 06 0C and the rectangle's name: the class
    // tag, the kind of a short string and its length 12. Tags carry no length, so a payload read
    // with the wrong size puts all that follows out of step, and an unknown tag stops the script
    // with an error. Tag 99 has two layouts, pattern records in the pattern legend and a counted
    // block of bytes elsewhere, so the current class decides.
    const std::string script = std::string(Stream_Value_Reader_Py) + R"PY(
def ltype(): return list(struct.unpack('<Bii', take(9)))
def pattern(): return list(struct.unpack('<idiii', take(24)))
def lines():
    b = take(value())
    assert b[:2] == b'\xff\xfe'
    return b[2:].decode('utf-16-le').split('\r\n')[:-1]
values = {54, 122, 34, 8, 44, 74, 11, 76, 144, 80, 105, 107, 33, 31, 20, 79, 81, 59, 58, 89, 88, 111, 108,
          123, 94, 57, 17, 87, 166, 97, 73, 15, 27, 169, 170, 84, 171, 47, 39, 3, 133, 132, 21, 22, 50, 30,
          113, 69, 67, 72, 71, 70, 24, 100, 85, 102, 63, 35, 25, 90, 83, 82, 148, 159, 160, 161, 162, 165, 91, 45}
ltypes = {61, 12, 40, 119, 16, 104}
# version and header: skip to the first item
assert take(1)[0] == 0
take(8)
first = d.index(b'\x01\x06\x0cTZbRectangle')
p = first
items = []
while True:
    tag = take(1)[0]
    if tag == 2: break
    if tag == 1:
        items.append({'class': value(), 'tags': [], 'v': {}}); continue
    it = items[-1]
    it['tags'].append(tag)
    if tag in (13, 14): v = list(struct.unpack('<dd', take(16)))
    elif tag == 118: v = [list(struct.unpack('<dd', take(16))) for _ in range(value())]
    elif tag in ltypes: v = ltype()
    elif tag == 78: v = pattern()
    elif tag == 96: v = lines()
    elif tag == 99 and it['class'] == 'TZbPatternLegend': v = [pattern() for _ in range(value())]
    elif tag == 99: v = take(value()).hex()
    elif tag == 112: v = [list(struct.unpack('<9d', take(72))) for _ in range(value())]
    elif tag == 23: v = [list(struct.unpack('<ddi?3x', take(24))) for _ in range(value())]
    elif tag == 32: v = [value(), value(), value(), value()]
    elif tag in values: v = value()
    else: raise Exception('item tag %d in %s' % (tag, it['class']))
    it['v'].setdefault(str(tag), []).append(v)
assert p == len(d), 'trailing bytes'
print(json.dumps(items))
)PY";
    Write_File(tmp.file("read.py"), script);
    // The script prints its result as JSON on standard output, and a failed assert or an unknown
    // tag gives a non-zero exit code with the message in err. The code stays -1 when the program
    // does not finish within 60 seconds.
    const Python_Result py = Run_Python(tmp.file("read.py"), {tmp.file("map.Vn2D")});
    ASSERT_EQ(py.exitCode, 0) << py.err;
    // Text that is not valid JSON gives an empty array here, which the size check then catches.
    const QJsonArray items = QJsonDocument::fromJson(QByteArray::fromStdString(py.out)).array();
    ASSERT_EQ(items.size(), 11);

    // The base record (layer, visible, colours, bounds, vertices) leads every kind.
    const std::vector<int> base{54, 122, 34, 8, 13, 14, 118};
    // The frame and title tags that the text table and the three legends have in common, written
    // straight after the base record.
    const std::vector<int> legend{11, 12, 80, 105, 107, 33, 31, 20};
    // The tags that the three legends share and the text table does not have. They follow the
    // frame tags and come before those of the single kind.
    const std::vector<int> custom{111, 108, 123, 94, 57, 17, 87, 33, 166, 74};
    // Joins the parts in the order given and keeps repeats. The quad, for example, gets the seven
    // base tags and then 74 twice, nine in all.
    auto join = [](std::initializer_list<std::vector<int>> parts) {
        std::vector<int> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    };
    // One row for each item, in the order in which Fill_Map adds them; row i is compared with item
    // i. A property added to a writer must be added here at the place where it is written.
    const struct {
        const char* cls;
        std::vector<int> tags;
    } expected[] = {
        {"TZbRectangle", join({base, {61, 74, 11, 76, 78, 144}})},
        {"TZbCircle", join({base, {84, 31, 11, 61, 171}})},
        {"TZbSymbol", join({base, {47, 61, 39, 123, 3}})},
        {"TZbRasterSymbol", join({base, {47, 84}})},
        {"TZbTriangleFill", join({base, {74}})},
        {"TZbQuadFill", join({base, {74, 74}})},
        {"TZbColorFill",
         join({base, {112, 133, 132, 21, 22, 30, 113, 69, 67, 72, 71, 70, 24, 100, 23, 32, 91, 3, 45, 165, 74}})},
        {"TZbTextTable", join({base, legend, {96, 79, 40, 81, 119, 59, 58, 89, 88}})},
        {"TZbPatternLegend", join({base, legend, custom, {76, 27, 99, 96, 169, 170}})},
        {"TZbIndexLegend", join({base, legend, custom, {97, 99, 96, 73, 15, 16}})},
        {"TZbColorLegend", join({base, legend, custom, {133, 132, 21, 22, 50, 30, 113, 69, 67, 72, 71, 70, 24, 100,
                                                        23, 85, 61, 102, 104, 63, 35, 25, 90, 83, 82, 148, 159, 160,
                                                        161, 162, 165}})},
    };
    for (int i = 0; i < 11; ++i) {
        const QJsonObject it = items[i].toObject();
        EXPECT_EQ(it["class"].toString().toStdString(), expected[i].cls);
        std::vector<int> tags;
        for (const QJsonValue& t : it["tags"].toArray()) tags.push_back(t.toInt());
        // The lists must be equal in length, order and repeats, so an extra tag fails just as a
        // missing one does.
        EXPECT_EQ(tags, expected[i].tags) << expected[i].cls;
    }
    // The script keeps a list of values for each tag, because a tag can occur more than once in an
    // item. The first index after v therefore picks the occurrence and not a part of the value:
    // v(0, 78)[0] is the whole pattern record. The tag is turned into text because JSON keys are
    // strings.
    auto v = [&](int item, int tag) { return items[item].toObject()["v"].toObject()[QString::number(tag)].toArray(); };
    // The rectangle's pattern: number, size, background = fill colour, foreground and thickness
    // from the pattern line; opacity 60.
    EXPECT_EQ(v(0, 78)[0].toArray(), QJsonArray({7, 2.5, 65535, 0, 1}));
    EXPECT_EQ(v(0, 144)[0].toInt(), 60);
    EXPECT_EQ(v(1, 171)[0].toInt(), 4);  // star
    // The quad writes its opacity twice; the colour fill its opacity as given.
    EXPECT_EQ(v(5, 74).size(), 2);
    EXPECT_EQ(v(6, 74)[0].toInt(), 80);
    // Each record under tag 112 is nine doubles, three corners of three numbers, and Fill_Map put
    // two triangles in the list.
    EXPECT_EQ(v(6, 112)[0].toArray().size(), 2);
    // Tag 32 carries four values in a row: the low filter and its limit 1, then the high filter
    // and its limit 29.
    EXPECT_EQ(v(6, 32)[0].toArray(), QJsonArray({true, 1, true, 29}));
    EXPECT_EQ(v(7, 96)[0].toArray(), QJsonArray({"Depth", "12 m", "Zone", ""}));
    EXPECT_EQ(v(8, 96)[0].toArray(), QJsonArray({"Sand", "Clay"}));
    EXPECT_EQ(v(8, 166)[0].toInt(), 1);  // the pattern legend's title is bold
    EXPECT_EQ(v(10, 166)[0].toInt(), 3);  // bold and underlined
    EXPECT_EQ(v(10, 90)[0].toBool(), true);  // no float format: exponent labels
    // The script gives the block as hex text with two characters to a byte, so 64 bytes make 128
    // characters.
    EXPECT_EQ(v(9, 99)[0].toString().size(), 2 * 64);  // two 32-byte entries
}

// A band map larger than one block of records: the file holds the same bytes as the stream
// save, the triangles lie in it as the zbTriangles tag, their count and the 72-byte records
// in order (the lattice's triangles as its list would hold them), and they load back whole.
TEST(MapItemsFile, LargeBandMapsSaveToTheFileAsToAStream)
{
    TempFolder tmp;
    auto L = std::make_shared<TLattice_Mesh>();
    // 260 by 150 nodes make 259 * 149 = 38591 cells. At two triangles a cell that is 77182, and
    // the cells around the node without a value take away only a few, which leaves enough for the
    // size check below.
    L->X_Nodes = 260;
    L->Y_Nodes = 150;
    L->X_Min = 500000;
    L->Y_Min = 4400000;
    L->X_Spacing = L->Y_Spacing = 2.5;
    L->Data.resize(static_cast<size_t>(L->X_Nodes) * L->Y_Nodes);
    // The sine part lies between -40 and 40 and the remainder between 0 and 96, so the values stay
    // between -40 and 136, inside the range -40 to 140 given to Save_ColorCon.
    for (size_t i = 0; i < L->Data.size(); ++i) L->Data[i] = std::sin(i * 0.001) * 40 + static_cast<double>(i % 97);
    L->Data[1234] = -1e27;  // a node without a value: its cells give no triangle
    L->Measure();
    TTriangleArray expected;
    // Collects the triangles of all the blocks into one array, in the order the lattice hands them
    // out. This array is the reference for the file's bytes and for the loaded item, and it also
    // fills the triangle list in the second pass of the loop.
    L->For_Each_Band([&](const triangle_item_type* T, std::size_t n) {
        expected.insert(expected.end(), T, T + n);
        return true;
    });
    // Without this check a smaller lattice would still pass everything below, but in a single
    // block. The limit is about 72090 triangles.
    ASSERT_GT(expected.size(), 65536u * 1.1);
    ASSERT_EQ(expected.size(), static_cast<size_t>(L->Triangle_Count()));

    // The same surface is saved twice, first from the lattice itself and then from a plain
    // triangle list. Both passes are checked against the same expected bytes, so the two sources
    // must give the same triangles in the same order.
    for (bool lattice : {true, false}) {
        SCOPED_TRACE(lattice);
        TGPrime doc;
        if (lattice)
            doc.TriangleLattice = L;
        else
            for (const triangle_item_type& t : expected) doc.TriangleList.Add(t);
        TZbColorFill* fill = TZbObjectFactory::Save_ColorCon(
            &doc, 0, -40, 140,
            {.Palette = {.Min_Color = 255, .Max_Color = 16711680, .Cycles = 1}, .Contour_Interval = 10});
        ASSERT_NE(fill, nullptr);
        // Makes sure that the item took the intended source. If the lattice were turned into a
        // list beforehand, the first pass would only repeat the second.
        ASSERT_EQ(fill->Holds_Lattice(), lattice);
        TMemoryStream ms;
        ASSERT_TRUE(doc.SaveToStream(ms));
        const std::string file = tmp.file(lattice ? "lattice.Vn2D" : "list.Vn2D");
        ASSERT_TRUE(doc.SaveToFile(file, false));
        const std::string bytes = Read_Bytes(file);
        // A plain comparison inside EXPECT_TRUE, because EXPECT_EQ would print both strings on
        // failure, and they hold more than 5 million bytes each.
        EXPECT_TRUE(bytes == ms.ToString());

        // The section is put together by hand: the tag byte, the kind byte of a 32-bit number, the
        // four bytes of the count, and then the records as they lie in memory. The count is too
        // large for a 16-bit number, so vaInt32 is the kind to expect. Finding the section whole
        // also shows that nothing is written between two blocks of records.
        std::string section(1, static_cast<char>(zbTriangles));
        const auto n = static_cast<std::int32_t>(expected.size());
        section += static_cast<char>(vaInt32);
        section.append(reinterpret_cast<const char*>(&n), 4);
        section.append(reinterpret_cast<const char*>(expected.data()), expected.size() * sizeof(triangle_item_type));
        EXPECT_NE(bytes.find(section), std::string::npos);

        TGPrime back;
        ASSERT_TRUE(back.LoadFromFile(file));
        auto* read = dynamic_cast<TZbColorFill*>(back.Items(back.Count() - 1));
        ASSERT_NE(read, nullptr);
        // The count is asserted first because the comparison below reads that many records from
        // Tris. It compares bytes, so the coordinates must come back exactly and not just nearly.
        // Tris must be filled in the lattice pass too, since the file holds triangles in both
        // cases.
        ASSERT_EQ(read->tricnt, n);
        EXPECT_EQ(std::memcmp(read->Tris.data(), expected.data(), expected.size() * sizeof(triangle_item_type)), 0);
    }
}
