#include "compilers/solid/Solid_2_Pdata.h"

#include "boreholes/Worm.h"
#include "database/VnDmF.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "platform/DataSet.h"
#include "platform/FDConnection.h"
#include "platform/SQLPreprocessor.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <memory>
#include <vector>

namespace {

const char* const Section = "SOLID2PDATA";

void Say(const std::string& Line)
{
    if (Current_Logger) Current_Logger->Add(Line);
}

struct TBorehole {
    int Id = 0;
    std::string Name;
};

std::vector<TBorehole> Selected_Boreholes(TFDConnection& c, int Which, const std::string& Name)
{
    const std::string select = "SELECT " + Id_Macro("BhId") + ", " + Id_Macro("Name") + " FROM " + Id_Macro("Location");
    const std::string order = " ORDER BY " + Id_Macro("BhId");
    std::unique_ptr<TDataSet> q;
    if (Which == 0)
        c.ExecSQL(select + " WHERE " + Id_Macro("Name") + " = :Name" + order, q, {TVariant(Name)});
    else if (Which == 1)
        c.ExecSQL(select + " WHERE " + Id_Macro("Enabled") + " = {l True}" + order, q);
    else
        c.ExecSQL(select + order, q);
    std::vector<TBorehole> list;
    for (q->First(); !q->Eof(); q->Next()) list.push_back({q->Fields()[0].AsInteger(), q->Fields()[1].AsString()});
    return list;
}

}  // namespace

TSolid_2_Pdata::TSolid_2_Pdata()
{
    Solid_Name = Read_Opt_Filename(Section, "SOLID", "");
    Track = Read_Opt_String(Section, "TRACK", "");
    Interval = Read_Opt_Float(Section, "INTERVAL", 0);
    Which_Boreholes = Read_Opt_Int(Section, "WHICH_BOREHOLES", 0);
    Borehole_Name = Read_Opt_String(Section, "BOREHOLE_NAME", "");
}

bool TSolid_2_Pdata::Process(Tdmf& Database)
{
    if (!(Interval > 0)) {
        Say("Error: Solid-to-P-data interval must be greater than zero.");
        return false;
    }
    // An unknown track would otherwise delete nothing and insert rows of no type.
    const int track = Database.GetTrackId(Track, dttPData);
    if (track < 0) {
        Say("Error: Unable to locate solid-to-P-data track \"" + Track + "\".");
        return false;
    }
    TSolid solid;
    if (!Load_Solid_Logged(&solid, Solid_Name, "solid-to-P-data input solid", nullptr, false)) return false;

    TFDConnection& c = Database.dmConnection;
    const std::string remove = "DELETE FROM " + Id_Macro("Point") + " WHERE " + Id_Macro("BhId") + " = :BhId AND " +
                               Id_Macro("PointTypeId") + " = :Track";
    const std::string insert = "INSERT INTO " + Id_Macro("Point") + " (" + Id_Macro("PointTypeId") + ", " +
                               Id_Macro("BhId") + ", " + Id_Macro("Depth") + ", " + Id_Macro("Value") +
                               ") VALUES (:Track, :BhId, :Depth, :Value)";
    const std::vector<TBorehole> boreholes = Selected_Boreholes(c, Which_Boreholes, Borehole_Name);
    if (boreholes.empty()) Say(Which_Boreholes == 0 ? "Warning: No borehole is named \"" + Borehole_Name + "\"."
                                                    : std::string("Warning: No borehole is selected."));
    for (const TBorehole& bh : boreholes) {
        Say("Processing " + bh.Name + " ...");
        double z_factor = 1;
        const std::unique_ptr<TWorm> path = Database.GetAnOutputWorm(z_factor, bh.Id, -1);
        if (!path || !(z_factor > 0)) {
            Say("Warning: Unable to create borehole path for " + bh.Name + ".");
            continue;
        }
        // The old rows go only together with the new ones.
        TTransaction_Guard replace(c);
        c.ExecSQL(remove, {TVariant(bh.Id), TVariant(track)});
        const double td = path->TD();
        for (long n = 0;; ++n) {
            const double d = static_cast<double>(n) * Interval;
            if (d > td * (1 + 1e-12) + 1e-12) break;
            const TWormRec p = path->Depth_To_XYZ(d);
            const int i = solid.X_Loc(p.x), j = solid.Y_Loc(p.y), k = solid.Z_Loc(p.z);
            if (!solid.Inside(i, j, k)) continue;
            const float g = solid.Model[i][j][k];
            if (TSolid::Is_Null(g)) continue;
            c.ExecSQL(insert, {TVariant(track), TVariant(bh.Id), TVariant(d / z_factor), TVariant(static_cast<double>(g))});
        }
        replace.Commit();
    }
    return true;
}

bool Run_Solid_To_Pdata()
{
    if (!dmf) {
        Say("Error: Solid-to-P-data needs an open project database.");
        return false;
    }
    TSolid_2_Pdata compiler;
    return compiler.Process(*dmf);
}
