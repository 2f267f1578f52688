// Aquifer intervals and downhole data tracks as point sets.

#include "datasheet/Borehole_Particles.h"

#include "boreholes/Worm.h"
#include "core/Geometry.h"
#include "database/VnDmF.h"
#include "datasheet/SpatialFilter.h"
#include "datasheet/Time_Filter.h"
#include "datasheet/Universal_Data_Handler.h"
#include "platform/Exceptions.h"
#include "settings/Format_Args.h"
#include "settings/Logger.h"

#include <cmath>
#include <memory>

namespace {

// One aquifer record of the current borehole with its end points; false when the record is
// not selected.
struct TAquifer_Row {
    int Type = 0;
    // Holds -1e27 if the record has no date.
    double Date = 0;
    // Corrected depths down the hole, not elevations; the elevations are in P1.z and P2.z.
    double Top = 0, Base = 0;
    // Base and P2 are filled only when this is true, so test it before using them.
    bool Has_Base = false;
    TWormRec P1, P2;
};

// Walks the boreholes and hands over each selected aquifer record.
void Walk_Aquifers(bool All_Aquifers, const std::string& Aquifer_Name, const char* Skip_Text,
                   const std::function<void(const TBorehole_Visit&, const TAquifer_Row&)>& Use)
{
    TBorehole_Walk walk;
    walk.Skip_Text = Skip_Text;
    walk.Use_Offset = dmf->UseDepthOffset("Aquifer");
    Walk_Boreholes(walk, [&](const TBorehole_Visit& v) {
        TFDQuery& q = dmf->qAquiferValues;
        // The query must be refreshed for this borehole before the loop. The field references are
        // taken once and read again after each Next, following the current record.
        dmf->RefreshDataset(q, v.BhId, false);
        const TField& name = q.FieldByName("Name");
        const TField& type = q.FieldByName("AquiferTypeId");
        const TField& d1 = q.FieldByName("Depth1");
        const TField& d2 = q.FieldByName("Depth2");
        const TField& date = q.FieldByName("SampleDate");
        for (q.First(); !q.Eof(); q.Next()) {
            if (!All_Aquifers && name.AsString() != Aquifer_Name) continue;
            // An undated record is still put to the time filter, with a date far below any real
            // one, so the filter decides whether it stays.
            const double when = date.IsNull() ? -1e27 : date.AsFloat();
            if (!Date_Passes_Time_Filter(when)) continue;
            TAquifer_Row r;
            r.Type = type.AsInteger();
            r.Date = when;
            // The position is looked up with the corrected depth, so Top and P1 describe the same
            // place. The same holds for Base and P2.
            r.Top = v.Corrected(d1.AsFloat());
            r.P1 = v.Worm->Depth_To_XYZ(r.Top);
            r.Has_Base = !d2.IsNull();
            if (r.Has_Base) {
                r.Base = v.Corrected(d2.AsFloat());
                r.P2 = v.Worm->Depth_To_XYZ(r.Base);
            }
            Use(v, r);
        }
    });
}

// Moves the arguments into a fresh handler, runs it and copies its points out. THandler can be any
// class with these public members and a matching Process. If Process fails, the caller's points
// are not replaced; only block_size has changed by then.
template <class THandler>
bool Run_Handler(TParticle_Type Kind, TIncludeBoreholes All_Logs, const std::string& log_name, int track,
                 T_GValue_Extraction_Type extraction_type, const TG_Filter& G_Filter, bool Create_Report, TSuperGrid* Ledger,
                 bool Lith_Strat_Filter, int Lith_Strat_Filter_Type, int Lith_Strat_Filter_Lith_Unit, double Lith_Strat_Filter_G_Min,
                 double Lith_Strat_Filter_G_Max, int Lith_Strat_Filter_Strat_Unit, TParticles& Particles)
{
    THandler h;
    h.All_Logs = All_Logs;
    h.log_name = log_name;
    h.track = track;
    h.extraction_type = extraction_type;
    h.G_Filter = G_Filter;
    h.Create_Report = Create_Report;
    h.Ledger = Ledger;
    h.Lith_Strat_Filter = Lith_Strat_Filter;
    h.Lith_Strat_Filter_Type = Lith_Strat_Filter_Type;
    h.Lith_Strat_Filter_Lith_Unit = Lith_Strat_Filter_Lith_Unit;
    h.Lith_Strat_Filter_G_Min = Lith_Strat_Filter_G_Min;
    h.Lith_Strat_Filter_G_Max = Lith_Strat_Filter_G_Max;
    h.Lith_Strat_Filter_Strat_Unit = Lith_Strat_Filter_Strat_Unit;
    Particles.block_size = 64;
    if (!h.Process(Kind, nullptr)) return false;
    Particles.Copy_Particles(h.Particles);
    return true;
}

}  // namespace

// Makes one point per selected record, placed at the top of the interval even if the value comes
// from its base. Z_Mode picks the value: 0 the depth of the top, 1 the elevation of the top, 2
// that of the base, 3 the vertical distance between them, 4 their mean elevation. With merging,
// records at the same X and Y share the point of the first one, including its borehole ID.
bool Aquifer_To_Particles(bool All_Aquifers, const std::string& Aquifer_Name, int Z_Mode, int Minimum_Points, bool Check_ProDim,
                          TParticles& Particles, bool Merge_Duplicates, int Merge_Mode)
{
    Particles.Initialize(Aquifer_Particles);
    Particles.Z3.Title = Z_Mode_Title(Z_Mode);
    Particles.Z1.Defined = false;
    Particles.Z2.Defined = false;
    if (Merge_Duplicates) {
        // A merged point may stand for records of different dates and types, so neither column is
        // offered.
        Particles.Time.Defined = false;
        Particles.Typ.Defined = false;
        if (Merge_Mode == 0) {
            // Z1 and Z2 serve as running sum and count here, not as elevations of an interval,
            // hence the new titles.
            Particles.Z1.Defined = true;
            Particles.Z2.Defined = true;
            Particles.Z1.Title = "Sum";
            Particles.Z2.Title = "Population";
            Particles.Z3.Title += " Average";
        } else if (Merge_Mode == 1) {
            Particles.Z3.Title += " Highest";
        } else if (Merge_Mode == 2) {
            Particles.Z3.Title += " Lowest";
        }
    }
    Walk_Aquifers(All_Aquifers, Aquifer_Name, ". Aquifer extraction skipped.", [&](const TBorehole_Visit& v, const TAquifer_Row& r) {
        // Modes 2 to 4 need the base, and P2 is unset without one. This return, like the one after
        // a merge, leaves only the callback, so the walk goes on with the next record.
        if (!r.Has_Base && Z_Mode >= 2 && Z_Mode <= 4) return;
        double z = 0;
        switch (Z_Mode) {
        case 0: z = r.Top; break;
        case 1: z = r.P1.z; break;
        case 2: z = r.P2.z; break;
        case 3: z = std::fabs(r.P1.z - r.P2.z); break;
        case 4: z = (r.P1.z + r.P2.z) / 2; break;
        default: break;
        }
        if (Merge_Duplicates) {
            // Searches the stored points one by one, so the time grows with the square of the
            // number of distinct places. The comparison uses the top's X and Y with a small
            // tolerance, and the first match wins.
            for (int i = 0; i < Particles.Population; ++i) {
                if (!Near_Zero(Particles.X3.Dat[i] - r.P1.x) || !Near_Zero(Particles.Y3.Dat[i] - r.P1.y)) continue;
                double& z3 = Particles.Z3.Dat[i];
                // The average is recomputed from sum and count: values 10, 20 and 60 give Z1 = 90,
                // Z2 = 3 and Z3 = 30. Modes 1 and 2 keep the larger or smaller value. With another
                // mode the first value stays and later ones are dropped.
                if (Merge_Mode == 0) {
                    Particles.Z1.Dat[i] += z;
                    Particles.Z2.Dat[i] += 1;
                    z3 = Particles.Z1.Dat[i] / Particles.Z2.Dat[i];
                } else if (Merge_Mode == 1) {
                    z3 = std::max(z3, z);
                } else if (Merge_Mode == 2) {
                    z3 = std::min(z3, z);
                }
                return;
            }
        }
        TParticle p{};
        p.ID = v.BhId;
        p.Typ = r.Type;
        p.Time = r.Date;
        p.X3 = r.P1.x;
        p.Y3 = r.P1.y;
        p.Z3 = z;
        // Seeds the sum and the count for later records at this place; a count of 0 would make the
        // first average wrong.
        p.Z1 = z;
        p.Z2 = 1;
        Particles.Add(p);
    });
    // The merged values changed after they were counted.
    if (Merge_Duplicates)
        for (TReal_Particles* c : {&Particles.Z1, &Particles.Z2, &Particles.Z3})
            if (c->Defined) TParticles::RecalcRealStats(*c);
    return Particles.Finalize(Minimum_Points, Check_ProDim, false, "");
}

// Keeps both ends of each interval, depths and coordinates, along with the point chosen by Z_Mode.
// Records without a base are left out in all modes, as half of the columns would have no value.
// Nothing is merged.
bool Aquifer_Export_To_Particles(bool All_Aquifers, const std::string& Aquifer_Name, int Z_Mode, int Minimum_Points,
                                 bool Check_ProDim, TParticles& Particles)
{
    Particles.Initialize(Aquifer_ParticlesEx);
    Particles.Z3.Title = Z_Mode_Title(Z_Mode);
    TSpatial_Filter filter;
    Walk_Aquifers(All_Aquifers, Aquifer_Name, ". Aquifer export extraction skipped.", [&](const TBorehole_Visit& v, const TAquifer_Row& r) {
        if (!r.Has_Base) return;
        TParticle p{};
        p.ID = v.BhId;
        p.Typ = r.Type;
        p.Time = r.Date;
        p.D1 = r.Top;
        p.D2 = r.Base;
        p.X1 = r.P1.x, p.Y1 = r.P1.y, p.Z1 = r.P1.z;
        p.X2 = r.P2.x, p.Y2 = r.P2.y, p.Z2 = r.P2.z;
        // The middle of the straight line between the two ends, which in a curved hole need not
        // lie on its path.
        const double mx = (r.P1.x + r.P2.x) / 2, my = (r.P1.y + r.P2.y) / 2;
        // The point moves with the value: the top for modes 0 and 1, the base for 2, the middle
        // for 3 and 4. Mode 3 is the length along the hole here, not the vertical distance used in
        // Aquifer_To_Particles: an interval from 10 to 20 in an inclined hole that drops by 5
        // gives 10 here and 5 there.
        switch (Z_Mode) {
        case 0: p.X3 = r.P1.x, p.Y3 = r.P1.y, p.Z3 = r.Top; break;
        case 1: p.X3 = r.P1.x, p.Y3 = r.P1.y, p.Z3 = r.P1.z; break;
        case 2: p.X3 = r.P2.x, p.Y3 = r.P2.y, p.Z3 = r.P2.z; break;
        case 3: p.X3 = mx, p.Y3 = my, p.Z3 = r.Base - r.Top; break;
        case 4: p.X3 = mx, p.Y3 = my, p.Z3 = (r.P1.z + r.P2.z) / 2; break;
        default: break;
        }
        // The filter tests the top of the interval whatever the mode, so a stored X3, Y3, Z3 may
        // lie outside the filter's range.
        if (!filter.Is_Spatially_Filtered(r.P1.x, r.P1.y, r.P1.z, r.Top)) Particles.Add(p);
    });
    return Particles.Finalize(Minimum_Points, Check_ProDim, false, "");
}

// Picks the handler class by kind of track. I-Data and T-Data share one handler and differ only in
// the particle type passed to it; other kinds raise an exception.
bool Borehole_TrackData_To_Particles(TDataTrackType Kind, TIncludeBoreholes All_Logs, const std::string& log_name, int track,
                                     T_GValue_Extraction_Type extraction_type, const TG_Filter& G_Filter, bool Create_Report,
                                     TSuperGrid* Ledger, bool Lith_Strat_Filter, int Lith_Strat_Filter_Type,
                                     int Lith_Strat_Filter_Lith_Unit, double Lith_Strat_Filter_G_Min,
                                     double Lith_Strat_Filter_G_Max, int Lith_Strat_Filter_Strat_Unit, TParticles& Particles)
{
    switch (Kind) {
    case dttIData:
    case dttTData:
        return Run_Handler<TIData_Handler>(Kind == dttIData ? IData_Particles : TData_Particles, All_Logs, log_name, track,
                                           extraction_type, G_Filter, Create_Report, Ledger, Lith_Strat_Filter,
                                           Lith_Strat_Filter_Type, Lith_Strat_Filter_Lith_Unit, Lith_Strat_Filter_G_Min,
                                           Lith_Strat_Filter_G_Max, Lith_Strat_Filter_Strat_Unit, Particles);
    case dttPData:
        return Run_Handler<TPData_Handler>(PData_Particles, All_Logs, log_name, track, extraction_type, G_Filter, Create_Report,
                                           Ledger, Lith_Strat_Filter, Lith_Strat_Filter_Type, Lith_Strat_Filter_Lith_Unit,
                                           Lith_Strat_Filter_G_Min, Lith_Strat_Filter_G_Max, Lith_Strat_Filter_Strat_Unit, Particles);
    default: {
        // Indexed by the value of Kind, so the order must follow the enumeration. A value beyond
        // the table is shown as a number.
        static const char* const names[kDataTrackCount] = {"dttUnknown", "dttIData", "dttIText", "dttPData",
                                                           "dttPText",   "dttTData", "dttTText"};
        const std::string name = Kind < kDataTrackCount ? names[Kind] : std::to_string(Kind);
        throw Exception(Format_Args("Borehole_TrackData_To_Particles is only implemented for I-Data, P-Data and T-Data (%s)", {name}));
    }
    }
}

// Here the caller chooses the particle type, which goes to the handler as given, where
// Borehole_TrackData_To_Particles derives it from the kind.
bool Borehole_IData_To_Particles(TParticle_Type Particle_Type, TIncludeBoreholes All_Logs, const std::string& log_name, int track,
                                 T_GValue_Extraction_Type extraction_type, const TG_Filter& G_Filter, bool Create_Report,
                                 TSuperGrid* Ledger, bool Lith_Strat_Filter, int Lith_Strat_Filter_Type,
                                 int Lith_Strat_Filter_Lith_Unit, double Lith_Strat_Filter_G_Min, double Lith_Strat_Filter_G_Max,
                                 int Lith_Strat_Filter_Strat_Unit, TParticles& Particles)
{
    return Run_Handler<TIData_Handler>(Particle_Type, All_Logs, log_name, track, extraction_type, G_Filter, Create_Report, Ledger,
                                       Lith_Strat_Filter, Lith_Strat_Filter_Type, Lith_Strat_Filter_Lith_Unit,
                                       Lith_Strat_Filter_G_Min, Lith_Strat_Filter_G_Max, Lith_Strat_Filter_Strat_Unit, Particles);
}

bool Borehole_PData_To_Particles(TIncludeBoreholes All_Logs, const std::string& log_name, int track,
                                 T_GValue_Extraction_Type extraction_type, const TG_Filter& G_Filter, bool Create_Report,
                                 TSuperGrid* Ledger, bool Lith_Strat_Filter, int Lith_Strat_Filter_Type,
                                 int Lith_Strat_Filter_Lith_Unit, double Lith_Strat_Filter_G_Min, double Lith_Strat_Filter_G_Max,
                                 int Lith_Strat_Filter_Strat_Unit, TParticles& Particles)
{
    const bool ok = Run_Handler<TPData_Handler>(PData_Particles, All_Logs, log_name, track, extraction_type, G_Filter, Create_Report,
                                                Ledger, Lith_Strat_Filter, Lith_Strat_Filter_Type, Lith_Strat_Filter_Lith_Unit,
                                                Lith_Strat_Filter_G_Min, Lith_Strat_Filter_G_Max, Lith_Strat_Filter_Strat_Unit,
                                                Particles);
    // Tests the caller's set whatever the result: after a failed run nothing was copied, so points
    // already in it would suppress the warning. The warning does not change the returned value.
    if (Particles.Population == 0)
        Current_Logger->Add("Warning: No P-Data was copied to particle stream for borehole \"" + log_name + "\".");
    return ok;
}
