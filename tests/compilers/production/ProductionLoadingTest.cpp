// The production workspace on the fixture project: each well's accepted months and the
// per-well and regional statistics equal what Python computes from the same database file with
// its sqlite3 module, for BOE factors 0 and 6 and for a date filter whose limits fall on the
// 20th; unknown formations are booked under none and listed; normalised graph loads after a scan
// leave the regional statistics alone.

#include "compilers/production/Production.h"
#include "compilers/production/Production_Object.h"

#include "core/Conversions.h"
#include "settings/Error_List.h"
#include "settings/Settings.h"
#include "tests/common/Python_Check.h"
#include "tests/compilers/production/Production_Fixture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Values below -9.99999e26 print as "nd", the word the Python model prints for None, so a no-data
// double and a missing database value compare equal as text. Seventeen significant digits tell any
// two different doubles apart, so the text comparison is exact and has no tolerance.
std::string G(double v)
{
    if (v < -9.99999e26) return "nd";
    char b[40];
    std::snprintf(b, sizeof b, "%.17g", v);
    return b;
}

// The fields follow the order of line() in the Python model: five leading values, then fourteen
// doubles. The two lists have to change together. The model prints -1 for a row whose formation id
// is None, so No_Formation has to print the same.
std::string Record_Line(const TMonthly_Record& r)
{
    std::string s = std::to_string(r.Strat_Type_Id) + " " + std::to_string(r.Prod_Year) + " " +
                    std::to_string(r.Prod_Month) + " " + G(r.Month_Date) + " " + std::to_string(r.Month_Days);
    for (double v : {r.Month_Oil, r.Oil_Per_Day, r.Month_Gravity, r.Month_Gas, r.Gas_Per_Day, r.Month_BTU, r.BOE_Per_Day,
                     r.Month_Water, r.Water_Per_Day, r.Cum_Days, r.Cum_Oil, r.Cum_Gas, r.Cum_BOE, r.Cum_Water})
        s += " " + G(v);
    return s + "\n";
}

// Names are matched to values by position alone, so the order has to stay that of All() and of
// STATS in the Python model. The loop in Stats_Lines runs to the size of All(), which these
// thirteen names must cover.
const char* const Stat_Names[] = {"Date", "Days", "CDays", "Oil", "COil", "Grav", "Gas",
                                  "CGas", "BTU",  "BOE",  "CBOE",  "H2O", "CH2O"};

// Serves both a well and the region, though the numbers mean different things. A well's population
// counts months that have a value; the model's regional population counts wells and its sum adds
// up their sums. Two wells with oil sums of 10 and 20 give population 2, sum 30 and average 15.
// Formation lines keep the order of s.Formations, which must be the model's order by GValue.
std::string Stats_Lines(const std::string& Who, const TWell_Stats& s)
{
    std::string out;
    const auto all = s.All();
    for (std::size_t i = 0; i < all.size(); ++i)
        out += Who + " " + Stat_Names[i] + " " + std::to_string(all[i]->Pop) + " " + G(all[i]->Min) + " " +
               G(all[i]->Max) + " " + G(all[i]->Sum) + " " + G(all[i]->Avg) + "\n";
    for (const TProduction_Formation& f : s.Formations)
        if (f.Population > 0) out += Who + " formation " + f.Name + " " + std::to_string(f.Population) + "\n";
    return out;
}

// A file that cannot be opened gives an empty string, so a search for expected text in it fails
// the test rather than stopping it.
std::string Read_Text(const std::string& File)
{
    std::ifstream in(File);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The loading rules written out once more, independently, over the stored rows.
const char* const Python_Model = R"PY(
def g(v):
    return 'nd' if v is None else '%.17g' % v

def load(bh, factor, lo, hi):
    cd = co = cg = cb = cw = 0.0
    out = []
    for (name, sid, y, m, d, oil, grav, gas, btu, water) in rows(con, bh):
        date = day15(y, m)
        if lo is not None and (date < lo or date > hi):
            continue
        if d is None or d <= 0:
            continue
        cd += d
        opd = gpd = wpd = None
        boe = 0.0
        if oil is not None:
            opd = oil / d; co += oil; boe = opd
        if gas is not None:
            gpd = gas / d; cg += gas; boe += gpd * factor
        cb += boe
        if water is not None:
            wpd = water / d; cw += water
        out.append(dict(sid=sid if sid is not None else -1, y=y, m=m, date=date, d=d, oil=oil, opd=opd, grav=grav,
                        gas=gas, gpd=gpd, btu=btu, boe=boe, water=water, wpd=wpd, cd=cd, co=co, cg=cg, cb=cb, cw=cw))
    return out

def line(r):
    return ' '.join([str(r['sid']), str(r['y']), str(r['m']), g(r['date']), str(r['d'])] +
                    [g(r[k]) for k in ('oil', 'opd', 'grav', 'gas', 'gpd', 'btu', 'boe', 'water', 'wpd',
                                       'cd', 'co', 'cg', 'cb', 'cw')])

STATS = [('Date', 'date'), ('Days', 'd'), ('CDays', 'cd'), ('Oil', 'opd'), ('COil', 'co'), ('Grav', 'grav'),
         ('Gas', 'gpd'), ('CGas', 'cg'), ('BTU', 'btu'), ('BOE', 'boe'), ('CBOE', 'cb'), ('H2O', 'wpd'),
         ('CH2O', 'cw')]

def stats(recs):
    s = {}
    for name, key in STATS:
        vals = [r[key] for r in recs if r[key] is not None]
        pop, total = len(vals), 0.0
        for v in vals:
            total += v
        s[name] = [pop, min(vals) if vals else 1e27, max(vals) if vals else -1e27, total, total / pop if pop else 0.0]
    return s

def formations(recs):
    counts = {}
    for r in recs:
        counts[r['sid']] = counts.get(r['sid'], 0) + 1
    return counts

def stat_lines(who, s, counts):
    out = [who + ' ' + name + ' ' + str(s[name][0]) + ' ' + ' '.join(g(v) for v in s[name][1:]) for name, _ in STATS]
    for (sid, fname) in con.execute('SELECT StratTypeId, Name FROM StratType ORDER BY GValue'):
        fname = fname.decode() if isinstance(fname, bytes) else fname
        if counts.get(sid, 0) > 0:
            out.append(who + ' formation ' + fname + ' ' + str(counts[sid]))
    return out

def run(factor, lo, hi):
    out = []
    region = {name: [0, 1e27, -1e27, 0.0, 0.0] for name, _ in STATS}
    region_counts = {}
    for (bh, wname) in con.execute('SELECT BhId, Name FROM Location WHERE Enabled = 1 ORDER BY BhId').fetchall():
        recs = load(bh, factor, lo, hi)
        out.append(wname + ' ' + str(len(recs)))
        out += [line(r) for r in recs]
        if not recs:
            continue
        s = stats(recs)
        counts = formations(recs)
        out += stat_lines(wname, s, counts)
        for sid, n in counts.items():
            region_counts[sid] = region_counts.get(sid, 0) + 1
        for name, _ in STATS:
            d = s[name]
            if d[0] == 0:
                continue
            r = region[name]
            r[0] += 1; r[1] = min(r[1], d[1]); r[2] = max(r[2], d[2]); r[3] += d[3]; r[4] = r[3] / r[0]
    out += stat_lines('Region', region, region_counts)
    print('\n'.join(out))
)PY";

// Ours() and Theirs() describe the same database as plain text, one from the workspace and one
// from Python, so a single string comparison covers records, statistics and their order.
class Production_Loading_Test : public Production_Fixture {
protected:
    void SetUp() override
    {
        Production_Fixture::SetUp();
        Open_Database();
    }
    // What the workspace makes of the enabled wells, in the layout of the Python model.
    std::string Ours()
    {
        // One object loads the three wells in turn and then scans, so records or totals left over
        // from the previous well would show up in the next well's lines.
        TProduction p;
        std::string out;
        // The wells have to come in the order of their BhId, because the model lists enabled wells
        // that way.
        for (const auto& [id, name] : {std::pair{w1, "W1"}, std::pair{w2, "W2"}, std::pair{w3, "W3"}}) {
            const bool loaded = p.Load_Single_Well_Data(id, false, true);
            // The count line is written even for a well with no accepted months, while its
            // statistics are skipped below; the model does the same before its continue.
            out += std::string(name) + " " + std::to_string(p.Monthly_Recs()) + "\n";
            EXPECT_EQ(loaded, p.Monthly_Recs() > 0) << name;
            for (int i = 0; i < p.Monthly_Recs(); ++i) {
                p.Load_Monthly_Record(i);
                out += Record_Line(p.Monthly_Record);
            }
            if (loaded) out += Stats_Lines(name, p.Well_Stats);
        }
        // The regional statistics are taken after a full scan, not from the single loads above.
        p.Scan_All_Wells();
        return out + Stats_Lines("Region", p.Regional_Stats);
    }
    // Limits is pasted into the script as two Python arguments, either numbers or "None, None".
    // The model relies on con, rows and day15, so the rows script has to come before it.
    // std::to_string keeps six decimals, which is exact for the factors 0 and 6 but would round a
    // finer one.
    std::string Theirs(double Factor, const std::string& Limits)
    {
        std::string got;
        EXPECT_TRUE(Run_Python(tmp.dir() + "production.py",
                               Production_Rows_Script() + Python_Model + "run(" + std::to_string(Factor) + ", " +
                                   Limits + ")\n",
                               got))
            << got;
        return got;
    }
};

TEST_F(Production_Loading_Test, RecordsAndStatisticsMatchAnOutsideComputation)
{
    REQUIRE_TOOL(VN_PYTHON3);
    struct TCase {
        const char* Name;
        double Factor;
        bool Filter;
    } const cases[] = {{"BOE is oil", 0, false}, {"BOE with gas at 6", 6, false}, {"limits on the 20th", 6, true}};
    // Months are dated on the 15th, so these limits tell a comparison of dates from one of month
    // numbers: February 15 lies before February 20 and is dropped, although February is the month
    // of the lower limit.
    const double low = Encode_Date(2010, 2, 20), high = Encode_Date(2010, 5, 20);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Write_Opt_Double(nullptr, "PRODUCTION", "BOE_CONVERSION_FACTOR", c.Factor);
        Write_Opt_Bool(nullptr, "TIME", "FILTER", c.Filter);
        // The limits are stored in the unfiltered cases too. There the model gets None for both,
        // so the texts agree only if the workspace ignores stored limits while FILTER is off.
        Write_Opt_DateTime(nullptr, "TIME", "MIN_DATE", low);
        Write_Opt_DateTime(nullptr, "TIME", "MAX_DATE", high);
        const std::string limits = c.Filter ? G(low) + ", " + G(high) : "None, None";
        EXPECT_EQ(Ours(), Theirs(c.Factor, limits));
    }
}

TEST_F(Production_Loading_Test, MonthsAreRejectedAndBookedAsTheRulesSay)
{
    Write_Opt_Double(nullptr, "PRODUCTION", "BOE_CONVERSION_FACTOR", 6);
    Error_List_Reset();
    TProduction p;
    ASSERT_TRUE(p.Load_Single_Well_Data(w1, false, true));
    // Alpha Jan, Feb, Apr (March has no days), Beta May, Jun, then the unknown formation.
    ASSERT_EQ(p.Monthly_Recs(), 6);
    std::vector<int> months, formations;
    for (const TMonthly_Record& r : p.Well_Data) {
        months.push_back(r.Prod_Month);
        formations.push_back(r.Strat_Type_Id);
    }
    EXPECT_EQ(months, (std::vector<int>{1, 2, 4, 5, 6, 7}));
    EXPECT_EQ(formations, (std::vector<int>{alpha, alpha, alpha, beta, beta, No_Formation}));
    // The zero-day month moves no total; the gas-only month's BOE is its gas at the factor.
    EXPECT_DOUBLE_EQ(p.Well_Data[2].Cum_Days, 31 + 28 + 30);
    // April has gas but no oil, so the running oil total stays at 190.5.
    EXPECT_DOUBLE_EQ(p.Well_Data[2].Cum_Oil, 100.5 + 90);
    // April's 300.75 of gas over 30 days is 10.025 a day, which at factor 6 makes a BOE of 60.15.
    EXPECT_DOUBLE_EQ(p.Well_Data[2].BOE_Per_Day, 300.75 / 30 * 6);
    EXPECT_EQ(p.Well_Data[2].Oil_Per_Day, Production_No_Data);
    // The unknown row counts in the totals but in no formation's population.
    EXPECT_DOUBLE_EQ(p.Well_Data[5].Cum_Oil, 100.5 + 90 + 40.25 + 30 + 20.5);
    int booked = 0;
    for (const TProduction_Formation& f : p.Well_Stats.Formations) booked += f.Population;
    // Six months were accepted, and the one of unknown formation is booked nowhere, which leaves
    // five.
    EXPECT_EQ(booked, 5);
    // This five has another reason: the row of unknown formation does count here, but April has no
    // oil value.
    EXPECT_EQ(p.Well_Stats.Oil.Pop, 5);
    // The list is reached through a pointer, so the assertion has to stop the test before the
    // entries are read.
    ASSERT_NE(Error_List(), nullptr);
    // Loaded again (as a scan and the map passes do), the well keeps its one line.
    p.Scan_All_Wells();
    EXPECT_EQ(Error_List()->List, (std::vector<std::string>{"Lost Sand not recognized within W1 production data listing."}));
    Error_List_Reset();
    // Day 15 against limits on the 20th: February falls below, May inside.
    Write_Opt_Bool(nullptr, "TIME", "FILTER", true);
    Write_Opt_DateTime(nullptr, "TIME", "MIN_DATE", Encode_Date(2010, 2, 20));
    Write_Opt_DateTime(nullptr, "TIME", "MAX_DATE", Encode_Date(2010, 5, 20));
    // The same object follows the changed options, so the filter is read at load time and not when
    // the object is built. March still falls out for its missing days, and June 15 lies past May
    // 20.
    ASSERT_TRUE(p.Load_Single_Well_Data(w1, false, true));
    months.clear();
    for (const TMonthly_Record& r : p.Well_Data) months.push_back(r.Prod_Month);
    EXPECT_EQ(months, (std::vector<int>{4, 5}));
    // The filter goes off again so that the 2010 limits play no part in the next well.
    Write_Opt_Bool(nullptr, "TIME", "FILTER", false);
    // A month of neither oil nor gas has BOE 0, not no-data.
    ASSERT_TRUE(p.Load_Single_Well_Data(w3, false, true));
    EXPECT_EQ(p.Well_Data.back().Prod_Month, 6);
    EXPECT_EQ(p.Well_Data.back().BOE_Per_Day, 0);
    Error_List_Reset();
}

TEST_F(Production_Loading_Test, WellsByNameAndErrors)
{
    // A month that forms no date is rejected and listed.
    Add_Month(w2, alpha, {2010, 13, 31, 7, {}, {}, {}, {}});
    Error_List_Reset();
    TProduction p;
    EXPECT_TRUE(p.Load_Single_Well_Data(std::string("W2"), false, true));
    EXPECT_EQ(p.Well_ID, "W2");
    // The row for month 13 carries days and oil, yet it is not among the three accepted months; it
    // leaves its trace in the error list instead.
    EXPECT_EQ(p.Monthly_Recs(), 3);
    ASSERT_NE(Error_List(), nullptr);
    EXPECT_EQ(Error_List()->List, (std::vector<std::string>{"W2: a production row of Alpha Sand has no valid year and month."}));
    Error_List_Reset();
    // Disabled or missing: false at once.
    EXPECT_FALSE(p.Load_Single_Well_Data(std::string("W4"), false, false));
    EXPECT_FALSE(p.Load_Single_Well_Data(std::string("Nowhere"), false, false));
    // Record indexes start at 0, so the count itself is the first index out of range, whatever
    // number of records the failed loads have left.
    EXPECT_THROW(p.Load_Monthly_Record(p.Monthly_Recs()), EArgumentOutOfRangeException);
    // A well whose rows are all rejected warns unless silent.
    Write_Opt_Bool(nullptr, "TIME", "FILTER", true);
    Write_Opt_DateTime(nullptr, "TIME", "MIN_DATE", Encode_Date(2020, 1, 1));
    Write_Opt_DateTime(nullptr, "TIME", "MAX_DATE", Encode_Date(2020, 12, 31));
    ASSERT_NE(Devavu, nullptr);
    // The last argument is the silent switch. It is false here, so that the warning reaches the
    // log read on the next line.
    EXPECT_FALSE(p.Load_Single_Well_Data(w2, false, false));
    EXPECT_NE(Read_Text(tmp.dir() + "config/Vantrel_Log.txt").find("WARNING: No data was found."), std::string::npos);
    // The scan names the wells without accepted months.
    EXPECT_TRUE(p.Scan_All_Wells());
    EXPECT_NE(Devavu->Memo_Text().find("W1- NO DATA"), std::string::npos) << Devavu->Memo_Text();
    EXPECT_EQ(p.Regional_Stats.Oil.Pop, 0);
}

TEST_F(Production_Loading_Test, NormalisedLoadsAfterAScanKeepTheRegionalCounts)
{
    // The option has to be stored before the object is built, as the object is checked for it
    // straight after construction.
    Write_Opt_Bool(nullptr, "PRODUCTION", "REGIONAL_NORMALIZATION", true);
    TProduction_Object o(548, nullptr);
    ASSERT_TRUE(o.Regional_Normalization);
    // Before any scan a normalised load merges the well.
    ASSERT_TRUE(o.Load_Well("W2", true));
    EXPECT_EQ(o.Production.Regional_Stats.COil.Pop, 1);
    // The population becomes 3 and not 4, so the scan starts the region afresh instead of adding
    // to the W2 merged above.
    o.Production.Scan_All_Wells();
    // This is a copy, so the later loads cannot change the values they are compared with.
    const TWell_Stats_Type before = o.Production.Regional_Stats.COil;
    EXPECT_EQ(before.Pop, 3);
    // If these loads still merged, the three wells would be counted a second time and the
    // population would rise to 6.
    for (const char* well : {"W1", "W2", "W3"}) ASSERT_TRUE(o.Load_Well(well, true));
    EXPECT_EQ(o.Production.Regional_Stats.COil.Pop, before.Pop);
    EXPECT_EQ(o.Production.Regional_Stats.COil.Sum, before.Sum);
    // Addresses are compared, because equal numbers would not show which of the two sets of
    // statistics the graph takes its range from.
    EXPECT_EQ(&o.Graph_Range(), &o.Production.Regional_Stats);
    Write_Opt_Bool(nullptr, "PRODUCTION", "REGIONAL_NORMALIZATION", false);
    TProduction_Object plain(548, nullptr);
    EXPECT_EQ(&plain.Graph_Range(), &plain.Production.Well_Stats);
}

}  // namespace
