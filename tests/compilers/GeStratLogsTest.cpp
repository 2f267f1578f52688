// The stratigraphy logs (410, 411) on a small project: boreholes with intervals of two types;
// the KMZ's document is read back folder by folder and the tube ends, titles and connectors
// compared with the altitudes the options give.

#include "compilers/googleearth/GE_StratLogs.h"

#include "commands/dmCommand.h"
#include "plot2d/VNSurface.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/database/DmfTestEnv.h"
#include "tests/platform/DbTestUtil.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <regex>

namespace {

// The folder of that name, nested folders included; empty when there is none.
std::string Folder(const std::string& kml, const std::string& name, std::size_t from = 0)
{
    const std::size_t start = kml.find("<Folder>\r\n<name>" + name + "</name>", from);
    if (start == std::string::npos) return {};
    int depth = 0;
    for (std::size_t at = start; at < kml.size();) {
        const std::size_t open = kml.find("<Folder>", at), close = kml.find("</Folder>", at);
        if (close == std::string::npos) break;
        if (open < close) {
            ++depth;
            at = open + 8;
        } else {
            if (--depth == 0) return kml.substr(start, close + 9 - start);
            at = close + 9;
        }
    }
    return {};
}

struct TPoint3 {
    double x, y, z;
};

std::vector<TPoint3> Points(const std::string& text)
{
    std::vector<TPoint3> out;
    const std::regex re("(-?[0-9.]+(?:E-?[0-9]+)?),(-?[0-9.]+(?:E-?[0-9]+)?),(-?[0-9.]+(?:E-?[0-9]+)?)");
    for (auto m = std::sregex_iterator(text.begin(), text.end(), re); m != std::sregex_iterator(); ++m)
        out.push_back({std::stod((*m)[1]), std::stod((*m)[2]), std::stod((*m)[3])});
    return out;
}

// The first placemark holding that text, whole.
std::string Placemark_With(const std::string& text, const std::string& what)
{
    const std::regex re("<Placemark>[\\s\\S]*?</Placemark>");
    for (auto m = std::sregex_iterator(text.begin(), text.end(), re); m != std::sregex_iterator(); ++m)
        if (m->str().find(what) != std::string::npos) return m->str();
    return {};
}

// A tube read back: its lowest and highest altitude and its radius in metres (half its east-west
// extent).
struct TTube {
    double Bottom = 0, Top = 0, Radius = 0;
};

TTube Tube(const std::string& hole_folder, const std::string& unit)
{
    const std::string f = Folder(hole_folder, unit, 1);
    const std::vector<TPoint3> p = Points(f);
    if (p.empty()) return {-1, -1, -1};
    TTube t{1e300, -1e300, 0};
    double w = 1e300, e = -1e300;
    for (const TPoint3& q : p) {
        t.Bottom = std::min(t.Bottom, q.z);
        t.Top = std::max(t.Top, q.z);
        w = std::min(w, q.x);
        e = std::max(e, q.x);
    }
    t.Radius = (e - w) / 2 * 111319.49 * std::cos(p[0].y * M_PI / 180);
    return t;
}

std::size_t Occurrences(const std::string& text, const std::string& what)
{
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

}  // namespace

class GE_Strat_Logs : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        Open();
        dmf = dm.get();
        std::filesystem::create_directories(tmp.file("catalogue"));
        dna->Set_Tables_Folder(std::string(VN_TABLES_DIR) + "/");
        Open_Command_Catalogue(nullptr, tmp.file("catalogue"));
        std::filesystem::create_directories(tmp.file("symbols"));
        QImage icon(4, 4, QImage::Format_RGB888);
        icon.fill(Qt::red);
        for (const char* f : {"symbols/0001.bmp", "symbols/0007.bmp"})
            icon.save(QString::fromStdString(tmp.file(f)), "BMP");
        Set_Raster_Symbols_Folder(tmp.file("symbols/"));
        a = AddBorehole("A", 500000, 4400000, 1500, 100);
        b = AddBorehole("B", 500100, 4400000, 1400, 80);
        AddBorehole("Empty", 500200, 4400000, 1450, 50);
        Sql("UPDATE Location SET GEIcon = 7 WHERE BhId = " + std::to_string(b) +
            ";INSERT INTO StratType (StratTypeId, Name, GValue, Background, FillPercent) VALUES "
            "(1, 'Upper', 1, 255, 50), (2, 'Lower', 2, 65280, 100);"
            "INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES (" +
            std::to_string(a) + ", 0, 20, 1), (" + std::to_string(a) + ", 20, 60, 2), (" + std::to_string(b) +
            ", 10, 30, 1)");
        proj->Z.Min = 1000;
        proj->Z.Max = 1600;
        for (const char* s : {"KMZSTRATLOGSADV", "KMZSTRATLOGSSIMP"}) {
            Write_Opt_String(nullptr, s, "OUTPUT_KMZ_AUTOMATIC", "0");
            Write_Opt_String(nullptr, s, "OUTPUT_KMZ_DISPLAY", "0");
            Write_Opt_String(nullptr, s, "OUTPUT_KMZ_FILE", "logs.kmz");
        }
        for (const char* k : {"ALL_BOREHOLES", "FIXED_RADIUS", "PLOT_TITLES", "PLOT_SYMBOLS", "PLOT_CONNECTORS"})
            Set(k, "1");
        for (const char* k : {"LABEL_SCALE", "SYMBOL_SCALE", "CONNECTOR_THICKNESS"}) Set(k, "1");
        Set("RADIUS", "4");
        Set("TITLE_OFFSET", "5");
        Offset("EXAGGERATION", "1");
    }
    void TearDown() override
    {
        Set_Raster_Symbols_Folder("");
        Close_Command_Catalogue();
        dmf = nullptr;
        DmfFixture::TearDown();
    }
    static void Set(const char* key, const std::string& value)
    {
        Write_Opt_String(nullptr, "GE_STRAT_LOGS_ADVANCED", key, value);
    }
    static void Offset(const char* key, const std::string& value) { Write_Opt_String(nullptr, "GE_OFFSET", key, value); }
    // The command's document after xmllint accepts it; empty when it packed nothing.
    std::string Run(int command)
    {
        {
            TGE_StratLogs w(static_cast<std::uint32_t>(command), nullptr, "Strat.Logs");
            EXPECT_TRUE(w.ProcessMe());
            if (!w.Zip_And_Display()) return {};
        }
        const std::string kml = RunProgram("unzip", {"-p", folder + "logs.kmz", "logs.kml"}).out;
        Write_Bytes(tmp.file("logs.kml"), kml);
        const TProgramResult lint = RunProgram("xmllint", {"--noout", tmp.file("logs.kml")});
        EXPECT_EQ(lint.exitCode, 0) << lint.err;
        return kml;
    }
    // The borehole module's interval query with one part replaced.
    void Replace_In_Interval_Query(const std::string& part, const std::string& by)
    {
        std::string sql = dm->qStratValues.SQL();
        const std::size_t at = sql.find(part);
        ASSERT_NE(at, std::string::npos) << sql;
        sql.replace(at, part.size(), by);
        dm->qStratValues.SetSQL(sql);
    }
    std::string Logged() const
    {
        std::string all;
        for (const std::string& l : log.Lines) all += l + "\n";
        return all;
    }
    int a = 0, b = 0;
};

// 411 reads no option: every hole, tubes of radius 10, titles and icons 10 m above the collar,
// white connectors of width 1, and the logs lifted above the project's Z range (1000..1600).
TEST_F(GE_Strat_Logs, SimpleCommandTakesItsFixedValues)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint");
    for (const char* k : {"ALL_BOREHOLES", "FIXED_RADIUS", "PLOT_TITLES", "PLOT_SYMBOLS", "PLOT_CONNECTORS"}) Set(k, "0");
    Set("RADIUS", "99");
    Offset("EXAGGERATION", "7");
    const std::string kml = Run(411);
    ASSERT_FALSE(kml.empty()) << Logged();
    EXPECT_EQ(Folder(kml, "Empty"), "") << "a hole without intervals writes nothing";
    const std::string fa = Folder(kml, "A"), fb = Folder(kml, "B");
    ASSERT_FALSE(fa.empty());
    ASSERT_FALSE(fb.empty());
    // Collar A at 1500: (1500 - 1000) + 1600.
    const TTube upper = Tube(fa, "Upper");
    EXPECT_NEAR(upper.Top, 2100, 1e-6);
    EXPECT_NEAR(upper.Bottom, 2080, 1e-6);
    EXPECT_NEAR(upper.Radius, 10, 0.05) << "FIXED_RADIUS on: fill percent 50 is ignored";
    EXPECT_NEAR(Tube(fa, "Lower").Bottom, 2040, 1e-6);

    const std::string title = Placemark_With(fa, "<Point>");
    EXPECT_NE(title.find("<name>A</name>"), std::string::npos) << title;
    ASSERT_EQ(Points(title).size(), 1u);
    EXPECT_NEAR(Points(title)[0].z, 2110, 1e-6);
    EXPECT_NE(title.find("0001.png"), std::string::npos) << "GEIcon 0 gives icon 1";
    EXPECT_NE(Placemark_With(fb, "<Point>").find("0007.png"), std::string::npos);

    const std::string axis = Placemark_With(fa, "<name>Axis</name>");
    const std::vector<TPoint3> ends = Points(axis);
    ASSERT_EQ(ends.size(), 2u) << axis;
    EXPECT_NEAR(ends[0].z, 2100, 1e-6);
    EXPECT_EQ(ends[1].z, 0);
    EXPECT_NE(axis.find("<color>FFFFFFFF</color>"), std::string::npos) << axis;
    EXPECT_NE(axis.find("<width>1</width>"), std::string::npos) << axis;
    EXPECT_NE(axis.find("<altitudeMode>absolute</altitudeMode>"), std::string::npos) << axis;
}

// Command 410: the altitude of a depth d below a collar at E metres, for the offset options; the
// connector's lower end stays at 0 and the title keeps TITLE_OFFSET above the collar.
TEST_F(GE_Strat_Logs, OffsetsAndExaggeration)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint");
    struct Case {
        const char* auto_offset;
        const char* exaggeration;
        const char* vertical_offset;
        double collar;  // altitude of A's collar (1500)
        double at_20;   // altitude 20 m below it
    };
    for (const Case& c : {Case{"0", "2", "0", 3000, 2960}, Case{"1", "1", "0", 2100, 2080},
                          Case{"1", "1", "50", 2150, 2130}, Case{"1", "2", "0", 2600, 2560}}) {
        SCOPED_TRACE(std::string("AUTO_OFFSET ") + c.auto_offset + ", EXAGGERATION " + c.exaggeration +
                     ", VERTICAL_OFFSET " + c.vertical_offset);
        Offset("AUTO_OFFSET", c.auto_offset);
        Offset("EXAGGERATION", c.exaggeration);
        Offset("VERTICAL_OFFSET", c.vertical_offset);
        const std::string fa = Folder(Run(410), "A");
        ASSERT_FALSE(fa.empty()) << Logged();
        const TTube upper = Tube(fa, "Upper");
        EXPECT_NEAR(upper.Top, c.collar, 1e-6);
        EXPECT_NEAR(upper.Bottom, c.at_20, 1e-6);
        EXPECT_NEAR(Tube(fa, "Lower").Top, c.at_20, 1e-6);
        const std::vector<TPoint3> title = Points(Placemark_With(fa, "<Point>"));
        ASSERT_EQ(title.size(), 1u);
        EXPECT_NEAR(title[0].z, c.collar + 5, 1e-6);
        const std::vector<TPoint3> axis = Points(Placemark_With(fa, "<name>Axis</name>"));
        ASSERT_EQ(axis.size(), 2u);
        EXPECT_NEAR(axis[0].z, c.collar, 1e-6);
        EXPECT_EQ(axis[1].z, 0);
    }
}

// Missing depths, the fill-percent radius, titles and symbols switched off one by one, and the
// current borehole alone.
TEST_F(GE_Strat_Logs, IntervalsTitlesAndRadius)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint");
    // The depths are required here; other databases leave them empty, which the query stands in
    // for by reading -1 as no depth.
    Sql("DELETE FROM Stratigraphy; INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES (" +
        std::to_string(a) + ", 30, -1, 1), (" + std::to_string(a) + ", -1, 10, 2), (" + std::to_string(a) +
        ", -1, -1, 2), (" + std::to_string(b) + ", 5, 5, 1)");
    Replace_In_Interval_Query("{id Depth1}, {id Depth2}",
                              "NULLIF({id Depth1}, -1) AS {id Depth1}, NULLIF({id Depth2}, -1) AS {id Depth2}");
    Set("FIXED_RADIUS", "0");
    Set("PLOT_SYMBOLS", "0");
    Offset("AUTO_OFFSET", "0");
    std::string kml = Run(410);
    const std::string fa = Folder(kml, "A");
    ASSERT_FALSE(fa.empty()) << Logged();
    const TTube upper = Tube(fa, "Upper"), lower = Tube(fa, "Lower");
    EXPECT_NEAR(upper.Top, 1470, 1e-6);
    EXPECT_NEAR(upper.Bottom, 1400, 1e-6) << "a top without a base ends at the total depth";
    EXPECT_NEAR(upper.Radius, 2, 0.01) << "fill percent 50 halves RADIUS";
    EXPECT_NEAR(lower.Top, 1500, 1e-6) << "a base without a top starts at the collar";
    EXPECT_NEAR(lower.Bottom, 1490, 1e-6);
    EXPECT_NEAR(lower.Radius, 4, 0.01);
    EXPECT_EQ(Occurrences(fa, "<Folder>\r\n<name>Lower</name>"), 1u) << "an interval with neither depth is left out";
    const std::string fb = Folder(kml, "B");
    EXPECT_EQ(Occurrences(fb, "<Folder>\r\n<name>Upper</name>"), 0u) << "a zero-thickness interval is left out";
    EXPECT_FALSE(Placemark_With(fb, "<name>Axis</name>").empty()) << "its folder, title and connector stay";
    const std::string title = Placemark_With(fa, "<Point>");
    EXPECT_NE(title.find("<name>A</name>"), std::string::npos) << title;
    EXPECT_EQ(title.find(".png"), std::string::npos) << "PLOT_SYMBOLS off: no icon";

    Set("PLOT_TITLES", "0");
    Set("PLOT_CONNECTORS", "0");
    kml = Run(410);
    EXPECT_EQ(Placemark_With(Folder(kml, "A"), "<Point>"), "") << "neither titles nor symbols: no title";
    EXPECT_EQ(kml.find("Axis"), std::string::npos);

    // Without ALL_BOREHOLES only the current borehole of the list is drawn.
    Set("ALL_BOREHOLES", "0");
    Set("PLOT_CONNECTORS", "1");
    TFDQuery& names = dm->qLocNames;
    names.Close();
    names.Open();
    while (!names.Eof() && names.FieldByName("Name").AsString() != "B") names.Next();
    kml = Run(410);
    EXPECT_FALSE(Folder(kml, "B").empty()) << Logged();
    EXPECT_EQ(Folder(kml, "A"), "");
}

// An interval whose type cannot be loaded is left out with one warning line per type; no dialog
// is asked and the other intervals are drawn. The join of the interval query lets such intervals
// through here, as a database without the type row would.
TEST_F(GE_Strat_Logs, MissingTypeWarnsOncePerTypeAndGoesOn)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint");
    Sql("PRAGMA foreign_keys = OFF; INSERT INTO Stratigraphy (BhId, Depth1, Depth2, StratTypeId) VALUES (" + std::to_string(a) +
        ", 60, 70, 9), (" + std::to_string(a) + ", 70, 80, 9), (" + std::to_string(b) + ", 30, 40, 9)");
    Replace_In_Interval_Query("INNER JOIN", "LEFT JOIN");
    const std::string kml = Run(411);
    ASSERT_FALSE(kml.empty()) << Logged();
    EXPECT_TRUE(dialogs.Asked().empty());
    EXPECT_EQ(Occurrences(Logged(), "Warning: The stratigraphy type 9"), 1u) << Logged();
    EXPECT_NEAR(Tube(Folder(kml, "A"), "Lower").Bottom, 2040, 1e-6);
    EXPECT_NEAR(Tube(Folder(kml, "B"), "Upper").Top, 1990, 1e-6);
}

// A project in feet: elevations and depths are feet, altitudes metres; the title offset stays
// in metres.
TEST_F(GE_Strat_Logs, FeetBecomeMetres)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint");
    Set_Units(Linear_Feet, XY_UTM_Meters, XY_UTM_Meters);
    Sql("UPDATE Location SET Elevation = 3280.84 WHERE BhId = " + std::to_string(a));
    Offset("AUTO_OFFSET", "0");
    const std::string fa = Folder(Run(410), "A");
    ASSERT_FALSE(fa.empty()) << Logged();
    EXPECT_NEAR(Tube(fa, "Upper").Top, 1000, 1e-3);
    EXPECT_NEAR(Tube(fa, "Upper").Bottom, 1000 - 20 * 0.3048, 1e-3);
    const std::vector<TPoint3> title = Points(Placemark_With(fa, "<Point>"));
    ASSERT_EQ(title.size(), 1u);
    EXPECT_NEAR(title[0].z, 1005, 1e-3);
}
