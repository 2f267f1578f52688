/*
 * Asks Linux for the size of memory plus swap, and advises huge pages for the whole 2 MiB pages
 * inside a block.
 */
#include "gridding/Node_Arrays.h"

#include <sys/mman.h>
#include <sys/sysinfo.h>

#include <cstdint>

std::uint64_t Node_Memory_Limit()
{
    struct sysinfo info {};
    // A failed query sets no limit.
    if (::sysinfo(&info) != 0) return UINT64_MAX;
    const std::uint64_t unit = info.mem_unit ? info.mem_unit : 1;
    return (static_cast<std::uint64_t>(info.totalram) + static_cast<std::uint64_t>(info.totalswap)) * unit;
}

void Advise_Huge_Pages(void* block, std::size_t bytes) noexcept
{
    constexpr std::uintptr_t Huge = std::uintptr_t(2) << 20;
    // From 4 MiB on, a block holds at least one whole aligned huge page wherever it starts.
    if (bytes < 2 * Huge) return;
    // Only whole huge pages inside the block: the advice never reaches memory of another block.
    const std::uintptr_t begin = (reinterpret_cast<std::uintptr_t>(block) + Huge - 1) & ~(Huge - 1);
    const std::uintptr_t end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(Huge - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}
