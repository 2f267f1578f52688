// The fly-over tours through the executor on datasheets in degrees: each camera step read back
// from the KML (xmllint reads every document), orbits measured with geod on the writer's sphere,
// and runs that fail or are aborted leaving the older KMZ as it was.

#include "compilers/googleearth/Google_Earth_Commands.h"

#include "commands/KML_Writers.h"
#include "commands/dmCommand.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/common/Kml_Text.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <cmath>
#include <filesystem>

namespace {

struct TStep {
    double duration = 0, lon = 0, lat = 0, alt = 0, heading = 0, tilt = 0;
    bool smooth = false, absolute = false;
};

std::string Field(const std::string& block, const std::string& tag)
{
    const auto a = block.find("<" + tag + ">");
    if (a == std::string::npos) return {};
    const auto from = a + tag.size() + 2;
    return block.substr(from, block.find("</" + tag + ">", from) - from);
}

std::vector<TStep> Steps(const std::string& kml)
{
    std::vector<TStep> steps;
    for (auto a = kml.find("<gx:FlyTo>"); a != std::string::npos; a = kml.find("<gx:FlyTo>", a + 1)) {
        const std::string b = kml.substr(a, kml.find("</gx:FlyTo>", a) - a);
        TStep s;
        s.duration = std::stod(Field(b, "gx:duration"));
        s.smooth = Field(b, "gx:flyToMode") == "smooth";
        s.lon = std::stod(Field(b, "longitude"));
        s.lat = std::stod(Field(b, "latitude"));
        s.alt = std::stod(Field(b, "altitude"));
        s.heading = std::stod(Field(b, "heading"));
        s.tilt = std::stod(Field(b, "tilt")) - 90;  // back to the inclination
        s.absolute = Field(b, "altitudeMode") == "absolute";
        steps.push_back(s);
    }
    return steps;
}

// Azimuth and distance on the writer's sphere.
std::pair<double, double> Geod(double lon1, double lat1, double lon2, double lat2)
{
    return Geod_Inverse(lon1, lat1, lon2, lat2, "+a=6378137 +b=6378137");
}

double Angle_Between(double a, double b) { return std::fmod(a - b + 720 + 180, 360) - 180; }

// An orbit's steps face the centre from radius metres away, the bearings from the centre
// running first, first + 10, ... (measured at the first two, the middle and the last step); the
// first step alone is a bounce.
void Expect_Orbit(const std::vector<TStep>& steps, std::size_t from, std::size_t count, double cx, double cy,
                  double radius, double first_bearing)
{
    ASSERT_LE(from + count, steps.size());
    for (std::size_t k = 0; k < count; ++k) EXPECT_EQ(steps[from + k].smooth, k != 0) << "step " << from + k;
    for (const std::size_t k : {std::size_t{0}, std::size_t{1}, count / 2, count - 1}) {
        const TStep& s = steps[from + k];
        const auto [az, d] = Geod(cx, cy, s.lon, s.lat);
        EXPECT_NEAR(d, radius, radius * 1e-6) << "step " << from + k;
        EXPECT_NEAR(Angle_Between(az, first_bearing + 10.0 * static_cast<double>(k)), 0, 1e-6) << "step " << from + k;
        EXPECT_NEAR(Angle_Between(s.heading, Geod(s.lon, s.lat, cx, cy).first), 0, 1e-6) << "step " << from + k;
    }
}

// A user's abort as soon as the first row reports progress.
class TAborting_Logger : public TLines_Logger {
public:
    bool GetAborted() override { return aborted; }
    void Percent(double, double) override { aborted = true; }
    bool aborted = false;
};

}  // namespace

class KML_Fly_Tours : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Clear_KML_Writers();
    }
    void TearDown() override
    {
        Clear_KML_Writers();
        Compiler_Test_Env::TearDown();
    }
    void Open(const std::string& ini)
    {
        Open_Executor([](TCommand_Registry& r) { Google_Earth_Commands::Register_Commands(r); }, {}, ini);
        for (const int c : {384, 385, 386, 387, 388}) {
            Write_Opt_String(nullptr, Command_Name_Of(c, true), "OUTPUT_KMZ_AUTOMATIC", "0");
            Write_Opt_String(nullptr, Command_Name_Of(c, true), "OUTPUT_KMZ_DISPLAY", "0");
            Write_Opt_String(nullptr, Command_Name_Of(c, true), "OUTPUT_KMZ_FILE", "tour.kmz");
        }
    }
    // Columns of coordinates ('x'), metres ('m'), plain numbers ('n') or text (anything else),
    // from column 2.
    static void Fill(TSuperGrid& g, const std::string& kinds, const std::vector<std::vector<std::string>>& rows)
    {
        g.Unitz.XY_Units = XY_DD;
        for (std::size_t c = 0; c < kinds.size(); ++c) {
            const int col = 2 + static_cast<int>(c);
            if (kinds[c] == 'x') g.Define_Column(col, "XY", ctXY, XY_DD, taRightJustify);
            else if (kinds[c] == 'm') g.Define_Column(col, "Z", ctZVALUE, Linear_Meters, taRightJustify);
            else if (kinds[c] == 'n') g.Define_Column(col, "N", ctZVALUE, Units_Undefined, taRightJustify);
            else g.Define_Column(col, "T", ctTEXT, Units_Undefined, taLeftJustify);
        }
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                g.Add(2 + static_cast<int>(c), g.FixedRows() + static_cast<int>(r), rows[r][c]);
    }
    std::string Kmz() const { return project_folder + "tour.kmz"; }
    std::string Kml()
    {
        const std::string kml = RunProgram("unzip", {"-p", Kmz(), "tour.kml"}).out;
        Write_Bytes(tmp.file("tour.kml"), kml);
        const TProgramResult lint = RunProgram("xmllint", {"--noout", tmp.file("tour.kml")});
        EXPECT_EQ(lint.exitCode, 0) << lint.err;
        EXPECT_EQ(Kml_Count(kml, "<gx:Tour>"), 1u);
        EXPECT_EQ(Kml_Count(kml, "</gx:Playlist>"), 1u);
        return kml;
    }
    TSuperGrid sheet{Generic_Personality};
};

const char* const Script = "[GE_FLYOVER1]\nX_COLUMN=2\nY_COLUMN=3\nELEVATION_COLUMN=4\nCOMMAND_COLUMN=5\n"
                           "HEADING_COLUMN=6\nINCLINATION_COLUMN=7\nFLY_DURATION=8\nTOUR_TITLE=Script\n"
                           "CIRCLE_RADIUS=1000\nCIRCLE_DURATION=2\n";

TEST_F(KML_Fly_Tours, ScriptRowsAreStepsByTheirWordInAnyCase)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("geod", "proj-bin");
    Open(Script);
    Fill(sheet, "xxmtnnn",
         {{"-105", "40", "1000", "start", "10", "-30", "5"},
          {"-105.1", "40.1", "2000", " Bounce", "20", "-45", "7"},
          {"-105.2", "40.2", "3000", "FLYTO", "370", "-60", "8"},
          {"", "", "", "flyto", "0", "0", "9"},     // no location: nothing
          {"", "", "", "Wait", "", "", "4"},        // waits need none
          {"-105", "40", "500", "hover", "0", "0", "1"},  // not a step word
          {"-105", "40", "1500", "circle", "", "-20", "6"}});
    ASSERT_TRUE(Run(384, &sheet)) << ::testing::PrintToString(log.Lines);
    const std::string kml = Kml();
    EXPECT_NE(kml.find("<name>Script</name>"), std::string::npos);
    const std::vector<TStep> s = Steps(kml);
    ASSERT_EQ(s.size(), 3u + 36);
    struct Case {
        double duration;
        bool smooth;
        double lon, alt, heading, tilt;
    };
    const Case cases[] = {{0, true, -105, 1000, 10, -30}, {7, false, -105.1, 2000, 20, -45}, {8, true, -105.2, 3000, 10, -60}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(s[i].duration, cases[i].duration) << i;
        EXPECT_EQ(s[i].smooth, cases[i].smooth) << i;
        EXPECT_DOUBLE_EQ(s[i].lon, cases[i].lon) << i;
        EXPECT_DOUBLE_EQ(s[i].alt, cases[i].alt) << i;
        EXPECT_DOUBLE_EQ(s[i].heading, cases[i].heading) << i << ": headings above 360 are folded";
        EXPECT_NEAR(s[i].tilt, cases[i].tilt, 1e-9) << i;
        EXPECT_TRUE(s[i].absolute) << i;
    }
    EXPECT_EQ(Kml_All(kml, "<gx:Wait>\r\n\\s*<gx:duration>([^<]*)</gx:duration>"), std::vector<std::string>{"4"});
    EXPECT_LT(kml.find("<gx:Wait>"), kml.find("<altitude>1500</altitude>")) << "the wait comes between the steps";

    // The circle with heading 0 starts south of its centre and ends at bearing 170.
    Expect_Orbit(s, 3, 36, -105, 40, 1000, -180);
    EXPECT_DOUBLE_EQ(s[3].duration, 6);
    for (std::size_t k = 4; k < s.size(); ++k) EXPECT_DOUBLE_EQ(s[k].duration, 2) << k;
    for (std::size_t k = 3; k < s.size(); ++k) {
        EXPECT_DOUBLE_EQ(s[k].alt, 1500) << k;
        EXPECT_NEAR(s[k].tilt, -20, 1e-9) << k;
        EXPECT_TRUE(s[k].absolute) << k;
    }
}

TEST_F(KML_Fly_Tours, PathToursNeedThreePointsAndLookAheadOrAtTheCentre)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("geod", "proj-bin");
    Open("[GE_FLYOVER2]\nX_COLUMN=2\nY_COLUMN=3\nTOUR_TITLE=Path\nDURATION=3\nALTITUDE=250\nTILT=-15\n");
    const std::vector<std::vector<std::string>> path = {{"-105", "40"}, {"-105", "40.01"}, {"-104.99", "40.02"}};
    const double cx = (-105 - 105 - 104.99) / 3, cy = (40 + 40.01 + 40.02) / 3;
    struct Case {
        int command;
        std::size_t rows;
        int smoothing;
    };
    for (const Case c : {Case{385, 2, 0}, Case{385, 3, 0}, Case{386, 3, 0}, Case{385, 3, 1}}) {
        SCOPED_TRACE(::testing::Message() << c.command << " with " << c.rows << " rows, smoothing " << c.smoothing);
        Write_Opt_String(nullptr, "GE_FLYOVER2", "SMOOTHING_FACTOR", std::to_string(c.smoothing));
        TSuperGrid rows(Generic_Personality);
        Fill(rows, "xx", {path.begin(), path.begin() + static_cast<long>(c.rows)});
        Write_Bytes(Kmz(), "older");
        if (c.rows < 3) {
            EXPECT_FALSE(Run(c.command, &rows));
            EXPECT_TRUE(log.Has("requires at least 3 data points")) << ::testing::PrintToString(log.Lines);
            EXPECT_EQ(Read_Bytes(Kmz()), "older");
            continue;
        }
        ASSERT_TRUE(Run(c.command, &rows)) << ::testing::PrintToString(log.Lines);
        const std::vector<TStep> s = Steps(Kml());
        ASSERT_EQ(s.size(), 3u);
        // One smoothing pass moves the middle point to the mean of the three; the ends stay.
        std::vector<std::pair<double, double>> p = {{-105, 40}, {-105, 40.01}, {-104.99, 40.02}};
        if (c.smoothing == 1) p[1] = {cx, cy};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_TRUE(s[i].smooth) << i;
            EXPECT_FALSE(s[i].absolute) << i;
            EXPECT_DOUBLE_EQ(s[i].duration, 3) << i;
            EXPECT_DOUBLE_EQ(s[i].alt, 250) << i;
            EXPECT_NEAR(s[i].tilt, -15, 1e-9) << i;
            EXPECT_NEAR(s[i].lon, p[i].first, 1e-12) << i;
            EXPECT_NEAR(s[i].lat, p[i].second, 1e-12) << i;
            // 386 faces the centre of the points as read; 385 the next point, the last one keeps
            // the heading before.
            const auto& from = c.command == 386 || i < 2 ? p[i] : p[1];
            const std::pair<double, double> to = c.command == 386 ? std::pair{cx, cy} : p[std::min<std::size_t>(i + 1, 2)];
            EXPECT_NEAR(Angle_Between(s[i].heading, Geod(from.first, from.second, to.first, to.second).first), 0, 1e-6)
                << i;
        }
    }
}

TEST_F(KML_Fly_Tours, TheFixedProgrammeDescendsCirclesThreeTimesAndClimbs)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("geod", "proj-bin");
    Open("[GE_FLYOVER4]\nTOUR_TITLE=Project\nLONGITUDE=-105\nLATITUDE=40\nGROUND_ELEVATION=1500\n"
         "PROJECT_RADIUS=2000\n");
    ASSERT_TRUE(Run(387)) << ::testing::PrintToString(log.Lines);
    const std::vector<TStep> s = Steps(Kml());
    ASSERT_EQ(s.size(), 3u + 3 * 37 + 2);
    struct Straight {
        std::size_t step;
        double duration;
        bool smooth;
        double alt;
    };
    for (const Straight& c : {Straight{0, 0, true, 14324000}, Straight{1, 50, false, 11500}, Straight{2, 10, true, 5500},
                              Straight{114, 10, true, 5500}, Straight{115, 50, false, 14324000}}) {
        const TStep& t = s[c.step];
        EXPECT_DOUBLE_EQ(t.duration, c.duration) << c.step;
        EXPECT_EQ(t.smooth, c.smooth) << c.step;
        EXPECT_DOUBLE_EQ(t.alt, c.alt) << c.step;
        EXPECT_DOUBLE_EQ(t.lon, -105) << c.step;
        EXPECT_DOUBLE_EQ(t.lat, 40) << c.step;
        EXPECT_NEAR(t.tilt, -90, 1e-9) << c.step;
    }
    struct Orbit {
        std::size_t from;
        double radius, alt, tilt;
    };
    for (const Orbit& o : {Orbit{3, 5000, 5500, -45}, Orbit{40, 3000, 3500, -30}, Orbit{77, 2000, 2000, -20}}) {
        Expect_Orbit(s, o.from, 37, -105, 40, o.radius, 180);
        for (std::size_t k = 0; k < 37; ++k) {
            const TStep& t = s[o.from + k];
            EXPECT_DOUBLE_EQ(t.duration, k == 0 ? 5 : 1) << o.from + k;
            EXPECT_DOUBLE_EQ(t.alt, o.alt) << o.from + k;
            EXPECT_NEAR(t.tilt, o.tilt, 1e-9) << o.from + k;
            EXPECT_TRUE(t.absolute) << o.from + k;
        }
    }
}

TEST_F(KML_Fly_Tours, SitesAreOrbitedOnceAfterOneSwoop)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("geod", "proj-bin");
    Open("[GE_FLYOVER5]\nX_COLUMN=2\nY_COLUMN=3\nELEVATION_COLUMN=4\nRADIUS_COLUMN=5\nTILT_COLUMN=6\n"
         "TRANSITION_COLUMN=7\nROTATION_COLUMN=8\nTOUR_TITLE=Sites\nP1_ELEVATION=100\nP2_ELEVATION=50\n"
         "P3_ELEVATION=20\nP3_OFFSET=5\n");
    Fill(sheet, "xxmmnnn",
         {{"-105", "40", "1800", "500", "-25", "8", "36"}, {"-104.9", "40.1", "2200", "800", "-35", "12", "72"}});
    struct Case {
        bool swoop, initial;
        std::vector<double> swoop_lon, swoop_duration;
    };
    for (const Case& c : {Case{false, false, {}, {}}, Case{true, false, {-105}, {10}},
                          Case{true, true, {105, -105}, {0, 20}}}) {
        SCOPED_TRACE(::testing::Message() << "swoop " << c.swoop << ", initial rotation " << c.initial);
        Write_Opt_String(nullptr, "GE_FLYOVER5", "SWOOP_DOWN", c.swoop ? "1" : "0");
        Write_Opt_String(nullptr, "GE_FLYOVER5", "INITIAL_ROTATION", c.initial ? "1" : "0");
        ASSERT_TRUE(Run(388, &sheet)) << ::testing::PrintToString(log.Lines);
        const std::vector<TStep> s = Steps(Kml());
        const std::size_t n = c.swoop_lon.size();
        ASSERT_EQ(s.size(), n + 2 * 37) << "the swoop comes before the first site only";
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_DOUBLE_EQ(s[i].lon, c.swoop_lon[i]) << i;
            EXPECT_DOUBLE_EQ(s[i].lat, 40) << i;
            EXPECT_DOUBLE_EQ(s[i].duration, c.swoop_duration[i]) << i;
            EXPECT_DOUBLE_EQ(s[i].alt, 100000) << i;
            EXPECT_FALSE(s[i].smooth) << i;
            EXPECT_NEAR(s[i].tilt, -90, 1e-9) << i;
        }
        struct Site {
            double lon, lat, radius, alt, tilt, transition, step;
        };
        const Site sites[] = {{-105, 40, 500, 1800, -25, 8, 1}, {-104.9, 40.1, 800, 2200, -35, 12, 2}};
        for (std::size_t r = 0; r < 2; ++r) {
            const std::size_t from = n + 37 * r;
            Expect_Orbit(s, from, 37, sites[r].lon, sites[r].lat, sites[r].radius, 180);
            for (std::size_t k = 0; k < 37; ++k) {
                EXPECT_DOUBLE_EQ(s[from + k].duration, k == 0 ? sites[r].transition : sites[r].step) << from + k;
                EXPECT_DOUBLE_EQ(s[from + k].alt, sites[r].alt) << from + k;
                EXPECT_NEAR(s[from + k].tilt, sites[r].tilt, 1e-9) << from + k;
            }
        }
    }
}

TEST_F(KML_Fly_Tours, AnAbortedRunKeepsTheOlderKmz)
{
    Open(std::string(Script) +
         "[GE_FLYOVER5]\nX_COLUMN=2\nY_COLUMN=3\nELEVATION_COLUMN=4\nRADIUS_COLUMN=5\nTILT_COLUMN=6\n"
         "TRANSITION_COLUMN=7\nROTATION_COLUMN=8\n");
    struct Case {
        int command;
        std::string kinds;
        std::vector<std::string> row;
    };
    for (const Case& c : {Case{384, "xxmtnnn", {"-105", "40", "1000", "START", "0", "-90", "1"}},
                          Case{388, "xxmmnnn", {"-105", "40", "1800", "500", "-25", "8", "36"}}}) {
        SCOPED_TRACE(c.command);
        TSuperGrid rows(Generic_Personality);
        Fill(rows, c.kinds, {c.row, c.row, c.row});
        Write_Bytes(Kmz(), "older");
        TAborting_Logger user;
        {
            TScoped_Logger scoped(&user);
            EXPECT_FALSE(Run(c.command, &rows));
        }
        EXPECT_TRUE(user.aborted);
        EXPECT_EQ(Read_Bytes(Kmz()), "older");
    }
}
