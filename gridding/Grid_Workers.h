#pragma once
// The row workers of the gridding methods: worker k of n computes the rows k, k + n, k + 2n...
// of a grid, publishes the number of rows it has finished in its own progress slot and stops
// after the row it is on once an abort is requested. The workers run on the program's thread
// pool; the calling thread shows the sum of the slots against the row count and passes on
// the progress window's abort request. Every node is a function of the inputs alone, so the
// grid does not depend on n.

#include <atomic>
#include <functional>
#include <memory>

class TRow_Progress {
public:
    explicit TRow_Progress(int workers);
    // After each finished row: the worker's count of finished rows; true when it must stop.
    bool Row_Done(int worker, int rows_finished);
    bool Abort_Requested() const;
    void Request_Abort() { abort_.store(true, std::memory_order_relaxed); }
    // Sum of every worker's finished rows.
    int Rows_Finished() const;
    void Reset();

private:
    int workers_;
    std::unique_ptr<std::atomic<int>[]> slots_;
    std::atomic<bool> abort_{false};
};

// The number of row workers: one per thread of the program's pool (sized from the processor
// setting).
int Grid_Worker_Count();

// Runs execute(k, progress) for k = 0..n-1 on the pool; each returns its result value (1 when
// its rows were finished, 0 after an abort). True when the results add up to n. An exception
// of a worker is raised after every worker has ended.
bool Run_Row_Workers(int n, int total_rows, const std::function<int(int k, TRow_Progress& progress)>& execute);
