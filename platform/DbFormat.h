#pragma once
// Number and date masks of field display and edit formats ("#,##0.0######", "yyyy-mm-dd hh:nn")
// and the separators they use. The settings start invariant ('.' decimals, ',' thousands, ISO
// dates); the program may set them from the user's locale at start-up.

#include "platform/DbTypes.h"

#include <string>
#include <string_view>

struct TDbFormatSettings {
    char DecimalSeparator = '.';
    char ThousandSeparator = ',';
    std::string ShortDateFormat = "yyyy-mm-dd";
    std::string LongTimeFormat = "hh:nn:ss";
};

// The settings used by field texts; main thread only.
TDbFormatSettings& DbFormatSettings();

// A number through a mask of sections separated by ';' (positive;negative;zero) built from
// '0' (digit), '#' (optional digit), '.', ',' (grouping), "E+"/"E-" exponents and quoted or
// plain literal characters.
std::string FormatFloatMask(std::string_view mask, double value, const TDbFormatSettings& fs = DbFormatSettings());
// A date-time through a mask of yyyy, yy, m, mm, mmm, mmmm, d, dd, ddd, dddd, h, hh, n, nn, s, ss,
// z, zzz, am/pm, "/" (date separator '-'), ":" and quoted literals; "c" gives the default form.
std::string FormatDateTimeMask(std::string_view mask, TDateTime value, const TDbFormatSettings& fs = DbFormatSettings());
// The general form of a number (15 significant digits) with the decimal separator of the settings.
std::string FloatToDisplay(double value, const TDbFormatSettings& fs = DbFormatSettings());
// Reads a number written with the settings' separators (thousands separators are skipped) or
// with '.'; false when the text is not a number.
bool TryTextToFloatLocal(std::string_view text, double& value, const TDbFormatSettings& fs = DbFormatSettings());
// Reads a date, a date and time or a time in ISO form or in the ShortDateFormat order.
bool TryTextToDateTimeLocal(std::string_view text, TDateTime& value, const TDbFormatSettings& fs = DbFormatSettings());
