/*
 * Translates field types, physical data types and driver ids to names and to one another, and
 * converts day-number date-times to and from ISO text. Name lookups scan constant tables; the type
 * mappings are plain switches. Both directions of date work share a pair of calendar helpers that
 * count days from 1970-01-01, and a constant offset moves that count to the 1899-12-30 base.
 * Reading goes from TryIsoToDateTime through ReadDigits and ReadTime to the encoders, writing from
 * DateTimeToIso through DecodeDateTime. Before the base day the time fraction is subtracted from
 * the day number, a rule that parsing and decoding must share.
 */
#include "platform/DbTypes.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <utility>

namespace {

// The declared size must match the number of entries: a larger one compiles, but leaves entries
// with a null name that the lookups would read.
constexpr std::array<std::pair<TFieldType, const char*>, 32> kFieldTypeNames{{
    {ftUnknown, "ftUnknown"}, {ftString, "ftString"}, {ftSmallint, "ftSmallint"},
    {ftInteger, "ftInteger"}, {ftWord, "ftWord"}, {ftBoolean, "ftBoolean"}, {ftFloat, "ftFloat"},
    {ftCurrency, "ftCurrency"}, {ftBCD, "ftBCD"}, {ftDate, "ftDate"}, {ftTime, "ftTime"},
    {ftDateTime, "ftDateTime"}, {ftBytes, "ftBytes"}, {ftVarBytes, "ftVarBytes"},
    {ftAutoInc, "ftAutoInc"}, {ftBlob, "ftBlob"}, {ftMemo, "ftMemo"}, {ftGraphic, "ftGraphic"},
    {ftFmtMemo, "ftFmtMemo"}, {ftFixedChar, "ftFixedChar"}, {ftWideString, "ftWideString"},
    {ftLargeint, "ftLargeint"}, {ftGuid, "ftGuid"}, {ftTimeStamp, "ftTimeStamp"},
    {ftFMTBcd, "ftFMTBcd"}, {ftFixedWideChar, "ftFixedWideChar"}, {ftWideMemo, "ftWideMemo"},
    {ftLongWord, "ftLongWord"}, {ftShortint, "ftShortint"}, {ftByte, "ftByte"},
    {ftExtended, "ftExtended"}, {ftSingle, "ftSingle"},
}};

constexpr std::array<std::pair<TFDDataType, const char*>, 27> kDataTypeNames{{
    {dtUnknown, "dtUnknown"}, {dtBoolean, "dtBoolean"}, {dtSByte, "dtSByte"}, {dtInt16, "dtInt16"},
    {dtInt32, "dtInt32"}, {dtInt64, "dtInt64"}, {dtByte, "dtByte"}, {dtUInt16, "dtUInt16"},
    {dtUInt32, "dtUInt32"}, {dtUInt64, "dtUInt64"}, {dtSingle, "dtSingle"}, {dtDouble, "dtDouble"},
    {dtExtended, "dtExtended"}, {dtCurrency, "dtCurrency"}, {dtBCD, "dtBCD"}, {dtFmtBCD, "dtFmtBCD"},
    {dtDateTime, "dtDateTime"}, {dtTime, "dtTime"}, {dtDate, "dtDate"},
    {dtDateTimeStamp, "dtDateTimeStamp"}, {dtAnsiString, "dtAnsiString"},
    {dtWideString, "dtWideString"}, {dtByteString, "dtByteString"}, {dtBlob, "dtBlob"},
    {dtMemo, "dtMemo"}, {dtWideMemo, "dtWideMemo"}, {dtGUID, "dtGUID"},
}};

// Folds case byte by byte. The casts matter because passing a negative char to tolower is
// undefined.
bool SameAscii(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Days from 0001-01-01 (day 1) for the proleptic Gregorian calendar.
long long DaysFromCivil(int y, int m, int d)
{
    // Counts January and February as the end of the previous year, so that a leap day is the last
    // day of its year and shifts no later month.
    y -= m <= 2;
    // Division truncates towards zero, so negative years are moved down by 399 first to get the
    // floor; year -1 falls in era -1 with yoe 399.
    const long long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Months run from March = 0 to February = 11, and (153 * month + 2) / 5 gives the days before
    // each. For 30 December the month is 9, 1379 / 5 = 275, and adding 29 gives day 304.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<long long>(doe) - 719468;   // days since 1970-01-01
}

// Inverse of DaysFromCivil. It also accepts the day counts of dates that do not exist, which is
// what TryIsoToDateTime uses to detect them.
void CivilFromDays(long long z, int& y, int& m, int& d)
{
    z += 719468;
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far before dividing by 365. The last day of an era,
    // 146096, becomes 145999 and so stays in year 399 instead of spilling into year 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long yy = static_cast<long long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // mp is again a month counted from March, so 10 and 11 are January and February, and the year
    // is raised by one for them below.
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yy + (m <= 2));
}

constexpr long long kUnixDayOf18991230 = -25569;   // 1899-12-30 counted from 1970-01-01

// Reads exactly count digits. pos moves only on success, but value may already hold a partial
// number when the result is false.
bool ReadDigits(std::string_view s, size_t& pos, size_t count, int& value)
{
    if (pos + count > s.size()) return false;
    value = 0;
    for (size_t i = 0; i < count; ++i) {
        const char c = s[pos + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

// Reads hh:nn[:ss[.zzz]] and stops at the first character that does not belong to it; the caller
// must check what follows pos.
bool ReadTime(std::string_view s, size_t& pos, double& frac)
{
    int h = 0, n = 0, sec = 0, ms = 0;
    if (!ReadDigits(s, pos, 2, h) || pos >= s.size() || s[pos] != ':') return false;
    ++pos;
    if (!ReadDigits(s, pos, 2, n)) return false;
    if (pos < s.size() && s[pos] == ':') {
        ++pos;
        if (!ReadDigits(s, pos, 2, sec)) return false;
        if (pos < s.size() && (s[pos] == '.' || s[pos] == ',')) {
            ++pos;
            int digits = 0;
            int value = 0;
            while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos]))) {
                // Digits after the third are read but dropped, not rounded: ".1239" gives 123 ms.
                // Shorter fractions are filled up below, so ".5" becomes 500 ms.
                if (digits < 3) value = value * 10 + (s[pos] - '0');
                ++digits;
                ++pos;
            }
            if (digits == 0) return false;
            for (int i = digits; i < 3; ++i) value *= 10;
            ms = value;
        }
    }
    // Two digits can hold up to 99, so the ranges are checked here; 24:00 and a leap second of 60
    // are refused.
    if (h > 23 || n > 59 || sec > 59) return false;
    frac = EncodeTime(h, n, sec, ms);
    return true;
}

}  // namespace

std::string FieldTypeName(TFieldType type)
{
    for (const auto& [t, name] : kFieldTypeNames)
        if (t == type) return name;
    return "ftUnknown";
}

// The first match wins, and an unmatched name gives the same result as the name "ftUnknown"
// itself, so a caller cannot tell the two apart.
TFieldType FieldTypeFromName(std::string_view name)
{
    for (const auto& [t, n] : kFieldTypeNames)
        if (SameAscii(n, name)) return t;
    return ftUnknown;
}

bool IsStringType(TFieldType t)
{
    return t == ftString || t == ftWideString || t == ftFixedChar || t == ftFixedWideChar || t == ftGuid;
}
bool IsMemoType(TFieldType t) { return t == ftMemo || t == ftWideMemo || t == ftFmtMemo; }
// Wider than the non-memo part of IsBlobType: ftBytes and ftVarBytes are binary here but do not
// count as blobs there.
bool IsBinaryType(TFieldType t)
{
    return t == ftBlob || t == ftGraphic || t == ftBytes || t == ftVarBytes;
}
bool IsIntegerType(TFieldType t)
{
    return t == ftSmallint || t == ftInteger || t == ftWord || t == ftAutoInc || t == ftLargeint ||
           t == ftLongWord || t == ftShortint || t == ftByte;
}
bool IsFloatType(TFieldType t)
{
    return t == ftFloat || t == ftCurrency || t == ftBCD || t == ftFMTBcd || t == ftExtended || t == ftSingle;
}
bool IsDateTimeType(TFieldType t)
{
    return t == ftDate || t == ftTime || t == ftDateTime || t == ftTimeStamp;
}
bool IsBlobType(TFieldType t) { return IsMemoType(t) || t == ftBlob || t == ftGraphic; }

std::string DataTypeName(TFDDataType type)
{
    for (const auto& [t, name] : kDataTypeNames)
        if (t == type) return name;
    return "dtUnknown";
}

// FieldTypeToDataType leads back to the same data type except for dtUInt64, which shares
// ftLargeint with dtInt64 and returns as dtInt64.
TFieldType DataTypeToFieldType(TFDDataType type)
{
    switch (type) {
    case dtBoolean: return ftBoolean;
    case dtSByte: return ftShortint;
    case dtInt16: return ftSmallint;
    case dtInt32: return ftInteger;
    case dtInt64: return ftLargeint;
    case dtByte: return ftByte;
    case dtUInt16: return ftWord;
    case dtUInt32: return ftLongWord;
    case dtUInt64: return ftLargeint;
    case dtSingle: return ftSingle;
    case dtDouble: return ftFloat;
    case dtExtended: return ftExtended;
    case dtCurrency: return ftCurrency;
    case dtBCD: return ftBCD;
    case dtFmtBCD: return ftFMTBcd;
    case dtDateTime: return ftDateTime;
    case dtTime: return ftTime;
    case dtDate: return ftDate;
    case dtDateTimeStamp: return ftTimeStamp;
    case dtAnsiString: return ftString;
    case dtWideString: return ftWideString;
    case dtByteString: return ftVarBytes;
    case dtBlob: return ftBlob;
    case dtMemo: return ftMemo;
    case dtWideMemo: return ftWideMemo;
    case dtGUID: return ftGuid;
    case dtUnknown: break;
    }
    return ftUnknown;
}

// Several field types share one data type, so a round trip can lose detail: ftAutoInc comes back
// as ftInteger, ftFixedChar as ftString, ftGraphic as ftBlob and ftBytes as ftVarBytes.
TFDDataType FieldTypeToDataType(TFieldType type)
{
    switch (type) {
    case ftString: case ftFixedChar: return dtAnsiString;
    case ftWideString: case ftFixedWideChar: return dtWideString;
    case ftGuid: return dtGUID;
    case ftSmallint: return dtInt16;
    case ftInteger: case ftAutoInc: return dtInt32;
    case ftWord: return dtUInt16;
    case ftLongWord: return dtUInt32;
    case ftShortint: return dtSByte;
    case ftByte: return dtByte;
    case ftLargeint: return dtInt64;
    case ftBoolean: return dtBoolean;
    case ftFloat: return dtDouble;
    case ftSingle: return dtSingle;
    case ftExtended: return dtExtended;
    case ftCurrency: return dtCurrency;
    case ftBCD: return dtBCD;
    case ftFMTBcd: return dtFmtBCD;
    case ftDate: return dtDate;
    case ftTime: return dtTime;
    case ftDateTime: return dtDateTime;
    case ftTimeStamp: return dtDateTimeStamp;
    case ftBytes: case ftVarBytes: return dtByteString;
    case ftBlob: case ftGraphic: return dtBlob;
    case ftMemo: case ftFmtMemo: return dtMemo;
    case ftWideMemo: return dtWideMemo;
    case ftUnknown: break;
    }
    return dtUnknown;
}

// Compares whole ids without case, so "IB" cannot match "IBLite" and the order of the entries does
// not affect the result.
TFDRDBMSKind RDBMSKindOfDriver(std::string_view id)
{
    struct Entry { const char* id; TFDRDBMSKind kind; };
    static constexpr Entry kEntries[] = {
        {"SQLite", mkSQLite}, {"MSSQL", mkMSSQL}, {"MSAcc", mkMSAccess}, {"MySQL", mkMySQL},
        {"DB2", mkDB2}, {"Ora", mkOracle}, {"ASA", mkASA}, {"ADS", mkADS},
        {"IBLite", mkInterbase}, {"IB", mkInterbase}, {"FB", mkFirebird}, {"PG", mkPostgreSQL},
        {"Nexus", mkNexus}, {"DS", mkDataSnap}, {"Infx", mkInformix}, {"TData", mkTeradata},
        {"ODBC", mkOther}, {"TDBX", mkOther},
    };
    for (const auto& e : kEntries)
        if (SameAscii(e.id, id)) return e.kind;
    return mkUnknown;
}

// These names are not driver ids: "MSAcc" leads to mkMSAccess and the name "MSAccess", which
// RDBMSKindOfDriver would not recognise.
std::string RDBMSKindName(TFDRDBMSKind kind)
{
    switch (kind) {
    case mkOracle: return "Oracle";
    case mkMSSQL: return "MSSQL";
    case mkMSAccess: return "MSAccess";
    case mkMySQL: return "MySQL";
    case mkDB2: return "DB2";
    case mkASA: return "ASA";
    case mkADS: return "ADS";
    case mkInterbase: return "Interbase";
    case mkFirebird: return "Firebird";
    case mkSQLite: return "SQLite";
    case mkPostgreSQL: return "PostgreSQL";
    case mkNexus: return "Nexus";
    case mkDataSnap: return "DataSnap";
    case mkInformix: return "Informix";
    case mkTeradata: return "Teradata";
    case mkOther: return "Other";
    case mkUnknown: break;
    }
    return "Unknown";
}

TDateTime EncodeDate(int year, int month, int day)
{
    // Subtracting the negative offset adds 25569, so 1970-01-01 becomes 25569 and 1899-12-30
    // becomes 0. Month and day are not checked here.
    return static_cast<double>(DaysFromCivil(year, month, day) - kUnixDayOf18991230);
}

TDateTime EncodeTime(int hour, int minute, int second, int msec)
{
    // Gives the fraction of a day: 06:00 is 21600000 ms of 86400000, or 0.25. The parts are not
    // range-checked.
    return (((hour * 60.0 + minute) * 60.0 + second) * 1000.0 + msec) / 86400000.0;
}

void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute,
                    int& second, int& msec)
{
    // Work in whole milliseconds so that 23:59:59.9996 rounds to the next day, not to 24:00.
    const double totalMs = std::round(value * 86400000.0);
    // Division and remainder both truncate towards zero. For -1.25 this gives day -1 and a
    // remainder of -21600000 ms, which after the sign change reads as 1899-12-29 06:00.
    long long ms = static_cast<long long>(totalMs);
    long long days = ms / 86400000;
    long long rest = ms % 86400000;
    if (rest < 0) {
        // Day numbers before 1899-12-30: the fraction still counts forward from midnight.
        rest = -rest;
    }
    CivilFromDays(days + kUnixDayOf18991230, year, month, day);
    hour = static_cast<int>(rest / 3600000);
    minute = static_cast<int>(rest / 60000 % 60);
    second = static_cast<int>(rest / 1000 % 60);
    msec = static_cast<int>(rest % 1000);
}

// sep is written only between a date and a time. With both parts switched off the result is empty.
std::string DateTimeToIso(TDateTime value, bool withDate, bool withTime, char sep)
{
    int y, m, d, h, n, s, ms;
    DecodeDateTime(value, y, m, d, h, n, s, ms);
    char buf[48];
    std::string out;
    if (withDate) {
        std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", y, m, d);
        out = buf;
    }
    if (withTime) {
        if (withDate) out += sep;
        if (ms != 0)
            std::snprintf(buf, sizeof buf, "%02d:%02d:%02d.%03d", h, n, s, ms);
        else
            std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", h, n, s);
        out += buf;
    }
    return out;
}

bool TryIsoToDateTime(std::string_view text, TDateTime& value)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    size_t pos = 0;
    // A colon at index 2 marks a time alone, since a date has a digit of its year there. Such a
    // time is returned as a bare fraction, which is the time on day 0.
    if (text.size() >= 5 && text[2] == ':') {
        double frac = 0;
        if (!ReadTime(text, pos, frac) || pos != text.size()) return false;
        value = frac;
        return true;
    }
    int y = 0, m = 0, d = 0;
    if (!ReadDigits(text, pos, 4, y) || pos >= text.size() || text[pos] != '-') return false;
    ++pos;
    if (!ReadDigits(text, pos, 2, m) || pos >= text.size() || text[pos] != '-') return false;
    ++pos;
    if (!ReadDigits(text, pos, 2, d)) return false;
    if (m < 1 || m > 12 || d < 1 || d > 31) return false;
    int cy, cm, cd;
    // Converting there and back catches days the month does not have: 2021-02-30 returns as
    // 2021-03-02 and so differs from what was read.
    CivilFromDays(DaysFromCivil(y, m, d), cy, cm, cd);
    if (cy != y || cm != m || cd != d) return false;   // 2021-02-30 and the like
    double result = EncodeDate(y, m, d);
    if (pos < text.size()) {
        if (text[pos] != ' ' && text[pos] != 'T') return false;
        ++pos;
        double frac = 0;
        if (!ReadTime(text, pos, frac)) return false;
        // A closing Z is accepted and skipped without any time zone shift; after a time alone it
        // is refused.
        if (pos < text.size() && text[pos] == 'Z') ++pos;
        if (pos != text.size()) return false;
        // Mirrors DecodeDateTime: 1899-12-29 06:00 is day -1 with 0.25 subtracted, giving -1.25.
        // Adding the fraction would give -0.75, which decodes to a different day and time.
        result += result >= 0 ? frac : -frac;
    }
    // value is written only after the whole text has been accepted, so a failed call leaves the
    // caller's value as it was.
    value = result;
    return true;
}
