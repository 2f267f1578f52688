// The XML export of a project database, on a small SQLite database made from the master
// dictionary with a user column, a Blob column and user tables: xmllint checks both files and
// validates the data against the schema, Python's XML and sqlite3 modules compare every nested
// row with the database.

#include "tests/database/DbTestEnv.h"

#include "core/Atomic_Output.h"
#include "core/Xml_Text.h"
#include "database/DictXmlExport.h"
#include "settings/Clock.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Runs ExportXML on a small project database and judges it by the XML and XSD files it leaves. The
// fixture adds user fields and tables to a copy of the master dictionary, builds the database from
// it and inserts rows chosen for their edge cases. The tests then read the files back, look for
// exact fragments or hand them to outside programs. The expected fragments, counts and time stamp
// rest on the rows and the fixed clock in SetUp, so a change there must be carried into the tests.
std::string Read_All(const std::string& file)
{
    // Binary mode keeps carriage returns as they are on each platform, which the check of the line
    // ends depends on.
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    // A file that cannot be opened yields an empty string and no error, so a check that some text
    // is absent means little without another that finds something.
    s << in.rdbuf();
    return s.str();
}

// Every nested row of each borehole and every row of each root table equals the database's
// (values compared by their SQLite kind); names decoded from their XML form.
const char* const kCompareRows = R"PY(
import sys, re, base64, sqlite3, xml.etree.ElementTree as E
xml_file, db_file = sys.argv[1], sys.argv[2]
def dec(n): return re.sub(r'_x([0-9A-F]{8}|[0-9A-F]{4})_', lambda m: chr(int(m.group(1), 16)), n)
db = sqlite3.connect(db_file)
db.text_factory = lambda b: b.decode('utf-8', 'replace')
def q(n): return '"' + n.replace('"', '""') + '"'
tables = [r[0] for r in db.execute("SELECT name FROM sqlite_master WHERE type = 'table'")]
cols = {t: [r[1] for r in db.execute('PRAGMA table_info(' + q(t) + ')')] for t in tables}
def same(v, text):
    if v is None: return text is None
    if text is None: return False
    if isinstance(v, bytes): return base64.b64decode(text) == v
    if isinstance(v, int): return int(text) == v
    if isinstance(v, float): return float(text) == v
    if re.match(r'^\d{4}-\d\d-\d\d \d\d:\d\d:\d\d$', v): return text == v.replace(' ', 'T')
    return text == v.replace('\x01', '\ufffd')
def check(t, elements, rows):
    if len(elements) != len(rows): sys.exit('%s: %d elements, %d rows' % (t, len(elements), len(rows)))
    for e, r in zip(elements, rows):
        values = {dec(c.tag): c.text or '' for c in e}
        for c, v in zip(cols[t], r):
            if not same(v, values.get(c)): sys.exit('%s.%s: %r in the file, %r in the database' % (t, c, values.get(c), v))
root = E.parse(xml_file).getroot()
nested = [t for t in tables if 'BhId' in cols[t] and t != 'Location' and t not in cols['Location']]
count = 0
for loc in root.findall('Location'):
    bh = int(loc.find('BhId').text)
    for t in nested:
        rows = db.execute('SELECT * FROM ' + q(t) + ' WHERE BhId = ? ORDER BY 1', (bh,)).fetchall()
        check(t, [e for e in loc if dec(e.tag) == t], rows)
        count += len(rows)
check('Location', root.findall('Location'), db.execute('SELECT * FROM Location ORDER BY BhId').fetchall())
for t in tables:
    if t in nested or t == 'Location' or t.startswith('sqlite_'): continue
    check(t, [e for e in root if dec(e.tag) == t], db.execute('SELECT * FROM ' + q(t)).fetchall())
print(count)
)PY";

// Fixture with one dictionary, one database made from it and a frozen clock. The dictionary must
// be complete before the database is created, since the tables and columns come from it.
class DictXmlExport : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Freezes the time that goes into the data file, which appears there as
        // 2024-05-06T07:08:09.
        Set_Clock([] { return EncodeDate(2024, 5, 6) + EncodeTime(7, 8, 9, 0); });
        dict.Configure(Master_Folder(), tmp.dir(), log);
        // The additions below go into this copy and not into the master's own files.
        dict.CopyCdFiles(Master_Folder(), tmp.dir() + "System/");
        dict.OpenDictionary(tmp.dir() + "System/", nullptr, false, true);
        // Users' additions: a text column, a Blob column, a column and a table whose names are
        // no XML names, and a table whose BhId is no foreign key.
        ASSERT_TRUE(dict.AddAField("Location", "Crew", "Drilling crew", "", "String", true, 40, false, false));
        ASSERT_TRUE(dict.AddAField("Location", "Photo", "Photo", "", "Blob", true, 0, false, false));
        // The column comes out without its space, as 2ndlevel. The leading digit remains, so its
        // XML name still needs an escape.
        ASSERT_TRUE(dict.AddAField("Location", "2nd level", "Second level", "", "Float", true, 0, false, false));
        dict.AddATable("PointType", "9Samples", "Samples", "", false);
        dict.AddATable("PointType", "SiteVisit", "Site visits", "", false);
        ASSERT_TRUE(dict.AddAField("SiteVisit", "BhId", "Borehole", "", "Integer", true, 0, false, false));
        db = tmp.dir() + "Wells.sqlite";
        // Created after the additions above, so that the database has their tables and columns.
        ASSERT_TRUE(Make_Project_Database(dict, conn, db));
        // The ids 1, 3 and 5 leave gaps, so points with BhId 0, 2 and 9 fall before, between and
        // after the boreholes. Borehole 1 carries markup characters, a line break, a control
        // character and binary data, and borehole 3 has nulls in the optional columns.
        Shell(db, "INSERT INTO Location (BhId, Name, Easting, Northing, Elevation, TotalDepth, Comments, Photo, Crew, \"2ndlevel\") VALUES "
                  "(1, 'A & <B>', 100, 200, 50.25, 30, 'first' || char(13, 10) || 'second & <third>' || char(1), X'0001FF616263', 'K', 1.5), "
                  "(3, 'C', 0, 0, 0, 10, NULL, NULL, NULL, NULL), "
                  "(5, 'E', 1e-7, 2, 3, 4, NULL, NULL, 'Z', NULL);"
                  "INSERT INTO PointType (PointTypeId, Name, Units) VALUES (2, 'pH', NULL), (4, 'EC', 'uS/cm');"
                  "INSERT INTO Point (PointId, BhId, PointTypeId, Depth, Value) VALUES "
                  "(10, 0, 2, 1, 1), (11, 1, 2, 1.5, 7.25), (12, 1, 4, 2.5, 300), (13, 2, 2, 1, 1), (14, 5, 4, 3, 0.1), (15, 9, 2, 1, 1);"
                  "INSERT INTO Orientation (OrientationId, BhId, Depth, Azimuth, Inclination) VALUES (1, 5, 0, 90, -60);"
                  "INSERT INTO TmIntervalType (TmIntervalTypeId, Name) VALUES (1, 'Level');"
                  "INSERT INTO TmInterval (TmIntervalId, BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate, Value) VALUES "
                  "(1, 5, 1, 0, 1, '2021-03-04 10:20:30', -2.5);"
                  "INSERT INTO ProjectInfo (ProjectInfoId, Category, Item, Value) VALUES (1, 'GENERAL', 'Version', '45');"
                  "INSERT INTO \"9Samples\" (\"9SamplesId\", Name) VALUES (1, 'x');"
                  "INSERT INTO SiteVisit (SiteVisitId, Name, BhId) VALUES (1, 'visit', 3);");
        Open_SQLite(conn, db);
    }
    void TearDown() override
    {
        conn.Close();
        dict.CloseDictionary();
        // Takes the frozen clock away again, as it is set outside the fixture and would outlast
        // it.
        Set_Clock(nullptr);
    }
    ::testing::AssertionResult Lint(const QStringList& args)
    {
        const TShellResult r = Run_Program("xmllint", args);
        if (r.exitCode == 0) return ::testing::AssertionSuccess();
        // Carries the arguments and the first 4000 characters of xmllint's errors, so a failure
        // can be understood without running it by hand.
        return ::testing::AssertionFailure() << args.join(' ').toStdString() << "\n" << r.err.substr(0, 4000);
    }
    // Returns the path of the data file. The schema, if asked for, lies beside it under the same
    // name with the extension xsd.
    std::string Export(const std::string& name, bool xml, bool xsd, bool vnOnly)
    {
        const std::string file = tmp.dir() + name;
        dict.ExportXML(file, xml, xsd, conn, vnOnly, false);
        return file;
    }

    // Declared first and so destroyed last, after the connection and the dictionary that use files
    // in it.
    TempFolder tmp;
    std::shared_ptr<TRecordingLogger> log = std::make_shared<TRecordingLogger>();
    TdmDict dict;
    TFDConnection conn;
    std::string db;
};

}  // namespace

TEST(XmlText, NamesBecomeXmlNamesAndTextsStayWellFormed)
{
    struct Case {
        std::string in, name;
    };
    // A digit or hyphen cannot start an XML name, so "2" becomes _x0032_ and a leading "-" becomes
    // _x002D_. Spaces and colons are escaped too, while letters such as ö stay. Text that already
    // looks like an escape has its underscore escaped, so decoding gives back the original name.
    // An invalid byte turns into U+FFFD, and an empty name becomes a single underscore.
    for (const Case& c : {Case{"Location", "Location"}, Case{"2nd level", "_x0032_nd_x0020_level"}, Case{"", "_"},
                          Case{"a:b", "a_x003A_b"}, Case{"_x0041_", "_x005F_x0041_"}, Case{"Größe", "Größe"},
                          Case{"-x", "_x002D_x"}, Case{std::string("bad\xFF"), "bad_xFFFD_"}})
        EXPECT_EQ(Xml_Name_Of(c.in), c.name) << c.in;
    std::size_t replaced = 0;
    // A carriage return is written as a reference because an XML parser would otherwise fold it
    // into the line feed. The two replacements counted are the control character 1 and the byte
    // C3, which lacks its continuation byte; the 28 after it is kept as "(".
    EXPECT_EQ(Xml_Char_Data("a & <b> \r\n\t\x01\x7F\xC3\x28", &replaced), "a &amp; &lt;b&gt; &#13;\n\t\xEF\xBF\xBD\x7F\xEF\xBF\xBD(");
    EXPECT_EQ(replaced, 2u);
    // Inside an attribute the line feed needs a reference as well, since a parser would turn a
    // plain one into a space.
    EXPECT_EQ(Xml_Attribute_Text("say \"x\"\n"), "say &quot;x&quot;&#10;");
}

TEST_F(DictXmlExport, BothFilesAreWellFormedValidAndHoldTheDatabaseRows)
{
    const std::string xml = Export("Wells.xml", true, true, false);
    const std::string xsd = tmp.file("Wells.xsd");
    // Both files must at least parse before the schema check and the Python script can say
    // anything useful.
    ASSERT_TRUE(Lint({"--noout", QString::fromStdString(xml)}));
    ASSERT_TRUE(Lint({"--noout", QString::fromStdString(xsd)}));
    EXPECT_TRUE(Lint({"--noout", "--schema", QString::fromStdString(xsd), QString::fromStdString(xml)}));

    const std::string script = tmp.file("compare.py");
    // The temporary stream closes at the end of this statement, so the script is fully written
    // before Python starts.
    std::ofstream(script) << kCompareRows;
    const TShellResult py = Run_Program(VN_PYTHON3, {QString::fromStdString(script), QString::fromStdString(xml), QString::fromStdString(db)});
    // On a mismatch the script leaves through sys.exit with a text, which gives a nonzero exit
    // code and puts the text on the error output.
    EXPECT_EQ(py.exitCode, 0) << py.err;
    // Points 11, 12 and 14, one time interval and one site visit make five. The orphan points are
    // not counted, because the script asks for rows borehole by borehole.
    EXPECT_EQ(py.out, "5\n") << "the points of boreholes 1 and 5, the time row and the site visit";

    const std::string data = Read_All(xml);
    const std::string schema = Read_All(xsd);
    // Every line ends with CR LF; the one line feed inside a value follows its carriage return's reference.
    for (const std::string* text : {&data, &schema}) {
        // In "first&#13;" plus line feed, p is the line feed and the five characters before it are
        // the reference. Elsewhere the character before it must be a real carriage return.
        for (std::size_t p = text->find('\n'); p != std::string::npos; p = text->find('\n', p + 1))
            ASSERT_TRUE(p > 0 && ((*text)[p - 1] == '\r' || text->compare(p - 5, 5, "&#13;") == 0)) << text->substr(0, p);
    }
    // Searching backwards from position 0 can match only at the very start of the file.
    EXPECT_EQ(data.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<dataroot ", 0), 0u);
    // The schema is named without its folder, so the two files can be moved together.
    EXPECT_NE(data.find("xsi:noNamespaceSchemaLocation=\"Wells.xsd\" generated=\"2024-05-06T07:08:09\">"), std::string::npos);
    EXPECT_NE(data.find("<Name>A &amp; &lt;B&gt;</Name>"), std::string::npos);
    // The carriage return and line feed of the inserted comment become a reference and a plain
    // line feed, and its control character 1 becomes U+FFFD, here as three UTF-8 bytes.
    EXPECT_NE(data.find("<Comments>first&#13;\nsecond &amp; &lt;third&gt;\xEF\xBF\xBD</Comments>"), std::string::npos);
    // Base64 of the inserted bytes: 00 01 FF gives AAH/ and 61 62 63 gives YWJj.
    EXPECT_NE(data.find("<Photo>AAH/YWJj</Photo>"), std::string::npos);
    EXPECT_NE(data.find("<Easting>1e-07</Easting>"), std::string::npos) << "numbers in the invariant form";
    // The database holds the date with a space; XML Schema's date and time form wants a T in
    // between.
    EXPECT_NE(data.find("<SampleDate>2021-03-04T10:20:30</SampleDate>"), std::string::npos);
    // No insert names Enabled, so this 1 was filled in by the database.
    EXPECT_NE(data.find("<Enabled>1</Enabled>"), std::string::npos);
    EXPECT_NE(data.find("<_x0039_Samples>"), std::string::npos);
    EXPECT_NE(data.find("<_x0032_ndlevel>1.5</_x0032_ndlevel>"), std::string::npos);
    EXPECT_EQ(data.find("<CollarElevation>"), std::string::npos) << "null columns have no element";
    // A borehole without rows holds only its own columns; the type rows follow the boreholes.
    const std::size_t c = data.find("<Name>C</Name>");
    ASSERT_NE(c, std::string::npos);
    // Searching on from borehole 3, its closing tag comes before the next point, so no point is
    // nested in it.
    EXPECT_LT(data.find("</Location>", c), data.find("<Point>", c));
    EXPECT_GT(data.find("<PointType>"), data.rfind("</Location>"));
    // An element of that name inside a borehole would clash with the column. The Python script
    // makes the same exception when it picks the nested tables.
    EXPECT_GT(data.find("<Orientation>\r\n<OrientationId>1</OrientationId>"), data.rfind("</Location>"))
        << "Location has a column named Orientation: the survey rows go to the root";

    // The space after BhId inside the quotes belongs to the expected text.
    EXPECT_NE(schema.find("<od:index index-name=\"Location_PK\" index-key=\"BhId \" primary=\"yes\" unique=\"yes\" clustered=\"no\"/>"),
              std::string::npos);
    // Null columns are left out of the data, so a column that may be null needs minOccurs 0; the
    // required ones further down have 1.
    EXPECT_NE(schema.find("<xsd:element name=\"Comments\" minOccurs=\"0\" od:jetType=\"MEMO\" od:sqlSType=\"NTEXT\">\r\n<xsd:simpleType>\r\n"
                          "<xsd:restriction base=\"xsd:string\">\r\n<xsd:maxLength value=\"536870910\"/>"),
              std::string::npos);
    EXPECT_NE(schema.find("<xsd:element name=\"Photo\" minOccurs=\"0\" od:jetType=\"oleobject\" od:sqlSType=\"image\">\r\n<xsd:simpleType>\r\n"
                          "<xsd:restriction base=\"xsd:base64Binary\">\r\n<xsd:maxLength value=\"1476395008\"/>"),
              std::string::npos);
    EXPECT_NE(schema.find("<xsd:element name=\"BhId\" minOccurs=\"1\" od:nonNullable=\"yes\" od:jetType=\"autonumber\" od:sqlSType=\"int\" "
                          "od:autoUnique=\"yes\" type=\"xsd:int\"/>"),
              std::string::npos);
    EXPECT_NE(schema.find("<xsd:element name=\"Easting\" minOccurs=\"1\" od:nonNullable=\"yes\" od:jetType=\"DOUBLE\" od:sqlSType=\"FLOAT\" "
                          "type=\"xsd:double\"/>"),
              std::string::npos);
    EXPECT_TRUE(log->Has("Export Vantrel Data Structure to XML"));
    // The log shows the borehole's name as the database has it, without XML escapes.
    EXPECT_TRUE(log->Has("Writing XML for A & <B>"));
    EXPECT_TRUE(log->Has("Writing schema for Point"));
}

TEST_F(DictXmlExport, OrphanRowsAreLeftOutWithoutHoldingUpTheRowsAfterThem)
{
    const std::string data = Read_All(Export("Wells.xml", true, false, false));
    // Points 10 (before the first borehole), 13 (between two) and 15 (after the last) belong to no
    // borehole; point 14 of the last borehole comes after them all the same.
    for (const char* id : {"<PointId>11</PointId>", "<PointId>12</PointId>", "<PointId>14</PointId>"})
        EXPECT_NE(data.find(id), std::string::npos) << id;
    for (const char* id : {"<PointId>10</PointId>", "<PointId>13</PointId>", "<PointId>15</PointId>"})
        EXPECT_EQ(data.find(id), std::string::npos) << id;
    // The three orphans are reported in one line for the table and not one by one.
    EXPECT_TRUE(log->Has("Warning: 3 rows of the table Point were left out: their BhId matches no borehole.")) << "the table and its count";
    EXPECT_EQ(data.find("xsi:noNamespaceSchemaLocation"), std::string::npos) << "without the schema the root names none";
    EXPECT_FALSE(fs::exists(tmp.file("Wells.xsd")));
}

TEST_F(DictXmlExport, TheMakersOnlyExportLeavesTheUsersTablesAndColumnsOut)
{
    const std::string xml = Export("Vn.xml", true, true, true);
    const std::string xsd = tmp.file("Vn.xsd");
    // Passing this check means that the schema still describes all that the reduced data file
    // contains.
    EXPECT_TRUE(Lint({"--noout", "--schema", QString::fromStdString(xsd), QString::fromStdString(xml)}));
    const std::string data = Read_All(xml);
    const std::string schema = Read_All(xsd);
    for (const char* name : {"Crew", "Photo", "_x0032_ndlevel", "_x0039_Samples", "SiteVisit"}) {
        // Data columns appear as tags, whereas the schema carries the names as quoted attribute
        // values, hence the two forms of search.
        EXPECT_EQ(data.find(std::string("<") + name + ">"), std::string::npos) << name;
        EXPECT_EQ(schema.find(std::string("\"") + name + "\""), std::string::npos) << name;
    }
    // Guards against an empty export, which would pass all the searches for absent names above.
    EXPECT_NE(data.find("<Name>E</Name>"), std::string::npos);
}

TEST_F(DictXmlExport, OnlyTheSchemaIsWrittenWithoutTheDataAndNothingIsRead)
{
    TFDConnection nowhere;  // any query on it fails
    // The data file's name is given although it is not written, because the schema's name is
    // derived from it: Only.xml leads to Only.xsd.
    const std::string file = tmp.file("Only.xml");
    dict.ExportXML(file, false, true, nowhere, false, false);
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(Lint({"--noout", QString::fromStdString(tmp.file("Only.xsd"))}));
}

TEST_F(DictXmlExport, AFailedExportLeavesThePreviousFiles)
{
    const std::string xml = Export("Wells.xml", true, true, false);
    // Both texts are kept, as a failure must leave the old data and the old schema together as a
    // matching pair.
    const std::string before = Read_All(xml), beforeSchema = Read_All(tmp.file("Wells.xsd"));

    // A table of the dictionary that the database lacks fails the export half-way.
    Shell(db, "DROP TABLE TText;");
    // The old files can survive this only if the new ones take their place after everything has
    // been written.
    EXPECT_THROW(dict.ExportXML(xml, true, true, conn, false, false), Exception);
    EXPECT_EQ(Read_All(xml), before);
    EXPECT_EQ(Read_All(tmp.file("Wells.xsd")), beforeSchema);

    // Without Location: the message, and no file at all.
    dict.PositionTable("Location");
    dict.cdTable.Edit();
    // Without the maker's mark Location drops out of an export limited to the maker's tables,
    // which the call below asks for.
    dict.cdTable.FieldByName("IsVN").SetAsBoolean(false);
    dict.cdTable.Post();
    try {
        dict.ExportXML(tmp.file("None.xml"), true, true, conn, true, false);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        // Compared in full, so this cannot be mistaken for the database failure caused by the
        // dropped table.
        EXPECT_EQ(e.Message(), "\"Location\" was not selected for export.");
    }
    EXPECT_FALSE(fs::exists(tmp.file("None.xml")));
    EXPECT_FALSE(fs::exists(tmp.file("None.xsd")));
    // Neither of the two failed exports may leave a temporary file behind.
    for (const std::string& name : tmp.names()) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    // Checked after an export that threw, so the cursor has to be put back on the failure path as
    // well.
    EXPECT_TRUE(dict.cdTable.Bof()) << "the table list ends on its first row";
}
