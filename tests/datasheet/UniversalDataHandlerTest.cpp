// Downhole data as point sets on a fixture project of two boreholes: duplicates of I- and
// P-data, the resampling methods at gaps and ends, the extraction types with ties, empty
// boreholes, T-data dates, a borehole without a path, and the filtering report.

#include "datasheet/Universal_Data_Handler.h"

#include "boreholes/Worm.h"
#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Settings.h"
#include "tests/database/DmfTestEnv.h"

#include <fstream>

namespace {

class DataHandlers : public DmfFixture {
protected:
    void SetUp() override
    {
        DmfFixture::SetUp();
        // Two vertical holes on one collar: their paths coincide.
        b1 = AddBorehole("B-1", 1000, 2000, 100, 10);
        b2 = AddBorehole("B-2", 1000, 2000, 100, 10);
        Sql("INSERT INTO IntervalType (IntervalTypeId, Name) VALUES (1, 'Gamma');"
            "INSERT INTO PointType (PointTypeId, Name) VALUES (1, 'Cond');"
            "INSERT INTO TmIntervalType (TmIntervalTypeId, Name) VALUES (1, 'Level');");
    }
    void Intervals(int bh, const std::string& rows) { Insert("Interval (BhId, IntervalTypeId, Depth1, Depth2, Value)", bh, rows); }
    void Points(int bh, const std::string& rows) { Insert("Point (BhId, PointTypeId, Depth, Value)", bh, rows); }
    // Rows "(a, b, ...), ..." of type 1 of the borehole.
    void Insert(const std::string& into, int bh, const std::string& rows)
    {
        std::string values, sep;
        for (const std::string& r : Split(rows)) {
            values += sep + "(" + std::to_string(bh) + ", 1, " + r + ")";
            sep = ", ";
        }
        Sql("INSERT INTO " + into + " VALUES " + values);
    }
    static std::vector<std::string> Split(const std::string& rows)
    {
        std::vector<std::string> out;
        for (std::size_t at = rows.find('('); at != std::string::npos; at = rows.find('(', at + 1))
            out.push_back(rows.substr(at + 1, rows.find(')', at) - at - 1));
        return out;
    }
    // "borehole:depth=value" per row; depth D3.
    std::string Text(const TParticles& p) const
    {
        std::string out;
        for (int i = 0; i < p.Population; ++i)
            out += (out.empty() ? "" : " ") + std::string(p.ID.Dat[i] == b1 ? "1" : "2") + ":" + Float_To_Invariant_Text(p.D3.Dat[i]) + "=" +
                   Float_To_Invariant_Text(std::round(p.G.Dat[i] * 1e6) / 1e6);
        return out;
    }
    template <class H>
    std::unique_ptr<H> Run(TParticle_Type kind, const std::function<void(H&)>& setup = {}, bool expect = true)
    {
        auto h = std::make_unique<H>();
        h->All_Logs = ibhAll;
        if (setup) setup(*h);
        EXPECT_EQ(h->Process(kind, nullptr), expect);
        return h;
    }
    static TG_Filter Resampling(int method, double step, bool distance = false, double cutoff = 0, bool bogus = false, double bogus_value = 0)
    {
        TG_Filter f;
        f.resample = true;
        f.resample_method = method;
        f.resample_interval = step;
        f.distance_filter = distance;
        f.distance_filter_cutoff = cutoff;
        f.add_bogus_values = bogus;
        f.bogus_value = bogus_value;
        return f;
    }
    int b1 = 0, b2 = 0;
};

}  // namespace

TEST_F(DataHandlers, IDataDuplicatesWithAndWithoutTheSetting)
{
    Intervals(b1, "(0, 2, 5), (0, 2, 7), (2, 4, 3)");
    Open();
    auto kept = Run<TIData_Handler>(IData_Particles);
    EXPECT_EQ(Text(kept->Particles), "1:1=5 1:1=7 1:3=3");
    EXPECT_EQ(kept->duplicates, 0);
    EXPECT_EQ(kept->Particles.G.Title, "G (Gamma)");

    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "REMOVE_DUPLICATES", true);
    TSuperGrid ledger;
    auto removed = Run<TIData_Handler>(IData_Particles, [&](TIData_Handler& h) {
        h.Create_Report = true;
        h.Ledger = &ledger;
    });
    EXPECT_EQ(Text(removed->Particles), "1:1=5 1:3=3") << "the first of the pair stays";
    EXPECT_EQ(removed->duplicates, 1);
    ASSERT_TRUE(removed->error_file);
    EXPECT_EQ(*removed->error_file, std::vector<std::string>{"Duplicate Point Removed: Borehole ID = B-1.  Depth1 = 0.00"});
    const TParticle p = removed->Particles.Get_Particle(0);
    EXPECT_EQ(p.Z1, 100);
    EXPECT_EQ(p.Z2, 98);
    EXPECT_EQ(p.Z3, 99);
    EXPECT_EQ(p.X3, 1000);
}

TEST_F(DataHandlers, PDataDuplicatesOnlyAcrossBoreholesWithTheSpatialFilterOn)
{
    Points(b1, "(5, 1), (5, 2)");
    Points(b2, "(5, 3), (6, 4)");
    Open();
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "REMOVE_DUPLICATES", true);
    auto off = Run<TPData_Handler>(PData_Particles);
    EXPECT_EQ(Text(off->Particles), "1:5=1 1:5=2 2:5=3 2:6=4") << "the spatial filter is off";
    EXPECT_EQ(off->duplicates, 0);

    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "ACTIVE", true);
    TSuperGrid ledger;
    auto on = Run<TPData_Handler>(PData_Particles, [&](TPData_Handler& h) {
        h.Create_Report = true;
        h.Ledger = &ledger;
    });
    EXPECT_EQ(Text(on->Particles), "1:5=1 1:5=2 2:6=4") << "one borehole's equal points both stay";
    EXPECT_EQ(on->duplicates, 1);

    std::vector<std::string> rows;
    for (int r = 0; r < ledger.RowCount(); ++r) rows.push_back(ledger.Cells(2, r) + "|" + ledger.Cells(3, r));
    const std::string i3 = "\xC2\xA0\xC2\xA0\xC2\xA0", i6 = i3 + i3, i9 = i6 + i3;
    const std::vector<std::string> expected = {i3 + "Spatial (XYZ) Filtering|True", i6 + "X (Easting) Filter|False", i9 + "Minimum X|0.0",
                                               i9 + "Maximum X|0.0", i6 + "Y (Northing) Filter|False"};
    auto at = std::search(rows.begin(), rows.end(), expected.begin(), expected.end());
    EXPECT_NE(at, rows.end()) << "the range rows follow the switch";
    auto notes = std::find(rows.begin(), rows.end(), "Errors/Warnings|1");
    ASSERT_NE(notes, rows.end());
    EXPECT_EQ(*(notes + 1), "Duplicate Point Removed: Borehole ID = B-2|");
}

TEST_F(DataHandlers, IDataResamplingInGapsWithTheDistanceFilterOffAndOn)
{
    Intervals(b1, "(0, 2, 5), (8, 10, 7)");
    Open();
    struct Case {
        const char* what;
        TG_Filter filter;
        const char* rows;
        int interpolated, bogus;
    } cases[] = {
        {"no bogus values", Resampling(0, 1), "1:0.5=5 1:1.5=5 1:8.5=7 1:9.5=7", 4, 0},
        {"every gap depth bogus", Resampling(0, 1, false, 0, true, -99),
         "1:0.5=5 1:1.5=5 1:2.5=-99 1:3.5=-99 1:4.5=-99 1:5.5=-99 1:6.5=-99 1:7.5=-99 1:8.5=7 1:9.5=7", 4, 6},
        {"only gap depths near an interval end", Resampling(0, 1, true, 1, true, -99), "1:0.5=5 1:1.5=5 1:2.5=-99 1:7.5=-99 1:8.5=7 1:9.5=7", 4, 2},
        {"inverse distance within the cutoff", Resampling(1, 5, true, 1, true, -99), "1:2.5=-99 1:7.5=-99", 0, 2},
        {"inverse distance over all intervals", Resampling(1, 5), "1:2.5=5.024281 1:7.5=6.975719", 2, 0},
        {"half a step beyond the total depth", Resampling(0, 30, false, 0, true, -99), "1:15=-99", 0, 1},
        {"an unknown method", Resampling(7, 1), "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto h = Run<TIData_Handler>(IData_Particles, [&](TIData_Handler& x) { x.G_Filter = c.filter; });
        EXPECT_EQ(Text(h->Particles), c.rows);
        EXPECT_EQ(h->interpolated_points, c.interpolated);
        EXPECT_EQ(h->bogus_points, c.bogus);
    }
}

TEST_F(DataHandlers, PDataResamplingMethods)
{
    Points(b1, "(2, 10), (6, 20), (7, -3), (8, 20)");
    Open();
    struct Case {
        const char* what;
        TG_Filter filter;
        const char* rows;
    } cases[] = {
        {"linear: first value before, previous value after", Resampling(3, 2), "1:0=10 1:2=10 1:4=15 1:6=20 1:8=20 1:10=20"},
        {"spline: negative values become 0", Resampling(2, 1), ""},
        {"nearest sample, far ones left out", Resampling(0, 4, true, 1), "1:2=10 1:6=20"},
        {"nearest sample, far ones bogus", Resampling(0, 4, true, 1, true, -1), "1:2=10 1:6=20 1:10=-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto h = Run<TPData_Handler>(PData_Particles, [&](TPData_Handler& x) { x.G_Filter = c.filter; });
        if (c.filter.resample_method == 2) {
            ASSERT_EQ(h->Particles.Population, 7) << "2 .. 8 by 1";
            for (int i = 0; i < h->Particles.Population; ++i) EXPECT_GE(h->Particles.G.Dat[i], 0) << i;
            EXPECT_EQ(h->Particles.G.Dat[5], 0) << "the -3 at 7";
            EXPECT_EQ(h->Particles.G.Dat[0], 10);
            EXPECT_EQ(h->interpolated_points, 0);
            continue;
        }
        EXPECT_EQ(Text(h->Particles), c.rows);
    }
}

TEST_F(DataHandlers, InverseDistanceGivesAnExactHitNoLessWeightThanANearSample)
{
    Points(b1, "(2, 10), (2.0001, 20)");
    Intervals(b1, "(1, 3, 10), (1.0001, 3.0001, 20)");
    Open();
    auto p = Run<TPData_Handler>(PData_Particles, [&](TPData_Handler& x) { x.G_Filter = Resampling(1, 4); });
    EXPECT_EQ(Text(p->Particles), "1:2=15 1:6=15.000125 1:10=15.000063");
    auto i = Run<TIData_Handler>(IData_Particles, [&](TIData_Handler& x) { x.G_Filter = Resampling(1, 4); });
    EXPECT_EQ(Text(i->Particles).substr(0, 8), "1:2=15 1");
}

TEST_F(DataHandlers, ExtractionTypesTiesAndEmptyBoreholes)
{
    Intervals(b1, "(0, 1, 2), (1, 2, 5), (2, 3, 2), (3, 4, 5)");
    Points(b1, "(1, 4), (2, 1), (3, 1), (4, 4)");
    Open();
    struct Case {
        T_GValue_Extraction_Type type;
        const char* idata;
        const char* pdata;
    } cases[] = {
        {extract_all_g_data, "1:0.5=2 1:1.5=5 1:2.5=2 1:3.5=5", "1:1=4 1:2=1 1:3=1 1:4=4"},
        {extract_low_g_data, "1:0.5=2", "1:2=1"},
        {extract_high_g_data, "1:1.5=5", "1:1=4"},
        {extract_sum_g_data, "1:1=14", "1:4=10"},
        {extract_average_g_data, "1:1=3.5", "1:4=2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto i = Run<TIData_Handler>(IData_Particles, [&](TIData_Handler& h) { h.extraction_type = c.type; });
        EXPECT_EQ(Text(i->Particles), c.idata) << "B-2 has no rows and adds none";
        auto p = Run<TPData_Handler>(PData_Particles, [&](TPData_Handler& h) { h.extraction_type = c.type; });
        EXPECT_EQ(Text(p->Particles), c.pdata);
    }
    // The summed interval runs from the lowest row's top to the highest row's base.
    auto sum = Run<TIData_Handler>(IData_Particles, [&](TIData_Handler& h) { h.extraction_type = extract_sum_g_data; });
    const TParticle s = sum->Particles.Get_Particle(0);
    EXPECT_EQ(s.D1, 0);
    EXPECT_EQ(s.D2, 2);
    EXPECT_EQ(s.Z1, 99.5);
    EXPECT_EQ(s.Z2, 98.5);
    EXPECT_EQ(s.Z3, 99);

    // Resampling forces all rows, with the warning.
    auto forced = Run<TIData_Handler>(IData_Particles, [&](TIData_Handler& h) {
        h.extraction_type = extract_low_g_data;
        h.G_Filter = Resampling(0, 2);
    });
    EXPECT_EQ(forced->extraction_type, extract_all_g_data);
    EXPECT_EQ(Text(forced->Particles), "1:1=2 1:3=2") << "each depth takes the first interval holding it, ends included";
}

TEST_F(DataHandlers, TimeDataKeepNullDatesAndAveragesDropTheDate)
{
    Redefine(db, "TmInterval", "\"SampleDate\" DATETIME NOT NULL", "\"SampleDate\" DATETIME NULL");
    Sql("INSERT INTO TmInterval (BhId, TmIntervalTypeId, Depth1, Depth2, SampleDate, Value) VALUES (" + std::to_string(b1) +
        ", 1, 0, 2, '2020-01-02 00:00:00', 4), (" + std::to_string(b1) + ", 1, 2, 4, NULL, 6)");
    Open();
    auto all = Run<TIData_Handler>(TData_Particles);
    EXPECT_TRUE(all->consider_time);
    ASSERT_EQ(all->Particles.Population, 2);
    EXPECT_EQ(all->Particles.Time.Dat[0], Encode_Date(2020, 1, 2));
    EXPECT_EQ(all->Particles.Time.Dat[1], -1e27) << "a null date stays as no-data";
    EXPECT_EQ(all->Particles.G.Title, "G (Level)");

    auto avg = Run<TIData_Handler>(TData_Particles, [](TIData_Handler& h) { h.extraction_type = extract_average_g_data; });
    EXPECT_EQ(Text(avg->Particles), "1:2=5") << "from the lowest row's top to the highest row's base";
    EXPECT_FALSE(avg->Particles.Time.Defined);

    // The time filter's range reaches the query, and the report shows it.
    Write_Opt_Bool(nullptr, "TIME", "FILTER", true);
    Write_Opt_DateTime(nullptr, "TIME", "MIN_DATE", Encode_Date(2020, 1, 1));
    Write_Opt_DateTime(nullptr, "TIME", "MAX_DATE", Encode_Date(2020, 1, 3));
    TSuperGrid ledger;
    auto dated = Run<TIData_Handler>(TData_Particles, [&](TIData_Handler& h) {
        h.Create_Report = true;
        h.Ledger = &ledger;
    });
    EXPECT_EQ(Text(dated->Particles), "1:1=4") << "an undated row is outside a date range";
    std::vector<std::string> cells;
    for (int r = 0; r < ledger.RowCount(); ++r) cells.push_back(ledger.Cells(2, r) + "|" + ledger.Cells(3, r));
    const std::string ind = "\xC2\xA0\xC2\xA0\xC2\xA0";
    for (const std::string& row : {ind + "Date/Time Filtering|True", ind + ind + "Include Time|False",
                                   ind + ind + "Minimum Date/Time|" + Date_To_Text(Encode_Date(2020, 1, 1), User_Format)})
        EXPECT_NE(std::find(cells.begin(), cells.end(), row), cells.end()) << row;

    auto ida = Run<TIData_Handler>(IData_Particles);
    EXPECT_EQ(ida->Particles.Population, 0) << "T-data rows are not I-data";
}

TEST_F(DataHandlers, ABoreholeWithoutAPathFailsTheRun)
{
    Points(b1, "(1, 4)");
    EXPECT_FALSE(TPData_Handler().Process(PData_Particles, nullptr)) << "the module is not connected";
    Open();
    Set_Units(Linear_Centimeters, XY_UTM_Meters, XY_UTM_Meters);
    dialogs.Expect(TDialogKind::dkTask, "Invalid units (Centimeters)", mrOk).Expect(TDialogKind::dkTask, "Invalid units (Centimeters)", mrOk);
    auto h = Run<TPData_Handler>(PData_Particles, {}, false);
    dialogs.Verify();
    EXPECT_EQ(h->Particles.Population, 0);
    std::ifstream in(tmp.dir() + "config/Vantrel_Log.txt");
    const std::string run_log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(run_log.find("WARNING: Unable to create borehole path for \"B-1\". P-data extraction skipped."), std::string::npos) << run_log;
    EXPECT_NE(run_log.find("for \"B-2\""), std::string::npos) << "the run goes on";

    Set_Units(Linear_Meters, XY_UTM_Meters, XY_UTM_Meters);
    dialogs.Expect(TDialogKind::dkTask, "The resampling interval must be greater than 0.", mrOk);
    auto no_step = Run<TPData_Handler>(PData_Particles, [&](TPData_Handler& x) { x.G_Filter = Resampling(3, 0); }, false);
    dialogs.Verify();
    EXPECT_EQ(no_step->Particles.Population, 0) << "a zero step would never end";

    auto report_without_ledger = std::make_unique<TPData_Handler>();
    report_without_ledger->Create_Report = true;
    EXPECT_FALSE(report_without_ledger->Process(PData_Particles, nullptr));
}

TEST_F(DataHandlers, CurrentBoreholeByNameAndTheReport)
{
    Intervals(b1, "(0, 2, 5), (0, 2, 6)");
    Intervals(b2, "(0, 2, 9)");
    Open();
    Write_Opt_Bool(nullptr, "SPATIAL_FILTER", "REMOVE_DUPLICATES", true);
    Write_Opt_String(nullptr, "IDATA_STATS", "PRIMARY_TITLE", "Gamma report");
    TSuperGrid ledger;
    auto h = Run<TIData_Handler>(IData_Particles, [&](TIData_Handler& x) {
        x.All_Logs = ibhCurrent;
        x.log_name = "B-2";
        x.Create_Report = true;
        x.Ledger = &ledger;
    });
    EXPECT_EQ(Text(h->Particles), "2:1=9");

    std::vector<std::string> lines;
    for (int r = 0; r < ledger.RowCount(); ++r) {
        std::string line = ledger.Cells(2, r);
        if (!ledger.Cells(3, r).empty()) line += " | " + ledger.Cells(3, r);
        if (!line.empty()) lines.push_back(line);
    }
    const std::string nb = "\xC2\xA0";
    auto has = [&](const std::string& l) { return std::find(lines.begin(), lines.end(), l) != lines.end(); };
    EXPECT_TRUE(has("Gamma report" + nb));
    EXPECT_TRUE(has("Track | Gamma"));
    EXPECT_TRUE(has(nb + nb + nb + "Spatial (XYZ) Filtering | Disabled"));
    EXPECT_TRUE(has(nb + nb + nb + "Remove Duplicates | True"));
    EXPECT_TRUE(has(nb + nb + nb + "G-Value Filtering | Disabled"));
    EXPECT_TRUE(has(nb + nb + nb + "Z-Max | 99.0"));
    EXPECT_TRUE(has(nb + nb + nb + "Population | 1"));
    EXPECT_TRUE(has("Errors/Warnings | None"));
    EXPECT_FALSE(has(nb + nb + nb + "Date/Time Filtering | Disabled")) << "T-data only";

    // A caller's path of the one borehole: its placement, not the database's.
    TWorm path(1, 10);
    path.SetBhId(b1);
    path.Convert_Worm(1, {0, 0, 50}, 0);
    TIData_Handler given;
    given.All_Logs = ibhCurrent;
    EXPECT_TRUE(given.Process(IData_Particles, &path));
    EXPECT_EQ(Text(given.Particles), "1:1=5") << "the duplicate still goes";
    EXPECT_EQ(given.Particles.Get_Particle(0).Z3, 49);

    auto missing = Run<TIData_Handler>(IData_Particles, [&](TIData_Handler& x) {
        x.All_Logs = ibhCurrent;
        x.log_name = "nope";
    });
    EXPECT_EQ(missing->Particles.Population, 0);
}
