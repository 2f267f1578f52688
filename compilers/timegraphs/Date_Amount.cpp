/*
 * Gathers dated samples from two datasheet columns, tracks the range of each coordinate as they
 * arrive and sorts at the end. Initialize empties Dat before the first row, and the list is in
 * date order only once Finalize has run.
 */
#include "compilers/timegraphs/Date_Amount.h"

#include <algorithm>
#include <cmath>

void TDate_Amount_Dat::Init()
{
    List.clear();
    X_Min = Y_Min = 1e27;
    X_Max = Y_Max = -1e27;
}

void TDate_Amount_Dat::Add(const TDate_Amount_Rec& Sample)
{
    List.push_back(Sample);
    // An out-of-range value still joins the list; it only leaves the range alone.
    if (std::fabs(Sample.Sample_Date) <= 9.99999e26) {
        X_Min = std::min(X_Min, Sample.Sample_Date);
        X_Max = std::max(X_Max, Sample.Sample_Date);
    }
    if (std::fabs(Sample.Amount) <= 9.99999e26) {
        Y_Min = std::min(Y_Min, Sample.Amount);
        Y_Max = std::max(Y_Max, Sample.Amount);
    }
}

void TDate_Amount_Dat::Sort()
{
    // Stable, so rows with equal dates keep their datasheet order.
    std::stable_sort(List.begin(), List.end(), [](const TDate_Amount_Rec& a, const TDate_Amount_Rec& b) {
        return TCompare_Date_Amounts::Compare(a, b) < 0;
    });
}

int TCompare_Date_Amounts::Compare(const TDate_Amount_Rec& Left, const TDate_Amount_Rec& Right)
{
    // For dates near 45000 the tolerance is 4.5e-8 days.
    const double t = std::max(std::min(std::fabs(Left.Sample_Date), std::fabs(Right.Sample_Date)) * 1e-12, 1e-12);
    const double d = Left.Sample_Date - Right.Sample_Date;
    if (std::fabs(d) <= t) return 0;
    return d < 0 ? -1 : 1;
}

void TDate_Amount_Extractor::Initialize()
{
    DefCol(Date, X_Column, false);
    DefCol(Amount, Y_Column, false, false, Units_Undefined);
    Dat.Init();
}

void TDate_Amount_Extractor::Process_Row(int GatorRow)
{
    (void)GatorRow;
    if (Date && Amount && Date->Found && Amount->Found) Dat.Add({Date->Value, Amount->Value});
}

bool TDate_Amount_Extractor::Finalize()
{
    Dat.Sort();
    TDataGator::Finalize();
    return true;
}
