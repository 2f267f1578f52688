#pragma once
// Little-endian fields appended to a memory stream, as the binary grid formats store them.

#include "platform/MemoryStream.h"

#include <bit>
#include <cstdint>

inline void Put_LE16(TMemoryStream& out, std::uint16_t v)
{
    const std::uint8_t b[2] = {std::uint8_t(v), std::uint8_t(v >> 8)};
    out.WriteBuffer(b, 2);
}

inline void Put_LE32(TMemoryStream& out, std::uint32_t v)
{
    const std::uint8_t b[4] = {std::uint8_t(v), std::uint8_t(v >> 8), std::uint8_t(v >> 16), std::uint8_t(v >> 24)};
    out.WriteBuffer(b, 4);
}

inline void Put_LE_Double(TMemoryStream& out, double v)
{
    std::uint64_t u = std::bit_cast<std::uint64_t>(v);
    std::uint8_t b[8];
    for (int i = 0; i < 8; ++i, u >>= 8) b[i] = std::uint8_t(u);
    out.WriteBuffer(b, 8);
}
