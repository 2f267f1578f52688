// The KML writer: the documents it writes, the KMZ it packs and what it does after an abort.

#include "compilers/common/KmlWriter.h"

#include "core/Cancellation.h"
#include "core/File_Paths.h"
#include "core/Geometry.h"
#include "core/Private_Temp_Folder.h"
#include "datasheet/Particle_Core.h"
#include "plot2d/VNSurface.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <QImage>

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace {

const std::string Head = "<kml xmlns=\"http://www.opengis.net/kml/2.2\"\r\n"
                         "xmlns:gx=\"http://www.google.com/kml/ext/2.2\">\r\n";

std::string Read_All(const std::string& f)
{
    std::ifstream in(f, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Run_Text(const std::string& command)
{
    std::string out;
    if (FILE* p = ::popen(command.c_str(), "r")) {
        char buf[4096];
        std::size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    return out;
}

std::string Quote(const std::string& s) { return "'" + s + "'"; }

// Entry names of an archive in order, from `unzip -Z1`.
std::vector<std::string> Entries(const std::string& kmz)
{
    std::vector<std::string> r;
    std::stringstream s(Run_Text("unzip -Z1 " + Quote(kmz) + " 2>/dev/null"));
    for (std::string line; std::getline(s, line);)
        if (!line.empty()) r.push_back(line);
    return r;
}

std::string Entry_Text(const std::string& kmz, const std::string& entry)
{
    return Run_Text("unzip -p " + Quote(kmz) + " " + Quote(entry) + " 2>/dev/null");
}

// An image entry of the archive.
QImage Entry_Image(const std::string& kmz, const std::string& entry)
{
    const std::string bytes = Entry_Text(kmz, entry);
    return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
}

void Two_Points(TParticles& p)
{
    p.Initialize(XYZ_Particles);
    p.Add_XYZ(-1, -105.5, 39.25, 0);
    p.Add_XYZ(-1, -105, 39, 10);
}

}  // namespace

class KML_Writer : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        symbols = tmp.file("symbols/");
        std::filesystem::create_directories(symbols);
        QImage icon(4, 4, QImage::Format_RGB888);
        icon.fill(Qt::red);
        icon.save(QString::fromStdString(symbols + "0001.bmp"), "BMP");
        Set_Raster_Symbols_Folder(symbols);
    }
    void TearDown() override
    {
        Set_Raster_Symbols_Folder("");
        Compiler_Test_Env::TearDown();
    }
    void Open(const std::string& ini = "")
    {
        Open_Executor([](TCommand_Registry&) {}, {}, "[KMZICONS]\nOUTPUT_KMZ_AUTOMATIC=0\nOUTPUT_KMZ_DISPLAY=0\nOUTPUT_KMZ_FILE=out.kmz\n" + ini);
    }
    std::string Kmz() const { return project_folder + "out.kmz"; }
    std::string symbols;
};

// Each case writes into the main folder; the text between the folder's name and its end is
// compared whole.
TEST_F(KML_Writer, DocumentsAreWrittenLineByLine)
{
    REQUIRE_TOOL("unzip");
    struct Case {
        const char* what;
        const char* ini;
        std::function<void(TKML_Writer&)> write;
        std::string body;
        const char* files;  // the entry after the KML
    };
    const std::vector<Case> cases = {
        {"nothing written", "", [](TKML_Writer&) {}, "", ""},
        {"names escaped, descriptions raw", "",
         [](TKML_Writer& w) {
             w.set_name("A & <B> \"c\" 'd'");
             w.set_description("<b>A & B</b>");
             w.set_description("");
             std::string d;
             w.add_to_description(d, "x<y");
             w.add_to_description(d, "z");
             w.set_description(d);
         },
         "<name>A &amp; &lt;B&gt; &quot;c&quot; 'd'</name>\r\n"
         "<description>\r\n<![CDATA[<table width=\"300\"><tr><td><b>A & B</b></td></tr></table>]]>\r\n</description>\r\n"
         "<description>\r\n<![CDATA[<table width=\"300\"><tr><td>x&lt;y<br/>z<br/></td></tr></table>]]>\r\n"
         "</description>\r\n",
         ""},
        {"numbers and altitude modes", "",
         [](TKML_Writer& w) {
             w.Set_Coordinate(90, 0.5, -1e-6);
             w.set_scale(1e20);
             w.set_heading(123456.789);
             for (int m = 0; m <= 3; ++m) w.set_altitude_mode(m);
         },
         "<coordinates>90,0.5,-1E-6</coordinates>\r\n<scale>1E20</scale>\r\n<heading>123456.789</heading>\r\n"
         "<altitudeMode>clampToGround</altitudeMode>\r\n<altitudeMode>relativeToGround</altitudeMode>\r\n"
         "<altitudeMode>absolute</altitudeMode>\r\n",
         ""},
        {"alpha of opacities", "",
         [](TKML_Writer& w) {
             for (int o : {0, 50, 100, 30}) w.set_color(0x0000FF, o);
         },
         "<color>000000FF</color>\r\n<color>800000FF</color>\r\n<color>FF0000FF</color>\r\n<color>4C0000FF</color>\r\n",
         ""},
        {"balloon title colour", "",
         [](TKML_Writer& w) { w.set_balloon_style(0xFFFFFF, 0x0000FF, 2); },
         "<BalloonStyle>\r\n<bgColor>FFFFFFFF</bgColor>\r\n"
         "<text><![CDATA[<b><font color=\"#FF0000\" size=\"2\">$[name]</font></b><br/><br/><font face=\"Arial\">"
         "$[description]</font><br/><br/> <br/><br/>]]></text>\r\n</BalloonStyle>\r\n",
         ""},
        {"icon -1 hides the icon", "",
         [](TKML_Writer& w) { w.set_icon_style(false, 0, 100, 1.5, 0, -1); },
         "<IconStyle>\r\n<scale>0</scale>\r\n<heading>0</heading>\r\n</IconStyle>\r\n", ""},
        {"a missing bitmap takes 0001", "",
         [](TKML_Writer& w) {
             w.set_icon_style(true, 0x00FF00, 50, 1.2, 45, 77);
             w.set_icon_style(false, 0, 100, 1, 0, 1);
         },
         "<IconStyle>\r\n<color>8000FF00</color>\r\n<scale>1.2</scale>\r\n<heading>45</heading>\r\n<Icon>\r\n"
         "<href>0001.png</href>\r\n</Icon>\r\n</IconStyle>\r\n"
         "<IconStyle>\r\n<scale>1</scale>\r\n<heading>0</heading>\r\n<Icon>\r\n<href>0001.png</href>\r\n</Icon>\r\n"
         "</IconStyle>\r\n",
         "0001.png"},
        {"a 2-point ring closes", "",
         [](TKML_Writer& w) {
             TParticles p;
             Two_Points(p);
             w.set_linear_ring(p, false, true, 0);
             w.set_line_string(p, true, false, 2, false);
         },
         "<LinearRing>\r\n<extrude>0</extrude>\r\n<tessellate>1</tessellate>\r\n"
         "<altitudeMode>clampToGround</altitudeMode>\r\n<coordinates>\r\n-105.5,39.25,0\r\n-105,39,10\r\n"
         "-105.5,39.25,0\r\n</coordinates>\r\n</LinearRing>\r\n"
         "<LineString>\r\n<extrude>1</extrude>\r\n<tessellate>0</tessellate>\r\n<altitudeMode>absolute</altitudeMode>\r\n"
         "<coordinates>\r\n-105.5,39.25,0\r\n-105,39,10\r\n</coordinates>\r\n</LineString>\r\n",
         ""},
        {"icons are unnamed; a thin extruded line widens to 1 and fills its curtain", "",
         [](TKML_Writer& w) {
             w.icon("not written", 1, 5, -105.5, 39.25, false, 0, 100, 1, 0, -1);
             w.line("L", -105.5, 39.25, 0, -105, 39, 10, 0xFF, 100, 0.2, 2, true);
         },
         "<Placemark>\r\n<Style>\r\n<IconStyle>\r\n<scale>0</scale>\r\n<heading>0</heading>\r\n</IconStyle>\r\n"
         "</Style>\r\n<Point>\r\n<extrude>0</extrude>\r\n<altitudeMode>relativeToGround</altitudeMode>\r\n"
         "<coordinates>-105.5,39.25,5</coordinates>\r\n</Point>\r\n</Placemark>\r\n"
         "<Placemark>\r\n<name>L</name>\r\n<Style>\r\n<LineStyle>\r\n<color>FF0000FF</color>\r\n<width>1</width>\r\n"
         "</LineStyle>\r\n<PolyStyle>\r\n<color>FF0000FF</color>\r\n<outline>1</outline>\r\n<fill>1</fill>\r\n"
         "</PolyStyle>\r\n</Style>\r\n<LineString>\r\n<extrude>1</extrude>\r\n<tessellate>1</tessellate>\r\n"
         "<altitudeMode>absolute</altitudeMode>\r\n<coordinates>\r\n-105.5,39.25,0\r\n-105,39,10\r\n</coordinates>\r\n"
         "</LineString>\r\n</Placemark>\r\n",
         ""},
        {"tour steps fold headings above 360 and turn the tilt", "",
         [](TKML_Writer& w) {
             w.FlyTo(2.5, true, -105.5, 39.25, 2, 3000, 725, -90);
             w.FlyTo(1, false, -105.5, 39.25, 0, 10, -30, -45);
             w.wait(0.5);
         },
         "<gx:FlyTo>\r\n<gx:duration>2.5</gx:duration>\r\n<gx:flyToMode>smooth</gx:flyToMode>\r\n<LookAt>\r\n"
         "<longitude>-105.5</longitude>\r\n<latitude>39.25</latitude>\r\n<altitude>3000</altitude>\r\n"
         "<heading>5</heading>\r\n<tilt>0</tilt>\r\n<range>0</range>\r\n<altitudeMode>absolute</altitudeMode>\r\n"
         "</LookAt>\r\n</gx:FlyTo>\r\n"
         "<gx:FlyTo>\r\n<gx:duration>1</gx:duration>\r\n<gx:flyToMode>bounce</gx:flyToMode>\r\n<LookAt>\r\n"
         "<longitude>-105.5</longitude>\r\n<latitude>39.25</latitude>\r\n<altitude>10</altitude>\r\n"
         "<heading>-30</heading>\r\n<tilt>45</tilt>\r\n<range>0</range>\r\n"
         "<altitudeMode>relativeToGround</altitudeMode>\r\n</LookAt>\r\n</gx:FlyTo>\r\n"
         "<gx:Wait>\r\n   <gx:duration>0.5</gx:duration>\r\n</gx:Wait>\r\n",
         ""},
        {"styles, boxes and spans", "",
         [](TKML_Writer& w) {
             w.set_poly_style(0xFF0000, 100, true, false);
             w.set_line_style(0, 100, 2.5);
             w.set_icon("");
             w.set_style_url("#s&1");
             w.set_lat_lon_box(-106, -105, 39, 40, 30);
             w.set_timespan(45658.5, 45659);
         },
         "<PolyStyle>\r\n<color>FFFF0000</color>\r\n<outline>1</outline>\r\n<fill>0</fill>\r\n</PolyStyle>\r\n"
         "<LineStyle>\r\n<color>FF000000</color>\r\n<width>2.5</width>\r\n</LineStyle>\r\n<Icon></Icon>\r\n"
         "<styleUrl>#s&1</styleUrl>\r\n<LatLonBox>\r\n<north>40</north>\r\n<south>39</south>\r\n<east>-105</east>\r\n"
         "<west>-106</west>\r\n<rotation>0.0</rotation>\r\n</LatLonBox>\r\n"
         "<TimeSpan>\r\n<begin>2025-01-01T12:00:00Z</begin>\r\n<end>2025-01-02T00:00:00Z</end>\r\n</TimeSpan>\r\n",
         ""},
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(Kmz());
        {
            TKML_Writer w(390, nullptr, "Main & Co");
            c.write(w);
            ASSERT_TRUE(w.Zip_And_Display());
        }
        std::vector<std::string> expected_entries{"out.kml"};
        if (*c.files) expected_entries.push_back(c.files);
        EXPECT_EQ(Entries(Kmz()), expected_entries);
        EXPECT_EQ(Entry_Text(Kmz(), "out.kml"),
                  Head + "<Folder>\r\n<name>Main &amp; Co</name>\r\n" + c.body + "</Folder>\r\n</kml>\r\n");
    }
}

TEST_F(KML_Writer, CustomViewWrapsTheDocument)
{
    REQUIRE_TOOL("unzip");
    Open("[KMZ_VIEW]\nCUSTOM_VIEW=1\nCUSTOM_LONGITUDE=-105.5\nCUSTOM_LATITUDE=39.25\nCUSTOM_HEADING=10\n"
         "CUSTOM_TILT=45\nCUSTOM_RANGE=1000\n");
    {
        TKML_Writer w(390, nullptr, "M");
        ASSERT_TRUE(w.Zip_And_Display());
    }
    EXPECT_EQ(Entry_Text(Kmz(), "out.kml"),
              Head + "<Document>\r\n<LookAt>\r\n<longitude>-105.5</longitude>\r\n<latitude>39.25</latitude>\r\n"
                     "<heading>10</heading>\r\n<tilt>45</tilt>\r\n<range>1000</range>\r\n</LookAt>\r\n"
                     "<Folder>\r\n<name>M</name>\r\n</Folder>\r\n</Document>\r\n</kml>\r\n");
}

TEST_F(KML_Writer, PackingNamesAndPlaces)
{
    REQUIRE_TOOL("unzip");
    // Automatic names skip the numbers in use and are recorded.
    Open();
    Write_Opt_String(nullptr, "KMZICONS", "OUTPUT_KMZ_AUTOMATIC", "1");
    Write_Bytes(project_folder + "KMZICONS_1.kmz", "x");
    Write_Bytes(project_folder + "KMZICONS_2.kmz", "x");
    {
        TKML_Writer w(390, nullptr, "M");
        EXPECT_EQ(w.kmz_file_name, project_folder + "KMZICONS_3.kmz");
        ASSERT_TRUE(w.Zip_And_Display());
    }
    EXPECT_EQ(Entries(project_folder + "KMZICONS_3.kmz"), std::vector<std::string>{"KMZICONS_3.kml"});
    EXPECT_EQ(Read_Opt_Filename("KMZICONS", "OUTPUT_KMZ_FILE", ""), project_folder + "KMZICONS_3.kmz");

    // A .KML name gives a KMZ; a user's own KML beside it is left alone, and no working file stays.
    Write_Opt_String(nullptr, "KMZICONS", "OUTPUT_KMZ_AUTOMATIC", "0");
    Write_Opt_String(nullptr, "KMZICONS", "OUTPUT_KMZ_FILE", "out.KML");
    Write_Bytes(project_folder + "out.kml", "mine");
    std::string working, addenda;
    {
        TKML_Writer w(390, nullptr, "M");
        working = w.kml_file_name;
        // The files made for the document stay in the private folder.
        EXPECT_EQ(w.addenda_folder, Program_Temp_Folder() + "out.Addenda");
        std::string name = "a.b/c";
        ASSERT_TRUE(w.addenda_name(name, ".png"));
        EXPECT_EQ(name, Program_Temp_Folder() + "out.Addenda/F_a_b_c.png");
        addenda = w.addenda_folder;
        // Texts too long for a file name still get one writable name each.
        std::string long_a(400, 'a'), long_b = std::string(399, 'a') + "b";
        ASSERT_TRUE(w.addenda_name(long_a, ".png"));
        ASSERT_TRUE(w.addenda_name(long_b, ".png"));
        EXPECT_NE(long_a, long_b);
        EXPECT_LE(Extract_File_Name(long_a).size(), 255u);
        std::string again(400, 'a');
        ASSERT_TRUE(w.addenda_name(again, ".png"));
        EXPECT_EQ(again, long_a);
        ASSERT_TRUE(w.Zip_And_Display());
    }
    EXPECT_EQ(Read_All(project_folder + "out.kml"), "mine");
    EXPECT_FALSE(std::filesystem::exists(working));
    EXPECT_FALSE(std::filesystem::exists(project_folder + "out.Addenda"));
    EXPECT_FALSE(std::filesystem::exists(addenda));
    EXPECT_EQ(Entries(project_folder + "out.kmz"), std::vector<std::string>{"out.kml"});

    // A missing output folder writes nothing, fails and is not created.
    Write_Opt_String(nullptr, "KMZICONS", "OUTPUT_KMZ_FILE", tmp.file("nowhere/x.kmz"));
    {
        TKML_Writer w(390, nullptr, "M");
        working = w.kml_file_name;
        EXPECT_FALSE(w.Zip_And_Display());
    }
    EXPECT_FALSE(std::filesystem::exists(tmp.file("nowhere")));
    EXPECT_FALSE(std::filesystem::exists(working));
    EXPECT_TRUE(log.Has("Unable to create KMZ file because the output folder does not exist: " + tmp.file("nowhere/x.kmz")));
}

TEST_F(KML_Writer, FilesFollowTheKmlInFirstUseOrder)
{
    REQUIRE_TOOL("unzip");
    Open();
    QImage icon(4, 4, QImage::Format_RGB888);
    icon.fill(Qt::blue);
    icon.save(QString::fromStdString(symbols + "0007.bmp"), "BMP");
    {
        TKML_Writer w(390, nullptr, "M");
        w.set_icon_style(false, 0, 100, 1, 0, 7);
        w.set_icon_style(false, 0, 100, 1, 0, 1);
        w.set_icon_style(false, 0, 100, 1, 0, 7);
        ASSERT_TRUE(w.Zip_And_Display());
    }
    EXPECT_EQ(Entries(Kmz()), (std::vector<std::string>{"out.kml", "0007.png", "0001.png"}));
    // Images are stored, the document deflated.
    const std::string listing = Run_Text("unzip -v " + Quote(Kmz()));
    EXPECT_NE(listing.find("Stored"), std::string::npos) << listing;
    EXPECT_NE(listing.find("Defl"), std::string::npos) << listing;
}

// After an abort, the older KMZ stays, nothing is packed and the run fails.
TEST_F(KML_Writer, AbortPacksNothing)
{
    Open();
    Write_Bytes(Kmz(), "older");
    std::string working;
    {
        TKML_Writer w(390, nullptr, "M");
        working = w.kml_file_name;
        w.Say("<Placemark>");
        w.AbortProcessing();
        EXPECT_FALSE(w.Zip_And_Display());
    }
    EXPECT_EQ(Read_All(Kmz()), "older");
    EXPECT_FALSE(std::filesystem::exists(working));

    {
        TKML_Writer w(390, nullptr, "M");
        w.Say("<Placemark>");
        log.SetAborted(true);
        EXPECT_FALSE(w.Zip_And_Display());
        Clear_Global_Abort();
    }
    EXPECT_EQ(Read_All(Kmz()), "older");
}

TEST_F(KML_Writer, DisplayOpensTheKmzOnlyWhenAsked)
{
    const std::string bin = tmp.file("bin/");
    std::filesystem::create_directories(bin);
    const std::string trace = tmp.file("opened");
    Write_Bytes(bin + "xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" >> \"" + trace + "\"; touch \"" + trace + ".done\"\n");
    ::chmod((bin + "xdg-open").c_str(), 0755);
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin + ":" + path).c_str(), 1);
    Open();
    {
        TKML_Writer w(390, nullptr, "M");
        EXPECT_TRUE(w.Zip_And_Display());
    }
    Write_Opt_String(nullptr, "KMZICONS", "OUTPUT_KMZ_DISPLAY", "1");
    {
        TKML_Writer w(390, nullptr, "M");
        EXPECT_TRUE(w.Zip_And_Display());
    }
    for (int i = 0; i < 500 && !std::filesystem::exists(trace + ".done"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(Read_All(trace), Kmz() + "|");
}

// The shipped symbols (a copy, since the icons' PNG files are made beside them) are 64 x 64
// pictures that become the KMZ's icons.
TEST_F(KML_Writer, ShippedSymbolsBecomeIcons)
{
    REQUIRE_TOOL("unzip");
    Open();
    const std::string shipped = std::string(VN_TABLES_DIR) + "/Raster_Symbols/";
    std::filesystem::copy(shipped, symbols,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    for (const char* name : {"0001.bmp", "0002.bmp", "0005.bmp"}) {
        const QImage bmp(QString::fromStdString(shipped + name));
        EXPECT_EQ(bmp.size(), QSize(64, 64)) << name;
    }
    {
        TKML_Writer w(390, nullptr, "M");
        w.set_icon_style(false, 0, 100, 1, 0, 5);
        ASSERT_TRUE(w.Zip_And_Display());
    }
    EXPECT_EQ(Entries(Kmz()), (std::vector<std::string>{"out.kml", "0005.png"}));
    Write_Bytes(tmp.file("0005.png"), Entry_Text(Kmz(), "0005.png"));
    const QImage png(QString::fromStdString(tmp.file("0005.png")));
    EXPECT_EQ(png.size(), QSize(64, 64));
    // The symbol folders belong to the installation: the icon is made beside the KMZ.
    EXPECT_FALSE(std::filesystem::exists(shipped + "0005.png"));
    EXPECT_FALSE(std::filesystem::exists(symbols + "0005.png"));
}

// ---------------------------------------------------------------- geometry

namespace {

struct Lon_Lat_Z {
    double lon = 0, lat = 0, z = 0;
};

// The coordinate lines of every <coordinates> block, in document order, one vector per block.
std::vector<std::vector<Lon_Lat_Z>> Coordinate_Blocks(const std::string& kml)
{
    std::vector<std::vector<Lon_Lat_Z>> blocks;
    std::stringstream s(kml);
    bool inside = false;
    for (std::string line; std::getline(s, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "<coordinates>") {
            inside = true;
            blocks.emplace_back();
        } else if (line == "</coordinates>") {
            inside = false;
        } else if (inside) {
            Lon_Lat_Z p;
            EXPECT_EQ(std::sscanf(line.c_str(), "%lf,%lf,%lf", &p.lon, &p.lat, &p.z), 3) << line;
            blocks.back().push_back(p);
        }
    }
    return blocks;
}

std::size_t Count(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

class KML_Geometry : public KML_Writer {
protected:
    // Writes through a fresh writer and returns the packed document.
    std::string Write(const std::function<void(TKML_Writer&)>& body)
    {
        std::filesystem::remove(Kmz());
        {
            TKML_Writer w(390, nullptr, "M");
            body(w);
            EXPECT_TRUE(w.Zip_And_Display());
        }
        return Entry_Text(Kmz(), "out.kml");
    }
};

TEST_F(KML_Geometry, ACircleIsClosedAndEveryPointLiesAtTheRadius)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("geod", "proj-bin");
    Open();
    const std::string kml = Write([](TKML_Writer& w) {
        w.circle("C", -105.5, 39.25, 2000, 1500, true, 0x00FF00, true, 0x0000FF, 2, 2, true, 0xFFFFFF, 1.5);
    });
    const auto blocks = Coordinate_Blocks(kml);
    ASSERT_EQ(blocks.size(), 1u);
    const std::vector<Lon_Lat_Z>& ring = blocks[0];
    ASSERT_EQ(ring.size(), 38u) << "37 bearings and the closing repetition";
    for (int i : {36, 37}) {
        EXPECT_EQ(ring[static_cast<std::size_t>(i)].lon, ring[0].lon);
        EXPECT_EQ(ring[static_cast<std::size_t>(i)].lat, ring[0].lat);
    }
    std::string input;
    for (std::size_t i = 0; i < 37; ++i) {
        EXPECT_EQ(ring[i].z, 2000);
        char line[128];
        std::snprintf(line, sizeof line, "39.25 -105.5 %.15g %.15g\n", ring[i].lat, ring[i].lon);
        input += line;
    }
    const std::string in = tmp.file("geod.in");
    Write_Bytes(in, input);
    std::stringstream out(Run_Text("geod +a=6378137 +b=6378137 -I -f %.9f -F %.6f +units=m < " + Quote(in)));
    int n = 0;
    for (std::string line; std::getline(out, line); ++n) {
        double az1 = 0, az2 = 0, dist = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf %lf %lf", &az1, &az2, &dist), 3) << line;
        EXPECT_NEAR(dist, 1500, 1e-3) << "point " << n;
        if (n > 0 && n < 36) EXPECT_NEAR(az1 < 0 ? az1 + 360 : az1, 10.0 * n, 1e-6) << "point " << n;
    }
    EXPECT_EQ(n, 37);
    // The folder, the polygon in its styles, then the label: the icon shows at scale 0.
    EXPECT_NE(kml.find("<Folder>\r\n<name>C</name>\r\n<Style id=\"polyfill_style\">\r\n<LineStyle>\r\n"
                       "<color>FF0000FF</color>\r\n<width>2</width>\r\n</LineStyle>\r\n<PolyStyle>\r\n"
                       "<color>FF00FF00</color>\r\n<outline>1</outline>\r\n<fill>1</fill>\r\n</PolyStyle>\r\n"),
              std::string::npos)
        << kml;
    EXPECT_NE(kml.find("</Placemark>\r\n<Placemark>\r\n<name>C</name>\r\n<Style>\r\n<LabelStyle>\r\n"
                       "<color>FFFFFFFF</color>\r\n<scale>1.5</scale>\r\n</LabelStyle>\r\n<IconStyle>\r\n"
                       "<color>FFFFFFFF</color>\r\n<scale>0</scale>\r\n<heading>0</heading>\r\n<Icon>\r\n"
                       "<href>0001.png</href>\r\n</Icon>\r\n</IconStyle>\r\n</Style>\r\n<Point>\r\n"
                       "<extrude>0</extrude>\r\n<altitudeMode>absolute</altitudeMode>\r\n"
                       "<coordinates>-105.5,39.25,2000</coordinates>\r\n</Point>\r\n</Placemark>\r\n</Folder>\r\n"),
              std::string::npos)
        << kml;
}

// Ring points of the tube's first end, converted back by cs2cs into the UTM frame, lie on the
// circle of the first radius about the end, square to the axis, a 32nd of a turn apart.
TEST_F(KML_Geometry, TubeRingsLieOnTheirCirclesInTheMetricFrame)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("cs2cs");
    Open();
    const double x1 = -105.5, y1 = 39.25, z1 = 1000, x2 = -105.499, y2 = 39.2505, z2 = 1040;
    const std::string kml = Write([&](TKML_Writer& w) {
        w.tube("T", x1, y1, z1, 5, x2, y2, z2, 8, 0x0000FF, true, 2, true, "T label", 0xFFFFFF, 1, x1, y1, z1, 50);
        EXPECT_EQ(w.MC.System().UTM_Zone, 13);
        EXPECT_EQ(w.MC.System().XY_Units, XY_UTM_Meters);
    });
    EXPECT_EQ(Count(kml, "<name>T</name>"), 1u + 32u) << "the folder and 32 side facets";
    EXPECT_EQ(Count(kml, "<name>T label</name>"), 1u);
    EXPECT_EQ(Count(kml, "<color>800000FF</color>"), 34u) << "32 facets and two caps at opacity 50";
    const auto blocks = Coordinate_Blocks(kml);
    ASSERT_EQ(blocks.size(), 34u) << "facets and caps";
    std::string input = std::to_string(x1) + " " + std::to_string(y1) + " " + std::to_string(z1) + "\n" +
                        std::to_string(x2) + " " + std::to_string(y2) + " " + std::to_string(z2) + "\n";
    for (std::size_t k = 0; k < 32; ++k) {
        ASSERT_EQ(blocks[k].size(), 5u);
        char line[160];
        std::snprintf(line, sizeof line, "%.15g %.15g %.15g\n", blocks[k][0].lon, blocks[k][0].lat, blocks[k][0].z);
        input += line;
    }
    const std::string in = tmp.file("cs2cs.in");
    Write_Bytes(in, input);
    std::stringstream out(
        Run_Text("cs2cs +proj=longlat +datum=WGS84 +to +proj=utm +zone=13 +datum=WGS84 -f %.6f < " + Quote(in)));
    std::vector<xyz_type> p;
    for (std::string line; std::getline(out, line);) {
        xyz_type q{};
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf %lf %lf", &q.X, &q.Y, &q.Z), 3) << line;
        p.push_back(q);
    }
    ASSERT_EQ(p.size(), 34u);
    const xyz_type axis{p[1].X - p[0].X, p[1].Y - p[0].Y, p[1].Z - p[0].Z};
    const double axis_len = std::sqrt(axis.X * axis.X + axis.Y * axis.Y + axis.Z * axis.Z);
    const double chord = 2 * 5 * std::sin(11.25 / 2 * M_PI / 180);
    for (std::size_t k = 0; k < 32; ++k) {
        const xyz_type& q = p[k + 2];
        const xyz_type d{q.X - p[0].X, q.Y - p[0].Y, q.Z - p[0].Z};
        EXPECT_NEAR(std::sqrt(d.X * d.X + d.Y * d.Y + d.Z * d.Z), 5, 2e-5) << k;
        EXPECT_NEAR((d.X * axis.X + d.Y * axis.Y + d.Z * axis.Z) / axis_len, 0, 2e-5) << k;
        const xyz_type& n = p[(k + 1) % 32 + 2];
        EXPECT_NEAR(std::hypot(std::hypot(n.X - q.X, n.Y - q.Y), n.Z - q.Z), chord, 2e-5) << k;
    }
    // The first base point stands above the axis, square to it (inclination + 90).
    EXPECT_NEAR(p[2].Z - z1, 5 * std::hypot(axis.X, axis.Y) / axis_len, 2e-5);
}

TEST_F(KML_Geometry, TubesAcrossAMeridianAreSplitWhereTheyCrossIt)
{
    REQUIRE_TOOL("unzip");
    struct Case {
        double x1, x2, end, start;
    };
    const std::vector<Case> cases = {{-10, 20, -0.000001, 0.000001},
                                     {20, -10, 0.000001, -0.000001},
                                     {170, -170, 179.999999, -179.999999},
                                     {-170, 170, -179.999999, 179.999999}};
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x1) + " to " + std::to_string(c.x2));
        const std::string kml = Write([&](TKML_Writer& w) {
            w.tube("Pipe", c.x1, 10, 0, 2, c.x2, 12, 100, 3, 0xFF, false, 2, true, "L", 0, 1, 0, 11, 0, 100);
        });
        EXPECT_EQ(Count(kml, "<Folder>\r\n<name>Pipe</name>"), 2u);
        EXPECT_EQ(Count(kml, "<name>L</name>"), 2u) << "each half has its own label";
        const auto blocks = Coordinate_Blocks(kml);
        ASSERT_EQ(blocks.size(), 64u) << "32 facets per half";
        // The meeting rings are centred on the meridian, at the mid latitude and altitude.
        // Rings at the 180th meridian reach across it: longitudes are taken near the meridian.
        auto centre = [&](std::size_t first, std::size_t vertex, double near) {
            Lon_Lat_Z m;
            for (std::size_t k = first; k < first + 32; ++k) {
                double lon = blocks[k][vertex].lon;
                if (lon - near > 180) lon -= 360;
                if (near - lon > 180) lon += 360;
                m.lon += lon / 32;
                m.lat += blocks[k][vertex].lat / 32;
                m.z += blocks[k][vertex].z / 32;
            }
            return m;
        };
        const Lon_Lat_Z a = centre(0, 3, c.end), b = centre(32, 0, c.start);
        EXPECT_NEAR(a.lon, c.end, 1e-9);
        EXPECT_NEAR(b.lon, c.start, 1e-9);
        EXPECT_NEAR(a.lat, 11, 1e-9);
        EXPECT_NEAR(b.lat, 11, 1e-9);
        EXPECT_NEAR(a.z, 50, 1e-6);
    }
}

TEST_F(KML_Geometry, DisksLieInTheirPlanesAndOrientedTubesStandOnTheirNormal)
{
    REQUIRE_TOOL("unzip");
    Open();
    struct Case {
        const char* what;
        std::function<void(TKML_Writer&)> draw;
        std::size_t blocks;
        double z_min, z_max;
    };
    const std::vector<Case> cases = {
        {"horizontal disk", [](TKML_Writer& w) { w.disk("D", -105.5, 39.25, 100, 30, 0, 10, 0xFF, 1); }, 1, 100, 100},
        {"vertical disk", [](TKML_Writer& w) { w.disk("D", -105.5, 39.25, 100, 30, 90, 10, 0xFF, 1); }, 1, 90, 110},
        {"flat-lying slab 2 thick",
         [](TKML_Writer& w) { w.tube("S", -105.5, 39.25, 100, 30, 0, 10, 2, 0xFF, 100); }, 34, 99, 101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string kml = Write(c.draw);
        const auto blocks = Coordinate_Blocks(kml);
        ASSERT_EQ(blocks.size(), c.blocks);
        double lo = 1e9, hi = -1e9;
        for (const auto& b : blocks)
            for (const Lon_Lat_Z& p : b) {
                lo = std::min(lo, p.z);
                hi = std::max(hi, p.z);
            }
        EXPECT_NEAR(lo, c.z_min, 1e-9);
        EXPECT_NEAR(hi, c.z_max, 1e-9);
        EXPECT_EQ(blocks[0].size(), c.blocks == 1 ? 33u : 5u);
    }
}

// A cell file written by Python's struct module: three cells of a column, the middle one empty.
TEST_F(KML_Geometry, CellMapsDrawTheCellsTheStatisticChooses)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_PYTHON();
    Open();
    const std::string cells = tmp.file("cells.bin");
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("cells.py"),
                           "import struct\n"
                           "rows = [(-105.5, -105.4, 39.0, 39.1, 10.0, 0.0, 10.5, 12.0, 8.0, 2, 20.0),\n"
                           "        (-105.5, -105.4, 39.1, 39.2, 0.0, 900.0, 10.5, -1e27, 1e27, 0, 0.0),\n"
                           "        (-105.5, -105.4, 39.2, 39.3, 30.0, 0.0, 10.5, 30.0, 30.0, 1, 30.0)]\n"
                           "with open('" + cells + "', 'wb') as f:\n"
                           "    for r in rows:\n"
                           "        f.write(struct.pack('<9di4xd', *r))\n",
                           out))
        << out;
    ASSERT_EQ(std::filesystem::file_size(cells), 3u * 88u);
    struct Case {
        const char* what;
        int op_type;
        bool filter, extrude;
        std::vector<double> south;       // of the cells drawn
        std::vector<std::string> colors;  // their polygon colours
        std::vector<double> z;
    };
    // Automatic colours run magenta (lowest) to red (highest); elevations 100..500.
    const std::vector<Case> cases = {
        {"average skips empty cells", 0, false, false, {39.0, 39.2}, {"FFFF00FF", "FF0000FF"}, {0, 0}},
        {"population draws them", 3, false, true, {39.0, 39.1, 39.2}, {"FF0000FF", "FFFF00FF", "FF80FF00"},
         {500, 100, 300}},
        {"the distance filter drops far cells", 3, true, false, {39.0, 39.2}, {"FF0000FF", "FF80FF00"}, {0, 0}},
        {"a constant statistic is black", 6, false, true, {39.0, 39.1, 39.2}, {"FF000000", "FF000000", "FF000000"},
         {100, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string kml = Write([&](TKML_Writer& w) {
            w.cellmap(cells, c.op_type, false, c.extrude, 500, 100, true, c.filter, 100, true, "", true, "", 100);
        });
        const auto blocks = Coordinate_Blocks(kml);
        ASSERT_EQ(blocks.size(), c.south.size());
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            ASSERT_EQ(blocks[i].size(), 5u);
            EXPECT_EQ(blocks[i][0].lon, -105.5);
            EXPECT_EQ(blocks[i][1].lon, -105.4);
            EXPECT_NEAR(blocks[i][0].lat, c.south[i], 1e-12);
            EXPECT_NEAR(blocks[i][2].lat, c.south[i] + 0.1, 1e-12);
            EXPECT_NEAR(blocks[i][0].z, c.z[i], 1e-9) << i;
        }
        std::vector<std::string> colors;
        for (std::size_t at = kml.find("<PolyStyle>\r\n<color>"); at != std::string::npos;
             at = kml.find("<PolyStyle>\r\n<color>", at + 1))
            colors.push_back(kml.substr(at + 20, 8));
        EXPECT_EQ(colors, c.colors);
        EXPECT_EQ(Count(kml, c.extrude ? "<altitudeMode>relativeToGround" : "<altitudeMode>clampToGround"),
                  2 * c.south.size());
    }
    // The statistics over all cells, and the descriptions: n/a where the cell is empty.
    const std::string kml = Write([&](TKML_Writer& w) {
        w.cellmap(cells, 3, false, false, 0, 50, true, false, 0, true, "", true, "", 0);
    });
    EXPECT_NE(kml.find("<Folder>\r\n<name>Statistics</name>\r\n<description>\r\n<![CDATA[<table width=\"300\"><tr><td>"
                       "Average Z:<br/>&nbsp;&nbsp;&nbsp;Min = 10.0<br/>&nbsp;&nbsp;&nbsp;Max = 30.0<br/>"
                       "Distance to Closest Point:<br/>&nbsp;&nbsp;&nbsp;Min = 0.0<br/>&nbsp;&nbsp;&nbsp;Max = 900.0<br/>"),
              std::string::npos)
        << kml;
    EXPECT_NE(kml.find("Population:<br/>&nbsp;&nbsp;&nbsp;Min = 0.0<br/>&nbsp;&nbsp;&nbsp;Max = 2.0<br/>"
                       "Sum of Z-Values:<br/>&nbsp;&nbsp;&nbsp;Min = 0.0<br/>&nbsp;&nbsp;&nbsp;Max = 30.0<br/>"
                       "</td></tr></table>]]>\r\n</description>\r\n</Folder>\r\n"),
              std::string::npos);
    EXPECT_NE(kml.find("<td>Average Z = n/a<br/>Distance to Closest Point = 900.0<br/>IDW Z = 10.5<br/>Max Z = n/a<br/>"
                       "Min Z = n/a<br/>Population = 0<br/>Sum of Z-Values = 0.0<br/>X-Min = -105.5<br/>"
                       "X-Max = -105.4<br/>Y-Min = 39.1<br/>Y-Max = 39.2</td>"),
              std::string::npos)
        << kml;
    EXPECT_EQ(Count(kml, "<color>80FFFFFF</color>"), 3u) << "white outlines at opacity 50";
    EXPECT_EQ(Count(kml, "<color>80"), 6u) << "and fills at opacity 50";

    std::filesystem::resize_file(cells, 3 * 88 - 8);
    TKML_Writer w(390, nullptr, "M");
    EXPECT_THROW(w.cellmap(cells, 3, false, false, 0, 50, false, false, 0, true, "", true, "", 0), std::exception)
        << "a record cut short";
    EXPECT_THROW(w.cellmap(tmp.file("none.bin"), 3, false, false, 0, 50, false, false, 0, true, "", true, "", 0),
                 std::exception);
}

// ---------------------------------------------------------------- overlays and models

namespace {

struct Box {
    double north = 0, south = 0, east = 0, west = 0;
};

double Element(const std::string& text, const std::string& tag, std::size_t from = 0)
{
    const std::size_t at = text.find("<" + tag + ">", from);
    EXPECT_NE(at, std::string::npos) << tag;
    return at == std::string::npos ? 0 : std::atof(text.c_str() + at + tag.size() + 2);
}

// The metric frame of the writer for points in zone 13.
TDDCordConverter Utm13()
{
    TDDCordConverter mc;
    TUnitz u;
    u.SetToDefaults();
    u.UTM_Zone = 13;
    u.XY_Units = XY_UTM_Meters;
    mc.Initialize(u);
    return mc;
}

std::vector<Box> Boxes(const std::string& kml)
{
    std::vector<Box> r;
    for (std::size_t at = kml.find("<LatLonBox>"); at != std::string::npos; at = kml.find("<LatLonBox>", at + 1))
        r.push_back({Element(kml, "north", at), Element(kml, "south", at), Element(kml, "east", at),
                     Element(kml, "west", at)});
    return r;
}

}  // namespace

// Text images: one line is font_height tall in the metric frame, the width follows the PNG's
// proportions, and the position puts the box beside, above or below the point.
TEST_F(KML_Geometry, TextOverlaysArePlacedByTheirPosition)
{
    REQUIRE_TOOL("unzip");
    Open();
    const double x = -105.5, y = 39.25, F = 20;
    xy_type anchor{x, y};
    const std::string kml = Write([&](TKML_Writer& w) {
        for (int position = 0; position <= 4; ++position)
            w.string_to_ground_overlay(x, y, "Well 7", position, 0x0000FF, 50, false, F, 3, 0, 0, false);
        w.string_to_ground_overlay(x, y, "Two^lines", 0, 0x0000FF, 100, true, F, 0, 0, 0, true);
        w.string_to_ground_overlay(x, y, "Two^lines", 3, 0x0000FF, 100, true, F, 0, 0, 0, true);
        w.string_to_ground_overlay(x, y, "Hidden", 0, 0x0000FF, 0, false, F, 0, 0, 0, false);
        w.MC.Convert_From_DD(anchor);
    });
    EXPECT_EQ(Count(kml, "<GroundOverlay>"), 7u) << "opacity 0 writes nothing";
    EXPECT_EQ(Count(kml, "<name>Label</name>"), 7u);
    EXPECT_EQ(Count(kml, "<drawOrder>4</drawOrder>"), 5u) << "order + 1";
    EXPECT_EQ(Count(kml, "<color>800000FF</color>"), 5u);
    EXPECT_EQ(Entries(Kmz()), (std::vector<std::string>{"out.kml", "F_Well 7.png", "F_Two^lines.png"}))
        << "one PNG per text";

    const QImage one = Entry_Image(Kmz(), "F_Well 7.png");
    const QImage two = Entry_Image(Kmz(), "F_Two^lines.png");
    ASSERT_FALSE(one.isNull());
    ASSERT_FALSE(two.isNull());
    EXPECT_FALSE(one.hasAlphaChannel());
    ASSERT_TRUE(two.hasAlphaChannel());
    EXPECT_EQ(qAlpha(two.pixel(0, 0)), 0) << "the background is transparent";
    EXPECT_EQ(two.height() % 2, 0) << "two lines of one height";
    bool ink = false;
    for (int py = 0; py < two.height() && !ink; ++py)
        for (int px = 0; px < two.width() && !ink; ++px) ink = qAlpha(two.pixel(px, py)) == 255;
    EXPECT_TRUE(ink) << "the text is opaque";

    // The boxes in the metric frame (UTM 13, the zone of the point).
    TDDCordConverter mc = Utm13();
    std::vector<Box> m;
    for (Box b : Boxes(kml)) {
        mc.Convert_From_DD(b.west, b.south);
        mc.Convert_From_DD(b.east, b.north);
        m.push_back(b);
    }
    ASSERT_EQ(m.size(), 7u);
    const double W = F * one.width() / one.height(), H = F;
    const double ax = anchor.X, ay = anchor.Y;
    struct Expect {
        double west, east, south, north;
    };
    const std::vector<Expect> expected = {{ax - W / 2, ax + W / 2, ay - H / 2, ay + H / 2},
                                          {ax, ax + W, ay - H / 2, ay + H / 2},
                                          {ax - W, ax, ay - H / 2, ay + H / 2},
                                          {ax - W / 2, ax + W / 2, ay - F, ay},
                                          {ax - W / 2, ax + W / 2, ay, ay + F}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("position " + std::to_string(i));
        EXPECT_NEAR(m[i].west, expected[i].west, 1e-4);
        EXPECT_NEAR(m[i].east, expected[i].east, 1e-4);
        EXPECT_NEAR(m[i].south, expected[i].south, 1e-4);
        EXPECT_NEAR(m[i].north, expected[i].north, 1e-4);
    }
    EXPECT_NEAR(m[5].north - m[5].south, 2 * F, 1e-4) << "two lines, centred";
    EXPECT_NEAR(m[6].north - m[6].south, F, 1e-4) << "below the point: still one font height";
}

TEST_F(KML_Geometry, FloatingImagesStandOnTheirSkirts)
{
    REQUIRE_TOOL("unzip");
    Open();
    Write_Bytes(project_folder + "pic.png", "png");
    struct Case {
        int type;
        std::vector<std::string> names;
        std::size_t points;  // per panel, with the closing one
    };
    const std::vector<Case> cases = {{0, {"W", "N", "E", "S"}, 5}, {1, {"W", "N", "E", "S"}, 4}, {2, {"Mid"}, 2},
                                     {7, {}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("skirt type " + std::to_string(c.type));
        const std::string kml = Write([&](TKML_Writer& w) {
            w.float_image("pic.png", "P", false, -105.5, 39.25, -105.4, 39.3, 0, 0, 500, true, c.type, 0xFF, 100, 2,
                          true, 0xFF00, 50);
        });
        EXPECT_NE(kml.find("<name>P</name>\r\n<color>FFFFFFFF</color>\r\n<drawOrder>1</drawOrder>\r\n<Icon>\r\n"
                           "<href>pic.png</href>\r\n</Icon>\r\n<altitude>500</altitude>\r\n"
                           "<altitudeMode>absolute</altitudeMode>\r\n<LatLonBox>\r\n<north>39.3</north>\r\n"
                           "<south>39.25</south>\r\n<east>-105.4</east>\r\n<west>-105.5</west>\r\n"),
                  std::string::npos)
            << kml;
        const std::size_t skirt = kml.find("<Folder>\r\n<name>Skirt</name>\r\n");
        ASSERT_NE(skirt, std::string::npos);
        std::string names;
        for (const std::string& n : c.names) names += "<name>" + n + "</name>";
        std::string found;
        for (std::size_t at = kml.find("<name>", skirt + 20); at != std::string::npos; at = kml.find("<name>", at + 1))
            found += kml.substr(at, kml.find("</name>", at) + 7 - at);
        EXPECT_EQ(found, names);
        const auto blocks = Coordinate_Blocks(kml);
        ASSERT_EQ(blocks.size(), c.names.size());
        for (const auto& b : blocks) {
            EXPECT_EQ(b.size(), c.points);
            for (const Lon_Lat_Z& p : b) EXPECT_TRUE(p.z == 0 || p.z == 500) << p.z;
        }
        if (c.type == 1)
            for (const auto& b : blocks) {
                EXPECT_DOUBLE_EQ(b[0].lon, -105.45);
                EXPECT_DOUBLE_EQ(b[0].lat, 39.275);
            }
    }
    EXPECT_EQ(Entries(Kmz()), (std::vector<std::string>{"out.kml", "pic.png"}));
}

// A vertical image packs the picture and its model, made in the addenda folder; Collada reads
// the model as a textured square.
TEST_F(KML_Geometry, VerticalImagesPackAModelOfTheirOwn)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint");
    REQUIRE_PYTHON_MODULES({"collada"}, "python3-collada");
    Open();
    const std::string pictures = tmp.file("pictures/");
    std::filesystem::create_directories(pictures);
    QImage picture(8, 4, QImage::Format_RGB32);
    picture.fill(Qt::green);
    ASSERT_TRUE(picture.save(QString::fromStdString(pictures + "a.png")));
    Write_Bytes(pictures + "a.png.dae", "the user's own");
    const std::string kml = Write([&](TKML_Writer& w) {
        w.Vertical_Image("Wall", pictures + "a.png", -105.5, 39.25, -105.49, 39.25, true, 1500, 1450);
    });
    EXPECT_EQ(Read_All(pictures + "a.png.dae"), "the user's own");
    EXPECT_EQ(Entries(Kmz()), (std::vector<std::string>{"out.kml", "a.png", "a.png.dae"}));
    // The model is in the KMZ only.
    EXPECT_FALSE(std::filesystem::exists(project_folder + "out.Addenda"));
    const std::string dae = tmp.file("a.png.dae");
    const std::string text = Entry_Text(Kmz(), "a.png.dae");
    Write_Bytes(dae, text);
    EXPECT_EQ(text.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\r\n<COLLADA ", 0), 0u);
    EXPECT_NE(text.find("\r\n            <mesh>\r\n"), std::string::npos) << "four blanks a level";
    EXPECT_EQ(std::system(("xmllint --noout " + Quote(dae)).c_str()), 0);

    const double width = Great_Circle_Distance(-105.5, 39.25, -105.49, 39.25);
    const double heading = Great_Circle_Bearing(-105.5, 39.25, -105.49, 39.25) - 90;
    EXPECT_NE(kml.find("<Placemark>\r\n<name>Wall</name>\r\n<Style id=\"default\"></Style>\r\n"
                       "<Model id=\"Vertical_Image\">\r\n<tessellate>1</tessellate>\r\n"
                       "<altitudeMode>absolute</altitudeMode>\r\n<Location>\r\n<longitude>-105.5</longitude>\r\n"
                       "<latitude>39.25</latitude>\r\n<altitude>1500</altitude>\r\n</Location>\r\n<Orientation>\r\n"
                       "<heading>" + TKML_Writer::N(heading) + "</heading>\r\n<tilt>0</tilt>\r\n<roll>-0.33</roll>\r\n"
                       "</Orientation>\r\n<Scale>\r\n<x>" + TKML_Writer::N(width) + "</x>\r\n<y>0</y>\r\n"
                       "<z>50</z>\r\n</Scale>\r\n<Link><href>a.png.dae</href></Link>\r\n</Model>\r\n</Placemark>\r\n"),
              std::string::npos)
        << kml;
    EXPECT_NEAR(heading, 0, 0.01) << "an east-going wall faces north";

    std::string out;
    EXPECT_TRUE(Run_Python(tmp.file("dae.py"),
                           "import collada\n"
                           "m = collada.Collada('" + dae + "')\n"
                           "print(m.assetInfo.upaxis)\n"
                           "g = m.geometries[0].primitives[0]\n"
                           "print(len(g), len(m.geometries[0].primitives[0].vertex))\n"
                           "print(m.images[0].path)\n"
                           "print(len(list(m.scene.objects('geometry'))))\n",
                           out))
        << out;
    EXPECT_EQ(out, "Z_UP\n4 8\na.png\n1\n");
}

TEST_F(KML_Geometry, DrapedImagesAreCentredInTheMetricFrameAndScreenTextsPinned)
{
    REQUIRE_TOOL("unzip");
    Open();
    Write_Bytes(project_folder + "pic.png", "png");
    const std::string kml = Write([&](TKML_Writer& w) {
        w.drape_centered_image("pic.png", "C", -105.5, 39.25, 1000, 500);
        w.drape_rectilinear_image("pic.png", "R", -106, 39, -105, 40);
        w.string_to_screen_overlay(0, 0, "Title", 0, 0xFFFFFF, false, 12, false, 0, 0, false);
    });
    std::vector<Box> b = Boxes(kml);
    ASSERT_EQ(b.size(), 2u);
    TDDCordConverter mc = Utm13();
    double cx = -105.5, cy = 39.25;
    mc.Convert_From_DD(cx, cy);
    mc.Convert_From_DD(b[0].west, b[0].south);
    mc.Convert_From_DD(b[0].east, b[0].north);
    EXPECT_NEAR(b[0].west, cx - 500, 1e-4);
    EXPECT_NEAR(b[0].east, cx + 500, 1e-4);
    EXPECT_NEAR(b[0].south, cy - 250, 1e-4);
    EXPECT_NEAR(b[0].north, cy + 250, 1e-4);
    EXPECT_EQ(b[1].west, -106);
    EXPECT_EQ(b[1].north, 40);
    EXPECT_EQ(Count(kml, "<altitudeMode>clampToGround</altitudeMode>"), 2u);
    EXPECT_NE(kml.find("<ScreenOverlay>\r\n<name>Title</name>\r\n<Icon>\r\n<href>F_Title.png</href>\r\n</Icon>\r\n"
                       "<bgColor>00FFFFFF</bgColor>\r\n"
                       "<overlayXY x=\"0.01\" y=\"0.04\" xunits=\"fraction\" yunits=\"fraction\"/>\r\n"
                       "<screenXY x=\"0.01\" y=\"0.04\" xunits=\"fraction\" yunits=\"fraction\"/>\r\n"
                       "<size x=\"0\" y=\"0\" xunits=\"fraction\" yunits=\"fraction\"/>\r\n</ScreenOverlay>\r\n"),
              std::string::npos)
        << kml;
    EXPECT_EQ(Entries(Kmz()), (std::vector<std::string>{"out.kml", "pic.png", "F_Title.png"}));
    // The blank on each side widens the image beyond the bare text's.
    const QImage title = Entry_Image(Kmz(), "F_Title.png");
    QImage bare;
    int line_height = 0;
    Text_To_Png("Title", 12, 0, 0xFFFFFF, false, bare, line_height, false);
    EXPECT_GT(title.width(), bare.width());
    EXPECT_EQ(title.height(), line_height);
}

// Every primitive together makes a well-formed document that GDAL reads as KML.
TEST_F(KML_Geometry, AllPrimitivesTogetherAreWellFormed)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint");
    REQUIRE_TOOL("ogrinfo");
    Open();
    Write_Bytes(project_folder + "pic.png", "png");
    const std::string kml = Write([](TKML_Writer& w) {
        w.circle("C", -105.5, 39.25, 0, 100, true, 0xFF, true, 0, 1, 0, true, 0, 1);
        w.disk("D", -105.5, 39.25, 100, 30, 45, 10, 0xFF, 1);
        w.tube("T", -105.5, 39.25, 100, 30, 45, 10, 2, 0xFF, 100);
        w.float_image("pic.png", "F", true, -105.5, 39.25, 0, 0, 100, 50, 300, true, 0, 0, 100, 1, true, 0xFF, 50);
        w.string_to_ground_overlay(-105.5, 39.25, "A & <b>", 0, 0xFF, 100, true, 10, 0, 0, 0, true);
        w.string_to_screen_overlay(0, 0, "Title", 0, 0xFFFFFF, false, 12, false, 0, 0, true);
        w.Vertical_Image("V", "pic.png", -105.5, 39.25, -105.49, 39.26, false, 0, 10);
        w.FlyTo(1, true, -105.5, 39.25, 2, 1000, 0, -90);
        w.wait(1);
    });
    const std::string file = tmp.file("all.kml");
    Write_Bytes(file, kml);
    const std::string lint = Run_Text("xmllint --noout " + Quote(file) + " 2>&1; echo rc=$?");
    EXPECT_NE(lint.find("rc=0"), std::string::npos) << lint;
    const std::string ogr = Run_Text("ogrinfo -ro -al -so --config GDAL_SKIP LIBKML " + Quote(file) + " 2>&1");
    EXPECT_NE(ogr.find("Feature Count:"), std::string::npos) << ogr;
}

// Names and descriptions straight from data cells: control codes are left out, bytes that are
// not UTF-8 become U+FFFD, tabs, line breaks and real UTF-8 stay; xmllint and GDAL read the
// document and GDAL gives back each name as written, the KML file as well as the packed KMZ.
TEST_F(KML_Geometry, NamesWithControlCodesAndBrokenBytesStayReadable)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint");
    REQUIRE_TOOL("ogrinfo");
    const std::string FFFD = "\xEF\xBF\xBD";
    struct Case {
        std::string name, written;
    };
    const std::vector<Case> cases = {
        {std::string("BH\x01-1\x1B[0m", 10), "BH-1[0m"},
        {std::string("MW-\0" "2\x7F", 6), "MW-2\x7F"},
        {"S\xFF" "3", "S" + FFFD + "3"},
        {"Sch\xC3" "cht", "Sch" + FFFD + "cht"},   // a lead byte without its continuation
        {"\xE2\x82", FFFD + FFFD},                 // cut off at the end
        {"\xC0\xAF", FFFD + FFFD},                 // an overlong slash
        {"\xED\xA0\x80", FFFD + FFFD + FFFD},      // a surrogate
        {"\xEF\xBF\xBE", FFFD},                    // a character XML forbids
        {"Bl\xC3\xA5vand \xE2\x80\x93 S\xC3\xB8r", "Bl\xC3\xA5vand \xE2\x80\x93 S\xC3\xB8r"},
        {"T\tab", "T\tab"},
    };
    Open();
    const std::string kml = Write([&](TKML_Writer& w) {
        for (const Case& c : cases) {
            w.Say("<Placemark>");
            w.set_name(c.name);
            std::string d;
            w.add_to_description(d, c.name);
            w.set_description(d + "<i>raw\x02 ]]> part\xFE</i>");
            w.set_point(false, 0, -105.5, 39.25, 0);
            w.Say("</Placemark>");
        }
    });
    for (const Case& c : cases) EXPECT_NE(kml.find("<name>" + c.written + "</name>"), std::string::npos) << c.written;
    EXPECT_NE(kml.find("<i>raw ]]]]><![CDATA[> part" + FFFD + "</i>"), std::string::npos);

    const std::string file = tmp.file("names.kml");
    Write_Bytes(file, kml);
    const std::string lint = Run_Text("xmllint --noout " + Quote(file) + " 2>&1; echo rc=$?");
    EXPECT_NE(lint.find("rc=0"), std::string::npos) << lint;
    for (const std::string& source : {file, "/vsizip/" + Kmz() + "/out.kml"}) {
        SCOPED_TRACE(source);
        const std::string ogr = Run_Text("ogrinfo -ro -al --config GDAL_SKIP LIBKML " + Quote(source) + " 2>&1");
        EXPECT_NE(ogr.find("Feature Count: " + std::to_string(cases.size())), std::string::npos) << ogr;
        for (const Case& c : cases) {
            // ogrinfo shows a tab as it is and a line of its own for each name.
            EXPECT_NE(ogr.find("Name (String) = " + c.written + "\n"), std::string::npos) << c.written << "\n" << ogr;
        }
    }
}
