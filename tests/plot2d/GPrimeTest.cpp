/*
 * Checks that a diagram document survives saving and loading, reports damaged files, merges with
 * other documents and answers layer, snap and geometry queries. Most format tests build a document
 * with Fill or Add_Box, turn it into bytes with Saved and load those into a second TGPrime, or let
 * a Python script parse the saved file independently. Item and Named_Item open up or distort the
 * base item, so that unknown classes, foreign tags and write errors can be produced on purpose.
 * Failed file loads and saves show up as false plus one line in the process-wide message sink,
 * which Messages captures and puts back. Hooks and item factories replaced by a test are global as
 * well and are restored before it ends.
 */
#include "plot2d/GPrime.h"

#include "Plot2dTestSupport.h"
#include "platform/Exceptions.h"
#include "plot2d/Clip_VNZ.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cmath>
#include <filesystem>

namespace {

// Opens the protected state of the base item.
class Item : public TZbBase {
public:
    // Item does not override ClassName, so it is saved as TZbBase and comes back from a file as a
    // plain TZbBase.
    void SetHyperlink(const std::string& h) { fHyperlink = h; }
    const std::string& Hyperlink() const { return fHyperlink; }
    // Squared distance to the nearest vertex.
    int DistanceFromVertex(const xy_type& xy, double& Distance) override
    {
        // Starting at -1 makes the first vertex win whatever Distance holds on entry. An item
        // without vertices returns -1 and leaves Distance as it was.
        int best = -1;
        for (int i = 0; i < fCount; ++i) {
            const double d = std::pow(fVertices[i].X - xy.X, 2) + std::pow(fVertices[i].Y - xy.Y, 2);
            if (best < 0 || d < Distance) {
                best = i;
                Distance = d;
            }
        }
        return best;
    }
};

// Items that save under another class name or misbehave while saving.
class Named_Item : public TZbBase {
public:
    // The name is what goes into the file as the class, so a document can claim to hold a class
    // that it does not. The two flags spoil the saving step in different ways.
    explicit Named_Item(std::string name, bool extraTag = false, bool failSave = false)
        : name_(std::move(name)), extraTag_(extraTag), failSave_(failSave)
    {
    }
    std::string ClassName() const override { return name_; }
    // Answers to the given name as well as to the base classes, so an item named "TZbLine" passes
    // for a line in queries that select by class.
    bool InheritsFrom(std::string_view n) const override { return n == name_ || TZbBase::InheritsFrom(n); }
    void Save(TVNWriter& w) override
    {
        TZbBase::Save(w);
        // Written after the base fields, so a reader that takes the item for a TZbBase meets a tag
        // it does not expect there.
        if (extraTag_) w.SaveReal(zbRadius, 1.0);
        // Thrown after the base part has been written, so the save breaks off with output already
        // produced.
        if (failSave_) throw EWriteError("disk full");
    }
    double SqDistanceFromLine(const xy_type& xy, xy_type& foot, int& i1, int& i2) override
    {
        // A horizontal line through the first vertex.
        foot = {xy.X, fVertices[0].Y};
        i1 = 0;
        i2 = 1;
        return std::pow(xy.Y - fVertices[0].Y, 2);
    }

private:
    std::string name_;
    bool extraTag_, failSave_;
};

// Builds an item from two opposite corners and hands it to the document. The returned pointer is
// for inspection and must not be deleted by the test, because the document owns its items. Extra
// arguments go to the constructor of T.
template <class T = Item, class... A>
T* Add_Box(TGPrime& doc, std::int64_t layer, double x1, double y1, double x2, double y2, A&&... args)
{
    T* item = new T(std::forward<A>(args)...);
    item->Init(&doc, layer);
    item->AddVertex({x1, y1});
    item->AddVertex({x2, y2});
    doc.AddItem(item);
    return item;
}

// Gives the exact bytes of a save, so that documents can be compared and files can be cut or
// patched at known offsets.
std::string Saved(TGPrime& doc)
{
    TMemoryStream ms;
    EXPECT_TRUE(doc.SaveToStream(ms));
    return ms.ToString();
}

// A document that uses every field of the header.
void Fill(TGPrime& doc)
{
    TZbHeader7& h = doc.Header();
    h.Z_Min = -50;
    h.Z_Max = 250;
    h.VExag = 2.5;
    h.Diagram = zbSection;
    h.Margins = {1, 2, 3, 4};
    // Fill does not set Imbedded_Dimensions itself; the round trip expects it to be on after this
    // call.
    doc.Save_Project_Dimensions(100, 900, 200, 800, -10, 10);
    h.Manual_Pattern_Scaling = true;
    h.AddSnapPoint({1, 2});
    h.AddSnapPoint({3, 4});
    h.AddProfilePoint({0, 0});
    h.AddProfilePoint({5, 5});
    // The repeated point is deliberate: profile points keep duplicates, so three are expected
    // after loading, whereas snap points that lie close together are merged.
    h.AddProfilePoint({5, 5});
    h.CoordinateSystem.XY_Units = XY_UTM_Meters;
    h.CoordinateSystem.Z_Units = Linear_Feet;
    h.CoordinateSystem.LCS_Lon = -105.25;
    h.CoordinateSystem.LCS_Lat = 39.75;
    h.CoordinateSystem.SPC_Zone = 502;
    h.CoordinateSystem.DatumIdx = 22;
    h.CoordinateSystem.UTM_Zone = -13;
    h.CoordinateSystem.PJ_Params = "+proj=utm +zone=13 +ellps=WGS84";
    // 3 * 4294967296 is 12884901888, too large for 32 bits, so an id shortened anywhere on the way
    // to the file or back would show.
    const std::int64_t wells = doc.Save_Layer("Wells", true, true, 4294967296LL * 3);
    // The literal is split after \x9F because a hex escape takes in as many hex digits as follow,
    // and the "e" of "en" is one. The items use the returned id, as -1 is not the id of a layer.
    const std::int64_t roads = doc.Save_Layer("Stra\xC3\x9F" "en", false, false, -1);
    Add_Box(doc, 0, 0, 0, 10, 5);
    Item* w = Add_Box(doc, wells, 2, 3, 4, 8);
    w->SetHyperlink("https://example.org/wells/7");
    w->SetForeground(255);
    w->SetBackground(0xFFFFFF);
    // Reaches left to -3, so the document's X_Min depends on an item that is itself invisible and
    // lies on a hidden layer.
    Item* r = Add_Box(doc, roads, -3, 1, 6, 2);
    r->SetVisible(false);
}

class Messages {
public:
    Messages()
    {
        // The lambda captures this, so the sink stays valid only while the object lives. The
        // earlier sink is kept for the destructor.
        old_ = Set_Zb_Message_Sink([this](const std::string& l) { lines.push_back(l); });
    }
    ~Messages() { Set_Zb_Message_Sink(old_); }
    std::vector<std::string> lines;

private:
    TZb_Message_Sink old_;
};

}  // namespace

TEST(GPrime, NewDocumentHasTheDefaultLayer)
{
    TGPrime doc;
    ASSERT_EQ(doc.Header().LayerCount(), 1);
    EXPECT_EQ(doc.Header().GetLayerName(0), "Default");
    EXPECT_EQ(doc.Header().GetLayerID(0), 0);
    EXPECT_TRUE(doc.Header().IsLayerVisible(0));
    // An index past the last layer answers -1 or an empty name and raises nothing.
    EXPECT_EQ(doc.Header().GetLayerID(1), -1);
    EXPECT_EQ(doc.Header().GetLayerName(1), "");
    EXPECT_EQ(doc.Count(), 0);
    EXPECT_EQ(doc.Header().Margins, (TRect{3, 3, 3, 3}));
}

TEST(GPrime, NewHeaderHasNoCoordinateSystemAndInitKeepsOne)
{
    // Goes through the fields one by one, so a failure names the field that was not cleared.
    const auto expect_empty = [](const TUnitz& u) {
        EXPECT_EQ(u.XY_Units, Units_Undefined);
        EXPECT_EQ(u.Z_Units, Units_Undefined);
        EXPECT_EQ(u.UTM_Zone, 0);
        EXPECT_EQ(u.SPC_Zone, 0);
        EXPECT_EQ(u.DatumIdx, 0);
        EXPECT_EQ(u.LCS_Lon, 0);
        EXPECT_EQ(u.LCS_Lat, 0);
        EXPECT_EQ(u.PJ_Params, "");
    };
    TZbHeader7 h;
    expect_empty(h.CoordinateSystem);
    TGPrime doc;
    expect_empty(doc.Header().CoordinateSystem);
    // Init resets the drawing's extent and lists, not the system it is drawn in.
    h.CoordinateSystem.XY_Units = XY_UTM_Meters;
    h.CoordinateSystem.UTM_Zone = 13;
    h.X_Min = 5;
    h.Init();
    // The lower bound starts far above real coordinates, so the first item measured replaces it.
    // The 5 set above shows that Init really resets it.
    EXPECT_EQ(h.X_Min, 1e27);
    EXPECT_EQ(h.CoordinateSystem.XY_Units, XY_UTM_Meters);
    EXPECT_EQ(h.CoordinateSystem.UTM_Zone, 13);
}

TEST(GPrime, FileBeginsWithTheVersionAndTheHeaderAndEndsWithTheEndTag)
{
    TGPrime doc;
    Fill(doc);
    const std::string bytes = Saved(doc);
    // One marker byte of 0 is followed by eight version bytes, "ZB32" padded with zeros, which is
    // why the header object starts at offset 9.
    EXPECT_EQ(Hex(bytes.substr(0, 9)), Hex(B({0x00, 'Z', 'B', '3', '2', 0, 0, 0, 0})));
    // The 10 is the length of the class name "TZbHeader7" that follows it.
    EXPECT_EQ(Hex(bytes.substr(9, 13)), Hex(B({1, 0x06, 10, 'T', 'Z', 'b', 'H', 'e', 'a', 'd', 'e', 'r', '7'})));
    EXPECT_EQ(uint8_t(bytes.back()), zbEOF);
}

TEST(GPrime, DocumentRoundTripsByteIdentical)
{
    TGPrime doc;
    Fill(doc);
    const std::string first = Saved(doc);

    TGPrime back;
    TMemoryStream ms(first);
    ASSERT_TRUE(back.LoadFromStream(ms));
    // Saving the loaded copy again covers stored fields that are not checked by name below. Hex
    // keeps a mismatch readable.
    EXPECT_EQ(Hex(Saved(back)), Hex(first));

    const TZbHeader7& h = back.Header();
    // The extents come from the three boxes: -3 from the third, 10 and 0 from the first, and Y_Max
    // 8 from the second.
    EXPECT_EQ(h.X_Min, -3.0);
    EXPECT_EQ(h.X_Max, 10.0);
    EXPECT_EQ(h.Y_Min, 0.0);
    EXPECT_EQ(h.Y_Max, 8.0);
    EXPECT_EQ(h.Z_Min, -50.0);
    EXPECT_EQ(h.VExag, 2.5);
    EXPECT_EQ(h.Diagram, zbSection);
    EXPECT_EQ(h.Margins, (TRect{1, 2, 3, 4}));
    EXPECT_TRUE(h.Imbedded_Dimensions);
    EXPECT_TRUE(h.Manual_Pattern_Scaling);
    EXPECT_EQ(h.ProjectDimensions.Y_Max, 800.0);
    EXPECT_EQ(h.ProjectDimensions.Z_Min, -10.0);
    ASSERT_EQ(h.SnapPoints.size(), 2u);
    EXPECT_EQ(h.SnapPoints[1].Y, 4.0);
    ASSERT_EQ(h.ProfilePoints.size(), 3u);
    EXPECT_TRUE(h.CoordinateSystem == doc.Header().CoordinateSystem);
    ASSERT_EQ(h.LayerCount(), 3);
    EXPECT_EQ(h.Layers[1]->Name, "Wells");
    EXPECT_EQ(h.Layers[1]->ID, 4294967296LL * 3);
    EXPECT_TRUE(h.Layers[1]->Locked);
    EXPECT_EQ(h.Layers[2]->Name, "Stra\xC3\x9F" "en");
    EXPECT_FALSE(h.Layers[2]->Visible);

    ASSERT_EQ(back.Count(), 3);
    EXPECT_EQ(back.GetItem(0)->ClassName(), "TZbBase");
    EXPECT_EQ(back.GetItem(1)->LayerID(), 4294967296LL * 3);
    EXPECT_EQ(back.GetItem(1)->Foreground(), 255);
    EXPECT_FALSE(back.GetItem(2)->Visible());
    // Loaded items must point to the document that read them, not to the one that saved them.
    EXPECT_EQ(back.GetItem(2)->Parent(), &back);
    EXPECT_EQ(back.GetItem(2)->Bounds().X_Min, -3.0);
}

// An outside reader of the whole file, written with Python's struct module from the file layout.
TEST(GPrime, PythonStructReadsTheDiagramFile)
{
    TempFolder tmp;
    TGPrime doc;
    Fill(doc);
    ASSERT_TRUE(doc.SaveToFile(tmp.file("map.Vn2D"), false));
    // The script uses take, value, d and p from the shared reader put in front of it. Its header
    // loop only peeks at tags 1 and 2, so the item loop can still read them. An unknown tag raises
    // an exception and leftover bytes fail the last assert, so a new tag in the layout must be
    // added here too.
    const std::string script = std::string(Stream_Value_Reader_Py) + R"PY(
def block():
    return take(value())
def wtext(b):
    return b.decode('utf-16-le').split('\0')[0]
out = {'marker': take(1)[0], 'version': take(8).hex()}
assert take(1)[0] == 1
out['class'] = value()
header = []
layers = []
while True:
    tag = d[p]
    if tag in (1, 2): break
    p += 1
    if tag in (38, 37, 68, 66): header.append([tag, list(struct.unpack('<ddd', take(24)))])
    elif tag in (117, 26, 46, 63, 136, 141, 137): header.append([tag, value()])
    elif tag == 65: header.append([tag, list(struct.unpack('<4i', block()))])
    elif tag in (142, 145):
        n = value(); pts = []
        for _ in range(n):
            assert take(1)[0] == tag + 1
            pts.append(list(struct.unpack('<dd', take(16))))
        header.append([tag, pts])
    elif tag == 134: header.append([tag, None])
    elif tag in (140, 139):
        b = block(); assert len(b) == 48; header.append([tag, wtext(b)])
    elif tag == 152:
        b = block(); assert len(b) == 512; header.append([tag, wtext(b)])
    elif tag == 138: header.append([tag, list(struct.unpack('<dd', take(16)))])
    elif tag == 54: layers.append({})
    elif tag == 73: layers[-1]['name'] = value()
    elif tag == 56: layers[-1]['id'] = value()
    elif tag == 122: layers[-1]['visible'] = value()
    elif tag == 62: layers[-1]['locked'] = value()
    else: raise Exception('header tag %d' % tag)
items = []
while True:
    tag = take(1)[0]
    if tag == 2: break
    if tag == 1:
        items.append({'class': value(), 'tags': []}); continue
    it = items[-1]
    it['tags'].append(tag)
    if tag in (54, 122, 34, 8): it[str(tag)] = value()
    elif tag in (13, 14): it[str(tag)] = list(struct.unpack('<dd', take(16)))
    elif tag == 118:
        n = value(); it['118'] = [list(struct.unpack('<dd', take(16))) for _ in range(n)]
    elif tag == 44: it['44'] = value()
    else: raise Exception('item tag %d' % tag)
assert p == len(d), 'trailing bytes'
out['header'] = header
out['layers'] = layers
out['items'] = items
print(json.dumps(out))
)PY";
    Write_Bytes(tmp.file("read.py"), script);
    const Python_Result py = Run_Python(tmp.file("read.py"), {tmp.file("map.Vn2D")});
    // The error text of Python is printed on failure, since an exception in the script shows up
    // here just as an exit code.
    ASSERT_EQ(py.exitCode, 0) << py.err;
    const QJsonObject f = QJsonDocument::fromJson(QByteArray::fromStdString(py.out)).object();
    EXPECT_EQ(f["marker"].toInt(), 0);
    EXPECT_EQ(f["version"].toString(), "5a42333200000000");
    EXPECT_EQ(f["class"].toString(), "TZbHeader7");

    // Header tags in the order of the layout.
    const QJsonArray header = f["header"].toArray();
    // Header entries are [tag, value] pairs in file order. Layer tags are gathered apart by the
    // script and so do not appear in this list.
    std::vector<int> order;
    for (const QJsonValue& v : header) order.push_back(v.toArray()[0].toInt());
    EXPECT_EQ(order, (std::vector<int>{38, 37, 117, 26, 65, 46, 63, 68, 66, 142, 145, 134, 136, 141, 137, 140, 139, 138, 152}));
    // The indexes below are positions in the order list above: header[0] is tag 38, and [1][0]
    // picks the first number of its value. A tag added in the middle shifts the later ones.
    EXPECT_EQ(header[0].toArray()[1].toArray()[0].toDouble(), -3.0);    // X_Min from the items
    EXPECT_EQ(header[1].toArray()[1].toArray()[2].toDouble(), 250.0);   // Z_Max kept
    EXPECT_EQ(header[2].toArray()[1].toDouble(), 2.5);
    // Tag 26 holds the diagram kind, and 2 is the number under which zbSection is stored.
    EXPECT_EQ(header[3].toArray()[1].toInt(), 2);
    EXPECT_EQ(header[4].toArray()[1].toArray()[3].toInt(), 4);
    EXPECT_EQ(header[10].toArray()[1].toArray().size(), 3);
    EXPECT_EQ(header[12].toArray()[1].toInt(), -13);
    // Units are stored as text by name, so renaming one changes what the file contains.
    EXPECT_EQ(header[15].toArray()[1].toString(), "Linear_Feet");
    EXPECT_EQ(header[16].toArray()[1].toString(), "XY_UTM_Meters");
    EXPECT_EQ(header[18].toArray()[1].toString(), "+proj=utm +zone=13 +ellps=WGS84");

    const QJsonArray layers = f["layers"].toArray();
    ASSERT_EQ(layers.size(), 3);
    EXPECT_EQ(layers[0].toObject()["name"].toString(), "Default");
    EXPECT_EQ(layers[0].toObject()["id"].toInt(), 0);
    // Read as a double because the id does not fit an int; a double holds 12884901888 exactly.
    EXPECT_EQ(layers[1].toObject()["id"].toDouble(), 4294967296.0 * 3);
    EXPECT_TRUE(layers[1].toObject()["locked"].toBool());
    EXPECT_EQ(layers[2].toObject()["name"].toString(), QString::fromUtf8("Stra\xC3\x9F" "en"));

    const QJsonArray items = f["items"].toArray();
    ASSERT_EQ(items.size(), 3);
    const QJsonObject w = items[1].toObject();
    EXPECT_EQ(w["class"].toString(), "TZbBase");
    QJsonArray tags = w["tags"].toArray();
    std::vector<int> itemOrder;
    for (const QJsonValue& v : tags) itemOrder.push_back(v.toInt());
    // The order of an item's tags is part of the layout. Tag 118 carries the vertex count and the
    // points, and 44 the hyperlink.
    EXPECT_EQ(itemOrder, (std::vector<int>{54, 122, 34, 8, 13, 14, 118, 44}));
    EXPECT_EQ(w["34"].toInt(), 255);
    EXPECT_EQ(w["44"].toString(), "https://example.org/wells/7");
    // This is the Y of the second vertex, (4, 8).
    EXPECT_EQ(w["118"].toArray()[1].toArray()[1].toDouble(), 8.0);
    EXPECT_EQ(w["14"].toArray()[0].toDouble(), 4.0);
    EXPECT_FALSE(items[2].toObject()["122"].toBool());
}

TEST(GPrime, ProjParametersAreCutToTheirBlock)
{
    TGPrime doc;
    Add_Box(doc, 0, 0, 0, 1, 1);
    // The block has 512 bytes of UTF-16, which is 256 units. One is the closing zero, so 255
    // characters are the longest text that survives whole.
    doc.Header().CoordinateSystem.PJ_Params = std::string(255, 'p');
    {
        TMemoryStream ms(Saved(doc));
        TGPrime back;
        back.LoadFromStream(ms);
        EXPECT_EQ(back.Header().CoordinateSystem.PJ_Params, std::string(255, 'p'));
    }
    // 300 characters do not fit, so the last 45 are dropped and the save still succeeds.
    doc.Header().CoordinateSystem.PJ_Params = std::string(300, 'q');
    {
        TMemoryStream ms(Saved(doc));
        TGPrime back;
        back.LoadFromStream(ms);
        EXPECT_EQ(back.Header().CoordinateSystem.PJ_Params, std::string(255, 'q'));
    }
    // Without parameters there is no parameter block at all.
    doc.Header().CoordinateSystem.PJ_Params.clear();
    const std::string bytes = Saved(doc);
    // The last two bytes, 0x00 and 0x02, are 512 in little-endian order, the size of the block.
    // The length check below backs this up, since a file with the block could not be shorter than
    // 512 bytes.
    EXPECT_EQ(bytes.find(B({152, 0x03, 0x00, 0x02})), std::string::npos);
    EXPECT_LT(bytes.size(), 512u);
}

TEST(GPrime, OnlyTheCurrentVersionLoads)
{
    TempFolder tmp;
    TGPrime doc;
    // One item is needed, because loading a document without items answers false even when the
    // version is right.
    Add_Box(doc, 0, 0, 0, 1, 1);
    const std::string good = Saved(doc);
    // The patches keep the length: one marker byte plus eight version bytes are swapped and the
    // rest stays good. Loading depends on the marker, "ZB32" and the zero after it; the last three
    // version bytes are ignored.
    const struct {
        std::string bytes;
        bool loads;
    } cases[] = {
        {good, true},
        {B({0x01}) + good.substr(1), false},
        {good.substr(0, 5) + B({'x'}) + good.substr(6), false},      // "ZB32" then a non-zero byte
        {good.substr(0, 6) + B({'a', 'b', 'c'}) + good.substr(9), true},  // "ZB32", 0x00, any three bytes
        {good.substr(0, 1) + B({0x00, 0x08, 0x00, 'V', 'N', '3', '2', 0x00}) + good.substr(9), false},
    };
    for (const auto& c : cases) {
        // A fresh sink for each case, so the count of lines starts at zero.
        Messages m;
        Write_Bytes(tmp.file("v.Vn2D"), c.bytes);
        TGPrime back;
        EXPECT_EQ(back.LoadFromFile(tmp.file("v.Vn2D")), c.loads) << Hex(c.bytes.substr(0, 9));
        if (!c.loads) {
            ASSERT_EQ(m.lines.size(), 1u);
            EXPECT_EQ(m.lines[0], "Error: The file [v.Vn2D] could not be loaded - not the current version. ");
        }
    }
}

TEST(GPrime, SignatureProbe)
{
    TempFolder tmp;
    // The marker byte may differ for a legacy file, as the 0x7F case shows, and bytes after the
    // version do not matter. An unknown letter, a non-zero last version byte or a file that is too
    // short gives the empty signature.
    const struct {
        std::string bytes;
        TZbVersion signature;
    } cases[] = {
        {B({0x00, 'Z', 'B', '3', '2', 0, 0, 0, 0, 1}), Current_Zb_Version},
        {B({0x7F, 0x00, 0x08, 0x00, 'V', 'N', '3', '2', 0x00}), Legacy_Signature_VN32},
        {B({0x00, 0x00, 0x08, 0x00, 'V', 'N', '3', '2', 'D', 0x55}), Legacy_Signature_VN32D},
        {B({0x00, 0x00, 0x08, 0x00, 'V', 'N', '3', '2', 'E'}), Legacy_Signature_VN32E},
        {B({0x00, 0x00, 0x08, 0x00, 'V', 'N', '3', '2', 'F'}), Legacy_Signature_VN32F},
        {B({0x00, 0x00, 0x08, 0x00, 'V', 'N', '3', '2', 'G'}), TZbVersion{}},
        {B({0x00, 'Z', 'B', '3', '2', 0, 0, 0, 1}), TZbVersion{}},
        {B({0x00, 'Z', 'B', '3', '2'}), TZbVersion{}},  // too short
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string f = tmp.file(std::to_string(n++) + ".bin");
        Write_Bytes(f, c.bytes);
        EXPECT_EQ(Diagram_File_Signature(f), c.signature) << Hex(c.bytes);
    }
    // A missing file gives the same empty signature and raises nothing.
    EXPECT_EQ(Diagram_File_Signature(tmp.file("missing.Vn2D")), TZbVersion{});
}

TEST(GPrime, SavingWithBackupKeepsTheFirstBackup)
{
    TempFolder tmp;
    const std::string file = tmp.file("map.Vn2D");
    // The box size x makes the versions differ in their bytes. The returned bytes come from a
    // second save of the same document, so the comparisons also rely on saving being repeatable.
    auto save = [&](double x, bool backup) {
        TGPrime doc;
        Add_Box(doc, 0, 0, 0, x, x);
        EXPECT_TRUE(doc.SaveToFile(file, backup));
        EXPECT_EQ(doc.FileName(), file);
        return Saved(doc);
    };
    const std::string v1 = save(1, true);  // no file yet: no backup
    EXPECT_FALSE(std::filesystem::exists(file + ".old"));
    EXPECT_EQ(Read_Bytes(file), v1);
    save(2, true);
    EXPECT_EQ(Read_Bytes(file + ".old"), v1);
    const std::string v3 = save(3, true);
    EXPECT_EQ(Read_Bytes(file + ".old"), v1);  // the first backup stays
    EXPECT_EQ(Read_Bytes(file), v3);
    const std::string v4 = save(4, false);
    EXPECT_EQ(Read_Bytes(file), v4);
    std::vector<std::string> names = tmp.names();
    // The order of a folder listing is not fixed, so the names are sorted first. The exact list
    // also proves that no temporary file is left behind.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"map.Vn2D", "map.Vn2D.old"}));
}

TEST(GPrime, AFailedSaveLeavesTheFileAndItsBackupAlone)
{
    TempFolder tmp;
    const std::string file = tmp.file("map.Vn2D");
    TGPrime good;
    Add_Box(good, 0, 0, 0, 1, 1);
    ASSERT_TRUE(good.SaveToFile(file, false));
    const std::string before = Read_Bytes(file);

    Messages m;
    TGPrime bad;
    // Carries a class name that is fine and fails late: the exception comes when part of the
    // document has already been written.
    Add_Box<Named_Item>(bad, 0, 0, 0, 5, 5, "TZbBase", false, true);
    EXPECT_FALSE(bad.SaveToFile(file, true));
    // The document takes the file name only after a save has succeeded.
    EXPECT_EQ(bad.FileName(), "");
    EXPECT_EQ(Read_Bytes(file), before);
    // The backup was asked for, but a failed save must not create it either.
    EXPECT_FALSE(std::filesystem::exists(file + ".old"));
    ASSERT_EQ(m.lines.size(), 1u);
    EXPECT_EQ(m.lines[0], "Error: The file [map.Vn2D] could not be saved - disk full ");
    // Only map.Vn2D itself remains, with no half-written file next to it.
    EXPECT_EQ(tmp.names().size(), 1u);

    // A missing folder fails the same way.
    EXPECT_FALSE(good.SaveToFile(tmp.file("no/such/map.Vn2D"), true));
    EXPECT_EQ(m.lines.size(), 2u);
}

TEST(GPrime, AnEmptyDocumentLoadsItsHeaderButAnswersFalse)
{
    TempFolder tmp;
    TGPrime doc;
    doc.Save_Layer("Contours", false, false, 77);
    doc.Header().VExag = 4;
    ASSERT_TRUE(doc.SaveToFile(tmp.file("empty.Vn2D"), false));
    TGPrime back;
    // False here means "no items", not "failed": the header is loaded and the file name is set.
    // After a real failure the file name stays empty, which is how the two can be told apart.
    EXPECT_FALSE(back.LoadFromFile(tmp.file("empty.Vn2D")));
    EXPECT_EQ(back.FileName(), tmp.file("empty.Vn2D"));
    EXPECT_EQ(back.Header().VExag, 4.0);
    ASSERT_EQ(back.Header().LayerCount(), 2);
    EXPECT_EQ(back.Header().Layers[1]->ID, 77);
    EXPECT_FALSE(back.Header().Layers[1]->Visible);
}

TEST(GPrime, DamagedFilesAreReportedOnce)
{
    TempFolder tmp;
    TGPrime doc;
    Add_Box(doc, 0, 0, 0, 1, 1);
    // The document writes whatever class name the item reports, so the unknown class is noticed
    // when loading, not when saving.
    Add_Box<Named_Item>(doc, 0, 2, 2, 3, 3, "TZbFoo");
    const std::string unknown = Saved(doc);

    TGPrime doc2;
    Add_Box(doc2, 0, 0, 0, 1, 1);
    Add_Box<Named_Item>(doc2, 0, 2, 2, 3, 3, "TZbBase", true);
    const std::string foreignTag = Saved(doc2);

    TGPrime doc3;
    Add_Box(doc3, 0, 0, 0, 1, 1);
    Add_Box<Named_Item>(doc3, 0, 2, 2, 3, 3, "TZbCircle");
    const std::string nullItem = Saved(doc3);

    TGPrime doc4;
    Add_Box(doc4, 0, 0, 0, 1, 1);
    const std::string good = Saved(doc4);

    // From here on TZbCircle makes a null item. The returned factory is kept, as the registration
    // is shared by the whole program and is put back after the loop.
    TZbItem_Factory old = Register_Item_Class("TZbCircle", [] { return nullptr; });
    const struct {
        std::string bytes;
        std::string error;
    } cases[] = {
        {unknown, "Class TZbFoo not found"},
        {foreignTag, "Invalid proprty flag encountered: zbRadius in TZbBase"},
        {nullItem, "Invalid Zembra2D graphic item 0 [TZbCircle]"},
        {good.substr(0, good.size() - 20), "Stream read error"},
    };
    for (const auto& c : cases) {
        Messages m;
        Write_Bytes(tmp.file("bad.Vn2D"), c.bytes);
        TGPrime back;
        EXPECT_FALSE(back.LoadFromFile(tmp.file("bad.Vn2D")));
        ASSERT_EQ(m.lines.size(), 1u);
        EXPECT_EQ(m.lines[0], "Error: The file [bad.Vn2D] could not be loaded - " + c.error + " ");
        // A document that failed to load does not keep the name of the file.
        EXPECT_EQ(back.FileName(), "");
    }
    Register_Item_Class("TZbCircle", old);

    TGPrime none;
    EXPECT_FALSE(none.LoadFromFile(tmp.file("missing.Vn2D")));
    // Only class names already known can be given a factory, so registration replaces an entry and
    // cannot add a new one.
    EXPECT_THROW(Register_Item_Class("TZbFoo", [] { return new TZbBase(); }), EArgumentException);
}

TEST(GPrime, LayersOfTheHeader)
{
    TZbHeader7 h;
    h.AddLayer(0, "Default", true);
    // An id of -1 with the known name "Default" returns the existing layer, the same pointer,
    // instead of adding another.
    EXPECT_EQ(h.AddLayer(-1, "Default", true), h.Layers[0]);
    EXPECT_EQ(h.LayerCount(), 1);
    TZbLayer* second = h.AddLayer(-1, "default", true);  // reuse needs the exact name
    EXPECT_EQ(h.LayerCount(), 2);
    EXPECT_GT(second->ID, 0);
    // "Roads" asked for twice gives two layers with different ids, so the reuse seen for "Default"
    // does not hold for this name.
    EXPECT_NE(h.AddLayer(-1, "Roads", true)->ID, h.AddLayer(-1, "Roads", true)->ID);

    h.AddSnapPoint({1, 1});
    // Points that differ by 5e-8 count as the same and are dropped, while 2e-7 in X is enough for
    // a new one. The tolerance lies between these.
    h.AddSnapPoint({1 + 5e-8, 1 - 5e-8});
    EXPECT_EQ(h.SnapPoints.size(), 1u);
    h.AddSnapPoint({1 + 2e-7, 1});
    EXPECT_EQ(h.SnapPoints.size(), 2u);

    h.SetLayerVisible(123456789, false);  // an unknown id changes the first layer
    EXPECT_FALSE(h.Layers[0]->Visible);
    TLayers empty;
    // A search in an empty list creates the default layer and returns that, not null, and the id 5
    // asked for does not prevent it.
    TZbLayer* made = empty.FindLayer(std::int64_t{5});
    EXPECT_EQ(made->Name, "Default");
    EXPECT_EQ(empty.Count(), 1);
}

TEST(GPrime, StoredLayerNamesLoseTheirUniqueSuffix)
{
    TGPrime doc;
    // The name is cut at the bar, whatever the length of the suffix: eight digits here and one in
    // the next layer. Both layers follow "Default", hence indexes 1 and 2.
    doc.Save_Layer("Wells|12345678", true, false, 9);
    doc.Save_Layer("A|1", true, false, 10);
    Add_Box(doc, 9, 0, 0, 1, 1);
    TMemoryStream ms(Saved(doc));
    TGPrime back;
    back.LoadFromStream(ms);
    EXPECT_EQ(back.Header().Layers[1]->Name, "Wells");
    EXPECT_EQ(back.Header().Layers[2]->Name, "A");
}

TEST(GPrime, LayerQueriesOfTheDocument)
{
    TGPrime doc;
    const std::int64_t locked = doc.Save_Layer("Locked", false, true, -1);
    EXPECT_FALSE(doc.LayerVisible(locked));
    EXPECT_FALSE(doc.LayerUnlocked(locked));
    EXPECT_TRUE(doc.LayerVisible(999));  // the first layer answers for an unknown id
    EXPECT_EQ(doc.LayerNumber("Locked"), locked);
    // A name that differs in case is not found, and LayerNumber then adds a layer. That makes
    // three: "Default", "Locked" and "locked".
    const std::int64_t fresh = doc.LayerNumber("locked");
    EXPECT_NE(fresh, locked);
    EXPECT_EQ(doc.Header().LayerCount(), 3);

    // Clearing removes the default layer too, so the document has none until a query brings it
    // back.
    doc.ClearList();
    EXPECT_EQ(doc.Header().LayerCount(), 0);
    EXPECT_TRUE(doc.LayerVisible(0));  // creates "Default" on the spot
    EXPECT_EQ(doc.Header().GetLayerName(0), "Default");

    TGPrime d2;
    const std::int64_t gone = d2.LayerNumber("Gone");
    Add_Box(d2, gone, 0, 0, 1, 1);
    Add_Box(d2, 0, 0, 0, 1, 1);
    Add_Box(d2, gone, 0, 0, 2, 2);
    // Deleting a layer takes its items along. They sit first and last in the list, with one of
    // another layer between them that must stay.
    d2.DeleteLayer(d2.Header().Layers.FindLayer("Gone"));
    EXPECT_EQ(d2.Count(), 1);
    EXPECT_EQ(d2.Header().LayerCount(), 1);
}

TEST(GPrime, AppendMapsLayersByExactName)
{
    TGPrime target;
    const std::int64_t wells = target.LayerNumber("Wells");
    Add_Box(target, 0, 0, 0, 1, 1);

    // Made on the heap so that it can be deleted before the target is examined, which shows that
    // the moved items do not depend on it.
    auto* source = new TGPrime();
    // The ids differ from those of the target on purpose. "Wells" must be mapped to the target's
    // own id, while the layers new to it keep 600 and 700.
    const std::int64_t srcWells = source->Save_Layer("Wells", true, false, 500);
    const std::int64_t srcRoads = source->Save_Layer("roads", true, true, 600);
    const std::int64_t srcUpper = source->Save_Layer("WELLS", false, false, 700);
    Add_Box(*source, srcWells, 5, 5, 6, 6);
    Add_Box(*source, srcRoads, 7, 7, 8, 8);
    Add_Box(*source, srcUpper, 9, 9, 10, 10);
    source->Header().AddSnapPoint({1, 1});

    EXPECT_TRUE(target.Append(*source));
    delete source;  // frees only its header and lists now
    ASSERT_EQ(target.Count(), 4);
    EXPECT_EQ(target.GetItem(1)->LayerID(), wells);
    EXPECT_EQ(target.GetItem(2)->LayerID(), 600);
    EXPECT_EQ(target.GetItem(3)->LayerID(), 700);
    EXPECT_EQ(target.GetItem(3)->Parent(), &target);
    // "Default" and "Wells" were known; "roads" and "WELLS" are new, without their lock.
    ASSERT_EQ(target.Header().LayerCount(), 4);
    EXPECT_FALSE(target.Header().Layers[2]->Locked);
    // Append brings the snap points along, which InsertAtHead does not.
    EXPECT_EQ(target.Header().SnapPoints.size(), 1u);
    // The extents already include the new items, with no call to Update_Header by the test.
    EXPECT_EQ(target.Header().X_Max, 10.0);
}

TEST(GPrime, InsertAtHeadPutsTheSourceItemsFirst)
{
    TGPrime target;
    Item* a = Add_Box(target, 0, 0, 0, 1, 1);
    Item* b = Add_Box(target, 0, 0, 0, 2, 2);
    TGPrime source;
    const std::int64_t locked = source.Save_Layer("Locked", true, true, 42);
    Item* x = Add_Box(source, 0, 10, 10, 11, 11);
    Item* y = Add_Box(source, locked, 12, 12, 13, 13);
    Item* z = Add_Box(source, 0, -5, -5, 14, 14);
    source.Header().AddSnapPoint({3, 3});
    // The source is destroyed before the target at the end of the test, so it must have given up
    // the items by then. Their order is kept.
    EXPECT_TRUE(target.InsertAtHead(source));
    ASSERT_EQ(target.Count(), 5);
    EXPECT_EQ(target.GetItem(0), x);
    EXPECT_EQ(target.GetItem(1), y);
    EXPECT_EQ(target.GetItem(2), z);
    EXPECT_EQ(target.GetItem(3), a);
    EXPECT_EQ(target.GetItem(4), b);
    // Unlike Append, this keeps the lock of a layer that is new to the target.
    EXPECT_TRUE(target.Header().Layers.FindLayer("Locked")->Locked);
    EXPECT_TRUE(target.Header().SnapPoints.empty());
    EXPECT_EQ(target.Header().X_Min, -5.0);
}

TEST(GPrime, NullItemsDoNotCountTowardsTheBounds)
{
    TGPrime doc;
    Add_Box(doc, 0, -1e27, 0, 5, 5);
    doc.Update_Header();
    // The value -1e27 stands for a missing coordinate. Update_Header leaves out the whole item, so
    // the range stays inverted, which is how an empty extent looks.
    EXPECT_GT(doc.Header().X_Min, doc.Header().X_Max);

    Add_Box(doc, 0, 1, 2, 3, 4);
    doc.Update_Header();
    EXPECT_EQ(doc.Header().X_Min, 1.0);
    EXPECT_EQ(doc.Header().Y_Max, 4.0);
    double x1, y1, x2, y2;
    doc.GetExtents(x1, y1, x2, y2);
    EXPECT_EQ(x1, 1.0);   // the null left edge is ignored
    // GetExtents drops just the missing edge and still uses the 5 from the first box, where
    // Update_Header skipped that box. GetBounds below does not filter at all and returns -1e27.
    EXPECT_EQ(x2, 5.0);
    EXPECT_EQ(doc.GetBounds().X_Min, -1e27);
}

TEST(GPrime, ViewerQueries)
{
    TGPrime doc;
    double x = 10, y = 10;
    EXPECT_FALSE(doc.FindSnapPoint(x, y));
    doc.Header().AddSnapPoint({2.5, -1});
    // There is no limit on the distance: (10, 10) jumps to (2.5, -1), the only point there is. The
    // arguments are overwritten with the answer, so they are set again before the next search.
    EXPECT_TRUE(doc.FindSnapPoint(x, y));
    EXPECT_EQ(x, 2.5);
    EXPECT_EQ(y, -1.0);
    doc.Header().AddSnapPoint({9, 9});
    x = 8;
    y = 8;
    doc.FindSnapPoint(x, y);
    EXPECT_EQ(x, 9.0);

    const std::int64_t hidden = doc.Save_Layer("Hidden", false, false, -1);
    // Has a vertex exactly at the query point (0, 0), so it would win if its hidden layer were not
    // respected.
    Add_Box(doc, hidden, 0, 0, 0.1, 0.1);
    Item* near = Add_Box(doc, 0, 3, 4, 20, 20);
    Add_Box(doc, 0, 6, 8, 30, 30);
    double dist = 0;
    int index = -1;
    EXPECT_EQ(doc.FindClosestVertex({0, 0}, dist, index), near);
    // The vertex (3, 4) is 5 away and (6, 8) is 10 away. Items report squared distances, here 25,
    // and the document returns the root.
    EXPECT_DOUBLE_EQ(dist, 5.0);
    EXPECT_EQ(index, 0);

    xy_type foot{};
    // The boxes are not lines, so there is no candidate and the answer is false.
    EXPECT_FALSE(doc.FindClosestPointOnLine({1, 1}, foot));
    Add_Box<Named_Item>(doc, 0, 0, 7, 10, 7, "TZbLine");
    Add_Box<Named_Item>(doc, 0, 0, 6, 10, 6, "TZbText");  // not a line item: never asked
    // The query point lies exactly on the text item at Y 6, yet the foot is on the line at Y 7,
    // because items are chosen by class before distances are compared.
    EXPECT_TRUE(doc.FindClosestPointOnLine({1, 6}, foot));
    EXPECT_EQ(foot.X, 1.0);
    EXPECT_EQ(foot.Y, 7.0);
    EXPECT_TRUE(doc.HasLines());
    EXPECT_FALSE(doc.HasPolygons());
}

TEST(GPrime, ItemListOperations)
{
    TGPrime doc;
    Item* a = Add_Box(doc, 0, 0, 0, 1, 1);
    Item* b = Add_Box(doc, 0, 5, 5, 6, 6);
    Item* c = Add_Box(doc, 0, 20, 20, 21, 21);
    // The list accepts null entries, so code that walks over it has to expect them. VisibleCount
    // skips this one and the hidden item, which leaves 2.
    doc.Add(nullptr);
    c->SetVisible(false);
    EXPECT_EQ(doc.VisibleCount(), 2u);
    // The null moves from the end to the front and the others shift up by one, so c goes from
    // index 2 to 3.
    doc.MoveLastItem(0);
    EXPECT_EQ(doc.GetItem(0), nullptr);
    EXPECT_EQ(doc.IndexOf(c), 3);

    TClipVnz clip;
    clip.ClipRect = New_Rectangle(0, 0, 10, 10);
    // Only a and b touch the rectangle from 0 to 10. The box at 20 and the null entry are both
    // removed, and the result is the number left.
    EXPECT_EQ(doc.ClipItems(clip), 2);
    EXPECT_EQ(doc.GetItem(0), a);
    EXPECT_EQ(doc.GetItem(1), b);
    // After the clipping, c is used purely as an address to look for and is not read through.
    EXPECT_EQ(doc.IndexOf(c), -1);

    // The items given become the whole list, so a is dropped.
    doc.UpdateList({b});
    ASSERT_EQ(doc.Count(), 1);
    EXPECT_EQ(doc.Last(), b);
    EXPECT_THROW(doc.GetItem(5), EListError);

    // Assign takes the items over and the source stops owning them.
    TGPrime copy;
    copy.Assign(doc);
    EXPECT_FALSE(doc.OwnsItems());
    EXPECT_EQ(copy.GetItem(0), b);
    // The parent link has to follow the move, or b would still refer to the document that gave it
    // away.
    EXPECT_EQ(b->Parent(), &copy);
}

TEST(GPrime, LegendPositionAndCoordinates)
{
    TGPrime doc;
    Add_Box(doc, 0, 0, 0, 30, 40);
    const Rectangle_Type r = doc.Legend_Position(10, 50, 5, 0, false);
    // The legend starts 1.5 to the right of the drawing's edge at 30 and is 5 wide. Its height of
    // 20 is 50 percent of 40, centred on the middle at Y 20.
    EXPECT_DOUBLE_EQ(r.X_Min, 31.5);
    EXPECT_DOUBLE_EQ(r.X_Max, 36.5);
    EXPECT_DOUBLE_EQ(r.Y_Min, 10.0);
    EXPECT_DOUBLE_EQ(r.Y_Max, 30.0);
    TProject_Size_2D old = Set_Project_Size_2D([] { return 200.0; });
    // With the project size in use, the right edge is 31.5 + 20, where 20 is 10 percent of the 200
    // from the hook.
    EXPECT_DOUBLE_EQ(doc.Legend_Position(10, 50, 5, 0, true).X_Max, 51.5);
    Set_Project_Size_2D(old);

    EXPECT_FALSE(doc.SetCoordinates("Pick one"));  // no dialog installed
    std::string summary;
    // The dialog lambda refers to the local summary, so the old dialog is put back before the test
    // ends. What it writes to d and u must reach the header once it returns true.
    TSet_Diagram_Coordinates oldDialog =
        Set_Diagram_Coordinates_Dialog([&](TZbDiagram& d, TUnitz& u, const std::string& s, const std::string&) {
            summary = s;
            d = zbMap;
            u.XY_Units = XY_SPC_Feet;
            return true;
        });
    EXPECT_TRUE(doc.SetCoordinates("Pick one"));
    Set_Diagram_Coordinates_Dialog(oldDialog);
    EXPECT_EQ(doc.Header().Diagram, zbMap);
    EXPECT_EQ(doc.Header().CoordinateSystem.XY_Units, XY_SPC_Feet);
    // The summary is checked for its labels and the \r\n between the lines, not for the numbers.
    EXPECT_NE(summary.find("Easting Range: "), std::string::npos);
    EXPECT_NE(summary.find("\r\nNorthing Range: "), std::string::npos);
}
