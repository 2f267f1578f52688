#pragma once
// Node storage of grids and solids: one contiguous array, indexed as the models' callers
// index them. A grid's array is column-major (all rows of column 0 first, so Data[x] is a
// contiguous column); a solid's is nested by X, then Y, with the Z values of each (x, y)
// contiguous (Model[x][y] is a contiguous pillar). Resizing keeps the overlapping part; new
// nodes are zero. Resize_For_Overwrite gives a fresh array whose nodes are undefined until the
// caller writes every one, so a reader that fills all nodes (in parallel, touching its pages on
// its own worker) pays for the memory once.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <new>
#include <type_traits>
#include <vector>

// Bytes of physical memory and swap together: no allocation beyond them can be had, so a node
// array larger than that is refused at once (std::bad_alloc) instead of being asked of the
// allocator, which may grant it lazily and fail only when the nodes are touched.
std::uint64_t Node_Memory_Limit();

// Raises std::bad_alloc unless count values of value_size bytes fit within Node_Memory_Limit.
inline void Check_Node_Memory(std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t value_size)
{
    if (a == 0 || b == 0 || c == 0) return;
    const std::uint64_t limit = Node_Memory_Limit() / value_size;
    if (a > limit || b > limit / a || c > limit / a / b) throw std::bad_alloc();
}

// Large node arrays ask for transparent huge pages, which cuts the page faults of first touch by
// a factor of 512; Advise_Huge_Pages is a no-op for small blocks.
void Advise_Huge_Pages(void* block, std::size_t bytes) noexcept;

// The standard allocator, except that a value constructed without arguments is left
// uninitialised (Resize_For_Overwrite) and large blocks get the huge-page advice.
template <typename T>
struct TNode_Allocator {
    using value_type = T;
    TNode_Allocator() = default;
    template <typename U>
    TNode_Allocator(const TNode_Allocator<U>&) noexcept
    {
    }
    T* allocate(std::size_t n)
    {
        T* p = std::allocator<T>().allocate(n);
        Advise_Huge_Pages(p, n * sizeof(T));
        return p;
    }
    void deallocate(T* p, std::size_t n) noexcept { std::allocator<T>().deallocate(p, n); }
    template <typename U>
    void construct(U* p) noexcept(std::is_nothrow_default_constructible_v<U>)
    {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... A>
    void construct(U* p, A&&... a)
    {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
    template <typename U>
    bool operator==(const TNode_Allocator<U>&) const noexcept
    {
        return true;
    }
};

template <typename T>
using TNode_Vector = std::vector<T, TNode_Allocator<T>>;

template <typename T>
class TColumn_Array {
public:
    TColumn_Array() = default;
    TColumn_Array(const TColumn_Array&) = default;
    TColumn_Array& operator=(const TColumn_Array&) = default;
    // A moved-from array is empty, counts included.
    TColumn_Array(TColumn_Array&& o) noexcept : values_(std::move(o.values_)), columns_(o.columns_), rows_(o.rows_)
    {
        o.values_.clear();
        o.columns_ = o.rows_ = 0;
    }
    TColumn_Array& operator=(TColumn_Array&& o) noexcept
    {
        if (this != &o) {
            values_ = std::move(o.values_);
            columns_ = o.columns_;
            rows_ = o.rows_;
            o.values_.clear();
            o.columns_ = o.rows_ = 0;
        }
        return *this;
    }
    T* operator[](int x) { return values_.data() + static_cast<std::size_t>(x) * static_cast<std::size_t>(rows_); }
    const T* operator[](int x) const
    {
        return values_.data() + static_cast<std::size_t>(x) * static_cast<std::size_t>(rows_);
    }
    int Columns() const { return columns_; }
    int Rows() const { return rows_; }
    std::size_t Count() const { return values_.size(); }
    bool Empty() const { return values_.empty(); }
    T* Values() { return values_.data(); }
    const T* Values() const { return values_.data(); }

    // Raises std::bad_alloc or std::length_error when the memory cannot be had.
    void Resize(int columns, int rows)
    {
        columns = std::max(columns, 0);
        rows = std::max(rows, 0);
        if (columns == columns_ && rows == rows_) return;
        Check_Node_Memory(static_cast<std::uint64_t>(columns), static_cast<std::uint64_t>(rows), 1, sizeof(T));
        const std::size_t count = static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows);
        if (rows == rows_ || columns_ == 0 || rows_ == 0) {
            if (rows != rows_) values_.clear();
            values_.resize(count, T{});
        } else {
            TNode_Vector<T> next(count, T{});
            const int cc = std::min(columns, columns_), rr = std::min(rows, rows_);
            for (int x = 0; x < cc; ++x)
                std::copy_n(values_.data() + static_cast<std::size_t>(x) * rows_, rr,
                            next.data() + static_cast<std::size_t>(x) * rows);
            values_.swap(next);
        }
        columns_ = columns;
        rows_ = rows;
    }
    // Raises as Resize does; the nodes are undefined until written.
    void Resize_For_Overwrite(int columns, int rows)
    {
        columns = std::max(columns, 0);
        rows = std::max(rows, 0);
        Check_Node_Memory(static_cast<std::uint64_t>(columns), static_cast<std::uint64_t>(rows), 1, sizeof(T));
        TNode_Vector<T>().swap(values_);
        columns_ = rows_ = 0;
        values_.resize(static_cast<std::size_t>(columns) * static_cast<std::size_t>(rows));
        columns_ = columns;
        rows_ = rows;
    }
    void Clear()
    {
        TNode_Vector<T>().swap(values_);
        columns_ = rows_ = 0;
    }
    void Fill(T value) { std::fill(values_.begin(), values_.end(), value); }

private:
    TNode_Vector<T> values_;
    int columns_ = 0;
    int rows_ = 0;
};

template <typename T>
class TVoxel_Array {
public:
    TVoxel_Array() = default;
    TVoxel_Array(const TVoxel_Array&) = default;
    TVoxel_Array& operator=(const TVoxel_Array&) = default;
    // A moved-from array is empty, counts included.
    TVoxel_Array(TVoxel_Array&& o) noexcept : values_(std::move(o.values_)), nx_(o.nx_), ny_(o.ny_), nz_(o.nz_)
    {
        o.values_.clear();
        o.nx_ = o.ny_ = o.nz_ = 0;
    }
    TVoxel_Array& operator=(TVoxel_Array&& o) noexcept
    {
        if (this != &o) {
            values_ = std::move(o.values_);
            nx_ = o.nx_;
            ny_ = o.ny_;
            nz_ = o.nz_;
            o.values_.clear();
            o.nx_ = o.ny_ = o.nz_ = 0;
        }
        return *this;
    }
    class Column {
    public:
        T* operator[](int y) const { return base_ + static_cast<std::size_t>(y) * layers_; }

    private:
        friend class TVoxel_Array;
        Column(T* base, std::size_t layers) : base_(base), layers_(layers) {}
        T* base_;
        std::size_t layers_;
    };
    class Const_Column {
    public:
        const T* operator[](int y) const { return base_ + static_cast<std::size_t>(y) * layers_; }

    private:
        friend class TVoxel_Array;
        Const_Column(const T* base, std::size_t layers) : base_(base), layers_(layers) {}
        const T* base_;
        std::size_t layers_;
    };

    Column operator[](int x) { return Column(values_.data() + Offset(x, 0, 0), static_cast<std::size_t>(nz_)); }
    Const_Column operator[](int x) const
    {
        return Const_Column(values_.data() + Offset(x, 0, 0), static_cast<std::size_t>(nz_));
    }
    std::size_t Offset(int x, int y, int z) const
    {
        return (static_cast<std::size_t>(x) * static_cast<std::size_t>(ny_) + static_cast<std::size_t>(y)) *
                   static_cast<std::size_t>(nz_) +
               static_cast<std::size_t>(z);
    }
    int X_Count() const { return nx_; }
    int Y_Count() const { return ny_; }
    int Z_Count() const { return nz_; }
    std::size_t Count() const { return values_.size(); }
    bool Empty() const { return values_.empty(); }
    T* Values() { return values_.data(); }
    const T* Values() const { return values_.data(); }

    // Raises std::bad_alloc or std::length_error when the memory cannot be had.
    void Resize(int nx, int ny, int nz)
    {
        nx = std::max(nx, 0);
        ny = std::max(ny, 0);
        nz = std::max(nz, 0);
        if (nx == nx_ && ny == ny_ && nz == nz_) return;
        Check_Node_Memory(static_cast<std::uint64_t>(nx), static_cast<std::uint64_t>(ny), static_cast<std::uint64_t>(nz),
                          sizeof(T));
        const std::size_t count = static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny) * static_cast<std::size_t>(nz);
        if ((ny == ny_ && nz == nz_) || values_.empty()) {
            if (!(ny == ny_ && nz == nz_)) values_.clear();
            values_.resize(count, T{});
        } else {
            TNode_Vector<T> next(count, T{});
            const int cx = std::min(nx, nx_), cy = std::min(ny, ny_), cz = std::min(nz, nz_);
            for (int x = 0; x < cx; ++x)
                for (int y = 0; y < cy; ++y)
                    std::copy_n(values_.data() + Offset(x, y, 0), cz,
                                next.data() + (static_cast<std::size_t>(x) * ny + y) * static_cast<std::size_t>(nz));
            values_.swap(next);
        }
        nx_ = nx;
        ny_ = ny;
        nz_ = nz;
    }
    void Clear()
    {
        TNode_Vector<T>().swap(values_);
        nx_ = ny_ = nz_ = 0;
    }
    void Fill(T value) { std::fill(values_.begin(), values_.end(), value); }

private:
    TNode_Vector<T> values_;
    int nx_ = 0, ny_ = 0, nz_ = 0;
};
