/*
 * Replaces the global operator new and delete with versions built on malloc, aligned_alloc and
 * free, and records the largest size asked for while at least one watch lives. Allocate and
 * Allocate_Aligned report to Note before they allocate, so a request that then fails is recorded
 * too. The record and the count of live watches are shared by all threads.
 */
#include "tests/common/Allocation_Watch.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<int> Watching{0};
std::atomic<std::size_t> Largest_Request{0};

void Note(std::size_t size)
{
    if (Watching.load(std::memory_order_relaxed) == 0) return;
    std::size_t seen = Largest_Request.load(std::memory_order_relaxed);
    // A failed exchange reloads seen, so the loop ends once size is stored or a record at least as
    // large stands.
    while (size > seen && !Largest_Request.compare_exchange_weak(seen, size, std::memory_order_relaxed)) {}
}

void* Allocate(std::size_t size)
{
    Note(size);
    // malloc(0) may return null, which would read as exhaustion here, so an empty request asks for
    // one byte.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* Allocate_Aligned(std::size_t size, std::align_val_t align)
{
    Note(size);
    const std::size_t a = static_cast<std::size_t>(align);
    // The size is rounded up to a multiple of the alignment for aligned_alloc: 20 bytes at 16
    // become 32, while Note was given 20.
    if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
    throw std::bad_alloc();
}

}  // namespace

TAllocation_Watch::TAllocation_Watch()
{
    // Zeroed before counting starts, so a request noted by another thread right after the
    // increment is not wiped.
    Largest_Request = 0;
    ++Watching;
}
TAllocation_Watch::~TAllocation_Watch() { --Watching; }
std::size_t TAllocation_Watch::Largest() const { return Largest_Request.load(); }

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void* operator new(std::size_t size, std::align_val_t align) { return Allocate_Aligned(size, align); }
void* operator new[](std::size_t size, std::align_val_t align) { return Allocate_Aligned(size, align); }
// free takes blocks of malloc and of aligned_alloc alike, so the aligned and plain forms need no
// distinction.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
