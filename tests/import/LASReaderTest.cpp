// The LAS reader against a small standard-library parser, and its edge cases.

#include "tests/common/Python_Check.h"
#include "tests/import/Import_Env.h"

#include "import/las/LAS_Reader.h"
#include "platform/DialogScript.h"

#include <cstdio>

namespace {

// Each LAS text is written into the test's folder and read twice, by a Python script and by
// TLASReader. Both results take the same line format of sections, curves, null value and rows, so
// a plain string comparison decides. The later tests cover header values, refused files, records
// of the wrong length, decimation and null conversion. Records are read in a fixed order:
// ParseFile, FindSection for the data section, PrepToExtractData, then NextLine until it returns
// false, with DataLine holding the current record.
const char* const kLas12 =
    "~VERSION INFORMATION\n"
    " VERS.                 1.2:   CWLS LOG ASCII STANDARD -VERSION 1.2\n"
    " WRAP.                  NO:   ONE LINE PER DEPTH STEP\n"
    "~WELL INFORMATION BLOCK\n"
    "#MNEM.UNIT       DATA TYPE    INFORMATION\n"
    " STRT.M        1670.000000:\n"
    " STOP.M        1669.750000:\n"
    " STEP.M            -0.1250:\n"
    " NULL.           -999.2500:\n"
    " COMP.             COMPANY:   ACME DRILLING\n"
    " WELL.                WELL:   ANY ET AL OIL WELL #12\n"
    "~CURVE INFORMATION\n"
    " DEPT.M                      :   1  DEPTH\n"
    " DT  .US/M           60 520 32 00  :   2  SONIC TRANSIT TIME\n"
    " RHOB.K/M3           45 350 01 00  :   3  BULK DENSITY\n"
    "~PARAMETER INFORMATION\n"
    " BHT .DEGC   35.5000:   BOTTOM HOLE TEMPERATURE\n"
    "~Other\n"
    "     Note: the tools stuck at 625 metres\n"
    "~A  DEPTH     DT    RHOB\n"
    "1670.000   123.450 2550.000\n"
    "1669.875   123.450 -999.25\n"
    "1669.750   124.000 2551.000\n";

// Five curves, with the records broken at different places: the first is split 1+3+1, the second
// 1+2+2, the third 1+4. A reader must therefore count values, not lines, to know where a record
// ends. The DATE value holds colons itself, which tests where value and description are parted.
const char* const kLas20Wrapped =
    "~Version\n"
    "VERS.   2.0 : CWLS log ASCII Standard -VERSION 2.0\n"
    "WRAP.   YES : Multiple lines per depth step\n"
    "~Well\n"
    "STRT.M   910.000:\n"
    "STOP.M   909.500:\n"
    "STEP.M   -0.2500:\n"
    "NULL.    -999.25:\n"
    "WELL.    WELL 2 : WELL\n"
    "DATE.    12:30:00 : Date\n"
    "~Curve\n"
    "DEPT.M   : 1 DEPTH\n"
    "GR  .GAPI : 2 GAMMA\n"
    "NPHI.V/V : 3 NEUTRON\n"
    "RHOB.G/C3 : 4 DENSITY\n"
    "ILD .OHMM : 5 DEEP\n"
    "~A\n"
    "910.000\n"
    "-999.25 0.2 2.5\n"
    "80.0\n"
    "909.750\n"
    "45.0 0.21\n"
    "2.45 60.0\n"
    "909.500\n"
    "46.0 0.22 2.46 -999.25\n";

// The quoted "Sand, fine" contains the delimiter and must stay one value. The core sections carry
// an index and their own columns, so their row must not appear among the three log rows.
const char* const kLas30 =
    "~Version\n"
    "VERS. 3.0 : CWLS LOG ASCII STANDARD - VERSION 3.0\n"
    "WRAP. NO : One line per depth step\n"
    "DLM . COMMA : delimiter\n"
    "~Well\n"
    "STRT.M 1000.0 :\n"
    "STOP.M 1001.0 :\n"
    "STEP.M 0.5 :\n"
    "NULL. -999.25 :\n"
    "WELL. W3 : Well name\n"
    "~Log_Parameter\n"
    "RUN. 1, 2 : Runs\n"
    "~Log_Definition\n"
    "DEPT.M : Depth {F}\n"
    "GR[1].GAPI : Gamma 1 {F}\n"
    "GR[2].GAPI : Gamma 2 {F}\n"
    "FAC . : Facies {S}\n"
    "~Log_Data | Log_Definition\n"
    "1000.0, 10.5, 11.5, \"Sand, fine\"\n"
    "1000.5, -999.25, 12.5, Shale\n"
    "1001.0, 12.0, 13.0, Sand\n"
    "~Core_Definition[1]\n"
    "CDEP.M : Core depth {F}\n"
    "POR.% : Porosity {F}\n"
    "~Core_Data[1] | Core_Definition[1]\n"
    "1000.2, 12.5\n";

// A parser of its own, from the standard library: sections as Title:kind, the curves of the log,
// NULL and the rows (values in %.6f, text as it is).
const char* const kPythonParser = R"PY(
import csv, io, re, sys
text = open(sys.argv[1]).read().splitlines()
vers = 2.0; wrap = False; delim = ' '
sections = []; curves = []; rows = []; null = -999.25
cur = None; title = None
def kind_of(h):
    if vers < 3:
        c = h[1:2].upper()
        return {'W': ('Well', 'W'), 'C': ('Log', 'C'), 'P': ('Log', 'P'), 'A': ('Log', 'A'), 'V': ('Version', 'V'), 'O': ('', 'O')}.get(c, ('', '?'))
    m = re.match(r'~(\w+?)(?:_(Definition|Data|Parameter))?(\[\d+\])?(\s*\|.*)?$', h.strip())
    name, part = m.group(1), m.group(2)
    if part is None:
        return {'Well': ('Well', 'W'), 'Version': ('Version', 'V'), 'Parameter': ('Log', 'P'), 'Curve': ('Log', 'C'), 'Ascii': ('Log', 'A')}.get(name, ('', '?'))
    return (name, {'Definition': 'C', 'Data': 'A', 'Parameter': 'P'}[part])
data_lines = []
for line in text:
    s = line.strip()
    if not s or s.startswith('#'):
        continue
    if s.startswith('~'):
        title, k = kind_of(s)
        cur = k
        if k in 'WCPA':
            sections.append('%s:%s' % (title, k))
        continue
    if cur == 'V':
        mn, rest = s.split('.', 1)
        val = rest.rsplit(':', 1)[0].strip()
        if mn.strip() == 'VERS': vers = float(val)
        if mn.strip() == 'WRAP': wrap = val.upper().startswith('Y')
        if mn.strip() == 'DLM' and val.upper() == 'COMMA': delim = ','
    elif cur == 'W':
        mn, rest = s.split('.', 1)
        if mn.strip() == 'NULL': null = float(rest.split()[0].rstrip(':'))
    elif cur == 'C' and title == 'Log':
        curves.append(s.split('.', 1)[0].strip())
    elif cur == 'A' and title == 'Log':
        data_lines.append(s)
def show(v):
    try:
        return '%.6f' % float(v)
    except ValueError:
        return v
if delim == ',':
    for r in csv.reader(io.StringIO('\n'.join(data_lines)), skipinitialspace=True):
        rows.append([show(v.strip()) for v in r])
else:
    tokens = []
    for l in data_lines:
        tokens += l.split()
        if not wrap or len(tokens) >= len(curves):
            rows.append([show(v) for v in tokens]); tokens = []
print('SECTIONS ' + ','.join(sections))
print('CURVES ' + ','.join(curves))
print('NULL %.6f' % null)
for r in rows:
    print('ROW ' + ','.join(r))
)PY";

// Gives numbers the same six decimals as the script's show function. The script formats whatever
// parses as a number, while text items pass here unchanged, so a text column holding "7" would
// give "7.000000" there and "7" here. Keep number-like text out of the compared text columns.
std::string Show(const TLASDataItem& item)
{
    if (item.ItemType() == lasString) return item.AsString();
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", item.Value().AsFloat());
    return buf;
}

// The same view of the file through our reader.
std::string Our_View(TLASReader& r)
{
    // Indexed by the value of SectionType, so the letters must follow the order of that
    // enumeration: value 2 prints W, value 5 prints A.
    const char* kinds = "?VWPCA?";
    std::string sections, curves;
    for (const auto& s : r.Sections) sections += (sections.empty() ? "" : ",") + s->Title + ":" + kinds[s->SectionType];
    TLASSection* data = nullptr;
    TLASSection* def = nullptr;
    // ASSERT macros need a function that returns void, so a failed search is recorded here and the
    // null check below ends the function with an empty string.
    EXPECT_TRUE(r.FindSection("Log", 0, lasColumnData, data));
    EXPECT_TRUE(r.FindSection("Log", 0, lasColumnDef, def));
    if (!data || !def) return {};
    for (const auto& v : def->Vars) curves += (curves.empty() ? "" : ",") + v->VarName();
    char null[64];
    std::snprintf(null, sizeof null, "%.6f", r.NullVal);
    // Must match the script's print output to the last line feed. For the 1.2 text it begins
    // "SECTIONS Well:W,Log:C,Log:P,Log:A", then "CURVES DEPT,DT,RHOB", then "NULL -999.250000".
    std::string out = "SECTIONS " + sections + "\nCURVES " + curves + "\nNULL " + null + "\n";
    r.PrepToExtractData(*data, std::string());
    while (r.NextLine()) {
        std::string row;
        for (const auto& item : *r.DataLine) row += (row.empty() ? "" : ",") + Show(*item);
        out += "ROW " + row + "\n";
    }
    return out;
}

}  // namespace

TEST_F(ImportTest, LASFilesEqualAStandardLibraryParser)
{
    struct Case {
        const char* name;
        const char* text;
        TLASVersion version;
        std::size_t sections;
        int rows;
    };
    // The section counts leave out ~Version and ~Other: the 1.2 text has six headings but 4 are
    // expected, the 3.0 text seven and 6. The row counts cover the log data, not the core row.
    const Case cases[] = {{"v12.las", kLas12, lasv12, 4, 3}, {"v20.las", kLas20Wrapped, lasv20, 3, 3},
                          {"v30.las", kLas30, lasv30, 6, 3}};
    for (const Case& c : cases) {
        const std::string file = Write(c.name, c.text);
        std::string out;
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before the script is started from it.
        std::ofstream(tmp.file("parse.py")) << kPythonParser;
        // Joining the error output to the pipe puts a Python traceback into out, where the exit
        // status check below can show it.
        FILE* pipe = popen((std::string(VN_PYTHON3) + " " + tmp.file("parse.py") + " " + file + " 2>&1").c_str(), "r");
        ASSERT_TRUE(pipe);
        char buf[4096];
        while (std::fgets(buf, sizeof buf, pipe)) out += buf;
        ASSERT_EQ(pclose(pipe), 0) << out;
        TLASReader r;
        ASSERT_TRUE(r.ParseFile(file)) << c.name;
        EXPECT_EQ(r.Version(), c.version) << c.name;
        EXPECT_EQ(r.Sections.size(), c.sections) << c.name;
        // Has to run before LineCntr is compared, because reading the records inside Our_View is
        // what moves that counter.
        const std::string ours = Our_View(r);
        EXPECT_EQ(ours, out) << c.name;
        EXPECT_EQ(r.LineCntr(), c.rows) << c.name;
    }
}

TEST_F(ImportTest, LASHeaderDetails)
{
    TLASReader r12;
    ASSERT_TRUE(r12.ParseFile(Write("a.las", kLas12)));
    TLASSection* well = nullptr;
    ASSERT_TRUE(r12.FindSection("Well", 0, lasWellInfo, well));
    TLASVar* comp = nullptr;
    // The lower-case name finds COMP, so the lookup ignores case.
    ASSERT_TRUE(well->FindVar("comp", 0, comp));
    // In the 1.2 text this line has its description before the colon and its value after it, the
    // reverse of the 2.0 layout. The numeric STRT, STOP and STEP lines keep their value in front.
    EXPECT_EQ(comp->Value[0], "ACME DRILLING");
    EXPECT_EQ(comp->Desc, "COMPANY");
    EXPECT_EQ(r12.WellName, "ANY ET AL OIL WELL #12");
    EXPECT_DOUBLE_EQ(r12.StepVal, -0.125);
    EXPECT_EQ(r12.DepthUnit, tuMeters);
    // Agrees with the header range: (1669.75 - 1670) / -0.125 + 1 = 3. The negative step belongs
    // to a log that runs upwards.
    EXPECT_EQ(r12.LineCount(), 3);
    ASSERT_TRUE(r12.Other);
    EXPECT_EQ(*r12.Other, (std::vector<std::string>{"Note: the tools stuck at 625 metres"}));

    TLASReader r20;
    ASSERT_TRUE(r20.ParseFile(Write("b.las", kLas20Wrapped)));
    EXPECT_TRUE(r20.Wrap());
    ASSERT_TRUE(r20.FindSection("Well", 0, lasWellInfo, well));
    TLASVar* date = nullptr;
    ASSERT_TRUE(well->FindVar("DATE", 0, date));
    // The split falls at the last colon, so the time stays whole. The line gives no format in
    // braces, yet the variable is typed as lasDate.
    EXPECT_EQ(date->Value[0], "12:30:00");
    EXPECT_EQ(date->FormatType, lasDate);

    TLASReader r30;
    ASSERT_TRUE(r30.ParseFile(Write("c.las", kLas30)));
    EXPECT_EQ(r30.Delimiter(), ',');
    TLASSection* def = nullptr;
    ASSERT_TRUE(r30.FindSection("Log", 0, lasColumnDef, def));
    ASSERT_EQ(def->Vars.size(), 4u);
    EXPECT_EQ(def->Vars[1]->VarName(), "GR[1]");
    EXPECT_EQ(def->Vars[2]->VarName(), "GR[2]");
    EXPECT_EQ(def->Vars[3]->FormatType, lasString);
    TLASSection* core = nullptr;
    // The second argument is the index in brackets, here 1 for ~Core_Data[1]; sections without
    // brackets are found under 0.
    ASSERT_TRUE(r30.FindSection("Core", 1, lasColumnData, core));
    ASSERT_TRUE(core->Assoc);
    EXPECT_EQ(core->Assoc->AssocName(), "Core[1]");
    TLASSection* params = nullptr;
    ASSERT_TRUE(r30.FindSection("Log", 0, lasParameter, params));
    // Parameter values are split at the comma without trimming, so the second keeps its leading
    // blank. Record values differ: " Shale" has to come out as "Shale" to equal the script's row.
    EXPECT_EQ(params->Vars[0]->Value, (std::vector<std::string>{"1", " 2"}));
    r30.PrepToExtractData(*core, std::string());
    ASSERT_TRUE(r30.NextLine());
    EXPECT_EQ(Show(*(*r30.DataLine)[1]), "12.500000");
    EXPECT_FALSE(r30.NextLine());
}

TEST_F(ImportTest, LASFilesThatAreRefused)
{
    const std::string head = "~Version\nVERS. 2.0 : v\n~Well\nSTRT.M 1 :\nSTOP.M 2 :\nSTEP.M 1 :\nNULL. -999.25 :\n";
    struct Case {
        const char* what;
        std::string text;
        std::string message;  // in the one message shown
    };
    // The number after "line no.:" counts from 0: VERS stands on the second line and is reported
    // as 1. The separators inside the messages, a lone carriage return or one with a line feed,
    // are part of the expected text.
    const Case cases[] = {
        {"VERS 2.5", "~Version\nVERS. 2.5 : v\n~Well\n~Curve\n~A\n", "line no.: 1\rVERS. 2.5 : v\rUnknown LAS file version (2.5)"},
        {"empty index", "~Version\nVERS. 3.0 : v\n~Log_Data[]\n", "Unterminated index value \r\n~Log_Data[]"},
        {"unterminated index", "~Version\nVERS. 3.0 : v\n~Log_Data[1\n", "Unterminated index value \r\n~Log_Data[1"},
        {"indexes differ", "~Version\nVERS. 3.0 : v\n~Log_Data[1] | Log_Definition[2]\n",
         "Data and definition indexes do not agree\r\n~Log_Data[1] | Log_Definition[2]"},
        {"no dot", head + "~Curve\nDEPT M : depth\n", "Could not parse line:\r\n  DEPT M : depth"},
    };
    for (const Case& c : cases) {
        // ParseFile reports a refusal through a message box and a false result, not an exception,
        // so the scripted dialog must exist before the call.
        TScriptedDialogs dialogs;
        dialogs.Expect(TDialogKind::dkMessage, c.message, mrOk);
        TLASReader r;
        EXPECT_FALSE(r.ParseFile(Write("bad.las", c.text))) << c.what;
        EXPECT_EQ(dialogs.Pending(), 0u) << c.what;
        EXPECT_TRUE(dialogs.Failures().empty()) << c.what;
    }
    TScriptedDialogs dialogs;
    dialogs.Expect(TDialogKind::dkMessage, "File not found\r\n  ", mrOk);
    TLASReader missing;
    EXPECT_FALSE(missing.ParseFile(tmp.file("none.las")));
    // Two sections only: parsed, but not a log.
    TLASReader two;
    // The two sections are the well block and the data. False therefore does not mean that nothing
    // was parsed.
    EXPECT_FALSE(two.ParseFile(Write("two.las", head + "~A\n1 2\n")));
    EXPECT_EQ(two.Sections.size(), 2u);
}

TEST_F(ImportTest, LASRecordEdgeCases)
{
    const std::string head = "~Version\nVERS. 2.0 : v\nWRAP. %s : w\n~Well\nSTRT.M 1 :\nSTOP.M 3 :\nSTEP.M %s :\nNULL. -999.25 :\n"
                             "~Curve\nDEPT.M : d\nA.   : a\nB.   : b\nC.   : c\n~A\n";
    auto file = [&](const char* wrap, const char* step, const std::string& data) {
        char buf[512];
        std::snprintf(buf, sizeof buf, head.c_str(), wrap, step);
        return Write("rec.las", buf + data);
    };
    struct Case {
        const char* what;
        const char* wrap;
        std::string data;
        std::vector<std::string> rows;  // each record's values
        std::string error;              // raised by NextLine after the rows
        int warnings;
    };
    const Case cases[] = {
        {"short unwrapped line is null", "NO", "1 10 20 30\n2 11\n",
         {"1,10,20,30", "2,11,-999.25,-999.25"}, "", 1},
        {"more values than curves", "NO", "1 10 20 30\n2 11 21 31 41\n", {"1,10,20,30"},
         "line 16: more values than the 4 columns of the section", 0},
        {"cut-off wrapped record", "YES", "1.0\n10 20 30\n2.0\n11\n", {"1,10,20,30"}, "line 18: Unexpected end-of-line", 0},
        {"one character line skipped", "NO", "1 10 20 30\n7\n2 11 21 31\n", {"1,10,20,30", "2,11,21,31"}, "", 0},
    };
    for (const Case& c : cases) {
        // The log is shared by the cases, and a warning left from an earlier one would be counted
        // again below.
        log.Lines.clear();
        TLASReader r;
        const std::string name = file(c.wrap, "1", c.data);
        ASSERT_TRUE(r.ParseFile(name)) << c.what;
        TLASSection* data = nullptr;
        ASSERT_TRUE(r.FindSection("Log", 0, lasColumnData, data));
        r.PrepToExtractData(*data, std::string());
        std::vector<std::string> rows;
        std::string error;
        // Rows collected before the exception are kept, so a case can check both the good records
        // and the error that follows them.
        try {
            while (r.NextLine()) {
                std::string row;
                for (const auto& item : *r.DataLine) row += (row.empty() ? "" : ",") + item->AsString();
                rows.push_back(row);
            }
        } catch (const std::exception& e) {
            error = e.what();
        }
        EXPECT_EQ(rows, c.rows) << c.what;
        if (c.error.empty()) EXPECT_EQ(error, "") << c.what;
        else EXPECT_NE(error.find("File \"" + name + "\", " + c.error), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(Lines_With("values; the missing columns are null."), c.warnings) << c.what;
        if (c.warnings) EXPECT_EQ(Lines_With("File \"" + name + "\", line 16: 2 of 4 values"), 1) << c.what;
    }
    TLASReader zero;
    // With a step of 0 no count can be worked out from the depth range, and LineCount gives 0
    // although the file holds one record.
    ASSERT_TRUE(zero.ParseFile(file("NO", "0", "1 2 3 4\n")));
    EXPECT_EQ(zero.LineCount(), 0);
    // Every third record passes the decimation, counted from the first.
    TLASReader every;
    // The header range of 1 to 3 would give three records, but the file has seven and NextLine
    // delivers them. With an interval of 3, those whose number less one divides by 3 pass: 1, 4
    // and 7.
    ASSERT_TRUE(every.ParseFile(file("NO", "1", "1 0 0 0\n2 0 0 0\n3 0 0 0\n4 0 0 0\n5 0 0 0\n6 0 0 0\n7 0 0 0\n")));
    TLASSection* data = nullptr;
    ASSERT_TRUE(every.FindSection("Log", 0, lasColumnData, data));
    every.PrepToExtractData(*data, std::string());
    every.DecimateInterval = 3;
    std::vector<int> passed;
    while (every.NextLine())
        if (every.CheckFilter(1)) passed.push_back(every.LineCntr());
    EXPECT_EQ(passed, (std::vector<int>{1, 4, 7}));
}

TEST(LASReader, NullsFilterAndDecimation)
{
    TLASReader r;
    double v = -999.25;
    // No file is parsed here, so -999.25 is the reader's starting null value. Converting it to
    // itself makes CheckForNull return false; converting to 0 returns true and overwrites v, so a
    // further check would need v set again.
    EXPECT_TRUE(r.CheckForNull(v));
    r.ConvertNullVals = true;
    r.NullConversion = -999.25;
    EXPECT_FALSE(r.CheckForNull(v));
    EXPECT_DOUBLE_EQ(v, -999.25);
    r.NullConversion = 0;
    EXPECT_TRUE(r.CheckForNull(v));
    EXPECT_DOUBLE_EQ(v, 0);
    TLASMinMax m;
    m.UpdateMinMax(3);
    m.UpdateMinMax(-1.5);
    // The type passed in chooses the text form, and an unknown type gives an empty string.
    EXPECT_EQ(m.MinAsString(lasFloat), "-1.5");
    EXPECT_EQ(m.MaxAsString(lasInt), "3");
    EXPECT_EQ(m.MaxAsString(lasUnkn), "");
}
