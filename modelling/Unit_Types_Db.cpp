// The type tables of unit maps from the open project database, in a unit of its own: the
// database's layer-kind enumeration clashes with the drawing layer's.

#include "modelling/Unit_Maps.h"

#include "database/VnDmF.h"

TUnit_Type_Table Read_Project_Unit_Types(int Mode)
{
    TUnit_Type_Table rows;
    if (!dmf || !dmf->Connected()) return rows;
    const TLayerTrackType kind = Mode == 1 ? lttLith : Mode == 2 ? lttStrat : lttZerezIviri;
    std::unique_ptr<TFDQuery> q = dmf->GetUnits(kind, true, Mode == 1 ? "Name" : "GValue");
    for (q->First(); !q->Eof(); q->Next()) {
        TUnit_Type_Row r;
        r.GValue = q->FieldByName("GValue").AsFloat();
        r.Background = static_cast<TColor>(q->FieldByName("Background").AsInteger());
        r.PatternTypeId = static_cast<std::int16_t>(q->FieldByName("PatternTypeId").AsInteger());
        r.Foreground = static_cast<TColor>(q->FieldByName("Foreground").AsInteger());
        r.PatternThick = q->FieldByName("PatternThick").AsInteger();
        r.PatternSize = q->FieldByName("PatternSize").AsFloat();
        rows.push_back(r);
    }
    return rows;
}
