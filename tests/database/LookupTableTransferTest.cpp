/*
 * Checks how rock types travel between a project's LithType table and tab files, keyword files or
 * another project's database. Text lines become TGeoUnit records, which a merge writes to the
 * table; a chooser settles pattern conflicts, and a final callback accepts or refuses the whole
 * import. The tests drive the merge directly with scripted choices, and then the menu-level
 * functions with scripted dialogs, which have to be queued before the call that asks. Dumps of the
 * whole table, taken before and after, show that a cancelled, failed or refused import changes
 * nothing.
 */
#include "database/Lookup_Table_Imports.h"
#include "database/Lookup_Table_Transfer.h"

#include "platform/DialogScript.h"
#include "platform/Exceptions.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/core/TempFolder.h"
#include "tests/database/DbTestEnv.h"

#include <gtest/gtest.h>

#include <QString>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The type table as project databases define it.
constexpr const char* kLithType =
    "CREATE TABLE \"LithType\" (\"LithTypeId\" INTEGER PRIMARY KEY, \"Name\" NVARCHAR(50) NOT NULL COLLATE nocase,"
    " \"PatternTypeId\" INT NULL DEFAULT (0), \"PatternSize\" FLOAT NULL DEFAULT (1), \"PatternThick\" INT NULL DEFAULT (1),"
    " \"Background\" INT NULL DEFAULT (16777215), \"Foreground\" INT NULL DEFAULT (0), \"FillPercent\" INT NULL DEFAULT (100),"
    " \"Density\" FLOAT NULL, \"ShowInLegend\" BIT NOT NULL DEFAULT (1), \"GValue\" FLOAT NULL, \"HK\" FLOAT NULL, \"VK\" FLOAT NULL);"
    "CREATE UNIQUE INDEX \"LithType_Name\" ON \"LithType\" (\"Name\" ASC)";

// A chooser that records its questions and gives the answers in turn (the last one again).
struct TScripted_Chooser {
    std::vector<TPattern_Answer> answers;
    std::vector<std::string> asked;
    // The returned function holds a pointer to this object, so the object has to outlive the merge
    // that calls it.
    TPattern_Chooser Get()
    {
        return [this](const std::string& name, const Pattern_Rec&, const Pattern_Rec&) {
            asked.push_back(name);
            // With no answers given, the default answer is returned; the question is still
            // recorded.
            if (answers.empty()) return TPattern_Answer{};
            const TPattern_Answer a = answers.front();
            // The last answer is kept, so one entry can serve any number of questions.
            if (answers.size() > 1) answers.erase(answers.begin());
            return a;
        };
    }
};

class LookupTableTransfer : public ::testing::Test {
protected:
    TempFolder tmp;
    TFDConnection c;
    // The highest G-value so far, handed to the merge and raised by it; starting at 10, the first
    // new type without a value gets 11.
    double maxG = 10;

    void SetUp() override { Open(c, tmp.file("Project.sqlite")); }

    // Static and given its connection, so that a test can set up a second project database with
    // the same table.
    static void Open(TFDConnection& conn, const std::string& file)
    {
        conn.Params().SetDriverID("SQLite");
        conn.Params().SetDatabase(file);
        conn.Open();
        conn.ExecSQL(kLithType);
    }
    // The pattern is given as number/size/background/foreground/thickness, the form used in tab
    // files; the key is left to the database.
    void Add(const std::string& name, const std::string& pattern, int fill, double density, double g, bool show = true)
    {
        Pattern_Rec p{};
        p.SetPattern(pattern);
        c.ExecSQL("INSERT INTO LithType (Name, PatternTypeId, PatternSize, Background, Foreground, PatternThick, FillPercent,"
                  " Density, GValue, ShowInLegend) VALUES (:a, :b, :c, :d, :e, :f, :g, :h, :i, :j)",
                  {name, p.Number, p.Size, p.Background, p.Foreground, p.Thickness, fill, density, g, show});
    }
    // Every row in Name order, every column, as text.
    std::string Dump()
    {
        // Sorting by the unique name makes two dumps comparable whatever order the rows were
        // written in, and the key column shows a row that was deleted and inserted again.
        std::unique_ptr<TDataSet> rs;
        c.ExecSQL("SELECT * FROM LithType ORDER BY Name", rs);
        std::string out;
        for (rs->First(); !rs->Eof(); rs->Next()) {
            for (int i = 0; i < rs->FieldCount(); ++i) out += rs->Fields()[i].AsString() + "|";
            out += "\n";
        }
        return out;
    }
    TVariant Value(const std::string& name, const std::string& column)
    {
        // The value is bound as a parameter, while the column name is joined into the text. The
        // Name column compares without regard to case, so "sand" finds "Sand".
        return c.ExecSQLScalar("SELECT \"" + column + "\" FROM LithType WHERE Name = :n", {name});
    }
    std::unique_ptr<TFDQuery> Query()
    {
        auto q = std::make_unique<TFDQuery>(&c);
        // G-value order is also the order in which the exports below write their lines.
        q->SetSQL("SELECT * FROM LithType ORDER BY GValue");
        q->Open();
        return q;
    }
    // By default there is no chooser and the changes are accepted; passing false for accept plays
    // a user who answers No at the end.
    bool Merge(const std::vector<TGeoUnit>& units, const TPattern_Chooser& chooser = {}, bool accept = true)
    {
        return Merge_Geo_Units(c, "LithType", units, maxG, chooser, [accept] { return accept; });
    }
    // The target holds pointers to the fixture's connection and maximum and to the caller's
    // dataset, so it must not outlive them.
    TLookup_Table_Target Target(TDataSet* ds)
    {
        TLookup_Table_Target t;
        t.Conn = &c;
        t.Type_Table = "LithType";
        t.Data_Table = "Lithology";
        t.Name_Title = "Litho Type";
        t.Project_Folder = tmp.dir();
        t.DataSet = ds;
        t.MaxGValue = &maxG;
        return t;
    }
};

}   // namespace

TEST(LookupTableLines, TabLinesReadEveryFieldAndTheirDefaults)
{
    // A G-value that is missing or empty reads as -1, which the merge takes as not given, but an
    // unreadable one ("z") reads as 1. Other unreadable or missing parts fall back to pattern
    // 1/3/16777215/0/1, fill 100 and density 1. The size 50 is cut to 10, and the quoted name is
    // trimmed and its doubled quotes made single.
    struct Case {
        const char* line;
        const char* name;
        int number;
        double size;
        int background, foreground, thickness, percent;
        double density, g;
    } cases[] = {
        {"Sand\t5/1.5/16777215/0/1\t80\t2.65\t", "Sand", 5, 1.5, 16777215, 0, 1, 80, 2.65, -1},
        {"Sand\t5/1.5/16777215/0/1\t80\t2.65\t7\t", "Sand", 5, 1.5, 16777215, 0, 1, 80, 2.65, 7},
        {"  \"Silty \"\"Sand\"\"\"  \t2/3/255/65280/2\t50", "Silty \"Sand\"", 2, 3, 255, 65280, 2, 50, 1.0, -1},
        {"Clay\tjunk\tx\ty\tz", "Clay", 1, 3.0, 16777215, 0, 1, 100, 1.0, 1.0},
        {"Peat\t7/50/1/2/3", "Peat", 7, 10.0, 1, 2, 3, 100, 1.0, -1},
        {"Gravel", "Gravel", 1, 3.0, 16777215, 0, 1, 100, 1.0, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.line);
        const TGeoUnit u = Parse_Tab_Line(k.line);
        EXPECT_EQ(u.Name, k.name);
        EXPECT_EQ(u.Pattern, (Pattern_Rec{k.number, k.size, k.background, k.foreground, k.thickness}));
        EXPECT_EQ(u.Percent, k.percent);
        EXPECT_DOUBLE_EQ(u.Rock_Density, k.density);
        EXPECT_DOUBLE_EQ(u.GValue, k.g);
        // Tab lines carry no legend flag, so each type read is marked as shown.
        EXPECT_TRUE(u.Show);
    }
}

TEST(LookupTableLines, KeywordLinesTakeFillFromTheFifthPartAndIgnoreTheGValue)
{
    // After the foreground 255 come fill 80, Y, thickness 2 and G-value 7. The thickness therefore
    // sits in the seventh part, not the fifth as in tab files; the 7 is dropped and the G-value
    // stays -1.
    const TGeoUnit u = Parse_Keyword_Line("SANDSTONE\t5/1.5/16777215/255/80/Y/2/7");
    EXPECT_EQ(u.Name, "SANDSTONE");
    EXPECT_EQ(u.Pattern, (Pattern_Rec{5, 1.5, 16777215, 255, 2}));
    EXPECT_EQ(u.Percent, 80);
    EXPECT_DOUBLE_EQ(u.Rock_Density, 1.0);
    EXPECT_DOUBLE_EQ(u.GValue, -1.0);

    // This line ends after the fill, so the thickness falls back to 1.
    const TGeoUnit shortLine = Parse_Keyword_Line("SILT\t3/2/0/0/60");
    EXPECT_EQ(shortLine.Percent, 60);
    EXPECT_EQ(shortLine.Pattern.Thickness, 1);

    // The version in the header may differ and text may follow it, but the opening bracket is
    // required.
    EXPECT_TRUE(Is_Keyword_Header("<KEY99>"));
    EXPECT_TRUE(Is_Keyword_Header("<KEY2.0> exported"));
    EXPECT_FALSE(Is_Keyword_Header("KEY99"));
}

TEST(LookupTableLines, DigitsOfANewNameGiveItsPattern)
{
    // Number 0 stands for a pattern without a number, the case in which the digits are used.
    const Pattern_Rec none{0, 3.0, 16777215, 0, 1};
    const Pattern_Rec clay = Pattern_From_Name_Digits("123 Clay", none);
    EXPECT_EQ(clay.Number, 12);
    // From the digits 123 come the number 12 and the fraction 0.23; 0.23 * 16777215 is 3858759.45,
    // cut to 3858759.
    EXPECT_EQ(clay.Foreground, static_cast<TColor>(std::trunc(0.23 * 16777215)));
    // A name without digits, or a pattern that already has a number, comes back unchanged.
    EXPECT_EQ(Pattern_From_Name_Digits("Clay", none), none);
    const Pattern_Rec numbered{4, 3.0, 16777215, 0, 1};
    EXPECT_EQ(Pattern_From_Name_Digits("123 Clay", numbered), numbered);
}

TEST_F(LookupTableTransfer, NewTypesGetTheNextGValueUnlessTheLineGivesOne)
{
    // From a maximum of 10, Sand gets 11. Silt brings its own 7, which does not move the maximum,
    // so Clay gets 12.
    ASSERT_TRUE(Merge({Parse_Tab_Line("Sand\t5/1.5/16777215/0/1\t80\t2.65\t"), Parse_Tab_Line("Silt\t6/2/0/0/1\t70\t1.9\t7"),
                       Parse_Tab_Line("Clay\t7/1/0/0/1")}));
    EXPECT_EQ(Value("Sand", "GValue").AsFloat(), 11);
    EXPECT_EQ(Value("Silt", "GValue").AsFloat(), 7);
    EXPECT_EQ(Value("Clay", "GValue").AsFloat(), 12);
    EXPECT_EQ(maxG, 12);
    EXPECT_EQ(Value("Sand", "PatternTypeId").AsInteger(), 5);
    EXPECT_EQ(Value("Sand", "PatternSize").AsFloat(), 1.5);
    EXPECT_EQ(Value("Sand", "Background").AsInteger(), 16777215);
    EXPECT_EQ(Value("Sand", "FillPercent").AsInteger(), 80);
    EXPECT_EQ(Value("Sand", "Density").AsFloat(), 2.65);

    // 123 Clay has neither pattern number nor foreground: its digits give them.
    ASSERT_TRUE(Merge({Parse_Tab_Line("123 Clay\t0/1/16777215/0/1")}));
    EXPECT_EQ(Value("123 Clay", "PatternTypeId").AsInteger(), 12);
    EXPECT_EQ(Value("123 Clay", "Foreground").AsInteger(), static_cast<int>(std::trunc(0.23 * 16777215)));

    // A name past 80 characters is stored cut, and the next import of it finds that type.
    const std::string longName(90, 'x');
    ASSERT_TRUE(Merge({Parse_Tab_Line(longName + "\t1/1/0/0/1\t10")}));
    ASSERT_TRUE(Merge({Parse_Tab_Line(longName + "\t1/1/0/0/1\t20")}));
    EXPECT_EQ(Value(longName.substr(0, 80), "FillPercent").AsInteger(), 20);
    EXPECT_EQ(c.ExecSQLScalar("SELECT COUNT(*) FROM LithType WHERE Name LIKE 'xxx%'").AsInteger(), 1);
}

TEST_F(LookupTableTransfer, AnEqualPatternUpdatesTheOtherFieldsWithoutAsking)
{
    // The stored row equals the line in all five pattern parts, thickness 2 included, and differs
    // in fill, density, legend flag and the case of the name.
    Add("Sand", "5/1.5/16777215/0/2", 40, 2.0, 3, false);
    TScripted_Chooser chooser;
    ASSERT_TRUE(Merge({Parse_Keyword_Line("sand\t5/1.5/16777215/0/80/Y/2/99")}, chooser.Get()));
    EXPECT_TRUE(chooser.asked.empty());
    EXPECT_EQ(Value("sand", "FillPercent").AsInteger(), 80);
    // Keyword lines have no density, so the default 1.0 replaces the stored 2.0.
    EXPECT_EQ(Value("sand", "Density").AsFloat(), 1.0);
    EXPECT_EQ(Value("sand", "ShowInLegend").AsInteger(), 1);
    EXPECT_EQ(Value("sand", "GValue").AsFloat(), 3);   // the stored one
    EXPECT_EQ(c.ExecSQLScalar("SELECT COUNT(*) FROM LithType").AsInteger(), 1);
}

TEST_F(LookupTableTransfer, TheChoosersForAllAnswerDecidesEveryFurtherConflict)
{
    // The answer's flags are, in order, cancel the import, keep the stored pattern, and apply to
    // all further conflicts.
    struct Case {
        const char* what;
        TPattern_Answer answer;
        int expected_number;   // of the names not asked about
    } cases[] = {
        {"replace for all", {false, false, true}, 9},
        {"keep for all", {false, true, true}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The cases share one table, so it is emptied and filled again; each stored number 1 then
        // conflicts with the imported 9.
        c.ExecSQL("DELETE FROM LithType");
        Add("A", "1/1/0/0/1", 100, 1, 1);
        Add("B", "1/1/0/0/1", 100, 1, 2);
        Add("C", "1/1/0/0/1", 100, 1, 3);
        TScripted_Chooser chooser;
        chooser.answers = {k.answer};
        ASSERT_TRUE(Merge({Parse_Tab_Line("A\t9/1/0/0/1"), Parse_Tab_Line("B\t9/1/0/0/1"), Parse_Tab_Line("C\t9/1/0/0/1")},
                          chooser.Get()));
        // One question for A settles B and C too.
        EXPECT_EQ(chooser.asked, std::vector<std::string>{"A"});
        for (const char* n : {"A", "B", "C"}) EXPECT_EQ(Value(n, "PatternTypeId").AsInteger(), k.expected_number) << n;
    }

    // Without the for-all box every conflict is asked, each answer for its own name.
    c.ExecSQL("DELETE FROM LithType");
    Add("A", "1/1/0/0/1", 100, 1, 1);
    Add("B", "1/1/0/0/1", 100, 1, 2);
    TScripted_Chooser each;
    // Replace for A, then keep for B, so A ends with 9 and B stays at 1.
    each.answers = {{false, false, false}, {false, true, false}};
    ASSERT_TRUE(Merge({Parse_Tab_Line("A\t9/1/0/0/1"), Parse_Tab_Line("B\t9/1/0/0/1")}, each.Get()));
    EXPECT_EQ(each.asked, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(Value("A", "PatternTypeId").AsInteger(), 9);
    EXPECT_EQ(Value("B", "PatternTypeId").AsInteger(), 1);
}

TEST_F(LookupTableTransfer, AnImportStoppedHalfWayLeavesTheTableAsItWas)
{
    Add("Sand", "1/1/0/0/1", 100, 1, 1);
    Add("Clay", "1/1/0/0/1", 100, 1, 2);
    const std::string before = Dump();
    // The order matters: Silt is new and is inserted first, then Sand and Clay each conflict, so
    // there is work to undo when the import stops at Clay.
    const std::vector<TGeoUnit> units{Parse_Tab_Line("Silt\t3/1/0/0/1\t50"), Parse_Tab_Line("Sand\t4/1/0/0/1\t60"),
                                      Parse_Tab_Line("Clay\t5/1/0/0/1\t70")};

    // Cancel at the second conflict, after an insert and an update.
    TScripted_Chooser cancel;
    // The first answer replaces Sand's pattern, the second cancels at Clay.
    cancel.answers = {{false, false, false}, {true, true, false}};
    try {
        Merge(units, cancel.Get());
        // Reached only if the merge returns normally; a cancel has to arrive as an exception,
        // unlike the user's No, which returns false.
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), Import_Cancelled_Message);
    }
    EXPECT_EQ(Dump(), before);

    // A database error at the last record.
    c.ExecSQL("CREATE TRIGGER NoClay BEFORE UPDATE ON LithType WHEN NEW.Name = 'Clay' BEGIN SELECT RAISE(ABORT, 'no clay'); END");
    // In SQLite, RAISE(ABORT) undoes just the failing statement, so the rows already written for
    // Silt and Sand go away only if the merge rolls back its transaction.
    EXPECT_THROW(Merge(units), EDatabaseError);
    EXPECT_EQ(Dump(), before);

    // The user's No to accepting the changes.
    c.ExecSQL("DROP TRIGGER NoClay");
    EXPECT_FALSE(Merge(units, {}, false));
    EXPECT_EQ(Dump(), before);
    // A transaction left open would make the dumps look right on this connection while the work
    // was still pending.
    EXPECT_FALSE(c.InTransaction());
}

TEST_F(LookupTableTransfer, TabRoundTripKeepsEveryFieldAndAsksNothing)
{
    // The rows cover values that a text round trip could lose: a hidden type, an accented name,
    // the sizes 0.35 and 10 (the upper limit), and a fractional G-value.
    Add("Sand", "5/1.5/16777215/0/1", 80, 2.65, 1, false);
    Add("Grès fin", "12/0.35/255/8421504/3", 35, 2.4, 2.5);
    Add("Clay", "7/10/0/65535/1", 100, 1.8, 30);
    const std::string file = tmp.file("Lithology.tab");
    {
        // The block ends the query before the table is changed below.
        auto q = Query();
        Export_Tab_File(file, *q);
    }
    // The file does not hold the legend flag and an import sets it to 1, so it is cleared before
    // both dumps; otherwise that column alone would make them differ.
    c.ExecSQL("UPDATE LithType SET ShowInLegend = 0");
    const std::string before = Dump();
    TScripted_Chooser chooser;
    ASSERT_TRUE(Merge(Read_Tab_File(file), chooser.Get()));
    EXPECT_TRUE(chooser.asked.empty());
    c.ExecSQL("UPDATE LithType SET ShowInLegend = 0");
    EXPECT_EQ(Dump(), before);
    // Every type of the file is in the legend after the import.
    ASSERT_TRUE(Merge(Read_Tab_File(file)));
    EXPECT_EQ(c.ExecSQLScalar("SELECT COUNT(*) FROM LithType WHERE ShowInLegend = 1").AsInteger(), 3);
}

TEST_F(LookupTableTransfer, TabFileIsUtf8WithItsMarkAndReadsAsTabSeparatedText)
{
    Add("Grès", "5/1.5/16777215/0/1", 80, 2.65, 1);
    Add("Clay", "7/2/0/65535/1", 100, 1.8, 2);
    const std::string file = tmp.file("Lithology.tab");
    auto q = Query();
    Export_Tab_File(file, *q);
    const std::string bytes = Read_Bytes(file);
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    // Rows come in G-value order, Grès before Clay. A tab also follows the G-value, which gives
    // each line an empty sixth field, and lines end in CR LF.
    EXPECT_EQ(bytes.substr(3), "Grès\t5/1.5/16777215/0/1\t80\t2.65\t1\t\r\nClay\t7/2/0/65535/1\t100\t1.8\t2\t\r\n");

    REQUIRE_PYTHON();
    std::string out;
    // Python's csv module serves as an independent reader: utf-8-sig removes the mark, and
    // newline='' leaves the line ends to the csv reader.
    ASSERT_TRUE(Run_Python(tmp.file("check.py"),
                           "import csv, sys\n"
                           "raw = open(sys.argv[0].replace('check.py', 'Lithology.tab'), 'rb').read()\n"
                           "assert raw[:3] == b'\\xef\\xbb\\xbf', raw[:3]\n"
                           "rows = list(csv.reader(open(sys.argv[0].replace('check.py', 'Lithology.tab'), encoding='utf-8-sig',"
                           " newline=''), delimiter='\\t'))\n"
                           "assert rows == [['Gr\\u00e8s', '5/1.5/16777215/0/1', '80', '2.65', '1', ''],"
                           " ['Clay', '7/2/0/65535/1', '100', '1.8', '2', '']], rows\n"
                           "print('ok')\n",
                           out))
        << out;
}

TEST_F(LookupTableTransfer, KeywordRoundTripThroughAnAsciiFile)
{
    Add("Grès", "5/1.5/16777215/0/2", 80, 2.65, 4);
    Add("Clay", "7/2/0/65535/1", 60, 1.8, 5);
    const std::string file = tmp.file("x.txt");
    {
        auto q = Query();
        Export_Keyword_File(file, *q);
    }
    // A .txt file is plain ASCII: names are put in capitals and è becomes "?". The name is changed
    // for good, so the import below creates a type called GR?S.
    EXPECT_EQ(Read_Bytes(file), "<KEY99>\r\nGR?S\t5/1.5/16777215/0/80/Y/2/4\r\nCLAY\t7/2/0/65535/60/Y/1/5\r\n");

    c.ExecSQL("DELETE FROM LithType");
    // With the maximum set to 1 the types get 2 and 3, which tells these apart from the 4 and 5
    // written in the file.
    maxG = 1;
    ASSERT_TRUE(Merge(Read_Keyword_File(file)));
    EXPECT_EQ(Value("GR?S", "PatternThick").AsInteger(), 2);
    EXPECT_EQ(Value("GR?S", "FillPercent").AsInteger(), 80);
    EXPECT_EQ(Value("CLAY", "Foreground").AsInteger(), 65535);
    EXPECT_EQ(Value("CLAY", "FillPercent").AsInteger(), 60);
    // The 1.8 was never written, so the type comes back with the default density.
    EXPECT_EQ(Value("CLAY", "Density").AsFloat(), 1.0);
    EXPECT_EQ(Value("GR?S", "GValue").AsFloat(), 2);
    EXPECT_EQ(Value("CLAY", "GValue").AsFloat(), 3);
}

TEST_F(LookupTableTransfer, KeywordRoundTripThroughADvkeyFileKeepsUnicode)
{
    Add("Grès", "5/1.5/16777215/0/2", 80, 2.65, 4);
    const std::string file = tmp.file("Lith.DVKEY");
    {
        auto q = Query();
        Export_Keyword_File(file, *q);
    }
    // The extension counts in capitals too and selects UTF-8 with its mark and the KEY2.0 header;
    // è is now capitalised to È instead of being lost.
    EXPECT_EQ(Read_Bytes(file), "\xEF\xBB\xBF<KEY2.0>\r\nGRÈS\t5/1.5/16777215/0/80/Y/2/4\r\n");
    const std::vector<TGeoUnit> units = Read_Keyword_File(file);
    ASSERT_EQ(units.size(), 1u);
    // The mark has to be skipped on reading, as it stands in front of the header that identifies
    // the file.
    EXPECT_EQ(units[0].Name, "GRÈS");
    EXPECT_EQ(units[0].Pattern, (Pattern_Rec{5, 1.5, 16777215, 0, 2}));
    EXPECT_EQ(units[0].Percent, 80);
}

TEST_F(LookupTableTransfer, FilesThatCannotBeReadAreRefusedByName)
{
    struct Case {
        const char* what;
        const char* contents;   // null: no file
        bool keyword;
        const char* message;
    } cases[] = {
        {"missing tab file", nullptr, false, "does not exist"},
        {"missing keyword file", nullptr, true, "does not exist"},
        {"keyword file without header", "SAND\t1/1/0/0/100/Y/1/1\r\n", true, "is not a valid Dravel Key Word file."},
        {"keyword header alone", "<KEY99>\r\n", true, "is not a valid Dravel Key Word file."},
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // A new name for each case keeps a "missing" case from finding a file written by another.
        const std::string file = tmp.file("in" + std::to_string(++n) + ".txt");
        if (k.contents) Write_Bytes(file, k.contents);
        try {
            if (k.keyword) Read_Keyword_File(file);
            else Read_Tab_File(file);
            ADD_FAILURE() << "no exception";
        } catch (const Exception& e) {
            // The message has to name the file as well as the reason. A header with no types after
            // it is refused just like a file with no header.
            EXPECT_NE(e.Message().find(file), std::string::npos) << e.Message();
            EXPECT_NE(e.Message().find(k.message), std::string::npos) << e.Message();
        }
    }
}

TEST_F(LookupTableTransfer, MenuImportsAskToAcceptAndReportReadErrorsWithoutAsking)
{
    Add("Sand", "1/1/0/0/1", 100, 1, 1);
    auto q = Query();
    const TLookup_Table_Target target = Target(q.get());
    const std::string file = tmp.file("in.tab");
    // The blank line between the two types has to be skipped: the stored Sand plus Silt and Peat
    // make the three rows expected below.
    Write_Bytes(file, "\xEF\xBB\xBFSilt\t3/1/0/0/1\t50\r\n\r\nPeat\t4/1/0/0/1\t60\r\n");
    const std::string before = Dump();
    {
        // The question comes with the editor's rows showing the import, its controls enabled.
        struct TWatch : IDialogResponder {
            // The starting values -1 and true fail the checks below if the question is never
            // asked.
            TDataSet* ds = nullptr;
            int rows = -1;
            bool disabled = true;
            // Installs itself as the responder on construction and puts the previous one back on
            // destruction, so the scripted dialogs further down are not affected.
            IDialogResponder* previous = Set_Dialog_Responder(this);
            ~TWatch() override { Set_Dialog_Responder(previous); }
            TDialogAnswer Answer(const TDialogQuestion& q) override
            {
                EXPECT_EQ(q.Text, "Accept changes?");
                // Counted while the question is still open: the rows are already visible although
                // the import can yet be undone.
                rows = ds->RecordCount();
                disabled = ds->ControlsDisabled();
                return TDialogAnswer{mrNo};
            }
        } watch;
        // Has to be set before the import starts, because Answer reads the dataset through this
        // pointer.
        watch.ds = q.get();
        EXPECT_FALSE(Import_Tab_File(target, file));
        EXPECT_EQ(watch.rows, 3);
        EXPECT_FALSE(watch.disabled);
    }
    EXPECT_EQ(Dump(), before);
    // After a No the editor's dataset has to be read again too, or it would go on showing the
    // undone rows.
    EXPECT_EQ(q->RecordCount(), 1);
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Accept changes?", mrYes);
        EXPECT_TRUE(Import_Tab_File(target, file));
        dialogs.Verify();
    }
    EXPECT_EQ(q->RecordCount(), 3);   // the editor's dataset shows the import

    // An unreadable file: its error, and no question about changes.
    const std::string bad = tmp.file("Folder.tab");
    // A folder with a file's name exists but cannot be read as one, which makes it a different
    // failure from the missing file tried next to it.
    std::filesystem::create_directories(bad);
    for (const std::string& f : {bad, tmp.file("missing.tab")}) {
        TScriptedDialogs dialogs;
        // The error, recognised by the path in it, is the one dialog in the script; no answer to
        // "Accept changes?" is supplied.
        dialogs.Expect(TDialogKind::dkMessage, f, mrOk);
        EXPECT_FALSE(Import_Tab_File(target, f));
        dialogs.Verify();
        EXPECT_EQ(dialogs.Asked().front().DlgType, mtError);
    }
    // A cancel at the chooser: the message, everything rolled back.
    const std::string after = Dump();
    // A copy that differs just in its chooser; it still points to the same connection, dataset and
    // maximum.
    TLookup_Table_Target cancelling = target;
    cancelling.Chooser = [](const std::string&, const Pattern_Rec&, const Pattern_Rec&) { return TPattern_Answer{true, true, false}; };
    // New is inserted before Sand's 1 meets the imported 9 and the chooser cancels, so the
    // rollback has a row to remove.
    Write_Bytes(file, "New\t1/1/0/0/1\r\nSand\t9/1/0/0/1\r\n");
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Import cancelled by user.", mrOk);
        EXPECT_FALSE(Import_Tab_File(cancelling, file));
        dialogs.Verify();
    }
    EXPECT_EQ(Dump(), after);
}

TEST_F(LookupTableTransfer, AFailedExportWriteIsReported)
{
    Add("Sand", "1/1/0/0/1", 100, 1, 1);
    auto q = Query();
    const std::string file = tmp.file("no such folder/Lithology.tab");
    // The export does not create the missing folder; it raises the write error to its caller.
    EXPECT_THROW(Export_Tab_File(file, *q), EWriteError);
    EXPECT_THROW(Export_Keyword_File(tmp.file("no such folder/x.dvkey"), *q), EWriteError);
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, file, mrOk);
    // This variant turns the same failure into an error message and a false result, so a menu
    // command need not catch anything.
    EXPECT_FALSE(Export_Tab_File_Reported(Target(q.get()), file));
    dialogs.Verify();
    EXPECT_EQ(dialogs.Asked().front().DlgType, mtError);
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(LookupTableTransfer, ChoosersStartInTheProjectFolderWithTheNamedTitles)
{
    Add("Sand", "1/1/0/0/1", 100, 1, 1);
    auto q = Query();
    TScriptedDialogs dialogs;
    // The dialogs are answered in the order queued: the save chooser gets a path, the open chooser
    // is cancelled.
    dialogs.Expect(TDialogKind::dkSaveFile, "Choose a Dravel Key Word filename for Litho Types", Saved_As(tmp.file("out.dvkey")));
    dialogs.Expect(TDialogKind::dkOpenFile, "Choose a VN Tab file of Litho Types", mrCancel);
    std::string file;
    ASSERT_TRUE(Choose_Keyword_File_To_Export(Target(q.get()), file));
    // Takes the path that the chooser stored in file.
    EXPECT_TRUE(Export_Keyword_File_Reported(Target(q.get()), file));
    EXPECT_FALSE(Choose_Tab_File_To_Import(Target(q.get()), file));
    dialogs.Verify();
    const TDialogQuestion& asked = dialogs.Asked().front();
    EXPECT_EQ(asked.InitialDir, tmp.dir());
    // The keyword chooser suggests the type table's name, the tab chooser the data table's, hence
    // Lithology.tab below.
    EXPECT_EQ(asked.Value, "LithType.dvkey");
    EXPECT_EQ(asked.DefaultExt, "dvkey");
    EXPECT_EQ(dialogs.Asked().back().Value, "Lithology.tab");
    // The mark's three bytes and the eight of "<KEY2.0>" make 11.
    EXPECT_EQ(Read_Bytes(tmp.file("out.dvkey")).substr(0, 11), "\xEF\xBB\xBF<KEY2.0>");
}

TEST_F(LookupTableTransfer, ProjectImportCopiesColumnsAndSkipsUnchangedPatterns)
{
    Add("Sand", "5/1/0/0/1", 40, 2.0, 3);
    Add("Clay", "6/1/0/0/1", 40, 2.0, 4);
    TFDConnection other;
    Open(other, tmp.file("Other.sqlite"));
    // The other project names this column differently, so its values 30 to 32 can arrive only if
    // the merge matches "G-Value" to GValue.
    other.ExecSQL("ALTER TABLE LithType RENAME COLUMN GValue TO \"G-Value\"");
    // One row for each case: sand has the stored pattern under a name in other case, Clay has a
    // different number, and Silt is new.
    other.ExecSQL("INSERT INTO LithType (LithTypeId, Name, PatternTypeId, PatternSize, PatternThick, Background, Foreground,"
                  " FillPercent, Density, ShowInLegend, \"G-Value\", HK) VALUES"
                  " (50, 'sand', 5, 1, 1, 0, 0, 90, 2.5, 0, 30, 1e-5),"
                  " (51, 'Clay', 8, 1, 1, 0, 0, 90, 2.5, 0, 31, 1e-6),"
                  " (52, 'Silt', 9, 2, 1, 255, 0, 90, 2.5, 0, 32, 1e-7)");
    TScripted_Chooser chooser;
    // Replace, without the for-all flag.
    chooser.answers = {{false, false, false}};
    ASSERT_TRUE(Merge_Project_Table(other, "LithType", c, "LithType", chooser.Get(), [] { return true; }));
    EXPECT_EQ(chooser.asked, std::vector<std::string>{"Clay"});
    // Sand's pattern is unchanged: nothing of it is copied.
    EXPECT_EQ(Value("Sand", "FillPercent").AsInteger(), 40);
    EXPECT_EQ(Value("Sand", "GValue").AsFloat(), 3);
    // Clay took the imported pattern and every other column.
    EXPECT_EQ(Value("Clay", "PatternTypeId").AsInteger(), 8);
    EXPECT_EQ(Value("Clay", "FillPercent").AsInteger(), 90);
    EXPECT_EQ(Value("Clay", "GValue").AsFloat(), 31);
    EXPECT_EQ(Value("Clay", "HK").AsFloat(), 1e-6);
    // Silt is new, with its own key.
    EXPECT_EQ(Value("Silt", "GValue").AsFloat(), 32);
    EXPECT_EQ(Value("Silt", "Background").AsInteger(), 255);
    // The source's key 52 is not carried over, since it could already belong to another type in
    // this table.
    EXPECT_NE(Value("Silt", "LithTypeId").AsInteger(), 52);
}

TEST(LookupTableStandards, ShippedTablesReadAsTypesWithUniqueNames)
{
    for (const std::string& name : Standard_Lithology_Files()) {
        SCOPED_TRACE(name);
        const std::string file = std::string(VN_TABLES_DIR) + "/" + name;
        EXPECT_EQ(Read_Bytes(file).substr(0, 3), "\xEF\xBB\xBF");
        const std::vector<TGeoUnit> units = Read_Tab_File(file);
        ASSERT_GE(units.size(), 4u);
        std::vector<std::string> names;
        for (const TGeoUnit& u : units) {
            EXPECT_FALSE(u.Name.empty());
            // size() counts UTF-8 bytes, so for accented names this is stricter than 50
            // characters.
            EXPECT_LE(u.Name.size(), 50u) << u.Name;   // the type tables' Name width
            // A line without a G-value would read as -1, so this also proves that each shipped
            // line gives one.
            EXPECT_GE(u.GValue, 1.0) << u.Name;
            EXPECT_GE(u.Pattern.Number, 1) << u.Name;
            // Names are compared in lower case because the type tables ignore case: two names
            // differing only in that would end up as one type. QString also folds accented
            // letters, which SQLite's nocase does not.
            for (const std::string& n : names) EXPECT_NE(QString::fromStdString(n).toLower(), QString::fromStdString(u.Name).toLower());
            names.push_back(u.Name);
        }
    }
}

TEST_F(LookupTableTransfer, ProjectImportOpensTheOtherProjectsDatabase)
{
    // A project is a folder with a System subfolder and a database that bears the folder's own
    // name.
    const std::string other = tmp.dir() + "Other/";
    std::filesystem::create_directories(other + "System");
    {
        TFDConnection o;
        Open(o, other + "Other.sqlite");
        // Columns not named here take the table's defaults, such as size 1 and fill 100.
        o.ExecSQL("INSERT INTO LithType (Name, PatternTypeId, GValue) VALUES ('Marl', 4, 9)");
    }
    auto q = Query();
    {
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, "Accept changes?", mrYes);
        EXPECT_TRUE(Import_From_Project_Folder(Target(q.get()), other));
        dialogs.Verify();
    }
    EXPECT_EQ(Value("Marl", "PatternTypeId").AsInteger(), 4);
    // The table was empty when the query was opened, so the one row shows that the dataset was
    // read again.
    EXPECT_EQ(q->RecordCount(), 1);

    // A project without the table: nothing, and nothing asked.
    const std::string empty = tmp.dir() + "Empty/";
    std::filesystem::create_directories(empty + "System");
    {
        // Set up by hand, because the fixture's Open would create the very table that has to be
        // absent.
        TFDConnection o;
        o.Params().SetDriverID("SQLite");
        o.Params().SetDatabase(empty + "Empty.sqlite");
        o.ExecSQL("CREATE TABLE StratType (StratTypeId INTEGER PRIMARY KEY, Name TEXT)");
    }
    // An empty script: the import has to return false without a question or a message.
    TScriptedDialogs none;
    EXPECT_FALSE(Import_From_Project_Folder(Target(q.get()), empty));
    none.Verify();
}
