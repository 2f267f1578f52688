/*
 * Keeps the colours as four parallel channel arrays and converts a cell between floats and words;
 * the index strides come from the last SetSize, so sizing must precede access.
 */
#include "Zembra3D/Zb3D_Node_Colors.h"

#include <cmath>

bool TNxMxLColor::SetSize(int ix, int iy, int iz)
{
    // A negative size counts as 0 and leaves the channels empty.
    nx_ = ix > 0 ? ix : 0;
    ny_ = iy > 0 ? iy : 0;
    nz_ = iz > 0 ? iz : 0;
    const std::size_t n = static_cast<std::size_t>(nx_) * ny_ * nz_;
    for (TColorArray* a : {&Red, &Green, &Blue, &Alpha}) a->assign(n, 0);
    return true;
}

T3DColor TNxMxLColor::GetColor(int ix, int iy, int iz) const
{
    const std::size_t c = Cell(ix, iy, iz);
    return {Red[c] / 255.0f, Green[c] / 255.0f, Blue[c] / 255.0f, Alpha[c] / 255.0f};
}

namespace {
// The default rounding mode rounds halves to even.
std::uint16_t Channel_Word(float v) { return static_cast<std::uint16_t>(std::nearbyint(v * 255.0)); }
} // namespace

void TNxMxLColor::SetColor(int ix, int iy, int iz, const T3DColor& Value)
{
    // For example 0.5 becomes 127.5, is stored as 128 and reads back as about 0.502.
    const std::size_t c = Cell(ix, iy, iz);
    Red[c] = Channel_Word(Value.Red);
    Green[c] = Channel_Word(Value.Green);
    Blue[c] = Channel_Word(Value.Blue);
    Alpha[c] = Channel_Word(Value.Alpha);
}
