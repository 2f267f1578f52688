#pragma once
// The rectangles already occupied on a 2D diagram (labels, symbols, insets), in diagram units,
// so that later items can test for collisions and be moved to a free spot nearby. Main thread
// only: Find_Position keeps the window responsive while it searches.

#include "core/TypeDefs.h"

#include <cstdint>
#include <vector>

class Mask_Object_Type {
public:
    // Stores the rectangle normalized.
    void Add(const Rectangle_Type& r);
    // True when the (normalized) rectangle has its centre or a corner in a stored rectangle,
    // or a stored rectangle has its centre or a corner in it; edges count.
    bool Overlap(const Rectangle_Type& r);
    // Moves rect to the first free position on rings of growing radius around the origin
    // (starting at its own place), adds it and returns true. False when the user aborts (the
    // program-wide abort flag), or when the search reaches its limit far from the origin
    // (Max_Search_Rings rings, or a radius the increment no longer grows); rect then holds the
    // last candidate and is not added. radius_increment must be positive: otherwise
    // EArgumentOutOfRangeException.
    static constexpr int Max_Search_Rings = 100000;
    bool Find_Position(double x_origin, double y_origin, Rectangle_Type& rect);
    // Bounding box of all stored rectangles; (1e27, -1e27) per pair when empty.
    void Extents(double& X_Min, double& X_Max, double& Y_Min, double& Y_Max);

    std::int32_t total_masks = 0;
    Rectangle_Type mask{};
    double radius_increment = 0.01;

private:
    std::vector<Rectangle_Type> stream;
};
