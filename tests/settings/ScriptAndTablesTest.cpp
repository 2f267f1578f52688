/*
 * These tests check how settings get into the program: from command scripts, from the default
 * tables and from an existing system file. A script line has the form section, key, value;
 * accepted lines go both into the open project or system settings and into the caller's list,
 * while refused ones leave at most a warning. The formatting of messages, the choice of the
 * default data folder and the content of the shipped tables are checked as well. A project must be
 * open before script lines are applied, since the tests read the results from it.
 */
#include "Settings_Env.h"

#include "core/TextHelpers.h"
#include "settings/ErrorObj.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"
#include "platform/Exceptions.h"
#include "settings/Settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Script = Settings_Env;

// Collects the log lines in memory, so a test can count the warnings and make sure that a refused
// value does not appear in them.
class Capture_Logger : public TConsoleLogger {
public:
    using ILogger::Add;
    void Add(const std::string& Value) override { Lines.push_back(Value); }
    std::vector<std::string> Lines;
};

TEST_F(Script, CommandScriptLinesApplyInFileOrder)
{
    Open_Project("[CONNPARAMS]\nDriverId=SQLite\nPassword=kept\n");
    const std::string file = tmp.file("run.VnCmd");
    // The lines mix accepted and refused input. Keys match in any letter case, so "nodes 50" and
    // "NODES 60" are one setting and the later value wins.
    Write_Bytes(file, "\xEF\xBB\xBF"
                      "EXECUTE: 1 GRIDMAP_CMD Grid map of the top\r\n"
                      "GRIDMAP   TITLE    Top   of   the  sand\r\n"
                      ":a comment line\r\n"
                      "GRIDMAP LEGEND_TITLE LEGEND: WELLS END: HERE\r\n"
                      "gridmap nodes 50\r\n"
                      "GRIDMAP NODES 60\r\n"
                      "SYS LOG_FILE_LIFE 2\r\n"
                      "CONNPARAMS DATABASE /data/other.sqlite\r\n"
                      "CONNPARAMS PASSWORD secret\r\n"
                      "GRIDMAP EMPTY\r\n"
                      "LONELY\r\n"
                      "GRIDMAP A=B broken key\r\n"
                      "END: GRIDMAP_CMD\r\n"
                      "GROUP_END: x y\r\n"
                      "\r\n");
    Capture_Logger log;
    Set_Current_Logger(&log);
    TScript_List lines;
    std::string command;
    Load_Script_Settings(&lines, file, command);
    Set_Current_Logger(nullptr);

    EXPECT_EQ(command, "GRIDMAP_CMD");
    // Runs of blanks between the words of a value shrink to one.
    EXPECT_EQ(Read_Opt_String("GRIDMAP", "TITLE", ""), "Top of the sand");
    // A value holding "END:" is a value, not the end of the block.
    EXPECT_EQ(Read_Opt_String("GRIDMAP", "LEGEND_TITLE", ""), "LEGEND: WELLS END: HERE");
    EXPECT_EQ(Read_Opt_Int("GRIDMAP", "NODES", 0), 60);
    EXPECT_EQ(Read_Opt_Int("SYS", "LOG_FILE_LIFE", 0), 2);
    EXPECT_EQ(proj->Ini()->ReadString("CONNPARAMS", "Database", ""), "/data/other.sqlite");
    // The password line is refused, so the value the project had before the script remains.
    EXPECT_EQ(proj->Ini()->ReadString("CONNPARAMS", "Password", ""), "kept");
    // The list holds one entry per setting, so NODES appears once, with 60. A key without a value
    // is kept with a blank after it, as in "GRIDMAP EMPTY ".
    EXPECT_EQ(lines, (TScript_List{"GRIDMAP TITLE Top of the sand", "GRIDMAP LEGEND_TITLE LEGEND: WELLS END: HERE",
                                   "GRIDMAP NODES 60", "SYS LOG_FILE_LIFE 2", "CONNPARAMS DATABASE /data/other.sqlite",
                                   "GRIDMAP EMPTY "}));
    // The two warnings are for the password and for the key containing "=". The single word
    // "LONELY" is skipped without one.
    ASSERT_EQ(log.Lines.size(), 2u);
    EXPECT_TRUE(Starts_With_Text(log.Lines[0], "Warning: ")) << log.Lines[0];
    EXPECT_EQ(log.Lines[0].find("secret"), std::string::npos);
    EXPECT_NE(log.Lines[1].find("A=B"), std::string::npos);
    EXPECT_FALSE(proj->Ini()->SectionExists("GROUP_END:"));
    EXPECT_FALSE(proj->Ini()->SectionExists("END:"));

    // command still holds the name from the first file, so this also shows that a missing file
    // clears it.
    Load_Script_Settings(&lines, tmp.file("missing.VnCmd"), command);
    EXPECT_EQ(command, "");
}

TEST(Format_Args, DirectivesOfTheMessageFormats)
{
    const TFormatSettings comma{.DecimalSeparator = ",", .ThousandSeparator = "."};
    // A precision on %d is a minimum number of digits, so 7 becomes "07" and 5 becomes "005".
    EXPECT_EQ(Format_Args_Fmt("%.2d:%.3d %d%% %s", {7, 5, -3, "x"}, comma), "07:005 -3% x");
    EXPECT_EQ(Format_Args_Fmt("[%5s|%-4d]", {"ab", 12}, comma), "[   ab|12  ]");
    // 2.25 with one decimal gives "2,3", so a half is rounded up here. Without a precision %f and
    // %n use two decimals, and %n also groups the thousands; the integer 1 is accepted where a
    // float is expected.
    EXPECT_EQ(Format_Args_Fmt("%.1f %f %n", {2.25, 1, 1234567.5}, comma), "2,3 1,00 1.234.567,50");
    EXPECT_EQ(Format_Args_Fmt("%x %e", {255, 1500.0}, Fixed_Format), "FF 1.50000000000000E+003");
    // An argument of the wrong type and a missing argument both throw instead of producing a
    // damaged message.
    EXPECT_THROW(Format_Args("%d", {"text"}), EConvertError);
    EXPECT_THROW(Format_Args("%d %d", {1}), EConvertError);
}

TEST(Shipped_Tables, DefaultsFilesAndErrorTableHoldWhatTheProgramReads)
{
    const TMemIniFile sys(Shipped_Tables() + "SystemDefaults.ini", TIniEncoding::Ansi);
    EXPECT_EQ(sys.ReadSections(), std::vector<std::string>{"SYS"});
    EXPECT_EQ(sys.ReadString("SYS", "WARNINGS_INTERRUPT", ""), "1");
    EXPECT_EQ(sys.ReadString("SYS", "LOG_FILE_LIFE", ""), "1");
    EXPECT_EQ(sys.ReadString("SYS", "FILE_OVERWRITE_WARNING", ""), "1");
    EXPECT_EQ(sys.ReadString("SYS", "DEFAULT_DRIVERID", ""), "SQLite");
    EXPECT_TRUE(sys.ValueExists("SYS", "USER_PREFIX"));
    const TMemIniFile prj(Shipped_Tables() + "ProjectDefaults.ini", TIniEncoding::Ansi);
    EXPECT_EQ(prj.ReadString("PROJECT", "DECIMALS", ""), "7");
    EXPECT_EQ(prj.ReadString("GENERAL", "EXECUTE_SCRIPTS", ""), "1");
    EXPECT_FALSE(prj.SectionExists("CONNPARAMS"));

    // The message passed in is empty, so the length checked below comes from the table's own text.
    // An unknown number would show up through the "not defined" wording.
    for (int number : {1025, 1033, 1040, 1052, 1053, 1060, 1074, 1096, 1098, 1107, 1108, 1113, 1123}) {
        std::string title;
        const std::string text = Get_Error_Text(number, "", title, Shipped_Tables() + "rock.err");
        EXPECT_NE(title, "Undefined Error") << number;
        EXPECT_EQ(text.find("not defined"), std::string::npos) << number;
        EXPECT_GT(text.size(), 20u) << number;
    }
}

TEST_F(Script, EnvironmentBuildsTheApplicationSettingsFromTheDefaults)
{
    // Set_Global_INI in the fixture made System.ini from the test tables.
    const std::string text = Read_Bytes(dna->Global_INI_File);
    // The created file starts with the UTF-8 mark.
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_NE(text.find("LOG_FILE_LIFE=3"), std::string::npos);
    EXPECT_NE(text.find("[COLORSYSTEM]\n1=Kelvorn Default Colors\n2=Munsell Colors\n"), std::string::npos);
    EXPECT_EQ(dna->Flight_Recorder_File, tmp.dir() + "config/Vantrel_Log.txt");
    EXPECT_EQ(dna->Temp_Folder, tmp.dir() + "config/Temp/");

    // A second start reads the file it finds.
    dna->Global_INI->WriteString("SYS", "LOG_FILE_LIFE", "9");
    // The new object below shares nothing with dna but the folders, so the changed value has to be
    // on disk first.
    dna->Write_Global_INI();
    TDNA again;
    // Both folders must be known before Set_Global_INI, which looks for the file in one and for
    // the defaults in the other. The defaults gave 3 above, so reading 9 shows that an existing
    // file is kept and not built again.
    again.Set_Tables_Folder(Test_Tables());
    again.Set_Config_Folder(tmp.dir() + "config");
    again.Set_Global_INI();
    EXPECT_EQ(again.Global_INI->ReadString("SYS", "LOG_FILE_LIFE", ""), "9");
}

TEST_F(Script, DefaultFolderIsSamplesElseTheFirstFolderWithFiles)
{
    namespace fs = std::filesystem;
    const std::string root = tmp.dir() + "data";
    fs::remove_all(root);
    EXPECT_EQ(dna->Default_Folder(), "");
    fs::create_directories(root + "/Few");
    Write_Bytes(root + "/Few/a", "");
    Write_Bytes(root + "/Few/b", "");
    // Two files are not enough for a folder to be chosen; "Many", with three, is.
    EXPECT_EQ(dna->Default_Folder(), "");
    fs::create_directories(root + "/Many");
    for (const char* n : {"a", "b", "c"}) Write_Bytes(root + "/Many/" + n, "");
    EXPECT_EQ(dna->Default_Folder(), root + "/Many");
    // Samples is preferred by its name alone: it is empty here and still wins over "Many".
    fs::create_directories(root + "/Samples");
    EXPECT_EQ(dna->Default_Folder(), root + "/Samples");
}

}  // namespace

// ODBCAdvanced holds pairs separated by semicolons, so a password could come in through it
// although the PASSWORD key itself is refused. The lines try PWD and password in different letter
// case, with blanks around the name and with a value in braces that contains a semicolon.
TEST_F(Script, ALineMayNotSetTheDatabasePasswordInTheODBCPairs)
{
    Open_Project("[CONNPARAMS]\nDriverId=MSSQL\nODBCAdvanced=Encrypt=yes\n");
    const std::string file = tmp.file("run.VnCmd");
    Write_Bytes(file, "EXECUTE: 1 GRIDMAP_CMD\r\n"
                      "CONNPARAMS ODBCADVANCED Encrypt=yes;PWD=s3cret\r\n"
                      "CONNPARAMS OdbcAdvanced Encrypt=yes; password ={s3;cret}\r\n"
                      "END: GRIDMAP_CMD\r\n");
    Capture_Logger log;
    Set_Current_Logger(&log);
    TScript_List lines;
    std::string command;
    Load_Script_Settings(&lines, file, command);
    // A playlist item's lines take the same road.
    EXPECT_FALSE(Apply_Script_Line(&lines, "CONNPARAMS ODBCADVANCED Pwd=s3cret;Encrypt=no"));
    EXPECT_TRUE(Apply_Script_Line(&lines, "CONNPARAMS ODBCADVANCED Encrypt=yes;TrustServerCertificate=yes"));
    Set_Current_Logger(nullptr);

    // A refused line is dropped whole: its harmless Encrypt pair is not applied either, and the
    // line does not enter the list. Only the last line, which has no password, leaves its value.
    EXPECT_EQ(proj->Ini()->ReadString("CONNPARAMS", "ODBCAdvanced", ""), "Encrypt=yes;TrustServerCertificate=yes");
    EXPECT_EQ(lines, (TScript_List{"CONNPARAMS ODBCADVANCED Encrypt=yes;TrustServerCertificate=yes"}));
    // Two warnings come from the file and one from the direct call.
    ASSERT_EQ(log.Lines.size(), 3u);
    for (const std::string& l : log.Lines) {
        EXPECT_NE(l.find("may not set a database password in CONNPARAMS ODBCADVANCED"), std::string::npos) << l;
        // The search is for "s3" and not the full word, so a piece of the braced value cut at its
        // semicolon would be found too.
        EXPECT_EQ(l.find("s3"), std::string::npos) << "the password is never logged: " << l;
    }
    EXPECT_EQ(Read_Bytes(proj->Ini()->FileName()).find("s3"), std::string::npos);
}
