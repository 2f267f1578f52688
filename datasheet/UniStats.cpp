/*
 * Computes summary statistics of a list of numbers and writes them as text, to a window or to a
 * ledger sheet. Add sorts each value into null, filtered or kept; Process derives the figures from
 * the kept values and ends with Convert_To_Strings, whose strings the ledger methods print. The
 * order is therefore Add, Process, then output, and Initialize starts a new set. TUniLogStats
 * keeps base-10 logarithms instead of the values, so its figures are in log units. The window
 * itself is a function installed from outside and held in one slot.
 */
#include "datasheet/UniStats.h"

#include "core/Conversions.h"
#include "core/Geometry.h"
#include "datasheet/SuperGrid_Core.h"
#include "settings/Logger.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Starting minimum, and negated the starting maximum, that any value of smaller size replaces; a
// minimum still at it after the tally means that no value qualified.
constexpr double Range_Start = 1e27;
const std::string Indent3 = "\u00A0\u00A0\u00A0";
const std::string Indent6 = Indent3 + Indent3;

std::string Stat_Text(double v, int decimals)
{
    // Figures without a value carry the no-data number, which is recognised here by lying below
    // the limit.
    return v < No_Data_Limit ? std::string("n/a") : Float_To_Text(v, decimals);
}

const char* const Class_Titles[5] = {"Background", "Slightly Anomalous", "Moderately Anomalous", "Strongly Anomalous",
                                     "Extremely Anomalous"};

TBlock_Stats_Form_Shower& Shower_Slot()
{
    static TBlock_Stats_Form_Shower shower;
    return shower;
}

}  // namespace

TBlock_Stats_Form_Shower Set_Block_Stats_Form_Shower(TBlock_Stats_Form_Shower Shower)
{
    return std::exchange(Shower_Slot(), std::move(Shower));
}
const TBlock_Stats_Form_Shower& Block_Stats_Form_Shower() { return Shower_Slot(); }

void Show_Block_Stats_Values(const std::vector<double>& Values)
{
    TUniStats stats;
    for (double v : Values) stats.Add(v);
    stats.Process();
    stats.Show_In_Form();
}

// Gives the four separate fields as an array, so loops over the class limits can use k; k must be
// 1 to 4.
double& TUniStats::Mean_Minus(int k)
{
    double* const f[4] = {&Mean_Minus_1SD, &Mean_Minus_2SD, &Mean_Minus_3SD, &Mean_Minus_4SD};
    return *f[k - 1];
}

double& TUniStats::Mean_Plus(int k)
{
    double* const f[4] = {&Mean_Plus_1SD, &Mean_Plus_2SD, &Mean_Plus_3SD, &Mean_Plus_4SD};
    return *f[k - 1];
}

std::string& TUniStats::Mean_Minus_String(int k)
{
    std::string* const f[4] = {&Mean_Minus_1SD_String, &Mean_Minus_2SD_String, &Mean_Minus_3SD_String,
                               &Mean_Minus_4SD_String};
    return *f[k - 1];
}

std::string& TUniStats::Mean_Plus_String(int k)
{
    std::string* const f[4] = {&Mean_Plus_1SD_String, &Mean_Plus_2SD_String, &Mean_Plus_3SD_String,
                               &Mean_Plus_4SD_String};
    return *f[k - 1];
}

void TUniStats::Initialize()
{
    Dat.clear();
    Report_Auto_Decimals = true;
    Report_Decimals = 6;
    // The filters go off as well, so they have to be switched on after this call; the cutoffs
    // themselves are left as they are.
    Min_Filter = false;
    Max_Filter = false;
    Population = Null_Population = Above_Zero_Population = Min_Filter_Population = Max_Filter_Population = 0;
    Sum = Sqr_Sum = 0;
    Above_Zero_Min = Non_Zero_Min = Range_Start;
    Min = Range_Start;
    Max = -Range_Start;
}

void TUniStats::Add(double Value)
{
    // Nulls are counted before the filters run, so a no-data value never shows up as a point below
    // the cutoff.
    if (Value < No_Data_Limit) {
        ++Null_Population;
        return;
    }
    if (Filtered_Out(Value)) return;
    Accept(Value);
    if (Value > 0) ++Above_Zero_Population;
}

bool TUniStats::Filtered_Out(double Value)
{
    // A value equal to a cutoff is kept. The low test comes first and returns, so a value is
    // counted by one filter at most.
    if (Min_Filter && Value < Min_Filter_Cutoff) {
        ++Min_Filter_Population;
        return true;
    }
    if (Max_Filter && Value > Max_filter_Cutoff) {
        ++Max_Filter_Population;
        return true;
    }
    return false;
}

void TUniStats::Accept(double Value)
{
    Dat.push_back(Value);
    ++Population;
}

void TUniLogStats::Add(double Value)
{
    // Zero and negative values have no logarithm and count as null. Written as a negation, the
    // test also catches NaN, for which the comparison is false.
    if (!(Value > 0)) {
        ++Null_Population;
        return;
    }
    // The cutoffs apply to the original value, not to its logarithm: 1000 is tested as 1000 and
    // kept as 3.
    if (Filtered_Out(Value)) return;
    const double l = std::log10(Value);
    Accept(l);
    // Counts the original value, which is above zero even when its logarithm is negative, as 0.01
    // gives -2.
    ++Above_Zero_Population;
}

void TUniStats::Show_In_Form()
{
    // Makes the strings again, so a Report_Decimals changed since Process takes effect.
    Convert_To_Strings();
    if (!Block_Stats_Form_Shower()) {
        Current_Logger->Add("Error: The statistical summary window is not built yet.");
        return;
    }
    Block_Stats_Form_Shower()(*this);
}

void TUniStats::Tally_Kept()
{
    Sum = Sqr_Sum = 0;
    Min = Above_Zero_Min = Non_Zero_Min = Range_Start;
    Max = -Range_Start;
    for (double v : Dat) {
        Sum += v;
        Sqr_Sum += v * v;
        Update_Real_Range(Min, Max, v);
        if (v > 0) Above_Zero_Min = std::min(Above_Zero_Min, v);
        if (v != 0) Non_Zero_Min = std::min(Non_Zero_Min, v);
    }
}

void TUniLogStats::Tally_Kept()
{
    TUniStats::Tally_Kept();
    // Every kept logarithm stands for a positive value; a zero logarithm is the value 1.
    Above_Zero_Min = Min;
    // Left at the start value, this figure becomes no-data in Process.
    Non_Zero_Min = Range_Start;
}

void TUniStats::Process()
{
    // The sums and extremes come from the kept values themselves: an earlier Process leaves
    // the no-data value in them, which later values must not be added onto.
    Tally_Kept();
    Skewness = Kurtosis = 0;
    const std::int32_t n = Population;
    Background_Population = Slight_Population = Moderate_Population = Strong_Population = Extreme_Population = 0;
    Background_Percent = Slight_Percent = Moderate_Percent = Strong_Percent = Extreme_Percent = 0;
    if (n >= 1) {
        Mean = Sum / n;
        Range = std::fabs(Max - Min);
        double ss = 0, sa = 0;
        for (double v : Dat) {
            ss += (v - Mean) * (v - Mean);
            sa += std::fabs(v - Mean);
        }
        // Sample variance, divided by n - 1; a single value gets 0 rather than a division by zero.
        // For 2, 4, 4, 10 the mean is 5, the squared deviations add up to 36 and the variance is
        // 12.
        Variance = n > 1 ? ss / (n - 1) : 0;
        Standard_Deviation = std::sqrt(Variance);
        Standard_Deviation_Error = std::sqrt(Variance / n);
        Coefficient_Of_Variation = Mean == 0 ? No_Data_Value : Standard_Deviation / Mean;
        Average_Deviation = sa / n;
        // Without spread the z values below would divide by zero or nearly so, so skewness and
        // kurtosis become no-data.
        const bool flat = Near_Zero(Standard_Deviation, Zero_Tolerance);
        if (flat) {
            Skewness = Kurtosis = No_Data_Value;
        } else {
            double s3 = 0, s4 = 0;
            for (double v : Dat) {
                const double z = (v - Mean) / Standard_Deviation;
                s3 += z * z * z;
                s4 += z * z * z * z;
            }
            Skewness = s3 / n;
            // Subtracting 3 sets the kurtosis of a normal distribution to 0.
            Kurtosis = s4 / n - 3;
        }
        // Sorts a copy, so Dat keeps the order of the Add calls, on which Mode's choice between
        // tied values depends.
        std::vector<double> sorted(Dat);
        std::sort(sorted.begin(), sorted.end());
        const auto h = static_cast<std::size_t>(n / 2);
        // An odd count takes the middle value, an even one the mean of the middle two: for 2, 4,
        // 4, 10, h is 2 and the median is (4 + 4) / 2 = 4.
        Median = n % 2 == 1 ? sorted[h] : (sorted[h - 1] + sorted[h]) / 2;
        for (int k = 1; k <= 4; ++k) {
            Mean_Minus(k) = Mean - k * Standard_Deviation;
            Mean_Plus(k) = Mean + k * Standard_Deviation;
        }
        for (double v : Dat) {
            // With a deviation of 0 the lower and upper limits coincide, and the test below would
            // put a value equal to the mean in the extreme class.
            if (flat) {
                ++Background_Population;
                continue;
            }
            // Takes the narrowest band around the mean that holds the value; outside all four it
            // stays in class 4. The lower limit is exclusive, the upper inclusive: with mean 10
            // and deviation 2, 12 is Background but 8 is Slightly Anomalous.
            int cls = 4;
            for (int k = 1; k <= 4; ++k)
                if (Mean_Minus(k) < v && v <= Mean_Plus(k)) {
                    cls = k - 1;
                    break;
                }
            std::int32_t* pops[5] = {&Background_Population, &Slight_Population, &Moderate_Population,
                                     &Strong_Population, &Extreme_Population};
            ++*pops[cls];
        }
        // With nothing above zero the minimum still holds its start value, which must not be
        // printed.
        if (Above_Zero_Population == 0) Above_Zero_Min = No_Data_Value;
        if (Non_Zero_Min >= Range_Start) Non_Zero_Min = No_Data_Value;
        Background_Percent = 100.0 * Background_Population / n;
        Slight_Percent = 100.0 * Slight_Population / n;
        Moderate_Percent = 100.0 * Moderate_Population / n;
        Strong_Percent = 100.0 * Strong_Population / n;
        Extreme_Percent = 100.0 * Extreme_Population / n;
    } else {
        // Without kept values the figures become no-data, while the class counts and percentages
        // stay at the 0 set above.
        Median = Skewness = Kurtosis = Above_Zero_Min = Average_Deviation = Coefficient_Of_Variation = Max = Mean =
            Min = Non_Zero_Min = Range = Sum = Standard_Deviation = Standard_Deviation_Error = Sqr_Sum = Variance =
                No_Data_Value;
        for (int k = 1; k <= 4; ++k) Mean_Minus(k) = Mean_Plus(k) = No_Data_Value;
    }
    Convert_To_Strings();
}

double TUniStats::Mode() const
{
    std::vector<std::pair<double, int>> counts;
    for (double v : Dat) {
        auto it = std::find_if(counts.begin(), counts.end(), [v](const auto& e) { return e.first == v; });
        if (it == counts.end())
            counts.emplace_back(v, 1);
        else
            ++it->second;
    }
    double best = 0;
    int best_count = 0;
    // The strict comparison lets the value met first win a tie, and an empty list gives 0.
    for (const auto& [v, c] : counts)
        if (c > best_count) {
            best = v;
            best_count = c;
        }
    return best;
}

void TUniStats::Convert_To_Strings()
{
    const int d = Report_Decimals;
    Above_Zero_Min_String = Stat_Text(Above_Zero_Min, d);
    Average_Deviation_String = Stat_Text(Average_Deviation, d);
    Coefficient_Of_Variation_String = Stat_Text(Coefficient_Of_Variation, d);
    Kurtosis_String = Stat_Text(Kurtosis, d);
    Max_String = Stat_Text(Max, d);
    Mean_String = Stat_Text(Mean, d);
    Median_String = Stat_Text(Median, d);
    Min_String = Stat_Text(Min, d);
    Range_String = Stat_Text(Range, d);
    Sum_String = Stat_Text(Sum, d);
    Non_Zero_Min_String = Stat_Text(Non_Zero_Min, d);
    Skewness_String = Stat_Text(Skewness, d);
    Standard_Deviation_String = Stat_Text(Standard_Deviation, d);
    Standard_Deviation_Error_String = Stat_Text(Standard_Deviation_Error, d);
    Variance_String = Stat_Text(Variance, d);
    Sum_Of_Sqr_String = Stat_Text(Sqr_Sum, d);
    Sqr_Sum_String.clear();
    Sum_Sqr_String.clear();
    for (int k = 1; k <= 4; ++k) {
        Mean_Minus_String(k) = Stat_Text(Mean_Minus(k), d);
        Mean_Plus_String(k) = Stat_Text(Mean_Plus(k), d);
    }
    Population_String = Int64_To_Grouped_Text(Population);
    Null_Population_String = Int64_To_Grouped_Text(Null_Population);
    Above_Zero_Population_String = Int64_To_Grouped_Text(Above_Zero_Population);
    Background_Population_String = Int64_To_Grouped_Text(Background_Population);
    Slight_Population_String = Int64_To_Grouped_Text(Slight_Population);
    Moderate_Population_String = Int64_To_Grouped_Text(Moderate_Population);
    Strong_Population_String = Int64_To_Grouped_Text(Strong_Population);
    Extreme_Population_String = Int64_To_Grouped_Text(Extreme_Population);
    Background_Percent_String = Stat_Text(Background_Percent, 2);
    Slight_Percent_String = Stat_Text(Slight_Percent, 2);
    Moderate_Percent_String = Stat_Text(Moderate_Percent, 2);
    Strong_Percent_String = Stat_Text(Strong_Percent, 2);
    Extreme_Percent_String = Stat_Text(Extreme_Percent, 2);
    // Filter strings are renewed only while the filter is on; the report reads them under the same
    // condition.
    if (Min_Filter) {
        Min_Filter_Cutoff_String = Float_To_Text(Min_Filter_Cutoff, d);
        Min_Filter_Population_String = Int64_To_Grouped_Text(Min_Filter_Population);
    }
    if (Max_Filter) {
        Max_Filter_Cutoff_String = Float_To_Text(Max_filter_Cutoff, d);
        Max_Filter_Population_String = Int64_To_Grouped_Text(Max_Filter_Population);
    }
}

// Writes the titles downward from Ledger_Y and leaves it below the last one. Rows must match
// Populate_Ledger_Data_Column one for one, so an added figure needs its title and its string at
// the same place in both lists.
void TUniStats::Populate_Ledger_Title_Column(TSuperGrid& Ledger, const std::string& Prefix)
{
    Ledger.Define_Column(2, "Description", ctTEXT, Units_Undefined, 40, taLeftJustify);
    const auto put = [&](const std::string& title) { Ledger.Add(2, Ledger.Ledger_Y++, Prefix + title); };
    for (const char* t : {"Population", "Null Population", "Minimum Value", "Maximum Value", "Range", "Mean",
                          "Standard Deviation", "STD Error", "Average Deviation", "Median", "Sum", "Sum of Squares",
                          "Variance", "Skewness", "Kurtosis", "Coefficient of Variation", "Population > Zero",
                          "Lowest Value > Zero", "Non-Zero Minimum Value"})
        put(t);
    ++Ledger.Ledger_Y;
    put("Class Thresholds:");
    for (int k = 1; k <= 4; ++k) {
        put(Indent3 + "Mean - " + std::to_string(k) + "SD");
        put(Indent3 + "Mean + " + std::to_string(k) + "SD");
    }
    ++Ledger.Ledger_Y;
    put("Class Populations:");
    for (const char* t : Class_Titles) put(Indent3 + t);
    ++Ledger.Ledger_Y;
    put("Class Percentages:");
    for (const char* t : Class_Titles) put(Indent3 + t);
    ++Ledger.Ledger_Y;
}

void TUniStats::Populate_Ledger_Data_Column(TSuperGrid& Ledger, int Col, const std::string& Title)
{
    Ledger.Define_Column(Col, Title, ctTEXT, Units_Undefined, 40, taRightJustify);
    const auto put = [&](const std::string& text) { Ledger.Add(Col, Ledger.Ledger_Y++, text); };
    for (const std::string* s :
         {&Population_String, &Null_Population_String, &Min_String, &Max_String, &Range_String, &Mean_String,
          &Standard_Deviation_String, &Standard_Deviation_Error_String, &Average_Deviation_String, &Median_String,
          &Sum_String, &Sum_Of_Sqr_String, &Variance_String, &Skewness_String, &Kurtosis_String,
          &Coefficient_Of_Variation_String, &Above_Zero_Population_String, &Above_Zero_Min_String,
          &Non_Zero_Min_String})
        put(*s);
    // Skips the blank row and the heading row that the title column has here.
    Ledger.Ledger_Y += 2;
    for (int k = 1; k <= 4; ++k) {
        put(Mean_Minus_String(k));
        put(Mean_Plus_String(k));
    }
    Ledger.Ledger_Y += 2;
    for (const std::string* s : {&Background_Population_String, &Slight_Population_String, &Moderate_Population_String,
                                 &Strong_Population_String, &Extreme_Population_String})
        put(*s);
    Ledger.Ledger_Y += 2;
    for (const std::string* s : {&Background_Percent_String, &Slight_Percent_String, &Moderate_Percent_String,
                                 &Strong_Percent_String, &Extreme_Percent_String})
        put(*s);
}

void TUniStats::Populate_Two_Column_Ledger_Report(TSuperGrid& Ledger, int Starting_Row)
{
    Ledger.Ledger_Y = Starting_Row;
    Populate_Ledger_Title_Column(Ledger, "");
    Ledger.Ledger_Y = Starting_Row;
    Populate_Ledger_Data_Column(Ledger, 3, "Results");
    if (!Min_Filter && !Max_Filter) return;
    // Leaves one blank row below the percentages: started at row 2, the 43 rows end at 44 and the
    // filter heading goes to 46.
    ++Ledger.Ledger_Y;
    const auto row = [&](const std::string& a, const std::string& b) {
        Ledger.Add(2, Ledger.Ledger_Y, a);
        if (!b.empty()) Ledger.Add(3, Ledger.Ledger_Y, b);
        ++Ledger.Ledger_Y;
    };
    row("Filtering:", "");
    if (Min_Filter) {
        row(Indent3 + "Minimum Filter (High-Pass/Low-Stop)", "Activated");
        row(Indent6 + "Cutoff Value", Min_Filter_Cutoff_String);
        row(Indent6 + "Points Ignored (Below Cutoff)", Min_Filter_Population_String);
    }
    if (Max_Filter) {
        row(Indent3 + "Maximum Filter (High-Stop/Low-Pass)", "Activated");
        row(Indent6 + "Cutoff Value", Max_Filter_Cutoff_String);
        row(Indent6 + "Points Ignored (Above Cutoff)", Max_Filter_Population_String);
    }
}
