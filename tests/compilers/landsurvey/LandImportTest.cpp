/*
 * Builds small input files in several land-grid formats, imports them and checks the rows that
 * arrive. Some imports go into a SQLite database made from the example schema and are read back
 * with the sqlite3 program; others go into an in-memory table of the fixture. The rest cover the
 * township and range window, adding against replacing rows, unreadable files, a land base used as
 * input, and the command that takes its options from the settings. Imports add to what a table
 * holds unless a new file is asked for, so the order of imports inside a test matters.
 */
#include "compilers/landsurvey/Land_Import.h"
#include "core/TextHelpers.h"
#include "core/VnUnits.h"
#include "platform/FDConnection.h"
#include "platform/FDQuery.h"
#include "settings/Settings.h"
#include "settings/VnDNA.h"
#include "tests/common/Outside_Tools.h"
#include "tests/compilers/landsurvey/Land_Grid_Fixture.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// A square of Side metres in UTM zone 13 from (E, N), as longitude/latitude corners SW, NW, NE, SE.
std::vector<xy_type> Utm_Square(double E, double N, double Side)
{
    // The two arrays are read in step: index 0 is SW, 1 is NW, 2 is NE and 3 is SE. The other
    // corner lists here use the same order.
    const double e[4] = {E, E, E + Side, E + Side}, n[4] = {N, N + Side, N + Side, N};
    std::vector<xy_type> out(4);
    for (int i = 0; i < 4; ++i) UTM_Meters_To_DD(22, 13, e[i], n[i], out[i].X, out[i].Y);
    return out;
}

std::string Fixed(double v, int decimals = 6)
{
    std::ostringstream s;
    s.setf(std::ios::fixed);
    s.precision(decimals);
    s << v;
    return s.str();
}

// A line with texts placed at 1-based columns.
class TColumn_Line {
public:
    TColumn_Line& At(std::size_t Column, const std::string& Text)
    {
        // Grows the line with spaces just far enough for the text; a longer line keeps its length.
        // On an empty line, At(3, "4") needs 3 - 1 + 1 = 3 characters and gives two spaces and the
        // 4. Text already in those columns is overwritten, and the returned reference lets calls
        // be chained.
        if (line.size() < Column - 1 + Text.size()) line.resize(Column - 1 + Text.size(), ' ');
        line.replace(Column - 1, Text.size(), Text);
        return *this;
    }
    std::string line;
};

// Pads on the left to the width: "5S" in six columns gets four spaces in front. A text that is
// already as long as the width or longer is returned uncut, so it would run into the next field.
std::string Right(const std::string& Text, std::size_t Width)
{
    return Text.size() >= Width ? Text : std::string(Width - Text.size(), ' ') + Text;
}

class Land_Import_Test : public Land_Grid_Env {
protected:
    std::string Write_File(const std::string& name, const std::string& text)
    {
        const std::string f = tmp.file(name);
        // Binary mode keeps line feeds as written on every platform. The stream is a temporary
        // that closes at the end of this statement, so the file is complete before its name is
        // returned.
        std::ofstream(f, std::ios::binary) << text;
        return f;
    }
    // The example project's schema in a fresh database; its land grid table as the import's.
    void Open_Example_Database()
    {
        db = tmp.file("Example.sqlite");
        std::ifstream in(std::string(VN_TABLES_DIR) + "/../examples/Example_Project/Example_Project_Schema.sql");
        std::stringstream schema;
        schema << in.rdbuf();
        // The sqlite3 program creates the database file and must finish before the connection
        // opens it, since the query below needs tLandGrid to exist. A failed assertion leaves only
        // this function; the calling test goes on.
        const TProgramResult r = RunProgram("sqlite3", {db}, schema.str());
        ASSERT_EQ(r.exitCode, 0) << r.err;
        connection.Params().SetDriverID("SQLite");
        connection.Params().SetDatabase(db);
        connection.Open();
        query.SetConnection(&connection);
        query.SetSQL("SELECT * FROM tLandGrid");
        query.Open();
    }
    // Reads through a separate process, so it sees what was really committed to the database file,
    // not what the query object holds in memory. Columns come back joined by '|' and rows by line
    // feeds. The check is EXPECT because ASSERT cannot be used in a function that returns a value.
    std::string Sql(const std::string& sql)
    {
        const TProgramResult r = RunProgram("sqlite3", {db, sql});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return Trim(r.out);
    }
    void Import(TDataSet& into, TLandImportType format, const std::string& file, bool newfile = false)
    {
        TLandImport i(into);
        i.input_format = format;
        i.input_file_name = file;
        i.meridian = 6;
        i.import_section_data(newfile);
    }
    std::string db;
    TFDConnection connection;
    // Declared after the connection it uses, so it is destroyed first.
    TFDQuery query;
};

}  // namespace

// The tenths count quarters: 12.1 becomes 12.25, 12.2 becomes 12.5 and 12.3 becomes 12.75, while
// whole numbers stay. A half goes to the even whole number, so 12.5 gives 12 and 13.5 gives 14.
TEST(Land_Import, ValuesAreQuarteredAndAcreageIsTheCornerShoelace)
{
    for (const auto& [v, want] : std::vector<std::pair<double, double>>{
             {12.2, 12.5}, {12.1, 12.25}, {12.3, 12.75}, {12.0, 12.0}, {-5.0, -5.0}, {13.5, 14.0}, {12.5, 12.0}})
        EXPECT_DOUBLE_EQ(Quartered_Value(v), want) << v;
    const std::vector<xy_type> km = Utm_Square(500000, 4400000, 1000);
    EXPECT_DOUBLE_EQ(Corner_Acreage(km.data(), 22), 247.0) << "1 km2 x 0.000247";
}

TEST_F(Land_Import_Test, IdslSectionsImportIntoTheExampleLandGridTable)
{
    REQUIRE_TOOL("sqlite3");
    Open_Example_Database();
    const std::vector<xy_type> km = Utm_Square(500000, 4400000, 1000);
    std::string text = "*,T5S,R69W,S1P\n";
    for (const xy_type& p : km) text += Fixed(-p.X) + "," + Fixed(p.Y) + "\n";  // IHS longitudes are positive
    text += Fixed(-km[0].X) + "," + Fixed(km[0].Y) + "\n\n";
    text += ">,T5S,R69W,S2\n1,40\n2,40\n3,40\n";                                // three points: left out
    // Four usable points and a last line with longitude 0, which does not become a point; the row
    // therefore has 4 in Points.
    text += "*,T4S,R68W,S3P\n105.2,39.6\n105.2,39.61\n105.19,39.61\n105.19,39.6\n0,39.6\n";
    Import(query, litIHS, Write_File("grid.idsl", text));
    // Section 2 is absent because it has three points. The acreage of section 3 is fetched from
    // the same table, so this line checks its other columns but not that amount.
    EXPECT_EQ(Sql("SELECT Meridian, Township, Range, Section, Acreage, Points FROM tLandGrid ORDER BY Section"),
              "6|5S|69W|1|247.0|5\n6|4S|68W|3|" + Sql("SELECT Acreage FROM tLandGrid WHERE Section = 3") + "|4");
    EXPECT_EQ(Sql("SELECT SELongitude > SWLongitude, NWLatitude > SWLatitude FROM tLandGrid WHERE Section = 3"), "1|1");
    // The stream keeps the file's point order, with the longitude sign turned: 105.2 in the file
    // is stored as -105.2.
    EXPECT_EQ(Sql("SELECT PointStream FROM tLandGrid WHERE Section = 3"),
              "-105.2\r\n39.6\r\n-105.2\r\n39.61\r\n-105.19\r\n39.61\r\n-105.19\r\n39.6");
}

TEST_F(Land_Import_Test, GiiAndTdrbmRecordsImportIntoTheExampleLandGridTable)
{
    REQUIRE_TOOL("sqlite3");
    Open_Example_Database();
    // GII: a type 4 record 1 of 3 and its two followers make one section of twelve points.
    std::string gii;
    for (int rec = 1; rec <= 3; ++rec) {
        TColumn_Line l;
        l.At(3, "4").At(9, Right("5S", 6)).At(15, Right("69W", 6)).At(21, "12").At(23, Right(std::to_string(rec), 2))
            .At(25, " 3");
        for (int k = 0; k < 4; ++k) {
            // The term rec * 4 + k runs from 4 to 15 over the three records, so all twelve points
            // differ. A point takes 24 columns, 12 for longitude and 12 for latitude, which puts
            // the second pair at columns 59 and 71.
            const double lon = -105.0 - 0.001 * (rec * 4 + k), lat = 39.5 + 0.001 * (rec * 4 + k);
            l.At(35 + 24 * k, Right(Fixed(lon), 12)).At(47 + 24 * k, Right(Fixed(lat), 12));
        }
        gii += l.line + "\n";
    }
    Import(query, litTobin_GII, Write_File("grid.gii", gii));
    EXPECT_EQ(Sql("SELECT Township, Range, Section, Points FROM tLandGrid"), "5S|69W|12|12");

    // TDRBM: a header, two lines of two points, the second ending the section.
    std::string tdrbm = TColumn_Line().At(1, "002").At(11, " 205").At(15, "  69").At(19, "  7 ").line + "\n";
    // Coordinates are digits without a decimal point, five of them being decimals: 3955000 is
    // 39.55 and 10505000 is 105.05, stored as -105.05. The line carries two points, latitude
    // first, starting at columns 2 and 37.
    tdrbm += TColumn_Line().At(1, "3").At(2, "3955000").At(9, "10505000").At(37, "3956000").At(44, "  10505000").line + "\n";
    tdrbm += TColumn_Line().At(1, "3").At(2, "3956000").At(9, "10504000").At(37, "3955000").At(44, "  10504000").At(80, "9")
                 .line + "\n";
    tdrbm += TColumn_Line().At(1, "3").At(2, "3957000").At(9, "10504000").line + "\n";  // no header: passed over
    Import(query, litTobin_TDRBM, Write_File("grid.tdrbm", tdrbm));
    // The GII row is still in the table, because this import did not ask for a new file; the
    // condition on Section picks out the new one.
    EXPECT_EQ(Sql("SELECT Township, Range, Section, Points, SWLongitude, SWLatitude FROM tLandGrid WHERE Section = 7"),
              "6N|69E|7|4|-105.05|39.55");
}

TEST_F(Land_Import_Test, TheWindowNewFilesAndUnreadableFiles)
{
    const std::string text = "*,T5S,R69W,S1\n1,1\n1,2\n2,2\n2,1\n*,T7S,R69W,S1\n1,1\n1,2\n2,2\n2,1\n";
    const std::string file = Write_File("grid.idsl", text);
    // The bounds come the wrong way round and are swapped.
    Import_Land_Grid(litTMC, file, true, 6, -60, -70, -1, -5, false);
    EXPECT_EQ(table.RecordCount(), 1);
    EXPECT_EQ(saves, 1);
    Import_Land_Grid(litTMC, file, false, 6, 0, 0, 0, 0, false);
    // T5S is added a second time: one row from before plus two from the file. The import does not
    // look for sections already in the table.
    EXPECT_EQ(table.RecordCount(), 3) << "rows are added to the ones there";
    Import_Land_Grid(litTMC, file, false, 6, 0, 0, 0, 0, true);
    EXPECT_EQ(table.RecordCount(), 2) << "a new file empties the table first";

    Import_Land_Grid(litIHS, tmp.file("missing.idsl"), false, 6, 0, 0, 0, 0, false);
    EXPECT_TRUE(log.Has("Error: Unable to read IDSL/PI land-grid input file [" + tmp.file("missing.idsl") + "]"));
    Import_Land_Grid(litTobin_TDRBM, tmp.file("missing.tdrbm"), false, 6, 0, 0, 0, 0, false);
    EXPECT_TRUE(log.Has("Error: Unable to read Tobin land-grid input file [" + tmp.file("missing.tdrbm") + "]"));
    EXPECT_EQ(table.RecordCount(), 2);
}

TEST_F(Land_Import_Test, ALandBaseGivesItsSectionsWithoutTownshipOutlines)
{
    Rows({{6, "5S", "69W", 1, -105.04, 39.56, -105.03, 39.57, ""},
          {6, "5S", "69W", 2, -105.05, 39.56, -105.04, 39.57, ""},
          {6, "4S", "69W", 36, -105.04, 39.66, -105.03, 39.67, ""}});
    const std::string folder = tmp.dir() + "shipped";
    ASSERT_TRUE(Write_Base(folder));
    dna->VnLandgrid = folder;
    // A table of its own, so that the rows the land base was written from are not counted as
    // imported ones.
    TClientDataSet into;
    Define_Land_Grid(into);
    TLandImport i(into);
    i.input_format = litKelvorn;
    i.meridian = 6;
    // Equal bounds select one township and one range, here T5S R69W.
    i.min_township = -5, i.max_township = -5;
    i.min_range = -69, i.max_range = -69;
    i.import_section_data(false);
    ASSERT_EQ(into.RecordCount(), 2) << "T4S lies outside the window; the generated section 0 is left out";
    into.First();
    EXPECT_EQ(into.FindField("Township")->AsString(), "5S");
    EXPECT_EQ(into.FindField("Range")->AsString(), "69W");
    // The source rows gave only bounds. The outline read back from the land base has the four
    // corners and the closing point.
    EXPECT_EQ(into.FindField("Points")->AsInteger(), 5);
}

TEST_F(Land_Import_Test, TheCommandReadsItsOptions)
{
    Open_Project("");
    const std::string file =
        Write_File("grid.idsl", "*,T5S,R69W,S1\n1,1\n1,2\n2,2\n2,1\n*,T7S,R69W,S4\n1,1\n1,2\n2,2\n2,1\n");
    Write_Opt_String(nullptr, "LAND_IMPORT", "INPUT_FORMAT", "1");  // TMC
    Write_Opt_String(nullptr, "LAND_IMPORT", "SOURCE_FILE", file);
    Write_Opt_Bool(nullptr, "LAND_IMPORT", "FILTER", true);
    Write_Opt_Bool(nullptr, "LAND_IMPORT", "NEWFILE", true);
    Write_Opt_String(nullptr, "SPOT", "MERIDIAN", "6");
    Write_Opt_String(nullptr, "SPOT", "MIN_RANGE", "R70W");
    Write_Opt_String(nullptr, "SPOT", "MAX_RANGE", "R60W");
    // As signed numbers T6S is -6 and T8S is -8, so the minimum is the larger one and the bounds
    // need swapping here too. T7S falls inside and T5S outside, which leaves section 4 alone.
    Write_Opt_String(nullptr, "SPOT", "MIN_TOWNSHIP", "T6S");
    Write_Opt_String(nullptr, "SPOT", "MAX_TOWNSHIP", "T8S");
    EXPECT_TRUE(Run_Land_Import(417));
    ASSERT_EQ(table.RecordCount(), 1);
    table.First();
    EXPECT_EQ(table.FindField("Section")->AsInteger(), 4);
    EXPECT_EQ(table.FindField("Meridian")->AsInteger(), 6);
    EXPECT_EQ(table.FindField("Range")->AsString(), "69W");

    Write_Opt_String(nullptr, "LAND_IMPORT", "INPUT_FORMAT", "9");
    EXPECT_FALSE(Run_Land_Import(418));
    EXPECT_TRUE(log.Has("Error: Unknown land-grid input format 9."));
}
