#pragma once
// Import fields: one target column of an import, with its definition from the data dictionary
// (name, caption, type, size, default, required and key flags), the input column it is mapped
// to, and the current line's value as text with a null flag. Text and numbers convert in the
// user's locale; the float "no value" is -1.7e308, integer, date and unit getters give 0 for
// no value. Reading a value never changes it. Depth fields scale by the list's depth multiplier
// and round to its decimal position, halves to even; inclination fields convert the project's
// convention; foreign-key fields resolve names to ids through their type table (which may
// insert the name); an unmapped order field hands out the next sort order on every read.

#include "core/TypeDefs.h"
#include "core/VnUnits.h"
#include "platform/DbVariant.h"

#include <cstdint>
#include <string>

class TvnTableCustom;
class TvnFkTable;

// Scoped: the Location fields of the borehole module use the same member names.
enum class TvnFieldType : std::uint8_t {
    lfUnknown, lfBoolean, lfDateTime, lfFloat, lfInteger, lfString, lfMemo, lfFmtString, lfBitmapFile, lfLine,
    lfSymbol, lfPattern, lfList
};

inline constexpr double kNoValue = -1.7e308;

// By exact comparison of the dictionary's type name; TvnFieldType::lfUnknown for any other.
TvnFieldType ColTypeFt(const std::string& sType);

// One dictionary field row as the import needs it.
struct TDict_Field_Def {
    std::string FieldName, ShortDesc, ColType, DefaultValue;
    int Size = 0;
    bool Required = false, PrimaryKey = false, ForeignKey = false, Editable = false, Computed = false;
    std::string FkTableName, FkFieldName, FkResultName, FkResultDesc;
    int FkResultSize = 0;
};

// Rounded to 10^DecPlcs (-2: hundredths), exactly halfway going to the even multiple; never -0.
double Round_Dec_Plcs(double x, int DecPlcs);

class TvnFieldCustom {
public:
    virtual ~TvnFieldCustom() = default;

    TvnTableCustom* fTable = nullptr;
    bool Pk = false, Fk = false;
    std::string Caption;
    std::string FieldName;
    TvnFieldType FieldType = TvnFieldType::lfUnknown;
    bool Required = false;
    std::string Default;
    std::int32_t Size = -1;
    std::int32_t InputFieldNo = -1;

    virtual bool GetIsNull() const { return fNull; }
    virtual void SetValue(const std::string& Text);
    virtual std::string GetValue() { return Stored_Text(); }

    std::string Value() { return GetValue(); }
    bool IsNull() const { return GetIsNull(); }
    void SetIsNull(bool v) { fNull = v; }
    bool Included() const { return InputFieldNo >= 0; }
    void ClearMapping();

    bool AsBoolean();
    void SetAsBoolean(bool v);
    TDateTime AsDateTime();
    void SetAsDateTime(TDateTime v);
    double AsFloat();
    void SetAsFloat(double v);
    int AsInteger();
    void SetAsInteger(int v);
    std::string AsString() { return GetValue(); }
    void SetAsString(const std::string& v);
    TVN_Units AsVnUnit();
    void SetAsVnUnit(TVN_Units v);
    TVariant AsVariant();
    void SetAsVariant(const TVariant& v);

protected:
    void Store(const std::string& text)
    {
        fValue = text;
        fNull = text.empty();
        fKept = TKept::None;
        fTextDue = false;
    }
    // A number as its locale text would read back: kept typed, the text made on the first read.
    void Store_Float(double x);
    void Store_Integer(const std::string& text, int v);
    const std::string& Stored_Text();
    // False where reads do not come from the stored value (an order field's next sort order).
    virtual bool Reads_Kept() const { return true; }
    std::string fValue;
    bool fNull = true;

private:
    // The typed value the stored text stands for, so that reads and binds parse nothing.
    enum class TKept : std::uint8_t { None, Float, Integer };
    TKept fKept = TKept::None;
    bool fTextDue = false;
    double fFloat = 0;
    int fInt = 0;
};

class TvnField : public TvnFieldCustom {
public:
    TvnField() = default;
    // Raises EImportException "Unknown field type for field "<caption>"." for a type the
    // import does not know.
    explicit TvnField(const TDict_Field_Def& Def);
    bool IsANewField = false;
};

class TvnDepthField : public TvnField {
public:
    using TvnField::TvnField;
    void SetValue(const std::string& Text) override;
};

class TvnInclineField : public TvnField {
public:
    using TvnField::TvnField;
    void SetValue(const std::string& Text) override;
    std::int32_t CurInclin = 0, NewInclin = 0;
};

// The Filename column of the Bitmap table: the file named (its folder ignored, '\\' or '/') is
// taken from the import file's folder and copied into the project folder, asking through the
// file-overwrite question when the project has one of that name (skip keeps the project's
// file, create new copies to the next numbered name, replace copies over it; "for all" stops
// the asking). The value is the name of the file the row points to. A missing source is logged
// and raises EImportException.
class TvnFilenameField : public TvnField {
public:
    using TvnField::TvnField;
    void SetValue(const std::string& Text) override;
    TOverWriteOption fBitmapOverwriteOpt = owoSkip;
    bool fForAll = false;
    bool fIncludePath = false;
};

class TvnOrderField : public TvnField {
public:
    using TvnField::TvnField;
    bool GetIsNull() const override { return false; }
    std::string GetValue() override;

protected:
    bool Reads_Kept() const override { return false; }
};

class TvnFkField : public TvnField {
public:
    TvnFkField() = default;
    explicit TvnFkField(const TDict_Field_Def& Def);
    void SetValue(const std::string& Text) override;
    std::string FkTableName, FkFieldName, FkResultName;
    TvnFkTable* FkTable = nullptr;
};

class TvnBhIdField : public TvnFkField {
public:
    TvnBhIdField();
};

class TvnProjectTablesIdField : public TvnFkField {
public:
    TvnProjectTablesIdField();
};
