/*
 * Reads the type tables through the global borehole module into plain rows, so callers need
 * neither a dataset nor null checks; without a connected module they get a null connection or an
 * empty list.
 */
#include "database/Project_Lookup_Tables.h"

#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "platform/DataSet.h"
#include "platform/FDConnection.h"

#include <memory>

namespace {

// A missing column and a null value both give def, so a table lacking a column still reads.
double Float_Or(const TDataSet& d, const char* f, double def)
{
    const TField* field = d.FindField(f);
    return field && !field->IsNull() ? field->AsFloat() : def;
}

std::int32_t Int_Or(const TDataSet& d, const char* f, std::int32_t def)
{
    const TField* field = d.FindField(f);
    return field && !field->IsNull() ? field->AsInteger() : def;
}

}  // namespace

TFDConnection* Project_Lookup_Connection()
{
    return dmf && dmf->dmConnection.Connected() ? &dmf->dmConnection : nullptr;
}

std::vector<TLookup_Type_Row> Read_Type_Table(TLayerTrackType Kind, const std::string& Order_Field)
{
    std::vector<TLookup_Type_Row> out;
    if (Kind == lttUnknown || !dmf || !dmf->Connected()) return out;
    // Only the two orders the tables are shown in.
    const std::string order = Same_Text(Order_Field, "GValue") ? "GValue" : "Name";
    std::unique_ptr<TFDQuery> q = dmf->GetUnits(Kind, true, order);
    for (q->First(); !q->Eof(); q->Next()) {
        TLookup_Type_Row r;
        const TField* name = q->FindField("Name");
        r.Name = name && !name->IsNull() ? name->AsString() : std::string();
        // The fallbacks from here on repeat the member defaults of TLookup_Type_Row, so a null
        // look and a default-built row agree; change both together. A null GValue becomes
        // No_Data_Value, not 0, which could be a real value.
        r.GValue = Float_Or(*q, "GValue", No_Data_Value);
        r.Background = static_cast<TColor>(Int_Or(*q, "Background", 0xFFFFFF));
        r.Foreground = static_cast<TColor>(Int_Or(*q, "Foreground", 0));
        r.PatternTypeId = Int_Or(*q, "PatternTypeId", 0);
        r.PatternSize = Float_Or(*q, "PatternSize", 0);
        r.PatternThick = Int_Or(*q, "PatternThick", 1);
        out.push_back(r);
    }
    return out;
}
