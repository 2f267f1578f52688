#include "core/IdValueList.h"

#include "core/TextHelpers.h"
#include "platform/Exceptions.h"

#include <algorithm>

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

} // namespace

int TIdValueListComparer::Compare(const TIdValue& Left, const TIdValue& Right) const
{
    const std::string& a = Left.Value;
    const std::string& b = Right.Value;
    const size_t n = std::min(a.size(), b.size());
    for (size_t i = 0; i < n; ++i) {
        const unsigned char ca = static_cast<unsigned char>(Upper(a[i]));
        const unsigned char cb = static_cast<unsigned char>(Upper(b[i]));
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

std::int32_t TIdValueList::AddIdValueItem(const std::string& aValue, std::int32_t aId)
{
    Items.push_back({aId, aValue});
    return Count() - 1;
}

bool TIdValueList::Find(const std::string& aValue, std::int32_t& aIdx) const
{
    for (size_t i = 0; i < Items.size(); ++i)
        if (Same_Text(Items[i].Value, aValue)) {
            aIdx = static_cast<std::int32_t>(i);
            return true;
        }
    return false;
}

std::string TIdValueList::ValueOf(std::int32_t aIdx) const
{
    for (const TIdValue& v : Items)
        if (v.Id == aIdx)
            return v.Value;
    return {};
}

int TIdValueList::Compare(const TIdValue& a, const TIdValue& b) const
{
    if (fComparer)
        return fComparer->Compare(a, b);
    if (int c = a.Value.compare(b.Value))
        return c < 0 ? -1 : 1;
    return a.Id == b.Id ? 0 : (a.Id < b.Id ? -1 : 1);
}

void TIdValueList::Sort()
{
    std::stable_sort(Items.begin(), Items.end(),
                     [this](const TIdValue& a, const TIdValue& b) { return Compare(a, b) < 0; });
}

bool TIdValueList::BinarySearch(const TIdValue& Item, std::int32_t& Index) const
{
    const auto it = std::lower_bound(Items.begin(), Items.end(), Item,
                                     [this](const TIdValue& a, const TIdValue& b) { return Compare(a, b) < 0; });
    Index = static_cast<std::int32_t>(it - Items.begin());
    return it != Items.end() && Compare(*it, Item) == 0;
}

const TIdValue& TIdValueList::operator[](std::int32_t Index) const
{
    if (Index < 0 || Index >= Count())
        throw EListError("List index out of bounds (" + std::to_string(Index) + ")");
    return Items[static_cast<size_t>(Index)];
}

TTriangle TTriangle::Create(double x1, double y1, double x2, double y2, double x3, double y3, TColor AColor,
                            double Az)
{
    return {{x1, y1}, {x2, y2}, {x3, y3}, AColor, Az};
}

Rectangle_Type TColorTriangles::GetBounds() const
{
    Rectangle_Type r = Empty_Bounds();
    for (const TTriangle& t : Items)
        for (const xy_type* p : {&t.p1, &t.p2, &t.p3}) {
            r.X_Min = std::min(r.X_Min, p->X);
            r.Y_Min = std::min(r.Y_Min, p->Y);
            r.X_Max = std::max(r.X_Max, p->X);
            r.Y_Max = std::max(r.Y_Max, p->Y);
        }
    return r;
}
