#pragma once
// The integer point and rectangle of screen work (pixels, Y growing downwards).

#include <cstdint>

struct TPoint {
    std::int32_t X;
    std::int32_t Y;
};

// Right and bottom edges belong to the rectangle where a routine says so.
struct TRect {
    std::int32_t Left;
    std::int32_t Top;
    std::int32_t Right;
    std::int32_t Bottom;
};
