#pragma once
// Indexed lists of points, segments and quadrilaterals over a growable array: bounds-checked
// access raising EListError, capacity growing by 4, 16 or a quarter (0, 4, 8, 12, 28, 44, 60,
// 76, 95 ...), and forward enumerators.

#include "core/TypeDefs.h"

#include <cstdint>
#include <vector>

template <typename T>
class TXYIndexedList {
public:
    TXYIndexedList() = default;
    virtual ~TXYIndexedList() = default;

    // Appends the item and returns its index.
    std::int32_t Add(const T& Item);
    // Raise EListError "List index out of bounds (%d)".
    T GetItem(std::int32_t Index) const;
    void SetItem(std::int32_t Index, const T& Value);
    T operator[](std::int32_t Index) const { return GetItem(Index); }
    // Removes item Index, moving the later ones down.
    void Delete(std::int32_t Index);
    void Clear();

    std::int32_t Capacity() const { return fCapacity; }
    // Raises EListError "List capacity out of bounds (%d)" below the count or above 134217727.
    void SetCapacity(std::int32_t Value);
    std::int32_t Count() const { return fCount; }
    // Raises EListError "List count out of bounds (%d)" below 0 or above 134217727; new items
    // are zero.
    void SetCount(std::int32_t Value);

    const T* begin() const { return fList.data(); }
    const T* end() const { return fList.data() + fCount; }

protected:
    std::int32_t fCapacity = 0;
    std::int32_t fCount = 0;
    std::vector<T> fList;

private:
    void Grow();
};

// Forward enumerator: MoveNext until false, Current between.
template <typename TList, typename T>
class TXYIndexedListEnumerator {
public:
    explicit TXYIndexedListEnumerator(const TList& list) : fLineList(&list) {}
    bool MoveNext()
    {
        if (fIndex < fLineList->Count() - 1) {
            ++fIndex;
            return true;
        }
        return false;
    }
    T GetCurrent() const { return fLineList->GetItem(fIndex); }
    T Current() const { return GetCurrent(); }

private:
    std::int32_t fIndex = -1;
    const TList* fLineList;
};

class TXYPointList;
class TXYLineList;
class TXYPanelList;
using TXYPointListEnumerator = TXYIndexedListEnumerator<TXYPointList, xy_type>;
using TXYLineListEnumerator = TXYIndexedListEnumerator<TXYLineList, XY_Line_Type>;
using TXYPanelListEnumerator = TXYIndexedListEnumerator<TXYPanelList, XY_Panel_Type>;

class TXYPointList : public TXYIndexedList<xy_type> {
public:
    using TXYIndexedList::Add;
    std::int32_t Add(double X, double Y);
    // Raises on an empty list, like Delete(-1).
    void DeleteLast();
    TXYPointListEnumerator GetEnumerator() const { return TXYPointListEnumerator(*this); }
};

class TXYLineList : public TXYIndexedList<XY_Line_Type> {
public:
    using TXYIndexedList::Add;
    std::int32_t Add(double X1, double Y1, double X2, double Y2);
    // Does nothing on an empty list.
    void DeleteLast();
    TXYLineListEnumerator GetEnumerator() const { return TXYLineListEnumerator(*this); }
};

class TXYPanelList : public TXYIndexedList<XY_Panel_Type> {
public:
    using TXYIndexedList::Add;
    std::int32_t Add(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4, double Y4);
    // Raises on an empty list, like Delete(-1).
    void DeleteLast();
    TXYPanelListEnumerator GetEnumerator() const { return TXYPanelListEnumerator(*this); }
};

extern template class TXYIndexedList<xy_type>;
extern template class TXYIndexedList<XY_Line_Type>;
extern template class TXYIndexedList<XY_Panel_Type>;
