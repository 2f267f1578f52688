#pragma once
// Cutting a triangle of values to a band of values: the part of the triangle whose linearly
// interpolated z lies within [Lo, Hi], as up to three triangles. A triangle wholly inside the
// band comes back whole; one at or above Hi (lowest corner) or below Lo (highest corner) gives
// nothing. New corners lie on the edges where z equals Lo or Hi.

#include "core/TypeDefs.h"

#include <array>
#include <vector>

using TBand_Triangle = std::array<xyz_type, 3>;

std::vector<TBand_Triangle> Band_Part_Of_Triangle(const xyz_type& A, const xyz_type& B, const xyz_type& C,
                                                  double Lo, double Hi);
