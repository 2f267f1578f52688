#pragma once
// Small typed lists shared by several subsystems: (id, text) pairs read from a lookup table,
// (id, name, units) triples of downhole tracks, and flat coloured triangles of a 2D mesh.

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>
#include <vector>

struct TIdValue {
    std::int32_t Id;
    std::string Value;
};

// Orders by Value without regard to case (ASCII letters; other characters by code). Ids play
// no part.
class TIdValueListComparer {
public:
    int Compare(const TIdValue& Left, const TIdValue& Right) const;
};

class TIdValueList {
public:
    TIdValueList() = default;
    // The comparer (kept by the caller) orders Sort and BinarySearch.
    explicit TIdValueList(const TIdValueListComparer* comparer) : fComparer(comparer) {}

    // Appends (aId, aValue), duplicates allowed; returns its index.
    std::int32_t AddIdValueItem(const std::string& aValue, std::int32_t aId);
    // From the dataset's first row to its end, one pair per row from the fields at positions
    // aValue (text) and aId (integer); the dataset is left at its end. Any dataset with
    // First(), Eof(), Next() and Fields(i) giving AsString() and AsInteger() will do.
    template <typename TDataSet>
    void AddItems(TDataSet& DataSet, int aValue, int aId)
    {
        DataSet.First();
        while (!DataSet.Eof()) {
            AddIdValueItem(DataSet.Fields(aValue).AsString(), DataSet.Fields(aId).AsInteger());
            DataSet.Next();
        }
    }
    // First item whose Value equals aValue without regard to case; aIdx untouched when none.
    bool Find(const std::string& aValue, std::int32_t& aIdx) const;
    // Value of the first item with Id aIdx (an id, not a position); empty when none.
    std::string ValueOf(std::int32_t aIdx) const;

    // With the comparer; without one, by Value exactly and then by Id.
    void Sort();
    // On a sorted list: true with the index of an equal item, else false with the insertion
    // index.
    bool BinarySearch(const TIdValue& Item, std::int32_t& Index) const;

    std::int32_t Count() const { return static_cast<std::int32_t>(Items.size()); }
    // Raises EListError "List index out of bounds (%d)".
    const TIdValue& operator[](std::int32_t Index) const;
    void Clear() { Items.clear(); }

    std::vector<TIdValue> Items;
    std::string TableName;
    std::string TypeIdName;

private:
    int Compare(const TIdValue& a, const TIdValue& b) const;
    const TIdValueListComparer* fComparer = nullptr;
};

struct TIdTrackType {
    std::int32_t Id;
    std::string Name;
    std::string Units;
};
using TIdTrackList = std::vector<TIdTrackType>;

struct TTriangle {
    xy_type p1, p2, p3;
    TColor Color;
    double z;  // the value the colour stands for

    static TTriangle Create(double x1, double y1, double x2, double y2, double x3, double y3, TColor AColor,
                            double Az);
};

class TColorTriangles {
public:
    void Add(const TTriangle& t) { Items.push_back(t); }
    std::int32_t Count() const { return static_cast<std::int32_t>(Items.size()); }
    // The box of every corner, from Empty_Bounds(); Empty_Bounds() for an empty list.
    Rectangle_Type GetBounds() const;

    std::vector<TTriangle> Items;
};
