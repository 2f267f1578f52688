#pragma once
// The largest single request to operator new while a watch is alive, for tests that show a
// reader allocates no more than its file could hold. Linked into the test executables that
// use it (Allocation_Watch.cpp replaces the global operator new and delete).

#include <cstddef>

class TAllocation_Watch {
public:
    TAllocation_Watch();
    ~TAllocation_Watch();
    TAllocation_Watch(const TAllocation_Watch&) = delete;
    TAllocation_Watch& operator=(const TAllocation_Watch&) = delete;
    // Bytes of the largest single request since the watch began.
    std::size_t Largest() const;
};
