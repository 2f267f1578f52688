#pragma once
// The univariate statistics accumulator: values are fed one at a time; missing values (below
// -9.99999e26) and values outside the optional cutoffs are counted apart, the others kept. On
// Process it computes the descriptive statistics of the kept values, the anomaly class
// thresholds (mean -/+ 1..4 standard deviations) with the class populations, and the text form
// of every result ("n/a" for a statistic that cannot be computed, held as -1e27). The results
// go into a ledger datasheet as a title column, a data column or a two-column report, or are
// shown in the statistical summary window (Show_In_Form, through the window that the
// datasheet's ui library installs). TUniLogStats keeps the base-10 logarithms of the positive
// values and reports their statistics.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TSuperGrid;

class TUniStats {
public:
    TUniStats() { Initialize(); }
    virtual ~TUniStats() = default;

    // Empties the values and switches both filters off; the cutoffs keep their values.
    void Initialize();
    virtual void Add(double Value);
    // Every statistic from the kept values, then Convert_To_Strings. Add may go on afterwards;
    // a later Process recomputes from every kept value.
    void Process();
    // The most frequent kept value (the first seen among equals); 0 when none was kept.
    double Mode() const;
    void Convert_To_Strings();

    // Column 2 "Description" with the titles from the ledger's current row on (Prefix before each).
    void Populate_Ledger_Title_Column(TSuperGrid& Ledger, const std::string& Prefix);
    // Column Col headed Title with the texts in the rows of the title column.
    void Populate_Ledger_Data_Column(TSuperGrid& Ledger, int Col, const std::string& Title);
    // Titles in column 2, "Results" in column 3, then the active filters.
    void Populate_Two_Column_Ledger_Report(TSuperGrid& Ledger, int Starting_Row);
    // Convert_To_Strings, then the statistical summary window, modal. Without the window
    // (none installed, batch mode) an error line says so.
    void Show_In_Form();

    const std::vector<double>& Values() const { return Dat; }

    static constexpr int Rec_Size = 8;  // bytes per kept value

    bool Report_Auto_Decimals = true;
    int Report_Decimals = 6;
    bool Min_Filter = false;
    double Min_Filter_Cutoff = 0;
    bool Max_Filter = false;
    double Max_filter_Cutoff = 0;

    double Above_Zero_Min = 0;
    std::int32_t Above_Zero_Population = 0;
    double Average_Deviation = 0;
    double Coefficient_Of_Variation = 0;
    double Kurtosis = 0;
    double Max = 0;
    std::int32_t Max_Filter_Population = 0;
    double Mean = 0;
    double Median = 0;
    double Min = 0;
    std::int32_t Min_Filter_Population = 0;
    double Non_Zero_Min = 0;
    std::int32_t Population = 0;
    double Range = 0;
    double Sum = 0;
    std::int32_t Null_Population = 0;
    double Skewness = 0;
    double Standard_Deviation = 0;
    double Standard_Deviation_Error = 0;
    double Sqr_Sum = 0;
    double Variance = 0;
    double Mean_Minus_1SD = 0, Mean_Minus_2SD = 0, Mean_Minus_3SD = 0, Mean_Minus_4SD = 0;
    double Mean_Plus_1SD = 0, Mean_Plus_2SD = 0, Mean_Plus_3SD = 0, Mean_Plus_4SD = 0;
    std::int32_t Background_Population = 0, Slight_Population = 0, Moderate_Population = 0, Strong_Population = 0,
                 Extreme_Population = 0;
    double Background_Percent = 0, Slight_Percent = 0, Moderate_Percent = 0, Strong_Percent = 0, Extreme_Percent = 0;

    std::string Above_Zero_Min_String, Above_Zero_Population_String, Average_Deviation_String,
        Coefficient_Of_Variation_String, Kurtosis_String, Max_String, Max_Filter_Population_String, Mean_String,
        Median_String, Min_String, Min_Filter_Population_String, Non_Zero_Min_String, Population_String, Range_String,
        Sum_String, Null_Population_String, Skewness_String, Standard_Deviation_String,
        Standard_Deviation_Error_String, Sqr_Sum_String, Sum_Of_Sqr_String, Sum_Sqr_String, Variance_String;
    // Sqr_Sum_String and Sum_Sqr_String stay empty: the sum of squares is Sum_Of_Sqr_String.
    std::string Mean_Minus_1SD_String, Mean_Minus_2SD_String, Mean_Minus_3SD_String, Mean_Minus_4SD_String;
    std::string Mean_Plus_1SD_String, Mean_Plus_2SD_String, Mean_Plus_3SD_String, Mean_Plus_4SD_String;
    std::string Background_Population_String, Slight_Population_String, Moderate_Population_String,
        Strong_Population_String, Extreme_Population_String;
    std::string Background_Percent_String, Slight_Percent_String, Moderate_Percent_String, Strong_Percent_String,
        Extreme_Percent_String;
    std::string Min_Filter_Cutoff_String, Max_Filter_Cutoff_String;

    // The k-th (1..4) threshold below and above the mean, and their texts.
    double& Mean_Minus(int k);
    double& Mean_Plus(int k);
    std::string& Mean_Minus_String(int k);
    std::string& Mean_Plus_String(int k);

protected:
    // True, counted, when a filter ignores the value (a value equal to a cutoff is kept).
    bool Filtered_Out(double Value);
    // Keeps an accepted value and counts it.
    void Accept(double Value);
    // Sum, Sqr_Sum, Min, Max, Above_Zero_Min and Non_Zero_Min over the kept values (the range
    // start values when none is kept).
    virtual void Tally_Kept();
    std::vector<double> Dat;
};

// The same accumulator over log10 of each value: values of 0 or less (the no-data value
// included) are missing, the filters test the value itself, and every statistic is one of
// the logarithms. Non_Zero_Min is not kept, so it reports "n/a".
class TUniLogStats : public TUniStats {
public:
    void Add(double Value) override;

protected:
    void Tally_Kept() override;
};

// The statistical summary window, installed by the datasheet's ui library; null without it.
using TBlock_Stats_Form_Shower = std::function<void(const TUniStats& Stats)>;
TBlock_Stats_Form_Shower Set_Block_Stats_Form_Shower(TBlock_Stats_Form_Shower Shower);
const TBlock_Stats_Form_Shower& Block_Stats_Form_Shower();

// The statistics of values read from a sheet's selected block, shown in the summary window.
void Show_Block_Stats_Values(const std::vector<double>& Values);
