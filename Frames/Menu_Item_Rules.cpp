/*
 * Gathers the lookups, queries and arithmetic behind the setting items, with no control involved.
 * Track kinds index fixed tables, whose column and table names can then be handed to
 * Read_Track_Names. The three Read_ functions share one helper that opens a query on the module's
 * connection, and they return an empty list when there is no module. Distance_Base supplies the
 * base that both distance conversions work from.
 */
#include "Frames/Menu_Item_Rules.h"

#include "core/CoordServices.h"
#include "database/VnDmF.h"
#include "platform/FDQuery.h"
#include "platform/SQLPreprocessor.h"
#include "settings/ProjectData.h"

#include <algorithm>
#include <cmath>

TTrack_Kind_Info Data_Track_Info(TDataTrackType Kind)
{
    struct Row { int icon; const char* name; const char* prefix; };
    // Kind is the row index, so the rows must stay in the order of the enum's values.
    static const Row rows[] = {
        {0, "Unknown", "Unknown"},           {248, "Interval Data", "Interval"},       {547, "Interval Text", "IText"},
        {255, "Point Data", "Point"},        {548, "Point Text", "PText"},             {545, "Time Interval Data", "TmInterval"},
        {547, "Time Text Data", "TText"},
    };
    // A kind past dttTText takes the Unknown row instead of reading beyond the table.
    const Row& r = rows[static_cast<int>(Kind) <= static_cast<int>(dttTText) ? Kind : dttUnknown];
    // Both database names grow from one prefix: "Interval" gives "IntervalTypeId" and
    // "IntervalType".
    return {r.icon, r.name, std::string(r.prefix) + "TypeId", std::string(r.prefix) + "Type"};
}

TTrack_Kind_Info Layer_Track_Info(TLayerTrackType Kind)
{
    // Names are spelled out because they do not share one prefix: "WellConstTypeId" belongs to
    // "WellConstructionType". Row order again follows the enum.
    static const TTrack_Kind_Info rows[] = {
        {0, "Unknown", "Unknown", "Unknown"},
        {243, "Aquifer Name", "AquiferTypeId", "AquiferType"},
        {389, "Bitmap Type", "BitmapTypeId", "BitmapType"},
        {226, "Litho Type", "LithTypeId", "LithType"},
        {237, "Strat Type", "StratTypeId", "StratType"},
        {237, "Hydro-Strat Type", "ZerezIviriTypeId", "ZerezIviriType"},
        {203, "Const Type", "WellConstTypeId", "WellConstructionType"},
    };
    return rows[static_cast<int>(Kind) <= static_cast<int>(lttWellConst) ? Kind : lttUnknown];
}

namespace {

// A query on the borehole module's connection, opened; null without a module.
std::unique_ptr<TFDQuery> Open_Module_Query(const std::string& Sql)
{
    if (!dmf) return nullptr;
    auto q = std::make_unique<TFDQuery>();
    q->SetConnection(&dmf->dmConnection);
    q->SetSQL(Sql);
    q->Open();
    return q;
}

std::string Trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t\r\n");
    // Without this return, a blank string would make substr start at npos and throw
    // std::out_of_range.
    if (b == std::string::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

}  // namespace

std::vector<std::pair<std::string, int>> Read_Track_Names(const std::string& Id_Column, const std::string& Table,
                                                          const std::string& Order_By)
{
    std::vector<std::pair<std::string, int>> r;
    auto q = Open_Module_Query("SELECT {id Name}, " + Id_Macro(Id_Column) + " FROM " + Id_Macro(Table) + " ORDER BY " +
                               Id_Macro(Order_By));
    if (!q) return r;
    for (; !q->Eof(); q->Next()) {
        const std::string name = q->Fields()[0].AsString();
        // Only the test uses the trimmed copy; the stored name keeps its spaces and so still
        // equals the database text.
        if (Trimmed(name).empty()) continue;
        // A NULL id becomes 0, which callers cannot tell from a stored 0.
        r.emplace_back(name, q->Fields()[1].IsNull() ? 0 : q->Fields()[1].AsInteger());
    }
    return r;
}

std::string Fault_Names_SQL(int Dim)
{
    if (Dim == 2)
        return "SELECT {id Name} FROM {id Fault} WHERE {id Is2D} = {l True}  AND {id Enabled} = {l True} ORDER BY {id Name}";
    if (Dim == 3)
        return "SELECT {id Name} FROM {id Fault} WHERE {id Is2D} = {l False} AND {id Enabled} = {l True} ORDER BY {id Name}";
    return "SELECT {id Name} FROM {id Fault} WHERE {id Enabled} = {l True} ORDER BY {id Name}";
}

std::vector<std::string> Read_Fault_Names(int Dim)
{
    std::vector<std::string> r;
    auto q = Open_Module_Query(Fault_Names_SQL(Dim));
    if (!q) return r;
    // Blank names are kept here, unlike in Read_Track_Names.
    for (; !q->Eof(); q->Next()) r.push_back(q->Fields()[0].AsString());
    return r;
}

std::string No_Faults_Message(int Dim)
{
    // The kind carries its own trailing space, so the text without a kind has no double space.
    const char* kind = Dim == 2 ? "2D " : Dim == 3 ? "3D " : "";
    return std::string("Error: No ") + kind + "Faults available to Export";
}

std::vector<std::pair<std::string, bool>> Read_Log_Names()
{
    std::vector<std::pair<std::string, bool>> r;
    auto q = Open_Module_Query(Log_Names_SQL);
    if (!q) return r;
    // IsNull is tested first, so a NULL flag counts as not enabled and is never read as a boolean.
    for (; !q->Eof(); q->Next()) r.emplace_back(q->Fields()[0].AsString(), !q->Fields()[1].IsNull() && q->Fields()[1].AsBoolean());
    return r;
}

double Distance_Base(int Distance_Type)
{
    // A base of 0 makes Distance_Percent answer nullopt, so a missing project yields no
    // percentage.
    if (!Project) return 0;
    switch (Distance_Type) {
    case 0: return Project->Size(Size_2D);
    case 1: return Project->X.Spacing;
    case 2: return Project->Z.Spacing;
    default: return 0;
    }
}

bool Distance_In_Meters()
{
    if (!Project) return false;
    switch (Project->XYUnits()) {
    case XY_LCS_Meters:
    case XY_SPC_Meters:
    case XY_UTM_Meters: return true;
    // Only a custom system needs its projection parameters examined; the other cases are decided
    // by the enum value alone.
    case XY_Custom: return Proj_Units_Are_Meters(Project->PJParams());
    default: return false;
    }
}

// With base 400, 25 percent gives 25 * 400 * 0.01 = 100, and Distance_Percent turns 100 back into
// 25.
double Distance_Map_Value(double Percent, double Base) { return Percent * Base * 0.01; }

std::optional<double> Distance_Percent(double Map_Value, double Base)
{
    // Also refuses a NaN or infinite base; Map_Value itself is not checked.
    if (Base == 0 || !std::isfinite(Base)) return std::nullopt;
    return Map_Value * 100.0 / Base;
}

bool Equals_Null_Value(double Value)
{
    // For -1e27 the tolerance is 1e15, which absorbs rounding, as neighbouring doubles there lie
    // about 1.4e11 apart. The 1e-12 floor matters only for a null value of magnitude below 1.
    const double tol = std::max(1e-12, std::fabs(No_Data_Value) * 1e-12);
    // A NaN fails this comparison and so does not count as null.
    return std::fabs(Value - No_Data_Value) <= tol;
}
