#pragma once
// Cutting a triangle of values to a band of values: the part of the triangle whose linearly
// interpolated z lies within [Lo, Hi], as up to three triangles. A triangle wholly inside the
// band comes back whole; one at or above Hi (lowest corner) or below Lo (highest corner) gives
// nothing. New corners lie on the edges where z equals Lo or Hi.

#include "core/TypeDefs.h"

#include <array>
#include <utility>
#include <vector>

using TBand_Triangle = std::array<xyz_type, 3>;

// The parts of one triangle, held in place: they are cut for every triangle and class drawn.
struct TBand_Parts {
    std::array<TBand_Triangle, 3> Items;
    size_t Count = 0;
    size_t size() const { return Count; }
    bool empty() const { return Count == 0; }
    const TBand_Triangle* begin() const { return Items.data(); }
    const TBand_Triangle* end() const { return Items.data() + Count; }
};

TBand_Parts Band_Part_Of_Triangle(const xyz_type& A, const xyz_type& B, const xyz_type& C, double Lo, double Hi);

// Colour classes in the order they are drawn, with a quick answer to which of them a range of
// values can meet. Classes whose limits both rise through the table are searched by halving;
// any other table is walked whole.
class TClass_Index {
public:
    explicit TClass_Index(const TColorfill_Array& Classes);
    // The positions [first, last) of the classes that a value range [Lo, Hi] may meet: every
    // class with Max >= Lo and Min <= Hi lies among them.
    std::pair<size_t, size_t> Span(double Lo, double Hi) const;
    // The same, first trying the bounds of the last call with this hint: neighbouring
    // triangles mostly meet the same classes.
    struct THint {
        size_t First = 0, Last = 0;
        bool Set = false;
    };
    std::pair<size_t, size_t> Span(double Lo, double Hi, THint& Hint) const;
    // Whether the classes rise through the table: then a range meets class j's span exactly
    // when !(Max_j < Lo) and !(Hi < Min_j).
    bool Sorted() const { return fSorted; }

private:
    const TColorfill_Array& fClasses;
    bool fSorted = true;
};
