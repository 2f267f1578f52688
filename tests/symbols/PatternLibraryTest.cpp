// The pattern library file: exact round trips (checked by xmllint), numbering on load, failed
// loads, padding and copying, the program's library and its setting, and tile drawing.

#include "Symbols_Env.h"

#include "settings/Settings.h"
#include "symbols/Table_Paths.h"

#include <QProcess>

#include <filesystem>

namespace {

// A library of three patterns: 0 and 2 empty, 1 with a line and a filled circle.
void Three_Patterns(TPatternList& lib)
{
    // The argument is the highest index wanted, not a count, so 2 gives three patterns.
    lib.PadPatterns(2);
    TPatternLst* p = lib.Items(1);
    auto* l = new TPatLine(p);
    l->AddPoint({0, 0});
    l->AddPoint({300, 300});
    l->LineWidth = 2;
    p->Add(l);
    auto* c = new TPatCircle(p);
    c->FillStyle = fsSolid;
    c->AddPoint({100, 100});
    c->AddPoint({200, 200});
    p->Add(c);
}

// The library comes from the caller, who can then check what a failed load left in it.
std::string Load_Failure(TPatternList& lib, const std::string& file)
{
    try {
        lib.LoadFromFile(file, false);
    } catch (const Exception& e) {
        return e.Message();
    }
    return "";
}

// The numbers are out of order and leave gaps, so a loader that went by position would put both
// patterns in the wrong place.
const char* const Two_Children = R"(<?xml version="1.0"?>
<PATTERNS version="1.0">
  <PATTERN PINDEX="5"><RECT><VERTICES><VERTEX X="0" Y="0"/><VERTEX X="10" Y="10"/></VERTICES></RECT></PATTERN>
  <PATTERN PINDEX="1"><LINE><VERTICES><VERTEX X="0" Y="0"/><VERTEX X="10" Y="10"/></VERTICES></LINE></PATTERN>
</PATTERNS>
)";

} // namespace

class PatternLibrary : public Symbols_Env {};

TEST_F(PatternLibrary, SavedLibraryReloadsAndSavesToTheSameBytes)
{
    TPatternList lib;
    Three_Patterns(lib);
    const std::string file = tmp.file("three.vavuz");
    ASSERT_TRUE(lib.SaveToFile(file));
    EXPECT_EQ(lib.Filename(), file);

    // Starting at -1 means that a 0 afterwards was set by the tool's run. With --noout, xmllint
    // prints nothing for a well-formed file.
    int rc = -1;
    EXPECT_EQ(Run_Tool("xmllint", {"--noout", QString::fromStdString(file)}, &rc), "");
    EXPECT_EQ(rc, 0);
    // XPath counts from 1, so the third PATTERN element carries index 2.
    EXPECT_EQ(Run_Tool("xmllint", {"--xpath", "string(//PATTERN[3]/@PINDEX)", QString::fromStdString(file)}), "2");
    EXPECT_EQ(Run_Tool("xmllint", {"--xpath", "count(//PATTERN[@PINDEX='1']/*)", QString::fromStdString(file)}), "2");
    const std::string bytes = Read_Bytes(file);
    // A search backwards from position 0 can match only at the start, so this tests a prefix.
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"yes\"?>\n<PATTERNS version=\"1.0\">", 0), 0u);

    TPatternList back;
    EXPECT_EQ(back.LoadFromFile(file, false), 3);
    EXPECT_TRUE(back.Items(0)->Empty());
    EXPECT_EQ(back.Items(1)->Count(), 2);
    EXPECT_TRUE(back.Items(2)->Empty());
    EXPECT_EQ(back.Items(1)->Size, QPoint(300, 300));
    const std::string again = tmp.file("again.vavuz");
    back.SaveToFile(again);
    // Equal bytes cover all that is written, including attributes and layout that the counts above
    // would not notice.
    EXPECT_EQ(Read_Bytes(again), bytes);

    TMemoryStream stream;
    EXPECT_TRUE(back.SaveToStream(stream));
    EXPECT_EQ(stream.ToString(), bytes);
    TPatternList fromStream;
    EXPECT_EQ(fromStream.LoadFromStream(stream), 3);
    // A library read from a stream has no file behind it, so its file name stays empty.
    EXPECT_EQ(fromStream.Filename(), "");
}

// The shipped file must already have the exact layout the writer produces, or saving it unchanged
// would alter its bytes.
TEST_F(PatternLibrary, InstalledLibraryRoundTripsExactly)
{
    const std::string installed = Shipped_Tables() + Installed_Pattern_Library;
    TPatternList lib;
    const int n = lib.LoadFromFile(installed, false);
    EXPECT_GT(n, 12);
    const std::string copy = tmp.file("copy.VaVuz");
    lib.SaveToFile(copy);
    EXPECT_EQ(Read_Bytes(copy), Read_Bytes(installed));
}

TEST_F(PatternLibrary, PatternNumbersBeyondTheChildCountAreKept)
{
    const std::string file = tmp.file("sparse.vavuz");
    Write_Bytes(file, Two_Children);
    TPatternList lib;
    // The count follows the highest number, 5 + 1 = 6, although the file has just two children.
    // The numbers between them become empty patterns.
    EXPECT_EQ(lib.LoadFromFile(file, false), 6);
    EXPECT_TRUE(lib.Items(0)->Empty());
    EXPECT_EQ(lib.Items(1)->Items(0)->gType, gxLine);
    for (int i = 2; i <= 4; ++i) EXPECT_TRUE(lib.Items(i)->Empty());
    EXPECT_EQ(lib.Items(5)->Items(0)->gType, gxRect);

    // Saving writes every number, so nothing of the file is lost.
    lib.SaveToFile(file);
    TPatternList back;
    EXPECT_EQ(back.LoadFromFile(file, false), 6);
    EXPECT_EQ(back.NonEmptyCount(), 2);
    EXPECT_EQ(back.LastNonEmptyIndex(), 5);
}

// Neither "01" nor "-1" counts as an index, and reading "01" as 1 would bring in its line. The
// highest usable number asks for two patterns, but the three children set the count to 3.
TEST_F(PatternLibrary, IndicesThatAreNotPlainNumbersAreNotRead)
{
    const std::string file = tmp.file("odd.vavuz");
    Write_Bytes(file, R"(<PATTERNS>
      <PATTERN PINDEX="01"><LINE><VERTICES><VERTEX X="0" Y="0"/><VERTEX X="1" Y="1"/></VERTICES></LINE></PATTERN>
      <PATTERN PINDEX="-1"><LINE><VERTICES><VERTEX X="0" Y="0"/><VERTEX X="1" Y="1"/></VERTICES></LINE></PATTERN>
      <PATTERN PINDEX="1"/>
    </PATTERNS>)");
    TPatternList lib;
    EXPECT_EQ(lib.LoadFromFile(file, false), 3);
    EXPECT_EQ(lib.NonEmptyCount(), 0);
}

// The message depends on the kind of file: a short one for the library's own extension, a longer
// one with the pattern number and cause for another extension, and a separate one for the old
// format.
TEST_F(PatternLibrary, FailedLoadsNameTheFileKindAndKeepTheLibrary)
{
    TPatternList lib;
    Three_Patterns(lib);
    const std::string legacy = tmp.file("old.PAT");
    Write_Bytes(legacy, std::string(206, '\0'));
    EXPECT_EQ(Load_Failure(lib, legacy), "Could not open the Pattern file, this looks like the old style 'pat' file. ");

    const std::string bad_element = tmp.file("bad.VaVuz");
    // Pattern 0 is readable and the error comes in pattern 1. The library must therefore not be
    // replaced piece by piece while the file is being read.
    Write_Bytes(bad_element, R"(<PATTERNS><PATTERN PINDEX="0"/><PATTERN PINDEX="1"><TEXT/></PATTERN></PATTERNS>)");
    EXPECT_EQ(Load_Failure(lib, bad_element), "Could not open the Pattern file");

    const std::string other = tmp.file("bad.xml");
    Write_Bytes(other, R"(<PATTERNS><PATTERN PINDEX="0"><TEXT/></PATTERN></PATTERNS>)");
    EXPECT_EQ(Load_Failure(lib, other), "Could not open the Pattern file, please ensure it is a 'VaVuz' file. \r"
                                        "pattern 0 : Unable to load pattern - invalid name [TEXT]");

    ASSERT_EQ(lib.Count(), 3);
    EXPECT_EQ(lib.Items(1)->Count(), 2);
    // The name is still empty, so a failed load does not leave the library pointing at a file it
    // did not read.
    EXPECT_EQ(lib.Filename(), "");

    // A missing file is an empty library.
    EXPECT_EQ(lib.LoadFromFile(tmp.file("none.vavuz"), false), 0);
}

TEST_F(PatternLibrary, PaddingAndCopying)
{
    TPatternList lib;
    Three_Patterns(lib);
    // Padding only adds: asking for index 1 leaves the three patterns alone, while index 10 brings
    // the count to 11.
    lib.PadPatterns(1);
    EXPECT_EQ(lib.Count(), 3);
    lib.PadPatterns(10);
    EXPECT_EQ(lib.Count(), 11);
    EXPECT_EQ(lib.LastNonEmptyIndex(), 1);

    TPatternList empty;
    empty.PadPatterns(3);
    // With no filled pattern there is no last index, and -1 stands for that.
    EXPECT_EQ(empty.LastNonEmptyIndex(), -1);
    // The source index comes before the target index. The target gets the elements with their
    // widths and extent, and the source keeps its own.
    empty.CopyPatternFrom(lib, 1, 3);
    ASSERT_EQ(empty.Items(3)->Count(), 2);
    EXPECT_EQ(empty.Items(3)->Items(0)->LineWidth, 2);
    EXPECT_EQ(empty.Items(3)->Size, QPoint(300, 300));
    EXPECT_EQ(lib.Items(1)->Count(), 2);
}

TEST_F(PatternLibrary, ProgramLibraryFollowsItsSetting)
{
    // An empty setting means the installed library, which the setting then names.
    TPatternList& installed = Global_Pattern_List();
    EXPECT_GT(installed.Count(), 12);
    EXPECT_EQ(Get_Pattern_Table_Path(), Shipped_Tables() + Installed_Pattern_Library);

    TPatternList mine;
    Three_Patterns(mine);
    const std::string file = tmp.file("Mine.vavuz");
    mine.SaveToFile(file);
    // Changing the setting loads nothing by itself; the next call to Global_Pattern_List does.
    Set_Pattern_Table_Path(file);
    EXPECT_EQ(Global_Pattern_List().Count(), 3);
    // A reload fills the same object again, so references taken earlier stay valid but show the
    // new patterns.
    EXPECT_EQ(&Global_Pattern_List(), &installed);

    // A setting that names a missing file is reported and the loaded library stays.
    const std::string missing = tmp.file("Gone.vavuz");
    Set_Pattern_Table_Path(missing);
    try {
        Global_Pattern_List();
        // Reached only if the call above returns. The try block is used because the text of the
        // message matters as well as the exception.
        ADD_FAILURE() << "no error for a missing library";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "Pattern file [" + missing + "] is missing.");
    }
    EXPECT_EQ(installed.Count(), 3);
    EXPECT_EQ(installed.Filename(), file);

    // The reference named installed must not be used from here on. The setting still names the
    // missing file, so the next call throws and leaves no library behind.
    Free_Global_Pattern_List();
    EXPECT_THROW(Global_Pattern_List(), Exception);
    EXPECT_FALSE(Global_Pattern_List_Exists());
}

TEST_F(PatternLibrary, TilesFollowTheSizeFactorAndResolution)
{
    // One pattern whose extent is the full frame: a rectangle outline along its edges.
    TPatternList lib;
    lib.PadPatterns(3);
    auto* r = new TPatRect(lib.Items(3));
    r->AddPoint({0, 0});
    r->AddPoint({1500, 1500});
    lib.Items(3)->Add(r);

    QImage img = White_Image(200, 200);
    QPainter p(&img);
    // Colours are given with red in the lowest byte, so 0x0000FF draws red, which is qRgb(255, 0,
    // 0) in the image.
    lib.Draw_Pattern(&p, New_Pattern_Rec(3, 3, 0xFFFFFF, 0x0000FF, 1), {0, 0, 200, 200}, false, true, 96, 96);
    p.end();
    // Tiles of round(1500 x 96 x 3 x 0.1 / 500) = 86 pixels: outlines at 0..85 and 86..171.
    for (int x : {0, 85, 86, 171, 172})
        EXPECT_EQ(img.pixel(x, 40), qRgb(255, 0, 0)) << x;
    // Both points lie inside a tile: 40 in the first, 130 in the second, away from the outlines.
    EXPECT_TRUE(Is_White(img, 40, 40));
    EXPECT_TRUE(Is_White(img, 130, 130));
}

TEST_F(PatternLibrary, BackgroundBorderAndNumbersOutOfRange)
{
    TPatternList lib;
    Three_Patterns(lib);
    auto draw = [&](const Pattern_Rec& rec, bool border) {
        QImage img = White_Image(40, 40);
        // Black differs from the colours tested for the background and border, so an untouched
        // pixel can be told from a painted one.
        img.fill(Qt::black);
        QPainter p(&img);
        lib.Draw_Pattern(&p, rec, {10, 10, 30, 30}, border, true, 96, 96);
        return img;
    };
    // Thickness -1 keeps what was there; 0 paints the background.
    EXPECT_EQ(draw(New_Pattern_Rec(0, 3, 0x00FF00, 0, -1), false).pixel(20, 20), qRgb(0, 0, 0));
    EXPECT_EQ(draw(New_Pattern_Rec(0, 3, 0x00FF00, 0, 0), false).pixel(20, 20), qRgb(0, 255, 0));
    // Numbers outside the library draw the background and border only.
    for (int number : {-1, 3, 500}) {
        const QImage img = draw(New_Pattern_Rec(number, 3, 0xFFFFFF, 0xFF0000, 1), true);
        EXPECT_EQ(img.pixel(10, 10), qRgb(0, 0, 255)) << number;
        // The rectangle ends at 30, and its last painted row and column are 29.
        EXPECT_EQ(img.pixel(29, 29), qRgb(0, 0, 255)) << number;
        EXPECT_EQ(img.pixel(20, 20), qRgb(255, 255, 255)) << number;
        EXPECT_EQ(img.pixel(30, 30), qRgb(0, 0, 0)) << number;  // right and bottom lie outside
    }
}
