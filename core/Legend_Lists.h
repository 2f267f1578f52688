#pragma once
// Legend helpers: pattern legend entries, an owning list of them, and a two-column text table
// stored as consecutive pairs of strings.

#include "core/TypeDefs.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TLegendItem {
public:
    TLegendItem(TColor bg, TColor fg, std::int32_t Index, double Size, std::int32_t Thickness,
                const std::string& aCaption);

    Pattern_Rec Pattern;
    std::string Caption;
};

// Owns its items.
class TUniPatLegend {
public:
    void AddItem(TColor Background, TColor Foreground, std::int32_t Pattern, double Size, std::int32_t Thickness,
                 const std::string& Caption);
    // Appends a copy; Item stays with the caller.
    void AddItem(const TLegendItem& Item);
    std::int32_t Count() const { return static_cast<std::int32_t>(fItems.size()); }
    // Raises EListError "List index out of bounds (%d)".
    TLegendItem& Items(std::int32_t Index) const;
    void Clear() { fItems.clear(); }

private:
    std::vector<std::unique_ptr<TLegendItem>> fItems;
};

struct UNI_Text_Table_Item_Type {
    std::string Left_Text;
    std::string Right_Text;
};

// Row n is strings 2n (left) and 2n + 1 (right).
class TUNITextTableList {
public:
    void Add(const std::string& Left_Text, const std::string& Right_Text);
    // Raises EListError "List index out of bounds (%d)" with the string index.
    UNI_Text_Table_Item_Type Load(std::int32_t Rec_Num) const;
    std::int32_t Population() const { return static_cast<std::int32_t>(Strings.size() / 2); }
    std::int32_t Count() const { return static_cast<std::int32_t>(Strings.size()); }
    void Clear() { Strings.clear(); }

    std::vector<std::string> Strings;
};
