// PDF bookmarks by incremental update: a three-page PDF made with QPdfWriter gets two
// bookmarks, passes qpdf --check and shows its outline and destinations to pypdf; the old bytes
// stay in front, the old catalog's entries are carried over, titles are escaped (UTF-16BE when
// not ASCII), names follow the name rules; the refusals; the point link key.

#include "core/Pdf_Bookmarks.h"

#include "tests/core/Image_Test_Support.h"
#include "tests/core/TempFolder.h"
#include "tests/common/Outside_Tools.h"

#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace {

std::string Three_Pages(const TempFolder& tmp)
{
    const std::string file = tmp.file("log.pdf");
    QPdfWriter writer(QString::fromStdString(file));
    QPainter p(&writer);
    for (int i = 0; i < 3; ++i) {
        // The writer starts with a page already open, so only the second and third need a new one.
        if (i) writer.newPage();
        p.drawText(100, 100, QString("Page %1").arg(i + 1));
    }
    // Ending the painter makes the writer finish the file, which callers read as soon as they have
    // the path.
    p.end();
    return file;
}

// Outline titles with their page numbers, then the destination names, as pypdf reads them. The
// names are PDF name objects: some pypdf versions give them with their leading slash, some
// without, so the slash goes.
std::string Pypdf_Outline(const std::string& file)
{
    // The file arrives as sys.argv[1], so its path needs no quoting inside the script. Page
    // numbers count from 0, and the names are sorted so that their order in the PDF does not
    // matter.
    return Run_Tool(VN_PYTHON3, {"-c",
                                 "import sys, pypdf\n"
                                 "r = pypdf.PdfReader(sys.argv[1])\n"
                                 "for o in r.outline: print(o.title, r.get_destination_page_number(o))\n"
                                 "names = [str(k) for k in r.named_destinations.keys()]\n"
                                 "print(sorted(k[1:] if k.startswith('/') else k for k in names))\n",
                                 file})
        .Output;
}

}  // namespace

TEST(PdfBookmarks, ThreePagesTwoBookmarksReadByQpdfAndPypdf)
{
    TempFolder tmp;
    const std::string file = Three_Pages(tmp);
    const std::string before = Read_Bytes(file);
    // A leftover text shows that success also clears the error.
    std::string error = "stale";
    // Keys and titles run in parallel, one pair for each page from the first on. The titles hold
    // parentheses, a backslash and non-ASCII letters, so both ways of writing a PDF string are
    // used.
    ASSERT_TRUE(Add_Pdf_Bookmarks(file, {"VN_X1p000_Y2p000", "VN_X3p000_Ym4p000"},
                                  {"Well (A) \\ 1", "Br\xc3\xbcnnen \xe2\x82\xac"}, error))
        << error;
    EXPECT_EQ(error, "");
    const std::string after = Read_Bytes(file);
    ASSERT_GT(after.size(), before.size());
    // An incremental update only appends: the old bytes must stay identical, since the old xref
    // offsets still point into them.
    EXPECT_EQ(after.substr(0, before.size()), before);
    // Parentheses and backslashes delimit or escape PDF strings, so each gets a backslash in
    // front.
    EXPECT_NE(after.find("/Title (Well \\(A\\) \\\\ 1)"), std::string::npos);
    // FEFF marks UTF-16BE, then each character takes two bytes: the UTF-8 bytes C3 BC become 00FC
    // and E2 82 AC become 20AC.
    EXPECT_NE(after.find("/Title <FEFF0042007200FC006E006E0065006E002020AC>"), std::string::npos);
    // The previous startxref is the new trailer's /Prev; the new startxref names the xref line.
    const std::size_t old_sx = before.rfind("startxref");
    // Ten skips the nine letters of startxref and one line-end byte; stoul passes over further
    // white space and stops after the digits.
    const std::string old_offset = std::to_string(std::stoul(before.substr(old_sx + 10)));
    EXPECT_NE(after.find("/Prev " + old_offset + "\r\n"), std::string::npos) << old_offset;
    // Searched from the end, because the old startxref is still in the file. The keyword and its
    // CR LF are the 11 characters skipped next.
    const std::size_t new_sx = after.rfind("startxref\r\n");
    const std::size_t xref_at = std::stoul(after.substr(new_sx + 11));
    EXPECT_EQ(after.substr(xref_at, 6), "xref\r\n");

    if (Have_Outside_Tool("qpdf")) {
        const TTool_Run check = Run_Tool("qpdf", {"--check", file});
        EXPECT_EQ(check.Exit, 0) << check.Output;
    }
    if (Have_Outside_Python({"pypdf"}, "python3-pypdf")) {
        EXPECT_EQ(Pypdf_Outline(file), "Well (A) \\ 1 0\nBr\xc3\xbcnnen \xe2\x82\xac 1\n"
                                       "['VN_X1p000_Y2p000', 'VN_X3p000_Ym4p000']\n");
    }
}

TEST(PdfBookmarks, KeysStandForMissingTitlesAndNamesAreEscaped)
{
    TempFolder tmp;
    const std::string file = Three_Pages(tmp);
    std::string error;
    // There are four keys for three pages and no titles: the surplus key is dropped without an
    // error, and the keys serve as titles.
    ASSERT_TRUE(Add_Pdf_Bookmarks(file, {"one", "two words", "3", "four"}, {}, error)) << error;
    const std::string after = Read_Bytes(file);
    // A space would end a PDF name, so it is written as # and its hex code, 20.
    EXPECT_NE(after.find("/two#20words ["), std::string::npos);
    EXPECT_EQ(after.find("/four ["), std::string::npos) << "only three pages";
    if (Have_Outside_Tool("qpdf")) {
        EXPECT_EQ(Run_Tool("qpdf", {"--check", file}).Exit, 0);
    }
    if (Have_Outside_Python({"pypdf"}, "python3-pypdf")) {
        // pypdf decodes the name again, so the escape does not show here, and '3' sorts before the
        // letters.
        EXPECT_EQ(Pypdf_Outline(file), "one 0\ntwo words 1\n3 2\n['3', 'one', 'two words']\n");
    }
}

TEST(PdfBookmarks, OldCatalogEntriesAreCarriedOver)
{
    TempFolder tmp;
    // A small file by hand: the catalog holds /Lang and /ViewerPreferences, no /Info.
    std::string pdf = "%PDF-1.4\n";
    std::vector<std::size_t> at;
    // Notes the offset before appending, so at[i] belongs to object i + 1. The objects must
    // therefore be added in the order of their numbers.
    auto obj = [&](const std::string& text) {
        at.push_back(pdf.size());
        pdf += text;
    };
    obj("1 0 obj\n<< /Type /Catalog /Pages 2 0 R /Lang (en-GB) /ViewerPreferences << /HideToolbar true >> >>\nendobj\n");
    obj("2 0 obj\n<< /Type /Pages /Kids [3 0 R] /Count 1 >>\nendobj\n");
    obj("3 0 obj\n<< /Type /Page /Parent 2 0 R /MediaBox [0 0 100 100] >>\nendobj\n");
    const std::size_t xref = pdf.size();
    // Four entries: the free entry 0 that every table starts with, then the three objects.
    pdf += "xref\n0 4\n0000000000 65535 f \n";
    for (std::size_t a : at) {
        char buf[32];
        // An xref entry is exactly 20 bytes: ten digits, a space, five digits, a space, the letter
        // n and a two-byte line end, here space and newline.
        std::snprintf(buf, sizeof buf, "%010zu 00000 n \n", a);
        pdf += buf;
    }
    // Size is the highest object number plus one, so an update can number its new objects from 4.
    pdf += "trailer\n<< /Size 4 /Root 1 0 R >>\nstartxref\n" + std::to_string(xref) + "\n%%EOF\n";
    Write_Bytes(tmp.file("hand.pdf"), pdf);
    std::string error;
    ASSERT_TRUE(Add_Pdf_Bookmarks(tmp.file("hand.pdf"), {"only"}, {"Only"}, error)) << error;
    const std::string after = Read_Bytes(tmp.file("hand.pdf"));
    // Only the appended part is searched; the old catalog in front holds the same entries and
    // would match by itself.
    const std::string update = after.substr(pdf.size());
    EXPECT_NE(update.find("/Lang (en-GB)\r\n"), std::string::npos) << update;
    EXPECT_NE(update.find("/ViewerPreferences << /HideToolbar true >>\r\n"), std::string::npos) << update;
    // The old trailer names no /Info, so the update must not refer to one.
    EXPECT_EQ(update.find("/Info"), std::string::npos);
    // A single bookmark is both the first and the last item of the outline, so both references
    // name the same object.
    EXPECT_NE(update.find("/First 6 0 R\r\n/Last 6 0 R"), std::string::npos) << update;
    // The search names an object reference because the update's trailer has a /Prev of its own,
    // followed by an offset.
    EXPECT_EQ(update.find("/Prev 5 0 R"), std::string::npos) << "one item has neither /Prev nor /Next";
    EXPECT_EQ(update.find("/Next"), std::string::npos);
    if (Have_Outside_Tool("qpdf")) {
        const TTool_Run check = Run_Tool("qpdf", {"--check", tmp.file("hand.pdf")});
        EXPECT_EQ(check.Exit, 0) << check.Output;
    }
}

TEST(PdfBookmarks, RefusalsLeaveTheFileUntouched)
{
    TempFolder tmp;
    const std::string good = Read_Bytes(Three_Pages(tmp));
    // Each row gets one step further through the file than the one before and fails at the next
    // missing part. The row with "11 0 obj" holds the text "1 0 obj" inside it, which must not
    // pass for object 1. The last row uses a good file, so the empty key list is its only fault.
    const struct {
        std::string bytes;
        std::vector<std::string> keys;
        const char* error;
    } cases[] = {
        {"%PDF-1.4\nno trailer here", {"a"}, "Unable to find PDF trailer."},
        {"trailer << /Size 3 >> startxref x", {"a"}, "Unable to find PDF startxref."},
        {"trailer << /Size 3 >> startxref 10", {"a"}, "Unable to find PDF catalog."},
        {"trailer << /Root 1 0 R >> startxref 10", {"a"}, "Unable to find PDF object count."},
        {"11 0 obj << >> endobj trailer << /Root 1 0 R /Size 3 >> startxref 10", {"a"},
         "Unable to read PDF catalog object."},
        {"1 0 obj << /Type /Catalog >> endobj trailer << /Root 1 0 R /Size 3 >> startxref 10", {"a"},
         "Unable to find PDF pages object."},
        {"1 0 obj << /Pages 2 0 R >> endobj trailer << /Root 1 0 R /Size 3 >> startxref 10", {"a"},
         "Unable to read PDF pages object."},
        {"1 0 obj << /Pages 2 0 R >> endobj 2 0 obj << /Kids [] >> endobj trailer << /Root 1 0 R /Size 3 >> "
         "startxref 10",
         {"a"}, "Unable to read PDF page list."},
        {good, {}, "No coordinate bookmark keys were supplied."},
    };
    for (const auto& c : cases) {
        Write_Bytes(tmp.file("x.pdf"), c.bytes);
        std::string error;
        EXPECT_FALSE(Add_Pdf_Bookmarks(tmp.file("x.pdf"), c.keys, {}, error)) << c.error;
        // The exact text shows which step refused, not just that one did.
        EXPECT_EQ(error, c.error);
        // A refusal must come before anything is written, so the file is still byte for byte what
        // went in.
        EXPECT_EQ(Read_Bytes(tmp.file("x.pdf")), c.bytes);
    }
    std::string error;
    EXPECT_FALSE(Add_Pdf_Bookmarks(tmp.file("missing.pdf"), {"a"}, {}, error));
    // The text for an unreadable file is left open; it only has to be there.
    EXPECT_FALSE(error.empty());
}

TEST(PdfBookmarks, PointLinkKey)
{
    // Three decimals, with p in place of the decimal point and m in front of a negative number, so
    // the key holds only letters, digits and underscores.
    EXPECT_EQ(Point_Link_Key(1234.5, -20), "VN_X1234p500_Ym20p000");
    // 0.0004 rounds to 0.000, and a million is written out in full, without an exponent.
    EXPECT_EQ(Point_Link_Key(0.0004, 1e6), "VN_X0p000_Y1000000p000");
}
