// Malformed sources, one small fixture each: the reader's error names the file, the line and
// what was wrong there.

#include "tests/import/Import_Env.h"

#include "import/las/LAS_Reader.h"
#include "platform/DialogScript.h"

namespace {

// Sends small broken files through the text, LAS, workbook and penetrometer readers and checks
// that what comes back names the file and the trouble. A case's source value picks the calls to
// make, since the readers fail at different stages: while listing blocks, while parsing or while
// reading records. The complaint may arrive as an exception, a dialog or log lines; these are
// gathered into one message, which is searched for the expected parts.
enum TSource { srcText, srcLasParse, srcLasRecords, srcWorkbook, srcPenetrometer };

const std::string kLasHead = "~Version\nVERS. 2.0 : v\nWRAP. %s : w\n~Well\nSTRT.M 1 :\nSTOP.M 3 :\nSTEP.M 1 :\n"
                             "NULL. -999.25 :\n~Curve\nDEPT.M : d\nCNT.  : count {I}\nB.   : b\n~A\n";

// Puts the wrap flag into the header and appends the data unformatted, so percent signs in data
// would do no harm.
std::string Las(const char* wrap, const std::string& data)
{
    char buf[512];
    std::snprintf(buf, sizeof buf, kLasHead.c_str(), wrap);
    return buf + data;
}

}  // namespace

TEST_F(ImportTest, MalformedInputIsRefusedNamingFileAndLine)
{
    struct Case {
        const char* what;
        TSource source;
        const char* name;
        std::string text;
        std::vector<std::string> parts;  // besides the file's name
    };
    // The labels of the two text cases carry meaning: a label starting with "u" expects a count of
    // 1 from MoveNext, another one 2. Line numbers in the LAS parse messages count from 0, those
    // in the record errors from 1.
    const Case cases[] = {
        {"unmatched closing tag", srcText, "a.txt", "<Lithology>\nName\tX\nB1\t1\n</Locations>\n",
         {"line 4", "unmatched closing tag: </Locations>", "Looking for 'Lithology'"}},
        {"text before the first tag", srcText, "b.txt", "Name\tX\nB9\t9\n<Lithology>\nName\nB1\n</Lithology>\n",
         {"line 1", "text before the first tag"}},
        {"VERS 2.5", srcLasParse, "c.las", "~Version\nVERS. 2.5 : v\n~Well\n", {"line no.: 1", "Unknown LAS file version (2.5)"}},
        {"unterminated index", srcLasParse, "d.las", "~Version\nVERS. 3.0 : v\n~Log_Data[1\n",
         {"line no.: 2", "Unterminated index value"}},
        {"too many values", srcLasRecords, "e.las", Las("NO", "1 2 3\n2 3 4 5\n"), {"line 15", "3 columns"}},
        {"cut-off wrapped record", srcLasRecords, "f.las", Las("YES", "1.0\n2 3\n2.0\n"), {"line 16", "Unexpected end-of-line"}},
        {"text in a number", srcLasRecords, "g.las", Las("NO", "1 2 3\n2 two 4\n"), {"line 15", "column 2"}},
        {"not a workbook", srcWorkbook, "h.xlsx", "plain text", {"Excel import failed"}},
        {"short SC900 line", srcPenetrometer, "i.txt", "a\nb\nc\nkPa\nSettings, 2.5\nx\n1,N=1,5\n", {"line 5", "items"}},
    };
    for (const Case& c : cases) {
        // Log lines become part of the message below, so those of an earlier case could satisfy
        // this one.
        log.Lines.clear();
        const std::string file = Write(c.name, c.text);
        std::string message;
        int blocks = 0;
        try {
            if (c.source == srcText) {
                auto r = New_Import_Reader(irtAscii);
                r->SetFilename(file);
                r->GetAvailableBlocks();
                r->FirstBlock();
                while (r->MoveNext()) ++blocks;
            } else if (c.source == srcLasParse) {
                TScriptedDialogs dialogs;
                dialogs.Expect(TDialogKind::dkMessage, "", mrOk);
                TLASReader r;
                EXPECT_FALSE(r.ParseFile(file)) << c.what;
                // Exactly one dialog must have appeared before its text is taken.
                ASSERT_EQ(dialogs.Asked().size(), 1u) << c.what;
                message = dialogs.Asked()[0].Text;
            } else if (c.source == srcLasRecords) {
                TLASReader r;
                ASSERT_TRUE(r.ParseFile(file)) << c.what;
                TLASSection* data = nullptr;
                ASSERT_TRUE(r.FindSection("Log", 0, lasColumnData, data));
                r.PrepToExtractData(*data, std::string());
                while (r.NextLine()) ++blocks;
            } else if (c.source == srcWorkbook) {
                auto r = New_Import_Reader(irtExcel);
                r->SetFilename(file);
                r->GetAvailableBlocks();
            } else {
                auto r = New_Import_Reader(irtPenetrometer);
                r->SetFilename(file);
                r->GetAvailableBlocks();
            }
        } catch (const std::exception& e) {
            message = e.what();
        }
        for (const std::string& l : log.Lines) message += "\n" + l;
        // The parse dialog is checked for the short file name, the other sources for the full
        // path.
        const std::string shown = c.source == srcLasParse ? std::string(c.name) : file;
        EXPECT_NE(message.find(shown), std::string::npos) << c.what << ": " << message;
        for (const std::string& part : c.parts) EXPECT_NE(message.find(part), std::string::npos) << c.what << ": " << message;
        // The text reader keeps both blocks; the log reader delivers the records before the bad one.
        if (c.source == srcText) EXPECT_EQ(blocks, c.what[0] == 'u' ? 1 : 2) << c.what;
        if (c.source == srcLasRecords) EXPECT_EQ(blocks, 1) << c.what;
    }
}
