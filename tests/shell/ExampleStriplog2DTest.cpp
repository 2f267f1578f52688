// The 2D strip log of one borehole (769) and the strip-log PDF book (770) on a copy of the
// example project, through the playlist executor as the README's command runs a playlist: 769
// writes the section diagram and its picture, the diagram reloads with the borehole's layer and
// the picture shows the lithology; a borehole that is not there fails and leaves an older
// picture alone; 770 writes one page per enabled borehole with an outline naming each.

#include "commands/Playlist_Command_Line.h"
#include "compilers/common/Log_Renderers.h"
#include "plot2d/Diagram.h"
#include "plot2d/ZbLines.h"
#include "tests/common/Outside_Tools.h"
#include "tests/shell/Example_Program_Env.h"

#include <QJsonArray>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The picture's distinct colours, the share of pixels in sand's hue (yellow, the one lithology
// colour of the example that has a hue), in the gamma curve's blue, the grade bars' green and
// the casing's cyan.
const char* Picture_Check = R"(
import colorsys, json, sys
from PIL import Image
im = Image.open(sys.argv[1]).convert('RGB')
w, h = im.size
sand = blue = green = cyan = 0
for (count, (r, g, b)) in im.getcolors(1 << 24):
    hue, l, s = colorsys.rgb_to_hls(r / 255, g / 255, b / 255)
    sand += count * (s > 0.3 and 0.1 < l < 0.95 and abs(hue - 1 / 6) < 0.04)
    blue += count * (s > 0.5 and 0.2 < l < 0.8 and abs(hue - 2 / 3) < 0.03)
    green += count * (s > 0.5 and 0.2 < l < 0.8 and abs(hue - 1 / 3) < 0.03)
    cyan += count * (s > 0.5 and 0.2 < l < 0.8 and abs(hue - 1 / 2) < 0.03)
print(json.dumps({'colours': len(im.getcolors(1 << 24)), 'sand': sand / (w * h), 'blue': blue / (w * h), 'green': green / (w * h), 'cyan': cyan / (w * h)}))
)";

// The PDF's outline: each entry's title and the index of the page it points at.
const char* Outline_Check = R"(
import json, sys
from pypdf import PdfReader
r = PdfReader(sys.argv[1])
print(json.dumps({'pages': len(r.pages),
                  'outline': [[o.title, r.get_destination_page_number(o)] for o in r.outline]}))
)";

// A test builds playlist text with Single_Log or Book, gives it to Run, and then judges the files
// left in the working folder. The text builders are static and touch neither the program nor the
// disk, so a test can alter their result before running it.
class Example_Striplog_2D : public Example_Program_Env {
protected:
    void SetUp() override
    {
        Example_Program_Env::SetUp();
        Open_Program({"M1-842.VnPlaylist"});
    }
    // The log's tracks: depth bar, axis, lithology, stratigraphy, the gamma curve, the grade
    // bars, the well construction and the title.
    static std::string Log_Options()
    {
        // Both commands get the same tracks, so the single log and the book pages are drawn alike.
        // The colours are decimal numbers with blue in the high byte: 16711680 is 0xFF0000, the
        // blue that the picture check looks for as the gamma curve, and 65280 is 0x00FF00, the
        // green of the grade bars.
        return "DEFINE: L2_DEPTHBAR ACTIVE 1\r\n"
               "DEFINE: L2_DEPTHBAR POSITION 0\r\n"
               "DEFINE: L2_DEPTHBAR WIDTH 6\r\n"
               "DEFINE: L2_DEPTHBAR INTERVAL 10\r\n"
               "DEFINE: L2_AXIS POSITION 1\r\n"
               "DEFINE: L2_LITH ACTIVE 1\r\n"
               "DEFINE: L2_LITH POSITION 2\r\n"
               "DEFINE: L2_LITH WIDTH 12\r\n"
               "DEFINE: L2_STRAT ACTIVE 1\r\n"
               "DEFINE: L2_STRAT POSITION 3\r\n"
               "DEFINE: L2_STRAT WIDTH 8\r\n"
               "DEFINE: L2_PDATA_1 ACTIVE 1\r\n"
               "DEFINE: L2_PDATA_1 POSITION 4\r\n"
               "DEFINE: L2_PDATA_1 WIDTH 12\r\n"
               "DEFINE: L2_PDATA_1 TRACK Gamma\r\n"
               "DEFINE: L2_PDATA_1 LEFT_TO_RIGHT 1\r\n"
               "DEFINE: L2_PDATA_1 PLOT_LINE 1\r\n"
               "DEFINE: L2_PDATA_1 LINE_LTYPE 0/3/16711680/0\r\n"
               "DEFINE: L2_IDATA_1 ACTIVE 1\r\n"
               "DEFINE: L2_IDATA_1 POSITION 5\r\n"
               "DEFINE: L2_IDATA_1 WIDTH 10\r\n"
               "DEFINE: L2_IDATA_1 TRACK Grade\r\n"
               "DEFINE: L2_IDATA_1 LEFT_TO_RIGHT 1\r\n"
               "DEFINE: L2_IDATA_1 FILL_STYLE 1\r\n"
               "DEFINE: L2_IDATA_1 FILL_COLOR 65280\r\n"
               "DEFINE: L2_WELLCON ACTIVE 1\r\n"
               "DEFINE: L2_WELLCON POSITION 6\r\n"
               "DEFINE: L2_WELLCON WIDTH 10\r\n"
               "DEFINE: L2_TITLE ACTIVE 1\r\n"
               "DEFINE: L2_TITLE POSITION 1\r\n"
               "DEFINE: L2_TITLE FIELDS Name\r\n"
               "DEFINE: SYS USE_CUSTOM_SIZE 1\r\n"
               "DEFINE: SYS CUSTOM_DIAGRAM_SIZE 100\r\n";
    }
    static std::string Single_Log(const std::string& Name)
    {
        // The name goes in three times, as the borehole to draw and as the stem of both output
        // files, so "EX-1" leads to EX-1-log.Vn2D and EX-1-log.png. Automatic naming is off
        // because the tests look for exactly these files. The display switches are off so that
        // nothing opens during a run.
        return "EXECUTE: 1 STRIPLOG2D_CMD 2D Striplog\r\n"
               "DEFINE: GENERAL BOREHOLE_NAME " +
               Name +
               "\r\n"
               "DEFINE: GENERAL CREATE_2D 1\r\n"
               "DEFINE: STRIPLOG2D OUTPUT_2D_SAVE 1\r\n"
               "DEFINE: STRIPLOG2D OUTPUT_2D_AUTOMATIC 0\r\n"
               "DEFINE: STRIPLOG2D OUTPUT_2D_FILE " +
               Name +
               "-log.Vn2D\r\n"
               "DEFINE: STRIPLOG2D OUTPUT_2D_DISPLAY 0\r\n"
               "DEFINE: STRIPLOG2D OUTPUT_2D_EXPORT 1\r\n"
               "DEFINE: STRIPLOG2D OUTPUT_2D_EXPORT_PNG 1\r\n"
               "DEFINE: STRIPLOG2D OUTPUT_2D_PNG_FILE_NAME " +
               Name +
               "-log.png\r\n"
               "DEFINE: STRIPLOG2D OUTPUT_2D_PNG_DISPLAY 0\r\n" +
               Log_Options() + "END: STRIPLOG2D_CMD\r\n\r\n";
    }
    static std::string Book(const std::string& Pdf)
    {
        // ENABLED_ONLY matches the filter in Enabled_Boreholes, which supplies the expected pages.
        // The END line has to keep this spelling, since one test finds it to slip further options
        // in ahead of it.
        return "EXECUTE: 1 STRIPLOG2PDF_CMD Striplogs to PDF\r\n"
               "DEFINE: LOG2D ALL_TO_PDF " +
               Pdf +
               "\r\n"
               "DEFINE: LOG2D ENABLED_ONLY 1\r\n"
               "DEFINE: LOG2D PDF_READER 0\r\n"
               "DEFINE: LOG2D AUTO_SCALE 1\r\n" +
               Log_Options() + "END: STRIPLOG2PDF_CMD\r\n\r\n";
    }
    int Run(const std::string& Name, const std::string& Text)
    {
        const std::string file = folder + Name + ".VnPlaylist";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the executor reads it. Binary mode keeps the line ends as written, where
        // text mode on Windows would turn "\r\n" into "\r\r\n".
        std::ofstream(file, std::ios::binary) << Text;
        return Run_Command_Line_Playlist(file);
    }
    std::vector<std::string> Enabled_Boreholes()
    {
        std::vector<std::string> names;
        TFDQuery q(&dm->dmConnection);
        // The order by name is part of the expectation: names[i] is taken to be the borehole on
        // page i of the book.
        q.SetSQL("SELECT Name FROM Location WHERE Enabled <> 0 ORDER BY Name");
        q.Open();
        for (; !q.Eof(); q.Next()) names.push_back(q.FieldByName("Name").AsString());
        return names;
    }
};

TEST_F(Example_Striplog_2D, OneBoreholesLogWritesItsDiagramAndPicture)
{
    ASSERT_EQ(Run("log", Single_Log("EX-1")), 0) << Logged();
    const std::string diagram = folder + "EX-1-log.Vn2D", png = folder + "EX-1-log.png";
    ASSERT_TRUE(fs::exists(diagram) && fs::exists(png)) << Logged();

    // The diagram is read back from disk into a new object, so the checks below see what was saved
    // and not what the command held in memory.
    Zb2D_Object back(zbSection, false, diagram);
    std::int64_t layer = -1;
    // A reverse search that may start no later than index 0 can match only there, which makes this
    // a prefix test. The layer's name may therefore go on after the borehole's. The -1 stays if no
    // layer fits, and the next assertion stops the test.
    for (int i = 0; i < back.Header().LayerCount(); ++i)
        if (back.Header().GetLayerName(i).rfind("Log.EX-1", 0) == 0) layer = back.Header().GetLayerID(i);
    ASSERT_GE(layer, 0);
    int in_layer = 0;
    // The comparison counts as 0 or 1, so the sum is the number of items on the borehole's layer.
    for (int i = 0; i < back.Count(); ++i) in_layer += back.GetItem(i)->LayerID() == layer;
    EXPECT_GT(in_layer, 6) << "the lithology and stratigraphy intervals, axis, depth bar and title";
    // The gamma curve: one polyline through the 17 samples, its values rising to the right.
    int curve = 0;
    for (int i = 0; i < back.Count(); ++i) {
        // The cast gives null for items of other kinds, which are passed over. Among the polylines
        // the gamma curve is known by its 17 vertices, one per sample, so a change to the
        // example's gamma data changes this number too.
        const auto* line = dynamic_cast<const TZbPolyline*>(back.GetItem(i));
        if (!line || line->Count() != 17) continue;
        ++curve;
        // Just the two ends are compared, so the samples between may swing either way. X grows
        // because the track is plotted from left to right, and Y falls because the line runs down
        // the hole.
        EXPECT_LT(line->GetVertex(0).X, line->GetVertex(16).X);
        EXPECT_GT(line->GetVertex(0).Y, line->GetVertex(16).Y);
    }
    EXPECT_EQ(curve, 1);

    REQUIRE_PYTHON_MODULES({"PIL"}, "python3-pil");
    const QJsonObject r = Python_Json(Picture_Check, {png});
    EXPECT_GT(r["colours"].toInt(), 2);
    // The shares are fractions of the whole picture: 0.01 is one pixel in a hundred. The curve is
    // a thin line and gets a far lower limit than the filled areas; in a picture of 1000 by 1000
    // pixels 0.0005 asks for more than 500 blue ones.
    EXPECT_GT(r["sand"].toDouble(), 0.01) << "the sand intervals show";
    EXPECT_GT(r["blue"].toDouble(), 0.0005) << "the gamma curve shows";
    EXPECT_GT(r["green"].toDouble(), 0.01) << "the grade bars show";
    EXPECT_GT(r["cyan"].toDouble(), 0.002) << "the casing shows";
    REQUIRE_TOOL("gdalinfo", "gdal-bin");
    EXPECT_EQ(RunProgram("gdalinfo", {png}).exitCode, 0);
}

TEST_F(Example_Striplog_2D, ABoreholeThatIsNotThereFailsAndLeavesAnOlderPictureAlone)
{
    const std::string png = folder + "EX-9-log.png";
    // The file is planted at the very path the command would write, so finding its text unchanged
    // afterwards shows that the failure came before the picture was touched.
    std::ofstream(png, std::ios::binary) << "older picture";
    EXPECT_NE(Run("missing", Single_Log("EX-9")), 0);
    EXPECT_NE(Logged().find("Warning: Unable to create 2D striplog because borehole \"EX-9\" was not found."),
              std::string::npos)
        << Logged();
    EXPECT_EQ(Read_Bytes(png), "older picture");
    EXPECT_FALSE(fs::exists(folder + "EX-9-log.Vn2D"));
}

TEST_F(Example_Striplog_2D, TheBookHasOnePagePerEnabledBoreholeWithItsBookmark)
{
    const std::vector<std::string> names = Enabled_Boreholes();
    // With a single page neither the order of the pages nor the targets of the bookmarks could go
    // wrong, so at least two are needed.
    ASSERT_GE(names.size(), 2u);
    ASSERT_EQ(Run("book", Book("Logs.pdf")), 0) << Logged();
    const std::string pdf = folder + "Logs.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << Logged();
    REQUIRE_TOOL("qpdf");
    const TProgramResult check = RunProgram("qpdf", {"--check", pdf});
    // qpdf ends with 0 only if it found neither errors nor warnings in the file's structure.
    EXPECT_EQ(check.exitCode, 0) << check.out << check.err;
    REQUIRE_PYTHON_MODULES({"pypdf"}, "python3-pypdf");
    const QJsonObject r = Python_Json(Outline_Check, {pdf});
    EXPECT_EQ(r["pages"].toInt(), static_cast<int>(names.size()));
    QJsonArray expected;
    // Page indexes count from 0, as pypdf gives them. If the first two names are EX-1 and EX-2,
    // the entries are ["EX-1", 0] and ["EX-2", 1]. Comparing the whole arrays checks titles,
    // targets, order and number at once.
    for (std::size_t i = 0; i < names.size(); ++i)
        expected.append(QJsonArray{QString::fromStdString(names[i]), static_cast<int>(i)});
    EXPECT_EQ(r["outline"].toArray(), expected);
}

TEST_F(Example_Striplog_2D, AFailedPageKeepsTheLaterBookmarksOnTheirOwnPages)
{
    const std::vector<std::string> names = Enabled_Boreholes();
    // The page in the middle is made to fail, so there must be a third borehole behind it whose
    // bookmark could slip.
    ASSERT_GE(names.size(), 3u);
    // The fracture column, with no renderer, shows only where a borehole has fractures: the
    // second borehole's page fails, the others are drawn.
    const TLog_Renderer saved = Register_Log_Renderer(TLog_Column_Kind::Frac, nullptr);
    // One fracture at depth 5 is enough to make the column appear for the second borehole. The row
    // takes its BhId from Location, so the test need not know the key.
    dm->dmConnection.ExecSQL("INSERT INTO Fracture (BhId, Depth) SELECT BhId, 5 FROM Location WHERE Name = '" +
                             names[1] + "'");
    const std::string options = "DEFINE: L2_MISC OMIT_BARREN_COLUMNS 1\r\nDEFINE: L2_FRAC ACTIVE 1\r\n"
                                "DEFINE: L2_FRAC POSITION 4\r\nDEFINE: L2_FRAC WIDTH 5\r\n";
    std::string book = Book("Logs.pdf");
    // The options must stand inside the command's item, so they go in directly ahead of its END
    // line.
    book.insert(book.find("END: STRIPLOG2PDF_CMD"), options);
    const int status = Run("book", book);
    // The renderer table outlives this test, so the old entry goes back right after the run, ahead
    // of the assertions that could leave the test early.
    Register_Log_Renderer(TLog_Column_Kind::Frac, saved);
    EXPECT_NE(status, 0) << "a page without its strip log fails the command";
    EXPECT_NE(Logged().find("\"" + names[1] + "\" has no strip log"), std::string::npos) << Logged();
    const std::string pdf = folder + "Logs.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << Logged();
    REQUIRE_PYTHON_MODULES({"pypdf"}, "python3-pypdf");
    const QJsonObject r = Python_Json(Outline_Check, {pdf});
    // The failed borehole still has its page and its outline entry, so the count equals the number
    // of names. If the page were dropped, the third borehole would sit on index 1 and not on the
    // expected 2.
    EXPECT_EQ(r["pages"].toInt(), static_cast<int>(names.size()));
    QJsonArray expected;
    for (std::size_t i = 0; i < names.size(); ++i)
        expected.append(QJsonArray{QString::fromStdString(names[i]), static_cast<int>(i)});
    EXPECT_EQ(r["outline"].toArray(), expected) << "each entry on its own borehole's page";
}

}  // namespace
