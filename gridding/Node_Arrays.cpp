#include "gridding/Node_Arrays.h"

#include <sys/sysinfo.h>

std::uint64_t Node_Memory_Limit()
{
    struct sysinfo info {};
    if (::sysinfo(&info) != 0) return UINT64_MAX;
    const std::uint64_t unit = info.mem_unit ? info.mem_unit : 1;
    return (static_cast<std::uint64_t>(info.totalram) + static_cast<std::uint64_t>(info.totalswap)) * unit;
}
