/*
 * Loads the types of a layer type from the database into a list and searches it by name, by id or
 * by neighbouring position. The query delivers the rows by "GValue", and their order in the list
 * is what the neighbour functions rely on. The searches return an index that can be passed on to
 * them.
 */
#include "database/Formations.h"

#include "core/TextHelpers.h"
#include "database/DbDataDefs.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"

namespace {

// Nulls are tested first so that an empty column gives 0, whatever the field's own conversion
// would do.
int Int_Or_0(const TDataSet& q, const char* name)
{
    const TField& f = q.FieldByName(name);
    return f.IsNull() ? 0 : f.AsInteger();
}

double Float_Or_0(const TDataSet& q, const char* name)
{
    const TField& f = q.FieldByName(name);
    return f.IsNull() ? 0.0 : f.AsFloat();
}

}  // namespace

void TFormations::Load(TLayerTrackType Layer_Type)
{
    if (!dmf) throw EInvalidOperation("The borehole database module is not open.");
    Load(*dmf, Layer_Type);
}

void TFormations::Load(Tdmf& dm, TLayerTrackType Layer_Type)
{
    std::unique_ptr<TFDQuery> q = dm.GetUnits(Layer_Type, true, "GValue");
    // The id column differs between layer types, so its name comes from a table indexed by the
    // type.
    const char* id_column = LayerTrackTypeIdField[Layer_Type];
    for (q->First(); !q->Eof(); q->Next()) {
        TFormation f;
        const TField& name = q->FieldByName("Name");
        f.Name = name.IsNull() ? std::string() : name.AsString();
        f.Number = Int_Or_0(*q, id_column);
        f.Pattern.Number = Int_Or_0(*q, "PatternTypeId");
        f.Pattern.Size = Float_Or_0(*q, "PatternSize");
        f.Pattern.Background = static_cast<TColor>(Int_Or_0(*q, "Background"));
        f.Pattern.Foreground = static_cast<TColor>(Int_Or_0(*q, "Foreground"));
        f.Pattern.Thickness = Int_Or_0(*q, "PatternThick");
        f.Percent = Int_Or_0(*q, "FillPercent");
        f.Rock_Density = Float_Or_0(*q, "Density");
        f.G = Float_Or_0(*q, "GValue");
        // A row is appended only once all its fields are read, so an error midway leaves no
        // half-filled entry. Loading twice puts the second set after the first, and the list is
        // then no longer in one G-value order.
        Items.push_back(std::move(f));
    }
}

int TFormations::FindIndexByName(const std::string& Name) const
{
    for (int i = 0; i < Count(); ++i)
        if (Same_Text(Items[static_cast<std::size_t>(i)].Name, Name)) return i;
    return -1;
}

int TFormations::FindIndexByNumber(std::int32_t Number) const
{
    for (int i = 0; i < Count(); ++i)
        if (Items[static_cast<std::size_t>(i)].Number == Number) return i;
    return -1;
}

TFormation TFormations::Next(int i) const
{
    // With three entries, index 1 returns entry 2 and index 2 raises. An empty list raises for any
    // index, and so does the -1 of a failed search.
    if (i < 0 || i >= Count() - 1) throw Exception("No next formation available.");
    return Items[static_cast<std::size_t>(i + 1)];
}

TFormation TFormations::Prior(int i) const
{
    if (i <= 0 || i >= Count()) throw Exception("No prior formation available.");
    return Items[static_cast<std::size_t>(i - 1)];
}
