/*
 * Exercises the TAskii text reader from splitting a line into words, through number parsing and
 * file loading, to the way bad fields are reported. A loaded text stands before its first line, so
 * MoveNext has to be called before anything is read. A field that cannot be read raises a
 * question: No lets the reading continue with a zero, false or blank value, and Yes throws
 * EParserError. Scripted dialogs supply these answers and must be set up before the read that
 * triggers them. The questions are plain messages until Devavu is created and task dialogs
 * afterwards.
 */
#include "core/Conversions.h"
#include "platform/DialogScript.h"
#include "settings/Askii.h"
#include "settings/ui/Devavu.h"
#include "tests/core/UserLocale.h"
#include "tests/settings/Settings_Env.h"

#include <cmath>

namespace {

// RemoveComments is set after the load and still takes effect, because the line is split into vals
// by MoveNext.
std::vector<std::string> Words(const std::string& line, char16_t delim, bool remove_comments = true)
{
    TAskii a;
    a.LoadFromStrings({line}, "words.txt", delim);
    a.RemoveComments = remove_comments;
    EXPECT_TRUE(a.MoveNext());
    return a.vals;
}

double Read_R(const std::string& word)
{
    TAskii a;
    a.LoadFromStrings({word}, "r.txt", 0);
    a.MoveNext();
    return a.R();
}

using W = std::vector<std::string>;

}  // namespace

TEST(Askii, WordsQuotesCommentsAndSeparators)
{
    // A comma keeps empty words, even after a trailing comma, whereas a run of blanks counts as
    // one separator.
    EXPECT_EQ(Words("a,,b", u','), (W{"a", "", "b"}));
    EXPECT_EQ(Words("a,", u','), (W{"a", ""}));
    EXPECT_EQ(Words("a   b", 0), (W{"a", "b"}));
    EXPECT_EQ(Words("a\tb", 0), (W{"a", "b"})) << "delimiter 0: the tab became a blank at load";
    EXPECT_EQ(Words("a\tb", u' '), (W{"a", "b"})) << "a blank delimiter also ends words at tabs";
    EXPECT_EQ(Words("x y {a note}", u' '), (W{"x", "y"}));
    EXPECT_EQ(Words("x y {note}", u' ', false), (W{"x", "y", "{note}"}));
    EXPECT_EQ(Words("x,y,{a note}", u',', false), (W{"x", "y", "{a note}"})) << "the braced note as a third word";
    EXPECT_EQ(Words("\"two words\" 3", u' '), (W{"two words", "3"}));
    // Inside quotes a doubled quote stands for one quote character, and the single quote before
    // the comma closes the word.
    EXPECT_EQ(Words("\"say \"\"hi\"\"\",2", u','), (W{"say \"hi\"", "2"}));
    EXPECT_EQ(Words("\"open to the end", u' '), (W{"open to the end"}));
    // A leading colon leaves the line without words, yet MoveNext still succeeds on it, as the
    // helper checks.
    EXPECT_EQ(Words(":a b c", u' '), W{});
    EXPECT_EQ(Words("", u' '), W{});
    EXPECT_EQ(Words("  a\x01 b\x07  ", u' '), (W{"a", "b"})) << "control characters dropped, the line trimmed";

    TAskii a;
    a.LoadFromStrings({"one two three four five", "", "last"}, "/some/where/cards.txt", 0);
    EXPECT_EQ(a.LineNo(), -1);
    ASSERT_TRUE(a.MoveNext());
    // Command returns the word in upper case and uses it up, so the next read gives "two".
    EXPECT_EQ(a.Command(), "ONE");
    EXPECT_EQ(a.S(), "two");
    EXPECT_EQ(a.ToEOL(), "three four five");
    EXPECT_EQ(a.S(), "three") << "ToEOL consumes nothing";
    // Columns count from 1 and include both ends: "one" takes 1 to 3, the blank 4 and "two" 5 to
    // 7.
    EXPECT_EQ(a.S(5, 7), "two") << "a column read";
    EXPECT_EQ(a.S(), "four") << "a column read consumes no word";
    EXPECT_EQ(a.S(), "five");
    EXPECT_EQ(a.S(), "");
    EXPECT_EQ(a.Command(), "");
    a.SetMode(pmPosition);
    ASSERT_TRUE(a.MoveNext());
    ASSERT_TRUE(a.MoveNext());
    EXPECT_EQ(a.Current(), "last");
    EXPECT_EQ(a.S(1, 2), "la") << "columns work in the position mode";
    EXPECT_FALSE(a.MoveNext());
    EXPECT_EQ(a.LineNo(), 2);
}

TEST(Askii, NumberForms)
{
    // The locale is fixed because "3/1/2024" and "1,024.5" depend on its date order and thousands
    // separator.
    User_Locale en(QLocale(QLocale::English, QLocale::UnitedStates));
    TScriptedDialogs script;
    struct Case {
        const char* word;
        double value;
    };
    // Bearings become azimuths: N45W is 360 - 45 = 315 and S45E is 180 - 45 = 135. Minutes are
    // sixtieths, so 45 degrees 30 minutes is 45.5, and a minus sign covers the whole angle. A time
    // is a fraction of a day and an offset is taken off: 12:00 at +06:00 is 06:00, or 0.25. The
    // string literals are split after the degree sign because a hex escape would otherwise swallow
    // the digits that follow.
    const Case cases[] = {
        {"N45E", 45},           {"N45W", 315},         {"S45E", 135},          {"S45W", 225},
        {"45\xC2\xB0" "30'0\"", 45.5}, {"-45\xC2\xB0" "30'0\"", -45.5}, {"45\xC3\xB8" "15'0\"", 45.25},
        {"-45D30M0S", -45.5},   {"12.5W", -12.5},      {"12.5n", 12.5},        {"-", -1e26},
        {".5", 0.5},            {"5.", 5},             {"-2.25", -2.25},       {"1,024.5", 1024.5},
        {"3/1/2024", Encode_Date(2024, 3, 1)},
        {"*2024-03-01T12:00:00Z", Encode_Date(2024, 3, 1) + 0.5},
        {"*2024-03-01T12:00:00+06:00", Encode_Date(2024, 3, 1) + 0.25},
        {"*2024-03-01T06:00:00", Encode_Date(2024, 3, 1) + 0.25},
    };
    for (const Case& c : cases) EXPECT_NEAR(Read_R(c.word), c.value, 1e-9) << c.word;
    EXPECT_TRUE(script.Asked().empty()) << "every form parsed";
    // Without the progress window the question is a message of the dialog service.
    script.Expect(TDialogKind::dkMessage, "Attempting to read Double number. ", mrNo)
        .Expect(TDialogKind::dkMessage, "Attempting to read Double number. '13/45/2024' is not a valid date", mrNo);
    EXPECT_EQ(Read_R("NxE"), 0);
    EXPECT_EQ(Read_R("13/45/2024"), 0);
    script.Verify();
}

TEST(Askii, CardDecksAndLoads)
{
    TempFolder tmp;
    const std::string card(80, 'A');
    // The text is 80 + 79 + 1 + 1 = 161 characters. C sits in the last column of the second card
    // and D in the first of the third, so a cut that is off by one would show.
    Write_Bytes(tmp.file("deck.txt"), card + std::string(79, 'B') + "C" + "D");
    TAskii a;
    a.LoadFromFile(tmp.file("deck.txt"), true, u' ');
    ASSERT_EQ(a.Count(), 3u) << "161 characters without line breaks are three cards";
    EXPECT_EQ(a.fList[0], card);
    EXPECT_EQ(a.fList[1], std::string(79, 'B') + "C");
    EXPECT_EQ(a.fList[2], "D");

    // The leading byte order mark must not end up in the first word. The 90 characters exceed a
    // card's width but stay whole because the text has line breaks, and the final CR LF adds no
    // empty line.
    Write_Bytes(tmp.file("lines.txt"), "\xEF\xBB\xBFx\ty\r\n" + std::string(90, 'z') + "\r\n");
    a.LoadFromFile(tmp.file("lines.txt"), true, u' ');
    ASSERT_EQ(a.Count(), 2u) << "a text with CR LF keeps its lines";
    ASSERT_TRUE(a.MoveNext());
    EXPECT_EQ(a.vals, (W{"x", "y"})) << "the tab is kept and still ends a word";
    EXPECT_EQ(a.Current(), "x\ty");

    // A lone CR, a lone LF and a CR LF pair each end one line.
    Write_Bytes(tmp.file("mixed.txt"), "a\rb\nc\r\n\xF8");
    a.LoadFromFile(tmp.file("mixed.txt"));
    EXPECT_EQ(a.fList, (W{"a", "b", "c", "\xC3\xB8"})) << "bytes that are no UTF-8 read as Latin-1";
    EXPECT_THROW(a.LoadFromFile(tmp.file("missing.txt")), EFOpenError);
}

class Askii_Report : public Settings_Env {};

TEST_F(Askii_Report, ThroughTheProgressWindowYesAbortsAndBatchModeGoesOn)
{
    User_Locale en(QLocale(QLocale::English, QLocale::UnitedStates));
    Create_Devavu(Shipped_Tables() + "rock.err", tmp.file("config/Vantrel_Log.txt"));
    TScriptedDialogs script;
    TAskii a;
    // The empty first line makes the first read fail for want of a word. The report shows the file
    // name without its folders.
    a.LoadFromStrings({"", "7 x q"}, "/data/in/block.txt", 0);
    a.MoveNext();
    script.Expect(TDialogKind::dkTask, "Missing Double number.", mrNo);
    EXPECT_EQ(a.R("Depth"), 0);
    const std::string first = script.Asked().back().Text;
    // The window's memo shows the message's CR LF pairs as its lines.
    EXPECT_EQ(first, "Missing Double number. - Bad \"Depth\" field.\n File = block.txt Line Number = 0\n"
                     " Line Contents = --><--\n\nDo you want to abort?");
    a.MoveNext();
    EXPECT_EQ(a.I("Count"), 7);
    // A word that fails is still used up: "x" fails as an integer, "q" as a boolean, and nothing
    // is left for the character.
    script.Expect(TDialogKind::dkTask, "Attempting to read Integer. - Bad \"Size\" field.", mrNo)
        .Expect(TDialogKind::dkTask, "Reading boolean (Y/N) field", mrNo)
        .Expect(TDialogKind::dkTask, "Missing character.", mrNo);
    EXPECT_EQ(a.I("Size"), 0);
    EXPECT_FALSE(a.B());
    EXPECT_EQ(a.C(), U' ');
    EXPECT_NE(script.Asked().back().Text.find("Line Contents = -->7 x q<--"), std::string::npos);
    EXPECT_EQ(script.Asked()[2].Text.find("Bad"), std::string::npos) << "no field name, no field part";

    a.LoadFromStrings({"12 N4x5E"}, "block.txt", 0);
    a.MoveNext();
    EXPECT_EQ(a.R(), 12);
    // Yes turns the same kind of failure into an exception, whose text leaves out the field, file
    // and line shown in the dialog.
    script.Expect(TDialogKind::dkTask, "Attempting to read Double number. ", mrYes);
    try {
        a.R("Azimuth");
        ADD_FAILURE() << "Yes aborts the reading";
    } catch (const EParserError& e) {
        EXPECT_EQ(e.Message(), "Attempting to read Double number. ") << "the reader's message alone";
    }
    script.Verify();

    // An empty name: error 1025, nothing loaded, the earlier lines kept.
    script.Expect(TDialogKind::dkTask, "No File Name Given", mrOk);
    a.LoadFromFile("");
    EXPECT_EQ(a.fFilename, "");
    EXPECT_EQ(a.LineNo(), -1);
    EXPECT_EQ(a.Count(), 1u);
    script.Verify();

    // Batch mode: only logged, and the reading goes on.
    Devavu->batch_mode = true;
    // No answer is scripted for this bad word, since batch mode asks nothing and yields 0 as a No
    // would.
    a.LoadFromStrings({"q"}, "block.txt", 0);
    a.MoveNext();
    EXPECT_EQ(a.R("Depth"), 0);
    EXPECT_EQ(script.Pending(), 0u);
    Free_Devavu();
}
