// The template import on a fixture project: the target list of the master dictionary, the
// mapping written to a template and read back (checked by xmllint and Python's xml.etree),
// unattended runs from the settings (rows by sqlite3, the error log, the count line, a failure
// or abort part-way rolling everything back), the run's edge cases and malformed inputs.

#include "tests/database/DmfTestEnv.h"
#include "tests/import/Import_Env.h"

#include "core/Conversions.h"
#include "core/TextHelpers.h"
#include "import/tabular/Asc_Import.h"
#include "import/tabular/Import_Location.h"
#include "import/tabular/Import_Project_Tables.h"
#include "import/tabular/Import_Pseudo.h"
#include "import/tabular/Import_Tables.h"
#include "tests/common/Python_Check.h"

#include <fstream>

namespace {

// One mapped table of a template: a block of the input file, the project table it feeds, and the
// column titles paired with project fields. Template_Xml turns each map into one Table element and
// each pair into one Field element, in the order given here.
struct TMap {
    const char* block;
    const char* table;
    std::vector<std::pair<const char*, const char*>> fields;  // title, project field
};

const TMap kLocations{"Locations", "Location",
                      {{"Name", "Name"}, {"Easting", "Easting"}, {"Northing", "Northing"}, {"Total Depth", "TotalDepth"}}};
const TMap kLithology{"Lithology", "Lithology",
                      {{"Borehole Name", "BhId"}, {"Depth1", "Depth1"}, {"Depth2", "Depth2"}, {"Lithology", "LithTypeId"}}};
const TMap kOrientation{"Orientation", "Orientation",
                        {{"Borehole Name", "BhId"}, {"Depth", "Depth"}, {"Azimuth", "Azimuth"}, {"Inclination", "Inclination"}}};
const TMap kStratigraphy{"Stratigraphy", "Stratigraphy",
                         {{"Borehole Name", "BhId"}, {"Depth1", "Depth1"}, {"Depth2", "Depth2"}, {"Strat", "StratTypeId"}}};

// A template of the maps, its input file named when input is not empty.
std::string Template_Xml(const std::string& input, const std::vector<TMap>& maps)
{
    // The text is joined as it stands, with no XML escaping, so block names, titles and file names
    // given here must hold no ampersand or angle bracket.
    std::string x = "<?xml version=\"1.0\"?>\n<AdoImportTemplate>\n";
    // The file name stands in double quotes inside the element. With an empty input the whole
    // element is left out, which is how the edge cases get a template that names no input file.
    if (!input.empty()) x += "  <ConnectionString>\"" + input + "\"</ConnectionString>\n";
    for (const TMap& m : maps) {
        // Every table asks for its existing rows to be replaced, so a run that fails after
        // clearing a table would show up as a changed row count.
        x += std::string("  <Table replace=\"true\"><TableName>") + m.block + "</TableName><VnTableName>" + m.table +
             "</VnTableName>";
        for (const auto& [title, field] : m.fields)
            x += std::string("<Field><ImField>") + title + "</ImField><VnField>" + field + "</VnField></Field>";
        x += "</Table>\n";
    }
    return x + "</AdoImportTemplate>\n";
}

// Columns are separated by tabs and the block is closed by its end tag. Tests expect exactly these
// two boreholes, B-1 at 100, 200 with depth 50 and B-2 at 110, 210 with depth 60.
const std::string kLocBlock = "<Locations>\nName\tEasting\tNorthing\tTotal Depth\nB-1\t100\t200\t50\nB-2\t110\t210\t60\n"
                              "</Locations>\n";
// Only the start tag and the title row: whoever uses it must add the data rows and the closing
// Lithology tag.
const std::string kLithHead = "<Lithology>\nBorehole Name\tDepth1\tDepth2\tLithology\n";

// The duplicate-borehole question of a batch run: its preset answer.
class TPreset_Answer : public TOverwrite_Options {
public:
    // Answers from the stored option without asking, so a run that meets an existing borehole
    // never waits for a user.
    TOverWriteOption ShowDupDlg(const std::string&) override { return fOption; }
    TOverWriteOption OverwriteOption() const override { return fOption; }
    // The range is checked before the cast: 0 to 3 are taken as options, while -1 or 4, for
    // example, falls back to skipping.
    void SetOverwriteOption(int Value) override { fOption = Value >= 0 && Value <= 3 ? TOverWriteOption(Value) : owoSkip; }

private:
    TOverWriteOption fOption = owoSkip;
};

// Fixture for whole import runs. A test calls Fresh first, because it erases the settings, then
// Input for the files and basic settings, then Set for what differs, and then Run. Results are
// read back from the database file, the recorded log lines and the error log.
class TemplateImportTest : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        // The call hands back the maker that was in force, which TearDown reinstates so that later
        // tests don't get the preset answer.
        savedMaker = Set_Overwrite_Options_Maker([](TFDConnection&) { return std::make_unique<TPreset_Answer>(); });
        Open_Master_Dictionary(dict, tmp.dir() + "dict/", tmp.dir(), log);
        // The global dictionary pointer refers to a member of this fixture, so it must be cleared
        // again before the member goes away.
        dmDict = &dict;
        dna->Set_Batch_Mode(true);
        Open();
    }
    void TearDown() override
    {
        dna->Set_Batch_Mode(false);
        Set_Overwrite_Options_Maker(savedMaker);
        // The pointer is cleared before the base class cleans up and before the dictionary is
        // closed, so nothing in between can reach a closed dictionary through it.
        dmDict = nullptr;
        DmfFixture::TearDown();
        dict.CloseDictionary();
    }
    // A new copy of the fixture database with the statements run, the exchange settings and
    // the log emptied.
    void Fresh(const std::string& setup = "")
    {
        // The connection is closed before its file is deleted and replaced, and opened again only
        // after the setup statements have changed the new copy. An open connection would go on
        // working with the old file.
        dm->dmConnection.Close();
        std::filesystem::remove(db);
        std::filesystem::copy_file(Template_Project_Database(), db);
        // Gives the project its coordinate, depth and output units, all metric.
        Sql("INSERT INTO ProjectInfo (Item, Category, Value) VALUES ('Coordinate Type', 'DBUnits', 'XY_UTM_Meters'), "
            "('Z Units', 'DBUnits', 'Linear_Meters'), ('Output Units', 'Units', 'XY_UTM_Meters')");
        if (!setup.empty()) Sql(setup);
        Open();
        // Settings outlive a single run, so without this a value such as REPLACE_MODE 7 from one
        // case would still apply to the next.
        Erase_Opt_Section("BM_EXCHANGE");
        log.Lines.clear();
        // Error_Log reads the whole file, so text left from an earlier case could satisfy a search
        // that this case's run should have failed.
        std::filesystem::remove(folder + "ImportError.log");
    }
    void Set(std::initializer_list<std::pair<const char*, std::string>> values)
    {
        // Values are written one by one in the order given, into the same section that Fresh
        // erases.
        for (const auto& [key, value] : values) Write_Opt_String(nullptr, "BM_EXCHANGE", key, value);
    }
    // A text input and a template over it, named in the settings (template mode, titles).
    void Input(const std::string& text, const std::vector<TMap>& maps)
    {
        Write_Bytes(folder + "in.txt", text);
        Write_Bytes(folder + "map.xml", Template_Xml("in.txt", maps));
        // Selects template mode over the include switches. A test that wants other values must
        // write them after this call, since these three would overwrite them.
        Set({{"USE_INCLUDES", "0"}, {"TEMPLATE", "map.xml"}, {"INCLUDE_COLUMN_TITLES", "1"}});
    }
    bool Run(unsigned command = 810)
    {
        // The flags are members that the run fills in by reference. Resetting them keeps the
        // result of an earlier run from passing for this one's.
        onlyNulls = dims = false;
        return Run_Asc_Import(command, 0, onlyNulls, dims);
    }
    std::string Rows(const std::string& sql)
    {
        // The query goes through the separate sqlite3 program on the database file, so it sees
        // committed data and not what the import's own connection still holds open. Columns come
        // back joined by a bar and each row ends with a newline, as in "B-1|0.0".
        const TShellResult r = Sqlite3(db, sql);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return r.out;
    }
    std::string Counts()
    {
        // Yields one row of six numbers, which tests compare as text before and after a run to
        // show that nothing was added or removed. The type tables are counted too because an
        // import can add new types such as Sand.
        return Rows("SELECT (SELECT count(*) FROM Location), (SELECT count(*) FROM Lithology), (SELECT count(*) FROM LithType), "
                    "(SELECT count(*) FROM Orientation), (SELECT count(*) FROM Stratigraphy), "
                    "(SELECT count(*) FROM StratType)");
    }
    std::string Error_Log()
    {
        std::ifstream in(folder + "ImportError.log");
        // If the file does not exist the stream yields no characters and the result is an empty
        // string, so a missing log fails a search for its text without a special check.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    std::string Log_Text() const
    {
        std::string all;
        for (const auto& l : log.Lines) all += l + "\n";
        return all;
    }

    TdmDict dict;
    TOverwrite_Options_Maker savedMaker;
    bool onlyNulls = false, dims = false;
};

}  // namespace

// Checks the order of the list as well as its content, by collecting the table names once and
// comparing positions in that vector.
TEST_F(TemplateImportTest, TableListFollowsTheDictionary)
{
    auto list = Build_Import_Table_List(0, true, false);
    std::vector<std::string> names;
    for (int i = 0; i < list->Count(); ++i) names.push_back(list->Items(i).TableName);
    // Needs at least seven names in the list; with fewer, the end iterator would lie outside the
    // vector.
    const std::vector<std::string> head(names.begin(), names.begin() + 7);
    EXPECT_EQ(head, (std::vector<std::string>{"Location", "Fault", "FaultPolyline", "FaultTriangle", "Dimensions", "Units",
                                              "Comments"}));
    // Gives the position of a name, or the size of the list when the name is absent. The loop over
    // unwanted tables relies on that second result.
    auto at = [&](const std::string& n) { return std::find(names.begin(), names.end(), n) - names.begin(); };
    // A type table stands directly before the first table that references it.
    EXPECT_EQ(at("LithType") + 1, at("Lithology"));
    EXPECT_LT(at("Interval"), at("Lithology")) << "dictionary order";
    EXPECT_EQ(std::count(names.begin(), names.end(), "LithType"), 1);
    for (const char* never : {"Ouroboros", "WellPick", "ProjectInfo", "Fence", "Section", "LookupLists"})
        EXPECT_EQ(at(never), static_cast<long>(names.size())) << never;
    // The 25 lookup tables last, sorted without case.
    const std::vector<std::string> tail(names.end() - 25, names.end());
    EXPECT_EQ(tail.front(), "t3DPointMapRange");
    EXPECT_EQ(tail[1], "tBargraphScale");
    EXPECT_EQ(tail.back(), "tXYZ");
    EXPECT_TRUE(std::is_sorted(tail.begin(), tail.end(),
                               [](const std::string& a, const std::string& b) { return Lower_Case(a) < Lower_Case(b); }));
    // The tables are asked for as plain tables, yet each must come back as the class for lookup
    // tables.
    for (const std::string& t : tail) EXPECT_TRUE(dynamic_cast<TvnProjTable*>(&list->AddTable(t, vntTable))) << t;
    EXPECT_TRUE(dynamic_cast<TvnLocTable*>(&list->Items(0)));
    EXPECT_TRUE(dynamic_cast<TvnDimTable*>(&list->Items(4)));
    EXPECT_TRUE(dynamic_cast<TvnFkTable*>(&list->Items(1))) << "Fault is a type table";

    // By name, else by caption; the position comes with it.
    int index = -1;
    // The lower-case caption finds the entry whose table name is Location, so captions are matched
    // without regard to case.
    EXPECT_EQ(list->FindVnTable("boreholes", index), &list->Items(0));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(list->FindVnTable("Lithology Types", index)->TableName, "LithType");
    // A miss gives a null pointer and also resets the position to -1, so the 0 or other index of
    // an earlier hit does not linger.
    EXPECT_EQ(list->FindVnTable("No Such Table", index), nullptr);
    EXPECT_EQ(index, -1);
    std::string title = "td";
    // The short form is replaced in the caller's own string, which is why a variable is passed and
    // then compared.
    EXPECT_TRUE(list->CheckSpecialCase(title));
    EXPECT_EQ(title, "TotalDepth");
    EXPECT_EQ(list->SpecialFieldCases.at("Lithology"), "LithTypeId") << "a table's name stands for its last key";
    // Notes is not among the pseudo tables the list accepts, so asking for it must throw and not
    // add an entry.
    EXPECT_THROW(list->AddTable("Notes", vntPseudo), EImportException);
}

// Maps two blocks by their titles, saves the mapping, and checks the XML with outside tools before
// the program's own loader reads it. A mistake shared by writer and reader would therefore still
// be noticed.
TEST_F(TemplateImportTest, TemplateRoundTrip)
{
    auto list = Build_Import_Table_List(0, true, false);
    // Titled blocks, a block without titles, a project table the template names but the
    // project lacks, and a block the file lacks.
    const std::string inFile = tmp.file("round.txt");
    Write_Bytes(inFile, kLocBlock + kLithHead + "B-1\t0\t1\tSand\n</Lithology>\n<Comments>\nB-1\tfirst\n</Comments>\n");
    auto reader = New_Import_Reader(irtAscii);
    reader->SetFilename(inFile);
    reader->GetAvailableBlocks();
    // Only the blocks and their titles matter for the mapping in this test, not the data rows.
    reader->ReadData = false;
    TvnTableCustom& loc = list->AddTable("Location", vntLocTable);
    TvnTableCustom& lith = list->AddTable("Lithology", vntTable);
    // Mapping works on the reader's current block, so the block must be found and entered first.
    // The assertion stops the test here, as MapFields would otherwise work on the wrong block.
    ASSERT_TRUE(reader->FindBlock("Locations") && reader->MoveNext());
    loc.MapFields(reader->Current());
    ASSERT_TRUE(reader->FindBlock("Lithology") && reader->MoveNext());
    lith.MapFields(reader->Current());
    // Turns into replace="false" in the saved file, while Location is left alone and is written as
    // "true". The two tables thus show both values of the flag.
    lith.SetClearExisting(false);
    // The input file has no block called Surveys, so this table must be missing from the saved
    // template even though it has a block name.
    list->AddTable("Orientation", vntTable).BlockName = "Surveys";

    TUnitz units;
    units.XY_Units = XY_UTM_Meters;
    // Feet for depth against metres for the coordinates, so that mixing up the two units or losing
    // one of them shows after reading back.
    units.Z_Units = Linear_Feet;
    const std::string file = tmp.file("round.xml");
    // The list itself holds only tables and fields. The input file and the units are added through
    // this callback while the template is being built.
    list->SaveAsTemplate(file, *reader, [&](TXMLAdoImportTemplateType& t) {
        t.SetConnectionString(inFile);
        t.SetUnitz(units);
    });

    if (Have_Outside_Tool("xmllint", "libxml2-utils")) {
        const TShellResult lint = Run_Program("xmllint", {"--noout", QString::fromStdString(file)});
        EXPECT_EQ(lint.exitCode, 0) << lint.err;
    }
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("read.py"),
                           "import xml.etree.ElementTree as E\nr = E.parse('" + file + "').getroot()\n"
                           "print(r.tag, r.findtext('XYUnits'), r.findtext('ZUnits'), r.find('LCSLon'), r.findtext('UTMZone'))\n"
                           "for t in r.findall('Table'):\n"
                           "    print(t.get('replace'), t.findtext('TableName'), t.findtext('VnTableName'),\n"
                           "          [(f.findtext('ImField'), f.findtext('VnField')) for f in t.findall('Field')])\n",
                           out))
        << out;
    EXPECT_EQ(out,
              "AdoImportTemplate XY_UTM_Meters Linear_Feet None 13\n"
              "true Locations Location [('Name', 'Name'), ('Easting', 'Easting'), ('Northing', 'Northing'), "
              "('Total Depth', 'TotalDepth')]\n"
              "false Lithology Lithology [('Borehole Name', 'BhId'), ('Depth1', 'Depth1'), ('Depth2', 'Depth2'), "
              "('Lithology', 'LithTypeId')]\n");

    // Read back into a new list, with a project table the project does not have.
    {
        IXMLAdoImportTemplateType t = Load_Ado_Import_Template(file);
        // The extra entry names the same Locations block but an unknown table. Loading must pass
        // over it and leave the mapping of the real Location table intact.
        TXMLTableType extra = t->Table().Add();
        extra.SetTableName("Locations");
        extra.SetVnTableName("NoSuchTable");
        auto again = Build_Import_Table_List(0, true, false);
        TUnitz sink;
        again->OpenFromTemplate(*t, *reader, sink);
        TvnTableCustom* l = again->FindVnTable("Location");
        EXPECT_EQ(l->BlockName, "Locations");
        // Column numbers count from 0, so Total Depth, the fourth title, is 3. Elevation is not in
        // the template and keeps -1, meaning no input column.
        EXPECT_EQ(l->FieldByName("TotalDepth").InputFieldNo, 3);
        EXPECT_EQ(l->FieldByName("Elevation").InputFieldNo, -1);
        TvnTableCustom* li = again->FindVnTable("Lithology");
        EXPECT_EQ(li->FieldByName("LithTypeId").InputFieldNo, 3);
        EXPECT_FALSE(li->GetClearExisting());
        TUnitz u;
        t->GetUnitz(u);
        EXPECT_EQ(u.Z_Units, Linear_Feet);
        // The template has no longitude element, and reading it back must give zero.
        EXPECT_EQ(u.LCS_Lon, 0.0);
    }
    // Blocks without titles name their columns by number; the comments target is no database
    // table and writes no replace flag.
    TvnTableCustom& comments = list->AddTable("Comments", vntPseudo);
    comments.BlockName = "Comments";
    // Deliberately skips column 1, so that the saved names must come from the column numbers and
    // not from a running count of mapped fields.
    comments.FieldByName("BhId").InputFieldNo = 0;
    comments.FieldByName("Comments").InputFieldNo = 2;
    // The flag is changed on the reader's current block, yet the Location fields are also expected
    // as numbers afterwards, so it governs every table of this save.
    reader->Current().hasColTitles = false;
    list->SaveAsTemplate(tmp.file("untitled.xml"), *reader);
    IXMLAdoImportTemplateType untitled = Load_Ado_Import_Template(tmp.file("untitled.xml"));
    // Location, Comments and Lithology. Orientation is still left out because its block is not in
    // the file. Comments comes second since it is seventh in the project list, ahead of Lithology,
    // although it was mapped last.
    ASSERT_EQ(untitled->Table().Count(), 3);
    TXMLTableType c = untitled->Table().Items(1);
    EXPECT_EQ(c.VnTableName(), "Comments") << "list order";
    EXPECT_FALSE(c.Node().attribute("replace"));
    ASSERT_EQ(c.Field().Count(), 2);
    // The written number is one more than the stored one: column 0 becomes "Field  1" and column 2
    // becomes "Field  3", with two blanks before the digit. Reading back must subtract the one
    // again.
    EXPECT_EQ(c.Field().Items(0).ImField(), "Field  1");
    EXPECT_EQ(c.Field().Items(1).ImField(), "Field  3");
    EXPECT_EQ(untitled->Table().Items(0).Field().Items(3).ImField(), "Field  4");
    auto back = Build_Import_Table_List(0, true, false);
    TUnitz sink;
    back->OpenFromTemplate(*untitled, *reader, sink);
    EXPECT_EQ(back->FindVnTable("Comments")->FieldByName("Comments").InputFieldNo, 2);
    EXPECT_EQ(back->FindVnTable("Location")->FieldByName("TotalDepth").InputFieldNo, 3);

    // A file that cannot be written.
    try {
        list->SaveAsTemplate(tmp.dir() + "no/such/folder/x.xml", *reader);
        // Reached only if saving did not throw, which would otherwise let the test pass without
        // any check.
        ADD_FAILURE() << "saved";
    } catch (const EImportException& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to save import-field template: " + tmp.dir() + "no/such/folder/x.xml");
    }
}

TEST_F(TemplateImportTest, Batch810FromSettingsAndATemplate)
{
    Fresh();
    // Three Locations blocks, of which only the first counts: B-8 and the nameless row must not
    // appear. Of the four Lithology rows, B-1 at 0 and B-2 are good, the Clay row has no upper
    // depth, and B-9 has no borehole. That makes the 2 taken and 2 refused of the count line.
    Input(kLocBlock + "<Locations>\nName\tEasting\tNorthing\tTotal Depth\nB-8\t1\t1\t1\n</Locations>\n" +
              "<Locations>\nName\tEasting\tNorthing\tTotal Depth\n\t5\t5\t5\n</Locations>\n" + kLithHead +
              "B-1\t0\t5\tSand\nB-1\t\t9\tClay\nB-9\t0\t1\tSand\nB-2\t0\t3\tGravel\n</Lithology>\n",
          {kLocations, kLithology});
    // With adding switched off, the row for the unknown B-9 is refused instead of creating that
    // borehole.
    Set({{"ADD_BOREHOLES", "0"}});
    ASSERT_TRUE(Run()) << Log_Text();
    EXPECT_TRUE(onlyNulls);
    EXPECT_EQ(Rows("SELECT Name, Easting, Northing, TotalDepth FROM Location ORDER BY Name"),
              "B-1|100.0|200.0|50.0\nB-2|110.0|210.0|60.0\n")
        << "only the first Locations block";
    // Rows are compared through the borehole and type names, so the test does not depend on which
    // ids the import handed out.
    EXPECT_EQ(Rows("SELECT l.Name, Depth1, Depth2, t.Name FROM Lithology JOIN Location l USING (BhId) JOIN LithType t "
                   "USING (LithTypeId) ORDER BY l.Name"),
              "B-1|0.0|5.0|Sand\nB-2|0.0|3.0|Gravel\n");
    EXPECT_EQ(Rows("PRAGMA integrity_check"), "ok\n");
    const std::string errors = Error_Log();
    EXPECT_NE(errors.find("Line contents = 'B-1', '', '9', 'Clay'"), std::string::npos) << errors;
    EXPECT_NE(errors.find("borehole \"B-9\" not saved"), std::string::npos) << errors;
    EXPECT_TRUE(log.Has("Info: Lines imported: Boreholes 2 taken, 0 refused; Lithology 2 taken, 2 refused.")) << Log_Text();

    // An insert that fails part-way (the project lost its Stratigraphy table) leaves every table
    // as it was: the rows already saved by this run go back too.
    Fresh("DROP TABLE Stratigraphy; CREATE TABLE Stratigraphy (StratId INTEGER PRIMARY KEY, BhId INTEGER)");
    // Locations and Lithology are valid and the rebuilt Stratigraphy table lacks the depth and
    // type columns, so the failure comes only at the third table, after there is something to
    // undo.
    Input(kLocBlock + kLithHead + "B-1\t0\t5\tSand\n</Lithology>\n<Stratigraphy>\nBorehole Name\tDepth1\tDepth2\tStrat\n"
                                  "B-1\t0\t5\tUpper\n</Stratigraphy>\n",
          {kLocations, kLithology, kStratigraphy});
    const std::string before = Rows("SELECT (SELECT count(*) FROM Location), (SELECT count(*) FROM Lithology), "
                                    "(SELECT count(*) FROM LithType), (SELECT count(*) FROM StratType)");
    EXPECT_FALSE(Run());
    EXPECT_TRUE(log.Has("Error: ")) << Log_Text();
    // The count line must not appear, because it would report rows that were rolled back.
    EXPECT_FALSE(log.Has("Info: Lines imported")) << Log_Text();
    EXPECT_EQ(Rows("SELECT (SELECT count(*) FROM Location), (SELECT count(*) FROM Lithology), "
                   "(SELECT count(*) FROM LithType), (SELECT count(*) FROM StratType)"),
              before);
    EXPECT_EQ(Rows("PRAGMA integrity_check"), "ok\n");
}

TEST_F(TemplateImportTest, AnAbortEndsTheRunAndRollsItBack)
{
    // The abort comes while the Lithology block is saved, after Location was saved.
    struct TAborting_Logger : TRecordingLogger {
        bool aborted = false;
        bool GetAborted() override { return aborted; }
        void Percent(double, double) override { aborted = true; }
    } aborting;
    // Puts this logger in place for the test's scope, so messages of the run land in its own lines
    // and not in the fixture's log.
    TScoped_Logger scope(&aborting);
    Fresh();
    Input(kLocBlock + kLithHead + "B-1\t0\t5\tSand\nB-2\t0\t3\tGravel\n</Lithology>\n", {kLocations, kLithology});
    const std::string before = Counts();
    bool only = false, dimensions = false;
    EXPECT_FALSE(Run_Asc_Import(810, 0, only, dimensions));
    // Proves that progress was reported at all; without it a run that failed for another reason
    // could look like an abort.
    EXPECT_TRUE(aborting.aborted);
    EXPECT_TRUE(aborting.Has("Info: Import cancelled.")) << aborting.Lines.size();
    EXPECT_EQ(Counts(), before);
}

TEST_F(TemplateImportTest, TheRunsEdgeCases)
{
    // One run with its input, its settings and everything expected of it. The last three members
    // have defaults, so a case names them only when it needs extra setup or an extra query.
    struct Case {
        const char* what;
        std::string text;  // empty: no input file
        std::vector<TMap> maps;
        std::vector<std::pair<const char*, std::string>> settings;
        bool result, onlyNulls;
        const char* log;        // a line of the log holding this
        const char* errorLog;   // in "ImportError.log" (empty: not checked)
        const char* boreholes;  // Name of every Location row
        const char* lithology;  // borehole|Depth1 of every Lithology row
        const char* setup = "";
        const char* query = "";  // its rows, when given
        const char* rows = "";
    };
    const std::string lith = kLithHead + "B-1\t0\t5\tSand\nB-2\t0\t3\tGravel\n</Lithology>\n";
    // In the last case the map goes by position: the second column, 100, goes to Northing and the
    // third, 200, to Easting, so B-1 ends as 200.0|100.0. The fourth name is unknown, so its
    // column is dropped and the total depth is 0.0. In the synonym case the block Rocks is read as
    // Lithology.
    const Case cases[] = {
        {"template mode without a template", kLocBlock, {kLocations}, {{"TEMPLATE", ""}}, false, false,
         "Info: Import cancelled.", "", "", ""},
        {"no input file in template or settings", "", {}, {}, false, false, "Info: Import cancelled.", "Missing Import file",
         "", ""},
        {"Location saved first, wherever its block is", lith + kLocBlock, {kLocations, kLithology}, {{"ADD_BOREHOLES", "0"}},
         true, true, "Lithology 2 taken, 0 refused", "", "B-1\nB-2\n", "B-1|0.0\nB-2|0.0\n"},
        {"two Lithology blocks are both saved, two Location blocks only the first",
         kLocBlock + lith + "<Locations>\nName\tEasting\tNorthing\tTotal Depth\nB-3\t1\t1\t1\n</Locations>\n" + kLithHead +
             "B-1\t5\t6\tClay\n</Lithology>\n",
         {kLocations, kLithology}, {}, true, true, "Lithology 3 taken", "", "B-1\nB-2\n", "B-1|0.0\nB-1|5.0\nB-2|0.0\n"},
        {"an Orientation block means the paths changed",
         kLocBlock + "<Orientation>\nBorehole Name\tDepth\tAzimuth\tInclination\nB-1\t0\t10\t-80\n</Orientation>\n",
         {kLocations, kOrientation}, {}, true, false, "Orientation Surveys 1 taken", "", "B-1\nB-2\n", ""},
        {"include switches: only Locations, Comments outside the pairs keep their mapping",
         kLocBlock + lith + "<Comments>\nBorehole Name\tComments\nB-1\tnoted\n</Comments>\n", {},
         {{"USE_INCLUDES", "1"}, {"REPORT_NAME", "in.txt"}, {"INCLUDE_LOCATIONS", "1"}, {"INCLUDE_LITHOLOGY", "0"}}, true,
         true, "Boreholes 2 taken", "", "B-1\nB-2\n", "", "", "SELECT Comments FROM Location WHERE Name = 'B-1'", "noted\n"},
        {"a synonym table names the Lithology block",
         kLocBlock + "<Rocks>\nBorehole Name\tDepth1\tDepth2\tLithology\nB-2\t1\t3\tGravel\n</Rocks>\n", {},
         {{"USE_INCLUDES", "1"}, {"REPORT_NAME", "in.txt"}, {"INCLUDE_LOCATIONS", "1"}, {"INCLUDE_LITHOLOGY", "1"},
          {"SYNONYM_TABLE", "Blocks"}},
         true, true, "Lithology 1 taken", "", "B-1\nB-2\n", "B-2|1.0\n",
         "INSERT INTO ProjectTables (TableName, TableType) VALUES ('Blocks', 'Synonym');"
         "INSERT INTO tSynonym (ProjectTablesId, SortOrder, Target, Replacement) SELECT ProjectTablesId, 1, 'Lithology', "
         "'Rocks' FROM ProjectTables WHERE TableName = 'Blocks'"},
        {"a Location field map by column, a name it lacks warned", kLocBlock, {},
         {{"USE_INCLUDES", "1"}, {"REPORT_NAME", "in.txt"}, {"INCLUDE_LOCATIONS", "1"},
          {"LOC_FIELDS_MAP", "Name, Northing Easting,\"Bogus\""}},
         true, true, "Boreholes 2 taken", "Field Map fieldname \"Bogus\" was not found.", "B-1\nB-2\n", "", "",
         "SELECT Easting, Northing, TotalDepth FROM Location ORDER BY Name", "200.0|100.0|0.0\n210.0|110.0|0.0\n"},
    };
    for (const Case& c : cases) {
        Fresh(c.setup);
        // Fresh does not delete the input file, so a case without text must remove the one left by
        // the case before.
        if (!c.text.empty()) Write_Bytes(folder + "in.txt", c.text);
        else std::filesystem::remove(folder + "in.txt");
        Write_Bytes(folder + "map.xml", Template_Xml(c.text.empty() ? "" : "in.txt", c.maps));
        // A common starting point is written first and the case's own settings after it, so a case
        // can override any of these, as the first one does by emptying TEMPLATE.
        Set({{"USE_INCLUDES", "0"}, {"TEMPLATE", "map.xml"}, {"INCLUDE_COLUMN_TITLES", "1"}, {"REPORT_NAME", ""}});
        for (const auto& [key, value] : c.settings) Write_Opt_String(nullptr, "BM_EXCHANGE", key, value);
        EXPECT_EQ(Run(), c.result) << c.what << "\n" << Log_Text();
        EXPECT_EQ(onlyNulls, c.onlyNulls) << c.what;
        EXPECT_TRUE(log.Has(c.log)) << c.what << "\n" << Log_Text();
        if (*c.errorLog) {
            EXPECT_NE(Error_Log().find(c.errorLog), std::string::npos) << c.what << "\n" << Error_Log();
        }
        // The whole table is compared, so a borehole too many fails the case just as a missing one
        // does.
        EXPECT_EQ(Rows("SELECT Name FROM Location ORDER BY Name"), c.boreholes) << c.what;
        EXPECT_EQ(Rows("SELECT l.Name, Depth1 FROM Lithology JOIN Location l USING (BhId) ORDER BY l.Name, Depth1"), c.lithology)
            << c.what;
        if (*c.query) {
            EXPECT_EQ(Rows(c.query), c.rows) << c.what << "\n" << Log_Text();
        }
    }
}

// Each case must end with a false result, an error line that names the culprit, and unchanged row
// counts.
TEST_F(TemplateImportTest, MalformedInputEndsTheRunNamingWhatFailed)
{
    struct Case {
        const char* what;
        std::string templateText;  // empty: the standard template
        std::vector<std::pair<const char*, std::string>> settings;
        std::vector<std::string> parts;  // in the "Error: " line
    };
    const Case cases[] = {
        {"a template that is not XML", "Name\tEasting\n", {}, {"XML parse error", "byte offset", "map.xml"}},
        {"a template naming a missing input file", Template_Xml("gone.txt", {kLocations}), {}, {"Invalid filename", "gone.txt"}},
        {"replace mode 7", "", {{"REPLACE_MODE", "7"}}, {"Invalid Replace Mode option."}},
        {"a missing input file of the include switches", "", {{"USE_INCLUDES", "1"}, {"REPORT_NAME", "absent.txt"}},
         {"Invalid filename", "absent.txt"}},
    };
    for (const Case& c : cases) {
        // The existing borehole makes clearing visible: the template asks for replacement, so a
        // run that emptied Location or imported the two new boreholes before failing would change
        // the count from 1.
        Fresh("INSERT INTO Location (Name, Easting, Northing, Elevation, TotalDepth) VALUES ('Old', 1, 1, 0, 5)");
        Input(kLocBlock, {kLocations});
        // Must follow Input, which writes the standard template to the same file.
        if (!c.templateText.empty()) Write_Bytes(folder + "map.xml", c.templateText);
        for (const auto& [key, value] : c.settings) Write_Opt_String(nullptr, "BM_EXCHANGE", key, value);
        const std::string before = Counts();
        EXPECT_FALSE(Run()) << c.what;
        // Error lines are gathered into one string. If the run logged none, it stays empty and the
        // searches below fail.
        std::string error;
        for (const auto& l : log.Lines)
            if (l.rfind("Error: ", 0) == 0) error += l;
        for (const std::string& p : c.parts) EXPECT_NE(error.find(p), std::string::npos) << c.what << ": " << Log_Text();
        EXPECT_EQ(Counts(), before) << c.what;
    }
    // Playlist content of another section.
    log.Lines.clear();
    // The first line belongs to the expected section and the second does not, so one foreign line
    // is enough to refuse the whole content.
    std::vector<std::string> content{"BM_EXCHANGE USE_INCLUDES 0", "GRIDMAP DATA_SOURCE 1"};
    EXPECT_FALSE(Show_Asc_Import(810, content));
    EXPECT_TRUE(log.Has("Error: Playlist content contains a value not in the \"BM_EXCHANGE\" grouping.")) << Log_Text();
    EXPECT_FALSE(Show_Asc_Import(520, content)) << "no wizard for penetrometer items";
}

TEST_F(TemplateImportTest, PlaylistLinesReadBackTheOptions)
{
    const TFormatSettings saved = User_Format;
    // Restores the global number format from its destructor, so later tests get the old one back
    // even if this test leaves early through an exception.
    struct TRestore {
        TFormatSettings f;
        ~TRestore() { Set_User_Format(f); }
    } restore{saved};
    TFormatSettings comma = saved;
    // In this format 0.3048 would be shown as 0,3048, which makes any use of the user's format in
    // the written lines visible.
    comma.DecimalSeparator = ",";
    comma.ThousandSeparator = ".";
    struct Case {
        const char* what;
        TImportReaderType type;
        const char* fileKey;
    };
    for (const Case& c : {Case{"text", irtAscii, "REPORT_NAME"}, Case{"workbook", irtExcel, "XLS_FILE_NAME"}}) {
        for (const TFormatSettings& format : {saved, comma}) {
            Set_User_Format(format);
            TAscImport written(c.type == irtExcel ? 831 : 810, 0);
            written.ReaderType = c.type;
            written.MultDepth = true;
            // The fraction exposes a wrong decimal separator. Replace mode 2 and the switched-off
            // borehole adding differ from what missing lines give, 1 and true, so these two cannot
            // pass by default.
            written.DepthMultiplier = 0.3048;
            written.ReplaceMode = 2;
            written.AddBHAsNeeded = false;
            written.ReaderHasColTitles = true;
            written.fImportFilename = folder + "wells.xlsx";
            written.fTemplate = folder + "map.xml";
            std::vector<std::string> lines;
            written.WriteScriptLines(lines);
            // The full path was set above, but the line holds the bare file name because the file
            // lies in the project folder. Reading must put the folder back in front.
            EXPECT_NE(std::find(lines.begin(), lines.end(), std::string("BM_EXCHANGE ") + c.fileKey + " wells.xlsx"), lines.end())
                << c.what;
            EXPECT_NE(std::find(lines.begin(), lines.end(), "BM_EXCHANGE DEPTH_MULTIPLIER 0.3048"), lines.end()) << c.what;
            TAscImport read(810, 0);
            // The reader type is set before the lines are read, since the key that holds the file
            // name differs between text and workbook.
            read.ReaderType = c.type;
            read.ReadScriptContent(lines);
            EXPECT_DOUBLE_EQ(read.DepthMultiplier, 0.3048) << c.what << " " << format.DecimalSeparator;
            EXPECT_EQ(read.ReplaceMode, 2) << c.what;
            EXPECT_FALSE(read.AddBHAsNeeded) << c.what;
            EXPECT_TRUE(read.ReaderHasColTitles) << c.what;
            EXPECT_EQ(read.fImportFilename, folder + "wells.xlsx") << c.what;
            EXPECT_EQ(read.fTemplate, folder + "map.xml") << c.what;
        }
    }
    // Items written in the user's format still read; no template is refused.
    Set_User_Format(comma);
    TAscImport old(810, 0);
    // Only two options are given, so the checks after it also show what missing lines are taken to
    // mean.
    old.ReadScriptContent({"BM_EXCHANGE MULTIPLY_DEPTHS 1", "BM_EXCHANGE DEPTH_MULTIPLIER 0,5"});
    EXPECT_DOUBLE_EQ(old.DepthMultiplier, 0.5);
    EXPECT_EQ(old.ReplaceMode, 1) << "missing replace mode";
    EXPECT_TRUE(old.ReaderHasColTitles && old.AddBHAsNeeded) << "missing switches";
    std::vector<std::string> lines;
    EXPECT_THROW(old.WriteScriptLines(lines), EImportException);
    // Mode 4 is refused while the content is being read, before any run starts.
    EXPECT_THROW(old.ReadScriptContent({"BM_EXCHANGE REPLACE_MODE 4"}), EImportException);
}

// 520 from its settings: the penetrometer file's records become boreholes with Cone Index points
// at depths in the project's units (2.5 cm steps in metres), through the same run as 810.
TEST_F(TemplateImportTest, PenetrometerRunFromTheSettings)
{
    Fresh();
    const std::string input = folder + "SC900.txt";
    // The copy throws if the target exists, so the folder must not hold this file yet.
    std::filesystem::copy_file(std::string(VN_TEST_DATA_DIR) + "/import/SC900.txt", input);
    // This import keeps its input file in its own section, which Fresh does not erase.
    Write_Opt_String(nullptr, "SC9000_IMPORT", "INPUT_FILE", input);
    ASSERT_TRUE(Run(520)) << Log_Text();
    // A blank sorts before a digit, which puts "N 12" ahead of "N1_ 12".
    EXPECT_EQ(Rows("SELECT Name FROM Location ORDER BY Name"), "N 12\nN1_ 12\nN2_  5\n");
    // Steps of 2.5 cm give 0, 0.025 and 0.05 m for the three records of this borehole.
    EXPECT_EQ(Rows("SELECT Depth, Value FROM Point JOIN Location l USING (BhId) WHERE l.Name = 'N1_ 12' ORDER BY Depth"),
              "0.0|110.0\n0.025|220.0\n0.05|330.0\n");
    // Eight points in all, three of them in the borehole checked above. The distinct type names
    // are joined into one text, so a second point type would lengthen it and fail the comparison.
    EXPECT_EQ(Rows("SELECT count(*), (SELECT group_concat(DISTINCT t.Name) FROM Point JOIN PointType t USING (PointTypeId)) "
                   "FROM Point"),
              "8|Cone Index\n");
    EXPECT_EQ(Rows("PRAGMA integrity_check"), "ok\n");
}
