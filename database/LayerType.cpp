/*
 * Holds one query over the type table of a layer kind and passes cursor moves on to it; the row
 * getters read whatever row the cursor stands on, so they need a loaded dataset that is not at its
 * end.
 */
#include "database/LayerType.h"

#include "database/DictData.h"
#include "database/VnDmF.h"
#include "platform/Exceptions.h"
#include "platform/FDQuery.h"

TLayerType::TLayerType(TLayerTrackType aLayerType) : LayerType(aLayerType)
{
    if (aLayerType == lttUnknown) throw EAssertionFailed("TLayerType needs a layer kind");
    Load();
}

TLayerType::~TLayerType() = default;

void TLayerType::Load()
{
    // Dropped before the check: when a reload throws, no old rows stay behind, Eof() answers true,
    // and First() and Next() do nothing.
    fDataSet.reset();
    if (!dmf) throw Exception("The borehole database is not open.");
    // A change to ShowAll shows after another Load().
    fDataSet = dmf->GetUnits(LayerType, ShowAll, "GValue");
}

void TLayerType::First()
{
    if (fDataSet) fDataSet->First();
}

void TLayerType::Next()
{
    if (fDataSet) fDataSet->Next();
}

bool TLayerType::Eof() const { return !fDataSet || fDataSet->Eof(); }

int TLayerType::LayerId() const { return fDataSet->Fields()[0].AsInteger(); }

std::string TLayerType::LayerName() const { return fDataSet->FieldByName("Name").AsString(); }

Pattern_Rec TLayerType::Pattern() const
{
    const TDataSet& d = *fDataSet;
    Pattern_Rec p{};
    p.Number = d.FieldByName("PatternTypeId").AsInteger();
    p.Size = d.FieldByName("PatternSize").AsFloat();
    p.Thickness = d.FieldByName("PatternThick").AsInteger();
    p.Background = static_cast<TColor>(d.FieldByName("Background").AsInteger());
    p.Foreground = static_cast<TColor>(d.FieldByName("Foreground").AsInteger());
    return p;
}

int TLayerType::GetNumber(const std::string& Name)
{
    if (!fDataSet || !fDataSet->Locate("Name", TVariant(Name), loCaseInsensitive)) return -1;
    return LayerId();
}
