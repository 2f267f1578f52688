/*
 * Turns the texts of an import file into typed field values and gives them back as text, numbers,
 * dates or variants. A field holds its value as text in the user's format and may keep the number
 * beside it, so that reading it back needs no second parse. SetValue reads the input by field
 * type, and unreadable numbers and dates become empty instead of raising. The subclasses put their
 * own step in front of storing: depths are scaled, inclinations converted, bitmap files copied
 * into the project folder and foreign key texts replaced by ids.
 */
#include "import/tabular/Import_Fields.h"

#include "core/Conversions.h"
#include "core/File_Paths.h"
#include "core/VNFiles_OS.h"
#include "import/tabular/Overwrite_Options.h"
#include "settings/Logger.h"
#include "settings/ProjectData.h"
#include "core/TextHelpers.h"
#include "database/VnDmF.h"
#include "import/tabular/Import_Tables.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace {

// Everything from the first decimal separator on cut off.
std::string Cut_Decimals(const std::string& text)
{
    // The decimals are dropped, not rounded: with "." as separator "7.9" gives "7". Without a
    // separator the text stays whole.
    const std::string& sep = User_Format.DecimalSeparator;
    const std::size_t p = sep.empty() ? std::string::npos : text.find(sep);
    return p == std::string::npos ? text : text.substr(0, p);
}

bool Parse_Integer(const std::string& text, int& value)
{
    // Plain decimal digits (the ids the keys hold) need neither trimming nor separators.
    const char* first = text.data();
    const char* last = first + text.size();
    if (first != last && (std::isdigit(static_cast<unsigned char>(*first)) || (*first == '-' && text.size() > 1))) {
        const auto [end, error] = std::from_chars(first, last, value);
        // from_chars stops at the first character it can't use, so "12a" would pass as 12 without
        // the check on the end. Text that fails here, overflow included, goes on to the general
        // reading.
        if (error == std::errc() && end == last) return true;
    }
    int code = 0;
    Parse_Int_Code(Strip_Thousands_Separators(Trim(text)), value, code);
    return code == 0;
}

// Digits with an optional minus and one decimal separator between digits, read at once; false
// for any other text, which the general reading takes (signs, exponents, separators, blanks).
bool Plain_Float(const std::string& text, double& x)
{
    const std::string& sep = User_Format.DecimalSeparator;
    // The limit of 40 characters keeps the text within the 48-byte buffer below. A decimal
    // separator that is longer than one byte, is "-" or also occurs in the thousands separator is
    // ambiguous here and left to the general reading.
    if (text.empty() || text.size() > 40 || sep.size() != 1 || sep[0] == '-' ||
        User_Format.ThousandSeparator.find(sep[0]) != std::string::npos)
        return false;
    char plain[48];
    std::size_t n = 0, i = text[0] == '-' ? 1 : 0;
    if (i) plain[n++] = '-';
    const std::size_t whole = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') plain[n++] = text[i++];
    // At least one digit must come before the separator, so "-" and ".5" are refused.
    if (i == whole) return false;
    if (i < text.size()) {
        if (text[i] != sep[0]) return false;
        // from_chars expects a point whatever the user's format is: with a comma as separator
        // "-12,5" is copied as "-12.5".
        plain[n++] = '.';
        const std::size_t fraction = ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') plain[n++] = text[i++];
        if (i == fraction || i != text.size()) return false;
    }
    const auto r = std::from_chars(plain, plain + n, x);
    return r.ec == std::errc() && r.ptr == plain + n && std::isfinite(x);
}

// Adding the test for 0 turns a negative zero into plain 0, so the text never reads "-0".
std::string Locale_Float(double x) { return Float_To_General_Text(x == 0 ? 0.0 : x, User_Format); }

// At most 15 significant digits in the shortest text that reads back as x: then the 15-digit
// locale text reads back as x too.
bool Fits_General_Text(double x)
{
    char text[32];
    const auto r = std::to_chars(text, text + sizeof text, x);
    if (r.ec != std::errc()) return false;
    int digits = 0;
    bool leading = true;
    // Counts significant digits only: leading zeros are skipped and the exponent is not reached.
    // 0.00125 counts 3 and passes; 0.1 + 0.2 needs 17 digits (0.30000000000000004) and fails.
    for (const char* c = text; c != r.ptr && *c != 'e'; ++c) {
        if (*c < '0' || *c > '9') continue;
        if (leading && *c == '0') continue;
        leading = false;
        ++digits;
    }
    return digits <= 15;
}

// Null for a field without a table; the callers then use a multiplier of 1 and two decimals.
const TTableList* List_Of(const TvnFieldCustom& f) { return f.fTable ? f.fTable->TableList() : nullptr; }

}  // namespace

// The type names must match exactly, case included. A name not listed gives lfUnknown, which the
// TvnField constructor refuses with an exception.
TvnFieldType ColTypeFt(const std::string& sType)
{
    if (sType == "Boolean") return TvnFieldType::lfBoolean;
    if (sType == "Datetime") return TvnFieldType::lfDateTime;
    if (sType == "Float") return TvnFieldType::lfFloat;
    if (sType == "Integer" || sType == "Color") return TvnFieldType::lfInteger;
    if (sType == "Line") return TvnFieldType::lfLine;
    if (sType == "Pattern") return TvnFieldType::lfPattern;
    if (sType == "Symbol") return TvnFieldType::lfSymbol;
    if (sType == "Memo") return TvnFieldType::lfMemo;
    if (sType == "String" || sType == "List") return TvnFieldType::lfString;
    if (sType == "BitmapFile") return TvnFieldType::lfBitmapFile;
    return TvnFieldType::lfUnknown;
}

double Round_Dec_Plcs(double x, int DecPlcs)
{
    // DecPlcs is the power of ten of the last digit kept: -2 gives a scale of 100 and so two
    // decimals.
    const double scale = std::pow(10.0, -DecPlcs);
    const double v = x * scale;
    const double low = std::floor(v);
    const double rest = v - low;
    double r;
    // Halves go to the even neighbour: 0.125 becomes 12.5 and then 0.12, while 0.375 becomes 37.5
    // and then 0.38. The tolerance grows with the value and catches halves that binary arithmetic
    // misses slightly: 1.015 * 100 may land just under 101.5 and still gives 1.02.
    if (std::fabs(rest - 0.5) < 1e-9 * std::max(1.0, std::fabs(v))) r = std::fmod(low, 2.0) == 0 ? low : low + 1;
    else r = std::round(v);
    const double result = r / scale;
    // A small negative value such as -0.004 rounds to negative zero, which is returned as 0.
    return result == 0 ? 0.0 : result;
}

// ---------------------------------------------------------------- TvnFieldCustom

void TvnFieldCustom::ClearMapping()
{
    InputFieldNo = -1;
    Store("");
}

void TvnFieldCustom::Store_Float(double x)
{
    // A number that the locale text can't reproduce is stored as text alone, so AsFloat and the
    // text always agree on the rounded value. Otherwise the number is kept and its text is made
    // when first asked for.
    if (!std::isfinite(x) || !Fits_General_Text(x)) return Store(Locale_Float(x));
    fFloat = x == 0 ? 0.0 : x;
    fKept = TKept::Float;
    fTextDue = true;
    // This path does not go through Store, so the null flag has to be cleared here.
    fNull = false;
}

void TvnFieldCustom::Store_Integer(const std::string& text, int v)
{
    // Store comes first, so that the kept integer set after it is what stands when the method
    // returns.
    Store(text);
    fKept = TKept::Integer;
    fInt = v;
}

const std::string& TvnFieldCustom::Stored_Text()
{
    // Makes the text that Store_Float put off, once; fValue may be out of date while fTextDue is
    // set, so it has to be read through here.
    if (fTextDue) {
        fValue = Locale_Float(fFloat);
        fTextDue = false;
    }
    return fValue;
}

void TvnFieldCustom::SetValue(const std::string& Text)
{
    if (Text.empty()) return Store("");
    switch (FieldType) {
    case TvnFieldType::lfBoolean:
        return Store(Text_To_Bool(Text) ? "True" : "False");
    case TvnFieldType::lfDateTime: {
        TDateTime d = 0;
        if (Try_Text_To_DateTime_Fmt(Text, d, User_Format)) {
            Store(DateTime_To_Text(d, User_Format));
            // Cleared after Store, so a date that was read counts as a value whatever text it
            // formats to.
            fNull = false;
        } else Store("");
        return;
    }
    case TvnFieldType::lfFloat: {
        double x = 0;
        if (!Plain_Float(Text, x)) x = Text_To_Float_Def(Strip_Thousands_Separators(Text), kNoValue);
        // kNoValue marks a missing number, so input that reads as exactly that number also becomes
        // empty.
        if (x == kNoValue) return Store("");
        return Store_Float(x);
    }
    case TvnFieldType::lfInteger:
    case TvnFieldType::lfLine:
    case TvnFieldType::lfSymbol:
    case TvnFieldType::lfPattern: {
        const std::string cut = Trim(Cut_Decimals(Text));
        int v = 0;
        if (!Parse_Integer(cut, v)) return Store("");
        // "-0" (from -0.5) is stored as 0.
        return Store_Integer(v == 0 ? std::string("0") : cut, v);
    }
    default:
        return Store(Text);
    }
}

bool TvnFieldCustom::AsBoolean() { return Text_To_Bool(GetValue()); }
void TvnFieldCustom::SetAsBoolean(bool v) { Store(v ? "True" : "False"); }

TDateTime TvnFieldCustom::AsDateTime()
{
    if (IsNull()) return 0;
    TDateTime d = 0;
    return Try_Text_To_DateTime_Fmt(GetValue(), d, User_Format) ? d : 0;
}

// 0 stands for no date in both directions: it is stored as empty here, and AsDateTime returns it
// for null or unreadable text.
void TvnFieldCustom::SetAsDateTime(TDateTime v) { Store(v == 0 ? std::string() : DateTime_To_Text(v, User_Format)); }

double TvnFieldCustom::AsFloat()
{
    if (IsNull()) return kNoValue;
    // The kept number is used only while Reads_Kept allows it. Otherwise the text comes from
    // GetValue, which a subclass may override, as TvnOrderField does.
    if (fKept == TKept::Float && Reads_Kept()) return fFloat;
    return Text_To_Float_Def(Strip_Thousands_Separators(GetValue()), kNoValue);
}

void TvnFieldCustom::SetAsFloat(double v) { v == kNoValue ? Store("") : Store_Float(v); }

int TvnFieldCustom::AsInteger()
{
    if (IsNull()) return 0;
    if (fKept == TKept::Integer && Reads_Kept()) return fInt;
    int v = 0;
    // The decimals are cut before parsing, so a stored "3.0" reads as 3 with "." as separator.
    // Unreadable text gives 0, the same as null.
    return Parse_Integer(Cut_Decimals(GetValue()), v) ? v : 0;
}

void TvnFieldCustom::SetAsInteger(int v) { Store_Integer(std::to_string(v), v); }

void TvnFieldCustom::SetAsString(const std::string& v)
{
    // The length is counted in characters, not bytes, so the cut doesn't split a UTF-8 sequence. A
    // negative Size means no limit, and Size 0 leaves an empty text. Other field types are never
    // cut.
    const bool cut = (FieldType == TvnFieldType::lfString || FieldType == TvnFieldType::lfFmtString || FieldType == TvnFieldType::lfBitmapFile) && Size >= 0 &&
                     Utf8_Length(v) > static_cast<std::size_t>(Size);
    Store(cut ? Utf8_Head(v, static_cast<std::size_t>(Size)) : v);
}

TVN_Units TvnFieldCustom::AsVnUnit() { return IsNull() ? Units_Undefined : Units_From_Text(GetValue()); }
void TvnFieldCustom::SetAsVnUnit(TVN_Units v) { Store(v == Units_Undefined ? std::string() : Units_Enum_Name(v)); }

// The markers for missing values, 0 for dates and kNoValue for numbers, become a null variant
// here, so they don't reach the receiver as real values.
TVariant TvnFieldCustom::AsVariant()
{
    if (IsNull()) return TVariant();
    switch (FieldType) {
    case TvnFieldType::lfBoolean: return TVariant(AsBoolean());
    case TvnFieldType::lfDateTime: {
        const TDateTime d = AsDateTime();
        return d == 0 ? TVariant() : TVariant::DateTime(d);
    }
    case TvnFieldType::lfFloat: {
        const double x = AsFloat();
        return x == kNoValue ? TVariant() : TVariant(x);
    }
    case TvnFieldType::lfInteger:
    case TvnFieldType::lfLine:
    case TvnFieldType::lfSymbol:
    case TvnFieldType::lfPattern: return TVariant(AsInteger());
    default: return TVariant(GetValue());
    }
}

void TvnFieldCustom::SetAsVariant(const TVariant& v)
{
    if (v.IsNull()) Store("");
    else SetValue(v.AsString());
}

// ---------------------------------------------------------------- subclasses

TvnField::TvnField(const TDict_Field_Def& Def)
{
    FieldType = ColTypeFt(Def.ColType);
    if (FieldType == TvnFieldType::lfUnknown) throw EImportException("Unknown field type for field \"" + Def.ShortDesc + "\".");
    Caption = Def.ShortDesc;
    FieldName = Def.FieldName;
    Size = Def.Size;
    Default = Def.DefaultValue;
    Required = Def.Required;
    Pk = Def.PrimaryKey;
    Fk = Def.ForeignKey;
    // A Boolean column without a default starts from "False", so it has a definite value when the
    // input gives none.
    if (FieldType == TvnFieldType::lfBoolean && Trim(Default).empty()) Default = "False";
    ClearMapping();
}

void TvnDepthField::SetValue(const std::string& Text)
{
    if (Text.empty()) return Store("");
    double x = 0;
    if (!Plain_Float(Text, x)) x = Text_To_Float_Def_Fmt(Text, User_Format, kNoValue);
    if (x == kNoValue) return Store("");
    const TTableList* list = List_Of(*this);
    const double m = list ? list->DepthMultiplier : 1.0;
    // The multiplier is applied before rounding, so the decimals count in the resulting unit: 10
    // with a multiplier of 0.3048 gives 3.048 and, at two decimals, 3.05.
    Store_Float(Round_Dec_Plcs(x * m, list ? list->DecPlcs : -2));
}

void TvnInclineField::SetValue(const std::string& Text)
{
    if (Text.empty()) return Store("");
    double x = 0;
    if (!Plain_Float(Text, x)) x = Text_To_Float_Def_Fmt(Text, User_Format, kNoValue);
    if (x == kNoValue) return Store("");
    const TTableList* list = List_Of(*this);
    // Rounded after the conversion, with the same decimals as the depths.
    Store_Float(Round_Dec_Plcs(Tdmf::NewInclination(x, NewInclin, CurInclin), list ? list->DecPlcs : -2));
}

void TvnFilenameField::SetValue(const std::string& Text)
{
    if (Text.empty()) return Store("");
    // Any path in the input is dropped, with either kind of slash; the file is looked for in the
    // import folder only.
    const std::size_t slash = Text.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? Text : Text.substr(slash + 1);
    const TTableList* list = List_Of(*this);
    const std::string importFolder = Include_Trailing_Separator(list ? list->ImportFilePath : std::string());
    const std::string projectFolder = Include_Trailing_Separator(Project ? Project->Folder() : std::string());
    std::string source = importFolder + name;
    const std::string target = projectFolder + name;
    // A missing file is an exception, not an empty value as with unreadable numbers, and it is
    // logged before it is raised.
    if (!File_Exists(source)) {
        const std::string message = "Bitmap \"File Name\" is bad, file not found. (" + source + ")";
        if (Current_Logger) Current_Logger->Add("Error: " + message);
        throw EImportException(message);
    }
    // When both folders are the same the file is already in place, and copying it would mean
    // copying it onto itself.
    if (!Same_Text(importFolder, projectFolder)) {
        if (File_Exists(target)) {
            // Once the user has answered for all files, fForAll suppresses the question and the
            // remembered choice applies to the later ones.
            if (!fForAll) {
                int choice = static_cast<int>(fBitmapOverwriteOpt);
                Ask_Overwrite_File(target, choice, fForAll);
                fBitmapOverwriteOpt = static_cast<TOverWriteOption>(choice);
            }
            std::string copy;
            if (fBitmapOverwriteOpt == owoCreateNew) copy = Next_Numbered_File_Name(target, 1);
            else if (fBitmapOverwriteOpt == owoReplace) copy = target;
            // With any other choice copy stays empty and nothing is copied. source moves to the
            // project folder only after a successful copy, so the stored value names the numbered
            // copy if one was made.
            if (!copy.empty() && Copy_File_Reporting(source, copy)) source = copy;
        } else if (Copy_File_Reporting(source, target)) {
            source = target;
        }
    }
    const std::string value = fIncludePath ? source : Extract_File_Name(source);
    // Here a Size of 0 means no limit, unlike in SetAsString.
    Store(Size > 0 ? Utf8_Head(value, static_cast<std::size_t>(Size)) : value);
}

std::string TvnOrderField::GetValue()
{
    // A mapped field returns its imported text. Otherwise the order number comes from the table at
    // each read, and a table of another kind leaves the stored text.
    if (Included()) return Stored_Text();
    auto* table = dynamic_cast<TvnFkTable*>(fTable);
    if (!table) return Stored_Text();
    return Locale_Float(table->GetSortOrder());
}

TvnFkField::TvnFkField(const TDict_Field_Def& Def) : TvnField(Def)
{
    FkTableName = Def.FkTableName;
    FkFieldName = Def.FkFieldName;
    FkResultName = Def.FkResultName;
    // Size and caption set by the base constructor are replaced by those of the result column,
    // because the input holds the referenced text and not the id.
    Size = Def.FkResultSize;
    Caption = Def.FkResultDesc;
}

void TvnFkField::SetValue(const std::string& Text)
{
    if (Text.empty() || !FkTable) return Store("");
    // The text is cut to the size of the result column before the lookup. The field then stores
    // the id: a text found under id 12 is stored as "12", and a negative id leaves the field
    // empty.
    const int id = FkTable->GetFkId(Size > 0 ? Utf8_Head(Text, static_cast<std::size_t>(Size)) : Text);
    if (id < 0) return Store("");
    Store_Integer(std::to_string(id), id);
}

namespace {
// Sets up a foreign key without a dictionary definition. The key column has the same name in both
// tables, so name serves as FieldName and FkFieldName; size limits the looked-up text, not the id.
void Fixed_Key(TvnFkField& f, const char* caption, const char* name, int size, const char* table, const char* result)
{
    f.Caption = caption;
    f.FieldName = name;
    f.FieldType = TvnFieldType::lfInteger;
    f.Size = size;
    f.Required = true;
    f.Fk = true;
    f.FkTableName = table;
    f.FkFieldName = name;
    f.FkResultName = result;
    f.ClearMapping();
}
}  // namespace

// The input gives a borehole name of up to 80 characters, which SetValue turns into the BhId of
// the Location row.
TvnBhIdField::TvnBhIdField() { Fixed_Key(*this, "Borehole Name", "BhId", 80, "Location", "Name"); }

TvnProjectTablesIdField::TvnProjectTablesIdField()
{
    Fixed_Key(*this, "Table Name", "ProjectTablesId", 50, "ProjectTables", "TableName");
}
