#pragma once
// The ion builder: the row processor under every hydrochemistry command. It reads water samples
// from the datasheet or, with HYDROCHEM DATA_SOURCE 1 or 2, from an ASCII or Excel file loaded
// into a temporary datasheet, and turns each usable row into one TIon: the major ions, the
// additional cations and anions A-D, nitrate, TDS (input units), the cation and anion sums and
// the ion balance in percent (-1.7e308 when both sums are 0), with the sample's ID, symbol, line
// style, date and coordinates as the command includes them. It keeps the range of every
// quantity over the samples.
//
// Options: section "HYDROCHEM" (columns, additional ions and their factors, CONVERT_MGL_TO_MEQL,
// DATA_SOURCE), the command's nitrate section (Ion_Nitrate_Section: INCLUDE_NITRATE,
// NITRATE_AS_NO3, NITRATE_COLUMN), SPATIAL_FILTER ACTIVE and TIME FILTER (both off for the columns
// 361 and 796 and the report 921). Rows with a blank required cell are passed over; a row whose nitrate or ion cell does
// not read as a number is skipped with a warning naming its row.

#include "core/TypeDefs.h"
#include "datasheet/DataGator.h"

#include <memory>
#include <string>
#include <vector>

class TSpatial_Filter;
class TSuperGrid;

// The option section of a command's nitrate options; empty for a command without them.
std::string Ion_Nitrate_Section(int Command);

struct TIonStats {
    bool Enabled = false;
    double Converter = 0;  // mg/L to meq/L
    double Min = 1e27, Max = -1e27;
};

inline constexpr double Ion_No_Data = -1.7e308;

struct TIon {
    std::string ID;
    int Symbol = 14;
    LType Line_Style{};
    TColor Color = 0;
    TDateTime Date = 0;
    double Easting = 0, Northing = 0, Elevation = 0;
    double Na = 0, K = 0, Ca = 0, Mg = 0, Cl = 0, HCO3 = 0, CO3 = 0, SO4 = 0;
    double NO3 = 0;
    double C1 = 0, C2 = 0, C3 = 0, C4 = 0;
    double A1 = 0, A2 = 0, A3 = 0, A4 = 0;
    double TDS = 0;
    double Cations = 0, Anions = 0;
    double Balance = Ion_No_Data;
    int Row = 0;
    double x_cation = 0, y_cation = 0, x_anion = 0, y_anion = 0, x_diamond = 0, y_diamond = 0;
    double radius = 0;
};

class TIon_Builder : public TDataGator {
public:
    // The command number decides the included fields, the nitrate section and the filters.
    TIon_Builder(int user_op_type, TSuperGrid* user_datagrid, bool user_start_new_datasheet);
    ~TIon_Builder() override;

    void Initialize() override;
    void Process_Row(int GatorRow) override;
    // False when Initialize abandoned the run.
    bool ProcessMe() override;
    // Each sample's balance (2 decimals, title "Ion Balance") or TDS (8 decimals, "Total
    // Dissolved Solids") into the column at the sample's row; a file source gets a new column
    // and is written back. A no-data balance leaves its cell empty.
    bool Write_Result(int Datasheet_Column, bool Balance);

    std::unique_ptr<TSuperGrid> External_Grid;
    std::vector<std::string> External_Keys;
    std::vector<int> External_Cols;

    TGatorString *ID = nullptr, *Symbol = nullptr, *Line_Style = nullptr;
    TGatorDate* Date = nullptr;
    TGatorXY* XY = nullptr;
    TGatorReal* Z = nullptr;
    TGatorString *Na = nullptr, *K = nullptr, *Ca = nullptr, *Mg = nullptr, *Cl = nullptr, *HCO3 = nullptr,
                 *CO3 = nullptr, *SO4 = nullptr;
    TGatorString *C1 = nullptr, *C2 = nullptr, *C3 = nullptr, *C4 = nullptr;
    TGatorString *A1 = nullptr, *A2 = nullptr, *A3 = nullptr, *A4 = nullptr;
    TGatorString* Nitrate = nullptr;

    bool Nitrate_As_NO3 = true, Include_Nitrate = false;
    TIonStats Nitrate_Stats;
    std::string Nitrate_Name = "NO3", Nitrate_Input_Name = "NO3";
    std::unique_ptr<TSpatial_Filter> Spatial_Filter;
    bool Include_ID = false, Include_Symbol = false, Include_Line_Style = false, Include_Date = false,
         Include_Coords = false, Include_Z = false;
    std::vector<TIon> List;

    double Min_Date = 1e27, Max_Date = -1e27;
    double X_Min = 1e27, X_Max = -1e27, Y_Min = 1e27, Y_Max = -1e27, Z_Min = 1e27, Z_Max = -1e27;
    double TDS_Min = 1e27, TDS_Max = -1e27, TDS_Range = 0;
    double Cations_Min = 1e27, Cations_Max = -1e27, Anions_Min = 1e27, Anions_Max = -1e27;
    double Balance_Min = 1e27, Balance_Max = -1e27;
    double Ion_Min = 1e27, Ion_Max = -1e27;

    TIonStats Na_Stats, K_Stats, Ca_Stats, Mg_Stats, Cl_Stats, HCO3_Stats, CO3_Stats, SO4_Stats;
    TIonStats C1_Stats, C2_Stats, C3_Stats, C4_Stats, A1_Stats, A2_Stats, A3_Stats, A4_Stats;

    bool Space_Filter_Active = false;
    int Space_Filtered_Points = 0;
    bool Time_Filter_Active = false;
    int Time_Filtered_Points = 0;
    std::string Cation_1_Name, Cation_2_Name, Cation_3_Name, Cation_4_Name;
    std::string Anion_1_Name, Anion_2_Name, Anion_3_Name, Anion_4_Name;
    bool Convert_mgl_to_meql = false;

private:
    // The column of a key: the file source's resolved column, else the option (0 by default).
    int Resolve_Ion_Column(const std::string& Section, const std::string& Key) const;
    // False (with the warning) when a file-source key did not resolve.
    bool Check_File_Column(const std::string& Section, const std::string& Key);
    // An enabled ion's value, widening its range and TDS; false when the cell is not a number.
    bool Read_Ion_Value(const TGatorString* Cell, TIonStats& Stats, double& TDS, double& Value) const;
    TSuperGrid* Row_Source() const { return GatorGrid; }

    bool Abandoned = false;
    bool File_Source = false;
};
