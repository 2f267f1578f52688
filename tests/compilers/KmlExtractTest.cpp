// Google Earth documents read back: the reader's rules on a document of its own, files from
// GDAL's two KML drivers and copied text, then commands 207-213 writing datasheets through the
// executor, with the places checked by cs2cs.

#include "compilers/googleearth/GE_Extractor.h"
#include "compilers/googleearth/Google_Earth_Commands.h"

#include "datasheet/SuperGrid_Core.h"
#include "datasheet/SuperGrid_Edit.h"
#include "settings/Settings.h"
#include "tests/common/Cs2cs.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/core/TempFolder.h"
#include "tests/platform/DbTestUtil.h"

#include <pugixml.hpp>
#include <zip.h>

#include <QClipboard>
#include <QGuiApplication>

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

// Every handler call, with what the record held right after it.
class TRecording_Reader : public TKLM_Reader {
public:
    // Decimal degrees and metres are the document's own units, so recorded points can be compared
    // with its numbers directly. save_messages is on because one test searches message_file.
    TRecording_Reader()
    {
        Unitz.XY_Units = XY_DD;
        Unitz.Z_Units = Linear_Meters;
        save_messages = true;
    }
    // One entry per finished geometry, or per finished MultiGeometry. Altitude is -1 for the
    // latter, which has no altitude mode of its own; Counter is 0 for a geometry outside a
    // MultiGeometry.
    struct TCall {
        std::string What, Name;
        std::vector<xyz_type> Points;
        int Altitude = -1;
        bool Extrude = false;
        int Counter = 0;
    };
    std::vector<TCall> Calls;
    std::vector<Placemark_Type> Placemarks;

protected:
    // The base handler walks the children, and through the virtual calls the overrides below run
    // inside it. A placemark is thus recorded after its geometries, when its name, style and view
    // are complete.
    void Process_Placemark(const pugi::xml_node& n) override
    {
        TKLM_Reader::Process_Placemark(n);
        Placemarks.push_back(Placemark);
    }
    void Process_Point(const pugi::xml_node& n) override
    {
        TKLM_Reader::Process_Point(n);
        // Placemark.Name is the name read so far. If the point element comes before the name
        // element, the entry has no name yet.
        Calls.push_back({"Point", Placemark.Name, {Point.Tuple}, Point.AltitudeMode, Point.Extrude, 0});
    }
    void Process_LineString(const pugi::xml_node& n) override
    {
        TKLM_Reader::Process_LineString(n);
        // Particles is copied into the entry because the reader fills the same list again for the
        // next geometry.
        Calls.push_back({"LineString", Placemark.Name, Particles, LineString.AltitudeMode, LineString.Extrude,
                         MultiGeometry_Mode ? MultiGeometry_Counter : 0});
    }
    void Process_Polygon(const pugi::xml_node& n) override
    {
        TKLM_Reader::Process_Polygon(n);
        Calls.push_back({"Polygon", Placemark.Name, Particles, Polygon.AltitudeMode, Polygon.Extrude,
                         MultiGeometry_Mode ? MultiGeometry_Counter : 0});
    }
    void Process_MultiGeometry(const pugi::xml_node& n) override
    {
        TKLM_Reader::Process_MultiGeometry(n);
        Calls.push_back({"EndMulti", Placemark.Name, {}, -1, false, MultiGeometry_Counter});
    }
};

std::string Kml(const std::string& body)
{
    // The body goes in as it is, so callers pass finished XML, with special characters already
    // escaped or inside CDATA.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml xmlns=\"http://www.opengis.net/kml/2.2\">\n<Document>\n" +
           body + "\n</Document>\n</kml>\n";
}

// Packs name and text pairs in the order given, which matters to the test of which entry the
// reader picks. A failed ASSERT leaves only this function, so the caller goes on.
void Write_Zip(const std::string& file, const std::vector<std::pair<std::string, std::string>>& entries)
{
    int err = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    for (const auto& [name, text] : entries) {
        // The last 0 means libzip neither copies nor frees the text. It is read only in zip_close,
        // so entries has to outlive that call.
        zip_source_t* s = zip_source_buffer(z, text.data(), text.size(), 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), s, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

// A cell's number as the sheet wrote it (grouped, '.' decimals here).
double Cell_Number(const TSuperGrid& g, int c, int r)
{
    std::string t = g.Cells(c, r);
    t.erase(std::remove(t.begin(), t.end(), ','), t.end());
    // An empty cell gives -1e300, so it does not pass for a 0 or a coordinate. A cell with 1,234.5
    // reads as 1234.5.
    return t.empty() ? -1e300 : std::stod(t);
}

}  // namespace

class KML_Reader : public ::testing::Test {
protected:
    // Writes the text to a file, reads it and returns the reader with what it recorded. The result
    // of Process_File goes to ok, so a failing document still gives a reader to inspect.
    std::unique_ptr<TRecording_Reader> Read(const std::string& text)
    {
        const std::string file = tmp.file("doc.kml");
        Write_Bytes(file, text);
        auto r = std::make_unique<TRecording_Reader>();
        r->input_file_name = file;
        ok = r->Process_File();
        return r;
    }
    TempFolder tmp;
    bool ok = false;
};

TEST_F(KML_Reader, CoordinateTextsAsTuplesAndPoints)
{
    struct TCase {
        const char* Text;
        std::vector<xyz_type> Line;  // what a line string keeps
        xyz_type Point;              // what a point takes
    };
    // The two results differ because a line string splits at white space first and drops a whole
    // tuple with a bad number, while a point splits at commas alone and puts 0 for the bad part.
    // "10,abc,5 7,8" gives the line (7, 8, 0); the point sees 10, abc and "5 7", hence (10, 0, 0).
    const TCase cases[] = {
        // A point reads its text as one tuple, so "3 4" is no number.
        {"1,2,3 4,5,6", {{1, 2, 3}, {4, 5, 6}}, {1, 2, 0}},
        // Any white space separates tuples, as KML writers use it.
        {"1,2,3\n4,5,6", {{1, 2, 3}, {4, 5, 6}}, {1, 2, 0}},
        {"\n\t1,2,3\t\t4,5,6\r\n", {{1, 2, 3}, {4, 5, 6}}, {1, 2, 0}},
        {"10,20", {{10, 20, 0}}, {10, 20, 0}},
        {"10,abc,5", {}, {10, 0, 5}},
        {"10,abc,5 7,8", {{7, 8, 0}}, {10, 0, 0}},
        {"-105.25,40.5,1609.3", {{-105.25, 40.5, 1609.3}}, {-105.25, 40.5, 1609.3}},
        {"", {}, {0, 0, 0}},
    };
    for (const TCase& c : cases) {
        const std::string body = std::string("<Placemark><name>L</name><LineString><coordinates>") + c.Text +
                                 "</coordinates></LineString></Placemark><Placemark><name>P</name><Point>"
                                 "<coordinates>" + c.Text + "</coordinates></Point></Placemark>";
        const auto r = Read(Kml(body));
        ASSERT_TRUE(ok) << c.Text;
        ASSERT_EQ(r->Calls.size(), 2u) << c.Text;
        ASSERT_EQ(r->Calls[0].Points.size(), c.Line.size()) << c.Text;
        for (std::size_t i = 0; i < c.Line.size(); ++i) {
            EXPECT_DOUBLE_EQ(r->Calls[0].Points[i].X, c.Line[i].X) << c.Text;
            EXPECT_DOUBLE_EQ(r->Calls[0].Points[i].Y, c.Line[i].Y) << c.Text;
            EXPECT_DOUBLE_EQ(r->Calls[0].Points[i].Z, c.Line[i].Z) << c.Text;
        }
        EXPECT_DOUBLE_EQ(r->Calls[1].Points[0].X, c.Point.X) << c.Text;
        EXPECT_DOUBLE_EQ(r->Calls[1].Points[0].Y, c.Point.Y) << c.Text;
        EXPECT_DOUBLE_EQ(r->Calls[1].Points[0].Z, c.Point.Z) << c.Text;
    }
}

TEST_F(KML_Reader, FlagsAndAltitudeModes)
{
    struct TCase {
        const char* Inner;  // children of the point
        bool Extrude;
        int Altitude;
    };
    // With no altitudeMode element the mode is 1, which the extrude rows show. A word that is not
    // known gives 0, the same as clampToGround, not the default of 1.
    const TCase cases[] = {
        {"<extrude>1</extrude>", true, 1},
        {"<extrude>true</extrude>", true, 1},  // KML's own boolean
        {"<extrude>0</extrude>", false, 1},
        {"<extrude>false</extrude>", false, 1},
        {"<altitudeMode>clampToGround</altitudeMode>", false, 0},
        {"<altitudeMode>relativeToGround</altitudeMode>", false, 1},
        {"<altitudeMode>absolute</altitudeMode>", false, 2},
        {"<altitudeMode>sideways</altitudeMode>", false, 0},
    };
    for (const TCase& c : cases) {
        const auto r =
            Read(Kml(std::string("<Placemark><Point>") + c.Inner + "<coordinates>1,2</coordinates></Point></Placemark>"));
        ASSERT_EQ(r->Calls.size(), 1u) << c.Inner;
        EXPECT_EQ(r->Calls[0].Extrude, c.Extrude) << c.Inner;
        EXPECT_EQ(r->Calls[0].Altitude, c.Altitude) << c.Inner;
    }
    // Without the element: 1 on geometries, 0 in a view.
    const auto r = Read(Kml(
        "<Placemark><LookAt><longitude>1,000.5</longitude><range>250</range></LookAt>"
        "<LineString><coordinates>1,2 3,4</coordinates></LineString></Placemark>"
        "<Placemark><Polygon><outerBoundaryIs><LinearRing><coordinates>0,0 1,0 1,1 0,0</coordinates></LinearRing>"
        "</outerBoundaryIs></Polygon></Placemark>"));
    ASSERT_EQ(r->Calls.size(), 2u);
    EXPECT_EQ(r->Calls[0].Altitude, 1);
    EXPECT_EQ(r->Calls[1].Altitude, 1);
    ASSERT_EQ(r->Placemarks.size(), 2u);
    EXPECT_TRUE(r->Placemarks[0].LookAt.Defined);
    // LookAt has its own default of 0, and its numbers may hold grouping commas: 1,000.5 reads as
    // 1000.5.
    EXPECT_EQ(r->Placemarks[0].LookAt.AltitudeMode, 0);
    EXPECT_DOUBLE_EQ(r->Placemarks[0].LookAt.Longitude, 1000.5);
    EXPECT_DOUBLE_EQ(r->Placemarks[0].LookAt.Range, 250);
    // The second placemark has no view, so this fails if the first one's LookAt is carried over.
    EXPECT_FALSE(r->Placemarks[1].LookAt.Defined);
}

TEST_F(KML_Reader, WalksContainersStylesTextsAndMultiGeometries)
{
    const std::string long_name(300, 'n');
    // The early style stands before the placemark that uses it and the late one after, to show
    // that styles are looked up while reading in one pass. The BalloonStyle, the point in the
    // MultiGeometry and the inner ring are there to be reported and passed over.
    const auto r = Read(Kml(
        "<Style id=\"early\"><LineStyle><color>ff0000ff</color><width>3</width></LineStyle><BalloonStyle/></Style>"
        "<Folder><name>outer</name><Folder>"
        "<Placemark><name>A</name><styleUrl>#early</styleUrl><description><![CDATA[<B>Well</B><BR>A]]></description>"
        "<Point><coordinates>1,1</coordinates></Point></Placemark>"
        "</Folder><Placemark><name>B</name><styleUrl>#late</styleUrl>"
        "<MultiGeometry><LineString><coordinates>0,0 1,1</coordinates></LineString>"
        "<LineString><coordinates>2,2 3,3</coordinates></LineString><Point><coordinates>9,9</coordinates></Point>"
        "</MultiGeometry></Placemark></Folder>"
        "<Style id=\"late\"/>"
        "<Placemark><name>Zürich " + long_name + "</name><Polygon><outerBoundaryIs><LinearRing><coordinates>"
        "0,0 4,0 4,4 0,0</coordinates></LinearRing></outerBoundaryIs><innerBoundaryIs><LinearRing><coordinates>"
        "1,1 2,1 2,2 1,1</coordinates></LinearRing></innerBoundaryIs></Polygon></Placemark>"));
    ASSERT_TRUE(ok);
    ASSERT_EQ(r->Placemarks.size(), 3u);
    EXPECT_EQ(r->Placemarks[0].Name, "A");
    // The tags are taken out and the BR leaves a space, so the words do not run together.
    EXPECT_EQ(r->Placemarks[0].Description, "Well A");
    EXPECT_TRUE(r->Placemarks[0].Style_Defined);
    EXPECT_EQ(r->Placemarks[0].Style.LineStyle.Color, "ff0000ff");
    EXPECT_DOUBLE_EQ(r->Placemarks[0].Style.LineStyle.Width, 3);
    EXPECT_EQ(r->Placemarks[1].Name, "B");
    EXPECT_FALSE(r->Placemarks[1].Style_Defined) << "a style defined later is not found";
    // UTF-8 and long names arrive whole.
    EXPECT_EQ(r->Placemarks[2].Name, "Zürich " + long_name);

    ASSERT_EQ(r->Calls.size(), 5u);
    EXPECT_EQ(r->Calls[1].What, "LineString");
    EXPECT_EQ(r->Calls[1].Counter, 1);
    EXPECT_EQ(r->Calls[2].Counter, 2);
    EXPECT_EQ(r->Calls[3].What, "EndMulti");
    // The counter starts at 1 and goes up after each member: 1 and 2 for the lines, 3 at the
    // skipped point, 4 at the end.
    EXPECT_EQ(r->Calls[3].Counter, 4) << "the point is skipped but counted";
    EXPECT_EQ(r->Calls[4].What, "Polygon");
    ASSERT_EQ(r->Calls[4].Points.size(), 4u) << "the outer ring with its closing vertex, no hole";
    EXPECT_DOUBLE_EQ(r->Calls[4].Points[1].X, 4);

    // The skipped elements leave their trace here, with names in upper case whatever the document
    // has: Point is reported as POINT.
    const auto& m = r->message_file;
    EXPECT_NE(std::find(m.begin(), m.end(), "Unrecognized command (POINT) encountered within Process_MultiGeometry."),
              m.end());
    EXPECT_NE(std::find(m.begin(), m.end(), "Unrecognized command (INNERBOUNDARYIS) encountered within Process_Polygon."),
              m.end());
    EXPECT_NE(std::find(m.begin(), m.end(), "Unrecognized command (BALLOONSTYLE) encountered within Process_Style."),
              m.end());
}

TEST_F(KML_Reader, SourcesAndTheirFailures)
{
    // log is a local object, so the previous logger is kept here and put back at the end of the
    // test.
    TLines_Logger log;
    ILogger* old = Current_Logger;
    Set_Current_Logger(&log);
    const std::string doc = Kml("<Placemark><name>Z</name><Point><coordinates>5,6</coordinates></Point></Placemark>");
    const std::string kmz = tmp.file("doc.kmz");
    // The reader must pass over the text file, match the extension without regard to case and take
    // the first document it finds: Inner.KML, not second.kml.
    Write_Zip(kmz, {{"files/readme.txt", "x"}, {"files/Inner.KML", doc}, {"second.kml", Kml("")}});
    Write_Zip(tmp.file("empty.kmz"), {{"readme.txt", "x"}});
    // Two kinds of bad input: broken.kml is not well-formed XML; other.kml is, but its root
    // element is not kml.
    Write_Bytes(tmp.file("broken.kml"), "<kml><Placemark>");
    Write_Bytes(tmp.file("other.kml"), "<?xml version=\"1.0\"?><gpx/>");

    struct TCase {
        std::string File;
        bool Ok;
        std::string Message;
    };
    const TCase cases[] = {
        {kmz, true, ""},
        {tmp.file("empty.kmz"), false, "holds no KML document"},
        {tmp.file("broken.kml"), false, "broken.kml"},
        {tmp.file("other.kml"), false, "other.kml: Invalid KML file."},
        {tmp.file("missing.kml"), false, "missing.kml"},
    };
    for (const TCase& c : cases) {
        // Cleared for each case, so a message left by the one before cannot satisfy the check.
        log.Lines.clear();
        TRecording_Reader r;
        r.input_file_name = c.File;
        EXPECT_EQ(r.Process_File(), c.Ok) << c.File;
        if (c.Ok) {
            ASSERT_EQ(r.Calls.size(), 1u);
            EXPECT_EQ(r.Calls[0].Name, "Z");
            // After reading from an archive, the name is rewritten to the archive path, a slash
            // and the entry name.
            EXPECT_EQ(r.input_file_name, kmz + "/files/Inner.KML");
        } else {
            EXPECT_TRUE(r.Calls.empty());
            EXPECT_TRUE(log.Has(c.Message)) << c.File << ": " << ::testing::PrintToString(log.Lines);
        }
    }

    // Copied text: none, then a placemark with a name beyond ASCII.
    const TSheet_Clipboard old_clip = Set_Sheet_Clipboard({[] { return std::string(); }, nullptr});
    TRecording_Reader none;
    none.import_from_clipboard = true;
    log.Lines.clear();
    EXPECT_FALSE(none.Process_File());
    EXPECT_TRUE(log.Has("Error: Clipboard does not contain text."));
    Set_Sheet_Clipboard({[] { return Kml("<Placemark><name>Größe</name><Point><coordinates>1,2</coordinates>"
                                         "</Point></Placemark>"); },
                         nullptr});
    TRecording_Reader copied;
    copied.import_from_clipboard = true;
    EXPECT_TRUE(copied.Process_File());
    ASSERT_EQ(copied.Calls.size(), 1u);
    EXPECT_EQ(copied.Calls[0].Name, "Größe");
    Set_Sheet_Clipboard(old_clip);
    Set_Current_Logger(old);
}

// GDAL's KML and LIBKML drivers, as a file, an archive and copied text, read back to the points.
TEST_F(KML_Reader, DocumentsFromGdalReadBackToTheirCoordinates)
{
    REQUIRE_TOOL("ogr2ogr", "gdal-bin");
    const std::string geojson = tmp.file("in.geojson");
    Write_Bytes(geojson, R"({"type":"FeatureCollection","features":[
 {"type":"Feature","properties":{"name":"Well 1"},"geometry":{"type":"Point","coordinates":[-105.125,40.5625,0]}},
 {"type":"Feature","properties":{"name":"Road"},"geometry":{"type":"LineString","coordinates":[[-105.1,40.5],[-105.2,40.6],[-105.3,40.55]]}},
 {"type":"Feature","properties":{"name":"Lease"},"geometry":{"type":"Polygon","coordinates":[[[-105,40],[-104.9,40],[-104.9,40.1],[-105,40]]]}}]})");
    // The vertices in document order, flattened: 1 for the point, 3 for the line and 4 for the
    // ring with its closing vertex, 8 in all.
    const std::vector<xyz_type> expected = {{-105.125, 40.5625, 0}, {-105.1, 40.5, 0},  {-105.2, 40.6, 0},
                                            {-105.3, 40.55, 0},     {-105, 40, 0},      {-104.9, 40, 0},
                                            {-104.9, 40.1, 0},      {-105, 40, 0}};
    // GDAL's own archives hold a network link to their layers, which the reader does not follow, so the
    // archive packs the single-file document as Google Earth does.
    const std::string kml = tmp.file("gdal.kml"), libkml = tmp.file("libkml.kml"), kmz = tmp.file("gdal.kmz");
    ASSERT_EQ(RunProgram("ogr2ogr", {"-f", "KML", kml, geojson}).exitCode, 0);
    ASSERT_EQ(RunProgram("ogr2ogr", {"-f", "LIBKML", libkml, geojson}).exitCode, 0);
    // The LIBKML text is read once and used twice, as doc.kml in the archive and as the copied
    // text.
    std::string copied;
    {
        std::ifstream in(libkml);
        copied.assign(std::istreambuf_iterator<char>(in), {});
    }
    Write_Zip(kmz, {{"doc.kml", copied}});
    // The copied text goes through the real clipboard of the offscreen platform.
    QGuiApplication::clipboard()->setText(QString::fromStdString(copied));
    const TSheet_Clipboard old_clip =
        Set_Sheet_Clipboard({[] { return QGuiApplication::clipboard()->text().toStdString(); }, nullptr});
    for (const std::string& source : {kml, libkml, kmz, std::string("clipboard")}) {
        TRecording_Reader r;
        // The word clipboard is only a marker in this list; for that turn the flag is set and the
        // name is not a file.
        r.import_from_clipboard = source == "clipboard";
        r.input_file_name = source;
        ASSERT_TRUE(r.Process_File()) << source;
        std::vector<xyz_type> got;
        for (const auto& c : r.Calls)
            got.insert(got.end(), c.Points.begin(), c.Points.end());
        ASSERT_EQ(got.size(), expected.size()) << source;
        for (std::size_t i = 0; i < got.size(); ++i) {
            // Only X and Y are compared. 1e-9 degrees is about 0.1 mm on the ground.
            EXPECT_NEAR(got[i].X, expected[i].X, 1e-9) << source << " " << i;
            EXPECT_NEAR(got[i].Y, expected[i].Y, 1e-9) << source << " " << i;
        }
        ASSERT_EQ(r.Placemarks.size(), 3u) << source;
        EXPECT_EQ(r.Placemarks[0].Name, "Well 1") << source;
    }
    Set_Sheet_Clipboard(old_clip);
}

// Fixture for commands 207 to 213. Open writes the settings and site.kml, Run fills sheet, and
// Titles and Rows_Used sum up what came out. Both helpers look at the columns from 2 on; row 0
// holds the titles.
class KML_Extract : public Compiler_Test_Env {
protected:
    // extract_keys lands between INPUT_FILE and Utm13, which opens the next section, so each key
    // needs its own closing line break to stay in KML_EXTRACT. Document is written over site.kml
    // on every call; a test with other content writes it after Open.
    void Open(const std::string& extract_keys = "")
    {
        Open_Executor([](TCommand_Registry& r) { Google_Earth_Commands::Register_Commands(r); }, {},
                      "[KML_EXTRACT]\nINPUT_FILE=" + tmp.file("site.kml") + "\n" + extract_keys + Utm13);
        Write_Bytes(tmp.file("site.kml"), Document);
    }
    // Easting and northing in UTM 13 of a longitude and latitude, by cs2cs.
    static std::pair<double, double> Utm(double lon, double lat)
    {
        return Cs2cs("+proj=longlat +ellps=WGS84", "+proj=utm +zone=13 +ellps=WGS84", {{lon, lat}}).at(0);
    }
    std::vector<std::string> Titles() const
    {
        std::vector<std::string> t;
        // Up to the first column with its default title, its number.
        for (int c = 2; c < sheet.ColCount() && !sheet.Cells(c, 0).empty() && sheet.Cells(c, 0) != std::to_string(c);
             ++c)
            t.push_back(sheet.Cells(c, 0));
        return t;
    }
    // Gives the position of the last data row with text, counted from 1. Blank rows above it are
    // included, so 3 can mean that only rows 1 and 3 are filled.
    int Rows_Used() const
    {
        int n = 0;
        for (int r = sheet.FixedRows(); r < sheet.RowCount(); ++r)
            for (int c = 2; c < sheet.ColCount(); ++c)
                if (!sheet.Cells(c, r).empty()) {
                    n = r - sheet.FixedRows() + 1;
                    break;
                }
        return n;
    }

    // The counts the tests expect come from here: two points, the second with its name after its
    // geometry; three line strings with 2, 3 and 2 vertices, the last two in one MultiGeometry;
    // one polygon with 5 outer vertices and a hole. Only the first schema field has a display
    // name.
    const std::string Document = Kml(
        "<Schema name=\"wells\" id=\"w\"><SimpleField type=\"string\" name=\"owner\"><displayName>Owner</displayName>"
        "</SimpleField><SimpleField type=\"int\" name=\"depth\"/><SimpleField type=\"string\" name=\"use\"/></Schema>"
        "<Placemark><name>W1</name><description>first</description><Point><coordinates>-105.0,40.0,100"
        "</coordinates></Point></Placemark>"
        "<Placemark><Point><coordinates>-105.01,40.01</coordinates></Point><name>W2</name></Placemark>"
        "<Placemark><name>P1</name><LineString><coordinates>-105,40 -105.001,40.001</coordinates></LineString>"
        "</Placemark>"
        "<Placemark><name>P2</name><MultiGeometry><LineString><coordinates>-105,40 -105.002,40.002 -105.003,40.001"
        "</coordinates></LineString><LineString><coordinates>-105.01,40 -105.02,40</coordinates></LineString>"
        "</MultiGeometry></Placemark>"
        "<Placemark><name>L1</name><description>lease</description><Polygon><outerBoundaryIs><LinearRing>"
        "<coordinates>-105,40 -104.99,40 -104.99,40.01 -105,40.01 -105,40</coordinates></LinearRing>"
        "</outerBoundaryIs><innerBoundaryIs><LinearRing><coordinates>-104.995,40.005 -104.994,40.005 "
        "-104.994,40.006 -104.995,40.005</coordinates></LinearRing></innerBoundaryIs></Polygon></Placemark>");
    const std::string Utm13 = "[KML_PROJ]\nXY_UNITS=XY_UTM_Meters\nZ_UNITS=Linear_Meters\nUTM_ZONE=13\nUTM_DATUM=22\n";
    TSuperGrid sheet{Generic_Personality};
};

TEST_F(KML_Extract, EachCommandWritesItsColumnsAndRows)
{
    struct TCase {
        int Command;
        std::vector<std::string> Titles;
        int Rows;
    };
    // 213 adds a title per schema field, displayName if there is one, else name. 207 leaves out
    // the closing vertex, 5 - 1 = 4 corner pairs, while 209 keeps it and writes 5 rows. 208 writes
    // a row per segment: 1 + 2 + 1 = 4. 211 writes a row per vertex: 2 + 3 + 2 = 7. 212 writes a
    // row per line string: 3.
    const TCase cases[] = {
        {213, {"Name", "Description", "X (Easting)", "Y (Northing)", "Z (Altitude)", "Owner", "depth", "use"}, 2},
        {207, {"Name", "Description", "X1", "Y1", "X2", "Y2", "X3", "Y3", "X4", "Y4"}, 1},
        {208, {"Name", "Description", "X1", "Y1", "X2", "Y2"}, 4},
        {209, {"X (Easting)", "Y (Northing)", "Z (Altitude)"}, 5},
        {210, {"Name", "Description", "Polygon XYZ File"}, 1},
        {211, {"X (Easting)", "Y (Northing)", "Z (Elevation)"}, 7},
        {212, {"Name", "Description", "Polyline XYZ File"}, 3},
    };
    Open("POLYLINE_XYZ_FILE_PREFIX=Polyline_\n");
    for (const TCase& c : cases) {
        ASSERT_TRUE(Run(c.Command, &sheet)) << c.Command << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(Titles(), c.Titles) << c.Command;
        EXPECT_EQ(Rows_Used(), c.Rows) << c.Command;
        sheet.SetModified(false);
    }
}

TEST_F(KML_Extract, PointsLandWhereCs2csPutsThem)
{
    REQUIRE_TOOL("cs2cs", "proj-bin");
    Open();
    ASSERT_TRUE(Run(213, &sheet)) << ::testing::PrintToString(log.Lines);
    const int r0 = sheet.FixedRows();
    EXPECT_EQ(sheet.Cells(2, r0), "W1");
    EXPECT_EQ(sheet.Cells(3, r0), "first");
    EXPECT_EQ(sheet.Cells(2, r0 + 1), "") << "the point came before its name";
    const std::pair<double, double> w1 = Utm(-105.0, 40.0), w2 = Utm(-105.01, 40.01);
    EXPECT_NEAR(Cell_Number(sheet, 4, r0), w1.first, 0.01);
    EXPECT_NEAR(Cell_Number(sheet, 5, r0), w1.second, 0.01);
    // Z units are metres like the KML altitude, so 100 passes through unchanged, and the tolerance
    // can be far tighter than the 1 cm for projected values.
    EXPECT_NEAR(Cell_Number(sheet, 6, r0), 100, 1e-9);
    EXPECT_NEAR(Cell_Number(sheet, 4, r0 + 1), w2.first, 0.01);
    EXPECT_NEAR(Cell_Number(sheet, 5, r0 + 1), w2.second, 0.01);
    EXPECT_EQ(sheet.Unitz.XY_Units, XY_UTM_Meters);
    EXPECT_EQ(sheet.Unitz.UTM_Zone, 13);
}

TEST_F(KML_Extract, PathsBecomeDatasheetFilesInTheProjectFolder)
{
    REQUIRE_TOOL("cs2cs", "proj-bin");
    Open("POLYLINE_XYZ_FILE_PREFIX=Polyline_\n");
    ASSERT_TRUE(Run(212, &sheet)) << ::testing::PrintToString(log.Lines);
    const int r0 = sheet.FixedRows();
    // Files are numbered across placemarks: P1 gives 00001, P2's two line strings give 00002 and
    // 00003. Beside each name is its vertex count.
    const std::vector<std::pair<std::string, std::size_t>> files = {
        {"Polyline_00001.VnDat", 2}, {"Polyline_00002.VnDat", 3}, {"Polyline_00003.VnDat", 2}};
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(sheet.Cells(4, r0 + static_cast<int>(i)), files[i].first);
        TSuperGrid back{Generic_Personality};
        ASSERT_TRUE(back.XML_Load(project_folder + files[i].first)) << files[i].first;
        EXPECT_EQ(back.Cells(2, 0), "X");
        EXPECT_EQ(back.Cells(4, 0), "Z");
        EXPECT_EQ(back.Unitz.XY_Units, XY_UTM_Meters);
        int rows = 0;
        for (int r = back.FixedRows(); r < back.RowCount() && !back.Cells(2, r).empty(); ++r) ++rows;
        EXPECT_EQ(static_cast<std::size_t>(rows), files[i].second) << files[i].first;
    }
    TSuperGrid second{Generic_Personality};
    ASSERT_TRUE(second.XML_Load(project_folder + "Polyline_00002.VnDat"));
    const std::pair<double, double> v = Utm(-105.002, 40.002);
    // One row below the first is the second vertex of P2's first line string, -105.002, 40.002.
    EXPECT_NEAR(Cell_Number(second, 2, second.FixedRows() + 1), v.first, 0.01);
    EXPECT_NEAR(Cell_Number(second, 3, second.FixedRows() + 1), v.second, 0.01);
}

TEST_F(KML_Extract, MendedAndRefusedCases)
{
    // A prefix naming a folder stays a file name inside the project folder.
    Open("POLYGON_XYZ_FILE_PREFIX=../Lease_\n");
    ASSERT_TRUE(Run(210, &sheet));
    // Only the last part of ../Lease_ is kept before the number is added. The two checks below
    // look for the file inside the project folder and one level above it.
    EXPECT_EQ(sheet.Cells(4, sheet.FixedRows()), "Lease_00001.VnDat");
    EXPECT_TRUE(std::filesystem::exists(project_folder + "Lease_00001.VnDat"));
    EXPECT_FALSE(std::filesystem::exists(project_folder + "../Lease_00001.VnDat"));
    sheet.SetModified(false);

    // Segments ending at longitude 0 are written like any other.
    Write_Opt_String(nullptr, "KML_PROJ", "XY_UNITS", "XY_DD");
    // This has to come after Open, which wrote Document there. With XY_DD the cells hold the
    // degrees themselves, so they can be compared without cs2cs.
    Write_Bytes(tmp.file("site.kml"),
                Kml("<Placemark><name>M</name><LineString><coordinates>-1,51 0,51.5 1,52 0,52.5</coordinates>"
                    "</LineString></Placemark>"));
    ASSERT_TRUE(Run(208, &sheet));
    const int r0 = sheet.FixedRows();
    EXPECT_EQ(Rows_Used(), 3);
    // Columns 6 and 7 are X2 and Y2. Segments 1 and 3 end at longitude 0; a cell left blank would
    // read as -1e300 and fail here.
    EXPECT_DOUBLE_EQ(Cell_Number(sheet, 6, r0), 0);
    EXPECT_DOUBLE_EQ(Cell_Number(sheet, 7, r0), 51.5);
    EXPECT_DOUBLE_EQ(Cell_Number(sheet, 6, r0 + 2), 0);
    EXPECT_EQ(sheet.Cells(2, r0 + 2), "M");
    sheet.SetModified(false);

    // The polygon-table option waits for its unit; a file that does not load fails the run.
    Write_Bytes(tmp.file("site.kml"), Document);
    Write_Opt_String(nullptr, "LEDGER", "OUTPUT_POLYGON_TABLE", "1");
    EXPECT_FALSE(Run(209, &sheet));
    sheet.SetModified(false);
    EXPECT_TRUE(log.Has("Error: Saving polygon tables is not built yet."));
    // A refused run leaves no rows, although the sheet held three from the run before.
    EXPECT_EQ(Rows_Used(), 0);
    Write_Opt_String(nullptr, "KML_EXTRACT", "INPUT_FILE", tmp.file("nowhere.kml"));
    EXPECT_FALSE(Run(213, &sheet));
    EXPECT_TRUE(log.Has("nowhere.kml"));
    // Schema field names come from the document, so without one the plain title Schema stands in
    // their place.
    EXPECT_EQ(Titles(), (std::vector<std::string>{"Name", "Description", "X (Easting)", "Y (Northing)", "Z (Altitude)",
                                                  "Schema"}))
        << "the columns stay, without rows or schema titles";
    EXPECT_EQ(Rows_Used(), 0);
    sheet.SetModified(false);
    // Called directly rather than through Run, to reach the extractor's own check of the command
    // number.
    EXPECT_FALSE(Run_KML_Extract(999, sheet));
    EXPECT_TRUE(log.Has("Error: Command not recognized by GE_Extractor: "));
}
