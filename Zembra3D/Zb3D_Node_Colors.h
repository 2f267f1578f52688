#pragma once
// TNxMxLColor: one RGBA colour per node of a grid (N x M x 1) or per voxel of a solid model
// (N x M x L). The colouring passes write it and the drawing loops read it once per vertex, so
// the channels are kept as 16-bit words 0..255 (8 bytes a cell) and handed out as T3DColor
// (0..1). Indices are the caller's to keep within the last SetSize; a channel outside 0..1
// stores a word outside 0..255.

#include "core/Vector3.h"

#include <cstdint>
#include <vector>

class TNxMxLColor {
public:
    // One channel, [N][M][L] flattened with the last index fastest.
    using TColorArray = std::vector<std::uint16_t>;

    // Every channel becomes ix x iy x iz cells of 0 (transparent black); always true.
    bool SetSize(int ix, int iy, int iz);
    T3DColor GetColor(int ix, int iy, int iz) const;
    // Each channel is rounded to the nearest word, halves to even.
    void SetColor(int ix, int iy, int iz, const T3DColor& Value);

    int NX() const { return nx_; }
    int NY() const { return ny_; }
    int NZ() const { return nz_; }
    bool Empty() const { return Red.empty(); }

    TColorArray Red, Green, Blue, Alpha;

private:
    std::size_t Cell(int ix, int iy, int iz) const
    {
        return (static_cast<std::size_t>(ix) * ny_ + iy) * nz_ + iz;
    }
    int nx_ = 0, ny_ = 0, nz_ = 0;
};
