// The type tables of unit maps from the open project database.

#include "modelling/Unit_Maps.h"

#include "datasheet/Lookup_Table_Readers.h"

// Modes other than 1 and 2 fall through to the third table; Render_Unit_Map_Types admits only 1 to
// 3. Row order is kept, and it decides the drawing order of types sharing a G value.
TUnit_Type_Table Read_Project_Unit_Types(int Mode)
{
    TUnit_Type_Table rows;
    const TLayerTrackType kind = Mode == 1 ? lttLith : Mode == 2 ? lttStrat : lttZerezIviri;
    for (const TLookup_Type_Row& t : Read_Type_Table(kind, Mode == 1 ? "Name" : "GValue")) {
        TUnit_Type_Row r;
        r.GValue = t.GValue;
        r.Background = t.Background;
        r.PatternTypeId = static_cast<std::int16_t>(t.PatternTypeId);
        r.Foreground = t.Foreground;
        r.PatternThick = t.PatternThick;
        r.PatternSize = t.PatternSize;
        rows.push_back(r);
    }
    return rows;
}
