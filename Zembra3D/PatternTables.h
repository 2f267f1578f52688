#pragma once
// A named list of pattern items (lithology types, stratigraphic units, hydro-stratigraphic
// units, well-construction materials, aquifers): name, colour, legend flag and G value, kept in
// insertion order, and its "TABLE" element of a scene file.

#include "Zembra3D/Scene_Xml.h"
#include "core/TypeDefs.h"

#include <pugixml.hpp>

#include <functional>
#include <string>
#include <vector>

// The menu library has a TPatternItem of its own.
namespace PatternTables {

class TPatternItem {
public:
    TPatternItem(const std::string& AName, TColor AColor, bool ShowInLegend, double AGValue)
        : Name(AName), Color(AColor), Show(ShowInLegend), GValue(AGValue)
    {
    }
    std::string Name;
    TColor Color = 0;
    bool Show = false;
    double GValue = 0;

    // One "LEGEND_ENTRY" under the table element.
    void XMLWrite(pugi::xml_node PXNode) const;
};

}  // namespace PatternTables

class TPatternTableList {
public:
    explicit TPatternTableList(bool AOwnsObjects = true, const std::string& ACaption = "")
        : Caption(ACaption)
    {
        (void)AOwnsObjects;
    }
    std::string Caption;

    int AddPattern(const std::string& AName, TColor AColor, bool Show, double AGValue);
    // Raises "Index [i] is out of range." outside 0 .. Count - 1.
    const PatternTables::TPatternItem& GetPattern(int Index) const;
    int Count() const { return static_cast<int>(Items.size()); }
    void Clear() { Items.clear(); }
    // The same range check as GetPattern.
    PatternTables::TPatternItem& Pattern(int Index);
    void Delete(int Index);
    // Stable: entries that compare equal keep their order.
    void Sort(const std::function<int(const PatternTables::TPatternItem&, const PatternTables::TPatternItem&)>& Compare);
    // One "TABLE" (NAME, upper-case Type) with a "LEGEND_ENTRY" per item.
    void XMLWrite(pugi::xml_node PXNode, TLegendType TableType) const;

private:
    std::vector<PatternTables::TPatternItem> Items;
};
