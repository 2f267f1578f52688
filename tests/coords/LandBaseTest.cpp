/*
 * Builds a tiny land base as binary files in a temporary folder and checks how TQuillObj reads it:
 * finding a section by its legal description, finding it by position, and writing labels,
 * statistics and log lines. Sample_Land_Base describes the data as nested records, Write_Land_Base
 * flattens them into numbered files, and the LandBase fixture opens those files before each of its
 * tests. Requests and results travel through the reader's public fields, so a later call sees what
 * an earlier one left there. Expected coordinates are rounded to float first, because the outlines
 * are stored in that precision.
 */
#include "coords/LandBaseReader.h"
#include "coords/QuillGrid.h"
#include "coords/ZoneTables.h"
#include "core/Conversions.h"
#include "core/Geometry.h"
#include "settings/Logger.h"
#include "tests/core/DialogRecorder.h"
#include "tests/core/TempFolder.h"
#include "tests/core/UserLocale.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// ---- a tiny land base written byte by byte ----

struct Sec {
    std::int16_t number;
    // Points in file order; Section_Corners is later checked against the corners of this outline.
    std::vector<xy_type> outline;
    bool skipped_entry = false;  // a negative outline entry among the points
};
struct Rng {
    // The stored integer, ten times the value used for lookup: -50 is found as -5 and -32 as -3.2.
    // Negative ranges lie west, positive ones east.
    std::int16_t code;
    std::vector<Sec> sections;
};
struct Twp {
    // Same scale as the range code: 120 is township 12, and a positive code means north.
    std::int16_t code;
    std::vector<Rng> ranges;
};
struct Mer {
    std::uint8_t number;
    // Written as given, not derived from the sections below. A point outside the box of each
    // meridian makes LonLat_To_PLS throw, so the box has to enclose the sections a test wants
    // found by position.
    float x_min, x_max, y_min, y_max;
    std::vector<Twp> townships;
};

// Collects the content of one file in memory. Fields are appended back to back without padding, so
// a meridian record takes 1 + 4 + 4 + 4 * 4 = 25 bytes, which differs from what a plain struct
// would normally occupy.
class Bytes {
public:
    void u8(std::uint8_t v) { data.push_back(static_cast<char>(v)); }
    void i16(std::int16_t v) { raw(&v, 2); }
    void i32(std::int32_t v) { raw(&v, 4); }
    void f32(float v) { raw(&v, 4); }
    void raw(const void* p, std::size_t n)
    {
        // little-endian by hand, whatever the layout of the reader's records
        std::uint32_t bits = 0;
        // The buffer holds four bytes, so n must not exceed 4. On a little-endian host the 16-bit
        // value -50 becomes 0xFFCE here and leaves as the bytes CE FF.
        std::memcpy(&bits, p, n);
        for (std::size_t k = 0; k < n; ++k) data.push_back(static_cast<char>((bits >> (8 * k)) & 0xFF));
    }
    std::string data;
};

// Rectangle outline with edge midpoints, closed: SW, W, NW, N, NE, E, SE, S, SW.
std::vector<xy_type> Rect_Outline(double west, double east, double south, double north)
{
    const double mx = (west + east) / 2, my = (south + north) / 2;
    // Corners sit at the even positions 0, 2, 4 and 6, and position 8 repeats the start. That
    // makes nine points, the number the tests expect in SectionStream.
    return {{west, south}, {west, my}, {west, north}, {mx, north}, {east, north},
            {east, my},    {east, south}, {mx, south}, {west, south}};
}

// Flattens the tree depth first into six record streams. Each counter n2 to n6 is the index of the
// next free record in its file, so a parent can note where its children will start before they are
// written. Links are zero-based and the last index is inclusive: township 120 with its two ranges
// gets first 0 and last 1. A parent without children would get a last index one below its first.
void Write_Land_Base(const std::string& folder, const std::vector<Mer>& meridians, bool with_indexes = true)
{
    Bytes f1, f2, f3, f4, f5, f6;
    std::int32_t n2 = 0, n3 = 0, n4 = 0, n5 = 0, n6 = 0;
    for (const Mer& m : meridians) {
        f1.u8(m.number);
        f1.i32(n2);
        f1.i32(n2 + static_cast<std::int32_t>(m.townships.size()) - 1);
        f1.f32(m.x_min);
        f1.f32(m.x_max);
        f1.f32(m.y_min);
        f1.f32(m.y_max);
        for (const Twp& t : m.townships) {
            f2.i16(t.code);
            f2.i32(n3);
            f2.i32(n3 + static_cast<std::int32_t>(t.ranges.size()) - 1);
            ++n2;
            for (const Rng& r : t.ranges) {
                f3.i16(r.code);
                f3.i32(n4);
                f3.i32(n4 + static_cast<std::int32_t>(r.sections.size()) - 1);
                ++n3;
                for (const Sec& s : r.sections) {
                    // Sections link to entries of the fifth file, which in turn index the points
                    // of the sixth. In the sample, section 0 uses entries 0 to 8, so section 1
                    // starts at entry 9.
                    const std::int32_t first = n5;
                    for (std::size_t k = 0; k < s.outline.size(); ++k) {
                        // The extra entry goes in just before the north-west corner and uses no
                        // point, so n6 stays put while n5 advances. Section 1 therefore covers
                        // entries 9 to 18, ten in number, but only points 9 to 17. Corners counted
                        // by entry instead of by point would be wrong from the north-west one
                        // onward.
                        if (s.skipped_entry && k == 2) {
                            f5.i32(-1);
                            ++n5;
                        }
                        f5.i32(n6++);
                        ++n5;
                        f6.f32(static_cast<float>(s.outline[k].X));
                        f6.f32(static_cast<float>(s.outline[k].Y));
                    }
                    // Written after the outline, unlike the parent records above, because the last
                    // entry is known only once a possible negative entry has been counted.
                    f4.i16(s.number);
                    f4.i32(first);
                    f4.i32(n5 - 1);
                    ++n4;
                }
            }
        }
    }
    const Bytes* files[6] = {&f1, &f2, &f3, &f4, &f5, &f6};
    // Files 7 and 8 are created empty when indexes are wanted. Opening the stream is enough to
    // make them exist, which is what Init is tested for.
    for (int i = 0; i < 8; ++i) {
        if (i >= 6 && !with_indexes) continue;
        std::ofstream out(folder + Duvadidi_File_Name(i + 1), std::ios::binary);
        if (i < 6) out << files[i]->data;
    }
}

// Section 1 of T12N R5W under meridian 6, and its neighbours.
constexpr double W1 = -105.02, E1 = -105.00, S1 = 40.00, N1 = 40.015;

// The order of the records matters: position searches take the first match in file order, and the
// overlap of section 4 with sections 1 and 3 is there to show it. Range -32 carries a half range,
// and the second meridian checks that a walk gets past the first one.
std::vector<Mer> Sample_Land_Base()
{
    Sec s0{0, Rect_Outline(-105.10, -104.90, 39.95, 40.10)};  // numbered 0: never chosen by position
    Sec s1{1, Rect_Outline(W1, E1, S1, N1), true};
    Sec s2{2, Rect_Outline(-105.04, W1, S1, N1)};
    Sec s3{3, Rect_Outline(E1, -104.98, S1, N1)};
    Sec s4{4, Rect_Outline(-105.01, -104.99, S1, N1)};         // overlaps sections 1 and 3
    Mer six{6, -105.10f, -104.90f, 39.95f, 40.10f, {{120, {{-50, {s0, s1, s2}}, {-32, {s3, s4}}}}}};
    // The nested braces read township 10, range 10, section 1, which is T1N R1E. Both codes are
    // positive, so this branch covers the east side that meridian 6 lacks.
    Mer other{23, -90, -89, 30, 31, {{10, {{10, {{1, Rect_Outline(-89.6, -89.5, 30.4, 30.5)}}}}}}};
    return {six, other};
}

// Rounds to float and widens again, giving exactly the value that comes back from the point file.
// Without it the EXPECT_EQ checks on corners would fail for numbers such as -105.02, which float
// cannot hold exactly.
double F(double v) { return static_cast<float>(v); }

// Lines and the abort request of a walk.
class Recording_Logger : public ILogger {
public:
    // Becomes the current logger for as long as it lives. The destructor sets the current logger
    // to null instead of restoring an earlier one, so two of these must not overlap.
    Recording_Logger() { Set_Current_Logger(this); }
    ~Recording_Logger() override { Set_Current_Logger(nullptr); }
    bool GetAborted() override { return aborted; }
    int GetProgress() override { return 0; }
    bool GetGaugeVisible() override { return false; }
    void SetProgress(int) override {}
    void SetGaugeVisible(bool) override {}
    void SetAborted(bool v) override { aborted = v; }
    using ILogger::Add;
    void Add(const std::string& v) override { lines.push_back(v); }
    void Overall_Percent(const std::string&, double, double) override {}
    void Percent(double, double) override {}
    void Hide_Gauges() override {}
    void Hides() override {}

    bool Has(const std::string& line) const
    {
        // Compares whole lines, so leading blanks count: the township and section lines are
        // expected with their indentation.
        for (const std::string& l : lines)
            if (l == line) return true;
        return false;
    }
    std::vector<std::string> lines;
    // Returned by GetAborted, so a test can request an abort before a walk even starts. It stays
    // set until it is changed here or through SetAborted.
    bool aborted = false;
};

// Gives each test its own folder, logger and open reader. Members are destroyed in reverse order,
// so the reader goes first, while the logger and the folder object still exist. A failed Init in
// SetUp is fatal and keeps the test body from running.
class LandBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        Write_Land_Base(dir.dir(), Sample_Land_Base());
        ASSERT_TRUE(quill.Init(dir.dir()));
    }

    // Runs one description search under meridian 6, township 12. The range is given in the stored
    // notation, so 3½W is -3.2. On success the position is in _X and _Y. The search also rewrites
    // _Description, so a caller that needs the text again must keep its own copy.
    bool Locate(const std::string& description, std::int32_t section = 1, double range = -5)
    {
        quill._Meridian = 6;
        quill._Township = 12;
        quill._Range = range;
        quill._Section = section;
        quill._Description = description;
        return quill.PLS_To_LonLat();
    }

    TempFolder dir;
    Recording_Logger log;
    TQuillObj quill;
};

} // namespace

TEST(LandBaseFiles, MissingFilesAreNamed)
{
    TempFolder empty;
    std::string missing;
    EXPECT_FALSE(TQuillObj::Test_Files(empty.dir(), missing));
    std::string all;
    // With an empty folder the eight names are listed in order, each on its own indented line. The
    // leading line break lets the list follow directly after a heading, as in the dialog text
    // below.
    for (int i = 1; i <= 8; ++i) all += "\r\n  kelvorn_duvadidi2.0" + std::to_string(i);
    EXPECT_EQ(missing, all);

    // the index files must be there although nothing reads them
    Write_Land_Base(empty.dir(), Sample_Land_Base(), false);
    TDialog_Recorder dialogs;
    TQuillObj quill;
    EXPECT_FALSE(quill.Init(empty.dir()));
    EXPECT_FALSE(quill.Is_Open());
    // One question names both missing files. The path is kept even though Init failed, as the last
    // check shows.
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].Text, "Missing Duvadidi file: [Folder - " + empty.dir() +
                                         "]\r\n  kelvorn_duvadidi2.07\r\n  kelvorn_duvadidi2.08");
    EXPECT_EQ(quill.DuvaDidiPath, empty.dir());
}

TEST_F(LandBase, SectionCornersAndOutline)
{
    // The argument order is meridian, range, township, section, with the range ahead of the
    // township.
    ASSERT_TRUE(quill.Load_Section(6, -5, 12, 1));
    // nine outline points; the negative entry is passed over
    EXPECT_EQ(quill.SectionStream.Population(), 9);
    xy_type sw{}, nw{}, ne{}, se{};
    ASSERT_TRUE(quill.Section_Corners(sw, nw, ne, se));
    EXPECT_EQ(sw.X, F(W1));
    EXPECT_EQ(sw.Y, F(S1));
    EXPECT_EQ(nw.X, F(W1));
    EXPECT_EQ(nw.Y, F(N1));
    EXPECT_EQ(ne.X, F(E1));
    EXPECT_EQ(ne.Y, F(N1));
    EXPECT_EQ(se.X, F(E1));
    EXPECT_EQ(se.Y, F(S1));
    EXPECT_EQ(quill.CurrentMeridian(), 6);
    // The Current functions return the stored integers, ten times the values passed to
    // Load_Section.
    EXPECT_EQ(quill.CurrentTownship(), 120);
    EXPECT_EQ(quill.CurrentRange(), -50);
    EXPECT_EQ(quill.CurrentSection(), 1);

    // 3½W is stored as -32 and looked up as -3.2
    ASSERT_TRUE(quill.Load_Section(6, -3.2, 12, 3));
    ASSERT_TRUE(quill.Section_Corners(sw, nw, ne, se));
    EXPECT_EQ(sw.X, F(E1));
    EXPECT_EQ(quill.RangeStr(0, false), "3\u00BDW");
    std::string description;
    EXPECT_EQ(quill.Township_Name(false, true, false, description), "T12N,R3\u00BDW");
    EXPECT_EQ(description, "Range: 3\u00BDW\r\n<br/>Township: 12N");
    EXPECT_EQ(quill.Township_Name(true, false, true, description), "3.5W,12N");

    // the meridian exists but not the section; an unknown meridian is no land base of ours
    EXPECT_FALSE(quill.Load_Section(6, -5, 12, 36));
    EXPECT_FALSE(quill.Load_Section(6, -4, 12, 1));
    try {
        quill.Load_Section(7, -5, 12, 1);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Not found in the DuvaDidi file");
    }
}

TEST_F(LandBase, QuarterCallsGiveTheCentreOfTheirPart)
{
    ASSERT_TRUE(quill.Load_Section(6, -5, 12, 1));
    const double w = F(W1), e = F(E1), s = F(S1), n = F(N1);
    // Turns fractions of the section into coordinates, measured from the south-west corner: 0 is
    // the west or south line, 1 the east or north line.
    const auto at = [&](double fx, double fy) { return xy_type{w + fx * (e - w), s + fy * (n - s)}; };
    // Calls are read from right to left, the largest part last. For "sw ne" the north-east quarter
    // spans 0.5 to 1 both ways, its south-west quarter 0.5 to 0.75, and the centre is 0.625.
    // "N2S2" takes the south half, then the north half of that, so y runs from 0.25 to 0.5 with
    // its centre at 0.375, while x keeps the full width and its centre at 0.5.
    const struct {
        const char* description;
        double fx, fy;
    } cases[] = {
        {"NE", 0.75, 0.75},      {"sw ne", 0.625, 0.625}, {"NE of SW", 0.375, 0.375}, {"NE2", 0.75, 0.75},
        {"N2S2", 0.5, 0.375},    {"E2", 0.75, 0.5},       {"W2", 0.25, 0.5},          {"SE SE SE", 0.9375, 0.0625},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(Locate(c.description)) << c.description;
        const xy_type want = at(c.fx, c.fy);
        EXPECT_NEAR(quill._X, want.X, 1e-9) << c.description;
        EXPECT_NEAR(quill._Y, want.Y, 1e-9) << c.description;
    }
    // The last case, "SE SE SE", is left in the field with its blanks removed.
    EXPECT_EQ(quill._Description, "SESESE");

    TDialog_Recorder dialogs;
    // "SW" and forty more letters make 42 characters, or 21 pairs, one above the limit. This call
    // accounts for the single dialog; the next one fails on the missing section before its text is
    // judged.
    EXPECT_FALSE(Locate("SW" + std::string(40, 'N')));  // more than twenty pairs
    EXPECT_FALSE(Locate("Q3 SW", 36));                  // no such section: no question either
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].Text, "Invalid legal description.");
}

TEST_F(LandBase, FootageCallsAreMeasuredFromTheirLines)
{
    const double w = F(W1), e = F(E1), s = F(S1), n = F(N1);
    // The comma separates the two calls but is also the German decimal sign, so both formats are
    // run to show that the split does not depend on the user's settings.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        User_Locale use(locale);
        ASSERT_TRUE(Locate("660FWL,1980FSL"));
        const double x = quill._X, y = quill._Y;
        // Each distance is taken along one axis by keeping the other coordinate equal. The result
        // is in metres: 660 ft is 201.168 m and 1980 ft is 603.504 m.
        EXPECT_NEAR(Great_Circle_Distance(w, y, x, y), 660 * 0.3048, 0.05);
        EXPECT_NEAR(Great_Circle_Distance(x, s, x, y), 1980 * 0.3048, 0.05);
        // After a footage search just the second call remains in the field, not the full text that
        // was passed in.
        EXPECT_EQ(quill._Description, "1980FSL");

        ASSERT_TRUE(Locate("1980 fnl, 660 fel"));
        EXPECT_NEAR(Great_Circle_Distance(e, quill._Y, quill._X, quill._Y), 660 * 0.3048, 0.05);
        EXPECT_NEAR(Great_Circle_Distance(quill._X, n, quill._X, quill._Y), 1980 * 0.3048, 0.05);
    }
    // The loop's locale objects are gone by now, so the format for the remaining cases is set
    // explicitly.
    User_Locale english(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(Locate("1320FWL,990FSL"));
    EXPECT_FALSE(Locate("1,320FWL,990FSL"));  // split at the thousands separator
    EXPECT_FALSE(Locate("660FWL 1980FSL"));   // no comma
    EXPECT_FALSE(Locate("660FWL,1980FEL"));   // two north-south lines
    EXPECT_FALSE(Locate("660FWL,19x80FSL"));
    EXPECT_FALSE(Locate("660,1980FSL"));
    EXPECT_FALSE(Locate("660FWL,1980FSL", 1, -1.7e308));  // an unreadable range
}

TEST_F(LandBase, PositionsBecomeLocations)
{
    const double w = F(W1), e = F(E1), s = F(S1), n = F(N1);
    // A tenth in from the west line and a tenth down from the north line, which makes the
    // north-west corner clearly the nearest and gives unequal quarters at deeper levels.
    const double fx = 0.1, fy = 0.9;
    const xy_type P{w + fx * (e - w), s + fy * (n - s)};
    quill._X = P.X;
    quill._Y = P.Y;
    ASSERT_TRUE(quill.LonLat_To_PLS());
    EXPECT_EQ(quill._Meridian, 6);
    EXPECT_EQ(quill._Township, 12);
    EXPECT_EQ(quill._Range, -5);
    EXPECT_EQ(quill._Section, 1);
    // nearest the north-west corner: from the west and the north lines
    EXPECT_EQ(quill.Easting_Direction, 1);
    EXPECT_EQ(quill.Northing_Direction, 2);
    const double east_ft = Great_Circle_Distance(w, P.Y, P.X, P.Y) * 3.2808399;
    const double north_ft = Great_Circle_Distance(P.X, n, P.X, P.Y) * 3.2808399;
    EXPECT_NEAR(quill.Easting, east_ft, 0.01);
    EXPECT_NEAR(quill.Northing, north_ft, 0.01);
    // The text carries whole feet, rounded half to even, while Easting and Northing keep their
    // fractions.
    EXPECT_EQ(quill._Description, std::to_string(static_cast<long>(Round_Half_Even(east_ft))) + "FWL, " +
                                      std::to_string(static_cast<long>(Round_Half_Even(north_ft))) + "FNL");
    // nine levels of quarters, smallest first
    std::string quarter;
    double qx = fx, qy = fy;
    // Each pass names the quarter holding the point, then rescales that quarter to run from 0 to
    // 1. From (0.1, 0.9) the point moves to (0.2, 0.8), (0.4, 0.6), (0.8, 0.2), (0.6, 0.4) and
    // back to (0.2, 0.8). Names are put in front, so the result is SE/SE/NW/NW/SE/SE/NW/NW/NW.
    for (int level = 0; level < 9; ++level) {
        const std::string name = std::string(qy >= 0.5 ? "N" : "S") + (qx >= 0.5 ? "E" : "W");
        quarter = quarter.empty() ? name : name + "/" + quarter;
        qx = qx * 2 - (qx >= 0.5 ? 1 : 0);
        qy = qy * 2 - (qy >= 0.5 ? 1 : 0);
    }
    EXPECT_EQ(quill.Quarter, quarter);
    EXPECT_TRUE(log.Has("Processing: " + Float_To_Fixed_Text(P.X, 6, User_Format) + ", " +
                        Float_To_Fixed_Text(P.Y, 6, User_Format)));
    EXPECT_TRUE(log.Has("Meridian = 6"));
    EXPECT_TRUE(log.Has("   Township = 12N"));
    EXPECT_TRUE(log.Has("      Section = 1"));

    // the centre is equally near all corners: the south-west one is taken
    TQuillObj centre;
    ASSERT_TRUE(centre.Init(dir.dir()));
    centre._X = (w + e) / 2;
    centre._Y = (s + n) / 2;
    ASSERT_TRUE(centre.LonLat_To_PLS());
    EXPECT_EQ(centre.Easting_Direction, 1);
    EXPECT_EQ(centre.Northing_Direction, 0);
    // The largest quarter stands last in the text, so its two final letters show which corner was
    // chosen.
    EXPECT_EQ(centre.Quarter.substr(centre.Quarter.size() - 2), "SW");

    // the footage call found leads back to the point, in either locale
    const std::string found = quill._Description;
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        User_Locale use(locale);
        ASSERT_TRUE(Locate(found));
        // Rounding to whole feet shifts each axis by at most half a foot, 0.1524 m. Both together
        // give at most about 0.216 m, just under the limit.
        EXPECT_LT(Great_Circle_Distance(quill._X, quill._Y, P.X, P.Y), 0.25);
    }
}

TEST_F(LandBase, TheFirstSectionWhoseBoxHoldsThePointWins)
{
    const struct {
        double x, y;
        int section;
        double range;
    } cases[] = {
        {-105.005, 40.005, 1, -5},       // also inside section 4, which comes later
        {-104.995, 40.005, 3, -3.2},     // also inside section 4
        {F(-105.04), 40.005, 2, -5},     // on the west edge
        {-105.03, F(N1), 2, -5},         // on the north edge
        {-89.55, 30.45, 1, 1},           // under the other meridian
    };
    for (const auto& c : cases) {
        quill._X = c.x;
        quill._Y = c.y;
        ASSERT_TRUE(quill.LonLat_To_PLS()) << c.x;
        EXPECT_EQ(quill._Section, c.section) << c.x;
        EXPECT_DOUBLE_EQ(quill._Range, c.range) << c.x;
    }
    // These fields still hold the result of the last case in the table.
    EXPECT_EQ(quill._Meridian, 23);
    EXPECT_EQ(quill._Township, 1);

    // inside the meridian's box but in no numbered section
    quill._X = -104.95;
    quill._Y = 40.08;
    EXPECT_FALSE(quill.LonLat_To_PLS());
    // in no meridian's box
    quill._X = 10;
    quill._Y = 10;
    EXPECT_THROW(quill.LonLat_To_PLS(), Exception);
}

TEST_F(LandBase, AbortEndsTheWalks)
{
    // Set before any search, so both directions have to give up although the point and the
    // description would otherwise be found.
    log.aborted = true;
    quill._X = -105.005;
    quill._Y = 40.005;
    EXPECT_FALSE(quill.LonLat_To_PLS());
    EXPECT_FALSE(Locate("NE"));
    EXPECT_EQ(log.lines.back(), "Operation aborted");
    log.lines.clear();
    quill._X = 0;
    quill._Y = 0;
    quill.Duvadidi_Stats();
    // Comparing the whole list shows that an aborted listing writes no heading either.
    EXPECT_EQ(log.lines, std::vector<std::string>{"Operation aborted"});
}

TEST_F(LandBase, StatisticsListing)
{
    quill._X = 0;
    quill._Y = 0;
    quill.Duvadidi_Stats();
    // The township count goes by township and range pairs: meridian 6 has one township record with
    // two ranges and is listed with 2. Its 5 sections include the one numbered 0. Ranges appear as
    // true values, so -32 is shown as 3.5W.
    const std::vector<std::string> want = {
        "DuvaDidi Statistics (" + dir.dir() + ")\r\n" + std::string(76, '_') + "\r\n",
        Principal_Meridian_Caption(6, false) + " (6)",
        " 2 Townships - Ranges from 5W to 3.5W and Townships from 12N to 12N with 5 sections \r\n",
        Principal_Meridian_Caption(23, false) + " (23)",
        " 1 Townships - Ranges from 1E to 1E and Townships from 1N to 1N with 1 sections \r\n",
    };
    EXPECT_EQ(log.lines, want);
}

TEST_F(LandBase, VisitorsOfOtherCode)
{
    // a window of stored numbers: the first section inside it ends the walk with its outline
    ASSERT_TRUE(quill.VisitQuill(Quill_Visitor_Class<TQuillMinMaxVisitor>(), [](TQuillVisitor& v) {
        auto& mm = dynamic_cast<TQuillMinMaxVisitor&>(v);
        mm.min_range = -40;
        mm.max_range = 0;
        mm.min_section = 4;
    }));
    EXPECT_EQ(quill.CurrentSection(), 4);
    EXPECT_EQ(quill.SectionStream.Population(), 9);
    // No sample section has a number above 4, so the walk finishes without a hit and returns
    // false.
    EXPECT_FALSE(quill.VisitQuill(Quill_Visitor_Class<TQuillMinMaxVisitor>(), [](TQuillVisitor& v) {
        dynamic_cast<TQuillMinMaxVisitor&>(v).min_section = 5;
    }));
}

TEST(LandBaseLabels, RangeAndTownshipStrings)
{
    // The flag selects decimals instead of fraction signs. The digit after the point counts
    // quarters, so 4.3 is 4.75 and -7.1 is 7¼ south. A tenths digit of 5 is no quarter count and
    // is dropped, giving 7N for 7.5.
    EXPECT_EQ(TQuillObj::RangeString(-3.2, false), "3\u00BDW");
    EXPECT_EQ(TQuillObj::RangeString(0, false), "0W");
    EXPECT_EQ(TQuillObj::RangeString(4.3, true), "4.75E");
    EXPECT_EQ(TQuillObj::TownshipString(12.1, true), "12.25N");
    EXPECT_EQ(TQuillObj::TownshipString(-7.1, false), "7\u00BCS");
    EXPECT_EQ(TQuillObj::TownshipString(7.5, false), "7N");
    EXPECT_EQ(TQuillObj::Quarter_Fraction_Text(1e27, true), "");
}

TEST(LandBaseFiles, TruncatedFilesRaiseOnRead)
{
    TempFolder dir;
    Write_Land_Base(dir.dir(), Sample_Land_Base());
    // Sixteen bytes hold two points of two floats each. Section 1 starts at point 9, byte 72, so
    // its outline lies beyond the end of the file. Init still succeeds, as the failure shows up
    // only on reading.
    std::filesystem::resize_file(dir.dir() + Duvadidi_File_Name(6), 16);
    Recording_Logger log;
    TQuillObj quill;
    ASSERT_TRUE(quill.Init(dir.dir()));
    EXPECT_THROW(quill.Load_Section(6, -5, 12, 1), EInOutError);
    quill._Meridian = 6;
    quill._Township = 12;
    quill._Range = -5;
    quill._Section = 1;
    quill._Description = "NE";
    // The same read error that leaves Load_Section as an exception is turned into false and a log
    // line here.
    EXPECT_FALSE(quill.PLS_To_LonLat());
    EXPECT_NE(log.lines.back().find("point file"), std::string::npos);
}

TEST(LandBaseValues, QuartersSitInTheTenthsDigit)
{
    const struct {
        double true_value, stored;
    } cases[] = {{5, 5}, {-5, -5}, {3.5, 3.2}, {-3.5, -3.2}, {12.25, 12.1}, {12.75, 12.3}, {0, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(Land_Base_Value(c.true_value), c.stored, 1e-12) << c.true_value;
        EXPECT_NEAR(True_Land_Value(c.stored), c.true_value, 1e-12) << c.stored;
    }
}

TEST_F(LandBase, TheConvertersReachTheReaderInTrueValues)
{
    std::unique_ptr<TLand_Base> base = Create_Quill_Land_Base();
    ASSERT_TRUE(base->Init(dir.dir()));
    EXPECT_EQ(base->DuvaDidiPath(), dir.dir());

    // 3½W: the converters say -3.5, the files hold -3.2
    ASSERT_TRUE(Locate("SW", 3, -3.2));
    const xy_type direct{quill._X, quill._Y};
    TPLSS where;
    where.Meridian = 6;
    where.Range = -3.5f;
    where.Township = 12;
    where.Section = 3;
    where.Description = "SW";
    base->Set_Location(where);
    xy_type lonlat{};
    ASSERT_TRUE(base->PLS_To_LonLat(lonlat));
    EXPECT_DOUBLE_EQ(lonlat.X, direct.X);
    EXPECT_DOUBLE_EQ(lonlat.Y, direct.Y);

    TPLSS back;
    // The centre of this quarter, near -104.995, also lies inside section 4. Section 3 comes back
    // because it precedes section 4 in the file.
    ASSERT_TRUE(base->LonLat_To_PLS(lonlat, back));
    EXPECT_EQ(back.Meridian, 6);
    EXPECT_FLOAT_EQ(back.Range, -3.5f);
    EXPECT_FLOAT_EQ(back.Township, 12);
    EXPECT_EQ(back.Section, 3);

    where.Section = 36;  // not in the land base
    base->Set_Location(where);
    EXPECT_FALSE(base->PLS_To_LonLat(lonlat));
}
