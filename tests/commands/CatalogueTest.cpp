// The command catalogue: building "Commands.sdb" from its script, the Tags migration of older
// catalogues, the one-row cache and the accessors and wrappers over it.

#include "commands/dmCommand.h"
#include "platform/Exceptions.h"
#include "platform/FDConnection.h"
#include "tests/commands/Catalogue_Schema.h"
#include "tests/core/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <sstream>

namespace {

// Every command number that the executor dispatches.
const char* const kExecutorCommands =
    "0-6, 12, 23, 30, 32, 34, 57-64, 66, 68-70, 73, 75-81, 83, 86-91, 93-98, 100-102, 117-120,"
    "125, 127-128, 133-139, 141-153, 155-157, 159-164, 166, 170-178, 180, 182, 188-198, 200-202,"
    "204-217, 220, 222, 226-228, 231-242, 246-247, 249, 251-253, 255-282, 284-286, 288-292,"
    "294-310, 312, 314-317, 319, 321-328, 330-333, 337-350, 352, 355-358, 361-364, 366-424,"
    "428-434, 437-453, 455, 457-460, 462-470, 473-476, 478-482, 485-487, 489, 491-493, 495, 498,"
    "500, 502-518, 520-524, 526-551, 553-554, 556, 558-560, 563-564, 566-568, 570, 572, 574-577,"
    "579, 581, 583-585, 588, 590, 594-597, 602-623, 625-655, 657-658, 660-672, 675, 677-679,"
    "681-683, 685-689, 691-694, 696-698, 700-722, 724-746, 748, 751-764, 766-770, 772-777,"
    "781-793, 795-796, 798-801, 803-811, 813-815, 817-820, 822, 824-829, 831-847, 849, 851, 853,"
    "855, 857-858, 861, 863, 865, 868-875, 878-883, 885, 888-891, 894-903, 905-916, 918-919,"
    "921-922, 926-928, 930-933, 935-941, 943-949, 954-966, 968-975, 977-979, 982, 984-990,"
    "992-994, 996-997, 999-1006, 1009-1014, 1016-1020, 1022-1026, 1029-1034, 1036, 1039-1041,"
    "1043-1048, 1050-1055, 1058, 1060-1083, 1085-1093, 1096-1100"    ;

// Turns "0-6, 12" into 0 to 6 and 12, both ends included. Blanks after a comma are skipped by
// stoi, but an empty item makes it throw. Any dash is taken as a range, so negative numbers cannot
// be listed.
std::vector<int> Expand_Ranges(const std::string& text)
{
    std::vector<int> out;
    std::stringstream s(text);
    std::string item;
    while (std::getline(s, item, ',')) {
        const auto dash = item.find('-');
        if (dash == std::string::npos) {
            out.push_back(std::stoi(item));
        } else {
            for (int n = std::stoi(item.substr(0, dash)); n <= std::stoi(item.substr(dash + 1)); ++n) out.push_back(n);
        }
    }
    return out;
}

// Asks the sqlite3 command line tool instead of the program's own connection, so the answer shows
// what is really in the file. The SQL stands inside double quotes for the shell: it may hold
// single quotes but no double ones. Error output is merged into the result, so a failed call shows
// up as a text that differs from the expected one.
std::string Run_Sqlite3(const std::string& db, const std::string& sql)
{
    const std::string cmd = "sqlite3 '" + db + "' \"" + sql + "\" 2>&1";
    std::string out;
    if (FILE* p = ::popen(cmd.c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
        ::pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r')) out.pop_back();
    return out;
}


// Rows picked for their edges. Command 10 is filled in, with flags as text and as numbers, and its
// NameId 7 ties it to the samples and the video. 11 and 12 are the two kinds of group name, and 13
// has a lower case name and no location. The samples go in against name order, so that sorting
// shows.
const char* const kRows =
    "INSERT INTO CommandName (OrdValue, Name, NameId, Description, Short_Title, Long_Title, Icon, Image, Flyout,"
    " Kvcl_Able, Log2D, Fence, Tags, Help_URL) VALUES"
    " (10, 'GRIDMATH_CMD', 7, 'Adds grids. Location: Grid > Math > Add', 'Add', 'Grid Math', 12, 3, 1, 'True',"
    "  'False', 0, 'grid add', 'grid_math.html');\n"
    "INSERT INTO CommandName (OrdValue, Name, Short_Title, Long_Title) VALUES (11, 'GRIDMATH_GRP_CMD', 'Math', 'Grid Math');\n"
    "INSERT INTO CommandName (OrdValue, Name, Long_Title) VALUES (12, '_HEADING', 'Heading');\n"
    "INSERT INTO CommandName (OrdValue, Name, Description) VALUES (13, 'plain_cmd', 'No place given');\n"
    "INSERT INTO Sample VALUES (7, 'Zeta.VnDat');\n"
    "INSERT INTO Sample VALUES (7, 'Alpha.VnDat');\n"
    "INSERT INTO Video VALUES (7, 'Intro.mp4');\n";

// Gives each test its own folder, in which opening the catalogue builds Commands.sdb from
// CommandDDL.txt. The program folder is pointed at a path that does not exist, because a script
// found there would win over the one the test writes.
class Catalogue : public ::testing::Test {
protected:
    void SetUp() override { Set_Command_Script_Program_Folder(tmp.file("no-program-folder")); }
    void TearDown() override
    {
        // Closed here, while the temporary folder still exists; the folder is a member and goes
        // only after this method.
        Close_Command_Catalogue();
        Set_Command_Script_Program_Folder(std::string());
    }
    // The script must be written first, since opening reads it when there is no catalogue yet.
    void Open_With(const std::string& script)
    {
        Write_Bytes(tmp.file("CommandDDL.txt"), script);
        Open_Command_Catalogue(nullptr, tmp.dir());
    }
    std::string Db() const { return tmp.file("Commands.sdb"); }

    TempFolder tmp;
};

TEST_F(Catalogue, ShippedScriptBuildsASoundCatalogueWithEveryExecutorCommand)
{
    std::filesystem::copy_file(std::string(VN_TABLES_DIR) + "/CommandDDL.txt", tmp.file("CommandDDL.txt"));
    Open_Command_Catalogue(nullptr, tmp.dir());

    // Only the script and the finished catalogue may remain, with no working file beside them.
    const std::vector<std::string> left = tmp.names();
    EXPECT_EQ((std::set<std::string>(left.begin(), left.end())),
              (std::set<std::string>{"CommandDDL.txt", "Commands.sdb"}));
    EXPECT_EQ(Run_Sqlite3(Db(), "PRAGMA integrity_check"), "ok");
    EXPECT_EQ(dmCommand->CmdConn.ExecSQLScalar("PRAGMA integrity_check").AsString(), "ok");
    // An underscore in LIKE stands for any character, so it is escaped; otherwise a name ending in
    // XCMD would pass.
    EXPECT_EQ(Run_Sqlite3(Db(), "SELECT COUNT(*) FROM CommandName WHERE Name NOT LIKE '%\\_CMD' ESCAPE '\\'"), "0");
    // The total less the number of distinct upper case names is 0 only when no two names differ
    // merely in case. Lookup ignores case, so such a pair could not be told apart.
    EXPECT_EQ(Run_Sqlite3(Db(), "SELECT COUNT(*) - COUNT(DISTINCT UPPER(Name)) FROM CommandName"), "0");

    std::string joined;
    for (const char* p = kExecutorCommands; *p; ++p) joined += *p;
    for (int n : Expand_Ranges(joined)) {
        const std::string name = Command_Name_Of(n, false);
        EXPECT_FALSE(name.empty()) << "command " << n;
        // A name shorter than four characters is compared whole, because size() - 4 would wrap
        // round and substr would throw.
        EXPECT_EQ(name.size() >= 4 ? name.substr(name.size() - 4) : name, "_CMD") << "command " << n;
        std::string error;
        // The name must lead back to the number it came from.
        EXPECT_EQ(Command_Number_Of(name, error), n) << name << ": " << error;
    }

    // Windows whose caller goes on only after the user confirmed them (the viewer's animations,
    // the morph video, the OBJ export) must be modal: a non-modal launch reports confirmed at once.
    for (int n : {66, 68, 69, 70, 969}) {
        EXPECT_TRUE(Command_Flyout(n)) << "command " << n;
        EXPECT_TRUE(Command_Modal(n)) << "command " << n;
    }
}

TEST_F(Catalogue, MissingScriptRaisesAndLeavesNoCatalogue)
{
    // Caught by hand and not with EXPECT_THROW, so that the message can be compared too.
    try {
        Open_Command_Catalogue(nullptr, tmp.dir());
        FAIL() << "no error";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Cannot open CommandDDL.txt");
    }
    // A failed open leaves the pointer null, and the calls below must cope with that.
    EXPECT_EQ(dmCommand, nullptr);
    EXPECT_TRUE(tmp.names().empty());

    // Without a catalogue every number reads as one the catalogue lacks, never as a crash.
    EXPECT_EQ(Command_Name_Of(842, false), "");
    EXPECT_EQ(Command_Long_Title_Of(842), "");
    EXPECT_EQ(Command_Icon_Of(842), 0);
    EXPECT_FALSE(Command_Flyout(842));
    std::string error;
    EXPECT_EQ(Command_Number_Of("XYZ2GRID", error), 0);
    EXPECT_EQ(error, "The command catalogue is not open.");
}

TEST_F(Catalogue, FailingScriptLeavesNoHalfMadeCatalogue)
{
    // The schema is valid and runs first, so the failure comes when tables have already been made.
    Write_Bytes(tmp.file("CommandDDL.txt"), std::string(kCatalogue_Schema) + "INSERT INTO Nowhere VALUES (1);\n");
    EXPECT_ANY_THROW(Open_Command_Catalogue(nullptr, tmp.dir()));
    // A partly filled file left here would be taken as a finished catalogue at the next opening,
    // because an existing one is used without running the script again.
    EXPECT_EQ(tmp.names(), std::vector<std::string>{"CommandDDL.txt"});
}

TEST_F(Catalogue, ScriptBesideTheProgramWinsOverTheFoldersOwn)
{
    std::filesystem::create_directories(tmp.file("program"));
    // Both scripts give number 1 a different name, so the name read back tells which script was
    // run.
    Write_Bytes(tmp.file("program/CommandDDL.txt"),
                std::string(kCatalogue_Schema) + "INSERT INTO CommandName (OrdValue, Name) VALUES (1, 'FROM_PROGRAM_CMD');\n");
    Set_Command_Script_Program_Folder(tmp.file("program"));
    Open_With(std::string(kCatalogue_Schema) + "INSERT INTO CommandName (OrdValue, Name) VALUES (1, 'FROM_FOLDER_CMD');\n");
    EXPECT_EQ(Command_Name_Of(1, false), "FROM_PROGRAM_CMD");

    Close_Command_Catalogue();
    // The existing catalogue must go, or it would be opened again with FROM_PROGRAM_CMD still in
    // it and the folder's script would not be read.
    std::filesystem::remove(Db());
    Set_Command_Script_Program_Folder(tmp.file("no-program-folder"));
    Open_Command_Catalogue(nullptr, tmp.dir());
    EXPECT_EQ(Command_Name_Of(1, false), "FROM_FOLDER_CMD");
}

TEST_F(Catalogue, OlderCatalogueGainsTagsAndOneWithTagsIsLeftAlone)
{
    struct Case {
        const char* columns;
        int expected_columns;
    };
    // Both cases end with three columns: the first gains Tags, the second has it already. The odd
    // spelling matters because SQLite ignores case in column names, so adding Tags beside tAGs
    // would fail as a duplicate.
    for (const Case& c : {Case{"OrdValue INTEGER PRIMARY KEY, Name NVARCHAR(64)", 3},
                          Case{"OrdValue INTEGER PRIMARY KEY, Name NVARCHAR(64), tAGs NVARCHAR(255)", 3}}) {
        std::filesystem::remove(Db());
        // An INSERT without a column list needs one value per column, so the third value is added
        // only for the table that has tAGs.
        Run_Sqlite3(Db(), std::string("CREATE TABLE CommandName (") + c.columns + ");"
                          " INSERT INTO CommandName VALUES (5, 'OLD_CMD'" +
                              (c.expected_columns == 3 && std::string(c.columns).find("tAGs") != std::string::npos ? ", 'kept'" : "") +
                              ");");
        Open_Command_Catalogue(nullptr, tmp.dir());
        // Closed before the command line tool looks at the file.
        Close_Command_Catalogue();
        EXPECT_EQ(Run_Sqlite3(Db(), "SELECT COUNT(*) FROM pragma_table_info('CommandName')"),
                  std::to_string(c.expected_columns))
            << c.columns;
        // LIKE ignores the case of plain letters, so this counts Tags in either spelling and also
        // shows that it is there only once.
        EXPECT_EQ(Run_Sqlite3(Db(), "SELECT COUNT(*) FROM pragma_table_info('CommandName') WHERE name LIKE 'tags'"), "1");
        EXPECT_EQ(Run_Sqlite3(Db(), "PRAGMA integrity_check"), "ok");
    }
    // A column the old catalogue lacks reads as empty.
    Open_Command_Catalogue(nullptr, tmp.dir());
    // The file is the one left by the last case, which has no title, flyout or icon columns.
    EXPECT_EQ(Command_Name_Of(5, false), "OLD_CMD");
    EXPECT_EQ(Command_Long_Title_Of(5), "");
    EXPECT_FALSE(Command_Flyout(5));
    EXPECT_EQ(Command_Icon_Of(5), 0);
}

TEST_F(Catalogue, AccessorsReadTheirColumnsAndUnknownNumbersReadEmpty)
{
    Open_With(std::string(kCatalogue_Schema) + kRows);
    EXPECT_EQ(Command_Name_Of(10, false), "GRIDMATH_CMD");
    // With true the ending _CMD is dropped; with false the full name comes back, in upper case
    // even where the row holds plain_cmd.
    EXPECT_EQ(Command_Name_Of(10, true), "GRIDMATH");
    EXPECT_EQ(Command_Name_Of(13, false), "PLAIN_CMD");
    EXPECT_EQ(Command_Long_Title_Of(10), "Grid Math");
    EXPECT_EQ(Command_Short_Title_Of(10), "Add");
    // Each " > " between menu steps is shown as an arrow. Location gives just the part after
    // "Location: ", or nothing when the description has none.
    EXPECT_EQ(Command_Description_Of(10), "Adds grids. Location: Grid \u2192 Math \u2192 Add");
    EXPECT_EQ(dmCommand->Location(10), "Grid \u2192 Math \u2192 Add");
    EXPECT_EQ(dmCommand->Location(13), "");
    EXPECT_EQ(Command_Icon_Of(10), 12);
    EXPECT_EQ(Command_Image_Of(10), 3);
    EXPECT_EQ(Command_Tags_Of(10), "grid add");
    EXPECT_EQ(Command_URL_Of(10), "grid_math.html");
    EXPECT_TRUE(Command_Flyout(10));
    EXPECT_TRUE(Command_Kvcl_Able(10));  // stored as the text "True"
    bool f[9];
    // The nine flags are handed back through references.
    Command_Frame_Flags(10, f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]);
    for (bool b : f) EXPECT_FALSE(b);  // "False" and 0 and NULL

    // A number without a row gives empty values and raises nothing, so callers need not test for
    // it first.
    EXPECT_EQ(Command_Name_Of(999, false), "");
    EXPECT_EQ(Command_Long_Title_Of(999), "");
    EXPECT_EQ(Command_Icon_Of(999), 0);
    EXPECT_FALSE(Command_Flyout(999));
    EXPECT_TRUE(Command_Samples_Of(999).empty());
}

TEST_F(Catalogue, GroupsAreNamedWithGrpOrALeadingUnderscore)
{
    Open_With(std::string(kCatalogue_Schema) + kRows);
    // The name alone decides: GRIDMATH_CMD is a command, GRIDMATH_GRP_CMD and _HEADING are groups.
    EXPECT_FALSE(Command_Is_Group(10));
    EXPECT_TRUE(Command_Is_Group(11));
    EXPECT_TRUE(Command_Is_Group(12));
    EXPECT_FALSE(Command_Is_Group(999));
}

TEST_F(Catalogue, CommandNumberOfNormalisesTheName)
{
    Open_With(std::string(kCatalogue_Schema) + kRows);
    struct Case {
        const char* name;
        int number;
        bool error;
    };
    // The name is trimmed, put in upper case and given _CMD when it lacks it: "  GridMath_cmd "
    // and "gridmath" both become GRIDMATH_CMD, number 10. A blank name gives 0 without an error,
    // an unknown one 0 with an error.
    for (const Case& c : {Case{"gridmath", 10, false}, Case{"  GridMath_cmd ", 10, false}, Case{"gridmath_grp_cmd", 11, false},
                          Case{"", 0, false}, Case{"   ", 0, false}, Case{"nothing", 0, true}}) {
        // Starts filled, so the check also proves that an old message is cleared when there is no
        // error.
        std::string error = "stale";
        EXPECT_EQ(Command_Number_Of(c.name, error), c.number) << c.name;
        EXPECT_EQ(!error.empty(), c.error) << c.name << ": " << error;
    }
    // The method itself raises for an unknown name, where the wrapper above reports it in the
    // error text.
    EXPECT_THROW(dmCommand->Command_Number("NOTHING_CMD"), Exception);
}

TEST_F(Catalogue, OneQueryServesEveryColumnOfTheSameCommand)
{
    Open_With(std::string(kCatalogue_Schema) + kRows);
    // Only the difference counts, whatever opening the catalogue has already run.
    const int before = dmCommand->Data_Query_Runs();
    Command_Long_Title_Of(10);
    Command_Icon_Of(10);
    Command_Is_Group(10);
    EXPECT_EQ(dmCommand->Data_Query_Runs() - before, 1);
    Command_Long_Title_Of(11);
    Command_Icon_Of(10);
    // One row is kept at a time: the first three calls share one query, 11 replaces the row with a
    // second, and going back to 10 needs a third.
    EXPECT_EQ(dmCommand->Data_Query_Runs() - before, 3);
}

TEST_F(Catalogue, SamplesAndVideosInNameOrder)
{
    Open_With(std::string(kCatalogue_Schema) + kRows);
    EXPECT_EQ(Command_Samples_Of(10), (std::vector<std::string>{"Alpha.VnDat", "Zeta.VnDat"}));
    EXPECT_EQ(Command_Videos_Of(10), (std::vector<std::string>{"Intro.mp4"}));
    const int runs = dmCommand->Sample_Query_Runs();
    // Takes the NameId, 7, and not the command number, 10. The video lookup in between does not
    // disturb the samples held.
    EXPECT_EQ(dmCommand->Get_Samples(7).size(), 2u);
    EXPECT_EQ(dmCommand->Sample_Query_Runs(), runs);  // same NameId: rewound, not re-run
    // No row has a NameId of zero or less, so the answer is empty and no query is spent on it, as
    // the unchanged count below shows.
    EXPECT_TRUE(dmCommand->Get_Samples(0).empty());
    EXPECT_TRUE(dmCommand->Get_Samples(-3).empty());
    EXPECT_EQ(dmCommand->Sample_Query_Runs(), runs);
}

TEST_F(Catalogue, CloseUponCompletionIsWrittenToTheFile)
{
    Open_With(std::string(kCatalogue_Schema) + kRows);
    // The column is NULL in this row and reads as false. This call also loads the row into the
    // cache before the change.
    EXPECT_FALSE(Command_Close_Upon_Completion(10));
    dmCommand->Set_Close_Upon_Completion(10, true);
    // The new value must show at once, although the same row was read before it was set.
    EXPECT_TRUE(Command_Close_Upon_Completion(10));
    // Closed first, so the separate tool reads what was stored in the file, where true is kept as
    // 1.
    Close_Command_Catalogue();
    EXPECT_EQ(Run_Sqlite3(Db(), "SELECT Close_Fin FROM CommandName WHERE OrdValue = 10"), "1");
}

}  // namespace
