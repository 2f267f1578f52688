/*
 * Builds field and index definitions, and moves values between a dataset's active record and the
 * forms that callers want. A TField holds no value of its own: reads ask the owning dataset, and
 * writes pass through the virtual Coerce before the dataset gets them. Typed text takes a longer
 * way, through ParseText into a value and then the same write path, while FormatValue makes the
 * text for showing or editing. Field classes differ mainly in these three overrides, and
 * CreateFieldOfType picks the class for a column type. Failures are raised as exceptions, so a
 * rejected value never gets to the dataset.
 */
#include "platform/Field.h"

#include "platform/DataSet.h"
#include "platform/DbErrors.h"
#include "platform/DbFormat.h"

#include <cmath>

namespace {

// Strips spaces and tabs only; line breaks stay. The result is a copy, so it may outlive the text
// behind the view.
std::string Trimmed(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return std::string(s);
}

// Gives the texts for true and false, in that order. "Yes;No" gives "Yes" and "No"; "Yes" alone
// leaves the false text empty. Only the first ";" splits, so "A;B;C" gives "A" and "B;C".
std::pair<std::string, std::string> BoolTexts(const std::string& displayValues)
{
    if (displayValues.empty()) return {"True", "False"};
    const size_t semi = displayValues.find(';');
    if (semi == std::string::npos) return {displayValues, std::string()};
    return {displayValues.substr(0, semi), displayValues.substr(semi + 1)};
}

}  // namespace

// Does not return. Callers rely on this and use a pointer or carry on right after the check that
// calls it, with no return of their own.
void DatabaseError(const std::string& message) { throw EDatabaseError(message); }

std::vector<std::string> SplitFieldNames(std::string_view names)
{
    std::vector<std::string> out;
    size_t start = 0;
    // The test is <= so that a start equal to the size, as after a trailing ";", still makes one
    // pass with an empty part, which is dropped. For "A;B; C" the parts start at 0, 2 and 4; the
    // last one finds no ";", so semi becomes 6 and start 7, which ends the loop.
    while (start <= names.size()) {
        size_t semi = names.find(';', start);
        if (semi == std::string_view::npos) semi = names.size();
        std::string part = Trimmed(names.substr(start, semi - start));
        if (!part.empty()) out.push_back(std::move(part));
        start = semi + 1;
    }
    return out;
}

// ---- TFieldDefs, TIndexDefs ----

TFieldDef& TFieldDefs::Add(const std::string& name, TFieldType type, int size, bool required)
{
    // Names are compared without case, so "ID" and "id" clash. The check comes before anything is
    // stored, and a refused name leaves the list as it was.
    if (IndexOf(name) >= 0) DatabaseError("Duplicate field name '" + name + "'");
    TFieldDef def;
    def.Name = name;
    def.DataType = type;
    def.Size = size;
    def.Required = required;
    if (type == ftFixedChar || type == ftFixedWideChar) def.FixedLen = true;
    defs_.push_back(std::move(def));
    // The reference points into the vector: use it to fill in the other members at once, as the
    // next Add may move the elements.
    return defs_.back();
}

int TFieldDefs::IndexOf(std::string_view name) const
{
    for (size_t i = 0; i < defs_.size(); ++i)
        if (SameTextNoCase(defs_[i].Name, name)) return static_cast<int>(i);
    return -1;
}

// The pointer goes stale when definitions are added or deleted, so look it up again after such a
// change.
TFieldDef* TFieldDefs::Find(std::string_view name)
{
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &defs_[static_cast<size_t>(i)];
}

const TFieldDef* TFieldDefs::Find(std::string_view name) const
{
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &defs_[static_cast<size_t>(i)];
}

TIndexDef& TIndexDefs::Add(const std::string& name, const std::string& fields, TIndexOptions options)
{
    // Only named indexes must be unique; any number of unnamed ones may be added. DescFields and
    // CaseInsFields start empty and can be set through the returned reference, which holds until
    // the list next changes.
    if (!name.empty() && IndexOf(name) >= 0) DatabaseError("Duplicate index name '" + name + "'");
    TIndexDef def;
    def.Name = name;
    def.Fields = fields;
    def.Options = options;
    defs_.push_back(std::move(def));
    return defs_.back();
}

int TIndexDefs::IndexOf(std::string_view name) const
{
    for (size_t i = 0; i < defs_.size(); ++i)
        if (SameTextNoCase(defs_[i].Name, name)) return static_cast<int>(i);
    return -1;
}

const TIndexDef* TIndexDefs::Find(std::string_view name) const
{
    const int i = IndexOf(name);
    return i < 0 ? nullptr : &defs_[static_cast<size_t>(i)];
}

// ---- TField ----

TField::TField(TFieldType type, int size) : dataType_(type), size_(size)
{
    if (type == ftAutoInc) autoGenerate_ = arAutoInc;
}

TField::~TField() = default;

void TField::SetFieldName(const std::string& name)
{
    if (dataSet_ && dataSet_->Active()) DatabaseError("Cannot rename field '" + fieldName_ + "' of an open dataset");
    fieldName_ = name;
}

void TField::SetFieldKind(TFieldKind kind)
{
    if (dataSet_ && dataSet_->Active()) DatabaseError("Cannot change field '" + fieldName_ + "' of an open dataset");
    fieldKind_ = kind;
}

// Hands ownership to the dataset, so the field must have been created with new and have no other
// owner. A field cannot move from one dataset to another or be detached here: once it has a
// dataset, only that same one is accepted, and then nothing happens.
void TField::SetDataSet(TDataSet* dataSet)
{
    if (dataSet_ == dataSet) return;
    if (dataSet_) DatabaseError("Field '" + fieldName_ + "' already belongs to a dataset");
    if (dataSet) dataSet->AddField(std::unique_ptr<TField>(this));
}

int TField::Index() const { return dataSet_ ? dataSet_->Fields().IndexOf(this) : -1; }

void TField::SetSize(int size)
{
    if (dataSet_ && dataSet_->Active()) DatabaseError("Cannot change field '" + fieldName_ + "' of an open dataset");
    size_ = size;
}

// A negative width means that none was set; a width of 0 counts as set and is kept.
int TField::DisplayWidth() const { return displayWidth_ >= 0 ? displayWidth_ : DefaultDisplayWidth(); }

int TField::DefaultDisplayWidth() const
{
    if (IsStringType(dataType_)) return size_ > 0 ? size_ : 20;
    if (IsIntegerType(dataType_) || IsFloatType(dataType_)) return 10;
    if (dataType_ == ftBoolean) return 5;
    // Tested before the general date-time case, so that a plain date or time gets 10 rather than
    // 18.
    if (dataType_ == ftDate || dataType_ == ftTime) return 10;
    if (IsDateTimeType(dataType_)) return 18;
    return 10;
}

void TField::SetVisible(bool v)
{
    // Leaving early on an unchanged value spares the dataset a layout notification; the new value
    // is stored before Notify, so whoever reacts reads the new state.
    if (visible_ == v) return;
    visible_ = v;
    if (dataSet_) dataSet_->Notify(deLayoutChange, this);
}

TVariant TField::Value() const
{
    if (!dataSet_) DatabaseError("Field '" + fieldName_ + "' has no dataset");
    return dataSet_->GetFieldValue(*this);
}

void TField::SetValue(const TVariant& value)
{
    if (!dataSet_) DatabaseError("Field '" + fieldName_ + "' has no dataset");
    // Coerce runs first, so a value that does not convert or fit raises before the dataset is
    // touched.
    dataSet_->WriteField(*this, Coerce(value));
}

// Floats are written without the field's mask, whereas a date-time goes through the field's own
// FormatValue as display text. DisplayText is the one that applies OnGetText.
std::string TField::AsString() const
{
    const TVariant v = Value();
    if (v.Kind() == vkFloat && IsFloatType(dataType_)) return FloatToDisplay(v.RawFloat());
    if (v.Kind() == vkDateTime) return FormatValue(v, true);
    return v.AsString();
}

void TField::SetAsString(const std::string& v)
{
    // Text, memo and binary fields take the string as it is, so an empty string stays an empty
    // value; through ParseText it would become null. Other fields parse it, and there a blank text
    // clears the field.
    if (IsStringType(dataType_) || IsMemoType(dataType_) || IsBinaryType(dataType_))
        SetValue(TVariant(v));
    else
        SetValue(ParseText(v));
}

// The getters convert whatever kind of value the record holds. The setters go through SetValue, so
// Coerce still has the last word: SetAsInteger(5) on a text field stores "5".
int TField::AsInteger() const { return Value().AsInteger(); }
void TField::SetAsInteger(int v) { SetValue(TVariant(v)); }
std::int64_t TField::AsLargeInt() const { return Value().AsInt64(); }
void TField::SetAsLargeInt(std::int64_t v) { SetValue(TVariant(v)); }
double TField::AsFloat() const { return Value().AsFloat(); }
void TField::SetAsFloat(double v) { SetValue(TVariant(v)); }
bool TField::AsBoolean() const { return Value().AsBoolean(); }
void TField::SetAsBoolean(bool v) { SetValue(TVariant(v)); }
TDateTime TField::AsDateTime() const { return Value().AsDateTime(); }
void TField::SetAsDateTime(TDateTime v) { SetValue(TVariant::DateTime(v)); }

TVariant TField::OldValue() const
{
    if (!dataSet_) DatabaseError("Field '" + fieldName_ + "' has no dataset");
    return dataSet_->FieldOldValue(*this);
}

bool TField::CanModify() const
{
    // Lookup and calculated fields are refused, but fkInternalCalc is not, though Calculated() is
    // true for it as well. A field without a dataset depends on these tests alone.
    if (readOnly_ || fieldKind_ == fkLookup || fieldKind_ == fkCalculated) return false;
    return !dataSet_ || dataSet_->CanModify();
}

std::string TField::Text() const
{
    std::string text;
    if (OnGetText) {
        // The handler replaces the formatting altogether: it starts with an empty text, and what
        // it leaves there is the result. The last argument is false for edit text and true for
        // display text. A handler must not call the same text method again, as that would call the
        // handler without end.
        OnGetText(const_cast<TField&>(*this), text, false);
        return text;
    }
    return FormatValue(Value(), false);
}

std::string TField::DisplayText() const
{
    std::string text;
    if (OnGetText) {
        OnGetText(const_cast<TField&>(*this), text, true);
        return text;
    }
    return FormatValue(Value(), true);
}

void TField::SetText(const std::string& text)
{
    // With a handler set, nothing is parsed or stored here; the handler must call a setter itself
    // if the value is to change.
    if (OnSetText) {
        OnSetText(*this, text);
        return;
    }
    SetValue(ParseText(text));
}

TVariant TField::Coerce(const TVariant& value) const
{
    // Text fields.
    if (value.IsNull()) return value;
    TVariant v = value.Kind() == vkString ? value : TVariant(value.AsString());
    // The limit counts characters, not bytes: with size 3, "äöü" passes although it takes 6 bytes
    // in UTF-8. Longer text raises an error and is not cut; size 0 means no limit.
    if (size_ > 0 && IsStringType(dataType_) && Utf8Length(v.RawText()) > static_cast<size_t>(size_))
        DatabaseError("Text for field '" + fieldName_ + "' is too long: " + std::to_string(Utf8Length(v.RawText())) +
                      " characters, at most " + std::to_string(size_) + " allowed");
    return v;
}

std::string TField::FormatValue(const TVariant& value, bool) const { return value.AsString(); }

TVariant TField::ParseText(const std::string& text) const
{
    // A cleared cell is no value, as a grid's user means it.
    return text.empty() ? TVariant() : TVariant(text);
}

// ---- numeric fields ----

std::string TNumericField::FormatValue(const TVariant& value, bool display) const
{
    if (value.IsNull()) return std::string();
    // Showing and editing have separate masks. With none set, an integer is printed from its
    // stored 64-bit value, without going through a double.
    const std::string& mask = display ? DisplayFormat() : EditFormat();
    if (!mask.empty()) return FormatFloatMask(mask, value.AsFloat());
    if (value.Kind() == vkInteger) return std::to_string(value.RawInt());
    if (value.Kind() == vkBoolean) return value.RawBool() ? "1" : "0";
    return FloatToDisplay(value.AsFloat());
}

TVariant TNumericField::ParseText(const std::string& text) const
{
    const std::string t = Trimmed(text);
    if (t.empty()) return TVariant();
    double d = 0;
    // The local number format is tried first, as this is text a user typed; the invariant form is
    // the fallback.
    if (!TryTextToFloatLocal(t, d) && !TryInvariantToFloat(t, d)) {
        if (IsIntegerType(DataType())) throw EConvertError("'" + text + "' is not a valid integer value");
        throw EConvertError("'" + text + "' is not a valid floating point value");
    }
    if (IsIntegerType(DataType())) {
        // Fractions are refused, not rounded: 12.5 differs from its floor 12 and raises. The bound
        // lies just under the largest 64-bit integer, about 9.223e18, and keeps the cast defined;
        // infinity fails it, and NaN fails the comparison with its floor.
        if (d != std::floor(d) || std::fabs(d) > 9.2e18) throw EConvertError("'" + text + "' is not a valid integer value");
        return TVariant(static_cast<std::int64_t>(d));
    }
    return TVariant(d);
}

TVariant TIntegerField::Coerce(const TVariant& value) const
{
    if (value.IsNull() || value.Kind() == vkInteger) return value;
    if (value.Kind() == vkString) {
        std::int64_t i = 0;
        // Read as a 64-bit integer first, since a double is exact only up to 2^53 and would change
        // 9007199254740993. ParseText then handles what is left, such as a whole number in local
        // notation or a blank, which becomes null.
        if (TryTextToInt64(value.RawText(), i)) return TVariant(i);
        const TVariant parsed = ParseText(std::string(value.RawText()));
        return parsed;
    }
    return TVariant(value.AsInt64());
}

TVariant TFloatField::Coerce(const TVariant& value) const
{
    if (value.IsNull() || value.Kind() == vkFloat) return value;
    if (value.Kind() == vkString) {
        double d = 0;
        // The invariant form comes first here, the reverse of ParseText: a string given as a value
        // is read independently of the user's settings, and only if that fails as typed text.
        if (TryInvariantToFloat(value.RawText(), d)) return TVariant(d);
        return ParseText(std::string(value.RawText()));
    }
    return TVariant(value.AsFloat());
}

// ---- Boolean ----

TVariant TBooleanField::Coerce(const TVariant& value) const
{
    if (value.IsNull() || value.Kind() == vkBoolean) return value;
    if (value.Kind() == vkString) return ParseText(std::string(value.RawText()));
    return TVariant(value.AsBoolean());
}

std::string TBooleanField::FormatValue(const TVariant& value, bool) const
{
    if (value.IsNull()) return std::string();
    // When DisplayValues has no text for false, false is shown as an empty string, just like null.
    const auto [t, f] = BoolTexts(DisplayValues());
    return value.AsBoolean() ? t : f;
}

TVariant TBooleanField::ParseText(const std::string& text) const
{
    const std::string t = Trimmed(text);
    // A blank is null before the texts are compared, so it never means false, even when the text
    // for false is empty.
    if (t.empty()) return TVariant();
    const auto [yes, no] = BoolTexts(DisplayValues());
    // The field's own texts win over the general words that TryTextToBool knows, and the text for
    // true is tested first.
    if (SameTextNoCase(Trimmed(yes), t)) return TVariant(true);
    if (SameTextNoCase(Trimmed(no), t)) return TVariant(false);
    bool b = false;
    if (TryTextToBool(t, b)) return TVariant(b);
    throw EConvertError("'" + text + "' is not a valid boolean value for field '" + FieldName() + "'");
}

// ---- date-time ----

TVariant TDateTimeField::Coerce(const TVariant& value) const
{
    if (value.IsNull() || value.Kind() == vkDateTime) return value;
    if (value.Kind() == vkString) return ParseText(std::string(value.RawText()));
    return TVariant::DateTime(value.AsDateTime());
}

std::string TDateTimeField::FormatValue(const TVariant& value, bool display) const
{
    if (value.IsNull()) return std::string();
    const TDateTime dt = value.AsDateTime();
    const TDbFormatSettings& fs = DbFormatSettings();
    // The field's mask applies to display only. Edit text takes the form from the settings, so a
    // mask such as "yyyy" does not make the month and day vanish while editing.
    if (display && !DisplayFormat().empty()) return FormatDateTimeMask(DisplayFormat(), dt);
    if (DataType() == ftDate) return FormatDateTimeMask(fs.ShortDateFormat, dt);
    if (DataType() == ftTime) return FormatDateTimeMask(fs.LongTimeFormat, dt);
    return FormatDateTimeMask("c", dt);
}

TVariant TDateTimeField::ParseText(const std::string& text) const
{
    const std::string t = Trimmed(text);
    if (t.empty()) return TVariant();
    TDateTime dt = 0;
    if (TryTextToDateTimeLocal(t, dt)) return TVariant::DateTime(dt);
    double serial = 0;
    // Text that is no date but reads as a number is taken as the TDateTime serial itself, so 2.5
    // is stored as 2.5. Dates are tried first, so text that reads as both is a date.
    if (TryTextToFloatLocal(t, serial) || TryInvariantToFloat(t, serial)) return TVariant::DateTime(serial);
    throw EConvertError("'" + text + "' is not a valid date and time");
}

// ---- blobs ----

TVariant TBlobField::Coerce(const TVariant& value) const
{
    if (value.IsNull() || value.Kind() == vkBytes) return value;
    return TVariant::Bytes(value.AsString());
}

// Stands in for the content, which is not shown: lower case means null, upper case means that
// there is data.
std::string TBlobField::FormatValue(const TVariant& value, bool) const
{
    return value.IsNull() ? "(blob)" : "(BLOB)";
}

// Overrides the blob version, which would turn the text into bytes; a memo keeps a string, and
// Size is not checked.
TVariant TMemoField::Coerce(const TVariant& value) const
{
    if (value.IsNull() || value.Kind() == vkString) return value;
    return TVariant(value.AsString());
}

std::string TMemoField::FormatValue(const TVariant& value, bool) const { return value.AsString(); }

TVariant TMemoField::ParseText(const std::string& text) const { return text.empty() ? TVariant() : TVariant(text); }

// ---- factory, TFields ----

std::unique_ptr<TField> CreateFieldOfType(TFieldType type, int size)
{
    std::unique_ptr<TField> f;
    switch (type) {
    // Fixed-length types share the class of the variable ones, so the field's DataType() reports
    // ftString or ftWideString; ftFmtMemo likewise becomes ftMemo. Only the TFieldDef still tells
    // them apart.
    case ftString: case ftFixedChar: f = std::make_unique<TStringField>(size); break;
    case ftWideString: case ftFixedWideChar: f = std::make_unique<TWideStringField>(size); break;
    case ftGuid: f = std::make_unique<TGuidField>(); break;
    case ftSmallint: f = std::make_unique<TSmallintField>(); break;
    case ftShortint: f = std::make_unique<TShortintField>(); break;
    case ftByte: f = std::make_unique<TByteField>(); break;
    case ftWord: f = std::make_unique<TWordField>(); break;
    case ftLongWord: f = std::make_unique<TLongWordField>(); break;
    case ftInteger: f = std::make_unique<TIntegerField>(); break;
    case ftAutoInc: f = std::make_unique<TAutoIncField>(); break;
    case ftLargeint: f = std::make_unique<TLargeintField>(); break;
    case ftFloat: f = std::make_unique<TFloatField>(); break;
    case ftSingle: f = std::make_unique<TSingleField>(); break;
    case ftExtended: f = std::make_unique<TExtendedField>(); break;
    case ftCurrency: f = std::make_unique<TCurrencyField>(); break;
    case ftBCD: f = std::make_unique<TBCDField>(); break;
    case ftFMTBcd: f = std::make_unique<TFMTBCDField>(); break;
    case ftBoolean: f = std::make_unique<TBooleanField>(); break;
    case ftDateTime: f = std::make_unique<TDateTimeField>(); break;
    case ftTimeStamp: f = std::make_unique<TSQLTimeStampField>(); break;
    case ftDate: f = std::make_unique<TDateField>(); break;
    case ftTime: f = std::make_unique<TTimeField>(); break;
    case ftBlob: f = std::make_unique<TBlobField>(); break;
    case ftGraphic: f = std::make_unique<TGraphicField>(); break;
    case ftMemo: case ftFmtMemo: f = std::make_unique<TMemoField>(); break;
    case ftWideMemo: f = std::make_unique<TWideMemoField>(); break;
    case ftBytes: f = std::make_unique<TBytesField>(); break;
    case ftVarBytes: f = std::make_unique<TVarBytesField>(); break;
    case ftUnknown: DatabaseError("Field type ftUnknown has no field class");
    }
    // A GUID field keeps the 38 characters its constructor set; the default size of 0 would make
    // it unlimited.
    if (IsStringType(type) && type != ftGuid) f->SetSize(size);
    return f;
}

// Scans in field order without case and gives the first match. The field stays owned by the list,
// so the caller must not delete it.
TField* TFields::Find(std::string_view name) const
{
    for (const auto& f : fields_)
        if (SameTextNoCase(f->FieldName(), name)) return f.get();
    return nullptr;
}

TField& TFields::ByName(std::string_view name) const
{
    TField* f = Find(name);
    if (!f) DatabaseError("Field '" + std::string(name) + "' not found");
    return *f;
}

// Compares addresses and does not look into the field, so a null pointer or a field of another
// dataset just gives -1.
int TFields::IndexOf(const TField* f) const
{
    for (size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].get() == f) return static_cast<int>(i);
    return -1;
}
