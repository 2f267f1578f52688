// The polyline commands: 535's chain of segment cylinders in the scene, from the datasheet or a
// loaded text source, and 536's disks and planes, checked against numpy, into the datasheet and
// written back into a comma-separated source read by Python's csv.

#include "compilers/surfaces/Surface_Commands.h"

#include "Zembra3D/Zb3D_Object.h"
#include "commands/Output_Services.h"
#include "core/CoordServices.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/common/Outside_Tools.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/surfaces/Surface_Scene_Env.h"
#include "tests/platform/DbTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

using TLine = std::vector<xyz_type>;

// Python's text of a list of points.
std::string Py_Points(const TLine& Points)
{
    // std::to_string writes six decimals, enough for the coordinates used here. Python accepts the
    // comma left after the last tuple.
    std::string s = "[";
    for (const xyz_type& p : Points)
        s += "(" + std::to_string(p.X) + "," + std::to_string(p.Y) + "," + std::to_string(p.Z) + "),";
    return s + "]";
}

// Python's single-quoted literal of a text. Backslashes and quotes get a backslash in front, so
// a'b becomes 'a\'b'. Line breaks are not escaped, so the text must be a single line.
std::string Py_Text(const std::string& Text)
{
    std::string s = "'";
    for (char c : Text) {
        if (c == '\\' || c == '\'') s += '\\';
        s += c;
    }
    return s + "'";
}

// numpy's disk and planes of a polyline, and the comparison with the eight result texts
// (empty texts where a plane has no orientation).
const char* const Disk_Check = R"PY(
import numpy as np

def orient(a, b, c, strike):
    n = np.cross(np.subtract(b, a), np.subtract(c, a))
    if np.linalg.norm(n) < 1e-9:
        return None
    if n[2] < 0:
        n = -n
    dip = np.degrees(np.arccos(n[2] / np.linalg.norm(n)))
    d = np.degrees(np.arctan2(n[0], n[1])) % 360
    return ((d - 90) % 360 if strike else d), dip

def fitted(p, strike):
    p = np.array(p)
    c, *_ = np.linalg.lstsq(np.c_[np.ones(len(p)), p[:, 0], p[:, 1]], p[:, 2], rcond=None)
    n = np.array([-c[1], -c[2], 1.0])
    dip = np.degrees(np.arccos(n[2] / np.linalg.norm(n)))
    d = np.degrees(np.arctan2(n[0], n[1])) % 360
    return ((d - 90) % 360 if strike else d), dip

def num(s):
    return float(s.replace(',', ''))

def angle_close(a, b):
    return abs((a - b + 180) % 360 - 180) <= 0.051

def check(p, cells, strike, tol):
    p = np.array(p, dtype=float)
    n = len(p)
    centre = p.mean(axis=0)
    radius = np.linalg.norm(p[-1] - p[0]) / 2
    got = [num(c) for c in cells[:4]]
    assert all(abs(g - w) <= tol for g, w in zip(got, list(centre) + [radius])), (got, centre, radius)
    plane1 = orient(p[0], p[-1], p[n // 2], strike)
    if plane1 is None:
        assert cells[4] == '' and cells[5] == '', cells
    else:
        d1, dip1 = plane1
        assert angle_close(num(cells[4]), d1) or abs(dip1) < 0.05, (cells[4], d1)
        assert abs(num(cells[5]) - dip1) <= 0.051, (cells[5], dip1)
    if radius == 0:
        assert cells[6] == '' and cells[7] == '', cells
    else:
        d2, dip2 = fitted(p, strike)
        assert angle_close(num(cells[6]), d2) or abs(dip2) < 0.05, (cells[6], d2)
        assert abs(num(cells[7]) - dip2) <= 0.051, (cells[7], dip2)
)PY";

// Holds the column options shared by both commands and the helpers that turn vertex lists into
// sheets, files and Python checks. For 536 the usual order is Save_Line for each polyline,
// File_Sheet with the returned paths, Run, then Results for the cells of a row.
class Polyline_Commands : public Surface_Scene_Env {
protected:
    void SetUp() override
    {
        Surface_Scene_Env::SetUp();
        // The first element is spelled out as std::pair so that the compiler can deduce the list's
        // type; the other braces then convert to it.
        for (const auto& [key, column] : {std::pair{"X_COLUMN", 2}, {"Y_COLUMN", 3}, {"Z_COLUMN", 4}})
            Write_Opt_Int(nullptr, "POLYLINE_3D", key, column);
        // Column 2 names the polyline file and columns 3 to 10 take the results. Results reads
        // them in this order and the Python check indexes them by it, so the three have to change
        // together.
        const std::pair<const char*, int> outputs[] = {{"FILE_COLUMN", 2},   {"X_COLUMN", 3},    {"Y_COLUMN", 4},
                                                       {"Z_COLUMN", 5},      {"RADIUS_COLUMN", 6}, {"DIR1_COLUMN", 7},
                                                       {"DIP1_COLUMN", 8},   {"DIR2_COLUMN", 9}, {"DIP2_COLUMN", 10}};
        for (const auto& [key, column] : outputs) Write_Opt_Int(nullptr, "POLYPRO", key, column);
    }
    // A sheet of X, Y, Z rows in the project's units.
    std::unique_ptr<TSuperGrid> Point_Sheet(const TLine& Points)
    {
        auto g = std::make_unique<TSuperGrid>();
        // The columns carry the project's own output units, so the numbers of the vertex list can
        // be compared with the results without conversion.
        g->Define_Column(2, "X", ctXY, Project_Out_XY_Units(), taRightJustify);
        g->Define_Column(3, "Y", ctXY, Project_Out_XY_Units(), taRightJustify);
        g->Define_Column(4, "Z", ctZVALUE, Project_Out_Z_Units(), taRightJustify);
        g->SetRowCount(g->FixedRows() + static_cast<int>(Points.size()));
        for (std::size_t i = 0; i < Points.size(); ++i) {
            const int r = g->FixedRows() + static_cast<int>(i);
            g->Add(2, r, Points[i].X, 6);
            g->Add(3, r, Points[i].Y, 6);
            g->Add(4, r, Points[i].Z, 6);
        }
        return g;
    }
    // The polyline as a datasheet file.
    std::string Save_Line(const std::string& Name, const TLine& Points)
    {
        const std::string file = tmp.dir() + Name;
        // EXPECT is used because googletest's ASSERT macros need a function returning void. A
        // failed save marks the test as failed, but the path is still returned.
        EXPECT_TRUE(Point_Sheet(Points)->XML_Save(file, false));
        return file;
    }
    // A sheet naming one polyline file a row in column 2, ten columns wide.
    void File_Sheet(const std::vector<std::string>& Files)
    {
        sheet = std::make_unique<TSuperGrid>();
        sheet->Define_Column(2, "File", ctTEXT, Units_Undefined, taLeftJustify);
        // Columns count from 0, so 11 of them make column 10, the last result column, exist.
        sheet->SetColCount(11);
        sheet->SetRowCount(sheet->FixedRows() + static_cast<int>(Files.size()));
        for (std::size_t i = 0; i < Files.size(); ++i)
            sheet->Add(2, sheet->FixedRows() + static_cast<int>(i), Files[i]);
    }
    // The eight result texts of a data row, counted from 0 below the fixed rows. Indexes 0 to 2
    // are the centre, 3 the radius, 4 and 5 the direction and dip of the first plane, 6 and 7
    // those of the second.
    std::vector<std::string> Results(int Row) const
    {
        std::vector<std::string> cells;
        for (int c = 3; c <= 10; ++c) cells.push_back(sheet->Cells(c, sheet->FixedRows() + Row));
        return cells;
    }
    // Half a unit of the last decimal shown, the most that rounding a result to text can shift it.
    // With one decimal that is 0.5 * 0.1 = 0.05. The angles have their own fixed tolerance in the
    // Python check.
    double Tolerance() const
    {
        return 0.5 * std::pow(10.0, -Default_Decimals_For_Units(Project_Out_XY_Units())) + 1e-9;
    }
    // numpy's check of each (polyline, eight texts); prints "ok".
    void Expect_Disks(const std::vector<std::pair<TLine, std::vector<std::string>>>& Rows, bool Strike)
    {
        // All rows go into one Python program, one check call for each. The centre is the mean of
        // the vertices, the radius half the distance from first to last vertex, the first plane
        // passes through the first, last and middle vertex (index n // 2), and the second is a
        // least-squares fit.
        std::string program = Disk_Check;
        for (const auto& [line, cells] : Rows) {
            std::string texts = "[";
            for (const std::string& c : cells) texts += Py_Text(c) + ",";
            program += "check(" + Py_Points(line) + ", " + texts + "], " + (Strike ? "True" : "False") + ", " +
                       std::to_string(Tolerance()) + ")\n";
        }
        // A failed assert ends the script before this line, so the printed word shows that every
        // row passed.
        program += "print('ok')\n";
        std::string out;
        ASSERT_TRUE(Run_Python(tmp.dir() + "disks.py", program, out)) << out;
        EXPECT_EQ(out, "ok\n");
    }
    std::unique_ptr<TSuperGrid> sheet;
};

// The centre is (60, 18.75, 93.25) and the radius about 62.84, half the length of (120, 35, -13).
// The middle vertex is index 4 / 2 = 2, which is (80, 30, 90).
const TLine Bent = {{0, 0, 100}, {40, 10, 96}, {80, 30, 90}, {120, 35, 87}};
const TLine Triple = {{10, 10, 50}, {30, 12, 47}, {25, 40, 41}};
const TLine Five = {{0, 0, 10}, {10, 3, 9}, {20, 9, 7}, {30, 8, 8}, {40, 2, 4}};
// First and last vertex coincide, so the radius is 0 and the check expects both planes empty. The
// repeated vertex still counts in the mean: X is (0 + 50 + 50 + 0) / 4 = 25.
const TLine Closed = {{0, 0, 20}, {50, 0, 15}, {50, 50, 12}, {0, 0, 20}};

}  // namespace

// n rows make n - 1 segments joining consecutive rows, one row an empty group, radius 0 still
// draws; a text source feeds the chain the same way, and one that is missing fails the command.
TEST_F(Polyline_Commands, RowsBecomeAChainOfSegments)
{
    struct Case {
        const char* Name;
        TLine Points;
        double Radius;
        bool From_File;
    };
    const Case cases[] = {
        {"four rows", {{0, 0, 0}, {10, 0, 5}, {10, 10, 5}, {0, 20, -3}}, 2.5, false},
        {"one row", {{5, 5, 5}}, 1, false},
        {"radius 0", {{0, 0, 0}, {1, 2, 3}, {4, 5, 6}}, 0, false},
        {"text source", {{100, 200, 10}, {110, 220, 12}, {130, 230, 9}}, 1.5, true},
    };
    REQUIRE_PYTHON();
    Write_Opt_String(nullptr, "PLINE3D", "OUTPUT_3D_GROUP", "Drill Trace");
    Write_Opt_Int(nullptr, "POLYLINE_3D", "COLOR", 255);
    for (const Case& c : cases) {
        // Emptied for each case, so that the single scene expected below comes from this run.
        scenes.clear();
        Write_Opt_Double(nullptr, "POLYLINE_3D", "RADIUS", c.Radius);
        std::unique_ptr<TSuperGrid> points;
        if (c.From_File) {
            const std::string csv = tmp.dir() + "trace.csv";
            std::ofstream out(csv);
            for (const xyz_type& p : c.Points) out << p.X << "," << p.Y << "," << p.Z << "\n";
            // The stream is still in scope when the command runs, so without this close the rows
            // could remain in its buffer.
            out.close();
            Write_Opt_Int(nullptr, "POLYLINE_3D", "DATA_SOURCE", 1);
            Write_Opt_String(nullptr, "POLYLINE_3D", "ASCII_FILE", csv);
            Write_Opt_Int(nullptr, "POLYLINE_3D", "ASCII_DELIMITER", ',');
            // Text source columns count from 1, so the first field of a line is column 1.
            for (const auto& [key, column] : {std::pair{"ASCII_X_COLUMN", 1}, {"ASCII_Y_COLUMN", 2}, {"ASCII_Z_COLUMN", 3}})
                Write_Opt_Int(nullptr, "POLYLINE_3D", key, column);
        } else {
            // Options outlive a case, so the source is written in both branches and the order of
            // sheet and text cases does not matter here.
            Write_Opt_Int(nullptr, "POLYLINE_3D", "DATA_SOURCE", 0);
            points = Point_Sheet(c.Points);
        }
        // For the text source points is null, and the command gets its rows from the file alone.
        ASSERT_TRUE(Run(535, points.get())) << c.Name << Logged();
        ASSERT_EQ(scenes.size(), 1u) << c.Name;
        std::string out;
        // Reads the scene as XML, requires exactly one group with the configured name, and
        // compares segment i with vertices i and i + 1. This catches a chain that is out of order
        // or reversed as well as a missing link.
        ASSERT_TRUE(Run_Python(tmp.dir() + "chain.py",
                               "import xml.etree.ElementTree as ET\n"
                               "root = ET.parse(r'''" + scenes[0] + "''').getroot()\n"
                               "groups = [g for g in root.iter('GROUP') if g.get('Name') == 'Drill Trace']\n"
                               "assert len(groups) == 1, len(groups)\n"
                               "want = " + Py_Points(c.Points) + "\n"
                               "segs = []\n"
                               "for c in groups[0].iter('CYLINDERS'):\n"
                               "    assert c.find('NAME').text == 'Segment'\n"
                               "    assert c.find('CAPPED').get('Enabled') == 'true'\n"
                               "    for one in c.iter('CYLINDER'):\n"
                               "        v = [tuple(float(x.find(k).text) for k in 'XYZ') for x in one.iter('VERTEX_3D')]\n"
                               "        segs.append((v, float(one.find('RADIUS').text)))\n"
                               "near = lambda p, q: all(abs(a - b) < 1e-6 for a, b in zip(p, q))\n"
                               "for i, (v, r) in enumerate(segs):\n"
                               "    assert len(v) == 2 and near(v[0], want[i]) and near(v[1], want[i + 1]), (i, v)\n"
                               "    assert abs(r - " + std::to_string(c.Radius) + ") < 1e-9, r\n"
                               "print(len(segs))\n",
                               out))
            << out;
        // The subtraction is unsigned, so each case needs at least one point. One row gives 0
        // segments, four rows give 3.
        EXPECT_EQ(out, std::to_string(c.Points.size() - 1) + "\n") << c.Name;
    }

    scenes.clear();
    // Relies on the last case of the table having left DATA_SOURCE at 1. With a sheet case at the
    // end, this run would no longer test the missing text file.
    Write_Opt_String(nullptr, "POLYLINE_3D", "ASCII_FILE", tmp.dir() + "absent.csv");
    EXPECT_FALSE(Run(535));
    EXPECT_TRUE(scenes.empty());
}

// The disk and both planes of 4-, 3- and 5-vertex polylines equal numpy's; a closed one has
// radius 0 and no plane through coincident first and last vertices;
// a two-vertex polyline and a missing file leave their rows alone. Strikes change the values
// and the headings.
TEST_F(Polyline_Commands, DisksAndPlanesMatchNumpy)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    const std::vector<TLine> lines = {Bent, Triple, Five, Closed};
    // The sheet is built anew for each setting, so results of the dip direction pass cannot stand
    // in for those of the strike pass.
    for (const bool strike : {false, true}) {
        Write_Opt_Bool(nullptr, "GENERAL", "DIRECTION_IS_STRIKE", strike);
        std::vector<std::string> files;
        for (std::size_t i = 0; i < lines.size(); ++i) files.push_back(Save_Line("line" + std::to_string(i) + ".vdat", lines[i]));
        // The files land in rows 0 to 3 for the checked lines, row 4 for the pair and row 5 for
        // the missing file; the loop over rows 4 and 5 below depends on this order.
        files.push_back(Save_Line("pair.vdat", {{0, 0, 0}, {5, 5, 5}}));
        files.push_back(tmp.dir() + "missing.vdat");
        File_Sheet(files);
        ASSERT_TRUE(Run(536, sheet.get())) << Logged();
        std::vector<std::pair<TLine, std::vector<std::string>>> rows;
        for (std::size_t i = 0; i < lines.size(); ++i) rows.push_back({lines[i], Results(static_cast<int>(i))});
        Expect_Disks(rows, strike);
        for (const int r : {4, 5})
            for (const std::string& cell : Results(r)) EXPECT_EQ(cell, "") << r;
        const std::string word = strike ? "Strike" : "Dip Direction";
        const std::vector<std::string> headings = {"X-Disk", "Y-Disk", "Z-Disk", "Radius",
                                                   word + " #1", "Dip #1", word + " #2", "Dip #2"};
        for (int c = 3; c <= 10; ++c) EXPECT_EQ(sheet->Column_Name(c), headings[static_cast<std::size_t>(c - 3)]);
        // Row 3 is the closed polyline and index 3 its radius. The text must be a written zero,
        // not an empty cell, which tells it apart from a skipped row.
        EXPECT_EQ(Results(3)[3], "0.0") << "a closed polyline has radius 0";
    }
}

// From a comma-separated source: the eight results land in new columns of the file, every row
// on its own line, the unusable row left empty; Python's csv reads it back.
TEST_F(Polyline_Commands, ResultsAreWrittenBackIntoTheTextSource)
{
    REQUIRE_PYTHON_MODULES({"numpy"}, "python3-numpy");
    const std::string csv = tmp.dir() + "lines.csv";
    {
        // The inner scope closes the CSV before the command reads it and writes its results back
        // into the same file.
        std::ofstream out(csv);
        out << "north," << Save_Line("a.vdat", Bent) << "\n";
        out << "gone," << tmp.dir() << "gone.vdat\n";
        out << "south," << Save_Line("b.vdat", Triple) << "\n";
    }
    Write_Opt_Int(nullptr, "POLYPRO", "DATA_SOURCE", 1);
    Write_Opt_String(nullptr, "POLYPRO", "ASCII_FILE", csv);
    Write_Opt_Int(nullptr, "POLYPRO", "ASCII_DELIMITER", ',');
    // Points at the second field, which holds the polyline's path; the first is only a name that
    // has to come through unchanged.
    Write_Opt_Int(nullptr, "POLYPRO", "ASCII_X_COLUMN", 2);
    ASSERT_TRUE(Run(536)) << Logged();
    std::string out;
    // Each row must have 10 fields, the 2 original ones and 8 results, also where the polyline
    // file is missing. The utf-8-sig encoding reads the file with or without a byte order mark,
    // which would otherwise stick to the first name.
    ASSERT_TRUE(Run_Python(tmp.dir() + "read.py",
                           std::string(Disk_Check) +
                               "import csv\n"
                               "rows = list(csv.reader(open(r'''" + csv + "''', encoding='utf-8-sig', newline='')))\n"
                               "assert len(rows) == 3, rows\n"
                               "assert [r[0] for r in rows] == ['north', 'gone', 'south'], rows\n"
                               "assert all(len(r) == 10 for r in rows), rows\n"
                               "check(" + Py_Points(Bent) + ", rows[0][2:], False, " + std::to_string(Tolerance()) + ")\n"
                               "assert rows[1][2:] == [''] * 8, rows[1]\n"
                               "check(" + Py_Points(Triple) + ", rows[2][2:], False, " + std::to_string(Tolerance()) + ")\n"
                               "print('ok')\n",
                           out))
        << out;
    EXPECT_EQ(out, "ok\n");
}

// A flat polyline is its own level plane; one standing in a single X cannot be fitted and keeps
// its centre, radius and first plane. A file column outside the sheet, or a source that cannot
// be read, fail the command before any row.
TEST_F(Polyline_Commands, DegenerateRowsAndBadOptions)
{
    // All vertices of the second line have X = 0, so the fit's X column is all zeros and its
    // equations have no single solution. The first plane needs only three vertices not in line:
    // (0, 0, 5), (0, 20, 7) and (0, 30, 1) span a vertical plane.
    File_Sheet({Save_Line("flat.vdat", {{0, 0, 5}, {10, 0, 5}, {10, 10, 5}, {0, 10, 5}}),
                Save_Line("wall.vdat", {{0, 0, 5}, {0, 10, 2}, {0, 20, 7}, {0, 30, 1}})});
    ASSERT_TRUE(Run(536, sheet.get())) << Logged();
    // Only the dips of the flat polyline are compared, since a level plane has no meaningful
    // direction.
    EXPECT_EQ(Results(0)[7], "0.0");
    EXPECT_EQ(Results(0)[5], "0.0");
    EXPECT_FALSE(Results(1)[0].empty());
    EXPECT_FALSE(Results(1)[5].empty());
    EXPECT_EQ(Results(1)[6], "");
    EXPECT_EQ(Results(1)[7], "");
    EXPECT_NE(Logged().find("Error: Unable to compute polynomial ..."), std::string::npos) << Logged();

    struct Case {
        const char* Name;
        std::vector<std::pair<const char*, std::string>> Options;
        std::string Message;
    };
    // Options stay set from one case to the next, so the second case still has FILE_COLUMN at 40.
    // It must fail with the message about its source, not the one about the column.
    const Case cases[] = {
        {"file column outside the sheet",
         {{"DATA_SOURCE", "0"}, {"FILE_COLUMN", "40"}},
         "Warning: A required datasheet column is invalid or undefined (column 40); processing was skipped."},
        {"missing source file", {{"DATA_SOURCE", "1"}, {"ASCII_FILE", tmp.dir() + "none.csv"}},
         "Warning: POLYPRO data-source file does not exist: " + tmp.dir() + "none.csv"},
    };
    for (const Case& c : cases) {
        log.Lines.clear();
        // The sheet names a usable polyline, so the empty results checked below come from the
        // command stopping early and not from a bad row.
        File_Sheet({Save_Line("ok.vdat", Bent)});
        for (const auto& [key, value] : c.Options) Write_Opt_String(nullptr, "POLYPRO", key, value);
        EXPECT_FALSE(Run(536, sheet.get())) << c.Name;
        EXPECT_NE(Logged().find(c.Message), std::string::npos) << c.Name << "\n" << Logged();
        for (const std::string& cell : Results(0)) EXPECT_EQ(cell, "") << c.Name;
    }
}

// A workbook source with headings: the eight results go into the next free columns under their
// headings, the direction word following DIRECTION_IS_STRIKE; openpyxl reads them back.
TEST_F(Polyline_Commands, WorkbookSourceGetsTheHeadedColumns)
{
    REQUIRE_TOOL("/usr/bin/ogr2ogr", "gdal-bin");
    REQUIRE_PYTHON_MODULES({"openpyxl"}, "python3-openpyxl");
    const std::string csv = tmp.dir() + "lines.csv", book = tmp.dir() + "lines.xlsx";
    { std::ofstream(csv) << "Name,File\nclosed," << Save_Line("c.vdat", Closed) << "\n"; }
    // ogr2ogr turns the small CSV into the workbook, so the test has a real XLSX file with
    // headings in row 1 and its one data row in row 2.
    const TProgramResult made =
        RunProgram("/usr/bin/ogr2ogr", {"-f", "XLSX", book, csv, "-nln", "Lines", "-oo", "AUTODETECT_TYPE=YES"});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    Write_Opt_Bool(nullptr, "GENERAL", "DIRECTION_IS_STRIKE", true);
    Write_Opt_Int(nullptr, "POLYPRO", "DATA_SOURCE", 2);
    Write_Opt_String(nullptr, "POLYPRO", "EXCEL_FILE", book);
    Write_Opt_Bool(nullptr, "POLYPRO", "EXCEL_HEADINGS", true);
    // The path is in the workbook's second column, so the next free columns, where the results
    // belong, are 3 to 10.
    Write_Opt_Int(nullptr, "POLYPRO", "EXCEL_X_COLUMN", 2);
    ASSERT_TRUE(Run(536)) << Logged();
    std::string out;
    // Python's range excludes its end, so 3 to 11 covers the eight headings and 3 to 7 the centre
    // and radius. The plane cells are left out of the comparison.
    ASSERT_TRUE(Run_Python(tmp.dir() + "book.py",
                           "import openpyxl\n"
                           "ws = openpyxl.load_workbook(r'''" + book + "''').worksheets[0]\n"
                           "print([ws.cell(1, c).value for c in range(3, 11)])\n"
                           "print([ws.cell(2, c).value for c in range(3, 7)])\n",
                           out))
        << out;
    // The centre is the mean of the four vertices of Closed, for example Z = (20 + 15 + 12 + 20) /
    // 4 = 16.75. The values print without quotes, so the cells must hold numbers and not text. The
    // workbook headings read "Disk X", unlike the datasheet's "X-Disk".
    EXPECT_EQ(out,
              "['Disk X', 'Disk Y', 'Disk Z', 'Radius', 'Strike #1', 'Dip #1', 'Strike #2', 'Dip #2']\n"
              "[25, 12.5, 16.75, 0]\n");
}
