/*
 * Implements the growable array behind the point, segment and quadrilateral lists. fList always
 * has fCapacity constructed elements, of which the first fCount are in use, so slots past the
 * count may hold stale items. Storage changes go through SetCapacity, which keeps fList and
 * fCapacity in step. The explicit instantiations provide the template code for the three item
 * types.
 */
#include "core/XYPointList.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::int32_t Max_List_Size = 134217727;

[[noreturn]] void List_Error(const char* what, std::int32_t value)
{
    throw EListError(std::string("List ") + what + " out of bounds (" + std::to_string(value) + ")");
}

} // namespace

template <typename T>
void TXYIndexedList<T>::Grow()
{
    // From 8 the step is 4, giving 12; from 12 it is 16, giving 28; from 76 it is 19, giving 95.
    std::int32_t delta = 4;
    if (fCapacity > 64)
        delta = fCapacity / 4;
    else if (fCapacity > 8)
        delta = 16;
    SetCapacity(fCapacity + delta);
}

template <typename T>
std::int32_t TXYIndexedList<T>::Add(const T& Item)
{
    const std::int32_t index = fCount;
    if (fCount == fCapacity)
        Grow();
    fList[static_cast<size_t>(index)] = Item;
    ++fCount;
    return index;
}

template <typename T>
T TXYIndexedList<T>::GetItem(std::int32_t Index) const
{
    if (Index < 0 || Index >= fCount)
        List_Error("index", Index);
    return fList[static_cast<size_t>(Index)];
}

template <typename T>
void TXYIndexedList<T>::SetItem(std::int32_t Index, const T& Value)
{
    if (Index < 0 || Index >= fCount)
        List_Error("index", Index);
    fList[static_cast<size_t>(Index)] = Value;
}

template <typename T>
void TXYIndexedList<T>::Delete(std::int32_t Index)
{
    if (Index < 0 || Index >= fCount)
        List_Error("index", Index);
    // A forward copy suits this overlap because the destination lies before the source. The
    // vacated last slot keeps its old value and the capacity stays the same.
    std::copy(fList.begin() + Index + 1, fList.begin() + fCount, fList.begin() + Index);
    --fCount;
}

template <typename T>
void TXYIndexedList<T>::Clear()
{
    // The count must drop first, since SetCapacity rejects a value below fCount.
    SetCount(0);
    SetCapacity(0);
}

template <typename T>
void TXYIndexedList<T>::SetCapacity(std::int32_t Value)
{
    if (Value < fCount || Value > Max_List_Size)
        List_Error("capacity", Value);
    if (Value != fCapacity) {
        fList.resize(static_cast<size_t>(Value));
        fCapacity = Value;
    }
}

template <typename T>
void TXYIndexedList<T>::SetCount(std::int32_t Value)
{
    if (Value < 0 || Value > Max_List_Size)
        List_Error("count", Value);
    if (Value > fCapacity)
        SetCapacity(Value);
    // Slots past the count can hold items left by Delete or a smaller count, so they are reset
    // even when the capacity did not change.
    if (Value > fCount)
        std::fill(fList.begin() + fCount, fList.begin() + Value, T{});
    fCount = Value;
}

template class TXYIndexedList<xy_type>;
template class TXYIndexedList<XY_Line_Type>;
template class TXYIndexedList<XY_Panel_Type>;

// The braced item selects the inherited one-argument Add, which the class keeps visible with a
// using declaration.
std::int32_t TXYPointList::Add(double X, double Y) { return Add(xy_type{X, Y}); }
void TXYPointList::DeleteLast() { Delete(fCount - 1); }

std::int32_t TXYLineList::Add(double X1, double Y1, double X2, double Y2) { return Add(XY_Line_Type{X1, Y1, X2, Y2}); }

void TXYLineList::DeleteLast()
{
    if (fCount > 0)
        Delete(fCount - 1);
}

std::int32_t TXYPanelList::Add(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4)
{
    return Add(XY_Panel_Type{X1, Y1, X2, Y2, X3, Y3, X4, Y4});
}

void TXYPanelList::DeleteLast() { Delete(fCount - 1); }
