/*
 * Checks the settings store against temporary project folders: typed reads, the defaults they
 * seed, the writers with their script lines, file names, user prefixes and saving to disk. A read
 * of a missing key stores the value it returns, so a read changes the store and the order of calls
 * in a test matters. Lower-case and other section names go to the project's settings, while "SYS"
 * goes to the application file. The fixture builds a fresh environment for each test but opens no
 * project, so a test that needs one opens it first. Logger, clock, number format and table opener
 * are set globally and put back by the test that changes them.
 */
#include "platform/ClientDataSet.h"
#include "platform/Field.h"
#include "settings/Color_Text.h"
#include "settings/System_Tables.h"
#include "Settings_Env.h"

#include "core/TextHelpers.h"
#include "settings/Clock.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using Store = Settings_Env;

// The directory iterator gives no fixed order, so comparing the result with a literal list is
// reliable for a single entry only.
std::vector<std::string> Names(const std::string& folder)
{
    std::vector<std::string> r;
    for (const auto& e : std::filesystem::directory_iterator(folder)) r.push_back(e.path().filename().string());
    return r;
}

// Tells a replaced file from an untouched one: a rename over the old name brings a new inode, a
// write in place keeps it.
ino_t Inode(const std::string& file)
{
    struct stat st {};
    // A file that cannot be examined gives 0, so two failed calls would compare as equal.
    return ::stat(file.c_str(), &st) == 0 ? st.st_ino : 0;
}

TEST_F(Store, MissingKeysAreSeededAndTheFileMatchesTheGoldenFile)
{
    // Only EXISTING is present, so the other reads of this section miss their key and go through
    // the seeding order.
    Open_Project("[GRIDMAP]\nEXISTING=1\n");

    // From "ProjectDefaults.ini" (UTF-8 with a byte-order mark, a value holding "=").
    EXPECT_DOUBLE_EQ(Read_Opt_Float("GRIDMAP", "CONTOUR_INTERVAL", 1.0), 2.5);
    // The bytes C3 B6 are the UTF-8 form of "ö". The value has its own "=", so a line is split at
    // its first one only.
    EXPECT_EQ(Read_Opt_String("GRIDMAP", "TITLE", "x"), "H\xC3\xB6he = top");
    // The built-in default wins over the caller and over the defaults file.
    EXPECT_EQ(Read_Opt_Int("GRIDMAP", "IDW_MAX_POINTS", 10), 64);
    // This and the next expected value contain the section name, so a built-in default can depend
    // on the section being read.
    EXPECT_EQ(Read_Opt_String("GRIDMAP", "OUTPUT_2D_FILE", ""), "GRIDMAP.Vn2D");
    EXPECT_EQ(Read_Opt_String("GRIDMAP", "GROUP_NAME", ""), "GRIDMAP");
    // Otherwise the caller's default, stored in its text form.
    EXPECT_TRUE(Read_Opt_Bool("GRIDMAP", "SHOW_LEGEND", true));
    EXPECT_DOUBLE_EQ(Read_Opt_Float("GRIDMAP", "ANGLE", 0.000001), 0.000001);
    EXPECT_EQ(Read_Opt_String("GRIDMAP", "EMPTY", ""), "");
    // A stored value beats the caller's default of 5 and is left as it is.
    EXPECT_EQ(Read_Opt_Int("GRIDMAP", "EXISTING", 5), 1);
    // Lower-case sys is a project section, seeded from "SystemDefaults.ini".
    EXPECT_TRUE(Read_Opt_Bool("sys", "AUTO_RESAMPLE", false));
    // Section names keep the caller's spelling only when the section is new.
    EXPECT_EQ(Read_Opt_String("gridmap", "LAYER", "Top"), "Top");

    // The seeded values have to be written out before the file's bytes can be compared.
    proj->UpdateProjectIniFile();
    // Comparing bytes also covers key order, spelling and line ends. A new read of a missing key
    // above this line therefore changes the file and needs a matching change in the golden file.
    EXPECT_EQ(Read_Bytes(project_folder + "System/Project.ini"),
              Read_Bytes(std::string(VN_TEST_DATA_DIR) + "/settings/Seeded_Project.ini"));
}

TEST_F(Store, SystemSectionLivesInTheApplicationFileAndIsSeededFromSystemDefaults)
{
    Open_Project("");
    // Empties what the fixture loaded, so that the following reads find no key and must seed it.
    dna->Global_INI->Clear();
    EXPECT_EQ(Read_Opt_Int("SYS", "LOG_FILE_LIFE", 1), 3);
    EXPECT_EQ(dna->Global_INI->ReadString("SYS", "LOG_FILE_LIFE", ""), "3");
    // SHOW_ERRORS is created as true without looking at the defaults file (which says 0).
    EXPECT_TRUE(Read_Opt_Bool("SYS", "SHOW_ERRORS", false));
    EXPECT_EQ(dna->Global_INI->ReadString("SYS", "SHOW_ERRORS", ""), "1");
    // The built-in project defaults do not apply to "SYS".
    EXPECT_EQ(Read_Opt_Int("SYS", "IDW_MAX_POINTS", 7), 7);
    // None of the reads above may leave a "SYS" section behind in the project's own settings.
    EXPECT_FALSE(proj->Ini()->SectionExists("SYS"));

    TScript_List lines;
    Write_Opt_Int(&lines, "SYS", "LOG_FILE_LIFE", 4);
    // The write above changed the settings in memory; this call brings them to the application
    // file that is read next.
    dna->Write_Global_INI();
    EXPECT_NE(Read_Bytes(dna->Global_INI_File).find("LOG_FILE_LIFE=4"), std::string::npos);
}

TEST_F(Store, WithoutAnOpenProjectReadsGiveTheDefaultAndWritesOnlyRecord)
{
    // The fixture creates the project object but Open_Project is not called, so there is no
    // settings file to read or seed.
    TScript_List lines;
    // The same read gives 64 with an open project. Here the built-in default is not consulted and
    // the caller's 10 comes back.
    EXPECT_EQ(Read_Opt_Int("GRIDMAP", "IDW_MAX_POINTS", 10), 10);
    EXPECT_EQ(Read_Opt_String("GRIDMAP", "TITLE", "x"), "x");
    Write_Opt_String(&lines, "GRIDMAP", "TITLE", "y");
    EXPECT_EQ(lines, TScript_List{"GRIDMAP TITLE y"});
    // The write left its line in the script but stored nothing, so the read still answers "x" and
    // not "y".
    EXPECT_EQ(Read_Opt_String("GRIDMAP", "TITLE", "x"), "x");
}

// Records the lines instead of writing them to standard error.
class Line_Recorder : public TConsoleLogger {
public:
    using ILogger::Add;
    // Overriding one Add hides the inherited overloads of that name, which is why the using
    // declaration above is needed.
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    std::vector<std::string> Lines;
};

// Results of the four kinds of read are widened to double so that one table can hold them; the
// integers used here fit exactly.
struct TypedReadCase {
    const char* key;
    std::function<double(const char* Key)> read;  // with the default 9 (true for Booleans)
    double value;                                  // what the read answers
    const char* error;                             // the error of malformed text, else null
};

TEST_F(Store, TypedReadsTakeEveryNumberFormAndCallMalformedTextAnErrorNamingTheKey)
{
    // The blanks around 7, the empty E and the decimal comma in F are deliberate inputs; tidying
    // them would remove the cases that depend on them.
    Open_Project("[A]\nN=abc\nI1=1.0\nI2=2.5\nI3= 7 \nH=$10\nX=0x1F\nE=\nB1=True\nB2=2\nB0=0\nF=1,5\n"
                 "F2=2.5e3\nC1=$FF\nC2=Red\nC3=Mauve\n");
    // The default 9 differs from the well-formed values in the file, so a result of 9 shows that
    // the default was taken.
    const auto Int = [](const char* k) { return double(Read_Opt_Int("A", k, 9)); };
    // The default is true, so "True" answers 1 through the default and B0 is the row that proves a
    // stored value is used. The 2 in B2 shows that a number other than 1 also counts as true.
    const auto Bool = [](const char* k) { return double(Read_Opt_Bool("A", k, true)); };
    const auto Float = [](const char* k) { return Read_Opt_Float("A", k, 9); };
    const auto Color = [](const char* k) { return double(Read_Opt_Color("A", k, 9)); };
    // "1.0" is accepted as a whole number while "2.5" is not. "$10" and "0x1F" are both
    // hexadecimal, giving 16 and 1 * 16 + 15 = 31. Red is 255 because red sits in the lowest byte
    // of a colour, so "$FF" and "Red" agree.
    const std::vector<TypedReadCase> cases = {
        {"N", Int, 9, "A N is \"abc\", which is not a whole number."},
        {"I1", Int, 1, nullptr},
        {"I2", Int, 9, "A I2 is \"2.5\", which is not a whole number."},
        {"I3", Int, 7, nullptr},
        {"H", Int, 16, nullptr},
        {"X", Int, 31, nullptr},
        {"E", Int, 9, nullptr},  // a blank value is the default, as a missing one
        {"E", Float, 9, nullptr},
        {"B1", Bool, 1, "A B1 is \"True\", which is not a switch value (0 or 1)."},
        {"B2", Bool, 1, nullptr},
        {"B0", Bool, 0, nullptr},
        {"F", Float, 9, "A F is \"1,5\", which is not a number."},
        {"F2", Float, 2500, nullptr},
        {"C1", Color, 255, nullptr},
        {"C2", Color, 255, nullptr},
        {"C3", Color, 9, "A C3 is \"Mauve\", which is neither a colour number nor a colour name."},
    };
    for (const TypedReadCase& c : cases) {
        SCOPED_TRACE(c.key);
        // Outside a command: the default, and the error logged once however often it is read.
        Line_Recorder log;
        // The logger is a local of this loop pass, so it has to be taken out again before the pass
        // ends, or the global pointer would dangle.
        Set_Current_Logger(&log);
        EXPECT_DOUBLE_EQ(c.read(c.key), c.value);
        // The second read must give the same value without adding a second line to the log, which
        // is compared below with a list of one.
        EXPECT_DOUBLE_EQ(c.read(c.key), c.value);
        Set_Current_Logger(nullptr);
        if (c.error)
            EXPECT_EQ(log.Lines, std::vector<std::string>{std::string("Error: ") + c.error + " The default value is used."});
        else
            EXPECT_TRUE(log.Lines.empty());
        // While a command runs the read raises, so that nothing works with the default.
        const TStrict_Option_Reads strict;
        // Strict reading lasts as long as this object. It ends with the loop pass, so the next
        // case starts with lenient reads again.
        if (c.error) {
            try {
                c.read(c.key);
                // ADD_FAILURE notes the failure and lets the loop go on to the remaining cases,
                // where FAIL would leave the test.
                ADD_FAILURE() << "no error raised";
            } catch (const EOption_Value_Error& e) {
                // The exception carries the bare message; the "Error: " prefix and the remark
                // about the default belong to the logged form.
                EXPECT_STREQ(e.what(), c.error);
            }
        } else {
            EXPECT_DOUBLE_EQ(c.read(c.key), c.value);
        }
    }
    // The text stays in the file as it was.
    EXPECT_EQ(proj->Ini()->ReadString("A", "N", ""), "abc");
    // The key exists with an empty value. Getting "" and not "x" shows that the reads answered 9
    // without storing it.
    EXPECT_EQ(proj->Ini()->ReadString("A", "E", "x"), "");

    // The store's own built-in text reads as the caller's default, also while a command runs:
    // the solid commands read MOD ALGORITHM as a number.
    Line_Recorder quiet;
    Set_Current_Logger(&quiet);
    {
        const TStrict_Option_Reads strict;
        // The key is missing, so this read seeds a text that is not a number and still has to
        // answer the caller's 10 without raising.
        EXPECT_EQ(Read_Opt_Int("MOD", "ALGORITHM", 10), 10);
    }
    Set_Current_Logger(nullptr);
    EXPECT_TRUE(quiet.Lines.empty());
    EXPECT_EQ(proj->Ini()->ReadString("MOD", "ALGORITHM", ""), "inverse_octant_solid_modeling");
}

// One row: a label for failure messages, the write to run, and the text expected both in the
// settings and at the end of the script line.
struct WriteCase {
    const char* what;
    std::function<void(TScript_List*)> write;
    const char* stored;
};

TEST_F(Store, WritersStoreTheTextFormAndRecordTheExactScriptLine)
{
    Open_Project("");
    // The line type row captures this by reference, so it must outlive the table.
    LType dashed{psDash, 2, 255, 0};
    // 0.1f widened to double is about 0.10000000149011612, which fifteen significant digits cut to
    // 0.100000001490116. 1 << 40 is 1099511627776 and needs more than 32 bits. 14:03:07 is stored
    // on the twelve-hour clock as 2:03:07 PM, and a variant Boolean is stored as empty text.
    const std::vector<WriteCase> cases = {
        {"string", [](TScript_List* l) { Write_Opt_String(l, "grid", "Title", "Two  blanks"); }, "Two  blanks"},
        {"bool", [](TScript_List* l) { Write_Opt_Bool(l, "GRID", "SHOW", true); }, "1"},
        {"int", [](TScript_List* l) { Write_Opt_Int(l, "GRID", "NODES", -12); }, "-12"},
        {"double", [](TScript_List* l) { Write_Opt_Double(l, "GRID", "D1", 0.5); }, "0.5"},
        {"double 1e27", [](TScript_List* l) { Write_Opt_Double(l, "GRID", "D2", 1e27); }, "1E27"},
        {"double small", [](TScript_List* l) { Write_Opt_Real(l, "GRID", "D3", -1.5e-6); }, "-1.5E-6"},
        {"single", [](TScript_List* l) { Write_Opt_Single(l, "GRID", "S", 0.1f); }, "0.100000001490116"},
        {"date", [](TScript_List* l) { Write_Opt_DateTime(l, "GRID", "WHEN", Encode_Date(2025, 3, 15) + Encode_Time(14, 3, 7, 0)); },
         "3/15/2025 2:03:07 PM"},
        {"line type", [&](TScript_List* l) { Write_Opt_LType(l, "GRID", "LINE", dashed); }, "DASH/2/255/0.00"},
        {"pattern", [](TScript_List* l) { Write_Opt_Pattern(l, "GRID", "FILL", Pattern_Rec{4, 2.5, 16777215, 255, 2}); },
         "4/2.50/16777215/255/2"},
        {"symbol", [](TScript_List* l) { Write_Opt_Symbol(l, "GRID", "SYMBOL", Symbol_Rec{22, 65280}); }, "22/65280"},
        {"variant int", [](TScript_List* l) { Write_Opt_Variant(l, "GRID", "V1", std::int64_t{1} << 40); }, "1099511627776"},
        {"variant double", [](TScript_List* l) { Write_Opt_Variant(l, "GRID", "V2", 2.25); }, "2.25"},
        {"variant date", [](TScript_List* l) { Write_Opt_Variant(l, "GRID", "V3", TVariant_Date{Encode_Date(2025, 3, 5)}); }, "03/05/25"},
        {"variant Boolean", [](TScript_List* l) { Write_Opt_Variant(l, "GRID", "V4", true); }, ""},
    };
    for (const WriteCase& c : cases) {
        TScript_List lines;
        c.write(&lines);
        // An assertion that ends the test is needed here, since the next step takes the first
        // element of the list.
        ASSERT_EQ(lines.size(), 1u) << c.what;
        const std::string line = lines[0];
        // Section and key end at the first two blanks and the rest is the value, so the double
        // blank in "Two  blanks" survives. An empty value still needs the blank after its key:
        // without it b2 + 1 wraps to 0 and the whole line would be compared.
        const std::size_t b1 = line.find(' '), b2 = line.find(' ', b1 + 1);
        const std::string section = line.substr(0, b1), key = line.substr(b1 + 1, b2 - b1 - 1);
        EXPECT_EQ(line.substr(b2 + 1), c.stored) << c.what;
        // The first case writes to "grid" in lower case, so this fails if the line keeps the
        // caller's spelling.
        EXPECT_EQ(section, Upper_Case(section)) << c.what;
        EXPECT_EQ(proj->Ini()->ReadString(section, key, "<none>"), c.stored) << c.what;
    }
}

TEST_F(Store, ScriptLinesReplaceTheirOwnLineInPlace)
{
    // "SUBGRID MAX 7" ends like the line to be replaced, so a search for "GRID MAX" anywhere in
    // the text would hit the wrong line as well.
    TScript_List lines{"GRID MIN 1", "GRID MAX 3", "SUBGRID MAX 7", "DEFINE: GRID ALPHA 1"};
    Record_Script_Line(&lines, "grid", "max", "5");
    // A line with the "DEFINE: " prefix counts as the same setting and is replaced by the plain
    // form without the prefix.
    Record_Script_Line(&lines, "Grid", "Alpha", "2");
    // No line has this section and key, so the new one goes to the end of the list.
    Record_Script_Line(&lines, "MAP", "MAX", "9");
    EXPECT_EQ(lines, (TScript_List{"GRID MIN 1", "GRID MAX 5", "SUBGRID MAX 7", "GRID ALPHA 2", "MAP MAX 9"}));
    // A null list is allowed and records nothing; many writes in these tests depend on that.
    Record_Script_Line(nullptr, "GRID", "MAX", "1");
    // Section and key are put in upper case beyond ASCII too, "ü" becoming "Ü", while the value
    // keeps its case.
    EXPECT_EQ(Script_Line_Text("gr\xC3\xBCn", "key", "V a"), "GR\xC3\xBCN KEY V a");
}

TEST_F(Store, ValuesRoundTripInTheirFixedTextForms)
{
    Open_Project("");
    // A decimal comma in the user's format must not reach the file, whose numbers keep the point
    // whatever the user has chosen.
    Set_User_Format(TFormatSettings{.DecimalSeparator = ",", .ThousandSeparator = "."});
    // Each of these values has at most fifteen significant digits, so its text reads back to the
    // identical double and an exact comparison holds.
    for (double v : {0.0, 0.5, -2.5e-12, 123456789012.5, 1e27, -1e-5, 98765.4321, 0.1}) {
        Write_Opt_Double(nullptr, "RT", "F", v);
        EXPECT_EQ(Read_Opt_Float("RT", "F", -1), v) << proj->Ini()->ReadString("RT", "F", "");
        EXPECT_EQ(proj->Ini()->ReadString("RT", "F", "").find(','), std::string::npos);
    }
    // Fifteen significant digits: the text is stable from the first write on.
    Write_Opt_Double(nullptr, "RT", "THIRD", 1.0 / 3.0);
    EXPECT_EQ(proj->Ini()->ReadString("RT", "THIRD", ""), "0.333333333333333");
    Write_Opt_Double(nullptr, "RT", "THIRD", Read_Opt_Float("RT", "THIRD", 0));
    EXPECT_EQ(proj->Ini()->ReadString("RT", "THIRD", ""), "0.333333333333333");
    for (bool b : {true, false}) {
        Write_Opt_Bool(nullptr, "RT", "B", b);
        // The default is the opposite of what was written, so a read that fell back to it would be
        // noticed.
        EXPECT_EQ(Read_Opt_Bool("RT", "B", !b), b);
    }
    const TDateTime when = Encode_Date(1999, 12, 31) + Encode_Time(23, 59, 58, 0);
    Write_Opt_DateTime(nullptr, "RT", "D", when);
    // The time is rebuilt from text as a fraction of a day and may differ in the last bits. The
    // tolerance of 1e-9 day is under a tenth of a millisecond.
    EXPECT_NEAR(Read_Opt_Date("RT", "D", 1), when, 1e-9);
    Write_Opt_DateTime(nullptr, "RT", "D0", Encode_Date(2024, 2, 29));
    EXPECT_EQ(Read_Opt_Date("RT", "D0", 1), Encode_Date(2024, 2, 29));

    // The size is stored with two decimals, so 1.25 returns unchanged.
    const Pattern_Rec p{7, 1.25, 255, 65280, 3};
    Write_Opt_Pattern(nullptr, "RT", "P", p);
    EXPECT_EQ(Read_Opt_Pattern("RT", "P"), p);
    Write_Opt_Symbol(nullptr, "RT", "S", Symbol_Rec{31, 16711680});
    const Symbol_Rec s = Read_Opt_Symbol("RT", "S");
    EXPECT_EQ(s.Number, 31);
    EXPECT_EQ(s.Color, 16711680);
    const LType l{psDot, 3, 8421504, 0.25};
    Write_Opt_LType(nullptr, "RT", "L", l);
    const LType r = Read_Opt_LType("RT", "L");
    EXPECT_EQ(r.AsString(), l.AsString());
    Write_Opt_String(nullptr, "RT", "FONT", "Times New Roman/3.5/Red/45");
    const Font2d f = Read_Opt_Font2d("RT", "FONT");
    EXPECT_EQ(f.name, "Times New Roman");
    EXPECT_DOUBLE_EQ(f.size, 3.5);
    EXPECT_EQ(f.color, 255);
    EXPECT_EQ(f.angle, 45);
    Write_Opt_String(nullptr, "RT", "UNITS", Units_Caption(Linear_Feet));
    EXPECT_EQ(Read_Opt_Units("RT", "UNITS"), Linear_Feet);
    EXPECT_EQ(Read_Opt_Units("RT", "NO_UNITS"), Units_Undefined);
    EXPECT_EQ(proj->Ini()->ReadString("RT", "NO_UNITS", "<none>"), "");
    // The user format is not part of the fixture, so it is put back by hand for the tests that
    // follow.
    Set_User_Format(TFormatSettings{});
}

TEST_F(Store, DefaultsOfTheCompoundReaders)
{
    Open_Project("");
    // The reader's default text has size 1 and angle 90. Parsing an empty text instead gives size
    // 5 and angle -90, so the two defaults must not be merged.
    const Font2d f = Read_Opt_Font2d("RT", "F2");
    EXPECT_EQ(f.name, "Arial");
    EXPECT_DOUBLE_EQ(f.size, 1);
    EXPECT_EQ(f.color, 0);
    EXPECT_EQ(f.angle, 90);
    EXPECT_EQ(proj->Ini()->ReadString("RT", "F2", ""), "Arial/1/Black/90");
    const Font3d g = Read_Opt_Font3d("RT", "F3");
    EXPECT_EQ(g.size, 10);
    EXPECT_EQ(Read_Opt_Pattern("RT", "P"), (Pattern_Rec{1, 3, 16777215, 0, 1}));
    EXPECT_EQ(Read_Opt_Symbol("RT", "S").Number, 14);
    EXPECT_EQ(Read_Opt_LType("RT", "L").AsString(), Default_LType.AsString());
    // A date default of 0 is today, stored as its day number.
    Set_Clock([] { return Encode_Date(2025, 3, 15) + 0.5; });
    EXPECT_EQ(Read_Opt_Date("RT", "TODAY", 0), Encode_Date(2025, 3, 15));
    EXPECT_EQ(proj->Ini()->ReadString("RT", "TODAY", ""), "45731");
    Set_Clock(nullptr);
}

TEST(Compound_Text, ParsersFollowTheirRules)
{
    // Texts that name no platform or web colour are looked up in the colour-name table: an empty one.
    struct Names : TSystem_Lookup_Table {
        TClientDataSet rows;
        TDataSet& Rows() override { return rows; }
    };
    const TSystem_Table_Opener saved = Set_System_Table_Opener([](const std::string&) {
        auto t = std::make_unique<Names>();
        // The fields have to be defined before CreateDataSet, which builds the table from them.
        t->rows.FieldDefs().Add("Caption", ftString, 60);
        t->rows.FieldDefs().Add("Color", ftInteger);
        t->rows.FieldDefs().Add("ColorSystem", ftInteger);
        t->rows.CreateDataSet();
        return std::unique_ptr<TSystem_Lookup_Table>(std::move(t));
    });
    Font2d f = Parse_Font2d("");
    EXPECT_EQ(f.name, "Arial");
    EXPECT_DOUBLE_EQ(f.size, 5.0);
    EXPECT_EQ(f.angle, -90);
    // With three parts the angle is 90, not the -90 of an empty text. Blue is 0xFF0000 because
    // blue is the highest byte of a colour.
    f = Parse_Font2d("Courier/2.5/Blue");
    EXPECT_EQ(f.color, 0xFF0000);
    EXPECT_EQ(f.angle, 90);
    // A colour that is found nowhere becomes white, 16777215, and an angle that is not a number
    // becomes 0.
    f = Parse_Font2d("Courier/2.5/NoSuchColour/x");
    EXPECT_EQ(f.color, 16777215);
    EXPECT_EQ(f.angle, 0);
    // An empty size falls back to 5, and the colour after it is then not taken: the result is
    // black (0) although the text says Blue.
    f = Parse_Font2d("Courier//Blue");
    EXPECT_DOUBLE_EQ(f.size, 5.0);
    EXPECT_EQ(f.color, 0);

    // The quotes are removed from the name. The 3D size is a whole number, so "12.5" is malformed
    // and gives 0.
    const Font3d g = Parse_Font3d("\"Arial Black\"/12.5/Lime/90");
    EXPECT_EQ(g.name, "Arial Black");
    EXPECT_EQ(g.size, 0);
    EXPECT_EQ(g.color, 0x00FF00);

    // A negative pattern number becomes 0, whereas an unreadable size is kept as Invalid_Number
    // and not replaced by the default 3.
    EXPECT_EQ(Parse_Pattern_Rec("-3"), (Pattern_Rec{0, 3, 16777215, 0, 1}));
    EXPECT_EQ(Parse_Pattern_Rec("5/x"), (Pattern_Rec{5, Invalid_Number, 16777215, 0, 1}));
    EXPECT_EQ(Parse_Pattern_Rec("5/2/Black/Red/4"), (Pattern_Rec{5, 2, 0, 255, 4}));

    const auto sym = [](const std::string& t) {
        const Symbol_Rec s = Parse_Symbol_Rec(t);
        return std::pair{s.Number, s.Color};
    };
    EXPECT_EQ(sym(""), std::pair(14, 0));
    // An empty text means symbol 14, but a number that is zero or unreadable becomes 1.
    EXPECT_EQ(sym("0"), std::pair(1, 0));
    EXPECT_EQ(sym("12/Red"), std::pair(12, 255));
    EXPECT_EQ(sym("x/zz"), std::pair(1, 16777215));
    EXPECT_EQ(sym("9"), std::pair(9, 0));
    // The colour names are freed while the empty table's opener is still in place; then the saved
    // opener goes back for later tests.
    Free_Color_Names();
    Set_System_Table_Opener(saved);
}

TEST_F(Store, FileNamesAreRelativeToTheProjectOutsideSys)
{
    // Inside a quoted value two quotes stand for one, so QUOTED reads as My "best" map.Vn2D.
    Open_Project("[MAP]\nQUOTED=\"My \"\"best\"\" map.Vn2D\"\nFULL=/elsewhere/a.txt\n[SYS]\n");
    dna->Global_INI->WriteString("SYS", "QUOTED", "\"b.txt\"");
    EXPECT_EQ(Read_Opt_Filename("MAP", "QUOTED", ""), project_folder + "My \"best\" map.Vn2D");
    EXPECT_EQ(Read_Opt_Filename("MAP", "FULL", ""), "/elsewhere/a.txt");
    EXPECT_EQ(Read_Opt_Filename("MAP", "NEW", "d.csv"), project_folder + "d.csv");
    EXPECT_EQ(Read_Opt_Filename("SYS", "QUOTED", ""), "b.txt");
    // A value of blanks counts as empty. With an empty default the answer stays empty and does not
    // turn into the bare project folder; with "d.csv" the default gets the folder.
    Write_Opt_String(nullptr, "MAP", "BLANK", "   ");
    EXPECT_EQ(Read_Opt_Filename("MAP", "BLANK", ""), "");
    EXPECT_EQ(Read_Opt_Filename("MAP", "BLANK", "d.csv"), project_folder + "d.csv");

    TScript_List lines;
    Write_Opt_Filename(&lines, "MAP", "OUT", project_folder + "x.Vn2D");
    // The folder is recognised whatever its letter case, so the upper-case path is shortened too.
    // A "SYS" name is stored with its full path.
    Write_Opt_Filename(&lines, "MAP", "OUT2", Upper_Case(project_folder) + "y.Vn2D");
    Write_Opt_Filename(&lines, "SYS", "OUT", project_folder + "z.Vn2D");
    EXPECT_EQ(lines, (TScript_List{"MAP OUT x.Vn2D", "MAP OUT2 y.Vn2D", "SYS OUT " + project_folder + "z.Vn2D"}));
    EXPECT_EQ(Add_Project_Folder("q.txt"), project_folder + "q.txt");
    EXPECT_EQ(Add_Project_Folder("/r/q.txt"), "/r/q.txt");
    // A file in a subfolder keeps its full path; the folder is stripped only from names directly
    // inside it.
    EXPECT_EQ(Strip_Project_Folder(project_folder + "sub/q.txt"), project_folder + "sub/q.txt");

    EXPECT_EQ(Project_Ini_Filename("/p/Wells", ""), "/p/Wells/System/Project.ini");
    EXPECT_EQ(Project_Ini_Filename("/p/Wells/", "ann"), "/p/Wells/System/ann_Project.ini");
    // The colon is replaced by an underscore and the version is added after another one. An empty
    // title gives the name "file".
    EXPECT_EQ(Project_Grid_Filename("Top: surface", "v2"), project_folder + "Top_ surface_v2.VnGrd");
    EXPECT_EQ(Project_Grid_Filename("", ""), project_folder + "file.VnGrd");
}

TEST_F(Store, UserPrefixSwitchesToACopyOfTheProjectSettings)
{
    Open_Project("[GRID]\nA=1\n");
    EXPECT_EQ(dna->UserPrefix(), "");
    Write_Opt_String(nullptr, "GRID", "B", "2");
    Write_Opt_String(nullptr, "SYS", "USER_PREFIX", "ann");
    // Writing USER_PREFIX alone changes no file; this call makes the switch. B was not saved
    // explicitly before it, yet the copy must contain B=2.
    Switch_User_Prefix();
    EXPECT_EQ(dna->UserPrefix(), "ann");
    EXPECT_EQ(proj->Ini()->FileName(), project_folder + "System/ann_Project.ini");
    EXPECT_EQ(Read_Opt_String("GRID", "B", ""), "2");
    EXPECT_EQ(Project_Grid_Filename("Top", ""), project_folder + "ann_Top.VnGrd");
    Write_Opt_String(nullptr, "GRID", "B", "3");
    // Back to the shared file, which kept its own value.
    Write_Opt_String(nullptr, "SYS", "USER_PREFIX", "");
    // Switching away also saves the settings being left, which is why B=3 is found in the prefixed
    // file without an update call.
    Switch_User_Prefix();
    EXPECT_EQ(proj->Ini()->FileName(), project_folder + "System/Project.ini");
    EXPECT_EQ(Read_Opt_String("GRID", "B", ""), "2");
    EXPECT_NE(Read_Bytes(project_folder + "System/ann_Project.ini").find("B=3"), std::string::npos);
}

TEST_F(Store, ProjectSettingsReachTheDiskOnlyWhenChangedAndAtomically)
{
    Open_Project("[GRID]\nA=1\n");
    const std::string file = project_folder + "System/Project.ini";
    // The file was written by hand, so the first update may bring it into the store's own form.
    // The inode is therefore taken after it.
    proj->UpdateProjectIniFile();
    const ino_t first = Inode(file);
    proj->UpdateProjectIniFile();
    EXPECT_EQ(Inode(file), first);  // unchanged bytes are not written again
    Write_Opt_Int(nullptr, "GRID", "A", 2);
    proj->UpdateProjectIniFile();
    EXPECT_NE(Inode(file), first);  // replaced by a rename, never rewritten in place
    // One remaining name shows that the file is still there and that no temporary file was left
    // beside it.
    EXPECT_EQ(std::vector<std::string>{"Project.ini"}, Names(project_folder + "System"));
}

TEST_F(Store, NewProjectStartsAsACopyOfProjectDefaults)
{
    // Unlike Open_Project, this opens a folder that has no settings file yet.
    proj->Open_Settings(project_folder);
    // The text is read directly from the settings, past the seeding reads, so the value must have
    // been copied when the project was opened.
    EXPECT_EQ(proj->Ini()->ReadString("GRIDMAP", "CONTOUR_INTERVAL", ""), "2.5");
    EXPECT_TRUE(std::filesystem::exists(project_folder + "System/Project.ini"));
    EXPECT_EQ(Read_Bytes(project_folder + "System/Project.ini").substr(0, 3), "\xEF\xBB\xBF");
}

TEST_F(Store, SectionsAndListReaders)
{
    // The comma in "1,024" is taken as a thousands separator by the list reader, giving 1024.
    Open_Project("[LIST]\nN=1,024\nB=2\nE=\nF=2.5\nT=Arial/8/Red\n[OTHER]\nX=1\n");
    std::vector<std::string> list;
    Read_Opt_Section("LIST", list);
    EXPECT_EQ(list, (std::vector<std::string>{"N=1,024", "B=2", "E=", "F=2.5", "T=Arial/8/Red"}));
    EXPECT_EQ(List_Opt_Int("N", list, 0), 1024);
    // The key is found although its case differs, and 2 counts as true.
    EXPECT_TRUE(List_Opt_Bool("b", list, false));
    // A blank value gives the default, just as a missing key does on the next line.
    EXPECT_EQ(List_Opt_String("E", list, "d"), "d");
    EXPECT_EQ(List_Opt_String("MISSING", list, "d"), "d");
    EXPECT_DOUBLE_EQ(List_Opt_Float("F", list, 0), 2.5);
    EXPECT_EQ(List_Opt_Font3d("T", list).color, 255);
    EXPECT_EQ(List_Opt_LType("L", list).AsString(), Default_LType.AsString());
    Erase_Opt_Section("LIST");
    EXPECT_FALSE(proj->Ini()->SectionExists("LIST"));
    EXPECT_TRUE(proj->Ini()->SectionExists("OTHER"));
    EXPECT_TRUE(In_Int_Array(3, {1, 3}));
    // No number is in an empty list, so this test is false and its opposite on the next line true.
    EXPECT_FALSE(In_Int_Array(3, {}));
    EXPECT_TRUE(Not_In_Int_Array(3, {}));
}

}  // namespace
