/*
 * Keeps an ordered table of legend patterns and writes it as XML. Entries are addressed by
 * position, so an index returned on adding holds only until a deletion or a sort shifts the
 * entries. Lookup, mutable access and deletion share one range check, and writing walks the
 * entries in their current order.
 */
#include "Zembra3D/PatternTables.h"

#include "platform/Exceptions.h"

#include <algorithm>
#include <cctype>

void PatternTables::TPatternItem::XMLWrite(pugi::xml_node PXNode) const
{
    pugi::xml_node e = PXNode.append_child("LEGEND_ENTRY");
    e.append_attribute("Show_In_Legend") = Bool_To_XML_Text(Show);
    e.append_attribute("GValue") = XML_Float_Text(GValue).c_str();
    e.append_child("NAME").text() = Name.c_str();
    XML_Write_Color(e, Color, "BG_COLOR");
}

int TPatternTableList::AddPattern(const std::string& AName, TColor AColor, bool Show, double AGValue)
{
    // May reallocate, so references handed out by GetPattern or Pattern do not survive an
    // addition.
    Items.emplace_back(AName, AColor, Show, AGValue);
    return Count() - 1;
}

const PatternTables::TPatternItem& TPatternTableList::GetPattern(int Index) const
{
    if (Index < 0 || Index >= Count()) throw Exception("Index [" + std::to_string(Index) + "] is out of range.");
    return Items[static_cast<std::size_t>(Index)];
}

PatternTables::TPatternItem& TPatternTableList::Pattern(int Index)
{
    // Called only for its range check: it throws before the unchecked subscript below is reached.
    GetPattern(Index);
    return Items[static_cast<std::size_t>(Index)];
}

void TPatternTableList::Delete(int Index)
{
    GetPattern(Index);
    Items.erase(Items.begin() + Index);
}

void TPatternTableList::Sort(
    const std::function<int(const PatternTables::TPatternItem&, const PatternTables::TPatternItem&)>& Compare)
{
    std::stable_sort(Items.begin(), Items.end(),
                     [&](const PatternTables::TPatternItem& a, const PatternTables::TPatternItem& b) {
                         // Compare is three-way: a negative result puts a first.
                         return Compare(a, b) < 0;
                     });
}

void TPatternTableList::XMLWrite(pugi::xml_node PXNode, TLegendType TableType) const
{
    std::string type = Legend_Type_Name(TableType);
    // The unsigned char parameter keeps bytes above 127 from reaching toupper as negative values,
    // which is undefined.
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::toupper(c); });
    pugi::xml_node t = PXNode.append_child("TABLE");
    t.append_attribute("NAME") = Caption.c_str();
    t.append_attribute("Type") = type.c_str();
    for (const PatternTables::TPatternItem& p : Items) p.XMLWrite(t);
}
