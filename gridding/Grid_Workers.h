#pragma once
// The row workers of the gridding methods: n workers take bands of neighbouring rows of a grid
// from a shared counter, one band after another, so that no worker waits while rows are left;
// each publishes the number of rows it has finished in its own progress slot and stops after
// the row it is on once an abort is requested. The workers run on the program's thread pool;
// the calling thread shows the sum of the slots against the row count and passes on the
// progress window's abort request. Every node is a function of the inputs alone, so the grid
// does not depend on n nor on who did which band.
//
// A band's values wait in the worker's TBand_Buffer and go to the grid when the band is done:
// the grid keeps a column's rows side by side, so workers writing neighbouring rows node by
// node would keep taking each other's cache lines.

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

class TVN_Grid;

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

// The rows of a grid in bands of a few rows, handed out in order; the last bands are smaller.
class TRow_Bands {
public:
    TRow_Bands(int rows, int workers);
    // The next band, rows first .. end - 1; false once every band is taken.
    bool Next(int& first, int& end);

private:
    int rows_, workers_, band_;
    std::atomic<int> next_{0};
};

// The values of one band of rows, kept column by column.
class TBand_Buffer {
public:
    explicit TBand_Buffer(TVN_Grid& grid) : grid_(grid) {}
    void Start(int first_row, int end_row);
    double& At(int x, int row)
    {
        return values_[static_cast<std::size_t>(x) * static_cast<std::size_t>(rows_) +
                       static_cast<std::size_t>(row - first_)];
    }
    // Saves the band's first `rows` rows into the grid (Save_Node).
    void Flush(int rows);

private:
    TVN_Grid& grid_;
    int first_ = 0, rows_ = 0;
    std::vector<double> values_;
};

// The number of row workers: one per thread of the program's pool (sized from the processor
// setting).
int Grid_Worker_Count();

// Runs execute(k, progress, bands) for k = 0..n-1 on the pool; each returns its result value (1
// when its rows were finished, 0 after an abort). True when the results add up to n. An
// exception of a worker is raised after every worker has ended.
bool Run_Row_Workers(int n, int total_rows,
                     const std::function<int(int k, TRow_Progress& progress, TRow_Bands& bands)>& execute);

// The loop of one row worker: node(x, row) for every node of every band it takes, saved band by
// band. Returns 1 when no band is left, 0 after an abort (the rows finished so far are saved).
int Run_Row_Bands(TVN_Grid& grid, int worker, TRow_Progress& progress, TRow_Bands& bands,
                  const std::function<double(int x, int row)>& node);
