// The fifth playlist as the program runs it: the XYZ datasheet's points as icons and the
// boreholes as placemarks, each KMZ read back by unzip, xmllint and both GDAL KML drivers, the
// places checked with cs2cs and the icon scales with Python; the display switch hands the file to
// xdg-open.

#include "commands/Playlist_Command_Line.h"
#include "core/TextHelpers.h"
#include "platform/FDQuery.h"
#include "settings/Settings.h"
#include "tests/common/Cs2cs.h"
#include "tests/common/Kml_Text.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <QImage>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <thread>

namespace {

// Takes the KML and the datasheet as arguments and works out each icon scale from the sheet alone:
// 0.5 + (z - lowest) / (highest - lowest). With elevations from 100 to 200, 100 gives 0.5, 150
// gives 1.0 and 200 gives 1.5. The scales are compared in row order, so the placemarks have to
// follow the sheet. The pairing stops at the shorter list, which is why the count is printed as
// well. The sheet needs at least two different elevations, or the division fails.
const char* Scale_Check = R"(
import json, re, sys
kml = open(sys.argv[1], encoding='utf-8').read()
rows = [l.split('\t') for l in open(sys.argv[2], encoding='utf-8').read().split('<ROWDATA>')[1].split('</ROWDATA>')[0].strip().splitlines()]
z = [float(r[3].strip('"')) for r in rows]
scales = [float(s) for s in re.findall(r'<IconStyle>.*?<scale>([^<]*)</scale>', kml, re.S)]
lo, hi = min(z), max(z)
want = [0.5 + (v - lo) / (hi - lo) for v in z]
print(json.dumps({'count': len(scales), 'worst': max(abs(a - b) for a, b in zip(scales, want)),
                  'at_lowest': scales[z.index(lo)], 'at_highest': scales[z.index(hi)]}))
)";

// Replaces every occurrence in a copy of the text and leaves the caller's string alone. The text
// to find must not be empty, because an empty one matches at every position and the loop would not
// end.
std::string Replace_All(std::string text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text, so a replacement that contains the searched
    // text is not replaced again: "a" to "aa" turns "aba" into "aabaa" and stops.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// Kml has to run before Expect_Gdal_Features, which takes the entry name from the list Kml left
// behind. Each Kml call also overwrites entry.kml, so a check that reads that file belongs before
// the next KMZ is opened.
class Example_Kmz_Playlist : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"Surface_XYZ.VnDat", "M5-kmz.VnPlaylist"});
    }
    // The first entry of the KMZ, checked by xmllint; the entry names come back in entries.
    std::string Kml(const std::string& kmz)
    {
        // The -t switch unpacks every entry in memory and compares its checksum, so a damaged
        // archive shows here and not as a puzzling XML error later.
        EXPECT_EQ(RunProgram("unzip", {"-t", kmz}).exitCode, 0);
        // The -Z1 switch prints bare entry names, one per line in archive order, which lets the
        // tests compare the whole list as one string.
        entries = RunProgram("unzip", {"-Z1", kmz}).out;
        const std::string kml = RunProgram("unzip", {"-p", kmz, entries.substr(0, entries.find('\n'))}).out;
        // xmllint needs a file to read, and the icon scale check reads this same file afterwards.
        Write_Bytes(tmp.file("entry.kml"), kml);
        EXPECT_EQ(RunProgram("xmllint", {"--noout", tmp.file("entry.kml")}).exitCode, 0);
        return kml;
    }
    // The features both GDAL drivers list: the KMZ by LIBKML, the entry inside it by KML.
    void Expect_Gdal_Features(const std::string& kmz, std::size_t count, const std::string& geometry)
    {
        // The KMZ is given as it is, since LIBKML opens the archive itself.
        const std::string libkml = RunProgram("ogrinfo", {"-ro", "-al", kmz}).out;
        const std::string vsizip = "/vsizip/" + kmz + "/" + entries.substr(0, entries.find('\n'));
        // Skipping LIBKML leaves the entry to the older KML driver, which is handed the bare KML
        // through GDAL's zip file system.
        const std::string plain = RunProgram("ogrinfo", {"--config", "GDAL_SKIP", "LIBKML", "-ro", "-al", vsizip}).out;
        for (const std::string* out : {&libkml, &plain}) {
            // ogrinfo prints each feature's geometry on its own line, indented by two spaces. The
            // line break in front and the bracket behind keep the layer's own geometry line out of
            // the count.
            EXPECT_EQ(Kml_Count(*out, "\n  " + geometry + " ("), count) << out->substr(0, 2000);
        }
    }
    int Run(const std::string& playlist_text)
    {
        // Every variant goes to the same file name in the program's folder, so each call replaces
        // the one before.
        Write_Bytes(folder + "Variant.VnPlaylist", playlist_text);
        return Run_Command_Line_Playlist(folder + "Variant.VnPlaylist");
    }
    std::string Playlist() const { return Read_Bytes(folder + "M5-kmz.VnPlaylist"); }
    // The entry names of the KMZ last given to Kml, one per line.
    std::string entries;
};

TEST_F(Example_Kmz_Playlist, IconsAndBoreholesAsGoogleEarthWouldReadThem)
{
    REQUIRE_TOOL("unzip");
    REQUIRE_TOOL("xmllint", "libxml2-utils");
    REQUIRE_TOOL("cs2cs", "proj-bin");
    REQUIRE_TOOL("ogrinfo", "gdal-bin");
    REQUIRE_PYTHON();
    // This one run writes both KMZ files, so nothing below makes sense if it fails.
    ASSERT_EQ(Run_Command_Line_Playlist(folder + "M5-kmz.VnPlaylist"), 0) << Logged();

    // Both sides use the same ellipsoid, so cs2cs only undoes the projection, from metres in zone
    // 13 to degrees with the longitude first.
    const std::string utm = "+proj=utm +zone=13 +ellps=WGS84", geo = "+proj=longlat +ellps=WGS84";
    {
        const std::string kmz = folder + "Demo-Icons.kmz";
        const std::string kml = Kml(kmz);
        // The exact list also fixes the order: the KML comes first, then the one icon picture, and
        // no other entry.
        EXPECT_EQ(entries, "Demo-Icons.kml\n0001.png\n");
        Expect_Gdal_Features(kmz, 300, "POINT Z");
        std::vector<std::pair<double, double>> cells;
        const std::string data = Read_Bytes(folder + "Surface_XYZ.VnDat");
        // A row counts when its first field is 1 and three quoted fields follow. The first row may
        // stand directly behind the ROWDATA tag, hence the three ways to start. The match ends at
        // the last quote and leaves the line break for the next row to start with.
        const std::regex row("(?:^|\n|<ROWDATA>)1\t\"([^\"]*)\"\t\"([^\"]*)\"\t\"([^\"]*)\"");
        // Kept as the sheet writes them, so the descriptions are searched for the same digits and
        // not for a reformatted number.
        std::vector<std::string> elevations;
        for (auto m = std::sregex_iterator(data.begin(), data.end(), row); m != std::sregex_iterator(); ++m) {
            cells.push_back({std::stod((*m)[1]), std::stod((*m)[2])});
            elevations.push_back((*m)[3]);
        }
        ASSERT_EQ(cells.size(), 300u);
        const auto want = Cs2cs(utm, geo, cells);
        // The dot does not match line breaks in this regex dialect, so [\s\S] is used to cross
        // them.
        const std::vector<std::string> points = Kml_All(kml, "<Point>[\\s\\S]*?<coordinates>([^<]*)</coordinates>");
        ASSERT_EQ(points.size(), 300u);
        const std::vector<std::string> descriptions = Kml_All(kml, "<description>([\\s\\S]*?)</description>");
        ASSERT_EQ(descriptions.size(), 300u);
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto got = Kml_Tuples(points[i]);
            ASSERT_EQ(got.size(), 1u);
            // A hundred-millionth of a degree is about a millimetre on the ground.
            EXPECT_NEAR(got[0].first, want[i].first, 1e-8) << i;
            EXPECT_NEAR(got[0].second, want[i].second, 1e-8) << i;
            for (const char* title : {"Easting", "Northing", "Elevation"})
                EXPECT_NE(descriptions[i].find(title), std::string::npos) << i << descriptions[i];
            EXPECT_NE(descriptions[i].find(elevations[i]), std::string::npos) << i << descriptions[i];
        }
        // entry.kml still holds the icons' document here; the boreholes block below overwrites it.
        const QJsonObject s = Python_Json(Scale_Check, {tmp.file("entry.kml"), folder + "Surface_XYZ.VnDat"});
        EXPECT_EQ(s["count"].toInt(), 300);
        EXPECT_NEAR(s["at_lowest"].toDouble(), 0.5, 1e-9);
        EXPECT_NEAR(s["at_highest"].toDouble(), 1.5, 1e-9);
        EXPECT_LT(s["worst"].toDouble(), 1e-9);
    }
    {
        const std::string kmz = folder + "Demo-Boreholes.kmz";
        const std::string kml = Kml(kmz);
        EXPECT_EQ(entries, "Demo-Boreholes.kml\n0001.png\n");
        Expect_Gdal_Features(kmz, 3, "POINT Z");
        EXPECT_EQ(kml.find("<description>"), std::string::npos);
        TFDQuery q(&dm->dmConnection);
        // Ordered by BhId because names and places are compared with the placemarks by position.
        q.SetSQL("SELECT Name, Easting, Northing FROM Location WHERE Enabled <> 0 ORDER BY BhId");
        q.Open();
        std::vector<std::string> names;
        std::vector<std::pair<double, double>> collars;
        for (q.First(); !q.Eof(); q.Next()) {
            names.push_back(q.FieldByName("Name").AsString());
            collars.push_back({q.FieldByName("Easting").AsFloat(), q.FieldByName("Northing").AsFloat()});
        }
        EXPECT_EQ(names, (std::vector<std::string>{"EX-1", "EX-2", "EX-3"}));
        // Only names beginning with EX- are picked out, so other name elements in the document do
        // not disturb the comparison.
        EXPECT_EQ(Kml_All(kml, "<name>(EX-[^<]*)</name>"), names);
        const auto want = Cs2cs(utm, geo, collars);
        const std::vector<std::string> points = Kml_All(kml, "<Point>[\\s\\S]*?<coordinates>([^<]*)</coordinates>");
        ASSERT_EQ(points.size(), want.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            const auto got = Kml_Tuples(points[i]);
            ASSERT_EQ(got.size(), 1u);
            EXPECT_NEAR(got[0].first, want[i].first, 1e-8) << names[i];
            EXPECT_NEAR(got[0].second, want[i].second, 1e-8) << names[i];
        }
    }
    // The icon is a picture inside each KMZ; nothing made for the documents stays beside them.
    for (const char* kmz : {"Demo-Icons.kmz", "Demo-Boreholes.kmz"}) {
        const std::string png = RunProgram("unzip", {"-p", folder + kmz, "0001.png"}).out;
        // Bytes that are no readable picture give a null image with width and height 0.
        const QImage icon = QImage::fromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size()));
        EXPECT_GT(icon.width(), 0) << kmz;
        EXPECT_GT(icon.height(), 0) << kmz;
    }
    for (const auto& e : std::filesystem::directory_iterator(folder))
        EXPECT_FALSE(Same_Text(e.path().extension().string(), ".Addenda")) << e.path();
}

TEST_F(Example_Kmz_Playlist, DisplayHandsTheFileToXdgOpen)
{
    const std::string bin = tmp.file("bin/");
    std::filesystem::create_directories(bin);
    const std::string trace = tmp.file("opened");
    Write_Bytes(bin + "xdg-open", "#!/bin/sh\nprintf '%s|' \"$@\" >> \"" + trace + "\"; touch \"" + trace + ".done\"\n");
    ::chmod((bin + "xdg-open").c_str(), 0755);
    // Copied into a string before PATH is changed, because the old value is put back at the end
    // and a missing variable has to become an empty text.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (bin + ":" + path).c_str(), 1);
    std::string text = Playlist();
    const std::size_t boreholes = text.find("EXECUTE: 1 KMZBOREMAPSIMP_CMD");
    // Cuts out everything from the icons command up to the boreholes command, which leaves the
    // playlist's head and the boreholes. This relies on the icons standing first.
    text = text.substr(0, text.find("EXECUTE: 1 KMZICONS_CMD")) + text.substr(boreholes);
    const int status = Run(Replace_All(text, "KMZBOREMAPSIMP OUTPUT_KMZ_DISPLAY 0", "KMZBOREMAPSIMP OUTPUT_KMZ_DISPLAY 1"));
    for (int i = 0; i < 500 && !std::filesystem::exists(trace + ".done"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(status, 0) << Logged();
    // One path and one bar: a single call with a single argument, the full path of the KMZ.
    EXPECT_EQ(Read_Bytes(trace), folder + "Demo-Boreholes.kmz|");
}

// A failing command fails the run with an error line and never touches the KMZ that was there.
TEST_F(Example_Kmz_Playlist, FailuresFailTheRunAndKeepTheOlderKmz)
{
    // One broken setting: the text to find in the playlist and its replacement, the error expected
    // in the log, and the KMZ whose old content has to survive.
    struct Variant {
        const char* what;
        const char* from;
        const char* to;
        const char* message;
        const char* kept;
    };
    const Variant variants[] = {
        {"boreholes into a missing folder", "KMZBOREMAPSIMP OUTPUT_KMZ_FILE Demo-Boreholes.kmz",
         "KMZBOREMAPSIMP OUTPUT_KMZ_FILE No-Such-Folder/Demo-Boreholes.kmz",
         "Error: Unable to create KMZ file because the output folder does not exist: ", "Demo-Boreholes.kmz"},
        {"icons from an X column outside the sheet", "DEFINE: GE X_COLUMN 2", "DEFINE: GE X_COLUMN 40",
         "Error: The X column 40 is outside the datasheet's data columns (2..4).", "Demo-Icons.kmz"},
    };
    // Not a zip archive at all, so any KMZ written over it would be noticed.
    const std::string older = "older KMZ bytes\n";
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        Write_Bytes(folder + v.kept, older);
        // Cleared so that a message from the variant before cannot satisfy this one.
        log.Lines.clear();
        const std::string text = Playlist();
        // If the playlist's wording changed, the replacement would do nothing and the run would
        // succeed for the wrong reason.
        ASSERT_NE(text.find(v.from), std::string::npos);
        EXPECT_NE(Run(Replace_All(text, v.from, v.to)), 0) << Logged();
        EXPECT_NE(Logged().find(v.message), std::string::npos) << Logged();
        EXPECT_EQ(Read_Bytes(folder + v.kept), older);
        // The missing folder must not be created on the way to the error.
        EXPECT_FALSE(std::filesystem::exists(folder + "No-Such-Folder"));
    }
}
