#pragma once
// Enumerations and small records shared by the data-access layer: field types, physical data
// types and column attributes, dataset states, update kinds and the kinds of database.

#include <cstdint>
#include <string>
#include <string_view>

// Date-time as a day number counted from 1899-12-30, the fraction being the time of day.
using TDateTime = double;

enum class TFieldType {
    ftUnknown, ftString, ftSmallint, ftInteger, ftWord, ftBoolean, ftFloat, ftCurrency, ftBCD,
    ftDate, ftTime, ftDateTime, ftBytes, ftVarBytes, ftAutoInc, ftBlob, ftMemo, ftGraphic,
    ftFmtMemo, ftFixedChar, ftWideString, ftLargeint, ftGuid, ftTimeStamp, ftFMTBcd,
    ftFixedWideChar, ftWideMemo, ftLongWord, ftShortint, ftByte, ftExtended, ftSingle
};
using enum TFieldType;

// The name of a field type as it is written in definition files ("ftInteger", "ftWideString").
std::string FieldTypeName(TFieldType type);
// The field type of such a name (compared without case); ftUnknown for any other text.
TFieldType FieldTypeFromName(std::string_view name);

// Families of field types: which kind of value a field of the type holds.
bool IsStringType(TFieldType t);    // text of limited size
bool IsMemoType(TFieldType t);      // long text
bool IsBinaryType(TFieldType t);    // bytes
bool IsIntegerType(TFieldType t);
bool IsFloatType(TFieldType t);
bool IsDateTimeType(TFieldType t);
bool IsBlobType(TFieldType t);      // memo or binary

// Physical data types of columns as the metadata reports them.
enum class TFDDataType {
    dtUnknown, dtBoolean, dtSByte, dtInt16, dtInt32, dtInt64, dtByte, dtUInt16, dtUInt32,
    dtUInt64, dtSingle, dtDouble, dtExtended, dtCurrency, dtBCD, dtFmtBCD, dtDateTime, dtTime,
    dtDate, dtDateTimeStamp, dtAnsiString, dtWideString, dtByteString, dtBlob, dtMemo,
    dtWideMemo, dtGUID
};
using enum TFDDataType;

std::string DataTypeName(TFDDataType type);   // "dtInt32" ...
TFieldType DataTypeToFieldType(TFDDataType type);
TFDDataType FieldTypeToDataType(TFieldType type);

// Column attribute bits of the metadata ("COLUMN_ATTRIBUTES").
enum TFDDataAttribute : std::uint32_t {
    caSearchable = 1, caAllowNull = 2, caFixedLen = 4, caBlobData = 8, caReadOnly = 16,
    caAutoInc = 32, caROWID = 64, caDefault = 128, caRowVersion = 256, caInternal = 512,
    caCalculated = 1024, caVolatile = 2048, caUnnamed = 4096, caVirtual = 8192, caBase = 16384,
    caExpr = 32768
};

enum class TDataSetState {
    dsInactive, dsBrowse, dsEdit, dsInsert, dsSetKey, dsCalcFields, dsFilter, dsNewValue,
    dsOldValue, dsCurValue, dsBlockRead, dsInternalCalc, dsOpening
};
using enum TDataSetState;

enum class TFieldKind { fkData, fkCalculated, fkLookup, fkInternalCalc, fkAggregate };
using enum TFieldKind;

enum class TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
using enum TUpdateStatus;

enum class TUpdateKind { ukModify, ukInsert, ukDelete };
using enum TUpdateKind;

// What an error handler of a dataset operation asks for.
enum class TDataAction { daFail, daAbort, daRetry };
using enum TDataAction;

// What an update-error handler asks for while a change is written to the database.
enum class TFDErrorAction { eaFail, eaSkip, eaRetry, eaApplied, eaDefault, eaExitSuccess, eaExitFailure };
using enum TFDErrorAction;

// What a reconcile handler asks for while a client dataset applies its changes.
enum class TReconcileAction { raSkip, raAbort, raMerge, raCorrect, raCancel, raRefresh };
using enum TReconcileAction;

// How updates locate the stored row: by key fields, by key and changed fields, by all fields.
enum class TUpdateMode { upWhereAll, upWhereChanged, upWhereKeyOnly };
using enum TUpdateMode;

// Provider flags of a field: written by updates, used to find the row, part of the key.
enum TProviderFlag : std::uint32_t { pfInUpdate = 1, pfInWhere = 2, pfInKey = 4, pfHidden = 8 };

// Locate options.
enum TLocateOption : std::uint32_t { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = std::uint32_t;

// Filter options.
enum TFilterOption : std::uint32_t { foCaseInsensitive = 1, foNoPartialCompare = 2 };
using TFilterOptions = std::uint32_t;

// Index options.
enum TIndexOption : std::uint32_t {
    ixPrimary = 1, ixUnique = 2, ixDescending = 4, ixCaseInsensitive = 8, ixExpression = 16, ixNonMaintained = 32
};
using TIndexOptions = std::uint32_t;

// Kinds of database, as the connection's driver id tells them.
enum class TFDRDBMSKind {
    mkUnknown, mkOracle, mkMSSQL, mkMSAccess, mkMySQL, mkDB2, mkASA, mkADS, mkInterbase,
    mkFirebird, mkSQLite, mkPostgreSQL, mkNexus, mkDataSnap, mkInformix, mkTeradata, mkOther
};
using enum TFDRDBMSKind;

// The kind of database of a driver id ("SQLite", "MSSQL", "MSAcc", "PG", ...); mkUnknown for an
// empty or unknown id, mkOther for "ODBC".
TFDRDBMSKind RDBMSKindOfDriver(std::string_view driverId);
std::string RDBMSKindName(TFDRDBMSKind kind);   // "SQLite", "MSSQL", "MSAccess" ...

// Date-time conversions (day numbers from 1899-12-30, proleptic Gregorian calendar).
TDateTime EncodeDate(int year, int month, int day);
TDateTime EncodeTime(int hour, int minute, int second, int msec);
void DecodeDateTime(TDateTime value, int& year, int& month, int& day, int& hour, int& minute,
                    int& second, int& msec);
// ISO text: "yyyy-mm-dd hh:nn:ss" with ".zzz" when the milliseconds are not 0; withDate /
// withTime choose the parts (a date alone: "yyyy-mm-dd", a time alone: "hh:nn:ss[.zzz]").
std::string DateTimeToIso(TDateTime value, bool withDate = true, bool withTime = true, char sep = ' ');
// Reads "yyyy-mm-dd", "yyyy-mm-dd hh:nn[:ss[.zzz]]" (blank or 'T' between), "hh:nn[:ss[.zzz]]".
bool TryIsoToDateTime(std::string_view text, TDateTime& value);
