// The playlist's Word report: what a report datasheet, an image and a text become in the
// document, the package's parts and their order, and the refusals and retries of the write.
// The document is read back by unzip, xmllint, python-docx and LibreOffice where installed.

#include "commands/PlaylistWordReport.h"

#include "core/Atomic_Output.h"
#include "core/File_Paths.h"
#include "datasheet/SuperGrid_Core.h"
#include "platform/Exceptions.h"
#include "tests/core/TempFolder.h"
#include "tests/common/Outside_Tools.h"

#include <QColor>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <sstream>

namespace {

// Gives an empty string when nothing was captured. A check that some text is absent would then
// pass for nothing, so the callers check the number of items as well.
std::string Body_Of_Last_Item()
{
    const auto& items = Captured_Report_Items();
    return items.empty() ? std::string() : items.back()->ReportXml;
}

// Counts overlapping occurrences too, since the search resumes one character after each hit: "aa"
// is found twice in "aaa". The tags counted here cannot overlap themselves, so for them it is the
// plain number.
int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
    return n;
}

// Exit stays -1 for a program that did not start or that crashed, so comparing it with 0 also
// covers those cases.
struct TRun {
    int Exit = -1;
    std::string Out;
};

TRun Run_Tool(const QString& program, const QStringList& args)
{
    QProcess p;
    // Standard error is merged into Out. The python-docx check depends on it: Python reports a
    // missing module there, and the test looks for that message in Out.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    TRun r;
    if (!p.waitForStarted(10000)) return r;
    p.waitForFinished(180000);
    r.Exit = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.Out = p.readAll().toStdString();
    return r;
}

// Guards the optional checks with xmllint and soffice, which are left out where the program is not
// installed.
bool Have(const char* program) { return Have_Outside_Tool(program); }

// Each test starts with an open, empty capture. A test that needs the state outside a playlist has
// to call End_Report_Capture itself.
class Word_Report : public ::testing::Test {
protected:
    void SetUp() override { Begin_Report_Capture(); }
    void TearDown() override
    {
        End_Report_Capture();
        // A notifier may hold references to locals of the test body, as the one filling `told`
        // does. It must be gone before another test captures an image.
        Set_Report_Capture_Notifier(nullptr);
    }

    // A grid with the given data rows (cells from column 2) and column titles.
    static std::unique_ptr<TSuperGrid> Grid(const std::vector<std::vector<std::string>>& rows,
                                            const std::vector<std::string>& titles = {})
    {
        auto g = std::make_unique<TSuperGrid>();
        std::size_t columns = titles.size();
        for (const auto& r : rows) columns = std::max(columns, r.size());
        // Data begins at column 2 and row 1, with row 0 for the titles: two cells in each of three
        // rows need 4 columns and 4 rows.
        g->SetColCount(static_cast<int>(columns) + 2);
        g->SetRowCount(static_cast<int>(rows.size()) + 1);
        // A column without a given title gets its own number: with no titles, two columns are
        // headed "2" and "3". The report treats such a number as no title, so cases with an empty
        // Titles list get no header row.
        for (std::size_t c = 0; c < columns; ++c)
            g->Set_Cell(static_cast<int>(c) + 2, 0, c < titles.size() ? titles[c] : std::to_string(c + 2));
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c) g->Set_Cell(static_cast<int>(c) + 2, static_cast<int>(r) + 1, rows[r][c]);
        return g;
    }

    // Writing a name again replaces the file under the same path, which the test of a picture
    // saved twice makes use of.
    std::string Image_File(const std::string& name, int w, int h, QColor fill, QRect box = {}, QColor boxColour = Qt::black,
                           const char* format = "PNG")
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(fill);
        // QRect's bottom() and right() are inclusive, hence <=: the box (40, 30, 10, 10) paints
        // rows 30 to 39 and columns 40 to 49.
        for (int y = box.top(); y <= box.bottom() && box.isValid(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) image.setPixelColor(x, y, boxColour);
        const std::string file = tmp.dir() + name;
        EXPECT_TRUE(image.save(QString::fromStdString(file), format));
        return file;
    }

    // File names are appended to dir() directly, with no separator added by the tests.
    TempFolder tmp;
};

TEST_F(Word_Report, ReportDatasheetsBecomeParagraphsAndTables)
{
    // The UTF-8 bytes of U+00A0. At the end of a value it marks a heading, and it must not reach
    // the document itself.
    const std::string nbsp = "\xC2\xA0";
    // Rows and Titles go to Grid. Each string in Present must occur in the XML and none of those
    // in Absent may; Tables is the exact number of tables opened.
    struct TCase {
        const char* What;
        std::vector<std::vector<std::string>> Rows;
        std::vector<std::string> Titles;
        std::vector<std::string> Present, Absent;
        int Tables;
    };
    // One row over the limit of ten, so the title has to leave the table and become a paragraph of
    // its own.
    std::vector<std::vector<std::string>> eleven(11, {"a", "1"});
    // The column widths come from one total of 9360 divided evenly, with the fraction dropped:
    // three columns get 3120 each, and seven get 1337 (9360 / 7 = 1337.14). The header case passes
    // "3" and "4" as titles because these are the numbers of its second and third columns, so they
    // count as default titles and come out blank.
    const std::vector<TCase> cases = {
        {"single values in column 2 and no titles are paragraphs", {{"one"}, {"two"}}, {}, {">one<", ">two<"}, {"<w:tbl>"}, 0},
        {"a value ending in a no-break space is a bold keep-with-next paragraph",
         {{"Heading" + nbsp}, {"x", "1"}},
         {"Name", "Value"},
         {"<w:keepNext/></w:pPr><w:r><w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Heading</w:t>"},
         {nbsp},
         1},
        {"up to ten rows: the title spans the first row, repeated and never split",
         {{"a", "1"}, {"b", "2"}},
         {},
         {"<w:tr><w:trPr><w:tblHeader/><w:cantSplit/></w:trPr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/></w:tcPr>",
          ">Depths</w:t>"},
         {"<w:tr><w:trPr><w:tblHeader/></w:trPr>"},
         1},
        {"more than ten rows: the title is a paragraph before the table",
         eleven,
         {},
         {"<w:p><w:pPr><w:keepLines/><w:spacing w:after=\"120\"/><w:keepNext/></w:pPr><w:r><w:rPr><w:b/></w:rPr>"
          "<w:t xml:space=\"preserve\">Depths</w:t></w:r></w:p><w:tbl>"},
         {"<w:cantSplit/>"},
         1},
        {"a short report without table rows keeps its title", {{"one"}}, {}, {">Depths</w:t>", ">one<"}, {"<w:tbl>"}, 0},
        {"one real column title gives a header row with the default titles blank",
         {{"a", "1", "x"}},
         {"Name", "3", "4"},
         {"<w:tr><w:trPr><w:tblHeader/></w:trPr>", "<w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\">Name</w:t>",
          "<w:rPr><w:b/></w:rPr><w:t xml:space=\"preserve\"></w:t>", "<w:gridCol w:w=\"3120\"/>"},
         {">3</w:t>"},
         1},
        {"seven columns share the width", {{"1", "2", "3", "4", "5", "6", "7"}}, {}, {"<w:gridCol w:w=\"1337\"/>"}, {}, 1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        // Starts an empty list for each case. Without it the items of earlier cases would add up
        // and the size check below would fail from the second case on.
        Begin_Report_Capture();
        auto g = Grid(c.Rows, c.Titles);
        Capture_Report_Table(g.get(), "Depths");
        // Stops here if nothing was captured; the checks for absent text would otherwise succeed
        // on an empty body.
        ASSERT_EQ(Captured_Report_Items().size(), 1u);
        const std::string body = Body_Of_Last_Item();
        for (const std::string& p : c.Present) EXPECT_NE(body.find(p), std::string::npos) << p << "\n" << body;
        for (const std::string& a : c.Absent) EXPECT_EQ(body.find(a), std::string::npos) << a << "\n" << body;
        EXPECT_EQ(Count(body, "<w:tbl>"), c.Tables);
        // Every table opened must be closed again, also where a text row or the end of the grid
        // cuts it short.
        EXPECT_EQ(Count(body, "<w:tbl>"), Count(body, "</w:tbl>"));
    }

    // A table closed by a text row and opened again gets its grid and title row again; every
    // row of a short table but the last keeps with the next.
    Begin_Report_Capture();
    // The row with "note" alone in column 2 is the text row. It splits the grid into a table
    // holding a and a second one holding b and c, each with its own spanning title.
    auto g = Grid({{"a", "1"}, {"note"}, {"b", "2"}, {"c", "3"}});
    Capture_Report_Table(g.get(), "Depths");
    const std::string body = Body_Of_Last_Item();
    EXPECT_EQ(Count(body, "<w:tbl>"), 2);
    EXPECT_EQ(Count(body, "<w:gridSpan"), 2);
    // The closing bracket in the search text matters: it matches the start of a row but not the
    // row properties, <w:trPr>.
    const std::size_t last_row = body.rfind("<w:tr>");
    EXPECT_EQ(body.find("<w:keepNext/>", last_row), std::string::npos) << "the last row";
    // The search starts at the row before the last, the one with b. The last row was just shown to
    // have no such mark, so a hit can only lie before it.
    EXPECT_NE(body.find("<w:keepNext/>", body.rfind("<w:tr>", last_row - 1)), std::string::npos);

    // An empty grid or none captures nothing.
    Begin_Report_Capture();
    // Blanks count as empty, and the default column titles that Grid fills in do not make the grid
    // worth reporting.
    auto empty = Grid({{"", " "}});
    Capture_Report_Table(empty.get(), "Empty");
    Capture_Report_Table(nullptr, "None");
    EXPECT_TRUE(Captured_Report_Items().empty());
}

TEST_F(Word_Report, TextsAreEscapedAndCharactersXmlCannotHoldAreDropped)
{
    // The form feed disappears while tab and line feed stay, as XML 1.0 allows those two control
    // characters.
    EXPECT_EQ(Word_Xml_Escape("a<b>&c\td\fe\n"), "a&lt;b&gt;&amp;c\tde\n");
    // In order: U+FFFE, U+FFFF, an encoded surrogate and a lead byte without its continuation are
    // all dropped, then a two-byte and a four-byte character are kept. The separator after the
    // lone lead byte survives, so a broken sequence must not swallow the character that follows
    // it.
    EXPECT_EQ(Word_Xml_Escape("\xEF\xBF\xBE|\xEF\xBF\xBF|\xED\xA0\x80|\xC3|\xC3\xA9|\xF0\x9F\x98\x80"), "||||\xC3\xA9|\xF0\x9F\x98\x80");

    Capture_Report_Text({"First", "Second"}, true, true);
    const std::string body = Body_Of_Last_Item();
    // Two lines make one item, whose XML is the two paragraphs joined with nothing between them.
    EXPECT_EQ(body, Word_Paragraph_Xml("First", true, true) + Word_Paragraph_Xml("Second", true, true));
    EXPECT_NE(body.find("<w:keepNext/><w:jc w:val=\"center\"/>"), std::string::npos);
    EXPECT_TRUE(Captured_Report_Items().back()->IsText);
    // An empty list of lines adds no item, so the count stays at the one captured above.
    Capture_Report_Text({}, false, false);
    EXPECT_EQ(Captured_Report_Items().size(), 1u);
}

TEST_F(Word_Report, ItemFlagsAndTitles)
{
    // An option is on when it is absent or has an empty value, and its name is matched without
    // regard to case. A 0 followed by a 1 for the same name counts as on, and a 0 for another
    // option has no effect.
    struct TCase {
        std::vector<std::string> Lines;
        bool On;
    } cases[] = {
        {{}, true},
        {{"INCLUDE_IMAGES="}, true},
        {{"include_images=0"}, false},
        {{"INCLUDE_IMAGES=0", "INCLUDE_IMAGES=1"}, true},
        {{"report.docx", "INCLUDE_REPORTS=0"}, true},
    };
    for (const TCase& c : cases) EXPECT_EQ(Report_Option_On(c.Lines, "INCLUDE_IMAGES"), c.On) << c.Lines.size();
    // Only the first doubled ampersand is reduced to one; a later pair and a single ampersand stay
    // as they are.
    EXPECT_EQ(Playlist_Item_Title_Text("Maps && Sections && Logs"), "Maps & Sections && Logs");
    EXPECT_EQ(Playlist_Item_Title_Text("Maps & Logs"), "Maps & Logs");
}

TEST_F(Word_Report, ImagesAreTrimmedKeptOncePerFileAndNeverInvisible)
{
    std::vector<std::string> told;
    Set_Report_Capture_Notifier([&](const std::string& t) { told.push_back(t); });

    // A black square on white: trimmed to the square and 4 pixels around it.
    const std::string square = Image_File("square.png", 100, 80, Qt::white, QRect(40, 30, 10, 10));
    Capture_Report_Image(square);
    ASSERT_EQ(Captured_Report_Items().size(), 1u);
    // 10 pixels of square and 4 on either side make 18.
    EXPECT_EQ(Captured_Report_Items()[0]->Width, 18);
    EXPECT_EQ(Captured_Report_Items()[0]->Height, 18);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "Word report captured/updated image: " + square);

    // Saved again: one item at its first place, with the new content.
    auto g = Grid({{"a", "1"}});
    // Puts a second item after the picture, so that the checks below can tell replacement in place
    // from removal and a new entry at the end.
    Capture_Report_Table(g.get(), "T");
    Image_File("square.png", 100, 80, Qt::white, QRect(0, 0, 100, 80), Qt::red);
    Capture_Report_Image(square);
    ASSERT_EQ(Captured_Report_Items().size(), 2u);
    EXPECT_TRUE(Captured_Report_Items()[0]->Is_Image());
    EXPECT_EQ(Captured_Report_Items()[0]->Width, 100) << "nothing white to trim";

    // A picture of another format is drawn on white first; a picture whose alpha is zero
    // everywhere is made opaque rather than left invisible.
    const std::string bmp = Image_File("pic.bmp", 30, 20, Qt::white, QRect(5, 5, 4, 4), Qt::blue, "BMP");
    Capture_Report_Image(bmp);
    // The blue box is 4 pixels wide, and 4 more on either side make 12.
    EXPECT_EQ(Captured_Report_Items().back()->Width, 12);
    // The colour under the zero alpha is black. Once opaque, the picture has no white margin to
    // trim and keeps its width of 20.
    const std::string ghost = Image_File("ghost.png", 20, 10, QColor(0, 0, 0, 0));
    Capture_Report_Image(ghost);
    QImage stored;
    // Data holds the picture as PNG bytes, not as a path, so it is decoded to look at the alpha
    // that was really stored.
    ASSERT_TRUE(stored.loadFromData(reinterpret_cast<const uchar*>(Captured_Report_Items().back()->Data.data()),
                                    static_cast<int>(Captured_Report_Items().back()->Data.size()), "PNG"));
    EXPECT_EQ(qAlpha(stored.pixel(3, 3)), 255);
    EXPECT_EQ(Captured_Report_Items().back()->Width, 20);

    // Suspended, missing or unreadable files: nothing captured; the unreadable is a problem.
    const std::size_t before = Captured_Report_Items().size();
    Suspend_Image_Capture();
    Capture_Report_Image(Image_File("other.png", 10, 10, Qt::black));
    Resume_Image_Capture();
    Capture_Report_Image(tmp.dir() + "missing.png");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // the capture reads it.
    std::ofstream(tmp.dir() + "broken.png") << "not a png";
    Capture_Report_Image(tmp.dir() + "broken.png");
    EXPECT_EQ(Captured_Report_Items().size(), before);
    // Exactly one problem: neither the suspended capture nor the missing file is reported as one.
    ASSERT_EQ(Report_Capture_Problems().size(), 1u);
    // rfind with position 0 tests for a prefix. The reason after the colon is left open.
    EXPECT_EQ(Report_Capture_Problems()[0].rfind("Could not include image " + tmp.dir() + "broken.png: ", 0), 0u);

    // Ending the capture also empties the list, and an image offered afterwards is ignored.
    End_Report_Capture();
    Capture_Report_Image(square);
    EXPECT_TRUE(Captured_Report_Items().empty());
}

TEST_F(Word_Report, RefusalsComeInTheirOrderAndLeaveTheDocument)
{
    const std::string target = tmp.dir() + "report.docx";
    // Turns a refusal into its message and a success into "written", so each step below is a
    // single comparison.
    auto message = [&](const std::string& file, bool images, bool reports) {
        try {
            Write_Word_Report(file, false, images, reports);
        } catch (const Exception& e) {
            return e.Message();
        }
        return std::string("written");
    };
    // SetUp has already opened a capture. The call that follows also selects no output type, which
    // shows that the playlist check comes before that one.
    End_Report_Capture();
    EXPECT_EQ(message(target, false, false), "Create Report must run within a Playlist.");
    Begin_Report_Capture();
    EXPECT_EQ(message(target, false, false), "Select images or reports and tables for Word export.");
    EXPECT_EQ(message(target, true, true), "No output of the selected types was created before Create Report.");
    Capture_Report_Text({"text"}, false, false);
    // A text belongs to the reports, so asking for images alone still finds nothing to write.
    EXPECT_EQ(message(target, true, false), "No output of the selected types was created before Create Report.");
    EXPECT_EQ(message(tmp.dir() + "report.doc", true, true), "The Word report filename must end in .docx.");
    EXPECT_EQ(message(tmp.dir() + "none/report.docx", true, true), "The Word report output folder does not exist.");
    // The extension is accepted in any case. This creates report.DOCX, a different file from
    // target where names are case-sensitive, so the next check still proves that no refused call
    // created target.
    EXPECT_EQ(message(tmp.dir() + "report.DOCX", true, true), "written");
    EXPECT_FALSE(File_Exists(target));
}

class Word_Report_Package : public Word_Report {
protected:
    // Table, image, text, image: the images are numbers 2 and 4.
    void Capture_Four()
    {
        auto g = Grid({{"Well", "Depth"}, {"MW-1", "12.5"}}, {"Name", "Value"});
        Capture_Report_Table(g.get(), "Summary");
        Capture_Report_Image(Image_File("first.png", 200, 100, Qt::white, QRect(0, 0, 200, 100), Qt::darkGreen));
        Capture_Report_Text({"After the map <1> & more"}, false, true);
        Capture_Report_Image(Image_File("second.png", 50, 200, Qt::white, QRect(0, 0, 50, 200), Qt::darkBlue));
    }
    // Returns the part's bytes as unzip -p prints them. Run_Tool merges the channels, so a
    // complaint from unzip would appear in the text as well.
    std::string Part(const std::string& docx, const std::string& part)
    {
        // unzip reads '[' as the start of a wildcard class.
        QString pattern = QString::fromStdString(part).replace("[", "[[]");
        return Run_Tool("unzip", {"-p", QString::fromStdString(docx), pattern}).Out;
    }
};

TEST_F(Word_Report_Package, PartsInTheirOrderDeflatedAndReadByOutsidePrograms)
{
    REQUIRE_TOOL("unzip", "unzip");
    REQUIRE_TOOL("zipinfo", "unzip");
    Capture_Four();
    const std::string docx = tmp.dir() + "report.docx";
    // The result is the number of captured items written, not the number of parts in the package.
    EXPECT_EQ(Write_Word_Report(docx, false, true, true), 4);

    // zipinfo -1 lists the names in archive order.
    EXPECT_EQ(Run_Tool("zipinfo", {"-1", QString::fromStdString(docx)}).Out,
              "[Content_Types].xml\n_rels/.rels\nword/media/image2.png\nword/media/image4.png\nword/document.xml\n"
              "word/settings.xml\nword/_rels/document.xml.rels\n");
    const std::string listing = Run_Tool("zipinfo", {"-v", QString::fromStdString(docx)}).Out;
    // One line for each of the seven parts listed above. The run of blanks has to match the layout
    // of zipinfo -v exactly.
    EXPECT_EQ(Count(listing, "compression method:                             deflated"), 7) << listing;

    const std::string document = Part(docx, "word/document.xml");
    EXPECT_EQ(document.rfind("<w:document ", 0), 0u) << "no XML declaration";
    EXPECT_NE(document.find("r:embed=\"rId2\""), std::string::npos);
    EXPECT_NE(document.find("<wp:docPr id=\"4\" name=\"Image 4\"/>"), std::string::npos);
    EXPECT_NE(document.find("&lt;1&gt; &amp; more"), std::string::npos);
    // The first image keeps with the text after it: 6.5 inches wide fits under 7 inches high.
    EXPECT_NE(document.find("<w:keepNext/><w:jc w:val=\"center\"/><w:spacing w:before=\"0\" w:after=\"0\"/></w:pPr><w:r><w:drawing>"),
              std::string::npos);
    // Extents are in units of 914400 to the inch. The 200 by 100 picture gets 6.5 inches, 5943600,
    // and half of that in height, 2971800.
    EXPECT_NE(document.find("<wp:extent cx=\"5943600\" cy=\"2971800\"/>"), std::string::npos);
    // The last one is limited by 8.5 inches of height and followed by a spacer.
    EXPECT_NE(document.find("<wp:extent cx=\"1943100\" cy=\"7772400\"/>"), std::string::npos);
    EXPECT_NE(document.find("<w:sz w:val=\"24\"/></w:rPr></w:r></w:p><w:sectPr>"), std::string::npos);
    // The relationship id carries the same item number as the file name and the docPr id, which is
    // how the drawing in the document finds its picture.
    const std::string rels = Part(docx, "word/_rels/document.xml.rels");
    EXPECT_NE(rels.find("Id=\"rId4\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/image\" "
                        "Target=\"media/image4.png\""),
              std::string::npos);

    if (Have("xmllint")) {
        for (const char* part : {"[Content_Types].xml", "_rels/.rels", "word/document.xml", "word/settings.xml",
                                 "word/_rels/document.xml.rels"}) {
            const std::string file = tmp.dir() + "part.xml";
            std::ofstream(file, std::ios::binary) << Part(docx, part);
            EXPECT_EQ(Run_Tool("xmllint", {"--noout", QString::fromStdString(file)}).Exit, 0) << part;
        }
    }
    const char* python = VN_PYTHON3;
    const TRun docx_read = Run_Tool(python, {"-c",
                                        "import sys, docx\n"
                                        "d = docx.Document(sys.argv[1])\n"
                                        "print(len(d.tables), len(d.inline_shapes), d.tables[0].cell(1, 0).text)\n",
                                        QString::fromStdString(docx)});
    // Python without the docx module is no failure; any other error is, and its output is shown.
    if (docx_read.Out.find("No module named") == std::string::npos) {
        EXPECT_EQ(docx_read.Exit, 0) << docx_read.Out;
        // One table and two pictures. Row 0 of the table is the spanning title "Summary", so cell
        // (1, 0) is the header "Name".
        EXPECT_EQ(docx_read.Out, "1 2 Name\n");
    }
    if (Have("soffice")) {
        // A profile inside the temporary folder keeps the conversion apart from the user's own
        // LibreOffice settings and running instance.
        const std::string profile = "-env:UserInstallation=file://" + tmp.dir() + "lo-profile";
        const TRun pdf = Run_Tool("soffice", {QString::fromStdString(profile), "--headless", "--convert-to", "pdf", "--outdir",
                                         QString::fromStdString(tmp.dir() + "pdf"), QString::fromStdString(docx)});
        EXPECT_EQ(pdf.Exit, 0) << pdf.Out;
        EXPECT_TRUE(File_Exists(tmp.dir() + "pdf/report.pdf")) << pdf.Out;
    }

    // Images only: the tables and texts are left out, the numbers stay.
    EXPECT_EQ(Write_Word_Report(docx, false, true, false), 2);
    const std::string images_only = Part(docx, "word/document.xml");
    EXPECT_EQ(images_only.find("<w:tbl>"), std::string::npos);
    EXPECT_EQ(images_only.find("<w:keepNext/>"), std::string::npos) << "no text follows when reports are left out";
    EXPECT_NE(images_only.find("name=\"Image 4\""), std::string::npos);
}

TEST_F(Word_Report_Package, ALockedTargetIsRetriedOrLeftAsItWas)
{
    Capture_Four();
    const std::string docx = tmp.dir() + "report.docx";
    std::ofstream(docx) << "old document";
    // The number of renames still to be refused. The hook holds this and `failure` by reference,
    // so setting them again later steers the hook already installed.
    int refusals = 1;
    TAtomic_Write_Hooks hooks;
    int failure = EBUSY;
    // Stands in for the step that puts the finished file in place of the target: it returns 0 for
    // success or an error number, and after the refusals does the real rename.
    hooks.Rename = [&](const std::string& from, const std::string& to) {
        if (refusals > 0) {
            --refusals;
            return failure;
        }
        return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
    };
    const TAtomic_Write_Hooks before = Set_Atomic_Write_Hooks(hooks);
    auto old_document = [&] {
        std::ifstream in(docx);
        std::stringstream s;
        s << in.rdbuf();
        return s.str() == "old document";
    };

    // Retry answered yes: written the second time.
    std::vector<int> asked;
    EXPECT_EQ(Write_Word_Report(docx, false, true, true, [&](const std::string& f, int code) {
                  EXPECT_EQ(f, docx);
                  asked.push_back(code);
                  return true;
              }),
              4);
    // One question was asked, and the hook's EBUSY reached the callback as code 32.
    EXPECT_EQ(asked, std::vector<int>{32});
    EXPECT_FALSE(old_document());

    // The retry above replaced the file, so the old content is put back for the three failures
    // that follow.
    std::ofstream(docx) << "old document";
    refusals = 1;
    // Answering no to the retry ends the command with EAbort rather than with an error message.
    EXPECT_THROW(Write_Word_Report(docx, false, true, true, [](const std::string&, int) { return false; }), EAbort);
    EXPECT_TRUE(old_document());

    refusals = 1;
    try {
        // Without a callback there is nobody to ask, so the first refusal becomes an error at
        // once.
        Write_Word_Report(docx, false, true, true);
        ADD_FAILURE() << "written";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message().rfind("Cannot save report \"" + docx + "\". Close the document in Word, LibreOffice", 0), 0u);
    }
    failure = EIO;
    refusals = 1;
    try {
        // The callback would agree to a retry, and with the single refusal used up a second
        // attempt would succeed and reach ADD_FAILURE. The exception therefore shows that EIO is
        // not treated as a lock and never gets a retry.
        Write_Word_Report(docx, false, true, true, [](const std::string&, int) { return true; });
        ADD_FAILURE() << "written";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find("(Windows error " + std::to_string(EIO) + "). The existing document has not been changed."),
                  std::string::npos)
            << e.Message();
    }
    EXPECT_TRUE(old_document());
    // Puts back the hooks that were in force before, so that later writes are not sent through
    // lambdas holding this test's locals.
    Set_Atomic_Write_Hooks(before);
}

}  // namespace
