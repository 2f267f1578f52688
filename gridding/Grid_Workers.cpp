/*
 * Deals the rows of a grid out to pool threads and adds up their progress. Run_Row_Workers makes
 * one TRow_Progress and one TRow_Bands for all workers and calls execute once per worker; a worker
 * that uses Run_Row_Bands takes a band, computes it into its own TBand_Buffer, saves it and asks
 * for the next. The shared atomics carry only counts and a stop flag, not grid values, so relaxed
 * ordering is enough for them.
 */
#include "gridding/Grid_Workers.h"

#include "core/Cancellation.h"
#include "core/VN_MultiThread.h"
#include "gridding/Model_Reports.h"
#include "gridding/VN_Grid.h"
#include "settings/Logger.h"

#include <algorithm>
#include <vector>

TRow_Progress::TRow_Progress(int workers)
    : workers_(workers < 1 ? 1 : workers), slots_(std::make_unique<std::atomic<int>[]>(static_cast<std::size_t>(workers_)))
{
    Reset();
}

void TRow_Progress::Reset()
{
    for (int k = 0; k < workers_; ++k) slots_[static_cast<std::size_t>(k)].store(0, std::memory_order_relaxed);
    abort_.store(false, std::memory_order_relaxed);
}

bool TRow_Progress::Row_Done(int worker, int rows_finished)
{
    // Stores the worker's running total, not an increment: with one writer per slot no
    // read-modify-write is needed. Two workers with the same index would overwrite each other's
    // count.
    slots_[static_cast<std::size_t>(worker)].store(rows_finished, std::memory_order_relaxed);
    return Abort_Requested();
}

bool TRow_Progress::Abort_Requested() const
{
    return abort_.load(std::memory_order_relaxed) || Global_Abort_Requested();
}

int TRow_Progress::Rows_Finished() const
{
    int sum = 0;
    for (int k = 0; k < workers_; ++k) sum += slots_[static_cast<std::size_t>(k)].load(std::memory_order_relaxed);
    return sum;
}

// The largest band is an eighth of a worker's even share, within 1 to 16 rows: with 4 workers,
// 1000 rows give 31, cut to 16, and 100 rows give 3. band_ is computed from rows_ and workers_, so
// it must stay declared after them.
TRow_Bands::TRow_Bands(int rows, int workers)
    : rows_(std::max(rows, 0)), workers_(std::max(workers, 1)), band_(std::clamp(rows_ / (workers_ * 8), 1, 16))
{
}

bool TRow_Bands::Next(int& first, int& end)
{
    // Bands shrink towards the last rows, so that the workers finish together.
    int at = next_.load(std::memory_order_relaxed);
    for (;;) {
        if (at >= rows_) return false;
        // With 4 workers and a band_ of 16, 80 rows left give a band of 10, and 7 rows left give
        // 0, raised to 1 so that the counter still advances.
        const int size = std::clamp((rows_ - at) / (workers_ * 2), 1, band_);
        // A failed exchange loads the current counter into at, so the end test and the size must
        // be worked out again on each pass.
        if (next_.compare_exchange_weak(at, at + size, std::memory_order_relaxed)) {
            first = at;
            end = at + size;
            return true;
        }
    }
}

void TBand_Buffer::Start(int first_row, int end_row)
{
    first_ = first_row;
    rows_ = std::max(end_row - first_row, 0);
    // resize keeps values of the previous band, so only rows that were filled since Start may be
    // flushed.
    values_.resize(static_cast<std::size_t>(std::max(grid_.X_Nodes, 0)) * static_cast<std::size_t>(rows_));
}

void TBand_Buffer::Flush(int rows)
{
    rows = std::min(rows, rows_);
    for (int x = 0; x < grid_.X_Nodes; ++x) {
        const double* v = &At(x, first_);
        for (int r = 0; r < rows; ++r) grid_.Save_Node(x, first_ + r, v[r]);
    }
}

int Run_Row_Bands(TVN_Grid& grid, int worker, TRow_Progress& progress, TRow_Bands& bands,
                  const std::function<double(int x, int row)>& node)
{
    TBand_Buffer buffer(grid);
    int finished = 0, first = 0, end = 0;
    while (bands.Next(first, end)) {
        buffer.Start(first, end);
        for (int row = first; row < end; ++row) {
            for (int x = 0; x < grid.X_Nodes; ++x) buffer.At(x, row) = node(x, row);
            if (progress.Row_Done(worker, ++finished)) {
                // The current row is complete and the later ones are not: a stop after row 35 of a
                // band from 32 saves 4 rows.
                buffer.Flush(row - first + 1);
                return 0;
            }
        }
        buffer.Flush(end - first);
    }
    return 1;
}

int Grid_Worker_Count() { return Get_Thread_Pool()->Workers(); }

bool Run_Row_Workers(int n, int total_rows,
                     const std::function<int(int k, TRow_Progress& progress, TRow_Bands& bands)>& execute)
{
    if (n < 1) n = 1;
    TRow_Progress progress(n);
    TRow_Bands bands(total_rows, n);
    // Starting from 0, a worker that delivers no result counts as unfinished.
    std::vector<int> results(static_cast<std::size_t>(n), 0);
    int shown = -1;
    const auto show = [&] {
        const int done = progress.Rows_Finished();
        if (done != shown && total_rows > 0) {
            shown = done;
            Model_Percent(done < total_rows ? done : total_rows, total_rows);
        }
    };
    std::shared_ptr<TThread_Pool> pool = Get_Thread_Pool();
    pool->For(
        0, n - 1, [&](int k) { results[static_cast<std::size_t>(k)] = execute(k, progress, bands); }, {},
        [&](int) {
            // Hands the logger's abort on to the workers, which notice it in Row_Done after their
            // current row.
            if (Current_Logger->GetAborted()) progress.Request_Abort();
            show();
        },
        50);
    // Reports the rows finished since the last callback.
    show();
    int sum = 0;
    for (int r : results) sum += r;
    return sum == n;
}
