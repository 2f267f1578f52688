// Solids over time: the calendar intervals against Python's calendar arithmetic; the time
// machine (913) through the executor on three boreholes of dated samples with a stub estimator,
// its ledger read by Python's csv module and the TIME keys put back on every way out; the mass
// (959) and class volumes (912) of listed solids through the executor.

#include "compilers/common/Date_Intervals.h"
#include "compilers/solid/Solid_Commands.h"
#include "compilers/solid/Solid_Time_Rows.h"
#include "compilers/solid/Time_Solids.h"

#include "commands/Command_Registry.h"
#include "commands/Executor_Services.h"
#include "commands/Master_Compiler.h"
#include "commands/Output_Services.h"
#include "commands/dmCommand.h"
#include "core/Cancellation.h"
#include "core/File_Paths.h"
#include "database/VnDmF.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Model_Checks.h"
#include "modelling/Modeler_Core.h"
#include "modelling/Solid_Core.h"
#include "modelling/Solid_Estimators.h"
#include "platform/Dialogs.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/Compiler_Test_Env.h"
#include "tests/compilers/Db_Executor_Env.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Joins the titles with single blanks, the same form that the Python program prints.
std::string Titles(const TDate_Array& a)
{
    std::string out;
    for (const TDate_Array_Rec& r : a) out += (out.empty() ? "" : " ") + r.Title;
    return out;
}

}  // namespace

// Each series is checked twice, against a literal and against an independent Python version, so a
// mistake shared by the code and the literals would still show up.
TEST(DateIntervals, FiveCasesAgreeWithPythonCalendarArithmetic)
{
    REQUIRE_PYTHON();
    struct TCase {
        int y1, m1, d1, y2, m2, d2, code;
        const char* expected;
    };
    // The weekly case runs past its last date, to 14 January, because intervals are not cut short.
    // A last date before the first still gives one interval, and code 9, which names no step,
    // gives a single one ending the day before the last date. From 31 January the monthly step
    // lands on 28 February and goes on from the 28th, so the next start is 28 March and not the
    // 31st.
    const TCase cases[] = {
        {2021, 1, 1, 2021, 4, 1, 2, "2021-01-01_to_2021-01-31 2021-02-01_to_2021-02-28 2021-03-01_to_2021-03-31"},
        {2021, 1, 1, 2021, 1, 10, 1, "2021-01-01_to_2021-01-07 2021-01-08_to_2021-01-14"},
        {2021, 5, 1, 2021, 4, 1, 2, "2021-05-01_to_2021-05-31"},
        {2021, 1, 1, 2021, 4, 1, 9, "2021-01-01_to_2021-03-31"},
        {2021, 1, 31, 2021, 3, 30, 2, "2021-01-31_to_2021-02-27 2021-02-28_to_2021-03-27 2021-03-28_to_2021-04-27"},
    };
    // add_months counts months from year 0 and clamps the day: 31 January 2021 plus one is 2021 *
    // 12 + 0 + 1 = 24253, which divmod splits into 2021 and 1, February, with the day cut to 28.
    // The series loop tests its end after appending, so at least one interval comes out.
    std::string program = R"(
import calendar, datetime as dt
def add_months(d, n):
    y, m = divmod(d.year * 12 + d.month - 1 + n, 12)
    return dt.date(y, m + 1, min(d.day, calendar.monthrange(y, m + 1)[1]))
def series(first, last, code):
    out, s = [], first
    while True:
        months = {2: 1, 3: 3, 4: 6, 5: 12}.get(code)
        n = s + dt.timedelta(1) if code == 0 else s + dt.timedelta(7) if code == 1 else add_months(s, months) if months else last
        out.append('%s_to_%s' % (s, n - dt.timedelta(1)))
        s = n
        if not s < last:
            return ' '.join(out)
)";
    std::string ours;
    for (const TCase& c : cases) {
        program += "print(series(dt.date(" + std::to_string(c.y1) + "," + std::to_string(c.m1) + "," +
                   std::to_string(c.d1) + "), dt.date(" + std::to_string(c.y2) + "," + std::to_string(c.m2) + "," +
                   std::to_string(c.d2) + "), " + std::to_string(c.code) + "))\n";
        // The array starts with a stale record, so the comparison fails if the builder appends
        // instead of replacing.
        TDate_Array a{{1, 2, "stale"}};
        Build_Date_Intervals(a, Encode_Date(c.y1, c.m1, c.d1), Encode_Date(c.y2, c.m2, c.d2), c.code);
        EXPECT_EQ(Titles(a), c.expected);
        EXPECT_EQ(a.front().Start_Date, Encode_Date(c.y1, c.m1, c.d1)) << "always starts at the first date";
        // The line break matches the one that Python's print adds, so that the whole texts can be
        // compared in one go.
        ours += Titles(a) + "\n";
    }
    TempFolder tmp;
    std::string out;
    ASSERT_TRUE(Run_Python(tmp.file("intervals.py"), program, out)) << out;
    EXPECT_EQ(out, ours);
}

// ---- the time machine

namespace {

// Three boreholes; PCB sampled in January and March 2021 at every hole, nothing in February.
class Time_Machine : public Db_Executor_Env {
protected:
    void SetUp() override
    {
        // Calls the database fixture's SetUp directly and opens the executor further down, once
        // the samples are stored.
        DmfFixture::SetUp();
        Sql("INSERT INTO TmIntervalType (TmIntervalTypeId, Name) VALUES (1, 'PCB'), (2, 'TCE')");
        int hole = 0;
        for (const auto& [x, y] : std::vector<std::pair<int, int>>{{1000, 2000}, {1500, 2000}, {1000, 2500}}) {
            const std::string h = std::to_string(AddBorehole("H" + std::to_string(++hole), x, y, 100, 40));
            Sql("INSERT INTO TmInterval (BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate, Value) VALUES (" + h +
                ", 1, 0, 10, '2021-01-15 00:00:00', 5), (" + h + ", 1, 10, 20, '2021-03-02 00:00:00', 7)");
            // TCE is sampled every month.
            for (const char* day : {"2021-01-05", "2021-02-10", "2021-03-31"})
                Sql("INSERT INTO TmInterval (BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate, Value) VALUES (" + h +
                    ", 2, 0, 10, '" + day + " 00:00:00', 3)");
        }
        Open_Executor(Solid_Commands::Register_Commands, {}, false);
        // The registry is emptied first, so the stub below is the one estimator a run can find.
        Clear_Solid_Estimators();
        // The stub fills every node with the interval's first day, so each model names its interval.
        Register_Solid_Estimator("TModeler_Anisotropic", [this](const TEstimator_Call& c) {
            // Reads the time filter in force while the model is being built, so both built_for and
            // the saved voxels show which interval the run had set, and in what order.
            const double day = Read_Opt_Date("TIME", "MIN_DATE", 0);
            built_for.push_back(day);
            for (int x = c.IntCube->X_Min; x <= c.IntCube->X_Max; ++x)
                for (int y = c.IntCube->Y_Min; y <= c.IntCube->Y_Max; ++y)
                    for (int z = c.IntCube->Z_Min; z <= c.IntCube->Z_Max; ++z)
                        c.Solid->Save_Node(x, y, z, static_cast<float>(day));
            return true;
        });
        Write_Opt_Int(nullptr, "SOLID_RESOLUTION", "HORIZONTAL_DENSITY", 5);
        Write_Opt_Int(nullptr, "SOLID_RESOLUTION", "VERTICAL_DENSITY", 5);
        Write_Opt_String(nullptr, "TDATA_0", "TRACK", "PCB");
        // With INTERVAL 2, monthly steps, this range gives January, February and March 2021; 1
        // April is the end that is not included.
        Write_Opt_DateTime(nullptr, "TIME_MACHINE", "MIN_DATE", Encode_Date(2021, 1, 1));
        Write_Opt_DateTime(nullptr, "TIME_MACHINE", "MAX_DATE", Encode_Date(2021, 4, 1));
        Write_Opt_Int(nullptr, "TIME_MACHINE", "INTERVAL", 2);
        Write_Opt_String(nullptr, "TIME_MACHINE", "GRID_SUFFIX", "_g");
        // The user's own time filter, which the run must leave as it found it.
        Write_Opt_Bool(nullptr, "TIME", "FILTER", false);
        Write_Opt_Bool(nullptr, "TIME", "INCLUDE_TIME", false);
        Write_Opt_Bool(nullptr, "TIME", "EXACT_DATE", true);
        // Dates far from the modelled range, and flags set explicitly, make a filter that was not
        // put back easy to tell from the original.
        Write_Opt_DateTime(nullptr, "TIME", "MIN_DATE", Encode_Date(1999, 9, 9));
        Write_Opt_DateTime(nullptr, "TIME", "MAX_DATE", Encode_Date(2000, 1, 1));
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
        Write_Opt_String(nullptr, Command_Name_Of(913, true), "OUTPUT_CSV_FILE", csv());
        // Taken after all the TIME keys are written, since the tests compare the keys after a run
        // with this copy.
        before = Time_Keys();
    }
    void TearDown() override
    {
        // The stub captures this, so it has to leave the global registry before the fixture is
        // destroyed.
        Clear_Solid_Estimators();
        Db_Executor_Env::TearDown();
    }
    std::string csv() const { return folder + "ledger.csv"; }
    // Reads the keys as raw text with an empty default, so a key that a run erased shows up as a
    // difference too.
    static std::vector<std::string> Time_Keys()
    {
        std::vector<std::string> v;
        for (const char* k : {"FILTER", "INCLUDE_TIME", "EXACT_DATE", "MIN_DATE", "MAX_DATE"})
            v.push_back(Read_Opt_String("TIME", k, ""));
        return v;
    }
    // Hides the inherited Run that takes a command number, which is why the base is named in the
    // call.
    bool Run() { return Db_Executor_Env::Run(913); }
    // The ledger as Python's csv module reads it.
    QJsonArray Ledger_Rows()
    {
        // The path goes into a single-quoted Python literal, so it must not hold quotes or
        // backslashes. utf-8-sig drops a byte order mark if there is one, which would otherwise
        // stick to the first title. If Python fails, the text does not parse and the array is
        // empty, so the callers' size checks fail too.
        std::string out;
        EXPECT_TRUE(Run_Python(tmp.file("read_ledger.py"),
                               "import csv, json, sys\nwith open('" + csv() +
                                   "', newline='', encoding='utf-8-sig') as f:\n    print(json.dumps(list(csv.reader(f))))\n",
                               out))
            << out;
        return QJsonDocument::fromJson(QByteArray::fromStdString(out)).array();
    }
    // Month, day and year with the locale's separator.
    static std::string Day(const char* m, const char* d, const char* y)
    {
        // The ledger writes dates with the user's separator, so the expected text takes it from
        // the same setting.
        const std::string& sep = User_Format.DateSeparator;
        return std::string(m) + sep + d + sep + y;
    }
    std::string Cell(const QJsonArray& rows, int row, int col) const
    {
        return rows[row].toArray()[col].toString().toStdString();
    }

    std::vector<double> built_for;
    std::vector<std::string> before;
};

}  // namespace

// PCB has samples in the first and third month only. The test follows that gap through all the
// results: the dialog, the log, the files, the estimator calls and the ledger rows.
TEST_F(Time_Machine, MonthlyModelsOneLedgerRowPerWrittenModel)
{
    REQUIRE_PYTHON();
    // February has no samples: its error, no row, and March moves up.
    dialogs.Expect(TDialogKind::dkTask, "Zero points extracted", mrOk);
    // The dialog has to be announced before the run, because the run itself raises it when it
    // reaches February.
    ASSERT_TRUE(Run()) << ::testing::PrintToString(log.Lines);
    EXPECT_TRUE(fs::exists(folder + "2021-01-01_to_2021-01-31.VnMod"));
    EXPECT_FALSE(fs::exists(folder + "2021-02-01_to_2021-02-28.VnMod"));
    EXPECT_TRUE(fs::exists(folder + "2021-03-01_to_2021-03-31.VnMod"));
    EXPECT_TRUE(log.Has("Error: Unable to create 2021-02-01_to_2021-02-28 model."));
    // Two entries mean that the estimator was not called for February at all; the run gave up on
    // that month when no points came out.
    EXPECT_EQ(built_for, (std::vector<double>{Encode_Date(2021, 1, 1), Encode_Date(2021, 3, 1)}))
        << "each model sees the time filter of its own interval";
    TSolid march;
    ASSERT_TRUE(Load_Solid_Logged(&march, folder + "2021-03-01_to_2021-03-31.VnMod", "test", nullptr, true));
    // The expected date goes through the same cast to float as in the stub, so the two can be
    // compared exactly.
    EXPECT_EQ(march.Node(0, 0, 0), static_cast<float>(Encode_Date(2021, 3, 1)));
    const QJsonArray rows = Ledger_Rows();
    // The title row, the units row, then the models from row 2.
    ASSERT_EQ(rows.size(), 4) << QJsonDocument(rows).toJson().toStdString();
    EXPECT_EQ(Cell(rows, 0, 0), "Solid File");
    EXPECT_EQ(Cell(rows, 0, 3), "Grid File");
    EXPECT_EQ(Cell(rows, 2, 0), "2021-01-01_to_2021-01-31.VnMod");
    EXPECT_EQ(Cell(rows, 2, 1), Day("01", "01", "2021"));
    EXPECT_EQ(Cell(rows, 2, 2), Day("01", "31", "2021"));
    EXPECT_EQ(Cell(rows, 2, 3), "2021-01-01_to_2021-01-31_g.VnGrd") << "named although no grid is made";
    EXPECT_EQ(Cell(rows, 3, 0), "2021-03-01_to_2021-03-31.VnMod");
    EXPECT_EQ(Time_Keys(), before);
}

// With CREATE_GRIDS each model also becomes its grid.
TEST_F(Time_Machine, EveryMonthWithSamplesGivesRowsTwoToFour)
{
    REQUIRE_PYTHON();
    // Overrides the PCB set in SetUp. TCE has a sample in each of the three months, so no dialog
    // is announced here.
    Write_Opt_String(nullptr, "TDATA_0", "TRACK", "TCE");
    Write_Opt_Bool(nullptr, "TIME_MACHINE", "CREATE_GRIDS", true);
    ASSERT_TRUE(Run()) << ::testing::PrintToString(log.Lines);
    const QJsonArray rows = Ledger_Rows();
    ASSERT_EQ(rows.size(), 5) << "titles, units and rows 2-4: " << QJsonDocument(rows).toJson().toStdString();
    const char* names[] = {"2021-01-01_to_2021-01-31", "2021-02-01_to_2021-02-28", "2021-03-01_to_2021-03-31"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(fs::exists(folder + names[i] + ".VnMod")) << names[i];
        EXPECT_TRUE(fs::exists(folder + names[i] + "_g.VnGrd")) << names[i];
        EXPECT_EQ(Cell(rows, i + 2, 0), std::string(names[i]) + ".VnMod");
    }
    // Column 2 holds the last day of the interval, 28 February, and not 1 March where the next one
    // starts.
    EXPECT_EQ(Cell(rows, 3, 2), Day("02", "28", "2021"));
    EXPECT_EQ(Time_Keys(), before);
}

TEST_F(Time_Machine, FailuresAndAbortLeaveTheTimeFilterAsItWas)
{
    struct TCase {
        const char* name;
        TDateTime first, last;
        int interval;
        bool abort;
        const char* message;
    };
    // The first range covers February alone, where PCB has no samples, so not one model is written
    // and the run as a whole fails. The abort case has samples in January and March, so a run that
    // ignored the abort would build a second model.
    const TCase cases[] = {
        {"no model written", Encode_Date(2021, 2, 1), Encode_Date(2021, 3, 1), 2, false,
         "Error: Unable to create 2021-02-01_to_2021-02-28 model."},
        {"zero interval", Encode_Date(2021, 1, 1), Encode_Date(2021, 4, 1), 0, false,
         "ERROR: Time Machine modeling interval must be greater than zero."},
        {"abort after the first model", Encode_Date(2021, 1, 1), Encode_Date(2021, 4, 1), 2, true, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture serves all the cases, so the log, the list of built models and the ledger
        // file are reset by hand.
        log.Lines.clear();
        built_for.clear();
        fs::remove(csv());
        Write_Opt_DateTime(nullptr, "TIME_MACHINE", "MIN_DATE", c.first);
        Write_Opt_DateTime(nullptr, "TIME_MACHINE", "MAX_DATE", c.last);
        Write_Opt_Int(nullptr, "TIME_MACHINE", "INTERVAL", c.interval);
        if (c.abort) {
            // The SetUp stub is not restored afterwards, so a case placed after the abort one
            // would run with the aborting estimator.
            Clear_Solid_Estimators();
            Register_Solid_Estimator("TModeler_Anisotropic", [this](const TEstimator_Call& e) {
                // Just the number of entries matters here, so a 0 stands in for the date.
                built_for.push_back(0);
                for (int x = e.IntCube->X_Min; x <= e.IntCube->X_Max; ++x)
                    for (int y = e.IntCube->Y_Min; y <= e.IntCube->Y_Max; ++y)
                        for (int z = e.IntCube->Z_Min; z <= e.IntCube->Z_Max; ++z) e.Solid->Save_Node(x, y, z, 1);
                // The abort is requested but the estimator still reports success, so the model in
                // progress is finished and the run must stop before the next one.
                Request_Global_Abort();
                return true;
            });
        }
        // The zero interval is refused before any points are extracted, and the abort ends the run
        // before February, so neither raises the dialog.
        if (c.interval > 0 && !c.abort) dialogs.Expect(TDialogKind::dkTask, "Zero points extracted", mrOk);
        EXPECT_FALSE(Run());
        // The abort flag is global. Left set, it would carry over into whatever runs next.
        Clear_Global_Abort();
        if (*c.message) EXPECT_TRUE(log.Has(c.message)) << ::testing::PrintToString(log.Lines);
        if (c.abort) EXPECT_EQ(built_for.size(), 1u) << "stops after the model in progress";
        // This holds for the abort case too, although one model was already built by then.
        EXPECT_FALSE(fs::exists(csv())) << "no ledger output";
        EXPECT_EQ(Time_Keys(), before);
    }
}

// ---- mass and volumes of listed solids

namespace {

// Fixture for the commands that read a list of solids from a datasheet: file names in column 2,
// titles in column 3. Run_Kept leaves the finished ledger in a member where cells can be read,
// while the inherited Run goes through the executor and is used where output files matter.
class Time_Solids : public Compiler_Test_Env {
protected:
    void SetUp() override
    {
        Compiler_Test_Env::SetUp();
        Open_Executor(Add_Solid_Time_Rows);
        sheet.SetRowCount(6);
        sheet.Define_Column(2, "Files", ctTEXT, Units_Undefined, 20, taLeftJustify);
        sheet.Define_Column(3, "Title", ctTEXT, Units_Undefined, 20, taLeftJustify);
        for (const char* s : {"TIME_MASS", "TIME_VOLUME"}) {
            Write_Opt_Int(nullptr, s, "FILE_COLUMN", 2);
            Write_Opt_Int(nullptr, s, "TITLE_COLUMN", 3);
        }
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_VNDAT", false);
    }
    // A solid of nx x 1 x 1 voxels, spacing 10, with the values.
    std::string Save(const std::string& name, const std::vector<float>& values, double spacing = 10)
    {
        TSolid s;
        s.X_Spacing = s.Y_Spacing = s.Z_Spacing = spacing;
        s.X_Nodes = static_cast<int>(values.size()), s.Y_Nodes = 1, s.Z_Nodes = 1;
        // The last node's coordinate, not the outer edge: five values at spacing 10 give 40. Each
        // voxel still has a volume of 10 x 10 x 10 = 1000. A spacing of 0 is allowed and gives the
        // flat solid of the error test.
        s.X_Max = spacing * (s.X_Nodes - 1);
        s.Initialize(0);
        for (int i = 0; i < s.X_Nodes; ++i) s.Save_Node(i, 0, 0, values[static_cast<std::size_t>(i)]);
        const std::string file = project_folder + name;
        EXPECT_TRUE(s.Save_Model(file));
        return file;
    }
    void List(const std::vector<std::pair<std::string, std::string>>& rows)
    {
        // Row 0 is the title row. Rows left over from a longer earlier list are not removed, so a
        // test that lists again clears the sheet first.
        int r = 1;
        for (const auto& [file, title] : rows) {
            sheet.Add(2, r, file);
            sheet.Add(3, r++, title);
        }
    }
    // Runs the command with a ledger kept for the test.
    bool Run_Kept(int command)
    {
        TMaster_Compiler run;
        run.Command = command;
        run.SuperGrid = &sheet;
        // Calls the command's body straight from the registry, without the executor, so that the
        // ledger handed in is the one being filled. A command that was not registered counts as a
        // failed run.
        const TCommand_Row* row = Command_Registry().Find(command);
        if (!row) return false;
        run.Ledger = &ledger;
        TCommand_Context context;
        context.Grid = &sheet;
        const bool ok = row->Body(run, context);
        run.Ledger = nullptr;  // the test's own
        return ok;
    }
    TSuperGrid sheet{Generic_Personality};
    // Lives as long as the test, so tests that run a command twice and read the cells again clear
    // it in between.
    TSuperGrid ledger{Generic_Personality};
};

}  // namespace

TEST_F(Time_Solids, MassOfOneVoxelInMetresAndFeet)
{
    List({{Save("one.VnMod", {1}), "Jan"}});
    Write_Opt_Int(nullptr, "TIME_MASS", "INPUT_UNITS", 2);
    Write_Opt_Int(nullptr, "TIME_MASS", "OUTPUT_UNITS", 0);
    Write_Opt_Bool(nullptr, "TIME_MASS", "UNIFORM_POROSITY", true);
    Write_Opt_Double(nullptr, "TIME_MASS", "POROSITY", 20);
    Write_Opt_Int(nullptr, "TIME_MASS", "DECIMALS", 8);
    struct TCase {
        int dimensions;
        const char* mass;
        // One voxel holds 1000 cubic units, and 20 % porosity leaves 200. In metres a value of 1
        // gives 200 grams; in feet the same count is scaled by 0.0283168466 cubic metres per cubic
        // foot, giving 5.66336932.
        const char* note;
    } cases[] = {{1, "200.00000000", "Porosity Model Dimensions = Meters"},
                 {0, "5.66336932", "Porosity Model Dimensions = Feet"}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.dimensions);
        ledger.Clear(2, 2);
        Write_Opt_Int(nullptr, "TIME_MASS", "MODEL_DIMENSIONS", c.dimensions);
        ASSERT_TRUE(Run_Kept(959)) << ::testing::PrintToString(log.Lines);
        EXPECT_EQ(ledger.Cells(2, 2), "Jan");
        EXPECT_EQ(ledger.Cells(3, 2), c.mass);
        EXPECT_EQ(ledger.Cells(5, 3), c.note);
        EXPECT_EQ(ledger.Cells(5, 4), "Uniform Porosity = 20.00%");
        EXPECT_EQ(ledger.Cells(5, 6), "Output (Mass) Units = Grams");
    }
}

TEST_F(Time_Solids, MassCutoffsAndPorosityModel)
{
    // Values 4 and 6 (PPB): the 4 falls below MIN_CUTOFF 5.
    List({{Save("two.VnMod", {4, 6}), "t"}});
    // The second voxel's porosity is null, written through the same cast to float that the solid
    // stores.
    Save("poro.VnMod", {50, static_cast<float>(-1e27)});
    Write_Opt_Int(nullptr, "TIME_MASS", "INPUT_UNITS", 3);
    Write_Opt_Int(nullptr, "TIME_MASS", "OUTPUT_UNITS", 6);
    Write_Opt_Int(nullptr, "TIME_MASS", "MODEL_DIMENSIONS", 2);
    Write_Opt_Int(nullptr, "TIME_MASS", "DECIMALS", 1);
    Write_Opt_Bool(nullptr, "TIME_MASS", "UNIFORM_POROSITY", true);
    Write_Opt_Double(nullptr, "TIME_MASS", "POROSITY", 100);
    Write_Opt_Bool(nullptr, "TIME_MASS", "APPLY_CUTOFFS", true);
    Write_Opt_Double(nullptr, "TIME_MASS", "MIN_CUTOFF", 5);
    Write_Opt_Double(nullptr, "TIME_MASS", "MAX_CUTOFF", 10);
    ASSERT_TRUE(Run_Kept(959)) << ::testing::PrintToString(log.Lines);
    // With 100 % porosity the total without cutoffs would be (4 + 6) x 1000 = 10000, so 6000 shows
    // that the 4 was left out.
    EXPECT_EQ(ledger.Cells(3, 2), "6000.0") << "6 x 1000 unconverted volume units";
    EXPECT_EQ(ledger.Cells(5, 7), "Mass Computations Limited To Voxel Values Between 5.00000000 and 10.00000000");
    // The porosity model's null voxel contributes nothing, its 50 % halves the 6.
    ledger.Clear(2, 2);
    Write_Opt_Bool(nullptr, "TIME_MASS", "APPLY_CUTOFFS", false);
    Write_Opt_Bool(nullptr, "TIME_MASS", "UNIFORM_POROSITY", false);
    Write_Opt_String(nullptr, "TIME_MASS", "POROSITY_MODEL", project_folder + "poro.VnMod");
    ASSERT_TRUE(Run_Kept(959)) << ::testing::PrintToString(log.Lines);
    // Voxel 0 gives 4 x 1000 x 0.50 = 2000, counted again now that the cutoffs are off. Voxel 1
    // adds nothing because its porosity is null.
    EXPECT_EQ(ledger.Cells(3, 2), "2000.0");
    // A porosity model of other dimensions fails the record; no record left, so the run.
    Save("poro.VnMod", {50});
    // The porosity model now has one node against the solid's two. The log is cleared so that the
    // message below must come from this run.
    log.Lines.clear();
    EXPECT_FALSE(Run_Kept(959));
    EXPECT_TRUE(log.Has("Error: No time-mass solids were processed successfully. Attempted: 1, succeeded: 0."));
}

TEST_F(Time_Solids, VolumeClassesDoNotOverlapAtACutoff)
{
    // 10 sits on the cutoff between classes 1 and 2 and counts in class 1 alone.
    List({{Save("v.VnMod", {10, 7, 3, 12, static_cast<float>(-1e27)}), "m1"}, {Save("w.VnMod", {5}), "m2"}});
    // Odd case and blanks in the title column's header still have to give the ledger heading Date.
    sheet.Add(3, 0, " start DATE ");
    Write_Opt_Double(nullptr, "THRESHOLDS", "CUTOFF_1", 10);
    Write_Opt_Double(nullptr, "THRESHOLDS", "CUTOFF_2", 5);
    Write_Opt_Bool(nullptr, "THRESHOLDS", "SHOW_2", true);
    Write_Opt_String(nullptr, "THRESHOLDS", "TITLE_1", "High");
    Write_Opt_String(nullptr, "THRESHOLDS", "TITLE_2", "Mid");
    Write_Opt_Bool(nullptr, "TIME_VOLUME", "SHOW_NULL", true);
    // Scales the 1000 units of one voxel to 1, so the expected cells are plain voxel counts.
    Write_Opt_Double(nullptr, "TIME_VOLUME", "MULTIPLIER", 0.001);
    Write_Opt_Int(nullptr, "TIME_VOLUME", "DECIMALS", 0);
    ASSERT_TRUE(Run_Kept(912)) << ::testing::PrintToString(log.Lines);
    // In m1 the 10 and 12 fall in High, the 7 in Mid, the null in Undefined, and the 3, below both
    // cutoffs, in no column. In m2 the 5 sits on CUTOFF_2 and counts in Mid.
    const std::vector<std::vector<std::string>> expected = {
        {"Date", "High", "Mid", "Undefined"}, {"m1", "2", "1", "1"}, {"m2", "0", "1", "0"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(ledger.Cells(2 + c, r == 0 ? 0 : r + 1), expected[r][c]) << r << "," << c;
}

TEST_F(Time_Solids, NoUsableSolidIsAnErrorAndNoLedger)
{
    // This file exists and loads, so it passes the check on the list and fails later, when its
    // volume is to be worked out. The last two cases run it twice to look for both messages, the
    // one about the spacing and the closing count.
    const std::string zero = Save("flat.VnMod", {1}, 0);
    struct TCase {
        int command;
        std::vector<std::pair<std::string, std::string>> rows;
        const char* message;
    } cases[] = {
        {959, {}, "Error: No valid solid files were found for time-mass calculations. Accepted file rows: 0."},
        {912, {{project_folder + "gone.VnMod", "x"}},
         "Error: No valid solid files were found for time-volume calculations. Accepted file rows: 0."},
        {912, {{zero, "x"}}, "Error: Solid spacing must be greater than zero for volume-over-time calculations."},
        {912, {{zero, "x"}}, "Error: No time-volume solids were processed successfully. Attempted: 1, succeeded: 0."},
    };
    Write_Opt_Bool(nullptr, "TIME_MASS", "UNIFORM_POROSITY", true);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.message);
        // Empties the list of the previous case, which List would otherwise leave in place when it
        // is given no rows.
        sheet.Clear(4, 6);
        List(c.rows);
        log.Lines.clear();
        // CSV output is switched on so that the missing file proves the ledger was held back, not
        // that nobody asked for it.
        Write_Opt_Bool(nullptr, "LEDGER", "OUTPUT_CSV", true);
        Write_Opt_String(nullptr, Command_Name_Of(c.command, true), "OUTPUT_CSV_FILE", project_folder + "out.csv");
        EXPECT_FALSE(Run(c.command, &sheet));
        EXPECT_TRUE(log.Has(c.message)) << ::testing::PrintToString(log.Lines);
        EXPECT_FALSE(fs::exists(project_folder + "out.csv"));
    }
}
