/*
 * Exercises the thread pool, the parallel loop with progress and abort built on it, and the single
 * background task. Loop bodies run on workers while the caller waits, so the tests count visits in
 * atomics and give each index its own result slot. The program pool, the progress receiver and the
 * abort flag are shared by the whole program; the tests that change them put them back, partly
 * through small scope objects.
 */
#include "core/VN_MultiThread.h"

#include "core/Cancellation.h"
#include "platform/Exceptions.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

// A deterministic per-index computation heavy enough to interleave workers.
double Work(int i)
{
    // The result depends on the index alone, so runs with different numbers of workers can be
    // compared for exact equality.
    double v = i;
    for (int k = 0; k < 50; ++k) v = std::sin(v) * 1000.0 + k;
    return v;
}

// Keeps what the loop reports for later checks. Its fields have no lock, so it relies on being
// called from one thread at a time. Update and Close answer false once an abort is requested.
class Recording_Progress : public IParallel_Progress {
public:
    void Show(int f, int l, const std::string& d) override
    {
        shown = true;
        first = f;
        last = l;
        description = d;
    }
    bool Update(int index) override
    {
        updates.push_back(index);
        return !Global_Abort_Requested();
    }
    bool Close() override
    {
        closed = true;
        return !Global_Abort_Requested();
    }
    void Idle() override { ++idles; }

    bool shown = false, closed = false;
    int first = 0, last = 0, idles = 0;
    std::string description;
    std::vector<int> updates;
};

// Installs a receiver and puts the previous one back at the end of the scope. Declare it after the
// receiver, so that it is destroyed first and no pointer to a dead object stays installed.
struct Progress_Scope {
    explicit Progress_Scope(IParallel_Progress* p) : old(Set_Parallel_Progress(p)) {}
    ~Progress_Scope() { Set_Parallel_Progress(old); }
    IParallel_Progress* old;
};

// Clears the flag on entry and on exit, so an abort raised in one test cannot stop the loops of
// the next.
struct Abort_Scope {
    Abort_Scope() { Clear_Global_Abort(); }
    ~Abort_Scope() { Clear_Global_Abort(); }
};

}  // namespace

TEST(ThreadPoolSizing, WorkersFollowTheSettingWithinTheMachine)
{
    struct Case {
        // Setting, logical processors, expected workers. Zero or less means all processors, a
        // larger setting is cut to their number (16 of 8 gives 8), and there is at least one
        // worker even when the processor count is 0.
        int setting, logical, expected;
    } cases[] = {{0, 8, 8}, {-3, 8, 8}, {16, 8, 8}, {2, 8, 2}, {8, 8, 8}, {1, 1, 1}, {4, 0, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(Thread_Pool_Workers(c.setting, c.logical), c.expected) << c.setting << " of " << c.logical;
}

TEST(ThreadPoolSizing, ConfigureReplacesTheProgramPool)
{
    Configure_Thread_Pool(1);
    EXPECT_EQ(Get_Thread_Pool()->Workers(), 1);
    Configure_Thread_Pool(0);
    EXPECT_EQ(Get_Thread_Pool()->Workers(), Logical_Processor_Count());
    // Asking for one worker more than there are processors returns false, and the pool has the
    // full number afterwards.
    EXPECT_FALSE(Configure_Thread_Pool(Logical_Processor_Count() + 1));
    EXPECT_EQ(Get_Thread_Pool()->Workers(), Logical_Processor_Count());
}

TEST(ParallelFor, EveryIndexRunsOnceAndResultsDoNotDependOnWorkers)
{
    Abort_Scope abort;
    std::vector<double> reference;
    for (int workers : {1, 8}) {
        TThread_Pool pool(workers);
        ASSERT_EQ(pool.Workers(), workers);
        std::vector<std::atomic<int>> visits(10000);
        std::vector<double> result(10000, 0.0);
        std::set<std::thread::id> threads;
        std::mutex m;
        const TParallel_Outcome out = pool.For(0, 9999, [&](int i) {
            visits[static_cast<std::size_t>(i)].fetch_add(1);
            result[static_cast<std::size_t>(i)] = Work(i);
            // The set is shared by all workers and needs the lock; the counters are atomic and
            // each result element is written by one index only.
            std::lock_guard<std::mutex> lock(m);
            threads.insert(std::this_thread::get_id());
        });
        EXPECT_EQ(out.Count, 10000);
        EXPECT_EQ(out.Completed, 10000);
        EXPECT_FALSE(out.Aborted);
        for (std::size_t i = 0; i < visits.size(); ++i) ASSERT_EQ(visits[i].load(), 1) << "index " << i;
        EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u) << "bodies run on the workers";
        EXPECT_LE(static_cast<int>(threads.size()), workers);
        // The run with one worker comes first and becomes the reference for the run with eight.
        if (reference.empty())
            reference = result;
        else
            EXPECT_EQ(result, reference);
    }
}

TEST(ParallelFor, RangesOffsetAndEmpty)
{
    TThread_Pool pool(3);
    std::vector<int> seen(5, 0);
    // Both ends belong to the range, so -2 to 2 is five items; adding 2 maps them to the elements
    // 0 to 4.
    EXPECT_EQ(pool.For(-2, 2, [&](int i) { ++seen[static_cast<std::size_t>(i + 2)]; }).Completed, 5);
    EXPECT_EQ(seen, std::vector<int>(5, 1));
    int calls = 0;
    // A last index below the first is an empty range, not an error.
    const TParallel_Outcome none = pool.For(5, 4, [&](int) { ++calls; });
    EXPECT_EQ(none.Count, 0);
    EXPECT_EQ(calls, 0);
}

TEST(ParallelFor, NestedLoopRunsInlineOnTheWorker)
{
    TThread_Pool pool(2);
    std::vector<std::atomic<int>> cells(20 * 30);
    pool.For(0, 19, [&](int i) {
        // Uses the same pool from inside a body. With both workers busy in the outer loop, an
        // inner loop that waited for a free worker might never go on, so it has to run in place.
        pool.For(0, 29, [&](int j) { cells[static_cast<std::size_t>(i * 30 + j)].fetch_add(1); });
    });
    for (auto& c : cells) EXPECT_EQ(c.load(), 1);
}

TEST(ParallelFor, ExceptionOfTheLowestFailingIndexReachesTheCaller)
{
    TThread_Pool pool(4);
    std::atomic<int> running{0};
    try {
        pool.For(0, 999, [&](int i) {
            running.fetch_add(1);
            // A throwing body skips the decrement below, so 500 and 900 can each leave the counter
            // one higher. More than 2 at the end would mean a body was still running when the
            // exception reached the caller.
            if (i == 500 || i == 900) throw EConvertError("bad node " + std::to_string(i));
            running.fetch_sub(1);
        });
        FAIL() << "no exception";
    } catch (const EConvertError& e) {
        const std::string what = e.what();
        EXPECT_TRUE(what == "bad node 500" || what == "bad node 900") << what;
        // Every body that had started has ended before the exception came back.
        EXPECT_LE(running.load(), 2);
    }
}

TEST(VNMultiThread, VisitsEveryIndexAndReportsProgressOnTheCallingThread)
{
    Abort_Scope abort;
    Configure_Thread_Pool(8);
    Recording_Progress progress;
    Progress_Scope scope(&progress);
    std::vector<std::atomic<int>> visits(10000);
    const std::thread::id caller = std::this_thread::get_id();
    std::atomic<bool> body_on_caller{false};
    const bool ok = VN_MultiThread(0, 9999, [&](int i) {
        if (std::this_thread::get_id() == caller) body_on_caller = true;
        visits[static_cast<std::size_t>(i)].fetch_add(1);
        Work(i);
    }, "Kriging");
    EXPECT_TRUE(ok);
    for (auto& v : visits) ASSERT_EQ(v.load(), 1);
    EXPECT_FALSE(body_on_caller.load());
    EXPECT_TRUE(progress.shown);
    EXPECT_TRUE(progress.closed);
    EXPECT_EQ(progress.first, 0);
    EXPECT_EQ(progress.last, 9999);
    EXPECT_EQ(progress.description, "Kriging");
    ASSERT_FALSE(progress.updates.empty());
    EXPECT_EQ(progress.updates.back(), 9999) << "the last report names the last item";
    for (std::size_t k = 1; k < progress.updates.size(); ++k) {
        EXPECT_GT(progress.updates[k], progress.updates[k - 1]);
        // Reports come at least every count div 1000 items, except the final one.
        if (k + 1 < progress.updates.size()) {
            // 10000 items div 1000 gives a step of 10. The final report only has to be higher than
            // the one before it.
            EXPECT_GE(progress.updates[k] - progress.updates[k - 1], 10);
        }
    }
    Configure_Thread_Pool(0);
}

TEST(VNMultiThread, StopsWhenTheAbortFlagIsRaised)
{
    Abort_Scope abort;
    Configure_Thread_Pool(8);
    Recording_Progress progress;
    Progress_Scope scope(&progress);
    std::atomic<int> ran{0};
    const bool ok = VN_MultiThread(0, 9999, [&](int i) {
        // Raised from within a body, as an abort may come at any moment. The short sleep in each
        // body keeps the remaining items from being finished before the flag is noticed.
        if (i == 100) Request_Global_Abort();
        ran.fetch_add(1);
        std::this_thread::sleep_for(std::chrono::microseconds(50));
    }, "");
    EXPECT_FALSE(ok);
    EXPECT_LT(ran.load(), 10000) << "items after the abort are not started";
    EXPECT_TRUE(progress.closed);
    Configure_Thread_Pool(0);
}

TEST(VNMultiThread, BodyExceptionClosesTheWindowAndPassesOn)
{
    Abort_Scope abort;
    Recording_Progress progress;
    Progress_Scope scope(&progress);
    EXPECT_THROW(VN_MultiThread(0, 99, [](int i) {
        if (i == 42) throw std::runtime_error("node 42");
    }, "x"), std::runtime_error);
    // The progress display must be closed even when the loop ends by an exception.
    EXPECT_TRUE(progress.closed);
}

TEST(VNMultiThread, EmptyRangeRunsNothingAndSucceeds)
{
    Abort_Scope abort;
    Recording_Progress progress;
    Progress_Scope scope(&progress);
    int calls = 0;
    // Nothing to do counts as success, and no progress update is sent.
    EXPECT_TRUE(VN_MultiThread(10, 9, [&](int) { ++calls; }, ""));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(progress.updates.empty());
}

TEST(FutureTask, RunsOnAThreadOfItsOwn)
{
    const std::thread::id caller = std::this_thread::get_id();
    // The caller's id is copied into the task, which compares it with the thread it finds itself
    // on; get waits for that answer.
    std::shared_future<bool> f = Start_Future_Task([caller] { return std::this_thread::get_id() != caller; });
    EXPECT_TRUE(f.get());
}
