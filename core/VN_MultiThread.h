#pragma once
// Parallel loops for the numeric kernels: a fixed pool of worker threads, a parallel for-loop
// over an index range, and VN_MultiThread, the loop the gridding and modelling code calls.
//
// Rules the loop keeps:
//  - every index of the range runs exactly once (unless the loop is stopped), on some worker;
//    which worker and in which order is the pool's affair, so a body must only write data that
//    belongs to its own index (results then never depend on the number of workers);
//  - workers only read the program-wide abort flag; once it is raised no further index starts
//    and the loop reports the abort;
//  - progress is reported on the thread that called the loop (the main thread), which waits
//    and polls the completed-items counter; the progress window never sees a worker thread;
//  - an exception of a body stops further indices; after every started index has ended it is
//    raised to the caller (the one of the lowest index when several bodies raised).
// No Qt here: the progress window lives in a higher layer and plugs in through
// IParallel_Progress.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

// The machine's logical processors (at least 1).
int Logical_Processor_Count();
// Workers of the program's pool for the setting SYS NUMBER_PROCESSORS: every logical processor
// when the setting is 0 or less, else the setting but never more than the logical processors.
int Thread_Pool_Workers(int number_processors, int logical_processors);

using TParallel_Body = std::function<void(int index)>;

struct TParallel_Outcome {
    int Count = 0;          // items of the range
    int Completed = 0;      // items whose body ended (normally or by raising)
    bool Aborted = false;   // the stop test said stop before every item had started
};

class TThread_Pool {
public:
    // Exactly `workers` threads (at least 1), started at once and kept until destruction.
    explicit TThread_Pool(int workers);
    ~TThread_Pool();
    TThread_Pool(const TThread_Pool&) = delete;
    TThread_Pool& operator=(const TThread_Pool&) = delete;

    int Workers() const { return static_cast<int>(threads_.size()); }
    // True on one of this pool's worker threads.
    bool On_Worker_Thread() const;

    // Runs body(i) for every i in first..last (none when last < first) and returns when every
    // started item has ended. `stop` (may be empty) is read before each item; once it is true
    // no further item starts. While it waits, the calling thread calls on_wait (may be empty)
    // with the number of completed items about every poll_ms milliseconds. Called from one
    // of the pool's own workers the loop runs inline on that thread.
    TParallel_Outcome For(int first, int last, const TParallel_Body& body, const std::function<bool()>& stop = {},
                          const std::function<void(int completed)>& on_wait = {}, int poll_ms = 20);

private:
    struct TJob;
    void Worker_Loop();
    void Run_Items(TJob& job);

    std::vector<std::thread> threads_;
    std::mutex mutex_;
    std::condition_variable work_cv_;
    std::deque<std::shared_ptr<TJob>> jobs_;
    bool quit_ = false;
};

// The program's pool: replaced as a whole by Configure_Thread_Pool; until then a pool with one
// worker per logical processor serves. Callers keep the returned reference while they use it.
std::shared_ptr<TThread_Pool> Get_Thread_Pool();
// Frees the current pool and creates one with Thread_Pool_Workers(number_processors, logical)
// workers. Main thread only, never while a loop runs. True when the requested count was taken
// as it stands (not limited to the machine).
bool Configure_Thread_Pool(int number_processors);

// The progress window of parallel loops, installed by the window layer. All calls come from
// the thread that runs the loop (the main thread).
class IParallel_Progress {
public:
    virtual ~IParallel_Progress() = default;
    virtual void Show(int first, int last, const std::string& description) = 0;
    // The index of the last completed item (completed count + first - 1); false once an abort
    // is requested.
    virtual bool Update(int last_completed_index) = 0;
    // Frees the window; false when an abort is requested.
    virtual bool Close() = 0;
    // Called while the loop waits: process pending window messages.
    virtual void Idle() = 0;
};
// Null: no window (updates then only report the abort flag). Returns the one replaced.
IParallel_Progress* Set_Parallel_Progress(IParallel_Progress* progress);

// The window operations for callers that drive their own loops (they run on the main thread).
void Show_Parallel_Progress(int first, int last, const std::string& description);
bool Update_Parallel_Progress(int last_completed_index);
bool Close_Parallel_Progress();

// Runs body(i) for every i in first..last on the program's pool with the progress window.
// Progress is reported every count / 1000 items (at least every item) and once more at the
// end. True when every item ran and no abort was requested; false after an abort (the items
// not yet started are skipped). A body's exception is raised after the window has closed.
bool VN_MultiThread(int first, int last, const TParallel_Body& body, const std::string& description);

// Starts fn on a thread of its own (not the loop pool) and returns its future.
std::shared_future<bool> Start_Future_Task(std::function<bool()> fn);
