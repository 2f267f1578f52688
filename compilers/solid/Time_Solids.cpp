#include "compilers/solid/Time_Solids.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/TextHelpers.h"
#include "datasheet/SuperGrid_Core.h"
#include "modelling/Model_Checks.h"
#include "modelling/Solid_Core.h"
#include "settings/Devavu.h"
#include "settings/Logger.h"
#include "settings/Settings.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr double No_Data = -1e27;
constexpr double Null_Below = -9.99999e26;
constexpr std::size_t Max_Rec_Text = 255;

void Say(const std::string& Text) { Current_Logger->Add(Text); }

std::string Capitalized(std::string s)
{
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

std::string Fixed(double Value, int Decimals) { return Float_To_Fixed_Text(Value, std::max(0, Decimals), User_Format); }

struct TUnits_Row {
    double Factor;
    const char* Note;
};

TUnits_Row Input_Units_Row(int Code)
{
    switch (Code) {
    case 0: return {10000000, "Percent (Zero to 100%)"};
    case 1: return {1000000000, "Decimal (Zero to 1.0)"};
    case 2: return {1000, "PPM: Parts Per Million aka Milligrams Per Liter  (mg/l)"};
    case 3: return {1, "PPB: Parts Per Billion aka Micrograms Per Liter (ug/l)"};
    case 4: return {0.001, "PPT: Parts Per Trillion aka Nanograms Per Liter (ng/l)"};
    case 5: return {0.000001, "PPQ: Parts Per Quadrillion"};
    default: return {1, ""};
    }
}

TUnits_Row Output_Units_Row(int Code)
{
    switch (Code) {
    case 0: return {1e-6, "Grams"};
    case 1: return {1e-9, "Kilograms"};
    case 2: return {1e-12, "Metric Tons (Tonnes)"};
    case 3: return {3.5274e-8, "Ounces"};
    case 4: return {2.2046e-9, "Pounds"};
    case 5: return {1.10231131e-12, "US Tons"};
    default: return {1, ""};
    }
}

}  // namespace

// ---- TTime_Solid_Gator

void TTime_Solid_Gator::Initialize()
{
    Devavu_Say(Progress_Title());
    if (External_File_Column > 0)
        DefCol(File_Name, External_File_Column, true);
    else
        DefCol(File_Name, Section(), "FILE_COLUMN", true);
    if (File_Name) File_Name->Validate_Exists = true;
    if (External_Title_Column > 0)
        DefCol(Title, External_Title_Column, false);
    else
        DefCol(Title, Section(), "TITLE_COLUMN", false);
    Rec_List.clear();
    Total_Files = 0;
}

std::string TTime_Solid_Gator::Optional_String(const TGatorString* Column, const std::string& Default) const
{
    return Column && Column->column != -1 && Column->Found ? Column->Value : Default;
}

void TTime_Solid_Gator::Process_Row(int GatorRow)
{
    if (!File_Name) return;
    Rec.Row = GatorRow;
    Rec.File_Name = File_Name->Value.substr(0, Max_Rec_Text);
    Rec.Title = Optional_String(Title, Extract_File_Name(File_Name->Value)).substr(0, Max_Rec_Text);
    Rec_List.push_back(Rec);
    ++Total_Files;
}

bool TTime_Solid_Gator::Spacing_Valid(const TSolid& Solid) const
{
    if (Solid.X_Spacing > 0 && Solid.Y_Spacing > 0 && Solid.Z_Spacing > 0) return true;
    Say(std::string("Error: Solid spacing must be greater than zero for ") + Spacing_Use() + " calculations.");
    return false;
}

bool TTime_Solid_Gator::Load_Checked(const std::string& File, const std::string& What, TSolid& Solid) const
{
    if (!Load_Solid_Logged(&Solid, File, What, nullptr, false)) return false;
    std::string message;
    if (!Check_Solid_Min_Nodes(&Solid, Capitalized(What), 1, 1, 1, message)) {
        Say(message);
        return false;
    }
    return true;
}

bool TTime_Solid_Gator::Finalize()
{
    if (Rec_List.empty()) {
        Say(std::string("Error: No valid solid files were found for ") + Kind() + " calculations. Accepted file rows: 0.");
        return false;
    }
    if (!Ledger || !Prepare()) return false;
    const int n = static_cast<int>(Rec_List.size());
    int row = 2, succeeded = 0;
    for (int i = 0; i < n; ++i) {
        const TRec& r = Rec_List[static_cast<std::size_t>(i)];
        Devavu_Percent(i * 99.0 / n, 100);
        TSolid solid;
        const bool ok = Load_Checked(r.File_Name, std::string(Kind()) + " input solid", solid) &&
                        Process_Record(r, solid, row);
        if (ok) {
            ++row;
            ++succeeded;
        } else {
            Say("Error: Failed to process file (" + r.File_Name + ").");
        }
        Devavu_Percent((i + 1) * 99.0 / n, 100);
    }
    if (succeeded == 0) {
        Say(std::string("Error: No ") + Kind() + " solids were processed successfully. Attempted: " + std::to_string(n) +
            ", succeeded: 0.");
        return false;
    }
    Write_Notes();
    TDataGator::Finalize();
    Devavu_Percent(100, 100);
    return true;
}

// ---- TTime_Mass_Compiler

TTime_Mass_Compiler::~TTime_Mass_Compiler() = default;

bool TTime_Mass_Compiler::Prepare()
{
    const std::string s = Section();
    Apply_Cutoffs = Read_Opt_Bool(s, "APPLY_CUTOFFS", false);
    Min_Cutoff = Read_Opt_Float(s, "MIN_CUTOFF", 0);
    Max_Cutoff = Read_Opt_Float(s, "MAX_CUTOFF", 0);
    Uniform_Porosity = Read_Opt_Bool(s, "UNIFORM_POROSITY", false);
    Porosity = Read_Opt_Float(s, "POROSITY", 0);
    Porosity_Model_Name = Read_Opt_Filename(s, "POROSITY_MODEL", "");
    Model_Dimensions = Read_Opt_Int(s, "MODEL_DIMENSIONS", 0);
    Input_Units = Read_Opt_Int(s, "INPUT_UNITS", 0);
    Output_Units = Read_Opt_Int(s, "OUTPUT_UNITS", 0);
    Decimals = Read_Opt_Int(s, "DECIMALS", 0);
    Ledger->Define_Column(2, "Title", ctTEXT, Units_Undefined, 40, taRightJustify);
    Ledger->Define_Column(3, "Mass", ctTEXT, Units_Undefined, 60, taRightJustify);
    Ledger->Define_Column(4, "__", ctTEXT, Units_Undefined, 60, taRightJustify);
    Ledger->Define_Column(5, "Input Parameters & Assumptions", ctTEXT, Units_Undefined, 60, taLeftJustify);
    if (Uniform_Porosity) return true;
    Porosity_Model = std::make_unique<TSolid>();
    if (!Load_Checked(Porosity_Model_Name, "time-mass porosity solid", *Porosity_Model)) {
        Porosity_Model.reset();
        return false;
    }
    TSolid& p = *Porosity_Model;
    for (int x = 0; x < p.X_Nodes; ++x)
        for (int y = 0; y < p.Y_Nodes; ++y)
            for (int z = 0; z < p.Z_Nodes; ++z)
                if (p.Model[x][y][z] > Null_Below) p.Model[x][y][z] = static_cast<float>(p.Model[x][y][z] / 100.0);
    return true;
}

bool TTime_Mass_Compiler::Mass_Of(TSolid& Solid, const std::string& Name, double& Mass) const
{
    if (Apply_Cutoffs)
        for (int x = 0; x < Solid.X_Nodes; ++x)
            for (int y = 0; y < Solid.Y_Nodes; ++y)
                for (int z = 0; z < Solid.Z_Nodes; ++z) {
                    const float v = Solid.Model[x][y][z];
                    if (v < Min_Cutoff || v > Max_Cutoff) Solid.Model[x][y][z] = static_cast<float>(No_Data);
                }
    if (!Uniform_Porosity &&
        (!Porosity_Model || !Solids_Same_Dimensions(Solid, Name, *Porosity_Model, Porosity_Model_Name)))
        return false;
    const double factor = Input_Units_Row(Input_Units).Factor;
    double litres = Solid.X_Spacing * Solid.Y_Spacing * Solid.Z_Spacing;
    if (Model_Dimensions == 0)
        litres *= 28.3168466;
    else if (Model_Dimensions == 1)
        litres *= 1000;
    const double uniform = Porosity / 100;
    double sum = 0;
    for (int x = 0; x < Solid.X_Nodes; ++x)
        for (int y = 0; y < Solid.Y_Nodes; ++y)
            for (int z = 0; z < Solid.Z_Nodes; ++z) {
                const double v = Solid.Model[x][y][z];
                if (v <= Null_Below) continue;
                double porosity = uniform;
                if (!Uniform_Porosity) {
                    porosity = Porosity_Model->Model[x][y][z];
                    if (porosity <= Null_Below) continue;
                }
                sum += v * factor * litres * porosity;
            }
    Mass = sum * Output_Units_Row(Output_Units).Factor;
    return true;
}

bool TTime_Mass_Compiler::Process_Record(const TRec& Record, TSolid& Solid, int Ledger_Row)
{
    double mass = 0;
    if (!Mass_Of(Solid, Record.File_Name, mass) || !Spacing_Valid(Solid)) return false;
    Ledger->Add(2, Ledger_Row, Record.Title);
    Ledger->Add(3, Ledger_Row, Fixed(mass, Decimals));
    return true;
}

void TTime_Mass_Compiler::Write_Notes()
{
    Ledger->Add(5, 2, "All computations based on non-null voxels.");
    Ledger->Add(5, 3, std::string("Porosity Model Dimensions = ") + (Model_Dimensions == 0 ? "Feet" : "Meters"));
    Ledger->Add(5, 4, Uniform_Porosity ? "Uniform Porosity = " + Fixed(Porosity, 2) + "%"
                                       : std::string("Porosity Model G-Values = Percent (Zero to 100)"));
    Ledger->Add(5, 5, std::string("Geochemical Model G-Values = ") + Input_Units_Row(Input_Units).Note);
    Ledger->Add(5, 6, std::string("Output (Mass) Units = ") + Output_Units_Row(Output_Units).Note);
    if (Apply_Cutoffs)
        Ledger->Add(5, 7, "Mass Computations Limited To Voxel Values Between " + Fixed(Min_Cutoff, 8) + " and " +
                              Fixed(Max_Cutoff, 8));
}

// ---- TTime_Volume_Compiler

bool TTime_Volume_Compiler::Prepare()
{
    std::string titles[7];
    bool show[7] = {false, true};
    for (int k = 1; k <= 6; ++k) {
        const std::string n = std::to_string(k);
        Cutoff[k] = Read_Opt_Float("THRESHOLDS", "CUTOFF_" + n, 0);
        titles[k] = Read_Opt_String("THRESHOLDS", "TITLE_" + n, "");
        if (k > 1) show[k] = Read_Opt_Bool("THRESHOLDS", "SHOW_" + n, false);
    }
    const bool show_null = Read_Opt_Bool(Section(), "SHOW_NULL", false);
    Multiplier = Read_Opt_Float(Section(), "MULTIPLIER", 0);
    Decimals = Read_Opt_Int(Section(), "DECIMALS", 0);
    std::string heading = Title && Title->column != -1 ? Trim(Cell(Title->column, 0)) : std::string();
    std::transform(heading.begin(), heading.end(), heading.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const bool dated = heading == "date" || heading == "start date" || heading == "end date";
    Ledger->Define_Column(2, dated ? "Date" : "Title", ctTEXT, Units_Undefined, 40, taRightJustify);
    Classes.clear();
    int column = 3;
    for (int k = 1; k <= 6; ++k) {
        if (!show[k]) continue;
        Ledger->Define_Column(column, titles[k], ctTEXT, Units_Undefined, 60, taRightJustify);
        Classes.push_back({k, column++});
    }
    if (show_null) {
        Ledger->Define_Column(column, "Undefined", ctTEXT, Units_Undefined, 60, taRightJustify);
        Classes.push_back({0, column});
    }
    return true;
}

std::vector<long long> TTime_Volume_Compiler::Count(const TSolid& Solid) const
{
    std::vector<long long> counts(Classes.size(), 0);
    for (int x = 0; x < Solid.X_Nodes; ++x) {
        for (int y = 0; y < Solid.Y_Nodes; ++y)
            for (int z = 0; z < Solid.Z_Nodes; ++z) {
                const double v = Solid.Model[x][y][z];
                for (std::size_t c = 0; c < Classes.size(); ++c) {
                    const int k = Classes[c].Number;
                    const bool in = k == 0   ? v < Null_Below
                                    : k == 1 ? v >= Cutoff[1]
                                             : v >= Cutoff[k] && v < Cutoff[k - 1];
                    if (in) ++counts[c];
                }
            }
        Devavu_Percent(x + 1, Solid.X_Nodes);
    }
    return counts;
}

bool TTime_Volume_Compiler::Process_Record(const TRec& Record, TSolid& Solid, int Ledger_Row)
{
    const std::vector<long long> counts = Count(Solid);
    if (!Spacing_Valid(Solid)) return false;
    const double voxel = Solid.X_Spacing * Solid.Y_Spacing * Solid.Z_Spacing * Multiplier;
    Ledger->Add(2, Ledger_Row, Record.Title);
    for (std::size_t c = 0; c < Classes.size(); ++c)
        Ledger->Add(Classes[c].Column, Ledger_Row, Fixed(static_cast<double>(counts[c]) * voxel, Decimals));
    return true;
}
