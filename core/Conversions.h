#pragma once
// Text and number conversion. Numbers shown to people follow the user's locale (User_Format);
// numbers stored in settings, documents and database filters use Fixed_Format ('.' decimal,
// ',' thousands). A failed parse never raises but gives a default or Invalid_Number, except
// for the readers documented as raising (EConvertError).

#include "core/TypeDefs.h"

#include <cstdint>
#include <string>

class QLocale;

// Days since 1899-12-30; the fraction is the time of day.
using TDateTime = double;

// A number-and-date format. Separators are UTF-8 text of one character; an empty thousands
// separator means none. Date and time patterns use Qt's letters (d, dd, M, MM, yy, yyyy,
// h, hh, H, HH, m, mm, s, ss, AP).
struct TFormatSettings {
    std::string DecimalSeparator = ".";
    std::string ThousandSeparator = ",";
    std::string DateSeparator = "/";
    std::string TimeSeparator = ":";
    std::string ShortDateFormat = "M/d/yyyy";
    std::string LongDateFormat = "dddd, MMMM d, yyyy";
    std::string ShortTimeFormat = "h:mm AP";
    std::string LongTimeFormat = "h:mm:ss AP";
    std::string TimeAMString = "AM";
    std::string TimePMString = "PM";
};

// The format of a locale; short dates always carry four-digit years.
TFormatSettings Format_Settings_From_Locale(const QLocale& locale);

// The user's format, built from the system locale when the program starts. Preferences and
// tests replace it with Set_User_Format; worker threads only read it.
extern TFormatSettings User_Format;
void Set_User_Format(const TFormatSettings& format);
// en-US with '.' and ',' and month/day/year dates.
extern const TFormatSettings Fixed_Format;
// The program-wide default number format that Force_Invariant_Separators switches; it starts
// as the user's format.
extern TFormatSettings Default_Format_Settings;

// ---- numbers to text ----
// n > 18: "%.6e" form (1.234568E+003); otherwise n decimals with grouping, trailing zeros
// removed but one decimal kept when n > 0. Rounding is half away from zero on 15 digits.
std::string Float_To_Text(double value, int n);
std::string Float_To_Text_Fmt(double value, int n, const TFormatSettings& format);
// "%.*f": fixed notation with n decimals in the format, no grouping, nothing trimmed.
std::string Float_To_Fixed_Text(double value, int n, const TFormatSettings& format);
// "%.*n": n decimals with grouping, nothing trimmed.
std::string Float_To_Number_Text(double value, int n, const TFormatSettings& format);
// Fixed notation with '.', no grouping, trailing zeros removed but one decimal kept.
std::string Float_To_Fixed_Invariant(double value, int n);
// Plain decimals with '.', never an exponent, up to 15 significant digits (database filters).
std::string Float_To_Invariant_Text(double value);
// Up to 15 significant digits, exponent only for very large or small values ("1.5E20").
std::string Float_To_General_Text(double value, const TFormatSettings& format);
// FormatFloat-style masks: '0', '#', '.', ',', "E+00"/"E-00", quoted literals and up to three
// sections "positive;negative;zero". Literals are kept before and after the number.
std::string Format_Float_Mask(const std::string& mask, double value, const TFormatSettings& format);
std::string Int_To_Text(std::int64_t n);
std::string Int64_To_Grouped_Text(std::int64_t n);
std::string Fraction_Text(std::int64_t a, std::int64_t b);
// "1.50 KB", "1,024.00 Bytes", "0 Bytes" for 0 and 1.
std::string Byte_Size_Text(std::uint64_t count);
std::string Normalize_Number_Text(const std::string& text);
// AABBGGRR in upper-case hex; alpha = opacity_percent (clamped to 0..100) * 2.55 rounded
// halves to even.
std::string Color_To_KML_Text(TColor color, int opacity_percent);

// ---- text to numbers ----
std::string Strip_Thousands_Separators(const std::string& text);
// Integer syntax: optional sign and decimal digits, or '$' / 0x and hex digits (32 bits).
void Parse_Int_Code(const std::string& text, int& value, int& code);
int Text_To_Int_Def(const std::string& text, int def);
// Trailing E/N dropped, trailing S/W negates; read in User_Format.
void Parse_Float_Code(const std::string& text, double& value, int& code);
bool Try_Text_To_Float_Fmt(const std::string& text, double& value, const TFormatSettings& format);
bool Try_Text_To_Float(const std::string& text, double& value);
double Text_To_Float_Def_Fmt(const std::string& text, const TFormatSettings& format, double def);
double Text_To_Float_Def(const std::string& text, double def);
// Invariant syntax; raise EConvertError "<text> is not a valid number" /
// "'<text>' is not a valid floating point value".
double Number_Text_To_Float(const std::string& text);
double Val_Text_To_Float(const std::string& text);
bool Try_Val_Text_To_Float(const std::string& text, double& value);
bool Try_Val_Text_To_Float2(const std::string& text, double& value);
// Raises EConvertError "'<text>' is not a valid integer value".
int Val_Text_To_Int(const std::string& text);
bool Try_Val_Text_To_Int(const std::string& text, int& value);
// R12W -> -12, T3S -> -3; Invalid_Number when the rest is no number.
double Range_Text_To_Number(const std::string& text);
double Township_Text_To_Number(const std::string& text);
// 30°15'36" -> 30.26; 0 for empty text or more than 20 characters; a malformed number part
// raises EConvertError.
double DMS_Text_To_Degrees(const std::string& text, const TFormatSettings& format);
double DMS_Text_To_Degrees_Invariant(const std::string& text);

// ---- datasheet cells ----
bool Parse_Text_Cell(const std::string& text, std::string& value);
bool Parse_Int_Cell(const std::string& text, int& value);
bool Parse_Int_Cell2(const std::string& text, int& value);
bool Parse_Bool_Cell(const std::string& text, bool& value);
// Bearings (N45E), hemisphere suffixes (12.5W), mixed fractions (5 1/2, -5 1/2 = -5.5);
// a no-data value counts as no value.
bool Parse_Number_Cell(const std::string& text, double& value);
bool Parse_Number_Cell_Fmt(const std::string& text, double& value, const TFormatSettings& format);
double Quadrant_Bearing_To_Azimuth(const std::string& text, const TFormatSettings& format);

// ---- Booleans ----
std::string Bool_To_Text(bool b);
std::string Bool_To_Lower_Text(bool b);
bool XML_Text_To_Bool(const std::string& text);
// Trimmed, one leading '-' dropped: true when it begins with 1, O, T or Y, except "Off".
bool Text_To_Bool(const std::string& text);
bool Is_Yes_Text(const std::string& text);

// ---- dates ----
bool Try_Encode_Date(int year, int month, int day, TDateTime& value);
// Raises EConvertError for an impossible date.
TDateTime Encode_Date(int year, int month, int day);
TDateTime Encode_Time(int hour, int minute, int second, int msec);
void Decode_Date(TDateTime value, int& year, int& month, int& day);
// Time of day; milliseconds are rounded.
void Decode_Time(TDateTime value, int& hour, int& minute, int& second, int& msec);
// Reads a date, a date and a time, or a time in the format's short date order and
// separators; two-digit years fall within 50 years of the current year.
bool Try_Text_To_DateTime_Fmt(const std::string& text, TDateTime& value, const TFormatSettings& format);
void Try_Text_To_DateTime_Code(const std::string& text, TDateTime& value, int& code);
TDateTime Text_To_DateTime_Def(const std::string& text, TDateTime def);
TDateTime Text_To_DateTime_Def_Fmt(const std::string& text, const TFormatSettings& format, TDateTime def);
TDateTime Text_To_DateTime_Or_Number(const std::string& text, TDateTime def);
// Writes a date-time with a Qt-style pattern.
std::string Format_Date_Time(const std::string& pattern, TDateTime value, const TFormatSettings& format);
// Short date, followed by the long time when the time of day is not zero.
std::string DateTime_To_Text(TDateTime value, const TFormatSettings& format);
std::string Date_To_Text(TDateTime value, const TFormatSettings& format);
TDateTime ISO_Date_Text_To_Date(const std::string& text);
// {dt yyyy-mm-dd hh:nn:ss} or {d yyyy-mm-dd}
std::string SQL_Date_Literal(TDateTime value, bool with_time);
// yyyy-mm-ddThh:nn:ss followed by Z or +hh:mm / -hh:mm.
std::string ISO_DateTime_Text(TDateTime value, double zone_hours);

// ---- separators and text import ----
std::string Internationalize_Line(const std::string& line);
void Force_Invariant_Separators();
void Restore_Separators();
// decimal_choice 0 '.', 1 ','; thousands_choice 0 ',', 1 '.', 2 blank, 3 none.
void Apply_Source_Separators(int decimal_choice, int thousands_choice, TFormatSettings& format);
