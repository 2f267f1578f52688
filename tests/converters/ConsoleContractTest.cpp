// What the desktop program relies on when it runs a converter: the usage lines and exit code 2,
// exit code 1 with the reason as the last "Error: " line, lines ending in CR LF, an empty
// standard error, no file left beside the output by a failing run, an existing output never
// touched; and the single-line main with a loader that writes its output itself.

#include "converters/Zap_Console.h"
#include "converters/Zap_ATD_To_VnDat.h"
#include "converters/Zap_GRD_To_VnGrd.h"
#include "converters/Zap_Kvcl_To_VnCmd.h"
#include "converters/Zap_Output.h"
#include "converters/Zap_VN6_To_VnRpt.h"
#include "converters/Zap_Zb3DXml_To_Vn3D.h"
#include "core/Atomic_Output.h"
#include "tests/converters/Converter_Test_Support.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <regex>

namespace {

// Converter_Usage appends this line to the usage text as well, so a change to its wording must be
// made here and in the converters together.
const std::string Last_Usage_Line =
    "Existing output files are never overwritten. Exit codes: 0 success, 1 failure, 2 usage.";

std::string Page_Layout(const std::string& identifier, std::size_t body)
{
    std::string h(524, '\0');
    // The identifier is stored with its length in front, so "VNX14" gives the byte 5 and then five
    // letters. It may have seven characters at most, as "VNX2004" has, because byte 8 is written
    // afterwards.
    h[0] = static_cast<char>(identifier.size());
    h.replace(1, identifier.size(), identifier);
    h[8] = 14;
    h[10] = 2;
    // The rest of the header gets a varying pattern instead of zeros; the product wraps at 256, so
    // byte 12 holds 84 and byte 37 holds 3.
    for (std::size_t i = 12; i < 524; ++i) h[i] = static_cast<char>(i * 7);
    return h + std::string(body, 'b');
}

// One converter program with a valid run and the ways to make it fail. The tests loop over these
// records, so a new program is covered by adding one record to Programs().
struct TProgram_Case {
    std::string Program;
    std::vector<std::string> Usage;
    std::string Input, Input_Bytes;  // a valid input
    std::string Output;              // a valid output name
    // Files a successful run leaves besides the output, such as the review report of KvclUpgrader.
    std::vector<std::string> Also_Written;
    std::string Wrong_Input, Wrong_Input_Message;    // input of another extension
    std::string Wrong_Output, Wrong_Output_Message;  // "" when the name is not checked
    std::string Missing_Folder_Message;
    // A function and not a fixed text, because KvclUpgrader repeats the output name in its message
    // while the others don't.
    std::function<std::string(const std::string& output)> Exists_Message;  // output as given
};

// The code page test takes AtdUpgrader by its position, index 2, so records must not be inserted
// before it or reordered without changing that test.
std::vector<TProgram_Case> Programs()
{
    const auto already = [](const std::string&) { return std::string("Error: Output already exists; choose a new filename."); };
    return {
        {"GrdUpgrader",
         {"Usage: GrdUpgrader input.grd output.VnGrd", "Missing coordinate metadata uses UTM meters, WGS 84, zone 13 defaults.",
          Last_Usage_Line},
         "in.grd", "0\n0\n0\n0\n1\n1\n5\n", "out.VnGrd", {},
         "in.txt", "Error: Input must be a Vantrel 15 GRD file.", "out.grid", "Error: Output must be an VnGrd file.",
         "Error: Output folder does not exist.", already},
        {"Zb3DXmlUpgrader",
         {"Usage: Zb3DXmlUpgrader input.zb3dxml output.Vn3D",
          "Missing coordinate metadata uses UTM meters, WGS 84, zone 13 defaults.", Last_Usage_Line},
         "in.zb3dxml", "<ZB3D/>", "out.Vn3D", {},
         "in.xml", "Error: Input must be an ZB3DXML file.", "out.xml", "Error: Output must be an Vn3D file.",
         "Error: Output folder does not exist.", already},
        {"AtdUpgrader",
         {"Usage: AtdUpgrader input.atd output.VnDat [--codepage N]",
          "Unicode BOMs are detected; other files use Windows ANSI unless a code page is supplied.", Last_Usage_Line},
         "in.atd", "<HEADER><COLUMN><TITLE>X</TITLE></COLUMN></HEADER>\r\n1\r\n", "out.VnDat", {},
         "in.csv", "Error: Input must be an ATD file.", "out.xml", "Error: Output must be an VnDat file.",
         "Error: Output folder does not exist.", already},
        {"KvclUpgrader",
         {"Usage: KvclUpgrader input.kvcl output.VnCmd", "Creates a .conversion.txt review report beside the output file.",
          Last_Usage_Line},
         "in.kvcl", "DEFINE: GRID X 1\r\nEXECUTE: GRIDMATH\r\n", "out.VnCmd", {"out.conversion.txt"},
         "in.txt", "Error: Expected a legacy Vantrel KVCL source file.", "", "",
         "Error: Unable to save text-list output file because the output folder does not exist: none/out.VnCmd",
         [](const std::string& out) { return "Error: Output file already exists: " + out; }},
        {"Vn6Upgrader",
         {"Usage: Vn6Upgrader input.vn6 output.VnRpt", Last_Usage_Line},
         "in.vn6", Page_Layout("VNX14", 10), "out.VnRpt", {},
         "in.vnx", "Error: Input must be a legacy Folivan VN6 file.", "out.vn7",
         "Error: Output must be a current Folivan VnRpt file.", "Error: Output folder does not exist.", already},
        {"VnxUpgrader",
         {"Usage: VnxUpgrader input.vnx output.VnRpt", "Pre-Vantrel 2006 Zembra graphics are preserved but may be incomplete.",
          Last_Usage_Line},
         "in.vnx", Page_Layout("VNX2004", 10), "out.VnRpt", {},
         "in.vn6", "Error: Input must be a legacy Folivan VNX file.", "out.vn7",
         "Error: Output must be a current Folivan VnRpt file.", "Error: Output folder does not exist.", already},
    };
}

std::string Upper(std::string s)
{
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // a plain char can hold.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

// None of the named files exist, so the usage lines have to come from the argument count alone,
// before any file is looked for, and the folder must stay empty.
TEST(ConverterConsole, WrongArgumentCountsPrintTheUsageLinesAndExitTwo)
{
    for (const TProgram_Case& p : Programs()) {
        TempFolder tmp;
        std::vector<std::vector<std::string>> counts = {{}, {"a"}, {"a", "b", "c"}};
        // AtdUpgrader also takes four arguments, the two files and the code page option, so its
        // count above the limit is five.
        if (p.Program == "AtdUpgrader") counts.push_back({"a", "b", "c", "d", "e"});
        for (const auto& args : counts) {
            const TRun r = Run_Converter(p.Program, args, tmp.dir());
            EXPECT_EQ(r.Exit, 2) << p.Program << " with " << args.size() << " arguments";
            EXPECT_EQ(r.Lines(), p.Usage) << p.Program;
            EXPECT_TRUE(r.All_Crlf()) << p.Program;
            EXPECT_EQ(r.Err, "") << p.Program;
            EXPECT_TRUE(tmp.names().empty()) << p.Program;
        }
    }
}

TEST(ConverterConsole, TheCodePageOptionIsExactOrTheRunEndsSilently)
{
    TempFolder tmp;
    const TProgram_Case atd = Programs()[2];
    Write_Bytes(tmp.file(atd.Input), atd.Input_Bytes);
    // Each pair breaks one rule: the option's case, a negative number, letters for the number, a
    // single hyphen, and an empty number. Unlike a wrong argument count, which prints the usage,
    // these end with code 2 and no output at all.
    for (const std::vector<std::string>& option : std::vector<std::vector<std::string>>{
             {"--CodePage", "1252"}, {"--codepage", "-1"}, {"--codepage", "x"}, {"-codepage", "0"}, {"--codepage", ""}}) {
        const TRun r = Run_Converter("AtdUpgrader", {atd.Input, "out.VnDat", option[0], option[1]}, tmp.dir());
        EXPECT_EQ(r.Exit, 2) << option[0] << " " << option[1];
        EXPECT_EQ(r.Out, "") << option[0] << " " << option[1];
        EXPECT_EQ(r.Err, "");
    }
    EXPECT_EQ(Sorted_Names(tmp), std::vector<std::string>{"in.atd"});
    // 0 is the default code page.
    const TRun zero = Run_Converter("AtdUpgrader", {atd.Input, "zero.VnDat", "--codepage", "0"}, tmp.dir());
    // The two outputs have to match byte for byte, so an output may hold nothing that changes from
    // run to run, its own file name included.
    const TRun none = Run_Converter("AtdUpgrader", {atd.Input, "none.VnDat"}, tmp.dir());
    EXPECT_EQ(zero.Exit, 0) << zero.Out;
    EXPECT_EQ(none.Exit, 0) << none.Out;
    EXPECT_EQ(Read_Bytes(tmp.file("zero.VnDat")), Read_Bytes(tmp.file("none.VnDat")));
}

// Each program gets its valid input, the same bytes under a wrong extension, and an existing
// output. The folder's names are recorded once and compared after each failing run, so a leftover
// temporary file or report shows up at the run that caused it.
TEST(ConverterConsole, FailuresNameTheirReasonAndLeaveTheFolderAsItWas)
{
    for (const TProgram_Case& p : Programs()) {
        TempFolder tmp;
        Write_Bytes(tmp.file(p.Input), p.Input_Bytes);
        // The bytes are those of the valid input, so the refusal can rest on the extension alone.
        Write_Bytes(tmp.file(p.Wrong_Input), p.Input_Bytes);
        // Keeps the output's extension, so "out.VnGrd" gives "taken.VnGrd" and the run fails
        // because the file exists, not because of its type.
        Write_Bytes(tmp.file("taken" + p.Output.substr(p.Output.find('.'))), "mine");
        const std::vector<std::string> before = Sorted_Names(tmp);

        struct Failure {
            std::vector<std::string> args;
            std::string last_line;
        };
        // "IN.GRD" is no file in the folder where names are case-sensitive, yet it must be refused
        // as existing: an output that differs from the input just in case counts as the input. The
        // message also shows that this is tested before the output's extension.
        const std::string same_but_case = Upper(p.Input);
        std::vector<Failure> failures = {
            {{p.Input, same_but_case}, p.Exists_Message(same_but_case)},
            {{p.Input, p.Input}, p.Exists_Message(p.Input)},
            {{p.Input, "none/" + p.Output}, p.Missing_Folder_Message},
            {{p.Wrong_Input, p.Output}, p.Wrong_Input_Message},
            {{p.Input, "taken" + p.Output.substr(p.Output.find('.'))},
             p.Exists_Message("taken" + p.Output.substr(p.Output.find('.')))},
        };
        // KvclUpgrader has no such case, since its record leaves the wrong output name empty.
        if (!p.Wrong_Output.empty()) failures.push_back({{p.Input, p.Wrong_Output}, p.Wrong_Output_Message});
        for (const Failure& f : failures) {
            const TRun r = Run_Converter(p.Program, f.args, tmp.dir());
            EXPECT_EQ(r.Exit, 1) << p.Program << " " << f.args[1] << "\n" << r.Out;
            ASSERT_FALSE(r.Lines().empty()) << p.Program;
            // Only the last line is compared, so a program may print other lines before its
            // reason.
            EXPECT_EQ(r.Lines().back(), f.last_line) << p.Program << " " << f.args[1];
            EXPECT_TRUE(r.All_Crlf()) << p.Program;
            EXPECT_EQ(r.Err, "") << p.Program;
            EXPECT_EQ(Sorted_Names(tmp), before) << p.Program << " " << f.args[1];
        }
        // Equal names would not reveal a file rewritten in place, so the contents of the input and
        // of the existing output are compared too.
        EXPECT_EQ(Read_Bytes(tmp.file(p.Input)), p.Input_Bytes) << p.Program;
        EXPECT_EQ(Read_Bytes(tmp.file("taken" + p.Output.substr(p.Output.find('.')))), "mine") << p.Program;
    }
}

// Compares the whole folder with the input, the output and the files in Also_Written, so a
// temporary file left after a successful run fails the test as well.
TEST(ConverterConsole, ASuccessfulRunPlacesOnlyItsOutputsAndSaysSo)
{
    for (const TProgram_Case& p : Programs()) {
        TempFolder tmp;
        Write_Bytes(tmp.file(p.Input), p.Input_Bytes);
        const TRun r = Run_Converter(p.Program, {p.Input, p.Output}, tmp.dir());
        EXPECT_EQ(r.Exit, 0) << p.Program << "\n" << r.Out;
        EXPECT_TRUE(r.All_Crlf()) << p.Program;
        EXPECT_EQ(r.Err, "") << p.Program;
        // Calling rfind with position 0 tests for a prefix. A run that prints nothing passes too,
        // but a line without either prefix does not.
        for (const std::string& line : r.Lines())
            EXPECT_TRUE(line.rfind("Info: ", 0) == 0 || line.rfind("Warning: ", 0) == 0) << p.Program << ": " << line;
        std::vector<std::string> expected = {p.Input, p.Output};
        expected.insert(expected.end(), p.Also_Written.begin(), p.Also_Written.end());
        // Sorted the same way as Sorted_Names, by byte value, which puts "out.VnCmd" before
        // "out.conversion.txt" because capitals come first.
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Sorted_Names(tmp), expected) << p.Program;
        EXPECT_GT(std::filesystem::file_size(tmp.file(p.Output)), 0u) << p.Program;
    }
}

// A move refused at the very end: the routine reports it and takes its temporary file away.
TEST(ConverterConsole, AFinalMoveThatFailsLeavesNoTemporaryFile)
{
    // The conversions run inside the test program here, because the hooks set below would not
    // reach a child process.
    Use_Source_Tables();
    TAtomic_Write_Hooks refusing;
    // Answers each move with EEXIST, as if another program had created the output just before the
    // final step. All the work up to that point is real.
    refusing.Rename_No_Replace = [](const std::string&, const std::string&) { return EEXIST; };
    // The hooks are shared by the whole process. The call returns the former set, which is put
    // back after the loop so that later tests move files normally again.
    const auto saved = Set_Atomic_Write_Hooks(refusing);
    struct Case {
        std::string input, bytes, output, message;
        std::function<bool(const std::string&, const std::string&, TZap_Conversion_Result&)> convert;
    };
    // The converters word the same failure differently: three name the finalizing step, the ATD
    // one passes on the system's text for EEXIST, and the KVCL one reports an existing file. The
    // texts are compared as prefixes, so what follows them is left open.
    const std::vector<Case> cases = {
        {"in.grd", "0\n0\n0\n0\n1\n1\n5\n", "out.VnGrd", "Unable to finalize output file: ",
         [](const std::string& i, const std::string& o, TZap_Conversion_Result& r) { return Convert_GRD_To_VnGrd(i, o, &r); }},
        {"in.zb3dxml", "<ZB3D/>", "out.Vn3D", "Unable to finalize output file: ",
         [](const std::string& i, const std::string& o, TZap_Conversion_Result& r) { return Convert_Zb3DXml_To_Vn3D(i, o, &r); }},
        {"in.vn6", Page_Layout("VNX15", 3), "out.VnRpt", "Unable to finalize output file: ",
         [](const std::string& i, const std::string& o, TZap_Conversion_Result& r) {
             return Convert_Legacy_Report(i, o, ".vn6", false, &r);
         }},
        {"in.atd", "<HEADER><COLUMN/></HEADER>", "out.VnDat", "File exists",
         [](const std::string& i, const std::string& o, TZap_Conversion_Result& r) { return Convert_ATD_To_VnDat(i, o, &r, 0); }},
        {"in.kvcl", "EXIT:\n", "out.VnCmd", "Output file already exists: ",
         [](const std::string& i, const std::string& o, TZap_Conversion_Result& r) { return Convert_Kvcl_To_VnCmd(i, o, &r); }},
    };
    for (const Case& c : cases) {
        TempFolder tmp;
        Write_Bytes(tmp.file(c.input), c.bytes);
        TZap_Conversion_Result result;
        // Called directly, a converter reports failure by returning false and leaves the reason as
        // the last message of the result.
        EXPECT_FALSE(c.convert(tmp.file(c.input), tmp.file(c.output), result)) << c.input;
        ASSERT_GT(result.Message_Count(), 0);
        const TZap_Conversion_Message last = result.Get_Message(result.Message_Count() - 1);
        EXPECT_EQ(last.Kind, mk_Error) << c.input;
        EXPECT_EQ(last.Text.rfind(c.message, 0), 0u) << c.input << ": " << last.Text;
        EXPECT_FALSE(result.Success());
        // The input alone may remain: neither the temporary file nor, for the KVCL converter, a
        // review report.
        EXPECT_EQ(tmp.names(), std::vector<std::string>{c.input}) << c.input;
    }
    Set_Atomic_Write_Hooks(saved);
}

TEST(ConverterConsole, TemporaryNamesCarryABracedGuid)
{
    // The temporary name is the full output name with a suffix, so the file lies in the output's
    // own folder. The hexadecimal digits must be lower case.
    const std::regex shape(R"(/data/out\.VnGrd\.tmp-\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\})");
    const std::string a = Temporary_Output_Name("/data/out.VnGrd");
    EXPECT_TRUE(std::regex_match(a, shape)) << a;
    // 32 digits, 4 hyphens and 2 braces make 38.
    EXPECT_EQ(Braced_Guid_Text().size(), 38u);
    // Two calls for the same output must differ, so that two runs at once don't write to one
    // temporary file.
    EXPECT_NE(a, Temporary_Output_Name("/data/out.VnGrd"));
}

// Runs the same checks twice, first with the normal move and then with a hook that returns EINVAL,
// the error a file system gives when it doesn't support a move without replacing. The move must
// then reach the same results by another way.
TEST(ConverterConsole, TheNoReplaceMoveNeverReplacesAlsoWhereTheFileSystemRefusesIt)
{
    for (const bool refused : {false, true}) {
        TAtomic_Write_Hooks hooks;
        if (refused) hooks.Rename_No_Replace = [](const std::string&, const std::string&) { return EINVAL; };
        const auto saved = Set_Atomic_Write_Hooks(hooks);
        TempFolder tmp;
        Write_Bytes(tmp.file("new"), "new");
        Write_Bytes(tmp.file("old"), "old");
        // The result is an error number, with 0 for success. After a refusal both files must still
        // hold their own bytes.
        EXPECT_EQ(Move_File_No_Replace(tmp.file("new"), tmp.file("old")), EEXIST) << refused;
        EXPECT_EQ(Read_Bytes(tmp.file("old")), "old");
        EXPECT_EQ(Read_Bytes(tmp.file("new")), "new");
        EXPECT_EQ(Move_File_No_Replace(tmp.file("new"), tmp.file("placed")), 0) << refused;
        EXPECT_EQ(Read_Bytes(tmp.file("placed")), "new");
        // "new" is gone after the successful move, so no second copy of the file stays behind
        // under its old name.
        EXPECT_EQ(Sorted_Names(tmp), (std::vector<std::string>{"old", "placed"})) << refused;
        // A link that leads nowhere is something at the target too.
        std::filesystem::create_symlink(tmp.file("nowhere"), tmp.file("link"));
        // An existence test that follows links would find nothing at this target, because
        // "nowhere" does not exist. The link itself has to count as taken.
        EXPECT_EQ(Move_File_No_Replace(tmp.file("placed"), tmp.file("link")), EEXIST) << refused;
        // Put back in each round, because each round installs its own set of hooks.
        Set_Atomic_Write_Hooks(saved);
    }
}

// The single-line main of the converters whose loader writes the output itself, with a fake
// loader in place of the legacy plot readers.
class SingleLineMain : public ::testing::Test {
protected:
    // The four outcomes a loader can have: a good output, an output that is still in an old
    // format, no output and no error, and an exception after part of the output was written.
    enum class TFake { Writes_Current, Writes_Old, Writes_Nothing, Fails_Midway };

    // Runs the real main around the fake loader and returns its exit code. The printed lines are
    // added to those already collected, so a test that calls it repeatedly clears them in between.
    int Run(const std::vector<std::string>& args, TFake fake)
    {
        TDirect_Output_Loader loader;
        // The version is the first five bytes of the input; an empty string means that the file is
        // not accepted and leads to the Not_Accepted message. A shorter file is harmless, as
        // substr returns what there is.
        loader.Input_Version = [](const std::string& input) {
            const std::string head = Read_Bytes(input).substr(0, 5);
            return head == "OLD-D" || head == "OLD-E" ? head : std::string();
        };
        loader.Not_Accepted = "Input is not an OLD-D or OLD-E file.";
        loader.Load = [this, fake](const std::string& version, const std::string& input, const std::string& output,
                                   const TConsole_Sink& say) {
            // Printed before anything is written, so this line also appears in runs that fail
            // later. That is why the failure test compares just the last line.
            say("Converting " + input + " to " + output + " ...");
            // Records which version was handed on, so that a test can check it against the head of
            // the input.
            loaded_version = version;
            if (fake == TFake::Writes_Current) Write_Bytes(output, "NOW!body");
            if (fake == TFake::Writes_Old) Write_Bytes(output, "OLD-Dbody");
            if (fake == TFake::Fails_Midway) {
                // The partial file starts with "NOW!" and would pass as current, so its removal
                // has to follow from the exception and not from the check of the output.
                Write_Bytes(output, "NOW!ha");
                throw std::runtime_error("Unable to load binary stream file: " + input);
            }
        };
        // Asked after the loader has returned: "OLD-Dbody" fails it, which turns a load without an
        // error into a failed conversion.
        loader.Output_Is_Current = [](const std::string& output) { return Read_Bytes(output).rfind("NOW!", 0) == 0; };
        loader.Not_Current = "Conversion did not create a current file.";
        const TConsole_Sink out = [this](const std::string& line) { lines.push_back(line); };
        // The tests pass relative names such as "a.old", which are resolved against the current
        // folder. That folder belongs to the whole process, so it is restored after the call.
        const std::string saved = std::filesystem::current_path();
        std::filesystem::current_path(tmp.dir());
        const int code = Single_Line_Converter_Main(args, Converter_Usage("Usage: Fake in out", "Converts fakes."),
                                                    Direct_Output_Conversion(loader, out), out);
        std::filesystem::current_path(saved);
        return code;
    }

    TempFolder tmp;
    std::vector<std::string> lines;
    std::string loaded_version;
};

TEST_F(SingleLineMain, ConvertsWithTheLoaderOfTheVersionAndPrintsOneFinalLine)
{
    Write_Bytes(tmp.file("a.old"), "OLD-E...");
    EXPECT_EQ(Run({"a.old", "a.now"}, TFake::Writes_Current), 0);
    EXPECT_EQ(loaded_version, "OLD-E");
    // The canonical path is needed because the current folder is reported with links resolved, and
    // the printed names would differ if the temporary folder were reached through a link.
    const std::string dir = std::filesystem::canonical(tmp.dir()).string() + "/";
    EXPECT_EQ(lines, (std::vector<std::string>{"Converting " + dir + "a.old to " + dir + "a.now ...",
                                               "Converted: " + dir + "a.now"}));
    EXPECT_EQ(Read_Bytes(tmp.file("a.now")), "NOW!body");
}

TEST_F(SingleLineMain, FailuresPrintOneErrorLineAndRemoveOnlyWhatTheRunWrote)
{
    const std::string dir = std::filesystem::canonical(tmp.dir()).string() + "/";
    Write_Bytes(tmp.file("a.old"), "OLD-D...");
    Write_Bytes(tmp.file("b.txt"), "text");
    // Must survive all the runs, also the one that names it as its output.
    Write_Bytes(tmp.file("taken.now"), "mine");
    struct Case {
        std::vector<std::string> args;
        TFake fake;
        std::string last;
    };
    // In the "taken.now" case the fake would overwrite the file if it were called, so the main has
    // to refuse before loading. The last two cases do leave an "x.now" behind, which the main must
    // remove.
    const std::vector<Case> cases = {
        {{"none.old", "x.now"}, TFake::Writes_Current, "Error: Input file was not found: " + dir + "none.old"},
        {{"a.old", "taken.now"}, TFake::Writes_Current, "Error: Output file already exists: " + dir + "taken.now"},
        {{"b.txt", "x.now"}, TFake::Writes_Current, "Error: Input is not an OLD-D or OLD-E file."},
        {{"a.old", "x.now"}, TFake::Writes_Nothing, "Error: Conversion did not create an output file."},
        {{"a.old", "x.now"}, TFake::Writes_Old, "Error: Conversion did not create a current file."},
        {{"a.old", "x.now"}, TFake::Fails_Midway, "Error: Unable to load binary stream file: " + dir + "a.old"},
    };
    for (const Case& c : cases) {
        lines.clear();
        EXPECT_EQ(Run(c.args, c.fake), 1) << c.last;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), c.last);
        // Checked after each case, because an "x.now" left by one run would make the next fail for
        // the wrong reason, as an existing output.
        EXPECT_EQ(Sorted_Names(tmp), (std::vector<std::string>{"a.old", "b.txt", "taken.now"})) << c.last;
    }
    EXPECT_EQ(Read_Bytes(tmp.file("taken.now")), "mine");

    // With one argument the usage lines come alone and the exit code is 2, without the "Error: "
    // prefix.
    lines.clear();
    EXPECT_EQ(Run({"a.old"}, TFake::Writes_Current), 2);
    EXPECT_EQ(lines, (std::vector<std::string>{"Usage: Fake in out", "Converts fakes.", Last_Usage_Line}));
}

// Tests the main without the loader layer. Neither input exists, so checking the files is left to
// the conversion passed in, and the main just turns its answer into a line and an exit code.
TEST(SingleLineConversion, AConversionThatReturnsAMessageEndsWithIt)
{
    std::vector<std::string> lines;
    const TConsole_Sink out = [&](const std::string& line) { lines.push_back(line); };
    // The main puts "Error: " in front of this message. The output name reaches the conversion as
    // it was given, so the expected line shows "out.Vn3D" without a folder.
    const auto fails = [](const std::string&, const std::string& output, std::string& message) {
        message = "Output file already exists: " + output;
        return false;
    };
    EXPECT_EQ(Single_Line_Converter_Main({"in.zb3d", "out.Vn3D"}, {"u"}, fails, out), 1);
    EXPECT_EQ(lines, std::vector<std::string>{"Error: Output file already exists: out.Vn3D"});
    lines.clear();
    const auto converts = [](const std::string&, const std::string&, std::string&) { return true; };
    // The final line shows the output path with its ".." resolved, "/x/../y/out.Vn3D" becoming
    // "/y/out.Vn3D". The conversion writes nothing, so the path is worked out from its text.
    EXPECT_EQ(Single_Line_Converter_Main({"in.zb3d", "/x/../y/out.Vn3D"}, {"u"}, converts, out), 0);
    EXPECT_EQ(lines, std::vector<std::string>{"Converted: /y/out.Vn3D"});
}
