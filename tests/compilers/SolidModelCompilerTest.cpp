// Solids from XYZG points through the executor (846 from the datasheet, a text file or a
// workbook; 814 from a text file) against a direct build of the same points, the refusals, and
// the supplemental stratigraphy records as Python's struct reads them.

#include "compilers/solid/Make_Bin_Strat.h"
#include "compilers/solid/Solid_Commands.h"
#include "compilers/solid/Solid_Model_Compiler.h"

#include "core/Private_Temp_Folder.h"
#include "datasheet/Particle_Core.h"
#include "datasheet/SuperGrid_Core.h"
#include "gridding/Faults.h"
#include "modelling/GetOps.h"
#include "modelling/Modeler_Core.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Estimator_Families.h"
#include "modelling/Solid_Estimators.h"
#include "modelling/Solid_Modeler.h"
#include "tests/platform/DbTestUtil.h"
#include "settings/Clock.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/common/Outside_Tools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

namespace {

// Feeds one set of 40 points to the solid commands as a datasheet, a text file and a workbook, and
// compares the written files byte for byte with a solid built straight from the points in memory.
// That works only if both builds share the same modelling globals, estimators and clock, so the
// fixture sets these to a known state and puts the clock and faults back afterwards. A second
// fixture saves a supplemental datasheet, has it turned into fixed-length binary records and
// decodes those in Python, independently of the C++ writer.
struct TPoint4 {
    double x, y, z, g;
};

class Solid_Points : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        // The columns start at 2 in the datasheet but at 1 in the text file, which has no leading
        // column; delimiter 44 is the character code of the comma.
        Open_Executor(Solid_Commands::Register_Commands, {},
                      "[SOLID_RESOLUTION]\nHORIZONTAL_DENSITY=9\nVERTICAL_DENSITY=5\n"
                      "[XYZG_INPUT]\nX_COLUMN=2\nY_COLUMN=3\nZ_COLUMN=4\nG_COLUMN=5\n"
                      "ASCII_X_COLUMN=1\nASCII_Y_COLUMN=2\nASCII_Z_COLUMN=3\nASCII_G_COLUMN=4\nASCII_DELIMITER=44\n"
                      "DECIMATION_INTERVAL=1\n");
        ModOps = TModOps{};
        SmoothOps = TSmoothOps{};
        Control_Points.Initialize();
        // Any faults already loaded are set aside so that neither build sees them; TearDown puts
        // the pointer back.
        saved_faults = Faults;
        Faults = nullptr;
        // Clearing first means the registration starts from an empty list whatever ran before.
        Clear_Solid_Estimators();
        Register_Solid_Estimators();
        // Both builds see the same fixed time, so nothing taken from the clock can make their
        // files differ. The previous clock is kept for TearDown.
        saved_clock = Set_Clock([] { return Encode_Date(2026, 12, 19) + Encode_Time(15, 30, 0, 0); });
        // A fixed seed repeats the same points on each run.
        std::mt19937 rng(5);
        std::uniform_real_distribution<double> u(0, 1);
        for (int i = 0; i < 40; ++i) {
            const double x = 100 * u(rng), y = 50 * u(rng), z = 10 * u(rng);
            // G is a plain linear trend, from 10 to 60 over the ranges of X, Y and Z.
            points.push_back({x, y, z, 20 + 0.3 * x - 0.2 * y + z});
        }
        sheet.Define_Column(2, "X", ctXY, XY_LCS_Meters, taRightJustify);
        sheet.Define_Column(3, "Y", ctXY, XY_LCS_Meters, taRightJustify);
        sheet.Define_Column(4, "Z", ctZVALUE, Linear_Meters, taRightJustify);
        sheet.Define_Column(5, "G", ctTEXT, Units_Undefined, taRightJustify);
        // One row more than the points need, leaving a blank row at the end.
        sheet.SetRowCount(sheet.FixedRows() + static_cast<int>(points.size()) + 1);
        std::string csv;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int r = sheet.FixedRows() + static_cast<int>(i);
            const TPoint4& p = points[i];
            // The same text goes into the datasheet and the text file, so both sources parse
            // identical digits.
            const std::string t[4] = {Text(p.x), Text(p.y), Text(p.z), Text(p.g)};
            for (int c = 0; c < 4; ++c) sheet.Add(2 + c, r, t[c]);
            csv += t[0] + "," + t[1] + "," + t[2] + "," + t[3] + "\n";
        }
        csv_file = tmp.file("points.csv");
        Write_Bytes(csv_file, csv);
        Write_Opt_String(nullptr, "XYZG_INPUT", "ASCII_FILE", csv_file);
    }
    void TearDown() override
    {
        // The globals are put back before the base class takes down its environment.
        Set_Clock(saved_clock);
        Clear_Solid_Estimators();
        Faults = saved_faults;
        ModOps = TModOps{};
        SmoothOps = TSmoothOps{};
        Control_Points.Initialize();
        Compiler_Test_Env::TearDown();
    }
    static std::string Text(double v)
    {
        std::ostringstream s;
        // Seventeen significant digits bring a double back unchanged. With the stream's default of
        // six, the points read from text would differ from those in memory and the solids would
        // not match.
        s.precision(17);
        s << v;
        return s.str();
    }
    // The solid file that a direct build of the points writes under the name.
    std::string Direct_Build(const std::string& file)
    {
        TParticles p;
        p.Initialize(XYZG_Particles);
        for (std::size_t i = 0; i < points.size(); ++i)
            p.Add_XYZG(static_cast<int>(i), points[i].x, points[i].y, points[i].z, points[i].g);
        p.Finalize(0, false, true, "");
        std::unique_ptr<TSolid> solid;
        // Command number and algorithm are passed by hand here; the 10 must agree with the
        // compiler's default, which EverySourceGivesTheSolidOfADirectBuild checks at its end. An
        // EXPECT is used because ASSERT cannot return from a function with a value.
        EXPECT_TRUE(Model_Solid_From_Points(846, Generic_Flavor, p, false, "", file, 10, solid, nullptr));
        return Read_Bytes(file);
    }

    std::vector<TPoint4> points;
    TSuperGrid sheet;
    std::string csv_file;
    TFaults* saved_faults = nullptr;
    std::function<TDateTime()> saved_clock;
};

TEST_F(Solid_Points, EverySourceGivesTheSolidOfADirectBuild)
{
    const std::string out = tmp.file("out.VnMod");
    struct TCase {
        const char* name;
        int command;
        const char* section;
        int source;
    };
    for (const TCase& c : {TCase{"datasheet", 846, "XYZG_2_SOLID", 0}, TCase{"text file", 846, "XYZG_2_SOLID", 1},
                           TCase{"text file always", 814, "ASCII_XYZG_2_SOLID", 0}}) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(out);
        Write_Opt_String(nullptr, c.section, "OUTPUT_SOLID", out);
        // The source is written under XYZG_2_SOLID even for command 814, whose own section
        // receives just the output name.
        Write_Opt_Int(nullptr, "XYZG_2_SOLID", "DATA_SOURCE", c.source);
        ASSERT_TRUE(Run(c.command, &sheet)) << (log.Lines.empty() ? "" : log.Lines.back());
        // The bytes are taken now because the direct build writes to the same name and replaces
        // the file.
        const std::string built = Read_Bytes(out);
        // Guards the comparison below, which two empty results would also satisfy.
        EXPECT_FALSE(built.empty());
        EXPECT_EQ(built, Direct_Build(out));
    }
    // Without MOD ALGORITHM the algorithm is 10.
    TSolid_Model_Compiler compiler;
    EXPECT_EQ(compiler.Algorithm, 10);
}

TEST_F(Solid_Points, RefusalsFailTheCommand)
{
    REQUIRE_TOOL("/usr/bin/ogr2ogr", "gdal-bin");
    const std::string book = tmp.file("points.xlsx"), source = tmp.file("Points.csv");
    // The leading Name column moves X, Y, Z and G to columns 2 to 5, as in the datasheet.
    std::string csv = "Name,X,Y,Z,G\n";
    for (const TPoint4& p : points) csv += "p," + Text(p.x) + "," + Text(p.y) + "," + Text(p.z) + "," + Text(p.g) + "\n";
    Write_Bytes(source, csv);
    // The type detection option makes the coordinates numeric cells; otherwise the CSV fields
    // would be carried over as text. The layer name becomes the name of the worksheet.
    const TProgramResult r = RunProgram("/usr/bin/ogr2ogr", {"-f", "XLSX", book, source, "-nln", "Points", "-oo",
                                                             "AUTODETECT_TYPE=YES"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::string out = tmp.file("book.VnMod");
    Write_Opt_String(nullptr, "XYZG_2_SOLID", "OUTPUT_SOLID", out);
    Write_Opt_Int(nullptr, "XYZG_2_SOLID", "DATA_SOURCE", 2);
    Write_Opt_String(nullptr, "XYZG_INPUT", "EXCEL_FILE", book);
    // The first row of the sheet holds the column names and must not be taken for a point.
    Write_Opt_Bool(nullptr, "XYZG_INPUT", "EXCEL_HEADINGS", true);
    Write_Opt_Int(nullptr, "XYZG_INPUT", "EXCEL_X_COLUMN", 2);
    Write_Opt_Int(nullptr, "XYZG_INPUT", "EXCEL_Y_COLUMN", 3);
    Write_Opt_Int(nullptr, "XYZG_INPUT", "EXCEL_Z_COLUMN", 4);
    // G in the sheet's fifth column builds the same solid.
    Write_Opt_Int(nullptr, "XYZG_INPUT", "EXCEL_G_COLUMN", 5);
    ASSERT_TRUE(Run(846, &sheet)) << (log.Lines.empty() ? "" : log.Lines.back());
    EXPECT_EQ(Read_Bytes(out), Direct_Build(out));

    struct TCase {
        const char* name;
        int command;
        int g_column;
        std::string output;
        const char* message;
    };
    // The sheet has five columns, so 9 lies outside it, and 4 is already taken by Z. The last two
    // cases use the valid column 5, leaving the empty name as the reason to refuse.
    for (const TCase& c :
         {TCase{"G is Z", 846, 4, out, "Warning: Choose a separate G column within the Excel worksheet."},
          TCase{"G beyond the sheet", 846, 9, out, "Warning: Choose a separate G column within the Excel worksheet."},
          TCase{"no name", 846, 5, "", "Error: Solid name has not been defined."},
          TCase{"no name, text file", 814, 5, "", "Error: Solid name has not been defined."}}) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, since the first two expect the same message and an old line would
        // satisfy the second.
        log.Lines.clear();
        Write_Opt_Int(nullptr, "XYZG_INPUT", "EXCEL_G_COLUMN", c.g_column);
        Write_Opt_String(nullptr, "XYZG_2_SOLID", "OUTPUT_SOLID", c.output);
        Write_Opt_String(nullptr, "ASCII_XYZG_2_SOLID", "OUTPUT_SOLID", c.output);
        EXPECT_FALSE(Run(c.command, &sheet));
        EXPECT_TRUE(log.Has(c.message));
    }

    // An empty datasheet stops at the extractor's point check; no solid is written.
    std::filesystem::remove(out);
    // The last case left this name empty, so it is set again; otherwise the run would stop at the
    // missing name and not at the empty datasheet.
    Write_Opt_String(nullptr, "XYZG_2_SOLID", "OUTPUT_SOLID", out);
    Write_Opt_Int(nullptr, "XYZG_2_SOLID", "DATA_SOURCE", 0);
    TSuperGrid empty;
    EXPECT_FALSE(Run(846, &empty));
    EXPECT_FALSE(std::filesystem::exists(out));
}

// ---- supplemental stratigraphy records

class Bin_Strat : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        // No commands are registered because these tests call Make_Bin_Strat_File directly.
        Open_Executor([](TCommand_Registry&) {});
    }
    // Saves a supplemental sheet of the rows (unit, X, Y, then six optional values).
    std::string Supplemental(const std::vector<std::vector<std::string>>& rows)
    {
        TSuperGrid g;
        g.Define_Column(2, "Unit", ctTEXT, Units_Undefined, taLeftJustify);
        g.Define_Column(3, "X", ctXY, XY_LCS_Meters, taRightJustify);
        g.Define_Column(4, "Y", ctXY, XY_LCS_Meters, taRightJustify);
        g.Define_Column(5, "Top", ctZVALUE, Linear_Meters, taRightJustify);
        g.Define_Column(6, "Base", ctZVALUE, Linear_Meters, taRightJustify);
        for (int c = 7; c <= 10; ++c) g.Define_Column(c, "D" + std::to_string(c), ctTEXT, Units_Undefined, taRightJustify);
        g.SetRowCount(g.FixedRows() + static_cast<int>(rows.size()) + 1);
        // Rows may be shorter than nine cells; the columns they do not reach are simply never
        // filled.
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                g.Add(2 + static_cast<int>(c), g.FixedRows() + static_cast<int>(r), rows[r][c]);
        const std::string file = tmp.file("supplemental.VnDat");
        EXPECT_TRUE(g.XML_Save(file, false));
        Write_Opt_String(nullptr, "STRAT_PREF", "SUPPLEMENTAL_FILE", file);
        return file;
    }
    // Each record decoded by Python at the fixed offsets: name, X, Y, then flag:value pairs.
    std::vector<std::string> Records()
    {
        std::string out;
        // A record is 200 bytes: a length byte followed by the name, X at 88, Y at 96, then six
        // pairs of 16 bytes from 104, each with a flag byte and a double 8 bytes further on. 104 +
        // 6 x 16 = 200, so the pairs end with the record, and the length check catches a layout of
        // another size.
        EXPECT_TRUE(Run_Python(tmp.file("read.py"),
                               "import struct\n"
                               "data = open('" + Bin_Strat_File_Name() + "', 'rb').read()\n"
                               "assert len(data) % 200 == 0, len(data)\n"
                               "for i in range(0, len(data), 200):\n"
                               "    r = data[i:i + 200]\n"
                               "    n = r[0]\n"
                               "    parts = [r[1:1 + n].decode('latin-1'), '%g' % struct.unpack_from('<d', r, 88)[0],\n"
                               "             '%g' % struct.unpack_from('<d', r, 96)[0]]\n"
                               "    for at in range(104, 200, 16):\n"
                               "        parts.append('%d:%g' % (r[at], struct.unpack_from('<d', r, at + 8)[0]))\n"
                               "    print(' '.join(parts))\n",
                               out))
            << out;
        std::vector<std::string> lines;
        std::istringstream s(out);
        for (std::string l; std::getline(s, l);) lines.push_back(l);
        return lines;
    }
};

TEST_F(Bin_Strat, RecordsDecodeAtTheirOffsets)
{
    // Longer than the name field holds: of the 90 characters 80 are expected back, in upper case.
    const std::string long_name(90, 'q');
    // Empty cells and the text "x" come back as 0:0, flag and value both zero. The row at X = 12
    // has a base but no top and still makes a record.
    Supplemental({{"Sand", "10", "20", "5", "2", "90", "30", "", ""},
                  {"CLAY", "11", "21", "", "", "45", "10", "", ""},  // dips only: no record
                  {"clay", "12", "22", "", "-3", "", "", "180", "x"},
                  {long_name, "13", "23", "7"}});
    // An empty unit name selects the rows of every unit.
    ASSERT_TRUE(Make_Bin_Strat_File(""));
    const std::string cut(80, 'Q');
    EXPECT_EQ(Records(), (std::vector<std::string>{"SAND 10 20 1:5 1:2 1:90 1:30 0:0 0:0",
                                                   "CLAY 12 22 0:0 1:-3 0:0 0:0 1:180 0:0",
                                                   cut + " 13 23 1:7 0:0 0:0 0:0 0:0 0:0"}));
    // A unit asked for in lower case selects the rows written in either case.
    ASSERT_TRUE(Make_Bin_Strat_File("sand"));
    EXPECT_EQ(Records(), (std::vector<std::string>{"SAND 10 20 1:5 1:2 1:90 1:30 0:0 0:0"}));
    ASSERT_TRUE(Make_Bin_Strat_File("Clay"));
    // Two rows carry this unit, but the one with dips alone gives no record.
    EXPECT_EQ(Records().size(), 1u);

    // A missing supplemental file warns and leaves the earlier records as they were.
    const std::string before = Read_Bytes(Bin_Strat_File_Name());
    Write_Opt_String(nullptr, "STRAT_PREF", "SUPPLEMENTAL_FILE", tmp.file("gone.VnDat"));
    EXPECT_FALSE(Make_Bin_Strat_File(""));
    EXPECT_TRUE(log.Has("Warning: Supplemental stratigraphy file does not exist: " + tmp.file("gone.VnDat")));
    EXPECT_EQ(Read_Bytes(Bin_Strat_File_Name()), before);
}

}  // namespace
