#pragma once
// The colour table of scene items and colour legends: an ordered list of closed value classes,
// each with a colour and its legend and filter flags, built from a colour scheme, a pattern
// table or a table file, and asked for the class of a value.

#include "Zembra3D/Scene_Xml.h"

#include <string>
#include <vector>

class TPatternTableList;

using TColorArray = std::vector<TColorEntry>;

class TColorTable {
public:
    TColorArray FColorEntrys;
    TColorType ColorType = gcSolid;
    // Makes the next Build start from no classes.
    bool Rebuild = false;

    int Add(const TColorEntry& Entry);
    // The classes of a scheme; the count held afterwards.
    int Build(double vmin, double vmax, TColorType AColorType, double Interval, const T3DColor& FillColor,
              const T3DColor& min_Color, const T3DColor& mid_Color, const T3DColor& max_Color, int Cycles,
              const std::string& TableName, bool SortByMinValue);
    // One narrow class per pattern item and one more that holds no value; the count with it.
    int LoadFromTable(const TPatternTableList& Table, TColorType AColorType);
    // A colour-table file (gcColorTable) or a lithology/stratigraphy table file; other kinds,
    // unreadable and empty files leave the table as it is.
    int LoadFromFile(const std::string& fn, TColorType AColorType);
    // The class of v, or -1.
    int Index(double v) const;
    int GetCount() const { return static_cast<int>(FColorEntrys.size()); }
    int Count() const { return GetCount(); }
    // A copy of the class; an invalid index gives transparent black, filtered, max -1.7e308.
    TColorEntry GetColorEntry(int Index) const;
    void SetColorEntry(int Index, const TColorEntry& Value);
    void CopyEntries(TColorTable& Colors) const;
    void Clear() { FColorEntrys.clear(); }

    static int Zb3DColorType2Scheme(TColorType AColorType);
    static TColorType SchemeToZb3DColor(int AScheme);
};
