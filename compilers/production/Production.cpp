/*
 * Loads a well's monthly production rows from the project database and gathers statistics for that
 * well and for the region. Load_Single_Well_Data resets the running totals and passes each row to
 * Row_Step, which checks it, books it into Well_Data and updates Well_Stats; the well can then be
 * folded into Regional_Stats. Scan_All_Wells repeats this over the enabled boreholes. The
 * cumulative fields live in the object between rows, so each record's totals depend on the order
 * in which the rows arrive.
 */
#include "compilers/production/Production.h"

#include "core/Conversions.h"
#include "database/VnDmF.h"
#include "platform/ClientDataSet.h"
#include "platform/Exceptions.h"
#include "settings/Devavu.h"
#include "settings/Error_List.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cmath>

namespace {

// A command loads each well several times (scan, passes): its lines are listed once.
void Add_Error_Once(const std::string& Line)
{
    const TError_List* list = Error_List();
    if (list && std::find(list->List.begin(), list->List.end(), Line) != list->List.end()) return;
    Error_List_Add(Line);
}

}  // namespace

// ---------------------------------------------------------------- TWell_Stats_Type

void TWell_Stats_Type::Init() { *this = TWell_Stats_Type{}; }

void TWell_Stats_Type::Update(double V)
{
    // NaN needs its own test because comparing it with the cutoff is false; it would get through
    // and then spoil Sum and Avg for good.
    if (V < -9.99999e26 || std::isnan(V)) return;
    ++Pop;
    if (V < Min) Min = V;
    if (V > Max) Max = V;
    Rng = Max > Min ? std::fabs(Max - Min) : 0;
    Sum += V;
    Avg = Sum / Pop;
}

void TWell_Stats_Type::Update(const TWell_Stats_Type& Donor)
{
    if (Donor.Pop == 0) return;
    // Pop counts donors here, not their samples, so Avg is the total per donor: wells with sums of
    // 300 and 500 give Pop 2 and Avg 400.
    ++Pop;
    if (Donor.Min < Min) Min = Donor.Min;
    if (Donor.Max > Max) Max = Donor.Max;
    Rng = Max > Min ? std::fabs(Max - Min) : 0;
    Sum += Donor.Sum;
    Avg = Sum / Pop;
}

// ---------------------------------------------------------------- TWell_Stats

std::vector<TWell_Stats_Type*> TWell_Stats::All()
{
    // Regional_Update pairs the two lists by position, so both overloads must keep the same fields
    // in the same order; a swap in one would mix, say, oil with gas.
    return {&Date, &Days, &CDays, &Oil, &COil, &Grav, &Gas, &CGas, &BTU, &BOE, &CBOE, &H2O, &CH2O};
}

std::vector<const TWell_Stats_Type*> TWell_Stats::All() const
{
    return {&Date, &Days, &CDays, &Oil, &COil, &Grav, &Gas, &CGas, &BTU, &BOE, &CBOE, &H2O, &CH2O};
}

void TWell_Stats::Init()
{
    Formations.clear();
    if (dmf) {
        std::unique_ptr<TFDQuery> q = dmf->GetUnits(lttStrat, true, "GValue");
        if (q) {
            const TField& name = q->FieldByName("Name");
            const TField& id = q->FieldByName("StratTypeId");
            const TField& color = q->FieldByName("Background");
            // The field references are taken once and read the current row as the query moves on.
            // Each formation starts with population 0.
            for (q->First(); !q->Eof(); q->Next())
                Formations.push_back({name.AsString(), id.AsInteger(), static_cast<TColor>(color.AsInteger()), 0});
        }
    }
    Total_Formations = static_cast<std::int32_t>(Formations.size());
    for (TWell_Stats_Type* s : All()) s->Init();
}

void TWell_Stats::Update_Formations(std::int32_t ID)
{
    // An ID that is not in the list changes nothing, so Init has to fill the list before rows are
    // counted.
    for (TProduction_Formation& f : Formations)
        if (f.ID == ID) ++f.Population;
}

void TWell_Stats::Regional_Update(const TWell_Stats& Donor)
{
    // A formation adds one per well however many months it has there: 24 rows in one well raise
    // the regional population by 1.
    for (const TProduction_Formation& f : Donor.Formations)
        if (f.Population >= 1) Update_Formations(f.ID);
    const std::vector<TWell_Stats_Type*> mine = All();
    const std::vector<const TWell_Stats_Type*> theirs = Donor.All();
    for (std::size_t i = 0; i < mine.size(); ++i) mine[i]->Update(*theirs[i]);
}

// ---------------------------------------------------------------- TProduction

void TProduction::Load_Menu_Settings()
{
    Date_Filter = Read_Opt_Bool("TIME", "FILTER", false);
    Min_Date = Read_Opt_Date("TIME", "MIN_DATE", 0);
    Max_Date = Read_Opt_Date("TIME", "MAX_DATE", 0);
    Strat_Filter = Read_Opt_Bool("PRODUCTION", "STRAT_FILTER", false);
    Strat_Filter_Unit = Read_Opt_String("STRAT_TYPE", "TARGET", "");
    BOE_Conversion_Factor = Read_Opt_Float("PRODUCTION", "BOE_CONVERSION_FACTOR", 0);
}

bool TProduction::Row_Step(const TDataSet& Row)
{
    TMonthly_Record& r = Monthly_Record;
    r = TMonthly_Record{};

    // An unknown formation is booked under none rather than under the previous row's.
    const std::string formation = Row.FieldByName("Name").AsString();
    if (dmf && dmf->Load_Strat_Unit(formation)) {
        r.Strat_Type_Id = dmf->qStratTypeValues.FieldByName("StratTypeId").AsInteger();
    } else {
        r.Strat_Type_Id = No_Formation;
        Add_Error_Once(formation + " not recognized within " + Well_ID + " production data listing.");
    }

    const TField& year = Row.FieldByName("pYear");
    const TField& month = Row.FieldByName("pMonth");
    if (!year.IsNull()) r.Prod_Year = year.AsInteger();
    if (!month.IsNull()) r.Prod_Month = month.AsInteger();
    TDateTime date = 0;
    if (!Try_Encode_Date(r.Prod_Year, r.Prod_Month, 15, date)) {
        Add_Error_Once(Well_ID + ": a production row of " + formation + " has no valid year and month.");
        return false;
    }
    r.Month_Date = date;
    // Both limits are inclusive and compared with day 15, so a Max_Date of 10 June leaves June
    // out. Filtering comes before the totals, which therefore start at the first month accepted,
    // not at the well's first production.
    if (Date_Filter && (r.Month_Date < Min_Date || r.Month_Date > Max_Date)) return false;

    const TField& days = Row.FieldByName("pDays");
    if (!days.IsNull()) r.Month_Days = days.AsInteger();
    // The per-day rates divide by the days, so a row with none is dropped before it reaches the
    // totals.
    if (r.Month_Days <= 0) return false;
    Cumulative_Days += r.Month_Days;

    // A volume of the month: the amount, per producing day, and the running total.
    const auto volume = [&](const char* Column, double& Month, double& Per_Day, double& Total) {
        const TField& f = Row.FieldByName(Column);
        // A null column leaves amount, rate and running total untouched, and false tells the
        // caller not to use the rate.
        if (f.IsNull()) return false;
        Month = f.AsFloat();
        Per_Day = Month / r.Month_Days;
        Total += Month;
        return true;
    };
    const auto reading = [&](const char* Column, double& Value) {
        const TField& f = Row.FieldByName(Column);
        if (!f.IsNull()) Value = f.AsFloat();
    };
    // Oil must come first because it assigns the rate, while gas is converted and added to it. 300
    // of oil and 6000 of gas in 30 days with a factor of 0.2 give 10 + 200 * 0.2 = 50 per day.
    if (volume("pOil", r.Month_Oil, r.Oil_Per_Day, Cumulative_Oil)) r.BOE_Per_Day = r.Oil_Per_Day;
    reading("pSpecGrav", r.Month_Gravity);
    if (volume("pGas", r.Month_Gas, r.Gas_Per_Day, Cumulative_Gas)) r.BOE_Per_Day += r.Gas_Per_Day * BOE_Conversion_Factor;
    Cumulative_BOE += r.BOE_Per_Day;
    reading("pGasBTU", r.Month_BTU);
    volume("pWater", r.Month_Water, r.Water_Per_Day, Cumulative_Water);
    r.Cum_Days = Cumulative_Days;
    r.Cum_Oil = Cumulative_Oil;
    r.Cum_Gas = Cumulative_Gas;
    r.Cum_BOE = Cumulative_BOE;
    r.Cum_Water = Cumulative_Water;
    Well_Data.push_back(r);

    TWell_Stats& s = Well_Stats;
    s.Update_Formations(r.Strat_Type_Id);
    s.Date.Update(r.Month_Date);
    s.Days.Update(r.Month_Days);
    s.CDays.Update(r.Cum_Days);
    s.Oil.Update(r.Oil_Per_Day);
    s.COil.Update(r.Cum_Oil);
    s.Grav.Update(r.Month_Gravity);
    s.Gas.Update(r.Gas_Per_Day);
    s.CGas.Update(r.Cum_Gas);
    s.BTU.Update(r.Month_BTU);
    s.BOE.Update(r.BOE_Per_Day);
    s.CBOE.Update(r.Cum_BOE);
    s.H2O.Update(r.Water_Per_Day);
    s.CH2O.Update(r.Cum_Water);
    return true;
}

bool TProduction::Load_Single_Well_Data(int Well_ID_Index, bool Update_Regional, bool Silent)
{
    Load_Menu_Settings();
    Cumulative_Oil = Cumulative_Gas = Cumulative_BOE = Cumulative_Water = Cumulative_Days = 0;
    Well_Data.clear();
    Monthly_Record = TMonthly_Record{};
    // Set before the rows are read, since the error lines of Row_Step name the well by it.
    Well_ID = dmf ? dmf->GetBhName(Well_ID_Index) : std::string();
    Well_Stats.Init();
    if (!dmf) return false;

    std::unique_ptr<TClientDataSet> rows =
        dmf->ProductionData(Well_ID_Index, Strat_Filter ? Strat_Filter_Unit : std::string(), {}, {});
    bool accepted = false;
    int returned = 0;
    if (rows)
        for (rows->First(); !rows->Eof(); rows->Next()) {
            // Counts each row read, so the message can name more records than Well_Data holds: 5
            // rows with 2 rejected still report 5.
            ++returned;
            if (Row_Step(*rows)) accepted = true;
        }
    if (accepted) {
        if (Update_Regional) Regional_Stats.Regional_Update(Well_Stats);
        Devavu_Say(Well_ID + " - " + std::to_string(returned) + " Records");
    } else if (!Silent) {
        Devavu_Warning("No data was found.", 0);
    }
    return accepted;
}

bool TProduction::Load_Single_Well_Data(const std::string& Well_Name, bool Update_Regional, bool Silent)
{
    if (!dmf) return false;
    // An unknown name returns before any reset, so the data of the well loaded last stays in
    // place.
    const int id = dmf->GetBoreholeByNameEnabled(Well_Name);
    if (id < 0) return false;
    return Load_Single_Well_Data(id, Update_Regional, Silent);
}

bool TProduction::Scan_All_Wells()
{
    Load_Menu_Settings();
    // The regional figures are cleared once for the whole scan. The per-well fields end up with
    // the last borehole visited, so a caller that needs a certain well must load it afterwards,
    // and without Update_Regional, or that well would be counted twice.
    Regional_Stats.Init();
    scanned = true;
    if (!dmf) return true;
    std::unique_ptr<TClientDataSet> boreholes = dmf->BoreholeData(ibhEnabled, "", "");
    if (!boreholes) return true;
    const TField& id = boreholes->FieldByName("BhId");
    const TField& name = boreholes->FieldByName("Name");
    for (boreholes->First(); !boreholes->Eof(); boreholes->Next())
        if (!Load_Single_Well_Data(id.AsInteger(), true, true)) Devavu_Say(name.AsString() + "- NO DATA");
    return true;
}

void TProduction::Load_Monthly_Record(int Index)
{
    if (Index < 0 || Index >= Monthly_Recs())
        throw EArgumentOutOfRangeException("Monthly record " + std::to_string(Index) + " is outside the " +
                                           std::to_string(Monthly_Recs()) + " records of " + Well_ID + ".");
    // This is a copy; changing Monthly_Record does not alter the entry in Well_Data.
    Monthly_Record = Well_Data[static_cast<std::size_t>(Index)];
}
