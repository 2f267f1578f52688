// Composite pages read from the project database: the window of geometry rows and its has-more
// answer, exact grouping of depths, values finding their row, the refusals, cancelling; then the
// same page loaded off the main thread, where only the latest request is delivered and a loader
// destroyed mid-query stops at once.

#include "tests/database/DownholeTestEnv.h"

#include "database/BoreholeManagerPageAsyncLoader.h"
#include "database/BoreholeManagerPageLoader.h"
#include "platform/ClientDataSet.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>

namespace {

class PageLoader : public DownholeFixture {
protected:
    void SetUp() override
    {
        DownholeFixture::SetUp();
        Sql("INSERT INTO IntervalType (IntervalTypeId, Name, Units, SortOrder) VALUES (12, 'Gamma', 'cps', 1); "
            "INSERT INTO ITextType (ITextTypeId, Name, SortOrder) VALUES (4, 'Rock', 1); "
            "INSERT INTO PointType (PointTypeId, Name, SortOrder) VALUES (1, 'Temp', 1)");
        Open();
    }
    // Interval rows i .. i+1 with value 2i for i in [from, to).
    void Intervals(int from, int to)
    {
        Sql("WITH RECURSIVE n(i) AS (SELECT " + std::to_string(from) + " UNION ALL SELECT i + 1 FROM n WHERE i + 1 < " +
            std::to_string(to) + ") INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) SELECT " + std::to_string(bh) +
            ", 12, i, i + 1, 2 * i FROM n");
    }
    static std::unique_ptr<TBoreholeManagerPage> Logs(bool withText = true)
    {
        auto p = std::make_unique<TBoreholeManagerPage>(1, bmpkInterval, "Logs", 1, true);
        p->Columns().push_back(std::make_unique<TBoreholeManagerColumn>(bmcsIData, 12, "Gamma", "cps", 1));
        if (withText) p->Columns().push_back(std::make_unique<TBoreholeManagerColumn>(bmcsIText, 4, "Rock", "", 2));
        return p;
    }
};

std::string Cell(const TField& f)
{
    if (f.IsNull()) return "-";
    if (f.DataType() == ftFloat) {
        char b[32];
        std::snprintf(b, sizeof b, "%.15g", f.AsFloat());
        return b;
    }
    return f.AsString();
}

// "top-base:gamma/rock" per row, rows joined by " ".
std::string Dump(TClientDataSet& d)
{
    std::string r;
    for (d.First(); !d.Eof(); d.Next()) {
        if (!r.empty()) r += " ";
        r += Cell(d.FieldByName("Depth1")) + "-" + Cell(d.FieldByName("Depth2")) + ":" + Cell(d.FieldByName("BM_IData_12"));
        if (const TField* t = d.FindField("BM_IText_4")) r += "/" + Cell(*t);
    }
    return r;
}

// Holds the worker's statement at its first progress step until the loader's interrupt is
// pending, so that catching the query mid-way needs no clock.
struct TStatementGate {
    std::thread::id main;
    std::atomic<bool> counting{false}, armed{false}, started{false}, released{false}, gaveUp{false};
    std::atomic<int> fullSteps{0}, stepsAfterRelease{0};
} gate;

// Parsing on a connection whose statement is running fails while an interrupt is pending.
bool Interrupt_Pending(sqlite3* db)
{
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v2(db, "SELECT 1", -1, &s, nullptr);
    sqlite3_finalize(s);
    return rc == SQLITE_INTERRUPT;
}

int Count_Progress(void*)
{
    ++gate.fullSteps;
    return 0;
}

int Gate_Progress(void* db)
{
    if (gate.released) {
        ++gate.stepsAfterRelease;
        return 0;
    }
    gate.started = true;
    gate.started.notify_all();
    // Only a safety net for a loader that never interrupts; the check does not depend on it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (!Interrupt_Pending(static_cast<sqlite3*>(db))) {
        if (std::chrono::steady_clock::now() > giveUp) {
            gate.gaveUp = true;
            break;
        }
        std::this_thread::yield();
    }
    gate.released = true;
    return 0;
}

int Gate_Entry(sqlite3* db, const char**, const sqlite3_api_routines*)
{
    if (gate.counting) sqlite3_progress_handler(db, 1000, Count_Progress, nullptr);
    if (gate.armed && std::this_thread::get_id() != gate.main) {
        gate.armed = false;
        sqlite3_progress_handler(db, 1000, Gate_Progress, db);
    }
    return SQLITE_OK;
}

}  // namespace

TEST_F(PageLoader, WindowsGroupingAndValuesFollowTheGeometryRows)
{
    struct TCase {
        const char* what;
        std::function<void()> data;
        int offset, pageSize;
        bool text;
        std::string rows;   // empty: not compared, count instead
        int count;
        bool hasMore;
    };
    const std::string b = std::to_string(bh);
    const TCase cases[] = {
        {"200 geometries fill a window of 200 exactly", [&] { Intervals(0, 200); }, 0, 200, false, "", 200, false},
        {"a 201st geometry is fetched, not kept, and says more follow", [&] { Intervals(0, 201); }, 0, 200, false, "", 200, true},
        {"a window from an offset", [&] { Intervals(0, 5); }, 3, 2, false, "3-4:6 4-5:8", 2, false},
        {"every row without a window", [&] { Intervals(0, 5); }, 0, 0, false, "", 5, false},
        {"depths 10 and 10.000000000001 are two rows",
         [&] {
             Sql("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + b + ", 12, 10, 11, 1), (" + b +
                 ", 12, 10.000000000001, 11, 2)");
         },
         0, 200, false, "10-11:1 10.000000000001-11:2", 2, false},
        {"one interval in two tables is one row with both values",
         [&] {
             Sql("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + b + ", 12, 1, 2, 5); " +
                 "INSERT INTO IText (BhId, ITextTypeId, Depth1, Depth2, Value) VALUES (" + b + ", 4, 1, 2, 'sand')");
         },
         0, 200, true, "1-2:5/sand", 1, false},
        {"a value on a geometry of the next window is skipped",
         [&] {
             Sql("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + b + ", 12, 1, 2, 5), (" + b +
                 ", 12, 1, 3, 6); INSERT INTO IText (BhId, ITextTypeId, Depth1, Depth2, Value) VALUES (" + b + ", 4, 1, 3, 'clay')");
         },
         0, 1, true, "1-2:5/-", 1, true},
        {"the later of two records of one type fills the cell",
         [&] {
             Sql("INSERT INTO Interval (IntervalId, BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (50, " + b + ", 12, 1, 2, 7), (40, " +
                 b + ", 12, 1, 2, 8)");
         },
         0, 200, false, "1-2:7", 1, false},
        {"another borehole's rows stay out",
         [&] {
             const int other = AddBorehole("B-2", 0, 0, 0, 10);
             Sql("INSERT INTO Interval (BhId, IntervalTypeId, Depth1, Depth2, Value) VALUES (" + std::to_string(other) + ", 12, 1, 2, 5)");
         },
         0, 200, false, "", 0, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        Sql("DELETE FROM Interval; DELETE FROM IText");
        c.data();
        bool more = !c.hasMore;
        auto d = TBoreholeManagerPageLoader(&dm->dmConnection).Load(Logs(c.text).get(), bh, c.offset, c.pageSize, more);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->RecordCount(), c.count);
        if (!c.rows.empty()) EXPECT_EQ(Dump(*d), c.rows);
        EXPECT_EQ(more, c.hasMore);
    }
    // The ids of the records behind the cells, and what a window keeps of the coordinates.
    Sql("DELETE FROM Interval; INSERT INTO Interval (IntervalId, BhId, IntervalTypeId, Depth1, Depth2, Value, X1) VALUES (77, " + b +
        ", 12, 1, 2, 5, 1000)");
    bool more = false;
    auto windowed = TBoreholeManagerPageLoader(&dm->dmConnection).Load(Logs().get(), bh, 0, 10, more);
    EXPECT_EQ(windowed->FieldByName("BM_IData_12_Id").AsInteger(), 77);
    EXPECT_TRUE(windowed->FieldByName("BM_IText_4_Id").IsNull());
    EXPECT_EQ(windowed->FieldByName("X1").AsFloat(), 1000);
    EXPECT_EQ(windowed->FieldByName("BhId").AsInteger(), bh);
    auto all = TBoreholeManagerPageLoader(&dm->dmConnection).Load(Logs().get(), bh, 0, 0, more);
    EXPECT_TRUE(all->FieldByName("X1").IsNull()) << "without a window the coordinates are not read";
}

TEST_F(PageLoader, TheTableHasThePagesLayoutAndEveryFieldReadOnly)
{
    bool more = true;
    TBoreholeManagerPage empty(2, bmpkPoint, "Empty", 1, true);
    auto none = TBoreholeManagerPageLoader(&dm->dmConnection).Load(&empty, bh, 0, 200, more);
    EXPECT_EQ(none->RecordCount(), 0);
    EXPECT_FALSE(more);
    std::string names;
    for (const auto& f : none->Fields()) names += f->FieldName() + " ";
    EXPECT_EQ(names, "BhId Depth X Y Z ");

    auto d = TBoreholeManagerPageLoader(&dm->dmConnection).Load(Logs().get(), bh, 0, 200, more);
    names.clear();
    for (const auto& f : d->Fields()) {
        names += f->FieldName() + (f->Visible() ? "" : "*") + " ";
        EXPECT_TRUE(f->ReadOnly()) << f->FieldName();
    }
    EXPECT_EQ(names, "BhId* Depth1 Depth2 X1* Y1* Z1* X2* Y2* Z2* BM_IData_12 BM_IData_12_Id* BM_IText_4 BM_IText_4_Id* ");
    EXPECT_EQ(d->FieldByName("Depth1").DisplayLabel(), "Top Depth");
    EXPECT_EQ(d->FieldByName("Depth2").DisplayLabel(), "Base Depth");
    EXPECT_EQ(d->FieldByName("BM_IData_12").DisplayLabel(), "Gamma (cps)");
    EXPECT_EQ(d->FieldByName("BM_IText_4").DisplayLabel(), "Rock");
    EXPECT_EQ(d->FieldByName("BM_IText_4").DataType(), ftWideString);
    EXPECT_EQ(d->FieldByName("BM_IText_4").Size(), 255);
    EXPECT_EQ(d->FieldByName("BM_IData_12").DisplayWidth(), 10);

    TBoreholeManagerPage time(3, bmpkTime, "Samples", 1, true);
    time.Columns().push_back(std::make_unique<TBoreholeManagerColumn>(bmcsTData, 1, "Level", "", 1));
    auto t = TBoreholeManagerPageLoader(&dm->dmConnection).Load(&time, bh, 0, 200, more);
    EXPECT_EQ(t->FieldByName("SampleDate").DataType(), ftDateTime);
    EXPECT_EQ(t->FieldByName("SampleDate").DisplayLabel(), "Sample Date");
}

TEST_F(PageLoader, RefusalsComeInTheirOrderBeforeAnyQuery)
{
    TBoreholeManagerPageLoader loader(&dm->dmConnection);
    bool more = false;
    const auto page = Logs();
    auto message = [&](const std::function<void()>& f) -> std::string {
        try {
            f();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_THROW(TBoreholeManagerPageLoader(nullptr), EArgumentNilException);
    EXPECT_THROW(loader.Load(nullptr, bh, 0, 10, more), EArgumentNilException);
    EXPECT_THROW(loader.Load(page.get(), bh, -1, 10, more), EArgumentOutOfRangeException);
    EXPECT_THROW(loader.Load(page.get(), bh, 0, -1, more), EArgumentOutOfRangeException);
    EXPECT_EQ(message([&] { loader.Load(page.get(), bh, 5, 0, more); }), "Offset");
    EXPECT_EQ(message([&] { loader.Load(page.get(), bh, 0, -1, more); }), "PageSize");
    TBoreholeManagerPage point(5, bmpkPoint, "Temps", 1, true);
    point.Columns().push_back(std::make_unique<TBoreholeManagerColumn>(bmcsIData, 12, "Gamma", "", 1));
    EXPECT_EQ(message([&] { loader.Load(&point, bh, 0, 10, more); }), "Borehole Manager page \"Temps\" cannot contain IData columns.");
    TBoreholeManagerPage unknown(6, bmpkUnknown, "What", 1, true);
    EXPECT_EQ(message([&] { loader.Load(&unknown, bh, 0, 10, more); }), "Unknown Borehole Manager page kind 0.");
    TFDConnection closed;
    EXPECT_EQ(message([&] { TBoreholeManagerPageLoader(&closed).Load(page.get(), bh, 0, 10, more); }),
              "The project database connection is not open.");
}

TEST_F(PageLoader, CancellingBetweenThePhasesKeepsTheGeometryRowsWithoutValues)
{
    Intervals(0, 3);
    int calls = 0;
    bool more = false;
    // One poll before each of the three geometry rows; the fourth comes between the phases.
    auto d = TBoreholeManagerPageLoader(&dm->dmConnection).Load(Logs(false).get(), bh, 0, 10, more, [&] { return ++calls > 3; });
    EXPECT_EQ(Dump(*d), "0-1:- 1-2:- 2-3:-");
    auto none = TBoreholeManagerPageLoader(&dm->dmConnection).Load(Logs(false).get(), bh, 0, 10, more, [] { return true; });
    EXPECT_EQ(none->RecordCount(), 0);
}

TEST(Page_Loader_SQL, SqlServerWindowsWithOffsetFetchAndCoordinateMinima)
{
    TBoreholeManagerPage p(1, bmpkPoint, "P", 1, true);
    p.Columns().push_back(std::make_unique<TBoreholeManagerColumn>(bmcsPData, 3, "T", "", 1));
    p.Columns().push_back(std::make_unique<TBoreholeManagerColumn>(bmcsPData, 1, "U", "", 2));
    const std::string server = TBoreholeManagerPageLoader::GeometrySQL(p, true, true);
    EXPECT_EQ(server,
              "SELECT {id Depth}, MIN({id X}) AS {id X}, MIN({id Y}) AS {id Y}, MIN({id Z}) AS {id Z} FROM (SELECT {id Depth}, {id X}, "
              "{id Y}, {id Z} FROM {id Point} WHERE ({id BhId} = :BhId) AND ({id PointTypeId} IN (3,1))) AS {id BMGeometry} GROUP BY "
              "{id Depth} ORDER BY {id Depth} OFFSET :PageOffset ROWS FETCH NEXT :PageLimit ROWS ONLY");
    EXPECT_NE(TBoreholeManagerPageLoader::GeometrySQL(p, true, false).find("LIMIT :PageLimit OFFSET :PageOffset"), std::string::npos);
}

TEST(Page_Values, TheToleranceIsRelativeWithAnAbsoluteFloor)
{
    struct TCase {
        double a, b;
        bool same;
    };
    for (const TCase& c : {TCase{10, 10.000000000001, true}, TCase{10, 10.0001, false}, TCase{0, 1e-12, true}, TCase{0, 2e-12, false},
                           TCase{1e6, 1e6 + 1e-7, true}, TCase{1e6, 1e6 + 1e-5, false}, TCase{-5, 5, false}})
        EXPECT_EQ(SameBoreholeManagerValue(c.a, c.b), c.same) << c.a << " " << c.b;
}

namespace {

class AsyncPageLoader : public PageLoader {
protected:
    struct TDelivery {
        std::uint32_t request;
        int offset, rows;
        bool hasMore;
        std::string error;
    };
    void Watch(TBoreholeManagerPageAsyncLoader& l)
    {
        l.OnLoaded = [this](TBoreholeManagerPageAsyncLoader&, std::uint32_t id, int, int, int offset, bool more,
                            std::unique_ptr<TClientDataSet> d, const std::string& error) {
            delivered.push_back({id, offset, d ? d->RecordCount() : -1, more, error});
        };
    }
    // Runs the event loop until the loader has no worker left and their deletions ran.
    static void Settle(TBoreholeManagerPageAsyncLoader& l)
    {
        QElapsedTimer t;
        t.start();
        while (l.WorkerCount() > 0 && t.elapsed() < 120000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    }
    std::vector<TDelivery> delivered;
};

}  // namespace

TEST_F(AsyncPageLoader, OnlyTheLatestRequestIsDelivered)
{
    Intervals(0, 450);
    TBoreholeManagerPageAsyncLoader l;
    Watch(l);
    const auto page = Logs();
    const std::uint32_t first = l.Start(&dm->dmConnection, page.get(), bh, 0, 200);
    const std::uint32_t second = l.Start(&dm->dmConnection, page.get(), bh, 400, 200);
    EXPECT_NE(first, second);
    Settle(l);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].request, second);
    EXPECT_EQ(delivered[0].offset, 400);
    EXPECT_EQ(delivered[0].rows, 50);
    EXPECT_FALSE(delivered[0].hasMore);

    // A cancelled request is dropped, and so is its error.
    delivered.clear();
    l.Start(&dm->dmConnection, page.get(), bh, 0, 200);
    l.Cancel();
    TBoreholeManagerPage broken(9, bmpkPoint, "Broken", 1, true);
    broken.Columns().push_back(std::make_unique<TBoreholeManagerColumn>(bmcsIData, 12, "Gamma", "", 1));
    l.Start(&dm->dmConnection, &broken, bh, 0, 200);
    l.Cancel();
    Settle(l);
    EXPECT_TRUE(delivered.empty());

    // The current request's error arrives as text without rows.
    l.Start(&dm->dmConnection, &broken, bh, 0, 200);
    Settle(l);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0].rows, -1);
    EXPECT_EQ(delivered[0].error, "Borehole Manager page \"Broken\" cannot contain IData columns.");
}

TEST_F(AsyncPageLoader, StartRefusesInItsOrder)
{
    TBoreholeManagerPageAsyncLoader l;
    const auto page = Logs();
    TFDConnection closed;
    EXPECT_THROW(l.Start(nullptr, page.get(), bh, 0, 200), EArgumentNilException);
    EXPECT_THROW(l.Start(&dm->dmConnection, nullptr, bh, 0, 200), EArgumentNilException);
    EXPECT_THROW(l.Start(&closed, page.get(), bh, 0, 200), EInvalidOperation);
    EXPECT_THROW(l.Start(&dm->dmConnection, page.get(), bh, -1, 200), EArgumentOutOfRangeException);
    EXPECT_THROW(l.Start(&dm->dmConnection, page.get(), bh, 0, 0), EArgumentOutOfRangeException);
    EXPECT_EQ(l.WorkerCount(), 0);
}

TEST_F(AsyncPageLoader, DestroyingTheLoaderMidQueryInterruptsAndDeliversNothing)
{
    // Geometries of two tables: the union is sorted before its first row comes.
    Intervals(0, 300000);
    Sql("INSERT INTO IText (BhId, ITextTypeId, Depth1, Depth2, Value) SELECT BhId, 4, Depth1 + 0.5, Depth2, 'x' FROM Interval");
    const auto page = Logs();
    gate.main = std::this_thread::get_id();
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(Gate_Entry));
    {
        gate.counting = true;
        bool more = false;
        TFDConnection own;
        own.Params().SetText(dm->dmConnection.Params().Text());
        own.LoginPrompt = false;
        own.Open();
        TBoreholeManagerPageLoader(&own).Load(page.get(), bh, 0, 200, more);
        gate.counting = false;
    }
    ASSERT_GT(gate.fullSteps.load(), 100) << "the query runs long enough to be caught mid-way";
    {
        TBoreholeManagerPageAsyncLoader l;
        Watch(l);
        gate.armed = true;
        l.Start(&dm->dmConnection, page.get(), bh, 0, 200);
        gate.started.wait(false);
    }
    sqlite3_cancel_auto_extension(reinterpret_cast<void (*)()>(Gate_Entry));
    EXPECT_FALSE(gate.gaveUp) << "the loader waited for the query instead of interrupting it";
    EXPECT_LT(gate.stepsAfterRelease.load(), gate.fullSteps.load() / 2) << "the interrupted query stopped";
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(delivered.empty());
}
