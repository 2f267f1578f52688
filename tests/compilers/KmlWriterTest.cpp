// The KML writer: the documents it writes, the KMZ it packs and what it does after an abort.

#include "compilers/googleearth/KmlWriter.h"

#include "core/Cancellation.h"
#include "core/File_Paths.h"
#include "core/Private_Temp_Folder.h"
#include "datasheet/Particle_Core.h"
#include "plot2d/VNSurface.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"

#include <QImage>

#include <sys/stat.h>

#include <chrono>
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
    std::string working;
    {
        TKML_Writer w(390, nullptr, "M");
        working = w.kml_file_name;
        EXPECT_EQ(w.addenda_folder, project_folder + "out.Addenda");
        std::string name = "a.b/c";
        ASSERT_TRUE(w.addenda_name(name, ".png"));
        EXPECT_EQ(name, project_folder + "out.Addenda/F_a_b_c.png");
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
    const QImage png(QString::fromStdString(symbols + "0005.png"));
    EXPECT_EQ(png.size(), QSize(64, 64));
    EXPECT_FALSE(std::filesystem::exists(shipped + "0005.png"));
}
