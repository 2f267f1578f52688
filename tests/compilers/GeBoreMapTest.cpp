// The borehole maps (367, 368) on a small project: a vertical hole V, an inclined one I and a
// deviated one D; the KMZ's document is read back and compared placemark by placemark.

#include "compilers/googleearth/GE_BoreMap.h"

#include "commands/dmCommand.h"
#include "coords/CoordServicesSetup.h"
#include "core/Conversions.h"
#include "plot2d/VNSurface.h"
#include "settings/Settings.h"
#include "tests/common/Cs2cs.h"
#include "tests/common/Outside_Tools.h"
#include "tests/platform/DbTestUtil.h"
#include "tests/database/DmfTestEnv.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <regex>

namespace {

// Returns the first capture group of each match, in text order. A pattern without a group would
// give empty strings, which is why the tests that only count a tag still put it in parentheses.
// The regex needs a name of its own because the iterator keeps a pointer to it.
std::vector<std::string> All(const std::string& text, const std::string& pattern)
{
    std::vector<std::string> out;
    const std::regex re(pattern);
    for (auto m = std::sregex_iterator(text.begin(), text.end(), re); m != std::sregex_iterator(); ++m)
        out.push_back((*m)[1].str());
    return out;
}

}  // namespace

// Sets up the globals that the map writer works with, then three holes with collars 100 apart to
// the east. Each test changes settings or rows first and calls Run afterwards, since the document
// is built from what is stored at that moment.
class GE_Bore_Map : public DmfFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first: the database, the folders and the log used below belong to
        // it.
        DmfFixture::SetUp();
        Open();
        dmf = dm.get();
        // The dictionary is configured before it is opened, and the global pointer is set only
        // once it is open.
        dict.Configure(Master_Folder(), tmp.dir() + "data/", std::make_shared<TRecordingLogger>());
        dict.OpenDictionary(Master_Folder(), nullptr, false, false);
        dmDict = &dict;
        std::filesystem::create_directories(tmp.file("catalogue"));
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        Open_Command_Catalogue(nullptr, tmp.file("catalogue"));
        std::filesystem::create_directories(tmp.file("symbols"));
        QImage icon(4, 4, QImage::Format_RGB888);
        icon.fill(Qt::red);
        // Writes an image for each of the two icon numbers the tests expect, 1 and 7.
        for (const char* f : {"symbols/0001.bmp", "symbols/0007.bmp"})
            icon.save(QString::fromStdString(tmp.file(f)), "BMP");
        Set_Raster_Symbols_Folder(tmp.file("symbols/"));
        vertical = AddBorehole("V", 500000, 4400000, 1500, 100);
        inclined = AddBorehole("I", 500100, 4400000, 1500, 100);
        deviated = AddBorehole("D", 500200, 4400000, 1500, 100);
        AddSurvey(inclined, 0, 90, -45);
        AddSurvey(deviated, 0, 90, -90);
        AddSurvey(deviated, 40, 90, -45);
        AddSurvey(deviated, 100, 0, -45);
        Sql("UPDATE Location SET GEIcon = 0 WHERE BhId = " + std::to_string(vertical) +
            "; UPDATE Location SET GEIcon = 7 WHERE BhId <> " + std::to_string(vertical));
        // Both commands write to the same file name, so a second run in a test replaces the first
        // one's map, and Run always knows what to unpack.
        for (const char* s : {"KMZBOREMAPADV", "KMZBOREMAPSIMP"}) {
            Write_Opt_String(nullptr, s, "OUTPUT_KMZ_AUTOMATIC", "0");
            Write_Opt_String(nullptr, s, "OUTPUT_KMZ_DISPLAY", "0");
            Write_Opt_String(nullptr, s, "OUTPUT_KMZ_FILE", "holes.kmz");
        }
        Set("INCLUDE_LABELS", "1");
        Set("INCLUDE_PATHS", "1");
        Set("INCLUDE_TD_SYMBOL", "1");
        Set("TD_SYMBOL", "1");
        Set("SYMBOL_SIZE", "1");
    }
    // Undoes the set-up before the base class goes. The global pointers are cleared before the
    // objects behind them are closed or destroyed, so none is left dangling for the next test.
    void TearDown() override
    {
        Set_Raster_Symbols_Folder("");
        Close_Command_Catalogue();
        dmDict = nullptr;
        dict.CloseDictionary();
        dmf = nullptr;
        DmfFixture::TearDown();
    }
    // Writes to the GE_BOREMAP section only; the simple map's own settings have to be written
    // separately.
    static void Set(const char* key, const std::string& value) { Write_Opt_String(nullptr, "GE_BOREMAP", key, value); }
    // The command's document; empty when it packed nothing.
    std::string Run(int command)
    {
        {
            // The inner block destroys the writer before the archive is read back.
            TGE_BoreMap w(static_cast<std::uint32_t>(command), nullptr, "Boreholes");
            EXPECT_TRUE(w.ProcessMe());
            if (!w.Zip_And_Display()) return {};
        }
        // A KMZ is a zip archive; -p sends the named entry to standard output, so nothing is
        // unpacked to disk.
        return RunProgram("unzip", {"-p", folder + "holes.kmz", "holes.kml"}).out;
    }
    // The placemark of that name, whole.
    static std::string Placemark(const std::string& kml, const std::string& name)
    {
        // The lazy [\s\S]*? crosses line breaks, which a dot would not, and stops at the first
        // closing tag, so neighbouring placemarks are not joined. The name is compared with its
        // tags around it: "V" does not find "V Log Trace". An empty result means that there is no
        // such placemark.
        for (const std::string& p : All(kml, "<Placemark>([\\s\\S]*?)</Placemark>"))
            if (p.find("<name>" + name + "</name>") != std::string::npos) return p;
        return {};
    }
    std::string Logged() const
    {
        std::string all;
        for (const std::string& l : log.Lines) all += l + "\n";
        return all;
    }
    int vertical = 0, inclined = 0, deviated = 0;
    // The global dmDict points at this member, so it has to live as long as the fixture.
    TdmDict dict;
};

TEST_F(GE_Bore_Map, IconsTracesAndTheSimpleMap)
{
    REQUIRE_TOOL("unzip");
    Set("PATH_THICKNESS", "0");
    const std::string adv = Run(367);
    ASSERT_FALSE(adv.empty()) << Logged();
    EXPECT_NE(Placemark(adv, "V").find("0001.png"), std::string::npos) << "GEIcon 0 gives icon 1";
    EXPECT_NE(Placemark(adv, "I").find("0007.png"), std::string::npos);
    EXPECT_EQ(Placemark(adv, "V Log Trace"), "") << "a vertical hole has no trace";
    // The set-up turns the symbol on, yet a vertical hole gets none.
    EXPECT_EQ(Placemark(adv, "V TD Symbol"), "");
    struct Trace {
        const char* name;
        const char* width;
    };
    // With a thickness of 0 the straight inclined hole is still written with width 1, while the
    // deviated one keeps 0.
    for (const Trace& t : {Trace{"I Log Trace", "1"}, Trace{"D Log Trace", "0"}}) {
        const std::string p = Placemark(adv, t.name);
        ASSERT_FALSE(p.empty()) << t.name;
        EXPECT_EQ(All(p, "<width>([^<]*)</width>"), std::vector<std::string>{t.width}) << t.name;
    }
    // The pattern accepts only points with height 0. More than three of them means that the trace
    // has more points than the hole has surveys.
    EXPECT_GT(All(Placemark(adv, "D Log Trace"), "(-?[0-9.]+,-?[0-9.]+,0)").size(), 3u);
    EXPECT_FALSE(Placemark(adv, "D TD Symbol").empty());
    // One for each collar; the trace and symbol placemarks carry none.
    EXPECT_EQ(All(adv, "(<description>)").size(), 3u);

    // The simple map reads only its labels: no description, no trace, whatever GE_BOREMAP says.
    Write_Opt_String(nullptr, "GE_BOREMAP_SIMPLE", "INCLUDE_LABELS", "1");
    const std::string simple = Run(368);
    // The first name is the title given to the writer, followed by the holes in the order they
    // were added. GE_BOREMAP still asks for paths and symbols here, so further names would show
    // that the simple map had read it.
    EXPECT_EQ(All(simple, "<name>([^<]*)</name>"), (std::vector<std::string>{"Boreholes", "V", "I", "D"}));
    EXPECT_EQ(simple.find("<description>"), std::string::npos);
    EXPECT_EQ(simple.find("Log Trace"), std::string::npos);
    EXPECT_EQ(All(Placemark(simple, "V"), "<LabelStyle>[\\s\\S]*?<scale>([^<]*)</scale>"),
              std::vector<std::string>{"1"});
}

TEST_F(GE_Bore_Map, DescriptionSections)
{
    REQUIRE_TOOL("unzip");
    Set("INCLUDE_PATHS", "0");
    for (const char* k : {"INCLUDE_OPTIONALS", "INCLUDE_STRATIGRAPHY", "INCLUDE_AQUIFERS", "INCLUDE_COMMENTS"})
        Set(k, "1");
    const std::string v = std::to_string(vertical);
    // The first interval has no base, so its base and thickness must come out as question marks;
    // the second gives 25 - 10 = 15. The comment mixes a CR LF pair with a lone LF, and each must
    // become a single break. Its ampersand must come out escaped.
    Sql("INSERT INTO StratType (StratTypeId, Name, GValue) VALUES (1, 'Upper', 1), (2, 'Lower', 2);"
        "INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES (" + v + ", 5, NULL, 1), (" + v +
        ", 10, 25, 2);"
        "UPDATE Location SET Comments = 'first' || char(13) || char(10) || 'second & more' || char(10) || 'third' "
        "WHERE BhId = " + v);
    // A quote in a comment stays as typed.
    Sql("UPDATE Location SET Comments = 'it''s' WHERE BhId = " + std::to_string(inclined));
    const std::string kml = Run(367);
    const std::string d = Placemark(kml, "V");
    ASSERT_FALSE(d.empty()) << Logged();
    EXPECT_NE(d.find("Stratigraphy: Top - Base (Thickness)<br/>5.0 - ? (?): Upper<br/>"), std::string::npos) << d;
    EXPECT_NE(d.find("10.0 - 25.0 (15.0): Lower<br/>"), std::string::npos) << d;
    EXPECT_NE(d.find("<hr>first<br/>second &amp; more<br/>third<br/>"), std::string::npos) << d;
    EXPECT_NE(Placemark(kml, "I").find("<hr>it's<br/>"), std::string::npos);
    EXPECT_EQ(Placemark(kml, "D").find("<hr>it"), std::string::npos) << "an empty comment gives no separator";
    EXPECT_EQ(d.find("Enabled"), std::string::npos);
    // Shows the stored GEIcon of 0, although the placemark itself uses icon 1 for it.
    EXPECT_NE(d.find("<hr>SymbolTypeId: 14<br/>Color: 0<br/>GEIcon: 0<br/><hr>"), std::string::npos) << d;
    EXPECT_NE(d.find("Elevation: 1,500.0<br/>"), std::string::npos) << d;
}

// In feet the description shows feet and the collar stays in metres.
TEST_F(GE_Bore_Map, FeetInTheDescriptionMetresInThePoint)
{
    REQUIRE_TOOL("unzip");
    Set("INCLUDE_PATHS", "0");
    // Only the vertical unit changes. Eastings and northings stay in metres, so the collars need
    // no new coordinates.
    Set_Units(Linear_Feet, XY_UTM_Meters, XY_UTM_Meters);
    Sql("UPDATE Location SET Elevation = 3280.84, TotalDepth = 328.084");
    const std::string p = Placemark(Run(367), "V");
    EXPECT_NE(p.find("Elevation: 3,280.8<br/>"), std::string::npos) << p;
    EXPECT_NE(p.find("Total Depth: 328.1<br/>"), std::string::npos) << p;
    // Captures only the third number, the height. A single match is expected, as V has one point
    // and no trace.
    const auto coordinates = All(p, "<coordinates>[^,]*,[^,]*,([^<]*)</coordinates>");
    ASSERT_EQ(coordinates.size(), 1u) << p;
    // 3280.84 feet times 0.3048 is 1000.00003 metres, well inside the tolerance.
    EXPECT_NEAR(std::stod(coordinates[0]), 1000, 1e-3);
}

TEST_F(GE_Bore_Map, FilteredHolesAreNeitherWrittenNorCounted)
{
    REQUIRE_TOOL("unzip");
    Write_Opt_String(nullptr, "SPATIAL_FILTER", "ACTIVE", "1");
    Write_Opt_String(nullptr, "SPATIAL_FILTER", "X_FILTER", "1");
    Write_Opt_String(nullptr, "SPATIAL_FILTER", "X_MIN", "500050");
    Write_Opt_String(nullptr, "SPATIAL_FILTER", "X_MAX", "600000");
    const std::string kml = Run(368);
    EXPECT_EQ(Placemark(kml, "V"), "");
    EXPECT_EQ(All(kml, "(<Placemark>)").size(), 2u);
    // Progress is measured against all three holes but moves only for those that pass, so it ends
    // at 2 / 3 of 100.
    EXPECT_NEAR(log.LastPercent, 200.0 / 3, 1e-9) << "two of three counted";
}

// The collar placemark lands where cs2cs puts the collar in WGS 84, whatever the project's
// system: State Plane feet in the zone's own foot (US survey feet in Colorado, EPSG:2232;
// international feet in Arizona, EPSG:2223), a southern UTM zone, a PROJ definition of the
// user's and a NAD27 datum that PROJ shifts.
TEST_F(GE_Bore_Map, CollarsLandWhereCs2csPutsThem)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("cs2cs", "proj-bin");
    TempFolder share;
    Register_Coordinate_Services({share.dir(), VN_TABLES_DIR});
    // The destructor also runs when an assertion leaves the test early. Locals are destroyed in
    // reverse order, so the services are unregistered before the shared folder goes.
    struct Unregister {
        ~Unregister() { Unregister_Coordinate_Services(); }
    } unregister;
    Set("INCLUDE_PATHS", "0");
    struct Case {
        const char* what;
        TVN_Units xy;
        // A negative UTM zone lies south of the equator: -33 is zone 33 south.
        int zone;   // State Plane or UTM zone
        int datum;  // UTM datum index
        const char* params;
        double e, n;
        const char* cs2cs_system;
    } cases[] = {
        {"Colorado Central, US survey feet", XY_SPC_Feet, 502, 0, "", 3140000, 1700000, "+init=epsg:2232"},
        {"Arizona Central, international feet", XY_SPC_Feet, 202, 0, "", 700000, 900000, "+init=epsg:2223"},
        {"Colorado Central, metres", XY_SPC_Meters, 502, 0, "", 957000, 518000, "+init=epsg:26954"},
        {"UTM zone 33 south, WGS 84", XY_UTM_Meters, -33, 22, "", 300000, 6200000, "+init=epsg:32733"},
        {"UTM zone 13, NAD27", XY_UTM_Meters, 13, 56, "", 500000, 4400000, "+init=epsg:26713"},
        {"a PROJ definition in US survey feet", XY_Custom, 0, 0,
         "+proj=aea +lat_1=29.5 +lat_2=45.5 +lat_0=37.5 +lon_0=-96 +x_0=0 +y_0=0 +datum=NAD83 +units=us-ft", -2900000,
         800000, "+proj=aea +lat_1=29.5 +lat_2=45.5 +lat_0=37.5 +lon_0=-96 +x_0=0 +y_0=0 +datum=NAD83 +units=us-ft"},
    };
    for (const Case& c : cases) {
        // Names the case in each failure message, since all cases share the same checks.
        SCOPED_TRACE(c.what);
        // Starts from the project's present fields, so whatever is not set below keeps its value.
        TProjectUnitFields u = proj->Unit_Fields();
        u.XYUnits = u.OutXYUnits = c.xy;
        u.ZUnits = Linear_Meters;
        // The zone field that a case does not use gets a valid zone, so that 33 or 0, for
        // instance, never ends up as a State Plane zone.
        u.SPCZone = c.xy == XY_SPC_Feet || c.xy == XY_SPC_Meters ? c.zone : 502;
        u.UTMZone = c.xy == XY_UTM_Meters ? c.zone : 13;
        u.UTMDatum = c.datum;
        u.PJParams = c.params;
        proj->Set_Unit_Fields(u);
        // The statement has no WHERE, so it moves all three holes. The numbers need a decimal
        // point whatever the locale, because a decimal comma would break the SQL.
        Sql("UPDATE Location SET Easting = " + Float_To_Invariant_Text(c.e) +
            ", Northing = " + Float_To_Invariant_Text(c.n));
        // The three holes share the collar.
        const std::string kml = Run(368);
        const auto at = All(kml, "<coordinates>([^<]*)</coordinates>");
        // The simple map writes no traces, so the three coordinate entries are the three collars.
        ASSERT_EQ(at.size(), 3u) << kml << Logged();
        const auto theirs = Cs2cs(c.cs2cs_system, "+proj=longlat +datum=WGS84", {{c.e, c.n}});
        ASSERT_EQ(theirs.size(), 1u);
        const auto [cs_lon, cs_lat] = theirs[0];
        for (const std::string& point : at) {
            double lon = 0, lat = 0;
            // Reads longitude, then latitude, as KML orders them; the height after them is
            // ignored.
            ASSERT_EQ(std::sscanf(point.c_str(), "%lf,%lf", &lon, &lat), 2) << point;
            // A ten-millionth of a degree is about a centimetre on the ground, so a mix-up of the
            // US survey and international foot, some metres at these distances, would fail.
            EXPECT_NEAR(lon, cs_lon, 1e-7);
            EXPECT_NEAR(lat, cs_lat, 1e-7);
        }
    }
}
