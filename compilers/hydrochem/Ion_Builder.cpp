/*
 * Reads water samples row by row from the project datasheet or an external file, and turns them
 * into a list with ion values, totals, TDS and charge balance. Initialize has to run first: it
 * reads the options, picks the source and binds the columns. Process_Row then either appends one
 * sample to the list and widens the shared ranges, or skips the row. Write_Result goes through the
 * finished list and puts the balance or TDS back beside the rows it came from. The Aborting and
 * Abandoned flags carry a failed set-up through to the result of ProcessMe.
 */
#include "compilers/hydrochem/Ion_Builder.h"

#include "commands/Command_Columns.h"
#include "commands/Command_Data_Source.h"
#include "commands/Hydrochem_Sections.h"
#include "core/Conversions.h"
#include "core/CoordinateConverter.h"
#include "core/TextHelpers.h"
#include "core/Text_Files.h"
#include "datasheet/Project_Frame.h"
#include "datasheet/SpatialFilter.h"
#include "datasheet/SuperGrid_Core.h"
#include "datasheet/Time_Filter.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <cmath>

namespace {

const std::string H = "HYDROCHEM";

void Say(const std::string& line) { Current_Logger->Add(line); }

void Widen(double v, double& lo, double& hi)
{
    // NaN fails this comparison as well, so neither it nor a huge marker value can stretch a
    // range.
    if (!(std::fabs(v) <= 9.99999e26)) return;
    // Two separate tests, not an else, so that a single value can set both ends of a fresh range.
    if (v < lo) lo = v;
    if (v > hi) hi = v;
}

// "1.5", "1,500.25" or "1.500,25" in the sheet's format; false for anything else.
bool Read_Number(const std::string& text, const TFormatSettings& format, double& value)
{
    // The finite test refuses infinities and NaN even if the parser accepts them, since one such
    // value would spoil every sum it enters.
    return Try_Str_To_Float_Lenient(Trim(text), value, format) && std::isfinite(value);
}

// Fixed decimals without grouping, so that the cell reads back as a number; trailing zeros go
// but one decimal stays.
std::string Cell_Number_Text(double v, int decimals, const TFormatSettings& format)
{
    std::string t = Float_To_Fixed_Text(v, decimals, format);
    // The search uses the sheet's own separator. With a point, "12.50000000" becomes "12.5" and
    // "3.00" becomes "3.0".
    const std::size_t at = t.find(format.DecimalSeparator);
    if (at == std::string::npos) return t;
    while (t.size() > at + format.DecimalSeparator.size() + 1 && t.back() == '0') t.pop_back();
    return t;
}

}  // namespace

std::string Ion_Nitrate_Section(int Command) { return Hydrochem_Nitrate_Section(Command); }

TIon_Builder::TIon_Builder(int user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet)
    : TDataGator(user_op_type, user_datagrid, user_start_new_datasheet)
{
}

TIon_Builder::~TIon_Builder() = default;

int TIon_Builder::Resolve_Ion_Column(const std::string& Section, const std::string& Key) const
{
    // For the datasheet the option holds the column number itself, with 0 for none chosen. For a
    // file the section is ignored and the key is looked up among the command's declared columns.
    if (!File_Source) return Read_Opt_Int(Section, Key, 0);
    std::string key = Key;
    // The options name the coordinates X_COLUMN, Y_COLUMN and Z_COLUMN, while the declared file
    // columns carry the prefix SAMPLE_.
    if (key == "X_COLUMN" || key == "Y_COLUMN" || key == "Z_COLUMN") key = "SAMPLE_" + key;
    // Keys and columns are parallel lists from two sources, so the loop stops at the shorter one.
    // A negative column comes back as 0, the same as none.
    for (std::size_t i = 0; i < External_Keys.size() && i < External_Cols.size(); ++i)
        if (Same_Text(External_Keys[i], key)) return std::max(0, External_Cols[i]);
    return 0;
}

bool TIon_Builder::Check_File_Column(const std::string& Section, const std::string& Key)
{
    // Data columns start after the fixed ones: with one fixed column the first accepted number is
    // 2. An unresolved column, 0, therefore fails.
    if (Resolve_Ion_Column(Section, Key) >= External_Grid->FixedCols() + 1) return true;
    Say("Warning: Select the Hydrochem file column for " + Key + ".");
    return false;
}

void TIon_Builder::Initialize()
{
    // Both flags start as failed, so each early return below leaves the run abandoned without
    // further work.
    Abandoned = true;
    Aborting = true;
    const int source = Read_Opt_Int(H, "DATA_SOURCE", 0);
    File_Source = source == 1 || source == 2;
    if (File_Source) {
        if (!Load_Command_Data_Source(op_type, H, External_Grid, External_Cols) || !External_Grid) return;
        External_Keys = Get_Command_Input_Columns(op_type).Keys;
        // Only borrowed: External_Grid keeps ownership and has to live as long as GatorGrid is in
        // use.
        GatorGrid = External_Grid.get();
        // This converter is global, so the file's units take effect outside this object too.
        Global_Coordinate_Converter->InDat = External_Grid->Unitz;
    }
    Say("Loading ion data ...");
    Space_Filter_Active = Read_Opt_Bool("SPATIAL_FILTER", "ACTIVE", false);
    Time_Filter_Active = Read_Opt_Bool("TIME", "FILTER", false);

    // Factors from mg/L to meq/L for the major ions, which are always enabled. For example, 100
    // mg/L of Ca times 0.0499 gives 4.99 meq/L.
    struct TFixed {
        TIonStats* Stats;
        double Factor;
    } fixed[] = {{&Na_Stats, 0.0435},  {&K_Stats, 0.02558},   {&Ca_Stats, 0.0499},   {&Mg_Stats, 0.08229},
                 {&Cl_Stats, 0.02821}, {&HCO3_Stats, 0.01639}, {&CO3_Stats, 0.03333}, {&SO4_Stats, 0.02082}};
    for (const TFixed& f : fixed) {
        f.Stats->Enabled = true;
        f.Stats->Converter = f.Factor;
    }
    TIonStats* cations[] = {&C1_Stats, &C2_Stats, &C3_Stats, &C4_Stats};
    TIonStats* anions[] = {&A1_Stats, &A2_Stats, &A3_Stats, &A4_Stats};
    const char* letters[] = {"A", "B", "C", "D"};
    for (int i = 0; i < 4; ++i) {
        const std::string c = std::string("CATION_") + letters[i], a = std::string("ANION_") + letters[i];
        cations[i]->Enabled = Read_Opt_Bool(H, "INCLUDE_" + c, false);
        // A factor that is not set reads as 0: with conversion on, the ion then adds nothing to
        // the cation or anion sum, though its raw value still counts in TDS.
        cations[i]->Converter = Read_Opt_Float(H, c + "_FACTOR", 0);
        anions[i]->Enabled = Read_Opt_Bool(H, "INCLUDE_" + a, false);
        anions[i]->Converter = Read_Opt_Float(H, a + "_FACTOR", 0);
    }

    const auto key = [](const char* k) { return Read_Opt_Bool(H, k, false); };
    switch (op_type) {
    case 200:
    case 532:
    case 745:
    case 746:
        Include_ID = key("INCLUDE_ID");
        Include_Symbol = key("INCLUDE_SYMBOL");
        Include_Date = key("INCLUDE_DATE");
        // The map has to place every sample, so 746 takes coordinates whatever the option says.
        Include_Coords = op_type == 746 || key("INCLUDE_COORDS");
        break;
    case 921:
        Include_Date = key("INCLUDE_DATE");
        Include_Coords = key("INCLUDE_COORDS");
        break;
    case 1024:
        Include_ID = key("INCLUDE_ID");
        Include_Symbol = key("INCLUDE_SYMBOL");
        Include_Line_Style = key("INCLUDE_LINE_STYLE");
        Include_Date = key("INCLUDE_DATE");
        Include_Coords = key("INCLUDE_COORDS");
        break;
    // The column commands 361 and 796 end up here and ask for none of the optional columns.
    default: break;
    }
    // An elevation is only of use with a position, so it is dropped when the coordinates are off.
    Include_Z = Include_Coords && key("INCLUDE_Z");

    const std::string nitrate_section = Ion_Nitrate_Section(op_type);
    // A command without a nitrate section gets an empty name here, which switches nitrate off.
    Include_Nitrate = !nitrate_section.empty() && Read_Opt_Bool(nitrate_section, "INCLUDE_NITRATE", false);
    Nitrate_As_NO3 = nitrate_section.empty() || Read_Opt_Bool(nitrate_section, "NITRATE_AS_NO3", true);

    if (File_Source) {
        std::vector<std::string> keys;
        if (Include_ID) keys.push_back("ID_COLUMN");
        if (Include_Symbol) keys.push_back("SYMBOL_COLUMN");
        if (Include_Line_Style) keys.push_back("LINE_STYLE_COLUMN");
        if (Include_Date) keys.push_back("DATE_COLUMN");
        if (Include_Coords) keys.insert(keys.end(), {"X_COLUMN", "Y_COLUMN"});
        if (Include_Z) keys.push_back("Z_COLUMN");
        for (int i = 0; i < 4; ++i) {
            if (cations[i]->Enabled) keys.push_back(std::string("CATION_") + letters[i] + "_COLUMN");
            if (anions[i]->Enabled) keys.push_back(std::string("ANION_") + letters[i] + "_COLUMN");
        }
        // Checks each optional column that is switched on before anything is bound. The first one
        // missing ends the set-up with the flags still at failed.
        for (const std::string& k : keys)
            if (!Check_File_Column(H, k)) return;
        if (Include_Nitrate && !Check_File_Column(nitrate_section, "NITRATE_COLUMN")) return;
        const int x = Resolve_Ion_Column(H, "X_COLUMN"), y = Resolve_Ion_Column(H, "Y_COLUMN"),
                  z = Resolve_Ion_Column(H, "Z_COLUMN");
        // Gives the coordinate columns the project's units, the same ones passed to DefCol below.
        // Column 0 means none and is passed over.
        for (int c : {x, y})
            if (c > 0 && c < External_Grid->ColCount()) External_Grid->ColUnit[c] = Project_Out_XY_Units();
        if (z > 0 && z < External_Grid->ColCount()) External_Grid->ColUnit[z] = Project_Out_Z_Units();
    }

    // Cleared before the columns are bound and copied to Abandoned at the very end, so an error
    // raised in between still marks the run as failed.
    Aborting = false;
    // Process_Row tests the bound pointers, not the Include flags, to see which columns it has.
    if (Include_ID) DefCol(ID, Resolve_Ion_Column(H, "ID_COLUMN"), true);
    if (Include_Symbol) DefCol(Symbol, Resolve_Ion_Column(H, "SYMBOL_COLUMN"), true);
    if (Include_Line_Style) DefCol(Line_Style, Resolve_Ion_Column(H, "LINE_STYLE_COLUMN"), true);
    if (Include_Date) DefCol(Date, Resolve_Ion_Column(H, "DATE_COLUMN"), true);
    if (Include_Coords)
        DefCol(XY, Resolve_Ion_Column(H, "X_COLUMN"), Resolve_Ion_Column(H, "Y_COLUMN"), true, true,
               Project_Out_XY_Units());
    if (Include_Z) DefCol(Z, Resolve_Ion_Column(H, "Z_COLUMN"), true, true, Project_Out_Z_Units());
    TGatorString** majors[] = {&Na, &K, &Ca, &Mg, &Cl, &HCO3, &CO3, &SO4};
    const char* major_keys[] = {"NA_COLUMN",  "K_COLUMN",    "CA_COLUMN",  "MG_COLUMN",
                                "CL_COLUMN", "HCO3_COLUMN", "CO3_COLUMN", "SO4_COLUMN"};
    // The two arrays run in parallel; a changed order in one would read an ion from another ion's
    // column.
    for (int i = 0; i < 8; ++i) DefCol(*majors[i], Resolve_Ion_Column(H, major_keys[i]), true);
    TGatorString** extra_cations[] = {&C1, &C2, &C3, &C4};
    TGatorString** extra_anions[] = {&A1, &A2, &A3, &A4};
    std::string* cation_names[] = {&Cation_1_Name, &Cation_2_Name, &Cation_3_Name, &Cation_4_Name};
    std::string* anion_names[] = {&Anion_1_Name, &Anion_2_Name, &Anion_3_Name, &Anion_4_Name};
    // The heading in row 0 serves as the name of an additional ion; a column outside the grid
    // gives an empty name.
    auto title = [this](int column) { return GatorGrid && column >= 0 && column < GatorGrid->ColCount() ? GatorGrid->Cells(column, 0) : std::string(); };
    for (int i = 0; i < 4; ++i) {
        if (cations[i]->Enabled) {
            const int c = Resolve_Ion_Column(H, std::string("CATION_") + letters[i] + "_COLUMN");
            DefCol(*extra_cations[i], c, false);
            *cation_names[i] = title(c);
        }
        if (anions[i]->Enabled) {
            const int c = Resolve_Ion_Column(H, std::string("ANION_") + letters[i] + "_COLUMN");
            DefCol(*extra_anions[i], c, false);
            *anion_names[i] = title(c);
        }
    }

    Convert_mgl_to_meql = Read_Opt_Bool(H, "CONVERT_MGL_TO_MEQL", false);
    Nitrate_Name = Nitrate_Input_Name = "NO3";
    if (!Nitrate_As_NO3) Nitrate_Input_Name = "NO3-N";
    // Without conversion this command keeps nitrate in the form it was read, so the name has to
    // follow the input. In the other cases the name stays NO3.
    if (op_type == 1024 && !Convert_mgl_to_meql) Nitrate_Name = Nitrate_Input_Name;
    Nitrate_Stats.Enabled = Include_Nitrate;
    // Process_Row converts nitrate itself, because the divisor depends on the input form; the
    // factor of 1 is neutral.
    Nitrate_Stats.Converter = 1;
    if (Include_Nitrate) {
        const int c = Resolve_Ion_Column(nitrate_section, "NITRATE_COLUMN");
        if (!GatorGrid || c < GatorGrid->FixedCols() + 1 || c >= GatorGrid->ColCount()) {
            Say("Error: Select a valid nitrate input column.");
            Aborting = true;
            return;
        }
        // The same column in both roles would count nitrate twice, in the anion sum and in TDS.
        for (int i = 0; i < 4; ++i)
            if (anions[i]->Enabled && *extra_anions[i] && (*extra_anions[i])->column == c) {
                Say("Error: The nitrate column is also selected under Additional Anions. Remove that "
                    "additional-anion selection.");
                Aborting = true;
                return;
            }
        DefCol(Nitrate, c, false);
    }
    // The balance and TDS columns and the report cover every sample.
    if (op_type == 361 || op_type == 796 || op_type == 921) Space_Filter_Active = Time_Filter_Active = false;
    // Exists only while the filter is active, so Process_Row can take a null pointer as no
    // filtering.
    if (Space_Filter_Active) Spatial_Filter = std::make_unique<TSpatial_Filter>();
    // The spatial test sits inside the coordinate branch of Process_Row and the time test inside
    // the date branch. Without those columns no sample is filtered, hence the warnings.
    if (Space_Filter_Active && !Include_Coords) Say("Warning: Spatial Filter = Enabled & Coordinates = Disabled");
    if (Time_Filter_Active && !Include_Date) Say("Warning: Time Filter = Enabled & Date Column = Disabled");
    if (!Time_Filter_Active && Include_Date) Say("Date column included; time filtering is disabled.");
    List.clear();
    Abandoned = Aborting;
}

bool TIon_Builder::ProcessMe()
{
    const bool ok = TDataGator::ProcessMe();
    // A base run that reports success still fails here when the set-up was abandoned.
    return ok && !Abandoned;
}

bool TIon_Builder::Read_Ion_Value(const TGatorString* Cell, TIonStats& Stats, double& TDS, double& Value) const
{
    Value = 0;
    // A disabled ion or an empty cell counts as zero and leaves the range alone; only text that is
    // no number makes the sample fail.
    if (!Stats.Enabled || !Cell || Cell->Value.empty()) return true;
    if (!Read_Number(Cell->Value, Number_Format(), Value)) return false;
    // Range and TDS take the value as read, before conversion. With conversion on, 100 mg/L of Ca
    // adds 100 to TDS and hands back 4.99, so moving the multiplication up would change both.
    Widen(Value, Stats.Min, Stats.Max);
    TDS += Value;
    if (Convert_mgl_to_meql) Value *= Stats.Converter;
    return true;
}

// Builds one sample in a local object and appends it only after every test has passed. Each
// rejection returns early: filtered rows are counted and unreadable ones are logged with their row
// number.
void TIon_Builder::Process_Row(int GatorRow)
{
    TIon ion;
    ion.Line_Style = Default_LType;
    if (ID) ion.ID = ID->Value;
    if (Symbol) {
        const Symbol_Rec s = Parse_Symbol_Rec(Symbol->Value);
        ion.Symbol = s.Number;
        ion.Color = s.Color;
    }
    if (Line_Style) ion.Line_Style.SetLine(Line_Style->Value);
    if (Date) {
        if (Time_Filter_Active && !Date_Passes_Time_Filter(Date->Value)) {
            ++Time_Filtered_Points;
            return;
        }
        ion.Date = Date->Value;
        // A date of 0 is kept in the sample but left out of the date range, which it would
        // otherwise pull down to zero.
        if (ion.Date != 0) Widen(ion.Date, Min_Date, Max_Date);
    }
    if (XY) {
        ion.Easting = XY->X;
        ion.Northing = XY->Y;
        if (Z) ion.Elevation = Z->Value;
        if (Spatial_Filter && Spatial_Filter->Is_Spatially_Filtered(ion.Easting, ion.Northing, ion.Elevation, -1e27)) {
            ++Space_Filtered_Points;
            return;
        }
    }

    const std::string row = std::to_string(GatorRow);
    double tds = 0;
    if (Nitrate) {
        const std::string text = Trim(Nitrate->Value);
        if (text.empty()) {
            // An empty nitrate cell counts as a measured zero and widens the range, unlike the
            // empty cells of the other ions.
            Widen(0, Nitrate_Stats.Min, Nitrate_Stats.Max);
        } else {
            double v = 0;
            // Nitrate is read apart from the other ions because negative values are refused here
            // and the input may be given as nitrogen.
            if (!Read_Number(text, Number_Format(), v) || v < 0) {
                Say("Warning: Invalid nitrate value in hydrochemistry input row " + row + "; sample skipped.");
                return;
            }
            Widen(v, Nitrate_Stats.Min, Nitrate_Stats.Max);
            ion.NO3 = v;
            tds = v;
            if (Convert_mgl_to_meql) {
                if (Nitrate_As_NO3) {
                    // Nitrate has a single charge, so its molar mass is also its equivalent
                    // weight: 62.0049 mg/L makes 1 meq/L.
                    ion.NO3 = v / 62.0049;
                } else {
                    ion.NO3 = v / 14.0067;
                    // Nitrogen input is raised to the mass of the whole nitrate ion for TDS: 10
                    // mg/L as N gives about 0.714 meq/L and adds about 44.27 mg/L.
                    tds = ion.NO3 * 62.0049;
                }
            }
        }
    }

    // A cell that is not a number would enter the sums as a huge negative: the sample is skipped.
    struct TRead {
        // Each entry joins a cell to its statistics and its place in the sample. The order has to
        // match the saved array below, because the restore uses one index for both.
        const TGatorString* Cell;
        TIonStats* Stats;
        double* Value;
    } reads[] = {{Na, &Na_Stats, &ion.Na},   {K, &K_Stats, &ion.K},       {Ca, &Ca_Stats, &ion.Ca},
                 {Mg, &Mg_Stats, &ion.Mg},   {Cl, &Cl_Stats, &ion.Cl},    {HCO3, &HCO3_Stats, &ion.HCO3},
                 {CO3, &CO3_Stats, &ion.CO3}, {SO4, &SO4_Stats, &ion.SO4}, {C1, &C1_Stats, &ion.C1},
                 {C2, &C2_Stats, &ion.C2},   {C3, &C3_Stats, &ion.C3},    {C4, &C4_Stats, &ion.C4},
                 {A1, &A1_Stats, &ion.A1},   {A2, &A2_Stats, &ion.A2},    {A3, &A3_Stats, &ion.A3},
                 {A4, &A4_Stats, &ion.A4}};
    // The ranges widen only for a sample that is kept.
    const TIonStats saved[] = {Na_Stats, K_Stats, Ca_Stats, Mg_Stats, Cl_Stats, HCO3_Stats, CO3_Stats, SO4_Stats,
                               C1_Stats, C2_Stats, C3_Stats, C4_Stats, A1_Stats, A2_Stats, A3_Stats, A4_Stats};
    for (const TRead& r : reads)
        if (!Read_Ion_Value(r.Cell, *r.Stats, tds, *r.Value)) {
            // Ions read earlier in this row may have widened their ranges already, so all of them
            // go back, not just the failing one. The TDS sum is local and needs no undoing.
            for (std::size_t i = 0; i < std::size(reads); ++i) *reads[i].Stats = saved[i];
            Say("Warning: Invalid ion value in hydrochemistry input row " + row + "; sample skipped.");
            return;
        }
    ion.TDS = tds;
    ion.Cations = ion.Na + ion.K + ion.Ca + ion.Mg + ion.C1 + ion.C2 + ion.C3 + ion.C4;
    ion.Anions = ion.Cl + ion.HCO3 + ion.CO3 + ion.SO4 + ion.A1 + ion.A2 + ion.A3 + ion.A4 + ion.NO3;
    // With no ions at all the balance would divide by zero. The sample stays in the list, marked
    // as having no balance.
    if (std::fabs(ion.Cations + ion.Anions) <= 1e-7) {
        ion.Balance = Ion_No_Data;
    } else {
        // A percentage with the sign of the surplus: 5 of cations against 4 of anions gives 1 / 9,
        // about 11.1.
        ion.Balance = (ion.Cations - ion.Anions) / (ion.Cations + ion.Anions) * 100;
        // Cations go in negated, so one range spans cations below zero and anions above it. Na and
        // K are taken together, as are HCO3 and CO3: Na 3 and K 1 enter as -4.
        for (double v : {-(ion.Na + ion.K), -ion.Ca, -ion.Mg, ion.Cl, ion.HCO3 + ion.CO3, ion.SO4})
            Widen(v, Ion_Min, Ion_Max);
        if (Include_Nitrate) Widen(ion.NO3, Ion_Min, Ion_Max);
    }
    if (XY) {
        Widen(ion.Easting, X_Min, X_Max);
        Widen(ion.Northing, Y_Min, Y_Max);
        // Without an elevation column the sample counts as lying at 0, so the Z range is still
        // set.
        Widen(Z ? ion.Elevation : 0, Z_Min, Z_Max);
    }
    Widen(ion.TDS, TDS_Min, TDS_Max);
    Widen(ion.Cations, Cations_Min, Cations_Max);
    Widen(ion.Anions, Anions_Min, Anions_Max);
    Widen(ion.Balance, Balance_Min, Balance_Max);
    // Keeps the source row, which Write_Result needs because skipped rows make list positions
    // differ from sheet rows.
    ion.Row = GatorRow;
    // The sample is moved into the list, so nothing may read it after this line.
    List.push_back(std::move(ion));
    TDS_Range = TDS_Max - TDS_Min;
}

bool TIon_Builder::Write_Result(int Datasheet_Column, bool Balance)
{
    TSuperGrid* sheet = Row_Source();
    if (!sheet) return false;
    const std::string title = Balance ? "Ion Balance" : "Total Dissolved Solids";
    const int decimals = Balance ? 2 : 8;
    int column = Datasheet_Column;
    std::vector<int> rows;
    if (File_Source) {
        column = sheet->ColCount();
        // Looks for the first column right of the fixed ones that is empty in every row, heading
        // included, so no existing data is overwritten. If there is none, the column just past the
        // end is taken.
        for (int c = sheet->FixedCols() + 1; c < sheet->ColCount(); ++c) {
            bool empty = true;
            for (int r = 0; r < sheet->RowCount() && empty; ++r) empty = sheet->Cells(c, r).empty();
            if (empty) {
                column = c;
                break;
            }
        }
        // Makes the chosen index valid before the heading is written: 10 columns with none empty
        // give column 10 and a new count of 11.
        sheet->SetColCount(std::max(sheet->ColCount(), column) + 1);
        sheet->Set_Cell(column, 0, title);
    }
    // For the datasheet the column comes from the caller and may be unset or out of range, so
    // nothing is written until it has been checked.
    if (column < sheet->FixedCols() + 1 || column >= sheet->ColCount()) {
        Say("Error: Select a valid " + title + " column.");
        return false;
    }
    for (const TIon& ion : List) {
        const double v = Balance ? ion.Balance : ion.TDS;
        // A sample without a balance gets an empty text, which also clears an older result from
        // that cell. Rows that were skipped are not in the list and keep what they hold.
        const std::string text = v == Ion_No_Data ? std::string() : Cell_Number_Text(v, decimals, Number_Format());
        sheet->Set_Cell(column, ion.Row, text);
        rows.push_back(ion.Row);
    }
    // For a file, the grid is only a working copy of the data, so the new column and the touched
    // rows are handed on to be written to the source, and the outcome of that write is returned.
    if (File_Source)
        return Write_Results_To_Source(H, *sheet, *sheet, rows, {column}, {Read_Opt_Int(H, "EXCEL_OUTPUT_0", 0)},
                                       {title}, false);
    // The datasheet was changed in place, so marking it as modified is all that remains.
    sheet->SetModified(true);
    return true;
}
