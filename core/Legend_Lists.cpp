/*
 * Stores legend entries and two-column text rows in insertion order and raises EListError for an
 * index outside them. Rows are pairs in one flat string list, so Load turns a row number into two
 * string indexes.
 */
#include "core/Legend_Lists.h"

#include "platform/Exceptions.h"

namespace {

[[noreturn]] void Index_Error(std::int64_t index)
{
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

} // namespace

TLegendItem::TLegendItem(TColor bg, TColor fg, std::int32_t Index, double Size, std::int32_t Thickness,
                         const std::string& aCaption)
    : Pattern{Index, Size, bg, fg, Thickness}, Caption(aCaption)
{
}

void TUniPatLegend::AddItem(TColor Background, TColor Foreground, std::int32_t Pattern, double Size,
                            std::int32_t Thickness, const std::string& Caption)
{
    fItems.push_back(std::make_unique<TLegendItem>(Background, Foreground, Pattern, Size, Thickness, Caption));
}

void TUniPatLegend::AddItem(const TLegendItem& Item) { fItems.push_back(std::make_unique<TLegendItem>(Item)); }

TLegendItem& TUniPatLegend::Items(std::int32_t Index) const
{
    if (Index < 0 || Index >= Count())
        Index_Error(Index);
    // The reference stays valid while items are added, as each is allocated separately; Clear ends
    // it.
    return *fItems[static_cast<size_t>(Index)];
}

void TUNITextTableList::Add(const std::string& Left_Text, const std::string& Right_Text)
{
    Strings.push_back(Left_Text);
    Strings.push_back(Right_Text);
}

UNI_Text_Table_Item_Type TUNITextTableList::Load(std::int32_t Rec_Num) const
{
    const std::int64_t left = 2 * static_cast<std::int64_t>(Rec_Num);
    // With five strings, Load(2) finds 4 but reports the absent 5; Load(3) reports 6.
    if (left < 0 || left + 1 >= static_cast<std::int64_t>(Strings.size()))
        Index_Error(left < 0 || left >= static_cast<std::int64_t>(Strings.size()) ? left : left + 1);
    return {Strings[static_cast<size_t>(left)], Strings[static_cast<size_t>(left + 1)]};
}
