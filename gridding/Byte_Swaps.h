#pragma once
// The two 32-bit byte-order swaps of the big-endian fields of shapefiles (.shp, .shx): each
// reverses the four bytes, so either converts in both directions.

#include <cstdint>

inline std::int32_t Int32_To_Big_Endian(std::int32_t value)
{
    const std::uint32_t u = static_cast<std::uint32_t>(value);
    return static_cast<std::int32_t>((u >> 24) | ((u >> 8) & 0xFF00u) | ((u << 8) & 0xFF0000u) | (u << 24));
}

inline std::int32_t Int32_From_Big_Endian(std::int32_t value) { return Int32_To_Big_Endian(value); }
