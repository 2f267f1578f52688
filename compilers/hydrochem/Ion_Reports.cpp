/*
 * Turns the ion builder's samples into output in two ways. The column commands go through
 * Write_Column, which runs a builder and then has it write one value per sample, the balance or
 * the TDS. The report runs a builder of its own and copies the gathered ranges into a ledger as
 * text rows, by way of TReport_Writer and Range_Text. In both cases ProcessMe has to succeed
 * first, because the results used afterwards come from that run.
 */
#include "compilers/hydrochem/Ion_Reports.h"

#include "compilers/hydrochem/Ion_Builder.h"

#include "core/Conversions.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

const std::string H = "HYDROCHEM";

// Command decides which nitrate options the builder reads and Balance which quantity is written,
// so the two must be passed as a matching pair.
bool Write_Column(int Command, TSuperGrid* DataGrid, const char* Column_Key, bool Balance)
{
    TIon_Builder builder(Command, DataGrid, false);
    if (!builder.ProcessMe()) return false;
    return builder.Write_Result(Read_Opt_Int(H, Column_Key, 0), Balance);
}

// A value of a range, empty when the range got none.
std::string Range_Text(double v, int decimals)
{
    // Ranges start at 1e27 and -1e27, and a limit just below 1e27 catches both through fabs. An
    // ion that was never read still has these two values and gives two empty cells.
    return std::fabs(v) >= 9.99999e26 ? std::string() : Float_To_Text(v, decimals);
}

class TReport_Writer {
public:
    explicit TReport_Writer(TSuperGrid& Ledger) : L(Ledger) {}
    // Writes at Ledger_Y and then advances it, so the report follows what the ledger already holds
    // and leaves Ledger_Y on the next free row.
    void Row(const std::string& item, const std::string& minimum, const std::string& maximum,
             const std::string& description)
    {
        L.Add(2, L.Ledger_Y, item);
        L.Add(3, L.Ledger_Y, minimum);
        L.Add(4, L.Ledger_Y, maximum);
        L.Add(5, L.Ledger_Y, description);
        ++L.Ledger_Y;
    }
    void Range(const std::string& item, double minimum, double maximum, int decimals, const std::string& description)
    {
        Row(item, Range_Text(minimum, decimals), Range_Text(maximum, decimals), description);
    }
    void Blank() { Row("", "", "", ""); }

private:
    TSuperGrid& L;
};

}  // namespace

bool Write_Ion_Balance_Column(TSuperGrid* DataGrid) { return Write_Column(361, DataGrid, "IONBAL_COLUMN", true); }

bool Write_TDS_Column(TSuperGrid* DataGrid) { return Write_Column(796, DataGrid, "TDS_COLUMN", false); }

bool Build_Ion_Report(TSuperGrid* DataGrid, TSuperGrid& Ledger)
{
    // The builder runs before the ledger is touched, so both error returns below leave the ledger
    // as it was.
    TIon_Builder b(921, DataGrid, false);
    if (!b.ProcessMe()) {
        Current_Logger->Add("Error: Ion report could not load valid hydrochemistry data.");
        return false;
    }
    if (b.List.empty()) {
        Current_Logger->Add("Error: Ion report requires at least 1 valid hydrochemistry row.");
        return false;
    }
    // Columns count from 0, so column 5 needs a count of 6. A wider ledger keeps its extra
    // columns.
    if (Ledger.ColCount() < 6) Ledger.SetColCount(6);
    Ledger.Define_Column(2, "Item", ctTEXT, Units_Undefined, 60, taRightJustify);
    Ledger.Define_Column(3, "Minimum", ctTEXT, Units_Undefined, 60, taRightJustify);
    Ledger.Define_Column(4, "Maximum", ctTEXT, Units_Undefined, 60, taRightJustify);
    Ledger.Define_Column(5, " Description", ctTEXT, Units_Undefined, 60, taLeftJustify);
    TReport_Writer w(Ledger);
    const std::string mg = " Milligrams Per Liter";
    if (b.Include_Date) {
        // The date range starts from the same 1e27 marks, which must be caught before they are
        // formatted as a date.
        const auto date = [](double d) {
            return std::fabs(d) >= 9.99999e26 ? std::string() : Format_Date_Time("MM/dd/yyyy", d, User_Format);
        };
        w.Row("Dates:", date(b.Min_Date), date(b.Max_Date), " Oldest & Most Recent Samples");
        w.Blank();
    }
    w.Range("Na:", b.Na_Stats.Min, b.Na_Stats.Max, 8, mg);
    w.Range("Ka:", b.K_Stats.Min, b.K_Stats.Max, 8, mg);
    w.Range("Ca:", b.Ca_Stats.Min, b.Ca_Stats.Max, 8, mg);
    w.Range("Mg:", b.Mg_Stats.Min, b.Mg_Stats.Max, 8, mg);
    w.Range("Cl:", b.Cl_Stats.Min, b.Cl_Stats.Max, 8, mg);
    w.Range("HCO3:", b.HCO3_Stats.Min, b.HCO3_Stats.Max, 8, mg);
    w.Range("CO3:", b.CO3_Stats.Min, b.CO3_Stats.Max, 8, mg);
    if (b.Include_Nitrate)
        w.Range(b.Nitrate_Input_Name + ":", b.Nitrate_Stats.Min, b.Nitrate_Stats.Max, 8, " Input concentration units");
    w.Range("SO4:", b.SO4_Stats.Min, b.SO4_Stats.Max, 8, mg);
    // Entry i here belongs to entry i of the names below, cations 1-4 first and then anions 1-4,
    // so both arrays must change together. A disabled ion gets no row, while the major ions above
    // keep theirs even with empty cells.
    const TIonStats* extra[] = {&b.C1_Stats, &b.C2_Stats, &b.C3_Stats, &b.C4_Stats,
                                &b.A1_Stats, &b.A2_Stats, &b.A3_Stats, &b.A4_Stats};
    const std::string* names[] = {&b.Cation_1_Name, &b.Cation_2_Name, &b.Cation_3_Name, &b.Cation_4_Name,
                                  &b.Anion_1_Name,  &b.Anion_2_Name,  &b.Anion_3_Name,  &b.Anion_4_Name};
    for (int i = 0; i < 8; ++i)
        if (extra[i]->Enabled) w.Range(*names[i] + ":", extra[i]->Min, extra[i]->Max, 8, mg);
    w.Blank();
    w.Range("TDS:", b.TDS_Min, b.TDS_Max, 8, mg);
    w.Blank();
    w.Range("Cations:", b.Cations_Min, b.Cations_Max, 2, " Milliequivalents Per Liter");
    w.Range("Anions:", b.Anions_Min, b.Anions_Max, 2, " Milliequivalents Per Liter");
    w.Blank();
    w.Range("Ion Balance:", b.Balance_Min, b.Balance_Max, 1, "");
    if (b.Include_Coords) {
        w.Blank();
        w.Range("X (Easting):", b.X_Min, b.X_Max, 1, " Westernmost & Easternmost X-Coordinates");
        w.Range("Y (Northing):", b.Y_Min, b.Y_Max, 1, " Southernmost & Northernmost Y-Coordinates");
        w.Range("Z (Elevation):", b.Z_Min, b.Z_Max, 1, " Lowest & Highest Elevation");
    }
    w.Blank();
    w.Row("Population: ", Int_To_Text(static_cast<std::int64_t>(b.List.size())), "", "");
    // The filter states are fixed text because the builder keeps both filters off for command 921.
    // If that changes, these rows have to follow the builder's flags.
    if (b.Include_Date) {
        w.Blank();
        w.Row("Time Filter:", "Deactivated", "", "");
    }
    if (b.Include_Coords) {
        w.Blank();
        w.Row("Spatial Filter:", "Deactivated", "", "");
    }
    return true;
}
