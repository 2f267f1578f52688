/*
 * Loads the aquifer types into memory once, so that every later lookup by index, name or number
 * runs on the vector without touching the database.
 */
#include "modelling/Aquifer_Types.h"

#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/Field.h"

#include <stdexcept>

TAquifers::TAquifers()
{
    if (!dmf) throw std::logic_error("Assertion failure");
    std::unique_ptr<TFDQuery> q = dmf->GetUnits(lttAquifer, true, "GValue");
    // RecordCount is clamped at 0 because a negative count cast to size_t would ask for an
    // enormous reservation. The count is only a hint; the loop runs to Eof.
    fAquifers.reserve(static_cast<std::size_t>(std::max(q->RecordCount(), 0)));
    for (q->First(); !q->Eof(); q->Next()) {
        aquifer_type a;
        a.number = q->FieldByName("AquiferTypeId").AsInteger();
        a.name = q->FieldByName("Name").AsString();
        a.pattern.Number = q->FieldByName("PatternTypeId").AsInteger();
        a.pattern.Size = q->FieldByName("PatternSize").AsFloat();
        a.pattern.Background = q->FieldByName("Background").AsInteger();
        a.pattern.Foreground = q->FieldByName("Foreground").AsInteger();
        a.pattern.Thickness = q->FieldByName("PatternThick").AsInteger();
        a.percent = q->FieldByName("FillPercent").AsInteger();
        a.density = q->FieldByName("Density").AsFloat();
        a.g = q->FieldByName("GValue").AsFloat();
        fAquifers.push_back(std::move(a));
    }
    q->Close();
    // GetAquifer and IndexOf bound themselves by fCount, so it must equal the vector's size.
    fCount = static_cast<int>(fAquifers.size());
}

aquifer_type TAquifers::GetAquifer(int Index) const
{
    if (Index < 0 || Index >= fCount) throw std::out_of_range("List index out of bounds (" + std::to_string(Index) + ")");
    return fAquifers[static_cast<std::size_t>(Index)];
}

int TAquifers::IndexOf(const std::string& aName) const
{
    for (int i = 0; i < fCount; ++i)
        if (Same_Text(fAquifers[static_cast<std::size_t>(i)].name, aName)) return i;
    return -1;
}

// Goes through IndexOf, so case is ignored and the first of several equal names wins.
int TAquifers::Aquifer_Number(const std::string& aName) const
{
    const int i = IndexOf(aName);
    return i < 0 ? -1 : fAquifers[static_cast<std::size_t>(i)].number;
}

// Searches by the stored number, not by position; an unknown id gives an empty string.
std::string TAquifers::Aquifer_Name(int id) const
{
    for (const aquifer_type& a : fAquifers)
        if (a.number == id) return a.name;
    return {};
}
