// The ledger's forms: datasheet, CSV, text and RTF files read back by outside readers
// (xmllint, Python's csv, unrtf), automatic names, empty names, the text layout options, the
// datasheet destinations and the hand-over of the main window's datasheet.

#include "commands/Master_Outputs.h"

#include "datasheet/SuperGrid_Core.h"
#include "platform/DialogScript.h"
#include "settings/Settings.h"
#include "tests/commands/Output_Test_Env.h"

#include <gtest/gtest.h>

#include <regex>

namespace {

// Each test sets the ledger's options, calls Finish_Output(4) on a TMaster_Outputs and then checks
// the files, the log lines or the windows asked for. Output kind 4 is the ledger, and the tests
// reach it through m.Ledger. Switches shared by commands sit in the LEDGER group, while file names
// sit in the group of the command, CSV2TY.
class Ledger_Outputs : public Output_Env {
protected:
    static constexpr int Command = 175;  // CSV2TY
    // A ledger with values a reader must keep as they are.
    void Prepare(TMaster_Outputs& m)
    {
        // Command has to be set before the outputs are finished, since the CSV2TY settings group
        // and the automatic file names follow from it.
        m.Command = Command;
        m.Output_Title = "Ledger Test";
        m.Prepare_Output(4);
        // A failed ASSERT returns from Prepare only and not from the test that called it. ASSERT
        // macros also need a function returning void, so Prepare cannot hand back a value.
        ASSERT_NE(m.Ledger, nullptr);
        // Cells are addressed as column, then row, and the data columns start at 2. After Fill the
        // first amount is therefore Cells(3, 1), which is "1,234".
        m.Ledger->Define_Column(2, "Item", ctTEXT, Units_Undefined, taLeftJustify);
        m.Ledger->Define_Column(3, "Amount", ctTEXT, Units_Undefined, taRightJustify);
        // Each row strains a different rule of the writers: a comma inside a value, quotes inside
        // a value, and a letter outside ASCII, whose UTF-8 form is the two bytes C3 A9.
        Fill(*m.Ledger, {{"Sand, fine", "1,234"}, {"Clay \"soft\"", "5"}, {"Caf\xC3\xA9", "7.5"}});
    }
    // Writes all four switches at once, so a test never depends on a default or on what an earlier
    // step of the same test left switched on.
    void Ledger_Switches(bool vndat, bool csv, bool txt, bool rtf)
    {
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_VNDAT", vndat);
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", csv);
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_TXT", txt);
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_RTF", rtf);
    }
    // Turns each run of spaces, tabs and line breaks into one space, so a value that a reader
    // wrapped or padded is still found: "Sand,\n  fine" becomes "Sand, fine".
    static std::string Squeezed(const std::string& text)
    {
        return std::regex_replace(text, std::regex("\\s+"), " ");
    }
};

TEST_F(Ledger_Outputs, FourFormsAreWrittenAndReadBackByOutsideReaders)
{
    TMaster_Outputs m;
    Prepare(m);
    Ledger_Switches(true, true, true, true);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_VNDAT_SAVE", true);
    // The name is given without a folder and the file is expected in the project folder, so
    // relative names are resolved against that folder.
    Write_Opt_String(nullptr, "CSV2TY", "OUTPUT_VNDAT_FILE", "ledger.VnDat");
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV_AUTOMATIC", true);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_TXT_SAVE", true);
    std::vector<std::string> captured;
    // The hook notes the title together with one cell, which shows that the report table was
    // handed over once, with its title and with the value unchanged.
    Output_Services().Capture_Report_Table = [&](const TSuperGrid& g, const std::string& title) {
        captured.push_back(title + ":" + g.Cells(3, 1));
    };
    ASSERT_TRUE(m.Finish_Output(4)) << ::testing::PrintToString(log.Lines);
    // Finishing gives the ledger up, so m.Ledger must not be used after Finish_Output unless
    // Prepare_Output(4) has made a new one.
    EXPECT_EQ(m.Ledger, nullptr);
    EXPECT_EQ(captured, std::vector<std::string>{"Ledger Test:1,234"});

    const std::string vndat = project_folder + "ledger.VnDat";
    // With --noout xmllint only parses, and its exit code is 0 when the file is well-formed XML.
    // The next check asks for the name of the root element.
    const TProgramResult lint = RunProgram("xmllint", {"--noout", vndat});
    EXPECT_EQ(lint.exitCode, 0) << lint.err;
    EXPECT_EQ(RunProgram("xmllint", {"--xpath", "name(/*)", vndat}).out, "VNDAT\n");

    // Python's csv module undoes the quoting, so equal rows prove that the comma, the quotes and
    // the accented letter all survived the writing.
    EXPECT_EQ(Python_CSV_Rows(project_folder + "CSV2TY_01.csv"),
              (TText_Table{{"Item", "Amount"}, {"Sand, fine", "1,234"}, {"Clay \"soft\"", "5"}, {"Caf\xC3\xA9", "7.5"}}));

    // The text report and the RTF file share one layout: the beautified table.
    const std::string txt = Read_Bytes(project_folder + "CSV2TY_01.txt");
    EXPECT_NE(txt.find("Sand, fine"), std::string::npos) << txt;
    EXPECT_NE(txt.find("1,234"), std::string::npos) << txt;
    const std::string rtf_file = project_folder + "CSV2TY_01.rtf";
    const std::string rtf = Read_Bytes(rtf_file);
    // rfind with position 0 can match only at the very start, so the result 0 means the file
    // begins with the RTF header.
    ASSERT_EQ(rtf.rfind("{\\rtf1", 0), 0u) << rtf;
    EXPECT_NE(rtf.find("Caf\\u233?"), std::string::npos);
    const TProgramResult text = RunProgram("unrtf", {"--text", rtf_file});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    for (const std::string& word : {"Sand, fine", "1,234", "Clay \"soft\"", "7.5"})
        EXPECT_NE(Squeezed(text.out).find(word), std::string::npos) << word << "\n" << text.out;
    // The HTML form of unrtf names the accented letter as an entity, so this check does not hang
    // on the encoding of its text output.
    EXPECT_NE(RunProgram("unrtf", {"--html", rtf_file}).out.find("Caf&eacute;"), std::string::npos);
    // This test sets no display switch, so writing the files must not open them.
    EXPECT_TRUE(opened.empty());
}

TEST_F(Ledger_Outputs, AutomaticNamesSkipExistingFilesAndCountPastNinetyNine)
{
    TMaster_Outputs m;
    m.Command = Command;
    Write_Bytes(project_folder + "CSV2TY_01.csv", "x");
    // The number 01 is taken by the file written above, so the next free one is 02.
    EXPECT_EQ(m.Automatic_Output_File_Name("CSV"), project_folder + "CSV2TY_02.csv");
    // Fills 02 to 99, with a leading zero below 10 to match the two-digit names. The next name
    // then needs three digits, 100, and must not wrap round or reuse a number.
    for (int i = 2; i <= 99; ++i)
        Write_Bytes(project_folder + "CSV2TY_" + (i < 10 ? "0" : "") + std::to_string(i) + ".csv", "x");
    EXPECT_EQ(m.Automatic_Output_File_Name("CSV"), project_folder + "CSV2TY_100.csv");
    // Numbers are counted per extension: the CSV files on disk leave 01 free for the datasheet.
    EXPECT_EQ(m.Automatic_Output_File_Name("VNDAT"), project_folder + "CSV2TY_01.vndat");
}

TEST_F(Ledger_Outputs, EmptyNamesWriteAndOpenNothingAndFail)
{
    for (const char* kind : {"CSV", "RTF"}) {
        SCOPED_TRACE(kind);
        // Without clearing the log, the line written in the CSV pass could satisfy the check of
        // the RTF pass.
        log.Lines.clear();
        TMaster_Outputs m;
        Prepare(m);
        // The comparisons switch on just the form under test, so the failure can only come from
        // that one.
        Ledger_Switches(false, std::string(kind) == "CSV", false, std::string(kind) == "RTF");
        Write_Opt_Bool(nullptr, "LEDGER", std::string("OUTPUT_") + kind + "_AUTOMATIC", false);
        Write_Opt_String(nullptr, "CSV2TY", std::string("OUTPUT_") + kind + "_FILE", "");
        // Display is on, yet nothing may be opened, because no file was written that could be
        // shown.
        Write_Opt_Bool(nullptr, "LEDGER", std::string("OUTPUT_") + kind + "_DISPLAY", true);
        EXPECT_FALSE(m.Finish_Output(4));
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(Logged("was named, so none was written")) << ::testing::PrintToString(log.Lines);
        // The ledger is given up after a failed finish too, so a caller need not release it on
        // that path.
        EXPECT_EQ(m.Ledger, nullptr);
    }
}

TEST_F(Ledger_Outputs, PlainTextReportKeepsValuesAndDropsBlankLines)
{
    TMaster_Outputs m;
    Prepare(m);
    Ledger_Switches(false, false, true, false);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_TXT_SAVE", true);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_TXT_AUTOMATIC", false);
    Write_Opt_String(nullptr, "CSV2TY", "OUTPUT_TXT_FILE", "plain.txt");
    // With the beautified layout off, the report is delimited text. Delimiter 44 is the character
    // code of the comma, as the expected bytes below show.
    Write_Opt_Bool(nullptr, "LEDGER", "BEAUTIFY_TXT", false);
    Write_Opt_Int(nullptr, "LEDGER", "DELIMITER", 44);
    Write_Opt_Bool(nullptr, "LEDGER", "QUOTES", true);
    // The data ends at row 3, so this adds a blank cell in row 8 with empty rows before it. None
    // of them may reach the file.
    m.Ledger->Add(2, 8, " ");  // a row of blanks after the table
    ASSERT_TRUE(m.Finish_Output(4));
    // The file starts with the UTF-8 byte order mark EF BB BF, ends its lines with CR LF and
    // doubles quotes inside a value, so Clay "soft" is written as "Clay ""soft""".
    EXPECT_EQ(Read_Bytes(project_folder + "plain.txt"),
              "\xEF\xBB\xBF\"Item\",\"Amount\"\r\n\"Sand, fine\",\"1,234\"\r\n\"Clay \"\"soft\"\"\",\"5\"\r\n"
              "\"Caf\xC3\xA9\",\"7.5\"\r\n");
}

TEST_F(Ledger_Outputs, TextReportWindowsAndTheAssociatedProgram)
{
    std::vector<TText_View_Request> shown;
    for (int destination : {0, 1, 2}) {
        SCOPED_TRACE(destination);
        TMaster_Outputs m;
        Prepare(m);
        Ledger_Switches(false, false, true, false);
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_TXT_SAVE", false);
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_TXT_DISPLAY", true);
        Write_Opt_Int(nullptr, "LEDGER", "OUTPUT_TXT_DESTINATION", destination);
        // Cleared in each pass, so the count of 1 below holds for one destination and not for the
        // sum of them.
        log.Lines.clear();
        const bool ok = m.Finish_Output(4);
        // Destination 2 needs a saved file to pass on. With saving off there is none, which is
        // logged as information and does not fail the ledger.
        if (destination == 2) {
            EXPECT_TRUE(ok);
            EXPECT_TRUE(Logged("Info: Text report was not saved because no output file was selected."));
        } else {
            // Not registered yet: one line, and the ledger fails.
            EXPECT_FALSE(ok);
            EXPECT_EQ(Count_Lines("Error: The text report window is not built yet."), 1);
        }
    }
    // From here on a window is registered. It copies the request, because the checks read it after
    // Finish_Output has returned.
    Output_Services().Show_Text_Report = [&](const TText_View_Request& q) {
        shown.push_back(q);
        return true;
    };
    TMaster_Outputs m;
    Prepare(m);
    // The loop ended with destination 2, so it is set back to 0. Saving off and display on still
    // hold from the loop.
    Write_Opt_Int(nullptr, "LEDGER", "OUTPUT_TXT_DESTINATION", 0);
    ASSERT_TRUE(m.Finish_Output(4));
    // Has to be an ASSERT, since the lines below index shown[0].
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].Docked);
    // Nothing was saved, so the window gets a placeholder name instead of a path.
    EXPECT_EQ(shown[0].File_Name, "untitled");
    EXPECT_TRUE(m.Force_Stay_Open);
    // find_first_not_of gives npos for an empty line as well as for one of blanks, so neither kind
    // may be in the report.
    for (const std::string& l : shown[0].Lines) EXPECT_NE(l.find_first_not_of(' '), std::string::npos);
}

TEST_F(Ledger_Outputs, DatasheetDestinations)
{
    Ledger_Switches(true, false, false, false);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_VNDAT_SAVE", false);
    Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_VNDAT_DISPLAY", true);
    {
        TMaster_Outputs m;
        Prepare(m);
        // No window is registered yet, so asking for display fails with a logged error instead of
        // passing silently.
        EXPECT_FALSE(m.Finish_Output(4));
        EXPECT_TRUE(Logged("Error: The datasheet window of the ledger is not built yet."));
    }
    std::vector<std::string> windows;
    Output_Services().Show_Ledger_Datasheet = [&](const TLedger_View_Request& q) {
        // Packs the request into one string. An unsaved ledger should give "untitled modified
        // stream": no file name, marked as changed, and its content handed over as a stream.
        windows.push_back(q.File_Name + (q.Modified ? " modified" : "") + (q.Stream ? " stream" : ""));
        return true;
    };
    {
        TMaster_Outputs m;
        Prepare(m);
        ASSERT_TRUE(m.Finish_Output(4));
        EXPECT_EQ(windows, std::vector<std::string>{"untitled modified stream"});
        EXPECT_TRUE(m.Force_Stay_Open);
    }
    // Destination 1 loads the main window's datasheet when it may be replaced.
    Write_Opt_Int(nullptr, "LEDGER", "OUTPUT_VNDAT_DESTINATION", 1);
    // The hooks below hold references to these locals, so they must not be called after the test
    // body has ended.
    TSuperGrid main_sheet;
    int shown_main = 0;
    Output_Services().Main_Datasheet = [&] { return &main_sheet; };
    Output_Services().Show_Main_Datasheet = [&] { ++shown_main; };
    {
        TMaster_Outputs m;
        Prepare(m);
        ASSERT_TRUE(m.Finish_Output(4));
        EXPECT_EQ(main_sheet.Cells(3, 1), "1,234");
        // The loaded ledger exists in no file, so the main datasheet has to count as modified.
        EXPECT_TRUE(main_sheet.Modified());
        EXPECT_EQ(shown_main, 1);
    }
    // Destination 2 offers to save the unsaved datasheet.
    Write_Opt_Int(nullptr, "LEDGER", "OUTPUT_VNDAT_DESTINATION", 2);
    {
        TMaster_Outputs m;
        Prepare(m);
        // Scripts the save dialog in advance: it is expected under the title "Save Datasheet" and
        // answers with the chosen path. Verify then checks that it was really asked for.
        TScriptedDialogs dialogs;
        TDialogAnswer a;
        a.ModalResult = mrOk;
        a.Value = project_folder + "chosen.VnDat";
        a.Files = {a.Value};
        dialogs.Expect(TDialogKind::dkSaveFile, "Save Datasheet", a);
        ASSERT_TRUE(m.Finish_Output(4));
        dialogs.Verify();
        EXPECT_EQ(RunProgram("xmllint", {"--noout", project_folder + "chosen.VnDat"}).exitCode, 0);
    }
}

TEST_F(Ledger_Outputs, TheMainWindowsDatasheetOutlivesTheWriters)
{
    TSuperGrid main_sheet;
    Fill(main_sheet, {{"kept"}});
    Output_Services().Main_Datasheet = [&] { return &main_sheet; };
    Ledger_Switches(false, false, false, false);
    TMaster_Outputs m;
    m.Command = Command;
    // Here the ledger is the main window's own sheet, a local object. Deleting it would be an
    // error, so Finish_Output may only drop the pointer, and the cell read below shows that the
    // content is untouched.
    m.Ledger = &main_sheet;
    ASSERT_TRUE(m.Finish_Output(4));
    EXPECT_EQ(m.Ledger, nullptr);
    EXPECT_EQ(main_sheet.Cells(2, 1), "kept");
    // A ledger no writer used is freed by Release_Ledger (and by the destructor).
    m.Prepare_Output(4);
    // Release_Ledger also clears the pointer, so the destructor that runs afterwards finds nothing
    // left to free.
    m.Release_Ledger();
    EXPECT_EQ(m.Ledger, nullptr);
}

}  // namespace
