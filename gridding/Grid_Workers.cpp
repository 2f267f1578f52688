#include "gridding/Grid_Workers.h"

#include "core/Cancellation.h"
#include "core/VN_MultiThread.h"
#include "gridding/Model_Reports.h"
#include "settings/Logger.h"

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

int Grid_Worker_Count() { return Get_Thread_Pool()->Workers(); }

bool Run_Row_Workers(int n, int total_rows, const std::function<int(int k, TRow_Progress& progress)>& execute)
{
    if (n < 1) n = 1;
    TRow_Progress progress(n);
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
        0, n - 1, [&](int k) { results[static_cast<std::size_t>(k)] = execute(k, progress); }, {},
        [&](int) {
            if (Current_Logger->GetAborted()) progress.Request_Abort();
            show();
        },
        50);
    show();
    int sum = 0;
    for (int r : results) sum += r;
    return sum == n;
}
