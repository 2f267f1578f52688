#pragma once
// The date bar: a time axis from a start date at vertex 0 to an end date at vertex 1, with tick
// marks at one time step, date labels at another in one of seven date formats, and a title.
// Sizes are percentages of the bar's length. A year is always 365 days. The inherited line
// style is kept in the file but the bar draws with its own line type.

#include "core/Conversions.h"
#include "plot2d/ZbLines.h"

#include <cstdint>
#include <string>

// Step length in days: 365, 7, 1, 1/24, 1/1440.
double Date_Interval_Days(TDateInterval Interval);
// "Year", "Week", "Day", "Hour", "Minute".
std::string Date_Interval_Name(TDateInterval Interval);
// A date-time through a pattern of d, dd, ddd, dddd, m, mm, mmm, mmmm, yy, yyyy, h, hh, n, nn,
// s, ss, z, zzz, am/pm and quoted text; / and : are the user's date and time separators.
std::string Format_Date_Mask(const std::string& Pattern, TDateTime Value);
// The user's locale pattern of a format, in the letters above (the custom format's own pattern
// for dfCustom and beyond is not known here: empty).
std::string Date_Format_Pattern(TDateFormats Format);

class TZbDatebar : public TZbLine {
    ZB_ITEM_CLASS(TZbDatebar, TZbLine)
public:
    void LoadProperty(TZbFlag flag, TVNReader& Reader) override;
    // Nothing for an empty bar or one below 2 vertices.
    void Save(TVNWriter& Writer) override;
    void SetDefaults(TCustomDefaults& Defaults) override;
    void GetDefaults(TCustomDefaults& Defaults) override;
    // Near the axis line; labels and title do not count.
    bool Hit(double x, double y) override;
    // Axis, ticks, labels, title; the bounds become what was drawn. Equal dates, a step of 0 or
    // coinciding vertices give no step count: then no ticks or labels are drawn.
    void Draw(TVNSurface& Surface) override;
    bool EditOptions(const std::vector<std::string>& Layers) override;
    // Bounds of the vertices grown by the texts as they would be drawn.
    void Update(double Vert_Exag) override;

    // The date in the format; dfCustom (and beyond) uses fCustomFormat.
    std::string DateToString(TDateFormats Format, TDateTime Date) const;

    TColor fLabelFG = 0;
    std::int32_t fTickStyle = 0;
    double fCharSize = 0;
    TColor fTitleBG = 0;
    bool fLabelsParallel = false;
    bool fLabelsRight = false;
    TColor fTitleFG = 0;
    LType fLineType{};
    std::string fTitle;
    std::string fFontName;
    double fTitleCharSize = 0;
    bool fLabelOpaque = false;
    TDateInterval fTickInterval = diYear;
    TDateTime fDate2 = 0;
    TDateInterval fLabelInterval = diYear;
    TDateTime fDate1 = 0;
    bool fTitleOpaque = false;
    TColor fLabelBG = 0;
    double fTickSize = 0;
    bool fTitleParallel = false;
    std::int32_t fTickInc = 0;
    std::int32_t fLabelInc = 0;
    TDateFormats fDateFormat = dfShortDate;
    std::string fCustomFormat;

private:
    Rectangle_Type Draw_Bar(TVNSurface& Surface);
};
