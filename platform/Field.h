#pragma once
// Field definitions, index definitions and the field objects of a dataset. A field reads and
// writes the value of its column in the dataset's active record; its class tells the kind of
// value (`TIntegerField`, `TWideStringField` ...), and classes derived from those may mark a
// column's meaning for editors without adding behaviour.

#include "platform/DbTypes.h"
#include "platform/DbVariant.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TDataSet;

// One column of a dataset's structure.
struct TFieldDef {
    std::string Name;
    TFieldType DataType = ftUnknown;
    int Size = 0;          // characters of a text column; 0: unlimited
    int Precision = 0;     // digits of a BCD column
    bool Required = false;
    bool ReadOnly = false;
    bool Hidden = false;   // internal column, no default field
    bool FixedLen = false;
    std::string Origin;    // "table.column" in the database that feeds the dataset
    std::uint32_t ProviderFlags = pfInUpdate | pfInWhere;
};

class TFieldDefs {
public:
    TFieldDef& Add(const std::string& name, TFieldType type, int size = 0, bool required = false);
    int Count() const { return static_cast<int>(defs_.size()); }
    TFieldDef& operator[](int i) { return defs_.at(static_cast<size_t>(i)); }
    const TFieldDef& operator[](int i) const { return defs_.at(static_cast<size_t>(i)); }
    int IndexOf(std::string_view name) const;   // without case; -1 when absent
    TFieldDef* Find(std::string_view name);
    const TFieldDef* Find(std::string_view name) const;
    void Clear() { defs_.clear(); }
    void Delete(int i) { defs_.erase(defs_.begin() + i); }
    auto begin() { return defs_.begin(); }
    auto end() { return defs_.end(); }
    auto begin() const { return defs_.begin(); }
    auto end() const { return defs_.end(); }

private:
    std::vector<TFieldDef> defs_;
};

// A named order of rows: fields joined by ";", with descending and case-insensitive fields.
struct TIndexDef {
    std::string Name;
    std::string Fields;
    TIndexOptions Options = 0;
    std::string DescFields;
    std::string CaseInsFields;
};

class TIndexDefs {
public:
    TIndexDef& Add(const std::string& name, const std::string& fields, TIndexOptions options = 0);
    int Count() const { return static_cast<int>(defs_.size()); }
    TIndexDef& operator[](int i) { return defs_.at(static_cast<size_t>(i)); }
    const TIndexDef& operator[](int i) const { return defs_.at(static_cast<size_t>(i)); }
    int IndexOf(std::string_view name) const;
    const TIndexDef* Find(std::string_view name) const;
    void Clear() { defs_.clear(); }
    void Delete(int i) { defs_.erase(defs_.begin() + i); }
    auto begin() const { return defs_.begin(); }
    auto end() const { return defs_.end(); }

private:
    std::vector<TIndexDef> defs_;
};

enum class TAutoRefreshFlag { arNone, arAutoInc, arDefault };
using enum TAutoRefreshFlag;

class TField {
public:
    explicit TField(TFieldType type, int size = 0);
    virtual ~TField();
    TField(const TField&) = delete;
    TField& operator=(const TField&) = delete;

    // Identity.
    const std::string& FieldName() const { return fieldName_; }
    void SetFieldName(const std::string& name);
    const std::string& Name() const { return name_; }          // component name
    void SetName(const std::string& name) { name_ = name; }
    TFieldType DataType() const { return dataType_; }
    TFieldKind FieldKind() const { return fieldKind_; }
    void SetFieldKind(TFieldKind kind);
    TDataSet* DataSet() const { return dataSet_; }
    // Adds the field to the dataset (which owns it from then on); the dataset must be closed.
    void SetDataSet(TDataSet* dataSet);
    int Index() const;      // position among the dataset's fields
    int FieldNo() const { return fieldNo_; }   // 1-based column of the structure; 0 for computed fields
    bool IsBlob() const { return IsBlobType(dataType_); }
    bool Calculated() const { return fieldKind_ == fkCalculated || fieldKind_ == fkInternalCalc; }
    bool Lookup() const { return fieldKind_ == fkLookup; }

    // Properties.
    int Size() const { return size_; }
    void SetSize(int size);
    std::string DisplayLabel() const { return displayLabel_.empty() ? fieldName_ : displayLabel_; }
    void SetDisplayLabel(const std::string& label) { displayLabel_ = label; }
    std::string DisplayName() const { return DisplayLabel(); }
    int DisplayWidth() const;
    void SetDisplayWidth(int width) { displayWidth_ = width; }
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool v) { readOnly_ = v; }
    bool Required() const { return required_; }
    void SetRequired(bool v) { required_ = v; }
    const std::string& DefaultExpression() const { return defaultExpression_; }
    void SetDefaultExpression(const std::string& expr) { defaultExpression_ = expr; }
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& fmt) { displayFormat_ = fmt; }
    const std::string& EditFormat() const { return editFormat_; }
    void SetEditFormat(const std::string& fmt) { editFormat_ = fmt; }
    // Boolean texts "true;false" (default "True;False").
    const std::string& DisplayValues() const { return displayValues_; }
    void SetDisplayValues(const std::string& v) { displayValues_ = v; }
    std::intptr_t Tag() const { return tag_; }
    void SetTag(std::intptr_t tag) { tag_ = tag; }
    const std::string& Origin() const { return origin_; }
    void SetOrigin(const std::string& origin) { origin_ = origin; }
    std::uint32_t ProviderFlags() const { return providerFlags_; }
    void SetProviderFlags(std::uint32_t flags) { providerFlags_ = flags; }
    TAutoRefreshFlag AutoGenerateValue() const { return autoGenerate_; }
    void SetAutoGenerateValue(TAutoRefreshFlag v) { autoGenerate_ = v; }

    // Lookup fields: KeyFields of this dataset find the row of LookupDataSet whose
    // LookupKeyFields hold the same values; the field shows that row's LookupResultField.
    TDataSet* LookupDataSet() const { return lookupDataSet_; }
    void SetLookupDataSet(TDataSet* ds) { lookupDataSet_ = ds; }
    const std::string& LookupKeyFields() const { return lookupKeyFields_; }
    void SetLookupKeyFields(const std::string& f) { lookupKeyFields_ = f; }
    const std::string& LookupResultField() const { return lookupResultField_; }
    void SetLookupResultField(const std::string& f) { lookupResultField_ = f; }
    const std::string& KeyFields() const { return keyFields_; }
    void SetKeyFields(const std::string& f) { keyFields_ = f; }

    // Value of the active record.
    TVariant Value() const;
    void SetValue(const TVariant& value);
    TVariant AsVariant() const { return Value(); }
    void SetAsVariant(const TVariant& v) { SetValue(v); }
    std::string AsString() const;
    void SetAsString(const std::string& v);
    int AsInteger() const;
    void SetAsInteger(int v);
    std::int64_t AsLargeInt() const;
    void SetAsLargeInt(std::int64_t v);
    double AsFloat() const;
    void SetAsFloat(double v);
    bool AsBoolean() const;
    void SetAsBoolean(bool v);
    TDateTime AsDateTime() const;
    void SetAsDateTime(TDateTime v);
    bool IsNull() const { return Value().IsNull(); }
    void Clear() { SetValue(TVariant()); }
    // The value before the pending edit and the change log (the stored value), and the value now.
    TVariant OldValue() const;
    TVariant NewValue() const { return Value(); }
    bool CanModify() const;

    // Texts: the edit text (Text), the display text (DisplayText); both through OnGetText when set.
    std::string Text() const;
    void SetText(const std::string& text);
    std::string DisplayText() const;

    // The value turned into this field's kind of value; raises EConvertError for a value that
    // does not convert.
    virtual TVariant Coerce(const TVariant& value) const;
    // The text of a value as this field shows it (display) or edits it.
    virtual std::string FormatValue(const TVariant& value, bool display) const;
    // The value of a typed text.
    virtual TVariant ParseText(const std::string& text) const;

    // Events.
    std::function<void(TField&)> OnChange;
    std::function<void(TField&)> OnValidate;
    std::function<void(TField&, const std::string&)> OnSetText;
    std::function<void(TField&, std::string&, bool)> OnGetText;

protected:
    virtual int DefaultDisplayWidth() const;

private:
    friend class TDataSet;

    TFieldType dataType_;
    std::string fieldName_;
    std::string name_;
    TFieldKind fieldKind_ = fkData;
    TDataSet* dataSet_ = nullptr;
    int fieldNo_ = 0;
    int cell_ = -1;           // column of the record store
    int size_ = 0;
    std::string displayLabel_;
    int displayWidth_ = -1;
    bool visible_ = true;
    bool readOnly_ = false;
    bool required_ = false;
    std::string defaultExpression_;
    std::string displayFormat_;
    std::string editFormat_;
    std::string displayValues_;
    std::intptr_t tag_ = 0;
    std::string origin_;
    std::uint32_t providerFlags_ = pfInUpdate | pfInWhere;
    TAutoRefreshFlag autoGenerate_ = arNone;
    TDataSet* lookupDataSet_ = nullptr;
    std::string lookupKeyFields_;
    std::string lookupResultField_;
    std::string keyFields_;
};

class TStringField : public TField {
public:
    TStringField(int size = 20) : TField(ftString, size) {}
protected:
    TStringField(TFieldType type, int size) : TField(type, size) {}
};
class TWideStringField : public TStringField {
public:
    TWideStringField(int size = 20) : TStringField(ftWideString, size) {}
protected:
    TWideStringField(TFieldType type, int size) : TStringField(type, size) {}
};
class TGuidField : public TStringField {
public:
    TGuidField() : TStringField(ftGuid, 38) {}
};

class TNumericField : public TField {
protected:
    using TField::TField;
    std::string FormatValue(const TVariant& value, bool display) const override;
    TVariant ParseText(const std::string& text) const override;
};
class TIntegerField : public TNumericField {
public:
    TIntegerField() : TNumericField(ftInteger) {}
protected:
    explicit TIntegerField(TFieldType type) : TNumericField(type) {}
    TVariant Coerce(const TVariant& value) const override;
};
class TSmallintField : public TIntegerField { public: TSmallintField() : TIntegerField(ftSmallint) {} };
class TShortintField : public TIntegerField { public: TShortintField() : TIntegerField(ftShortint) {} };
class TByteField : public TIntegerField { public: TByteField() : TIntegerField(ftByte) {} };
class TWordField : public TIntegerField { public: TWordField() : TIntegerField(ftWord) {} };
class TLongWordField : public TIntegerField { public: TLongWordField() : TIntegerField(ftLongWord) {} };
class TAutoIncField : public TIntegerField {
public:
    TAutoIncField() : TIntegerField(ftAutoInc) { SetAutoGenerateValue(arAutoInc); }
};
class TLargeintField : public TIntegerField { public: TLargeintField() : TIntegerField(ftLargeint) {} };

class TFloatField : public TNumericField {
public:
    TFloatField() : TNumericField(ftFloat) {}
protected:
    explicit TFloatField(TFieldType type) : TNumericField(type) {}
    TVariant Coerce(const TVariant& value) const override;
};
class TSingleField : public TFloatField { public: TSingleField() : TFloatField(ftSingle) {} };
class TExtendedField : public TFloatField { public: TExtendedField() : TFloatField(ftExtended) {} };
class TCurrencyField : public TFloatField { public: TCurrencyField() : TFloatField(ftCurrency) {} };
class TBCDField : public TFloatField { public: TBCDField() : TFloatField(ftBCD) {} };
class TFMTBCDField : public TFloatField { public: TFMTBCDField() : TFloatField(ftFMTBcd) {} };

class TBooleanField : public TField {
public:
    TBooleanField() : TField(ftBoolean) {}
protected:
    TVariant Coerce(const TVariant& value) const override;
    std::string FormatValue(const TVariant& value, bool display) const override;
    TVariant ParseText(const std::string& text) const override;
};

class TDateTimeField : public TField {
public:
    TDateTimeField() : TField(ftDateTime) {}
protected:
    explicit TDateTimeField(TFieldType type) : TField(type) {}
    TVariant Coerce(const TVariant& value) const override;
    std::string FormatValue(const TVariant& value, bool display) const override;
    TVariant ParseText(const std::string& text) const override;
};
class TDateField : public TDateTimeField { public: TDateField() : TDateTimeField(ftDate) {} };
class TTimeField : public TDateTimeField { public: TTimeField() : TDateTimeField(ftTime) {} };
class TSQLTimeStampField : public TDateTimeField { public: TSQLTimeStampField() : TDateTimeField(ftTimeStamp) {} };

class TBlobField : public TField {
public:
    TBlobField() : TField(ftBlob) {}
protected:
    explicit TBlobField(TFieldType type) : TField(type) {}
    TVariant Coerce(const TVariant& value) const override;
    std::string FormatValue(const TVariant& value, bool display) const override;
};
class TGraphicField : public TBlobField { public: TGraphicField() : TBlobField(ftGraphic) {} };
class TMemoField : public TBlobField {
public:
    TMemoField() : TBlobField(ftMemo) {}
protected:
    explicit TMemoField(TFieldType type) : TBlobField(type) {}
    TVariant Coerce(const TVariant& value) const override;
    std::string FormatValue(const TVariant& value, bool display) const override;
    TVariant ParseText(const std::string& text) const override;
};
class TWideMemoField : public TMemoField { public: TWideMemoField() : TMemoField(ftWideMemo) {} };
// Marker classes: columns whose meaning grids and editors tell by the field's class.
class TColorField : public TIntegerField {};          // a colour (red in the low byte)
class TSymbolField : public TIntegerField {};         // a symbol number
class TRasterSymbolField : public TIntegerField {};   // a raster symbol number
class TLineField : public TIntegerField {};           // a line style
class TMeridianField : public TIntegerField {};       // a land-survey meridian
class TPatternField : public TIntegerField {};        // a fill pattern number
class TFileField : public TWideStringField {          // a file name
public:
    explicit TFileField(int size = 20) : TWideStringField(size) {}
};
class TBitmapFileField : public TFileField {          // an image file name
public:
    explicit TBitmapFileField(int size = 20) : TFileField(size) {}
};

class TBytesField : public TBlobField { public: TBytesField() : TBlobField(ftBytes) {} };
class TVarBytesField : public TBlobField { public: TVarBytesField() : TBlobField(ftVarBytes) {} };

// A field object of the class that stands for the type.
std::unique_ptr<TField> CreateFieldOfType(TFieldType type, int size = 0);

// The fields of a dataset, in order; owned by the dataset.
class TFields {
public:
    int Count() const { return static_cast<int>(fields_.size()); }
    TField& operator[](int i) const { return *fields_.at(static_cast<size_t>(i)); }
    TField* Find(std::string_view name) const;   // without case
    TField& ByName(std::string_view name) const; // raises "Field 'X' not found"
    int IndexOf(const TField* f) const;
    auto begin() const { return fields_.begin(); }
    auto end() const { return fields_.end(); }

private:
    friend class TDataSet;
    std::vector<std::unique_ptr<TField>> fields_;
    std::string ownerName_;
};

// Splits "A;B; C" into its trimmed names (empty parts dropped).
std::vector<std::string> SplitFieldNames(std::string_view names);
