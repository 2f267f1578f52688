// The legacy command-script converter: the script and its review report against golden files
// for a script with every kind of line, the edge cases of menu-settings scripts, and the two
// files placed without ever replacing one.

#include "converters/Zap_Kvcl_To_VnCmd.h"
#include "core/Atomic_Output.h"
#include "core/TextHelpers.h"
#include "tests/converters/Converter_Test_Support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace {

// Feeds command scripts to the converter and compares the script and the report it writes, byte
// for byte where the whole text is known. Convert runs it inside the test process and reads both
// files back, with Crlf_Lines and Report_Of building the expected text. The golden test and the
// name-table test start the KvclUpgrader program, which brings its output lines and exit code into
// the check. The failure tests look at the folder afterwards, because the script and the report
// have to appear together or not at all.
const std::string Data = std::string(VN_TEST_DATA_DIR) + "/converters/";
const std::string Bom = "\xEF\xBB\xBF";

struct TConverted {
    bool Ok = false;
    std::vector<std::string> Messages;
    // The bytes of the two output files as they stand after the run. A report that was there
    // before the run shows up here too, which lets a test see that it was left alone.
    std::string Script, Report;
};

TConverted Convert(const TempFolder& tmp, const std::string& legacy, const std::string& name = "in.kvcl")
{
    // Command names are looked up in a table, so this has to come before the conversion.
    Use_Source_Tables();
    Write_Bytes(tmp.file(name), legacy);
    TZap_Conversion_Result r;
    TConverted c;
    c.Ok = Convert_Kvcl_To_VnCmd(tmp.file(name), tmp.file("out.VnCmd"), &r);
    EXPECT_EQ(c.Ok, r.Success());
    for (int i = 0; i < r.Message_Count(); ++i) c.Messages.push_back(TZap_Conversion_Result::Labelled(r.Get_Message(i)));
    c.Script = Read_Bytes(tmp.file("out.VnCmd"));
    c.Report = Read_Bytes(tmp.file("out.conversion.txt"));
    return c;
}

// Both output files start with the UTF-8 mark and end each line with CR LF, the last one included.
// An empty list therefore gives the mark alone, which is also the script expected from empty
// input.
std::string Crlf_Lines(const std::vector<std::string>& lines)
{
    std::string s = Bom;
    for (const std::string& l : lines) s += l + "\r\n";
    return s;
}

// Builds the whole report, so a comparison also catches a finding too many. The input name is
// fixed as in.kvcl; a case that converts another name has to search the report instead. Without
// findings, the blank line of the heading and the one before the totals stand next to each other.
std::string Report_Of(const TempFolder& tmp, const std::vector<std::string>& findings, int items, int warnings)
{
    std::vector<std::string> lines = {"Vantrel legacy KVCL conversion report", "Input: " + tmp.file("in.kvcl"),
                                      "Output: " + tmp.file("out.VnCmd"), ""};
    lines.insert(lines.end(), findings.begin(), findings.end());
    lines.insert(lines.end(), {"", "Converted executable items: " + std::to_string(items),
                               "Warnings requiring review: " + std::to_string(warnings),
                               "Variable-name migration is applied by Vantrel when the converted file is opened."});
    return Crlf_Lines(lines);
}

}  // namespace

TEST(KvclConverter, EveryKindOfLineConvertsToTheGoldenScriptAndReport)
{
    const std::string legacy = Read_Bytes(Data + "demo.kvcl");
    // The next step cuts off three bytes, so the golden input must really begin with the mark.
    ASSERT_EQ(legacy.rfind(Bom, 0), 0u);
    // The same script without its mark and with LF line ends converts the same.
    const std::string plain = Replace_All(legacy.substr(3), "\r\n", "\n");
    for (const std::string& text : {legacy, plain}) {
        TempFolder tmp;
        Write_Bytes(tmp.file("demo.kvcl"), text);
        const TRun run = Run_Converter("KvclUpgrader", {"demo.kvcl", "demo.VnCmd"}, tmp.dir());
        ASSERT_EQ(run.Exit, 0) << run.Out;
        // The program prints names as they were given on the command line, while the report is
        // expected to hold full paths.
        EXPECT_EQ(run.Lines(), (std::vector<std::string>{
                                   "Info: Loaded 26 text lines from demo.kvcl.",
                                   "Info: Wrote 36 text lines to demo.VnCmd.",
                                   "Info: Wrote 21 text lines to demo.conversion.txt.",
                                   "Info: Converted 3 KVCL executable items with 10 warnings.",
                                   "Info: Conversion report: demo.conversion.txt"}));
        EXPECT_EQ(Read_Bytes(tmp.file("demo.VnCmd")), Read_Bytes(Data + "demo.VnCmd"));
        // The temporary folder differs from run to run, so the golden report has placeholders
        // where the two paths belong.
        std::string report = Read_Bytes(Data + "demo.conversion.txt");
        report = Replace_All(report, "@INPUT@", tmp.file("demo.kvcl"));
        report = Replace_All(report, "@OUTPUT@", tmp.file("demo.VnCmd"));
        EXPECT_EQ(Read_Bytes(tmp.file("demo.conversion.txt")), report);
    }
}

TEST(KvclConverter, MenuSettingsScriptsAndEmptyScripts)
{
    {
        TempFolder tmp;
        const TConverted c = Convert(tmp, "");
        ASSERT_TRUE(c.Ok);
        EXPECT_EQ(c.Script, Bom);
        EXPECT_EQ(c.Report, Report_Of(tmp, {}, 0, 0));
        EXPECT_EQ(c.Messages.size(), 5u);
    }
    {
        TempFolder tmp;
        // A single MENU line and no EXECUTE turns the settings into one command section. The blank
        // line between them is kept, and the DEFINE prefix is dropped. The input's extension is in
        // capitals here, which must be accepted as well.
        const TConverted c = Convert(tmp, "MENU: grid-math\nDEFINE: GRID A x.VnGrd\n\nDEFINE: GRID B y.VnGrd\n", "in.KVCL");
        ASSERT_TRUE(c.Ok) << c.Messages.back();
        EXPECT_EQ(c.Script, Crlf_Lines({"EXECUTE: 1 GRIDMATH_CMD Legacy menu settings", "GRID A x.VnGrd", "",
                                        "GRID B y.VnGrd", "END: GRIDMATH_CMD", ""}));
        EXPECT_NE(c.Report.find("INFO line 1: Legacy MENU hint identifies settings for: grid-math\r\n"
                                "INFO line 1: Command \"grid-math\" was renamed to \"GRIDMATH_CMD\".\r\n"),
                  std::string::npos)
            << c.Report;
    }
    {
        TempFolder tmp;
        // Two MENU lines leave it open which command the setting belongs to, so it is kept as a
        // comment line under a heading and nothing executable is written. The first MENU is still
        // reported, and the two warnings are for the second MENU and for the setting left over.
        const TConverted c = Convert(tmp, "MENU: GRIDMATH\nMENU: BHMAP\nDEFINE: GRID A x\n");
        ASSERT_TRUE(c.Ok);
        EXPECT_EQ(c.Script, Crlf_Lines({"COMMENT: 0 Unassigned legacy KVCL settings; see conversion report", ": GRID A x", ""}));
        EXPECT_EQ(c.Report,
                  Report_Of(tmp,
                            {"INFO line 1: Legacy MENU hint identifies settings for: GRIDMATH",
                             "WARNING line 2: Multiple MENU commands prevent automatic menu-settings classification.",
                             "WARNING line 3: 1 trailing setting/comment lines were not associated with an EXECUTE command."},
                            0, 2));
    }
    {
        TempFolder tmp;
        // A command without a title takes its old name, as it was spelled, for the title. A given
        // title loses the spaces around it. Names match regardless of case, and each section is
        // closed with END and a blank line.
        const TConverted c = Convert(tmp, "EXECUTE: boreHole_map\nEXECUTE: GRIDMATH_CMD  Sum  \n");
        EXPECT_EQ(c.Script, Crlf_Lines({"EXECUTE: 1 BHMAP_CMD boreHole_map", "END: BHMAP_CMD", "",
                                        "EXECUTE: 1 GRIDMATH_CMD Sum", "END: GRIDMATH_CMD", ""}));
    }
}

// An existing report is never replaced: the run fails before it writes anything.
TEST(KvclConverter, AnExistingReportFailsTheRunBeforeAnythingIsWritten)
{
    TempFolder tmp;
    Write_Bytes(tmp.file("out.conversion.txt"), "the user's own notes");
    const TConverted c = Convert(tmp, "EXECUTE: GRIDMATH\n");
    EXPECT_FALSE(c.Ok);
    // A successful run reports the loaded lines first. Here the error is the only message, so the
    // existing report is noticed before that.
    EXPECT_EQ(c.Messages, std::vector<std::string>{"Error: Output file already exists: " + tmp.file("out.conversion.txt")});
    EXPECT_EQ(c.Report, "the user's own notes");
    EXPECT_EQ(Sorted_Names(tmp), (std::vector<std::string>{"in.kvcl", "out.conversion.txt"}));
}

// A report that cannot be placed takes the script with it: a failed run leaves neither file.
TEST(KvclConverter, AFailedRunLeavesNeitherFile)
{
    for (const int refusal : {EEXIST, EACCES}) {
        TempFolder tmp;
        TAtomic_Write_Hooks hooks;
        // The hook refuses just the report's final rename and lets the script's go through, which
        // creates the state under test: one file in place and the other impossible to place. It
        // returns the error number itself, with 0 for success. A plain rename is enough, since the
        // folder has no output to replace.
        hooks.Rename_No_Replace = [refusal](const std::string& from, const std::string& to) {
            if (to.find(".conversion.txt") != std::string::npos) return refusal;
            return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
        };
        const auto saved = Set_Atomic_Write_Hooks(hooks);
        const TConverted c = Convert(tmp, "EXECUTE: GRIDMATH\n");
        // The hooks apply to the whole process. They are put back before the checks, because a
        // failing ASSERT leaves the function at once and would hand the refusal on to later tests.
        Set_Atomic_Write_Hooks(saved);
        EXPECT_FALSE(c.Ok);
        ASSERT_FALSE(c.Messages.empty());
        // EEXIST, where another program creates the report at the last moment, gives the same
        // message as a report found at the start. Other errors carry the system's own text.
        EXPECT_EQ(c.Messages.back(), refusal == EEXIST
                                         ? "Error: Output file already exists: " + tmp.file("out.conversion.txt")
                                         : "Error: Unable to write " + tmp.file("out.conversion.txt") + ": Permission denied");
        EXPECT_EQ(Sorted_Names(tmp), std::vector<std::string>{"in.kvcl"});
    }
}

TEST(KvclConverter, SettingStatementsNeedASectionAndAKey)
{
    // The word before the first colon is dropped, whatever it is. Section and key are put in
    // capitals and joined by one space, while the value keeps its case and inner spacing, as in "a
    // b  c". The value may be missing. Later colons belong to the text, so "k:v" is one key.
    const std::vector<std::pair<std::string, std::string>> good = {
        {"DEFINE: grid input a b  c", "GRID INPUT a b  c"},
        {"COLOR:   map  fill   ", "MAP FILL"},
        {"define:x y", "X Y"},
        {"DEFINE: s k:v w", "S K:V w"},
    };
    for (const auto& [line, setting] : good) {
        std::string out;
        EXPECT_TRUE(Parse_Setting_Statement(line, out)) << line;
        EXPECT_EQ(out, setting);
    }
    for (const std::string line : {"DEFINE:", "DEFINE: only", "DEFINE:   ", "no colon"}) {
        std::string out;
        EXPECT_FALSE(Parse_Setting_Statement(line, out)) << line;
    }
    std::vector<std::string> report;
    Report_Line(report, 12, "INFO", "text");
    EXPECT_EQ(report, std::vector<std::string>{"INFO line 12: text"});
    EXPECT_EQ(Kvcl_Report_File("/a/b.VnCmd"), "/a/b.conversion.txt");
}

// The names are data installed beside the program: without the table the run fails and says so.
TEST(KvclConverter, TheNamesComeFromTheTableBesideTheProgram)
{
    TempFolder tmp;
    // A copy in an empty folder has no tables directory beside it, whereas the program in its
    // build location might find one.
    std::filesystem::copy_file(Converter_Program("KvclUpgrader"), tmp.file("KvclUpgrader"));
    std::filesystem::permissions(tmp.file("KvclUpgrader"), std::filesystem::perms::owner_all);
    Write_Bytes(tmp.file("in.kvcl"), "EXECUTE: GRIDMAP\n");
    QProcess p;
    p.setWorkingDirectory(QString::fromStdString(tmp.dir()));
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // The variable could point the program to a table elsewhere, and the first run would then
    // succeed.
    e.remove("VANTREL_TABLES");
    p.setProcessEnvironment(e);
    p.start(QString::fromStdString(tmp.file("KvclUpgrader")), {"in.kvcl", "out.VnCmd"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 1);
    EXPECT_EQ(p.readAllStandardOutput().toStdString(),
              "Error: The command name table cannot be read: " + tmp.file("tables/Command_Names.txt") + "\r\n");
    EXPECT_EQ(Sorted_Names(tmp), (std::vector<std::string>{"KvclUpgrader", "in.kvcl"}));

    std::filesystem::create_directory(tmp.file("tables"));
    std::filesystem::copy_file(std::string(VN_TABLES_DIR) + "/Command_Names.txt", tmp.file("tables/Command_Names.txt"));
    // The same process object keeps its working folder and environment, so the added table is the
    // one difference between the two runs.
    p.start(QString::fromStdString(tmp.file("KvclUpgrader")), {"in.kvcl", "out.VnCmd"});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardOutput().toStdString();
    // GRIDMAP becomes GRIDDISPLAY_CMD, a name that adding a suffix could not produce, so it shows
    // that the table was read.
    EXPECT_NE(Read_Bytes(tmp.file("out.VnCmd")).find("EXECUTE: 1 GRIDDISPLAY_CMD GRIDMAP"), std::string::npos);
}
