/*
 * Runs index loops on a fixed set of worker threads while the calling thread waits and reports
 * progress. For queues a job that the workers share: each takes chunks of indices from an atomic
 * counter until none are left or the job halts, and the last one out wakes the caller.
 * VN_MultiThread joins this to the program's pool, the abort flag and the progress window. The
 * pool mutex guards the queue and each job's exhausted and active members; bodies run without it.
 */
#include "core/VN_MultiThread.h"

#include "core/Cancellation.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <exception>

namespace {

// Set once by each worker as it starts and null on other threads, which is how For recognises a
// nested call.
thread_local const TThread_Pool* current_pool = nullptr;

std::mutex program_pool_mutex;
std::shared_ptr<TThread_Pool> program_pool;

IParallel_Progress* parallel_progress = nullptr;

}  // namespace

int Logical_Processor_Count()
{
    const unsigned n = std::thread::hardware_concurrency();
    return n == 0 ? 1 : static_cast<int>(n);
}

int Thread_Pool_Workers(int number_processors, int logical_processors)
{
    const int logical = std::max(1, logical_processors);
    return number_processors > 0 ? std::min(number_processors, logical) : logical;
}

// ---- the pool ----

struct TThread_Pool::TJob {
    int first = 0;
    int count = 0;
    int chunk = 1;
    // Points at For's own arguments, as does stop; they stay valid because For does not return
    // before the last worker has left the job.
    const TParallel_Body* body = nullptr;
    const std::function<bool()>* stop = nullptr;
    std::atomic<int> next{0};       // offset of the next chunk to hand out
    std::atomic<int> completed{0};
    std::atomic<bool> halted{false};
    bool aborted = false;           // guarded by error_mutex
    bool exhausted = false;         // guarded by the pool mutex
    int active = 0;                 // workers inside; guarded by the pool mutex
    std::condition_variable done_cv;
    std::mutex error_mutex;
    std::exception_ptr error;
    int error_index = INT_MAX;
};

TThread_Pool::TThread_Pool(int workers)
{
    const int n = std::max(1, workers);
    threads_.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) threads_.emplace_back([this] { Worker_Loop(); });
}

TThread_Pool::~TThread_Pool()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Changed under the mutex so that a worker between testing the condition and going to
        // sleep cannot miss it. Workers leave only once the queue is empty.
        quit_ = true;
    }
    work_cv_.notify_all();
    for (std::thread& t : threads_) t.join();
}

bool TThread_Pool::On_Worker_Thread() const { return current_pool == this; }

void TThread_Pool::Run_Items(TJob& job)
{
    for (;;) {
        if (job.halted.load(std::memory_order_acquire)) return;
        // Each fetch_add gives one worker a chunk of its own. With count 10 and chunk 3 the starts
        // are 0, 3, 6 and 9, the last chunk is cut to one item, and the next start, 12, ends the
        // loop.
        const int start = job.next.fetch_add(job.chunk, std::memory_order_relaxed);
        if (start >= job.count) return;
        const int end = std::min(job.count, start + job.chunk);
        // Completions are published once per chunk: a counter written by every item would
        // keep the workers waiting on each other's cache line.
        int done = 0;
        for (int k = start; k < end; ++k) {
            if (job.halted.load(std::memory_order_relaxed)) break;
            if (*job.stop && (*job.stop)()) {
                std::lock_guard<std::mutex> lock(job.error_mutex);
                job.aborted = true;
                job.halted.store(true, std::memory_order_release);
                break;
            }
            try {
                (*job.body)(job.first + k);
            } catch (...) {
                std::lock_guard<std::mutex> lock(job.error_mutex);
                // Several bodies may raise before the halt is seen by all workers; the lowest
                // index wins, whichever thread gets here first.
                if (job.first + k < job.error_index) {
                    job.error_index = job.first + k;
                    job.error = std::current_exception();
                }
                job.halted.store(true, std::memory_order_release);
            }
            // An item that raised counts as completed too; one refused by the stop test does not.
            ++done;
        }
        job.completed.fetch_add(done, std::memory_order_release);
    }
}

void TThread_Pool::Worker_Loop()
{
    current_pool = this;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        work_cv_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
        if (quit_ && jobs_.empty()) return;
        // The job stays at the front of the queue while it runs, so every worker that wakes joins
        // the same one.
        std::shared_ptr<TJob> job = jobs_.front();
        ++job->active;
        lock.unlock();
        Run_Items(*job);
        lock.lock();
        // Nothing is left to hand out (or the job halted): no worker may join it any more.
        if (!job->exhausted) {
            job->exhausted = true;
            jobs_.erase(std::remove(jobs_.begin(), jobs_.end(), job), jobs_.end());
        }
        // The count falls under the pool mutex, which the caller holds when it tests for the end,
        // so the wake-up cannot be lost.
        if (--job->active == 0) job->done_cv.notify_all();
    }
}

TParallel_Outcome TThread_Pool::For(int first, int last, const TParallel_Body& body, const std::function<bool()>& stop,
                                    const std::function<void(int)>& on_wait, int poll_ms)
{
    TParallel_Outcome outcome;
    // Counted in 64 bits because a range from a large negative to a large positive index does not
    // fit an int.
    const long long count = last < first ? 0 : static_cast<long long>(last) - first + 1;
    outcome.Count = static_cast<int>(std::min<long long>(count, INT_MAX));
    if (outcome.Count == 0) return outcome;

    auto job = std::make_shared<TJob>();
    job->first = first;
    job->count = outcome.Count;
    job->body = &body;
    job->stop = &stop;
    // About 16 chunks per worker, so that uneven items still balance: 1000 items on 4 workers give
    // 1000 / 64 = 15 per chunk.
    job->chunk = std::max(1, outcome.Count / (Workers() * 16));

    // Queuing and waiting here would keep this worker occupied; with all workers doing so, none
    // would be left to run the inner job.
    if (On_Worker_Thread()) {
        // A loop inside a loop body: the workers are busy with the outer loop.
        job->chunk = outcome.Count;
        Run_Items(*job);
    } else {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            jobs_.push_back(job);
        }
        work_cv_.notify_all();
        std::unique_lock<std::mutex> lock(mutex_);
        // Both tests are needed: active is also 0 before the first worker has joined, and
        // exhausted is set while others may still be inside their last chunk.
        const auto finished = [&] { return job->exhausted && job->active == 0; };
        while (!finished()) {
            job->done_cv.wait_for(lock, std::chrono::milliseconds(std::max(1, poll_ms)), finished);
            if (finished()) break;
            if (on_wait) {
                // Released during the callback, since workers need this mutex to join or leave a
                // job.
                lock.unlock();
                on_wait(job->completed.load(std::memory_order_acquire));
                lock.lock();
            }
        }
    }
    outcome.Completed = job->completed.load(std::memory_order_acquire);
    {
        std::lock_guard<std::mutex> lock(job->error_mutex);
        outcome.Aborted = job->aborted;
        // The caller then gets the exception instead of the outcome, so the counts are lost to it.
        if (job->error) std::rethrow_exception(job->error);
    }
    return outcome;
}

// ---- the program's pool ----

std::shared_ptr<TThread_Pool> Get_Thread_Pool()
{
    std::lock_guard<std::mutex> lock(program_pool_mutex);
    if (!program_pool) program_pool = std::make_shared<TThread_Pool>(Logical_Processor_Count());
    return program_pool;
}

bool Configure_Thread_Pool(int number_processors)
{
    const int logical = Logical_Processor_Count();
    const int workers = Thread_Pool_Workers(number_processors, logical);
    std::shared_ptr<TThread_Pool> old;
    {
        std::lock_guard<std::mutex> lock(program_pool_mutex);
        // Taken out under the lock but destroyed outside it, so joining the threads does not hold
        // up Get_Thread_Pool. A caller still holding a reference keeps the old pool alive.
        old = std::move(program_pool);
    }
    old.reset();  // joins its workers
    auto fresh = std::make_shared<TThread_Pool>(workers);
    {
        std::lock_guard<std::mutex> lock(program_pool_mutex);
        program_pool = std::move(fresh);
    }
    // With 8 logical processors, a request for 16 gives 8 workers and false; 0 gives 8 and true.
    return number_processors <= 0 || number_processors <= logical;
}

// ---- progress ----

IParallel_Progress* Set_Parallel_Progress(IParallel_Progress* progress)
{
    IParallel_Progress* old = parallel_progress;
    parallel_progress = progress;
    return old;
}

void Show_Parallel_Progress(int first, int last, const std::string& description)
{
    if (parallel_progress) parallel_progress->Show(first, last, description);
}

bool Update_Parallel_Progress(int last_completed_index)
{
    if (parallel_progress) return parallel_progress->Update(last_completed_index);
    return !Global_Abort_Requested();
}

bool Close_Parallel_Progress()
{
    if (parallel_progress) return parallel_progress->Close();
    return !Global_Abort_Requested();
}

bool VN_MultiThread(int first, int last, const TParallel_Body& body, const std::string& description)
{
    const int count = last < first ? 0 : last - first + 1;
    const int step = std::max(1, count / 1000);
    Show_Parallel_Progress(first, last, description);
    int reported = 0;
    const auto report = [&](int completed) {
        if (completed > reported && (completed == count || completed - reported >= step)) {
            // Turns a count into an index: 3 completed items of a range starting at 10 report
            // index 12, though the items may have ended in another order.
            Update_Parallel_Progress(completed + first - 1);
            reported = completed;
        }
    };
    const std::function<bool()> stop = [] { return Global_Abort_Requested(); };
    TParallel_Outcome outcome;
    try {
        std::shared_ptr<TThread_Pool> pool = Get_Thread_Pool();
        outcome = pool->For(first, last, body, stop, [&](int completed) {
            // Runs at each poll, even when too few items have ended for a report, so the window
            // keeps responding.
            if (parallel_progress) parallel_progress->Idle();
            report(completed);
        });
    } catch (...) {
        Close_Parallel_Progress();
        throw;
    }
    // The loop can end between two polls, so the last items may not have been reported yet.
    if (outcome.Completed > reported) {
        Update_Parallel_Progress(outcome.Completed + first - 1);
        reported = outcome.Completed;
    }
    const bool closed_ok = Close_Parallel_Progress();
    // An abort raised after the last item has started leaves the outcome complete, but closing the
    // progress still reports it and gives false.
    return !outcome.Aborted && outcome.Completed == outcome.Count && closed_ok;
}

std::shared_future<bool> Start_Future_Task(std::function<bool()> fn)
{
    // A future from std::async waits for its task when the last copy is destroyed, so dropping the
    // result blocks until fn has ended.
    return std::async(std::launch::async, std::move(fn)).share();
}
