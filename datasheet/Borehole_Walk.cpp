// The borehole walk shared by the borehole extractors, and the collar and total-depth points.

#include "datasheet/Borehole_Particles.h"

#include "boreholes/Worm.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "platform/ClientDataSet.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"

#include <memory>

// Visits the enabled boreholes in list order. The result is false only when Before_Row refuses a
// row, which ends the walk at once; a borehole without a path is logged and passed over, and the
// walk still returns true.
bool Walk_Boreholes(const TBorehole_Walk& Walk, const std::function<void(const TBorehole_Visit&)>& Visit)
{
    // A copy of the module's list, so that its cursor stays where the user left it.
    if (!dmf->qLocNames.Active()) dmf->qLocNames.Open();
    TClientDataSet list;
    list.CopyDataSet(dmf->qLocNames, true);
    const TField& id = list.FieldByName("BhId");
    const TField& name = list.FieldByName("Name");
    const TField& enabled = list.FieldByName("Enabled");
    const int rows = list.RecordCount();
    int row = 0;
    for (list.First(); !list.Eof(); list.Next()) {
        ++row;
        // Before_Row runs ahead of the enabled test, so disabled boreholes also advance Row. With
        // 10 rows of which 3 are disabled, the callback still counts 1 to 10 while Visit runs at
        // most 7 times.
        if (Walk.Before_Row && !Walk.Before_Row(row, rows)) return false;
        if (!enabled.AsBoolean()) continue;
        TBorehole_Visit v;
        v.BhId = id.AsInteger();
        v.Name = name.AsString();
        v.Row = row;
        v.Rows = rows;
        std::unique_ptr<TWorm> worm = dmf->GetAnOutputWorm(v.Depth_Factor, v.BhId, -1);
        if (!worm) {
            Current_Logger->Add("Warning: Unable to create borehole path for \"" + v.Name + "\"" + Walk.Skip_Text);
            continue;
        }
        // The visit only borrows the path. The unique_ptr frees it at the end of this pass, so
        // Visit must not keep the pointer.
        v.Worm = worm.get();
        v.Stickup = Walk.Use_Offset ? worm->Stickup() : 0;
        Visit(v);
    }
    return true;
}

std::string Z_Mode_Title(int Z_Mode)
{
    static const char* const titles[] = {"Z3 (Depth)", "Z3 (Top Elev.)", "Z3 (Base Elev)", "Z3 (Thickness)", "Z3 (Mid-Point)"};
    return Z_Mode >= 0 && Z_Mode <= 4 ? titles[Z_Mode] : std::string();
}

// Mode picks the point of each enabled borehole: 0 the collar, 1 the position at total depth along
// the path, 2 the collar with Z taken from Field_Name. Particles is emptied first, so an early
// false leaves no points from an earlier call.
bool Borehole_Locations_To_Particles(int Mode, const std::string& Field_Name, int Minimum_Points, bool Check_ProDim,
                                     bool TD_Filter, bool Discard_Shallow, double Shallow_Cutoff, bool Discard_Deep,
                                     double Deep_Cutoff, TParticles& Particles)
{
    Particles.Initialize(XYZ_Particles);
    if (dmf->Enabled_Logs() == 0) {
        Devavu_Warning("Unable to extract XYZ data from borehole locations.  There are no enabled logs!\r\n"
                       "Either turn off the Model Constraints/Upper, Lower Surface (in Solid Modeling Options) or set them to Manual.",
                       0);
        return false;
    }
    if (Mode == 2 && Trim(Field_Name).empty()) {
        Current_Logger->Add("Error: No field defined for data extraction.");
        return false;
    }
    std::unique_ptr<TClientDataSet> rows = dmf->BoreholeData(ibhEnabled, Mode == 2 ? Trim(Field_Name) : std::string(), std::string());
    const TField& id = rows->FieldByName("BhId");
    const TField& px = rows->FieldByName("ProjectX");
    const TField& py = rows->FieldByName("ProjectY");
    const TField& pz = rows->FieldByName("ProjectZ");
    const TField& ptd = rows->FieldByName("ProjectTD");
    const TField& name = rows->FieldByName("Name");
    // Set in Mode 2 alone, the one case below that dereferences it.
    const TField* field = Mode == 2 ? &rows->FieldByName(Trim(Field_Name)) : nullptr;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int bh = id.AsInteger();
        switch (Mode) {
        case 0:
            Particles.Add_XYZ(bh, px.AsFloat(), py.AsFloat(), pz.AsFloat());
            break;
        case 1: {
            double factor = 1;
            std::unique_ptr<TWorm> worm = dmf->GetAnOutputWorm(factor, bh, -1);
            if (!worm) {
                Current_Logger->Add("Warning: Unable to create borehole path for \"" + name.AsString() + "\". TD extraction skipped.");
                // Inside the switch, continue acts on the row loop, so the borehole adds no point.
                continue;
            }
            const double td = ptd.AsFloat();
            // Both comparisons are strict, so a depth equal to a cutoff stays. With cutoffs 100
            // and 500, depths 100 and 500 are kept while 99 and 501 are dropped.
            if (TD_Filter && ((Discard_Shallow && Shallow_Cutoff > td) || (Discard_Deep && Deep_Cutoff < td))) continue;
            const TWormRec p = worm->Depth_To_XYZ(td);
            Particles.Add_XYZ(bh, p.x, p.y, p.z);
            break;
        }
        case 2:
            // A null or blank field gives no point, rather than a point with a made-up elevation.
            if (field->IsNull() || Trim(field->AsString()).empty()) continue;
            Particles.Add_XYZ(bh, px.AsFloat(), py.AsFloat(), Project ? Project->Compute_Z(field->AsFloat()) : field->AsFloat());
            break;
        default:
            break;
        }
    }
    // The field references above belong to this dataset and must not be used from here on.
    rows.reset();
    return Particles.Finalize(Minimum_Points, Check_ProDim, false, "");
}
